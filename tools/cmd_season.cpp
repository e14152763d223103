// The season subcommands of reviz-tool:
//   make-schedule FILE --year Y --seed S   builds and prints the regular season of year Y
// The league is loaded from FILE (any saved game or fixture); nothing is saved.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/schedule_builder.h"
#include "season/season_rules.h"
#include "tools/tool_commands.h"

namespace {
constexpr int STAT_START_YEAR = 3;

bool Parse_Number(const std::string& text, long low, long high, long* value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high)
        return false;
    *value = parsed;
    return true;
}

struct Season_Options {
    std::string file;
    long year = -1;
    long seed = -1;
    long weeks = -1;
    std::string out;
};

// Options of the form --name VALUE and one file name; false (with a message) on anything else.
bool Parse_Options(const char* command, const std::vector<std::string>& args, Season_Options* options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool valued = arg == "--year" || arg == "--seed" || arg == "--weeks" || arg == "--out";
        if (valued && i + 1 >= args.size()) {
            std::fprintf(stderr, "%s: missing value after %s\n", command, arg.c_str());
            return false;
        }
        bool ok = true;
        if (arg == "--year")
            ok = Parse_Number(args[++i], 1900, 2200, &options->year);
        else if (arg == "--seed")
            ok = Parse_Number(args[++i], 0, 0xFFFFFFFFl, &options->seed);
        else if (arg == "--weeks")
            ok = Parse_Number(args[++i], -30, 200, &options->weeks);
        else if (arg == "--out")
            options->out = args[++i];
        else if (options->file.empty() && !arg.empty() && arg[0] != '-')
            options->file = arg;
        else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "%s: bad argument %s\n", command, arg.c_str());
            return false;
        }
    }
    return true;
}

void Print_Schedule() {
    int teams = Get_Number_Of_Teams();
    int first_playoff_week = Get_Season_Calendar_Value(0);
    for (int week = 0; week < first_playoff_week; ++week) {
        std::string line;
        for (int team = 0; team < teams; ++team) {
            int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
            if (code > 0)
                line += " " + std::to_string(code - 1) + "@" + std::to_string(team);
        }
        std::printf("week %d:%s\n", week, line.c_str());
    }
    for (int team = 0; team < teams; ++team) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        int home = Count_Team_Home_Games(team);
        int away = Count_Team_Away_Games(team);
        std::string byes;
        for (int week = 0; week < first_playoff_week; ++week)
            if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) == 0)
                byes += (byes.empty() ? "" : ",") + std::to_string(week);
        std::printf("team %d: %s games %d home %d away %d byes %s\n", team, abbreviation, home + away, home, away,
                    byes.empty() ? "-" : byes.c_str());
    }
}

int Run_Make_Schedule(const std::vector<std::string>& args) {
    Season_Options options;
    if (!Parse_Options("make-schedule", args, &options) || options.file.empty() || options.year < 0 ||
        options.seed < 0) {
        std::fprintf(stderr, "usage: reviz-tool make-schedule FILE --year Y --seed S\n");
        return 2;
    }
    if (!Load_Game(options.file.c_str())) {
        std::fprintf(stderr, "make-schedule: could not load %s\n", options.file.c_str());
        return 1;
    }
    Set_Universe_Stat(STAT_START_YEAR, static_cast<int>(options.year) - Get_Season_Number());
    Set_Season_Games_For_Year();
    Seed_Random_Number(static_cast<uint32_t>(options.seed));
    int last_week = Make_Season_Schedule();
    std::printf("year: %ld\nteams: %d\ngames per season: %d\n", options.year, Get_Number_Of_Teams(),
                Get_Universe_Stat(GAMES_PER_SEASON_STAT));
    if (last_week == 0) {
        std::printf("schedule: none\n");
        return 1;
    }
    std::printf("first playoff week: %d\n", Get_Season_Calendar_Value(0));
    Print_Schedule();
    return 0;
}

const Tool_Command make_schedule_command("make-schedule", "FILE --year Y --seed S", Run_Make_Schedule);
}  // namespace
