// The one table of the program's modal dialogs: for each resource identifier the
// template it is made from, the procedure that serves it and, for the list dialog that
// serves three menus, the parameter it always runs with. Every procedure and template
// named here is declared below; a dialog not written yet has a seam in place of both
// (dialog_seams.cpp), which logs "dialog %d not built" and shows nothing.
#pragma once
#include "platform/window/dialog.h"

// Maps a dialog's resource identifier to what is needed to run it. A caller looks the identifier
// up with Find_Dialog_Entry, which yields a row of the constant table or null, and can pass that
// result straight to Is_Dialog_Built, which takes null as not built. Each row points at one of the
// templates and one of the procedures declared below. A dialog still served by a seam has a full
// row too, and its template's null caption is what tells it from a written one.
struct DIALOG_TABLE_ENTRY {
    // The lookup key. The values have gaps (105 is followed by 110, and 200 by 41008), so a row's
    // place in the table is not its identifier. The lookup stops at the first match, so a second
    // row with the same identifier would not be reached.
    int id;
    // A pointer to the constant, not a copy, so several rows may name one template, as 114, 130
    // and 170 do. Is_Dialog_Built accepts null here and reports such a row as not built.
    const DIALOG_TEMPLATE* dialog_template;
    WINDOW_PROC procedure;
    // Rows 114, 130 and 170 fix 0, 1 and 2. Since 0 is a real parameter, the mark for "none" has
    // to be -1, and a new row must spell it out: a field left off the initialiser would become 0.
    int fixed_param;  // the parameter it always runs with; -1 keeps the caller's
};

// The extern also gives the definition external linkage. A const object at namespace scope is
// otherwise private to its source file, so the file that defines it must include this header. The
// same goes for the size and the templates below.
extern const DIALOG_TABLE_ENTRY DIALOG_TABLE[];
// Lets other files loop over the table, because the array is declared here without a bound and
// sizeof cannot measure it. The definition divides the array's bytes by those of one row, so it
// follows the table when rows come or go.
extern const int DIALOG_TABLE_SIZE;
// Scans the rows from the top and returns a pointer into the table itself, so the result stays
// valid for the whole run and must not be freed. An identifier with no row, such as 106, gives
// null.
const DIALOG_TABLE_ENTRY* Find_Dialog_Entry(int id);
// True when the entry's dialog exists (its template has a caption).
bool Is_Dialog_Built(const DIALOG_TABLE_ENTRY* entry);
// What a seam does: logs "dialog %d not built" and answers 0, or what a test set.
LRESULT Report_Dialog_Not_Built(int id);
// For tests: the answer a dialog not written yet gives from now on (0 clears it).
void Set_Dialog_Not_Built_Answer(int id, LRESULT answer);

// The procedures, one per dialog (one serves several).
LRESULT About_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Season_Simulator_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT New_Game_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Welcome_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Trades_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
// A change here reaches three rows of the table, 114, 130 and 170, which share both this procedure
// and its template and differ only in their fixed parameter.
LRESULT Sortable_Stats_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Expenses_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Resume_Game_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Offense_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Save_Game_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Player_Card_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Defense_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Other_Team_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Contract_Offer_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Concessions_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Tickets_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Change_Position_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Trade_Offer_Response_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Hall_Of_Fame_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Find_Players_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
// Runs for rows 143, 144, 145 and 163. All four keep the caller's parameter, so what differs
// between these rows is the template and not a fixed number.
LRESULT Choose_Stat_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Stadium_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Options_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Trade_Hint_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Edit_Player_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
// Defined by the seam: whatever the message, it ignores its four arguments and returns
// Report_Dialog_Not_Built(152), so each message sent to it logs a line. The answer is 0 unless
// another was set for 152.
LRESULT Trade_Offer_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Injury_Contingency_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT League_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT City_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Rename_City_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Special_Teams_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Database_Notes_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Start_Fantasy_Draft_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Fantasy_Draft_Order_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Stat_Column_Chooser_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Trading_Block_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT History_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Advanced_Tools_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Play_Multiple_Seasons_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Game_Matchup_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT View_Encyclopedia_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Choose_Export_Folder_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Playbook_Editor_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Save_Playbook_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Load_Playbook_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Edit_Ratings_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Message_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Print_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Did_You_Know_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
// Paired in row 184 with VECTOR_TESTER_TEMPLATE. The two names differ, so a search for one does
// not find the other.
LRESULT AGG_Tester_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
LRESULT Eight_Values_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);

