// What the owner's money dialogs share: the money step of a spin click, who may change
// the viewed team's money, the money texts, and the opening, team choice and control
// colours every one of them handles the same way.
#include "dialogs/finance_dialogs.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "league/preferences.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"

// Holds the arithmetic, text formatting and window handling that the owner's money dialogs have in
// common. A spin click reaches Spin_Direction, whose 1 or 0 can serve as the `up` of
// Step_Money_Value; the formatters turn the stored amounts into text. The helpers keep no state of
// their own: the team comes from the viewed-team setting and the right to change money from user
// preferences. Changing the viewed team can change that right, so Reset_Finance_Spins has to run
// again after Choose_Finance_Team.
int Step_Money_Value(int value, int step, int up, int limit, int round_to_step) {
    long long next = (long long)value + (up ? step : -(long long)step);
    if (round_to_step && step > 0) {
        // Down to the step below, for negative values as well.
        long long rest = next % step;
        if (rest < 0)
            rest += step;
        // With step 50 and rounding, 1230 up becomes 1280 and then 1250; 20 down becomes -30, then
        // -50, and ends at 0.
        next -= rest;
    }
    if (next > limit)
        next = limit;
    // Tested after the limit, so a negative limit still gives 0.
    if (next < 0)
        next = 0;
    return (int)next;
}

int Can_Change_Viewed_Team_Money() {
    return Get_Viewed_Team() == Get_User_Preference(PREFERENCE_USER_TEAM) ||
                   Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0
               ? 1
               : 0;
}

void Format_Signed_Dollars(long long amount, char* out) {
    char digits[32];
    // Negated as unsigned, because the lowest long long has no positive counterpart.
    unsigned long long magnitude = amount < 0 ? 0ull - (unsigned long long)amount : (unsigned long long)amount;
    Format_Number_With_Commas((long long)(magnitude > 0x7FFFFFFFFFFFFFFFull ? 0x7FFFFFFFFFFFFFFFull : magnitude),
                              digits);
    std::snprintf(out, 40, "%s$%s", amount < 0 ? "-" : "", digits);
}

void Format_Price_Cents(long long cents, char* out) {
    unsigned long long magnitude = cents < 0 ? 0ull - (unsigned long long)cents : (unsigned long long)cents;
    // The sign is printed apart, as -5 / 100 would lose it: -5 gives "-0.05" and 1205 gives
    // "12.05".
    std::snprintf(out, 40, "%s%llu.%02llu", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

void Open_Finance_Dialog(WINDOW_HANDLE dialog) {
    Set_Dialog_Font(dialog);
    Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
    Set_Team_Window_Title(dialog);
    Fill_Team_Selector(dialog);
    FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
    for (int id : {IDOK, FINANCE_HELP_ID})
        Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
    Release_App_Font(font);
}

void Choose_Finance_Team(WINDOW_HANDLE dialog, const char* base_caption) {
    LRESULT at = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETCURSEL, 0, 0);
    if (at < 0)
        return;
    LRESULT data = Send_Dlg_Item_Message(dialog, TEAM_SELECTOR_ID, CB_GETITEMDATA, (WPARAM)at, 0);
    // The selector's item data is the team number plus 1000, so 1012 means team 12.
    Set_Viewed_Team((int)data - 1000);
    Set_Window_Text(dialog, base_caption);
    Set_Team_Window_Title(dialog);
}

void Reset_Finance_Spins(WINDOW_HANDLE dialog, const int* spins, int count) {
    bool enabled = Can_Change_Viewed_Team_Money() != 0;
    for (int i = 0; i < count; ++i) {
        // With the range 0..1 a spin's position tells only the direction of the click.
        Send_Dlg_Item_Message(dialog, spins[i], UDM_SETRANGE32, 0, 1);
        Enable_Window(Get_Dlg_Item(dialog, spins[i]), enabled);
    }
}

void Restore_Edit_Text(WINDOW_HANDLE dialog, int edit, const char* shown) {
    char text[64] = "";
    Get_Dlg_Item_Text(dialog, edit, text, (int)sizeof text);
    // Writing an edit box raises EN_CHANGE; skipping equal text stops a handler that calls this
    // from looping.
    if (std::strcmp(text, shown) != 0)
        Set_Dlg_Item_Text(dialog, edit, shown);
}

int Spin_Direction(WPARAM wparam) {
    if (Low_Word(wparam) != SB_THUMBPOSITION)
        return -1;
    // Read as signed 16 bits, so 0xFFFF is -1 and counts as down.
    return (int)(int16_t)High_Word(wparam) >= 1 ? 1 : 0;
}

LRESULT Finance_Dialog_Common(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam, bool* handled) {
    *handled = true;
    switch (message) {
    case WM_MEASUREITEM: return Measure_List_Item(dialog, (MEASURE_ITEM_RECORD*)lparam);
    case WM_DRAWITEM:
        if (wparam == (WPARAM)TEAM_SELECTOR_ID)
            return Draw_Team_Combo_Item((const DRAW_ITEM_RECORD*)lparam);
        break;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    *handled = false;
    // This 0 means nothing by itself; the caller must look at handled.
    return 0;
}
