// Playbook predicates. They read the play records through the playbook accessors, so the
// built-in plays, the default playbook (team -1) and empty slots answer like any play.
#include "engine/playbook_predicates.h"

#include <cmath>
#include <cstring>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/random.h"

namespace {
// Answers yes/no and counting questions by scanning a play's eleven defensive roles or five
// receiver routes, or by comparing its type. The functions that take a game first get the two
// calls from its current play, scan for a fitting slot, then turn that slot into an on-field
// player through the side's lineup. Defensive slots index the lineup directly, while receiver r
// stands at place r + 1.
constexpr int DEFENDERS = 11;
// Roles 8 to 17 run from Deep Zone to Underneath Man in the role table. Reordering that table
// would break this range test.
constexpr int FIRST_ZONE_ROLE = 8;
constexpr int LAST_MAN_ROLE = 17;
constexpr double RANDOM_FRACTION = 1.0 / 4294967296.0;

// The record is read once for its eleven roles or five routes.
template <typename Counts>
int Count_Roles(int team, int play, Counts counts) {
    // The predicate's result is added as a number, so it must be a bool or exactly 0 or 1 for the
    // sum to be a count.
    const DEFENSIVE_PLAY* record = Get_Defensive_Play_Record(team, play);
    int count = 0;
    for (int slot = 0; slot < DEFENDERS; ++slot)
        count += counts(record->roles[slot]);
    return count;
}

template <typename Matches>
bool Play_Has_Route(int team, int play, Matches matches) {
    const OFFENSIVE_PLAY* record = Get_Offensive_Play_Record(team, play);
    for (int receiver = 0; receiver < PLAY_RECEIVERS; ++receiver)
        if (matches(record->routes[receiver]))
            return true;
    return false;
}

// Scales one 32-bit draw to 0..n-1 by cutting off the fraction. With n = 11, a draw of 2147483648
// gives 5.5 and so 5, and the largest draw, 4294967295, still gives 10.
int Random_Below(int n) {
    return static_cast<int>(static_cast<double>(Get_Random_Number()) * RANDOM_FRACTION * n);
}

int Offensive_Call(const GAME_STRUCTURE* game) {
    return game->current_play.offensive_play;
}

int Defensive_Call(const GAME_STRUCTURE* game) {
    return game->current_play.defensive_play;
}

// The receiver (0..4) who carries out the play fake, or -1.
int Find_Faking_Receiver(const GAME_STRUCTURE* game) {
    // If several receivers have a fake route, the lowest index wins, so the receiver and defender
    // lookups agree on the same faker.
    for (int receiver = 0; receiver < PLAY_RECEIVERS; ++receiver)
        if (Is_Play_Action_Route(Get_Offensive_Play_Route(game->offense, Offensive_Call(game), receiver)))
            return receiver;
    return -1;
}
}  // namespace

int Count_Deep_Zone_Defenders(int team, int play) {
    return Count_Roles(team, play, [](int role) { return role == ROLE_DEEP_ZONE; });
}

int Has_Double_Team_Role(int team, int play) {
    return Count_Roles(team, play, [](int role) { return role == ROLE_DOUBLE_TEAM; }) > 0;
}

// Five rushers make a blitz; four do not.
int Is_Blitz_Play(int team, int play) {
    return Count_Roles(team, play, [](int role) { return Is_Rush_Role(role) != 0; }) > 4;
}

// Uses one random draw however many rushers there are, even when there are none and the answer is
// NO_PLAYER.
INDEX Pick_Random_Pass_Rusher(const GAME_STRUCTURE* game) {
    int start = Random_Below(DEFENDERS);
    int defense = Get_Game_Defense_Team(game);
    // Steps of five visit all eleven slots.
    for (int k = 0; k < DEFENDERS; ++k) {
        // Five and eleven share no factor, so no slot repeats: a start of 3 gives 3, 8, 2, 7, 1,
        // 6, 0, 5, 10, 4, 9.
        int slot = (start + 5 * k) % DEFENDERS;
        if (Is_Rush_Role(Get_Defensive_Play_Role(defense, Defensive_Call(game), slot)))
            return game->on_field[Get_Defense_Side(game)][slot];
    }
    return NO_PLAYER;
}

