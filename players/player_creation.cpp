// Making players: identifiers, ratings for a position, ratings read back from the
// statistics estimates, and a whole veteran of a wanted quality for an empty slot. The
// ratings come from four talents drawn around the position's draft talent and one
// formula per rating; the veteran is drawn again until his overall clears a threshold.
#include "players/player_creation.h"

#include <cstring>

#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "players/name_pools.h"
#include "players/rating_formulas.h"
#include "players/salaries.h"

namespace {

constexpr int START_YEAR_STAT = 3;      // UNIVERSE_STAT 3
constexpr int FIXED_GROWTH_STAT = 6;    // UNIVERSE_STAT 6
constexpr int SEASON_INDEX = 22;        // USER_PREFERENCE 22
constexpr int TALENT_BASE_SHORT = 20;   // header shorts 20..34
constexpr int TALENT_SPREAD_SHORT = 35; // header shorts 35..49

// Which statistics estimate stands for each rating (row 3).
constexpr int RATING_ESTIMATE_CODE[NUMBER_OF_RATINGS] = {
    208, 209, 200, 201, 202, 203, 204, 227, 228, 229, 230, 206, 207, 231,
    232, 210, 211, 212, 215, 216, 217, 218, 219, 220, 221, 223, 222,
};

// Average height (inches) and weight (pounds) of a position in today's league.
constexpr int POSITION_HEIGHT[NUMBER_OF_POSITIONS] = {75, 72, 72, 76, 73, 78, 76, 76, 76, 75, 74, 71, 72, 72, 74};
constexpr int POSITION_WEIGHT[NUMBER_OF_POSITIONS] = {222, 226, 237, 252, 198, 315, 320, 311, 278, 304, 243, 195, 199, 201, 214};

constexpr int DAYS_IN_MONTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int U(int n) {
    return Get_Random_Int(n);
}

int Current_Year() {
    return Get_Universe_Stat(START_YEAR_STAT) + Get_User_Preference(SEASON_INDEX);
}

int Talent_Value(const Talent_Term& term, const int talents[5]) {
    if (term.talent == TALENT_NONE)
        return 0;
    return term.sign * (talents[term.talent] / term.divisor);
}

// A birthday that makes the player the given age today: the birth year moves back one
// for a birthday from September on, which has not come yet when the season starts.
void Assign_Birthday_For_Age(TNUM team, INDEX slot, int age) {
    int day = U(365) % 365;
    int month = 0;
    while (month < 11 && day >= DAYS_IN_MONTH[month]) {
        day -= DAYS_IN_MONTH[month];
        ++month;
    }
    int year = Current_Year() - age;
    if (month + 1 >= 9)
        --year;
    Set_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE, year * 10000 + (month + 1) * 100 + day + 1);
}

void Assign_Names(TNUM team, INDEX slot) {
    char first[FIRST_NAME_SIZE];
    if (!Pop_First_Name(first)) {
        Load_First_Name_Pool();
        if (!Pop_First_Name(first))
            std::strcpy(first, "John");
    }
    char last[LAST_NAME_SIZE];
    Get_Random_Last_Name(last);
    Set_Player_First_Name(team, slot, first);
    Set_Player_Last_Name(team, slot, last);
}

// One veteran of the position: identity, growth fields, contract and fresh ratings.
void Create_Veteran_Player(TNUM team, INDEX slot, int expanded_position) {
    int position = Translate_Expanded_Position(expanded_position);
    Clear_Player(team, slot);
    PLAYER_STRUCTURE* p = Get_Player_Record(team, slot);
    p->expanded_position = static_cast<uint8_t>(expanded_position);
    Set_Player_Vital_Stat(team, slot, VITAL_PLAYER_ID, Generate_Player_ID(team, slot));
    Set_Player_Vital_Stat(team, slot, VITAL_POSITION, position);
    Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_WITH_TEAM, 22);
    Set_Player_Vital_Stat(team, slot, VITAL_INJURY, -1);
    Set_Player_Vital_Stat(team, slot, VITAL_DESTINATION_TEAM, NO_TEAM);
    if (position >= 0 && position < NUMBER_OF_POSITIONS) {
        Set_Player_Vital_Stat(team, slot, VITAL_HEIGHT, POSITION_HEIGHT[position]);
        Set_Player_Vital_Stat(team, slot, VITAL_WEIGHT, POSITION_WEIGHT[position]);
    }
    Set_Player_Vital_Stat(team, slot, VITAL_DECLINE_RATE, 100);
    Set_Player_Vital_Stat(team, slot, VITAL_GROWTH_RATE, 100);
    Set_Player_Vital_Stat(team, slot, VITAL_GROWTH_END_AGE, 25);
    Set_Player_Vital_Stat(team, slot, VITAL_DECLINE_START_AGE, 30);
    Set_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT, 1);
    Generate_Player_Ratings(team, slot);
    Assign_Birthday_For_Age(team, slot, 21 + U(12));
    Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, 0);
    Set_Player_Vital_Stat(team, slot, VITAL_SALARY, Get_Minimum_Salary(0));
    Set_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS, 0);
    Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT, 1);
    Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH, 1);
    Assign_Names(team, slot);
}

} // namespace

