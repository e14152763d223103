// The upper half of the games page: the scoreboard with its line score, both sides'
// statistics, the weather with its wind arrow, the situation of a game in progress on a
// field strip (or the player of the game), and the play-by-play panel in which a watched
// snap's commentary is revealed line by line. Everything describes the shown game.
#pragma once
#include "league/universe.h"
#include "platform/window/gdi.h"

// line 0..10 reveals up to that line (10 the summary and the continue prompt); -1 redraws
// up to the last revealed line. reset 1 forgets the revealed lines. 1 when line `line`
// (0..9) was a drawn commentary line.
int Draw_PBP_Panel(DC_HANDLE dc, int line, int reset);
void Draw_Scoreboard(DC_HANDLE dc);
void Draw_Team_Stats(DC_HANDLE dc);
void Draw_Team_Stat_Labels(DC_HANDLE dc);
void Draw_Weather(DC_HANDLE dc);
void Draw_Wind_Arrow(DC_HANDLE dc);
void Draw_Game_Situation(DC_HANDLE dc);
void Draw_Down_Arrow(DC_HANDLE dc, const GAME_STRUCTURE* game);
void Draw_Ball_Marker(DC_HANDLE dc, const GAME_STRUCTURE* game);
// The ball's page x on the field strip (the home team attacks toward 271).
int Get_Ball_Marker_X(const GAME_STRUCTURE* game);

// out: 32 bytes each.
void Format_Weather_Text(char* out, const GAME_STRUCTURE* game);
void Format_Weather_Picture_Name(char* out, const GAME_STRUCTURE* game);
void Format_Yard_Line(char* out, const GAME_STRUCTURE* game);
void Format_Quarter_Text(char* out, const GAME_STRUCTURE* game);
// The full team name as the scoreboard shows it.
void Format_Scoreboard_Team_Name(char* out, int team);
// Tenths of yards per rush and the completion percentage, rounded half up with the
// remainder's sign kept, as the statistics column shows them.
void Format_Yards_Per_Rush(char* out, int yards, int rushes);
void Format_Completion_Percentage(char* out, int completions, int attempts);
// The two team names above the scoreboard; act 0 only tests the point.
int Handle_Scoreboard_Team_Click(int act, int x, int y);
// Every call of Draw_PBP_Panel (line, reset) is told to the listener (the tools check the
// engine's reveal of a snap with it); null stops telling.
using PBP_Panel_Listener = void (*)(int line, int reset);
void Set_PBP_Panel_Listener(PBP_Panel_Listener listener);
// The wind arrow's length unit and direction drawn at the last paint (for the tests).
void Get_Last_Wind_Arrow(double* unit, double* degrees);
