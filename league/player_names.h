// The text fields of the player record (names, database identifier, college) with their
// display forms, and the position codes with every classification the program asks of
// them: expanded positions, categories, units, returners and the 53-man allotment.
#pragma once
#include "league/universe.h"

// Position codes, VITAL_STAT 1.
enum POSITION_CODE {
    POS_QB, POS_RB, POS_FB, POS_TE, POS_WR, POS_T, POS_G, POS_C,
    POS_DE, POS_DT, POS_LB, POS_CB, POS_S, POS_K, POS_P,
    POS_ANY  // in lists only
};
constexpr int NUMBER_OF_POSITIONS = 15;
constexpr int NUMBER_OF_EXPANDED_POSITIONS = 43;

constexpr int LAST_NAME_SIZE = 20;
constexpr int FIRST_NAME_SIZE = 12;
constexpr int DATABASE_ID_SIZE = 12;
constexpr int COLLEGE_SIZE = 24;
constexpr int FULL_NAME_SIZE = 33;

// Position categories and units.
constexpr int CATEGORY_SKILL = 0;
constexpr int CATEGORY_LINEMAN = 1;
constexpr int CATEGORY_DEFENDER = 2;
constexpr int CATEGORY_KICKER = 3;
constexpr int CATEGORY_PASSER = 4;  // Get_Player_Category only
constexpr int UNIT_OFFENSE = 0;
constexpr int UNIT_DEFENSE = 1;
constexpr int UNIT_SPECIAL_TEAMS = 2;

void Set_Player_Last_Name(TNUM nTeam, INDEX nSlot, const char* text);
void Set_Player_First_Name(TNUM nTeam, INDEX nSlot, const char* text);
void Set_Player_Database_ID(TNUM nTeam, INDEX nSlot, const char* text);
// Changes every "&" of the caller's text to "+" before storing it.
void Set_Player_College(TNUM nTeam, INDEX nSlot, char* text);

// out: at least the field's size (FULL_NAME_SIZE for the full names).
void Get_Player_Last_Name(TNUM nTeam, INDEX nSlot, char* out);
void Get_Player_First_Name(TNUM nTeam, INDEX nSlot, char* out);
void Get_Player_First_Name_Adjusted(TNUM nTeam, INDEX nSlot, char* out);
void Get_Player_Full_Name(TNUM nTeam, INDEX nSlot, char* out);
void Get_Player_Full_Name_Unadjusted(TNUM nTeam, INDEX nSlot, char* out);
void Get_Player_Name_Last_First(TNUM nTeam, INDEX nSlot, char* out);
void Get_Player_Database_ID(TNUM nTeam, INDEX nSlot, char* out);
const char* Get_Player_Database_ID_Pointer(TNUM nTeam, INDEX nSlot);
void Get_Player_College(TNUM nTeam, INDEX nSlot, char* out);
void Get_Player_College_Display_Name(TNUM nTeam, INDEX nSlot, char* out);

int Translate_Expanded_Position(int nExpandedPosition);
// The full reader, for the expanded positions and the rest.
int Read_Position_Category(int position);
// The category of a position of the table is read inline.
extern const int8_t POSITION_CATEGORIES[NUMBER_OF_POSITIONS];
inline int Get_Position_Category(int position) {
    if (position >= 0 && position < NUMBER_OF_POSITIONS)
        return POSITION_CATEGORIES[position];
    return Read_Position_Category(position);
}
int Get_Player_Position_Category(TNUM nTeam, INDEX nSlot);
int Get_Player_Category(TNUM nTeam, INDEX nSlot);
int Get_Position_Unit(TNUM nTeam, INDEX nSlot);
// The unit of each position, as the position table gives it.
extern const int8_t POSITION_UNITS[NUMBER_OF_POSITIONS];
// -1 for a number that is no position.
inline int Get_Unit_Of_Position(int position) {
    return position >= 0 && position < NUMBER_OF_POSITIONS ? POSITION_UNITS[position] : -1;
}
bool Is_Returner_Position(TNUM nTeam, INDEX nSlot);
bool Is_Player_On_Active_Roster(TNUM nTeam, INDEX nSlot);
int Get_Player_Position_Group_Code(TNUM nTeam, INDEX nSlot);
// Returns VITAL_STAT 1; out (may be null) receives "QB".."P", "Any" or "".
int Get_Player_Position_Name(char* out, TNUM nTeam, INDEX nSlot);
// The 53-man active allotment of a position 0..14.
int Get_Position_Active_Allotment(int position);
