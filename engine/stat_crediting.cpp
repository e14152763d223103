// Game statistics crediting. A statistic reaches the player's season rows only in the
// regular season, but the team totals and the game line in every game. A player's game line
// is the one of his roster slot: when players change slots during a game their places in
// the game record (identifier and line) go with them (Swap_Game_Places); a player coming from
// a team not in the game (or from a slot past 79, which has no line) brings none.
#include "engine/stat_crediting.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "engine/weighted_choice.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player_lookup.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/team_totals.h"

namespace {
constexpr int NO_COUNTER = -1;
constexpr int TEAM_TOTALS_ALL_SEASONS = 2;

// Totals category of a position: QB passing, other offense, defense, kickers.
int Get_Totals_Category(int position) {
    switch (Get_Position_Category(position)) {
    case CATEGORY_DEFENDER:
        return TOTALS_DEFENSE;
    case CATEGORY_KICKER:
        return TOTALS_KICKING;
    default:
        return position == POS_QB ? TOTALS_PASSING : TOTALS_OFFENSE;
    }
}

// The game-line counter that a statistic of a totals category adds to.
int Get_Game_Line_Counter(int category, int code) {
    switch (category) {
    case TOTALS_OFFENSE:
        switch (code) {
        case SEASON_STAT_RUSHES: return 0;
        case SEASON_STAT_RUSHING_YARDS: return 1;
        case SEASON_STAT_RECEPTIONS: return 2;
        case SEASON_STAT_RECEIVING_YARDS: return 3;
        case SEASON_STAT_RUSHING_TOUCHDOWNS: case SEASON_STAT_RECEIVING_TOUCHDOWNS:
        case SEASON_STAT_KICK_RETURN_TOUCHDOWNS: case SEASON_STAT_PUNT_RETURN_TOUCHDOWNS: return 4;
        default: return NO_COUNTER;
        }
    case TOTALS_DEFENSE:
        switch (code) {
        case SEASON_STAT_SACKS: return 0;
        case SEASON_STAT_INTERCEPTIONS: return 1;
        case SEASON_STAT_SOLO_TACKLES: return 2;
        case SEASON_STAT_ASSISTED_TACKLES: return 3;
        case SEASON_STAT_DEFENSIVE_TOUCHDOWNS:
        case SEASON_STAT_KICK_RETURN_TOUCHDOWNS: case SEASON_STAT_PUNT_RETURN_TOUCHDOWNS: return 4;
        default: return NO_COUNTER;
        }
    case TOTALS_KICKING:
        switch (code) {
        case SEASON_STAT_PAT_ATTEMPTS: return 0;
        case SEASON_STAT_PATS_MADE: return 1;
        case SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1: case SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2:
        case SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3: case SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4: return 2;
        case SEASON_STAT_FIELD_GOALS_MADE_BAND_1: case SEASON_STAT_FIELD_GOALS_MADE_BAND_2:
        case SEASON_STAT_FIELD_GOALS_MADE_BAND_3: case SEASON_STAT_FIELD_GOALS_MADE_BAND_4: return 3;
        default: return NO_COUNTER;
        }
    default:
        switch (code) {
        case SEASON_STAT_PASS_ATTEMPTS: return 0;
        case SEASON_STAT_COMPLETIONS: return 1;
        case SEASON_STAT_PASSING_YARDS: return 2;
        case SEASON_STAT_PASSING_TOUCHDOWNS: return 3;
        case SEASON_STAT_INTERCEPTIONS_THROWN: return 4;
        default: return NO_COUNTER;
        }
    }
}

bool Passes_Group_Filter(int position, int filter) {
    int group = Get_Position_Category(position);
    if (filter >= CATEGORY_SKILL && filter <= CATEGORY_KICKER)
        return group == filter;
    if (filter == CATEGORY_PASSER)
        return (group == CATEGORY_SKILL && position != POS_QB) || group == CATEGORY_DEFENDER;
    return true;
}

void Add_To_Team_Totals(int team, int category, int code, int amount) {
    if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && category >= 0 && category < TOTALS_CATEGORIES && code >= 0 &&
        code < TOTALS_STATS) {
        // A stored total of a team record: both rows are added to in place.
        auto& totals = Universe.teams[team].season_totals[category];
        totals[0][code] += amount;
        totals[TEAM_TOTALS_ALL_SEASONS][code] += amount;
        return;
    }
    for (int row : {0, TEAM_TOTALS_ALL_SEASONS})
        Set_Team_Totals_Stat(team, category, row, code, Get_Team_Totals_Stat(team, category, row, code) + amount);
}

