// The program's message dialog. The dialog's template has room for two lines of text and
// three buttons; it grows to the text (wrapped at the width of 682 page units) or to the
// button row, whichever is wider, and the message is painted rather than shown by its
// static control.
#include "dialogs/message_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/page_space.h"
#include "league/log.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/system_message_box.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"

namespace {
// Shows a message with up to three captioned buttons and returns a number for the one chosen.
// User_Message_Dialog replaces null strings, then either falls back to the system's box or passes
// a record to the modal dialog. The opening message lays everything out from that record once;
// later painting relies only on what the window itself holds: the text in a hidden control and the
// font in DWLP_USER. That font is taken at the opening and released when the dialog is destroyed.
constexpr int MESSAGE_TEXT_SIZE = 8192;
constexpr int WRAP_WIDTH = 682;
constexpr int WRAP_HEIGHT = 507;
// The message is wrapped and its "&" kept as written: it names files, players and clubs,
// and only the buttons' captions carry access keys.
constexpr unsigned MESSAGE_FORMAT = DT_WORDBREAK | DT_NOPREFIX;

// The captions are empty because the layout fills them in and destroys the buttons it has no
// caption for.
const DIALOG_ITEM MESSAGE_ITEMS[] = {
    {MESSAGE_BUTTON_1, CONTROL_PUSH_BUTTON, "", 5, 32, 50, 14, 0},
    {MESSAGE_BUTTON_2, CONTROL_PUSH_BUTTON, "", 68, 32, 50, 14, 0},
    {MESSAGE_BUTTON_3, CONTROL_PUSH_BUTTON, "", 131, 32, 50, 14, 0},
    {MESSAGE_TEXT, CONTROL_STATIC_TEXT, "", 13, 8, 160, 18, SS_NOPREFIX},
};

int Text_Width(DC_HANDLE dc, const char* text) {
    SIZE size{};
    Get_Text_Extent(dc, text, -1, &size);
    return size.cx;
}

// Twice the text's width in the control's own context, as the row is measured.
int Double_Text_Width(WINDOW_HANDLE window, const char* text) {
    // The doubling leaves a margin around the caption: a text 40 wide asks for a button 80 wide.
    // Without a context the width is 0, and the button keeps its template size.
    DC_HANDLE dc = Get_DC(window);
    int width = dc ? 2 * Text_Width(dc, text) : 0;
    Release_DC(window, dc);
    return width;
}

RECT Item_Rect(WINDOW_HANDLE dialog, int id) {
    RECT r{};
    Get_Dialog_Item_Rect(dialog, id, &r);
    return r;
}

void Lay_Out_Message(WINDOW_HANDLE dialog, const MESSAGE_RECORD* record) {
    FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
    // Painting reads the font from here and WM_DESTROY releases it, so it is stored before the
    // layout can return early.
    Set_Window_Long(dialog, DWLP_USER, (intptr_t)font);
    RECT work = Get_Work_Area();

    const int ids[3] = {MESSAGE_BUTTON_1, MESSAGE_BUTTON_2, MESSAGE_BUTTON_3};
    WINDOW_HANDLE row[3];
    int buttons = 0;
    for (int i = 0; i < 3; ++i) {
        WINDOW_HANDLE button = Get_Dlg_Item(dialog, ids[i]);
        const char* text = record->button[i] ? record->button[i] : "";
        if (!*text) {
            // Once destroyed, the button is no longer found by its id, which is why
            // Press_Access_Key skips missing ones. row holds the remaining buttons without gaps,
            // in their order.
            Destroy_Window(button);
            continue;
        }
        Send_Message(button, WM_SETFONT, (WPARAM)font, 0);
        Set_Window_Text(button, text);
        row[buttons++] = button;
    }
    if (buttons == 0)
        return;

    int gap = Double_Text_Width(dialog, " ");
    int row_width = (buttons + 1) * gap;
    for (int i = 0; i < buttons; ++i) {
        char text[256];
        Get_Window_Text(row[i], text, sizeof text);
        int wanted = Double_Text_Width(row[i], text);
        row_width += wanted;
        RECT r = Item_Rect(dialog, Get_Control_Id(row[i]));
        // Buttons are only widened here, never narrowed, so a short caption keeps the template's
        // width.
        if (r.right - r.left < wanted)
            Move_Window(row[i], r.left, r.top, wanted, r.bottom - r.top, false);
    }

    const char* message = record->text ? record->text : "";
    // The limits are in page units and are scaled before measuring. Only the scaled size matters,
    // so the measuring rectangle starts at 0,0.
    RECT wrap{0, 0, WRAP_WIDTH, WRAP_HEIGHT};
    Enlarge_Rectangle(&wrap);
    RECT measured{0, 0, wrap.right - wrap.left, wrap.bottom - wrap.top};
    DC_HANDLE dc = Get_DC(dialog);
    if (dc && font)
        Select_Font(dc, font);
    // DT_CALCRECT draws nothing: it returns the height of the wrapped text and narrows the
    // rectangle to the text's real width. The font has to be selected first, or the lines would
    // break elsewhere than in the painted message.
    int text_height = dc ? Draw_Text(dc, message, -1, &measured, MESSAGE_FORMAT | DT_CALCRECT) : 0;
    Release_DC(dialog, dc);
    int text_width = measured.right - measured.left;
    int content_width = std::max(row_width, text_width);

    RECT text_rect = Item_Rect(dialog, MESSAGE_TEXT);
    // Both differences are taken from the template's text area and can be negative, which makes
    // the frame smaller. With an area 36 high and a text 90 high, the frame grows by 55 and the
    // button row moves down 54.
    int grow_x = content_width - (text_rect.right - text_rect.left);
    int grow_y = text_height - (text_rect.bottom - text_rect.top) + 1;
    RECT frame;
    Get_Window_Rect(dialog, &frame);
    Move_Window(dialog, frame.left, frame.top, frame.right - frame.left + grow_x, frame.bottom - frame.top + grow_y,
                false);
    WINDOW_HANDLE text_control = Get_Dlg_Item(dialog, MESSAGE_TEXT);
    Move_Window(text_control, text_rect.left, text_rect.top, content_width, text_height + 1, false);
    int row_shift = text_height - (text_rect.bottom - text_rect.top);

    Set_Window_Text(dialog, record->caption ? record->caption : "");
    Set_Window_Text(text_control, message);
    // The control stays as the store of the message and the place where it is painted. If it were
    // visible, it would draw the text as well.
    Show_Window(text_control, SW_HIDE);

    RECT client;
    Get_Client_Rect(dialog, &client);
    // Uses the buttons' actual widths, after widening. In a client area 400 wide, two buttons of
    // 100 with a gap of 10 take 210, so they start at 95 and 205.
    int total = (buttons - 1) * gap;
    for (int i = 0; i < buttons; ++i) {
        RECT r = Item_Rect(dialog, Get_Control_Id(row[i]));
        total += r.right - r.left;
    }
    int x = (client.right - total) / 2;
    for (int i = 0; i < buttons; ++i) {
        RECT r = Item_Rect(dialog, Get_Control_Id(row[i]));
        Move_Window(row[i], x, r.top + row_shift, r.right - r.left, r.bottom - r.top, false);
        x += (r.right - r.left) + gap;
    }

    // The frame is read again because its size has changed; only now can it be centred in the work
    // area.
    Get_Window_Rect(dialog, &frame);
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    Move_Window(dialog, work.left + ((work.right - work.left) - width) / 2,
                work.top + ((work.bottom - work.top) - height) / 2, width, height, false);
}

void Paint_Message(WINDOW_HANDLE dialog) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(dialog, &paint);
    if (!dc)
        return;
    // Filled anew at each paint, so nothing carries over from one message to the next. Text beyond
    // 8191 characters is not painted.
    static char message[MESSAGE_TEXT_SIZE];
    Get_Dlg_Item_Text(dialog, MESSAGE_TEXT, message, sizeof message);
    RECT area = Item_Rect(dialog, MESSAGE_TEXT);
    Set_Background_Mode(dc, TRANSPARENT);
    if (auto font = (FONT_HANDLE)Get_Window_Long(dialog, DWLP_USER))
        Select_Font(dc, font);
    Set_Text_Colour(dc, RGB(0, 0, 0));
    unsigned format = MESSAGE_FORMAT;
    // A message with its own line breaks is aligned left; one without them is centred, even when
    // wrapping gives it several lines.
    if (!std::strchr(message, '\n'))
        format |= DT_CENTER;
    Draw_Text(dc, message, -1, &area, format);
    End_Paint(dialog, &paint);
}

