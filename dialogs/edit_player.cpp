// The player editor: every field of the record as the table of controls below names it,
// saved by its own rule, and the commands that add and erase season lines, change the
// position, and copy, clear or delete the player.
#include "dialogs/edit_player.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "dialogs/edit_ratings.h"
#include "dialogs/find_players.h"
#include "frontoffice/depth_chart.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/rating_estimates.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/aging.h"
#include "players/player_identity.h"
#include "players/player_lines.h"
#include "players/ratings_from_stats.h"
#include "players/salaries.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
constexpr int HELP = 9;
// Statistic codes 0 to 19 have a labelled field here, in two rows of ten. Codes above that, such
// as 225 and 226, are read elsewhere without a field.
constexpr int STATS = 20;
constexpr int FIXED_ROWS = 4;

// Label columns: 0 quarterback, 1 backs and receivers, 2 linemen, 3 defenders, 4 kickers.
const char* const STAT_LABELS[5][STATS] = {
    {"G", "GS", "Attempts", "Completions", "Interceptions", "Pass Yards", "Pass TD", "Rushes", "Rush Yds", "Rush TD",
     "Recepts", "Rec. Yds", "Rec. TD", "Fumbles Lost", "Sacked", "Sack Yards", "", "", "", ""},
    {"G", "GS", "Fumbles", "", "", "1st", "YAC", "Rushes", "Rush Yards", "Rush TD", "Recepts", "Rec. Yds", "Rec. TD",
     "Fumbles Lost", "Kick Returns", "KR Yards", "KR TD", "Punt Returns", "PR Yards", "PR TD"},
    {"G", "GS", "", "", "Sacks Allowed * 4", "Rush Blocking", "Pass Blocking", "Rushes", "Rush Yards", "",
     "Penalties", "Penalty Yds", "", "", "Pass Block (PFF)", "Run Block (PFF)", "", "", "Snaps", ""},
    {"G", "GS", "Solo Tkl", "Assists", "Sacks/2", "Forced Fumbles", "Passed Defensed", "Interceptions",
     "Fum. Recover", "TD", "Penalties", "Penalty Yds", "", "", "Kick Returns", "KR Yards", "KR TD", "Punt Returns",
     "PR Yards", "PR TD"},
    {"G", "", "Punts", "Punt Yards", "Inside 20", "Long Punt", "Touchbacks", "Return Yards", "PAT Att", "PAT",
     "FGA<30", "FG<30", "FGA<40", "FG<40", "FGA<50", "FG<50", "FGA50+", "FG50+", "Long FG", ""},
};

// Gives the index into STAT_LABELS and also serves as the player's category. The range tests
// depend on the order of the position constants. A value outside the listed ranges, negative ones
// included, ends in column 4, so the result is a valid index for any input.
int Label_Column(int position) {
    if (position == POS_QB)
        return 0;
    if (position >= POS_RB && position <= POS_WR)
        return 1;
    if (position >= POS_T && position <= POS_C)
        return 2;
    if (position >= POS_DE && position <= POS_S)
        return 3;
    return 4;
}

