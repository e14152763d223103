// Menus changed at run time, popup menus, accelerators (which stay quiet while a dialog
// runs, and in a disabled window), posted messages, the quit request and timers, on a real top-level window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <vector>

#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/menu.h"
#include "platform/window/timer.h"
#include "platform/window/window_record.h"
#include "tests/platform/window_fixture.h"

namespace {
// Drives menus, keys, messages and timers against a real window whose procedure notes what reaches
// it in the variables below. The fixture clears those notes and builds the window with a Game and
// a Play menu before each test, and afterwards destroys the window if the test has not. A test
// acts through the menu, key or message calls and then compares the notes. Posted messages show up
// there only after Process_Pending_Messages or the message loop has run. Answers for popup menus
// and dialogs are scripted before the call that uses them.
std::vector<WPARAM> commands;
std::vector<unsigned> posted_order;
// What WM_DESTROY passes to Post_Quit_Message. It is not zero by default, so a loop that returns
// it cannot be confused with one that returns a plain 0.
int quit_code_on_destroy = 3;
// When set, command 40007 destroys the window while that command is still being handled.
bool exit_closes_window = false;

LRESULT Main_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_COMMAND:
        // The whole wparam is kept because its high word tells the source: 0 for a menu, 1 for an
        // accelerator.
        commands.push_back(wparam);
        if (exit_closes_window && Low_Word(wparam) == 40007)
            Destroy_Window(window);
        return 0;
    case WM_USER + 1:
    case WM_USER + 2:
    case WM_USER + 3:
        posted_order.push_back(message);
        return 0;
    case WM_DESTROY:
        Post_Quit_Message(quit_code_on_destroy);
        return 0;
    }
    return Def_Window_Proc(window, message, wparam, lparam);
}

WINDOW_HANDLE Make_Window() {
    // The static initialiser registers the class once per process, however many tests make a
    // window.
    static bool registered = Register_Window_Class({"Menu Test Main", 0, Main_Proc, COLOR_WINDOW + 1, nullptr});
    (void)registered;
    return Create_Window("Menu Test Main", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr, 0,
                         nullptr);
}

// Sends the key straight to the client widget and returns when it has been handled, so callers can
// check commands on the next line. The assertion leaves only this helper: the calling test runs on
// after a failure.
void Press_Key_In(WINDOW_HANDLE window, int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
    Window_Record* r = Find_Window_Record(window);
    ASSERT_TRUE(r && r->client);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(r->client, &press);
}

class Menus : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        commands.clear();
        posted_order.clear();
        quit_code_on_destroy = 3;
        exit_closes_window = false;
        window = Make_Window();
        bar = Create_Menu();
        game = Create_Popup_Menu();
        play = Create_Popup_Menu();
        Append_Menu(game, MF_STRING, 40018, "&New Game\tCtrl+N");
        Append_Menu(game, MF_SEPARATOR, 0, nullptr);
        Append_Menu(game, MF_STRING, 40007, "E&xit");
        // The three items share one text, so tests tell them apart by number.
        for (int id : {40045, 40046, 40047})
            Append_Menu(play, MF_STRING, (uintptr_t)id, "step");
        // With MF_POPUP the number argument carries the submenu's handle instead of a command.
        Append_Menu(bar, MF_POPUP, (uintptr_t)game, "&Game");
        Append_Menu(bar, MF_POPUP, (uintptr_t)play, "Pla&y");
        Set_Menu(window, bar);
    }
    void TearDown() override {
        // Some tests close the window themselves, so it is destroyed here only if it still exists.
        if (Is_Window(window)) {
            quit_code_on_destroy = 0;
            Destroy_Window(window);
        }
        Window_Test::TearDown();
    }
    WINDOW_HANDLE window = nullptr;
    MENU_HANDLE bar = nullptr, game = nullptr, play = nullptr;
};
}  // namespace

