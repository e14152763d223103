// Dialogs from templates on the offscreen platform, driven by the responder: controls
// made from the template, the parameter and the result, Escape / Enter / close box,
// unscripted dialogs, the owner and the main window while a dialog runs, the focus after
// a box, access keys, colour messages and the order in which a dialog and its controls
// paint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QWidget>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/timer.h"
#include "platform/window/window_record.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"

namespace {
// ---- A small form ------------------------------------------------------------------------
const DIALOG_ITEM FORM_ITEMS[] = {
    {IDOK, CONTROL_DEFAULT_BUTTON, "&OK", 90, 96, 50, 14, 0},
    {IDCANCEL, CONTROL_PUSH_BUTTON, "&Cancel", 145, 96, 50, 14, 0},
    {1004, CONTROL_STATIC_TEXT, "Name:", 10, 10, 60, 10, 0},
    {1001, CONTROL_EDIT, "", 10, 20, 80, 12, 0},
    {1002, CONTROL_CHECK_BOX, "&Retired", 10, 40, 80, 10, 0},
    {1003, CONTROL_COMBO_BOX, "", 100, 20, 80, 60, 0},
};
// The 6 is the number of rows in FORM_ITEMS. The tests script this dialog by its id, 500.
const DIALOG_TEMPLATE FORM = {500, "Form", 200, 116, nullptr, 0, WS_CAPTION | WS_SYSMENU, FORM_ITEMS, 6};

// Lives outside the dialog, so the tests can still read what Form_Proc saw after the dialog has
// closed.
struct Form_State {
    std::string text_at_ok;
    LPARAM param = 0;
    int init_focus_control = 0;
} form;

// Fills the form from the creation parameter and turns OK or Cancel into the dialog's result,
// which Dialog_Box_Param hands back to the test.
LRESULT Form_Proc(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_INITDIALOG: {
        form.param = lparam;
        form.init_focus_control = Get_Control_Id((WINDOW_HANDLE)wparam);
        // The parameter is used as a C string without a check, which is why callers with nothing
        // to show pass "" and not 0.
        Set_Dlg_Item_Text(dialog, 1001, (const char*)lparam);
        const char* names[] = {"Ice", "Fire", "Earth"};
        for (int i = 0; i < 3; ++i) {
            int at = (int)Send_Dlg_Item_Message(dialog, 1003, CB_ADDSTRING, 0, (LPARAM)names[i]);
            // The data goes to the index the insertion returned, so it stays with its name: Ice
            // 100, Fire 101, Earth 102.
            Send_Dlg_Item_Message(dialog, 1003, CB_SETITEMDATA, (WPARAM)at, 100 + i);
        }
        return 1;
    }
    case WM_COMMAND:
        if (Low_Word(wparam) == IDOK) {
            char text[64];
            Get_Dlg_Item_Text(dialog, 1001, text, sizeof text);
            form.text_at_ok = text;
            int chosen = (int)Send_Dlg_Item_Message(dialog, 1003, CB_GETCURSEL, 0, 0);
            // With nothing chosen the index is negative and must not be used to ask for data, so 0
            // stands in.
            LRESULT data = chosen >= 0 ? Send_Dlg_Item_Message(dialog, 1003, CB_GETITEMDATA, (WPARAM)chosen, 0) : 0;
            // Packs two answers into one result: the check box adds 1000 and the choice adds its
            // data. Checked with Earth gives 1102; unchecked with no choice gives 0.
            End_Dialog(dialog, 1000 * Is_Dlg_Button_Checked(dialog, 1002) + data);
            return 1;
        }
        if (Low_Word(wparam) == IDCANCEL) {
            End_Dialog(dialog, IDCANCEL);
            return 1;
        }
        return 0;
    }
    return 0;
}

// Get_Window_Rect answers in screen coordinates. Both corners are moved into the dialog's client
// area, where they can be compared with mapped template units and with pixels of a captured
// dialog.
RECT Control_Rect(WINDOW_HANDLE dialog, int id) {
    RECT r{};
    Get_Window_Rect(Get_Dlg_Item(dialog, id), &r);
    POINT a{r.left, r.top}, b{r.right, r.bottom};
    Screen_To_Client(dialog, &a);
    Screen_To_Client(dialog, &b);
    return RECT{a.x, a.y, b.x, b.y};
}

class Dialogs : public Window_Test {};
}  // namespace

