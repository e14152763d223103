// The game's generator and its integer arithmetic. The generator is the 1998 twister
// with that edition's seeding (69069 multiplier, default seed 4357), not the later
// init_genrand, so a seeded game replays the same draws as every earlier build.
#include "league/random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
constexpr int STATE_WORDS = 624;
constexpr int MIDDLE_OFFSET = 397;
constexpr uint32_t MATRIX_A = 0x9908B0DFu;
constexpr uint32_t UPPER_MASK = 0x80000000u;
constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
// Sits one past the used-up index 624, so the inline test next >= 624 sends both states to the
// reload, which can still tell a generator that was never seeded.
constexpr int NEVER_SEEDED = STATE_WORDS + 1;
constexpr uint32_t DEFAULT_SEED = 4357;
static_assert(sizeof Random_Generator::words / sizeof(uint32_t) == STATE_WORDS);
}  // namespace

Random_Generator random_generator = {{}, NEVER_SEEDED};

namespace {

uint32_t Twist_Words(uint32_t upper_of, uint32_t lower_of, uint32_t far_word) {
    uint32_t y = (upper_of & UPPER_MASK) | (lower_of & LOWER_MASK);
    return far_word ^ (y >> 1) ^ ((y & 1u) ? MATRIX_A : 0u);
}

void Reload_Random_State() {
    if (random_generator.next == NEVER_SEEDED)
        Seed_Random_Number(DEFAULT_SEED);
    uint32_t* w = random_generator.words;
    int i = 0;
    // The twist works in place, so its ascending order is part of the result: words 0 to 226 read
    // a far word 397 ahead that is still old, and words 227 to 622 read one 227 back that is
    // already new.
    for (; i < STATE_WORDS - MIDDLE_OFFSET; ++i)
        w[i] = Twist_Words(w[i], w[i + 1], w[i + MIDDLE_OFFSET]);
    for (; i < STATE_WORDS - 1; ++i)
        w[i] = Twist_Words(w[i], w[i + 1], w[i + MIDDLE_OFFSET - STATE_WORDS]);
    w[STATE_WORDS - 1] = Twist_Words(w[STATE_WORDS - 1], w[0], w[MIDDLE_OFFSET - 1]);
    random_generator.next = 0;
}
}  // namespace

void Seed_Random_Number(uint32_t seed) {
    uint32_t x = seed;
    // Two steps of the multiplier fill one word, 16 high bits from each. Leaving next at 624
    // afterwards makes the first draw twist before it hands anything out.
    for (uint32_t& word : random_generator.words) {
        word = x & 0xFFFF0000u;
        x = 69069u * x + 1u;
        word |= (x & 0xFFFF0000u) >> 16;
        x = 69069u * x + 1u;
    }
    random_generator.next = STATE_WORDS;
}

uint32_t Draw_After_Reload() {
    // The reload leaves next at 0, so the draw after it reads a word directly and does not come
    // back here.
    Reload_Random_State();
    return Get_Random_Number();
}

void Get_Random_Numbers(uint32_t* out, int count) {
    // With next at 620 and ten wanted, four words are copied, one comes through the reload, and
    // the last five are copied from the new words.
    while (count > 0) {
        if (random_generator.next >= STATE_WORDS) {
            *out++ = Draw_After_Reload();
            --count;
            continue;
        }
        int n = std::min(count, STATE_WORDS - random_generator.next);
        const uint32_t* words = random_generator.words + random_generator.next;
        for (int i = 0; i < n; ++i)
            out[i] = Temper_Random_Word(words[i]);
        random_generator.next += n;
        out += n;
        count -= n;
    }
}

void Reset_Random_Number_State() {
    for (uint32_t& word : random_generator.words)
        word = 0;
    random_generator.next = NEVER_SEEDED;
}

void Get_Random_State(RANDOM_STATE* state) {
    for (int i = 0; i < STATE_WORDS; ++i)
        state->words[i] = random_generator.words[i];
    state->index = random_generator.next;
}

void Set_Random_State(const RANDOM_STATE& state) {
    for (int i = 0; i < STATE_WORDS; ++i)
        random_generator.words[i] = state.words[i];
    // An index outside 0..625 would read past the words; it reloads instead.
    random_generator.next = (state.index >= 0 && state.index <= NEVER_SEEDED) ? state.index : STATE_WORDS;
}

int Get_Random_Between(int lo, int hi) {
    // The width is an int first, as every caller's table sizes were computed; wrap it
    // in unsigned so a reversed or huge range stays defined.
    int width = static_cast<int>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u);
    int step = static_cast<int>(Get_Random_Real() * static_cast<double>(width));
    return static_cast<int>(static_cast<uint32_t>(lo) + static_cast<uint32_t>(step));
}

float Get_Random_Below_Real(float x) {
    float result = static_cast<float>(Get_Random_Real() * static_cast<double>(x));
    return result > 0.0f ? result : 0.0f;
}

int Apply_Random_Variation(int value, int spread) {
    int factor = 1000;
    int width = static_cast<int>(2 * static_cast<int64_t>(spread));
    for (int draw = 0; draw < 2; ++draw) {
        // Each pass compounds a per mille factor. For a spread of 100, draws of 0.5 and 0.75 give
        // 1000 and 1050, so a value of 200 becomes 210.
        int64_t e = static_cast<int64_t>(Get_Random_Real() * static_cast<double>(width)) - spread + 1000;
        factor = Round_Mul_Div(factor, static_cast<int>(static_cast<uint32_t>(e)), 1000);
    }
    return Round_Mul_Div(value, factor, 1000);
}

int Signed_Round_Sqrt(int n) {
    constexpr int LIMIT = 1000000000;
    // The clamp also keeps -n below within range for INT32_MIN.
    if (n > LIMIT)
        n = LIMIT;
    if (n < -LIMIT)
        n = -LIMIT;
    if (n >= 0)
        return static_cast<int>(std::sqrt(static_cast<double>(n)) + 0.5);
    return -static_cast<int>(std::sqrt(static_cast<double>(-n)) + 0.5);
}

int Get_Rank_Grade_Among(int rank, int number_of_teams) {
    // Among 32 teams rank 0 gives 6 + 7 = 13, rank 16 gives 7 and rank 31 gives 1. With no teams
    // the ratio is 0 and the grade 7.
    int grade = Round_Mul_Div(6, number_of_teams - 2 * rank - 1, number_of_teams) + 7;
    if (grade < 0)
        return 0;
    return grade > 13 ? 13 : grade;
}

int Get_Score_Grade(int score) {
    // Grades are bands 59 wide: 560 and below give 0, 561 gives 1, and 1210 and up give 12.
    int g = static_cast<int>((static_cast<int64_t>(score) + 29) / 59);
    if (g > 21)
        return 12;
    g -= 9;
    return g < 0 ? 0 : g;
}
