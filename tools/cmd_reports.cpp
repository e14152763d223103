// reviz-tool's report commands: a player statistics list as the Print dialog writes it
// (player-stats-file), the end-of-season text reports (season-reports) and a team's card
// sheets (card-sheets).
#include <cstdio>
#include <string>
#include <vector>

#include "draw/image_cache.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "platform/files.h"
#include "platform/window/gdi.h"
#include "platform/window/shell_open.h"
#include "reports/card_sheets.h"
#include "reports/play_cards.h"
#include "reports/player_stats_list.h"
#include "reports/season_reports.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
const char* const STATS_USAGE =
    "player-stats-file FILE --name N --team T --season R --table K --sort S --format F";
const char* const SEASON_USAGE = "season-reports FILE";
const char* const CARDS_USAGE = "card-sheets FILE --team T";

int Usage(const char* usage) {
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

// The list "Output/<name><extension>": team selection as the dialog's team combo (teams,
// then the populated conferences, then all), season row 0..3, table 0..2, sort entry
// 0..16 (-1 last name, -2 team), format 0..3.
int Player_Stats_File_Command(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--name", TOOL_TEXT, 0, 0},
                         {"--team", TOOL_NUMBER, 0, 255},
                         {"--season", TOOL_NUMBER, 0, 3},
                         {"--table", TOOL_NUMBER, 0, 2},
                         {"--sort", TOOL_NUMBER, -2, STATS_SORT_KEYS - 1},
                         {"--format", TOOL_NUMBER, 0, 3}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1 || Get_Tool_Text(parsed, "--name").empty())
        return Usage(STATS_USAGE);
    long team = 0, season = 0, table = 0, sort = 0, format = 0;
    Get_Tool_Number(parsed, "--team", &team);
    Get_Tool_Number(parsed, "--season", &season);
    Get_Tool_Number(parsed, "--table", &table);
    Get_Tool_Number(parsed, "--sort", &sort);
    Get_Tool_Number(parsed, "--format", &format);
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    std::string path = "Output/" + Get_Tool_Text(parsed, "--name") + Get_Player_Stats_Extension((int)format);
    Create_Game_Folder("Output");
    int listed = 0;
    if (!Write_Player_Stats_File(path.c_str(), (int)team, (int)season, (int)table, (int)sort, (int)format, &listed)) {
        std::fprintf(stderr, "player-stats-file: could not write %s\n", path.c_str());
        return 1;
    }
    std::printf("file: %s\n", path.c_str());
    std::printf("lines: %d\n", listed + 1);
    return 0;
}

// The three reports of the league's season with both Options boxes on.
int Season_Reports_Command(const std::vector<std::string>& args) {
    if (args.size() != 1)
        return Usage(SEASON_USAGE);
    if (!Load_Game(args[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", args[0].c_str());
        return 1;
    }
    Set_User_Preference(PREFERENCE_STANDINGS_REPORT, 1);
    Set_User_Preference(PREFERENCE_AWARDS_REPORT, 1);
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
    std::printf("awards: %s\n", Get_Awards_Report_Path().c_str());
    std::printf("money: %s\n", Get_Money_Report_Path().c_str());
    std::printf("standings: %s\n", Get_Standings_Report_Path().c_str());
    return 0;
}

// The team's card pictures and CSV files under Ridoziza/Output and its deck CSV, in the
// working folder (the game folder, whose Ridoziza pictures the cards show). The deck file
// is not handed to the desktop.
int Card_Sheets_Command(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args, {{"--team", TOOL_NUMBER, 0, 35}}, Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1 || !Has_Tool_Option(parsed, "--team"))
        return Usage(CARDS_USAGE);
    long team = 0;
    Get_Tool_Number(parsed, "--team", &team);
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    if (!Is_Active_Team((int)team)) {
        std::fprintf(stderr, "card-sheets: no team %ld\n", team);
        return 2;
    }
    Start_Headless_Drawing();
    Init_Image_Caches();
    Start_Recording_Shell_Opens();
    int cards = Export_Card_Sheets((int)team);
    std::string deck = Write_Deck_Csv((int)team);
    Stop_Recording_Shell_Opens();
    Stop_Headless_Drawing();
    std::printf("cards: %d\n", cards);
    for (const char* csv : {"Ridoziza/Output/Players.csv", "Ridoziza/Output/Ridoziza-Playbooks.csv",
                            "Ridoziza/Output/Ridoziza-Audibles.csv"})
        if (Game_File_Exists(csv))
            std::printf("csv: %s\n", csv);
    if (!deck.empty())
        std::printf("csv: %s\n", deck.c_str());
    return cards == CARD_SHEET_CARDS ? 0 : 1;
}
}  // namespace

Tool_Command card_sheets("card-sheets", CARDS_USAGE + 12, Card_Sheets_Command);
Tool_Command season_reports("season-reports", SEASON_USAGE + 15, Season_Reports_Command);
Tool_Command player_stats_file("player-stats-file", STATS_USAGE + 18, Player_Stats_File_Command);
