// Cities. Swap_Cities is the one place that moves a record, so compaction and sorting
// keep every team's home city and the City Editor's selection on the record they named.
// "Cities.txt" holds a name and the ten stats per line; the photo names stay behind.
#include "league/cities.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "league/load_ranges.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/files.h"
#include "platform/message_codes.h"

namespace {
// The order is that of the CITY_ stat constants, so 114000 and 42000 place a new city at 114
// degrees west and 42 degrees north.
constexpr int DEFAULT_CITY_STATS[NUMBER_OF_CITY_STATS] = {1000000, 2500000, 20000, 25000, 0, 114000, 42000, 3, 0, 0};

bool Is_City_Index(int city) {
    return city >= 0 && city < NUMBER_OF_CITIES;
}

// size is the whole field, terminator included. Clearing first guarantees the final zero, removes
// leftovers of a longer old text and makes a null source an empty field. Source and destination
// must not overlap, because the clearing would wipe the source before it is read.
void Copy_Field(char* destination, const char* source, int size) {
    std::memset(destination, 0, static_cast<size_t>(size));
    if (source)
        std::strncpy(destination, source, static_cast<size_t>(size - 1));
}

// "12.7" reads 12 and "-73.9" reads -73; a figure beyond the int range stops at its end.
// A value beyond what the money and market formulas can carry is held at the bound and
// counted in out_of_range.
int Parse_City_Stat(const char* text, int* out_of_range) {
    // Text that does not start with a number reads as 0 and is not counted as out of range;
    // anything behind the number is ignored.
    double value = std::strtod(text, nullptr);
    if (std::isnan(value)) {
        ++*out_of_range;
        return 0;
    }
    // The comparison is made in double, before the cast, so an infinite or huge figure never
    // reaches the conversion to int.
    if (value > MAX_CITY_STAT || value < -MAX_CITY_STAT) {
        ++*out_of_range;
        return value > 0 ? MAX_CITY_STAT : -MAX_CITY_STAT;
    }
    return static_cast<int>(value);
}

// The league team living in the city, or -1.
int Find_Team_Of_City(int city) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Get_Team_Stat(team, TEAM_CITY) == city)
            return team;
    return -1;
}

// format must contain exactly one %s, which receives the file name. Any answer other than Yes
// counts as a refusal.
bool Ask(const char* caption, const char* format) {
    char text[TEXT_BUFFER_SIZE];
    Format_String_Bounded(text, sizeof text, format, CITY_FILE_NAME);
    return Message_Box(text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
}  // namespace

void Get_City_Name(int city, char* text) {
    if (!Is_City_Index(city)) {
        Log_Error("Invalid nCity in Get_City_Name()");
        text[0] = '\0';
        return;
    }
    // All CITY_NAME_SIZE bytes of text are written, not just the name's length, so a smaller
    // buffer would be overrun even by a short name.
    Copy_Field(text, Universe.cities[city].name, CITY_NAME_SIZE);
}

void Get_City_Photo(int city, char* text) {
    if (!Is_City_Index(city)) {
        Log_Error("Invalid nCity in Get_City_Photo()");
        text[0] = '\0';
        return;
    }
    Copy_Field(text, Universe.cities[city].photo, CITY_PHOTO_SIZE);
}

void Set_City_Name(int city, const char* text) {
    if (!Is_City_Index(city)) {
        Log_Error("Invalid nCity in Set_City_Name()");
        return;
    }
    // A name is cut to 19 characters. An empty one makes the record count as no city at all, which
    // leaves a gap until Compact_Cities runs.
    Copy_Field(Universe.cities[city].name, text, CITY_NAME_SIZE);
}

void Set_City_Photo(int city, const char* text) {
    if (!Is_City_Index(city)) {
        Log_Error("Invalid nCity in Set_City_Photo()");
        return;
    }
    Copy_Field(Universe.cities[city].photo, text, CITY_PHOTO_SIZE);
}

// A freed team slot names city -1: it reads as a city of zeros, never past the table.
int Get_City_Stat(int city, int stat) {
    if (!Is_City_Index(city)) {
        Log_Error("Invalid nCity in Get_City_Stat(%d,%d)", city, stat);
        return 0;
    }
    if (stat < 0 || stat >= NUMBER_OF_CITY_STATS) {
        Log_Error("Invalid nStat in Get_City_Stat(%d,%d)", city, stat);
        return 0;
    }
    return Universe.cities[city].stats[stat];
}

void Set_City_Stat(int city, int stat, int value) {
    if (!Is_City_Index(city)) {
        Log_Error("Invalid nCity in Set_City_Stat()");
        return;
    }
    if (stat < 0 || stat >= NUMBER_OF_CITY_STATS) {
        Log_Error("Invalid nStat in Set_City_Stat()");
        return;
    }
    // The value is stored as given; holding figures within MAX_CITY_STAT is done by
    // Parse_City_Stat during an import, not here.
    Universe.cities[city].stats[stat] = value;
}

void Set_Default_City_Stats(int city) {
    for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat)
        Set_City_Stat(city, stat, DEFAULT_CITY_STATS[stat]);
}

