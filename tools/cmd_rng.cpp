// reviz-tool rng --seed S -n N: the first N draws of the game's generator after seeding
// with S, one a line, to check a build's sequence against a known one.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "league/random.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
int Run_Rng(const std::vector<std::string>& args) {
    long seed = 0, count = 0;
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "";  // every argument is an option and its value
    rules.bad_number_stops = false;
    rules.unknown_takes_value = true;
    if (!Read_Tool_Args(args, {{"--seed", TOOL_UNSIGNED, 0, 0xFFFFFFFFl}, {"-n", TOOL_UNSIGNED, 1, 100000000l}},
                        rules, &a)) {
        Print_Tool_Args_Fault("rng", a, "unknown argument");
        return 2;
    }
    bool have_seed = Get_Tool_Number(a, "--seed", &seed);
    bool have_count = Get_Tool_Number(a, "-n", &count);
    if (!have_seed || !have_count) {
        std::fprintf(stderr, "usage: reviz-tool rng --seed S -n N\n");
        return 2;
    }
    Seed_Random_Number(static_cast<uint32_t>(seed));
    for (long i = 0; i < count; ++i)
        std::printf("%u\n", Get_Random_Number());
    return 0;
}

const Tool_Command rng_command("rng", "--seed S -n N", Run_Rng);
}  // namespace
