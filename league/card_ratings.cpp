// Card ratings. An attribute is a weighted rating truncated to a whole number; its excess
// over 500 in tens feeds the card value, so ratings of the stored range give each
// position its floor value. Sums are taken in 64-bit integers with rounded divisions.
#include "league/card_ratings.h"

#include <cmath>
#include <cstdint>

#include "league/player.h"
#include "league/player_names.h"
#include "league/ratings.h"

namespace {
// Both name tables are indexed by code - FIRST_CARD_STAT, so their order must follow
// CARD_STAT_CODE entry for entry: code 402 reads index 2, "Rushing". The accessors check the code
// range before they index.
const char* const CARD_NAMES[] = {"Pass Blocking", "Run Blocking", "Rushing",     "Goal Line", "Receiving",
                                  "Passing",       "Red Zone",     "Run Defense", "Pass Rush", "Coverage",
                                  "Tackling",      "Salary",       "Value"};
const char* const CARD_SHORT_NAMES[] = {"pb", "rb",  "rush", "gl",   "rec", "pass", "rz",
                                        "rd", "pr",  "cov",  "tack", "--",  "--"};

constexpr int GRADE_STEPS = 9;
// GRADE_STEP[i] is the grade for a value below threshold i of the position's row and not below an
// earlier one, so the two tables must keep the same length. A quarterback's 4200 passes 2000, 2100
// and 4000, stops at 5500 and takes GRADE_STEP[3], 5.
const int GRADE_STEP[GRADE_STEPS] = {0, 2, 3, 5, 8, 10, 12, 15, 20};
// Thresholds by position QB .. S; kickers and punters have none.
const int GRADE_THRESHOLDS[POS_S + 1][GRADE_STEPS] = {
    {2000, 2100, 4000, 5500, 8500, 11500, 13000, 17500, 22500},  // QB
    {2000, 3900, 4800, 7000, 8000, 10000, 12000, 17500, 22500},  // RB
    {2000, 3000, 4000, 7000, 8500, 11500, 13000, 17500, 22500},  // FB
    {2000, 3000, 4000, 7000, 8500, 10000, 13000, 17500, 22500},  // TE
    {1770, 3430, 4500, 6300, 8500, 11500, 13000, 17500, 22500},  // WR
    {2300, 3400, 4500, 6700, 7900, 10000, 13000, 17500, 22500},  // T
    {2280, 3000, 3600, 6700, 8500, 11500, 13000, 17500, 22500},  // G
    {2800, 4700, 5500, 6500, 7700, 11500, 13000, 17500, 22500},  // C
    {3500, 4400, 5300, 6300, 7400, 10000, 15000, 20000, 22500},  // DE
    {2000, 4300, 5150, 7000, 8500, 11000, 13000, 17500, 22500},  // DT
    {1500, 2900, 4650, 6800, 8700, 12000, 17500, 17500, 22500},  // LB
    {2700, 4100, 5200, 6550, 7700, 10000, 11500, 17500, 22500},  // CB
    {2400, 3750, 4750, 7215, 9000, 11500, 13000, 17500, 22500},  // S
};
constexpr int64_t MAX_EXCESS = 10000;
constexpr int64_t MAX_CARD_VALUE = 2147483647;

// The highest grade of each position QB .. P.
const int GRADE_CAP[NUMBER_OF_POSITIONS] = {20, 15, 15, 15, 15, 12, 12, 12, 20, 15, 15, 15, 15, 0, 0};

// Widening to double here keeps the divisions in Attribute_Value, such as / 3, from being integer
// divisions; the fraction is dropped once, in Whole.
double Rating(TNUM team, INDEX slot, int rating) {
    return Get_Player_Rating(team, slot, rating);
}

// A weighted rating as a whole number, truncated toward zero; held within the int range.
int Whole(double value) {
    // NaN compares false with both bounds, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(value);
}

bool Is_Ball_Carrier(int position) {
    return position == POS_RB || position == POS_FB || position == POS_TE || position == POS_WR;
}
bool Is_Lineman(int position) {
    return position == POS_T || position == POS_G || position == POS_C;
}

// The passing-style figure of a player who neither throws nor catches for a living.
double Passing_Style(TNUM team, INDEX slot) {
    // With accuracy 600, control 500 and pass blocking 400 this gives 60 + 5 + 50 + 40 = 155, far
    // below the 510 at which an attribute starts to count toward the card value.
    return 0.1 * Rating(team, slot, RATING_ACCURACY) + 5 + 0.1 * Rating(team, slot, RATING_CONTROL) +
           0.1 * Rating(team, slot, RATING_PASS_BLOCKING);
}

double Attribute_Value(TNUM team, INDEX slot, int code, int position) {
    switch (code) {
    case CARD_PASS_BLOCKING: return Rating(team, slot, RATING_PASS_BLOCKING);
    case CARD_RUN_BLOCKING: return Rating(team, slot, RATING_RUN_BLOCKING);
    case CARD_RUSHING: {
        // The weights add up to 0.9. Speed 700 and quickness 600 give 315 + 270 = 585, which
        // becomes 555 for a tight end, 545 for a wide receiver and 195 for a lineman; other
        // positions keep 585.
        double rushing = 0.45 * Rating(team, slot, RATING_SPEED) + 0.45 * Rating(team, slot, RATING_QUICKNESS);
        if (position == POS_TE)
            return rushing - 30;
        if (position == POS_WR)
            return rushing - 40;
        if (Is_Lineman(position))
            return rushing / 3;
        return rushing;
    }
    case CARD_GOAL_LINE:
        if (position == POS_QB || position == POS_RB || position == POS_FB)
            return Rating(team, slot, RATING_POWER);
        if (position == POS_TE || position == POS_WR)
            return (Rating(team, slot, RATING_VISION) + Rating(team, slot, RATING_POWER)) / 3;
        return Rating(team, slot, RATING_POWER) / 3.8;
    case CARD_RECEIVING:
        // A quarterback is not a ball carrier here, so his receiving figure is the passing-style
        // one too.
        return Is_Ball_Carrier(position) ? Rating(team, slot, RATING_RECEIVING) : Passing_Style(team, slot);
    case CARD_PASSING:
        return position == POS_QB ? Rating(team, slot, RATING_ACCURACY) : Passing_Style(team, slot);
    case CARD_RED_ZONE:
        if (position == POS_QB || Is_Ball_Carrier(position))
            return Rating(team, slot, RATING_RED_ZONE);
        return 0.2 * Rating(team, slot, RATING_RED_ZONE) + 7 + 0.2 * Rating(team, slot, RATING_PASS_BLOCKING);
    case CARD_RUN_DEFENSE: return 0.9 * Rating(team, slot, RATING_RUN_DEFENSE);
    case CARD_PASS_RUSH: return 0.9 * Rating(team, slot, RATING_PASS_RUSH);
    case CARD_COVERAGE: return 0.9 * Rating(team, slot, RATING_PASS_COVERAGE);
    case CARD_TACKLING: return 0.9 * Rating(team, slot, RATING_TACKLING);
    default: return 0;
    }
}

// (a b + c / 2) / c toward zero, one less when a is negative and no multiple of c.
int64_t R(int64_t a, int64_t b, int64_t c) {
    // The division truncates toward zero, so the added c / 2 rounds to nearest only for sums that
    // are not negative. R(-1228, 22000, 8372) truncates to -3226 and the step below makes it
    // -3227.
    int64_t q = (a * b + c / 2) / c;
    if (a < 0 && a % c != 0)
        --q;
    return q;
}

int64_t Cube(int64_t x) {
    return x * x * x;
}

int Position(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}
}  // namespace

