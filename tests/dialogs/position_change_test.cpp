// Position changes: which ratings a change rescales and by how much, what it leaves alone,
// and dialog 137's preview, question and buttons.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/position_change.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/test_players.h"

namespace {
// Every rating distinct (40 + index), so a wrong factor or rating shows.
void Put_Rated_Player(int slot, int id, int position) {
    // The ratings go in after the player, so whatever Put_Player leaves in them is overwritten.
    // Rating 18, for instance, becomes 58. All start at 40 or more, clear of the floor of 20 that
    // conversion applies to low ratings.
    Put_Player(0, slot, id, position);
    for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
        Set_Player_Rating(0, static_cast<INDEX>(slot), static_cast<float>(40 + r), r);
}

// Reads through the getter, which lifts a low stored value to 20. A test that needs the stored
// number itself has to look in the player's ratings array.
float Rating(int slot, int r) { return Get_Player_Rating(0, static_cast<INDEX>(slot), r); }

// These tests call the conversion directly on the league data and need no window or dialog.
class Position_Conversion : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Player_League(1);
        Clear_Headless_Messages();
    }
};
}  // namespace

TEST_F(Position_Conversion, FactorsOfEachKindOfPosition) {
    // Factors depend on direction as well as on the pair: tackle to center lowers ratings 16 and
    // 17, while center to tackle lowers only rating 15. An empty list, as for kicker to punter,
    // means that just the position changes.
    struct Case {
        int from, to;
        std::vector<std::pair<int, double>> changed;  // rating, factor; every other rating kept
    } const cases[] = {
        {POS_DE, POS_S, {{18, 0.8}, {19, 0.8}, {20, 0.8}, {21, 0.8}, {22, 0.8}}},
        {POS_S, POS_CB, {{18, 0.95}, {19, 0.95}, {20, 0.95}, {21, 0.95}}},
        {POS_TE, POS_WR, {{9, 0.95}, {10, 0.95}, {11, 0.9}, {12, 0.9}}},
        {POS_RB, POS_FB, {{8, 0.95}}},
        {POS_G, POS_C, {{17, 0.97}}},
        {POS_T, POS_C, {{16, 0.97}, {17, 0.94}}},
        {POS_C, POS_T, {{15, 0.94}}},
        {POS_K, POS_P, {}},
        {POS_LB, POS_DE, {{18, 0.8}, {19, 0.8}, {20, 0.8}, {21, 0.8}, {22, 0.8}}},
    };
    for (const Case& c : cases) {
        // A new league for each case, so no earlier conversion is still in the ratings.
        Set_Up_Player_League(1);
        Put_Rated_Player(0, 11, c.from);
        // A bystander in the next slot, looked at again after the conversion.
        Put_Rated_Player(1, 12, POS_QB);
        // Recognizable values in fields that a conversion must leave alone: if it cleared or
        // overwrote them, the byte comparison below would notice.
        Universe.teams[0].players[0].expanded_position = 37;
        Set_Player_Stat(0, 0, 0, 1, 9);
        Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 750);
        // The snapshot has to come after all of the setup and before the conversion, or the setup
        // itself would count as a change.
        PLAYER_STRUCTURE before = Universe.teams[0].players[0];
        Convert_Player_Position(0, 0, c.to);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), c.to);
        for (int r = 0; r < NUMBER_OF_RATINGS; ++r) {
            // A rating missing from the case's list keeps the factor 1 and so must come out as it
            // went in. For end to safety, rating 18 is expected at 58 * 0.8 = 46.4 and rating 17
            // at 57.
            double factor = 1.0;
            for (auto [rating, f] : c.changed)
                if (rating == r)
                    factor = f;
            // Stored ratings are floats and the expected product is a double, so they are compared
            // within a thousandth.
            EXPECT_NEAR(Rating(0, r), (40 + r) * factor, 1e-3) << c.from << "->" << c.to << " rating " << r;
        }
        // Nothing else of him, nor anyone else, changes.
        PLAYER_STRUCTURE after = Universe.teams[0].players[0];
        // The ratings and the position were checked above. Putting their old values into the copy
        // leaves the comparison to find a difference anywhere else in the structure.
        std::memcpy(after.ratings, before.ratings, sizeof after.ratings);
        after.vital_stats[VITAL_POSITION] = before.vital_stats[VITAL_POSITION];
        EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << c.from << "->" << c.to;
        EXPECT_EQ(Get_Player_ID(0, 1), 12);
    }
}

