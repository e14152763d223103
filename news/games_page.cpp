// The games page: paint order, the choice of the shown game, the week's results and tabs,
// the player columns, a player's line of the game, and the page's click dispatcher.
#include "news/games_page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialogs/player_card.h"
#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "engine/formations.h"
#include "engine/game_controls.h"
#include "engine/game_files.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/stat_crediting.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "news/page_drawing.h"
#include "news/play_calling.h"
#include "news/scoreboard_panel.h"
#include "platform/window/shell_open.h"
#include "platform/window/window.h"
#include "season/season_driver.h"
#include "shell/games_page.h"
#include "shell/main_window_geometry.h"
#include "shell/news_page.h"

namespace {
// DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a name
// from turning into an underline.
constexpr unsigned ONE_LINE_CENTRED = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr unsigned ONE_LINE_LEFT = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr unsigned ONE_LINE_RIGHT = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// An index for Get_Season_Calendar_Value, not a week number itself.
constexpr int AFTER_PLAYOFFS_MARK = 5;
// The lowest game score that gets a player a line in the columns of a game not watched.
constexpr int STAR_SCORE = 36;
constexpr int NUMBER_OF_POSITIONS_SHOWN = 15;
// Also the size of drawn_lines, so no skin's line limit may exceed it.
constexpr int MAX_LINEUP_LINES = 18;
constexpr int LONG_NAME = 24;
constexpr int PROJECTION_ROW = 3;
constexpr int OVERALL_RATING_STAT = 225;
// Bounds the walk in Select_Viewed_Week, which could otherwise step back and forth for ever.
constexpr int MAX_STEPS = 1000;
// Page units, used both for drawing the buttons and for testing clicks on them.
const RECT BOX_SCORE_BUTTON{346, 105, 422, 120};
const RECT PLAY_BY_PLAY_BUTTON{346, 121, 422, 136};

// The players drawn on each line of the columns of a game not watched, so a click opens
// the player shown there.
struct Line_Player {
    TNUM team;
    INDEX slot;
};
// Indexed by side and line and refilled by Draw_Unwatched_Lineups. Entries from
// drawn_line_count[side] on may be left from an earlier game and must not be read.
Line_Player drawn_lines[2][MAX_LINEUP_LINES];
int drawn_line_count[2] = {0, 0};

COLORREF Pick(COLORREF light, COLORREF dark) { return Pick_Game_View_Colour(light, dark); }

// With no game to show, the art's boxes for the week's scores stand empty: a plate in the
// skin's mid tone (the one of its tables) covers them, and the note on it reads in either
// palette.
void Cover_Empty_Score_Boxes(DC_HANDLE dc) {
    COLORREF plate = Is_Earth_Skin() ? SKIN_TABLE_TONE_EARTH : Is_Fire_Skin() ? SKIN_TABLE_TONE_FIRE : SKIN_TABLE_TONE_ICE;
    RECT page{4, 289, 764, 454}, pixels;
    Copy_Enlarged_Rectangle(&pixels, &page);
    Fill_Solid_Rect(&pixels, dc, plate);
    // The rim is the plate's colour with its channels halved: a channel of 200 becomes 100.
    COLORREF rim = RGB(Get_Red_Value(plate) / 2, Get_Green_Value(plate) / 2, Get_Blue_Value(plate) / 2);
    Draw_Rectangle_Outline(&pixels, dc, rim);
}
// The art holds a box for each of the fifteen games a week of sixteen leaves beside the one
// in view; a week with byes leaves the last of them empty (blank white plates on "ice" and
// "fire"). Each unused box is painted over, row by row, in the colour the lower area has on
// that row right of the last column, clear of every box, so it melts into the ground.
void Cover_Unused_Score_Boxes(DC_HANDLE dc, int used) {
    constexpr int BOXES = 15;
    if (used >= BOXES)
        return;
    // The sampled column, x 761, lies just right of the widest cover, which ends at 600 + 160 =
    // 760, so covering a box doesn't change the colours sampled for later ones.
    RECT sample_page{761, 0, 762, 0}, sample;
    Copy_Enlarged_Rectangle(&sample, &sample_page);
    for (int b = used < 0 ? 0 : used; b < BOXES; ++b) {
        // Five boxes to a row, 150 units apart, with rows 56 apart: box 7 has x = 300 and y = 56.
        // The covers run from 291 + y to 347 + y, so those of neighbouring rows meet without a
        // gap.
        int x = 150 * (b % 5), y = 56 * (b / 5);
        // From the end of the box before (its plate reaches 8 units into this box's
        // column on "ice" and "fire"; on "earth" its panel ends a unit short of it).
        RECT page{x + (Is_Earth_Skin() ? 3 : 9), 291 + y, x + 160, 347 + y}, pixels;
        Copy_Enlarged_Rectangle(&pixels, &page);
        for (int row = pixels.top; row < pixels.bottom; ++row) {
            COLORREF ground = Get_Pixel(dc, sample.left, row);
            // 0xFFFFFFFF is what reading a pixel gives on failure, for instance outside the
            // clipping region; such a row is left as it is.
            if (ground != 0xFFFFFFFF)
                Fill_Rectangle(dc, pixels.left, row, pixels.right - 1, row, ground & 0xFFFFFF);
        }
    }
}

int Text(DC_HANDLE dc, int font, COLORREF colour, const char* text, RECT rect, unsigned format) {
    return Draw_News_Text(dc, font, colour, rect, text, format);
}

// Both edges count as inside, unlike PtInRect. Adjoining targets therefore need a gap of a unit:
// the lineup rows are 12 apart but 11 high, and the two buttons end at 120 and start at 121.
bool In(const RECT& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// May be null when the preference names no record, so callers test it before use.
GAME_STRUCTURE* Viewed_Game() { return Get_Game_Record(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD)); }


// A player of a game: his team and slot from the identifier.
bool Find_Game_Player(int id, TNUM* team, INDEX* slot) {
    // An identifier of zero or less counts as an empty place. The outputs are written only on
    // success, so callers must not read them after false.
    uint16_t location = 0;
    if (id <= 0 || !Find_Player_By_ID(&location, id))
        return false;
    *team = Get_Location_Team(location);
    *slot = Get_Location_Slot(location);
    return true;
}


// The buffer must hold 8 characters. Position 15 reads "Any"; other values outside the table give
// an empty text.
void Format_Position(char* out, int position) {
    if (position >= 0 && position < NUMBER_OF_POSITIONS_SHOWN)
        std::snprintf(out, 8, "%s", Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position));
    else
        std::snprintf(out, 8, "%s", position == 15 ? "Any" : "");
}

