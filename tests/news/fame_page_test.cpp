// The career hall of fame: who qualifies and where a career lands, the retirement's two
// questions, the table and running-career cells, and that a file that could not be read
// is never written back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "draw/draw_primitives.h"
#include "draw/page_space.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "news/fame_file.h"
#include "news/fame_page.h"
#include "platform/message_codes.h"
#include "platform/window/responder.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/season_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
const std::string DASH = "\x96";

// Team 3 is the human club with two completed seasons, 22-10 in all and 3-1 in the playoffs,
// played at difficulty 1, so its career belongs in table 1. The scoped folder is a member and
// exists before SetUp writes the career file into it.
class Career_Fame : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Fixture_Options options;
        options.teams = 8;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        Set_User_Preference(PREFERENCE_DIFFICULTY, 1);
        // This preference picks the table shown, while PREFERENCE_DIFFICULTY is the career's own.
        // They start equal because the running career's cells are blank when they differ.
        Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, 1);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
        // Two completed seasons of 10-6 and 12-4 with three playoff wins.
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
        Set_Team_Yearly_Char(3, 0, YEARLY_WINS, 10);
        Set_Team_Yearly_Char(3, 0, YEARLY_LOSSES, 6);
        Set_Team_Yearly_Char(3, 1, YEARLY_WINS, 12);
        Set_Team_Yearly_Char(3, 1, YEARLY_LOSSES, 4);
        Set_Team_Yearly_Char(3, 1, YEARLY_PLAYOFF_WINS, 3);
        Set_Team_Yearly_Char(3, 1, YEARLY_PLAYOFF_LOSSES, 1);
        // The tests read this file before changing it, so it has to be on disk before any of them
        // starts.
        ASSERT_EQ(Rebuild_Fame_File(), 1);
        // The rating is held in tenths. It must be above zero, or the tables built around it would
        // not test a career that can qualify.
        rating_ = Get_Team_History_Stat(3, 0);
        ASSERT_GT(rating_, 0);
    }
    // Table 1 with every rating set, the tenth being `tenth`.
    void Set_Table(int tenth) {
        // Reads the file first so that everything but table 1's ratings stays as it was. With
        // tenth = 500 the ratings run 590, 580, down to 510 and 500, in falling order as the table
        // needs.
        auto fame = std::make_unique<FAME_FILE>();
        ASSERT_EQ(Read_Fame_File(fame.get()), 1);
        for (int i = 0; i < 10; ++i)
            fame->tables[1][i].rating = tenth + 10 * (9 - i);
        fame->tables[1][9].rating = tenth;
        ASSERT_EQ(Write_Fame_File(fame.get()), 1);
    }
    std::unique_ptr<FAME_FILE> Read() {
        // An ASSERT cannot be used in a function that returns a value, so a failed read is
        // recorded and the zero record is returned.
        auto fame = std::make_unique<FAME_FILE>();
        EXPECT_EQ(Read_Fame_File(fame.get()), 1);
        return fame;
    }
    Scoped_Work_Dir dir_;
    int rating_ = 0;
};

TEST_F(Career_Fame, EqualToTheTenthDoesNotQualify) {
    // The tenth entry equals the career, and a career must beat it by at least one tenth to enter.
    Set_Table(rating_);
    Clear_Headless_Messages();
    // The box is answered from a queue during the call, so the answer has to be queued beforehand.
    Queue_Message_Box_Answer(IDYES);
    EXPECT_EQ(Confirm_Retirement(), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    std::string asked = Get_Headless_Messages()[0].text;
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Retirement");
    EXPECT_EQ(Get_Headless_Messages()[0].type, (unsigned)(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL));
    char expected[160];
    // Tenths are split for display: a rating of 812 reads 81.2.
    std::snprintf(expected, sizeof expected,
                  "Your Brixo Rating of %d.%d does not qualify for the Brixo Hall Of Fame. Retire anyway?",
                  rating_ / 10, rating_ % 10);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(Read()->tables[1][9].rating, rating_) << "nothing stored";
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Confirm_Retirement(), 0);
}

TEST_F(Career_Fame, ATenthMoreQualifiesAndLandsBehindEquals) {
    // Entries 0..7 rate higher, entry 8 the same as the career, entry 9 a tenth less.
    Set_Table(rating_ - 1);
    {
        auto fame = Read();
        // Set_Table left this entry at rating_ + 9. It is lowered to a tie, and its kind of 2
        // tells it apart from the new entry, whose kind is 1.
        fame->tables[1][8].rating = rating_;
        fame->tables[1][8].kind = 2;
        ASSERT_EQ(Write_Fame_File(fame.get()), 1);
    }
    auto before = Read();
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDYES);
    EXPECT_EQ(Confirm_Retirement(), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Congratulations. Your score qualifies for the Brixo Hall Of Fame. Are you sure you want to retire?");
    auto after = Read();
    EXPECT_EQ(after->tables[1][8].kind, 2) << "the equal entry stays ahead";
    // The career lands behind its equal at index 8 and pushes out the old tenth entry, which was a
    // tenth lower.
    const FAME_ENTRY& e = after->tables[1][9];
    EXPECT_EQ(e.rating, rating_);
    // Sums over the completed seasons: 10 + 12 wins and 6 + 4 losses. The season under way, 2021,
    // adds nothing, so the last year is 2020.
    EXPECT_EQ(e.wins, 22);
    EXPECT_EQ(e.losses, 10);
    EXPECT_EQ(e.playoff_wins, 3);
    EXPECT_EQ(e.playoff_losses, 1);
    EXPECT_EQ(e.first_year, 2019);
    EXPECT_EQ(e.last_year, 2020);
    EXPECT_EQ(e.kind, 1);
    EXPECT_EQ(after->tables[0][0].rating, before->tables[0][0].rating) << "other tables untouched";
    // Answering No to the second question stores nothing.
    Set_Table(rating_ - 1);
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Confirm_Retirement(), 0);
    EXPECT_EQ(Read()->tables[1][9].rating, rating_ - 1);
}

