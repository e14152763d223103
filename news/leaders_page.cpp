/*
 * Draws the leaders page and answers its hover and clicks, with the page's state kept in user
 * preferences: the view, a packed scope value and one category per list. Views 0 to 2 rank the
 * league's players afresh, into one shared table, for drawing and for a player click; view 3 reads
 * the stored all-time lists, four at a time or one expanded. Clicks change a preference and then
 * redraw the main window, so drawing takes everything from the preferences. Drawing, hover and
 * click have to agree on the geometry, part of which is written out separately in each.
 */
#include "news/leaders_page.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/player_card.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/page_drawing.h"
#include "platform/window/app.h"
#include "season/schedule_builder.h"
#include "shell/dialog_dispatch.h"
#include "shell/main_window_geometry.h"
#include "shell/sound_effects.h"

// ---- The page -------------------------------------------------------------------------

namespace {
// One past the last category, 29. A list whose preference holds it is having its statistic chosen,
// and its rows are left undrawn.
constexpr int EMPTY_HEADING = 30;
constexpr int LIST_FONT = 8;
constexpr int HEADING_FONT = 9;
constexpr RECT TITLE_BAND = {154, 8, 381, 46};
constexpr RECT SCOPE_BAND = {424, 8, 554, 46};
// Page-space corners, lists 0 and 1 on top, 2 and 3 below. The category preference, the table row
// and the heading of a list share this index.
constexpr POINT LIST_ORIGINS[LEADER_LISTS] = {{112, 64}, {410, 64}, {112, 253}, {410, 253}};

// Scratch result of Compute_Leader_Lists, good only for the preferences set at that moment;
// Draw_Current_Lists and Show_Leader_Player_Card rebuild it before reading.
LEADER_ENTRY leader_lists[LEADER_LISTS][LEADER_LIST_ENTRIES];

// Makes a stored value fit to index a table. EMPTY_HEADING (30) becomes 29, so code that must
// leave such a list blank tests the raw preference instead.
int Clamp_Category(int category) { return category < 0 ? 0 : category > 29 ? 29 : category; }
int View() { return Get_User_Preference(LEADERS_VIEW_PREFERENCE); }
// Byte 0 is the span of the current lists (0 this season, 1 last season, 2 career), byte 1 the
// expanded list plus one (0 for none), byte 2 the all-time kind (0 career, 1 season, 2 game).
int Scope_Byte(int byte) { return (Get_User_Preference(LEADERS_SCOPE_PREFERENCE) >> (8 * byte)) & 0xFF; }
// Replaces one byte and keeps the others. Setting byte 1 to 3 in 0x010200 clears the middle byte
// and gives 0x010300.
void Set_Scope_Byte(int byte, int value) {
    int packed = Get_User_Preference(LEADERS_SCOPE_PREFERENCE);
    packed = (packed & ~(0xFF << (8 * byte))) | ((value & 0xFF) << (8 * byte));
    Set_User_Preference(LEADERS_SCOPE_PREFERENCE, packed);
}
// Decides who gets the accent colour. The range test comes first so that Is_Human_Team is asked
// only about league team numbers; when the computer runs all clubs nobody counts as human.
bool Human_Player(int team) {
    return team >= 0 && team < MAX_LEAGUE_TEAMS && Is_Human_Team(team) &&
           !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
}
// Forces each index into the table, so a bad kind or entry reads place 0 instead of running past
// the end. The result refers to the entry in Universe and is not a copy.
const ALL_TIME_LEADER_ENTRY& All_Time_Entry(int kind, int category, int entry) {
    return Universe.all_time_leaders[kind < 0 || kind > 2 ? 0 : kind][Clamp_Category(category)]
                                    [entry < 0 || entry >= ALL_TIME_ENTRIES ? 0 : entry];
}
RECT Heading_Rect(int list) {
    POINT o = LIST_ORIGINS[list];
    return RECT{o.x, o.y, o.x + 247, o.y + 20};
}
// Area of a player row, shared by hover and click. Rows are 16 units apart: row 2 of the first
// list covers x 116 to 329 and y 119 to 135.
RECT Row_Hit_Rect(int list, int row) {
    POINT o = LIST_ORIGINS[list];
    return RECT{o.x + 4, o.y + 23 + 16 * row, o.x + 217, o.y + 39 + 16 * row};
}
// The all-time list of the expanded view (its list index), -1 when none is.
int Expanded_List() {
    // The byte outlives a change of view, so it counts only in view 3, and coming back to that
    // view opens the same list again.
    int byte = Scope_Byte(1);
    return View() == 3 && byte >= 1 && byte <= 4 ? byte - 1 : -1;
}
}  // namespace

