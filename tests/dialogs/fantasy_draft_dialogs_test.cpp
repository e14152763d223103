// The fantasy draft's start (the orders its buttons give, the announcements, OK untouched)
// and its board on a draft stopped at a human club's first turn by reviz-tool
// fantasy-draft --human: the lines of picks made and to come, the filters, the sort
// buttons, the card of a pick made, an empty league; a fantasy pick from the player list
// with the computer's picks following until the user is asked again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/fantasy_draft_dialogs.h"
#include "dialogs/player_card.h"
#include "dialogs/player_list.h"
#include "draw/app_fonts.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "platform/window/shell_open.h"
#include "players/fantasy_draft.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/listview.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Runs the draft's start dialog, its board and the undrafted list through scripts on a real league
// file. A test loads that file directly or calls Load_Stopped_Draft, which has the tool play a
// draft up to club 5's first turn and loads the save. With opens a dialog, runs the script and
// ends the dialog if the script did not. Scripts press buttons by message and then compare the
// controls with shared state: universe stats, preferences and the draft state. Posted and headless
// messages are shared too, so they are cleared around the steps that are checked.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Gives everything to the default handling, so draft posts cause nothing by themselves; the last
// test takes them from the queue and acts on them.
LRESULT Plain_Main(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Def_Window_Proc(window, message, wparam, lparam);
}

