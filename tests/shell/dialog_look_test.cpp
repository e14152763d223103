// The common dialog look and operations: the colour answers by control class, team
// items with the user's helmet, anchoring and the growing-list layout, the release
// question, centring, the filled lists, tab-stop scaling, the size grip and the dialog
// font.
#include <gtest/gtest.h>

#include <vector>

#include <QImage>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "draw/skins.h"
#include "engine/team_logo.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
// One form with the control classes that the tests tell apart. Items 9 and 10 lie below list 8,
// which the layout test needs, and item 7 differs from item 3 by being read-only. The picture 1356
// is there to be measured for the dialog scale, and WS_GROUP on 1097 starts the group of three
// radio buttons.
const DIALOG_ITEM ITEMS[] = {
    {1, CONTROL_STATIC_TEXT, "Label", 10, 10, 60, 10, 0},
    {2, CONTROL_CHECK_BOX, "Check", 10, 24, 60, 10, 0},
    {3, CONTROL_EDIT, "", 80, 10, 60, 12, 0},
    {4, CONTROL_COMBO_BOX, "", 80, 30, 60, 50, 0},
    {5, CONTROL_TRACKBAR, "", 10, 40, 60, 14, 0},
    {6, CONTROL_GROUP_BOX, "Group", 150, 5, 60, 40, 0},
    {7, CONTROL_EDIT, "", 80, 50, 60, 12, ES_READONLY},
    {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 10, 60, 100, 80, 0},
    {8, CONTROL_LIST_BOX, "", 120, 60, 80, 40, 0},
    {9, CONTROL_PUSH_BUTTON, "Below", 10, 104, 50, 14, 0},
    {10, CONTROL_PUSH_BUTTON, "Below too", 70, 104, 50, 14, 0},
    {1356, CONTROL_PICTURE, "", 0, 0, 8, 8, 0},
    {STAT_PERIOD_COMBO_ID, CONTROL_COMBO_BOX, "", 150, 50, 60, 50, 0},
    {1097, CONTROL_RADIO_BUTTON, "This", 150, 70, 40, 10, WS_GROUP},
    {1098, CONTROL_RADIO_BUTTON, "Last", 150, 80, 40, 10, 0},
    {1111, CONTROL_RADIO_BUTTON, "Career", 150, 90, 40, 10, 0},
};
// The closing 16 is the number of rows in ITEMS and has to change with them.
const DIALOG_TEMPLATE FORM = {900, "Team View", 220, 124, nullptr, 0, WS_CAPTION | WS_THICKFRAME, ITEMS, 16};

// Handles nothing, so whatever a test sees comes from the operation it called itself.
LRESULT Plain_Proc(WINDOW_HANDLE, unsigned, WPARAM, LPARAM) { return 0; }

// The work folder and the main window are members, so they exist before SetUp creates the dialog
// and last until after TearDown has destroyed it.
class Dialog_Look : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Create_Dialog_Brushes();
        dialog = Create_Dialog_Param(&FORM, nullptr, Plain_Proc, 0);
        Show_Window(dialog, SW_SHOW);
    }
    // Undoes SetUp in reverse, with the dialog gone before its brushes. One test has already
    // deleted the brushes by then, so deleting them twice has to work.
    void TearDown() override {
        Destroy_Window(dialog);
        Delete_Dialog_Brushes();
        Window_Test::TearDown();
    }
    WINDOW_HANDLE Item(int id) { return Get_Dlg_Item(dialog, id); }
    Scoped_Work_Dir dir;
    Scoped_Main_Window main_window{1280, 900};
    WINDOW_HANDLE dialog = nullptr;
};

RECT Item_Rect(WINDOW_HANDLE dialog, int id) {
    RECT r{};
    Get_Dialog_Item_Rect(dialog, id, &r);
    return r;
}

// The buffer starts empty, so an index without an entry reads as an empty string.
std::string Combo_Text(WINDOW_HANDLE combo, int index) {
    char text[64] = "";
    Send_Message(combo, CB_GETLBTEXT, (WPARAM)index, (LPARAM)text);
    return text;
}
}  // namespace

