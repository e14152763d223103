// The news ticker on the built-in league after eight weeks: the six messages against the
// leaders and team totals ranked here, the season they are headed with, and the scrolling
// loop driven by calling its timer procedure on a real news bar; a span's end starts it.
#include "shell/news_ticker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "news/leaders_page.h"
#include "platform/window/app.h"
#include "platform/window/timer.h"
#include "reports/league_leaders.h"
#include "reports/template_engine.h"
#include "season/season_driver.h"
#include "season/week_games.h"
#include "shell/status_bars.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

struct Ranked {
    int value, team, slot;
};

// Every player of the league teams and the free agents by his value, most first, the
// player met first ahead among equals.
std::vector<Ranked> Rank_Players(int category) {
    std::vector<Ranked> all;
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team < FREE_AGENT_TEAM && !Is_Active_Team(team))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Get_Player_ID((TNUM)team, (INDEX)slot) != 0)
                all.push_back({Get_Player_Leader_Value(team, slot, category, 0, nullptr), team, slot});
    }
    std::stable_sort(all.begin(), all.end(), [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    return all;
}

std::string Club(int team) {
    char club[40] = "";
    Get_Team_String(club, team, TEAM_ABBREVIATION);
    return club;
}

std::string Expected_Leaders(const char* heading, int category) {
    std::string text = heading;
    std::vector<Ranked> ranked = Rank_Players(category);
    for (int k = 0; k < 10; ++k) {
        EXPECT_GT(ranked[k].value, 0);
        char first[40] = "", last[40] = "";
        Get_Player_First_Name((TNUM)ranked[k].team, (INDEX)ranked[k].slot, first);
        Get_Player_Last_Name((TNUM)ranked[k].team, (INDEX)ranked[k].slot, last);
        text += std::string(1, first[0]) + ". " + last + " (" + Club(ranked[k].team) + ") " +
                std::to_string(ranked[k].value) + (k < 9 ? "," : ".") + "    ";
    }
    return text;
}

std::string Expected_Teams(const char* heading, bool offense) {
    int kind = offense ? 0 : 4, run_kind = offense ? 0 : 4, pass_kind = offense ? 3 : 7;
    std::vector<Ranked> teams;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        teams.push_back({Get_Team_Totals_Stat(team, kind, 0, 130), team, 0});
    std::stable_sort(teams.begin(), teams.end(),
                     [offense](const Ranked& a, const Ranked& b) { return offense ? a.value > b.value : a.value < b.value; });
    std::string text = heading;
    for (int k = 0; k < 10; ++k) {
        int t = teams[k].team;
        int run = Get_Team_Totals_Stat(t, run_kind, 0, 8) + Get_Team_Totals_Stat(t, pass_kind, 0, 8);
        int pass = Get_Team_Totals_Stat(t, pass_kind, 0, 5);
        EXPECT_GT(run, 0);
        text += std::to_string(k + 1) + ". " + Club(t) + ": " + std::to_string(run + pass) + " total yards, " +
                std::to_string(run) + " run yards, " + std::to_string(pass) + " pass yards.    ";
    }
    return text;
}

// The built-in league after eight weeks, played once for all the tests here.
class News_Ticker : public Window_Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new Scoped_Work_Dir;
        played_ = dir_->File("eight-weeks.brx");
        Tool_Run_Result run = Run_Tool("play-weeks " + LEAGUE + " --weeks 8 --seed 2019 --out " + played_);
        ASSERT_EQ(run.status, 0) << run.output;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        Window_Test::SetUp();
        ASSERT_TRUE(Load_Game(played_.c_str()));
    }
    void TearDown() override {
        Stop_News_Ticker();
        Window_Test::TearDown();
    }
    static Scoped_Work_Dir* dir_;
    static std::string played_;
};
Scoped_Work_Dir* News_Ticker::dir_ = nullptr;
std::string News_Ticker::played_;

