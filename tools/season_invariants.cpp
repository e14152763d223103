#include "tools/season_invariants.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/box_score_html.h"
#include "engine/stat_crediting.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/roster_moves.h"
#include "league/after_load.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/roster.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "league/universe.h"
#include "news/leaders_page.h"
#include "platform/debug_output.h"
#include "players/college_draft.h"
#include "players/yearly_step.h"
#include "season/all_time_leaders.h"
#include "season/offseason.h"
#include "season/season_driver.h"
#include "season/week_games.h"

namespace {

constexpr int LONGEST_CAREER = 30;
constexpr int SMALLEST_CUT_ROSTER = 51;
constexpr int NEARLY_FULL_ROSTER = 97;
constexpr int VITAL_VOTE_SHARE = 20;
constexpr int HALL_MIN_EXPERIENCE = 10;
constexpr int HALL_MIN_VOTES = 75;
constexpr int HALL_MAX_VOTES = 100;
constexpr int HOLDOUT_INJURY = 185;
constexpr int MAX_CONTRACT_YEARS = 7;
constexpr int LARGEST_ROSTER = PLAYERS_PER_TEAM;
constexpr size_t KEPT_ERROR_LINES = 1000;

// What one game can hold, from the game's rules. The clock runs regulation and at most one
// overtime period of 15 minutes: a timed overtime has one, an untimed one ends on the first
// score (one that stays level past its first period is the only longer game, and these bounds
// lie so far beyond any game that several such periods would not reach them). Every snap but
// a try takes at least 4 seconds off the clock (an incomplete pass, the quickest play, 4 or
// more; every other kind 5 or more), except the last of a period, which its end cuts short. A
// try takes none, but only follows a touchdown, and a touchdown with the kickoff after it
// takes at least 9 seconds (a field goal with its kickoff 10). On one play a player is
// credited with at most one of each count, but two tackles (an assisted tackle may draw him
// twice). The ball is never more than 99 yards from the goal line and a gain ends there, so
// no play gains more: a return starts in the field of play (a kick that reaches the end zone
// is a touchback), and a punt is measured to the goal line at most.
constexpr int GAME_SECONDS = 3600 + 900;
constexpr int PERIODS = 5;
constexpr int TOUCHDOWNS = GAME_SECONDS / 9 + PERIODS;   // and as many tries
constexpr int FIELD_GOALS = GAME_SECONDS / 10 + PERIODS;
constexpr int PLAYS = GAME_SECONDS / 4 + PERIODS + TOUCHDOWNS;
constexpr int LONGEST_GAIN = 99;

// The most one player can reach in one game in each leader category; a rate, what it can
// be at all; -1: not a game's figure (the cap impact).
constexpr int MOST_IN_ONE_GAME[LEADER_CATEGORY_COUNT] = {
    PLAYS,                      // pass attempts
    PLAYS,                      // completions
    PLAYS * LONGEST_GAIN,       // passing yards
    1000,                       // completion percentage, tenths
    TOUCHDOWNS,                 // touchdown passes
    LONGEST_GAIN * 100,         // yards per attempt, hundredths
    4 * 2375 / 6,               // passer rating, tenths: each of its four parts is held to 2375
    PLAYS * LONGEST_GAIN * 10,  // passing yards per game, tenths
    LONGEST_GAIN * 10,          // kick-return average, tenths
    TOUCHDOWNS,                 // kick-return touchdowns
    PLAYS,                      // rushes
    PLAYS * LONGEST_GAIN,       // rushing yards
    TOUCHDOWNS,                 // rushing touchdowns
    LONGEST_GAIN * 100,         // yards per rush, hundredths
    PLAYS,                      // receptions
    PLAYS * LONGEST_GAIN,       // receiving yards
    TOUCHDOWNS,                 // receiving touchdowns
    LONGEST_GAIN * 10,          // yards per reception, tenths
    1000,                       // catch rate, tenths of a percent
    LONGEST_GAIN * 10,          // punt-return average, tenths
    TOUCHDOWNS,                 // punt-return touchdowns
    2 * PLAYS,                  // tackles
    PLAYS,                      // passes defensed
    PLAYS,                      // forced fumbles
    10 * PLAYS,                 // sacks, tenths
    PLAYS,                      // interceptions
    FIELD_GOALS,                // field goals
    1000,                       // field-goal percentage, tenths
    LONGEST_GAIN * 10,          // punting average, tenths
    -1,                         // cap impact
};

Invariant_Checks* watching = nullptr;
int pool_signings = 0;
size_t error_lines = 0;
std::vector<std::string> kept_error_lines;

// A player as the off-season found him.
struct Aging_Mark {
    int team;
    int experience;
    int years_left;
    bool holdout;
};
std::unordered_map<int, Aging_Mark> aging_marks;

std::string Where(int team, int slot) { return "team " + std::to_string(team) + " slot " + std::to_string(slot); }

TNUM Team(int team) { return static_cast<TNUM>(team); }
INDEX Slot(int slot) { return static_cast<INDEX>(slot); }

// The stored figure, read in place: the full reader repairs (and draws for) some of them.
int Raw_Vital(int team, int slot, int stat) { return Universe.teams[team].players[slot].vital_stats[stat]; }

bool Is_Holdout(int team, int slot) {
    return Raw_Vital(team, slot, VITAL_INJURY) == HOLDOUT_INJURY && Raw_Vital(team, slot, VITAL_WEEKS_OUT) > 0;
}

int64_t Salary_Cap() { return Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP); }

