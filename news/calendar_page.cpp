// The calendar page. A game counts as played once its record is finished and its week is
// not after the current one; until then the row shows the weekday and kickoff time.
#include "news/calendar_page.h"
#include "shell/timeline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "draw/draw_primitives.h"
#include "draw/skins.h"
#include "engine/game_over.h"
#include "engine/point_spreads.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "news/page_drawing.h"
#include "shell/news_page.h"

namespace {
// Weeks are numbered from 0 and both loops over the rows include this one, so the page has room
// for 22 rows.
constexpr int LAST_WEEK = 21;
constexpr int ROW_FONT = 7;
constexpr int TITLE_FONT = 13;
constexpr int NOTE_FONT = 5;
constexpr COLORREF BYE_GREY = RGB(113, 113, 113);

// Side totals and counters of a game record read here.
enum { PASS_ATTEMPTS = 5, RUSH_YARDS = 6, RUSHES = 7, PASS_YARDS = 9, TURNOVERS = 10, SACKS = 11,
       THIRD_TRIES = 14, THIRD_MADE = 15, FOURTH_TRIES = 16, FOURTH_MADE = 17, POSSESSION = 18 };
enum { RED_ZONE_TRIPS = 1, RED_ZONE_TOUCHDOWNS = 2, RED_ZONE_FIELD_GOALS = 3 };

// Indexed by the kind number stored in the column preferences, so the order must match the cases
// of Format_Calendar_Stat. The line feeds split a caption over the two lines of the column header.
const char* const CALENDAR_CAPTIONS[CALENDAR_STAT_KINDS] = {
    "Total\nYards", "Yards\nAllowed", "Passing\nYards", "Rushing\nYards", "Pass\nDefense", "Rush\nDefense",
    "Turnovers", "Takeaways", "Turnover\n+/-", "Time of\nPossession", "Yards/Play", "Yards/Play\nAllowed",
    "Third\nDown", "Fourth\nDown", "Sacks", "Sacks\nAllowed", "Red Zone\nScoring", "Red Zone\nTouchdowns",
    "Point\nSpread", "Over/Under",
};

// Left edge of statistic column k. k = 5 is valid too and gives the right edge of the last column:
// 741 with the ice and fire skins, 756 otherwise. Headers, cells and header clicks share it, so
// they stay aligned.
int Column_Left(int k) { return Is_Ice_Or_Fire_Skin() ? 381 + 72 * k : 371 + 77 * k; }

// Rows are 16 pixels apart, and those from the first playoff week on sit 3 pixels lower to set
// them off. If the playoffs begin at week 17, week 16 starts at 106 + 256 = 362 and week 17 at 106
// + 272 + 3 = 381. Painting and hit testing both rely on it.
int Row_Top(int week) {
    int top = 106 + 16 * week;
    if (week >= Get_Season_Calendar_Value(0))
        top += 3;
    return top;
}

// A negative record number means that the week has no game record; callers must be ready for the
// null this gives.
GAME_STRUCTURE* Week_Game(int team, int week) {
    int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
    return record < 0 ? nullptr : Get_Game_Record(record);
}

// Accepts null, so a lookup by Week_Game can be passed straight in.
bool Is_Played(const GAME_STRUCTURE* game, int week) {
    return game && Is_Game_Over(game) && week <= Get_Week_Index();
}

// Writes yards per play to one decimal in integer arithmetic, rounding halves away from zero.
// Doubling both sides lets half the divisor be added without a fraction: 355 yards on 62 plays
// gives (7100 + 62) / 124 = 57, shown as "5.7". For a loss the half is subtracted, since division
// truncates toward zero. No plays gives "0.0" instead of a division by zero.
void Format_Per_Play(char* text, int size, int yards, int plays) {
    if (plays == 0) {
        std::snprintf(text, (size_t)size, "0.0");
        return;
    }
    int q = (int)(((long long)yards * 20 + (yards >= 0 ? plays : -plays)) / (2LL * plays));
    // The sign is written apart: q / 10 of -3 tenths is 0, which would print "0.3".
    std::snprintf(text, (size_t)size, q < 0 ? "-%d.%01d" : "%d.%01d", std::abs(q) / 10, std::abs(q) % 10);
}

// Rounds to the nearest percent with the same doubling: 2 of 3 gives (400 + 3) / 6 = 67, shown as
// "67% (2/3)". No tries reads "0% (0/0)".
void Format_Share(char* text, int size, int made, int tries) {
    int percent = tries == 0 ? 0 : (made * 200 + tries) / (2 * tries);
    std::snprintf(text, (size_t)size, "%d%% (%d/%d)", percent, made, tries);
}
}  // namespace

