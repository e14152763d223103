// Controls inside a modeless dialog: which changes notify the parent (the user's do,
// the game's own selections do not, an edit's text always does), list and combo items
// with their data, tab stops, radio groups, the list view's columns, states and sort,
// the progress bar's range and step, up-down clicks with a buddy, and status-bar parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QToolButton>

#include "platform/window/dialog.h"
#include "platform/window/window_record.h"
#include "platform/message_codes.h"
#include "tests/platform/window_fixture.h"

namespace {
// The order of the rows matters: UDS_AUTOBUDDY makes up-down 19 take the control just before it,
// edit 18, as its buddy. WS_GROUP on 13 and 15 starts two radio groups, so 13 and 14 exclude one
// another and 15 stands alone.
const DIALOG_ITEM ITEMS[] = {
    {10, CONTROL_COMBO_BOX, "", 10, 10, 80, 60, 0},
    {11, CONTROL_LIST_BOX, "", 10, 30, 80, 50, LBS_USETABSTOPS},
    {12, CONTROL_EDIT, "", 100, 10, 60, 12, 0},
    {13, CONTROL_RADIO_BUTTON, "One", 100, 30, 50, 10, WS_GROUP},
    {14, CONTROL_RADIO_BUTTON, "Two", 100, 42, 50, 10, 0},
    {15, CONTROL_RADIO_BUTTON, "Three", 100, 54, 50, 10, WS_GROUP},
    {16, CONTROL_LIST_VIEW, "", 10, 90, 150, 60, 0},
    {17, CONTROL_PROGRESS_BAR, "", 10, 160, 150, 8, 0},
    {18, CONTROL_EDIT, "", 170, 10, 30, 12, ES_NUMBER},
    {19, CONTROL_UP_DOWN, "", 200, 10, 10, 12, UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT},
    {20, CONTROL_TRACKBAR, "", 170, 40, 60, 15, 0},
    {21, CONTROL_STATUS_BAR, "", 0, 0, 0, 0, 0},
    {22, CONTROL_LIST_BOX, "", 170, 90, 50, 50, LBS_SORT},
};
// The closing 13 is the number of rows in ITEMS and has to change with the table.
const DIALOG_TEMPLATE FORM = {600, "Controls", 240, 200, nullptr, 0, WS_CAPTION, ITEMS, 13};

// One message as the dialog procedure saw it. The meaning of position depends on the message: 0
// for WM_COMMAND, the up-down's position for UDN_DELTAPOS, a packed state and item for
// LVN_ITEMCHANGED, and the signed high word for a scroll message.
struct Notice {
    unsigned message;
    int id;
    int code;
    int position;
};
// Kept in order of arrival, because the tests check what came first and last as well as how often
// something came.
std::vector<Notice> notices;
// While this is true, Proc turns down an up-down's proposed change. The up-down test leaves it
// set, so SetUp has to put it back.
bool refuse_delta = false;

// Turns the messages the tests care about into Notice entries, which Count and the tests then
// read. Everything else gets 0, meaning not handled.
LRESULT Proc(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        notices.push_back({message, (int)Low_Word(wparam), (int)High_Word(wparam), 0});
        return 1;
    case WM_NOTIFY: {
        // The header is the first part of a larger record whose type depends on the code, so the
        // code must be tested before lparam is cast to anything wider.
        auto* header = (NOTIFY_HEADER*)lparam;
        int position = 0;
        if (header->code == UDN_DELTAPOS) {
            position = ((UP_DOWN_NOTIFY*)lparam)->position;
            if (refuse_delta) {
                // A dialog answers WM_NOTIFY through its message result.
                Set_Window_Long(dialog, DWLP_MSGRESULT, 1);
                // Leaves before the push_back below, so a refused change adds no entry of its own
                // and an empty list proves that nothing followed it.
                return 1;
            }
        }
        // Packs two values into one int so a single comparison checks both: state 3 on item 1
        // becomes 3001. This can be read back as long as item numbers stay below 1000.
        if (header->code == LVN_ITEMCHANGED)
            position = (int)((LIST_VIEW_NOTIFY*)lparam)->new_state * 1000 + ((LIST_VIEW_NOTIFY*)lparam)->item;
        notices.push_back({message, (int)header->id_from, header->code, position});
        return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A scroll message carries the control's handle and not its id, so the id is looked up.
        // The cast to int16_t keeps the sign of a negative position: 0xFFFF is stored as -1 and
        // not as 65535.
        notices.push_back({message, Get_Control_Id((WINDOW_HANDLE)lparam), (int)Low_Word(wparam),
                           (int)(int16_t)High_Word(wparam)});
        return 1;
    }
    return 0;
}

// A click on one of the up-down's arrows, as the user makes it.
void Click_Up_Down_For_Test(WINDOW_HANDLE up_down, bool up) {
    // The arrows have no control ids of their own, so they are reached through the Qt widget
    // behind the handle, by the object names "up" and "down". A failed ASSERT here leaves this
    // helper but not the test that called it.
    Window_Record* r = Find_Window_Record(up_down);
    ASSERT_TRUE(r && r->widget);
    auto* arrow = r->widget->findChild<QToolButton*>(up ? QStringLiteral("up") : QStringLiteral("down"));
    ASSERT_TRUE(arrow);
    arrow->click();
}

// Gives every test a fresh modeless dialog built from FORM, already shown, with an empty notice
// list.
class Controls : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        notices.clear();
        // Globals outlive a test, so both are reset before the dialog exists and Proc can be
        // called.
        refuse_delta = false;
        dialog = Create_Dialog_Param(&FORM, nullptr, Proc, 0);
        Show_Window(dialog, SW_SHOW);
        Process_Pending_Messages();
        // Cleared a second time to drop whatever creating and showing the dialog sent. Tests that
        // expect an empty list depend on this.
        notices.clear();
    }
    // The dialog goes first, while what the base fixture set up is still there.
    void TearDown() override {
        Destroy_Window(dialog);
        Window_Test::TearDown();
    }
    LRESULT Item(int id, unsigned message, WPARAM w = 0, LPARAM l = 0) {
        return Send_Dlg_Item_Message(dialog, id, message, w, l);
    }
    // Each comparison adds 0 or 1, so the sum is the number of entries that match in all three
    // fields.
    int Count(unsigned message, int id, int code) {
        int n = 0;
        for (const Notice& x : notices)
            n += x.message == message && x.id == id && x.code == code;
        return n;
    }
    // The key is handed to the dialog, so the focus decides which control acts on it and has to be
    // set first.
    void User_Key(int id, int virtual_key) {
        Set_Focus(Get_Dlg_Item(dialog, id));
        Press_Dialog_Key(dialog, virtual_key);
    }
    WINDOW_HANDLE dialog = nullptr;
};
}  // namespace

