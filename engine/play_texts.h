// Play texts: the one-sentence summary of a recorded play, the penalty names, the game
// clock and the down and ball-position columns of the play-by-play. Every text is built
// from the records alone, so a play can be told again long after it was run. The out
// buffers hold TEXT_BUFFER_SIZE characters.
#pragma once
#include "league/universe.h"

constexpr int NUMBER_OF_PENALTY_KINDS = 16;

// kind 0..15; any other kind gives an empty name.
void Get_Penalty_Name(int kind, char* out);
void Write_Play_Summary_Sentence(const GAME_STRUCTURE* game, const GAME_PLAY* play, char* out);
// extra_point: a conversion kick lined up with the whole period left shows "0:00".
void Get_Game_Clock_String(const GAME_STRUCTURE* game, int extra_point, char* out);
// Seconds left in a period as the clock shows them ("2:00").
void Get_Clock_String(int seconds_left, char* out);
// form 0: four-character forms ("1-10", "KICK"); form 1: the long forms ("Kickoff").
void Get_Down_Column(const GAME_STRUCTURE* game, char* out, int form);
void Get_Yard_Line_Column(const GAME_STRUCTURE* game, char* out);

// 1 when the home side had the ball on the play (bit 24 of its result word).
int Get_Play_Home_Bit(const GAME_PLAY* play);
