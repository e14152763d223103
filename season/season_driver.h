// The season driver: spans of weeks with the league's weekly upkeep, the stop command, the
// several-seasons loop and the season-state queries the rest of the program asks.
#pragma once

// Header shorts and preferences of a span.
constexpr int SHORT_SPAN_GUARD = 7;
constexpr int SHORT_TARGET_WEEK = 8;
constexpr int SHORT_TITLE_GAME = 9;
constexpr int INJURY_REPORT_PLACES = 5;

// Plays a span of n weeks (or runs the off-season once the season is over).
void Play_Weeks(int n);
void Stop_Simulation_After_This_Week();
// The stop's state alone (the span ends after this week), leaving a watched game watched.
void Set_Stop_After_This_Week();
void Play_Multiple_Seasons(int n);
int Simulation_In_Progress();
// The bracket slot of the season's champion: 30 when the season ends with the title game
// between the two conferences' champions, else 28 (seasons without that game, and a league
// of one conference, end with the conference title game).
int Get_Champion_Slot();
// The week after the season's last game, where the off-season begins: the final is played
// in the fourth playoff week, but a season that ends with the conference title game (see
// Get_Champion_Slot) is over after the third, and its fourth playoff week holds no game.
int Get_Season_End_Week();
// 1 once the champion's bracket slot holds a team in a playoff week.
int Season_Is_Over();
void Refresh_Main_Views();
