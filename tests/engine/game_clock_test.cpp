// Clock, downs, scoring and overtime: the runoff of a snap, timeouts, the two-minute
// warning and its message, quarter and half ends (a half that ends on a touchdown waits
// for the try), downs and distance, scores, the kickoff of each half and overtime, a run
// out of bounds, the clock-killing situation, the change of possession and the recording
// of plays.
#include <gtest/gtest.h>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/stat_crediting.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "tests/support/test_players.h"

namespace {
// Set_Up_League stores this week as season calendar value 0, and the tests use it wherever playoff
// overtime rules must apply. Make_Game otherwise gives week 3, a regular-season week.
constexpr int PLAYOFF_WEEK = 17;

// The defaults put the home side on offense, first and ten, 60 yards from the goal, 600 seconds
// into a 900-second first quarter. Several tests fill this struct by position, as in {600, 0, 0,
// 1, 2, 4, 4}, so reordering the members or inserting one silently changes what those rows mean.
struct Snap {
    int elapsed = 600;
    int visitor_score = 0, home_score = 0;
    int offense_side = 1;
    // Downs count from zero: 0 is first down and 3 is fourth. The same member also takes the
    // special values for a try, punt, kickoff or free kick.
    int down = 0, to_go = 10, to_goal = 60;
};

// Builds the state just before a snap. Everything not assigned here is zero, so neither side has a
// timeout and runoff and gain are empty until a test sets them. Side 0 is the visitor and side 1
// is the home team in every array indexed by side.
GAME_STRUCTURE Make_Game(const Snap& s) {
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    game.week = 3;
    game.elapsed = static_cast<int16_t>(s.elapsed);
    game.score[0] = s.visitor_score;
    game.score[1] = s.home_score;
    game.offense = static_cast<TNUM>(s.offense_side);
    // The down lives in the same word as the situation flags. This assignment sets the whole word,
    // so tests must OR their flags in after calling Make_Game, not before.
    game.situation = s.down;
    game.to_go = static_cast<int8_t>(s.to_go);
    game.to_goal = static_cast<int8_t>(s.to_goal);
    game.current_play.result_word = With_Play_Result(0, NO_RESULT);
    return game;
}

// The preferences and calendar live outside GAME_STRUCTURE, so a value changed for one table row
// stays in force for the next. Each test therefore calls this first, and rows that alter a
// preference set it every time.
void Set_Up_League() {
    Set_Up_Player_League(2);
    Set_Season_Calendar_Value(0, PLAYOFF_WEEK);
    Set_User_Preference(PREFERENCE_OVERTIME_RULES, OVERTIME_SUDDEN_DEATH);
    Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, OVERTIME_SUDDEN_DEATH_NO_TIES);
    // Regular-season overtime then runs from 3600 to 4200 seconds, which is what the last-play and
    // time-left cases count on.
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 1);
    // Setting 1 places a kickoff 65 yards from the goal, the distance the scoring and half-time
    // tests expect.
    Set_User_Preference(PREFERENCE_KICKOFF_LOCATION, 1);
}

int Possession_Time(const GAME_STRUCTURE& game, int side) {
    return game.team_game_totals[side][GAME_TOTAL_POSSESSION_TIME];
}
}  // namespace

// The rows show how the rules combine: a normal snap costs 32 seconds and a hurried one 12. Going
// out of bounds brings 32 down to 12 and 12 down to 2, and a stopped clock or a timeout brings the
// cost to 0.
TEST(GameClock, RunoffOfASnap) {
    struct Case {
        const char* what;
        int elapsed, behind, situation_bits, timeouts;
        int runoff;
    } cases[] = {
        {"clock running", 600, 0, 0, 0, 32},
        {"after an out-of-bounds play", 600, 0, SITUATION_PUSHED_OUT, 0, 12},
        {"clock stopped", 600, 0, SITUATION_CLOCK_STOPPED, 0, 0},
        {"reserved clock bit stops it too", 600, 0, SITUATION_CLOCK_RESERVED, 0, 0},
        {"hurry-up at the end of the first half", 1700, 0, 0, 0, 12},
        {"hurry-up out of bounds", 1700, 0, SITUATION_STEPPED_OUT, 0, 2},
        {"trailing late in the game", 3400, 3, 0, 0, 12},
        {"a timeout stops the clock", 1700, 0, 0, 3, 0},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        Snap s;
        s.elapsed = c.elapsed;
        // The home side has the ball and no points, so the visitor's score is exactly the
        // offense's deficit.
        s.visitor_score = c.behind;
        GAME_STRUCTURE game = Make_Game(s);
        game.situation |= c.situation_bits;
        // Only the last row gives the offense timeouts. At 1700 seconds with none left the runoff
        // is 12, but with three the computer calls one and it becomes 0, so a stray timeout would
        // hide the hurry-up value.
        game.timeouts[1] = c.timeouts;
        Set_Clock_Runoff(&game);
        EXPECT_EQ(game.runoff, c.runoff) << c.what;
    }
}

