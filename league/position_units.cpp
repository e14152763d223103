// Position units. A player whose overall at his place reads below 25 has broken ratings:
// they are made anew before he is valued. A place the team cannot fill is worth nothing.
#include "league/position_units.h"

#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "players/player_creation.h"
#include "players/player_value.h"

namespace {
// Lies below every position code, so it cannot be taken for one. It must be tested before a
// contributor's position is used as an index into PARS.
constexpr int RETURNER = -1;
constexpr int RETURNER_PAR = 1000;

struct CONTRIBUTOR {
    int position;  // RETURNER: the returner slot given as depth
    int depth;
    int weight;    // percent
};
// A unit with fewer than five contributors leaves the rest zeroed. Such an entry looks like the
// first quarterback, and only its weight of 0 tells the rating loop to skip it.
struct UNIT {
    CONTRIBUTOR contributors[5];
};
// The row number is the unit number callers pass. The weights of each row add up to 100.
const UNIT UNITS[TEAM_POSITION_UNITS] = {
    {{{POS_QB, 0, 80}, {POS_QB, 1, 15}, {POS_QB, 2, 5}}},
    {{{POS_RB, 0, 65}, {POS_RB, 1, 15}, {POS_FB, 0, 10}, {POS_RB, 2, 7}, {POS_RB, 3, 3}}},
    {{{POS_TE, 0, 55}, {POS_TE, 1, 25}, {POS_TE, 2, 15}, {POS_TE, 3, 5}}},
    {{{POS_WR, 0, 35}, {POS_WR, 1, 30}, {POS_WR, 2, 20}, {POS_WR, 3, 10}, {POS_WR, 4, 5}}},
    {{{POS_T, 0, 20}, {POS_G, 0, 20}, {POS_C, 0, 20}, {POS_G, 1, 20}, {POS_T, 1, 20}}},
    {{{POS_DE, 0, 25}, {POS_DT, 0, 20}, {POS_DT, 1, 20}, {POS_DE, 1, 25}, {POS_DE, 2, 10}}},
    {{{POS_LB, 0, 25}, {POS_LB, 1, 25}, {POS_LB, 2, 25}, {POS_LB, 3, 15}, {POS_LB, 4, 10}}},
    {{{POS_CB, 0, 40}, {POS_CB, 1, 40}, {POS_CB, 2, 10}, {POS_CB, 3, 7}, {POS_CB, 4, 3}}},
    {{{POS_S, 0, 40}, {POS_S, 1, 40}, {POS_S, 2, 10}, {POS_S, 3, 7}, {POS_S, 4, 3}}},
    {{{RETURNER, 0, 25}, {RETURNER, 1, 25}, {POS_TE, 2, 20}, {POS_S, 3, 15}, {POS_CB, 3, 15}}},
    {{{POS_K, 0, 95}, {POS_K, 1, 5}}},
    {{{POS_P, 0, 95}, {POS_P, 1, 5}}},
};
// Indexed by position code, in the order of POSITION_CODE.
constexpr int PARS[NUMBER_OF_POSITIONS] = {1750, 1100, 500, 300, 1000, 900, 900, 900, 400, 200, 700, 800, 750, 300, 300};

int unit_cache[TOTAL_NUMBER_OF_TEAMS][TEAM_POSITION_UNITS];
// The cache starts out as zeros, which would pass for finished ratings. This flag makes the first
// request fill it with -1, the mark for not yet computed.
bool cache_cleared = false;

// Rounds halves away from zero: 15 percent of 1750 is 262.5 and gives 263, and its negative gives
// -263. The product is 64-bit so that a large value cannot overflow.
int Round_Percent(int value, int weight) {
    long long product = (long long)value * weight;
    return (int)(product >= 0 ? (product + 50) / 100 : -((-product + 50) / 100));
}

// Not a pure read: ratings below 25 are generated again and the player keeps the new ones. An
// unfilled place gives 0, but its par still counts, which pulls the unit down.
int Contributor_Value(int team, const CONTRIBUTOR& c) {
    TNUM t = static_cast<TNUM>(team);
    if (c.position == RETURNER)
        return Get_Player_Stat(t, Get_Team_Returner(team, c.depth), SEASON_PROJECTION, 302 + c.depth);
    INDEX slot = Find_Team_Position_Player(t, c.position, c.depth);
    if (slot == NO_PLAYER)
        return 0;
    float x = Get_Position_Overall_Rating(t, slot, c.position);
    if (x < 25.0f) {
        Generate_Player_Ratings(t, slot);
        x = Get_Position_Overall_Rating(t, slot, c.position);
    }
    // The fraction is dropped before valuing, so 67.9 is worth the same as 67.
    return Get_Rating_Value(t, slot, static_cast<float>(static_cast<int>(x)));
}
}  // namespace

int Unit_Rating_From_Worth(int worth, int par) {
    if (par == 0)
        return 700;
    // Adding half the divisor before dividing rounds to the nearest. The negative branch rounds
    // downward because integer division would cut toward zero: worth -500 at par 1000 gives -150,
    // so 550.
    long long twice = 2LL * 300 * worth + par;
    return 700 + (int)(twice >= 0 ? twice / (2LL * par) : -((-twice + 2LL * par - 1) / (2LL * par)));
}

void Clear_Position_Unit_Cache() {
    for (auto& team : unit_cache)
        for (int& value : team)
            value = -1;
    cache_cleared = true;
}

int Get_Team_Position_Unit_Rating(int team, int unit) {
    if (unit < 0 || unit >= TEAM_POSITION_UNITS || team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    if (!cache_cleared)
        Clear_Position_Unit_Cache();
    if (unit_cache[team][unit] != -1)
        return unit_cache[team][unit];
    int worth = 0, par = 0;
    for (const CONTRIBUTOR& c : UNITS[unit].contributors) {
        if (c.weight == 0)
            continue;
        // Worth and par are rounded per contributor in the same way. The quarterbacks' par is 1400
        // + 263 + 88 = 1751, not 1750.
        worth += Round_Percent(Contributor_Value(team, c), c.weight);
        par += Round_Percent(c.position == RETURNER ? RETURNER_PAR : PARS[c.position], c.weight);
    }
    int rating = Unit_Rating_From_Worth(worth, par);
    unit_cache[team][unit] = rating;
    return rating;
}

// Rates every team of the league for the average, which fills the cache for this unit. A team at
// the average gets 1100, and one at 900 against an average of 1000 gets 990.
int Get_Relative_Unit_Rating(int team, int unit) {
    int teams = Get_Number_Of_Teams();
    if (teams <= 0)
        return 0;
    long long sum = 0;
    for (int t = 0; t < teams; ++t)
        sum += Get_Team_Position_Unit_Rating(t, unit);
    int average = (int)(sum / teams);
    return average == 0 ? 0 : Round_Mul_Div(Get_Team_Position_Unit_Rating(team, unit), 1100, average);
}
