// The finances page: unit ratings, the columns' texts for teams and the league row, and
// where the league-average row falls.
#include <gtest/gtest.h>

#include <string>

#include "frontoffice/team_finance_model.h"
#include "league/position_units.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "news/finances_page.h"
#include "tests/support/season_fixture.h"
#include "tools/fixture_league.h"

namespace {
// Checks the finances page from stored value to displayed text, on small generated leagues. The
// column tests write a team stat, universe stat or preference and read the formatted text back
// through one helper, while unit ratings and row codes are read directly. These setters act on one
// global league, so the column fixture builds a new eight-club league with owner mode on before
// each of its tests. The expected dash is the single byte 0x96, the Windows-1252 en dash, so
// comparisons are by byte and not UTF-8.
const std::string DASH = "\x96";

std::string Column(int team, int kind) {
    char text[128];
    Format_Finance_Column(team, kind, text, (int)sizeof text);
    return text;
}

// A rating is 700 plus 300 times worth over par: 875 of 1750 gives 700 + 150 = 850. A par of 0
// yields the floor of 700 instead of a division by zero.
TEST(Unit_Ratings, ParIsAThousandAndOtherCodesGiveNothing) {
    EXPECT_EQ(Unit_Rating_From_Worth(1750, 1750), 1000);
    EXPECT_EQ(Unit_Rating_From_Worth(875, 1750), 850);
    EXPECT_EQ(Unit_Rating_From_Worth(0, 1750), 700);
    EXPECT_EQ(Unit_Rating_From_Worth(500, 0), 700);
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    // The league has just been rebuilt, so unit values cached from an earlier one must not be
    // read.
    Clear_Position_Unit_Cache();
    for (int code : {40, 41, 42, 43, 44})
        EXPECT_GT(Get_Team_Unit_Rating(0, code), 0) << code;
    // Codes from the position-unit range are passed through unchanged, so both getters must agree.
    for (int code : {0, 4, 11})
        EXPECT_EQ(Get_Team_Unit_Rating(0, code), Get_Team_Position_Unit_Rating(0, code)) << code;
    EXPECT_GT(Get_Team_Unit_Rating(0, 0), 700);
    // These sit just outside the two valid ranges, 0 to 11 and 40 to 44; 0 means no rating, below
    // the 700 floor of a real one.
    for (int code : {12, 39, 45, -1})
        EXPECT_EQ(Get_Team_Unit_Rating(0, code), 0) << code;
}

class Finances : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 8;
        ASSERT_TRUE(Build_Fixture_League(options));
        Clear_Position_Unit_Cache();
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    }
};

TEST_F(Finances, LeagueRowAndFantasyDraftShowDashes) {
    for (int kind : {24, 30, 35, 46, 47, 48, 49})
        EXPECT_EQ(Column(FINANCE_LEAGUE_ROW, kind), DASH) << kind;
    // Kind 46 has a text for a club, so the dash above comes from the row and not from the column.
    EXPECT_NE(Column(0, 46), DASH);
    EXPECT_NE(Column(0, 7), DASH);
    // Kind 7 showed a value a moment ago; the flag alone turns it into a dash.
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    for (int kind : {7, 9, 10, 38})
        EXPECT_EQ(Column(0, kind), DASH) << kind;
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    EXPECT_EQ(Column(0, 50), "");
}

TEST_F(Finances, MoneyAndShares) {
    // Before any home game the attendance per game is 0.
    ASSERT_EQ(Get_Team_Financial_Stat(0, 92), 0);
    EXPECT_EQ(Column(0, 5), "n/a");
    // Signed tenths put the minus in front of the digits (liquidity shares the form).
    Set_Team_Financial_Stat(0, 74, -35);
    EXPECT_EQ(Column(0, 20), "-3.5");
    Set_Team_Financial_Stat(0, 15, 1234567);
    EXPECT_EQ(Column(0, 42), "1,234,567");
    Set_Team_Financial_Stat(0, 1, 5250);
    EXPECT_EQ(Column(0, 6), "$52.50");
    // Whole-number division of -7 by 10 gives 0 and drops the minus, so a value between -1 and 0
    // needs its own check.
    Set_Team_Financial_Stat(0, 74, -7);
    EXPECT_EQ(Column(0, 20), "-0.7");
    // Without a salary cap the room column is the payroll budget.
    char caption[64];
    // A cap of 0 means no cap, and both the caption and the value of column 17 switch on it.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Get_Finance_Column_Caption(caption, (int)sizeof caption, 17);
    EXPECT_STREQ(caption, "Payroll Budget");
    char budget[64];
    Format_Money_Short_Thousands(Get_Team_Payroll_Budget(0), budget);
    EXPECT_EQ(Column(0, 17), budget);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 200000000);
    Get_Finance_Column_Caption(caption, (int)sizeof caption, 17);
    EXPECT_STREQ(caption, "Cap Room");
}

