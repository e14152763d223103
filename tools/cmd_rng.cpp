// reviz-tool rng --seed S -n N: the first N draws of the game's generator after seeding
// with S, one a line, to check a build's sequence against a known one.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "league/random.h"
#include "tools/tool_commands.h"

namespace {
bool Parse_Unsigned(const std::string& text, unsigned long long limit, unsigned long long* value) {
    if (text.empty() || text[0] == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    unsigned long long parsed = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed > limit)
        return false;
    *value = parsed;
    return true;
}

int Run_Rng(const std::vector<std::string>& args) {
    unsigned long long seed = 0, count = 0;
    bool have_seed = false, have_count = false;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "rng: missing value after %s\n", args[i].c_str());
            return 2;
        }
        if (args[i] == "--seed") {
            have_seed = Parse_Unsigned(args[i + 1], 0xFFFFFFFFull, &seed);
        } else if (args[i] == "-n") {
            have_count = Parse_Unsigned(args[i + 1], 100000000ull, &count);
        } else {
            std::fprintf(stderr, "rng: unknown argument %s\n", args[i].c_str());
            return 2;
        }
    }
    if (!have_seed || !have_count) {
        std::fprintf(stderr, "usage: reviz-tool rng --seed S -n N\n");
        return 2;
    }
    Seed_Random_Number(static_cast<uint32_t>(seed));
    for (unsigned long long i = 0; i < count; ++i)
        std::printf("%u\n", Get_Random_Number());
    return 0;
}

const Tool_Command rng_command("rng", "--seed S -n N", Run_Rng);
}  // namespace
