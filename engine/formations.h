// Formations: the 48 fixed alignments of eleven players (offense 0..21, defense 22..38,
// kicking units 39..47), where each slot stands and which player fills it, the team's
// lineup of every formation, and the choice of both sides' formations for a snap.
#pragma once
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/universe.h"

constexpr int NUMBER_OF_FORMATIONS = 48;
constexpr int FORMATION_SLOTS = 11;
constexpr int FORMATION_NAME_SIZE = 32;
constexpr int FIRST_DEFENSIVE_FORMATION = 22;
constexpr int FIRST_KICKING_FORMATION = 39;
// Position code of a kick or punt returner slot; its depth is the returner kind.
constexpr int FORMATION_RETURNER = 15;

// Formations the engine asks for by name.
constexpr int FORMATION_PRO_SET = 3;
constexpr int FORMATION_4_3 = 22;
constexpr int FORMATION_3_4 = 25;
constexpr int FORMATION_KICKOFF = 39;
constexpr int FORMATION_ONSIDE_KICKOFF = 40;
constexpr int FORMATION_PUNT = 41;
constexpr int FORMATION_FIELD_GOAL = 42;
constexpr int FORMATION_CONVERSION_KICK = 43;
constexpr int FORMATION_KICKOFF_RETURN = 44;
constexpr int FORMATION_PUNT_RETURN = 46;
constexpr int FORMATION_KICK_DEFENSE = 47;

// x across the field from the ball (negative to the offense's left), y from the line of
// scrimmage (negative in the offensive backfield), both in yards.
struct FORMATION_SLOT {
    int position;
    int depth;
    double x;
    double y;
};

struct FORMATION_RECORD {
    const char* name;
    FORMATION_SLOT slots[FORMATION_SLOTS];
};

extern const FORMATION_RECORD FORMATION_TABLE[NUMBER_OF_FORMATIONS];

void Get_Formation_Coordinate(int formation, int slot, double* x, double* y);
// which 0: position code, 1: depth.
inline int Get_Formation_Slot_Position(int formation, int slot, int which) {
    if (formation < 0 || formation >= NUMBER_OF_FORMATIONS || slot < 0 || slot >= FORMATION_SLOTS)
        return 0;
    const FORMATION_SLOT& s = FORMATION_TABLE[formation].slots[slot];
    return which == 1 ? s.depth : s.position;
}
// out: FORMATION_NAME_SIZE bytes.
void Get_Formation_Name(char* out, int formation);
int Is_Shotgun_Formation(int formation);

INDEX Find_Formation_Player(TNUM team, int position, int depth);
// resting: the backup quarterback takes the quarterback's place outside the kicking units.
INDEX Find_Formation_Slot_Player(TNUM team, int formation, int slot, int resting);
void Set_Formation_Slot_Player(TNUM team, int formation, int slot, int player_id);

// How many times Find_Formation_Player has asked Fill_Minimum_Positions to fill a roster:
// the only step of the long way that may add, move or change players.
extern unsigned formation_roster_fills;

// A team's healthy and uninjured players of every position in slot order, read from the
// roster once for a whole lineup rebuild (some 500 formation places) instead of once per
// place; it answers as Find_Formation_Player does. A place it cannot answer alone (a
// returner, or a depth past the uninjured players though within the healthy ones) goes
// the long way; when that filled the roster, the roster is read again before the next one.
class Lineup_Roster {
public:
    explicit Lineup_Roster(TNUM team) : team_(team) {}
    INDEX Find_Player(int position, int depth) {
        if (position >= 0 && position < NUMBER_OF_POSITIONS && depth >= 0) {
            if (stale_)
                Read();
            if (depth >= healthy_[position])
                return NO_PLAYER;
            if (depth < uninjured_count_[position])
                return uninjured_[position][depth];
        }
        return Find_Long_Way(position, depth);
    }
    // A resting team's quarterback places go one deeper outside the kicking units.
    INDEX Find_Slot_Player(int formation, int slot, int resting) {
        int position = Get_Formation_Slot_Position(formation, slot, 0);
        int depth = Get_Formation_Slot_Position(formation, slot, 1);
        if (resting && formation < FIRST_KICKING_FORMATION && position == POS_QB)
            ++depth;
        return Find_Player(position, depth);
    }
    // How many places went the long way, and how many of those filled the roster: it may
    // have changed each time.
    int Long_Ways() const { return long_ways_; }
    int Fills() const { return fills_; }
    // A position's uninjured players as the lists hold them now (read first when stale).
    int Uninjured_Count(int position) {
        if (stale_)
            Read();
        return uninjured_count_[position];
    }
    INDEX Uninjured(int position, int depth) const { return uninjured_[position][depth]; }

private:
    void Read();
    INDEX Find_Long_Way(int position, int depth);
    TNUM team_;
    bool stale_ = true;
    int long_ways_ = 0;
    int fills_ = 0;
    int healthy_[NUMBER_OF_POSITIONS] = {};
    int uninjured_count_[NUMBER_OF_POSITIONS] = {};
    INDEX uninjured_[NUMBER_OF_POSITIONS][PLAYERS_PER_TEAM] = {};
};
inline INDEX Get_Formation_Lineup_Player(TNUM team, int formation, int slot) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS || formation < 0 || formation >= NUMBER_OF_FORMATIONS || slot < 0 ||
        slot >= FORMATION_SLOTS)
        return NO_PLAYER;
    int id = Universe.teams[team].depth_chart[formation][slot];
    if (id <= 0)
        return NO_PLAYER;
    uint16_t location;
    if (!Find_Player_By_ID(&location, id) || Get_Location_Team(location) != team)
        return NO_PLAYER;
    return Get_Location_Slot(location);
}
INDEX Get_Nth_Position_Player(TNUM team, int position, int n);
// The first formation whose places ask slot by slot for the same positions and depths as
// this one's, both kicking units or neither (a resting quarterback moves alike in both);
// the formation itself when it is the first.
int Get_Formation_Place_Twin(int formation);

void Put_Formation_Players_On_Field(GAME_STRUCTURE* game, int side);
void Set_Play_Formations(GAME_STRUCTURE* game);
