// The college draft pick by pick: the computer's choice from its needs, the prospects'
// quality and the league's draft strategy, the rookie contract, the record of every pick
// and of every forfeited one, the draft's text file, and the hand-over to a human team on
// the clock. The draft ends after the seventh round or when the pool runs dry, by setting
// up the next season.
#pragma once
#include "league/player_names.h"
#include "league/universe.h"

// Needs of one team and of the league at a position in a round; 1000 is average.
int Get_Team_Position_Need(int team, int position, int round);
int Get_League_Position_Need(int position, int round);
// Prospects of a position (16 every defender, 17 every offensive lineman).
int Count_Draft_Pool_At_Position(int position);
// The pool's prospects of each position 0..14 in one pass (those of no position are left out).
void Count_Draft_Pool_By_Position(int counts[NUMBER_OF_POSITIONS]);
// The prospect the team would take now; NO_TEAM / NO_PLAYER when none scores. A club that
// pays its rookies from its own cash gets the best-scoring one it can pay, or none.
void Choose_Draft_Pick(int team, TNUM* prospect_team, INDEX* prospect_slot);
// A club the user runs, outside Commissioner Mode: the contract dialog refuses it a prospect
// whose bonus its cash does not cover, and so does the computer when it picks for the club
// (End Draft).
int Pays_Rookies_From_Own_Cash(int team);
// Whether the club's cash covers the prospect at the pick on the clock: both the least
// bonus he asks and what the computer's pick would pay him. best_grade as
// Update_Draft_Pool_Grades returns it.
int Can_Pay_Draft_Bonus(int team, TNUM prospect_team, INDEX prospect_slot, int best_grade);
// The rookie contract of a prospect at the pick on the clock: the years he asks, and the
// round's bonus scaled by his draft grade against the best of the pool.
void Sign_Draft_Pool_Player(TNUM nTeam, INDEX nSlot);
void Make_Computer_Draft_Pick(int team);
void Record_Draft_Pick(int team, TNUM prospect_team, INDEX prospect_slot);
void Advance_Draft_Pick();
void Make_Next_Draft_Pick();
// The team owning the pick on the clock (0x80 + team for a forfeited pick).
int Get_Draft_Pick_On_The_Clock_Owner();
// Computer picks until a human-run team is on the clock, which is then asked to pick.
void Begin_College_Draft();
void Start_College_Draft();
void Continue_College_Draft();
// After asking: the computer makes every remaining pick.
void End_College_Draft();
// The team that forfeited that overall pick of that year's draft; 128 when none did.
int Find_Draft_Pick_Record(int year, int overall);
void Start_College_Draft_File();
void Write_College_Draft_Line(int team, TNUM prospect_team, INDEX prospect_slot);
void Write_College_Draft_Round_Header(int round);
