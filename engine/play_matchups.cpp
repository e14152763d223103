// Coverage and pass-rush matchups. The depth D of a pass is the depth average of its
// primary receiver's route; a defender's spot in the formation moves his coverage value a
// little (deeper and wider covers more). The values are single precision except where a
// constant was carried as a widened single (the long literals below): those terms are
// summed in double and each defender's share is rounded back to single.
#include "engine/play_matchups.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/defensive_play_calling.h"
#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/random.h"

namespace {
// Rates a defensive call against an offensive one as coverage, pass rush and run defense, by
// adding one share per defender to a neutral base and flooring the result. A share depends on the
// defender's role and, for coverage and runs, on his spot. Spots come either from a
// Defensive_Play_Spots filled once by Read_Defensive_Play_Spots or from the formation on demand.
// Roles are always read from the play record, so saved spots must belong to the same defense and
// call that are passed with them. The functions taking a game also scale by the two calls'
// redundancy modifiers.
constexpr int DEFENDERS = 11;
constexpr float LEAST_FACTOR = 0.1f;

// The coverage term of a responsibility against a pass of depth D.
double Coverage_Term(int role, int depth, bool screen) {
    float d = static_cast<float>(depth);
    switch (role) {
    case 0: case 1: case 2: case 3:
        // Roles 0..6 take away from coverage at every depth; among them only 0..3 cost more on a
        // screen.
        return screen ? -0.105f : -0.065f;
    case 4: case 5:
        return -0.105f;
    case 6:
        return -0.175f;
    case 7:
        return screen ? static_cast<double>(-0.045f) : static_cast<double>(d * -0.005f) - 0.10000000149011612;
    case 8:
        // Breaks even at depth 5 and grows from there: depth 20 gives 0.44 - 0.11 = 0.33.
        return static_cast<double>(d * 0.022f) - 0.10999999940395355;
    case 9:
        // Best at depth 5 and weaker on both sides of it: depth 15 gives 0.29 - 10 * 0.025 = 0.04.
        return 0.28999999165534973 - static_cast<double>(static_cast<float>(std::abs(5 - depth)) * 0.025f);
    case 10:
        return screen ? static_cast<double>(0.025f) : 0.2199999988079071 - static_cast<double>(d * 0.01f);
    case 11:
        return screen ? 0.185f : 0.105f;
    case 12:
        // Peaks at depth 3 with 0.25; at depth 13 it is down to 0.25 - 0.15 = 0.10.
        return 0.25f - static_cast<float>(std::abs(3 - depth)) * 0.015f;
    case 13:
        return 0.18f - d * 0.005f;
    case 14:
        return 0.12f;
    case 15:
        return 0.17f - d * 0.005f;
    case 16:
        return d * 0.005f + 0.07f;
    case 17:
        // The steepest fall with depth: 0.11 at depth 10, and below zero from depth 18 on.
        return 0.26f - d * 0.015f;
    case 18:
        return 0.08f - d * 0.002f;
    default:
        Log_Error("Unhandled defensive responsbility in Get_Pass_Coverage_Multiplier()");
        // An unknown role is logged and adds nothing, so the defender still counts through his
        // spot.
        return 0.0;
    }
}

// Terms are in thousandths, matching the base of 1000 in Rush_Of.
float Rush_Term(int role, int depth, bool screen) {
    switch (role) {
    case 0:
        return screen ? 0.0f : static_cast<float>((depth + 30) * 3);
    case 1: case 2: case 3:
        // Longer passes give rushers more time. Against role 0 the terms meet at depth 5, both
        // 105; at depth 10 this one is 130 and role 0 has 120. On a screen both are 0.
        return screen ? 0.0f : static_cast<float>((depth + 16) * 5);
    case 4: case 5:
        return 50.0f;
    case 6: case 7:
        return -150.0f;
    case 8: case 9: case 10: case 11:
        return -40.0f;
    case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        return -50.0f;
    default:
        Log_Error("Unhandled defensive responsbility in Get_Pass_Rush_Multiplier()");
        return 0.0f;
    }
}

// A defender's term against a run at hole H (offset X, his spot x). Against a draw the
// rushers are caught upfield: their term drops by a fixed amount below the one they have
// against other runs.
int Run_Term(int role, bool draw, int hole, int offset, int x) {
    switch (role) {
    case 0:
        return draw ? -60 - 100 : -60;
    case 1: case 3:
        return draw ? -70 - 120 : -70;
    case 2:
        return draw ? -70 : -50;
    case 4: case 5:
        return draw ? 50 : 25;
    case 6:
        // Falls as the hole number rises, while role 7 climbs by the same step: at hole 4 they
        // give 90 and 60 on an ordinary run, and at hole 5 both give 75.
        return (draw ? 300 : 150) - 15 * hole;
    case 7:
        return 15 * hole + (draw ? 225 : 0);
    case 8:
        return -80;
    case 9: case 10: case 15: case 17:
        return -35;
    case 11:
        // Helps only when he lines up on the hole's side; a zero for either position counts as the
        // same side.
        return x * offset >= 0 ? 15 * hole : -70;
    case 12: case 13: case 14: case 16: case 18:
        return -60;
    default:
        Log_Error("Unhandled defensive responsbility in Get_Game_Pass_Rush_Multiplier()");
        return 0;
    }
}

float Modifier_Ratio(const GAME_STRUCTURE* game, int offensive_play, int defensive_play) {
    // Above 1 when the defense's modifier is the larger: 1000 against 800 gives 1.25. The
    // offense's modifier is the divisor and must not be 0.
    return static_cast<float>(Get_Defensive_Play_Redundancy_Modifier(game, defensive_play)) /
           static_cast<float>(Get_Offensive_Play_Redundancy_Modifier(game, offensive_play));
}
}  // namespace

