// Database Notes, Play Multiple Seasons and Injury Contingency.
#include "setup/tool_dialogs.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "season/offseason.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"

namespace {
// Three modal dialogs share a frame style, a colour handler and an opening step; each has an item
// table, a template and a procedure that offers every message to the colour handler before its own
// switch. WM_INITDIALOG fills the controls, and OK reads them back into the database notes or the
// preferences. Play Multiple Seasons works differently: its count lives in a preference while the
// dialog is open, the arrows and the typed year both write it, and OK hands it to the caller as
// the dialog result. The notes dialog keeps its last accepted text in file-level variables, so it
// serves one open dialog at a time.
constexpr unsigned TOOL_DIALOG_STYLE = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The flag is needed beside the result because 0 is also what comes back for messages that are not
// about colour. In these messages lparam carries the window to be coloured and wparam its device
// context.
LRESULT Tool_Dialog_Colours(unsigned message, WINDOW_HANDLE dialog, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = message == WM_CTLCOLORDLG || message == WM_CTLCOLORSCROLLBAR || message == WM_CTLCOLORSTATIC;
    return *handled ? (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam) : 0;
}

// Centres over the parent when there is one, otherwise over the main window.
void Open_Tool_Dialog(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
}

// ---- Database Notes ------------------------------------------------------------------

const DIALOG_ITEM NOTES_ITEMS[] = {
    {0, CONTROL_STATIC_TEXT,
     "This screen lets you write notes to yourself that are saved with each saved game file.\n\nDatabase notes are "
     "limited to 500 characters.",
     8, 6, 224, 34, 0},
    {NOTES_EDIT_ID, CONTROL_EDIT, "", 8, 42, 224, 96, ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&Done", 95, 146, 50, 14, 0},
};

// The notes as the edit holds them while typing: the last text within the limit.
std::string notes_kept;
// True while the code itself writes the edit, so that a change notice raised by that write is not
// taken for typing and does not lead back into the restore.
bool notes_restoring = false;

// A change that takes the text past the limit is refused: the edit gets its last text back.
void Keep_Notes_Within_Limit(WINDOW_HANDLE dialog) {
    if (notes_restoring)
        return;
    // Must hold more than NOTES_LIMIT characters: a shorter buffer would cut an overlong text down
    // to a length that passes the test below.
    char text[TEXT_BUFFER_SIZE];
    Get_Dlg_Item_Text(dialog, NOTES_EDIT_ID, text, (int)sizeof text);
    // Exactly 500 characters are accepted and become the text to fall back on; 501 are refused.
    if ((int)std::strlen(text) <= NOTES_LIMIT) {
        notes_kept = text;
        return;
    }
    notes_restoring = true;
    Set_Dlg_Item_Text(dialog, NOTES_EDIT_ID, notes_kept.c_str());
    // An empty selection at the end puts the caret after the last character, wherever the refused
    // change was made.
    Send_Dlg_Item_Message(dialog, NOTES_EDIT_ID, EM_SETSEL, (WPARAM)notes_kept.size(), (LPARAM)notes_kept.size());
    notes_restoring = false;
}

// ---- Play Multiple Seasons -----------------------------------------------------------

const DIALOG_ITEM SEASONS_ITEMS[] = {
    {0, CONTROL_STATIC_TEXT, "Current Date:", 12, 12, 80, 10, SS_RIGHT},
    {SEASONS_DATE_LABEL_ID, CONTROL_STATIC_TEXT, "", 98, 12, 40, 10, 0},
    {0, CONTROL_STATIC_TEXT, "Play Through:", 12, 30, 80, 10, SS_RIGHT},
    {SEASONS_EDIT_ID, CONTROL_EDIT, "", 98, 28, 36, 13, WS_TABSTOP},
    // The Up and Down keys in the year step it as the arrows do.
    {SEASONS_SPIN_ID, CONTROL_UP_DOWN, "", 135, 28, 10, 13, UDS_AUTOBUDDY | UDS_ARROWKEYS},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 36, 54, 56, 14, WS_TABSTOP},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 108, 54, 56, 14, WS_TABSTOP},
};

int Seasons_Count() { return Get_User_Preference(PREFERENCE_SEASONS_IN_A_ROW); }

// The most seasons the run may play: those the league can still hold, at most 100.
int Most_Seasons() {
    // This can be below 1 when the league has no seasons left. The dialog closes itself at
    // WM_INITDIALOG in that case, so the later callers work with at least 1.
    int left = Get_Seasons_Left();
    return left < MOST_SEASONS ? left : MOST_SEASONS;
}

