// Invented past seasons. A prospect's four college years rise in playing time (the
// participation levels 10, 60, 110 and 130 percent) and in ability (three rating points
// a year). The generator works in the player's current-season row, which a prospect does
// not otherwise use, and empties it after each season.
#include "players/season_history.h"

#include <cstdint>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "players/predicted_stats.h"

namespace {

// Percent of the games played that he starts, before the random swing and the clamp to 0..100. A
// shorter history takes the last entries, so two seasons use 110 and 130.
constexpr int PARTICIPATION_LEVELS[4] = {10, 60, 110, 130};
constexpr int MAX_COLLEGE_SEASONS = 4;
constexpr int ROW = SEASON_CURRENT;

// Counts a game at a rating of 75, where the factor (rating - 25) / 50 is 1. Recoveries are a flat
// count a game that no rating changes.
struct Defense_Weights {
    float tackles, run, rush, forced, coverage, picks, recoveries;
};
// DE, DT, LB, CB, S.
constexpr Defense_Weights DEFENSE_WEIGHTS[5] = {
    {3.0f, 2.0f, 2.0f, 0.2f, 0.2f, 0.05f, 0.15f}, {2.5f, 2.5f, 1.0f, 0.1f, 0.25f, 0.05f, 0.15f},
    {6.0f, 4.5f, 1.0f, 0.25f, 0.75f, 0.25f, 0.15f}, {3.5f, 1.5f, 0.3f, 0.15f, 2.0f, 0.5f, 0.05f},
    {5.0f, 2.5f, 0.3f, 0.1f, 1.5f, 0.4f, 0.1f},
};

int U(int n) {
    return Get_Random_Int(n);
}

int Clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

int Stat(TNUM team, INDEX slot, int i) {
    return Get_Player_Stat(team, slot, ROW, i);
}

// The statistics of one season in floats: later formulas use earlier ones before the
// truncation that storing makes.
struct Season {
    // Put marks an index in set, and the final store skips unmarked ones, so a stat without a
    // formula keeps what the row holds instead of becoming 0.
    float s[20] = {};
    bool set[20] = {};
    void Put(int i, float v) {
        s[i] = v;
        set[i] = true;
    }
};

// Adds the offset to each rating of the player's own record. The caller undoes it with a second
// call and the negated offset. Set_Player_Rating takes the value before the rating's index.
void Shift_Ratings(TNUM team, INDEX slot, float offset) {
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(team, slot, Get_Player_Rating(team, slot, n) + offset, n);
}

// A tight end's or receiver's few carries: each try is a run with a chance of Ru in 300.
void Add_Rush_Tries(Season& season, float ru, int tries) {
    // The yards are drawn only for a try that succeeds, so the number of random draws depends on
    // ru. A run can lose ground: a draw of 2 is a loss of 4 yards.
    int rushes = 0;
    int yards = 0;
    for (int t = 0; t < tries; ++t) {
        if (static_cast<float>(U(300)) < ru) {
            ++rushes;
            yards += U(25) - 6;
        }
    }
    season.Put(SEASON_STAT_RUSHES, static_cast<float>(rushes));
    season.Put(SEASON_STAT_RUSHING_YARDS, static_cast<float>(yards));
}

}  // namespace

