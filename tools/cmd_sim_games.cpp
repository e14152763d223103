// reviz-tool sim-games FILE --games N --seed S [--week W]: plays N games between random
// pairs of the league's teams, each from the same league state, and prints the week they
// were played in, the league's averages per team and game and the games played per second.
// The game's generator is seeded with S once: with --week W the league is first played on
// from its loaded week to week W as the Play menu's spans play it (nothing printed, no
// game files, no auto-save), drawing from that generator, and the games go on drawing from
// it. The pairs come from a generator of the tool's own, also seeded with S, so that they
// do not move the game's draws. Each game is a regular-season game of the week, played as
// a day's games are (derived-statistic caches on, the league's play averages brought up to
// date first); afterwards both teams, the season lines the game touched, the league
// block's header and settings and the scratch game record are put back, so every game
// starts from the same league. No files are written; only the games are timed.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "engine/game_over.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/week_games.h"
#include "tools/game_snapshot.h"
#include "tools/game_totals.h"
#include "tools/pair_games.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr long MAX_GAMES = 10000000;
constexpr long MAX_WEEK = 99;  // past any season's calendar: the league's own refuses it

struct League_Sums {
    double points = 0, plays = 0, rush_att = 0, rush_yds = 0, pass_att = 0, comp = 0, pass_yds = 0, ints = 0;
    double sacks = 0, fumbles_lost = 0, penalties = 0, penalty_yds = 0, punts = 0, fg_made = 0, fg_att = 0;
    double margin_sum = 0, margin_squares = 0, overtime_games = 0;
    long games = 0;
};

void Add_Game(League_Sums* sums, const GAME_STRUCTURE* game) {
    for (int side = 0; side < 2; ++side) {
        Game_Side_Totals t = Get_Game_Side_Totals(game, side);
        sums->points += game->score[side];
        sums->plays += t.plays;
        sums->rush_att += t.rush_att;
        sums->rush_yds += t.rush_yds;
        sums->pass_att += t.pass_att;
        sums->comp += t.comp;
        sums->pass_yds += t.pass_yds;
        sums->ints += t.ints;
        sums->sacks += t.sacked;
        sums->fumbles_lost += t.fumbles_lost;
        sums->penalties += t.penalties;
        sums->penalty_yds += t.penalty_yds;
        sums->punts += t.punts;
        sums->fg_made += t.fg_made;
        sums->fg_att += t.fg_att;
    }
    double margin = game->score[1] - game->score[0];
    sums->margin_sum += margin;
    sums->margin_squares += margin * margin;
    sums->overtime_games += game->elapsed > REGULATION_SECONDS;
    ++sums->games;
}

double Ratio(double a, double b) {
    return b == 0 ? 0.0 : a / b;
}

void Print_Sums(int week, const League_Sums& s, double seconds) {
    double team_games = 2.0 * s.games;
    double mean = Ratio(s.margin_sum, s.games);
    double variance = std::max(0.0, Ratio(s.margin_squares, s.games) - mean * mean);
    const struct {
        const char* key;
        double value;
    } rows[] = {
        {"points", Ratio(s.points, team_games)},
        {"plays", Ratio(s.plays, team_games)},
        {"rush-att", Ratio(s.rush_att, team_games)},
        {"rush-yds-per-att", Ratio(s.rush_yds, s.rush_att)},
        {"pass-att", Ratio(s.pass_att, team_games)},
        {"comp-pct", 100.0 * Ratio(s.comp, s.pass_att)},
        {"pass-yds-per-att", Ratio(s.pass_yds, s.pass_att)},
        {"int-pct", 100.0 * Ratio(s.ints, s.pass_att)},
        {"sacks", Ratio(s.sacks, team_games)},
        {"fumbles-lost", Ratio(s.fumbles_lost, team_games)},
        {"penalties", Ratio(s.penalties, team_games)},
        {"penalty-yds", Ratio(s.penalty_yds, team_games)},
        {"punts", Ratio(s.punts, team_games)},
        {"fg-pct", 100.0 * Ratio(s.fg_made, s.fg_att)},
        {"margin-sd", std::sqrt(variance)},
        {"overtime-pct", 100.0 * Ratio(s.overtime_games, s.games)},
    };
    std::printf("week: %d\n", week);
    for (const auto& row : rows)
        std::printf("%s: %.2f\n", row.key, row.value);
    std::printf("games-per-second: %.1f\n", Ratio(s.games, seconds));
}

