// reviz-tool commands of the player lists and the trade dialogs: every column of one
// player as the lists show it, and the trade partner's remark for a score.
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/trade_offer_response.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "shell/listview.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// The text starts with the command word so that one string serves both the usage line and, past
// that word, the registration at the end.
constexpr const char* COLUMN_USAGE = "column FILE TEAM SLOT [--season S]";

int Run_Column(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    long team = 0, slot = 0, season = 0;
    // A parsing fault is explained before the usage line; a wrong count or an out-of-range number
    // below prints the usage alone.
    if (!Read_Tool_Args(args, {{"--season", TOOL_NUMBER, 0, 33}}, rules, &a)) {
        Print_Tool_Args_Fault("column", a, "unknown option", {{"--season", "season"}});
        std::fprintf(stderr, "usage: reviz-tool %s\n", COLUMN_USAGE);
        return 2;
    }
    // The count is tested first, so plain arguments 1 and 2 exist when they are read; argument 0
    // is the file.
    if (a.plain.size() != 3 || !Get_Plain_Number(a, 1, 0, TOTAL_NUMBER_OF_TEAMS - 1, &team) ||
        !Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot)) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", COLUMN_USAGE);
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "column: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    // The ranges above only prove that the slot can exist. Whether a player fills it is known once
    // the league is loaded.
    if (!Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot))) {
        std::fprintf(stderr, "column: no player in team %ld slot %ld\n", team, slot);
        return 1;
    }
    // The column call takes no season, so the choice travels through this preference and must be
    // set before the loop. Without the option the preference stays as it is.
    if (Get_Tool_Number(a, "--season", &season))
        Set_User_Preference(PREFERENCE_STAT_PERIOD, static_cast<int>(season));
    char text[LISTVIEW_TEXT_SIZE];
    for (const LISTVIEW_COLUMN_ENTRY& entry : LISTVIEW_COLUMN_TABLE) {
        // The call fills the shared buffer and returns the number, so both are printed before the
        // next column overwrites the text.
        int value = Get_Player_Column_Value(text, entry.id, static_cast<int>(team), static_cast<int>(slot));
        std::printf("column.%d: %s | %d\n", entry.id, text, value);
    }
    return 0;
}

constexpr const char* REMARK_USAGE = "remark --score S [--seed N]";

int Run_Remark(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    long score = 0, seed = 0;
    // The limits fit the 32-bit casts below, so neither the score nor the seed is cut.
    if (!Read_Tool_Args(args, {{"--score", TOOL_NUMBER, -2147483647L, 2147483647L}, {"--seed", TOOL_UNSIGNED, 0, 4294967295L}},
                        rules, &a) ||
        !a.plain.empty() || !Get_Tool_Number(a, "--score", &score)) {
        // Arguments can parse well and still be refused, for a missing score or a stray plain one;
        // then there is no fault to explain.
        if (a.fault != TOOL_ARGS_FINE)
            Print_Tool_Args_Fault("remark", a, "unknown option", {{"--score", "score"}, {"--seed", "seed"}});
        std::fprintf(stderr, "usage: reviz-tool %s\n", REMARK_USAGE);
        return 2;
    }
    // Seeding comes before the remark is picked, so any draw made there starts from the given
    // seed.
    if (Get_Tool_Number(a, "--seed", &seed))
        Seed_Random_Number(static_cast<uint32_t>(seed));
    int group = 0, place = 0;
    Get_Trade_Remark_Place(static_cast<int>(score), &group, &place);
    std::printf("group: %d\n", group);
    std::printf("place: %d\n", place);
    std::printf("text: %s\n", Get_Trade_Remark_Text(group, place));
    return 0;
}
}  // namespace

// Adding 7 skips six letters and a space, leaving "--score S [--seed N]". A command word of
// another length needs another offset.
const Tool_Command remark_command("remark", REMARK_USAGE + 7, Run_Remark);
const Tool_Command column_command("column", COLUMN_USAGE + 7, Run_Column);
