// The Playbook Editor (dialog 185). Every combo change is written to the team's playbook
// at once (the rules are in play_editing_rules.cpp); the four texts are stored when the
// user moves to another folder, play or team, saves, or leaves with Done. A team the user
// may not change can be looked at, viewed in the depth charts and saved to a file, but its
// plays, texts and results stay as they are.
#include "dialogs/playbook_editor.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dialogs/play_editing_rules.h"
#include "dialogs/playbook_files.h"
#include "draw/play_diagrams.h"
#include "draw/route_shapes.h"
#include "engine/formations.h"
#include "engine/playbook_files.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/pregame.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "news/matchup_grades.h"
#include "news/play_calling.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Shows one play of the viewed team's playbook, with its texts, line-up and results, and writes
// the user's changes back. The viewed team and three preferences (side, folder, play) decide which
// play that is; the controls only mirror the records. Refresh_Playbook_Editor brings those
// preferences into range and refills every control from the playbook. Playbook_Editor_Dialog sends
// a changed combo to Change_Playbook_Editor_Field, which writes the choice, stores the texts,
// repairs the play and refreshes. Choosing another team, folder or play must store the texts
// before it switches, because storing uses the current team and preferences to find its target.
constexpr int HELP_BUTTON = 9;
constexpr int OFFENSE_DEPTH_CHART_DIALOG = 119;
constexpr int DEFENSE_DEPTH_CHART_DIALOG = 128;
constexpr int SAVE_PLAYBOOK_DIALOG = 195;
constexpr int LOAD_PLAYBOOK_DIALOG = 196;
// Folder and entry together make the play number, so this value cannot change without renumbering
// the plays.
constexpr int PLAYS_PER_FOLDER = 10;
constexpr int PLAYS_IN_LAST_FOLDER = 4;
constexpr int DIAGRAM_CAPTION_FONT = 5;
constexpr int OVERALL_RATING_STAT = 225;
constexpr int PROJECTION_ROW = 3;
// Typed text is read at this length first and cut to the size of its field only when stored.
constexpr int TYPED_TEXT_SIZE = 2048;
// Formation numbers run from the offensive ones through the defensive to the kicking ones, so the
// difference of the two limits is the count of defensive formations.
constexpr int DEFENSIVE_FORMATIONS = FIRST_KICKING_FORMATION - FIRST_DEFENSIVE_FORMATION;
constexpr int LINE_UP_SLOTS = 11;

// The eleven rows: a label, a combo and a rating button. Rows 0..2 are the carrier and
// the two holes on offense, rows 3..7 the receivers; on defense row k is defender k.
constexpr int ROW_LABELS[LINE_UP_SLOTS] = {1214, 1226, 1227, 1228, 1231, 1232, 1233, 1234, 1235, 1236, 1237};
// Row 0 breaks the sequence; the others run on from 1392. Get_Playbook_Editor_Control_Index turns
// these ids back into row numbers, and row 3 must stay EDITOR_FIRST_ROUTE_COMBO, so the table and
// those constants change together.
constexpr int ROW_COMBOS[LINE_UP_SLOTS] = {1402, 1392, 1393, 1394, 1395, 1396, 1397, 1398, 1399, 1400, 1401};
// The ids skip 1285, so a button has to be looked up here and cannot be computed from its row.
constexpr int ROW_BUTTONS[LINE_UP_SLOTS] = {1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1286, 1287, 1288};
// The offense's last six rows show the quarterback and the linemen: labels 1235..1237
// (their combos hidden) and three more.
constexpr int EXTRA_LABELS[3] = {1238, 1339, 1340};
constexpr int EXTRA_BUTTONS[3] = {1289, 1290, 1291};
// Slots 1 to 5 are missing because the receivers' rows already show them.
constexpr int BLOCKER_SLOTS[6] = {0, 6, 7, 8, 9, 10};

// Indexed by position code, so the order must follow the POS_ constants.
const char* const POSITION_ABBREVIATIONS[NUMBER_OF_POSITIONS] = {"QB", "RB", "FB", "TE", "WR", "T",  "G", "C",
                                                                  "DE", "DT", "LB", "CB", "S",  "K",  "P"};
// The order is that of the second index of the offense's usage counters; Format_Play_Result_Text
// uses one k for both.
const char* const SITUATION_NAMES[OFFENSIVE_SITUATIONS] = {"Overall", "3rd Down", "<4 To Go", "11+ To Go",
                                                           "vs. Blitz"};
const char* const CATEGORY_NAMES[DEFENSIVE_CATEGORIES] = {"Inside Rushes", "Outside Rushes", "Draw Plays",
                                                          "Short Passes",  "Medium Passes",  "Long Passes"};
// Stands in for a forbidden route or role instead of leaving it out, so that an entry's index in
// the list stays equal to the route or role number.
const char* const NOT_AVAILABLE = "[Not Available]";

// ---- Layout (dialog units) ------------------------------------------------------------
constexpr short LEFT_X = 7, LEFT_LABEL_W = 66, LEFT_FIELD_X = 75, LEFT_FIELD_W = 140;
constexpr short NAV_Y = 7, NAV_STEP = 16;
constexpr short DIAGRAM_X = 224, DIAGRAM_Y = 7, DIAGRAM_W = 190, DIAGRAM_H = 206;
constexpr short ROWS_X = 422, ROW_LABEL_W = 80, ROW_COMBO_X = 504, ROW_COMBO_W = 100, ROW_BUTTON_X = 607;
constexpr short ROW_BUTTON_W = 18, ROW_Y = 7, ROW_STEP = 15;
constexpr short RESULTS_Y = 222, RESULT_W = 62, RESULT_H = 84, RESULT_STEP = 64;
constexpr short DIALOG_W = 632, DIALOG_H = 316;
constexpr unsigned COMBO_STYLE = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr unsigned MULTI_EDIT_STYLE = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP;

// Makes two items, a label and its field. A combo is given height 160 because the height of a
// drop-down combo includes its opened list; an edit field needs only 13.
#define NAV_ROW(n, label, id, kind, style)                                                                         \
    {-1, CONTROL_STATIC_TEXT, label, LEFT_X, (short)(NAV_Y + (n) * NAV_STEP + 2), LEFT_LABEL_W, 10, 0},          \
        {id, kind, "", LEFT_FIELD_X, (short)(NAV_Y + (n) * NAV_STEP), LEFT_FIELD_W,                             \
         (short)((kind) == CONTROL_COMBO_BOX ? 160 : 13), style}
// Makes three items. The label starts empty and the button's "99" is only a starting text; the
// fill functions write the real ones for the rows they show.
#define SLOT_ROW(n)                                                                                                \
    {ROW_LABELS[n], CONTROL_STATIC_TEXT, "", ROWS_X, (short)(ROW_Y + (n) * ROW_STEP + 2), ROW_LABEL_W, 10,        \
     SS_LEFTNOWORDWRAP},                                                                                           \
        {ROW_COMBOS[n], CONTROL_COMBO_BOX, "", ROW_COMBO_X, (short)(ROW_Y + (n) * ROW_STEP), ROW_COMBO_W, 200,     \
         COMBO_STYLE},                                                                                             \
        {ROW_BUTTONS[n], CONTROL_PUSH_BUTTON, "99", ROW_BUTTON_X, (short)(ROW_Y + (n) * ROW_STEP), ROW_BUTTON_W,  \
         13, 0}
