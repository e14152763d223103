// The small tool dialogs of the menus: Database Notes keeps 500 characters exactly (line
// breaks as typed) and Escape keeps the old notes; Play Multiple Seasons opens at 5
// seasons, steps within 1..100 by its arrows and the Up and Down keys, takes a typed year
// within them, refuses one outside and asks before it ends with the count;
// Injury Contingency stores the weeks on or off, and reads what it is given.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/responder.h"
#include "season/season_driver.h"
#include "setup/tool_dialogs.h"
#include "shell/dialog_dispatch.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/test_players.h"

namespace {
class Tool_Dialogs : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Player_League(2);
        Clear_Headless_Messages();
    }
    static std::string Text(WINDOW_HANDLE d, int id) {
        char text[2048] = "";
        Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
        return text;
    }
    static void Click(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }
    // An arrow of the up-down as the control reports it: 0 down, 1 up.
    static void Arrow(WINDOW_HANDLE d, bool up) {
        Send_Message(d, WM_VSCROLL, Make_WParam(SB_THUMBPOSITION, up ? 1 : 0),
                     (LPARAM)Get_Dlg_Item(d, SEASONS_SPIN_ID));
    }
    static std::string Notes() {
        char notes[DATABASE_NOTES_SIZE + 1];
        Get_Database_Notes(notes);
        return notes;
    }
};
}  // namespace

TEST_F(Tool_Dialogs, DatabaseNotesKeepFiveHundredCharactersExactly) {
    Set_Database_Notes("old notes");
    const std::string typed = "First line\r\nsecond line, with \"quotes\" and 100%";
    Script_Dialog(DATABASE_NOTES_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, NOTES_EDIT_ID), "old notes");
        Set_Dlg_Item_Text(d, NOTES_EDIT_ID, typed.c_str());
        Click(d, IDOK);
    });
    EXPECT_EQ(Show_Dialog(nullptr, DATABASE_NOTES_DIALOG_ID), 1);
    EXPECT_EQ(Notes(), typed);

    Script_Dialog(DATABASE_NOTES_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, NOTES_EDIT_ID, "thrown away");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Show_Dialog(nullptr, DATABASE_NOTES_DIALOG_ID), 0);
    EXPECT_EQ(Notes(), typed) << "Escape keeps the old notes";

    const std::string full(NOTES_LIMIT, 'n');
    Script_Dialog(DATABASE_NOTES_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, NOTES_EDIT_ID, full.c_str());
        EXPECT_EQ(Text(d, NOTES_EDIT_ID), full);
        Set_Dlg_Item_Text(d, NOTES_EDIT_ID, (full + "x").c_str());
        EXPECT_EQ(Text(d, NOTES_EDIT_ID), full) << "the 501st character is refused";
        Click(d, IDOK);
    });
    Show_Dialog(nullptr, DATABASE_NOTES_DIALOG_ID);
    EXPECT_EQ(Notes(), full);
}

TEST_F(Tool_Dialogs, PlayMultipleSeasonsCountsWithinItsLimits) {
    const std::string year = std::to_string(Get_Current_Year());
    auto through = [&](int count) { return std::to_string(Get_Current_Year() + count - 1); };
    Set_User_Preference(PREFERENCE_SEASONS_IN_A_ROW, 40);
    Script_Dialog(PLAY_MULTIPLE_SEASONS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASONS_IN_A_ROW), 5) << "every opening starts at 5";
        EXPECT_EQ(Text(d, SEASONS_DATE_LABEL_ID), year);
        EXPECT_EQ(Text(d, SEASONS_EDIT_ID), through(5));
        for (int i = 0; i < 6; ++i)
            Arrow(d, false);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASONS_IN_A_ROW), 1);
        EXPECT_EQ(Text(d, SEASONS_EDIT_ID), through(1));
        for (int i = 0; i < 120; ++i)
            Arrow(d, true);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASONS_IN_A_ROW), 100);
        Arrow(d, false);
        // The question's Cancel keeps the dialog; its OK ends it with the count.
        Queue_Message_Box_Answer(IDCANCEL);
        Click(d, IDOK);
        EXPECT_TRUE(Is_Window_Visible(d));
        Queue_Message_Box_Answer(IDOK);
        Click(d, IDOK);
    });
    EXPECT_EQ(Show_Dialog(nullptr, PLAY_MULTIPLE_SEASONS_DIALOG_ID), 99);
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Play Multiple Seasons");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "The 'Play Multiple Seasons' tool is used to simulate multiple seasons without any intervention by the "
              "user.\n\nDuring simulation, all teams will be controlled by the computer.\n\nIs this OK?");
    Script_Dialog(PLAY_MULTIPLE_SEASONS_DIALOG_ID, [&](WINDOW_HANDLE d) { Click(d, IDCANCEL); });
    EXPECT_EQ(Show_Dialog(nullptr, PLAY_MULTIPLE_SEASONS_DIALOG_ID), -1);
}

