// Defensive play calling. The matchup table is built once, after the coin toss, from the
// kicking team's offensive plays against the receiving team's defensive plays; both
// defenses read it all game with their own play numbers. The chooser weighs each of its
// thirty plays by how it rated against five predicted offensive calls, by how well its
// formation suits the situation and the team's front, and boosts double teams against a
// standout receiver. The five predictions draw like real calls, and one more number is
// drawn and set aside before the choice, so whether a defense is asked changes every
// later draw of the game.
#include "engine/defensive_play_calling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/offensive_play_calling.h"
#include "engine/play_matchups.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/situational_decisions.h"
#include "engine/weighted_choice.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/random.h"
#include "league/services.h"
#include "league/team.h"

namespace {
constexpr int PREDICTED_CALLS = 5;
constexpr int REDUNDANCY_FLOOR = 500;
constexpr int FORMATION_KICKOFF_RETURN_UNIT = 44;
constexpr int FORMATION_FIELD_GOAL_DEFENSE = 47;
constexpr int FORMATION_PREVENT = 36;
constexpr int FORMATION_4_4 = 37;
constexpr int FORMATION_5_2 = 28;
constexpr int LAST_DEFENSIVE_FORMATION = 38;

int matchup[OFFENSIVE_PLAYS][DEFENSIVE_PLAYS];

// Get_Play_Matchup for the defensive caller's loop.
inline int Matchup(int offensive_play, int defensive_play) {
    if (offensive_play < 0 || offensive_play >= OFFENSIVE_PLAYS)
        return 0;
    return matchup[offensive_play][defensive_play];
}

// Formations by the distance value of downs one to four.
int First_Down_Formation(int distance) {
    return distance > 10 ? 27 : distance >= 6 ? 22 : 29;
}

int Second_Down_Formation(int distance) {
    return distance > 6 ? 25 : distance >= 4 ? 22 : 29;
}

int Late_Down_Formation(int distance) {
    if (distance >= 22)
        return FORMATION_PREVENT;
    if (distance >= 15)
        return 35;
    if (distance >= 10)
        return 34;
    if (distance >= 7)
        return 30;
    if (distance >= 4)
        return 25;
    if (distance >= 2)
        return FORMATION_5_2;
    return FORMATION_4_4;
}

// Round_Mul_Div(a, b, 1000) for the chooser's loops: with both factors non-negative (as
// matchups and fits are) the rounding is a plain add and divide; any other pair goes
// through the general one.
inline int Mul_Div_1000(int a, int b) {
    if ((a | b) < 0)
        return Round_Mul_Div(a, b, 1000);
    uint64_t q = (static_cast<uint64_t>(static_cast<uint32_t>(a)) * static_cast<uint32_t>(b) + 500u) / 1000u;
    return static_cast<int>(static_cast<uint32_t>(q));
}

constexpr int LISTED_FORMATIONS = LAST_DEFENSIVE_FORMATION - FIRST_DEFENSIVE_FORMATION + 1;

// Get_Formation_Pass_Focus_Match of two formations of the table, a constant of the table:
// worked out once.
struct Focus_Fits {
    int fit[LISTED_FORMATIONS][LISTED_FORMATIONS];
    Focus_Fits() {
        for (int a = 0; a < LISTED_FORMATIONS; ++a)
            for (int b = 0; b < LISTED_FORMATIONS; ++b) {
                int gap = std::abs(DEFENSIVE_FORMATION_MATCH[a][2] - DEFENSIVE_FORMATION_MATCH[b][2]);
                fit[a][b] = Round_Mul_Div(1000, std::max(0, 150 - gap), 150);
            }
    }
};

const Focus_Fits& Get_Focus_Fits() {
    static const Focus_Fits fits;
    return fits;
}

// With every weight 0 the draw may land on an empty slot; the defense then lines up in
// the next named play of its book, so the snap never runs an empty record.
int Named_Defensive_Play_From(int team, int start) {
    for (int k = 0; k < DEFENSIVE_PLAYS; ++k) {
        int d = (start + k) % DEFENSIVE_PLAYS;
        if (Get_Defensive_Play_Record(team, d)->name[0])
            return d;
    }
    return start;
}
// What the rating of a defensive play reads of an offensive play.
struct Offensive_Play_Facts {
    bool pass, run;
    int depth, screen;  // of a pass
    int draw, hole;     // of a run
};

Offensive_Play_Facts Get_Offensive_Play_Facts(int offense, int play) {
    Offensive_Play_Facts f{};
    f.pass = Is_Pass_Play(offense, play) != 0;
    f.run = !f.pass && Is_Run_Play(offense, play) != 0;
    if (f.pass) {
        f.depth = Get_Play_Route_Depth_Target(offense, play);
        f.screen = Is_Screen_Pass_Play(offense, play);
    } else if (f.run) {
        f.draw = Get_Offensive_Play_Type(offense, play) == PLAY_DRAW;
        f.hole = Get_Offensive_Play_Run_Hole(offense, play);
    }
    return f;
}

// The values one defensive play already has against a route depth or a hole.
struct Rating_Memo {
    static constexpr int LOWEST_DEPTH = -20;
    static constexpr int DEPTHS = 80;
    static constexpr int HOLES = 12;  // -1 .. 10
    float pressure[DEPTHS][2];
    bool has_pressure[DEPTHS][2] = {};
    int run[2][HOLES];
    bool has_run[2][HOLES] = {};
};

// spots: the defensive play's spots read once for the whole table, or null.
float Pressure(const Offensive_Play_Facts& o, int defense, int d, const Defensive_Play_Spots* spots) {
    return spots ? Get_Route_Pass_Pressure_At(*spots, o.depth, o.screen, defense, d)
                 : Get_Route_Pass_Pressure(o.depth, o.screen, defense, d);
}

int Run_Defense(const Offensive_Play_Facts& o, int defense, int d, const Defensive_Play_Spots* spots) {
    return spots ? Get_Hole_Run_Defense_At(*spots, o.draw, o.hole, defense, d)
                 : Get_Hole_Run_Defense(o.draw, o.hole, defense, d);
}

float Memo_Pressure(const Offensive_Play_Facts& o, int defense, int d, Rating_Memo* memo,
                    const Defensive_Play_Spots* spots) {
    int k = o.depth - Rating_Memo::LOWEST_DEPTH;
    if (!memo || k < 0 || k >= Rating_Memo::DEPTHS)
        return Pressure(o, defense, d, spots);
    int s = o.screen ? 1 : 0;
    if (!memo->has_pressure[k][s]) {
        memo->pressure[k][s] = Pressure(o, defense, d, spots);
        memo->has_pressure[k][s] = true;
    }
    return memo->pressure[k][s];
}

int Memo_Run(const Offensive_Play_Facts& o, int defense, int d, Rating_Memo* memo, const Defensive_Play_Spots* spots) {
    int k = o.hole + 1;
    if (!memo || k < 0 || k >= Rating_Memo::HOLES)
        return Run_Defense(o, defense, d, spots);
    if (!memo->has_run[o.draw][k]) {
        memo->run[o.draw][k] = Run_Defense(o, defense, d, spots);
        memo->has_run[o.draw][k] = true;
    }
    return memo->run[o.draw][k];
}

int Rate_With_Focus(const Offensive_Play_Facts& o, int defense, int d, float focus, Rating_Memo* memo,
                    const Defensive_Play_Spots* spots = nullptr) {
    // Single precision throughout.
    if (o.pass) {
        float v = Memo_Pressure(o, defense, d, memo, spots) * 1000.0f;
        if (focus < 1000.0f)
            v = v * focus / 1000.0f;
        return static_cast<int>(v);
    }
    if (o.run) {
        float v = static_cast<float>(Memo_Run(o, defense, d, memo, spots)) / 1000.0f * 1000.0f;
        if (focus > 1000.0f)
            v = v * 1000.0f / focus;
        return static_cast<int>(v);
    }
    return 1000;
}

// The values a defensive play of a listed formation has against each route depth and hole,
// kept across games. They read nothing but the play's formation and its eleven roles (and
// the constant formation tables), so the memo is keyed by exactly those: a play whose
// formation or roles change is looked up under its new shape, and nothing else can make a
// kept value stale. A play whose rating wrote to the log (a role outside the tables) is
// not kept, so it logs again in every game as it always has.
using Play_Shape = std::array<int32_t, 12>;  // the formation, then the roles

Play_Shape Shape_Of(const DEFENSIVE_PLAY* play) {
    Play_Shape shape;
    shape[0] = play->formation;
    std::memcpy(shape.data() + 1, play->roles, sizeof play->roles);
    return shape;
}

// A league holds at most a few hundred distinct plays; a memo grown past this (a user
// editing plays for a long session) starts over.
constexpr size_t MOST_KEPT_SHAPES = 4096;
std::map<Play_Shape, Rating_Memo> kept_ratings;

int Rate_Facts(const Offensive_Play_Facts& o, int defense, int d, Rating_Memo* memo) {
    if (!Is_Valid_Defensive_Play(defense, d))
        return 0;
    float focus = static_cast<float>(Get_Defensive_Formation_Pass_Focus(Get_Defensive_Play_Formation(defense, d)));
    return Rate_With_Focus(o, defense, d, focus, memo);
}
}  // namespace

