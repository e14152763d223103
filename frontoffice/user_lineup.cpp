// The user's depth charts through roster changes. The roster's order is the depth chart: each
// unit's first players are its starters in the order of the unit's places. The lineup is
// taken by identifier before the change and the roster rebuilt from it after, unit by unit:
// the starters who stayed, then the players who lost a starting place, the reserves in their
// order and the newcomers last.
#include "frontoffice/user_lineup.h"

#include "frontoffice/depth_chart.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"

namespace {

constexpr int UNITS = 3;

struct Member {
    int32_t id;
    INDEX slot;
    int position;
    bool newcomer;
    bool used;
};

int Position_Of(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}

// Of the unused members a newcomer only when only_newcomers, the one who plays the position
// best: one of the position before anyone else, then the depth chart's value, then one who
// was here before, then the roster order. -1 when there is none.
int Best_For_Place(int team, const std::vector<Member>& members, int position, bool only_newcomers) {
    int best = -1;
    bool best_own = false;
    int best_value = 0;
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const Member& m = members[i];
        if (m.used || (only_newcomers && (!m.newcomer || m.position != position)))
            continue;
        bool own = m.position == position;
        int value = Get_Depth_Value(team, m.slot, position, 0);
        bool better = best < 0 || (own != best_own ? own
                                   : value != best_value ? value > best_value
                                                         : members[best].newcomer && !m.newcomer);
        if (better) {
            best = i;
            best_own = own;
            best_value = value;
        }
    }
    return best;
}

// The unit's new order by identifier.
void Order_Unit(int team, int unit, const Lineup_Places& before, std::vector<Member>& members,
                const std::vector<int32_t>& newcomers, bool promote, std::vector<int32_t>* order) {
    int places = UNIT_STARTERS[unit];
    int start[11];
    auto find = [&members](int32_t id) {
        for (int i = 0; i < static_cast<int>(members.size()); ++i)
            if (members[i].id == id)
                return i;
        return -1;
    };
    auto take = [&members, &start](int n, int i) {
        start[n] = i;
        members[i].used = true;
    };
    std::vector<int> displaced;
    auto displace = [&members, &start, &displaced](int n) {
        members[start[n]].used = false;
        displaced.push_back(start[n]);
    };
    // The starters who stayed keep their places.
    for (int n = 0; n < places; ++n) {
        start[n] = -1;
        int32_t id = before.starters[unit][n];
        int i = id != 0 ? find(id) : -1;
        if (i >= 0 && !members[i].used)
            take(n, i);
    }
    // A place the club had nobody of its position for goes to a newcomer of that position.
    for (int n = 0; n < places; ++n) {
        int position = Get_Unit_Slot_Position(team, unit, n);
        if (start[n] < 0 || members[start[n]].position == position || before.reserve_of[position])
            continue;
        int i = Best_For_Place(team, members, position, true);
        if (i >= 0) {
            displace(n);
            take(n, i);
        }
    }
    // A place whose starter left.
    for (int n = 0; n < places; ++n) {
        if (start[n] >= 0)
            continue;
        int i = Best_For_Place(team, members, Get_Unit_Slot_Position(team, unit, n), false);
        if (i >= 0)
            take(n, i);
    }
    // A traded newcomer better than the last starter of his position who was here before.
    for (int32_t id : newcomers) {
        int i = find(id);
        if (!promote || i < 0 || members[i].used)
            continue;
        int position = members[i].position;
        int last = -1;
        for (int n = 0; n < places; ++n)
            if (start[n] >= 0 && Get_Unit_Slot_Position(team, unit, n) == position &&
                members[start[n]].position == position && !members[start[n]].newcomer)
                last = n;
        if (last >= 0 && Get_Depth_Value(team, members[i].slot, position, 0) >
                             Get_Depth_Value(team, members[start[last]].slot, position, 0)) {
            displace(last);
            take(last, i);
        }
    }
    for (int n = 0; n < places; ++n)
        if (start[n] >= 0)
            order->push_back(members[start[n]].id);
    for (int i : displaced)
        if (!members[i].used) {
            members[i].used = true;
            order->push_back(members[i].id);
        }
    for (int pass = 0; pass < 2; ++pass)
        for (Member& m : members)
            if (!m.used && m.newcomer == (pass == 1)) {
                m.used = true;
                order->push_back(m.id);
            }
}

