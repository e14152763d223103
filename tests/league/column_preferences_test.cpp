// The stored column choice of the player lists: the built-in sets, the reset and the
// repair of damaged choices.
#include <gtest/gtest.h>

#include <vector>

#include "league/column_preferences.h"
#include "league/preferences.h"
#include "league/universe.h"

namespace {
// Reads all MAX_LIST_COLUMNS slots and not only the counted ones, so a comparison also shows an
// old id left behind the end of a shortened list.
std::vector<int> Stored_Columns(int kind) {
    std::vector<int> ids;
    for (int slot = 0; slot < MAX_LIST_COLUMNS; ++slot)
        ids.push_back(Get_User_Preference(List_Column_Preference(kind, slot)));
    return ids;
}

// Writes count, sort and ids separately, so a test can store a choice that contradicts itself,
// such as a count of 18 with seven ids.
void Store(int kind, int count, int sort, std::vector<int> ids) {
    // Slots without an id must hold -1, or ids stored by an earlier call would remain there.
    ids.resize(MAX_LIST_COLUMNS, -1);
    Set_User_Preference(List_Column_Count_Preference(kind), count);
    Set_User_Preference(List_Sort_Preference(kind), sort);
    for (int slot = 0; slot < MAX_LIST_COLUMNS; ++slot)
        Set_User_Preference(List_Column_Preference(kind, slot), ids[static_cast<size_t>(slot)]);
}

class Column_Preferences : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Universe_Data();
        // The list kind is shared state that outlives a test, so TearDown puts it back to 0.
        Set_Sortable_List_Kind(LIST_KIND_FIND_PLAYERS);
    }
    void TearDown() override { Set_Sortable_List_Kind(0); }
};

TEST_F(Column_Preferences, SetsEndAndPresetButtonsName) {
    EXPECT_EQ(Get_Default_Listview_Column(0, 8), 96);
    // Set 0 fills slots 0 to 8, and -1 marks its end. Set 15 gives -1 even at slot 0, so it is no
    // set at all.
    EXPECT_EQ(Get_Default_Listview_Column(0, 9), -1);
    EXPECT_EQ(Get_Default_Listview_Column(14, 8), 6);
    EXPECT_EQ(Get_Default_Listview_Column(15, 0), -1);
    EXPECT_EQ(Get_Default_Listview_Column(7, 18), -1);
    EXPECT_EQ(Get_Column_Preset_Set(41013), 0);
    EXPECT_EQ(Get_Column_Preset_Set(1396), 2);
    EXPECT_EQ(Get_Column_Preset_Set(1346), 14);
    // An id that belongs to no preset gives 0, the same answer as 41013, so 0 alone does not show
    // that a preset was asked for.
    EXPECT_EQ(Get_Column_Preset_Set(1), 0);
    for (int set = 0; set < NUMBER_OF_COLUMN_SETS; ++set)
        EXPECT_EQ(Get_Default_Listview_Column(set, 0), 0) << "every set starts with the name";
}

TEST_F(Column_Preferences, ResetWritesEveryKindItsDefault) {
    // Spoils one kind first, so that the reset has a count, a sort and ids to overwrite.
    Store(LIST_KIND_FREE_AGENTS, 3, 7, {4, 5, 6});
    Reset_All_Listview_Columns();
    for (int kind = 0; kind < NUMBER_OF_LIST_KINDS; ++kind) {
        int count = Get_User_Preference(List_Column_Count_Preference(kind));
        EXPECT_EQ(Get_User_Preference(List_Sort_Preference(kind)), 0);
        // The kind also serves as the number of its default set. The loop runs only as far as the
        // stored count, so the two fixed counts at the end catch a count that is too short.
        for (int slot = 0; slot < count; ++slot)
            EXPECT_EQ(Get_User_Preference(List_Column_Preference(kind, slot)), Get_Default_Listview_Column(kind, slot));
    }
    EXPECT_EQ(Get_User_Preference(List_Column_Count_Preference(LIST_KIND_FREE_AGENTS)), 8);
    EXPECT_EQ(Get_User_Preference(List_Column_Count_Preference(LIST_KIND_DRAFT_POOL)), 9);
}

TEST_F(Column_Preferences, RepairDropsRepeatsAndStrangersAndClosesGaps) {
    // The second 0 is a repeat and 200 is no column, so 5 moves up from slot 2 to slot 1 and the
    // count falls from 4 to 2.
    Store(LIST_KIND_FIND_PLAYERS, 4, 0, {0, 0, 5, 200});
    Validate_Listview_Column_Preferences();
    std::vector<int> expected = {0, 5};
    expected.resize(MAX_LIST_COLUMNS, -1);
    EXPECT_EQ(Stored_Columns(LIST_KIND_FIND_PLAYERS), expected);
    EXPECT_EQ(Get_User_Preference(List_Column_Count_Preference(LIST_KIND_FIND_PLAYERS)), 2);
    EXPECT_EQ(Get_User_Preference(List_Sort_Preference(LIST_KIND_FIND_PLAYERS)), 0);

    // 112 is kept and 113 dropped, which fixes the upper limit of the ids. The later 3 is a
    // repeat, and the two negative ids go as well.
    Store(LIST_KIND_FIND_PLAYERS, 18, 0, {-7, 3, -1, 112, 113, 3, 32767});
    Validate_Listview_Column_Preferences();
    expected = {3, 112};
    expected.resize(MAX_LIST_COLUMNS, -1);
    EXPECT_EQ(Stored_Columns(LIST_KIND_FIND_PLAYERS), expected);
}

TEST_F(Column_Preferences, StoredSortSurvivesOnlyForARemainingColumn) {
    struct Case {
        // A sort is the column id plus one, with a sign: 6 and -6 both mean column 5, which is
        // stored. 5 means column 4, which is not among 0, 5 and 2, so it becomes -1. 0 stays 0.
        int sort, kept;
    } cases[] = {{0, 0}, {6, 6}, {-6, -6}, {1, 1}, {5, -1}, {-200, -1}, {32767, -1}};
    for (const Case& c : cases) {
        Store(LIST_KIND_FIND_PLAYERS, 3, c.sort, {0, 5, 2});
        Validate_Listview_Column_Preferences();
        EXPECT_EQ(Get_User_Preference(List_Sort_Preference(LIST_KIND_FIND_PLAYERS)), c.kept) << c.sort;
    }
    // A zero count takes the kind's default.
    Store(LIST_KIND_FIND_PLAYERS, 0, 9, {7});
    Validate_Listview_Column_Preferences();
    EXPECT_EQ(Get_User_Preference(List_Column_Count_Preference(LIST_KIND_FIND_PLAYERS)), 9);
    // Store left -1 in slot 1, so a 1 here shows that the default ids were written along with the
    // count.
    EXPECT_EQ(Get_User_Preference(List_Column_Preference(LIST_KIND_FIND_PLAYERS, 1)), 1);
}
}  // namespace
