// The trade hint on given needs tables, the one-line needs, the roster-room texts and the
// full-roster warning, and dialog 149 with its face on the built-in league.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/roster_room.h"
#include "dialogs/trade_hint.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "frontoffice/team_finance_model.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/images.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"

namespace {
// A full path, so the league loads although the working folder is the temporary one of
// Scoped_Game_Dir.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
constexpr int QB = 0, RB = 1, C = 7, LB = 10, S = 12;

// One entry of a needs table. Judging by the expected lines, kind 0 is a starter, 1 a backup or
// more depth, and 2 a young player.
struct Need {
    int kind, position, value;
};
// A table of `base` everywhere but the given entries.
std::vector<int> Table(int base, std::initializer_list<Need> needs) {
    // The table is flat, with all positions of kind 0 first, then those of kind 1, then kind 2; a
    // larger value is a stronger need.
    std::vector<int> table(NEED_TABLE_SIZE, base);
    for (const Need& n : needs)
        table[n.kind * NUMBER_OF_POSITIONS + n.position] = n.value;
    return table;
}
}  // namespace

// Larger needs come first, and equal ones go by kind and then by position. No fixed value decides
// what is listed: the second case leaves out a center at 1200, while the fourth lists a
// quarterback at the base of 1000, so the cut depends on the rest of the table. Five lines are the
// most, even when the whole table stands at 1500.
TEST(Trade_Hint, LinesOfANeedsTable) {
    struct Case {
        const char* name;
        std::vector<int> table;
        std::vector<std::string> lines;
    } cases[] = {
        {"near average", Table(1000, {{0, RB, 1010}}), {"(1) A starting running back"}},
        {"three quarterbacks then one more",
         Table(1000, {{0, QB, 1900}, {1, QB, 1500}, {2, QB, 1450}, {0, RB, 1300}, {0, C, 1200}}),
         {"(1) A starting quarterback", "(2) A backup quarterback", "(3) A young quarterback",
          "(4) A starting running back"}},
        {"five at most", Table(1500, {}),
         {"(1) A starting quarterback", "(2) A starting running back", "(3) A starting fullback",
          "(4) A starting tight end", "(5) A starting wide receiver"}},
        {"kind before position", Table(1000, {{1, QB, 1500}, {0, LB, 1500}, {2, RB, 1500}}),
         {"(1) A starting linebacker", "(2) A backup quarterback", "(3) A young running back", "(4) A starting quarterback"}},
        {"depth by starters", Table(1000, {{1, LB, 1600}, {1, C, 1500}}),
         {"(1) More depth at linebacker", "(2) A backup center", "(3) A starting quarterback"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Trade_Hint_Lines(c.table.data()), c.lines) << c.name;
    // Kind 3 is one past the last, and gives an empty line instead of reading beyond the texts.
    EXPECT_EQ(Format_Need_Line(3, QB), "");
}

// The three largest values of the four tables add up to 3900, 1300, 1450 and 1550. One name is
// given at 1300 and 1450, two at 1550 and 3900. The names are plural positions without their kind,
// so a backup need reads the same as a starter's.
TEST(Trade_Hint, NeedsInOneLine) {
    struct Case {
        std::vector<int> table;
        const char* text;
    } cases[] = {
        {Table(1000, {{0, S, 1500}, {0, LB, 1400}}), "Safeties, Linebackers"},
        {Table(400, {{0, S, 500}}), "Safeties"},  // a total of 1300: one name
        {Table(400, {{0, S, 600}, {1, RB, 450}}), "Safeties"},
        {Table(400, {{0, S, 700}, {1, RB, 450}}), "Safeties, Running Backs"},
    };
    for (const Case& c : cases) {
        char text[256];
        Format_Needs_Table_Text(text, c.table.data());
        EXPECT_STREQ(text, c.text);
    }
}

class Trade_Hint_Dialog_Test : public Window_Test {
protected:
    // The game folder comes first, and the fonts are loaded once the main window exists. The
    // league must be loaded before the team and preference values are set, as loading would
    // replace them.
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir({"skins/ice"}));
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Load_App_Fonts();
        Create_Dialog_Brushes();
        // Team 0 is the user's club and team 4 the trade partner whose needs the dialog lists.
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_TRADE_PARTNER, 4);
        // Emptied so that a test can count exactly the messages it causes.
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        Free_App_Fonts(1);
        window.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    std::unique_ptr<Scoped_Main_Window> window;
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
};

