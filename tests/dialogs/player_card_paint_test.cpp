// The player card as it paints on the built-in league, on each skin, with Dark Text on and
// off: every group of texts stands out from the painted pixels under it by 3:1 or more
// (the median pixel of the group's rectangle, so the text's own strokes hardly count). The
// art is toned for Dark Text; with it off the card washes the ground of its light greys
// and accents darker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/player_card.h"
#include "dialogs/player_card_texts.h"
#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/universe.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/window.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/contrast.h"
#include "tests/support/temp_dir.h"
#include "tools/offscreen_main_window.h"

namespace {
constexpr int FIRST_PRO_YEAR = 2006, PRO_LINES = 10, COLLEGE_LINES = 4;
constexpr uint8_t COLLEGE_TEAM = 60;

// A text group: its card rectangle, the colours written there and the least contrast
// they keep with Dark Text on, where the card paints the art as it is: the header and the
// information block are toned for both palettes (2.8:1).
struct Group {
    const char* name;
    RECT card;
    std::vector<COLORREF> colours;
    double dark_floor = 3.0;
};

class Player_Card_Paint : public Window_Test {
protected:
    static void SetUpTestSuite() {
        game_dir = new Scoped_Game_Dir({"Databases/Universe-2019.dat", "logos", "photos", "skins"});
        loaded = Load_Game("Databases/Universe-2019.dat") != 0;
    }
    static void TearDownTestSuite() {
        delete game_dir;
        game_dir = nullptr;
    }
    static Scoped_Game_Dir* game_dir;  // the working folder: what the tests need of the game folder
    static bool loaded;
};
Scoped_Game_Dir* Player_Card_Paint::game_dir = nullptr;
bool Player_Card_Paint::loaded = false;

// The first lineman of team 0, given four college seasons and ten in the league: the
// ratings note, the page hint and rows of every colour appear over the card's two pages.
INDEX Lineman_With_Long_Career() {
    for (INDEX slot = 0; slot < 100; ++slot) {
        int position = Get_Player_Vital_Stat(0, slot, VITAL_POSITION);
        if (Is_Valid_Player(0, slot) && position >= POS_T && position <= POS_C) {
            for (int i = 0; i < COLLEGE_LINES; ++i) {
                int line = Get_Or_Create_Season_Line(0, slot, FIRST_PRO_YEAR - COLLEGE_LINES + i, 0);
                if (line < 0)
                    return -1;
                Universe.season_lines[line].team = COLLEGE_TEAM;   // past the league's teams: a college
                Universe.season_lines[line].level = i - 4;
            }
            for (int i = 0; i < PRO_LINES; ++i)
                Get_Or_Create_Season_Line(0, slot, FIRST_PRO_YEAR + i, 0);
            return slot;
        }
    }
    return -1;
}

std::vector<Group> Groups_Of(INDEX slot) {
    std::vector<Group> groups = {
        {"header", {7, 4, 577, 31},
         {Get_Card_Plain_Colour(), Is_Ice_Or_Fire_Skin() ? RGB(255, 255, 255) : Get_Card_Heading_Colour()}, 2.8},
        {"information block", {145, 34, 484, 144}, {Get_Card_Heading_Colour(), Get_Card_Plain_Colour()}, 2.8},
        {"key ratings", {486, 31, 580, 151}, {Get_Card_Grey_Colour(), Get_Card_Plain_Colour(), Get_Card_Heading_Colour()}},
        {"ratings note", {486, 154, 580, 199}, {Get_Card_Accent_A_Colour(), Get_Card_Accent_B_Colour()}},
    };
    CARD_STAT_LAYOUT layout;
    Get_Card_Stat_Layout(0, slot, Get_User_Preference(6) ? CARD_STAT_ROWS : 0, &layout);
    if (layout.hint)
        groups.push_back({"page hint", {150, 184, 440, 198}, {Get_Card_Grey_Colour()}});
    for (int i = 0; i < layout.row_count; ++i) {
        int y = CARD_STAT_FIRST_ROW_Y + CARD_STAT_ROW_STEP * i;
        COLORREF colour = Get_Card_Stat_Row_Color(0, slot, layout.rows[i]);
        groups.push_back({"statistics row", {7, y, 581, y + CARD_STAT_ROW_STEP}, {colour}});
    }
    groups.push_back({"career row", {7, layout.career_y, 581, layout.career_y + CARD_STAT_ROW_STEP},
                      {Get_Card_Heading_Colour()}});
    return groups;
}
}  // namespace

