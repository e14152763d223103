// The standings page. Per-game figures and the time of possession show the dash until a
// game is played; ratios show "0.00" and shares "0%".
#include "news/standings_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "engine/game_over.h"
#include "engine/point_spreads.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team_totals.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "news/page_drawing.h"
#include "platform/window/app.h"
#include "players/college_draft.h"
#include "players/scouting.h"
#include "shell/dialog_dispatch.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"
#include "shell/sound_effects.h"

namespace {
// Draws a conference's division tables with five selectable statistics columns, and handles
// hovering and clicking on them. One set of position helpers serves the drawing and the search for
// a clicked team, so rows are found where they were painted. Conference, column choices and viewed
// team live in user preferences: a click changes a preference, then redraws or opens another page.
// Conference 0 owns divisions 0 to 3 and conference 1 divisions 4 to 7.
constexpr int TABLE_FONT = 5;
constexpr int TITLE_FONT = 12;
constexpr int EMPTY_KIND = 48;
// Column 0 is the team name, 1 to 4 are wins, losses, ties and percentage, and 5 to 9 are the
// selectable statistics. The widths below use the same index, and on most skins each left edge
// plus its width is the next left edge.
constexpr int COLUMN_LEFTS[10] = {15, 130, 169, 208, 247, 300, 384, 468, 552, 636};
constexpr int COLUMN_WIDTHS[10] = {115, 39, 39, 39, 39, 84, 84, 84, 84, 84};
constexpr RECT TITLE_BAND = {0, 12, 768, 66};

bool Dark_Text() { return Get_User_Preference(PREFERENCE_DARK_TEXT) != 0; }
}  // namespace

int Get_Standings_Column_Left(int column) {
    if (column < 0 || column > 9)
        return 0;
    int left = COLUMN_LEFTS[column];
    // The Earth skin spreads the statistics columns, each by 4 more than the one before: column 6
    // moves from 384 to 388 and column 9 from 636 to 652. Column 5 stays at 300.
    if (Is_Earth_Skin() && column >= 6)
        left += 4 * (column - 5);
    return left;
}

int Get_Standings_Title_Right() { return Is_Earth_Skin() ? 426 : 380; }

int Get_Division_Table_Top(int division) {
    int top = 101;
    // Adds up the tables above this one within the same conference, so a table moves when an
    // earlier division gains or loses rows. With four rows in each, division 2 starts at 101 + 2 *
    // 76 = 253, and so does division 6.
    for (int d = (division / 4) * 4; d < division; ++d)
        top += 20 + 14 * Count_Division_Standing_Rows(d);
    return top;
}

namespace {
constexpr int CAPTION_FIRST_FONT = 7;

// Leaves 3 units free at both sides of the 84-unit column, so neighbouring captions do not touch.
RECT Caption_Rect(int k) {
    int x = Get_Standings_Column_Left(5 + k);
    return RECT{x + 3, 75, x + 81, 94};
}
}  // namespace

int Get_Standings_Caption_Font(DC_HANDLE dc) {
    // Each caption is fitted on a scratch context; the smallest size any of them needs
    // is the one all five take.
    DC_HANDLE scratch = Create_Memory_DC(dc);
    int at = 0;
    // Finds where the largest caption size stands in the table of fitting fonts. If it is not
    // there, the index ends at the table's length and the last line of the function falls back to
    // that size.
    while (at < FITTING_FONT_COUNT && FITTING_FONTS[at] != CAPTION_FIRST_FONT)
        ++at;
    for (int k = 0; k < 5; ++k) {
        char caption[64];
        Get_Standings_Column_Caption(Get_User_Preference(STANDINGS_COLUMN_PREFERENCE + k), caption, (int)sizeof caption);
        // Empty captions put no limit on the size. Without a scratch context nothing is measured
        // and the starting size is returned.
        if (!caption[0] || !scratch)
            continue;
        RECT r = Caption_Rect(k);
        int font = Draw_Scaled_Fitted_Text(scratch, &r, caption, 0, CAPTION_FIRST_FONT);
        // The search begins after the current position, so the index can only move on through the
        // table. A caption that fits in an earlier size cannot undo what a longer one needed.
        for (int i = at + 1; i < FITTING_FONT_COUNT; ++i)
            if (FITTING_FONTS[i] == font)
                at = i;
    }
    if (scratch)
        Delete_DC(scratch);
    return at < FITTING_FONT_COUNT ? FITTING_FONTS[at] : CAPTION_FIRST_FONT;
}

