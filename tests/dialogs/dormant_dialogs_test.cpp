// The dialogs nothing opens any more and their helpers, scripted offscreen: the hints
// dialog leaves everything as it was, the tester's labels and where its drawing lands,
// the reserved settings read back from the edits, year edits held to 1900..now, moved
// controls and the matchup bar picture.
#include "dialogs/dormant_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "league/preferences.h"
#include "league/universe.h"
#include "platform/images.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
std::string Text_Of(WINDOW_HANDLE d, int id) {
    char text[512] = "";
    Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
    return text;
}

// The window rectangle comes in screen coordinates; converted to the dialog's client space, it can
// be compared with the numbers given to Move_Window for a child control.
RECT Client_Rect_Of(WINDOW_HANDLE dialog, int id) {
    RECT r{};
    Get_Window_Rect(Get_Dlg_Item(dialog, id), &r);
    Screen_To_Client_Rect(dialog, &r);
    return r;
}

// Each test starts with an empty universe, the dialog brushes and a fresh record of shell opens,
// so the Help test can count what its click added. TearDown releases these before it hands over to
// the base class, the reverse of SetUp.
class Dormant_Dialogs : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Clear_Universe_Data();
        Create_Dialog_Brushes();
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
    }
    void TearDown() override {
        Clear_Recorded_Shell_Opens();
        Delete_Dialog_Brushes();
        Window_Test::TearDown();
    }
    Scoped_Work_Dir dir;
};

// A bare dialog carrying the controls the helpers work on.
const DIALOG_ITEM HELPER_ITEMS[] = {
    {YEAR_EDIT_ID, CONTROL_EDIT, "", 10, 10, 40, 12, 0},
    {YEAR_UP_DOWN_ID, CONTROL_UP_DOWN, "", 52, 10, 10, 12, 0},
    {MATCHUP_BAR_ID, CONTROL_PICTURE, "", 10, 40, 60, 20, 0},
};
const DIALOG_TEMPLATE HELPER_TEMPLATE = {900, "Helpers", 200, 100, nullptr, 0, WS_CAPTION, HELPER_ITEMS, 3};
// Accepts WM_INITDIALOG and leaves the other messages unhandled, so what the tests see comes from
// the helpers and not from a dialog procedure.
LRESULT Plain_Dialog(WINDOW_HANDLE, unsigned message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
}  // namespace

TEST(DidYouKnowHint, TheFourHintsAndNothingElse) {
    char text[512];
    const char* expected[] = {
        "You can use the 'Find Players' utility in the Tools menu to help fill weak spots in your team.Paying your "
        "medical staff well reduces the likelihood of player injury.",
        "At the beginning of each season, you can check out the headlines to see who won the MVP and other awards.",
        "Fans love cheap food.",
        "Using the Hint button in the trade dialogue will let you in on the needs of the computer's team.",
    };
    for (int k = 0; k < 4; ++k) {
        Get_Did_You_Know_Hint(text, (int)sizeof text, k);
        EXPECT_STREQ(text, expected[k]) << k;
    }
    // One below the range, one just past it and one far out. The buffer is filled first, so an
    // empty result shows that the function wrote the terminator itself.
    for (int k : {-1, 4, 1000}) {
        std::strcpy(text, "left over");
        Get_Did_You_Know_Hint(text, (int)sizeof text, k);
        EXPECT_STREQ(text, "") << k;
    }
    // A short buffer gets a cut, terminated copy.
    char small[8];
    // Eight bytes hold seven characters and the terminator, so hint 2 is cut after "Fans lo".
    Get_Did_You_Know_Hint(small, (int)sizeof small, 2);
    EXPECT_STREQ(small, "Fans lo");
}