// The same WM_CTLCOLORSTATIC message gets a brush for a label, check box, trackbar or group box
// but none for an edit or combo box, so the control's class decides and not the message alone.
TEST_F(Dialog_Look, ColourAnswersByClass) {
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    struct Case {
        int id;  // 0: the dialog itself
        unsigned message;
        bool brush;
    } cases[] = {
        {0, WM_CTLCOLORDLG, true},     {0, WM_CTLCOLORSCROLLBAR, true}, {1, WM_CTLCOLORSTATIC, true},
        {2, WM_CTLCOLORSTATIC, true},  {5, WM_CTLCOLORSTATIC, true},    {6, WM_CTLCOLORSTATIC, true},
        {3, WM_CTLCOLORSTATIC, false}, {7, WM_CTLCOLORSTATIC, false},   {4, WM_CTLCOLORSTATIC, false},
        {1, WM_CTLCOLOREDIT, false},
    };
    for (const Case& c : cases) {
        WINDOW_HANDLE control = c.id ? Item(c.id) : dialog;
        // Reset for each case, or the transparent mode left by one control would pass for the
        // answer of the next.
        Set_Background_Mode(dc, OPAQUE);
        BRUSH_HANDLE brush = Handle_Dialog_Ctl_Color(c.message, dialog, control, dc);
        // The second condition keeps two null handles from counting as a match.
        EXPECT_EQ(brush == DIALOG_BRUSHES[0].brush && brush, c.brush) << c.id << " " << c.message;
        // Setting the mode returns the previous one, which is how the mode left by the handler is
        // read.
        if (c.brush && c.message == WM_CTLCOLORSTATIC)
            EXPECT_EQ(Set_Background_Mode(dc, OPAQUE), TRANSPARENT) << c.id;
    }
    EXPECT_EQ(DIALOG_BRUSHES[0].width, 0) << "the plain brush has no pattern";
    Delete_Dialog_Brushes();
    EXPECT_FALSE(Handle_Dialog_Ctl_Color(WM_CTLCOLORDLG, dialog, dialog, dc)) << "no brushes, system colours";
    Delete_DC(dc);
}

// Draws three items into a bitmap and looks for the helmet's pure red and for dark text along the
// middle row of pixels.
TEST_F(Dialog_Look, TeamItemsShowTheHelmetOnlyOnTheUsersRow) {
    ASSERT_TRUE(Build_Fixture_League({6, 1, false, 2019}));
    char abbreviation[32];
    Get_Team_String(abbreviation, 2, 0);
    std::filesystem::create_directories("Ridoziza/Helmets");
    QImage helmet(32, 32, QImage::Format_ARGB32);
    helmet.fill(QColor(255, 0, 0));
    // The picture is named after the team's index in the team table, found through its
    // abbreviation, and not after its number 2 in this league. The path is relative to the test's
    // work folder.
    ASSERT_TRUE(helmet.save(QString::fromStdString("Ridoziza/Helmets/Helmet-" +
                                                   std::to_string(Get_Team_Table_Index(abbreviation)) + ".png")));
    WINDOW_HANDLE combo = Item(TEAM_SELECTOR_ID);
    Fill_Team_Selector(dialog);
    Set_User_Preference(PREFERENCE_USER_TEAM, 2);
    int height = (int)Send_Message(combo, CB_GETITEMHEIGHT, 0, 0);

    BITMAP_HANDLE bitmap = Create_Bitmap(300, height);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    Select_Bitmap(dc, bitmap);
    struct Case {
        unsigned item;
        uintptr_t data;
        bool helmet;
        bool text;
    } cases[] = {{2, 1002, true, true}, {1, 1001, false, true}, {2, (uintptr_t)-1, false, false}};
    // The bitmap is not cleared between cases, so each item has to paint over the one before: the
    // second would otherwise still show the first one's red. The item data is 1000 plus the team
    // number. With -1 as data nothing is drawn, though the item number is that of the user's team.
    for (const Case& c : cases) {
        DRAW_ITEM_RECORD record{ODT_COMBOBOX, TEAM_SELECTOR_ID, c.item, ODA_DRAWENTIRE, 0, combo, dc,
                                RECT{0, 0, 300, height}, c.data};
        EXPECT_EQ(Draw_Team_Combo_Item(&record), 1);
        bool red = false, ink = false;
        for (int x = 0; x < 300; ++x) {
            COLORREF p = Get_Pixel(dc, x, height / 2);
            red = red || p == RGB(255, 0, 0);
            ink = ink || (Get_Red_Value(p) + Get_Green_Value(p) + Get_Blue_Value(p) < 300);
        }
        EXPECT_EQ(red, c.helmet) << c.item;
        EXPECT_EQ(ink, c.text) << c.item;
    }
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
}