// Builds the control table once, in its constructor. That makes 112 of the 140 possible entries;
// Add does no bounds check, so a larger layout needs a larger array.
struct Edit_Items {
    DIALOG_ITEM items[140];
    // Both the number of entries in use and the index of the next one; the template takes it as
    // its item count.
    int count = 0;
    // Labels and headings that the code never addresses are passed with the identifier -1.
    void Add(int id, Dialog_Control_Type kind, const char* text, int x, int y, int w, int h, unsigned style) {
        items[count++] = {id, kind, text, static_cast<short>(x), static_cast<short>(y), static_cast<short>(w),
                          static_cast<short>(h), style};
    }
    // A right-aligned label 80 units wide, then a gap of 4 and the edit field. The label sits 2
    // units lower so that its text lines up with the text in the field.
    void Field(int id, const char* label, int x, int y) {
        Add(-1, CONTROL_STATIC_TEXT, label, x, y + 2, 80, 9, SS_RIGHT);
        Add(id, CONTROL_EDIT, "", x + 84, y, 50, 12, ES_AUTOHSCROLL);
    }
    Edit_Items() {
        Add(-1, CONTROL_STATIC_TEXT, "Name:", 8, 10, 40, 9, SS_RIGHT);
        Add(EP_FIRST_NAME_ID, CONTROL_EDIT, "", 52, 8, 70, 12, ES_AUTOHSCROLL);
        Add(EP_LAST_NAME_ID, CONTROL_EDIT, "", 126, 8, 100, 12, ES_AUTOHSCROLL);
        Add(-1, CONTROL_STATIC_TEXT, "College:", 232, 10, 36, 9, SS_RIGHT);
        Add(EP_COLLEGE_ID, CONTROL_EDIT, "", 272, 8, 120, 12, ES_AUTOHSCROLL);
        Add(-1, CONTROL_STATIC_TEXT, "Position:", 8, 27, 40, 9, SS_RIGHT);
        Add(EP_POSITION_ID, CONTROL_COMBO_BOX, "", 52, 25, 90, 200, CBS_DROPDOWNLIST | WS_VSCROLL);
        Add(-1, CONTROL_STATIC_TEXT, "(", 146, 27, 6, 9, 0);
        Add(EP_DESIGNATION_ID, CONTROL_COMBO_BOX, "", 152, 25, 110, 200, CBS_DROPDOWNLIST | WS_VSCROLL);
        Add(-1, CONTROL_STATIC_TEXT, ")", 264, 27, 6, 9, 0);
        Add(EP_PLAYER_ID_ID, CONTROL_STATIC_TEXT, "", 276, 27, 116, 9, 0);
        // Three columns of six entries. The identifier 0 marks the one entry that becomes a list
        // of teams instead of an edit field.
        const struct {
            int id;
            const char* label;
        } columns[3][6] = {
            {{EP_SALARY_ID, "Annual Salary:"},
             {EP_BONUS_ID, "Signing Bonus:"},
             {EP_CONTRACT_YEARS_ID, "Contract Years:"},
             {EP_YEARS_LEFT_ID, "Years Remaining:"},
             {EP_SEASONS_ID, "Seasons Played:"},
             {EP_UNIFORM_ID, "Uniform Number:"}},
            {{EP_HEIGHT_ID, "Height (In.):"},
             {EP_WEIGHT_ID, "Weight:"},
             {EP_BIRTH_DATE_ID, "Birthdate (YYYYMMDD):"},
             {EP_INJURED_ID, "Injured Weeks:"},
             {EP_PEAK_START_ID, "Peak Start:"},
             {EP_PEAK_END_ID, "Peak End:"}},
            {{0, "Drafted By:"},
             {EP_DRAFT_YEAR_ID, "Draft Year:"},
             {EP_DRAFT_ROUND_ID, "Draft Round:"},
             {EP_DRAFT_PICK_ID, "Pick #:"},
             {EP_POTENTIAL_ID, "Potential:"},
             {EP_LONGEVITY_ID, "Longevity:"}},
        };
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 6; ++r) {
                // Columns are 138 units apart and rows 15, so column 1, row 2 (the birth date)
                // starts at x = 142, y = 74.
                int x = 4 + c * 138, y = 44 + r * 15;
                if (columns[c][r].id == 0) {
                    Add(-1, CONTROL_STATIC_TEXT, columns[c][r].label, x, y + 2, 80, 9, SS_RIGHT);
                    Add(EP_DRAFT_TEAM_ID, CONTROL_COMBO_BOX, "", x + 84, y, 50, 200, CBS_DROPDOWNLIST | WS_VSCROLL);
                } else {
                    Field(columns[c][r].id, columns[c][r].label, x, y);
                }
            }
        Add(-1, CONTROL_STATIC_TEXT, "Photo:", 8, 138, 40, 9, SS_RIGHT);
        Add(EP_PHOTO_ID, CONTROL_COMBO_BOX, "", 52, 136, 170, 100, CBS_DROPDOWNLIST | WS_VSCROLL);
        // The key ratings.
        // Plain headings: a group box's face differs from the dialog's under the labels.
        Add(-1, CONTROL_STATIC_TEXT, "Ratings", 426, 6, 90, 9, 0);
        // These texts start empty and are filled by Show_Edit_Player_Ratings, which counts up from
        // the same first identifier.
        for (int i = 0; i < 5; ++i)
            Add(EP_FIRST_KEY_RATING_ID + i, CONTROL_STATIC_TEXT, "", 426, 16 + i * 12, 90, 9, 0);
        Add(EP_OVERALL_ID, CONTROL_STATIC_TEXT, "", 426, 80, 90, 9, 0);
        Add(EP_PEAK_ID, CONTROL_STATIC_TEXT, "", 426, 92, 90, 9, 0);
        Add(EP_CALCULATE_ID, CONTROL_PUSH_BUTTON, "&Calculate Ratings", 426, 110, 88, 14, 0);
        Add(EP_EDIT_RATINGS_ID, CONTROL_PUSH_BUTTON, "&Edit Ratings", 426, 128, 88, 14, 0);
        // The statistics row.
        Add(-1, CONTROL_STATIC_TEXT, "Statistics", 10, 154, 100, 9, 0);
        Add(EP_ROW_ID, CONTROL_COMBO_BOX, "", 10, 166, 110, 200, CBS_DROPDOWNLIST | WS_VSCROLL);
        Add(-1, CONTROL_STATIC_TEXT, "Year", 128, 168, 20, 9, SS_RIGHT);
        Add(EP_YEAR_ID, CONTROL_EDIT, "", 152, 166, 36, 12, ES_AUTOHSCROLL);
        Add(-1, CONTROL_STATIC_TEXT, "Team", 194, 168, 22, 9, SS_RIGHT);
        Add(EP_TEAM_ID, CONTROL_COMBO_BOX, "", 220, 166, 50, 200, CBS_DROPDOWNLIST | WS_VSCROLL);
        Add(EP_ADD_LINE_ID, CONTROL_PUSH_BUTTON, "&Add a Season Line", 290, 165, 110, 14, 0);
        Add(EP_ERASE_LINE_ID, CONTROL_PUSH_BUTTON, "&Erase this Season Line", 404, 165, 110, 14, 0);
        // The statistic code is the offset from both first identifiers, and showing, saving and
        // zeroing the fields rely on that. Code 13 falls in the second row, fourth place: x = 163,
        // y = 220, with its field 18 units below the label.
        for (int code = 0; code < STATS; ++code) {
            int x = 10 + (code % 10) * 51, y = 184 + (code / 10) * 36;
            Add(EP_FIRST_STAT_LABEL_ID + code, CONTROL_STATIC_TEXT, "", x, y, 49, 17, SS_CENTER);
            Add(EP_FIRST_STAT_ID + code, CONTROL_EDIT, "", x + 3, y + 18, 43, 12, ES_AUTOHSCROLL);
        }
        Add(EP_CLEAR_ID, CONTROL_PUSH_BUTTON, "&Clear Player", 4, 264, 70, 14, 0);
        Add(EP_COPY_ID, CONTROL_PUSH_BUTTON, "Co&py Player", 80, 264, 70, 14, 0);
        Add(EP_DELETE_ID, CONTROL_PUSH_BUTTON, "&Delete Player", 156, 264, 70, 14, 0);
        Add(HELP, CONTROL_PUSH_BUTTON, "&Help", 374, 264, 70, 14, 0);
        Add(EP_DONE_ID, CONTROL_DEFAULT_BUTTON, "&DONE", 450, 264, 70, 14, 0);
    }
};
// Must stay above EDIT_PLAYER_TEMPLATE: objects of one source file are initialised in the order of
// their definitions, and the template reads the finished count from here. Placed after it, the
// template would get a count of 0.
const Edit_Items EDIT_ITEMS;

// The player being edited, followed by identifier when his team is re-sorted.
TNUM edit_team = 0;
// Together with edit_team this is a place, not a person: after a re-sorting the same slot may hold
// somebody else.
INDEX edit_slot = 0;
// Taken when the dialog opens and kept while it is up. Follow_Player treats 0 as no identifier.
int edit_player_id = 0;
// The row shown (and saved) by the fields.
int shown_row = 0;

