// Commentary variables: the $NAMES of a commentary template and the text each stands for
// in one event of the current play (players, teams, the quarter, the down and distance,
// the field position, the direction of a run or the spot of a pass, the countdown of a
// long run and the score of the leading side).
#pragma once
#include "league/universe.h"

constexpr int NUMBER_OF_PBP_VARIABLES = 24;
constexpr int PBP_TEXT_SIZE = 2048;

// Table order: $PLAYER0 .. $DIFFERENCE.
extern const char* const PBP_VARIABLES[NUMBER_OF_PBP_VARIABLES];

// Replaces the template's variables in text (PBP_TEXT_SIZE bytes) by their values for
// event slot 0..9 of the current play. A variable the event cannot fill turns the whole
// text into "Hit hard." (event 16) or "...".
void Expand_PBP_Variables(GAME_STRUCTURE* game, int slot, char* text);
// The first variable in table order whose name occurs in text, and where; -1 when none.
int Find_PBP_Variable(const char* text, int* offset);
// 1 when filled; out holds PBP_TEXT_SIZE bytes.
int Get_PBP_Variable_Text(GAME_STRUCTURE* game, int slot, int variable, char* out);

// Where a pass goes: by depth class and the side of the field the route ends on; the first
// pass of a play that reaches the end zone may say "in the corner".
void Get_Pass_Location_Phrase(GAME_STRUCTURE* game, int route, int depth, char* out);
void Reset_End_Zone_Phrases();
// hole 0..9 of the playbook's run holes; variant picks among the hole's three phrases.
void Get_Run_Direction_Phrase(int hole, char* out, int variant);
int Is_Outside_Route(int route);
// The route the called play gives a roster slot of the offense, -1 when he is not one of
// the five receivers on the field.
int Get_Player_Pass_Route(const GAME_STRUCTURE* game, int slot);
