// reviz-tool's looks at the league's news texts: the six news ticker messages as the
// ticker builds them (ticker).
#include <cstdio>
#include <string>
#include <vector>

#include "league/savefile.h"
#include "shell/news_ticker.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
const char* const TICKER_USAGE = "ticker FILE";

int Ticker(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args, {}, Tool_Args_Rules{}, &parsed) || parsed.plain.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", TICKER_USAGE);
        return 2;
    }
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    Build_Ticker_Messages();
    for (int n = 0; n < TICKER_MESSAGES; ++n)
        std::printf("message.%d: %s\n", n, Get_Ticker_Message(n));
    return 0;
}
}  // namespace

Tool_Command ticker("ticker", TICKER_USAGE + 7, Ticker);
