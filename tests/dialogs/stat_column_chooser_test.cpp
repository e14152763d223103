// The Stat Column Chooser over a player list: its lines and ticks, each click applied at
// once, Cancel keeping what was applied, the clear button, the preset buttons and the
// list's column menu opening it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "dialogs/stat_column_chooser.h"
#include "league/column_preferences.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/column_sets.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/listview.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_players.h"

namespace {
// Puts a real list view in a small host dialog, opens the column chooser over it and checks that
// the ticks in the chooser and the columns in the list agree. The LISTVIEW record links the two:
// it points at the host's control and is passed to the chooser as its start parameter. Each
// chooser line carries a column id as its item data, or -1 for a separator, and the tests find
// lines by that id.
const DIALOG_ITEM HOST_ITEMS[] = {{1082, CONTROL_LIST_VIEW, "", 5, 5, 300, 120, 0},
                                  {LIST_PROGRESS_BAR_ID, CONTROL_PROGRESS_BAR, "", 5, 130, 300, 8, 0}};
// The final 2 is the number of entries in HOST_ITEMS and has to change along with that array.
const DIALOG_TEMPLATE HOST = {603, "Host", 310, 145, nullptr, 0, WS_CAPTION, HOST_ITEMS, 2};

class Column_Chooser : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Up_Player_League(2);
        for (int slot = 0; slot < 5; ++slot)
            Put_Player(1, slot, 10 + slot, slot);
        host = Create_Dialog_Param(&HOST, nullptr, [](WINDOW_HANDLE, unsigned, WPARAM, LPARAM) -> LRESULT { return 0; },
                                   0);
        list = std::make_unique<LISTVIEW>();
        // The record starts as all zeroes, and the dialog and control handles are filled in before
        // Init_Listview, which receives nothing but this record.
        memset(list.get(), 0, sizeof *list);
        list->dialog = host;
        list->control = Get_Dlg_Item(host, 1082);
        Init_Listview(list.get());
        // Column set 0 is the default one: the name plus eight more columns. The counts of 8 ticks
        // and 9 shown columns in the tests come from here.
        Set_Listview_Column_Set(list.get(), 0);
        Rebuild_Listview_Columns(list.get());
        for (int slot = 0; slot < 5; ++slot)
            list->players[slot] = static_cast<int16_t>(100 + slot);
        Fill_Listview_Rows(list.get(), nullptr);
    }
    // The host goes first, while the brushes and the main window still exist.
    void TearDown() override {
        Destroy_Window(host);
        Delete_Dialog_Brushes();
        window.reset();
        Window_Test::TearDown();
    }
    // Reads the column ids back from the control itself, by column index, so the tests see what
    // the list really has and not what the record says. The count comes from the header, and each
    // column's id is kept in its sub-item field.
    std::vector<int> Shown() {
        std::vector<int> ids;
        WINDOW_HANDLE header = (WINDOW_HANDLE)Send_Message(list->control, LVM_GETHEADER, 0, 0);
        int count = (int)Send_Message(header, HDM_GETITEMCOUNT, 0, 0);
        for (int c = 0; c < count; ++c) {
            LIST_VIEW_COLUMN column{};
            column.mask = LVCF_SUBITEM;
            Send_Message(list->control, LVM_GETCOLUMN, (WPARAM)c, (LPARAM)&column);
            ids.push_back(column.sub_item);
        }
        return ids;
    }
    // Returns only when the chooser has ended, so each script must press a button that closes it.
    // The list record travels in the last argument.
    LRESULT Open(Dialog_Script script) {
        Script_Dialog(STAT_COLUMN_CHOOSER_DIALOG_ID, std::move(script));
        return Do_Dialog(host, STAT_COLUMN_CHOOSER_DIALOG_ID, (LPARAM)list.get());
    }
    std::unique_ptr<Scoped_Main_Window> window;
    WINDOW_HANDLE host = nullptr;
    std::unique_ptr<LISTVIEW> list;
};

LRESULT Lines(WINDOW_HANDLE d, unsigned message, WPARAM w = 0, LPARAM l = 0) {
    return Send_Dlg_Item_Message(d, CHOOSER_LIST_ID, message, w, l);
}

// Gives -1 when no line has the id, as for the name column. Separators all share the id -1, so
// this cannot be used to pick out a particular one.
int Line_Of(WINDOW_HANDLE d, int id) {
    int count = (int)Lines(d, LB_GETCOUNT);
    for (int line = 0; line < count; ++line)
        if (Lines(d, LB_GETITEMDATA, line) == id)
            return line;
    return -1;
}

