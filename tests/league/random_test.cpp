// The generator's reference sequences, the mapping of single draws (the top draw
// included) onto ranges, the draw count of the yardage variation, and the rounding
// arithmetic and grades.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>

#include "league/random.h"
#include "league/universe.h"

namespace {
// The largest 32-bit draw, 2^32 - 1. Draws are divided by this same number, so it alone maps to
// exactly 1.0 and reaches the upper end of a range.
constexpr uint32_t TOP_DRAW = 4294967295u;

// Undoes the output tempering, so a test can plant the exact draw it wants next.
uint32_t Untemper(uint32_t y) {
    // The tempering steps are undone in reverse order. Here the top 18 bits are unchanged, and
    // they are enough to restore the lower 14 in one go.
    y ^= y >> 18;
    // One pass is enough: the mask touches only bits 17 and up, and these depend on bits 2 to 16,
    // which the step left alone.
    y ^= (y << 15) & 0xEFC60000u;
    uint32_t x = y;
    // The low 7 bits are right at the start and each pass corrects 7 more: 14, 21, 28, then all
    // 32. The fifth pass changes nothing.
    for (int i = 0; i < 5; ++i)
        x = y ^ ((x << 7) & 0x9D2C5680u);
    y = x;
    x = y;
    // The same from the top end: 11 bits are right at the start, 22 after one pass and all 32
    // after two.
    for (int i = 0; i < 3; ++i)
        x = y ^ (x >> 11);
    return x;
}

// The next draws will be exactly these (at most 624).
void Plant_Draws(std::initializer_list<uint32_t> draws) {
    // Words not planted stay zero, and a zero word is drawn as 0.
    RANDOM_STATE state{};
    int i = 0;
    for (uint32_t draw : draws)
        state.words[i++] = Untemper(draw);
    // With index 0 the planted words are served as they are. An index of 624 would mean a used-up
    // state, and the reload would overwrite them before the first draw.
    state.index = 0;
    Set_Random_State(state);
}

// Draws one at a time and moves the shared generator on by n, so callers must seed or reset again
// to repeat the sequence.
std::vector<uint32_t> Draws(int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Get_Random_Number());
    return out;
}
}  // namespace

TEST(RandomGenerator, ReferenceSequences) {
    // The generator is global, so an earlier test may have seeded it; the reset restores the
    // unseeded state. Its sequence equals that of seed 4357, checked next.
    Reset_Random_Number_State();
    EXPECT_EQ(Draws(3), (std::vector<uint32_t>{2867219139u, 1585203162u, 3113124129u})) << "never seeded";
    Seed_Random_Number(4357);
    EXPECT_EQ(Draws(3), (std::vector<uint32_t>{2867219139u, 1585203162u, 3113124129u}));
    Seed_Random_Number(12345);
    EXPECT_EQ(Draws(3), (std::vector<uint32_t>{3490534064u, 556046109u, 1094189687u}));
}

// After the seeding, the sequence over several reloads is the standard twister's from
// the same state words.
TEST(RandomGenerator, ReloadsMatchTheStandardTwister) {
    Seed_Random_Number(12345);
    RANDOM_STATE state;
    Get_Random_State(&state);
    // 624 means that no word is left, so the first draw reloads. The standard engine must start
    // from the same point for the sequences to line up.
    EXPECT_EQ(state.index, 624);
    std::stringstream words;
    // The standard engine's text form is its state words separated by spaces, which lets it be
    // loaded through a stream.
    for (uint32_t word : state.words)
        words << word << ' ';
    std::mt19937 reference;
    words >> reference;
    // 1877 draws need four reloads, before draws 0, 624, 1248 and 1872. The assertion stops at the
    // first difference, as the later draws would differ too.
    for (int i = 0; i < 3 * 624 + 5; ++i)
        ASSERT_EQ(Get_Random_Number(), reference()) << "draw " << i;
}

TEST(RandomGenerator, PlantedDrawsCheckTheHelper) {
    // The range tests below rely on planted draws, so a mistake in Untemper should show here
    // first.
    Plant_Draws({TOP_DRAW, 0u, 0x80000000u, 123456789u});
    EXPECT_EQ(Draws(4), (std::vector<uint32_t>{TOP_DRAW, 0u, 0x80000000u, 123456789u}));
}

