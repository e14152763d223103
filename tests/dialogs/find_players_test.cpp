// Find Players on a small league: who a search finds, the criteria kept with the league,
// the information panel, the ways on from a found player and the layout when resized.
#include <gtest/gtest.h>

#include <cstring>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "dialogs/find_players.h"
#include "dialogs/trade_support.h"
#include "league/column_preferences.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/window/dialog.h"
#include "platform/message_codes.h"
#include "players/fantasy_draft.h"
#include "shell/dialog_dispatch.h"
#include "shell/column_sets.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// A league of three clubs with just six players: three in the clubs, one free agent, one in the
// hall of fame (team 37) and one in the pool (team 38). The criteria start so wide that nobody is
// left out for age, salary or rating, and each test narrows them itself.
class Find_Players : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        window = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Set_Up_Player_League(3);
        For_Each_Valid_Player([](TNUM t, INDEX s) { Clear_Player(t, s); });
        // Human-run clubs: the search's depth-chart refresh leaves their rosters alone.
        for (int team = 0; team < 3; ++team)
            Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Put_Named(0, 0, 1, POS_QB, "Johnson", "Al", 25);
        Put_Named(1, 0, 2, POS_RB, "Baker", "Sonny", 30);
        Put_Named(1, 1, 3, POS_RB, "Young", "Tim", 29);
        Put_Named(FREE_AGENT_TEAM, 0, 4, POS_K, "Free", "Fred", 24);
        Put_Named(37, 0, 5, POS_QB, "Famer", "Hall", 60);
        Put_Named(38, 0, 6, POS_WR, "Prospect", "Pete", 21);
        Set_User_Preference(PREFERENCE_FIND_MAX_AGE, 99);
        Set_User_Preference(PREFERENCE_FIND_SALARY, 50);
        Set_User_Preference(PREFERENCE_FIND_POSITION, FIND_ANY_PLAYER);
        for (int j = 0; j < 5; ++j)
            Set_User_Preference(PREFERENCE_FIND_KEY_RATINGS + j, 0);
        // Salaries are stored in thousands, so this is the $2,000,000 that the salary searches set
        // their limit around.
        Set_Player_Vital_Stat(1, 0, VITAL_SALARY, 2000);
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        window.reset();
        // The list kind is not part of the fixture and would otherwise carry over into the next
        // test.
        Set_Sortable_List_Kind(0);
        Window_Test::TearDown();
    }
    void Put_Named(int team, int slot, int id, int position, const char* last, const char* first, int age) {
        Put_Player(team, slot, id, position);
        Set_Player_Last_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), last);
        Set_Player_First_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), first);
        // The birth date is one number made of year, month and day: aged 25 in 2019 gives 1994 *
        // 10000 + 101, which is 19940101. The first of January makes the age come out the same
        // whatever the day of the calendar year.
        Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_BIRTH_DATE,
                              (Get_Calendar_Year() - age) * 10000 + 101);
    }
    // Runs the script inside the open dialog, then Done.
    void With_Dialog(const std::function<void(WINDOW_HANDLE)>& script, int end_with = 1) {
        // The closing command is 1 for Done and 2 for Escape. Do_Dialog returns 1 either way, so
        // only the stored preferences tell them apart. A script that has closed the dialog itself,
        // as a draft pick does, is followed by no further command.
        Script_Dialog(FIND_PLAYERS_DIALOG_ID, [&script, end_with](WINDOW_HANDLE d) {
            script(d);
            if (Is_Window(d))
                Send_Message(d, WM_COMMAND, Make_WParam(end_with, BN_CLICKED), 0);
        });
        EXPECT_EQ(Do_Dialog(nullptr, FIND_PLAYERS_DIALOG_ID, 0), 1);
    }
    std::unique_ptr<Scoped_Main_Window> window;
};

// Presses Find and gives back who is listed, as keys of team * 100 + slot: Baker in slot 0 of team
// 1 is 100, and the free agent in slot 0 of team 36 is 3600. A set drops the order of the rows, so
// the list's sorting has no part in the comparison. A search without a hit also leaves a message
// behind.
std::set<int> Found(WINDOW_HANDLE d) {
    Send_Message(d, WM_COMMAND, Make_WParam(FIND_BUTTON_ID, BN_CLICKED), 0);
    std::set<int> keys;
    LISTVIEW* list = Get_Find_Players_List();
    int rows = (int)Send_Message(list->control, LVM_GETITEMCOUNT, 0, 0);
    for (int row = 0; row < rows; ++row) {
        LIST_VIEW_ITEM item{};
        item.mask = LVIF_PARAM;
        item.item = row;
        Send_Message(list->control, LVM_GETITEM, 0, (LPARAM)&item);
        keys.insert((int)item.param);
    }
    return keys;
}