// The closed combo box hands its field, taller than a row of the list, to the item drawing:
// the team's name and the user's helmet sit in the middle of the field, not on its top
// edge.
TEST_F(Dialog_Look, TeamItemIsCentredInATallerField) {
    ASSERT_TRUE(Build_Fixture_League({6, 1, false, 2019}));
    WINDOW_HANDLE combo = Item(TEAM_SELECTOR_ID);
    Fill_Team_Selector(dialog);
    Set_User_Preference(PREFERENCE_USER_TEAM, 2);
    int row = (int)Send_Message(combo, CB_GETITEMHEIGHT, 0, 0);
    // Three rows high, so that a name drawn at the top clearly differs from a centred one.
    const int height = 3 * row;
    BITMAP_HANDLE bitmap = Create_Bitmap(300, height);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    Select_Bitmap(dc, bitmap);
    // ODS_COMBOBOXEDIT marks the closed box's field as opposed to a row of the list. Team 1 is not
    // the user's, so the dark pixels come from its name alone.
    DRAW_ITEM_RECORD record{ODT_COMBOBOX, TEAM_SELECTOR_ID, 1, ODA_DRAWENTIRE, ODS_COMBOBOXEDIT, combo, dc,
                            RECT{0, 0, 300, height}, 1001};
    EXPECT_EQ(Draw_Team_Combo_Item(&record), 1);
    int first = -1, last = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 300; ++x) {
            COLORREF p = Get_Pixel(dc, x, y);
            if (Get_Red_Value(p) + Get_Green_Value(p) + Get_Blue_Value(p) < 300) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    ASSERT_GE(first, 0) << "the name is drawn";
    EXPECT_GE(first, row / 2) << "not on the top edge";
    // The ink's middle is half of first + last and the field's is half of height, so the sums can
    // be compared directly. With a row of 16 the field is 48 high, and ink from 18 to 30 adds up
    // to exactly 48. A tolerance of one row in the sum is half a row in position.
    EXPECT_NEAR(first + last, height, row) << "the ink's middle is the field's";
    Delete_DC(dc);
    Delete_Bitmap(bitmap);
}