TEST_F(Dormant_Dialogs, DidYouKnowClosesWithOneAndTheOtherButtonsChangeNothing) {
    Set_Universe_Short(12, 7);
    std::vector<int> before(NUMBER_OF_USER_PREFERENCES);
    for (int i = 0; i < NUMBER_OF_USER_PREFERENCES; ++i)
        before[i] = Get_User_Preference(i);
    // The script has to be registered before Do_Dialog, which does not return until the dialog
    // closes.
    Script_Dialog(DID_YOU_KNOW_DIALOG_ID, [](WINDOW_HANDLE d) {
        char caption[64];
        Get_Window_Text(d, caption, sizeof caption);
        EXPECT_STREQ(caption, "Did You Know?");
        Send_Dlg_Item_Message(d, SHOW_HINT_BOX_ID, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, NEXT_HINT_ID, BM_CLICK, 0, 0);
        EXPECT_TRUE(Is_Window(d)) << "Next Hint does not close it";
        EXPECT_EQ(Send_Dlg_Item_Message(d, HINT_LIST_ID, LB_GETCOUNT, 0, 0), 0);
        Send_Dlg_Item_Message(d, IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Do_Dialog(nullptr, DID_YOU_KNOW_DIALOG_ID, 0), 1);
    for (int i = 0; i < NUMBER_OF_USER_PREFERENCES; ++i)
        EXPECT_EQ(Get_User_Preference(i), before[i]) << "preference " << i;
    EXPECT_EQ(Get_Universe_Short(12), 7);
}

TEST_F(Dormant_Dialogs, TesterRangesLabelsAndADrawingInsideItsSquare) {
    Script_Dialog(VECTOR_TESTER_DIALOG_ID, [](WINDOW_HANDLE d) {
        const int ranges[3] = {5000, 3000, 2000};
        for (int i = 0; i < 3; ++i) {
            int id = TESTER_TRACKBAR_FIRST + i;
            EXPECT_EQ(Send_Dlg_Item_Message(d, id, TBM_GETRANGEMIN, 0, 0), 0);
            EXPECT_EQ(Send_Dlg_Item_Message(d, id, TBM_GETRANGEMAX, 0, 0), ranges[i]);
            EXPECT_EQ(Send_Dlg_Item_Message(d, id, TBM_GETPOS, 0, 0), 0);
        }
        // The cases run in order on one dialog, and the last position of each bar stands: 1500,
        // 3000 and 300 are behind the picture captured below. Positions are thousandths of the
        // value on the label.
        struct Case {
            int index, position;
            const char* label;
        } cases[] = {{0, 1500, "1.500"}, {1, 700, "0.700"}, {2, 300, "0.300"}, {1, 0, "0.000"}, {1, 3000, "3.000"}};
        for (const Case& c : cases) {
            int id = TESTER_TRACKBAR_FIRST + c.index;
            Send_Dlg_Item_Message(d, id, TBM_SETPOS, 1, c.position);
            // TBM_SETPOS moves the thumb without telling the parent, so the message a user's drag
            // would cause is sent by hand: code in the low word, position in the high word, and
            // the bar's handle to say which one moved.
            Send_Message(d, WM_HSCROLL, Make_WParam(SB_THUMBPOSITION, (unsigned)c.position), (LPARAM)Get_Dlg_Item(d, id));
            EXPECT_EQ(Text_Of(d, TESTER_LABEL_FIRST + c.index), c.label);
        }
        Update_Window(d);
        BITMAP_HANDLE shot = Capture_Window(d);
        ASSERT_TRUE(shot);
        BITMAP_PIXELS p{};
        ASSERT_TRUE(Get_Bitmap_Pixels(shot, &p));
        int inside = 0, outside = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                // Rows are stride bytes apart, which may be more than the width needs. The
                // channels lie blue, green, red, hence px[2] for red.
                const uint8_t* px = p.bits + (size_t)y * p.stride + (size_t)x * p.bytes_per_pixel;
                bool red = px[2] > 150 && px[1] < 90 && px[0] < 90;
                if (!red)
                    continue;
                bool in = x >= TESTER_DRAW_LEFT && x < TESTER_DRAW_LEFT + TESTER_DRAW_SIZE && y >= TESTER_DRAW_TOP &&
                          y < TESTER_DRAW_TOP + TESTER_DRAW_SIZE;
                (in ? inside : outside)++;
            }
        // Without this lower bound, the check for no red outside would also pass on an empty
        // drawing.
        EXPECT_GT(inside, 200) << "the red stroke is drawn";
        EXPECT_EQ(outside, 0);
        Delete_Bitmap(shot);
        Press_Dialog_Key(d, VK_ESCAPE);
    });
    EXPECT_EQ(Do_Dialog(nullptr, VECTOR_TESTER_DIALOG_ID, 0), 1);
}

TEST_F(Dormant_Dialogs, EightValuesShowStoreOnOkAndCancelAndOpenHelp) {
    for (int i = 0; i < EIGHT_VALUES_COUNT; ++i)
        Set_Universe_Short(EIGHT_VALUES_FIRST_SHORT + i, 100 * i - 250);
    // The neighbours just below and just above the block, which runs from short 10 to 17; they
    // reveal a store that runs over either end.
    Set_Universe_Short(9, 11);
    Set_Universe_Short(18, 22);
    // Both buttons store. The seeded texts are checked in the first round alone, because the
    // second opens on what the first one saved.
    for (int button : {IDOK, IDCANCEL}) {
        Script_Dialog(EIGHT_VALUES_DIALOG_ID, [button](WINDOW_HANDLE d) {
            if (button == IDOK) {
                for (int i = 0; i < EIGHT_VALUES_COUNT; ++i)
                    EXPECT_EQ(Text_Of(d, EIGHT_VALUES_FIRST_EDIT + i), std::to_string(100 * i - 250)) << i;
                // The Help button, clicked in the OK round alone, which is why a single shell open
                // is expected at the end.
                Send_Dlg_Item_Message(d, 9, BM_CLICK, 0, 0);
            }
            Set_Dlg_Item_Text(d, EIGHT_VALUES_FIRST_EDIT, button == IDOK ? "1234" : "-5");
            Set_Dlg_Item_Text(d, EIGHT_VALUES_FIRST_EDIT + 7, button == IDOK ? "abc" : "32000");
            Send_Dlg_Item_Message(d, button, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(Do_Dialog(nullptr, EIGHT_VALUES_DIALOG_ID, 0), 1);
        EXPECT_EQ(Get_Universe_Short(10), button == IDOK ? 1234 : -5);
        // Short 11 belongs to the second edit, which neither round types in, so its seed 100 * 1 -
        // 250 has to come through both saves.
        EXPECT_EQ(Get_Universe_Short(11), -150);
        EXPECT_EQ(Get_Universe_Short(17), button == IDOK ? 0 : 32000) << "no number reads 0";
    }
    EXPECT_EQ(Get_Universe_Short(9), 11);
    EXPECT_EQ(Get_Universe_Short(18), 22);
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("Help/playing.htm"), std::string::npos)
        << Get_Recorded_Shell_Opens()[0];
}

TEST_F(Dormant_Dialogs, YearEditsAreHeldBetween1900AndTheCurrentYear) {
    // The latest year allowed is the start year plus the season index, 2019 + 2.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);   // a 2021 game
    WINDOW_HANDLE d = Create_Dialog_Param(&HELPER_TEMPLATE, nullptr, Plain_Dialog, 0);
    ASSERT_TRUE(d);
    // A range wider than the year limits, so the 1900 and 2021 read back come from the helper and
    // not from the up-down's own limits.
    Send_Dlg_Item_Message(d, YEAR_UP_DOWN_ID, UDM_SETRANGE32, 0, 3000);
    struct Case {
        const char* typed;
        int year;
    } cases[] = {{"1850", 1900}, {"2050", 2021}, {"abc", 1900}, {"", 1900}, {"1900", 1900}, {"1999", 1999},
                 {"2021", 2021}, {"-5", 1900}};
    // The return value, the text and the up-down position have to agree. Text without a number and
    // an empty edit fall to the lower limit.
    for (const Case& c : cases) {
        Set_Dlg_Item_Text(d, YEAR_EDIT_ID, c.typed);
        EXPECT_EQ(Clamp_Year_Edit(d), c.year) << c.typed;
        EXPECT_EQ(Text_Of(d, YEAR_EDIT_ID), std::to_string(c.year)) << c.typed;
        EXPECT_EQ(Send_Dlg_Item_Message(d, YEAR_UP_DOWN_ID, UDM_GETPOS32, 0, 0), c.year) << c.typed;
    }
    Destroy_Window(d);
}

TEST_F(Dormant_Dialogs, MovedControlsKeepTheirPlaceInTheClientSpace) {
    WINDOW_HANDLE d = Create_Dialog_Param(&HELPER_TEMPLATE, nullptr, Plain_Dialog, 0);
    ASSERT_TRUE(d);
    Move_Window(Get_Dlg_Item(d, MATCHUP_BAR_ID), 10, 10, 50, 20, false);
    // The four numbers are changes and not a new rectangle: left 10 + 5, top 10 - 3, width 50 +
    // 10, height 20 + 2.
    EXPECT_TRUE(Move_Dialog_Control(d, MATCHUP_BAR_ID, 5, -3, 10, 2));
    RECT r = Client_Rect_Of(d, MATCHUP_BAR_ID);
    EXPECT_EQ(r.left, 15);
    EXPECT_EQ(r.top, 7);
    EXPECT_EQ(r.right - r.left, 60);
    EXPECT_EQ(r.bottom - r.top, 22);
    EXPECT_FALSE(Move_Dialog_Control(d, 4242, 1, 1, 1, 1));
    Destroy_Window(d);
}

TEST_F(Dormant_Dialogs, MatchupBarStretchesTheSkinPictureOverItsControl) {
    Set_Skin_Name("ice");
    Init_Image_Caches();
    WINDOW_HANDLE d = Create_Dialog_Param(&HELPER_TEMPLATE, nullptr, Plain_Dialog, 0);
    ASSERT_TRUE(d);
    // Covers the pixels x 20 to 99 and y 30 to 45, which the corner checks at the end rely on.
    Move_Window(Get_Dlg_Item(d, MATCHUP_BAR_ID), 20, 30, 80, 16, false);
    RECT client;
    Get_Client_Rect(d, &client);
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE target = Create_Bitmap(client.right, client.bottom);
    // Keeps the bitmap the DC came with, so that it can be put back before target is deleted; a
    // bitmap should not be deleted while it is selected.
    BITMAP_HANDLE first = Select_Bitmap(dc, target);
    auto Pixel = [&](int x, int y) { return Get_Pixel(dc, x, y); };

    Fill_Rectangle(dc, 0, 0, client.right - 1, client.bottom - 1, RGB(0, 0, 0));
    // Called before the file exists. The same call has to succeed further down, so a picture not
    // found here must not be remembered as absent.
    EXPECT_EQ(Draw_Matchup_Bar(d, dc), 0) << "no picture in the skin";
    EXPECT_EQ(Pixel(30, 35), RGB(0, 0, 0));

    std::filesystem::create_directories("skins/ice/Dialogs/Matchup");
    BITMAP_HANDLE bar = Create_Bitmap(4, 2);
    DC_HANDLE bar_dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bar_first = Select_Bitmap(bar_dc, bar);
    Fill_Rectangle(bar_dc, 0, 0, 3, 1, RGB(30, 160, 40));
    Select_Bitmap(bar_dc, bar_first);
    Delete_DC(bar_dc);
    ASSERT_TRUE(Save_Bitmap_As_PNG(bar, "skins/ice/Dialogs/Matchup/matchupbar.png"));
    Delete_Bitmap(bar);

    // The 4 by 2 picture is stretched to 80 by 16. The first and last pixel of the control take
    // its colour, while x 19 and x 100, one step beyond either side, stay black.
    EXPECT_EQ(Draw_Matchup_Bar(d, dc), 1);
    EXPECT_EQ(Pixel(20, 30), RGB(30, 160, 40));
    EXPECT_EQ(Pixel(99, 45), RGB(30, 160, 40));
    EXPECT_EQ(Pixel(100, 45), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(19, 30), RGB(0, 0, 0));
    Select_Bitmap(dc, first);
    Delete_Bitmap(target);
    Delete_DC(dc);
    Destroy_Window(d);
    Free_Image_Caches();
}
