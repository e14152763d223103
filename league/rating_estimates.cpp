// Ratings and values estimated from statistics. Every estimate reads the same player's
// statistics of one row through Get_Player_Stat (so nested estimates are scouted and
// clamped like any other), his vital statistics and ratings, and the league's averages of
// the season year. Every read of a rating, or of a figure made from ratings, is noted with
// Note_Ratings_Read: a value kept while ratings are set knows by it what it read. The size
// score and the fullback and returner grade are shared with the old-file fullback
// conversion.
#include "league/rating_estimates.h"

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/roster.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "players/player_value.h"
#include "players/scouting.h"

namespace {

// Scores near the ends of the scale are pulled halfway back toward low and high, then kept
// in 0..100.
int Soften_Score(int value, int low, int high) {
    // With limits 30 and 70, a 10 becomes 20 and a 90 becomes 80. A -50 becomes -10 and is then
    // raised to 0.
    if (value < low)
        value = (value + low) / 2;
    else if (value > high)
        value = (value + high) / 2;
    return value < 0 ? 0 : value > 100 ? 100 : value;
}

}  // namespace

namespace {

// The average season of each base position, codes 0..19.
constexpr int BASE_AVERAGE_SEASON[NUMBER_OF_POSITIONS][NUMBER_OF_SEASON_STATS] = {
    {14, 12, 420, 240, 14, 2400, 16, 25, 65, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0},      // QB
    {14, 12, 0, 68, 0, 0, 0, 140, 455, 4, 20, 110, 2, 3, 0, 0, 0, 0, 0, 0},        // RB
    {14, 12, 0, 83, 0, 0, 0, 40, 140, 1, 10, 50, 1, 1, 0, 0, 0, 0, 0, 0},          // FB
    {14, 12, 0, 80, 0, 0, 0, 0, 0, 0, 30, 270, 3, 2, 0, 0, 0, 0, 0, 0},            // TE
    {14, 12, 0, 63, 0, 0, 0, 2, 10, 0, 50, 600, 5, 2, 30, 540, 0, 30, 240, 0},     // WR
    {14, 11, 0, 0, 9, 0, 0, 115, 550, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},         // T
    {14, 11, 0, 0, 13, 0, 0, 310, 1200, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},       // G
    {14, 11, 0, 0, 17, 0, 0, 195, 680, 0, 10, 100, 0, 0, 0, 0, 0, 0, 0, 0},        // C
    {14, 12, 25, 12, 7, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},              // DE
    {14, 12, 45, 18, 5, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},              // DT
    {14, 12, 60, 20, 3, 1, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},              // LB
    {14, 12, 35, 5, 0, 0, 10, 3, 1, 0, 0, 0, 0, 0, 15, 275, 0, 15, 120, 0},        // CB
    {14, 12, 50, 5, 1, 0, 5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},               // S
    {14, 12, 0, 0, 0, 0, 0, 0, 50, 49, 10, 9, 10, 8, 6, 4, 4, 2, 53, 0},           // K
    {14, 12, 50, 2000, 12, 60, 6, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},        // P
};

// Where a refined position's average season differs from its base position's.
struct Average_Override {
    // An expanded position code, not a base one. A pair of position and code missing from the list
    // falls back to the base table, so an override of 0 has to be written out, as for position 18,
    // code 13.
    int8_t position;
    int8_t code;
    int16_t value;
};
constexpr Average_Override AVERAGE_OVERRIDES[] = {
    {15, 10, 60}, {15, 11, 550}, {15, 14, 25}, {15, 15, 450}, {15, 17, 20}, {15, 18, 170},
    {16, 10, 40}, {16, 11, 480},
    {17, 11, 400}, {17, 14, 20}, {17, 15, 360}, {17, 17, 35}, {17, 18, 290},
    {18, 7, 1}, {18, 8, 5}, {18, 10, 10}, {18, 11, 100}, {18, 12, 1}, {18, 13, 0}, {18, 14, 40},
    {18, 15, 750}, {18, 17, 40}, {18, 18, 360},
    {19, 7, 1}, {19, 8, 5}, {19, 10, 20}, {19, 11, 200}, {19, 12, 2}, {19, 13, 0}, {19, 15, 500}, {19, 18, 220},
    {20, 7, 1}, {20, 8, 5}, {20, 10, 20}, {20, 11, 200}, {20, 12, 2}, {20, 13, 0}, {20, 15, 500}, {20, 18, 220},
    {27, 3, 15}, {29, 3, 15},
    {28, 2, 35},
    {30, 4, 8},
    {31, 2, 70},
    {32, 2, 65}, {34, 2, 65}, {35, 2, 65},
    {33, 2, 50}, {33, 4, 5}, {33, 6, 2}, {36, 2, 50}, {36, 4, 5}, {36, 6, 2},
    {37, 2, 45}, {37, 4, 6}, {37, 6, 2},
    {40, 6, 9}, {40, 7, 2}, {40, 14, 5}, {40, 15, 90}, {40, 17, 5}, {40, 18, 40},
    {42, 7, 2},
};

// Estimates work in 64 bits: a file's statistics may hold any value, and no sum or
// product of them may overflow. Intermediate quotients are held within +-2^40, the
// results within +-10^9; every value of a real season stays far inside both.
using V = int64_t;
constexpr V WORKING_LIMIT = V(1) << 40;
constexpr V SQRT_LIMIT = 1000000000;
constexpr V RESULT_LIMIT = 1000000000;

V Clamp(V value, V lo, V hi) {
    return value < lo ? lo : value > hi ? hi : value;
}

V Max(V a, V b) {
    return a > b ? a : b;
}

V Min(V a, V b) {
    return a < b ? a : b;
}

// The clamp comes before the narrowing to int. The root keeps the sign, so S(-400) is -20 and a
// poor record can pull a score below the constant added to it.
V S(V n) {
    return Signed_Round_Sqrt(static_cast<int>(Clamp(n, -SQRT_LIMIT, SQRT_LIMIT)));
}

// a x b / c to the nearest, halves away from zero, 0 when a or c is 0, as Round_Mul_Div
// rounds; held within the working range.
V RMD(V a, V b, V c) {
    // A zero divisor yields 0, so a rate over no games needs no test by the caller. RMD(7, 5, 10)
    // is 3.5 and gives 4, and RMD(-7, 5, 10) gives -4.
    if (a == 0 || c == 0)
        return 0;
    __int128 product = static_cast<__int128>(a) * b;
    bool negative = (product < 0) != (c < 0);
    unsigned __int128 p = product < 0 ? static_cast<unsigned __int128>(-product) : static_cast<unsigned __int128>(product);
    unsigned __int128 d = c < 0 ? static_cast<unsigned __int128>(-static_cast<__int128>(c)) : static_cast<unsigned __int128>(c);
    unsigned __int128 q = (p + d / 2) / d;
    // The limit is applied while the quotient is still 128 bits wide, before it is narrowed to V.
    if (q > static_cast<unsigned __int128>(WORKING_LIMIT))
        q = static_cast<unsigned __int128>(WORKING_LIMIT);
    V magnitude = static_cast<V>(q);
    return negative ? -magnitude : magnitude;
}

int To_Int(V value) {
    return static_cast<int>(Clamp(value, -RESULT_LIMIT, RESULT_LIMIT));
}

// The whole part of a float of the ratings' scale; far-off or missing values are held in.
V Trunc(float f) {
    // NaN and far-off values are dealt with first because converting a float outside the integer's
    // range is undefined.
    if (!(f == f))
        return 0;
    if (f > 1.0e9f)
        return 1000000000;
    if (f < -1.0e9f)
        return -1000000000;
    return static_cast<V>(f);
}

// The reads of one estimate: the same player's codes in the same row, in row 3 and in
// the other stored rows, and what the formulas name besides.
struct Estimate_Reader {
    TNUM team;
    INDEX slot;
    int season;
    int position;
    int category;
    int year;

