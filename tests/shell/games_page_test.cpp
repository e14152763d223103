// The games page and the watched game's play calling: the scoreboard's texts and its
// overtime column, the wind arrow's draws, the ball on the field strip, the play-by-play
// panel's reveal and reset, the week tabs, the players' game lines, the keys, groups and
// "Playbook" button of the play-call states, and the called plays after a kick call.
#include <gtest/gtest.h>

#include <QCursor>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/page_space.h"
#include "draw/play_diagrams.h"
#include "engine/game_controls.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/playbooks.h"
#include "engine/watched_game.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "news/calendar_page.h"
#include "news/games_page.h"
#include "news/page_drawing.h"
#include "news/play_calling.h"
#include "news/scoreboard_panel.h"
#include "platform/debug_output.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "platform/window/shell_open.h"
#include "season/season_driver.h"
#include "shell/games_page.h"
#include "shell/help_pages.h"
#include "shell/main_window.h"
#include "shell/news_page.h"
#include "tests/support/game_league.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
constexpr int WEEK = 3;

class GamesPage : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Game_League(11, WEEK);
        game = &Universe.games[0];
        std::memset(game, 0, sizeof *game);
        game->visitor = 1;
        game->home = 0;
        game->week = WEEK;
        game->offense = 0;
        game->current_play.offensive_play = -1;
        game->current_play.defensive_play = -1;
        for (auto& event : game->current_play.events)
            event.type = 255;
        Set_Team_Schedule_Stat(0, WEEK, SCHEDULE_OPPONENT, 2);
        Set_Team_Schedule_Stat(1, WEEK, SCHEDULE_OPPONENT, -1);
        Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 0);
        Set_User_Preference(PREFERENCE_OFFENSE_GROUP, 0);
        Set_User_Preference(PREFERENCE_DEFENSE_GROUP, 0);
        for (int team = 0; team < 8; ++team)
            Set_Team_Stat(team, TEAM_CONTROL, team == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Reset_Playbook_Question();
    }
    void TearDown() override {
        Set_Current_Game(nullptr);
        Set_Calendar_PBP_Flag(0, WEEK, 0);
        Clear_Headless_Messages();
    }
    // The running game, watched, at a snap of the given down byte.
    void Watch(int down) {
        Set_Current_Game(game);
        Set_Calendar_PBP_Flag(0, WEEK, 1);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
        Set_Down_Byte(game, down);
    }
    GAME_STRUCTURE* game = nullptr;
};

// A shown main window whose client area is the canvas's 1024 x 676, with the system's
// pointer over a page point: the grid lights the box under it when it is drawn. Null when
// the point does not land there.
WINDOW_HANDLE Open_Pointer_Frame(int page_x, int page_y) {
    static bool registered = Register_Window_Class(
        {"Pointer Frame", 0, [](WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp) { return Def_Window_Proc(w, m, wp, lp); },
         0, nullptr});
    if (!registered)
        return nullptr;
    WINDOW_HANDLE frame =
        Create_Window("Pointer Frame", "pointer", WS_OVERLAPPEDWINDOW, 50, 50, 1024, 700, nullptr, 0, nullptr);
    Show_Window(frame, SW_SHOW);
    Set_Main_Window(frame);
    RECT client;
    Get_Client_Rect(frame, &client);
    Move_Window(frame, 50, 50, 1024 + 1024 - client.right, 700 + 676 - client.bottom, false);
    Get_Client_Rect(frame, &client);
    POINT at{client.right * page_x / 768, client.bottom * page_y / 507};
    POINT page = Client_To_Page_Point(at.x, at.y);
    if (std::abs(page.x - page_x) > 2 || std::abs(page.y - page_y) > 2) {
        ADD_FAILURE() << "the pointer lands on " << page.x << "," << page.y;
        Set_Main_Window(nullptr);
        Destroy_Window(frame);
        return nullptr;
    }
    Client_To_Screen(frame, &at);
    QCursor::setPos(at.x, at.y);
    return frame;
}

void Close_Pointer_Frame(WINDOW_HANDLE frame) {
    Set_Main_Window(nullptr);
    Destroy_Window(frame);
}

// A bitmap of the main window's client size (1024 x 676 unless given) in a memory context,
// painted one colour, with the fonts loaded.
class Canvas {
public:
    explicit Canvas(int width = 1024, int height = 676) : window_(width, height), width_(width), height_(height) {
        Load_App_Fonts();
        dc = Create_Memory_DC(nullptr);
        bitmap_ = Create_Bitmap(width, height);
        first_ = Select_Bitmap(dc, bitmap_);
        Clear();
    }
    ~Canvas() {
        Select_Bitmap(dc, first_);
        Delete_DC(dc);
        Delete_Bitmap(bitmap_);
        Free_App_Fonts(1);
    }
    void Clear() { Fill_Rectangle(dc, 0, 0, width_ - 1, height_ - 1, BLANK); }
    // Whether anything was painted inside a page rectangle.
    bool Painted(RECT page) const {
        RECT px;
        Copy_Enlarged_Rectangle(&px, &page);
        return Painted_Pixels(px.left, px.top, px.right, px.bottom);
    }
    // The colour of a text drawn inside a page rectangle: the painted pixel farthest from
    // the blank ground (a glyph's core, clear of the blending at its edges).
    COLORREF Ink(RECT page) const {
        RECT px;
        Copy_Enlarged_Rectangle(&px, &page);
        COLORREF ink = BLANK;
        int best = 0;
        for (int y = px.top; y < px.bottom; ++y)
            for (int x = px.left; x < px.right; ++x) {
                COLORREF c = Pixel_At(dc, x, y) & 0xFFFFFF;
                int d = 0;
                for (int k = 0; k < 3; ++k) {
                    int diff = (int)((c >> (8 * k)) & 0xFF) - (int)((BLANK >> (8 * k)) & 0xFF);
                    d += diff * diff;
                }
                if (d > best)
                    best = d, ink = c;
            }
        return ink;
    }
    // Whether anything was painted in a pixel rectangle.
    bool Painted_Pixels(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if ((Pixel_At(dc, x, y) & 0xFFFFFF) != BLANK)
                    return true;
        return false;
    }
    // How many pixel columns of a page rectangle hold paint.
    int Painted_Columns(RECT page) const {
        RECT px;
        Copy_Enlarged_Rectangle(&px, &page);
        int columns = 0;
        for (int x = px.left; x < px.right; ++x)
            for (int y = px.top; y < px.bottom; ++y)
                if ((Pixel_At(dc, x, y) & 0xFFFFFF) != BLANK) {
                    ++columns;
                    break;
                }
        return columns;
    }
    DC_HANDLE dc;

private:
    static constexpr COLORREF BLANK = RGB(1, 2, 3);
    Scoped_Main_Window window_;
    int width_, height_;
    BITMAP_HANDLE bitmap_, first_;
};