TEST_F(News_Ticker, MessagesRankTheLeadersAndTheClubs) {
    Tool_Run_Result run = Run_Tool("ticker " + played_);
    ASSERT_EQ(run.status, 0);
    std::vector<std::string> lines;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u) << run.output;
    const std::string expected[6] = {
        "Welcome to Ruzoveri Reviz!",
        Expected_Leaders("2019 Passing Yards Leaders:   ", 2),
        Expected_Leaders("2019 Rushing Yards Leaders:   ", 11),
        Expected_Leaders("2019 Receiving Yards Leaders:   ", 15),
        Expected_Teams("Top 10 NFL Offenses of 2019:   ", true),
        Expected_Teams("Top 10 NFL Defenses of 2019 :   ", false),
    };
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(lines[n], "message." + std::to_string(n) + ": " + expected[n]);
    // The passing list ranks yards, not the passers' attempts.
    LEADERS_RECORD attempts;
    Compute_League_Leaders(&attempts, 2, 0, 0);
    Build_Ticker_Messages();
    EXPECT_EQ(std::string(Get_Ticker_Message(1)).find(" " + std::to_string(attempts.values[0]) + ","), std::string::npos);
}

TEST_F(News_Ticker, SeasonShownAndTheLeadersRecord) {
    struct Case {
        int week, season;
        const char* heading;
        int row;
    };
    const Case cases[] = {
        {8, 0, "2019 Passing Yards Leaders:   ", 0},
        {0, 0, "2018 Passing Yards Leaders:   ", 1},
        {100, 2, "2020 Passing Yards Leaders:   ", 1},  // the off-season before 2021
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season);
        Build_Ticker_Messages();
        EXPECT_EQ(std::string(Get_Ticker_Message(1)).rfind(c.heading, 0), 0u) << Get_Ticker_Message(1);
        EXPECT_EQ(Get_News_Ticker_Season_Row(), c.row);
    }
    // One conference's leaders are that conference's players; other kinds of team lists
    // stay cleared.
    LEADERS_RECORD record;
    Compute_League_Leaders(&record, 1, 15, 1);
    for (int k = 0; k < 10 && record.values[k] > 0; ++k)
        EXPECT_EQ(Get_Team_Stat(record.teams[k], TEAM_DIVISION) / 4, 1);
    Compute_Team_Leaders(&record, 2, 1);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(record.teams[k] | record.values[k], 0);
}

// Week 0 of the second season: a passer traded in the off-season and one released are
// shown with the clubs they passed for last season, in the ticker as on the encyclopedia's
// page of that season; the career list keeps their clubs of today.
TEST(News_Ticker_Clubs, LastSeasonNamesTheClubsOfThatSeason) {
    Fixture_Options options;
    options.teams = 4;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    for (int t = 0; t <= FREE_AGENT_TEAM; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player((TNUM)t, (INDEX)s)) {
                Clear_Player_Season_Lines((TNUM)t, (INDEX)s);
                std::memset(Get_Player_Record((TNUM)t, (INDEX)s)->season_stats, 0,
                            sizeof(PLAYER_STRUCTURE::season_stats));
            }
    auto empty_slot = [](int team) {
        int s = 0;
        while (s < PLAYERS_PER_TEAM && Get_Player_ID((TNUM)team, (INDEX)s) != 0)
            ++s;
        return s;
    };
    struct Move {
        int from, to, yards;
        const char* last;
    } moves[] = {{0, 2, 4000, "Traded"}, {1, FREE_AGENT_TEAM, 3000, "Released"}};
    std::string ticker_items, page_rows, career_rows;
    for (const Move& m : moves) {
        int slot = 0;
        while (Get_Player_Vital_Stat((TNUM)m.from, (INDEX)slot, VITAL_POSITION) != POS_QB)
            ++slot;
        Set_Player_Last_Name((TNUM)m.from, (INDEX)slot, m.last);
        Set_Player_First_Name((TNUM)m.from, (INDEX)slot, "Quinn");
        Set_Player_Stat((TNUM)m.from, (INDEX)slot, SEASON_PREVIOUS, 5, m.yards);
        Set_Player_Stat((TNUM)m.from, (INDEX)slot, SEASON_CAREER, 2, m.yards / 10);
        int line = Get_Or_Create_Season_Line((TNUM)m.from, (INDEX)slot, year, (TNUM)m.from);
        ASSERT_GE(line, 0);
        Set_Season_Line_Stat(line, 2, m.yards / 10);
        Swap_Players((TNUM)m.from, (INDEX)slot, (TNUM)m.to, (INDEX)empty_slot(m.to));
        std::string then = Club(m.from), now = Club(m.to);
        ticker_items += std::string("Q. ") + m.last + " (" + then + ") " + std::to_string(m.yards);
        page_rows += std::string(m.last) + ", Quinn|" + then + "|" + std::to_string(m.yards / 10) + "\n";
        career_rows += std::string(m.last) + ", Quinn|" + now + "|" + std::to_string(m.yards / 10) + "\n";
        ticker_items += m.from == 0 ? ",    " : ".    ";
    }
    Build_Ticker_Messages();
    EXPECT_EQ(std::string(Get_Ticker_Message(1)),
              std::to_string(year) + " Passing Yards Leaders:   " + ticker_items);
    auto table = [](const char* groups) {
        TEMPLATE_PARAMS page{};
        std::string out;
        Evaluate_Template(std::string("<brx:table tLeaders") + groups +
                              "><brx:var LeaderName>|<brx:var LeaderTeam>|<brx:var LeaderStat>\n</brx:table>",
                          page, 0, &out);
        return out.substr(0, out.find("||\n"));
    };
    EXPECT_EQ(table("[LEAGUE=2][SEASON=1]"), page_rows);
    EXPECT_EQ(table("[LEAGUE=2][SEASON=-1]"), career_rows);
}