    // Plain brackets read the row being estimated, while R3 reads the projection row whatever that
    // row is. A code of 200 or more read here is itself an estimate, so a formula must not read a
    // code that leads back to its own.
    V operator[](int code) const { return Get_Player_Stat(team, slot, season, code); }
    V Row(int row, int code) const { return Get_Player_Stat(team, slot, row, code); }
    V R3(int code) const { return Row(SEASON_PROJECTION, code); }
    V H(int code) const { return Get_Historical_Average_Stat(code, year); }
    V Weight() const { return Get_Player_Vital_Stat(team, slot, VITAL_WEIGHT); }
    V Age() const { return Get_Player_Age(team, slot); }
    V Size() const { return Get_Player_Size_Score(team, slot); }
    V Grade() const { return Get_Player_Return_Grade(team, slot); }
    bool Is(int p) const { return position == p; }
    bool Is_Back() const { return position == POS_RB || position == POS_FB; }
    bool Is_End_Or_Receiver() const { return position == POS_TE || position == POS_WR; }
    bool Is_Lineman() const { return category == CATEGORY_LINEMAN; }
    // The share of a receiver's yards per catch over the league's, scaled by his catches.
    V Catch_Gain() const {
        // An average of 1500 against the league's 1200, on 50 catches and 60 touches, gives 600 *
        // 50 / 8000, rounded to 4. The 2000 in the divisor keeps the gain of a little-used player
        // small.
        return RMD(2 * (*this)[DERIVED_YARDS_PER_RECEPTION] - 2 * H(HISTORICAL_YARDS_PER_RECEPTION),
                   (*this)[SEASON_STAT_RECEPTIONS], 100 * (*this)[DERIVED_TOUCHES] + 2000);
    }
    V After_Catch_Gain() const {
        // The break-even figure is 40; anything less makes the gain negative.
        return RMD((*this)[DERIVED_YARDS_AFTER_CATCH_PER_RECEPTION] - 40, 2 * (*this)[SEASON_STAT_RECEPTIONS],
                   100 * (*this)[DERIVED_TOUCHES] + 2000);
    }
};

// Accuracy, distance and control of a passer from his index against the league.
V Passer_Index_Estimate(V index) {
    V m = Round_Mul_Div(index, 70, 1000);
    // The league's index of 1000 gives 70. Below that the score is pulled a third of the way back:
    // an index of 500 gives 35, then 140 / 3 = 46.
    if (m < 70)
        m = (2 * m + 70) / 3;
    return m;
}

V Rushing_Speed_Score(const Estimate_Reader& r) {
    if (r.category == CATEGORY_SKILL) {
        V x = r[SEASON_STAT_RUSHING_YARDS];
        if (r.Is(POS_QB))
            x = RMD(x, 175, 100);
        V h = r.H(HISTORICAL_YARDS_PER_RUSH);
        V z = Clamp(r[DERIVED_YARDS_PER_RUSH], 250, 750);
        // Yards are scaled by the mean of the league's rushing average and his own, so efficiency
        // counts half. With 1000 yards, a league 400 and his own 500, a is 1125 and the score
        // S(2450) + 40 = 89.
        V a = RMD(x, h + z, 2 * h);
        if (r.Is(POS_FB))
            a = (a + 1000) / 2;
        V m = S(2 * a + 200) + 40;
        if (r.Is(POS_QB))
            m = (m + r[204]) / 2;
        return m;
    }
    if (r.category == CATEGORY_DEFENDER)
        return Max(20, r[217] / 2 + r[218] / 2 + r[232] / 10 + r[231] / 15 - 40);
    return 40;
}

V Receiving_Score(const Estimate_Reader& r) {
    if (r.category == CATEGORY_SKILL) {
        V z = r[SEASON_STAT_RECEIVING_YARDS] + 100;
        if (r.Is_Back())
            z = RMD(z, 175, 100);
        // With 1000 yards and the league's average per catch, a receiver gets S(2200) + 40 = 87. A
        // back's yards, including the added 100, count 1.75 times.
        return S(2 * (z + r[DERIVED_YARDS_PER_RECEPTION] - r.H(HISTORICAL_YARDS_PER_RECEPTION))) + 40;
    }
    if (r.category == CATEGORY_DEFENDER)
        return Max(20, r[217] + r[218] / 2 + r[232] / 10 + r[231] / 15 - 75);
    return 40;
}

V Hands_Estimate(const Estimate_Reader& r) {
    if (r.Is(POS_QB)) {
        V z = 15 * r[10] + r[2] + 5 * r[7] + 10;
        // Each hundredth of z lost costs about four points: a loss of 5 percent gives 80, and from
        // 12.5 percent on the floor of 50 holds. The 10 in z keeps the divisor above zero for an
        // empty season.
        return Max(50, RMD(400, z - 5 * r[13] - 10 * r[19] - r[0] - r[1], z) - 300);
    }
    if (r.category == CATEGORY_SKILL) {
        V y = r[7] / 2 + 5 * r[10] + 3 * r[DERIVED_RETURNS] + 10;
        // Two parts are blended: a, the share of y kept, and b, a rate of code 10 per game. With
        // codes 0, 1, 2 and 10 at 14, 12, 2 and 50 and the rest 0, a is 95, b is 109, and the
        // result is 173 / 2 - 5 = 81.
        V a = Max(50, RMD(400, y - r[2] - 1, y) - 300);
        V b = RMD(100, r[10], r[1] + 2 * r[0] + 6);
        return (b / 6 + a + 60) / 2 - 5;
    }
    if (r.category == CATEGORY_DEFENDER)
        return RMD(20, 2 * (r[5] + r[6] + r[7] + r[8]), r[0] + r[1]) + 20;
    return 20;
}

V Durability_Estimate(const Estimate_Reader& r) {
    if (r.category != CATEGORY_SKILL)
        return r[208];
    // Workload is set against games, so many games with few touches lower the score. 200 touches,
    // 14 and 12 in codes 0 and 1 and 100 in code 11 give y = 168 and S(4260) + 20 = 85 for a back.
    V y = r[DERIVED_TOUCHES] - 2 * r[1] - 2 * r[0] + r[11] / 5;
    if (r.Is(POS_QB))
        y += r[DERIVED_TOUCHES] + r[14] + r[2] / 5;
    return S(20 * (y + 45)) + 20;
}

// Pass blocking (run_blocking false) and run blocking.
V Blocking_Estimate(const Estimate_Reader& r, bool run_blocking) {
    // Codes 0 and 1 are added over the projection, career and previous rows, so the season asked
    // for does not enter. With 14 and 12 in each row x is 26.
    V x = (r.R3(1) + r.Row(SEASON_CAREER, 1) + r.R3(0) + r.Row(SEASON_PREVIOUS, 1) + r.Row(SEASON_CAREER, 0) +
             r.Row(SEASON_PREVIOUS, 0)) /
            3;
    V v = 0;
    // Guards are favored in run blocking and tackles in pass blocking, by three points over the
    // other linemen. Defenders and kickers match no branch, keep v at 0 and end at 50.
    V best = run_blocking ? POS_G : POS_T;
    if (r.Is(best))
        v = S(x) + 16;
    else if (r.Is(POS_T) || r.Is(POS_G) || r.Is(POS_C))
        v = S(x) + 13;
    else if (r.Is(POS_FB) || r.Is(POS_TE))
        v = run_blocking ? r.Grade() / 5 + S(x) + 12 : r.Grade() / 10 + S(x) + 10;
    else if (r.category == CATEGORY_SKILL)
        v = run_blocking ? r.Grade() / 5 - 5 : r.Grade() / 10;
    // Age 25 leaves v as it is and age 50 brings it to 0: a 21 becomes 17 at age 30. The lineman's
    // value score is added afterwards, so age does not scale it.
    V m = RMD(v, 50 - r.Age(), 25);
    if (r.Is_Lineman())
        m += Get_Lineman_Value_Score(r.team, r.slot);
    return m + 50;
}

V Discipline_Estimate(const Estimate_Reader& r) {
    // Both rates are per thousand games, his own against the average of his position. Matching the
    // average gives 99 - 40 = 59, and 3520 against 4400 gives 99 - 32 = 67. With no games the rate
    // is 0 and the score 99.
    V own = RMD(1000, r[10] + r[11], r[0] + r[1]);
    auto a = [&r](int code) { return Get_Average_Stat(r.position, code); };
    V average = RMD(1000, a(10) + a(11), a(0) + a(1));
    V x = RMD(1000, own, average);
    return 99 - RMD(x, 40, 1000);
}

V Lineman_Strength_Estimate(const Estimate_Reader& r) {
    V a = RMD(r[0] + r[1], 500, 25) + 500;
    // The reference weight rises a pound a year from 270 in 1970 to 310 in 2010 and is flat
    // outside those years. 25 in codes 0 and 1 together gives a = 1000, and at the reference
    // weight and age 27 the result is 60.
    V q = Clamp(r.year - 1700, 270, 310);
    return Min(100, RMD(RMD(a, q, r.Weight()), 27, r.Age()) / 25 + 20);
}

V Run_Defense_Estimate(const Estimate_Reader& r) {
    V x = 2 * r[2] + r[3] + r[0] / 2 + r[1] / 2;
    if (r.Is(POS_DT))
        x = RMD(x, 130, 100) + (r.Weight() - 200) / 3;
    else if (r.Is(POS_DE))
        x = RMD(x, 112, 100) + (r.Weight() - 200) / 7 - 40;
    // The root flattens large totals and x / 10 keeps them apart. A linebacker with 60, 20, 14 and
    // 12 in codes 2, 3, 0 and 1 has x = 153 and 25 + 15 + 39 = 79, which the pull leaves alone.
    return Trunc(Pull_Rating_Toward_Range(static_cast<float>(S(4 * x) + x / 10 + 39)));
}

V Pass_Rush_Estimate(const Estimate_Reader& r) {
    V a = 50 * r[4] + 50 * r[5];
    if (r.Is(POS_DE) || r.Is(POS_DT))
        a += 5 * r[6];
    a += 5 * r[0] + 5 * r[1];
    // Lighter linemen gain, tackles more steeply than ends: a tackle of 280 adds 200 to a and an
    // end of 260 adds 100, both before the root is taken.
    if (r.Is(POS_DT))
        a += RMD(10, 400 - r.Weight(), 6);
    else if (r.Is(POS_DE))
        a += RMD(10, 400 - r.Weight(), 14);
    return Trunc(Pull_Rating_Toward_Range(static_cast<float>(S(a) + a / 100 + 44)));
}

V Coverage_Estimate(const Estimate_Reader& r) {
    // A cornerback with 10, 3, 14 and 12 in codes 6, 7, 0 and 1 has a sum of 1455, so 38 + 40 =
    // 78.
    V s = S(95 * r[6] + 125 * r[7] + 5 * r[0] + 5 * r[1]);
    return Trunc(Pull_Rating_Toward_Range(static_cast<float>(s + 40)));
}

V Turnover_Estimate(const Estimate_Reader& r) {
    V s = S(315 * r[7] + 60 * r[6] + 375 * r[5] + 150 * r[8] + 120 * r[9] + 30 * r[4] + 15 * r[1] + 15 * r[0] +
              75 * r[19] + 60 * r[16] + r[18] / 3);
    return Trunc(Pull_Rating_Toward_Range(static_cast<float>(s + 28)));
}

V Tackling_Estimate(const Estimate_Reader& r) {
    V l = 20 * r[DERIVED_TACKLES] + 12 * r[3];
    // A cornerback's tackles count half and a safety's 70 percent. The games are added after this
    // cut, so they count in full at each position.
    if (r.Is(POS_CB))
        l = (l + 1) * 50 / 100;
    else if (r.Is(POS_S))
        l = RMD(l, 70, 100);
    return Trunc(Pull_Rating_Toward_Range(static_cast<float>(S(l + 5 * r[0] + 5 * r[1]) + 40)));
}

V Kicking_Accuracy_Estimate(const Estimate_Reader& r) {
    V made = r[DERIVED_FIELD_GOALS_MADE];
    // The difference of codes 16 and 17 is taken off the attempts, and the rate is then restated
    // from his year's league percentage to that of 2020. 24 made of 30 with a difference of 2
    // gives 857 where the percentages match.
    V x = RMD(RMD(1000, made, r[DERIVED_FIELD_GOALS_ATTEMPTED] - (r[16] - r[17])),
                Get_Historical_Average_Stat(HISTORICAL_FIELD_GOAL_PERCENTAGE, 2020), r.H(HISTORICAL_FIELD_GOAL_PERCENTAGE));
    x = Min(x / 7 - 45, 100);
    // The order decides who wins: the floor from code 0 overrides the cap of 100, and the final
    // limit overrides the floor. A kicker with 3 made stays at 51 or below however many games he
    // has.
    x = Max(x, r[0] / 2 + 50);
    return Min(x, 2 * made + 45);
}

V Kicking_Distance_Estimate(const Estimate_Reader& r) {
    // Code 17 counts two and a half times, and the 4 added to the attempts tempers small samples.
    // With 4, 2 and 53 in codes 15, 17 and 18 and 30 attempts, d is 265, x reaches 2196 and the
    // result is 77 for a season from 2010 on.
    V d = Clamp(RMD(1000, r[15] + 2 * r[17] + r[17] / 2, r[DERIVED_FIELD_GOALS_ATTEMPTED] + 4), 0, 2000);
    // A longest kick under 20 is replaced by 45, so a kicker without a telling long kick is not
    // ranked at the bottom.
    V x = d + 27 * (r[18] < 20 ? 45 : r[18]);
    // Kicks were shorter before the 2010s: an older season's long kicks count for more.
    if (r.year < 2010)
        x = RMD(x, 50 + Clamp(2010 - r.year, 0, 20), 50);
    x += 500;
    return Max(Min(RMD(x, 70, 2000), 100), r[0] / 3 + 10);
}

V Punting_Distance_Estimate(const Estimate_Reader& r) {
    V m = RMD(r[DERIVED_PUNTING_AVERAGE], 220, 1000);
    // Later averages are discounted a point a year after 1995, up to 18 from 2013 on. An average
    // figure of 400 gives 88 in 1995 and 70 in 2013.
    if (r.year > 1995)
        m -= Min(r.year - 1995, 18);
    return Max(m, 50);
}

// Speed (227) and power (228) start from a runner's or receiver's score.
V Carrier_Base(const Estimate_Reader& r) {
    return r.Is_End_Or_Receiver() ? r[206] : r[205];
}

V Speed_Estimate(const Estimate_Reader& r) {
    // Linemen, defenders and kickers are settled here from age, weight and a few ratings. Passers,
    // backs, ends and receivers go on to the formula below.
    switch (r.position) {
    case POS_T: return 43 + r.R3(210) / 10 - r.Age() / 2;
    case POS_G: case POS_C: return 40 + r.R3(210) / 10 - r.Age() / 2;
    case POS_DE: return 107 - r.Weight() / 10 - r.Age();
    case POS_DT: return 84 - r.Age() / 2 - r.Weight() / 10;
    case POS_LB: return 82 - r.Age() / 3 - r.Weight() / 20;
    case POS_CB: return r.R3(217) / 4 - r.Age() / 2 + 70;
    case POS_S: return r.R3(217) / 5 - r.Age() / 2 + 67;
    case POS_K: case POS_P: return 70 - r.Age();
    default: break;
    }
    V m = Carrier_Base(r) + (50 - r.Size()) / 7;
    if (r.Is_End_Or_Receiver()) {
        m += r.Catch_Gain();
    } else {
        V h = r.H(HISTORICAL_YARDS_PER_RUSH);
        // His own average may exceed the league's by no more than code 7, so a few long runs prove
        // little: with a league 400, 20 in code 7 and his own 700, a is 420. It is not taken below
        // 250.
        V a = Max(Min(h + r[7], r[DERIVED_YARDS_PER_RUSH]), 250);
        m = RMD(m, h + a, 2 * h);
    }
    return m;
}

V Power_Estimate(const Estimate_Reader& r) {
    V m = Carrier_Base(r) + (r.Size() - 50) / 10;
    if (r.category != CATEGORY_SKILL)
        return m;
    // The constants stand for a baseline record, so an empty season gives t = 26 and costs five
    // points instead of the full penalty of a zero rate.
    V t = RMD(39800 * r[12] + 99500 * r[9] + 59700, 100, 2110 * r[DERIVED_TOUCHES] + 232100);
    m += (t - 100) / 14;
    // A figure of 20 or less is passed over, since an empty one would otherwise be charged as 40
    // short.
    if (r[DERIVED_YARDS_AFTER_CATCH_PER_RECEPTION] > 20)
        m += r.After_Catch_Gain();
    if (!r.Is(POS_QB))
        m += 8;
    return m;
}

V Quickness_Estimate(const Estimate_Reader& r) {
    V y = Carrier_Base(r);
    V c = r[SEASON_STAT_RECEPTIONS];
    if (r.Is_Back())
        c *= 2;
    V b = RMD(100, c, r[1] + 2 * r[0] + 6);
    // The running or receiving score weighs three parts and the catch rate about one. A score of
    // 80, size 50 and b of 109 give 326 / 4 = 81.
    V m = ((y - (r.Size() - 50) / 7) * 3 + b / 3 + 50) / 4;
    // The catch gain that Speed_Estimate adds is taken off here, so a long average per catch marks
    // a receiver as fast rather than quick.
    if (r.Is_End_Or_Receiver())
        m -= r.Catch_Gain();
    if (r.Is_Back()) {
        V h = r.H(HISTORICAL_YARDS_PER_RUSH);
        m = RMD(m, h + Clamp(r[DERIVED_YARDS_PER_RUSH], 250, 750), 2 * h);
    }
    if (r.Is(POS_QB))
        m += 5;
    if (r.Is(POS_WR) && m > 80)
        m = (m + 80) / 2;
    return m;
}

V Vision_Estimate(const Estimate_Reader& r) {
    if (r.category != CATEGORY_SKILL)
        return r.Age();
    V m = Max(r[205], r[206]);
    if (!r.Is(POS_QB)) {
        m += r.After_Catch_Gain();
        if (r[5] > 0)
            m += (RMD(100, r[5] + 5, r[10] + 10) - 62) / 2;
    }
    return m + 6;
}

V Kick_Return_Estimate(const Estimate_Reader& r) {
    // Codes 231 and 232 read the projection row whatever season is asked for, and weigh the two
    // return records in opposite proportions.
    V s = 5 * r.R3(ESTIMATE_KICK_RETURN_RECORD) + r.R3(ESTIMATE_PUNT_RETURN_RECORD);
    if (r.category == CATEGORY_SKILL)
        s += r.R3(SEASON_STAT_RECEIVING_YARDS) / 15 + r.R3(SEASON_STAT_RUSHES) / 2 + r.R3(SEASON_STAT_RUSHING_YARDS) / 8;
    else if (s < 50)
        s += r.R3(217) / 5 - r.Grade() / 3;
    return S(s) + 40;
}

V Punt_Return_Estimate(const Estimate_Reader& r) {
    V s = 10 * r.R3(ESTIMATE_PUNT_RETURN_RECORD) + r.R3(ESTIMATE_KICK_RETURN_RECORD);
    if (r.category == CATEGORY_SKILL)
        s += 3 * r.R3(SEASON_STAT_RECEPTIONS);
    else if (s < 50)
        s += r.R3(218) / 5 - r.Grade() / 3;
    return S(s) + 40;
}

V Scrimmage_Estimate(const Estimate_Reader& r) {
    V games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);  // the read repairs a setting above 16
    V a = RMD(1000, 5 * r[9] + r[0] + r[DERIVED_FIELD_GOALS_MADE],
                5 * r[8] + r[DERIVED_FIELD_GOALS_ATTEMPTED] / 2 + 2 * games);
    return Max(a / 5 - 95, r[0] + 45);
}