float Get_Run_Pass_Mix_Factor(const GAME_STRUCTURE* game) {
    int side = Get_Offense_Side(game);
    int runs = game->team_game_totals[side][5];
    int passes = game->team_game_totals[side][7];
    float snaps = static_cast<float>(std::max(runs + passes, 1));
    float ratio = static_cast<float>(passes) / snaps;
    float f = 1.0f;
    if (ratio > 0.65f)
        f = static_cast<float>(2.0 - (1.0 - static_cast<double>(ratio)) / 0.35);
    else if (ratio < 0.55f)
        f = ratio / 0.55f;
    f = std::max(f, 1.0f - snaps / 10.0f);
    return std::min(f, 1.0f + snaps / 10.0f);
}

int Set_Team_Formations(GAME_STRUCTURE* game) {
    int to_goal = game->to_goal;
    int distance = std::min<int>(game->to_go, to_goal);
    int lead = game->score[Get_Defense_Side(game)] - game->score[Get_Offense_Side(game)];
    bool close = lead <= 3 || game->elapsed < HALF_LENGTH;
    int range = Get_Field_Goal_Range(game);
    int mix = static_cast<int>(Get_Run_Pass_Mix_Factor(game) * 10.0f);
    int down = Get_Game_Down_Byte(game);
    if (game->elapsed >= REGULATION_SECONDS && down >= 0 && down <= 3 && to_goal < range / 2)
        return FORMATION_FIELD_GOAL_DEFENSE;
    if (to_goal == 1)
        return FORMATION_4_4;
    if (to_goal == 2)
        return FORMATION_5_2;
    if (Get_Time_Left_In_Game(game) < 120 && Get_Game_Period(game) == 4 && lead > 0 && to_goal >= (close ? 50 : 30))
        return FORMATION_PREVENT;
    distance += (Is_Hurry_Up(game) && to_goal > 10 ? 3 : 0) + (mix - 10) / 2;
    switch (down) {
    case 0:
        return First_Down_Formation(distance);
    case 1:
        return Second_Down_Formation(distance);
    case 2:
    case 3:
        return Late_Down_Formation(distance);
    case DOWN_KICKOFF:
    case DOWN_FREE_KICK:
        return FORMATION_KICKOFF_RETURN_UNIT;
    case CONVERSION_ATTEMPT:
        return FORMATION_4_4;
    default:
        Message_Box_Printf("Set_Team_Formations()", "Unrecognized Down Flag: %d", down);
        return -1;
    }
}

