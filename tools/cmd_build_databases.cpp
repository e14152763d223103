// reviz-tool build-databases --root GAMEDIR --years LIST|A..B --seed S: builds the season
// databases of the years from the statistics files of the game folder GAMEDIR, newest
// first (so each season's set-up finds the next season's draft class), then writes the
// historical statistics report. Message boxes take their default answers and are counted.
// reviz-tool league-structure FILE: the conferences, divisions and teams of a database.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "import/database_builder.h"
#include "import/historical_report.h"
#include "league/cities.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// "2020,2019,1990" or "1951..2019" (either way round); false for anything else.
bool Read_Years(const std::string& text, std::vector<int>* years) {
    std::set<int> chosen;
    size_t dots = text.find("..");
    auto number = [](const std::string& part, int* out) {
        if (part.empty() || part.size() > 4 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        *out = std::atoi(part.c_str());
        return *out >= FIRST_BUILT_SEASON && *out <= LAST_BUILT_SEASON;
    };
    if (dots != std::string::npos) {
        int a = 0, b = 0;
        if (!number(text.substr(0, dots), &a) || !number(text.substr(dots + 2), &b))
            return false;
        for (int y = std::min(a, b); y <= std::max(a, b); ++y)
            chosen.insert(y);
    } else {
        size_t start = 0;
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
    years->assign(chosen.rbegin(), chosen.rend());
    return !years->empty();
}

int League_Teams() {
    return std::min(Get_Number_Of_Teams(), MAX_LEAGUE_TEAMS);
}

template <typename Visit>
void For_Each_League_Player(Visit visit) {
    for (int t = 0; t < League_Teams(); ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                visit(static_cast<TNUM>(t), static_cast<INDEX>(s));
}

// Ranks 1..n, ties sharing their average rank.
std::vector<double> Ranks(const std::vector<double>& values) {
    std::vector<size_t> order(values.size());
    for (size_t n = 0; n < order.size(); ++n)
        order[n] = n;
    std::sort(order.begin(), order.end(), [&values](size_t a, size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]])
            ++j;
        for (size_t k = i; k <= j; ++k)
            ranks[order[k]] = (static_cast<double>(i + j) / 2.0) + 1.0;
        i = j + 1;
    }
    return ranks;
}

double Pearson(const std::vector<double>& x, const std::vector<double>& y) {
    size_t n = x.size();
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
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0.0;
}

// Spearman's rank correlation of each club's record strength with its overall rating.
double Strength_Correlation(int* with_strength) {
    std::vector<double> strength, overall;
    for (int team = 0; team < League_Teams(); ++team) {
        int s = Get_Team_Stat(team, TEAM_STRENGTH_TARGET);
        if (s <= 0)
            continue;
        strength.push_back(s);
        overall.push_back(Get_Team_Overall_Rating(team));
    }
    *with_strength = static_cast<int>(strength.size());
    return Pearson(Ranks(strength), Ranks(overall));
}

void Print_Build(int year, size_t messages_before, double seconds) {
    const Database_Build_Report& report = Get_Last_Build_Report();
    int players = 0, generated = 0;
    For_Each_League_Player([&](TNUM team, INDEX slot) {
        ++players;
        generated += Get_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT) != 0;
    });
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
    for (size_t n = messages_before; n < Get_Headless_Messages().size(); ++n)
        std::printf("message: %s | %s\n", Get_Headless_Messages()[n].caption.c_str(),
                    Get_Headless_Messages()[n].text.c_str());
    std::printf("seconds: %.1f\n", seconds);
}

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
    std::filesystem::current_path(root, error);
    if (error) {
        std::fprintf(stderr, "build-databases: cannot enter %s\n", root.c_str());
        return 1;
    }
    std::filesystem::create_directories("Output", error);
    Seed_Random_Number(static_cast<uint32_t>(seed));
    int failed = 0;
    for (int year : years) {
        size_t messages = Get_Headless_Messages().size();
        auto start = std::chrono::steady_clock::now();
        Build_Historical_Database(year);
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        Print_Build(year, messages, spent.count());
        failed += !Get_Last_Build_Report().saved;
    }
    if (Write_Historical_Stats_Report())
        std::printf("report: %s\n", HISTORICAL_REPORT_FILE);
    return failed ? 1 : 0;
}

int Run_League_Structure(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: reviz-tool league-structure FILE\n");
        return 2;
    }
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
        if (name[0] || !teams.empty())
            std::printf("division.%d: %s | %s\n", d, name, teams.c_str());
    }
    for (int team = 0; team < League_Teams(); ++team) {
        char text[4][TEXT_BUFFER_SIZE];
        Get_Team_String(text[0], team, TEAM_ABBREVIATION);
        Get_Team_String(text[1], team, TEAM_LOCATION);
        Get_Team_String(text[2], team, TEAM_NICKNAME);
        char city[TEXT_BUFFER_SIZE];
        Get_City_Name(Get_Team_Stat(team, TEAM_CITY), city);
        std::printf("team.%d: %s | %s | %s | %d | %s\n", team, text[0], text[1], text[2],
                    Get_Team_Stat(team, TEAM_DIVISION), city);
    }
    std::printf("games: %d\n", Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON));
    return 0;
}

const Tool_Command build_databases_command("build-databases", "--root GAMEDIR --years LIST|A..B --seed S",
                                           Run_Build_Databases);
const Tool_Command league_structure_command("league-structure", "FILE", Run_League_Structure);
}  // namespace
