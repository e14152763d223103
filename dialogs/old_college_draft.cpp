// The older college draft board: the pool one line a prospect, drafting through the same
// pick as the sortable board, scouting, the sort by value or position, and the way on to
// the sortable list and the depth charts.
#include "dialogs/old_college_draft.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "dialogs/contract_offer.h"
#include "dialogs/player_card.h"
#include "dialogs/player_list.h"
#include "draw/app_fonts.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/help_pages.h"
#include "shell/resizable_layout.h"

namespace {
// Runs the board as a modal dialog over the shared draft pool. Open_Board fills the list from the
// pool, and from then on a line number in the list serves as a position in the pool, so a handler
// that may change the pool or its order refills the list and then refreshes the buttons, unless it
// closes the board. The sort choice and the resize layout are kept at file level and outlast one
// opening. College_Draft_Dialog receives the messages and hands the commands to the helpers;
// leaving for another dialog ends the board first.
constexpr int LEAVE = 1;
// The id that Escape and the close box send as a command. No control of the template carries it,
// and the dialog treats it like Leave.
constexpr int CANCEL = 2;
constexpr int HELP = 9;
constexpr int BUTTON_FONT = 17;
// One past the last position with an entry in the string table: 0 to 14 are looked up there, 15 is
// written out as "Any".
constexpr int ANY_POSITION = 15;
// Room for a list line and its terminator, used both to build a line and to read the selected one
// back.
constexpr int LINE_SIZE = 512;
// The depth-chart commands the board also answers: special teams, offense, defense.
constexpr int SPECIAL_TEAMS_COMMAND = 1043;
constexpr int OFFENSE_COMMAND = 1081;
constexpr int DEFENSE_COMMAND = 1119;
// Tab stops of the list in dialog units, before scaling to the font.
constexpr int POOL_TAB_STOPS[5] = {85, 107, 129, 151, 173};

// Each heading stands 10 units right of where its column starts in the list: the first column
// starts at 0 and "Player" is at 10, the tab stop 85 goes with "Pos" at 95, and 173 with "College"
// at 183. A moved tab stop needs its heading moved too. The list has no LBS_SORT style, so lines
// stay in the order they are added.
const DIALOG_ITEM OLD_DRAFT_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Player", 10, 5, 60, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Pos", 95, 5, 20, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Year", 117, 5, 20, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Hgt", 139, 5, 20, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Wgt", 161, 5, 20, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "College", 183, 5, 60, 9, 0},
    {OLD_DRAFT_LIST_ID, CONTROL_LIST_BOX, "", 7, 15, 285, 196,
     LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP},
    {OLD_DRAFT_DRAFT_ID, CONTROL_DEFAULT_BUTTON, "&Draft", 300, 15, 62, 14, WS_TABSTOP},
    {OLD_DRAFT_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 300, 31, 62, 14, WS_TABSTOP},
    {-1, CONTROL_GROUP_BOX, "Sort By:", 300, 50, 62, 40, 0},
    {OLD_DRAFT_BY_VALUE_ID, CONTROL_RADIO_BUTTON, "Value", 306, 62, 52, 10, WS_GROUP | WS_TABSTOP},
    {OLD_DRAFT_BY_POSITION_ID, CONTROL_RADIO_BUTTON, "Position", 306, 75, 52, 10, 0},
    {OLD_DRAFT_SORTABLE_LIST_ID, CONTROL_PUSH_BUTTON, "Sortable &List", 300, 98, 62, 14, WS_GROUP | WS_TABSTOP},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 300, 181, 62, 14, WS_TABSTOP},
    {LEAVE, CONTROL_PUSH_BUTTON, "&Leave", 300, 197, 62, 14, WS_TABSTOP},
};

int sort_choice = DRAFT_SORT_BY_VALUE;
// Filled by Set_Up_Layout and used again by the sizing, painting and destroy messages, so it has
// to outlive the call that sets it up.
int layout[RESIZABLE_LAYOUT_SIZE];
bool layout_set = false;

const char* Class_Of(int experience) {
    static const char* const CLASSES[] = {"Fr", "So", "Jr", "Sr"};
    // Prospects carry a negative experience: -4 gives index 0, "Fr", and -1 gives index 3, "Sr".
    // Zero and above, or below -4, gives an empty text instead of reading outside the table.
    return experience >= -4 && experience <= -1 ? CLASSES[experience + 4] : "";
}

const char* Position_Abbreviation(int position) {
    // The range check comes before the lookup because the position is added straight to the first
    // string number; a value outside it would fetch some unrelated text.
    if (position >= 0 && position < ANY_POSITION)
        return Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position);
    return position == ANY_POSITION ? "Any" : "";
}

