// The About dialog: its version line, the program file's date, its caption, and the update
// button opening the maker's update page.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include <QApplication>
#include <QKeyEvent>

#include "platform/window/gdi.h"
#include "platform/window/window_record.h"
#include "platform/window/window.h"

#include "dialogs/about.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/help_pages.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
class About : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Clear_Recorded_Shell_Opens();
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Clear_Recorded_Shell_Opens();
        Window_Test::TearDown();
    }
    Scoped_Work_Dir dir;
};
}  // namespace

TEST_F(About, VersionDateAndUpdatePage) {
    Create_Dialog_Brushes();
    Script_Dialog(ABOUT_DIALOG_ID, [](WINDOW_HANDLE d) {
        char text[128];
        Get_Dlg_Item_Text(d, 1352, text, sizeof text);
        // The version as the welcome box gives it ("v18.04"), not a second form of it.
        EXPECT_STREQ(text, "Ruzoveri Reviz 21 (Version 18.04)");
        Get_Dlg_Item_Text(d, 1480, text, sizeof text);
        EXPECT_EQ(std::string(text).rfind("Created: ", 0), 0u) << text;
        Get_Window_Text(d, text, sizeof text);
        EXPECT_STREQ(text, "About Ruzoveri Reviz");
        Send_Dlg_Item_Message(d, 1222, BM_CLICK, 0, 0);
        Send_Dlg_Item_Message(d, 1, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Do_Dialog(nullptr, ABOUT_DIALOG_ID, 0), 1);
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    EXPECT_EQ(Get_Recorded_Shell_Opens()[0], UPDATE_PAGE_ADDRESS);
    Delete_Dialog_Brushes();
}

// Each button's caption fits it in the font it is given, and Return presses Done: the
// focus starts there, not on the first button of the box.
TEST_F(About, CaptionsFitAndReturnPressesDone) {
    Create_Dialog_Brushes();
    Script_Dialog(ABOUT_DIALOG_ID, [](WINDOW_HANDLE d) {
        DC_HANDLE dc = Create_Memory_DC(nullptr);
        for (int id : {1, 1459, 1222}) {
            WINDOW_HANDLE button = Get_Dlg_Item(d, id);
            char text[128];
            Get_Window_Text(button, text, sizeof text);
            std::string shown(text);
            shown.erase(std::remove(shown.begin(), shown.end(), '&'), shown.end());
            Select_Font(dc, (FONT_HANDLE)Send_Message(button, WM_GETFONT, 0, 0));
            SIZE size{};
            Get_Text_Extent(dc, shown.c_str(), -1, &size);
            RECT r;
            Get_Client_Rect(button, &r);
            EXPECT_LE(size.cx + 12, r.right - r.left) << shown;
        }
        Delete_DC(dc);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(Find_Window_Record(d)->widget, &press);
        if (Is_Window(d))  // Return pressed another button: close the box to go on
            Send_Dlg_Item_Message(d, 1, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(Do_Dialog(nullptr, ABOUT_DIALOG_ID, 0), 1);
    EXPECT_TRUE(Get_Recorded_Shell_Opens().empty());
    Delete_Dialog_Brushes();
}
