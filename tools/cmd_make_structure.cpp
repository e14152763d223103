// reviz-tool make-structure --root GAMEDIR --out DIR: writes the season-structure table
// (DIR/structure_leagues.csv and DIR/structure_teams.csv) from the 1951 league carried
// through the league history season by season, as a league that follows history would go
// (each off-season's rows and new clubs, the leagues swapped into 1970), with the changes
// history leaves out. GAMEDIR gives the cities and the 2019 teams file, whose figures the
// stadiums of 2019 keep.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/cities.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "season/league_events.h"
#include "tools/season_structure.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Carries one league through history in the global league state and writes each season's picture
// of it as rows of two CSV tables. The runner first loads the 2019 figures into two maps and sets
// up the first season's clubs; then, year by year, it advances the league and writes it. Names,
// divisions and cities come from the live state, while stadium and club figures come from the
// maps, with estimates or defaults for what they lack. Years must run in order, since each season
// builds on the state the last one left. The first fault ends the loop and fails the run.
struct Stadium_Figures {
    int capacity = 0;
    std::string roof, surface;
    int opened = 0;
    long long value = 0;
    int convenience = 0, comfort = 0, sight_lines = 0;
};
struct Club_Figures {
    int loyalty = 0;
    int ticket = 0;
};

// Keyed by the exact stadium name; filled before the first season is written and only read after
// that.
std::map<std::string, Stadium_Figures> stadiums_2019;
std::map<std::string, Club_Figures> clubs_2019;  // by nickname, and by abbreviation for a renamed club

// The first line read is the heading and is dropped, since the loop reads the next one before it
// parses. The end flag is tested only after a line is handled, so a last line that comes together
// with the flag still counts. A line with an empty second column is skipped.
bool Read_2019_Teams(const char* path) {
    FILE* file = std::fopen(path, "r");
    if (!file)
        return false;
    char line[TEXT_BUFFER_SIZE];
    int at_end = Read_Text_Line(line, file);
    while (!at_end) {
        at_end = Read_Text_Line(line, file);
        Line_Columns c(line);
        if (c[1][0] == '\0')
            continue;
        Stadium_Figures s;
        s.capacity = c.Int(5);
        s.roof = c[6];
        s.surface = c[7];
        s.opened = c.Int(8);
        s.value = std::atoll(c[9]);
        s.convenience = c.Int(10);
        s.comfort = c.Int(11);
        s.sight_lines = c.Int(12);
        stadiums_2019[c[4]] = s;
        clubs_2019[c[3]] = Club_Figures{c.Int(13), c.Int(14)};
        // The "@" keeps abbreviations apart from nicknames in the one map; Write_Season must build
        // its key the same way.
        clubs_2019[std::string("@") + c[1]] = Club_Figures{c.Int(13), c.Int(14)};
    }
    std::fclose(file);
    return true;
}

// Our own estimates for a stadium the 2019 file does not hold: its worth by its size, its
// comforts by its age (a roof adds comfort).
bool Get_Stadium_Figures(const std::string& name, Stadium_Figures* out) {
    // The 2019 figures win over the estimates in whatever season the stadium name turns up.
    auto known = stadiums_2019.find(name);
    if (known != stadiums_2019.end()) {
        *out = known->second;
        return true;
    }
    for (const STRUCTURE_STADIUM& s : STRUCTURE_STADIUMS) {
        if (name != s.name)
            continue;
        out->capacity = s.capacity;
        out->roof = s.roof;
        out->surface = s.surface;
        out->opened = s.opened;
        out->value = static_cast<long long>(s.capacity) * 2000;
        int era = s.opened < 1960 ? 0 : s.opened < 1990 ? 1 : 2;
        out->convenience = 800 + 100 * era;
        out->comfort = 800 + 100 * era + (out->roof == "OPEN" ? 0 : 100);
        out->sight_lines = 900 + 100 * era;
        return true;
    }
    // Write_Season turns this into a fault that names the stadium, so a misspelt name stops the
    // run instead of yielding zeros.
    return false;
}

std::string Team_Text(int team, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, index);
    return text;
}

// Folds each answer outside the league's range into NO_TEAM, so callers have one value to test.
int Find_Team(const char* name) {
    int team = Get_Team_From_Full_Name(name);
    return team >= 0 && team < MAX_LEAGUE_TEAMS ? team : NO_TEAM;
}

