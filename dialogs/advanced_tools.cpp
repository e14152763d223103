// The Advanced Tools dialog (175). Each button runs one maintenance command; the commands
// that reshape the league wholesale (playbooks, draft pool, contracts, payrolls, database
// builds, the special tool) close the dialog first, the quick ones leave it open for the
// next. Escape is Done. The special tool's button exists only in a test build.
#include "dialogs/advanced_tools.h"

#include <cstdio>

#include "dialogs/message_dialog.h"
#include "dialogs/options.h"
#include "dialogs/player_list.h"
#include "frontoffice/depth_chart.h"
#include "import/database_builder.h"
#include "import/football_download.h"
#include "import/playbook_import.h"
#include "import/ratings_file.h"
#include "league/advanced_tools.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "players/draft_setup.h"
#include "players/salaries.h"
#include "reports/ratings_export.h"
#include "setup/new_game.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
constexpr int VIEW_ENCYCLOPEDIA_DIALOG_ID = 182;
constexpr int TEXT_SIZE = 512;

// The buttons top to bottom; Done and Help share the last row.
constexpr short COLUMN_X = 10, BUTTON_WIDTH = 130, BUTTON_HEIGHT = 14, ROW_STEP = 17, FIRST_ROW = 8;
// Rows are counted from 0 in dialog units: Row(0) is 8 and Row(14), the special tool, is 8 + 14 *
// 17 = 246. A step of 17 with buttons 14 high leaves a gap of 3.
constexpr short Row(int n) { return (short)(FIRST_ROW + n * ROW_STEP); }
// Row(15) is 263, and 6 more sets the Done and Help row at 269, a little apart from the tools
// above it.
constexpr short LAST_ROW = Row(15) + 6;

// The caption's place comes from the row number alone, not from its order in the table.
// Close_Up_Special_Tool_Row relies on the special tool holding the last tool row and on the even
// spacing.
#define TOOL_BUTTON(id, caption, row) {(id), CONTROL_PUSH_BUTTON, caption, COLUMN_X, Row(row), BUTTON_WIDTH, BUTTON_HEIGHT, WS_TABSTOP}

const DIALOG_ITEM ADVANCED_TOOLS_ITEMS[] = {
    TOOL_BUTTON(ADVANCED_IMPORT_PLAYBOOKS, "Import &Playbooks", 0),
    TOOL_BUTTON(ADVANCED_FILL_DRAFT_POOL, "Fill &College Draft Pool", 1),
    TOOL_BUTTON(ADVANCED_RECALCULATE_CONTRACTS, "&Recalculate Contracts", 2),
    TOOL_BUTTON(ADVANCED_BALANCE_PAYROLLS, "&Balance Payrolls", 3),
    TOOL_BUTTON(ADVANCED_CLEAR_OUTPUT, "&Clear Output Folder", 4),
    TOOL_BUTTON(ADVANCED_CLEAR_LEADERS, "Clear All-Time &Leaders", 5),
    TOOL_BUTTON(ADVANCED_CLEAR_INJURIES, "&Clear Injuries", 6),
    TOOL_BUTTON(ADVANCED_EXPORT_RATINGS, "Export Player Ratings", 7),
    TOOL_BUTTON(ADVANCED_LOAD_RATINGS, "Load Player Ratings", 8),
    TOOL_BUTTON(ADVANCED_CALIBRATE_RATINGS, "Calibrate Player Ratings", 9),
    TOOL_BUTTON(ADVANCED_SORT_ALL_TEAMS, "Sort &All Teams", 10),
    TOOL_BUTTON(ADVANCED_ENCYCLOPEDIA, "HTML Encyclopedia", 11),
    TOOL_BUTTON(ADVANCED_MODERN_DATABASE, "Create Modern &Database", 12),
    TOOL_BUTTON(ADVANCED_HISTORICAL_DATABASE, "Create Historical Database", 13),
    TOOL_BUTTON(ADVANCED_SPECIAL_TOOL, "Do Special &Tool", 14),
    {ADVANCED_DONE, CONTROL_DEFAULT_BUTTON, "&Done", COLUMN_X, LAST_ROW, 62, BUTTON_HEIGHT, WS_TABSTOP},
    {ADVANCED_HELP, CONTROL_PUSH_BUTTON, "&Help", COLUMN_X + BUTTON_WIDTH - 62, LAST_ROW, 62, BUTTON_HEIGHT,
     WS_TABSTOP},
};
#undef TOOL_BUTTON

