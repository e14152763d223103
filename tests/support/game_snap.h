// Test support: one snap of a game between two teams of a small fixture league on the
// default playbook, for the tests of the play callers and the plays. The home team (2)
// has the ball against team 3; game record 0 is set up as the driver sets it up before a
// snap (rosters, lineups, both sides' default formations on the field), with no calls
// made yet this game and the generator seeded.
#pragma once
#include "league/universe.h"

constexpr int SNAP_HOME = 2;
constexpr int SNAP_VISITOR = 3;

struct Snap {
    int down = 0, to_go = 10, to_goal = 70;
    int elapsed = 600;
};

GAME_STRUCTURE* Set_Up_Snap(const Snap& snap);
// The snap with the offense's call made (the defense's call 0) and the play's result word
// holding the down, distance and yards to goal as the driver records them.
GAME_STRUCTURE* Set_Up_Snap_With_Call(const Snap& snap, int call);
// The draw whose random fraction (draw x 2^-32) times n truncates to k.
uint32_t Fraction_Draw(int k, int n);
