/*
 * Copies the parts of the global Universe that a game between two teams touches into a caller's
 * buffer, and writes them back so that another game can start from the same state. Restoring
 * leaves the buffer unchanged, so one copy serves many games.
 */
#include "tools/game_snapshot.h"

#include <cstring>

#include "league/season_lines.h"

Game_Snapshot::Game_Snapshot() : header(sizeof Universe.header) {
    teams[0] = std::make_unique<TEAM_STRUCTURE>();
    teams[1] = std::make_unique<TEAM_STRUCTURE>();
}

void Take_Game_Snapshot(Game_Snapshot* snapshot, int home, int visitor) {
    snapshot->preferences = Universe.preferences;
    std::memcpy(snapshot->header.data(), &Universe.header, sizeof Universe.header);
    // A snapshot may be used again for other teams, whose lines must not mix with the old ones.
    snapshot->lines.clear();
    snapshot->team_numbers[0] = home;
    snapshot->team_numbers[1] = visitor;
    for (int k = 0; k < 2; ++k) {
        int team = snapshot->team_numbers[k];
        // The first statistic of a season makes a player's line for it: make them before
        // the copy, so that the game finds them and the copy links them.
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            int line = Get_Current_Season_Line(static_cast<TNUM>(team), static_cast<INDEX>(slot));
            if (line >= 0)
                snapshot->lines.emplace_back(line, Universe.season_lines[line]);
        }
        *snapshot->teams[k] = Universe.teams[team];
    }
}

// Needs a snapshot that has been taken: a new one holds team numbers of -1, which are no valid
// index.
void Restore_Game_Snapshot(const Game_Snapshot& snapshot, GAME_STRUCTURE* record) {
    Universe.preferences = snapshot.preferences;
    std::memcpy(&Universe.header, snapshot.header.data(), sizeof Universe.header);
    for (int k = 0; k < 2; ++k)
        Universe.teams[snapshot.team_numbers[k]] = *snapshot.teams[k];
    for (const auto& [line, value] : snapshot.lines)
        Universe.season_lines[line] = value;
    std::memset(record, 0, sizeof *record);
    Universe.work_area[WORK_HTML_HEAD] = 0;
    Universe.work_area[WORK_HTML_PLAY_BY_PLAY] = 0;
    Universe.work_area[WORK_HTML_BOX_TABLES] = 0;
}
