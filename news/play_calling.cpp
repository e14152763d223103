// Play calling in the watched game: keys, grid clicks and the "Playbook" button store the
// calls into the running game; the hover lights the play under the mouse and repaints
// only the boxes whose highlight changed.
#include "news/play_calling.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/log_debug.h"
#include "draw/page_space.h"
#include "draw/play_diagrams.h"
#include "draw/skins.h"
#include "engine/defensive_play_calling.h"
#include "engine/formations.h"
#include "engine/game_controls.h"
#include "engine/game_view.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "news/games_page.h"
#include "news/matchup_grades.h"
#include "news/page_drawing.h"
#include "news/scoreboard_panel.h"
#include "platform/window/cursor.h"
#include "platform/window/window.h"
#include "shell/games_page.h"
#include "shell/main_window.h"
#include "shell/main_window_geometry.h"

namespace {
constexpr unsigned ONE_LINE_CENTRED = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr unsigned ONE_LINE_LEFT = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr unsigned ONE_LINE_RIGHT = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// For this type and the next, Draw_Called_Plays stops after the offensive diagram and shows no
// defensive play.
constexpr int PUNT_TYPE = 16;
constexpr int FIELD_GOAL_TYPE = 17;
// Besides 0..3, the one value of the result word's low byte that Draw_Called_Plays treats as an
// ordinary play with an offense and a defense.
constexpr int DOWN_CONVERSION = 11;
// Marks the returner rows. Get_Lineup_Rating gives these the punt return rating instead of the
// player's overall rating.
constexpr int RETURNER_POSITION = 15;
constexpr int PUNT_RETURNS_RATING = 14;
constexpr int MB_OKCANCEL_CODE = 1;
constexpr int IDOK_CODE = 1;
const RECT STRIP{11, 487, 758, 500};

// One mark for each play number, not for each of the ten cells on screen. The hover sets them all
// to BOX_KEEP and then marks the boxes that changed; Draw_Play_Call_Grid skips those kept.
// Clear_Box_Marks must run before a full repaint that follows a hover, or the kept boxes stay
// undrawn.
int box_marks[PLAY_CALL_BOXES] = {};
// Set once the question has been put, whatever the answer, so later clicks on the button act at
// once until Reset_Playbook_Question.
int playbook_question_asked = 0;

// Position and rank find the row's player and are compared with the formation's slots to choose
// his colour; the label is only shown.
struct Lineup_Row {
    const char* label;
    int position, rank;
};
// The order is the order on screen. Rank counts from 0 among players of one position, so LT and RT
// are ranks 0 and 1 of position 5, and the guards share position 6 in the same way.
const Lineup_Row OFFENSE_ROWS[LINEUP_ROWS] = {
    {"QB", 0, 0}, {"RB", 1, 0}, {"FB", 2, 0}, {"TE", 3, 0}, {"TE", 3, 1}, {"WR", 4, 0},
    {"WR", 4, 1}, {"WR", 4, 2}, {"WR", 4, 3}, {"WR", 4, 4}, {"LT", 5, 0}, {"LG", 6, 0},
    {"C", 7, 0},  {"RG", 6, 1}, {"RT", 5, 1}, {"K", 13, 0}, {"P", 14, 0},
};
// The returner must stay at index 16: Draw_Watched_Lineups replaces that row with the kick
// returner on a kickoff.
const Lineup_Row DEFENSE_ROWS[LINEUP_ROWS] = {
    {"DE", 8, 0},   {"DT", 9, 0},   {"DT", 9, 1},   {"DE", 8, 1},   {"DL", 9, 2},  {"LB", 10, 0},
    {"LB", 10, 1},  {"LB", 10, 2},  {"LB", 10, 3},  {"CB", 11, 0},  {"CB", 11, 1}, {"SS", 12, 0},
    {"FS", 12, 1},  {"NB", 11, 2},  {"DB", 12, 2},  {"C3", 11, 3},  {"PR", 15, 1},
};

COLORREF Pick(COLORREF light, COLORREF dark) { return Pick_Game_View_Colour(light, dark); }
bool Ice_Or_Fire() { return Is_Ice_Or_Fire_Skin(); }
int Text(DC_HANDLE dc, int font, COLORREF colour, const char* text, RECT rect, unsigned format) {
    return Draw_News_Text(dc, font, colour, rect, text, format);
}


GAME_STRUCTURE* Running_Game() { return Get_Current_Game(); }

// The pointer in page units, read from the system when the grid is drawn. A pointer
// outside the main window's client area (or no main window) is on no cell: the box last
// hovered does not stay lit once the pointer has gone.
POINT Pointer_On_Page() {
    WINDOW_HANDLE window = Get_Main_Window();
    POINT p = Get_Cursor_Pos();
    RECT client{0, 0, 0, 0};
    // Screen_To_Client rewrites p in place, so the bounds tests that follow it work in client
    // coordinates. The result -1, -1 lies outside every grid cell.
    if (!window || !Screen_To_Client(window, &p) || !Get_Client_Rect(window, &client) || p.x < 0 || p.y < 0 ||
        p.x >= client.right || p.y >= client.bottom)
        return POINT{-1, -1};
    return Client_To_Page_Point(p.x, p.y);
}

// The game a call is written into: the running game, only while the view shows it
// watched. A click on a finished game shown during an unwatched simulation writes nothing.
GAME_STRUCTURE* Calling_Game() {
    GAME_STRUCTURE* game = Running_Game();
    return game && Is_Watched_Game(game) && Get_Shown_Game() == game ? game : nullptr;
}

int Offense_Team(const GAME_STRUCTURE* game) { return game ? game->offense : NO_TEAM; }
int Defense_Team(const GAME_STRUCTURE* game) {
    if (!game)
        return NO_TEAM;
    return game->offense == game->home ? game->visitor : game->home;
}

// The name of a play of the grid of that kind: "" for an empty slot, which is never lit.
void Get_Grid_Play_Name(int kind, int team, int play, char* name) {
    // Emptied first, so a team or play out of range leaves "", which callers take to mean that
    // there is nothing to light.
    name[0] = '\0';
    if (kind == DIAGRAM_OFFENSE) {
        if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && play >= 0 && play < OFFENSIVE_PLAYS)
            Get_Offensive_Play_Name(team, play, name);
    } else if (kind == DIAGRAM_DEFENSE) {
        if (play >= 0 && play < DEFENSIVE_PLAYS)
            Get_Defensive_Play_Name(team, play, name);
    } else {
        Get_Kickoff_Play_Name(play % 10, name);
    }
}

