// Situational decisions: a decided game, going for two, the kicker's reach and the
// field-goal range, fourth-down punts and field goals, squib and onside kicks, kneeling
// and the overtime possession.
#include <gtest/gtest.h>

#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/situational_decisions.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "shell/news_page.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
// Set_Up_League stores this as calendar value 0, while Make_Game places games in week 3, so a game
// belongs to the regular season unless a test moves it to week 17.
constexpr int PLAYOFF_WEEK = 17;

// Scores and timeouts are given from the side of the team with the ball, not as home and visitor.
// Downs count from 0, so 3 is fourth down; kickoffs and conversion tries put their own constants
// in the same field. A row may stop after to_goal, and each side then has three timeouts.
struct Situation {
    int elapsed;
    int offense_score, defense_score;
    int down, to_go, to_goal;
    int offense_timeouts = 3, defense_timeouts = 3;
};

// The home team (1) has the ball.
GAME_STRUCTURE Make_Game(const Situation& s) {
    // The braces zero the whole structure, so fields not set below, such as overtime_possession,
    // start at 0.
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    game.offense = 1;
    game.week = 3;
    game.elapsed = static_cast<int16_t>(s.elapsed);
    // Slot 0 is the visitor and slot 1 the home team; with the offense fixed at 1, its score and
    // timeouts go into slot 1.
    game.score[1] = s.offense_score;
    game.score[0] = s.defense_score;
    game.situation = s.down;
    game.to_go = static_cast<int8_t>(s.to_go);
    game.to_goal = static_cast<int8_t>(s.to_goal);
    game.timeouts[1] = s.offense_timeouts;
    game.timeouts[0] = s.defense_timeouts;
    return game;
}

// Both teams human-run, so no player is created behind the test's back.
void Set_Up_League() {
    Set_Up_Player_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Season_Calendar_Value(0, PLAYOFF_WEEK);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Set_User_Preference(PREFERENCE_OVERTIME_RULES, OVERTIME_SIX_POINT_THRESHOLD);
    // Ten minutes put the end of a timed overtime at 3600 + 600 = 4200 elapsed seconds, which the
    // overtime onside row at 4090 relies on.
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    Set_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS, 1);
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 1);
}

// The kicker goes into player slot 0, the slot the range test asks about, with an id that differs
// by team (501 for team 1).
void Put_Kicker(int team, float distance, float accuracy) {
    Put_Player(team, 0, 500 + team, POS_K);
    Set_Player_Rating(static_cast<TNUM>(team), 0, distance, RATING_FG_DISTANCE);
    Set_Player_Rating(static_cast<TNUM>(team), 0, accuracy, RATING_FG_ACCURACY);
}
}  // namespace

// Rows sit on both sides of each limit. At 2800, 23 points decide the game and 22 do not; 16
// points decide it with 300 s left (3300) but not with exactly 360 s left (3240).
TEST(SituationalDecisions, GameDecided) {
    struct Case {
        const char* what;
        int elapsed, home, visitor;
        // When set, both teams get a 4-9 record, which lowers the margin needed: at 3300, 9 points
        // then decide the game and 8 still do not.
        int losing_seasons;
        int decided;
    } cases[] = {
        {"third quarter, however wide", 2600, 40, 0, 0, 0},
        {"23 points ahead in the fourth", 2800, 23, 0, 0, 1},
        {"22 points with time to play", 2800, 22, 0, 0, 0},
        {"16 points under six minutes", 3300, 16, 0, 0, 1},
        {"16 points just over six minutes", 3240, 16, 0, 0, 0},
        {"9 points between two losing teams late in the season", 3300, 0, 9, 1, 1},
        {"8 points between them", 3300, 0, 8, 1, 0},
        {"9 points otherwise", 3300, 0, 9, 0, 0},
    };
    for (const Case& c : cases) {
        // The league is rebuilt for each row because the last row differs from the first 9-point
        // row only in the records; a leftover 4-9 would change its result.
        Set_Up_League();
        if (c.losing_seasons)
            for (int team = 0; team < 2; ++team) {
                Set_Team_Record_Char(YEARLY_WINS, team, 4);
                Set_Team_Record_Char(YEARLY_LOSSES, team, 9);
            }
        GAME_STRUCTURE game = Make_Game({c.elapsed, c.home, c.visitor, 0, 10, 50});
        EXPECT_EQ(Is_Game_Decided(&game), c.decided) << c.what;
    }
}

