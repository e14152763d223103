// The team record: a new team as the league editor adds it (the 36th and no more), its
// roster filled to the position minimums around the players it already has, and the
// stadium value, including a freed slot's missing city and a value past 32 bits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "league/cities.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/roster.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/name_pools.h"
#include "season/team_record.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
// The name lists the new players draw from, in the scratch folder the log lives in.
void Copy_Name_Files(const Logged_Lines&) {
    for (const char* name : {"names/first.txt", "names/last.txt"}) {
        std::filesystem::create_directories("names");
        std::filesystem::copy_file(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game" / name, name);
    }
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines(FIRST_NAME_FILE));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines(LAST_NAME_FILE));
}

// A league of the given teams in 2019 at the base inflation.
void Set_Up_League(int teams) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    Seed_Random_Number(7);
}

std::string Team_Text(int team, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, index);
    return text;
}

std::vector<int> Player_Ids(int team) {
    std::vector<int> ids;
    for (int slot = 0; slot < Get_Number_Of_Players(static_cast<TNUM>(team)); ++slot)
        ids.push_back(Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)));
    return ids;
}
}  // namespace

TEST(NewTeam, AddNewTeamMakesTheThirtySixthTeamAndNoMore) {
    Logged_Lines log;
    Copy_Name_Files(log);
    Set_Up_League(35);
    log.Clear();

    EXPECT_EQ(Add_New_Team(1), 35);
    EXPECT_EQ(Get_Number_Of_Teams(), 36);
    EXPECT_EQ(Team_Text(35, TEAM_ABBREVIATION), "XXX");
    EXPECT_EQ(Team_Text(35, TEAM_LOCATION), "[Empty");
    EXPECT_EQ(Team_Text(35, TEAM_NICKNAME), "Team]");
    EXPECT_EQ(Team_Text(35, TEAM_STADIUM_NAME), "Generic Stadium");
    EXPECT_EQ(Get_Team_Stat(35, TEAM_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_Stat(35, TEAM_RUN_PASS_BALANCE), 10);
    for (int position = 0; position < 15; ++position)
        EXPECT_GE(Count_Team_Position_Players(35, position), NEW_TEAM_POSITION_MINIMUM[position]) << position;
    EXPECT_GE(Get_Number_Of_Players(35), 57);
    const int stadium[8] = {55000, 0, 0, 2019, 41000000, 1000, 1000, 1000};
    for (int code = 0; code < 8; ++code)
        EXPECT_EQ(Get_Team_Stadium_Stat(35, code), stadium[code]) << code;
    // The freed slot names city -1: the value is that of a city of zeros, and the read says so.
    EXPECT_NE(std::find(log.Errors().begin(), log.Errors().end(), "Invalid nCity in Get_City_Stat(-1,0)"),
              log.Errors().end());
    for (int round = 0; round < 7; ++round)
        EXPECT_EQ(Get_Draft_Pick_Owner(2, round, 35), 35);
    EXPECT_GT(Get_Team_Financial_Stat(35, FINANCE_CASH), 0);
    EXPECT_GT(Get_Team_Financial_Stat(35, 1), 0) << "a ticket price";

    auto before = std::make_unique<UNIVERSE_DATA>();
    std::memcpy(before.get(), &Universe, sizeof(UNIVERSE_DATA));
    EXPECT_EQ(Add_New_Team(1), -1);
    EXPECT_EQ(std::memcmp(before.get(), &Universe, sizeof(UNIVERSE_DATA)), 0);
}

TEST(NewTeam, FillTeamRosterKeepsItsPlayersAndAddsOnlyWhatIsMissing) {
    Logged_Lines log;
    Copy_Name_Files(log);
    Set_Up_League(2);
    // Two quarterbacks and six running backs (two more than needed) already signed.
    const int held[][2] = {{101, 0}, {102, 0}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 1}};
    for (int team : {1, int{FREE_AGENT_TEAM}})
        for (int n = 0; n < 8; ++n)
            Put_Player(team, n, held[n][0] + 100 * team, held[n][1]);

    // The free agents show the order: kept players first, then the new ones by position.
    Fill_Team_Roster(FREE_AGENT_TEAM);
    std::vector<int> ids = Player_Ids(FREE_AGENT_TEAM);
    ASSERT_EQ(ids.size(), 57u - 2 - 4 + 8);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(ids[static_cast<size_t>(n)], held[n][0] + 100 * FREE_AGENT_TEAM);
    std::vector<int> new_positions;
    for (int slot = 8; slot < static_cast<int>(ids.size()); ++slot)
        new_positions.push_back(Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(slot), VITAL_POSITION));
    EXPECT_TRUE(std::is_sorted(new_positions.begin(), new_positions.end()));
    EXPECT_EQ(new_positions.front(), 0) << "one quarterback was missing";
    EXPECT_EQ(Count_Team_Position_Players(FREE_AGENT_TEAM, 1), 6);

    // A league team then has its depth chart set; every player it held is still there.
    Fill_Team_Roster(1);
    ids = Player_Ids(1);
    EXPECT_EQ(ids.size(), 57u - 2 - 4 + 8);
    for (int n = 0; n < 8; ++n)
        EXPECT_NE(std::find(ids.begin(), ids.end(), held[n][0] + 100), ids.end()) << held[n][0];
    for (int position = 0; position < 15; ++position)
        EXPECT_GE(Count_Team_Position_Players(1, position), NEW_TEAM_POSITION_MINIMUM[position]) << position;
}

