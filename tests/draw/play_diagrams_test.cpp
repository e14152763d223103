// Play diagrams drawn: an empty playbook slot leaves the box untouched, a human-run team's
// diagrams carry the calling key and a computer-run team's do not, the key and the caption
// whole in a box given in pixels on a small and a large window, zones lit only for the
// highlighted play, the field the right way up, the field goal reads "Extra Point" only
// during a conversion, and kicking formations move the field window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "draw/app_fonts.h"
#include "draw/draw_primitives.h"
#include "draw/play_diagrams.h"
#include "draw/route_shapes.h"
#include "engine/playbook_predicates.h"
#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/team.h"
#include "platform/window/gdi.h"
#include "tests/support/game_league.h"
#include "tests/support/shell_window.h"

namespace {
constexpr COLORREF BACKGROUND = RGB(12, 34, 56);
constexpr COLORREF KEY_GREY = RGB(170, 170, 170);

struct Canvas {
    DC_HANDLE dc;
    BITMAP_HANDLE bitmap, first;
    Canvas() {
        dc = Create_Memory_DC(nullptr);
        bitmap = Create_Bitmap(300, 200);
        first = Select_Bitmap(dc, bitmap);
        Fill_Rectangle(dc, 0, 0, 299, 199, BACKGROUND);
    }
    ~Canvas() {
        Select_Bitmap(dc, first);
        Delete_DC(dc);
        Delete_Bitmap(bitmap);
    }
    int Count(COLORREF colour, RECT r) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += (Pixel_At(dc, x, y) & 0xFFFFFF) == colour;
        return n;
    }
    // The smallest rectangle (right and bottom inside) holding the pixels of r that pass;
    // right < left when none does.
    template <class Test> RECT Extent(RECT r, Test test) const {
        RECT e{r.right, r.bottom, r.left - 1, r.top - 1};
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (test(Pixel_At(dc, x, y) & 0xFFFFFF)) {
                    e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                    e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
                }
        return e;
    }
};

int Red(COLORREF c) { return c & 0xFF; }
int Green(COLORREF c) { return c >> 8 & 0xFF; }
int Blue(COLORREF c) { return c >> 16 & 0xFF; }
bool Is_White(COLORREF c) { return Red(c) > 240 && Green(c) > 240 && Blue(c) > 240; }
bool Is_Black(COLORREF c) { return Red(c) < 90 && Green(c) < 90 && Blue(c) < 90; }

class PlayDiagramDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Game_League(3, 0);
        Load_App_Fonts();
    }
    void TearDown() override {
        Set_Current_Game(nullptr);
        Free_App_Fonts(1);
    }
    RECT box{0, 0, 300, 200};
};
}  // namespace

TEST_F(PlayDiagramDrawing, EmptySlotDrawsNothingAtAll) {
    Get_Offensive_Playbook(0)->plays[20].name[0] = '\0';
    Canvas canvas;
    Draw_Play_Diagram(canvas.dc, &box, 0, 20, 2, DIAGRAM_OFFENSE, 0, 0);
    EXPECT_EQ(canvas.Count(BACKGROUND, box), 300 * 200);
}

TEST_F(PlayDiagramDrawing, KeyLabelOnlyForAHumanRunTeam) {
    RECT key{300 - 9, 200 - 10, 300 - 1, 200 - 2};
    for (int control : {CONTROL_HUMAN, 0}) {
        Set_Team_Stat(0, TEAM_CONTROL, control);
        Canvas canvas;
        Draw_Play_Diagram(canvas.dc, &box, 0, 0, 2, DIAGRAM_OFFENSE, 0, 0);
        int grey = canvas.Count(KEY_GREY, key);
        if (control == CONTROL_HUMAN)
            EXPECT_GT(grey, 20);
        else
            EXPECT_EQ(grey, 0);
        // Without a caption font there is no key either.
        Canvas plain;
        Draw_Play_Diagram(plain.dc, &box, 0, 0, -1, DIAGRAM_OFFENSE, 0, 0);
        EXPECT_EQ(plain.Count(KEY_GREY, key), 0);
    }
}

