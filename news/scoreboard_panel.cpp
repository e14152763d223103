// The scoreboard, statistics, weather, situation and play-by-play panel of the games page,
// laid out in the 768 x 507 page space.
#include "news/scoreboard_panel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/path_rendering.h"
#include "draw/skins.h"
#include "engine/commentary_events.h"
#include "engine/commentary_text.h"
#include "engine/game_controls.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/game_weather.h"
#include "engine/play_texts.h"
#include "engine/playbooks.h"
#include "engine/scoreboard.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/games_page.h"
#include "news/page_drawing.h"
#include "platform/window/window.h"
#include "shell/dialog_dispatch.h"
#include "shell/main_window_geometry.h"

namespace {
// Paints the upper half of the games page for the shown game and turns clicks on its two team
// names into navigation. The drawing functions fetch the game themselves or take it as an
// argument, do nothing without a game or device context, and place text in page coordinates.
// Vector shapes are built as path records and pass through one helper that scales, renders and
// frees them. In the two-sided tables index 0 is the visitor and 1 the home side. Between calls
// the file keeps only the last revealed commentary line, the listener and the last wind arrow.
constexpr unsigned ONE_LINE_CENTRED = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr unsigned ONE_LINE_LEFT = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr int OFFENSE_DIALOG = 119;
constexpr int TEAMS_IN_USE_LIMIT = 37;
// Value of the down byte that marks a try after a touchdown. Kickoffs and free kicks have their
// own values, 8 and 9, tested beside it.
constexpr int DOWN_CONVERSION = 11;
constexpr int FIELD_GOAL_TYPE = 17;
// Commentary slots are 0 to 9, so the index equal to this constant stands for the summary and
// prompt below them.
constexpr int PANEL_LINES = 10;

// -1 means nothing is revealed. The value outlives a paint, so a later call with line -1 can
// rebuild the same text.
int last_revealed_line = -1;
PBP_Panel_Listener panel_listener = nullptr;
double last_wind_unit = 0, last_wind_degrees = 0;

COLORREF Pick(COLORREF light, COLORREF dark) { return Pick_Game_View_Colour(light, dark); }
bool Ice_Or_Fire() { return Is_Ice_Or_Fire_Skin(); }
int Text(DC_HANDLE dc, int font, COLORREF colour, const char* text, RECT rect, unsigned format) {
    return Draw_News_Text(dc, font, colour, rect, text, format);
}

// The home side white (or black) on the plain skins, the visitor yellow (or dark red).
COLORREF Side_Colour(int side) {
    if (Ice_Or_Fire())
        return side == 1 ? RGB(255, 255, 255) : RGB(212, 212, 212);
    return side == 1 ? Pick(RGB(255, 255, 255), RGB(0, 0, 0)) : Pick(RGB(255, 249, 69), RGB(130, 30, 30));
}

// Integer division truncates toward zero, so adding half of whole rounds only positive values
// properly. For a negative part that whole does not divide, one more is taken off: -7 yards on 2
// rushes at scale 10 gives (-70 + 1) / 2 = -34, then -35, shown as -3.5. On the positive side 2 of
// 3 at scale 100 gives 201 / 3 = 67. The early return keeps a zero count from dividing.
int Tenths_Or_Percent(int scale, int part, int whole) {
    if (whole == 0)
        return part < 0 ? -1 : 0;
    int r = (scale * part + whole / 2) / whole;
    if (part < 0 && part % whole != 0)
        --r;
    return r;
}

// Takes over the record: it is freed here after rendering, so a caller must not touch it again and
// starts a new one for each shape. The page rectangle is scaled to pixels first, because the
// renderer is given a pixel origin and size.
void Render_Into(DC_HANDLE dc, PATH_RECORD* r, RECT page) {
    RECT px;
    Copy_Enlarged_Rectangle(&px, &page);
    Render_Paths(dc, r, px.left, px.top, px.right - px.left, px.bottom - px.top, 0);
    Free_Path_Record(r);
}

// Rotates each point about the origin by angle, in radians, before adding it, so shapes are
// described unrotated around 0,0. The first point has to open the outline with a move, and closing
// it joins the last point back to the first.
void Add_Polygon(PATH_RECORD* r, const double (*points)[2], int count, double angle) {
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < count; ++i) {
        double x = points[i][0] * c - points[i][1] * s;
        double y = points[i][0] * s + points[i][1] * c;
        if (i == 0)
            r->vertices.move_to(x, y);
        else
            r->vertices.line_to(x, y);
    }
    r->vertices.close_polygon();
}

