// Playbook predicates: small questions about a play record, or about the two calls of the
// current snap, that the plays, the commentary and the play callers ask. Operations on a
// game answer with an on-field INDEX of the slot they find, or NO_PLAYER.
#pragma once
#include "league/universe.h"

int Count_Deep_Zone_Defenders(int team, int play);
int Has_Double_Team_Role(int team, int play);
int Is_Blitz_Play(int team, int play);
INDEX Pick_Random_Pass_Rusher(const GAME_STRUCTURE* game);
INDEX Pick_Random_Pass_Blocker(const GAME_STRUCTURE* game);
int Is_Trick_Pass_Play(int team, int play);
int Is_Screen_Pass_Play(int team, int play);
int Is_Read_Option_Play(int team, int play);
INDEX Find_Play_Action_Receiver(const GAME_STRUCTURE* game);
// The defender who bites on the fake: among the defensive call's zone and man defenders
// (roles 8..17), the one whose spot in the formation lies nearest across the field to the
// faking receiver's, the earliest slot on a tie. Draws no random number.
INDEX Find_Play_Action_Defender(const GAME_STRUCTURE* game);
int Is_Play_Action_Route(int route);
int Is_Reverse_Play(int team, int play);
int Play_Has_Lead_Block(int team, int play);
int Play_Has_Play_Action(int team, int play);
