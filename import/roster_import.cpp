// Importing a season's players. The rosters file of the year is read into the roster
// table first; the players file of all seasons then places each player the table lists,
// once, on his entry's team. Entries are used up as they place their players, so a
// players line met twice adds its player once.
#include "import/roster_import.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/injuries.h"
#include "players/line_reader.h"
#include "players/player_creation.h"
#include "players/player_identity.h"

namespace {
// A composite such as "A/B/C" is read up to its fifth part; later parts are ignored.
constexpr int MAX_COMPOSITE_PARTS = 5;
constexpr int PLAYERS_LINES_PER_STEP = 2700;
constexpr int PLAYERS_FILE_STEPS = 10;
// Both age limits are inclusive: a player of exactly 50 or exactly 17 stays.
constexpr int OLDEST_LEAGUE_AGE = 50;
constexpr int YOUNGEST_LEAGUE_AGE = 17;
// Compared with the league's start year, not with the years a player was active, so one league's
// names are all treated the same way.
constexpr int LAST_CAPITALS_YEAR = 2008;
// From this start year on, the position and injury of the rosters file replace what the players
// file gave.
constexpr int FIRST_ROSTER_OVERRIDE_YEAR = 2017;

// Entries 0 to roster_count - 1 are in use, in the order they were added. Searches run from the
// front, so of two entries with the same identifier only the first is ever found.
ROSTER_ENTRY roster_table[ROSTER_TABLE_SIZE];
int roster_count = 0;

// The first names that sources write run together ("Xxxxyyyy" for "Xxxx Yyyy"), each with
// where the blank goes. Empty: the only entries the game needs would be real persons'
// names.
struct Double_First_Name {
    const char* run_together;
    // The number of letters before the blank: 4 turns "Xxxxyyyy" into "Xxxx yyyy", keeping the
    // letters as the player's name has them.
    int blank_at;
};
constexpr Double_First_Name DOUBLE_FIRST_NAMES[] = {{"", 0}};

// Sums are formed in 64 bits and held at the int range here, so absurd numbers in a file end at
// the limit instead of overflowing.
int64_t Clamp_To_Int(int64_t value) {
    return std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
}

bool Equal_No_Case(const char* a, const char* b) {
    return strcasecmp(a, b) == 0;
}

// The first table entry that matches in any case wins, so the order of POSITION_ABBREVIATIONS
// matters where two texts differ only in case.
const POSITION_ABBREVIATION* Find_Abbreviation(const char* text) {
    for (const POSITION_ABBREVIATION& entry : POSITION_ABBREVIATIONS)
        if (Equal_No_Case(entry.text, text))
            return &entry;
    return nullptr;
}

// Feet, an apostrophe, inches and perhaps a double quote: 6'1" is 73 inches.
int Read_Height(const char* text) {
    int64_t feet = Read_Field_Int(text);
    const char* apostrophe = std::strchr(text, '\'');
    // Without an apostrophe the whole text counts as feet, so a plain 6 gives 72 inches.
    int64_t inches = apostrophe ? Read_Field_Int(apostrophe + 1) : 0;
    return static_cast<int>(Clamp_To_Int(feet * 12 + inches));
}

int Find_Roster_Entry_By_Number(int id) {
    // Entries without a number hold 0, so a search for 0 would hit the first of them and place the
    // wrong player.
    if (id <= 0)
        return -1;
    for (int n = 0; n < roster_count; ++n)
        if (roster_table[n].numeric_id == id)
            return n;
    return -1;
}

// Plain ASCII tests, independent of the locale: accented letters count as neither capital nor
// small and pass through the name fixes unchanged.
bool Is_Upper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool Is_Lower(char c) {
    return c >= 'a' && c <= 'z';
}

// Letters in capitals that do not begin a word (after a blank, an apostrophe or a hyphen)
// or stand as an initial (before a period) become small, from position 1 to last.
void Lower_Inner_Capitals(char* name, int last) {
    int length = static_cast<int>(std::strlen(name));
    for (int at = 1; at <= last && at < length; ++at) {
        char before = name[at - 1];
        // "O'BRIEN" becomes "O'Brien" and "SMITH-JONES" becomes "Smith-Jones", while the T of
        // "J.T." stays because a period follows it. Looking at at + 1 is within the text, since at
        // its last letter that is the terminator.
        if (Is_Upper(name[at]) && before != ' ' && before != '\'' && before != '-' && name[at + 1] != '.')
            name[at] = static_cast<char>(name[at] - 'A' + 'a');
    }
}

// Blanks at positions 1, 2 and 3, in that order, closed up.
void Close_Early_Blanks(char* name) {
    // Each position is tested once, on the text as already shortened: "J. T." loses the blank at 2
    // and becomes "J.T.". The length moved includes the terminator.
    for (int at = 1; at <= 3; ++at)
        if (at < static_cast<int>(std::strlen(name)) && name[at] == ' ')
            std::memmove(name + at, name + at + 1, std::strlen(name + at + 1) + 1);
}

void Fix_First_Name(TNUM team, INDEX slot, int start_year) {
    char name[FIRST_NAME_SIZE];
    Get_Player_First_Name(team, slot, name);
    // "AJ" becomes "A.J.". This has to come before the capitals are lowered: the periods then
    // protect the J, which would otherwise end as "Aj".
    if (std::strlen(name) == 2 && Is_Upper(name[1])) {
        char initials[FIRST_NAME_SIZE] = {name[0], '.', name[1], '.', '\0'};
        safe_strncpy(name, initials, sizeof name);
    }
    for (const Double_First_Name& double_name : DOUBLE_FIRST_NAMES)
        if (double_name.run_together[0] != '\0' && Equal_No_Case(name, double_name.run_together)) {
            // One byte longer than the name, for the blank that is put in; the copy back is again
            // bounded by the size of name.
            char split[FIRST_NAME_SIZE + 1];
            Format_String_Bounded(split, sizeof split, "%.*s %s", double_name.blank_at, name,
                                  name + double_name.blank_at);
            safe_strncpy(name, split, sizeof name);
        }
    if (start_year <= LAST_CAPITALS_YEAR) {
        Lower_Inner_Capitals(name, FIRST_NAME_SIZE - 1);
        Close_Early_Blanks(name);
    }
    Set_Player_First_Name(team, slot, name);
}

void Fix_Last_Name(TNUM team, INDEX slot, int start_year) {
    if (start_year > LAST_CAPITALS_YEAR)
        return;
    char name[LAST_NAME_SIZE + 2];
    Get_Player_Last_Name(team, slot, name);
    // Judged before Lower_Inner_Capitals runs, which would itself put small letters into the name.
    // Position 0 is left out because a capital there says nothing about the rest.
    bool all_capitals = true;
    for (int at = 1; at < LAST_NAME_SIZE && name[at]; ++at)
        if (Is_Lower(name[at]))
            all_capitals = false;
    Lower_Inner_Capitals(name, LAST_NAME_SIZE - 1);
    // "DE LONG" is lowered to "De Long" and closed up to "DeLong". A name that came in mixed case
    // keeps its blank, as its spelling is taken as meant.
    if (all_capitals)
        Close_Early_Blanks(name);
    // Lowering has turned "MCDONALD" into "Mcdonald"; the letter after "Mc" gets its capital back
    // here.
    if (name[0] == 'M' && name[1] == 'c' && Is_Lower(name[2]))
        name[2] = static_cast<char>(name[2] - 'a' + 'A');
    // Relies on the blank having just been closed up: "ST CLAIR" goes to "St Clair", then
    // "StClair", and becomes "St. Clair" here. The new text is two characters longer than the old,
    // which is what the two extra bytes of the buffers are for.
    if (name[0] == 'S' && name[1] == 't' && Is_Upper(name[2])) {
        char spaced[LAST_NAME_SIZE + 2];
        Format_String_Bounded(spaced, sizeof spaced, "St. %s", name + 2);
        safe_strncpy(name, spaced, sizeof name);
    }
    Set_Player_Last_Name(team, slot, name);
}
}  // namespace

