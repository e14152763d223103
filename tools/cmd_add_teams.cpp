// reviz-tool add-teams FILE --count N --out OUT: grows a league as the League Editor's
// "Add a New Team" and "Done" do, N times Add Team, each new club (with its players) put in
// the division with the fewest clubs, then Done's sort, standings and new schedule. The
// editor's refusals (a season under way, a full league of 36, a conference of more than 18
// or a division of more than 13 clubs, a league left without a schedule) print its message
// and exit with 2, OUT unwritten.
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/league_editor.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "season/season_driver.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"
#include "tools/tool_messages.h"

namespace {

int Run_Add_Teams(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.empty_is_plain = false;
    const char* usage = "usage: reviz-tool add-teams FILE --count N --out OUT\n";
    if (!Read_Tool_Args(args, {{"--count", TOOL_NUMBER, 1, MAX_LEAGUE_TEAMS}, {"--out", TOOL_TEXT, 0, 0}}, rules,
                        &a)) {
        Print_Tool_Args_Fault("add-teams", a, "bad argument", {{"--count", "count"}});
        std::fputs(usage, stderr);
        return 2;
    }
    long count = 0;
    std::string out = Get_Tool_Text(a, "--out");
    if (a.plain.size() != 1 || !Get_Tool_Number(a, "--count", &count) || out.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "add-teams: could not load %s\n", a.plain[0].c_str());
        return 2;
    }
    size_t first_message = Get_Headless_Messages().size();
    // The editor adds clubs only before the season's first game or after its champion.
    if (!Season_Is_Over() && Get_Week_Index() != 0) {
        // The tool stands in for the commissioner: the editor's warning of the season alone.
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
        Warn_League_Editor_Limits();
        Print_Message_Lines(&first_message);
        return 2;
    }
    for (long n = 0; n < count; ++n) {
        int team = Add_Editor_Team();
        if (team < 0) {
            Print_Message_Lines(&first_message);
            return 2;
        }
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(team, name);
        std::printf("added: %s division: %d\n", name, Get_Team_Stat(team, TEAM_DIVISION));
    }
    if (!Close_League_Edit(true)) {
        Print_Message_Lines(&first_message);
        return 2;
    }
    Print_Message_Lines(&first_message);
    std::printf("teams: %d\n", Get_Number_Of_Teams());
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "add-teams: could not save %s\n", out.c_str());
        return 1;
    }
    std::printf("saved: %s\n", out.c_str());
    return 0;
}

const Tool_Command add_teams_command("add-teams", "FILE --count N --out OUT", Run_Add_Teams);
}  // namespace
