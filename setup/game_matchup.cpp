// The matchup dialog: the week in capitals, both teams' season and club logos, their
// records and one to five stars for each of five units, the point spread, and the three
// choices.
#include "setup/game_matchup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/skins.h"
#include "engine/game_driver.h"
#include "engine/point_spreads.h"
#include "engine/team_logo.h"
#include "import/downloaded_images.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"

namespace {
// Shows the choice offered before a game and records the answer. The Game_Matchup_Dialog that
// takes a game parks it in matchup_game and opens the dialog; the message procedure copies week,
// teams and star ratings into matchup, and texts, painting and buttons work from that record. The
// answer leaves through the calendar's play-by-play flags and one user preference, not through a
// return value. Because the state is shared by the whole file, one such dialog can be open at a
// time. The star, text and spread functions need no window.
constexpr int MATCHUP_AT_TEXT = 1408;
// The club names sit above the records.
constexpr int MATCHUP_VISITOR_NAME = 1414;
constexpr int MATCHUP_HOME_NAME = 1413;
constexpr int BUTTON_FONT = 17;
constexpr int TEXT_FONT = 18;

// Set only while the dialog is being shown. Without a game both sides become NO_TEAM, and logos,
// records and spread are left out.
GAME_STRUCTURE* matchup_game = nullptr;
// Filled at WM_INITDIALOG; painting and the button commands rely on it.
MATCHUP_RECORD matchup = {};
// Fonts borrowed from the application's set at WM_INITDIALOG and given back at WM_DESTROY. The
// smaller caption fonts are not kept here.
FONT_HANDLE dialog_fonts[2] = {nullptr, nullptr};

constexpr int UNITS = 5;
// Indexed by unit, in the same order as the home stars, the captions and the star arrays of the
// record. A change of order must be made in all of them.
constexpr int VISITOR_STARS[UNITS] = {1399, 1400, 1401, 1402, 1403};
constexpr int HOME_STARS[UNITS] = {1394, 1395, 1396, 1397, 1398};
constexpr const char* UNIT_CAPTIONS[UNITS] = {"Running", "Passing", "Run Defense", "Pass Defense", "Special Teams"};
// The captions use five ids in a row, 1420 to 1424, and the setup code reaches them by adding the
// unit.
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

// The room a push button leaves its caption: its width less its edges and a little air
// each side; below the smallest height a caption is left as it is.
constexpr int CAPTION_MARGIN = 4;
// Also the height that is accepted when even it leaves the caption too wide.
constexpr int SMALLEST_CAPTION_HEIGHT = 9;

// Width in pixels of the text in the given font. Without a device context it gives 0, which the
// caller takes as a caption that fits, so nothing is changed.
int Caption_Width(WINDOW_HANDLE button, FONT_HANDLE font, const char* text) {
    DC_HANDLE dc = Get_DC(button);
    if (!dc)
        return 0;
    FONT_HANDLE old = Select_Font(dc, font);
    SIZE extent{};
    Get_Text_Extent(dc, text, (int)std::strlen(text), &extent);
    // The old font goes back in before the context is released, so the caller can delete the
    // measured font while no context holds it.
    if (old)
        Select_Font(dc, old);
    Release_DC(button, dc);
    return extent.cx;
}

// A caption wider than its button ("Simulate Until Week 17" in the buttons' bold font) is
// shown in the same font made smaller until it fits, rather than cut at both ends.
void Fit_Button_Caption(WINDOW_HANDLE dialog, int id, FONT_HANDLE font) {
    WINDOW_HANDLE button = Get_Dlg_Item(dialog, id);
    char caption[64] = "";
    if (!button || !font || Get_Window_Text(button, caption, (int)sizeof caption) <= 0)
        return;
    RECT r{};
    Get_Client_Rect(button, &r);
    // A button 120 pixels wide inside leaves 120 - 8 = 112 for the text.
    int room = r.right - r.left - 2 * CAPTION_MARGIN;
    if (room <= 0 || Caption_Width(button, font, caption) <= room)
        return;
    FONT_REQUEST request = Get_App_Font_Request(BUTTON_FONT);
    // Windows reads a negative height as character height and a positive one as cell height, so
    // the sign is put aside and restored: -16 is followed by -15, -14 and so on to -9.
    int sign = request.height < 0 ? -1 : 1;
    // Starts one below the normal height, which has just proved too wide. If that is already under
    // the smallest height, the loop does not run and the caption keeps its font.
    for (int height = std::abs(request.height) - 1; height >= SMALLEST_CAPTION_HEIGHT; --height) {
        request.height = sign * height;
        FONT_HANDLE smaller = Create_Font(request);
        if (!smaller)
            return;
        if (Caption_Width(button, smaller, caption) <= room || height == SMALLEST_CAPTION_HEIGHT) {
            // The button goes on using this font after the function returns, so its deletion is
            // tied to the dialog. Rejected sizes are deleted at once at the end of the loop.
            Delete_Font_With_Window(dialog, smaller);
            Send_Message(button, WM_SETFONT, (WPARAM)smaller, 1);
            return;
        }
        Delete_Font(smaller);
    }
}

// A negative visitor_value leaves the visitor's flag as it was. Playing a game sets just the home
// team's flag, while simulating clears both.
void Set_Pbp_Flags(int home_value, int visitor_value) {
    int week = matchup.week;
    Set_Calendar_PBP_Flag(matchup.home, week, home_value);
    if (visitor_value >= 0)
        Set_Calendar_PBP_Flag(matchup.visitor, week, visitor_value);
}

// Gives the rectangle in the dialog's client coordinates, the ones the paint context draws in. On
// false it must not be used.
bool Control_Rect(WINDOW_HANDLE dialog, int id, RECT* rect) {
    WINDOW_HANDLE control = Get_Dlg_Item(dialog, id);
    if (!control || !Get_Window_Rect(control, rect))
        return false;
    Screen_To_Client_Rect(dialog, rect);
    return true;
}

void Paint_Matchup(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (!dc) {
        // Paired with Begin_Paint even when no context came back.
        End_Paint(dialog, &paint);
        return;
    }
    // The season logos on white, in a frame a quarter larger each way.
    const struct {
        int season_logo, logo, team;
    } sides[2] = {{MATCHUP_HOME_SEASON_LOGO, MATCHUP_HOME_LOGO, matchup.home},
                  {MATCHUP_VISITOR_SEASON_LOGO, MATCHUP_VISITOR_LOGO, matchup.visitor}};
    for (const auto& side : sides) {
        // An inactive side gets neither frame nor logos.
        if (!Is_Active_Team(side.team))
            continue;
        RECT r;
        if (Control_Rect(dialog, side.season_logo, &r)) {
            // A control 40 wide gets 10 more on each side, so the frame is 60 wide. It is painted
            // before the logo, which would otherwise be covered by the white.
            int dx = (r.right - r.left) / 4, dy = (r.bottom - r.top) / 4;
            RECT frame{r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
            Fill_Solid_Rect(&frame, dc, RGB(255, 255, 255));
            Draw_Rectangle_Outline(&frame, dc, RGB(0, 0, 0));
        }
        char season_logo[DOWNLOADED_PATH_SIZE];
        // With no downloaded logo the white frame stays empty.
        if (Get_Downloaded_Logo_Path(side.team, season_logo))
            Draw_Image_At_Control_Center(dialog, dc, side.season_logo, season_logo);
        char logo[TEAM_LOGO_PATH_SIZE];
        Get_Team_Logo_File(logo, side.team);
        Draw_Image_At_Control_Center(dialog, dc, side.logo, logo);
    }
    for (int unit = 0; unit < UNITS; ++unit)
        for (int home = 0; home < 2; ++home) {
            int id = home ? HOME_STARS[unit] : VISITOR_STARS[unit];
            int stars = home ? matchup.home_stars[unit] : matchup.visitor_stars[unit];
            // Skips the 0 that Get_Matchup_Stars gives for an inactive team; there are pictures to
            // ask for only from 1 to 5.
            if (stars < 1 || stars > 5)
                continue;
            // A missing picture leaves the control empty.
            char picture[SKIN_PATH_SIZE];
            std::snprintf(picture, sizeof picture, "Dialogs\\Matchup\\stars_%d.png", stars);
            if (Get_Skin_File_Path(picture, (int)sizeof picture))
                Draw_Image_In_Control(dialog, dc, id, picture);
        }
    End_Paint(dialog, &paint);
}
}  // namespace

// better is how many teams rank ahead, 0 for the best. With 32 teams the formula is (140 - 4 *
// better) / 32 + 1: ranks 0 to 3 get five stars, 4 to 11 four, 12 to 19 three, 20 to 27 two and 28
// to 31 one. The half-league term is what makes the two end groups half as large as the middle
// ones.
int Stars_For_Rank(int better, int teams) {
    if (teams <= 0)
        return 1;
    // Keeps an out-of-range rank on the scale, so it counts as best or last.
    better = std::clamp(better, 0, teams - 1);
    return std::clamp((teams / 2 + (teams - better) * 4 - 4) / teams + 1, 1, 5);
}

int Get_Matchup_Stars(int team, int unit) {
    if (!Is_Active_Team(team))
        return 0;
    if (unit < 0 || unit >= UNITS)
        return 1;
    // Adding the unit works only while the five ratings are numbered in a row from rushing
    // offense, in the order of the captions.
    return Stars_For_Rank(Get_Team_Stat_Rank(team, UNIT_RATING_RUSHING_OFFENSE + unit), Get_Number_Of_Teams());
}

// Teams are stored as bytes, and the stars are looked up with the stored values, so they belong to
// the same team numbers the painting uses later.
void Fill_Matchup_Record(MATCHUP_RECORD* record, int week, int visitor, int home) {
    record->week = (uint8_t)week;
    record->visitor = (uint8_t)visitor;
    record->home = (uint8_t)home;
    for (int unit = 0; unit < UNITS; ++unit) {
        record->visitor_stars[unit] = (uint8_t)Get_Matchup_Stars(record->visitor, unit);
        record->home_stars[unit] = (uint8_t)Get_Matchup_Stars(record->home, unit);
    }
}

// Starts from empty texts, so a record line stays blank for an inactive team, and the spread is
// blank unless both teams are active.
void Get_Matchup_Texts(const MATCHUP_RECORD* record, MATCHUP_TEXTS* texts) {
    *texts = MATCHUP_TEXTS{};
    char week[TEXT_BUFFER_SIZE];
    Get_Week_Long_Name(record->week, week);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char* c = week; *c; ++c)
        *c = (char)std::toupper((unsigned char)*c);
    safe_strncpy(texts->week, week, (int)sizeof texts->week);
    char text[TEXT_BUFFER_SIZE];
    if (Is_Active_Team(record->visitor)) {
        Get_Team_Record_String_Spaced(text, record->visitor);
        safe_strncpy(texts->visitor_record, text, (int)sizeof texts->visitor_record);
    }
    if (Is_Active_Team(record->home)) {
        Get_Team_Record_String_Spaced(text, record->home);
        safe_strncpy(texts->home_record, text, (int)sizeof texts->home_record);
    }
    if (Is_Active_Team(record->visitor) && Is_Active_Team(record->home))
        Format_Point_Spread(texts->line, Get_Point_Spread(record->visitor, record->home), record->visitor,
                            record->home);
}

