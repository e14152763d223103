// Player value. The rating value is a convex curve weighted by position; the value of a
// player blends the value of his overall and his potential with the worth of last
// season's statistics (statistics count for more as he gains experience) and loses a
// twelfth per year past his position's decline age. Statistics worth is counted in
// dollars and compressed to the scale of the rating values.
#include "players/player_value.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "players/aging.h"
#include "players/player_creation.h"
#include "players/ratings_from_stats.h"

namespace {

constexpr float POSITION_VALUE_FACTORS[NUMBER_OF_POSITIONS] = {
    2.0f, 1.1f, 0.75f, 0.9f, 1.2f, 1.2f, 1.0f, 1.08f, 1.2f, 1.1f, 1.1f, 1.1f, 1.1f, 0.35f, 0.17f,
};

// a / b to the nearest whole number, halves away from zero; 0 when b is 0.
int64_t Round_Div(int64_t a, int64_t b) {
    if (b == 0)
        return 0;
    bool negative = (a < 0) != (b < 0);
    uint64_t p = a < 0 ? 0u - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
    uint64_t d = b < 0 ? 0u - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
    uint64_t q = p / d;
    if (2 * (p % d) >= d)
        ++q;
    return negative ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
}

int Stat(TNUM team, INDEX slot, int season, int code) {
    return Get_Player_Stat(team, slot, season, code);
}

int64_t Skill_Player_Worth(TNUM team, INDEX slot, int season, int position) {
    int64_t w = 0;
    if (position == POS_QB) {
        int rating = Stat(team, slot, season, DERIVED_PASSER_RATING);
        int floor = Get_League_Average_Passer_Rating() - 200;
        // A percentage is never below 0, so the divisor is at least 1500; a damaged row's
        // impossible percentage earns nothing rather than dividing by zero or less.
        int64_t divisor = int64_t{Stat(team, slot, season, DERIVED_COMPLETION_PERCENTAGE)} + 1500;
        if (rating > floor && divisor > 0)
            w = Round_Div(int64_t{rating - floor} * Stat(team, slot, season, SEASON_STAT_PASS_ATTEMPTS) * 36 * 2125,
                          divisor);
    }
    int rushing_yards = Stat(team, slot, season, SEASON_STAT_RUSHING_YARDS);
    if (rushing_yards > 500)
        w += int64_t{3000} * rushing_yards - 1500000;
    w += int64_t{50000} * Stat(team, slot, season, SEASON_STAT_RUSHING_TOUCHDOWNS);
    if (position == POS_FB)
        w = Round_Div(w * 85, 100);
    int receiving_yards = Stat(team, slot, season, SEASON_STAT_RECEIVING_YARDS);
    int receiving_touchdowns = Stat(team, slot, season, SEASON_STAT_RECEIVING_TOUCHDOWNS);
    w += int64_t{2200} * receiving_yards + int64_t{55000} * receiving_touchdowns;
    if (position != POS_QB) {
        int after_catch = Stat(team, slot, season, SEASON_STAT_YARDS_AFTER_CATCH);
        w += int64_t{500} * (after_catch != 0 ? after_catch : receiving_yards / 3);
        int targets = Stat(team, slot, season, SEASON_STAT_TARGETS);
        int first_downs = Stat(team, slot, season, SEASON_STAT_FIRST_DOWN_RECEPTIONS);
        if (targets > 0 && first_downs > 0)
            w += int64_t{1000} * first_downs - int64_t{370} * targets;
        if (targets > 0)
            w += int64_t{1000} * Stat(team, slot, season, SEASON_STAT_RECEPTIONS) - int64_t{570} * targets;
    }
    if (position == POS_TE)
        w += int64_t{800} * receiving_yards + int64_t{20000} * receiving_touchdowns;
    if (position != POS_QB) {
        int blocking = static_cast<int>(0.5f * Get_Player_Rating(team, slot, RATING_RUN_BLOCKING) +
                                        0.5f * Get_Player_Rating(team, slot, RATING_PASS_BLOCKING));
        if (blocking > 70)
            w += int64_t{blocking - 70} * 30000 * (position == POS_TE ? 3 : position == POS_FB ? 2 : 1);
        if (position == POS_FB || position == POS_TE)
            w += 250000;
    }
    return w;
}

int64_t Lineman_Worth(TNUM team, INDEX slot, int season) {
    int pass = static_cast<int>(4.5f * Get_Player_Rating(team, slot, RATING_PASS_BLOCKING));
    int both = static_cast<int>(static_cast<float>(pass) + 4.5f * Get_Player_Rating(team, slot, RATING_RUN_BLOCKING));
    int o = static_cast<int>(static_cast<float>(both) + Get_Player_Rating(team, slot, RATING_DISCIPLINE));
    int64_t w = 0;
    if (o > 350) {
        int64_t p = int64_t{o - 350} * (o - 450);
        w = 15 * (p > 0 ? p : 0);
    }
    // A projection is a full season already; a played season counts its share of games.
    if (season != SEASON_PROJECTION) {
        int games = Stat(team, slot, season, SEASON_STAT_GAMES);
        int starts = Stat(team, slot, season, SEASON_STAT_GAMES_STARTED);
        w = Round_Div(w * ((games < 16 ? games : 16) + (starts < 16 ? starts : 16) + 16), 48);
    }
    return w;
}

int64_t Defender_Worth(TNUM team, INDEX slot, int season, int position) {
    int tackles =
        Stat(team, slot, season, SEASON_STAT_SOLO_TACKLES) + Stat(team, slot, season, SEASON_STAT_ASSISTED_TACKLES) / 2;
    int defensed = Stat(team, slot, season, SEASON_STAT_PASSES_DEFENSED);
    int64_t w = int64_t{200000} * Stat(team, slot, season, SEASON_STAT_INTERCEPTIONS) + int64_t{25000} * tackles +
                int64_t{100000} * Stat(team, slot, season, SEASON_STAT_SACKS) + int64_t{75000} * defensed;
    if (position == POS_DT)
        w += int64_t{7500} * tackles + int64_t{25000} * defensed;
    return w;
}

int64_t Kicker_Worth(TNUM team, INDEX slot, int season) {
    int made = Stat(team, slot, season, DERIVED_FIELD_GOALS_MADE);
    // Long attempts count a third less, short ones a half or a third more.
    int adjusted = Stat(team, slot, season, DERIVED_FIELD_GOALS_ATTEMPTED) -
                   Stat(team, slot, season, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4) / 3 +
                   Stat(team, slot, season, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2) / 3 +
                   Stat(team, slot, season, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1) / 2;
    int p = adjusted != 0 ? Round_Mul_Div(made, 1000, adjusted) - 650 : -650;
    int u = Round_Mul_Div(p, 1500000, 300);
    int v = Round_Mul_Div(made, u, 30);
    int conversions = 100 * Stat(team, slot, season, SEASON_STAT_PAT_ATTEMPTS);
    int missed = 1000 - Stat(team, slot, season, DERIVED_PAT_PERCENTAGE);
    int f = 1000 - (conversions < missed ? conversions : missed);
    return Round_Mul_Div(v, f, 1000);
}

int64_t Punter_Worth(TNUM team, INDEX slot, int season) {
    int punts = Stat(team, slot, season, SEASON_STAT_PUNTS);
    int64_t gross = int64_t{Stat(team, slot, season, DERIVED_PUNTING_AVERAGE)} * 6000 - 2100000;
    return Round_Div(gross * (punts < 80 ? punts : 80), 80);
}

}  // namespace