void Draw_Standings_Page(DC_HANDLE dc) {
    // Has to stay a named local at the top: its destructor runs when the function returns, so the
    // scope covers all the row counting and cell formatting below.
    Finished_Results_Scope results;  // the rows count each club's results several times
    Draw_News_Background(dc, "news\\standing.jpg");
    int conference = Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN);
    // Any other value leaves only the background, and Team_Name_At makes the same test, so no team
    // can be clicked on an empty page.
    if (conference != 0 && conference != 1)
        return;
    char league[TEXT_BUFFER_SIZE] = "", title[TEXT_BUFFER_SIZE + 32];
    Get_League_Name(conference, league);
    // During the draft the title carries the previous year, as the standings shown belong to the
    // season before the current one.
    if (College_Draft_In_Progress())
        std::snprintf(title, sizeof title, "%s (%d)", league, Get_Current_Year() - 1);
    else
        std::snprintf(title, sizeof title, "%s Standings", league);
    Draw_News_Line(dc, TITLE_FONT, Get_News_Title_Colour(), RECT{100, 19, Get_Standings_Title_Right(), 59}, title,
                   DT_CENTER);
    if (Get_Number_Of_Leagues() > 1) {
        char other[TEXT_BUFFER_SIZE] = "", text[TEXT_BUFFER_SIZE + 16];
        Get_League_Name(1 - conference, other);
        std::snprintf(text, sizeof text, "Click for %s", other);
        Draw_News_Line(dc, 5, Get_News_Accent_Colour(), RECT{400, 44, 580, 65}, text, DT_CENTER);
    }
    // Column captions, all five in the size the longest of them fits.
    Set_Background_Mode(dc, TRANSPARENT);
    int caption_font = Get_Standings_Caption_Font(dc);
    for (int k = 0; k < 5; ++k) {
        char caption[64];
        Get_Standings_Column_Caption(Get_User_Preference(STANDINGS_COLUMN_PREFERENCE + k), caption, (int)sizeof caption);
        if (!caption[0])
            continue;
        RECT r = Caption_Rect(k);
        Set_Text_Colour(dc, Is_Earth_Skin() ? RGB(0, 0, 0) : RGB(255, 255, 255));
        Draw_Scaled_Fitted_Text(dc, &r, caption, 0, caption_font);
    }
    int divisions = Count_League_Divisions(conference);
    COLORREF bar = conference == 0 ? RGB(96, 16, 16) : RGB(0, 48, 112);
    COLORREF bar_text = Dark_Text() ? RGB(255, 255, 255) : RGB(255, 249, 69);
    int last_division = -1;
    // The second limit keeps the index within the eight divisions even if the count were larger
    // than four.
    for (int d = 4 * conference; d < 4 * conference + divisions && d < 8; ++d) {
        int y = Get_Division_Table_Top(d);
        RECT pixels, band{0, y, 297, y + 16};
        Copy_Enlarged_Rectangle(&pixels, &band);
        Fill_Rectangle(dc, pixels.left, pixels.top, pixels.right, pixels.bottom, bar);
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Division_Name(d, name);
        FONT_HANDLE font = Get_App_Font(TABLE_FONT);
        FONT_HANDLE previous = Select_Font(dc, font);
        Set_Text_Colour(dc, bar_text);
        RECT name_rect{15, y - 1, 130, y + 18};
        Draw_Shadowed_Scaled_Text(dc, name, &name_rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        Select_Font(dc, previous);
        Release_App_Font(font);
        const char* heads[4] = {"W", "L", "T", "Pct."};
        for (int i = 0; i < 4; ++i)
            Draw_News_Line(dc, TABLE_FONT, bar_text, RECT{130 + 39 * i, y - 1, 169 + 39 * i, y + 18}, heads[i],
                           DT_CENTER);
        // The row count comes from the same function that Get_Division_Table_Top uses, which keeps
        // the next division clear of this one's last row.
        int teams = Count_Division_Standing_Rows(d);
        for (int row = 0; row < teams; ++row) {
            int team = Get_Division_Row_Team(d, row);
            // The sign is tested first, so a row without a team never reaches the human check. In
            // an all-computer league no row is highlighted.
            bool human = team >= 0 && Is_Human_Team(team) && !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
            COLORREF colour = human ? Get_News_Accent_Colour() : Get_News_Plain_Colour();
            int top = y + 17 + 14 * row;
            for (int column = 0; column < 10; ++column) {
                char text[128];
                // A cell that cannot be formatted ends its row, and the remaining columns stay
                // blank.
                if (!Format_Standings_Cell(d, row, column, text, (int)sizeof text))
                    break;
                int left = Get_Standings_Column_Left(column);
                Draw_News_Line_Fitted(dc, TABLE_FONT, colour, RECT{left, top, left + COLUMN_WIDTHS[column], top + 14}, text,
                               column == 0 ? DT_LEFT : DT_CENTER);
            }
        }
        last_division = d;
    }
    if (last_division >= 0) {
        // The averages sit 8 units below the last row, because rows start 17 below the bar and
        // this adds 25. A last table at 329 with four rows puts them at 329 + 56 + 25 = 410.
        int top = Get_Division_Table_Top(last_division) + 14 * Count_Division_Standing_Rows(last_division) + 25;
        COLORREF colour = Dark_Text() ? RGB(30, 30, 130) : RGB(255, 215, 215);
        Draw_News_Line(dc, TABLE_FONT, colour, RECT{15, top, 130, top + 14}, "NFL Average", DT_LEFT);
        for (int k = 0; k < 5; ++k) {
            char text[128];
            // Uses the same five preferences as the captions, so each average stands under the
            // heading it belongs to.
            Format_League_Standings_Stat(Get_User_Preference(STANDINGS_COLUMN_PREFERENCE + k), text, (int)sizeof text);
            int left = Get_Standings_Column_Left(5 + k);
            Draw_News_Line(dc, TABLE_FONT, colour, RECT{left, top, left + 84, top + 14}, text, DT_CENTER);
        }
    }
}

