// The calendar page's figures: spreads (unequal teams among them) and over/unders with
// their rounding and caching, the rows' cells, the statistic columns and the schedule
// record counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/point_spreads.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/load_repairs.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "news/calendar_page.h"
#include "tools/fixture_league.h"

namespace {
TEST(Point_Spreads, FinishingBendsLargeSpreadsAndTruncatesToHalfPoints) {
    struct Case {
        int m, spread;
    } cases[] = {
        {-27, -25},  // equal teams: the home team by 2.5
        {100, 100},  // bent to 98, then up to 10 points
        {3, 5}, {2, 0}, {-3, 0}, {-28, -25}, {-30, -25}, {-32, -30},
        {-100, -95}, {1000, 245},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Finish_Point_Spread(c.m), c.spread) << c.m;
}

TEST(Point_Spreads, OverUnderFollowsRanksAndTheYearsAverage) {
    // 22.9 x 2 x 10 in single precision is 458 (457 in doubles); both offenses best and
    // both defenses worst of 32: 458 x 7939 / 6061 = 599.9 -> 600.
    EXPECT_EQ(static_cast<int>(22.9f * 2.0f * 10.0f), 458);
    EXPECT_EQ(Over_Under_From_Ranks(32, 0, 0, 31, 31, 22.9f), 600);
    EXPECT_EQ(Over_Under_From_Ranks(32, 15, 16, 15, 16, 22.9f), 460);  // all at the middle: 458 -> 460
    EXPECT_FLOAT_EQ(Get_Scoring_Average_Of_Year(1940), 22.9f);
    EXPECT_FLOAT_EQ(Get_Scoring_Average_Of_Year(1951), 22.9f);
    EXPECT_FLOAT_EQ(Get_Scoring_Average_Of_Year(2020), 22.8f);
    EXPECT_FLOAT_EQ(Get_Scoring_Average_Of_Year(2031), 22.8f);
    EXPECT_FLOAT_EQ(Get_Scoring_Average_Of_Year(1978), 17.2f);
}

// Unequal teams: the rating term 35 x (visitor - home overall) / 2200 and the power-rank
// term 70 x (home rank - visitor rank) / N on top of the home field's -2.7, each team's
// figures asked for one team at a time. One club is made far stronger, so the league holds
// favoured visitors, favoured hosts and spreads large enough to bend.
TEST(Point_Spreads, UnequalTeamsByRatingAndPowerRank) {
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Get_Player_ID(0, static_cast<INDEX>(slot)) != 0)
            for (int rating = 0; rating < NUMBER_OF_RATINGS; ++rating)
                Set_Player_Rating(0, static_cast<INDEX>(slot),
                                  std::min(99.0f, Get_Player_Rating(0, static_cast<INDEX>(slot), rating) + 30.0f),
                                  rating);
    const int teams = Get_Number_Of_Teams();
    bool rating_term = false, rank_term = false, bent = false;
    for (int visitor = 0; visitor < teams; ++visitor)
        for (int home = 0; home < teams; ++home) {
            if (visitor == home)
                continue;
            int strength = Round_Mul_Div(35, Get_Team_Overall_Rating(visitor) - Get_Team_Overall_Rating(home), 2200);
            int form = Round_Mul_Div(70, Get_Team_Power_Rank(home) - Get_Team_Power_Rank(visitor), teams);
            int m = strength + form - 27;
            rating_term = rating_term || strength != 0;
            rank_term = rank_term || form != 0;
            bent = bent || std::abs(m) >= 96;
            EXPECT_EQ(Get_Point_Spread(visitor, home), Finish_Point_Spread(m)) << visitor << " at " << home;
        }
    EXPECT_TRUE(rating_term && rank_term && bent);
    EXPECT_EQ(Get_Team_Power_Rank(0), 0);
    EXPECT_GT(Get_Point_Spread(0, 1), 0) << "the strong club is favoured away";
    EXPECT_LT(Get_Point_Spread(1, 0), -Get_Point_Spread(0, 1)) << "and by more at home";
}