TEST_F(Position_Conversion, ChangingBackLosesAgainAndLowRatingsCountAsTwenty) {
    Put_Rated_Player(0, 11, POS_DE);
    Convert_Player_Position(0, 0, POS_S);
    Convert_Player_Position(0, 0, POS_DE);
    // Each direction scales again: 58 * 0.8 = 46.4, then 46.4 * 0.8 = 37.12. Going back restores
    // the position but not the ability.
    EXPECT_NEAR(Rating(0, 18), 58 * 0.64, 1e-3);
    EXPECT_NEAR(Rating(0, 7), 47, 1e-3) << "speed never changes";
    // A stored 15 reads and is written back as 20 first.
    Put_Rated_Player(0, 11, POS_DE);
    // Written straight into the array, so the setter has no say in what is stored.
    Universe.teams[0].players[0].ratings[18] = 15.0f;
    Convert_Player_Position(0, 0, POS_S);
    // 20 * 0.8 = 16, where scaling the stored 15 would have given 12. The array is read directly
    // because the getter would show 16 as 20.
    EXPECT_NEAR(Universe.teams[0].players[0].ratings[18], 16.0, 1e-3) << "stored as converted";
    // Outside the player's kind nothing happens.
    Put_Rated_Player(0, 11, POS_DE);
    // An end belongs to group 3 and a receiver to group 1. The call is ignored as a whole: neither
    // the position nor any factor is applied.
    Convert_Player_Position(0, 0, POS_WR);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), POS_DE);
    EXPECT_NEAR(Rating(0, 18), 58, 1e-3);
    // Groups and the table's unlisted entries.
    const int groups[15] = {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4};
    // A position can be converted only within its own group, so this table also decides what the
    // dialog's list offers.
    for (int p = 0; p < 15; ++p)
        EXPECT_EQ(Get_Conversion_Group(p), groups[p]) << p;
    EXPECT_EQ(Get_Conversion_Group(POS_ANY), -1);
    // Factors are whole thousandths: 1000 leaves a rating as it is, and 950 is the 0.95 of the
    // cases above.
    EXPECT_EQ(Get_Rating_Conversion_Factor(RATING_SPEED, 0, 4), 1000);
    EXPECT_EQ(Get_Rating_Conversion_Factor(RATING_PASS_BLOCKING, 3, 4), 1000);
    EXPECT_EQ(Get_Rating_Conversion_Factor(RATING_TACKLING, 4, 3), 1000);
    EXPECT_EQ(Get_Rating_Conversion_Factor(RATING_TURNOVERS, 4, 3), 950);
}

