// A player list on a dialog: filling keeps the selection, the progress bar, column widths,
// the focus, the sort, the column menu and the text copied to the clipboard.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "league/column_preferences.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "platform/window/clipboard.h"
#include "platform/window/dialog.h"
#include "shell/column_sets.h"
#include "shell/listview.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/test_players.h"

namespace {
constexpr int LIST_ID = 1082;
constexpr int OTHER_ID = 1084;
// The edit control is there to take the focus away from the list. The final 3 in FORM below is the
// number of these items and must change with them.
const DIALOG_ITEM ITEMS[] = {
    {LIST_ID, CONTROL_LIST_VIEW, "", 5, 5, 230, 80, LVS_SHOWSELALWAYS},
    {LIST_PROGRESS_BAR_ID, CONTROL_PROGRESS_BAR, "", 5, 90, 230, 8, 0},
    {OTHER_ID, CONTROL_EDIT, "", 5, 102, 60, 12, 0},
};
const DIALOG_TEMPLATE FORM = {601, "List", 240, 120, nullptr, 0, WS_CAPTION, ITEMS, 3};

LRESULT Proc(WINDOW_HANDLE, unsigned, WPARAM, LPARAM) { return 0; }

// Runs a LISTVIEW against a real dialog and list control. A test picks columns with Show_Columns,
// chooses players with List_Team_Slots, and then fills the rows itself; neither helper does that.
class Player_List : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Player_League(3);
        Set_User_Preference(PREFERENCE_STAT_PERIOD, SEASON_CURRENT);
        // Even slots are quarterbacks and odd ones running backs, and slot n is named "L10n, F10n"
        // up to 9; the expected cells and sort orders below rest on this.
        for (int slot = 0; slot < 30; ++slot)
            Put_Player(0, slot, 100 + slot, slot % 2 ? POS_RB : POS_QB);
        dialog = Create_Dialog_Param(&FORM, nullptr, Proc, 0);
        Show_Window(dialog, SW_SHOW);
        Process_Pending_Messages();
        list = std::make_unique<LISTVIEW>();
        // The struct is cleared first, then given its name, dialog and control, all before
        // Init_Listview receives it.
        memset(list.get(), 0, sizeof *list);
        strcpy(list->name, "LV_Test");
        list->dialog = dialog;
        list->control = Get_Dlg_Item(dialog, LIST_ID);
        Init_Listview(list.get());
    }
    void TearDown() override {
        // The dialog is destroyed while the LISTVIEW attached to its control still exists; the
        // member is freed only after TearDown.
        Destroy_Window(dialog);
        Window_Test::TearDown();
    }
    // Replaces the column choice and rebuilds the header. Cells are not filled here, so a test
    // calls Fill_Listview_Rows afterwards.
    void Show_Columns(std::initializer_list<int> ids) {
        list->column_count = 0;
        for (int id : ids)
            list->columns[list->column_count++] = id;
        Rebuild_Listview_Columns(list.get());
    }
    // Stores the players of team 0, whose key equals their slot number. Clearing first drops
    // entries left over from a longer list.
    void List_Team_Slots(int count) {
        Clear_Listview_Player_List(list.get());
        for (int slot = 0; slot < count; ++slot)
            list->players[slot] = static_cast<int16_t>(slot);
    }
    WINDOW_HANDLE Bar() { return Get_Dlg_Item(dialog, LIST_PROGRESS_BAR_ID); }
    int Rows() { return (int)Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0); }
    // The item's param carries the player's key, so this tells which player stands in a displayed
    // row after sorting.
    int Key_At(int row) {
        LIST_VIEW_ITEM item{};
        item.mask = LVIF_PARAM;
        item.item = row;
        Send_Message(list->control, LVM_GETITEM, 0, (LPARAM)&item);
        return (int)item.param;
    }
    // The position is the column's index in the list, not its identifier: with Name, 16 and 13
    // shown, position 1 is column 16.
    std::string Cell(int row, int position) {
        char text[256] = "";
        LIST_VIEW_ITEM item{};
        item.sub_item = position;
        item.text = text;
        item.text_max = sizeof text;
        Send_Message(list->control, LVM_GETITEMTEXT, (WPARAM)row, (LPARAM)&item);
        return text;
    }
    // Takes the number of columns from the header and asks the control for each width, so it
    // measures what is really on screen.
    int Width_Sum() {
        int sum = 0;
        int count = (int)Send_Message(list->header, HDM_GETITEMCOUNT, 0, 0);
        for (int c = 0; c < count; ++c)
            sum += (int)Send_Message(list->control, LVM_GETCOLUMNWIDTH, (WPARAM)c, 0);
        return sum;
    }
    WINDOW_HANDLE dialog = nullptr;
    std::unique_ptr<LISTVIEW> list;
};
}  // namespace

