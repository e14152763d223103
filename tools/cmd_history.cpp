// reviz-tool commands over the league's history: the all-time leader lists and the table
// of league events.
//   leaders FILE --list career|season|game --cat C
//   league-events [--year Y] [--summary]
//   fantasy-draft FILE --modes A,B --seed S [--human T] --out OUT
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/window/messages.h"
#include "players/fantasy_draft.h"
#include "news/leaders_page.h"
#include "season/all_time_leaders.h"
#include "season/league_events.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {

// Unlike a parser that reports, this one prints nothing on failure, so the callers' usage line is
// what the user sees. Several plain words are let through; each caller checks the number it wants.
bool Read_History_Args(const std::vector<std::string>& args, std::initializer_list<Tool_Option> known,
                       Tool_Args* out) {
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    rules.one_plain = false;
    return Read_Tool_Args(args, known, rules, out);
}

// Only these exact lower-case words count; anything else, an empty text included, gives -1, which
// Run_Leaders treats as bad arguments.
int List_Number(const std::string& name) {
    if (name == "career")
        return ALL_TIME_LIST_CAREER;
    if (name == "season")
        return ALL_TIME_LIST_SEASON;
    if (name == "game")
        return ALL_TIME_LIST_GAME;
    return -1;
}

// Prints every place of one list and category as the loaded league holds it, without leaving out
// places nobody has filled.
int Run_Leaders(const std::vector<std::string>& args) {
    Tool_Args a;
    long category = -1;
    bool good = Read_History_Args(args, {{"--list", TOOL_TEXT, 0, 0}, {"--cat", TOOL_NUMBER, 0, LEADER_CATEGORY_COUNT - 1}},
                                  &a) &&
                a.plain.size() == 1 && Get_Tool_Number(a, "--cat", &category);
    // Bad arguments and an unknown list name both end as -1, so one test covers them.
    int list = good ? List_Number(Get_Tool_Text(a, "--list")) : -1;
    if (list < 0) {
        std::fprintf(stderr, "usage: reviz-tool leaders FILE --list career|season|game --cat C (0..29)\n");
        return 2;
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "leaders: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j) {
        const ALL_TIME_LEADER_ENTRY* e = Get_All_Time_Leader_Entry(list, static_cast<int>(category), j);
        // The precisions stop printf after 20 and 12 characters, so a name that fills that width
        // needs no ending zero.
        std::printf("place.%d: %.20s, %.12s | %d | %d | %d | %d | %d\n", j, e->last_name, e->first_name, e->value,
                    e->year, e->week, e->team, e->player_id);
    }
    return 0;
}

// Reads the built-in LEAGUE_EVENTS table, so no league is loaded and plain words are refused. Each
// row that passes the year filter is counted; with --summary the rows themselves are not printed,
// only the totals.
int Run_League_Events(const std::vector<std::string>& args) {
    Tool_Args a;
    long year = 0;
    bool good = Read_History_Args(args, {{"--year", TOOL_NUMBER, -1000000, 1000000}, {"--summary", TOOL_SWITCH, 0, 0}},
                                  &a) &&
                a.plain.empty();
    // A --year whose number cannot be read must fail rather than be taken as absent, which would
    // list all years.
    bool one_year = good && Has_Tool_Option(a, "--year");
    if (one_year)
        good = Get_Tool_Number(a, "--year", &year);
    if (!good) {
        std::fprintf(stderr, "usage: reviz-tool league-events [--year Y] [--summary]\n");
        return 2;
    }
    int rows = 0;
    // Maps keep their keys in order, so the summary comes out by rising type and year however the
    // table is sorted.
    std::map<int, int> types, years;
    bool summary = Has_Tool_Option(a, "--summary");
    for (const LEAGUE_EVENT& row : LEAGUE_EVENTS) {
        if (one_year && row.year != year)
            continue;
        // Counted after the filter, so with --year the totals cover that year alone.
        ++rows;
        ++types[row.type];
        ++years[row.year];
        if (!summary)
            std::printf("row: %d | %.32s | %.32s | %.32s | %d | %.32s\n", row.type, row.league, row.team,
                        row.abbreviation, row.value, row.text);
    }
    std::printf("rows: %d\n", rows);
    if (summary) {
        for (const auto& [type, count] : types)
            std::printf("type.%d: %d\n", type, count);
        for (const auto& [y, count] : years)
            std::printf("year.%d: %d\n", y, count);
    }
    return 0;
}

// Leaves both results untouched unless the whole text is good.
bool Read_Modes(const std::string& text, int* first, int* later) {
    int modes[2];
    // The ranges alone would let 2, 3 and 4 through as the second mode; the extra test removes
    // them, leaving 1, 5, 6 and 7. So "4,6" is accepted and "4,3" refused.
    if (!Read_Tool_Numbers(text, ',', {{1, 4}, {1, 7}}, modes) || (modes[1] > 1 && modes[1] < 5))
        return false;
    *first = modes[0];
    *later = modes[1];
    return true;
}

constexpr const char* FANTASY_USAGE =
    "usage: reviz-tool fantasy-draft FILE --modes A,B (A 1..4; B 1, 5, 6 or 7) --seed S [--human T] --out OUT\n";