LRESULT Plain_Frame_Proc(WINDOW_HANDLE w, unsigned m, WPARAM wp, LPARAM lp) { return Def_Window_Proc(w, m, wp, lp); }

// The same league with a real news bar under a frame window.
class News_Ticker_Bar : public News_Ticker {
protected:
    void SetUp() override {
        News_Ticker::SetUp();
        static bool registered = Register_Window_Class({"Ticker Frame", 0, Plain_Frame_Proc, 0, nullptr});
        ASSERT_TRUE(registered);
        frame_ = Create_Window("Ticker Frame", "ticker", WS_OVERLAPPEDWINDOW, 50, 50, 1024, 700, nullptr, 0, nullptr);
        Show_Window(frame_, SW_SHOW);
        Set_Main_Window(frame_);
        Set_User_Preference(PREFERENCE_NEWS_BAR, 1);
        Create_Status_Bar();
        bar_ = Get_News_Bar_Window();
        ASSERT_TRUE(bar_);
        RECT client;
        Get_Client_Rect(bar_, &client);
        width_ = client.right;
    }
    void TearDown() override {
        Destroy_Status_Bar();
        Set_Main_Window(nullptr);
        Destroy_Window(frame_);
        News_Ticker::TearDown();
    }
    void Fire(int id) { News_Ticker_Timer_Proc(bar_, WM_TIMER, (uintptr_t)id, 0); }
    int Delay(int id) { return Get_Timer_Delay(bar_, (uintptr_t)id); }
    int Measured(const char* text) {
        DC_HANDLE dc = Get_DC(bar_);
        SIZE size{0, 0};
        Get_Text_Extent(dc, text, (int)std::strlen(text), &size);
        Release_DC(bar_, dc);
        return size.cx;
    }
    // The message indices one loop shows, from the welcome line to the restart.
    std::vector<int> One_Loop() {
        std::vector<int> shown{Get_News_Ticker_State().index};
        for (int n = 0; n < 10; ++n) {
            Fire(TICKER_PAUSE_TIMER);
            if (Delay(TICKER_RESTART_TIMER) >= 0)
                break;
            shown.push_back(Get_News_Ticker_State().index);
        }
        return shown;
    }
    WINDOW_HANDLE frame_ = nullptr;
    WINDOW_HANDLE bar_ = nullptr;
    int width_ = 0;
};