void Clear_Roster_Table() {
    std::memset(roster_table, 0, sizeof roster_table);
    roster_count = 0;
}

int Add_Roster_Entry(const char* id_text, int numeric_id, TNUM team, const char* full_name) {
    if (roster_count >= ROSTER_TABLE_SIZE)
        return 0;
    ROSTER_ENTRY& entry = roster_table[roster_count++];
    std::memset(&entry, 0, sizeof entry);
    safe_strncpy(entry.id_text, id_text, sizeof entry.id_text);
    entry.numeric_id = numeric_id;
    entry.team = team;
    safe_strncpy(entry.full_name, full_name, sizeof entry.full_name);
    // Position 0 is a real position, so the zeros of the memset cannot stand for "none"; -1 has to
    // be written.
    entry.base_position = -1;
    entry.expanded_position = -1;
    return 1;
}

int Get_Roster_Entry_Count() {
    return roster_count;
}

// The pointer leads into the table itself: clearing or reloading the table changes what it shows,
// and the team reads NO_TEAM once Read_Player_Line has used the entry.
const ROSTER_ENTRY* Get_Roster_Entry(int n) {
    return n >= 0 && n < roster_count ? &roster_table[n] : nullptr;
}

// The whole text is tried first, so an abbreviation that itself contains a slash or hyphen is
// found before it is split. Of the parts, a primary one wins even behind other known parts;
// failing that, the first known part decides.
int Get_Expanded_Position_Code(const char* abbreviation) {
    if (abbreviation == nullptr)
        return -1;
    if (const POSITION_ABBREVIATION* whole = Find_Abbreviation(abbreviation))
        return whole->code;
    // Splitting writes terminators into the text, so it works on a copy and leaves the caller's
    // column intact.
    char copy[TEXT_BUFFER_SIZE];
    safe_strncpy(copy, abbreviation, sizeof copy);
    for (char* c = copy; *c; ++c)
        if (*c == '/' || *c == '-')
            *c = ',';
    char* rest = copy;
    int first_found = -1;
    for (int part = 0; part < MAX_COMPOSITE_PARTS && rest != nullptr; ++part) {
        char* comma = std::strchr(rest, ',');
        if (comma != nullptr)
            *comma = '\0';
        if (const POSITION_ABBREVIATION* entry = Find_Abbreviation(rest)) {
            // The search ignores case but a primary part must match exactly; written in another
            // case it only counts as an ordinary known part.
            if (entry->primary && std::strcmp(entry->text, rest) == 0)
                return entry->code;
            if (first_found < 0)
                first_found = entry->code;
        }
        rest = comma != nullptr ? comma + 1 : nullptr;
    }
    return first_found;
}