bool Is_Kickoff_Down(const GAME_STRUCTURE* game) {
    // With 8 or 9 in the down byte, the grid holds a single group of kickoffs, and
    // Select_Play_Call takes the cell number itself as the call.
    int down = Get_Game_Down_Byte(game);
    return down == 8 || down == 9;
}

// The type of the offensive call: the team's playbook for 0..53, built in for 54..59.
int Called_Play_Type(const GAME_STRUCTURE* game) {
    // With no call made the play is -1 and so is the result, which matches neither the punt nor
    // the field goal type.
    int play = game->current_play.offensive_play;
    if (play < 0 || play >= OFFENSIVE_PLAYS)
        return -1;
    return Get_Offensive_Play_Type(Offense_Team(game), play);
}

// Paints the matching part of the page background over the rectangle and marks that area for
// repainting. The background call and the invalidation take pixels, hence the conversion from page
// units. The window's drawing context is released on the path that obtained it.
void Erase_Page_Rect(RECT page) {
    DC_HANDLE dc = Get_Main_Window_DC();
    if (!dc)
        return;
    RECT px;
    Copy_Enlarged_Rectangle(&px, &page);
    char background[SKIN_PATH_SIZE];
    Get_Games_Page_Background_Name(background);
    Draw_Background_Image(dc, background, 255, px.left, px.top, px.right, px.bottom);
    if (WINDOW_HANDLE w = Get_Main_Window())
        Invalidate_Rect(w, &px, false);
    Release_Main_Window_DC();
}

// The range is tested first, so Is_Human_Team is asked only about league teams.
bool Is_Human_Side(int team) { return team >= 0 && team < MAX_LEAGUE_TEAMS && Is_Human_Team(team); }

// The grid's cell under a point: 0..9, or -1.
int Grid_Cell(int x, int y) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 5; ++c) {
            // Cells are 150 by 99, starting at 11, 290, with right and bottom edges excluded, so
            // neighbours never overlap. The point 170, 400 falls in column 1 and row 1, which
            // gives cell 6. A y of 285 to 289 is below the tabs but on no cell.
            RECT cell{11 + 150 * c, 290 + 99 * r, 11 + 150 * c + 150, 290 + 99 * r + 99};
            if (Is_Inside_Rect(cell, x, y))
                return 5 * r + c;
        }
    return -1;
}

// Draws four grades in one of two ways. Long labels go to the fixed strip at the page's foot and
// ignore y, short_layout_x0 and width_each; otherwise the grades stand side by side from
// short_layout_x0, each width_each wide.
void Draw_Grades(DC_HANDLE dc, int team, int play, int y, int short_layout_x0, int width_each, bool long_labels) {
    // Four of the six category indices; grades 2 and 4 are not shown.
    static const int CATEGORIES[4] = {0, 1, 3, 5};
    COLORREF colour = Pick(RGB(255, 215, 215), RGB(30, 30, 130));
    if (long_labels) {
        char text[4][64];
        // All four texts are formatted before any is drawn, because the label set that comes back
        // decides the columns. Long labels get 120 units each, the first at 16 to 136; short ones
        // get 60, the first at 16 to 76. Two grades sit at each end of the strip, leaving the
        // middle to the play's description.
        int set = GRADE_LABELS_LONG;
        for (int i = 0; i < 4; ++i)
            set = Format_Play_Type_Grade(text[i], CATEGORIES[i], team, play, 1, GRADE_LABELS_LONG);
        static const int LONG_X[4] = {16, 136, 513, 633}, SHORT_X[4] = {16, 76, 633, 693};
        const int* xs = set == GRADE_LABELS_LONG ? LONG_X : SHORT_X;
        int width = set == GRADE_LABELS_LONG ? 120 : 60;
        for (int i = 0; i < 4; ++i)
            Text(dc, 2, colour, text[i], RECT{xs[i], 487, xs[i] + width, 500}, i < 2 ? ONE_LINE_LEFT : ONE_LINE_RIGHT);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        char text[64];
        Format_Play_Type_Grade(text, CATEGORIES[i], team, play, 1, GRADE_LABELS_SHORT);
        int x = short_layout_x0 + i * width_each;
        Text(dc, 2, colour, text, RECT{x, y, x + width_each, y + 11}, ONE_LINE_LEFT);
    }
}
}  // namespace