std::string Text(void (*format)(char*, const GAME_STRUCTURE*), const GAME_STRUCTURE* game) {
    char out[64];
    format(out, game);
    return out;
}
}  // namespace

TEST_F(GamesPage, YardLineAndStatisticTexts) {
    char visitor[TEXT_BUFFER_SIZE];
    Get_Team_Short_Name(1, visitor);
    std::string name = visitor;
    bool ends_in_s = !name.empty() && name.back() == 's';
    game->to_goal = 23;  // the home team has the ball at the visitor's 23
    EXPECT_EQ(Text(Format_Yard_Line, game), name + (ends_in_s ? "' 23" : "'s 23"));
    game->to_goal = 50;
    EXPECT_EQ(Text(Format_Yard_Line, game), "50-Yard Line");
    char out[32];
    struct Case {
        int part, whole;
        const char* rush;
        const char* percent;
    } cases[] = {{0, 0, "0.0", "0%"}, {7, 2, "3.5", "350%"}, {-7, 3, "-2.4", "-234%"}, {45, 10, "4.5", "450%"}};
    for (const Case& c : cases) {
        Format_Yards_Per_Rush(out, c.part, c.whole);
        EXPECT_STREQ(out, c.rush) << c.part << "/" << c.whole;
        Format_Completion_Percentage(out, c.part, c.whole);
        EXPECT_STREQ(out, c.percent) << c.part << "/" << c.whole;
    }
    Set_Team_String("Tampa Bay", 2, 1);
    Set_Team_String("Buccaneers", 2, TEAM_NICKNAME);
    Format_Scoreboard_Team_Name(out, 2);
    EXPECT_STREQ(out, "Tampa Bay Bucs");
}

TEST_F(GamesPage, BallOnTheFieldStrip) {
    game->offense = 1;  // the visitor on his own 20
    game->to_goal = 80;
    EXPECT_EQ(Get_Ball_Marker_X(game), 314);
    game->offense = 0;  // the home team on its own 20 attacks toward 271
    EXPECT_EQ(Get_Ball_Marker_X(game), 494 - 45);
}

TEST_F(GamesPage, WindArrowWaversOnlyWhileTheGameGoesOn) {
    Load_App_Fonts();
    Scoped_Main_Window window(1024, 676);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(1024, 676);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    game->wind_speed = 12;
    game->wind_direction = 90;
    for (int over : {0, 1}) {
        game->elapsed = over ? 3600 : 100;
        game->score[1] = over ? 7 : 0;
        RANDOM_STATE before, after;
        Get_Random_State(&before);
        Draw_Wind_Arrow(dc);
        Get_Random_State(&after);
        double unit, degrees;
        Get_Last_Wind_Arrow(&unit, &degrees);
        EXPECT_EQ(unit, 14);
        Set_Random_State(before);
        Get_Random_Number();
        Get_Random_Number();
        RANDOM_STATE two_drawn;
        Get_Random_State(&two_drawn);
        if (over) {
            EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << "no draws once the game is over";
            EXPECT_EQ(degrees, 90);
        } else {
            EXPECT_EQ(std::memcmp(&after, &two_drawn, sizeof after), 0) << "two draws a paint";
        }
        Set_Random_State(after);
    }
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
    Free_App_Fonts(1);
}

TEST_F(GamesPage, PlayByPlayPanelRevealsAndResets) {
    Load_App_Fonts();
    Scoped_Main_Window window(1024, 676);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(1024, 676);
    BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
    game->current_play.events[0].type = 1;
    EXPECT_EQ(Draw_PBP_Panel(dc, 0, 0), 1);
    EXPECT_EQ(Draw_PBP_Panel(dc, 1, 0), 0) << "slot 1 is empty";
    EXPECT_EQ(Draw_PBP_Panel(dc, 10, 0), 0);
    EXPECT_EQ(Draw_PBP_Panel(dc, -1, 1), 0);
    // The next paint finds nothing revealed and draws nothing.
    COLORREF before = Pixel_At(dc, 500, 450);
    Fill_Rectangle(dc, 380, 380, 640, 670, RGB(1, 2, 3));
    EXPECT_EQ(Draw_PBP_Panel(dc, -1, 0), 0);
    EXPECT_EQ(Pixel_At(dc, 500, 450) & 0xFFFFFF, RGB(1, 2, 3));
    (void)before;
    Select_Bitmap(dc, first);
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
    Free_App_Fonts(1);
}

// The overtime column (its header and each side's cell) appears only once the game is
// past the full hour.
TEST_F(GamesPage, OvertimeColumnOnlyPastTheFullHour) {
    Canvas canvas;
    game->score[0] = 17;
    game->score[1] = 17;
    const RECT header{444, 4, 466, 17}, visitor_cell{444, 17, 466, 30}, home_cell{444, 30, 466, 43};
    struct Case {
        int elapsed;
        bool overtime;
    } cases[] = {{3599, false}, {3600, false}, {3601, true}, {4200, true}};
    for (const Case& c : cases) {
        game->elapsed = c.elapsed;
        canvas.Clear();
        Draw_Team_Stat_Labels(canvas.dc);
        Draw_Scoreboard(canvas.dc);
        EXPECT_EQ(canvas.Painted(header), c.overtime) << c.elapsed;
        EXPECT_EQ(canvas.Painted(visitor_cell), c.overtime) << c.elapsed;
        EXPECT_EQ(canvas.Painted(home_cell), c.overtime) << c.elapsed;
        EXPECT_TRUE(canvas.Painted(RECT{422, 4, 444, 17})) << "the fourth quarter's header, " << c.elapsed;
    }
}

