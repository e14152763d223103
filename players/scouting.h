// What the user's scouts see: every rating shown carries an error that grows with the
// difficulty and shrinks with the scouting budget and with the player's experience and
// starts; it is fixed for a player within a month of a season. Also the letter grades.
#pragma once
#include "league/universe.h"

// About 500 (the worst-funded department) .. 1500 (the best); 1000 for NO_TEAM.
int Get_Team_Scouting_Level(int nTeam);
// The spread of the user's scouting (USER_PREFERENCE 16), worked out from the difficulty
// and his team's scouting level and kept there when it is 0; at least 1.
int Get_Scouting_Spread();
// -12..12; 0 in Commissioner Mode or with perfect scouting.
int Get_Scouting_Error(TNUM nTeam, INDEX nSlot, int nPlayerID);
int Get_Scouted_Rating(TNUM nTeam, INDEX nSlot, int nValue);
// "F " .. "A+" for grade 0..13 (clamped); buffer of 3 bytes or more.
void Get_Letter_Grade_Text(int nGrade, char* buffer);