void Clear_Box_Marks() { std::fill(std::begin(box_marks), std::end(box_marks), BOX_PAINT); }
// A play number outside the array reads as BOX_PAINT, so it is drawn and not skipped.
int Get_Box_Mark(int play) { return play >= 0 && play < PLAY_CALL_BOXES ? box_marks[play] : BOX_PAINT; }
void Reset_Playbook_Question() { playbook_question_asked = 0; }

// Stores the call for cell k and returns 1, or returns 0 when nothing was stored. The offense is
// always served first: a cell can become a defensive call only once offensive_play is no longer
// -1. When both calls are in place, further choices are refused.
int Select_Play_Call(int k) {
    GAME_STRUCTURE* game = Calling_Game();
    if (!game || k < 0 || k > 9)
        return 0;
    GAME_PLAY& play = game->current_play;
    if (play.offensive_play == -1) {
        int call = k;
        if (!Is_Kickoff_Down(game)) {
            // Ten plays to a group: group 3 and cell 4 make play 34. The last offensive play, 59,
            // still fits the int8_t field it is stored in.
            call = Get_User_Preference(PREFERENCE_OFFENSE_GROUP) * 10 + k;
            if (!Is_Valid_Offensive_Play(Offense_Team(game), call))
                return 0;
        }
        play.offensive_play = static_cast<int8_t>(call);
        Redraw_Main_Window();
        return 1;
    }
    if (play.defensive_play == -1) {
        // The defense has groups 0..2, so its calls run from 0 to 29. An empty slot is refused and
        // the game goes on waiting.
        int call = Get_User_Preference(PREFERENCE_DEFENSE_GROUP) * 10 + k;
        if (!Is_Valid_Defensive_Play(Defense_Team(game), call))
            return 0;
        play.defensive_play = static_cast<int8_t>(call);
        Redraw_Main_Window();
        return 1;
    }
    return 0;
}

// The limit depends on whose call is awaited: group 4 is accepted for the offense and refused for
// the defense. In the other states, the kickoff among them, there is no group to choose and the
// result is 0.
int Select_Play_Group(int g) {
    if (!Calling_Game())
        return 0;
    if (g < 0)
        g = 0;
    int state = Get_Play_Call_State();
    if (state == CALL_STATE_WAITING_FOR_OFFENSE && g <= 5) {
        Set_User_Preference(PREFERENCE_OFFENSE_GROUP, g);
        Redraw_Main_Window();
        return 1;
    }
    if (state == CALL_STATE_WAITING_FOR_DEFENSE && g <= 2) {
        Set_User_Preference(PREFERENCE_DEFENSE_GROUP, g);
        Redraw_Main_Window();
        return 1;
    }
    return 0;
}

// Letters choose a group and digits a cell, both counted from the first command of their range.
// Another key only ends a pending wait for a click, and returns 1 if there was one.
int Handle_Games_Page_Key(int command) {
    if (command >= KEY_COMMAND_FIRST_LETTER && command <= KEY_COMMAND_LAST_LETTER)
        return Select_Play_Group(command - KEY_COMMAND_FIRST_LETTER);
    // The digit range is taken to run up to the first letter; a number above 9 is turned away by
    // Select_Play_Call.
    if (command >= KEY_COMMAND_FIRST_DIGIT && command < KEY_COMMAND_FIRST_LETTER)
        return Select_Play_Call(command - KEY_COMMAND_FIRST_DIGIT);
    if (Get_User_Preference(PREFERENCE_WAITING_FOR_CLICK)) {
        Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 0);
        return 1;
    }
    return 0;
}

// The page is split by height: 266 to 284 holds the "Playbook" button and the group tabs, and from
// 285 down lies the grid. Clicks above that are not handled here and return 0.
int Handle_Play_Call_Click(GAME_STRUCTURE* shown, int x, int y) {
    if (y >= 266 && y < 285) {
        int state = Get_Play_Call_State();
        GAME_STRUCTURE* game = Calling_Game();
        if (state != CALL_STATE_NO_GAME && game && shown == game && x >= 25 && x <= 84) {
            bool go = true;
            if (!playbook_question_asked) {
                // Set before the box opens, so cancelling also counts as having been asked: that
                // click makes no call, but the next one does so without a question.
                playbook_question_asked = 1;
                go = Message_Box("Clicking the 'Playbook' button will let the computer choose your play.",
                                 "Automatic Play Selection", MB_OKCANCEL_CODE) == IDOK_CODE;
            }
            if (go) {
                // The computer's choice goes to the side whose call is awaited. In the called
                // state it is the defensive play that is chosen again, replacing the stored one.
                if (state == CALL_STATE_WAITING_FOR_OFFENSE || state == CALL_STATE_WAITING_FOR_KICKOFF)
                    game->current_play.offensive_play = static_cast<int8_t>(Call_Offensive_Play(game));
                else if (state == CALL_STATE_WAITING_FOR_DEFENSE || state == CALL_STATE_CALLED)
                    game->current_play.defensive_play = static_cast<int8_t>(Find_Defensive_Play(game));
            }
        }
        // Tabs are 99 wide from 154, so x = 260 gives 106 / 99 = group 1. The button lies left of
        // 154, so a click on it returns 0 even when a call was stored.
        if (x >= 154)
            return Select_Play_Group((x - 154) / 99);
        return 0;
    }
    if (y >= 285) {
        int cell = Grid_Cell(x, y);
        return cell >= 0 ? Select_Play_Call(cell) : 0;
    }
    return 0;
}