// The position's name as the export's messages compose it: "Player" for every position,
// "<Error>" for a choice that is no position.
const char* Export_Position_Name(int position) {
    // This test comes before the range check, so the choice of all positions is never taken for an
    // invalid one.
    if (position == ALL_POSITIONS)
        return "Player";
    if (position < 0 || position > 14)
        return "<Error>";
    // Positions 0 to 14 map to string table entries 28 to 42. Entry 43 already belongs to the
    // month names the About dialog reads, which is why the range must be checked first.
    return Get_String_Table_Text(28 + position);
}

// The database question: this season's database, every historical one, or nothing.
void Ask_Historical_Database(WINDOW_HANDLE dialog) {
    // The year offered is the one the league started in, not the current season.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    char text[TEXT_SIZE], first[64];
    std::snprintf(text, sizeof text,
                  "This will create the %d database.\n\n(To create a different season, start a New Game in that year.)",
                  year);
    std::snprintf(first, sizeof first, "Create %d Database", year);
    int answer = User_Message_Dialog("Create Historical Database", text, nullptr, first,
                                     "Create All Historical Databases", "Cancel");
    // The message dialog answers 6 for its first button and 7 for its second. With any other
    // answer nothing is built and Advanced Tools stays open.
    if (answer == 6) {
        End_Dialog(dialog, 1);
        // The same year at both ends makes a range of one season.
        Build_Historical_Database_Range(year, year);
    } else if (answer == 7) {
        End_Dialog(dialog, 1);
        Build_All_Historical_Databases();
    }
}

// Without the special tool's button Done and Help move up into its row and the dialog
// loses that much height, so a release shows no gap.
void Close_Up_Special_Tool_Row(WINDOW_HANDLE dialog) {
    // A test build keeps its button, and the layout of the template already fits it. The check
    // needs Show_Test_Build_Button to have run before.
    if (Get_Dlg_Item(dialog, ADVANCED_SPECIAL_TOOL))
        return;
    RECT upper{}, lower{};
    Get_Dialog_Item_Rect(dialog, ADVANCED_MODERN_DATABASE, &upper);
    Get_Dialog_Item_Rect(dialog, ADVANCED_HISTORICAL_DATABASE, &lower);
    // The height of one row is measured between two neighbouring buttons of the live dialog,
    // because the template's step of 17 is in dialog units and the moves below need window
    // coordinates.
    int shift = lower.top - upper.top;
    for (int id : {ADVANCED_DONE, ADVANCED_HELP}) {
        RECT r{};
        // Only the top changes; the width and height are worked out from the rectangle and passed
        // on as they were. A control whose rectangle cannot be read is left where it is.
        if (Get_Dialog_Item_Rect(dialog, id, &r))
            Move_Window(Get_Dlg_Item(dialog, id), r.left, r.top - shift, r.right - r.left, r.bottom - r.top, false);
    }
    RECT window{};
    Get_Window_Rect(dialog, &window);
    // The top left corner stays put and only the height shrinks, so the dialog must be centred
    // after this and not before.
    Move_Window(dialog, window.left, window.top, window.right - window.left, window.bottom - window.top - shift, false);
}

// Each command id from the dialog ends up here. An id without a case does nothing, and a case that
// closes the dialog does so before its work starts, so that work must not use the dialog's
// controls.
void Run_Advanced_Tool(WINDOW_HANDLE dialog, int id) {
    switch (id) {
    case ADVANCED_IMPORT_PLAYBOOKS:
        End_Dialog(dialog, 1);
        Load_Playbooks(1);
        return;
    case ADVANCED_FILL_DRAFT_POOL:
        End_Dialog(dialog, 1);
        Setup_College_Draft();
        return;
    case ADVANCED_RECALCULATE_CONTRACTS: {
        End_Dialog(dialog, 1);
        // The result is remembered so that only a progress window opened here is closed again. The
        // contracts are recalculated whether or not it opened.
        bool opened = Open_Progress_Window("Calculating Player Contracts", 10) != 0;
        Recalculate_Contracts();
        if (opened)
            Close_Progress_Window();
        return;
    }
    case ADVANCED_BALANCE_PAYROLLS:
        End_Dialog(dialog, 1);
        Rescale_Salaries_To_Cap();
        return;
    case ADVANCED_CLEAR_OUTPUT: Clear_Output_Folder(); return;
    case ADVANCED_CLEAR_LEADERS: Clear_All_Time_Leaders(); return;
    case ADVANCED_CLEAR_INJURIES: {
        // The count returned by the clearing picks the message, so the user hears of a run that
        // found nobody as well.
        int healed = Clear_Injuries();
        if (healed > 0)
            Message_Box_Printf("Clear Injuries", "Injuries removed for %d players.", healed);
        else
            Message_Box_Printf("Clear Injuries", "No injured players were found.");
        return;
    }
    case ADVANCED_EXPORT_RATINGS: Export_Player_Ratings(); return;
    case ADVANCED_LOAD_RATINGS:
        Load_Season_Player_Ratings(1);
        Fill_Missing_Player_Ratings();
        return;
    case ADVANCED_CALIBRATE_RATINGS: Recenter_League_Ratings(); return;
    case ADVANCED_SORT_ALL_TEAMS: Auto_Set_All_Depth_Charts(0); return;
    // The encyclopedia dialog gets this one as its parent, and this one remains open beneath it.
    case ADVANCED_ENCYCLOPEDIA: Show_Dialog(dialog, VIEW_ENCYCLOPEDIA_DIALOG_ID); return;
    case ADVANCED_MODERN_DATABASE:
        End_Dialog(dialog, 1);
        Build_Historical_Database(MODERN_DATABASE_YEAR);
        // The depth charts are set after the build, so they are made from the players the new
        // database brought in.
        Auto_Set_All_Depth_Charts(0);
        return;
    case ADVANCED_HISTORICAL_DATABASE: Ask_Historical_Database(dialog); return;
    case ADVANCED_SPECIAL_TOOL:
        // Only a test build has the button; a release answers no such command.
        if (!Get_Dlg_Item(dialog, ADVANCED_SPECIAL_TOOL))
            return;
        End_Dialog(dialog, 1);
        Download_All_Football_Data();
        return;
    case ADVANCED_DONE:
    case IDCANCEL: End_Dialog(dialog, 1); return;
    case ADVANCED_HELP: Show_Help(ADVANCED_TOOLS_DIALOG_ID); return;
    }
}
}  // namespace