TEST_F(News_Ticker_Bar, AMessageCrossesTheWholeBarBeforeThePause) {
    NEWS_TICKER_STATE state = Get_News_Ticker_State();
    ASSERT_STREQ(state.message, "Welcome to Ruzoveri Reviz!");
    int w = Measured(state.message);
    ASSERT_GT(w, 0);
    EXPECT_EQ(state.x, width_);
    EXPECT_EQ(state.remaining, width_ + w);
    EXPECT_EQ(Delay(TICKER_STEP_TIMER), 0);
    int steps = 0;
    while (Delay(TICKER_PAUSE_TIMER) < 0 && steps < 100000) {
        Fire(TICKER_STEP_TIMER);
        ++steps;
    }
    EXPECT_EQ(steps, width_ + w);
    EXPECT_EQ(Delay(TICKER_PAUSE_TIMER), 1900);
    EXPECT_EQ(Delay(TICKER_STEP_TIMER), -1);
    EXPECT_EQ(Get_News_Ticker_State().x, -1);
    // Drawing a message asks for the next step in 14 ms; nothing to draw once stopped.
    Fire(TICKER_PAUSE_TIMER);
    DC_HANDLE dc = Get_DC(bar_);
    EXPECT_EQ(Draw_Ticker_Message(dc), 1);
    EXPECT_EQ(Delay(TICKER_STEP_TIMER), 14);
    Stop_News_Ticker();
    EXPECT_EQ(Draw_Ticker_Message(dc), 0);
    Release_DC(bar_, dc);
}

TEST_F(News_Ticker_Bar, TheMessageIsYellowOnTheBarsBlack) {
    for (int i = 0; i < 400; ++i)
        Fire(TICKER_STEP_TIMER);
    Redraw_Whole_Window(bar_);
    BITMAP_HANDLE shot = Capture_Window(bar_);
    ASSERT_TRUE(shot);
    BITMAP_PIXELS p;
    ASSERT_TRUE(Get_Bitmap_Pixels(shot, &p));
    int yellow = 0, light_ground = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = width_ - 400; x < std::min(p.width, width_ - 300); ++x) {
            const uint8_t* px = p.bits + y * p.stride + x * p.bytes_per_pixel;
            yellow += px[2] > 200 && px[1] > 200 && px[0] < 80;
            light_ground += px[0] > 150;  // white or any light background behind the text
        }
    Delete_Bitmap(shot);
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(light_ground, 0);
}

// In the pause after each message, and in the longer one before the welcome line comes
// round again, a repaint of the bar (any page change repaints it) shows nothing of the
// message that has left and asks for no step: the pause runs its full length and the
// next message starts from the right edge.
TEST_F(News_Ticker_Bar, TheBarStaysEmptyInThePauses) {
    auto run_off = [&] {
        for (int steps = 0; Delay(TICKER_PAUSE_TIMER) < 0 && steps < 100000; ++steps)
            Fire(TICKER_STEP_TIMER);
    };
    auto yellow_at_left = [&] {
        Redraw_Whole_Window(bar_);
        BITMAP_HANDLE shot = Capture_Window(bar_);
        BITMAP_PIXELS p;
        int yellow = 0;
        if (shot && Get_Bitmap_Pixels(shot, &p))
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < std::min(p.width, 200); ++x) {
                    const uint8_t* px = p.bits + y * p.stride + x * p.bytes_per_pixel;
                    yellow += px[2] > 200 && px[1] > 200 && px[0] < 80;
                }
        Delete_Bitmap(shot);
        return yellow;
    };
    int messages = 0;
    for (; messages < 10; ++messages) {
        run_off();
        ASSERT_EQ(Delay(TICKER_PAUSE_TIMER), 1900);
        EXPECT_EQ(yellow_at_left(), 0) << "after message " << messages;
        EXPECT_EQ(Delay(TICKER_STEP_TIMER), -1) << "after message " << messages;
        Fire(TICKER_PAUSE_TIMER);
        if (Delay(TICKER_RESTART_TIMER) >= 0)
            break;
        EXPECT_EQ(Get_News_Ticker_State().x, width_);
    }
    EXPECT_EQ(messages, 5) << "eight weeks played: messages 0..5";
    EXPECT_EQ(yellow_at_left(), 0);
    for (int id : {TICKER_STEP_TIMER, TICKER_PAUSE_TIMER})
        EXPECT_EQ(Delay(id), -1) << id;
    Fire(TICKER_RESTART_TIMER);
    EXPECT_STREQ(Get_News_Ticker_State().message, "Welcome to Ruzoveri Reviz!");
    EXPECT_EQ(Get_News_Ticker_State().x, width_);
}

