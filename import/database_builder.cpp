// The database builder. A build starts from the seed database only for its cities; all
// else comes from the season's statistics files, in a fixed order, and the league is then
// set up as a new game of that season would be.
#include "import/database_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "frontoffice/depth_chart.h"
#include "import/all_time_leaders.h"
#include "import/built_ratings.h"
#include "import/contracts_import.h"
#include "players/draft_class_file.h"
#include "import/historical_report.h"
#include "import/league_file.h"
#include "import/playbook_import.h"
#include "import/player_search.h"
#include "import/ratings_file.h"
#include "import/roster_import.h"
#include "import/season_import.h"
#include "import/teams_file.h"
#include "league/column_preferences.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "league/upgrade_steps.h"
#include "platform/files.h"
#include "players/college_draft.h"
#include "players/draft_setup.h"
#include "players/name_pools.h"
#include "players/predicted_stats.h"
#include "players/rating_repairs.h"
#include "players/ratings_from_stats.h"
#include "players/salaries.h"
#include "reports/ratings_export.h"
#include "season/all_time_leaders.h"
#include "season/schedule_builder.h"
#include "season/season_rules.h"

namespace {
// The clubs' mean payroll as a share of the cap, per mille (0 without a cap or clubs).
int Mean_Payroll_Permille() {
    int teams = Get_Number_Of_Teams();
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    if (teams <= 0 || cap <= 0)
        return 0;
    int64_t sum = 0;
    for (int team = 0; team < teams; ++team)
        sum += int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000;
    return static_cast<int>(sum * 1000 / teams / cap);
}

constexpr int ENGINE_SHORTS[4] = {420, 625, 1120, 2350};
constexpr int ENGINE_TUNING = 15;
constexpr int NO_DRAFT_RUNNING = 7;
constexpr int STANDINGS_PAGE = 40030;
constexpr int CURRENT_SEASON = 2020;
constexpr int CURRENT_PROJECTION_WEIGHT = 24;
constexpr int PAST_PROJECTION_WEIGHT = 48;
// Salaries are read from this season on (the importer itself acts only after 2016);
// older seasons have theirs scaled to the era's cap.
constexpr int SALARIES_FROM = 2015;

Database_Build_Report last_report;

int Start_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
}

// The name search's exception files start afresh with their headings.
void Start_Roster_Exception_File(const char* path, const char* heading) {
    std::remove(path);
    FILE* file = Open_Game_File(path, "w");
    if (!file)
        return;
    std::fputs(heading, file);
    std::fclose(file);
}

void Clear_Current_Season_Rows() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            Clear_Player_Season_Stats(static_cast<TNUM>(t), static_cast<INDEX>(s), SEASON_CURRENT);
}
}  // namespace

const Database_Build_Report& Get_Last_Build_Report() {
    return last_report;
}

void Reset_Database_Settings() {
    int year = Start_Year();
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, -1);
    Set_User_Preference(35, 0);
    Set_User_Preference(40, 3);
    Reset_All_Listview_Columns();
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, NO_DRAFT_RUNNING);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, Get_Number_Of_Teams());
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, year >= 1974 ? 1 : 0);
    Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, year >= 2010 ? 3 : 2);
    Set_User_Preference(PREFERENCE_OVERTIME_RULES, year >= 2013 ? 1 : 0);
    Reset_Draft_Pick_Ownership();
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 0);
    for (int n = PREFERENCE_FIND_MAX_AGE; n < PREFERENCE_FIND_SALARY; ++n)  // the age limit and the key ratings
        Set_User_Preference(n, 50);
    Set_User_Preference(PREFERENCE_FIND_SALARY, 20000);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, Count_File_Lines(FIRST_NAME_FILE));
    Set_User_Preference(PREFERENCE_LAST_NAME_LINES, Count_File_Lines(LAST_NAME_FILE));
    for (int stat = UNIVERSE_STAT_FANTASY_DRAFT; stat <= UNIVERSE_STAT_FIXED_GROWTH; ++stat)
        Set_Universe_Stat(stat, 0);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, Get_Season_Salary_Cap(year));
    Apply_Season_Rules();
    Set_User_Preference(PREFERENCE_DARK_TEXT, 1);
    Rebuild_Division_Standings();
    Project_Draft_Order();
    Set_All_Players_Vital_Stat_6();
}