// Asks a question of the game that may make a player's ratings anew, and takes back every
// trace of it: the generator's state and the player's record.
template <typename Question>
int Ask_Without_Draws(int team, int slot, Question question) {
    PLAYER_STRUCTURE record;
    std::memcpy(&record, &Universe.teams[team].players[slot], sizeof record);
    Random_Generator generator = random_generator;
    int answer = question();
    std::memcpy(&Universe.teams[team].players[slot], &record, sizeof record);
    random_generator = generator;
    return answer;
}

// --- checks during play -----------------------------------------------------------------

// minimums: after each automatic signing every computer-run league team fields its
// positions' minimums of healthy players, unless its roster is nearly full.
void Check_Minimums() {
    for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
        if (!Is_Active_Team(team) || Is_Human_Team(team) || Get_Number_Of_Players(Team(team)) >= NEARLY_FULL_ROSTER)
            continue;
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            int healthy = Count_Healthy_Position_Players(Team(team), position);
            if (healthy < POSITION_MINIMUM_COUNT[position])
                watching->Fail("minimums", "team " + std::to_string(team) + " position " + std::to_string(position) +
                                               " has " + std::to_string(healthy) + " healthy players");
        }
    }
}

// cap: a pool player's signing leaves his team below the cap.
void Check_Signing_Under_Cap(int team) {
    ++pool_signings;
    if (Salary_Cap() <= 0)
        return;
    int payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    if (int64_t{payroll} >= Salary_Cap() / 1000)
        watching->Fail("cap", "a signing leaves team " + std::to_string(team) + " at payroll " + std::to_string(payroll));
}

// cap: after a random move a team is below the cap or cut down to its smallest roster.
void Check_Move_Under_Cap(int team) {
    if (Salary_Cap() <= 0 || Get_Number_Of_Players(Team(team)) <= SMALLEST_CUT_ROSTER)
        return;
    int payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL);
    if (int64_t{payroll} * 1000 >= Salary_Cap())
        watching->Fail("cap", "a random move leaves team " + std::to_string(team) + " at payroll " +
                                  std::to_string(payroll));
}

// aging: every player of teams 0..36 as the off-season starts.
void Mark_Aging() {
    aging_marks.clear();
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            int id = Get_Player_ID(Team(team), Slot(slot));
            if (id != 0)
                aging_marks[id] = {team, Raw_Vital(team, slot, VITAL_EXPERIENCE),
                                   Raw_Vital(team, slot, VITAL_CONTRACT_YEARS_LEFT), Is_Holdout(team, slot)};
        }
}

// retirement: once the free agents have had their year, none of them is due to retire.
void Check_Free_Agent_Retirements() {
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        if (Get_Player_ID(FREE_AGENT_TEAM, Slot(slot)) == 0)
            continue;
        if (Ask_Without_Draws(FREE_AGENT_TEAM, slot, [&] { return Is_Due_To_Retire(FREE_AGENT_TEAM, Slot(slot)); }))
            watching->Fail("retirement", "free agent at slot " + std::to_string(slot) + " is due to retire");
    }
}

// --- box-scores: the season's games against the season ---------------------------------

// The rows a box figure is kept in, by the kind of player: a passer's, another ball
// carrier's, a defender's; linemen and kickers keep none of these figures.
enum Row_Kind { PASSER_ROW, CARRIER_ROW, DEFENDER_ROW, ROW_KINDS, NO_ROW = ROW_KINDS };
constexpr int TOTALS_OF_KIND[ROW_KINDS] = {TOTALS_PASSING, TOTALS_OFFENSE, TOTALS_DEFENSE};
constexpr const char* KIND_NAMES[ROW_KINDS] = {"passers'", "ball carriers'", "defenders'"};