// The selected line's prospect; false with none.
bool Selected_Prospect(WINDOW_HANDLE dialog, TNUM* team, INDEX* slot) {
    // With no selection LB_GETCURSEL gives a negative number, which must not reach the pool as a
    // position. A line number equals a pool position only as long as the list has been refilled
    // since the pool last changed.
    int line = static_cast<int>(Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_GETCURSEL, 0, 0));
    return line >= 0 && Get_Draft_Pool_Player_Pair(line, team, slot);
}

void Set_Up_Layout(WINDOW_HANDLE dialog) {
    // The buttons keep to the right edge, Help and Leave to the bottom; the list grows.
    const int moving[] = {HELP, LEAVE, OLD_DRAFT_DRAFT_ID, OLD_DRAFT_SCOUTING_ID, OLD_DRAFT_BY_VALUE_ID,
                          OLD_DRAFT_BY_POSITION_ID, OLD_DRAFT_SORTABLE_LIST_ID};
    Set_Up_Resizable_Layout(dialog, layout, &layout_set, moving,
                            static_cast<int>(std::size(moving)), 2, 0, OLD_DRAFT_LIST_ID);
}

void Scout(WINDOW_HANDLE dialog) {
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    // Team and slot are filled in only when a line is selected, so nothing below may run without
    // this check.
    if (!Selected_Prospect(dialog, &team, &slot))
        return;
    if (College_Draft_In_Progress())
        Sign_Draft_Pool_Player(team, slot);
    Show_Player_Card(dialog, team, slot, nullptr);
    // The card is done with by now; the list is built again from the pool, and the buttons follow
    // because they depend on the selection the refill leaves.
    Fill_Draft_Pool_List(dialog);
    Update_Draft_Pool_Buttons(dialog);
}

void Draft(WINDOW_HANDLE dialog) {
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    if (!Selected_Prospect(dialog, &team, &slot))
        return;
    // The one result that closes the board. It returns before the refill because the dialog has
    // already been ended; after other results, a refused pick included, the list and buttons are
    // brought up to date.
    if (Draft_Prospect(dialog, team, slot) == CONTRACT_TO_TRADING_BLOCK) {
        End_Dialog(dialog, LEAVE);
        Open_Trading_Block_Later();
        return;
    }
    Fill_Draft_Pool_List(dialog);
    Update_Draft_Pool_Buttons(dialog);
}

void Sort_By(WINDOW_HANDLE dialog, int choice) {
    // The choice is stored first because Sort_Draft_Pool_Default sorts by the stored value, and
    // the refill must come after the sort or the lines would no longer match the pool positions.
    Set_Draft_Sort_Choice(choice);
    Sort_Draft_Pool_Default();
    Fill_Draft_Pool_List(dialog);
    Update_Draft_Pool_Buttons(dialog);
}

// Closes the board (out of sight at once), then opens another dialog over its owner.
void Leave_For(WINDOW_HANDLE dialog, int dialog_id) {
    // The owner is read while the board still exists, since it becomes the parent of the next
    // dialog.
    WINDOW_HANDLE owner = Get_Parent(dialog);
    Show_Window(dialog, SW_HIDE);
    End_Dialog(dialog, LEAVE);
    Show_Dialog(owner, dialog_id);
}

void Open_Board(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    if (!App_Fonts_Loaded())
        Load_App_Fonts();
    FONT_HANDLE font = Get_App_Font(BUTTON_FONT);
    for (int id : {OLD_DRAFT_DRAFT_ID, OLD_DRAFT_SCOUTING_ID, OLD_DRAFT_SORTABLE_LIST_ID, HELP, LEAVE})
        Send_Dlg_Item_Message(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
    Release_App_Font(font);
    // No sort happens on opening: the pool is shown in the order it has. With nothing selected
    // before, the fill selects the first line, which the button update at the end relies on.
    Fill_Draft_Pool_List(dialog);
    Set_Up_Layout(dialog);
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
    // The 16 extra bytes cover the text around the name: "Draft (" and ")" take 8 characters, so
    // even a name filling its buffer fits with the terminator.
    char name[TEXT_BUFFER_SIZE], title[TEXT_BUFFER_SIZE + 16];
    Get_Team_Full_Name(Get_User_Preference(PREFERENCE_USER_TEAM), name);
    std::snprintf(title, sizeof title, "Draft (%s)", name);
    Set_Window_Text(dialog, title);
    Update_Draft_Pool_Buttons(dialog);
}
}  // namespace

