// The playoffs page. A slot holds its team and, for a decided game, the winner's score;
// the boxes' second lines show the deciding game's score, higher first. In the off-season
// the bracket is the season just finished: its title game and its teams' records.
#include "news/playoffs_page.h"

#include <cstdio>

#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "news/page_drawing.h"
#include "season/season_driver.h"
#include "setup/super_bowls.h"
#include "shell/news_page.h"

namespace {
// Slots run round by round: 0..15 the first column, 16..23, 24..27 and 28..29 the columns after
// it, and 30 the champion. The geometry, the feeder arithmetic and the week of a game all rest on
// this numbering.
constexpr int SLOTS = NUMBER_OF_PLAYOFF_SLOTS;
constexpr int NAME_FONT = 6;

bool Has_Team(int slot) { return Get_Playoff_Team(slot) != NO_TEAM && Get_Playoff_Team(slot) >= 0; }

// 0 an empty entry slot, 1 a filled entry slot, 2 a result slot.
int Slot_Class(int slot) {
    // An empty slot that still waits for its feeders' game is also class 2, so it gets a box
    // before there is a winner.
    if (!Is_Playoff_Entry_Slot(slot))
        return 2;
    return Has_Team(slot) ? 1 : 0;
}

// Rectangle of a single text line, in page units before scaling. Each later slot sits midway
// between its two feeders: slots 0 and 1 have tops 66 and 86, slot 16 has 48 * 16 - 692 = 76, and
// slot 24 has 100, between 76 and 124. Changing one column's numbers means changing those to its
// right. The extra 4 on even slots draws the two opponents of a pair closer together.
RECT Base_Rect(int s) {
    int left, top;
    if (s < 16) {
        left = 30;
        top = 62 + 24 * s + (s % 2 == 0 ? 4 : 0);
    } else if (s < 24) {
        left = 155;
        top = 48 * s - 692;
    } else if (s < 28) {
        left = 280;
        top = 96 * s - 2204;
    } else if (s < 30) {
        left = 405;
        top = 192 * s - 5228;
    } else {
        left = 530;
        top = 244;
    }
    return RECT{left, top, left + 110, top + 14};
}

// Gives the upper (which 0) or lower (which 1) slot whose winner moves into this one: 16 is fed by
// 0 and 1, 24 by 16 and 17, 30 by 28 and 29. Below slot 16 the result would be negative, so
// callers must rule those slots out first.
int Feeder(int slot, int which) { return 2 * slot - 32 + which; }

// The range test comes before the lookup. With the all-computer preference set no team counts as
// human, so all names take the ordinary colours.
bool Human_Team(int team) {
    return team >= 0 && team < MAX_LEAGUE_TEAMS && Is_Human_Team(team) &&
           !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
}

COLORREF Team_Colour(int team) {
    bool dark = Get_User_Preference(PREFERENCE_DARK_TEXT) != 0;
    // A playoff loss in the current year mutes the team's colour in every slot it holds, including
    // those of rounds it won.
    bool lost = Get_Team_Current_Yearly_Char(team, YEARLY_PLAYOFF_LOSSES) != 0;
    if (Human_Team(team))
        return lost ? (dark ? RGB(80, 80, 180) : RGB(255, 170, 170)) : (dark ? RGB(30, 30, 130) : RGB(255, 215, 215));
    return lost ? (dark ? RGB(160, 70, 70) : RGB(170, 166, 46)) : (dark ? RGB(130, 30, 30) : RGB(255, 249, 69));
}


// The slot holding the point (either line), -1 for none.
int Slot_At(int x, int y) {
    // Empty slots are passed over, so hovering and clicking ignore their boxes. A filled entry
    // slot returns the same rectangle for both lines, which makes its second test redundant but
    // harmless.
    for (int s = 0; s < SLOTS; ++s) {
        if (!Has_Team(s))
            continue;
        for (int line = 0; line < 2; ++line)
            if (Is_Inside_Rect(Get_Playoff_Slot_Rect(s, line), x, y))
                return s;
    }
    return -1;
}

// The week of the game that filled a result slot: the playoffs' first week for the first
// round's winners, one week later for each round after it.
int Deciding_Week(int slot) {
    int round = slot < 24 ? 0 : slot < 28 ? 1 : slot < 30 ? 2 : 3;
    return Get_First_Playoff_Week() + round;
}

int Feeders_Game(int slot) {
    if (slot < 16)
        return -1;
    return Find_Game_Between(Get_Playoff_Team(Feeder(slot, 0)), Get_Playoff_Team(Feeder(slot, 1)),
                             Deciding_Week(slot));
}

// Scaled vertical centre of the slot, where the connectors meet it. The two lines shift by equal
// amounts up and down, so the centre is the same for one-line and two-line slots: slot 16 gives 83
// either way.
int Middle_Pixel(int slot) {
    RECT top = Get_Playoff_Slot_Rect(slot, 0), bottom = Get_Playoff_Slot_Rect(slot, 1);
    RECT area = Get_Page_Area();
    return Enlarge_Y_Coordinate(&area, (top.top + bottom.bottom) / 2);
}
}  // namespace