const char* Get_Card_Stat_Name(int code) {
    return code >= FIRST_CARD_STAT && code <= LAST_CARD_STAT ? CARD_NAMES[code - FIRST_CARD_STAT] : "";
}

const char* Get_Card_Stat_Short_Name(int code) {
    return code >= FIRST_CARD_STAT && code <= LAST_CARD_STAT ? CARD_SHORT_NAMES[code - FIRST_CARD_STAT] : "";
}

// Salary and value are refused here although they are card codes, because both are computed from
// these attributes.
int Get_Player_Card_Attribute(TNUM team, INDEX slot, int code) {
    if (code < CARD_PASS_BLOCKING || code > CARD_TACKLING)
        return 0;
    return Whole(Attribute_Value(team, slot, code, Position(team, slot)));
}

int Get_Player_Card_Value(TNUM team, INDEX slot) {
    // An excess is held at 10,000 (an attribute of 100,500, far past any rating) so that
    // the cubes and their products stay within 64 bits.
    int64_t e[CARD_ATTRIBUTES];
    for (int i = 0; i < CARD_ATTRIBUTES; ++i) {
        // The division drops the last digit before 50 is taken off: 509 gives 0, 510 gives 1 and
        // 736 gives 23. Anything lower is held at 0, so a weak attribute never pulls the value
        // below the position's floor.
        int64_t excess = Get_Player_Card_Attribute(team, slot, FIRST_CARD_STAT + i) / 10 - 50;
        e[i] = excess < 0 ? 0 : excess > MAX_EXCESS ? MAX_EXCESS : excess;
    }
    auto x = [&e](int code) { return e[code - FIRST_CARD_STAT]; };
    int position = Position(team, slot);
    int64_t line = 0;
    if (position == POS_QB) {
        int64_t p = x(CARD_PASSING);
        // Passing is a factor of every term, so with a passing excess of 0 the other attributes
        // add nothing and s stays at -1228. That is the floor: line -3227, root -1796, v -4392 and
        // a card value of 721.
        int64_t s = R(Cube(p), 30, 400) + R(x(CARD_RED_ZONE) * x(CARD_RED_ZONE) * p, 30, 400) +
                    R(x(CARD_RUSHING) * x(CARD_RUSHING) * p, 23, 400) +
                    R(x(CARD_GOAL_LINE) * x(CARD_GOAL_LINE) * p, 17, 400) - 1228;
        line = R(s, 22000, 8372);
    } else if (Is_Ball_Carrier(position)) {
        // Each cube is weighted and rounded by itself before the sum, so merging the terms into
        // one division could change the result by a few points. Cubing makes one outstanding
        // attribute count for more than several moderate ones.
        int64_t s = R(Cube(x(CARD_RUSHING)), 43, 100) + R(Cube(x(CARD_GOAL_LINE)), 50, 100) +
                    R(Cube(x(CARD_RECEIVING)), 55, 100) + R(Cube(x(CARD_RED_ZONE)), 65, 100) +
                    R(Cube(x(CARD_RUN_BLOCKING)), 30, 100) + R(Cube(x(CARD_PASS_BLOCKING)), 30, 100);
        line = R(s, 15000, 44200) - (position == POS_WR ? 1300 : 0);
    } else if (Is_Lineman(position)) {
        // The 8000 is the cube of 20. Two blocking attributes of 800 give excesses of 30, so 54000
        // - 8000 = 46000 scales to 15674 and line becomes 16674.
        line = R(Cube(x(CARD_RUN_BLOCKING)) + Cube(x(CARD_PASS_BLOCKING)) - 8000, 9200, 27000) + 1000;
    } else if (Get_Position_Category(position) == CATEGORY_DEFENDER) {
        // Defenders other than CB and S have 5 taken off the run defense excess before it is
        // cubed. The difference may be negative: an excess of 0 contributes -125.
        int64_t front = position == POS_CB || position == POS_S ? 0 : 5;
        int64_t s = Cube(x(CARD_RUN_DEFENSE) - front) + Cube(x(CARD_TACKLING)) + Cube(x(CARD_COVERAGE)) +
                    Cube(x(CARD_PASS_RUSH)) - 14000;
        line = R(s, 15000, 50000);
    }
    // The bound on m stops the root at 31623 once line passes a million either way, while the
    // linear term below keeps growing.
    int64_t m = line * 1000;
    if (m > 1000000000)
        m = 1000000000;
    if (m < -1000000000)
        m = -1000000000;
    // The root is taken of the magnitude and the sign put back afterwards, since a negative line
    // is normal for weak players.
    int64_t root = std::llround(std::sqrt(static_cast<double>(m < 0 ? -m : m)));
    if (m < 0)
        root = -root;
    // Both quotients truncate toward zero. The lineman's line of 16674 has root 4083, so v is 6124
    // + 8775 = 14899.
    int64_t v = (3 * root) / 2 + (10 * line) / 19;
    if (v > MAX_CARD_VALUE)
        v = MAX_CARD_VALUE;
    // Below 2000 the scale is compressed to a fifth, and the two branches meet without a jump:
    // 1999 gives 9999 / 5 = 1999. The lowest line a group can reach is -4238, so v + 8000 stays
    // positive.
    return static_cast<int>(v >= 2000 ? v : (v + 8000) / 5);
}