// Walks the league once and offers each valid player to all four lists, which stay sorted from
// high to low throughout.
void Compute_Leader_Lists() {
    // Empty places hold the value 0, so the strict comparison below keeps zero and negative values
    // out without a test of their own.
    for (auto& list : leader_lists)
        for (auto& entry : list)
            entry = LEADER_ENTRY{NO_TEAM, -1, 0};
    int view = View();
    int scope = Scope_Byte(0);
    int categories[LEADER_LISTS];
    for (int k = 0; k < LEADER_LISTS; ++k)
        categories[k] = Clamp_Category(Get_User_Preference(LEADER_CATEGORY_PREFERENCE + k));
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        // Divisions 0 to 3 make conference 0, and 4 to 7 conference 1. Free agents get 2, which is
        // neither conference, so they appear only in the combined view.
        int conference = team < teams && team < MAX_LEAGUE_TEAMS ? Get_Team_Stat(team, TEAM_DIVISION) / 4 : 2;
        if (view != 2 && view != conference)
            continue;
        if (team < MAX_LEAGUE_TEAMS && !Is_Active_Team(team))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (!Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
                continue;
            for (int k = 0; k < LEADER_LISTS; ++k) {
                int value = Get_Leader_Stat_Value(team, slot, categories[k], scope);
                LEADER_ENTRY* list = leader_lists[k];
                // Looks for the first place with a smaller value. With 90, 70, 70 in the list, a
                // new 70 passes both equal ones and lands behind them; a value no higher than the
                // tenth is dropped.
                for (int p = 0; p < LEADER_LIST_ENTRIES; ++p)
                    if (list[p].value < value) {
                        // Shifts from the bottom up so that no entry is overwritten before it has
                        // been copied; the last one falls off.
                        for (int q = LEADER_LIST_ENTRIES - 1; q > p; --q)
                            list[q] = list[q - 1];
                        list[p] = LEADER_ENTRY{team, slot, value};
                        // Without this stop the same player would be entered again in the places
                        // below, whose values are smaller too.
                        break;
                    }
            }
        }
    }
}

// A place outside the table yields a shared empty entry, so callers need only compare team with
// NO_TEAM. The reference shows other contents after the next Compute_Leader_Lists.
const LEADER_ENTRY& Get_Leader_Entry(int list, int place) {
    static const LEADER_ENTRY empty{NO_TEAM, -1, 0};
    if (list < 0 || list >= LEADER_LISTS || place < 0 || place >= LEADER_LIST_ENTRIES)
        return empty;
    return leader_lists[list][place];
}

// Ratios arrive as scaled whole numbers and are split by division and remainder, without rounding.
// The text is left empty for INT32_MAX and for a category outside 0 to 29, EMPTY_HEADING included.
void Format_Leader_Value(int value, int category, char* text, int size) {
    text[0] = 0;
    if (value == INT32_MAX || category >= 30 || category < 0)
        return;
    switch (category) {
    // Tenths of a percent: 643 becomes 64.3%.
    case 3:
    case 18:
    case 27: std::snprintf(text, (size_t)size, "%d.%01d%%", value / 10, value % 10); return;
    // Hundredths: 705 becomes 7.05, where the two-digit field keeps the zero.
    case 5:
    case 13: std::snprintf(text, (size_t)size, "%d.%02d", value / 100, value % 100); return;
    // Tenths. The remainder of a negative number is negative, so its sign is dropped: -35 splits
    // into -3 and 5 and shows as -3.5.
    case 6:
    case 7:
    case 8:
    case 17:
    case 19:
    case 24:
    case 28: std::snprintf(text, (size_t)size, "%d.%01d", value / 10, std::abs(value % 10)); return;
    case 29:
        // Amounts are in thousands: 850 shows as $850K and 1250 as $1.2M, the further digits being
        // cut off.
        if (value < 1000)
            std::snprintf(text, (size_t)size, "$%dK", value);
        else
            std::snprintf(text, (size_t)size, "$%d.%01dM", value / 1000, (value % 1000) / 100);
        return;
    }
    // Only plain counts get this far, so a count of 0 stays blank while a percentage or average of
    // 0 has already been written out.
    if (value == 0)
        return;
    char out[TEXT_BUFFER_SIZE];
    Format_Number_With_Commas(value, out);
    std::snprintf(text, (size_t)size, "%s", out);
}

