// Point spreads and over/unders of a matchup, in tenths of a point and multiples of 5,
// from the teams' strength and the league's scoring average of the season.
#pragma once

// Positive when the visitor is favoured.
int Get_Point_Spread(int visitor, int home);
int Compute_Over_Under(int team_a, int team_b);
// Points per team and game of the current season year (1951..2020, nearest year outside).
float Get_League_Scoring_Average();
