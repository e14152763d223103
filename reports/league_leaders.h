// The ten-entry leaders records: the league's leading players in one leaders-page
// category, and the leading offenses or defenses by yards from scrimmage. The encyclopedia's
// leader tables and the news ticker read them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "league/universe.h"

constexpr int LEADERS_RECORD_ENTRIES = 10;
// Compute_Team_Leaders kinds.
constexpr int TEAM_LEADERS_OFFENSE = 0;
constexpr int TEAM_LEADERS_DEFENSE = 4;
// The value every defensive place starts from, which no team's yards reach.
constexpr int TEAM_LEADERS_DEFENSE_START = 268435455;

// Entry 0 is the leader. A cleared entry is team 0, slot 0, value 0, year 0, club 0; an
// entry of value 0 is empty. The team and slot name the player's roster place; an entry of
// team NO_TEAM is a player who has left the league, slot its place in the record book's list
// book_list of category book_category. The club is the team his figure was for: on a
// season's rows the team of the season line it came from (the later one of a season split
// between clubs), else his club of today; NO_TEAM for a player who has left.
#pragma pack(push, 1)
struct LEADERS_RECORD {
    int8_t teams[LEADERS_RECORD_ENTRIES];
    int8_t slots[LEADERS_RECORD_ENTRIES];
    int32_t values[LEADERS_RECORD_ENTRIES];
    int32_t years[LEADERS_RECORD_ENTRIES];
    int8_t clubs[LEADERS_RECORD_ENTRIES];
    int8_t book_list;
    int8_t book_category;
};
#pragma pack(pop)
static_assert(offsetof(LEADERS_RECORD, slots) == 10);
static_assert(offsetof(LEADERS_RECORD, values) == 20);
static_assert(offsetof(LEADERS_RECORD, years) == 60);
static_assert(offsetof(LEADERS_RECORD, clubs) == 100);
static_assert(offsetof(LEADERS_RECORD, book_list) == 110);
static_assert(offsetof(LEADERS_RECORD, book_category) == 111);
static_assert(sizeof(LEADERS_RECORD) == 112);

// The ten leading passers and ball carriers of conference 0 or 1, or of both with 2, in a
// leaders-page category; the league's teams, the free agents and the hall of fame are read.
// The season row: 0 this season, 1 last season, 2 career, -2 best season (its year kept); 4
// + s the season of index s, read from each player's league season lines of its year (a
// player without one is passed over; the lines of a season split between clubs count as
// one season). A past season (rows 1, -2 and 4 + s) counts in the conference of the club
// the figure was for, the best season of one conference being the player's best for its
// clubs; this season and the career count in that of the player's club now (the free agents
// and the hall with both only). The best-season row also takes the record book's season
// entries of players who have left the league, by the club the book noted; the career row
// of both conferences their career entries. Equal values keep the player met first ahead;
// values of 0 or below never enter.
void Compute_League_Leaders(LEADERS_RECORD* record, int conference, int category, int season_row);
// The record-book entry that entry k stands for (a player who has left the league); null
// for a player on a roster or k outside 0..9.
const ALL_TIME_LEADER_ENTRY* Get_Leaders_Book_Entry(const LEADERS_RECORD& record, int k);
// The ten leading league teams by yards from scrimmage in the season of season_row (0 this
// season, 1 the last): kind 0 the offenses, most first; kind 4 the defenses, fewest first.
// Any other kind leaves the record cleared.
void Compute_Team_Leaders(LEADERS_RECORD* record, int kind, int season_row);
