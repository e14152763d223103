// The game view's box on the news pages: the scoreboard of the game being played and the
// season caption, drawn only on the pages that have the box, each row in the colour the
// skin and Dark Text give it, over black where the page has no background picture; the
// drawing context and the font are given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/draw_primitives.h"
#include "draw/page_space.h"
#include "league/preferences.h"
#include "league/team.h"
#include "news/game_view.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_players.h"

namespace {
constexpr COLORREF GREY = 0x808080;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 676;

RECT In_Pixels(RECT design) {
    RECT pixels;
    Copy_Enlarged_Rectangle(&pixels, &design);
    return pixels;
}

// Text drawn over black, its edges blended into the black: the brightest value of each
// channel over the row is the text's own colour.
COLORREF Text_Colour(DC_HANDLE dc, const RECT& r) {
    unsigned channels[3] = {};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            COLORREF pixel = Pixel_At(dc, x, y);
            for (int c = 0; c < 3; ++c)
                channels[c] = std::max(channels[c], (pixel >> (8 * c)) & 0xFFu);
        }
    return channels[0] | channels[1] << 8 | channels[2] << 16;
}

// Paints the page grey, lets draw paint the box, and reads the text colours of the box's
// two rows (top is the box's top in the design space), its corner and a point just left
// of it.
struct Painted {
    COLORREF rows[2];
    COLORREF beside;
    COLORREF corner;  // inside the box, clear of the texts
};

template <typename Draw>
Painted Paint(int top, Draw draw) {
    DC_HANDLE dc = Get_Main_Window_DC();
    Fill_Rectangle(dc, 0, 0, WIDTH, HEIGHT, GREY);
    draw(dc);
    Painted p{};
    RECT rows[2] = {In_Pixels({668, top, 760, top + 14}), In_Pixels({668, top + 14, 760, top + 29})};
    for (int row = 0; row < 2; ++row)
        p.rows[row] = Text_Colour(dc, rows[row]);
    p.beside = Pixel_At(dc, rows[0].left - 3, rows[0].top + 3);
    p.corner = Pixel_At(dc, rows[0].left + 1, rows[0].top + 1);
    Release_Main_Window_DC();
    return p;
}
}  // namespace

TEST(GameViewDrawing, ScoreboardRowsInTheSkinsColours) {
    Scoped_Main_Window window(WIDTH, HEIGHT);
    Set_Up_Player_League(2);
    Set_Team_String("Herons", 0, TEAM_NICKNAME);
    Set_Team_String("Otters", 1, TEAM_NICKNAME);
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    game.score[0] = 17;
    game.score[1] = 24;
    struct Case {
        const char* skin;
        int dark_text, page, top;
        COLORREF visitor, home;
    } cases[] = {
        {"ice", 0, 40030, 25, 0xFFFFFF, 0xD4D4D4},
        {"fire", 1, 40032, 14, 0xFFFFFF, 0xD4D4D4},  // Dark Text changes nothing here
        {"earth", 0, 40034, 25, 0xFFFFFF, 0x45F9FF},
        {"earth", 1, 40036, 25, 0x000000, 0x1E1E82},
    };
    for (const Case& c : cases) {
        Set_Skin_Name(c.skin);
        Set_User_Preference(PREFERENCE_DARK_TEXT, c.dark_text);
        Set_User_Preference(PREFERENCE_NEWS_PAGE, c.page);
        Painted p = Paint(c.top, [&](DC_HANDLE) { Paint_Game_Scoreboard(&game); });
        std::string what = std::string(c.skin) + " on page " + std::to_string(c.page);
        EXPECT_EQ(p.corner, 0x000000u) << what << ": no background picture, a black box";
        EXPECT_EQ(p.beside, GREY) << what;
        EXPECT_EQ(p.rows[0], c.visitor) << what;
        EXPECT_EQ(p.rows[1], c.home) << what;
        EXPECT_EQ(Get_Main_Window_DC_Count(), 0) << what;
        EXPECT_EQ(Get_App_Font_Reference_Count(5), 0) << what;
    }
    // No box on the games page, and no scoreboard for a game that is not between two
    // different league teams.
    Set_User_Preference(PREFERENCE_NEWS_PAGE, 40086);
    Painted other_page = Paint(25, [&](DC_HANDLE) { Paint_Game_Scoreboard(&game); });
    EXPECT_EQ(other_page.corner, GREY);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, 40030);
    game.home = 0;
    Painted same_team = Paint(25, [&](DC_HANDLE) { Paint_Game_Scoreboard(&game); });
    EXPECT_EQ(same_team.corner, GREY);
    Set_User_Preference(PREFERENCE_DARK_TEXT, 0);
}

TEST(GameViewDrawing, SeasonCaptionTurnsTheIceColoursRound) {
    Scoped_Main_Window window(WIDTH, HEIGHT);
    Set_Up_Player_League(2);
    Set_Skin_Name("ice");
    Set_User_Preference(PREFERENCE_NEWS_PAGE, 40030);
    Painted p = Paint(25, [](DC_HANDLE dc) { Draw_Game_View_Panel(dc); });
    EXPECT_EQ(p.corner, 0x000000u);
    EXPECT_EQ(p.rows[0], 0xD4D4D4u);
    EXPECT_EQ(p.rows[1], 0xFFFFFFu);
    EXPECT_EQ(Get_App_Font_Reference_Count(5), 0);
}
