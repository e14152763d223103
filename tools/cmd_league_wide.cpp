// reviz-tool commands over the league as a whole: a player's rating estimates from his
// statistics, and the recentering of every rating on the league's targets.
#include <cstdio>
#include <string>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "players/ratings_from_stats.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

constexpr int LAST_STATISTICS_ROW = SEASON_FIRST_LINE + MAX_PLAYER_SEASON_LINES - 1;

bool Read_League_Args(const char* command, const std::vector<std::string>& args,
                      std::initializer_list<Tool_Option> known, Tool_Args* out) {
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    return Read_Tool_Args(args, known, rules, out);
}

bool Load_League(const char* command, const std::string& path) {
    if (!Load_Game(path.c_str())) {
        std::fprintf(stderr, "%s: could not load %s\n", command, path.c_str());
        return false;
    }
    return true;
}

bool Save_League(const char* command, const std::string& path) {
    if (Save_Game(path.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "%s: could not save %s\n", command, path.c_str());
        return false;
    }
    return true;
}

// Reading an estimate may regenerate a player whose overall is below 25, with its draws:
// this is a diagnostic of the file, not a step of the game.
int Run_Estimates(const std::vector<std::string>& args) {
    Tool_Args a;
    long team = 0, slot = 0, row = SEASON_PROJECTION;
    bool good = Read_League_Args("estimates", args, {{"--row", TOOL_NUMBER, 0, LAST_STATISTICS_ROW}}, &a) &&
                a.plain.size() == 3 && Get_Plain_Number(a, 1, 0, TOTAL_NUMBER_OF_TEAMS - 1, &team) &&
                Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot);
    if (good && Has_Tool_Option(a, "--row"))
        good = Get_Tool_Number(a, "--row", &row);
    if (!good) {
        std::fprintf(stderr, "usage: reviz-tool estimates FILE TEAM SLOT [--row R]\n");
        return 2;
    }
    if (!Load_League("estimates", a.plain[0]))
        return 1;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    if (!Is_Valid_Player(t, s)) {
        std::fprintf(stderr, "estimates: no player in team %ld slot %ld\n", team, slot);
        return 1;
    }
    int season = static_cast<int>(row);
    for (int code = 200; code <= 233; ++code)
        std::printf("code.%d: %d\n", code, Get_Player_Stat(t, s, season, code));
    for (int code = 299; code <= 305; ++code)
        std::printf("code.%d: %d\n", code, Get_Player_Stat(t, s, season, code));
    for (int rating = 0; rating < NUMBER_OF_RATINGS; ++rating)
        std::printf("rating.%d: %d\n", rating, static_cast<int>(Get_Player_Rating_From_Stats(t, s, rating)));
    return 0;
}

int Run_Recenter(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_League_Args("recenter", args, {{"--out", TOOL_TEXT, 0, 0}}, &a) || a.plain.size() != 1 ||
        !Has_Tool_Option(a, "--out")) {
        std::fprintf(stderr, "usage: reviz-tool recenter FILE --out OUT\n");
        return 2;
    }
    if (!Load_League("recenter", a.plain[0]))
        return 1;
    // The figures before are taken over the starters the recentering itself will see.
    Auto_Set_All_Depth_Charts(1);
    constexpr int FIRST = RATING_ACCURACY;
    float mean_before[NUMBER_OF_RATINGS] = {}, mad_before[NUMBER_OF_RATINGS] = {};
    for (int r = FIRST; r < NUMBER_OF_RATINGS; ++r) {
        mean_before[r] = Get_League_Rating_Mean(r);
        mad_before[r] = Get_League_Rating_Deviation(r);
    }
    Recenter_League_Ratings();
    for (int r = FIRST; r < NUMBER_OF_RATINGS; ++r) {
        std::printf("rating.%d.mean-before: %.3f\n", r, static_cast<double>(mean_before[r]));
        std::printf("rating.%d.mean-after: %.3f\n", r, static_cast<double>(Get_League_Rating_Mean(r)));
        std::printf("rating.%d.mad-before: %.3f\n", r, static_cast<double>(mad_before[r]));
        std::printf("rating.%d.mad-after: %.3f\n", r, static_cast<double>(Get_League_Rating_Deviation(r)));
    }
    return Save_League("recenter", Get_Tool_Text(a, "--out")) ? 0 : 1;
}

const Tool_Command estimates_command("estimates", "FILE TEAM SLOT [--row R]", Run_Estimates);
const Tool_Command recenter_command("recenter", "FILE --out OUT", Run_Recenter);

}  // namespace
