// The historical statistics report and the developer import tools.
#include "import/historical_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "import/roster_import.h"
#include "import/season_import.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/aging.h"
#include "players/line_reader.h"
#include "players/rating_repairs.h"

namespace {
// Bounds the search loop in File_Has_Line_Containing, so it finishes even if the end of the file
// is never reported.
constexpr int MAX_SEARCHED_LINES = 1000000;
constexpr int FREE_AGENTS_FROM_YEAR = 2019;
constexpr const char* SEASONS_FILE = "Input/Stats/Seasons.csv";
constexpr int SEASONS_LINES_PER_STEP = 33000;
constexpr int SEASONS_ROSTER_STEPS = 7;
// These two years frame the pick's weight in Rate_By_Draft_Pick, which comes from a formula there:
// 25 percent for 2017, 50 for 2018, 75 for 2019 and 100 from 2020. Changing a year here means
// changing that formula too.
constexpr int FIRST_PICK_RATED_YEAR = 2017;
constexpr int FULLY_PICK_RATED_YEAR = 2020;
constexpr int MAX_DRAFT_PICK_PASSES = 200;
constexpr int BALANCE_TEAMS_PER_STEP = 5;

// The year Load_Rosters_From_Seasons_File takes lines of.
int seasons_roster_year = 0;

// Handed to Read_File_Lines_With_Progress as its line callback. The signature has no room for a
// year, so the wanted one comes through seasons_roster_year. A line that is passed over still
// returns at_end, because that value tells the reader whether to go on, not whether a player was
// added.
int Read_Seasons_Roster_Line(const char* path, FILE* file) {
    char text[LINE_LIMIT];
    int at_end = Read_Line_Limit(path, text, file, LINE_LIMIT);
    Line_Columns columns(text);
    if (Read_Field_Int(columns[4]) != seasons_roster_year || columns[5][0] == '\0')
        return at_end;
    char team_text[TEXT_BUFFER_SIZE];
    // The lookups work on a copy, so the column itself stays intact for another try.
    safe_strncpy(team_text, columns[5], sizeof team_text);
    int team = Get_Team_From_Abbreviation(team_text, 0);
    if (team == NO_TEAM)
        team = Get_Team_From_Historical_Name(team_text, sizeof team_text);
    if (team == NO_TEAM) {
        // The last lookup starts again from the column's own text, whatever the historical lookup
        // left in the buffer.
        safe_strncpy(team_text, columns[5], sizeof team_text);
        team = Get_Team_From_Name(team_text);
    }
    if (team == NO_TEAM)
        return at_end;
    // The name ends at the first honours mark.
    char name[32];
    safe_strncpy(name, columns[7], sizeof name);
    // "Name*+" becomes "Name". Without a mark strcspn gives the full length, and the write only
    // replaces the terminator with itself.
    name[std::strcspn(name, "*+")] = '\0';
    Add_Roster_Entry(columns[1], Read_Field_Int(columns[2]), static_cast<TNUM>(team), name);
    return at_end;
}

// Rates the player at the position he holds now. Nothing is cached, so loops that change ratings
// see the new value on the next call.
float Overall(TNUM team, INDEX slot) {
    return Get_Position_Overall_Rating(team, slot, Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
}

int64_t Total(int year, int total) {
    return Get_League_Season_Total(year, total);
}

// The division drops the fraction, unlike Ratio: 1,000 yards over 12 teams give 83.
int64_t Per_Team(int year, int total) {
    int teams = Get_Teams_In_Season(year);
    return teams > 0 ? Total(year, total) / teams : 0;
}

// scale x a / b rounded to the nearest integer; 0 for no divisor.
int64_t Ratio(int64_t scale, int64_t a, int64_t b) {
    if (b == 0)
        return 0;
    // The product is formed in floating point, so a large total times the scale cannot overflow an
    // integer. With scale 100, 1,000 yards on 240 rushes give 416.67, stored as 417 and read as
    // 4.17 yards.
    return std::llround(static_cast<double>(scale) * static_cast<double>(a) / static_cast<double>(b));
}

// The value function is a plain pointer, so the lambdas in the table cannot capture anything. A
// heading brings its own line breaks because fputs adds none.
struct Report_Section {
    const char* heading;
    int64_t (*value)(int year);
};

// Sections are written in table order. The scale given to Ratio fixes the implied decimals: 1000
// keeps three, so a completion rate of 0.605 prints as 605, and 100 keeps two. Changing a scale
// changes the meaning of the printed numbers without any sign of it in the file.
const Report_Section SECTIONS[] = {
    {"\nPASS_YARDS per team\n", [](int y) { return Per_Team(y, TOTAL_PASSING_YARDS); }},
    {"\nRUSH_YARDS per team\n", [](int y) { return Per_Team(y, TOTAL_RUSHING_YARDS); }},
    {"\nPASS_YARDS divided by RUSH_YARDS\n",
     [](int y) { return Ratio(1000, Total(y, TOTAL_PASSING_YARDS), Total(y, TOTAL_RUSHING_YARDS)); }},
    {"\nYARDS_PER_RUSH\n", [](int y) { return Ratio(100, Total(y, TOTAL_RUSHING_YARDS), Total(y, TOTAL_RUSHES)); }},
    {"\nYARDS_PER_COMPLETION\n",
     [](int y) { return Ratio(1000, Total(y, TOTAL_PASSING_YARDS), Total(y, TOTAL_COMPLETIONS)); }},
    {"\nTOUCHDOWN_PERCENTAGE\n",
     [](int y) { return Ratio(1000, Total(y, TOTAL_TOUCHDOWN_PASSES), Total(y, TOTAL_PASS_ATTEMPTS)); }},
    {"\nCOMPLETION_PERCENTAGE\n",
     [](int y) { return Ratio(1000, Total(y, TOTAL_COMPLETIONS), Total(y, TOTAL_PASS_ATTEMPTS)); }},
    {"\nINTERCEPTION_PERCENTAGE\n",
     [](int y) { return Ratio(1000, Total(y, TOTAL_INTERCEPTIONS), Total(y, TOTAL_PASS_ATTEMPTS)); }},
    {"\nYARDS_AFTER_CATCH\n",
     [](int y) { return Ratio(100, Total(y, TOTAL_YARDS_AFTER_CATCH), Total(y, TOTAL_RECEPTIONS)); }},
    {"\nTACKLES per team\n", [](int y) { return Per_Team(y, TOTAL_TACKLES); }},
    {"\nASSISTS per team\n", [](int y) { return Per_Team(y, TOTAL_ASSISTED_TACKLES); }},
    {"\nSACKS per team\n", [](int y) { return Per_Team(y, TOTAL_SACKS); }},
    {"\nKNOCKDOWNS per team\n", [](int y) { return Per_Team(y, TOTAL_PASSES_DEFENDED); }},
};

// Statistics 0 and 1 are left out of the sum. Adding in 64 bits and clamping at the end keeps
// extreme values from wrapping round.
int Line_Sum(int line) {
    int64_t sum = 0;
    for (int s = 2; s < SEASON_LINE_STATS; ++s)
        sum += Get_Season_Line_Stat(line, s);
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

// The tests run from the newest year to the oldest, so each one answers only for years the earlier
// ones let through, and their order matters. 1998 fails the 2002 test and stops at 1996 with 31
// teams. Years before 1960 all give 12, so the result is never zero.
int Get_Teams_In_Season(int nYear) {
    if (nYear >= 2002)
        return 32;
    if (nYear >= 1996)
        return 31;
    if (nYear == 1995)
        return 30;
    if (nYear >= 1976)
        return 28;
    if (nYear >= 1968)
        return 26;
    if (nYear == 1967)
        return 25;
    if (nYear == 1966)
        return 24;
    if (nYear >= 1961)
        return 22;
    if (nYear == 1960)
        return 13;
    return 12;
}

int Write_Historical_Stats_Report(const char* szPath) {
    FILE* file = Open_Game_File(szPath, "w");
    if (!file)
        return 0;
    for (const Report_Section& section : SECTIONS) {
        std::fputs(section.heading, file);
        // A row has the form of an array initializer in C++, such as "3512, // 1987". Values are
        // clamped first because they are printed as int.
        for (int year = FIRST_TOTALS_YEAR; year <= LAST_TOTALS_YEAR; ++year)
            std::fprintf(file, "%d, // %d\n", static_cast<int>(std::clamp<int64_t>(section.value(year), INT32_MIN, INT32_MAX)),
                         year);
    }
    std::fclose(file);
    return 1;
}

// This is a plain, case-sensitive substring test over the whole line: "A12" is also found inside
// "A123" or in a later column, and an empty text matches the first line read. A file that cannot
// be opened gives 0, the same as no match.
int File_Has_Line_Containing(const char* szPath, const char* szText) {
    FILE* file = Open_Game_File(szPath, "r");
    if (!file)
        return 0;
    int found = 0;
    int at_end = 0;
    for (int lines = 0; !found && !at_end && lines < MAX_SEARCHED_LINES; ++lines) {
        char text[LINE_LIMIT];
        at_end = Read_Line_Limit(szPath, text, file, LINE_LIMIT);
        // The text is searched before the loop looks at at_end, so a last line without a line
        // break still counts.
        found = std::strstr(text, szText) != nullptr;
    }
    std::fclose(file);
    return found;
}

void Write_Free_Agents_File() {
    // Lines are appended one by one below, so an earlier list has to go first or the new one would
    // be added to it.
    std::remove(FREE_AGENTS_LIST_FILE);
    char from[64];
    char to[64];
    Format_String_Bounded(from, sizeof from, "input/stats/%d_%s.csv", FREE_AGENTS_FROM_YEAR, "rosters");
    Format_String_Bounded(to, sizeof to, "input/stats/%d_%s.csv", FREE_AGENTS_FROM_YEAR + 1, "rosters");
    FILE* file = Open_Game_File(from, "r");
    if (!file) {
        Message_Box_Printf("Read Error", "Unable to open %s.", from);
        return;
    }
    int at_end = 0;
    // The following year's file is opened and searched from its start for each line with an
    // identifier, so the time taken grows with the product of both file lengths.
    while (!at_end) {
        char text[LINE_LIMIT];
        at_end = Read_Line_Limit(from, text, file, LINE_LIMIT);
        Line_Columns columns(text);
        // An empty first field would be found in any line: it names nobody.
        if (columns[1][0] != '\0' && !File_Has_Line_Containing(to, columns[1]))
            Append_Line_To_File(FREE_AGENTS_LIST_FILE, text);
    }
    std::fclose(file);
}

// Works in two passes: the first groups players by name, the second walks the slots and looks up
// each player's group. The log therefore follows team and slot order, not the alphabet. A name
// shared by three players gives six lines.
void Report_Duplicate_Player_Names() {
    std::map<std::string, std::vector<std::pair<int, int>>> by_name;
    For_Each_Valid_Player([&by_name](TNUM team, INDEX slot) {
        char name[TEXT_BUFFER_SIZE];
        Get_Player_Full_Name_Unadjusted(team, slot, name);
        by_name[name].emplace_back(team, slot);
    });
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot))
                continue;
            char name[TEXT_BUFFER_SIZE];
            Get_Player_Full_Name_Unadjusted(team, slot, name);
            for (const auto& [other_team, other_slot] : by_name[name]) {
                // The player is in his own group; without this test everyone would be logged as
                // his own duplicate.
                if (other_team == t && other_slot == s)
                    continue;
                char mine[TEXT_BUFFER_SIZE];
                char theirs[TEXT_BUFFER_SIZE];
                Get_Team_String(mine, t, TEAM_ABBREVIATION);
                Get_Team_String(theirs, other_team, TEAM_ABBREVIATION);
                Log_Error("Duplicate player name found: %s (%s, %s)", name, mine, theirs);
            }
        }
}