class Calendar : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 8;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 0);
        // Team 0 at home to team 1 in week 2, game record 7.
        Set_Team_Schedule_Stat(0, 2, SCHEDULE_OPPONENT, 2);
        Set_Team_Schedule_Stat(1, 2, SCHEDULE_OPPONENT, -1);
        Set_Team_Schedule_Stat(0, 2, SCHEDULE_GAME_RECORD, 7);
        Set_Team_Schedule_Stat(1, 2, SCHEDULE_GAME_RECORD, 7);
        Set_Team_Schedule_Stat(0, 2, SCHEDULE_KICKOFF, 2015);
        Set_Team_Schedule_Stat(1, 2, SCHEDULE_KICKOFF, 2015);
        Set_Team_Schedule_Stat(0, 2, SCHEDULE_WEEKDAY, 0);
        Set_Team_Schedule_Stat(1, 2, SCHEDULE_WEEKDAY, 0);
        game_ = Get_Game_Record(7);
        *game_ = GAME_STRUCTURE{};
        game_->visitor = 1;
        game_->home = 0;
        game_->year = 2019;
        game_->week = 2;
    }
    void Finish(int visitor_score, int home_score, int elapsed) {
        game_->score[0] = visitor_score;
        game_->score[1] = home_score;
        game_->elapsed = static_cast<int16_t>(elapsed);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    }
    std::string Cell(int team, int i) {
        char cells[4][128];
        EXPECT_TRUE(Format_Calendar_Row_Cells(team, 2, cells));
        return cells[i];
    }
    std::string Stat(int kind, int team) {
        char text[128];
        Format_Calendar_Stat(2, kind, text, (int)sizeof text, game_, team);
        return text;
    }
    GAME_STRUCTURE* game_ = nullptr;
};

TEST_F(Calendar, ComingGameShowsWeekdayKickoffAndLiveMark) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 2);
    EXPECT_EQ(Cell(0, 2), "Monday");
    EXPECT_EQ(Cell(0, 3), "8:15");
    Set_Team_Schedule_Stat(0, 2, SCHEDULE_KICKOFF, 1300);
    EXPECT_EQ(Cell(0, 3), "1:00");
    Set_Team_Schedule_Stat(0, 2, SCHEDULE_WEEKDAY, 9);
    EXPECT_EQ(Cell(0, 2), "ERROR");
    char name[2048];
    Get_Team_Short_Name(0, name);
    EXPECT_EQ(Cell(1, 1), "at " + std::string(name));
    Set_Calendar_PBP_Flag(0, 2, 1);
    EXPECT_EQ(Cell(1, 1), "at " + std::string(name) + " (LIVE)");
    Get_Team_Short_Name(1, name);
    EXPECT_EQ(Cell(0, 1), std::string(name) + " (LIVE)");
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    EXPECT_EQ(Cell(0, 1), std::string(name));
}

TEST_F(Calendar, PlayedGameShowsResultRecordAndScore) {
    Finish(20, 20, 3900);
    EXPECT_EQ(Cell(0, 2), "T (0-0-1)");
    EXPECT_EQ(Cell(0, 3), "20-20 (OT)");
    Finish(24, 17, 3600);
    EXPECT_EQ(Cell(0, 2), "L (0-1)");
    EXPECT_EQ(Cell(1, 2), "W (1-0)");
    EXPECT_EQ(Cell(0, 3), "24-17");
    // A finished record of a week not yet reached is not played.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);
    EXPECT_EQ(Cell(0, 2), "Monday");
}

