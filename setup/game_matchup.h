// The pre-game matchup dialog (181): before a game of a human-run team the user chooses to
// play it watched, simulate it, or simulate every game left in the span. Its only outputs
// are the calendar play-by-play flags of the week and the "simulate all" preference.
#pragma once
#include <cstddef>
#include <cstdint>

#include "league/universe.h"
#include "platform/window/window.h"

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

// What the dialog shows, filled when it opens: the week, and for each side its team and
// its stars in the five units (running, passing, run defense, pass defense, special
// teams). A side that names no league team has no stars (0).
#pragma pack(push, 1)
struct MATCHUP_RECORD {
    uint8_t week;
    uint8_t visitor;
    uint8_t visitor_stars[5];
    uint8_t home;
    uint8_t home_stars[5];
};
#pragma pack(pop)
static_assert(sizeof(MATCHUP_RECORD) == 13, "the matchup record is 13 bytes");
static_assert(offsetof(MATCHUP_RECORD, visitor_stars) == 2 && offsetof(MATCHUP_RECORD, home) == 7 &&
                  offsetof(MATCHUP_RECORD, home_stars) == 8,
              "matchup record layout");

// Stars (1..5) of a team that `better` teams of `teams` outrank in a unit: the best of a
// league of 32 gets 5, the worst 1; teams that tie share their stars.
int Stars_For_Rank(int better, int teams);
// A team's stars (1..5) in unit 0..4; 0 for a team that is not a league team.
int Get_Matchup_Stars(int team, int unit);
// The record of a game of the week between the two teams.
void Fill_Matchup_Record(MATCHUP_RECORD* record, int week, int visitor, int home);
// The texts the dialog shows for a record: the week in capitals, each side's won-lost
// record and the point spread; empty for a side (and the spread) without a league team.
struct MATCHUP_TEXTS {
    char week[64];
    char visitor_record[64];
    char home_record[64];
    char line[80];
};
void Get_Matchup_Texts(const MATCHUP_RECORD* record, MATCHUP_TEXTS* texts);
// Opens the dialog over the main window for the game about to be played.
void Game_Matchup_Dialog(GAME_STRUCTURE* game);
// The point-spread text (80 bytes) for a spread in tenths of a point, positive for the
// visitor.
void Format_Point_Spread(char* out, int spread, int visitor, int home);
// Writes the spread text of the record's teams into control 1434.
void Show_Point_Spread(const MATCHUP_RECORD* matchup, WINDOW_HANDLE dialog);
