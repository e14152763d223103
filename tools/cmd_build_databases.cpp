// reviz-tool build-databases --root GAMEDIR --years LIST|A..B --seed S: builds the season
// databases of the years from the statistics files of the game folder GAMEDIR, newest
// first (so each season's set-up finds the next season's draft class), then writes the
// historical statistics report. Message boxes take their default answers and are counted.
// reviz-tool league-structure FILE: the conferences, divisions and teams of a database.
// reviz-tool compare-history and league-transition check a run of builds (below).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "import/database_builder.h"
#include "import/historical_report.h"
#include "league/cities.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "season/league_events.h"
#include "tools/stats_maker.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// "2020,2019,1990" or "1951..2019" (either way round); false for anything else.
bool Read_Years(const std::string& text, std::vector<int>* years) {
    // The set drops repeated years and keeps them in order, so "1990,2020,1990" leaves 1990 and
    // 2020, which the copy at the end turns round to 2020, 1990.
    std::set<int> chosen;
    size_t dots = text.find("..");
    // The digit test turns away signs, blanks and points before the range check, and *out is
    // written only when the part is accepted.
    auto number = [](const std::string& part, int* out) {
        long year = 0;
        if (part.find_first_not_of("0123456789") != std::string::npos ||
            !Read_Tool_Number(part, FIRST_BUILT_SEASON, LAST_BUILT_SEASON, &year))
            return false;
        *out = static_cast<int>(year);
        return true;
    };
    // Two dots anywhere choose the range form, and the forms do not mix: "1951..1960,1970" fails
    // because its second part, "1960,1970", holds a comma.
    if (dots != std::string::npos) {
        int a = 0, b = 0;
        if (!number(text.substr(0, dots), &a) || !number(text.substr(dots + 2), &b))
            return false;
        // min and max let the ends come either way round; "1953..1951" inserts 1951, 1952 and
        // 1953, both ends included.
        for (int y = std::min(a, b); y <= std::max(a, b); ++y)
            chosen.insert(y);
    } else {
        size_t start = 0;
        // start may equal the length, so an empty text, or the nothing after a closing comma, is
        // still put to number as an empty part and not silently passed over.
        while (start <= text.size()) {
            size_t comma = text.find(',', start);
            std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            int y = 0;
            if (!number(part, &y))
                return false;
            chosen.insert(y);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    // Copying from the back gives the newest year first, the order the build loop takes as it
    // stands; league-transition walks the list from its end to get the oldest first.
    years->assign(chosen.rbegin(), chosen.rend());
    return !years->empty();
}

// The league's own count is capped here, so a loop with this bound stays below MAX_LEAGUE_TEAMS
// whatever count a loaded database gives.
int League_Teams() {
    return std::min(Get_Number_Of_Teams(), MAX_LEAGUE_TEAMS);
}

// Visits the filled slots in club order and then slot order; empty slots are passed over, so visit
// can read the player without testing the slot again.
template <typename Visit>
void For_Each_League_Player(Visit visit) {
    for (int t = 0; t < League_Teams(); ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                visit(static_cast<TNUM>(t), static_cast<INDEX>(s));
}

// Ranks 1..n, ties sharing their average rank.
std::vector<double> Ranks(const std::vector<double>& values) {
    // The indexes are sorted and not the values, so each rank can be written back to the place its
    // value came from and the two lists of a correlation stay in step.
    std::vector<size_t> order(values.size());
    for (size_t n = 0; n < order.size(); ++n)
        order[n] = n;
    std::sort(order.begin(), order.end(), [&values](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        // j moves to the last of a run of equal values. For {5, 3, 5} the 3 gets rank 1, then i =
        // 1 and j = 2 give both fives (1 + 2) / 2 + 1 = 2.5.
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        for (size_t k = i; k <= j; ++k)
            ranks[order[k]] = (static_cast<double>(i + j) / 2.0) + 1.0;
        i = j + 1;
    }
    return ranks;
}

// Both lists must have the same length, as only the size of x is read. For x = 1, 2, 3 and y = 1,
// 3, 2 the sums are sxy = 1, sxx = 2 and syy = 2, which gives 0.5.
double Pearson(const std::vector<double>& x, const std::vector<double>& y) {
    size_t n = x.size();
    // With fewer than two pairs there is nothing to correlate, and leaving here also keeps the
    // means below from dividing by zero.
    if (n < 2)
        return 0.0;
    double mx = 0, my = 0;
    for (size_t i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= static_cast<double>(n);
    my /= static_cast<double>(n);
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < n; ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    // If one side holds a single repeated value, its sum of squares is 0 and the answer is 0.0
    // instead of a division by zero.
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

// Spearman's rank correlation of each club's record strength with its overall rating.
double Strength_Correlation(int* with_strength) {
    // The two lists grow together, so the same index means the same club in both.
    std::vector<double> strength, overall;
    for (int team = 0; team < League_Teams(); ++team) {
        int s = Get_Team_Stat(team, TEAM_STRENGTH_TARGET);
        // A club whose strength target is zero or negative is left out of both lists and of the
        // count handed back.
        if (s <= 0)
            continue;
        strength.push_back(s);
        overall.push_back(Get_Team_Overall_Rating(team));
    }
    *with_strength = static_cast<int>(strength.size());
    // Pearson's formula applied to the ranks gives Spearman's figure, and since Ranks averages
    // ties, clubs of equal strength do not depend on the order the sort left them in.
    return Pearson(Ranks(strength), Ranks(overall));
}

// Must run straight after the build of its year: the report is that of the last build, and the
// other figures are read from the league then in memory.
void Print_Build(int year, size_t messages_before, double seconds) {
    const Database_Build_Report& report = Get_Last_Build_Report();
    int players = 0, generated = 0;
    For_Each_League_Player([&](TNUM team, INDEX slot) {
        ++players;
        // The comparison yields 0 or 1, so each player with a nonzero mark adds one whatever the
        // mark's value.
        generated += Get_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT) != 0;
    });
    // Strength_Correlation fills this count, which is then the second number of the "calibrated"
    // line, so the call has to come before the printing.
    int with_strength = 0;
    double correlation = Strength_Correlation(&with_strength);
    std::printf("year: %d\n", year);
    std::printf("saved: %d\n", report.saved);
    std::printf("teams: %d\n", Get_Number_Of_Teams());
    std::printf("players: %d\n", players);
    std::printf("free-agents: %d\n", Get_Number_Of_Players(FREE_AGENT_TEAM));
    std::printf("rookies: %d\n", report.rookies);
    std::printf("generated: %d\n", generated);
    std::printf("calibrated: %d/%d\n", report.calibrated, with_strength);
    std::printf("strength-correlation: %.3f\n", correlation);
    std::printf("messages: %zu\n", Get_Headless_Messages().size() - messages_before);
    // Starts at the count taken before the build, so messages of years built earlier in the run
    // are not printed again.
    for (size_t n = messages_before; n < Get_Headless_Messages().size(); ++n)
        std::printf("message: %s | %s\n", Get_Headless_Messages()[n].caption.c_str(),
                    Get_Headless_Messages()[n].text.c_str());
    std::printf("seconds: %.1f\n", seconds);
}

// Returns 2 when the arguments are refused, 1 when the folder cannot be entered or at least one
// year was not saved, and 0 otherwise.
int Run_Build_Databases(const std::vector<std::string>& args) {
    const char* usage = "usage: reviz-tool build-databases --root GAMEDIR --years LIST|A..B --seed S\n";
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args,
                        {{"--root", TOOL_TEXT, 0, 0},
                         {"--years", TOOL_TEXT, 0, 0},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl}},
                        rules, &a) ||
        !a.plain.empty()) {
        Print_Tool_Args_Fault("build-databases", a, "bad argument");
        std::fputs(usage, stderr);
        return 2;
    }
    // The -1 is never used as a seed: a command line without --seed is refused below.
    long seed = -1;
    std::string root = Get_Tool_Text(a, "--root");
    std::vector<int> years;
    if (root.empty() || !Get_Tool_Number(a, "--seed", &seed)) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (!Read_Years(Get_Tool_Text(a, "--years"), &years)) {
        std::fprintf(stderr, "build-databases: --years takes years %d..%d as a list or a range\n", FIRST_BUILT_SEASON,
                     LAST_BUILT_SEASON);
        return 2;
    }
    std::error_code error;
    // Changes the working directory of the whole process, so relative paths from here on start at
    // GAMEDIR. This overload reports failure through error and does not throw.
    std::filesystem::current_path(root, error);
    if (error) {
        std::fprintf(stderr, "build-databases: cannot enter %s\n", root.c_str());
        return 1;
    }
    // Lies under the folder just entered; a folder that is already there is left as it is.
    std::filesystem::create_directories("Output", error);
    // The option's range ends at 0xFFFFFFFF, so the cast to 32 bits loses nothing. The generator
    // is seeded once for the run here, not again for each year.
    Seed_Random_Number(static_cast<uint32_t>(seed));
    int failed = 0;
    for (int year : years) {
        // Taken before the build, so that Print_Build can tell this year's messages from the
        // earlier ones.
        size_t messages = Get_Headless_Messages().size();
        // A steady clock is used because a change of the system time during a long build would not
        // disturb the measured seconds.
        auto start = std::chrono::steady_clock::now();
        Build_Historical_Database(year);
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        Print_Build(year, messages, spent.count());
        // A year that was not saved is counted and the loop goes on, so one failure does not stop
        // the remaining years.
        failed += !Get_Last_Build_Report().saved;
    }
    // Comes after the loop, when all the chosen years have been through the build. The exit code
    // rests on the years alone; the report only adds its line.
    if (Write_Historical_Stats_Report())
        std::printf("report: %s\n", HISTORICAL_REPORT_FILE);
    return failed ? 1 : 0;
}

int Run_League_Structure(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool league-structure FILE\n");
        return 2;
    }
    // Load_Game fills the league in memory that the calls below read, none of which takes the file
    // itself.
    if (!Load_Game(args[0].c_str())) {
        std::fprintf(stderr, "league-structure: could not load %s\n", args[0].c_str());
        return 1;
    }
    for (int c = 0; c < 2; ++c) {
        char name[TEXT_BUFFER_SIZE];
        Get_League_Name(c, name);
        std::printf("conference.%d: %s\n", c, name);
    }
    for (int d = 0; d < 8; ++d) {
        char name[TEXT_BUFFER_SIZE];
        Get_Division_Name(d, name);
        std::string teams;
        for (int team = 0; team < League_Teams(); ++team)
            if (Get_Team_Stat(team, TEAM_DIVISION) == d) {
                char abbreviation[TEAM_STRING_SIZE];
                Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
                teams += (teams.empty() ? "" : " ") + std::string(abbreviation);
            }
        // A division with neither a name nor a club is left out, but the numbers are not closed
        // up: the number printed is still the division's index.
        if (name[0] || !teams.empty())
            std::printf("division.%d: %s | %s\n", d, name, teams.c_str());
    }
    for (int team = 0; team < League_Teams(); ++team) {
        char text[4][TEXT_BUFFER_SIZE];
        Get_Team_String(text[0], team, TEAM_ABBREVIATION);
        Get_Team_String(text[1], team, TEAM_LOCATION);
        Get_Team_String(text[2], team, TEAM_NICKNAME);
        char city[TEXT_BUFFER_SIZE];
        // The club stores its city as a number, which is turned into a name here.
        Get_City_Name(Get_Team_Stat(team, TEAM_CITY), city);
        std::printf("team.%d: %s | %s | %s | %d | %s\n", team, text[0], text[1], text[2],
                    Get_Team_Stat(team, TEAM_DIVISION), city);
    }
    std::printf("games: %d\n", Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON));
    return 0;
}