TEST_F(Player_List, RefillKeepsTheSelectedPlayerInView) {
    Show_Columns({COLUMN_NAME, COLUMN_POSITION});
    List_Team_Slots(30);
    Fill_Listview_Rows(list.get(), Bar());
    ASSERT_EQ(Rows(), 30);
    EXPECT_EQ(Cell(3, 0), "L103, F103");
    EXPECT_EQ(Cell(3, 1), "RB");
    // The selected row is then scrolled out of view on purpose; otherwise the refill could keep it
    // visible by doing nothing.
    Select_Listview_Player(list->control, 0, 27);
    Send_Message(list->control, LVM_ENSUREVISIBLE, 0, 0);  // scrolled back to the top
    Fill_Listview_Rows(list.get(), Bar());
    int team = 0, slot = 0;
    EXPECT_EQ(Get_Listview_Selected_Player(list->control, &team, &slot), 27);
    EXPECT_EQ(slot, 27);
    RECT row{}, client{};
    Send_Message(list->control, LVM_GETITEMRECT, 27, (LPARAM)&row);
    Get_Client_Rect(list->control, &client);
    // The row must lie wholly inside the client area, and the first visible row must no longer be
    // 0, so the list did scroll.
    EXPECT_GT(row.top, 0);
    EXPECT_LE(row.bottom, client.bottom);
    EXPECT_GT(Get_Listview_First_Visible_Row(list->control), 0);
    Clear_Listview_Selection(list->control);
    // With nothing selected the result and both outputs are -1, so earlier values cannot pass for
    // a selection.
    EXPECT_EQ(Get_Listview_Selected_Player(list->control, &team, &slot), -1);
    EXPECT_EQ(team, -1);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(Is_Player_In_Listview(0, 29, list.get()), 1);
    // Slots 0 to 29 are listed, so 29 is the last one found and 30 the first one missing.
    EXPECT_EQ(Is_Player_In_Listview(0, 30, list.get()), 0);
}

TEST_F(Player_List, BarHidesOnlyWhenNothingWasListed) {
    Show_Columns({COLUMN_NAME});
    List_Team_Slots(0);
    Fill_Listview_Rows(list.get(), Bar());
    // An empty list hides the bar, and the next fill that lists players has to show it again.
    EXPECT_FALSE(Is_Window_Visible(Bar()));
    List_Team_Slots(5);
    Fill_Listview_Rows(list.get(), Bar());
    EXPECT_TRUE(Is_Window_Visible(Bar()));
    EXPECT_EQ(Rows(), 5);
}

TEST_F(Player_List, BarEndsFullWhateverTheRowCount) {
    Show_Columns({COLUMN_NAME});
    // One row, a count the twentieth steps divide, and one they leave a remainder of.
    for (int count : {1, 20, 29}) {
        List_Team_Slots(count);
        // The bar is set back to 0 each time, or the full position left by the previous count
        // would satisfy the check.
        Send_Message(Bar(), PBM_SETPOS, 0, 0);
        Fill_Listview_Rows(list.get(), Bar());
        // The end position is the same fixed number for 1, 20 or 29 rows, so the last step must
        // set it outright and not rely on adding up equal steps.
        EXPECT_EQ(Send_Message(Bar(), PBM_GETPOS, 0, 0), LISTVIEW_ROW_KEYS) << count;
    }
}

TEST_F(Player_List, NarrowColumnsFillTheControlWideOnesKeepTheirWidths) {
    Show_Columns({COLUMN_NAME, COLUMN_POSITION, 15});
    List_Team_Slots(3);
    // The progress bar is optional; a null handle fills the rows without one.
    Fill_Listview_Rows(list.get(), nullptr);
    RECT client{};
    Get_Client_Rect(list->control, &client);
    // Three columns need less than the control's width, and the spare room is shared out until the
    // sum matches the client width exactly.
    EXPECT_EQ(Width_Sum(), client.right);
    Show_Columns({0, 1, 2, 3, 4, 15, 11, 91, 96, 5, 8, 6, 12, 13, 97, 98, 107, 69});
    Fill_Listview_Rows(list.get(), nullptr);
    int natural = 0;
    // 18 is the number of identifiers passed to Show_Columns above. Together they are wider than
    // the control, so each column keeps its own width and nothing is stretched or squeezed.
    for (int c = 0; c < 18; ++c)
        natural += Get_Listview_Column_Width(list->control, c);
    EXPECT_GT(natural, client.right);
    EXPECT_EQ(Width_Sum(), natural);
}

