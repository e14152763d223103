// The finances page. Unit grades are read through one cache cleared at every draw, so
// each team's units are valued once per draw.
#include "news/finances_page.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "draw/draw_primitives.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "frontoffice/team_finance_model.h"
#include "league/position_units.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "news/page_drawing.h"
#include "news/standings_page.h"
#include "players/scouting.h"
#include "season/offseason.h"

namespace {
// Draws a table of clubs by eight columns the user can choose, with a league average at the foot.
// For each row Draw_Finance_Page gets a code from Get_Finance_Row_Code: a team, -1 for the average
// or NO_TEAM for a blank line. Format_Finance_Cell turns the code and column into text, looking up
// the column's kind in the preferences and passing it to Format_Finance_Column. The same kind
// number selects the caption, so captions and values must be kept in step.
constexpr char DASH[] = "\x96";
constexpr int TABLE_FONT = 9;
// Enough for 16 clubs, a blank line and the average.
constexpr int ROWS = 18;
constexpr int COLUMN_LEFTS[9] = {29, 162, 232, 302, 372, 442, 512, 582, 652};
constexpr int COLUMN_WIDTHS[9] = {131, 68, 68, 68, 68, 68, 68, 68, 68};

// Indexed by kind, in the order of the cases in Format_Finance_Column; moving an entry would put a
// caption over the wrong figures. Get_Finance_Column_Caption builds the text for kind 2 itself and
// replaces that of kind 17 when there is no salary cap.
const char* const FINANCE_CAPTIONS[FINANCE_KINDS] = {
    "Rating", "SB Wins", "%s Titles", "Playoffs", "Loyalty", "Attendance", "Ticket Price", "Avg. Salary", "Payroll",
    "Avg. Age", "Contract", "Revenue", "Expenses", "Profit", "Franchise", "Cash", "Liquidity", "Cap Room", "Medical",
    "Scouting", "Bonus", "Broadcast", "Concessions", "Proj. Revenue", "Quarterbacks", "Running Backs", "Tight Ends",
    "Receivers", "Off. Line", "Def. Line", "Linebackers", "Cornerbacks", "Safeties", "Return Teams", "Kickers",
    "Punters", "Proj. Expenses", "Proj. Profit", "Avg. Bonus", "Tickets", "Medical Budget", "Scouting Budget",
    "Attendance", "Road Attendance", "Overhead", "Road Attendance", "Power Rank", "Offense", "Defense", "Overall",
};

bool Dark_Text() { return Get_User_Preference(PREFERENCE_DARK_TEXT) != 0; }
// The page marks the average row with -1, while the stat functions are asked for
// FINANCE_LEAGUE_ROW; both are accepted here.
bool League_Row(int team) { return team == FINANCE_LEAGUE_ROW || team == -1; }
bool Fantasy_Draft() { return Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) != 0; }

// Passing the value through "%s" cuts it to the buffer and prints a percent sign in it as it
// stands.
void Copy(char* text, int size, const char* value) { std::snprintf(text, (size_t)size, "%s", value); }

void Money(char* text, int size, int dollars) {
    // The shared formatters take no buffer size, so they fill a full-size buffer and Copy trims
    // the result to the cell.
    char out[TEXT_BUFFER_SIZE];
    Format_Money_Short_Thousands(dollars, out);
    Copy(text, size, out);
}

void Commas(char* text, int size, int value) {
    char out[TEXT_BUFFER_SIZE];
    Format_Number_With_Commas(value, out);
    Copy(text, size, out);
}

void Grade(char* text, int size, int grade) {
    char out[TEXT_BUFFER_SIZE] = "";
    Get_Letter_Grade_Text(grade, out);
    Copy(text, size, out);
}