// The time limit shrinks with the timeouts left. With three, 1681 (119 seconds to the half)
// triggers a call and 1679 (121 seconds) does not; with one, 1761 (39 seconds) does and 1750 (50
// seconds) does not. The offense spends its own first, and a trailing defense spends one only late
// in the second half.
TEST(GameClock, ComputerTimeouts) {
    struct Case {
        const char* what;
        int elapsed, visitor_score, home_score, offense_timeouts, defense_timeouts;
        int called, offense_left, defense_left;
    } cases[] = {
        {"three timeouts: under two minutes", 1681, 0, 0, 3, 3, 1, 2, 3},
        {"three timeouts: just over two minutes", 1679, 0, 0, 3, 3, 0, 3, 3},
        {"one timeout: under forty seconds", 1761, 0, 0, 1, 0, 1, 0, 0},
        {"one timeout: fifty seconds left", 1750, 0, 0, 1, 0, 0, 1, 0},
        {"trailing defense stops the clock in the second half", 3500, 7, 10, 0, 2, 1, 0, 1},
        {"not in the first half", 1700, 7, 10, 0, 2, 0, 0, 2},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        Snap s;
        s.elapsed = c.elapsed;
        s.visitor_score = c.visitor_score;
        s.home_score = c.home_score;
        GAME_STRUCTURE game = Make_Game(s);
        game.timeouts[1] = c.offense_timeouts;
        game.timeouts[0] = c.defense_timeouts;
        // The call both decides and deducts, so the timeout counts below are only meaningful after
        // it has run.
        EXPECT_EQ(Check_Timeout_Call(&game), c.called) << c.what;
        EXPECT_EQ(game.timeouts[1], c.offense_left) << c.what;
        EXPECT_EQ(game.timeouts[0], c.defense_left) << c.what;
    }
}

// Advance_Game_Clock runs after the runoff has been added to elapsed, and it uses runoff to find
// where the snap began. A clock of 1702 after 32 seconds began at 1670 and crossed 1680, so it is
// set back there; 1710 after 12 began at 1698, already past the mark, and stays put.
TEST(GameClock, TwoMinuteWarningAndQuarterEnds) {
    struct Case {
        const char* what;
        // At a quarter end the teams change ends, so the wind is mirrored: 360 minus 100 gives
        // 260. At a warning it keeps its direction.
        int elapsed_after, runoff;
        int elapsed, stopped, wind;
    } cases[] = {
        {"two-minute warning of the first half", 1702, 32, 1680, 1, 100},
        {"two-minute warning of the fourth quarter", 3490, 20, 3480, 1, 100},
        {"no warning once past it", 1710, 12, 1710, 0, 100},
        {"end of the first quarter: ends change", 900, 32, 900, 1, 260},
        {"end of the third quarter", 2700, 12, 2700, 1, 260},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        Snap s;
        s.elapsed = c.elapsed_after;
        GAME_STRUCTURE game = Make_Game(s);
        game.runoff = static_cast<int8_t>(c.runoff);
        game.wind_direction = 100;
        // Starting from 100 seconds makes the correction visible. Setting the clock back from 1702
        // to 1680 must also take 22 seconds from the offense, leaving 78.
        game.team_game_totals[1][GAME_TOTAL_POSSESSION_TIME] = 100;
        Advance_Game_Clock(&game);
        EXPECT_EQ(game.elapsed, c.elapsed) << c.what;
        EXPECT_EQ((game.situation & SITUATION_CLOCK_STOPPED) != 0, c.stopped != 0) << c.what;
        EXPECT_EQ(game.wind_direction, c.wind) << c.what;
        EXPECT_EQ(Possession_Time(game, 1), 100 - (c.elapsed_after - c.elapsed)) << c.what << ": time taken back";
    }
}

