// reviz-tool's looks at the league's news texts: the six news ticker messages as the
// ticker builds them (ticker), and a player's scouting sentence with the stage, levels
// and variant it was chosen by (evaluate).
#include <cstdio>
#include <string>
#include <vector>

#include "league/game_date.h"
#include "league/player.h"
#include "league/savefile.h"
#include "news/player_evaluation.h"
#include "shell/news_ticker.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Holds two commands that each load a saved game and print texts built from it. One builds all
// ticker messages and then reads them by number; the other evaluates one player and prints the
// sentence beside the values behind it. Both return 2 for bad arguments and 1 when the save does
// not load.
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
    // Builds the whole set first; the loop below only fetches the results.
    Build_Ticker_Messages();
    for (int n = 0; n < TICKER_MESSAGES; ++n)
        std::printf("message.%d: %s\n", n, Get_Ticker_Message(n));
    return 0;
}
}  // namespace

Tool_Command ticker("ticker", TICKER_USAGE + 7, Ticker);

namespace {
const char* const EVALUATE_USAGE = "evaluate FILE TEAM SLOT [--month M]";

int Evaluate(const std::vector<std::string>& args) {
    Tool_Args parsed;
    long team = -1, slot = -1, month = -1;
    Tool_Args_Rules rules;
    // Lets the command take three plain arguments: file, team and slot.
    rules.one_plain = false;
    if (!Read_Tool_Args(args, {{"--month", TOOL_NUMBER, 0, 11}}, rules, &parsed) || parsed.plain.size() != 3 ||
        !Get_Plain_Number(parsed, 1, 0, 40, &team) || !Get_Plain_Number(parsed, 2, 0, 99, &slot)) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", EVALUATE_USAGE);
        return 2;
    }
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    // The ranges above only bound the numbers; whether the slot holds a player is known after the
    // load.
    if (!Is_Valid_Player((TNUM)team, (INDEX)slot)) {
        std::fprintf(stderr, "reviz-tool: no player in team %ld slot %ld\n", team, slot);
        return 1;
    }
    // Months count from 0, so 11 is the last. Without the option the loaded game's month is used.
    if (!Get_Tool_Number(parsed, "--month", &month))
        month = Get_Current_Month();
    static PLAYER_EVALUATION evaluation;
    Evaluate_Player((TNUM)team, (INDEX)slot, (int)month, &evaluation);
    std::printf("stage: %d\n", evaluation.stage);
    std::printf("level: %d\n", evaluation.level);
    std::printf("shown-level: %d\n", evaluation.shown_level);
    std::printf("variant: %d\n", evaluation.variant);
    std::printf("text: %s\n", evaluation.text);
    return 0;
}
}  // namespace

// The 9 skips "evaluate " in the usage text.
Tool_Command evaluate("evaluate", EVALUATE_USAGE + 9, Evaluate);