// Tenths with the sign in front of the digits ("-3.5").
void Signed_Tenths(char* text, int size, int value, const char* suffix) {
    // The sign is written separately because -5 / 10 is 0 and would lose it: -5 has to read
    // "-0.5".
    int a = std::abs(value);
    std::snprintf(text, (size_t)size, "%s%d.%d%s", value < 0 ? "-" : "", a / 10, a % 10, suffix);
}

// Completed seasons whose outcome is above the level.
int Count_Outcomes_Above(int team, int level) {
    int seasons = Get_Completed_Seasons();
    int count = 0;
    for (int season = 0; season < seasons; ++season)
        count += Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME) > level;
    return count;
}

// A club's titles (kind 1), conference titles (2) or playoff seasons (3), its seasons
// before the league's first included where the club record keeps them.
int Team_Honours(int team, int kind) {
    // The levels nest: an outcome above 7 is also above 6 and above 3, so a title season counts as
    // a conference title and a playoff season too.
    if (kind == 1)
        return Count_Outcomes_Above(team, 7) + Get_Team_Stat(team, TEAM_TITLES_BEFORE_START);
    if (kind == 2)
        return Count_Outcomes_Above(team, 6) + Get_Team_Stat(team, TEAM_CONFERENCE_TITLES_BEFORE_START);
    return Count_Outcomes_Above(team, 3);
}

// Spreads ranks 0 to teams - 1 evenly over 0 to 200, rounded to the nearest. Among 32 teams rank
// 10 gives (4000 + 31) / 62 = 65 and rank 31 gives 200. A single team gets 0, which avoids
// dividing by zero.
int Rank_Share(int rank) {
    int teams = Get_Number_Of_Teams();
    return teams <= 1 ? 0 : (200 * rank * 2 + (teams - 1)) / (2 * (teams - 1));
}

int Max(int a, int b) { return a > b ? a : b; }

// The average row has a colour of its own, and human-run clubs stand out unless the whole league
// is computer-run. A leading '-' marks a negative figure, which has its own colour in the light
// palette but not with Dark Text. The DASH placeholder is a different character, so it keeps the
// normal colour.
COLORREF Cell_Colour(int code, const char* text) {
    bool dark = Dark_Text();
    if (code == -1)
        return dark ? RGB(30, 30, 130) : RGB(255, 215, 215);
    // The range test comes first so that Is_Human_Team is asked about league teams and nothing
    // else.
    bool human = code >= 0 && code < MAX_LEAGUE_TEAMS && Is_Human_Team(code) &&
                 !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
    if (text[0] == '-')
        return human ? (dark ? RGB(130, 30, 30) : RGB(255, 170, 170)) : (dark ? RGB(160, 70, 70) : RGB(210, 180, 110));
    return human ? (dark ? RGB(130, 30, 30) : RGB(255, 249, 69)) : (dark ? RGB(160, 70, 70) : RGB(170, 166, 46));
}

int Column_Left(int column) { return COLUMN_LEFTS[column] + (Is_Ice_Or_Fire_Skin() ? 12 : 0); }
}  // namespace

void Get_Finance_Column_Caption(char* text, int size, int kind) {
    text[0] = 0;
    if (kind < 0 || kind >= FINANCE_KINDS)
        return;
    if (kind == 2) {
        char league[TEXT_BUFFER_SIZE] = "";
        int conference = Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN);
        if (conference == 0 || conference == 1)
            Get_League_Name(conference, league);
        std::snprintf(text, (size_t)size, "%s Titles", league);
        return;
    }
    // Must test the same condition as case 17 of Format_Finance_Column, which then shows the
    // payroll budget in place of the cap room.
    if (kind == 17 && Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) <= 0) {
        Copy(text, size, "Payroll Budget");
        return;
    }
    Copy(text, size, FINANCE_CAPTIONS[kind]);
}