// A club's name above the scoreboard and its nickname beside the clock and in the line
// score are drawn whole: one wider than its place takes a smaller font (in a main window
// filling a 1024 x 768 screen, "Washington Football Team" and "Football Team" lost their
// ends, the clipped letters running to the place's edges); one that fits keeps the
// scoreboard's font, as wide as font 5 draws it.
TEST_F(GamesPage, ClubNamesWiderThanTheirPlaceTakeASmallerFont) {
    Canvas canvas(1024, 768 - 59);  // the outer frame adds 59 pixels to the height
    Set_Skin_Name("earth");
    Set_Team_String("Washington", 1, TEAM_LOCATION);
    Set_Team_String("Football Team", 1, TEAM_NICKNAME);
    Set_Team_String("Dallas", 0, TEAM_LOCATION);
    Set_Team_String("Cowboys", 0, TEAM_NICKNAME);
    Draw_Scoreboard(canvas.dc);
    struct Place {
        RECT rect;
        const char* what;
        bool centred;
    } long_names[] = {{{19, 7, 160, 21}, "the visitor's name", true},
                      {{254, 124, 340, 140}, "the visitor's nickname beside the clock", true},
                      {{260, 15, 356, 30}, "the visitor's line-score row", false}};
    for (const Place& p : long_names) {
        RECT px;
        Copy_Enlarged_Rectangle(&px, &p.rect);
        // The place's end columns stay clear (a centred name's both ends), and the name is
        // drawn, not dropped.
        if (p.centred) {
            EXPECT_FALSE(canvas.Painted_Pixels(px.left, px.top, px.left + 2, px.bottom)) << p.what;
        }
        EXPECT_FALSE(canvas.Painted_Pixels(px.right - 2, px.top, px.right, px.bottom)) << p.what;
        EXPECT_GT(canvas.Painted_Columns(p.rect), (px.right - px.left) / 2) << p.what;
    }
    const Place short_names[] = {{{609, 7, 750, 21}, "Dallas Cowboys", true}, {{426, 124, 512, 140}, "Cowboys", true}};
    int drawn[2] = {canvas.Painted_Columns(short_names[0].rect), canvas.Painted_Columns(short_names[1].rect)};
    for (int i = 0; i < 2; ++i) {
        canvas.Clear();
        Draw_News_Text(canvas.dc, 5, RGB(255, 255, 255), short_names[i].rect, short_names[i].what,
                       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EXPECT_EQ(drawn[i], canvas.Painted_Columns(short_names[i].rect)) << short_names[i].what;
    }
}

// Once both calls are made the view shows them; after a punt or a field goal only the
// offense's diagram, with no defensive one beside it.
TEST_F(GamesPage, CalledPlaysShowNoDefenseAfterAPuntOrFieldGoal) {
    Canvas canvas;
    Watch(3);
    game->offense = 0;  // the home team has the ball: its diagram on the right
    game->current_play.result_word = 3;
    game->current_play.defensive_play = 0;
    auto first_of = [](int type) {
        for (int play = 0; play < OFFENSIVE_PLAYS; ++play)
            if (Is_Valid_Offensive_Play(0, play) && Get_Offensive_Play_Type(0, play) == type)
                return play;
        return -1;
    };
    int run = -1;
    for (int play = 0; play < OFFENSIVE_PLAYS && run < 0; ++play) {
        int type = Get_Offensive_Play_Type(0, play);
        if (Is_Valid_Offensive_Play(0, play) && type != PLAY_PUNT && type != PLAY_FIELD_GOAL)
            run = play;
    }
    struct Case {
        const char* what;
        int play;
        bool defense;
    } cases[] = {{"punt", first_of(PLAY_PUNT), false}, {"field goal", first_of(PLAY_FIELD_GOAL), false},
                 {"play from scrimmage", run, true}};
    const RECT offense{481, 290, 753, 464}, defense{11, 290, 283, 464};
    for (const Case& c : cases) {
        ASSERT_GE(c.play, 0) << c.what;
        game->current_play.offensive_play = (int8_t)c.play;
        ASSERT_EQ(Get_Play_Call_State(), CALL_STATE_CALLED);
        canvas.Clear();
        Draw_Games_Page_Lower_Area(canvas.dc, 0);
        EXPECT_TRUE(canvas.Painted(offense)) << c.what;
        EXPECT_EQ(canvas.Painted(defense), c.defense) << c.what;
    }
}

TEST_F(GamesPage, WeekTabsAroundTheViewedWeek) {
    // Records 0..6: a finished game in each of weeks 0..6.
    for (int i = 0; i < 7; ++i) {
        GAME_STRUCTURE& g = Universe.games[i];
        std::memset(&g, 0, sizeof g);
        g.visitor = 1;
        g.home = 0;
        g.week = (int16_t)i;
        g.elapsed = 3600;
        g.score[1] = 3;
    }
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 6);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 0);
    EXPECT_EQ(Draw_Week_Tabs(nullptr), 0);  // tabs for weeks 0..5
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 5);
    EXPECT_EQ(Draw_Week_Tabs(nullptr), 3);  // the latest week: weeks 2..5
    Select_Viewed_Week(1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), 1);
    EXPECT_EQ(Handle_Week_Tab_Click(154 + 99 * 6 + 10, 270), 0) << "beyond the weeks played";
}

// Viewing the last game of the playoffs after the season: the tab of the week after it reads
// "Offseason" and the weeks past that one have no name. In a season that ends with the
// conference title game (no title game between the conferences here) that week is the
// fourth playoff week, which in a season with a final holds the final.
TEST_F(GamesPage, WeekTabsEndWithTheWeekAfterTheSeasonsLastGame) {
    Canvas canvas;
    int first_playoff_week = Get_First_Playoff_Week();
    struct Case {
        int title_game;
        int last_game_week;  // after the first playoff week
    } cases[] = {{1, 3}, {0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title_game ? "a final" : "no final");
        Set_Universe_Short(SHORT_TITLE_GAME, c.title_game);
        game->week = static_cast<int16_t>(first_playoff_week + c.last_game_week);
        game->elapsed = 3600;
        game->score[1] = 3;
        Set_User_Preference(PREFERENCE_WEEK_INDEX, first_playoff_week + 6);  // where the season leaves it
        canvas.Clear();
        ASSERT_EQ(Draw_Week_Tabs(canvas.dc), 3);  // weeks w - 3 .. w + 2: the week after is tab 4
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(canvas.Painted(RECT{159 + 99 * t, 266, 248 + 99 * t, 285}), t <= 4) << "tab " << t;
    }
}

