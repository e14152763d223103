// Importing contracts: the salaries file's columns and its misses, the league minimum,
// consistent contract fields, the historical cap's target, cap hits and the bonuses a
// club over the cap loses first, and the cap-room file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "import/contracts_import.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/injuries.h"
#include "players/salaries.h"
#include "setup/new_game.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
const char* const SALARIES_HEADER = "VardenID,PlayerID,2020 Team,Uniform,FirstName,LastName,Position,Depth Chart,"
                                    "Weeks Out,Reason Out,Years Remaining,Average Salary,Signing Bonus,"
                                    "Contract Years,Cap Hit";

// Two clubs, "Ardor Owls" (AAA) and "Brun Hawks" (BBB).
void Set_Up_Contract_League(int year) {
    Set_Up_Player_League(2);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_Up_Fixture_Team(0, 0, "Ardor", "Owls", 0);
    Set_Up_Fixture_Team(1, 4, "Brun", "Hawks", 0);
    Set_Team_String("AAA", 0, TEAM_ABBREVIATION);
    Set_Team_String("BBB", 1, TEAM_ABBREVIATION);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    std::filesystem::create_directories("Input/Stats");
}

void Contract(int team, int slot, int salary, int bonus, int years, int length, int experience = 4) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    Set_Player_Vital_Stat(t, s, VITAL_SALARY, salary);
    Set_Player_Vital_Stat(t, s, VITAL_SIGNING_BONUS, bonus);
    Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT, years);
    Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_LENGTH, length);
    Set_Player_Vital_Stat(t, s, VITAL_EXPERIENCE, experience);
}

int Vital(int team, int slot, int stat) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), stat);
}

int64_t Payroll(int team) {
    return int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000;
}
}  // namespace

TEST(ContractsImport, SalaryLinesAndTheirMisses) {
    Logged_Lines log;
    Set_Up_Contract_League(2019);
    Put_Player(0, 0, 101, POS_QB);
    Set_Player_Database_ID(0, 0, "VaAb01");
    Put_Player(0, 1, 102, POS_WR);
    Put_Player(1, 0, 103, POS_CB);
    Set_Player_First_Name(1, 0, "Rex");
    Set_Player_Last_Name(1, 0, "Vane");
    Put_Player(1, 1, 104, POS_LB);
    Contract(1, 1, 900, 0, 2, 2);
    int sprain = Find_Injury_By_String("broken toe");
    ASSERT_GT(sprain, 0);
    Write_Whole_File("Input/Stats/2019_salaries.csv",
                     std::string(SALARIES_HEADER) + "\n" +
                         "vaab01,,AAA,12,A,B,QB,1,$3,broken toe,4,$1250000,$2000000,5,$1650000\n" +
                         ",102,AAA,80,C,D,WR,1,0,broken toe,-2,-500,,0,-1\n" +
                         ",,BBB,21,Rex,Vane,CB,1,,,,99999999999999,,,\n" +
                         ",,CCC,7,Max,Nobody,K,1,,,,1000000,,,\n" + ",104,BBB,50,F,G,LB,1,,,3,,,,\n" +
                         ",,AAA,21,Rex,Vane,QB,1,,,,1000000,,,");  // found by name, the last line
    Load_Salaries_File();
    EXPECT_EQ(Vital(0, 0, VITAL_WEEKS_OUT), 3);
    EXPECT_EQ(Vital(0, 0, VITAL_INJURY), sprain);
    EXPECT_EQ(Vital(0, 0, VITAL_CONTRACT_YEARS_LEFT), 4);
    EXPECT_EQ(Vital(0, 0, VITAL_SALARY), 1250);
    EXPECT_EQ(Vital(0, 0, VITAL_SIGNING_BONUS), 2000);
    EXPECT_EQ(Vital(0, 0, VITAL_CONTRACT_LENGTH), 5);
    EXPECT_EQ(Vital(0, 0, VITAL_CAP_HIT), 1650000);
    EXPECT_EQ(Vital(0, 0, VITAL_WORK_MARK), 1);
    // Negative figures read as 0, counts as at least 1; no weeks out, no injury.
    EXPECT_EQ(Vital(0, 1, VITAL_INJURY), -1);
    EXPECT_EQ(Vital(0, 1, VITAL_CONTRACT_YEARS_LEFT), 1);
    EXPECT_EQ(Vital(0, 1, VITAL_SALARY), 0);
    EXPECT_EQ(Vital(0, 1, VITAL_CONTRACT_LENGTH), 1);
    EXPECT_EQ(Vital(0, 1, VITAL_CAP_HIT), 0);
    EXPECT_EQ(Vital(0, 1, VITAL_WORK_MARK), 0);
    // A salary past the int range in thousands is held there; the later line of the same
    // player (by name) wins.
    EXPECT_EQ(Vital(1, 0, VITAL_SALARY), 1000);
    // Every salary starts at 0: an empty salary column leaves it so.
    EXPECT_EQ(Vital(1, 1, VITAL_SALARY), 0);
    EXPECT_EQ(Vital(1, 1, VITAL_CONTRACT_YEARS_LEFT), 3);
    EXPECT_EQ(Read_Whole_File("Input/Stats/Salaries-Missing.csv"), "Max,Nobody,CCC,K\n");
    // Then the minimum, the difference off the bonus.
    Contract(1, 1, 0, 1000, 2, 3);
    Raise_Salaries_To_Minimum();
    int minimum = Get_Minimum_Salary(4);
    EXPECT_EQ(Vital(1, 1, VITAL_SALARY), minimum);
    EXPECT_EQ(Vital(1, 1, VITAL_SIGNING_BONUS), std::max(0, 1000 - minimum * 3));
}

