// reviz-tool make-fixture --teams N --seed S OUT: writes the fixture league of N teams
// (2..36) built from seed S as a saved game, for tests and for looking at by hand.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/fixture_league.h"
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

int Run_Make_Fixture(const std::vector<std::string>& args) {
    long teams = 0, seed = 0;
    bool have_teams = false, have_seed = false;
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        bool option = args[i] == "--teams" || args[i] == "--seed";
        if (option && i + 1 >= args.size()) {
            std::fprintf(stderr, "make-fixture: missing value after %s\n", args[i].c_str());
            return 2;
        }
        if (args[i] == "--teams")
            have_teams = Parse_Number(args[++i], 2, 36, &teams);
        else if (args[i] == "--seed")
            have_seed = Parse_Number(args[++i], 0, 0xFFFFFFFFl, &seed);
        else if (out.empty() && args[i][0] != '-')
            out = args[i];
        else {
            std::fprintf(stderr, "make-fixture: unknown argument %s\n", args[i].c_str());
            return 2;
        }
    }
    if (!have_teams || !have_seed || out.empty()) {
        std::fprintf(stderr, "usage: reviz-tool make-fixture --teams N --seed S OUT  (N 2..36)\n");
        return 2;
    }
    Fixture_Options options;
    options.teams = static_cast<int>(teams);
    options.seed = static_cast<uint32_t>(seed);
    if (!Write_Fixture_League(options, out.c_str())) {
        std::fprintf(stderr, "make-fixture: could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("file: %s\nteams: %ld\nseed: %ld\n", out.c_str(), teams, seed);
    return 0;
}

const Tool_Command make_fixture_command("make-fixture", "--teams N --seed S OUT", Run_Make_Fixture);
}  // namespace