// The draw only picks the end to search from. With pass blockers at receivers 1 and 3, the forward
// search returns 1 and the backward one 3.
INDEX Pick_Random_Pass_Blocker(const GAME_STRUCTURE* game) {
    bool backwards = Random_Below(2) != 0;
    for (int k = 0; k < PLAY_RECEIVERS; ++k) {
        int receiver = backwards ? PLAY_RECEIVERS - 1 - k : k;
        if (Get_Offensive_Play_Route(game->offense, Offensive_Call(game), receiver) == ROUTE_PASS_BLOCK)
            return game->on_field[Get_Offense_Side(game)][receiver + 1];
    }
    return NO_PLAYER;
}

int Is_Trick_Pass_Play(int team, int play) {
    int type = Get_Offensive_Play_Type(team, play);
    return type == PLAY_FLEA_FLICKER || type == PLAY_HALFBACK_PASS || type == PLAY_FAKE_REVERSE;
}

int Is_Screen_Pass_Play(int team, int play) {
    if (play < 0 || play >= OFFENSIVE_PLAYS)
        return 0;
    // Trick passes count as screens whatever route their ball carrier runs, so the type is tested
    // before the route.
    if (Is_Trick_Pass_Play(team, play))
        return 1;
    // Ball carriers are numbered one above the receiver index: carrier 3 is looked up as route 2.
    switch (Get_Offensive_Play_Route(team, play, Get_Offensive_Play_Ball_Carrier(team, play) - 1)) {
    case ROUTE_SCREEN: case ROUTE_SWING: case ROUTE_BENCH: case ROUTE_FLARE: case ROUTE_UNDER: case ROUTE_WHEEL:
    case ROUTE_BUILT_IN_SCREEN:
        return 1;
    default:
        return 0;
    }
}

// Depends on the play's name as well as its routes, so renaming a play can change the answer. The
// match is case-sensitive: "Zone Read" fits, "zone read" does not.
int Is_Read_Option_Play(int team, int play) {
    if (!Play_Has_Play_Action(team, play))
        return 0;
    char name[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(team, play, name);
    return std::strstr(name, "Read") != nullptr || std::strstr(name, "Option") != nullptr;
}

INDEX Find_Play_Action_Receiver(const GAME_STRUCTURE* game) {
    int receiver = Find_Faking_Receiver(game);
    return receiver < 0 ? NO_PLAYER : game->on_field[Get_Offense_Side(game)][receiver + 1];
}

INDEX Find_Play_Action_Defender(const GAME_STRUCTURE* game) {
    int receiver = Find_Faking_Receiver(game);
    if (receiver < 0)
        return NO_PLAYER;
    int offense_side = Get_Offense_Side(game);
    int defense_side = Get_Defense_Side(game);
    double faker_x, y;
    Get_Formation_Coordinate(game->formation[offense_side], receiver + 1, &faker_x, &y);
    int defense = Get_Game_Defense_Team(game);
    int best = -1;
    double best_distance = 0;
    for (int slot = 0; slot < DEFENDERS; ++slot) {
        int role = Get_Defensive_Play_Role(defense, Defensive_Call(game), slot);
        // Leaves out the rush roles below 8 and the double team, 18.
        if (role < FIRST_ZONE_ROLE || role > LAST_MAN_ROLE)
            continue;
        double x;
        Get_Formation_Coordinate(game->formation[defense_side], slot, &x, &y);
        double distance = std::fabs(x - faker_x);
        // The best < 0 test accepts the first candidate, since best_distance starts at 0 and
        // nothing could be nearer. With the faker at x = 6 and defenders at 2 and 9, the distances
        // are 4 and 3, so the second replaces the first.
        if (best < 0 || distance < best_distance) {
            best = slot;
            best_distance = distance;
        }
    }
    return best < 0 ? NO_PLAYER : game->on_field[defense_side][best];
}

int Is_Play_Action_Route(int route) {
    return route == ROUTE_PLAY_ACTION_DUMP || route == ROUTE_PLAY_ACTION_FLAT || route == ROUTE_PLAY_ACTION;
}

// A fake reverse is not included; it counts as a trick pass instead.
int Is_Reverse_Play(int team, int play) {
    int type = Get_Offensive_Play_Type(team, play);
    return type == PLAY_END_AROUND || type == PLAY_DOUBLE_REVERSE || type == PLAY_REVERSE;
}

int Play_Has_Lead_Block(int team, int play) {
    return Play_Has_Route(team, play, [](int route) { return route == ROUTE_LEAD_BLOCK; });
}

int Play_Has_Play_Action(int team, int play) {
    return Play_Has_Route(team, play, [](int route) { return Is_Play_Action_Route(route) != 0; });
}