TEST(ContractsImport, OnlySeasonsAfter2016ReadSalaries) {
    Logged_Lines log;
    Set_Up_Contract_League(2016);
    Put_Player(0, 0, 101, POS_QB);
    Contract(0, 0, 5000, 0, 2, 2);
    Clear_Headless_Messages();
    Load_Salaries_File();
    EXPECT_EQ(Vital(0, 0, VITAL_SALARY), 5000);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2017);
    Load_Salaries_File();
    EXPECT_EQ(Vital(0, 0, VITAL_SALARY), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text.rfind("Unable to open input/stats/2017_salaries.csv. Please read", 0), 0u);
}

TEST(ContractsImport, ContractFieldsAreMadeConsistent) {
    Logged_Lines log;
    Set_Up_Contract_League(2019);
    Put_Player(0, 0, 101, POS_QB);
    Contract(0, 0, 10, 0, 0, 0, 3);
    Put_Player(0, 1, 102, POS_QB);
    Contract(0, 1, 5000, 0, 4, 2);
    Fix_Imported_Contracts();
    EXPECT_EQ(Vital(0, 0, VITAL_SALARY), Get_Minimum_Salary(3));
    EXPECT_EQ(Vital(0, 0, VITAL_CONTRACT_YEARS_LEFT), 1);
    EXPECT_EQ(Vital(0, 0, VITAL_CONTRACT_LENGTH), 1);
    EXPECT_EQ(Vital(0, 1, VITAL_SALARY), 5000);
    EXPECT_EQ(Vital(0, 1, VITAL_CONTRACT_LENGTH), 4);
}

TEST(ContractsImport, TheHistoricalCapsTarget) {
    Logged_Lines log;
    struct Case {
        int year;
        int cap;
        int64_t target;  // 0: as worked out from the inflation factor
    } cases[] = {{1960, 0, 0}, {1995, 37100000, 35245000}};
    for (const Case& c : cases) {
        Set_Up_Contract_League(c.year);
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, c.cap);
        Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 123);
        for (int team = 0; team < 2; ++team)
            for (int slot = 0; slot < 5; ++slot) {
                Put_Player(team, slot, 100 * team + slot + 1, POS_QB);
                Contract(team, slot, 800 + 300 * slot + 50 * team, 100 * slot, 3, 3);
            }
        Contract(0, 4, Get_Minimum_Salary(4), 0, 1, 1);
        int64_t target = c.target ? c.target : std::llround(std::llround(123.0 * 198200000 / 1000) * 95.0 / 100.0);
        // The same league scaled to the target by hand is the oracle.
        auto copy = std::make_unique<UNIVERSE_DATA>(Universe);
        Scale_League_Salaries(target);
        std::vector<int> expected;
        for (int team = 0; team < 2; ++team)
            for (int slot = 0; slot < 5; ++slot)
                expected.push_back(Vital(team, slot, VITAL_SALARY));
        Universe = *copy;
        Scale_Salaries_To_Historical_Cap();
        std::vector<int> scaled;
        for (int team = 0; team < 2; ++team)
            for (int slot = 0; slot < 5; ++slot)
                scaled.push_back(Vital(team, slot, VITAL_SALARY));
        EXPECT_EQ(scaled, expected) << c.year;
        EXPECT_NE(scaled[0], 800) << c.year;  // scaled at all
        EXPECT_EQ(Vital(0, 4, VITAL_SALARY), Get_Minimum_Salary(4)) << c.year;  // the minimum is never scaled
    }
}

