// A week of games: open games only, the score ticker, and a week that has no game record
// left for its games.
#include <gtest/gtest.h>

#include <string>

#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/team.h"
#include "season/score_ticker.h"
#include "season/season_driver.h"
#include "season/week_games.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"

namespace {
void Start_Span_Of_One_Week() {
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Universe_Short(SHORT_TARGET_WEEK, Get_User_Preference(PREFERENCE_WEEK_INDEX) + 1);
}
}  // namespace

TEST(WeekGames, PlaysOnlyTheOpenGames) {
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Start_Span_Of_One_Week();
    Play_Todays_Games();
    EXPECT_EQ(Get_Quick_Games_Played(), 6);
    Play_Todays_Games();
    EXPECT_EQ(Get_Quick_Games_Played(), 6);
    for (int team = 0; team < 12; ++team)
        EXPECT_TRUE(Is_Game_Index_Played(Get_Team_Schedule_Stat(team, 0, SCHEDULE_GAME_RECORD)));
}

TEST(WeekGames, TickerKeepsTheLastThreeGames) {
    Make_Season_League(12, 2019);
    GAME_STRUCTURE game{};
    game.visitor = 1;
    game.home = 2;
    game.score[0] = 17;
    game.score[1] = 17;
    game.elapsed = 3600;
    Clear_Ticker_Scores();
    EXPECT_STREQ(Get_Ticker_Text(1), "Simulating...");
    Set_Ticker_Game_Score(&game, 0);
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, 1, TEAM_NICKNAME);
    EXPECT_EQ(Get_Ticker_Text(0), std::string(nickname) + " 17");
    EXPECT_EQ(Get_Ticker_Colour(0), TICKER_WHITE);
    EXPECT_EQ(Get_Ticker_Colour(1), TICKER_WHITE);
    EXPECT_STREQ(Get_Ticker_Text(2), "");
    game.score[1] = 20;
    game.elapsed = 3700;
    Set_Ticker_Game_Score(&game, 3);  // the fourth game overwrites the first group
    EXPECT_EQ(Get_Ticker_Colour(1), TICKER_LEADER);
    EXPECT_STREQ(Get_Ticker_Text(2), "(OT)");
    EXPECT_EQ(Get_Ticker_Colour(2), TICKER_OVERTIME);
}

// With every record holding a finished game there is no record for this week's games:
// each is logged, counted and left open, and no schedule takes a record index of 300. The
// first is told in a box, once a span.
TEST(WeekGames, NoRecordLeftLeavesTheGameOpen) {
    Logged_Lines log;
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Use_Every_Game_Record();
    Start_Span_Of_One_Week();
    Start_Game_Record_Notices();
    Clear_Headless_Messages();
    int without_record = Count_Games_Without_Record();
    Play_Todays_Games();
    EXPECT_EQ(Get_Quick_Games_Played(), 0);
    for (int team = 0; team < 12; ++team)
        EXPECT_EQ(Get_Team_Schedule_Stat(team, 0, SCHEDULE_GAME_RECORD), NO_GAME_RECORD);
    int logged = 0;
    for (const std::string& line : log.Messages())
        logged += line.find("no game record left for") != std::string::npos && line.find("week 0") != std::string::npos;
    EXPECT_EQ(logged, 6);
    EXPECT_EQ(Count_Games_Without_Record(), without_record + 6);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "No Game Record");
    EXPECT_NE(Get_Headless_Messages()[0].text.find("(Week 1)"), std::string::npos) << Get_Headless_Messages()[0].text;
    Play_Todays_Games();
    EXPECT_EQ(Get_Headless_Messages().size(), 1u) << "the same span tells it once";
    Start_Game_Record_Notices();
    Play_Todays_Games();
    EXPECT_EQ(Get_Headless_Messages().size(), 2u) << "a new span tells it again";
    EXPECT_EQ(Count_Games_Without_Record(), without_record + 18);
}

// A game picked on the games page is let go once a week's games are played, so the page
// takes the newest; a call that plays nothing leaves the pick.
TEST(WeekGames, PlayedGamesLetTheGamesPageFollowTheNewest) {
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Start_Span_Of_One_Week();
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 7);
    Play_Todays_Games();
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), NO_GAME_RECORD);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 2);
    Play_Todays_Games();  // the week's games are all played already
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), 2);
}