TEST_F(Player_List, LosingTheFocusKeepsTheSelectionWithoutAFocusedRow) {
    Show_Columns({COLUMN_NAME});
    List_Team_Slots(4);
    Fill_Listview_Rows(list.get(), nullptr);
    Select_Listview_Player(list->control, 0, 2);
    EXPECT_EQ(Send_Message(list->control, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_FOCUSED), 2);
    Set_Focus(Get_Dlg_Item(dialog, OTHER_ID));
    Process_Pending_Messages();
    // The message is also sent directly, so the check does not depend on how the focus change
    // above delivers it.
    Send_Message(list->control, WM_KILLFOCUS, 0, 0);
    // A search from -1 covers every row; -1 as the result means that no row has the focus.
    EXPECT_EQ(Send_Message(list->control, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_FOCUSED), -1);
    // The outputs may be null when just the key is wanted.
    EXPECT_EQ(Get_Listview_Selected_Player(list->control, nullptr, nullptr), 2);
}

TEST_F(Player_List, SortReversesOnASecondClickAndKeepsThePreviousColumnAsTieBreaker) {
    Show_Columns({COLUMN_NAME, COLUMN_POSITION, 13});
    List_Team_Slots(4);
    int weights[] = {250, 200, 250, 200};
    for (int slot = 0; slot < 4; ++slot)
        Set_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_WEIGHT, weights[slot]);
    Fill_Listview_Rows(list.get(), nullptr);
    // Setting a sort column changes only the settings; Sort_Listview then moves the rows. Sorting
    // by position first makes it the tie-breaker when weight is chosen next.
    Set_Listview_Sort_Column(list.get(), COLUMN_POSITION + 1);  // QB (slots 0, 2) first
    Sort_Listview(list.get());
    // Heaviest first, then by position; the row keys order what is still equal (under
    // an ascending tie-breaker the larger key first).
    Set_Listview_Sort_Column(list.get(), 13 + 1);
    Sort_Listview(list.get());
    // Slots 0 and 2 tie on 250 pounds and on quarterback, so the row keys decide and put 2 before
    // 0; slots 3 and 1 follow with 200 in the same way.
    EXPECT_EQ(Key_At(0), 2);
    EXPECT_EQ(Key_At(1), 0);
    EXPECT_EQ(Key_At(2), 3);
    EXPECT_EQ(Key_At(3), 1);
    Set_Listview_Sort_Column(list.get(), 13 + 1);
    // Choosing the same column again negates it: 13 + 1 becomes -14.
    EXPECT_EQ(list->primary_sort, -14);
    Sort_Listview(list.get());
    // Only the weights are reversed. The lighter pair now leads, but within each pair the order
    // stays as before: 3, 1, 2, 0.
    EXPECT_EQ(Key_At(0), 3);
    EXPECT_EQ(Key_At(2), 2);
}

TEST_F(Player_List, StatisticsRefreshChangesOnlyFlaggedColumns) {
    Show_Columns({COLUMN_NAME, 16, 13});
    List_Team_Slots(3);
    // The seasons are set to disagree: slot 0 leads this season with 10 attempts, while last
    // season slot 2 has 50 against his 40. Switching the period must therefore change both the
    // numbers and the order.
    Set_Player_Stat(0, 0, SEASON_CURRENT, 2, 10);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 2, 40);
    Set_Player_Stat(0, 2, SEASON_PREVIOUS, 2, 50);
    Fill_Listview_Rows(list.get(), nullptr);
    Set_Listview_Sort_Column(list.get(), 16 + 1);
    Sort_Listview(list.get());
    ASSERT_EQ(Key_At(0), 0);
    EXPECT_EQ(Cell(0, 1), "10");
    Set_Player_Vital_Stat(0, 0, VITAL_WEIGHT, 999);  // not a statistics column: stays
    Set_User_Preference(PREFERENCE_STAT_PERIOD, SEASON_PREVIOUS);
    Refresh_Listview_Stat_Columns(list.get());
    EXPECT_EQ(Key_At(0), 2);  // re-sorted by last season's attempts
    EXPECT_EQ(Cell(0, 1), "50");
    EXPECT_EQ(Cell(1, 1), "40");
    // Slot 0 now stands in row 1. His new weight of 999 is not shown, because the refresh rewrites
    // statistics columns and leaves the others as filled.
    EXPECT_NE(Cell(1, 2), "999");
}