// Continues the grid below the eleven rows: the first extra row stands at 7 + 11 * 15 = 172.
#define EXTRA_ROW(n)                                                                                               \
    {EXTRA_LABELS[n], CONTROL_STATIC_TEXT, "", ROWS_X, (short)(ROW_Y + (11 + (n)) * ROW_STEP + 2), ROW_LABEL_W,   \
     10, SS_LEFTNOWORDWRAP},                                                                                       \
        {EXTRA_BUTTONS[n], CONTROL_PUSH_BUTTON, "99", ROW_BUTTON_X, (short)(ROW_Y + (11 + (n)) * ROW_STEP),       \
         ROW_BUTTON_W, 13, 0}
// The ids run on from EDITOR_FIRST_RESULT_TEXT, which Show_Play_Results relies on. The sixth text
// starts at 224 + 5 * 64 = 544 and ends at 606, inside the width of 632.
#define RESULT_TEXT(k)                                                                                             \
    {EDITOR_FIRST_RESULT_TEXT + (k), CONTROL_STATIC_TEXT, "", (short)(DIAGRAM_X + (k) * RESULT_STEP), RESULTS_Y,  \
     RESULT_W, RESULT_H, 0}

// Labels with id -1 are fixed. Every label whose text depends on the side or the line-up has an id
// of its own so that it can be rewritten.
const DIALOG_ITEM EDITOR_ITEMS[] = {
    NAV_ROW(0, "Team:", TEAM_SELECTOR_ID, CONTROL_COMBO_BOX,
            CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP),
    NAV_ROW(1, "Folder:", EDITOR_FOLDER_COMBO, CONTROL_COMBO_BOX, COMBO_STYLE),
    NAV_ROW(2, "Edit Folder Name:", EDITOR_FOLDER_NAME_EDIT, CONTROL_EDIT, ES_AUTOHSCROLL | WS_TABSTOP),
    NAV_ROW(3, "Play Name:", EDITOR_PLAY_COMBO, CONTROL_COMBO_BOX, COMBO_STYLE),
    NAV_ROW(4, "Edit Play Name:", EDITOR_PLAY_NAME_EDIT, CONTROL_EDIT, ES_AUTOHSCROLL | WS_TABSTOP),
    NAV_ROW(5, "Play Formation:", EDITOR_FORMATION_COMBO, CONTROL_COMBO_BOX, COMBO_STYLE),
    {EDITOR_PLAY_TYPE_LABEL, CONTROL_STATIC_TEXT, "Play Type", LEFT_X, NAV_Y + 6 * NAV_STEP + 2, LEFT_LABEL_W, 10, 0},
    {EDITOR_PLAY_TYPE_COMBO, CONTROL_COMBO_BOX, "", LEFT_FIELD_X, NAV_Y + 6 * NAV_STEP, LEFT_FIELD_W, 160,
     COMBO_STYLE},
    {-1, CONTROL_STATIC_TEXT, "Play Comment:", LEFT_X, 122, 120, 10, 0},
    {EDITOR_DESCRIPTION_EDIT, CONTROL_EDIT, "", LEFT_X, 133, 208, 38, MULTI_EDIT_STYLE},
    {EDITOR_NOTES_LABEL, CONTROL_STATIC_TEXT, "Offense Notes:", LEFT_X, 176, 120, 10, 0},
    {EDITOR_NOTES_EDIT, CONTROL_EDIT, "", LEFT_X, 187, 208, 66, MULTI_EDIT_STYLE},
    {EDITOR_LOAD_BUTTON, CONTROL_PUSH_BUTTON, "Load Offense Playbook", LEFT_X, 260, 102, 14, 0},
    {EDITOR_SAVE_BUTTON, CONTROL_PUSH_BUTTON, "Save Offense Playbook", 113, 260, 102, 14, 0},
    {EDITOR_VIEW_BUTTON, CONTROL_PUSH_BUTTON, "View Offense", LEFT_X, 277, 102, 14, 0},
    {EDITOR_CLEAR_BUTTON, CONTROL_PUSH_BUTTON, "&Clear Result Data", 113, 277, 102, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", LEFT_X, 294, 102, 14, 0},
    {EDITOR_DONE_BUTTON, CONTROL_DEFAULT_BUTTON, "&DONE", 113, 294, 102, 14, 0},
    {EDITOR_DIAGRAM_FRAME, CONTROL_PICTURE, "", DIAGRAM_X, DIAGRAM_Y, DIAGRAM_W, DIAGRAM_H, 0},
    SLOT_ROW(0), SLOT_ROW(1), SLOT_ROW(2), SLOT_ROW(3), SLOT_ROW(4), SLOT_ROW(5),
    SLOT_ROW(6), SLOT_ROW(7), SLOT_ROW(8), SLOT_ROW(9), SLOT_ROW(10),
    EXTRA_ROW(0), EXTRA_ROW(1), EXTRA_ROW(2),
    RESULT_TEXT(0), RESULT_TEXT(1), RESULT_TEXT(2), RESULT_TEXT(3), RESULT_TEXT(4), RESULT_TEXT(5),
};

// Presses of "&Clear Result Data" since the dialog opened.
int clear_presses = 0;
// The result-data advice is given once per run of the program.
bool result_data_advice_given = false;

int Folder_Count(int side) { return side == PLAYBOOK_SIDE_DEFENSE ? DEFENSIVE_FOLDERS : OFFENSIVE_FOLDERS; }

// The last offensive folder is the short one; all defensive folders are full.
int Plays_In_Folder(int side, int folder) {
    return side == PLAYBOOK_SIDE_OFFENSE && folder == OFFENSIVE_FOLDERS - 1 ? PLAYS_IN_LAST_FOLDER : PLAYS_PER_FOLDER;
}

// A text field of the playbook filled from typed text, cut to the field.
void Store_Text(char* field, int field_size, const char* text) {
    // Clearing the whole field first leaves no remains of a longer old text behind the new one.
    std::memset(field, 0, (size_t)field_size);
    safe_strncpy(field, text, field_size);
}

// A text field that may lack its end, as a string.
void Read_Field(char* out, const char* field, int field_size) {
    // The field may be filled to its last byte, so out needs room for field_size + 1 characters.
    std::memcpy(out, field, (size_t)field_size);
    out[field_size] = '\0';
}

void Show_Control(WINDOW_HANDLE dialog, int id, bool shown) {
    Show_Window(Get_Dlg_Item(dialog, id), shown ? SW_SHOW : SW_HIDE);
}
void Enable_Control(WINDOW_HANDLE dialog, int id, bool enabled) { Enable_Window(Get_Dlg_Item(dialog, id), enabled); }

// The list index is the stored value itself, or that value less a fixed offset taken off by the
// caller. Setting the selection by message sends no CBN_SELCHANGE, so a refill does not count as a
// choice by the user.
void Fill_Combo(WINDOW_HANDLE dialog, int id, const char* const* texts, int count, int selected) {
    Send_Dlg_Item_Message(dialog, id, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < count; ++i)
        Send_Dlg_Item_Message(dialog, id, CB_ADDSTRING, 0, (LPARAM)texts[i]);
    // A value outside the list selects nothing.
    Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, (WPARAM)(selected >= 0 && selected < count ? selected : -1), 0);
}

