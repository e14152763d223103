// Passing plays: the quarterback picks a receiver, the pass gets a depth and a distance,
// one of six outcomes is drawn from weights built out of ratings, unit factors, the
// play-call matchup and the league's rates, and the outcome goes into the game record
// with its statistics and commentary.
#pragma once
#include "league/universe.h"

// Pass outcomes: the PLAY_RESULT codes 0..4, and 5 for a sack with the ball lost.
enum PASS_OUTCOME {
    PASS_INCOMPLETE, PASS_COMPLETE, PASS_INTERCEPTED, PASS_SACKED, PASS_KNOCKED_DOWN, PASS_SACK_FUMBLE
};

void Run_Pass_Play(GAME_STRUCTURE* game);
// Receiver 0..4 of the called play; primary = 1 when the first read was the primary one.
int Choose_Receiver(GAME_STRUCTURE* game, int* primary);
// Yards downfield the receiver (roster slot) gets.
int Get_Receiver_Depth(GAME_STRUCTURE* game, INDEX receiver);
int Compute_Pass_Outcome(GAME_STRUCTURE* game, INDEX receiver, float catch_location, float distance, int primary);
void Implement_Pass_Result(INDEX receiver, GAME_STRUCTURE* game, int outcome, int route, int catch_location, int distance);
float Get_Pass_Weather_Factor(const GAME_STRUCTURE* game);
// Percent chance that a completion on the route ends out of bounds.
int Get_Route_Out_Of_Bounds_Chance(int route);
// The sacker's roster slot; the sack is charged to the linemen as well.
INDEX Credit_Sack(GAME_STRUCTURE* game);
void Charge_Sack_To_Blockers(GAME_STRUCTURE* game);
