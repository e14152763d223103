// The index-like values of a loaded league (week, season index, schedule entries and the
// team bytes of game records, bracket, standings and draft) checked against their ranges
// before anything indexes with them. A value out of range is repaired and logged; a file
// is never refused for it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "league/universe.h"

enum class Index_Range {
    Week,            // 0..28 (a finished season stands at W + 6), or 100 in the off-season
    Season_Index,    // 0..99, or a calendar year 1998..2097 that Load_Game turns into an index
    Game_Record,     // -1 (none) or 0..299
    Opponent_Code,   // 0 (no game) or +-1..+-36
    Team_Byte,       // NO_TEAM or 0..40
};

// One kind of value in the block: groups x count values of width 1 (signed byte) or 4
// (int32) bytes, at offset + group x group_stride + n x stride.
struct Index_Range_Rule {
    const char* name;
    Index_Range range;
    size_t offset;
    int groups;
    size_t group_stride;
    int count;
    size_t stride;
    int width;
    int32_t repair;
};

extern const Index_Range_Rule INDEX_RANGE_RULES[];
extern const int NUMBER_OF_INDEX_RANGE_RULES;

bool Is_In_Index_Range(Index_Range range, int32_t value);

// Repairs every value of block outside its range; returns how many were repaired.
int Repair_Index_Ranges(UNIVERSE_DATA* block);