namespace {
std::string Text_Of(WINDOW_HANDLE d, int id) {
    char text[256] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}

// Reads the combo box row by row in display order, so tests can check both the names and their
// sequence. CB_GETLBTEXT is given no buffer size, so 64 characters must hold the longest name.
std::vector<std::string> Entries(WINDOW_HANDLE d) {
    std::vector<std::string> rows;
    int n = static_cast<int>(Send_Dlg_Item_Message(d, CHANGE_POSITION_LIST_ID, CB_GETCOUNT, 0, 0));
    for (int r = 0; r < n; ++r) {
        char text[64] = "";
        Send_Dlg_Item_Message(d, CHANGE_POSITION_LIST_ID, CB_GETLBTEXT, static_cast<WPARAM>(r),
                              reinterpret_cast<LPARAM>(text));
        rows.emplace_back(text);
    }
    return rows;
}

// CB_SETCURSEL moves the selection without notifying the dialog, so the notification is sent by
// hand. Without it the preview would keep showing the previous choice.
void Choose(WINDOW_HANDLE d, int entry) {
    Send_Dlg_Item_Message(d, CHANGE_POSITION_LIST_ID, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    Send_Message(d, WM_COMMAND, Make_WParam(CHANGE_POSITION_LIST_ID, CBN_SELCHANGE), 0);
}

// Sends the command straight to the dialog instead of clicking the control, so the dialog's own
// handling of the button is what gets tested.
void Press(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }

class Change_Position : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // The window comes after the base setup and goes before the base teardown.
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Up_Player_League(1);
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        // Released here because the member's own destructor would run only after the base
        // teardown.
        window.reset();
        Window_Test::TearDown();
    }
    // Dialog 137 on (team 0, slot); closed with Escape when the script leaves it open.
    LRESULT Open(int slot, const std::function<void(WINDOW_HANDLE)>& script) {
        // The dialog takes no player as an argument. It finds him through these two preferences,
        // so they must be set before it opens.
        Set_User_Preference(PREFERENCE_CARD_TEAM, 0);
        Set_User_Preference(PREFERENCE_CARD_SLOT, slot);
        // The script is registered first and runs while Do_Dialog is active. Capturing it by
        // reference works because Open does not return before the dialog has ended.
        Script_Dialog(CHANGE_POSITION_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            // A script may already have ended the dialog, so the key is sent only if it is still
            // there and visible. One left open would keep Do_Dialog from returning.
            if (Is_Window(d) && Is_Window_Visible(d))
                Press_Dialog_Key(d, VK_ESCAPE);
        });
        return Do_Dialog(nullptr, CHANGE_POSITION_DIALOG_ID, 0);
    }
    std::unique_ptr<Scoped_Main_Window> window;
};
}  // namespace

TEST_F(Change_Position, PreviewShowsTheKeyRatingsBeforeAndAfter) {
    Put_Player(0, 0, 11, POS_DE);
    // The fraction shows that the dialog cuts off instead of rounding: 79.9 appears as 79.
    Set_Player_Rating(0, 0, 79.9f, RATING_RUN_DEFENSE);
    Set_Player_First_Name(0, 0, "Dee");
    Set_Player_Last_Name(0, 0, "Ender");
    // Leaving with Escape also gives 1, so the result does not tell whether the player was
    // converted.
    EXPECT_EQ(Open(0, [](WINDOW_HANDLE d) {
                  char caption[64] = "";
                  Get_Window_Text(d, caption, sizeof caption);
                  EXPECT_STREQ(caption, "Dee Ender");
                  EXPECT_EQ(Text_Of(d, CHANGE_POSITION_CURRENT_ID), "Defensive End");
                  EXPECT_EQ(Entries(d), (std::vector<std::string>{"Defensive End", "Defensive Tackle", "Linebacker",
                                                                  "Cornerback", "Safety"}));
                  // His own position is selected at first, so both sides agree until another entry
                  // is chosen.
                  EXPECT_EQ(Text_Of(d, CHANGE_POSITION_NOW_IDS[0]), "Run Defense: 79");
                  EXPECT_EQ(Text_Of(d, CHANGE_POSITION_NEW_IDS[0]), "Run Defense: 79");
                  // Entry 1 is Defensive Tackle. Only the new side follows the choice, and the
                  // player himself is not touched by a preview.
                  Choose(d, 1);
                  EXPECT_EQ(Text_Of(d, CHANGE_POSITION_NEW_IDS[0]), "Run Defense: 75");
                  EXPECT_EQ(Text_Of(d, CHANGE_POSITION_NOW_IDS[0]), "Run Defense: 79");
              }),
              1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), POS_DE) << "Escape changes nothing";
    // A guard has three key ratings: two lines stay empty on both sides.
    Put_Player(0, 1, 12, POS_G);
    Open(1, [](WINDOW_HANDLE d) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Text_Of(d, CHANGE_POSITION_NOW_IDS[i]).empty(), i >= 3) << i;
            EXPECT_EQ(Text_Of(d, CHANGE_POSITION_NEW_IDS[i]).empty(), i >= 3) << i;
        }
    });
}