TEST(RandomRanges, MappingOfSingleDraws) {
    // Each row feeds the same draw to both functions. For 0x80000000, just over one half, 1000
    // gives 500; -5..5 has width 11, so 5.5 is cut to 5 and -5 + 5 = 0.
    struct Case {
        uint32_t draw;
        int n, lo, hi;
        int expected_int, expected_between;
    } cases[] = {
        {0u, 10, 1, 6, 0, 1},
        {TOP_DRAW, 10, 1, 6, 10, 7},        // the top draw reaches n and hi + 1
        {TOP_DRAW - 1, 10, 1, 6, 9, 6},
        {0x80000000u, 1000, -5, 5, 500, 0},
        {0x80000000u, 0, 0, 0, 0, 0},
        {0x40000000u, -8, -3, -3, -2, -3},
        {TOP_DRAW, 1000, INT_MIN, INT_MAX, 1000, INT_MIN},  // the width wraps to 0
    };
    for (const Case& c : cases) {
        // Planted twice because each of the two calls takes one draw.
        Plant_Draws({c.draw, c.draw});
        EXPECT_EQ(Get_Random_Int(c.n), c.expected_int) << c.draw << " n " << c.n;
        EXPECT_EQ(Get_Random_Between(c.lo, c.hi), c.expected_between) << c.draw << " " << c.lo << ".." << c.hi;
    }
}