std::string Text(WINDOW_HANDLE d, int id) {
    char text[512] = "";
    Get_Dlg_Item_Text(d, id, text, sizeof text);
    return text;
}

// The entries run in position order, so the position serves as the index. Setting the selection
// sends no notice by itself, and without the second message the dialog would not learn of the new
// position.
void Select_Position(WINDOW_HANDLE d, int position) {
    Send_Dlg_Item_Message(d, FIND_POSITION_ID, CB_SETCURSEL, (WPARAM)position, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(FIND_POSITION_ID, CBN_SELCHANGE), 0);
}
}  // namespace

TEST_F(Find_Players, SearchCriteria) {
    With_Dialog([](WINDOW_HANDLE d) {
        // Every club, the free agents; never the hall of fame; the pool only in a draft.
        EXPECT_EQ(Found(d), (std::set<int>{0, 100, 101, 3600}));
        EXPECT_EQ(Text(d, FIND_KEY_LABEL_IDS[0]), "");
        Set_Dlg_Item_Text(d, FIND_NAME_ID, "son");
        EXPECT_EQ(Found(d), (std::set<int>{0, 100}));  // Johnson and Sonny
        Set_Dlg_Item_Text(d, FIND_NAME_ID, "");
        // The age limit itself is not included: Baker, aged 30, drops out, and Young at 29 stays.
        Set_Dlg_Item_Text(d, FIND_MAX_AGE_ID, "30");
        EXPECT_EQ(Found(d), (std::set<int>{0, 101, 3600}));
        Set_Dlg_Item_Text(d, FIND_MAX_AGE_ID, "99");
        // The box is in millions, and here the limit is included: 2 still finds Baker's 2,000
        // thousand, while 1 leaves him out.
        Set_Dlg_Item_Text(d, FIND_SALARY_ID, "2");
        EXPECT_EQ(Found(d).count(100), 1u);
        Set_Dlg_Item_Text(d, FIND_SALARY_ID, "1");
        EXPECT_EQ(Found(d).count(100), 0u);
        Set_Dlg_Item_Text(d, FIND_SALARY_ID, "99999999999999999999");  // saturates, never wraps
        EXPECT_EQ(Found(d).count(100), 1u);
        // A position with its key-rating minimums; Any Player ignores them.
        Select_Position(d, POS_RB);
        EXPECT_NE(Text(d, FIND_KEY_LABEL_IDS[0]), "");
        EXPECT_EQ(Found(d), (std::set<int>{100, 101}));
        // Neither running back reaches 61 in the first key rating, so this search comes up empty
        // and shows the one message checked at the end. The 61 is not cleared before the position
        // goes back to Any Player, which finds all four again.
        Set_Dlg_Item_Text(d, FIND_KEY_RATING_IDS[0], "61");
        EXPECT_TRUE(Found(d).empty());
        Select_Position(d, FIND_ANY_PLAYER);
        EXPECT_EQ(Found(d).size(), 4u);
    });
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Search Failed");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Couldn't find any players with those parameters. Try broadening your search.");
}

TEST_F(Find_Players, FantasyDraftListsOnlyUndraftedPlayers) {
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    // The value -128 in this field marks a player nobody has picked. Young is then given to team
    // 2, which is why key 101 is missing from the results.
    For_Each_Valid_Player([](TNUM t, INDEX s) { Set_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM, -128); });
    Set_Player_Vital_Stat(1, 1, VITAL_DESTINATION_TEAM, 2);
    // The pick is due to team 2 at the draft's first pick.
    std::memset(Get_Fantasy_Draft_State(), 0, sizeof(FANTASY_DRAFT_STATE));
    // The first pick of the first round belongs to team 2, and all else in the state is zero, so
    // that is the pick Go Get spends on Baker.
    Get_Fantasy_Draft_State()->order[0][0] = 2;
    With_Dialog([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, FIND_GO_GET_ID), "Draft");
        EXPECT_EQ(Text(d, FIND_INFO_1_ID), "Note: During a Fantasy Draft,\nthis screen only displays UNDRAFTED players.");
        // The draft deals out the college prospects too, with no college draft under way.
        EXPECT_EQ(Found(d), (std::set<int>{0, 100, 3600, 3800}));
        Select_Listview_Player(Get_Find_Players_List()->control, 1, 0);
        Send_Message(d, WM_COMMAND, Make_WParam(FIND_GO_GET_ID, BN_CLICKED), 0);  // picks and ends
    });
    // The player is marked for the drafting team; he moves when the draft is over.
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DESTINATION_TEAM), 2);
    EXPECT_EQ(Get_Fantasy_Draft_State()->pick, 1);
    // Posted messages and the draft flag outlive the dialog, so both are put back for the tests
    // that follow.
    Clear_Posted_Messages();
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
}