TEST_F(Finances, TheAverageRowAveragesTheClubsTitles) {
    // Titles won before the league's first season count in the clubs' rows and so in
    // their average, shown in tenths.
    Set_Team_Stat(0, TEAM_TITLES_BEFORE_START, 11);
    Set_Team_Stat(1, TEAM_TITLES_BEFORE_START, 2);
    Set_Team_Stat(0, TEAM_CONFERENCE_TITLES_BEFORE_START, 5);
    // Over eight clubs, 13 titles average 1.625, shown as 1.6, and a 14th makes 1.75, shown as
    // 1.8, so the tenths are rounded. Column 2 goes from 5/8 to 6/8, and column 3 from 0 to 1/8.
    struct Case {
        int kind;
        const char* before_a_season;
        const char* after_a_title;
    } cases[] = {{1, "1.6", "1.8"}, {2, "0.6", "0.8"}, {3, "0.0", "0.1"}};
    for (const Case& c : cases)
        EXPECT_EQ(Column(FINANCE_LEAGUE_ROW, c.kind), c.before_a_season) << c.kind;
    EXPECT_EQ(Column(0, 1), "11");
    // One season played, won by club 2.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    // Every club gets an outcome, so only club 2's 8 adds a title; that one outcome raises all
    // three columns.
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        Set_Team_Yearly_Int(team, 0, YEARLY_OUTCOME, team == 2 ? 8 : 0);
    for (const Case& c : cases)
        EXPECT_EQ(Column(FINANCE_LEAGUE_ROW, c.kind), c.after_a_title) << c.kind;
    EXPECT_EQ(Column(2, 1), "1");
}

// The league's last season's titles count once its champion is known, though its season
// index never moves on.
TEST_F(Finances, TheLastSeasonsTitlesCountOnceItIsOver) {
    const int last = NUMBER_OF_SEASONS - 1;
    Set_User_Preference(PREFERENCE_SEASON_INDEX, last);
    Set_Team_Yearly_Int(2, last, YEARLY_OUTCOME, 8);
    Set_Team_Yearly_Int(5, last, YEARLY_OUTCOME, 7);
    // Outcome 8 counts in columns 1 and 2; outcome 7 counts in 2 and 3 but not in 1.
    struct Case {
        int team, kind;
        const char *under_way, *over;
    } cases[] = {{2, 1, "0", "1"}, {2, 2, "0", "1"}, {5, 1, "0", "0"}, {5, 2, "0", "1"}, {5, 3, "0", "1"}};
    for (const Case& c : cases)
        EXPECT_EQ(Column(c.team, c.kind), c.under_way) << c.team << " " << c.kind;
    // Nothing but this call changes between the two loops, so it alone makes the stored outcomes
    // count.
    Finish_Last_Season(2);
    for (const Case& c : cases)
        EXPECT_EQ(Column(c.team, c.kind), c.over) << c.team << " " << c.kind;
}

TEST(Finance_Rows, TheAverageRowFollowsTheConferenceSize) {
    struct Case {
        int teams;
        int average_row;
    } cases[] = {{32, 17}, {34, 17}, {20, 11}};
    for (const Case& c : cases) {
        Fixture_Options options;
        options.teams = c.teams;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        int in_conference = Count_League_Teams(0);
        // The average row leaves one blank row after the clubs, but never goes past row 17. Ten
        // clubs fill rows 0 to 9, row 10 is blank and row 11 holds the average; seventeen clubs
        // leave no room for the blank, so the average follows at once.
        for (int r = 0; r < 18; ++r) {
            int code = Get_Finance_Row_Code(0, r);
            if (r < in_conference)
                EXPECT_GE(code, 0) << c.teams << " row " << r;
            else
                EXPECT_EQ(code, r == c.average_row ? -1 : NO_TEAM) << c.teams << " row " << r;
        }
    }
}
}  // namespace