int Get_Rating_Value(TNUM nTeam, INDEX nSlot, float fOverall) {
    float x = fOverall;
    if (x < 70.0f)
        x = 2.0f * x - 70.0f;
    float v;
    if (x >= 65.0f) {
        float d = x - 65.0f;
        v = 15.0f * (d * d) + 306.25f;
    } else {
        float above = x - 30.0f > 0.0f ? x - 30.0f : 0.0f;
        v = 0.25f * (above * above);
    }
    if (!Is_Valid_Player(nTeam, nSlot))
        return static_cast<int>(v);
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (position < 0)
        position = 0;
    if (position >= NUMBER_OF_POSITIONS)
        position = NUMBER_OF_POSITIONS - 1;
    v = v * POSITION_VALUE_FACTORS[position];
    // Running backs lost their worth in the passing era, stepwise from 1996 to 2015.
    if (position == POS_RB) {
        int year = Get_Current_Year();
        if (year > 1995) {
            int behind = 2015 - year;
            if (behind < 0)
                behind = 0;
            if (behind > 20)
                behind = 20;
            v = v * static_cast<float>(50 - behind) / 50.0f;
        }
    }
    return Float_To_Int_Saturated(v);
}

Quiet_Check::Quiet_Check()
    : next_draw_(random_generator.next), first_word_(random_generator.words[0]), log_lines_(Get_Log_Line_Count()) {}

