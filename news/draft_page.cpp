// The draft page. "Previous Year" reaches back 25 seasons although its text greys out at
// the league's first year: the picks of players who came with the league stay listed.
#include "news/draft_page.h"

#include <cstdio>
#include <initializer_list>

#include "dialogs/player_card.h"
#include "draw/skins.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/page_drawing.h"
#include "platform/window/app.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "shell/dialog_dispatch.h"
#include "shell/main_window_geometry.h"
#include "shell/sound_effects.h"

namespace {
constexpr int ROW_FONT = 9;
constexpr int COLLEGE_DRAFT_DIALOG = 170;
constexpr int NO_FORFEIT = 128;
constexpr RECT PREVIOUS_YEAR = {2, 0, 141, 27};
constexpr RECT NEXT_YEAR = {627, 0, 768, 27};
constexpr RECT PREVIOUS_ROUND = {2, 31, 141, 58};
constexpr RECT NEXT_ROUND = {627, 31, 768, 58};

int Year_Shown() { return Get_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR); }
int Round_Shown() { return Get_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND); }
// The season index counts from 0 at the league's first year: a start in 1970 and index 5 give
// 1975.
int Season_Year() { return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX); }
// Rows count from 0 and rounds from 1, while overall picks count from 1. With 32 teams, row 4 of
// round 3 is pick 32 * 2 + 4 + 1 = 69. Past years are numbered with today's team count too.
int Overall_Pick(int row) { return Get_Number_Of_Teams() * (Round_Shown() - 1) + row + 1; }
// The draft's own round counts from 0, unlike the page's round, and a value of DRAFT_ROUNDS or
// more means that no draft is running.
bool Draft_Running() { return Get_User_Preference(PREFERENCE_DRAFT_ROUND) < DRAFT_ROUNDS; }

bool Has_Player(int year, int overall) {
    int team, slot;
    return Get_Draft_Pick_Player(&team, &slot, year, overall) != 0;
}

// The row under the point; -1 for none.
int Row_At(int x, int y) {
    // Goes through the rectangles the rows are painted in, so a change to the layout carries over
    // to the clicks.
    int teams = Get_Number_Of_Teams();
    for (int row = 0; row < teams; ++row)
        if (Is_Inside_Rect(Get_Draft_Row_Rect(row), x, y))
            return row;
    return -1;
}

// Whether a pick of the current draft year is behind the draft: the running draft is past
// it, or the draft of this season's year has run (the off-season is over and next year's
// class is not the one listed). Such a pick without a player reads as one of an earlier
// year: a club passed it, or its player has left.
bool Is_Pick_Made(int year, int overall) {
    if (year != Get_Current_Draft_Year())
        return false;
    // The right side is the overall number of the pick now due. With 32 teams, draft round 1 and
    // pick 4, it is 37: picks 1 to 36 are behind the draft, 37 itself is not.
    if (Draft_Running())
        return overall < Get_User_Preference(PREFERENCE_DRAFT_ROUND) * Get_Number_Of_Teams() +
                             Get_User_Preference(PREFERENCE_DRAFT_PICK) + 1;
    return Get_User_Preference(PREFERENCE_WEEK_INDEX) != OFFSEASON_WEEK && year == Season_Year();
}

// Draws the caption alone. The grey of a disabled button is just a look: Draft_Page_Click applies
// its own limits, and Draft_Page_Hit_Test reports the button either way.
void Draw_Button(DC_HANDLE dc, RECT r, const char* text, bool enabled, bool left) {
    bool ice_fire = Is_Ice_Or_Fire_Skin();
    COLORREF colour = enabled ? (ice_fire ? RGB(255, 255, 255) : Get_News_Plain_Colour())
                              : (ice_fire ? RGB(170, 170, 170) : RGB(113, 113, 113));
    // This skin centres the caption over the full rectangle; the others set it in from the
    // button's outer edge.
    if (Is_Robotic_Skin()) {
        Draw_News_Line(dc, ROW_FONT, colour, r, text, DT_CENTER);
        return;
    }
    if (left)
        r.left += 22;
    else
        r.right -= 27;
    Draw_News_Line(dc, ROW_FONT, colour, r, text, left ? DT_LEFT : DT_RIGHT);
}
}  // namespace

void Prepare_Draft_Page() {
    // The page opens on the running draft's round, and on next year's class once the pool
    // holds it.
    if (College_Draft_In_Progress())
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, Get_User_Preference(PREFERENCE_DRAFT_ROUND) + 1);
    else if (Get_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND) == 0)
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, 1);
    // This can be one year too far while a draft runs with a large pool, since
    // Get_Current_Draft_Year does not move on until the draft is over. Paint_Draft_News_Page
    // brings it back before anything is drawn.
    Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, Season_Year() + (Get_Draft_Pool_Size() > 100 ? 1 : 0));
}

// The latest year the page can show. It moves on to next year's class when the pool is large
// enough, no draft is running and the week index is not 100; if one of these fails, it stays at
// the season's year.
int Get_Current_Draft_Year() {
    int year = Season_Year();
    if (Get_Draft_Pool_Size() > 100 && !Draft_Running() && Get_User_Preference(PREFERENCE_WEEK_INDEX) != 100)
        ++year;
    return year;
}

