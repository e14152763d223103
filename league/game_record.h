// The 300 game records of the league block: looking a record up by index, whether it
// holds a finished game, winner and loser, the side in possession, the period from the
// clock, the game lines of the box score and which records hold a week's games. The
// record layout itself is GAME_STRUCTURE in league/universe.h.
#pragma once
#include "league/universe.h"

constexpr int NO_GAME_RECORD = -1;
constexpr int CONVERSION_ATTEMPT = 11;  // down byte of the try after a touchdown

// Indices 0..299; anything else, -1 included, is no record (nullptr) and reported
// unless it is -1.
GAME_STRUCTURE* Get_Game_Record(int n);
int Get_Game_Record_Index(const GAME_STRUCTURE* game);
int Count_Played_Games();
int Is_Game_Played(const GAME_STRUCTURE* game);
int Is_Game_Index_Played(int n);
int Clear_Game_Record(GAME_STRUCTURE* game);
void Clear_All_Game_Records();

TNUM Get_Game_Winner(const GAME_STRUCTURE* game);
TNUM Get_Game_Loser(const GAME_STRUCTURE* game);
TNUM Get_Game_Result_Team(const GAME_STRUCTURE* game, int winner);
int Get_Away_Team_Won(const GAME_STRUCTURE* game);
int Get_Home_Team_Won(const GAME_STRUCTURE* game);
int Get_Game_Team_Side(const GAME_STRUCTURE* game, int team);
int Is_Game_Between_League_Teams(const GAME_STRUCTURE* game);
// Whether a side of the game (0 visitor, 1 home) is a league club whose game counts: of a
// game between league clubs, or the league club's side of a game against a club erased
// since the final (ERASED_TEAM).
bool Is_League_Club_Side(const GAME_STRUCTURE* game, int side);

TNUM Get_Game_Offense_Team(const GAME_STRUCTURE* game);
TNUM Get_Game_Defense_Team(const GAME_STRUCTURE* game);
int Game_Marked_Team_Is_First(const GAME_STRUCTURE* game);
int Game_Marked_Team_Is_Second(const GAME_STRUCTURE* game);

int Get_Game_Down_Byte(const GAME_STRUCTURE* game);
int Is_Conversion_Pending(const GAME_STRUCTURE* game);
int Get_Game_Period(const GAME_STRUCTURE* game);

int Get_Game_Player_Line_Stat(const GAME_STRUCTURE* game, int side, int place, int statistic);
// While a game is played, place n of a side (its identifier and five-counter line) belongs to
// whoever holds roster slot n of that side's team: the plays credit a player by his slot, the
// box score and the pages find him by his identifier. Two slots that trade players exchange
// their places; a slot that takes a player from outside the game's places (another club, a
// slot past the places, a copy or a new record) gives him its place under his own identifier
// and with no line yet, and a slot left empty keeps a place of no one. Teams and slots the
// game has no place for are passed over.
void Swap_Game_Places(GAME_STRUCTURE* game, int team_a, int slot_a, int team_b, int slot_b);
void Seat_Game_Place(GAME_STRUCTURE* game, int team, int slot);
int Get_Game_Top_Player(const GAME_STRUCTURE* game, int statistic, int category, int side);

int Get_Number_Of_Games_In_Week(int week);
int Get_First_Game_Of_Week(int week);
GAME_STRUCTURE* Find_Team_Game_In_Week(int week, int team);
int Get_Team_Game_Index_In_Week(int week, int team);

// The record of the game being played; null between games.
GAME_STRUCTURE* Get_Current_Game();
void Set_Current_Game(GAME_STRUCTURE* game);

// PLAY_RESULT codes 0..14 are plays from scrimmage.
int Is_Play_From_Scrimmage(uint32_t result_word);