// The name alone decides whether a record is in use; the photo and the stats are not looked at.
int City_Exists(int city) {
    return Is_City_Index(city) && Universe.cities[city].name[0] != '\0';
}

// Only the record is wiped. Teams and the editor's selection that name this index are left as they
// are, unlike in Swap_Cities.
void Clear_City(int city) {
    if (Is_City_Index(city))
        std::memset(&Universe.cities[city], 0, sizeof(CITY_STRUCTURE));
}

// Counting stops at the first empty name, so the result is right only for a packed table: with a
// gap at 3 it is 3, whatever follows. For the same reason it is also the index of the first free
// record, which Add_City uses.
int Count_Cities() {
    for (int city = 0; city < NUMBER_OF_CITIES; ++city)
        if (Universe.cities[city].name[0] == '\0')
            return city;
    return NUMBER_OF_CITIES;
}

int Find_City_By_Name(const char* name) {
    int cities = Count_Cities();
    for (int city = 0; city < cities; ++city) {
        char stored[CITY_NAME_SIZE];
        // The copy guarantees a terminator, which strcasecmp needs and a stored field might lack.
        Copy_Field(stored, Universe.cities[city].name, CITY_NAME_SIZE);
        if (strcasecmp(stored, name) == 0)
            return city;
    }
    return -1;
}

// The new city goes behind the last one and stays there until Sort_Cities is called. It becomes
// the edited city, so a Delete_City right afterwards would remove it.
int Add_City() {
    int city = Count_Cities();
    if (city >= NUMBER_OF_CITIES)
        return -1;
    Set_City_Name(city, "New City");
    Set_City_Photo(city, "Default");
    Set_Default_City_Stats(city);
    Set_User_Preference(PREFERENCE_EDITED_CITY, city);
    return city;
}

// Erasing a team's home would leave the team pointing at whatever city slides into the
// gap, so such a city is refused and the table is left as it was.
int Delete_City() {
    int city = Get_User_Preference(PREFERENCE_EDITED_CITY);
    if (!Is_City_Index(city))
        return 0;
    int team = Find_Team_Of_City(city);
    if (team >= 0) {
        char name[CITY_NAME_SIZE];
        char team_name[TEXT_BUFFER_SIZE];
        Get_City_Name(city, name);
        Get_Team_Full_Name(team, team_name);
        char text[TEXT_BUFFER_SIZE];
        Format_String_Bounded(text, sizeof text, "%s is the home city of the %s and cannot be erased.", name,
                              team_name);
        Message_Box(text, "Erase City", MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    // The empty name is what Compact_Cities recognizes as a gap, so it has to be set before that
    // call.
    Set_City_Name(city, "");
    Set_City_Photo(city, "");
    for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat)
        Set_City_Stat(city, stat, 0);
    // The swaps carry the editor's selection along with the emptied record toward the end of the
    // table. The index saved in city is therefore written back below.
    Compact_Cities();
    // The editor stays on the same place in the list: the city that moved up into the gap,
    // or the one before when the last city went.
    int count = Count_Cities();
    // Erasing index 10 of 30 keeps 10, where the next city now stands; erasing index 29 leaves 29
    // cities and selects 28. An empty table selects 0.
    if (city >= count)
        city = count > 0 ? count - 1 : 0;
    Set_User_Preference(PREFERENCE_EDITED_CITY, city);
    return 1;
}

// Exchanges two records and every reference to them, so callers may move cities freely without
// looking after teams. Equal or invalid indexes change nothing.
void Swap_Cities(int a, int b) {
    if (!Is_City_Index(a) || !Is_City_Index(b) || a == b)
        return;
    CITY_STRUCTURE held = Universe.cities[a];
    Universe.cities[a] = Universe.cities[b];
    Universe.cities[b] = held;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        // The index is read once and the tests are exclusive, so a team just moved from a to b is
        // not moved back by the second test.
        int city = Get_Team_Stat(team, TEAM_CITY);
        if (city == a)
            Set_Team_Stat(team, TEAM_CITY, b);
        else if (city == b)
            Set_Team_Stat(team, TEAM_CITY, a);
    }
    int edited = Get_User_Preference(PREFERENCE_EDITED_CITY);
    if (edited == a)
        Set_User_Preference(PREFERENCE_EDITED_CITY, b);
    else if (edited == b)
        Set_User_Preference(PREFERENCE_EDITED_CITY, a);
}