// Both buffers are emptied before any check, so a bad or empty slot leaves two empty strings. An
// entry slot fills only the first line, and the drawing code relies on the empty second one to
// skip it.
void Format_Playoff_Slot_Lines(int slot, char* line0, int size0, char* line1, int size1) {
    line0[0] = 0;
    line1[0] = 0;
    if (slot < 0 || slot >= SLOTS || !Has_Team(slot))
        return;
    int team = Get_Playoff_Team(slot);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Short_Name(team, name);
    if (Is_Playoff_Entry_Slot(slot)) {
        if (team == ERASED_TEAM)
            return;  // a club erased since the final: its name and record went with it
        char record[32];
        Get_Team_Yearly_Record_String(record, team, Get_Season_Number() - Get_Season_Index());
        std::snprintf(line0, (size_t)size0, "%s (%s)", name, record);
        return;
    }
    std::snprintf(line0, (size_t)size0, "%s", name);
    // The two feeders hold the scores of the game that filled this slot; 17 and 24 are written as
    // "24-17" whichever feeder won.
    int a = Get_Playoff_Score(Feeder(slot, 0)), b = Get_Playoff_Score(Feeder(slot, 1));
    std::snprintf(line1, (size_t)size1, "%d-%d", a > b ? a : b, a > b ? b : a);
}

// Beyond the first column a slot counts as an entry when both its feeders are empty and are
// entries themselves, as for a team that skips a round. The recursion ends below slot 16. If 0 and
// 1 are empty, 16 is an entry; once either holds a team, 16 is a result slot.
int Is_Playoff_Entry_Slot(int slot) {
    if (slot < 0 || slot >= SLOTS)
        return 0;
    if (slot < 16)
        return 1;
    int a = Feeder(slot, 0), b = Feeder(slot, 1);
    return !Has_Team(a) && !Has_Team(b) && Is_Playoff_Entry_Slot(a) && Is_Playoff_Entry_Slot(b) ? 1 : 0;
}

int Is_Playoff_Slot_Boxed(int slot) {
    if (slot < 0 || slot >= SLOTS || Slot_Class(slot) == 0)
        return 0;
    // A season without a final (one conference, or no title game between the conferences)
    // ends in slot 28: the final's slot stays empty and undrawn.
    return slot != CHAMPION_SLOT || Get_Champion_Slot() == CHAMPION_SLOT ? 1 : 0;
}

RECT Get_Playoff_Slot_Rect(int slot, int line) {
    if (slot < 0 || slot >= SLOTS)
        return RECT{0, 0, 0, 0};
    RECT r = Base_Rect(slot);
    if (Slot_Class(slot) == 1)
        return r;
    int shift = line == 0 ? -7 : 7;
    r.top += shift;
    r.bottom += shift;
    return r;
}