class Fantasy_Dialogs : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // The work directory comes first and goes last, since the stopped draft is saved and
        // loaded inside it.
        dir = std::make_unique<Scoped_Work_Dir>();
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        // The class has to be registered before a window of it can be created.
        Register_Window_Class({"FantasyTestMain", 0, Plain_Main, 0, nullptr});
        main = Create_Window("FantasyTestMain", "main", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 676, nullptr, 0, nullptr);
        Set_Main_Window(main);
        Load_App_Fonts();
        Create_Dialog_Brushes();
        // Cleared at the end of the setup, so that tests see only messages caused by their own
        // steps.
        Clear_Posted_Messages();
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Clear_Posted_Messages();
        Delete_Dialog_Brushes();
        Free_App_Fonts(1);
        // The main window is unregistered before it is destroyed, so no dead handle stays behind
        // as the main window.
        Set_Main_Window(nullptr);
        Destroy_Window(main);
        window.reset();
        dir.reset();
        Window_Test::TearDown();
    }
    // The built-in league's draft in team order, stopped at club 5's first turn.
    void Load_Stopped_Draft() {
        // The modes are the codes of the start dialog: 4 is the alphabetical first round, 7
        // reverses the later ones. The fixed seed makes the picks repeatable.
        Tool_Run_Result run = Run_Tool("fantasy-draft " + LEAGUE + " --modes 4,7 --seed 2 --human 5 --out stopped.brx");
        ASSERT_EQ(run.status, 0) << run.output;
        ASSERT_TRUE(Load_Game(dir->File("stopped.brx").c_str()));
        // The row and pick numbers in the tests rest on this: clubs 0 to 4 have picked, and club 5
        // is next with pick index 5.
        ASSERT_EQ(Get_Fantasy_Draft_Team_On_Clock(), 5);
        // Posts left by loading would otherwise be mixed with those that a test's own pick causes.
        Clear_Posted_Messages();
    }
    static void With(int dialog_id, const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(dialog_id, [&script](WINDOW_HANDLE d) {
            script(d);
            // An ended dialog is hidden first and destroyed only when its loop returns, so both
            // checks are needed to avoid ending it twice.
            if (Is_Window(d) && Is_Window_Visible(d))
                End_Dialog(d, 1);
        });
        Show_Dialog(nullptr, dialog_id);
    }
    static std::vector<std::string> Lines(WINDOW_HANDLE d) {
        std::vector<std::string> lines;
        int count = static_cast<int>(Send_Dlg_Item_Message(d, ORDER_LIST_ID, LB_GETCOUNT, 0, 0));
        // LB_GETTEXT is given no size, so the buffer must hold the longest line.
        char text[4096];
        for (int i = 0; i < count; ++i) {
            Send_Dlg_Item_Message(d, ORDER_LIST_ID, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            lines.push_back(text);
        }
        return lines;
    }
    static void Choose(WINDOW_HANDLE d, int combo, int entry) {
        Send_Dlg_Item_Message(d, combo, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        // Setting the selection by message sends no notification; without this command the board
        // would not be filtered.
        Send_Message(d, WM_COMMAND, Make_WParam(combo, CBN_SELCHANGE), 0);
    }
    // The row counts the lines shown under the current filters, so it equals the pick's index only
    // on an unfiltered board.
    static void Double_Click(WINDOW_HANDLE d, int row) {
        Send_Dlg_Item_Message(d, ORDER_LIST_ID, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        Send_Message(d, WM_COMMAND, Make_WParam(ORDER_LIST_ID, LBN_DBLCLK), 0);
    }
    std::unique_ptr<Scoped_Work_Dir> dir;
    std::unique_ptr<Scoped_Main_Window> window;
    WINDOW_HANDLE main = nullptr;
};

std::string Full_Name(int team) {
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(team, name);
    return name;
}
}  // namespace

TEST_F(Fantasy_Dialogs, TheStartButtonsGiveTheirOrders) {
    ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
    // The two groups number their choices separately, with code 1 meaning random in both, so each
    // case also says which group's function to ask.
    struct Case {
        int button;
        bool first_round;
        int code;
    } cases[] = {{FIRST_ROUND_RANDOM_ID, true, 1},     {FIRST_ROUND_ALPHABETICAL_ID, true, 4},
                 {FIRST_ROUND_CASH_ID, true, 2},       {FIRST_ROUND_REVENUE_ID, true, 3},
                 {LATER_ROUNDS_REVERSE_ID, false, 7},  {LATER_ROUNDS_REPEAT_ID, false, 6},
                 {LATER_ROUNDS_SNAKE_ID, false, 5},    {LATER_ROUNDS_RANDOM_ID, false, 1}};
    With(START_FANTASY_DRAFT_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Is_Dlg_Button_Checked(d, FIRST_ROUND_RANDOM_ID), BST_CHECKED);
        EXPECT_EQ(Is_Dlg_Button_Checked(d, LATER_ROUNDS_REVERSE_ID), BST_CHECKED);
        for (const Case& c : cases) {
            // Checking a button by message leaves the others of its group checked, so all eight
            // are cleared before each case.
            for (int id : {FIRST_ROUND_RANDOM_ID, FIRST_ROUND_CASH_ID, FIRST_ROUND_REVENUE_ID, FIRST_ROUND_ALPHABETICAL_ID,
                           LATER_ROUNDS_REPEAT_ID, LATER_ROUNDS_SNAKE_ID, LATER_ROUNDS_REVERSE_ID, LATER_ROUNDS_RANDOM_ID})
                Check_Dlg_Button(d, id, 0);
            Check_Dlg_Button(d, c.button, BST_CHECKED);
            EXPECT_EQ(c.first_round ? Get_First_Round_Order_Choice(d) : Get_Later_Rounds_Order_Choice(d), c.code)
                << c.button;
            // A group with nothing checked answers with the choice the dialog opens on: 1 for the
            // first round, 7 for the later rounds.
            EXPECT_EQ(c.first_round ? Get_Later_Rounds_Order_Choice(d) : Get_First_Round_Order_Choice(d),
                      c.first_round ? 7 : 1)
                << "none checked in the other group";
        }
        Clear_Recorded_Shell_Opens();
        Send_Message(d, WM_COMMAND, Make_WParam(9, BN_CLICKED), 0);
        ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
        // Only the end of the path matters, as the folder before it depends on where the game
        // runs.
        EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("Help/fantasyDraft.htm"), std::string::npos);
        Send_Message(d, WM_COMMAND, Make_WParam(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 0) << "Cancel starts nothing";
}

// OK on the dialog as it opens starts a draft with a random first round reversed in every
// later round; the announcement box sets the announcements.
TEST_F(Fantasy_Dialogs, OkStartsTheDraft) {
    for (bool announce : {false, true}) {
        // Starting a draft changes the league, so the second pass begins from a fresh load.
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_All_Teams_Control(CONTROL_COMPUTER);
        Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
        // Starts at the opposite of the expected value: with the box unchecked 1 has to become 0,
        // with it checked 0 has to become 1. A dialog that left the stat alone would fail both.
        Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT_COUNTER, announce ? 0 : 1);
        With(START_FANTASY_DRAFT_DIALOG_ID, [&](WINDOW_HANDLE d) {
            if (announce)
                Check_Dlg_Button(d, ANNOUNCE_PICKS_ID, BST_CHECKED);
            Send_Message(d, WM_COMMAND, Make_WParam(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), FANTASY_DRAFT_RUNNING);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT_COUNTER), announce ? 1 : 0);
        EXPECT_EQ(Get_Fantasy_Draft_State()->first_round_mode, 1);
        EXPECT_EQ(Get_Fantasy_Draft_State()->later_round_mode, 7);
        // Starting a draft also opens up the board's filters: the entry after the last club stands
        // for all teams, and position entry 15 hides nothing.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_BOARD_TEAM), Get_Number_Of_Teams());
        EXPECT_EQ(Get_User_Preference(PREFERENCE_BOARD_POSITION), 15);
        // Ends the draft and drops its posts, so the first pass cannot run on into the second.
        Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
        Clear_Posted_Messages();
    }
}