TEST_F(Menus, ItemsChangeByPositionAndCommand) {
    // Emptying a submenu the way the play menu is rebuilt.
    for (int i = 0; i < 100 && Get_Menu_Item_Count(play) > 0; ++i)
        Delete_Menu(play, 0, MF_BYPOSITION);
    EXPECT_EQ(Get_Menu_Item_Count(play), 0);
    Append_Menu(play, MF_STRING, 40045, "One &Week\tCtrl+1");
    Append_Menu(play, MF_SEPARATOR, 0, nullptr);
    Append_Menu(play, MF_STRING, 40099, "Play Multiple &Seasons...");
    EXPECT_EQ(Get_Menu_Item_Count(play), 3);
    // Separators count as positions, so the third entry is at 2.
    EXPECT_EQ(Get_Menu_Item_Id(play, 2), 40099);
    // An entry that opens a submenu has no command number, hence -1.
    EXPECT_EQ(Get_Menu_Item_Id(bar, 1), -1);

    // The search by command starts at the bar and goes down into the submenus, since 40018 lives
    // in the Game menu.
    EXPECT_TRUE(Modify_Menu(bar, 40018, MF_BYCOMMAND | MF_STRING, 40018, "&Draft Picks...\tCtrl+P"));
    char text[64];
    Get_Menu_String(game, 0, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Draft Picks...\tCtrl+P");
    EXPECT_FALSE(Modify_Menu(bar, 49999, MF_BYCOMMAND, 49999, "none"));

    // Greying every top-level item, until the menu says there is no such position.
    int position = 0;
    // The bar has positions 0 and 1, so the first miss comes at 2. Each call also greys the item
    // it finds.
    while (Enable_Menu_Item(bar, (unsigned)position, MF_BYPOSITION | MF_GRAYED) != MENU_ITEM_MISSING)
        ++position;
    EXPECT_EQ(position, 2);
    Draw_Menu_Bar(window);
    EXPECT_FALSE(Choose_Menu_Command(window, 40045)) << "its submenu is greyed";
    // The call returns the state before the change, so enabling a greyed item answers MF_GRAYED.
    EXPECT_EQ(Enable_Menu_Item(bar, 1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_TRUE(Choose_Menu_Command(window, 40045));
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], Make_WParam(40045, 0));
}

// Exit chosen from the menu closes the window, menus and all, inside the menu's own command;
// Qt goes on using the chosen menu when the command returns, so the menus go only once
// control is back in the loop (deleted at once, the game's exit ended in a heap error).
TEST_F(Menus, AMenuClosedByItsOwnCommandGoesOnceTheLoopRuns) {
    // Lists every QMenu alive in the application. Others may exist besides this window's, so the
    // test compares counts and does not expect a fixed number.
    auto qt_menus = [] {
        std::vector<QMenu*> found;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* m = qobject_cast<QMenu*>(w))
                found.push_back(m);
        return found;
    };
    QAction* exit = nullptr;
    for (QMenu* m : qt_menus())
        for (QAction* a : m->actions())
            if (a->text() == "E&xit")
                exit = a;
    ASSERT_TRUE(exit);
    size_t before = qt_menus().size();
    exit_closes_window = true;
    quit_code_on_destroy = 0;
    // Triggering runs the command directly: the procedure destroys the window before this call
    // returns.
    exit->trigger();
    EXPECT_FALSE(Is_Window(window));
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(qt_menus().size(), before) << "a menu was deleted inside its own command";
    // Carries out the postponed deletions, as a return to the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(qt_menus().size(), before - 2) << "the Game and Play menus";
}

