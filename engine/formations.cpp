// Formations: where each slot stands and who fills it. A slot names a position and a
// depth among the team's healthy players of that position; the team's lineup of each
// formation stores the chosen players' identifiers, and the snap puts them on the field.
#include "engine/formations.h"

#include <array>
#include <cstring>

#include "engine/playbooks.h"
#include "frontoffice/roster_moves.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/roster.h"
#include "league/team.h"
#include "league/text_utils.h"

namespace {
constexpr int SLOT_POSITION = 0;
constexpr int SLOT_DEPTH = 1;
constexpr int THIRD_WIDE_RECEIVER = 2;

bool Is_Valid_Formation(int formation) {
    return formation >= 0 && formation < NUMBER_OF_FORMATIONS;
}

bool Is_Valid_Slot(int slot) {
    return slot >= 0 && slot < FORMATION_SLOTS;
}

bool Is_Team_Record(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
}

int Weeks_Out(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT);
}

// A returner hurt or kicking the ball himself hands the job to the third receiver.
INDEX Find_Returner(TNUM team, int kind) {
    INDEX returner = Get_Team_Returner(team, kind);
    if (returner != NO_PLAYER && Weeks_Out(team, returner) > 0)
        returner = Get_Team_Returner(team, 1 - kind);
    if (returner == NO_PLAYER || Weeks_Out(team, returner) > 0 || Get_Position_Unit(team, returner) == UNIT_SPECIAL_TEAMS)
        return Find_Formation_Player(team, POS_WR, THIRD_WIDE_RECEIVER);
    return returner;
}

// The position and depth a formation slot asks for; a resting team's quarterback places
// go one deeper outside the kicking units.
void Get_Slot_Place(int formation, int slot, int resting, int* position, int* depth) {
    *position = Get_Formation_Slot_Position(formation, slot, SLOT_POSITION);
    *depth = Get_Formation_Slot_Position(formation, slot, SLOT_DEPTH);
    if (resting && formation < FIRST_KICKING_FORMATION && *position == POS_QB)
        ++*depth;
}

int Side_Team(const GAME_STRUCTURE* game, int side) {
    return side == 1 ? game->home : game->visitor;
}
}  // namespace

unsigned formation_roster_fills = 0;

void Get_Formation_Coordinate(int formation, int slot, double* x, double* y) {
    double px = 0;
    double py = 0;
    if (!Is_Valid_Formation(formation))
        Log_Error("Invalid nFormation in Get_Formation_Coordinate(%d,%d)", formation, slot);
    else if (Is_Valid_Slot(slot)) {
        px = FORMATION_TABLE[formation].slots[slot].x;
        py = FORMATION_TABLE[formation].slots[slot].y;
    }
    if (x)
        *x = px;
    if (y)
        *y = py;
}

void Get_Formation_Name(char* out, int formation) {
    if (formation < 0)
        formation = 0;
    if (formation >= NUMBER_OF_FORMATIONS)
        formation = NUMBER_OF_FORMATIONS - 1;
    safe_strncpy(out, FORMATION_TABLE[formation].name, FORMATION_NAME_SIZE);
}

int Is_Shotgun_Formation(int formation) {
    switch (formation) {
    case 8: case 9: case 10: case 11: case 12: case 15: case 17: case 18: case 19: case 21:
    case FORMATION_PUNT: case FORMATION_FIELD_GOAL: case FORMATION_CONVERSION_KICK:
        return 1;
    default:
        return 0;
    }
}

INDEX Find_Formation_Player(TNUM team, int position, int depth) {
    if (position == FORMATION_RETURNER)
        return Find_Returner(team, depth);
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return NO_PLAYER;
    if (depth >= Count_Healthy_Position_Players(team, position))
        return NO_PLAYER;
    INDEX player = Get_Team_Uninjured_Position_Player(team, position, depth);
    if (player != NO_PLAYER)
        return player;
    ++formation_roster_fills;
    Fill_Minimum_Positions(team);
    return Get_Team_Uninjured_Position_Player(team, position, depth);
}

INDEX Find_Formation_Slot_Player(TNUM team, int formation, int slot, int resting) {
    int position, depth;
    Get_Slot_Place(formation, slot, resting, &position, &depth);
    return Find_Formation_Player(team, position, depth);
}

void Lineup_Roster::Read() {
    // The roster's players are its slots up to the first empty one.
    int players = Is_Valid_Player_Team(team_) ? PLAYERS_PER_TEAM : 0;
    int limit = Get_Healthy_Weeks_Limit();
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        healthy_[position] = uninjured_count_[position] = 0;
    for (int s = 0; s < players && Get_Player_ID(team_, static_cast<INDEX>(s)) != 0; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        int position = Get_Player_Vital_Stat(team_, slot, VITAL_POSITION);
        if (position < 0 || position >= NUMBER_OF_POSITIONS)
            continue;
        int weeks = Weeks_Out(team_, slot);
        if (weeks <= 0 || weeks < limit)
            ++healthy_[position];
        if (weeks <= 0)
            uninjured_[position][uninjured_count_[position]++] = slot;
    }
    stale_ = false;
}

INDEX Lineup_Roster::Find_Long_Way(int position, int depth) {
    ++long_ways_;
    unsigned fills = formation_roster_fills;
    INDEX player = Find_Formation_Player(team_, position, depth);
    if (formation_roster_fills != fills) {
        stale_ = true;
        ++fills_;
    }
    return player;
}