// An empty slot shows 0 instead of asking for the statistics of a player who does not exist.
void Set_Rating_Button(WINDOW_HANDLE dialog, int id, int team, int formation, int slot) {
    INDEX player = Get_Formation_Lineup_Player((TNUM)team, formation, slot);
    int rating = player == NO_PLAYER ? 0 : Get_Player_Stat((TNUM)team, player, PROJECTION_ROW, OVERALL_RATING_STAT);
    Set_Dlg_Item_Int(dialog, id, rating, true);
}

void Set_Slot_Label(WINDOW_HANDLE dialog, int id, int team, int formation, int slot) {
    char label[SLOT_LABEL_SIZE];
    Format_Formation_Slot_Label(label, team, formation, slot);
    Set_Dlg_Item_Text(dialog, id, label);
}

// Expects an existing playbook and a play number inside it; Refresh_Playbook_Editor brings the
// preferences into range before calling. Since defense uses many of the same controls, each one is
// shown, hidden and labelled anew here, whatever was on view before.
void Fill_Offense_Rows(WINDOW_HANDLE dialog, int team, int play) {
    const OFFENSIVE_PLAY& record = Get_Offensive_Playbook(team)->plays[play];
    int formation = record.formation;
    bool may_change = Can_Change_Playbooks(team);
    Show_Control(dialog, EDITOR_PLAY_TYPE_LABEL, true);
    Show_Control(dialog, EDITOR_PLAY_TYPE_COMBO, true);
    Enable_Control(dialog, EDITOR_PLAY_TYPE_COMBO, may_change);
    Fill_Combo(dialog, EDITOR_PLAY_TYPE_COMBO, PLAY_TYPE_NAMES, EDITOR_PLAY_TYPES, record.type);

    // The same field holds the runner on a run play and the intended receiver on other plays, so
    // only the label differs.
    bool run = Is_Run_Play(team, play) != 0;
    Set_Dlg_Item_Text(dialog, EDITOR_CARRIER_LABEL, run ? "Ball Carrier" : "Primary Receiver");
    char labels[PLAY_RECEIVERS + 1][SLOT_LABEL_SIZE];
    const char* carriers[PLAY_RECEIVERS + 1];
    for (int slot = 0; slot <= PLAY_RECEIVERS; ++slot) {
        Format_Formation_Slot_Label(labels[slot], team, formation, slot);
        carriers[slot] = labels[slot];
    }
    // Carrier numbers start at 1 for slot 0: carrier 4 selects entry 3, the player in slot 3.
    Fill_Combo(dialog, EDITOR_CARRIER_COMBO, carriers, PLAY_RECEIVERS + 1, record.carrier - 1);
    // A play that is not a run still needs the first hole for a play-action fake or a lead block.
    // The second hole matters only when a real run and a fake occur together.
    bool hole_row = run || Play_Has_Play_Action(team, play) || Play_Has_Lead_Block(team, play);
    bool action_row = run && Play_Has_Play_Action(team, play);
    // Rows 1 and 2 carry defenders' names while a defensive play is shown, so their labels are
    // restored at each fill.
    Set_Dlg_Item_Text(dialog, EDITOR_HOLE_LABEL, "Rushing Hole");
    Set_Dlg_Item_Text(dialog, EDITOR_ACTION_HOLE_LABEL, "Play Action Hole");
    Fill_Combo(dialog, EDITOR_HOLE_COMBO, RUN_HOLE_NAMES, 10, record.hole);
    Fill_Combo(dialog, EDITOR_ACTION_HOLE_COMBO, RUN_HOLE_NAMES, 10, record.alternate_hole);
    const bool shown[3] = {true, hole_row, action_row};
    // The rating buttons of these rows stay hidden, because the rows stand for choices and not for
    // players in fixed slots.
    for (int row = 0; row < 3; ++row) {
        Show_Control(dialog, ROW_LABELS[row], shown[row]);
        Show_Control(dialog, ROW_COMBOS[row], shown[row]);
        Enable_Control(dialog, ROW_COMBOS[row], may_change);
        Show_Control(dialog, ROW_BUTTONS[row], false);
    }

    char names[NUMBER_OF_ROUTES][32];
    const char* routes[NUMBER_OF_ROUTES];
    for (int k = 0; k < PLAY_RECEIVERS; ++k) {
        int row = 3 + k;
        int slot = k + 1;
        int position = Get_Formation_Slot_Position(formation, slot, 0);
        // Receiver k stands in slot k + 1 and has carrier number k + 2. With carrier 3 on a run
        // play, the row for k = 1 is the ball carrier's.
        bool run_carrier = run && record.carrier == slot + 1;
        // The ball carrier's route, 54 or 45, lies beyond the 43 routes a user may pick. Without
        // the longer list his combo would have nothing selected.
        int count = run_carrier ? NUMBER_OF_ROUTES : EDITOR_ROUTES;
        for (int route = 0; route < count; ++route) {
            // A forbidden entry can still be picked. The repair then moves on from it in the
            // direction of the change, so the user lands on a permitted route.
            if (route < EDITOR_ROUTES && !Position_May_Run_Route(position, route))
                safe_strncpy(names[route], NOT_AVAILABLE, sizeof names[route]);
            else
                Get_Route_Name(route, names[route]);
            routes[route] = names[route];
        }
        Fill_Combo(dialog, ROW_COMBOS[row], routes, count, record.routes[k]);
        Show_Control(dialog, ROW_LABELS[row], true);
        Show_Control(dialog, ROW_COMBOS[row], true);
        // The repair sets the ball carrier's route from the play type, so a choice made here would
        // be overwritten at once.
        Enable_Control(dialog, ROW_COMBOS[row], may_change && !run_carrier);
        Show_Control(dialog, ROW_BUTTONS[row], true);
        Set_Slot_Label(dialog, ROW_LABELS[row], team, formation, slot);
        Set_Rating_Button(dialog, ROW_BUTTONS[row], team, formation, slot);
    }
    // The quarterback and the linemen, labels only.
    const int blocker_labels[6] = {ROW_LABELS[8], ROW_LABELS[9], ROW_LABELS[10], EXTRA_LABELS[0], EXTRA_LABELS[1],
                                   EXTRA_LABELS[2]};
    const int blocker_buttons[6] = {ROW_BUTTONS[8], ROW_BUTTONS[9], ROW_BUTTONS[10], EXTRA_BUTTONS[0],
                                    EXTRA_BUTTONS[1], EXTRA_BUTTONS[2]};
    // Defense shows these three combos, so they must be hidden again after a switch to offense.
    for (int row = 8; row < LINE_UP_SLOTS; ++row)
        Show_Control(dialog, ROW_COMBOS[row], false);
    // One index runs through three tables: entry b gives the label, the button and the formation
    // slot, so their orders must agree.
    for (int b = 0; b < 6; ++b) {
        Show_Control(dialog, blocker_labels[b], true);
        Show_Control(dialog, blocker_buttons[b], true);
        Set_Slot_Label(dialog, blocker_labels[b], team, formation, BLOCKER_SLOTS[b]);
        Set_Rating_Button(dialog, blocker_buttons[b], team, formation, BLOCKER_SLOTS[b]);
    }
}