// Cuts at the first comma and trims nothing: "Springfield,Owls" gives "Springfield" and "Owls".
// Without a comma the whole text is the city and the nickname is empty.
void Split(const char* text, std::string* city, std::string* nickname) {
    const char* comma = std::strchr(text, ',');
    *city = comma ? std::string(text, comma) : std::string(text);
    *nickname = comma ? std::string(comma + 1) : std::string();
}

// Sorts and rebuilds the standings after each club, so the next lookup or season row meets a
// league in order. The number returned is the one given before the sort; both callers ignore it
// and find clubs by name.
int Add_Club(const char* name, int division, const char* abbreviation, const char* stadium) {
    int team = Create_Expansion_Team(name, division, abbreviation, stadium);
    if (team != NO_TEAM)
        Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
    Sort_Teams_By_Name();
    Rebuild_Division_Standings();
    return team;
}

// The season's history rows and new clubs, as an off-season applies them (the expansion
// draft aside: the table holds no players), then the changes the history leaves out.
bool Advance_To(int year, std::string* fault) {
    Apply_League_Events(year);
    // A club already in the league is passed over, so none is created twice. The row's division
    // counts within its league: value 2 in league 1 becomes division 6.
    for (const LEAGUE_EVENT& row : LEAGUE_EVENTS)
        if (row.year == year && row.type == EVENT_EXPANSION_TEAM && Find_Team(row.team) == NO_TEAM)
            Add_Club(row.team, row.value + 4 * Get_League_Index(row.league), row.abbreviation, row.text);
    if (year == 1970)
        Swap_Leagues();
    // These come last, so their club names and division numbers must fit the league as the year's
    // events, new clubs and any swap have left it.
    for (const STRUCTURE_CHANGE& change : STRUCTURE_CHANGES) {
        if (change.year != year)
            continue;
        // A row without a club renames a division.
        if (change.team[0] == '\0') {
            Set_Division_Name(change.division, change.text);
            continue;
        }
        int team = Find_Team(change.team);
        if (team == NO_TEAM) {
            *fault = std::to_string(year) + ": no club " + change.team;
            return false;
        }
        // The comma alone tells a new city and nickname from a new stadium, so a stadium name in
        // the table must not hold one.
        if (std::strchr(change.text, ',')) {
            std::string city, nickname;
            Split(change.text, &city, &nickname);
            Set_Team_String(nickname.c_str(), team, TEAM_NICKNAME);
            Set_Team_String(city.c_str(), team, TEAM_LOCATION);
            Sort_Teams_By_Name();
        } else {
            Set_Team_String(change.text, team, TEAM_STADIUM_NAME);
        }
    }
    return true;
}

// Writes one leagues row of eleven columns (the year, then twice a league and its four divisions)
// and one teams row per club. The column order must match the headings Run_Make_Structure writes.
bool Write_Season(int year, FILE* leagues, FILE* teams, std::string* fault) {
    std::fprintf(leagues, "%d", year);
    for (int conference = 0; conference < 2; ++conference) {
        char name[TEXT_BUFFER_SIZE];
        Get_League_Name(conference, name);
        std::fprintf(leagues, ",%s", name);
        for (int d = 0; d < 4; ++d) {
            Get_Division_Name(conference * 4 + d, name);
            std::fprintf(leagues, ",%s", name);
        }
    }
    std::fputc('\n', leagues);
    int count = Get_Number_Of_Teams();
    for (int team = 0; team < count && team < MAX_LEAGUE_TEAMS; ++team) {
        std::string stadium = Team_Text(team, TEAM_STADIUM_NAME);
        Stadium_Figures s;
        if (!Get_Stadium_Figures(stadium, &s)) {
            *fault = std::to_string(year) + ": no figures for the stadium " + stadium;
            return false;
        }
        std::string nickname = Team_Text(team, TEAM_NICKNAME);
        Club_Figures club{1000, 9000};
        // The nickname is tried first; the abbreviation then catches a club that went by another
        // nickname in this season. A club found by neither keeps loyalty 1000 and ticket 9000.
        auto known = clubs_2019.find(nickname);
        if (known == clubs_2019.end())
            known = clubs_2019.find("@" + Team_Text(team, TEAM_ABBREVIATION));
        if (known != clubs_2019.end())
            club = known->second;
        char city[TEXT_BUFFER_SIZE];
        Get_City_Name(Get_Team_Stat(team, TEAM_CITY), city);
        // The comma at the end of the row leaves the Strength column empty.
        std::fprintf(teams, "%d,%s,%s,%s,%s,%d,%s,%s,%d,%lld,%d,%d,%d,%d,%d,%d,%s,\n", year,
                     Team_Text(team, TEAM_ABBREVIATION).c_str(), Team_Text(team, TEAM_LOCATION).c_str(),
                     nickname.c_str(), stadium.c_str(), s.capacity, s.roof.c_str(), s.surface.c_str(), s.opened,
                     s.value, s.convenience, s.comfort, s.sight_lines, club.loyalty, club.ticket,
                     Get_Team_Stat(team, TEAM_DIVISION), city);
    }
    return true;
}

