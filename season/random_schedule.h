// The random schedule generator: any league and any number of games, drawn week by week
// with a home team biased against home surpluses and a visitor biased toward its own
// division and against repeated meetings.
#pragma once

constexpr int RANDOM_SCHEDULE_DRAW_LIMIT = 2000;

// Whom the visitor draw takes from. OPPONENT_DRAW_ALL: every club, the home club included,
// which the caller then throws back. Once two clubs have met, the home club is the likeliest
// answer of that draw when the clubs are few or far apart (two clubs, one in each conference;
// clubs alone in their divisions), so such a league runs out of draws on every attempt.
// OPPONENT_DRAW_OTHERS: only the other clubs, the builder's second round for those leagues.
constexpr int OPPONENT_DRAW_ALL = 0;
constexpr int OPPONENT_DRAW_OTHERS = 1;

// 1 when the whole season was placed; 0 when an attempt failed (its games stay until the
// next attempt clears them).
int Generate_Random_Schedule(int opponent_draw = OPPONENT_DRAW_ALL);
int Choose_Schedule_Home_Team();
int Has_Too_Many_Home_Games(int team);
// A visitor for home; possibly one that does not fit, which the caller tests.
int Choose_Schedule_Opponent(int home, int opponent_draw = OPPONENT_DRAW_ALL);
int Reject_Schedule_Pairing(int visitor, int home);
// Weeks of a random season: G, or G + 1 from 1990 (a week off for each team) and for an
// odd league in any year (a week off for each team, which then still plays G games).
int Get_Random_Schedule_Weeks();
// The weeks off of an odd league: byes[k] for each week 0..weeks-1.
void Plan_Random_Schedule_Byes(int teams, int weeks, int* byes);