// Writes the figure of one kind for a club or for the league average. The text stays empty for an
// unknown kind or an invalid team.
void Format_Finance_Column(int team, int kind, char* text, int size) {
    text[0] = 0;
    if (kind < 0 || kind >= FINANCE_KINDS)
        return;
    bool league = League_Row(team);
    int b = league ? FINANCE_LEAGUE_ROW : team;
    if (!league && !Is_Valid_Team(team))
        return;
    // Reads from b, which is the club or the league row, so most cases below serve both without a
    // branch.
    auto F = [b](int n) { return Get_Team_Financial_Stat(b, n); };
    switch (kind) {
    case 0: Signed_Tenths(text, size, Get_Team_History_Stat(b, 0), ""); return;
    case 1:
    case 2:
    case 3: {
        if (!league) {
            std::snprintf(text, (size_t)size, "%d", Team_Honours(team, kind));
            return;
        }
        // The average of what the clubs' rows show, titles won before the league's first
        // season included, in tenths: a whole number would read 0 for a league whose clubs
        // hold one or two titles each.
        int teams = Get_Number_Of_Teams();
        int64_t sum = 0;
        for (int t = 0; t < teams; ++t)
            sum += Team_Honours(t, kind);
        // Adding half the team count rounds to the nearest tenth: 50 titles among 32 clubs give
        // (500 + 16) / 32 = 16, shown as "1.6".
        int tenths = teams <= 0 ? 0 : static_cast<int>((sum * 10 + teams / 2) / teams);
        std::snprintf(text, (size_t)size, "%d.%d", tenths / 10, tenths % 10);
        return;
    }
    case 4: Grade(text, size, Get_Score_Grade(F(0))); return;
    case 5:
        if (F(92) > 0)
            Commas(text, size, F(92));
        else
            Copy(text, size, "n/a");
        return;
    // The price is in cents, and the two-digit padding keeps the zero in "$45.05" for 4505.
    case 6: std::snprintf(text, (size_t)size, "$%d.%02d", F(1) / 100, F(1) % 100); return;
    case 7:
    case 38: {
        if (Fantasy_Draft()) {
            Copy(text, size, DASH);
            return;
        }
        // Thousands shown as millions with two decimals, cut rather than rounded: 2058 reads
        // "$2.05M".
        int v = F(kind == 7 ? 94 : 104);
        std::snprintf(text, (size_t)size, "$%d.%02dM", v / 1000, (v % 1000) / 10);
        return;
    }
    // Cut to one decimal in the same way: 98765 reads "$98.7M".
    case 8: std::snprintf(text, (size_t)size, "$%d.%dM", F(89) / 1000, (F(89) % 1000) / 100); return;
    case 9:
    case 10:
        if (Fantasy_Draft())
            Copy(text, size, DASH);
        else
            std::snprintf(text, (size_t)size, "%d.%d", F(kind == 9 ? 95 : 96) / 10, F(kind == 9 ? 95 : 96) % 10);
        return;
    case 11: Money(text, size, F(82)); return;
    case 12: Money(text, size, F(80)); return;
    case 13: Money(text, size, F(84)); return;
    case 14: {
        char out[TEXT_BUFFER_SIZE];
        Format_Money_Short(F(69), out);
        Copy(text, size, out);
        return;
    }
    case 15: Money(text, size, F(68)); return;
    case 16: Signed_Tenths(text, size, F(97), "%"); return;
    // Without a cap there is no room to show, so the column turns into the payroll budget. The cap
    // figure is multiplied by 1000 because Money takes whole dollars.
    case 17:
        if (Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) <= 0)
            Money(text, size, Get_Team_Payroll_Budget(b));
        else
            Money(text, size, F(90) * 1000);
        return;
    case 18: Grade(text, size, Get_Rank_Grade(Get_Team_Financial_Rank(b, 3))); return;
    case 19: Grade(text, size, Get_Rank_Grade(Get_Team_Financial_Rank(b, 2))); return;
    case 20: Signed_Tenths(text, size, F(74), ""); return;
    case 21: Money(text, size, F(10)); return;
    case 22: Money(text, size, F(106)); return;
    case 23: Money(text, size, F(101)); return;
    case 36: Money(text, size, F(102)); return;
    case 37: Money(text, size, F(103)); return;
    case 39: Money(text, size, F(14)); return;
    case 40: Money(text, size, F(108)); return;
    case 41: Money(text, size, F(109)); return;
    case 42: Commas(text, size, F(15)); return;
    case 43: Commas(text, size, F(19)); return;
    case 44: Money(text, size, F(91)); return;
    case 45: Commas(text, size, F(93)); return;
    }
    // Unit, rank and overall grades: none for the league.
    if (league || team >= MAX_LEAGUE_TEAMS) {
        Copy(text, size, DASH);
        return;
    }
    auto R = [team](int unit) { return Get_Relative_Unit_Rating(team, unit); };
    if (kind >= 24 && kind <= 35) {
        // Kinds 24 to 35 are units 0 to 11. Halving the relative rating and adding 500 moves it
        // onto the score scale: 0 becomes 500 and 200 becomes 600. The grade number is held at 3
        // or above.
        Grade(text, size, Max(3, Get_Score_Grade(R(kind - 24) / 2 + 500)));
    } else if (kind == 46) {
        std::snprintf(text, (size_t)size, "%d", Get_Team_Power_Rank(team) + 1);
    } else if (kind == 47) {
        int d = (7 * R(0) + 2 * R(1) + 2 * R(2) + 4 * R(3) + 5 * R(4)) / 20;
        // The unit average counts twice and the rank share once, so a rank further down lowers the
        // score. An average of 100 with a share of 50 gives (200 - 50 + 1100) / 3 = 416. The grade
        // number is held at 2 or above.
        Grade(text, size, Max(2, Get_Score_Grade((2 * d - Rank_Share(Get_Team_Offense_Rank(team)) + 1100) / 3)));
    } else if (kind == 48) {
        // Weights out of 10: line and linebackers 3 each, cornerbacks and safeties 2 each. Return
        // teams, kickers and punters enter neither this grade nor the offense's.
        int d = (3 * R(5) + 3 * R(6) + 2 * R(7) + 2 * R(8)) / 10;
        Grade(text, size, Max(2, Get_Score_Grade((2 * d - Rank_Share(Get_Team_Defense_Rank(team)) + 1100) / 3)));
    } else if (kind == 49) {
        Grade(text, size, Max(2, Get_Rank_Grade(Get_Team_Overall_Rank(team))));
    }
}

