// The game driver: a whole game between two fixture teams, its reproducibility watched or
// not, the snaps it records, a span stopped before the game and resumed, a game saved in
// the middle and resumed, invalid teams, a watched game with a human side, and the
// standings after the game.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/default_playbooks.h"
#include "engine/defensive_play_calling.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/play_texts.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "shell/game_services.h"
#include "shell/menus.h"
#include "tests/support/game_league.h"
#include "tests/support/game_snap.h"
#include "tests/support/log_lines.h"
#include "tests/support/planted_draws.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
constexpr int WEEK = 1;
constexpr int HOME = 2;
constexpr int VISITOR = 3;
// Games with one interception and one fumble returned for a touchdown.
constexpr uint32_t INTERCEPTION_SEED = 5;
constexpr uint32_t FUMBLE_SEED = 24;

GAME_STRUCTURE Play(uint32_t seed) {
    Set_Up_Game_League(seed, WEEK);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1);
    return *record;
}

int Snap_To_Goal(const GAME_PLAY& play) {
    return static_cast<int8_t>((play.result_word >> 16) & 0xFF);
}
}  // namespace

TEST(GameDriver, AGameRunsToItsEnd) {
    Logged_Lines log;
    Clear_Headless_Messages();
    for (uint32_t seed : {1u, 2u, 3u}) {
        GAME_STRUCTURE game = Play(seed);
        EXPECT_TRUE(Is_Game_Over(&game)) << seed;
        EXPECT_GE(game.elapsed, REGULATION_SECONDS) << seed;
        EXPECT_GT(game.play_count, 100) << seed;
        EXPECT_LE(game.play_count, MAX_RECORDED_PLAYS) << seed;
        EXPECT_EQ(game.home, HOME);
        EXPECT_EQ(game.visitor, VISITOR);
        EXPECT_NE(game.spread, 0) << "the point spread is stored + 1000";
        int clock = 0;
        for (int n = 0; n < game.play_count; ++n) {
            const GAME_PLAY& play = game.plays[n];
            EXPECT_GE(Snap_To_Goal(play), 1) << seed << ": snap " << n;
            EXPECT_LE(Snap_To_Goal(play), 99) << seed << ": snap " << n;
            EXPECT_LT(Get_Play_Result(play.result_word), NO_RESULT) << seed << ": snap " << n;
            EXPECT_GE(play.clock, clock) << seed << ": snap " << n;
            clock = play.clock;
        }
        EXPECT_EQ(Get_Snaps_Run(), std::max<int>(game.play_count, Get_Snaps_Run()));
        // Each passer's game line holds the yards his completions gained, as the recorded
        // plays (the box score and the play-by-play) have them.
        for (int side = 0; side < 2; ++side)
            for (int place = 0; place < GAME_ROSTER_PLACES; ++place) {
                int id = game.player_ids[side][place];
                int yards = 0, completions = 0;
                for (int n = 0; n < game.play_count; ++n) {
                    const GAME_PLAY& play = game.plays[n];
                    int result = Get_Play_Result(play.result_word);
                    if (id != 0 && play.player2 == id && Get_Play_Home_Bit(&play) == side &&
                        (result == RESULT_COMPLETE || result == RESULT_TOUCHDOWN_PASS)) {
                        yards += play.yards1;
                        ++completions;
                    }
                }
                if (completions > 0)
                    EXPECT_EQ(game.player_lines[side][place][2], yards) << seed << ": passer " << id;
            }
    }
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(Get_Headless_Messages().empty()) << "two computer teams play without a question";
}

TEST(GameDriver, SameSeedSameGame) {
    GAME_STRUCTURE first = Play(42);
    GAME_STRUCTURE second = Play(42);
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
    GAME_STRUCTURE other = Play(43);
    EXPECT_NE(std::memcmp(&first, &other, sizeof first), 0);
}