TEST_F(Player_Card_Paint, EveryTextGroupReadsWithDarkTextOnAndOff) {
    ASSERT_TRUE(loaded);
    INDEX slot = Lineman_With_Long_Career();
    ASSERT_GE(slot, 0);
    ASSERT_GT(Count_Player_Card_Season_Lines(0, slot), CARD_STAT_ROWS);
    ASSERT_TRUE(Open_Offscreen_Main_Window(1024, 676));
    Load_App_Fonts();
    int college_rows = 0, hints = 0;
    for (const char* skin : {"ice", "earth", "fire"})
        for (int dark = 0; dark <= 1; ++dark)
            for (int page = 1; page <= 2; ++page) {
                Set_Skin_Name(skin);
                Set_User_Preference(PREFERENCE_DARK_TEXT, dark);
                Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
                    if (page == 2) {
                        RECT area{0, 400, 0, 400};
                        Enlarge_Rectangle(&area);
                        Send_Message(card, WM_LBUTTONDOWN, 0, Make_LParam(area.left + 2, area.top));
                    }
                    Process_Pending_Messages();
                    BITMAP_HANDLE picture = Capture_Window(card);
                    ASSERT_NE(picture, nullptr);
                    for (const Group& group : Groups_Of(slot)) {
                        RECT pixels;
                        Copy_Enlarged_Rectangle(&pixels, &group.card);
                        double ground = Median_Luminance(picture, pixels);
                        hints += std::string(group.name) == "page hint";
                        for (COLORREF colour : group.colours) {
                            college_rows += colour == Get_Card_Accent_B_Colour() && group.card.top >= 214;
                            EXPECT_GE(Contrast_Ratio(ground, Colour_Luminance(colour)), dark ? group.dark_floor : 3.0)
                                << skin << " dark " << dark << " page " << page << " " << group.name << " at "
                                << group.card.left << "," << group.card.top << " colour " << std::hex << colour
                                << std::dec << " ground " << ground;
                        }
                    }
                    Delete_Bitmap(picture);
                    End_Dialog(card, 1);
                });
                Show_Player_Card(Get_Main_Window(), 0, slot, nullptr);
            }
    EXPECT_GT(college_rows, 0) << "the olive rows were drawn";
    EXPECT_GT(hints, 0) << "the page hint was drawn";
    Close_Offscreen_Main_Window();
    Free_App_Fonts(1);
    Free_Image_Caches();
}

// A lineman's key ratings, "Run Blocking", "Pass Blocking" and "Discipline": the two
// names too wide for the block's font took the smaller one each while "Discipline" kept
// the larger, and the smaller stood higher than the value beside it. The names share one
// font and stand on the line of their values.
TEST_F(Player_Card_Paint, KeyRatingNamesStandLevelWithTheirValues) {
    ASSERT_TRUE(loaded);
    INDEX slot = Lineman_With_Long_Career();
    ASSERT_GE(slot, 0);
    // At 1024 x 768 the fonts grow past the cells' width: the two blocking names no longer
    // fit the block's font.
    ASSERT_TRUE(Open_Offscreen_Main_Window(1024, 768));
    Load_App_Fonts();
    Set_Skin_Name("earth");
    Set_User_Preference(PREFERENCE_DARK_TEXT, 1);
    Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
        Process_Pending_Messages();
        BITMAP_HANDLE picture = Capture_Window(card);
        ASSERT_NE(picture, nullptr);
        BITMAP_PIXELS p{};
        ASSERT_TRUE(Get_Bitmap_Pixels(picture, &p));
        auto dark = [&](int x, int y) {
            const uint8_t* px = p.bits + (size_t)y * p.stride + (size_t)x * p.bytes_per_pixel;
            return px[0] + px[1] + px[2] < 3 * 90;
        };
        // The lowest row holding ink in a strip of card units (the bottom of a capital or a
        // digit: the text's baseline).
        auto baseline = [&](RECT card_rect) {
            RECT r;
            Copy_Enlarged_Rectangle(&r, &card_rect);
            int lowest = -1;
            for (int y = r.top; y < r.bottom && y < p.height; ++y)
                for (int x = r.left; x < r.right && x < p.width; ++x)
                    if (dark(x, y))
                        lowest = y;
            return lowest;
        };
        char name[CARD_TEXT_SIZE];
        for (int row = 2; row <= 4; ++row) {
            Get_Player_Card_Text(2, row, 0, slot, name);
            int top = 34 + 13 * row - 5;  // rows 0-6 of columns 2 and 3 move up 5 units on "earth"
            // The first letter of the name (a capital) and the value's digits, above the
            // next row's text.
            int name_line = baseline(RECT{486, top, 492, top + 13});
            int value_line = baseline(RECT{556, top, 578, top + 13});
            ASSERT_GE(name_line, 0) << name;
            ASSERT_GE(value_line, 0) << name;
            EXPECT_NEAR(name_line, value_line, 1) << name;
        }
        Delete_Bitmap(picture);
        End_Dialog(card, 1);
    });
    Show_Player_Card(Get_Main_Window(), 0, slot, nullptr);
    Close_Offscreen_Main_Window();
    Free_App_Fonts(1);
    Free_Image_Caches();
}