// The warning is told in a message only while the game is watched at full speed, and once:
// the try after a touchdown that crossed it, snapped at 2:00 with its one second of runoff,
// tells it no second time.
TEST(GameClock, TwoMinuteWarningMessage) {
    struct Case {
        const char* what;
        bool watched;
        // Zero means no fast-forwarding. The row with 4 still stops the clock at the warning but
        // must leave the message list empty.
        int fast_forward_to;
        bool told;
        bool try_snap = false;
    } cases[] = {{"watched", true, 0, true},
                 {"fast-forwarded", true, 4, false},
                 {"not watched", false, 0, false},
                 {"the try at 2:00", true, 0, false, true}};
    for (const Case& c : cases) {
        // The league is rebuilt for every row because the schedule, the watch flag and the
        // preferences are all shared state that the previous row changed.
        Set_Up_League();
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
        Schedule_Game(1, 0, 3, 0);
        // The flag is set for team 1 in week 3, matching the home team and week that Make_Game
        // assigns, so that the clock code finds this game as the watched one.
        Set_Calendar_PBP_Flag(1, 3, c.watched ? 1 : 0);
        Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, c.fast_forward_to);
        Snap s;
        // By the clock alone the try looks like a fresh crossing: 3480 less its one second is
        // 3479, just before the mark. Only the down in the situation and play words tells it apart
        // from an ordinary snap.
        s.elapsed = c.try_snap ? 3480 : 3490;
        s.down = c.try_snap ? CONVERSION_ATTEMPT : 0;
        GAME_STRUCTURE game = Make_Game(s);
        game.current_play.result_word = With_Play_Result(static_cast<uint32_t>(s.down), NO_RESULT);
        game.runoff = c.try_snap ? 1 : 20;
        // Without this, the message told in an earlier row would be counted in this one.
        Clear_Headless_Messages();
        Advance_Game_Clock(&game);
        EXPECT_EQ(game.elapsed, 3480) << c.what;
        // A fatal assertion, because the lines below read the first message and must not run on an
        // empty list.
        ASSERT_EQ(Get_Headless_Messages().size(), c.told ? 1u : 0u) << c.what;
        if (c.told) {
            EXPECT_EQ(Get_Headless_Messages()[0].caption, "Two-Minute Warning");
            EXPECT_EQ(Get_Headless_Messages()[0].text, "Clock stopped for two-minute warning.");
        }
    }
}

// A run out of bounds: hurried (bit 11) or not (bit 10), the other bit cleared; the clock
// stops with at most 2:00 left in the second quarter or 5:00 in the fourth.
TEST(GameClock, OutOfBounds) {
    struct Case {
        const char* what;
        int elapsed, offense_score, defense_score;
        // Hurrying and stopping are separate decisions. At 1680 the clock stops without a hurry,
        // while at 3290 a team 9 behind hurries although 310 seconds are left and the clock keeps
        // running.
        bool hurried, stopped;
    } cases[] = {
        {"first quarter", 600, 0, 0, false, false},
        {"2:00 left in the half", 1680, 0, 0, false, true},
        {"1:40 left in the half", 1700, 0, 0, true, true},
        {"third quarter, 9 behind", 2000, 0, 9, false, false},
        {"5:01 left, ahead", 3299, 3, 0, false, false},
        {"5:00 left, ahead", 3300, 3, 0, false, true},
        {"5:10 left, 9 behind", 3290, 0, 9, true, false},
        {"3:50 left, level", 3370, 7, 7, true, true},
    };
    Set_Up_League();
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);  // 9 behind is not yet decided
    for (const Case& c : cases) {
        Snap s;
        s.elapsed = c.elapsed;
        s.home_score = c.offense_score;
        s.visitor_score = c.defense_score;
        GAME_STRUCTURE game = Make_Game(s);
        // The opposite bit is set beforehand, so the check proves that the call clears the wrong
        // one as well as setting the right one.
        game.situation |= c.hurried ? SITUATION_PUSHED_OUT : SITUATION_STEPPED_OUT;
        // The reserved bit also stops the clock, so it is preset here to show that it is dropped
        // when the real stop bit is set and kept when the clock runs on.
        game.situation |= SITUATION_CLOCK_RESERVED;
        Set_Out_Of_Bounds(&game);
        EXPECT_EQ(game.situation & (SITUATION_PUSHED_OUT | SITUATION_STEPPED_OUT),
                  c.hurried ? SITUATION_STEPPED_OUT : SITUATION_PUSHED_OUT) << c.what;
        EXPECT_EQ((game.situation & SITUATION_CLOCK_STOPPED) != 0, c.stopped) << c.what;
        EXPECT_EQ((game.situation & SITUATION_CLOCK_RESERVED) != 0, !c.stopped) << c.what;
    }
}