int Get_Draft_Pick_Player(int* team, int* slot, int year, int overall) {
    *team = NO_TEAM;
    *slot = -1;
    // Searches the rosters of the league's teams and stops at the first match; on a miss the
    // outputs keep NO_TEAM and -1. A player who is on none of these rosters is not found, so his
    // pick counts as one without a player. The page runs this search for each row it paints.
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM nt = static_cast<TNUM>(t);
            INDEX ns = static_cast<INDEX>(s);
            if (!Is_Valid_Player(nt, ns))
                continue;
            // The draft record packs team and year as (team + 1) * 10000 + year: 121995 is a pick
            // of team 11 in 1995. The overall pick is in the last three digits of the draft slot.
            if (Get_Player_Vital_Stat(nt, ns, VITAL_DRAFT_RECORD) % 10000 == year &&
                Get_Player_Vital_Stat(nt, ns, VITAL_DRAFT_SLOT) % 1000 == overall) {
                *team = t;
                *slot = s;
                return 1;
            }
        }
    return 0;
}

RECT Get_Draft_Row_Rect(int row) {
    int column = row / 18, line = row % 18;
    return RECT{300 * column + 20, 20 * line + 70, 300 * column + 320, 20 * line + 90};
}

// The cases are tried in a fixed order: a player still in the league, a recorded forfeit, a pick
// already behind, a pick still to come. A row that fits none keeps its empty text.
void Format_Draft_Pick_Row(int row, char* text, int size, COLORREF* colour) {
    text[0] = 0;
    *colour = Get_News_Plain_Colour();
    int year = Year_Shown();
    int f = Overall_Pick(row);
    int current = Get_Current_Draft_Year();
    int team, slot;
    if (Get_Draft_Pick_Player(&team, &slot, year, f)) {
        TNUM t = static_cast<TNUM>(team);
        INDEX s = static_cast<INDEX>(slot);
        // A record below 10000 names no team and gives -1 here; the abbreviation then stays empty.
        int drafting = Get_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD) / 10000 - 1;
        char abbreviation[TEAM_STRING_SIZE] = "", name[TEXT_BUFFER_SIZE];
        if (Is_Valid_Team(drafting))
            Get_Team_String(abbreviation, drafting, TEAM_ABBREVIATION);
        Get_Player_Full_Name_Unadjusted(t, s, name);
        int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
        const char* position_text =
            position >= 0 && position <= 14 ? Get_String_Table_Text(59 + position) : position == 15 ? "Any" : "";
        std::snprintf(text, (size_t)size, "%3d) %s: %s, %s", f, abbreviation, name, position_text);
        // The range is checked first because the team number comes out of player data and may be
        // -1. Picks of human-run teams stand out in the accent colour.
        if (drafting >= 0 && drafting < MAX_LEAGUE_TEAMS && Is_Active_Team(drafting) && Is_Human_Team(drafting))
            *colour = Get_News_Accent_Colour();
        return;
    }
    // Must come before the test for past picks: a forfeited pick has no player either and would
    // read as one whose player has left.
    int forfeited = Find_Draft_Pick_Record(year, f);
    if (forfeited != NO_FORFEIT && Is_Valid_Team(forfeited)) {
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(forfeited, name);
        std::snprintf(text, (size_t)size, "%3d) (Forfeited by %s)", f, name);
        return;
    }
    if (year < current || Is_Pick_Made(year, f)) {
        std::snprintf(text, (size_t)size, "%3d) Player no longer in league", f);
        *colour = RGB(113, 113, 113);
        return;
    }
    // Picks still to come are listed for the current class alone, and only once its pool is
    // filled.
    if (year == current && Get_Draft_Pool_Size() > 100) {
        // The draft order gives the team whose turn the row originally is; the owner is whoever
        // holds that pick now. Rounds count from 0 in this call, hence the - 1.
        int m = Get_Draft_Order_Team(row);
        // The cast keeps the value within 0 to 255. A set high bit marks a forfeited pick, and as
        // a negative number it would pass the test for less than 0x80.
        int owner = (uint8_t)Get_Draft_Pick_Owner(0, Round_Shown() - 1, m);
        bool dark = Get_User_Preference(PREFERENCE_DARK_TEXT) != 0;
        *colour = dark ? RGB(30, 30, 130) : RGB(255, 215, 215);
        char name[TEXT_BUFFER_SIZE];
        if (owner < 0x80 && Is_Active_Team(owner)) {
            Get_Team_Full_Name(owner, name);
            // A traded pick also names the team it came from.
            if (owner == m) {
                std::snprintf(text, (size_t)size, "%3d) %s", f, name);
            } else {
                char abbreviation[TEAM_STRING_SIZE] = "";
                if (Is_Valid_Team(m))
                    Get_Team_String(abbreviation, m, TEAM_ABBREVIATION);
                std::snprintf(text, (size_t)size, "%3d) %s (from %s)", f, name, abbreviation);
            }
        } else {
            // The low seven bits still name the team: 0x85 reads as forfeited by team 5.
            Get_Team_Full_Name(owner & 0x7F, name);
            std::snprintf(text, (size_t)size, "%3d) Forfeited (by %s)", f, name);
        }
    }
}

