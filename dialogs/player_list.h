// The sortable player list (template 114) in its three uses: a club's or a group's
// statistics (dialog 114), the free-agent market (130) and the college draft board (170).
// From it the user opens the card, releases, signs, drafts, or makes a fantasy pick.
#pragma once
#include <cstddef>
#include <string>

#include "platform/window/window.h"

struct LISTVIEW;

constexpr int SORTABLE_STATS_DIALOG_ID = 114;
constexpr int FREE_AGENTS_DIALOG_ID = 130;
constexpr int COLLEGE_DRAFT_LIST_ID = 170;

constexpr int LIST_TEAM_COMBO_ID = 1132;
constexpr int LIST_VIEW_MY_TEAM_ID = 1097;
constexpr int LIST_SEASON_COMBO_ID = 1223;
constexpr int LIST_POSITION_COMBO_ID = 1217;
constexpr int LIST_SCOUTING_ID = 1045;
constexpr int LIST_ACTION_ID = 1044;
constexpr int LIST_EDIT_COLUMNS_ID = 11;
constexpr int LIST_AUTO_SIZE_ID = 1385;
constexpr int LIST_CONTROL_ID = 1124;
constexpr int LIST_COUNT_TEXT_ID = 1389;
constexpr int LIST_NOTICE_TEXT_ID = 1384;
constexpr int LIST_PAYROLL_TEXT_ID = 1386;
constexpr int LIST_FANTASY_TEXT_ID = 1387;

// Group filter values (team numbers are below 1000; combo entries of teams carry 1000 + team).
constexpr int GROUP_TEAM_ENTRY = 1000;
constexpr int GROUP_SEPARATOR = 2000;
constexpr int GROUP_ALL_ACTIVE = 2001;
constexpr int GROUP_CONFERENCE = 3000;  // + conference 0 or 1
constexpr int GROUP_DRAFTED = 4000;
constexpr int GROUP_UNDRAFTED = 4001;
constexpr int GROUP_FREE_AGENTS = 5000;
constexpr int GROUP_DRAFT_POOL = 6000;

constexpr int ANY_POSITION_FILTER = 15;
constexpr int MINIMUM_ROSTER = 51;

// The list of the open dialog (its record stays for the run).
LISTVIEW* Get_Player_List_View();
// The open list dialog, null when none is open.
WINDOW_HANDLE Get_Open_Player_List();
// The run-long remembered choice of the team combo.
int Get_Player_List_Remembered();
void Set_Player_List_Remembered(int value);

// Collects the players under the group and position filters (record owner_data[0] and [1])
// and refills the rows; false (rows kept) for a group value it does not know.
bool Fill_Player_List(LISTVIEW* list);
// The open list refilled, sorted, unselected and laid out again; nothing when none is open.
void Refresh_Draft_List();
void Update_Player_List_Controls(WINDOW_HANDLE dialog);
void Show_Payroll_Line(WINDOW_HANDLE dialog);
// "$%s,000 under salary cap" / "$%s,000 OVER salary cap".
void Format_Payroll_Room(char* out, size_t size, long long room);
// The side panel's payroll text for a team (empty for none).
void Format_Payroll_Line(char* out, size_t size, int team);
void Show_Player_Count(WINDOW_HANDLE dialog);
void Show_Fantasy_Picks_Summary(WINDOW_HANDLE dialog);
// "%d %s\n" per position the team has picked in the fantasy draft, "None" without any.
void Append_Fantasy_Pick_Counts(std::string* out, int team);
void Fill_Group_Filters(WINDOW_HANDLE dialog);
void Fill_Position_Filter(WINDOW_HANDLE dialog);
// Every free agent asks anew: the length he wants, a bonus from nothing.
void Reset_Free_Agent_Demands();
// "Sortable Stats: ...", "Free Agents", "College Draft".
std::string Get_Player_List_Title(int group);
void Set_Player_List_Title(LISTVIEW* list);
// The roster minimum of the list's notice: 51, less the team's picks left while the
// college draft runs.
int Get_Roster_Minimum(int team);
// The user's pick of a prospect on the draft board: rookie terms, the contract, the pick
// recorded, and the computer picking until a human club is on the clock. 1 when drafted;
// CONTRACT_TO_TRADING_BLOCK when the user chose the Trading Block instead.
int Draft_Prospect(WINDOW_HANDLE dialog, int team, int slot);