// A watched game draws its own stretch of the sequence (the commentary's variants, the
// caught-pass lines, the plays weighed for a watched game), but with the computer calling
// both sides it is still the same game for the same seed.
TEST(GameDriver, SameSeedSameWatchedGame) {
    auto play_watched = [] {
        Set_Up_Game_League(42, WEEK);
        Set_Calendar_PBP_Flag(HOME, WEEK, 1);
        Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 1);
        Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 1);
        GAME_STRUCTURE* record = Get_Game_Record(0);
        EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1);
        return *record;
    };
    GAME_STRUCTURE first = play_watched();
    GAME_STRUCTURE second = play_watched();
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
    int events = 0;
    for (const GAME_EVENT& event : first.plays[0].events)
        events += event.type != 255;
    EXPECT_GT(events, 0) << "the opening kickoff is told";
}

// The league's counts of interception and fumble returns for a touchdown, brought back from
// a saved file at the largest value they hold: a game with such a return leaves them there
// (they wrapped to a large negative count), and plays as it does from a count of 0.
TEST(GameDriver, ReturnTouchdownCountsStopAtTheirLimit) {
    struct Case {
        int stat, result;
        uint32_t seed;
    } cases[] = {{UNIVERSE_STAT_INTERCEPTION_RETURN_TDS, RESULT_INTERCEPTION_TOUCHDOWN, INTERCEPTION_SEED},
                 {UNIVERSE_STAT_FUMBLE_RETURN_TDS, RESULT_FUMBLE_TOUCHDOWN, FUMBLE_SEED}};
    for (const Case& c : cases) {
        GAME_STRUCTURE from_zero = Play(c.seed);
        EXPECT_EQ(Get_Universe_Stat(c.stat), 1) << c.stat;
        Scoped_Work_Dir dir;
        Set_Up_Game_League(c.seed, WEEK);
        Set_Universe_Stat(c.stat, INT32_MAX);
        ASSERT_EQ(Save_Game("limit.brx", nullptr), 0);
        Clear_Universe_Data();
        ASSERT_EQ(Load_Game("limit.brx"), 1);
        ASSERT_EQ(Get_Universe_Stat(c.stat), INT32_MAX);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
        Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, WEEK + 1);
        Seed_Random_Number(c.seed);
        GAME_STRUCTURE* record = Get_Game_Record(0);
        ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1);
        int returns = 0;
        for (int n = 0; n < record->play_count; ++n)
            returns += Get_Play_Result(record->plays[n].result_word) == c.result;
        EXPECT_EQ(returns, 1) << c.stat;
        EXPECT_EQ(Get_Universe_Stat(c.stat), INT32_MAX) << c.stat;
        EXPECT_EQ(record->score[0], from_zero.score[0]) << c.stat;
        EXPECT_EQ(record->score[1], from_zero.score[1]) << c.stat;
        EXPECT_EQ(record->play_count, from_zero.play_count) << c.stat;
    }
}

TEST(GameDriver, StoppedSpanLeavesTheGameToResume) {
    GAME_STRUCTURE straight = Play(5);
    Set_Up_Game_League(5, WEEK);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, WEEK);
    EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 0);
    EXPECT_FALSE(Is_Game_Over(record));
    EXPECT_EQ(record->play_count, 0);
    EXPECT_EQ(Get_Team_Current_Wins(HOME) + Get_Team_Current_Losses(HOME), 0);
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, WEEK + 1);
    Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 1);
    EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY), 0);
    EXPECT_EQ(std::memcmp(record, &straight, sizeof straight), 0) << "the resumed game is the same game";
    Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 1);
    EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 0) << "a finished record is not played again";
    Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 0);
}

namespace {
// The small league with the visitor's books reordered, so that the matchup table of each
// pair of teams and of each direction is a table of its own.
void Set_Up_Resume_League(uint32_t seed) {
    Set_Up_Game_League(seed, WEEK);
    OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(VISITOR);
    DEFENSIVE_PLAYBOOK* defense = Get_Defensive_Playbook(VISITOR);
    std::swap(offense->plays[0], offense->plays[7]);
    std::swap(offense->plays[12], offense->plays[30]);
    std::swap(defense->plays[0], defense->plays[4]);
    std::swap(defense->plays[9], defense->plays[21]);
}

std::vector<int> Matchup_Table() {
    std::vector<int> table;
    for (int o = 0; o < OFFENSIVE_PLAYS; ++o)
        for (int d = 0; d < DEFENSIVE_PLAYS; ++d)
            table.push_back(Get_Play_Matchup(o, d));
    return table;
}

int stop_after_snaps = 0;
}  // namespace