// The last season played: the current year and the count, less one.
int Play_Through_Year(int count) { return Get_Current_Year() + count - 1; }

// Writing the edit may raise EN_CHANGE and so run Take_Typed_Year, but that needs no guard: the
// year shown turns back into the same count. In 2030 a count of 5 shows 2034, and 2034 - 2030 + 1
// is 5 again.
void Show_Play_Through(WINDOW_HANDLE dialog) {
    Set_Dlg_Item_Text(dialog, SEASONS_EDIT_ID, std::to_string(Play_Through_Year(Seasons_Count())).c_str());
}

// The year typed into "Play Through:" (blanks around it allowed); *year is set and true
// returned only for a whole number.
bool Typed_Year(WINDOW_HANDLE dialog, long long* year) {
    char text[32] = "";
    Get_Dlg_Item_Text(dialog, SEASONS_EDIT_ID, text, (int)sizeof text);
    const char* p = text;
    while (*p == ' ')
        ++p;
    // Refuses an empty edit and also a sign, which strtoll would accept: "+2034" is no year here.
    if (*p < '0' || *p > '9')
        return false;
    // Parsing stops at the first character that is not a digit, so "2034x" fails at the end test
    // although *year already holds 2034. Callers must go by the result, not by *year.
    char* end = nullptr;
    *year = std::strtoll(p, &end, 10);
    while (*end == ' ')
        ++end;
    return *end == '\0';
}

// A year typed within the seasons that can be played sets the count; anything else (a
// year half typed, say) leaves the count as it was until OK.
void Take_Typed_Year(WINDOW_HANDLE dialog) {
    long long year = 0;
    if (!Typed_Year(dialog, &year))
        return;
    // Worked out in long long so that a very long number, which strtoll holds at its largest
    // value, stays far out of range instead of wrapping into a small int.
    long long count = year - Get_Current_Year() + 1;
    if (count >= 1 && count <= Most_Seasons())
        Set_User_Preference(PREFERENCE_SEASONS_IN_A_ROW, (int)count);
}

// Steps from the stored count, not from the text, so a half-typed year is replaced by the
// neighbour of the last accepted one. At the ends the count stays put: 1 stepped down gives 0,
// which is raised to 1 again.
void Step_Seasons(WINDOW_HANDLE dialog, int position) {
    int count = Seasons_Count() + (position == 0 ? -1 : 1);
    int most = Most_Seasons();
    Set_User_Preference(PREFERENCE_SEASONS_IN_A_ROW, count < 1 ? 1 : count > most ? most : count);
    Show_Play_Through(dialog);
}

// OK with a year outside the seasons that can be played (or no year at all) says so and
// shows the nearest one that can, for the user to confirm; false then.
bool Play_Through_Is_Valid(WINDOW_HANDLE dialog) {
    long long year = 0;
    bool number = Typed_Year(dialog, &year);
    int most = Most_Seasons();
    // With 2030 as the current year and 100 seasons to play, the range runs from 2030 to 2129,
    // both included.
    int first = Play_Through_Year(1), last = Play_Through_Year(most);
    // Nothing is stored on success: the edit's change notice has already made Take_Typed_Year
    // store the count for this same text.
    if (number && year >= first && year <= last)
        return true;
    // Without a number the last accepted count stands; a year too early becomes 1 and one too late
    // the most. In the range 2030 to 2129, 1999 is corrected to 2030 and 2500 to 2129.
    int count = !number ? Seasons_Count() : year < first ? 1 : most;
    Set_User_Preference(PREFERENCE_SEASONS_IN_A_ROW, count);
    Message_Box_Printf("Invalid Entry", "Seasons can be played through any year from %d to %d.\n\n'Play Through' has been set to %d.",
                       first, last, Play_Through_Year(count));
    Show_Play_Through(dialog);
    return false;
}

const char* const SEASONS_QUESTION =
    "The 'Play Multiple Seasons' tool is used to simulate multiple seasons without any intervention by the "
    "user.\n\nDuring simulation, all teams will be controlled by the computer.\n\nIs this OK?";

// ---- Injury Contingency --------------------------------------------------------------