// The letter after a button's "&" presses that button, in either case, as a click would.
void Press_Access_Key(WINDOW_HANDLE dialog, int key) {
    for (int id : {MESSAGE_BUTTON_1, MESSAGE_BUTTON_2, MESSAGE_BUTTON_3}) {
        WINDOW_HANDLE button = Get_Dlg_Item(dialog, id);
        if (!button)
            continue;
        char text[256] = "";
        Get_Window_Text(button, text, sizeof text);
        const char* amp = std::strchr(text, '&');
        // A doubled "&" stands for a plain "&" in the caption, so both are skipped. In "Save &&
        // &Quit" the search passes the pair and finds Q as the key.
        while (amp && amp[1] == '&')
            amp = std::strchr(amp + 2, '&');
        if (amp && amp[1] && std::toupper((unsigned char)amp[1]) == std::toupper(key)) {
            // The click comes back as WM_COMMAND and ends the dialog, so no further button is
            // looked at.
            Send_Message(button, BM_CLICK, 0, 0);
            return;
        }
    }
}

int Show_Dialog_Box(const char* caption, const char* text, const char* first, const char* second,
                    const char* third) {
    // The record can live on the stack because Do_Dialog returns only after the dialog has ended,
    // and the layout is its only reader.
    MESSAGE_RECORD record{caption, text, "", {first, second, third}};
    return (int)Do_Dialog(Get_Main_Window(), MESSAGE_DIALOG_ID, (LPARAM)&record);
}
}  // namespace

