// Position changes: the conversion of a player's ratings and dialog 137, which previews
// the five key ratings of his position before and after and asks before converting.
#include "dialogs/position_change.h"

#include <cstdio>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "players/player_lines.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

// Previews and carries out a player's move to another position of the same kind. A constant factor
// table, indexed by rating and by the old and new offsets inside a position group, drives both the
// preview and the conversion through Get_Converted_Player_Rating, so both compute the new values
// the same way. The dialog takes its player from the card team and card slot preferences, which
// are read again at each step and not kept in the window. Opening it fills the combo and then the
// preview, a new selection redraws the preview, and ratings are converted only after the user
// confirms.
const int CHANGE_POSITION_NOW_IDS[5] = {1388, 1366, 1367, 1387, 1383};
// Like the array above, these ids run from the top row to the bottom one, so index i in both
// arrays is the same line of the dialog. They must agree with the ids in CHANGE_POSITION_ITEMS.
const int CHANGE_POSITION_NEW_IDS[5] = {1362, 1363, 1391, 1369, 1382};
const int CONVERSION_GROUP_FIRST[CONVERSION_GROUPS] = {POS_QB, POS_RB, POS_T, POS_DE, POS_K};

namespace {
constexpr int KEY_RATINGS_SHOWN = 5;
constexpr int RATINGS = 27;

// The factor rows of each group's own ratings: rows are the current position, columns
// the new one, in the group's order.
struct Group_Rows {
    // The rating alone picks the slab of the table that is written, so a rating may have rows for
    // one group only; a second entry would overwrite the first.
    int rating;
    // Sized for the largest group, the five defensive positions. Smaller groups leave the rest
    // zero, and Copy reads zero as "no factor given".
    short rows[5][5];
};
// Read as rows[from][to] with offsets from RB. Power from offset 0 to offset 3 is 900, so a back
// with 70 who becomes a receiver keeps 63. The diagonal is 1000, since staying put costs nothing.
constexpr Group_Rows BACK_ROWS[] = {
    {RATING_POWER, {{1000, 950, 950, 900}, {1000, 1000, 950, 900}, {950, 950, 1000, 1000}, {900, 900, 900, 1000}}},
    {RATING_QUICKNESS, {{1000, 1000, 950, 900}, {950, 1000, 950, 900}, {1000, 1000, 1000, 950}, {1000, 1000, 1000, 1000}}},
    {RATING_VISION, {{1000, 1000, 950, 950}, {950, 1000, 950, 900}, {900, 900, 1000, 950}, {900, 900, 950, 1000}}},
    {RATING_RECEIVING, {{1000, 1000, 900, 900}, {1000, 1000, 900, 900}, {950, 950, 1000, 900}, {900, 950, 950, 1000}}},
    {RATING_HANDS, {{1000, 1000, 900, 900}, {1000, 1000, 900, 900}, {950, 950, 1000, 900}, {900, 950, 950, 1000}}},
};
constexpr Group_Rows LINE_ROWS[] = {
    {RATING_PASS_BLOCKING, {{1000, 1000, 1000}, {970, 1000, 1000}, {940, 970, 1000}}},
    {RATING_RUN_BLOCKING, {{1000, 970, 970}, {1000, 1000, 1000}, {1000, 970, 1000}}},
    {RATING_DISCIPLINE, {{1000, 1000, 940}, {1000, 1000, 970}, {1000, 1000, 1000}}},
};
// One matrix serves all the defensive ratings. It is not symmetric: offset 0 to 2 is 900 but 2 to
// 0 is 800, so a rating of 80 taken there and back goes to 72 and then to 57.6. Changing back does
// not restore the old ratings.
constexpr short DEFENDER_ROWS[5][5] = {
    {1000, 950, 900, 850, 800}, {950, 1000, 950, 900, 850}, {800, 950, 1000, 950, 900},
    {850, 900, 950, 1000, 950}, {800, 850, 900, 950, 1000},
};

// Built in layers: neutral factors first, then each group's own rows, then the single tackling
// exception. Later steps overwrite earlier ones, so the order matters.
struct Factor_Table {
    short f[RATINGS][5][5];
    constexpr Factor_Table() : f{} {
        // With 1000 everywhere first, a rating without rows, such as those of quarterbacks and
        // kickers, passes through a conversion unchanged.
        for (auto& rating : f)
            for (auto& from : rating)
                for (short& to : from)
                    to = 1000;
        for (const Group_Rows& g : BACK_ROWS)
            Copy(g);
        for (const Group_Rows& g : LINE_ROWS)
            Copy(g);
        for (int rating : {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS,
                           RATING_TACKLING})
            for (int from = 0; from < 5; ++from)
                for (int to = 0; to < 5; ++to)
                    f[rating][from][to] = DEFENDER_ROWS[from][to];
        // A safety moved to cornerback keeps his tackling.
        f[RATING_TACKLING][4][3] = 1000;
    }
    // Skips zeros so that the unfilled fifth row and column of a smaller group keep their 1000;
    // copying them would turn a rating into 0. For the same reason a real factor of 0 cannot be
    // expressed in the rows.
    constexpr void Copy(const Group_Rows& g) {
        for (int from = 0; from < 5; ++from)
            for (int to = 0; to < 5; ++to)
                if (g.rows[from][to] != 0)
                    f[g.rating][from][to] = g.rows[from][to];
    }
};
// Being constexpr, the table is computed while compiling, and a rating number or offset outside
// its bounds would stop the build.
constexpr Factor_Table FACTORS;

int Card_Team() { return Get_User_Preference(PREFERENCE_CARD_TEAM); }
int Card_Slot() { return Get_User_Preference(PREFERENCE_CARD_SLOT); }

// The ranges are tested on the full ints before the casts, because a narrowing cast could turn a
// number out of range into one that looks valid. Is_Valid_Player is asked only about slots within
// range.
bool Is_Player(int team, int slot) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && slot >= 0 && slot < PLAYERS_PER_TEAM &&
           Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot));
}

