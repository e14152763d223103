// Writing a draft class: which players are the year's rookies, their grades and order,
// the empty records after them, the overflow of a class past 1,000; and a written class
// read back into the draft pool of the season before.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "players/draft_class_file.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "platform/files.h"
#include "league/stat_codes.h"
#include "players/player_value.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
// The class file is a bare run of these records, so its length divided by this size gives the
// record count: 756,000 bytes are 1,000 records of 756 bytes.
constexpr size_t RECORD = sizeof(PLAYER_STRUCTURE);

// A rookie drafted in the year, his ratings (and so his grade) set by his number.
void Put_Rookie(int team, int slot, int id, int year, int position = POS_WR) {
    Put_Player(team, slot, id, position);
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // The draft record packs club and year into one number, club counted from 1: team 0 in 2000
    // gives 12000, team 2 gives 32000.
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD, (team + 1) * 10000 + year);
    // A birth date is packed as year, month, day: a class of 2000 gives 19780101, a man of 22.
    Set_Player_Vital_Stat(t, s, VITAL_BIRTH_DATE, (year - 22) * 10000 + 101);
    // Ratings run from 40 to 84 and repeat every 45 ids, so ids 1, 46 and 91 are rated alike. The
    // ordering test needs such ties.
    for (int rating = 0; rating < NUMBER_OF_RATINGS; ++rating)
        Set_Player_Rating(t, s, static_cast<float>(40 + id % 45), rating);
}

std::vector<PLAYER_STRUCTURE> Read_Class(int year) {
    std::string bytes = Read_Whole_File("Databases/rookies-" + std::to_string(year) + ".dat");
    // The division drops a partial record at the end, and the copy below takes whole records
    // alone.
    std::vector<PLAYER_STRUCTURE> records(bytes.size() / RECORD);
    std::memcpy(records.data(), bytes.data(), records.size() * RECORD);
    return records;
}

void Set_Up_Class_League(int teams, int year) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    std::filesystem::create_directories("Databases");
}
}  // namespace

// The loops offer 252 places and stop at 250 rookies, so team 2 is filled up to slot 81 and slots
// 90 to 92 stay free for the three outsiders. Each outsider fails one condition, and a lost
// condition would raise the count above 250.
TEST(DraftClassFile, TheYearsRookiesByGrade) {
    Logged_Lines log;
    Set_Up_Class_League(3, 2000);
    int id = 1;
    for (int team = 0; team < 3; ++team)
        for (int slot = 0; slot < 84; ++slot)
            if (id <= 250)
                Put_Rookie(team, slot, id++, 2000);
    // Players who are not rookies of the class.
    Put_Rookie(2, 90, 900, 1999);                                       // drafted the year before
    Put_Rookie(2, 91, 901, 2000);
    Set_Player_Stat(2, 91, SEASON_CAREER, SEASON_STAT_GAMES, 3);        // has played
    Put_Rookie(2, 92, 902, 2000);
    Set_Player_Vital_Stat(2, 92, VITAL_COLLEGE_PROSPECT, 1);            // made up by the game
    int collected = 0;
    EXPECT_EQ(Write_Draft_Class_Database(&collected), 0);
    EXPECT_EQ(collected, 250);
    EXPECT_EQ(Read_Whole_File("Databases/rookies-2000.dat").size(), 756000u);
    std::vector<PLAYER_STRUCTURE> records = Read_Class(2000);
    // Both start values lie at the edge of what may come: 125 is the top grade and ids start at 1,
    // so the first record passes whatever its grade.
    int previous_grade = 125;
    int previous_id = 0;
    std::set<int> grades;
    for (int k = 0; k < 250; ++k) {
        const PLAYER_STRUCTURE& r = records[static_cast<size_t>(k)];
        int grade = r.vital_stats[VITAL_SCOUTING_SCORE];
        ASSERT_NE(r.vital_stats[VITAL_PLAYER_ID], 0) << k;
        ASSERT_LE(grade, previous_grade) << k;
        grades.insert(grade);
        // Ids were handed out team by team and slot by slot, so rising ids among equal grades show
        // that the sort kept the order of collection.
        if (grade == previous_grade)
            ASSERT_GT(r.vital_stats[VITAL_PLAYER_ID], previous_id) << k;  // equal grades in team and slot order
        previous_grade = grade;
        previous_id = r.vital_stats[VITAL_PLAYER_ID];
    }
    // Without a spread of grades the order check above would pass on a class graded all alike.
    EXPECT_GT(grades.size(), 10u);
    std::string zeros(RECORD, '\0');
    for (size_t k = 250; k < records.size(); ++k)
        ASSERT_EQ(std::memcmp(&records[k], zeros.data(), RECORD), 0) << k;
    // The grade is the potential less 30 (a passer's plus 20), within 0..125, and stays
    // on the player.
    Put_Rookie(0, 99, 7, 2000, POS_QB);
    Put_Rookie(1, 99, 8, 2000, POS_QB);
    // This passer differs from the one of team 0 in his accuracy, so the grade is checked on two
    // unlike sets of ratings.
    Set_Player_Rating(1, 99, 20.0f, RATING_ACCURACY);
    // Grades are put on the players while a class is written, so the passers added above need this
    // second write before their grades can be read.
    Write_Draft_Class_Database();
    struct Case {
        int team, slot;
        int offset;
    } cases[] = {{0, 0, -30}, {0, 99, 20}, {1, 99, 20}};
    for (const Case& c : cases) {
        // The cast drops any fraction of the potential before the offset is added: 41.9 counts as
        // 41 and gives a receiver 11.
        int expected = static_cast<int>(Get_Player_Potential(c.team, c.slot)) + c.offset;
        expected = expected < 0 ? 0 : expected > 125 ? 125 : expected;
        EXPECT_EQ(Get_Player_Vital_Stat(c.team, c.slot, VITAL_SCOUTING_SCORE), expected);
    }
}