TEST_F(Controls, SelectionsFromCodeAreSilentUserChoicesAndEditTextNotify) {
    for (const char* t : {"Ice", "Fire", "Earth"}) {
        Item(10, CB_ADDSTRING, 0, (LPARAM)t);
        Item(11, LB_ADDSTRING, 0, (LPARAM)t);
    }
    // Neither list has a sort style, so the order stays Ice 0, Fire 1, Earth 2, and both choices
    // here are Fire.
    Item(10, CB_SETCURSEL, 1);
    Item(11, LB_SETCURSEL, 1);
    // A start of -1 searches from the first item, and "Ea" matches Earth by its beginning, which
    // moves the combo's choice to 2.
    Item(10, CB_SELECTSTRING, (WPARAM)-1, (LPARAM) "Ea");
    EXPECT_EQ(Count(WM_COMMAND, 10, CBN_SELCHANGE), 0);
    EXPECT_EQ(Count(WM_COMMAND, 11, LBN_SELCHANGE), 0);
    EXPECT_EQ(Item(10, CB_GETCURSEL), 2);

    Set_Dlg_Item_Text(dialog, 12, "42");
    EXPECT_EQ(Count(WM_COMMAND, 12, EN_CHANGE), 1) << "an edit tells its parent even when the game sets it";

    // Up takes the combo from Earth, 2, to Fire, 1. Below, Down takes the list box from 1 to 2.
    // These are the first selection notices in the test, so each count is exactly 1.
    User_Key(10, VK_UP);
    EXPECT_EQ(Count(WM_COMMAND, 10, CBN_SELCHANGE), 1);
    EXPECT_EQ(Item(10, CB_GETCURSEL), 1);
    User_Key(11, VK_DOWN);
    EXPECT_EQ(Count(WM_COMMAND, 11, LBN_SELCHANGE), 1);
    EXPECT_EQ(Item(11, LB_GETCURSEL), 2);
}