// The offense kills the clock in the last two minutes of regulation when it leads or the
// game is decided, and never in the first half or overtime.
TEST(GameClock, ClockKillSituation) {
    struct Case {
        const char* what;
        int elapsed, offense_score, defense_score;
        // The limit is strict: 3480, with exactly 120 seconds left, does not count, while 3500
        // with a lead does. A 17-point deficit at 3500 counts as decided; a 3-point one does not.
        int kill;
    } cases[] = {
        {"1:40 left, ahead", 3500, 10, 7, 1},
        {"2:00 left, ahead", 3480, 10, 7, 0},
        {"1:40 left, level", 3500, 7, 7, 0},
        {"1:40 left, behind", 3500, 7, 10, 0},
        {"1:40 left, behind in a decided game", 3500, 0, 17, 1},
        {"end of the first half, ahead", 1700, 10, 0, 0},
        {"overtime, ahead", 3610, 3, 0, 0},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        Snap s;
        s.elapsed = c.elapsed;
        s.home_score = c.offense_score;
        s.visitor_score = c.defense_score;
        GAME_STRUCTURE game = Make_Game(s);
        EXPECT_EQ(Is_Clock_Kill_Situation(&game), c.kill) << c.what;
    }
}

// The other side gets the ball where it lies, seen from its own goal; in overtime the side
// giving it up has had its possession; both red-zone flags are cleared.
TEST(GameClock, ChangeOfPossession) {
    struct Case {
        const char* what;
        int elapsed, offense_side;
        // One bit per side, 1 shifted left by the side index: the home side giving up the ball
        // sets 2, the visitor sets 1, and in regulation nothing is recorded.
        int overtime_bits;
    } cases[] = {{"regulation, home ball", 3000, 1, 0}, {"overtime, home ball", 3700, 1, 2},
                 {"overtime, visitor's ball", 3700, 0, 1}};
    Set_Up_League();
    for (const Case& c : cases) {
        Snap s;
        s.elapsed = c.elapsed;
        s.offense_side = c.offense_side;
        // The distance turns around with the ball: 35 yards from one goal is 100 minus 35, or 65,
        // from the other.
        s.to_goal = 35;
        GAME_STRUCTURE game = Make_Game(s);
        // Both flags are raised first so that the zero sum below shows the call clearing both, not
        // just the one of the side losing the ball.
        Set_Team_Stat(0, TEAM_RED_ZONE_FLAG, 1);
        Set_Team_Stat(1, TEAM_RED_ZONE_FLAG, 1);
        Change_Possession(&game);
        EXPECT_EQ(game.offense, 1 - c.offense_side) << c.what;
        EXPECT_EQ(game.to_goal, 65) << c.what;
        EXPECT_EQ(game.overtime_possession, c.overtime_bits) << c.what;
        EXPECT_EQ(Get_Team_Stat(0, TEAM_RED_ZONE_FLAG) + Get_Team_Stat(1, TEAM_RED_ZONE_FLAG), 0) << c.what;
    }
}

// A direction of -1 means no wind. The clock stands at the end of the first quarter, where a real
// direction would be mirrored, so this value must be left out of that sum.
TEST(GameClock, IndoorsTheWindStaysAbsent) {
    Set_Up_League();
    Snap s;
    s.elapsed = 900;
    GAME_STRUCTURE game = Make_Game(s);
    game.runoff = 20;
    game.wind_direction = -1;
    Advance_Game_Clock(&game);
    EXPECT_EQ(game.wind_direction, -1);
}

// Follows the order a game uses: Update_Game_Situation applies the play, then Advance_Game_Clock
// handles the period end. The first advance must hold back half time while a try is pending, and
// only the second one, after the try, may set up the kickoff.
TEST(GameClock, HalfEndingOnATouchdownWaitsForTheTry) {
    Set_Up_League();
    Snap s;
    s.elapsed = 1790;
    s.to_goal = 8;
    GAME_STRUCTURE game = Make_Game(s);
    game.situation |= SITUATION_COIN_TOSS;  // the home side received first: it kicks off now
    game.runoff = 32;
    // The gain equals the distance to the goal, so the touchdown is recognised from the yardage
    // even though the play's result is still NO_RESULT.
    game.gain = 8;
    Update_Game_Situation(&game);
    EXPECT_EQ(game.elapsed, 1800) << "the runoff stops at the end of the period";
    EXPECT_EQ(game.score[1], 6);
    EXPECT_TRUE(Is_Conversion_Pending(&game));
    Advance_Game_Clock(&game);
    EXPECT_EQ(game.elapsed, 1800);
    EXPECT_TRUE(Is_Conversion_Pending(&game)) << "the try comes before half time";

    Reset_Current_Play(&game);
    game.runoff = 0;
    game.current_play.result_word = With_Play_Result(0, RESULT_EXTRA_POINT_GOOD);
    // Update_Game_Situation does not score a kicked try, so the point is added by hand, as the
    // caller must do. The six points of the touchdown, by contrast, came from the update.
    game.score[1] += 1;
    Update_Game_Situation(&game);
    EXPECT_EQ(game.runoff, 1);
    Advance_Game_Clock(&game);
    EXPECT_EQ(game.elapsed, 1800);
    EXPECT_EQ(Get_Game_Down_Byte(&game), DOWN_KICKOFF);
    EXPECT_EQ(game.offense, 1) << "the side that won the toss kicks off the second half";
    // Make_Game left both sides without timeouts, so three each shows that starting the half
    // refilled them.
    EXPECT_EQ(game.timeouts[0], 3);
    EXPECT_EQ(game.timeouts[1], 3);
    EXPECT_EQ(game.to_goal, 65);
    // Only the 10 seconds from 1790 to 1800 count, not the full runoff of 32, and the one second
    // of the try adds nothing.
    EXPECT_EQ(Possession_Time(game, 1), 10);
}