// Row k is slot k throughout, so labels, roles and ratings need no translation as they do on
// offense. As there, the playbook must exist and the play number must be in range.
void Fill_Defense_Rows(WINDOW_HANDLE dialog, int team, int play) {
    const DEFENSIVE_PLAY& record = Get_Defensive_Playbook(team)->plays[play];
    bool may_change = Can_Change_Playbooks(team);
    Show_Control(dialog, EDITOR_PLAY_TYPE_COMBO, false);
    Enable_Control(dialog, EDITOR_PLAY_TYPE_COMBO, false);
    Show_Control(dialog, EDITOR_PLAY_TYPE_LABEL, false);
    char names[NUMBER_OF_ROLES][32];
    const char* roles[NUMBER_OF_ROLES];
    for (int k = 0; k < LINE_UP_SLOTS; ++k) {
        int position = Get_Formation_Slot_Position(record.formation, k, 0);
        // The list keeps all roles in number order, forbidden ones under the placeholder, so that
        // the stored role can serve as the selection.
        for (int role = 0; role < NUMBER_OF_ROLES; ++role) {
            if (Position_May_Take_Role(position, role))
                Get_Role_Name(role, names[role]);
            else
                safe_strncpy(names[role], NOT_AVAILABLE, sizeof names[role]);
            roles[role] = names[role];
        }
        Fill_Combo(dialog, ROW_COMBOS[k], roles, NUMBER_OF_ROLES, record.roles[k]);
        Show_Control(dialog, ROW_LABELS[k], true);
        Show_Control(dialog, ROW_COMBOS[k], true);
        Enable_Control(dialog, ROW_COMBOS[k], may_change);
        Show_Control(dialog, ROW_BUTTONS[k], true);
        Set_Slot_Label(dialog, ROW_LABELS[k], team, record.formation, k);
        Set_Rating_Button(dialog, ROW_BUTTONS[k], team, record.formation, k);
    }
    // A defense fills just the eleven common rows, so the offense's three extra rows disappear,
    // buttons included.
    for (int b = 0; b < 3; ++b) {
        Show_Control(dialog, EXTRA_LABELS[b], false);
        Show_Control(dialog, EXTRA_BUTTONS[b], false);
    }
}

// Only marks the area of the frame for redrawing; the drawing itself happens in Paint_Editor when
// the paint message arrives.
void Repaint_Diagram(WINDOW_HANDLE dialog) {
    Redraw_Child_Rect(dialog, Get_Dlg_Item(dialog, EDITOR_DIAGRAM_FRAME));
}

// The diagram is drawn by the dialog over the rectangle of its frame control. Everything is looked
// up at paint time, so a change of team, play or selected slot needs only a repaint.
void Paint_Editor(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (!dc)
        return;
    RECT frame;
    if (Get_Dialog_Item_Rect(dialog, EDITOR_DIAGRAM_FRAME, &frame)) {
        int side = Get_Playbook_Side();
        Draw_Play_Diagram(dc, &frame, Get_Viewed_Team(), Get_Playbook_Editor_Play(), DIAGRAM_CAPTION_FONT,
                          side == PLAYBOOK_SIDE_DEFENSE ? DIAGRAM_DEFENSE : DIAGRAM_OFFENSE, 0, 0);
    }
    // Has to run even when the frame was not found, because it closes what Begin_Paint opened.
    End_Paint(dialog, &paint);
}

// Focus and drop-down both lead here, often one after the other, so an unchanged slot returns
// early and the diagram is not redrawn twice.
void Set_Highlight(WINDOW_HANDLE dialog, int control_id) {
    int slot = Get_Playbook_Editor_Highlight(control_id);
    if (slot == Get_Diagram_Selected_Slot())
        return;
    Set_Diagram_Selected_Slot(slot);
    Repaint_Diagram(dialog);
}

// Each press clears the results of the play shown, without a question. The second press since the
// dialog opened also offers to clear the whole side, even if the first was for another play.
void Clear_Results(WINDOW_HANDLE dialog) {
    int team = Get_Viewed_Team();
    if (!Can_Change_Playbooks(team))
        return;
    int side = Get_Playbook_Side();
    Clear_Play_Usage_Entry(team, side, Get_Playbook_Editor_Play());
    // The count goes up before the comparison, so the question comes at exactly the second press.
    // From the third on, only the single play is cleared.
    if (++clear_presses == 2 &&
        Message_Box(side == PLAYBOOK_SIDE_DEFENSE
                        ? "Would you like to delete ALL play result data contained in this defensive playbook"
                        : "Would you like to delete ALL play result data contained in this offensive playbook",
                    "Clear Play Result Data", MB_YESNO | MB_ICONQUESTION) == IDYES)
        Clear_Team_Play_Usage(team, side);
    Refresh_Playbook_Editor(dialog);
}

void Choose_Team(WINDOW_HANDLE dialog) {
    LRESULT at = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETCURSEL, 0, 0);
    if (at < 0)
        return;
    // The save asks for the viewed team itself, so it must run before Set_Viewed_Team; afterwards
    // the old team's texts would be stored in the new team's playbook.
    Save_Playbook_Editor_Fields(dialog);
    // The entry's item data is the team number plus 1000: 1007 means team 7. The position in the
    // list is not used as a team number.
    Set_Viewed_Team((int)Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETITEMDATA, (WPARAM)at, 0) - 1000);
    Refresh_Playbook_Editor(dialog);
    Redraw_Window(dialog);
}

// The combo lists the offensive folders first and the defensive ones after them, so the entry
// alone decides both side and folder.
void Choose_Folder(WINDOW_HANDLE dialog) {
    LRESULT entry = Send_Dlg_Item_Message(dialog, EDITOR_FOLDER_COMBO, CB_GETCURSEL, 0, 0);
    if (entry < 0)
        return;
    // Must come before the preferences change, since they tell the save which folder and play the
    // texts belong to.
    Save_Playbook_Editor_Fields(dialog);
    bool defense = entry >= OFFENSIVE_FOLDERS;
    Set_User_Preference(PLAYBOOK_SIDE_PREFERENCE, defense ? PLAYBOOK_SIDE_DEFENSE : PLAYBOOK_SIDE_OFFENSE);
    Set_User_Preference(PLAYBOOK_FOLDER_PREFERENCE, defense ? (int)entry - OFFENSIVE_FOLDERS : (int)entry);
    // Starting at the first play keeps the number valid in each folder, including the short one
    // with four plays.
    Set_User_Preference(PLAYBOOK_PLAY_PREFERENCE, 0);
    Refresh_Playbook_Editor(dialog);
    Redraw_Window(dialog);
}