TEST_F(GamesPage, PlayersGameLines) {
    struct Case {
        int position;
        int16_t line[5];
        const char* text;
    } cases[] = {
        {0, {20, 12, 150, 1, 1}, "12/20  1 td  1 int  "},
        {0, {20, 12, 150, 0, 1}, "12/20  150 yds  1 int  "},
        {6, {0, 0, 0, 0, 0}, ""},
        {13, {0, 0, 0, 0, 0}, ""},
        {13, {2, 2, 3, 2, 0}, "2/3 FG, 2/2 PAT"},
        {9, {3, 0, 4, 1, 0}, "1.5 sacks  5 tkl  "},
        {10, {2, 1, 3, 1, 0}, "1 sack  1 int  "},
        {1, {12, 60, 2, 15, 1}, "75 tot yds, 1 td"},
        {4, {0, 0, 5, 80, 0}, "5 rec  80 yds"},
    };
    int id = Get_Player_Vital_Stat(0, 0, VITAL_PLAYER_ID);
    game->player_ids[1][0] = id;
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(0, 0, VITAL_POSITION, c.position);
        std::memcpy(game->player_lines[1][0], c.line, sizeof c.line);
        char out[64];
        Format_Player_Game_Line(out, game, 1, 0);
        EXPECT_STREQ(out, c.text) << "position " << c.position;
    }
    char out[64];
    Format_Player_Game_Line(out, game, 1, GAME_ROSTER_PLACES);
    EXPECT_STREQ(out, "");
}

// A lineup row's name: the full name while it fits its column, "F. Last" when it has more
// than 24 characters or, measured in the lineups' font, is wider than the column (at
// 1024 x 676 "Tayshaun Rasmusen" ran into the rating beside it).
TEST_F(GamesPage, LineupNamesTooWideForTheirColumnAreShortened) {
    Canvas canvas;
    Set_Player_First_Name(0, 0, "Tayshaun");
    Set_Player_Last_Name(0, 0, "Rasmusen");
    char out[TEXT_BUFFER_SIZE];
    struct Case {
        int left, right;
        const char* name;
    } cases[] = {{545, 610, "T. Rasmusen"}, {545, 745, "Tayshaun Rasmusen"}};
    for (const Case& c : cases) {
        Format_Lineup_Name(out, canvas.dc, 0, 0, c.left, c.right);
        EXPECT_STREQ(out, c.name) << c.right - c.left << " units";
    }
    Set_Player_First_Name(0, 0, "Bartholomew");
    Set_Player_Last_Name(0, 0, "Featherstonehaugh");
    Format_Lineup_Name(out, nullptr, 0, 0, 545, 745);
    EXPECT_STREQ(out, "B. Featherstonehaugh") << "more than 24 characters, measured or not";
}

TEST_F(GamesPage, KickoffKeysCallSpecialTeamsPlays) {
    Watch(DOWN_KICKOFF);
    EXPECT_EQ(Get_Play_Call_State(), CALL_STATE_WAITING_FOR_KICKOFF);
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_LETTER), 0) << "no groups on a kickoff";
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_DIGIT + 4), 1);
    EXPECT_EQ(game->current_play.offensive_play, 4);
}

TEST_F(GamesPage, DigitsCallTheShownGroupsPlays) {
    Watch(0);
    struct Case {
        int group, key_position, play;
    } cases[] = {{2, 0, 20}, {2, 9, 29}, {5, 4, 54}, {5, 9, 59}};
    for (const Case& c : cases) {
        game->current_play.offensive_play = -1;
        ASSERT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_LETTER + c.group), 1);
        EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_DIGIT + c.key_position), 1) << c.play;
        EXPECT_EQ(game->current_play.offensive_play, c.play);
    }
    // Both calls made: the digits store nothing.
    game->current_play.defensive_play = 3;
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_DIGIT), 0);
    EXPECT_EQ(game->current_play.offensive_play, 59);
}

TEST_F(GamesPage, DefensiveCallsUseTheirOwnGroups) {
    Watch(1);
    game->offense = 1;  // the human home team defends
    game->current_play.offensive_play = 0;
    EXPECT_EQ(Get_Play_Call_State(), CALL_STATE_WAITING_FOR_DEFENSE);
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_LETTER + 3), 0) << "D is beyond three groups";
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_LETTER + 1), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DEFENSE_GROUP), 1);
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_FIRST_DIGIT + 2), 1);
    EXPECT_EQ(game->current_play.defensive_play, 12);
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_ENTER), 0) << "no continue pending";
    Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 1);
    EXPECT_EQ(Handle_Games_Page_Key(KEY_COMMAND_SPACE), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WAITING_FOR_CLICK), 0);
}

TEST_F(GamesPage, PlaybookButtonAsksOnceThenCalls) {
    Watch(0);
    Queue_Message_Box_Answer(IDCANCEL);
    Handle_Play_Call_Click(game, 50, 275);
    EXPECT_EQ(game->current_play.offensive_play, -1) << "cancelled: nothing stored";
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Automatic Play Selection");
    Handle_Play_Call_Click(game, 50, 275);
    EXPECT_GE(game->current_play.offensive_play, 0) << "the second click calls without asking";
    EXPECT_EQ(Get_Headless_Messages().size(), 1u);
    // With both calls made the button replaces the defensive call.
    game->current_play.defensive_play = 99;
    Handle_Play_Call_Click(game, 50, 275);
    EXPECT_GE(game->current_play.defensive_play, 0);
    EXPECT_LT(game->current_play.defensive_play, DEFENSIVE_PLAYS);
    // A finished game shown during an unwatched simulation takes no call.
    Set_Calendar_PBP_Flag(0, WEEK, 0);
    GAME_STRUCTURE& shown = Universe.games[1];
    shown.current_play.offensive_play = -1;
    EXPECT_EQ(Handle_Play_Call_Click(&shown, 50 + 11 * 0, 300), 0);
    EXPECT_EQ(shown.current_play.offensive_play, -1);
}

