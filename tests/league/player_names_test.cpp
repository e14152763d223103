// Player names and positions: the text fields and their limits, names filled from the
// pools on first read, the full-name forms and their reports, college display names,
// expanded positions, categories, units and the active roster allotment.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/services.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {

// Runs a getter into a buffer filled with x, so that text left unwritten or without its closing
// zero shows up instead of passing as an empty string.
std::string Text(void (*getter)(TNUM, INDEX, char*), int team, int slot) {
    char out[64];
    std::memset(out, 'x', sizeof out);
    getter(static_cast<TNUM>(team), static_cast<INDEX>(slot), out);
    return out;
}

} // namespace

TEST(PlayerNames, TextFieldsAreCutAndZeroFilled) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Set_Player_Last_Name(0, 0, "Abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(Text(Get_Player_Last_Name, 0, 0), "Abcdefghijklmnopqrs");
    Set_Player_Last_Name(0, 0, "Short");
    const char* field = Get_Player_Record(0, 0)->last_name;
    // The longer name stored before must leave nothing behind its successor: records are compared
    // and checksummed byte by byte, so stale letters after the zero would make equal players
    // differ.
    for (int i = 5; i < LAST_NAME_SIZE; ++i)
        EXPECT_EQ(field[i], '\0') << "byte " << i;
    Set_Player_First_Name(0, 0, "Bartholomew");  // exactly 11
    EXPECT_EQ(Text(Get_Player_First_Name, 0, 0), "Bartholomew");
    // Of 13 characters 11 stay, so two identifiers that differ only after the eleventh become the
    // same key.
    Set_Player_Database_ID(0, 0, "SMITJO01XYZ99");
    EXPECT_EQ(Text(Get_Player_Database_ID, 0, 0), "SMITJO01XYZ");
    EXPECT_STREQ(Get_Player_Database_ID_Pointer(0, 0), "SMITJO01XYZ");
    // Teams run to 40 and slots to 99; beyond them the pointer is to an empty text and not null,
    // so callers can read it without a check.
    EXPECT_STREQ(Get_Player_Database_ID_Pointer(41, 0), "");
    EXPECT_STREQ(Get_Player_Database_ID_Pointer(0, 100), "");

    // Has to be a writable array, because Set_Player_College replaces & by + in the caller's own
    // text.
    char college[] = "Texas A&M";
    Set_Player_College(0, 0, college);
    EXPECT_STREQ(college, "Texas A+M") << "the caller's text is changed too";
    EXPECT_EQ(Text(Get_Player_College, 0, 0), "Texas A+M");
}

// An empty name is filled when it is first read: the getter draws one from the files and stores it
// in the record, so a read changes the player. The files therefore have to be in place before the
// first read.
TEST(PlayerNames, EmptyNamesAreFilledOnceFromThePools) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "names");
    Write_Whole_File(dir.File("names/first.txt"), "Adam\nBrent\nCarl\n");
    Write_Whole_File(dir.File("names/last.txt"), "Ames\nBrook\n");
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Set_Player_First_Name(0, 0, "");
    Set_Player_Last_Name(0, 0, "");
    std::string first = Text(Get_Player_First_Name, 0, 0);
    std::string last = Text(Get_Player_Last_Name, 0, 0);
    EXPECT_TRUE(first == "Adam" || first == "Brent" || first == "Carl") << first;
    EXPECT_TRUE(last == "Ames" || last == "Brook") << last;
    EXPECT_EQ(Text(Get_Player_First_Name, 0, 0), first) << "stored on the first read";
    EXPECT_EQ(Text(Get_Player_Last_Name, 0, 0), last);
    EXPECT_EQ(Text(Get_Player_First_Name, 0, 5), "") << "no player, no name";
    EXPECT_EQ(Text(Get_Player_Last_Name, 45, 0), "");
}

TEST(PlayerNames, WithoutNameFilesTheDefaultsStand) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Set_Player_First_Name(0, 0, "");
    Set_Player_Last_Name(0, 0, "");
    Clear_Headless_Messages();
    EXPECT_EQ(Text(Get_Player_First_Name, 0, 0), "John");
    EXPECT_EQ(Text(Get_Player_Last_Name, 0, 0), "Smith");
    EXPECT_FALSE(Get_Headless_Messages().empty()) << "the missing file is reported";
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "File Error");
}