// Each row is one play passed to Update_Game_Situation. A 4-yard gain on first and ten at 60
// leaves 6 to go at 56; a failed fourth down at 40 with a 1-yard gain leaves 39, which is 61 for
// the other side. Field goals and kicked tries change the down but not the score, while
// touchdowns, safeties and two-point tries add their points here.
TEST(GameClock, DownsDistanceAndScores) {
    struct Case {
        const char* what;
        Snap snap;
        int result, gain;
        // The distance to go never exceeds the distance to the goal on a new first down: 7 yards
        // gained from the 12 leaves the ball at the 5, so it is 5 to go, not 10. After a punt or
        // kickoff the stored offense is already the receiving side, so the return gain is simply
        // subtracted.
        int down, to_go, to_goal, offense_side, visitor_score, home_score;
    } cases[] = {
        {"gain short of the line", {600, 0, 0, 1, 0, 10, 60}, RESULT_RUN_MIDDLE, 4, 1, 6, 56, 1, 0, 0},
        {"first down", {600, 0, 0, 1, 1, 6, 56}, RESULT_RUN_MIDDLE, 7, 0, 10, 49, 1, 0, 0},
        {"first and goal", {600, 0, 0, 1, 1, 6, 12}, RESULT_COMPLETE, 7, 0, 5, 5, 1, 0, 0},
        {"turnover on downs", {600, 0, 0, 1, 3, 2, 40}, RESULT_RUN_MIDDLE, 1, 0, 10, 61, 0, 0, 0},
        {"a penalty repeats the down", {600, 0, 0, 1, 1, 6, 56}, RESULT_PENALTY, -5, 1, 11, 61, 1, 0, 0},
        {"touchdown", {600, 0, 0, 1, 2, 4, 4}, RESULT_TOUCHDOWN_RUN, 4, CONVERSION_ATTEMPT, 4, 2, 1, 0, 6},
        {"safety", {600, 0, 0, 1, 1, 10, 97}, RESULT_SAFETY, -4, DOWN_FREE_KICK, 10, 80, 1, 2, 0},
        {"field goal", {600, 0, 0, 1, 3, 8, 20}, RESULT_FIELD_GOAL_GOOD, 0, DOWN_KICKOFF, 8, 65, 1, 0, 0},
        {"two-point try good", {600, 0, 0, 1, CONVERSION_ATTEMPT, 2, 2}, RESULT_RUN_MIDDLE, 3, DOWN_KICKOFF, 2, 65, 1, 0, 2},
        {"two-point try stopped", {600, 0, 0, 1, CONVERSION_ATTEMPT, 2, 2}, RESULT_RUN_MIDDLE, 1, DOWN_KICKOFF, 2, 65, 1, 0, 0},
        {"kicked try", {600, 0, 0, 1, CONVERSION_ATTEMPT, 2, 15}, RESULT_EXTRA_POINT_GOOD, 0, DOWN_KICKOFF, 2, 65, 1, 0, 0},
        {"after a punt the receivers have first down", {600, 0, 0, 1, DOWN_PUNT, 7, 55}, RESULT_PUNT_RETURNED, 8, 0, 10, 47, 1, 0, 0},
        {"after a kickoff, inside the 10", {600, 0, 0, 1, DOWN_KICKOFF, 0, 30}, RESULT_KICKOFF_RETURNED, 22, 0, 8, 8, 1, 0, 0},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Make_Game(c.snap);
        game.current_play.result_word = With_Play_Result(0, c.result);
        game.gain = static_cast<int8_t>(c.gain);
        Update_Game_Situation(&game);
        EXPECT_EQ(Get_Game_Down_Byte(&game), c.down) << c.what;
        EXPECT_EQ(game.to_go, c.to_go) << c.what;
        EXPECT_EQ(game.to_goal, c.to_goal) << c.what;
        EXPECT_EQ(Get_Offense_Side(&game), c.offense_side) << c.what;
        EXPECT_EQ(game.score[0], c.visitor_score) << c.what;
        EXPECT_EQ(game.score[1], c.home_score) << c.what;
    }
}