TEST_F(Controls, ListItemsKeepTextDataAndOrder) {
    EXPECT_EQ(Item(10, CB_GETCURSEL), CB_ERR) << "a filled combo has no choice until one is made";
    // The mixed case shows that LBS_SORT ignores it: by plain byte values "austin" would come
    // last, after both capitals.
    for (const char* t : {"Tampa", "austin", "Boston"})
        Item(22, LB_ADDSTRING, 0, (LPARAM)t);
    char text[32];
    const char* sorted[] = {"austin", "Boston", "Tampa"};
    for (int i = 0; i < 3; ++i) {
        Item(22, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
        EXPECT_STREQ(text, sorted[i]);
    }
    // The rows run in order on the same list, so later ones depend on earlier ones. Data 1005 is
    // put on Boston at index 1; deleting austin at 0 returns the 2 items left and moves Boston to
    // 0, where the last row finds 1005 again.
    struct Case {
        unsigned message;
        WPARAM w;
        LPARAM l;
        LRESULT expected;
    } cases[] = {
        {LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "BOSTON", 1},
        {LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM) "Bost", LB_ERR},
        {LB_FINDSTRING, (WPARAM)-1, (LPARAM) "ta", 2},
        {LB_FINDSTRING, 2, (LPARAM) "a", 0},  // the search wraps past the end
        {LB_GETTEXTLEN, 2, 0, 5},
        {LB_GETTEXTLEN, 3, 0, LB_ERR},
        {LB_SETITEMDATA, 1, 1005, 0},
        {LB_GETITEMDATA, 1, 0, 1005},
        {LB_GETITEMDATA, 7, 0, LB_ERR},
        {LB_SETCURSEL, 9, 0, LB_ERR},
        {LB_DELETESTRING, 0, 0, 2},
        {LB_GETCOUNT, 0, 0, 2},
        {LB_GETITEMDATA, 0, 0, 1005},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Item(22, c.message, c.w, c.l), c.expected) << std::hex << c.message << " " << std::dec << c.w;

    // CP-1252 bytes come back unchanged.
    Item(10, CB_ADDSTRING, 0, (LPARAM) "Caf\xe9 \x80");
    Item(10, CB_GETLBTEXT, 0, (LPARAM)text);
    EXPECT_STREQ(text, "Caf\xe9 \x80");
    // Deleting the chosen item must clear the choice and not leave an index that points at
    // nothing.
    Item(10, CB_SETCURSEL, 0);
    Item(10, CB_DELETESTRING, 0);
    EXPECT_EQ(Item(10, CB_GETCURSEL), CB_ERR);
}

TEST_F(Controls, RadioGroupsFollowWsGroupAndChecksFromCodeAreSilent) {
    // 14 and 15 can both be checked because they belong to different groups. That gives the click
    // on 13 one button to clear and one to leave alone.
    Check_Dlg_Button(dialog, 14, BST_CHECKED);
    Check_Dlg_Button(dialog, 15, BST_CHECKED);
    EXPECT_TRUE(notices.empty());
    // BM_CLICK stands for the user's click, so unlike the two checks above it does notify the
    // parent.
    Item(13, BM_CLICK);
    EXPECT_EQ(Count(WM_COMMAND, 13, BN_CLICKED), 1);
    EXPECT_EQ(Is_Dlg_Button_Checked(dialog, 13), BST_CHECKED);
    EXPECT_EQ(Is_Dlg_Button_Checked(dialog, 14), BST_UNCHECKED) << "same group";
    EXPECT_EQ(Is_Dlg_Button_Checked(dialog, 15), BST_CHECKED) << "its own group";
}