TEST_F(Dialogs, TemplateControlsParameterAndResult) {
    // The script is registered first because Dialog_Box_Param does not return until the dialog has
    // ended. The script then plays the user while the dialog is up.
    Script_Dialog(500, [](WINDOW_HANDLE dialog) {
        char cls[32];
        // The default button and the check box are both of class "Button"; their kind is a matter
        // of style, not of class.
        struct {
            int id;
            const char* class_name;
        } classes[] = {{IDOK, "Button"}, {1001, "Edit"}, {1002, "Button"}, {1003, "ComboBox"}, {1004, "Static"}};
        for (const auto& c : classes) {
            Get_Class_Name(Get_Dlg_Item(dialog, c.id), cls, sizeof cls);
            EXPECT_STREQ(cls, c.class_name) << c.id;
        }
        // Positions come from dialog units through the dialog font.
        RECT expected{10, 20, 90, 32};
        Map_Dialog_Rect(dialog, &expected);
        RECT actual = Control_Rect(dialog, 1001);
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        EXPECT_EQ(actual.right, expected.right);
        EXPECT_EQ(actual.bottom, expected.bottom);

        char text[64];
        Get_Dlg_Item_Text(dialog, 1001, text, sizeof text);
        EXPECT_STREQ(text, "Herrera");
        // The three names are in the combo by now, but adding items must not choose one.
        EXPECT_EQ(Send_Dlg_Item_Message(dialog, 1003, CB_GETCURSEL, 0, 0), CB_ERR);
        Set_Dlg_Item_Text(dialog, 1001, "Ferris");
        // These three steps make up the expected result: the box becomes checked for 1000, index 2
        // is Earth with 102, and the click on OK makes Form_Proc end the dialog.
        Send_Dlg_Item_Message(dialog, 1002, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(dialog, 1003, CB_SETCURSEL, 2, 0);
        Send_Dlg_Item_Message(dialog, IDOK, BM_CLICK, 0, 0);
    });
    LRESULT result = Dialog_Box_Param(&FORM, nullptr, Form_Proc, (LPARAM) "Herrera");
    EXPECT_EQ(result, 1000 + 102);
    EXPECT_EQ(form.text_at_ok, "Ferris");
    // OK is the first row of the template that can take the focus, so it is the control offered to
    // WM_INITDIALOG.
    EXPECT_EQ(form.init_focus_control, IDOK);
}

TEST_F(Dialogs, KeysAndCloseBoxReachTheProcedure) {
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*act)(WINDOW_HANDLE dialog);
        LRESULT expected;
    } cases[] = {
        {"Escape", [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); }, IDCANCEL},
        {"close box", [](WINDOW_HANDLE d) { Send_Message(d, WM_CLOSE, 0, 0); }, IDCANCEL},
        {"Enter in the edit", [](WINDOW_HANDLE d) {
             // Enter in a single-line edit presses the default button, OK. With the box unchecked
             // and nothing chosen, the formula in Form_Proc gives 0, while the two rows above end
             // through IDCANCEL.
             Set_Focus(Get_Dlg_Item(d, 1001));
             Press_Dialog_Key(d, VK_RETURN);
         }, 0},
    };
    for (const Case& c : cases) {
        Script_Dialog(500, c.act);
        EXPECT_EQ(Dialog_Box_Param(&FORM, nullptr, Form_Proc, (LPARAM) ""), c.expected) << c.name;
    }
}

TEST_F(Dialogs, UnscriptedOrStuckDialogsFailWithoutHanging) {
    std::vector<std::string> failures;
    // Collects the responder's complaints so the test can count and read them.
    Set_Responder_Failure_Handler([&](const char* m) { failures.push_back(m); });
    EXPECT_EQ(Dialog_Box_Param(&FORM, nullptr, Form_Proc, (LPARAM) ""), 0);
    // Checked before the first element is read. The same list carries on below, so the second
    // failure is expected at index 1.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("dialog 500 opened with nothing scripted"), std::string::npos);

    // This script returns without ending the dialog. The call must still come back with 0 and
    // report a different failure.
    Script_Dialog(500, [](WINDOW_HANDLE) {});
    EXPECT_EQ(Dialog_Box_Param(&FORM, nullptr, Form_Proc, (LPARAM) ""), 0);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[1].find("left open"), std::string::npos);
}

// ---- The main window while a dialog runs ------------------------------------------------

namespace {
// Shared by Main_Proc and the test: the counters show what the main window received, and dialog
// tells its timer which dialog to end.
struct Main_State {
    int paints = 0;
    int timers = 0;
    WINDOW_HANDLE dialog = nullptr;
} main_state;

LRESULT Main_Proc(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT: {
        PAINT_RECORD paint;
        // The Begin_Paint and End_Paint pair marks the area as painted. Without it the window
        // would stay invalid and keep asking to be painted.
        Begin_Paint(window, &paint);
        ++main_state.paints;
        End_Paint(window, &paint);
        return 0;
    }
    case WM_TIMER:
        // Only the dialog's own loop can deliver this while the dialog is up.
        ++main_state.timers;
        // Stopped before the dialog is ended, so the timer counts once. The test expects exactly
        // 1.
        Kill_Timer(window, wparam);
        End_Dialog(main_state.dialog, 77);
        return 0;
    }
    return Def_Window_Proc(window, message, wparam, lparam);
}