TEST(GameClock, ThirdAndFourthDownTotalsAndPossessionTime) {
    Set_Up_League();
    GAME_STRUCTURE game = Make_Game({600, 0, 0, 1, 2, 3, 50});
    game.runoff = 32;
    game.gain = 5;
    Update_Game_Situation(&game);
    // Replaces the whole situation word with fourth down, so the first down just earned and its
    // flags do not affect the next snap.
    game.situation = 3;
    game.to_go = 4;
    game.gain = 1;
    game.runoff = 12;
    Update_Game_Situation(&game);
    EXPECT_EQ(game.team_game_totals[1][GAME_TOTAL_THIRD_DOWN_TRIES], 1);
    EXPECT_EQ(game.team_game_totals[1][GAME_TOTAL_THIRD_DOWN_CONVERSIONS], 1);
    EXPECT_EQ(game.team_game_totals[1][GAME_TOTAL_FOURTH_DOWN_TRIES], 1);
    EXPECT_EQ(game.team_game_totals[1][GAME_TOTAL_FOURTH_DOWN_CONVERSIONS], 0);
    EXPECT_EQ(game.team_game_totals[1][GAME_TOTAL_FIRST_DOWNS], 1);
    // The two runoffs, 32 and 12, both belong to the home side. The time must be credited before
    // possession passes to the visitor, or the last 12 would go to the wrong team.
    EXPECT_EQ(Possession_Time(game, 1), 44) << "the fourth-down snap still counts for the team that ran it";
    EXPECT_EQ(Possession_Time(game, 0), 0);
    EXPECT_EQ(Get_Offense_Side(&game), 0);
    // Each update also records its play, so two updates advance the count by two.
    EXPECT_EQ(game.play_count, 2);
}

TEST(GameClock, RedZoneBookkeeping) {
    Set_Up_League();
    GAME_STRUCTURE game = Make_Game({600, 0, 0, 1, 0, 10, 18});
    // Called twice on purpose: the first call raises the team's flag, and that flag keeps the
    // second from counting another trip.
    Track_Red_Zone_Entry(&game);
    Track_Red_Zone_Entry(&game);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_RED_ZONE_FLAG), 1);
    EXPECT_EQ(game.team_game_stats[1][GAME_STAT_RED_ZONE_TRIPS], 1) << "one trip per drive";
    EXPECT_EQ(game.team_game_stats[1][GAME_STAT_RED_ZONE_START], 18);
    game.gain = 18;
    game.current_play.result_word = With_Play_Result(0, RESULT_TOUCHDOWN_RUN);
    Update_Game_Situation(&game);
    EXPECT_EQ(game.team_game_stats[1][GAME_STAT_RED_ZONE_TOUCHDOWNS], 1);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_RED_ZONE_FLAG), 0);

    GAME_STRUCTURE second = Make_Game({600, 0, 0, 0, 2, 5, 15});
    Track_Red_Zone_Entry(&second);
    EXPECT_EQ(second.team_game_stats[0][GAME_STAT_RED_ZONE_START], 0) << "entered on a later down";
    GAME_STRUCTURE kickoff = Make_Game({600, 0, 0, 0, DOWN_KICKOFF, 0, 15});
    // The flag belongs to the league's team data, not to the game structure, so the visitor's
    // drive above would otherwise carry over into this fresh game.
    Set_Team_Stat(0, TEAM_RED_ZONE_FLAG, 0);
    Track_Red_Zone_Entry(&kickoff);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_RED_ZONE_FLAG), 0);
}

