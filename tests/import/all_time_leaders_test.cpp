// The all-time leaders file: sections and their labels, the 21 places, linking entries
// to players of the database, and the seasons that read no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import/all_time_leaders.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/season_lines.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/universe.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Kind 0 holds career lists, 1 season lists and 2 game lists, as the sections test shows by
// reading each header's entries back. Place 0 is the first entry read under a header. The
// reference points into the live Universe, so after another load it shows the new contents.
const ALL_TIME_LEADER_ENTRY& Entry(int kind, int stat, int place) {
    return Universe.all_time_leaders[kind][stat][place];
}

// A 2020 league: a back born in 1960 with his 1984 seasons on two clubs.
void Set_Up_Leaders_League() {
    // The directories below are made relative to the current one, so a Scoped_Work_Dir has to
    // stand before this is called.
    Set_Up_Player_League(3);
    Put_Player(0, 0, 11, POS_RB);
    Set_Player_First_Name(0, 0, "Orrin");
    Set_Player_Last_Name(0, 0, "Vask");
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, 19600101);
    // Two lines for the same year make the loader choose a club: 4 games with club 1 against 12
    // with club 2, so the linked entry must show 2.
    int short_stay = Get_Or_Create_Season_Line(0, 0, 1984, 1);
    Set_Season_Line_Stat(short_stay, SEASON_STAT_GAMES, 4);
    int long_stay = Get_Or_Create_Season_Line(0, 0, 1984, 2);
    Set_Season_Line_Stat(long_stay, SEASON_STAT_GAMES, 12);
    // Rebuilt after the id, the names and the birth date are set, so that the load can find him by
    // name.
    Rebuild_Player_Lookup_Tables();
    std::filesystem::create_directories("input/stats");
    std::filesystem::create_directories("Output");
    // Drops whatever the setup reported; the tests count messages exactly.
    Clear_Headless_Messages();
}

// An unknown label returns -1 and also queues a message, so a misspelled label in a test would
// upset its message count.
int Stat(const char* label) {
    return Find_Leader_Stat_String(label);
}
}  // namespace