// The class is registered through a static, so it happens once however many tests make this
// window.
WINDOW_HANDLE Make_Main_Window() {
    static bool registered =
        Register_Window_Class({"Dialog Test Main", CS_HREDRAW | CS_VREDRAW, Main_Proc, 0, nullptr});
    (void)registered;
    return Create_Window("Dialog Test Main", "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 640, 480, nullptr, 0,
                         nullptr);
}
}  // namespace

TEST_F(Dialogs, OwnerIsDisabledWhileMainWindowKeepsPaintingAndTiming) {
    WINDOW_HANDLE main_window = Make_Main_Window();
    ASSERT_TRUE(main_window);
    // Lets the window's first paint and other start-up messages pass before anything is counted.
    Process_Pending_Messages();
    EXPECT_TRUE(Is_Window_Enabled(main_window));
    main_state = {};
    Script_Dialog(500, [main_window](WINDOW_HANDLE dialog) {
        EXPECT_FALSE(Is_Window_Enabled(main_window));
        int before = main_state.paints;
        Invalidate_Rect(main_window, nullptr, false);
        Update_Window(main_window);
        EXPECT_EQ(main_state.paints, before + 1) << "an update paints at once, dialog or not";
        // The handle has to be stored before the timer starts, since Main_Proc uses it to end the
        // dialog.
        main_state.dialog = dialog;
        // The script returns with the dialog still open. The timer then fires in the dialog's loop
        // and ends it with 77, which shows that the blocked main window still gets its timers.
        Set_Timer(main_window, 7, 1, nullptr);
    });
    EXPECT_EQ(Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) ""), 77);
    EXPECT_EQ(main_state.timers, 1);
    EXPECT_TRUE(Is_Window_Enabled(main_window));
    Destroy_Window(main_window);
}

// A box the main window owns, asked from a dialog (the Save Game dialog's "the name is
// empty", say), takes the keyboard while it is up, and the dialog that asked has it back
// in the control it was in when the box closes, not the main window.
TEST_F(Dialogs, ABoxAskedFromADialogGivesItsKeyboardBack) {
    // Three layers are built here: the main window, a dialog over it and a box over that. The box
    // names the main window as its owner, not the dialog that asked for it.
    WINDOW_HANDLE main_window = Make_Main_Window();
    ASSERT_TRUE(main_window);
    Process_Pending_Messages();
    WINDOW_HANDLE box = nullptr, active_in_box = nullptr;
    Script_Dialog(500, [&](WINDOW_HANDLE dialog) {
        Process_Pending_Messages();
        Set_Focus(Get_Dlg_Item(dialog, 1001));
        // Scripted from inside the running script, just before the box opens, so this one serves
        // the second dialog with id 500.
        Script_Dialog(500, [&](WINDOW_HANDLE inner) {
            box = inner;
            Process_Pending_Messages();
            active_in_box = Get_Active_Window();
            End_Dialog(inner, IDOK);
        });
        Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) "");
        // Activation and focus changes can arrive as later events, so several rounds are run
        // before the final state is judged.
        for (int i = 0; i < 20; ++i)
            Process_Pending_Messages();
        EXPECT_EQ(Get_Active_Window(), dialog);
        EXPECT_EQ(Get_Focus(), Get_Dlg_Item(dialog, 1001)) << "the edit the dialog was in";
        End_Dialog(dialog, IDCANCEL);
    });
    Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) "");
    // Shows that the inner script really ran. Otherwise both handles would still be null and the
    // comparison below would pass for nothing.
    ASSERT_TRUE(box);
    EXPECT_EQ(active_in_box, box);
    Destroy_Window(main_window);
}

// A control the dialog puts the focus on right after a box (the field the box complained
// of) keeps it: the focus the box's end gives back is the one the dialog chose.
TEST_F(Dialogs, AControlFocusedAfterABoxKeepsTheFocus) {
    // Uses the same three layers as the test before, but here the dialog moves its focus itself as
    // soon as the box returns.
    WINDOW_HANDLE main_window = Make_Main_Window();
    ASSERT_TRUE(main_window);
    Process_Pending_Messages();
    Script_Dialog(500, [&](WINDOW_HANDLE dialog) {
        Process_Pending_Messages();
        Set_Focus(Get_Dlg_Item(dialog, IDOK));  // the user pressed OK
        Script_Dialog(500, [](WINDOW_HANDLE box) { End_Dialog(box, IDOK); });
        Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) "");
        // Set before any messages are handled, so a late return of the focus to OK would show up
        // during the rounds that follow.
        Set_Focus(Get_Dlg_Item(dialog, 1001));
        for (int i = 0; i < 20; ++i)
            Process_Pending_Messages();
        EXPECT_EQ(Get_Active_Window(), dialog);
        EXPECT_EQ(Get_Focus(), Get_Dlg_Item(dialog, 1001)) << "the edit the dialog sent the user back to";
        End_Dialog(dialog, IDCANCEL);
    });
    Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) "");
    Destroy_Window(main_window);
}