TEST(SituationalDecisions, TwoPointConversion) {
    struct Case {
        const char* what;
        // The margin counts the touchdown but not the try. One point ahead calls for two only from
        // the fourth quarter on, overtime included.
        int elapsed, lead, allowed;
        int go;
    } cases[] = {
        {"trailing 14-21 never", 3000, -7, 1, 0},
        {"trailing 12-14 always", 1000, -2, 1, 1},
        {"leading 13-12 in the fourth", 3000, 1, 1, 1},
        {"leading 13-12 before it", 2000, 1, 1, 0},
        {"leading 13-12 in overtime", 3700, 1, 1, 1},
        {"not allowed", 3000, -2, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Up_League();
        Set_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS, c.allowed);
        // The defense has 14 in each row, so the row labelled 13-12 is played as 15-14; the margin
        // is what the row tests.
        GAME_STRUCTURE game = Make_Game({c.elapsed, 14 + c.lead, 14, CONVERSION_ATTEMPT, 2, 2});
        EXPECT_EQ(Choose_Two_Point_Conversion(&game), c.go) << c.what;
        // Both teams are human-run, yet the game is not watched, so the answer must match the
        // computer's choice instead of coming from a message box.
        EXPECT_EQ(Ask_Two_Point_Conversion(&game), c.go) << c.what << ": nobody watching";
    }
}

TEST(SituationalDecisions, HumanAnswersTheTwoPointQuestionInAWatchedGame) {
    Set_Up_League();
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Calendar_PBP_Flag(1, 0, 1);
    Schedule_Game(1, 0, 0, 0);
    Set_Calendar_PBP_Flag(1, 0, 1);
    GAME_STRUCTURE game = Make_Game({1000, 20, 14, CONVERSION_ATTEMPT, 2, 2});
    // Without a watched game no question would be put and the queued answers would go unused, so
    // the test stops here if the setup falls short.
    ASSERT_TRUE(Is_Watched_Game(&game));
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDYES);
    EXPECT_EQ(Ask_Two_Point_Conversion(&game), 1);
    // The same game is asked again with the opposite answer, showing that the reply, not the
    // score, settles it.
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Ask_Two_Point_Conversion(&game), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Point After Touchdown");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Go For Two?");
    EXPECT_EQ(Get_Headless_Messages()[0].type, MB_YESNO | MB_ICONINFORMATION | MB_TASKMODAL);

    // The window is drawn afresh (the whole page, not the part last drawn) before the
    // question is put.
    static int page_under_question;
    Shell_Services services;
    // The lambda captures nothing and can write page_under_question only because that variable is
    // static. It records the page at the moment the box opens, which a check after the call could
    // not tell.
    services.message_box = [](const char*, const char*, unsigned) {
        page_under_question = Get_Last_Drawn_Page();
        return IDNO;
    };
    Install_Shell_Services(services);
    // A page other than -1 is planted first, so the -1 seen under the question must have been set
    // during the call.
    Set_Last_Drawn_Page(40086);
    EXPECT_EQ(Ask_Two_Point_Conversion(&game), 0);
    // Default services replace the lambda so that later tests do not run it.
    Install_Shell_Services({});
    EXPECT_EQ(page_under_question, -1);
}