// Returns 1 when the pointer is over something that can be clicked, else 0, and moves the
// highlight on the way. The play lit before is compared with the one now under the pointer, and
// only those two boxes are marked for repainting.
int Handle_Games_Page_Hover(int x, int y) {
    int state = Get_Play_Call_State();
    // The state decides whose selection the highlight lives in; kickoffs share the offensive one.
    // In the remaining states there is none, and -1 keeps the preference from being read or
    // written.
    int preference = state == CALL_STATE_WAITING_FOR_OFFENSE || state == CALL_STATE_WAITING_FOR_KICKOFF
                         ? PREFERENCE_OFFENSE_SELECTION
                     : state == CALL_STATE_WAITING_FOR_DEFENSE ? PREFERENCE_DEFENSE_SELECTION
                                                               : -1;
    int old = preference >= 0 ? Get_User_Preference(preference) : -1;
    // Starts from "change nothing"; the box that loses the highlight and the one that gains it are
    // then marked one by one.
    std::fill(std::begin(box_marks), std::end(box_marks), BOX_KEEP);
    bool repaint = false, changed = false;
    int result = 0;
    if (old >= 0 && old < PLAY_CALL_BOXES) {
        // The old box is marked before the new one is known, because it must lose its highlight
        // whether the pointer moved to another play or off the grid.
        box_marks[old] = BOX_REPAINT;
        repaint = true;
    }
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (Handle_Scoreboard_Team_Click(0, x, y))
        return 1;
    bool rest = false;
    if (y < 266) {
        for (int row = 0; row < LINEUP_ENTRIES; ++row)
            if (Is_Point_On_Player_Row(row, x, y))
                return 1;
        rest = true;
    } else if (y < 285) {
        if (state != CALL_STATE_NO_GAME && x >= 25 && x <= 84)
            return 1;
        if (x >= 154) {
            GAME_STRUCTURE* running = Running_Game();
            if (running && Is_Watched_Game(running))
                return 1;
            // Without a watched game the tabs are weeks, and only those up to the current one
            // respond: week index 3 gives 154 + 297, so x up to 451.
            return x <= 154 + 99 * Get_User_Preference(PREFERENCE_WEEK_INDEX) ? 1 : 0;
        }
        rest = true;
    } else if (state == CALL_STATE_NO_GAME) {
        result = Handle_Week_Game_Click(0, x, y);
    } else {
        int cell = Grid_Cell(x, y);
        if (cell >= 0) {
            result = 1;
            int play = -1;
            char name[PLAY_NAME_SIZE] = "";
            if (state == CALL_STATE_WAITING_FOR_OFFENSE) {
                play = 10 * Get_User_Preference(PREFERENCE_OFFENSE_GROUP) + cell;
                Get_Grid_Play_Name(DIAGRAM_OFFENSE, Offense_Team(game), play, name);
            } else if (state == CALL_STATE_WAITING_FOR_DEFENSE) {
                play = 10 * Get_User_Preference(PREFERENCE_DEFENSE_GROUP) + cell;
                Get_Grid_Play_Name(DIAGRAM_DEFENSE, Defense_Team(game), play, name);
            } else if (state == CALL_STATE_WAITING_FOR_KICKOFF) {
                play = cell;
                Get_Grid_Play_Name(DIAGRAM_SPECIAL_TEAMS, NO_TEAM, play, name);
            }
            // An empty slot has no name, so nothing new is lit and the old highlight is dropped
            // further down.
            if (name[0]) {
                // Moving within the lit cell ends here, before any drawing, so the page is not
                // repainted for every mouse movement.
                if (play == old)
                    return 1;
                Log_Debug(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR,
                          preference == PREFERENCE_DEFENSE_SELECTION ? "Changing PBP_DEFENSIVE_PLAY from %d to %d"
                                                                     : "Changing PBP_OFFENSIVE_PLAY from %d to %d",
                          old, play);
                Set_User_Preference(preference, play);
                if (play >= 0 && play < PLAY_CALL_BOXES)
                    box_marks[play] = BOX_REPAINT;
                repaint = changed = true;
            }
        }
    }
    if (rest && result == 0) {
        // Over the two file buttons the pointer is on something to click: the highlight
        // and the marks stay as they are.
        RECT box_score{346, 105, 422, 120}, play_by_play{346, 121, 422, 136};
        if (x >= box_score.left && x <= box_score.right && y >= box_score.top && y <= play_by_play.bottom)
            return 1;
    }
    // Reached with nothing newly lit. The strip still shows the old play's text, so it is wiped
    // before the selection is cleared. When a new play was lit, the grid wipes the strip itself
    // before writing the new text.
    if (!changed) {
        if (old >= 0)
            Erase_Page_Rect(STRIP);
        if (preference >= 0)
            Set_User_Preference(preference, -1);
    }
    // Without an old or a new play to light no box has changed, and the redraw is skipped.
    if (repaint)
        Redraw_Play_Call_Area();
    return result;
}