void Load_Rosters_From_Seasons_File(int nYear) {
    // Cleared before the file is opened, so a missing file leaves an empty table, not the previous
    // roster.
    Clear_Roster_Table();
    FILE* file = Open_Game_File(SEASONS_FILE, "r");
    if (!file) {
        Message_Box_Printf("Read Error",
                           "Unable to open %s. Please read the Help Files for a complete list of required files for "
                           "the 'Import Stats' feature.",
                           SEASONS_FILE);
        return;
    }
    // The season's teams are named as the following season's start knows them.
    int start = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    // Raised only while the lines are read, since the team lookups in the callback run during that
    // call. The early return above comes before this change and has nothing to restore.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, start + 1);
    // Must be set before reading starts, as the callback compares each line's year with it.
    seasons_roster_year = nYear;
    Read_File_Lines_With_Progress(SEASONS_FILE, file, Read_Seasons_Roster_Line, SEASONS_LINES_PER_STEP,
                                  SEASONS_ROSTER_STEPS);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, start);
}

void Rate_By_Draft_Pick(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    // The year is the last four digits of the draft record.
    int year = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_RECORD) % 10000;
    if (year < FIRST_PICK_RATED_YEAR)
        return;
    // The pick is the last three digits of the draft slot. A missing pick counts as 200, which
    // promises 77 - 18 = 59.
    int pick = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DRAFT_SLOT) % 1000;
    if (pick < 1)
        pick = 200;
    // Integer division makes the promise fall one point every eleven picks, and the first nine
    // picks get a bonus on top: pick 1 gives 77 + 5 = 82, pick 9 gives 78, pick 10 gives 77 and
    // pick 22 gives 75.
    int promise = 77 - pick / 11;
    if (pick <= 9)
        promise += (11 - pick) / 2;
    // A later draft says more about the player than his imported statistics do; from
    // 2020 on the pick alone decides.
    int weight = std::min(year * 25 - 50400, 100);
    double overall = Overall(nTeam, nSlot);
    // Both parts are rounded on their own before they are added. First pick of 2018 with an
    // overall of 70: the weight is 50, so 41 + 35 = 76.
    int target = static_cast<int>(std::lround(promise * weight / 100.0) + std::lround(overall * (100 - weight) / 100.0));
    // Only raises: a player already at or above the target skips the loop. The pass limit ends it
    // when small steps cannot reach the target.
    for (int pass = 0; pass < MAX_DRAFT_PICK_PASSES && Overall(nTeam, nSlot) < target; ++pass)
        Modify_Player_Ratings(nTeam, nSlot, 0.005f, false);
    // Like the start year's rookies, he has seven points of growth before him.
    Adjust_Player_To_Overall(nTeam, nSlot, target + 7);
}

