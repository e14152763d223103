// The standings' figures: the text of each cell of a division's table and of the five
// columns the user picks from 48 kinds (USER_PREFERENCE 100..104), for a team and for the
// league-average row. The standings page draws them; the text standings report prints them.
#pragma once

constexpr int STANDINGS_KINDS = 48;

// Text of a table cell (column 0..9) of a division's row; 0 when the row holds no team.
int Format_Standings_Cell(int division, int row, int column, char* text, int size);
// A chosen column's text for a team, and for the league-average row; empty outside 0..47.
void Format_Team_Standings_Stat(int team, int kind, char* text, int size);
void Format_League_Standings_Stat(int kind, char* text, int size);
void Get_Standings_Column_Caption(int kind, char* text, int size);
// Sums of the five starting linemen's blocking ratings as 500..2000; a rating that is not
// a number or below 20 is repaired in the player first.
int Get_Run_Blocking_Score(int team);
int Get_Pass_Blocking_Score(int team);
