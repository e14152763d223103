// The fantasy draft's start (the turn orders and the announcements) and its board of picks.
#include "dialogs/fantasy_draft_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/player_card.h"
#include "draw/app_fonts.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/fantasy_draft.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Starts the fantasy draft from the chosen turn orders and shows its picks on a filtered board.
// The board keeps no copy of the draft: it numbers the turns round by round, asks the draft state
// which have passed, and reads names and positions afresh on each fill. The team and position
// filters live in the user preferences, so the combos store a choice there and then fill the list
// again. Fill_Fantasy_Order_List and Get_Fantasy_Order_Entry must go through the turns in the same
// order with the same filters, since a list row is turned back into a player by counting.
constexpr int OK = 1;
constexpr int CANCEL = 2;
constexpr int HELP = 9;
constexpr int BUTTON_FONT = 17;
// One past the last position, 14, and also the index of "Any" in the position combo.
constexpr int ANY_POSITION = 15;
constexpr int LINE_SIZE = TEXT_BUFFER_SIZE * 2;
// Tab stops of the board in dialog units, before scaling to the font.
constexpr int BOARD_TAB_STOPS[2] = {25, 125};

// WS_GROUP on the first button of each column starts a new radio group, so the first round and the
// later rounds are chosen independently; on the check box it ends the second group.
const DIALOG_ITEM START_ITEMS[] = {
    {-1, CONTROL_GROUP_BOX, "First Round", 7, 5, 120, 74, 0},
    {FIRST_ROUND_RANDOM_ID, CONTROL_RADIO_BUTTON, "Random", 14, 18, 108, 10, WS_GROUP | WS_TABSTOP},
    {FIRST_ROUND_ALPHABETICAL_ID, CONTROL_RADIO_BUTTON, "Alphabetical", 14, 32, 108, 10, 0},
    {FIRST_ROUND_CASH_ID, CONTROL_RADIO_BUTTON, "Cash (Lowest to Highest)", 14, 46, 108, 10, 0},
    {FIRST_ROUND_REVENUE_ID, CONTROL_RADIO_BUTTON, "Revenue (Lowest to Highest)", 14, 60, 108, 10, 0},
    {-1, CONTROL_GROUP_BOX, "Remaining Rounds", 133, 5, 170, 74, 0},
    {LATER_ROUNDS_REVERSE_ID, CONTROL_RADIO_BUTTON, "Reverse First Round", 140, 18, 158, 10, WS_GROUP | WS_TABSTOP},
    {LATER_ROUNDS_REPEAT_ID, CONTROL_RADIO_BUTTON, "Repeat First Round", 140, 32, 158, 10, 0},
    {LATER_ROUNDS_SNAKE_ID, CONTROL_RADIO_BUTTON, "Snake (Alternate 'Reverse' and 'Repeat')", 140, 46, 158, 10, 0},
    {LATER_ROUNDS_RANDOM_ID, CONTROL_RADIO_BUTTON, "Random", 140, 60, 158, 10, 0},
    {ANNOUNCE_PICKS_ID, CONTROL_CHECK_BOX, "Announce Each Draft Pick", 14, 86, 160, 10, WS_GROUP | WS_TABSTOP},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 7, 104, 60, 14, WS_TABSTOP},
    {CANCEL, CONTROL_PUSH_BUTTON, "&Cancel", 177, 104, 60, 14, WS_TABSTOP},
    {OK, CONTROL_DEFAULT_BUTTON, "&OK", 243, 104, 60, 14, WS_TABSTOP},
};

