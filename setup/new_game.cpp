// A new game. The defaults are the display settings of the standings, leaders and calendar
// pages, the viewed and the user's team and the names a new game carries; Start_Game then
// prepares the season's money and ratings and ends by starting the first season. The
// steps of a run without the picture copies, those of the routines it calls included,
// add up to the 25 of its progress bar.
#include "setup/new_game.h"

#include <cstdio>

#include "engine/playbooks.h"
#include "frontoffice/team_finance_setup.h"
#include "import/downloaded_images.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "players/draft_setup.h"
#include "players/rating_repairs.h"
#include "players/salaries.h"
#include "season/new_season.h"
#include "season/season_rules.h"
#include "setup/new_league.h"
#include "setup/saved_games.h"
#include "shell/dialog_look.h"
#include "shell/main_window_geometry.h"
#include "shell/menus.h"
#include "shell/news_ticker.h"

namespace {
constexpr int FINANCE_COLUMN_YEAR = 1966;
constexpr int CONTRACT_RECALCULATION_LAST_YEAR = 2014;
constexpr int DIVISIONS_PER_CONFERENCE = 4;

// Set_New_Game_Defaults' fixed values, in its order (index, value); 112 depends on the year.
constexpr int GAME_DEFAULTS[][2] = {
    {100, 2},  {101, 0},  {102, 5},  {103, 7},  {104, 8},  {105, 46}, {106, 8},  {107, 17}, {108, 47},
    {109, 48}, {110, 49}, {111, 2},  {113, 2},  {114, 11}, {115, 15}, {116, 24}, {118, 0},  {119, 18},
    {120, 2},  {121, 3},  {122, 4},  {123, 5},  {48, 1},   {27, 1},   {30, 0},
};

bool Is_League_Or_Pseudo_Team(int team) {
    return (team >= 0 && team < Get_Number_Of_Teams()) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
}
}  // namespace

void Set_New_Game_Defaults() {
    for (const auto& d : GAME_DEFAULTS)
        Set_User_Preference(d[0], d[1]);
    Set_User_Preference(PREFERENCE_FINANCE_LAST_COLUMN, Get_Current_Year() < FINANCE_COLUMN_YEAR ? 9 : 1);
    int viewed = Get_Nth_Human_Team(0);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, viewed);
    if (viewed >= 0 && viewed < MAX_LEAGUE_TEAMS && Get_Team_Stat(viewed, TEAM_CONTROL) == CONTROL_HUMAN &&
        Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0)
        Set_User_Preference(PREFERENCE_USER_TEAM, viewed);
    Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN,
                        Is_League_Or_Pseudo_Team(viewed) ? Get_Team_Stat(viewed, TEAM_DIVISION) / DIVISIONS_PER_CONFERENCE
                                                         : -1);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, -1);
    Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 300);  // text speed
    char manager[TEAM_STRING_SIZE];
    Get_Team_String(manager, viewed, TEAM_MANAGER_NAME);
    Set_Fame_File_Owner_Name(manager);
    Set_Owner_Name(manager);
    Apply_Season_Rules();
    Set_Skin_Name("ice");
    char name[TEXT_BUFFER_SIZE];
    Format_Saved_Game_Name(name);
    Set_Universe_Name(name);
}

void Start_Game(int download) {
    bool opened = download ? Open_Progress_Window("Downloading Player Photos and Team Logos", 100) != 0
                           : Open_Progress_Window("Setting Up Database", 25) != 0;
    Set_Skin_Name("ice");
    // The dialogs take the new game's skin with the main window, not the one chosen before
    // (where there are dialogs: a run without the window has made no brushes).
    if (DIALOG_BRUSHES[0].brush)
        Create_Dialog_Brushes();
    Reset_All_Current_Season_Lines();
    // No step here: the depth charts set while the ratings are re-centred take the bar's
    // first five, which keeps a run's steps at the bar's 25.
    if (download) {
        Copy_Downloaded_Player_Photos();
        Copy_Downloaded_Team_Logos();
    }
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, Get_Season_Salary_Cap(Get_Current_Year()));
    Set_Inflation_Factor_From_Cap();
    Step_Progress_Window(1);
    Recenter_League_Ratings();
    Step_Progress_Window(2);
    Fix_Ratings_After_Setup();
    Step_Progress_Window(2);
    if (Get_Current_Year() <= CONTRACT_RECALCULATION_LAST_YEAR)
        Recalculate_Contracts();
    else
        Step_Progress_Window(10);
    Initialize_League_Finances();
    Step_Progress_Window(2);
    Set_Team_Historical_Titles();
    Step_Progress_Window(1);
    Clear_All_Play_Usage();
    Step_Progress_Window(1);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 0);
    Set_User_Preference(PREFERENCE_SOUND, 1);
    Normalize_Free_Agent_Ratings();
    Step_Progress_Window(1);
    if (opened) {
        Close_Progress_Window();
        Pump_Messages();
    }
    Setup_College_Draft();
    Redraw_Main_Window();
    Build_Play_Menu();
    Restart_News_Ticker();
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, -1);
    Start_Season(download);
}

const char* Check_New_Game_Name(const char* name, bool all_kept) {
    bool blank = true;
    for (const char* c = name ? name : ""; *c; ++c)
        if (*c != ' ' && *c != '\t')
            blank = false;
    if (blank)
        return "Please enter your name.";
    if (!all_kept)
        return "Your name has a character Ruzoveri Reviz cannot keep.\n\nPlease use the letters of Western "
               "European languages.";
    return nullptr;
}