// Looks the player up by identifier and moves edit_team and edit_slot to where he now is. The card
// preferences follow, because a dialog opened later, this editor included, takes its player from
// them. If he is not found, everything stays as it was.
void Follow_Player() {
    uint16_t location = 0;
    if (edit_player_id != 0 && Find_Player_By_ID(&location, edit_player_id)) {
        edit_team = Get_Location_Team(location);
        edit_slot = Get_Location_Slot(location);
        Set_User_Preference(PREFERENCE_CARD_TEAM, edit_team);
        Set_User_Preference(PREFERENCE_CARD_SLOT, edit_slot);
    }
}

int Line_Count() { return Count_Player_Season_Lines(edit_team, edit_slot); }

// The stored row brought within the rows there are.
int Current_Row() {
    // The preference may stem from a player with more lines, or be -1 from a list with no
    // selection. With two lines the last row is 5, so a stored 9 becomes 5 and -1 becomes 0.
    // Without any lines the last row is still 3, the prediction.
    int row = Get_User_Preference(PREFERENCE_EDIT_PLAYER_ROW);
    int last = Line_Count() + FIXED_ROWS - 1;
    if (row < 0)
        row = 0;
    if (row > last)
        row = last;
    return row;
}

// Reads at most 63 characters of the field and leaves their interpretation to Read_Typed_Number.
int Read_Field(WINDOW_HANDLE dialog, int id) {
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, id, text, sizeof text);
    return Read_Typed_Number(text);
}

// Sixteen characters hold any 32-bit number: the longest, -2147483648, takes eleven and the
// terminator.
void Set_Number(WINDOW_HANDLE dialog, int id, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    Set_Dlg_Item_Text(dialog, id, text);
}

// The result is negative when nothing is selected; callers must test for that before using it as a
// code or an index.
int Combo_Selection(WINDOW_HANDLE dialog, int id) {
    return static_cast<int>(Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0));
}

void Combo_Add(WINDOW_HANDLE dialog, int id, const char* text) {
    Send_Dlg_Item_Message(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// An index of -1 leaves the list without a selection, which is how a team outside the list is
// shown.
void Combo_Select(WINDOW_HANDLE dialog, int id, int index) {
    Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int Position() { return Get_Player_Vital_Stat(edit_team, edit_slot, VITAL_POSITION); }

// Within one category a statistic code has the same label, so a tackle can become a guard and keep
// his numbers, while a quarterback made a receiver cannot.
bool Same_Category(int a, int b) { return Label_Column(a) == Label_Column(b); }

// This informs and does not stop anything: the command that called it carries on afterwards.
void Warn_Simulation_Running() {
    if (Derived_Stat_Caches_Enabled())
        Message_Box_Printf("Simulation in progress",
                           "Player ratings will not be updated until this week's games are completed.");
}

// Asks before a change of category; on OK the player takes the new position, loses his
// statistics, gets the averages of the new position as his prediction and the team is
// re-sorted (the editor follows him).
bool Change_Category(const char* from, const char* to, int position, int designation) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "Changing from %s to %s will clear the player's stats and cause a re-sorting of your team.", from, to);
    // Nothing has been written up to here, so a refusal leaves the player untouched and the caller
    // has just its list selection to put back.
    if (Message_Box(text, "Position Change", MB_OKCANCEL | MB_ICONINFORMATION | MB_TASKMODAL) != IDOK)
        return false;
    // A designation of -1 means the change came from the position list.
    if (designation >= 0)
        Get_Player_Record(edit_team, edit_slot)->expanded_position = static_cast<uint8_t>(designation);
    // Position and designation have to be stored before the depth chart is rebuilt below, so that
    // the team is sorted with the new values.
    Set_Player_Vital_Stat(edit_team, edit_slot, VITAL_POSITION, position);
    Clear_Player_All_Stats(edit_team, edit_slot);
    int average_of = designation >= 0 ? designation : position;
    // Row 3 is the prediction. It is written after the clearing, so that the averages are what
    // remains in it.
    for (int code = 0; code < STATS; ++code)
        Set_Player_Stat(edit_team, edit_slot, 3, code, Get_Average_Stat(average_of, code));
    // The sorting can move players between slots, so edit_slot must not be used again until
    // Follow_Player has found him.
    Auto_Set_Team_Depth_Chart(edit_team);
    Follow_Player();
    return true;
}

// The list is filled in the order of the position codes, so the selected index is the position
// itself.
void Position_Changed(WINDOW_HANDLE dialog) {
    int old_position = Position();
    int new_position = Combo_Selection(dialog, EP_POSITION_ID);
    if (new_position < 0 || new_position == old_position)
        return;
    // The statistics keep their meaning here, so there is no question, no clearing and no
    // re-sorting.
    if (Same_Category(old_position, new_position)) {
        Set_Player_Vital_Stat(edit_team, edit_slot, VITAL_POSITION, new_position);
        return;
    }
    char from[64] = "", to[64] = "";
    Get_Position_Name(old_position, from);
    Get_Position_Name(new_position, to);
    // After a refusal the list still shows the new choice and has to be set back to the stored
    // position.
    if (!Change_Category(from, to, new_position, -1))
        Combo_Select(dialog, EP_POSITION_ID, old_position);
}

// Works like Position_Changed but on the finer designations. The category is judged by the base
// position behind each one, so two designations with different names may still share it.
void Designation_Changed(WINDOW_HANDLE dialog) {
    int old_designation = Get_Player_Record(edit_team, edit_slot)->expanded_position;
    int new_designation = Combo_Selection(dialog, EP_DESIGNATION_ID);
    if (new_designation < 0 || new_designation == old_designation)
        return;
    int old_base = Translate_Expanded_Position(old_designation);
    int new_base = Translate_Expanded_Position(new_designation);
    if (Same_Category(old_base, new_base)) {
        // Designation and base position are stored together so that the two agree.
        Get_Player_Record(edit_team, edit_slot)->expanded_position = static_cast<uint8_t>(new_designation);
        Set_Player_Vital_Stat(edit_team, edit_slot, VITAL_POSITION, new_base);
        return;
    }
    char from[64] = "", to[64] = "";
    Get_Depth_Slot_Name(old_designation, from);
    Get_Depth_Slot_Name(new_designation, to);
    if (!Change_Category(from, to, new_base, new_designation))
        Combo_Select(dialog, EP_DESIGNATION_ID, old_designation);
}

// The copy gets lines of his own: each of the original's lines duplicated into a free line.
void Give_Copy_Its_Own_Lines(TNUM team, INDEX copy, INDEX original) {
    // Both records are in the same team. The function expects the original's lines to be linked
    // from the front, with a negative link ending the list.
    PLAYER_STRUCTURE* p = Get_Player_Record(team, copy);
    const PLAYER_STRUCTURE* o = Get_Player_Record(team, original);
    int originals[MAX_PLAYER_SEASON_LINES];
    // The copy is unlinked before any line is created. Left with the original's links, both
    // players would share the same lines, and editing or erasing one man's season would change the
    // other's.
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        originals[n] = o->season_links[n];
        p->season_links[n] = -1;
    }
    p->current_season_line = -1;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES && originals[n] >= 0; ++n) {
        const SEASON_LINE& from = Universe.season_lines[originals[n]];
        // The count tells a new line from an existing one. If the original has two lines for the
        // same year and team, the second request brings no new line, the count stays the same, and
        // the line is skipped so the first one's numbers are kept.
        int before = Count_Player_Season_Lines(team, copy);
        int line = Get_Or_Create_Season_Line(team, copy, from.year, from.team);
        if (line < 0 || Count_Player_Season_Lines(team, copy) == before) {
            if (line < 0)
                Log_Error("Copy_Player: no free season line for the copy's line %d; his remaining lines stay empty",
                          n);
            // Without a free line the loop ends, and the copy's remaining links stay at -1.
            if (line < 0)
                break;
            continue;
        }
        SEASON_LINE& to = Universe.season_lines[line];
        // Year and team were already given in the call that made the line; level and statistics
        // are still to be copied.
        to.level = from.level;
        for (int s = 0; s < SEASON_LINE_STATS; ++s)
            to.stats[s] = from.stats[s];
        // The link is an index into the shared line table, so it must be translated: if the
        // original's current line is 17 and its duplicate is 42, the copy's current line becomes
        // 42. An original with none leaves the copy at -1.
        if (o->current_season_line == originals[n])
            p->current_season_line = line;
    }
}