void Format_All_Time_Team(const ALL_TIME_LEADER_ENTRY& e, char* text, int size) {
    if (Is_Valid_Team(e.team)) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, e.team, TEAM_ABBREVIATION);
        std::snprintf(text, (size_t)size, "%s", abbreviation);
    } else {
        std::snprintf(text, (size_t)size, "-");
    }
}

namespace {
void Draw_Hints(DC_HANDLE dc) {
    bool ice_fire = Is_Ice_Or_Fire_Skin();
    COLORREF colour = ice_fire ? RGB(255, 255, 255)
                               : (Get_User_Preference(PREFERENCE_DARK_TEXT) ? RGB(80, 80, 180) : RGB(255, 170, 170));
    RECT left = ice_fire ? RECT{0, 243, 109, 293} : RECT{0, 127, 109, 253};
    RECT right = ice_fire ? RECT{658, 243, 768, 293} : RECT{658, 127, 768, 253};
    Draw_News_Text(dc, 2, colour, left, "Click list\nheading\nto change\nstat shown", DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    Draw_News_Text(dc, 2, colour, right, "Click player\nname to view\nScouting\nReport", DT_CENTER | DT_VCENTER | DT_WORDBREAK);
}

// One buffer serves the title and then the scope caption, so the title has to be drawn before the
// second half refills it.
void Draw_Title_And_Scope(DC_HANDLE dc, int view) {
    char text[TEXT_BUFFER_SIZE + 16] = "";
    if (view == 0 || view == 1) {
        char league[TEXT_BUFFER_SIZE] = "";
        Get_League_Name(view, league);
        std::snprintf(text, sizeof text, "%s Leaders", league);
    } else if (view == 2) {
        std::snprintf(text, sizeof text, "Both Conferences");
    } else if (view == 3) {
        std::snprintf(text, sizeof text, "All-Time Leaders");
    }
    Draw_News_Line(dc, 11, Is_Ice_Or_Fire_Skin() ? RGB(255, 255, 255) : RGB(0, 0, 0),
                   Is_Robotic_Skin() ? RECT{154, 8, 381, 46} : RECT{126, 8, 353, 46}, text, DT_CENTER);
    // The season index counts from the start year: a start of 2020 and index 3 give 2023, and
    // scope 1 then shows 2022.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    if (view <= 2) {
        int scope = Scope_Byte(0);
        if (scope == 0)
            std::snprintf(text, sizeof text, "%d", year);
        else if (scope == 1)
            std::snprintf(text, sizeof text, "%d", year - 1);
        else if (scope == 2)
            std::snprintf(text, sizeof text, "Career");
        else
            text[0] = 0;
    } else if (view == 3) {
        int kind = Scope_Byte(2);
        std::snprintf(text, sizeof text, "%s", kind == 0 ? "Career" : kind == 1 ? "Season" : kind == 2 ? "Game" : "?");
    } else {
        text[0] = 0;
    }
    COLORREF colour = RGB(0, 0, 0);
    RECT band = Is_Robotic_Skin() ? RECT{424, 8, 554, 46} : RECT{445, 8, 575, 46};
    if (Is_Ice_Or_Fire_Skin()) {
        colour = Is_Fire_Skin() ? RGB(130, 30, 30) : RGB(30, 30, 130);
        band.bottom += 4;
    }
    Draw_News_Line(dc, Is_Robotic_Skin() ? 11 : 10, colour, band, text, DT_CENTER);
}

// The caption button of a heading: maximise on each of the four all-time lists, restore
// on the one expanded.
void Draw_Window_Button(DC_HANDLE dc, RECT page_rect, bool restore) {
    RECT pixels;
    // The frame control is drawn in pixels, so the page-space rectangle has to be scaled first.
    Copy_Enlarged_Rectangle(&pixels, &page_rect);
    Draw_Frame_Control(dc, &pixels, DFC_CAPTION, restore ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX);
}

// An expanded list has a single heading, at the first list's place, whichever of the four it is.
void Draw_Headings(DC_HANDLE dc) {
    int expanded = Expanded_List();
    char caption[64];
    if (expanded >= 0) {
        Get_Leader_Category_Caption(caption, Get_User_Preference(LEADER_CATEGORY_PREFERENCE + expanded));
        Draw_News_Line(dc, HEADING_FONT, RGB(0, 0, 0), RECT{112, 64, 359, 84}, caption, DT_CENTER);
        Draw_Window_Button(dc, RECT{339, 64, 359, 84}, true);
        return;
    }
    for (int k = 0; k < LEADER_LISTS; ++k) {
        RECT heading = Heading_Rect(k);
        int category = Get_User_Preference(LEADER_CATEGORY_PREFERENCE + k);
        caption[0] = 0;
        // The caption stays empty while the statistic is being chosen; clamping without this test
        // would show category 29 there.
        if (category != EMPTY_HEADING)
            Get_Leader_Category_Caption(caption, Clamp_Category(category));
        Draw_News_Line(dc, HEADING_FONT, RGB(0, 0, 0), heading, caption, DT_CENTER);
        if (View() == 3)
            Draw_Window_Button(dc, RECT{heading.right - 20, heading.top, heading.right, heading.bottom}, false);
    }
}

// Ranks again on each draw, so a changed view, scope, category or statistic needs no separate
// refresh.
void Draw_Current_Lists(DC_HANDLE dc) {
    Compute_Leader_Lists();
    for (int k = 0; k < LEADER_LISTS; ++k) {
        POINT o = LIST_ORIGINS[k];
        int category = Get_User_Preference(LEADER_CATEGORY_PREFERENCE + k);
        // Compute_Leader_Lists has clamped 30 to 29 and filled this list all the same, so its rows
        // must be held back here.
        if (category == EMPTY_HEADING)
            continue;
        for (int j = 0; j < LEADER_LIST_ENTRIES; ++j) {
            const LEADER_ENTRY& e = leader_lists[k][j];
            // Places stay empty when fewer than ten players have a value above zero.
            if (e.team == NO_TEAM || !Is_Valid_Player(static_cast<TNUM>(e.team), static_cast<INDEX>(e.slot)))
                continue;
            char name[TEXT_BUFFER_SIZE], text[TEXT_BUFFER_SIZE + 48], value[64];
            Get_Player_Name_Last_First(static_cast<TNUM>(e.team), static_cast<INDEX>(e.slot), name);
            if (e.team == FREE_AGENT_TEAM) {
                std::snprintf(text, sizeof text, "%s", name);
            } else {
                char abbreviation[TEAM_STRING_SIZE];
                Get_Team_String(abbreviation, e.team, TEAM_ABBREVIATION);
                std::snprintf(text, sizeof text, "%s (%s)", name, abbreviation);
            }
            Format_Leader_Value(e.value, Clamp_Category(category), value, (int)sizeof value);
            COLORREF colour = Human_Player(e.team) ? Get_News_Accent_Colour() : Get_News_Plain_Colour();
            int top = o.y + 20 + 16 * j;
            Draw_News_Line_Fitted(dc, LIST_FONT, colour, RECT{o.x + 3, top, o.x + 196, top + 17}, text, DT_LEFT);
            Draw_News_Line(dc, LIST_FONT, colour, RECT{o.x + 196, top, o.x + 245, top + 17}, value, DT_CENTER);
        }
    }
}

// The entry's name with its team abbreviation; *found says whether the player is still in
// the league, *team his team then.
void All_Time_Name(const ALL_TIME_LEADER_ENTRY& e, bool expanded, char* text, int size, bool* found) {
    // The name comes from the entry itself and not from the league, so a player who has left can
    // still be listed.
    char last[20], first[12];
    safe_strncpy(last, e.last_name, (int)sizeof last);
    safe_strncpy(first, e.first_name, (int)sizeof first);
    uint16_t location = 0;
    *found = e.player_id >= 1 && Find_Player_By_ID(&location, e.player_id);
    char team_text[TEAM_STRING_SIZE + 4] = "";
    // A free agent still counts as found, but he has no club to name.
    if (*found && Get_Location_Team(location) != FREE_AGENT_TEAM) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, Get_Location_Team(location), TEAM_ABBREVIATION);
        std::snprintf(team_text, sizeof team_text, "(%s)", abbreviation);
    }
    if (expanded)
        std::snprintf(text, (size_t)size, "%s, %s %s", last, first, team_text);
    else
        std::snprintf(text, (size_t)size, "%s, %s%s%s", last, first, team_text[0] ? " " : "", team_text);
}

