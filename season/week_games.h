// Playing a week's games: every open game of the current week, home team by home team,
// each followed by the league's upkeep (result, bracket, money, standings, provisional
// seeding, score ticker, screen). Also leaving a watched game and the league averages
// that calibrate the engine.
#pragma once
#include "league/universe.h"

// The game engine as the week sees it. Play_Game gives 1 when the record holds a finished
// game afterwards.
struct Game_Engine {
    int (*play_game)(int home, int visitor, int week, GAME_STRUCTURE* game) = nullptr;
    void (*finish_game)(GAME_STRUCTURE* game, int week) = nullptr;
    void (*draw_scoreboard)(GAME_STRUCTURE* game) = nullptr;
    int (*call_offensive_play)(GAME_STRUCTURE* game) = nullptr;
    int (*find_defensive_play)(GAME_STRUCTURE* game) = nullptr;
};
// The game engine is installed from the start; tests may put a stand-in in its place
// (a null play_game leaves each game open, with a log line).
void Install_Game_Engine(const Game_Engine& engine);
const Game_Engine& Get_Game_Engine();

void Play_Todays_Games();
// Scheduled games that found no game record to be played in, since the program started
// (the tools read it to tell a run that cannot go on). Each is logged; the first of a span
// is told in a box too, and each span starts with Start_Game_Record_Notices.
int Count_Games_Without_Record();
void Start_Game_Record_Notices();
// A season stopped past its last week with every game record used: its scheduled games left
// open are told as if played now, so that a league saved so is never silent.
void Tell_Open_Games_Without_Record();
void Leave_Play_By_Play();
// Header shorts 0..3 from the league's totals of the season.
void Update_League_Play_Averages();