// Each pass moves a named city behind a run of gaps down by one place: with gaps at 3 and 4, the
// city at 5 reaches 4 in the first pass and 3 in the second. Only an empty record is ever swapped
// upward, so named cities keep their order among themselves.
void Compact_Cities() {
    for (int pass = 0; pass < NUMBER_OF_CITIES; ++pass)
        for (int city = 0; city < NUMBER_OF_CITIES - 1; ++city)
            if (Universe.cities[city].name[0] == '\0')
                Swap_Cities(city, city + 1);
}

// The table must be packed, since only the records before the first gap are sorted. The comparison
// is by byte, so capitals come before small letters, unlike in Find_City_By_Name. Equal names are
// not swapped and keep their order.
void Sort_Cities() {
    int count = Count_Cities();
    for (int pass = 0; pass < count; ++pass)
        for (int city = 0; city + 1 < count; ++city)
            if (std::strncmp(Universe.cities[city].name, Universe.cities[city + 1].name, CITY_NAME_SIZE) > 0)
                Swap_Cities(city, city + 1);
}

int Export_Cities() {
    if (!Ask("Confirm City Export", "Do you want to export the current cities to the file \"%s\"?"))
        return -1;
    FILE* file = Open_Game_File(CITY_FILE_NAME, "w");
    if (!file) {
        Message_Box_Printf("Export City Error", "Unable to create the city export file \"%s\".", CITY_FILE_NAME);
        return -1;
    }
    int written = 0;
    // Each line is the name followed by the ten stats in index order, which is the order
    // Import_Cities reads them back in. The loop ends at the first unnamed record.
    for (int city = 0; city < NUMBER_OF_CITIES && City_Exists(city); ++city) {
        char name[CITY_NAME_SIZE];
        Get_City_Name(city, name);
        std::fputs(name, file);
        for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat)
            std::fprintf(file, ",%d", Get_City_Stat(city, stat));
        std::fputc('\n', file);
        ++written;
    }
    std::fclose(file);
    Message_Box_Printf("City Export Complete", "%d cities exported to \"%s\"", written, CITY_FILE_NAME);
    return written;
}

int Import_Cities() {
    if (!Ask("Confirm City Import",
             "Do you want to import the current cities to the file \"%s\"?\n\nThis will erase all current cities "
             "and stats."))
        return -1;
    // The file is opened before any record is cleared, so a refusal or a failed open leaves the
    // current cities intact.
    FILE* file = Open_Game_File(CITY_FILE_NAME, "r");
    if (!file) {
        Message_Box_Printf("Import City Error", "Unable to open the city import file \"%s\".", CITY_FILE_NAME);
        return -1;
    }
    int imported = 0;
    int out_of_range = 0;
    bool at_end = false;
    // The loop runs over records, not lines, so those beyond the end of the file are cleared too.
    // Team home indexes are not changed here: a team with city 4 first gets whatever record 4
    // receives, then follows it through the swaps below.
    for (int city = 0; city < NUMBER_OF_CITIES; ++city) {
        Clear_City(city);
        char line[TEXT_BUFFER_SIZE] = "";
        // The line that arrives together with the end signal is still used; only later rounds skip
        // reading and find the line empty.
        if (!at_end)
            at_end = Read_Text_Line(line, file) != 0;
        char field[TEXT_BUFFER_SIZE];
        Split_Field(field, line, ',');
        // A line without a name leaves its record empty, so gaps can appear in the middle of the
        // table.
        if (field[0] == '\0')
            continue;
        Set_City_Name(city, field);
        for (int stat = 0; stat < NUMBER_OF_CITY_STATS; ++stat) {
            Split_Field(field, line, ',');
            // A missing or empty field keeps the 0 left by Clear_City: "Boston,12.7" sets the
            // first stat to 12 and leaves the other nine at 0.
            if (field[0] != '\0')
                Set_City_Stat(city, stat, Parse_City_Stat(field, &out_of_range));
        }
        ++imported;
    }
    std::fclose(file);
    if (out_of_range > 0)
        Log_Error("%s: %d city value%s out of range held within +-%d", CITY_FILE_NAME, out_of_range,
                  out_of_range == 1 ? "" : "s", MAX_CITY_STAT);
    // Compaction has to come first, because Sort_Cities stops at the first gap and would leave the
    // cities behind it unsorted.
    Compact_Cities();
    Sort_Cities();
    // Set after the sorting, since the swaps would otherwise carry the selection away from the
    // first city.
    Set_User_Preference(PREFERENCE_EDITED_CITY, 0);
    Message_Box_Printf("City Import Complete", "%d cities imported from \"%s\"", imported, CITY_FILE_NAME);
    return imported;
}
