// Choose Stat and Other Team as the pages open them: each button table stores its index
// in the preference named by USER_PREFERENCE 44, Cancel stores nothing, and Other Team
// changes the viewed team (and the user's, for a human-run team).
// The stat buttons' font is balanced: taken, then released, never freed twice.
#include <gtest/gtest.h>

#include <string>

#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "setup/stat_dialogs.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
constexpr int TARGET = 230;  // a preference the dialog writes here, set back afterwards

class Stat_Dialogs : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Fixture_Options options;
        options.teams = 8;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        Set_User_Preference(PREFERENCE_CHOSEN_COLUMN, TARGET);
        Set_User_Preference(TARGET, -7);
    }
    void TearDown() override {
        Set_User_Preference(TARGET, 0);
        Window_Test::TearDown();
    }
};

TEST_F(Stat_Dialogs, EachTableStoresTheChosenIndexAndCancelNothing) {
    struct Case {
        int dialog, buttons;
    } cases[] = {{143, 48}, {144, 30}, {145, 50}, {163, 20}};
    for (const Case& c : cases) {
        for (int k : {0, c.buttons - 1, c.buttons / 2 + 1}) {
            Set_User_Preference(TARGET, -7);
            Script_Dialog(c.dialog, [k](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, 1242 + k, BM_CLICK, 0, 0); });
            EXPECT_EQ(Show_Dialog(nullptr, c.dialog), 1) << c.dialog << " " << k;
            EXPECT_EQ(Get_User_Preference(TARGET), k) << c.dialog;
        }
        Set_User_Preference(TARGET, -7);
        Script_Dialog(c.dialog, [c](WINDOW_HANDLE d) {
            for (int k = 0; k < c.buttons; ++k)
                EXPECT_NE(Get_Dlg_Item(d, 1242 + k) != nullptr, c.dialog == 145 && (k == 7 || k == 16))
                    << c.dialog << " " << k;
            EXPECT_EQ(Get_Dlg_Item(d, 1242 + c.buttons), nullptr);
            Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(Show_Dialog(nullptr, c.dialog), 0) << c.dialog;
        EXPECT_EQ(Get_User_Preference(TARGET), -7) << c.dialog;
    }
}

// Every stat button's caption fits the button in its font ("Kick Return Touchdowns" and
// "Punt Return Touchdowns" lost their first letters).
TEST_F(Stat_Dialogs, EveryCaptionFitsItsButton) {
    for (int dialog : {143, 144, 145, 163}) {
        Script_Dialog(dialog, [dialog](WINDOW_HANDLE d) {
            DC_HANDLE dc = Create_Memory_DC(nullptr);
            for (int id = 1242; id < 1242 + 50; ++id) {
                WINDOW_HANDLE button = Get_Dlg_Item(d, id);
                if (!button)
                    continue;
                char text[128];
                Get_Window_Text(button, text, sizeof text);
                Select_Font(dc, (FONT_HANDLE)Send_Message(button, WM_GETFONT, 0, 0));
                SIZE size{};
                Get_Text_Extent(dc, text, -1, &size);
                RECT r;
                Get_Client_Rect(button, &r);
                EXPECT_LE(size.cx + 12, r.right - r.left) << dialog << " " << text;
            }
            Delete_DC(dc);
            Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
        });
        Show_Dialog(nullptr, dialog);
    }
}

TEST_F(Stat_Dialogs, FinancesButtonSeventeenReadsSalaryBudgetWithoutACap) {
    for (int cap : {0, 200000000}) {
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
        Script_Dialog(145, [cap](WINDOW_HANDLE d) {
            char text[64];
            Get_Dlg_Item_Text(d, 1242 + 17, text, sizeof text);
            EXPECT_STREQ(text, cap ? "Salary Cap Room" : "Salary Budget");
            Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
        });
        Show_Dialog(nullptr, 145);
    }
}

TEST_F(Stat_Dialogs, OtherTeamChangesTheViewedTeamAndAHumanTeamBecomesTheUsers) {
    Set_Team_Stat(5, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, 5);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
    auto choose = [](int team, int button) {
        Script_Dialog(131, [team, button](WINDOW_HANDLE d) {
            Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, LB_SETCURSEL, (WPARAM)team, 0);
            Send_Dlg_Item_Message(d, button, BM_CLICK, 0, 0);
        });
        EXPECT_EQ(Show_Dialog(nullptr, 131), 1);
    };
    choose(3, IDOK);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 3);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 5);
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
    choose(2, IDCANCEL);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 3);
    choose(2, IDOK);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 2);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 2);
    // Every team computer-run: the user's team stays.
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    Set_Viewed_Team(5);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 2);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
}
}  // namespace

// The stat buttons take the dialog font; opening and closing each Choose Stat dialog again
// and again frees no font more often than it was taken.
TEST_F(Stat_Dialogs, ButtonFontsAreTakenBeforeTheyAreReleased) {
    Logged_Lines log;
    for (int round = 0; round < 2; ++round)
        for (int dialog : {143, 144, 145, 163}) {
            Script_Dialog(dialog, [](WINDOW_HANDLE d) {
                EXPECT_NE(Send_Dlg_Item_Message(d, FIRST_STAT_BUTTON, WM_GETFONT, 0, 0), 0);
                Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
            });
            Show_Dialog(nullptr, dialog);
        }
    for (const std::string& line : log.Errors())
        EXPECT_EQ(line.find("Font Error"), std::string::npos) << line;
}
