// Player identity. Sizes move linearly from the 1971 averages to the 2006 ones and stay
// there; a player's weight follows the square of his height against his position's
// average. Identifiers carry the season, team and slot where the player was made, with
// random low bits, so a new one is almost always free at the first try.
#include "players/player_identity.h"

#include <cstdint>
#include <cstring>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/rating_estimates.h"
#include "players/name_pools.h"

namespace {

// Gives the player in a team slot the facts that tell him apart, mostly by drawing random numbers
// around tables and writing the results into his record. The steps depend on one another through
// that record: the sizes and the uniform number need the position, the weight needs the stored
// height, and the birthday needs the age. Names come from pools that are refilled when they run
// out. Identifiers and uniform numbers are drawn again when the draw is already in use.
constexpr int FIRST_SIZE_YEAR = 1971;
constexpr int LAST_SIZE_YEAR = 2006;
constexpr int SIZE_YEARS = LAST_SIZE_YEAR - FIRST_SIZE_YEAR;  // 35
constexpr int DAYS_IN_MONTH[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int UNIFORM_DRAWS = 101;

int U(int n) {
    return Get_Random_Int(n);
}

// The era's average of one size column, each end's share rounded to the nearest.
int Era_Size(int position, int column) {
    // The column must be 0 for height or 2 for weight, because the 2006 value is read from the
    // column after it. Clamping the year keeps both shares from going negative.
    int year = Get_Current_Year();
    if (year < FIRST_SIZE_YEAR)
        year = FIRST_SIZE_YEAR;
    if (year > LAST_SIZE_YEAR)
        year = LAST_SIZE_YEAR;
    int a = year - FIRST_SIZE_YEAR;
    const int* row = AVERAGE_SIZES[position];
    // Adding 17, half of 35, before each division rounds it. For a tackle's weight in 1989, a is
    // 18: (17 * 255 + 17) / 35 = 124 and (18 * 315 + 17) / 35 = 162, together 286 pounds. As the
    // shares are rounded separately, the sum can differ by one from rounding the exact average.
    return ((SIZE_YEARS - a) * row[column] + 17) / SIZE_YEARS + (a * row[column + 1] + 17) / SIZE_YEARS;
}

// The range is tested in 64 bits before the cast, so an identifier too large for an int is refused
// rather than cut down to some other player's number.
bool Is_Free_Identifier(int64_t id) {
    return id >= 1 && id <= INT32_MAX && !Find_Player_By_ID(nullptr, static_cast<int>(id));
}

}  // namespace

void Assign_Random_Name(TNUM nTeam, INDEX nSlot) {
    char first[FIRST_NAME_SIZE];
    // An empty pool is loaded again and tried once more. The fixed name is used only if that fails
    // too, so a name is always set. First and last names run out and refill independently.
    if (!Pop_First_Name(first)) {
        Load_First_Name_Pool();
        if (!Pop_First_Name(first))
            std::strcpy(first, "John");
    }
    char last[LAST_NAME_SIZE];
    if (!Pop_Last_Name(last)) {
        Load_Last_Name_Pool();
        if (!Pop_Last_Name(last))
            std::strcpy(last, "Smith");
    }
    Set_Player_First_Name(nTeam, nSlot, first);
    Set_Player_Last_Name(nTeam, nSlot, last);
}

void Get_College_Name(int nIndex, char* buffer) {
    if (nIndex < 0)
        nIndex = 0;
    if (nIndex > NUMBER_OF_COLLEGES - 1)
        nIndex = NUMBER_OF_COLLEGES - 1;
    // The copy checks no length, so every name in the table must fit in COLLEGE_SIZE bytes with
    // its terminator.
    std::strcpy(buffer, COLLEGE_NAMES[nIndex]);
}

void Assign_Random_College(TNUM nTeam, INDEX nSlot) {
    // Taking the smaller of two even draws puts about three quarters of the players in the first
    // half of the list, so the order of COLLEGE_NAMES decides how often a college turns up.
    int a = U(NUMBER_OF_COLLEGES);
    int b = U(NUMBER_OF_COLLEGES);
    char college[COLLEGE_SIZE];
    Get_College_Name(a < b ? a : b, college);
    Set_Player_College(nTeam, nSlot, college);
}

int Get_Average_Height(int nPosition) {
    if (nPosition < 0 || nPosition >= NUMBER_OF_POSITIONS)
        return 0;
    int tenths = Era_Size(nPosition, 0);
    int inches = tenths / 10;
    // The tenths become a chance of one more inch: 747 gives 74 or 75, the latter in about seven
    // calls of ten. Two calls for the same position can therefore differ by an inch.
    if (U(10) < tenths % 10)
        ++inches;
    return inches;
}

int Get_Average_Weight(int nPosition) {
    if (nPosition < 0 || nPosition >= NUMBER_OF_POSITIONS)
        return 0;
    return Era_Size(nPosition, 2);
}

int Get_Random_Player_Height(int nPosition) {
    int height = Get_Average_Height(nPosition);
    // Two draws up and two down cancel on average, leaving the height centred on the average with
    // small differences more common than large ones. Separate statements fix the order of the
    // draws, which a single expression would leave open.
    int a = U(4);
    int b = U(4);
    int c = U(4);
    int d = U(4);
    return height + a + b - c - d;
}

int Get_Random_Player_Weight(TNUM nTeam, INDEX nSlot) {
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int average = Get_Average_Weight(position);
    int height = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT);
    int typical = Get_Average_Height(position);
    // Scaling by height / typical twice gives the square. With an average of 222 pounds, a height
    // of 77 and a typical height of 74, the weight goes to 231 and then to about 240. The typical
    // height is a divisor, so the position must be a valid one.
    int w = Round_Mul_Div(Round_Mul_Div(average, height, typical), height, typical);
    int up = U(70);
    int down = U(70);
    // The two draws shift the weight by thousandths: 30 up and 10 down multiply it by 1.020, so
    // 240 becomes about 245.
    return Round_Mul_Div(w, 1000 + up - down, 1000);
}

