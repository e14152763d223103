// The player ratings file: its header, the walk of the teams, the row rule of the first
// week, the ratings as whole numbers (and the repair the reads leave behind), separators
// inside names, and rows lost to a failing disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/team.h"
#include "platform/files.h"
#include "players/ratings_from_stats.h"
#include "reports/ratings_export.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
const char* const PATH = "Output/Ratings/1999_Player_Ratings.csv";

std::vector<std::string> File_Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(Read_Whole_File(path));
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> columns;
    std::string column;
    std::istringstream in(line);
    while (std::getline(in, column, ','))
        columns.push_back(column);
    if (!line.empty() && line.back() == ',')
        columns.push_back("");
    return columns;
}

void Put_Keyed_Player(int team, int slot, int id, int position) {
    Put_Player(team, slot, id, position);
    Set_Player_Database_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot), ("Key" + std::to_string(id)).c_str());
}

// Three league teams (the middle one a free slot that still holds a player), players
// with identifiers, the free agents and the draft pool.
void Set_Up_Export_League() {
    Set_Up_Player_League(3);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1999);
    Set_Team_String("AAA", 0, TEAM_ABBREVIATION);
    Set_Team_String("CCC", 2, TEAM_ABBREVIATION);
    Put_Keyed_Player(0, 0, 1, POS_QB);
    Put_Keyed_Player(0, 1, 2, POS_LB);
    Put_Keyed_Player(1, 0, 3, POS_WR);
    Put_Keyed_Player(2, 0, 4, POS_K);
    Put_Keyed_Player(FREE_AGENT_TEAM, 0, 5, POS_QB);
    Put_Keyed_Player(FIRST_DRAFT_POOL_TEAM, 0, 6, POS_QB);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_FREE_SLOT);
}
}  // namespace

TEST(RatingsExport, HeaderAndTheWalkOfTheTeams) {
    Logged_Lines log;
    Set_Up_Export_League();
    std::filesystem::create_directories("Output/Ratings");
    Write_Whole_File(PATH, "an old file\n");
    Set_Player_Vital_Stat(0, 1, VITAL_POSITION, POS_LB);
    Universe.teams[0].players[1].expanded_position = 33;  // OLB
    Universe.teams[0].players[0].expanded_position = 0;
    Universe.teams[2].players[0].expanded_position = 99;
    EXPECT_EQ(Export_Player_Ratings_File(ALL_POSITIONS, 1999), 4);
    std::vector<std::string> lines = File_Lines(PATH);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "PlayerID,1999_Team,Number,First,Last,Position,Accuracy,Distance,Control,Red Zone,Mobility,Speed,Power,"
              "Quickness,Vision,Receiving,Hands,Kick Returns,Punt Returns,Pass Blocking,Run Blocking,Discipline,Run "
              "Defense,Pass Rush,Coverage,Turnovers,Tackling,FG Accuracy,FG Power,Punt Accuracy,Punt Power,Durability");
    EXPECT_EQ(Columns(lines[0]).size(), 32u);
    std::string sixty;
    for (int n = 0; n < 26; ++n)
        sixty += ",60";
    EXPECT_EQ(lines[1], "Key1,AAA,F1,L1,QB,QB" + sixty);
    EXPECT_EQ(lines[2], "Key2,AAA,F2,L2,LB,OLB" + sixty);
    EXPECT_EQ(lines[3], "Key4,CCC,F4,L4,K," + sixty);
    EXPECT_EQ(lines[4], "Key5,\x96,F5,L5,QB,QB" + sixty);  // the free agents' team is the en dash
    EXPECT_EQ(Columns(lines[4]).size(), 32u);
    // One position only.
    EXPECT_EQ(Export_Player_Ratings_File(POS_QB, 1999), 2);
    EXPECT_EQ(File_Lines(PATH).size(), 3u);
}

TEST(RatingsExport, RowRuleRatingsAndSeparators) {
    Logged_Lines log;
    Set_Up_Export_League();
    Set_Player_Database_ID(0, 1, "");
    Set_Player_First_Name(0, 0, "A,B");
    Set_Player_Last_Name(0, 0, "Lee,\nJr");
    Universe.teams[0].players[0].ratings[RATING_SPEED] = 12.0f;
    Universe.teams[0].players[0].ratings[RATING_POWER] = 69.9f;
    Universe.teams[0].players[0].ratings[RATING_DURABILITY] = 150.0f;
    int durability = static_cast<int>(Get_Player_Rating_From_Stats(0, 0, RATING_DURABILITY));
    // At the first week of the first season a player without identifier is left out.
    EXPECT_EQ(Export_Player_Ratings_File(ALL_POSITIONS, 1999), 3);
    std::vector<std::string> lines = File_Lines(PATH);
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> row = Columns(lines[1]);
    ASSERT_EQ(row.size(), 32u);
    EXPECT_EQ(row[2], "A B");
    EXPECT_EQ(row[3], "Lee  Jr");
    EXPECT_EQ(row[11], "20");  // Speed: a stored 12 reads as 20 ...
    EXPECT_EQ(Universe.teams[0].players[0].ratings[RATING_SPEED], 20.0f);  // ... and stays so
    EXPECT_EQ(row[12], "69");
    EXPECT_EQ(row[31], std::to_string(durability));  // Durability from the statistics ...
    EXPECT_EQ(Universe.teams[0].players[0].ratings[RATING_DURABILITY], 150.0f);  // ... the stored one kept
    EXPECT_EQ(lines[2].rfind("Key4,", 0), 0u);
    // A week later he is written with an empty first column.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);
    EXPECT_EQ(Export_Player_Ratings_File(ALL_POSITIONS, 1999), 4);
    lines = File_Lines(PATH);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].rfind(",AAA,F2,L2,LB,", 0), 0u);
}

TEST(RatingsExport, RowsLostToTheDiskAreNotCounted) {
    Logged_Lines log;
    Set_Up_Export_League();
    Set_Game_File_Write_Wrapper([](FILE* file, const std::string&) {
        std::fclose(file);
        return std::fopen("/dev/full", "a");
    });
    int rows = Export_Player_Ratings_File(ALL_POSITIONS, 1999);
    Set_Game_File_Write_Wrapper(nullptr);
    EXPECT_EQ(rows, 0);
}