TEST(SituationalDecisions, KickerRangeAndFieldGoalRange) {
    struct Case {
        const char* what;
        float distance, accuracy;
        int elapsed, lead;
        // The reach depends on the kicker alone, while the range also depends on the game: four
        // points behind at 2000, past the half at 1800, the best kicker's range drops from 41 to
        // 38 and his reach stays 65.
        int reach, range;
    } cases[] = {
        {"the best kicker", 100, 100, 1000, 0, 65, 41},
        {"the best, trailing by 4 after half time", 100, 100, 2000, -4, 65, 38},
        {"the best, trailing by 4 before it", 100, 100, 1000, -4, 65, 41},
        {"the weakest", 20, 20, 1000, 0, 33, 30},
        {"ratings below 20 read 20", 5, 5, 1000, 0, 33, 30},
    };
    for (const Case& c : cases) {
        Set_Up_League();
        Put_Kicker(1, c.distance, c.accuracy);
        GAME_STRUCTURE game = Make_Game({c.elapsed, 10 + c.lead, 10, 3, 5, 30});
        EXPECT_EQ(Get_Kicker_Max_Range(1, 0), c.reach) << c.what;
        EXPECT_EQ(Get_Field_Goal_Range(&game), c.range) << c.what;
    }
    Logged_Lines log;
    // Rebuilding the league without calling Put_Kicker leaves the team with no kicker, and the
    // range falls back to 30.
    Set_Up_League();
    GAME_STRUCTURE game = Make_Game({1000, 0, 0, 3, 5, 30});
    EXPECT_EQ(Get_Field_Goal_Range(&game), 30) << "no kicker reaches as far as the weakest";
}

