// Defensive formation and play calling: the formation the situation calls for, the
// game's matchup table of offensive plays against defensive plays, the computer's
// defensive call (it predicts the offense by calling for it five times), how pass-heavy
// the offense has been, the defensive repetition modifier and the fronts' formation table.
#pragma once
#include "league/universe.h"

// "4-3", "3-4" and pass focus of defensive formations 22..38.
extern const int DEFENSIVE_FORMATION_MATCH[17][3];

int Find_Defensive_Play(GAME_STRUCTURE* game);
// The defensive formation 22..38 the situation calls for, 44 on kickoffs and free kicks,
// 47 for an overtime field goal, -1 for a down byte it does not know.
int Set_Team_Formations(GAME_STRUCTURE* game);
// 1 is neutral; above 1 the offense has passed more than it ran this game.
float Get_Run_Pass_Mix_Factor(const GAME_STRUCTURE* game);
// The game's matchup table, built at the opening kickoff from the team in possession (the
// kicking team) against the other. It lives in memory only: a game resumed from its record
// has it rebuilt from the same two teams, whoever has the ball at the resume. Neither draws.
void Build_Play_Matchup_Table(GAME_STRUCTURE* game);
void Rebuild_Play_Matchup_Table(const GAME_STRUCTURE* game);
// The matchup table entry (per mille) of an offensive and a defensive play this game.
int Get_Play_Matchup(int offensive_play, int defensive_play);
int Rate_Defensive_Play_Against(int offense, int offensive_play, int defense, int defensive_play);
int Get_Defensive_Play_Redundancy_Modifier(const GAME_STRUCTURE* game, int defensive_play);
int Get_Defensive_Formation_System_Match(int front, int formation);
// The match of the team's own front (front 0 for teams above 40).
int Get_Team_Defensive_System_Match(int team, int formation);
int Get_Defensive_Formation_Pass_Focus(int formation);
int Get_Formation_Pass_Focus_Match(int formation_a, int formation_b);
int Is_Defensive_Formation(int formation);
