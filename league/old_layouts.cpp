// Conversion of older file layouts into the current block. Each converter copies the old
// image aside, zeroes the block and puts every field it knows at its current place; what
// the old layout did not hold stays zero, and the upgrade steps fill it in.
#include "league/old_layouts.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "league/log.h"
#include "league/savefile.h"

namespace {
bool fail_next_copy = false;

// The part of a team record after its players, up to the yearly records included: the
// returner bytes, the pad, totals, team, stadium and financial stats and yearly records.
constexpr size_t TEAM_TAIL_TO_SCHEDULE = offsetof(TEAM_STRUCTURE, schedule) - offsetof(TEAM_STRUCTURE, returners);
static_assert(OLD_TEAM_PLAYERS_END + TEAM_TAIL_TO_SCHEDULE == OLD_SMALL_SCHEDULE);
// After the players, the 80-slot record is the current one to its end.
constexpr size_t TEAM_TAIL = sizeof(TEAM_STRUCTURE) - offsetof(TEAM_STRUCTURE, returners);
static_assert(OLD_TEAM_PLAYERS_END + TEAM_TAIL == OLD_80_TEAM_SIZE);
static_assert(OLD_80_CITIES == sizeof(UNIVERSE_HEADER) + TOTAL_NUMBER_OF_TEAMS * OLD_80_TEAM_SIZE);
static_assert(OLD_SMALL_CITIES == sizeof(UNIVERSE_HEADER) + TOTAL_NUMBER_OF_TEAMS * OLD_SMALL_TEAM_SIZE);
static_assert(OLD_80_SEASON_LINES - OLD_80_CITIES == offsetof(UNIVERSE_DATA, season_lines) - offsetof(UNIVERSE_DATA, cities));
static_assert(OLD_80_LEADERS + sizeof(UNIVERSE_DATA::all_time_leaders) == SLOTS_80_LAYOUT_SIZE);
static_assert(OLD_SMALL_CALENDAR + sizeof(UNIVERSE_DATA::season_calendar) + 3637224 == SMALL_LAYOUT_SIZE);

// The old image set aside; null (logged) when there is no memory for it.
std::unique_ptr<uint8_t[]> Copy_Old_Image(const UNIVERSE_DATA* block, size_t size) {
    std::unique_ptr<uint8_t[]> copy(fail_next_copy ? nullptr : new (std::nothrow) uint8_t[size]);
    int error = fail_next_copy ? ENOMEM : errno;
    fail_next_copy = false;
    if (!copy) {
        Log_Error("Unable to allocate memory to convert old UNIVERSE file! %d", error);
        return nullptr;
    }
    std::memcpy(copy.get(), block, size);
    return copy;
}

uint8_t* Bytes(UNIVERSE_DATA* block) {
    return reinterpret_cast<uint8_t*>(block);
}

// The team strings and players 0..79 of an old team record; slots 80..99 stay empty.
void Copy_Team_Strings_And_Players(TEAM_STRUCTURE* team, const uint8_t* old) {
    std::memcpy(team->strings, old, OLD_TEAM_STRINGS_SIZE);
    std::memcpy(team->players, old + OLD_TEAM_STRINGS_SIZE, OLD_TEAM_PLAYERS * sizeof(PLAYER_STRUCTURE));
}

// The returner bytes, then (past the pad, which stays zero) the rest up to `length` bytes.
void Copy_Team_Tail(TEAM_STRUCTURE* team, const uint8_t* old, size_t length) {
    const uint8_t* tail = old + OLD_TEAM_PLAYERS_END;
    std::memcpy(team->returners, tail, sizeof team->returners);
    size_t after_pad = sizeof team->returners + sizeof team->returner_pad;
    std::memcpy(reinterpret_cast<uint8_t*>(team->returners) + after_pad, tail + after_pad, length - after_pad);
}

void Copy_Region(UNIVERSE_DATA* block, size_t offset, const uint8_t* from, size_t size) {
    std::memcpy(Bytes(block) + offset, from, size);
}
}  // namespace

void Fail_Next_Conversion_Copy() {
    fail_next_copy = true;
}