// Lowers or raises the ratings for the length of the call, works out the season in floats from
// them, stores it in the current row and puts the ratings back. An early return between the two
// Shift_Ratings calls would leave the player's ratings changed for good.
void Generate_Season_Stats_From_Ratings(TNUM nTeam, INDEX nSlot, int nStarts, int nGames, int nRatingOffset) {
    float offset = static_cast<float>(nRatingOffset);
    Shift_Ratings(nTeam, nSlot, offset);
    auto r = [nTeam, nSlot](int n) { return Get_Player_Rating(nTeam, nSlot, n); };
    // Games weighted by starts: 10 starts in 10 games count 10, but 5 starts in 10 games only 6.5.
    // The per-game formulas below multiply by it.
    float g = 0.7f * static_cast<float>(nStarts) + 0.3f * static_cast<float>(nGames);
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // The weights add up to 1 here and in re below, so both composites stay on the scale of the
    // ratings. A quarterback's is then averaged with his mobility.
    float ru = 0.2f * r(RATING_SPEED) + 0.2f * r(RATING_POWER) + 0.25f * r(RATING_QUICKNESS) +
               0.25f * r(RATING_VISION) + 0.1f * r(RATING_HANDS);
    if (position == POS_QB)
        ru = (ru + r(RATING_MOBILITY)) / 2.0f;
    float re = 0.1f * (r(RATING_SPEED) + r(RATING_QUICKNESS) + r(RATING_POWER) + r(RATING_VISION) + r(RATING_HANDS) +
                       r(RATING_RED_ZONE)) +
               0.4f * r(RATING_RECEIVING);
    Season x;
    switch (position) {
    case POS_QB: {
        // An accuracy of 70 gives 30 attempts a game. The completions, interceptions, touchdowns
        // and sacks below are shares of the attempts, so this must come first.
        x.Put(SEASON_STAT_PASS_ATTEMPTS, (r(RATING_ACCURACY) + 100.0f) * 30.0f / 170.0f * g);
        x.Put(SEASON_STAT_COMPLETIONS, (r(RATING_ACCURACY) / 300.0f + 0.43f) * x.s[SEASON_STAT_PASS_ATTEMPTS]);
        x.Put(SEASON_STAT_INTERCEPTIONS_THROWN,
              (105.0f - r(RATING_CONTROL)) / 1400.0f * x.s[SEASON_STAT_PASS_ATTEMPTS]);
        x.Put(SEASON_STAT_PASSING_YARDS, (r(RATING_DISTANCE) + 50.0f) * x.s[SEASON_STAT_COMPLETIONS] / 10.0f);
        x.Put(SEASON_STAT_PASSING_TOUCHDOWNS, x.s[SEASON_STAT_PASS_ATTEMPTS] * r(RATING_RED_ZONE) / 1000.0f);
        // The steep line takes over from the flat one at about 63. With ru 71 they give 6 and 2
        // runs a game, with ru 50 they give -5 and 0, and the larger is used. The casts make the
        // runs a game a whole number.
        int fast = static_cast<int>((ru - 60.0f) / 1.8f);
        int slow = static_cast<int>((ru - 35.0f) / 18.0f);
        x.Put(SEASON_STAT_RUSHES, static_cast<float>(fast > slow ? fast : slow) * g);
        float yards = (ru - 20.0f) * x.s[SEASON_STAT_RUSHES] / 10.0f;
        x.Put(SEASON_STAT_RUSHING_YARDS, yards > 0.0f ? yards : 0.0f);
        // One touchdown for each full 100 yards: the inner cast and the integer division drop the
        // rest, so 250 yards give 2.
        x.Put(SEASON_STAT_RUSHING_TOUCHDOWNS,
              static_cast<float>(static_cast<int>(x.s[SEASON_STAT_RUSHING_YARDS]) / 100));
        x.Put(SEASON_STAT_TIMES_SACKED, (110.0f - r(RATING_MOBILITY)) * x.s[SEASON_STAT_PASS_ATTEMPTS] / 1000.0f);
        // Uses the sacks before truncation: 5.6 sacks are stored as 5, with 50 yards lost rather
        // than 45.
        x.Put(SEASON_STAT_SACK_YARDS_LOST, 9.0f * x.s[SEASON_STAT_TIMES_SACKED]);
        break;
    }
    case POS_RB:
    case POS_FB: {
        bool back = position == POS_RB;
        x.Put(SEASON_STAT_RUSHES, (back ? 20.0f : 5.0f) * g);
        x.Put(SEASON_STAT_RUSHING_YARDS, ru / 12.5f * x.s[SEASON_STAT_RUSHES]);
        if (back)
            x.Put(SEASON_STAT_RUSHING_TOUCHDOWNS, (r(RATING_POWER) + r(RATING_RED_ZONE) - 75.0f) * g / 60.0f);
        else
            x.Put(SEASON_STAT_RUSHING_TOUCHDOWNS, (r(RATING_POWER) - 25.0f) * g / 40.0f);
        x.Put(SEASON_STAT_RECEIVING_YARDS, (re - 50.0f) * (re - 50.0f) * g / 12.0f);
        // A back's catches come from his yards, one for every nine; for tight ends and receivers
        // the catches come first and the yards follow from them.
        x.Put(SEASON_STAT_RECEPTIONS, x.s[SEASON_STAT_RECEIVING_YARDS] / 9.0f);
        x.Put(SEASON_STAT_RECEIVING_TOUCHDOWNS,
              static_cast<float>(static_cast<int>(x.s[SEASON_STAT_RECEIVING_YARDS]) / 150));
        // The factor falls as re and hands rise, 1.3 targets a catch when both are 60. With
        // ratings up to 100 it stays above 1, here and in the two versions below, so targets do
        // not fall under catches.
        x.Put(SEASON_STAT_TARGETS, (1.5f - (re + r(RATING_HANDS)) / 600.0f) * x.s[SEASON_STAT_RECEPTIONS]);
        // Built on his rushes for a back, but on receiving yards for a tight end or receiver.
        x.Put(SEASON_STAT_YARDS_AFTER_CATCH, (r(RATING_POWER) + r(RATING_VISION)) / 275.0f * x.s[SEASON_STAT_RUSHES]);
        x.Put(SEASON_STAT_FIRST_DOWN_RECEPTIONS, r(RATING_VISION) / 125.0f * x.s[SEASON_STAT_RECEPTIONS]);
        break;
    }
    case POS_TE:
        x.Put(SEASON_STAT_RECEPTIONS, (re - 20.0f) * g / 12.0f);
        x.Put(SEASON_STAT_RECEIVING_YARDS, re / 5.5f * x.s[SEASON_STAT_RECEPTIONS]);
        x.Put(
            SEASON_STAT_RECEIVING_TOUCHDOWNS,
            r(RATING_POWER) / 70.0f * static_cast<float>(static_cast<int>(x.s[SEASON_STAT_RECEIVING_YARDS])) / 125.0f);
        x.Put(SEASON_STAT_TARGETS, (1.65f - (re + r(RATING_HANDS)) / 500.0f) * x.s[SEASON_STAT_RECEPTIONS]);
        x.Put(SEASON_STAT_YARDS_AFTER_CATCH,
              (r(RATING_POWER) + r(RATING_VISION)) * x.s[SEASON_STAT_RECEIVING_YARDS] / 300.0f);
        x.Put(SEASON_STAT_FIRST_DOWN_RECEPTIONS, r(RATING_VISION) / 110.0f * x.s[SEASON_STAT_RECEPTIONS]);
        Add_Rush_Tries(x, ru, 3);
        break;
    case POS_WR:
        x.Put(SEASON_STAT_RECEPTIONS, re / 9.0f * g);
        x.Put(SEASON_STAT_RECEIVING_YARDS, 0.25f * re * x.s[SEASON_STAT_RECEPTIONS]);
        x.Put(SEASON_STAT_RECEIVING_TOUCHDOWNS,
              static_cast<float>(static_cast<int>(x.s[SEASON_STAT_RECEIVING_YARDS]) / 150));
        x.Put(SEASON_STAT_TARGETS, (1.7f - (re + r(RATING_HANDS)) / 500.0f) * x.s[SEASON_STAT_RECEPTIONS]);
        x.Put(SEASON_STAT_YARDS_AFTER_CATCH,
              (r(RATING_POWER) + r(RATING_VISION)) * x.s[SEASON_STAT_RECEIVING_YARDS] / 300.0f);
        x.Put(SEASON_STAT_FIRST_DOWN_RECEPTIONS, r(RATING_VISION) / 100.0f * x.s[SEASON_STAT_RECEPTIONS]);
        Add_Rush_Tries(x, ru, 5);
        break;
    case POS_DE:
    case POS_DT:
    case POS_LB:
    case POS_CB:
    case POS_S: {
        // The table is indexed by distance from POS_DE, so the five defensive positions must stay
        // consecutive and in the table's order.
        const Defense_Weights& w = DEFENSE_WEIGHTS[position - POS_DE];
        // Shared by forced fumbles and interceptions. A rating under 25 makes this and the factors
        // below negative; Validate_Generated_Stat_Line later raises a defender's negative counts
        // to 0.
        float c = (r(RATING_TURNOVERS) - 25.0f) / 50.0f * g;
        x.Put(SEASON_STAT_SOLO_TACKLES, (r(RATING_TACKLING) - 25.0f) / 50.0f * g * w.tackles);
        x.Put(SEASON_STAT_ASSISTED_TACKLES, (r(RATING_RUN_DEFENSE) - 25.0f) / 50.0f * g * w.run);
        x.Put(SEASON_STAT_SACKS, (r(RATING_PASS_RUSH) - 25.0f) / 50.0f * g * w.rush);
        x.Put(SEASON_STAT_FORCED_FUMBLES, w.forced * c);
        x.Put(SEASON_STAT_PASSES_DEFENSED, (r(RATING_PASS_COVERAGE) - 25.0f) / 50.0f * g * w.coverage);
        x.Put(SEASON_STAT_INTERCEPTIONS, w.picks * c);
        x.Put(SEASON_STAT_FUMBLES_RECOVERED, w.recoveries * g);
        // A share of the takeaways that grows with speed, a fifth at 60. The sum uses the
        // untruncated values, so 0.6 recoveries and 6 interceptions count as 6.6.
        x.Put(
            SEASON_STAT_DEFENSIVE_TOUCHDOWNS,
            (r(RATING_SPEED) - 35.0f) / 125.0f * (x.s[SEASON_STAT_FUMBLES_RECOVERED] + x.s[SEASON_STAT_INTERCEPTIONS]));
        break;
    }
    case POS_K: {
        float accuracy = r(RATING_FG_ACCURACY);
        float distance = r(RATING_FG_DISTANCE);
        x.Put(SEASON_STAT_PAT_ATTEMPTS, 5.0f * g);
        // Attempts in the first bands are fixed a game and only the makes follow the ratings.
        // Above an accuracy of 70 the makes pass the attempts; Validate_Generated_Stat_Line cuts
        // them back.
        x.Put(SEASON_STAT_PATS_MADE, accuracy / 70.0f * 5.0f * g);
        x.Put(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1, 2.0f * g);
        x.Put(SEASON_STAT_FIELD_GOALS_MADE_BAND_1, (accuracy - 27.0f) * 2.0f * g / 40.0f);
        x.Put(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2, 2.0f * g);
        x.Put(SEASON_STAT_FIELD_GOALS_MADE_BAND_2, (accuracy - 27.0f) * 2.0f * g / 45.0f);
        x.Put(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3, 0.8f * g);
        x.Put(SEASON_STAT_FIELD_GOALS_MADE_BAND_3, (accuracy + distance - 110.0f) * 0.8f * g / 50.0f);
        x.Put(SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4, (distance - 60.0f) * g / 30.0f);
        x.Put(SEASON_STAT_FIELD_GOALS_MADE_BAND_4,
              (distance - 50.0f) * x.s[SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4] / 35.0f);
        // The test is on the float, so a fraction of a long make is enough: a distance of 75 then
        // gives 55. Otherwise a random number is drawn, which happens only on this branch.
        x.Put(SEASON_STAT_LONGEST_FIELD_GOAL, x.s[SEASON_STAT_FIELD_GOALS_MADE_BAND_4] > 0.0f
                                                  ? distance / 3.0f + 30.0f
                                                  : static_cast<float>(44 + U(5)));
        break;
    }
    case POS_P: {
        float distance = r(RATING_PUNT_DISTANCE);
        x.Put(SEASON_STAT_PUNTS, 5.0f * g);
        // A distance of 70 averages 45 yards a punt.
        x.Put(SEASON_STAT_PUNT_YARDS, distance / 70.0f * x.s[SEASON_STAT_PUNTS] * 45.0f);
        x.Put(SEASON_STAT_LONGEST_PUNT,
              x.s[SEASON_STAT_PUNTS] / 10.0f + 38.0f + distance / 5.0f + static_cast<float>(U(12)));
        x.Put(SEASON_STAT_TOUCHBACKS, (100.0f - r(RATING_PUNT_ACCURACY)) / 250.0f * x.s[SEASON_STAT_PUNTS]);
        break;
    }
    // Other positions get no formula of their own and can only receive the return stats below.
    default:
        break;
    }
    // Applies to any position. There is no gradual start: 65 gives nothing, while a rating just
    // above it gives over 1.5 returns a game. At 70 it is 2 a game.
    float kick = r(RATING_KICK_RETURNS);
    if (kick > 65.0f) {
        float returns = (kick - 50.0f) / 10.0f * g;
        x.Put(SEASON_STAT_KICK_RETURNS, returns);
        x.Put(SEASON_STAT_KICK_RETURN_YARDS, kick / 3.0f * returns);
        x.Put(SEASON_STAT_KICK_RETURN_TOUCHDOWNS, x.s[SEASON_STAT_KICK_RETURN_YARDS] / 400.0f);
    }
    float punt = r(RATING_PUNT_RETURNS);
    if (punt > 65.0f) {
        float returns = (punt - 50.0f) / 12.0f * g;
        x.Put(SEASON_STAT_PUNT_RETURNS, returns);
        x.Put(SEASON_STAT_PUNT_RETURN_YARDS, 0.125f * punt * returns);
        x.Put(SEASON_STAT_PUNT_RETURN_TOUCHDOWNS, x.s[SEASON_STAT_PUNT_RETURN_YARDS] / 250.0f);
    }
    // The cast drops the fraction. NUMBER_OF_SEASON_STATS must not exceed the 20 entries of
    // Season.
    for (int i = 0; i < NUMBER_OF_SEASON_STATS; ++i)
        if (x.set[i])
            Set_Player_Stat(nTeam, nSlot, ROW, i, static_cast<int>(x.s[i]));
    Shift_Ratings(nTeam, nSlot, -offset);
}