void Copy_This_Player(WINDOW_HANDLE dialog) {
    INDEX empty = Find_Empty_Player_Slot(edit_team);
    // Both a result of -1 and a slot beyond the roster count as a full team; nothing has been
    // changed at this point.
    if (empty == static_cast<INDEX>(-1) || empty >= PLAYERS_PER_TEAM) {
        char nickname[TEAM_STRING_SIZE] = "";
        Get_Team_String(nickname, edit_team, TEAM_NICKNAME);
        Message_Box_Printf("Cannot Copy Player", "The %s do not have space for another player.", nickname);
        return;
    }
    Copy_Player(edit_team, empty, edit_team, edit_slot);
    // Has to follow Copy_Player, since it replaces the links the copy starts with.
    Give_Copy_Its_Own_Lines(edit_team, empty, edit_slot);
    // The copy needs an identifier of his own because Follow_Player finds a player by that alone.
    Assign_Player_ID(edit_team, empty);
    Set_Player_First_Name(edit_team, empty, "New");
    Set_Player_Last_Name(edit_team, empty, "Player");
    // Set before the new editor opens, because it reads its team and slot from these preferences
    // while initialising.
    Set_User_Preference(PREFERENCE_CARD_TEAM, edit_team);
    Set_User_Preference(PREFERENCE_CARD_SLOT, empty);
    // This editor closes (its window goes at once) and the copy's opens in its place.
    WINDOW_HANDLE owner = Get_Parent(dialog);
    // The parent was fetched beforehand, as the dialog's handle is of no use once it has ended.
    End_Dialog(dialog, 1);
    Show_Dialog(owner, EDIT_PLAYER_DIALOG_ID);
}

void Delete_This_Player(WINDOW_HANDLE dialog) {
    // The count is taken before the removal: with 52 players 51 remain and the plain question
    // appears, with 51 the warning does. It changes the wording alone; the user may go ahead
    // either way.
    const char* text = Get_Number_Of_Players(edit_team) > 51
                           ? "Completely eliminate player from game?"
                           : "This will reduce the number of players below those required for a team, and may "
                             "cause serious errors if not rectified.";
    if (Message_Box(text, "Delete Player", MB_OKCANCEL) != IDOK)
        return;
    Remove_Player_And_Lines(edit_team, edit_slot);
    // The result 0 is also what the editor gives when it finds no player to edit; copying, DONE
    // and cancelling end with 1.
    End_Dialog(dialog, 0);
}

// Stores the number unchecked; Current_Row brings it into range at the next display.
void Set_Row(int row) { Set_User_Preference(PREFERENCE_EDIT_PLAYER_ROW, row); }
}  // namespace

// An empty label marks a code with no use for that position: its field is hidden and saved as
// zero. Code 3 is "Completions" for a quarterback, and code 1 is empty for a kicker. A code
// outside the twenty also gives an empty label.
const char* Get_Edit_Stat_Label(int position, int code) {
    if (code < 0 || code >= STATS)
        return "";
    return STAT_LABELS[Label_Column(position)][code];
}

// Turns typed dollars into the stored thousands, ignoring dollar signs and commas. "$1,234,500" is
// read as 1234500 and gives 1235, while 1,234,499 gives 1234.
int Read_Typed_Thousands(const char* text) {
    char plain[64];
    int n = 0;
    // The limit counts the characters kept, not those read, and leaves room for the terminator.
    for (const char* c = text; *c && n < 63; ++c)
        if (*c != '$' && *c != ',')
            plain[n++] = *c;
    plain[n] = '\0';
    int64_t dollars = Read_Typed_Number(plain);
    // Halves go upward on both sides of zero: 1500 becomes 2, -1500 becomes -1 and -1501 becomes
    // -2. The 64-bit type keeps the added 500 and the change of sign from overflowing near the
    // ends of the int range.
    int64_t thousands = dollars >= 0 ? (dollars + 500) / 1000 : -((-dollars + 499) / 1000);
    return static_cast<int>(thousands);
}

