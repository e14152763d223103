// Pre-game set-up. The weather draws come in a fixed order (sky, two temperature draws,
// the title-game draw when it applies, then the wind outdoors), since every later draw of
// the season depends on it. Attendance is what the home market will pay for this matchup
// at this ticket price, limited by the stadium.
#include "engine/pregame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdlib>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/situational_decisions.h"
#include "engine/stat_crediting.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"

namespace {
constexpr int CITY_ALTITUDE = 4;
constexpr int CITY_LONGITUDE = 5;
constexpr int CITY_LATITUDE = 6;
constexpr int STADIUM_DOMED = 1;
constexpr int STADIUM_CONVERTIBLE = 2;
constexpr int BASE_OFFENSE_FORMATIONS[4] = {1, 4, 7, 18};
constexpr int CALENDAR_TITLE_GAME = 4;
constexpr int CALENDAR_AFTER_TITLE_GAME = 5;

int Random_Below(int n) {
    return static_cast<int>(Get_Random_Real() * n);
}

int Get_Game_Month(int week) {
    int day = week == OFFSEASON_WEEK ? OFFSEASON_DAY : 7 * week + FIRST_SEASON_DAY;
    int month, day_of_month;
    Split_Day_Of_Year(day, &month, &day_of_month);
    return month;
}

TNUM Side_Team(const GAME_STRUCTURE* game, int side) {
    return side == 1 ? game->home : game->visitor;
}

// A watched game's human-run teams choose their own lineups.
bool Is_Side_Protected(const GAME_STRUCTURE* game, int side) {
    int team = Side_Team(game, side);
    return Is_Watched_Game(game) && team >= 0 && team < MAX_LEAGUE_TEAMS &&
           Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN && !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
}

bool Is_Team_Player(int team, int id) {
    uint16_t location;
    return id > 0 && Find_Player_By_ID(&location, id) && Get_Location_Team(location) == team;
}

// The depth values one lineup rebuild has asked for, and the roster slots a substitute may
// come from: filled and uninjured, in slot order. A player's value at a position reads only
// his own record (position, ratings, injury), the team's and the date, none of which the
// rebuild changes but a long way that fills the roster or a player's ratings made anew;
// a fill clears both, ratings made anew clear the values, and a value whose asking made
// ratings anew is not kept.
class Known_Depth_Values {
public:
    explicit Known_Depth_Values(int team) : team_(team) {}
    int Get(int slot, int position, int fills) {
        if (position < 0 || position >= NUMBER_OF_POSITIONS)
            return Get_Depth_Value(team_, slot, position, 0);
        if (fills != fills_ || regenerations_ != position_overall_regenerations) {
            std::fill(&known_[0][0], &known_[0][0] + PLAYERS_PER_TEAM * NUMBER_OF_POSITIONS, false);
            fills_ = fills;
            regenerations_ = position_overall_regenerations;
        }
        if (known_[slot][position])
            return value_[slot][position];
        int value = Get_Depth_Value(team_, slot, position, 0);
        if (regenerations_ == position_overall_regenerations) {
            known_[slot][position] = true;
            value_[slot][position] = value;
        }
        return value;
    }
    // The candidates' roster slots and identifiers; returns their number.
    int Candidates(int fills, const uint8_t** slots, const int32_t** ids) {
        if (fills != candidate_fills_) {
            const PLAYER_STRUCTURE* players = Universe.teams[team_].players;
            candidates_ = 0;
            for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
                int id = players[slot].vital_stats[VITAL_PLAYER_ID];
                if (id == 0 || players[slot].vital_stats[VITAL_WEEKS_OUT] > 0)
                    continue;
                candidate_slot_[candidates_] = static_cast<uint8_t>(slot);
                candidate_id_[candidates_] = id;
                ++candidates_;
            }
            candidate_fills_ = fills;
        }
        *slots = candidate_slot_;
        *ids = candidate_id_;
        return candidates_;
    }

private:
    int team_;
    int fills_ = -1;
    unsigned regenerations_ = 0;
    int candidate_fills_ = -1;
    int candidates_ = 0;
    bool known_[PLAYERS_PER_TEAM][NUMBER_OF_POSITIONS];
    int value_[PLAYERS_PER_TEAM][NUMBER_OF_POSITIONS];
    uint8_t candidate_slot_[PLAYERS_PER_TEAM];
    int32_t candidate_id_[PLAYERS_PER_TEAM];
};

