// The cells of the player lists: the text and sort value of a column for a player, and
// the order the rows take.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "players/injuries.h"
#include "shell/listview.h"
#include "tests/support/test_players.h"

namespace {
// DASH stands where a value is withheld for this kind of player, such as a prospect's salary; NONE
// where the column has nothing to show for him.
constexpr char DASH[] = "\x96";
constexpr char NONE[] = " ... ";

struct Cell {
    std::string text;
    int value;
};
// The text is written into a local buffer of the size the list code expects and copied into a
// std::string on return, so a Cell may outlive the call.
Cell Column(int id, int team, int slot) {
    char text[LISTVIEW_TEXT_SIZE];
    int value = Get_Player_Column_Value(text, id, team, slot);
    return {text, value};
}

class List_Columns : public ::testing::Test {
protected:
    void SetUp() override {
        // The league has teams 0 to 3, so index 38 below lies outside them. The third argument of
        // Put_Player also shows up in the default names: 2 gives "L2, F2".
        Set_Up_Player_League(4);
        Set_User_Preference(PREFERENCE_STAT_PERIOD, SEASON_CURRENT);
        Put_Player(0, 0, 1, POS_QB);
        Put_Player(0, 1, 2, POS_RB);
        Put_Player(38, 0, 3, POS_WR);  // a draft-pool prospect
    }
};

TEST_F(List_Columns, MoneyHeightFortyAndDraftColumns) {
    // Salaries are stored in thousands and cut, not rounded: 12345 shows as $12.34M. Height is in
    // inches, 74 = 6 x 12 + 2. The forty time sorts by its negative, so a faster 452 ranks above
    // 460 when the highest comes first. A draft record is team x 10000 + year and a draft slot is
    // round x 100000 + pick; 0 means undrafted, with a sort value that differs by column.
    struct Case {
        int id, vital, stored;
        const char* text;
        int value;
    } cases[] = {
        {5, VITAL_SALARY, 12345, "$12.34M", 12345},
        {5, VITAL_SALARY, 999, "$999K", 999},
        {5, VITAL_SALARY, 0, "$0", 0},
        {8, VITAL_SIGNING_BONUS, 1000, "$1.00M", 1000},
        {12, VITAL_HEIGHT, 74, "6-2", 74},
        {7, VITAL_FORTY_TIME, 452, "4.52", -452},
        {109, VITAL_DRAFT_RECORD, 0, NONE, 10000},
        {110, VITAL_DRAFT_RECORD, 0, NONE, 1000},
        {109, VITAL_DRAFT_RECORD, 3 * 10000 + 2019, "2019", 2019},
        {111, VITAL_DRAFT_SLOT, 0, NONE, 0},
        {112, VITAL_DRAFT_SLOT, 0, NONE, 0},
        {111, VITAL_DRAFT_SLOT, 2 * 100000 + 45, "2", 2},
        {112, VITAL_DRAFT_SLOT, 2 * 100000 + 45, "45", 45},
    };
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(0, 1, c.vital, c.stored);
        Cell cell = Column(c.id, 0, 1);
        EXPECT_EQ(cell.text, c.text) << "column " << c.id << " stored " << c.stored;
        EXPECT_EQ(cell.value, c.value) << "column " << c.id << " stored " << c.stored;
    }
    Set_Player_Vital_Stat(0, 1, VITAL_DRAFT_RECORD, 3 * 10000 + 2019);
    char abbreviation[32];
    // The team inside a draft record counts from 1 so that 0 can mean none: the stored 3 is team
    // index 2.
    Get_Team_String(abbreviation, 2, 0);
    EXPECT_EQ(Column(110, 0, 1).text, abbreviation);
    EXPECT_EQ(Column(110, 0, 1).value, 2);
}

TEST_F(List_Columns, PositionColumnsApplyOnlyToTheirPlayers) {
    // Both players get the same 30 attempts, so only their positions can explain why one cell
    // shows the number and the other does not.
    Set_Player_Stat(0, 0, SEASON_CURRENT, 2, 30);  // attempts
    Set_Player_Stat(0, 1, SEASON_CURRENT, 2, 30);
    EXPECT_EQ(Column(16, 0, 0).text, "30");
    Cell back = Column(16, 0, 1);
    EXPECT_EQ(back.text, NONE);
    EXPECT_EQ(back.value, -1);
    // Coverage is a quarterback's column only.
    EXPECT_NE(Column(55, 0, 0).text, NONE);
    EXPECT_EQ(Column(55, 0, 1).text, NONE);
    EXPECT_EQ(Column(55, 0, 1).value, -1);
}