// For tackles, guards and centers, derives three predicted statistics from the predicted pass
// blocking (code 6) and rush blocking (code 5). Other positions are left alone. Whatever was typed
// for the derived codes 4, 7 and 8 of the prediction is overwritten.
void Apply_Lineman_Projection(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    int k = 0, m = 0;
    if (position == POS_T) {
        k = 14;
        m = 19;
    } else if (position == POS_G) {
        k = 18;
        m = 22;
    } else if (position == POS_C) {
        k = 22;
        m = 25;
    } else {
        return;
    }
    int pass = Get_Player_Stat(team, slot, 3, 6), rush = Get_Player_Stat(team, slot, 3, 5);
    // For a tackle with pass blocking 70 this is (100 - 70) * 14 / 30 = 14, in quarter sacks as
    // the label says. Multiplying before dividing keeps the fraction until the end.
    Set_Player_Stat(team, slot, 3, 4, static_cast<int>((100LL - pass) * k / 30));
    // For a tackle with rush blocking 59 this is (59 - 19) * 15 = 600 yards, set against the fixed
    // 225 rushes. A rating below m gives negative yards.
    Set_Player_Stat(team, slot, 3, 8, static_cast<int>((static_cast<int64_t>(rush) - m) * 15));
    Set_Player_Stat(team, slot, 3, 7, 225);
}

// Changes the texts alone, hidden fields included; the record follows at the next save.
void Zero_Stat_Fields(WINDOW_HANDLE dialog) {
    for (int code = 0; code < STATS; ++code)
        Set_Dlg_Item_Text(dialog, EP_FIRST_STAT_ID + code, "0");
}