TEST(GameClock, KickoffOfEachHalfAndOvertime) {
    struct Case {
        const char* what;
        int elapsed, toss, possession_rule, week;
        int kicking_side, timeouts;
    } cases[] = {
        {"opening kickoff by the side that lost the toss", 0, 1, 0, 3, 0, 3},
        {"second half by the side that won it", 1800, 1, 0, 3, 1, 3},
        {"overtime: the home team kicks", 3600, 0, 1, 3, 1, 2},
        {"overtime in the playoffs keeps three timeouts", 3600, 0, 1, PLAYOFF_WEEK, 1, 3},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_OVERTIME_POSSESSION, c.possession_rule);
        // Start_Half takes the playoff rule from the current week preference: game.week stays 3 in
        // every row, yet the last one expects three overtime timeouts instead of two.
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        // The visitor starts on offense on second down, so a kicking side of 1 and a kickoff down
        // can only come from Start_Half.
        GAME_STRUCTURE game = Make_Game({c.elapsed, 0, 0, 0, 1, 10, 50});
        if (c.toss)
            game.situation |= SITUATION_COIN_TOSS;
        Start_Half(&game);
        EXPECT_EQ(Get_Offense_Side(&game), c.kicking_side) << c.what;
        EXPECT_EQ(game.timeouts[0], c.timeouts) << c.what;
        EXPECT_EQ(game.timeouts[1], c.timeouts) << c.what;
        EXPECT_EQ(Get_Game_Down_Byte(&game), DOWN_KICKOFF) << c.what;
        EXPECT_TRUE(game.situation & SITUATION_CLOCK_STOPPED) << c.what;
    }
    // A coin flip decides who kicks in overtime: one draw.
    Set_User_Preference(PREFERENCE_OVERTIME_POSSESSION, 0);
    // The last table row left the playoff week in place, so it is put back to a regular one.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    Seed_Random_Number(11);
    RANDOM_STATE before;
    Get_Random_State(&before);
    GAME_STRUCTURE game = Make_Game({3600, 0, 0, 0, 1, 10, 50});
    Start_Half(&game);
    // Rewinds the generator to where Start_Half found it, so the draw below repeats the same coin
    // flip. The result is capped at 1 because only sides 0 and 1 exist.
    Set_Random_State(before);
    EXPECT_EQ(Get_Offense_Side(&game), std::min(Get_Random_Int(2), 1));
}

// Timed overtime ends at 3600 plus its length: at 3700 a 10-minute period leaves 500 seconds and a
// 5-minute one 200. Untimed overtime still has 15-minute periods, so 800 remain to 4500, but the
// game and half report a fixed 9000 so that time never seems short.
TEST(GameClock, TimeLeftAndKickoffLines) {
    struct Case {
        const char* what;
        int elapsed, week, rule, minutes;
        int period_left, game_left, half_left;
    } cases[] = {
        {"first quarter", 300, 3, 0, 10, 600, 3300, 1500},
        {"third quarter", 2000, 3, 0, 10, 700, 1600, 1600},
        {"timed overtime", 3700, 3, 0, 10, 500, 500, 500},
        {"five-minute overtime", 3700, 3, 1, 5, 200, 200, 200},
        {"untimed overtime", 3700, PLAYOFF_WEEK, 3, 10, 800, 9000, 9000},
        {"an overtime length the editor never stores plays fifteen minutes", 3700, 3, 0, 0, 800, 800, 800},
        {"a rule the editor never stores is timed sudden death", 3700, 3, 7, 10, 500, 500, 500},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_OVERTIME_RULES, c.rule);
        // Both rule preferences get the same value, so the row holds whichever of the two the week
        // selects.
        Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, c.rule);
        Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, c.minutes);
        GAME_STRUCTURE game = Make_Game({c.elapsed, 7, 7, 1, 0, 10, 50});
        // Unlike Start_Half, the time-left functions go by the week in the game itself.
        game.week = static_cast<int16_t>(c.week);
        EXPECT_EQ(Get_Time_Left_In_Period(&game), c.period_left) << c.what;
        EXPECT_EQ(Get_Time_Left_In_Game(&game), c.game_left) << c.what;
        EXPECT_EQ(Get_Time_Left_In_Half(&game), c.half_left) << c.what;
    }
    // Pairs of preference value and yards to the goal. The out-of-range value 3 falls back to 65,
    // the same as setting 1.
    const int kickoff_lines[][2] = {{0, 70}, {1, 65}, {2, 60}, {3, 65}};
    for (const auto& k : kickoff_lines) {
        Set_User_Preference(PREFERENCE_KICKOFF_LOCATION, k[0]);
        EXPECT_EQ(Get_Kickoff_Line(), k[1]);
    }
    Set_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK, 1);
    EXPECT_EQ(Get_Touchback_Line(), 75);
    Set_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK, 0);
    EXPECT_EQ(Get_Touchback_Line(), 80);
}