namespace {
// Compares the items' param values and puts the larger first. Comparing instead of subtracting
// avoids squeezing a wide LPARAM difference into an int.
int Compare_Descending(LPARAM a, LPARAM b, LPARAM) { return a > b ? -1 : a < b ? 1 : 0; }
}  // namespace

TEST_F(Controls, ListViewColumnsItemsStatesAndSort) {
    const char* headings[] = {"Player", "Pos", "Rating"};
    for (int c = 0; c < 3; ++c) {
        LIST_VIEW_COLUMN column{LVCF_TEXT | LVCF_WIDTH | LVCF_FMT, c == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT, 60,
                                (char*)headings[c], 0, c};
        EXPECT_EQ(Item(16, LVM_INSERTCOLUMN, (WPARAM)c, (LPARAM)&column), c);
    }
    const char* names[] = {"Abel", "Boyd", "Cruz"};
    for (int i = 0; i < 3; ++i) {
        // The params 10, 11 and 12 are what the sort compares later, and they identify the items
        // once their rows have changed.
        LIST_VIEW_ITEM item{LVIF_TEXT | LVIF_PARAM, i, 0, 0, 0, (char*)names[i], 0, 0, (LPARAM)(10 + i)};
        EXPECT_EQ(Item(16, LVM_INSERTITEM, 0, (LPARAM)&item), i);
        char rating[16];
        std::snprintf(rating, sizeof rating, "%d", 70 + i);
        // Sub-item 2 is the Rating column. The rating buffer ends with each turn of the loop, so
        // the later reads of 70 to 72 depend on the list keeping its own copy.
        LIST_VIEW_ITEM sub{LVIF_TEXT, i, 2, 0, 0, rating, 0, 0, 0};
        Item(16, LVM_SETITEM, 0, (LPARAM)&sub);
    }
    EXPECT_TRUE(notices.empty()) << "filling tells nothing";

    unsigned both = LVIS_SELECTED | LVIS_FOCUSED;
    // The flags appear twice, as the new state and as the mask of the bits to change. The item is
    // named by the message's WPARAM, 1.
    LIST_VIEW_ITEM select{LVIF_STATE, 1, 0, both, both, nullptr, 0, 0, 0};
    Item(16, LVM_SETITEMSTATE, 1, (LPARAM)&select);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().code, LVN_ITEMCHANGED);
    EXPECT_EQ(notices.back().position, (int)(LVIS_SELECTED | LVIS_FOCUSED) * 1000 + 1);
    EXPECT_EQ(Item(16, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED), 1);

    // The function's address travels as the LPARAM. Params 12, 11, 10 give the order Cruz, Boyd,
    // Abel, hence the ratings 72, 71, 70.
    Item(16, LVM_SORTITEMS, 0, (LPARAM)Compare_Descending);
    char text[16];
    LIST_VIEW_ITEM read{LVIF_TEXT, 0, 2, 0, 0, text, sizeof text, 0, 0};
    const char* expected[] = {"72", "71", "70"};
    for (int i = 0; i < 3; ++i) {
        Item(16, LVM_GETITEMTEXT, (WPARAM)i, (LPARAM)&read);
        EXPECT_STREQ(text, expected[i]);
    }
    EXPECT_EQ(Item(16, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED), 1) << "the selection moves with its item";
    LIST_VIEW_ITEM param{LVIF_PARAM, 0, 0, 0, 0, nullptr, 0, 0, 0};
    Item(16, LVM_GETITEM, 0, (LPARAM)&param);
    EXPECT_EQ(param.param, 12);
    Item(16, LVM_DELETECOLUMN, 1);
    Item(16, LVM_GETITEMTEXT, 0, (LPARAM)&read);
    // With Pos gone, Rating has moved from sub-item 2 to 1, and the top row, Cruz, must show its
    // 72 there.
    read.sub_item = 1;
    Item(16, LVM_GETITEMTEXT, 0, (LPARAM)&read);
    EXPECT_STREQ(text, "72") << "later columns move left";
}

