// Fictional Players: the invented careers of the real players.
#include "setup/fictional_players.h"

#include <algorithm>

#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "players/player_value.h"

namespace {
constexpr int ROUND_THRESHOLDS[] = {59, 63, 66, 69, 75, 80, 85, 90, 93};
constexpr int KICKER = 13;
constexpr int PUNTER = 14;
constexpr int LATEST_ROUND = 6;
constexpr int MERGE_PASSES = 3;
constexpr int CATEGORY_BALL_CARRIERS = 0;
constexpr int CATEGORY_DEFENSE = 2;

SEASON_LINE& Line_Record(int line) { return Universe.season_lines[line]; }

// The cap an invented career puts on one statistic of the previous season's line.
int Capped_Stat(int category, int stat, int value) {
    if (category == CATEGORY_DEFENSE && stat == 4)
        return std::min(value, 26);
    if (category == CATEGORY_BALL_CARRIERS && stat == 5)
        return std::min(value, 3900);
    if (category == CATEGORY_BALL_CARRIERS && stat == 8)
        return std::min(value, 1600);
    return value;
}
}  // namespace

int Get_Fictional_Draft_Round(int potential, int draw, int position) {
    int reached = 0;
    for (int threshold : ROUND_THRESHOLDS) {
        if (potential < threshold)
            break;
        ++reached;
    }
    int round = LATEST_ROUND - (reached + draw) / 2;
    if (position == KICKER || position == PUNTER)
        round = (round + 1) / 2 + 3;
    // The best prospects with the best draw would reach round 0, whose picks read as
    // "Signed" on the card: they are first-rounders.
    return std::max(round, 1);
}

void Assign_Fictional_Draft_Slot(TNUM team, INDEX slot) {
    int teams = std::max(Get_Number_Of_Teams(), 1);
    int potential = static_cast<int>(Get_Player_Potential(team, slot));
    int draw = std::min(Get_Random_Int(5), 4);
    int round = Get_Fictional_Draft_Round(potential, draw, Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    int pick = (round - 1) * teams + std::min(Get_Random_Int(teams), teams - 1) + 1;
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_SLOT, round * 100000 + pick);
}

void Merge_Player_Season_Lines(TNUM team, INDEX slot) {
    int n = Count_Player_Season_Lines(team, slot);
    int passes = std::min(n, MERGE_PASSES);
    for (int pass = 0; pass < passes; ++pass)
        for (int k = 0; k + 1 < n;) {
            int earlier = Get_Player_Season_Line(team, slot, k);
            int later = Get_Player_Season_Line(team, slot, k + 1);
            if (Line_Record(earlier).year != Line_Record(later).year) {
                ++k;
                continue;
            }
            for (int s = 0; s < SEASON_LINE_STATS; ++s)
                Line_Record(earlier).stats[s] += Line_Record(later).stats[s];
            Delete_Player_Season_Line(team, slot, k + 1);
            --n;
        }
}

void Settle_Previous_Season_Line(TNUM team, INDEX slot, int year) {
    int n = Count_Player_Season_Lines(team, slot);
    for (int k = 0; k < n; ++k) {
        SEASON_LINE& line = Line_Record(Get_Player_Season_Line(team, slot, k));
        if (line.level >= 0)
            line.team = team;
    }
    Clear_Player_Season_Stats(team, slot, SEASON_PREVIOUS);
    int category = Get_Position_Category(Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    for (int k = 0; k < n; ++k) {
        SEASON_LINE& line = Line_Record(Get_Player_Season_Line(team, slot, k));
        if (line.year != year - 1 || line.level < 0)
            continue;
        for (int s = 0; s < SEASON_LINE_STATS; ++s) {
            line.stats[s] = Capped_Stat(category, s, line.stats[s]);
            Add_To_Player_Stat(team, slot, SEASON_PREVIOUS, s, line.stats[s]);
        }
    }
}