bool Ice_Or_Fire() { return Is_Ice_Or_Fire_Skin(); }

// Lines of a game not watched: rows from y 28, from 64 on the "ice" and "fire" skins.
int Unwatched_Row_Top(int line) { return (Ice_Or_Fire() ? 64 : 28) + 12 * line; }
// Lines of the watched game: from 28, or 58 on "ice" and "fire".
int Watched_Row_Top(int line) { return (Ice_Or_Fire() ? 58 : 28) + 12 * line; }

// Fills drawn_lines as it goes. With a null dc it draws nothing but still works out the same
// lines, which is how a click finds its player.
void Draw_Unwatched_Lineups(DC_HANDLE dc, const GAME_STRUCTURE* game) {
    // The lower start on "ice" and "fire" leaves room for fewer lines; both layouts have their
    // last one at y 232, as 64 + 12 * 14 and 28 + 12 * 17.
    int max_lines = Ice_Or_Fire() ? 15 : MAX_LINEUP_LINES;
    for (int pos = 0; pos < 2; ++pos) {
        int x0 = 511 * pos;
        COLORREF colour = Ice_Or_Fire() ? (pos == 0 ? RGB(52, 52, 52) : RGB(0, 0, 0))
                                        : (pos == 0 ? Pick(RGB(255, 249, 69), RGB(130, 30, 30))
                                                    : Pick(RGB(255, 255, 255), RGB(0, 0, 0)));
        int k = 0;
        // One pass over the roster for each position groups the players by position, and within a
        // position by their place in the game's roster. Once the column is full, the rest are
        // dropped.
        for (int j = 0; j < NUMBER_OF_POSITIONS_SHOWN && k < max_lines; ++j) {
            for (int s = 0; s < GAME_ROSTER_PLACES && k < max_lines; ++s) {
                TNUM team;
                INDEX slot;
                // Leaves out players below the star score and those whose identifier no longer
                // leads to a player.
                if (Get_Player_Game_Score(game, pos, s) < STAR_SCORE ||
                    !Find_Game_Player(game->player_ids[pos][s], &team, &slot))
                    continue;
                // The position comes from the player's league data, not from the game record.
                if (Get_Player_Vital_Stat(team, slot, VITAL_POSITION) != j)
                    continue;
                if (dc) {
                    int y = Unwatched_Row_Top(k);
                    char label[8], name[TEXT_BUFFER_SIZE], rating[16], line[64];
                    Format_Position(label, j);
                    Format_Lineup_Name(name, dc, team, slot, x0 + 34, x0 + 132);
                    std::snprintf(rating, sizeof rating, "%d",
                                  Get_Player_Stat(team, slot, PROJECTION_ROW, OVERALL_RATING_STAT));
                    Format_Player_Game_Line(line, game, pos, s);
                    Text(dc, 2, colour, label, RECT{x0 + 4, y, x0 + 34, y + 11}, ONE_LINE_CENTRED);
                    Text(dc, 2, colour, name, RECT{x0 + 34, y, x0 + 132, y + 11}, ONE_LINE_LEFT);
                    Text(dc, 2, colour, rating, RECT{x0 + 132, y, x0 + 152, y + 11}, ONE_LINE_LEFT);
                    Text(dc, 2, colour, line, RECT{x0 + 152, y, x0 + 257, y + 11}, ONE_LINE_LEFT);
                }
                // Recorded without regard to dc and before k moves on, so the entry's index is the
                // line's number on the page.
                drawn_lines[pos][k] = Line_Player{team, slot};
                ++k;
            }
        }
        drawn_line_count[pos] = k;
    }
}

