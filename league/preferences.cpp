// Universe statistics and user preferences, and the header texts. Both arrays live in
// the block, so a saved game brings all of them back.
#include "league/preferences.h"

#include <cstdint>
#include <cstring>

#include "league/log.h"
#include "league/random.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "league/universe.h"

namespace {
bool Is_Universe_Stat(int n) {
    return n >= 0 && n < NUMBER_OF_UNIVERSE_STATS;
}

// Databases from older editors may carry 20 games a season; the schedule holds 16.
void Limit_Games_Per_Season() {
    // The reference makes this a lasting change: reading the statistic corrects the stored value
    // in the block as well.
    int32_t& games = Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON];
    if (games > MAX_GAMES_PER_SEASON)
        games = MAX_GAMES_PER_SEASON;
}

// Only reports. The callers store the value whatever it is.
void Check_Wild_Card_Teams(int value) {
    if (value > MAX_WILD_CARD_TEAMS)
        Log_Error("nValue too high in Set_Universe_Stat(WILD_CARD_TEAMS, %d)", value);
}

// A header text may come from a file without its terminator.
void Copy_Header_Text(char* out, const char* field, int size) {
    // Copies the whole field without looking for its end, so out needs the full size. The last
    // byte is then set to zero, which ends a text that had no terminator.
    std::memcpy(out, field, static_cast<size_t>(size - 1));
    out[size - 1] = '\0';
}

void Store_Header_Text(char* field, const char* text, int size) {
    // Clearing first keeps the rest of a longer old text from staying in the block and going into
    // saved games.
    std::memset(field, 0, static_cast<size_t>(size));
    safe_strncpy(field, text, size);
}
}  // namespace

int Get_Universe_Stat(int n) {
    if (!Is_Universe_Stat(n)) {
        Log_Error("nStat out of bounds in Get_Universe_Stat([%d])", n);
        return 0;
    }
    if (n == UNIVERSE_STAT_GAMES_PER_SEASON)
        Limit_Games_Per_Season();
    return Universe.header.universe_stats[n];
}

// Stores the value as given. Too many games per season are cut only when the statistic is next
// read or incremented.
void Set_Universe_Stat(int n, int value) {
    if (!Is_Universe_Stat(n)) {
        Log_Error("nStat out of bounds in Set_Universe_Stat([%d], %d)", n, value);
        return;
    }
    if (n == UNIVERSE_STAT_WILD_CARD_TEAMS)
        Check_Wild_Card_Teams(value);
    Universe.header.universe_stats[n] = value;
}

void Increment_Universe_Stat(int n) {
    if (!Is_Universe_Stat(n)) {
        Log_Error("nStat out of bounds in Increment_Universe_Stat([%d])", n);
        return;
    }
    if (n == UNIVERSE_STAT_GAMES_PER_SEASON)
        Limit_Games_Per_Season();
    // A counter at the largest value a statistic holds stays there rather than wrapping
    // to a negative count.
    int32_t& stat = Universe.header.universe_stats[n];
    if (stat < INT32_MAX)
        ++stat;
    if (n == UNIVERSE_STAT_WILD_CARD_TEAMS)
        Check_Wild_Card_Teams(stat);
}

// The statistic is a change in percent: -25 turns 1000 into 750, and 0 leaves it alone. A wrong
// number is logged but still used, and one outside the statistics reads as 0 and returns value
// unchanged.
int Modify_For_Universe_Stat(int value, int n) {
    if (n < 15 || n > 18)
        Log_Error("Invalid nStat in Modify_For_Universe_Stat()");
    int percent = Get_Universe_Stat(n);
    return Round_Mul_Div(value, static_cast<int>(static_cast<int64_t>(percent) + 100), 100);
}

void Adjust_Universe_Stat_7(int delta) {
    // Summed in 64 bits so that a large delta reaches the limits instead of overflowing: 1900 +
    // 300 is held at 2000, and -1900 - 300 at -2000.
    int64_t goodwill = static_cast<int64_t>(Universe.header.universe_stats[UNIVERSE_STAT_TRADE_GOODWILL]) + delta;
    if (goodwill > MAX_TRADE_GOODWILL)
        goodwill = MAX_TRADE_GOODWILL;
    if (goodwill < -MAX_TRADE_GOODWILL)
        goodwill = -MAX_TRADE_GOODWILL;
    Universe.header.universe_stats[UNIVERSE_STAT_TRADE_GOODWILL] = static_cast<int32_t>(goodwill);
}

// The failure path of the inline Get_User_Preference.
int Read_User_Preference_Outside(int index) {
    Log_Error("nPreference out of bounds in Get_User_Preference([%d])", index);
    return 0;
}

// The two arrays form one index range, so 245 is the sixth short. Values from 240 on are narrowed
// to 16 bits, and an index outside the range is ignored without the log entry the getter makes.
void Set_User_Preference(int index, int value) {
    if (index >= 0 && index < NUMBER_OF_PREFERENCE_INTS)
        Universe.preferences.ints[index] = value;
    else if (index >= NUMBER_OF_PREFERENCE_INTS && index < NUMBER_OF_USER_PREFERENCES)
        Universe.preferences.shorts[index - NUMBER_OF_PREFERENCE_INTS] = static_cast<int16_t>(value);
}

void Get_Owner_Name(char* text) {
    Copy_Header_Text(text, Universe.header.owner_name, OWNER_NAME_SIZE);
}

void Set_Owner_Name(const char* text) {
    Store_Header_Text(Universe.header.owner_name, text, OWNER_NAME_SIZE);
}

void Get_Database_Notes(char* text) {
    Copy_Header_Text(text, Universe.header.database_notes, DATABASE_NOTES_SIZE);
}

void Set_Database_Notes(const char* text) {
    // The notes come from an edit box of one work buffer.
    char notes[TEXT_BUFFER_SIZE];
    // The text is cut twice, first to the work buffer and then to the 512 bytes of the field,
    // terminator included.
    safe_strncpy(notes, text, TEXT_BUFFER_SIZE);
    Store_Header_Text(Universe.header.database_notes, notes, DATABASE_NOTES_SIZE);
}

void Get_Skin_Name(char* text) {
    Copy_Header_Text(text, Universe.header.skin_name, SKIN_NAME_SIZE);
}

void Set_Skin_Name(const char* text) {
    Store_Header_Text(Universe.header.skin_name, text, SKIN_NAME_SIZE);
}

// Touches only the career file. The name in the header is set separately by Set_Owner_Name.
int Set_Fame_File_Owner_Name(const char* text) {
    return Store_Career_Owner_Name(text);
}
