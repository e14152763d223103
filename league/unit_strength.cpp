// Team unit strength ratings, computed on demand from the players in the key places of
// each unit. A place without a player reads 20 for every rating and 39 as his overall, so
// a thin roster weakens its unit instead of failing. A team's overall rating is kept from
// one call to the next only while every figure it reads is as it was (see Kept_Overall).
#include "league/unit_strength.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "engine/game_over.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/position_units.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"

bool Starters_May_Make_Player(int team);

namespace {
constexpr int SCANNED_GAME_RECORDS = 288;
constexpr int UNIT_STARTERS[3] = {11, 11, 2};
constexpr int NEUTRAL_BALANCE = 10;

// Teams past the pseudo-teams have no record: every place reads as empty.
TNUM Team_Record(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? static_cast<TNUM>(team) : NO_TEAM;
}

// A rating session: while one is open, a team's unit ratings and its players' overalls
// are worked out once, for each team whose ratings nothing in the session can change (one
// whose starters rating cannot make a player).
constexpr int SESSION_UNITS = 6;
enum { SPECIAL_UNIT, RUN_DEFENSE_UNIT, PASS_DEFENSE_UNIT, PASSING_UNIT, RUSHING_UNIT, STARTERS_UNIT };

// A team's players of every position in slot order, as Find_Team_Position_Player walks
// the roster.
struct Roster_Index {
    int count[NUMBER_OF_POSITIONS];
    INDEX slots[NUMBER_OF_POSITIONS][PLAYERS_PER_TEAM];

    void Read(TNUM team) {
        for (int& c : count)
            c = 0;
        // The roster's players are its slots up to the first empty one.
        int players = Is_Valid_Player_Team(team) ? PLAYERS_PER_TEAM : 0;
        for (int s = 0; s < players && Get_Player_ID(team, static_cast<INDEX>(s)) != 0; ++s) {
            int p = Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_POSITION);
            if (p >= 0 && p < NUMBER_OF_POSITIONS)
                slots[p][count[p]++] = static_cast<INDEX>(s);
        }
    }
};

struct Session_Memo {
    int depth = 0;
    int8_t kept_current[MAX_LEAGUE_TEAMS];  // -1 not compared yet
    bool index_known[TOTAL_NUMBER_OF_TEAMS];
    Roster_Index index[TOTAL_NUMBER_OF_TEAMS];
    int8_t steady[TOTAL_NUMBER_OF_TEAMS];  // -1 not asked yet
    uint8_t unit_known[TOTAL_NUMBER_OF_TEAMS];
    int unit[TOTAL_NUMBER_OF_TEAMS][SESSION_UNITS];
    bool overall_known[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];
    float overall[TOTAL_NUMBER_OF_TEAMS][PLAYERS_PER_TEAM];
};
Session_Memo session;

int Current_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
}

// A league team's overall rating and its six units as last worked out, with everything
// that working them out read: the year, the team's control, its two returners, the ID
// and position of every slot (the roster walks and the starters' walk read them all) and
// the ratings and expanded position of each player rated. It is kept only for a team
// whose rating could neither make a player nor choose a returner, and it serves while all
// of those read as kept: a change to any of them, by whatever means, has the team rated
// anew.
struct Kept_Overall {
    bool known = false;
    int overall = 0;
    int unit[SESSION_UNITS] = {};
    int year = 0;
    int control = 0;
    INDEX returners[2] = {};
    int32_t id_and_position[PLAYERS_PER_TEAM][2] = {};  // the first two vital statistics
    int rated = 0;
    INDEX rated_slots[PLAYERS_PER_TEAM] = {};
    uint8_t expanded[PLAYERS_PER_TEAM] = {};
    float ratings[PLAYERS_PER_TEAM][NUMBER_OF_RATINGS] = {};
};
Kept_Overall kept[MAX_LEAGUE_TEAMS];

// While a team's overall is worked out for keeping: the team, and the slots whose ratings
// were read.
int rating_team = -1;
bool rated[PLAYERS_PER_TEAM];

void Note_Rated(TNUM team, INDEX slot) {
    if (team == rating_team && slot >= 0 && slot < PLAYERS_PER_TEAM)
        rated[slot] = true;
}

bool Reads_As_Kept(const Kept_Overall& k, int team) {
    if (!k.known || k.year != Current_Year() || k.control != Get_Team_Stat(team, TEAM_CONTROL))
        return false;
    const TEAM_STRUCTURE& record = Universe.teams[team];
    if (record.returners[0] != k.returners[0] || record.returners[1] != k.returners[1])
        return false;
    static_assert(VITAL_PLAYER_ID == 0 && VITAL_POSITION == 1);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (std::memcmp(record.players[s].vital_stats, k.id_and_position[s], sizeof k.id_and_position[s]) != 0)
            return false;
    for (int n = 0; n < k.rated; ++n) {
        const PLAYER_STRUCTURE& player = record.players[k.rated_slots[n]];
        if (player.expanded_position != k.expanded[n] ||
            std::memcmp(player.ratings, k.ratings[n], sizeof player.ratings) != 0)
            return false;
    }
    return true;
}

