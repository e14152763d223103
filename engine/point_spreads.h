// Point spreads and over/unders of a matchup, in tenths of a point and multiples of 5,
// from the teams' strength and the league's scoring average of the season.
#pragma once

// Positive when the visitor is favoured.
int Get_Point_Spread(int visitor, int home);
int Compute_Over_Under(int team_a, int team_b);
// Points per team and game of the current season year (1951..2020, nearest year outside).
float Get_League_Scoring_Average();
float Get_Scoring_Average_Of_Year(int year);
// The last steps of a spread: large ones bend toward 29.5 points, then the result is
// taken to a multiple of 5 tenths (truncating, so spreads below -2 lean toward zero).
int Finish_Point_Spread(int spread);
// The over/under from the teams' offense and defense ranks (teams with a better rating)
// and the season's points per team and game.
int Over_Under_From_Ranks(int teams, int offense_a, int offense_b, int defense_a, int defense_b, float average);

struct GAME_STRUCTURE;
// The spread and over/under of a game, frozen in its record from the first request (the
// engine asks at kickoff); without a record holding a game they are computed afresh.
int Get_Game_Point_Spread(GAME_STRUCTURE* game, int visitor, int home);
int Get_Game_Over_Under(GAME_STRUCTURE* game, int visitor, int home);
// "Pick'em", or the favourite's margin as "-3.5 (ABC)" / "-3 (ABC)".
void Format_Point_Spread(GAME_STRUCTURE* game, int visitor, int home, char* text, int size);
// "%d-%d" of the team's wins and losses over its first n schedule weeks, "%d-%d-%d" with ties.
void Format_Team_Schedule_Record(int team, int weeks, char* text, int size);