bool Game_Running() { return Get_Current_Game() != nullptr; }

// The yard-line x of the field strip for the ball of the possessing team.
int Strip_X(const GAME_STRUCTURE* game, int home_base, int visitor_base) {
    int g = game->to_goal;
    if (game->offense == game->home)
        return home_base + 225 * (g - 100) / 100;
    return visitor_base - 225 * g / 100;
}

// Marks the scaled area for repainting without erasing it first. Nothing happens while there is no
// main window.
void Invalidate_Page_Rect(RECT page) {
    RECT px;
    Copy_Enlarged_Rectangle(&px, &page);
    if (WINDOW_HANDLE w = Get_Main_Window())
        Invalidate_Rect(w, &px, false);
}

bool Event_Slot_Used(const GAME_STRUCTURE* game, int n) {
    return game->current_play.events[n].type != FREE_PBP_EVENT;
}
}  // namespace

// The full name goes into out before it is compared, so the buffer must hold the longest full name
// and not just the shortened one.
void Format_Scoreboard_Team_Name(char* out, int team) {
    Get_Team_Full_Name(team, out);
    if (std::strcmp(out, "Tampa Bay Buccaneers") == 0)
        std::strcpy(out, "Tampa Bay Bucs");
}

// The helper returns tenths, so 47 yards on 10 rushes become 47 and print as 4.7. The remainder
// loses its sign before printing, otherwise -35 would come out with a second minus sign after the
// point.
void Format_Yards_Per_Rush(char* out, int yards, int rushes) {
    int r = Tenths_Or_Percent(10, yards, rushes);
    std::snprintf(out, 32, "%d.%d", r / 10, std::abs(r % 10));
}

// No attempts gives 0%, because the helper answers zero for a zero count.
void Format_Completion_Percentage(char* out, int completions, int attempts) {
    std::snprintf(out, 32, "%d%%", Tenths_Or_Percent(100, completions, attempts));
}