// While a dialog is up, a window it blocks never keeps the keyboard: made the active window
// (a click on it, the window manager falling back on it), it hands the keyboard on to the
// dialog on top at once, however long that has been up; a box asked from the dialog then
// takes it the same way from the main window and from the dialog it stands over.
TEST_F(Dialogs, AWindowADialogBlocksHandsTheKeyboardOn) {
    // Activates the blocked windows one after another and notes who really ends up active: first
    // with one dialog up, then with a box on top of it.
    WINDOW_HANDLE main_window = Make_Main_Window();
    ASSERT_TRUE(main_window);
    Process_Pending_Messages();
    // Some while after the window on top came up, not only in its first moments.
    auto wait_a_while = [] {
        qint64 start = QDateTime::currentMSecsSinceEpoch();
        // Messages go on being handled during the wait, so the windows live through this time as
        // they would in normal use.
        Pump_Until([start] { return QDateTime::currentMSecsSinceEpoch() - start > 1700; });
    };
    auto activate = [](WINDOW_HANDLE window) {
        // Goes to the Qt widget directly to ask for activation from outside the dialog code, then
        // lets the events settle before reading the result.
        Find_Window_Record(window)->widget->activateWindow();
        for (int i = 0; i < 20; ++i)
            Process_Pending_Messages();
        return Get_Active_Window();
    };
    WINDOW_HANDLE dialog = nullptr, box = nullptr;
    // The answers are gathered inside the scripts and checked after both dialogs have closed.
    std::vector<WINDOW_HANDLE> active;
    Script_Dialog(500, [&](WINDOW_HANDLE opened) {
        dialog = opened;
        wait_a_while();
        active.push_back(activate(main_window));
        Script_Dialog(500, [&](WINDOW_HANDLE inner) {
            box = inner;
            wait_a_while();
            active.push_back(activate(main_window));
            active.push_back(activate(dialog));
            End_Dialog(inner, IDOK);
        });
        Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) "");
        End_Dialog(opened, IDCANCEL);
    });
    Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) "");
    // Fewer than three entries would mean that a script did not run to its end, and the indexing
    // below would go out of range.
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[0], dialog) << "the main window under the dialog";
    EXPECT_EQ(active[1], box) << "the main window under the dialog and its box";
    EXPECT_EQ(active[2], box) << "the dialog under its box";
    Destroy_Window(main_window);
}

// ---- Access keys ---------------------------------------------------------------------------

namespace {
// Counts up from 1201 to KEY_ALL_CPU at 1206.
enum { KEY_NAME = 1201, KEY_TEAM, KEY_NOTES, KEY_RETIRED, KEY_ALL_HUMAN, KEY_ALL_CPU };
// The order of the rows carries meaning: a label's access key leads to the control in the row
// after it, so every label stands directly before its field. In the pepper label "&&" is a literal
// ampersand, which leaves P as the key.
const DIALOG_ITEM KEY_ITEMS[] = {
    {-1, CONTROL_STATIC_TEXT, "Your &Name:", 6, 8, 50, 10, 0},
    {KEY_NAME, CONTROL_EDIT, "", 60, 6, 90, 12, WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "&Team:", 6, 24, 50, 10, 0},
    {KEY_TEAM, CONTROL_COMBO_BOX, "", 60, 22, 90, 60, CBS_DROPDOWNLIST | WS_TABSTOP},
    {-1, CONTROL_STATIC_TEXT, "Salt && &Pepper:", 6, 40, 50, 10, 0},
    {KEY_NOTES, CONTROL_EDIT, "", 60, 38, 90, 12, WS_TABSTOP},
    {KEY_RETIRED, CONTROL_CHECK_BOX, "&Retired", 6, 56, 80, 10, WS_TABSTOP},
    {KEY_ALL_HUMAN, CONTROL_PUSH_BUTTON, "&All Human", 6, 72, 60, 14, WS_TABSTOP},
    {KEY_ALL_CPU, CONTROL_PUSH_BUTTON, "&All CPU", 70, 72, 60, 14, WS_TABSTOP},
    {IDOK, CONTROL_DEFAULT_BUTTON, "&Done", 100, 92, 50, 14, WS_TABSTOP},
};
const DIALOG_TEMPLATE KEYS = {502, "Keys", 160, 112, nullptr, 0, WS_CAPTION | WS_SYSMENU, KEY_ITEMS, 10};

// The ids of the clicked buttons in order. The test clears it before it opens the dialog.
std::vector<int> key_clicks;

LRESULT Keys_Proc(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        for (const char* team : {"Bears", "Tigers"})
            Send_Dlg_Item_Message(dialog, KEY_TEAM, CB_ADDSTRING, 0, (LPARAM)team);
        // Starts on Bears, so a letter that reached the combo as typing, such as T for Tigers,
        // would show as a changed choice.
        Send_Dlg_Item_Message(dialog, KEY_TEAM, CB_SETCURSEL, 0, 0);
        Set_Dlg_Item_Text(dialog, KEY_NAME, "Central");
        return 1;
    case WM_COMMAND:
        // Edits and the combo send WM_COMMAND too, with other codes. Filtering on BN_CLICKED keeps
        // their notices out of the click list.
        if (High_Word(wparam) == BN_CLICKED) {
            key_clicks.push_back((int)Low_Word(wparam));
            if (Low_Word(wparam) == IDOK || Low_Word(wparam) == IDCANCEL)
                End_Dialog(dialog, Low_Word(wparam));
        }
        return 1;
    }
    return 0;
}

