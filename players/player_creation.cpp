// Making players. A creation attempt builds the whole player (identity, ratings, growth
// fields) and is then judged: a player better than the league's talent allows is
// rejected, and in 2020 a prospect must fall in the class's window (the fixed top
// prospects in a narrow one around their rank). Prospects may be made younger, the more
// likely the older they are; a prospect arrives with his college seasons.
#include "players/player_creation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "league/game_date.h"
#include "league/load_ranges.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/aging.h"
#include "players/line_reader.h"
#include "players/name_pools.h"
#include "players/player_identity.h"
#include "players/player_value.h"
#include "players/predicted_stats.h"
#include "players/rating_formulas.h"
#include "players/rating_repairs.h"
#include "players/salaries.h"
#include "players/season_history.h"

namespace {

// Players are built in place in their roster slot: a quality loop repeats the making of a veteran,
// which repeats single attempts until one is accepted. A rejected attempt is not undone; the next
// one writes over it. The position must be stored first, because body, growth, ratings and caps
// are looked up by it. The talent numbers for these lookups are league-wide header shorts, filled
// from a text file, in three blocks indexed by position. Random draws are taken in a fixed order,
// so moving a step changes the players that follow from the same random state.
constexpr int TALENT_BASE_SHORT = 20;     // header shorts 20..34
constexpr int TALENT_SPREAD_SHORT = 35;   // header shorts 35..49
constexpr int GROWTH_BONUS_SHORT = 50;    // header shorts 50..64
constexpr int CREATION_ATTEMPTS = 10000;
constexpr int QUALITY_ATTEMPTS = 501;

int U(int n) {
    return Get_Random_Int(n);
}

// U(n) - U(n), the first draw first.
int Spread(int n) {
    // Two statements fix the order of the draws; in a single expression C++ would leave it open.
    // The result centres on 0, with small differences more likely than large ones.
    int up = U(n);
    int down = U(n);
    return up - down;
}

// The division drops its fraction before the sign is applied: a talent of 310 with divisor 20 and
// sign -1 gives -15. A term without a talent returns before the array is indexed.
int Talent_Value(const Talent_Term& term, const int talents[5]) {
    if (term.talent == TALENT_NONE)
        return 0;
    return term.sign * (talents[term.talent] / term.divisor);
}

int Position_Of(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}

bool Is_Fixed_Prospect(TNUM team, INDEX slot) {
    // The slot is also the row number in FIXED_PROSPECTS, so both of its bounds are tested here
    // before callers index that table.
    return team == FIRST_DRAFT_POOL_TEAM && slot >= 0 && slot < NUMBER_OF_FIXED_PROSPECTS &&
           Get_Current_Year() == FIXED_PROSPECT_YEAR;
}

// A birth date that makes the player this old today.
void Set_Age(TNUM team, INDEX slot, int age) {
    // Dates are packed as year, month, day: age 21 in 2020 gives 1999 * 10000 + 101 = 19990101.
    // With January 1 the birthday has already come on every day of the year, so the age is exact.
    Set_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE, (Get_Calendar_Year() - age) * 10000 + 101);
}

void Set_Lineman_Projection_Stats(TNUM team, INDEX slot) {
    int position = Position_Of(team, slot);
    if (position != POS_T && position != POS_G && position != POS_C)
        return;
    // The projected pass blocking must already be set. A value of 70 leaves 30 / 30, the
    // position's baseline of sacks; 85 halves it and 40 doubles it.
    int sacks = Round_Mul_Div(Get_Position_Baseline_Stat(position, SEASON_STAT_SACKS_ALLOWED),
                              100 - Get_Player_Stat(team, slot, SEASON_PROJECTION, SEASON_STAT_PASS_BLOCKING), 30);
    Set_Player_Stat(team, slot, SEASON_PROJECTION, SEASON_STAT_SACKS_ALLOWED, sacks);
    Set_Player_Stat(team, slot, SEASON_PROJECTION, SEASON_STAT_RUNS_BEHIND,
                    Get_Position_Baseline_Stat(position, SEASON_STAT_RUNS_BEHIND));
    // Run blocking of 70 gives the baseline yards, and better blocking raises them in proportion,
    // while the number of runs stays at the baseline.
    Set_Player_Stat(team, slot, SEASON_PROJECTION, SEASON_STAT_RUN_YARDS_BEHIND,
                    Round_Mul_Div(Get_Player_Stat(team, slot, SEASON_PROJECTION, SEASON_STAT_RUN_BLOCKING),
                                  Get_Position_Baseline_Stat(position, SEASON_STAT_RUN_YARDS_BEHIND), 70));
}