constexpr int EXPANDED_OUTSIDE_LINEBACKER = 33;

// Game-line score weights of counters 0..4 by position QB .. P.
constexpr int GAME_SCORE_WEIGHTS[NUMBER_OF_POSITIONS][GAME_LINE_COUNTERS] = {
    {-2, 5, 1, 45, -25}, {0, 2, 5, 3, 45}, {0, 2, 5, 3, 45},   {0, 2, 5, 3, 45},   {0, 2, 5, 3, 45},
    {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},  {0, 0, 0, 0, 0},    {20, 75, 6, 3, 45}, {20, 75, 6, 3, 45},
    {20, 75, 6, 3, 45},  {20, 75, 6, 3, 45}, {20, 75, 6, 3, 45}, {10, 2, 40, 15, 0}, {0, 0, 0, 0, 0},
};

int Event_Group(int position) {
    return position == POS_QB ? CATEGORY_PASSER : Get_Position_Category(position);
}

int Trunc(float x) {
    return static_cast<int>(x);
}

int Estimate_Skill_Rate(TNUM team, INDEX slot) {
    auto r = [team, slot](int rating) { return Get_Player_Rating(team, slot, rating); };
    float f = 0.1f * (r(RATING_SPEED) + r(RATING_QUICKNESS) + r(RATING_POWER) + r(RATING_VISION) + r(RATING_HANDS) +
                      r(RATING_RED_ZONE)) +
              0.4f * r(RATING_RECEIVING);
    int x = std::max(0, Trunc(f - 45.0f));
    return x * (x / 2);
}

int Estimate_Defense_Rate(TNUM team, INDEX slot, int position, int code) {
    auto r = [team, slot](int rating) { return Get_Player_Rating(team, slot, rating); };
    switch (code) {
    case SEASON_STAT_SOLO_TACKLES: {
        int t = Trunc(r(RATING_TACKLING));
        int rate = std::max(1, t + t / 5 - 40);
        // The inside linebackers make the tackles an outside one leaves.
        if (position == POS_LB && Get_Player_Attribute_Byte(team, slot, 2) != EXPANDED_OUTSIDE_LINEBACKER)
            rate = Round_Mul_Div(rate, 130, 100);
        return rate;
    }
    case SEASON_STAT_ASSISTED_TACKLES: {
        int rate = std::max(1, Trunc((r(RATING_TACKLING) - 40.0f) + static_cast<float>(Trunc(r(RATING_RUN_DEFENSE) - 40.0f))) / 4);
        return position == POS_CB || position == POS_S ? rate / 2 : rate;
    }
    case SEASON_STAT_SACKS: {
        int x = Trunc(r(RATING_PASS_RUSH) - 40.0f);
        int q = x * x / 100;
        if (position == POS_CB || position == POS_S)
            return q / 4;
        return position == POS_DT ? q / 3 : q / 2;
    }
    case SEASON_STAT_FORCED_FUMBLES: {
        int a = Trunc(std::max(r(RATING_TACKLING) - 60.0f, 2.0f) - 1.0f);
        a = Trunc(static_cast<float>(a) + std::max(r(RATING_TURNOVERS) - 60.0f, 2.0f));
        a = Trunc(static_cast<float>(a) + std::max(r(RATING_PASS_RUSH) - 60.0f, 2.0f));
        return position == POS_DE || position == POS_LB ? 2 * a : a;
    }
    case SEASON_STAT_PASSES_DEFENSED: {
        int x = std::max(1, Trunc(r(RATING_PASS_COVERAGE) - 50.0f) / 2);
        if (position == POS_S)
            return Round_Mul_Div(x, 80, 100);
        return position == POS_CB ? x : Round_Mul_Div(x, 40, 100);
    }
    case SEASON_STAT_INTERCEPTIONS: {
        int c = Trunc(r(RATING_PASS_COVERAGE) - 30.0f);
        int d = Trunc(r(RATING_TURNOVERS) - 30.0f);
        int rate = std::max(1, Round_Mul_Div(c, d, 30) * c / 10);
        return position == POS_DE || position == POS_DT || position == POS_LB ? rate / 2 : rate;
    }
    case SEASON_STAT_FUMBLES_RECOVERED: {
        int z = Trunc(static_cast<float>(Trunc(static_cast<float>(Trunc(2.0f * r(RATING_TACKLING))) + r(RATING_PASS_COVERAGE))) +
                      r(RATING_TURNOVERS));
        return std::max(1, (z - 160) / 20);
    }
    default:
        return -1;
    }
}

