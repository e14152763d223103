// reviz-tool play-seasons FILE --seasons N --seed S --out OUT [--check] [--no-files]
// plays N seasons in a row as the several-seasons command does (every team computer-run,
// no question asked) and saves OUT. After each season, once the draft's end has set up
// the next, it prints the season's block of "key: value" lines; with --check the league's
// rules are checked every season and each broken one prints "invariant-failed: <name>:
// <detail>" (exit code 1). The checks read nothing that draws a random number.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "frontoffice/computer_trades.h"
#include "frontoffice/roster_moves.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/college_draft.h"
#include "players/yearly_step.h"
#include "season/all_time_leaders.h"
#include "season/league_events.h"
#include "season/season_driver.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

constexpr int MAX_SEASONS = 100;
constexpr int OFFSEASON_WEEK = 100;

int pool_signings = 0;
void Count_Signing(int) { ++pool_signings; }

struct Checks {
    bool on = false;
    int failures = 0;
    void Fail(const char* name, const std::string& detail) {
        ++failures;
        if (on)
            std::printf("invariant-failed: %s: %s\n", name, detail.c_str());
    }
};

std::string Abbreviation(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return "-";
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_ABBREVIATION);
    return text;
}

int Champion_Slot() { return Get_Universe_Short(9) != 0 && Get_Number_Of_Leagues() != 1 ? CHAMPION_SLOT : 28; }

void Check_Ids_And_Rosters(Checks& checks) {
    std::set<int> seen;
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        if (team < MAX_LEAGUE_TEAMS && !Is_Active_Team(team))
            continue;
        TNUM t = static_cast<TNUM>(team);
        bool gap = false;
        int players = 0;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            int id = Get_Player_ID(t, slot);
            if (id == 0) {
                gap = true;
                continue;
            }
            ++players;
            if (gap)
                checks.Fail("rosters", "team " + std::to_string(team) + " slot " + std::to_string(s) + " after a gap");
            if (id < 0 || !seen.insert(id).second)
                checks.Fail("ids", "identifier " + std::to_string(id) + " at team " + std::to_string(team));
            TNUM found_team = NO_TEAM;
            INDEX found_slot = NO_PLAYER;
            if (id > 0 && team != HALL_OF_FAME_TEAM &&
                (!Get_Player_ID_Team_And_Slot(&found_team, &found_slot, id) || found_team != t || found_slot != slot))
                checks.Fail("ids", "identifier " + std::to_string(id) + " not found at team " + std::to_string(team));
        }
        (void)players;
    }
}

void Check_Week_Zero(Checks& checks, int new_year) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        TNUM t = static_cast<TNUM>(team);
        int players = Get_Number_Of_Players(t);
        for (int s = 0; s < players; ++s) {
            int years = Get_Player_Vital_Stat(t, static_cast<INDEX>(s), VITAL_CONTRACT_YEARS_LEFT);
            if (years < 1 || years > 7)
                checks.Fail("contracts", "team " + std::to_string(team) + " slot " + std::to_string(s) + " has " +
                                             std::to_string(years) + " years");
        }
    }
    if (Get_User_Preference(PREFERENCE_DRAFT_ROUND) != DRAFT_ROUNDS)
        checks.Fail("draft", "round " + std::to_string(Get_User_Preference(PREFERENCE_DRAFT_ROUND)));
    std::set<int> overall_picks;
    for (int team = 0; team < teams; ++team) {
        TNUM t = static_cast<TNUM>(team);
        for (int s = 0; s < Get_Number_Of_Players(t); ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_Vital_Stat(t, slot, VITAL_DRAFT_RECORD) % 10000 != new_year)
                continue;
            int code = Get_Player_Vital_Stat(t, slot, VITAL_DRAFT_SLOT);
            int round = code / 100000 - 1;
            int pick = code / 1000 % 100 - 1;
            int overall = code % 1000;
            if (overall != round * teams + pick + 1 || !overall_picks.insert(overall).second)
                checks.Fail("draft", "pick code " + std::to_string(code));
        }
    }
    for (int team = 0; team < teams; ++team)
        if ((Count_Team_Home_Games(team) + Count_Team_Away_Games(team)) != Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON))
            checks.Fail("season", "team " + std::to_string(team) + " has " + std::to_string((Count_Team_Home_Games(team) + Count_Team_Away_Games(team))) +
                                      " games");
}

// The all-time leader lists keep their order and their rules.
void Check_Leaders(Checks& checks) {
    std::string detail;
    if (!Check_All_Time_Leader_Lists(&detail))
        checks.Fail("leaders", detail);
}

// The off-season's history: rows of the league's history applied, expansion clubs added.
void Print_History_Lines() {
    std::printf("events: %d\n", Get_League_Events_Applied());
    std::printf("expansion: %d\n", Get_Expansion_Teams_Added());
}

int Count_Drafted(int year) {
    int count = 0;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)) != 0 &&
                Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(s), VITAL_DRAFT_RECORD) % 10000 ==
                    year)
                ++count;
    return count;
}

int Count_League_Players() {
    int count = 0;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        count += Get_Number_Of_Players(static_cast<TNUM>(team));
    return count;
}

int Count_Over_Cap() {
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    int count = 0;
    for (int team = 0; team < Get_Number_Of_Teams() && cap > 0; ++team)
        if (int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000 >= cap)
            ++count;
    return count;
}

int Count_Season_Lines() {
    int count = 0;
    for (const SEASON_LINE& line : Universe.season_lines)
        count += line.year != 0;
    return count;
}