TEST(NewTeam, StadiumValueFromBuildingMarketAndIncome) {
    Logged_Lines log;
    Set_Up_League(1);
    Set_City_Name(0, "Metropolis");
    struct Case {
        const char* what;
        int city, population, income;
        int capacity, structure, surface, convenience, comfort, sight_lines;
        int value;
    } cases[] = {
        // C = 165,000,000, V1 = 82,500,000, V2 = V3 = 41,250,000.
        {"a new team in a city of no income", 0, 1000000, 0, 55000, 0, 0, 1000, 1000, 1000, 41000000},
        {"a freed slot's city -1 reads as zeros", -1, 0, 0, 55000, 0, 0, 1000, 1000, 1000, 41000000},
        // C = 186,000,000 and no grass: 46,500,000 rounds up to 47 millions.
        {"domed, artificial turf", 0, 1000000, 0, 55000, 1, 1, 1000, 1000, 1000, 47000000},
        // k = 1000, m = u = w = 1000: every factor is 1.
        {"an average city", 0, 1000000, 25000, 55000, 0, 0, 1000, 1000, 1000, 165000000},
        {"poor levels", 0, 1000000, 25000, 55000, 0, 0, 800, 800, 800, 127000000},
        // V1 alone passes 2^31: 283,750,000 x 17,367 / 2000.
        {"a big rich city, excellent levels", 0, 8336817, 40898, 82500, 2, 0, 1200, 1200, 1200, MAX_STADIUM_VALUE},
    };
    for (const Case& c : cases) {
        Set_City_Stat(0, CITY_POPULATION, c.population);
        Set_City_Stat(0, CITY_INCOME, c.income);
        Set_Team_Stat(0, TEAM_CITY, c.city);
        const int stadium[][2] = {{STADIUM_CAPACITY, c.capacity}, {STADIUM_STRUCTURE, c.structure},
                                  {STADIUM_SURFACE, c.surface},   {STADIUM_CONVENIENCE, c.convenience},
                                  {STADIUM_COMFORT, c.comfort},   {STADIUM_SIGHT_LINES, c.sight_lines}};
        for (const auto& s : stadium)
            Set_Team_Stadium_Stat(0, s[0], s[1]);
        EXPECT_EQ(Compute_Stadium_Value(0), c.value) << c.what;
    }
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid nCity in Get_City_Stat(-1,0)",
                                                       "Invalid nCity in Get_City_Stat(-1,3)"}));
}