V Depth_Level(TNUM team, INDEX slot, int position) {
    if (team >= MAX_LEAGUE_TEAMS)
        return 0;
    // Depth counts from 1; 0 means a team number outside the league or a player not found at his
    // position.
    V count = Count_Team_Position_Players(team, position);
    for (V n = 0; n < count; ++n)
        if (Find_Team_Position_Player(team, position, n) == slot)
            return n + 1;
    return 0;
}

V Value_Per_Cap_Dollar(TNUM team, INDEX slot) {
    Note_Ratings_Read(ALL_RATINGS_READ);
    float overall = Get_Player_Overall_Rating(team, slot);
    float potential = Get_Player_Potential(team, slot);
    V a = Trunc(overall - 50.0f > 0.0f ? overall - 50.0f : 0.0f);
    float b = potential - 50.0f > 0.0f ? potential - 50.0f : 0.0f;
    // Each product is cut to a whole number before the next step. An overall of 70 and a potential
    // of 80 give 600, then 18000, so 3600 thousandths over the cap figure; either rating at 50 or
    // below gives 0.
    V ab = Trunc(static_cast<float>(a) * b);
    V abb = Trunc(static_cast<float>(ab) * b);
    return RMD(1000, 2 * (abb / 10), Get_Player_Vital_Stat(team, slot, VITAL_CAP_IMPACT_SCALED));
}