// An older prospect, above all a well-graded one, may really be an underclassman.
void Adjust_Prospect_Eligibility(TNUM team, INDEX slot) {
    int age = Get_Player_Age(team, slot);
    // The age weight grows with the square of the years past 20: 40 at 21, 160 at 22, 360 at 23.
    // At 20 or younger it is 0, so nothing changes.
    int d = age < 21 ? 0 : 40 * (age - 20) * (age - 20);
    int g = Get_Player_Vital_Stat(team, slot, VITAL_SCOUTING_SCORE);
    // The larger of a tenth of the score and the score less 50 counts: a score of 40 gives 4, 60
    // gives 10 and 80 gives 30, so good grades weigh far more.
    g = g / 10 > g - 50 ? g / 10 : g - 50;
    int f = Round_Mul_Div(d, g, 100);
    int r = U(100);
    // One draw decides both cases, the rarer one first. At age 23 with a score of 60, f is 360 *
    // 10 / 100 = 36: a draw below 3 takes two years off, one from 3 to 35 takes one, and the rest
    // change nothing.
    int years = r < f / 12 ? 2 : r < f ? 1 : 0;
    if (years == 0)
        return;
    // Adding to the year part of the packed date makes him younger and leaves month and day alone.
    // Experience drops to -2 or -3 to match.
    Set_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE, Get_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE) + 10000 * years);
    Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, -1 - years);
    // The end of growth moves down with his age, so the years of growth ahead of him stay the
    // same. This can take it below the floor of 23 used when the growth fields were drawn.
    Set_Player_Vital_Stat(team, slot, VITAL_GROWTH_END_AGE,
                          Get_Player_Vital_Stat(team, slot, VITAL_GROWTH_END_AGE) - years);
}

// This runs after the random name and body are in place and writes over them. A height or weight
// of 0 in the row means that the drawn value stays.
void Take_Fixed_Prospect_Row(TNUM team, INDEX slot) {
    const Fixed_Prospect& row = FIXED_PROSPECTS[slot];
    Set_Player_First_Name(team, slot, row.first_name);
    Set_Player_Last_Name(team, slot, row.last_name);
    char college[COLLEGE_SIZE];
    safe_strncpy(college, row.college, COLLEGE_SIZE);
    Set_Player_College(team, slot, college);
    if (row.height > 0)
        Set_Player_Vital_Stat(team, slot, VITAL_HEIGHT, row.height);
    if (row.weight > 0)
        Set_Player_Vital_Stat(team, slot, VITAL_WEIGHT, row.weight);
    Set_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE, row.birth_year * 10000 + row.birth_month * 100 + row.birth_day);
    Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, row.experience > 30 ? 30 : row.experience);
}

// The 2020 window of a prospect; the fixed ones are then set to their rank.
bool Passes_2020_Window(TNUM team, INDEX slot, bool fixed) {
    float overall = Get_Player_Overall_Rating(team, slot);
    float potential = Get_Player_Potential(team, slot);
    if (!fixed)
        return overall >= 58.0f && potential >= 64.0f && overall <= 71.0f && potential <= 81.0f;
    // The target falls by one for every ten slots after the first three: slots 3 to 9 aim at 80,
    // slots 10 to 19 at 79 and slot 25 at 78.
    int t = slot == 0 ? 82 : slot <= 2 ? 81 : 80 - slot / 10;
    // The mark is cleared even when the test below fails; that does no lasting harm because the
    // next attempt sets it to 1 again.
    Set_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT, 0);
    float low = static_cast<float>(t);
    // For a target of 78 the overall rating must lie in 75 to 81 and the potential in 81 to 91, so
    // the exact setting below moves the ratings only a little.
    if (!(overall >= low - 3.0f && potential >= low + 3.0f && overall <= low + 3.0f && potential <= low + 13.0f))
        return false;
    Set_Player_Overall_Rating(team, slot, low);
    // A younger prospect gets more room to grow: with target 78, age 21 gives a potential of 85
    // and age 23 gives 83. The age is the one drawn in this attempt, as the row's birth date is
    // taken later.
    Adjust_Player_To_Potential(team, slot, t + 28 - Get_Player_Age(team, slot));
    return true;
}

}  // namespace