void Draw_Scoreboard(DC_HANDLE dc) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!dc || !game)
        return;
    int top = Ice_Or_Fire() ? 5 : 7;
    for (int i = 0; i < 2; ++i) {
        int team = i == 0 ? game->visitor : game->home;
        char name[TEXT_BUFFER_SIZE], record[16];
        Format_Scoreboard_Team_Name(name, team);
        // A name wider than its plate ("Washington Football Team" at 1024 wide) takes the
        // largest smaller font it fits in rather than losing both ends; one that fits keeps 5.
        Draw_News_Line_Fitted(dc, 5, Side_Colour(i), RECT{19 + 590 * i, top, 160 + 590 * i, 21}, name,
                              DT_CENTER | DT_NOPREFIX);
        // A club erased since the final played the game but has no record left to show.
        record[0] = '\0';
        if (Is_League_Club_Side(game, i))
            Get_Team_Record_String(record, team);
        Text(dc, 5, Side_Colour(i), record, RECT{190 + 350 * i, top, 228 + 350 * i, 21}, ONE_LINE_CENTRED);
    }
    // The period limits how many line score cells are filled below, so quarters that have not
    // begun stay blank instead of showing 0.
    int period = Get_Game_Period(game);
    for (int pos = 0; pos < 2; ++pos) {
        int team = pos == 0 ? game->visitor : game->home;
        char nickname[TEXT_BUFFER_SIZE] = "";
        // An identifier outside this range is never looked up, and the nickname stays the empty
        // string it was initialised to.
        if (team >= 0 && team <= TEAMS_IN_USE_LIMIT)
            Get_Team_String(nickname, team, TEAM_NICKNAME);
        COLORREF colour = Side_Colour(pos);
        // The nickname is drawn twice: as the heading of the side's statistics column, and as the
        // row label of the line score.
        Draw_News_Line_Fitted(dc, 5, colour, RECT{254 + 172 * pos, 124, 340 + 172 * pos, 140}, nickname,
                              DT_CENTER | DT_NOPREFIX);
        Draw_News_Line_Fitted(dc, 5, colour, RECT{260, 15 + 13 * pos, 356, 30 + 13 * pos}, nickname,
                              DT_LEFT | DT_NOPREFIX);
        for (int e = 0; e < 5; ++e) {
            // The fifth cell is overtime and needs more than 3600 elapsed seconds, four quarters
            // of 900, whatever the period says. The OT heading in Draw_Team_Stat_Labels uses the
            // same limit, so heading and figure appear together.
            if (e >= period || (e == 4 && game->elapsed <= 3600))
                continue;
            char cell[16];
            std::snprintf(cell, sizeof cell, "%d", Get_Quarter_Score(game, e, pos));
            Text(dc, 5, colour, cell, RECT{356 + 22 * e, 17 + 13 * pos, 378 + 22 * e, 30 + 13 * pos}, ONE_LINE_CENTRED);
        }
        char score[16];
        std::snprintf(score, sizeof score, "%d", game->score[pos]);
        // The total sits in a cell from 477 to 499, set 11 units beyond where the overtime cell
        // begins, so it stays centred under the Score or Final heading that spans 466 to 510.
        Text(dc, 5, colour, score, RECT{356 + 110 + 11, 17 + 13 * pos, 378 + 110 + 11, 30 + 13 * pos},
             ONE_LINE_CENTRED);
    }
}

void Draw_Team_Stat_Labels(DC_HANDLE dc) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!dc || !game)
        return;
    // The order has to match the rows array in Draw_Team_Stats: both functions place row j at 146
    // + 11 * j, and nothing else ties a label to its figure.
    static const char* const LABELS[10] = {"Total Yards", "Rushing / Passing", "Yards per Rush", "Completion %",
                                           "1st Downs",   "Turnovers",         "Sacks",          "Penalties",
                                           "3rd Down",    "Timeouts"};
    bool over = Is_Game_Over(game) != 0;
    for (int j = 0; j < 10; ++j) {
        // The last row changes meaning when the game ends, from timeouts to time of possession.
        // Draw_Team_Stats makes the same switch on the same test, and the two must stay in step.
        const char* label = j == 9 && over ? "Possession" : LABELS[j];
        Text(dc, 2, Pick(RGB(255, 215, 215), RGB(30, 30, 130)), label, RECT{340, 146 + 11 * j, 426, 158 + 11 * j},
             ONE_LINE_CENTRED);
    }
    COLORREF header = Ice_Or_Fire() ? RGB(215, 218, 170) : Pick(RGB(255, 170, 170), RGB(80, 80, 180));
    char title[TEXT_BUFFER_SIZE];
    Get_Game_Title(game, title);
    Text(dc, 2, header, title, RECT{260, 4, 356, 17}, ONE_LINE_LEFT);
    for (int i = 0; i < 4; ++i) {
        char q[4];
        std::snprintf(q, sizeof q, "Q%d", i + 1);
        Text(dc, 2, header, q, RECT{356 + 22 * i, 4, 378 + 22 * i, 17}, ONE_LINE_CENTRED);
    }
    if (game->elapsed > 3600)
        Text(dc, 2, header, "OT", RECT{444, 4, 466, 17}, ONE_LINE_CENTRED);
    Text(dc, 2, header, over ? "Final" : "Score", RECT{466, 4, 510, 17}, ONE_LINE_CENTRED);
}