// The healthy player who fits a position best and is not in the formation's lineup yet;
// -1 when no one has a value above 0.
int Find_Lineup_Substitute(const int32_t* lineup, int position, Known_Depth_Values& values, int fills) {
    // A player is looked for in the lineup only when his identifier's low bits are among its.
    uint64_t in_lineup = 0;
    for (int k = 0; k < FORMATION_SLOTS; ++k)
        if (lineup[k] > 0)
            in_lineup |= uint64_t{1} << (lineup[k] & 63);
    const uint8_t* slots;
    const int32_t* ids;
    int candidates = values.Candidates(fills, &slots, &ids);
    int best = -1;
    int best_value = 0;
    for (int n = 0; n < candidates; ++n) {
        int id = ids[n];
        if (id > 0 && (in_lineup >> (id & 63) & 1) &&
            std::find(lineup, lineup + FORMATION_SLOTS, id) != lineup + FORMATION_SLOTS)
            continue;
        int value = values.Get(slots[n], position, fills);
        if (value > best_value) {
            best = slots[n];
            best_value = value;
        }
    }
    return best;
}

// A formation's places summed up per position: the deepest depth asked (-1 for none), with
// the quarterback not resting and resting. A formation with a place the roster lists do not
// answer (a returner) is never kept from one rebuild to the next.
struct Formation_Depths {
    int8_t deepest[2][NUMBER_OF_POSITIONS];
    bool listed;  // every place is a position of the lists at a depth of 0 or more
    bool rests;   // a quarterback place goes one deeper when the team rests
    // Each place's position and depth, not resting and resting, when the formation is listed.
    int8_t position[FORMATION_SLOTS];
    int8_t depth[2][FORMATION_SLOTS];
};

const Formation_Depths& Get_Formation_Depths(int formation) {
    static const auto table = [] {
        std::array<Formation_Depths, NUMBER_OF_FORMATIONS> depths{};
        for (int f = 0; f < NUMBER_OF_FORMATIONS; ++f) {
            Formation_Depths& e = depths[f];
            std::fill(&e.deepest[0][0], &e.deepest[0][0] + 2 * NUMBER_OF_POSITIONS, int8_t{-1});
            e.listed = true;
            e.rests = false;
            for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
                int position = Get_Formation_Slot_Position(f, slot, 0);
                int depth = Get_Formation_Slot_Position(f, slot, 1);
                if (position < 0 || position >= NUMBER_OF_POSITIONS || depth < 0 || depth >= PLAYERS_PER_TEAM - 1) {
                    e.listed = false;
                    continue;
                }
                bool moves = f < FIRST_KICKING_FORMATION && position == POS_QB;
                e.rests = e.rests || moves;
                e.position[slot] = static_cast<int8_t>(position);
                for (int resting = 0; resting < 2; ++resting) {
                    int asked = depth + (resting && moves ? 1 : 0);
                    e.depth[resting][slot] = static_cast<int8_t>(asked);
                    e.deepest[resting][position] = static_cast<int8_t>(std::max<int>(e.deepest[resting][position], asked));
                }
            }
        }
        return depths;
    }();
    return table[formation];
}

// What a team's last lineup rebuild left, when it filled every place and no long way filled
// the roster: whether each formation was filled from the roster lists alone (plain), the
// lineup it was given, the resting flag, and the identifiers the lists held. A plain lineup
// is the identifiers at its places, so the next rebuild keeps it as long as the lineup still
// reads as it was left, the resting flag moves none of its places, the lists hold the same
// identifiers down to its deepest place at each position, and each of those players is still
// found on the team (asked of the identifier table without mending it). A roster change, an
// injury, a hand-made lineup or a table that no longer finds a player sends the formation
// the ordinary way; a rebuild that failed or filled the roster keeps nothing.
struct Kept_Lineups {
    bool valid = false;
    int resting = 0;
    bool plain[NUMBER_OF_FORMATIONS] = {};
    int32_t lineup[NUMBER_OF_FORMATIONS][FORMATION_SLOTS] = {};
    int count[NUMBER_OF_POSITIONS] = {};
    int32_t id[NUMBER_OF_POSITIONS][PLAYERS_PER_TEAM] = {};
};
Kept_Lineups kept_lineups[TOTAL_NUMBER_OF_TEAMS];