int Run_Sim_Games(const std::vector<std::string>& args) {
    Tool_Args a;
    if (!Read_Tool_Args(args,
                        {{"--games", TOOL_NUMBER, 1, MAX_GAMES},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--week", TOOL_NUMBER, 0, MAX_WEEK},
                         {"--keep-control", TOOL_SWITCH, 0, 0}},
                        Tool_Args_Rules(), &a)) {
        Print_Tool_Args_Fault("sim-games", a, "unknown argument",
                              {{"--games", "number of games"}, {"--seed", "seed"}, {"--week", "week"}});
        return 2;
    }
    std::string file = a.plain.empty() ? "" : a.plain[0];
    long games = -1, seed = -1;
    Get_Tool_Number(a, "--games", &games);
    Get_Tool_Number(a, "--seed", &seed);
    if (file.empty() || games < 0 || seed < 0) {
        std::fprintf(stderr, "usage: reviz-tool sim-games FILE --games N --seed S [--week W] [--keep-control]\n");
        return 2;
    }
    Set_Game_Files_Written(0);  // simulations write no game files
    if (!Load_Seeded_Game(file.c_str(), static_cast<uint32_t>(seed))) {
        std::fprintf(stderr, "sim-games: could not load %s\n", file.c_str());
        return 1;
    }
    // Every league team plays computer-run, with nobody left to act as commissioner, unless
    // the file's control is kept.
    if (!Has_Tool_Option(a, "--keep-control")) {
        Set_All_Teams_Control(CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    }
    std::vector<int> teams;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        if (Is_Active_Team(team))
            teams.push_back(team);
    int loaded_week = Get_Week_Index();
    int first_playoff_week = Get_Season_Calendar_Value(0);
    if (teams.size() < 2 || loaded_week < 0 || loaded_week >= first_playoff_week) {
        std::fprintf(stderr, "sim-games: the league needs two teams and a regular-season week\n");
        return 2;
    }
    long week = loaded_week;
    if (Get_Tool_Number(a, "--week", &week) && (week < loaded_week || week >= first_playoff_week)) {
        std::fprintf(stderr, "sim-games: week %ld is not a regular-season week from the loaded week %d on (%d..%d)\n",
                     week, loaded_week, loaded_week, first_playoff_week - 1);
        return 2;
    }
    Seed_Random_Number(static_cast<uint32_t>(seed));
    if (!Play_League_To_Week(static_cast<int>(week))) {
        std::fprintf(stderr, "sim-games: the league cannot go on from week %d to week %ld\n", Get_Week_Index(), week);
        return 2;
    }
    GAME_STRUCTURE* record = Set_Up_Pair_Games();
    if (!record) {
        std::fprintf(stderr, "sim-games: every game record holds a finished game\n");
        return 1;
    }
    std::mt19937 pairs(static_cast<uint32_t>(seed));
    std::uniform_int_distribution<size_t> pick(0, teams.size() - 1);

    League_Sums sums;
    Game_Snapshot saved;
    std::chrono::steady_clock::duration played{};
    for (long n = 0; n < games; ++n) {
        int pair[2];
        pair[0] = teams[pick(pairs)];
        do
            pair[1] = teams[pick(pairs)];
        while (pair[1] == pair[0]);
        Take_Game_Snapshot(&saved, pair[1], pair[0]);
        auto start = std::chrono::steady_clock::now();
        int finished = Play_Game(pair[1], pair[0], static_cast<int>(week), record);
        played += std::chrono::steady_clock::now() - start;
        if (!finished) {
            std::fprintf(stderr, "sim-games: a game did not finish\n");
            return 1;
        }
        Add_Game(&sums, record);
        Restore_Game_Snapshot(saved, record);
    }
    End_Pair_Games();
    Print_Sums(static_cast<int>(week), sums, std::chrono::duration<double>(played).count());
    return 0;
}

const Tool_Command sim_games_command("sim-games", "FILE --games N --seed S [--week W] [--keep-control]",
                                     Run_Sim_Games);
}  // namespace
