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
// 1 once the champion's bracket slot holds a team in a playoff week: slot 30, or 28 in
// seasons without a title game or in a league of one conference.
int Season_Is_Over();
void Refresh_Main_Views();
