// The season simulator. A run keeps one copy of the league block and puts it back after
// every season, so each season starts from exactly the same state and only the random
// numbers differ; the results live only in "Simulator.dat". Auto-save is off for the
// length of a run: a span's auto-save would write a season that the copy then undoes.
#include "import/season_simulator.h"

#include <cerrno>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "league/universe.h"
#include "players/name_pools.h"
#include "season/new_season.h"
#include "season/season_driver.h"

namespace {
constexpr int FINANCE_REVENUE = 82;
constexpr int FINANCE_PROFIT = 84;
constexpr int FINANCE_ATTENDANCE = 92;
constexpr int PLAY_TO_SEASON_END = 22;
constexpr int PROGRESS_ONE_STEP_PER_SEASON = 187;
constexpr int NUMBER_OF_REPORT_DIVISIONS = 8;

int simulated_season = -1;
int seasons_to_simulate = 0;

int Write_Simulator_Data(const SIMULATOR_DAT& record) {
    FILE* file = std::fopen(SIMULATOR_FILE_NAME, "wb");
    if (!file) {
        Message_Box_Printf("File Error", "Couldn't open \"%s\" for writing.", SIMULATOR_FILE_NAME);
        return 0;
    }
    bool written = std::fwrite(&record, sizeof record, 1, file) == 1;
    written = std::fclose(file) == 0 && written;
    return written ? 1 : 0;
}

bool Unattended() {
    return Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 1;
}

// The place a team's division standing gives it among the outcome counters.
int Place_Counter(int place) {
    switch (place) {
    case 0: return SIM_DIVISION_WINNER;
    case 1: return SIM_SECOND;
    case 2: return SIM_THIRD;
    case 3: return SIM_FOURTH;
    default: return SIM_FIFTH_OR_LOWER;
    }
}

void Add_Season_Results(SIMULATOR_DAT* record, int teams) {
    for (int team = 0; team < teams && team < SIMULATOR_TEAMS; ++team) {
        record->wins[team] += Get_Team_Current_Yearly_Char(team, YEARLY_WINS);
        record->losses[team] += Get_Team_Current_Yearly_Char(team, YEARLY_LOSSES);
        record->games[team] += Get_Team_Games_Played(team);
        for (int g = 0; g < NUMBER_OF_GAME_RECORDS; ++g) {
            const GAME_STRUCTURE* game = Get_Game_Record(g);
            if (game->visitor == team) {
                record->points_scored[team] += game->score[0];
                record->points_allowed[team] += game->score[1];
            }
            if (game->home == team) {
                record->points_scored[team] += game->score[1];
                record->points_allowed[team] += game->score[0];
            }
        }
        int outcome = Get_Team_Season_Outcome(team);
        if (outcome >= SIM_PLAYOFF_ROUND_WON && outcome <= SIM_CHAMPION)
            ++record->outcomes[team][outcome];
        if (outcome >= SIM_PLAYOFF_TEAM)
            ++record->outcomes[team][SIM_PLAYOFF_TEAM];
        ++record->outcomes[team][Place_Counter(Get_Team_Division_Standing(team))];
        record->revenue[team] += Get_Team_Financial_Stat(team, FINANCE_REVENUE);
        record->profit[team] += Get_Team_Financial_Stat(team, FINANCE_PROFIT);
        record->attendance[team] += Get_Team_Financial_Stat(team, FINANCE_ATTENDANCE);
    }
}

// "whole.hh" (or "whole.t") of a value kept in hundredths (tenths).
std::string Fixed(int64_t value, int scale, int width) {
    char text[64];
    int64_t whole = value / scale;
    int64_t part = value % scale;
    if (part < 0)
        part = -part;
    if (scale == 100)
        std::snprintf(text, sizeof text, "%*lld.%02lld", width, (long long)whole, (long long)part);
    else
        std::snprintf(text, sizeof text, "%*lld.%01lld", width, (long long)whole, (long long)part);
    return text;
}

void Add_Line(std::string* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Add_Line(std::string* out, const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    *out += line;
    *out += '\n';
}

const char* const REPORT_LABELS[] = {"Team", "Division", "Won", "Lost", "WC", "LC", "1R",
                                     "1st",  "Wild",     "2nd", "3rd",  "4th", "5+"};

void Add_Division_Header(std::string* out, bool csv, int labels) {
    std::string line;
    for (int k = 0; k < labels; ++k) {
        char cell[32];
        if (csv)
            std::snprintf(cell, sizeof cell, "%s%s", k ? "," : "", REPORT_LABELS[k]);
        else
            std::snprintf(cell, sizeof cell, k == 0 ? "%20s" : k == 1 ? " %12s" : k < 4 ? " %6s" : " %4s",
                          REPORT_LABELS[k]);
        line += cell;
    }
    if (csv)
        line += ",,Scored,Allowed,,Running,Passing,Run Defense,Pass Defense,Special Teams,Power Rank";
    Add_Line(out, "%s", line.c_str());
}

void Add_Team_Row(std::string* out, const SIMULATOR_DAT& record, int team, int division, bool csv, bool all_places) {
    char name[TEXT_BUFFER_SIZE] = "";
    char division_name[64] = "";
    Get_Team_Full_Name(team, name);
    Get_Division_Name(division, division_name);
    int seasons = record.seasons;
    int64_t won = Round_Simulator_Average(int64_t{record.wins[team]} * 100, seasons);
    int64_t lost = Round_Simulator_Average(int64_t{record.losses[team]} * 100, seasons);
    static const int ORDER[] = {SIM_CHAMPION, SIM_CONFERENCE_CHAMPION, SIM_PLAYOFF_ROUND_WON, SIM_DIVISION_WINNER,
                                SIM_PLAYOFF_TEAM, SIM_SECOND, SIM_THIRD, SIM_FOURTH, SIM_FIFTH_OR_LOWER};
    int counts = all_places ? 9 : 8;
    std::string line;
    char cell[400];
    if (csv) {
        std::snprintf(cell, sizeof cell, "%s,%s,%s,%s", name, division_name, Fixed(won, 100, 0).c_str(),
                      Fixed(lost, 100, 0).c_str());
    } else {
        std::snprintf(cell, sizeof cell, "%20s %12s %s %s", name, division_name, Fixed(won, 100, 3).c_str(),
                      Fixed(lost, 100, 3).c_str());
    }
    line += cell;
    for (int k = 0; k < counts; ++k) {
        std::snprintf(cell, sizeof cell, csv ? ",%d" : " %4d", record.outcomes[team][ORDER[k]]);
        line += cell;
    }
    if (csv) {
        int64_t scored = Round_Simulator_Average(int64_t{record.points_scored[team]} * 10, record.games[team]);
        int64_t allowed = Round_Simulator_Average(int64_t{record.points_allowed[team]} * 10, record.games[team]);
        std::snprintf(cell, sizeof cell, ",,%s,%s,,%d,%d,%d,%d,%d,%d", Fixed(scored, 10, 0).c_str(),
                      Fixed(allowed, 10, 0).c_str(), Get_Team_Rushing_Offense_Rating(team),
                      Get_Team_Passing_Offense_Rating(team), Get_Team_Run_Defense_Rating(team),
                      Get_Team_Pass_Defense_Rating(team), Get_Team_Special_Teams_Rating(team),
                      Get_Team_Power_Rank(team) + 1);
        line += cell;
    }
    Add_Line(out, "%s", line.c_str());
}

// Whether rating the teams can change the league: a team's starters rating may make a
// player.
bool Ratings_May_Make_Player() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t)
        if (Starters_May_Make_Player(t))
            return true;
    return false;
}
}  // namespace