V Return_Value(const Estimate_Reader& r, int rating, int record_code) {
    if (!Is_Returner_Position(r.team, r.slot))
        return 0;
    // Stored seasons answer with the return record, while the projection row is valued from the
    // rating: 70 gives 300, and 50 or less gives 0.
    if (r.season != SEASON_PROJECTION)
        return r[record_code];
    Note_Ratings_Read(1u << rating);
    float v = (Get_Player_Rating(r.team, r.slot, rating) - 50.0f) * 15.0f;
    return v < 0.0f ? 0 : Trunc(v);
}

}  // namespace

int Get_Average_Stat(int nPosition, int nStat) {
    if (nPosition < 0 || nPosition >= NUMBER_OF_EXPANDED_POSITIONS) {
        Log_Error("Invalid nPosition passed to Get_Average_Stat([%d],%d)", nPosition, nStat);
        return 0;
    }
    if (nStat < 0 || nStat >= NUMBER_OF_SEASON_STATS) {
        Log_Error("Invalid nStat passed to Get_Average_Stat(%d,[%d])", nPosition, nStat);
        return 0;
    }
    for (const Average_Override& o : AVERAGE_OVERRIDES)
        if (o.position == nPosition && o.code == nStat)
            return o.value;
    return BASE_AVERAGE_SEASON[Translate_Expanded_Position(nPosition)][nStat];
}