int Run_Make_Structure(const std::vector<std::string>& args) {
    const char* usage = "usage: reviz-tool make-structure --root GAMEDIR --out DIR\n";
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args, {{"--root", TOOL_TEXT, 0, 0}, {"--out", TOOL_TEXT, 0, 0}}, rules, &a) ||
        !a.plain.empty() || Get_Tool_Text(a, "--root").empty() || Get_Tool_Text(a, "--out").empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    // Made absolute before the current folder changes; a relative --out would otherwise land
    // inside the game folder.
    std::filesystem::path out = std::filesystem::absolute(Get_Tool_Text(a, "--out"));
    std::error_code error;
    std::filesystem::current_path(Get_Tool_Text(a, "--root"), error);
    if (error || !Read_2019_Teams("Input/Stats/2019_teams.csv")) {
        std::fprintf(stderr, "make-structure: no Input/Stats/2019_teams.csv in %s\n", Get_Tool_Text(a, "--root").c_str());
        return 1;
    }
    Clear_Universe_Data();
    // Queued ahead of the import, so that a question it asks finds its answer waiting.
    Queue_Message_Box_Answer(IDYES);
    if (Import_Cities() <= 0) {
        std::fprintf(stderr, "make-structure: no cities\n");
        return 1;
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, FIRST_STRUCTURE_SEASON);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    Set_League_Abbreviation(0, "NFL");
    Set_Division_Name(0, "American");
    Set_Division_Name(1, "National");
    // The base table holds league-wide division numbers, so no league offset is added here, unlike
    // for expansion clubs.
    for (const STRUCTURE_BASE_TEAM& base : STRUCTURE_1951_TEAMS)
        Add_Club(base.name, base.division, base.abbreviation, base.stadium);
    // The error is not tested here; a folder that could not be made shows up when the files fail
    // to open.
    std::filesystem::create_directories(out, error);
    FILE* leagues = std::fopen((out / STRUCTURE_LEAGUES_FILE).string().c_str(), "w");
    FILE* teams = std::fopen((out / STRUCTURE_TEAMS_FILE).string().c_str(), "w");
    if (!leagues || !teams) {
        std::fprintf(stderr, "make-structure: cannot write into %s\n", out.string().c_str());
        return 1;
    }
    std::fputs("Year,League 1,Division 1,Division 2,Division 3,Division 4,League 2,Division 5,Division 6,Division 7,"
               "Division 8\n",
               leagues);
    std::fputs("Year,Abbreviation,Home,Nickname,Stadium,Capacity,Roof,Surface,Built,Value,Convenience,Comfort,"
               "Sight Lines,Fan Loyalty,Ticket Price,Division,City,Strength\n",
               teams);
    std::string fault;
    bool fine = true;
    for (int year = FIRST_STRUCTURE_SEASON; year <= LAST_STRUCTURE_SEASON && fine; ++year) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
        // The first season is written just as it was set up. For later ones a failed advance skips
        // the writing, and either failure ends the loop with the reason in fault.
        fine = (year == FIRST_STRUCTURE_SEASON || Advance_To(year, &fault)) && Write_Season(year, leagues, teams, &fault);
        if (fine)
            std::printf("teams.%d: %d\n", year, Get_Number_Of_Teams());
    }
    std::fclose(leagues);
    std::fclose(teams);
    if (!fine) {
        std::fprintf(stderr, "make-structure: %s\n", fault.c_str());
        return 1;
    }
    return 0;
}

const Tool_Command make_structure_command("make-structure", "--root GAMEDIR --out DIR", Run_Make_Structure);
}  // namespace