// Whether the team's kept overall serves; a session compares once for all its questions.
bool Kept_Is_Current(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return false;
    if (session.depth > 0 && session.kept_current[team] >= 0)
        return session.kept_current[team] == 1;
    bool current = Reads_As_Kept(kept[team], team);
    if (session.depth > 0)
        session.kept_current[team] = current ? 1 : 0;
    return current;
}

// A team with a kept overall that serves is steady: it was kept only when its starters
// rating could not make a player, and that depends only on the IDs and positions compared.
bool Is_Steady(int team) {
    if (session.depth == 0 || team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return false;
    if (session.steady[team] < 0)
        session.steady[team] = Kept_Is_Current(team) || !Starters_May_Make_Player(team) ? 1 : 0;
    return session.steady[team] == 1;
}

// A team rated for keeping works out every unit afresh, so that every rating read is noted.
template <typename Work>
int Session_Unit(int team, int unit, Work work) {
    if (team == rating_team)
        return work();
    if (session.depth > 0 && Kept_Is_Current(team))
        return kept[team].unit[unit];
    if (!Is_Steady(team))
        return work();
    if (!(session.unit_known[team] & (1u << unit))) {
        session.unit[team][unit] = work();
        session.unit_known[team] = static_cast<uint8_t>(session.unit_known[team] | (1u << unit));
    }
    return session.unit[team][unit];
}

// Reads one unit's places: the roster is walked once for all of them, in slot order as
// Find_Team_Position_Player walks it. A unit's rating asks for its places before it reads
// any rating, so nothing can change the roster in between.
struct Unit_Reader {
    TNUM team;
    const Roster_Index* index = nullptr;
    Roster_Index own;

    explicit Unit_Reader(TNUM t) : team(t) {}

    INDEX Player(int position, int n) {
        if (position < 0 || position >= NUMBER_OF_POSITIONS)
            return Find_Team_Position_Player(team, position, n);
        if (!index) {
            // A session's steady team is walked once for all its units.
            if (Is_Steady(team)) {
                if (!session.index_known[team]) {
                    session.index[team].Read(team);
                    session.index_known[team] = true;
                }
                index = &session.index[team];
            } else {
                own.Read(team);
                index = &own;
            }
        }
        return n >= 0 && n < index->count[position] ? index->slots[position][n] : NO_PLAYER;
    }
    int R(INDEX p, int rating) const {
        Note_Rated(team, p);
        return static_cast<int>(Get_Player_Rating(team, p, rating));
    }
    int Rush(INDEX p) const { return R(p, RATING_BALL_CARRIER); }
    int Rec(INDEX p) const { return R(p, RATING_RECEIVER); }
    float Overall(INDEX p) const {
        Note_Rated(team, p);
        if (p < 0 || p >= PLAYERS_PER_TEAM || !Is_Steady(team))
            return Get_Position_Overall_Rating(team, p, Get_Player_Vital_Stat(team, p, VITAL_POSITION));
        if (!session.overall_known[team][p]) {
            session.overall[team][p] = Get_Position_Overall_Rating(team, p, Get_Player_Vital_Stat(team, p, VITAL_POSITION));
            session.overall_known[team][p] = true;
        }
        return session.overall[team][p];
    }
    int OV(INDEX p) const { return static_cast<int>(Overall(p)); }
};

// The running total plus half of a blend's excess over 75, in single precision.
int Add_Half_Excess(int total, int blend) {
    if (blend <= 75)
        return total;
    return static_cast<int>(static_cast<float>(total) + 0.5f * static_cast<float>(blend - 75));
}

bool Is_Rated_Team(int team) {
    return Is_Valid_Team(team) != 0;
}

template <typename Figure>
int Rank_By(int team, Figure figure) {
    if (!Is_Rated_Team(team))
        return 0;
    int own = figure(team);
    int teams = Get_Number_Of_Teams();
    int rank = 0;
    for (int t = 0; t < teams; ++t)
        if (figure(t) > own)
            ++rank;
    return rank;
}

// The figures of every team, each worked out once; valid only while working one out
// changes nothing another reads.
template <typename Figure>
void Rank_Pair(int first, int second, int* first_rank, int* second_rank, Figure figure) {
    int teams = Get_Number_Of_Teams();
    int value[TOTAL_NUMBER_OF_TEAMS];
    bool known[TOTAL_NUMBER_OF_TEAMS] = {};
    auto of = [&](int t) {
        if (t < 0 || t >= TOTAL_NUMBER_OF_TEAMS)
            return figure(t);
        if (!known[t]) {
            value[t] = figure(t);
            known[t] = true;
        }
        return value[t];
    };
    auto rank = [&](int team) {
        if (!Is_Rated_Team(team))
            return 0;
        int own = of(team);
        int r = 0;
        for (int t = 0; t < teams; ++t)
            if (of(t) > own)
                ++r;
        return r;
    };
    *first_rank = rank(first);
    *second_rank = rank(second);
}

// Whether the starters rating of a team can make a player: Get_First_Unit_Player makes one
// when the walk for a unit meets an empty slot before any player of that unit. The walk
// asks for the unit of every slot's position, the empty ones' included.

// What the game records say of every team's form, read in one walk of the records: the
// wins and losses among its latest 1, 3 and 5 finished games, counted as
// Count_Team_Game_Results counts them (newest record first, both sides of a record
// together), and the points scored and allowed in records 0..287.
struct League_Form {
    static constexpr int SPANS[3] = {1, 3, 5};
    int seen[TOTAL_NUMBER_OF_TEAMS] = {};
    int wins[TOTAL_NUMBER_OF_TEAMS][3] = {};
    int losses[TOTAL_NUMBER_OF_TEAMS][3] = {};
    int points_for[TOTAL_NUMBER_OF_TEAMS] = {};
    int points_against[TOTAL_NUMBER_OF_TEAMS] = {};

    League_Form() {
        for (int n = LAST_SCANNED_GAME_RECORD; n >= 0; --n) {
            const GAME_STRUCTURE* game = Get_Game_Record(n);
            int teams[2] = {game->visitor, game->home};
            if (n < SCANNED_GAME_RECORDS)
                for (int side = 0; side < 2; ++side)
                    if (Is_Listed(teams[side])) {
                        points_for[teams[side]] += game->score[side];
                        points_against[teams[side]] += game->score[1 - side];
                    }
            if (!(Is_Listed(teams[0]) && seen[teams[0]] < 5) && !(Is_Listed(teams[1]) && seen[teams[1]] < 5))
                continue;
            if (!Is_Game_Over(game))
                continue;
            int before[2] = {Is_Listed(teams[0]) ? seen[teams[0]] : 5, Is_Listed(teams[1]) ? seen[teams[1]] : 5};
            for (int side = 0; side < 2; ++side) {
                int team = teams[side];
                if (before[side] >= 5)
                    continue;
                ++seen[team];
                int own = game->score[side];
                int other = game->score[1 - side];
                for (int k = 0; k < 3; ++k) {
                    if (before[side] >= SPANS[k])
                        continue;
                    wins[team][k] += own > other;
                    losses[team][k] += own < other;
                }
            }
        }
    }

    static bool Is_Listed(int team) { return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS; }

    // The power rating's part from the results.
    int Figure(int team) const {
        int form = wins[team][2] + wins[team][1] + wins[team][0] +
                   2 * (Get_Team_Current_Wins(team) - Get_Team_Current_Losses(team)) - losses[team][0] -
                   losses[team][1] - losses[team][2];
        return 15 * form + 2 * (points_for[team] - points_against[team]);
    }
};

int Power_Rating(int team, const League_Form& form) {
    if (!Is_Rated_Team(team))
        return 0;
    int figure = form.Figure(team);
    return Get_Team_Overall_Rating(team) + figure;
}

int Balance_Step(int difference) {
    int balance = NEUTRAL_BALANCE;
    if (difference >= 120)
        balance = NEUTRAL_BALANCE + (difference - 60) / 60;
    else if (difference <= -120)
        balance = NEUTRAL_BALANCE - (std::abs(difference) - 60) / 60;
    return std::clamp(balance, 0, 20);
}

bool Nickname_Is(int team, const char* nickname) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_NICKNAME);
    return Find_Text_No_Case(text, nickname) == 0 && std::strlen(text) == std::strlen(nickname);
}
}  // namespace

