// The all-time leader lists of careers, seasons and single games: 21 places in each of the
// 30 leader categories, kept in the league block and saved with it. The season driver keeps
// them up to date around every week; a load refreshes the careers.
#pragma once
#include <string>

#include "league/universe.h"

constexpr int ALL_TIME_LIST_CAREER = 0;
constexpr int ALL_TIME_LIST_SEASON = 1;
constexpr int ALL_TIME_LIST_GAME = 2;
constexpr int ALL_TIME_LEADER_PLACES = 21;

// Modes of Update_All_Time_Leaders (the low byte of its code).
constexpr int ATL_CAREER_LIST = 2;
constexpr int ATL_SEASON_LIST = 3;
constexpr int ATL_GAME_LIST = 5;
// A second byte that asks for the eligibility of every slot to be looked at afresh.
constexpr int ATL_RESET_ELIGIBILITY = 0x100;

// Modes of Update_All_Time_Leader_Careers.
constexpr int ATL_SNAPSHOT_CAREER = 1;
constexpr int ATL_SAVE_NEW_CAREER = 2;
constexpr int ATL_DELTA_CAREER = 3;
constexpr int ATL_RESTORE_CAREER = 4;

// mode 1 before a week's games: every career of the league teams and of the free-agent
// pool is noted; 2, 3 and 4 after them turn the careers into the week's numbers and back.
void Update_All_Time_Leader_Careers(int mode);
// After a week's games: the game list takes the week's best single games (of the players
// noted before the games; a player who joined the league since has no week's numbers to
// offer), then the career list is refreshed. A week whose snapshot was not taken in this
// run for this week (a week resumed from a save made during it) refreshes only the career
// list.
void Rebuild_All_Time_Leaders();
// code: 2 the career list, 3 the current season's list, 5 the game list (which takes only
// the careers that hold the week's numbers, within Rebuild_All_Time_Leaders).
void Update_All_Time_Leaders(int code);
// A new season: players who left the league no longer name themselves in any list.
void Forget_Departed_All_Time_Leaders();
// A load: the snapshot in memory belongs to no week of the loaded league.
void Forget_All_Time_Leader_Snapshot();
// A load: entries read from the file are made safe to use (team byte, names ended, no
// negative value standing as a record).
void Check_All_Time_Leader_Entries();

ALL_TIME_LEADER_ENTRY* Get_All_Time_Leader_Entry(int list, int category, int place);

// The lists' rules (order, no double entries, empty places last, identifiers current, no
// year in the future, no season entry of the year before its first playoff week); false
// with the first broken rule described. Reads nothing that draws.
bool Check_All_Time_Leader_Lists(std::string* detail);