const DIALOG_TEMPLATE GAME_MATCHUP_TEMPLATE = {GAME_MATCHUP_DIALOG_ID, "Game Matchup", 320, 240, nullptr, 0,
                                               WS_CAPTION | DS_MODALFRAME, MATCHUP_ITEMS,
                                               (int)(sizeof MATCHUP_ITEMS / sizeof MATCHUP_ITEMS[0])};

// The spread is in tenths of a point, positive when the visitor is favored: 35 reads as the
// visitor by 3.5 points, -70 as the home team by 7 points. out needs room for 80 characters.
void Format_Point_Spread(char* out, int spread, int visitor, int home) {
    int a = std::abs(spread);
    if (a == 0) {
        std::snprintf(out, 80, "Vegas Line: Pick 'em");
        return;
    }
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Short_Name(spread > 0 ? visitor : home, name);
    // Exactly one point is handled first for the singular; a whole number of points is then shown
    // without a decimal.
    if (a == 10)
        std::snprintf(out, 80, "%s favored by 1 point", name);
    else if (a % 10 != 0)
        std::snprintf(out, 80, "%s favored by %d.%d points", name, a / 10, a % 10);
    else
        std::snprintf(out, 80, "%s favored by %d points", name, a / 10);
}

// Takes the line from Get_Matchup_Texts, so with an inactive team it clears the control.
void Show_Point_Spread(const MATCHUP_RECORD* record, WINDOW_HANDLE dialog) {
    MATCHUP_TEXTS texts;
    Get_Matchup_Texts(record, &texts);
    Set_Dlg_Item_Text(dialog, MATCHUP_SPREAD_TEXT, texts.line);
}

