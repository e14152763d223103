// The matchup dialog. The week in capitals, the point spread and the three choices; the
// teams' pictures, records and unit stars are not drawn yet.
#include "setup/game_matchup.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "engine/game_driver.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "news/point_spreads.h"
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/message_codes.h"
#include "platform/messages.h"
#include "shell/app_fonts.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"

namespace {
constexpr int MATCHUP_AT_TEXT = 1408;
constexpr int MATCHUP_VISITOR_NAME = 1411;
constexpr int MATCHUP_HOME_NAME = 1410;
constexpr int MATCHUP_RECORD_SIZE = 13;
constexpr int BUTTON_FONT = 17;
constexpr int TEXT_FONT = 18;

GAME_STRUCTURE* matchup_game = nullptr;
uint8_t matchup[MATCHUP_RECORD_SIZE] = {};
FONT_HANDLE dialog_fonts[2] = {nullptr, nullptr};

const DIALOG_ITEM MATCHUP_ITEMS[] = {
    {MATCHUP_WEEK_TEXT, CONTROL_STATIC_TEXT, "", 10, 8, 260, 12, SS_CENTER},
    {MATCHUP_VISITOR_NAME, CONTROL_STATIC_TEXT, "", 10, 30, 110, 12, SS_CENTER},
    {MATCHUP_AT_TEXT, CONTROL_STATIC_TEXT, "AT", 120, 30, 40, 12, SS_CENTER},
    {MATCHUP_HOME_NAME, CONTROL_STATIC_TEXT, "", 160, 30, 110, 12, SS_CENTER},
    {MATCHUP_SPREAD_TEXT, CONTROL_STATIC_TEXT, "", 10, 52, 260, 12, SS_CENTER},
    {MATCHUP_PLAY_BUTTON, CONTROL_DEFAULT_BUTTON, "Play This Game", 10, 76, 84, 16, 0},
    {MATCHUP_SIMULATE_BUTTON, CONTROL_PUSH_BUTTON, "Simulate This Game", 98, 76, 84, 16, 0},
    {MATCHUP_SIMULATE_ALL_BUTTON, CONTROL_PUSH_BUTTON, "Simulate All", 186, 76, 84, 16, 0},
    {MATCHUP_WATCH_GAMES_BUTTON, CONTROL_PUSH_BUTTON, "(Watch Games)", 98, 98, 84, 14, CONTROL_HIDDEN},
};

void Set_Pbp_Flags(int home_value, int visitor_value) {
    int week = matchup[0];
    Set_Calendar_PBP_Flag(matchup[7], week, home_value);
    if (visitor_value >= 0)
        Set_Calendar_PBP_Flag(matchup[1], week, visitor_value);
}

void Fill_Matchup_Record() {
    matchup[0] = (uint8_t)Get_User_Preference(PREFERENCE_WEEK_INDEX);
    matchup[1] = matchup_game ? (uint8_t)matchup_game->visitor : 0;
    matchup[7] = matchup_game ? (uint8_t)matchup_game->home : 0;
}
}  // namespace

// Not built yet: the teams' season and team logos, their records and the unit stars of
// each side (controls 1394..1412), drawn when the dialog paints.
const DIALOG_TEMPLATE GAME_MATCHUP_TEMPLATE = {GAME_MATCHUP_DIALOG_ID, "Game Matchup", 280, 118, nullptr, 0,
                                               WS_CAPTION | DS_MODALFRAME, MATCHUP_ITEMS,
                                               (int)(sizeof MATCHUP_ITEMS / sizeof MATCHUP_ITEMS[0])};

void Format_Point_Spread(char* out, int spread, int visitor, int home) {
    int a = std::abs(spread);
    if (a == 0) {
        std::snprintf(out, 80, "Vegas Line: Pick 'em");
        return;
    }
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Short_Name(spread > 0 ? visitor : home, name);
    if (a == 10)
        std::snprintf(out, 80, "%s favored by 1 point", name);
    else if (a % 10 != 0)
        std::snprintf(out, 80, "%s favored by %d.%d points", name, a / 10, a % 10);
    else
        std::snprintf(out, 80, "%s favored by %d points", name, a / 10);
}

void Show_Point_Spread(const uint8_t* record, WINDOW_HANDLE dialog) {
    char text[80];
    Format_Point_Spread(text, Get_Point_Spread(record[1], record[7]), record[1], record[7]);
    Set_Dlg_Item_Text(dialog, MATCHUP_SPREAD_TEXT, text);
}

LRESULT Game_Matchup_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Fill_Matchup_Record();
        Set_Dialog_Font(dialog);
        FONT_HANDLE buttons = Get_App_Font(BUTTON_FONT);
        FONT_HANDLE texts = Get_App_Font(TEXT_FONT);
        dialog_fonts[0] = buttons;
        dialog_fonts[1] = texts;
        for (int id : {MATCHUP_PLAY_BUTTON, MATCHUP_SIMULATE_BUTTON, MATCHUP_SIMULATE_ALL_BUTTON})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)buttons, 1);
        for (int id : {MATCHUP_WEEK_TEXT, MATCHUP_VISITOR_NAME, MATCHUP_AT_TEXT, MATCHUP_HOME_NAME, MATCHUP_SPREAD_TEXT})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)texts, 1);
        Show_Point_Spread(matchup, dialog);
        char week[TEXT_BUFFER_SIZE];
        Get_Week_Long_Name(matchup[0], week);
        for (char* c = week; *c; ++c)
            *c = (char)std::toupper((unsigned char)*c);
        Set_Dlg_Item_Text(dialog, MATCHUP_WEEK_TEXT, week);
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(matchup[1], name);
        Set_Dlg_Item_Text(dialog, MATCHUP_VISITOR_NAME, name);
        Get_Team_Full_Name(matchup[7], name);
        Set_Dlg_Item_Text(dialog, MATCHUP_HOME_NAME, name);
        int target = Get_Universe_Short(SPAN_TARGET_WEEK_SHORT);
        if (Count_Human_Teams() > 1 || target > matchup[0] + 1) {
            char caption[48];
            std::snprintf(caption, sizeof caption, "Simulate Until Week %d", target + 1);
            Set_Dlg_Item_Text(dialog, MATCHUP_SIMULATE_ALL_BUTTON, caption);
        } else {
            Show_Window(Get_Dlg_Item(dialog, MATCHUP_SIMULATE_ALL_BUTTON), SW_HIDE);
        }
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        return 1;
    }
    case WM_DESTROY:
        for (FONT_HANDLE& font : dialog_fonts) {
            if (font)
                Release_App_Font(font);
            font = nullptr;
        }
        return 0;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case MATCHUP_PLAY_BUTTON:
            Set_Pbp_Flags(1, -1);
            End_Dialog(dialog, 1);
            return 1;
        case MATCHUP_SIMULATE_BUTTON:
            Set_Pbp_Flags(0, 0);
            End_Dialog(dialog, 1);
            return 1;
        case MATCHUP_SIMULATE_ALL_BUTTON:
            Set_Pbp_Flags(0, 0);
            Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 1);
            End_Dialog(dialog, 1);
            return 1;
        }
        return 0;
    }
    return 0;
}

void Game_Matchup_Dialog(GAME_STRUCTURE* game) {
    matchup_game = game;
    Show_Dialog(Get_Main_Window(), GAME_MATCHUP_DIALOG_ID);
    matchup_game = nullptr;
}
