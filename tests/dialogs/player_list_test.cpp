// The sortable player list on the built-in league: the group entries and the separator,
// the filters (a fantasy draft reads the drafted club), the side panel, the notices and
// buttons by use, what each free agent is listed at, signing, releasing, drafting from the
// board of a draft under way, a fantasy pick, a card that changed the player, the columns,
// help and resizing, and the titles.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/player_card.h"
#include "dialogs/player_list.h"
#include "dialogs/trade_support.h"
#include "draw/app_fonts.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/shell_open.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "players/fantasy_draft.h"
#include "players/yearly_step.h"
#include "shell/column_sets.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/listview.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/draft_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Drives the sortable player list through the window messages a user's clicks would cause, and
// checks the rows, texts, buttons and league data that result. A test sets up league state, then
// opens the dialog with a script that runs while the dialog is up; afterwards it compares what the
// list shows with what the league functions report. The league, the user preferences and the list
// view behind Get_Player_List_View are global, so the fixture loads and sets them anew for each
// test, and a test that needs a clean start between cases reloads the league itself. The draft
// tests build on the same fixture, with a league that a command line tool has taken into a running
// college draft.
const std::string LEAGUE = std::string(REVIZ_SEED_LEAGUE);

// Handles nothing itself, so commands or posted messages that reach the main window have no effect
// of its own on a test.
LRESULT Plain_Main(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Def_Window_Proc(window, message, wparam, lparam);
}

// Owns the surroundings the dialog needs: a working folder, a loaded league, a main window, fonts
// and brushes. The helpers are static where they need just the dialog handle or the global list
// view.
class Player_List : public Window_Test {
protected:
    // Order matters here: the working folder comes first, then the league, then the main window,
    // and the fonts and brushes are made before a test can open a dialog. The preferences are set
    // after the load and make team 0 the human club, both owned and viewed.
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_.reset(new Scoped_Game_Dir(
            {"Ridoziza/Helmets", "names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}));
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Register_Window_Class({"ListTestMain", 0, Plain_Main, 0, nullptr});
        main = Create_Window("ListTestMain", "main", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 676, nullptr, 0, nullptr);
        Set_Main_Window(main);
        Load_App_Fonts();
        Create_Dialog_Brushes();
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_LIST_POSITION, ANY_POSITION_FILTER);
        Set_Player_List_Remembered(0);
        // Cleared last, so the tests that expect exactly one message count from zero and not from
        // whatever the setup reported.
        Clear_Headless_Messages();
    }
    // Undoes the setup roughly in reverse. The registered main window is set to null before the
    // window is destroyed, so nothing can pick up a handle to a dead window in between.
    void TearDown() override {
        Delete_Dialog_Brushes();
        Free_App_Fonts(1);
        Set_Main_Window(nullptr);
        Destroy_Window(main);
        window.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // Shows one use of the list and runs the script on it. The script is registered under
    // SORTABLE_STATS_DIALOG_ID whichever use is asked for, since the free agents and the college
    // draft run in the same dialog. Capturing the script by reference holds because Show_Dialog
    // runs it before Open returns.
    void Open(int dialog_id, const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(SORTABLE_STATS_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            // Closes the dialog with its button 1 unless the script or the dialog itself has ended
            // it already. A failed ASSERT inside a script leaves just the script, so this click
            // still goes out and the test does not hang in the dialog.
            if (Is_Window(d) && Is_Window_Visible(d))
                Send_Message(d, WM_COMMAND, Make_WParam(1, BN_CLICKED), 0);
        });
        Show_Dialog(nullptr, dialog_id);
    }
    // Asks the list control itself, so it counts what is shown and not what the league holds. It
    // needs the dialog open, because the control goes away with it.
    static int Rows() { return static_cast<int>(Send_Message(Get_Player_List_View()->control, LVM_GETITEMCOUNT, 0, 0)); }
    static std::string Text(WINDOW_HANDLE d, int id) {
        char text[512] = "";
        Get_Dlg_Item_Text(d, id, text, sizeof text);
        return text;
    }
    // CB_SETCURSEL does not make a combo box notify its parent, so the CBN_SELCHANGE a user's
    // choice would cause is sent by hand; without it the list would keep its old rows.
    static void Choose_Entry(WINDOW_HANDLE d, int index) {
        Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_TEAM_COMBO_ID, CBN_SELCHANGE), 0);
    }
    // The item data, not the position in the combo, tells which team or group an entry stands for;
    // a team's entry holds GROUP_TEAM_ENTRY plus the team number.
    static int Entry_Data(WINDOW_HANDLE d, int index) {
        return static_cast<int>(Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    }
    static int Current_Entry(WINDOW_HANDLE d) {
        return static_cast<int>(Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETCURSEL, 0, 0));
    }
    // Selects and focuses row 0 by changing the item state, as a click on it would. The mask names
    // the same two bits as the state, so other state bits are left alone. What row 0 holds depends
    // on the current sort.
    static void Select_First_Row() {
        LIST_VIEW_ITEM item{};
        item.state = item.state_mask = LVIS_SELECTED | LVIS_FOCUSED;
        Send_Message(Get_Player_List_View()->control, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    }
    static bool Enabled(WINDOW_HANDLE d, int id) { return Is_Window_Enabled(Get_Dlg_Item(d, id)); }
    static int Count_Team(int team) { return Get_Number_Of_Players(static_cast<TNUM>(team)); }
    std::unique_ptr<Scoped_Main_Window> window;
    WINDOW_HANDLE main = nullptr;
    std::unique_ptr<Scoped_Game_Dir> game_dir_;  // the working folder: what the test needs of the game folder
};

// Adds up the rosters of one conference as the expected row count for its group. A conference has
// four divisions, so the division number divided by 4 gives it: divisions 0 to 3 yield 0, and
// division 5 yields 5 / 4 = 1.
int Conference_Players(int conference) {
    int count = 0;
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        if (Get_Team_Stat(t, TEAM_DIVISION) / 4 == conference)
            count += Get_Number_Of_Players(static_cast<TNUM>(t));
    return count;
}

// Where the drafting board stood when the user was asked for his next pick.
WINDOW_HANDLE drafting_board = nullptr;
// Written by Note_Board_At_Prompt and read once the dialog has closed. The count of prompts is set
// back to 0 before each case, as the variables outlive a single test.
RECT board_at_prompt{};
int prompts = 0;
// Takes the place of the message box service while a pick is made. It counts the boxes whose
// caption begins with "Round ", the prompt for the user's next pick, and notes where the board
// stands at that moment; any other box is just answered with OK.
int Note_Board_At_Prompt(const char*, const char* caption, unsigned) {
    if (std::string(caption).rfind("Round ", 0) == 0) {
        ++prompts;
        Get_Window_Rect(drafting_board, &board_at_prompt);
    }
    return IDOK;
}