int Generate_Player_ID(TNUM nTeam, INDEX nSlot) {
    // Wraps like the 32-bit arithmetic it was made with: a league of many seasons
    // overflows the second stage's base.
    uint32_t base = static_cast<uint32_t>(Get_User_Preference(SEASON_INDEX)) * 10000u +
                    static_cast<uint32_t>(nTeam * 100 + nSlot + 10101);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        int id = static_cast<int>(base * 256u + Get_Random_Number() % 256u);
        if (!Find_Player_By_ID(nullptr, id))
            return id;
    }
    for (int attempt = 0; attempt < 10000; ++attempt) {
        int id = static_cast<int>(base * 4096u + Get_Random_Number() % 4096u);
        if (!Find_Player_By_ID(nullptr, id))
            return id;
    }
    return static_cast<int>(Get_Random_Number() & 0x0FFFFFFFu);
}

void Generate_Player_Ratings(TNUM nTeam, INDEX nSlot) {
    if (Get_Player_Record(nTeam, nSlot) == nullptr)
        return;
    int health = 75 + U(20) - U(20);
    Set_Player_Rating(nTeam, nSlot, static_cast<float>(health), RATING_HEALTH);
    Set_Player_Rating(nTeam, nSlot, static_cast<float>(health / 2 + 37 + U(10) - U(10)), RATING_DURABILITY);
    for (int n = RATING_ACCURACY; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(nTeam, nSlot, static_cast<float>(20 + U(11)), n);

    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return;
    int base = Get_Universe_Short(TALENT_BASE_SHORT + position);
    int spread = Get_Universe_Short(TALENT_SPREAD_SHORT + position);
    int talents[5] = {0, 0, 0, 0, 0};
    for (int k = TALENT_A; k <= TALENT_D; ++k)
        talents[k] = base / 2 - (spread / 2) / 2 + U(spread / 2 + 100);

    const Position_Formulas& row = POSITION_RATING_FORMULAS[position];
    for (int i = 0; i < row.count; ++i) {
        const Rating_Formula& f = row.entries[i];
        int value = f.constant + Talent_Value(f.first, talents) + Talent_Value(f.second, talents);
        if (f.random_range > 0)
            value += U(f.random_range);
        Set_Player_Rating(nTeam, nSlot, static_cast<float>(value), f.rating);
    }
}

float Get_Player_Rating_From_Stats(TNUM nTeam, INDEX nSlot, int nRating) {
    if (nRating < 0 || nRating >= NUMBER_OF_RATINGS)
        return 0.0f;
    // Linemen carry their blocking grades as stored projection statistics.
    if (Get_Player_Position_Category(nTeam, nSlot) == CATEGORY_LINEMAN) {
        if (nRating == RATING_PASS_BLOCKING)
            return static_cast<float>(Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, 6));
        if (nRating == RATING_RUN_BLOCKING)
            return static_cast<float>(Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, 5));
    }
    return static_cast<float>(Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, RATING_ESTIMATE_CODE[nRating]));
}

void Fabricate_Player_Of_Quality(TNUM nTeam, INDEX nSlot, int nPosition, float fQuality) {
    if (Get_Player_Record(nTeam, nSlot) == nullptr)
        return;
    float threshold = 70.0f - 11.0f * fQuality;
    for (int attempt = 0; attempt < 501; ++attempt) {
        Create_Veteran_Player(nTeam, nSlot, nPosition);
        float overall = Compute_Player_Overall_Rating(nTeam, nSlot);
        if (overall < 25.0f) {
            Generate_Player_Ratings(nTeam, nSlot);
            overall = Compute_Player_Overall_Rating(nTeam, nSlot);
        }
        if (overall > threshold)
            return;
    }
    Set_Player_Overall_Rating(nTeam, nSlot, threshold);
}
