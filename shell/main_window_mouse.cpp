// The main window's mouse: the point in page space, the cursor for what lies under it,
// the tab strip along the bottom of every page, the corner logo, and the click areas the
// finances, calendar and career pages leave to the shell.
#include "draw/page_space.h"
#include "draw/skins.h"
#include "engine/game_view.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/universe.h"
#include "news/calendar_page.h"
#include "news/draft_page.h"
#include "news/fame_page.h"
#include "news/games_page.h"
#include "news/leaders_page.h"
#include "news/play_calling.h"
#include "news/playoffs_page.h"
#include "news/standings_page.h"
#include "platform/window/app.h"
#include "players/fantasy_draft.h"
#include "shell/app_cursors.h"
#include "shell/corner_logo.h"
#include "shell/dialog_dispatch.h"
#include "shell/main_window.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"
#include "shell/sound_effects.h"
#include "shell/status_bars.h"

namespace {
// Mouse messages enter at Main_Window_Mouse, which converts the client point once to page space,
// so the rectangles here are compared in page units. A move works out a cursor code and stores it
// without changing the page. A left press goes to the corner logo first, and if that does not take
// it, to the shown page's own areas and then to the tabs. The shown page, the column choices and
// the hover code live in user preferences, so a click that changes one must redraw the page before
// the change can be seen.
struct PAGE_TAB {
    RECT area;
    int page;
};
// Tested in order; the draft tab overlaps the playoffs tab, so it answers right of 496.
constexpr PAGE_TAB PAGE_TABS[] = {
    {{27, 466, 105, 493}, NEWS_PAGE_CALENDAR}, {{105, 466, 194, 493}, NEWS_PAGE_STANDINGS},
    {{194, 466, 276, 493}, NEWS_PAGE_FINANCES}, {{276, 466, 350, 493}, NEWS_PAGE_LEADERS},
    {{350, 466, 418, 493}, NEWS_PAGE_GAMES},    {{418, 466, 496, 493}, NEWS_PAGE_PLAYOFFS},
    {{418, 466, 553, 493}, NEWS_PAGE_DRAFT},
};
// Spans the tabs exactly, from the first left edge to the last right edge. Hovering tests this
// strip while clicking tests the tabs, so moving a tab means changing both.
constexpr RECT TAB_STRIP = {27, 466, 553, 493};
constexpr RECT FINANCE_TITLE = {0, 13, 596, 65};
constexpr RECT CALENDAR_TITLE = {0, 12, 768, 66};

// Right and bottom edges are outside, so neighbours can share an edge: x = 104 is the calendar tab
// and x = 105 the standings tab.
bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

RECT Finance_Column(int i) { return RECT{160 + 70 * i, 74, 230 + 70 * i, 93}; }
// Five columns whose start and pitch depend on the skin: the last one (j = 4) spans 669 to 741
// with the ice or fire skin and 679 to 756 with the others.
RECT Calendar_Column(int j) {
    return Is_Ice_Or_Fire_Skin() ? RECT{381 + 72 * j, 68, 453 + 72 * j, 101} : RECT{371 + 77 * j, 68, 448 + 77 * j, 101};
}
RECT Fame_Tab(int k) { return RECT{15 + 172 * k, 81, 187 + 172 * k, 103}; }

// While the user watches his own game the strip and the logo do not react.
bool Watched_Game_Running() {
    // All three must hold: a span running with no current game, or with one that is not watched,
    // leaves the strip and logo working.
    GAME_STRUCTURE* game = Get_Current_Game();
    return Get_User_Preference(PREFERENCE_SPAN_RUNNING) && game && Is_Watched_Game(game);
}

// Goes through Redraw_Main_Window because that marks the page as not drawn; a plain repaint would
// copy the old picture from the back buffer.
void Full_Redraw() { Redraw_Main_Window(); }

// A page column's statistic chosen in a dialog; the old choice comes back on cancel.
void Choose_Column(WINDOW_HANDLE window, int preference, int placeholder, int dialog, bool manager_notes) {
    Play_Sound("button.wav");
    Set_User_Preference(PREFERENCE_CHOSEN_COLUMN, preference);
    // The old choice has to be read before the placeholder replaces it, or cancelling would have
    // nothing to restore. The redraw then puts the placeholder on the page while the dialog is
    // open.
    int old = Get_User_Preference(preference);
    Set_User_Preference(preference, placeholder);
    Full_Redraw();
    LRESULT result = Show_Dialog(window, dialog);
    // Zero counts as cancel. On any other result the preference is left as it stands after the
    // dialog; the choice is not written here.
    if (result == 0) {
        Set_User_Preference(preference, old);
    } else if (manager_notes) {
        // Read again after the dialog, so the note concerns the statistic now chosen and not the
        // old one.
        Show_General_Manager_Note(Get_User_Preference(preference));
    }
    // Needed after a cancel too, since the page was last drawn with the placeholder.
    Full_Redraw();
}

// The finances title switches the conference shown, as the standings title does: only in
// a league of two (one of a single conference would switch to an empty page).
bool Is_Conference_Switch(int x, int y) { return Inside(FINANCE_TITLE, x, y) && Get_Number_Of_Leagues() > 1; }

// Gives the code Main_Window_Mouse uses for the cursor. Standings, leaders, playoffs and draft
// pass their own code through; the other pages answer only 0 or 1.
int Page_Hover(int page, int x, int y) {
    switch (page) {
    case NEWS_PAGE_STANDINGS: return Handle_Standings_Page_Hover(x, y);
    case NEWS_PAGE_LEADERS: return Handle_Leaders_Page_Hover(x, y);
    case NEWS_PAGE_PLAYOFFS: return Handle_Playoffs_Page_Hover(x, y);
    case NEWS_PAGE_DRAFT: return Draft_Page_Hit_Test(x, y);
    case NEWS_PAGE_FINANCES:
        if (Is_Conference_Switch(x, y))
            return 1;
        for (int i = 0; i < 8; ++i)
            if (Inside(Finance_Column(i), x, y))
                return 1;
        return 0;
    case NEWS_PAGE_CALENDAR: return Calendar_Click_Week(x, y) ? 1 : 0;
    case NEWS_PAGE_FAME:
        for (int k = 0; k < 4; ++k)
            if (Inside(Fame_Tab(k), x, y))
                return 1;
        return 0;
    case NEWS_PAGE_GAMES: return Handle_Games_Page_Hover(x, y) ? 1 : 0;
    }
    return 0;
}

void Page_Click(WINDOW_HANDLE window, int page, int x, int y) {
    switch (page) {
    case NEWS_PAGE_STANDINGS: Handle_Standings_Page_Click(x, y); return;
    case NEWS_PAGE_LEADERS: Handle_Leaders_Page_Click(x, y); return;
    case NEWS_PAGE_PLAYOFFS: Handle_Playoffs_Page_Click(x, y); return;
    case NEWS_PAGE_DRAFT: Draft_Page_Click(x, y); return;
    case NEWS_PAGE_GAMES:
        if (Handle_Games_Page_Click(x, y))
            Play_Sound("button.wav");
        return;
    case NEWS_PAGE_FINANCES:
        if (Is_Conference_Switch(x, y)) {
            Play_Sound("button.wav");
            // Switches between 0 and 1; any nonzero value goes back to 0.
            Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN) ? 0 : 1);
            Full_Redraw();
            return;
        }
        for (int i = 0; i < 8; ++i)
            if (Inside(Finance_Column(i), x, y)) {
                // Each column keeps its choice in a preference of its own, numbered in step with
                // its position: the fourth column (i = 3) uses 108. The last argument asks for the
                // General Manager note.
                Choose_Column(window, 105 + i, 50, 145, true);
                return;
            }
        return;
    case NEWS_PAGE_CALENDAR:
        for (int j = 0; j < 5; ++j)
            if (Inside(Calendar_Column(j), x, y)) {
                Choose_Column(window, 119 + j, 20, 163, false);
                return;
            }
        if (Inside(CALENDAR_TITLE, x, y)) {
            Play_Sound("button.wav");
            Show_Dialog(window, 131);
            return;
        }
        // Reached only when neither a column heading nor the title took the click.
        if (Calendar_Go_To_Week(x, y))
            Play_Sound("button.wav");
        return;
    case NEWS_PAGE_FAME:
        for (int k = 0; k < 4; ++k)
            if (Inside(Fame_Tab(k), x, y)) {
                Play_Sound("button.wav");
                Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, k);
                Full_Redraw();
                return;
            }
        return;
    }
}
}  // namespace

