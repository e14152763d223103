// Player names, database identifier and college, and the position classifications. A
// valid player never reads an empty name: an empty one is filled from the name pools
// and stored on first read. The position tables say which unit, category and returner
// duty a position has and how many of it the 53-man active roster holds.
#include "league/player_names.h"

#include <cstring>
#include <strings.h>

#include "league/log.h"
#include "league/player.h"
#include "league/services.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "players/name_pools.h"

namespace {

// One row per position code. POSITION_CATEGORIES and POSITION_UNITS are filled from these rows, so
// a change here reaches the inline readers of the header too. Category and unit must fit an
// int8_t, or those two arrays no longer compile.
struct Position_Class {
    int category;
    int unit;
    bool returner;
    // The allotments add up to 53: 25 on offense, 26 on defense and 2 kickers. Raising one
    // position means lowering another.
    int active_allotment;
};

// The rows are indexed by position code, so they must stay in the order of POSITION_CODE.
constexpr Position_Class POSITION_CLASSES[NUMBER_OF_POSITIONS] = {
    {CATEGORY_SKILL, UNIT_OFFENSE, false, 2},          // QB
    {CATEGORY_SKILL, UNIT_OFFENSE, true, 3},           // RB
    {CATEGORY_SKILL, UNIT_OFFENSE, true, 1},           // FB
    {CATEGORY_SKILL, UNIT_OFFENSE, true, 3},           // TE
    {CATEGORY_SKILL, UNIT_OFFENSE, true, 6},           // WR
    {CATEGORY_LINEMAN, UNIT_OFFENSE, false, 4},        // T
    {CATEGORY_LINEMAN, UNIT_OFFENSE, false, 4},        // G
    {CATEGORY_LINEMAN, UNIT_OFFENSE, false, 2},        // C
    {CATEGORY_DEFENDER, UNIT_DEFENSE, false, 5},       // DE
    {CATEGORY_DEFENDER, UNIT_DEFENSE, false, 4},       // DT
    {CATEGORY_DEFENDER, UNIT_DEFENSE, false, 7},       // LB
    {CATEGORY_DEFENDER, UNIT_DEFENSE, true, 5},        // CB
    {CATEGORY_DEFENDER, UNIT_DEFENSE, true, 5},        // S
    {CATEGORY_KICKER, UNIT_SPECIAL_TEAMS, false, 1},   // K
    {CATEGORY_KICKER, UNIT_SPECIAL_TEAMS, false, 1},   // P
};

// Base position of the refined depth-chart positions 15..42.
constexpr int EXPANDED_BASE_POSITION[NUMBER_OF_EXPANDED_POSITIONS - NUMBER_OF_POSITIONS] = {
    POS_WR, POS_WR, POS_WR, POS_WR, POS_WR, POS_WR,    // 15..20
    POS_T, POS_G, POS_G, POS_T, POS_C,                 // 21..25
    POS_DE, POS_DT, POS_DT, POS_DT, POS_DE,            // 26..30
    POS_LB, POS_LB, POS_LB, POS_LB, POS_LB, POS_LB, POS_LB,  // 31..37
    POS_CB, POS_CB, POS_CB,                            // 38..40
    POS_S, POS_S,                                      // 41..42
};

// The shown form is copied into a buffer that may hold only COLLEGE_SIZE bytes, so it may have at
// most 23 characters.
struct College_Display_Name {
    const char* stored;
    const char* shown;
};

// Long college names shortened so they fit the roster columns.
constexpr College_Display_Name COLLEGE_DISPLAY_NAMES[] = {
    {"Tennessee - Chattanooga", "Chattanooga (TN)"},
    {"Northwestern State - Louisiana", "NW State - Louisiana"},
    {"Northwest Missouri State", "NW Missouri State"},
    {"Minnesota State - Mankato", "Mankato (MN)"},
};

// True for 0..14 only. It keeps POS_ANY (15) and the expanded positions away from the table, and
// callers use it before they index a row.
bool Is_Position(int position) {
    return position >= 0 && position < NUMBER_OF_POSITIONS;
}

// A text field: at most size - 1 characters, zeros after the text.
void Store_Text_Field(char* field, int size, const char* text) {
    // Clearing the whole field supplies the terminator, since the copy stops before the last byte,
    // and it also removes the tail of a longer old text. A 12-byte first name therefore keeps at
    // most 11 characters. A null text leaves the field empty.
    std::memset(field, 0, static_cast<size_t>(size));
    if (text == nullptr)
        return;
    for (int i = 0; i < size - 1 && text[i]; ++i)
        field[i] = text[i];
}

// Copies a stored field, which may lack its terminator in a damaged file.
void Copy_Text_Field(char* out, const char* field, int size) {
    // The bound stops the read at the field's last byte, so a field without a terminator never
    // runs into the next one.
    int i = 0;
    for (; i < size - 1 && field[i]; ++i)
        out[i] = field[i];
    // The loop leaves i at the text's end, at most size - 1, so out must have room for size bytes.
    out[i] = '\0';
}

bool Is_Named_Team(TNUM nTeam) {
    return Is_Valid_Player_Team(nTeam);
}

// The code comes back as the record holds it and need not lie in 0..14, so it has to be
// range-checked before it indexes a table.
int Position_Of(TNUM nTeam, INDEX nSlot) {
    return Get_Player_Vital_Stat(nTeam, nSlot, 1);
}

// Shared by both full-name forms; false after reporting a bad team or slot.
bool Check_Full_Name_Arguments(TNUM nTeam, INDEX nSlot, char* out) {
    // The team is tested before the slot, so the text left in out tells which of the two was
    // wrong. Callers that ignore the log show that placeholder in place of a name.
    if (!Is_Named_Team(nTeam)) {
        Log_Error("Invalid team in Get_Player_Full_Name(%d,%d,)", nTeam, nSlot);
        std::strcpy(out, "INVALID-TEAM");
        return false;
    }
    if (!Is_Valid_Player(nTeam, nSlot)) {
        Log_Error("Invalid player in Get_Player_Full_Name(%d,%d,)", nTeam, nSlot);
        std::strcpy(out, "INVALID-PLAYER");
        return false;
    }
    return true;
}

} // namespace

