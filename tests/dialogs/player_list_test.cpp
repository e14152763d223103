// The sortable player list on the built-in league: the group entries and the separator,
// the filters (a fantasy draft reads the drafted club), the side panel, the notices and
// buttons by use, signing, releasing, a fantasy pick, a card that changed the player, and
// the titles.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/player_card.h"
#include "dialogs/player_list.h"
#include "dialogs/trade_support.h"
#include "frontoffice/free_agents.h"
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
#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/message_codes.h"
#include "players/draft_class.h"
#include "players/fantasy_draft.h"
#include "players/yearly_step.h"
#include "shell/app_fonts.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "shell/listview.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

LRESULT Plain_Main(WINDOW_HANDLE window, unsigned message, WPARAM wparam, LPARAM lparam) {
    return Def_Window_Proc(window, message, wparam, lparam);
}

class Player_List : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        old_dir = std::filesystem::current_path();
        std::filesystem::current_path(REVIZ_GAME_DIR);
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
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        Free_App_Fonts(1);
        Set_Main_Window(nullptr);
        Destroy_Window(main);
        window.reset();
        std::filesystem::current_path(old_dir);
        Window_Test::TearDown();
    }
    void Open(int dialog_id, const std::function<void(WINDOW_HANDLE)>& script) {
        Script_Dialog(SORTABLE_STATS_DIALOG_ID, [&script](WINDOW_HANDLE d) {
            script(d);
            if (Is_Window(d) && Is_Window_Visible(d))
                Send_Message(d, WM_COMMAND, Make_WParam(1, BN_CLICKED), 0);
        });
        Show_Dialog(nullptr, dialog_id);
    }
    static int Rows() { return static_cast<int>(Send_Message(Get_Player_List_View()->control, LVM_GETITEMCOUNT, 0, 0)); }
    static std::string Text(WINDOW_HANDLE d, int id) {
        char text[512] = "";
        Get_Dlg_Item_Text(d, id, text, sizeof text);
        return text;
    }
    static void Choose_Entry(WINDOW_HANDLE d, int index) {
        Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_TEAM_COMBO_ID, CBN_SELCHANGE), 0);
    }
    static int Entry_Data(WINDOW_HANDLE d, int index) {
        return static_cast<int>(Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    }
    static int Current_Entry(WINDOW_HANDLE d) {
        return static_cast<int>(Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETCURSEL, 0, 0));
    }
    static void Select_First_Row() {
        LIST_VIEW_ITEM item{};
        item.state = item.state_mask = LVIS_SELECTED | LVIS_FOCUSED;
        Send_Message(Get_Player_List_View()->control, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
    }
    static bool Enabled(WINDOW_HANDLE d, int id) { return Is_Window_Enabled(Get_Dlg_Item(d, id)); }
    static int Count_Team(int team) { return Get_Number_Of_Players(static_cast<TNUM>(team)); }
    std::unique_ptr<Scoped_Main_Window> window;
    WINDOW_HANDLE main = nullptr;
    std::filesystem::path old_dir;
};

int Conference_Players(int conference) {
    int count = 0;
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        if (Get_Team_Stat(t, TEAM_DIVISION) / 4 == conference)
            count += Get_Number_Of_Players(static_cast<TNUM>(t));
    return count;
}

void Shrink_Roster(int team, int size) {
    while (Get_Number_Of_Players(static_cast<TNUM>(team)) > size)
        Remove_Player_Slot(static_cast<TNUM>(team), static_cast<INDEX>(Get_Number_Of_Players(static_cast<TNUM>(team)) - 1));
}
}  // namespace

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
            EXPECT_STREQ(text, "       ");
            if (!fantasy) {
                Send_Dlg_Item_Message(d, LIST_TEAM_COMBO_ID, CB_GETLBTEXT, static_cast<WPARAM>(teams + 1),
                                      reinterpret_cast<LPARAM>(text));
                EXPECT_EQ(std::string(text), std::string(conference) + " Players");
            }
        });
    }
}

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
        for (const Case& c : cases) {
            Choose_Entry(d, c.from);
            Choose_Entry(d, teams);
            EXPECT_EQ(Current_Entry(d), c.expected) << c.from;
        }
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

TEST_F(Player_List, EachGroupListsItsPlayers) {
    int teams = Get_Number_Of_Teams();
    int all = Count_Team(FREE_AGENT_TEAM);
    for (int t = 0; t < teams; ++t)
        all += Count_Team(t);
    int quarterbacks = 0;
    for (int s = 0; s < Count_Team(2); ++s)
        quarterbacks += Get_Player_Vital_Stat(2, static_cast<INDEX>(s), VITAL_POSITION) == 0;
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
            list->owner_data[0] = c.group;
            list->owner_data[1] = c.position;
            EXPECT_TRUE(Fill_Player_List(list));
            EXPECT_EQ(Rows(), c.rows) << c.group << " " << c.position;
        }
        // An unknown group keeps the rows and says so in the log.
        list->owner_data[0] = 7777;
        EXPECT_FALSE(Fill_Player_List(list));
        EXPECT_EQ(Rows(), Get_Draft_Pool_Size());
    });
}

