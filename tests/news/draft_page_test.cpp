// The draft page: its buttons' limits, its rows' texts for drafted, traded and coming
// picks, and the clicks while the draft runs.
#include <gtest/gtest.h>

#include <string>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "news/draft_page.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"
#include "players/draft_class.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
std::string Row(int row) {
    char text[256];
    COLORREF colour;
    Format_Draft_Pick_Row(row, text, (int)sizeof text, &colour);
    return text;
}

class Draft_Page : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 32;
        ASSERT_TRUE(Build_Fixture_League(options));  // 2019, with a draft pool
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, 1);
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, 2019);
    }
};

TEST_F(Draft_Page, ButtonsStepWithinTheirLimits) {
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 30);  // 2049
    Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, 2026);
    Draft_Page_Click(10, 10);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR), 2025);
    Draft_Page_Click(10, 10);  // 25 seasons back is as far as it goes
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR), 2024);
    Draft_Page_Click(10, 10);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR), 2024);
    for (int expected : {2, 3, 4, 5, 6, 7, 7}) {
        Draft_Page_Click(700, 40);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND), expected);
    }
    for (int i = 0; i < 8; ++i)
        Draft_Page_Click(10, 40);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND), 1);
    EXPECT_EQ(Draft_Page_Hit_Test(700, 10), 1);
}

TEST_F(Draft_Page, RowsFillTwoColumnsOfEighteen) {
    RECT last = Get_Draft_Row_Rect(17), second = Get_Draft_Row_Rect(18);
    EXPECT_EQ(last.left, 20);
    EXPECT_EQ(last.top, 20 * 17 + 70);
    EXPECT_EQ(second.left, 320);
    EXPECT_EQ(second.top, 70);
}

TEST_F(Draft_Page, DraftedPlayersAndTheComingDraftsOwners) {
    // A current player drafted third overall in 2019 by team 4.
    TNUM t = 2;
    INDEX s = 0;
    ASSERT_TRUE(Is_Valid_Player(t, s));
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD, 2019 + 10000 * 5);
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_SLOT, 3);
    char abbreviation[64], name[2048];
    Get_Team_String(abbreviation, 4, 0);
    Get_Player_Full_Name_Unadjusted(t, s, name);
    int found_team, found_slot;
    EXPECT_EQ(Get_Draft_Pick_Player(&found_team, &found_slot, 2019, 3), 1);
    EXPECT_EQ(Row(2), "  3) " + std::string(abbreviation) + ": " + name + ", " +
                          Get_String_Table_Text(59 + Get_Player_Vital_Stat(t, s, VITAL_POSITION)));
    // The coming draft: with more than 100 prospects the shown year 2020 lists owners.
    for (int team = 38, slot = 0, id = 900000; Get_Draft_Pool_Size() <= 100; ++id) {
        while (Is_Valid_Player((TNUM)team, (INDEX)slot))
            if (++slot == 100) {
                slot = 0;
                ++team;
            }
        Put_Player(team, slot, id, 4);
    }
    ASSERT_GT(Get_Draft_Pool_Size(), 100);
    ASSERT_EQ(Get_Current_Draft_Year(), 2020);
    Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, 2020);
    int m = Get_Draft_Order_Team(0), other = (m + 1) % 32;
    char full[2048], m_abbreviation[64];
    Get_Team_Full_Name(m, full);
    Set_Draft_Pick_Owner(0, 0, m, m);
    EXPECT_EQ(Row(0), "  1) " + std::string(full));
    Set_Draft_Pick_Owner(0, 0, m, other);
    Get_Team_Full_Name(other, full);
    Get_Team_String(m_abbreviation, m, 0);
    EXPECT_EQ(Row(0), "  1) " + std::string(full) + " (from " + m_abbreviation + ")");
    Set_Draft_Pick_Owner(0, 0, m, 0x80 | other);
    EXPECT_EQ(Row(0), "  1) Forfeited (by " + std::string(full) + ")");
    // A past year's pick whose player is gone.
    Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, 2019);
    EXPECT_EQ(Row(5), "  6) Player no longer in league");
}