// Reads the uniform number to settle ambiguous abbreviations, so the number must be stored in the
// player before this is called.
void Set_Player_Position_From_Abbreviation(TNUM team, INDEX slot, const char* abbreviation) {
    PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    if (player == nullptr || abbreviation == nullptr)
        return;
    int uniform = player->uniform_number;
    int code;
    if (Equal_No_Case(abbreviation, "DB")) {
        // "DB" with number 24 gives POS_CB, with 31 or with no number POS_S.
        code = uniform >= 20 && uniform <= 29 ? POS_CB : POS_S;
    } else {
        code = Get_Expanded_Position_Code(abbreviation);
        // Numbers 40 to 49 turn a POS_RB into a POS_FB, whichever abbreviation led to that code.
        if (code == POS_RB && uniform >= 40 && uniform <= 49)
            code = POS_FB;
    }
    Set_Player_Vital_Stat(team, slot, VITAL_POSITION, Translate_Expanded_Position(code));
    player->expanded_position = static_cast<uint8_t>(code);
    // An empty abbreviation keeps the player; only a text that is there but unknown removes him.
    // His name is fetched for the log before Clear_Player wipes it. Callers must check afterwards
    // whether he still exists.
    if (code < 0 && abbreviation[0] != '\0') {
        char name[FULL_NAME_SIZE];
        Get_Player_Full_Name_Unadjusted(team, slot, name);
        Log_Message("Unrecognized position abbreviation (\"%s\") in \"%s\" file for %s.", abbreviation, "Players.csv",
                    name);
        Clear_Player(team, slot);
    }
}

int Find_Roster_Entry_By_ID_Text(const char* text) {
    // An entry whose identifier is empty would otherwise match every line that lacks one.
    if (text == nullptr || text[0] == '\0')
        return -1;
    for (int n = 0; n < roster_count; ++n)
        if (Equal_No_Case(roster_table[n].id_text, text))
            return n;
    return -1;
}

