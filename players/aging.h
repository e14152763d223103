// Aging and development: players grow until their peak start, hold, decline past their
// decline age, and very high ratings drift back toward 85. Every rating change of a
// player (aging, injuries, the wear of veteran free agents, a new league's drift) goes
// through Modify_Player_Ratings.
#pragma once
#include "league/universe.h"

// Scales (adjustment below 0) or raises (0 or above) all 27 ratings by one adjustment.
// With the factor flag a cut is weighted per rating and a raise leaves Speed alone.
void Modify_Player_Ratings(TNUM nTeam, INDEX nSlot, float fAdjustment, bool bFactors);
// The age at which a position starts to decline; quarterbacks last longer in later eras.
int Get_Position_Decline_Age(int nPosition);
// The growth rate as stored, without the record reader's repair of a rate above 250 (which
// draws a new one and writes it back): for what only shows or counts the record.
// Development reads the rate through the reader.
int Get_Stored_Growth_Rate(TNUM nTeam, INDEX nSlot);
// Rating points gained (positive) or lost in one year at the player's age.
float Get_Yearly_Rating_Change(TNUM nTeam, INDEX nSlot, bool bRandom);
// One year of development of one player. Without randomness the step is the same every
// time, which the potential of a player relies on.
void Age_Player_Ratings(TNUM nTeam, INDEX nSlot, bool bRandom);
// The random drift a new league may apply to the players of every league team.
void Apply_Random_Rating_Drift();