void Draw_Team_Stats(DC_HANDLE dc) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!dc || !game)
        return;
    bool over = Is_Game_Over(game) != 0;
    for (int i = 0; i < 2; ++i) {
        // The totals are read by fixed index: 6 and 9 are rushing and passing yards, 5 the rushes,
        // 7 and 8 attempts and completions. Rows 2 and 3 pass the part first and the count second,
        // so for completions index 8 comes before 7.
        const int16_t* t = game->team_game_totals[i];
        COLORREF colour = Ice_Or_Fire() ? (i == 1 ? RGB(0, 0, 0) : RGB(52, 52, 52)) : Side_Colour(i);
        char rows[10][32];
        std::snprintf(rows[0], 32, "%d", t[6] + t[9]);
        std::snprintf(rows[1], 32, "%d / %d", t[6], t[9]);
        Format_Yards_Per_Rush(rows[2], t[6], t[5]);
        Format_Completion_Percentage(rows[3], t[8], t[7]);
        std::snprintf(rows[4], 32, "%d", t[4]);
        std::snprintf(rows[5], 32, "%d", t[10]);
        std::snprintf(rows[6], 32, "%d", t[11]);
        if (t[12] <= 0)
            std::snprintf(rows[7], 32, "None");
        else
            std::snprintf(rows[7], 32, "%d for %d", t[12], t[13]);
        std::snprintf(rows[8], 32, "%d / %d", t[15], t[14]);
        // Possession is held in seconds: 1875 prints as 31:15, and the two-digit padding turns
        // 1805 into 30:05.
        if (over)
            std::snprintf(rows[9], 32, "%d:%02d", t[18] / 60, t[18] % 60);
        else
            std::snprintf(rows[9], 32, "%d", game->timeouts[i]);
        for (int j = 0; j < 10; ++j)
            Text(dc, 2, colour, rows[j], RECT{254 + 172 * i, 146 + 11 * j, 340 + 172 * i, 158 + 11 * j},
                 ONE_LINE_CENTRED);
    }
}

void Format_Weather_Text(char* out, const GAME_STRUCTURE* game) {
    // The table is indexed by weather type and runs parallel to the one in
    // Format_Weather_Picture_Name. The wording differs in places, such as Drizzle against the
    // picture Mixed, so a change of order must be made in both.
    static const char* const TEXTS[8] = {"Cloudy", "Flurries", "Drizzle", "Rain", "Sleet", "Snow", "Storms", "Sunny"};
    int kind = Get_Weather_Type(game);
    std::snprintf(out, 32, "%s", kind >= 0 && kind < 8 ? TEXTS[kind] : "");
}

void Format_Weather_Picture_Name(char* out, const GAME_STRUCTURE* game) {
    static const char* const NAMES[8] = {"Clouds", "Flurries", "Mixed", "Rain", "Sleet", "Snow", "Storms", "Sunny"};
    int kind = Get_Weather_Type(game);
    // A type outside the table gives an empty name rather than reading past its end.
    std::snprintf(out, 32, "%s", kind >= 0 && kind < 8 ? NAMES[kind] : "");
}

void Draw_Weather(DC_HANDLE dc) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!dc || !game)
        return;
    COLORREF colour = Ice_Or_Fire() ? RGB(255, 255, 255) : Pick(RGB(255, 170, 170), RGB(80, 80, 180));
    // Speeds below 4 are put in words, with -1 meaning a dome. Draw_Wind_Arrow repeats the limit
    // for itself because it can also be called directly.
    if (game->wind_speed < 4) {
        Text(dc, 1, colour, game->wind_speed == -1 ? "No Wind (Dome)" : "Wind: Calm", RECT{254, 102, 340, 120},
             ONE_LINE_CENTRED);
    } else {
        char mph[16];
        std::snprintf(mph, sizeof mph, "%d mph", game->wind_speed);
        Text(dc, 1, colour, "Wind", RECT{242, 102, 297, 120}, ONE_LINE_CENTRED);
        Text(dc, 1, colour, mph, RECT{297, 102, 352, 120}, ONE_LINE_CENTRED);
        Draw_Wind_Arrow(dc);
    }
    char text[32], degrees[16];
    Format_Weather_Text(text, game);
    Text(dc, 1, colour, text, RECT{424, 102, 469, 120}, ONE_LINE_CENTRED);
    // 0xB0 is the degree sign as a single byte in the Windows Western code page. It would not be
    // valid alone in UTF-8 text.
    std::snprintf(degrees, sizeof degrees, "%d\xB0", game->temperature);
    Text(dc, 1, colour, degrees, RECT{477, 102, 510, 120}, ONE_LINE_CENTRED);
    char picture[SKIN_PATH_SIZE], name[32];
    Format_Weather_Picture_Name(name, game);
    std::snprintf(picture, sizeof picture, "News\\Weather\\%s.png", name);
    if (Get_Skin_File_Path(picture, (int)sizeof picture))
        Draw_Centered_Cached_Image(dc, picture, 469, 111);
}

