// Making the built-in league, step by step in a fixed order: the season's rules come
// before any player, because players take their ages from the league year and their
// salaries from the inflation factor; the cities come before the teams, which are found
// by name once sorted; the finances follow the final cities and rosters; the database
// builder's closing steps, which start the season, come last. Each later part of the game
// adds its own set-up step where it belongs in this sequence.
#include "tools/league_maker.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "engine/default_playbooks.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/finances.h"
#include "frontoffice/free_agent_pool.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "import/league_file.h"
#include "import/teams_file.h"
#include "league/cities.h"
#include "league/load_ranges.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_lines.h"
#include "league/unit_strength.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_setup.h"
#include "players/name_pools.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/predicted_stats.h"
#include "players/salaries.h"
#include "season/schedule_builder.h"
#include "season/season_rules.h"
#include "season/team_record.h"
#include "setup/new_game.h"
#include "shell/main_window_geometry.h"

namespace {
constexpr int NO_DRAFT_RUNNING = 7;
constexpr int STANDINGS_PAGE = 40030;

// The engine's calibration in header shorts 0..3.
constexpr int ENGINE_SHORTS[4] = {420, 625, 1120, 2350};
// Settings the database builder resets for a new season database (index, value).
constexpr int DATABASE_PREFERENCES[][2] = {
    {34, -1}, {35, 0}, {40, 3}, {33, 0}, {20, 0}, {64, 50}, {65, 50}, {66, 50},
    {67, 50}, {68, 50}, {69, 50}, {70, 20000}, {87, 15}, {201, 1},
};

// Settings the database builder gives a finished season database (index, value): auto-save
// and auto-fill on, the viewed and user team 0, difficulty 0, Commissioner Mode on (the
// new game turns it off) and the second conference shown.
constexpr int BUILDER_PREFERENCES[][2] = {
    {PREFERENCE_AUTO_SAVE, 1}, {PREFERENCE_AUTO_FILL_ROSTERS, 1}, {PREFERENCE_VIEWED_TEAM, 0},
    {PREFERENCE_USER_TEAM, 0}, {PREFERENCE_CAREER_DIFFICULTY, 0}, {PREFERENCE_DIFFICULTY, 0},
    {PREFERENCE_COMMISSIONER_MODE, 1}, {PREFERENCE_CONFERENCE_SHOWN, 1},
};

// The potential a made-up player must reach for each step toward an earlier draft round.
constexpr int DRAFT_POTENTIAL_STEPS[] = {59, 63, 66, 69, 75, 80, 85, 90, 93};
constexpr int FIRST_KICKER_POSITION = 13;

// One line of the teams file, in the file's columns.
struct Team_Line {
    char abbreviation[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    char nickname[TEAM_STRING_SIZE];
    char stadium[TEAM_STRING_SIZE];
    int stadium_stats[8];
    int fan_loyalty;
    int ticket_price;
    int division;
    char city[TEXT_BUFFER_SIZE];
    int strength;
};

// The numeric columns and the values the league can hold: far beyond any real franchise,
// well inside what the attendance, quality and money formulas can carry in an int.
struct Number_Column {
    const char* name;
    long low;
    long high;
};
constexpr Number_Column CAPACITY_COLUMN = {"Capacity", 0, MAX_STADIUM_CAPACITY};
constexpr Number_Column STADIUM_COLUMNS[] = {
    {"Built", 0, MAX_STADIUM_YEAR},
    {"Value", 0, MAX_STADIUM_VALUE},
    {"Convenience", 0, MAX_STADIUM_LEVEL},
    {"Comfort", 0, MAX_STADIUM_LEVEL},
    {"Sight Lines", 0, MAX_STADIUM_LEVEL},
};
constexpr Number_Column LOYALTY_COLUMN = {"Fan Loyalty", 0, 100000};
constexpr Number_Column TICKET_COLUMN = {"Ticket Price", 0, 10000000};
constexpr Number_Column DIVISION_COLUMN = {"Division", 0, 7};
constexpr Number_Column STRENGTH_COLUMN = {"Strength", 0, 100000};

// A number column must be a whole decimal number of the column's range; an empty field
// reads as 0 when it may be left out. On a fault `fault` says which column and why.
bool Check_Number(const TEAM_FILE_NUMBER& number, const Number_Column& column, bool may_be_empty, int* value,
                  char* fault, size_t fault_size) {
    if (!number.text[0] && may_be_empty) {
        *value = 0;
        return true;
    }
    if (!number.whole || number.value < column.low || number.value > column.high) {
        std::snprintf(fault, fault_size, "bad %s \"%.40s\" (%ld..%ld)", column.name, number.text, column.low,
                      column.high);
        return false;
    }
    *value = number.value;
    return true;
}

enum class Team_Line_Kind { Other, Team, Bad };

// A line that names a team, split as the game's reader splits it; its numbers must then
// all read within their columns' ranges, or the line is bad.
Team_Line_Kind Read_Team_Fields(const char* text, Team_Line* team, char* fault, size_t fault_size) {
    TEAM_FILE_LINE line;
    if (!Parse_Team_Line(text, &line))
        return Team_Line_Kind::Other;
    std::snprintf(team->abbreviation, TEAM_STRING_SIZE, "%s", line.abbreviation);
    std::snprintf(team->home, TEAM_STRING_SIZE, "%s", line.home);
    std::snprintf(team->nickname, TEAM_STRING_SIZE, "%s", line.nickname);
    std::snprintf(team->stadium, TEAM_STRING_SIZE, "%s", line.stadium);
    bool good = Check_Number(line.capacity, CAPACITY_COLUMN, false, &team->stadium_stats[STADIUM_CAPACITY], fault,
                             fault_size);
    team->stadium_stats[STADIUM_STRUCTURE] = line.roof;
    team->stadium_stats[STADIUM_SURFACE] = line.surface;
    for (int code = STADIUM_YEAR_BUILT; code <= STADIUM_SIGHT_LINES && good; ++code)
        good = Check_Number(line.stadium_values[code - STADIUM_YEAR_BUILT], STADIUM_COLUMNS[code - STADIUM_YEAR_BUILT],
                            false, &team->stadium_stats[code], fault, fault_size);
    good = good && Check_Number(line.fan_loyalty, LOYALTY_COLUMN, false, &team->fan_loyalty, fault, fault_size);
    good = good && Check_Number(line.ticket_price, TICKET_COLUMN, false, &team->ticket_price, fault, fault_size);
    good = good && Check_Number(line.division, DIVISION_COLUMN, false, &team->division, fault, fault_size);
    if (!good)
        return Team_Line_Kind::Bad;
    std::snprintf(team->city, TEXT_BUFFER_SIZE, "%s", line.city);
    if (!Check_Number(line.strength, STRENGTH_COLUMN, true, &team->strength, fault, fault_size))
        return Team_Line_Kind::Bad;
    return Team_Line_Kind::Team;
}

// The season's teams, in file order; at most LEAGUE_MAKER_MAX_TEAMS. -1 when a line that
// names a team does not read, or the file gives fewer teams than a league needs: the
// refusal, naming the file and the line, goes to the log and standard error.
int Read_Teams_File(int year, Team_Line* teams) {
    char path[64];
    std::snprintf(path, sizeof path, "input/stats/%d_teams.csv", year);
    FILE* file = Open_Game_File(path, "r");
    if (!file) {
        Message_Box_Printf("File Read Error",
                           "Can't open input file: %s\nPlease re-install Ruzoveri Reviz.\n\n(Brixo Error #535)", path);
        return 0;
    }
    int count = 0;
    int line_number = 1;
    char fault[160] = "";
    bool at_end = Skip_Line(file) != 0;
    while (!at_end && count < LEAGUE_MAKER_MAX_TEAMS) {
        char line[TEXT_BUFFER_SIZE];
        at_end = Read_Text_Line(line, file) != 0;
        ++line_number;
        Team_Line_Kind kind = Read_Team_Fields(line, &teams[count], fault, sizeof fault);
        if (kind == Team_Line_Kind::Bad)
            break;
        if (kind == Team_Line_Kind::Team)
            ++count;
    }
    std::fclose(file);
    if (fault[0]) {
        Log_Error("make-league: %s, line %d: %s", path, line_number, fault);
        std::fprintf(stderr, "make-league: %s, line %d: %s\n", path, line_number, fault);
        return -1;
    }
    if (count < LEAGUE_MAKER_MIN_TEAMS) {
        Log_Error("make-league: %s gives %d team%s, a league needs %d", path, count, count == 1 ? "" : "s",
                  LEAGUE_MAKER_MIN_TEAMS);
        std::fprintf(stderr, "make-league: %s gives %d team%s, a league needs %d\n", path, count,
                     count == 1 ? "" : "s", LEAGUE_MAKER_MIN_TEAMS);
        return -1;
    }
    return count;
}

int Find_Team_By_Name(const Team_Line& line) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        char home[TEAM_STRING_SIZE];
        char nickname[TEAM_STRING_SIZE];
        Get_Team_String(home, team, TEAM_LOCATION);
        Get_Team_String(nickname, team, TEAM_NICKNAME);
        if (std::strcmp(home, line.home) == 0 && std::strcmp(nickname, line.nickname) == 0)
            return team;
    }
    return -1;
}