// Alt with a key as the keyboard sends it to the control that has the focus.
void Press_Alt(int qt_key, Qt::KeyboardModifiers more = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_TRUE(target);
    // The event carries its letter as text, so an edit that treated it as typing would insert it.
    // The test's checks on the two edits depend on this.
    QString text = QString(QChar(qt_key)).toLower();
    // Qt offers a key as a ShortcutOverride before the KeyPress, and the same order is kept here.
    // The event starts ignored, so a widget has to accept it explicitly to claim the key.
    QKeyEvent over(QEvent::ShortcutOverride, qt_key, Qt::AltModifier | more, text);
    over.ignore();
    QApplication::sendEvent(target, &over);
    QKeyEvent press(QEvent::KeyPress, qt_key, Qt::AltModifier | more, text);
    QApplication::sendEvent(target, &press);
    // The press may have moved the focus or closed the dialog, so the release goes to whichever
    // widget has the focus now, or to none. The earlier target is not used again.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, qt_key, Qt::AltModifier | more, text);
        QApplication::sendEvent(now, &release);
    }
}
}  // namespace

// An Alt+letter never edits: it moves the focus to the control a label's '&' names, checks a
// check box it names, steps through the buttons that share it, presses the one button it
// names, and does nothing when no caption names it.
TEST_F(Dialogs, AltWithALetterGoesToTheControlItsCaptionNames) {
    key_clicks.clear();
    Script_Dialog(502, [](WINDOW_HANDLE dialog) {
        Process_Pending_Messages();
        Set_Focus(Get_Dlg_Item(dialog, KEY_NAME));
        // The steps run in order, and each starts from the focus the one before left behind. The
        // click lists are totals so far, so KEY_RETIRED stays in every row after Alt+R.
        struct Step {
            int key;
            Qt::KeyboardModifiers more;
            int focus;                 // the control with the focus afterwards
            std::vector<int> clicks;   // every click so far
        } steps[] = {
            {Qt::Key_X, Qt::NoModifier, KEY_NAME, {}},                   // named by nothing
            {Qt::Key_T, Qt::NoModifier, KEY_TEAM, {}},                   // a label: its control
            {Qt::Key_P, Qt::NoModifier, KEY_NOTES, {}},                  // after "&&"
            {Qt::Key_N, Qt::ShiftModifier, KEY_NAME, {}},                // Shift as well
            {Qt::Key_R, Qt::NoModifier, KEY_RETIRED, {KEY_RETIRED}},     // checked, focused
            {Qt::Key_A, Qt::NoModifier, KEY_ALL_HUMAN, {KEY_RETIRED}},   // shared: focus only
            {Qt::Key_A, Qt::NoModifier, KEY_ALL_CPU, {KEY_RETIRED}},
            {Qt::Key_A, Qt::NoModifier, KEY_ALL_HUMAN, {KEY_RETIRED}},
        };
        // After each key the test also checks that no letter was typed into either edit and that
        // the combo still shows its first team. The three presses of A go from All Human to All
        // CPU and back without a click.
        for (const Step& step : steps) {
            Press_Alt(step.key, step.more);
            std::string name = "Alt+" + std::string(1, (char)step.key);
            EXPECT_EQ(Get_Control_Id(Get_Focus()), step.focus) << name;
            EXPECT_EQ(key_clicks, step.clicks) << name;
            char text[64];
            Get_Dlg_Item_Text(dialog, KEY_NAME, text, sizeof text);
            EXPECT_STREQ(text, "Central") << name;
            Get_Dlg_Item_Text(dialog, KEY_NOTES, text, sizeof text);
            EXPECT_STREQ(text, "") << name;
            EXPECT_EQ(Send_Dlg_Item_Message(dialog, KEY_TEAM, CB_GETCURSEL, 0, 0), 0) << name;
        }
        EXPECT_EQ(Is_Dlg_Button_Checked(dialog, KEY_RETIRED), BST_CHECKED);
        // Comes last because D names a single button: it is pressed, not just focused, and
        // Keys_Proc ends the dialog.
        Press_Alt(Qt::Key_D);
    });
    EXPECT_EQ(Dialog_Box_Param(&KEYS, nullptr, Keys_Proc, 0), IDOK) << "Alt+D presses Done";
    EXPECT_EQ(key_clicks, (std::vector<int>{KEY_RETIRED, IDOK}));
}

