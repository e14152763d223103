// The players' hall of fame dialog: the members of team 37 inducted before this year,
// each row opening the member's card.
#include "dialogs/hall_of_fame.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "dialogs/player_card.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/resizable_layout.h"

// Lists the hall's inducted players in a resizable dialog and opens the player card of the row
// chosen. Filling the list also rebuilds the file-level table row_slots, which links each list row
// to a player's slot. The card button and a double click both go through that table, so the list
// box has to stay unsorted and be refilled together with it. The table and the layout belong to
// the file, not to a window, so two copies of the dialog could not be open at once.
const int HALL_TAB_STOPS[3] = {106, 152, 193};

namespace {
constexpr int OK = 1;
constexpr int HELP = 9;
constexpr int VITAL_INDUCTION_YEAR = 19;
constexpr int VITAL_VOTE_SHARE = 20;
constexpr int LINE_SIZE = 128;

// The captions go with HALL_TAB_STOPS: the list starts at x 7, so the stop at 152 falls at about
// 159, by the caption placed at 155. Move a caption and its stop together.
const DIALOG_ITEM HALL_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Player", 10, 6, 90, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Position", 108, 6, 42, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Inducted", 155, 6, 36, 8, 0},
    {-1, CONTROL_STATIC_TEXT, "Voting", 196, 6, 36, 8, 0},
    {HALL_LIST_ID, CONTROL_LIST_BOX, "", 7, 16, 306, 196,
     LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL},
    {HALL_FRAME_ID, CONTROL_STATIC_TEXT, "", 7, 218, 306, 22, CONTROL_HIDDEN},
    {HALL_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 7, 222, 60, 14, 0},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 187, 222, 60, 14, 0},
    {OK, CONTROL_DEFAULT_BUTTON, "&OK", 253, 222, 60, 14, 0},
};
constexpr int HALL_ITEM_COUNT = static_cast<int>(sizeof HALL_ITEMS / sizeof HALL_ITEMS[0]);

int layout[RESIZABLE_LAYOUT_SIZE];
bool layout_lists_filled = false;
// Only the first row_count entries mean anything; what lies beyond them may be left from a longer
// list.
int row_slots[PLAYERS_PER_TEAM];
int row_count = 0;

void Set_Up_Layout(WINDOW_HANDLE dialog) {
    // The buttons keep their places in the frame; the frame follows the bottom edge,
    // and the buttons on its right follow the right edge.
    const int moving[] = {HALL_FRAME_ID, HALL_SCOUTING_ID, HELP, OK};
    Set_Up_Resizable_Layout(dialog, layout, &layout_lists_filled, moving,
                            static_cast<int>(std::size(moving)), 4, 2, HALL_LIST_ID);
}

int Selected_Row(WINDOW_HANDLE dialog) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, HALL_LIST_ID, LB_GETCURSEL, 0, 0));
}

void Open_Selected_Card(WINDOW_HANDLE dialog) {
    // With nothing selected the list box answers -1, which the lookup passes on as slot -1, so no
    // card opens.
    int slot = Get_Hall_Of_Fame_Row_Slot(Selected_Row(dialog));
    if (slot >= 0)
        Show_Player_Card(dialog, HALL_OF_FAME_TEAM, slot, nullptr);
}
}  // namespace

int Get_Hall_Of_Fame_Rows(int slots[100]) {
    int year = Get_Current_Year();
    int count = 0;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        INDEX s = static_cast<INDEX>(slot);
        if (!Is_Valid_Player(HALL_OF_FAME_TEAM, s))
            continue;
        // The test is strict: a member inducted in 2005 is left out while the current year is 2005
        // and appears in 2006.
        if (Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, s, VITAL_INDUCTION_YEAR) < year)
            slots[count++] = slot;
    }
    return count;
}