// A tackle or assist follows the gain: linemen make them at the line, the secondary
// downfield; a linebacker is rarely the one to catch a long run.
int Apply_Gain_Rule(int gain, bool run, int position, int weight) {
    if (gain > 5) {
        if (position == POS_DE || position == POS_DT)
            return gain > 9 ? 0 : weight / 2;
        if (position == POS_CB && gain > 15)
            return weight + weight / 2;
        if (position == POS_S && gain > 15)
            return weight + weight / 3;
        if (position == POS_LB && gain > 25)
            return weight / 3;
        return weight;
    }
    if (gain < 3 && run) {
        switch (position) {
        case POS_DT: return weight + weight / 2;
        case POS_DE: return weight + weight / 3;
        case POS_S: return weight / 2;
        case POS_CB: return 0;
        default: return weight;
        }
    }
    return weight;
}

// A sack goes to a man the called play sends after the passer; a defender in coverage
// never gets one, however well he rushes.
int Apply_Sack_Rule(int role, int position, int weight) {
    if (Is_Coverage_Role(role))
        return 0;
    if (position == POS_LB)
        weight = std::max(1, weight * 10);
    else if (position == POS_CB)
        weight = std::max(1, weight * 15);
    else if (position == POS_S)
        weight = std::max(1, weight * 20);
    return Is_Rush_Role(role) ? weight * 3 : weight;
}

int Estimate_Rate(TNUM t, INDEX s, int position, int code) {
    int group = Get_Position_Category(position);
    int rate = -1;
    if (group == CATEGORY_SKILL && position != POS_QB && code == SEASON_STAT_RECEIVING_YARDS) {
        rate = Estimate_Skill_Rate(t, s);
    } else if (group == CATEGORY_LINEMAN && code == SEASON_STAT_SACKS_ALLOWED) {
        rate = std::max(1, Trunc(105.0f - Get_Player_Rating(t, s, RATING_PASS_BLOCKING)));
    } else if (group == CATEGORY_LINEMAN && (code == SEASON_STAT_PENALTIES || code == SEASON_STAT_PENALTY_YARDS)) {
        rate = std::max(1, Trunc(105.0f - Get_Player_Rating(t, s, RATING_DISCIPLINE)));
    } else if (group == CATEGORY_DEFENDER) {
        rate = Estimate_Defense_Rate(t, s, position, code);
    }
    if (rate == -1)
        Log_Error("Unhandled stat in Estimate_Player_Stat_Frequency(TNUM nTeam, INDEX nPlayer, int nStat)");
    return rate;
}

// The weights of the eleven men of one side for one statistic. What they all read (the
// team's validity, the called plays, the gain) is read once for the eleven.
class Event_Weigher {
public:
    Event_Weigher(const GAME_STRUCTURE* game, TNUM team, int type, int code)
        : game_(game), team_(team), type_(type), code_(code),
          team_valid_(team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && Is_Valid_Player_Team(team)) {}

