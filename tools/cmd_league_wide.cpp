// reviz-tool commands over the league as a whole: a player's rating estimates from his
// statistics, the recentering of every rating on the league's targets, and the summary of
// the clubs' ratings that the development tables are taken from.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "players/aging.h"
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

// The clubs' players as the rating tables count them: the overall at the player's own
// position, its mean over all and by age, the share of 90 or more (as shown, truncated),
// the lowest and highest club mean of its 22 best (a club of fewer: all of them), and the
// share of growth rates stored above 250 (read from the record: the reader would replace
// them). Reading an overall below 25 gives the player new ratings first, with its draws:
// this is a diagnostic of the file, not a step of the game.
int Run_Ratings_Summary(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_League_Args("ratings-summary", args, {}, &a) || a.plain.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool ratings-summary FILE\n");
        return 2;
    }
    if (!Load_League("ratings-summary", a.plain[0]))
        return 1;
    constexpr int BEST = 22;
    struct Band {
        const char* key;
        int lowest, highest;
        double sum = 0.0;
        long count = 0;
    } bands[] = {{"overall-mean", 0, 999}, {"overall-mean-24-and-under", 0, 24}, {"overall-mean-25-to-29", 25, 29},
                 {"overall-mean-30-and-over", 30, 999}};
    long players = 0, ninety = 0, fast_growth = 0;
    double best_low = 0.0, best_high = 0.0;
    bool any_club = false;
    for (int t = 0; t < Get_Number_Of_Teams() && t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Active_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        std::vector<double> overalls;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot))
                continue;
            double overall = Get_Player_Overall_Rating(team, slot);
            int age = Get_Player_Age(team, slot);
            for (Band& band : bands)
                if (age >= band.lowest && age <= band.highest) {
                    band.sum += overall;
                    ++band.count;
                }
            ++players;
            ninety += overall >= 90;
            fast_growth += Get_Stored_Growth_Rate(team, slot) > 250;
            overalls.push_back(overall);
        }
        if (overalls.empty())
            continue;
        size_t best = std::min<size_t>(overalls.size(), BEST);
        std::partial_sort(overalls.begin(), overalls.begin() + static_cast<long>(best), overalls.end(),
                          std::greater<double>());
        double sum = 0.0;
        for (size_t k = 0; k < best; ++k)
            sum += overalls[k];
        double mean = sum / static_cast<double>(best);
        best_low = any_club ? std::min(best_low, mean) : mean;
        best_high = any_club ? std::max(best_high, mean) : mean;
        any_club = true;
    }
    auto share = [players](long n) { return players == 0 ? 0.0 : 100.0 * static_cast<double>(n) / players; };
    std::printf("players: %ld\n", players);
    for (const Band& band : bands)
        std::printf("%s: %.1f\n", band.key, band.count == 0 ? 0.0 : band.sum / static_cast<double>(band.count));
    std::printf("overall-90-or-more: %.1f\n", share(ninety));
    std::printf("best-22-low: %.1f\n", best_low);
    std::printf("best-22-high: %.1f\n", best_high);
    std::printf("growth-above-250: %.1f\n", share(fast_growth));
    return 0;
}

const Tool_Command estimates_command("estimates", "FILE TEAM SLOT [--row R]", Run_Estimates);
const Tool_Command recenter_command("recenter", "FILE --out OUT", Run_Recenter);
const Tool_Command ratings_summary_command("ratings-summary", "FILE", Run_Ratings_Summary);

}  // namespace