// Each box figure's code in a row of each kind; -1 where that row has no such figure
// (the season keeps the passing of a man standing in at quarterback nowhere), and the
// figure is not compared.
struct Box_Figure_Rule {
    const char* name;
    int codes[ROW_KINDS];
};
const Box_Figure_Rule BOX_FIGURE_RULES[BOX_SCORE_FIGURES] = {
    {"completions", {SEASON_STAT_COMPLETIONS, -1, -1}},
    {"pass attempts", {SEASON_STAT_PASS_ATTEMPTS, -1, -1}},
    {"passing yards", {SEASON_STAT_PASSING_YARDS, -1, -1}},
    {"touchdown passes", {SEASON_STAT_PASSING_TOUCHDOWNS, -1, -1}},
    {"interceptions thrown", {SEASON_STAT_INTERCEPTIONS_THROWN, -1, -1}},
    {"rushes", {SEASON_STAT_RUSHES, SEASON_STAT_RUSHES, -1}},
    {"rushing yards", {SEASON_STAT_RUSHING_YARDS, SEASON_STAT_RUSHING_YARDS, -1}},
    {"rushing touchdowns", {SEASON_STAT_RUSHING_TOUCHDOWNS, SEASON_STAT_RUSHING_TOUCHDOWNS, -1}},
    {"fumbles lost", {SEASON_STAT_FUMBLES_LOST, SEASON_STAT_FUMBLES_LOST, -1}},
    {"receptions", {-1, SEASON_STAT_RECEPTIONS, -1}},
    {"receiving yards", {-1, SEASON_STAT_RECEIVING_YARDS, -1}},
    {"receiving touchdowns", {-1, SEASON_STAT_RECEIVING_TOUCHDOWNS, -1}},
    {"tackles", {-1, -1, SEASON_STAT_SOLO_TACKLES}},
    {"assists", {-1, -1, SEASON_STAT_ASSISTED_TACKLES}},
    {"half sacks", {-1, -1, SEASON_STAT_SACKS}},
    {"passes defensed", {-1, -1, SEASON_STAT_PASSES_DEFENSED}},
    {"fumbles recovered", {-1, -1, SEASON_STAT_FUMBLES_RECOVERED}},
    {"interceptions", {-1, -1, SEASON_STAT_INTERCEPTIONS}},
    {"defensive touchdowns", {-1, -1, SEASON_STAT_DEFENSIVE_TOUCHDOWNS}},
};

Row_Kind Get_Row_Kind(int team, int slot) {
    int position = Raw_Vital(team, slot, VITAL_POSITION);
    if (position == POS_QB)
        return PASSER_ROW;
    switch (Get_Position_Category(position)) {
    case CATEGORY_SKILL: return CARRIER_ROW;
    case CATEGORY_DEFENDER: return DEFENDER_ROW;
    default: return NO_ROW;
    }
}

bool Is_Kept(Row_Kind kind, int figure) {
    return kind != NO_ROW && BOX_FIGURE_RULES[figure].codes[kind] >= 0;
}

// A kept figure as a row of its kind holds it, read code by code: a defender's touchdowns
// in the box are his game line's, which counts his returns' too.
template <typename Read>
int Season_Figure(Row_Kind kind, int figure, Read read) {
    int code = BOX_FIGURE_RULES[figure].codes[kind];
    if (kind == DEFENDER_ROW && figure == BOX_DEFENSIVE_TOUCHDOWNS)
        return read(code) + read(SEASON_STAT_KICK_RETURN_TOUCHDOWNS) + read(SEASON_STAT_PUNT_RETURN_TOUCHDOWNS);
    return read(code);
}

struct Box_Sums {
    int figures[BOX_SCORE_FIGURES] = {};
    void Add(const BOX_SCORE_LINE& line) {
        for (int f = 0; f < BOX_SCORE_FIGURES; ++f)
            figures[f] += line.figures[f];
    }
};
// The regular season's by player identifier; every game's by club and kind of row.
std::unordered_map<int, Box_Sums> player_box_sums;
Box_Sums club_box_sums[MAX_LEAGUE_TEAMS][ROW_KINDS];
// Every game of the season so far went through the watch.
bool box_season_whole = false;
bool box_engine_installed = false;
Game_Engine watched_engine;

