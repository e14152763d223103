// The About dialog: the program's name and version, the program file's date, the notice,
// and buttons to the maker's pages.
#include "dialogs/about.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <initializer_list>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "shell/captions.h"
#include "shell/debug_log.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/open_with_shell.h"

namespace {
// The weekday names as the shared string table numbers them (21 Monday .. 27 Sunday).
const char* const WEEKDAY_NAMES[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// This is the value of IDOK, so a click on Done and the Return key both reach the IDOK case of
// About_Dialog.
constexpr int ABOUT_DONE = 1;
constexpr int ABOUT_SOCIAL = 1459;
constexpr int ABOUT_UPDATE = 1222;
constexpr int ABOUT_VERSION = 1352;
constexpr int ABOUT_DATE = 1480;
constexpr int ABOUT_NOTICE = 1481;

// The version and date texts start empty and are filled while the dialog initialises. The number
// of entries is repeated by hand in ABOUT_TEMPLATE, so a new control needs both changed.
const DIALOG_ITEM ABOUT_ITEMS[] = {
    {ABOUT_VERSION, CONTROL_STATIC_TEXT, "", 10, 10, 260, 10, SS_CENTER},
    {ABOUT_DATE, CONTROL_STATIC_TEXT, "", 10, 24, 260, 10, SS_CENTER},
    {ABOUT_NOTICE, CONTROL_STATIC_TEXT,
     "Ruzoveri Reviz is a game by Valtenna. This copy is licensed to its owner for play on one computer "
     "at a time.",
     10, 40, 260, 28, SS_CENTER},
    {ABOUT_SOCIAL, CONTROL_PUSH_BUTTON, "&Follow Valtenna", 10, 76, 125, 14, 0},
    {ABOUT_UPDATE, CONTROL_PUSH_BUTTON, "&Check for a Free Update", 145, 76, 125, 14, 0},
    {ABOUT_DONE, CONTROL_DEFAULT_BUTTON, "&Done", 115, 96, 50, 14, 0},
};
}  // namespace

void Show_Program_File_Date(WINDOW_HANDLE dialog) {
    struct stat info {};
    // The link leads to the running program, and stat follows it to the file itself. If that
    // fails, the date line simply stays empty.
    if (stat("/proc/self/exe", &info) != 0)
        return;
    // The file's own date as stored, without a time-zone conversion.
    time_t when = info.st_mtime;
    struct tm date {};
    gmtime_r(&when, &date);
    char text[128];
    // tm_wday counts from Sunday as 0 while the names start at Monday: Sunday gives (0 + 6) % 7 =
    // 6 and Monday (1 + 6) % 7 = 0. Months 0 to 11 pick string table entries 43 to 54, and tm_year
    // counts from 1900, so 119 prints as 2019.
    std::snprintf(text, sizeof text, "Created: %s, %s %d, %d", WEEKDAY_NAMES[(date.tm_wday + 6) % 7],
                  Get_String_Table_Text(43 + date.tm_mon), date.tm_mday, date.tm_year + 1900);
    Set_Dlg_Item_Text(dialog, ABOUT_DATE, text);
}

const DIALOG_TEMPLATE ABOUT_TEMPLATE = {ABOUT_DIALOG_ID, "About Ruzoveri Reviz", 280, 116, nullptr, 0,
                                        WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, ABOUT_ITEMS, 6};

LRESULT About_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        Set_Dialog_Font(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
        // The font is kept with the dialog so that WM_DESTROY can give back the very handle taken
        // here.
        Set_Window_Long(dialog, DWLP_USER, (intptr_t)font);
        // Only the buttons get this font; the texts keep the one from Set_Dialog_Font. The final 1
        // asks each control to redraw.
        for (int id : {ABOUT_DONE, ABOUT_SOCIAL, ABOUT_UPDATE})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
        // The same version the welcome box and the log write, not a second form of it.
        char number[16], version[128];
        Format_Program_Version(number, (int)sizeof number);
        std::snprintf(version, sizeof version, "%s %s (Version %s)", PRODUCT_NAME, PRODUCT_VERSION, number);
        Set_Dlg_Item_Text(dialog, ABOUT_VERSION, version);
        Show_Program_File_Date(dialog);
        // Return closes the box: the focus starts on Done, not on the first button.
        Set_Focus(Get_Dlg_Item(dialog, ABOUT_DONE));
        // Zero tells the dialog manager that the focus has been set here; a nonzero answer would
        // let it move the focus to its own default.
        return 0;
    }
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
        case IDCANCEL:
            End_Dialog(dialog, 1);
            return 1;
        case ABOUT_UPDATE:
            // The page opens without End_Dialog, so the box stays up behind it.
            Open_With_Shell(Get_Main_Window(), UPDATE_PAGE_ADDRESS);
            return 1;
        case ABOUT_SOCIAL:
            Open_With_Shell(Get_Main_Window(), SOCIAL_PAGE_ADDRESS);
            return 1;
        }
        return 0;
    case WM_DESTROY:
        // This pairs with the Get_App_Font call in WM_INITDIALOG, one release for one font taken.
        Release_App_Font((FONT_HANDLE)Get_Window_Long(dialog, DWLP_USER));
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The brush travels back as the message result. For these messages wparam carries the
        // drawing context and lparam the window being coloured.
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