// Returns 0 for an invalid team, which makes the page drop the row. A blank row returns 1 with
// empty text.
int Format_Finance_Cell(int code, int column, char* text, int size) {
    text[0] = 0;
    if (code != -1 && code != NO_TEAM && !Is_Valid_Team(code))
        return 0;
    if (code == NO_TEAM)
        return 1;
    if (column == 0) {
        if (code == -1) {
            Copy(text, size, "NFL Average");
        } else {
            char city[TEAM_STRING_SIZE];
            Get_Team_String(city, code, TEAM_LOCATION);
            // A human-run club's city may begin with a small letter; its first letter is raised
            // for display, and the stored name is not changed.
            if (code < MAX_LEAGUE_TEAMS && Is_Human_Team(code) && city[0] >= 'a' && city[0] <= 'z')
                city[0] = (char)(city[0] - 'a' + 'A');
            Copy(text, size, city);
        }
        return 1;
    }
    // Column 1 reads the first column preference, the one the draw loop uses for button 0, so each
    // figure stands under its own caption.
    if (column >= 1 && column <= 8)
        Format_Finance_Column(code == -1 ? FINANCE_LEAGUE_ROW : code,
                              Get_User_Preference(FINANCE_COLUMN_PREFERENCE - 1 + column), text, size);
    return 1;
}