// Step 1: an empty league of the season with its rules, names and the files' settings.
void Set_Up_Season(int year) {
    Clear_Universe_Data();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    // A cleared block says draft round 0, which reads as a draft in progress.
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, NO_DRAFT_RUNNING);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, Get_Season_Salary_Cap(year));
    Apply_Season_Rules();
    for (int n = 0; n < 4; ++n)
        Set_Universe_Short(n, ENGINE_SHORTS[n]);
    for (const auto& p : DATABASE_PREFERENCES)
        Set_User_Preference(p[0], p[1]);
    for (int stat = UNIVERSE_STAT_FANTASY_DRAFT; stat <= UNIVERSE_STAT_FIXED_GROWTH; ++stat)
        Set_Universe_Stat(stat, 0);
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines(FIRST_NAME_FILE));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines(LAST_NAME_FILE));
    Read_Draft_Talent_File();
    Read_Draft_Strategy_File();
    Load_League_File();
    Set_Skin_Name("ice");
}

// Step 2.
void Import_League_Cities() {
    Queue_Message_Box_Answer(IDYES);
    Import_Cities();
}

void Place_Team(int team, const Team_Line& line) {
    Set_Team_String(line.abbreviation, team, TEAM_ABBREVIATION);
    Set_Team_String(line.home, team, TEAM_LOCATION);
    Set_Team_String(line.nickname, team, TEAM_NICKNAME);
    Set_Team_String(line.stadium, team, TEAM_STADIUM_NAME);
    for (int code = STADIUM_CAPACITY; code <= STADIUM_SIGHT_LINES; ++code)
        Set_Team_Stadium_Stat(team, code, line.stadium_stats[code]);
    Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, line.fan_loyalty);
    Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE, Round_To_Money_Step(Apply_Inflation_Factor(line.ticket_price)));
    Set_Team_Stat(team, TEAM_DIVISION, line.division);
    int city = Find_City_By_Name(line.city);
    if (city < 0) {
        Message_Box_Printf("Invalid City Name", "Can't find '%s' among City Names. Using first city in list.",
                           line.city);
        city = 0;
    }
    Set_Team_Stat(team, TEAM_CITY, city);
    Set_Team_Stat(team, TEAM_TIME_ZONE, Get_City_Stat(city, CITY_TIME_ZONE));
    if (line.strength > 0)
        Set_Team_Stat(team, TEAM_STRENGTH_TARGET, line.strength);
}