void Choose_Play(WINDOW_HANDLE dialog) {
    LRESULT play = Send_Dlg_Item_Message(dialog, EDITOR_PLAY_COMBO, CB_GETCURSEL, 0, 0);
    if (play < 0)
        return;
    // The texts still belong to the previous play here, so they are stored before the preference
    // moves on.
    Save_Playbook_Editor_Fields(dialog);
    Set_User_Preference(PLAYBOOK_PLAY_PREFERENCE, (int)play);
    Refresh_Playbook_Editor(dialog);
    Redraw_Window(dialog);
}

// Percentages and yards per play as the results show them, in single precision.
void Format_Counts(char* out, int size, const char* heading, int plays, int yards, int first_downs, int touchdowns,
                   int turnovers, int sacks) {
    // Callers pass a count above 0, since every figure below is divided by it.
    float count = (float)plays;
    // With 3 plays, 20 yards and 1 first down this prints 6.7 yards per play and 33% first downs.
    Format_String_Bounded(out, size,
                          "%s\n(%d Play%s)\n%.1f Yards/Play\nFirst Down: %.0f%%\nTouchdown: %.0f%%\nTurnover: "
                          "%.0f%%\nSack: %.0f%%",
                          heading, plays, plays > 1 ? "s" : "", (double)((float)yards / count),
                          (double)(100.0f * (float)first_downs / count), (double)(100.0f * (float)touchdowns / count),
                          (double)(100.0f * (float)turnovers / count), (double)(100.0f * (float)sacks / count));
}
}  // namespace

// ---- The play and its results -------------------------------------------------------------

void Normalize_Playbook_Editor_Preferences() {
    // The order is fixed: the side decides how many folders there are, and side and folder
    // together decide how many plays. A value out of range falls back to 0 and is written back, so
    // later readers of the preferences see the corrected one.
    int side = Get_User_Preference(PLAYBOOK_SIDE_PREFERENCE);
    // The assignment inside the call keeps the local copy in step, because the folder check below
    // uses it.
    if (side != PLAYBOOK_SIDE_OFFENSE && side != PLAYBOOK_SIDE_DEFENSE)
        Set_User_Preference(PLAYBOOK_SIDE_PREFERENCE, side = PLAYBOOK_SIDE_OFFENSE);
    int folder = Get_User_Preference(PLAYBOOK_FOLDER_PREFERENCE);
    if (folder < 0 || folder >= Folder_Count(side))
        Set_User_Preference(PLAYBOOK_FOLDER_PREFERENCE, folder = 0);
    int play = Get_User_Preference(PLAYBOOK_PLAY_PREFERENCE);
    if (play < 0 || play >= Plays_In_Folder(side, folder))
        Set_User_Preference(PLAYBOOK_PLAY_PREFERENCE, 0);
}

// Folder 5 with entry 3 gives play 53. The result is only as good as the preferences, so
// Normalize_Playbook_Editor_Preferences has to run first where they may be out of range.
int Get_Playbook_Editor_Play() {
    return Get_User_Preference(PLAYBOOK_FOLDER_PREFERENCE) * PLAYS_PER_FOLDER +
           Get_User_Preference(PLAYBOOK_PLAY_PREFERENCE);
}

// Adds up the number of plays over all categories or situations; yards and other counters are not
// looked at. No playbook or a number out of range counts as no data.
bool Play_Has_Result_Data(int team, int side, int play) {
    int total = 0;
    if (side == PLAYBOOK_SIDE_DEFENSE) {
        const DEFENSIVE_PLAYBOOK* playbook = Get_Defensive_Playbook(team);
        if (!playbook || play < 0 || play >= DEFENSIVE_PLAYS)
            return false;
        for (int c = 0; c < DEFENSIVE_CATEGORIES; ++c)
            total += playbook->usage_plays[play][c];
    } else {
        const OFFENSIVE_PLAYBOOK* playbook = Get_Offensive_Playbook(team);
        if (!playbook || play < 0 || play >= OFFENSIVE_PLAYS)
            return false;
        for (int s = 0; s < OFFENSIVE_SITUATIONS; ++s)
            total += playbook->usage_plays[play][s];
    }
    return total > 0;
}

// On defense k picks one of the play categories. On offense the first values of k pick a
// situation, and the one after them gives the primary route instead of numbers. Anything out of
// range leaves the text empty, which blanks the control.
void Format_Play_Result_Text(char* out, int size, int team, int side, int play, int k) {
    out[0] = '\0';
    if (side == PLAYBOOK_SIDE_DEFENSE) {
        const DEFENSIVE_PLAYBOOK* playbook = Get_Defensive_Playbook(team);
        if (!playbook || play < 0 || play >= DEFENSIVE_PLAYS || k < 0 || k >= DEFENSIVE_CATEGORIES)
            return;
        char grade[32];
        Format_Play_Type_Grade(grade, k, team, play, 0, 1);
        // The 8-bit counters wrap and read as signed.
        int plays = playbook->usage_plays[play][k];
        // Zero is handled apart because Format_Counts divides by the number of plays. The run of
        // line breaks puts the rating on the tenth line, where it also stands below the seven
        // lines of full counts.
        if (plays <= 0) {
            Format_String_Bounded(out, size, "Versus\n%s\n(0 Plays)\n\n\n\n\n\n\nRating: %s", CATEGORY_NAMES[k], grade);
            return;
        }
        char counts[512];
        // The casts give these counters the same signed reading as described above: a stored 200
        // appears as -56.
        Format_Counts(counts, sizeof counts, CATEGORY_NAMES[k], plays, playbook->usage_yards[play][k],
                      (int8_t)playbook->usage_first_downs[play][k], (int8_t)playbook->usage_touchdowns[play][k],
                      (int8_t)playbook->usage_turnovers[play][k], (int8_t)playbook->usage_sacks[play][k]);
        Format_String_Bounded(out, size, "Versus\n%s\n\nRating: %s", counts, grade);
        return;
    }
    const OFFENSIVE_PLAYBOOK* playbook = Get_Offensive_Playbook(team);
    // k may equal OFFENSIVE_SITUATIONS here, unlike on defense, because that value asks for the
    // primary route.
    if (!playbook || play < 0 || play >= STORED_OFFENSIVE_PLAYS || k < 0 || k > OFFENSIVE_SITUATIONS)
        return;
    if (k == OFFENSIVE_SITUATIONS) {
        char route[128];
        Format_Primary_Route(route, team, play, 1);
        safe_strncpy(out, route, size);
        return;
    }
    int plays = playbook->usage_plays[play][k];
    if (plays <= 0) {
        Format_String_Bounded(out, size, "%s\n(0 Plays)", SITUATION_NAMES[k]);
        return;
    }
    Format_Counts(out, size, SITUATION_NAMES[k], plays, playbook->usage_yards[play][k],
                  (int8_t)playbook->usage_first_downs[play][k], (int8_t)playbook->usage_touchdowns[play][k],
                  (int8_t)playbook->usage_turnovers[play][k], (int8_t)playbook->usage_sacks[play][k]);
}