// Refills the controls from the stored record, so text typed but not yet saved is replaced. It
// also settles shown_row, which the later save, the erase command and the erase button depend on.
void Show_Edit_Player_Fields(WINDOW_HANDLE dialog) {
    TNUM team = edit_team;
    INDEX slot = edit_slot;
    const PLAYER_STRUCTURE* p = Get_Player_Record(team, slot);
    char text[128] = "";
    Get_Player_First_Name(team, slot, text);
    Set_Dlg_Item_Text(dialog, EP_FIRST_NAME_ID, text);
    Get_Player_Last_Name(team, slot, text);
    Set_Dlg_Item_Text(dialog, EP_LAST_NAME_ID, text);
    Get_Player_College(team, slot, text);
    Set_Dlg_Item_Text(dialog, EP_COLLEGE_ID, text);
    // The lists are rebuilt at each display, so they must be emptied first or their entries would
    // pile up. Entries go in by code, which makes the index equal to the position.
    Send_Dlg_Item_Message(dialog, EP_POSITION_ID, CB_RESETCONTENT, 0, 0);
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        Get_Position_Name(position, text);
        Combo_Add(dialog, EP_POSITION_ID, text);
    }
    Combo_Select(dialog, EP_POSITION_ID, Position());
    Send_Dlg_Item_Message(dialog, EP_DESIGNATION_ID, CB_RESETCONTENT, 0, 0);
    // Index equals designation here as well; the list covers 0 to 42.
    for (int designation = 0; designation <= 42; ++designation) {
        Get_Depth_Slot_Name(designation, text);
        Combo_Add(dialog, EP_DESIGNATION_ID, text);
    }
    Combo_Select(dialog, EP_DESIGNATION_ID, p->expanded_position);
    auto vital = [&](int code) { return Get_Player_Vital_Stat(team, slot, code); };
    // Money is stored in thousands and shown in dollars: 850 appears as 850000, and
    // Read_Typed_Thousands turns it back into 850.
    Set_Number(dialog, EP_SALARY_ID, vital(VITAL_SALARY) * 1000);
    Set_Number(dialog, EP_BONUS_ID, vital(VITAL_SIGNING_BONUS) * 1000);
    Set_Number(dialog, EP_CONTRACT_YEARS_ID, vital(VITAL_CONTRACT_LENGTH));
    Set_Number(dialog, EP_YEARS_LEFT_ID, vital(VITAL_CONTRACT_YEARS_LEFT));
    Set_Number(dialog, EP_SEASONS_ID, vital(VITAL_EXPERIENCE));
    Set_Number(dialog, EP_UNIFORM_ID, p->uniform_number);
    Set_Number(dialog, EP_HEIGHT_ID, vital(VITAL_HEIGHT));
    Set_Number(dialog, EP_WEIGHT_ID, vital(VITAL_WEIGHT));
    Send_Dlg_Item_Message(dialog, EP_DRAFT_TEAM_ID, CB_RESETCONTENT, 0, 0);
    // With this entry in front, a team's index in this list is its number plus one, the form the
    // draft record uses.
    Combo_Add(dialog, EP_DRAFT_TEAM_ID, "<Unknown>");
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t) {
        Get_Team_String(text, t, TEAM_ABBREVIATION);
        Combo_Add(dialog, EP_DRAFT_TEAM_ID, text);
    }
    // The record packs team entry and year as entry * 10000 + year: 52015 is entry 5, which is
    // team 4, and the year 2015. An entry beyond the list shows no selection, and saving then
    // keeps the stored one.
    int drafted_by = vital(VITAL_DRAFT_RECORD) / 10000;
    Combo_Select(dialog, EP_DRAFT_TEAM_ID, drafted_by >= 0 && drafted_by <= teams ? drafted_by : -1);
    Set_Number(dialog, EP_DRAFT_YEAR_ID, vital(VITAL_DRAFT_RECORD) % 10000);
    // Round and pick are packed as round * 100000 + pick, so 300087 is round 3, pick 87. The
    // remainder by 1000 shows picks up to 999.
    Set_Number(dialog, EP_DRAFT_ROUND_ID, vital(VITAL_DRAFT_SLOT) / 100000);
    Set_Number(dialog, EP_DRAFT_PICK_ID, vital(VITAL_DRAFT_SLOT) % 1000);
    Set_Number(dialog, EP_INJURED_ID, vital(VITAL_WEEKS_OUT));
    Set_Number(dialog, EP_BIRTH_DATE_ID, vital(VITAL_BIRTH_DATE));
    Set_Number(dialog, EP_PEAK_START_ID, vital(VITAL_GROWTH_END_AGE));
    Set_Number(dialog, EP_PEAK_END_ID, vital(VITAL_DECLINE_START_AGE));
    // The stored growth rate, not the reader's: the reader replaces a rate above 250 (which
    // the steering of a prospect's potential stores on purpose) by a random one and keeps it,
    // so merely opening the editor would change the player.
    Set_Number(dialog, EP_POTENTIAL_ID, Get_Stored_Growth_Rate(team, slot));
    Set_Number(dialog, EP_LONGEVITY_ID, vital(VITAL_DECLINE_RATE));
    // The photo: by name (dots left out) or by the database identifier.
    Send_Dlg_Item_Message(dialog, EP_PHOTO_ID, CB_RESETCONTENT, 0, 0);
    char name[64] = "", plain[64] = "";
    Get_Player_Full_Name(team, slot, name);
    int n = 0;
    for (const char* c = name; *c && n < 63; ++c)
        if (*c != '.')
            plain[n++] = *c;
    plain[n] = '\0';
    std::snprintf(text, sizeof text, "%s.jpg", plain);
    Combo_Add(dialog, EP_PHOTO_ID, text);
    // The zeroed buffer supplies the terminator even if the stored identifier fills its field,
    // provided that field is shorter than the buffer.
    char database_id[16] = "";
    std::memcpy(database_id, p->database_id, sizeof p->database_id);
    std::snprintf(text, sizeof text, "%s.jpg", database_id);
    Combo_Add(dialog, EP_PHOTO_ID, text);
    // A stored 256 selects the second entry, the database identifier; any other value selects the
    // name. Saving writes 256 or 0 accordingly.
    Combo_Select(dialog, EP_PHOTO_ID, vital(VITAL_PHOTO_NAMING) == 256 ? 1 : 0);
    std::snprintf(text, sizeof text, "Player ID: %d", vital(VITAL_PLAYER_ID));
    Set_Dlg_Item_Text(dialog, EP_PLAYER_ID_ID, text);
    // The rows: the four standard ones, then one per linked line.
    shown_row = Current_Row();
    // The corrected row is written back, so the preference and the fields agree.
    Set_Row(shown_row);
    Send_Dlg_Item_Message(dialog, EP_ROW_ID, CB_RESETCONTENT, 0, 0);
    // The order is fixed by the row numbers: shown_row goes unchanged to Get_Player_Stat and
    // Set_Player_Stat, where 3 is the prediction.
    for (const char* fixed : {"This Season", "Last Season", "Career", "Predicted"})
        Combo_Add(dialog, EP_ROW_ID, fixed);
    int lines = Line_Count();
    for (int k = 0; k < lines; ++k) {
        int line = Get_Player_Season_Line(team, slot, k);
        char abbreviation[TEAM_STRING_SIZE] = "";
        // A line of no known club (NO_TEAM: an invented season, a club since erased) names none.
        TNUM line_team = Get_Season_Line_Team(line);
        if (line_team >= 0 && line_team < MAX_LEAGUE_TEAMS)
            Get_Team_String(abbreviation, line_team, TEAM_ABBREVIATION);
        std::snprintf(text, sizeof text, "%d (%s)", Get_Season_Line_Year(line), abbreviation);
        Combo_Add(dialog, EP_ROW_ID, text);
    }
    Combo_Select(dialog, EP_ROW_ID, shown_row);
    Send_Dlg_Item_Message(dialog, EP_TEAM_ID, CB_RESETCONTENT, 0, 0);
    // Year and team belong to season lines. The four standard rows leave both controls empty and
    // disabled.
    bool line_row = shown_row >= FIXED_ROWS;
    if (line_row) {
        for (int t = 0; t < teams; ++t) {
            Get_Team_String(text, t, TEAM_ABBREVIATION);
            Combo_Add(dialog, EP_TEAM_ID, text);
        }
        int line = Get_Player_Season_Line(team, slot, shown_row - FIXED_ROWS);
        Set_Number(dialog, EP_YEAR_ID, Get_Season_Line_Year(line));
        int line_team = Get_Season_Line_Team(line);
        // This list has no "<Unknown>" entry, so its index is the team number itself, unlike the
        // draft list. A line without a listed team shows no selection, and saving leaves its team
        // as it is.
        Combo_Select(dialog, EP_TEAM_ID, line_team >= 0 && line_team < teams ? line_team : -1);
    } else {
        Set_Dlg_Item_Text(dialog, EP_YEAR_ID, "");
    }
    Enable_Window(Get_Dlg_Item(dialog, EP_YEAR_ID), line_row);
    Enable_Window(Get_Dlg_Item(dialog, EP_TEAM_ID), line_row);
    int position = Position();
    for (int code = 0; code < STATS; ++code) {
        const char* label = Get_Edit_Stat_Label(position, code);
        // Fields without a label are set to 0 and hidden, matching the zero that saving stores for
        // them. Both states must be set every time, as a change of position alters which fields
        // are in use.
        bool shown = label[0] != '\0';
        Set_Dlg_Item_Text(dialog, EP_FIRST_STAT_LABEL_ID + code, label);
        Set_Number(dialog, EP_FIRST_STAT_ID + code, shown ? Get_Player_Stat(team, slot, shown_row, code) : 0);
        Show_Window(Get_Dlg_Item(dialog, EP_FIRST_STAT_ID + code), shown ? SW_SHOW : SW_HIDE);
        Show_Window(Get_Dlg_Item(dialog, EP_FIRST_STAT_LABEL_ID + code), shown ? SW_SHOW : SW_HIDE);
    }
}