// Step 3: the teams, each made as the league editor makes one, then named and placed.
void Make_Teams(const Team_Line* lines, int count) {
    for (int n = 0; n < count; ++n)
        Add_New_Team(1);
    for (int n = 0; n < count; ++n)
        Place_Team(n, lines[n]);
    Sort_Teams_By_Name();
    for (int n = 0; n < count; ++n) {
        int team = Find_Team_By_Name(lines[n]);
        Set_Team_Stadium_Stat(team, STADIUM_VALUE, Compute_Stadium_Value(team));
    }
    Update_Team_Count_Cache();
    Set_User_Preference(PREFERENCE_DRAFT_PICK, Get_Number_Of_Teams());
    Reset_Draft_Pick_Ownership();
    Rebuild_Division_Standings();
    Project_Draft_Order();
}

// A made-up player's past in the league: his seasons since 22, and the draft that brought
// him in, by how promising he is and a little luck.
void Set_Player_League_Past(TNUM team, INDEX slot, int year, int teams) {
    int experience = std::max(0, Get_Player_Age(team, slot) - 22);
    Set_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE, experience);
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD, (team + 1) * 10000 + year - experience);
    int potential = static_cast<int>(Get_Player_Potential(team, slot));
    int steps = 0;
    for (int threshold : DRAFT_POTENTIAL_STEPS) {
        if (potential < threshold)
            break;
        ++steps;
    }
    int luck = std::min(Get_Random_Int(5), 4);
    int round = 6 - (steps + luck) / 2;
    if (Get_Player_Vital_Stat(team, slot, VITAL_POSITION) >= FIRST_KICKER_POSITION)
        round = (round + 1) / 2 + 3;
    // The best prospects come out in round 0; their pick still counts from the first one.
    int pick = std::max(round - 1, 0) * teams + std::min(Get_Random_Int(teams), teams - 1) + 1;
    Set_Player_Vital_Stat(team, slot, VITAL_DRAFT_SLOT, round * 100000 + pick);
}