void Draw_Wind_Arrow(DC_HANDLE dc) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!dc || !game || game->wind_speed < 4)
        return;
    // Speed changes only the arrow's thickness, not its length of 24 units. A 10 mph wind gives
    // unit 12, so the shaft reaches 2.4 either side of its axis and the head 6.
    double unit = game->wind_speed + 2;
    double degrees = game->wind_direction;
    // While the game is on, the arrow wavers around the true direction: the difference of two
    // draws is centred on zero. Each such paint uses up two random numbers. After the final
    // whistle the arrow holds still.
    if (!Is_Game_Over(game)) {
        int a = (int)(30 * Get_Random_Real());
        int b = (int)(30 * Get_Random_Real());
        degrees += a - b;
    }
    // Saved with the wavering included, so Get_Last_Wind_Arrow reports the direction actually
    // drawn and not the stored wind direction.
    last_wind_unit = unit;
    last_wind_degrees = degrees;
    // The points describe an arrow along positive x, and the quarter turn makes 90 degrees that
    // unrotated position.
    double angle = degrees / 180 * M_PI - M_PI / 2;
    const double points[7][2] = {{-12, unit / 5}, {2, unit / 5},   {2, unit / 2},  {12, 0},
                                 {2, -unit / 2},  {2, -unit / 5}, {-12, -unit / 5}};
    PATH_RECORD record;
    Start_Path_Record(&record);
    record.left = -20, record.top = -20, record.right = 20, record.bottom = 20;
    Set_Path_Flags(&record, PATH_FILLED | PATH_STROKED);
    Set_Path_Stroke_Colour(&record, Path_Colour(255, 0, 0));
    Set_Path_Width(&record, 0.01);
    bool dark = Get_User_Preference(PREFERENCE_DARK_TEXT) != 0 && !Ice_Or_Fire();
    Set_Path_Fill_Colour(&record, dark ? Path_Colour(80, 80, 180) : Path_Colour(255, 255, 255));
    Add_Polygon(&record, points, 7, angle);
    Render_Into(dc, &record, RECT{285, 100, 309, 122});
}

void Get_Last_Wind_Arrow(double* unit, double* degrees) {
    *unit = last_wind_unit;
    *degrees = last_wind_degrees;
}

void Format_Yard_Line(char* out, const GAME_STRUCTURE* game) {
    int g = game->to_goal;
    // Midfield belongs to neither side, so it is settled before a team is chosen.
    if (g == 50) {
        std::snprintf(out, 32, "50-Yard Line");
        return;
    }
    // Fewer than 50 yards to goal is the defence's half, more is the offence's own. The yard
    // number is then folded around 50: 30 to goal is the defence's 30, and 75 to goal is the
    // offence's 25.
    int team = g < 50 ? Get_Game_Defense_Team(game) : Get_Game_Offense_Team(game);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Short_Name(team, name);
    size_t n = std::strlen(name);
    int yard = 50 - std::abs(50 - g);
    // A name ending in s takes a bare apostrophe. The length test keeps an empty name from being
    // read at index -1.
    if (n > 0 && name[n - 1] == 's')
        std::snprintf(out, 32, "%s' %d", name, yard);
    else
        std::snprintf(out, 32, "%s's %d", name, yard);
}

