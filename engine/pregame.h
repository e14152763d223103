// Pre-game set-up: the rosters in the game record, the date, the weather from the home
// city's climate and stadium, the paid attendance, every formation lineup of both teams,
// the games started and the per-game marks. The lineups are filled again whenever the
// score makes the game decided or no longer decided, so that starters rest.
#pragma once
#include "league/universe.h"

void Prepare_Game(GAME_STRUCTURE* game);
void Record_Game_Rosters(GAME_STRUCTURE* game);
void Set_Game_Weather(GAME_STRUCTURE* game);
// month 0..11.
int Get_Game_Sky_Value(int home, int month);
int Get_Game_Temperature(int home, int month, int sky);
void Compute_Game_Attendance(GAME_STRUCTURE* game);
// Per mille, 1000 an average stadium.
int Get_Team_Stadium_Quality(int team);
void Update_Lineups_For_Score(GAME_STRUCTURE* game);
// 1 when every formation of the side could be filled.
int Rest_Starters(GAME_STRUCTURE* game, int side);
// resting: the backup quarterback plays. 1 when every formation was filled, 0 when a slot
// found no player (the formations not yet reached keep their lineups).
int Set_Team_Formation_Lineups(int team, int resting);
int Is_Player_In_Formation(int team, int formation, int slot);
void Credit_Game_Starters(GAME_STRUCTURE* game);
void Clear_Game_Player_Flags(GAME_STRUCTURE* game);