// Shows what is stored, not what is typed: new statistics affect these numbers once the ratings
// have been calculated from them.
void Show_Edit_Player_Ratings(WINDOW_HANDLE dialog) {
    TNUM team = edit_team;
    INDEX slot = edit_slot;
    int position = Position();
    char text[96], name[TEXT_BUFFER_SIZE];
    for (int i = 0; i < 5; ++i) {
        // A position out of range, or a negative rating code from the table, leaves the line
        // blank.
        int rating = position >= 0 && position < NUMBER_OF_POSITIONS ? Get_Position_Key_Rating(position, i) : -1;
        text[0] = '\0';
        if (rating >= 0) {
            Get_Player_Rating_Name(rating, name);
            std::snprintf(text, sizeof text, "%.63s: %d", name, static_cast<int>(Get_Player_Rating(team, slot, rating)));
        }
        Set_Dlg_Item_Text(dialog, EP_FIRST_KEY_RATING_ID + i, text);
    }
    // Codes 225 and 226 of the prediction row have no edit field. The displayed overall is held to
    // the peak: 70 with a peak of 65 shows 65 twice, and the stored values stay as they are.
    int overall = Get_Player_Stat(team, slot, 3, 225), peak = Get_Player_Stat(team, slot, 3, 226);
    std::snprintf(text, sizeof text, "Overall: %d", overall < peak ? overall : peak);
    Set_Dlg_Item_Text(dialog, EP_OVERALL_ID, text);
    std::snprintf(text, sizeof text, "Peak: %d", peak);
    Set_Dlg_Item_Text(dialog, EP_PEAK_ID, text);
}

// The fields come first because they set shown_row, which decides whether the erase button
// appears.
void Show_Edit_Player(WINDOW_HANDLE dialog) {
    Show_Edit_Player_Fields(dialog);
    Show_Edit_Player_Ratings(dialog);
    Show_Window(Get_Dlg_Item(dialog, EP_ERASE_LINE_ID), shown_row >= FIXED_ROWS ? SW_SHOW : SW_HIDE);
}

// Writes the controls back to the record, with the statistics going to shown_row. It must
// therefore run while the fields still show that row, before another is chosen or the player
// changes place.
void Save_Edit_Player_Fields(WINDOW_HANDLE dialog) {
    TNUM team = edit_team;
    INDEX slot = edit_slot;
    PLAYER_STRUCTURE* p = Get_Player_Record(team, slot);
    if (!p || !Is_Valid_Player(team, slot))
        return;
    char text[128] = "";
    Get_Dlg_Item_Text(dialog, EP_FIRST_NAME_ID, text, sizeof text);
    // Names are cut to 11 and 19 characters and the college to 23 before they are stored.
    text[11] = '\0';
    Set_Player_First_Name(team, slot, text);
    Get_Dlg_Item_Text(dialog, EP_LAST_NAME_ID, text, sizeof text);
    text[19] = '\0';
    Set_Player_Last_Name(team, slot, text);
    Get_Dlg_Item_Text(dialog, EP_COLLEGE_ID, text, sizeof text);
    text[23] = '\0';
    Set_Player_College(team, slot, text);
    auto set = [&](int code, int value) { Set_Player_Vital_Stat(team, slot, code, value); };
    // The player's stored experience sets the lowest salary allowed, a negative one counting as 0.
    // A smaller typed salary is raised to it; both are in thousands.
    int experience = Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE);
    int minimum = Get_Minimum_Salary(experience < 0 ? 0 : experience);
    Get_Dlg_Item_Text(dialog, EP_SALARY_ID, text, sizeof text);
    int salary = Read_Typed_Thousands(text);
    set(VITAL_SALARY, salary < minimum ? minimum : salary);
    Get_Dlg_Item_Text(dialog, EP_BONUS_ID, text, sizeof text);
    set(VITAL_SIGNING_BONUS, Read_Typed_Thousands(text));
    // Contract length and years remaining are held to at least 1, so an empty or zero contract
    // cannot be entered here.
    int years = Read_Field(dialog, EP_CONTRACT_YEARS_ID);
    set(VITAL_CONTRACT_LENGTH, years < 1 ? 1 : years);
    int left = Read_Field(dialog, EP_YEARS_LEFT_ID);
    set(VITAL_CONTRACT_YEARS_LEFT, left < 1 ? 1 : left);
    // More than 30 seasons are stored as 30.
    int seasons = Read_Field(dialog, EP_SEASONS_ID);
    set(VITAL_EXPERIENCE, seasons > 30 ? 30 : seasons);
    // The number is kept in one byte, so just the low eight bits survive: 300 would be stored as
    // 44.
    p->uniform_number = static_cast<uint8_t>(Read_Field(dialog, EP_UNIFORM_ID) & 0xFF);
    set(VITAL_HEIGHT, Read_Field(dialog, EP_HEIGHT_ID));
    set(VITAL_WEIGHT, Read_Field(dialog, EP_WEIGHT_ID));
    int draft_year = static_cast<int16_t>(Read_Field(dialog, EP_DRAFT_YEAR_ID));
    int drafted_by = Combo_Selection(dialog, EP_DRAFT_TEAM_ID);
    // Without a selection the team part of the stored record is kept and just the year is
    // replaced.
    if (drafted_by < 0)
        drafted_by = Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD) / 10000;
    set(VITAL_DRAFT_RECORD, drafted_by * 10000 + draft_year);
    // Packs the two fields the way the display takes them apart: round 3 and pick 87 give 300087.
    int round = static_cast<int16_t>(Read_Field(dialog, EP_DRAFT_ROUND_ID));
    int pick = static_cast<int16_t>(Read_Field(dialog, EP_DRAFT_PICK_ID));
    set(VITAL_DRAFT_SLOT, round * 100000 + pick);
    set(VITAL_WEEKS_OUT, Read_Field(dialog, EP_INJURED_ID));
    set(VITAL_BIRTH_DATE, Read_Field(dialog, EP_BIRTH_DATE_ID));
    set(VITAL_GROWTH_END_AGE, Read_Field(dialog, EP_PEAK_START_ID));
    set(VITAL_DECLINE_START_AGE, Read_Field(dialog, EP_PEAK_END_ID));
    set(VITAL_GROWTH_RATE, Read_Field(dialog, EP_POTENTIAL_ID));
    set(VITAL_DECLINE_RATE, Read_Field(dialog, EP_LONGEVITY_ID));
    int photo = Combo_Selection(dialog, EP_PHOTO_ID);
    // Without a selection the stored choice stays.
    if (photo >= 0)
        set(VITAL_PHOTO_NAMING, photo == 1 ? 256 : 0);
    // The line's year and team are written directly into the shared table. The standard rows have
    // neither, and a missing line is passed over.
    if (shown_row >= FIXED_ROWS) {
        int line = Get_Player_Season_Line(team, slot, shown_row - FIXED_ROWS);
        if (line >= 0) {
            Universe.season_lines[line].year = Read_Field(dialog, EP_YEAR_ID);
            int line_team = Combo_Selection(dialog, EP_TEAM_ID);
            if (line_team >= 0)
                Universe.season_lines[line].team = static_cast<TNUM>(line_team);
        }
    }
    // The stored position decides which fields count; an accepted change in either list has
    // already been written by the time this runs.
    int position = Position();
    for (int code = 0; code < STATS; ++code) {
        bool labelled = Get_Edit_Stat_Label(position, code)[0] != '\0';
        // Codes without a label are written as 0, so any value held under them in this row is
        // dropped on saving.
        Set_Player_Stat(team, slot, shown_row, code, labelled ? Read_Field(dialog, EP_FIRST_STAT_ID + code) : 0);
    }
    // Comes last because it works from the predicted blocking numbers, which the loop has just
    // stored if the prediction is the row shown.
    Apply_Lineman_Projection(team, slot);
}