namespace {
// The table of the offense's plays against the defense's.
void Build_Matchup_Table(TNUM offense, TNUM defense) {
    // The table and every call of the game read both playbooks: a book that lost all its
    // plays is given the default one, the team's other book kept.
    Check_Team_Playbook(offense);
    Check_Team_Playbook(defense);
    Offensive_Play_Facts plays[OFFENSIVE_PLAYS];
    for (int o = 0; o < OFFENSIVE_PLAYS; ++o)
        plays[o] = Get_Offensive_Play_Facts(offense, o);
    for (int d = 0; d < DEFENSIVE_PLAYS; ++d) {
        // Many offensive plays share a route depth or a hole: each value is rated once. So
        // is the defensive play's pass focus, unless reading it logs (a formation outside
        // the defensive ones), when it is read for every offensive play as it always was.
        bool valid = Is_Valid_Defensive_Play(defense, d);
        int formation = valid ? Get_Defensive_Play_Formation(defense, d) : 0;
        if (valid && Is_Defensive_Formation(formation)) {
            float focus = static_cast<float>(Get_Defensive_Formation_Pass_Focus(formation));
            Play_Shape shape = Shape_Of(Get_Defensive_Play_Record(defense, d));
            // The kept values are rated into in place. Values rated while the log was
            // written to are forgotten again (a new shape's entry is dropped, a kept one
            // has its known marks put back), so they are rated, and logged, anew next time.
            auto kept = kept_ratings.find(shape);
            bool added = kept == kept_ratings.end();
            if (added) {
                if (kept_ratings.size() >= MOST_KEPT_SHAPES)
                    kept_ratings.clear();
                kept = kept_ratings.emplace(shape, Rating_Memo{}).first;
            }
            Rating_Memo& in_place = kept->second;
            bool had_pressure[Rating_Memo::DEPTHS][2];
            bool had_run[2][Rating_Memo::HOLES];
            std::memcpy(had_pressure, in_place.has_pressure, sizeof had_pressure);
            std::memcpy(had_run, in_place.has_run, sizeof had_run);
            unsigned lines = Get_Log_Line_Count();
            Defensive_Play_Spots spots;
            Read_Defensive_Play_Spots(defense, d, &spots);
            for (int o = 0; o < OFFENSIVE_PLAYS; ++o)
                matchup[o][d] = Rate_With_Focus(plays[o], defense, d, focus, &in_place, &spots);
            if (Get_Log_Line_Count() != lines) {
                if (added) {
                    kept_ratings.erase(kept);
                } else {
                    std::memcpy(in_place.has_pressure, had_pressure, sizeof had_pressure);
                    std::memcpy(in_place.has_run, had_run, sizeof had_run);
                }
            }
        } else {
            Rating_Memo memo;
            for (int o = 0; o < OFFENSIVE_PLAYS; ++o)
                matchup[o][d] = Rate_Facts(plays[o], defense, d, &memo);
        }
    }
    // Each column is scaled so that its average over the team's own 54 plays is 1000.
    for (int d = 0; d < DEFENSIVE_PLAYS; ++d) {
        int sum = 0;
        for (int o = 0; o < STORED_OFFENSIVE_PLAYS; ++o)
            sum += matchup[o][d];
        int factor = Round_Mul_Div(54000000, 1, sum);
        for (int o = 0; o < STORED_OFFENSIVE_PLAYS; ++o)
            matchup[o][d] = Mul_Div_1000(matchup[o][d], factor);
    }
}
}  // namespace