// Repaints what depends on the highlighted play: the grid and the lineups, whose colours show its
// formation and ball carrier. The lineup columns are wiped first because their text is drawn
// transparently and would otherwise pile up on the old.
void Redraw_Play_Call_Area() {
    DC_HANDLE dc = Get_Main_Window_DC();
    if (!dc)
        return;
    // The lineup columns as far down as their rows go: on "ice" and "fire" the watched
    // rows start at 58 and the last ends at 261, below the columns' usual 232.
    int bottom = Ice_Or_Fire() ? 262 : 232;
    Erase_Page_Rect(RECT{4, 28, 257, bottom});
    Erase_Page_Rect(RECT{515, 28, 768, bottom});
    Draw_Games_Page_Lower_Area(dc, 1);
    Draw_Game_Lineups(dc);
    Release_Main_Window_DC();
    // Paints the invalidated areas at once instead of waiting for the paint message to come up, so
    // the highlight keeps up with the mouse.
    if (WINDOW_HANDLE w = Get_Main_Window())
        Update_Window(w);
}

// Chooses what fills the lower page from the play call state. Any state without a case, such as no
// game, shows the week's games.
void Draw_Games_Page_Lower_Area(DC_HANDLE dc, int redraw_strip) {
    switch (Get_Play_Call_State()) {
    case CALL_STATE_WAITING_FOR_OFFENSE: Draw_Play_Call_Grid(dc, DIAGRAM_OFFENSE, redraw_strip); break;
    case CALL_STATE_WAITING_FOR_DEFENSE: Draw_Play_Call_Grid(dc, DIAGRAM_DEFENSE, redraw_strip); break;
    case CALL_STATE_WAITING_FOR_KICKOFF: Draw_Play_Call_Grid(dc, DIAGRAM_SPECIAL_TEAMS, redraw_strip); break;
    case CALL_STATE_CALLED: Draw_Called_Plays(dc); break;
    default: Draw_Week_Games(dc); break;
    }
}

void Draw_Play_Call_Tabs(DC_HANDLE dc) {
    int state = Get_Play_Call_State();
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!dc || !game || (state != CALL_STATE_WAITING_FOR_OFFENSE && state != CALL_STATE_WAITING_FOR_DEFENSE &&
                         state != CALL_STATE_WAITING_FOR_KICKOFF))
        return;
    // Starts with the offense's values; the other two states then replace what differs. A kickoff
    // has one tab and no team, so no playbook is consulted for its name.
    int tabs = 6, team = Offense_Team(game), current = Get_User_Preference(PREFERENCE_OFFENSE_GROUP);
    if (state == CALL_STATE_WAITING_FOR_DEFENSE)
        tabs = 3, team = Defense_Team(game), current = Get_User_Preference(PREFERENCE_DEFENSE_GROUP);
    else if (state == CALL_STATE_WAITING_FOR_KICKOFF)
        tabs = 1, team = NO_TEAM;
    // On a kickoff current still holds the offense's last group. With group 4 and one tab it
    // becomes 0, so the kickoff tab is shown as chosen.
    current = std::clamp(current, 0, tabs - 1);
    Text(dc, 5, RGB(0, 0, 0), "Playbook", RECT{25, 266, 85, 283}, ONE_LINE_CENTRED);
    for (int i = 0; i < tabs; ++i) {
        char name[FOLDER_NAME_SIZE + 1] = "Kickoffs";
        if (state == CALL_STATE_WAITING_FOR_OFFENSE && Get_Offensive_Playbook(team))
            std::snprintf(name, sizeof name, "%.32s", Get_Offensive_Playbook(team)->folders[i]);
        else if (state == CALL_STATE_WAITING_FOR_DEFENSE && Get_Defensive_Playbook(team))
            std::snprintf(name, sizeof name, "%.32s", Get_Defensive_Playbook(team)->folders[i]);
        COLORREF colour = i == current ? (Ice_Or_Fire() ? RGB(255, 255, 255) : Pick(RGB(255, 255, 255), RGB(0, 0, 0)))
                                       : (Ice_Or_Fire() ? RGB(170, 170, 170) : RGB(113, 113, 113));
        // Each text area lies inside the 99 units that Handle_Play_Call_Click counts as its tab:
        // tab 1 is drawn from 258 to 347 and answers clicks from 253 to 351.
        RECT tab{159 + 99 * i, 266, 248 + 99 * i, 283};
        Text(dc, 2, colour, name, tab, ONE_LINE_CENTRED);
        // Key labels appear only for a side played by a human; A, B and so on are the letters that
        // Handle_Games_Page_Key turns into group numbers.
        if (Is_Human_Side(team)) {
            char key[2] = {(char)('A' + i), 0};
            RECT label{tab.right - 4, 275, tab.right + 3, 283};
            Draw_Key_Label(dc, &label, key);
        }
    }
}