// The team a player is on; -1 when he is nowhere.
int Team_Of(int id) {
    // Receives team and slot packed into one number, which Get_Location_Team and Get_Location_Slot
    // take apart. It has a meaning only when the lookup succeeds.
    uint16_t location = 0;
    if (!Find_Player_By_ID(&location, id))
        return -1;
    return Get_Location_Team(location);
}

// Removes from the last slot down, so the players in the lower slots keep their places. The count
// is read again after each removal, and a roster already at or below the size is left as it is.
void Shrink_Roster(int team, int size) {
    while (Get_Number_Of_Players(static_cast<TNUM>(team)) > size)
        Remove_Player_Slot(static_cast<TNUM>(team), static_cast<INDEX>(Get_Number_Of_Players(static_cast<TNUM>(team)) - 1));
}
}  // namespace

// The combo holds the teams first, at indexes 0 to teams - 1, and then four more entries. A
// fantasy draft swaps the two conferences for the drafted and the undrafted players; the separator
// and the entry for all active players stay in place.
TEST_F(Player_List, GroupEntriesFollowTheTeams) {
    int teams = Get_Number_Of_Teams();
    ASSERT_EQ(Get_Number_Of_Leagues(), 2);
    char conference[64];
    Get_League_Name(0, conference);
    for (bool fantasy : {false, true}) {
        Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, fantasy ? 1 : 0);
        std::vector<int> expected = fantasy ? std::vector<int>{GROUP_SEPARATOR, GROUP_DRAFTED, GROUP_UNDRAFTED, GROUP_ALL_ACTIVE}
                                            : std::vector<int>{GROUP_SEPARATOR, GROUP_CONFERENCE, GROUP_CONFERENCE + 1,
                                                               GROUP_ALL_ACTIVE};
        Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            ASSERT_EQ(Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETCOUNT, 0, 0), teams + 4);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(Entry_Data(d, teams + i), expected[i]) << fantasy << " " << i;
            char text[128] = "";
            Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETLBTEXT, static_cast<WPARAM>(teams), reinterpret_cast<LPARAM>(text));
            // The separator is an entry of blanks, found at index teams right behind the last
            // team.
            EXPECT_STREQ(text, "       ");
            if (!fantasy) {
                Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETLBTEXT, static_cast<WPARAM>(teams + 1),
                                      reinterpret_cast<LPARAM>(text));
                EXPECT_EQ(std::string(text), std::string(conference) + " Players");
            }
        });
    }
}

// The team combo is drawn by the dialog: the user's club with its helmet at the row's end,
// any other row without one.
TEST_F(Player_List, TheTeamComboShowsTheUsersHelmet) {
    // Sends the dialog a draw request made by hand for a bitmap in memory, so the result can be
    // read pixel by pixel without depending on what the screen shows.
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        WINDOW_HANDLE combo = Get_Dlg_Item(d, LIST_TEAM_COMBO_ID);
        int height = static_cast<int>(Send_Message(combo, CB_GETITEMHEIGHT, 0, 0));
        // Checked before the bitmap and the device context exist, so that leaving the script here
        // leaks neither.
        ASSERT_GT(height, 4);
        BITMAP_HANDLE bitmap = Create_Bitmap(300, height);
        DC_HANDLE dc = Create_Memory_DC(nullptr);
        Select_Bitmap(dc, bitmap);
        // Row 0 is the user's club and row 1 another one. Both are drawn on the same bitmap with
        // no clearing in between, so row 1 must also paint over the helmet that row 0 left there.
        for (unsigned row : {0u, 1u}) {
            DRAW_ITEM_RECORD record{ODT_COMBOBOX, LIST_TEAM_COMBO_ID, row, ODA_DRAWENTIRE, 0, combo, dc,
                                    RECT{0, 0, 300, height}, 1000 + row};
            Send_Message(d, WM_DRAWITEM, LIST_TEAM_COMBO_ID, reinterpret_cast<LPARAM>(&record));
            // The top right corner serves as the background colour. It lies outside the strip
            // searched below, which ends at x = 297.
            COLORREF back = Get_Pixel(dc, 299, 0);
            int drawn = 0;
            // The helmet's place is a strip about as wide as the row is high. For a height of 16,
            // x runs from 300 - 16 - 2 = 282 to 297.
            for (int x = 300 - height - 2; x < 298; ++x)
                for (int y = 0; y < height; ++y)
                    drawn += Get_Pixel(dc, x, y) != back;
            EXPECT_EQ(drawn > 0, row == 0) << row;
        }
        Delete_DC(dc);
        Delete_Bitmap(bitmap);
    });
}

// Index teams is the separator. Choosing it must move the selection on to a real entry, and which
// one depends on where the selection came from.
TEST_F(Player_List, TheSeparatorIsNeverKept) {
    int teams = Get_Number_Of_Teams();
    char conference[64];
    Get_League_Name(0, conference);
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        struct Case {
            int from, expected;
        } cases[] = {
            {teams - 1, teams + 1},  // down from the last team: the next entry, applied
            {teams + 2, teams - 1},  // up from a group: the nearest team
            {3, 3},                  // from elsewhere: back where it was
        };
        // Each case first chooses its own starting entry, so it does not depend on where the case
        // before it ended.
        for (const Case& c : cases) {
            Choose_Entry(d, c.from);
            Choose_Entry(d, teams);
            EXPECT_EQ(Current_Entry(d), c.expected) << c.from;
        }
        // Landing on the next entry is not enough: the title, the rows and the viewed team must
        // follow too, just as if the first conference had been chosen directly.
        Choose_Entry(d, teams - 1);
        Choose_Entry(d, teams);
        char title[128] = "";
        Get_Window_Text(d, title, sizeof title);
        EXPECT_EQ(std::string(title), std::string("Sortable Stats: ") + conference);
        EXPECT_EQ(Rows(), Conference_Players(0));
        EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), -1) << "a group views no team";
        Choose_Entry(d, 5);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 5);
        EXPECT_EQ(Rows(), Count_Team(5));
    });
}