void Assign_Random_Birthday(TNUM nTeam, INDEX nSlot) {
    int age = Get_Player_Age(nTeam, nSlot);
    int day = U(365) % 365;
    int month = 0;
    // Whole months are taken off until the rest falls inside one. Day 250 loses the 243 days of
    // January to August and leaves month 8, day 7, both counted from 0: 8 September. 29 February
    // never comes up.
    while (day >= DAYS_IN_MONTH[month]) {
        day -= DAYS_IN_MONTH[month];
        ++month;
    }
    // The season starts in September: a birthday from then on has not come yet.
    int year = Get_Current_Year() - age;
    if (month + 1 >= 9)
        --year;
    // The date is packed as year, month and day digits. A 22-year-old in 2020 born on 8 September
    // gets 1997 as his year and is stored as 19970908.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_BIRTH_DATE, year * 10000 + (month + 1) * 100 + day + 1);
}

int Generate_Player_ID(TNUM nTeam, INDEX nSlot) {
    // Season, team and slot take separate decimal places: season 3, team 5, slot 12 gives 30000 +
    // 500 + 12 + 10101 = 40613, and the first stage then draws from 10396928 to 10397183. The sum
    // is kept in 64 bits so that the multiplications below cannot overflow.
    int64_t base = int64_t{Get_User_Preference(PREFERENCE_SEASON_INDEX)} * 10000 + nTeam * 100 + nSlot + 10101;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        int64_t id = base * 256 + Get_Random_Number() % 256u;
        if (Is_Free_Identifier(id))
            return static_cast<int>(id);
    }
    for (int attempt = 0; attempt < 10000; ++attempt) {
        // This stage draws from 4096 numbers instead of 256. Its ranges can overlap those of the
        // first stage for other bases, so uniqueness rests on the lookup and not on the formula.
        int64_t id = base * 4096 + Get_Random_Number() % 4096u;
        if (Is_Free_Identifier(id))
            return static_cast<int>(id);
    }
    // Late in a long league the stages above give identifiers past 2^31 that no lookup
    // could find; keep drawing until one is usable.
    for (;;) {
        // The mask keeps 28 bits, at most 268435455, so the number always fits an int; a 0 is
        // refused and drawn again.
        int64_t id = Get_Random_Number() & 0x0FFFFFFFu;
        if (Is_Free_Identifier(id))
            return static_cast<int>(id);
    }
}