// A reload of the generator rewrites every word, so a draw shows in the next index or,
// after exactly a reload's worth of draws, in the first word.
bool Quiet_Check::Quiet() const {
    return random_generator.next == next_draw_ && random_generator.words[0] == first_word_ &&
           Get_Log_Line_Count() == log_lines_;
}

namespace {
constexpr int MAX_PROJECTION_YEARS = 30;

// Ages a copy of the player's ratings to his growth end age and reads the overall there.
float Project_Potential(TNUM nTeam, INDEX nSlot) {
    // Worked out wide: a damaged birth date can put the age at either end of the ints.
    long long span = (long long)Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE) - Get_Player_Age(nTeam, nSlot);
    // The growth end age is at most 30, so a player of any real age grows for fewer years
    // than that; a birth date far in the future would otherwise age him for thousands.
    int years = span > MAX_PROJECTION_YEARS ? MAX_PROJECTION_YEARS : span < 0 ? 0 : (int)span;
    float overall;
    if (years > 0) {
        float saved[NUMBER_OF_RATINGS];
        for (int i = 0; i < NUMBER_OF_RATINGS; ++i)
            saved[i] = Get_Player_Rating(nTeam, nSlot, i);
        for (int y = 0; y < years; ++y)
            Age_Player_Ratings(nTeam, nSlot, false);
        overall = Get_Player_Overall_Rating(nTeam, nSlot);
        for (int i = 0; i < NUMBER_OF_RATINGS; ++i)
            Set_Player_Rating(nTeam, nSlot, saved[i], i);
    } else {
        overall = Get_Player_Overall_Rating(nTeam, nSlot);
    }
    return static_cast<float>(Float_To_Int_Saturated(overall));
}

// The potentials already projected, one per roster slot. The projection reads nothing but
// the player's own record, the date (calendar year, current year, day of the year) and the
// league's aging adjustment and reversion; an entry keeps all of them as they were and
// answers only while every one is unchanged, byte for byte. So any change to the player (a
// rating, a vital, his birthday, another player moved into the slot), a new day or season,
// or changed aging settings sends the next question back to the projection. A projection
// that changed anything (a repair of the record), drew a number, wrote to the log or read a
// rating from the statistics is not kept: its next question is projected again.
struct Potential_Memo {
    bool kept = false;
    int calendar_year = 0;
    int current_year = 0;
    int day_of_year = 0;
    int aging_adjustment = 0;
    int reversion = 0;
    float potential = 0.0f;
    PLAYER_STRUCTURE record{};
};
constexpr int POTENTIAL_REVERSION_SHORT = 80;  // the reversion percent the aging reads

std::vector<Potential_Memo>& Potential_Memos() {
    static std::vector<Potential_Memo> memos(static_cast<size_t>(TOTAL_NUMBER_OF_TEAMS) * PLAYERS_PER_TEAM);
    return memos;
}
}  // namespace

float Get_Player_Potential(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0.0f;
    const PLAYER_STRUCTURE* record = Get_Player_Record(nTeam, nSlot);
    Potential_Memo& memo = Potential_Memos()[static_cast<size_t>(nTeam) * PLAYERS_PER_TEAM + static_cast<size_t>(nSlot)];
    int calendar_year = Get_Calendar_Year();
    int current_year = Get_Current_Year();
    int day_of_year = Get_Day_Of_Year();
    int aging_adjustment = Get_Universe_Stat(UNIVERSE_STAT_AGING_ADJUSTMENT);
    int reversion = Get_Universe_Short(POTENTIAL_REVERSION_SHORT);
    if (memo.kept && memo.calendar_year == calendar_year && memo.current_year == current_year &&
        memo.day_of_year == day_of_year && memo.aging_adjustment == aging_adjustment && memo.reversion == reversion &&
        std::memcmp(&memo.record, record, sizeof(PLAYER_STRUCTURE)) == 0)
        return memo.potential;

    std::memcpy(&memo.record, record, sizeof(PLAYER_STRUCTURE));
    Quiet_Check quiet;
    unsigned stats_reads = Count_Ratings_Read_From_Stats();
    float potential = Project_Potential(nTeam, nSlot);
    memo.kept = quiet.Quiet() && Count_Ratings_Read_From_Stats() == stats_reads &&
                std::memcmp(&memo.record, record, sizeof(PLAYER_STRUCTURE)) == 0;
    memo.calendar_year = calendar_year;
    memo.current_year = current_year;
    memo.day_of_year = day_of_year;
    memo.aging_adjustment = aging_adjustment;
    memo.reversion = reversion;
    memo.potential = potential;
    return potential;
}

