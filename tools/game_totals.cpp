/*
 * Turns a finished game's record into readable totals and prints them as key and value lines.
 * Get_Game_Side_Totals picks one side's counters out of the record's raw arrays, and
 * Print_Game_Side_Totals writes them under a caller's prefix. Print_Game_Player_Lines works
 * straight from the record. Positions and names come from the live league, so the rosters must
 * still match the game.
 */
#include "tools/game_totals.h"

#include <cstdio>

#include "league/player.h"
#include "league/player_names.h"

namespace {
// Labels of the five counters of a game line by position group (quarterbacks apart).
const char* const LINE_LABELS[5][5] = {
    {"rush", "rush-yds", "rec", "rec-yds", "td"},
    {"", "", "", "", ""},
    {"half-sacks", "int", "tkl", "ast", "td"},
    {"xp-att", "xp-made", "fg-att", "fg-made", ""},
    {"att", "comp", "yds", "td", "int"},
};

// Gives the row of LINE_LABELS; quarterbacks have row 4 to themselves.
int Line_Group(int position) {
    return position == POS_QB ? 4 : Get_Position_Category(position);
}
}  // namespace

Game_Side_Totals Get_Game_Side_Totals(const GAME_STRUCTURE* game, int side) {
    const int16_t* t = game->team_game_totals[side];
    const int8_t* s = game->team_game_stats[side];
    Game_Side_Totals totals{};
    totals.plays = s[0];
    totals.rush_att = t[5];
    totals.rush_yds = t[6];
    totals.pass_att = t[7];
    totals.comp = t[8];
    totals.pass_yds = t[9];
    totals.fumbles_lost = s[8];
    // t[10] includes the fumbles lost, so they are taken off: 3 with 1 fumble lost leaves 2
    // interceptions.
    totals.ints = t[10] - s[8];
    // Sacks are counted for the side that makes them, so the ones suffered stand in the other
    // side's totals.
    totals.sacked = game->team_game_totals[1 - side][11];
    totals.penalties = t[12];
    totals.penalty_yds = t[13];
    totals.punts = s[6];
    totals.top = t[18];
    TNUM team = side == 1 ? game->home : game->visitor;
    for (int slot = 0; slot < GAME_ROSTER_PLACES; ++slot) {
        int position = Get_Player_Vital_Stat(team, static_cast<INDEX>(slot), VITAL_POSITION);
        // Places without a player ID are skipped. Counters 2 and 3 mean field goals only on a
        // kicker's line; for other groups they hold something else.
        if (game->player_ids[side][slot] > 0 && Get_Position_Category(position) == CATEGORY_KICKER) {
            totals.fg_att += game->player_lines[side][slot][2];
            totals.fg_made += game->player_lines[side][slot][3];
        }
    }
    return totals;
}

void Print_Game_Side_Totals(const char* prefix, const Game_Side_Totals& t) {
    const struct {
        const char* key;
        int value;
    } rows[] = {
        {"plays", t.plays},         {"rush-att", t.rush_att},   {"rush-yds", t.rush_yds},
        {"pass-att", t.pass_att},   {"comp", t.comp},           {"pass-yds", t.pass_yds},
        {"int", t.ints},            {"sacked", t.sacked},       {"fumbles-lost", t.fumbles_lost},
        {"penalties", t.penalties}, {"penalty-yds", t.penalty_yds}, {"punts", t.punts},
        {"fg-made", t.fg_made},     {"fg-att", t.fg_att},
    };
    for (const auto& row : rows)
        std::printf("%s.%s: %d\n", prefix, row.key, row.value);
    // Held in seconds: 1805 prints as 30:05.
    std::printf("%s.top: %d:%02d\n", prefix, t.top / 60, t.top % 60);
}

void Print_Game_Player_Lines(const GAME_STRUCTURE* game) {
    for (int side = 0; side < 2; ++side) {
        TNUM team = side == 1 ? game->home : game->visitor;
        for (int slot = 0; slot < GAME_ROSTER_PLACES; ++slot) {
            const int16_t* line = game->player_lines[side][slot];
            // A player whose five counters are all zero gets no line.
            if (!line[0] && !line[1] && !line[2] && !line[3] && !line[4])
                continue;
            INDEX s = static_cast<INDEX>(slot);
            char position[8] = "", name[FULL_NAME_SIZE];
            int code = Get_Player_Position_Name(position, team, s);
            Get_Player_Full_Name(team, s, name);
            int group = Line_Group(code);
            std::printf("%s.player: %s %s:", side ? "home" : "visitor", position, name);
            // Counters with an empty label are left out, and a group outside the table prints the
            // name alone.
            for (int k = 0; k < 5; ++k)
                if (group >= 0 && group < 5 && LINE_LABELS[group][k][0])
                    std::printf(" %d %s", line[k], LINE_LABELS[group][k]);
            std::printf("\n");
        }
    }
}