const DIALOG_TEMPLATE EDIT_PLAYER_TEMPLATE = {EDIT_PLAYER_DIALOG_ID, "Edit Player", 526, 284, "MS Sans Serif", 10,
                                              WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, EDIT_ITEMS.items,
                                              EDIT_ITEMS.count};

// Returns 1 for messages it has dealt with and 0 for the rest, apart from the colour messages,
// which return what the shared handler gives.
LRESULT Edit_Player_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // Tested before the preferences are used, so the editor does not open on an empty slot.
        if (!Check_Card_Player_Present()) {
            End_Dialog(dialog, 0);
            return 1;
        }
        edit_team = static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM));
        edit_slot = static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT));
        // Taken while team and slot are known to be his; from then on it is the means of finding
        // him again.
        edit_player_id = Get_Player_ID(edit_team, edit_slot);
        Show_Edit_Player(dialog);
        return 1;
    case WM_COMMAND: {
        int id = static_cast<int>(Low_Word(wparam));
        unsigned code = High_Word(wparam);
        // Cases that break go on to the full refresh below the switch. Those that return skip it,
        // because the dialog has ended or nothing on display has changed. The fields are saved by
        // the row list, Calculate, Clear and DONE.
        switch (id) {
        case EP_ROW_ID:
            // A list also reports events such as opening and closing; just a changed selection
            // matters here.
            if (code != CBN_SELCHANGE)
                return 0;
            // The save must come before Set_Row and the refresh: shown_row still names the old
            // row, to which the typed numbers belong.
            Save_Edit_Player_Fields(dialog);
            Set_Row(Combo_Selection(dialog, EP_ROW_ID));
            break;
        case EP_POSITION_ID:
            if (code != CBN_SELCHANGE)
                return 0;
            Position_Changed(dialog);
            break;
        case EP_DESIGNATION_ID:
            if (code != CBN_SELCHANGE)
                return 0;
            Designation_Changed(dialog);
            break;
        case EP_ADD_LINE_ID: {
            Get_Or_Create_Season_Line(edit_team, edit_slot, Get_Current_Year(), edit_team);
            // The last row is the line count plus 3: with two lines it is 5, the second line.
            Set_Row(Line_Count() + 3);
            break;
        }
        case EP_ERASE_LINE_ID:
            // The button is hidden for the standard rows; this test also keeps a negative line
            // number from reaching the deletion.
            if (shown_row < FIXED_ROWS)
                return 1;
            if (Message_Box("This will erase the current season line.", "Please verify", MB_OKCANCEL | MB_TASKMODAL) !=
                IDOK)
                return 1;
            Delete_Player_Season_Line(edit_team, edit_slot, shown_row - FIXED_ROWS);
            // After the last line is erased the row lies one too far. Of three lines the last is
            // row 6; two remain, the last row is 5, and 6 goes back to 5. Otherwise the number
            // stays and shows the line now in that place.
            if (shown_row > Line_Count() + 3)
                Set_Row(shown_row - 1);
            break;
        case EP_CALCULATE_ID:
            Warn_Simulation_Running();
            // The calculation reads the stored statistics, so the typed ones have to be saved
            // first.
            Save_Edit_Player_Fields(dialog);
            Set_Player_Ratings_From_Stats(edit_team, edit_slot);
            break;
        case EP_CLEAR_ID:
            if (Message_Box("This will clear all the player's real, simulated, and 'typical' statistics.",
                            "Please verify", MB_OKCANCEL) != IDOK)
                return 1;
            Clear_Player_All_Stats(edit_team, edit_slot);
            // The fields still hold the old numbers; without this step the save below would write
            // them back into the shown row.
            Zero_Stat_Fields(dialog);
            Save_Edit_Player_Fields(dialog);
            break;
        case EP_COPY_ID:
            // The dialog has ended if the copy succeeded, so the refresh must be skipped.
            Copy_This_Player(dialog);
            return 1;
        case EP_DELETE_ID:
            Delete_This_Player(dialog);
            return 1;
        case EP_EDIT_RATINGS_ID:
            // The refresh afterwards brings in whatever was changed in the ratings dialog.
            Show_Dialog(dialog, EDIT_RATINGS_DIALOG_ID);
            break;
        case EP_DONE_ID:
        case IDOK:
            Save_Edit_Player_Fields(dialog);
            End_Dialog(dialog, 1);
            return 1;
        // Leaves without saving the fields. Changes already stored, such as an added line, a new
        // position or a row saved on switching, are not undone.
        case IDCANCEL:
            End_Dialog(dialog, 1);
            return 1;
        case HELP:
            Show_Help(EDIT_PLAYER_DIALOG_ID);
            return 1;
        default:
            return 0;
        }
        Show_Edit_Player(dialog);
        return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