// Built at start-up. The Run_ function is not called by name in this file; it is reached through
// the pointer handed to the constructor.
const Tool_Command build_databases_command("build-databases", "--root GAMEDIR --years LIST|A..B --seed S",
                                           Run_Build_Databases);
const Tool_Command league_structure_command("league-structure", "FILE", Run_League_Structure);
}  // namespace

// reviz-tool compare-history FILE: how far the report's league rates of 1951..2019 lie from
// the game's table of historical averages, per rate in percent.
// reviz-tool league-transition --years A..B [--root GAMEDIR]: each built database of the
// years carried into the next season as the game would (the history's rows and new clubs,
// the leagues swapped into 1970), compared with the next season of the structure table.
namespace {
struct Compared_Rate {
    // Has to equal the report's heading line exactly, since it is the key for the lookup; a
    // heading that is not found gives zero seasons and no error.
    const char* heading;
    int code;
    int divisor;  // the report's value over this is the table's scale
};
// Four rates are compared as they stand. Yards per completion is divided by 10 first, so a report
// value of 125 is compared as 12.5.
const Compared_Rate COMPARED_RATES[] = {
    {"COMPLETION_PERCENTAGE", HISTORICAL_COMPLETION_PERCENTAGE, 1},
    {"TOUCHDOWN_PERCENTAGE", HISTORICAL_TOUCHDOWN_RATE, 1},
    {"INTERCEPTION_PERCENTAGE", HISTORICAL_INTERCEPTION_RATE, 1},
    {"YARDS_PER_COMPLETION", HISTORICAL_YARDS_PER_COMPLETION, 10},
    {"YARDS_PER_RUSH", HISTORICAL_YARDS_PER_RUSH, 1},
};

int Run_Compare_History(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool compare-history FILE\n");
        return 2;
    }
    std::ifstream in(args[0]);
    if (!in) {
        std::fprintf(stderr, "compare-history: cannot read %s\n", args[0].c_str());
        return 1;
    }
    // Heading, then year, then value; a year repeated under one heading keeps its last value.
    std::map<std::string, std::map<int, long>> sections;
    std::string heading;
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        // A value line reads like "125, // 1960". The mark is five characters long, so the year
        // starts at mark + 5, and atol stops at the comma after the value. A line without the mark
        // is the heading for the lines that follow.
        size_t mark = line.find(", // ");
        if (mark == std::string::npos) {
            heading = line;
            continue;
        }
        sections[heading][std::atoi(line.c_str() + mark + 5)] = std::atol(line.c_str());
    }
    for (const Compared_Rate& rate : COMPARED_RATES) {
        double worst = 0, sum = 0;
        int seasons = 0;
        // Indexing the map adds an empty section when the heading is absent, so the loop then runs
        // no times and the rate prints zeros.
        for (const auto& [year, value] : sections[rate.heading]) {
            // A value of 0 counts as no figure for that year and stays out of both the mean and
            // the number of seasons.
            if (value == 0 || year < 1951 || year > 2019)
                continue;
            double table = Get_Historical_Average_Stat(rate.code, year);
            // With a report value of 125, a divisor of 10 and a table value of 10 this is 2.5 *
            // 100 / 10 = 25 percent. A table value of 0 gives a deviation of 0, though the season
            // is still counted.
            double deviation = table != 0 ? std::fabs(static_cast<double>(value) / rate.divisor - table) * 100.0 / table : 0;
            worst = std::max(worst, deviation);
            sum += deviation;
            ++seasons;
        }
        std::printf("code.%d.seasons: %d\n", rate.code, seasons);
        std::printf("code.%d.max-deviation: %.2f\n", rate.code, worst);
        std::printf("code.%d.mean-deviation: %.2f\n", rate.code, seasons ? sum / seasons : 0.0);
    }
    return 0;
}