int Count_Inducted(int year) {
    int count = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(s)) != 0 &&
            Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(s), 19) == year)
            ++count;
    return count;
}

int Run_Play_Seasons(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.empty_is_plain = false;
    const char* usage = "usage: reviz-tool play-seasons FILE --seasons N --seed S --out OUT [--check] [--no-files]\n";
    if (!Read_Tool_Args(args,
                        {{"--seasons", TOOL_NUMBER, -1000000, 1000000},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--out", TOOL_TEXT, 0, 0},
                         {"--check", TOOL_SWITCH, 0, 0},
                         {"--no-files", TOOL_SWITCH, 0, 0}},
                        rules, &a)) {
        Print_Tool_Args_Fault("play-seasons", a, "bad argument");
        std::fputs(usage, stderr);
        return 2;
    }
    long seasons = 0, seed = -1;
    std::string out = Get_Tool_Text(a, "--out");
    if (a.plain.empty() || !Get_Tool_Number(a, "--seasons", &seasons) || !Get_Tool_Number(a, "--seed", &seed) ||
        out.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (seasons < 1 || seasons > MAX_SEASONS) {
        std::fprintf(stderr, "play-seasons: --seasons must be 1..%d\n", MAX_SEASONS);
        return 2;
    }
    if (FILE* probe = std::fopen(out.c_str(), "ab")) {
        std::fclose(probe);
    } else {
        std::fprintf(stderr, "play-seasons: cannot write %s\n", out.c_str());
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "play-seasons: could not load %s\n", a.plain[0].c_str());
        return 2;
    }
    if (Get_Week_Index() != 0 && !Season_Is_Over()) {
        std::fprintf(stderr, "play-seasons: %s is neither at week 0 nor a finished season\n", a.plain[0].c_str());
        return 2;
    }
    Checks checks;
    checks.on = Has_Tool_Option(a, "--check");
    Seed_Random_Number(static_cast<uint32_t>(seed));
    Set_Game_Files_Written(Has_Tool_Option(a, "--no-files") ? 0 : 1);
    Roster_Move_Observers hooks;
    hooks.pool_player_signed = Count_Signing;
    Set_Roster_Move_Observers(hooks);

    bool stopped = false;
    for (long n = 0; n < seasons && !stopped; ++n) {
        int finished_year = Get_Current_Year();
        int trades = Get_Computer_Trade_Count();
        int signings = pool_signings;
        int retired = Get_Retired_Player_Count();
        size_t messages = Get_Headless_Messages().size();
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
        while (!Season_Is_Over()) {
            int week = Get_Week_Index();
            Play_Weeks(22);
            if (Get_Week_Index() == week) {
                stopped = true;
                break;
            }
        }
        if (stopped) {
            std::printf("stopped: the league cannot go on from week %d of %d\n", Get_Week_Index(), finished_year);
            break;
        }
        if (Get_Playoff_Team(Champion_Slot()) == NO_TEAM)
            checks.Fail("season", "no champion");
        int champion = Get_Playoff_Team(Champion_Slot());
        int finalist = Get_Playoff_Team(Champion_Slot() == CHAMPION_SLOT ? 28 : 29);
        if (finalist == champion)
            finalist = Get_Playoff_Team(29);
        int season_index = Get_Season_Number();
        while (Get_Season_Number() == season_index || Get_Week_Index() == OFFSEASON_WEEK) {
            int week = Get_Week_Index();
            int season = Get_Season_Number();
            Play_Weeks(22);
            if (Get_Week_Index() == week && Get_Season_Number() == season) {
                stopped = true;
                break;
            }
        }
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
        int new_year = Get_Current_Year();
        // The checks draw nothing, so they always run; --check prints what they find.
        int failures_before = checks.failures;
        Check_Ids_And_Rosters(checks);
        Check_Week_Zero(checks, new_year);
        Check_Leaders(checks);
        if (Get_Headless_Messages().size() != messages)
            checks.Fail("quiet", std::to_string(Get_Headless_Messages().size() - messages) + " message boxes");
        std::printf("season: %d\n", finished_year);
        std::printf("champion: %s\n", Abbreviation(champion).c_str());
        std::printf("finalist: %s\n", Abbreviation(finalist).c_str());
        std::printf("trades: %d\n", Get_Computer_Trade_Count() - trades);
        std::printf("signed: %d\n", pool_signings - signings);
        std::printf("drafted: %d\n", Count_Drafted(new_year));
        std::printf("retired: %d\n", Get_Retired_Player_Count() - retired);
        std::printf("hall-of-fame: %d\n", Count_Inducted(finished_year));
        std::printf("free-agents: %d\n", Get_Number_Of_Players(FREE_AGENT_TEAM));
        std::printf("players: %d\n", Count_League_Players());
        std::printf("over-cap: %d\n", Count_Over_Cap());
        std::printf("season-lines: %d\n", Count_Season_Lines());
        std::printf("messages: %zu\n", Get_Headless_Messages().size() - messages);
        Print_History_Lines();
        std::printf("invariants: %s\n", checks.failures == failures_before ? "ok" : "failed");
    }
    Set_Roster_Move_Observers(Roster_Move_Observers{});
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "play-seasons: could not save %s\n", out.c_str());
        return 2;
    }
    std::printf("saved: %s\n", out.c_str());
    return checks.on && checks.failures > 0 ? 1 : 0;
}

const Tool_Command play_seasons_command("play-seasons", "FILE --seasons N --seed S --out OUT [--check] [--no-files]",
                                        Run_Play_Seasons);
}  // namespace