// Walks the week's other games in the order of their boxes; the callback gets the box
// number and the record and stops the walk by returning true. Every finished game of the
// week has a box, whoever played it: the boxes go by home club, and the games a club erased
// since the final hosted (ERASED_TEAM, above every club's number) come after the others.
template <typename Visit>
bool Walk_Week_Games(Visit visit) {
    GAME_STRUCTURE* viewed = Viewed_Game();
    if (!viewed)
        return false;
    int shown = Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD);
    // Only records below the played count are looked at, and the viewed game is left out because
    // it has no box of its own.
    int played = Count_Played_Games();
    int week_games[NUMBER_OF_GAME_RECORDS];
    int count = 0;
    for (int i = 0; i < played; ++i)
        if (i != shown && Get_Game_Record(i)->week == viewed->week)
            week_games[count++] = i;
    // The sort is stable, so games with the same home value, such as several erased clubs, keep
    // their record order. Drawing and clicking both rely on this walk giving a game the same box
    // number.
    std::stable_sort(week_games, week_games + count,
                     [](int a, int b) { return Get_Game_Record(a)->home < Get_Game_Record(b)->home; });
    for (int b = 0; b < count; ++b)
        if (visit(b, week_games[b]))
            return true;
    return false;
}

// For a watched game in progress the file is written first, so what opens reflects the game as it
// stands; otherwise the name of the viewed game's file is used.
void Open_Game_File(bool box_score) {
    char name[GAME_FILE_NAME_SIZE];
    GAME_STRUCTURE* running = Get_Current_Game();
    if (running && Is_Watched_Game(running)) {
        if (box_score) {
            Write_Box_Score_File(0);
            Get_Box_Score_File_Name(name);
        } else {
            Write_Recap_File(0);
            Get_Recap_File_Name(name);
        }
    } else if (box_score) {
        Get_Viewed_Box_Score_File_Name(name);
    } else {
        Get_Viewed_Recap_File_Name(name);
    }
    // An opener that failed on the file has said so where the file was handed on; this is
    // for a file that is not there.
    if (Open_With_Desktop(name) == 2)
        Message_Box_Printf("Error",
                           box_score ? "Can't find Box Score file. Please make sure there is a directory labeled "
                                       "'Output' in your Ruzoveri Reviz directory before simulating any more games."
                                     : "Can't find Game Recap file. Please make sure there is a directory labeled "
                                       "'Output' in your Ruzoveri Reviz directory before simulating any more games.");
}
}  // namespace

// Compares addresses: the record must be the very one being played, not just a game between the
// same teams.
int Is_Shown_Game_Watched(const GAME_STRUCTURE* game) {
    return game && game == Get_Current_Game() && Is_Watched_Game(game);
}

