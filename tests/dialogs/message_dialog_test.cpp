// Message boxes on the window side: the program's message dialog 41008 once the back
// buffer exists (its results, its layouts for a short line, a long wrapped text and a
// row of long buttons, centred or left-aligned text), the system box before that and
// while 41008 is open, and the dispatch of dialogs by identifier.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/page_space.h"
#include "league/log.h"
#include "league/user_message_dialog.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/message_box.h"
#include "shell/window_services.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
// Each test starts with a main window, the dialog brushes and the window services in place, so a
// message box opens as the program's dialog until a test destroys the back buffer. A script for
// the dialog is registered before the call that opens it, because that call returns only once the
// dialog has been answered.
class Message_Boxes : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        window = std::make_unique<Scoped_Main_Window>(1280, 900);
        Create_Dialog_Brushes();
        Install_Window_Services();
    }
    // Undoes SetUp() in reverse: an empty service table goes in first, so nothing can reach the
    // brushes or the window through the services once they are gone.
    void TearDown() override {
        Install_Shell_Services(Shell_Services{});
        Delete_Dialog_Brushes();
        window.reset();
        Window_Test::TearDown();
    }
    // Held by pointer because the window is made after Window_Test::SetUp() and must go before
    // Window_Test::TearDown(). A plain member would exist before the one and outlive the other.
    std::unique_ptr<Scoped_Main_Window> window;
    Scoped_Work_Dir dir;
};

Dialog_Script Click(int id) {
    // The identifier is captured by value, since the script runs after this function has returned.
    return [id](WINDOW_HANDLE dialog) { Send_Dlg_Item_Message(dialog, id, BM_CLICK, 0, 0); };
}

RECT Rect_Of(WINDOW_HANDLE dialog, int id) {
    // The tests use the result as client coordinates: they compare it with Get_Client_Rect() and
    // index the dialog's captured pixels with it.
    RECT r{};
    Get_Dialog_Item_Rect(dialog, id, &r);
    return r;
}

int Width(const RECT& r) { return r.right - r.left; }

// The text's width and height in the message font, wrapped at the message width; its "&"
// kept as written unless the format asks otherwise.
RECT Measure_Message(const char* text, unsigned prefix = DT_NOPREFIX) {
    // The same 682 by 507 limit, enlarged the same way, is used in
    // LayoutsFollowTheTextAndTheButtons; the two must change together.
    RECT wrap{0, 0, 682, 507};
    Enlarge_Rectangle(&wrap);
    RECT measured{0, 0, wrap.right, wrap.bottom};
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    FONT_HANDLE font = Get_App_Font(MESSAGE_FONT);
    Select_Font(dc, font);
    // DT_CALCRECT writes the text's extent back into the rectangle instead of drawing. As left and
    // top are 0, right and bottom are then the width and the height.
    Draw_Text(dc, text, -1, &measured, DT_CALCRECT | DT_WORDBREAK | prefix);
    Release_App_Font(font);
    Delete_DC(dc);
    return measured;
}

// The leftmost and rightmost columns of dark (text) pixels inside the rectangle.
std::pair<int, int> Ink_Columns(BITMAP_HANDLE shot, const RECT& area) {
    BITMAP_PIXELS p{};
    Get_Bitmap_Pixels(shot, &p);
    // Both stay -1 when no dark pixel is found, which callers can tell from a real column because
    // those start at 0.
    int first = -1, last = -1;
    // The rectangle is clipped to the bitmap on all four sides, so a control reaching past the
    // capture does not lead to a read outside the pixels.
    for (int x = std::max(0, area.left); x < std::min(p.width, area.right); ++x)
        for (int y = std::max(0, area.top); y < std::min(p.height, area.bottom); ++y) {
            const uint8_t* px = p.bits + (size_t)y * (size_t)p.stride + (size_t)x * 4;
            // A pixel counts as text when its three colour bytes add up to less than 200: 60 + 60
            // + 60 = 180 is ink, 70 + 70 + 70 = 210 is ground. The fourth byte is ignored.
            if (px[0] + px[1] + px[2] < 200) {
                if (first < 0)
                    first = x;
                // Columns are visited from left to right, so the latest hit is the rightmost so
                // far. One dark pixel settles a column, hence the break out of the inner loop.
                last = x;
                break;
            }
        }
    return {first, last};
}
}  // namespace

