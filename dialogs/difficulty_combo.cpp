// The difficulty levels' names, in the order of USER_PREFERENCE 25.
#include "dialogs/difficulty_combo.h"

#include "league/preferences.h"
#include "platform/window/dialog.h"

// Refills the difficulty combo, clearing it first so a second call adds no duplicates. The stored
// preference serves directly as the list index, so LEVELS must keep that order.
void Fill_Difficulty_Combo(WINDOW_HANDLE dialog) {
    static const char* const LEVELS[] = {"Fan", "Coach", "Head Coach", "Brixo"};
    Send_Dlg_Item_Message(dialog, DIFFICULTY_COMBO, CB_RESETCONTENT, 0, 0);
    for (const char* level : LEVELS)
        Send_Dlg_Item_Message(dialog, DIFFICULTY_COMBO, CB_ADDSTRING, 0, (LPARAM)level);
    Send_Dlg_Item_Message(dialog, DIFFICULTY_COMBO, CB_SETCURSEL, (WPARAM)Get_User_Preference(PREFERENCE_DIFFICULTY), 0);
}