int64_t Round_Simulator_Average(int64_t sum, int64_t divisor) {
    if (divisor == 0)
        return 0;
    // floor((2 * sum + divisor) / (2 * divisor)): the nearest whole number, halves upward;
    // worked in 128 bits, so a record of any values cannot overflow it.
    __int128 s = sum, d = divisor;
    if (d < 0) {
        s = -s;
        d = -d;
    }
    __int128 numerator = 2 * s + d;
    __int128 denominator = 2 * d;
    __int128 quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient;
    return quotient > INT64_MAX ? INT64_MAX : quotient < INT64_MIN ? INT64_MIN : (int64_t)quotient;
}

int Read_Leading_Count(const char* text) {
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+')
        negative = *text++ == '-';
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        if (value > (long long)INT_MAX + 1)
            value = (long long)INT_MAX + 1;
    }
    if (negative)
        return (int)-value;
    return value > INT_MAX ? INT_MAX : (int)value;
}

int Clear_Simulator_Data() {
    SIMULATOR_DAT zero{};
    return Write_Simulator_Data(zero);
}

int Read_Simulator_Data(SIMULATOR_DAT* record) {
    *record = SIMULATOR_DAT{};
    FILE* file = std::fopen(SIMULATOR_FILE_NAME, "rb");
    if (!file) {
        Clear_Simulator_Data();
        file = std::fopen(SIMULATOR_FILE_NAME, "rb");
    }
    if (!file) {
        Message_Box_Printf("File Error", "Couldn't open \"%s\".", SIMULATOR_FILE_NAME);
        return 0;
    }
    size_t got = std::fread(record, 1, sizeof *record, file);
    std::fclose(file);
    if (got < sizeof *record) {
        // What a short file held is not a record: the run starts again from zero.
        *record = SIMULATOR_DAT{};
        Clear_Simulator_Data();
        return 0;
    }
    return 1;
}