// Drawing, hit testing and the player card all choose their layout by this test, so a click lands
// on the row that was drawn. Once the game is over the page uses the unwatched layout, and a null
// game gives 0.
int Shows_Watched_Lineups(const GAME_STRUCTURE* game) {
    return Is_Shown_Game_Watched(game) && !Is_Game_Over(game);
}

// The buffer must hold TEXT_BUFFER_SIZE characters. Without a dc the width can't be measured and
// the length alone decides.
void Format_Lineup_Name(char* out, DC_HANDLE dc, TNUM team, INDEX slot, int left, int right) {
    Get_Player_Full_Name(team, slot, out);
    bool too_wide = false;
    if (dc) {
        // The column's limits are in page units but text is measured in pixels, so they are
        // converted before the comparison.
        RECT page{left, 0, right, 11}, pixels;
        Copy_Enlarged_Rectangle(&pixels, &page);
        FONT_HANDLE font = Get_App_Font(LINEUP_FONT);
        FONT_HANDLE previous = Select_Font(dc, font);
        // The name and a blank: the rating is left-aligned right after the column.
        char spaced[TEXT_BUFFER_SIZE + 1];
        std::snprintf(spaced, sizeof spaced, "%s ", out);
        RECT measured{0, 0, 4000, 100};
        // DT_CALCRECT draws nothing; it shrinks or widens the rectangle to the text, whose width
        // is then compared with the column.
        Draw_Text(dc, spaced, -1, &measured, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        Select_Font(dc, previous);
        Release_App_Font(font);
        too_wide = measured.right - measured.left > pixels.right - pixels.left;
    }
    // A name of 29 characters is shortened even if it would fit; a shorter one only if it is too
    // wide. The result is the first initial, a point and the last name, and it is not measured
    // again.
    if ((int)std::strlen(out) > LONG_NAME || too_wide) {
        char first[TEXT_BUFFER_SIZE], last[TEXT_BUFFER_SIZE];
        Get_Player_First_Name(team, slot, first);
        Get_Player_Last_Name(team, slot, last);
        std::snprintf(out, TEXT_BUFFER_SIZE, "%c. %s", first[0], last);
    }
}

void Get_Games_Page_Background_Name(char* out) {
    // The buffer must hold SKIN_PATH_SIZE characters. The relative name is written first, then
    // Get_Skin_File_Path works on it in place.
    std::snprintf(out, SKIN_PATH_SIZE, "%s", Get_Current_Game() ? "news\\pbp.jpg" : "news\\games.jpg");
    Get_Skin_File_Path(out, SKIN_PATH_SIZE);
}

// The buffer must hold 64 characters, the limit that add works with. It is emptied first, so bad
// arguments, a player not found or a position without a format give an empty line.
void Format_Player_Game_Line(char* out, const GAME_STRUCTURE* game, int side, int slot) {
    out[0] = '\0';
    if (!game || side < 0 || side > 1 || slot < 0 || slot >= GAME_ROSTER_PLACES)
        return;
    TNUM team;
    INDEX player;
    if (!Find_Game_Player(game->player_ids[side][slot], &team, &player))
        return;
    int position = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? Get_Player_Vital_Stat(team, player, VITAL_POSITION) : 0;
    // What the figures stand for depends on the position, so the same index is read differently in
    // the cases below.
    const int16_t* s = game->player_lines[side][slot];
    char* p = out;
    // Appends at p and moves it on, so the parts of a line follow one another in the order of the
    // calls.
    auto add = [&](const char* format, auto... values) {
        p += std::snprintf(p, 64 - (p - out), format, values...);
    };
    switch (position) {
    case 0:
        if (s[0] >= 1)
            add("%d/%d  ", s[1], s[0]);
        // Yards give way when there are both touchdowns and interceptions. Figures 30, 20, 250, 2,
        // 0 give "20/30  250 yds  2 td"; with a last figure of 1 the line is "20/30  2 td  1 int".
        if (!(s[3] != 0 && s[4] != 0))
            add("%d yds  ", s[2]);
        if (s[3] != 0)
            add("%d td  ", s[3]);
        if (s[4] != 0)
            add("%d int  ", s[4]);
        break;
    case 1: case 2: case 3: case 4:
        // A player with both rushes and receptions gets one total: 10 rushes for 40 yards, 3
        // receptions for 25 and a touchdown read "65 tot yds, 1 td".
        if (s[0] != 0 && s[2] != 0) {
            if (s[4] != 0)
                add("%d tot yds, %d td", s[1] + s[3], s[4]);
            else
                add("%d tot yds", s[1] + s[3]);
        } else if (s[0] != 0) {
            if (s[4] != 0)
                add("%d rsh  %d yds  %d td", s[0], s[1], s[4]);
            else
                add("%d rsh  %d yds", s[0], s[1]);
        } else if (s[2] != 0) {
            if (s[4] != 0)
                add("%d rec  %d yds  %d td", s[2], s[3], s[4]);
            else
                add("%d rec  %d yds", s[2], s[3]);
        } else if (s[4] >= 1) {
            add("%d td", s[4]);
        }
        break;
    case 8: case 9: case 10: case 11: case 12: {
        int items = 0;
        // Sacks are stored in halves: 1 gives "0.5 sacks", 2 gives "1 sack", 3 gives "1.5 sacks"
        // and 4 gives "2 sacks".
        if (s[0] != 0) {
            if (s[0] == 2)
                add("1 sack  ");
            else if (s[0] % 2 == 0)
                add("%d sacks  ", s[0] / 2);
            else
                add("%d.%d sacks  ", s[0] / 2, 5);
            ++items;
        }
        if (s[1] != 0)
            add("%d int  ", s[1]), ++items;
        if (s[4] != 0)
            add("%d td  ", s[4]), ++items;
        // Tackles fill the line only while fewer than two of sacks, interceptions and touchdowns
        // are on it. The threshold tests s[2] alone, but the number shown adds s[3]: 4 and 2 read
        // "6 tkl".
        if (s[2] > 2 && items < 2)
            add("%d tkl  ", s[2] + s[3]);
        break;
    }
    case 13:
        // Both pairs appear as soon as either has an attempt, so three extra points without a
        // field goal try read "0/0 FG, 3/3 PAT".
        if (s[2] >= 1 || s[0] >= 1)
            add("%d/%d FG, %d/%d PAT", s[3], s[2], s[1], s[0]);
        break;
    default:
        break;
    }
}

// The buffer must hold TEXT_BUFFER_SIZE characters.
void Format_Star_Player_Line(const GAME_STRUCTURE* game, int side, char* out, int last_name_only) {
    out[0] = '\0';
    if (!game || side < 0 || side > 1)
        return;
    int best = 0, best_score = 0;
    for (int s = 0; s < GAME_ROSTER_PLACES; ++s) {
        int score = Get_Player_Game_Score(game, side, s);
        // The first place is taken unconditionally, so negative scores work too; after that only a
        // higher score wins, and a tie stays with the earlier place.
        if (s == 0 || score > best_score)
            best = s, best_score = score;
    }
    // A star who has left the league since (his club erased after the final, say) has no
    // name to give and his figures no one to belong to: the line stays empty.
    char name[TEXT_BUFFER_SIZE] = "";
    TNUM team;
    INDEX slot;
    if (!Find_Game_Player(game->player_ids[side][best], &team, &slot))
        return;
    if (last_name_only)
        Get_Player_Last_Name(team, slot, name);
    else
        Get_Player_Full_Name(team, slot, name);
    char line[64];
    Format_Player_Game_Line(line, game, side, best);
    std::snprintf(out, TEXT_BUFFER_SIZE, "%s: %s", name, line);
}

// Walks the shown record one step at a time towards the wanted week, which relies on the records
// lying in week order. Going forward it stops at the week's first game, going back at its last.
void Select_Viewed_Week(int week) {
    // Weeks past the calendar mark are brought back to the week before it.
    int target = std::min(week, Get_Season_Calendar_Value(AFTER_PLAYOFFS_MARK) - 1);
    int played = Count_Played_Games();
    for (int step = 0; step < MAX_STEPS; ++step) {
        int viewed = Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD);
        GAME_STRUCTURE* game = Get_Game_Record(viewed);
        if (!game)
            return;
        int v = game->week;
        // If the wanted week has no games, the walk overshoots and turns round: with games in
        // weeks 4 and 6 but none in 5 it alternates between the two until MAX_STEPS ends it.
        int index = target < v ? viewed - 1 : target > v ? viewed + 1 : viewed;
        // An index off either end is not stored, so the choice stays on the last valid record.
        if (index >= 0 && index < played)
            Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, index);
        if (v == target || index < 0 || index >= played)
            return;
    }
}

