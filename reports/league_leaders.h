// The ten-entry leaders records: the league's leading players in one leaders-page
// category, and the leading offenses or defenses by yards from scrimmage. The encyclopedia's
// leader tables and the news ticker read them.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int LEADERS_RECORD_ENTRIES = 10;
// Compute_Team_Leaders kinds.
constexpr int TEAM_LEADERS_OFFENSE = 0;
constexpr int TEAM_LEADERS_DEFENSE = 4;
// The value every defensive place starts from, which no team's yards reach.
constexpr int TEAM_LEADERS_DEFENSE_START = 268435455;

// Entry 0 is the leader. A cleared entry is team 0, slot 0, value 0, year 0; an entry of
// value 0 is empty.
#pragma pack(push, 1)
struct LEADERS_RECORD {
    int8_t teams[LEADERS_RECORD_ENTRIES];
    int8_t slots[LEADERS_RECORD_ENTRIES];
    int32_t values[LEADERS_RECORD_ENTRIES];
    int32_t years[LEADERS_RECORD_ENTRIES];
};
#pragma pack(pop)
static_assert(sizeof(LEADERS_RECORD) == 100);
static_assert(offsetof(LEADERS_RECORD, slots) == 10);
static_assert(offsetof(LEADERS_RECORD, values) == 20);
static_assert(offsetof(LEADERS_RECORD, years) == 60);

// The ten leading passers and ball carriers of conference 0 or 1, or of both with 2 (the
// free agents count with both only), in a leaders-page category. The season row: 0 this
// season, 1 last season, 2 career, -2 best season (its year kept); 4 + season index - s
// the season s back, counted on each player's own season lines (his latest is this
// season's; a player whose lines do not reach back that far is passed over). Equal values keep the player met first ahead; values
// of 0 or below never enter.
void Compute_League_Leaders(LEADERS_RECORD* record, int conference, int category, int season_row);
// The ten leading league teams by yards from scrimmage in the season of season_row (0 this
// season, 1 the last): kind 0 the offenses, most first; kind 4 the defenses, fewest first.
// Any other kind leaves the record cleared.
void Compute_Team_Leaders(LEADERS_RECORD* record, int kind, int season_row);
