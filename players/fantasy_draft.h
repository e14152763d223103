// The fantasy draft: every player of the league is dealt out anew. Teams pick in rounds, each
// pick only marking the player for his new team (VITAL_STAT 26); when the draft is over
// everyone moves to his new roster at once. The state lives in the league's work area, so a
// saved game continues a running draft. Each computer pick posts WM_USER to the main window,
// which comes back here for the next one (headless the tools drain the posts).
#pragma once
#include <cstdint>

#include "league/universe.h"

constexpr int FANTASY_DRAFT_ROUNDS = 100;
constexpr int LAST_COMPUTER_FANTASY_ROUND = 64;  // round index: the computer picks no later
constexpr int FANTASY_NOT_DRAFTED = -128;
constexpr int FANTASY_DRAFT_RUNNING = 1;
constexpr int FANTASY_DRAFT_COMPUTER_ENDS = 2;

#pragma pack(push, 1)
struct FANTASY_DRAFT_STATE {
    int32_t first_round_mode;
    int32_t later_round_mode;
    int32_t round;                                         // from 0
    int32_t pick;                                          // 0..N-1 within the round
    int32_t player_id[FANTASY_DRAFT_ROUNDS][MAX_LEAGUE_TEAMS];  // -1 for none
    int8_t order[FANTASY_DRAFT_ROUNDS][MAX_LEAGUE_TEAMS];      // the team picking
};
#pragma pack(pop)
static_assert(offsetof(FANTASY_DRAFT_STATE, player_id) == 16);
static_assert(offsetof(FANTASY_DRAFT_STATE, order) == 14416);
static_assert(sizeof(FANTASY_DRAFT_STATE) == FANTASY_DRAFT_STATE_SIZE);

FANTASY_DRAFT_STATE* Get_Fantasy_Draft_State();
// The team whose pick is due; NO_TEAM when the state names no pick.
int Get_Fantasy_Draft_Team_On_Clock();

// Modes: first round 1 random, 2 by cash, 3 by last season's revenue (both lowest first,
// equals in team order), 4 team order; later rounds 1 random every round, 5 serpentine,
// 6 as the first round, 7 the first round reversed.
void Start_Fantasy_Draft(int first_round_mode, int later_round_mode);
void Set_Fantasy_Draft_Order(int first_round_mode, int later_round_mode);
void Continue_Fantasy_Draft();
void Record_Fantasy_Draft_Pick(int player_team, int player_slot, int drafting_team);
void End_Fantasy_Draft();
// The teams whose players the draft deals out: the active league teams, the free agents
// and the draft pool (teams 38..40); never the hall of fame. The player lists read the
// same teams while a draft runs.
bool Is_Fantasy_Pool_Team(int team);
// 1 with the chosen player, 0 when nobody is left.
int Choose_Fantasy_Draft_Pick(int team, TNUM* player_team, INDEX* player_slot);
int Count_Fantasy_Drafted_At_Position(int team, int position);
void Get_Fantasy_Position_Needs(int team, int needs[15]);
int Get_Fantasy_Budget_Left(int team);
// An older saved game's draft, from "<saved-game name>.draft".
void Load_Fantasy_Draft_State();
// Moves everyone to his drafted team; 1 on success.
int Implement_Draft_Teams();
// The result of the last Implement_Draft_Teams and the players it moved.
int Get_Last_Implement_Result();
int Get_Last_Moved_Count();
void Shuffle_Indices(int* array, int n);
// Every player of the active league teams and teams 36..40 undrafted and not moved.
void Clear_Fantasy_Draft_Picks();
bool All_Players_At_Destination();