// The size follows from the layout constants: 10 * 2 + 130 = 150 wide and 269 + 14 + 8 = 291 high.
// That height includes the special tool's row, which is trimmed at run time when the button is
// absent. The item count is computed, so a new entry needs no second change.
const DIALOG_TEMPLATE ADVANCED_TOOLS_TEMPLATE = {
    ADVANCED_TOOLS_DIALOG_ID, "Advanced Tools", COLUMN_X * 2 + BUTTON_WIDTH, LAST_ROW + BUTTON_HEIGHT + 8, nullptr, 0,
    WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, ADVANCED_TOOLS_ITEMS,
    (int)(sizeof ADVANCED_TOOLS_ITEMS / sizeof ADVANCED_TOOLS_ITEMS[0])};

void Export_Player_Ratings() {
    int year = Get_Current_Year();
    char path[128];
    // The path is used only in the messages. Export_Player_Ratings_File gets the year and finds
    // its own file, so both must derive the name the same way.
    Get_Player_Ratings_Export_Path(year, path, (int)sizeof path);
    int position = Get_User_Preference(PREFERENCE_LIST_POSITION);
    // The question is asked only when the list is set to a single position; otherwise all players
    // are exported straight away.
    if (position != ALL_POSITIONS) {
        const char* name = Export_Position_Name(position);
        char text[TEXT_SIZE], first[64];
        // The plural is made by adding an s to the name, so "Player" becomes "Players".
        std::snprintf(text, sizeof text,
                      "This will export %d %ss to \"%s\"\n\n(Use the Sortable Stats Dialog to change the position "
                      "selected.",
                      Count_Player_Ratings_Visits(position), name, path);
        std::snprintf(first, sizeof first, "Export %ss", name);
        int answer = User_Message_Dialog("Export Player Ratings", text, nullptr, first, "Export All Players", "Cancel");
        // Answer 7 widens the export to all players and 6 keeps the chosen position. Anything else
        // leaves before a file is written. The stored preference is not changed in either case.
        if (answer == 7)
            position = ALL_POSITIONS;
        else if (answer != 6)
            return;
    }
    int rows = Export_Player_Ratings_File(position, year);
    // The name is looked up again because the answer may have changed the position: after "Export
    // All Players" the message speaks of Players.
    Message_Box_Printf("Export Player Ratings", "%d %ss Written to \"%s\"", rows, Export_Position_Name(position), path);
}

LRESULT Advanced_Tools_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        // The order of these steps matters: first it is settled whether the special tool's button
        // exists, then the empty row is closed up, and only then is the dialog centred at its
        // final size.
        Show_Test_Build_Button(dialog);
        Close_Up_Special_Tool_Row(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // A nonzero answer leaves the starting focus to the dialog manager, as this handler sets
        // none itself.
        return 1;
    case WM_COMMAND:
        // Other notifications from the controls are passed over. Escape still gets through, since
        // its IDCANCEL command comes with a high word of 0, the value of BN_CLICKED.
        if (High_Word(wparam) == BN_CLICKED) {
            Run_Advanced_Tool(dialog, (int)Low_Word(wparam));
            return 1;
        }
        return 0;
    }
    return 0;
}