void Generate_Player_Ratings(TNUM nTeam, INDEX nSlot) {
    if (Get_Player_Record(nTeam, nSlot) == nullptr)
        return;
    int health = 75 + Spread(20);
    Set_Player_Rating(nTeam, nSlot, static_cast<float>(health), RATING_HEALTH);
    // Durability follows health at half strength: health 80 gives 40 + 37 = 77 before its own
    // spread, and health 60 gives 67.
    Set_Player_Rating(nTeam, nSlot, static_cast<float>(health / 2 + 37 + Spread(10)), RATING_DURABILITY);
    // These low values are a floor for ratings that the position's formulas do not name; the
    // formulas below overwrite the others. With an invalid position they are all that remains.
    for (int n = RATING_ACCURACY; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(nTeam, nSlot, static_cast<float>(20 + U(11)), n);

    int position = Position_Of(nTeam, nSlot);
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return;
    int base = Get_Universe_Short(TALENT_BASE_SHORT + position);
    int spread = Get_Universe_Short(TALENT_SPREAD_SHORT + position);
    int talents[5] = {0, 0, 0, 0, 0};
    // The talents are drawn once and shared by all the formulas, so ratings built on the same
    // talent rise and fall together. With base 600 and spread 200 each starts at 300 - 50 = 250
    // and adds a draw of U(200).
    for (int k = TALENT_A; k <= TALENT_D; ++k)
        talents[k] = base / 2 - (spread / 2) / 2 + U(spread / 2 + 100);

    const Position_Formulas& row = POSITION_RATING_FORMULAS[position];
    for (int i = 0; i < row.count; ++i) {
        const Rating_Formula& f = row.entries[i];
        int value = f.constant + Talent_Value(f.first, talents) + Talent_Value(f.second, talents);
        // A formula without a range takes no draw at all, so giving it one would also shift the
        // random numbers of everything after it.
        if (f.random_range > 0)
            value += U(f.random_range);
        Set_Player_Rating(nTeam, nSlot, static_cast<float>(value), f.rating);
    }
}

// Copies the position's fixed row over every rating without a random draw, so two players of one
// position come out alike. An invalid position leaves the ratings as they were.
void Set_Position_Template_Ratings(TNUM nTeam, INDEX nSlot) {
    int position = Position_Of(nTeam, nSlot);
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return;
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(nTeam, nSlot, static_cast<float>(POSITION_TEMPLATE_RATINGS[position][n]), n);
}

void Set_Player_Growth_Fields(TNUM nTeam, INDEX nSlot) {
    int decline = Get_Position_Decline_Age(Position_Of(nTeam, nSlot));
    // With fixed growth on, all players of a position get the same fields and no draws are taken,
    // which leaves the random sequence at a different point than the branch below.
    if (Get_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH) != 0) {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_RATE, 100);
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE, 100);
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE, 25);
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_START_AGE, decline);
        return;
    }
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_START_AGE, decline + Spread(5));
    int peak = 25 + Spread(5);
    // The spread can take the peak down to 21, but growth is kept going until at least 23.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_END_AGE, peak < 23 ? 23 : peak);
    // The rate is an inverse, so its spread is lopsided: 0 gives 100, +6 gives 1000 / 16 = 62 and
    // -6 gives 1000 / 4 = 250. The spread must stay smaller than 10, or the divisor could reach
    // zero.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE, 1000 / (10 + Spread(7)));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DECLINE_RATE, 1000 / (10 + Spread(7)));
}

void Reset_Player_Vital_Fields(TNUM nTeam, INDEX nSlot) {
    // A slot that already holds a valid player keeps his contract; only an unused one has these
    // fields reset.
    if (Is_Valid_Player(nTeam, nSlot))
        return;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEEKS_WITH_TEAM, 22);
}

void Init_New_Player(TNUM nTeam, INDEX nSlot) {
    Reset_Player_Vital_Fields(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEEKS_OUT, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY, -1);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_SLOT, 0);
    Assign_Player_ID(nTeam, nSlot);
    // The decline age is looked up by position, so callers must store the position before they
    // come here.
    Set_Player_Growth_Fields(nTeam, nSlot);
}

void Create_Player_Vitals(TNUM nTeam, INDEX nSlot) {
    Init_New_Player(nTeam, nSlot);
    int position = Position_Of(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT, Get_Random_Player_Height(position));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT, Get_Random_Player_Weight(nTeam, nSlot));
    int r = U(100);
    // One draw is cut into shares: about 2 in 100 are 24, 13 are 23, 20 are 22 and the rest 21.
    // The birthday step further down needs this age in place.
    Set_Age(nTeam, nSlot, r < 2 ? 24 : r < 15 ? 23 : r < 35 ? 22 : 21);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, -1);
    Assign_Random_College(nTeam, nSlot);
    Assign_Uniform_Number(nTeam, nSlot);
    Assign_Random_Birthday(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_COLLEGE_PROSPECT, 1);
}

