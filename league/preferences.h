// League settings kept in the block: the universe statistics of the header and the user
// preferences (240 ints and 120 shorts), with their validating accessors, and the texts
// of the header (owner name, database notes, skin name).
#pragma once
#include "league/universe.h"

// Universe statistics (header, 20 ints).
constexpr int GAMES_PER_SEASON_STAT = 0;      // read back as at most 16
constexpr int WILD_CARD_TEAMS = 1;            // per conference, 0..4
constexpr int TRADE_GOODWILL_STAT = 7;        // -2,000..2,000
constexpr int MAX_GAMES_PER_SEASON = 16;
constexpr int MAX_WILD_CARD_TEAMS = 4;
constexpr int MAX_TRADE_GOODWILL = 2000;

// Header text sizes, terminator included.
constexpr int OWNER_NAME_SIZE = 64;
constexpr int DATABASE_NOTES_SIZE = 512;
constexpr int SKIN_NAME_SIZE = 1024;

int Get_Universe_Stat(int n);
void Set_Universe_Stat(int n, int value);
void Increment_Universe_Stat(int n);
// value scaled by the percentage adjustment of statistic n (15..18).
int Modify_For_Universe_Stat(int value, int n);
void Adjust_Universe_Stat_7(int delta);

// Preferences 0..239 are ints, the rest shorts; an index outside them is logged and reads 0.
int Read_User_Preference_Outside(int index);
inline int Get_User_Preference(int index) {
    if (index >= 0 && index < NUMBER_OF_PREFERENCE_INTS)
        return Universe.preferences.ints[index];
    if (index >= NUMBER_OF_PREFERENCE_INTS && index < NUMBER_OF_USER_PREFERENCES)
        return Universe.preferences.shorts[index - NUMBER_OF_PREFERENCE_INTS];
    return Read_User_Preference_Outside(index);
}
void Set_User_Preference(int index, int value);

// The getters fill buffers of the field's size (or larger).
void Get_Owner_Name(char* text);
void Set_Owner_Name(const char* text);
void Get_Database_Notes(char* text);
void Set_Database_Notes(const char* text);
void Get_Skin_Name(char* text);
void Set_Skin_Name(const char* text);

// Stores the owner name in the career hall-of-fame file as well; 1 when written.
int Set_Fame_File_Owner_Name(const char* text);