void Start_Box_Sums(bool whole) {
    player_box_sums.clear();
    for (auto& club : club_box_sums)
        for (Box_Sums& sums : club)
            sums = Box_Sums{};
    box_season_whole = whole;
}

// The finished game's box scores, side by side, as its file prints them.
void Add_Game_Box_Scores(const GAME_STRUCTURE* game) {
    bool regular_season = Is_Regular_Season();
    for (int side = 0; side < 2; ++side) {
        int team = side == 0 ? game->visitor : game->home;
        if (team < 0 || team >= MAX_LEAGUE_TEAMS)
            continue;
        BOX_SCORE_LINE lines[PLAYERS_PER_TEAM];
        int slots = Get_Box_Score_Lines(game, side, lines);
        for (int slot = 0; slot < slots; ++slot) {
            if (regular_season)
                player_box_sums[Get_Player_ID(Team(team), Slot(slot))].Add(lines[slot]);
            Row_Kind kind = Get_Row_Kind(team, slot);
            if (kind != NO_ROW)
                club_box_sums[team][kind].Add(lines[slot]);
        }
    }
}

void Finish_Watched_Game(GAME_STRUCTURE* game, int week) {
    if (watched_engine.finish_game != nullptr)
        watched_engine.finish_game(game, week);
    Add_Game_Box_Scores(game);
}

std::string Player_Text(int team, int slot) {
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(Team(team), Slot(slot), name);
    return std::string(name) + " (" + (team == FREE_AGENT_TEAM ? std::string("free agent") : Team_Abbreviation(team)) +
           ", identifier " + std::to_string(Get_Player_ID(Team(team), Slot(slot))) + ")";
}

// Every league player and free agent against his box scores (none when he played no game).
void Check_Player_Box_Sums(Invariant_Checks& checks) {
    const Box_Sums none;
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team < FREE_AGENT_TEAM && !Is_Active_Team(team))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            int id = Get_Player_ID(Team(team), Slot(slot));
            if (id == 0)
                continue;
            auto found = player_box_sums.find(id);
            const Box_Sums& sums = found == player_box_sums.end() ? none : found->second;
            Row_Kind kind = Get_Row_Kind(team, slot);
            for (int f = 0; f < BOX_SCORE_FIGURES; ++f) {
                if (!Is_Kept(kind, f))
                    continue;
                int season = Season_Figure(kind, f, [&](int code) {
                    return Get_Player_Stat(Team(team), Slot(slot), SEASON_CURRENT, code);
                });
                if (sums.figures[f] != season)
                    checks.Fail("box-scores", Player_Text(team, slot) + ": " + BOX_FIGURE_RULES[f].name + " " +
                                                  std::to_string(sums.figures[f]) + " in his box scores, " +
                                                  std::to_string(season) + " in his season");
            }
        }
    }
}

void Check_Club_Box_Sums(Invariant_Checks& checks) {
    for (int team = 0; team < Get_Number_Of_Teams() && team < MAX_LEAGUE_TEAMS; ++team) {
        if (!Is_Active_Team(team))
            continue;
        for (int k = 0; k < ROW_KINDS; ++k) {
            Row_Kind kind = static_cast<Row_Kind>(k);
            for (int f = 0; f < BOX_SCORE_FIGURES; ++f) {
                if (!Is_Kept(kind, f))
                    continue;
                int season = Season_Figure(kind, f, [&](int code) {
                    return Get_Team_Totals_Stat(team, TOTALS_OF_KIND[kind], 0, code);
                });
                int box = club_box_sums[team][kind].figures[f];
                if (box != season)
                    checks.Fail("box-scores", Team_Abbreviation(team) + " (team " + std::to_string(team) + ") " +
                                                  KIND_NAMES[kind] + " " + BOX_FIGURE_RULES[f].name + ": " +
                                                  std::to_string(box) + " in its box scores, " +
                                                  std::to_string(season) + " in its season totals");
            }
        }
    }
}

// --- checks at the new week 0 ------------------------------------------------------------