// The 4 has to match the number of rows in MESSAGE_ITEMS.
const DIALOG_TEMPLATE MESSAGE_DIALOG_TEMPLATE = {
    MESSAGE_DIALOG_ID, "`", 186, 49, nullptr, 0, WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, MESSAGE_ITEMS, 4};

LRESULT Message_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG:
        Lay_Out_Message(dialog, (const MESSAGE_RECORD*)lparam);
        return 1;
    case WM_PAINT:
        Paint_Message(dialog);
        return 1;
    case WM_COMMAND:
        switch (Low_Word(wparam)) {
        case IDOK:
        // The results 6, 7 and 2 are the values of IDYES, IDNO and IDCANCEL, whatever the captions
        // say. IDOK counts as the first button and IDCANCEL as the third, even when the third was
        // destroyed.
        case MESSAGE_BUTTON_1: End_Dialog(dialog, 6); return 1;
        case MESSAGE_BUTTON_2: End_Dialog(dialog, 7); return 1;
        case IDCANCEL:
        case MESSAGE_BUTTON_3: End_Dialog(dialog, 2); return 1;
        }
        return 0;
    case WM_CHAR:
        Press_Access_Key(dialog, (int)wparam);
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

int User_Message_Dialog(const char* caption, const char* text, const char* reserved, const char* first,
                        const char* second, const char* third) {
    (void)reserved;
    caption = caption ? caption : "";
    text = text ? text : "";
    first = first ? first : "";
    second = second ? second : "";
    third = third ? third : "";
    // A missing first caption is only logged; the call goes on.
    if (!*first)
        Log_Error("Missing string [stOK] in call to User_Message_Dialog()");
    // Without a back buffer the system's box is shown, and its flags depend on which captions are
    // filled; the captions themselves are not passed on. "Save" and "Discard" with no third
    // caption, for example, become Yes and No.
    if (!Main_Window_Back_Buffer_Exists()) {
        unsigned flags = MB_OK;
        if (*second && !*third)
            flags = MB_YESNO;
        else if (*second && *third)
            flags = MB_YESNOCANCEL;
        else if (*third)
            flags = MB_OKCANCEL;
        return Show_System_Message_Box(nullptr, text, caption, flags);
    }
    return Show_Dialog_Box(caption, text, first, second, third);
}
