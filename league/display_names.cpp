// Display names of positions, depth-chart slots and player ratings. Positions 0..14 come
// from the shared string table; the expanded depth slots 15..42 and the ratings from
// their own tables.
#include <cctype>

#include "league/text_tables.h"
#include "league/text_utils.h"

namespace {
constexpr int NUMBER_OF_POSITIONS = 15;
constexpr int ANY_POSITION = 15;
constexpr int LAST_DEPTH_SLOT = FIRST_EXPANDED_POSITION + NUMBER_OF_DEPTH_SLOT_TEXTS - 1;

// Slots 0..14 are the positions' own texts from the string table; 15..42 the expanded
// slots' table; 43 and above leave the caller's text as it was.
void Write_Depth_Slot_Text(int number, char* out, int first_string, const char* Depth_Slot_Text::*column) {
    if (number < 0)
        out[0] = '\0';
    else if (number < NUMBER_OF_POSITIONS)
        safe_strncpy(out, Get_String_Table_Text(first_string + number), TEXT_BUFFER_SIZE);
    else if (number <= LAST_DEPTH_SLOT)
        safe_strncpy(out, DEPTH_SLOT_TEXTS[number - FIRST_EXPANDED_POSITION].*column, TEXT_BUFFER_SIZE);
}
}  // namespace

void Get_Position_Name(int position, char* out) {
    const char* name = "<Error>";
    if (position >= 0 && position < NUMBER_OF_POSITIONS)
        name = Get_String_Table_Text(STRING_POSITION_NAMES + position);
    else if (position == ANY_POSITION)
        name = "Any Position";
    safe_strncpy(out, name, TEXT_BUFFER_SIZE);
}

void Get_Position_Name_Lower(int position, char* out) {
    Get_Position_Name(position, out);
    for (char* c = out; *c; ++c)
        *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
}

void Get_Depth_Slot_Abbreviation(int number, char* out) {
    Write_Depth_Slot_Text(number, out, STRING_POSITION_ABBREVIATIONS, &Depth_Slot_Text::abbreviation);
}

void Get_Depth_Slot_Name(int number, char* out) {
    Write_Depth_Slot_Text(number, out, STRING_POSITION_NAMES, &Depth_Slot_Text::name);
}

void Get_Player_Rating_Name(int rating, char* out) {
    bool known = rating >= 0 && rating < NUMBER_OF_PLAYER_RATING_NAMES;
    safe_strncpy(out, known ? PLAYER_RATING_NAMES[rating] : "", TEXT_BUFFER_SIZE);
}