bool Starters_May_Make_Player(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return false;
    TNUM t = static_cast<TNUM>(team);
    if (!Is_Valid_Player_Team(t))
        return false;
    int asked = 0, before_empty = 0;
    bool empty_seen = false;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        INDEX s = static_cast<INDEX>(slot);
        int unit = Get_Unit_Of_Position(Get_Player_Vital_Stat(t, s, VITAL_POSITION));
        int bit = unit >= 0 && unit <= 2 ? 1 << unit : 0;
        asked |= bit;
        empty_seen = empty_seen || Get_Player_ID(t, s) == 0;
        if (!empty_seen)
            before_empty |= bit;
        // The answer is settled once all three units stand before the first empty slot, or
        // once past it a unit shows up that none of those players was in.
        if (before_empty == 7)
            return false;
        if (empty_seen && (asked & ~before_empty) != 0)
            return true;
    }
    return false;
}

namespace {
int Rate_Special_Teams_Rating(int team) {
    Unit_Reader u(Team_Record(team));
    INDEX k = u.Player(POS_K, 0);
    INDEX p = u.Player(POS_P, 0);
    INDEX kick_returner = NO_PLAYER;
    INDEX punt_returner = NO_PLAYER;
    if (u.team != NO_TEAM) {
        kick_returner = Get_Team_Returner(team, KICK_RETURNER);
        punt_returner = Get_Team_Returner(team, PUNT_RETURNER);
    }
    int kicking = (u.OV(k) + 2 * u.R(k, RATING_FG_ACCURACY) + u.R(k, RATING_FG_DISTANCE)) / 2;
    int punting = (u.OV(p) + u.R(p, RATING_PUNT_DISTANCE)) / 2;
    return 3 * (kicking + punting + u.R(punt_returner, RATING_PUNT_RETURNS) / 2 +
                u.R(kick_returner, RATING_KICK_RETURNS) / 2) -
           277;
}
}  // namespace

