// reviz-tool commands over the title history.
//   champions --season Y        the championship game's nine fields and the season line
//   titles FILE [--year Y]      each team's titles before Y (default the league's start
//                               year) and the league sums of team stats 6 and 7 as a new
//                               game starting in Y stores them
#include <cstdio>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "setup/new_league.h"
#include "setup/super_bowls.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

// Prints title history in two ways. One command needs only a season and formats its championship
// game without loading a league; the other loads a league, counts each team's titles before a
// year, then stores that year as the league's start and sums the team stats filled from it. Both
// read their arguments through one helper and return 2 when these are wrong.
bool Read_Title_Args(const std::vector<std::string>& args, std::initializer_list<Tool_Option> known,
                     bool one_plain, Tool_Args* out) {
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = one_plain;
    return Read_Tool_Args(args, known, rules, out);
}

int Run_Champions(const std::vector<std::string>& args) {
    Tool_Args a;
    long season = 0;
    // No file is taken here, so a plain argument is refused as well as a missing season.
    if (!Read_Title_Args(args, {{"--season", TOOL_NUMBER, -100000, 100000}}, false, &a) || !a.plain.empty() ||
        !Get_Tool_Number(a, "--season", &season)) {
        std::fprintf(stderr, "usage: reviz-tool champions --season Y\n");
        return 2;
    }
    // One buffer serves every field and then the line, so each text must be printed before the
    // next call overwrites it.
    char text[2048];
    for (int field = 0; field < 9; ++field) {
        Get_Super_Bowl_Field(text, static_cast<int>(season), field);
        std::printf("field.%d: %s\n", field, text);
    }
    Format_Super_Bowl_Line(static_cast<int>(season), text);
    std::printf("line: %s\n", text);
    return 0;
}

int Run_Titles(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_Title_Args(args, {{"--year", TOOL_NUMBER, -100000, 100000}}, true, &a) || a.plain.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool titles FILE [--year Y]\n");
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "titles: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    long year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    // The result is ignored on purpose: without --year the start year read above has to stay in
    // place, which relies on the call leaving its output alone when the option is absent.
    Get_Tool_Number(a, "--year", &year);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        char nickname[TEAM_STRING_SIZE];
        Get_Team_String(nickname, team, TEAM_NICKNAME);
        std::printf("team.%d: %s | %d | %d | %d\n", team, nickname,
                    Count_Team_Titles_Super_Bowl(team, static_cast<int>(year)),
                    Count_Team_Titles_League(team, static_cast<int>(year)),
                    Count_Team_Titles_1960(team, static_cast<int>(year)));
    }
    // The year has to be stored before the next call, which takes no argument and so can learn of
    // it only from the league's own data. The counts printed above get the year passed in and do
    // not depend on this step.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, static_cast<int>(year));
    Set_Team_Historical_Titles();
    long sum6 = 0, sum7 = 0;
    for (int team = 0; team < teams; ++team) {
        sum6 += Get_Team_Stat(team, TEAM_TITLES_BEFORE_START);
        sum7 += Get_Team_Stat(team, TEAM_CONFERENCE_TITLES_BEFORE_START);
    }
    std::printf("sum.6: %ld\n", sum6);
    std::printf("sum.7: %ld\n", sum7);
    return 0;
}

const Tool_Command champions_command("champions", "--season Y", Run_Champions);
const Tool_Command titles_command("titles", "FILE [--year Y]", Run_Titles);
}  // namespace
