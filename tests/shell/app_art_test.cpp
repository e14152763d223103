// The built game folder's cursors and icon load: the three game cursors are the
// game's own pictures, not the arrow that stands in for a missing one.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/window/app.h"
#include "platform/window/cursor.h"
#include "shell/app_cursors.h"

namespace {
TEST(AppArt, CursorsAndIconLoadFromTheGameFolder) {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(REVIZ_GAME_DIR);
    EXPECT_EQ(Load_App_Cursors(), 1);
    for (int id = 130; id <= 132; ++id)
        EXPECT_FALSE(Is_Fallback_Cursor(Load_Cursor(id))) << id;
    // Hover code 1 (the tab strip, the corner logo) shows the hand picture.
    Set_Mouse_Cursor(1);
    EXPECT_EQ(Get_Cursor(), Load_Cursor(130));
    EXPECT_TRUE(Load_App_Icon(208));
    EXPECT_FALSE(Load_App_Icon(209));
    std::filesystem::current_path(old);
}
}  // namespace