// The headings at 34 and 134 follow the tab stops: the list starts at 7, so its stops lie at 32
// and 132, two units to the left of the headings. Move a heading when its stop changes. Neither
// combo has a sort style, because their indexes are used as team and position numbers.
const DIALOG_ITEM ORDER_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Team", 7, 7, 30, 9, 0},
    {ORDER_TEAM_COMBO_ID, CONTROL_COMBO_BOX, "", 38, 5, 140, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Position", 186, 7, 34, 9, 0},
    {ORDER_POSITION_COMBO_ID, CONTROL_COMBO_BOX, "", 222, 5, 50, 200, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Rd", 9, 24, 20, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Player / Team", 34, 24, 90, 9, 0},
    {-1, CONTROL_STATIC_TEXT, "Pos", 134, 24, 20, 9, 0},
    {ORDER_LIST_ID, CONTROL_LIST_BOX, "", 7, 34, 265, 190,
     LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Sort By:", 280, 34, 56, 9, 0},
    {ORDER_ROUND_ID, CONTROL_PUSH_BUTTON, "&Round", 280, 45, 56, 14, WS_TABSTOP},
    {ORDER_PLAYER_ID, CONTROL_PUSH_BUTTON, "&Player", 280, 61, 56, 14, WS_TABSTOP},
    {ORDER_POSITION_SORT_ID, CONTROL_PUSH_BUTTON, "Po&s", 280, 77, 56, 14, WS_TABSTOP},
    {ORDER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 280, 101, 56, 14, WS_TABSTOP},
    {HELP, CONTROL_PUSH_BUTTON, "&Help", 280, 194, 56, 14, WS_TABSTOP},
    {OK, CONTROL_DEFAULT_BUTTON, "&OK", 280, 210, 56, 14, WS_TABSTOP},
};

// The team filter's value: a team, or the number of teams for every team.
int Team_Filter() { return std::clamp(Get_User_Preference(PREFERENCE_BOARD_TEAM), 0, Get_Number_Of_Teams()); }
// Values 0 to 14 are positions and 15 lets any through; a stored number outside that range is
// pulled to the nearer end.
int Position_Filter() { return std::clamp(Get_User_Preference(PREFERENCE_BOARD_POSITION), 0, ANY_POSITION); }

// Whether the pick's turn has come and gone; its player's place when it did and he is found.
bool Pick_Made(int round, int pick, uint16_t* location) {
    const FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    // With the draft at round 3, pick 5, pick 4 of round 3 is past, while pick 5 is still to come.
    bool past = round < state->round || (round == state->round && pick < state->pick);
    // The test of past comes first, so the player's id is read just for turns that are over. The
    // round and pick are not checked here; callers must keep them inside the table. Use the
    // location only after a true answer.
    return past && Find_Player_By_ID(location, state->player_id[round][pick]);
}

// Whether the board shows the pick under the filters (a pick to come has no position).
bool Pick_Shown(int round, int pick, bool made, uint16_t location) {
    int team = Team_Filter();
    // The number of teams stands for no filter. A turn whose club is no longer active gives
    // NO_TEAM and so matches no single team.
    if (team != Get_Number_Of_Teams() && Get_Fantasy_Order_Team(round, pick) != team)
        return false;
    int position = Position_Filter();
    if (position == ANY_POSITION)
        return true;
    // Testing made first matters: without it the location has no player to look up.
    return made &&
           Get_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location), VITAL_POSITION) == position;
}

const char* Position_Abbreviation(int position) {
    // The range test keeps the table index inside the 15 abbreviations; 15 itself reads "Any" and
    // other numbers give an empty text.
    if (position >= 0 && position < ANY_POSITION)
        return Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position);
    return position == ANY_POSITION ? "Any" : "";
}

void Set_Button_Fonts(WINDOW_HANDLE dialog, std::initializer_list<int> ids) {
    // The dialog may be the first to need these fonts, so they are loaded on demand before one is
    // asked for.
    if (!App_Fonts_Loaded())
        Load_App_Fonts();
    FONT_HANDLE font = Get_App_Font(BUTTON_FONT);
    for (int id : ids)
        Send_Dlg_Item_Message(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
    Release_App_Font(font);
}

void Open_Selected_Pick(WINDOW_HANDLE dialog) {
    int row = static_cast<int>(Send_Dlg_Item_Message(dialog, ORDER_LIST_ID, LB_GETCURSEL, 0, 0));
    int team = 0, slot = 0;
    // With nothing selected the row is negative. A turn still to come has no player, so its row
    // finds no entry and nothing opens.
    if (row < 0 || !Get_Fantasy_Order_Entry(row, &team, &slot))
        return;
    Show_Player_Card(dialog, static_cast<TNUM>(team), static_cast<INDEX>(slot), nullptr);
    // Names and positions are read again in the fill, so a change made while the card was open
    // shows on the board.
    Fill_Fantasy_Order_List(dialog);
}

LRESULT Common_Colours(unsigned message, WINDOW_HANDLE dialog, WPARAM wparam, LPARAM lparam) {
    return reinterpret_cast<LRESULT>(Handle_Dialog_Ctl_Color(message, dialog, reinterpret_cast<WINDOW_HANDLE>(lparam),
                                                             reinterpret_cast<DC_HANDLE>(wparam)));
}
}  // namespace