// Scales the row by games over 16 and adds noise in thousandths. For 8 games q is 2000, so a count
// of 200 with noise of 60 becomes 200 * 1060 / 2000 = 106.
void Randomize_Generated_Stat_Line(TNUM nTeam, INDEX nSlot, int nGames) {
    int q = nGames != 0 ? Round_Mul_Div(16000, 1, nGames) : 0;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    bool kicking = position == POS_K || position == POS_P;
    for (int i = 0; i < NUMBER_OF_SEASON_STATS; ++i) {
        int v = 0;
        // Stats up to games started get no noise and use up no draws, but they are still scaled
        // below.
        if (i > SEASON_STAT_GAMES_STARTED) {
            // Two statements keep the order of the draws fixed; within one expression C++ leaves
            // it open. The difference centres on 0, and small swings are likelier than large ones.
            int up = U(200);
            int down = U(200);
            v = up - down;
        }
        int divisor = q;
        // A longest kick is not a total over games, so it is not scaled by games, and its noise is
        // halved.
        if (kicking && (i == SEASON_STAT_LONGEST_PUNT || i == SEASON_STAT_LONGEST_FIELD_GOAL)) {
            divisor = 1000;
            v /= 2;
        } else if (position == POS_K && i >= SEASON_STAT_PAT_ATTEMPTS && i <= SEASON_STAT_FIELD_GOALS_MADE_BAND_4) {
            // A kicker's attempts and makes are scaled to half of what other counts get, with five
            // times the noise.
            divisor = 2 * q;
            v *= 5;
        }
        // Under 32 the noise is multiplied by 35 / (2x + 3): noise of 60 grows to about 233 at a
        // count of 3, stays 60 at 16 and shrinks to about 32 at 31.
        int x = Stat(nTeam, nSlot, i);
        // Small counts vary less in proportion.
        if (x < 32)
            v = Round_Mul_Div(v, 35, 2 * x + 3);
        int value = Round_Mul_Div(x, v + 1000, divisor);
        // The widened noise can pass -1000: -199 at a count of 1 becomes -1393, which would turn
        // the count negative. A count already negative keeps its sign here.
        if (value < 0 && x >= 0)
            value = 0;
        Set_Player_Stat(nTeam, nSlot, ROW, i, value);
    }
}

