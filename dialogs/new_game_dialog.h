// The New Game dialog (105): a season 1951..2020 loaded from its database the moment it
// is chosen, the club, difficulty and manager's name, facts about the franchise and its
// stars, the season's championship game, and four options that reshape the league before
// Play sets the game up in week 0.
#pragma once
#include "league/universe.h"
#include "platform/window/window.h"

constexpr int NEW_GAME_DIALOG_ID = 105;
constexpr int NEW_GAME_FIRST_YEAR = 1951;
constexpr int NEW_GAME_LAST_YEAR = 2020;

constexpr int NEW_GAME_YEAR_COMBO = 1089;
constexpr int NEW_GAME_TEAM_COMBO = 1010;
constexpr int NEW_GAME_NAME_EDIT = 1013;
constexpr int NEW_GAME_PLAY = 1391;
constexpr int NEW_GAME_NAME_LIMIT = 31;   // what team string 5 keeps

// Franchise texts.
constexpr int FAN_BASE_TEXT = 1018;
constexpr int FAN_LOYALTY_TEXT = 1019;
constexpr int FAN_INCOME_TEXT = 1023;
constexpr int FRANCHISE_VALUE_TEXT = 1016;
constexpr int STADIUM_CAPACITY_TEXT = 1017;
constexpr int PAYROLL_TEXT = 1093;
// The five notable-player lines, in the order they fill.
constexpr int NOTABLE_PLAYER_LINES[5] = {1020, 1021, 1022, 1024, 1025};
constexpr int SEASON_LINE_TEXT = 1450;

// Option boxes.
constexpr int FICTIONAL_PLAYERS_BOX = 1456;
constexpr int SHUFFLE_PLAYERS_BOX = 1317;
constexpr int EQUALIZE_CITIES_BOX = 1318;
constexpr int FANTASY_DRAFT_BOX = 1321;
constexpr int REPLAY_MODE_BOX = 1322;

// League-header short holding Replay Mode (1: ratings from the replay files).
constexpr int REPLAY_MODE_SHORT = 82;

void Fill_Year_Combo(WINDOW_HANDLE dialog);
// One entry per team slot (the index is the team number), empty for an unused slot;
// the first selected.
void Fill_Team_Combo(WINDOW_HANDLE dialog);
void Show_Team_Franchise_Info(WINDOW_HANDLE dialog);
void Show_Team_Star_Players(WINDOW_HANDLE dialog);
void Show_Year_Champion(WINDOW_HANDLE dialog);
// The checked options, in their fixed order, then the random rating drift.
void Run_New_Universe_Options(WINDOW_HANDLE dialog);

// The text a franchise control shows for its figure: fan base (people), loyalty (per
// mille), fan income (dollars), franchise value (thousands), stadium capacity (seats),
// payroll (thousands). "" for another control.
void Format_Franchise_Text(int control, long long value, char* out, int size);
// A player's notable score: potential plus position overall (whole numbers; a player
// rated below 25 overall gets new ratings first), a quarterback's career completions / 50
// added, others scaled by their category (defense 97%, line 92%, kicking 88%).
int Get_Notable_Player_Score(TNUM team, INDEX slot);
// The score of a player of the position with those figures (career completions count for
// a quarterback only).
int Compute_Notable_Score(int position, float potential, float overall, int completions);
// The slots shown, in order, for the roster's scores (-1 an empty slot): walks over slots
// 0..99 at thresholds 190, 180, .., 110, each slot taken once, five at most. Returns how
// many were taken.
int Pick_Notable_Slots(const int scores[PLAYERS_PER_TEAM], int picked[5]);
// The position as the notable-player lines show it: "QB" .. "P", "Any" for 15.
const char* Get_Notable_Position_Text(int position);