int Get_Team_Special_Teams_Rating(int team) {
    return Session_Unit(team, SPECIAL_UNIT, [team] { return Rate_Special_Teams_Rating(team); });
}

namespace {
int Rate_Run_Defense_Rating(int team) {
    Unit_Reader u(Team_Record(team));
    INDEX de1 = u.Player(POS_DE, 0), de2 = u.Player(POS_DE, 1);
    INDEX dt1 = u.Player(POS_DT, 0), dt2 = u.Player(POS_DT, 1);
    INDEX lb[4] = {u.Player(POS_LB, 0), u.Player(POS_LB, 1), u.Player(POS_LB, 2), u.Player(POS_LB, 3)};
    INDEX s1 = u.Player(POS_S, 0), s2 = u.Player(POS_S, 1);
    int t = u.R(de1, RATING_RUN_DEFENSE) + u.R(de2, RATING_RUN_DEFENSE) + u.R(dt1, RATING_RUN_DEFENSE) +
            u.R(dt2, RATING_RUN_DEFENSE);
    for (INDEX p : lb)
        t += u.R(p, RATING_RUN_DEFENSE);
    t += (u.R(s1, RATING_RUN_DEFENSE) + u.R(s2, RATING_RUN_DEFENSE)) / 2;
    t += (u.OV(de1) + u.OV(de2) + u.OV(dt1) + u.OV(dt2)) / 2;
    t += (u.OV(lb[0]) + u.OV(lb[1]) + u.OV(lb[2]) + u.OV(lb[3])) / 2;
    return 12 * t / 13 - 102;
}
}  // namespace

int Get_Team_Run_Defense_Rating(int team) {
    return Session_Unit(team, RUN_DEFENSE_UNIT, [team] { return Rate_Run_Defense_Rating(team); });
}

namespace {
int Rate_Pass_Defense_Rating(int team) {
    Unit_Reader u(Team_Record(team));
    INDEX de1 = u.Player(POS_DE, 0), de2 = u.Player(POS_DE, 1);
    INDEX dt1 = u.Player(POS_DT, 0), dt2 = u.Player(POS_DT, 1);
    INDEX lb[4] = {u.Player(POS_LB, 0), u.Player(POS_LB, 1), u.Player(POS_LB, 2), u.Player(POS_LB, 3)};
    INDEX s1 = u.Player(POS_S, 0), s2 = u.Player(POS_S, 1);
    INDEX cb1 = u.Player(POS_CB, 0), cb2 = u.Player(POS_CB, 1);
    int t = u.R(cb1, RATING_PASS_COVERAGE) + u.R(cb2, RATING_PASS_COVERAGE) + u.OV(cb1) + u.OV(cb2) + u.OV(s1) +
            u.OV(s2);
    t += (u.R(s1, RATING_PASS_COVERAGE) + u.R(s2, RATING_PASS_COVERAGE)) / 2;
    t += (u.R(de1, RATING_PASS_RUSH) + u.R(de2, RATING_PASS_RUSH) + u.R(dt1, RATING_PASS_RUSH) +
          u.R(dt2, RATING_PASS_RUSH)) /
         2;
    t += (u.R(lb[0], RATING_PASS_RUSH) + u.R(lb[1], RATING_PASS_RUSH) + u.R(lb[2], RATING_PASS_RUSH) +
          u.R(lb[3], RATING_PASS_RUSH)) /
         2;
    // An elite pass rusher on the edge counts beyond his share of the line.
    t += std::max(0, u.R(de1, RATING_PASS_RUSH) - 90);
    t += std::max(0, u.R(de2, RATING_PASS_RUSH) - 90);
    return 10 * t / 11 - 35;
}
}  // namespace