// Randomize_Generated_Stat_Line moves each stat on its own, so related stats can contradict each
// other afterwards; this restores the relations that belong to the position's category. Reads and
// writes go straight to the row, so later checks see earlier corrections.
void Validate_Generated_Stat_Line(TNUM nTeam, INDEX nSlot) {
    auto s = [nTeam, nSlot](int i) { return Stat(nTeam, nSlot, i); };
    auto put = [nTeam, nSlot](int i, int value) { Set_Player_Stat(nTeam, nSlot, ROW, i, value); };
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    switch (Get_Position_Category(position)) {
    case CATEGORY_SKILL:
        // Requires a target for every 20 yards after the catch, rounded to the nearest: 95 yards
        // need 5.
        if (s(SEASON_STAT_TARGETS) < (s(SEASON_STAT_YARDS_AFTER_CATCH) + 10) / 20)
            put(SEASON_STAT_TARGETS, (s(SEASON_STAT_YARDS_AFTER_CATCH) + 10) / 20);
        break;
    case CATEGORY_LINEMAN: {
        // Holds the yards to 6..9 a penalty, then rounds to the nearest multiple of 5: three
        // penalties with 40 yards give 27, then 25. The double remainder keeps rest in 0..4 for
        // negative yards too, as % takes the sign of the dividend.
        int yards = Clamp(s(SEASON_STAT_PENALTY_YARDS), 6 * s(SEASON_STAT_PENALTIES), 9 * s(SEASON_STAT_PENALTIES));
        int rest = ((yards % 5) + 5) % 5;
        put(SEASON_STAT_PENALTY_YARDS, rest <= 2 ? yards - rest : yards + 5 - rest);
        for (int i = SEASON_STAT_KICK_RETURNS; i <= SEASON_STAT_PUNT_RETURN_TOUCHDOWNS; ++i)
            if (s(i) < 0)
                put(i, 0);
        // The yardage caps must precede the touchdown checks. With 14 returns, 460 yards and 2
        // touchdowns, the cap leaves 434 yards, under the 450 required, so the touchdowns go to 0;
        // they are dropped altogether, not reduced.
        if (s(SEASON_STAT_KICK_RETURN_YARDS) > 31 * s(SEASON_STAT_KICK_RETURNS))
            put(SEASON_STAT_KICK_RETURN_YARDS, 31 * s(SEASON_STAT_KICK_RETURNS));
        if (s(SEASON_STAT_PUNT_RETURN_YARDS) > 17 * s(SEASON_STAT_PUNT_RETURNS))
            put(SEASON_STAT_PUNT_RETURN_YARDS, 17 * s(SEASON_STAT_PUNT_RETURNS));
        if (s(SEASON_STAT_KICK_RETURN_YARDS) < 225 * s(SEASON_STAT_KICK_RETURN_TOUCHDOWNS))
            put(SEASON_STAT_KICK_RETURN_TOUCHDOWNS, 0);
        if (s(SEASON_STAT_PUNT_RETURN_YARDS) < 175 * s(SEASON_STAT_PUNT_RETURN_TOUCHDOWNS))
            put(SEASON_STAT_PUNT_RETURN_TOUCHDOWNS, 0);
        break;
    }
    case CATEGORY_DEFENDER:
        for (int i = SEASON_STAT_SOLO_TACKLES; i <= SEASON_STAT_COMPLETIONS_ALLOWED; ++i)
            if (s(i) < 0)
                put(i, 0);
        // Comes after the floor at 0, so the two compared counts are no longer negative.
        if (s(SEASON_STAT_PASSES_AGAINST) < s(SEASON_STAT_COMPLETIONS_ALLOWED))
            put(SEASON_STAT_PASSES_AGAINST, s(SEASON_STAT_COMPLETIONS_ALLOWED));
        break;
    case CATEGORY_KICKER:
        // Steps over pairs, attempts at i and makes at i + 1, so the stat indices must keep that
        // alternation.
        for (int i = SEASON_STAT_PAT_ATTEMPTS; i <= SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4; i += 2)
            if (s(i + 1) > s(i))
                put(i + 1, s(i));
        if (s(SEASON_STAT_LONGEST_FIELD_GOAL) > 68)
            Estimate_Longest_Field_Goal(nTeam, nSlot, ROW);
        if (s(SEASON_STAT_LONGEST_PUNT) > 75)
            Estimate_Longest_Punt(nTeam, nSlot, ROW);
        break;
    default:
        break;
    }
}

