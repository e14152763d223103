// The importers one after another on the fixture statistics files, as a build runs them:
// who is placed where, which season lines remain, what the rows and contracts hold, and
// what the files that could not be placed leave behind.
#include <gtest/gtest.h>

#include <string>

#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/salaries.h"
#include "tests/support/import_fixture.h"
#include "tests/support/log_lines.h"

namespace {
bool Find(int id, TNUM* team, INDEX* slot) {
    return Get_Player_ID_Team_And_Slot(team, slot, id);
}
}  // namespace

TEST(FixtureImport, TheWholeChain) {
    Logged_Lines log;
    Clear_Headless_Messages();
    Import_Fixture_League();
    ASSERT_EQ(Get_Number_Of_Teams(), 4);
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(Get_Number_Of_Players(static_cast<TNUM>(team)), 12) << team;
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 2);
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, 3, TEAM_NICKNAME);
    EXPECT_STREQ(text, "Comets");  // sorted: Los Angeles last
    TNUM team;
    INDEX slot;
    EXPECT_FALSE(Find(7500, &team, &slot));  // on no roster of the season
    // The first player: a passer of Ardor whose three past seasons remain as lines.
    ASSERT_TRUE(Find(7000, &team, &slot));
    EXPECT_EQ(team, 0);
    EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_POSITION), POS_QB);
    EXPECT_EQ(Count_Player_Season_Lines(team, slot), 3);
    EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE), 3);
    EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD), (3 + 1) * 10000 + 2018);  // RAM: the LA club
    int line_attempts = 0;
    for (int n = 0; n < 3; ++n)
        line_attempts += Get_Season_Line_Stat(Get_Player_Season_Line(team, slot, n), 2);
    EXPECT_EQ(Get_Player_Stat(team, slot, SEASON_CAREER, 2), line_attempts);
    EXPECT_GT(Get_Player_Stat(team, slot, SEASON_PROJECTION, 2), line_attempts);
    // The 2016 line under a former abbreviation of the LA club was placed with that club;
    // its total over two clubs was not.
    ASSERT_TRUE(Find(7002, &team, &slot));
    int clubs_of_2016 = 0;
    for (int n = 0; n < Count_Player_Season_Lines(team, slot); ++n) {
        int line = Get_Player_Season_Line(team, slot, n);
        if (Get_Season_Line_Year(line) == 2016) {
            ++clubs_of_2016;
            EXPECT_EQ(Get_Season_Line_Team(line), 3);
        }
    }
    EXPECT_EQ(clubs_of_2016, 1);
    // Injured on the roster of a recent season.
    ASSERT_TRUE(Find(7005, &team, &slot));
    EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT), 3);
    // Contracts: everyone at least on the minimum, the misses file names the unknown.
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        int experience = Get_Player_Vital_Stat(t, s, VITAL_EXPERIENCE);
        EXPECT_GE(Get_Player_Vital_Stat(t, s, VITAL_SALARY), Get_Minimum_Salary(experience < 0 ? 0 : experience));
        EXPECT_GE(Get_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT), 1);
    });
    EXPECT_EQ(Read_Whole_File("Input/Stats/Salaries-Missing.csv"), "Max,Nobody,ARD,K\n");
    // Only the seasons before 2018 remain as lines.
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        for (int n = 0; n < Count_Player_Season_Lines(t, s); ++n)
            EXPECT_LT(Get_Season_Line_Year(Get_Player_Season_Line(t, s, n)), 2018);
    });
    // What was told: the cap room's unknown club.
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Error in input/stats/2018_caproom.csv. Can't find team: Nowhere Eagles");
}