int Get_Team_Pass_Defense_Rating(int team) {
    return Session_Unit(team, PASS_DEFENSE_UNIT, [team] { return Rate_Pass_Defense_Rating(team); });
}

namespace {
int Rate_Passing_Offense_Rating(int team) {
    Unit_Reader u(Team_Record(team));
    INDEX qb = u.Player(POS_QB, 0), rb1 = u.Player(POS_RB, 0), fb1 = u.Player(POS_FB, 0);
    INDEX te1 = u.Player(POS_TE, 0), te2 = u.Player(POS_TE, 1);
    INDEX wr[5];
    for (int n = 0; n < 5; ++n)
        wr[n] = u.Player(POS_WR, n);
    INDEX t1 = u.Player(POS_T, 0), t2 = u.Player(POS_T, 1), g1 = u.Player(POS_G, 0), g2 = u.Player(POS_G, 1);
    INDEX c1 = u.Player(POS_C, 0);
    int s = 2 * (u.OV(qb) + u.R(qb, RATING_ACCURACY) + u.R(qb, RATING_DISTANCE) + u.R(qb, RATING_CONTROL) +
                 u.R(qb, RATING_RED_ZONE));
    s += u.Rec(wr[0]) + u.Rec(wr[1]) + u.OV(wr[0]) + u.OV(wr[1]);
    s += (u.Rec(wr[2]) + u.Rec(wr[3]) + u.Rec(wr[4]) + u.OV(wr[2]) + u.OV(wr[3]) + u.OV(wr[4])) / 3;
    s += u.R(t1, RATING_PASS_BLOCKING) + u.R(t2, RATING_PASS_BLOCKING);
    s += 2 * (u.R(g1, RATING_PASS_BLOCKING) + u.R(g2, RATING_PASS_BLOCKING) + u.R(c1, RATING_PASS_BLOCKING)) / 3;
    int tight_end = u.Rec(te1);
    if (tight_end > 75)
        s += tight_end - 75;
    s = Add_Half_Excess(s, u.Rec(te2));
    s = Add_Half_Excess(s, u.Rec(rb1));
    s = Add_Half_Excess(s, u.Rec(fb1));
    return 10 * s / 20 - 46;
}
}  // namespace

int Get_Team_Passing_Offense_Rating(int team) {
    return Session_Unit(team, PASSING_UNIT, [team] { return Rate_Passing_Offense_Rating(team); });
}

namespace {
int Rate_Rushing_Offense_Rating(int team) {
    Unit_Reader u(Team_Record(team));
    int year = Current_Year();
    INDEX qb = u.Player(POS_QB, 0), rb1 = u.Player(POS_RB, 0), rb2 = u.Player(POS_RB, 1);
    INDEX fb1 = u.Player(POS_FB, 0), te1 = u.Player(POS_TE, 0), te2 = u.Player(POS_TE, 1);
    INDEX t1 = u.Player(POS_T, 0), t2 = u.Player(POS_T, 1), g1 = u.Player(POS_G, 0), g2 = u.Player(POS_G, 1);
    INDEX c1 = u.Player(POS_C, 0);
    int line = (3 * (u.R(t1, RATING_RUN_BLOCKING) + u.R(t2, RATING_RUN_BLOCKING) + u.R(c1, RATING_RUN_BLOCKING)) +
                4 * (u.R(g1, RATING_RUN_BLOCKING) + u.R(g2, RATING_RUN_BLOCKING)) + 2 * u.R(te1, RATING_RUN_BLOCKING) +
                u.R(te2, RATING_RUN_BLOCKING) + u.R(fb1, RATING_RUN_BLOCKING)) /
               7;
    // The older the game, the more it ran through its backs.
    int z = u.OV(rb1) + u.Rush(rb1);
    if (year < 2000)
        z += u.Rush(rb1);
    if (year < 1985)
        z += u.Rush(fb1);
    z += (u.OV(c1) + u.OV(t1) + u.OV(t2) + u.OV(g1) + u.OV(g2)) / 5 + line;
    z = Add_Half_Excess(z, u.Rush(qb));
    z = Add_Half_Excess(z, u.Rush(rb2));
    int divisor = year >= 2000 ? 6 : (year >= 1985 ? 7 : 8);
    return 12 * z / divisor - 217;
}
}  // namespace

int Get_Team_Rushing_Offense_Rating(int team) {
    return Session_Unit(team, RUSHING_UNIT, [team] { return Rate_Rushing_Offense_Rating(team); });
}