void Assign_Player_ID(TNUM nTeam, INDEX nSlot) {
    // Generating an identifier reserves nothing, so it is stored at once; two generated before
    // either is stored could be equal.
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_PLAYER_ID, Generate_Player_ID(nTeam, nSlot));
}

int Get_Random_Uniform_Number(int nPosition) {
    // One draw picks both the range and the number within it. For a quarterback 49 gives 49 % 9 +
    // 1 = 5, 70 gives 10 and 83 gives 18. No branch yields 0, which would count as taken.
    int r = 1 + U(99);
    switch (nPosition) {
    case POS_QB:
        return r < 50 ? r % 9 + 1 : r < 80 ? r % 5 + 10 : r % 5 + 15;
    case POS_RB:
        return r < 80 ? r % 10 + 20 : r % 20 + 30;
    case POS_FB:
        return r < 20 ? r % 10 + 20 : r % 20 + 30;
    case POS_TE:
        return r < 50 ? r % 10 + 40 : r % 10 + 80;
    case POS_WR:
        return r < 30 ? r % 10 + 10 : r % 10 + 80;
    case POS_T:
    case POS_G:
        return r % 20 + 60;
    case POS_C:
        return r < 50 ? r % 10 + 50 : r < 80 ? r % 10 + 60 : r % 10 + 70;
    case POS_DE:
    case POS_DT:
        return r < 70 ? r % 10 + 90 : r % 30 + 50;
    case POS_LB:
        return r < 80 ? r % 10 + 50 : r < 90 ? r % 10 + 40 : r % 10 + 90;
    case POS_CB:
        return r < 50 ? r % 10 + 20 : r % 20 + 30;
    case POS_S:
        return r % 30 + 20;
    case POS_K:
    case POS_P:
        return r < 10 ? r + 10 : r % 9 + 1;
    default:
        return r;
    }
}

int Is_Uniform_Number_Taken(TNUM nTeam, int nNumber) {
    if (nNumber == 0)
        return 1;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        const PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, static_cast<INDEX>(s));
        // A slot whose identifier is 0 is empty, so a number left in it blocks nobody. A new
        // player likewise holds his number only once he has an identifier.
        if (p != nullptr && p->vital_stats[VITAL_PLAYER_ID] != 0 && p->uniform_number == nNumber)
            return 1;
    }
    return 0;
}

void Assign_Uniform_Number(TNUM nTeam, INDEX nSlot) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    // Teams from FIRST_DRAFT_POOL_TEAM on get no uniform numbers.
    if (p == nullptr || nTeam >= FIRST_DRAFT_POOL_TEAM)
        return;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    int number = 0;
    // The draws are limited because a position's range can be full. The last number drawn is then
    // kept although a teammate wears it.
    for (int draw = 0; draw < UNIFORM_DRAWS; ++draw) {
        number = Get_Random_Uniform_Number(position);
        if (!Is_Uniform_Number_Taken(nTeam, number))
            break;
    }
    p->uniform_number = static_cast<uint8_t>(number);
}

void Convert_Positions_For_Fullback() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot))
                continue;
            // The old code is read once, so a back who has just become a fullback is not moved on
            // as well. The codes carry no mark of having been converted: a second run would shift
            // every later position again, so this may run only once on a set of players.
            int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
            if (position == POS_RB && Get_Player_Return_Grade(team, slot) > 69)
                Set_Player_Vital_Stat(team, slot, VITAL_POSITION, POS_FB);
            else if (position >= POS_FB)
                Set_Player_Vital_Stat(team, slot, VITAL_POSITION, position + 1);
        }
    }
}