int Get_Lineman_Value_Score(TNUM nTeam, INDEX nSlot) {
    // A career value of 40 over 5 years and a latest value of 12 give (24 + 36) / 4 = 15. With no
    // experience the career part is 0.
    V e = RMD(3, Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CAREER_VALUE),
              Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE));
    return To_Int((e + 3 * static_cast<V>(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_LATEST_VALUE))) / 4);
}

float Pull_Rating_Toward_Range(float value) {
    // A 96 becomes 93 and a 60 becomes 65; 70 to 90 pass unchanged.
    if (value > 90.0f)
        value = (value + 90.0f) * 0.5f;
    if (value < 70.0f)
        value = (value + 70.0f) * 0.5f;
    return value;
}

namespace {
V Estimate_Code(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, bool& final) {
    final = true;
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    Estimate_Reader r{nTeam, nSlot, nSeason, position, Get_Position_Category(position), Get_Current_Year()};
    bool qb = position == POS_QB;
    bool kicker = position == POS_K;
    bool punter = position == POS_P;
    bool skill = r.category == CATEGORY_SKILL;
    bool defender = r.category == CATEGORY_DEFENDER;
    // The kicking estimates of every other position are a flat 20, unscouted.
    auto early_20 = [&final]() {
        final = false;
        return 20;
    };

    switch (nStat) {
    case 200: return qb ? Passer_Index_Estimate(r[DERIVED_COMPLETION_PERCENTAGE_INDEX]) : skill ? 40 : 20;
    case 201: return qb ? Passer_Index_Estimate(r[DERIVED_YARDS_PER_COMPLETION_INDEX]) : skill ? 40 : 20;
    case 202: return qb ? Passer_Index_Estimate(r[DERIVED_INTERCEPTION_AVOIDANCE_INDEX]) : skill ? 40 : 20;
    case 203:
        // The projection row uses the touchdown component where stored seasons use the rate index.
        if (qb)
            return Passer_Index_Estimate(nSeason == SEASON_PROJECTION ? r[DERIVED_TOUCHDOWN_COMPONENT]
                                                                      : r[DERIVED_TOUCHDOWN_RATE_INDEX]);
        return skill ? (3 * r[227] + 4 * r[228] + 2 * r[230]) / 9 : 20;
    case 204:
        if (qb) {
            V s = S(4 * r[8] - 4 * r[7] + 100);
            V k = RMD(20, 8 * r[14] + r[15], r[2]);
            V x = s + 40 + 2 + 20 - k;
            // Code 1 at 16 is par. With 25, 65 and 12 in codes 7, 8 and 1 and no deduction k, x is
            // 78 and the result 75.
            return RMD(x, r[1] + 100, 116);
        }
        return r[229] / 2 + r[228] / 4;
    case 205: return Rushing_Speed_Score(r);
    case 206: return Receiving_Score(r);
    case 207: return Hands_Estimate(r);
    case 208: {
        V g = r[0] + r[1];
        // The steps nearly meet: 20 games give 70 and 21 give 72.
        return g <= 20 ? 70 : 2 * g + 30;
    }
    case 209: return Durability_Estimate(r);
    case 210: return Blocking_Estimate(r, false);
    case 211: return Blocking_Estimate(r, true);
    case 212: return r.Is_Lineman() ? Discipline_Estimate(r) : 20;
    case 213: return r.Is_Lineman() ? Lineman_Strength_Estimate(r) : 20;
    case 214: return 0;
    case 215: return defender ? Run_Defense_Estimate(r) : 20;
    case 216: return defender ? Pass_Rush_Estimate(r) : 20;
    case 217: return defender ? Coverage_Estimate(r) : 20;
    case 218: return defender ? Turnover_Estimate(r) : 20;
    case 219: return defender ? Tackling_Estimate(r) : 20;
    // The off trade is half the main one plus 10. A kicker's codes lead back to 221 and a punter's
    // to 222 or the flat 70, so these reads end.
    case 220: return punter ? r[223] / 2 + 10 : kicker ? Kicking_Accuracy_Estimate(r) : early_20();
    case 221: return punter ? r[222] / 2 + 10 : kicker ? Kicking_Distance_Estimate(r) : early_20();
    case 222: return kicker ? r[221] / 2 + 10 : punter ? Punting_Distance_Estimate(r) : early_20();
    case 223: return kicker ? r[221] / 2 + 10 : punter ? 70 : early_20();
    case 224: return 0;
    case ESTIMATE_OVERALL:
        Note_Ratings_Read(ALL_RATINGS_READ);
        return Clamp(Get_Scouted_Rating(nTeam, nSlot, To_Int(Trunc(Get_Player_Overall_Rating(nTeam, nSlot)))), 20, 99);
    case ESTIMATE_PEAK: {
        Note_Ratings_Read(ALL_RATINGS_READ);
        V x = Clamp(Get_Scouted_Rating(nTeam, nSlot, To_Int(Trunc(Get_Player_Potential(nTeam, nSlot)))), 20, 99);
        V y = r.R3(ESTIMATE_OVERALL);
        // The peak is never under the current overall and tops it by at most four points for each
        // year short of 25: twelve at age 22, none from 25 on.
        return Min(Max(x, y), y + Max(0, 4 * (25 - r.Age())));
    }
    case 227: return Speed_Estimate(r);
    case 228: return Power_Estimate(r);
    case 229: return Quickness_Estimate(r);
    case 230: return Vision_Estimate(r);
    case 231: return Kick_Return_Estimate(r);
    case 232: return Punt_Return_Estimate(r);
    case 233: return Scrimmage_Estimate(r);
    default: break;
    }

    // The codes below are records and values rather than ratings, so the caller is told to leave
    // out the final step.
    final = false;
    switch (nStat) {
    case ESTIMATE_DRAFT_GRADE:
        Note_Ratings_Read(ALL_RATINGS_READ);
        return Min(100, (Trunc(Get_Player_Overall_Rating(nTeam, nSlot)) + Trunc(Get_Player_Potential(nTeam, nSlot))) / 2);
    case ESTIMATE_KICK_RETURN_RECORD: {
        if (!Is_Returner_Position(nTeam, nSlot))
            return 0;
        V z = r[SEASON_STAT_KICK_RETURN_YARDS] / 2 + 15 * r[SEASON_STAT_KICK_RETURN_TOUCHDOWNS];
        // The average scales the record around 250: 800 yards and one touchdown make 415, and an
        // average of 240 brings that to 398.
        return RMD(z, r[DERIVED_KICK_RETURN_AVERAGE], 250);
    }
    case ESTIMATE_PUNT_RETURN_RECORD: {
        if (!Is_Returner_Position(nTeam, nSlot))
            return 0;
        V z = r[SEASON_STAT_PUNT_RETURN_YARDS] / 2 + 15 * r[SEASON_STAT_PUNT_RETURN_TOUCHDOWNS];
        return RMD(z, r[DERIVED_PUNT_RETURN_AVERAGE], 80);
    }
    case ESTIMATE_KICK_RETURN_VALUE: return Return_Value(r, RATING_KICK_RETURNS, ESTIMATE_KICK_RETURN_RECORD);
    case ESTIMATE_PUNT_RETURN_VALUE: return Return_Value(r, RATING_PUNT_RETURNS, ESTIMATE_PUNT_RETURN_RECORD);
    case ESTIMATE_DEPTH_LEVEL: return Depth_Level(nTeam, nSlot, position);
    case ESTIMATE_VALUE_PER_CAP_DOLLAR: return Value_Per_Cap_Dollar(nTeam, nSlot);
    default: return 0;
    }
}
}  // namespace