// Matches the pair with either team at home. The scan runs from the highest record down, so the
// highest-numbered match wins; -1 means no record exists.
int Find_Game_Between(int team_a, int team_b, int week) {
    for (int n = NUMBER_OF_GAME_RECORDS - 1; n >= 0; --n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        if (game && game->week == week &&
            ((game->visitor == team_a && game->home == team_b) || (game->visitor == team_b && game->home == team_a)))
            return n;
    }
    return -1;
}

// Up to 99 the numeral is looked up under the year n + 1965. From 100 to 399 the hundreds become a
// C prefix and the rest is looked up: 158 gives "C" and the entry for 2023. From 400 on, plain
// digits are used.
void Format_Title_Game_Number(int n, char* text, int size) {
    char numeral[TEXT_BUFFER_SIZE];
    if (n < 100) {
        Get_Super_Bowl_Field(numeral, n + 1965, 0);
        std::snprintf(text, (size_t)size, "%s", numeral);
        return;
    }
    if (n >= 400) {
        char out[TEXT_BUFFER_SIZE];
        Format_Number_With_Commas(n, out);
        std::snprintf(text, (size_t)size, "%s", out);
        return;
    }
    Get_Super_Bowl_Field(numeral, n % 100 + 1965, 0);
    std::snprintf(text, (size_t)size, "%s%s", n < 200 ? "C" : n < 300 ? "CC" : "CCC", numeral);
}

void Format_Playoffs_Title(char* text, int size) {
    char number[32];
    Format_Title_Game_Number(Get_Season_Year() - 1965, number, (int)sizeof number);
    std::snprintf(text, (size_t)size, "Super Bowl %s", number);
}