TEST(DraftClassFile, WhoseDraftYearCounts) {
    Logged_Lines log;
    struct Case {
        int year;
        // Read as club times 10000 plus year: 52018 is club 5 in 2018, 10000 has a club but no
        // year, 2018 a year but no club.
        int draft_record;
        bool collected;
    } cases[] = {
        {2018, 10000, false},  // undrafted in a recent class
        {2010, 10000, true},   // undrafted up to 2017
        {2017, 0, true},
        {2018, -1272018, true},  // an unresolved drafting team
        {2018, 2018, true},      // a defunct drafting team
        {2018, 52017, false},
        {2018, 52018, true},
        {2013, 52013, true},  // 1987, 2013 and 2014 ask for nothing more
    };
    for (const Case& c : cases) {
        Set_Up_Class_League(2, c.year);
        Put_Rookie(0, 0, 1, c.year);
        Set_Player_Vital_Stat(0, 0, VITAL_DRAFT_RECORD, c.draft_record);
        // Starts at -1 so that a count left unset fails even where 0 is expected.
        int collected = -1;
        EXPECT_EQ(Write_Draft_Class_Database(&collected), 0);
        EXPECT_EQ(collected, c.collected ? 1 : 0) << c.year << " " << c.draft_record;
    }
}

// Twelve teams of 100 make 1,200 rookies. Teams 0 to 9 fill the 1,000 records, so the first player
// of team 10 is the one too many, and the message counts teams from 0.
TEST(DraftClassFile, AClassPastAThousandStops) {
    Logged_Lines log;
    Set_Up_Class_League(12, 1990);
    for (int team = 0; team < 12; ++team)
        for (int slot = 0; slot < 100; ++slot)
            Put_Rookie(team, slot, team * 100 + slot + 1, 1990);
    Clear_Headless_Messages();
    int collected = 0;
    // An overflow is told in a message but is no failure: the result is 0 and the first 1,000
    // players are written.
    EXPECT_EQ(Write_Draft_Class_Database(&collected), 0);
    EXPECT_EQ(collected, 1000);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Overflow in 1990 DRAFT_CLASS database");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Too many players in 1990 draft class. Aborted during team #10 (out of 12).");
    EXPECT_NE(Read_Class(1990).back().vital_stats[VITAL_PLAYER_ID], 0);
}