TEST_F(Draft_Page, ComingDraftRowsAreEmptyBeforeThePoolIsFilled) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);  // the pool is this season's draft
    Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, 2019);
    EXPECT_EQ(Get_Current_Draft_Year(), 2019);
    for (int team = 38; team <= 40; ++team)
        for (int slot = 0; slot < 100; ++slot)
            if (Is_Valid_Player((TNUM)team, (INDEX)slot) && Get_Draft_Pool_Size() > 100)
                Clear_Player((TNUM)team, (INDEX)slot);
    ASSERT_LE(Get_Draft_Pool_Size(), 100);
    EXPECT_EQ(Row(0), "");
}

// A pick of the draft just held that has no player (a club passed it, or its player has
// left) reads as one of an earlier draft, not as an empty row; so does a pick the running
// draft is past. Picks still to come, before the draft or after the one on the clock, stay
// empty while the pool is too small to list their owners.
TEST_F(Draft_Page, APickBehindTheDraftWithoutAPlayerIsNotEmpty) {
    for (int team = 38; team <= 40; ++team)
        for (int slot = 0; slot < 100; ++slot)
            if (Is_Valid_Player((TNUM)team, (INDEX)slot) && Get_Draft_Pool_Size() > 100)
                Clear_Player((TNUM)team, (INDEX)slot);
    ASSERT_LE(Get_Draft_Pool_Size(), 100);
    ASSERT_EQ(Get_Current_Draft_Year(), 2019);
    int t, s;
    for (int pick : {3, 6, 7})
        ASSERT_EQ(Get_Draft_Pick_Player(&t, &s, 2019, pick), 0) << pick;
    const std::string gone = "  3) Player no longer in league";
    struct Case {
        const char* when;
        int week, round, pick;  // round 7: no draft running
        std::string row2, row5;
    } cases[] = {
        {"the season after the draft", 0, 7, 0, gone, "  6) Player no longer in league"},
        {"the off-season before it", 100, 7, 0, "", ""},
        {"the draft at pick 6", 100, 0, 5, gone, ""},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, c.round);
        Set_User_Preference(PREFERENCE_DRAFT_PICK, c.pick);
        EXPECT_EQ(Row(2), c.row2) << c.when;
        EXPECT_EQ(Row(5), c.row5) << c.when;
    }
}

TEST_F(Draft_Page, DuringTheDraftTheRowAfterTheLastPickOpensTheDraft) {
    Logged_Lines log;
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    TNUM t = 2;
    INDEX s = 0;
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD, 2019 + 10000 * 3);
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_SLOT, 1);
    RECT first = Get_Draft_Row_Rect(0), second = Get_Draft_Row_Rect(1), third = Get_Draft_Row_Rect(2);
    EXPECT_EQ(Draft_Page_Hit_Test(second.left + 5, second.top + 5), 2);
    EXPECT_EQ(Draft_Page_Hit_Test(third.left + 5, third.top + 5), 0);
    int opened = 0;
    Script_Dialog(114, [&opened](WINDOW_HANDLE d) {
        char title[64] = "";
        Get_Window_Text(d, title, sizeof title);
        opened += std::string(title) == "College Draft";
        End_Dialog(d, 1);
    });
    Draft_Page_Click(third.left + 5, third.top + 5);
    Draft_Page_Click(second.left + 5, second.top + 5);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Draft_Page_Hit_Test(first.left + 5, first.top + 5), 2);  // his own pick
    // Before the first pick: row 1 looks at pick 0, which nobody holds, and does nothing.
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD, 0);
    EXPECT_EQ(Draft_Page_Hit_Test(first.left + 5, first.top + 5), 0);
}
}  // namespace
