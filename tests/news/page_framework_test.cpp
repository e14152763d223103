// The champions page's choice of team and level, its year and its sound.
#include <gtest/gtest.h>

#include <string>

#include "league/preferences.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "news/page_framework.h"
#include "season/season_driver.h"
#include "shell/news_page.h"
#include "shell/sound_effects.h"
#include "tests/support/season_fixture.h"
#include "tools/fixture_league.h"

namespace {
class Title_Levels : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 8;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        for (int s = 0; s < NUMBER_OF_PLAYOFF_SLOTS; ++s)
            Set_Playoff_Team(s, NO_TEAM);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
        // Two division leaders of different divisions and a team behind one of them.
        for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
            int place = Get_Team_Division_Standing(team);
            if (place == 0 && leader_ < 0)
                leader_ = team;
            else if (place == 0 && other_leader_ < 0 && Get_Team_Stat(team, TEAM_DIVISION) != Get_Team_Stat(leader_, TEAM_DIVISION))
                other_leader_ = team;
            else if (place == 1 && second_ < 0)
                second_ = team;
        }
        ASSERT_GE(leader_, 0);
        ASSERT_GE(other_leader_, 0);
        ASSERT_GE(second_, 0);
    }
    int leader_ = -1, other_leader_ = -1, second_ = -1;
};

TEST_F(Title_Levels, LevelsFromTheBracketAndTheDivision) {
    EXPECT_EQ(Get_Team_Title_Level(leader_), 5);
    EXPECT_EQ(Get_Team_Title_Level(second_), 0);
    Set_Playoff_Team(24, leader_);  // a division winner out in the conference final
    EXPECT_EQ(Get_Team_Title_Level(leader_), 5);
    Set_Playoff_Team(28, leader_);  // won its conference
    EXPECT_EQ(Get_Team_Title_Level(leader_), 7);
    Set_Playoff_Team(30, second_);  // a wild card that won it all
    EXPECT_EQ(Get_Team_Title_Level(second_), 8);
}

// A season without a final (a league of one conference, as in the 1950s, or no title game
// between the conferences) is won in the conference title game: its winner is the league's
// champion, with the champions' picture and sound, not a conference champion's.
TEST_F(Title_Levels, TheTitleGameOfASeasonWithoutAFinalCrownsTheChampion) {
    struct Case {
        const char* name;
        bool one_conference;
        int title_game;
        int level;
    } cases[] = {{"a final to come", false, 1, 7}, {"no title game", false, 0, 8}, {"one conference", true, 1, 8}};
    for (const Case& c : cases) {
        SetUp();
        if (c.one_conference) {
            Merge_Into_One_Conference();
            ASSERT_EQ(Get_Number_Of_Leagues(), 1);
        }
        Set_Universe_Short(SHORT_TITLE_GAME, c.title_game);
        Set_Playoff_Team(24, leader_);
        Set_Playoff_Team(25, second_);
        Set_Playoff_Team(28, second_);
        EXPECT_EQ(Get_Team_Title_Level(second_), c.level) << c.name;
        EXPECT_EQ(Get_Team_Title_Level(leader_), 5) << c.name;  // beaten in the title game
    }
}

TEST_F(Title_Levels, BestUserTeamTakesTheHighestLevelAndTheLowerTeamOnTies) {
    EXPECT_EQ(Get_Best_User_Team(), NO_TEAM);
    int other_leader = other_leader_;
    Set_Team_Stat(other_leader, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(leader_, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_EQ(Get_Best_User_Team(), leader_ < other_leader ? leader_ : other_leader);
    Set_Playoff_Team(28, other_leader);
    EXPECT_EQ(Get_Best_User_Team(), other_leader);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    EXPECT_EQ(Get_Best_User_Team(), NO_TEAM);
}

TEST_F(Title_Levels, ChampionsPageYearAndSound) {
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // 2020
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    EXPECT_EQ(Get_Champions_Year(), 2019);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 20);
    EXPECT_EQ(Get_Champions_Year(), 2020);
    Set_Team_Stat(leader_, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_SOUND, 1);
    struct Case {
        int slot;
        const char* sound;
    } cases[] = {{-1, "celeb1.wav"}, {28, "celeb2.wav"}, {30, "celeb3.wav"}};
    for (const Case& c : cases) {
        if (c.slot >= 0)
            Set_Playoff_Team(c.slot, leader_);
        Play_Sound("none.wav");
        Display_News_Page(NEWS_PAGE_CHAMPIONS);
        EXPECT_STREQ(Get_Last_Sound_Asked(), c.sound);
    }
    Set_User_Preference(PREFERENCE_SOUND, 0);
}
}  // namespace