void Write_Simulator_Report(int format) {
    bool csv = format == 1;
    const char* path = csv ? "Simulator.csv" : "Simulator.txt";
    // Rating a team short of a whole unit makes it a player (with a random draw); a report
    // must leave the league, the draws and the name pools as they were. Only the CSV report
    // rates the teams, and a copy of the league (23 MB) is kept only when a rating could
    // make a player: otherwise nothing the report does writes to the league.
    std::unique_ptr<UNIVERSE_DATA> saved;
    if (csv && Ratings_May_Make_Player())
        saved = std::make_unique<UNIVERSE_DATA>(Universe);
    RANDOM_STATE saved_random;
    Get_Random_State(&saved_random);
    NAME_POOLS saved_pools;
    Get_Name_Pools(&saved_pools);
    struct Put_Back {
        const UNIVERSE_DATA* league;
        const RANDOM_STATE* random;
        const NAME_POOLS* pools;
        ~Put_Back() {
            if (league)
                std::memcpy(static_cast<void*>(&Universe), league, sizeof(UNIVERSE_DATA));
            Set_Random_State(*random);
            Set_Name_Pools(*pools);
        }
    } put_back{saved.get(), &saved_random, &saved_pools};
    // Each row's power rank rates every team: a steady team is rated once for the report.
    Team_Rating_Session ratings;
    SIMULATOR_DAT record;
    Read_Simulator_Data(&record);
    int teams = Get_Number_Of_Teams();
    if (teams > SIMULATOR_TEAMS)
        teams = SIMULATOR_TEAMS;
    std::string out;
    Add_Line(&out, "%d SEASONS SIMULATED\n", record.seasons);
    for (int division = 0; division < NUMBER_OF_REPORT_DIVISIONS; ++division) {
        int members = 0;
        for (int team = 0; team < teams; ++team)
            members += Get_Team_Stat(team, TEAM_DIVISION) == division;
        if (members == 0)
            continue;
        Add_Line(&out, "%s", "");
        Add_Division_Header(&out, csv, members >= 5 ? 13 : members == 4 ? 12 : 11);
        for (int n = 0; n < members; ++n) {
            int team = Get_Nth_Team_In_Division(division, n);
            if (team < 0 || team >= teams)
                continue;
            Add_Team_Row(&out, record, team, division, csv, members >= 5);
        }
    }
    Add_Line(&out, "%s", "");
    if (csv)
        Add_Line(&out, "%s,%s,%s,%s", "TEAM FINANCES", "Attendance", "Revenue", "Profit");
    else
        Add_Line(&out, "%30s %10s %10s %10s", "TEAM FINANCES", "Attendance", "Revenue", "Profit");
    for (int team = 0; team < teams; ++team) {
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(team, name);
        long long attendance = Round_Simulator_Average(record.attendance[team], record.seasons);
        long long revenue = Round_Simulator_Average(record.revenue[team], record.seasons);
        long long profit = Round_Simulator_Average(record.profit[team], record.seasons);
        if (csv)
            Add_Line(&out, "%s,%lld,%lld,%lld", name, attendance, revenue, profit);
        else
            Add_Line(&out, "%30s %10lld %10lld %10lld", name, attendance, revenue, profit);
    }
    std::remove(path);
    FILE* file = std::fopen(path, "wb");
    if (!file) {
        Log_Message("Couldn't write \"%s\" (%s)", path, std::strerror(errno));
        return;
    }
    std::fwrite(out.data(), 1, out.size(), file);
    std::fclose(file);
}

