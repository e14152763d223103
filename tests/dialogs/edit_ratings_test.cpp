// Edit Ratings: what it shows, what DONE, Refresh and Escape store, typed numbers that are
// no plain decimals, and a player who is not there.
#include <gtest/gtest.h>

#include "dialogs/edit_ratings.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_players.h"

namespace {
// Drives the ratings dialog through scripts, with no one at the keyboard. SetUp puts one player in
// team 1, slot 4, gives him the same value for 27 ratings and points the card preferences at him,
// which is how the dialog learns whom to edit. With_Dialog queues a script, opens the dialog and
// ends it with a chosen button, so a test types inside the script and checks the stored ratings
// once Do_Dialog has returned. The typing test needs no dialog and calls Read_Typed_Rating
// directly.
class Edit_Ratings : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Up_Player_League(2);
        Put_Player(1, 4, 77, POS_QB);
        Set_Player_First_Name(1, 4, "Max");
        Set_Player_Last_Name(1, 4, "Arm");
        // The fraction tells three outcomes apart: a field shows 60, a field stored untouched
        // becomes 60.0, and a rating the dialog never writes stays 60.75.
        for (int r = 0; r < 27; ++r)
            Set_Player_Rating(1, 4, 60.75f, r);
        Set_User_Preference(PREFERENCE_CARD_TEAM, 1);
        Set_User_Preference(PREFERENCE_CARD_SLOT, 4);
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        Window_Test::TearDown();
    }
    void With_Dialog(const std::function<void(WINDOW_HANDLE)>& script, int end_with = EDIT_RATINGS_DONE_ID) {
        Script_Dialog(EDIT_RATINGS_DIALOG_ID, [&script, end_with](WINDOW_HANDLE d) {
            script(d);
            // A script may have closed the dialog itself, so the ending button is sent only while
            // the window still exists.
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(end_with, BN_CLICKED), 0);
        });
        // The result is 1 for DONE and for Cancel alike; only the stored ratings tell the two
        // apart.
        EXPECT_EQ(Do_Dialog(nullptr, EDIT_RATINGS_DIALOG_ID, 0), 1);
    }
    std::unique_ptr<Scoped_Main_Window> window;
};

std::string Text(WINDOW_HANDLE d, int id) {
    char text[128] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}
}  // namespace

TEST_F(Edit_Ratings, ShowsNamesAndTruncatedValuesAndStoresOnDoneOnly) {
    With_Dialog([](WINDOW_HANDLE d) {
        char caption[128] = "";
        Get_Window_Text(d, caption, sizeof caption);
        EXPECT_STREQ(caption, "Edit Ratings: Max Arm");
        char name[64] = "";
        // Field i edits rating i + 1, because rating 0 has no field. The last field, 25, therefore
        // belongs to rating 26.
        for (int i = 0; i < 26; ++i) {
            Get_Player_Rating_Name(i + 1, name);
            EXPECT_EQ(Text(d, EDIT_RATINGS_LABEL_IDS[i]), name) << i;
            EXPECT_EQ(Text(d, EDIT_RATINGS_FIRST_FIELD_ID + i), "60") << i;
        }
        Set_Dlg_Item_Text(d, EDIT_RATINGS_FIRST_FIELD_ID, "88.5");
        Set_Dlg_Item_Text(d, EDIT_RATINGS_FIRST_FIELD_ID + 25, "1500");
    });
    EXPECT_FLOAT_EQ(Get_Player_Rating(1, 4, 1), 88.5f);
    EXPECT_FLOAT_EQ(Get_Player_Record(1, 4)->ratings[26], 1500.0f) << "logged and stored all the same";
    EXPECT_FLOAT_EQ(Get_Player_Record(1, 4)->ratings[2], 60.0f) << "an untouched field stores what it shows";
    EXPECT_FLOAT_EQ(Get_Player_Record(1, 4)->ratings[0], 60.75f) << "Health never changes";
    // Escape stores nothing.
    With_Dialog([](WINDOW_HANDLE d) { Set_Dlg_Item_Text(d, EDIT_RATINGS_FIRST_FIELD_ID, "30"); }, IDCANCEL);
    EXPECT_FLOAT_EQ(Get_Player_Rating(1, 4, 1), 88.5f);
}

TEST_F(Edit_Ratings, RefreshStoresAndShowsAgainAfterTheSimulationNote) {
    Enable_Derived_Stat_Caches();
    With_Dialog([](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, EDIT_RATINGS_FIRST_FIELD_ID + 1, "71.9");
        // Refresh stores 71.9 and refills the field, which then shows 71. The dialog must end with
        // Cancel here: DONE would store the shown 71 over the 71.9.
        Send_Message(d, WM_COMMAND, Make_WParam(EDIT_RATINGS_REFRESH_ID, BN_CLICKED), 0);
        EXPECT_EQ(Text(d, EDIT_RATINGS_FIRST_FIELD_ID + 1), "71");
        int overall = Get_Player_Stat(1, 4, 3, 225), peak = Get_Player_Stat(1, 4, 3, 226);
        // The overall shown is capped at the peak, so the smaller of the two stats is expected.
        EXPECT_EQ(Text(d, EDIT_RATINGS_OVERALL_ID), "Overall: " + std::to_string(overall < peak ? overall : peak));
    }, IDCANCEL);
    // Switched off before the ASSERT below, which would leave the test early on failure and keep
    // the caches on for later tests.
    Disable_Derived_Stat_Caches();
    EXPECT_FLOAT_EQ(Get_Player_Rating(1, 4, 2), 71.9f);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Simulation in progress");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Player ratings will not be updated until this week's games are completed.");
}

TEST(Edit_Ratings_Typing, OnlyPlainDecimalsReachARating) {
    // Reading stops at the first character that cannot continue a plain decimal: "1.2.3" gives 1.2
    // and "1e9" gives 1. Text without a leading number gives 0, and large values are held within a
    // million either way.
    struct Case {
        const char* text;
        float value;
    } cases[] = {{"72", 72.0f},   {"-3.5", -3.5f},       {"+8.25x", 8.25f}, {"1.2.3", 1.2f},
                 {"nan", 0.0f},   {"inf", 0.0f},         {"1e9", 1.0f},     {"", 0.0f},
                 {"abc", 0.0f},   {"99999999999", 1e6f}, {"-5000000", -1e6f}, {" 7", 7.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Read_Typed_Rating(c.text), c.value) << c.text;
}

TEST_F(Edit_Ratings, APlayerWhoIsNotThereClosesWritingNothing) {
    // SetUp filled slot 4 only, so slot 9 is empty. No script is queued, since the dialog has to
    // close by itself.
    Set_User_Preference(PREFERENCE_CARD_SLOT, 9);
    EXPECT_EQ(Do_Dialog(nullptr, EDIT_RATINGS_DIALOG_ID, 0), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Scouting Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Couldn't find: TEAM:1  PLAYER:9");
}
