// reviz-tool make-league: makes the built-in league of a season and saves it. Run it in
// the game folder (or name the folder with --game), where the cities, the season's
// league and teams files, the name lists and the draft files are.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "league/savefile.h"
#include "platform/debug_output.h"
#include "tools/league_maker.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
int Usage() {
    std::fprintf(stderr, "usage: reviz-tool make-league --year Y --seed S [--game DIR] OUT\n");
    return 2;
}

int Run_Make_League(const std::vector<std::string>& args) {
    long year = -1, seed = -1;
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args,
                        {{"--year", TOOL_NUMBER, 1951, 2100},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--game", TOOL_TEXT, 0, 0}},
                        rules, &a))
        return Usage();
    Get_Tool_Number(a, "--year", &year);
    Get_Tool_Number(a, "--seed", &seed);
    std::string game = Get_Tool_Text(a, "--game");
    std::string out = a.plain.empty() ? "" : a.plain[0];
    if (year < 0 || seed < 0 || out.empty())
        return Usage();
    if (!game.empty() && chdir(game.c_str()) != 0) {
        std::fprintf(stderr, "make-league: no game folder %s\n", game.c_str());
        return 1;
    }
    // The build runs this command: the log stays in the folder's "debug.txt" instead of
    // filling the build's output.
    Set_Debugger_Output_Sink([](const char*) {});
    League_Maker_Options options;
    options.year = static_cast<int>(year);
    options.seed = static_cast<uint32_t>(seed);
    if (!Make_League(options))
        return 1;
    int saved = Save_Game(out.c_str(), nullptr);
    if (saved != 0) {
        std::fprintf(stderr, "make-league: could not save %s (%d)\n", out.c_str(), saved);
        return 1;
    }
    return 0;
}

const Tool_Command make_league_command("make-league", "--year Y --seed S [--game DIR] OUT", Run_Make_League);
}  // namespace
