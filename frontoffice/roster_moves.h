// The computer's roster moves as far as the depth charts and the game need them: cutting a
// roster that runs into its last slots, which player a cut takes, and keeping every
// position at its minimum of healthy players.
#pragma once
#include "league/universe.h"

// Cuts a computer team's roster that holds players in slots 97..99 (never to 51 or fewer).
void Trim_Computer_Roster(int team);
// The player a club over the cap at 51 players replaces: among those whose cap charge is
// above the least salary, the least worth for what he costs (worth as for a cut, less his
// charge at the base cap); NO_PLAYER when nobody costs more than the least salary.
INDEX Choose_Costly_Player(TNUM nTeam);
// The least worth player at the most overfilled position; NO_PLAYER (255) when none.
INDEX Choose_Player_To_Release(TNUM nTeam);
int Find_Surplus_Position(TNUM nTeam);
// Brings every position of a computer-run league team up to POSITION_MINIMUM_COUNT healthy
// players: a free agent of the position fit to sign, else a new player. 1 when no position
// was short; 0 after filling, and for a human-run team or in Commissioner Mode, which are
// left alone.
int Fill_Minimum_Positions(TNUM team);

// Every computer-run league team (human-run too with USER_PREFERENCE 90) signs the best
// free agent its cap room takes, or gets a new player, until each position has its
// minimum of healthy players; then the pool is topped up.
void Auto_Sign_Free_Agents();
// The weekly pass: bidding, holdouts, then for every computer team lacking nothing three
// random moves and its default prices.
void Run_Computer_Roster_Moves();
// One bidding pass over the pool (flag 1: the progress window advances); a team signs at
// most one free agent per pass.
void Run_Free_Agent_Bidding(int flag);
// Ends the holdouts that a new contract settles (computer-run teams; every team in
// Commissioner Mode).
void Resolve_Computer_Holdouts();
// One random signing or release that the trade evaluation approves, then the cap cuts.
void Make_Random_Roster_Move(int team);
// A computer club lets go, down to 51 players, of the healthy players it carries beyond a
// fully stocked roster's count and one spare at a position (the stopgaps signed or made
// while others were hurt, once those are back), the least worth first.
void Release_Stopgap_Players(int team);
// The cash the pool offers with a released player: (1200 - cash per mille) x money step x
// 50,000 dollars, taken in 64 bits and held to the offer's 32-bit range.
int Get_Release_Offer_Cash(int cash_per_mille, int money_step);
// The cash of a random signing's offer: the club pays the player's salary (thousands), so
// the offer carries minus that salary in dollars, held to the offer's 32-bit range.
int Get_Signing_Offer_Cash(int salary);

// Observers of the computer's moves, for the checks of unattended runs; empty in the game.
struct Roster_Move_Observers {
    void (*after_auto_sign)() = nullptr;                 // after each Auto_Sign_Free_Agents
    void (*pool_player_signed)(int team) = nullptr;      // a free agent signed by bidding or auto-signing
    void (*after_random_move)(int team) = nullptr;       // after each Make_Random_Roster_Move
};
void Set_Roster_Move_Observers(const Roster_Move_Observers& observers);