TEST(AllTimeLeaders, LabelsAndPositions) {
    Clear_Headless_Messages();
    EXPECT_EQ(Stat("ATTEMPTS"), 0);
    EXPECT_EQ(Stat("rush_yards"), 11);
    EXPECT_EQ(Stat("SALARY_CAP_IMPACT"), 29);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Leader_Stat_Position(11), POS_RB);
    EXPECT_EQ(Get_Leader_Stat_Position(28), POS_P);
    // A stat outside the table, below or above it, falls back to the passer instead of failing.
    EXPECT_EQ(Get_Leader_Stat_Position(-5), POS_QB);
    EXPECT_EQ(Get_Leader_Stat_Position(99), POS_QB);

    EXPECT_EQ(Stat("HURRIES"), -1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Find_Leader_Stat_String()");
    const std::string& text = Get_Headless_Messages()[0].text;
    // rfind with position 0 tests for a prefix: it gives 0 when the text begins with this string.
    EXPECT_EQ(text.rfind("Unrecognized Label: HURRIES\nPlease use the following stat labels: ATTEMPTS, COMPLETIONS, ",
                         0),
              0u);
    const std::string tail = "FIELD_GOALS, FIELD_GOAL_PERCENTAGE, AVERAGE_PUNT, SALARY_CAP_IMPACT";
    // Stops the test here if the text is too short, since the unsigned subtraction below would
    // wrap and substr would throw.
    ASSERT_GT(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(AllTimeLeaders, SectionsEntriesAndLinks) {
    Scoped_Work_Dir dir;
    Set_Up_Leaders_League();
    std::string text = "all_time_leader_season,rush_yards\n"
                       "Orrin,Vask,1984,2105\n"
                       "Ulm,Nobody,1973,2003\n"
                       "ALL_TIME_LEADER_CAREER,RUSH_YARDS\n"
                       "Orrin,Vask,18355\n"
                       "a line without commas\n"
                       "ALL_TIME_LEADER_GAME,HURRIES\n"
                       "Ignored,Entry,1999,9\n"
                       "ALL_TIME_LEADER_GAME,SACKS\n";
    // The values run from 100 down to 76. With 21 places the last one kept is 80, and 79 to 76 are
    // dropped.
    for (int n = 0; n < 25; ++n)
        text += "Averyveryverylongfirstname,Averyveryverylonglastname,2001," + std::to_string(100 - n) + "\n";
    Write_Whole_File(ALL_TIME_LEADERS_FILE, text);
    Load_All_Time_Leaders();

    int rush = Stat("RUSH_YARDS");
    const ALL_TIME_LEADER_ENTRY& linked = Entry(1, rush, 0);
    EXPECT_STREQ(linked.first_name, "Orrin");
    EXPECT_STREQ(linked.last_name, "Vask");
    EXPECT_EQ(linked.player_id, 11);
    EXPECT_EQ(linked.value, 2105);
    EXPECT_EQ(linked.year, 1984);
    // 1984 less the birth year 1960.
    EXPECT_EQ(linked.age, 24);
    EXPECT_EQ(static_cast<uint8_t>(linked.week), 255);
    EXPECT_EQ(linked.team, 2);  // his line of most games

    const ALL_TIME_LEADER_ENTRY& unknown = Entry(1, rush, 1);
    EXPECT_EQ(unknown.player_id, 0);
    EXPECT_EQ(static_cast<uint8_t>(unknown.team), 128);
    EXPECT_NE(Read_Whole_File("Output/roster-unknowns.txt").find("Ulm Nobody\n"), std::string::npos);

    // A career entry has no year and is never linked.
    EXPECT_EQ(Entry(0, rush, 0).value, 18355);
    EXPECT_EQ(Entry(0, rush, 0).player_id, 0);
    // The line without commas made no entry, so second place is still empty.
    EXPECT_EQ(Entry(0, rush, 1).value, 0);

    // The unknown label's entries went nowhere; the long section kept its first 21, names cut.
    EXPECT_EQ(Get_Headless_Messages().size(), 1u);
    int sacks = Stat("SACKS");
    EXPECT_EQ(Entry(2, sacks, 0).value, 100);
    EXPECT_EQ(Entry(2, sacks, 20).value, 80);
    // 11 characters of the first name are kept and 19 of the last.
    EXPECT_STREQ(Entry(2, sacks, 0).first_name, "Averyveryve");
    EXPECT_STREQ(Entry(2, sacks, 0).last_name, "Averyveryverylongla");
    // Looks through the other game lists too, in case the entry under the unknown label landed in
    // a neighbouring one.
    for (int stat = 0; stat < LEADER_STATS; ++stat)
        for (int place = 0; place < LEADER_PLACES; ++place)
            if (stat != sacks)
                EXPECT_STRNE(Entry(2, stat, place).first_name, "Ignored");
}

TEST(AllTimeLeaders, OnlyThe2020SeasonReadsTheFile) {
    Scoped_Work_Dir dir;
    Set_Up_Leaders_League();
    Write_Whole_File(ALL_TIME_LEADERS_FILE, "ALL_TIME_LEADER_CAREER,SACKS\nA,B,5\n");
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    // A marker in a list the file does not mention: it survives a load that is skipped and goes
    // when the lists are cleared.
    Universe.all_time_leaders[0][0][0].value = 7;
    Load_All_Time_Leaders();
    EXPECT_EQ(Entry(0, Stat("SACKS"), 0).value, 0);
    EXPECT_EQ(Entry(0, 0, 0).value, 7);  // left as it was

    // Missing in 2020: the lists are cleared and the miss is told.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    std::filesystem::remove(ALL_TIME_LEADERS_FILE);
    Load_All_Time_Leaders();
    EXPECT_EQ(Entry(0, 0, 0).value, 0);
    // Nothing has cleared the messages since the setup, so a count of one also shows that the 2019
    // load was silent.
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unable to open input/stats/atl.txt.");
}