std::string Text_Of(int team, int index) {
    char text[TEXT_BUFFER_SIZE];
    Get_Team_String(text, team, index);
    return text;
}

int Run_League_Transition(const std::vector<std::string>& args) {
    const char* usage = "usage: reviz-tool league-transition --years A..B [--root GAMEDIR]\n";
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args, {{"--years", TOOL_TEXT, 0, 0}, {"--root", TOOL_TEXT, 0, 0}}, rules, &a) ||
        !a.plain.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::vector<int> years;
    if (!Read_Years(Get_Tool_Text(a, "--years"), &years)) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::error_code error;
    // Without --root the current folder is kept and error stays clear.
    if (Has_Tool_Option(a, "--root"))
        std::filesystem::current_path(Get_Tool_Text(a, "--root"), error);
    Season_Table table;
    std::string fault;
    // error is tested first, so the structure table is not read from the wrong folder when
    // entering GAMEDIR failed, and the message below tells the two cases apart.
    if (error || !Read_Season_Table(STRUCTURE_FOLDER, &table, &fault)) {
        std::fprintf(stderr, "league-transition: %s\n", error ? "cannot enter the game folder" : fault.c_str());
        return 1;
    }
    int mismatches = 0, compared = 0;
    // Prints and counts a difference without ending the run, so one pass lists them all.
    auto Mismatch = [&mismatches](int year, const std::string& what) {
        ++mismatches;
        std::printf("mismatch: %d %s\n", year, what.c_str());
    };
    for (auto it = years.rbegin(); it != years.rend(); ++it) {
        int year = *it, next = year + 1;
        // The last built season has no following season to be compared with, so it is passed over
        // and not counted.
        if (next > LAST_BUILT_SEASON)
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "databases/universe-%d.dat", year);
        // A missing database counts as a mismatch but not among the years compared.
        if (!Load_Game(path)) {
            Mismatch(year, "no database");
            continue;
        }
        ++compared;
        // This and the steps after it change only the league in memory. Nothing is saved, so each
        // year starts from its own file and not from the previous year's carried result.
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
        Apply_League_Events(next);
        Add_Expansion_Teams(next);
        // True only when the 1969 database is being carried forward, and done after the events and
        // new clubs so that it acts on the league they leave.
        if (next == 1970)
            Swap_Leagues();
        // at throws when the season is absent, so the structure table has to hold every season
        // reached here.
        const Season_League& want = table.at(next);
        if (static_cast<int>(want.teams.size()) != Get_Number_Of_Teams())
            Mismatch(next, "teams " + std::to_string(Get_Number_Of_Teams()) + " not " + std::to_string(want.teams.size()));
        // Clubs are matched by location and nickname together, not by team number, so a club may
        // sit at a different index from its place in the table.
        for (const Season_Team& team : want.teams) {
            int found = -1;
            for (int t = 0; t < League_Teams(); ++t)
                if (Text_Of(t, TEAM_LOCATION) == team.home && Text_Of(t, TEAM_NICKNAME) == team.nickname)
                    found = t;
            if (found < 0) {
                Mismatch(next, "no club " + team.home + " " + team.nickname);
                continue;
            }
            if (Get_Team_Stat(found, TEAM_DIVISION) != team.division)
                Mismatch(next, team.home + " " + team.nickname + " in division " +
                                   std::to_string(Get_Team_Stat(found, TEAM_DIVISION)) + " not " +
                                   std::to_string(team.division));
        }
        // Conference and division names are compared from 1960 on; for earlier seasons just the
        // clubs and their division numbers are.
        if (next >= 1960) {
            for (int c = 0; c < 2; ++c) {
                char name[TEXT_BUFFER_SIZE];
                Get_League_Name(c, name);
                if (want.conference[c] != name)
                    Mismatch(next, "conference " + std::to_string(c) + " " + name + " not " + want.conference[c]);
            }
            for (int d = 0; d < 8; ++d) {
                char name[TEXT_BUFFER_SIZE];
                Get_Division_Name(d, name);
                if (want.division[d] != name)
                    Mismatch(next, "division " + std::to_string(d) + " " + name + " not " + want.division[d]);
            }
        }
    }
    std::printf("compared: %d\n", compared);
    std::printf("mismatches: %d\n", mismatches);
    // Differences are told by the "mismatches" line and not by the exit code.
    return 0;
}

const Tool_Command compare_history_command("compare-history", "FILE", Run_Compare_History);
const Tool_Command league_transition_command("league-transition", "--years A..B [--root GAMEDIR]", Run_League_Transition);
}  // namespace