// Returns 1 when a note was shown, and 0 in owner mode or for a statistic that has none.
int Show_General_Manager_Note(int statistic) {
    if (Get_User_Preference(PREFERENCE_OWNER_MODE) != 0)
        return 0;
    const char* note = nullptr;
    if (statistic == 15)
        note = "Note: Cash management is not required in 'General Manager Mode'.\n\nTo include cash and revenue "
               "management to your duties, go to the Options Dialog (on the Tools Menu) and change the Game Mode to "
               "'Owner Mode'.";
    else if (statistic == 18)
        note = "Note: All Medical Staffs are identical in 'General Manager Mode'.\n\nTo control Medical Staff "
               "Expenditures, go to the Options Dialog on the Tools Menu and change Game Mode to 'Owner Mode'.";
    else if (statistic == 19)
        note = "Note: All Scouting Staffs are identical in 'General Manager Mode'.\n\nTo control Scouting Staff "
               "Expenditures, go to the Options Dialog on the Tools Menu and change Game Mode to 'Owner Mode'.";
    if (!note)
        return 0;
    Message_Box_Printf("General Manager Mode", "%s", note);
    return 1;
}

POINT Client_To_Page_Point(int x, int y) {
    RECT client{0, 0, 0, 0};
    Get_Client_Rect(Get_Main_Window(), &client);
    int width = client.right, height = client.bottom;
    // The bars take up client height but are not part of the page. They come off before scaling,
    // or points would drift upwards towards the bottom of the page.
    if (Is_News_Page_Active())
        height -= Get_User_Preference(PREFERENCE_NEWS_BAR) ? STATUS_BAR_HEIGHT + NEWS_BAR_HEIGHT : STATUS_BAR_HEIGHT;
    // 786432 is 768 * 1024, so this is x * 768 / width: in a client area 1536 wide, x = 1000
    // becomes 500. Widths up to the design width leave x unchanged.
    if (width > DESIGN_WIDTH)
        x = Round_Mul_Div(x, 786432, width * 1024);
    // 342732 is 507 * 676, which makes this y * 507 / height: with a page 1014 high, y = 600
    // becomes 300. The axes scale separately, so one may change while the other does not.
    if (height > DESIGN_HEIGHT)
        y = Round_Mul_Div(y, 342732, height * 676);
    return POINT{x, y};
}