// found must be what All_Time_Name gave for the same entry, because the location is looked up
// again here and used without a check. Grey marks a player not found in the league.
COLORREF All_Time_Colour(bool found, const ALL_TIME_LEADER_ENTRY& e) {
    if (!found)
        return Get_News_Grey_Colour();
    uint16_t location = 0;
    Find_Player_By_ID(&location, e.player_id);
    return Human_Player(Get_Location_Team(location)) ? Get_News_Accent_Colour() : Get_News_Plain_Colour();
}

// Shows the first ten of the 21 stored entries; the others can be seen only in the expanded view.
void Draw_All_Time_Lists(DC_HANDLE dc) {
    int kind = Scope_Byte(2);
    for (int k = 0; k < LEADER_LISTS; ++k) {
        POINT o = LIST_ORIGINS[k];
        // The list whose heading is being chosen stays empty, as the current lists do.
        if (Get_User_Preference(LEADER_CATEGORY_PREFERENCE + k) == EMPTY_HEADING)
            continue;
        int category = Clamp_Category(Get_User_Preference(LEADER_CATEGORY_PREFERENCE + k));
        for (int j = 0; j < LEADER_LIST_ENTRIES; ++j) {
            const ALL_TIME_LEADER_ENTRY& e = All_Time_Entry(kind, category, j);
            // An empty first name marks an unused entry. Its row is left blank and later entries
            // keep their own places.
            if (!e.first_name[0])
                continue;
            char text[96], value[64];
            bool found = false;
            All_Time_Name(e, false, text, (int)sizeof text, &found);
            Format_Leader_Value(e.value, category, value, (int)sizeof value);
            COLORREF colour = All_Time_Colour(found, e);
            int top = o.y + 20 + 16 * j;
            Draw_News_Line_Fitted(dc, LIST_FONT, colour, RECT{o.x + 3, top, o.x + 196, top + 17}, text, DT_LEFT);
            Draw_News_Line(dc, LIST_FONT, colour, RECT{o.x + 196, top, o.x + 245, top + 17}, value, DT_CENTER);
        }
    }
}