    int Weight(int field_slot, INDEX slot) {
        if (!team_valid_ || slot < 0 || slot >= PLAYERS_PER_TEAM)
            return 0;
        const PLAYER_STRUCTURE& player = Universe.teams[team_].players[slot];
        if (player.vital_stats[VITAL_PLAYER_ID] == 0)
            return 0;
        if (code_ == -1)
            return 1000;
        int position = player.vital_stats[VITAL_POSITION];
        if (Event_Group(position) != type_)
            return 0;
        int weight = Estimate_Rate(team_, slot, position, code_);
        if (type_ != EVENT_DEFENSE)
            return weight;
        if (code_ == SEASON_STAT_SACKS)
            return Apply_Sack_Rule(
                Get_Defensive_Play_Role(Get_Game_Defense_Team(game_), game_->current_play.defensive_play, field_slot),
                position, weight);
        if (code_ == SEASON_STAT_SOLO_TACKLES) {
            // The season's tackles as the derived figure reads them from the record.
            const int32_t* season = player.season_stats[SEASON_CURRENT];
            int tackles = season[SEASON_STAT_SOLO_TACKLES] + season[SEASON_STAT_ASSISTED_TACKLES];
            int games = season[SEASON_STAT_GAMES];
            if (tackles > 9 * games)
                weight = Round_Mul_Div(weight, 9 * games, tackles);
            return Apply_Gain_Rule(game_->gain, Short_Run(), position, weight);
        }
        if (code_ == SEASON_STAT_ASSISTED_TACKLES)
            return Apply_Gain_Rule(game_->gain, Short_Run(), position, weight);
        return weight;
    }

private:
    // Whether the called play is a run, asked only when a short gain needs it.
    bool Short_Run() {
        if (game_->gain >= 3)
            return false;
        if (run_ < 0)
            run_ = Is_Run_Play(game_->offense, game_->current_play.offensive_play) ? 1 : 0;
        return run_ == 1;
    }

    const GAME_STRUCTURE* game_;
    TNUM team_;
    int type_;
    int code_;
    bool team_valid_;
    int run_ = -1;
};
}  // namespace

void Increment_Player_Stat(int team, int slot, int code, int amount) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || !Is_Valid_Player_Team(static_cast<TNUM>(team))) {
        Log_Error("Invalid nTeam in Increment_Player_Stat");
        return;
    }
    if (!Is_Regular_Season())
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    Add_To_Current_Season_Line_Stat(t, s, code, amount);
    // A filled slot's stored code is added to in place; the longest kicks (whose career
    // figure is worked out on reading), an empty slot and the codes past the stored ones
    // go through the readers and writers.
    if (s >= 0 && s < PLAYERS_PER_TEAM && code >= 0 && code < NUMBER_OF_SEASON_STATS &&
        code != SEASON_STAT_LONGEST_PUNT && code != SEASON_STAT_LONGEST_FIELD_GOAL && Is_Valid_Player(t, s)) {
        auto& rows = Universe.teams[t].players[s].season_stats;
        rows[SEASON_CURRENT][code] += amount;
        rows[SEASON_CAREER][code] += amount;
        return;
    }
    Set_Player_Stat(t, s, SEASON_CURRENT, code, Get_Player_Stat(t, s, SEASON_CURRENT, code) + amount);
    Set_Player_Stat(t, s, SEASON_CAREER, code, Get_Player_Stat(t, s, SEASON_CAREER, code) + amount);
}

void Credit_Player_Game_Stat(GAME_STRUCTURE* game, int team, int slot, int filter, int code, int amount) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS) {
        // Nothing is credited, the team's totals and the opponent's included; the log
        // names the step that refuses such a team.
        Log_Error("Invalid nTeam in Increment_Player_Stat");
        return;
    }
    if (!game || slot < 0 || slot >= PLAYERS_PER_TEAM)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
    if (!Passes_Group_Filter(position, filter))
        return;
    // The plays credit the stored codes only, the ones with a column in both tables.
    assert(code >= 0 && code < TOTALS_STATS && code < SEASON_LINE_STATS);
    int side = team == game->home ? 1 : 0;
    int opponent = side == 1 ? game->visitor : game->home;
    // A player hurt on this snap still played the game, but is credited nothing more.
    bool credited = Get_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT) <= 0 || code == SEASON_STAT_GAMES;
    if (credited)
        Increment_Player_Stat(team, slot, code, amount);
    if (Get_Position_Category(position) == CATEGORY_LINEMAN)
        return;
    int category = Get_Totals_Category(position);
    assert(category >= 0 && category < TOTALS_OPPONENTS);
    Add_To_Team_Totals(team, category, code, amount);
    Add_To_Team_Totals(opponent, category + TOTALS_OPPONENTS, code, amount);
    int counter = Get_Game_Line_Counter(category, code);
    assert(counter == NO_COUNTER || (counter >= 0 && counter < GAME_LINE_COUNTERS));
    if (credited && counter != NO_COUNTER && slot < GAME_ROSTER_PLACES)
        game->player_lines[side][slot][counter] = static_cast<int16_t>(game->player_lines[side][slot][counter] + amount);
}