int Is_Player_Too_Good(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return 0;
    int position = Position_Of(nTeam, nSlot);
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return 0;
    // Each division drops its own fraction. A base of 100 with no adjustment gives 5 + 0 + 85 =
    // 90; in 2020 that becomes 87, and 88 for a quarterback. A rating equal to the cap still
    // passes.
    int cap = Get_Universe_Short(TALENT_BASE_SHORT + position) / 20 + Get_Universe_Stat(UNIVERSE_STAT_TALENT_ADJUSTMENT) / 20 + 85;
    if (Get_Current_Year() == FIXED_PROSPECT_YEAR)
        cap -= 3;
    if (position == POS_QB)
        cap += 1;
    else if (position == POS_FB)
        cap -= 3;
    else if (position == POS_TE || position == POS_DT)
        cap -= 1;
    if (Get_Player_Overall_Rating(nTeam, nSlot) > static_cast<float>(cap))
        return 1;
    // The potential cap builds on the adjusted cap: with 90 and a growth bonus of 40 it is 90 + 2
    // + 6 = 98.
    int potential_cap = cap + Get_Universe_Short(GROWTH_BONUS_SHORT + position) / 20 + 6;
    return Get_Player_Potential(nTeam, nSlot) > static_cast<float>(potential_cap) ? 1 : 0;
}

int Try_Create_Player(TNUM nTeam, INDEX nSlot, int nExpandedPosition, int nSeasons) {
    PLAYER_STRUCTURE* record = Get_Player_Record(nTeam, nSlot);
    if (record == nullptr)
        return 0;
    bool fixed = Is_Fixed_Prospect(nTeam, nSlot);
    // A fixed prospect's row overrides the position the caller asked for.
    int expanded = fixed ? FIXED_PROSPECTS[nSlot].expanded_position : nExpandedPosition;
    int position = Translate_Expanded_Position(expanded);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION, position);
    record->expanded_position = static_cast<uint8_t>(expanded);
    Create_Player_Vitals(nTeam, nSlot);
    Generate_Player_Ratings(nTeam, nSlot);
    Reset_Player_Season_Line_Links(nTeam, nSlot);

    bool pool = nTeam >= FIRST_DRAFT_POOL_TEAM;
    // Three cases follow: outside the 2020 draft pools only the talent cap counts, a fixed
    // prospect is judged by his window alone, and other 2020 prospects must pass both.
    if (Get_Current_Year() != FIXED_PROSPECT_YEAR || !pool) {
        if (Is_Player_Too_Good(nTeam, nSlot))
            return 0;
    } else if (fixed) {
        if (!Passes_2020_Window(nTeam, nSlot, true))
            return 0;
    } else {
        if (Is_Player_Too_Good(nTeam, nSlot) || !Passes_2020_Window(nTeam, nSlot, false))
            return 0;
    }

    if (position >= 0 && position < NUMBER_OF_POSITIONS) {
        int growth = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE);
        int grown = growth + Get_Universe_Short(GROWTH_BONUS_SHORT + position);
        // A negative bonus can take away at most half of the drawn rate: 100 with a bonus of -70
        // would be 30 and is held at 50.
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_GROWTH_RATE, grown < growth / 2 ? growth / 2 : grown);
    }
    Set_Lineman_Projection_Stats(nTeam, nSlot);
    // The name comes after the judging, so a rejected attempt uses none up.
    Assign_Random_Name(nTeam, nSlot);
    if (fixed) {
        Take_Fixed_Prospect_Row(nTeam, nSlot);
    } else {
        Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, -1);
        Adjust_Prospect_Eligibility(nTeam, nSlot);
    }
    // One of the two names is enough; with both empty the attempt fails and the whole player is
    // made again.
    if (record->first_name[0] == '\0' && record->last_name[0] == '\0')
        return 0;
    // The history comes last, once age, experience and ratings are final. Veterans pass 0 seasons
    // and get none.
    if (nSeasons > 0)
        Generate_Player_Season_History(nTeam, nSlot, nSeasons);
    return 1;
}