// A play name longer than the box ends in "..." inside it: nothing lands beside the box,
// and under a human-run team's key digit the caption keeps clear of the key's column (it
// was cut at both ends and ran under the key).
TEST_F(PlayDiagramDrawing, LongNameStaysInsideTheBoxClearOfTheKey) {
    std::snprintf(Get_Offensive_Playbook(0)->plays[0].name, PLAY_NAME_SIZE, "%s", "Shotgun Trips Right Double Slant Go");
    RECT narrow{100, 0, 200, 200};
    const COLORREF WHITE = RGB(255, 255, 255);  // an offensive caption
    for (int control : {CONTROL_HUMAN, 0}) {
        Set_Team_Stat(0, TEAM_CONTROL, control);
        Canvas canvas;
        Draw_Play_Diagram(canvas.dc, &narrow, 0, 0, 2, DIAGRAM_OFFENSE, 0, 0);
        EXPECT_EQ(canvas.Count(BACKGROUND, RECT{0, 187, 100, 200}), 100 * 13) << control;
        EXPECT_EQ(canvas.Count(BACKGROUND, RECT{201, 187, 300, 200}), 99 * 13) << control;  // the outline takes x 200
        EXPECT_GT(canvas.Count(WHITE, RECT{110, 187, 190, 200}), 20) << control;
        if (control == CONTROL_HUMAN) {
            EXPECT_EQ(canvas.Count(WHITE, RECT{101, 187, 110, 200}), 0);
            EXPECT_EQ(canvas.Count(WHITE, RECT{190, 187, 200, 200}), 0);
        }
    }
}