TEST_F(Change_Position, ConfirmingAsksFirst) {
    Put_Player(0, 0, 11, POS_DE);
    Set_Player_First_Name(0, 0, "Dee");
    Set_Player_Last_Name(0, 0, "Ender");
    // No: the dialog stays, the player as he was.
    Queue_Message_Box_Answer(IDNO);
    // The answer is queued before opening, because pressing OK asks its question while the script
    // is still running.
    Open(0, [](WINDOW_HANDLE d) {
        Choose(d, 4);
        Press(d, IDOK);
        EXPECT_TRUE(Is_Window_Visible(d));
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), POS_DE);
    });
    // One question for one OK; the Escape that ends this run adds none. The size is asserted first
    // because the lines below index the list.
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Confirm Position Change");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Converting Dee Ender to a Safety will have permanent effects on his abilities. Are you sure you want "
              "to do this?");
    // Yes: converted, and the dialog ends with 1.
    Queue_Message_Box_Answer(IDYES);
    // Noted inside the script, since afterwards the dialog is gone either way and Open returns 1
    // for Escape too.
    bool closed = false;
    EXPECT_EQ(Open(0,
                   [&closed](WINDOW_HANDLE d) {
                       Choose(d, 4);
                       Press(d, IDOK);
                       closed = !Is_Window_Visible(d);
                   }),
              1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), POS_S);
    // The rating is checked along with the position, as a conversion has to change both.
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_RUN_DEFENSE), 48.0, 1e-3);
    // Cancel changes nothing.
    Open(0, [](WINDOW_HANDLE d) {
        // He is a safety by now, so entry 0, Defensive End, is a real change that Cancel has to
        // drop.
        Choose(d, 0);
        Press(d, IDCANCEL);
    });
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), POS_S);
    // The two are the questions answered No and Yes; cancelling asked nothing.
    EXPECT_EQ(Get_Headless_Messages().size(), 2u);
}

TEST_F(Change_Position, NothingToChange) {
    // A quarterback can only stay one: confirming asks nothing and stays open.
    Put_Player(0, 0, 11, POS_QB);
    // Group 0 holds a single position, so the list has only his own and OK finds nothing to
    // convert.
    Open(0, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Entries(d), std::vector<std::string>{"Quarterback"});
        Press(d, IDOK);
        EXPECT_TRUE(Is_Window_Visible(d));
    });
    EXPECT_TRUE(Get_Headless_Messages().empty());
    // A position beyond the list: its name, an empty list, a button that does nothing.
    struct Case {
        int position;
        const char* name;
    } const cases[] = {{POS_ANY, "Any Position"}, {23, "<Error>"}};
    // Neither position belongs to a group with choices. POS_ANY still has a name, while 23 has
    // none and shows the error text.
    for (const Case& c : cases) {
        Put_Player(0, 1, 12, c.position);
        Open(1, [&c](WINDOW_HANDLE d) {
            EXPECT_EQ(Text_Of(d, CHANGE_POSITION_CURRENT_ID), c.name);
            EXPECT_TRUE(Entries(d).empty());
            Press(d, IDOK);
            EXPECT_TRUE(Is_Window_Visible(d));
        });
        EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_POSITION), c.position);
    }
    // Nobody in the card's slot: the dialog ends at once with 1.
    Set_User_Preference(PREFERENCE_CARD_TEAM, 0);
    Set_User_Preference(PREFERENCE_CARD_SLOT, 40);
    // This script must never run; if the dialog appears, it fails the test.
    Script_Dialog(CHANGE_POSITION_DIALOG_ID, [](WINDOW_HANDLE d) { ADD_FAILURE() << "shown for nobody"; });
    EXPECT_EQ(Do_Dialog(nullptr, CHANGE_POSITION_DIALOG_ID, 0), 1);
    // The script was not used up, so it is removed before it can answer a later dialog.
    Clear_Responder();
}