TEST_F(Fantasy_Dialogs, TheBoardListsEveryPickMadeAndToCome) {
    Load_Stopped_Draft();
    const FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    uint16_t location = 0;
    // The state keeps player ids by round and pick, both from 0. The location found for an id
    // packs team and slot together, and the calls below take it apart.
    ASSERT_TRUE(Find_Player_By_ID(&location, state->player_id[0][0]));
    char name[TEXT_BUFFER_SIZE];
    Get_Player_Name_Last_First(Get_Location_Team(location), Get_Location_Slot(location), name);
    std::string position =
        Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS +
                              Get_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location), VITAL_POSITION));
    std::string padded = std::string(position.size() == 1 ? "  " : "") + position;
    With(FANTASY_DRAFT_ORDER_DIALOG_ID, [&](WINDOW_HANDLE d) {
        std::vector<std::string> lines = Lines(d);
        // The whole draft is listed, made or not: 32 x 65 = 2080 lines, with the last at index
        // 2079.
        ASSERT_EQ(lines.size(), 2080u) << "32 clubs, 65 rounds";
        EXPECT_EQ(lines[0], "  1\t" + std::string(name) + "\t" + padded);
        // Index 5 is the sixth pick of round 1. Until it is made, the club's name in brackets
        // stands in for the player and four blanks for the position.
        EXPECT_EQ(lines[5], "  1\t[" + Full_Name(5) + "]\t    ") << "the pick on the clock is to come";
        EXPECT_EQ(lines[2079].substr(0, 3), "65\t") << "two blanks a missing digit only";
        EXPECT_EQ(Send_Dlg_Item_Message(d, ORDER_TEAM_COMBO_ID, CB_GETCURSEL, 0, 0), 32) << "ALL TEAMS";
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, ORDER_TEAM_COMBO_ID)));

        // One club's picks, one a round; a position hides every pick to come.
        Choose(d, ORDER_TEAM_COMBO_ID, 2);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_BOARD_TEAM), 2);
        lines = Lines(d);
        ASSERT_EQ(lines.size(), 65u);
        EXPECT_EQ(lines[1], "  2\t[" + Full_Name(2) + "]\t    ");
        // The filters work together, so the club filter is lifted before the position is tried
        // alone.
        Choose(d, ORDER_TEAM_COMBO_ID, 32);
        Choose(d, ORDER_POSITION_COMBO_ID, Get_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location),
                                                                  VITAL_POSITION));
        lines = Lines(d);
        ASSERT_FALSE(lines.empty());
        // Five clubs have picked so far, so no position can show more than five lines.
        EXPECT_LE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "  1\t" + std::string(name) + "\t" + padded);
        Choose(d, ORDER_POSITION_COMBO_ID, 15);

        // The sort buttons keep their choice; the board stays in pick order.
        struct Sort {
            int button, stored;
        } sorts[] = {{ORDER_PLAYER_ID, 3}, {ORDER_POSITION_SORT_ID, 1}, {ORDER_ROUND_ID, 0}};
        for (const Sort& s : sorts) {
            Send_Message(d, WM_COMMAND, Make_WParam(s.button, BN_CLICKED), 0);
            EXPECT_EQ(Get_User_Preference(PREFERENCE_BOARD_SORT), s.stored);
            EXPECT_EQ(Lines(d)[0], "  1\t" + std::string(name) + "\t" + padded);
        }

        // A pick to come opens nothing; a pick made opens his card and the board is refilled.
        Double_Click(d, 5);
        // Both start at -1, so a card that never opens fails the comparison.
        int card_team = -1, card_slot = -1;
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
            card_team = Get_User_Preference(PREFERENCE_CARD_TEAM);
            card_slot = Get_User_Preference(PREFERENCE_CARD_SLOT);
            End_Dialog(card, 1);
        });
        Double_Click(d, 0);
        EXPECT_EQ(card_team, Get_Location_Team(location));
        EXPECT_EQ(card_slot, Get_Location_Slot(location));
        // Still 2080 lines: the refill replaces the old lines instead of adding to them.
        EXPECT_EQ(Lines(d).size(), 2080u);
    });
}