TEST_F(Find_Players, CriteriaAreKeptByDoneOnly) {
    // Neither value is one the dialog will show: 20000 is over the salary range and 77 is not
    // accepted as a position, so it opens with 50 and Any Player instead.
    Set_User_Preference(PREFERENCE_FIND_SALARY, 20000);
    Set_User_Preference(PREFERENCE_FIND_POSITION, 77);
    With_Dialog([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, FIND_SALARY_ID), "50");
        EXPECT_EQ(Send_Dlg_Item_Message(d, FIND_POSITION_ID, CB_GETCURSEL, 0, 0), FIND_ANY_PLAYER);
        Set_Dlg_Item_Text(d, FIND_SALARY_ID, "80");
        Set_Dlg_Item_Text(d, FIND_OVERALL_ID, "7x");
    });
    EXPECT_EQ(Get_User_Preference(PREFERENCE_FIND_SALARY), 80);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_FIND_OVERALL), 7);
    With_Dialog(
        [](WINDOW_HANDLE d) {
            // Done stored the 80 as typed; the limit of 50 is applied when the dialog opens. The 3
            // typed here must not replace the stored 80.
            EXPECT_EQ(Text(d, FIND_SALARY_ID), "50");
            Set_Dlg_Item_Text(d, FIND_SALARY_ID, "3");
        },
        2);  // Escape stores nothing
    EXPECT_EQ(Get_User_Preference(PREFERENCE_FIND_SALARY), 80);
    // Reads a sign and the digits up to the first other character, and gives 0 when there are
    // none. A number too long for an int stops at the end of the int range on its side instead of
    // wrapping round.
    EXPECT_EQ(Read_Typed_Number("-12abc"), -12);
    EXPECT_EQ(Read_Typed_Number("abc"), 0);
    EXPECT_EQ(Read_Typed_Number(std::string(2048, '9').c_str()), 2147483647);
    EXPECT_EQ(Read_Typed_Number(("-" + std::string(2047, '9')).c_str()), -2147483647 - 1);
}

TEST_F(Find_Players, PanelLinesFollowTheCapRoom) {
    int payroll = Get_Team_Financial_Stat(0, FINANCE_PAYROLL);
    struct Case {
        int room;
        const char* first;
    } cases[] = {{10000, "The %s are $10,000,000 under the salary cap."},
                 {30000, "The %s currently have a $%s,000 total payroll."},
                 {-1, "The %s are exceeding the salary cap."}};
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, 0, TEAM_NICKNAME);
    for (const Case& c : cases) {
        // The payroll is in thousands and the cap in dollars, hence the factor of 1000. A room of
        // 10000 gives the line with $10,000,000, a room of 30000 the plain payroll line, and -1,
        // one thousand over the cap, the last one.
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, (payroll + c.room) * 1000);
        With_Dialog([&](WINDOW_HANDLE d) {
            char payroll_text[TEXT_BUFFER_SIZE], expected[256];
            Format_Number_With_Commas(payroll, payroll_text);
            // Both arguments are passed for each format, though two of the three use the nickname
            // alone; snprintf ignores the one left over.
            snprintf(expected, sizeof expected, c.first, nickname, payroll_text);
            EXPECT_EQ(Text(d, FIND_INFO_1_ID), expected) << c.room;
        });
    }
    // A free agent: the user's club with a 5,000 limit and no full stop.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, (payroll + 6000) * 1000);
    // A room of 6,000 lies above the 5,000 limit for a free agent, so the payroll line is shown,
    // though a room of 10,000 still named the room itself in the cases above.
    With_Dialog([&](WINDOW_HANDLE d) {
        Found(d);
        Show_Find_Players_Info(d, FREE_AGENT_TEAM, 0);
        char payroll_text[TEXT_BUFFER_SIZE];
        Format_Number_With_Commas(payroll, payroll_text);
        EXPECT_EQ(Text(d, FIND_INFO_2_ID), std::string("The ") + nickname + " currently have a $" + payroll_text +
                                                ",000 total payroll");
        EXPECT_EQ(Text(d, FIND_INFO_1_ID).rfind("Fred Free is seeking a $", 0), 0u);
        // The same player again leaves the texts as they are.
        Set_Dlg_Item_Text(d, FIND_INFO_1_ID, "kept");
        Show_Find_Players_Info(d, FREE_AGENT_TEAM, 0);
        EXPECT_EQ(Text(d, FIND_INFO_1_ID), "kept");
    });
}