namespace {
int Rate_Starters_Rating(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return 0;
    Unit_Reader u(static_cast<TNUM>(team));
    // A unit's first slot, once found, stays where it is through the walk: a player made
    // for another unit lands on the first empty slot, behind it. A unit that found none
    // (nothing could be made) is asked again.
    int first_of[3] = {-1, -1, -1};
    int sum = 0;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        INDEX s = static_cast<INDEX>(slot);
        int position = Get_Player_Vital_Stat(u.team, s, VITAL_POSITION);
        int unit = Get_Unit_Of_Position(position);
        if (unit < 0 || unit > 2)
            continue;
        int first = first_of[unit];
        if (first < 0) {
            first = Get_First_Unit_Player(u.team, unit);
            if (first >= 0 && first <= PLAYERS_PER_TEAM)
                first_of[unit] = first;
        }
        if (slot <= first + UNIT_STARTERS[unit] - 1)
            sum += position == POS_QB ? 2 * u.OV(s) : u.OV(s);
    }
    return sum / 25;
}
}  // namespace

int Get_Team_Starters_Rating(int team) {
    return Session_Unit(team, STARTERS_UNIT, [team] { return Rate_Starters_Rating(team); });
}

namespace {
// The units in the order the overall asks for them: the starters, which may make a
// player, come last.
int Rate_Overall_Rating(int team, int unit[SESSION_UNITS]) {
    unit[RUSHING_UNIT] = Get_Team_Rushing_Offense_Rating(team);
    unit[PASSING_UNIT] = Get_Team_Passing_Offense_Rating(team);
    unit[RUN_DEFENSE_UNIT] = Get_Team_Run_Defense_Rating(team);
    unit[PASS_DEFENSE_UNIT] = Get_Team_Pass_Defense_Rating(team);
    unit[SPECIAL_UNIT] = Get_Team_Special_Teams_Rating(team);
    unit[STARTERS_UNIT] = Get_Team_Starters_Rating(team);
    return (3 * (unit[SPECIAL_UNIT] + 3 * unit[RUN_DEFENSE_UNIT] + 5 * unit[PASSING_UNIT]) +
            13 * unit[PASS_DEFENSE_UNIT] + 10 * unit[RUSHING_UNIT]) /
               5 +
           2 * unit[STARTERS_UNIT];
}

// Rating a team may make it a player (the starters) or choose and store a returner (the
// special teams, when one of the two is missing): such a team is rated each time.
bool May_Keep_Overall(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return false;
    if (session.depth > 0 ? !Is_Steady(team) : Starters_May_Make_Player(team))
        return false;
    TNUM t = static_cast<TNUM>(team);
    for (INDEX slot : Universe.teams[team].returners)
        if (slot < 0 || slot >= PLAYERS_PER_TEAM || !Is_Valid_Player(t, slot) || !Is_Returner_Position(t, slot))
            return false;
    return true;
}

int Keep_Overall_Rating(int team) {
    Kept_Overall& k = kept[team];
    k.known = false;
    rating_team = team;
    std::fill(std::begin(rated), std::end(rated), false);
    int overall = Rate_Overall_Rating(team, k.unit);
    rating_team = -1;
    const TEAM_STRUCTURE& record = Universe.teams[team];
    k.overall = overall;
    k.year = Current_Year();
    k.control = Get_Team_Stat(team, TEAM_CONTROL);
    k.returners[0] = record.returners[0];
    k.returners[1] = record.returners[1];
    k.rated = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        const PLAYER_STRUCTURE& player = record.players[s];
        std::memcpy(k.id_and_position[s], player.vital_stats, sizeof k.id_and_position[s]);
        if (!rated[s])
            continue;
        k.rated_slots[k.rated] = static_cast<INDEX>(s);
        k.expanded[k.rated] = player.expanded_position;
        std::memcpy(k.ratings[k.rated], player.ratings, sizeof player.ratings);
        ++k.rated;
    }
    k.known = true;
    if (session.depth > 0)
        session.kept_current[team] = 1;
    return overall;
}
}  // namespace

int Get_Team_Overall_Rating(int team) {
    if (!Is_Rated_Team(team))
        return 0;
    if (Kept_Is_Current(team))
        return kept[team].overall;
    if (May_Keep_Overall(team))
        return Keep_Overall_Rating(team);
    int unit[SESSION_UNITS];
    return Rate_Overall_Rating(team, unit);
}

int Get_Team_Power_Rating(int team) {
    if (!Is_Rated_Team(team))
        return 0;
    return Power_Rating(team, League_Form());
}