int Get_Finance_Row_Code(int conference, int row) {
    int teams = Count_League_Teams(conference);
    if (row < teams) {
        int team = Get_Nth_Team_In_Conference(conference, row);
        return team == NO_TEAM ? NO_TEAM : team;
    }
    // With 17 clubs the average follows directly in row 17, since a blank line would push it past
    // the 18 rows. Otherwise one row is left blank: 16 clubs fill rows 0 to 15, row 16 is empty
    // and row 17 holds the average.
    if (teams == 17)
        return row == 17 ? -1 : NO_TEAM;
    return row == teams + 1 ? -1 : NO_TEAM;
}

void Draw_Finance_Page(DC_HANDLE dc) {
    Draw_News_Background(dc, "news\\finance.jpg");
    // Has to come before the first cell is formatted, or the unit grades could still be those of
    // an earlier draw.
    Clear_Position_Unit_Cache();
    bool ice_fire = Is_Ice_Or_Fire_Skin();
    for (int k = 0; k < 8; ++k) {
        // Buttons are 70 apart, like the columns from 162 on, so each caption sits over its
        // figures.
        RECT button{160 + 70 * k, 74, 230 + 70 * k, 92};
        if (!ice_fire) {
            RECT pixels;
            // The frame control is drawn in pixels, so the page rectangle is enlarged first.
            Copy_Enlarged_Rectangle(&pixels, &button);
            Draw_Frame_Control(dc, &pixels, DFC_BUTTON, DFCS_BUTTONPUSH);
        }
        char caption[64];
        Get_Finance_Column_Caption(caption, (int)sizeof caption, Get_User_Preference(FINANCE_COLUMN_PREFERENCE + k));
        if (!caption[0])
            continue;
        RECT fit = ice_fire ? RECT{button.left + 14, button.top, button.right + 10, button.bottom}
                            : RECT{button.left + 2, button.top, button.right - 2, button.bottom};
        Set_Background_Mode(dc, TRANSPARENT);
        Set_Text_Colour(dc, ice_fire ? RGB(255, 255, 255) : RGB(0, 0, 0));
        Draw_Scaled_Fitted_Text(dc, &fit, caption, 0, 7);
    }
    int conference = Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN);
    // With no valid conference chosen, the page stops after the background and column captions.
    if (conference != 0 && conference != 1)
        return;
    char league[TEXT_BUFFER_SIZE] = "", title[TEXT_BUFFER_SIZE + 16];
    Get_League_Name(conference, league);
    std::snprintf(title, sizeof title, "%s Finances", league);
    int right = Get_Standings_Title_Right();
    Draw_News_Line(dc, 12, Get_News_Title_Colour(), RECT{100, 19, right, 59}, title, DT_CENTER);
    // The hint to switch appears when there is a second league to show; 1 - conference swaps 0 and
    // 1.
    if (Get_Number_Of_Leagues() > 1) {
        char other[TEXT_BUFFER_SIZE] = "", text[TEXT_BUFFER_SIZE + 16];
        Get_League_Name(1 - conference, other);
        std::snprintf(text, sizeof text, "Click for %s", other);
        Draw_News_Line(dc, 5, Get_News_Accent_Colour(), RECT{right, 44, 580, 65}, text, DT_CENTER);
    }
    for (int r = 0; r < ROWS; ++r) {
        int code = Get_Finance_Row_Code(conference, r);
        if (code == NO_TEAM)
            continue;
        // r / 3 adds one unit of space after every third row: row 2 starts at 134 and row 3 at
        // 154, a step of 20 instead of 19.
        int top = 96 + 19 * r + r / 3;
        for (int column = 0; column < 9; ++column) {
            char text[128];
            if (!Format_Finance_Cell(code, column, text, (int)sizeof text))
                break;
            int left = Column_Left(column);
            Draw_News_Line_Fitted(dc, TABLE_FONT, Cell_Colour(code, text), RECT{left, top, left + COLUMN_WIDTHS[column], top + 16},
                           text, column == 0 ? DT_LEFT : DT_CENTER);
        }
    }
}