const DIALOG_TEMPLATE OLD_DRAFT_TEMPLATE = {OLD_DRAFT_DIALOG_ID,
                                            "Draft",
                                            369,
                                            218,
                                            "MS Sans Serif",
                                            10,
                                            WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                            OLD_DRAFT_ITEMS,
                                            static_cast<int>(sizeof OLD_DRAFT_ITEMS / sizeof OLD_DRAFT_ITEMS[0])};

LRESULT Open_Old_College_Draft(WINDOW_HANDLE owner) {
    // Modal, so the call returns after the board has ended; the exits of the dialog all pass LEAVE
    // as the result.
    return Dialog_Box_Param(&OLD_DRAFT_TEMPLATE, owner ? owner : Get_Main_Window(), College_Draft_Dialog, 0);
}

int Get_Draft_Sort_Choice() { return sort_choice; }
void Set_Draft_Sort_Choice(int choice) {
    // Maps whatever is not DRAFT_SORT_BY_VALUE to the position sort, so 0 or 7 becomes 1. It
    // neither sorts the pool nor touches an open board; Sort_By does that.
    sort_choice = choice == DRAFT_SORT_BY_VALUE ? DRAFT_SORT_BY_VALUE : DRAFT_SORT_BY_POSITION;
}

void Sort_Draft_Pool_Default() { Sort_Draft_Pool(false, sort_choice); }

bool Get_Draft_Pool_Player_Pair(int n, TNUM* nTeam, INDEX* nSlot) {
    // On false the two outputs are left as the caller set them.
    if (n < 0 || n >= Get_Draft_Pool_Size())
        return false;
    Get_Draft_Pool_Player(n, nTeam, nSlot);
    return true;
}

void Format_Draft_Pool_Line(TNUM nTeam, INDEX nSlot, char* out, size_t size) {
    // Name and college start empty so that the line is still printable if their getters write
    // nothing.
    char name[TEXT_BUFFER_SIZE] = "", position[TEXT_BUFFER_SIZE], year[TEXT_BUFFER_SIZE], height[TEXT_BUFFER_SIZE],
         weight[TEXT_BUFFER_SIZE], college[TEXT_BUFFER_SIZE] = "";
    Get_Player_Name_Last_First(nTeam, nSlot, name);
    safe_strncpy(position, Position_Abbreviation(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION)), sizeof position);
    safe_strncpy(year, Class_Of(Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE)), sizeof year);
    int inches = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_HEIGHT);
    // Height is kept in inches: 74 becomes "6-2", 71 becomes "5-11".
    std::snprintf(height, sizeof height, "%d-%d", inches / 12, inches % 12);
    std::snprintf(weight, sizeof weight, "%d", Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEIGHT));
    Get_Player_College(nTeam, nSlot, college);
    // Padding has to wait until the texts are complete. A position of one letter gets two blanks
    // in front, and a weight of 95 gets two as well.
    Pad_Left_Double(position, 2);
    Pad_Left_Double(year, 2);
    Pad_Left_Double(height, 3);
    Pad_Left_Double(weight, 3);
    // Five tabs separate the six fields, one for each tab stop of the list. A line longer than the
    // given size is cut.
    std::snprintf(out, size, "%s\t%s\t%s\t%s\t%s\t%s", name, position, year, height, weight, college);
}

void Fill_Draft_Pool_List(WINDOW_HANDLE dialog) {
    int stops[5];
    // Scaling changes the numbers in place, so it works on a fresh copy; otherwise each refill
    // would scale the stops again.
    std::copy(POOL_TAB_STOPS, POOL_TAB_STOPS + 5, stops);
    if (DIALOG_SCALE)
        Scale_Column_Widths(stops, 5);
    Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_SETTABSTOPS, 5, reinterpret_cast<LPARAM>(stops));
    // The selected line is found again by its text after a re-sort or a pick.
    char remembered[LINE_SIZE] = "";
    int selected = static_cast<int>(Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_GETCURSEL, 0, 0));
    // The length reported leaves out the terminator, so at most 511 characters plus the terminator
    // fit the buffer. A longer line is not remembered, and the selection then falls back to the
    // first line.
    if (selected >= 0 &&
        Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0) < LINE_SIZE)
        Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_GETTEXT, static_cast<WPARAM>(selected),
                              reinterpret_cast<LPARAM>(remembered));
    // Clearing the list also drops the selection, so its text has to be read before this.
    Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_RESETCONTENT, 0, 0);
    // Stays 0 when the remembered line is gone, as after a pick, so the top line is selected. If
    // several lines read exactly alike, the last of them wins.
    int again = 0;
    char line[LINE_SIZE];
    for (int n = 0, size = Get_Draft_Pool_Size(); n < size; ++n) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &team, &slot);
        Format_Draft_Pool_Line(team, slot, line, sizeof line);
        Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        if (remembered[0] && std::strcmp(line, remembered) == 0)
            again = n;
    }
    // An empty pool leaves the list without a selection, and that disables Draft and Scouting in
    // the next button update.
    if (Get_Draft_Pool_Size() > 0)
        Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_SETCURSEL, static_cast<WPARAM>(again), 0);
}