TEST(DraftClassFile, AWrittenClassFillsThePoolOfTheSeasonBefore) {
    Logged_Lines log;
    Set_Up_Class_League(3, 2000);
    // 250 players fill teams 0 and 1 and slots 0 to 49 of team 2, the same shape expected in the
    // pool below.
    for (int k = 0; k < 250; ++k)
        Put_Rookie(k / 100, k % 100, k + 1, 2000);
    ASSERT_EQ(Write_Draft_Class_Database(), 0);
    // The draft reads the file of the year after the current season, so the league must stand in
    // 1999 to find the class of 2000.
    Set_Up_Class_League(3, 1999);
    for (int slot = 0; slot < 100; ++slot)
        Put_Player(FIRST_DRAFT_POOL_TEAM + 2, slot, 5000 + slot, POS_QB);  // last year's pool
    // Loading must also empty what the class does not reach: slots 50 to 99 of the third pool team
    // held last year's players.
    Load_Draft_Class_Database();
    int filled = 0;
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < 100; ++slot)
            filled += Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) != 0;
    EXPECT_EQ(filled, 250);
    EXPECT_NE(Get_Player_ID(FIRST_DRAFT_POOL_TEAM + 2, 49), 0);
    EXPECT_EQ(Get_Player_ID(FIRST_DRAFT_POOL_TEAM + 2, 50), 0);
    EXPECT_EQ(Get_Player_ID(FIRST_DRAFT_POOL_TEAM + 2, 99), 0);
}

TEST(DraftClassFile, AFileThatCannotBeWritten) {
    Logged_Lines log;
    Set_Up_Class_League(2, 2000);
    Put_Rookie(0, 0, 1, 2000);
    std::filesystem::create_directories("Databases/rookies-2000.dat");  // a folder in the way
    EXPECT_EQ(Write_Draft_Class_Database(), 1);
    std::filesystem::remove("Databases/rookies-2000.dat");
    // On Linux /dev/full opens normally but refuses the bytes, which reaches the failure after
    // opening (2) rather than the failed opening (1). The wrapper takes over the stream it is
    // given, so it closes that one first.
    Set_Game_File_Write_Wrapper([](FILE* file, const std::string&) {
        std::fclose(file);
        return std::fopen("/dev/full", "wb");
    });
    int result = Write_Draft_Class_Database();
    // The wrapper is global and is taken off before the checks, so that later writes go to real
    // files.
    Set_Game_File_Write_Wrapper(nullptr);
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(std::filesystem::exists("Databases/rookies-2000.dat"));
}

TEST(DraftClassFile, WhichFileADraftReads) {
    Logged_Lines log;
    Set_Up_Class_League(2, 1986);
    for (int k = 0; k < 3; ++k)
        Put_Rookie(0, k, k + 1, 1986);
    ASSERT_EQ(Write_Draft_Class_Database(), 0);
    // A game in 1985 drafts the class of 1986.
    Set_Up_Class_League(2, 1985);
    Clear_Headless_Messages();
    Load_Draft_Class_Database();
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_NE(Get_Player_ID(FIRST_DRAFT_POOL_TEAM, 2), 0);
    EXPECT_EQ(Get_Player_ID(FIRST_DRAFT_POOL_TEAM, 3), 0);
    // Without the next season's file up to 2020 the draft is told it is generated ...
    Set_Up_Class_League(2, 1990);
    Load_Draft_Class_Database();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Generating Random Rookies");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "databases/rookies-1991.dat not found. Generating random rookies.");
    // ... and after 2020 nothing is said.
    Set_Up_Class_League(2, 2020);
    // The message about 1991 is still in the list and would spoil the check for silence.
    Clear_Headless_Messages();
    Load_Draft_Class_Database();
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

// Reading a class copies the downloaded portraits of its prospects into the photo folder.
TEST(DraftClassFile, ReadingAClassCopiesItsPortraits) {
    Logged_Lines log;
    Set_Up_Class_League(1, 2000);
    for (int k = 0; k < 3; ++k)
        Put_Rookie(0, k, k + 1, 2000);
    Set_Player_Database_ID(0, 0, "rookie01");
    Set_Player_Database_ID(0, 1, "rookie02");
    ASSERT_EQ(Write_Draft_Class_Database(), 0);
    std::filesystem::create_directories("Input/Stats/Players");
    std::filesystem::create_directories("Photos/Downloads");
    // The length is given because the text holds a zero byte, where a plain literal would end; all
    // 19 bytes must arrive.
    const std::string portrait("\xff\xd8 portrait \0 bytes", 19);
    Write_Whole_File("Input/Stats/Players/rookie01.dat", portrait);
    // Of the three prospects one has an identifier and a picture, one an identifier without a
    // picture, and one no identifier, so a single copy is expected.
    Set_Up_Class_League(1, 1999);
    Load_Draft_Class_Database();
    EXPECT_EQ(Read_Whole_File("Photos/Downloads/rookie01.jpg"), portrait);
    EXPECT_FALSE(std::filesystem::exists("Photos/Downloads/rookie02.jpg"));
}