// A game saved in the middle and resumed from the file is the game played straight
// through: the defenses' matchup table, which the file does not hold, is built again as
// the kickoff built it (the kicking team's plays against the receivers' defense), with
// another game's table in memory meanwhile and whichever side has the ball at the save.
TEST(GameDriver, ResumedGameHasItsMatchupTable) {
    constexpr uint32_t SEED = 6;
    // After 35 snaps of this game the kicking team has the ball, after 40 the receivers.
    constexpr int SNAPS_KICKERS = 35;
    constexpr int SNAPS_RECEIVERS = 40;
    Set_Up_Resume_League(SEED);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1);
    GAME_STRUCTURE straight = *record;
    std::vector<int> table = Matchup_Table();
    struct Case {
        int snaps;
        bool receivers_have_ball;
    } cases[] = {{SNAPS_KICKERS, false}, {SNAPS_RECEIVERS, true}};
    for (const Case& c : cases) {
        Scoped_Work_Dir dir;
        Set_Up_Resume_League(SEED);
        stop_after_snaps = c.snaps;
        Shell_Services services;
        services.pump_messages = [] {
            if (Get_Snaps_Run() + 1 == stop_after_snaps)
                Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        };
        Install_Shell_Services(services);
        EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 0);
        Install_Shell_Services({});
        ASSERT_EQ(record->play_count, c.snaps);
        TNUM receivers = Get_Side_Team(record, Get_Coin_Toss_Winner_Side(record));
        ASSERT_EQ(record->offense == receivers, c.receivers_have_ball) << c.snaps;
        Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 1);
        ASSERT_EQ(Save_Game("resume.brx", nullptr), 0);
        // Another game of the same process leaves its table in memory.
        GAME_STRUCTURE other{};
        other.home = 0;
        other.visitor = 1;
        other.offense = 0;
        Build_Play_Matchup_Table(&other);
        ASSERT_NE(Matchup_Table(), table);
        Clear_Universe_Data();
        ASSERT_EQ(Load_Game("resume.brx"), 1);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
        Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, WEEK + 1);
        EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1) << c.snaps;
        EXPECT_EQ(Matchup_Table(), table) << c.snaps;
        EXPECT_EQ(std::memcmp(record, &straight, sizeof straight), 0) << c.snaps << ": the resumed game is the same game";
    }
}

TEST(GameDriver, InvalidTeamsPlayNothing) {
    Logged_Lines log;
    Set_Up_Game_League(1, WEEK);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    std::memset(record, 0x5A, sizeof *record);
    EXPECT_EQ(Play_Game(20, VISITOR, WEEK, record), 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid TNUM parameter to Play_Game(20,3,1,)"});
    GAME_STRUCTURE empty{};
    EXPECT_EQ(std::memcmp(record, &empty, sizeof empty), 0) << "the record stays cleared";
    EXPECT_EQ(Play_Game(HOME, VISITOR, WEEK, nullptr), 0);
}

TEST(GameDriver, FinishedGameGoesIntoTheStandings) {
    Set_Up_Game_League(8, WEEK);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    Set_Calendar_PBP_Flag(HOME, 5, 1);
    ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1);
    Finish_Game(record, WEEK);
    int home_won = record->score[1] > record->score[0];
    int tied = record->score[1] == record->score[0];
    EXPECT_EQ(Get_Team_Current_Wins(HOME), home_won);
    EXPECT_EQ(Get_Team_Home_Wins(HOME), home_won);
    EXPECT_EQ(Get_Team_Current_Losses(VISITOR), home_won);
    EXPECT_EQ(Get_Team_Current_Ties(VISITOR), tied);
    EXPECT_EQ(Get_Calendar_PBP_Flag(HOME, 5), 0) << "every week's flag is cleared";
    int games = 0;
    for (int slot = 0; slot < Get_Number_Of_Players(HOME); ++slot)
        games += Get_Player_Stat(HOME, static_cast<INDEX>(slot), SEASON_CURRENT, 0);
    EXPECT_GE(games, 22) << "everyone who took the field played the game";
}

