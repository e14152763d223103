// The View Encyclopedia dialog (182): the export folder and style sheet, exporting and
// opening the site; and its folder browser, Choose Export Folder (183). On this system
// the only root is "/", a folder starting with "/" is absolute and others are taken from
// the working directory.
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "reports/encyclopedia_export.h"
#include "reports/export_settings.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/open_with_shell.h"

namespace {
// Lets the user pick where the HTML encyclopedia goes and which style sheet it uses, then exports
// it, opens it, or both. The two dialogs pass the folder between them through Set_Export_Folder
// and Get_Export_Folder, not through a dialog result. The browser walks the directory tree with
// browse_path, which is set when it opens and changed by double clicks and the drive list; each
// change must be followed by Fill_Folder_List, or the list and the path it is joined to no longer
// agree.
constexpr int FOLDER_EDIT = 1409;
constexpr int BROWSE_BUTTON = 1410;
constexpr int DESIGN_COMBO = 1028;
constexpr int EXPORT_AND_VIEW_BUTTON = 1411;
constexpr int VIEW_BUTTON = 1412;
constexpr int FOLDER_LIST = 1413;
constexpr int DRIVE_LIST = 1415;
constexpr int CHOOSE_EXPORT_FOLDER_DIALOG = 183;
constexpr const char* ROOT = "/";

const DIALOG_ITEM VIEW_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Output folder:", 7, 9, 60, 10, 0},
    {FOLDER_EDIT, CONTROL_EDIT, "", 70, 7, 150, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {BROWSE_BUTTON, CONTROL_PUSH_BUTTON, "&Browse...", 226, 7, 50, 14, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Design:", 7, 29, 60, 10, 0},
    {DESIGN_COMBO, CONTROL_COMBO_BOX, "", 70, 27, 150, 100, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
    {EXPORT_AND_VIEW_BUTTON, CONTROL_PUSH_BUTTON, "Export and View HTML Encyclopedia", 7, 50, 150, 14, WS_TABSTOP},
    {VIEW_BUTTON, CONTROL_PUSH_BUTTON, "View HTML Encyclopedia", 163, 50, 113, 14, WS_TABSTOP},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Close", 226, 70, 50, 14, WS_TABSTOP},
};

const DIALOG_ITEM CHOOSE_ITEMS[] = {
    {FOLDER_EDIT, CONTROL_EDIT, "", 7, 7, 230, 13, ES_AUTOHSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Folders:", 7, 25, 150, 10, 0},
    {FOLDER_LIST, CONTROL_LIST_BOX, "", 7, 36, 150, 100, LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Drives:", 163, 25, 74, 10, 0},
    {DRIVE_LIST, CONTROL_LIST_BOX, "", 163, 36, 74, 50, LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "OK", 187, 104, 50, 14, WS_TABSTOP},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "Cancel", 187, 122, 50, 14, WS_TABSTOP},
};

// The folder the browser shows.
std::string browse_path;

LRESULT Common_Colours(unsigned message, WINDOW_HANDLE dialog, WPARAM wparam, LPARAM lparam) {
    return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
}

// Edit 1409 without one trailing separator becomes the export folder; the design is the
// selected sheet.
void Take_Folder_And_Design(WINDOW_HANDLE dialog, char* design) {
    char folder[EXPORT_FOLDER_SIZE] = "";
    Get_Dlg_Item_Text(dialog, FOLDER_EDIT, folder, EXPORT_FOLDER_SIZE);
    size_t n = std::strlen(folder);
    if (n > 0 && (folder[n - 1] == '/' || folder[n - 1] == '\\'))
        folder[n - 1] = 0;
    Set_Export_Folder(folder);
    // Emptied first, so the caller gets "" when no sheet is selected or its name is too long.
    design[0] = 0;
    LRESULT selected = Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_GETCURSEL, 0, 0);
    // The length leaves out the terminating zero, hence < and not <=. CB_GETLBTEXT takes no buffer
    // size, so this test is what bounds the copy; design must hold EXPORT_FOLDER_SIZE characters,
    // as the buffer in View does.
    if (selected != CB_ERR &&
        Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_GETLBTEXTLEN, (WPARAM)selected, 0) < EXPORT_FOLDER_SIZE)
        Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_GETLBTEXT, (WPARAM)selected, (LPARAM)design);
}

void Open_Index() {
    // The 16 extra characters take the separator, the file name and the terminating zero, 11
    // together, even after a folder that fills its own buffer.
    char index[EXPORT_FOLDER_SIZE + 16];
    std::snprintf(index, sizeof index, "%s\\index.htm", Get_Export_Folder());
    Open_With_Shell(Get_Main_Window(), index);
}

// Serves both buttons. A false answer from Write_Export_Settings ends the action before the folder
// is taken from the edit, and a failed export keeps the index from being opened. Without
// export_first the index of an earlier export is opened, and the chosen design goes unused.
void View(WINDOW_HANDLE dialog, bool export_first) {
    if (!Write_Export_Settings(dialog))
        return;
    char design[EXPORT_FOLDER_SIZE];
    Take_Folder_And_Design(dialog, design);
    if (export_first && !Export_Html_Encyclopedia(dialog, design))
        return;
    Open_Index();
}

std::string Working_Directory() {
    char path[4096];
    // When the working directory can't be read, for example because its path is longer than the
    // buffer, browsing starts at the root.
    return getcwd(path, sizeof path) ? std::string(path) : std::string(ROOT);
}

std::string Join(const std::string& path, const char* entry) {
    // Going up cuts at the last slash: "/home/user" becomes "/home". For "/home" the slash is at
    // 0, and cutting there would leave an empty path, so the root is returned.
    if (std::strcmp(entry, "..") == 0) {
        size_t cut = path.find_last_of('/');
        return (cut == std::string::npos || cut == 0) ? std::string(ROOT) : path.substr(0, cut);
    }
    // The root already ends in a slash, so "docs" gives "/docs" there and not "//docs"; elsewhere
    // a slash is put between.
    return path == ROOT ? ROOT + std::string(entry) : path + "/" + entry;
}

void Fill_Folder_List(WINDOW_HANDLE dialog) {
    Send_Dlg_Item_Message(dialog, FOLDER_LIST, LB_RESETCONTENT, 0, 0);
    // The root has no parent, so ".." is offered just below it. The comparison is of contents, as
    // browse_path is a std::string.
    if (browse_path != ROOT)
        Send_Dlg_Item_Message(dialog, FOLDER_LIST, LB_ADDSTRING, 0, (LPARAM)"..");
    for (const std::string& name : List_Folder_Subfolders(browse_path.c_str(), "*"))
        Send_Dlg_Item_Message(dialog, FOLDER_LIST, LB_ADDSTRING, 0, (LPARAM)name.c_str());
}

// The joined path of the folder list's selection; empty without one.
std::string Selected_Folder(WINDOW_HANDLE dialog) {
    LRESULT i = Send_Dlg_Item_Message(dialog, FOLDER_LIST, LB_GETCURSEL, 0, 0);
    // LB_GETTEXT takes no buffer size either, so a name that would not fit counts as no selection.
    if (i == LB_ERR || Send_Dlg_Item_Message(dialog, FOLDER_LIST, LB_GETTEXTLEN, (WPARAM)i, 0) >= EXPORT_FOLDER_SIZE)
        return "";
    char entry[EXPORT_FOLDER_SIZE] = "";
    Send_Dlg_Item_Message(dialog, FOLDER_LIST, LB_GETTEXT, (WPARAM)i, (LPARAM)entry);
    return Join(browse_path, entry);
}

void Folder_List_Command(WINDOW_HANDLE dialog, unsigned code) {
    // The path must be joined before the list is refilled, since refilling drops the selection it
    // is read from. Codes that come without a selection end here too.
    std::string joined = Selected_Folder(dialog);
    if (joined.empty())
        return;
    if (code == LBN_SELCHANGE) {
        // A single click proposes the folder in the edit but leaves the browser where it is.
        Set_Dlg_Item_Text(dialog, FOLDER_EDIT, joined.c_str());
    } else if (code == LBN_DBLCLK) {
        // A double click enters the folder, or its parent for "..", and lists what is inside.
        browse_path = joined;
        Fill_Folder_List(dialog);
    }
}

void Drive_List_Command(WINDOW_HANDLE dialog, unsigned code) {
    if (code != LBN_SELCHANGE)
        return;
    // Clears the proposal made under the old path; until another folder is clicked or typed, OK
    // leaves the export folder as it was.
    Set_Dlg_Item_Text(dialog, FOLDER_EDIT, "");
    browse_path = ROOT;
    Fill_Folder_List(dialog);
}

void Choose_Folder(WINDOW_HANDLE dialog) {
    char folder[EXPORT_FOLDER_SIZE] = "";
    Get_Dlg_Item_Text(dialog, FOLDER_EDIT, folder, EXPORT_FOLDER_SIZE);
    // An empty edit means nothing was chosen, so the export folder is kept and the dialog just
    // closes.
    if (folder[0])
        Set_Export_Folder(folder);
    End_Dialog(dialog, 1);
}
}  // namespace