// Is_Team_Player's answer when the identifier table answers it in place, without the long
// lookup; false also when only the long lookup could tell.
bool Is_Team_Player_In_Place(int team, int id) {
    if (id < 1)
        return false;
    int entry = Find_Player_ID_Entry(id);
    if (entry < 0)
        return false;
    TNUM t = PLAYER_ID_TABLE.team[entry];
    INDEX s = PLAYER_ID_TABLE.slot[entry];
    return t == team && s >= 0 && s < PLAYERS_PER_TEAM && Universe.teams[t].players[s].vital_stats[VITAL_PLAYER_ID] == id;
}

// Whether a formation keeps the plain lineup the last rebuild left (see Kept_Lineups). The
// players it asks about are marked found on the team, as the ordinary way would mark them.
bool Is_Kept_Lineup(int formation, int resting, const Kept_Lineups& kept, const int* same_depth, Lineup_Roster& roster,
                    TNUM team, int8_t* found, int& found_fills, unsigned& found_lines) {
    const Formation_Depths& depths = Get_Formation_Depths(formation);
    int rest = resting ? 1 : 0;
    if (!depths.listed || (depths.rests && rest != (kept.resting ? 1 : 0)))
        return false;
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        if (depths.deepest[rest][position] >= same_depth[position])
            return false;
    const int32_t* lineup = Universe.teams[team].depth_chart[formation];
    if (!std::equal(lineup, lineup + FORMATION_SLOTS, kept.lineup[formation]))
        return false;
    if (roster.Fills() != found_fills || Get_Log_Line_Count() != found_lines) {
        std::fill(found, found + PLAYERS_PER_TEAM, -1);
        found_fills = roster.Fills();
        found_lines = Get_Log_Line_Count();
    }
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        INDEX player = roster.Uninjured(depths.position[slot], depths.depth[rest][slot]);
        if (found[player] < 0) {
            if (!Is_Team_Player_In_Place(team, lineup[slot]))
                return false;
            found[player] = 1;
        } else if (found[player] == 0) {
            return false;
        }
    }
    return true;
}

void Credit_Lineup_Starters(GAME_STRUCTURE* game, int team, int formation) {
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        int id = Universe.teams[team].depth_chart[formation][slot];
        uint16_t location;
        int roster_slot = NO_PLAYER;
        if (Find_Player_By_ID(&location, id) && Get_Location_Team(location) == team)
            roster_slot = Get_Location_Slot(location);
        if (roster_slot < 0 || roster_slot >= PLAYERS_PER_TEAM) {
            Log_Error("Bad nPlayer %d,%d in Credit_Game_Starters()", team, roster_slot);
            continue;
        }
        Credit_Player_Game_Stat(game, team, roster_slot, CREDIT_ANY_GROUP, SEASON_STAT_GAMES_STARTED, 1);
    }
}
}  // namespace

void Prepare_Game(GAME_STRUCTURE* game) {
    game->week = static_cast<int16_t>(Get_User_Preference(PREFERENCE_WEEK_INDEX));
    game->year = static_cast<int16_t>(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX));
    Set_Game_Weather(game);
    Compute_Game_Attendance(game);
    Update_Lineups_For_Score(game);
    Credit_Game_Starters(game);
    Clear_Game_Player_Flags(game);
}

void Record_Game_Rosters(GAME_STRUCTURE* game) {
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < GAME_ROSTER_PLACES; ++slot)
            game->player_ids[side][slot] = Get_Player_ID(Side_Team(game, side), static_cast<INDEX>(slot));
}

