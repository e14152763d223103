// The all-time leaders file.
#include "import/all_time_leaders.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "import/player_search.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/files.h"

namespace {
// Fills the leader lists in Universe from a comma-separated text file. Load_All_Time_Leaders reads
// it line by line: a section line selects the kind and the statistic, and the lines after it fill
// that list's places in file order until the next section line. Link_Entry then tries to tie each
// name to a player of the database, and an entry without a match keeps its name and value. The
// indices into the lists are row numbers of KIND_NAMES and LEADER_STAT, so the order of those
// tables decides where the data lands.
constexpr int LEADERS_YEAR = 2020;
constexpr int PROGRESS_STEPS = 1500;
constexpr const char* KIND_NAMES[LEADER_KINDS] = {"ALL_TIME_LEADER_CAREER", "ALL_TIME_LEADER_SEASON",
                                                  "ALL_TIME_LEADER_GAME"};

// The label is matched against the file's section lines; the position guides the search for a
// player whose full name is not found.
struct Leader_Stat {
    const char* label;
    int position;
};
// The row number is the statistic's index in Universe.all_time_leaders, so moving a row would file
// its list under another statistic.
constexpr Leader_Stat LEADER_STAT[LEADER_STATS] = {
    {"ATTEMPTS", POS_QB},         {"COMPLETIONS", POS_QB},          {"PASS_YARDS", POS_QB},
    {"COMPLETION_PERCENTAGE", POS_QB}, {"PASS_TOUCHDOWNS", POS_QB}, {"YARDS_PER_ATTEMPT", POS_QB},
    {"PASSER_RATING", POS_QB},    {"PASSING_PER_GAME", POS_QB},     {"KICK_RETURN_AVERAGE", POS_CB},
    {"KICK_RETURN_TDS", POS_CB},  {"RUSHES", POS_RB},               {"RUSH_YARDS", POS_RB},
    {"RUSH_TOUCHDOWNS", POS_RB},  {"YARDS_PER_RUSH", POS_RB},       {"RECEPTIONS", POS_WR},
    {"RECEIVING_YARDS", POS_WR},  {"RECEIVING_TOUCHDOWNS", POS_WR}, {"YARDS_PER_RECEPTION", POS_WR},
    {"CATCH_RATE", POS_WR},       {"PUNT_RETURN_AVERAGE", POS_CB},  {"PUNT_RETURN_TDS", POS_CB},
    {"TACKLES", POS_LB},          {"KNOCKDOWNS", POS_CB},           {"FUMBLES_FORCED", POS_DE},
    {"SACKS", POS_DE},            {"INTERCEPTIONS", POS_CB},        {"FIELD_GOALS", POS_K},
    {"FIELD_GOAL_PERCENTAGE", POS_K}, {"AVERAGE_PUNT", POS_P},      {"SALARY_CAP_IMPACT", POS_QB},
};

// The -1 is an ordinary answer here: it is how the loader tells an entry line from a section line.
int Find_Kind(const char* text) {
    for (int k = 0; k < LEADER_KINDS; ++k)
        if (strcasecmp(text, KIND_NAMES[k]) == 0)
            return k;
    return -1;
}

// Links the entry to a player of the database by name; he must have been past 20 that year.
void Link_Entry(ALL_TIME_LEADER_ENTRY* entry, int kind, int stat) {
    char name[TEXT_BUFFER_SIZE];
    Format_String_Bounded(name, sizeof name, "%s %s", entry->first_name, entry->last_name);
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    // The looser match, which is given the statistic's position, is tried only when the full-name
    // lookup fails.
    if (!Find_Player_By_Full_Name(&team, &slot, name) &&
        !Find_Player_Best_Match(&team, &slot, name, NO_TEAM, Get_Leader_Stat_Position(stat)))
        return;
    if (!Is_Valid_Player(team, slot))
        return;
    // The player's age is carried back to the entry's year: a man of 40 with an entry of 2005 was
    // 40 + 2005 - 2020 = 25. This keeps a younger namesake from being taken for the leader.
    int age = Get_Player_Age(team, slot) + entry->year - LEADERS_YEAR;
    if (age <= 20)
        return;
    entry->player_id = Get_Player_Vital_Stat(team, slot, VITAL_PLAYER_ID);
    // A career spans many seasons, so it gets no age and no team of a single year.
    if (kind == 0)
        return;
    // The age is held in a signed byte, hence the limit of 127; the test above has already ruled
    // out low and negative ages.
    entry->age = static_cast<int8_t>(std::min(age, 127));
    entry->team = Find_Player_Season_Line_For_Year(team, slot, entry->year);
}
}  // namespace