// ---- Colours and painting order --------------------------------------------------------

namespace {
// One control of each kind whose colours matter, with a read-only and an ordinary edit side by
// side. The ids start at 1 because 0 stands for the dialog itself in the record of questions.
const DIALOG_ITEM COLOUR_ITEMS[] = {
    {1, CONTROL_STATIC_TEXT, "Label", 10, 10, 100, 10, 0},
    {2, CONTROL_GROUP_BOX, "Group", 120, 4, 70, 40, 0},
    {3, CONTROL_CHECK_BOX, "Check", 10, 24, 60, 10, 0},
    {4, CONTROL_RADIO_BUTTON, "Radio", 10, 36, 60, 10, WS_GROUP},
    {5, CONTROL_TRACKBAR, "", 10, 50, 80, 15, 0},
    {6, CONTROL_EDIT, "read only", 10, 70, 80, 12, ES_READONLY},
    {7, CONTROL_EDIT, "", 100, 70, 80, 12, 0},
    {8, CONTROL_COMBO_BOX, "", 100, 50, 80, 50, 0},
    {9, CONTROL_SCROLL_BAR, "", 190, 50, 8, 40, SBS_VERT},
    {10, CONTROL_PUSH_BUTTON, "Push", 100, 90, 50, 14, 0},
    {11, CONTROL_PICTURE, "", 10, 90, 40, 20, 0},
};
const DIALOG_TEMPLATE COLOURS = {501, "Colours", 210, 120, nullptr, 0, WS_CAPTION, COLOUR_ITEMS, 11};

// The fixture owns the brushes. Colour_Proc lends them out as answers, and TearDown deletes them.
struct Colour_State {
    bool answer = true;
    std::map<int, std::vector<unsigned>> asked;  // control id (0: the dialog) -> messages
    BRUSH_HANDLE dialog_brush = nullptr;
    BRUSH_HANDLE static_brush = nullptr;
    BRUSH_HANDLE scroll_brush = nullptr;
} colours;

// The three colours are all different, so one pixel is enough to tell whether the dialog's brush,
// a control's brush or the dialog's own painting is on top.
constexpr COLORREF DIALOG_RED = RGB(200, 30, 30);
constexpr COLORREF STATIC_GREEN = RGB(30, 180, 60);
constexpr COLORREF PAINT_BLUE = RGB(20, 40, 220);

LRESULT Colour_Proc(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam) {
    // In the Win32 numbering this range covers three neighbouring codes: dialog, scroll bar and
    // static.
    if (message >= WM_CTLCOLORDLG && message <= WM_CTLCOLORSTATIC) {
        auto control = (WINDOW_HANDLE)lparam;
        colours.asked[control == dialog ? 0 : Get_Control_Id(control)].push_back(message);
        // The question is recorded before this exit, so asked is filled even when no brush is
        // given. Returning 0 leaves the colours to the system.
        if (!colours.answer)
            return 0;
        if (message == WM_CTLCOLORDLG)
            return (LRESULT)colours.dialog_brush;
        if (message == WM_CTLCOLORSCROLLBAR)
            return (LRESULT)colours.scroll_brush;
        // A transparent background keeps the text from painting its own box over the brush that is
        // returned below.
        Set_Background_Mode((DC_HANDLE)wparam, TRANSPARENT);
        Set_Text_Colour((DC_HANDLE)wparam, RGB(255, 255, 255));
        return (LRESULT)colours.static_brush;
    }
    if (message == WM_PAINT) {
        // The dialog paints first: over the picture and under the label.
        PAINT_RECORD paint;
        DC_HANDLE dc = Begin_Paint(dialog, &paint);
        BRUSH_HANDLE blue = Create_Solid_Brush(PAINT_BLUE);
        // Both rectangles get the same blue. The label then covers its own and the picture does
        // not, so the two together show the painting order.
        for (int id : {1, 11}) {
            RECT r = Control_Rect(dialog, id);
            Fill_Rect_With_Brush(dc, &r, blue);
        }
        Delete_Brush(blue);
        End_Paint(dialog, &paint);
        return 1;
    }
    if (message == WM_COMMAND && Low_Word(wparam) == IDCANCEL)
        End_Dialog(dialog, 0);
    return 0;
}

class Dialog_Colours : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // Resets the whole state, brush handles included, so it has to come before the brushes are
        // made.
        colours = {};
        colours.dialog_brush = Create_Solid_Brush(DIALOG_RED);
        colours.static_brush = Create_Solid_Brush(STATIC_GREEN);
        colours.scroll_brush = Create_Solid_Brush(RGB(0, 0, 90));
    }
    // The tests destroy their dialogs themselves, so by now no window should still be using these
    // brushes.
    void TearDown() override {
        Delete_Brush(colours.dialog_brush);
        Delete_Brush(colours.static_brush);
        Delete_Brush(colours.scroll_brush);
        Window_Test::TearDown();
    }
};
}  // namespace