// Draws all 21 entries, 16 units apart from y 84, so the last row starts at 404. The date column
// and the last column change their meaning with the kind.
void Draw_Expanded_List(DC_HANDLE dc, int list) {
    int kind = Scope_Byte(2);
    int category = Clamp_Category(Get_User_Preference(LEADER_CATEGORY_PREFERENCE + list));
    COLORREF grey = Get_News_Grey_Colour();
    if (kind == 0 || kind == 1)
        Draw_News_Line(dc, LIST_FONT, grey, RECT{386, 64, 511, 84}, kind == 0 ? "Through" : "Year", DT_CENTER);
    Draw_News_Line(dc, LIST_FONT, grey, RECT{511, 64, 571, 84}, "Age", DT_CENTER);
    Draw_News_Line(dc, LIST_FONT, grey, RECT{571, 64, 661, 84}, kind == 0 ? "Career" : "Team", DT_CENTER);
    // Tests the raw preference, since category has been clamped to 29 by now. The column headings
    // above are drawn either way.
    if (Get_User_Preference(LEADER_CATEGORY_PREFERENCE + list) == EMPTY_HEADING)
        return;  // its heading is being chosen
    for (int f = 0; f < ALL_TIME_ENTRIES; ++f) {
        const ALL_TIME_LEADER_ENTRY& e = All_Time_Entry(kind, category, f);
        if (!e.first_name[0])
            continue;
        int top = 84 + 16 * f, bottom = 101 + 16 * f;
        char text[96], value[64], when[48] = "", age[16] = "", last[48] = "";
        bool found = false;
        All_Time_Name(e, true, text, (int)sizeof text, &found);
        Format_Leader_Value(e.value, category, value, (int)sizeof value);
        // Stored weeks count from 0: week 4 of 2031 reads "Week 5, 2031". A season entry, or one
        // with a negative week, shows the year alone, and a year of 0 or less leaves the column
        // blank.
        if (e.year > 0) {
            if (kind == 1 || e.week < 0)
                std::snprintf(when, sizeof when, "%04d", e.year);
            else
                std::snprintf(when, sizeof when, "Week %d, %04d", e.week + 1, e.year);
        }
        if (e.age > 0)
            std::snprintf(age, sizeof age, "%d", e.age);
        // Career entries end with a count of seasons, the other kinds with the club held in the
        // entry.
        if (kind == 0) {
            if (e.experience > 0)
                std::snprintf(last, sizeof last, "%d season%s", e.experience, e.experience >= 2 ? "s" : "");
        } else {
            Format_All_Time_Team(e, last, (int)sizeof last);
        }
        COLORREF colour = All_Time_Colour(found, e);
        Draw_News_Line_Fitted(dc, LIST_FONT, colour, RECT{119, top, 312, bottom}, text, DT_LEFT);
        Draw_News_Line(dc, LIST_FONT, colour, RECT{312, top, 386, bottom}, value, DT_CENTER);
        Draw_News_Line(dc, LIST_FONT, colour, RECT{386, top, 511, bottom}, when, DT_CENTER);
        Draw_News_Line(dc, LIST_FONT, colour, RECT{511, top, 571, bottom}, age, DT_CENTER);
        Draw_News_Line(dc, LIST_FONT, colour, RECT{571, top, 661, bottom}, last, DT_CENTER);
    }
}

