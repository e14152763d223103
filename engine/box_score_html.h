// The box score's HTML tables: the scoring-plays rows written as the game goes, and after
// it the team statistics, offense and defense tables of both sides, appended to the box
// tables buffer in the league's work area that the game's box-score file is written from.
#pragma once
#include "league/universe.h"

constexpr int BOX_SCORE_BUFFER_SIZE = 35000;
// Fragments start no later than here, so each of them (under 512 bytes) fits.
constexpr int BOX_SCORE_APPEND_LIMIT = 34488;

char* Get_Box_Score_Buffer();
// Formats one fragment at min(length, BOX_SCORE_APPEND_LIMIT): past the limit each
// fragment replaces the previous overflowing one.
void Append_Box_Score_Fragment(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The scoring-plays table's header, when the first half starts; a row per scoring play.
void Write_Scoring_Plays_Header_Html(GAME_STRUCTURE* game);
void Write_Play_Row_Html(GAME_STRUCTURE* game);
void Write_Team_Stats_Html(GAME_STRUCTURE* game);
void Write_Offense_Box_Score_Html(GAME_STRUCTURE* game);
void Write_Defense_Box_Score_Html(GAME_STRUCTURE* game);
// The page's end after the box tables; it keeps to the append limit, so it always fits.
void Close_Html_Table_Body();

// One player's figures of a game as his rows of the offense and defense tables print
// them; a figure whose cell stays empty reads 0.
enum BOX_SCORE_FIGURE {
    BOX_COMPLETIONS, BOX_PASS_ATTEMPTS, BOX_PASSING_YARDS, BOX_PASSING_TOUCHDOWNS, BOX_INTERCEPTIONS_THROWN,
    BOX_RUSHES, BOX_RUSHING_YARDS, BOX_RUSHING_TOUCHDOWNS, BOX_FUMBLES_LOST,
    BOX_RECEPTIONS, BOX_RECEIVING_YARDS, BOX_RECEIVING_TOUCHDOWNS,
    BOX_TACKLES, BOX_ASSISTS, BOX_HALF_SACKS, BOX_PASSES_DEFENSED, BOX_FUMBLES_RECOVERED, BOX_INTERCEPTIONS,
    BOX_DEFENSIVE_TOUCHDOWNS,
    BOX_SCORE_FIGURES
};
struct BOX_SCORE_LINE {
    int figures[BOX_SCORE_FIGURES];
};
// The lines of a side's roster, slot by slot from slot 0 (lines holds PLAYERS_PER_TEAM),
// as the tables print them; returns the number of slots.
int Get_Box_Score_Lines(const GAME_STRUCTURE* game, int side, BOX_SCORE_LINE* lines);

// Game counter of a roster slot; 0 unless the player's category (4 for a quarterback)
// is the one asked for and he has a line in the game.
int Get_Game_Player_Stat(const GAME_STRUCTURE* game, int side, int slot, int category, int counter);
// A player's count as his row of the tables shows it: mode 0 (plays of his side)
// selectors 3 completions, 5 passing yards, 7 rushes, 8 rushing yards; mode 2 (plays of
// the other side) selectors 6 passes defensed, 8 fumbles recovered.
int Count_Player_Plays(const GAME_STRUCTURE* game, int side, int slot, int mode, int selector);
// Recorded plays of a side with that result; for field goals (15, 16) text, when given,
// receives the distances as " (45, 32)", or "" when there are none.
int Count_Side_Plays(const GAME_STRUCTURE* game, int side, int result, char* text);
const char* Get_Quarter_Label(int elapsed);
const char* Get_Play_Result_Name(int result);