// The category column again, as bytes for the inline Get_Position_Category. Every position needs
// its line: an entry left out would be zero, which reads as CATEGORY_SKILL.
const int8_t POSITION_CATEGORIES[NUMBER_OF_POSITIONS] = {
    POSITION_CLASSES[0].category,  POSITION_CLASSES[1].category,  POSITION_CLASSES[2].category,
    POSITION_CLASSES[3].category,  POSITION_CLASSES[4].category,  POSITION_CLASSES[5].category,
    POSITION_CLASSES[6].category,  POSITION_CLASSES[7].category,  POSITION_CLASSES[8].category,
    POSITION_CLASSES[9].category,  POSITION_CLASSES[10].category, POSITION_CLASSES[11].category,
    POSITION_CLASSES[12].category, POSITION_CLASSES[13].category, POSITION_CLASSES[14].category,
};

// The same for the units, where a forgotten entry would read as UNIT_OFFENSE.
const int8_t POSITION_UNITS[NUMBER_OF_POSITIONS] = {
    POSITION_CLASSES[0].unit,  POSITION_CLASSES[1].unit,  POSITION_CLASSES[2].unit,  POSITION_CLASSES[3].unit,
    POSITION_CLASSES[4].unit,  POSITION_CLASSES[5].unit,  POSITION_CLASSES[6].unit,  POSITION_CLASSES[7].unit,
    POSITION_CLASSES[8].unit,  POSITION_CLASSES[9].unit,  POSITION_CLASSES[10].unit, POSITION_CLASSES[11].unit,
    POSITION_CLASSES[12].unit, POSITION_CLASSES[13].unit, POSITION_CLASSES[14].unit,
};

// Writes only the record and leaves the name lookup table as it is. A team and slot without a
// record are ignored.
void Set_Player_Last_Name(TNUM nTeam, INDEX nSlot, const char* text) {
    if (PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot))
        Store_Text_Field(p->last_name, LAST_NAME_SIZE, text);
}

void Set_Player_First_Name(TNUM nTeam, INDEX nSlot, const char* text) {
    if (PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot))
        Store_Text_Field(p->first_name, FIRST_NAME_SIZE, text);
}

void Set_Player_Database_ID(TNUM nTeam, INDEX nSlot, const char* text) {
    if (PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot))
        Store_Text_Field(p->database_id, DATABASE_ID_SIZE, text);
}

// The replacement works on the caller's own buffer, so text must be writable. It happens before
// the record is looked up, so the text changes even when there is nothing to store it in.
void Set_Player_College(TNUM nTeam, INDEX nSlot, char* text) {
    // The league files keep "&" out of college names: it would break the HTML pages.
    for (char* c = text; c != nullptr && *c; ++c)
        if (*c == '&')
            *c = '+';
    if (PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot))
        Store_Text_Field(p->college, COLLEGE_SIZE, text);
}