// Opens a card only for a player who is in the league now; for an empty place or a departed player
// nothing opens.
void Show_Leader_Player_Card(int list, int entry) {
    if (View() == 3) {
        int kind = Scope_Byte(2);
        const ALL_TIME_LEADER_ENTRY& e =
            All_Time_Entry(kind, Get_User_Preference(LEADER_CATEGORY_PREFERENCE + list), entry);
        // An all-time entry holds a player id, so his present team and slot must be looked up,
        // whereas the current lists hold both directly.
        uint16_t location = 0;
        if (e.player_id >= 1 && Find_Player_By_ID(&location, e.player_id) &&
            Is_Valid_Player(Get_Location_Team(location), Get_Location_Slot(location)))
            Show_Player_Card(Get_Main_Window(), Get_Location_Team(location), Get_Location_Slot(location), nullptr);
        return;
    }
    // Ranks again so that the place is read under the present preferences and rosters, not from
    // whatever was left in the table.
    Compute_Leader_Lists();
    const LEADER_ENTRY& e = Get_Leader_Entry(list, entry);
    if (e.team != NO_TEAM && Is_Valid_Player(static_cast<TNUM>(e.team), static_cast<INDEX>(e.slot)))
        Show_Player_Card(Get_Main_Window(), e.team, e.slot, nullptr);
}

// An entry without an id cannot lead to a card, so hover reports no player for it.
bool All_Time_Entry_Known(int list, int entry) {
    return All_Time_Entry(Scope_Byte(2), Get_User_Preference(LEADER_CATEGORY_PREFERENCE + list), entry).player_id >= 1;
}

// Lets the user pick a list's statistic. The argument is the number of that list's category
// preference, and it is stored in PREFERENCE_CHOSEN_COLUMN before the dialog opens.
void Choose_Heading(int preference) {
    Set_User_Preference(PREFERENCE_CHOSEN_COLUMN, preference);
    // Must be read before 30 replaces it, because a dialog result of 0 puts it back. After any
    // other result the preference stays as the dialog left it.
    int old = Get_User_Preference(preference);
    Set_User_Preference(preference, EMPTY_HEADING);
    // Shows the list emptied while the dialog is up; the redraw at the end shows the outcome.
    Redraw_Main_Window();
    if (Show_Dialog(Get_Main_Window(), 144) == 0)
        Set_User_Preference(preference, old);
    Redraw_Main_Window();
}
}  // namespace

// The background goes first because the rest is painted over it. An expanded list exists only in
// view 3, so it has to be tested before the plain view 3 case.
void Draw_Leaders_Page(DC_HANDLE dc) {
    int view = View();
    int expanded = Expanded_List();
    Draw_News_Background(dc, expanded >= 0 ? "news\\leaders1.jpg" : "news\\leaders.jpg");
    Draw_Hints(dc);
    Draw_Title_And_Scope(dc, view);
    Draw_Headings(dc);
    if (view >= 0 && view <= 2)
        Draw_Current_Lists(dc);
    else if (expanded >= 0)
        Draw_Expanded_List(dc, expanded);
    else if (view == 3)
        Draw_All_Time_Lists(dc);
}