TEST(GameClock, UntimedOvertimeHasNoClockPressure) {
    Set_Up_League();
    // 5380 is 20 seconds before 5400, the end of the first 30 minutes of overtime, a point where a
    // clocked half would bring on the hurry-up.
    GAME_STRUCTURE game = Make_Game({5380, 14, 14, 1, 0, 10, 50});
    game.week = PLAYOFF_WEEK;
    EXPECT_FALSE(Is_Hurry_Up(&game));
    EXPECT_FALSE(Is_Last_Play_Of_Half(&game));
    game.runoff = 32;
    game.elapsed = 5400;
    Advance_Game_Clock(&game);
    EXPECT_EQ(Get_Game_Down_Byte(&game), DOWN_KICKOFF) << "a new kickoff after every 30 minutes of overtime";
}

// A play is the last when 14 seconds or fewer remain: 1786 qualifies and 1785, with 15, does not.
// At 4186 a 10-minute overtime also has 14 left, but the same time in an untimed playoff overtime
// does not count.
TEST(GameClock, LastPlayOfHalf) {
    struct Case {
        int elapsed, week;
        int last;
    } cases[] = {{1785, 3, 0}, {1786, 3, 1}, {3585, 3, 0}, {3586, 3, 1}, {4186, 3, 1}, {4186, PLAYOFF_WEEK, 0}};
    Set_Up_League();
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Make_Game({c.elapsed, 7, 7, 1, 0, 10, 50});
        game.week = static_cast<int16_t>(c.week);
        EXPECT_EQ(Is_Last_Play_Of_Half(&game), c.last) << c.elapsed;
    }
}

TEST(GameClock, RecordingKeepsTheSnapFieldsAndStopsAt256) {
    Set_Up_League();
    GAME_STRUCTURE game = Make_Game({600, 0, 0, 1, 0, 10, 60});
    // The clock and bit 24 of the result word are already in the recorded slot at the snap.
    // Record_Play must copy the rest of the current play around them, so the 999 below must not
    // replace 345.
    game.plays[0].clock = 345;
    game.plays[0].result_word = 1u << 24;
    game.current_play.clock = 999;
    game.current_play.offensive_play = 12;
    Record_Play(&game);
    EXPECT_EQ(game.play_count, 1);
    EXPECT_EQ(game.plays[0].clock, 345);
    EXPECT_EQ(game.plays[0].offensive_play, 12);
    EXPECT_EQ(Get_Play_Result(game.plays[0].result_word), NO_RESULT);
    EXPECT_TRUE(game.plays[0].result_word & (1u << 24));
    // With the list full, one more record would write past the array, so the call has to leave the
    // count unchanged.
    game.play_count = MAX_RECORDED_PLAYS;
    Record_Play(&game);
    EXPECT_EQ(game.play_count, MAX_RECORDED_PLAYS);
}

TEST(GameClock, ResetOfTheCurrentPlay) {
    Set_Up_League();
    GAME_STRUCTURE game = Make_Game({600, 0, 0, 1, 0, 10, 60});
    // The low 24 bits, 0x3C0502, must survive the reset, while bit 24 is cleared and the result
    // goes back to NO_RESULT.
    game.current_play.result_word = 0x0A3C0502u | (1u << 24) | (7u << 25);
    game.current_play.player1 = 17;
    game.current_play.events[3].type = 4;
    game.situation |= SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED | SITUATION_CLOCK_STOPPED;
    game.runoff = 9;
    game.gain = 4;
    Reset_Current_Play(&game);
    EXPECT_EQ(game.current_play.result_word & 0x00FFFFFFu, 0x003C0502u);
    EXPECT_FALSE(game.current_play.result_word & (1u << 24));
    EXPECT_EQ(Get_Current_Play_Result(&game), NO_RESULT);
    EXPECT_EQ(game.current_play.player1, -1);
    EXPECT_EQ(game.current_play.player2, -1);
    EXPECT_EQ(game.current_play.offensive_play, -1);
    EXPECT_EQ(game.current_play.defensive_play, -1);
    // Type 255 marks an empty event slot. All of them are checked, not only the one filled above,
    // because a zeroed slot would not count as empty.
    for (const GAME_EVENT& event : game.current_play.events)
        EXPECT_EQ(event.type, 255);
    // The turnover flags belong to the finished play, but the stopped clock must carry over, since
    // it decides the runoff of the next snap.
    EXPECT_EQ(game.situation & (SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED), 0);
    EXPECT_TRUE(game.situation & SITUATION_CLOCK_STOPPED);
    EXPECT_EQ(game.runoff, 0);
    EXPECT_EQ(game.gain, 0);
}