TEST(ContractsImport, AClubAtItsTargetKeepsItsContracts) {
    Logged_Lines log;
    Set_Up_Contract_League(1990);
    for (int team = 0; team < 2; ++team)
        for (int slot = 0; slot < 3; ++slot) {
            Put_Player(team, slot, 10 * team + slot + 1, POS_QB);
            Contract(team, slot, 1000 + 100 * slot, 300, 3, 3);
        }
    ASSERT_EQ(Payroll(0), Payroll(1));
    EXPECT_EQ(Scale_League_Salaries(Payroll(0)), 1000);
    EXPECT_EQ(Vital(1, 2, VITAL_SALARY), 1200);
    Set_Up_Contract_League(1990);
    EXPECT_EQ(Scale_League_Salaries(1000000), 0);  // no payroll anywhere
}

TEST(ContractsImport, BonusesOfTheShortestContractsGoFirst) {
    Logged_Lines log;
    Set_Up_Contract_League(2019);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 1000000);
    for (int years = 1; years <= 5; ++years) {
        Put_Player(0, years - 1, years, POS_QB);
        Contract(0, years - 1, 1000, 4000, years, 1);  // each bonus counts 4,000 this year
    }
    int64_t payroll = Payroll(0);
    // Room for the payroll less the one- and two-year bonuses: those go, the rest stay.
    Clear_Bonuses_To_Fit(0, payroll - 8000000);
    std::vector<int> bonuses;
    for (int slot = 0; slot < 5; ++slot)
        bonuses.push_back(Vital(0, slot, VITAL_SIGNING_BONUS));
    EXPECT_EQ(bonuses, (std::vector<int>{0, 0, 4000, 4000, 4000}));
    // Far over: up to the four-year contracts, never a longer one.
    Clear_Bonuses_To_Fit(0, 0);
    EXPECT_EQ(Vital(0, 3, VITAL_SIGNING_BONUS), 0);
    EXPECT_EQ(Vital(0, 4, VITAL_SIGNING_BONUS), 4000);
}

TEST(ContractsImport, CapHitsCorrectSalaries) {
    Logged_Lines log;
    Set_Up_Contract_League(2019);
    Put_Player(0, 0, 1, POS_QB);
    Contract(0, 0, 2000, 0, 2, 2);
    Set_Player_Vital_Stat(0, 0, VITAL_CAP_HIT, 3000000);
    Put_Player(0, 1, 2, POS_QB);
    Contract(0, 1, 5000, 0, 2, 2);
    Set_Player_Vital_Stat(0, 1, VITAL_CAP_HIT, 1000);  // far below his salary
    // Far under the target: a cap hit above the impact raises the salary to it.
    Fit_Payroll_To_Cap_Hits(0, Payroll(0) + 10000000);
    EXPECT_EQ(Vital(0, 0, VITAL_SALARY), 3000);
    EXPECT_EQ(Vital(0, 1, VITAL_SALARY), 5000);
    // Over the target: a cap hit below the impact lowers it, not under the minimum.
    Fit_Payroll_To_Cap_Hits(0, 0);
    EXPECT_EQ(Vital(0, 0, VITAL_SALARY), 3000);
    EXPECT_EQ(Vital(0, 1, VITAL_SALARY), Get_Minimum_Salary(4));
}

TEST(ContractsImport, TheCapRoomFile) {
    Logged_Lines log;
    Set_Up_Contract_League(2019);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 20000000);
    for (int team = 0; team < 2; ++team) {
        Put_Player(team, 0, team + 1, POS_QB);
        Contract(team, 0, 15000, team == 0 ? 8000 : 4000, 1, 1);
    }
    Write_Whole_File("Input/Stats/2019_caproom.csv",
                     "Ardor Owls,1000000\nNowhere Eagles,5\n,7\nBrun Hawks,$25000000\nUnknown At The End,1");
    Clear_Headless_Messages();
    Load_Cap_Room_File();
    EXPECT_EQ(Vital(0, 0, VITAL_SIGNING_BONUS), 0);     // 23,000,000 against a target of 19,000,000
    EXPECT_EQ(Vital(1, 0, VITAL_SIGNING_BONUS), 4000);  // under the cap, whatever the room says
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Import Warning");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Error in input/stats/2019_caproom.csv. Can't find team: Nowhere Eagles");
    // A missing file is silent.
    std::filesystem::remove("Input/Stats/2019_caproom.csv");
    Clear_Headless_Messages();
    Load_Cap_Room_File();
    EXPECT_TRUE(Get_Headless_Messages().empty());
}
