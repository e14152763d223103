// The timeline bar. The left picture holds the record label, page button and week text;
// the right picture is stretched over the rest, which the five slots share evenly. The
// buttons and slots are drawn in bar pixels and hit-tested in page units, the unit the
// bar's mouse handling passes, so their edges are converted before the test.
#include "shell/timeline.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/path_rendering.h"
#include "draw/skins.h"
#include "engine/game_view.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "season/offseason.h"
#include "season/season_driver.h"
#include "shell/dialog_dispatch.h"
#include "shell/main_window_geometry.h"
#include "shell/menus.h"
#include "shell/status_bars.h"

namespace {
// Draws the season timeline on the status bar and turns clicks on it into pages, dialogs or weeks
// of play. A paint runs Layout_Timeline_Slots first, which leaves the slot positions in slot_x and
// slot_width; Draw_Timeline and the hit tests then read them. The current week and the first
// playoff week split the year into regular season, four playoff rounds and off-season, and nearly
// all texts and choices branch on that. A click passes through Handle_Timeline_Click to
// Confirm_Advance_Season, which asks, plays the weeks and records the off-season steps in
// preferences.
constexpr int PAGE_STANDINGS = 40030;
constexpr int PAGE_CALENDAR = 40036;
constexpr int PAGE_PLAYOFFS = 40069;
constexpr int FREE_AGENTS_DIALOG = 130;
constexpr int TIMELINE_OFFSEASON_WEEK = 100;
constexpr int LAST_SCHEDULE_WEEK = 22;
constexpr int HALL_OF_FAME_TEAM = 37;
constexpr int SLOT_FONT = 5;
// A COLORREF keeps red in its lowest byte, so this is yellow, and DONE_TEXT is a darker yellow.
constexpr COLORREF NORMAL_TEXT = 0x00FFFF;
constexpr COLORREF GREY_TEXT = 0xB4B4B4;
constexpr COLORREF DONE_TEXT = 0x00A0A0;
constexpr unsigned CENTRED = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// Indexed by slot. The first four match the four stored timeline marks; the fifth slot stays blank
// and cannot be played in the off-season.
const char* const OFFSEASON_STEPS[5] = {"Renew Contracts", "Free Agents", "College Draft", "Begin Season", ""};

// Left edges in bar pixels, written at each layout; they are all 0 until the first one.
int slot_x[TIMELINE_SLOT_COUNT] = {};
// The slots' drawn width: their full width, or on a bar too narrow for five of them side
// by side (1024 pixels leave each 128) their share less a gap, so they stand apart.
int slot_width = TIMELINE_SLOT_WIDTH;
constexpr int SLOT_GAP = 4;
// A slot's text keeps this far from either end of its box.
constexpr int SLOT_TEXT_INSET = 13;
// While this is 0 the bar is drawn grey and ignores clicks.
int timeline_switch = 1;

// The week index at which the playoffs begin, held to at least 2. Week indexes count from 0, so 17
// here means that 0 to 16 are regular-season weeks.
int First_Playoff_Week() {
    int w = Get_Season_Calendar_Value(0);
    return w < 2 ? 2 : w;
}

int Week() { return Get_User_Preference(PREFERENCE_WEEK_INDEX); }

// The Hall of Fame team and the numbers from FREE_AGENT_TEAM up are accepted as they are; an
// inactive or out-of-range team becomes team 0, so callers get a number they can look up.
int Timeline_Team() {
    int team = Get_User_Preference(PREFERENCE_USER_TEAM);
    if (team == HALL_OF_FAME_TEAM || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS))
        return team;
    return team >= 0 && team < MAX_LEAGUE_TEAMS && Is_Active_Team(team) ? team : 0;
}

bool Is_Game_Watched_Now() {
    GAME_STRUCTURE* game = Get_Current_Game();
    return game && Is_Watched_Game(game);
}