TEST_F(Find_Players, GoGetSeedsATradeOrRefusesAfterTheDeadline) {
    // A partner other than team 1, so the offer can name team 1 only because Go Get put it there.
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, 2);
    With_Dialog([](WINDOW_HANDLE d) {
        Found(d);
        Select_Listview_Player(Get_Find_Players_List()->control, 1, 1);
        // The Trades dialog opens with the seeded offer kept.
        Script_Dialog(111, [](WINDOW_HANDLE t) {
            // Each side lists roster slots up to a -1. The other club gives up Young alone, slot 1
            // of team 1, and the user's side is still empty.
            const TRADE_OFFER* offer = Get_Current_Trade_Offer();
            EXPECT_EQ(offer->team_a, 0);
            EXPECT_EQ(offer->team_b, 1);
            EXPECT_EQ(offer->items[TRADE_SIDE_B][0], 1);
            EXPECT_EQ(offer->items[TRADE_SIDE_B][1], -1);
            EXPECT_EQ(offer->items[TRADE_SIDE_A][0], -1);
            End_Dialog(t, 1);
        });
        // Go Get opens the next dialog within this call, so its script had to be registered
        // beforehand.
        Send_Message(d, WM_COMMAND, Make_WParam(FIND_GO_GET_ID, BN_CLICKED), 0);
        Select_Listview_Player(Get_Find_Players_List()->control, FREE_AGENT_TEAM, 0);
        Script_Dialog(114, [](WINDOW_HANDLE list) { End_Dialog(list, 1); });  // the free-agent list
        Send_Message(d, WM_COMMAND, Make_WParam(FIND_GO_GET_ID, BN_CLICKED), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_TEAM), FREE_AGENT_TEAM);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CARD_SLOT), 0);
        Clear_Headless_Messages();
        Set_Season_Calendar_Value(0, 17);  // the playoffs are still ahead
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 12);
        // The free agent is still selected, so the first refusal is about signings; with Young
        // selected, the second is about trades.
        Send_Message(d, WM_COMMAND, Make_WParam(FIND_GO_GET_ID, BN_CLICKED), 0);
        Select_Listview_Player(Get_Find_Players_List()->control, 1, 1);
        Send_Message(d, WM_COMMAND, Make_WParam(FIND_GO_GET_ID, BN_CLICKED), 0);
    });
    const auto& shown = Get_Headless_Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Trading Deadline");
    EXPECT_EQ(shown[0].text, "Free agent signings are not allowed after week 12 of the season.");
    EXPECT_EQ(shown[1].text, "No trades are allowed after week 12 of the season.");
}

TEST_F(Find_Players, ResizingMovesTheButtonsAndGrowsTheListAndIsKept) {
    RECT saved{};
    With_Dialog([&saved](WINDOW_HANDLE d) {
        RECT done0{}, find0{}, list0{}, window0{}, client0{};
        Get_Client_Rect(d, &client0);
        Get_Dialog_Item_Rect(d, 1, &done0);
        Get_Dialog_Item_Rect(d, FIND_BUTTON_ID, &find0);
        Get_Dialog_Item_Rect(d, FIND_LIST_ID, &list0);
        Get_Window_Rect(d, &window0);
        // Asks for 60 more in width and 40 more in height. The window may settle on a larger size,
        // so the checks below measure what the client area really gained and expect the controls
        // to follow by that much.
        Resize_As_User(d, window0.right - window0.left + 60, window0.bottom - window0.top + 40);
        Process_Pending_Messages();
        Process_Pending_Messages();
        RECT window1{}, done1{}, find1{}, list1{}, client1{};
        Get_Window_Rect(d, &window1);
        Get_Client_Rect(d, &client1);
        // The controls follow the client area's change.
        int dw = client1.right - client0.right;
        int dh = client1.bottom - client0.bottom;
        EXPECT_GE(dw, 60);
        EXPECT_GE(dh, 40);
        Get_Dialog_Item_Rect(d, 1, &done1);
        Get_Dialog_Item_Rect(d, FIND_BUTTON_ID, &find1);
        Get_Dialog_Item_Rect(d, FIND_LIST_ID, &list1);
        EXPECT_EQ(done1.left - done0.left, dw);
        EXPECT_EQ(done1.top - done0.top, dh);
        EXPECT_EQ(find1.left - find0.left, dw);
        // Find keeps its distance from the right edge but not from the bottom, so its top stays
        // put while Done moves both ways.
        EXPECT_EQ(find1.top, find0.top);
        EXPECT_EQ(list1.right - list0.right, dw);
        EXPECT_EQ(list1.bottom - list0.bottom, dh);
        saved = window1;
    });
    With_Dialog([&saved](WINDOW_HANDLE d) {
        RECT now{};
        Get_Window_Rect(d, &now);
        EXPECT_GE(now.right - now.left, saved.right - saved.left);
        EXPECT_GE(now.bottom - now.top, saved.bottom - saved.top);
    });
}