// The receivers take the wind at their backs: the kicking team's goal is upwind. Indoors
// there is no wind to turn.
TEST(GameDriver, CoinTossAndTheWind) {
    struct Case {
        int toss;  // 0: the home team kicks off, 1: the visitor
        int wind, wind_after;
    } cases[] = {
        {0, 90, 270}, {0, 0, 360}, {0, 180, 180}, {0, 270, 270}, {0, -1, -1},
        {1, 270, 90}, {1, 200, 160}, {1, 180, 180}, {1, 90, 90}, {1, -1, -1},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({0, 10, 70, 0});  // the clock at 0
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);    // the toss and the set-up, no snap
        game->wind_direction = static_cast<int16_t>(c.wind);
        Plant_Draws({Draw_For(c.toss, 2)});
        EXPECT_EQ(Run_Game(game), 0);
        EXPECT_EQ((game->situation & SITUATION_COIN_TOSS) != 0, c.toss == 1) << c.toss << " " << c.wind;
        EXPECT_EQ(game->offense, c.toss == 0 ? SNAP_HOME : SNAP_VISITOR) << "the kicking team has the ball";
        EXPECT_EQ(game->wind_direction, c.wind_after) << c.toss << " " << c.wind;
    }
    Set_Current_Game(nullptr);
}

// A human-run defense facing the computer's offense is asked for its call (the group of
// the computer's call shown first) on plays from scrimmage only: never on kickoffs, free
// kicks, punts and field goals, where the computer's call stands at once.
TEST(GameDriver, HumanDefenseIsNeverAskedOnKicks) {
    // Each snap's call taking starts by showing the games page; the group left by the
    // snap before says whether its defense was asked.
    static std::vector<int> asked_before;
    Shell_Services services;
    services.show_news_page = [](int) {
        asked_before.push_back(Get_User_Preference(PREFERENCE_DEFENSE_GROUP) != -7);
        Set_User_Preference(PREFERENCE_DEFENSE_GROUP, -7);
    };
    Set_Up_Game_League(6, WEEK);
    Set_Team_Stat(VISITOR, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Calendar_PBP_Flag(HOME, WEEK, 1);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, 0);
    Set_User_Preference(PREFERENCE_DEFENSE_GROUP, -7);
    Clear_Headless_Messages();
    for (int n = 0; n < 20; ++n)
        Queue_Message_Box_Answer(IDNO);
    asked_before.clear();
    Install_Shell_Services(services);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    bool finished = Play_Game(HOME, VISITOR, WEEK, record) == 1;
    Install_Shell_Services({});
    ASSERT_TRUE(finished);
    int kicks = 0, asked = 0;
    for (int n = 0; n + 1 < static_cast<int>(asked_before.size()) && n < record->play_count; ++n) {
        const GAME_PLAY& play = record->plays[n];
        int down = play.result_word & 0xFF;
        if (!(play.result_word & (1u << 24)))
            continue;  // the human team has the ball
        int type = Get_Offensive_Play_Type(HOME, play.offensive_play);
        bool kick = down == DOWN_KICKOFF || down == DOWN_FREE_KICK || type == PLAY_PUNT || type == PLAY_FIELD_GOAL;
        kicks += kick;
        asked += asked_before[n + 1];
        EXPECT_EQ(asked_before[n + 1], !kick) << "snap " << n << ", down byte " << down << ", play type " << type;
    }
    EXPECT_GT(kicks, 5);
    EXPECT_GT(asked, 20) << "the human defense is asked on plays from scrimmage";
}

// The Play menu offers a watched game's controls while its calls are taken, and after any
// game of a running span only "Stop".
TEST(GameDriver, PlayMenuDuringAndAfterAGame) {
    static std::vector<Play_Menu_Form> forms_at_calls;
    Shell_Services services;
    services.show_news_page = [](int) { forms_at_calls.push_back(Get_Play_Menu_Form()); };
    struct Case {
        const char* what;
        bool watched;
    } cases[] = {{"unwatched", false}, {"watched", true}};
    for (const Case& c : cases) {
        Set_Up_Game_League(4, WEEK);
        if (c.watched) {
            Set_Calendar_PBP_Flag(HOME, WEEK, 1);
            Set_User_Preference(PREFERENCE_NEWS_PAGE, 0);  // the games page is shown at every call
        }
        Build_Play_Menu();
        forms_at_calls.clear();
        Install_Shell_Services(services);
        bool finished = Play_Game(HOME, VISITOR, WEEK, Get_Game_Record(0)) == 1;
        Install_Shell_Services({});
        ASSERT_TRUE(finished) << c.what;
        EXPECT_EQ(Get_Play_Menu_Form(), PLAY_MENU_STOP) << c.what;
        EXPECT_EQ(forms_at_calls.empty(), !c.watched) << c.what;
        for (Play_Menu_Form form : forms_at_calls)
            ASSERT_EQ(form, PLAY_MENU_GAME_CONTROLS) << c.what;
    }
}