// The control takes the reference's size of 50 by 20 while the anchored edges stay. For anchor 4
// the right edge 130 and the bottom 110 are kept, so the left becomes 130 - 50 = 80 and the top
// 110 - 20 = 90. Flag 1 leaves a greater height alone and flag 2 a greater width; the other side
// still follows the reference.
TEST(AnchorControlRect, KeepsTheNamedEdge) {
    const RECT reference{0, 0, 50, 20};
    struct Case {
        RECT moved;
        int anchor;
        int flags;
        RECT expected;
    } cases[] = {
        {{100, 100, 130, 110}, 0, 0, {100, 100, 150, 120}},  // top-left kept
        {{100, 100, 130, 110}, 4, 0, {80, 90, 130, 110}},    // bottom-right kept
        {{100, 100, 130, 110}, 3, 0, {100, 90, 150, 110}},   // bottom kept
        {{100, 100, 130, 110}, 1, 0, {80, 100, 130, 120}},   // right kept
        {{100, 100, 130, 140}, 0, 1, {100, 100, 150, 140}},  // already taller: height left
        {{100, 100, 190, 110}, 0, 2, {100, 100, 190, 120}},  // already wider: width left
    };
    for (const Case& c : cases) {
        RECT r = c.moved;
        EXPECT_EQ(Anchor_Control_Rect(&r, &reference, c.anchor, c.flags), 1);
        // Compared as vectors so that a failure prints all four edges.
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
                  std::vector<int>({c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.anchor << " " << c.flags;
    }
    RECT r{};
    // Without a rectangle or a reference nothing can be placed, and the result is 0.
    EXPECT_EQ(Anchor_Control_Rect(nullptr, &reference, 1, 0), 0);
    EXPECT_EQ(Anchor_Control_Rect(&r, nullptr, 1, 0), 0);
}

// Takes one layout record through its operations in the order they build on each other: 7 prepares
// it, 1 notes the starting places, 4 follows a change of the dialog's size and 3 grows the dialog
// to fit its list.
TEST_F(Dialog_Look, GrowingListLayout) {
    int record[LAYOUT_RECORD_SIZE];
    // Comes before the record is filled in by hand. It leaves the row height that the growing step
    // is checked with further down.
    Layout_Dialog_Controls(dialog, record, 7);
    EXPECT_GT(record[LAYOUT_ROW_UNITS + 3], 0);
    // Two controls, the buttons 9 and 10, move with the bottom edge, while list 8 stretches to it.
    record[LAYOUT_COUNT] = 2;
    record[LAYOUT_IDS] = 9;
    record[LAYOUT_IDS + 1] = 10;
    record[LAYOUT_LIST_ID] = 8;
    // Taken before the first layout call, as all later positions are measured against these.
    RECT list0 = Item_Rect(dialog, 8), button0 = Item_Rect(dialog, 9);
    Layout_Dialog_Controls(dialog, record, 1);
    RECT frame, work = Get_Work_Area();
    Get_Window_Rect(dialog, &frame);
    EXPECT_EQ(frame.left, work.left);
    EXPECT_EQ(frame.top, work.top);

    // Both changes start from the original frame, not from each other. The second run thus shows
    // that positions come from the recorded ones and that the earlier 100 is not carried along.
    for (int change : {100, -30}) {
        Move_Window(dialog, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top + change, false);
        Layout_Dialog_Controls(dialog, record, 4);
        RECT list = Item_Rect(dialog, 8), button = Item_Rect(dialog, 9);
        EXPECT_EQ(button.top, button0.top + change);
        EXPECT_EQ(button.bottom - button.top, button0.bottom - button0.top);
        EXPECT_EQ(list.top, list0.top);
        EXPECT_EQ(list.bottom, list0.bottom + change);
    }

    // Forty items in a list made for fewer rows: the dialog grows a row per extra item,
    // as far as the work area lets it.
    Move_Window(dialog, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, false);
    for (int i = 0; i < 40; ++i)
        Send_Message(Item(8), LB_ADDSTRING, 0, (LPARAM) "row");
    int row = record[LAYOUT_ROW_UNITS + 3];
    // Whole rows that fit, but at least one. A list 100 high with rows of 16 holds 6, so forty
    // items ask for 34 more rows, or 544 pixels.
    int rows = std::max(1, (list0.bottom - list0.top) / row);
    Layout_Dialog_Controls(dialog, record, 3);
    RECT grown;
    Get_Window_Rect(dialog, &grown);
    int expected = std::min(frame.bottom - frame.top + (40 - rows) * row, work.bottom - work.top);
    // The height may fit the work area while the bottom edge still passes it from where the dialog
    // stands. It then gets the room that is left, but never less than its original height.
    if (grown.top + expected > work.bottom)
        expected = std::max(frame.bottom - frame.top, work.bottom - grown.top);
    EXPECT_EQ(grown.bottom - grown.top, expected);
}

TEST_F(Dialog_Look, ReleaseAsksFirst) {
    ASSERT_TRUE(Build_Fixture_League({4, 2, true, 2019}));
    // The club must be the user's own, as a computer club would be refused before any question is
    // asked.
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    int before = Get_Number_Of_Players(1);
    Clear_Headless_Messages();
    // The answer has to be queued before the call, because the message box takes it at once
    // instead of waiting for a user.
    Queue_Message_Box_Answer(IDNO);
    EXPECT_EQ(Confirm_Release_Player(1, 0), 0);
    EXPECT_EQ(Get_Number_Of_Players(1), before);
    char name[TEXT_BUFFER_SIZE];
    // Read before the release, since afterwards slot 0 no longer holds this player.
    Get_Player_Full_Name(1, 0, name);
    Queue_Message_Box_Answer(IDYES);
    EXPECT_EQ(Confirm_Release_Player(1, 0), 1);
    EXPECT_EQ(Get_Number_Of_Players(1), before - 1);
    // The pool tops itself up after the release; its new players find no name files here.
    std::vector<Headless_Message> shown;
    for (const Headless_Message& message : Get_Headless_Messages())
        if (message.caption != "File Error")
            shown.push_back(message);
    // One question for each call, the refused one included.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].caption, "Release Player?");
    EXPECT_EQ(shown[1].text, std::string("Are you sure you want to release ") + name + "?");
    // The mask leaves only the choice of buttons, without icon or default button flags.
    EXPECT_EQ(shown[1].type & MB_TYPEMASK, MB_YESNO);
}

// A club the user does not run keeps its players, whatever dialog asks, unless the
// commissioner releases them.
TEST_F(Dialog_Look, ReleaseOnlyFromTheUsersClubs) {
    struct Case {
        int commissioner;
        bool released;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        // Rebuilt for each case, so a release in one does not change the numbers of the next.
        ASSERT_TRUE(Build_Fixture_League({4, 2, true, 2019}));
        ASSERT_EQ(Get_Team_Stat(1, TEAM_CONTROL), CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        int before = Get_Number_Of_Players(1);
        Clear_Headless_Messages();
        // Yes is queued in both cases, so a player who stays was kept by the rule and not by the
        // answer.
        Queue_Message_Box_Answer(IDYES);
        EXPECT_EQ(Confirm_Release_Player(1, 0), c.released ? 1 : 0) << c.commissioner;
        EXPECT_EQ(Get_Number_Of_Players(1), before - (c.released ? 1 : 0)) << c.commissioner;
        bool asked = false;
        for (const Headless_Message& message : Get_Headless_Messages())
            asked = asked || message.caption == "Release Player?";
        EXPECT_EQ(asked, c.released) << c.commissioner;
    }
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
}

TEST_F(Dialog_Look, CentringStaysOnTheWorkArea) {
    // Static, so that the window class is registered once in the process even if the test is
    // repeated.
    static bool registered = Register_Window_Class({"Centre Owner", 0, Def_Window_Proc, 0, nullptr});
    (void)registered;
    WINDOW_HANDLE owner = Create_Window("Centre Owner", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, 0, nullptr);
    RECT work = Get_Work_Area();
    // A dialog of 400 by 300 centred on an owner of 200 by 200 at the origin would start at 100 -
    // 200 = -100 and 100 - 150 = -50. Both are off the work area and have to be pulled back to its
    // corner.
    Move_Window(dialog, 500, 500, 400, 300, false);
    Center_Window(dialog, owner);
    RECT r;
    Get_Window_Rect(dialog, &r);
    EXPECT_EQ(r.left, work.left) << "not at -100";
    EXPECT_EQ(r.top, work.top) << "not at -50";
    EXPECT_EQ(r.right - r.left, 400);
    Destroy_Window(owner);
}

// Covers the percent, grade and stat period lists, the radio buttons that mirror the period, and
// the removal of file extensions.
TEST_F(Dialog_Look, FilledLists) {
    WINDOW_HANDLE combo = Item(4);
    Fill_Percent_Combo(combo);
    // Steps of ten from -100 to +100 make 21 entries, so entry i stands for -100 + 10 * i, and
    // zero at entry 10 carries a plus sign.
    EXPECT_EQ(Send_Message(combo, CB_GETCOUNT, 0, 0), 21);
    EXPECT_EQ(Combo_Text(combo, 0), "-100%");
    EXPECT_EQ(Combo_Text(combo, 10), "+0%");
    EXPECT_EQ(Combo_Text(combo, 20), "+100%");
    Fill_Grade_Combo(combo);
    EXPECT_EQ(Send_Message(combo, CB_GETCOUNT, 0, 0), 13);
    EXPECT_EQ(Combo_Text(combo, 0), "F ");
    EXPECT_EQ(Combo_Text(combo, 12), "A ");

    struct Period {
        int commissioner;
        int stored;
        int items;
        int chosen;
    } periods[] = {{0, 3, 3, 0}, {1, 3, 4, 3}, {0, 1, 3, 1}};
    for (const Period& p : periods) {
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, p.commissioner);
        Set_User_Preference(PREFERENCE_STAT_PERIOD, p.stored);
        Fill_Stat_Period_Combo(dialog);
        WINDOW_HANDLE periods_combo = Item(STAT_PERIOD_COMBO_ID);
        EXPECT_EQ(Send_Message(periods_combo, CB_GETCOUNT, 0, 0), p.items);
        EXPECT_EQ(Send_Message(periods_combo, CB_GETCURSEL, 0, 0), p.chosen);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_STAT_PERIOD), p.chosen);
        Set_View_Radio_Buttons(dialog);
        const int radios[] = {1097, 1098, 1111};
        // The fourth period has no radio button of its own.
        if (p.chosen < 3)
            EXPECT_EQ(Is_Dlg_Button_Checked(dialog, radios[p.chosen]), BST_CHECKED);
    }
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    EXPECT_EQ(Combo_Text(Item(STAT_PERIOD_COMBO_ID), 0), "This Season");

    WINDOW_HANDLE files = Item(8);
    Send_Message(files, LB_RESETCONTENT, 0, 0);
    // Only the last extension goes, so "league.v2.brx" keeps its inner dot, and a name without a
    // dot stays as it is.
    for (const char* name : {"save1.brx", "league.v2.brx", "notes"})
        Send_Message(files, LB_ADDSTRING, 0, (LPARAM)name);
    // A selection is set because replacing the texts could lose it; it must still be on the same
    // row afterwards.
    Send_Message(files, LB_SETCURSEL, 1, 0);
    Strip_List_Extensions(files);
    char text[32];
    const char* stripped[] = {"save1", "league.v2", "notes"};
    for (int i = 0; i < 3; ++i) {
        Send_Message(files, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
        EXPECT_STREQ(text, stripped[i]);
    }
    EXPECT_EQ(Send_Message(files, LB_GETCURSEL, 0, 0), 1);
}

TEST_F(Dialog_Look, TeamSelectorByControlClass) {
    ASSERT_TRUE(Build_Fixture_League({8, 3, false, 2019}));
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 5);
    Fill_Team_Selector(dialog);
    WINDOW_HANDLE combo = Item(TEAM_SELECTOR_ID);
    EXPECT_EQ(TEAM_SELECTOR_COUNT, 8);
    EXPECT_EQ(Send_Message(combo, CB_GETCOUNT, 0, 0), 8);
    // The item data is 1000 plus the team number, which the item drawing uses to find its team.
    EXPECT_EQ(Send_Message(combo, CB_GETITEMDATA, 5, 0), 1005);
    EXPECT_EQ(Send_Message(combo, CB_GETCURSEL, 0, 0), 5);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(5, name);
    EXPECT_EQ(Combo_Text(combo, 5), name);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 36);
    // The second call refills the same box, and the earlier selection of team 5 must not survive
    // when the viewed team has no row.
    Fill_Team_Selector(dialog);
    EXPECT_EQ(Send_Message(combo, CB_GETCURSEL, 0, 0), CB_ERR) << "the free agents are no team of the list";
}