const DIALOG_ITEM CONTINGENCY_ITEMS[] = {
    {CONTINGENCY_BOX_ID, CONTROL_CHECK_BOX, "Stop play if one of my players is", 10, 10, 170, 10, 0},
    {0, CONTROL_STATIC_TEXT, "injured for at least", 22, 28, 72, 10, 0},
    {CONTINGENCY_EDIT_ID, CONTROL_EDIT, "", 96, 26, 26, 13, 0},
    {0, CONTROL_STATIC_TEXT, "weeks.", 126, 28, 40, 10, 0},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 34, 52, 56, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 100, 52, 56, 14, 0},
};

// The edit's enabled state follows the check box, and OK later reads that state as the on or off
// setting.
void Enable_Contingency_Edit(WINDOW_HANDLE dialog) {
    Enable_Window(Get_Dlg_Item(dialog, CONTINGENCY_EDIT_ID), Is_Dlg_Button_Checked(dialog, CONTINGENCY_BOX_ID) != 0);
}

// The typed weeks: a number of 2 or more as typed (past the largest number, the largest),
// anything else 1.
int Typed_Weeks(WINDOW_HANDLE dialog) {
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, CONTINGENCY_EDIT_ID, text, (int)sizeof text);
    char* end = nullptr;
    // strtoll skips leading blanks and ignores what follows the digits, so "6 weeks" gives 6. Text
    // without a number leaves end at the start of the buffer and gives 1, as do "0" and "-3".
    long long n = std::strtoll(text, &end, 10);
    if (end == text || n < 2)
        return 1;
    // The result lies in 1..INT_MAX, so OK can negate it without overflow and never stores 0.
    return n > INT_MAX ? INT_MAX : (int)n;
}
}  // namespace

// The item count is taken from the array, so an item added to the table is picked up without a
// change here.
const DIALOG_TEMPLATE DATABASE_NOTES_TEMPLATE = {DATABASE_NOTES_DIALOG_ID, "Database Notes", 240, 168, nullptr, 0,
                                                 TOOL_DIALOG_STYLE, NOTES_ITEMS,
                                                 (int)(sizeof NOTES_ITEMS / sizeof NOTES_ITEMS[0])};
const DIALOG_TEMPLATE PLAY_MULTIPLE_SEASONS_TEMPLATE = {PLAY_MULTIPLE_SEASONS_DIALOG_ID, "Play Multiple Seasons", 200,
                                                        76, nullptr, 0, TOOL_DIALOG_STYLE, SEASONS_ITEMS,
                                                        (int)(sizeof SEASONS_ITEMS / sizeof SEASONS_ITEMS[0])};
const DIALOG_TEMPLATE INJURY_CONTINGENCY_TEMPLATE = {INJURY_CONTINGENCY_DIALOG_ID, "Injury Contingency", 190, 74,
                                                     nullptr, 0, TOOL_DIALOG_STYLE, CONTINGENCY_ITEMS,
                                                     (int)(sizeof CONTINGENCY_ITEMS / sizeof CONTINGENCY_ITEMS[0])};

// Colour messages return the handler's brush, messages dealt with return 1 and the rest 0. The
// stored notes change only on OK.
LRESULT Database_Notes_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    LRESULT colour = Tool_Dialog_Colours(message, dialog, wparam, lparam, &handled);
    if (handled)
        return colour;
    switch (message) {
    case WM_INITDIALOG: {
        Open_Tool_Dialog(dialog);
        char notes[DATABASE_NOTES_SIZE + 1];
        Get_Database_Notes(notes);
        // Cut before the text becomes notes_kept, which must itself fit the limit: putting back a
        // longer one would leave the edit over it.
        notes[NOTES_LIMIT] = '\0';
        notes_kept = notes;
        // EM_LIMITTEXT restrains what the user enters, not text set by the program, which is why
        // the stored notes are cut separately above.
        Send_Dlg_Item_Message(dialog, NOTES_EDIT_ID, EM_LIMITTEXT, NOTES_LIMIT, 0);
        notes_restoring = true;
        Set_Dlg_Item_Text(dialog, NOTES_EDIT_ID, notes);
        notes_restoring = false;
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case NOTES_EDIT_ID:
            if (High_Word(wparam) == EN_CHANGE)
                Keep_Notes_Within_Limit(dialog);
            return 1;
        case IDOK: {
            // Room for 500 characters and the terminator.
            char text[NOTES_LIMIT + 1];
            Get_Dlg_Item_Text(dialog, NOTES_EDIT_ID, text, (int)sizeof text);
            Set_Database_Notes(text);
            End_Dialog(dialog, 1);
            return 1;
        }
        case IDCANCEL: End_Dialog(dialog, 0); return 1;
        }
        return 0;
    }
    return 0;
}