TEST_F(Menus, PopupMenusReturnOrPostTheChoice) {
    MENU_HANDLE popup = Create_Popup_Menu();
    Append_Menu(popup, MF_STRING, 41, "Choose Column Headings...");
    Append_Menu(popup, MF_STRING, 42, "Default Column Headings");
    Script_Popup_Menu(42);
    // With TPM_RETURNCMD the choice is the return value and no command is posted; the single
    // command found further down is 41, not 42.
    EXPECT_EQ(Track_Popup_Menu(popup, TPM_RETURNCMD, 10, 10, window), 42);
    Script_Popup_Menu(41);
    // Without the flag the result only says that it worked, and the choice travels as a posted
    // WM_COMMAND.
    EXPECT_EQ(Track_Popup_Menu(popup, 0, 10, 10, window), 1);
    EXPECT_TRUE(commands.empty()) << "posted, not sent";
    Process_Pending_Messages();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(Low_Word(commands[0]), 41u);
    Destroy_Menu(popup);
}

namespace {
const DIALOG_ITEM ONE_BUTTON[] = {{IDOK, CONTROL_DEFAULT_BUTTON, "OK", 10, 10, 50, 14, 0}};
// 700 is the number by which Script_Dialog below picks this dialog.
const DIALOG_TEMPLATE SMALL = {700, "Small", 80, 40, nullptr, 0, WS_CAPTION, ONE_BUTTON, 1};
LRESULT Small_Proc(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM) {
    if (message == WM_COMMAND && Low_Word(wparam) == IDOK) {
        End_Dialog(dialog, 1);
        return 1;
    }
    return 0;
}
}  // namespace

TEST_F(Menus, AcceleratorsFireInTheWindowButNotInsideADialog) {
    // Entries with FVIRTKEY match the key code; the one without it matches the typed character,
    // here '/'.
    const ACCELERATOR entries[] = {
        {FVIRTKEY | FCONTROL, 'N', 40018},
        {FVIRTKEY, VK_F2, 40030},
        {FALT, '/', 40017},
        {FVIRTKEY | FCONTROL | FSHIFT | FALT, 'T', 40105},
    };
    ACCEL_HANDLE table = Create_Accelerator_Table(entries, 4);
    // Modifiers must match exactly: F2 with Shift finds nothing although plain F2 is in the table,
    // and N without Ctrl finds nothing either.
    struct Case {
        unsigned key;
        char character;
        unsigned modifiers;
        int expected;  // 0: no command
    } cases[] = {
        {'N', 0, FCONTROL, 40018}, {'N', 0, 0, 0},       {VK_F2, 0, 0, 40030},
        {VK_F2, 0, FSHIFT, 0},     {'9', 0, FCONTROL, 0}, {VK_OEM_2, '/', FALT, 40017},
        {VK_OEM_2, '/', 0, 0},     {'T', 0, FCONTROL | FSHIFT | FALT, 40105},
    };
    for (const Case& c : cases) {
        // Set to 0 for each case, so that a miss cannot show the command of an earlier hit.
        int command = 0;
        Find_Accelerator(table, c.key, c.character, c.modifiers, &command);
        EXPECT_EQ(command, c.expected) << c.key << " " << c.modifiers;
    }

    Set_Window_Accelerators(window, table);
    Press_Key_In(window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], Make_WParam(40018, 1));

    WINDOW_HANDLE main_window = window;
    // The script runs inside the dialog's own loop. F2 is pressed there first, then OK is clicked,
    // which makes Small_Proc end the dialog.
    Script_Dialog(700, [main_window](WINDOW_HANDLE dialog) {
        Press_Key_In(main_window, Qt::Key_F2, Qt::NoModifier);
        Send_Dlg_Item_Message(dialog, IDOK, BM_CLICK, 0, 0);
    });
    Dialog_Box_Param(&SMALL, window, Small_Proc, 0);
    EXPECT_EQ(commands.size(), 1u) << "no accelerator inside a dialog's loop";
    Press_Key_In(window, Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(commands.size(), 2u);

    // A procedure that goes on after ending its dialog (Resume playing the interrupted
    // week): the window has its keys back at once, unless the program has disabled it.
    Script_Dialog(700, [main_window](WINDOW_HANDLE dialog) {
        // Ends the dialog while its script is still running, so the modal depth must fall here and
        // not only when Dialog_Box_Param returns.
        End_Dialog(dialog, IDOK);
        EXPECT_EQ(Get_Modal_Depth(), 0);
        Press_Key_In(main_window, Qt::Key_F2, Qt::NoModifier);
        EXPECT_EQ(commands.size(), 3u) << "the ended dialog's loop still held the keys";
        Enable_Window(main_window, false);
        Press_Key_In(main_window, Qt::Key_F2, Qt::NoModifier);
        EXPECT_EQ(commands.size(), 3u) << "a disabled window took a key";
        Enable_Window(main_window, true);
    });
    Dialog_Box_Param(&SMALL, window, Small_Proc, 0);
    EXPECT_EQ(Get_Modal_Depth(), 0);
    Press_Key_In(window, Qt::Key_F2, Qt::NoModifier);
    EXPECT_EQ(commands.size(), 4u);
    // The table is taken off the window before it is destroyed, so the window does not keep a dead
    // handle.
    Set_Window_Accelerators(window, nullptr);
    Destroy_Accelerator_Table(table);
}