TEST_F(GamesPage, HoverMarksOnlyTheBoxesWhoseHighlightChanges) {
    Watch(0);
    Set_User_Preference(PREFERENCE_OFFENSE_GROUP, 0);
    Set_User_Preference(PREFERENCE_OFFENSE_SELECTION, -1);
    auto marked = [] {
        std::string marks;
        for (int play = 0; play < PLAY_CALL_BOXES; ++play)
            if (Get_Box_Mark(play) == BOX_REPAINT)
                marks += std::to_string(play) + " ";
        return marks;
    };
    EXPECT_EQ(Handle_Games_Page_Hover(11 + 75, 340), 1);  // onto box 0
    EXPECT_EQ(marked(), "0 ");
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OFFENSE_SELECTION), 0);
    EXPECT_EQ(Handle_Games_Page_Hover(161 + 75, 340), 1);  // straight on to box 1
    EXPECT_EQ(marked(), "0 1 ");
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OFFENSE_SELECTION), 1);
    EXPECT_EQ(Handle_Games_Page_Hover(300, 200), 0);  // off the grid: the highlight goes
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OFFENSE_SELECTION), -1);
    EXPECT_EQ(marked(), "1 ");
}

// The texts given as a light colour "or" a dark one take the dark one with Dark Text on
// every skin (the stat labels); the texts whose colours "ice" and "fire" fix keep them
// (the home side's values, black on those skins whatever the option).
TEST_F(GamesPage, DarkTextTakesTheDarkColourOnEverySkinUnlessTheSkinFixesIt) {
    Canvas canvas;
    struct Case {
        const char* skin;
        int dark_text;
        COLORREF label, home_value;
    } cases[] = {
        {"ice", 0, RGB(255, 215, 215), RGB(0, 0, 0)},   {"ice", 1, RGB(30, 30, 130), RGB(0, 0, 0)},
        {"fire", 1, RGB(30, 30, 130), RGB(0, 0, 0)},    {"earth", 0, RGB(255, 215, 215), RGB(255, 255, 255)},
        {"earth", 1, RGB(30, 30, 130), RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        Set_Skin_Name(c.skin);
        Set_User_Preference(PREFERENCE_DARK_TEXT, c.dark_text);
        canvas.Clear();
        Draw_Team_Stat_Labels(canvas.dc);
        Draw_Team_Stats(canvas.dc);
        std::string what = std::string(c.skin) + " dark text " + std::to_string(c.dark_text);
        EXPECT_EQ(canvas.Ink({340, 146, 426, 158}), c.label) << what << ": \"Total Yards\"";
        EXPECT_EQ(canvas.Ink({426, 146, 512, 158}), c.home_value) << what << ": the home side's total";
    }
    Set_User_Preference(PREFERENCE_DARK_TEXT, 0);
}

// A box of the week's other games: a tie colours the home line as the winner's and shows
// the visitor's star player, as a visitor's win does; a home win shows the home side's.
TEST_F(GamesPage, ATieShowsTheHomeLineAsTheWinnersAndTheVisitorsStar) {
    Canvas canvas;
    Set_Skin_Name("earth");
    game->elapsed = 3600;
    game->score[1] = 3;
    GAME_STRUCTURE& other = Universe.games[1];
    std::memset(&other, 0, sizeof other);
    other.visitor = 3;
    other.home = 2;
    other.week = WEEK;
    other.elapsed = 3600 + 2 * 900;  // past any overtime period
    std::memset(&Universe.games[2], 0, sizeof Universe.games[2]);
    // Only the visitor has a player with a game line: the home side names no star.
    Set_Player_Vital_Stat(3, 0, VITAL_POSITION, 0);
    other.player_ids[0][0] = Get_Player_Vital_Stat(3, 0, VITAL_PLAYER_ID);
    const int16_t passing[5] = {20, 12, 150, 1, 0};
    std::memcpy(other.player_lines[0][0], passing, sizeof passing);
    constexpr COLORREF WINNER = RGB(255, 249, 69), OTHER = RGB(255, 255, 255);
    struct Case {
        int visitor_score, home_score;
        COLORREF visitor_line, home_line;
        bool visitor_star;
    } cases[] = {
        {17, 17, OTHER, WINNER, true},
        {21, 17, WINNER, OTHER, true},
        {17, 21, OTHER, WINNER, false},
    };
    for (const Case& c : cases) {
        other.score[0] = c.visitor_score;
        other.score[1] = c.home_score;
        ASSERT_TRUE(Is_Game_Over(&other));
        canvas.Clear();
        Draw_Week_Games(canvas.dc);
        std::string what = std::to_string(c.visitor_score) + "-" + std::to_string(c.home_score);
        // Box 0: the visitor's line from y = 297, the home line from 312, the star from 327.
        EXPECT_EQ(canvas.Ink({31, 299, 137, 308}), c.visitor_line) << what;
        EXPECT_EQ(canvas.Ink({31, 314, 137, 323}), c.home_line) << what;
        EXPECT_EQ(canvas.Painted_Columns({6, 327, 162, 385}) > 60, c.visitor_star) << what;
    }
}

// A team name above the scoreboard opens the depth chart only over the watched game now
// running. The user's finished game, shown while the engine plays another game unwatched,
// is not watched although the user's club watches this week's games: the calendar opens.
TEST_F(GamesPage, TeamNameOpensTheDepthChartOnlyOverTheWatchedGame) {
    static std::vector<int> pages;
    pages.clear();
    Shell_Services services;
    services.show_news_page = [](int page) { pages.push_back(page); };
    Install_Shell_Services(services);
    Set_Responder_Failure_Handler([](const char* message) { ADD_FAILURE() << "responder: " << message; });
    game->elapsed = 3600;
    game->score[1] = 3;
    Set_Calendar_PBP_Flag(0, WEEK, 1);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    GAME_STRUCTURE& running = Universe.games[1];
    std::memset(&running, 0, sizeof running);
    running.visitor = 5;
    running.home = 4;
    running.week = WEEK;
    Set_Team_Schedule_Stat(4, WEEK, SCHEDULE_OPPONENT, 6);   // 5 at 4, not watched
    Set_Team_Schedule_Stat(5, WEEK, SCHEDULE_OPPONENT, -5);
    Set_Calendar_PBP_Flag(4, WEEK, 0);
    Set_Current_Game(&running);
    ASSERT_EQ(Get_Shown_Game(), game);
    size_t opened = Get_Opened_Dialogs().size();
    EXPECT_EQ(Handle_Scoreboard_Team_Click(1, 60, 14), 1);
    EXPECT_EQ(pages, std::vector<int>{40036});
    EXPECT_EQ(Get_Opened_Dialogs().size(), opened);
    // Over the watched game itself: the depth chart.
    Set_Current_Game(game);
    Script_Dialog(119, [](WINDOW_HANDLE d) { End_Dialog(d, 0); });
    EXPECT_EQ(Handle_Scoreboard_Team_Click(1, 60, 14), 1);
    ASSERT_EQ(Get_Opened_Dialogs().size(), opened + 1);
    EXPECT_EQ(Get_Opened_Dialogs().back(), 119);
    EXPECT_EQ(pages.size(), 1u);
    Clear_Responder();
    Set_Responder_Failure_Handler(nullptr);
    Install_Shell_Services(Shell_Services{});
}

// The grid lights the box under the pointer where the pointer is when the grid is drawn:
// once the pointer has left the window (no main window here) the box it last crossed
// stays dark after the engine clears the highlight for the next call. Over the Box Score
// and Play-By-Play buttons the hover answers at once and leaves the highlight alone.
TEST_F(GamesPage, TheGridForgetsAGonePointerAndTheFileButtonsKeepTheHighlight) {
    Watch(0);
    Set_User_Preference(PREFERENCE_OFFENSE_SELECTION, -1);
    EXPECT_EQ(Handle_Games_Page_Hover(11 + 75, 340), 1);  // onto box 0
    ASSERT_EQ(Get_User_Preference(PREFERENCE_OFFENSE_SELECTION), 0);
    EXPECT_EQ(Handle_Games_Page_Hover(380, 110), 1);  // the Box Score button
    EXPECT_EQ(Handle_Games_Page_Hover(380, 128), 1);  // the Play-By-Play button
    EXPECT_EQ(Get_User_Preference(PREFERENCE_OFFENSE_SELECTION), 0);
    // The pointer crosses box 1 last and leaves the window.
    EXPECT_EQ(Handle_Games_Page_Hover(161 + 75, 340), 1);
    Set_User_Preference(PREFERENCE_OFFENSE_SELECTION, -1);  // as before each call
    std::vector<std::string> traced;
    Set_Debugger_Output_Sink([&](const char* line) { traced.emplace_back(line); });
    uint32_t flags = COMMAND_LINE_FLAGS;
    COMMAND_LINE_FLAGS |= DTXT_PBPDIAGRAM;
    {
        Canvas canvas;
        Clear_Box_Marks();
        Draw_Play_Call_Grid(canvas.dc, DIAGRAM_OFFENSE, 0);
    }
    COMMAND_LINE_FLAGS = flags;
    Set_Debugger_Output_Sink(nullptr);
    int boxes = 0;
    for (const std::string& line : traced)
        if (line.find("Hilite") != std::string::npos) {
            ++boxes;
            EXPECT_NE(line.find("Hilite 0 || 0"), std::string::npos) << line;
        }
    EXPECT_EQ(boxes, 10);
    // With the pointer over box 2 of a main window, that box is lit and no other.
    WINDOW_HANDLE frame = Open_Pointer_Frame(11 + 300 + 75, 340);
    ASSERT_TRUE(frame);
    traced.clear();
    Set_Debugger_Output_Sink([&](const char* line) { traced.emplace_back(line); });
    COMMAND_LINE_FLAGS |= DTXT_PBPDIAGRAM;
    {
        Canvas canvas;
        Clear_Box_Marks();
        Draw_Play_Call_Grid(canvas.dc, DIAGRAM_OFFENSE, 0);
    }
    COMMAND_LINE_FLAGS = flags;
    Set_Debugger_Output_Sink(nullptr);
    std::string lit;
    for (const std::string& line : traced)
        if (line.find("Hilite") != std::string::npos)
            lit += line.find("|| 1") != std::string::npos ? '#' : '.';
    EXPECT_EQ(lit, "..#.......");
    Close_Pointer_Frame(frame);
}

// A box whose slot holds no play is never lit: with the pointer over it the strip under
// the grid stays blank (no description, no "QB:" of a carrier), where a play's box shows
// its texts there.
TEST_F(GamesPage, APointerOverAnEmptyBoxLeavesTheStripBlank) {
    Watch(0);
    Set_User_Preference(PREFERENCE_OFFENSE_GROUP, 0);
    Set_User_Preference(PREFERENCE_OFFENSE_SELECTION, -1);
    OFFENSIVE_PLAY& box2 = Get_Offensive_Playbook(0)->plays[2];
    ASSERT_NE(box2.name[0], '\0');
    const char first = box2.name[0];
    WINDOW_HANDLE frame = Open_Pointer_Frame(11 + 300 + 75, 340);
    ASSERT_TRUE(frame);
    const RECT strip{11, 487, 758, 500};
    for (bool empty : {false, true}) {
        box2.name[0] = empty ? '\0' : first;
        Canvas canvas;
        Clear_Box_Marks();
        Draw_Play_Call_Grid(canvas.dc, DIAGRAM_OFFENSE, 0);
        EXPECT_EQ(canvas.Painted(strip), !empty) << (empty ? "the empty slot" : "the play");
    }
    box2.name[0] = first;
    Close_Pointer_Frame(frame);
}

TEST_F(GamesPage, FileButtonsOpenTheViewedGamesFilesOrSayWhy) {
    Scoped_Work_Dir dir;
    game->elapsed = 3600;
    game->score[1] = 10;
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 0);
    char box[GAME_FILE_NAME_SIZE], recap[GAME_FILE_NAME_SIZE];
    Get_Viewed_Box_Score_File_Name(box);
    Get_Viewed_Recap_File_Name(recap);
    std::filesystem::create_directories(dir.Path() / "Output");
    for (const char* name : {box, recap}) {
        std::string path = name;
        std::replace(path.begin(), path.end(), '\\', '/');
        Write_Whole_File(dir.File(path), "<html></html>");
    }
    Clear_Recorded_Shell_Opens();
    Start_Recording_Shell_Opens();
    Clear_Headless_Messages();
    EXPECT_EQ(Handle_Games_Page_Click(380, 110), 1);
    EXPECT_EQ(Handle_Games_Page_Click(380, 128), 1);
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 2u);
    EXPECT_EQ(Get_Recorded_Shell_Opens()[0], box);
    EXPECT_EQ(Get_Recorded_Shell_Opens()[1], recap);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    std::filesystem::remove_all(dir.Path() / "Output");
    EXPECT_EQ(Handle_Games_Page_Click(380, 110), 1);
    EXPECT_EQ(Handle_Games_Page_Click(380, 128), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text.rfind("Can't find Box Score file.", 0), 0u);
    EXPECT_EQ(Get_Headless_Messages()[1].text.rfind("Can't find Game Recap file.", 0), 0u);

    // The file is there and the opener fails on it: the hand-off says so, the file is not
    // said to be missing.
    std::filesystem::create_directories(dir.Path() / "Output");
    std::string path = box;
    std::replace(path.begin(), path.end(), '\\', '/');
    Write_Whole_File(dir.File(path), "<html></html>");
    Write_Whole_File(dir.File("fails.sh"), "#!/bin/sh\nexit 4\n");
    std::filesystem::permissions(dir.File("fails.sh"), std::filesystem::perms::owner_all);
    Set_Desktop_Opener(dir.File("fails.sh").c_str());
    Set_Desktop_Failure_Report(Report_Launch_Failure);
    Clear_Headless_Messages();
    EXPECT_EQ(Handle_Games_Page_Click(380, 110), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Error Launching URL");
    Set_Desktop_Failure_Report(nullptr);
    Set_Desktop_Opener("");
    Stop_Recording_Shell_Opens();
    Clear_Recorded_Shell_Opens();
}

