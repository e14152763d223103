// Test support for the season tests: a fixture league set up for a season of a given
// year, and a stand-in game engine that plays every game to a fixed result at once.
#pragma once
#include <functional>

#include "league/universe.h"

void Make_Season_League(int teams, int year);
// Installs the stand-in engine and counts its games from 0. The home team wins 20 + its
// number mod 7 to 10 + the visitor's number mod 5 in front of 60,000 fans.
void Install_Quick_Engine();
int Get_Quick_Games_Played();
// Installs a stand-in engine whose results rank the clubs one way by their records and the
// other way by their games within a division: the lower team number wins, 24-10, except
// between two clubs of one division, where the higher does.
void Install_Division_Upset_Engine();
// Puts the league past the final of its last season: the season index at the last the
// league holds, a playoff week, and `champion` in the champion's bracket slot (a league
// without a calendar gets the first playoff week 17).
void Finish_Last_Season(int champion);
// Moves the second conference's divisions into the first, as a league of the 1950s has
// them, and rebuilds the standings: the league then has one conference.
void Merge_Into_One_Conference();
// Fills all 300 game records with finished games between clubs 0..11, as a season that has
// used every record leaves them: a game scheduled now finds no record.
void Use_Every_Game_Record();
// Plays spans of weeks, every club computer-run, until the condition holds (a test failure
// when twelve spans do not bring it).
void Play_Until(const std::function<bool()>& done);
bool At_Week_Zero_Of(int season);