// Copies the current row into a season line and makes it the player's current line. It must run
// before the row is cleared. For a free agent, or when no line is to be had, it stores nothing and
// reports nothing.
void Store_Player_Season_Line(TNUM nTeam, INDEX nSlot, int nYear, int nClass) {
    if (nTeam == FREE_AGENT_TEAM)
        return;
    int line = Get_Or_Create_Season_Line(nTeam, nSlot, nYear, nTeam);
    if (line < 0)
        return;
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    p->current_season_line = line;
    SEASON_LINE& record = Universe.season_lines[line];
    for (int i = 0; i < NUMBER_OF_SEASON_STATS; ++i)
        record.stats[i] = Stat(nTeam, nSlot, i);
    record.year = nYear;
    // The line was looked up under nTeam, but the stored season belongs to no team of the league.
    // The level is the negative class number, -1 for the latest season.
    record.team = NO_TEAM;
    record.level = nClass;
}

// For each season, oldest first: draws games and starts, generates the line, adds noise, repairs
// it, stores it and clears the row. The row should be empty on entry, since values left in it
// would be carried into the first season.
void Generate_Player_Season_History(TNUM nTeam, INDEX nSlot, int nYearOffset) {
    // Experience -1 gives four seasons and -3 gives two; at -5 or lower the loop does not run.
    int seasons = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE) + 5;
    // A prospect has at most his four college years behind him.
    if (seasons > MAX_COLLEGE_SEASONS)
        seasons = MAX_COLLEGE_SEASONS;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    for (int k = 0; k < seasons; ++k) {
        int level = PARTICIPATION_LEVELS[MAX_COLLEGE_SEASONS - seasons + k];
        // Runs from -seasons to -1. Times 3 it is the rating offset, so four seasons are played at
        // -12, -9, -6 and -3 from today's ratings.
        int class_number = k - seasons;
        int team_games = 12 + U(2);
        int a = U(6);
        int b = U(6);
        int c = U(6);
        int d = U(6);
        int e = U(6);
        // Two draws add missed games and three take them away, and a negative sum means none
        // missed. Draws of 5, 4, 1, 2 and 0 miss 6 games.
        int played = team_games - Clamp(a + b - c - d - e, 0, team_games);
        int more = U(20);
        int less = U(20);
        // Level 60 with draws of 5 and 15 gives 50, so 12 games played bring 6 starts. At level
        // 130 the clamp gives 100 unless less exceeds more by over 30.
        int share = Clamp(level + more - less, 0, 100);
        int starts = Round_Mul_Div(played, share, 100);
        Generate_Season_Stats_From_Ratings(nTeam, nSlot, starts, played, class_number * 3);
        Randomize_Generated_Stat_Line(nTeam, nSlot, played);
        // Written after the noise step, which would scale them too: 8 games would become 4.
        Set_Player_Stat(nTeam, nSlot, ROW, SEASON_STAT_GAMES, played);
        Set_Player_Stat(nTeam, nSlot, ROW, SEASON_STAT_GAMES_STARTED, starts);
        if (position == POS_K || position == POS_P) {
            Estimate_Longest_Field_Goal(nTeam, nSlot, ROW);
            Estimate_Longest_Punt(nTeam, nSlot, ROW);
        }
        Validate_Generated_Stat_Line(nTeam, nSlot);
        // With the current year 2020, four seasons and no offset, the years are 2016 to 2019.
        Store_Player_Season_Line(nTeam, nSlot, Get_Current_Year() - seasons + k + nYearOffset, class_number);
        Clear_Player_Season_Stats(nTeam, nSlot, ROW);
    }
}