// With team 0 on view the button has nothing to do and says so. From team 4 it goes back to team 0
// in silence, which the unchanged count of one message shows.
TEST_F(Player_List, ViewMyTeam) {
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_VIEW_MY_TEAM_ID, BN_CLICKED), 0);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "View My Team");
        EXPECT_EQ(Get_Headless_Messages()[0].text, "The team you control is already being displayed.");
        Choose_Entry(d, 4);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_VIEW_MY_TEAM_ID, BN_CLICKED), 0);
        EXPECT_EQ(Entry_Data(d, Current_Entry(d)), GROUP_TEAM_ENTRY + 0);
        EXPECT_EQ(Rows(), Count_Team(0));
        EXPECT_EQ(Get_Headless_Messages().size(), 1u);
    });
}

// Compares the rows of each kind of group with counts taken straight from the rosters. The total
// for all active players starts with the free agents and adds the teams.
TEST_F(Player_List, EachGroupListsItsPlayers) {
    int teams = Get_Number_Of_Teams();
    int all = Count_Team(FREE_AGENT_TEAM);
    for (int t = 0; t < teams; ++t)
        all += Count_Team(t);
    int quarterbacks = 0;
    for (int s = 0; s < Count_Team(2); ++s)
        quarterbacks += Get_Player_Vital_Stat(2, static_cast<INDEX>(s), VITAL_POSITION) == 0;
    // The global list view; its address can be taken before the dialog opens, but its control is
    // there to ask only while the dialog is up.
    LISTVIEW* list = Get_Player_List_View();
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE) {
        struct Case {
            int group, position, rows;
        } cases[] = {{2, ANY_POSITION_FILTER, Count_Team(2)},
                     {2, 0, quarterbacks},
                     {GROUP_ALL_ACTIVE, ANY_POSITION_FILTER, all},
                     {GROUP_CONFERENCE + 1, ANY_POSITION_FILTER, Conference_Players(1)},
                     {GROUP_FREE_AGENTS, ANY_POSITION_FILTER, Count_Team(FREE_AGENT_TEAM)},
                     {GROUP_DRAFT_POOL, ANY_POSITION_FILTER, Get_Draft_Pool_Size()}};
        for (const Case& c : cases) {
            // Writes the filter straight into the list view, the group in owner_data[0] and the
            // position in owner_data[1], and refills. This reaches groups the team combo does not
            // offer, such as the free agents and the draft pool.
            list->owner_data[0] = c.group;
            list->owner_data[1] = c.position;
            EXPECT_TRUE(Fill_Player_List(list));
            EXPECT_EQ(Rows(), c.rows) << c.group << " " << c.position;
        }
        // An unknown group keeps the rows and says so in the log.
        list->owner_data[0] = 7777;
        // The case before this one was the draft pool, so its rows are the ones that must still be
        // there after the refusal.
        EXPECT_FALSE(Fill_Player_List(list));
        EXPECT_EQ(Rows(), Get_Draft_Pool_Size());
    });
}

// In a fantasy draft a player stays on his old roster and VITAL_DESTINATION_TEAM tells who has
// drafted him. A team's entry therefore lists whom it has picked, not who is on its roster.
TEST_F(Player_List, AFantasyDraftListsByTheDraftingClub) {
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    Clear_Fantasy_Draft_Picks();
    // Team 3 has drafted two of team 1's players, a free agent and a college prospect of
    // team 38; the draft deals out the prospects of teams 38..40 too, never the hall of fame.
    ASSERT_GT(Count_Team(38), 0);
    // The cases ask for slot 0 of teams 38 and 39 by name, so both need at least one prospect.
    ASSERT_GT(Count_Team(39), 0);
    Set_Player_Vital_Stat(1, 0, VITAL_DESTINATION_TEAM, 3);
    Set_Player_Vital_Stat(1, 1, VITAL_DESTINATION_TEAM, 3);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_DESTINATION_TEAM, 3);
    Set_Player_Vital_Stat(38, 0, VITAL_DESTINATION_TEAM, 3);
    // Everybody the draft can deal out: the free agents, the draft pool and the active teams.
    int all = Count_Team(FREE_AGENT_TEAM) + Get_Draft_Pool_Size();
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        all += Count_Team(t);
    int conference = Get_Team_Stat(1, TEAM_DIVISION) / 4;
    LISTVIEW* list = Get_Player_List_View();
    // Searches the rows for one player. A row's item parameter is team * 100 + slot, so slot 0 of
    // team 38 is found as 3800.
    auto listed = [&](int team, int slot) {
        int rows = Rows();
        for (int row = 0; row < rows; ++row) {
            LIST_VIEW_ITEM item{};
            item.mask = LVIF_PARAM;
            item.item = row;
            Send_Message(list->control, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
            if (static_cast<int>(item.param) == team * 100 + slot)
                return true;
        }
        return false;
    };
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        // Team 1 lists nobody, since it has picked nobody, although its own roster is full of
        // players. The conference entries count drafted players by the roster they come from: team
        // 1's two are there, but not the free agent or the prospect that team 3 took as well. The
        // free agents are listed in full, the drafted one included.
        struct Case {
            int group, rows;
            bool prospect_38, prospect_39;  // the drafted one of team 38, an undrafted one of 39
        } cases[] = {{3, 4, true, false},
                     {1, 0, false, false},
                     {GROUP_DRAFTED, 4, true, false},
                     {GROUP_UNDRAFTED, all - 4, false, true},
                     {GROUP_ALL_ACTIVE, all, true, true},
                     {GROUP_CONFERENCE + conference, 2, false, false},
                     {GROUP_CONFERENCE + 1 - conference, 0, false, false},
                     {GROUP_FREE_AGENTS, Count_Team(FREE_AGENT_TEAM), false, false}};
        for (const Case& c : cases) {
            list->owner_data[0] = c.group;
            EXPECT_TRUE(Fill_Player_List(list));
            EXPECT_EQ(Rows(), c.rows) << c.group;
            EXPECT_EQ(listed(38, 0), c.prospect_38) << c.group;
            EXPECT_EQ(listed(39, 0), c.prospect_39) << c.group;
        }
        // The summary is written for the remembered group, so it is set before the call. Team 3
        // gets a heading with its short name; team 4 has picked nobody and shows "None" after the
        // first line break.
        Set_Player_List_Remembered(3);
        Show_Fantasy_Picks_Summary(d);
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Short_Name(3, name);
        std::string summary = Text(d, LIST_FANTASY_TEXT_ID);
        EXPECT_EQ(summary.rfind(std::string(name) + " Picks:\n", 0), 0u) << summary;
        Set_Player_List_Remembered(4);
        Show_Fantasy_Picks_Summary(d);
        EXPECT_EQ(Text(d, LIST_FANTASY_TEXT_ID).substr(Text(d, LIST_FANTASY_TEXT_ID).find('\n') + 1), "None");
    });
    std::string counts;
    Append_Fantasy_Pick_Counts(&counts, 3);
    // The counts take one line for each position with at least one pick, so the line breaks must
    // match the number of such positions among 0 to 14.
    int expected_lines = 0;
    for (int position = 0; position < 15; ++position)
        expected_lines += Count_Fantasy_Drafted_At_Position(3, position) > 0;
    EXPECT_EQ(static_cast<int>(std::count(counts.begin(), counts.end(), '\n')), expected_lines) << counts;
    // The free-agent list during a fantasy draft lists the free agents.
    Script_Dialog(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Rows(), Count_Team(FREE_AGENT_TEAM));
        End_Dialog(d, 1);
    });
    Show_Dialog(nullptr, FREE_AGENTS_DIALOG_ID);
}