// The dialog result is the number of seasons to play, or -1 for Cancel and for a league with none
// left; a real count is at least 1, so the two cannot be confused.
LRESULT Play_Multiple_Seasons_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    LRESULT colour = Tool_Dialog_Colours(message, dialog, wparam, lparam, &handled);
    if (handled)
        return colour;
    switch (message) {
    case WM_INITDIALOG:
        Open_Tool_Dialog(dialog);
        // Past the league's last season there is nothing to play: say why instead.
        if (Most_Seasons() < 1) {
            Message_Box_Printf("Play Multiple Seasons", "%s\n\nNo more seasons can be played.",
                               Get_Last_Season_Sentence().c_str());
            End_Dialog(dialog, -1);
            return 1;
        }
        // Each opening starts afresh, whatever count was used before: with 40 seasons left it
        // offers 5, with 3 left it offers 3.
        Set_User_Preference(PREFERENCE_SEASONS_IN_A_ROW,
                            Most_Seasons() < SEASONS_AT_OPENING ? Most_Seasons() : SEASONS_AT_OPENING);
        Set_Dlg_Item_Text(dialog, SEASONS_DATE_LABEL_ID, std::to_string(Get_Current_Year()).c_str());
        // The arrows report 0 for down and 1 for up.
        Send_Dlg_Item_Message(dialog, SEASONS_SPIN_ID, UDM_SETRANGE32, 0, 1);
        Show_Play_Through(dialog);
        return 1;
    case WM_VSCROLL:
        // As the range is only 0 to 1, the reported position serves as a direction. Other scroll
        // codes, such as the one that ends a press, must not count as a further step.
        if (Get_Control_Id((WINDOW_HANDLE)lparam) == SEASONS_SPIN_ID && Low_Word(wparam) == SB_THUMBPOSITION)
            Step_Seasons(dialog, (int)(int16_t)High_Word(wparam));
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case SEASONS_EDIT_ID:
            if (High_Word(wparam) == EN_CHANGE)
                Take_Typed_Year(dialog);
            return 1;
        case IDOK:
            // The question comes up only after the year has passed. After a correction the dialog
            // stays open, and the user has to press OK again to accept the new year.
            if (Play_Through_Is_Valid(dialog) &&
                Message_Box(SEASONS_QUESTION, "Play Multiple Seasons", MB_OKCANCEL) == IDOK)
                End_Dialog(dialog, Seasons_Count());
            return 1;
        case IDCANCEL: End_Dialog(dialog, -1); return 1;
        }
        return 0;
    }
    return 0;
}

// One signed preference holds both settings: the size is the number of weeks and the sign says
// whether play stops. 4 means on at four weeks, -4 means off with four weeks remembered.
LRESULT Injury_Contingency_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    LRESULT colour = Tool_Dialog_Colours(message, dialog, wparam, lparam, &handled);
    if (handled)
        return colour;
    switch (message) {
    case WM_INITDIALOG: {
        Open_Tool_Dialog(dialog);
        int value = Get_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD);
        // 0 has no sign to tell on from off, so it is read as not yet set and replaced by the
        // first offer.
        if (value == 0) {
            value = CONTINGENCY_AT_FIRST;
            Set_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD, value);
        }
        // Widened before the sign is turned, as the lowest int has no positive counterpart in int.
        long long weeks = value < 0 ? -(long long)value : value;
        Check_Dlg_Button(dialog, CONTINGENCY_BOX_ID, value > 0 ? 1 : 0);
        Set_Dlg_Item_Text(dialog, CONTINGENCY_EDIT_ID, std::to_string(weeks).c_str());
        // Must come after the box is set, since it reads the box's state.
        Enable_Contingency_Edit(dialog);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case CONTINGENCY_BOX_ID: Enable_Contingency_Edit(dialog); return 1;
        case IDOK: {
            int n = Typed_Weeks(dialog);
            bool on = Is_Window_Enabled(Get_Dlg_Item(dialog, CONTINGENCY_EDIT_ID));
            // Switching off keeps the weeks: 6 with the box clear is stored as -6, and the next
            // opening shows 6 in a disabled edit.
            Set_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD, on ? n : -n);
            End_Dialog(dialog, 1);
            return 1;
        }
        case IDCANCEL: End_Dialog(dialog, 0); return 1;
        }
        return 0;
    }
    return 0;
}