// Builds the name first and the position tag second, then joins what there is. An empty slot gives
// the tag alone, and an unknown position gives the name alone. The text buffer must hold
// SLOT_LABEL_SIZE characters.
void Format_Formation_Slot_Label(char* text, int team, int formation, int slot) {
    char name[64] = "";
    INDEX player = Get_Formation_Lineup_Player((TNUM)team, formation, slot);
    if (player != NO_PLAYER) {
        char last[TEXT_BUFFER_SIZE], first[TEXT_BUFFER_SIZE];
        Get_Player_Last_Name((TNUM)team, player, last);
        Get_Player_First_Name((TNUM)team, player, first);
        // A last name of ten letters or more stands alone to save room; a shorter one gets the
        // first initial in front.
        if (std::strlen(last) > 9)
            safe_strncpy(name, last, sizeof name);
        else
            std::snprintf(name, sizeof name, "%c. %s", first[0], last);
    }
    // Cleared before the range check, so a formation or slot outside the tables yields an empty
    // label.
    text[0] = '\0';
    if (formation < 0 || formation >= NUMBER_OF_FORMATIONS || slot < 0 || slot >= FORMATION_SLOTS)
        return;
    int position = Get_Formation_Slot_Position(formation, slot, 0);
    int depth = Get_Formation_Slot_Position(formation, slot, 1);
    if (position < 0 || position >= NUMBER_OF_POSITIONS) {
        safe_strncpy(text, name, SLOT_LABEL_SIZE);
        return;
    }
    const char* abbreviation = POSITION_ABBREVIATIONS[position];
    char part[16];
    // Tackles and guards are told apart by side and not by number: depth 0 gives (LT) or (LG), any
    // other depth (RT) or (RG).
    if (position == POS_T || position == POS_G) {
        std::snprintf(part, sizeof part, "(%c%s)", depth == 0 ? 'L' : 'R', abbreviation);
    } else {
        // Counts the slots of this formation with the same position. A lone tight end becomes
        // (TE), while with two of them depth 0 becomes (TE1) and depth 1 (TE2).
        int alike = 0;
        for (int s = 0; s < FORMATION_SLOTS; ++s)
            alike += Get_Formation_Slot_Position(formation, s, 0) == position;
        if (alike == 1)
            std::snprintf(part, sizeof part, "(%s)", abbreviation);
        else
            std::snprintf(part, sizeof part, "(%s%d)", abbreviation, depth + 1);
    }
    if (name[0])
        std::snprintf(text, SLOT_LABEL_SIZE, "%s %s", name, part);
    else
        safe_strncpy(text, part, SLOT_LABEL_SIZE);
}

// Gives the diagram slot that belongs to a combo, or -1 for none. On defense row and slot are the
// same. On offense only the route combos stand for a player: 1394 gives slot 1, as slot 0 is the
// quarterback.
int Get_Playbook_Editor_Highlight(int control_id) {
    if (Get_Playbook_Side() == PLAYBOOK_SIDE_DEFENSE) {
        return Is_Defender_Combo(control_id) ? Get_Playbook_Editor_Control_Index(control_id) : -1;
    }
    if (control_id >= EDITOR_FIRST_ROUTE_COMBO && control_id < EDITOR_FIRST_ROUTE_COMBO + PLAY_RECEIVERS)
        return control_id - EDITOR_FIRST_ROUTE_COMBO + 1;
    return -1;
}

// After this, the next change to a play with results shows the advice again.
void Reset_Result_Data_Advice() { result_data_advice_given = false; }

// ---- The dialog ---------------------------------------------------------------------------

void Show_Play_Results(WINDOW_HANDLE dialog) {
    int team = Get_Viewed_Team();
    int side = Get_Playbook_Side();
    int play = Get_Playbook_Editor_Play();
    char text[1024];
    // Each text is set on each call, even when it comes out empty, so nothing of the previous play
    // stays on screen.
    for (int k = 0; k < EDITOR_RESULT_TEXTS; ++k) {
        Format_Play_Result_Text(text, sizeof text, team, side, play, k);
        Set_Dlg_Item_Text(dialog, EDITOR_FIRST_RESULT_TEXT + k, text);
    }
}