// Returns 1 over a band or heading, 2 over a player and 0 elsewhere.
int Handle_Leaders_Page_Hover(int x, int y) {
    if (Is_Inside_Rect(TITLE_BAND, x, y) || Is_Inside_Rect(SCOPE_BAND, x, y))
        return 1;
    int expanded = Expanded_List();
    // The expanded list takes the place of the four lists, so their areas must not be tested while
    // it is open.
    if (expanded >= 0) {
        for (int i = 0; i < ALL_TIME_ENTRIES; ++i)
            if (Is_Inside_Rect(RECT{116, 84 + 16 * i, 678, 100 + 16 * i}, x, y))
                return All_Time_Entry_Known(expanded, i) ? 2 : 0;
        return 0;
    }
    for (int k = 0; k < LEADER_LISTS; ++k) {
        POINT o = LIST_ORIGINS[k];
        if (Is_Inside_Rect(RECT{o.x, o.y, o.x + 230, o.y + 20}, x, y))
            return 1;
        for (int j = 0; j < LEADER_LIST_ENTRIES; ++j)
            if (Is_Inside_Rect(Row_Hit_Rect(k, j), x, y))
                return View() != 3 || All_Time_Entry_Known(k, j) ? 2 : 0;
    }
    return 0;
}

// Acts on the first area that holds the point and returns, so one click has one effect.
void Handle_Leaders_Page_Click(int x, int y) {
    int view = View();
    if (Is_Inside_Rect(TITLE_BAND, x, y)) {
        Play_Sound("button.wav");
        // Steps through views 0, 1, 2, 3 and back to 0, leaving the scope bytes as they are.
        Set_User_Preference(LEADERS_VIEW_PREFERENCE, (view + 1) % 4);
        Redraw_Main_Window();
        return;
    }
    if (Is_Inside_Rect(SCOPE_BAND, x, y)) {
        Play_Sound("button.wav");
        // Steps the byte that the present view uses through 0, 1 and 2; the other view's choice is
        // kept.
        if (view == 3)
            Set_Scope_Byte(2, (Scope_Byte(2) + 1) % 3);
        else
            Set_Scope_Byte(0, (Scope_Byte(0) + 1) % 3);
        Redraw_Main_Window();
        return;
    }
    int expanded = Expanded_List();
    if (expanded >= 0) {
        RECT heading{112, 64, 359, 84};
        if (Is_Inside_Rect(heading, x, y)) {
            Play_Sound("button.wav");
            // The last 32 units, from x 327 on, close the expanded list; the rest of the heading
            // opens the choice of statistic.
            if (x >= heading.right - 32) {
                Set_Scope_Byte(1, 0);
                Redraw_Main_Window();
            } else {
                // Byte 1 holds the list index plus one, hence the minus one: 3 leads to the
                // category preference of list 2.
                Choose_Heading(LEADER_CATEGORY_PREFERENCE - 1 + Scope_Byte(1));
            }
            return;
        }
        for (int e = 0; e < ALL_TIME_ENTRIES; ++e)
            if (Is_Inside_Rect(RECT{116, 87 + 16 * e, 627, 103 + 16 * e}, x, y)) {
                Play_Sound("switch.wav");
                Show_Leader_Player_Card(expanded, e);
                return;
            }
        return;
    }
    for (int k = 0; k < LEADER_LISTS; ++k) {
        RECT heading = Heading_Rect(k);
        if (Is_Inside_Rect(heading, x, y)) {
            Play_Sound("button.wav");
            // Only all-time headings carry the button, so in the other views the whole heading
            // opens the choice.
            if (view == 3 && x >= heading.right - 32) {
                // Stored plus one, because 0 means that no list is expanded.
                Set_Scope_Byte(1, k + 1);
                Redraw_Main_Window();
            } else {
                Choose_Heading(LEADER_CATEGORY_PREFERENCE + k);
            }
            return;
        }
        for (int e = 0; e < LEADER_LIST_ENTRIES; ++e)
            if (Is_Inside_Rect(Row_Hit_Rect(k, e), x, y)) {
                Play_Sound("switch.wav");
                Show_Leader_Player_Card(k, e);
                return;
            }
    }
}