// Makes no check of its own, so callers that cannot be sure of the player test Is_Player first.
int Position_Of(int team, int slot) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION);
}

// The offset of a position inside a group, -1 outside it.
int Offset_In(int group, int position) {
    // The test for a negative group must come first: a number that is no position also has group
    // -1, so the two would match and CONVERSION_GROUP_FIRST would be read at -1.
    if (group < 0 || Get_Conversion_Group(position) != group)
        return -1;
    return position - CONVERSION_GROUP_FIRST[group];
}

// The position the list's selection names, -1 for none.
int Chosen_Position(WINDOW_HANDLE dialog) {
    // The combo holds only the positions of the player's group, in numeric order, so the entry
    // index is the offset in the group. A sorted combo, or an extra entry, would break this.
    int group = Get_Conversion_Group(Position_Of(Card_Team(), Card_Slot()));
    int chosen = static_cast<int>(Send_Dlg_Item_Message(dialog, CHANGE_POSITION_LIST_ID, CB_GETCURSEL, 0, 0));
    if (group < 0 || chosen < 0)
        return -1;
    return chosen + CONVERSION_GROUP_FIRST[group];
}

void Ask_And_Convert(WINDOW_HANDLE dialog) {
    int team = Card_Team(), slot = Card_Slot();
    int now = Position_Of(team, slot);
    int chosen = Chosen_Position(dialog);
    // Choosing the present position does nothing and leaves the dialog open. The group comparison
    // repeats the rule of Convert_Player_Position, so the user is never asked about a change that
    // would then be ignored.
    if (chosen < 0 || chosen == now || Get_Conversion_Group(chosen) != Get_Conversion_Group(now))
        return;
    char name[TEXT_BUFFER_SIZE], position[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), name);
    Get_Position_Name(chosen, position);
    char question[2 * TEXT_BUFFER_SIZE + 128];
    std::snprintf(question, sizeof question,
                  "Converting %s to a %s will have permanent effects on his abilities. Are you sure you want to do "
                  "this?",
                  name, position);
    if (Message_Box(question, "Confirm Position Change", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    // Reached only after Yes. Any other answer returns above with the dialog still open and the
    // player untouched.
    Convert_Player_Position(team, slot, chosen);
    End_Dialog(dialog, 1);
}

const DIALOG_ITEM CHANGE_POSITION_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Position:", 8, 8, 40, 9, 0},
    {CHANGE_POSITION_CURRENT_ID, CONTROL_STATIC_TEXT, "", 50, 8, 100, 9, 0},
    {-1, CONTROL_GROUP_BOX, "Current: ", 8, 22, 110, 74, 0},
    {1388, CONTROL_STATIC_TEXT, "", 14, 34, 100, 9, 0},
    {1366, CONTROL_STATIC_TEXT, "", 14, 45, 100, 9, 0},
    {1367, CONTROL_STATIC_TEXT, "", 14, 56, 100, 9, 0},
    {1387, CONTROL_STATIC_TEXT, "", 14, 67, 100, 9, 0},
    {1383, CONTROL_STATIC_TEXT, "", 14, 78, 100, 9, 0},
    {-1, CONTROL_GROUP_BOX, "Change to: ", 127, 22, 110, 74, 0},
    {CHANGE_POSITION_LIST_ID, CONTROL_COMBO_BOX, "", 133, 5, 104, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {1362, CONTROL_STATIC_TEXT, "", 133, 34, 100, 9, 0},
    {1363, CONTROL_STATIC_TEXT, "", 133, 45, 100, 9, 0},
    {1391, CONTROL_STATIC_TEXT, "", 133, 56, 100, 9, 0},
    {1369, CONTROL_STATIC_TEXT, "", 133, 67, 100, 9, 0},
    {1382, CONTROL_STATIC_TEXT, "", 133, 78, 100, 9, 0},
    {-1, CONTROL_STATIC_TEXT,
     "The above ratings are ESTIMATES by your scouts of the player's projected skill levels at the new position. "
     "Actual results may vary.",
     8, 102, 229, 26, 0},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&Change Position", 8, 134, 84, 14, WS_TABSTOP},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "&Cancel", 98, 134, 66, 14, WS_TABSTOP},
    {9, CONTROL_PUSH_BUTTON, "&Help", 171, 134, 66, 14, WS_TABSTOP},
};
constexpr int CHANGE_POSITION_ITEM_COUNT =
    static_cast<int>(sizeof CHANGE_POSITION_ITEMS / sizeof CHANGE_POSITION_ITEMS[0]);
}  // namespace