void Set_Formation_Slot_Player(TNUM team, int formation, int slot, int player_id) {
    if (!Is_Team_Record(team) || !Is_Valid_Formation(formation) || !Is_Valid_Slot(slot))
        return;
    Universe.teams[team].depth_chart[formation][slot] = player_id;
}


INDEX Get_Nth_Position_Player(TNUM team, int position, int n) {
    if (n < Count_Team_Position_Players(team, position))
        return Find_Team_Position_Player(team, position, n);
    return NO_PLAYER;
}

int Get_Formation_Place_Twin(int formation) {
    static const auto twins = [] {
        std::array<int8_t, NUMBER_OF_FORMATIONS> first{};
        for (int f = 0; f < NUMBER_OF_FORMATIONS; ++f) {
            first[f] = static_cast<int8_t>(f);
            for (int g = 0; g < f; ++g) {
                if ((f < FIRST_KICKING_FORMATION) != (g < FIRST_KICKING_FORMATION))
                    continue;
                bool same = true;
                for (int slot = 0; slot < FORMATION_SLOTS && same; ++slot)
                    same = FORMATION_TABLE[f].slots[slot].position == FORMATION_TABLE[g].slots[slot].position &&
                           FORMATION_TABLE[f].slots[slot].depth == FORMATION_TABLE[g].slots[slot].depth;
                if (same) {
                    first[f] = static_cast<int8_t>(g);
                    break;
                }
            }
        }
        return first;
    }();
    return Is_Valid_Formation(formation) ? twins[formation] : formation;
}

namespace {
// Each side's lineup places as last put on the field: the identifier the place named and
// the roster slot it was found in. A place's slot holds while the place names the same
// identifier, the slot still holds it and the identifier table has not changed since
// (player_id_table_changes); a place found on no slot of the team is asked anew each time.
struct Field_Places {
    TNUM team = NO_TEAM;
    uint32_t table_changes = 0;
    int32_t id[NUMBER_OF_FORMATIONS][FORMATION_SLOTS] = {};
    INDEX slot[NUMBER_OF_FORMATIONS][FORMATION_SLOTS] = {};
};
Field_Places field_places[2];

// The long way of a place whose kept slot no longer holds: the lookup, which may mend the
// table; what it found is kept from the table as it is now.
INDEX Find_Field_Place_Anew(Field_Places& places, TNUM team, int formation, int slot, int id) {
    INDEX player = Get_Formation_Lineup_Player(team, formation, slot);
    if (places.table_changes != player_id_table_changes) {
        std::memset(places.id, 0, sizeof places.id);
        places.table_changes = player_id_table_changes;
    }
    places.id[formation][slot] = player == NO_PLAYER ? 0 : id;
    places.slot[formation][slot] = player;
    return player;
}
}  // namespace

void Put_Formation_Players_On_Field(GAME_STRUCTURE* game, int side) {
    if (!game || side < 0 || side > 1)
        return;
    TNUM team = static_cast<TNUM>(Side_Team(game, side));
    int formation = game->formation[side];
    INDEX* field = game->on_field[side];
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || !Is_Valid_Formation(formation)) {
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            INDEX player = Get_Formation_Lineup_Player(team, formation, slot);
            field[slot] = player;
            if (player != NO_PLAYER)
                Set_Player_Vital_Stat(team, player, VITAL_WORK_MARK, 1);
        }
        return;
    }
    Field_Places& places = field_places[side];
    if (places.team != team || places.table_changes != player_id_table_changes) {
        std::memset(places.id, 0, sizeof places.id);
        places.team = team;
        places.table_changes = player_id_table_changes;
    }
    TEAM_STRUCTURE& record = Universe.teams[team];
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        int id = record.depth_chart[formation][slot];
        INDEX player = places.slot[formation][slot];
        if (!(id > 0 && places.id[formation][slot] == id && record.players[player].vital_stats[VITAL_PLAYER_ID] == id))
            player = Find_Field_Place_Anew(places, team, formation, slot, id);
        field[slot] = player;
        // A slot found for the team is one of its roster's (0..99).
        if (player != NO_PLAYER)
            record.players[player].vital_stats[VITAL_WORK_MARK] = 1;
    }
}

void Set_Play_Formations(GAME_STRUCTURE* game) {
    if (!game)
        return;
    int offense_side = game->offense == game->home ? 1 : 0;
    int defense_side = 1 - offense_side;
    int offense = game->offense;
    int defense = Side_Team(game, defense_side);
    int call = game->current_play.offensive_play;
    int defensive_call = game->current_play.defensive_play;
    int down = static_cast<int8_t>(game->situation & 0xFF);
    int& offense_formation = game->formation[offense_side];
    int& defense_formation = game->formation[defense_side];
    if (down == 8 || down == 9) {
        offense_formation = Get_Kickoff_Play_Type(call) == PLAY_ONSIDE_KICK ? FORMATION_ONSIDE_KICKOFF : FORMATION_KICKOFF;
        defense_formation = FORMATION_KICKOFF_RETURN;
        return;
    }
    int type = Get_Offensive_Play_Type(offense, call);
    if (down == 11 && type == PLAY_FIELD_GOAL) {
        offense_formation = FORMATION_CONVERSION_KICK;
        defense_formation = FORMATION_KICK_DEFENSE;
        return;
    }
    offense_formation = Get_Offensive_Play_Formation(offense, call);
    if (down != 11 && type == PLAY_PUNT)
        defense_formation = FORMATION_PUNT_RETURN;
    else if (down != 11 && type == PLAY_FIELD_GOAL)
        defense_formation = FORMATION_KICK_DEFENSE;
    else
        defense_formation = Get_Defensive_Play_Formation(defense, defensive_call);
}