// ids: every filled slot of teams 0..40 holds an identifier above 0 that no other slot
// holds, and the lookup finds each league player where he is.
void Check_Ids(Invariant_Checks& checks, const Finished_Season&) {
    std::set<int> seen;
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            int id = Get_Player_ID(Team(team), Slot(slot));
            if (id == 0)
                continue;
            if (id < 0 || !seen.insert(id).second) {
                checks.Fail("ids", "identifier " + std::to_string(id) + " at " + Where(team, slot) +
                                       (id < 0 ? " is negative" : " is held twice"));
                continue;
            }
            if (team == HALL_OF_FAME_TEAM)
                continue;
            TNUM found_team = NO_TEAM;
            INDEX found_slot = NO_PLAYER;
            if (!Get_Player_ID_Team_And_Slot(&found_team, &found_slot, id) || found_team != team ||
                found_slot != slot)
                checks.Fail("ids", "identifier " + std::to_string(id) + " at " + Where(team, slot) +
                                       " is not found there");
        }
}

// rosters: every roster is packed from slot 0.
void Check_Rosters(Invariant_Checks& checks, const Finished_Season&) {
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        bool gap = false;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (Get_Player_ID(Team(team), Slot(slot)) == 0) {
                gap = true;
            } else if (gap) {
                checks.Fail("rosters", Where(team, slot) + " is filled after a gap");
                break;
            }
        }
    }
}

// roster-size: every league club holds 51..100 players, as the trading rules keep them.
void Check_Roster_Sizes(Invariant_Checks& checks, const Finished_Season&) {
    for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
        if (!Is_Active_Team(team))
            continue;
        int players = Get_Number_Of_Players(Team(team));
        if (players < SMALLEST_CUT_ROSTER || players > LARGEST_ROSTER)
            checks.Fail("roster-size", "team " + std::to_string(team) + " has " + std::to_string(players) + " players");
    }
}

// aging: a year more of experience (to 30) for every player of teams 0..36 who had any,
// and a contract year less for a league player with two or more years left who was no
// holdout; what the off-season started with is compared with the new week 0.
void Check_Aging(Invariant_Checks& checks, const Finished_Season&) {
    if (aging_marks.empty())
        return;
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            int id = Get_Player_ID(Team(team), Slot(slot));
            auto mark = aging_marks.find(id);
            if (id == 0 || mark == aging_marks.end())
                continue;
            const Aging_Mark& was = mark->second;
            int experience = Raw_Vital(team, slot, VITAL_EXPERIENCE);
            int expected = was.experience + 1 < LONGEST_CAREER ? was.experience + 1 : LONGEST_CAREER;
            if (was.experience > 0 && experience != expected)
                checks.Fail("aging", "identifier " + std::to_string(id) + " has experience " +
                                         std::to_string(experience) + " after " + std::to_string(was.experience));
            int years = Raw_Vital(team, slot, VITAL_CONTRACT_YEARS_LEFT);
            if (team < FREE_AGENT_TEAM && was.team < FREE_AGENT_TEAM && was.years_left >= 2 && !was.holdout &&
                years != was.years_left - 1)
                checks.Fail("aging", "identifier " + std::to_string(id) + " has " + std::to_string(years) +
                                         " contract years after " + std::to_string(was.years_left));
        }
    aging_marks.clear();
}

// retirement: the hall is packed, best vote share first, every share 75..100 and every
// member ten years or more in the league.
void Check_Hall(Invariant_Checks& checks, const Finished_Season&) {
    int previous = HALL_MAX_VOTES;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        if (Get_Player_ID(HALL_OF_FAME_TEAM, Slot(slot)) == 0)
            continue;  // a gap is the rosters rule's
        int votes = Raw_Vital(HALL_OF_FAME_TEAM, slot, VITAL_VOTE_SHARE);
        int experience = Raw_Vital(HALL_OF_FAME_TEAM, slot, VITAL_EXPERIENCE);
        if (votes < HALL_MIN_VOTES || votes > HALL_MAX_VOTES || votes > previous)
            checks.Fail("retirement", "hall slot " + std::to_string(slot) + " has vote share " + std::to_string(votes));
        if (experience < HALL_MIN_EXPERIENCE)
            checks.Fail("retirement",
                        "hall slot " + std::to_string(slot) + " has experience " + std::to_string(experience));
        previous = votes;
    }
}

// contracts: every league player holds 1..7 contract years.
void Check_Contracts(Invariant_Checks& checks, const Finished_Season&) {
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (Get_Player_ID(Team(team), Slot(slot)) == 0)
                continue;
            int years = Raw_Vital(team, slot, VITAL_CONTRACT_YEARS_LEFT);
            if (years < 1 || years > MAX_CONTRACT_YEARS)
                checks.Fail("contracts", Where(team, slot) + " has " + std::to_string(years) + " contract years");
        }
}