TEST_F(Message_Boxes, ResultsOfTheProgramDialog) {
    // Escape gives the answer that declines the question: IDNO for Yes/No, IDCANCEL for OK/Cancel,
    // and IDOK where OK is the sole button. WM_CLOSE on a Yes/No box gives IDNO as well.
    struct Case {
        unsigned flags;
        Dialog_Script act;
        int expected;
    } cases[] = {
        {MB_OK | MB_ICONINFORMATION, Click(MESSAGE_BUTTON_1), IDOK},
        {MB_OK, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); }, IDOK},
        {MB_YESNO, Click(MESSAGE_BUTTON_1), IDYES},
        {MB_YESNO, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); }, IDNO},
        {MB_YESNO, [](WINDOW_HANDLE d) { Send_Message(d, WM_CLOSE, 0, 0); }, IDNO},
        {MB_YESNOCANCEL, Click(MESSAGE_BUTTON_2), IDNO},
        {MB_YESNOCANCEL, Click(MESSAGE_BUTTON_3), IDCANCEL},
        {MB_OKCANCEL, Click(MESSAGE_BUTTON_1), IDOK},
        {MB_OKCANCEL, [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        Script_Dialog(MESSAGE_DIALOG_ID, c.act);
        EXPECT_EQ(Message_Box("Save changes?", "Game", c.flags), c.expected) << c.flags;
    }
    // The list holds the system boxes. One entry here would mean that a case had bypassed the
    // dialog and its script.
    EXPECT_TRUE(Get_Shown_Message_Boxes().empty()) << "all in the program's own dialog";
}

// The underlined letter of a button answers as the button does; a letter
// of no button leaves the question open.
TEST_F(Message_Boxes, ButtonsAnswerTheirLetters) {
    struct Case {
        unsigned flags;
        int key;
        int expected;
    } cases[] = {
        {MB_YESNOCANCEL, 'Y', IDYES}, {MB_YESNOCANCEL, 'N', IDNO}, {MB_YESNOCANCEL, 'C', IDCANCEL},
        {MB_YESNO, 'N', IDNO},        {MB_OKCANCEL, 'O', IDOK},    {MB_OK, 'O', IDOK},
    };
    for (const Case& c : cases) {
        // Capturing the case by reference is enough, because Message_Box() runs the script and
        // returns before the loop moves on.
        Script_Dialog(MESSAGE_DIALOG_ID, [&c](WINDOW_HANDLE d) {
            // The letter without a button comes first: had it closed the dialog, the window check
            // would fail and the real letter would have nothing to answer.
            Press_Dialog_Key(d, 'Q');
            ASSERT_TRUE(Is_Window(d)) << "no button has Q";
            Press_Dialog_Key(d, c.key);
        });
        EXPECT_EQ(Message_Box("Save changes to current game since last save?", "Game Not Saved", c.flags), c.expected)
            << c.flags << " " << (char)c.key;
    }
    // The league's own three-button questions keep their texts and letters.
    std::string buttons[3];
    // The captions are copied out while the dialog is open, as its controls are gone by the time
    // the call returns. They keep their "&", which marks the access letter: R belongs to "&Read
    // About It", the second button.
    Script_Dialog(MESSAGE_DIALOG_ID, [&buttons](WINDOW_HANDLE d) {
        const int ids[3] = {MESSAGE_BUTTON_1, MESSAGE_BUTTON_2, MESSAGE_BUTTON_3};
        for (int i = 0; i < 3; ++i) {
            char text[64] = "";
            Get_Window_Text(Get_Dlg_Item(d, ids[i]), text, sizeof text);
            buttons[i] = text;
        }
        Press_Dialog_Key(d, 'R');
    });
    EXPECT_EQ(User_Message_Dialog("Title", "Text", MB_ICONINFORMATION, "&OK", "&Read About It", "&Turn It On"),
              USER_MESSAGE_SECOND);
    EXPECT_EQ(buttons[0], "&OK");
    EXPECT_EQ(buttons[1], "&Read About It");
    EXPECT_EQ(buttons[2], "&Turn It On");
    // A button captioned "Cancel" answers as closing does.
    Script_Dialog(MESSAGE_DIALOG_ID, Click(MESSAGE_BUTTON_2));
    // The second button is clicked, yet the result is USER_MESSAGE_CANCEL and not
    // USER_MESSAGE_SECOND: the caption decides, not the position.
    EXPECT_EQ(User_Message_Dialog("Title", "Text", MB_ICONEXCLAMATION, "OK", "Cancel", nullptr), USER_MESSAGE_CANCEL);
    EXPECT_TRUE(Get_Shown_Message_Boxes().empty());
}