// The flag alone is not enough: a span whose target week has been reached no longer counts as
// running.
bool Is_Span_Running() {
    return Get_User_Preference(PREFERENCE_SPAN_RUNNING) && Week() < Get_Universe_Short(SHORT_TARGET_WEEK);
}

bool Bar_Is_Idle() { return timeline_switch && !Is_Game_Watched_Now() && !Is_Span_Running(); }

// The opponent of the team in a week, -1 none; away receives whether it plays away.
int Opponent(int team, int week, bool* away) {
    *away = false;
    if (team < 0 || team >= MAX_LEAGUE_TEAMS || week < 0 || week >= LAST_SCHEDULE_WEEK)
        return -1;
    // The schedule stores the opponent's number plus one, negative for an away game, which leaves
    // 0 for no game. So 5 is team 4 at home and -5 is team 4 away.
    int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
    if (code == 0)
        return -1;
    *away = code < 0;
    return code > 0 ? code - 1 : -code - 1;
}

bool Has_Lost_Playoff_Game(int team) {
    // The range test comes first because the special team numbers have no yearly record to read
    // here; they count as not having lost.
    return team >= 0 && team < MAX_LEAGUE_TEAMS &&
           Get_Team_Yearly_Char(team, Get_User_Preference(PREFERENCE_SEASON_INDEX), YEARLY_PLAYOFF_LOSSES) != 0;
}

// The team's latest bracket slot (the round it has reached), -1 none.
int Bracket_Slot(int team) {
    // Searched from the highest slot down, because a team that has advanced also stands in the
    // slots of earlier rounds.
    for (int s = 30; s >= 0; --s)
        if (Get_Playoff_Team(s) == team)
            return s;
    return -1;
}

void Read_Marks(int marks[4]) {
    for (int i = 0; i < 4; ++i)
        marks[i] = Get_User_Preference(PREFERENCE_TIMELINE + i);
}

// Whether a point (x in page units, as the bar's mouse handling converts it; y in bar
// pixels) lies on a box drawn at the bar pixels left..right, top..bottom.
bool On_Drawn_Box(int x, int y, int left, int top, int right, int bottom) {
    int width = 0;
    Get_Main_Window_Client_Size(&width, nullptr);
    // Converts the edges with the same formula the mouse position went through. On a window twice
    // DESIGN_WIDTH wide, a box drawn from 200 to 400 is tested as 100 to 200. Both edges count as
    // inside.
    if (width > DESIGN_WIDTH) {
        left = Round_Mul_Div(left, DESIGN_WIDTH, width);
        right = Round_Mul_Div(right, DESIGN_WIDTH, width);
    }
    return x >= left && x <= right && y >= top && y <= bottom;
}

bool On_Page_Button(int x, int y) {
    return On_Drawn_Box(x, y, TIMELINE_PAGE_BUTTON_LEFT, TIMELINE_BUTTON_TOP, TIMELINE_PAGE_BUTTON_RIGHT,
                        TIMELINE_BUTTON_BOTTOM);
}

bool On_Advance_Button(int x, int y) {
    return On_Drawn_Box(x, y, TIMELINE_ADVANCE_BUTTON_LEFT, TIMELINE_BUTTON_TOP, TIMELINE_ADVANCE_BUTTON_RIGHT,
                        TIMELINE_BUTTON_BOTTOM);
}

// The college draft is under way: its picks are made through the draft's own commands,
// and a span of play now would set up a new class over the prospects still waiting.
bool Draft_Under_Way() {
    return Week() == TIMELINE_OFFSEASON_WEEK && Get_User_Preference(PREFERENCE_DRAFT_ROUND) < DRAFT_ROUNDS;
}

// The off-season steps that play a span: "College Draft" and "Begin Season".
bool Is_Draft_Step(int slot) { return slot == 2 || slot == 3; }