TEST_F(Dialog_Colours, EachKindAsksItsMessageAndTakesTheAnswer) {
    WINDOW_HANDLE dialog = Create_Dialog_Param(&COLOURS, nullptr, Colour_Proc, 0);
    Show_Window(dialog, SW_SHOW);
    // Capturing makes the dialog and its controls paint, so the questions have been asked and
    // recorded by the time the table is checked.
    BITMAP_HANDLE shot = Capture_Window(dialog);
    ASSERT_TRUE(shot);
    struct Case {
        int id;
        unsigned message;  // 0: never asked
    } cases[] = {
        {0, WM_CTLCOLORDLG},        {1, WM_CTLCOLORSTATIC}, {2, WM_CTLCOLORSTATIC}, {3, WM_CTLCOLORSTATIC},
        {4, WM_CTLCOLORSTATIC},     {5, WM_CTLCOLORSTATIC}, {6, WM_CTLCOLORSTATIC}, {7, 0},
        {8, 0},                     {9, WM_CTLCOLORSCROLLBAR}, {10, 0},         {11, 0},
    };
    for (const Case& c : cases) {
        // Looking up an id that was never recorded creates an empty list, which is just what the
        // cases with message 0 expect.
        const auto& asked = colours.asked[c.id];
        if (c.message == 0) {
            EXPECT_TRUE(asked.empty()) << "control " << c.id;
        } else {
            ASSERT_FALSE(asked.empty()) << "control " << c.id;
            // A control may ask more than once while it paints, so the message is checked in every
            // entry and the number of entries is left open.
            for (unsigned m : asked)
                EXPECT_EQ(m, c.message) << "control " << c.id;
        }
    }
    RECT label = Control_Rect(dialog, 1);
    RECT picture = Control_Rect(dialog, 11);
    RECT edit = Control_Rect(dialog, 7);
    EXPECT_EQ(Pixel_At(shot, 2, 2), DIALOG_RED);
    // The pixel lies near the label's lower right corner, beyond the short word "Label", so it
    // shows background and not text.
    EXPECT_EQ(Pixel_At(shot, label.right - 3, label.bottom - 2), STATIC_GREEN) << "the label draws over the dialog";
    EXPECT_EQ(Pixel_At(shot, (picture.left + picture.right) / 2, (picture.top + picture.bottom) / 2), PAINT_BLUE)
        << "a picture draws nothing itself";
    EXPECT_EQ(Pixel_At(shot, edit.right - 4, (edit.top + edit.bottom) / 2), RGB(255, 255, 255));
    Delete_Bitmap(shot);
    Destroy_Window(dialog);
}

TEST_F(Dialog_Colours, NoAnswerKeepsSystemColours) {
    // Set before the dialog is made, so no question is ever answered with a brush.
    colours.answer = false;
    WINDOW_HANDLE dialog = Create_Dialog_Param(&COLOURS, nullptr, Colour_Proc, 0);
    Show_Window(dialog, SW_SHOW);
    // Edit 7 is disabled before the picture is taken, so that its look can be compared with the
    // read-only edit 6, which stays enabled.
    Enable_Window(Get_Dlg_Item(dialog, 7), false);
    BITMAP_HANDLE shot = Capture_Window(dialog);
    ASSERT_TRUE(shot);
    RECT label = Control_Rect(dialog, 1);
    RECT edit = Control_Rect(dialog, 6);
    RECT disabled = Control_Rect(dialog, 7);
    COLORREF face = Get_System_Colour(COLOR_BTNFACE);
    EXPECT_EQ(Pixel_At(shot, 2, 2), face);
    // The dialog still paints blue under the label here. Finding the face colour shows that the
    // label fills its own background even without a brush.
    EXPECT_EQ(Pixel_At(shot, label.right - 3, label.bottom - 2), face);
    EXPECT_EQ(Pixel_At(shot, edit.right - 4, (edit.top + edit.bottom) / 2), RGB(255, 255, 255))
        << "a read-only edit stays white";
    EXPECT_EQ(Pixel_At(shot, disabled.right - 4, (disabled.top + disabled.bottom) / 2), face)
        << "a disabled edit does not look editable";
    Delete_Bitmap(shot);
    Destroy_Window(dialog);
}