// Returns which tab, counted from 0, holds the viewed week. With a null dc it only computes this,
// as Handle_Week_Tab_Click needs.
int Draw_Week_Tabs(DC_HANDLE dc) {
    GAME_STRUCTURE* viewed = Viewed_Game();
    if (!viewed)
        return 0;
    int w = viewed->week, k = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    // Up to six tabs, from three weeks before the viewed one to two after it, ending at week k -
    // 1. With w = 9 and k = 10 they are weeks 6 to 9 and the result is 3.
    int first = w - 3, last = w + 2;
    if (last >= k)
        last = k - 1;
    // Near the start the window slides right instead of shrinking: w = 1 and k = 10 give -2 to 3,
    // which becomes 0 to 5, and the result is 1.
    if (first < 0) {
        last = std::min(last - first, k - 1);
        first = 0;
    }
    int top = Ice_Or_Fire() ? 266 : 270;
    if (dc)
        Text(dc, 5, RGB(0, 0, 0), "Scores", RECT{25, top, 85, 285}, ONE_LINE_CENTRED);
    int result = 0;
    // Tabs are named up to the week after the season's last game (it reads "Offseason");
    // the weeks past it stay blank.
    int season_end = Get_Season_End_Week();
    for (int t = 0; t <= last - first; ++t) {
        int week = first + t;
        if (week == w)
            result = t;
        if (!dc || week > season_end)
            continue;
        COLORREF colour = week == w ? (Ice_Or_Fire() ? RGB(255, 255, 255) : Pick(RGB(255, 255, 255), RGB(0, 0, 0)))
                                    : (Ice_Or_Fire() ? RGB(170, 170, 170) : RGB(113, 113, 113));
        char name[TEXT_BUFFER_SIZE];
        Get_Week_Name(week, name);
        Text(dc, 2, colour, name, RECT{159 + 99 * t, top, 248 + 99 * t, 285}, ONE_LINE_CENTRED);
    }
    return result;
}

