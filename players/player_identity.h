// A generated player's identity: name from the name pools, college, height and weight
// typical of his position and era, a birthday that keeps his age, a unique identifier
// and a uniform number in his position's customary range. Player creation calls them in
// that order: identifier, height, weight, age, college, number, birthday, ratings, name.
#pragma once
#include "league/universe.h"

constexpr int NUMBER_OF_COLLEGES = 121;

void Assign_Random_Name(TNUM nTeam, INDEX nSlot);
// Index clamped to 0..120; buffer of COLLEGE_SIZE bytes.
void Get_College_Name(int nIndex, char* buffer);
// The better-known colleges send more players: the smaller of two draws.
void Assign_Random_College(TNUM nTeam, INDEX nSlot);
// Inches and pounds of the position in the current year's era; 0 above position 14.
// The height takes one draw for its tenths.
int Get_Average_Height(int nPosition);
int Get_Average_Weight(int nPosition);
int Get_Random_Player_Height(int nPosition);
// From the height already stored.
int Get_Random_Player_Weight(TNUM nTeam, INDEX nSlot);
void Assign_Random_Birthday(TNUM nTeam, INDEX nSlot);
int Generate_Player_ID(TNUM nTeam, INDEX nSlot);
void Assign_Player_ID(TNUM nTeam, INDEX nSlot);
int Get_Random_Uniform_Number(int nPosition);
// Number 0 counts as taken; the player himself counts too.
int Is_Uniform_Number_Taken(TNUM nTeam, int nNumber);
void Assign_Uniform_Number(TNUM nTeam, INDEX nSlot);
// Files from before the fullback had a position code of his own: the running backs who
// grade as fullbacks become fullbacks and every later position moves up one code.
void Convert_Positions_For_Fullback();

// The tables of player_identity_tables.cpp.
extern const char* const COLLEGE_NAMES[NUMBER_OF_COLLEGES];
// Tenths of an inch and pounds, QB..P: height 1971, height 2006, weight 1971, weight 2006.
extern const int AVERAGE_SIZES[15][4];