bool Is_Slot_Playable(int slot) {
    // Here w is the week the slot stands for: slot 0 is next week, slot 4 is five weeks ahead.
    int wq = First_Playoff_Week(), k = Week(), w = k + slot + 1;
    if (k >= wq + 4) {
        if (slot == 0)
            return User_Team_Has_Expiring_Contracts() == 1 && k != TIMELINE_OFFSEASON_WEEK;
        return slot >= 1 && slot <= 3 && !(Is_Draft_Step(slot) && Draft_Under_Way());
    }
    // From the regular season the last reachable week is two before the season's end, the same
    // limit Confirm_Advance_Season applies. With playoffs from week 17 and an end at 21, weeks up
    // to 19 can be played.
    if (k < wq)
        return w < Get_Season_End_Week() - 1;
    return w <= Get_Season_End_Week();
}

// Slots placed by hand closer than their width overlap; each is drawn over the one
// before, so the later slot takes a click where both lie.
int Hit_Slot(int x, int y) {
    for (int i = TIMELINE_SLOT_COUNT - 1; i >= 0; --i)
        if (On_Drawn_Box(x, y, slot_x[i], 8, slot_x[i] + slot_width, 58))
            return i;
    return -1;
}

int Ask(const char* question, const char* caption) { return Message_Box(question, caption, MB_YESNO); }

// The preference is switched on just for the span and is 0 afterwards, whatever it was before.
void Play_With_Simulate_All(int n) {
    Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 1);
    Play_Weeks(n);
    Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 0);
}