namespace {
// The part of a defender's coverage share that his spot gives.
double Coverage_Base(double x, double y) {
    // Zero when x + y is 10; x = 20 and y = 5 give 25 * 0.004 - 0.04 = 0.06.
    return (x + y) * 0.004000000189989805 - 0.03999999910593033;
}

// A defender's spot: from the spots read before, else asked for now.
struct Spot_Source {
    // Borrowed, and may be null; null or unread spots make both methods ask the formation table.
    const Defensive_Play_Spots* spots;
    int formation;

    double Base(int slot) const {
        if (spots && spots->read)
            return spots->coverage_base[slot];
        double x, y;
        Get_Formation_Coordinate(formation, slot, &x, &y);
        return Coverage_Base(x, y);
    }
    // The coordinates are cut toward zero exactly as Read_Defensive_Play_Spots does, so saved and
    // fresh spots give the same run defense.
    void Spot(int slot, int* x, int* y) const {
        if (spots && spots->read) {
            *x = spots->x[slot];
            *y = spots->y[slot];
            return;
        }
        double fx, fy;
        Get_Formation_Coordinate(formation, slot, &fx, &fy);
        *x = static_cast<int>(fx);
        *y = static_cast<int>(fy);
    }
};

float Coverage_From(const DEFENSIVE_PLAY* play, int depth, bool screen, const Spot_Source& source) {
    float sum = 1.0f;
    for (int slot = 0; slot < DEFENDERS; ++slot) {
        double share = source.Base(slot) + Coverage_Term(play->roles[slot], depth, screen);
        sum += static_cast<float>(share);
    }
    // The floor matters with many negative roles: eleven defenders in role 6 alone add -1.925,
    // which would take the sum below zero.
    return std::max(sum, LEAST_FACTOR);
}

float Coverage_Of(const DEFENSIVE_PLAY* play, int depth, bool screen) {
    return Coverage_From(play, depth, screen, Spot_Source{nullptr, play->formation});
}

// Four rushers in roles 1..3 at depth 10 add 520 and seven men at -50 take off 350, giving 1170 /
// 1000 = 1.17. On a screen the rushers add nothing and the result is 0.65.
float Rush_Of(const DEFENSIVE_PLAY* play, int depth, bool screen) {
    float sum = 1000.0f;
    for (int slot = 0; slot < DEFENDERS; ++slot)
        sum += Rush_Term(play->roles[slot], depth, screen);
    return std::max(sum / 1000.0f, LEAST_FACTOR);
}
}  // namespace

float Get_Pass_Coverage_Multiplier(int offense, int offensive_play, int defense, int defensive_play) {
    return Coverage_Of(Get_Defensive_Play_Record(defense, defensive_play),
                       Get_Play_Route_Depth_Target(offense, offensive_play), Is_Screen_Pass_Play(offense, offensive_play));
}

float Get_Pass_Rush_Multiplier(int offense, int offensive_play, int defense, int defensive_play) {
    return Rush_Of(Get_Defensive_Play_Record(defense, defensive_play), Get_Play_Route_Depth_Target(offense, offensive_play),
                   Is_Screen_Pass_Play(offense, offensive_play));
}

float Get_Pass_Pressure_Factor(int offense, int offensive_play, int defense, int defensive_play) {
    return Get_Route_Pass_Pressure(Get_Play_Route_Depth_Target(offense, offensive_play),
                                   Is_Screen_Pass_Play(offense, offensive_play), defense, defensive_play);
}

void Read_Defensive_Play_Spots(int defense, int defensive_play, Defensive_Play_Spots* spots) {
    const DEFENSIVE_PLAY* play = Get_Defensive_Play_Record(defense, defensive_play);
    // A formation outside the table leaves the other fields unset, so users must test read before
    // touching them; those here then fall back on the play record.
    spots->read = play->formation >= 0 && play->formation < NUMBER_OF_FORMATIONS;
    if (!spots->read)
        return;
    for (int slot = 0; slot < DEFENDERS; ++slot) {
        double x, y;
        Get_Formation_Coordinate(play->formation, slot, &x, &y);
        // Taken from the full coordinates, before the truncation that the run figures get; using
        // the saved integers would shift the coverage values.
        spots->coverage_base[slot] = Coverage_Base(x, y);
        spots->x[slot] = static_cast<int>(x);
        spots->y[slot] = static_cast<int>(y);
    }
    spots->double_team = Has_Double_Team_Role(defense, defensive_play) != 0;
}