// The checked way into the table. An offset of -1, meaning outside the group, gives the neutral
// 1000, as does an offset past the end of a smaller group, whose cells kept their starting value.
int Get_Rating_Conversion_Factor(int rating, int from_offset, int to_offset) {
    if (rating < 0 || rating >= RATINGS || from_offset < 0 || from_offset > 4 || to_offset < 0 || to_offset > 4)
        return 1000;
    return FACTORS.f[rating][from_offset][to_offset];
}

int Get_Conversion_Group(int position) {
    switch (position) {
    case POS_QB: return 0;
    case POS_RB: case POS_FB: case POS_TE: case POS_WR: return 1;
    case POS_T: case POS_G: case POS_C: return 2;
    case POS_DE: case POS_DT: case POS_LB: case POS_CB: case POS_S: return 3;
    case POS_K: case POS_P: return 4;
    default: return -1;
    }
}

// Each test covers a run of consecutive rating numbers, so it relies on their order: a rating
// inserted between the two ends of a run joins that group and is rescaled with it.
int Get_Rating_Conversion_Group(int rating) {
    if (rating >= RATING_ACCURACY && rating <= RATING_MOBILITY)
        return 0;
    if (rating >= RATING_POWER && rating <= RATING_PUNT_RETURNS)
        return 1;
    if (rating >= RATING_PASS_BLOCKING && rating <= RATING_DISCIPLINE)
        return 2;
    if (rating >= RATING_RUN_DEFENSE && rating <= RATING_TACKLING)
        return 3;
    if (rating >= RATING_FG_ACCURACY && rating <= RATING_PUNT_DISTANCE)
        return 4;
    return -1;
}

float Get_Converted_Player_Rating(int team, int slot, int new_position, int rating) {
    if (!Is_Player(team, slot) || rating < 0 || rating >= RATINGS)
        return 0.0f;
    float value = Get_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), rating);
    int group = Get_Conversion_Group(Position_Of(team, slot));
    // Both offsets are taken in the player's present group, so a new position of another kind
    // yields -1 and the rating comes back as it is.
    int from = Offset_In(group, Position_Of(team, slot));
    int to = Offset_In(group, new_position);
    if (from < 0 || to < 0)
        return value;
    // The result keeps its fraction: 75 at a factor of 950 is 71.25. Only the preview cuts it to a
    // whole number.
    return static_cast<float>(FACTORS.f[rating][from][to]) / 1000.0f * value;
}

void Convert_Player_Position(int team, int slot, int new_position) {
    if (!Is_Player(team, slot))
        return;
    int group = Get_Conversion_Group(Position_Of(team, slot));
    if (group < 0 || Get_Conversion_Group(new_position) != group)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // The table knows offsets but not which group they belong to, so the group test keeps foreign
    // factors out. Without it a move from offset 0 to 1 among the backs would also cut run
    // blocking by the linemen's 970.
    for (int rating = 0; rating < RATINGS; ++rating)
        if (Get_Rating_Conversion_Group(rating) == group)
            Set_Player_Rating(t, s, Get_Converted_Player_Rating(team, slot, new_position, rating), rating);
    // The position must be written last. Get_Converted_Player_Rating reads the present position to
    // find its row, so writing it earlier would make old and new equal and every factor 1000.
    Set_Player_Vital_Stat(t, s, VITAL_POSITION, new_position);
}