// This read can change the league: an empty name is drawn from the pool and stored, so that later
// reads give the same one. An invalid player gets an empty string and no name is drawn.
void Get_Player_Last_Name(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p->last_name[0] == '\0') {
        char name[LAST_NAME_SIZE];
        Get_Random_Last_Name(name);
        // Stored through the setter so the name is cut to the field. The copy below then reads the
        // record, not the local buffer, and returns exactly what was kept.
        Set_Player_Last_Name(nTeam, nSlot, name);
    }
    Copy_Text_Field(out, p->last_name, LAST_NAME_SIZE);
}

void Get_Player_First_Name(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p->first_name[0] == '\0') {
        char name[FIRST_NAME_SIZE];
        // When the pop fails the pool is loaded and tried once more. There is no loop, so a load
        // that brings no names ends with "John" instead of repeating forever.
        if (!Pop_First_Name(name)) {
            Load_First_Name_Pool();
            if (!Pop_First_Name(name))
                std::strcpy(name, "John");
        }
        Set_Player_First_Name(nTeam, nSlot, name);
    }
    Copy_Text_Field(out, p->first_name, FIRST_NAME_SIZE);
}

// Our databases store every first name in full, so the display form is the stored one.
void Get_Player_First_Name_Adjusted(TNUM nTeam, INDEX nSlot, char* out) {
    Get_Player_First_Name(nTeam, nSlot, out);
}

// Joins the two getters' results, so either half may be filled from the pools on the way. The
// longest result is 11 + 1 + 19 = 31 characters, within FULL_NAME_SIZE.
void Get_Player_Full_Name(TNUM nTeam, INDEX nSlot, char* out) {
    if (!Check_Full_Name_Arguments(nTeam, nSlot, out))
        return;
    char first[FIRST_NAME_SIZE];
    char last[LAST_NAME_SIZE];
    Get_Player_First_Name_Adjusted(nTeam, nSlot, first);
    Get_Player_Last_Name(nTeam, nSlot, last);
    Format_String_Bounded(out, FULL_NAME_SIZE, "%s %s", first, last);
}

// Differs from Get_Player_Full_Name only in the first-name getter, and gives the same text as long
// as the adjusted getter just forwards. Its errors are logged under the other function's name.
void Get_Player_Full_Name_Unadjusted(TNUM nTeam, INDEX nSlot, char* out) {
    if (!Check_Full_Name_Arguments(nTeam, nSlot, out))
        return;
    char first[FIRST_NAME_SIZE];
    char last[LAST_NAME_SIZE];
    Get_Player_First_Name(nTeam, nSlot, first);
    Get_Player_Last_Name(nTeam, nSlot, last);
    Format_String_Bounded(out, FULL_NAME_SIZE, "%s %s", first, last);
}

// An invalid player gives an empty string here, without the log entry and placeholder of the
// full-name forms.
void Get_Player_Name_Last_First(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    char first[FIRST_NAME_SIZE];
    char last[LAST_NAME_SIZE];
    Get_Player_First_Name_Adjusted(nTeam, nSlot, first);
    Get_Player_Last_Name(nTeam, nSlot, last);
    // The longest result is 19 + 2 + 11 = 32 characters, which with the terminator fills the 33
    // bytes of FULL_NAME_SIZE exactly. A longer separator or field needs a larger size.
    Format_String_Bounded(out, FULL_NAME_SIZE, "%s, %s", last, first);
}

// Needs only a record, not a valid player, and an empty identifier stays empty: unlike the names,
// nothing is made up for it.
void Get_Player_Database_ID(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    if (PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot))
        Copy_Text_Field(out, p->database_id, DATABASE_ID_SIZE);
}

// Returns the record's own bytes, not a copy, so the text changes when the record does. Copy it
// before changing or moving the player.
const char* Get_Player_Database_ID_Pointer(TNUM nTeam, INDEX nSlot) {
    PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot);
    if (p == nullptr)
        return "";
    // The field is read in place; a damaged one without its terminator reads as empty.
    if (std::memchr(p->database_id, '\0', DATABASE_ID_SIZE) == nullptr)
        return "";
    return p->database_id;
}

void Get_Player_College(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    if (PLAYER_STRUCTURE* p = Get_Player_Record(nTeam, nSlot))
        Copy_Text_Field(out, p->college, COLLEGE_SIZE);
}

void Get_Player_College_Display_Name(TNUM nTeam, INDEX nSlot, char* out) {
    Get_Player_College(nTeam, nSlot, out);
    for (const College_Display_Name& entry : COLLEGE_DISPLAY_NAMES) {
        // Three of the long names do not fit the 23-character field: what the record
        // holds of them is their first 23 characters.
        char stored_form[COLLEGE_SIZE];
        // Putting the long name through the same cut as the setter gives the form to compare with.
        // "Northwest Missouri State" has 24 characters and is stored as "Northwest Missouri Stat",
        // so a comparison with the full name would never match.
        Store_Text_Field(stored_form, COLLEGE_SIZE, entry.stored);
        // Case is ignored. When no entry matches, out keeps the stored name.
        if (strcasecmp(out, stored_form) == 0) {
            std::strcpy(out, entry.shown);
            return;
        }
    }
}