void Format_Hall_Of_Fame_Line(int slot, char* out) {
    INDEX s = static_cast<INDEX>(slot);
    char name[64] = "";
    char position[16] = "";
    Get_Player_Full_Name(HALL_OF_FAME_TEAM, s, name);
    Get_Player_Position_Name(position, HALL_OF_FAME_TEAM, s);
    Pad_Left(position, 5);
    // The caller's buffer must hold LINE_SIZE bytes; a longer line is cut, not overrun. The tabs
    // match the list's three stops, and a year of 2004 with a share of 87 ends the line as "2004",
    // a tab, "87%" and a last tab.
    std::snprintf(out, LINE_SIZE, "%s\t%s\t%d\t%d%%\t", name, position,
                  Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, s, VITAL_INDUCTION_YEAR),
                  Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, s, VITAL_VOTE_SHARE));
}

int Get_Hall_Of_Fame_Row_Slot(int row) { return row >= 0 && row < row_count ? row_slots[row] : -1; }

void Fill_Hall_Of_Fame_List(WINDOW_HANDLE dialog) {
    // Read before the reset, which clears the selection along with the rows.
    int selected = Selected_Row(dialog);
    Send_Dlg_Item_Message(dialog, HALL_LIST_ID, LB_RESETCONTENT, 0, 0);
    // Scaling works in place, so it gets a copy; scaling the shared stops would widen the columns
    // again at each refill.
    int stops[3] = {HALL_TAB_STOPS[0], HALL_TAB_STOPS[1], HALL_TAB_STOPS[2]};
    if (DIALOG_SCALE)
        Scale_Column_Widths(stops, 3);
    Send_Dlg_Item_Message(dialog, HALL_LIST_ID, LB_SETTABSTOPS, 3, reinterpret_cast<LPARAM>(stops));
    row_count = Get_Hall_Of_Fame_Rows(row_slots);
    char line[LINE_SIZE];
    for (int r = 0; r < row_count; ++r) {
        Format_Hall_Of_Fame_Line(row_slots[r], line);
        Send_Dlg_Item_Message(dialog, HALL_LIST_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    // The selection returns by row number, not by member, and is dropped when the new list is too
    // short for it.
    if (selected >= 0 && selected < row_count)
        Send_Dlg_Item_Message(dialog, HALL_LIST_ID, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void Update_Hall_Of_Fame_Buttons(WINDOW_HANDLE dialog) {
    Enable_Window(Get_Dlg_Item(dialog, HALL_SCOUTING_ID), Selected_Row(dialog) >= 0);
}

const DIALOG_TEMPLATE HALL_OF_FAME_TEMPLATE = {HALL_OF_FAME_DIALOG_ID, "Hall Of Fame", 320, 246, "MS Sans Serif", 10,
                                               WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, HALL_ITEMS, HALL_ITEM_COUNT};

LRESULT Hall_Of_Fame_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        // The table outlives the dialog, so rows from an earlier opening are forgotten before the
        // first fill.
        row_count = 0;
        Fill_Hall_Of_Fame_List(dialog);
        Set_Up_Layout(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Update_Hall_Of_Fame_Buttons(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case OK:
        case IDCANCEL:
            End_Dialog(dialog, 1);
            return 1;
        case HELP:
            Show_Help(HALL_OF_FAME_DIALOG_ID);
            break;
        case HALL_SCOUTING_ID:
            Open_Selected_Card(dialog);
            break;
        case HALL_LIST_ID:
            // Other notices from the list do nothing here, but they still reach the button update
            // below, which is how a plain click enables the scouting button.
            if (High_Word(wparam) == LBN_DBLCLK)
                Open_Selected_Card(dialog);
            break;
        default:
            return 0;
        }
        // The card or the help may have run for a while; the buttons are touched only if the
        // dialog still exists.
        if (Is_Window(dialog))
            Update_Hall_Of_Fame_Buttons(dialog);
        return 1;
    case WM_PAINT:
    case WM_SIZING:
    case WM_EXITSIZEMOVE: return Handle_Resizable_Dialog_Message(dialog, layout, message, wparam, lparam) ? 1 : 0;
    case WM_DESTROY: Layout_Resizable_Dialog(dialog, layout, 6); return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The answer is the brush for the background, so it is returned whole and not reduced to 1
        // or 0.
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