// "Play Through:" takes the year typed: a year within the hundred seasons sets the count
// (one half typed is left as it stands), the arrows and the Up and Down keys step from it,
// and OK with a year outside them says so and shows the nearest, for another OK.
TEST_F(Tool_Dialogs, PlayMultipleSeasonsTakesATypedYear) {
    const int year = Get_Current_Year();
    auto count = [] { return Get_User_Preference(PREFERENCE_SEASONS_IN_A_ROW); };
    Script_Dialog(PLAY_MULTIPLE_SEASONS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, SEASONS_EDIT_ID, std::to_string(year + 1).c_str());
        EXPECT_EQ(count(), 2);
        for (const char* partial : {"", "2", " 20"}) {
            Set_Dlg_Item_Text(d, SEASONS_EDIT_ID, partial);
            EXPECT_EQ(Text(d, SEASONS_EDIT_ID), partial) << "what is typed stays";
            EXPECT_EQ(count(), 2) << partial;
        }
        Set_Dlg_Item_Text(d, SEASONS_EDIT_ID, (" " + std::to_string(year + 9) + " ").c_str());
        EXPECT_EQ(count(), 10);
        Arrow(d, true);
        EXPECT_EQ(Text(d, SEASONS_EDIT_ID), std::to_string(year + 10));
        Process_Pending_Messages();  // the dialog is active
        Set_Focus(Get_Dlg_Item(d, SEASONS_EDIT_ID));
        Press_Dialog_Key(d, VK_DOWN);
        Press_Dialog_Key(d, VK_DOWN);
        EXPECT_EQ(Text(d, SEASONS_EDIT_ID), std::to_string(year + 8)) << "the Down key steps as the arrow";
        Press_Dialog_Key(d, VK_UP);
        EXPECT_EQ(count(), 10);

        // Out of the seasons that can be played: the message, the nearest year, the dialog open.
        const struct {
            std::string typed;
            int count;
        } refused[] = {{std::to_string(year - 1), 1}, {std::to_string(year + 100), 100}, {"99999999999", 100},
                       {"-5", 10}, {"next year", 10}};
        for (const auto& c : refused) {
            Set_User_Preference(PREFERENCE_SEASONS_IN_A_ROW, 10);
            Set_Dlg_Item_Text(d, SEASONS_EDIT_ID, c.typed.c_str());
            Clear_Headless_Messages();
            Click(d, IDOK);
            ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.typed;
            EXPECT_EQ(Get_Headless_Messages()[0].caption, "Invalid Entry");
            EXPECT_EQ(Get_Headless_Messages()[0].text,
                      "Seasons can be played through any year from " + std::to_string(year) + " to " +
                          std::to_string(year + 99) + ".\n\n'Play Through' has been set to " +
                          std::to_string(year + c.count - 1) + ".")
                << c.typed;
            EXPECT_EQ(Text(d, SEASONS_EDIT_ID), std::to_string(year + c.count - 1)) << c.typed;
            EXPECT_TRUE(Is_Window_Visible(d)) << c.typed;
        }
        Set_Dlg_Item_Text(d, SEASONS_EDIT_ID, std::to_string(year + 2).c_str());
        Clear_Headless_Messages();
        Queue_Message_Box_Answer(IDOK);
        Click(d, IDOK);
    });
    EXPECT_EQ(Show_Dialog(nullptr, PLAY_MULTIPLE_SEASONS_DIALOG_ID), 3) << "the typed year is the third season";
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Play Multiple Seasons");
}

