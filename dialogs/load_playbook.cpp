// The Load Playbook dialog (196): lists the playbook files of the editor's side, loads the
// chosen one into the viewed team, and deletes files after asking.
#include <cstdio>

#include "dialogs/playbook_files.h"
#include "engine/default_playbooks.h"
#include "engine/playbook_files.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"

namespace {
// Shows the saved playbooks of the side Get_Playbook_Side() reports and acts on the one selected
// in the list. The opening message fills the list, and with no files for that side the dialog ends
// at once; after that, command messages lead to loading or deleting. Both take the name from the
// list's current selection, so no choice is kept between messages. The dialog ends with 1 once a
// playbook is in the viewed team and with 2 when nothing was loaded. The main window stays
// disabled from the opening until the dialog is destroyed.
constexpr int LOAD_BUTTON = 1;
constexpr int DELETE_BUTTON = 3;
constexpr int HELP_BUTTON = 9;

// LBS_NOTIFY makes the list report double-clicks, which load a file. LBS_SORT orders the names, so
// a row number says nothing about the order they were added in. The group box gets its caption at
// the opening, when the side is known.
const DIALOG_ITEM LOAD_PLAYBOOK_ITEMS[] = {
    {PLAYBOOK_GROUP_BOX_ID, CONTROL_GROUP_BOX, "", 7, 5, 200, 130, 0},
    {PLAYBOOK_FILE_LIST_ID, CONTROL_LIST_BOX, "", 14, 17, 186, 112, LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP},
    {LOAD_BUTTON, CONTROL_DEFAULT_BUTTON, "&Load", 214, 9, 50, 14, 0},
    {DELETE_BUTTON, CONTROL_PUSH_BUTTON, "&Delete", 214, 27, 50, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "&Cancel", 214, 45, 50, 14, 0},
    {HELP_BUTTON, CONTROL_PUSH_BUTTON, "&Help", 214, 121, 50, 14, 0},
};

// The opening's list; with no file of the side it says so and ends the dialog as cancelled.
void Fill_List(WINDOW_HANDLE dialog) {
    if (List_Playbook_Files(dialog) > 0)
        return;
    if (Get_Playbook_Side() == PLAYBOOK_SIDE_DEFENSE)
        Message_Box("There are no Defensive Playbook files (.dpb) in the 'playbook' folder.",
                    "No Defensive Playbooks Files", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    else
        Message_Box("There are no Offensive Playbook files (.opb) in the 'playbook' folder.",
                    "No Offensive Playbooks Files", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    // The same 2 that Cancel gives, so a caller can't tell an empty folder from a cancelled
    // dialog.
    End_Dialog(dialog, 2);
}

// The selected name, without its extension; false without a selection.
bool Selected_Name(WINDOW_HANDLE dialog, char* name) {
    // LB_GETTEXT is given no buffer size, so name needs room for the longest listed name; both
    // callers pass TEXT_BUFFER_SIZE characters.
    LRESULT index = Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_GETCURSEL, 0, 0);
    if (index == LB_ERR)
        return false;
    name[0] = '\0';
    Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_GETTEXT, (WPARAM)index, (LPARAM)name);
    return true;
}

void Load_Selected(WINDOW_HANDLE dialog) {
    char name[TEXT_BUFFER_SIZE];
    if (!Selected_Name(dialog, name))
        return;
    // Only a successful load closes the dialog. After the error message it stays open, so another
    // file can be chosen.
    if (Load_Playbook_File(Get_Viewed_Team(), Get_Playbook_Side(), name)) {
        End_Dialog(dialog, 1);
        return;
    }
    Message_Box("Unable to load playbook file.", "Read Error", MB_OK | MB_ICONEXCLAMATION);
}

void Delete_Selected(WINDOW_HANDLE dialog) {
    char name[TEXT_BUFFER_SIZE];
    if (!Selected_Name(dialog, name))
        return;
    // Each buffer here is the size of the text put into it plus room for the fixed words around
    // it. The format adds no dot, so the extension has to bring its own.
    char file[TEXT_BUFFER_SIZE + 8];
    std::snprintf(file, sizeof file, "%s%s", name, Get_Playbook_Extension(Get_Playbook_Side()));
    char question[TEXT_BUFFER_SIZE + 64];
    std::snprintf(question, sizeof question, "Are you sure you want to delete '%s'?", file);
    if (Message_Box(question, "Confirm File Deletion", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        char path[TEXT_BUFFER_SIZE + 32];
        std::snprintf(path, sizeof path, "%s%s", PLAYBOOK_FOLDER, file);
        // The name is checked first, so one that is refused never reaches Delete_Game_File. Both
        // failures give the same message.
        if (!Is_Acceptable_Playbook_Name(name) || !Delete_Game_File(path)) {
            char text[TEXT_BUFFER_SIZE + 256];
            std::snprintf(text, sizeof text,
                          "Ruzoveri Reviz could not delete %s. You can delete it manually. If you have further "
                          "problems you may need to re-install Ruzoveri Reviz.",
                          file);
            Message_Box(text, "Couldn't delete file", MB_OK | MB_ICONEXCLAMATION);
        }
    }
    // Listed again, empty when that was the last file: the dialog stays, and the warning
    // about no files is the opening's alone.
    List_Playbook_Files(dialog);
}
}  // namespace

// The item count is computed from the array, so a new control needs only a new row there.
const DIALOG_TEMPLATE LOAD_PLAYBOOK_TEMPLATE = {196,
                                                "Load Playbook",
                                                271,
                                                142,
                                                nullptr,
                                                0,
                                                WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                                LOAD_PLAYBOOK_ITEMS,
                                                sizeof LOAD_PLAYBOOK_ITEMS / sizeof LOAD_PLAYBOOK_ITEMS[0]};

LRESULT Load_Playbook_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        // Undone in WM_DESTROY, which also runs when Fill_List ends the dialog during its opening.
        Enable_Window(Get_Main_Window(), false);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        bool defense = Get_Playbook_Side() == PLAYBOOK_SIDE_DEFENSE;
        Set_Window_Text(dialog, defense ? "Load Defensive Playbook" : "Load Offensive Playbook");
        Set_Dlg_Item_Text(dialog, PLAYBOOK_GROUP_BOX_ID,
                          defense ? "Saved Defensive Playbooks" : "Saved Offensive Playbooks");
        // Comes last because it may end the dialog; the captions for the side are set by then.
        Fill_List(dialog);
        return 1;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case PLAYBOOK_FILE_LIST_ID:
            // Other notices from the list, such as a changed selection, count as handled but do
            // nothing.
            if (High_Word(wparam) == LBN_DBLCLK)
                Load_Selected(dialog);
            return 1;
        case LOAD_BUTTON: Load_Selected(dialog); return 1;
        case DELETE_BUTTON: Delete_Selected(dialog); return 1;
        case IDCANCEL: End_Dialog(dialog, 2); return 1;
        // The page about this dialog; 118 would be the Resume Game page.
        case HELP_BUTTON: Show_Help(196); return 1;
        }
        return 0;
    case WM_DESTROY:
        Enable_Window(Get_Main_Window(), true);
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