// An empty slot gives a placeholder and a logged error from Get_Player_Full_Name_Unadjusted, but
// plain empty text and no error from Get_Player_Name_Last_First.
TEST(PlayerNames, FullNameForms) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Set_Player_First_Name(0, 0, "Sam");
    Set_Player_Last_Name(0, 0, "Baugh");
    Put_Player(HALL_OF_FAME_TEAM, 0, 2, 0);
    Set_Player_First_Name(HALL_OF_FAME_TEAM, 0, "Otto");
    Set_Player_Last_Name(HALL_OF_FAME_TEAM, 0, "Graham");
    EXPECT_EQ(Text(Get_Player_Full_Name, 0, 0), "Sam Baugh");
    EXPECT_EQ(Text(Get_Player_Full_Name_Unadjusted, 0, 0), "Sam Baugh");
    EXPECT_EQ(Text(Get_Player_Name_Last_First, 0, 0), "Baugh, Sam");
    EXPECT_EQ(Text(Get_Player_Full_Name, HALL_OF_FAME_TEAM, 0), "Otto Graham");
    EXPECT_EQ(Text(Get_Player_Name_Last_First, 0, 3), "");
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(Text(Get_Player_Full_Name, 45, 0), "INVALID-TEAM");
    EXPECT_EQ(Text(Get_Player_Full_Name, 1, 0), "INVALID-TEAM") << "team 1 is not in use";
    EXPECT_EQ(Text(Get_Player_Full_Name_Unadjusted, 0, 3), "INVALID-PLAYER");
    // The log names Get_Player_Full_Name for both forms, so the third line, which comes from the
    // unadjusted one, carries that name too.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid team in Get_Player_Full_Name(45,0,)",
                                                       "Invalid team in Get_Player_Full_Name(1,0,)",
                                                       "Invalid player in Get_Player_Full_Name(0,3,)"}));
}

// Display names are matched without regard to case and from the cut text the record holds.
// NORTHWESTERN STATE - LOUISIANA has 30 characters and is kept as NORTHWESTERN STATE - LO, yet
// must still be shown as NW State - Louisiana; a match on the whole name would miss it.
TEST(PlayerNames, CollegeDisplayNames) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"Tennessee - Chattanooga", "Chattanooga (TN)"},
        {"NORTHWESTERN STATE - LOUISIANA", "NW State - Louisiana"},
        {"Northwest Missouri State", "NW Missouri State"},
        {"minnesota state - mankato", "Mankato (MN)"},
        {"Tennessee", "Tennessee"},
    };
    for (const Case& c : cases) {
        char college[64];
        std::strcpy(college, c.stored);
        Set_Player_College(0, 0, college);
        EXPECT_EQ(Text(Get_Player_College_Display_Name, 0, 0), c.shown) << c.stored;
    }
    // What the record keeps of a long name is its first 23 characters.
    EXPECT_EQ(Text(Get_Player_College, 0, 0), "Tennessee");
    char long_name[] = "Minnesota State - Mankato";
    Set_Player_College(0, 0, long_name);
    EXPECT_EQ(Text(Get_Player_College, 0, 0), "Minnesota State - Manka");
}