// Rebuilds the whole dialog from the records. Text typed but not yet stored is overwritten, which
// is why the handlers that switch team, folder or play save first.
void Refresh_Playbook_Editor(WINDOW_HANDLE dialog) {
    Normalize_Playbook_Editor_Preferences();
    int team = Get_Viewed_Team();
    int side = Get_Playbook_Side();
    int folder = Get_User_Preference(PLAYBOOK_FOLDER_PREFERENCE);
    int play = Get_Playbook_Editor_Play();
    bool defense = side == PLAYBOOK_SIDE_DEFENSE;
    bool may_change = Can_Change_Playbooks(team);
    Set_Dlg_Item_Text(dialog, EDITOR_LOAD_BUTTON, defense ? "Load Defense Playbook" : "Load Offense Playbook");
    Set_Dlg_Item_Text(dialog, EDITOR_SAVE_BUTTON, defense ? "Save Defense Playbook" : "Save Offense Playbook");
    Set_Dlg_Item_Text(dialog, EDITOR_VIEW_BUTTON, defense ? "View Defense" : "View Offense");
    // Must precede the filling of the rows, whose labels and ratings ask for the players in the
    // formation's slots.
    Set_Team_Formation_Lineups(team, 0);

    Fill_Team_Selector(dialog);
    OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(team);
    DEFENSIVE_PLAYBOOK* defense_book = Get_Defensive_Playbook(team);
    char folders[OFFENSIVE_FOLDERS + DEFENSIVE_FOLDERS][FOLDER_NAME_SIZE + 16];
    const char* folder_texts[OFFENSIVE_FOLDERS + DEFENSIVE_FOLDERS];
    // One buffer serves the folder names and the notes in turn, so each text goes to its control
    // or list before the next is read.
    char field[PLAYBOOK_NOTES_SIZE + 1];
    for (int f = 0; f < OFFENSIVE_FOLDERS + DEFENSIVE_FOLDERS; ++f) {
        bool offensive = f < OFFENSIVE_FOLDERS;
        Read_Field(field, offensive ? offense->folders[f] : defense_book->folders[f - OFFENSIVE_FOLDERS],
                   FOLDER_NAME_SIZE);
        // The prefix tells the two groups apart, since both sides share one folder list.
        std::snprintf(folders[f], sizeof folders[f], "%s: %s", offensive ? "Offense" : "Defense", field);
        folder_texts[f] = folders[f];
    }
    // The reverse of the split in Choose_Folder: side is 0 or 1, so a defensive folder is moved
    // past all the offensive ones.
    Fill_Combo(dialog, EDITOR_FOLDER_COMBO, folder_texts, OFFENSIVE_FOLDERS + DEFENSIVE_FOLDERS,
               folder + OFFENSIVE_FOLDERS * side);
    Read_Field(field, defense ? defense_book->folders[folder] : offense->folders[folder], FOLDER_NAME_SIZE);
    Set_Dlg_Item_Text(dialog, EDITOR_FOLDER_NAME_EDIT, field);

    char play_names[PLAYS_PER_FOLDER][PLAY_NAME_SIZE + 1];
    const char* play_texts[PLAYS_PER_FOLDER];
    int plays = Plays_In_Folder(side, folder);
    for (int p = 0; p < plays; ++p) {
        // The short last folder fills only the first entries of the two arrays, and no more than
        // that number is passed on.
        int n = folder * PLAYS_PER_FOLDER + p;
        Read_Field(play_names[p], defense ? defense_book->plays[n].name : offense->plays[n].name, PLAY_NAME_SIZE);
        play_texts[p] = play_names[p];
    }
    Fill_Combo(dialog, EDITOR_PLAY_COMBO, play_texts, plays, Get_User_Preference(PLAYBOOK_PLAY_PREFERENCE));
    // The preference can be used as an index here because the normalizing at the top has brought
    // it within the folder.
    Set_Dlg_Item_Text(dialog, EDITOR_PLAY_NAME_EDIT, play_texts[Get_User_Preference(PLAYBOOK_PLAY_PREFERENCE)]);

    char formation_names[NUMBER_OF_FORMATIONS][FORMATION_NAME_SIZE];
    const char* formation_texts[NUMBER_OF_FORMATIONS];
    // Each side lists only its own formations from 0, so the first number is taken off for the
    // selection. Set_Play_Field_Choice adds it again on the way back.
    int first = defense ? FIRST_DEFENSIVE_FORMATION : 0;
    int count = defense ? DEFENSIVE_FORMATIONS : FIRST_DEFENSIVE_FORMATION;
    for (int f = 0; f < count; ++f) {
        Get_Formation_Name(formation_names[f], first + f);
        formation_texts[f] = formation_names[f];
    }
    int formation = defense ? defense_book->plays[play].formation : offense->plays[play].formation;
    Fill_Combo(dialog, EDITOR_FORMATION_COMBO, formation_texts, count, formation - first);
    Enable_Control(dialog, EDITOR_FORMATION_COMBO, may_change);
    char description[PLAY_DESCRIPTION_SIZE + 1];
    if (defense)
        Read_Field(description, defense_book->plays[play].description, PLAY_DESCRIPTION_SIZE);
    else
        Get_Offensive_Play_Description(team, play, description);
    Set_Dlg_Item_Text(dialog, EDITOR_DESCRIPTION_EDIT, description);
    Read_Field(field, defense ? defense_book->notes : offense->notes, PLAYBOOK_NOTES_SIZE);
    Set_Dlg_Item_Text(dialog, EDITOR_NOTES_EDIT, field);
    Set_Dlg_Item_Text(dialog, EDITOR_NOTES_LABEL, defense ? "Defense Notes:" : "Offense Notes:");
    // For a team the user may not change, the texts stay readable but locked. The combos that
    // choose team, folder and play are left alone, so he can still look around.
    for (int id : {EDITOR_FOLDER_NAME_EDIT, EDITOR_PLAY_NAME_EDIT, EDITOR_DESCRIPTION_EDIT, EDITOR_NOTES_EDIT})
        Enable_Control(dialog, id, may_change);
    Enable_Control(dialog, EDITOR_LOAD_BUTTON, may_change);

    if (defense)
        Fill_Defense_Rows(dialog, team, play);
    else
        Fill_Offense_Rows(dialog, team, play);
    // Follows the rows because both depend on the play just shown; with no results on record there
    // is nothing to clear and the button is disabled.
    Enable_Control(dialog, EDITOR_CLEAR_BUTTON, may_change && Play_Has_Result_Data(team, side, play));
    Show_Play_Results(dialog);
}

// Stores the four edit fields in the play and folder that the preferences name at this moment. It
// must therefore run while the controls still show that play, before any switch and before a
// refresh. For a team the user may not change it does nothing.
void Save_Playbook_Editor_Fields(WINDOW_HANDLE dialog) {
    int team = Get_Viewed_Team();
    if (!Can_Change_Playbooks(team))
        return;
    // Folder and play index the playbook's arrays below, so they are brought into range first.
    Normalize_Playbook_Editor_Preferences();
    int side = Get_Playbook_Side();
    int folder = Get_User_Preference(PLAYBOOK_FOLDER_PREFERENCE);
    int play = Get_Playbook_Editor_Play();
    OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(team);
    DEFENSIVE_PLAYBOOK* defense = Get_Defensive_Playbook(team);
    bool defensive = side == PLAYBOOK_SIDE_DEFENSE;
    char text[TYPED_TEXT_SIZE];
    Get_Dlg_Item_Text(dialog, EDITOR_FOLDER_NAME_EDIT, text, TYPED_TEXT_SIZE);
    // An empty name would leave a blank line in the combo, so a default is stored. The comment and
    // the notes may stay empty.
    Store_Text(defensive ? defense->folders[folder] : offense->folders[folder], FOLDER_NAME_SIZE,
               text[0] ? text : "Unnamed Folder");
    Get_Dlg_Item_Text(dialog, EDITOR_PLAY_NAME_EDIT, text, TYPED_TEXT_SIZE);
    Store_Text(defensive ? defense->plays[play].name : offense->plays[play].name, PLAY_NAME_SIZE,
               text[0] ? text : "Unnamed Play");
    Get_Dlg_Item_Text(dialog, EDITOR_DESCRIPTION_EDIT, text, TYPED_TEXT_SIZE);
    Store_Text(defensive ? defense->plays[play].description : offense->plays[play].description,
               PLAY_DESCRIPTION_SIZE, text);
    Get_Dlg_Item_Text(dialog, EDITOR_NOTES_EDIT, text, TYPED_TEXT_SIZE);
    Store_Text(defensive ? defense->notes : offense->notes, PLAYBOOK_NOTES_SIZE, text);
    uint8_t* card = defensive ? defense->plays[play].card : offense->plays[play].card;
    // The card is wiped on each save, whether or not a text differs. The length comes from the
    // offensive record for both sides, so the two card arrays must keep the same size.
    std::memset(card, 0, sizeof offense->plays[play].card);
}

