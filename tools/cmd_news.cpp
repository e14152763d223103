// reviz-tool's looks at the news pages' figures: the point spread and over/under of a
// matchup as the calendar shows them (spread).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/point_spreads.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Loads a saved game and prints the point spread as number and as text, then the over/under, for
// two of its clubs. The figures come from the engine's functions working on the loaded league, so
// the load must come first. Wrong arguments or clubs return 2, a failed load 1.
const char* const SPREAD_USAGE = "spread FILE --visitor T --home T";

int Spread(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args, {{"--visitor", TOOL_NUMBER, 0, 35}, {"--home", TOOL_NUMBER, 0, 35}}, Tool_Args_Rules{},
                        &parsed) ||
        parsed.plain.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", SPREAD_USAGE);
        return 2;
    }
    long visitor = -1, home = -1;
    if (!Get_Tool_Number(parsed, "--visitor", &visitor) || !Get_Tool_Number(parsed, "--home", &home)) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", SPREAD_USAGE);
        return 2;
    }
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    // The parser's range lets through numbers of free slots, and only the loaded league tells
    // which are active. A club paired with itself is refused too.
    if (!Is_Active_Team((int)visitor) || !Is_Active_Team((int)home) || visitor == home) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", SPREAD_USAGE);
        return 2;
    }
    char text[64];
    Format_Point_Spread(nullptr, (int)visitor, (int)home, text, (int)sizeof text);
    std::printf("spread: %d\n", Get_Point_Spread((int)visitor, (int)home));
    std::printf("spread-text: %s\n", text);
    std::printf("over-under: %d\n", Compute_Over_Under((int)visitor, (int)home));
    return 0;
}
}  // namespace

// The 7 skips "spread " in the usage text.
Tool_Command spread("spread", SPREAD_USAGE + 7, Spread);