void Build_Database_From_Stats() {
    int year = Start_Year();
    char caption[64];
    Format_String_Bounded(caption, sizeof caption, "Building %d Database...", year);
    bool opened = Open_Progress_Window(caption, 100) != 0;
    Step_Progress_Window(1);
    // Step 1: only the cities, the year and the engine's calibration shorts survive the
    // clearing (the engine divides by the shorts: a league without them cannot play).
    static CITY_STRUCTURE cities[NUMBER_OF_CITIES];
    std::memcpy(cities, Universe.cities, sizeof cities);
    int shorts[4];
    for (int n = 0; n < 4; ++n)
        shorts[n] = Get_Universe_Short(n);
    Clear_Universe_Data();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    std::memcpy(Universe.cities, cities, sizeof cities);
    for (int n = 0; n < 4; ++n)
        Set_Universe_Short(n, shorts[n]);
    Step_Progress_Window(1);
    // Step 2: the league and its teams.
    Load_League_File();
    Step_Progress_Window(1);
    Load_Teams_File();
    Step_Progress_Window(1);
    Sort_Teams_By_Name();
    Step_Progress_Window(1);
    Reset_Database_Settings();
    Step_Progress_Window(10);
    // Steps 4 to 7: the players, their seasons and their contracts.
    Load_Rosters_File(year);
    Load_Players_File();
    Remove_Unfit_Imported_Players();
    Step_Progress_Window(1);
    Fix_Imported_Player_Names();
    Step_Progress_Window(1);
    Load_Seasons_File();
    last_report.salaries_read = 0;
    if (year >= SALARIES_FROM) {
        Load_Salaries_File();
        last_report.salaries_read = Salaries_File_Was_Read();
    } else {
        Step_Progress_Window(7);
    }
    Raise_Salaries_To_Minimum();
    Step_Progress_Window(1);
    // Steps 8 to 12: ratings.
    Reset_Player_Development_Fields();
    Complete_All_Predicted_Stats(year == CURRENT_SEASON ? CURRENT_PROJECTION_WEIGHT : PAST_PROJECTION_WEIGHT);
    Step_Progress_Window(1);
    Set_All_Player_Ratings_From_Stats();
    Age_Adjust_All_Players();
    Step_Progress_Window(1);
    if (year == CURRENT_SEASON)
        Rate_Current_Rookies();
    Rate_Generated_Players();
    Step_Progress_Window(1);
    int ratings_read = Load_Season_Player_Ratings(0);
    last_report.ratings_file_read = ratings_read;
    Load_Combine_File();
    Step_Progress_Window(5);
    // Steps 13 to 15: season lines, linemen, contracts, the current rows and the records.
    Delete_Future_Season_Lines();
    Rebuild_Player_Totals();
    Fill_Missing_Longest_Field_Goals();
    Step_Progress_Window(1);
    Set_All_Lineman_Physical_Stats();
    Set_Experience_From_Seasons();
    Fix_Imported_Contracts();
    Clear_Current_Season_Rows();
    Step_Progress_Window(1);
    Sort_All_Player_Season_Lines();
    Step_Progress_Window(1);
    Reset_All_Current_Season_Lines();
    Load_Team_Records_File();
    Step_Progress_Window(1);
    // Steps 16 to 18: the league's ratings centred unless a ratings file set them, and each
    // club's strength steered by its record.
    if (!ratings_read)
        Recenter_League_Ratings();
    Auto_Set_All_Depth_Charts(0);
    last_report.calibrated = Calibrate_Team_Strengths();
    if (!ratings_read && year == CURRENT_SEASON)
        Rate_Current_Rookies();
    // Steps 19 to 21: the season, the builder's settings and every team's play.
    Apply_New_Game_Defaults();
    Make_Season_Schedule();
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 1);
    Set_User_Preference(PREFERENCE_AUTO_FILL_ROSTERS, 1);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_User_Preference(PREFERENCE_CAREER_DIFFICULTY, 0);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 0);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 1);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_All_Players_Vital_Stat_6();
    Assign_Historical_Playbooks();
    Assign_Default_Defensive_Fronts();
    Set_Default_Offensive_Balance();
    // Step 22: contracts of the era. A season from 2015 on whose salaries were not read
    // (the importer reads them only after 2016) would otherwise keep every player at the
    // minimum: the set-up of a new game recalculates contracts only for older seasons.
    if (year < SALARIES_FROM) {
        Scale_Salaries_To_Historical_Cap();
        last_report.contracts = CONTRACTS_SCALED;
    } else if (!last_report.salaries_read) {
        Recalculate_Contracts();
        last_report.contracts = CONTRACTS_RECALCULATED;
    }
    last_report.payroll_permille = Mean_Payroll_Permille();
    Step_Progress_Window(1);
    Load_Cap_Room_File();
    Step_Progress_Window(1);
    if (opened)
        Close_Progress_Window();
    // Step 24: a new game's set-up, its draft class made with fixed growth.
    int fixed_growth = Get_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH);
    Set_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH, 1);
    Start_New_Game(0);
    Set_Universe_Stat(UNIVERSE_STAT_FIXED_GROWTH, fixed_growth);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, STANDINGS_PAGE);
    Window_Redraw();
}

int Build_Historical_Database(int nYear) {
    int year = std::clamp(nYear, FIRST_BUILT_SEASON, LAST_BUILT_SEASON);
    last_report = Database_Build_Report{};
    last_report.year = year;
    Start_Roster_Exception_File(ROSTER_DOUBLES_FILE, "Names found twice in game database:\n\n");
    Start_Roster_Exception_File(ROSTER_UNKNOWNS_FILE, "Names not found in game database:\n\n");
    Load_Game(BUILDER_SEED_DATABASE);
    for (int n = 0; n < 4; ++n)
        Set_Universe_Short(n, ENGINE_SHORTS[n]);
    Set_User_Preference(PREFERENCE_ENGINE_TUNING, ENGINE_TUNING);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_Inflation_Factor_From_Cap();
    Build_Database_From_Stats();
    Remove_Invalid_Position_Players();
    Load_All_Time_Leaders();
    Update_All_Time_Leaders(ATL_CAREER_LIST | ATL_RESET_ELIGIBILITY);
    Load_Personnel_File();
    Auto_Set_All_Depth_Charts(0);
    Set_Computer_Offensive_Balance();
    Write_Draft_Class_Database(&last_report.rookies);
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 1);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    char path[64];
    Format_String_Bounded(path, sizeof path, "databases/universe-%d.dat", year);
    last_report.saved = Save_Game(path, nullptr) == 0 ? 1 : 0;
    Export_Player_Ratings_File(ALL_POSITIONS, year);
    return last_report.saved;
}

void Build_Historical_Database_Range(int nFirstYear, int nLastYear) {
    for (int year = nFirstYear; year <= nLastYear; ++year)
        Build_Historical_Database(year);
    Write_Historical_Stats_Report();
}

void Build_All_Historical_Databases() {
    Build_Historical_Database_Range(FIRST_BUILT_SEASON, CURRENT_SEASON - 1);
}
