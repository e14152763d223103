// The player evaluation: stage, level and variant, the sentence taken from the table and
// its tokens filled. The variant comes from a hash of the player's identifier and the
// date, so a player reads the same sentence all month and another the next.
#include "news/player_evaluation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/season_stats.h"
#include "news/news_tokens.h"
#include "players/player_value.h"
#include "players/scouting.h"

const int EVALUATION_LEVEL_STEPS[EVALUATION_LEVELS - 1] = {59, 63, 66, 69, 75, 80, 85, 90, 93};

namespace {
constexpr int VITAL_PEAK_START_AGE = 21;
constexpr int VITAL_DECLINE_AGE = 22;
constexpr int GAMES = 0;

// (n / 10)^3 + 10 (n mod 10)^3 + s^2 + m^2 in 32 bits that wrap, as a remainder 0..9 of
// its magnitude (taken in 64 bits, so the most negative value is no trouble).
int Variant_Hash(int n, int season, int month) {
    auto cube = [](int32_t x) { return (uint32_t)x * (uint32_t)x * (uint32_t)x; };
    uint32_t hash = cube(n / 10) + 10u * cube(n % 10) + (uint32_t)season * (uint32_t)season +
                    (uint32_t)month * (uint32_t)month;
    int64_t h = (int32_t)hash;
    return (int)((h < 0 ? -h : h) % 10);
}

int Potential_Level(TNUM team, INDEX slot) {
    int potential = (int)Get_Player_Potential(team, slot);
    int level = 0;
    for (int step : EVALUATION_LEVEL_STEPS)
        level += potential >= step ? 1 : 0;
    return level;
}

bool Has_Slump(const char* sentence) { return std::strstr(sentence, "slump") != nullptr; }
}  // namespace

int Scout_Evaluation_Level(int level, int scouting_error, int position) {
    int a = level + scouting_error / 5;
    if (a > 9)
        a = 18 - a;
    if (a < 0)
        a = -a;
    if (a < 2)
        a = std::min(a + 2, level);
    else if (a == 9)
        a = level < 7 ? 7 : level;
    if (position >= NUMBER_OF_POSITIONS)
        position = Translate_Expanded_Position(position);
    if (position == POS_K || position == POS_P)
        a = std::clamp(a / 2 + 4, 4, 6);
    else if (position == POS_FB)
        a = std::clamp(a + 2, 3, 6);
    return std::clamp(a, 0, EVALUATION_LEVELS - 1);
}

int Get_Player_Career_Stage(TNUM team, INDEX slot) {
    int age = Get_Player_Age(team, slot);
    int peak = Get_Player_Vital_Stat(team, slot, VITAL_PEAK_START_AGE);
    int decline = Get_Player_Vital_Stat(team, slot, VITAL_DECLINE_AGE);
    if (age <= peak && age <= 25)
        return STAGE_YOUNG;
    bool idle = Get_Player_Stat(team, slot, SEASON_PREVIOUS, GAMES) == 0 &&
                Get_Player_Stat(team, slot, SEASON_CURRENT, GAMES) == 0;
    if ((age >= decline && age >= 33) || (age >= 30 && idle))
        return STAGE_VETERAN;
    return STAGE_PRIME;
}

void Evaluate_Player(TNUM team, INDEX slot, int month, PLAYER_EVALUATION* out) {
    *out = PLAYER_EVALUATION{};
    if (!Is_Valid_Player(team, slot))
        return;
    out->level = Potential_Level(team, slot);
    out->stage = Get_Player_Career_Stage(team, slot);
    int experience = Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE);
    int season = Get_Season_Number();
    out->variant = Variant_Hash(Get_Player_ID(team, slot), season, month);
    out->shown_level = Scout_Evaluation_Level(out->level, Get_Scouting_Error(team, slot, Get_Player_ID(team, slot)),
                                              Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    const char* const* cell = EVALUATION_SENTENCES[out->stage][out->shown_level];
    // A young player who has hardly played has had no chance to go through a slump.
    if (out->stage == STAGE_YOUNG && experience < 2 && Has_Slump(cell[out->variant])) {
        int start = Variant_Hash(slot, season, month);
        for (int t = 0; t < EVALUATION_VARIANTS && Has_Slump(cell[out->variant]); ++t)
            out->variant = (t + start) % EVALUATION_VARIANTS;
    }
    const char* sentence = cell[out->variant];
    // Free agents, the hall of fame and the draft pool have no team to name.
    if (team >= FREE_AGENT_TEAM && std::strstr(sentence, "{TEAM"))
        return;
    std::snprintf(out->text, sizeof out->text, "%s", sentence);
    Substitute_News_Strings(team, slot, out->text);
}

void Get_Player_Evaluation_Text(TNUM team, INDEX slot, char* buffer) {
    static PLAYER_EVALUATION evaluation;
    Evaluate_Player(team, slot, Get_Current_Month(), &evaluation);
    std::snprintf(buffer, NEWS_TEXT_SIZE, "%s", evaluation.text);
}
