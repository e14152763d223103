// The welcome dialog: its caption, the 512-pixel picture that sets the dialog scale, and
// Resume offered only when a saved game is there (else the "playing" help page opens).
#include "dialogs/welcome.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
class Welcome : public Window_Test {
protected:
    Scoped_Work_Dir dir_;
};

struct Seen {
    std::string caption;
    bool resume_enabled = false;
    int picture_width = 0;
};

Seen Open_And_Leave() {
    Seen seen;
    Script_Dialog(110, [&seen](WINDOW_HANDLE d) {
        // What is on screen: the dialog paints its picture and sets its caption.
        Delete_Bitmap(Capture_Window(d));
        char caption[128] = "";
        Get_Window_Text(d, caption, (int)sizeof caption);
        seen.caption = caption;
        seen.resume_enabled = Is_Window_Enabled(Get_Dlg_Item(d, WELCOME_RESUME));
        RECT r;
        Get_Window_Rect(Get_Dlg_Item(d, WELCOME_PICTURE), &r);
        seen.picture_width = r.right - r.left;
        End_Dialog(d, 2);
    });
    EXPECT_EQ(Do_Dialog(nullptr, 110, 0), 2);
    return seen;
}

TEST_F(Welcome, CaptionScaleAndResumeWithoutSavedGames) {
    Clear_Recorded_Shell_Opens();
    Seen seen = Open_And_Leave();
    EXPECT_EQ(seen.caption, "Ruzoveri Reviz 21 (Version v18.04)");
    EXPECT_EQ(seen.picture_width, 512);
    EXPECT_EQ(DIALOG_SCALE, 1000);
    EXPECT_FALSE(seen.resume_enabled);
    ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
    EXPECT_EQ(Get_Recorded_Shell_Opens()[0], "Help/playing.htm");

    Write_Whole_File("A game.brx", "x");
    Clear_Recorded_Shell_Opens();
    seen = Open_And_Leave();
    EXPECT_TRUE(seen.resume_enabled);
    EXPECT_TRUE(Get_Recorded_Shell_Opens().empty());
}
}  // namespace
