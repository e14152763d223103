// The pre-game matchup dialog (181): before a game of a human-run team the user chooses to
// play it watched, simulate it, or simulate every game left in the span. Its only outputs
// are the calendar play-by-play flags of the week and the "simulate all" preference.
#pragma once
#include "league/universe.h"
#include "platform/window.h"

constexpr int GAME_MATCHUP_DIALOG_ID = 181;
constexpr int MATCHUP_PLAY_BUTTON = 1391;
constexpr int MATCHUP_SIMULATE_ALL_BUTTON = 1392;
constexpr int MATCHUP_SIMULATE_BUTTON = 1393;
constexpr int MATCHUP_WEEK_TEXT = 1404;
constexpr int MATCHUP_HOME_LOGO = 1405;
constexpr int MATCHUP_VISITOR_LOGO = 1406;
constexpr int MATCHUP_WATCH_GAMES_BUTTON = 1407;
constexpr int MATCHUP_HOME_SEASON_LOGO = 1409;
constexpr int MATCHUP_HOME_RECORD = 1410;
constexpr int MATCHUP_VISITOR_RECORD = 1411;
constexpr int MATCHUP_VISITOR_SEASON_LOGO = 1412;
constexpr int MATCHUP_SPREAD_TEXT = 1434;

// A team's stars (1..5) in unit 0..4 (running, passing, run defense, pass defense,
// special teams): the best of a league of 32 gets 5, the worst 1.
int Get_Matchup_Stars(int team, int unit);
// Opens the dialog over the main window for the game about to be played.
void Game_Matchup_Dialog(GAME_STRUCTURE* game);
// The point-spread text (80 bytes) for a spread in tenths of a point, positive for the
// visitor.
void Format_Point_Spread(char* out, int spread, int visitor, int home);
// Writes the spread text of the teams into control 1434.
void Show_Point_Spread(const uint8_t* matchup, WINDOW_HANDLE dialog);