int Handle_Week_Tab_Click(int x, int y) {
    GAME_STRUCTURE* viewed = Viewed_Game();
    if (!viewed || y < 266 || y > 284 || x < 154)
        return 0;
    // Tabs are 99 units wide from x 154: a click at x 400 gives 246 / 99 = 2.
    int c = (x - 154) / 99;
    // Early in the season there are fewer weeks than tabs, and a click right of the last one is
    // not taken.
    if (c >= Get_User_Preference(PREFERENCE_WEEK_INDEX))
        return 0;
    c = std::clamp(c, 0, 5);
    // The distance from the viewed week's tab is added to that week: with week 8 on tab 3, a click
    // on tab 5 selects 8 + 5 - 3 = week 10.
    Select_Viewed_Week(viewed->week + c - Draw_Week_Tabs(nullptr));
    Redraw_Main_Window();
    return 1;
}

void Draw_Week_Games(DC_HANDLE dc) {
    if (!dc)
        return;
    int boxes = 0;
    // A first walk just counts the boxes; returning false keeps it going to the end.
    Walk_Week_Games([&](int, int) {
        ++boxes;
        return false;
    });
    // Must come before the scores are drawn, because the covers are wider than a box and the texts
    // go on top.
    Cover_Unused_Score_Boxes(dc, boxes);
    Walk_Week_Games([&](int b, int index) {
        const GAME_STRUCTURE* g = Get_Game_Record(index);
        int x = 150 * (b % 5), y = 56 * (b / 5);
        bool visitor_won = g->score[0] > g->score[1];
        for (int l = 0; l < 2; ++l) {
            int team = l == 0 ? g->visitor : g->home;
            char name[TEXT_BUFFER_SIZE], nickname[TEXT_BUFFER_SIZE], score[16];
            Get_Team_String(nickname, team, TEAM_NICKNAME);
            // This nickname says nothing about the club, so another of its name strings takes its
            // place.
            if (std::strcmp(nickname, "Football Team") == 0)
                Get_Team_String(name, team, 1);
            else
                std::snprintf(name, sizeof name, "%s", nickname);
            std::snprintf(score, sizeof score, "%d", g->score[l]);
            bool winner = l == 0 ? visitor_won : !visitor_won;
            COLORREF colour = winner ? (Ice_Or_Fire() ? RGB(52, 52, 52) : Pick(RGB(255, 249, 69), RGB(130, 30, 30)))
                                     : (Ice_Or_Fire() ? RGB(0, 0, 0) : Pick(RGB(255, 255, 255), RGB(0, 0, 0)));
            // The second line starts 15 units lower. Name and score share one rectangle, aligned
            // left and right.
            RECT r{x + 31, 297 + y + 15 * l, x + 137, 346 + y};
            Text(dc, 5, colour, name, r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
            Text(dc, 5, colour, score, r, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        }
        char star[TEXT_BUFFER_SIZE];
        Format_Star_Player_Line(g, g->score[1] > g->score[0] ? 1 : 0, star, 1);
        Text(dc, 2, Pick(RGB(255, 215, 215), RGB(30, 30, 130)), star, RECT{x + 6, 327 + y, x + 162, 385 + y},
             DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        return false;
    });
}

// Returns 1 when the point is on a game's box; only with act nonzero does it also select that game
// and redraw.
int Handle_Week_Game_Click(int act, int x, int y) {
    int hit = -1;
    Walk_Week_Games([&](int b, int index) {
        // Follows the grid of Draw_Week_Games: box 7 takes clicks from 321 to 447 across and 351
        // to 397 down.
        RECT r{21 + 150 * (b % 5), 295 + 56 * (b / 5), 147 + 150 * (b % 5), 341 + 56 * (b / 5)};
        if (!In(r, x, y))
            return false;
        hit = index;
        return true;
    });
    if (hit < 0)
        return 0;
    if (act) {
        Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, hit);
        Redraw_Main_Window();
    }
    return 1;
}

void Draw_Game_Buttons_And_Tabs(DC_HANDLE dc) {
    // While a game is being played the play-call tabs stand in for the two file buttons and the
    // week tabs.
    if (Get_Current_Game()) {
        Draw_Play_Call_Tabs(dc);
        return;
    }
    for (const RECT* page : {&BOX_SCORE_BUTTON, &PLAY_BY_PLAY_BUTTON}) {
        RECT px;
        Copy_Enlarged_Rectangle(&px, page);
        Draw_Frame_Control(dc, &px, DFC_BUTTON, DFCS_BUTTONPUSH);
        FONT_HANDLE f = Get_App_Font(5);
        FONT_HANDLE previous = Select_Font(dc, f);
        Set_Background_Mode(dc, TRANSPARENT);
        // The push button's face is light on every skin: its caption is black.
        Set_Text_Colour(dc, RGB(0, 0, 0));
        RECT text = *page;
        // The caption is chosen by address, so the loop must run over pointers to the two
        // constants and not over copies.
        Draw_Scaled_Fitted_Text(dc, &text, page == &BOX_SCORE_BUTTON ? "Box Score" : "Play-By-Play", 0, 2);
        Select_Font(dc, previous);
        Release_App_Font(f);
    }
    Draw_Week_Tabs(dc);
}

void Draw_Game_Lineups(DC_HANDLE dc) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!game)
        return;
    if (Shows_Watched_Lineups(game))
        Draw_Watched_Lineups(dc, game);
    else
        Draw_Unwatched_Lineups(dc, game);
}