TEST_F(Dialog_Look, ScaleGripAndFont) {
    Move_Window(Item(1356), 0, 0, 640, 10, false);
    // The scale is in thousandths, and column widths are divided by it: 125 * 1000 / 1250 = 100
    // and 50 * 1000 / 1250 = 40.
    EXPECT_EQ(Measure_Dialog_Scale(dialog), 1250);
    int stops[] = {125, 50, 0};
    Scale_Column_Widths(stops, 3);
    EXPECT_EQ(stops[0], 100);
    EXPECT_EQ(stops[1], 40);
    // A scale of 0 has to give a width of 0 and must not be divided by.
    DIALOG_SCALE = 0;
    Scale_Column_Widths(stops, 3);
    EXPECT_EQ(stops[0], 0);

    RECT grip;
    Get_Size_Grip_Rect(dialog, &grip);
    // The left edge belongs to the grip, so its own column is a hit and the one before it a miss.
    POINT inside{grip.left, grip.top}, outside{grip.left - 1, grip.top};
    // The hit test takes screen coordinates, packed as a mouse message has them.
    Client_To_Screen(dialog, &inside);
    Client_To_Screen(dialog, &outside);
    // A dialog procedure hands back message results through this slot. The 5 shows that a miss
    // leaves it alone, while a hit writes the code for the lower right corner there.
    Set_Window_Long(dialog, DWLP_MSGRESULT, 5);
    EXPECT_EQ(Hit_Size_Grip(dialog, Make_LParam(outside.x, outside.y)), 0);
    EXPECT_EQ(Get_Window_Long(dialog, DWLP_MSGRESULT), 5);
    EXPECT_EQ(Hit_Size_Grip(dialog, Make_LParam(inside.x, inside.y)), 1);
    EXPECT_EQ(Get_Window_Long(dialog, DWLP_MSGRESULT), HTBOTTOMRIGHT);

    EXPECT_TRUE(Set_Dialog_Font(dialog));
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    // A label, an edit box and a button, to show that the font reaches controls of different
    // classes.
    for (int id : {1, 3, 9}) {
        auto font = (FONT_HANDLE)Send_Message(Item(id), WM_GETFONT, 0, 0);
        ASSERT_TRUE(font) << id;
        // The metrics describe the font selected into the context, so each control's font is
        // selected before they are read.
        Select_Font(dc, font);
        TEXT_METRICS metrics{};
        Get_Text_Metrics(dc, &metrics);
        EXPECT_EQ(metrics.weight, FW_BOLD) << id;
    }
    Delete_DC(dc);

    // The caption is set anew without a bracket, so both brackets counted below come from the two
    // title calls.
    Set_Window_Text(dialog, "Team View");
    Set_Team_Window_Title(dialog);
    Set_Team_Window_Title(dialog);
    char caption[256];
    Get_Window_Text(dialog, caption, sizeof caption);
    EXPECT_EQ(std::count(caption, caption + std::strlen(caption), '('), 2) << caption;
}