void Format_Quarter_Text(char* out, const GAME_STRUCTURE* game) {
    // Tested before the period, since a finished game still has a period number and would
    // otherwise read as its last quarter or overtime.
    if (Is_Game_Over(game)) {
        std::snprintf(out, 32, "FINAL");
        return;
    }
    int p = Get_Game_Period(game);
    if (p > 4) {
        std::snprintf(out, 32, "Overtime");
        return;
    }
    char ordinal[TEXT_BUFFER_SIZE];
    Format_Ordinal_Number(ordinal, p);
    std::snprintf(out, 32, "%s Quarter", ordinal);
}

void Draw_Down_Arrow(DC_HANDLE dc, const GAME_STRUCTURE* game) {
    if (!dc || !game)
        return;
    // The arrow starts at the ball and points the way the offence moves: s is -1 for the home
    // side, which attacks toward smaller x, and 1 for the visitor.
    int x = Strip_X(game, 496, 496);
    double s = game->offense == game->home ? -1 : 1;
    int togo = game->to_go;
    // On short distances the shaft gets shorter so that the head takes more of the arrow: 1 yard
    // gives a shaft of 10 out of 25 units, 3 yards 14, and from 4 yards on it stays 15.
    double l = togo < 4 ? 2 * togo + 8 : 15;
    const double points[7][2] = {{0, 2}, {s * l, 2}, {s * l, 5}, {25 * s, 0}, {s * l, -5}, {s * l, -2}, {0, -2}};
    PATH_RECORD record;
    Start_Path_Record(&record);
    record.left = -25, record.top = -25, record.right = 25, record.bottom = 25;
    Set_Path_Flags(&record, PATH_FILLED | PATH_STROKED);
    Set_Path_Fill_Colour(&record, Path_Colour(255, 249, 69));
    Set_Path_Stroke_Colour(&record, Path_Colour(255, 0, 0));
    Set_Path_Width(&record, 0.01);
    Add_Polygon(&record, points, 7, 0);
    // Half the arrow's width on the strip, at 2.25 units a yard: 10 yards give 22. Up to 5 yards
    // the other formula adds a little so the arrow stays visible, 3 instead of 2 for 1 yard. At 5
    // yards both give 11, so the size does not jump.
    int n = togo > 5 ? 225 * togo / 100 : (225 * togo + 225) / 120;
    Render_Into(dc, &record, RECT{x - n - 1, 52, x + n + 1, 81});
}

// The base is two units left of the down arrow's, so the marker is centred slightly to the left of
// the point where the arrow starts.
int Get_Ball_Marker_X(const GAME_STRUCTURE* game) { return Strip_X(game, 494, 494); }

void Draw_Ball_Marker(DC_HANDLE dc, const GAME_STRUCTURE* game) {
    if (!dc || !game)
        return;
    int x = Get_Ball_Marker_X(game);
    struct View {
        // Each view renders one part of the same circle into a three-unit-high band. The bands
        // share the row from 66 to 67, and the parts of the circle they show overlap as well, so
        // the two pieces meet without a gap.
        int left, top, right, bottom, y0, y1;
    } views[2] = {{10, 10, -10, -3, 64, 67}, {10, 3, -10, -10, 66, 69}};
    for (const View& v : views) {
        PATH_RECORD record;
        Start_Path_Record(&record);
        record.left = v.left, record.top = v.top, record.right = v.right, record.bottom = v.bottom;
        Set_Path_Flags(&record, PATH_FILLED);
        Set_Path_Fill_Colour(&record, Path_Colour(153, 51, 51));
        Add_Path_Circle(record.vertices, 0, 0, 8, 8);
        Render_Into(dc, &record, RECT{x - 5, v.y0, x + 5, v.y1});
    }
}