// Play Multiple Seasons offers only the seasons the league can still hold: three from its
// 98th (the count opens at 3, and neither the arrows nor a typed year go past it), and none
// once its last season is over, which it says instead of opening.
TEST_F(Tool_Dialogs, PlayMultipleSeasonsOffersOnlyTheSeasonsLeft) {
    Set_User_Preference(PREFERENCE_SEASON_INDEX, NUMBER_OF_SEASONS - 3);
    const int year = Get_Current_Year();
    auto count = [] { return Get_User_Preference(PREFERENCE_SEASONS_IN_A_ROW); };
    Script_Dialog(PLAY_MULTIPLE_SEASONS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(count(), 3);
        EXPECT_EQ(Text(d, SEASONS_EDIT_ID), std::to_string(year + 2));
        Arrow(d, true);
        EXPECT_EQ(count(), 3);
        EXPECT_EQ(Text(d, SEASONS_EDIT_ID), std::to_string(year + 2));
        Set_Dlg_Item_Text(d, SEASONS_EDIT_ID, std::to_string(year + 1).c_str());
        EXPECT_EQ(count(), 2);
        Set_Dlg_Item_Text(d, SEASONS_EDIT_ID, std::to_string(year + 3).c_str());
        EXPECT_EQ(count(), 2) << "a year past the last season is not taken";
        Click(d, IDOK);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Invalid Entry");
        EXPECT_EQ(Get_Headless_Messages()[0].text, "Seasons can be played through any year from " +
                                                       std::to_string(year) + " to " + std::to_string(year + 2) +
                                                       ".\n\n'Play Through' has been set to " +
                                                       std::to_string(year + 2) + ".");
        Queue_Message_Box_Answer(IDOK);
        Click(d, IDOK);
    });
    EXPECT_EQ(Show_Dialog(nullptr, PLAY_MULTIPLE_SEASONS_DIALOG_ID), 3);

    Set_User_Preference(PREFERENCE_SEASON_INDEX, NUMBER_OF_SEASONS - 1);
    Set_Season_Calendar_Value(0, 17);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 21);
    Set_Playoff_Team(28, 0);
    Set_Playoff_Team(CHAMPION_SLOT, 0);
    ASSERT_TRUE(Season_Is_Over());
    Clear_Headless_Messages();
    // Nothing is scripted: a dialog that opened would fail the test.
    EXPECT_EQ(Show_Dialog(nullptr, PLAY_MULTIPLE_SEASONS_DIALOG_ID), -1);
    const int last = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + NUMBER_OF_SEASONS - 1;
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Play Multiple Seasons");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "The " + std::to_string(last) + " season was the last one this league can hold: a league keeps the "
              "records of 100 seasons, " + std::to_string(last - 99) + " to " + std::to_string(last) +
                  ".\n\nNo more seasons can be played.");
}

TEST_F(Tool_Dialogs, InjuryContingencyStoresTheWeeksOnOrOff) {
    struct Case {
        int stored;             // USER_PREFERENCE 55 before
        const char* shown;      // the edit at opening
        bool checked;           // the box at opening
        int toggles;            // clicks on the box
        const char* typed;      // null: as shown
        int result;             // 55 after OK
    } cases[] = {
        {0, "4", false, 0, nullptr, -4},   {6, "6", true, 0, nullptr, 6},    {6, "6", true, 1, nullptr, -6},
        {-4, "4", false, 1, "0", 1},       {-4, "4", false, 0, "1", -1},     {3, "3", true, 0, "x", 1},
        {3, "3", true, 0, "99999999999", INT_MAX},
        {INT_MIN, "2147483648", false, 1, "12", 12},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD, c.stored);
        Script_Dialog(INJURY_CONTINGENCY_DIALOG_ID, [&](WINDOW_HANDLE d) {
            EXPECT_EQ(Text(d, CONTINGENCY_EDIT_ID), c.shown) << c.stored;
            EXPECT_EQ(Is_Dlg_Button_Checked(d, CONTINGENCY_BOX_ID) != 0, c.checked) << c.stored;
            EXPECT_EQ(Is_Window_Enabled(Get_Dlg_Item(d, CONTINGENCY_EDIT_ID)), c.checked) << "the box enables the edit";
            for (int i = 0; i < c.toggles; ++i)
                Send_Dlg_Item_Message(d, CONTINGENCY_BOX_ID, BM_CLICK, 0, 0);
            if (c.typed)
                Set_Dlg_Item_Text(d, CONTINGENCY_EDIT_ID, c.typed);
            Click(d, IDOK);
        });
        EXPECT_EQ(Show_Dialog(nullptr, INJURY_CONTINGENCY_DIALOG_ID), 1);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD), c.result) << c.stored << " " << c.typed;
    }
    // Cancel keeps the value, the -4 of a first opening included.
    Set_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD, 0);
    Script_Dialog(INJURY_CONTINGENCY_DIALOG_ID, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, CONTINGENCY_BOX_ID, BM_CLICK, 0, 0);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Show_Dialog(nullptr, INJURY_CONTINGENCY_DIALOG_ID), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD), -4);
}