int Read_Roster_Line(FILE* file) {
    char line[LINE_LIMIT];
    int at_end = Read_Line_Limit("'Filename Unknown'", line, file, LINE_LIMIT);
    // Tested only after the line is read: with a full table the file position still advances, so
    // the loop of Load_Rosters_File reaches the end.
    if (roster_count >= ROSTER_TABLE_SIZE)
        return at_end;
    Line_Columns columns(line);
    char team_text[TEXT_BUFFER_SIZE];
    safe_strncpy(team_text, columns[5], sizeof team_text);
    int team = Get_Team_From_Abbreviation(team_text, 1);
    if (team == NO_TEAM)
        team = Get_Team_From_Name(team_text);
    // A line whose team is known neither by abbreviation nor by name leaves no entry, and its
    // player is then not imported unless another entry lists him.
    if (team == NO_TEAM)
        return at_end;
    ROSTER_ENTRY& entry = roster_table[roster_count++];
    std::memset(&entry, 0, sizeof entry);
    safe_strncpy(entry.id_text, columns[1], sizeof entry.id_text);
    entry.numeric_id = Read_Field_Int(columns[2]);
    entry.team = static_cast<TNUM>(team);
    // Column 15 holds the full name where the file has one; otherwise it is joined from columns 3
    // and 4.
    if (columns[15][0] != '\0')
        safe_strncpy(entry.full_name, columns[15], sizeof entry.full_name);
    else
        Format_String_Bounded(entry.full_name, sizeof entry.full_name, "%s %s", columns[3], columns[4]);
    entry.expanded_position = Get_Expanded_Position_Code(columns[6]);
    // Both positions are -1 together, which later tells Read_Player_Line to keep the position of
    // the players file.
    entry.base_position = entry.expanded_position < 0 ? -1 : Translate_Expanded_Position(entry.expanded_position);
    entry.weeks_out = Read_Field_Int(columns[12]);
    entry.injury = Find_Injury_By_String(columns[13]);
    return at_end;
}

void Load_Rosters_File(int year) {
    // Cleared before the file is opened, so a missing file leaves an empty table rather than the
    // entries of another year; Load_Players_File then places nobody.
    Clear_Roster_Table();
    char path[64];
    Format_String_Bounded(path, sizeof path, "input/stats/%d_%s.csv", year, "rosters");
    FILE* file = Open_Game_File(path, "r");
    if (!file) {
        Message_Box_Printf("Read Error", "Unable to open %s.", path);
        return;
    }
    // The first line holds headings. If it is also the last, no entry is read.
    int at_end = Skip_Line(file);
    while (!at_end)
        at_end = Read_Roster_Line(file);
    std::fclose(file);
}

// Matches the line to a roster entry, takes the entry's team and builds a player in an empty slot
// there. Lines without an entry are passed over, so the roster table has to be loaded first.
int Read_Player_Line(const char* file_name, FILE* file) {
    char line[LINE_LIMIT];
    int at_end = Read_Line_Limit(file_name, line, file, LINE_LIMIT);
    Line_Columns columns(line);
    const char* database_id = columns[1][0] != '\0' ? columns[1] : columns[2];
    int numeric_id = Read_Field_Int(columns[3]);
    // The number takes precedence; the text identifier is tried only when no entry has that
    // number.
    int n = Find_Roster_Entry_By_Number(numeric_id);
    if (n < 0)
        n = Find_Roster_Entry_By_ID_Text(database_id);
    if (n < 0)
        return at_end;
    ROSTER_ENTRY& entry = roster_table[n];
    TNUM team = entry.team;
    // Given up at once, before the team and the slot are checked: an entry whose team has no room
    // is used up as well, and a repeated line does not try again.
    entry.team = NO_TEAM;
    if (!Is_Valid_Player_Team(team))
        return at_end;
    INDEX slot = Find_Empty_Player_Slot(team);
    if (slot == NO_PLAYER) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        Log_Message("Can't find empty Player Slot on %s.", abbreviation);
        return at_end;
    }
    Clear_Player(team, slot);
    Set_Player_First_Name(team, slot, columns[6]);
    Set_Player_Last_Name(team, slot, columns[7]);
    PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
    // Has to be stored before the position is set below, which reads it for "DB" and for backs.
    player->uniform_number = static_cast<uint8_t>(Read_Field_Int(columns[5]));
    // An identifier that is no positive number gets a new one, as an absent one does.
    Set_Player_Vital_Stat(team, slot, VITAL_PLAYER_ID, numeric_id > 0 ? numeric_id : Generate_Player_ID(team, slot));
    Reset_Player_Vital_Fields(team, slot);
    Reset_Player_Season_Line_Links(team, slot);
    Set_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT, 0);
    Set_Player_Database_ID(team, slot, database_id);
    Set_Player_Position_From_Abbreviation(team, slot, columns[9]);
    if (Get_Player_ID(team, slot) == 0)
        return at_end;  // an unknown position cleared him
    Set_Player_Vital_Stat(team, slot, VITAL_HEIGHT, Read_Height(columns[11]));
    Set_Player_Vital_Stat(team, slot, VITAL_WEIGHT, Read_Field_Int(columns[12]));
    char college[TEXT_BUFFER_SIZE];
    safe_strncpy(college, columns[13], sizeof college);
    Set_Player_College(team, slot, college);
    // Provisional where Set_Experience_From_Seasons runs afterwards, as that replaces it with a
    // count of seasons.
    Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, std::min(Read_Field_Int(columns[14]), MAX_EXPERIENCE));
    char drafting[TEXT_BUFFER_SIZE];
    safe_strncpy(drafting, columns[18], sizeof drafting);
    int drafted_by = Get_Team_From_Abbreviation(drafting, 0);
    if (drafted_by == NO_TEAM)
        drafted_by = Get_Team_From_Historical_Name(drafting, sizeof drafting);
    int64_t draft_team = static_cast<TNUM>(drafted_by);  // a defunct club counts as -1
    // Team and column 19 share one number: team 5 with 2015 gives (5 + 1) * 10000 + 2015 = 62015.
    // The + 1 keeps team 0 apart from -1, which leaves 2015 alone.
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD,
                          static_cast<int>(Clamp_To_Int((draft_team + 1) * 10000 + Read_Field_Int(columns[19]))));
    // Columns 20 and 21 are packed likewise: 3 and 75 give 300075.
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_SLOT,
                          static_cast<int>(Clamp_To_Int(int64_t{Read_Field_Int(columns[20])} * 100000 +
                                                        Read_Field_Int(columns[21]))));
    // Packed as year, month, day from columns 27, 25 and 26, so 4 July 1990 is 19900704 and dates
    // compare as plain numbers.
    Set_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE,
                          static_cast<int>(Clamp_To_Int(int64_t{Read_Field_Int(columns[27])} * 10000 +
                                                        int64_t{Read_Field_Int(columns[25])} * 100 +
                                                        Read_Field_Int(columns[26]))));
    if (Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) >= FIRST_ROSTER_OVERRIDE_YEAR) {
        // The range tests let -1 through as "no change", so an unknown position in the rosters
        // file keeps the one set above.
        if (entry.base_position >= 0 && entry.base_position < NUMBER_OF_POSITIONS)
            Set_Player_Vital_Stat(team, slot, VITAL_POSITION, entry.base_position);
        if (entry.expanded_position >= 0 && entry.expanded_position < NUMBER_OF_EXPANDED_POSITIONS)
            player->expanded_position = static_cast<uint8_t>(entry.expanded_position);
        player->import_code = entry.spare;
        Set_Player_Vital_Stat(team, slot, VITAL_INJURY, entry.injury);
        Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT, entry.weeks_out);
    }
    // Comes after the override, so that it meets the position the player keeps.
    Set_Position_Template_Ratings(team, slot);
    return at_end;
}

