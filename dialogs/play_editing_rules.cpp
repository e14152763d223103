// Play editing rules: a route's kind (the route table's group) says who may run it, a
// defender's position which roles he may take; every change of a play is followed by the
// repair that brings the rest of the play in line.
#include "dialogs/play_editing_rules.h"

#include <algorithm>

#include "engine/formations.h"
#include "engine/game_view.h"
#include "engine/playbook_files.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "league/log.h"
#include "league/player_names.h"

namespace {
// Stores one combo choice in a play record and then repairs the rest of that play.
// Set_Play_Field_Choice finds the record, writes through Write_Choice and reports how far the
// selection moved. Fix_Play_For_Formation has to follow with that distance, because the first step
// stores routes and roles without asking whether the position may have them. On offense the repair
// walks each forbidden route on in the direction the user moved; on defense it swaps roles by a
// fixed table. The same two permission tests serve the editor when it builds its lists.
constexpr int SLANT_ROUTE = 2;
constexpr int RUN_HOLE_AFTER_REPAIR = 2;
constexpr int FIRST_OUTSIDE_HOLE = 6;
// An index into the routes, counted from 0: the search for a target starts here when the carrier
// is not a receiver.
constexpr int PRIMARY_RECEIVER_OF_QUARTERBACK = 2;
// Role codes the positions trade.
constexpr int ROLE_OUTSIDE_RUSH = 1;
constexpr int ROLE_INSIDE_RUSH = 2;
constexpr int ROLE_CORNER_BLITZ = 3;
constexpr int ROLE_SHORT_ZONE = 9;
constexpr int ROLE_BUMP_AND_RUN = 12;
constexpr int ROLE_MAN_TO_MAN = 13;

bool Runs_Receiving_Route(int route) {
    return route >= 0 && route < NUMBER_OF_ROUTES && Valid_Receiving_Route(route);
}

// Receiver 0 stands in slot 1, because slot 0 belongs to the quarterback.
int Receiver_Position(const OFFENSIVE_PLAY& play, int receiver) {
    return Get_Formation_Slot_Position(play.formation, receiver + 1, 0);
}

void Fix_Defensive_Play(DEFENSIVE_PLAY& play) {
    for (int k = 0; k < FORMATION_SLOTS; ++k)
        play.roles[k] = Map_Role_For_Position(Get_Formation_Slot_Position(play.formation, k, 0), play.roles[k]);
}

// Is_Run_Play and Is_Pass_Play look the play up by team and number, so the record passed in must
// be the stored one, with the new choice already written.
void Fix_Offensive_Play(int team, int number, OFFENSIVE_PLAY& play, int direction) {
    // The receiver standing in the carrier's slot, -1 for the quarterback or anyone else.
    int carrier_receiver = play.carrier >= 2 && play.carrier <= PLAY_RECEIVERS + 1 ? play.carrier - 2 : -1;
    bool run = Is_Run_Play(team, number) != 0;
    if (run) {
        if (carrier_receiver >= 0)
            play.routes[carrier_receiver] = play.type == PLAY_END_AROUND ? REVERSE_ROUTE : RUSH_ROUTE;
        // A negative hole has to be replaced before the sweep rule takes its remainder by 2. That
        // rule turns hole 3 into max(3, 6 + 1) = 7 and hole 4 into 6, while hole 8 stays 8.
        if (play.hole < 0)
            play.hole = RUN_HOLE_AFTER_REPAIR;
        // Sweeps and end-arounds go outside on the hole's own side.
        if (play.type == PLAY_SWEEP || play.type == PLAY_END_AROUND)
            play.hole = std::max(play.hole, FIRST_OUTSIDE_HOLE + play.hole % 2);
    } else if (Is_Pass_Play(team, number)) {
        int start = carrier_receiver >= 0 ? carrier_receiver : PRIMARY_RECEIVER_OF_QUARTERBACK;
        int found = -1;
        // With carrier 5 the search starts at receiver 3 and tries 3, 4, 0, 1, 2, so the chosen
        // target wins if he runs a pass route, and otherwise the next one after him does.
        for (int step = 0; step < PLAY_RECEIVERS && found < 0; ++step) {
            int receiver = (start + step) % PLAY_RECEIVERS;
            if (Runs_Receiving_Route(play.routes[receiver]))
                found = receiver;
        }
        if (found < 0)
            play.routes[start] = SLANT_ROUTE;
        else if (found != start)
            play.carrier = found + 2;
    }
    // This runs for pass plays too: a play-action fake needs a hole even when nobody really runs.
    for (int k = 0; k < PLAY_RECEIVERS; ++k)
        if (Is_Play_Action_Route(play.routes[k]) && play.hole < 0)
            play.hole = RUN_HOLE_AFTER_REPAIR;
    for (int k = 0; k < PLAY_RECEIVERS; ++k)
        play.routes[k] = Next_Route_For_Position(Receiver_Position(play, k), play.routes[k], direction);
    // A receiver who is not a run play's carrier keeps no hand-off or rush route.
    int run_carrier = run ? play.carrier - 2 : -1;
    // The walk above keeps a permitted route even beyond the user's range, so this last pass is
    // still needed. With carrier 3 on a run play, receiver 1 is exempt and keeps his rush route.
    for (int k = 0; k < PLAY_RECEIVERS; ++k)
        if (k != run_carrier && (play.routes[k] < 0 || play.routes[k] >= EDITOR_ROUTES))
            play.routes[k] = 0;
}

OFFENSIVE_PLAY* Offensive_Play(int team, int play) {
    OFFENSIVE_PLAYBOOK* playbook = Get_Offensive_Playbook(team);
    return playbook && play >= 0 && play < STORED_OFFENSIVE_PLAYS ? &playbook->plays[play] : nullptr;
}

DEFENSIVE_PLAY* Defensive_Play(int team, int play) {
    DEFENSIVE_PLAYBOOK* playbook = Get_Defensive_Playbook(team);
    return playbook && play >= 0 && play < DEFENSIVE_PLAYS ? &playbook->plays[play] : nullptr;
}

// Writes value into the field; the direction is the change of the field's selection index.
template <typename T>
int Write_Choice(T& field, int value, int old_index, int selection, int* direction) {
    // An equal value returns before direction is touched, so a caller that reads direction must
    // set it beforehand.
    if (field == value)
        return PLAY_CHOICE_UNCHANGED;
    // old_index is a copy and still holds the former value when the caller passes the field itself
    // for it. Moving from 5 to 8 gives 3.
    if (direction)
        *direction = selection - old_index;
    field = static_cast<T>(value);
    return PLAY_CHOICE_CHANGED;
}
}  // namespace