int Bar_Text_Width(DC_HANDLE dc, const char* text) {
    // DT_CALCRECT measures without drawing and writes the size into the rectangle. The font must
    // already be selected into dc, or the width is that of another font.
    RECT measure{0, 0, 1000, 40};
    Draw_Text(dc, text, -1, &measure, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return measure.right - measure.left;
}

// A bar text centred between left and right in the given font (the current-week text
// inside the advance button, right of its arrow; a slot's text inside its box).
void Draw_Bar_Text(DC_HANDLE dc, const char* text, int font_number, int left, int right, int top, int bottom) {
    FONT_HANDLE font = Get_App_Font(font_number);
    FONT_HANDLE previous = Select_Font(dc, font);
    // Between 100 and 200, a text 60 wide starts at 120. One 120 wide would start at 90, so it is
    // moved to 100 and may run up to 60 pixels past the right edge before it is cut off.
    int x = left + (right - left - Bar_Text_Width(dc, text)) / 2;
    RECT r{x > left ? x : left, top, right + 60, bottom};
    Draw_Text(dc, text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    Select_Font(dc, previous);
    Release_App_Font(font);
}

void Draw_Slot_Box(DC_HANDLE dc, int x, int width) {
    PATH_RECORD record;
    Start_Path_Record(&record);
    Set_Path_Flags(&record, PATH_FILLED | PATH_STROKED);
    uint32_t fill = Is_Ice_Or_Fire_Skin() ? Path_Colour(10, 20, 40, 170) : Path_Colour(40, 28, 12, 170);
    Set_Path_Fill_Colour(&record, fill);
    Set_Path_Stroke_Colour(&record, Path_Colour(170, 170, 170));
    Set_Path_Width(&record, 1.0);
    agg::path_storage& p = record.vertices;
    // The outline is built around its own origin, with corners of radius 6, and is placed on the
    // bar by Render_Paths below.
    double w = width - 2, h = 26, r = 6;
    p.move_to(r, 0);
    p.line_to(w - r, 0);
    p.arc_to(r, r, 0, false, true, w, r);
    p.line_to(w, h - r);
    p.arc_to(r, r, 0, false, true, w - r, h);
    p.line_to(r, h);
    p.arc_to(r, r, 0, false, true, 0, h - r);
    p.line_to(0, r);
    p.arc_to(r, r, 0, false, true, r, 0);
    p.close_polygon();
    // The bounds are one pixel larger than the shape on each side, which leaves room for the
    // stroke along its edge.
    record.left = -1, record.top = -1, record.right = (int)w + 1, record.bottom = (int)h + 1;
    record.scale_mode = 3;
    Render_Paths(dc, &record, x + 1, 7, (int)w + 3, (int)h + 3, 0);
    Free_Path_Record(&record);
}
}  // namespace

void Set_Timeline_Switch(int on) { timeline_switch = on ? 1 : 0; }

void Layout_Timeline_Slots(DC_HANDLE dc, WINDOW_HANDLE bar) {
    RECT client{0, 0, 0, 0};
    Get_Client_Rect(bar, &client);
    Layout_Timeline_Slots_In(dc, client);
}

void Layout_Timeline_Slots_In(DC_HANDLE dc, RECT client) {
    char left[SKIN_PATH_SIZE] = "news\\bottombarleft.png";
    char right[SKIN_PATH_SIZE] = "news\\bottombarright.png";
    Get_Skin_File_Path(left, (int)sizeof left);
    Get_Skin_File_Path(right, (int)sizeof right);
    IMAGE_CACHE_ENTRY* entry = nullptr;
    // The picture has to be drawn before the lookup, as drawing is what brings it into the cache;
    // its width is needed to place the slots.
    if (Game_File_Exists(left) && Draw_Cached_Image(left, dc, 0, 0, -1, -1))
        entry = Find_Image_Cache_Entry(left);
    // Without the left picture the previous slot positions stay in force.
    if (!entry) {
        Log_Error("Missing File: %s (required by Timeline.cpp for text placement)", left);
        return;
    }
    int left_width = entry->width;
    int bar_width = client.right - client.left;
    if (bar_width > left_width)
        Draw_Cached_Image(right, dc, left_width, 0, bar_width - left_width, client.bottom - client.top);
    // With a left picture 384 wide on a bar of 1024, the share is 640 / 5 = 128 and a slot is at
    // most 124 wide. At that width the first starts at 386 and the second at 514, leaving 4 pixels
    // between them.
    int share = (bar_width - left_width) / TIMELINE_SLOT_COUNT;
    // The lower limit of two insets keeps the room for a slot's text from becoming negative on a
    // very narrow bar.
    slot_width = std::max(2 * SLOT_TEXT_INSET, std::min(TIMELINE_SLOT_WIDTH, share - SLOT_GAP));
    slot_x[0] = left_width + (share - slot_width) / 2;
    for (int i = 1; i < TIMELINE_SLOT_COUNT; ++i)
        slot_x[i] = slot_x[0] + i * share;
}

int Get_Timeline_Slot_Width() { return slot_width; }
int Get_Timeline_Slot_X(int slot) { return slot >= 0 && slot < TIMELINE_SLOT_COUNT ? slot_x[slot] : 0; }
// A position set by hand lasts until the next successful layout, which a paint of the bar
// triggers. Slots out of range are ignored.
void Set_Timeline_Slot_X(int slot, int x) {
    if (slot >= 0 && slot < TIMELINE_SLOT_COUNT)
        slot_x[slot] = x;
}

void Get_Playoff_Round_Name(char* out, int week) {
    static const char* const NAMES[5] = {"Wildcard", "Divisional", "Conference", "Super Bowl", "Off-Season"};
    // With playoffs from week 17, week 19 is round 2, "Conference", or "Title Game" in a season
    // before 1970. A week outside the five names gives an empty text. The buffer must hold
    // TIMELINE_TEXT_SIZE characters.
    int round = week - First_Playoff_Week();
    const char* name = round >= 0 && round < 5 ? NAMES[round] : "";
    if (round == 2 && Get_Season_Year() < 1970)
        name = "Title Game";
    std::snprintf(out, TIMELINE_TEXT_SIZE, "%s", name);
}

void Get_Playoff_Simulation_Message(char* out) {
    static const char* const QUESTIONS[4] = {"Simulate every game in the Wild Card round of the playoffs?",
                                             "Simulate every Division Playoff Game?",
                                             "Simulate the Conference Title Games?", "Simulate the Super Bowl?"};
    int round = Week() - First_Playoff_Week();
    // Only the four playoff rounds have a question. Otherwise the text is left empty and the error
    // is logged.
    if (round < 0 || round > 3) {
        Log_Error("Invalid nCurrentWeek in Get_Playoff_Simulation_Message()");
        out[0] = '\0';
        return;
    }
    std::snprintf(out, TIMELINE_TEXT_SIZE, "%s", QUESTIONS[round]);
}

void Format_Timeline_Label(char* out) {
    char record[32] = "";
    Get_Team_Record_String(record, Timeline_Team());
    std::snprintf(out, TIMELINE_TEXT_SIZE, "(%s)", record);
}

void Format_Current_Week_Text(char* out) {
    int wq = First_Playoff_Week(), k = Week(), team = Timeline_Team();
    out[0] = '\0';
    if (k < wq) {
        bool away;
        // Opponent sets away before anything else, so it has a value whenever an opponent was
        // found.
        int opponent = k < LAST_SCHEDULE_WEEK ? Opponent(team, k, &away) : -1;
        if (opponent < 0) {
            std::snprintf(out, TIMELINE_TEXT_SIZE, "No Game This Week");
            return;
        }
        char city[TEXT_BUFFER_SIZE], record[32];
        Get_Team_String(city, opponent, 1);
        Get_Team_Record_String(record, opponent);
        // The index counts from 0 but is shown from 1, so index 4 reads "Week 5".
        std::snprintf(out, TIMELINE_TEXT_SIZE, "Week %d %s%s (%s)", k + 1, away ? "@" : "", city, record);
    } else if (k < wq + 4) {
        char round[TIMELINE_TEXT_SIZE];
        Get_Playoff_Round_Name(round, k);
        int s = Bracket_Slot(team);
        // A team that never entered the bracket or is already out gets just the name of the round.
        if (s < 0 || Has_Lost_Playoff_Game(team)) {
            std::snprintf(out, TIMELINE_TEXT_SIZE, "%s", round);
            return;
        }
        // Opponents stand in neighbouring bracket slots, the even one first: slot 6 meets 7, and 7
        // meets 6.
        int partner = s % 2 == 0 ? s + 1 : s - 1;
        int opponent = Get_Playoff_Team(partner);
        // A partner slot without a league team in it means there is nobody to play, which is shown
        // as a bye.
        if (opponent < 0 || opponent >= MAX_LEAGUE_TEAMS) {
            std::snprintf(out, TIMELINE_TEXT_SIZE, "1st Round Bye");
            return;
        }
        char city[TEXT_BUFFER_SIZE];
        Get_Team_String(city, opponent, 1);
        // The higher division race value is shown as the home side; on equal values the team is
        // shown as away.
        bool home = Get_Team_Division_Race_Value(team) > Get_Team_Division_Race_Value(opponent);
        std::snprintf(out, TIMELINE_TEXT_SIZE, "%s%s%s", round, home ? " vs. " : " @ ", city);
    } else {
        std::snprintf(out, TIMELINE_TEXT_SIZE, "Off-Season");
    }
}

void Format_Timeline_Slot_Text(int slot, char* out, int* done) {
    int wq = First_Playoff_Week(), k = Week(), w = k + slot + 1, team = Timeline_Team();
    // The text and the flag are cleared before the slot is checked, so a bad slot yields an empty
    // text that is not done. done may be null.
    out[0] = '\0';
    if (done)
        *done = 0;
    if (slot < 0 || slot >= TIMELINE_SLOT_COUNT)
        return;
    if (k >= wq + 4) {
        int marks[4];
        Read_Marks(marks);
        std::snprintf(out, TIMELINE_TEXT_SIZE, "%s", OFFSEASON_STEPS[slot]);
        if (done && slot < 4) {
            *done = marks[slot] != 0;
            // Renewing contracts also counts as done when there is nothing left to renew or once
            // the off-season week is reached, the same cases in which Is_Slot_Playable refuses the
            // slot.
            if (slot == 0 && (!User_Team_Has_Expiring_Contracts() || k == TIMELINE_OFFSEASON_WEEK))
                *done = 1;
        }
        return;
    }
    if (w < wq) {
        bool away;
        int opponent = Opponent(team, w, &away);
        if (opponent < 0) {
            std::snprintf(out, TIMELINE_TEXT_SIZE, "Bye week");
            return;
        }
        char abbreviation[TEXT_BUFFER_SIZE];
        Get_Team_String(abbreviation, opponent, TEAM_ABBREVIATION);
        std::snprintf(out, TIMELINE_TEXT_SIZE, "Week %d %s%s", w + 1, away ? "@" : "", abbreviation);
        return;
    }
    int end = Get_Season_End_Week();
    if (k < wq) {
        // The second slot past the regular season plays through the last game.
        static const char* const AFTER[4] = {"Playoffs", "Super Bowl", "Off-Season", ""};
        // With playoffs from 17 and an end at 21, weeks 17, 18 and 19 read "Playoffs", "Super
        // Bowl" and "Off-Season". With an end at 20 there is a round less, so week 18 skips a name
        // and already reads "Off-Season".
        int after = w - wq + (w > wq && end < wq + 4 ? 1 : 0);
        if (after < 4)
            std::snprintf(out, TIMELINE_TEXT_SIZE, "%s", AFTER[after]);
        return;
    }
    // During the playoffs, slots before the end name their round, the one at the end is the
    // off-season, and later ones stay blank.
    if (w < end)
        Get_Playoff_Round_Name(out, w);
    else if (w == end)
        std::snprintf(out, TIMELINE_TEXT_SIZE, "Off-Season");
}

void Draw_Timeline_Team_Label(DC_HANDLE dc) {
    // Fonts are made at start-up; a bar painted before that (a bare test window)
    // draws no texts rather than making them in the middle of a paint.
    if (!dc || !App_Fonts_Loaded())
        return;
    char label[TIMELINE_TEXT_SIZE];
    Format_Timeline_Label(label);
    int y = Is_Ice_Or_Fire_Skin() ? 5 : 8;
    FONT_HANDLE font = Get_App_Font(SLOT_FONT);
    FONT_HANDLE previous = Select_Font(dc, font);
    Set_Background_Mode(dc, TRANSPARENT);
    Set_Text_Colour(dc, RGB(255, 255, 255));
    RECT r{5, y, 75, y + 23};
    Draw_Text(dc, label, -1, &r, CENTRED);
    // The earlier font is selected again before this one is released, so dc is not left holding a
    // released font.
    Select_Font(dc, previous);
    Release_App_Font(font);
}

void Draw_Timeline(DC_HANDLE dc) {
    // Fonts are made at start-up; a bar painted before that (a bare test window)
    // draws no texts rather than making them in the middle of a paint.
    if (!dc || !App_Fonts_Loaded())
        return;
    // Grey tells the user that clicks are ignored for now; it rests on the same test the click
    // handler makes.
    COLORREF colour = Bar_Is_Idle() ? NORMAL_TEXT : GREY_TEXT;
    FONT_HANDLE font = Get_App_Font(SLOT_FONT);
    FONT_HANDLE previous = Select_Font(dc, font);
    Set_Background_Mode(dc, TRANSPARENT);
    char text[TIMELINE_TEXT_SIZE];
    Format_Current_Week_Text(text);
    Set_Text_Colour(dc, colour);
    const char* week_text = text;
    int room = TIMELINE_WEEK_TEXT.right - TIMELINE_WEEK_TEXT.left;
    // The font function takes a list of texts, so the single week text is passed as a list of one.
    Draw_Bar_Text(dc, text, Get_Fitting_App_Font(dc, SLOT_FONT, room, &week_text, 1), TIMELINE_WEEK_TEXT.left,
                  TIMELINE_WEEK_TEXT.right, TIMELINE_WEEK_TEXT.top, TIMELINE_WEEK_TEXT.bottom);
    // The five slots' texts share one font: each taking the largest it fits made them
    // alternate between sizes on a wide window, where the fonts grow but the boxes do not.
    char slots[TIMELINE_SLOT_COUNT][TIMELINE_TEXT_SIZE];
    const char* slot_texts[TIMELINE_SLOT_COUNT];
    int done[TIMELINE_SLOT_COUNT] = {};
    // All texts are written before any is drawn, because the shared font depends on the widest of
    // them.
    for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i) {
        Format_Timeline_Slot_Text(i, slots[i], &done[i]);
        slot_texts[i] = slots[i];
    }
    int slot_font =
        Get_Fitting_App_Font(dc, SLOT_FONT, slot_width - 2 * SLOT_TEXT_INSET, slot_texts, TIMELINE_SLOT_COUNT);
    for (int i = 0; i < TIMELINE_SLOT_COUNT; ++i) {
        Draw_Slot_Box(dc, slot_x[i], slot_width);
        // A finished step keeps its own colour even while the rest of the bar is grey.
        Set_Text_Colour(dc, done[i] ? DONE_TEXT : colour);
        Draw_Bar_Text(dc, slots[i], slot_font, slot_x[i] + SLOT_TEXT_INSET, slot_x[i] + slot_width - SLOT_TEXT_INSET,
                      8, 33);
    }
    Select_Font(dc, previous);
    Release_App_Font(font);
}