// Every team computer-run (but T with --human), the draft started and every posted pick
// drained until it closes or T is on the clock.
int Run_Fantasy_Draft(const std::vector<std::string>& args) {
    Tool_Args a;
    long seed = 0, human = -1;
    int first = 0, later = 0;
    // Everything but --human is required, and Read_Modes fills first and later as the last step of
    // this test.
    bool good = Read_History_Args(args, {{"--modes", TOOL_TEXT, 0, 0}, {"--seed", TOOL_NUMBER, 0, 0xFFFFFFFFl},
                                         {"--human", TOOL_NUMBER, 0, MAX_LEAGUE_TEAMS - 1}, {"--out", TOOL_TEXT, 0, 0}},
                                  &a) &&
                a.plain.size() == 1 && Get_Tool_Number(a, "--seed", &seed) && !Get_Tool_Text(a, "--out").empty() &&
                Read_Modes(Get_Tool_Text(a, "--modes"), &first, &later);
    if (!good) {
        // The modes are read once more only to find out whether they are at fault, so that the
        // message names them just in that case.
        if (Has_Tool_Option(a, "--modes") && !Read_Modes(Get_Tool_Text(a, "--modes"), &first, &later))
            Print_Tool_Value_Fault("fantasy-draft", "--modes", Get_Tool_Text(a, "--modes"), "A,B");
        std::fprintf(stderr, "%s", FANTASY_USAGE);
        return 2;
    }
    bool has_human = Get_Tool_Number(a, "--human", &human);
    // A failed load gives exit code 2 with --human and 1 without.
    if (!Load_Seeded_Game(a.plain[0].c_str(), static_cast<uint32_t>(seed))) {
        std::fprintf(stderr, "fantasy-draft: could not load %s\n", a.plain[0].c_str());
        return has_human ? 2 : 1;
    }
    if (has_human && !Is_Active_Team(static_cast<int>(human))) {
        std::fprintf(stderr, "fantasy-draft: team %ld is not in the league\n%s", human, FANTASY_USAGE);
        return 2;
    }
    // After the messages are drained, a nonzero value of this same stat is taken to mean that the
    // draft stopped at the human club's turn. A league that already has a draft running is
    // therefore refused before anything is changed.
    if (has_human && Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) != 0) {
        std::fprintf(stderr, "fantasy-draft: a fantasy draft is already under way in %s\n", a.plain[0].c_str());
        return 2;
    }
    // Seeds anew so that the draft's draws do not depend on how many the load has used.
    Seed_Random_Number(static_cast<uint32_t>(seed));
    // Must come before the human team is set, since it covers all teams and would undo that.
    Set_All_Teams_Control(CONTROL_COMPUTER);
    if (has_human) {
        Set_Team_Stat(static_cast<int>(human), TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, static_cast<int>(human));
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, static_cast<int>(human));
    }
    // Messages left from before would each count as a step of the draft. Clearing has to precede
    // the start, which may post the first step itself.
    Clear_Posted_Messages();
    Start_Fantasy_Draft(first, later);
    unsigned message = 0;
    // Each WM_USER advances the draft once, and that step may post the next. Other messages are
    // taken off and dropped. The loop ends when the queue is empty, whether the draft is over or
    // waiting for a pick.
    while (Take_Posted_Message(&message))
        if (message == WM_USER)
            Continue_Fantasy_Draft();
    const FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    if (has_human && Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) != 0) {
        // Stopped at the human club's first turn.
        std::printf("picks: %d\n", state->round * Get_Number_Of_Teams() + state->pick);
        std::printf("round: %d\n", state->round + 1);
        std::printf("pick: %d\n", state->pick + 1);
        std::printf("on-clock: %d\n", Get_Fantasy_Draft_Team_On_Clock());
        std::string out = Get_Tool_Text(a, "--out");
        // The league is saved in mid-draft, with the human club on the clock.
        if (Save_Game(out.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "fantasy-draft: could not save %s\n", out.c_str());
            return 1;
        }
        std::printf("saved: %s\n", out.c_str());
        return 0;
    }
    int rounds = 0, picks = 0;
    // Counts from the stored picks: a nonzero player id is a pick made, and a round counts once it
    // holds at least one. All team columns are scanned, so in a smaller league the unused ones add
    // nothing while they are 0.
    for (int round = 0; round < FANTASY_DRAFT_ROUNDS; ++round) {
        bool any = false;
        for (int pick = 0; pick < MAX_LEAGUE_TEAMS; ++pick)
            if (state->player_id[round][pick] != 0) {
                ++picks;
                any = true;
            }
        rounds += any ? 1 : 0;
    }
    std::printf("rounds: %d\n", rounds);
    std::printf("picks: %d\n", picks);
    std::printf("moved: %d\n", Get_Last_Moved_Count());
    std::printf("result: %d\n", Get_Last_Implement_Result());
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        std::printf("%s.players: %d\n", abbreviation, Get_Number_Of_Players(static_cast<TNUM>(team)));
    }
    // Reached only without --human. A draft that is still open is reported, but the league is
    // saved all the same and the exit code stays 0.
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) != 0)
        std::printf("running: the draft waits for a pick\n");
    std::string out = Get_Tool_Text(a, "--out");
    if (Save_Game(out.c_str(), nullptr) != 0) {
        std::fprintf(stderr, "fantasy-draft: could not save %s\n", out.c_str());
        return 1;
    }
    std::printf("saved: %s\n", out.c_str());
    return 0;
}

const Tool_Command fantasy_draft_command("fantasy-draft", "FILE --modes A,B --seed S [--human T] --out OUT",
                                         Run_Fantasy_Draft);
const Tool_Command league_events_command("league-events", "[--year Y] [--summary]", Run_League_Events);
const Tool_Command leaders_command("leaders", "FILE --list career|season|game --cat C", Run_Leaders);

}  // namespace