float Get_Route_Pass_Pressure(int depth, int screen, int defense, int defensive_play) {
    Defensive_Play_Spots unread;
    // Only the flag needs a value, since the other fields are consulted only when it is true.
    unread.read = false;
    return Get_Route_Pass_Pressure_At(unread, depth, screen, defense, defensive_play);
}

float Get_Route_Pass_Pressure_At(const Defensive_Play_Spots& spots, int depth, int screen, int defense,
                                 int defensive_play) {
    const DEFENSIVE_PLAY* play = Get_Defensive_Play_Record(defense, defensive_play);
    float coverage = Coverage_From(play, depth, screen, Spot_Source{&spots, play->formation});
    float rush = Rush_Of(play, depth, screen);
    // A double team adds 0.05 to coverage, worth 3 * 0.05 / 5 = 0.03 in the final factor.
    if (spots.read ? spots.double_team : Has_Double_Team_Role(defense, defensive_play) != 0)
        coverage += 0.05f;
    // Coverage and rush weigh the same, and the -1 keeps neutral at neutral: 1 and 1 give (3 + 3 -
    // 1) / 5 = 1. Coverage 1.2 with rush 1.1 gives 1.18.
    float f = (3.0f * coverage + 3.0f * rush - 1.0f) / 5.0f;
    if (depth < 12)
        f += static_cast<float>(12 - depth) * 0.007f;
    return std::max(f, LEAST_FACTOR);
}

int Get_Game_Pass_Rush_Multiplier(int offense, int offensive_play, int defense, int defensive_play) {
    return Get_Hole_Run_Defense(Get_Offensive_Play_Type(offense, offensive_play) == PLAY_DRAW,
                                Get_Offensive_Play_Run_Hole(offense, offensive_play), defense, defensive_play);
}

int Get_Hole_Run_Defense(int draw, int hole, int defense, int defensive_play) {
    Defensive_Play_Spots unread;
    unread.read = false;
    return Get_Hole_Run_Defense_At(unread, draw, hole, defense, defensive_play);
}

int Get_Hole_Run_Defense_At(const Defensive_Play_Spots& spots, int draw, int hole, int defense, int defensive_play) {
    int offset = Get_Run_Hole_Offset(hole);
    const DEFENSIVE_PLAY* play = Get_Defensive_Play_Record(defense, defensive_play);
    Spot_Source source{&spots, play->formation};
    int sum = 1000;
    for (int slot = 0; slot < DEFENDERS; ++slot) {
        int x, y;
        source.Spot(slot, &x, &y);
        int g = Run_Term(play->roles[slot], draw, hole, offset, x);
        int a = std::abs(offset - x);
        // Being near the line and near the hole raises his value; a is the sideways distance to
        // the hole.
        int v = 3 * (10 - y - a) + g;
        // Distance also scales the whole value, penalties included: by 1.5 at the hole, 1 at 5
        // away and 0.5 at 20 away. With y = 2, a = 0 and a term of -60, v is 24 - 60 = -36 and the
        // share -54. As a is never negative, the divisor is at least 10.
        sum += Round_Mul_Div(v, 15, a + 10);
    }
    // Rescales so that a sum of 900 reads as 1000; the floor of 100 is LEAST_FACTOR in
    // thousandths.
    return std::max(Round_Mul_Div(sum, 1000, 900), 100);
}

// The ratio is applied after the coverage floor, so the product can drop below 0.1.
float Get_Play_Coverage_Factor(const GAME_STRUCTURE* game, int offensive_play, int defensive_play) {
    return Modifier_Ratio(game, offensive_play, defensive_play) *
           Get_Pass_Coverage_Multiplier(game->offense, offensive_play, Get_Game_Defense_Team(game), defensive_play);
}

float Get_Play_Rush_Factor(const GAME_STRUCTURE* game, int offensive_play, int defensive_play) {
    return Modifier_Ratio(game, offensive_play, defensive_play) *
           Get_Pass_Rush_Multiplier(game->offense, offensive_play, Get_Game_Defense_Team(game), defensive_play);
}

float Get_Play_Run_Defense_Factor(const GAME_STRUCTURE* game, int offensive_play, int defensive_play) {
    int value = Get_Game_Pass_Rush_Multiplier(game->offense, offensive_play, Get_Game_Defense_Team(game), defensive_play);
    float m = Modifier_Ratio(game, offensive_play, defensive_play) * (static_cast<float>(value) / 1000.0f);
    const float hi = static_cast<float>(std::sqrt(1.4199999570846558));
    const float lo = static_cast<float>(std::sqrt(0.7042253613471985));
    // Beyond about 1.19 or below about 0.84 only half of the excess counts, which avoids a jump at
    // the threshold: 1.4 becomes about 1.30 and 0.6 about 0.72.
    if (m > hi)
        m = (hi + m) * 0.5f;
    else if (m < lo)
        m = (lo + m) * 0.5f;
    // The limits are reciprocals of each other (1 / 1.42 is about 0.704), so either side's
    // advantage is capped by the same proportion.
    return std::clamp(m, 0.70422536f, 1.42f);
}