Team_Rating_Session::Team_Rating_Session() {
    if (session.depth++ > 0)
        return;
    std::memset(session.steady, -1, sizeof session.steady);
    std::memset(session.kept_current, -1, sizeof session.kept_current);
    std::memset(session.index_known, 0, sizeof session.index_known);
    std::memset(session.unit_known, 0, sizeof session.unit_known);
    std::memset(session.overall_known, 0, sizeof session.overall_known);
}

Team_Rating_Session::~Team_Rating_Session() {
    --session.depth;
}

void Get_Team_Power_Ranks(int first, int second, int* first_rank, int* second_rank) {
    Team_Rating_Session ratings;
    auto may_make_player = [](int t) {
        return t >= 0 && t < TOTAL_NUMBER_OF_TEAMS ? !Is_Steady(t) : Starters_May_Make_Player(t);
    };
    bool steady = true;
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams && steady; ++t)
        steady = !may_make_player(t);
    steady = steady && !may_make_player(first) && !may_make_player(second);
    if (!steady) {
        *first_rank = Get_Team_Power_Rank(first);
        *second_rank = Get_Team_Power_Rank(second);
        return;
    }
    League_Form form;
    Rank_Pair(first, second, first_rank, second_rank, [&form](int t) { return Power_Rating(t, form); });
}

void Get_Team_Offense_Ranks(int first, int second, int* first_rank, int* second_rank) {
    Team_Rating_Session ratings;
    Rank_Pair(first, second, first_rank, second_rank, Get_Team_Offense_Rating);
}

void Get_Team_Defense_Ranks(int first, int second, int* first_rank, int* second_rank) {
    Team_Rating_Session ratings;
    Rank_Pair(first, second, first_rank, second_rank, Get_Team_Defense_Rating);
}

int Get_Team_Offense_Rating(int team) {
    return 7 * Get_Team_Passing_Offense_Rating(team) + 3 * Get_Team_Rushing_Offense_Rating(team);
}

int Get_Team_Defense_Rating(int team) {
    return 4 * Get_Team_Run_Defense_Rating(team) + 6 * Get_Team_Pass_Defense_Rating(team);
}

int Get_Team_Unit_Rating(int team, int code) {
    switch (code) {
    case UNIT_RATING_RUSHING_OFFENSE:
        return Get_Team_Rushing_Offense_Rating(team);
    case UNIT_RATING_PASSING_OFFENSE:
        return Get_Team_Passing_Offense_Rating(team);
    case UNIT_RATING_RUN_DEFENSE:
        return Get_Team_Run_Defense_Rating(team);
    case UNIT_RATING_PASS_DEFENSE:
        return Get_Team_Pass_Defense_Rating(team);
    case UNIT_RATING_SPECIAL_TEAMS:
        return Get_Team_Special_Teams_Rating(team);
    default:
        return code >= 0 && code < TEAM_POSITION_UNITS ? Get_Team_Position_Unit_Rating(team, code) : 0;
    }
}

int Get_Team_Overall_Rank(int team) {
    return Rank_By(team, Get_Team_Overall_Rating);
}

int Get_Team_Power_Rank(int team) {
    if (!Is_Rated_Team(team))
        return 0;
    // The records are read once for all the teams ranked.
    League_Form form;
    return Rank_By(team, [&form](int t) { return Power_Rating(t, form); });
}

int Get_Team_Offense_Rank(int team) {
    return Rank_By(team, Get_Team_Offense_Rating);
}

int Get_Team_Defense_Rank(int team) {
    return Rank_By(team, Get_Team_Defense_Rating);
}

int Get_Team_Stat_Rank(int team, int code) {
    if (code < UNIT_RATING_RUSHING_OFFENSE || code > UNIT_RATING_SPECIAL_TEAMS)
        return 0;
    return Rank_By(team, [code](int t) { return Get_Team_Unit_Rating(t, code); });
}