// The room is given in thousands: 1234 reads as $1,234,000. A negative room loses its sign and is
// worded as OVER instead, so -56 becomes $56,000 OVER; zero is worded as OVER too.
TEST_F(Player_List, PayrollLines) {
    char text[128];
    struct Case {
        long long room;
        const char* text;
    } cases[] = {{1234, "$1,234,000 under salary cap"}, {0, "$0,000 OVER salary cap"}, {-56, "$56,000 OVER salary cap"}};
    for (const Case& c : cases) {
        Format_Payroll_Room(text, sizeof text, c.room);
        EXPECT_STREQ(text, c.text);
    }
    // Team -1 is what a group view leaves as the viewed team, and it has no payroll to show.
    Format_Payroll_Line(text, sizeof text, -1);
    EXPECT_STREQ(text, "");
    // Without a salary cap the line speaks of the club's budget. Whether that is under or over
    // depends on the league's own figures, so either wording passes.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Format_Payroll_Line(text, sizeof text, 0);
    EXPECT_TRUE(std::string(text).rfind("Under budget by $", 0) == 0 || std::string(text).rfind("Over budget by $", 0) == 0)
        << text;
}

// The minimum roster is 51 outside the college draft and 48 while it runs. Release is on above the
// minimum and off at or below it: 60 players allow it, 51 in round 7 do not.
TEST_F(Player_List, RosterNoticesAndTheReleaseButton) {
    struct Case {
        int size;
        int round;  // 7: no college draft
        const char* notice;
        bool release;
    } cases[] = {
        {95, 7, "Teams may not have more than 100 players under contract.", true},
        {60, 7, "Drag the corner of this dialog box to make it wider as needed.", true},
        {51, 7, "This team is at the minimum of 51 players on the roster.", false},
        {50, 7, "This team is below the minimum roster size.", false},
        {48, 4, "This team is at the minimum of 48 players on the roster.", false},
    };
    for (const Case& c : cases) {
        // Each case moves or removes players, so it starts from a fresh league. The settings
        // follow the load, so they hold whatever the file brings with it.
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, c.round);
        Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
        // Fills the roster by taking the last player of team 1 until it is empty, then of team 2
        // and so on. If the roster is already larger than wanted, this does nothing and
        // Shrink_Roster cuts it; one of the two brings it to the exact size.
        for (int from = 1; Count_Team(0) < c.size; ++from)
            while (Count_Team(0) < c.size && Count_Team(from) > 0)
                Add_Player_To_Team(0, from, Count_Team(from) - 1);
        Shrink_Roster(0, c.size);
        Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            // With a row selected, a Release that is off speaks of the roster size and not of a
            // missing selection.
            Select_First_Row();
            EXPECT_EQ(Text(d, LIST_NOTICE_TEXT_ID), c.notice) << c.size;
            EXPECT_EQ(Enabled(d, LIST_ACTION_ID), c.release) << c.size;
            EXPECT_EQ(Text(d, LIST_COUNT_TEXT_ID), "Player #1 of " + std::to_string(c.size));
        });
    }
}

// A group view has no club of its own: Release stays off whoever is selected, and the
// command sent all the same releases nobody of a computer club.
TEST_F(Player_List, NoReleaseFromAGroupView) {
    // A computer club is used because its players must not be within the user's reach through a
    // view that happens to show them.
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_COMPUTER);
    for (int group : {GROUP_ALL_ACTIVE, GROUP_CONFERENCE + Get_Team_Stat(1, TEAM_DIVISION) / 4}) {
        int before = Count_Team(1);
        Set_Player_List_Remembered(group);
        Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            Select_Listview_Player(Get_Player_List_View()->control, 1, 0);
            // Brings the buttons and the side panel in line with the selection just made in code,
            // before they are looked at.
            Update_Player_List_Controls(d);
            EXPECT_FALSE(Enabled(d, LIST_ACTION_ID)) << group;
            // Had the command asked for confirmation, it would have been told yes. The unchanged
            // roster thus shows that the release was not carried out, not that it was turned down.
            Queue_Message_Box_Answer(IDYES);
            Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);
        });
        Clear_Headless_Messages();
        EXPECT_EQ(Count_Team(1), before) << group;
    }
}

// One dialog serves three uses, told apart here by the caption of the action button, by which
// controls are present, and by when the button is on.
TEST_F(Player_List, ButtonsByUse) {
    Open(FREE_AGENTS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, LIST_ACTION_ID), "Sign");
        EXPECT_FALSE(Enabled(d, LIST_ACTION_ID));
        // The free-agent use has no team combo at all, so the lookup yields null; a hidden or
        // disabled combo would still be found.
        EXPECT_EQ(Get_Dlg_Item(d, LIST_TEAM_COMBO_ID), nullptr);
        Select_First_Row();
        EXPECT_TRUE(Enabled(d, LIST_ACTION_ID));
        EXPECT_TRUE(Enabled(d, LIST_SCOUTING_ID));
        EXPECT_EQ(Text(d, LIST_COUNT_TEXT_ID), "");
        char title[64] = "";
        Get_Window_Text(d, title, sizeof title);
        EXPECT_STREQ(title, "Free Agents");
    });
    // Round 7 means no draft is running and round 0 is the first round, so the same selected
    // prospect can be drafted in the second pass alone.
    for (int round : {7, 0}) {
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, round);
        Open(COLLEGE_DRAFT_LIST_ID, [&](WINDOW_HANDLE d) {
            EXPECT_EQ(Text(d, LIST_ACTION_ID), "Draft");
            EXPECT_EQ(Get_Dlg_Item(d, LIST_SEASON_COMBO_ID), nullptr);
            Select_First_Row();
            EXPECT_EQ(Enabled(d, LIST_ACTION_ID), round == 0) << "only while the draft runs";
        });
    }
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    Clear_Fantasy_Draft_Picks();
    // Two players of team 0 now differ just in having been drafted: slot 0 by team 2, slot 1 by
    // nobody. All active players are listed so that both can be selected.
    Set_Player_Vital_Stat(0, 0, VITAL_DESTINATION_TEAM, 2);
    Set_Player_List_Remembered(GROUP_ALL_ACTIVE);
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Select_Listview_Player(Get_Player_List_View()->control, 0, 0);
        Update_Player_List_Controls(d);
        EXPECT_EQ(Text(d, LIST_ACTION_ID), "Draft");
        EXPECT_FALSE(Enabled(d, LIST_ACTION_ID)) << "already drafted";
        Select_Listview_Player(Get_Player_List_View()->control, 0, 1);
        Update_Player_List_Controls(d);
        EXPECT_TRUE(Enabled(d, LIST_ACTION_ID));
    });
}