// Returns 1 where a click would do something and 0 elsewhere; Status_Bar_Proc uses the result as
// the cursor number. The order of the tests follows Handle_Timeline_Click, so a change to one
// belongs in the other.
int Is_Timeline_Hot_Spot(int x, int y) {
    if (!Bar_Is_Idle())
        return 0;
    if (On_Page_Button(x, y))
        return 1;
    // The advance button does nothing in the off-season, so it is not offered there.
    if (On_Advance_Button(x, y) && Week() < First_Playoff_Week() + 4)
        return 1;
    int slot = Hit_Slot(x, y);
    return slot >= 0 && Is_Slot_Playable(slot) ? 1 : 0;
}

void Handle_Timeline_Click(int x, int y) {
    Log_Message("Timeline click at %d, %d", x, y);
    if (!Bar_Is_Idle())
        return;
    int wq = First_Playoff_Week(), k = Week();
    if (On_Page_Button(x, y)) {
        int page = k < wq ? PAGE_CALENDAR : k < wq + 4 ? PAGE_PLAYOFFS : PAGE_STANDINGS;
        // Clicking again while the page is already showing does not reopen it.
        if (Get_User_Preference(PREFERENCE_NEWS_PAGE) != page)
            Show_News_Page(page);
        return;
    }
    // The buttons return even when they did nothing, so a click on one never falls through to a
    // slot.
    if (On_Advance_Button(x, y)) {
        if (k < wq + 4)
            Play_Weeks(1);
        return;
    }
    // The slot goes on without a test for being playable, since Confirm_Advance_Season checks the
    // range of weeks itself. Slot 2 in week 5 asks for week 8.
    int slot = Hit_Slot(x, y);
    if (slot >= 0)
        Confirm_Advance_Season(k, k + slot + 1);
}