int Get_Team_Pass_Run_Balance(int team) {
    TNUM t = Team_Record(team);
    auto healthy = [t](int position, int n) {
        return t == NO_TEAM ? NO_PLAYER : Get_Team_Uninjured_Position_Player(t, position, n);
    };
    auto rating = [t](INDEX p, int code) { return Get_Player_Rating(t, p, code); };
    INDEX qb = healthy(POS_QB, 0), rb = healthy(POS_RB, 0), te = healthy(POS_TE, 0);
    INDEX wr0 = healthy(POS_WR, 0), wr1 = healthy(POS_WR, 1), wr2 = healthy(POS_WR, 2);
    INDEX t0 = healthy(POS_T, 0), g0 = healthy(POS_G, 0), c0 = healthy(POS_C, 0), g1 = healthy(POS_G, 1);
    INDEX t1 = healthy(POS_T, 1);
    int a = static_cast<int>(10.0f * rating(qb, RATING_PASSER));
    a = static_cast<int>(static_cast<float>(a) + 4.0f * rating(wr0, RATING_RECEIVER));
    a = static_cast<int>(static_cast<float>(a) + 3.0f * rating(wr1, RATING_RECEIVER));
    a = static_cast<int>(static_cast<float>(a) + 2.0f * rating(wr2, RATING_RECEIVER));
    a = static_cast<int>(static_cast<float>(a) + 2.0f * rating(te, RATING_RECEIVER));
    a = static_cast<int>(static_cast<float>(a) + rating(rb, RATING_RECEIVER));
    a = static_cast<int>(static_cast<float>(a) + rating(t0, RATING_PASS_BLOCKING));
    for (INDEX p : {g0, c0, g1, t1})
        a = static_cast<int>(static_cast<float>(a) + 0.5f * rating(p, RATING_PASS_BLOCKING));
    int r = static_cast<int>(10.0f * rating(rb, RATING_BALL_CARRIER) +
                             static_cast<float>(static_cast<int>(2.0f * rating(qb, RATING_BALL_CARRIER))));
    for (INDEX p : {t0, g0, c0, g1, t1})
        r = static_cast<int>(static_cast<float>(r) + rating(p, RATING_RUN_BLOCKING));
    return a - (r + 600);
}

void Set_Computer_Offensive_Balance() {
    int teams = Get_Number_Of_Teams();
    if (teams <= 0)
        return;
    int balance[MAX_LEAGUE_TEAMS] = {};
    int sum = 0;
    for (int team = 0; team < teams && team < MAX_LEAGUE_TEAMS; ++team) {
        balance[team] = Get_Team_Pass_Run_Balance(team);
        sum += balance[team];
    }
    int mean = sum / teams;
    bool everyone = Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) != 0;
    for (int team = 0; team < teams && team < MAX_LEAGUE_TEAMS; ++team)
        if (everyone || Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_COMPUTER)
            Set_Team_Stat(team, TEAM_RUN_PASS_BALANCE, Balance_Step(balance[team] - mean));
}

void Set_Default_Offensive_Balance() {
    for (int team = 0; team < 32; ++team)
        Set_Team_Stat(team, TEAM_RUN_PASS_BALANCE, NEUTRAL_BALANCE);
}

void Choose_Team_Defensive_Front(int team) {
    Unit_Reader u(Team_Record(team));
    float fourth_linebacker = u.Overall(u.Player(POS_LB, 3));
    float second_tackle = u.Overall(u.Player(POS_DT, 1));
    int linebackers = static_cast<int>(static_cast<float>(Count_Team_Position_Players(u.team, POS_LB) - 5) + fourth_linebacker);
    int tackles = static_cast<int>(static_cast<float>(Count_Team_Position_Players(u.team, POS_DT) - 2) + second_tackle);
    if (linebackers > tackles + 3)
        Set_Team_Defensive_Front(team, FRONT_3_4);
    else if (tackles > linebackers + 3)
        Set_Team_Defensive_Front(team, FRONT_4_3);
}

void Assign_Default_Defensive_Fronts() {
    static const int THREE_FOUR_TEAMS[] = {0, 2, 8, 11, 12, 13, 15, 24, 25, 26, 31};
    static const int FOUR_THREE_BEFORE_2010[] = {0, 3, 9, 11, 15, 31};
    int teams = Get_Number_Of_Teams();
    int start = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    // The computer's own choice loads each new front's playbook; the fronts set below by
    // hand skip that, so every team they touch has its book checked against its front.
    Choose_Computer_Defensive_Fronts();
    if (start >= 2008 && teams == 32) {
        for (int team = 0; team < 32; ++team)
            Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, FRONT_4_3);
        for (int team : THREE_FOUR_TEAMS)
            Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, FRONT_3_4);
        if (start < 2010)
            for (int team : FOUR_THREE_BEFORE_2010)
                Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, FRONT_4_3);
        if (start < 2011)
            Set_Team_Stat(21, TEAM_DEFENSIVE_FRONT, FRONT_3_4);
        for (int team = 0; team < 32; ++team)
            Check_Team_Defensive_Playbook(team);
        return;
    }
    for (int team = 0; team < teams; ++team) {
        bool three_four = (Nickname_Is(team, "Steelers") && start >= 1982) ||
                          (Nickname_Is(team, "Giants") && start >= 1984 && start <= 1990) ||
                          (Nickname_Is(team, "Bills") && start >= 1991 && start <= 1997) ||
                          (Nickname_Is(team, "Patriots") && start >= 2000);
        if (three_four) {
            Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, FRONT_3_4);
            Check_Team_Defensive_Playbook(team);
        }
    }
}