// Handles a choice in four steps: write it, store the typed texts, repair the play, refill the
// dialog. An unchanged choice ends after the first step, so picking the same entry again neither
// saves nor gives advice.
void Change_Playbook_Editor_Field(WINDOW_HANDLE dialog, int team, int control_id) {
    if (!Can_Change_Playbooks(team))
        return;
    int side = Get_Playbook_Side();
    int play = Get_Playbook_Editor_Play();
    int selection = (int)Send_Dlg_Item_Message(dialog, control_id, CB_GETCURSEL, 0, 0);
    // Set_Play_Field_Choice fills this in only when the play really changed.
    int direction = 0;
    switch (Set_Play_Field_Choice(team, side, play, control_id, selection, &direction)) {
    case PLAY_CHOICE_UNCHANGED:
        return;
    case PLAY_CHOICE_REFUSED:
        Message_Box("The Quarterback cannot be the Primary Receiver.", "Invalid Selection", MB_OK | MB_ICONEXCLAMATION);
        // The record was not touched, but the combo already shows the quarterback; the refresh
        // puts it back to the stored receiver.
        Refresh_Playbook_Editor(dialog);
        return;
    }
    // Has to come before the refresh at the end, which would replace the typed texts with the
    // stored ones.
    Save_Playbook_Editor_Fields(dialog);
    // Direction is the new selection minus the old. Going from route 5 to a forbidden 6 gives 1,
    // and the repair tries 7 next; coming down from 7 to 6 gives -1, and it tries 5.
    Fix_Play_For_Formation(team, side, play, direction);
    // The results are tested first, so editing a play without any does not use up the one piece of
    // advice.
    if (Play_Has_Result_Data(team, side, play) && !result_data_advice_given) {
        // Set before the box opens, so another change arriving meanwhile would not show it a
        // second time.
        result_data_advice_given = true;
        Message_Box("For maximum accuracy, we recommend clearing the result data when editing a play.\n\nPressing "
                    "the 'Clear Result Data' button will erase all accumulated data for the play being shown.",
                    "Playbook Editor", MB_OK | MB_ICONINFORMATION);
    }
    // The repair may have altered more than the combo just used, such as carrier, holes or other
    // routes, so all controls are filled again.
    Refresh_Playbook_Editor(dialog);
    Repaint_Diagram(dialog);
}

// The number of items is computed from the table, so rows can be added to EDITOR_ITEMS without a
// change here.
const DIALOG_TEMPLATE PLAYBOOK_EDITOR_TEMPLATE = {PLAYBOOK_EDITOR_DIALOG_ID,
                                                  "Playbook Editor",
                                                  DIALOG_W,
                                                  DIALOG_H,
                                                  nullptr,
                                                  0,
                                                  WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                  EDITOR_ITEMS,
                                                  sizeof EDITOR_ITEMS / sizeof EDITOR_ITEMS[0]};

// Takes the dialog's messages: 1 means handled and 0 leaves the message to the default treatment.
// The colour messages are the exception and return what Handle_Dialog_Ctl_Color gives.
LRESULT Playbook_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Refresh_Playbook_Editor(dialog);
        // The counter outlives the dialog, so each opening has to start it again.
        clear_presses = 0;
        // Without a parent the main window serves as the reference for centering.
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        return 1;
    case WM_PAINT:
        Paint_Editor(dialog);
        return 1;
    case WM_MEASUREITEM:
        return Measure_List_Item(dialog, (MEASURE_ITEM_RECORD*)lparam);
    case WM_DRAWITEM:
        // The team selector is the only owner-drawn control; the other combos draw themselves.
        if (wparam == (WPARAM)TEAM_SELECTOR_ID)
            return Draw_Team_Combo_Item((const DRAW_ITEM_RECORD*)lparam);
        return 0;
    case WM_COMMAND: {
        // The low word of wparam names the control and the high word says what happened to it.
        int id = Low_Word(wparam);
        int code = High_Word(wparam);
        // These combos are the ones that change the play itself, on either side. Focus or opening
        // the list only highlights the player in the diagram; a change of selection writes to the
        // playbook.
        if (id == EDITOR_FORMATION_COMBO || id == EDITOR_PLAY_TYPE_COMBO || Is_Defender_Combo(id)) {
            if (code == CBN_SELCHANGE)
                Change_Playbook_Editor_Field(dialog, Get_Viewed_Team(), id);
            else if (code == CBN_SETFOCUS || code == CBN_DROPDOWN)
                Set_Highlight(dialog, id);
            return 1;
        }
        switch (id) {
        case TEAM_SELECTOR_ID:
            if (code == CBN_SELCHANGE)
                Choose_Team(dialog);
            return 1;
        case EDITOR_FOLDER_COMBO:
            if (code == CBN_SELCHANGE)
                Choose_Folder(dialog);
            return 1;
        case EDITOR_PLAY_COMBO:
            if (code == CBN_SELCHANGE)
                Choose_Play(dialog);
            return 1;
        case EDITOR_CLEAR_BUTTON:
            Clear_Results(dialog);
            return 1;
        case EDITOR_SAVE_BUTTON:
            // Stores the typed texts first, so that the saved file contains what the user sees.
            Save_Playbook_Editor_Fields(dialog);
            Do_Dialog(dialog, SAVE_PLAYBOOK_DIALOG, 0);
            return 1;
        case EDITOR_LOAD_BUTTON:
            // Tested here as well as in the state of the button, because loading replaces the
            // playbook.
            if (!Can_Change_Playbooks(Get_Viewed_Team()))
                return 1;
            Do_Dialog(dialog, LOAD_PLAYBOOK_DIALOG, 0);
            // The loaded playbook may differ in every name and play, so all controls are filled
            // again.
            Refresh_Playbook_Editor(dialog);
            Redraw_Window(dialog);
            return 1;
        case EDITOR_VIEW_BUTTON:
            // Opens the depth chart of the side being edited; the editor stays open behind it.
            Do_Dialog(dialog,
                      Get_Playbook_Side() == PLAYBOOK_SIDE_DEFENSE ? DEFENSE_DEPTH_CHART_DIALOG
                                                                   : OFFENSE_DEPTH_CHART_DIALOG,
                      0);
            return 1;
        case EDITOR_DONE_BUTTON:
            // Must come before End_Dialog, while the edit fields still exist to be read.
            Save_Playbook_Editor_Fields(dialog);
            // The selected slot is kept outside the dialog, so it is cleared on both ways out;
            // otherwise the mark would still be set after the editor has closed.
            Set_Diagram_Selected_Slot(-1);
            End_Dialog(dialog, 1);
            return 1;
        // Closes without storing the edit fields. Combo changes are not undone, because each was
        // written to the playbook when it was made.
        case IDCANCEL:
            Set_Diagram_Selected_Slot(-1);
            End_Dialog(dialog, 1);
            return 1;
        case HELP_BUTTON:
            Show_Help(PLAYBOOK_EDITOR_DIALOG_ID);
            return 1;
        }
        return 0;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // For these messages wparam carries the drawing context and lparam the control's window,
        // and the result is the background brush.
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
