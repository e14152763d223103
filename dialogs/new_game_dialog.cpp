// The New Game dialog (105), on the one season database there is: the built-in league is
// loaded afresh when it opens (a new game never starts from the game in progress), the
// user picks his club, difficulty and name, and Play sets the game up in week 0.
#include <cstdio>
#include <initializer_list>

#include "dialogs/difficulty_combo.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/fame_file.h"
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/message_codes.h"
#include "season/new_season.h"
#include "setup/new_game.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/status_bars.h"

namespace {
constexpr int TEAM_COMBO = 1010;
constexpr int NAME_EDIT = 1013;
constexpr int PLAY_BUTTON = 1391;
constexpr int HELP_BUTTON = 9;
constexpr int MANAGER_NAME_LIMIT = 63;
constexpr int STANDINGS_PAGE = 40030;

const DIALOG_ITEM NEW_GAME_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "&Team:", 7, 9, 60, 10, 0},
    {TEAM_COMBO, CONTROL_COMBO_BOX, "", 70, 7, 160, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "&Difficulty:", 7, 27, 60, 10, 0},
    {DIFFICULTY_COMBO, CONTROL_COMBO_BOX, "", 70, 25, 160, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Your &Name:", 7, 45, 60, 10, 0},
    {NAME_EDIT, CONTROL_EDIT, "", 70, 43, 160, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {PLAY_BUTTON, CONTROL_DEFAULT_BUTTON, "&Play", 70, 66, 50, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 125, 66, 50, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 180, 66, 50, 14, 0},
};

void Fill_Team_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, TEAM_COMBO, CB_RESETCONTENT, 0, 0);
    int teams = Get_Number_Of_Teams();
    // One entry per team slot, so the entry's index is the team number.
    for (int team = 0; team < teams; ++team) {
        char text[2 * TEAM_STRING_SIZE + 2] = "";
        if (Get_Team_Stat(team, TEAM_CONTROL) != -1) {
            char home[TEAM_STRING_SIZE], nickname[TEAM_STRING_SIZE];
            Get_Team_String(home, team, TEAM_LOCATION);
            Get_Team_String(nickname, team, TEAM_NICKNAME);
            std::snprintf(text, sizeof text, "%s %s", home, nickname);
        }
        Send_Dlg_Item_Message(dialog, TEAM_COMBO, CB_ADDSTRING, 0, (LPARAM)text);
    }
    Send_Dlg_Item_Message(dialog, TEAM_COMBO, CB_SETCURSEL, 0, 0);
}

void Open_Dialog(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    Destroy_Status_Bar();
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
    Enable_Window(Get_Main_Window(), false);
    Show_News_Page(0);
    Load_Game(BUILT_IN_DATABASE_NAME);
    Show_News_Page(0);
    Fill_Team_Combo(dialog);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 0);
    Fill_Difficulty_Combo(dialog);
    FAME_FILE fame;
    if (Read_Fame_File(&fame))
        Set_Dlg_Item_Text(dialog, NAME_EDIT, fame.owner_name);
}

void Play(WINDOW_HANDLE dialog) {
    Store_New_Game_Choices(dialog);
    End_Dialog(dialog, 1);
    Set_New_Game_Defaults();
    Set_User_Preference(PREFERENCE_NEWS_PAGE, STANDINGS_PAGE);
    Log_Message("Start_Game(TRUE)");
    Start_Game(1);
    Create_Status_Bar();
}
}  // namespace

int Store_New_Game_Choices(WINDOW_HANDLE dialog) {
    int team = (int)Send_Dlg_Item_Message(dialog, TEAM_COMBO, CB_GETCURSEL, 0, 0);
    Mark_Active_Teams();
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
    int difficulty = (int)Send_Dlg_Item_Message(dialog, DIFFICULTY_COMBO, CB_GETCURSEL, 0, 0);
    Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, difficulty);
    Set_User_Preference(PREFERENCE_DIFFICULTY, difficulty);
    char name[MANAGER_NAME_LIMIT + 1] = "";
    Get_Dlg_Item_Text(dialog, NAME_EDIT, name, (int)sizeof name);
    Set_Team_String(name, team, TEAM_MANAGER_NAME);
    return 1;
}

const DIALOG_TEMPLATE NEW_GAME_TEMPLATE = {105, "New Game", 240, 88, nullptr, 0,
                                           WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, NEW_GAME_ITEMS, 9};

LRESULT New_Game_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Open_Dialog(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
        case PLAY_BUTTON: Play(dialog); return 1;
        case IDCANCEL: End_Dialog(dialog, 2); return 1;
        case HELP_BUTTON: Show_Help(105); return 1;
        }
        return 0;
    case WM_DESTROY:
        Enable_Window(Get_Main_Window(), true);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