TEST_F(Career_Fame, CommissionerModeEntersTheCareerGreyWithANote) {
    Set_Table(rating_ - 1);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDYES);
    EXPECT_EQ(Confirm_Retirement(), 1);
    // The question comes first and the note about the grey entry second, after the player has
    // agreed.
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[1].caption, "Brixo Rating");
    EXPECT_NE(Get_Headless_Messages()[1].text.find("It will be shown in gray."), std::string::npos);
    bool grey = false;
    auto fame = Read();
    // The entry is sought by rating and kind 0 over the whole table, so its place does not matter
    // here.
    for (const FAME_ENTRY& e : fame->tables[1])
        grey = grey || (e.rating == rating_ && e.kind == 0);
    EXPECT_TRUE(grey);
}

TEST_F(Career_Fame, FirstSeasonNeverQualifiesAndAnUnreadFileIsNotWritten) {
    // With season index 0 no season is completed, so there is nothing to rate.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    EXPECT_EQ(Get_Team_History_Stat(3, 0), 0);
    // No careers at all (a file that could not be read): the answer changes nothing on disk.
    std::filesystem::remove(FAME_FILE_NAME);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDYES);  // qualifies against empty tables: retire
    // Retirement goes ahead although the career cannot be stored. Writing back the zero record
    // left by the failed read would wipe out the tables of a file that was merely unreadable.
    EXPECT_EQ(Confirm_Retirement(), 1);
    EXPECT_FALSE(std::filesystem::exists(FAME_FILE_NAME));
    // Slot 235 is within range, so the refusal comes from the missing file and not from the index.
    EXPECT_EQ(Set_Fame_File_Value(235, 7), 0);
    EXPECT_FALSE(std::filesystem::exists(FAME_FILE_NAME));
}

TEST_F(Career_Fame, CellsOfTheTablesAndTheRunningCareer) {
    auto fame = Read();
    // Ties are left out of the winning share, so two ties alone leave a divisor of zero, which has
    // to read as .000.
    fame->tables[1][0].wins = 0;
    fame->tables[1][0].losses = 0;
    fame->tables[1][0].ties = 2;
    std::memset(fame->tables[1][1].manager_name, 'x', sizeof fame->tables[1][1].manager_name);  // no end mark
    char text[512];
    Format_Fame_Entry_Cell(fame.get(), 1, 0, 4, text, (int)sizeof text);
    EXPECT_STREQ(text, ".000");  // no decided games
    Format_Fame_Entry_Cell(fame.get(), 1, 0, 3, text, (int)sizeof text);
    EXPECT_STREQ(text, "0-0-2");
    Format_Fame_Entry_Cell(fame.get(), 1, 1, 0, text, (int)sizeof text);
    // The buffer holds 511 characters, so the limit of 255 is not the caller's: the name has to be
    // cut even without an end mark.
    EXPECT_EQ(std::strlen(text), 255u);
    // The running career: 22-10 over 2019-2020.
    struct Case {
        int column;
        // The share is 22 / 32 = .6875, rounded to .688.
        std::string text;
    } cases[] = {{2, "2019-2020"}, {3, "22-10"}, {4, ".688"}, {5, "3-1"}};
    for (const Case& c : cases) {
        Format_Current_Career_Cell(c.column, text, (int)sizeof text);
        EXPECT_EQ(text, c.text) << c.column;
    }
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Format_Current_Career_Cell(2, text, (int)sizeof text);
    // A single completed season shows its year alone, not a range.
    EXPECT_STREQ(text, "2019");
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Format_Current_Career_Cell(2, text, (int)sizeof text);
    EXPECT_EQ(text, DASH);
    Format_Current_Career_Cell(4, text, (int)sizeof text);
    EXPECT_STREQ(text, ".000");
    // Another difficulty's tab shows no running career.
    Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, 2);
    Format_Current_Career_Cell(0, text, (int)sizeof text);
    EXPECT_STREQ(text, "");
}

