// Game files: the box score and the recap every game leaves in "Output", built while the
// game runs in three buffers of the league's work area (the page head, the play-by-play
// and the box tables), so a game saved half-way goes on writing them when resumed; and
// the injury draw after each snap.
#pragma once
#include "league/universe.h"

constexpr int HTML_HEAD_SIZE = 5880;
constexpr int HTML_PLAY_BY_PLAY_SIZE = 75000;
constexpr int PLAY_HEADER_SIZE = 2048;
constexpr int GAME_FILE_PATH_SIZE = 64;

void Write_Game_Header(GAME_STRUCTURE* game);
// out: the start of the snap's play-by-play row, PLAY_HEADER_SIZE bytes.
void Format_Play_Header(char* out, GAME_STRUCTURE* game);
// Appends text to the play-by-play within its bounds: a piece that does not fit ends the
// recap's rows with a marker.
void Append_Play_By_Play_Html(const char* text);
void Write_Play_Line(GAME_STRUCTURE* game);
void Write_Injury_Line(int team, int slot);
// The injury draw after a snap (its own file): an injury row in the play-by-play, the
// injured player out of the lineups, the commentary.
void Check_For_Injury(GAME_STRUCTURE* game);
void Write_Quarter_Header(GAME_STRUCTURE* game);
// The line score, into the page head.
void Write_Box_Score(GAME_STRUCTURE* game);
// Whether the two writers below write their files (on unless a tool turns them off); the
// buffers are built and cleared either way.
void Set_Game_Files_Written(int on);
// clear 1: empty the buffers the file was written from.
void Write_Box_Score_File(int clear);
void Write_Recap_File(int clear);
// out: GAME_FILE_PATH_SIZE bytes.
void Get_Box_Score_File_Name(char* out);
void Get_Recap_File_Name(char* out);
// d = elapsed / 900 at the period's start: "1st Q" .. "4th Q", "OT   ", "OT #2" ...
void Get_Period_Label(int d, char* out);

const char* Get_Html_Head();
const char* Get_Html_Play_By_Play();