int Find_Leader_Stat_String(const char* szLabel) {
    for (int n = 0; n < LEADER_STATS; ++n)
        if (strcasecmp(szLabel, LEADER_STAT[n].label) == 0)
            return n;
    // The message below names the 30 labels one by one, so its format and its arguments must both
    // change when a row is added to or removed from the table.
    const Leader_Stat* l = LEADER_STAT;
    Message_Box_Printf("Find_Leader_Stat_String()",
                       "Unrecognized Label: %s\nPlease use the following stat labels: %s, %s, %s, %s, %s, %s, %s, "
                       "%s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s, %s",
                       szLabel, l[0].label, l[1].label, l[2].label, l[3].label, l[4].label, l[5].label, l[6].label,
                       l[7].label, l[8].label, l[9].label, l[10].label, l[11].label, l[12].label, l[13].label,
                       l[14].label, l[15].label, l[16].label, l[17].label, l[18].label, l[19].label, l[20].label,
                       l[21].label, l[22].label, l[23].label, l[24].label, l[25].label, l[26].label, l[27].label,
                       l[28].label, l[29].label);
    return -1;
}

int Get_Leader_Stat_Position(int nIndex) {
    return LEADER_STAT[std::clamp(nIndex, 0, LEADER_STATS - 1)].position;
}

void Load_All_Time_Leaders() {
    // This test comes before the clearing, so in any other start year the lists stay as they are.
    if (Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) != LEADERS_YEAR)
        return;
    Open_Progress_Window("Loading All-Time Leaders", PROGRESS_STEPS);
    // Clearing before the file is opened means that a missing file leaves empty lists, not old
    // ones.
    Clear_All_Time_Leaders();
    FILE* file = Open_Game_File(ALL_TIME_LEADERS_FILE, "r");
    if (!file) {
        Message_Box_Printf("Read Error", "Unable to open %s.", ALL_TIME_LEADERS_FILE);
        Close_Progress_Window();
        return;
    }
    int kind = -1;
    int stat = -1;
    int place = 0;
    int at_end = 0;
    while (!at_end) {
        char text[TEXT_BUFFER_SIZE];
        // The line that arrives together with the end mark is still handled, because the loop
        // tests the mark only on its next turn.
        at_end = Read_Text_Line(text, file);
        Step_Progress_Window(1);
        if (!std::strchr(text, ','))
            continue;
        Line_Columns columns(text);
        int section = Find_Kind(columns[1]);
        if (section >= 0) {
            kind = section;
            // An unknown label gives -1, and the entries below it are then skipped until the next
            // section line.
            stat = Find_Leader_Stat_String(columns[2]);
            place = 0;
            continue;
        }
        // Entries before the first section line and those beyond the 21 places of a list are
        // dropped.
        if (kind < 0 || stat < 0 || place >= LEADER_PLACES)
            continue;
        ALL_TIME_LEADER_ENTRY& entry = Universe.all_time_leaders[kind][stat][place++];
        safe_strncpy(entry.first_name, columns[1], sizeof entry.first_name);
        safe_strncpy(entry.last_name, columns[2], sizeof entry.last_name);
        // Career lines hold first name, last name and value; season and game lines have the year
        // in between, which moves the value to column 4.
        int value_column = 3;
        if (kind > 0) {
            entry.year = static_cast<int16_t>(std::clamp(Read_Field_Int(columns[3]), 0, INT16_MAX));
            entry.week = -1;  // the byte 255 of season and game entries
            value_column = 4;
        }
        entry.value = Read_Field_Int(columns[value_column]);
        // This must precede Link_Entry, which may replace it; an entry that finds no player keeps
        // NO_TEAM.
        entry.team = NO_TEAM;
        Link_Entry(&entry, kind, stat);
    }
    std::fclose(file);
    Close_Progress_Window();
}
