// The About dialog: its version line, the program file's date, its caption, and the update
// button opening the maker's update page.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/about.h"
#include "league/services.h"
#include "platform/dialog.h"
#include "platform/message_codes.h"
#include "platform/shell_open.h"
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
        EXPECT_STREQ(text, "Ruzoveri Reviz 21 (Version 18.0.4)");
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