bool Position_May_Run_Route(int position, int route) {
    if (route < 0 || route >= NUMBER_OF_ROUTES)
        return false;
    // Kind 0 is open to all four positions below, 1 to backs, 2 to wide receivers, 3 to tight
    // ends, and 4 to backs and tight ends.
    int kind = Get_Route_Group(route);
    switch (position) {
    case POS_RB:
    case POS_FB: return kind == 0 || kind == 1 || kind == 4;
    case POS_TE: return kind == 0 || kind == 3 || kind == 4;
    case POS_WR: return kind == 0 || kind == 2;
    default: return true;
    }
}

bool Position_May_Take_Role(int position, int role) {
    // This works because each replacement in the map is itself left alone by the map: a tackle's
    // 13 becomes 9, and 9 stays 9. Repeating the defensive repair therefore changes nothing more.
    return Map_Role_For_Position(position, role) == role;
}

int Next_Route_For_Position(int position, int route, int direction) {
    if (position != POS_RB && position != POS_FB && position != POS_TE && position != POS_WR)
        return route;
    if (Position_May_Run_Route(position, route))
        return route;
    // A direction of 0 walks backward, like a negative one.
    int step = direction > 0 ? 1 : -1;
    // A route outside the user's routes starts the walk at the end it enters from.
    int candidate = route >= 0 && route < EDITOR_ROUTES ? route : (step > 0 ? EDITOR_ROUTES - 1 : 0);
    // Adding EDITOR_ROUTES keeps the remainder from going negative when stepping back from 0.
    // Route 54 going forward starts at 42, and its first step gives (42 + 1 + 43) % 43 = 0. If a
    // full round finds nothing, the route stays as it was.
    for (int n = 0; n < EDITOR_ROUTES; ++n) {
        candidate = (candidate + step + EDITOR_ROUTES) % EDITOR_ROUTES;
        if (Position_May_Run_Route(position, candidate))
            return candidate;
    }
    return route;
}