// An unknown kind gives an empty caption, which the painter takes as a column without a header.
void Get_Calendar_Column_Caption(char* text, int size, int kind) {
    std::snprintf(text, (size_t)size, "%s", kind >= 0 && kind < CALENDAR_STAT_KINDS ? CALENDAR_CAPTIONS[kind] : "");
}

// The text is emptied first, so each early return leaves a blank cell. The two betting kinds are
// handled before the record is checked because they can be asked for without one; the other kinds
// need the record's totals.
void Format_Calendar_Stat(int week, int kind, char* text, int size, GAME_STRUCTURE* game, int team) {
    text[0] = 0;
    if (kind == 18 || kind == 19) {
        // The opponent code holds the team number plus one, positive for a home game and negative
        // for an away game, which leaves 0 free for "no game". For team 3, code 5 means team 4
        // visits, and -5 means team 3 plays at team 4.
        int opponent = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
        if (opponent == 0)
            return;
        int visitor = opponent > 0 ? opponent - 1 : team;
        int home = opponent > 0 ? team : -opponent - 1;
        if (visitor == ERASED_TEAM || home == ERASED_TEAM)
            return;  // a club erased since the final has no figures to set the line by
        if (kind == 18) {
            Format_Point_Spread(game, visitor, home, text, size);
        } else {
            // The figure is in tenths, and a whole number drops its decimal: 425 reads "42.5", 430
            // reads "43".
            int u = Get_Game_Over_Under(game, visitor, home);
            if (u % 10)
                std::snprintf(text, (size_t)size, "%d.%d", u / 10, u % 10);
            else
                std::snprintf(text, (size_t)size, "%d", u / 10);
        }
        return;
    }
    if (!game || game->year <= 0 || kind < 0 || kind >= CALENDAR_STAT_KINDS)
        return;
    // The side picks the team's half of the record and 1 - side the opponent's, so any other value
    // must stop here before it is used as an index.
    int side = Get_Game_Team_Side(game, team);
    if (side != 0 && side != 1)
        return;
    const int16_t* own = game->team_game_totals[side];
    const int16_t* opp = game->team_game_totals[1 - side];
    const int8_t* counters = game->team_game_stats[side];
    int value = 0;
    switch (kind) {
    case 0: value = own[RUSH_YARDS] + own[PASS_YARDS]; break;
    case 1: value = opp[RUSH_YARDS] + opp[PASS_YARDS]; break;
    case 2: value = own[PASS_YARDS]; break;
    case 3: value = own[RUSH_YARDS]; break;
    case 4: value = opp[PASS_YARDS]; break;
    case 5: value = opp[RUSH_YARDS]; break;
    case 6: value = own[TURNOVERS]; break;
    case 7: value = opp[TURNOVERS]; break;
    // Takeaways minus giveaways: 3 by the opponent against 1 of its own reads "+2". Zero has no
    // sign, and a negative value brings its own.
    case 8:
        value = opp[TURNOVERS] - own[TURNOVERS];
        std::snprintf(text, (size_t)size, value > 0 ? "+%d" : "%d", value);
        return;
    // Possession is kept in seconds: 1865 becomes "31:05".
    case 9:
        std::snprintf(text, (size_t)size, "%d:%02d", own[POSSESSION] / 60, own[POSSESSION] % 60);
        return;
    // SACKS counts the sacks a side made, so the plays on which this team was sacked are found in
    // the opponent's totals. They are added to passes and rushes to get all plays. Kind 11 is the
    // same sum with the sides exchanged.
    case 10:
        Format_Per_Play(text, size, own[RUSH_YARDS] + own[PASS_YARDS], own[PASS_ATTEMPTS] + own[RUSHES] + opp[SACKS]);
        return;
    case 11:
        Format_Per_Play(text, size, opp[RUSH_YARDS] + opp[PASS_YARDS], opp[PASS_ATTEMPTS] + opp[RUSHES] + own[SACKS]);
        return;
    case 12: Format_Share(text, size, own[THIRD_MADE], own[THIRD_TRIES]); return;
    case 13: Format_Share(text, size, own[FOURTH_MADE], own[FOURTH_TRIES]); return;
    case 14: value = own[SACKS]; break;
    case 15: value = opp[SACKS]; break;
    // A red zone score is a touchdown or a field goal; kind 17 counts touchdowns alone over the
    // same trips.
    case 16:
        Format_Share(text, size, counters[RED_ZONE_TOUCHDOWNS] + counters[RED_ZONE_FIELD_GOALS],
                     counters[RED_ZONE_TRIPS]);
        return;
    case 17: Format_Share(text, size, counters[RED_ZONE_TOUCHDOWNS], counters[RED_ZONE_TRIPS]); return;
    }
    // Reached by the kinds that are one plain number; those with a format of their own have
    // returned already.
    std::snprintf(text, (size_t)size, "%d", value);
}

