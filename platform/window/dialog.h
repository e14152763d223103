// Dialogs from the game's own templates: a constant table per dialog (identifier,
// caption, size in dialog units, font, controls) run modally with their own message
// loop, or modeless. WM_INITDIALOG carries the caller's parameter; controls notify with
// WM_COMMAND (id, code) or WM_NOTIFY. Dialog units follow the template font's average
// character width (x / 4) and height (y / 8).
#pragma once
#include "platform/window/window.h"

enum Dialog_Control_Type {
    CONTROL_PUSH_BUTTON,
    CONTROL_DEFAULT_BUTTON,
    CONTROL_CHECK_BOX,      // toggles itself
    CONTROL_RADIO_BUTTON,   // checks itself and clears the others of its WS_GROUP run
    CONTROL_GROUP_BOX,
    CONTROL_STATIC_TEXT,    // SS_LEFT unless SS_CENTER / SS_RIGHT is given
    CONTROL_PICTURE,        // a place the dialog draws on; SS_OWNERDRAW asks WM_DRAWITEM
    CONTROL_EDIT,
    CONTROL_LIST_BOX,
    CONTROL_COMBO_BOX,      // a drop-down list unless CBS_DROPDOWN is given
    CONTROL_LIST_VIEW,      // report mode
    CONTROL_PROGRESS_BAR,
    CONTROL_STATUS_BAR,
    CONTROL_UP_DOWN,
    CONTROL_TRACKBAR,
    CONTROL_SCROLL_BAR,
};

struct DIALOG_ITEM {
    int id;
    Dialog_Control_Type type;
    const char* caption;
    short x, y, cx, cy;     // dialog units
    unsigned style;         // the class's style bits, WS_DISABLED, WS_GROUP, CONTROL_HIDDEN
};

struct DIALOG_TEMPLATE {
    int id;
    const char* caption;
    short cx, cy;           // client size in dialog units
    const char* font_face;  // null: "Arial"
    int font_points;        // 0: 8
    unsigned style;         // WS_THICKFRAME makes it resizable; WS_VISIBLE shows a modeless one
    const DIALOG_ITEM* items;
    int item_count;
};

// Runs the dialog modally: the owner is disabled, the dialog's own loop keeps other
// windows painting and timers running. Returns the End_Dialog value, or -1 when the
// dialog could not be made.
LRESULT Dialog_Box_Param(const DIALOG_TEMPLATE* dialog_template, WINDOW_HANDLE owner, WINDOW_PROC procedure,
                         LPARAM param);
// A modeless dialog; it lives until Destroy_Window.
WINDOW_HANDLE Create_Dialog_Param(const DIALOG_TEMPLATE* dialog_template, WINDOW_HANDLE owner,
                                  WINDOW_PROC procedure, LPARAM param);
// Ends a modal dialog once its procedure returns (hides a modeless one).
bool End_Dialog(WINDOW_HANDLE dialog, LRESULT result);
// The identifier of the template a dialog was made from (0 for other windows).
int Get_Dialog_Template_Id(WINDOW_HANDLE dialog);
// How many modal loops (dialogs, message boxes, popup menus) are running now; a dialog's
// loop stops counting once End_Dialog has ended the dialog.
int Get_Modal_Depth();
void Enter_Modal_Loop();
void Leave_Modal_Loop();

WINDOW_HANDLE Get_Dlg_Item(WINDOW_HANDLE dialog, int id);
LRESULT Send_Dlg_Item_Message(WINDOW_HANDLE dialog, int id, unsigned message, WPARAM wparam, LPARAM lparam);
bool Set_Dlg_Item_Text(WINDOW_HANDLE dialog, int id, const char* text);
int Get_Dlg_Item_Text(WINDOW_HANDLE dialog, int id, char* buffer, int size);
bool Set_Dlg_Item_Int(WINDOW_HANDLE dialog, int id, int value, bool is_signed);
// The number in the control's text; *ok (may be null) says whether it was one.
int Get_Dlg_Item_Int(WINDOW_HANDLE dialog, int id, bool* ok, bool is_signed);
bool Check_Dlg_Button(WINDOW_HANDLE dialog, int id, int state);
int Is_Dlg_Button_Checked(WINDOW_HANDLE dialog, int id);
// Checks one radio button of first..last and clears the others.
bool Check_Radio_Button(WINDOW_HANDLE dialog, int first, int last, int check);

// Dialog units of this dialog to pixels, in place.
bool Map_Dialog_Rect(WINDOW_HANDLE dialog, RECT* rect);
// The base units of the default dialog font: width in the low word, height in the high.
long Get_Dialog_Base_Units();