TEST_F(Player_List, ClipboardTextFollowsTheDisplayOrder) {
    Show_Columns({COLUMN_NAME, COLUMN_SALARY, COLUMN_POSITION});
    List_Team_Slots(3);
    int salaries[] = {12345, 999, 0};
    for (int slot = 0; slot < 3; ++slot)
        Set_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_SALARY, salaries[slot]);
    Fill_Listview_Rows(list.get(), nullptr);
    // Each entry is a column index by display place: 2, 0, 1 shows Pos, Name, Salary although the
    // columns were created as Name, Salary, Pos.
    int order[] = {2, 0, 1};  // the user dragged Pos to the front
    ASSERT_EQ(Send_Message(list->control, LVM_SETCOLUMNORDERARRAY, 3, (LPARAM)order), 1);
    // The scripted menu answers 1003, the copy command. Copied money is written out in full, so
    // the cell $12.34M arrives as $12340000.
    Script_Popup_Menu(1003);
    EXPECT_EQ(Show_Listview_Column_Menu(list.get()), 1003);
    EXPECT_EQ(Get_Clipboard_Text(),
              "Pos\tName\tSalary\r\n"
              "QB\tL100, F100\t$12340000\r\n"
              "RB\tL101, F101\t$999000\r\n"
              "QB\tL102, F102\t$0\r\n");
    // The order is saved as the user left it and comes back.
    Set_Sortable_List_Kind(LIST_KIND_FIND_PLAYERS);
    Save_Listview_Columns(list.get());
    Load_Listview_Columns(list.get());
    EXPECT_EQ(list->column_count, 3);
    // Loading puts the dragged order into the columns array itself, so Pos is now the first column
    // and not merely shown first.
    EXPECT_EQ(list->columns[0], COLUMN_POSITION);
    EXPECT_EQ(list->columns[1], COLUMN_NAME);
    EXPECT_EQ(list->columns[2], COLUMN_SALARY);
    Set_Sortable_List_Kind(0);
}

TEST_F(Player_List, ColumnMenuSizesAndRestoresTheDefaults) {
    Show_Columns({COLUMN_NAME});
    List_Team_Slots(3);
    Fill_Listview_Rows(list.get(), nullptr);
    // Made far too narrow, so that command 1001 has to widen the column for the sum to match the
    // control.
    Send_Message(list->control, LVM_SETCOLUMNWIDTH, 0, 20);
    Script_Popup_Menu(1001);
    EXPECT_EQ(Show_Listview_Column_Menu(list.get()), 1001);
    RECT client{};
    Get_Client_Rect(list->control, &client);
    EXPECT_EQ(Width_Sum(), client.right);
    Set_Sortable_List_Kind(LIST_KIND_DRAFT_POOL);
    Script_Popup_Menu(1002);
    EXPECT_EQ(Show_Listview_Column_Menu(list.get()), 1002);
    // Command 1002 takes the default columns of the current list kind: the draft pool has nine,
    // with 98 last at index 8 and without column 1. The three rows survive the change of columns.
    EXPECT_EQ(Send_Message(list->header, HDM_GETITEMCOUNT, 0, 0), 9);
    EXPECT_EQ(Find_Listview_Column(98, list.get()), 8);
    EXPECT_EQ(Find_Listview_Column(1, list.get()), -1);
    EXPECT_EQ(Rows(), 3);
    Set_Sortable_List_Kind(0);
    // An answer of 0 is a menu closed without a choice, and it is passed through as 0.
    Script_Popup_Menu(0);
    EXPECT_EQ(Show_Listview_Column_Menu(list.get()), 0);
}

TEST_F(Player_List, ClipboardLinesAreCutAt2047Characters) {
    Show_Columns({COLUMN_NAME, COLUMN_POSITION});
    List_Team_Slots(2);
    Fill_Listview_Rows(list.get(), nullptr);
    std::string long_text(3000, 'x');
    LIST_VIEW_ITEM cell{};
    // Writes 3000 characters into the second cell of row 0, more than a whole copied line may
    // hold.
    cell.sub_item = 1;
    cell.text = long_text.data();
    Send_Message(list->control, LVM_SETITEMTEXT, 0, (LPARAM)&cell);
    std::string text = Get_Listview_Clipboard_Text(list.get());
    size_t first_end = text.find("\r\n");
    size_t second_end = text.find("\r\n", first_end + 2);
    // The limit covers the whole line without its line break: "L100, F100" and the tab take 11
    // characters, so 2036 of the 3000 remain.
    EXPECT_EQ(second_end - (first_end + 2), 2047u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The cut must not swallow the line break or spill over, so the next player's line is still
    // complete.
    EXPECT_NE(text.find("L101, F101\tRB\r\n"), std::string::npos);
}