void Credit_Kicking_Stat(GAME_STRUCTURE* game, int team, int slot, int code, int amount) {
    bool stand_in = game && team >= 0 && team < TOTAL_NUMBER_OF_TEAMS && slot >= 0 && slot < PLAYERS_PER_TEAM &&
                    Get_Position_Category(Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot),
                                                                VITAL_POSITION)) != CATEGORY_KICKER;
    if (!stand_in) {
        Credit_Player_Game_Stat(game, team, slot, CREDIT_KICKERS, code, amount);
        return;
    }
    int opponent = team == game->home ? game->visitor : game->home;
    Add_To_Team_Totals(team, TOTALS_KICKING, code, amount);
    Add_To_Team_Totals(opponent, TOTALS_KICKING + TOTALS_OPPONENTS, code, amount);
}

void Increment_Game_Team_Total(GAME_STRUCTURE* game, int side, int total, int amount) {
    if (side < 0 || side > 1) {
        Log_Error("Invalid bTeam passed to Increment_Game_Team_Total(pGame,[%d],nStat,nAmount", side);
        return;
    }
    if (total < 0 || total >= 20) {
        Log_Error("Invalid nStat passed to Increment_Game_Team_Total(pGame,bTeam,[%d],nAmount", total);
        return;
    }
    // The counters are 16 bits wide in the record and wrap there.
    game->team_game_totals[side][total] = static_cast<int16_t>(static_cast<uint16_t>(game->team_game_totals[side][total]) +
                                                               static_cast<uint16_t>(amount));
}

void Increment_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat) {
    if (side < 0 || side > 1) {
        Log_Error("Invalid bTeam passed to Increment_Game_Team_Stat(pGame,[%d],nStat,nAmount", side);
        return;
    }
    if (stat < 0 || stat >= 16) {
        Log_Error("Invalid nStat passed to Increment_Game_Team_Stat(pGame,bTeam,[%d],nAmount", stat);
        return;
    }
    game->team_game_stats[side][stat] = static_cast<int8_t>(static_cast<uint8_t>(game->team_game_stats[side][stat]) + 1);
}

// The stat index is the caller's; a byte outside the sixteen would land in the totals.
void Set_Game_Team_Stat(GAME_STRUCTURE* game, int side, int stat, int value) {
    if (side < 0 || side > 1) {
        Log_Error("Invalid bTeam passed to Set_Game_Team_Stat(pGame,[%d],nStat,nValue", side);
        return;
    }
    if (stat < 0 || stat >= 16)
        return;
    game->team_game_stats[side][stat] = static_cast<int8_t>(value);
}

void Increment_Offense_Total(GAME_STRUCTURE* game, int total, int amount) {
    Increment_Game_Team_Total(game, Get_Offense_Side(game), total, amount);
}

void Credit_Kneel_Rush(GAME_STRUCTURE* game, int carrier, int yards, int run_side) {
    static const int BLOCKERS[3][3] = {{6, 7, -1}, {7, 8, 9}, {9, 10, -1}};
    TNUM offense = game->offense;
    Credit_Player_Game_Stat(game, offense, carrier, CREDIT_SKILL, SEASON_STAT_RUSHES, 1);
    Credit_Player_Game_Stat(game, offense, carrier, CREDIT_SKILL, SEASON_STAT_RUSHING_YARDS, yards);
    const INDEX* field = game->on_field[Get_Offense_Side(game)];
    for (int blocker : BLOCKERS[std::clamp(run_side, 0, 2)]) {
        if (blocker < 0 || field[blocker] == NO_PLAYER)
            continue;
        Credit_Player_Game_Stat(game, offense, field[blocker], CREDIT_LINE, SEASON_STAT_RUNS_BEHIND, 1);
        Credit_Player_Game_Stat(game, offense, field[blocker], CREDIT_LINE, SEASON_STAT_RUN_YARDS_BEHIND, yards);
    }
    Increment_Offense_Total(game, GAME_TOTAL_RUSHES, 1);
    Increment_Offense_Total(game, GAME_TOTAL_RUSHING_YARDS, yards);
}

int Estimate_Player_Stat_Frequency(int team, int slot, int code) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    return Estimate_Rate(t, s, Get_Player_Vital_Stat(t, s, VITAL_POSITION), code);
}