void Balance_Depth_Ratings() {
    int teams = std::min(Get_Number_Of_Teams(), MAX_LEAGUE_TEAMS);
    for (int t = 0; t < teams; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int a = 0; a < PLAYERS_PER_TEAM; ++a) {
            INDEX upper = static_cast<INDEX>(a);
            // Attribute byte 3 holds the depth order, where a smaller number stands higher.
            // Players with 0 or less have no place in it and are not compared as the upper one.
            int order = Get_Player_Attribute_Byte(team, upper, 3);
            if (!Is_Valid_Player(team, upper) || order <= 0)
                continue;
            int position = Get_Player_Vital_Stat(team, upper, VITAL_POSITION);
            // Slots do not have to follow the depth order, so the whole team is searched for
            // players below this one.
            for (int b = 0; b < PLAYERS_PER_TEAM; ++b) {
                INDEX lower = static_cast<INDEX>(b);
                if (b == a || !Is_Valid_Player(team, lower) ||
                    Get_Player_Vital_Stat(team, lower, VITAL_POSITION) != position ||
                    Get_Player_Attribute_Byte(team, lower, 3) <= order)
                    continue;
                // Read afresh for each pair, because an earlier pair may have just moved either
                // player.
                float above = Overall(team, upper);
                float below = Overall(team, lower);
                if (below < above)
                    continue;
                float average = (above + below) / 2.0f;
                // With 70 above and 76 below the average is 73, so they become 74 and 72. Equal
                // ratings are separated too: 70 and 70 become 71 and 69.
                Set_Player_Overall_Rating(team, upper, average + 1.0f);
                Set_Player_Overall_Rating(team, lower, average - 1.0f);
            }
        }
        if ((t + 1) % BALANCE_TEAMS_PER_STEP == 0)
            Step_Progress_Window(1);
    }
}