// A declined offer must leave pool, roster and cash alone; an accepted one moves one player and
// takes his bonus from the club's cash. Declining comes first, so the second case still finds the
// pool at its starting size.
TEST_F(Player_List, SigningAFreeAgent) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 90000000);
    // A cap this high keeps the salary cap out of the test, just as the large cash sum keeps the
    // debt check out.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 2000000000);
    // Values the league would not ask for, planted on one free agent. If they are gone once the
    // list is open, opening it has worked out his demands again.
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT, 7);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS, 99999);
    int pool = Count_Team(FREE_AGENT_TEAM);
    int roster = Count_Team(0);
    struct Case {
        int button;
        bool joins;
    } cases[] = {{OFFER_DECLINE_ID, false}, {OFFER_ACCEPT_ID, true}};
    for (const Case& c : cases) {
        int cash = Get_Team_Financial_Stat(0, FINANCE_CASH);
        int id = 0, bonus = 0;
        Open(FREE_AGENTS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            // Opening asked every free agent anew.
            EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_CONTRACT_YEARS_LEFT),
                      Get_Contract_Length_Demand(FREE_AGENT_TEAM, 0));
            EXPECT_LT(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_SIGNING_BONUS), 99999);
            Select_First_Row();
            int team = 0, slot = 0;
            Get_Listview_Selected_Player(Get_Player_List_View()->control, &team, &slot);
            // The ID is kept because team and slot no longer point at him once he has moved to the
            // user's roster.
            id = Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
            // Must be registered before the click: the offer opens and closes inside the
            // Send_Message below, which does not return until it is done.
            Script_Dialog(CONTRACT_OFFER_DIALOG_ID, [&](WINDOW_HANDLE offer) {
                // Read before the button is pressed, while the player is still a free agent in
                // this slot.
                bonus = Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_SIGNING_BONUS);
                Send_Message(offer, WM_COMMAND, Make_WParam(c.button, BN_CLICKED), 0);
            });
            Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);
            EXPECT_EQ(Rows(), Count_Team(FREE_AGENT_TEAM));
        });
        uint16_t location = 0;
        ASSERT_TRUE(Find_Player_By_ID(&location, id));
        EXPECT_EQ(Get_Location_Team(location) == 0, c.joins);
        EXPECT_EQ(Count_Team(FREE_AGENT_TEAM), c.joins ? pool - 1 : pool);
        EXPECT_EQ(Count_Team(0), c.joins ? roster + 1 : roster);
        // The bonus is held in thousands and the cash in dollars, so a bonus of 250 costs 250,000.
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), c.joins ? cash - bonus * 1000 : cash);
        if (c.joins) {
            EXPECT_EQ(Get_Player_Vital_Stat(0, Get_Location_Slot(location), VITAL_WEEKS_WITH_TEAM), 0);
        }
    }
}

// The sort that orders the pool for the list tops a thin pool up with new players; each of
// them is listed at what he asks, like every other free agent, and not at the minimum
// contract he was made with.
TEST_F(Player_List, EveryFreeAgentIsListedAtWhatHeAsks) {
    // Empties three positions so that the sort has to refill them. Going from the last slot down
    // means a removal cannot shift a player who has not been looked at yet.
    for (int s = Count_Team(FREE_AGENT_TEAM) - 1; s >= 0; --s) {
        int position = Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(s), VITAL_POSITION);
        if (position == POS_WR || position == POS_K || position == POS_P)
            Remove_Player_Slot(FREE_AGENT_TEAM, static_cast<INDEX>(s));
    }
    // The IDs before the dialog opens; a listed player missing from this set was added by the
    // sort.
    std::set<int> in_pool;
    for (int s = 0; s < Count_Team(FREE_AGENT_TEAM); ++s)
        in_pool.insert(Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(s)));
    int added = 0;
    Open(FREE_AGENTS_DIALOG_ID, [&](WINDOW_HANDLE) {
        LISTVIEW* list = Get_Player_List_View();
        int column = Find_Listview_Column(COLUMN_CAP_IMPACT, list);
        ASSERT_GE(column, 0);
        ASSERT_EQ(Rows(), Count_Team(FREE_AGENT_TEAM));
        for (int row = 0; row < Rows(); ++row) {
            LIST_VIEW_ITEM item{};
            item.mask = LVIF_PARAM;
            item.item = row;
            Send_Message(list->control, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
            ASSERT_EQ(item.param / 100, FREE_AGENT_TEAM);
            // Undoes the packing of the row's parameter: dividing by 100 gives the team and the
            // remainder gives the slot.
            INDEX slot = static_cast<INDEX>(item.param % 100);
            char listed[LISTVIEW_TEXT_SIZE] = "";
            // The same item structure is used again for the text; the column goes in as the
            // sub-item, and the buffer and its size tell the control where to write.
            item.sub_item = column;
            item.text = listed;
            item.text_max = sizeof listed;
            Send_Message(list->control, LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            // What he asks when the user makes him an offer.
            Begin_Contract_Offer(FREE_AGENT_TEAM, slot);
            // No offer dialog is open, hence the null window. The column value read next is the
            // player's demand at the moment of an offer, and the list must have shown the same
            // text.
            Update_Contract_Offer_Buttons(nullptr);
            char asked[LISTVIEW_TEXT_SIZE] = "";
            Get_Player_Column_Value(asked, COLUMN_CAP_IMPACT, FREE_AGENT_TEAM, slot);
            bool new_here = in_pool.count(Get_Player_ID(FREE_AGENT_TEAM, slot)) == 0;
            added += new_here ? 1 : 0;
            EXPECT_STREQ(listed, asked) << "slot " << static_cast<int>(slot) << (new_here ? ", added by the sort" : "");
        }
    });
    // The three positions were empty, so the sort has to add the full minimum of each. With
    // minimums of 5, 2 and 2 that would be 9 players, and one more would mean another position had
    // been topped up as well.
    EXPECT_EQ(added, POSITION_MINIMUM_COUNT[POS_WR] + POSITION_MINIMUM_COUNT[POS_K] + POSITION_MINIMUM_COUNT[POS_P]);
}

// Each case breaks one rule and keeps the other two: the week is too late, the cash is below zero,
// or the roster is full. The caption of the single message tells which rule stopped the signing.
TEST_F(Player_List, SigningIsRefusedAfterTheDeadlineInDebtAndWithAFullRoster) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    struct Case {
        int week;
        int cash;
        int roster;
        const char* caption;
    } cases[] = {{13, 1000000, 0, "Trading Deadline"}, {0, -1, 0, "Debt"}, {0, 90000000, 100, "Too Many Players"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_Team_Financial_Stat(0, FINANCE_CASH, c.cash);
        // A roster of 0 in the table means the roster is left as loaded; otherwise players are
        // moved over from the other teams until the number is reached.
        for (int from = 1; c.roster && Count_Team(0) < c.roster; ++from)
            while (Count_Team(0) < c.roster && Count_Team(from) > 0)
                Add_Player_To_Team(0, from, Count_Team(from) - 1);
        ASSERT_TRUE(c.roster == 0 || Count_Team(0) == c.roster);
        Clear_Headless_Messages();
        int pool = Count_Team(FREE_AGENT_TEAM);
        Open(FREE_AGENTS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            Select_First_Row();
            Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);  // no offer opens
        });
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.caption;
        EXPECT_EQ(Get_Headless_Messages()[0].caption, c.caption);
        EXPECT_EQ(Count_Team(FREE_AGENT_TEAM), pool);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), c.cash) << "nothing paid";
    }
}