int Get_Rating_Estimate_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, bool* final_step) {
    bool final = true;
    V value = Estimate_Code(nTeam, nSlot, nSeason, nStat, final);
    if (final_step != nullptr)
        *final_step = final;
    return To_Int(value);
}

int Get_Player_Size_Score(TNUM nTeam, INDEX nSlot) {
    V starts = Get_Player_Stat(nTeam, nSlot, SEASON_PROJECTION, SEASON_STAT_GAMES_STARTED);
    V yards = Get_Player_Stat(nTeam, nSlot, SEASON_PREVIOUS, SEASON_STAT_RUSHING_YARDS);
    V per_rush = Get_Player_Stat(nTeam, nSlot, SEASON_CAREER, DERIVED_YARDS_PER_RUSH);  // hundredths of a yard
    V weight = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT);
    V pace = Clamp(400 - per_rush / 10, -15, 15);
    V h = Min(pace, yards / 40) + (500 - yards) / 20 + (weight - 220) / 2 + 2 * starts + 30;
    // From the late 1980s a big rushing season marks a runner, not a blocker.
    V start_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    // The cut starts at a factor of 1 for 500 yards, so there is no jump: 1000 yards with a start
    // year of 2005 leave a third of h.
    if (start_year > 1985 && yards > 500)
        h = RMD(h, 6250, (yards - 500) * (start_year - 1980) + 6250);
    return Soften_Score(To_Int(h), 30, 70);
}

int Get_Player_Return_Grade(TNUM nTeam, INDEX nSlot) {
    Note_Ratings_Read(1u << RATING_RUN_BLOCKING | 1u << RATING_RECEIVING);
    V blocking = Trunc(Get_Player_Rating(nTeam, nSlot, RATING_RUN_BLOCKING));
    V receiving = Trunc(Get_Player_Rating(nTeam, nSlot, RATING_RECEIVING));
    V g = (blocking - 70) * 3 + Get_Player_Size_Score(nTeam, nSlot);
    // A receiving rating of 70 leaves g as it is, and a higher one lowers the grade.
    V f = RMD(g, 140, receiving + 70);
    int uniform = static_cast<uint8_t>(Get_Player_Attribute_Byte(nTeam, nSlot, 0));
    // Numbers 30 to 49 multiply the grade by 1.5 to 2.45, and 40 doubles it, before the ends are
    // softened.
    if (uniform >= 30 && uniform <= 49)
        f = RMD(f, uniform, 20);
    return Soften_Score(To_Int(f), 20, 80);
}