void Set_Game_Weather(GAME_STRUCTURE* game) {
    int home = game->home;
    int month = Get_Game_Month(game->week);
    int sky = Get_Game_Sky_Value(home, month);
    int temperature = Get_Game_Temperature(home, month, sky);
    int structure = Get_Team_Stadium_Stat(home, STADIUM_STRUCTURE);
    bool indoors = false;
    if (game->week + 1 == Get_Season_Calendar_Value(CALENDAR_TITLE_GAME)) {
        temperature = 62 + Random_Below(20);
        // The title game goes to a domed stadium every other year.
        indoors = game->year % 2 == 0;
    } else if (game->week + 1 == Get_Season_Calendar_Value(CALENDAR_AFTER_TITLE_GAME)) {
        temperature = 72 + Random_Below(15);
    }
    // A dome is always closed and an open stadium never is; a convertible roof closes for
    // rain, cold or a hot, muggy day.
    indoors = indoors || structure == STADIUM_DOMED ||
              (structure == STADIUM_CONVERTIBLE && (sky > 90 || temperature < 55 || temperature + sky / 10 > 88));
    game->sky = static_cast<int16_t>(sky);
    if (indoors) {
        game->wind_speed = -1;
        game->wind_direction = -1;
        game->temperature = static_cast<int16_t>((temperature + 730) / 11);
        return;
    }
    int wind = Random_Below(12);
    wind += Random_Below(12) - 7;
    game->wind_speed = static_cast<int16_t>(std::max(wind, 0));
    game->wind_direction = static_cast<int16_t>(Random_Below(360));
    game->temperature = static_cast<int16_t>(temperature);
}

int Get_Game_Sky_Value(int home, int month) {
    int sky = Random_Below(145);
    int longitude = Get_Team_City_Stat(home, CITY_LONGITUDE);
    // The West is drier, most of all in July.
    if (longitude > 100000) {
        int dryness = 250 - (7 - std::abs(month - 6)) * (longitude / 1000 - 100);
        sky = Round_Mul_Div(sky, dryness, 250);
    }
    return sky;
}

int Get_Game_Temperature(int home, int month, int sky) {
    int latitude = std::clamp(Get_Team_City_Stat(home, CITY_LATITUDE), 23000, 46000);
    int longitude = std::clamp(Get_Team_City_Stat(home, CITY_LONGITUDE), 75000, 122000);
    int months_from_july = std::abs(month - 6);
    // Western cities count as further south.
    if (longitude > 100000)
        latitude -= (longitude - 100000) / 2;
    int t = 92 - (latitude - 16500) * 10 * months_from_july / 25500;
    // The Pacific coast stays mild.
    if (longitude > 116500)
        t = (t + 70) / 2;
    int warmer = Random_Below(10);
    int colder = Random_Below(10);
    t = t + warmer - colder - Get_Team_City_Stat(home, CITY_ALTITUDE) / 300;
    if (sky > 100)
        t = Round_Mul_Div(t, 480, sky + 400);
    return t;
}

void Compute_Game_Attendance(GAME_STRUCTURE* game) {
    int home = game->home;
    int visitor = game->visitor;
    int price = Get_Team_Financial_Stat(home, FINANCE_TICKET_PRICE);
    int week = game->week;
    bool late = week > Get_First_Playoff_Week();  // a playoff game after the first playoff week
    int streak = Get_Team_Winning_Streak(static_cast<TNUM>(home)) - Get_Team_Losing_Streak(static_cast<TNUM>(home));
    int factor = streak > 0 ? 1000 + 30 * streak : 1000 + 20 * streak;
    int home_record = Round_Mul_Div(1000, Get_Team_Current_Wins(home) + 10, Get_Team_Current_Losses(home) + 10);
    int visitor_record = Round_Mul_Div(1000, Get_Team_Current_Wins(visitor) + 10, Get_Team_Current_Losses(visitor) + 10);
    int paid = Round_Mul_Div(Get_Team_Ticket_Value(home), factor, 1000);
    paid = Round_Mul_Div(paid, home_record, 1000);
    paid = Round_Mul_Div(paid, visitor_record + 1000, 2000);
    paid = Round_Mul_Div(paid, Get_Team_Financial_Stat(visitor, FINANCE_FAN_LOYALTY) + 1000, 2000);
    int market = Round_Mul_Div(Get_Team_Market_Size(home), Get_Team_Stadium_Quality(home), 1000);
    int demand = Round_Mul_Div(market, paid - price, paid);
    if (Get_Team_Division(home) == Get_Team_Division(visitor))
        demand = Round_Mul_Div(demand, 1200, 1000);
    if (late)
        demand = Round_Mul_Div(demand, 1500, 1000);
    int floor_price = std::max(Round_Mul_Div(5000, Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 1000), Round_Mul_Div(paid, 55, 100));
    int capacity = Get_Team_Stadium_Stat(home, STADIUM_CAPACITY);
    int attendance;
    if (demand < capacity) {
        int share = price == 0 ? 0 : Round_Mul_Div(70, floor_price, price);
        attendance = Round_Mul_Div(capacity, share, 100) + Round_Mul_Div(demand, 100 - share, 100);
        if (price > floor_price)
            attendance = Round_Mul_Div(attendance, floor_price, price);
    } else {
        attendance = Round_Mul_Div(capacity, 4, 5) + demand / 5;
        if (attendance > Round_Mul_Div(capacity, 105, 100))
            attendance = capacity + attendance / 21;
        attendance = std::min(attendance, Round_Mul_Div(capacity, 110, 100));
    }
    game->attendance = std::max(attendance, 0);
}