// Follows the number of rows through three steps. Starting with 53 players, the release leaves 52
// rows; a card that removes a teammate leaves the 52 rows although the team is down to 51; the
// card that changes the player brings the list to 51.
TEST_F(Player_List, ReleaseAndACardThatChangedThePlayer) {
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        int rows = Rows();
        Select_Listview_Player(Get_Player_List_View()->control, 0, 2);
        // The release asks for confirmation, so the answer has to be waiting before the command is
        // sent.
        Queue_Message_Box_Answer(IDYES);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);
        EXPECT_EQ(Rows(), rows - 1) << "refreshed in place";
        // A card that changes nothing of the player refreshes nothing (a teammate leaving
        // leaves the rows as they were).
        Select_Listview_Player(Get_Player_List_View()->control, 0, 3);
        // Stands in for a card during which the roster changes but the player on the card does
        // not. The last slot is taken so that slot 3 keeps its player.
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
            Remove_Player_Slot(0, static_cast<INDEX>(Get_Number_Of_Players(0) - 1));
            End_Dialog(card, 1);
        });
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_SCOUTING_ID, BN_CLICKED), 0);
        EXPECT_EQ(Rows(), rows - 1);
        // A card that changed him refreshes the list and selects him again.
        int id = Get_Player_ID(0, 3);
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
            // The list passes the player to the card through these two preferences, so the script
            // changes the very player the card was opened for.
            Set_Player_Vital_Stat(static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM)),
                                  static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT)), VITAL_WEIGHT, 333);
            End_Dialog(card, 1);
        });
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_SCOUTING_ID, BN_CLICKED), 0);
        EXPECT_EQ(Rows(), Count_Team(0));
        int team = 0, slot = 0;
        ASSERT_GE(Get_Listview_Selected_Player(Get_Player_List_View()->control, &team, &slot), 0);
        // Compared by ID, as a refresh may put him in another row.
        EXPECT_EQ(Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)), id);
    });
}

// The pick goes to whichever club is on the clock and is recorded as the player's destination; he
// keeps his place in slot 0 of team 5.
TEST_F(Player_List, AFantasyPickGoesToTheTeamOnTheClock) {
    Start_Fantasy_Draft(4, 6);
    // Drops what starting the draft has posted, so that it is not handled in the middle of the
    // dialog below.
    Clear_Posted_Messages();
    int on_clock = Get_Fantasy_Draft_Team_On_Clock();
    ASSERT_TRUE(Is_Active_Team(on_clock));
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, on_clock);
    // The remembered group decides what the dialog opens with: the title names the undrafted
    // players although a team is set as the viewed one.
    Set_Player_List_Remembered(GROUP_UNDRAFTED);
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        char title[64] = "";
        Get_Window_Text(d, title, sizeof title);
        EXPECT_STREQ(title, "Sortable Stats: Undrafted Players");
        Select_Listview_Player(Get_Player_List_View()->control, 5, 0);
        Update_Player_List_Controls(d);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);
        EXPECT_EQ(Get_Player_Vital_Stat(5, 0, VITAL_DESTINATION_TEAM), on_clock);
    });
    // Ends the fantasy draft and drops the messages the pick has posted, so neither reaches the
    // tests that follow.
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    Clear_Posted_Messages();
}

// The board of a draft under way, saved by the draft tool with team 0 on the clock.
class Draft_Board : public Player_List {
protected:
    // Runs the base setup first, then saves an offseason league, has the draft tool advance it and
    // loads the result over the first league. The fixed seed gives the same draft on each run. The
    // ownership, cash and cap settings come after that load, because they belong to the league now
    // in memory.
    void SetUp() override {
        Player_List::SetUp();
        dir = std::make_unique<Scoped_Work_Dir>();
        ASSERT_GT(Save_Offseason_League(dir->File("offseason.brx")), 0);
        ASSERT_EQ(Run_Tool("college-draft offseason.brx --human 0 --seed 5 --out draft.brx").status, 0);
        ASSERT_TRUE(Load_Game(dir->File("draft.brx").c_str()));
        // The tests press Draft straight away, which makes sense just when the pick belongs to
        // team 0.
        ASSERT_EQ(Get_Draft_Pick_On_The_Clock_Owner(), 0);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);  // the club's own cash pays
        Set_Team_Financial_Stat(0, FINANCE_CASH, 500000000);
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 2000000000);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Clear_Headless_Messages();
    }
    // The services go back to their defaults first, so a test that stopped halfway does not leave
    // its message box function installed. The work folder goes before the base releases its own.
    void TearDown() override {
        Install_Shell_Services(Shell_Services{});
        dir.reset();
        Player_List::TearDown();
    }
    // Yields 0 when no row is selected, as the selection lookup returns a negative row then.
    static int Selected_ID() {
        int team = 0, slot = 0;
        if (Get_Listview_Selected_Player(Get_Player_List_View()->control, &team, &slot) < 0)
            return 0;
        return Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    }
    std::unique_ptr<Scoped_Work_Dir> dir;
};