TEST_F(Controls, ProgressRangeWrapsAndStepsStopAtTheEnd) {
    struct Case {
        int total;
        int steps;
        int expected_position;
    } cases[] = {
        {3, 2, 2},
        {3, 5, 3},
        {70000, 1, 1},  // 70000 does not fit the 16-bit high half: the end is 4464
        {70000, 5000, 4464},
    };
    for (const Case& c : cases) {
        // The bar is shared by all cases, so the position goes back to 0 before the next range is
        // set.
        Item(17, PBM_SETPOS, 0);
        // The upper end travels in the high 16 bits and the lower end, 0, in the low ones. The
        // unsigned cast makes the lost bits well defined: 70000 - 65536 leaves 4464.
        Item(17, PBM_SETRANGE, 0, (LPARAM)((uint32_t)c.total << 16));
        Item(17, PBM_SETSTEP, 1);
        // Stepping past the end must hold there: five steps in a range of 3 stay at 3 and do not
        // start over.
        for (int i = 0; i < c.steps; ++i)
            Item(17, PBM_STEPIT);
        EXPECT_EQ(Item(17, PBM_GETPOS), c.expected_position) << c.total << " " << c.steps;
    }
}

TEST_F(Controls, UpDownClicksAskMoveWriteTheBuddyAndReport) {
    // The low word is the upper limit and the high word the lower one, so this is the range 0 to
    // 1.
    Item(19, UDM_SETRANGE, 0, Make_LParam(1, 0));
    Item(19, UDM_SETPOS, 0, Make_LParam(0, 0));
    char text[16];
    Get_Dlg_Item_Text(dialog, 18, text, sizeof text);
    EXPECT_STREQ(text, "0");
    notices.clear();
    // The game's spin controls have the range 0..1 and read the position as the direction.
    WINDOW_HANDLE up_down = Get_Dlg_Item(dialog, 19);
    // The second click in each direction is made at the limit. The position stays put, yet the
    // whole series of messages is still expected.
    struct Case {
        bool up;
        int position;
    } clicks[] = {{true, 1}, {true, 1}, {false, 0}, {false, 0}};
    for (const Case& c : clicks) {
        notices.clear();
        Click_Up_Down_For_Test(up_down, c.up);
        // Guards the indexing below, which reads the first entry and the last two.
        ASSERT_GE(notices.size(), 3u);
        EXPECT_EQ(notices[0].code, UDN_DELTAPOS);
        EXPECT_EQ(Count(WM_COMMAND, 18, EN_CHANGE), 1) << "the buddy's text is written";
        EXPECT_EQ(notices.back().message, WM_VSCROLL);
        // The entry before the last carries the new position. The question comes first, the
        // buddy's EN_CHANGE is counted separately, and a final WM_VSCROLL closes the series.
        EXPECT_EQ(notices[notices.size() - 2].code, (int)SB_THUMBPOSITION);
        EXPECT_EQ(notices[notices.size() - 2].position, c.position);
    }
    refuse_delta = true;
    notices.clear();
    Click_Up_Down_For_Test(up_down, true);
    EXPECT_TRUE(notices.empty()) << "a refused change goes no further";
    // The position is in the low word, hence the mask. The last click left it at 0, and the
    // refused one must not have raised it.
    EXPECT_EQ(Item(19, UDM_GETPOS) & 0xFFFF, 0);
}