void Fill_Position_Change_Combo(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, CHANGE_POSITION_LIST_ID, CB_RESETCONTENT, 0, 0);
    int position = Position_Of(Card_Team(), Card_Slot());
    int group = Get_Conversion_Group(position);
    if (group < 0)
        return;
    char name[TEXT_BUFFER_SIZE];
    // Relies on the positions of a group having consecutive numbers: the walk stops at the first
    // position of another group, or at the end of the positions.
    for (int p = CONVERSION_GROUP_FIRST[group]; p < NUMBER_OF_POSITIONS && Get_Conversion_Group(p) == group; ++p) {
        Get_Position_Name(p, name);
        Send_Dlg_Item_Message(dialog, CHANGE_POSITION_LIST_ID, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    // Starts on the present position, so both columns agree at first and the Change button has
    // nothing to do until another entry is chosen.
    Send_Dlg_Item_Message(dialog, CHANGE_POSITION_LIST_ID, CB_SETCURSEL,
                          static_cast<WPARAM>(position - CONVERSION_GROUP_FIRST[group]), 0);
}

void Show_Position_Change_Preview(WINDOW_HANDLE dialog) {
    int team = Card_Team(), slot = Card_Slot();
    int position = Position_Of(team, slot);
    char name[TEXT_BUFFER_SIZE];
    Get_Position_Name(position, name);
    Set_Dlg_Item_Text(dialog, CHANGE_POSITION_CURRENT_ID, name);
    int chosen = Chosen_Position(dialog);
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    char line[TEXT_BUFFER_SIZE + 32];
    for (int i = 0; i < KEY_RATINGS_SHOWN; ++i) {
        // The left column lists the key ratings of the present position and the right one those of
        // the chosen position, so the two texts on one row may name different ratings.
        int key = Get_Position_Key_Rating(position, i);
        // An empty line is still sent to the control, which clears the text of an earlier
        // selection when a position has fewer than five key ratings.
        line[0] = '\0';
        if (key >= 0) {
            Get_Player_Rating_Name(key, name);
            std::snprintf(line, sizeof line, "%s: %d", name, static_cast<int>(Get_Player_Rating(t, s, key)));
        }
        Set_Dlg_Item_Text(dialog, CHANGE_POSITION_NOW_IDS[i], line);
        key = chosen >= 0 ? Get_Position_Key_Rating(chosen, i) : -1;
        line[0] = '\0';
        if (key >= 0) {
            Get_Player_Rating_Name(key, name);
            std::snprintf(line, sizeof line, "%s: %d", name,
                          static_cast<int>(Get_Converted_Player_Rating(team, slot, chosen, key)));
        }
        Set_Dlg_Item_Text(dialog, CHANGE_POSITION_NEW_IDS[i], line);
    }
}

const DIALOG_TEMPLATE CHANGE_POSITION_TEMPLATE = {CHANGE_POSITION_DIALOG_ID,
                                                  "Change Position",
                                                  245,
                                                  155,
                                                  "MS Sans Serif",
                                                  10,
                                                  WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                  CHANGE_POSITION_ITEMS,
                                                  CHANGE_POSITION_ITEM_COUNT};

// Every way out ends the dialog with 1, so the result does not tell the caller whether the player
// was converted.
LRESULT Change_Position_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        int team = Card_Team(), slot = Card_Slot();
        // Must precede the rest, since the combo and the preview look the player up without
        // checking that he exists.
        if (!Is_Player(team, slot)) {
            // Nobody to change.
            End_Dialog(dialog, 1);
            return 1;
        }
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        char name[TEXT_BUFFER_SIZE];
        Get_Player_Full_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), name);
        Set_Window_Text(dialog, name);
        // The combo comes before the preview, which reads its selection; the other way round the
        // right column would start empty.
        Fill_Position_Change_Combo(dialog);
        Show_Position_Change_Preview(dialog);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK: Ask_And_Convert(dialog); return 1;
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        case 9: Show_Help(CHANGE_POSITION_DIALOG_ID); return 1;
        case CHANGE_POSITION_LIST_ID:
            // A combo also reports focus changes and the opening of its list; only a new selection
            // alters the preview.
            if (High_Word(wparam) == CBN_SELCHANGE)
                Show_Position_Change_Preview(dialog);
            return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(Handle_Dialog_Ctl_Color(message, dialog, reinterpret_cast<WINDOW_HANDLE>(lparam),
                                                                 reinterpret_cast<DC_HANDLE>(wparam)));
    }
    return 0;
}