// When every attempt fails the slot keeps the last rejected player and the caller is told nothing;
// there is only the log line. The position name for it is looked up only within the valid range.
void Fabricate_Position_Player(TNUM nTeam, INDEX nSlot, int nExpandedPosition, int nSeasons) {
    for (int attempt = 0; attempt < CREATION_ATTEMPTS; ++attempt)
        if (Try_Create_Player(nTeam, nSlot, nExpandedPosition, nSeasons))
            return;
    const char* name = nExpandedPosition >= 0 && nExpandedPosition < NUMBER_OF_POSITIONS
                           ? Get_String_Table_Text(28 + nExpandedPosition)
                           : nExpandedPosition == POS_ANY ? "Any Position" : "<Error>";
    Log_Message("Fabricate_Position_Player() unable to create %s after %d attempts.", name, CREATION_ATTEMPTS);
}

void Create_Veteran_Player(TNUM nTeam, INDEX nSlot, float fQuality, int nExpandedPosition) {
    Fabricate_Position_Player(nTeam, nSlot, nExpandedPosition, 0);
    // Age, experience and contract replace what the prospect creation left, so he enters as a
    // first-year player on a one-year minimum contract.
    int age = 21 + U(12);
    Set_Age(nTeam, nSlot, age);
    // The age's share is a whole-number division: within 21..32 it is nothing, so the
    // veteran keeps his ratings and the quality only sets how good he must come out.
    float x = static_cast<float>((age - 80) / 200) * fQuality;
    if (x < -0.7f)
        x = -0.7f;
    Modify_Player_Ratings(nTeam, nSlot, x, false);
    // Setting the age put the birth date back to January 1, so a birthday is drawn a second time.
    Assign_Random_Birthday(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, Get_Minimum_Salary(0));
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, 1);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, 1);
}

void Fabricate_Player_Of_Quality(TNUM nTeam, INDEX nSlot, int nPosition, float fQuality) {
    if (Get_Player_Record(nTeam, nSlot) == nullptr)
        return;
    // A higher quality number asks for less: 1 gives a threshold of 59, 0 gives 70 and -1 gives
    // 81. It is worked out once from the number passed in, so the later steps do not move it.
    float threshold = 70.0f - 11.0f * fQuality;
    float quality = fQuality;
    for (int attempt = 0; attempt < QUALITY_ATTEMPTS; ++attempt) {
        if (attempt >= 51)
            quality += 0.05f;
        Create_Veteran_Player(nTeam, nSlot, quality, nPosition);
        if (Get_Player_Overall_Rating(nTeam, nSlot) > threshold)
            return;
    }
    // After 501 tries the last player is set to the threshold itself, so the loop ends with a
    // usable rating even when none was beaten.
    Set_Player_Overall_Rating(nTeam, nSlot, threshold);
}

void Read_Draft_Talent_File() {
    FILE* file = Open_Game_File(DRAFT_TALENT_FILE, "rt");
    if (file == nullptr) {
        Message_Box("Input/DraftTalent.txt file is missing.", "Missing File", MB_OK);
        // Without the file the league keeps the talent shorts it already has.
        return;
    }
    char line[LINE_LIMIT];
    char field[TEXT_BUFFER_SIZE];
    int out_of_range = 0;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        // The lines stand in position order, one for each position. The buffer is emptied first,
        // and a field without digits reads as 0.
        line[0] = '\0';
        Read_Line_Limit("Draft Talent File", line, file, LINE_LIMIT);
        const int shorts[3] = {TALENT_BASE_SHORT, TALENT_SPREAD_SHORT, GROWTH_BONUS_SHORT};
        for (int k = 0; k < 3; ++k) {
            // Fields are taken in the order base, spread, growth bonus: a third line of 100,40,-10
            // sets shorts 22, 37 and 52.
            Split_Field(field, line, ',');
            // Held where a league load holds them: past these bounds a creation can find
            // every player too good for the talent cap and try player after player for good.
            Set_Universe_Short(shorts[k] + position,
                               Read_Bounded_Number(field, -MAX_DRAFT_TALENT, MAX_DRAFT_TALENT, &out_of_range));
        }
    }
    std::fclose(file);
    // The count runs over the whole file, so many bad values still give a single log entry.
    if (out_of_range > 0)
        Log_Error("%s: %d value%s out of range held within -%d..%d", DRAFT_TALENT_FILE, out_of_range,
                  out_of_range == 1 ? "" : "s", MAX_DRAFT_TALENT, MAX_DRAFT_TALENT);
}
