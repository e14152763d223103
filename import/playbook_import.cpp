// Playbooks and team systems of a built season.
#include "import/playbook_import.h"

#include <algorithm>
#include <cstring>

#include "engine/default_playbooks.h"
#include "engine/playbook_files.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/files.h"

namespace {
// The first and last year must match the three columns of FRONTS, because a column is found as
// year minus first year. Adding a season takes a new column and a later last year.
constexpr int FRONTS_FIRST_YEAR = 2016;
constexpr int FRONTS_LAST_YEAR = 2018;
constexpr int FRONTS_TEAMS = 32;
constexpr int RUNNING_QB_FIRST_YEAR = 2013;
constexpr int RUNNING_QB_LAST_YEAR = 2015;
// Team numbers; Assign_Historical_Playbooks tests them against the teams in use before loading.
constexpr int RUNNING_QB_TEAMS[] = {4, 28, 27, 31};
constexpr const char* RUNNING_QB_PLAYBOOK = "Running-QB";

// 0 a 4-3 front, 1 a 3-4 front, in 2016, 2017 and 2018.
constexpr uint8_t FRONTS[FRONTS_TEAMS][3] = {
    {1, 1, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {1, 1, 0},
    {0, 0, 0}, {0, 0, 1}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 0, 0}, {1, 1, 1},
    {1, 1, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 1, 1},
    {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1},
};
// The order matches the 0 and 1 in FRONTS and the value stored as TEAM_DEFENSIVE_FRONT, so it
// cannot be swapped alone.
constexpr const char* FRONT_NAMES[2] = {"4-3", "3-4"};

// The season being played, not the one the universe began with: start year 2016 and season index 2
// give 2018.
int Season_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
}

int League_Teams() {
    return std::min(Get_Number_Of_Teams(), MAX_LEAGUE_TEAMS);
}

// The season file "<year>-<nickname>" first, then the nickname's own file.
int Load_Team_Playbook(int team, int side, int year) {
    char nickname[TEXT_BUFFER_SIZE];
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    char name[TEXT_BUFFER_SIZE];
    Format_String_Bounded(name, sizeof name, "%d-%s", year, nickname);
    // The second file is tried only when the first does not load. The result is 0 or 1, which lets
    // Load_Playbooks add up the calls as a count.
    return Load_Playbook_File(team, side, name) || Load_Playbook_File(team, side, nickname);
}

int Resolve_Personnel_Team(char* text, int size) {
    int team = Get_Team_From_Abbreviation(text, 0);
    if (team == NO_TEAM)
        team = Get_Team_From_Historical_Name(text, size);
    if (team == NO_TEAM)
        team = Get_Team_From_Name(text);
    // A team that resolves but lies outside the league teams in use also becomes NO_TEAM, so the
    // caller has one value to test.
    return team >= 0 && team < League_Teams() ? team : NO_TEAM;
}
}  // namespace

void Load_Playbooks(int bShow) {
    int year = Season_Year();
    int teams = League_Teams();
    if (bShow)
        Open_Progress_Window("Loading Playbooks...", 2 * teams);
    int offensive = 0;
    int defensive = 0;
    for (int team = 0; team < teams; ++team) {
        offensive += Load_Team_Playbook(team, PLAYBOOK_SIDE_OFFENSE, year);
        // One step per side, two per team, matching the 2 * teams the window is opened with. The
        // steps are also made when bShow is 0 and no window is opened here.
        Step_Progress_Window(1);
        defensive += Load_Team_Playbook(team, PLAYBOOK_SIDE_DEFENSE, year);
        Step_Progress_Window(1);
    }
    if (!bShow)
        return;
    Close_Progress_Window();
    Message_Box_Printf("Import Playbooks", "%d Offensive Playbooks loaded.\n\n%d Defensive Playbooks loaded.", offensive,
                       defensive);
}

int Get_Historical_Defensive_Front(char* out, int nTeam, int nYear) {
    // Emptied first, so a caller that ignores the result still finds a terminated string.
    out[0] = '\0';
    if (nYear < FRONTS_FIRST_YEAR || nTeam < 0 || nTeam >= FRONTS_TEAMS)
        return 0;
    // Later seasons use the last column: 2021 is held at 2018 and gives column 2. The year test
    // above keeps the column from going negative.
    int column = std::min(nYear, FRONTS_LAST_YEAR) - FRONTS_FIRST_YEAR;
    safe_strncpy(out, FRONT_NAMES[FRONTS[nTeam][column]], FRONT_NAME_SIZE);
    return 1;
}

// Goes from the general to the particular: default playbooks, then known fronts, then the
// running-quarterback offense, and last the teams' own files. Later loads address the same teams
// and sides as earlier ones, so the order decides which playbook has the last word.
void Assign_Historical_Playbooks() {
    int year = Season_Year();
    int teams = League_Teams();
    Load_Default_Playbooks();
    // This function makes three steps of its own and Load_Playbooks adds two per team, 67 in all
    // for 32 teams.
    Step_Progress_Window(1);
    if (year >= FRONTS_FIRST_YEAR) {
        for (int team = 0; team < teams; ++team) {
            char front[FRONT_NAME_SIZE];
            if (!Get_Historical_Defensive_Front(front, team, year))
                continue;
            Load_Playbook_File(team, PLAYBOOK_SIDE_DEFENSE, front);
            Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, std::strcmp(front, FRONT_NAMES[1]) == 0 ? 1 : 0);
        }
    }
    Step_Progress_Window(1);
    if (year >= RUNNING_QB_FIRST_YEAR && year <= RUNNING_QB_LAST_YEAR)
        for (int team : RUNNING_QB_TEAMS)
            if (team < teams)
                Load_Playbook_File(team, PLAYBOOK_SIDE_OFFENSE, RUNNING_QB_PLAYBOOK);
    Load_Playbooks(0);
    Step_Progress_Window(1);
}

int Read_Personnel_Line(FILE* file) {
    char text[TEXT_BUFFER_SIZE];
    int at_end = Read_Text_Line(text, file);
    // Apostrophes go before the line is split, so none reach the year, team or formation columns.
    Remove_Char(text, '\'');
    Line_Columns columns(text);
    // Lines of other seasons are passed over, but at_end is still returned so that the loop in
    // Load_Personnel_File ends properly.
    if (Read_Field_Int(columns[1]) != Season_Year())
        return at_end;
    char name[TEXT_BUFFER_SIZE];
    safe_strncpy(name, columns[2], sizeof name);
    int team = Resolve_Personnel_Team(name, sizeof name);
    if (team == NO_TEAM)
        return at_end;
    // Writes the same defensive front field as Assign_Historical_Playbooks, so whichever runs
    // later decides the value.
    Set_Team_Stat(team, TEAM_OFFENSIVE_SET, Get_Offensive_Set_From_Name(columns[3]));
    Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, Get_Defensive_Front_From_Name(columns[4]));
    return at_end;
}

void Load_Personnel_File() {
    FILE* file = Open_Game_File(PERSONNEL_FILE, "r");
    if (!file) {
        Message_Box_Printf("Read Error", "Unable to open %s.", PERSONNEL_FILE);
        return;
    }
    int at_end = 0;
    while (!at_end)
        at_end = Read_Personnel_Line(file);
    std::fclose(file);
}