TEST_F(Menus, PostedMessagesKeepTheirOrderAndDieWithTheWindow) {
    // Posted out of numeric order, so that a queue sorted by message number would fail.
    for (unsigned m : {WM_USER + 2, WM_USER + 1, WM_USER + 3})
        Post_Message(window, m, 0, 0);
    Process_Pending_Messages();
    EXPECT_EQ(posted_order, (std::vector<unsigned>{WM_USER + 2, WM_USER + 1, WM_USER + 3}));
    posted_order.clear();
    // Left unhandled on purpose: destroying the window must drop it from the queue.
    Post_Message(window, WM_USER + 1, 0, 0);
    quit_code_on_destroy = 0;
    Destroy_Window(window);
    Process_Pending_Messages();
    EXPECT_TRUE(posted_order.empty());
    EXPECT_FALSE(Post_Message(window, WM_USER + 1, 0, 0));
    EXPECT_EQ(Set_Timer(window, 1, 10, nullptr), 0u);
}

TEST_F(Menus, AQuitSeenWhilePumpingIsKept) {
    // A long operation pumps; the user closes the window meanwhile.
    Post_Message(window, WM_CLOSE, 0, 0);
    // The default handling of WM_CLOSE destroys the window, and WM_DESTROY then asks to quit with
    // 3. That request must outlive this pump for the loop below to find it.
    Process_Pending_Messages();
    EXPECT_FALSE(Is_Window(window));
    EXPECT_TRUE(Is_Quit_Requested());
    EXPECT_EQ(Run_Message_Loop(), 3) << "the loop ends at once instead of running with no window";
}

TEST_F(Menus, TheLoopEndsWhenTheWindowCloses) {
    // Differs from the fixture's 3, which shows that the loop returns the code given at
    // destruction.
    quit_code_on_destroy = 5;
    Post_Message(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(Run_Message_Loop(), 5);
}

TEST_F(Menus, TimersTickUntilKilledEvenFromTheirOwnTick) {
    // Static because a lambda that captures nothing is needed to convert to a plain TIMER_PROC. It
    // keeps its value between runs, so it is reset below.
    static int ticks;
    ticks = 0;
    TIMER_PROC once = [](WINDOW_HANDLE w, unsigned, uintptr_t id, uint32_t) {
        ++ticks;
        Kill_Timer(w, id);
    };
    ASSERT_EQ(Set_Timer(window, 9, 1, once), 9u);
    EXPECT_TRUE(Pump_Until([] { return ticks > 0; }));
    // Pumps for at least 20 ms, ample time for a 1 ms timer to tick again if it had survived.
    for (int i = 0; i < 20; ++i) {
        usleep(1000);
        Process_Pending_Messages();
    }
    EXPECT_EQ(ticks, 1);
    // The tick has already removed the timer, so a second kill finds nothing.
    EXPECT_FALSE(Kill_Timer(window, 9));
}