// Draws the ten plays of the current group, passing over boxes marked BOX_KEEP, and writes the
// highlighted play's details into the strip. A nonzero redraw_strip restores the strip's
// background first, which is needed when the rest of the page is not being repainted.
void Draw_Play_Call_Grid(DC_HANDLE dc, int kind, int redraw_strip) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!dc || !game)
        return;
    int groups = kind == DIAGRAM_DEFENSE ? 3 : kind == DIAGRAM_OFFENSE ? 6 : 1;
    // The clamp keeps a stored group within this kind's count. For kickoffs the count is 1, so the
    // group is 0 and the plays are 0..9.
    int group = std::clamp(
        Get_User_Preference(kind == DIAGRAM_DEFENSE ? PREFERENCE_DEFENSE_GROUP : PREFERENCE_OFFENSE_GROUP), 0,
        groups - 1);
    int first = 10 * group;
    int team = kind == DIAGRAM_DEFENSE ? Defense_Team(game) : Offense_Team(game);
    POINT pointer = Pointer_On_Page();
    for (int i = 0; i < 10; ++i) {
        int c = i % 5, r = i / 5, play = first + i;
        if (Get_Box_Mark(play) == BOX_KEEP)
            continue;
        // The diagram fills 146 by 95 units, but the pointer is tested against the full 150 by 99
        // cell, the same area Grid_Cell uses, so the gaps between boxes belong to a play too.
        RECT box{11 + 150 * c, 290 + 99 * r, 157 + 150 * c, 385 + 99 * r};
        RECT cell{11 + 150 * c, 290 + 99 * r, 161 + 150 * c, 389 + 99 * r};
        bool lit = Is_Play_Highlighted(play);
        bool under_mouse = Is_Inside_Rect(cell, pointer.x, pointer.y);
        Log_Debug(DTXT_PBPDIAGRAM | DTXT_PBPSELECTOR, "Hilite %d || %d", lit ? 1 : 0, under_mouse ? 1 : 0);
        // A box with no play under the pointer is not lit: it has no description, no
        // carrier and no route to show.
        char name[PLAY_NAME_SIZE];
        Get_Grid_Play_Name(kind, team, play, name);
        bool highlighted = (lit || under_mouse) && name[0];
        Draw_Play_Diagram(dc, &box, team, play, 2, kind, highlighted, 1);
        // Only boxes marked by the hover are invalidated here, each by itself, which keeps the
        // screen update down to those that changed.
        if (Get_Box_Mark(play) == BOX_REPAINT) {
            RECT px;
            Copy_Enlarged_Rectangle(&px, &box);
            if (WINDOW_HANDLE w = Get_Main_Window())
                Invalidate_Rect(w, &px, false);
        }
        if (!highlighted)
            continue;
        char description[PLAY_DESCRIPTION_SIZE] = "";
        if (kind == DIAGRAM_OFFENSE)
            Get_Offensive_Play_Description(team, play, description);
        else if (kind == DIAGRAM_DEFENSE)
            Get_Defensive_Play_Description(team, play, description);
        else
            Get_Kickoff_Play_Description(play, description);
        // The description is drawn transparently, so without this the previous play's text would
        // show through it.
        if (redraw_strip) {
            RECT px;
            Copy_Enlarged_Rectangle(&px, &STRIP);
            char background[SKIN_PATH_SIZE];
            Get_Games_Page_Background_Name(background);
            Draw_Background_Image(dc, background, 255, px.left, px.top, px.right, px.bottom);
            if (WINDOW_HANDLE w = Get_Main_Window())
                Invalidate_Rect(w, &px, false);
        }
        Text(dc, 2, Pick(RGB(255, 249, 69), RGB(130, 30, 30)), description, STRIP, ONE_LINE_CENTRED);
        COLORREF colour = Pick(RGB(255, 215, 215), RGB(30, 30, 130));
        if (kind == DIAGRAM_OFFENSE) {
            char carrier[128], route[128];
            Format_Ball_Carrier(carrier, team, play);
            Format_Primary_Route(route, team, play, 0);
            int left = Ice_Or_Fire() ? 14 : 11;
            Text(dc, 2, colour, carrier, RECT{left, 487, 161, 500}, ONE_LINE_LEFT);
            Text(dc, 2, colour, route, RECT{611, 487, 758, 500}, ONE_LINE_LEFT);
        } else if (kind == DIAGRAM_DEFENSE) {
            // The zeros stand for the position and width that the long layout ignores.
            Draw_Grades(dc, team, play, 487, 0, 0, true);
        }
    }
}

void Draw_Called_Plays(DC_HANDLE dc) {
    GAME_STRUCTURE* game = Running_Game();
    if (!dc || !game)
        return;
    RECT left{11, 290, 283, 464}, right{481, 290, 753, 464};
    // The home team is always on the right and the visitor on the left, as in the lineups above,
    // so the side with the ball decides where each diagram goes.
    bool home_has_ball = game->offense == game->home;
    RECT offense_rect = home_has_ball ? right : left;
    RECT defense_rect = home_has_ball ? left : right;
    int offense = Offense_Team(game), defense = Defense_Team(game);
    // Only the low byte is the down. Other than 0..3 and the conversion, the play is drawn as a
    // single special teams diagram, with no route, defense or grades.
    int down = (int)(game->current_play.result_word & 0xFF);
    if (!(down >= 0 && down <= 3) && down != DOWN_CONVERSION) {
        Draw_Play_Diagram(dc, &offense_rect, offense, game->current_play.offensive_play, 5, DIAGRAM_SPECIAL_TEAMS, 0,
                          1);
        return;
    }
    Draw_Play_Diagram(dc, &offense_rect, offense, game->current_play.offensive_play, 5, DIAGRAM_OFFENSE, 0, 1);
    char route[128];
    Format_Primary_Route(route, offense, game->current_play.offensive_play, 0);
    Text(dc, 2, Pick(RGB(255, 215, 215), RGB(30, 30, 130)), route,
         RECT{offense_rect.left + 2, offense_rect.bottom + 2, offense_rect.right, offense_rect.bottom + 13},
         ONE_LINE_LEFT);
    int type = Called_Play_Type(game);
    if (type == PUNT_TYPE || type == FIELD_GOAL_TYPE)
        return;
    Draw_Play_Diagram(dc, &defense_rect, defense, game->current_play.defensive_play, 5, DIAGRAM_DEFENSE, 0, 1);
    // The four grades share the diagram's width: 272 / 4 gives 68 units each, starting 2 units in.
    Draw_Grades(dc, defense, game->current_play.defensive_play, defense_rect.bottom + 2, defense_rect.left + 2,
                (defense_rect.right - defense_rect.left) / 4, false);
}