namespace {
// The first n game records hold finished week-0 games of clubs 2i at 2i + 1; the record
// after them is empty.
void Finish_Week_Zero_Games(int n) {
    for (int i = 0; i < n; ++i) {
        GAME_STRUCTURE& g = Universe.games[i];
        std::memset(&g, 0, sizeof g);
        g.home = (TNUM)(2 * i);
        g.visitor = (TNUM)(2 * i + 1);
        g.week = 0;
        g.elapsed = 3600;
        g.score[0] = 3;
    }
    std::memset(&Universe.games[n], 0, sizeof Universe.games[n]);
}
}  // namespace

TEST(GamesPageWeek, SixteenGamesLeaveFifteenBoxesInThreeRows) {
    ASSERT_TRUE(Load_Game((std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()));
    Finish_Week_Zero_Games(16);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 5);
    int boxes = 0, last_row = -1;
    for (int b = 0; b < 20; ++b) {
        int x = 21 + 150 * (b % 5) + 60, y = 295 + 56 * (b / 5) + 20;
        if (Handle_Week_Game_Click(0, x, y)) {
            ++boxes;
            last_row = b / 5;
        }
    }
    EXPECT_EQ(boxes, 15);
    EXPECT_EQ(last_row, 2);
    // A click on a box shows that game; the viewed one has no box.
    EXPECT_EQ(Handle_Week_Game_Click(1, 21 + 60, 295 + 20), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), 0);
}

