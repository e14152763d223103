// Game statistics crediting. A roster slot keeps its game line, so when two players
// trade slots during a game their lines trade with them; a player coming from a team not
// in the game (or from a slot past 79, which has no line) brings none.
#include "engine/stat_crediting.h"

#include <algorithm>
#include <cstring>

namespace {
int16_t* Find_Game_Line(GAME_STRUCTURE* game, int team, int slot) {
    if (slot < 0 || slot >= GAME_ROSTER_PLACES)
        return nullptr;
    if (team == game->visitor)
        return game->player_lines[0][slot];
    if (team == game->home)
        return game->player_lines[1][slot];
    return nullptr;
}
}  // namespace

void Swap_Game_Player_Lines(GAME_STRUCTURE* game, int team_a, int slot_a, int team_b, int slot_b) {
    if (!game)
        return;
    int16_t* a = Find_Game_Line(game, team_a, slot_a);
    int16_t* b = Find_Game_Line(game, team_b, slot_b);
    if (a && b)
        std::swap_ranges(a, a + GAME_LINE_COUNTERS, b);
    else if (a)
        std::memset(a, 0, GAME_LINE_COUNTERS * sizeof *a);
    else if (b)
        std::memset(b, 0, GAME_LINE_COUNTERS * sizeof *b);
}