INDEX Slot_Of(TNUM team, int32_t id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(team, static_cast<INDEX>(s)) == id)
            return static_cast<INDEX>(s);
    return NO_PLAYER;
}

}  // namespace

bool Keeps_User_Lineup(int team) {
    return Is_Human_Team(team) &&
           (team == Get_User_Preference(PREFERENCE_USER_TEAM) || Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0);
}

Lineup_Places Take_Lineup_Places(int team, int32_t left_out) {
    Lineup_Places lineup;
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return lineup;
    TNUM t = static_cast<TNUM>(team);
    int seen[UNITS] = {};
    int last_unit = -1;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        int32_t id = Get_Player_ID(t, slot);
        if (id == 0 || id == left_out)
            continue;
        int position = Position_Of(t, slot);
        int unit = Get_Unit_Of_Position(position);
        if (unit < last_unit)
            lineup.in_unit_order = false;
        last_unit = unit > last_unit ? unit : last_unit;
        if (unit < 0 || unit >= UNITS)
            continue;
        int n = seen[unit]++;
        if (n < UNIT_STARTERS[unit])
            lineup.starters[unit][n] = id;
        else
            lineup.reserve_of[position] = true;
    }
    for (int kind = 0; kind < 2; ++kind) {
        INDEX slot = Universe.teams[team].returners[kind];
        if (slot >= 0 && slot < PLAYERS_PER_TEAM && Is_Valid_Player(t, slot) && Is_Returner_Position(t, slot) &&
            Get_Player_ID(t, slot) != left_out)
            lineup.returners[kind] = Get_Player_ID(t, slot);
    }
    return lineup;
}

bool Take_Kept_Lineup(int team, Lineup_Places* before, int32_t left_out) {
    if (!Keeps_User_Lineup(team))
        return false;
    *before = Take_Lineup_Places(team, left_out);
    return before->in_unit_order;
}

void Restore_Lineup(int team, const Lineup_Places& before, const std::vector<int32_t>& newcomers, bool promote) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS || !Is_Valid_Player_Team(static_cast<TNUM>(team)))
        return;
    TNUM t = static_cast<TNUM>(team);
    std::vector<int32_t> order;
    std::vector<Member> members[UNITS];
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        int32_t id = Get_Player_ID(t, slot);
        if (id == 0)
            continue;
        int position = Position_Of(t, slot);
        int unit = Get_Unit_Of_Position(position);
        if (unit < 0 || unit >= UNITS) {
            order.push_back(id);  // the roster's unit order puts a player of no unit first
            continue;
        }
        bool newcomer = false;
        for (int32_t n : newcomers)
            newcomer = newcomer || n == id;
        members[unit].push_back(Member{id, slot, position, newcomer, false});
    }
    for (int unit = 0; unit < UNITS; ++unit)
        Order_Unit(team, unit, before, members[unit], newcomers, promote, &order);
    for (int k = 0; k < static_cast<int>(order.size()); ++k) {
        INDEX slot = Slot_Of(t, order[k]);
        if (slot != k)
            Swap_Players(t, static_cast<INDEX>(k), t, slot);
    }
    for (int kind = 0; kind < 2; ++kind) {
        INDEX slot = before.returners[kind] != 0 ? Slot_Of(t, before.returners[kind]) : NO_PLAYER;
        if (slot != NO_PLAYER)
            Set_Team_Returner(team, kind, slot);
        else
            Find_Best_Returner(team, kind);
    }
}

INDEX Seat_Newcomer(int team, INDEX slot) {
    TNUM t = static_cast<TNUM>(team);
    int32_t id = Get_Player_ID(t, slot);
    Lineup_Places before;
    if (id <= 0 || !Take_Kept_Lineup(team, &before, id))
        return slot;
    Restore_Lineup(team, before, {id}, false);
    return Slot_Of(t, id);
}