TEST_F(Calendar, StatisticColumns) {
    Finish(10, 17, 3600);
    int16_t* home = game_->team_game_totals[1];
    int16_t* away = game_->team_game_totals[0];
    home[6] = 120; home[9] = 230; home[5] = 30; home[7] = 25; home[10] = 1; home[11] = 3; home[18] = 1865;
    home[14] = 12; home[15] = 5; home[16] = 0; home[17] = 0;
    away[6] = 80; away[9] = 190; away[10] = 3; away[11] = 2;
    game_->team_game_stats[1][1] = 4; game_->team_game_stats[1][2] = 2; game_->team_game_stats[1][3] = 1;
    struct Case {
        int kind;
        const char* text;
    } cases[] = {
        {0, "350"}, {1, "270"}, {2, "230"}, {3, "120"}, {4, "190"}, {5, "80"}, {6, "1"}, {7, "3"},
        {8, "+2"}, {9, "31:05"}, {10, "6.1"},  // 350 yards in 57 plays
        {12, "42% (5/12)"}, {13, "0% (0/0)"}, {14, "3"}, {15, "2"}, {16, "75% (3/4)"}, {17, "50% (2/4)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stat(c.kind, 0), c.text) << c.kind;
    EXPECT_EQ(Stat(8, 1), "-2");
    EXPECT_EQ(Stat(11, 1), "6.1");
    away[5] = 0; away[7] = 0; home[11] = 0;
    EXPECT_EQ(Stat(10, 1), "0.0");  // yards without plays
    // Lost yards keep their sign, below one yard a play too.
    const struct {
        int yards, plays;
        const char* text;
    } per_play[] = {{-3, 10, "-0.3"}, {-15, 10, "-1.5"}, {-20, 10, "-2.0"}, {3, 10, "0.3"}};
    for (const auto& c : per_play) {
        home[6] = (int16_t)c.yards; home[9] = 0; home[5] = (int16_t)c.plays; home[7] = 0; away[11] = 0;
        EXPECT_EQ(Stat(10, 0), c.text) << c.yards << " in " << c.plays;
    }
    game_->year = 0;
    EXPECT_EQ(Stat(0, 0), "");
    EXPECT_EQ(Stat(20, 0), "");
}

TEST_F(Calendar, SpreadIsFrozenInThePlayedGamesRecord) {
    game_->spread = 1000 - 35;
    game_->over_under = 1000 + 415;
    char abbreviation[64];
    Get_Team_String(abbreviation, 0, TEAM_ABBREVIATION);
    EXPECT_EQ(Stat(18, 0), "-3.5 (" + std::string(abbreviation) + ")");
    EXPECT_EQ(Stat(19, 0), "41.5");
    game_->spread = 1000 + 30;
    game_->over_under = 1000 + 440;
    Get_Team_String(abbreviation, 1, TEAM_ABBREVIATION);
    EXPECT_EQ(Stat(18, 1), "-3 (" + std::string(abbreviation) + ")");
    EXPECT_EQ(Stat(19, 1), "44");
    game_->spread = 1000;
    EXPECT_EQ(Stat(18, 0), "Pick'em");
    // A record not yet computed keeps the value computed at the first request.
    game_->spread = 0;
    int first = Get_Game_Point_Spread(game_, 1, 0);
    EXPECT_EQ(game_->spread, first + 1000);
    EXPECT_EQ(Get_Game_Point_Spread(nullptr, 3, 3), -25);  // equal teams: home by 2.5
}

// A club erased once the season was over leaves its games with its opponents: the row keeps
// the site, the result and the score under no name, and sets no line.
TEST_F(Calendar, AGameAgainstAClubErasedSinceKeepsItsResult) {
    Finish(24, 17, 3600);
    game_->spread = 1000 - 35;
    Forget_Team_In_Season(0);
    EXPECT_EQ(Cell(1, 1), "at ");
    EXPECT_EQ(Cell(1, 2), "W (1-0)");
    EXPECT_EQ(Cell(1, 3), "24-17");
    EXPECT_EQ(Stat(18, 1), "");
    EXPECT_EQ(Stat(19, 1), "");
}

TEST_F(Calendar, CountersSkipUnfinishedRecords) {
    Finish(24, 17, 3600);
    EXPECT_EQ(Count_Team_Schedule_Wins(1, 3), 1);
    EXPECT_EQ(Count_Team_Schedule_Losses(0, 3), 1);
    EXPECT_EQ(Count_Team_Schedule_Wins(1, 2), 0);  // weeks 0 and 1 only
    game_->elapsed = 1800;
    EXPECT_EQ(Count_Team_Schedule_Wins(1, 3), 0);
    char record[32];
    game_->elapsed = 3600;
    game_->score[1] = 24;
    Format_Team_Schedule_Record(0, 3, record, (int)sizeof record);
    EXPECT_STREQ(record, "0-0-1");
}

TEST_F(Calendar, ByeWeeksAndTitleWeeks) {
    // The conference final's week is named after the team's league (enough wild cards that
    // no round is a bye).
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, 4);
    int conference_week = Get_Season_Calendar_Value(3) - 1;
    ASSERT_GT(conference_week, 0);
    Set_Team_Schedule_Stat(0, conference_week, SCHEDULE_OPPONENT, 2);
    Set_Team_Schedule_Stat(0, conference_week, SCHEDULE_GAME_RECORD, -1);
    char cells[4][128], league[64];
    ASSERT_TRUE(Format_Calendar_Row_Cells(0, conference_week, cells));
    Get_League_Name(Get_Team_Stat(0, TEAM_DIVISION) / 4, league);
    EXPECT_EQ(std::string(cells[0]), std::string(league) + " Title");
    // A week without a game: a bye before the playoffs, nothing from the playoffs on.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 2);
    for (int week = 0; week < 22; ++week)
        Set_Team_Schedule_Stat(2, week, SCHEDULE_OPPONENT, 0);
    int first_playoff_week = Get_Season_Calendar_Value(0);
    EXPECT_EQ(Draw_Calendar_Week_Row(nullptr, 2), 1);
    EXPECT_EQ(Draw_Calendar_Week_Row(nullptr, first_playoff_week), 0);
    EXPECT_EQ(Draw_Calendar_Week_Row(nullptr, 0), 1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1960);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    EXPECT_EQ(Draw_Calendar_Week_Row(nullptr, 0), 0);
    EXPECT_EQ(Draw_Calendar_Week_Row(nullptr, 1), 0);
    EXPECT_EQ(Draw_Calendar_Week_Row(nullptr, 2), 1);
    char caption[64];
    Get_Calendar_Column_Caption(caption, (int)sizeof caption, 18);
    EXPECT_STREQ(caption, "Point\nSpread");
    Get_Calendar_Column_Caption(caption, (int)sizeof caption, 20);
    EXPECT_STREQ(caption, "");
}
}  // namespace