// The home team is run by a human and the game is watched, the games page the one shown:
// nobody is at a window to call its plays or click on, so the computer's calls stand and
// the game never waits (it used to wait for a message that never came), but the try after
// its touchdowns is asked.
TEST(GameDriver, WatchedGameWithAHumanSide) {
    Logged_Lines log;
    Set_Up_Game_League(3, WEEK);
    Set_Team_Stat(HOME, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS, 1);
    Set_Calendar_PBP_Flag(HOME, WEEK, 1);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, 40086);
    Clear_Headless_Messages();
    for (int n = 0; n < 20; ++n)
        Queue_Message_Box_Answer(IDNO);
    GAME_STRUCTURE* record = Get_Game_Record(0);
    ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1);
    int asked = 0;
    for (const Headless_Message& m : Get_Headless_Messages())
        asked += m.caption == "Point After Touchdown";
    int home_tries = 0, events = 0;
    for (int n = 0; n < record->play_count; ++n) {
        const GAME_PLAY& play = record->plays[n];
        bool home_ball = play.result_word & (1u << 24);
        if ((play.result_word & 0xFF) == CONVERSION_ATTEMPT && home_ball) {
            ++home_tries;
            int result = Get_Play_Result(play.result_word);
            EXPECT_TRUE(result == RESULT_EXTRA_POINT_GOOD || result == RESULT_EXTRA_POINT_MISSED) << n;
        }
        for (const GAME_EVENT& event : play.events)
            events += event.type != 255;
    }
    EXPECT_EQ(asked, home_tries);
    EXPECT_GT(events, 0) << "a watched game records its commentary";
}

// A watched game on a main window: the window side reveals each snap's commentary, the
// engine then waits for the continue click message by message and has the panel emptied;
// a quit ends every wait. The matchup dialog opens before a human team's game only.
TEST(GameDriver, WatchedGameOnAWindowWaitsForEachContinue) {
    static std::string window_calls;
    struct Case {
        const char* what;
        bool human_home, quit;
    } cases[] = {{"computer teams", false, false}, {"human home team", true, false}, {"quit", false, true}};
    for (const Case& c : cases) {
        Set_Up_Game_League(5, WEEK);
        Set_Calendar_PBP_Flag(HOME, WEEK, 1);
        Set_User_Preference(PREFERENCE_NEWS_PAGE, 40086);
        Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 7);
        if (c.human_home) {
            Set_Team_Stat(HOME, TEAM_CONTROL, CONTROL_HUMAN);
            Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 1);
            Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 1);
        }
        Clear_Headless_Messages();
        League_Services services;
        services.main_window_is_up = [] { return true; };
        services.animate_watched_play = [](int delay) { window_calls += delay == 14 ? 'A' : '?'; };
        services.wait_for_next_message = [] {
            window_calls += 'W';
            Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 0);
        };
        services.clear_watched_play = [] { window_calls += 'C'; };
        services.game_matchup_dialog = [](GAME_STRUCTURE*) { window_calls += 'M'; };
        if (c.quit)
            services.quit_requested = [] { return true; };
        window_calls.clear();
        Install_League_Services(services);
        bool finished = Play_Game(HOME, VISITOR, WEEK, Get_Game_Record(0)) == 1;
        Install_Game_Services();
        ASSERT_TRUE(finished) << c.what;
        std::string expected = c.human_home ? "M" : "";
        for (int n = 0; n < Get_Snaps_Run(); ++n)
            expected += c.quit ? "AC" : "AWC";
        EXPECT_EQ(window_calls, expected) << c.what;
    }
}