// Not a pure test: a hit also shows the tab's page. Use Hit_Page_Tab_Strip to ask without
// switching.
int Hit_Page_Tab(int x, int y) {
    if (Watched_Game_Running())
        return 0;
    for (const PAGE_TAB& tab : PAGE_TABS)
        if (Inside(tab.area, x, y)) {
            Show_News_Page(tab.page);
            return 1;
        }
    return 0;
}

int Hit_Page_Tab_Strip(int x, int y) {
    if (Watched_Game_Running())
        return 0;
    return Inside(TAB_STRIP, x, y) ? 1 : 0;
}

int Hit_Corner_Logo(int x, int y) {
    if (Watched_Game_Running() || Get_Status_Bars_Height() == 0)
        return 0;
    RECT logo;
    Get_Corner_Logo_Rect(&logo);
    // The rectangle must go through this before the comparison, because x and y are already in
    // page space.
    Shrink_Rectangle(&logo);
    return Inside(logo, x, y) ? 1 : 0;
}

void Main_Window_Mouse(WINDOW_HANDLE window, unsigned message, int x, int y) {
    POINT p = Client_To_Page_Point(x, y);
    int page = Get_User_Preference(PREFERENCE_NEWS_PAGE);
    if (message == WM_MOUSEMOVE) {
        int code = Hit_Corner_Logo(p.x, p.y);
        if (code == 0)
            code = Page_Hover(page, p.x, p.y);
        // Comes last so that the strip overrides whatever the page or logo answered.
        if (!Watched_Game_Running() && Inside(TAB_STRIP, p.x, p.y))
            code = 1;
        // Codes outside 0 to 4 leave the cursor alone, yet are still stored below.
        if (code >= 0 && code <= 4)
            Set_Mouse_Cursor(code);
        Set_User_Preference(PREFERENCE_HOVER_CODE, code);
        return;
    }
    if (message != WM_LBUTTONDOWN)
        return;
    if (Hit_Corner_Logo(p.x, p.y)) {
        int team = Get_User_Preference(PREFERENCE_USER_TEAM);
        // Accepts an active team or a number from FREE_AGENT_TEAM up to the last team; anything
        // else opens the dialog on team 0.
        bool known = Is_Active_Team(team) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, known ? team : 0);
        Show_Dialog(window, 114);
        return;
    }
    // Uses the page read before the click, and reports nothing back, so the tabs are tested
    // afterwards whatever the page did.
    Page_Click(window, page, p.x, p.y);
    if (Hit_Page_Tab(p.x, p.y))
        Play_Sound("button.wav");
}