TEST_F(News_Ticker_Bar, LoopLengthStopAndRebuild) {
    struct Case {
        int week, season;
        std::vector<int> loop;
    };
    const Case cases[] = {{0, 0, {0, 1, 2, 3}}, {8, 0, {0, 1, 2, 3, 4, 5}}, {0, 1, {0, 1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season);
        Stop_News_Ticker();
        Restart_News_Ticker();
        EXPECT_EQ(One_Loop(), c.loop) << c.week << " " << c.season;
        EXPECT_EQ(Delay(TICKER_RESTART_TIMER), 1900);
        EXPECT_EQ(Get_News_Ticker_State().index, 0);
        Fire(TICKER_RESTART_TIMER);
        EXPECT_STREQ(Get_News_Ticker_State().message, "Welcome to Ruzoveri Reviz!");
        EXPECT_EQ(Delay(TICKER_STEP_TIMER), 0);
    }
    // A stop kills all three timers; the next start is the welcome line.
    Fire(TICKER_PAUSE_TIMER);
    Fire(TICKER_PAUSE_TIMER);
    ASSERT_EQ(Get_News_Ticker_State().index, 2);
    Set_Timer(bar_, TICKER_PAUSE_TIMER, 1900, News_Ticker_Timer_Proc);
    Set_Timer(bar_, TICKER_RESTART_TIMER, 1900, News_Ticker_Timer_Proc);
    Stop_News_Ticker();
    for (int id : {TICKER_STEP_TIMER, TICKER_PAUSE_TIMER, TICKER_RESTART_TIMER})
        EXPECT_EQ(Delay(id), -1) << id;
    EXPECT_EQ(Get_News_Ticker_State().message, nullptr);
    Restart_News_Ticker();
    EXPECT_STREQ(Get_News_Ticker_State().message, "Welcome to Ruzoveri Reviz!");
    // A rebuild in the middle of a message starts it again from the right edge.
    Fire(TICKER_PAUSE_TIMER);
    for (int i = 0; i < 50; ++i)
        Fire(TICKER_STEP_TIMER);
    ASSERT_EQ(Get_News_Ticker_State().x, width_ - 50);
    Restart_News_Ticker();
    NEWS_TICKER_STATE state = Get_News_Ticker_State();
    EXPECT_EQ(state.index, 1);
    EXPECT_EQ(state.x, width_);
    EXPECT_EQ(state.remaining, width_ + Measured(state.message));
}

class News_Ticker_Span : public Window_Test {};

// What the news bar holds on screen (its drawing, not a fresh paint): the pixels of the
// columns [left, right) that pass the test.
template <typename Test>
int Count_Bar_Pixels(WINDOW_HANDLE bar, int left, int right, Test test) {
    RECT client;
    Get_Client_Rect(bar, &client);
    DC_HANDLE dc = Get_DC(bar);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = std::max(0, left); x < std::min<int>(client.right, right); ++x) {
            COLORREF c = Get_Pixel(dc, x, y);
            count += test(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) ? 1 : 0;
        }
    Release_DC(bar, dc);
    return count;
}

bool Is_Yellow(int r, int g, int b) { return r > 200 && g > 200 && b < 80; }
bool Is_White(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }

// The bar as each game of the span begins: the stale message's pixels at the left, and
// the visitor's line of the game before in the score ticker's first column.
WINDOW_HANDLE span_bar = nullptr;
Game_Engine quick_engine;
std::vector<std::pair<int, int>> seen_at_games;

int Watching_Play(int home, int visitor, int week, GAME_STRUCTURE* game) {
    RECT client;
    Get_Client_Rect(span_bar, &client);
    int column = client.right / 9;
    seen_at_games.emplace_back(Count_Bar_Pixels(span_bar, 0, column / 2 + column, Is_Yellow),
                               Count_Bar_Pixels(span_bar, column / 2, column / 2 + column, Is_White));
    return quick_engine.play_game(home, visitor, week, game);
}