void Paint_Draft_News_Page(DC_HANDLE dc) {
    Draw_News_Background(dc, "News\\Draft.jpg");
    // A round outside the draft's (a damaged saved game) shows the first.
    if (Round_Shown() < 1 || Round_Shown() > DRAFT_ROUNDS)
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, 1);
    // The year is limited before the title, the buttons and the rows are drawn, because they all
    // read it back from the preference.
    int current = Get_Current_Draft_Year();
    if (Year_Shown() > current)
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, current);
    bool ice_fire = Is_Ice_Or_Fire_Skin();
    char title[64];
    std::snprintf(title, sizeof title, "%d Draft: Round %d", Year_Shown(), Round_Shown());
    Draw_News_Line(dc, Is_Robotic_Skin() ? 13 : ice_fire ? 11 : 12, Get_News_Title_Colour(), RECT{140, 4, 640, 54},
                   title, DT_CENTER);
    Draw_Button(dc, PREVIOUS_YEAR, "Previous Year", Year_Shown() > Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), true);
    Draw_Button(dc, NEXT_YEAR, "Next Year", Year_Shown() < current, false);
    Draw_Button(dc, PREVIOUS_ROUND, "Previous Round", Round_Shown() > 1, true);
    Draw_Button(dc, NEXT_ROUND, "Next Round", Round_Shown() < DRAFT_ROUNDS, false);
    int teams = Get_Number_Of_Teams();
    for (int row = 0; row < teams; ++row) {
        char text[TEXT_BUFFER_SIZE];
        COLORREF colour;
        Format_Draft_Pick_Row(row, text, (int)sizeof text, &colour);
        Draw_News_Line_Fitted(dc, ROW_FONT, colour, Get_Draft_Row_Rect(row), text, DT_LEFT);
    }
}

// Returns 1 over a button, 2 over a row that a click would act on and 0 elsewhere. The row tests
// repeat those of Draft_Page_Click, so the two must be changed together.
int Draft_Page_Hit_Test(int x, int y) {
    for (const RECT& r : {PREVIOUS_YEAR, NEXT_YEAR, PREVIOUS_ROUND, NEXT_ROUND})
        if (Is_Inside_Rect(r, x, y))
            return 1;
    int row = Row_At(x, y);
    if (row < 0)
        return 0;
    int f = Overall_Pick(row);
    if (Has_Player(Year_Shown(), f))
        return 2;
    if (Draft_Running()) {
        if (Get_Draft_Pool_Size() == 0) {
            College_Draft_In_Progress();
            return 0;
        }
        // A row without a player is taken as the pick to make when the pick before it has one.
        // With picks 1 to 36 filled, row 37 answers 2 and row 38 answers 0.
        if (Has_Player(Year_Shown(), f - 1))
            return 2;
    }
    return 0;
}

void Draft_Page_Click(int x, int y) {
    // Both are read once, before a button changes them.
    int year = Year_Shown(), round = Round_Shown();
    // Set through comma expressions that store the preference and yield 1. The limits keep the
    // round within 1 to 7 and the year within 25 of the season's: in 2000 the earliest year
    // reached is 1975.
    int changed = 0;
    if (Is_Inside_Rect(PREVIOUS_YEAR, x, y) && year > Season_Year() - 25)
        changed = (Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, year - 1), 1);
    else if (Is_Inside_Rect(NEXT_YEAR, x, y) && year < Get_Current_Draft_Year())
        changed = (Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, year + 1), 1);
    else if (Is_Inside_Rect(PREVIOUS_ROUND, x, y) && round >= 2)
        changed = (Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, round - 1), 1);
    else if (Is_Inside_Rect(NEXT_ROUND, x, y) && round <= 6)
        changed = (Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, round + 1), 1);
    // The redraw shows the new year or round, since painting reads the preferences afresh. A click
    // on a button at its limit falls through to the row search.
    if (changed) {
        Play_Sound("button.wav");
        Redraw_Main_Window();
        return;
    }
    int row = Row_At(x, y);
    if (row < 0)
        return;
    int f = Overall_Pick(row);
    int team, slot;
    // A pick with a player opens his card, even while the draft is running.
    if (Get_Draft_Pick_Player(&team, &slot, year, f)) {
        Show_Player_Card(Get_Main_Window(), team, slot, nullptr);
        return;
    }
    if (!Draft_Running())
        return;
    if (Get_Draft_Pool_Size() == 0) {
        College_Draft_In_Progress();
        return;
    }
    // Opens the draft dialog from the pick that is due, by the same test of the pick before it as
    // in Draft_Page_Hit_Test.
    if (Has_Player(year, f - 1))
        Show_Dialog(Get_Main_Window(), COLLEGE_DRAFT_DIALOG);
}