// A declined offer drafts nobody; an accepted one pays the bonus, records the pick for the
// user's club and lets the computer pick, the board standing below the main window meanwhile,
// until the user is on the clock again, the board listing the pool left.
TEST_F(Draft_Board, DraftingAProspect) {
    struct Case {
        int button;
        bool drafted;
    } cases[] = {{OFFER_DECLINE_ID, false}, {OFFER_ACCEPT_ID, true}};
    for (const Case& c : cases) {
        // Taken afresh for each case. The declined one must leave all of these as they are, so the
        // accepted one starts from the same pick.
        int round = Get_User_Preference(PREFERENCE_DRAFT_ROUND), pick = Get_User_Preference(PREFERENCE_DRAFT_PICK);
        int pool = Get_Draft_Pool_Size(), roster = Count_Team(0);
        int cash = Get_Team_Financial_Stat(0, FINANCE_CASH);
        int id = 0, bonus = 0, years = 0;
        RECT before{}, after{}, main_rect{};
        Get_Window_Rect(main, &main_rect);
        prompts = 0;
        Open(COLLEGE_DRAFT_LIST_ID, [&](WINDOW_HANDLE d) {
            Select_First_Row();
            Update_Player_List_Controls(d);
            ASSERT_TRUE(Enabled(d, LIST_ACTION_ID));
            id = Selected_ID();
            Script_Dialog(CONTRACT_OFFER_DIALOG_ID, [&](WINDOW_HANDLE offer) {
                int team = Get_User_Preference(PREFERENCE_CARD_TEAM), slot = Get_User_Preference(PREFERENCE_CARD_SLOT);
                // The contract years are read as the offer opens, to show that the prospect has
                // his rookie terms by then. The bonus is read after the press instead, while the
                // offer is still up and he is still in his pool slot.
                years = Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_CONTRACT_YEARS_LEFT);
                Send_Message(offer, WM_COMMAND, Make_WParam(c.button, BN_CLICKED), 0);
                bonus = Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_SIGNING_BONUS);
            });
            Get_Window_Rect(d, &before);
            drafting_board = d;
            Shell_Services services;
            // Installed only around the pick, so the prompts counted are those that come while the
            // computer clubs draft.
            services.message_box = Note_Board_At_Prompt;
            Install_Shell_Services(services);
            // Covers the whole turn: the offer, the user's pick, the picks of the computer clubs
            // and the prompt for the user's next one. It returns with the user on the clock again,
            // so the position read below is the one after the board has been put back.
            Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);
            Install_Shell_Services(Shell_Services{});
            Get_Window_Rect(d, &after);
            EXPECT_EQ(Rows(), Get_Draft_Pool_Size());
        });
        EXPECT_GT(years, 0) << "rookie terms before the offer";
        EXPECT_EQ(after.top, before.top) << "the board is back";
        if (!c.drafted) {
            // He is still in one of the draft pool teams and has not been moved anywhere.
            EXPECT_GE(Team_Of(id), FIRST_DRAFT_POOL_TEAM);
            EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), round);
            EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), pick);
            EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), cash);
            EXPECT_EQ(prompts, 0);
            continue;
        }
        uint16_t location = 0;
        ASSERT_TRUE(Find_Player_By_ID(&location, id));
        ASSERT_EQ(Get_Location_Team(location), 0);
        // The draft record is 10000 plus the year, so a player drafted in 2010 would carry 12010.
        EXPECT_EQ(Get_Player_Vital_Stat(0, Get_Location_Slot(location), VITAL_DRAFT_RECORD), 10000 + Get_Current_Year());
        EXPECT_EQ(Count_Team(0), roster + 1);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), cash - bonus * 1000);
        // The user's own pick takes one prospect away; fewer than pool - 1 means others have
        // picked as well.
        EXPECT_LT(Get_Draft_Pool_Size(), pool - 1) << "the computer picked after the user";
        EXPECT_EQ(Get_Draft_Pick_On_The_Clock_Owner(), 0) << "the user on the clock again";
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), round + 1);
        ASSERT_EQ(prompts, 1);
        // The board's top edge stood on the main window's bottom edge when the prompt came, while
        // the check above finds it back at its old height after the pick.
        EXPECT_EQ(board_at_prompt.top, main_rect.bottom) << "the board stood below the main window";
    }
}

// A full roster is told so before any offer opens: nothing paid, nobody drafted.
TEST_F(Draft_Board, AFullRosterDraftsNobody) {
    // Fills the user's roster to the limit with players from the other teams, taking the last slot
    // each time and moving on when a team has nobody left.
    for (int from = 1; Count_Team(0) < PLAYERS_PER_TEAM; ++from)
        while (Count_Team(0) < PLAYERS_PER_TEAM && Count_Team(from) > 0)
            Add_Player_To_Team(0, from, Count_Team(from) - 1);
    int pool = Get_Draft_Pool_Size(), cash = Get_Team_Financial_Stat(0, FINANCE_CASH);
    Open(COLLEGE_DRAFT_LIST_ID, [&](WINDOW_HANDLE d) {
        Select_First_Row();
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);  // no offer opens
    });
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Too Many Players");
    EXPECT_EQ(Get_Draft_Pool_Size(), pool);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), cash);
}

// "&Scouting" gives the prospect his rookie terms before the card shows him; a double
// click shows him as he stands.
TEST_F(Draft_Board, ScoutingGivesRookieTermsFirst) {
    // The first pass opens the card by a double click, the second by the button. Both start with
    // the same cleared contract years.
    for (bool button : {false, true}) {
        // Sets the contract years of each prospect to 0, so a positive number on the card can only
        // have been put there on the way to it. Empty slots are skipped.
        for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
            for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
                if (Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
                    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_CONTRACT_YEARS_LEFT, 0);
        int years = -1;
        Open(COLLEGE_DRAFT_LIST_ID, [&](WINDOW_HANDLE d) {
            Select_First_Row();
            Script_Dialog(PLAYER_CARD_DIALOG_ID, [&](WINDOW_HANDLE card) {
                years = Get_Player_Vital_Stat(static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM)),
                                              static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT)),
                                              VITAL_CONTRACT_YEARS_LEFT);
                End_Dialog(card, 1);
            });
            if (button) {
                Send_Message(d, WM_COMMAND, Make_WParam(LIST_SCOUTING_ID, BN_CLICKED), 0);
            } else {
                // The list control would send this notification to the dialog itself; here it is
                // made by hand, with the control, its ID and the double-click code.
                NOTIFY_HEADER header{Get_Player_List_View()->control, LIST_CONTROL_ID, NM_DBLCLK};
                Send_Message(d, WM_NOTIFY, LIST_CONTROL_ID, reinterpret_cast<LPARAM>(&header));
            }
        });
        EXPECT_EQ(years > 0, button) << years;
    }
}