int Map_Role_For_Position(int position, int role) {
    switch (position) {
    case POS_DE:
        return role == ROLE_CORNER_BLITZ ? ROLE_INSIDE_RUSH : role;
    case POS_DT:
        if (role == ROLE_BUMP_AND_RUN || role == ROLE_MAN_TO_MAN)
            return ROLE_SHORT_ZONE;
        return role == ROLE_CORNER_BLITZ ? ROLE_INSIDE_RUSH : role;
    case POS_LB:
        return role == ROLE_BUMP_AND_RUN || role == ROLE_MAN_TO_MAN ? ROLE_SHORT_ZONE : role;
    case POS_CB:
        return role == ROLE_OUTSIDE_RUSH || role == ROLE_INSIDE_RUSH ? ROLE_CORNER_BLITZ : role;
    case POS_S:
        return role == ROLE_CORNER_BLITZ ? ROLE_OUTSIDE_RUSH : role;
    default:
        return role;
    }
}

bool Is_Defender_Combo(int control_id) {
    // These ids are shared: on offense the same combos hold the carrier, the holes and the routes.
    return control_id == EDITOR_CARRIER_COMBO || (control_id >= EDITOR_HOLE_COMBO && control_id <= EDITOR_LAST_ROLE_COMBO);
}

int Get_Playbook_Editor_Control_Index(int control_id) {
    if (control_id == EDITOR_CARRIER_COMBO)
        return 0;
    if (control_id >= EDITOR_HOLE_COMBO && control_id <= EDITOR_LAST_ROLE_COMBO)
        return control_id - EDITOR_HOLE_COMBO + 1;
    Log_Error("Invalid wID passed to Get_Playbook_Editor_Control_Index([%d])", control_id);
    return -1;
}

int Set_Play_Field_Choice(int team, int side, int play, int control_id, int selection, int* direction) {
    // A combo with nothing selected reports a negative index.
    if (selection < 0)
        return PLAY_CHOICE_UNCHANGED;
    if (side == PLAYBOOK_SIDE_DEFENSE) {
        DEFENSIVE_PLAY* record = Defensive_Play(team, play);
        if (!record)
            return PLAY_CHOICE_UNCHANGED;
        // The combo lists defensive formations from 0, while the record numbers them after the
        // offensive ones.
        if (control_id == EDITOR_FORMATION_COMBO)
            return Write_Choice(record->formation, selection + FIRST_DEFENSIVE_FORMATION,
                                record->formation - FIRST_DEFENSIVE_FORMATION, selection, direction);
        if (!Is_Defender_Combo(control_id))
            return PLAY_CHOICE_UNCHANGED;
        int32_t& role = record->roles[Get_Playbook_Editor_Control_Index(control_id)];
        return Write_Choice(role, selection, role, selection, direction);
    }
    OFFENSIVE_PLAY* record = Offensive_Play(team, play);
    if (!record)
        return PLAY_CHOICE_UNCHANGED;
    switch (control_id) {
    case EDITOR_FORMATION_COMBO:
        return Write_Choice(record->formation, selection, record->formation, selection, direction);
    case EDITOR_PLAY_TYPE_COMBO:
        return Write_Choice(record->type, selection, record->type, selection, direction);
    case EDITOR_CARRIER_COMBO:
        // Entry 0 is the quarterback, stored as carrier 1. If he already is the carrier, the
        // choice falls through and comes back as unchanged, so no refusal is reported.
        if (selection == 0 && Is_Pass_Play(team, play) && record->carrier != 1)
            return PLAY_CHOICE_REFUSED;
        return Write_Choice(record->carrier, selection + 1, record->carrier - 1, selection, direction);
    case EDITOR_HOLE_COMBO:
        return Write_Choice(record->hole, selection, record->hole, selection, direction);
    case EDITOR_ACTION_HOLE_COMBO:
        return Write_Choice(record->alternate_hole, selection, record->alternate_hole, selection, direction);
    default:
        if (control_id >= EDITOR_FIRST_ROUTE_COMBO && control_id < EDITOR_FIRST_ROUTE_COMBO + PLAY_RECEIVERS) {
            // A route the position may not run is stored here as chosen; the repair then moves it
            // on.
            int32_t& route = record->routes[control_id - EDITOR_FIRST_ROUTE_COMBO];
            return Write_Choice(route, selection, route, selection, direction);
        }
        return PLAY_CHOICE_UNCHANGED;
    }
}

void Fix_Play_For_Formation(int team, int side, int play, int direction) {
    if (side == PLAYBOOK_SIDE_DEFENSE) {
        if (DEFENSIVE_PLAY* record = Defensive_Play(team, play))
            Fix_Defensive_Play(*record);
    } else if (OFFENSIVE_PLAY* record = Offensive_Play(team, play)) {
        Fix_Offensive_Play(team, play, *record, direction);
    }
}
