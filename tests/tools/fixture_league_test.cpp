// The fixture league: a valid league of any size 2..36, the same for the same seed, that
// survives the file byte for byte and comes out of a load as it went in.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
Fixture_Options Options(int teams, uint32_t seed) {
    Fixture_Options options;
    options.teams = teams;
    options.seed = seed;
    return options;
}

std::string Team_Text(int team, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, index);
    return text;
}

// The comparison yields 0 or 1, so adding it counts the matching slots.
int Count_Position(int team, int position) {
    int count = 0;
    for (int slot = 0; slot < Get_Number_Of_Players(static_cast<TNUM>(team)); ++slot)
        count += Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION) == position;
    return count;
}
}  // namespace

TEST(FixtureLeague, EverySizeIsAValidLeague) {
    // The assertion on the build ends the test at the first size that fails, since the checks
    // below would otherwise read the league of the size before.
    for (int teams = 2; teams <= MAX_LEAGUE_TEAMS; ++teams) {
        ASSERT_TRUE(Build_Fixture_League(Options(teams, 3))) << teams;
        EXPECT_EQ(Get_Number_Of_Teams(), teams);
        EXPECT_EQ(Get_Team_Count_Cache(), teams);
        EXPECT_EQ(Get_Number_Of_Leagues(), 2) << teams;
        // Summed over the eight divisions and compared with the league size, so a team left out of
        // the divisions shows up even when each division looks sound.
        int placed = 0;
        for (int division = 0; division < 8; ++division) {
            int in_division = Count_Division_Teams(division);
            placed += in_division;
            char name[DIVISION_NAME_SIZE];
            Get_Division_Name(division, name);
            EXPECT_NE(name[0], '\0') << teams << ": division " << division;
            // Places fill from the front: a division of three has teams in places 0, 1 and 2 and
            // NO_TEAM in the remaining places.
            for (int place = 0; place < DIVISION_PLACES; ++place)
                EXPECT_EQ(Universe.division_standings[division][place] == NO_TEAM, place >= in_division);
        }
        EXPECT_EQ(placed, teams);
        for (int team = 0; team < teams; ++team) {
            if (team > 0) {
                // The comparison is strict, so two teams with the same location fail too.
                EXPECT_LT(Team_Text(team - 1, TEAM_LOCATION), Team_Text(team, TEAM_LOCATION)) << "sorted by location";
            }
            EXPECT_EQ(std::string(Universe.cities[Get_Team_Stat(team, TEAM_CITY)].name), Team_Text(team, TEAM_LOCATION));
            EXPECT_GE(Get_Team_Stadium_Stat(team, STADIUM_CAPACITY), 55000);
            int games = 0;
            // An opponent of 0 marks a week without a game.
            for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week)
                games += Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) != 0;
            // With an odd number of teams one team rests each week.
            int rests = teams % 2 == 0 ? 0 : (16 + teams - 1) / teams;
            EXPECT_LE(games, 16) << teams << ": team " << team;
            EXPECT_GE(games, 16 - rests) << teams << ": team " << team;
        }
        EXPECT_EQ(Get_Season_Calendar_Value(0), 16);
    }
}

TEST(FixtureLeague, RostersHoldEveryPosition) {
    ASSERT_TRUE(Build_Fixture_League(Options(6, 11)));
    for (int team = 0; team < 6; ++team) {
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
            EXPECT_EQ(Count_Position(team, position), Get_Fixture_Position_Count(position)) << team << "/" << position;
        INDEX kick = Get_Team_Returner(team, KICK_RETURNER);
        EXPECT_EQ(kick, Universe.teams[team].returners[KICK_RETURNER]) << "the stored returner stands";
    }
    // Players without a team are held under team numbers of their own, which the loop over the six
    // teams does not reach.
    EXPECT_GT(Get_Number_Of_Players(FREE_AGENT_TEAM), 0);
    EXPECT_GT(Get_Number_Of_Players(FIRST_DRAFT_POOL_TEAM), 0);
    EXPECT_EQ(Sanity_Check_Player_IDs(), 1) << "no identifier repeats";
    EXPECT_EQ(Get_Universe_Short(0), 420);
    EXPECT_EQ(Get_Universe_Short(3), 2350);
}

TEST(FixtureLeague, SameSeedSameLeague) {
    ASSERT_TRUE(Build_Fixture_League(Options(12, 42)));
    // Each build overwrites the one global Universe, so the first league has to be copied out
    // before the second is built.
    auto first = std::make_unique<UNIVERSE_DATA>();
    std::memcpy(first.get(), &Universe, sizeof Universe);
    ASSERT_TRUE(Build_Fixture_League(Options(12, 42)));
    // The whole block is compared byte by byte, so anything the builder leaves over from earlier
    // contents of Universe can make this fail, even in a field no getter reads.
    EXPECT_EQ(std::memcmp(first.get(), &Universe, sizeof Universe), 0);
    ASSERT_TRUE(Build_Fixture_League(Options(12, 43)));
    EXPECT_NE(std::memcmp(first.get(), &Universe, sizeof Universe), 0);
    // One below and one above the accepted range of 2 to 36 teams.
    EXPECT_FALSE(Build_Fixture_League(Options(1, 42)));
    EXPECT_FALSE(Build_Fixture_League(Options(37, 42)));
}

TEST(FixtureLeague, ThirtyTwoTeamsSurviveTheFile) {
    Scoped_Work_Dir dir;
    ASSERT_TRUE(Write_Fixture_League(Options(32, 9), "fixture.brx"));
    auto saved = std::make_unique<UNIVERSE_DATA>();
    // Relies on Write_Fixture_League leaving the league it wrote in Universe.
    std::memcpy(saved.get(), &Universe, sizeof Universe);
    auto block = std::make_unique<UNIVERSE_DATA>();
    FILE* file = std::fopen("fixture.brx", "rb");
    ASSERT_NE(file, nullptr);
    // The reader starts at the current file position, so the header must be skipped first.
    ASSERT_EQ(std::fseek(file, FILE_HEADER_SIZE, SEEK_SET), 0);
    // Reading into a separate block leaves Universe alone. The check is an EXPECT so that the file
    // is still closed when it fails.
    EXPECT_EQ(Read_Compressed_Universe(file, block.get(), ""), 1);
    std::fclose(file);
    EXPECT_EQ(std::memcmp(saved.get(), block.get(), sizeof(UNIVERSE_DATA)), 0);
}

TEST(FixtureLeague, LoadAndSaveChangeNothing) {
    Scoped_Work_Dir dir;
    ASSERT_TRUE(Write_Fixture_League(Options(32, 9), "first.brx"));
    // The two calls report success differently: Load_Game returns 1, Save_Game returns 0. Whatever
    // the load adjusts in Universe is written by the save and shows as a difference between the
    // files.
    ASSERT_EQ(Load_Game("first.brx"), 1);
    ASSERT_EQ(Save_Game("second.brx", nullptr), 0);
    std::string first = Read_Whole_File("first.brx");
    std::string second = Read_Whole_File("second.brx");
    // Two files that could not be read might both come back empty and compare equal, so emptiness
    // is ruled out first.
    ASSERT_FALSE(first.empty());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(first == second) << "the fixture is in the state a load leaves";
}
