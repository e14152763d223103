// The welcome dialog. Its picture area is made exactly 512 pixels wide, so measuring it
// gives the dialog scale of 1000 that list columns are laid out for; the buttons sit
// under the picture.
#include "dialogs/welcome.h"

#include <cstdio>
#include <initializer_list>

#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "draw/skins.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "shell/captions.h"
#include "shell/debug_log.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/help_pages.h"
#include "shell/open_with_shell.h"

namespace {
// Runs the welcome dialog: on opening it takes one button font, sizes the controls in pixels,
// centres the window and decides whether resuming is possible. The picture and the caption are
// drawn on each paint message. Two buttons open web pages and leave the dialog up, while any other
// command closes it with its control number as the result. The font handle is kept in the dialog's
// user slot from opening until destruction, when it is released.
constexpr int BUTTON_FONT = 17;
constexpr int MARGIN = 10;
constexpr int GAP = 8;
constexpr int BIG_BUTTON_HEIGHT = 34;
constexpr int SMALL_BUTTON_HEIGHT = 30;

// Lay_Out moves and resizes all six controls as the dialog opens, so the positions and sizes here
// do not decide the final look. The count in WELCOME_TEMPLATE must follow the number of rows.
const DIALOG_ITEM WELCOME_ITEMS[] = {
    {WELCOME_PICTURE, CONTROL_PICTURE, "", 7, 7, 342, 166, SS_PICTURE_AREA},
    {WELCOME_NEW_GAME, CONTROL_DEFAULT_BUTTON, "Start a &New Game of Ruzoveri Reviz", 7, 180, 168, 18, 0},
    {WELCOME_RESUME, CONTROL_PUSH_BUTTON, "&Resume a Previously Saved Game", 181, 180, 168, 18, 0},
    {WELCOME_SOCIAL, CONTROL_PUSH_BUTTON, "&Follow Valtenna", 7, 204, 110, 14, 0},
    {WELCOME_UPDATE, CONTROL_PUSH_BUTTON, "&Check for a Free Update", 123, 204, 110, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "E&xit", 296, 204, 53, 14, 0},
};

// Pixels, whatever the dialog font: the picture at its own size, the buttons under it.
void Lay_Out(WINDOW_HANDLE dialog) {
    // The two big buttons start at 10 + 288 + 8 = 306 and 348, which leaves y at 390 for the row
    // of small ones.
    int width = WELCOME_PICTURE_WIDTH;
    int y = MARGIN + WELCOME_PICTURE_HEIGHT + GAP;
    Move_Window(Get_Dlg_Item(dialog, WELCOME_PICTURE), MARGIN, MARGIN, width, WELCOME_PICTURE_HEIGHT, true);
    for (int id : {WELCOME_NEW_GAME, WELCOME_RESUME}) {
        Move_Window(Get_Dlg_Item(dialog, id), MARGIN, y, width, BIG_BUTTON_HEIGHT, true);
        y += BIG_BUTTON_HEIGHT + GAP;
    }
    // The update button's caption is the longest of the three.
    const int widths[3] = {160, width - 160 - 120 - 2 * GAP, 120};
    // Same order as widths. The middle button takes what is left, 512 - 160 - 120 - 16 = 216, so
    // the row starts at 10, 178 and 402 and ends level with the picture at 522.
    const int ids[3] = {WELCOME_SOCIAL, WELCOME_UPDATE, IDCANCEL};
    for (int i = 0, x = MARGIN; i < 3; x += widths[i] + GAP, ++i)
        Move_Window(Get_Dlg_Item(dialog, ids[i]), x, y, widths[i], SMALL_BUTTON_HEIGHT, true);
    RECT frame, client;
    Get_Window_Rect(dialog, &frame);
    Get_Client_Rect(dialog, &client);
    // Move_Window takes the outer size, so the border and title bar are measured and added to the
    // wanted client area of 532 by 430.
    int extra_w = (frame.right - frame.left) - client.right, extra_h = (frame.bottom - frame.top) - client.bottom;
    Move_Window(dialog, frame.left, frame.top, width + 2 * MARGIN + extra_w, y + SMALL_BUTTON_HEIGHT + MARGIN + extra_h,
                true);
}

void Paint_Welcome(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (dc) {
        // The buffer goes in with the skin's relative file name and is used as the path to draw
        // when the lookup succeeds; otherwise the picture is left out.
        char picture[SKIN_PATH_SIZE] = "dialogs/splash/brixo.jpg";
        if (Get_Skin_File_Path(picture, (int)sizeof picture))
            Draw_Image_In_Control(dialog, dc, WELCOME_PICTURE, picture);
    }
    End_Paint(dialog, &paint);
    char caption[128], version[16];
    Format_Program_Version(version, (int)sizeof version);
    std::snprintf(caption, sizeof caption, "Ruzoveri Reviz %s (Version v%s)", PRODUCT_VERSION, version);
    Set_Window_Text(dialog, caption);
}
}  // namespace

int Saved_Games_Exist() { return List_Folder_Files(".", "*.brx").empty() ? 0 : 1; }

const DIALOG_TEMPLATE WELCOME_TEMPLATE = {110, "Welcome to...", 356, 224, nullptr, 0,
                                          WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WELCOME_ITEMS, 6};

LRESULT Welcome_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        // Loading a second time would delete scalable fonts still in use and clear the use counts,
        // hence the check.
        if (!App_Fonts_Loaded())
            Load_App_Fonts();
        // Font 17 is a fixed-size row, which suits a layout in fixed pixels, and a rebuild on
        // resize keeps its handle. All five buttons share this single use.
        FONT_HANDLE font = Get_App_Font(BUTTON_FONT);
        Set_Window_Long(dialog, DWLP_USER, (intptr_t)font);
        for (int id : {WELCOME_NEW_GAME, WELCOME_RESUME, WELCOME_SOCIAL, WELCOME_UPDATE, (int)IDCANCEL})
            Send_Dlg_Item_Message(dialog, id, WM_SETFONT, (WPARAM)font, 1);
        // The order matters: the scale is measured from the picture at its final width, and
        // centring needs the final window size.
        Lay_Out(dialog);
        Measure_Dialog_Scale(dialog);
        Center_Window(dialog, Get_Parent(dialog) ? Get_Parent(dialog) : Get_Main_Window());
        // With no saved game here, older ones are imported first. Resume stays enabled if that
        // brought any in; if not, it is greyed and the playing guide opens for a newcomer.
        if (!Saved_Games_Exist()) {
            int copied = Import_Old_Saved_Games();
            Enable_Window(Get_Dlg_Item(dialog, WELCOME_RESUME), copied != 0);
            if (!copied)
                Open_With_Shell(Get_Main_Window(), "Help/playing.htm");
        }
        return 1;
    }
    case WM_PAINT:
        Paint_Welcome(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case WELCOME_SOCIAL:
            Open_With_Shell(dialog, SOCIAL_PAGE_ADDRESS);
            return 1;
        case WELCOME_UPDATE:
            Open_With_Shell(Get_Main_Window(), UPDATE_PAGE_ADDRESS);
            return 1;
        }
        // Reached by new game, resume and exit alike; the caller tells them apart by the control
        // number returned.
        End_Dialog(dialog, Low_Word(wparam));
        return 1;
    case WM_DESTROY:
        Release_App_Font((FONT_HANDLE)Get_Window_Long(dialog, DWLP_USER));
        return 0;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)Handle_Dialog_Ctl_Color(message, dialog, (WINDOW_HANDLE)lparam, (DC_HANDLE)wparam);
    }
    return 0;
}