int Convert_Universe_80_Slots(UNIVERSE_DATA* block) {
    std::unique_ptr<uint8_t[]> old = Copy_Old_Image(block, SLOTS_80_LAYOUT_SIZE);
    if (!old)
        return 0;
    std::memset(block, 0, sizeof(UNIVERSE_DATA));
    std::memcpy(&block->header, old.get(), sizeof(UNIVERSE_HEADER));
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        const uint8_t* team = old.get() + sizeof(UNIVERSE_HEADER) + t * OLD_80_TEAM_SIZE;
        Copy_Team_Strings_And_Players(&block->teams[t], team);
        Copy_Team_Tail(&block->teams[t], team, TEAM_TAIL);
    }
    // Cities through the season calendar lie in the same order as now, the pad byte after
    // the bracket's teams excepted.
    size_t pad = OLD_80_PLAYOFF_PAD - OLD_80_CITIES;
    Copy_Region(block, offsetof(UNIVERSE_DATA, cities), old.get() + OLD_80_CITIES, pad);
    Copy_Region(block, offsetof(UNIVERSE_DATA, playoff_scores), old.get() + OLD_80_PLAYOFF_PAD + 1,
                OLD_80_SEASON_LINES - OLD_80_PLAYOFF_PAD - 1);
    Copy_Region(block, offsetof(UNIVERSE_DATA, season_lines), old.get() + OLD_80_SEASON_LINES,
                sizeof block->season_lines);
    Copy_Region(block, offsetof(UNIVERSE_DATA, all_time_leaders), old.get() + OLD_80_LEADERS,
                sizeof block->all_time_leaders);
    return 1;
}

// The small layout's team record held the 80-slot record's first 68,100 bytes and then its
// schedule. Each field goes to its own place: copied whole to the start of the current
// record, the stats, finances and yearly records would land in player slots 80..90 and
// make players of them.
int Convert_Universe_Small(UNIVERSE_DATA* block) {
    std::unique_ptr<uint8_t[]> old = Copy_Old_Image(block, SMALL_LAYOUT_SIZE);
    if (!old)
        return 0;
    std::memset(block, 0, sizeof(UNIVERSE_DATA));
    std::memcpy(&block->header, old.get(), sizeof(UNIVERSE_HEADER));
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        const uint8_t* team = old.get() + sizeof(UNIVERSE_HEADER) + t * OLD_SMALL_TEAM_SIZE;
        TEAM_STRUCTURE* current = &block->teams[t];
        Copy_Team_Strings_And_Players(current, team);
        Copy_Team_Tail(current, team, TEAM_TAIL_TO_SCHEDULE);
        for (int week = 0; week < OLD_SCHEDULE_WEEKS; ++week) {
            int32_t entry[4];
            std::memcpy(entry, team + OLD_SMALL_SCHEDULE + week * sizeof entry, sizeof entry);
            int32_t* values = current->schedule[week].values;
            values[0] = entry[0];  // opponent
            values[1] = 0;         // not watched
            values[2] = entry[1];  // kickoff
            values[3] = entry[2];  // game record
            values[4] = entry[3];  // weekday
        }
    }
    const uint8_t* o = old.get();
    Copy_Region(block, offsetof(UNIVERSE_DATA, cities), o + OLD_SMALL_CITIES, sizeof block->cities);
    Copy_Region(block, offsetof(UNIVERSE_DATA, draft_picks), o + OLD_SMALL_DRAFT_PICKS, sizeof block->draft_picks);
    Copy_Region(block, offsetof(UNIVERSE_DATA, draft_order), o + OLD_SMALL_DRAFT_ORDER, sizeof block->draft_order);
    Copy_Region(block, offsetof(UNIVERSE_DATA, preferences), o + OLD_SMALL_PREFERENCES,
                OLD_SMALL_PREFERENCE_COUNT * sizeof(int32_t));
    Copy_Region(block, offsetof(UNIVERSE_DATA, division_standings), o + OLD_SMALL_STANDINGS,
                sizeof block->division_standings);
    Copy_Region(block, offsetof(UNIVERSE_DATA, unread_value), o + OLD_SMALL_UNREAD_VALUE, sizeof block->unread_value);
    Copy_Region(block, offsetof(UNIVERSE_DATA, playoff_teams), o + OLD_SMALL_PLAYOFF_TEAMS, sizeof block->playoff_teams);
    Copy_Region(block, offsetof(UNIVERSE_DATA, playoff_scores), o + OLD_SMALL_PLAYOFF_SCORES,
                sizeof block->playoff_scores);
    Copy_Region(block, offsetof(UNIVERSE_DATA, season_calendar), o + OLD_SMALL_CALENDAR, sizeof block->season_calendar);
    return 1;
}