TEST_F(Find_Players, ASavedLeagueReopensWithTheUsersColumnsAndSort) {
    Scoped_Work_Dir dir;
    With_Dialog([](WINDOW_HANDLE d) {
        LISTVIEW* list = Get_Find_Players_List();
        Apply_Column_Preset(list, 14);  // Salary && Contract
        // The sort column is given as the column's number plus one.
        Set_Listview_Sort_Column(list, COLUMN_SALARY + 1);
        Found(d);
    });
    std::string path = dir.File("columns.brx");
    ASSERT_EQ(Save_Game(path.c_str(), nullptr), 0);
    // Puts the columns in memory back first, so that what the reopened dialog shows can only have
    // come from the file.
    Reset_All_Listview_Columns();
    ASSERT_TRUE(Load_Game(path.c_str()));
    With_Dialog([](WINDOW_HANDLE) {
        LISTVIEW* list = Get_Find_Players_List();
        EXPECT_EQ(list->primary_sort, COLUMN_SALARY + 1);
        EXPECT_EQ(list->column_count, 9);
        EXPECT_EQ(list->columns[5], COLUMN_SALARY);
        EXPECT_EQ(Find_Listview_Column(91, list), 7);
    });
}

// A full 36-team league with the free agents and the pool during the draft: every player
// is listed, sorted and copied.
TEST_F(Find_Players, AFullLeagueFillsSortsAndCopies) {
    Set_Up_Player_League(36);
    // Each player gets his own id, counted from 1. The teams are 0 to 36 and 38 to 40, forty in
    // all with 100 slots each, which makes the 4,000 expected. Team 37 is left out because its
    // players, the hall of fame, are never listed.
    int id = 1;
    for (int team : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                     28, 29, 30, 31, 32, 33, 34, 35, 36, 38, 39, 40}) {
        if (team < 36)
            Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            Put_Player(team, slot, id++, slot % NUMBER_OF_POSITIONS);
    }
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);  // the college draft runs
    Set_User_Preference(PREFERENCE_FIND_MAX_AGE, 99);
    Set_User_Preference(PREFERENCE_FIND_SALARY, 50);
    Set_User_Preference(PREFERENCE_FIND_POSITION, FIND_ANY_PLAYER);
    Set_User_Preference(PREFERENCE_FIND_OVERALL, 0);
    Set_User_Preference(PREFERENCE_FIND_PEAK, 0);
    With_Dialog([](WINDOW_HANDLE d) {
        std::set<int> keys = Found(d);
        EXPECT_EQ(keys.size(), 4000u);
        LISTVIEW* list = Get_Find_Players_List();
        Set_Listview_Sort_Column(list, COLUMN_NAME + 1);
        Sort_Listview(list);
        std::string text = Get_Listview_Clipboard_Text(list);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4001);
    });
}

TEST_F(Find_Players, NeverSmallerThanItsTemplate) {
    With_Dialog([](WINDOW_HANDLE d) {
        RECT before{};
        Get_Window_Rect(d, &before);
        // Far below what the layout needs. The window must not shrink this far, because the
        // buttons move with the right edge and would slide over the list.
        Resize_As_User(d, 200, 150);
        Process_Pending_Messages();
        RECT after{};
        Get_Window_Rect(d, &after);
        EXPECT_GT(after.right - after.left, 600);
        EXPECT_GT(after.bottom - after.top, 300);
        RECT list{}, done{};
        Get_Dialog_Item_Rect(d, FIND_LIST_ID, &list);
        Get_Dialog_Item_Rect(d, 1, &done);
        EXPECT_LT(list.right, done.left);  // the buttons stay clear of the list
    });
}