// All four cells are emptied before the schedule is looked at, so a false return still leaves
// valid strings. Each cell holds 127 characters and the terminator.
bool Format_Calendar_Row_Cells(int team, int week, char cells[4][128]) {
    for (int i = 0; i < 4; ++i)
        cells[i][0] = 0;
    int opponent_code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
    if (opponent_code == 0)
        return false;
    bool home = opponent_code > 0;
    int opponent = home ? opponent_code - 1 : -opponent_code - 1;
    GAME_STRUCTURE* game = Week_Game(team, week);
    bool played = Is_Played(game, week);
    char text[TEXT_BUFFER_SIZE];

    Get_Week_Name(week, text);
    // The week of the league title games is named after the viewed team's own league. Divisions
    // are numbered through, four to a league, so divisions 0 to 3 give league 0 and 4 to 7 give
    // league 1.
    if (Find_Text_No_Case(text, "conference") >= 0 || Find_Text_No_Case(text, "title game") >= 0) {
        char league[TEXT_BUFFER_SIZE] = "";
        Get_League_Name(Get_Team_Stat(team, TEAM_DIVISION) / 4, league);
        std::snprintf(cells[0], 128, "%.100s Title", league);
    } else {
        std::snprintf(cells[0], 128, "%.127s", text);
    }

    Get_Team_Short_Name(opponent, text);
    std::snprintf(cells[1], 128, home ? "%s" : "at %s", text);
    // The mark is for games still to come, the current week included. strncat writes its
    // terminator after the counted characters, hence 127 and not 128 less the length.
    if (Get_Calendar_PBP_Flag(team, week) && week >= Get_Week_Index())
        std::strncat(cells[1], " (LIVE)", 127 - std::strlen(cells[1]));

    if (played) {
        // The result is told from the viewed team's side, while the score cell below puts the
        // higher score first. A 17-24 loss therefore reads "L" beside "24-17".
        int side = Get_Game_Team_Side(game, team);
        int own = game->score[side == 1 ? 1 : 0], other = game->score[side == 1 ? 0 : 1];
        char record[64];
        Format_Team_Schedule_Record(team, week + 1, record, (int)sizeof record);
        // "0-0" beside a finished game would tell nothing, so the team's record string replaces
        // it.
        if (std::strcmp(record, "0-0") == 0)
            Get_Team_Record_String(record, team);
        std::snprintf(cells[2], 128, "%s (%s)", own > other ? "W" : own < other ? "L" : "T", record);
        int high = game->score[1] >= game->score[0] ? game->score[1] : game->score[0];
        int low = game->score[1] >= game->score[0] ? game->score[0] : game->score[1];
        // Regulation lasts 3600 seconds, so more elapsed time means overtime.
        std::snprintf(cells[3], 128, "%d-%d%s", high, low, game->elapsed > 3600 ? " (OT)" : "");
    } else {
        int weekday = Get_Team_Schedule_Stat(team, week, SCHEDULE_WEEKDAY);
        // Weekdays 0 to 6 are entries 21 to 27 of the string table; the range check keeps other
        // values from fetching an unrelated text.
        std::snprintf(cells[2], 128, "%s", weekday >= 0 && weekday <= 6 ? Get_String_Table_Text(21 + weekday) : "ERROR");
        int kickoff = Get_Team_Schedule_Stat(team, week, SCHEDULE_KICKOFF);
        // Turns a 24-hour hhmm number into 12-hour time. Taking 100 off before the remainder and
        // adding 1 after it makes noon 12 and not 0: 1230 gives 11 % 12 + 1 = 12, "12:30", and
        // 2015 gives 19 % 12 + 1 = 8, "8:15".
        std::snprintf(cells[3], 128, "%d:%02d", (kickoff - 100) / 100 % 12 + 1, kickoff % 100);
    }
    return true;
}