TEST(RandomRanges, RealsAndBoundedReals) {
    Plant_Draws({TOP_DRAW, 0u, 0x80000000u});
    EXPECT_EQ(Get_Random_Real(), 1.0);
    EXPECT_EQ(Get_Random_Real(), 0.0);
    EXPECT_DOUBLE_EQ(Get_Random_Real(), 2147483648.0 / 4294967295.0);

    // The result can equal the bound, as the top draw gives 2.5 for 2.5. A zero or negative bound
    // gives 0.
    struct Case {
        uint32_t draw;
        float bound, expected;
    } cases[] = {
        {TOP_DRAW, 2.5f, 2.5f},
        {0x80000000u, 2.0f, 1.0f},
        {0x80000000u, 0.0f, 0.0f},
        {0x80000000u, -3.0f, 0.0f},
        {0u, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Plant_Draws({c.draw});
        EXPECT_EQ(Get_Random_Below_Real(c.bound), c.expected) << c.draw << " " << c.bound;
    }
}

TEST(RandomVariation, TwoDrawsScaleTheValue) {
    // The spread is in thousandths: with 100 each factor runs from 0.900 for draw 0 to 1.100 for
    // the top draw. The two factors are multiplied and then applied to the value.
    struct Case {
        uint32_t first, second;
        int value, spread, expected;
    } cases[] = {
        {TOP_DRAW, 0u, 1000, 100, 990},   // 1.100 x 0.900
        {TOP_DRAW, TOP_DRAW, 10, 100, 12}, // 1.100 x 1.100 = 1.210: 12.1
        {0u, 0u, -20, 50, -18},           // 0.950 x 0.950 = 0.9025 -> 0.903: -18.06
        {0x80000000u, 0x80000000u, 7, 100, 7},
        {0x12345678u, 0x9ABCDEF0u, 25, 0, 25},
    };
    for (const Case& c : cases) {
        // The 42 is a marker: it comes out next only if the variation took two draws, no more and
        // no fewer.
        Plant_Draws({c.first, c.second, 42u});
        EXPECT_EQ(Apply_Random_Variation(c.value, c.spread), c.expected) << c.value << " spread " << c.spread;
        EXPECT_EQ(Get_Random_Number(), 42u) << "exactly two draws taken";
    }
}

// The draws taken at once are the single draws, through reloads and from a generator
// never seeded.
TEST(RandomDraws, ManyAtOnceAreTheSingleDraws) {
    for (bool seeded : {false, true}) {
        if (seeded)
            Seed_Random_Number(31);
        else
            Reset_Random_Number_State();
        std::vector<uint32_t> expected = Draws(2 * 624 + 40);
        // Returns to the same starting point, so the block reads cover the very draws collected
        // above.
        if (seeded)
            Seed_Random_Number(31);
        else
            Reset_Random_Number_State();
        std::vector<uint32_t> actual(expected.size());
        Get_Random_Numbers(actual.data(), 3);
        // A count of zero must not move the generator, or everything after it would be shifted.
        Get_Random_Numbers(actual.data() + 3, 0);
        // This piece runs from 3 to 703 and crosses the reload at 624; the next one, of 584,
        // crosses the reload at 1248.
        Get_Random_Numbers(actual.data() + 3, 700);
        Get_Random_Numbers(actual.data() + 703, (int)expected.size() - 703 - 1);
        // The last number is drawn singly to show that a block read leaves the position right for
        // single draws.
        actual.back() = Get_Random_Number();
        EXPECT_EQ(expected, actual) << (seeded ? "seeded" : "never seeded");
    }
}

TEST(RandomDraws, EachRangeDrawTakesOneNumber) {
    Seed_Random_Number(777);
    std::vector<uint32_t> expected = Draws(8);
    Seed_Random_Number(777);
    Get_Random_Real();
    Get_Random_Int(10);
    Get_Random_Between(3, 9);
    Get_Random_Below_Real(1.5f);
    // Takes its two draws even with a spread of 0. With one for each of the four calls above that
    // makes six, so the next number is expected[6].
    Apply_Random_Variation(100, 0);
    EXPECT_EQ(Get_Random_Number(), expected[6]);
}

TEST(RoundingArithmetic, RoundMulDiv) {
    // Halves round away from zero: 7 x 3 / 2 = 10.5 gives 11 and -10.5 gives -11. Division by zero
    // gives 0. 2000000000 x 3 exceeds 32 bits, so the product needs a wider type before dividing.
    struct Case {
        int a, b, c, expected;
    } cases[] = {
        {7, 3, 2, 11},     {-7, 3, 2, -11},    {-1, 1, 4, 0},    {-3, 100, 100, -3},
        {5, 1, -4, -1},    {0, 5, 3, 0},       {5, 3, 0, 0},     {2000000000, 3, 4, 1500000000},
        {1, 1, 2, 1},      {-1, 1, 2, -1},     {1, -1, -2, 1},   {-1, -1, -2, -1},
        {3, 1, 2, 2},      {1, 1, 3, 0},       {2, 1, 3, 1},     {INT_MIN, 1, 1, INT_MIN},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  {1000, 1100, 1000, 1100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Round_Mul_Div(c.a, c.b, c.c), c.expected) << c.a << " x " << c.b << " / " << c.c;
}

TEST(RoundingArithmetic, SignedRoundSqrt) {
    // The root of the magnitude is rounded and gets the sign back: -3 gives -1.73, so -2.
    // Magnitudes above 1000000000 count as that number, hence 31623 for 2000000000 too.
    struct Case {
        int n, expected;
    } cases[] = {
        {0, 0}, {2, 1}, {-3, -2}, {6, 2}, {7, 3}, {-2000000000, -31623},
        {2000000000, 31623}, {INT_MIN, -31623}, {1000000000, 31623}, {999950884, 31622},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Signed_Round_Sqrt(c.n), c.expected) << c.n;
}

TEST(LetterGrades, ScoreGrade) {
    // Grades are held to 0..12, so negative scores give 0 and INT_MAX gives 12.
    struct Case {
        int score, expected;
    } cases[] = {
        {560, 0}, {619, 1}, {1298, 12}, {1300, 12}, {1209, 11}, {1238, 12}, {0, 0}, {-500, 0}, {INT_MAX, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Score_Grade(c.score), c.expected) << c.score;
}

TEST(LetterGrades, RankGradeInALeagueOf32) {
    // After the clearing no team counts as present; setting team_stats[2] to 0 for 32 teams makes
    // the league of 32 that the grades are spread over.
    Clear_Universe_Data();
    for (int team = 0; team < 32; ++team)
        Universe.teams[team].team_stats[2] = 0;
    EXPECT_EQ(Get_Rank_Grade(0), 13);
    EXPECT_EQ(Get_Rank_Grade(31), 1);
    // Ranks mirrored about the middle must add up to 13 + 1 = 14, which catches a scale shifted or
    // rounded to one side.
    for (int rank = 0; rank < 32; ++rank)
        EXPECT_EQ(Get_Rank_Grade(rank) + Get_Rank_Grade(31 - rank), 14) << rank;
    EXPECT_EQ(Get_Rank_Grade(-40), 13) << "clamped";
    // A rank far past the end falls to 0, one below the 1 of the last real rank, 31, while a
    // negative rank stops at the 13 of rank 0.
    EXPECT_EQ(Get_Rank_Grade(80), 0) << "clamped";
    // Removes the 32 teams again; without a spread to divide by, the grade is the middle one, 7.
    Clear_Universe_Data();
    EXPECT_EQ(Get_Rank_Grade(0), 7) << "an empty league has no spread";
}
