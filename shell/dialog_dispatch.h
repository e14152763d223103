// Every modal dialog starts here: Do_Dialog looks the identifier up in the dialog table,
// runs the dialog over its owner (the main window when none is given) and then has the
// page under it drawn afresh; Show_Dialog first brings the status bars up to date.
#pragma once
#include "platform/window/window.h"

// The identifier (143, 144, 145 or 163) the choose-stat dialog was last asked for with.
extern int CHOOSE_STAT_REQUEST;

// The value the dialog ended with; 0 for an identifier not in the table (after saying
// so) or a dialog not written yet.
LRESULT Do_Dialog(WINDOW_HANDLE owner, int dialog_id, LPARAM param);
LRESULT Show_Dialog(WINDOW_HANDLE owner, int dialog_id);