// The item counts, 8 here and 7 in the next template, are written by hand and must follow
// VIEW_ITEMS and CHOOSE_ITEMS when a control is added or removed.
const DIALOG_TEMPLATE VIEW_ENCYCLOPEDIA_TEMPLATE = {182, "View HTML Encyclopedia", 283, 91, nullptr, 0,
                                                   WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, VIEW_ITEMS, 8};
const DIALOG_TEMPLATE CHOOSE_EXPORT_FOLDER_TEMPLATE = {183, "Choose Export Folder", 244, 143, nullptr, 0,
                                                       WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, CHOOSE_ITEMS, 7};

LRESULT View_Encyclopedia_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        Read_Export_Settings(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case BROWSE_BUTTON:
            Do_Dialog(dialog, CHOOSE_EXPORT_FOLDER_DIALOG, 0);
            // Do_Dialog's result isn't looked at: after Cancel the export folder is unchanged, and
            // writing it back is right for both ways out.
            Set_Dlg_Item_Text(dialog, FOLDER_EDIT, Get_Export_Folder());
            return 1;
        case EXPORT_AND_VIEW_BUTTON: View(dialog, true); return 1;
        case VIEW_BUTTON: View(dialog, false); return 1;
        // This dialog has no OK button, but Enter can still arrive as IDOK; it closes like Close,
        // without saving the settings.
        case IDOK:
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return Common_Colours(message, dialog, wparam, lparam);
    }
    return 0;
}

LRESULT Choose_Export_Folder_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // Set before the first fill, which reads it. The value from an earlier visit is dropped,
        // so browsing starts from the working directory each time, and the edit starts empty.
        browse_path = Working_Directory();
        Fill_Folder_List(dialog);
        Send_Dlg_Item_Message(dialog, DRIVE_LIST, LB_RESETCONTENT, 0, 0);
        Send_Dlg_Item_Message(dialog, DRIVE_LIST, LB_ADDSTRING, 0, (LPARAM)ROOT);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case FOLDER_LIST: Folder_List_Command(dialog, High_Word(wparam)); return 1;
        case DRIVE_LIST: Drive_List_Command(dialog, High_Word(wparam)); return 1;
        case IDOK: Choose_Folder(dialog); return 1;
        case IDCANCEL: End_Dialog(dialog, 1); return 1;
        }
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return Common_Colours(message, dialog, wparam, lparam);
    }
    return 0;
}