// Message procedure of the dialog: 1 means the message was dealt with, 0 leaves it to the default
// handling.
LRESULT Game_Matchup_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        // Comes first, since the texts, names and button captions below are all read from the
        // record.
        Fill_Matchup_Record(&matchup, Get_User_Preference(PREFERENCE_WEEK_INDEX),
                            matchup_game ? matchup_game->visitor : NO_TEAM, matchup_game ? matchup_game->home : NO_TEAM);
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
        Show_Point_Spread(&matchup, dialog);
        MATCHUP_TEXTS shown;
        Get_Matchup_Texts(&matchup, &shown);
        Set_Dlg_Item_Text(dialog, MATCHUP_WEEK_TEXT, shown.week);
        Set_Dlg_Item_Text(dialog, MATCHUP_VISITOR_RECORD, shown.visitor_record);
        Set_Dlg_Item_Text(dialog, MATCHUP_HOME_RECORD, shown.home_record);
        char name[TEXT_BUFFER_SIZE] = "";
        if (Is_Active_Team(matchup.visitor))
            Get_Team_Full_Name(matchup.visitor, name);
        Set_Dlg_Item_Text(dialog, MATCHUP_VISITOR_NAME, name);
        // Emptied again, so that an inactive home team does not show the visitor's name.
        name[0] = '\0';
        if (Is_Active_Team(matchup.home))
            Get_Team_Full_Name(matchup.home, name);
        Set_Dlg_Item_Text(dialog, MATCHUP_HOME_NAME, name);
        int target = Get_Universe_Short(SPAN_TARGET_WEEK_SHORT);
        // Weeks count from 0, so target 16 is captioned as week 17. With one human team the button
        // appears only if the target lies beyond the next week: from week 3 it does (16 > 4), from
        // week 15 it does not (16 > 16 fails). With several human teams it is shown regardless.
        if (Count_Human_Teams() > 1 || target > matchup.week + 1) {
            char caption[48];
            std::snprintf(caption, sizeof caption, "Simulate Until Week %d", target + 1);
            Set_Dlg_Item_Text(dialog, MATCHUP_SIMULATE_ALL_BUTTON, caption);
        } else {
            Show_Window(Get_Dlg_Item(dialog, MATCHUP_SIMULATE_ALL_BUTTON), SW_HIDE);
        }
        // Last of the caption work, as the third button may just have received its longer text.
        for (int id : {MATCHUP_PLAY_BUTTON, MATCHUP_SIMULATE_BUTTON, MATCHUP_SIMULATE_ALL_BUTTON})
            Fit_Button_Caption(dialog, id, buttons);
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
            // Cleared after release, so a second WM_DESTROY would not release the same font twice.
            font = nullptr;
        }
        return 0;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDCANCEL:  // Escape and the close box: the dialog's question still wants an answer
        case MATCHUP_PLAY_BUTTON:
            // Only the home team's flag marks the game for play; the visitor's is left alone.
            Set_Pbp_Flags(1, -1);
            End_Dialog(dialog, 1);
            return 1;
        case MATCHUP_SIMULATE_BUTTON:
            Set_Pbp_Flags(0, 0);
            End_Dialog(dialog, 1);
            return 1;
        case MATCHUP_SIMULATE_ALL_BUTTON:
            Set_Pbp_Flags(0, 0);
            // Differs from simulating one game only by this preference, which outlives the dialog.
            Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 1);
            // Each choice ends the dialog with the same result 1, so the result does not tell them
            // apart; the flags and the preference do.
            End_Dialog(dialog, 1);
            return 1;
        }
        return 0;
    }
    return 0;
}

// Relies on Show_Dialog returning only after the dialog has closed, because the game pointer is
// dropped right afterwards. The caller reads the choice from the calendar flags and the
// preference.
void Game_Matchup_Dialog(GAME_STRUCTURE* game) {
    matchup_game = game;
    Show_Dialog(Get_Main_Window(), GAME_MATCHUP_DIALOG_ID);
    matchup_game = nullptr;
}
