// A new team starts as "[Empty Team]" in a 55,000-seat open-air grass stadium of average
// quality built this year, computer-run, with the league's default prices, playbooks and
// its own draft picks. The stadium value weighs the building cost by the market the
// stadium reaches and the income of its city; a big rich city with an excellent stadium
// is worth more than an int can hold on the way, so the value is figured in 64 bits and
// held to MAX_STADIUM_VALUE.
#include "season/team_record.h"

#include <algorithm>
#include <cstdint>

#include "engine/default_playbooks.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/team_finance_setup.h"
#include "frontoffice/team_finance_model.h"
#include "league/cities.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/roster.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/draft_setup.h"
#include "players/player_creation.h"

const int NEW_TEAM_POSITION_MINIMUM[15] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};

namespace {
constexpr int NEW_TEAM_CAPACITY = 55000;
constexpr int AVERAGE_LEVEL = 1000;
constexpr int STRUCTURE_FACTOR[3] = {1000, 1200, 1500};  // open, domed, convertible
constexpr int64_t GRASS_COST = 10000000;
constexpr int64_t MILLION = 1000000;

// a x b / c to the nearest, halves away from zero, 0 when a or c is 0: Round_Mul_Div
// without its 32-bit limit. Results beyond 64 bits are held at the limit.
int64_t Round_Mul_Div_64(int64_t a, int64_t b, int64_t c) {
    if (a == 0 || c == 0)
        return 0;
    __int128 product = static_cast<__int128>(a) * b;
    bool negative = (product < 0) != (c < 0);
    unsigned __int128 p = product < 0 ? -static_cast<unsigned __int128>(product) : product;
    unsigned __int128 d = c < 0 ? -static_cast<unsigned __int128>(c) : c;
    unsigned __int128 q = p / d;
    if (2 * (p % d) >= d)
        ++q;
    const unsigned __int128 limit = static_cast<unsigned __int128>(INT64_MAX);
    if (q > limit)
        q = limit;
    int64_t result = static_cast<int64_t>(q);
    return negative ? -result : result;
}

void Create_Position_Players(TNUM team, int position, int missing) {
    for (int n = 0; n < missing; ++n) {
        int slot = Get_Number_Of_Players(team);
        if (slot >= PLAYERS_PER_TEAM)
            return;
        Fabricate_Player_Of_Quality(team, static_cast<INDEX>(slot), position, 0.0f);
    }
}
}  // namespace

int Compute_Stadium_Value(int team) {
    int64_t capacity = Get_Team_Stadium_Stat(team, STADIUM_CAPACITY);
    int structure = Get_Team_Stadium_Stat(team, STADIUM_STRUCTURE);
    int surface = Get_Team_Stadium_Stat(team, STADIUM_SURFACE);
    int64_t convenience = Get_Team_Stadium_Stat(team, STADIUM_CONVENIENCE);
    int64_t comfort = Get_Team_Stadium_Stat(team, STADIUM_COMFORT);
    int64_t sight_lines = Get_Team_Stadium_Stat(team, STADIUM_SIGHT_LINES);
    // A freed slot's city is -1: the city then reads as all zeros.
    int city = Get_Team_Stat(team, TEAM_CITY);
    int64_t population = Get_City_Stat(city, CITY_POPULATION);
    int64_t income = Get_City_Stat(city, CITY_INCOME);

    int64_t income_level = Round_Mul_Div_64(income, 1000, 25000);
    int64_t market = Round_Mul_Div_64(population, income_level, 1000000);
    int64_t reach = Round_Mul_Div_64(market, convenience, 1000);
    int64_t wealth = Round_Mul_Div_64(income_level, comfort, 1000);
    int64_t factor = STRUCTURE_FACTOR[structure >= 0 && structure <= 2 ? structure : 0];
    int64_t cost = Round_Mul_Div_64(capacity * 1000 + 100000000, factor, 1000);
    if (surface == 0)
        cost += GRASS_COST;
    int64_t value = Round_Mul_Div_64(cost, reach + 1000, 2000);
    value = Round_Mul_Div_64(value, wealth + 1000, 2000);
    value = Round_Mul_Div_64(value, sight_lines + 3000, 4000);
    value = (std::min<int64_t>(value, INT64_MAX - MILLION) + MILLION / 2) / MILLION * MILLION;
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, MAX_STADIUM_VALUE));
}

void Fill_Team_Roster(int team) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return;
    TNUM t = static_cast<TNUM>(team);
    for (int position = 0; position < 15; ++position) {
        int have = Count_Team_Position_Players(t, position);
        Create_Position_Players(t, position, NEW_TEAM_POSITION_MINIMUM[position] - have);
    }
    if (team >= MAX_LEAGUE_TEAMS)
        return;
    Trim_Computer_Roster(team);
    for (int unit = DEPTH_UNIT_OFFENSE; unit <= DEPTH_UNIT_SPECIAL_TEAMS; ++unit)
        Auto_Set_Unit_Depth_Chart(team, unit, 0);
    Auto_Set_Team_Returners(team);
    Sort_Team_Reserves(team);
    Compact_Team_Roster(t);
}

int Add_New_Team(int fill_roster) {
    return Add_New_Team_In_City(fill_roster, NO_HOME_CITY);
}

int Add_New_Team_In_City(int fill_roster, int city) {
    Sort_Teams_By_Name();
    int team = Get_Number_Of_Teams();
    if (team >= MAX_LEAGUE_TEAMS)
        return -1;
    Set_Team_String("Team]", team, TEAM_NICKNAME);
    Set_Team_String("[Empty", team, TEAM_LOCATION);
    Set_Team_String("XXX", team, TEAM_ABBREVIATION);
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_String("Generic Stadium", team, TEAM_STADIUM_NAME);
    // The home city comes before everything figured from it: the stadium value, the
    // franchise value, the cash and the prices.
    if (city != NO_HOME_CITY)
        Set_Team_Stat(team, TEAM_CITY, city);

    Set_Team_Stadium_Stat(team, STADIUM_CAPACITY, NEW_TEAM_CAPACITY);
    Set_Team_Stadium_Stat(team, STADIUM_STRUCTURE, 0);
    Set_Team_Stadium_Stat(team, STADIUM_SURFACE, 0);
    Set_Team_Stadium_Stat(team, STADIUM_YEAR_BUILT, Get_Current_Year());
    Set_Team_Stadium_Stat(team, STADIUM_CONVENIENCE, AVERAGE_LEVEL);
    Set_Team_Stadium_Stat(team, STADIUM_COMFORT, AVERAGE_LEVEL);
    Set_Team_Stadium_Stat(team, STADIUM_SIGHT_LINES, AVERAGE_LEVEL);
    Set_Team_Stadium_Stat(team, STADIUM_VALUE, Compute_Stadium_Value(team));

    // The starting price the finance set-up sees: $50.00 at the base inflation.
    Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE, Round_Mul_Div(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 5000, 1000));
    Set_Team_Stat(team, TEAM_RUN_PASS_BALANCE, 10);
    Initialize_Team_Finances(team);
    Set_Default_Team_Prices(team);
    if (fill_roster)
        Fill_Team_Roster(team);
    Reset_Team_Playbooks(team);
    Reset_Team_Draft_Picks(team);
    return team;
}