int Get_Player_Card_Grade(TNUM team, INDEX slot) {
    int value = Get_Player_Card_Value(team, slot);
    int position = Position(team, slot);
    // Starting from the value itself covers two cases that leave the thresholds without a match: a
    // value of 22500 or more, and a position without a row. Both are then brought down by the cap.
    int grade = value;
    if (position >= 0 && position <= POS_S) {
        for (int i = 0; i < GRADE_STEPS; ++i)
            if (value < GRADE_THRESHOLDS[position][i]) {
                // A tackle's 14899 is below 17500 but not below 13000, so the step is 15; the cap
                // for tackles then lowers it to 12.
                grade = GRADE_STEP[i];
                break;
            }
    }
    // The player in slot 0 gets at least 2. This comes before the cap, so a position capped at 0
    // still ends at 0.
    if (slot == 0 && (grade == 0 || grade == 1))
        grade = 2;
    int cap = position >= 0 && position < NUMBER_OF_POSITIONS ? GRADE_CAP[position] : 0;
    if (grade > cap)
        grade = cap;
    return grade < 0 ? 0 : grade;
}

// Nothing is cached: a salary request works out the value, and that all eleven attributes, on
// every call.
int Get_Player_Card_Stat(TNUM team, INDEX slot, int code) {
    if (code == CARD_SALARY)
        return Get_Player_Card_Grade(team, slot);
    if (code == CARD_VALUE)
        return Get_Player_Card_Value(team, slot);
    return Get_Player_Card_Attribute(team, slot, code);
}