TEST_F(List_Columns, DraftPoolShowsTheScoutingScoreAndNoContract) {
    // These columns stay hidden for a prospect, and the value -1 goes with the dash.
    for (int id : {5, 6, 91}) {
        EXPECT_EQ(Column(id, 38, 0).text, DASH) << id;
        EXPECT_EQ(Column(id, 38, 0).value, -1) << id;
    }
    // The reverse case: the scouting score is shown for the draft pool and withheld for a player
    // on a team.
    EXPECT_EQ(Column(97, 0, 1).text, DASH);
    EXPECT_EQ(Column(97, 0, 1).value, -1);
    // Below 20 the score is computed and kept.
    Set_Player_Vital_Stat(38, 0, VITAL_SCOUTING_SCORE, 0);
    // Reading this column can change the player: with 0 stored, the call computes a score and
    // writes it back, which the next line checks.
    Cell computed = Column(97, 38, 0);
    EXPECT_EQ(Get_Player_Vital_Stat(38, 0, VITAL_SCOUTING_SCORE), computed.value);
    Set_Player_Vital_Stat(38, 0, VITAL_SCOUTING_SCORE, 655);
    // The score is held in tenths: 655 shows as 65.5, while the sort value stays the raw 655.
    EXPECT_EQ(Column(97, 38, 0).text, "65.5");
    EXPECT_EQ(Column(97, 38, 0).value, 655);
}

TEST_F(List_Columns, NameCarriesTheStatusMarkerAndIdentifiersOutsideTheTableAreEmpty) {
    Set_Player_Vital_Stat(0, 1, VITAL_WEEKS_OUT, 2);
    Set_Player_Vital_Stat(0, 1, VITAL_INJURY, INJURY_HOLDOUT);
    Cell name = Column(0, 0, 1);
    EXPECT_EQ(name.text, "L2, F2 [holdout]");
    // A name has no number to sort by, so its value is -1; rows are ordered by the text of the
    // name instead.
    EXPECT_EQ(name.value, -1);
    // None of these identifiers has a column, and even a negative one must give the empty cell
    // instead of reading outside the table.
    for (int id : {113, 125, 200, -1}) {
        Cell cell = Column(id, 0, 1);
        EXPECT_EQ(cell.text, NONE) << id;
        EXPECT_EQ(cell.value, -1) << id;
    }
    // A caller that wants just the sort value may pass a null text buffer.
    EXPECT_EQ(Get_Player_Column_Value(nullptr, 12, 0, 1), Get_Player_Vital_Stat(0, 1, VITAL_HEIGHT));
}

TEST_F(List_Columns, TheTableHoldsEveryIdentifierOnce) {
    bool seen[LISTVIEW_COLUMN_IDS] = {};
    for (const LISTVIEW_COLUMN_ENTRY& entry : LISTVIEW_COLUMN_TABLE) {
        // The range is asserted before the identifier is used as an index into seen, so a bad
        // entry ends the test instead of writing outside the array.
        ASSERT_GE(entry.id, 0);
        ASSERT_LT(entry.id, LISTVIEW_COLUMN_IDS);
        EXPECT_FALSE(seen[entry.id]) << entry.id;
        seen[entry.id] = true;
        // Comparing addresses proves that the lookup returns this very entry and not another with
        // the same identifier.
        EXPECT_EQ(Find_Listview_Column_Entry(entry.id), &entry);
    }
    EXPECT_STREQ(LISTVIEW_COLUMN_TABLE[4].heading, "Overall");
    EXPECT_EQ(Find_Listview_Column_Entry(113), nullptr);
}

// Sorting compares stored values by the sort column's direction, then the previous
// column, then the row keys; names compare as text.
class List_Order : public List_Columns {
protected:
    void SetUp() override {
        List_Columns::SetUp();
        list = std::make_unique<LISTVIEW>();
        // All sort values start at 0, so a test sets only those it is about.
        memset(list.get(), 0, sizeof *list);
    }
    std::unique_ptr<LISTVIEW> list;
};