// The templates, one per resource identifier (114 serves 130 and 170 as well).
extern const DIALOG_TEMPLATE ABOUT_TEMPLATE;
extern const DIALOG_TEMPLATE SEASON_SIMULATOR_TEMPLATE;
extern const DIALOG_TEMPLATE NEW_GAME_TEMPLATE;
extern const DIALOG_TEMPLATE WELCOME_TEMPLATE;
extern const DIALOG_TEMPLATE TRADES_TEMPLATE;
extern const DIALOG_TEMPLATE SORTABLE_STATS_TEMPLATE;
extern const DIALOG_TEMPLATE EXPENSES_TEMPLATE;
extern const DIALOG_TEMPLATE RESUME_GAME_TEMPLATE;
extern const DIALOG_TEMPLATE OFFENSE_TEMPLATE;
extern const DIALOG_TEMPLATE SAVE_GAME_TEMPLATE;
extern const DIALOG_TEMPLATE PLAYER_CARD_TEMPLATE;
extern const DIALOG_TEMPLATE DEFENSE_TEMPLATE;
extern const DIALOG_TEMPLATE OTHER_TEAM_TEMPLATE;
extern const DIALOG_TEMPLATE CONTRACT_OFFER_TEMPLATE;
extern const DIALOG_TEMPLATE CONCESSIONS_TEMPLATE;
extern const DIALOG_TEMPLATE TICKETS_TEMPLATE;
extern const DIALOG_TEMPLATE CHANGE_POSITION_TEMPLATE;
extern const DIALOG_TEMPLATE TRADE_OFFER_RESPONSE_TEMPLATE;
extern const DIALOG_TEMPLATE HALL_OF_FAME_TEMPLATE;
extern const DIALOG_TEMPLATE FIND_PLAYERS_TEMPLATE;
extern const DIALOG_TEMPLATE CHOOSE_STAT_TEMPLATE;
// Has no procedure of its own name: row 144 pairs it with Choose_Stat_Dialog, as rows 145 and 163
// do with CHOOSE_STAT_COLUMN_TEMPLATE and CALENDAR_HEADING_TEMPLATE.
extern const DIALOG_TEMPLATE LEADER_HEADING_TEMPLATE;
extern const DIALOG_TEMPLATE CHOOSE_STAT_COLUMN_TEMPLATE;
extern const DIALOG_TEMPLATE STADIUM_EDITOR_TEMPLATE;
extern const DIALOG_TEMPLATE OPTIONS_TEMPLATE;
extern const DIALOG_TEMPLATE TRADE_HINT_TEMPLATE;
extern const DIALOG_TEMPLATE EDIT_PLAYER_TEMPLATE;
// Comes from the seam with a null caption, and Is_Dialog_Built tests that pointer. A written
// template needs a caption that is not null, or its dialog still counts as not built.
extern const DIALOG_TEMPLATE TRADE_OFFER_TEMPLATE;
extern const DIALOG_TEMPLATE INJURY_CONTINGENCY_TEMPLATE;
extern const DIALOG_TEMPLATE LEAGUE_EDITOR_TEMPLATE;
extern const DIALOG_TEMPLATE CITY_EDITOR_TEMPLATE;
extern const DIALOG_TEMPLATE RENAME_CITY_TEMPLATE;
extern const DIALOG_TEMPLATE SPECIAL_TEAMS_TEMPLATE;
extern const DIALOG_TEMPLATE CALENDAR_HEADING_TEMPLATE;
extern const DIALOG_TEMPLATE DATABASE_NOTES_TEMPLATE;
extern const DIALOG_TEMPLATE START_FANTASY_DRAFT_TEMPLATE;
extern const DIALOG_TEMPLATE FANTASY_DRAFT_ORDER_TEMPLATE;
extern const DIALOG_TEMPLATE STAT_COLUMN_CHOOSER_TEMPLATE;
extern const DIALOG_TEMPLATE TRADING_BLOCK_TEMPLATE;
extern const DIALOG_TEMPLATE HISTORY_TEMPLATE;
extern const DIALOG_TEMPLATE ADVANCED_TOOLS_TEMPLATE;
extern const DIALOG_TEMPLATE PLAY_MULTIPLE_SEASONS_TEMPLATE;
extern const DIALOG_TEMPLATE GAME_MATCHUP_TEMPLATE;
extern const DIALOG_TEMPLATE VIEW_ENCYCLOPEDIA_TEMPLATE;
extern const DIALOG_TEMPLATE CHOOSE_EXPORT_FOLDER_TEMPLATE;
extern const DIALOG_TEMPLATE PLAYBOOK_EDITOR_TEMPLATE;
extern const DIALOG_TEMPLATE SAVE_PLAYBOOK_TEMPLATE;
extern const DIALOG_TEMPLATE LOAD_PLAYBOOK_TEMPLATE;
extern const DIALOG_TEMPLATE EDIT_RATINGS_TEMPLATE;
extern const DIALOG_TEMPLATE MESSAGE_DIALOG_TEMPLATE;
extern const DIALOG_TEMPLATE PRINT_TEMPLATE;
extern const DIALOG_TEMPLATE DID_YOU_KNOW_TEMPLATE;
extern const DIALOG_TEMPLATE VECTOR_TESTER_TEMPLATE;
extern const DIALOG_TEMPLATE EIGHT_VALUES_TEMPLATE;