// Preferences of any value select within the combos; an order byte naming no club is
// nobody's pick; a league without clubs leaves the board empty and the team filter off.
TEST_F(Fantasy_Dialogs, StrayValuesAndAnEmptyLeague) {
    Load_Stopped_Draft();
    // Both values lie outside their combos. The dialog below brings them to the nearest entry, 999
    // to the last team entry, 32, and -4 to position 0.
    Set_User_Preference(PREFERENCE_BOARD_TEAM, 999);
    Set_User_Preference(PREFERENCE_BOARD_POSITION, -4);
    // Changed after loading, which would overwrite it. Entry [1][3] is the fourth pick of the
    // second round, and no club has number 77.
    Get_Fantasy_Draft_State()->order[1][3] = 77;
    EXPECT_EQ(Get_Fantasy_Order_Team(1, 3), NO_TEAM);
    char line[4096];
    // Lines count through the rounds at 32 picks each, so 32 + 3 is the spoilt pick. It still gets
    // its line, with nothing between the brackets.
    EXPECT_EQ(Format_Fantasy_Order_Line(32 + 3, line, sizeof line), 0);
    EXPECT_STREQ(line, "  2\t[]\t    ");
    With(FANTASY_DRAFT_ORDER_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Send_Dlg_Item_Message(d, ORDER_TEAM_COMBO_ID, CB_GETCURSEL, 0, 0), 32);
        EXPECT_EQ(Send_Dlg_Item_Message(d, ORDER_POSITION_COMBO_ID, CB_GETCURSEL, 0, 0), 0);
    });
    // Freeing every slot brings the club count to 0. The draft state is not cleared here, so the
    // board has to come out empty with a draft still loaded.
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        Set_Team_Stat(team, TEAM_CONTROL, CONTROL_FREE_SLOT);
    ASSERT_EQ(Get_Number_Of_Teams(), 0);
    With(FANTASY_DRAFT_ORDER_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_TRUE(Lines(d).empty());
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, ORDER_TEAM_COMBO_ID)));
        Clear_Recorded_Shell_Opens();
        Send_Message(d, WM_COMMAND, Make_WParam(9, BN_CLICKED), 0);
        ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u);
        EXPECT_NE(Get_Recorded_Shell_Opens()[0].find("Help/draftorder.htm"), std::string::npos);
    });
}

