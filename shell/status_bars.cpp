// The status bar and the news bar. Each is drawn off screen into a bitmap of its size and
// copied in one blit; both hand what they do not handle to the control's own procedure.
// Mouse positions over the status bar reach the timeline with x in page units.
#include "shell/status_bars.h"

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/universe.h"
#include "platform/files.h"
#include "platform/window/app.h"
#include "season/score_ticker.h"
#include "season/season_driver.h"
#include "shell/app_cursors.h"
#include "shell/news_page.h"
#include "shell/news_ticker.h"
#include "shell/timeline.h"

namespace {
// Creates the two bars as status-bar controls, replaces their window procedures and keeps them
// docked. Creation sets the heights and the shared class_procedure; from then on size and move
// messages lead back to the docking functions, and paint messages go through Paint_Off_Screen to
// the timeline or the news drawing. The status bar also turns mouse messages into timeline hits
// and clicks. The public functions go through the two window getters, or check the handles, before
// touching a bar.
constexpr int STATUS_BAR_ID = 1;
constexpr int NEWS_BAR_ID = 2;
// The control places itself; the news bar then sits this much lower, flush with the edge.
constexpr int NEWS_BAR_DROP = 6;
constexpr int SCORE_COLUMNS = TICKER_SLOTS;
constexpr COLORREF NEWS_BAR_TEXT = RGB(255, 255, 0);

WINDOW_HANDLE status_bar = nullptr;
WINDOW_HANDLE news_bar = nullptr;
// The control's own procedure, taken from whichever bar is subclassed first. Both bars are of the
// same window class, so one pointer serves both.
WINDOW_PROC class_procedure = nullptr;
// NEWS_BAR_HEIGHT while the news bar stands and 0 otherwise; the status bar is docked above this
// many pixels.
int news_bar_height = 0;
int reported_height = 0;

int Main_Client_Width() {
    RECT r{0, 0, 0, 0};
    Get_Client_Rect(Get_Main_Window(), &r);
    return r.right;
}

int Main_Client_Height() {
    RECT r{0, 0, 0, 0};
    Get_Client_Rect(Get_Main_Window(), &r);
    return r.bottom;
}

LRESULT Pass_On(WINDOW_HANDLE bar, unsigned message, WPARAM wparam, LPARAM lparam) {
    // Before any bar has been subclassed there is no control procedure to call.
    if (!class_procedure)
        return Def_Window_Proc(bar, message, wparam, lparam);
    return Call_Window_Proc(class_procedure, bar, message, wparam, lparam);
}

// With a client height of 768 and bars of 36 and 24 pixels, the status bar's top is at 708, or at
// 732 without the news bar. The zero sizes passed are ignored because of SWP_NOSIZE.
void Dock_Status_Bar() {
    if (status_bar)
        Set_Window_Pos(status_bar, 0, Main_Client_Height() - news_bar_height - STATUS_BAR_HEIGHT, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER);
}

void Dock_News_Bar() {
    if (news_bar)
        Set_Window_Pos(news_bar, 0, Main_Client_Height() - NEWS_BAR_HEIGHT, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

int Client_Height_Of(WINDOW_HANDLE bar) {
    RECT r{0, 0, 0, 0};
    if (bar && Get_Client_Rect(bar, &r))
        return r.bottom - r.top;
    return 0;
}

// Draws into a bitmap of the bar's size and copies it to the bar.
template <typename Drawer>
void Paint_Off_Screen(WINDOW_HANDLE bar, Drawer draw) {
    PAINT_RECORD paint;
    DC_HANDLE dc = Begin_Paint(bar, &paint);
    RECT client{0, 0, 0, 0};
    Get_Client_Rect(bar, &client);
    int width = client.right, height = client.bottom;
    // Begin_Paint and End_Paint stay outside this test, so an empty bar still has its paint
    // request answered.
    if (dc && width > 0 && height > 0) {
        DC_HANDLE memory = Create_Memory_DC(dc);
        BITMAP_HANDLE bitmap = Create_Bitmap(width, height);
        BITMAP_HANDLE previous = Select_Bitmap(memory, bitmap);
        draw(memory, client);
        Bit_Blt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        // The old bitmap goes back first, because a bitmap must not be deleted while it is
        // selected into a device context.
        Select_Bitmap(memory, previous);
        Delete_Bitmap(bitmap);
        Delete_DC(memory);
    }
    End_Paint(bar, &paint);
}

// Scores are wanted while a game is current, or while a running span has not yet reached its
// target week.
bool Scores_Wanted() {
    if (Get_Current_Game())
        return true;
    return Get_User_Preference(PREFERENCE_SPAN_RUNNING) &&
           Get_User_Preference(PREFERENCE_WEEK_INDEX) < Get_Universe_Short(SHORT_TARGET_WEEK);
}

void Draw_Score_Ticker(DC_HANDLE dc, const RECT& client) {
    // The boxes start half a column in: with columns of 100 pixels, slot 0 covers 50 to 150 and
    // slot 1 covers 150 to 250. The alignments repeat in threes, right, centre, left, which draws
    // the outer two of each group towards the middle one.
    int column = client.right / SCORE_COLUMNS;
    static const unsigned ALIGN[3] = {DT_RIGHT, DT_CENTER, DT_LEFT};
    Set_Background_Mode(dc, TRANSPARENT);
    for (int i = 0; i < SCORE_COLUMNS; ++i) {
        RECT r{column / 2 + i * column, 0, column / 2 + (i + 1) * column, client.bottom};
        // A slot no game has coloured yet ("Simulating...") keeps the bar's yellow.
        COLORREF colour = Get_Ticker_Colour(i);
        Set_Text_Colour(dc, colour ? colour : NEWS_BAR_TEXT);
        Draw_Text(dc, Get_Ticker_Text(i), -1, &r, ALIGN[i % 3] | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void Draw_News_Bar(DC_HANDLE dc, const RECT& client) {
    BRUSH_HANDLE black = Create_Solid_Brush(RGB(0, 0, 0));
    Fill_Rect_With_Brush(dc, &client, black);
    Delete_Brush(black);
    Set_Text_Colour(dc, NEWS_BAR_TEXT);
    // A ticker message takes precedence; the scores are drawn just when there was none.
    if (!Draw_Ticker_Message(dc) && Scores_Wanted())
        Draw_Score_Ticker(dc, client);
    // Drawn last, so the picture lies over the texts. The path is rewritten in place for the
    // current skin, and a missing picture is simply left out.
    char overlay[SKIN_PATH_SIZE] = "news\\newsbar.png";
    if (Get_Skin_File_Path(overlay, (int)sizeof overlay) && Game_File_Exists(overlay))
        Draw_Cached_Image(overlay, dc, 0, 0, -1, -1);
}

// Mouse x from bar pixels to page units when the main window is wider than the page.
LPARAM Page_Units_Point(LPARAM lparam) {
    // Only x is converted. On a window twice DESIGN_WIDTH wide, x 600 becomes 300; on one no wider
    // than the page, x is passed as it is.
    int x = X_From_LParam(lparam), y = Y_From_LParam(lparam);
    int width = Main_Client_Width();
    if (width > DESIGN_WIDTH)
        x = Round_Mul_Div(x, DESIGN_WIDTH, width);
    return Make_LParam(x, y);
}

void Refresh(WINDOW_HANDLE bar) {
    if (!bar)
        return;
    // Invalidating alone would leave the painting to the message loop; Update_Window has it done
    // at once.
    Invalidate_Rect(bar, nullptr, true);
    Update_Window(bar);
}
}  // namespace

LRESULT Status_Bar_Proc(WINDOW_HANDLE bar, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SIZE: {
        // The control goes first because it places itself on this message; docking afterwards
        // corrects the place.
        LRESULT result = Pass_On(bar, message, wparam, lparam);
        Dock_Status_Bar();
        return result;
    }
    case WM_MOVE:
        Dock_Status_Bar();
        return 0;
    case WM_PAINT:
        Paint_Off_Screen(bar, [bar](DC_HANDLE dc, const RECT&) {
            // The layout has to come first: it draws the background pictures and sets the slot
            // positions that Draw_Timeline uses.
            Layout_Timeline_Slots(dc, bar);
            Draw_Timeline_Team_Label(dc);
            Draw_Timeline(dc);
        });
        return 0;
    case WM_MOUSEMOVE: {
        LPARAM point = Page_Units_Point(lparam);
        int code = Is_Timeline_Hot_Spot(X_From_LParam(point), Y_From_LParam(point));
        // The hit code doubles as the cursor number, so it is checked against the cursor range
        // before use.
        if (code >= 0 && code <= 4)
            Set_Mouse_Cursor(code);
        Set_User_Preference(PREFERENCE_HOVER_CODE, code);
        return Pass_On(bar, message, wparam, point);
    }
    case WM_LBUTTONDOWN: {
        LPARAM point = Page_Units_Point(lparam);
        // The click is acted on before the control sees it, and that may include playing whole
        // weeks.
        Handle_Timeline_Click(X_From_LParam(point), Y_From_LParam(point));
        return Pass_On(bar, message, wparam, point);
    }
    }
    return Pass_On(bar, message, wparam, lparam);
}

LRESULT News_Bar_Proc(WINDOW_HANDLE bar, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_SIZE: {
        LRESULT result = Pass_On(bar, message, wparam, lparam);
        Dock_News_Bar();
        return result;
    }
    case WM_MOVE:
        Dock_News_Bar();
        return 0;
    case WM_PAINT:
        Paint_Off_Screen(bar, Draw_News_Bar);
        return 0;
    }
    return Pass_On(bar, message, wparam, lparam);
}

void Create_News_Bar(WINDOW_HANDLE main_window) {
    if (news_bar)
        Destroy_News_Bar();
    news_bar = Create_Window("msctls_statusbar32", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, main_window, NEWS_BAR_ID,
                             nullptr);
    if (!news_bar)
        return;
    // Set before the messages below, since docking the status bar depends on it.
    news_bar_height = NEWS_BAR_HEIGHT;
    // The control applies a new minimum height when it next receives WM_SIZE, which is why that
    // message follows.
    Send_Message(news_bar, SB_SETMINHEIGHT, NEWS_BAR_HEIGHT, 0);
    WINDOW_PROC original = (WINDOW_PROC)Set_Window_Long(news_bar, GWLP_WNDPROC, (intptr_t)News_Bar_Proc);
    // A replacement bar does not overwrite the pointer.
    if (!class_procedure)
        class_procedure = original;
    Send_Message(news_bar, WM_SIZE, 0, 0);
    RECT r;
    Get_Window_Rect(news_bar, &r);
    // The window rectangle is in screen coordinates, while a child is moved in its parent's client
    // coordinates.
    POINT top_left{r.left, r.top};
    Screen_To_Client(main_window, &top_left);
    Move_Window(news_bar, top_left.x, top_left.y + NEWS_BAR_DROP, r.right - r.left, r.bottom - r.top, true);
    Dock_News_Bar();
    Restart_News_Ticker();
    // The page area loses the bars' height while a news page shows.
    if (Main_Window_Back_Buffer_Exists())
        Set_Last_Drawn_Page(-1);
}

void Create_Status_Bar() {
    WINDOW_HANDLE main_window = Get_Main_Window();
    if (!main_window)
        return;
    // Takes the news bar down as well, so it is made afresh and exists just when the preference
    // asks for it. Making it before the status bar means its height is known when the status bar
    // is docked.
    Destroy_Status_Bar();
    if (Get_User_Preference(PREFERENCE_NEWS_BAR))
        Create_News_Bar(main_window);
    status_bar = Create_Window("msctls_statusbar32", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, main_window,
                               STATUS_BAR_ID, nullptr);
    if (!status_bar)
        return;
    Send_Message(status_bar, SB_SETMINHEIGHT, STATUS_BAR_HEIGHT, 0);
    if (news_bar)
        Send_Message(news_bar, WM_SIZE, 0, 0);
    Send_Message(status_bar, WM_SIZE, 0, 0);
    WINDOW_PROC original = (WINDOW_PROC)Set_Window_Long(status_bar, GWLP_WNDPROC, (intptr_t)Status_Bar_Proc);
    if (!class_procedure)
        class_procedure = original;
    Dock_Status_Bar();
    Show_Window(status_bar, SW_SHOW);
}

void Destroy_News_Bar() {
    // Cleared first, so that docking the status bar at the end moves it down into the freed space.
    news_bar_height = 0;
    // The ticker's timers draw into the bar: they stop before it goes.
    Stop_News_Ticker();
    Refresh(status_bar);
    Refresh(news_bar);
    if (news_bar)
        Destroy_Window(news_bar);
    news_bar = nullptr;
    Dock_Status_Bar();
}

void Destroy_Status_Bar() {
    // The news bar goes first because its removal still repaints and docks the status bar.
    if (news_bar)
        Destroy_News_Bar();
    if (status_bar)
        Destroy_Window(status_bar);
    status_bar = nullptr;
}

int Show_Status_Bars(int show_command) {
    if (!Get_Status_Bar_Window())
        return 0;
    Show_Window(status_bar, show_command);
    if (Get_News_Bar_Window())
        Show_Window(news_bar, show_command);
    return 1;
}

void Repaint_Status_Bars() {
    if (!Get_Status_Bar_Window())
        return;
    Refresh(status_bar);
    Refresh(Get_News_Bar_Window());
}

void Refresh_Status_Bars() {
    if (!Get_Status_Bar_Window())
        return;
    // Unlike Resize_Status_Bars, this also shows a bar that had been hidden. Each handle is looked
    // up first, so a missing news bar is skipped.
    for (WINDOW_HANDLE bar : {Get_Status_Bar_Window(), Get_News_Bar_Window()}) {
        if (!bar)
            continue;
        Send_Message(bar, WM_SIZE, 0, 0);
        Refresh(bar);
        Show_Window(bar, SW_SHOW);
    }
}

void Resize_Status_Bars() {
    if (!Get_Status_Bar_Window())
        return;
    Send_Message(status_bar, WM_SIZE, 0, 0);
    if (Get_News_Bar_Window())
        Send_Message(news_bar, WM_SIZE, 0, 0);
}

int Get_Status_Bars_Height() {
    if (!Get_Status_Bar_Window())
        return reported_height;
    bool news = Get_News_Bar_Window() != nullptr;
    // One visible bar is enough for both to be counted: client heights of 36 and 24 then give 60.
    if (!Is_Window_Visible(status_bar) && !(news && Is_Window_Visible(news_bar)))
        return 0;
    return Client_Height_Of(status_bar) + (news ? Client_Height_Of(news_bar) : 0);
}

void Set_Status_Bars_Height(int height) { reported_height = height < 0 ? 0 : height; }

int Get_News_Bar_Height() { return news_bar_height; }

WINDOW_HANDLE Get_Status_Bar_Window() {
    // Destroying a parent window destroys its children too, so a handle can go stale without
    // Destroy_Status_Bar. It is dropped here, and callers that passed this check may then use
    // status_bar directly.
    if (status_bar && !Is_Window(status_bar))
        status_bar = nullptr;
    return status_bar;
}

WINDOW_HANDLE Get_News_Bar_Window() {
    if (news_bar && !Is_Window(news_bar))
        news_bar = nullptr;
    return news_bar;
}
