// Offensive play calling: the computer's call for a snap, the weighing of the playbook
// for a category and distance, the run tendency of the eleven on the field, and the
// pieces the callers share: the offensive set match, the repetition modifier, a play's
// nominal yards and category, the receiver threat, a carrier's workload, the per-game
// call counters and the per-play usage statistics.
#pragma once
#include "league/universe.h"

struct OFFENSIVE_PLAY;

// Play categories the callers ask for (a play type is its own category otherwise).
constexpr int CATEGORY_RUN = 0;
constexpr int CATEGORY_DRAW = 3;
constexpr int CATEGORY_PASS = 6;

// The offensive sets of team stat 5 and the defensive fronts of team stat 4.
constexpr int NUMBER_OF_OFFENSIVE_SETS = 4;
constexpr int SET_TWO_RUNNING_BACKS = 3;
constexpr int NUMBER_OF_DEFENSIVE_FRONTS = 2;

// Per mille match of each offensive formation 0..21 to each set.
extern const int OFFENSIVE_SET_MATCH[22][NUMBER_OF_OFFENSIVE_SETS];

int Call_Offensive_Play(GAME_STRUCTURE* game);
// The same call, asked for by the defensive caller right after Get_Snap_Receiver_Threat
// checked the snap's facts, with the log's line count then: nothing the callers do in
// between changes what the check reads, except by a path that logs first, so the facts
// are taken as they are while still valid and nothing has been logged since.
int Call_Predicted_Offensive_Play(GAME_STRUCTURE* game, unsigned log_lines);
int Find_Offensive_Play(GAME_STRUCTURE* game, int category, int yards_needed);
// The weight of every call 0..59 for a category and the yards wanted; 0 for a play that
// is not eligible.
void Weigh_Offensive_Plays(GAME_STRUCTURE* game, int category, int yards_needed, int weights[60]);
// The offense's run share per mille for this snap.
int Evaluate_Offense_Tendency(GAME_STRUCTURE* game);
int Get_Offensive_Play_Redundancy_Modifier(const GAME_STRUCTURE* game, int play);
int Get_Offensive_Formation_System_Match(int set, int formation);
int Get_Team_Offensive_System_Match(int team, int formation);
int Get_Play_Yardage(int team, int play);
int Get_Play_Route_Depth_Target(int team, int play);
// 0 inside runs, 1 outside runs, 2 draws, 3 short, 4 medium, 5 long passes: the usage
// columns of the defensive playbook.
int Get_Play_Category(int team, int play);
// The same for a play record in no team's playbook (one being made into a playbook file).
int Get_Play_Record_Category(const OFFENSIVE_PLAY& play);
// The category Find_Offensive_Play files a play under, by its type.
int Get_Play_Call_Category(int team, int play);
int Get_Receiver_Threat(GAME_STRUCTURE* game);
// The same, worked out once for the snap's several calls.
int Get_Snap_Receiver_Threat(GAME_STRUCTURE* game);
int Get_Player_Play_Weight(int team, int player, int weight);
// 0 "Traditional", 1 "3 Wideouts", 2 "2 Tight Ends", 3 "2 Running Backs", from the team's
// scheme model; 0 for a team the model table does not cover.
int Get_Default_Offensive_System(int team);
void Update_Play_Usage_Stats(GAME_STRUCTURE* game);

void Count_Offensive_Play_Call(GAME_STRUCTURE* game, int play);
void Count_Defensive_Play_Call(GAME_STRUCTURE* game, int play);
void Clear_Play_Call_Counts();
// side 0 visitor, 1 home.
int Get_Offensive_Play_Call_Count(int side, int play);
int Get_Defensive_Play_Call_Count(int side, int play);
int Get_Last_Offensive_Call();
int Get_Last_Defensive_Call();

// A playbook without a single named play cannot be called from: that book (and only that
// one) becomes the default book before the kickoff, logged with which. 1 when a playbook
// was replaced.
int Check_Team_Playbook(int team);
