// Schedules of old seasons read from files made in the test: a balanced year is taken, an
// earlier year stands in for a missing one, and what does not fit is refused and cleared.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/preferences.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "season/schedule_builder.h"
#include "season/schedule_files.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {

std::string Name(int team) {
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(team, name);
    return name;
}

void Make_League(int year) {
    Fixture_Options options;
    options.teams = 4;
    options.rosters = false;
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 12);
    Clear_All_Scheduled_Games();
}

void Write_File(const Scoped_Work_Dir& dir, const std::string& name, const std::string& body) {
    std::filesystem::create_directories(dir.Path() / "Input" / "Schedules");
    Write_Whole_File(dir.File("Input/Schedules/" + name), "Week,Away_Team,Home_Team,Day,Date\n" + body);
}

// Two weeks in which every team of the four plays.
std::string Balanced_Weeks() {
    return "1," + Name(0) + "," + Name(1) + ",Sun,9/10\n1," + Name(2) + "," + Name(3) + ",Sun,9/10\n" + "2," +
           Name(1) + "," + Name(2) + ",Sun,9/17\n2," + Name(3) + "," + Name(0) + ",Sun,9/17";
}

int Games_Of(int team) {
    int games = 0;
    for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week)
        games += Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) != 0;
    return games;
}
}  // namespace

TEST(ScheduleFiles, BalancedYearIsImported) {
    Scoped_Work_Dir dir;
    Make_League(1970);
    Write_File(dir, "1970-NFL.csv", Balanced_Weeks());  // no newline after the last line
    EXPECT_EQ(Import_Season_Schedule(), 1);
    EXPECT_EQ(Get_Team_Schedule_Stat(1, 0, SCHEDULE_OPPONENT), 1);   // team 0 visits team 1
    EXPECT_EQ(Get_Team_Schedule_Stat(0, 1, SCHEDULE_OPPONENT), 4);   // team 3 visits team 0 in week 2
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(Games_Of(team), 2);
}

TEST(ScheduleFiles, EarlierYearStandsInForAMissingOne) {
    Scoped_Work_Dir dir;
    Make_League(1971);
    Write_File(dir, "1969-AFL.csv", Balanced_Weeks());
    EXPECT_EQ(Import_Season_Schedule(), 1);
    EXPECT_EQ(Games_Of(0), 2);
}

TEST(ScheduleFiles, UnbalancedOrUnknownYearsAreRefusedAndCleared) {
    Scoped_Work_Dir dir;
    Make_League(1955);
    Write_File(dir, "1955-NFL.csv", "1,Nowhere Nobodies,Elsewhere Others,Sun,9/10\n");
    Write_File(dir, "1954-NFL.csv", "1," + Name(0) + "," + Name(1) + ",Sun,9/10\n");  // teams 2, 3 idle
    EXPECT_EQ(Import_Season_Schedule(), 0);
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(Games_Of(team), 0);
}

TEST(ScheduleFiles, BadLinesArePassedOver) {
    Scoped_Work_Dir dir;
    Make_League(1970);
    std::string a = Name(0), b = Name(1), c = Name(2), d = Name(3);
    Write_File(dir, "1970-NFL.csv",
               "18," + a + "," + b + "\n0," + a + "," + b + "\nx," + a + "," + b + "\n3," + a + ",Nobody Here\n" +
                   "4," + a + "," + b + "\n4," + c + "," + b + "\n4," + c + "," + d + "\n");
    Import_Schedule_File("Input/Schedules/1970-NFL.csv");
    EXPECT_EQ(Games_Of(0), 1);
    EXPECT_EQ(Get_Team_Schedule_Stat(1, 3, SCHEDULE_OPPONENT), 1);  // the second game for team 1 is refused
    EXPECT_EQ(Get_Team_Schedule_Stat(3, 3, SCHEDULE_OPPONENT), 3);
    EXPECT_EQ(Is_Schedule_Balanced(), 1);
    Import_Schedule_File("Input/Schedules/missing.csv");
}

TEST(ScheduleFiles, BalanceIsJudgedWithinEachConference) {
    Make_League(1970);
    EXPECT_EQ(Is_Schedule_Balanced(), 0);  // no game at all
    int east = -1, west = -1;
    for (int team = 0; team < 4; ++team)
        (Get_Team_Division(team) / 4 == 0 ? east : west) = team;
    ASSERT_GE(east, 0);
    ASSERT_GE(west, 0);
    // Two teams of one conference play; the other conference is idle and balanced.
    int first = -1, second = -1;
    for (int team = 0; team < 4; ++team)
        if (Get_Team_Division(team) / 4 == 0)
            (first < 0 ? first : second) = team;
    Schedule_Game(first, second, 0, 0);
    EXPECT_EQ(Is_Schedule_Balanced(), 1);
    Schedule_Game(east, west, 1, 0);
    EXPECT_EQ(Is_Schedule_Balanced(), 0);
}