int Is_Point_On_Player_Row(int row, int x, int y) {
    if (row < 0 || row >= LINEUP_ENTRIES)
        return 0;
    // Rows are numbered through both columns: the first LINEUP_ROWS belong to side 0, the next to
    // side 1, whose column starts 511 units further right.
    int side = row / LINEUP_ROWS, line = row % LINEUP_ROWS;
    GAME_STRUCTURE* game = Get_Shown_Game();
    int top = Shows_Watched_Lineups(game) ? Watched_Row_Top(line) : Unwatched_Row_Top(line);
    RECT r{4 + 511 * side, top, 257 + 511 * side, top + 11};
    return In(r, x, y);
}

void Show_Lineup_Player_Card(int row) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!game || row < 0 || row >= LINEUP_ENTRIES)
        return;
    int side = row / LINEUP_ROWS, line = row % LINEUP_ROWS;
    // The watched layout takes the player from the page's table by row; an empty place fails the
    // lookup and opens nothing.
    if (Shows_Watched_Lineups(game)) {
        TNUM team;
        INDEX slot;
        if (Find_Game_Player(GAMES_PAGE_TABLES[0][row], &team, &slot))
            Show_Player_Card(Get_Main_Window(), team, slot, nullptr);
        return;
    }
    // The line as drawn last; a page not drawn yet works the lines out first.
    Draw_Unwatched_Lineups(nullptr, game);
    // The call above has just refilled the table for this game; a click below the column's last
    // line finds no entry and shows no card.
    if (line < drawn_line_count[side])
        Show_Player_Card(Get_Main_Window(), drawn_lines[side][line].team, drawn_lines[side][line].slot, nullptr);
}

