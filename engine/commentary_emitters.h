// Commentary emitters: the event sequences that narrate the snap, a handoff, pressure on
// the quarterback, a sack, a pass that is not caught and a caught pass. They draw their
// numbers in every game, watched or not; the events are kept only in a watched one.
#pragma once
#include "league/universe.h"

void Comment_Snap(GAME_STRUCTURE* game);
void Comment_Run_Handoff(GAME_STRUCTURE* game, int scramble);
// rusher: the rusher's identifier, -1 none.
void Comment_Pass_Pressure(GAME_STRUCTURE* game, int rusher);
// sacker: his roster slot in the defense.
void Comment_Sack(GAME_STRUCTURE* game, INDEX sacker);
// receiver: roster slot in the offense; defender: roster slot in the defense or NO_PLAYER;
// depth in yards; quiet leaves out the plain incompletion line.
void Comment_Pass_Protection(GAME_STRUCTURE* game, INDEX receiver, INDEX defender, int depth, int quiet);
// tackler: roster slot in the defense or NO_PLAYER.
void Comment_Pass_Result(GAME_STRUCTURE* game, INDEX receiver, INDEX tackler, int after, int depth);