bool Is_Owner_Byte(int owner, int teams) {
    int team = owner & 0x7F;
    return team < teams && Is_Active_Team(team);
}

// draft: the draft is over (round 7, the pool's teams empty), every pick belongs to a
// league team, and the new year's draftees carry their pick codes, none twice.
void Check_Draft(Invariant_Checks& checks, const Finished_Season& season) {
    int teams = Get_Number_Of_Teams();
    if (Get_User_Preference(PREFERENCE_DRAFT_ROUND) != DRAFT_ROUNDS)
        checks.Fail("draft", "round " + std::to_string(Get_User_Preference(PREFERENCE_DRAFT_ROUND)));
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        if (Get_Number_Of_Players(Team(team)) != 0)
            checks.Fail("draft", "pool team " + std::to_string(team) + " holds " +
                                     std::to_string(Get_Number_Of_Players(Team(team))) + " players");
    for (int draft = 0; draft < 3; ++draft)
        for (int round = 0; round < DRAFT_ROUNDS; ++round)
            for (int pick = 0; pick < teams; ++pick) {
                int owner = static_cast<uint8_t>(Universe.draft_picks[draft][round][pick]);
                if (!Is_Owner_Byte(owner, teams))
                    checks.Fail("draft", "draft " + std::to_string(draft) + " round " + std::to_string(round + 1) +
                                             " pick " + std::to_string(pick + 1) + " owner " + std::to_string(owner));
            }
    std::set<int> overall_picks;
    for (int team = 0; team < teams; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (Get_Player_ID(Team(team), Slot(slot)) == 0 ||
                Raw_Vital(team, slot, VITAL_DRAFT_RECORD) % 10000 != season.new_year)
                continue;
            int code = Raw_Vital(team, slot, VITAL_DRAFT_SLOT);
            int round = code / 100000 - 1;
            int pick = code / 1000 % 100 - 1;
            int overall = code % 1000;
            if (round < 0 || round >= DRAFT_ROUNDS || pick < 0 || pick >= teams ||
                overall != round * teams + pick + 1 || !overall_picks.insert(overall).second)
                checks.Fail("draft", Where(team, slot) + " has pick code " + std::to_string(code));
        }
}

// lines: every season-line link names a line in use, and no line is linked twice.
void Check_Lines(Invariant_Checks& checks, const Finished_Season&) {
    std::set<int> linked;
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (Get_Player_ID(Team(team), Slot(slot)) == 0)
                continue;
            for (int32_t line : Universe.teams[team].players[slot].season_links) {
                if (line == -1)
                    continue;
                if (line < 0 || line >= NUMBER_OF_SEASON_LINES || Universe.season_lines[line].year == 0)
                    checks.Fail("lines", Where(team, slot) + " links line " + std::to_string(line) + ", not in use");
                else if (!linked.insert(line).second)
                    checks.Fail("lines", Where(team, slot) + " links line " + std::to_string(line) + " twice");
            }
        }
}

// season: the season found its champion, and the new schedule gives every league team a
// full season of games.
void Check_Season(Invariant_Checks& checks, const Finished_Season& season) {
    if (season.champion < 0)
        checks.Fail("season", "no champion");
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
        int scheduled = Count_Team_Home_Games(team) + Count_Team_Away_Games(team);
        if (scheduled != games)
            checks.Fail("season", "team " + std::to_string(team) + " has " + std::to_string(scheduled) + " games");
    }
}

// title: the champion and the finalist named are the winner and the loser of the title
// game's box; a season whose champion played no playoff game names no finalist.
void Check_Title(Invariant_Checks& checks, const Finished_Season& season) {
    if (season.title_game) {
        if (season.champion_name != season.title_winner || season.finalist_name != season.title_loser)
            checks.Fail("title", "champion " + season.champion_name + " and finalist " + season.finalist_name +
                                     ", but the title game was won by " + season.title_winner + " against " +
                                     season.title_loser);
    } else if (season.finalist_name != "-") {
        checks.Fail("title", "finalist " + season.finalist_name + ", but the champion " + season.champion_name +
                                 " played no title game");
    }
}

// leaders: the all-time leader lists keep their order and their rules.
void Check_Leaders(Invariant_Checks& checks, const Finished_Season&) {
    std::string detail;
    if (!Check_All_Time_Leader_Lists(&detail))
        checks.Fail("leaders", detail);
}