int Draw_Calendar_Week_Row(DC_HANDLE dc, int week) {
    int team = Get_Viewed_Team();
    int top = Row_Top(week);
    // Nine cells need ten edges: four fixed ones for the text cells, then the six from
    // Column_Left. Cell i runs from edge i to edge i + 1.
    int edges[10] = {5, 110, 220, 295};
    for (int k = 0; k <= 5; ++k)
        edges[4 + k] = Column_Left(k);
    auto cell = [&](int i) { return RECT{edges[i], top, edges[i + 1], top + 16}; };
    char cells[4][128];
    if (!Format_Calendar_Row_Cells(team, week, cells)) {
        // A week without a game is a bye only before the playoffs; later the row stays blank and
        // is reported as not drawn.
        if (week >= Get_Season_Calendar_Value(0))
            return 0;
        // In the 1960 season the first two weeks stay blank as well when the team has no game in
        // them.
        if (Get_Current_Year() == 1960 && (week == 0 || week == 1))
            return 0;
        char name[TEXT_BUFFER_SIZE];
        Get_Week_Name(week, name);
        Draw_News_Line(dc, ROW_FONT, BYE_GREY, cell(0), name, DT_CENTER);
        Draw_News_Line(dc, ROW_FONT, BYE_GREY, cell(1), "Bye Week", DT_LEFT);
        return 1;
    }
    // Home and away games are told apart by swapping the two colours: the week name takes the one
    // that the rest of the row does not use.
    bool home = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) > 0;
    COLORREF main = home ? Get_News_Plain_Colour() : Get_News_Accent_Colour();
    COLORREF first = home ? Get_News_Accent_Colour() : Get_News_Plain_Colour();
    Draw_News_Line(dc, ROW_FONT, first, cell(0), cells[0], DT_CENTER);
    Draw_News_Line_Fitted(dc, ROW_FONT, main, cell(1), cells[1], DT_LEFT);
    Draw_News_Line(dc, ROW_FONT, main, cell(2), cells[2], DT_CENTER);
    Draw_News_Line(dc, ROW_FONT, main, cell(3), cells[3], DT_CENTER);
    // May be null for a game without a record; Format_Calendar_Stat then leaves the cells blank
    // except for the betting kinds.
    GAME_STRUCTURE* game = Week_Game(team, week);
    for (int k = 0; k < 5; ++k) {
        char text[128];
        Format_Calendar_Stat(week, Get_User_Preference(CALENDAR_COLUMN_PREFERENCE + k), text, (int)sizeof text, game,
                             team);
        Draw_News_Line_Fitted(dc, ROW_FONT, main, cell(4 + k), text, DT_CENTER);
    }
    return 1;
}