// A click on a line as the user makes it: the tick toggles and the dialog hears of it.
void Click_Line(WINDOW_HANDLE d, int line) {
    // LB_SETSEL takes the new state first and the line second. Changing a selection from code
    // sends no notification, which is why the selection change is sent by hand afterwards.
    Lines(d, LB_SETSEL, Lines(d, LB_GETSEL, line) > 0 ? 0 : 1, line);
    Send_Message(d, WM_COMMAND, Make_WParam(CHOOSER_LIST_ID, LBN_SELCHANGE), (LPARAM)Get_Dlg_Item(d, CHOOSER_LIST_ID));
}
}  // namespace

TEST_F(Column_Chooser, ListsEveryColumnButNameAndTicksTheShownOnes) {
    Open([this](WINDOW_HANDLE d) {
        EXPECT_EQ(Lines(d, LB_GETCOUNT), 126);
        int separators = 0, ticked = 0;
        for (int line = 0; line < 126; ++line) {
            int id = (int)Lines(d, LB_GETITEMDATA, line);
            separators += id == -1;
            bool selected = Lines(d, LB_GETSEL, line) > 0;
            ticked += selected;
            // The test on the id keeps separators out of the lookup, so a ticked separator would
            // fail here as well.
            EXPECT_EQ(selected, id > 0 && Find_Listview_Column(id, list.get()) >= 0) << line;
        }
        EXPECT_EQ(separators, 14);
        EXPECT_EQ(ticked, 8);  // the default set but Name
        EXPECT_EQ(Line_Of(d, COLUMN_NAME), -1);
        Send_Dlg_Item_Message(d, 1, BM_CLICK, 0, 0);
    });
}

TEST_F(Column_Chooser, ClicksApplyAtOnceAndCancelKeepsThem) {
    EXPECT_EQ(Open([this](WINDOW_HANDLE d) {
                  Click_Line(d, Line_Of(d, 13));  // Weight on
                  // A newly ticked column is added at the right-hand end. This is checked while
                  // the chooser is still open, which shows that no closing button is needed.
                  EXPECT_EQ(Shown().back(), 13);
                  EXPECT_EQ((int)Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0), 5);
                  Click_Line(d, Line_Of(d, COLUMN_TEAM));  // Team off
                  EXPECT_EQ(Find_Listview_Column(COLUMN_TEAM, list.get()), -1);
                  int separator = -1;
                  for (int line = 0; line < 126 && separator < 0; ++line)
                      if (Lines(d, LB_GETITEMDATA, line) == -1)
                          separator = line;
                  // Click_Line selects the separator as it would any line, so the dialog has to
                  // take the tick off again when it hears of the click.
                  Click_Line(d, separator);
                  EXPECT_EQ(Lines(d, LB_GETSEL, separator), 0);
                  Send_Dlg_Item_Message(d, 2, BM_CLICK, 0, 0);
              }),
              0);
    // Read again after Cancel returned 0: column 13 is still there once, and the team column is
    // still gone.
    std::vector<int> shown = Shown();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 13), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), COLUMN_TEAM), 0);
}

TEST_F(Column_Chooser, ClearAppliesNothingUntilDoneAndPresetsLoadTheirSets) {
    Open([this](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, CHOOSER_CLEAR_ID, BM_CLICK, 0, 0);
        EXPECT_EQ(Lines(d, LB_GETSELCOUNT), 0);
        // All nine columns are still in the list although no line is ticked, so the clear button
        // alone changes only the chooser.
        EXPECT_EQ(Shown().size(), 9u);
        Send_Dlg_Item_Message(d, 1346, BM_CLICK, 0, 0);  // Salary && Contract
        // A preset replaces the whole set in its own order and applies it at once, unlike the
        // clear button. The next check shows that the ticks follow it too.
        EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 15, 11, 5, 8, 91, 6}));
        EXPECT_GT(Lines(d, LB_GETSEL, Line_Of(d, 5)), 0);
        Send_Dlg_Item_Message(d, 41013, BM_CLICK, 0, 0);
        EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 15, 11, 91, 96}));
        // Cleared a second time and then closed with button 1, which applies the empty selection.
        // Column 0 remains even so, as the final check shows.
        Send_Dlg_Item_Message(d, CHOOSER_CLEAR_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, 1, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Shown(), (std::vector<int>{0}));
}

TEST_F(Column_Chooser, TheColumnMenuOpensIt) {
    // The menu choice and the chooser's script are both queued first, because the single call to
    // the column menu uses one after the other.
    Script_Popup_Menu(1000);
    Script_Dialog(STAT_COLUMN_CHOOSER_DIALOG_ID, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, 2, BM_CLICK, 0, 0); });
    EXPECT_EQ(Show_Listview_Column_Menu(list.get()), 1000);
    ASSERT_FALSE(Get_Opened_Dialogs().empty());
    EXPECT_EQ(Get_Opened_Dialogs().back(), STAT_COLUMN_CHOOSER_DIALOG_ID);
}