// Punt and field goal are asked separately of the same unchanged game, so both may say yes, as on
// fourth and 8 at the 35, and both may say no, which means going for it.
TEST(SituationalDecisions, FourthDownPuntsAndFieldGoals) {
    struct Case {
        const char* what;
        Situation s;
        int punt, field_goal;
    } cases[] = {
        {"fourth and 1 at midfield, leading", {1000, 7, 0, 3, 1, 50}, 1, 0},
        {"third down is no kicking down", {1000, 7, 0, 2, 1, 50}, 0, 0},
        {"fourth and 1 at their 40", {1000, 7, 0, 3, 1, 40}, 0, 0},
        {"fourth and 8 at their 35: both, the field goal comes first", {1000, 7, 0, 3, 8, 35}, 1, 1},
        {"fourth and 5 at their 25", {1000, 0, 0, 3, 5, 25}, 0, 1},
        {"out of range", {1000, 0, 0, 3, 5, 45}, 1, 0},
        {"trailing late: no punt", {3500, 0, 7, 3, 5, 50}, 0, 0},
        {"leading by 4, fourth and 1: go for it", {1000, 4, 0, 3, 1, 20}, 0, 0},
        {"leading by 4, fourth and 2: kick", {1000, 4, 0, 3, 2, 20}, 0, 1},
        {"trailing by 10 with time to spare: kick", {1000, 0, 10, 3, 5, 20}, 0, 1},
        {"trailing by 12 in the last five minutes: no kick", {3400, 0, 12, 3, 5, 20}, 0, 0},
        {"trailing by 5 under two minutes: no kick", {3500, 0, 5, 3, 5, 20}, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Up_League();
        // One kicker of fixed ratings serves all rows, so whether a spot is in range (35) or out
        // of it (45) depends on the row alone.
        Put_Kicker(1, 80, 80);
        GAME_STRUCTURE game = Make_Game(c.s);
        EXPECT_EQ(Should_Punt(&game), c.punt) << c.what;
        EXPECT_EQ(Should_Kick_Field_Goal(&game), c.field_goal) << c.what;
    }
}

TEST(SituationalDecisions, SquibAndOnsideKicks) {
    struct Case {
        const char* what;
        // The lead is the kicking team's, since it counts as the offense on a kickoff. 3481 leaves
        // 119 s and 3479 leaves 121, either side of the two-minute limit.
        int elapsed, lead, week, rule;
        int squib, onside;
    } cases[] = {
        {"1:59 left, trailing by 8", 3481, -8, 3, 1, 0, 1},
        {"1:59 left, trailing by 9", 3481, -9, 3, 1, 0, 0},
        {"1:59 left, leading by 8", 3481, 8, 3, 1, 1, 0},
        {"1:59 left, leading by 3", 3481, 3, 3, 1, 0, 0},
        {"2:01 left, trailing by 1", 3479, -1, 3, 1, 0, 0},
        {"the end of the first half", 1790, -1, 3, 1, 0, 0},
        {"timed overtime's last two minutes", 4090, -1, 3, 1, 0, 1},
        {"untimed overtime", 4090, -1, PLAYOFF_WEEK, 3, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Up_League();
        // Both preferences get the row's rule, so it applies whether the week is a regular one or
        // a playoff one.
        Set_User_Preference(PREFERENCE_OVERTIME_RULES, c.rule);
        Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, c.rule);
        GAME_STRUCTURE game = Make_Game({c.elapsed, 20 + c.lead, 20, DOWN_KICKOFF, 0, 65});
        game.week = static_cast<int16_t>(c.week);
        EXPECT_EQ(Should_Squib_Kick(&game), c.squib) << c.what;
        EXPECT_EQ(Should_Kick_Onside(&game), c.onside) << c.what;
    }
}

// The first row kneels with 110 s left; each later row changes one condition (timeouts, lead or
// down) and must not.
TEST(SituationalDecisions, KneelAndTheClock) {
    struct Case {
        const char* what;
        Situation s;
        int kneel;
    } cases[] = {
        {"leading by 17, 110 s, defense out of timeouts", {3490, 17, 0, 0, 10, 60, 3, 0}, 1},
        {"with three timeouts left to the defense", {3490, 17, 0, 0, 10, 60, 3, 3}, 0},
        {"leading by 3 is no decided game", {3490, 3, 0, 0, 10, 60, 3, 0}, 0},
        {"not on a kickoff", {3490, 17, 0, DOWN_KICKOFF, 10, 60, 3, 0}, 0},
    };
    // One setup is enough here, since the rows change only the game and not the league.
    Set_Up_League();
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Make_Game(c.s);
        EXPECT_EQ(Should_Kneel(&game), c.kneel) << c.what;
    }
    GAME_STRUCTURE game = Make_Game({3600 - 76, 0, 0, 0, 10, 60, 3, 3});
    EXPECT_EQ(Time_For_Clock_Stop(&game), 1) << "76 s is more than 180 - 105";
    // The limit itself does not count: 75 s left gives 0 where 76 gave 1.
    game.elapsed = 3600 - 75;
    EXPECT_EQ(Time_For_Clock_Stop(&game), 0);
    game.elapsed = 3700;
    game.score[0] = 3;
    EXPECT_EQ(Time_For_Clock_Stop(&game), 0) << "overtime with a score on the board";
    // The half ends at 1800, so 1791 leaves 9 s and counts, while 1790 leaves 10 and does not.
    game.elapsed = 1791;
    EXPECT_EQ(Is_Last_Seconds_Of_Half(&game), 1);
    game.elapsed = 1790;
    EXPECT_EQ(Is_Last_Seconds_Of_Half(&game), 0);
}

// Before 3600 the answer is no, even with both bits set. From 3600 on, the rows with rules 0 and 2
// are done with no bits, while rules 1 and 3 need both: 1 or 2 alone is not enough, 3 is.
TEST(SituationalDecisions, OvertimePossessionDone) {
    struct Case {
        int elapsed, rule, bits;
        int done;
    } cases[] = {
        {3599, 0, 3, 0}, {3600, 0, 0, 1}, {3700, 2, 0, 1}, {3700, 1, 1, 0}, {3700, 1, 3, 1}, {3700, 3, 2, 0}, {3700, 3, 3, 1},
    };
    Set_Up_League();
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_OVERTIME_RULES, c.rule);
        GAME_STRUCTURE game = Make_Game({c.elapsed, 10, 10, 0, 10, 50});
        // Make_Game leaves this field at 0, so the row's bits are put in afterwards.
        game.overtime_possession = static_cast<int16_t>(c.bits);
        EXPECT_EQ(Is_Overtime_Possession_Done(&game), c.done) << c.elapsed << "/" << c.rule << "/" << c.bits;
    }
}
