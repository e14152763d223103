// reviz-tool commands of the player lists and the trade dialogs: every column of one
// player as the lists show it.
#include <cstdio>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "shell/listview.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr const char* COLUMN_USAGE = "column FILE TEAM SLOT [--season S]";

int Run_Column(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    long team = 0, slot = 0, season = 0;
    if (!Read_Tool_Args(args, {{"--season", TOOL_NUMBER, 0, 33}}, rules, &a)) {
        Print_Tool_Args_Fault("column", a, "unknown option", {{"--season", "season"}});
        std::fprintf(stderr, "usage: reviz-tool %s\n", COLUMN_USAGE);
        return 2;
    }
    if (a.plain.size() != 3 || !Get_Plain_Number(a, 1, 0, TOTAL_NUMBER_OF_TEAMS - 1, &team) ||
        !Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot)) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", COLUMN_USAGE);
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "column: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    if (!Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot))) {
        std::fprintf(stderr, "column: no player in team %ld slot %ld\n", team, slot);
        return 1;
    }
    if (Get_Tool_Number(a, "--season", &season))
        Set_User_Preference(PREFERENCE_STAT_PERIOD, static_cast<int>(season));
    char text[LISTVIEW_TEXT_SIZE];
    for (const LISTVIEW_COLUMN_ENTRY& entry : LISTVIEW_COLUMN_TABLE) {
        int value = Get_Player_Column_Value(text, entry.id, static_cast<int>(team), static_cast<int>(slot));
        std::printf("column.%d: %s | %d\n", entry.id, text, value);
    }
    return 0;
}
}  // namespace

const Tool_Command column_command("column", COLUMN_USAGE + 7, Run_Column);
