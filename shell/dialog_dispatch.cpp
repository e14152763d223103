// Do_Dialog and Show_Dialog. Whatever the dialog did, the main window's page is drawn
// again in full afterwards, since dialogs change what the pages show.
#include "shell/dialog_dispatch.h"

#include "league/services.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/dialog_table.h"
#include "shell/games_page.h"
#include "shell/news_page.h"
#include "shell/status_bars.h"

// Runs a modal dialog by its identifier and hands back its result. The table entry settles the
// template, the procedure and perhaps the parameter; control returns only when the dialog has
// closed, and the main window is repainted even if no dialog was run.
int CHOOSE_STAT_REQUEST = 0;

namespace {
bool Is_Choose_Stat_Request(int id) { return id == 143 || id == 144 || id == 145 || id == 163; }
}  // namespace

LRESULT Do_Dialog(WINDOW_HANDLE owner, int dialog_id, LPARAM param) {
    if (!owner)
        owner = Get_Main_Window();
    LRESULT result = 0;
    const DIALOG_TABLE_ENTRY* entry = Find_Dialog_Entry(dialog_id);
    if (!entry) {
        Message_Box_Printf("Do_Dialog()", "Unrecognized idDialog in Do_Dialog(). DialogBox() call aborted.");
    } else {
        // A negative fixed_param lets the caller's value through; zero or more replaces it.
        if (entry->fixed_param >= 0)
            param = entry->fixed_param;
        // Stored before the dialog opens, so that it can be read while the dialog runs.
        if (Is_Choose_Stat_Request(dialog_id))
            CHOOSE_STAT_REQUEST = dialog_id;
        if (Is_Dialog_Built(entry))
            result = Dialog_Box_Param(entry->dialog_template, owner, entry->procedure, param);
        else
            result = Report_Dialog_Not_Built(dialog_id);
    }
    Clear_Games_Page_Tables();
    // The page state is reset before Update_Window, which paints at once.
    Set_Last_Drawn_Page(-1);
    if (WINDOW_HANDLE main_window = Get_Main_Window()) {
        Invalidate_Rect(main_window, nullptr, false);
        Update_Window(main_window);
    }
    return result;
}

LRESULT Show_Dialog(WINDOW_HANDLE owner, int dialog_id) {
    Refresh_Status_Bars();
    return Do_Dialog(owner, dialog_id, 0);
}