int Get_Team_Stadium_Quality(int team) {
    int comfort = Get_Team_Stadium_Stat(team, STADIUM_COMFORT);
    int convenience = Get_Team_Stadium_Stat(team, STADIUM_CONVENIENCE);
    int sight_lines = Get_Team_Stadium_Stat(team, STADIUM_SIGHT_LINES);
    return (2 * (convenience + comfort) + sight_lines) / 5;
}

void Update_Lineups_For_Score(GAME_STRUCTURE* game) {
    Rest_Starters(game, 0);
    Rest_Starters(game, 1);
}

int Rest_Starters(GAME_STRUCTURE* game, int side) {
    if (!game || side < 0 || side > 1)
        return 0;
    int resting = Is_Game_Decided(game) && !Is_Side_Protected(game, side);
    return Set_Team_Formation_Lineups(Side_Team(game, side), resting);
}

int Set_Team_Formation_Lineups(int team, int resting) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return 0;
    TNUM t = static_cast<TNUM>(team);
    Lineup_Roster roster(t);
    // What a place's answer reads besides the roster lists, which change only when a long
    // way fills the roster: the identifier table and, through the log, its rebuilds.
    struct Stamp {
        int fills;
        unsigned lines;
        uint32_t table_changes;
        bool operator==(const Stamp&) const = default;
    };
    auto stamp = [&roster] { return Stamp{roster.Fills(), Get_Log_Line_Count(), player_id_table_changes}; };
    // Whether a roster slot's player is found on this team, asked once per slot while the
    // roster and the identifier table stay as they were: nothing changes either but a
    // long way that filled the roster, or a table rebuilt after a logged fill.
    int8_t found[PLAYERS_PER_TEAM];
    std::fill(found, found + PLAYERS_PER_TEAM, -1);
    int found_fills = roster.Fills();
    unsigned found_lines = Get_Log_Line_Count();
    // A formation filled from the roster lists alone (no long way, no substitute, nothing
    // changed while it was filled) gives the same lineup to a later formation asking for the
    // same places, as long as the stamp still reads as it did when the first was begun.
    bool plain[NUMBER_OF_FORMATIONS] = {};
    Known_Depth_Values depth_values(team);
    Stamp begun[NUMBER_OF_FORMATIONS];
    Kept_Lineups& kept = kept_lineups[team];
    // How deep each position's list holds the identifiers the last rebuild left.
    int same_depth[NUMBER_OF_POSITIONS] = {};
    bool keeping = kept.valid;
    if (keeping) {
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            int count = std::min(roster.Uninjured_Count(position), kept.count[position]);
            int depth = 0;
            while (depth < count && Get_Player_ID(t, roster.Uninjured(position, depth)) == kept.id[position][depth])
                ++depth;
            same_depth[position] = depth;
        }
    }
    for (int formation = 0; formation < NUMBER_OF_FORMATIONS; ++formation) {
        int32_t* lineup = Universe.teams[team].depth_chart[formation];
        int twin = Get_Formation_Place_Twin(formation);
        Stamp now = stamp();
        if (twin != formation && plain[twin] && begun[twin] == now) {
            std::copy(Universe.teams[team].depth_chart[twin], Universe.teams[team].depth_chart[twin] + FORMATION_SLOTS,
                      lineup);
            continue;
        }
        begun[formation] = now;
        keeping = keeping && roster.Fills() == 0;
        if (keeping && kept.plain[formation] &&
            Is_Kept_Lineup(formation, resting, kept, same_depth, roster, t, found, found_fills, found_lines)) {
            plain[formation] = true;
            continue;
        }
        int long_ways = roster.Long_Ways();
        bool substituted = false;
        INDEX from[FORMATION_SLOTS];
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
            lineup[slot] = -1;
        // A place the uninjured lists hold is read from them, as the roster's own answer would be.
        const Formation_Depths& places = Get_Formation_Depths(formation);
        int rest = resting ? 1 : 0;
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            INDEX player;
            if (places.listed && places.depth[rest][slot] < roster.Uninjured_Count(places.position[slot]))
                player = roster.Uninjured(places.position[slot], places.depth[rest][slot]);
            else
                player = roster.Find_Slot_Player(formation, slot, resting);
            from[slot] = player;
            lineup[slot] = player == NO_PLAYER ? -1 : Get_Player_ID(t, player);
        }
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            if (roster.Fills() != found_fills || Get_Log_Line_Count() != found_lines) {
                std::fill(found, found + PLAYERS_PER_TEAM, -1);
                found_fills = roster.Fills();
                found_lines = Get_Log_Line_Count();
            }
            INDEX player = from[slot];
            int id = lineup[slot];
            bool on_team;
            if (player >= 0 && player < PLAYERS_PER_TEAM && id == Get_Player_ID(t, player)) {
                if (found[player] < 0)
                    found[player] = Is_Team_Player(team, id) ? 1 : 0;
                on_team = found[player] == 1;
            } else {
                on_team = Is_Team_Player(team, id);
            }
            if (on_team)
                continue;
            substituted = true;
            int substitute = Find_Lineup_Substitute(lineup, Get_Formation_Slot_Position(formation, slot, 0),
                                                    depth_values, roster.Fills());
            if (substitute < 0) {
                kept.valid = false;
                return 0;
            }
            lineup[slot] = Get_Player_ID(t, static_cast<INDEX>(substitute));
        }
        plain[formation] = !substituted && roster.Long_Ways() == long_ways && stamp() == now;
    }
    kept.valid = roster.Fills() == 0;
    if (kept.valid) {
        kept.resting = resting;
        std::copy(plain, plain + NUMBER_OF_FORMATIONS, kept.plain);
        std::memcpy(kept.lineup, Universe.teams[team].depth_chart, sizeof kept.lineup);
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            int count = roster.Uninjured_Count(position);
            kept.count[position] = count;
            for (int depth = 0; depth < count; ++depth)
                kept.id[position][depth] = Get_Player_ID(t, roster.Uninjured(position, depth));
        }
    }
    return 1;
}