int Translate_Expanded_Position(int nExpandedPosition) {
    // Negative numbers also pass through unchanged here, so the result still needs a range check
    // before it is used as an index.
    if (nExpandedPosition < NUMBER_OF_POSITIONS)
        return nExpandedPosition;
    // The table starts at position 15: 24 reads entry 9, a tackle. Number 15 is a receiver here,
    // although POS_ANY has the same value.
    if (nExpandedPosition < NUMBER_OF_EXPANDED_POSITIONS)
        return EXPANDED_BASE_POSITION[nExpandedPosition - NUMBER_OF_POSITIONS];
    Message_Box_Printf("Unhandled Parameter", "Unhandled nExpandedPosition in Translate_Expanded_Position([%d])",
                       nExpandedPosition);
    return -1;
}

int Read_Position_Category(int position) {
    // Only 15..42 are translated. Anything beyond would bring up the message box in
    // Translate_Expanded_Position, while here it quietly gives -1.
    if (position >= NUMBER_OF_POSITIONS && position < NUMBER_OF_EXPANDED_POSITIONS)
        position = Translate_Expanded_Position(position);
    return Is_Position(position) ? POSITION_CLASSES[position].category : -1;
}

int Get_Player_Position_Category(TNUM nTeam, INDEX nSlot) {
    return Get_Position_Category(Position_Of(nTeam, nSlot));
}

// Sets quarterbacks apart as CATEGORY_PASSER, while Get_Player_Position_Category still counts them
// as CATEGORY_SKILL.
int Get_Player_Category(TNUM nTeam, INDEX nSlot) {
    int position = Position_Of(nTeam, nSlot);
    if (position == POS_QB)
        return CATEGORY_PASSER;
    return Get_Position_Category(position);
}

int Get_Position_Unit(TNUM nTeam, INDEX nSlot) {
    return Get_Unit_Of_Position(Position_Of(nTeam, nSlot));
}

bool Is_Returner_Position(TNUM nTeam, INDEX nSlot) {
    int position = Position_Of(nTeam, nSlot);
    return Is_Position(position) && POSITION_CLASSES[position].returner;
}

int Get_Position_Active_Allotment(int position) {
    // With 0 for an unknown position, Is_Player_On_Active_Roster refuses the first such player it
    // counts.
    return Is_Position(position) ? POSITION_CLASSES[position].active_allotment : 0;
}

// Places go by roster order: the team's slots are walked from 0 and players of the same position
// counted up to this one. With tight ends in slots 4, 9, 20 and 31 and an allotment of 3, slot 20
// is active and slot 31 is not. Moving players between slots can therefore change who is active.
bool Is_Player_On_Active_Roster(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot) || nTeam >= FREE_AGENT_TEAM)
        return false;
    int position = Position_Of(nTeam, nSlot);
    int allotment = Get_Position_Active_Allotment(position);
    int count = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Is_Valid_Player(nTeam, slot) && Position_Of(nTeam, slot) == position)
            ++count;
        // This test must come before the slot match. The other way round, the first player beyond
        // the allotment would be accepted when the walk reaches his own slot.
        if (count > allotment)
            return false;
        if (slot == nSlot)
            return true;
    }
    return false;
}

// CATEGORY_LINEMAN holds only T, G and C. Defensive ends and tackles are defenders and get 16 with
// the rest of their unit, while backs, receivers and kickers get -1.
int Get_Player_Position_Group_Code(TNUM nTeam, INDEX nSlot) {
    if (Get_Position_Unit(nTeam, nSlot) == UNIT_DEFENSE)
        return 16;
    if (Get_Player_Position_Category(nTeam, nSlot) == CATEGORY_LINEMAN)
        return 17;
    return -1;
}

int Get_Player_Position_Name(char* out, TNUM nTeam, INDEX nSlot) {
    int position = Position_Of(nTeam, nSlot);
    if (out != nullptr) {
        // The abbreviations are found by adding the position to the first string number, so they
        // must stand in the string table in POSITION_CODE order.
        if (Is_Position(position))
            std::strcpy(out, Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position));
        else if (position == POS_ANY)
            std::strcpy(out, "Any");
        else
            out[0] = '\0';
    }
    return position;
}