const DIALOG_TEMPLATE START_FANTASY_DRAFT_TEMPLATE = {START_FANTASY_DRAFT_DIALOG_ID,
                                                      "Start Fantasy Draft",
                                                      310,
                                                      124,
                                                      "MS Sans Serif",
                                                      10,
                                                      WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                      START_ITEMS,
                                                      static_cast<int>(sizeof START_ITEMS / sizeof START_ITEMS[0])};

const DIALOG_TEMPLATE FANTASY_DRAFT_ORDER_TEMPLATE = {FANTASY_DRAFT_ORDER_DIALOG_ID,
                                                      "Fantasy Draft Order",
                                                      343,
                                                      231,
                                                      "MS Sans Serif",
                                                      10,
                                                      WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                      ORDER_ITEMS,
                                                      static_cast<int>(sizeof ORDER_ITEMS / sizeof ORDER_ITEMS[0])};

int Get_First_Round_Order_Choice(WINDOW_HANDLE dialog) {
    // Pairs each button with the number Start_Fantasy_Draft takes. The numbers don't follow the
    // order on screen: Alphabetical is second but gives 4.
    const int choices[][2] = {{FIRST_ROUND_RANDOM_ID, 1},
                              {FIRST_ROUND_ALPHABETICAL_ID, 4},
                              {FIRST_ROUND_CASH_ID, 2},
                              {FIRST_ROUND_REVENUE_ID, 3}};
    for (const auto& choice : choices)
        if (Is_Dlg_Button_Checked(dialog, choice[0]) == BST_CHECKED)
            return choice[1];
    // With no button checked the answer is Random, the same as the choice set when the dialog
    // opens.
    return 1;
}

int Get_Later_Rounds_Order_Choice(WINDOW_HANDLE dialog) {
    // A separate set of numbers from the first round's, except that Random is 1 in both.
    const int choices[][2] = {{LATER_ROUNDS_REVERSE_ID, 7},
                              {LATER_ROUNDS_REPEAT_ID, 6},
                              {LATER_ROUNDS_SNAKE_ID, 5},
                              {LATER_ROUNDS_RANDOM_ID, 1}};
    for (const auto& choice : choices)
        if (Is_Dlg_Button_Checked(dialog, choice[0]) == BST_CHECKED)
            return choice[1];
    // Falls back to Reverse First Round, which is also what the dialog starts with.
    return 7;
}

LRESULT Start_Fantasy_Draft_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        // Comes after Set_Dialog_Font, so the button font is the last one given to these three.
        Set_Button_Fonts(dialog, {CANCEL, OK, HELP});
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Check_Dlg_Button(dialog, FIRST_ROUND_RANDOM_ID, BST_CHECKED);
        Check_Dlg_Button(dialog, LATER_ROUNDS_REVERSE_ID, BST_CHECKED);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case OK: {
            // Both choices are read while the dialog and its buttons still exist, before it is
            // ended below.
            int first = Get_First_Round_Order_Choice(dialog);
            int later = Get_Later_Rounds_Order_Choice(dialog);
            // Stored before Start_Fantasy_Draft, so that the draft finds the answer from its first
            // pick on.
            Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT_COUNTER,
                              Is_Dlg_Button_Checked(dialog, ANNOUNCE_PICKS_ID) == BST_CHECKED ? 1 : 0);
            // Out of sight before the draft starts: the first human club may be asked at once.
            Show_Window(dialog, SW_HIDE);
            End_Dialog(dialog, OK);
            Start_Fantasy_Draft(first, later);
            return 1;
        }
        case CANCEL: End_Dialog(dialog, CANCEL); return 1;
        case HELP: Show_Help(START_FANTASY_DRAFT_DIALOG_ID); return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return Common_Colours(message, dialog, wparam, lparam);
    }
    (void)lparam;
    return 0;
}

