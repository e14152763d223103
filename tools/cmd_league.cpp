// reviz-tool make-league: makes the built-in league of a season and saves it. Run it in
// the game folder (or name the folder with --game), where the cities, the season's
// league and teams files, the name lists and the draft files are.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "league/savefile.h"
#include "platform/debug_output.h"
#include "tools/league_maker.h"
#include "tools/tool_commands.h"

namespace {
bool Parse_Number(const std::string& text, long low, long high, long* value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: reviz-tool make-league --year Y --seed S [--game DIR] OUT\n");
    return 2;
}

int Run_Make_League(const std::vector<std::string>& args) {
    long year = -1, seed = -1;
    std::string game, out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool option = a == "--year" || a == "--seed" || a == "--game";
        if (option && i + 1 >= args.size())
            return Usage();
        if (a == "--year") {
            if (!Parse_Number(args[++i], 1951, 2100, &year))
                return Usage();
        } else if (a == "--seed") {
            if (!Parse_Number(args[++i], 0, 0xFFFFFFFFl, &seed))
                return Usage();
        } else if (a == "--game") {
            game = args[++i];
        } else if (a.rfind("--", 0) == 0 || !out.empty()) {
            return Usage();
        } else {
            out = a;
        }
    }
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