int Get_Simulated_Season_Index() {
    return simulated_season;
}

void Run_Season_Simulator(int seasons) {
    // Once the season is over only the off-season could be played: a run has nothing to
    // simulate until the next season starts.
    if (Season_Is_Over() || Get_Week_Index() == OFFSEASON_WEEK) {
        Message_Box_Printf("Season Simulator", "The season is over: there are no games left to simulate.");
        return;
    }
    int teams = Get_Number_Of_Teams();
    seasons_to_simulate = seasons;
    Log_Message("gnSeasons=nSeasons %d", seasons);
    auto saved = std::make_unique<UNIVERSE_DATA>(Universe);
    // The name pools live beside the league: a season that empties one refills it with
    // random draws, so each season starts from the pools as they were, as the league does.
    NAME_POOLS saved_pools;
    Get_Name_Pools(&saved_pools);
    int week_steps = Get_Season_Calendar_Value(5);
    char caption[64];
    std::snprintf(caption, sizeof caption, "Simulating %d Season%s", seasons, seasons > 1 ? "s" : "");
    bool one_step_per_season = seasons >= PROGRESS_ONE_STEP_PER_SEASON;
    Open_Progress_Window(caption, one_step_per_season ? seasons : seasons * week_steps);
    for (int season = 0; season < seasons_to_simulate; ++season) {
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 1);
        Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
        Mark_Active_Teams();
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
        simulated_season = season;
        bool stopped = false;
        // The weeks' own work (signings, depth charts, the leader lists) steps and closes
        // progress windows of its own: the run's window counts seasons only.
        Hold_Progress_Window(true);
        if (Get_Week_Index() < Get_Season_Calendar_Value(0)) {
            Play_Weeks(PLAY_TO_SEASON_END);
            stopped = !Unattended();
        }
        if (!stopped) {
            Play_Weeks(PLAY_TO_SEASON_END);
            stopped = !Unattended();
        }
        Hold_Progress_Window(false);
        if (stopped) {
            // The user stopped the run: the season under way is not counted.
            seasons_to_simulate = 0;
        } else {
            SIMULATOR_DAT record;
            Read_Simulator_Data(&record);
            Add_Season_Results(&record, teams);
            ++record.seasons;
            Write_Simulator_Data(record);
            Step_Progress_Window(one_step_per_season ? 1 : week_steps);
        }
        std::memcpy(static_cast<void*>(&Universe), saved.get(), sizeof(UNIVERSE_DATA));
        Set_Name_Pools(saved_pools);
    }
    simulated_season = -1;
    seasons_to_simulate = 0;
    Window_Set_Title();
    Close_Progress_Window();
    saved.reset();
    Window_Redraw();
    Write_Simulator_Report(0);
    Write_Simulator_Report(1);
}
