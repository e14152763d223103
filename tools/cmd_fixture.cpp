// reviz-tool make-fixture --teams N --seed S OUT: writes the fixture league of N teams
// (2..36) built from seed S as a saved game, for tests and for looking at by hand.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/fixture_league.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
int Run_Make_Fixture(const std::vector<std::string>& args) {
    long teams = 0, seed = 0;
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.bad_number_stops = false;  // a bad value counts as none; a later one may still serve
    if (!Read_Tool_Args(args, {{"--teams", TOOL_NUMBER, 2, 36}, {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl}}, rules, &a)) {
        Print_Tool_Args_Fault("make-fixture", a, "unknown argument");
        return 2;
    }
    bool have_teams = Get_Tool_Number(a, "--teams", &teams);
    bool have_seed = Get_Tool_Number(a, "--seed", &seed);
    std::string out = a.plain.empty() ? "" : a.plain[0];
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