int Is_Player_In_Formation(int team, int formation, int slot) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || formation < 0 || formation >= NUMBER_OF_FORMATIONS)
        return 0;
    int id = Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    if (id <= 0)
        return 0;
    for (int k = 0; k < FORMATION_SLOTS; ++k)
        if (Universe.teams[team].depth_chart[formation][k] == id)
            return 1;
    return 0;
}

void Credit_Game_Starters(GAME_STRUCTURE* game) {
    for (int side = 0; side < 2; ++side) {
        int team = Side_Team(game, side);
        if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS) {
            Log_Error("Bad nPlayer %d,%d in Credit_Game_Starters()", team, 0);
            continue;
        }
        int set = std::clamp(Get_Team_Stat(team, TEAM_OFFENSIVE_SET), 0, 3);
        int defense = Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT) == FRONT_3_4 ? FORMATION_3_4 : FORMATION_4_3;
        Credit_Lineup_Starters(game, team, BASE_OFFENSE_FORMATIONS[set]);
        Credit_Lineup_Starters(game, team, defense);
    }
}

void Clear_Game_Player_Flags(GAME_STRUCTURE* game) {
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            Set_Player_Vital_Stat(Side_Team(game, side), static_cast<INDEX>(slot), VITAL_WORK_MARK, 0);
}