// Names are compared from the player records, found through the row keys 0, 1 and 2; the stored
// sort values are 0 throughout and play no part.
TEST_F(List_Order, NamesIgnoreCaseThenFirstNames) {
    Set_Player_Last_Name(0, 0, "smith");
    Set_Player_First_Name(0, 0, "Bob");
    Set_Player_Last_Name(0, 1, "Smith");
    Set_Player_First_Name(0, 1, "Al");
    Put_Player(0, 2, 9, POS_K);
    // With no last name the first name takes its place, so "Rex" is compared with "smith".
    Get_Player_Record(0, 2)->last_name[0] = '\0';
    Set_Player_First_Name(0, 2, "Rex");
    // A sort column is stored as identifier + 1, negated for the reverse direction. The 1 is there
    // because the name column is 0, which could not carry a sign.
    list->primary_sort = 1;
    EXPECT_GT(Compare_Listview_Rows(0, 1, (LPARAM)list.get()), 0);  // Al Smith before Bob smith
    EXPECT_LT(Compare_Listview_Rows(2, 0, (LPARAM)list.get()), 0);  // Rex before Smith
    list->primary_sort = -1;
    EXPECT_LT(Compare_Listview_Rows(0, 1, (LPARAM)list.get()), 0);
}

TEST_F(List_Order, DirectionsTieBreakerAndRowKeys) {
    // Sort values are indexed by row key. A positive result puts the first row after the second,
    // so highest first means 70 against 80 must be above 0.
    list->primary_values[0] = 70;
    list->primary_values[1] = 80;
    // Overall (and every other value column): highest first, reversed by the negation.
    list->primary_sort = COLUMN_OVERALL + 1;
    EXPECT_GT(Compare_Listview_Rows(0, 1, (LPARAM)list.get()), 0);
    list->primary_sort = -(COLUMN_OVERALL + 1);
    EXPECT_LT(Compare_Listview_Rows(0, 1, (LPARAM)list.get()), 0);
    // Team, Pos and Peak: smallest first.
    for (int id : {COLUMN_TEAM, COLUMN_POSITION, COLUMN_PEAK}) {
        list->primary_sort = id + 1;
        EXPECT_LT(Compare_Listview_Rows(0, 1, (LPARAM)list.get()), 0) << id;
    }
    // Equal values: the previous column decides, then the row keys.
    list->primary_values[1] = 70;
    list->primary_sort = COLUMN_OVERALL + 1;
    list->secondary_sort = 13 + 1;  // Weight
    list->secondary_values[0] = 200;
    list->secondary_values[1] = 250;
    // Both overalls are 70, so the weights decide: 250 comes before 200, and row 0 goes second.
    EXPECT_GT(Compare_Listview_Rows(0, 1, (LPARAM)list.get()), 0);
    list->secondary_values[1] = 200;
    // With both columns equal the smaller key goes first, and swapping the arguments must flip the
    // sign, or sorting would have no consistent order.
    EXPECT_LT(Compare_Listview_Rows(0, 1, (LPARAM)list.get()), 0);
    EXPECT_GT(Compare_Listview_Rows(1, 0, (LPARAM)list.get()), 0);
    EXPECT_EQ(Compare_Listview_Rows(1, 1, (LPARAM)list.get()), 0);
    // A key past the arrays reads as 0 and never indexes them.
    EXPECT_NE(Compare_Listview_Rows(0, 9999, (LPARAM)list.get()), 0);
}

// Expansion works from the shortened text, so digits cut there stay lost: 12345 thousand, shown as
// $12.34M, becomes 12340000.
TEST(Money_Abbreviation, ExpandsToWholeDollars) {
    struct Case {
        const char* text;
        const char* expanded;
    } cases[] = {{"$12.34M", "$12340000"}, {"$999K", "$999000"}, {"$1.25M", "$1250000"},
                 {"$0", "$0"}};
    for (const Case& c : cases) {
        // The text is expanded in place and can grow, from 7 to 9 characters for $12.34M, so the
        // buffer needs room beyond the input.
        char text[64];
        strcpy(text, c.text);
        Expand_Money_Abbreviation(text);
        EXPECT_STREQ(text, c.expanded) << c.text;
    }
}
}  // namespace
