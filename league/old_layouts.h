// Files of older releases: the small layout (2180..4100) and the 80-slot layout
// (4102..7799), converted field by field into the current block after they were read.
// Both layouts and their offsets are file formats and are kept here.
#pragma once
#include <cstddef>

#include "league/universe.h"

// The 80-slot layout: the current one with 80 player slots per team.
constexpr size_t OLD_TEAM_PLAYERS = 80;
constexpr size_t OLD_80_TEAM_SIZE = 99848;
constexpr size_t OLD_TEAM_STRINGS_SIZE = 256;
constexpr size_t OLD_TEAM_PLAYERS_END = OLD_TEAM_STRINGS_SIZE + OLD_TEAM_PLAYERS * sizeof(PLAYER_STRUCTURE);  // 60,736
constexpr size_t OLD_80_CITIES = 4096248;
constexpr size_t OLD_80_PLAYOFF_PAD = 18717979;
constexpr size_t OLD_80_SEASON_LINES = 18718128;
constexpr size_t OLD_80_WORK_AREA = 21732784;
constexpr size_t OLD_80_LEADERS = 22257072;

// The small layout: 68,452-byte team records, the first 68,100 bytes as the 80-slot
// record's, then 22 schedule entries of 4 ints (opponent, kickoff, game record, weekday).
constexpr size_t OLD_SMALL_TEAM_SIZE = 68452;
constexpr size_t OLD_SMALL_SCHEDULE = 68100;
constexpr int OLD_SCHEDULE_WEEKS = 22;
constexpr size_t OLD_SMALL_CITIES = 2809012;
constexpr size_t OLD_SMALL_DRAFT_PICKS = 2816212;
constexpr size_t OLD_SMALL_DRAFT_ORDER = 2816968;
constexpr size_t OLD_SMALL_PREFERENCES = 3159004;
constexpr int OLD_SMALL_PREFERENCE_COUNT = 100;
constexpr size_t OLD_SMALL_STANDINGS = 3159404;
constexpr size_t OLD_SMALL_UNREAD_VALUE = 3159508;
constexpr size_t OLD_SMALL_PLAYOFF_TEAMS = 3159512;
constexpr size_t OLD_SMALL_PLAYOFF_SCORES = 3159544;
constexpr size_t OLD_SMALL_CALENDAR = 3159668;

// block holds the old layout in its first bytes; 1 when converted in place, 0 when the
// working copy could not be had (logged; the block is untouched).
int Convert_Universe_Small(UNIVERSE_DATA* block);
int Convert_Universe_80_Slots(UNIVERSE_DATA* block);

// The next conversion finds no memory for its working copy (for the tests).
void Fail_Next_Conversion_Copy();