INDEX Choose_Game_Event_Player(GAME_STRUCTURE* game, int type, int code, int penalty) {
    int side = type == EVENT_DEFENSE ? Get_Defense_Side(game) : Get_Offense_Side(game);
    return Choose_Side_Event_Player(game, side, type, code, penalty);
}

INDEX Choose_Side_Event_Player(GAME_STRUCTURE* game, int side, int type, int code, int penalty) {
    assert(side == 0 || side == 1);
    TNUM team = Get_Side_Team(game, side);
    const INDEX* field = game->on_field[side];
    int totals[FORMATION_SLOTS];
    int total = 0;
    Event_Weigher weigher(game, team, type, code);
    for (int k = 0; k < FORMATION_SLOTS; ++k) {
        total += weigher.Weight(k, field[k]);
        totals[k] = total;
    }
    int chosen;
    double real = Get_Random_Real();
    if (total > 0) {
        chosen = Pick_By_Running_Total(totals, FORMATION_SLOTS, static_cast<int>(real * total));
    } else if (type == EVENT_SKILL && code == SEASON_STAT_RECEPTIONS) {
        chosen = 1 + std::min(static_cast<int>(real * 5), 4);  // one of the five receivers
    } else if (type == EVENT_DEFENSE && code == SEASON_STAT_SACKS) {
        // Nobody rushing has a pass rush to speak of: the sack still goes to one of the men
        // the play sent, never to a man in coverage.
        int rushers[FORMATION_SLOTS];
        int count = 0;
        TNUM defense = Get_Game_Defense_Team(game);
        for (int k = 0; k < FORMATION_SLOTS; ++k)
            if (!Is_Coverage_Role(Get_Defensive_Play_Role(defense, game->current_play.defensive_play, k)))
                rushers[count++] = k;
        chosen = count ? rushers[std::min(static_cast<int>(real * count), count - 1)] : -1;
    } else {
        chosen = std::min(static_cast<int>(real * FORMATION_SLOTS), FORMATION_SLOTS - 1);
    }
    assert(chosen < FORMATION_SLOTS);
    INDEX player = chosen >= 0 ? field[chosen] : NO_PLAYER;
    if (player == NO_PLAYER)
        Log_Error("No player assigned in Choose_Game_Event_Player(pGame, nExpandedType=%d, nStat=%d, bPenalty=%d)", type,
                  code, penalty);
    return player;
}

void Raise_Player_Record_Stat(int team, int slot, int code, int value) {
    if (!Is_Regular_Season() || slot < 0 || slot >= PLAYERS_PER_TEAM || team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    int line = Get_Current_Season_Line(t, s);
    if (line >= 0 && Get_Season_Line_Stat(line, code) < value)
        Set_Season_Line_Stat(line, code, value);
    for (int row : {SEASON_CURRENT, SEASON_CAREER})
        if (Get_Player_Stat(t, s, row, code) < value)
            Set_Player_Stat(t, s, row, code, value);
}

int Get_Player_Game_Score(const GAME_STRUCTURE* game, int side, int slot) {
    if (side < 0 || side >= 2 || slot < 0 || slot >= GAME_ROSTER_PLACES)
        return 0;
    int id = game->player_ids[side][slot];
    TNUM team = NO_TEAM;
    INDEX found = NO_PLAYER;
    if (id <= 0 || !Get_Player_ID_Team_And_Slot(&team, &found, id))
        return 0;
    int position = team == NO_TEAM || found == NO_PLAYER ? POS_QB : Get_Player_Vital_Stat(team, found, VITAL_POSITION);
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return 0;
    int score = 0;
    for (int counter = 0; counter < GAME_LINE_COUNTERS; ++counter)
        score += game->player_lines[side][slot][counter] * GAME_SCORE_WEIGHTS[position][counter];
    return score;
}

int Get_Event_Player_ID(int team, INDEX slot) {
    if (slot == NO_PLAYER || team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return -1;
    return Get_Player_ID(static_cast<TNUM>(team), slot);
}

// Before the first playoff week (never before week 2, the playoff base week): the
// wild-card and second rounds are playoff games like the rest and reach no season row.
bool Is_Regular_Season() {
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    return week < Get_First_Playoff_Week();
}