// Needs the roster table filled by Load_Rosters_File; with an empty table every line is read and
// none places a player.
void Load_Players_File() {
    char path[64];
    Format_String_Bounded(path, sizeof path, "input/stats/%s.csv", "players");
    FILE* file = Open_Game_File(path, "r");
    if (!file) {
        Message_Box_Printf("Read Error",
                           "Unable to open %s. Please read the Help Files for a complete list of required files for "
                           "the 'Import Stats' feature.",
                           path);
        return;
    }
    Read_File_Lines_With_Progress(path, file, Read_Player_Line, PLAYERS_LINES_PER_STEP, PLAYERS_FILE_STEPS);
}

void Remove_Unfit_Imported_Players() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(team, slot) == 0)
                continue;
            const PLAYER_STRUCTURE* player = Get_Player_Record(team, slot);
            // Only a player lacking both names is unfit; one name is enough to stay. This holds
            // for every team, while the age limits apply to league teams alone.
            bool unfit = player->first_name[0] == '\0' && player->last_name[0] == '\0';
            if (t < MAX_LEAGUE_TEAMS) {
                int age = Get_Player_Age(team, slot);
                unfit = unfit || age > OLDEST_LEAGUE_AGE || age < YOUNGEST_LEAGUE_AGE;
            }
            if (unfit) {
                // The season lines are reached through the player's team and slot, so they go
                // before the player is cleared.
                Clear_Player_Season_Lines(team, slot);
                Clear_Player(team, slot);
            }
        }
        // Packed only after all slots are checked: closing gaps during the walk could move a
        // player into a slot already passed.
        Compact_Team_Roster(team);
    }
}

// Covers teams 0 to Get_Number_Of_Teams() - 1 only; free agents keep their spelling.
void Fix_Imported_Player_Names() {
    int start_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot))
                continue;
            Fix_First_Name(team, slot, start_year);
            Fix_Last_Name(team, slot, start_year);
        }
}

// Counts the player's season lines, so these must be imported before it runs; without them it
// would replace the experience read from the players file.
void Set_Experience_From_Seasons() {
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (Is_Valid_Player(team, slot))
                Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE,
                                      std::min(Count_NFL_Seasons(team, slot), MAX_EXPERIENCE));
        }
}