void Build_Play_Matchup_Table(GAME_STRUCTURE* game) {
    Build_Matchup_Table(game->offense, Get_Game_Defense_Team(game));
}

void Rebuild_Play_Matchup_Table(const GAME_STRUCTURE* game) {
    // Whoever has the ball now, the table is the kicking team's plays against the
    // receivers' defense, as the opening kickoff built it.
    int kicking = 1 - Get_Coin_Toss_Winner_Side(game);
    Build_Matchup_Table(Get_Side_Team(game, kicking), Get_Side_Team(game, 1 - kicking));
}

int Get_Play_Matchup(int offensive_play, int defensive_play) {
    if (offensive_play < 0 || offensive_play >= OFFENSIVE_PLAYS || defensive_play < 0 || defensive_play >= DEFENSIVE_PLAYS)
        return 0;
    return matchup[offensive_play][defensive_play];
}

int Rate_Defensive_Play_Against(int offense, int offensive_play, int defense, int defensive_play) {
    return Rate_Facts(Get_Offensive_Play_Facts(offense, offensive_play), defense, defensive_play, nullptr);
}

int Find_Defensive_Play(GAME_STRUCTURE* game) {
    TNUM defense = Get_Game_Defense_Team(game);
    int threat = Get_Snap_Receiver_Threat(game);
    unsigned checked = Get_Log_Line_Count();
    int predicted[PREDICTED_CALLS];
    for (int& call : predicted)
        call = Call_Predicted_Offensive_Play(game, checked);
    int situation = Set_Team_Formations(game);
    bool fit_in_use = Is_Defensive_Formation(situation);
    int situation_focus = fit_in_use ? Get_Defensive_Formation_Pass_Focus(situation) : 0;
    // The defense's front, for the system match of each play's formation.
    int front = defense >= 0 && defense < TOTAL_NUMBER_OF_TEAMS ? Get_Team_Stat(defense, TEAM_DEFENSIVE_FRONT) : 0;
    // Each play's product of its matchups with the five predictions, prediction by
    // prediction across all thirty plays, so the thirty products advance side by side.
    // 1000 x m / 1000 is m exactly: the first factor needs no rounding; once a product is
    // 0 it stays 0.
    int g[DEFENSIVE_PLAYS];
    for (int d = 0; d < DEFENSIVE_PLAYS; ++d)
        g[d] = Matchup(predicted[0], d);
    for (int k = 1; k < PREDICTED_CALLS; ++k) {
        static const int NO_MATCHUPS[DEFENSIVE_PLAYS] = {};
        const int* row = predicted[k] >= 0 && predicted[k] < OFFENSIVE_PLAYS ? matchup[predicted[k]] : NO_MATCHUPS;
        // Factors of 0..65535 (as they nearly always are) multiply and round within 32 bits,
        // thirty at a time; any other goes through Mul_Div_1000.
        uint32_t bits = 0;
        for (int d = 0; d < DEFENSIVE_PLAYS; ++d)
            bits |= static_cast<uint32_t>(g[d]) | static_cast<uint32_t>(row[d]);
        if (bits < 65536u) {
            for (int d = 0; d < DEFENSIVE_PLAYS; ++d)
                g[d] = static_cast<int>((static_cast<uint32_t>(g[d]) * static_cast<uint32_t>(row[d]) + 500u) / 1000u);
        } else {
            for (int d = 0; d < DEFENSIVE_PLAYS; ++d)
                g[d] = Mul_Div_1000(g[d], row[d]);
        }
    }
    // The situation's row of the fits, when it is a formation of the table.
    const int* fits = fit_in_use ? Get_Focus_Fits().fit[situation - FIRST_DEFENSIVE_FORMATION] : nullptr;
    int totals[DEFENSIVE_PLAYS];
    int total = 0;
    for (int d = 0; d < DEFENSIVE_PLAYS; ++d) {
        const DEFENSIVE_PLAY* play = Get_Defensive_Play_Record(defense, d);
        int formation = play->formation;
        // A formation of the table is read from it here; any other goes through the
        // readers, which log it.
        bool listed = formation >= FIRST_DEFENSIVE_FORMATION && formation <= LAST_DEFENSIVE_FORMATION;
        const int* row = listed ? DEFENSIVE_FORMATION_MATCH[formation - FIRST_DEFENSIVE_FORMATION] : nullptr;
        int fit = 1000;
        if (fit_in_use) {
            if (listed) {
                fit = fits[formation - FIRST_DEFENSIVE_FORMATION];
            } else {
                // Get_Formation_Pass_Focus_Match with the situation's focus read once.
                int gap = std::abs(situation_focus - Get_Defensive_Formation_Pass_Focus(formation));
                fit = Round_Mul_Div(1000, std::max(0, 150 - gap), 150);
            }
        }
        int front_match = listed ? row[front == 1 ? 1 : 0] : Get_Defensive_Formation_System_Match(front, formation);
        int w = Mul_Div_1000(fit, g[d]);
        w = Mul_Div_1000(front_match, w);
        // Has_Double_Team_Role, read from the record in hand: all eleven roles looked at
        // together rather than one by one.
        if (threat > 0) {
            bool double_team = false;
            for (int slot = 0; slot < 11; ++slot)
                double_team |= play->roles[slot] == ROLE_DOUBLE_TEAM;
            if (double_team)
                w *= threat + 1;
        }
        total += w;
        totals[d] = total;
    }
    Get_Random_Number();
    double u = Get_Random_Fraction();
    if (total == 0)
        return Named_Defensive_Play_From(defense, std::min(static_cast<int>(u * DEFENSIVE_PLAYS), DEFENSIVE_PLAYS - 1));
    return Pick_By_Running_Total(totals, DEFENSIVE_PLAYS, static_cast<int>(u * total));
}