std::string Entry_Text(int category, int place, const ALL_TIME_LEADER_ENTRY& entry) {
    char last[sizeof entry.last_name + 1] = {};
    char first[sizeof entry.first_name + 1] = {};
    std::memcpy(last, entry.last_name, sizeof entry.last_name);
    std::memcpy(first, entry.first_name, sizeof entry.first_name);
    return "category " + std::to_string(category) + " place " + std::to_string(place) + " (" + last + ", " + first +
           ", week " + std::to_string(entry.week) + " of " + std::to_string(entry.year) + ")";
}

// game-leaders: every single-game entry is a figure one game can produce, and names one of
// the league's clubs (in today's numbering: a club added and sorted in renumbers the
// entries) or none: history older than the league, or a club since erased.
void Check_Game_Leaders(Invariant_Checks& checks, const Finished_Season&) {
    int clubs = Get_Number_Of_Teams();
    for (int category = 0; category < LEADER_CATEGORY_COUNT; ++category)
        for (int place = 0; place < ALL_TIME_LEADER_PLACES; ++place) {
            const ALL_TIME_LEADER_ENTRY& entry = *Get_All_Time_Leader_Entry(ALL_TIME_LIST_GAME, category, place);
            if (entry.value <= 0)
                continue;
            int most = MOST_IN_ONE_GAME[category];
            if (most >= 0 && entry.value > most)
                checks.Fail("game-leaders", Entry_Text(category, place, entry) + " holds " +
                                                std::to_string(entry.value) + ", beyond " + std::to_string(most) +
                                                " in one game");
            int team = entry.team;
            bool club = team >= 0 && team < clubs;
            if (!club && team != NO_TEAM)
                checks.Fail("game-leaders",
                            Entry_Text(category, place, entry) + " names team " + std::to_string(team) + ", no club");
        }
}

// quiet: an unattended season shows no message box and logs no error.
void Check_Quiet(Invariant_Checks& checks, const Finished_Season& season) {
    if (Get_Headless_Messages().size() != season.messages)
        checks.Fail("quiet", std::to_string(Get_Headless_Messages().size() - season.messages) + " message boxes");
    if (error_lines > season.errors)
        checks.Fail("quiet", std::to_string(error_lines - season.errors) +
                                 (error_lines - season.errors == 1 ? " error" : " errors") + " logged, the first: " +
                                 Get_Watched_Error_Line(season.errors));
}

// Counts the log's error lines ("<time> ERROR: <text>") on their way to standard error.
void Watch_Debugger_Output(const char* text) {
    const char* space = std::strchr(text, ' ');
    if (space != nullptr && std::strncmp(space + 1, "ERROR: ", 7) == 0) {
        if (kept_error_lines.size() < KEPT_ERROR_LINES) {
            std::string line(space + 8);
            while (!line.empty() && line.back() == '\n')
                line.pop_back();
            kept_error_lines.push_back(line);
        }
        ++error_lines;
    }
    std::fputs(text, stderr);
}

struct Week_Zero_Rule {
    const char* name;
    void (*check)(Invariant_Checks&, const Finished_Season&);
};

// The rules of a new week 0, in the order they are checked.
const Week_Zero_Rule WEEK_ZERO_RULES[] = {
    {"ids", Check_Ids},
    {"rosters", Check_Rosters},
    {"roster-size", Check_Roster_Sizes},
    {"aging", Check_Aging},
    {"retirement", Check_Hall},
    {"contracts", Check_Contracts},
    {"draft", Check_Draft},
    {"lines", Check_Lines},
    {"season", Check_Season},
    {"title", Check_Title},
    {"leaders", Check_Leaders},
    {"game-leaders", Check_Game_Leaders},
    {"quiet", Check_Quiet},
};

}  // namespace

void Invariant_Checks::Fail(const char* name, const std::string& detail) {
    ++failures;
    lines.push_back(std::string("invariant-failed: ") + name + ": " + detail);
    if (print)
        std::printf("%s\n", lines.back().c_str());
}

void Start_Invariant_Watch(Invariant_Checks* checks) {
    watching = checks;
    pool_signings = 0;
    aging_marks.clear();
    Roster_Move_Observers moves;
    moves.after_auto_sign = Check_Minimums;
    moves.pool_player_signed = Check_Signing_Under_Cap;
    moves.after_random_move = Check_Move_Under_Cap;
    Set_Roster_Move_Observers(moves);
    Offseason_Observers offseason;
    offseason.started = Mark_Aging;
    offseason.free_agents_renewed = Check_Free_Agent_Retirements;
    Set_Offseason_Observers(offseason);
    error_lines = 0;
    kept_error_lines.clear();
    Set_Debugger_Output_Sink(Watch_Debugger_Output);
    // Each finished game adds its box scores; a season under way when the watch starts
    // has games it never saw.
    if (!box_engine_installed)
        watched_engine = Get_Game_Engine();
    Game_Engine tallying = watched_engine;
    tallying.finish_game = Finish_Watched_Game;
    Install_Game_Engine(tallying);
    box_engine_installed = true;
    Start_Box_Sums(Count_Played_Games() == 0);
}