// Tells whether a lineup row is the ball carrier of the highlighted offensive play. Defensive rows
// and states in which no offensive play can be lit answer 0.
int Is_Highlighted_Ball_Carrier(const GAME_STRUCTURE* game, int defense, int position, int rank) {
    int state = Get_Play_Call_State();
    if (!game || defense || (state != CALL_STATE_WAITING_FOR_OFFENSE && state != CALL_STATE_CALLED))
        return 0;
    int play = Get_Highlighted_Play(0);
    int team = Offense_Team(game);
    if (play == -1 || !Is_Valid_Offensive_Play(team, play))
        return 0;
    int carrier = Get_Offensive_Play_Ball_Carrier(team, play);
    int formation = Get_Offensive_Play_Formation(team, play);
    // The last argument picks what is returned for the slot, 0 its position and 1 its rank. Both
    // must match, or every player of the carrier's position would be lit.
    return carrier > 0 && position == Get_Formation_Slot_Position(formation, carrier, 0) &&
           rank == Get_Formation_Slot_Position(formation, carrier, 1);
}

// Tells whether a row's position and rank occur in the formation of the highlighted play on its
// side. The play is validated before its formation is fetched, so having nothing highlighted ends
// in 0.
int Is_In_Highlighted_Formation(const GAME_STRUCTURE* game, int defense, int position, int rank) {
    if (!game)
        return 0;
    int state = Get_Play_Call_State();
    int play = Get_Highlighted_Play(defense);
    int formation;
    if (defense) {
        if (!Is_Valid_Defensive_Play(Defense_Team(game), play) ||
            (state != CALL_STATE_WAITING_FOR_DEFENSE && state != CALL_STATE_CALLED))
            return 0;
        formation = Get_Defensive_Play_Formation(Defense_Team(game), play);
    } else {
        if (!Is_Valid_Offensive_Play(Offense_Team(game), play) ||
            (state != CALL_STATE_WAITING_FOR_OFFENSE && state != CALL_STATE_CALLED))
            return 0;
        formation = Get_Offensive_Play_Formation(Offense_Team(game), play);
    }
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
        if (Get_Formation_Slot_Position(formation, slot, 0) == position &&
            Get_Formation_Slot_Position(formation, slot, 1) == rank)
            return 1;
    return 0;
}

int Get_Lineup_Rating(int team, int slot, int position, int rank) {
    // 20 is the rating shown when there is no such team or slot, and also for a returner row of a
    // rank other than 0 or 1.
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || slot < 0 || slot >= PLAYERS_PER_TEAM)
        return 20;
    if (position == RETURNER_POSITION)
        return rank == 0 || rank == 1
                   ? (int)Get_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), PUNT_RETURNS_RATING)
                   : 20;
    // Rated at the player's own position, not the row's: a tight end filling the fullback row
    // shows his rating as a tight end.
    int own = Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION);
    return (int)Get_Position_Overall_Regenerated(static_cast<TNUM>(team), static_cast<INDEX>(slot), own);
}

void Format_Ball_Carrier(char* out, int team, int play) {
    const OFFENSIVE_PLAY* record = Get_Offensive_Play_Record(team, play);
    int formation = record->formation;
    // The record counts the carrier from 1. A carrier of 0 gives slot -1, which fails the range
    // test below, and the text stays "QB: " with no name.
    int slot = record->carrier - 1;
    const char* label = "QB";
    char name[TEXT_BUFFER_SIZE] = "";
    // Team, formation and slot are all checked before the depth chart is indexed; 0 stands for no
    // player.
    int id = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && formation >= 0 && formation < NUMBER_OF_FORMATIONS &&
                     slot >= 0 && slot < FORMATION_SLOTS
                 ? Universe.teams[team].depth_chart[formation][slot]
                 : 0;
    uint16_t location = 0;
    // The lookup gives the player's present location. If he is no longer with this team he is not
    // named, and the default label stays.
    if (id > 0 && Find_Player_By_ID(&location, id) && Get_Location_Team(location) == team) {
        INDEX player = Get_Location_Slot(location);
        int position = Get_Player_Vital_Stat(static_cast<TNUM>(team), player, VITAL_POSITION);
        label = position >= 0 && position < 15 ? Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position)
                : position == 15             ? "Any"
                                             : "";
        Get_Player_Full_Name(static_cast<TNUM>(team), player, name);
    }
    // The caller's buffer must hold 128 bytes, as the size is not passed; Format_Primary_Route
    // expects the same.
    std::snprintf(out, 128, "%s: %s", label, name);
}