TEST_F(Trade_Hint_Dialog_Test, RoomTextsAndTheFullRosterWarning) {
    char text[512], name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(0, name);
    Format_Roster_Count(text, sizeof text);
    EXPECT_EQ(std::string(text), std::string("The ") + name + " have " + std::to_string(Get_Number_Of_Players(0)) +
                                     " roster players, out of a maximum of 100.");
    // The cap is held in dollars and the payroll in thousands, so the cap is divided first. The
    // room is then in thousands, and the text adds ",000": a room of 12345 reads $12,345,000.
    long long room = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000 - Get_Team_Financial_Stat(0, FINANCE_PAYROLL);
    ASSERT_GT(room, 0);
    Format_Salary_Cap_Room(text, sizeof text);
    EXPECT_EQ(std::string(text), "Room Under Salary Cap: $" + With_Commas(room) + ",000");
    // A cap of 0 means the league has none, and the same function then speaks of a salary budget.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Format_Salary_Cap_Room(text, sizeof text);
    EXPECT_NE(std::string(text).find(" Salary Budget"), std::string::npos) << text;
    char player[FULL_NAME_SIZE];
    Get_Player_Full_Name(0, 3, player);
    Warn_Team_Full(0, 3);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Too Many Players");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              std::string("Your team is currently full. You must release a player before you add ") + player + ".");
}

TEST_F(Trade_Hint_Dialog_Test, ListsThePartnersNeedsUnderHisFaceAndClosesWithOne) {
    int needs[NEED_TABLE_SIZE];
    // The expected lines come from the same needs the dialog works out for team 4, so this checks
    // the dialog's list and not the choice of needs.
    Get_Team_Needs(4, needs);
    std::vector<std::string> lines = Get_Trade_Hint_Lines(needs);
    // The first round checks the face and closes by button 1, the second closes by Escape; both
    // must return 1.
    for (bool escape : {false, true}) {
        Script_Dialog(149, [&](WINDOW_HANDLE d) {
            ASSERT_EQ(Send_Dlg_Item_Message(d, TRADE_HINT_LIST_ID, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(lines.size()));
            char first[256] = "";
            Send_Dlg_Item_Message(d, TRADE_HINT_LIST_ID, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
            EXPECT_EQ(lines[0], first);
            if (!escape) {
                // The face fills its control: the middle is not the dialog's plain background.
                Process_Pending_Messages();
                BITMAP_HANDLE shot = Capture_Window(d);
                BITMAP_PIXELS p{};
                ASSERT_TRUE(Get_Bitmap_Pixels(shot, &p));
                RECT rect{};
                Get_Window_Rect(Get_Dlg_Item(d, TRADE_HINT_FACE_ID), &rect);
                // Get_Window_Rect gives screen coordinates, while the captured picture is
                // addressed in the dialog's client coordinates.
                POINT corner{rect.left, rect.top};
                Screen_To_Client(d, &corner);
                int w = rect.right - rect.left, h = rect.bottom - rect.top;
                auto at = [&](int x, int y) {
                    // Pixels are stored blue, green, red, so the bytes are turned round for RGB.
                    const uint8_t* px = p.bits + static_cast<size_t>(y) * p.stride + static_cast<size_t>(x) * p.bytes_per_pixel;
                    return RGB(px[2], px[1], px[0]);
                };
                // A point two pixels right of the control at half its height serves as the plain
                // background to compare with.
                COLORREF outside = at(corner.x + w + 2, corner.y + h / 2);
                // Every third pixel inside a one-pixel border is sampled. A control of 90 by 120
                // gives 30 by 40 samples, and more than 600 of those 1200 must differ from the
                // background.
                int differ = 0;
                for (int y = corner.y + 1; y < corner.y + h - 1; y += 3)
                    for (int x = corner.x + 1; x < corner.x + w - 1; x += 3)
                        differ += at(x, y) != outside;
                EXPECT_GT(differ, (w / 3) * (h / 3) / 2) << "the face covers its control";
                Delete_Bitmap(shot);
                Send_Message(d, WM_COMMAND, Make_WParam(1, BN_CLICKED), 0);
            } else {
                Press_Dialog_Key(d, VK_ESCAPE);
            }
        });
        EXPECT_EQ(Show_Dialog(nullptr, 149), 1) << escape;
    }
}