int Get_Fantasy_Order_Team(int round, int pick) {
    // Turns outside the order table are answered here, before the table is read, so a caller may
    // ask about a round past the end of the draft.
    if (round < 0 || round >= FANTASY_DRAFT_ROUNDS || pick < 0 || pick >= MAX_LEAGUE_TEAMS)
        return NO_TEAM;
    int team = Get_Fantasy_Draft_State()->order[round][pick];
    // The order may still name a club that is not active; such a turn counts as having no team.
    return Is_Active_Team(team) ? team : NO_TEAM;
}

int Format_Fantasy_Order_Line(int number, char* out, size_t size) {
    int teams = Get_Number_Of_Teams();
    // Without teams there is no round to divide into. The text is emptied where there is room for
    // it, and 0 says that the line names no player.
    if (teams <= 0 || number < 0) {
        if (size)
            out[0] = '\0';
        return 0;
    }
    // Turns count from 0 across the rounds: with 32 teams, number 70 is round 2, pick 6, and the
    // line shows round 3.
    int round = number / teams, pick = number % teams;
    char first[TEXT_BUFFER_SIZE], second[TEXT_BUFFER_SIZE + 2], third[TEXT_BUFFER_SIZE];
    std::snprintf(first, sizeof first, "%d", round + 1);
    uint16_t location = 0;
    // The round is tested first because Pick_Made reads the table without a check of its own.
    bool made = round < FANTASY_DRAFT_ROUNDS && Pick_Made(round, pick, &location);
    if (made) {
        TNUM t = Get_Location_Team(location);
        INDEX s = Get_Location_Slot(location);
        Get_Player_Name_Last_First(t, s, second);
        safe_strncpy(third, Position_Abbreviation(Get_Player_Vital_Stat(t, s, VITAL_POSITION)), sizeof third);
    } else {
        // A turn to come shows its club in brackets and no position. So does a past turn whose
        // player can't be found.
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(Get_Fantasy_Order_Team(round, pick), name);
        std::snprintf(second, sizeof second, "[%s]", name);
        third[0] = '\0';
    }
    Pad_Left_Double(first, 2);
    Pad_Left_Double(third, 2);
    // The two tabs take the name and the position to the list's two tab stops. A line too long for
    // the buffer is cut, not overrun.
    std::snprintf(out, size, "%s\t%s\t%s", first, second, third);
    return made ? 1 : 0;
}

int Get_Fantasy_Order_Entry(int row, int* team, int* slot) {
    // Walks the draft in board order and counts the picks that are both made and shown under the
    // filters. With a team filter, row 2 is thus that club's third pick, whatever its round.
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int round = 0; round < FANTASY_DRAFT_ROUNDS; ++round)
        for (int pick = 0; pick < teams; ++pick) {
            uint16_t location = 0;
            if (!Pick_Made(round, pick, &location) || !Pick_Shown(round, pick, true, location))
                continue;
            // The count goes up after the comparison, so the first match is row 0. A row beyond
            // the last match falls through to 0 and leaves team and slot untouched.
            if (count++ == row) {
                *team = Get_Location_Team(location);
                *slot = Get_Location_Slot(location);
                return 1;
            }
        }
    return 0;
}