TEST_F(Message_Boxes, OtherButtonSetsAreShownWithOk) {
    for (unsigned flags : {MB_ABORTRETRYIGNORE, MB_RETRYCANCEL, 0x7u}) {
        // The checks on the text and the buttons sit inside the script and would be skipped if the
        // dialog never opened. This flag turns that into a failure.
        bool seen = false;
        Script_Dialog(MESSAGE_DIALOG_ID, [&seen](WINDOW_HANDLE d) {
            char text[64];
            Get_Window_Text(Get_Dlg_Item(d, MESSAGE_BUTTON_1), text, sizeof text);
            EXPECT_STREQ(text, "&OK");
            // The unused buttons must not exist at all; a hidden one would still have a handle.
            EXPECT_FALSE(Get_Dlg_Item(d, MESSAGE_BUTTON_2));
            EXPECT_FALSE(Get_Dlg_Item(d, MESSAGE_BUTTON_3));
            Get_Dlg_Item_Text(d, MESSAGE_TEXT, text, sizeof text);
            EXPECT_STREQ(text, "Disk full.");
            seen = true;
            Send_Dlg_Item_Message(d, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(Message_Box("Disk full.", "Error", flags), IDOK) << flags;
        EXPECT_TRUE(seen) << "the text is shown, not answered unseen";
    }
}

TEST_F(Message_Boxes, TheSystemBoxStandsInBeforeTheBufferAndInsideAMessage) {
    Script_Dialog(MESSAGE_DIALOG_ID, [](WINDOW_HANDLE d) {
        // A message raised while one is open (from a timer, say) goes to the system box.
        Script_Message_Box(IDNO);
        // The script scheduled for the program's dialog is already running, so this inner call
        // takes the answer scripted for the system box and returns IDNO while the outer dialog
        // stays open.
        EXPECT_EQ(Message_Box("Simulate the rest?", "Inner", MB_YESNO), IDNO);
        Send_Dlg_Item_Message(d, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Message_Box("Outer", "Outer", MB_OK), IDOK);
    // One system box in total: the inner message. The outer one does not appear in the list
    // because the program's dialog showed it.
    ASSERT_EQ(Get_Shown_Message_Boxes().size(), 1u);
    EXPECT_EQ(Get_Shown_Message_Boxes()[0].caption, "Inner");

    // Without the back buffer the messages below go to the system box, so their answers come from
    // Script_Message_Box() and the list grows from one entry to two.
    Destroy_Main_Window_Back_Buffer();
    Script_Message_Box(IDOK);
    EXPECT_EQ(Message_Box("Couldn't load game data.", "Read Error", MB_OK), IDOK);
    ASSERT_EQ(Get_Shown_Message_Boxes().size(), 2u);

    // The button texts choose the system box's buttons.
    struct Case {
        // The first button is "Yes" in each case, so the set follows from which of the other two
        // texts are present. A third text alone gives OK/Cancel, and neither gives a lone OK.
        const char* second;
        const char* third;
        unsigned flags;
    } cases[] = {{"No", nullptr, MB_YESNO}, {"No", "Cancel", MB_YESNOCANCEL}, {nullptr, "Cancel", MB_OKCANCEL},
                 {nullptr, nullptr, MB_OK}};
    for (const Case& c : cases) {
        Script_Message_Box(IDCANCEL);
        // The scripted IDCANCEL comes back as it is, even for a set without a Cancel button; what
        // is tested here is the flags.
        EXPECT_EQ(User_Message_Dialog("Caption", "Text", nullptr, "Yes", c.second, c.third), IDCANCEL);
        EXPECT_EQ(Get_Shown_Message_Boxes().back().flags, c.flags);
    }
}

TEST_F(Message_Boxes, AMissingFirstButtonIsLoggedAndShownAnyway) {
    // Clears earlier errors, so the text searched for below can only come from this call.
    Reset_Error_Log_State();
    Script_Dialog(MESSAGE_DIALOG_ID, Click(MESSAGE_BUTTON_2));
    // The empty first caption is reported but does not stop the dialog: its second button can
    // still be clicked and gives 7, where the first button gives 6 in the layout test.
    EXPECT_EQ(User_Message_Dialog("Caption", "Text", nullptr, "", "&No", nullptr), 7);
    EXPECT_NE(std::string(ERROR_HISTORY).find("Missing string [stOK] in call to User_Message_Dialog()"),
              std::string::npos);
}

TEST_F(Message_Boxes, LayoutsFollowTheTextAndTheButtons) {
    // Thirty sentences of 72 characters, trailing space included, make 2160 characters without a
    // newline, so line breaks can come from wrapping alone.
    std::string long_text;
    for (int i = 0; i < 30; ++i)
        long_text += "The league office has reviewed the trade and found it within the rules. ";
    struct Case {
        const char* name;
        std::string text;
        const char* buttons[3];
        bool wide_buttons;
        bool wrapped;
    } cases[] = {
        {"one line", "The trade was accepted.", {"&OK", "", ""}, false, false},
        {"long text", long_text, {"&OK", "", ""}, false, true},
        {"three long buttons", "Owner Mode?", {"&OK", "&Read About Owner Mode", "&Turn On Owner Mode"}, true, false},
    };
    for (const Case& c : cases) {
        // Measured apart from the dialog, so its layout is checked against the font and not
        // against its own arithmetic.
        RECT text_size = Measure_Message(c.text.c_str());
        Script_Dialog(MESSAGE_DIALOG_ID, [&c, text_size](WINDOW_HANDLE d) {
            RECT text = Rect_Of(d, MESSAGE_TEXT);
            // The text control is one pixel taller than the measured text; its width gets no such
            // addition in the cases without wide buttons.
            EXPECT_EQ(text.bottom - text.top, text_size.bottom + 1) << c.name;
            RECT first = Rect_Of(d, MESSAGE_BUTTON_1);
            // Equal to first.top >= text.bottom: the button row may touch the text but not overlap
            // it.
            EXPECT_GT(first.top, text.bottom - 1) << c.name << ": the row sits under the text";
            if (c.wide_buttons) {
                EXPECT_GT(Width(text), Width(text_size)) << c.name << ": as wide as the button row";
                RECT last = Rect_Of(d, MESSAGE_BUTTON_3);
                RECT client;
                Get_Client_Rect(d, &client);
                // The margin left of the first button against the one right of the last. They may
                // differ by 1 because an odd remainder cannot be halved: 81 spare pixels split
                // into 40 and 41.
                EXPECT_NEAR(first.left, client.right - last.right, 1) << c.name << ": the row is centred";
                EXPECT_LT(Rect_Of(d, MESSAGE_BUTTON_1).right, Rect_Of(d, MESSAGE_BUTTON_2).left);
            } else {
                EXPECT_EQ(Width(text), Width(text_size)) << c.name;
            }
            RECT wrap{0, 0, 682, 507};
            Enlarge_Rectangle(&wrap);
            if (c.wrapped) {
                EXPECT_LE(Width(text), Width(wrap)) << c.name;
                // The lower bound shows that the text fills the width it may use and was not
                // wrapped early. For a limit of 682 the integer bound is 545, so a width of 546
                // passes.
                EXPECT_GT(Width(text), Width(wrap) * 4 / 5) << c.name;
            }
            // Centred on the work area, as far as the frame was known before it was shown.
            RECT frame, work = Get_Work_Area();
            Get_Window_Rect(d, &frame);
            EXPECT_NEAR(frame.left - work.left, work.right - frame.right, 8) << c.name;
            Send_Dlg_Item_Message(d, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(User_Message_Dialog("Layout", c.text.c_str(), nullptr, c.buttons[0], c.buttons[1], c.buttons[2]), 6)
            << c.name;
    }
}

// A message names saved games, players and clubs as they are written: its "&" is shown,
// not taken for an access key (only the buttons' captions carry those).
TEST_F(Message_Boxes, AmpersandsOfTheTextAreShown) {
    for (const char* text : {"Are you sure you want to delete the saved game \"<b>&Me & Co\"?",
                             "Smith && Sons have signed the free agent you wanted."}) {
        // The same text measured twice: with "&" as a plain character, then with "&" read as an
        // access key mark, which takes no room of its own.
        RECT kept = Measure_Message(text), taken = Measure_Message(text, 0);
        // Makes sure the widths differ by more than the 3 pixels allowed below. Otherwise a dialog
        // that swallowed the "&" could pass.
        ASSERT_GT(Width(kept), Width(taken) + 4) << text;
        Script_Dialog(MESSAGE_DIALOG_ID, [&](WINDOW_HANDLE d) {
            RECT area = Rect_Of(d, MESSAGE_TEXT);
            EXPECT_EQ(Width(area), Width(kept)) << text;
            BITMAP_HANDLE shot = Capture_Window(d);
            ASSERT_TRUE(shot);
            auto [first, last] = Ink_Columns(shot, area);
            // Both columns belong to the ink, hence the + 1. The tolerance covers the blank edge
            // that letters have inside their measured width.
            EXPECT_NEAR(last - first + 1, Width(kept), 3) << text;
            Delete_Bitmap(shot);
            Send_Dlg_Item_Message(d, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
        });
        Message_Box(text, "Delete Saved Game", MB_OK);
    }
}

TEST_F(Message_Boxes, LinesWithoutBreaksAreCentredOthersStartAtTheLeft) {
    struct Case {
        const char* text;
        bool centred;
    } cases[] = {
        {"Short line", true},
        {"A longer first line of the message that sets the width\nshort", false},
    };
    for (const Case& c : cases) {
        Script_Dialog(MESSAGE_DIALOG_ID, [&c](WINDOW_HANDLE d) {
            BITMAP_HANDLE shot = Capture_Window(d);
            ASSERT_TRUE(shot);
            RECT area = Rect_Of(d, MESSAGE_TEXT);
            auto [first, last] = Ink_Columns(shot, area);
            // Ink_Columns() gives -1 for a capture without text, which the left-edge check below
            // would otherwise accept.
            ASSERT_GE(first, 0) << c.text;
            // Centred means equal gaps on both sides. In an area from 0 to 200 with ink in columns
            // 60 to 139, the left gap is 60 and the right one is 200 - 1 - 139 = 60.
            if (c.centred)
                EXPECT_NEAR(first - area.left, area.right - 1 - last, 3) << c.text;
            else
                EXPECT_LE(first - area.left, 3) << c.text;
            Delete_Bitmap(shot);
            Send_Dlg_Item_Message(d, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
        });
        Message_Box(c.text, "Alignment", MB_OK);
    }
}

TEST_F(Message_Boxes, DispatchByIdentifier) {
    Reset_Error_Log_State();
    // A dialog not written yet: logged, nothing shown.
    EXPECT_EQ(Do_Dialog(nullptr, 152, 0), 0);
    EXPECT_NE(Read_Whole_File("debug.txt").find("dialog 152 not built"), std::string::npos);
    EXPECT_TRUE(Get_Opened_Dialogs().empty());
    Script_Dialog(144, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0); });
    EXPECT_EQ(Do_Dialog(nullptr, 144, 0), 0);
    // The dispatcher leaves the identifier here, and it is still set after the dialog was
    // cancelled with result 0.
    EXPECT_EQ(CHOOSE_STAT_REQUEST, 144);

    // An identifier the table does not know.
    Script_Dialog(MESSAGE_DIALOG_ID, [](WINDOW_HANDLE d) {
        char text[128], caption[64];
        Get_Dlg_Item_Text(d, MESSAGE_TEXT, text, sizeof text);
        Get_Window_Text(d, caption, sizeof caption);
        EXPECT_STREQ(text, "Unrecognized idDialog in Do_Dialog(). DialogBox() call aborted.");
        EXPECT_STREQ(caption, "Do_Dialog()");
        Send_Dlg_Item_Message(d, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Do_Dialog(nullptr, 12345, 0), 0);

    // The list dialog serves three menus from one template with fixed parameters.
    struct Case {
        int id;
        int param;
    } lists[] = {{114, 0}, {130, 1}, {170, 2}};
    for (const Case& c : lists) {
        const DIALOG_TABLE_ENTRY* entry = Find_Dialog_Entry(c.id);
        ASSERT_TRUE(entry);
        // Addresses are compared: the three entries must share one template object, and
        // fixed_param is what tells them apart.
        EXPECT_EQ(entry->dialog_template, &SORTABLE_STATS_TEMPLATE);
        EXPECT_EQ(entry->fixed_param, c.param);
    }
    for (int i = 0; i < DIALOG_TABLE_SIZE; ++i) {
        const DIALOG_TABLE_ENTRY& e = DIALOG_TABLE[i];
        // Starting at i + 1 compares each pair of entries once and never an entry with itself.
        for (int j = i + 1; j < DIALOG_TABLE_SIZE; ++j)
            EXPECT_NE(e.id, DIALOG_TABLE[j].id);
        // Entries with a fixed parameter of 0 or more are left out, because a template shared by
        // 114, 130 and 170 can carry only one identifier.
        if (Is_Dialog_Built(&e) && e.fixed_param < 0)
            EXPECT_EQ(e.dialog_template->id, e.id) << "a built dialog's template carries its identifier";
    }
}