TEST_F(Controls, StatusBarPartsAndTexts) {
    // These are right edges, not widths: part 1 runs from 100 to 250, and -1 carries the last part
    // to the end of the bar.
    int rights[] = {100, 250, -1};
    Item(21, SB_SETPARTS, 3, (LPARAM)rights);
    Item(21, SB_SETTEXT, 1, (LPARAM) "Week 3");
    char text[32] = "";
    // The low word of the answer is the text's length, 6 for "Week 3".
    EXPECT_EQ(Low_Word((uintptr_t)Item(21, SB_GETTEXT, 1, (LPARAM)text)), 6u);
    EXPECT_STREQ(text, "Week 3");
    RECT part{};
    Item(21, SB_GETRECT, 1, (LPARAM)&part);
    EXPECT_EQ(part.left, 100);
    EXPECT_EQ(part.right, 250);
    Item(21, SB_SETMINHEIGHT, 36);
    // The new minimum height is followed by WM_SIZE, which has the bar lay itself out again before
    // it is measured.
    Send_Dlg_Item_Message(dialog, 21, WM_SIZE, 0, 0);
    RECT bar{}, client{};
    Get_Window_Rect(Get_Dlg_Item(dialog, 21), &bar);
    Get_Client_Rect(dialog, &client);
    EXPECT_GE(bar.bottom - bar.top, 36);
    EXPECT_EQ(bar.right - bar.left, client.right);
}

TEST_F(Controls, TrackbarReportsTheUsersMovesOnly) {
    Item(20, TBM_SETRANGE, 1, Make_LParam(0, 50));
    Item(20, TBM_SETPOS, 1, 20);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Item(20, TBM_GETPOS), 20);
    // One arrow key moves the thumb by one line, from 20 to 21. A trackbar without a vertical
    // style reports through WM_HSCROLL.
    User_Key(20, VK_RIGHT);
    EXPECT_EQ(Item(20, TBM_GETPOS), 21);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back().message, WM_HSCROLL);
    EXPECT_EQ(notices.back().id, 20);
}

