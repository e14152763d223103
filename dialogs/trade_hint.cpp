// The trade hint: the partner's largest needs in words, beside its general manager's face.
#include "dialogs/trade_hint.h"

#include <cstdio>

#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"

namespace {
// The value 1 is also the Win32 IDOK, so the default-button command arrives under the same id as a
// click.
constexpr int OK = 1;
constexpr int BUTTON_FONT = 17;
// Format_Needs_Table_Text stops at this same value of 1400, but compares it with the sum of a
// position's three kinds rather than with single entries.
constexpr int LISTED_ABOVE = 1400;
// Starters a club fields at each position: one starter makes a depth need "a backup".
constexpr int STARTERS[NUMBER_OF_POSITIONS] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};

const DIALOG_ITEM HINT_ITEMS[] = {
    {TRADE_HINT_FACE_ID, CONTROL_PICTURE, "", 8, 8, 44, 56, 0},
    {-1, CONTROL_STATIC_TEXT, "I'm in the market for:", 60, 6, 132, 9, 0},
    {TRADE_HINT_LIST_ID, CONTROL_LIST_BOX, "", 60, 16, 132, 50, LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {OK, CONTROL_DEFAULT_BUTTON, "&OK", 75, 70, 50, 14, 0},
};

// Without a paint DC the method leaves before End_Paint, which must be paired with a successful
// Begin_Paint. The picture control serves as a placeholder whose rectangle says where the face
// goes.
void Paint_Hint(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (!dc)
        return;
    char face[TEXT_BUFFER_SIZE];
    Get_GM_Face_Image_Path(Get_Trade_Hint_Team(), face);
    Draw_Image_In_Control(dialog, dc, TRADE_HINT_FACE_ID, face);
    End_Paint(dialog, &paint);
}
}  // namespace

const DIALOG_TEMPLATE TRADE_HINT_TEMPLATE = {149, "Trade Hint", 200, 90, nullptr, 0,
                                             WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, HINT_ITEMS,
                                             static_cast<int>(sizeof HINT_ITEMS / sizeof HINT_ITEMS[0])};

// The texts differ by kind, and a depth need is worded by how many starters the position has. The
// name is fetched first because each known kind uses it.
std::string Format_Need_Line(int kind, int position) {
    char name[TEXT_BUFFER_SIZE];
    Get_Position_Name_Lower(position, name);
    char line[TEXT_BUFFER_SIZE + 32];
    switch (kind) {
    case NEED_STARTER:
        std::snprintf(line, sizeof line, "A starting %s", name);
        break;
    case NEED_DEPTH:
        // The range test stands before the array access, so a position outside the table falls
        // through to the "More depth at" wording instead of reading past STARTERS.
        if (position >= 0 && position < NUMBER_OF_POSITIONS && STARTERS[position] == 1)
            std::snprintf(line, sizeof line, "A backup %s", name);
        else
            std::snprintf(line, sizeof line, "More depth at %s", name);
        break;
    case NEED_FUTURE:
        std::snprintf(line, sizeof line, "A young %s", name);
        break;
    default:
        return "";
    }
    return line;
}

std::vector<std::string> Get_Trade_Hint_Lines(const int needs[NEED_TABLE_SIZE]) {
    // The search below zeroes each entry it has used, so it works on a copy and the caller's table
    // stays as it was.
    int table[NEED_TABLE_SIZE];
    for (int i = 0; i < NEED_TABLE_SIZE; ++i)
        table[i] = needs[i];
    std::vector<std::string> lines;
    int used = 0;
    // The test comes after the body, so even a table with no large needs yields one line. With
    // values 2000, 1500, 1400 and 900, three lines result: 1400 is listed, but does not exceed the
    // limit and ends the loop.
    do {
        int best = 0;
        // The strict comparison keeps the earliest index among equal values, so ties go to the
        // lower kind and then to the lower position.
        for (int i = 1; i < NEED_TABLE_SIZE; ++i)
            if (table[i] > table[best])
                best = i;
        used = table[best];
        table[best] = 0;
        char line[TEXT_BUFFER_SIZE + 64];
        // The table index holds kind and position together: with 15 positions, index 17 gives kind
        // 1 and position 2. The number is taken before the line is appended, hence the added 1.
        std::snprintf(line, sizeof line, "(%d) %s", static_cast<int>(lines.size()) + 1,
                      Format_Need_Line(best / NUMBER_OF_POSITIONS, best % NUMBER_OF_POSITIONS).c_str());
        lines.push_back(line);
    } while (used > LISTED_ABOVE && lines.size() < TRADE_HINT_MAX_LINES);
    return lines;
}

int Get_Trade_Hint_Team() {
    int team = Get_User_Preference(PREFERENCE_TRADE_PARTNER);
    // The preference may hold NO_TEAM, for example after Seed_Trade_Offer, and then the current
    // offer supplies the partner.
    if (Is_Active_Team(team))
        return team;
    return Get_Current_Trade_Offer()->team_b;
}

void Fill_Trade_Hint_List(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, TRADE_HINT_LIST_ID, LB_RESETCONTENT, 0, 0);
    int team = Get_Trade_Hint_Team();
    // The fallback in Get_Trade_Hint_Team is not checked there, so it is checked here. The list
    // has been emptied already and stays empty when no club applies.
    if (!Is_Active_Team(team))
        return;
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(static_cast<TNUM>(team), needs);
    for (const std::string& line : Get_Trade_Hint_Lines(needs))
        Send_Dlg_Item_Message(dialog, TRADE_HINT_LIST_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

LRESULT Trade_Hint_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        FONT_HANDLE font = Get_App_Font(BUTTON_FONT);
        Send_Dlg_Item_Message(dialog, OK, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
        // The font handle is parked in the dialog's user slot because WM_DESTROY arrives in a
        // later call and must release the same handle.
        Set_Window_Long(dialog, DWLP_USER, reinterpret_cast<intptr_t>(font));
        Fill_Trade_Hint_List(dialog);
        return 1;
    }
    case WM_PAINT:
        Paint_Hint(dialog);
        return 1;
    case WM_COMMAND:
        // The button and a cancel command close the dialog alike; the result carries no choice.
        if (Low_Word(wparam) == OK || Low_Word(wparam) == IDCANCEL) {
            End_Dialog(dialog, 1);
            return 1;
        }
        return 0;
    case WM_DESTROY:
        Release_App_Font(reinterpret_cast<FONT_HANDLE>(Get_Window_Long(dialog, DWLP_USER)));
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(Handle_Dialog_Ctl_Color(message, dialog, reinterpret_cast<WINDOW_HANDLE>(lparam),
                                                                 reinterpret_cast<DC_HANDLE>(wparam)));
    }
    return 0;
}