namespace {
// The team whose name cell holds the point; NO_TEAM for none.
int Team_Name_At(int x, int y) {
    int conference = Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN);
    if (conference != 0 && conference != 1)
        return NO_TEAM;
    int divisions = Count_League_Divisions(conference);
    for (int d = 4 * conference; d < 4 * conference + divisions && d < 8; ++d) {
        // Repeats the drawing's geometry, with the first row 17 below the bar and 14 units a row.
        // A change to the row layout in Draw_Standings_Page has to be made here too.
        int y0 = Get_Division_Table_Top(d) + 17;
        int teams = Count_Division_Standing_Rows(d);
        for (int row = 0; row < teams; ++row) {
            int team = Get_Division_Row_Team(d, row);
            if (team >= 0 && Is_Active_Team(team) && Is_Inside_Rect(RECT{15, y0 + 14 * row, 130, y0 + 14 * row + 14}, x, y))
                return team;
        }
    }
    return NO_TEAM;
}

RECT Caption_Button(int k, bool moved) {
    int x = 300 + 84 * k;
    // With moved set, the button follows the Earth skin's wider columns: k = 2 gives 300 + 168 + 8
    // = 476, the left edge of column 7 there.
    if (moved && Is_Earth_Skin() && k >= 1)
        x += 4 * k;
    return RECT{x, 72, x + 84, 91};
}
}  // namespace

int Handle_Standings_Page_Hover(int x, int y) {
    // The title band reacts only when there is a second league to switch to, the same condition
    // under which the page prints its invitation to click.
    if (Get_Number_Of_Leagues() > 1 && Is_Inside_Rect(TITLE_BAND, x, y))
        return 1;
    for (int k = 0; k < 5; ++k)
        if (Is_Inside_Rect(Caption_Button(k, false), x, y))
            return 1;
    return Team_Name_At(x, y) != NO_TEAM ? 1 : 0;
}

void Handle_Standings_Page_Click(int x, int y) {
    if (Get_Number_Of_Leagues() > 1 && Is_Inside_Rect(TITLE_BAND, x, y)) {
        Play_Sound("button.wav");
        // Any nonzero value becomes 0 and only 0 becomes 1, so the result is a conference the page
        // can draw.
        Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN) ? 0 : 1);
        Redraw_Main_Window();
        return;
    }
    for (int k = 0; k < 5; ++k)
        if (Is_Inside_Rect(Caption_Button(k, true), x, y)) {
            int preference = STANDINGS_COLUMN_PREFERENCE + k;
            Set_User_Preference(PREFERENCE_CHOSEN_COLUMN, preference);
            // Read before the preference is overwritten, since this is the only copy of the old
            // choice. The column is then set to the empty kind and redrawn, so the page changes
            // before the dialog opens.
            int old = Get_User_Preference(preference);
            Set_User_Preference(preference, EMPTY_KIND);
            Redraw_Main_Window();
            Play_Sound("button.wav");
            // A result of 0 brings the old choice back. With any other result the preference keeps
            // whatever it holds when the dialog closes. The redraw after it is needed in both
            // cases, because the page still shows the emptied column.
            if (Show_Dialog(Get_Main_Window(), 143) == 0)
                Set_User_Preference(preference, old);
            Redraw_Main_Window();
            return;
        }
    int team = Team_Name_At(x, y);
    if (team == NO_TEAM)
        return;
    Play_Sound("button.wav");
    // Stored before the calendar page is opened, so it is already in place when that page reads
    // it. The user's own team follows only for a club run by a human.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, team);
    if (Is_Human_Team(team))
        Set_User_Preference(PREFERENCE_USER_TEAM, team);
    Show_News_Page(NEWS_PAGE_CALENDAR);
}
