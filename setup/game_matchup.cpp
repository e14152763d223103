// The matchup dialog: the week in capitals, both teams' season and club logos, their
// records and one to five stars for each of five units, the point spread, and the three
// choices.
#include "setup/game_matchup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "engine/game_driver.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/game_date.h"
#include "league/team.h"
#include "league/unit_strength.h"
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
#include "shell/draw_primitives.h"
#include "shell/image_cache.h"
#include "shell/skins.h"
#include "shell/team_logo.h"

namespace {
constexpr int MATCHUP_AT_TEXT = 1408;
// The club names sit above the records.
constexpr int MATCHUP_VISITOR_NAME = 1414;
constexpr int MATCHUP_HOME_NAME = 1413;
constexpr int MATCHUP_RECORD_SIZE = 13;
constexpr int BUTTON_FONT = 17;
constexpr int TEXT_FONT = 18;

GAME_STRUCTURE* matchup_game = nullptr;
uint8_t matchup[MATCHUP_RECORD_SIZE] = {};
FONT_HANDLE dialog_fonts[2] = {nullptr, nullptr};

constexpr int UNITS = 5;
constexpr int VISITOR_STARS[UNITS] = {1399, 1400, 1401, 1402, 1403};
constexpr int HOME_STARS[UNITS] = {1394, 1395, 1396, 1397, 1398};
constexpr const char* UNIT_CAPTIONS[UNITS] = {"Running", "Passing", "Run Defense", "Pass Defense", "Special Teams"};
constexpr int UNIT_CAPTION_FIRST = 1420;

// The layout: the visitor's column on the left, the home team's on the right, the unit
// captions between their stars.
const DIALOG_ITEM MATCHUP_ITEMS[] = {
    {MATCHUP_WEEK_TEXT, CONTROL_STATIC_TEXT, "", 10, 4, 300, 14, SS_CENTER},
    {MATCHUP_VISITOR_SEASON_LOGO, CONTROL_PICTURE, "", 12, 38, 30, 30, SS_PICTURE_AREA},
    {MATCHUP_VISITOR_LOGO, CONTROL_PICTURE, "", 52, 22, 64, 64, SS_PICTURE_AREA},
    {MATCHUP_AT_TEXT, CONTROL_STATIC_TEXT, "AT", 126, 46, 68, 14, SS_CENTER},
    {MATCHUP_HOME_LOGO, CONTROL_PICTURE, "", 204, 22, 64, 64, SS_PICTURE_AREA},
    {MATCHUP_HOME_SEASON_LOGO, CONTROL_PICTURE, "", 278, 38, 30, 30, SS_PICTURE_AREA},
    {MATCHUP_VISITOR_NAME, CONTROL_STATIC_TEXT, "", 4, 86, 150, 14, SS_CENTER},
    {MATCHUP_HOME_NAME, CONTROL_STATIC_TEXT, "", 166, 86, 150, 14, SS_CENTER},
    {MATCHUP_VISITOR_RECORD, CONTROL_STATIC_TEXT, "", 4, 101, 150, 12, SS_CENTER},
    {MATCHUP_HOME_RECORD, CONTROL_STATIC_TEXT, "", 166, 101, 150, 12, SS_CENTER},
    {VISITOR_STARS[0], CONTROL_PICTURE, "", 40, 118, 70, 12, SS_PICTURE_AREA},
    {VISITOR_STARS[1], CONTROL_PICTURE, "", 40, 132, 70, 12, SS_PICTURE_AREA},
    {VISITOR_STARS[2], CONTROL_PICTURE, "", 40, 146, 70, 12, SS_PICTURE_AREA},
    {VISITOR_STARS[3], CONTROL_PICTURE, "", 40, 160, 70, 12, SS_PICTURE_AREA},
    {VISITOR_STARS[4], CONTROL_PICTURE, "", 40, 174, 70, 12, SS_PICTURE_AREA},
    {UNIT_CAPTION_FIRST + 0, CONTROL_STATIC_TEXT, "Running", 112, 118, 96, 14, SS_CENTER},
    {UNIT_CAPTION_FIRST + 1, CONTROL_STATIC_TEXT, "Passing", 112, 132, 96, 14, SS_CENTER},
    {UNIT_CAPTION_FIRST + 2, CONTROL_STATIC_TEXT, "Run Defense", 112, 146, 96, 14, SS_CENTER},
    {UNIT_CAPTION_FIRST + 3, CONTROL_STATIC_TEXT, "Pass Defense", 112, 160, 96, 14, SS_CENTER},
    {UNIT_CAPTION_FIRST + 4, CONTROL_STATIC_TEXT, "Special Teams", 112, 174, 96, 14, SS_CENTER},
    {HOME_STARS[0], CONTROL_PICTURE, "", 210, 118, 70, 12, SS_PICTURE_AREA},
    {HOME_STARS[1], CONTROL_PICTURE, "", 210, 132, 70, 12, SS_PICTURE_AREA},
    {HOME_STARS[2], CONTROL_PICTURE, "", 210, 146, 70, 12, SS_PICTURE_AREA},
    {HOME_STARS[3], CONTROL_PICTURE, "", 210, 160, 70, 12, SS_PICTURE_AREA},
    {HOME_STARS[4], CONTROL_PICTURE, "", 210, 174, 70, 12, SS_PICTURE_AREA},
    {MATCHUP_SPREAD_TEXT, CONTROL_STATIC_TEXT, "", 10, 192, 300, 14, SS_CENTER},
    {MATCHUP_PLAY_BUTTON, CONTROL_DEFAULT_BUTTON, "Play This Game", 10, 212, 96, 18, 0},
    {MATCHUP_SIMULATE_BUTTON, CONTROL_PUSH_BUTTON, "Simulate This Game", 112, 212, 96, 18, 0},
    {MATCHUP_SIMULATE_ALL_BUTTON, CONTROL_PUSH_BUTTON, "Simulate All", 214, 212, 96, 18, 0},
    {MATCHUP_WATCH_GAMES_BUTTON, CONTROL_PUSH_BUTTON, "(Watch Games)", 112, 234, 96, 14, CONTROL_HIDDEN},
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
    for (int unit = 0; unit < UNITS; ++unit) {
        matchup[2 + unit] = (uint8_t)Get_Matchup_Stars(matchup[1], unit);
        matchup[8 + unit] = (uint8_t)Get_Matchup_Stars(matchup[7], unit);
    }
}

bool Control_Rect(WINDOW_HANDLE dialog, int id, RECT* rect) {
    WINDOW_HANDLE control = Get_Dlg_Item(dialog, id);
    if (!control || !Get_Window_Rect(control, rect))
        return false;
    Screen_To_Client_Rect(dialog, rect);
    return true;
}

// Stars drawn by hand where the skin has no star picture: n gold five-pointed stars from
// the left of the control, each as high as the control.
void Draw_Plain_Stars(DC_HANDLE dc, const RECT& r, int n) {
    int size = r.bottom - r.top;
    if (size <= 2)
        return;
    BRUSH_HANDLE gold = Create_Solid_Brush(RGB(232, 186, 48));
    int level = Save_DC(dc);
    Select_Brush(dc, gold);
    Select_Pen(dc, Get_Null_Pen());
    for (int i = 0; i < n; ++i) {
        double cx = r.left + size * (i + 0.5), cy = r.top + size * 0.55, outer = size * 0.5;
        POINT points[10];
        for (int k = 0; k < 10; ++k) {
            double a = -M_PI / 2 + k * M_PI / 5, radius = k % 2 ? outer * 0.45 : outer;
            points[k] = {(int)std::lround(cx + radius * std::cos(a)), (int)std::lround(cy + radius * std::sin(a))};
        }
        Draw_Polygon(dc, points, 10);
    }
    Restore_DC(dc, level);
    Delete_Brush(gold);
}

void Paint_Matchup(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (!dc) {
        End_Paint(dialog, &paint);
        return;
    }
    // The season logos on white, in a frame a quarter larger each way.
    int year = std::min(Get_Current_Year(), 2020);
    const struct {
        int season_logo, logo, team;
    } sides[2] = {{MATCHUP_HOME_SEASON_LOGO, MATCHUP_HOME_LOGO, matchup[7]},
                  {MATCHUP_VISITOR_SEASON_LOGO, MATCHUP_VISITOR_LOGO, matchup[1]}};
    for (const auto& side : sides) {
        RECT r;
        if (Control_Rect(dialog, side.season_logo, &r)) {
            int dx = (r.right - r.left) / 4, dy = (r.bottom - r.top) / 4;
            RECT frame{r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
            Fill_Solid_Rect(&frame, dc, RGB(255, 255, 255));
            Draw_Rectangle_Outline(&frame, dc, RGB(0, 0, 0));
        }
        char abbreviation[TEXT_BUFFER_SIZE] = "";
        Get_Team_String(abbreviation, side.team, 0);
        char season_logo[TEXT_BUFFER_SIZE + 32];
        std::snprintf(season_logo, sizeof season_logo, "Logos\\Downloads\\%s-%d.png", abbreviation, year);
        if (abbreviation[0] && Is_Plain_File_Name(abbreviation))
            Draw_Image_At_Control_Center(dialog, dc, side.season_logo, season_logo);
        char logo[TEAM_LOGO_PATH_SIZE];
        Get_Team_Logo_File(logo, side.team);
        Draw_Image_At_Control_Center(dialog, dc, side.logo, logo);
    }
    for (int unit = 0; unit < UNITS; ++unit)
        for (int home = 0; home < 2; ++home) {
            int id = home ? HOME_STARS[unit] : VISITOR_STARS[unit];
            int stars = matchup[(home ? 8 : 2) + unit];
            char picture[SKIN_PATH_SIZE];
            std::snprintf(picture, sizeof picture, "Dialogs\\Matchup\\stars_%d.png", stars);
            bool drawn = Get_Skin_File_Path(picture, (int)sizeof picture) &&
                         Draw_Image_In_Control(dialog, dc, id, picture);
            RECT r;
            if (!drawn && Control_Rect(dialog, id, &r))
                Draw_Plain_Stars(dc, r, stars);
        }
    End_Paint(dialog, &paint);
}
}  // namespace

int Get_Matchup_Stars(int team, int unit) {
    if (unit < 0 || unit >= UNITS)
        return 1;
    int teams = Get_Number_Of_Teams();
    if (teams <= 0)
        return 1;
    int better = Get_Team_Stat_Rank(team, UNIT_RATING_RUSHING_OFFENSE + unit);
    return std::clamp((teams / 2 + (teams - better) * 4 - 4) / teams + 1, 1, 5);
}

const DIALOG_TEMPLATE GAME_MATCHUP_TEMPLATE = {GAME_MATCHUP_DIALOG_ID, "Game Matchup", 320, 240, nullptr, 0,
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
        for (int id : {MATCHUP_WEEK_TEXT, MATCHUP_VISITOR_NAME, MATCHUP_AT_TEXT, MATCHUP_HOME_NAME, MATCHUP_SPREAD_TEXT,
                       MATCHUP_VISITOR_RECORD, MATCHUP_HOME_RECORD})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)texts, 1);
        for (int unit = 0; unit < UNITS; ++unit)
            Send_Dlg_Item_Message(dialog, UNIT_CAPTION_FIRST + unit, WM_SETFONT, (WPARAM)texts, 1);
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
        char record[TEXT_BUFFER_SIZE];
        Get_Team_Record_String_Spaced(record, matchup[1]);
        Set_Dlg_Item_Text(dialog, MATCHUP_VISITOR_RECORD, record);
        Get_Team_Record_String_Spaced(record, matchup[7]);
        Set_Dlg_Item_Text(dialog, MATCHUP_HOME_RECORD, record);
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
    case WM_PAINT:
        Paint_Matchup(dialog);
        return 1;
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