// The human club's pick from "Undrafted Players": recorded for it, the computer's picks
// follow through the queue, the open list is refreshed before the club is asked again, and
// its picks summary counts the player.
TEST_F(Fantasy_Dialogs, APickFromTheListLetsTheComputerPickUntilTheUserIsAskedAgain) {
    Load_Stopped_Draft();
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 5);
    // Set before the dialog opens, because the list starts on the remembered group.
    Set_Player_List_Remembered(GROUP_UNDRAFTED);
    Clear_Headless_Messages();
    int id = 0, rows_before = 0;
    With(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        LISTVIEW* list = Get_Player_List_View();
        rows_before = static_cast<int>(Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0));
        Select_Listview_Player(list->control, 0, 0);
        // The row was selected by code, so the controls are brought up to date by hand before the
        // action button is tested.
        Update_Player_List_Controls(d);
        ASSERT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, LIST_ACTION_ID)));
        // Kept from before the pick, to be compared after the dialog with the id recorded for club
        // 5.
        id = Get_Player_ID(0, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);
        // The pick only marks where the player will go. He stays in team 0, slot 0, which is why
        // he can still be read there.
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DESTINATION_TEAM), 5);
        std::string summary(256, '\0');
        Get_Dlg_Item_Text(d, LIST_FANTASY_TEXT_ID, summary.data(), 256);
        std::string position = Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + Get_Player_Vital_Stat(0, 0, VITAL_POSITION));
        EXPECT_NE(summary.find("1 " + position + "\n"), std::string::npos) << summary;
        // The queue, as the main window takes its posts.
        unsigned message = 0;
        // No main loop runs here, so the test empties the queue itself. WM_USER moves the draft on
        // and other messages are dropped; the loop ends once nothing more is posted, with club 5
        // on the clock again.
        while (Take_Posted_Message(&message))
            if (message == WM_USER)
                Continue_Fantasy_Draft();
        EXPECT_EQ(Get_Fantasy_Draft_Team_On_Clock(), 5);
        // The draft's pool: the clubs, the free agents and the college prospects of 38..40.
        int undrafted = 0;
        // Counts the pool from the league data, independently of the list. Slots below the free
        // agents count only for active clubs, and the hall of fame is left out.
        for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
            for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
                if (team != HALL_OF_FAME_TEAM && (team >= FREE_AGENT_TEAM || Is_Active_Team(team)) &&
                    Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)) &&
                    Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_DESTINATION_TEAM) ==
                        FANTASY_NOT_DRAFTED)
                    ++undrafted;
        // One row went to club 5's own pick. Anything below rows_before - 1 must therefore be the
        // computer's doing.
        EXPECT_LT(undrafted, rows_before - 1) << "the computer took some of them";
        EXPECT_EQ(static_cast<int>(Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0)), undrafted)
            << "refreshed before the prompt";
    });
    const FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    EXPECT_EQ(state->player_id[0][5], id);
    EXPECT_EQ(state->round, 1);
    // In a reversed round club 5 comes at 31 - 5 = 26, counted from 0. The computer has made 26
    // picks to finish round 1 and 26 more in round 2 by then. The caption counts from 1, hence
    // "Round 2 / Pick 27".
    EXPECT_EQ(state->pick, 26) << "reversed: club 5 picks 27th in the second round";
    const auto& shown = Get_Headless_Messages();
    ASSERT_FALSE(shown.empty());
    // The prompt is the latest message, so the last one is checked, whatever was shown before it.
    EXPECT_EQ(shown.back().caption, "Round 2 / Pick 27");
}