// The refined codes do not follow the order of the base ones: 21, 22 and 24 give 5, 6 and 5, and
// 26, 27 and 30 give 8, 9 and 8, so the result does not rise with the code.
TEST(PlayerNames, ExpandedPositions) {
    Clear_Headless_Messages();
    struct Case {
        int expanded, base;
    } cases[] = {{0, 0}, {14, 14}, {15, 4}, {20, 4}, {21, 5}, {22, 6}, {24, 5}, {25, 7},
                 {26, 8}, {27, 9}, {30, 8}, {33, 10}, {37, 10}, {38, 11}, {40, 11}, {42, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(Translate_Expanded_Position(c.expanded), c.base) << c.expanded;
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_EQ(Translate_Expanded_Position(43), -1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Unhandled Parameter");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unhandled nExpandedPosition in Translate_Expanded_Position([43])");
}

// For position 0 the two category functions differ: 0 by position, 4 by player. Code 15 is
// translated to 4 before its category is taken and so gets 0, but its unit is looked up as it
// stands and is -1.
TEST(PlayerNames, PositionClassifications) {
    Set_Up_Player_League(1);
    struct Case {
        int position, category, player_category, unit, group;
        bool returner;
        const char* name;
    } cases[] = {
        {0, 0, 4, 0, -1, false, "QB"}, {1, 0, 0, 0, -1, true, "RB"},  {2, 0, 0, 0, -1, true, "FB"},
        {3, 0, 0, 0, -1, true, "TE"},  {4, 0, 0, 0, -1, true, "WR"},  {5, 1, 1, 0, 17, false, "T"},
        {6, 1, 1, 0, 17, false, "G"},  {7, 1, 1, 0, 17, false, "C"},  {8, 2, 2, 1, 16, false, "DE"},
        {9, 2, 2, 1, 16, false, "DT"}, {10, 2, 2, 1, 16, false, "LB"}, {11, 2, 2, 1, 16, true, "CB"},
        {12, 2, 2, 1, 16, true, "S"},  {13, 3, 3, 2, -1, false, "K"}, {14, 3, 3, 2, -1, false, "P"},
        {15, 0, 0, -1, -1, false, "Any"},  // 15 is also the first refined receiver code
        {50, -1, -1, -1, -1, false, ""},
    };
    for (const Case& c : cases) {
        Put_Player(0, 0, 1, c.position);
        EXPECT_EQ(Get_Position_Category(c.position), c.category) << c.position;
        EXPECT_EQ(Get_Player_Position_Category(0, 0), c.category) << c.position;
        EXPECT_EQ(Get_Player_Category(0, 0), c.player_category) << c.position;
        EXPECT_EQ(Get_Position_Unit(0, 0), c.unit) << c.position;
        EXPECT_EQ(Get_Unit_Of_Position(c.position), c.unit) << c.position;
        EXPECT_EQ(Get_Player_Position_Group_Code(0, 0), c.group) << c.position;
        EXPECT_EQ(Is_Returner_Position(0, 0), c.returner) << c.position;
        // Prefilled so that the unknown code 50 has to write its empty name.
        char name[8] = "zzz";
        EXPECT_EQ(Get_Player_Position_Name(name, 0, 0), c.position);
        EXPECT_STREQ(name, c.name);
    }
    EXPECT_EQ(Get_Position_Category(33), 2) << "an expanded code is translated first";
    int allotment = 0;
    // The allotments of all positions must add up to the active roster size, so raising one means
    // lowering another.
    for (int p = 0; p < NUMBER_OF_POSITIONS; ++p)
        allotment += Get_Position_Active_Allotment(p);
    EXPECT_EQ(allotment, 53);
}

// A player is active if few enough of his position stand before him in slot order. Slots 0, 2 and
// 3 hold position 0, which has two places, so slot 3 is out; the position 4 player in slot 1 does
// not count against them.
TEST(PlayerNames, ActiveRosterHoldsTheAllotmentInSlotOrder) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Put_Player(0, 1, 2, 4);
    Put_Player(0, 2, 3, 0);
    Put_Player(0, 3, 4, 0);
    Put_Player(FREE_AGENT_TEAM, 0, 5, 0);
    EXPECT_TRUE(Is_Player_On_Active_Roster(0, 0));
    EXPECT_TRUE(Is_Player_On_Active_Roster(0, 2)) << "the second quarterback";
    EXPECT_FALSE(Is_Player_On_Active_Roster(0, 3)) << "the third";
    EXPECT_TRUE(Is_Player_On_Active_Roster(0, 1));
    EXPECT_FALSE(Is_Player_On_Active_Roster(0, 4));
    // First at his position, but free agents have no active roster.
    EXPECT_FALSE(Is_Player_On_Active_Roster(FREE_AGENT_TEAM, 0));
}