TEST_F(Dialogs, UpdatePaintsAtOnceAndInvalidateWaits) {
    // Static so that the lambda can count without capturing, which it must not do if it is to
    // convert to a WINDOW_PROC. It is set to 0 separately because a static keeps its value if the
    // test runs again.
    static int paints;
    paints = 0;
    WINDOW_PROC counting = [](WINDOW_HANDLE d, unsigned m, WPARAM, LPARAM) -> LRESULT {
        if (m == WM_PAINT) {
            PAINT_RECORD p;
            Begin_Paint(d, &p);
            ++paints;
            End_Paint(d, &p);
            return 1;
        }
        return 0;
    };
    WINDOW_HANDLE dialog = Create_Dialog_Param(&FORM, nullptr, counting, 0);
    Show_Window(dialog, SW_SHOW);
    Process_Pending_Messages();
    // Taken after the first paints have been handled, so the steps below are measured from a
    // settled state.
    int before = paints;
    RECT part{0, 0, 20, 20};
    // Marks the area as needing paint and no more. The count must not move until Update_Window
    // asks for it.
    Invalidate_Rect(dialog, &part, false);
    EXPECT_EQ(paints, before);
    Update_Window(dialog);
    EXPECT_EQ(paints, before + 1);
    Update_Window(dialog);
    EXPECT_EQ(paints, before + 1) << "nothing left to paint";
    Destroy_Window(dialog);
    EXPECT_FALSE(Is_Window(dialog));
}

TEST_F(Dialogs, DestroyingTheOwnerEndsItsDialog) {
    WINDOW_HANDLE main_window = Make_Main_Window();
    // The script never calls End_Dialog. Destroying the owner takes the dialog with it, and
    // Dialog_Box_Param must then return 0 instead of waiting for a result.
    Script_Dialog(500, [main_window](WINDOW_HANDLE dialog) {
        Destroy_Window(main_window);
        EXPECT_FALSE(Is_Window(dialog)) << "owned windows go with their owner";
    });
    EXPECT_EQ(Dialog_Box_Param(&FORM, main_window, Form_Proc, (LPARAM) ""), 0);
    EXPECT_FALSE(Is_Window(main_window));
}

// A multi-line edit wraps its lines at its width unless its template asks it to scroll
// sideways; a single-line edit always scrolls.
TEST_F(Dialogs, MultiLineEditsWrapUnlessTheyScrollSideways) {
    // Three edits for the three cases: several lines without the scroll style, several lines with
    // it, and a single line that does not ask for it.
    static const DIALOG_ITEM ITEMS[] = {
        {1, CONTROL_EDIT, "", 10, 10, 80, 40, ES_MULTILINE},
        {2, CONTROL_EDIT, "", 10, 55, 80, 40, ES_MULTILINE | ES_AUTOHSCROLL},
        {3, CONTROL_EDIT, "", 10, 100, 80, 12, 0},
    };
    static const DIALOG_TEMPLATE EDITS = {502, "Edits", 100, 120, nullptr, 0, WS_CAPTION, ITEMS, 3};
    std::vector<bool> scrolls;
    Script_Dialog(502, [&scrolls](WINDOW_HANDLE dialog) {
        // Reads the style back from the finished controls, not from the template, because the
        // single-line edit is expected to gain ES_AUTOHSCROLL while it is being made.
        for (int id = 1; id <= 3; ++id)
            scrolls.push_back((Get_Window_Long(Get_Dlg_Item(dialog, id), GWL_STYLE) & ES_AUTOHSCROLL) != 0);
        End_Dialog(dialog, 1);
    });
    // The procedure handles nothing, so the result 1 can come only from the script's End_Dialog.
    EXPECT_EQ(Dialog_Box_Param(&EDITS, nullptr, [](WINDOW_HANDLE, unsigned, WPARAM, LPARAM) -> LRESULT { return 0; }, 0),
              1);
    // In order of id: the first wraps, the second scrolls because its template asks for it, and
    // the third scrolls although its template style is 0.
    EXPECT_EQ(scrolls, (std::vector<bool>{false, true, true}));
}