void Stop_Invariant_Watch() {
    Set_Roster_Move_Observers(Roster_Move_Observers{});
    Set_Offseason_Observers(Offseason_Observers{});
    Set_Debugger_Output_Sink({});
    watching = nullptr;
    aging_marks.clear();
    if (box_engine_installed)
        Install_Game_Engine(watched_engine);
    box_engine_installed = false;
    Start_Box_Sums(false);
}

int Get_Watched_Pool_Signings() { return pool_signings; }

std::string Team_Abbreviation(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return "-";
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_ABBREVIATION);
    return text;
}

size_t Get_Watched_Error_Lines() { return error_lines; }

std::string Get_Watched_Error_Line(size_t n) { return n < kept_error_lines.size() ? kept_error_lines[n] : ""; }

void Note_Finished_Season(Finished_Season* season) {
    season->title_game = false;
    season->title_winner = season->title_loser = "-";
    // The schedule that holds the title game: the champion's, or the one of the club it beat
    // when the champion was erased since the final.
    int club = season->champion;
    if (club == ERASED_TEAM) {
        int first = 2 * (Get_Champion_Slot() - 16);
        club = Get_Playoff_Team(first) == ERASED_TEAM ? Get_Playoff_Team(first + 1) : Get_Playoff_Team(first);
    }
    if (club < 0 || club >= MAX_LEAGUE_TEAMS)
        return;
    for (int week = WEEKS_PER_SCHEDULE - 1; week >= Get_First_Playoff_Week(); --week) {
        // The schedule keeps the record each game was played in.
        int record = Get_Team_Schedule_Stat(club, week, SCHEDULE_GAME_RECORD);
        if (record < 0 || record >= NUMBER_OF_GAME_RECORDS || !Is_Game_Index_Played(record))
            continue;
        const GAME_STRUCTURE* game = Get_Game_Record(record);
        // A tied playoff game moves the visitor on.
        bool visitor_won = game->score[0] >= game->score[1];
        season->title_game = true;
        season->title_winner = Team_Abbreviation(visitor_won ? game->visitor : game->home);
        season->title_loser = Team_Abbreviation(visitor_won ? game->home : game->visitor);
        return;
    }
}

void Check_New_Week_Zero(Invariant_Checks& checks, const Finished_Season& season) {
    for (const Week_Zero_Rule& rule : WEEK_ZERO_RULES)
        rule.check(checks, season);
}

void Check_Last_Season(Invariant_Checks& checks, const Finished_Season& season) {
    for (const Week_Zero_Rule& rule : WEEK_ZERO_RULES)
        if (rule.check != Check_Aging && rule.check != Check_Hall && rule.check != Check_Contracts &&
            rule.check != Check_Draft)
            rule.check(checks, season);
}

bool Check_One_Invariant(Invariant_Checks& checks, const char* name, const Finished_Season& season) {
    for (const Week_Zero_Rule& rule : WEEK_ZERO_RULES)
        if (std::strcmp(rule.name, name) == 0) {
            rule.check(checks, season);
            return true;
        }
    return false;
}

void Check_Season_Box_Scores(Invariant_Checks& checks) {
    if (box_season_whole) {
        Check_Player_Box_Sums(checks);
        Check_Club_Box_Sums(checks);
    }
    // The next games are the next season's, all of them seen.
    Start_Box_Sums(box_engine_installed);
}

// file: the saved league loads with no message box and nothing for the range pass to repair.
void Check_Saved_League(Invariant_Checks& checks, const char* path) {
    size_t messages = Get_Headless_Messages().size();
    if (!Load_Game(path)) {
        checks.Fail("file", std::string(path) + " does not load");
        return;
    }
    if (Get_Headless_Messages().size() != messages)
        checks.Fail("file", std::to_string(Get_Headless_Messages().size() - messages) + " message boxes on loading");
    if (Get_Last_Range_Repairs() != 0)
        checks.Fail("file", std::to_string(Get_Last_Range_Repairs()) + " values repaired on loading");
}
