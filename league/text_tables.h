// Constant tables behind the display names: string-table numbers, the depth-chart slot
// texts of expanded positions 15..42 and the 27 rating names.
#pragma once

constexpr int STRING_POSITION_NAMES = 28;         // + position 0..14
constexpr int STRING_MONTH_NAMES = 43;            // + month 0..11
constexpr int STRING_POSITION_ABBREVIATIONS = 59; // + position 0..14
constexpr int STRING_ORDINAL_WORDS = 74;          // + n - 1 for 1..19
constexpr int STRING_ORDINAL_TEN_STEMS = 93;      // + tens - 2 for 20..90
constexpr int STRING_CARDINAL_WORDS = 101;        // + n for 0..19
constexpr int STRING_CARDINAL_TENS = 121;         // + tens - 2 for 20..90
constexpr int STRING_ORDINAL_SUFFIXES = 129;      // "th", "st", "nd", "rd", "th"

constexpr int FIRST_EXPANDED_POSITION = 15;
constexpr int NUMBER_OF_DEPTH_SLOT_TEXTS = 28;    // expanded positions 15..42
constexpr int NUMBER_OF_PLAYER_RATING_NAMES = 27;

struct Depth_Slot_Text {
    const char* abbreviation;
    const char* name;
};
extern const Depth_Slot_Text DEPTH_SLOT_TEXTS[NUMBER_OF_DEPTH_SLOT_TEXTS];
extern const char* const PLAYER_RATING_NAMES[NUMBER_OF_PLAYER_RATING_NAMES];