void Paint_Calendar_News_Page(DC_HANDLE dc) {
    int team = Get_Viewed_Team();
    Draw_News_Background(dc, "News\\Calendar.jpg");
    char name[TEXT_BUFFER_SIZE], record[64], title[TEXT_BUFFER_SIZE + 80];
    Get_Team_Short_Name(team, name);
    Get_Team_Record_String(record, team);
    std::snprintf(title, sizeof title, "%s (%s)", name, record);
    Draw_News_Line(dc, TITLE_FONT, Get_News_Title_Colour(), RECT{24, 19, 322, 59}, title, DT_CENTER);
    Draw_News_Line(dc, NOTE_FONT, Get_News_Accent_Colour(), RECT{415, 44, 561, 64}, "Click to Change Team", DT_CENTER);
    COLORREF caption_colour = Get_News_Title_Colour();
    for (int k = 0; k < 5; ++k) {
        char caption[64];
        Get_Calendar_Column_Caption(caption, (int)sizeof caption, Get_User_Preference(CALENDAR_COLUMN_PREFERENCE + k));
        if (!caption[0])
            continue;
        RECT r{Column_Left(k), 68, Column_Left(k + 1), 101};
        Set_Text_Colour(dc, caption_colour);
        Set_Background_Mode(dc, TRANSPARENT);
        Draw_Scaled_Fitted_Text(dc, &r, caption, 0, 7);
    }
    // Remembers the lowest row drawn, -1 for none. The hint is placed at 378 to 442, where the row
    // of week 18 or later would run into it, so it is left out once such a row exists.
    int last = -1;
    for (int week = 0; week <= LAST_WEEK; ++week)
        if (Draw_Calendar_Week_Row(dc, week))
            last = week;
    if (last <= 17)
        Draw_News_Text(dc, NOTE_FONT, Get_News_Accent_Colour(), RECT{376, 378, 756, 442},
                       "Click column header (e.g. \"Point Spread\") to change stat shown",
                       DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

// Tests the same row positions the painter uses. Weeks without a game are passed over, so a bye
// row cannot be hit although it is drawn.
int Get_Calendar_Row_At(int x, int y) {
    int team = Get_Viewed_Team();
    for (int week = 0; week <= LAST_WEEK; ++week) {
        if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) == 0)
            continue;
        int top = Row_Top(week);
        if (Is_Inside_Rect(RECT{2, top, 638, top + 16}, x, y))
            return week;
    }
    return -1;
}

// The answer is yes or no, not a week number: 1 over a column header, the title band or a game's
// row.
int Calendar_Click_Week(int x, int y) {
    for (int k = 0; k < 5; ++k)
        if (Is_Inside_Rect(RECT{Column_Left(k), 68, Column_Left(k + 1), 101}, x, y))
            return 1;
    if (Is_Inside_Rect(RECT{0, 12, 768, 66}, x, y))
        return 1;
    return Get_Calendar_Row_At(x, y) >= 0 ? 1 : 0;
}

// A click on the current or a later week offers to advance the season to it, and counts as handled
// whatever the user answers. An earlier week opens its game on the games page.
int Calendar_Go_To_Week(int x, int y) {
    int week = Get_Calendar_Row_At(x, y);
    if (week < 0)
        return 0;
    int now = Get_Week_Index();
    if (week >= now) {
        Confirm_Advance_Season(now, week);
        return 1;
    }
    int record = Get_Team_Schedule_Stat(Get_Viewed_Team(), week, SCHEDULE_GAME_RECORD);
    GAME_STRUCTURE* game = record < 0 ? nullptr : Get_Game_Record(record);
    // An earlier week without a finished record has nothing to show, so the click is reported as
    // not handled.
    if (!game || !Is_Game_Over(game))
        return 0;
    // Stored before the page is switched, so that the games page comes up with this game already
    // chosen.
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, record);
    Show_News_Page(NEWS_PAGE_GAMES);
    return 1;
}