namespace {
// Owner-drawn lists and tab stops, seen on the captured dialog.
const DIALOG_ITEM DRAWN_ITEMS[] = {
    {30, CONTROL_LIST_BOX, "", 10, 10, 150, 60, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS},
    {31, CONTROL_COMBO_BOX, "", 10, 80, 150, 60, CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
    {32, CONTROL_LIST_BOX, "", 170, 10, 150, 60, LBS_USETABSTOPS},
};
const DIALOG_TEMPLATE DRAWN = {601, "Drawn", 330, 150, nullptr, 0, WS_CAPTION, DRAWN_ITEMS, 3};

// Filled by Drawn_Proc and read by the test, which empties it before making the dialog.
struct Drawn_State {
    std::vector<int> measured;
    std::vector<std::pair<int, uintptr_t>> drawn;  // (control id, item data)
} drawn_state;

LRESULT Drawn_Proc(WINDOW_HANDLE, unsigned message, WPARAM, LPARAM lparam) {
    if (message == WM_MEASUREITEM) {
        auto* m = (MEASURE_ITEM_RECORD*)lparam;
        drawn_state.measured.push_back((int)m->control_id);
        // The answer goes back in the record itself. The test later reads the same 21 through
        // LB_GETITEMHEIGHT.
        m->item_height = 21;
        return 1;
    }
    if (message == WM_DRAWITEM) {
        auto* d = (DRAW_ITEM_RECORD*)lparam;
        drawn_state.drawn.push_back({(int)d->control_id, d->item_data});
        BRUSH_HANDLE red = Create_Solid_Brush(RGB(255, 0, 0));
        // Filling the whole item rectangle lets a single pixel inside a row prove that the parent
        // drew it.
        Fill_Rect_With_Brush(d->dc, &d->rect, red);
        Delete_Brush(red);
        return 1;
    }
    return 0;
}
}  // namespace

TEST_F(Controls, OwnerDrawnItemsAndTabStopsAreDrawnWhereTheySay) {
    // Has to come before the creation, because the measure requests arrive while the dialog is
    // being made.
    drawn_state = {};
    WINDOW_HANDLE d = Create_Dialog_Param(&DRAWN, nullptr, Drawn_Proc, 0);
    EXPECT_EQ(drawn_state.measured, (std::vector<int>{30, 31})) << "asked once each, when made";
    for (int id : {30, 31}) {
        unsigned add = id == 30 ? LB_ADDSTRING : CB_ADDSTRING;
        unsigned set_data = id == 30 ? LB_SETITEMDATA : CB_SETITEMDATA;
        for (int i = 0; i < 2; ++i) {
            // All items have the same text, so the data values 1000 and 1001 are what tells them
            // apart in the drawn list.
            Send_Dlg_Item_Message(d, id, add, 0, (LPARAM) "team");
            Send_Dlg_Item_Message(d, id, set_data, (WPARAM)i, 1000 + i);
        }
    }
    EXPECT_EQ(Send_Dlg_Item_Message(d, 30, LB_GETITEMHEIGHT, 0, 0), 21);
    Send_Dlg_Item_Message(d, 31, CB_SETCURSEL, 1, 0);
    int stop = 60;
    Send_Dlg_Item_Message(d, 32, LB_SETTABSTOPS, 1, (LPARAM)&stop);
    Send_Dlg_Item_Message(d, 32, LB_ADDSTRING, 0, (LPARAM) "I\tI");
    Show_Window(d, SW_SHOW);
    BITMAP_HANDLE shot = Capture_Window(d);
    ASSERT_TRUE(shot);
    auto has = [](const std::pair<int, uintptr_t>& x) {
        const auto& drawn = drawn_state.drawn;
        return std::find(drawn.begin(), drawn.end(), x) != drawn.end();
    };
    EXPECT_TRUE(has({30, 1000}));
    EXPECT_TRUE(has({30, 1001}));
    EXPECT_TRUE(has({31, 1001})) << "the closed combo shows its choice through the parent";

    BITMAP_PIXELS p{};
    Get_Bitmap_Pixels(shot, &p);
    auto pixel = [&p](int x, int y) {
        // Rows are stride bytes apart and a pixel takes 4 bytes, stored blue, green, red, so the
        // channels are swapped for RGB.
        const uint8_t* px = p.bits + (size_t)y * (size_t)p.stride + (size_t)x * 4;
        return RGB(px[2], px[1], px[0]);
    };
    RECT list{};
    Get_Window_Rect(Get_Dlg_Item(d, 30), &list);
    POINT corner{list.left, list.top};
    Screen_To_Client(d, &corner);
    // Rows are 21 pixels high, so 8 pixels below the list's top is still inside the first one.
    EXPECT_EQ(pixel(corner.x + 40, corner.y + 8), RGB(255, 0, 0)) << "the first item, as the parent drew it";

    // The second "I" starts at the tab stop: 60 dialog units of the dialog's font.
    RECT tabbed{};
    Get_Window_Rect(Get_Dlg_Item(d, 32), &tabbed);
    POINT origin{tabbed.left, tabbed.top};
    Screen_To_Client(d, &origin);
    RECT units{0, 0, stop, 8};
    Map_Dialog_Rect(d, &units);
    // Collects the pixel columns, counted from the list's left edge, that hold at least one dark
    // pixel. The scan starts 2 pixels in to keep clear of the edge.
    std::vector<int> ink;
    for (int x = origin.x + 2; x < origin.x + 220 && x < p.width; ++x)
        for (int y = origin.y + 2; y < origin.y + 14; ++y)
            if (Get_Red_Value(pixel(x, y)) < 100) {
                ink.push_back(x - origin.x);
                break;
            }
    ASSERT_GE(ink.size(), 2u);
    // A jump of more than 10 pixels between neighbouring inked columns marks where the second "I"
    // begins. Without such a jump the value stays -1.
    int second = -1;
    for (size_t i = 1; i < ink.size(); ++i)
        if (ink[i] - ink[i - 1] > 10)
            second = ink[i];
    EXPECT_NEAR(second, units.right, 8) << "the text after the tab starts at the stop";
    Delete_Bitmap(shot);
    Destroy_Window(d);
}