void Draw_Game_Situation(DC_HANDLE dc) {
    if (!dc || Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD) == -1)
        return;
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!game)
        return;
    COLORREF colour = Pick(RGB(210, 180, 110), RGB(255, 255, 255));
    FONT_HANDLE f = Get_App_Font(5);
    FONT_HANDLE previous = Select_Font(dc, f);
    Set_Background_Mode(dc, TRANSPARENT);
    // A current game selects the field strip with the down and clock. Without one the same area
    // names the player of the game.
    if (Game_Running()) {
        Draw_Down_Arrow(dc, game);
        Draw_Ball_Marker(dc, game);
        char line[TEXT_BUFFER_SIZE], yard[32];
        Format_Yard_Line(yard, game);
        int down = Get_Game_Down_Byte(game);
        // At the final whistle nothing is to be played: the engine has already set up the
        // next snap (a kickoff after the last score), which the line would announce.
        if (Is_Game_Over(game)) {
            line[0] = '\0';
        } else if (down == 8) {
            std::snprintf(line, sizeof line, "Kickoff (from %s)", yard);
        } else if (down == 9) {
            std::snprintf(line, sizeof line, "Free Kick (after safety)");
        } else if (down == DOWN_CONVERSION) {
            // The down byte alone does not tell a kick from a two point try, so the type of the
            // chosen offensive play decides the wording.
            int type = Get_Offensive_Play_Type(Get_Game_Offense_Team(game), game->current_play.offensive_play);
            if (type == FIELD_GOAL_TYPE)
                std::snprintf(line, sizeof line, "Point After Touchdown");
            else
                std::snprintf(line, sizeof line, "Two Point Conversion (%d-yard line)", game->to_goal);
        } else {
            char ordinal[TEXT_BUFFER_SIZE];
            // Downs count from zero here, so a down byte of 2 reads as third. The words come back
            // in a form that may start in lower case, and the first letter is raised because it
            // opens the line.
            Number_To_Ordinal_Words(ordinal, down + 1);
            if (ordinal[0] >= 'a' && ordinal[0] <= 'z')
                ordinal[0] = (char)(ordinal[0] - 'a' + 'A');
            // When the distance to a first down equals the distance to the goal line, the text
            // says goal in place of a number.
            if (game->to_go == game->to_goal)
                std::snprintf(line, sizeof line, "%s and goal on the %s", ordinal, yard);
            else
                std::snprintf(line, sizeof line, "%s and %d on the %s", ordinal, game->to_go, yard);
        }
        RECT situation{271, 80, 496, 96};
        Draw_Shadowed_Text(dc, line, colour, &situation, ONE_LINE_CENTRED);
        char quarter[32], clock[TEXT_BUFFER_SIZE];
        Format_Quarter_Text(quarter, game);
        Text(dc, 5, RGB(255, 255, 255), quarter, RECT{340, 102, 428, 117}, ONE_LINE_CENTRED);
        if (Is_Game_Over(game))
            std::snprintf(clock, sizeof clock, "0:00");
        else
            Get_Game_Clock_String(game, 0, clock);
        Text(dc, 14, RGB(255, 255, 255), clock, RECT{340, 117, 428, 135}, ONE_LINE_CENTRED);
    } else {
        // A tie falls to side 0, the visitor, because only a strictly higher home score selects
        // the home side.
        int side = game->score[1] > game->score[0] ? 1 : 0;
        char star[TEXT_BUFFER_SIZE * 2], text[TEXT_BUFFER_SIZE * 3];
        Format_Star_Player_Line(game, side, star, 0);
        std::snprintf(text, sizeof text, "Player of the Game:\n%s", star);
        RECT rect{271, 64, 496, 96};
        // A long name with its figures takes a smaller font rather than losing both ends
        // outside the panel (the page's fonts grow less than its width at 1024).
        RECT pixels;
        Copy_Enlarged_Rectangle(&pixels, &rect);
        const char* star_line = star;
        // Only the star's own line is measured, against the panel's width in pixels. The heading
        // above it then takes whatever font that line needs.
        int fitted = Get_Fitting_App_Font(dc, 5, pixels.right - pixels.left, &star_line, 1);
        if (fitted != 5) {
            // The old font goes back into the context before f is released, since GDI fonts must
            // not be deleted while selected. f then holds the replacement, so the cleanup at the
            // end releases the right font.
            Select_Font(dc, previous);
            Release_App_Font(f);
            f = Get_App_Font(fitted);
            Select_Font(dc, f);
        }
        // A star who has left the league (the winners erased since the final) has no name:
        // the panel names nobody.
        if (star[0])
            Draw_Shadowed_Text(dc, text, colour, &rect, DT_CENTER | DT_NOPREFIX);
    }
    Select_Font(dc, previous);
    Release_App_Font(f);
}