// The league's last season counts once its champion is known, though its season index
// never moves on: the running career runs to its year, and a career retired then keeps it.
TEST_F(Career_Fame, TheLastSeasonCountsOnceItIsOver) {
    // The first season is 2019, so the last has index 99 and is the year 2118. Only this season
    // gets new figures; those between stay without games.
    const int last = NUMBER_OF_SEASONS - 1;
    Set_Team_Yearly_Char(3, last, YEARLY_WINS, 11);
    Set_Team_Yearly_Char(3, last, YEARLY_LOSSES, 5);
    Set_Team_Yearly_Char(3, last, YEARLY_PLAYOFF_WINS, 2);
    Set_Team_Yearly_Char(3, last, YEARLY_PLAYOFF_LOSSES, 1);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, last);
    struct Case {
        int column;
        std::string under_way, over;
    } cases[] = {{2, "2019-2117", "2019-2118"}, {3, "22-10", "33-15"}, {5, "3-1", "5-2"}};
    char text[512];
    for (const Case& c : cases) {
        Format_Current_Career_Cell(c.column, text, (int)sizeof text);
        EXPECT_EQ(text, c.under_way) << c.column;
    }
    // The season index stays at the last season, so the cells can change only because that season
    // is now finished.
    Finish_Last_Season(0);
    for (const Case& c : cases) {
        Format_Current_Career_Cell(c.column, text, (int)sizeof text);
        EXPECT_EQ(text, c.over) << c.column;
    }
    // The record starts empty and never touches the disk, so the career lands in the first entry
    // of its table.
    auto fame = std::make_unique<FAME_FILE>();
    Insert_Fame_Entry(fame.get());
    const FAME_ENTRY& e = fame->tables[1][0];
    EXPECT_EQ(e.last_year, 2118);
    EXPECT_EQ(e.wins, 33);
    EXPECT_EQ(e.losses, 15);
    EXPECT_EQ(e.playoff_wins, 5);
}

// A damaged career file may hold any counts: the winning share is taken of their true sum.
TEST_F(Career_Fame, WinningShareOfCountsFarOutOfScale) {
    auto fame = Read();
    struct Case {
        int wins, losses;
        const char* text;
    } cases[] = {
        {INT32_MAX, INT32_MAX, ".500"},
        {-1431655766, -1431655766, ".500"},
        {INT32_MAX, 0, "1.000"},
    };
    char text[512];
    for (const Case& c : cases) {
        fame->tables[0][0].wins = c.wins;
        fame->tables[0][0].losses = c.losses;
        Format_Fame_Entry_Cell(fame.get(), 0, 0, 4, text, (int)sizeof text);
        EXPECT_STREQ(text, c.text) << c.wins << "-" << c.losses;
    }
}

TEST_F(Career_Fame, ValueSlotsAreUpdatedInPlace) {
    EXPECT_EQ(Set_Fame_File_Value(236, -5), 1);
    auto fame = Read();
    EXPECT_EQ(fame->values[236], -5);
    // The name and the tables survive because a single value is changed within the whole record.
    EXPECT_STREQ(fame->owner_name, "My Name");
    EXPECT_EQ(fame->tables[2][0].kind, 2);
    // Valid slots are 0 to 299; slot 300 would fall on the owner's name, which follows the values.
    EXPECT_EQ(Set_Fame_File_Value(300, 1), 0);
}
}  // namespace

// The shipped skins' art draws the four tabs alike; the page frames the tab of the table it
// shows in yellow, and only that one, with Dark Text on or off.
TEST_F(Career_Fame, TheShownTablesTabIsFramed) {
    Scoped_Main_Window window(1024, 676);
    Set_Skin_Name("ice");
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    // The bitmap selected at first is kept, because the new one has to be deselected before it can
    // be deleted.
    BITMAP_HANDLE bitmap = Create_Bitmap(1024, 676), first = Select_Bitmap(dc, bitmap);
    for (int shown : {0, 2, 3}) {
        Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, shown);
        Set_User_Preference(PREFERENCE_DARK_TEXT, shown % 2);
        // The same bitmap serves every pass, so it is blackened first; a frame left from the last
        // pass would count as a second framed tab.
        Fill_Rectangle(dc, 0, 0, 1023, 675, RGB(0, 0, 0));
        Draw_Hall_Of_Fame_Page(dc);
        for (int k = 0; k < 4; ++k) {
            // Tabs are 170 wide and 172 apart in page units; tab 2 runs from 360 to 530. The
            // rectangle is converted to window pixels before the picture is probed.
            RECT page{16 + 172 * k, 81, 186 + 172 * k, 103}, px;
            Copy_Enlarged_Rectangle(&px, &page);
            const COLORREF yellow = RGB(255, 249, 69);
            // One pixel in the middle of the left edge and one in the middle of the bottom edge
            // must both be yellow. The mask drops the top byte, which is no part of the colour.
            bool framed = (Pixel_At(dc, px.left, (px.top + px.bottom) / 2) & 0xFFFFFF) == yellow &&
                          (Pixel_At(dc, (px.left + px.right) / 2, px.bottom) & 0xFFFFFF) == yellow;
            EXPECT_EQ(framed, k == shown) << "shown " << shown << ", tab " << k;
        }
    }
    Select_Bitmap(dc, first);
    Delete_Bitmap(bitmap);
    Delete_DC(dc);
}