// With the board open and the pool empty, the draft ends and the next season is set up.
TEST_F(Draft_Board, AnEmptyPoolEndsTheDraft) {
    // Clears the players slot by slot across the pool teams, leaving the draft under way with
    // nobody to pick.
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            Clear_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    Open(COLLEGE_DRAFT_LIST_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Rows(), 0);
        EXPECT_FALSE(Enabled(d, LIST_ACTION_ID));
    });
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "College Draft");
    // Compares just the beginning, so the rest of the message may say more without breaking the
    // test.
    EXPECT_EQ(Get_Headless_Messages()[0].text.rfind("The College Draft has ended because the draft pool is empty.", 0), 0u);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 7);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0) << "the next season is set up";
}

// The statistics season is stored and the columns follow it; "&Edit Columns" opens the
// column chooser; help by use; each use keeps its own columns.
TEST_F(Player_List, SeasonColumnsAndHelpByUse) {
    // This first opening changes the settings; the later ones read what has been kept of them.
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, LIST_SEASON_COMBO_ID, CB_SETCURSEL, 1, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_SEASON_COMBO_ID, CBN_SELCHANGE), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_STAT_PERIOD), 1);
        // The chooser is closed with result 0, so opening it is all that is tested. Without a
        // script here it would wait for input.
        Script_Dialog(STAT_COLUMN_CHOOSER_DIALOG_ID, [](WINDOW_HANDLE chooser) { End_Dialog(chooser, 0); });
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_EDIT_COLUMNS_ID, BN_CLICKED), 0);
        // Replaces the columns of the statistics list while it is open. The next opening must find
        // them again, 9 in number.
        Apply_Column_Preset(Get_Player_List_View(), 14);
    });
    int roster_columns = 0;
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE) { roster_columns = Get_Player_List_View()->column_count; });
    struct Case {
        int dialog;
        const char* page;
    } cases[] = {{SORTABLE_STATS_DIALOG_ID, "Help/roster.htm"},
                 {FREE_AGENTS_DIALOG_ID, "Help/freeagents.htm"},
                 {COLLEGE_DRAFT_LIST_ID, "Help/collegedraft.htm"}};
    std::vector<int> columns;
    for (const Case& c : cases) {
        Clear_Recorded_Shell_Opens();
        Open(c.dialog, [&](WINDOW_HANDLE d) {
            columns.push_back(Get_Player_List_View()->column_count);
            // Command 9 is the standard Windows ID of a Help button.
            Send_Message(d, WM_COMMAND, Make_WParam(9, BN_CLICKED), 0);
        });
        ASSERT_EQ(Get_Recorded_Shell_Opens().size(), 1u) << c.dialog;
        // Searches for the page name within what was opened, since the folder in front of it
        // depends on where the test runs.
        EXPECT_NE(Get_Recorded_Shell_Opens()[0].find(c.page), std::string::npos) << Get_Recorded_Shell_Opens()[0];
    }
    EXPECT_EQ(columns[0], roster_columns) << "the statistics list came back with its preset";
    EXPECT_EQ(roster_columns, 9);
}

// A larger window grows the list; the side controls keep to the right edge, Help and Done
// to the bottom right.
TEST_F(Player_List, ResizingGrowsTheList) {
    // Measures window, client area and three controls before and after a resize, and expects the
    // controls to have moved by exactly what the client area has grown.
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        RECT window0{}, client0{}, done0{}, scouting0{}, list0{};
        Get_Window_Rect(d, &window0);
        Get_Client_Rect(d, &client0);
        Get_Dialog_Item_Rect(d, 1, &done0);
        Get_Dialog_Item_Rect(d, LIST_SCOUTING_ID, &scouting0);
        Get_Dialog_Item_Rect(d, LIST_CONTROL_ID, &list0);
        Resize_As_User(d, window0.right - window0.left + 80, window0.bottom - window0.top + 50);
        // Lets the messages queued by the resize be handled before anything is measured.
        Process_Pending_Messages();
        Process_Pending_Messages();
        RECT client1{}, done1{}, scouting1{}, list1{};
        Get_Client_Rect(d, &client1);
        Get_Dialog_Item_Rect(d, 1, &done1);
        Get_Dialog_Item_Rect(d, LIST_SCOUTING_ID, &scouting1);
        Get_Dialog_Item_Rect(d, LIST_CONTROL_ID, &list1);
        // Taken from the client area and not from the 80 and 50 asked for, because the controls
        // are laid out within it and it may grow by more.
        int dw = client1.right - client0.right, dh = client1.bottom - client0.bottom;
        EXPECT_GE(dw, 80);
        EXPECT_GE(dh, 50);
        EXPECT_EQ(done1.left - done0.left, dw);
        EXPECT_EQ(done1.top - done0.top, dh);
        EXPECT_EQ(scouting1.left - scouting0.left, dw);
        EXPECT_EQ(scouting1.top, scouting0.top);
        // The list grows by its right and bottom edges. With 80 more in width and 50 more in
        // height, both edges move out by just that much.
        EXPECT_EQ(list1.right - list0.right, dw);
        EXPECT_EQ(list1.bottom - list0.bottom, dh);
    });
}

// Needs no dialog, as the title depends on the group number alone. The conference name is read
// from the league and not written out here. The separator stands for no group and gets the bare
// title.
TEST(Player_List_Title, ByGroup) {
    char conference[64];
    Get_League_Name(1, conference);
    struct Case {
        int group;
        std::string title;
    } cases[] = {{GROUP_ALL_ACTIVE, "Sortable Stats: All Active Players"},
                 {GROUP_CONFERENCE + 1, std::string("Sortable Stats: ") + conference},
                 {GROUP_DRAFTED, "Sortable Stats: Drafted Players"},
                 {GROUP_UNDRAFTED, "Sortable Stats: Undrafted Players"},
                 {GROUP_FREE_AGENTS, "Free Agents"},
                 {GROUP_DRAFT_POOL, "College Draft"},
                 {GROUP_SEPARATOR, "Sortable Stats"}};
    for (const Case& c : cases)
        EXPECT_EQ(Get_Player_List_Title(c.group), c.title);
}
