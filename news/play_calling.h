// The watched game's play calling on the games page. While the engine plays a watched
// game it leaves the call bytes of the current play at -1 for every side the user calls
// and pumps messages; the keys, the grid of play diagrams and the "Playbook" button write
// the calls here. The lower part shows the grid, or the two called plays once both sides
// have called; the lineup columns show the players on the field.
#pragma once
#include "league/universe.h"
#include "platform/window/gdi.h"

constexpr int PLAY_CALL_BOXES = 60;
// Box marks: paint, keep, paint again.
constexpr int BOX_PAINT = 0;
constexpr int BOX_KEEP = 1;
constexpr int BOX_REPAINT = 2;

// Commands of the play-call keys (1..9, 0; A..F; Enter; Space).
constexpr int KEY_COMMAND_FIRST_DIGIT = 40116;
constexpr int KEY_COMMAND_FIRST_LETTER = 40126;
constexpr int KEY_COMMAND_LAST_LETTER = 40131;
constexpr int KEY_COMMAND_ENTER = 40133;
constexpr int KEY_COMMAND_SPACE = 40134;

int Handle_Games_Page_Key(int command);
int Select_Play_Call(int k);
int Select_Play_Group(int g);
int Handle_Play_Call_Click(GAME_STRUCTURE* game, int x, int y);
int Handle_Games_Page_Hover(int x, int y);
void Draw_Games_Page_Lower_Area(DC_HANDLE dc, int redraw_strip);
void Draw_Play_Call_Tabs(DC_HANDLE dc);
void Draw_Play_Call_Grid(DC_HANDLE dc, int kind, int redraw_strip);
void Draw_Called_Plays(DC_HANDLE dc);
void Redraw_Play_Call_Area();
void Draw_Watched_Lineups(DC_HANDLE dc, const GAME_STRUCTURE* game);

int Is_Highlighted_Ball_Carrier(const GAME_STRUCTURE* game, int defense, int position, int rank);
int Is_In_Highlighted_Formation(const GAME_STRUCTURE* game, int defense, int position, int rank);
int Get_Lineup_Rating(int team, int slot, int position, int rank);
// out: 128 bytes.
void Format_Ball_Carrier(char* out, int team, int play);
void Format_Primary_Route(char* out, int team, int play, int two_lines);

void Clear_Box_Marks();
int Get_Box_Mark(int play);
// Whether the "Playbook" question was asked in this run (tests start afresh).
void Reset_Playbook_Question();
