// reviz-tool make-stats --seed S --out DIR [--structure FOLDER]: the statistics input files
// of 1951..2020 for one fictional population, written into DIR/Input/Stats. Run in a game
// folder: it takes the cities, the name lists and (by default) the season-structure table
// from there. An unreadable or inconsistent table is refused and nothing is written.
#include <cstdio>
#include <string>
#include <vector>

#include "league/random.h"
#include "tools/stats_maker.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
int Run_Make_Stats(const std::vector<std::string>& args) {
    const char* usage = "usage: reviz-tool make-stats --seed S --out DIR [--structure FOLDER]\n";
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args,
                        {{"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl}, {"--out", TOOL_TEXT, 0, 0}, {"--structure", TOOL_TEXT, 0, 0}},
                        rules, &a) ||
        !a.plain.empty()) {
        Print_Tool_Args_Fault("make-stats", a, "bad argument");
        std::fputs(usage, stderr);
        return 2;
    }
    long seed = -1;
    std::string out = Get_Tool_Text(a, "--out");
    if (!Get_Tool_Number(a, "--seed", &seed) || out.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::string folder = Has_Tool_Option(a, "--structure") ? Get_Tool_Text(a, "--structure") : STRUCTURE_FOLDER;
    Season_Table table;
    std::string fault;
    if (!Read_Season_Table(folder, &table, &fault)) {
        std::fprintf(stderr, "make-stats: %s\n", fault.c_str());
        return 1;
    }
    Seed_Random_Number(static_cast<uint32_t>(seed));
    Stats_Maker_Summary summary;
    if (!Make_Statistics(table, static_cast<unsigned>(seed), out, &summary, &fault)) {
        std::fprintf(stderr, "make-stats: %s\n", fault.c_str());
        return 1;
    }
    std::printf("seasons: %d\n", summary.seasons);
    std::printf("players: %d\n", summary.players);
    std::printf("season-lines: %ld\n", summary.season_lines);
    std::printf("max-roster-lines: %d\n", summary.max_roster_lines);
    std::printf("max-window-lines: %d\n", summary.max_window_lines);
    for (const auto& [year, count] : summary.rookies)
        std::printf("rookies.%d: %d\n", year, count);
    return 0;
}

const Tool_Command make_stats_command("make-stats", "--seed S --out DIR [--structure FOLDER]", Run_Make_Stats);
}  // namespace
