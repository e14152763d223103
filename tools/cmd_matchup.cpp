// reviz-tool matchup FILE --visitor V --home H [--week W]: what the matchup dialog shows
// for a game of the two teams: the week, the records, each side's stars in the five units
// and the point spread's line.
#include <cstdio>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/savefile.h"
#include "setup/game_matchup.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Loads a saved game, has the matchup dialog's own functions fill a record and turn it into texts,
// and prints both. The record must be filled before the texts are made from it, and the save
// loaded before either. Bad arguments return 2, a save that does not load returns 1.
const char* const MATCHUP_USAGE = "matchup FILE --visitor V --home H [--week W]";

void Print_Stars(const char* key, const uint8_t* stars) {
    std::printf("%s: %d %d %d %d %d\n", key, stars[0], stars[1], stars[2], stars[3], stars[4]);
}

int Matchup(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--visitor", TOOL_NUMBER, 0, 40}, {"--home", TOOL_NUMBER, 0, 40}, {"--week", TOOL_NUMBER, 0, 100}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", MATCHUP_USAGE);
        return 2;
    }
    long visitor = -1, home = -1, week = -1;
    // The parser takes a command line without these options, so their presence is checked here.
    if (!Get_Tool_Number(parsed, "--visitor", &visitor) || !Get_Tool_Number(parsed, "--home", &home)) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", MATCHUP_USAGE);
        return 2;
    }
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    // Without --week the saved game's own week is used, which is why this waits until after
    // Load_Game.
    if (!Get_Tool_Number(parsed, "--week", &week))
        week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    MATCHUP_RECORD record;
    Fill_Matchup_Record(&record, (int)week, (int)visitor, (int)home);
    MATCHUP_TEXTS texts;
    Get_Matchup_Texts(&record, &texts);
    std::printf("week: %s\n", texts.week);
    std::printf("record.visitor: %s\n", texts.visitor_record);
    std::printf("record.home: %s\n", texts.home_record);
    Print_Stars("stars.visitor", record.visitor_stars);
    Print_Stars("stars.home", record.home_stars);
    std::printf("line: %s\n", texts.line);
    return 0;
}
}  // namespace

// The 8 skips "matchup " at the front of the usage text; change it if the name changes.
Tool_Command matchup_command("matchup", MATCHUP_USAGE + 8, Matchup);