int Get_Defensive_Play_Redundancy_Modifier(const GAME_STRUCTURE* game, int defensive_play) {
    int n = Get_Defensive_Play_Call_Count(Get_Defense_Side(game), defensive_play) + 50;
    int m = Round_Mul_Div(50000, 1, n);
    if (m < 0)
        Log_Error("Negative nModifier calculated by Get_Defensive_Play_Redundancy_Modifier()");
    return std::max(m, REDUNDANCY_FLOOR);
}

int Get_Defensive_Formation_System_Match(int front, int formation) {
    if (!Is_Defensive_Formation(formation)) {
        Log_Error("Invalid formation in Get_Defensive_Formation_System_Match(%d, [%d])", front, formation);
        return 500;
    }
    // A stored front other than "3-4" is read as "4-3".
    return DEFENSIVE_FORMATION_MATCH[formation - FIRST_DEFENSIVE_FORMATION][front == 1 ? 1 : 0];
}

int Get_Team_Defensive_System_Match(int team, int formation) {
    int front = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT) : 0;
    return Get_Defensive_Formation_System_Match(front, formation);
}

int Get_Defensive_Formation_Pass_Focus(int formation) {
    if (!Is_Defensive_Formation(formation)) {
        Log_Error("Invalid nFormation in Get_Defensive_Formation_Pass_Focus()");
        return 1000;
    }
    return DEFENSIVE_FORMATION_MATCH[formation - FIRST_DEFENSIVE_FORMATION][2];
}

int Get_Formation_Pass_Focus_Match(int formation_a, int formation_b) {
    int gap = std::abs(Get_Defensive_Formation_Pass_Focus(formation_a) - Get_Defensive_Formation_Pass_Focus(formation_b));
    return Round_Mul_Div(1000, std::max(0, 150 - gap), 150);
}

int Is_Defensive_Formation(int formation) {
    return formation >= FIRST_DEFENSIVE_FORMATION && formation <= LAST_DEFENSIVE_FORMATION;
}
