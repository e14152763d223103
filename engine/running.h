// Running plays and kneel-downs: a called run, or a quarterback who keeps the ball on a
// called pass, resolved into yards, a tackle or a fumble, a touchdown or a safety, with
// the statistics and commentary that go with them.
#pragma once
#include "league/universe.h"

// Run sides; a run's result is 9 + side.
constexpr int RUN_LEFT = 0;
constexpr int RUN_MIDDLE = 1;
constexpr int RUN_RIGHT = 2;

// 1 when the quarterback runs with a called pass.
int Decide_QB_Scramble(GAME_STRUCTURE* game);
int Get_Run_Side(GAME_STRUCTURE* game, int scramble);
int Get_Scramble_Yardage(int side);
// scramble: the quarterback keeps the ball on a called pass.
void Run_Rushing_Play(GAME_STRUCTURE* game, int scramble);
void Run_Kneel_Down(GAME_STRUCTURE* game);
// The defense's return of a fumble it recovered on a run or a sack: spot is where the ball
// came loose, in yards from the snap; gain the play's net for the offense.
void Return_Lost_Fumble(GAME_STRUCTURE* game, TNUM defense, int offense_side, INDEX recoverer, int recoverer_id,
                        int gain, int spot, int back);
// 0 when the quarterback takes the snap without dropping back: shotgun formations,
// rollouts and bootlegs, play-action fakes.
int Has_Dropback(const GAME_STRUCTURE* game);
// The formation slot (6..10 a lineman, 1..5 a lead blocker) who opens the run's hole, 255
// when nobody is named.
int Get_Hole_Blocking(GAME_STRUCTURE* game);
void Comment_Scramble_Start(GAME_STRUCTURE* game);
// carrier and tackler: roster slots (NO_PLAYER for none).
void Comment_Run_Result(GAME_STRUCTURE* game, INDEX carrier, INDEX tackler, int yards, int fumble);
// The value scaled down by (50 x games + 50) / the player's season receiving yards when
// those are larger.
int Scale_By_Season_Receiving_Yards(int team, int slot, int value);
