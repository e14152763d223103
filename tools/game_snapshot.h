// The league as it was before one game, for the tools and benchmarks that play many games
// from the same league: the two teams (players, records, totals, playbooks and their
// usage), the current season lines of their players, the block's header and settings.
// Taking it makes the players' lines of the season where they have none yet, as their
// first game would. Putting it back also empties the game record and the game's page
// buffers, so no file of the game is ever written.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "league/universe.h"

struct Game_Snapshot {
    Game_Snapshot();
    USER_PREFERENCE_BLOCK preferences;
    std::vector<uint8_t> header;
    std::unique_ptr<TEAM_STRUCTURE> teams[2];
    int team_numbers[2] = {-1, -1};
    std::vector<std::pair<int, SEASON_LINE>> lines;
};

void Take_Game_Snapshot(Game_Snapshot* snapshot, int home, int visitor);
void Restore_Game_Snapshot(const Game_Snapshot& snapshot, GAME_STRUCTURE* record);