void Draw_Playoffs_Page(DC_HANDLE dc) {
    Draw_News_Background(dc, "news\\playoffs.jpg");
    bool ice_fire = Is_Ice_Or_Fire_Skin();
    int first_playoff_week = Get_Season_Calendar_Value(0);
    // The notice shows while the week index is below the first playoff week, or below 2 if that
    // value is smaller.
    if (Get_Week_Index() < (first_playoff_week > 2 ? first_playoff_week : 2))
        Draw_News_Line(dc, 10, RGB(212, 212, 212), ice_fire ? RECT{160, 24, 461, 46} : RECT{160, 4, 461, 26},
                       "If the season ended today...", DT_CENTER);
    if (Get_Champion_Slot() == CHAMPION_SLOT) {
        char title[48];
        Format_Playoffs_Title(title, (int)sizeof title);
        RECT top = Get_Playoff_Slot_Rect(30, 0), bottom = Get_Playoff_Slot_Rect(30, 1);
        if (Is_Earth_Skin()) {
            int height = bottom.bottom - top.top;
            Draw_News_Line(dc, 20, RGB(0, 0, 0), RECT{top.left, top.top - height, top.right, top.top}, title, DT_CENTER);
        } else {
            // Outside the earth skin the title takes the column of slots 28 and 29 at the
            // champion's height, in the space between those two boxes.
            RECT left = Get_Playoff_Slot_Rect(28, 0);
            Draw_News_Line(dc, 20, Is_Fire_Skin() ? RGB(215, 218, 170) : RGB(255, 255, 255),
                           RECT{left.left, top.top, left.right, bottom.bottom}, title, DT_CENTER);
        }
    }
    if (Is_Robotic_Skin())
        Draw_News_Text(dc, 10, RGB(212, 212, 212), RECT{471, 38, 617, 110}, "World\nChampions",
                       DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    // Connectors.
    RECT area = Get_Page_Area();
    // Half the scaled 15-unit gap between columns (125 apart, 110 wide). Subtracting two scaled
    // positions cancels the page's own offset.
    int h = (Enlarge_X_Coordinate(&area, 15) - Enlarge_X_Coordinate(&area, 0)) / 2;
    for (int s = 16; s < SLOTS; ++s) {
        // A result slot whose lower feeder is an empty entry gets no lines, since that feeder has
        // no box to join.
        if (Slot_Class(s) != 2 || Slot_Class(Feeder(s, 1)) == 0 || !Is_Playoff_Slot_Boxed(s))
            continue;
        int left = Enlarge_X_Coordinate(&area, Base_Rect(s).left);
        int m = Middle_Pixel(s);
        // The bars reach 5 pixels into the boxes at both ends, so the connectors must be drawn
        // before the boxes, which then cover the ends.
        RECT bar{left - h - 1, m - 2, left + 5, m + 2};
        Fill_Solid_Rect(&bar, dc, RGB(0, 0, 0));
        int right = Enlarge_X_Coordinate(&area, Base_Rect(Feeder(s, 0)).right);
        int m0 = Middle_Pixel(Feeder(s, 0)), m1 = Middle_Pixel(Feeder(s, 1));
        for (int mf : {m0, m1}) {
            RECT feeder_bar{right - 5, mf - 2, right + h + 2, mf + 2};
            Fill_Solid_Rect(&feeder_bar, dc, RGB(0, 0, 0));
        }
        RECT vertical{right + h - 2, m0 < m1 ? m0 : m1, right + h + 2, m0 < m1 ? m1 : m0};
        Fill_Solid_Rect(&vertical, dc, RGB(0, 0, 0));
    }
    // Boxes.
    char box[SKIN_PATH_SIZE] = "News\\Box.png";
    Get_Skin_File_Path(box, (int)sizeof box);
    for (int s = 0; s < SLOTS; ++s) {
        if (!Is_Playoff_Slot_Boxed(s))
            continue;
        RECT top = Get_Playoff_Slot_Rect(s, 0), bottom = Get_Playoff_Slot_Rect(s, 1);
        // The box extends 4 units beyond the text on each side and spans both lines: 36 high for a
        // result slot, 22 for a filled entry.
        RECT grown{top.left - 4, top.top - 4, top.right + 4, bottom.bottom + 4};
        Draw_Cached_Image_Fit(dc, box, grown.left, grown.top, grown.right - grown.left, grown.bottom - grown.top, 1);
    }
    // Texts.
    for (int s = 0; s < SLOTS; ++s) {
        if (!Has_Team(s))
            continue;
        int team = Get_Playoff_Team(s);
        char line0[TEXT_BUFFER_SIZE + 32], line1[32];
        Format_Playoff_Slot_Lines(s, line0, (int)sizeof line0, line1, (int)sizeof line1);
        COLORREF colour = Team_Colour(team);
        Draw_News_Line_Fitted(dc, NAME_FONT, colour, Get_Playoff_Slot_Rect(s, 0), line0, DT_CENTER);
        if (line1[0])
            Draw_News_Line(dc, NAME_FONT, colour, Get_Playoff_Slot_Rect(s, 1), line1, DT_CENTER);
    }
}

int Handle_Playoffs_Page_Hover(int x, int y) {
    int s = Slot_At(x, y);
    if (s < 0)
        return 0;
    // Uses the same conditions as the click handler, so the page reports a hover exactly where a
    // click would open something; keep the two in step.
    return Is_Playoff_Entry_Slot(s) ? Get_Playoff_Team(s) != ERASED_TEAM : Feeders_Game(s) >= 0;
}

void Handle_Playoffs_Page_Click(int x, int y) {
    int s = Slot_At(x, y);
    if (s < 0)
        return;
    if (Is_Playoff_Entry_Slot(s)) {
        if (Get_Playoff_Team(s) == ERASED_TEAM)
            return;
        // The preference is stored before the page is shown, so the team is already selected when
        // the calendar opens. The game record below follows the same order.
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, Get_Playoff_Team(s));
        Show_News_Page(NEWS_PAGE_CALENDAR);
        return;
    }
    int record = Feeders_Game(s);
    if (record < 0)
        return;
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, record);
    Show_News_Page(NEWS_PAGE_GAMES);
}