int Confirm_Simulate_Weeks(int n) {
    // While the guard is set no question is put and the answer is no, so no second span starts
    // from here.
    if (Get_Universe_Short(SHORT_SPAN_GUARD))
        return IDNO;
    char question[TIMELINE_TEXT_SIZE];
    int wq = First_Playoff_Week(), k = Week();
    if (n >= 2) {
        std::snprintf(question, sizeof question, "Simulate the next %d weeks?", n);
    } else if (k < wq) {
        std::snprintf(question, sizeof question, "Simulate every game in week %d?", k + 1);
    } else {
        // For a single playoff week, a user whose team is out of the bracket has no game of their
        // own at stake, so the play goes ahead unasked.
        int team = Get_Selected_Team();
        if (Has_Lost_Playoff_Game(team) || Bracket_Slot(team) < 0)
            return IDYES;
        Get_Playoff_Simulation_Message(question);
    }
    return Ask(question, "Confirm");
}

// Here a is the current week and b the one asked for. The cases are tried in order: the same week,
// a span within one part of the season, one from the regular season into the playoffs, and last an
// off-season step, where b no longer means a week but carries the slot.
void Confirm_Advance_Season(int a, int b) {
    int wq = First_Playoff_Week(), end = Get_Season_End_Week();
    if (b == a) {
        if (!Get_Universe_Short(SHORT_SPAN_GUARD) && Ask("Play one week?", "Confirm") == IDYES)
            Play_Weeks(1);
        return;
    }
    if (b < wq || (b >= wq && b <= end && a >= wq)) {
        if (Confirm_Simulate_Weeks(b - a) == IDYES)
            Play_With_Simulate_All(b - a);
        return;
    }
    if (a < wq && b >= wq && b <= end - 2) {
        // The slots past the regular season stand for more than one week. With playoffs from 17,
        // going from 14 to 17 takes 3 weeks, to 18 takes 3 + 3 = 6, and to 19 takes 3 + 4 = 7.
        int n = wq - a + (b == wq + 1 ? 3 : b == wq + 2 ? 4 : 0);
        if (Confirm_Simulate_Weeks(n) == IDYES) {
            Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 1);
            // The span is played in two calls, first up to the start of the playoffs and then the
            // remainder.
            Play_Weeks(wq - a);
            // Set again so that the second call does not depend on what the first one left in the
            // preference.
            Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 1);
            Play_Weeks(n - (wq - a));
            Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 0);
        }
        return;
    }
    if (a < wq + 4)
        return;
    // Undoes the click handler's sum b = a + slot + 1, giving back the slot number as the step.
    int k = b - a - 1;
    if (k < 0 || k > 3 || (Is_Draft_Step(k) && Draft_Under_Way()))
        return;
    int marks[4];
    Read_Marks(marks);
    marks[k] = 1;
    if (marks[0] && marks[1])
        marks[2] = marks[3] = 0;
    // Stored before the step runs, so a bar repainted during it already reads the new marks.
    for (int i = 0; i < 4; ++i)
        Set_User_Preference(PREFERENCE_TIMELINE + i, marks[i]);
    switch (k) {
    case 0:
        // With no contracts expiring, or in the off-season week, there is nothing to play for this
        // step.
        if (User_Team_Has_Expiring_Contracts() && Week() != TIMELINE_OFFSEASON_WEEK)
            Play_Weeks(22);
        break;
    case 1:
        Show_Dialog(Get_Main_Window(), FREE_AGENTS_DIALOG);
        break;
    case 2:
        // The question is put only while contracts are still expiring; otherwise the week is
        // played at once.
        if (!User_Team_Has_Expiring_Contracts() || Ask("Proceed to contract renewal?", "Confirm") == IDYES)
            Play_Weeks(1);
        break;
    case 3:
        // More than 100 players left in the pool means a draft is still to be made, so the user
        // must first agree to leave the picks to the computer. The guard or a refusal leaves the
        // switch without playing.
        if (Get_Draft_Pool_Size() > 100) {
            if (Get_Universe_Short(SHORT_SPAN_GUARD) ||
                Ask("Are you sure you want the computer to draft for you?", "College Draft") != IDYES)
                break;
            // Held just for this span, so that the computer's control ends with it.
            Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
            Play_Weeks(22);
            Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
        } else {
            Play_Weeks(22);
        }
        break;
    }
    // Reached after a refused question too, since the marks have changed by then and both the menu
    // and the bars should follow.
    Build_Play_Menu();
    Refresh_Status_Bars();
}