void Update_Draft_Pool_Buttons(WINDOW_HANDLE dialog) {
    bool selected = Send_Dlg_Item_Message(dialog, OLD_DRAFT_LIST_ID, LB_GETCURSEL, 0, 0) >= 0;
    // Both buttons first follow the selection; the check after them can then only switch Draft
    // off. Scouting therefore works outside a draft too, while Draft also needs a draft in
    // progress and a round below DRAFT_ROUNDS.
    Enable_Window(Get_Dlg_Item(dialog, OLD_DRAFT_DRAFT_ID), selected);
    Enable_Window(Get_Dlg_Item(dialog, OLD_DRAFT_SCOUTING_ID), selected);
    // An empty pool ends a draft under way, with its message; outside a draft nobody is drafted.
    if (Get_User_Preference(PREFERENCE_DRAFT_ROUND) >= DRAFT_ROUNDS || !College_Draft_In_Progress())
        Enable_Window(Get_Dlg_Item(dialog, OLD_DRAFT_DRAFT_ID), false);
    Show_Draft_Sort_Choice(dialog);
}

void Show_Draft_Sort_Choice(WINDOW_HANDLE dialog) {
    // Clears the radio buttons in the id range from first to last before checking one, which works
    // because the two ids are neighbours.
    Check_Radio_Button(dialog, OLD_DRAFT_BY_VALUE_ID, OLD_DRAFT_BY_POSITION_ID,
                       sort_choice == DRAFT_SORT_BY_VALUE ? OLD_DRAFT_BY_VALUE_ID : OLD_DRAFT_BY_POSITION_ID);
}

LRESULT College_Draft_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: Open_Board(dialog); return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case OLD_DRAFT_DRAFT_ID: Draft(dialog); return 1;
        case OLD_DRAFT_SCOUTING_ID: Scout(dialog); return 1;
        case OLD_DRAFT_LIST_ID:
            // The high word holds the list's notification: a double click scouts the line, a moved
            // selection only refreshes the buttons. Others are taken without effect.
            if (High_Word(wparam) == LBN_DBLCLK)
                Scout(dialog);
            else if (High_Word(wparam) == LBN_SELCHANGE)
                Update_Draft_Pool_Buttons(dialog);
            return 1;
        case OLD_DRAFT_BY_VALUE_ID: Sort_By(dialog, DRAFT_SORT_BY_VALUE); return 1;
        case OLD_DRAFT_BY_POSITION_ID: Sort_By(dialog, DRAFT_SORT_BY_POSITION); return 1;
        case OLD_DRAFT_SORTABLE_LIST_ID: Leave_For(dialog, SORTABLE_STATS_DIALOG_ID); return 1;
        // No control of the template has these three command ids, so they reach the board from
        // elsewhere.
        case SPECIAL_TEAMS_COMMAND: Leave_For(dialog, 162); return 1;
        case OFFENSE_COMMAND: Leave_For(dialog, 119); return 1;
        case DEFENSE_COMMAND: Leave_For(dialog, 128); return 1;
        case HELP: Show_Help(OLD_DRAFT_DIALOG_ID); return 1;
        case LEAVE:
        case CANCEL: End_Dialog(dialog, LEAVE); return 1;
        }
        return 0;
    case WM_PAINT:
    case WM_SIZING:
    case WM_EXITSIZEMOVE: return Handle_Resizable_Dialog_Message(dialog, layout, message, wparam, lparam) ? 1 : 0;
    case WM_DESTROY: Layout_Resizable_Dialog(dialog, layout, 6); return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // For the colour messages the result is the background brush itself, not a handled flag;
        // wparam carries the device context and lparam the control.
        return reinterpret_cast<LRESULT>(Handle_Dialog_Ctl_Color(message, dialog, reinterpret_cast<WINDOW_HANDLE>(lparam),
                                                                 reinterpret_cast<DC_HANDLE>(wparam)));
    }
    return 0;
}
