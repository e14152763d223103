// When a game is over: the end of regulation and the league's overtime rules for the
// regular season and the playoffs. Every reader of finished games (records, streaks,
// standings) asks Is_Game_Over.
#pragma once
#include "league/universe.h"

constexpr int REGULATION_SECONDS = 3600;

// Overtime rules as the League Editor stores them.
constexpr int OVERTIME_SUDDEN_DEATH = 0;
constexpr int OVERTIME_SIX_POINT_THRESHOLD = 1;
constexpr int OVERTIME_SUDDEN_DEATH_NO_TIES = 2;
constexpr int OVERTIME_SIX_POINT_THRESHOLD_NO_TIES = 3;

int Is_Playoff_Game(const GAME_STRUCTURE* game);
// 0..3; a stored rule outside them counts as sudden death.
int Get_Overtime_Rule(const GAME_STRUCTURE* game);
// 0 for the untimed rules (no ties): overtime plays on until there is a winner.
int Is_Overtime_Timed(const GAME_STRUCTURE* game);
// Seconds of one overtime period: 900 in the playoffs, the league's setting of 5, 10 or
// 15 minutes otherwise (15 for any other stored value).
int Get_Overtime_Period_Length(const GAME_STRUCTURE* game);
int Is_Game_Over(const GAME_STRUCTURE* game);
// The same judgement on a state the game's record does not hold yet (the clock, the scores,
// the overtime possession bits and a pending try after the play being run); the week and
// the league's rules come from the game.
int Is_Game_Over_At(const GAME_STRUCTURE* game, int elapsed, const int score[2], int overtime_possession,
                    bool conversion);