void Set_PBP_Panel_Listener(PBP_Panel_Listener listener) { panel_listener = listener; }

int Draw_PBP_Panel(DC_HANDLE dc, int line, int reset) {
    // Told first, before any early return, so the listener also hears calls made without a game or
    // a device context.
    if (panel_listener)
        panel_listener(line, reset);
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!game)
        return 0;
    // The reset comes before the new line is stored, so one call can clear the old snap and reveal
    // the first line of the next. Both happen even without a device context, and a later paint
    // with line -1 then shows the new state.
    if (reset)
        last_revealed_line = -1;
    if (line >= 0)
        last_revealed_line = line;
    int up_to = last_revealed_line;
    if (up_to == -1 || !dc)
        return 0;
    RECT panel{293, 294, 478, 507};
    RECT px;
    Copy_Enlarged_Rectangle(&px, &panel);
    char background[SKIN_PATH_SIZE];
    Get_Games_Page_Background_Name(background);
    // The background is painted over the whole panel and all revealed lines are written again, so
    // text from an earlier snap cannot show through.
    Draw_Background_Image(dc, background, 255, px.left, px.top, px.right, px.bottom);
    Invalidate_Page_Rect(panel);
    int result = 0;
    for (int n = 0; n <= up_to && n <= PANEL_LINES; ++n) {
        // Cleared on each turn, so the return value speaks for the last index reached only. An
        // unused slot or the summary leaves it 0.
        result = 0;
        if (n < PANEL_LINES) {
            if (!Event_Slot_Used(game, n))
                continue;
            panel.top += Text(dc, 2, Pick(RGB(255, 255, 255), RGB(0, 0, 0)), Get_PBP_Text_Line(n), panel,
                              DT_LEFT | DT_WORDBREAK | DT_NOPREFIX) +
                         2;
            result = 1;
        } else {
            char summary[TEXT_BUFFER_SIZE * 2];
            Write_Play_Summary_Sentence(game, &game->current_play, summary);
            int height = Text(dc, 2, Pick(RGB(255, 249, 69), RGB(130, 30, 30)), summary, panel,
                              DT_LEFT | DT_WORDBREAK | DT_NOPREFIX) +
                         2;
            panel.top += height;
            Text(dc, 2, Pick(RGB(255, 215, 215), RGB(30, 30, 130)), "Click to continue...", panel,
                 DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
            panel.top -= height;
        }
    }
    return result;
}

int Handle_Scoreboard_Team_Click(int act, int x, int y) {
    GAME_STRUCTURE* game = Get_Shown_Game();
    if (!game)
        return 0;
    for (int i = 0; i < 2; ++i) {
        // An erased club's nameless plate leads nowhere.
        if (x < 19 + 590 * i || x > 160 + 590 * i || y < 7 || y > 21 || !Is_League_Club_Side(game, i))
            continue;
        // In test mode the answer comes before any preference is changed, so hovering has no side
        // effects.
        if (!act)
            return 1;
        int team = i == 0 ? game->visitor : game->home;
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, team);
        // The viewed team follows every click, but the user's own team changes only when a human
        // runs the club clicked. Both are stored before the dialog or page opens.
        if (Is_Human_Team(team))
            Set_User_Preference(PREFERENCE_USER_TEAM, team);
        if (Is_Shown_Game_Watched(game))
            Show_Dialog(Get_Main_Window(), OFFENSE_DIALOG);
        else
            Show_News_Page(40036);
        return 1;
    }
    return 0;
}
