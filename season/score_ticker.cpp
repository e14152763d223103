// The score ticker's nine lines. Games fill the three groups in turn, so the fourth game
// of a day overwrites the first.
#include "season/score_ticker.h"

#include <cstdio>

#include "league/team.h"
#include "league/text_utils.h"

namespace {
constexpr int TICKER_TEXT_SIZE = 2048;
constexpr int LAST_NAMED_TEAM = 37;
constexpr int REGULATION_SECONDS = 3600;

// Each group owns three neighbouring slots, so group 1 uses 3, 4 and 5: visitor, home, overtime
// mark. A slot's text and colour share one index and must be written together.
char ticker_texts[TICKER_SLOTS][TICKER_TEXT_SIZE];
uint32_t ticker_colours[TICKER_SLOTS];
}  // namespace

void Clear_Ticker_Scores() {
    for (int slot = 0; slot < TICKER_SLOTS; ++slot) {
        ticker_texts[slot][0] = '\0';
        ticker_colours[slot] = 0;
    }
}

void Set_Ticker_Game_Score(const GAME_STRUCTURE* game, int n) {
    if (game == nullptr || n < 0)
        return;
    int group = n % 3;
    for (int side = 0; side < 2; ++side) {
        int team = side == 0 ? game->visitor : game->home;
        char nickname[TEAM_STRING_SIZE] = "";
        // A team number outside 0..37 keeps the empty nickname, and its line shows just a space
        // and the score.
        if (team >= 0 && team <= LAST_NAMED_TEAM)
            Get_Team_String(nickname, team, TEAM_NICKNAME);
        int slot = 3 * group + side;
        std::snprintf(ticker_texts[slot], TICKER_TEXT_SIZE, "%s %d", nickname, game->score[side]);
        // The comparison is strict, so a tied game leaves both lines white.
        ticker_colours[slot] = game->score[side] > game->score[1 - side] ? TICKER_LEADER : TICKER_WHITE;
    }
    int overtime_slot = 3 * group + 2;
    // Exactly 3600 elapsed seconds still counts as regulation.
    bool overtime = game->elapsed > REGULATION_SECONDS;
    safe_strncpy(ticker_texts[overtime_slot], overtime ? "(OT)" : "", TICKER_TEXT_SIZE);
    ticker_colours[overtime_slot] = overtime ? TICKER_OVERTIME : 0;
}

const char* Get_Ticker_Text(int slot) {
    if (slot < 0 || slot >= TICKER_SLOTS)
        return "";
    // A stored game always writes at least its score, so slot 1 is empty only between a clear and
    // the first game of group 0.
    if (slot == 1 && ticker_texts[slot][0] == '\0')
        return "Simulating...";
    return ticker_texts[slot];
}

uint32_t Get_Ticker_Colour(int slot) {
    return slot >= 0 && slot < TICKER_SLOTS ? ticker_colours[slot] : 0;
}