// The ticker stops as a span begins and the bar is drawn again at once: the message that
// was scrolling (another league's leaders, after a resume) does not stay frozen on it,
// and each game played puts its score on the bar.
TEST_F(News_Ticker_Span, TheBarLeavesTheTickerForTheScoresWhileASpanPlays) {
    Logged_Lines log;
    Make_Season_League(32, 2019);
    Install_Quick_Engine();
    quick_engine = Get_Game_Engine();
    Game_Engine watching = quick_engine;
    watching.play_game = Watching_Play;
    Install_Game_Engine(watching);
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
    static bool registered = Register_Window_Class({"Bar Span Frame", 0, Plain_Frame_Proc, 0, nullptr});
    ASSERT_TRUE(registered);
    WINDOW_HANDLE frame =
        Create_Window("Bar Span Frame", "span", WS_OVERLAPPEDWINDOW, 50, 50, 1024, 700, nullptr, 0, nullptr);
    Show_Window(frame, SW_SHOW);
    Set_Main_Window(frame);
    Set_User_Preference(PREFERENCE_NEWS_BAR, 1);
    Create_Status_Bar();
    Process_Pending_Messages();
    span_bar = Get_News_Bar_Window();
    ASSERT_TRUE(span_bar);
    RECT client;
    Get_Client_Rect(span_bar, &client);
    int column = client.right / 9;
    // The welcome line scrolled in until it starts 20 pixels from the left edge.
    ASSERT_STREQ(Get_News_Ticker_State().message, "Welcome to Ruzoveri Reviz!");
    while (Get_News_Ticker_State().x > 20)
        News_Ticker_Timer_Proc(span_bar, WM_TIMER, TICKER_STEP_TIMER, 0);
    Update_Window(span_bar);
    ASSERT_GT(Count_Bar_Pixels(span_bar, 0, column / 2 + column, Is_Yellow), 0);
    ASSERT_EQ(Count_Bar_Pixels(span_bar, column / 2, column / 2 + column, Is_White), 0);

    seen_at_games.clear();
    Play_Weeks(1);
    ASSERT_GE(seen_at_games.size(), 2u);
    EXPECT_EQ(seen_at_games[0].first, 0) << "the stopped message is still on the bar";
    for (size_t game = 1; game < seen_at_games.size(); ++game)
        EXPECT_GT(seen_at_games[game].second, 0) << "no score on the bar at game " << game;
    // The span's end gives the bar back to the ticker.
    EXPECT_STREQ(Get_News_Ticker_State().message, "Welcome to Ruzoveri Reviz!");

    Install_Quick_Engine();
    Stop_News_Ticker();
    Destroy_Status_Bar();
    Set_Main_Window(nullptr);
    Destroy_Window(frame);
    span_bar = nullptr;
}

TEST_F(News_Ticker_Span, TheEndOfASpanStartsTheTicker) {
    Logged_Lines log;
    Make_Season_League(32, 2019);
    Install_Quick_Engine();
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
    // Without a news bar a span only builds the texts.
    Play_Weeks(1);
    EXPECT_EQ(Get_News_Ticker_State().message, nullptr);
    EXPECT_STREQ(Get_Ticker_Message(0), "Welcome to Ruzoveri Reviz!");
    static bool registered = Register_Window_Class({"Span Frame", 0, Plain_Frame_Proc, 0, nullptr});
    ASSERT_TRUE(registered);
    WINDOW_HANDLE frame = Create_Window("Span Frame", "span", WS_OVERLAPPEDWINDOW, 50, 50, 1024, 700, nullptr, 0, nullptr);
    Set_Main_Window(frame);
    Set_User_Preference(PREFERENCE_NEWS_BAR, 1);
    Create_Status_Bar();
    WINDOW_HANDLE bar = Get_News_Bar_Window();
    ASSERT_TRUE(bar);
    Stop_News_Ticker();
    Play_Weeks(1);
    EXPECT_STREQ(Get_News_Ticker_State().message, "Welcome to Ruzoveri Reviz!");
    EXPECT_GE(Get_Timer_Delay(bar, TICKER_STEP_TIMER), 0);
    Stop_News_Ticker();
    Destroy_Status_Bar();
    Set_Main_Window(nullptr);
    Destroy_Window(frame);
}
}  // namespace
