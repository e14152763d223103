// The built game folder's cursors and icon load: the three game cursors are the
// game's own pictures, not the arrow that stands in for a missing one. The season marks
// name their season's year, but for the last one, which later seasons show too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "import/downloaded_images.h"
#include "platform/window/app.h"
#include "platform/window/cursor.h"
#include "shell/app_cursors.h"
#include "tests/support/temp_dir.h"
#include "tools/art_parts.h"

namespace {
TEST(AppArt, CursorsAndIconLoadFromTheGameFolder) {
    Scoped_Game_Dir game_dir({"cursors", "icons"});
    EXPECT_EQ(Load_App_Cursors(), 1);
    for (int id = 130; id <= 132; ++id)
        EXPECT_FALSE(Is_Fallback_Cursor(Load_Cursor(id))) << id;
    // Hover code 1 (the tab strip, the corner logo) shows the hand picture.
    Set_Mouse_Cursor(1);
    EXPECT_EQ(Get_Cursor(), Load_Cursor(130));
    EXPECT_TRUE(Load_App_Icon(208));
    EXPECT_FALSE(Load_App_Icon(209));
}

// A past season's mark names its year; the last season's mark, which the seasons after it
// show too (they have none of their own), names none, so a later season never reads as
// that one.
TEST(AppArt, OnlyPastSeasonsMarksNameTheirYear) {
    Scoped_Work_Dir dir;
    auto mark = [&](int year) {
        std::filesystem::path file = dir.Path() / ("mark-" + std::to_string(year) + ".png");
        EXPECT_TRUE(Draw_Season_Mark(REVIZ_GAME_DIR, "Arizona", year, file)) << year;
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(mark(2018), mark(2019)) << "a past season's year is on its mark";
    const std::string last = mark(LAST_LOGO_YEAR);
    EXPECT_NE(last, mark(LAST_LOGO_YEAR - 1));
    // The last mark is the one a season without its own logos shows: no year on it.
    EXPECT_EQ(last, mark(LAST_LOGO_YEAR + 1)) << "a year drawn on the last season's mark";
}
}  // namespace
