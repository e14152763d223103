// reviz-tool play-seasons FILE --seasons N --seed S --out OUT [--check] [--no-files]
// plays N seasons in a row as the several-seasons command does (every team computer-run,
// no question asked) and saves OUT. After each season, once the draft's end has set up
// the next, it prints the season's block of "key: value" lines; with --check the league's
// rules are checked every season and each broken one prints "invariant-failed: <name>:
// <detail>" (exit code 1). The checks read nothing that draws a random number.
// A league keeps NUMBER_OF_SEASONS seasons: a run that reaches the last season closes it
// (no off-season follows it), prints its block and "last-season: <the sentence of the Last
// Season box>" and saves OUT. It exits with 3 when it was asked for more seasons than were
// left as it started, else 0 (1 when a check failed). A refused input (a file that does not
// load, a league neither at week 0 nor at a finished season) leaves no OUT behind. A league
// that cannot go on (a span that moves it no further) prints "stopped: ...", saves OUT and
// exits with 4.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "frontoffice/computer_trades.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "players/college_draft.h"
#include "players/yearly_step.h"
#include "season/league_events.h"
#include "season/offseason.h"
#include "season/season_driver.h"
#include "tools/play_endings.h"
#include "tools/season_invariants.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

constexpr int MAX_SEASONS = 100;
constexpr int OFFSEASON_WEEK = 100;
constexpr int VITAL_INDUCTION_YEAR = 19;

// The champion's opponent in the game that filled the champion's slot: the other team of
// the pair of slots whose winner moves into it (the final's 28 and 29, or in a league of
// one conference the conference final's 24 and 25). NO_TEAM when that game was not played.
int Finalist(int champion) {
    int first = 2 * (Get_Champion_Slot() - 16);
    int a = Get_Playoff_Team(first);
    int b = Get_Playoff_Team(first + 1);
    if (a == NO_TEAM || b == NO_TEAM)
        return NO_TEAM;
    return a == champion ? b : a;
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

// The smallest and the largest roster of the league clubs.
void Get_Roster_Range(int* smallest, int* largest) {
    *smallest = *largest = 0;
    bool first = true;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
        if (!Is_Active_Team(team))
            continue;
        int players = Get_Number_Of_Players(static_cast<TNUM>(team));
        *smallest = first || players < *smallest ? players : *smallest;
        *largest = first || players > *largest ? players : *largest;
        first = false;
    }
}

// The free agents, the league's players, the clubs over the cap and the smallest and
// largest roster, as every season's block prints them.
void Print_Roster_Lines() {
    std::printf("free-agents: %d\n", Get_Number_Of_Players(FREE_AGENT_TEAM));
    std::printf("players: %d\n", Count_League_Players());
    std::printf("over-cap: %d\n", Count_Over_Cap());
    int smallest = 0, largest = 0;
    Get_Roster_Range(&smallest, &largest);
    std::printf("roster-min: %d\n", smallest);
    std::printf("roster-max: %d\n", largest);
}

int Count_Season_Lines() {
    int count = 0;
    for (const SEASON_LINE& line : Universe.season_lines)
        count += line.year != 0;
    return count;
}

bool Inducted_In(int slot, int year) {
    return Get_Player_ID(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot)) != 0 &&
           Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(slot), VITAL_INDUCTION_YEAR) == year;
}

int Count_Inducted(int year) {
    int count = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        count += Inducted_In(s, year);
    return count;
}

// The positions inducted in a year, in position order, each with its count ("QB 1, LB 2");
// "-" when nobody was.
std::string Inducted_Positions(int year) {
    int counts[NUMBER_OF_POSITIONS] = {};
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        int position = Get_Player_Vital_Stat(HALL_OF_FAME_TEAM, static_cast<INDEX>(s), VITAL_POSITION);
        if (Inducted_In(s, year) && position >= 0 && position < NUMBER_OF_POSITIONS)
            ++counts[position];
    }
    std::string text;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        if (counts[position] > 0)
            text += (text.empty() ? "" : ", ") +
                    std::string(Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position)) + " " +
                    std::to_string(counts[position]);
    return text.empty() ? "-" : text;
}

// What a season's block counts as the season's own, taken as the season starts.
struct Season_Start {
    int year = 0;
    int trades = 0;
    int signings = 0;
    int retired = 0;
};

// The season's block of "key: value" lines. The last season, which no off-season follows,
// leaves out the off-season's lines: the draft, the hall of fame and the league's history.
void Print_Season_Block(const Season_Start& start, const Finished_Season& finished, bool offseason,
                        bool checks_held) {
    std::printf("season: %d\n", start.year);
    std::printf("champion: %s\n", finished.champion_name.c_str());
    std::printf("finalist: %s\n", finished.finalist_name.c_str());
    std::printf("trades: %d\n", Get_Computer_Trade_Count() - start.trades);
    std::printf("signed: %d\n", Get_Watched_Pool_Signings() - start.signings);
    if (offseason)
        std::printf("drafted: %d\n", Count_Drafted(finished.new_year));
    std::printf("retired: %d\n", Get_Retired_Player_Count() - start.retired);
    if (offseason)
        std::printf("hall-of-fame: %d\n", Count_Inducted(start.year));
    Print_Roster_Lines();
    if (offseason)
        std::printf("hall-of-fame-positions: %s\n", Inducted_Positions(start.year).c_str());
    std::printf("season-lines: %d\n", Count_Season_Lines());
    std::printf("messages: %zu\n", Get_Headless_Messages().size() - finished.messages);
    if (offseason)
        Print_History_Lines();
    std::printf("invariants: %s\n", checks_held ? "ok" : "failed");
}