TEST_F(Player_List, AFantasyDraftListsByTheDraftingClub) {
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    Clear_Fantasy_Draft_Picks();
    // Team 3 has drafted two of team 1's players and a free agent.
    Set_Player_Vital_Stat(1, 0, VITAL_DESTINATION_TEAM, 3);
    Set_Player_Vital_Stat(1, 1, VITAL_DESTINATION_TEAM, 3);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_DESTINATION_TEAM, 3);
    int all = Count_Team(FREE_AGENT_TEAM);
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        all += Count_Team(t);
    int conference = Get_Team_Stat(1, TEAM_DIVISION) / 4;
    LISTVIEW* list = Get_Player_List_View();
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        struct Case {
            int group, rows;
        } cases[] = {{3, 3},
                     {1, 0},
                     {GROUP_DRAFTED, 3},
                     {GROUP_UNDRAFTED, all - 3},
                     {GROUP_ALL_ACTIVE, all},
                     {GROUP_CONFERENCE + conference, 2},
                     {GROUP_CONFERENCE + 1 - conference, 0},
                     {GROUP_FREE_AGENTS, Count_Team(FREE_AGENT_TEAM)}};
        for (const Case& c : cases) {
            list->owner_data[0] = c.group;
            EXPECT_TRUE(Fill_Player_List(list));
            EXPECT_EQ(Rows(), c.rows) << c.group;
        }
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
    Format_Payroll_Line(text, sizeof text, -1);
    EXPECT_STREQ(text, "");
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Format_Payroll_Line(text, sizeof text, 0);
    EXPECT_TRUE(std::string(text).rfind("Under budget by $", 0) == 0 || std::string(text).rfind("Over budget by $", 0) == 0)
        << text;
}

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
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Set_User_Preference(PREFERENCE_DRAFT_ROUND, c.round);
        Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
        for (int from = 1; Count_Team(0) < c.size; ++from)
            while (Count_Team(0) < c.size && Count_Team(from) > 0)
                Add_Player_To_Team(0, from, Count_Team(from) - 1);
        Shrink_Roster(0, c.size);
        Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            Select_First_Row();
            EXPECT_EQ(Text(d, LIST_NOTICE_TEXT_ID), c.notice) << c.size;
            EXPECT_EQ(Enabled(d, LIST_ACTION_ID), c.release) << c.size;
            EXPECT_EQ(Text(d, LIST_COUNT_TEXT_ID), "Player #1 of " + std::to_string(c.size));
        });
    }
}

TEST_F(Player_List, ButtonsByUse) {
    Open(FREE_AGENTS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, LIST_ACTION_ID), "Sign");
        EXPECT_FALSE(Enabled(d, LIST_ACTION_ID));
        EXPECT_EQ(Get_Dlg_Item(d, LIST_TEAM_COMBO_ID), nullptr);
        Select_First_Row();
        EXPECT_TRUE(Enabled(d, LIST_ACTION_ID));
        EXPECT_TRUE(Enabled(d, LIST_SCOUTING_ID));
        EXPECT_EQ(Text(d, LIST_COUNT_TEXT_ID), "");
        char title[64] = "";
        Get_Window_Text(d, title, sizeof title);
        EXPECT_STREQ(title, "Free Agents");
    });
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

TEST_F(Player_List, SigningAFreeAgent) {
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, 90000000);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 2000000000);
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
            id = Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
            Script_Dialog(CONTRACT_OFFER_DIALOG_ID, [&](WINDOW_HANDLE offer) {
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
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), c.joins ? cash - bonus * 1000 : cash);
        if (c.joins)
            EXPECT_EQ(Get_Player_Vital_Stat(0, Get_Location_Slot(location), VITAL_WEEKS_WITH_TEAM), 0);
    }
}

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

TEST_F(Player_List, ReleaseAndACardThatChangedThePlayer) {
    Open(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        int rows = Rows();
        Select_Listview_Player(Get_Player_List_View()->control, 0, 2);
        Queue_Message_Box_Answer(IDYES);
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_ACTION_ID, BN_CLICKED), 0);
        EXPECT_EQ(Rows(), rows - 1) << "refreshed in place";
        // A card that changes nothing of the player refreshes nothing (a teammate leaving
        // leaves the rows as they were).
        Select_Listview_Player(Get_Player_List_View()->control, 0, 3);
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
            Remove_Player_Slot(0, static_cast<INDEX>(Get_Number_Of_Players(0) - 1));
            End_Dialog(card, 1);
        });
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_SCOUTING_ID, BN_CLICKED), 0);
        EXPECT_EQ(Rows(), rows - 1);
        // A card that changed him refreshes the list and selects him again.
        int id = Get_Player_ID(0, 3);
        Script_Dialog(PLAYER_CARD_DIALOG_ID, [](WINDOW_HANDLE card) {
            Set_Player_Vital_Stat(static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM)),
                                  static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT)), VITAL_WEIGHT, 333);
            End_Dialog(card, 1);
        });
        Send_Message(d, WM_COMMAND, Make_WParam(LIST_SCOUTING_ID, BN_CLICKED), 0);
        EXPECT_EQ(Rows(), Count_Team(0));
        int team = 0, slot = 0;
        ASSERT_GE(Get_Listview_Selected_Player(Get_Player_List_View()->control, &team, &slot), 0);
        EXPECT_EQ(Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)), id);
    });
}

TEST_F(Player_List, AFantasyPickGoesToTheTeamOnTheClock) {
    Start_Fantasy_Draft(4, 6);
    Clear_Posted_Messages();
    int on_clock = Get_Fantasy_Draft_Team_On_Clock();
    ASSERT_TRUE(Is_Active_Team(on_clock));
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, on_clock);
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
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    Clear_Posted_Messages();
}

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