// A week with byes has fewer games than the art has boxes: the boxes left over take the
// lower area's ground (read right of the last column) instead of showing as blank plates.
// The boxes with a game keep their plates.
TEST(GamesPageWeek, BoxesOfAWeekWithByesAreCoveredWithTheGround) {
    ASSERT_TRUE(Load_Game((std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()));
    constexpr int GAMES = 14;  // the viewed game and 13 boxes
    Finish_Week_Zero_Games(GAMES);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 0);
    Scoped_Main_Window window(1024, 676);
    Load_App_Fonts();
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(1024, 676), first = Select_Bitmap(dc, bitmap);
    const COLORREF ground = RGB(20, 40, 70), plate = RGB(250, 250, 250);
    Fill_Rectangle(dc, 0, 0, 1023, 675, ground);
    // The art's plates of every box, as "ice" draws them.
    auto plate_of = [](int b) {
        RECT page{150 * (b % 5) + 10, 295 + 56 * (b / 5), 150 * (b % 5) + 158, 341 + 56 * (b / 5)}, px;
        Copy_Enlarged_Rectangle(&px, &page);
        return px;
    };
    for (int b = 0; b < 15; ++b) {
        RECT px = plate_of(b);
        Fill_Rectangle(dc, px.left, px.top, px.right - 1, px.bottom - 1, plate);
    }
    Draw_Week_Games(dc);
    auto whites = [&](int b) {
        RECT px = plate_of(b);
        int count = 0;
        for (int y = px.top; y < px.bottom; ++y)
            for (int x = px.left; x < px.right; ++x)
                count += (Pixel_At(dc, x, y) & 0xFFFFFF) == plate;
        return count;
    };
    for (int b = 0; b < 13; ++b)
        EXPECT_GT(whites(b), 0) << "box " << b << " holds a game";
    for (int b : {13, 14})
        EXPECT_EQ(whites(b), 0) << "box " << b << " is left over";
    // The last box with a game keeps its plate up to its right end, which reaches into the
    // next box's column.
    RECT edge = plate_of(12);
    EXPECT_EQ(Pixel_At(dc, edge.right - 1, (edge.top + edge.bottom) / 2) & 0xFFFFFF, plate);
    Select_Bitmap(dc, first);
    Delete_Bitmap(bitmap);
    Delete_DC(dc);
    Free_App_Fonts(1);
}

// The columns of the watched game show the players on the field by which side has the
// ball: when the ball changes sides without the engine emptying the lineup cache (after the
// snap, or while it runs snaps on to the end of a quarter), the rows are read afresh, so a
// "DE" row never shows the quarterback kept from the snap before. Once the game is over
// the columns are the game's own, as for any finished game.
TEST_F(GamesPage, WatchedColumnsFollowTheBallAndTheFinalWhistleShowsTheGamesOwn) {
    Canvas canvas;
    Watch(0);
    game->offense = 0;  // the home team (side 1) has the ball
    Clear_Games_Page_Tables();
    ASSERT_EQ(Shows_Watched_Lineups(game), 1);
    // The position of the player a row holds.
    auto row_position = [](int entry) {
        uint16_t location = 0;
        if (GAMES_PAGE_TABLES[0][entry] <= 0 || !Find_Player_By_ID(&location, GAMES_PAGE_TABLES[0][entry]))
            return -1;
        return Get_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location), VITAL_POSITION);
    };
    const int home_row0 = LINEUP_ROWS;  // side 1, row 0: "QB" on offense, "DE" on defense
    Draw_Game_Lineups(canvas.dc);
    EXPECT_EQ(row_position(home_row0), POS_QB);
    EXPECT_EQ(row_position(0), POS_DE);
    game->offense = 1;  // an interception: the visitor has the ball
    Draw_Game_Lineups(canvas.dc);
    EXPECT_EQ(row_position(home_row0), POS_DE) << "the home side's DE row";
    EXPECT_EQ(row_position(0), POS_QB) << "the visitor's QB row";

    game->elapsed = 3600;
    game->score[1] = 7;
    ASSERT_TRUE(Is_Game_Over(game));
    EXPECT_EQ(Shows_Watched_Lineups(game), 0) << "the final whistle";
    EXPECT_EQ(Is_Shown_Game_Watched(game), 1) << "still the running game, watched";
}