void Fill_Fantasy_Order_List(WINDOW_HANDLE dialog) {
    // Taken before the list is emptied, which clears the selection.
    int selected = static_cast<int>(Send_Dlg_Item_Message(dialog, ORDER_LIST_ID, LB_GETCURSEL, 0, 0));
    Send_Dlg_Item_Message(dialog, ORDER_LIST_ID, LB_RESETCONTENT, 0, 0);
    // A copy, because scaling changes the widths in place and the constants must stay unscaled for
    // the next fill.
    int stops[2] = {BOARD_TAB_STOPS[0], BOARD_TAB_STOPS[1]};
    if (DIALOG_SCALE)
        Scale_Column_Widths(stops, 2);
    Send_Dlg_Item_Message(dialog, ORDER_LIST_ID, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
    int teams = Get_Number_Of_Teams();
    char line[LINE_SIZE];
    // Testing the teams first ends the loop at once in an empty league and keeps the division
    // below from dividing by zero.
    for (int number = 0; teams > 0 && number < teams * FANTASY_BOARD_ROUNDS; ++number) {
        int round = number / teams, pick = number % teams;
        uint16_t location = 0;
        bool made = Pick_Made(round, pick, &location);
        // The same test as in Get_Fantasy_Order_Entry; a filter added to one and not the other
        // would open the wrong player.
        if (!Pick_Shown(round, pick, made, location))
            continue;
        Format_Fantasy_Order_Line(number, line, sizeof line);
        Send_Dlg_Item_Message(dialog, ORDER_LIST_ID, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    }
    int count = static_cast<int>(Send_Dlg_Item_Message(dialog, ORDER_LIST_ID, LB_GETCOUNT, 0, 0));
    // The row number is restored, not the pick: after a filter change the same row may hold
    // someone else, and if the list has become shorter nothing is selected.
    if (selected >= 0 && selected < count)
        Send_Dlg_Item_Message(dialog, ORDER_LIST_ID, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void Fill_Fantasy_Team_Filter(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE combo = Get_Dlg_Item(dialog, ORDER_TEAM_COMBO_ID);
    Send_Message(combo, CB_RESETCONTENT, 0, 0);
    int teams = Get_Number_Of_Teams();
    char name[TEXT_BUFFER_SIZE];
    // Added in team order, so the combo index is the team number and can go into the preference as
    // it is.
    for (int team = 0; team < teams; ++team) {
        Get_Team_Full_Name(team, name);
        Send_Message(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    // Last in the combo, at the index equal to the number of teams, which is the value Team_Filter
    // uses for no filter.
    Send_Message(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("ALL TEAMS"));
    Send_Message(combo, CB_SETCURSEL, static_cast<WPARAM>(Team_Filter()), 0);
    Enable_Window(combo, teams > 0);
}

void Fill_Fantasy_Position_Filter(WINDOW_HANDLE dialog) {
    WINDOW_HANDLE combo = Get_Dlg_Item(dialog, ORDER_POSITION_COMBO_ID);
    Send_Message(combo, CB_RESETCONTENT, 0, 0);
    // Runs up to and including ANY_POSITION, giving 16 entries whose indexes match the values of
    // Position_Filter.
    for (int position = 0; position <= ANY_POSITION; ++position)
        Send_Message(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Position_Abbreviation(position)));
    Send_Message(combo, CB_SETCURSEL, static_cast<WPARAM>(Position_Filter()), 0);
}

LRESULT Fantasy_Draft_Order_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // May come before the combos are filled, since the list takes its filters from the
        // preferences and not from the combos.
        Fill_Fantasy_Order_List(dialog);
        Fill_Fantasy_Team_Filter(dialog);
        Fill_Fantasy_Position_Filter(dialog);
        Set_Button_Fonts(dialog, {ORDER_SCOUTING_ID, OK, HELP});
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        // The button and a double click on a row do the same.
        case ORDER_SCOUTING_ID: Open_Selected_Pick(dialog); return 1;
        case ORDER_LIST_ID:
            if (High_Word(wparam) == LBN_DBLCLK)
                Open_Selected_Pick(dialog);
            return 1;
        case ORDER_TEAM_COMBO_ID:
        case ORDER_POSITION_COMBO_ID:
            if (High_Word(wparam) == CBN_SELCHANGE) {
                int id = Low_Word(wparam);
                int choice = static_cast<int>(Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0));
                // A negative index means nothing is selected, and the stored filter is then left
                // alone.
                if (choice >= 0) {
                    Set_User_Preference(id == ORDER_TEAM_COMBO_ID ? PREFERENCE_BOARD_TEAM : PREFERENCE_BOARD_POSITION,
                                        choice);
                    Fill_Fantasy_Order_List(dialog);
                }
            }
            return 1;
        case ORDER_ROUND_ID:
        case ORDER_PLAYER_ID:
        case ORDER_POSITION_SORT_ID: {
            // The choice is kept; the board stays in pick order whatever it holds.
            int id = Low_Word(wparam);
            Set_User_Preference(PREFERENCE_BOARD_SORT, id == ORDER_ROUND_ID ? 0 : id == ORDER_PLAYER_ID ? 3 : 1);
            Fill_Fantasy_Order_List(dialog);
            return 1;
        }
        // The board has no Cancel button, but Escape arrives as CANCEL; both close with the same
        // result, as the filters are already stored.
        case OK:
        case CANCEL: End_Dialog(dialog, OK); return 1;
        case HELP: Show_Help(FANTASY_DRAFT_ORDER_DIALOG_ID); return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return Common_Colours(message, dialog, wparam, lparam);
    }
    return 0;
}