// The league's last season is over: the play command that would start its off-season
// closes it (its reports and yearly records) and refuses the next season with one message
// box, which the block does not count. Its rules are checked but the off-season's.
void Close_Last_Season(Invariant_Checks& checks, Finished_Season* finished, const Season_Start& start,
                       bool box_scores_held) {
    size_t before = Get_Headless_Messages().size();
    Play_Weeks(22);
    if (Is_Last_Season_Refusal(before))
        ++finished->messages;
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    int failures_before = checks.failures;
    finished->new_year = start.year;
    Check_Last_Season(checks, *finished);
    Print_Season_Block(start, *finished, false, box_scores_held && checks.failures == failures_before);
    Print_Last_Season_Line();
}

void Print_Stopped(int year) {
    std::printf("stopped: the league cannot go on from week %d of %d\n", Get_Week_Index(), year);
}

int Run_Play_Seasons(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.empty_is_plain = false;
    const char* usage =
        "usage: reviz-tool play-seasons FILE --seasons N --seed S --out OUT [--check] [--no-files] [--keep-control]\n";
    if (!Read_Tool_Args(args,
                        {{"--seasons", TOOL_NUMBER, -1000000, 1000000},
                         {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                         {"--out", TOOL_TEXT, 0, 0},
                         {"--check", TOOL_SWITCH, 0, 0},
                         {"--no-files", TOOL_SWITCH, 0, 0},
                         {"--keep-control", TOOL_SWITCH, 0, 0}},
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
    // OUT is tried before the long run, so that an unwritable path is refused at once; a
    // file the try made is taken away again, so that a run that saves nothing leaves none.
    std::error_code error;
    bool out_existed = std::filesystem::exists(out, error);
    if (FILE* probe = std::fopen(out.c_str(), "ab")) {
        std::fclose(probe);
        if (!out_existed)
            std::remove(out.c_str());
    } else {
        std::fprintf(stderr, "play-seasons: cannot write %s\n", out.c_str());
        return 2;
    }
    if (!Load_Seeded_Game(a.plain[0].c_str(), static_cast<uint32_t>(seed))) {
        std::fprintf(stderr, "play-seasons: could not load %s\n", a.plain[0].c_str());
        return 2;
    }
    // Every league team plays computer-run, with nobody left to act as commissioner, unless
    // the file's control is kept.
    if (!Has_Tool_Option(a, "--keep-control")) {
        Set_All_Teams_Control(CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    }
    if (Get_Week_Index() != 0 && !Season_Is_Over()) {
        std::fprintf(stderr, "play-seasons: %s is neither at week 0 nor a finished season\n", a.plain[0].c_str());
        return 2;
    }
    // A run asked for more seasons than these ends at the last season with its own exit code.
    int seasons_left = Get_Seasons_Left();
    // The checks draw nothing, so they always run; --check prints what they find.
    Invariant_Checks checks;
    checks.print = Has_Tool_Option(a, "--check");
    Seed_Random_Number(static_cast<uint32_t>(seed));
    Set_Game_Files_Written(Has_Tool_Option(a, "--no-files") ? 0 : 1);
    Start_Invariant_Watch(&checks);

    bool stopped = false;
    bool past_last_season = false;
    for (long n = 0; n < seasons && !stopped; ++n) {
        int finished_year = Get_Current_Year();
        int trades = Get_Computer_Trade_Count();
        int signings = Get_Watched_Pool_Signings();
        int retired = Get_Retired_Player_Count();
        size_t messages = Get_Headless_Messages().size();
        size_t errors = Get_Watched_Error_Lines();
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
            Print_Stopped(finished_year);
            break;
        }
        // Names and the title game are taken now: the off-season's expansion re-sorts the clubs.
        int champion = Get_Playoff_Team(Get_Champion_Slot());
        Finished_Season finished;
        finished.champion = champion == NO_TEAM ? -1 : champion;
        finished.champion_name = Team_Abbreviation(champion);
        finished.finalist_name = Team_Abbreviation(Finalist(champion));
        finished.messages = messages;
        finished.errors = errors;
        Note_Finished_Season(&finished);
        // The season's games against the season, before the off-season moves its rows on.
        int box_failures_before = checks.failures;
        Check_Season_Box_Scores(checks);
        bool box_scores_held = checks.failures == box_failures_before;
        Season_Start start{finished_year, trades, signings, retired};
        if (Is_Last_Season()) {
            Close_Last_Season(checks, &finished, start, box_scores_held);
            past_last_season = seasons > seasons_left;
            break;
        }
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
        int failures_before = checks.failures;
        finished.new_year = new_year;
        Check_New_Week_Zero(checks, finished);
        Print_Season_Block(start, finished, true, box_scores_held && checks.failures == failures_before);
        if (stopped)
            Print_Stopped(new_year);
    }
    Stop_Invariant_Watch();
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "play-seasons: could not save %s\n", out.c_str());
        return 2;
    }
    std::printf("saved: %s\n", out.c_str());
    // Loading the saved league replaces the one played: only a checked run asks.
    if (checks.print)
        Check_Saved_League(checks, out.c_str());
    if (stopped)
        return STOPPED_EXIT;
    if (past_last_season && checks.Exit_Code() == 0)
        return LAST_SEASON_EXIT;
    return checks.Exit_Code();
}

const Tool_Command play_seasons_command("play-seasons",
                                        "FILE --seasons N --seed S --out OUT [--check] [--no-files] [--keep-control]",
                                        Run_Play_Seasons);
}  // namespace
