// The resizable list dialogs' layout on a test table: full and half downward moves,
// rightward moves, a stretching list and right-column controls sharing the height change.
#include <gtest/gtest.h>

#include "platform/window/dialog.h"
#include "shell/dialog_look.h"
#include "shell/resizable_layout.h"
#include "tests/platform/window_fixture.h"

namespace {
// One control for each kind of movement, so a wrong rule shows up in a single check. The two lists
// in the right column share the height change between them.
const DIALOG_ITEM ITEMS[] = {
    {11, CONTROL_PUSH_BUTTON, "Down", 10, 100, 40, 12, 0},
    {12, CONTROL_PUSH_BUTTON, "Half", 60, 100, 40, 12, 0},
    {13, CONTROL_PUSH_BUTTON, "Right", 160, 10, 40, 12, 0},
    {20, CONTROL_LIST_BOX, "", 10, 10, 140, 80, 0},
    {31, CONTROL_LIST_BOX, "", 160, 30, 40, 30, 0},
    {32, CONTROL_LIST_BOX, "", 160, 62, 40, 30, 0},
};
const DIALOG_TEMPLATE FORM = {604, "Layout", 210, 120, nullptr, 0, WS_CAPTION | WS_THICKFRAME, ITEMS, 6};
int table[RESIZABLE_LAYOUT_SIZE];

// Layout runs when a drag ends, not during it, so the checks depend on the simulated resize
// sending WM_EXITSIZEMOVE.
LRESULT Proc(WINDOW_HANDLE dialog, unsigned message, WPARAM, LPARAM) {
    if (message == WM_EXITSIZEMOVE)
        Layout_Resizable_Dialog(dialog, table, 5);
    return 0;
}

RECT Rect_Of(WINDOW_HANDLE d, int id) {
    RECT r{};
    Get_Dialog_Item_Rect(d, id, &r);
    return r;
}

class Resizable_Layout : public Window_Test {};
}  // namespace

TEST_F(Resizable_Layout, ControlsFollowTheirListsShares) {
    WINDOW_HANDLE d = Create_Dialog_Param(&FORM, nullptr, Proc, 0);
    Layout_Resizable_Dialog(d, table, 7);
    // The call with 7 comes before the table is filled and the call with 1 after it. The three
    // moving controls take slots 0, 1 and 2, each in the array for its own kind of move. The
    // stretch and column counts are not set here; the second call has to work them out from the
    // ids.
    table[LAYOUT_MOVING_COUNT] = 3;
    table[LAYOUT_DOWN_FULL + 0] = 11;
    table[LAYOUT_DOWN_HALF + 1] = 12;
    table[LAYOUT_RIGHT + 2] = 13;
    table[LAYOUT_STRETCH_IDS] = 20;
    table[LAYOUT_COLUMN_IDS] = 31;
    table[LAYOUT_COLUMN_IDS + 1] = 32;
    Layout_Resizable_Dialog(d, table, 1);
    EXPECT_EQ(table[LAYOUT_STRETCH_COUNT], 1);
    EXPECT_EQ(table[LAYOUT_COLUMN_COUNT], 2);
    Show_Window(d, SW_SHOW);
    Process_Pending_Messages();
    // Entries follow the order of ids, so before[3] is control 20 and before[4] and before[5] are
    // the column lists.
    RECT before[6];
    const int ids[6] = {11, 12, 13, 20, 31, 32};
    for (int i = 0; i < 6; ++i)
        before[i] = Rect_Of(d, ids[i]);
    RECT client0{}, window0{};
    Get_Client_Rect(d, &client0);
    Get_Window_Rect(d, &window0);
    Resize_As_User(d, window0.right - window0.left + 50, window0.bottom - window0.top + 60);
    Process_Pending_Messages();
    RECT client1{};
    Get_Client_Rect(d, &client1);
    // Measured on the client area instead of taken from the requested 50 and 60. If the client
    // grows by exactly those, button 11 moves down 60, button 12 moves down 30, list 20 grows by
    // 50 x 60, and each column list grows by 30.
    int dw = client1.right - client0.right, dh = client1.bottom - client0.bottom;
    // With no height change the vertical checks would compare zero with zero and prove nothing.
    ASSERT_GT(dh, 0);
    RECT down = Rect_Of(d, 11), half = Rect_Of(d, 12), right = Rect_Of(d, 13), list = Rect_Of(d, 20);
    RECT first = Rect_Of(d, 31), second = Rect_Of(d, 32);
    EXPECT_EQ(down.top - before[0].top, dh);
    EXPECT_EQ(half.top - before[1].top, dh / 2);
    EXPECT_EQ(right.left - before[2].left, dw);
    EXPECT_EQ(right.top, before[2].top);
    EXPECT_EQ(list.right - before[3].right, dw);
    EXPECT_EQ(list.bottom - before[3].bottom, dh);
    // The k-th of the n right-column controls moves down by k x dh / n, each grows by dh / n.
    EXPECT_EQ(first.top, before[4].top);
    EXPECT_EQ(first.bottom - before[4].bottom, dh / 2);
    EXPECT_EQ(second.top - before[5].top, dh / 2);
    EXPECT_EQ(second.left - before[5].left, dw);
    Destroy_Window(d);
}