// At the final whistle the field no longer announces the next snap: the kickoff the
// engine set up after the last score read "Kickoff (from ...)" beside "FINAL" and "0:00".
// The game's state stays shown: the quarter and the clock.
TEST_F(GamesPage, TheFinalWhistleLeavesNoSnapAnnounced) {
    Canvas canvas;
    Watch(8);
    game->to_goal = 65;
    // (The line's own rectangle starts at 80; the down arrow reaches 81.)
    const RECT situation{271, 83, 496, 96}, quarter{340, 102, 428, 117};
    Draw_Game_Situation(canvas.dc);
    EXPECT_TRUE(canvas.Painted(situation)) << "the kickoff is announced while the game goes on";
    canvas.Clear();
    game->elapsed = 3600;
    game->score[1] = 7;
    ASSERT_TRUE(Is_Game_Over(game));
    Draw_Game_Situation(canvas.dc);
    EXPECT_FALSE(canvas.Painted(situation));
    EXPECT_TRUE(canvas.Painted(quarter));
}

namespace {
// The records the boxes of the week's other games open, box by box.
std::vector<int> Box_Records() {
    int shown = Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD);
    std::vector<int> records;
    for (int b = 0; b < 15; ++b) {
        if (!Handle_Week_Game_Click(1, 21 + 150 * (b % 5) + 60, 295 + 56 * (b / 5) + 20))
            continue;
        records.push_back(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD));
        Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, shown);
    }
    return records;
}
}  // namespace

// Every game of the week keeps its box after clubs are erased, the hosts' games too: club
// 2i hosts club 2i + 1 in record i, and record 5 is in view. The boxes go by home club as
// before, and the games of hosts erased since (numbers that no club has any more) come last.
TEST(GamesPageWeek, EveryGameOfTheWeekKeepsItsBoxThroughAnErase) {
    struct Case {
        const char* what;
        std::vector<int> erased;  // clubs, highest first, as numbered before the erase
        std::vector<int> boxes;
    } cases[] = {
        {"no club erased", {}, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"the last two clubs, of one game", {31, 30}, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"a host in the middle", {4}, {0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 2}},
        {"two hosts, one in the middle", {20, 4}, {0, 1, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 2, 10}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Load_Game((std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()));
        Finish_Week_Zero_Games(16);
        Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 5);
        for (int club : c.erased)
            ASSERT_EQ(Erase_Team(club, 1), 1) << c.what;
        EXPECT_EQ(Box_Records(), c.boxes) << c.what;
    }
}

// A game a club erased since the final played reads as played. Club 4, in the middle of the
// numbering, beat club 5 at home in record 2: once it is erased the header keeps both scores
// but shows no record for it (not "0-0") and its nameless plate leads nowhere; its star, gone
// with his club, is not named; club 5's calendar row still opens the game.
TEST(GamesPageWeek, AGameOfAClubErasedSinceReadsAsPlayed) {
    ASSERT_TRUE(Load_Game((std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat").c_str()));
    Set_Skin_Name("earth");
    Finish_Week_Zero_Games(16);
    GAME_STRUCTURE& game = Universe.games[2];
    game.score[0] = 10;
    game.score[1] = 24;
    Set_Player_Vital_Stat(4, 0, VITAL_POSITION, 0);
    game.player_ids[1][0] = Get_Player_ID(4, 0);
    const int16_t passing[5] = {20, 12, 150, 1, 0};
    std::memcpy(game.player_lines[1][0], passing, sizeof passing);
    Set_Team_Schedule_Stat(4, 0, SCHEDULE_OPPONENT, 5 + 1);
    Set_Team_Schedule_Stat(5, 0, SCHEDULE_OPPONENT, -(4 + 1));
    Set_Team_Schedule_Stat(4, 0, SCHEDULE_GAME_RECORD, 2);
    Set_Team_Schedule_Stat(5, 0, SCHEDULE_GAME_RECORD, 2);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 2);
    const RECT records[2] = {{190, 7, 228, 21}, {540, 7, 578, 21}};
    const RECT scores[2] = {{466, 17, 500, 30}, {466, 30, 500, 43}};
    const int plate_x[2] = {60, 650};
    auto check = [&](bool erased) {
        const char* when = erased ? "after the erase" : "before it";
        Canvas canvas;
        Draw_Scoreboard(canvas.dc);
        for (int side = 0; side < 2; ++side) {
            bool gone = erased && side == 1;
            EXPECT_EQ(canvas.Painted(records[side]), !gone) << "the record of side " << side << ", " << when;
            EXPECT_TRUE(canvas.Painted(scores[side])) << "the score of side " << side << ", " << when;
            EXPECT_EQ(Handle_Scoreboard_Team_Click(0, plate_x[side], 12), gone ? 0 : 1) << side << ", " << when;
        }
        char star[TEXT_BUFFER_SIZE];
        Format_Star_Player_Line(&game, 1, star, 1);
        EXPECT_EQ(star[0] == '\0', erased) << star << ", " << when;
    };
    check(false);
    ASSERT_EQ(Erase_Team(4, 1), 1);
    ASSERT_EQ(game.home, ERASED_TEAM);
    ASSERT_EQ(game.visitor, 4);  // club 5 took number 4
    check(true);

    Shell_Services services;
    services.show_news_page = Display_News_Page;
    Install_Shell_Services(services);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 4);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 9);
    int row_top = 106;  // week 0's row
    EXPECT_EQ(Get_Calendar_Row_At(100, row_top + 5), 0);
    EXPECT_EQ(Calendar_Go_To_Week(100, row_top + 5), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), 2);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_GAMES);
    Install_Shell_Services(Shell_Services{});
}