void Draw_Games_Page(DC_HANDLE dc) {
    if (!dc)
        return;
    Clear_Box_Marks();
    // -1 means no game has been chosen yet: the latest game of the user's team is taken, or of
    // team 0 if the preference holds no usable team. If none is found it stays -1.
    if (Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD) == -1) {
        int team = Get_User_Preference(PREFERENCE_USER_TEAM);
        bool usable = (team >= 0 && team < MAX_LEAGUE_TEAMS && Is_Active_Team(team)) || (team >= 36 && team <= 40);
        int latest = Find_Latest_Game_Of_Team(static_cast<TNUM>(usable ? team : 0));
        if (latest != -1)
            Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, latest);
    }
    char background[SKIN_PATH_SIZE];
    Get_Games_Page_Background_Name(background);
    // The name is set before the background is drawn and stays set afterwards; Paint_View_Box, for
    // one, reads the current name to restore its box.
    Set_Page_Background_Name(background);
    Draw_Page_Background(dc);
    // Without a game the page ends after the covering plate and the note, so the painters below
    // run only when there is a game to show.
    if (!Get_Shown_Game()) {
        Cover_Empty_Score_Boxes(dc);
        FONT_HANDLE f = Get_App_Font(5);
        FONT_HANDLE previous = Select_Font(dc, f);
        Set_Background_Mode(dc, TRANSPARENT);
        Set_Text_Colour(dc, Pick(RGB(255, 249, 69), RGB(130, 30, 30)));
        RECT r{0, 300, 768, 350};
        Draw_Scaled_Fitted_Text(dc, &r, "No games have been played this season.\nTo simulate games, use the Play Menu.",
                                0, 5);
        Select_Font(dc, previous);
        Release_App_Font(f);
        return;
    }
    // The background is already down, so from here each part paints over it; the play-by-play
    // panel comes last.
    Draw_Team_Stat_Labels(dc);
    Draw_Scoreboard(dc);
    Draw_Team_Stats(dc);
    Draw_Game_Lineups(dc);
    Draw_Weather(dc);
    Draw_Game_Buttons_And_Tabs(dc);
    Draw_Games_Page_Lower_Area(dc, 0);
    Draw_Game_Situation(dc);
    Draw_PBP_Panel(dc, -1, 0);
}

// Returns 1 when the click was used. The targets are tried in turn and the first that takes it
// ends the search.
int Handle_Games_Page_Click(int x, int y) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!game)
        return 0;
    // A game waiting for the user takes the click wherever it falls on the page, so this comes
    // before any button or row is tested.
    if (Get_User_Preference(PREFERENCE_WAITING_FOR_CLICK)) {
        Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 0);
        return 1;
    }
    if (In(BOX_SCORE_BUTTON, x, y)) {
        Open_Game_File(true);
        return 1;
    }
    if (In(PLAY_BY_PLAY_BUTTON, x, y)) {
        Open_Game_File(false);
        return 1;
    }
    GAME_STRUCTURE* running = Get_Current_Game();
    // During a watched game the week's boxes and tabs don't respond, so the shown game can't be
    // switched from here.
    if (!(running && Is_Watched_Game(running))) {
        if (Handle_Week_Game_Click(1, x, y) || Handle_Week_Tab_Click(x, y))
            return 1;
    }
    if (Handle_Scoreboard_Team_Click(1, x, y))
        return 1;
    // The row test and the card both use the layout of the game shown now, so the row number means
    // the same line in both.
    for (int row = 0; row < LINEUP_ENTRIES; ++row)
        if (Is_Point_On_Player_Row(row, x, y)) {
            Show_Lineup_Player_Card(row);
            return 1;
        }
    return Handle_Play_Call_Click(game, x, y);
}