// The playbook editor hands its diagram a box in pixels, while the fonts follow the
// window's size. The key label stays in the box's corner with its digit whole, and the
// caption shows whole (as tall as the same words drawn free), on the smallest window and on
// a large one. (The label was enlarged again, out of the box, and the caption cut.)
TEST_F(PlayDiagramDrawing, KeyAndCaptionWholeInABoxOfPixels) {
    std::snprintf(Get_Offensive_Playbook(0)->plays[0].name, PLAY_NAME_SIZE, "%s", "Play Right");
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    for (auto [width, height] : {std::pair{1024, 676}, std::pair{1600, 1000}}) {
        Scoped_Main_Window window(width, height, false);
        Free_App_Fonts(1);
        Load_App_Fonts();
        Canvas free_text;
        FONT_HANDLE font = Get_App_Font(5);
        FONT_HANDLE previous = Select_Font(free_text.dc, font);
        Set_Text_Colour(free_text.dc, RGB(255, 255, 255));
        Set_Background_Mode(free_text.dc, TRANSPARENT);
        RECT room{0, 50, 300, 150};
        Draw_Text(free_text.dc, "Play Right", -1, &room, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        Select_Font(free_text.dc, previous);
        Release_App_Font(font);
        RECT words = free_text.Extent(box, Is_White);

        Canvas canvas;
        Draw_Play_Diagram(canvas.dc, &box, 0, 0, 5, DIAGRAM_OFFENSE, 0, 0);
        RECT label = canvas.Extent(RECT{200, 150, 300, 200}, [](COLORREF c) { return c == KEY_GREY; });
        ASSERT_GE(label.right, label.left) << width << ": no key label in the box's corner";
        EXPECT_GE(label.right, 297) << width;
        EXPECT_GE(label.bottom, 196) << width;
        RECT digit = canvas.Extent(label, Is_Black);
        ASSERT_GE(digit.right, digit.left) << width << ": no digit on the label";
        EXPECT_GT(digit.top, label.top) << width << ": the digit is cut at the top";
        EXPECT_LT(digit.bottom, label.bottom) << width << ": the digit is cut at the bottom";
        EXPECT_GT(digit.left, label.left) << width;
        EXPECT_LT(digit.right, label.right) << width;
        RECT caption = canvas.Extent(RECT{1, 150, label.left, 200}, Is_White);
        ASSERT_GE(caption.right, caption.left) << width;
        EXPECT_EQ(caption.bottom - caption.top, words.bottom - words.top) << width << ": the caption is cut";
        EXPECT_LT(caption.bottom, 199) << width << ": the caption runs over the box's outline";
    }
}

// Zones take the highlight colour only while their play is the highlighted call; a box
// lit by the mouse over it (the highlighted flag) keeps the zones plain.
TEST_F(PlayDiagramDrawing, ZonesLightOnlyForTheHighlightedPlay) {
    int zoned = -1;
    for (int play = 0; play < 30 && zoned < 0; ++play)
        for (int slot = 0; slot < FORMATION_SLOTS && zoned < 0; ++slot) {
            double x, y;
            if (Is_Valid_Defensive_Play(0, play) && Get_Zone_Drop(0, play, slot, &x, &y))
                zoned = play;
        }
    ASSERT_GE(zoned, 0);
    const COLORREF plain = RGB(166, 189, 47), lit = RGB(203, 214, 56);
    // The box's outline has the lit colour too, and a few pixels where a zone's rim blends
    // into its plain fill come out in it; a lit zone gives thousands.
    RECT inside{2, 2, 298, 198};
    {
        Canvas canvas;
        Draw_Play_Diagram(canvas.dc, &box, 0, zoned, 2, DIAGRAM_DEFENSE, 1, 0);
        EXPECT_GT(canvas.Count(plain, inside), 1000);
        EXPECT_LT(canvas.Count(lit, inside), 50);
    }
    GAME_STRUCTURE game{};
    game.current_play.offensive_play = 0;
    game.current_play.defensive_play = (int8_t)zoned;
    Set_Current_Game(&game);
    Canvas canvas;
    Draw_Play_Diagram(canvas.dc, &box, 0, zoned, 2, DIAGRAM_DEFENSE, 0, 0);
    EXPECT_LT(canvas.Count(plain, inside), 50);
    EXPECT_GT(canvas.Count(lit, inside), 1000);
}

// The field stands the right way up: the offense below the line of scrimmage with its
// routes running up the box, the defense above the line.
TEST_F(PlayDiagramDrawing, OffenseBelowTheLineRoutesUpward) {
    const COLORREF line = RGB(210, 180, 110), player = RGB(170, 166, 46), route = RGB(255, 249, 69);
    RECT inside{2, 2, 298, 198};
    for (int kind : {DIAGRAM_OFFENSE, DIAGRAM_DEFENSE}) {
        Canvas canvas;
        Draw_Play_Diagram(canvas.dc, &box, 0, 0, -1, kind, 0, 0);
        RECT scrimmage = canvas.Extent(inside, [line](COLORREF c) { return c == line; });
        RECT players = canvas.Extent(inside, [player](COLORREF c) { return c == player; });
        ASSERT_LE(scrimmage.bottom - scrimmage.top, 6) << kind << ": the line runs across";
        ASSERT_GE(players.right, players.left) << kind;
        if (kind == DIAGRAM_OFFENSE) {
            EXPECT_GT(players.top, scrimmage.bottom);
            RECT routes = canvas.Extent(inside, [route](COLORREF c) { return c == route; });
            EXPECT_LT(routes.top, scrimmage.top - 20) << "the routes run up the box";
        } else {
            EXPECT_LT(players.bottom, scrimmage.top);
        }
    }
}

TEST_F(PlayDiagramDrawing, FieldGoalIsTheExtraPointDuringAConversion) {
    char caption[PLAY_NAME_SIZE];
    Get_Diagram_Caption(0, HARD_CODED_FIELD_GOAL_PLAY, DIAGRAM_OFFENSE, caption);
    EXPECT_STREQ(caption, "Field Goal");
    GAME_STRUCTURE game{};
    Set_Current_Game(&game);
    Set_Down_Byte(&game, 11);
    Get_Diagram_Caption(0, HARD_CODED_FIELD_GOAL_PLAY, DIAGRAM_OFFENSE, caption);
    EXPECT_STREQ(caption, "Extra Point");
    Set_Down_Byte(&game, 3);
    Get_Diagram_Caption(0, HARD_CODED_FIELD_GOAL_PLAY, DIAGRAM_OFFENSE, caption);
    EXPECT_STREQ(caption, "Field Goal");
}

TEST_F(PlayDiagramDrawing, FieldWindowByKindAndFormation) {
    struct Case {
        int kind, play, top, bottom;
    } cases[] = {
        {DIAGRAM_OFFENSE, 0, 14, -9},
        {DIAGRAM_OFFENSE, HARD_CODED_PUNT_PLAY, 10, -13},
        {DIAGRAM_OFFENSE, HARD_CODED_FIELD_GOAL_PLAY, 10, -13},
        {DIAGRAM_OFFENSE, KNEEL_DOWN_PLAY, 12, -11},
        {DIAGRAM_DEFENSE, 0, 17, -5},
        {DIAGRAM_SPECIAL_TEAMS, 0, 14, -9},
    };
    for (const Case& c : cases) {
        PATH_RECORD record;
        Init_Diagram_Path(&record, c.kind, 0, c.play);
        EXPECT_EQ(record.top, c.top) << c.kind << " " << c.play;
        EXPECT_EQ(record.bottom, c.bottom) << c.kind << " " << c.play;
        EXPECT_EQ(record.shadow_radius, 3);
        Free_Path_Record(&record);
    }
}
