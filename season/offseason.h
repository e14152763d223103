// The off-season: contract renewals and releases of every team, the season's records and
// money moved to last season, the computer teams' roster upkeep, the players' statistics
// moved to last season, the new year, and the question whether to begin the college draft.
#pragma once
#include <string>

#include "league/universe.h"

// Runs the off-season of a finished season; 0. After the league's last season it only
// closes that season and refuses the step into the next (Refuse_Season_After_Last).
int Process_Offseason();

// The league block keeps the records of NUMBER_OF_SEASONS seasons (the teams' yearly
// records, the history pages read from them): its last season is played to its end and
// closed, and no season follows it.
bool Is_Last_Season();
// The seasons that can still be played from the current date, the current one included:
// NUMBER_OF_SEASONS less the completed seasons, 0 once the last season is over.
int Get_Seasons_Left();
// The seasons whose yearly records are complete, 0..NUMBER_OF_SEASONS: the season index,
// and once the last season is over that one as well (its index never moves on, as no
// off-season follows it). Every history view and rating counts these seasons.
int Get_Completed_Seasons();
// Every active club's yearly records of the league's last season (attendance, profit,
// finish), stored as soon as its champion is known: no off-season comes to store them.
// Draws no random number and says nothing.
void Store_Last_Season_Records();
// When the finished season is the league's last: closes it as an off-season would (the
// season's reports and the teams' yearly records of it, nothing that prepares a next
// season), says that no season can follow, and returns true. Any other season: false,
// and nothing is done.
bool Refuse_Season_After_Last();
// The year of the league's last season.
int Get_Last_Season_Year();
// "The <year> season was the last one this league can hold: ..." with its first and last
// years, the opening of every message that refuses a season after it.
std::string Get_Last_Season_Sentence();
// A year for every player of the team (36: the free agents), with the renewals it brings.
void Renew_Team_Contracts(TNUM nTeam);
// Orders the roster's players by potential plus overall, best first; equal values keep
// their order.
void Sort_Roster_By_Value(TNUM nTeam);
// The finished season's yearly ints and last-season money of a team.
void Store_Team_Season_Records(TNUM nTeam);
// The finished season's yearly ints of a team alone (cash flow, profit, outcome).
void Store_Team_Yearly_Records(TNUM nTeam);
// Moves every player's predicted season by the modifier (per mille).
void Adjust_Team_Predicted_Stats(TNUM nTeam, int nModifier);
// The per-mille move of a team's predictions: losing teams' players up, winners' down,
// harder at the lower difficulty levels.
int Get_Offseason_Prediction_Modifier(int team);
// Players with at most one contract year left once the season is over (league teams).
int Count_Team_Expiring_Contracts(TNUM nTeam);
int User_Team_Has_Expiring_Contracts();

// Observers for the checks of unattended runs; empty in the game.
struct Offseason_Observers {
    void (*started)() = nullptr;              // as Process_Offseason starts
    void (*free_agents_renewed)() = nullptr;  // right after the free agents' year
};
void Set_Offseason_Observers(const Offseason_Observers& observers);