void Rate_Linemen_From_Games() {
    int teams = std::min(Get_Number_Of_Teams(), MAX_LEAGUE_TEAMS);
    for (int t = 0; t < teams; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot))
                continue;
            int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
            if (position != POS_T && position != POS_G && position != POS_C)
                continue;
            // A start counts on top of the game itself, so regular starters gain faster. Negative
            // values count as 0, which also keeps the square roots below defined.
            int games = std::max(0, Get_Player_Stat(team, slot, SEASON_CAREER, SEASON_STAT_GAMES)) +
                        std::max(0, Get_Player_Stat(team, slot, SEASON_CAREER, SEASON_STAT_GAMES_STARTED));
            int age = Get_Player_Age(team, slot);
            // The age terms use integer division. With 72 games, 72 starts and age 30, pass
            // blocking is 12 + 60 - 10 = 62 and run blocking is about 8.5 + 70 - 15 = 63.5. Age
            // costs more in run blocking, and neither rating is stored below 40.
            double pass = std::sqrt(static_cast<double>(games)) + 60.0 - age / 3;
            double run = std::sqrt(static_cast<double>(games / 2)) + 70.0 - age / 2;
            Set_Player_Rating(team, slot, static_cast<float>(std::max(40.0, pass)), RATING_PASS_BLOCKING);
            Set_Player_Rating(team, slot, static_cast<float>(std::max(40.0, run)), RATING_RUN_BLOCKING);
        }
}

int Get_Season_Line_Share(TNUM nTeam, INDEX nSlot, int nLink) {
    if (nLink < 0 || nLink >= MAX_PLAYER_SEASON_LINES)
        return 0;
    int line = Get_Player_Season_Line(nTeam, nSlot, nLink);
    if (line < 0)
        return 0;
    int year = Get_Season_Line_Year(line);
    int64_t all = 0;
    // The player's links are read up to the first negative one. The requested line is part of the
    // total, so it gets 1000 when it is the year's only line and its sum is not zero.
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        int other = Get_Player_Season_Line(nTeam, nSlot, n);
        if (other < 0)
            break;
        if (Get_Season_Line_Year(other) == year)
            all += Line_Sum(other);
    }
    return all != 0 ? static_cast<int>(int64_t{Line_Sum(line)} * 1000 / all) : 0;
}