void Format_Primary_Route(char* out, int team, int play, int two_lines) {
    // Set first because a running play, a carrier who is no receiver or a route out of range each
    // return with the text empty.
    out[0] = '\0';
    if (!Is_Pass_Play(team, play))
        return;
    // Receivers count from 0 and start at carrier 2, so carrier 4 is receiver 2 and carrier 1
    // gives -1, which has no route.
    int receiver = Get_Offensive_Play_Record(team, play)->carrier - 2;
    if (receiver < 0 || receiver >= PLAY_RECEIVERS)
        return;
    int route = Get_Offensive_Play_Route(team, play, receiver);
    if (route < 0 || route >= NUMBER_OF_ROUTES)
        return;
    const char* head = two_lines ? "Primary Route:\n" : "Primary Route: ";
    // A negative least depth means the route starts behind the line and is named, not measured;
    // depths of 5 and 10 would read "5-10 Yards".
    if (Get_Route_Min_Depth(route) < 0)
        std::snprintf(out, 128, "%sBackfield", head);
    else
        std::snprintf(out, 128, "%s%d-%d Yards", head, Get_Route_Min_Depth(route), Get_Route_Max_Depth(route));
}

void Draw_Watched_Lineups(DC_HANDLE dc, const GAME_STRUCTURE* game) {
    if (!dc || !game)
        return;
    // The key combines the team with the ball and the kickoff flag, since both decide which rows
    // the cached entries belong to. Team 7 gives 14, or 15 on a kickoff.
    Key_Games_Page_Tables(game->offense * 2 + (Is_Kickoff_Down(game) ? 1 : 0));
    for (int side = 0; side < 2; ++side) {
        int team = side == 0 ? game->visitor : game->home;
        bool defense = team != game->offense;
        const Lineup_Row* rows = defense ? DEFENSE_ROWS : OFFENSE_ROWS;
        int x0 = side == 0 ? 4 : 515;
        for (int n = 0; n < LINEUP_ROWS; ++n) {
            Lineup_Row row = rows[n];
            if (defense && n == 16 && Is_Kickoff_Down(game))
                row = Lineup_Row{"KR", RETURNER_POSITION, 0};
            int y = (Ice_Or_Fire() ? 58 : 28) + 12 * n;
            int entry = side * LINEUP_ROWS + n;
            // References into the shared tables, so what is found here is kept for the next
            // repaint. An id of 0 means not looked up yet, -1 means nobody fills the row, and a
            // positive id is the player.
            int& cached_id = GAMES_PAGE_TABLES[0][entry];
            int& cached_rating = GAMES_PAGE_TABLES[1][entry];
            uint16_t location = 0;
            INDEX slot = NO_PLAYER;
            // The player is found again by his id and not by a stored slot, so the row follows him
            // if his slot has changed.
            if (cached_id > 0 && Find_Player_By_ID(&location, cached_id)) {
                slot = Get_Location_Slot(location);
            } else if (cached_id == 0 && team >= 0 && team < TOTAL_NUMBER_OF_TEAMS) {
                slot = Find_Formation_Player(static_cast<TNUM>(team), row.position, row.rank);
                cached_id = slot == NO_PLAYER ? -1 : Get_Player_Vital_Stat(static_cast<TNUM>(team), slot, VITAL_PLAYER_ID);
                // An id of 0 would read as "not looked up yet", so it is stored as -1 as well.
                if (cached_id == 0)
                    cached_id = -1;
            }
            if (slot == NO_PLAYER)
                continue;
            COLORREF colour;
            // The carrier is tested before the formation because he is normally part of it too and
            // would otherwise take the formation's colour.
            if (Is_Highlighted_Ball_Carrier(game, defense, row.position, row.rank))
                colour = Pick(RGB(170, 166, 46), RGB(160, 70, 70));
            else if (Is_In_Highlighted_Formation(game, defense, row.position, row.rank))
                colour = Ice_Or_Fire() ? (side == 0 ? RGB(52, 52, 52) : RGB(0, 0, 0))
                                       : (side == 0 ? Pick(RGB(255, 249, 69), RGB(130, 30, 30))
                                                    : Pick(RGB(255, 255, 255), RGB(0, 0, 0)));
            else
                colour = RGB(113, 113, 113);
            char name[TEXT_BUFFER_SIZE], rating[16], line[64] = "";
            Format_Lineup_Name(name, dc, static_cast<TNUM>(team), slot, x0 + 30, x0 + 128);
            // Zero means not worked out yet, so the rating is computed once and then reused while
            // the entry lasts.
            if (cached_rating == 0)
                cached_rating = Get_Lineup_Rating(team, slot, row.position, row.rank);
            std::snprintf(rating, sizeof rating, "%d", cached_rating);
            int id = Get_Player_Vital_Stat(static_cast<TNUM>(team), slot, VITAL_PLAYER_ID);
            // The game keeps its own roster order, so the player is searched for by id to find his
            // place in it. If he is not there, the line stays empty.
            for (int s = 0; s < GAME_ROSTER_PLACES; ++s)
                if (game->player_ids[side][s] == id) {
                    Format_Player_Game_Line(line, game, side, s);
                    break;
                }
            // The four columns take 30, 98, 20 and 105 units. On the right side they end at 515 +
            // 253 = 768, the edge of the page, so none can be widened without narrowing another.
            Text(dc, 2, colour, row.label, RECT{x0, y, x0 + 30, y + 11}, ONE_LINE_CENTRED);
            Text(dc, 2, colour, name, RECT{x0 + 30, y, x0 + 128, y + 11}, ONE_LINE_LEFT);
            Text(dc, 2, colour, rating, RECT{x0 + 128, y, x0 + 148, y + 11}, ONE_LINE_LEFT);
            Text(dc, 2, colour, line, RECT{x0 + 148, y, x0 + 253, y + 11}, ONE_LINE_LEFT);
        }
    }
}