// Step 4.
void Complete_Rosters(int year) {
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int s = 0; s < Get_Number_Of_Players(team); ++s)
            Set_Player_League_Past(team, static_cast<INDEX>(s), year, teams);
    }
    Recompute_All_Contract_Fields();
    Rescale_Salaries_To_Cap();
    Replenish_Free_Agents();
    Complete_All_Predicted_Stats(Get_Database_Projection_Weight());
}

// Step 6: every team starts from its default playbook, front and offensive balance, with
// its depth chart set from its roster.
void Set_Up_Team_Play() {
    Load_Default_Playbooks();
    Assign_Default_Defensive_Fronts();
    Set_Default_Offensive_Balance();
    Set_Computer_Offensive_Balance();
    Auto_Set_All_Depth_Charts(0);
}

// Step 7, the database builder's closing steps: the new-game defaults and the season's
// schedule, the builder's own settings, and the set-up of a new game without the picture
// copies, its draft class made with fixed growth. The league then stands in week 0 of its
// season with the schedule built, the ratings recentered and the college draft pool full.
void Finish_As_A_Season_Database() {
    Set_New_Game_Defaults();
    Make_Season_Schedule();
    for (const auto& p : BUILDER_PREFERENCES)
        Set_User_Preference(p[0], p[1]);
    int fixed_growth = Get_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH);
    Set_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH, 1);
    Start_Game(0);
    Set_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH, fixed_growth);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, STANDINGS_PAGE);
    Redraw_Main_Window();
}

// Step 8: a league ready for any user's new game.
void Hand_Over_League() {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 0);
    Set_All_Teams_Control(CONTROL_COMPUTER);
}
}  // namespace

int Make_League(const League_Maker_Options& options) {
    Seed_Random_Number(options.seed);
    Clear_Name_Pools();
    Set_Up_Season(options.year);
    Import_League_Cities();
    Team_Line lines[LEAGUE_MAKER_MAX_TEAMS];
    int count = Read_Teams_File(options.year, lines);
    if (count < 0)
        return 0;
    if (count == 0) {
        std::fprintf(stderr, "make-league: no teams for %d\n", options.year);
        return 0;
    }
    Make_Teams(lines, count);
    Complete_Rosters(options.year);
    Initialize_League_Finances();
    Set_Up_Team_Play();
    Finish_As_A_Season_Database();
    Hand_Over_League();
    return 1;
}