int Get_League_Average_Passer_Rating() {
    int year = Get_Current_Year();
    int c = Get_Historical_Average_Stat(HISTORICAL_COMPLETION_PERCENTAGE, year);
    int yc = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, year);
    int t = Get_Historical_Average_Stat(HISTORICAL_TOUCHDOWN_RATE, year);
    int i = Get_Historical_Average_Stat(HISTORICAL_INTERCEPTION_RATE, year);
    int y = Round_Mul_Div(yc, c, 1000);
    return (5 * c + Round_Mul_Div(25, y - 300, 10) + 20 * t - 25 * i + 875) / 6;
}

int Get_Player_Stat_Worth(TNUM nTeam, INDEX nSlot, int nSeason) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int64_t w = 0;
    switch (Get_Position_Category(position)) {
    case CATEGORY_SKILL:
        w = Skill_Player_Worth(nTeam, nSlot, nSeason, position);
        break;
    case CATEGORY_LINEMAN:
        w = Lineman_Worth(nTeam, nSlot, nSeason);
        break;
    case CATEGORY_DEFENDER:
        w = Defender_Worth(nTeam, nSlot, nSeason, position);
        break;
    case CATEGORY_KICKER:
        w = position == POS_K ? Kicker_Worth(nTeam, nSlot, nSeason) : Punter_Worth(nTeam, nSlot, nSeason);
        break;
    default:
        break;
    }
    // Thousands of dollars; beyond 1,500 one for one, below it a third, so both pieces
    // give 500 where they meet.
    int64_t k = w / 1000;
    int64_t result = k > 1500 ? k - 1000 : k / 3;
    if (result < 0)
        return 0;
    return result > INT32_MAX ? INT32_MAX : static_cast<int>(result);
}

int Get_Player_Return_Worth(TNUM nTeam, INDEX nSlot, int nSeason) {
    if (!Is_Returner_Position(nTeam, nSlot))
        return 0;
    int s = Get_Player_Stat(nTeam, nSlot, nSeason, ESTIMATE_KICK_RETURN_VALUE) +
            Get_Player_Stat(nTeam, nSlot, nSeason, ESTIMATE_PUNT_RETURN_VALUE);
    return s <= 100 ? s / 2 : s - 50;
}

int Get_Player_Value(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    float overall = Get_Position_Overall_Regenerated(nTeam, nSlot, position);
    float potential = Get_Player_Potential(nTeam, nSlot);
    // Summed in 64 bits: a damaged league's ratings can take either value to the int limit.
    int a = static_cast<int>((int64_t{Get_Rating_Value(nTeam, nSlot, static_cast<float>(Float_To_Int_Saturated(overall)))} +
                              Get_Rating_Value(nTeam, nSlot, static_cast<float>(Float_To_Int_Saturated(potential)))) /
                             2);
    // A rookie is judged on his ratings; a veteran's statistics weigh 30 percent.
    int w = 88 - 12 * Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    if (w < 70)
        w = 70;
    int s = Get_Player_Stat_Worth(nTeam, nSlot, SEASON_PREVIOUS) + Get_Player_Return_Worth(nTeam, nSlot, SEASON_PREVIOUS);
    int v = Round_Mul_Div(a, w, 100) + Round_Mul_Div(s, 100 - w, 100);
    int d = Get_Position_Decline_Age(position);
    int age = Get_Player_Age(nTeam, nSlot);
    if (age > d)
        v = Round_Mul_Div(v, d + 12 - age, 12);
    return v;
}
