// Carrying out a trade. Item codes shift as soon as a roster changes, so every item is
// resolved against the rosters as they stand before anything moves. Before anything moves
// it also makes sure every player has a slot to go to: a trade whose players would not all
// fit (a roster with gaps can pass the roster limit and still lack room) is refused whole
// rather than leaving a player nowhere.
#include "frontoffice/implement_trade.h"

#include <cstdint>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "frontoffice/user_lineup.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/player_value.h"

namespace {
constexpr int MIN_CASH = -100000000;
constexpr int MAX_CASH = 1000000000;

struct Resolved_Pick {
    int draft, round, issuer;
    TNUM receiver;
};

int Count_Empty_Slots(TNUM team) {
    int empty = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(team, static_cast<INDEX>(s)) == 0)
            ++empty;
    return empty;
}

int Count_Side_Players(const TRADE_OFFER* offer, int side) {
    int players = 0;
    for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item)
        if (Get_Trade_Item_Player(offer, side, item) != NO_PLAYER)
            ++players;
    return players;
}

INDEX First_Empty_Slot(TNUM team) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(team, static_cast<INDEX>(s)) == 0)
            return static_cast<INDEX>(s);
    return NO_PLAYER;
}

// The newcomer's line of this season with his new team becomes his current one; a human
// team's newcomer better than its last starter at his position takes that starter's slot
// (a club that keeps the user's lineup seats its newcomers once all have come).
void Settle_Newcomer(TNUM team, INDEX slot) {
    if (team != FREE_AGENT_TEAM) {
        int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
        int line = Get_Or_Create_Season_Line(team, slot, year, team);
        if (line != -1)
            Get_Player_Record(team, slot)->current_season_line = line;
    }
    if (!Is_Human_Team(team) || Keeps_User_Lineup(team))
        return;
    INDEX starter = Get_Last_Starter(team, Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    if (starter != NO_PLAYER && Get_Player_Value(team, slot) > Get_Player_Value(team, starter))
        Swap_Players(team, slot, team, starter);
}

void Reset_Lineup(TNUM team) {
    if (team == Get_User_Preference(PREFERENCE_USER_TEAM) || Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0) {
        // Any club's depth charts are the user's to set here: the order stays, unit by unit.
        Sort_Roster_By_Unit(team);
        return;
    }
    if (!Is_Active_Team(team))
        return;
    Trim_Computer_Roster(team);
    for (int unit = DEPTH_UNIT_OFFENSE; unit <= DEPTH_UNIT_SPECIAL_TEAMS; ++unit)
        Auto_Set_Unit_Depth_Chart(team, unit, 0);
    Auto_Set_Team_Returners(team);
    Sort_Team_Reserves(team);
    Compact_Team_Roster(team);
}
}  // namespace

int Transfer_Traded_Draft_Picks(const TRADE_OFFER* offer) {
    std::vector<Resolved_Pick> picks;
    int given[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        TNUM team = Get_Trade_Side_Team(offer, side);
        int players = Get_Number_Of_Players(team);
        for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
            int code = offer->items[side][item];
            if (code == TRADE_ITEM_EMPTY)
                break;
            if (code < players)
                continue;
            Resolved_Pick pick{0, 0, 0, Get_Trade_Side_Team(offer, 1 - side)};
            if (Get_Nth_Draft_Pick(team, code - players, &pick.draft, &pick.round, &pick.issuer)) {
                picks.push_back(pick);
                ++given[side];
            }
        }
    }
    for (const Resolved_Pick& pick : picks)
        Set_Draft_Pick_Owner(pick.draft, pick.round, pick.issuer, pick.receiver);
    for (int side = 0; side < 2; ++side) {
        TNUM team = Get_Trade_Side_Team(offer, side);
        if (given[side] > 0 && Is_Human_Team(team))
            Set_Team_Stat(team, TEAM_PICKS_TRADED_AWAY, Get_Team_Stat(team, TEAM_PICKS_TRADED_AWAY) + given[side]);
    }
    return static_cast<int>(picks.size());
}

int Implement_Trade(const TRADE_OFFER* offer) {
    if (!Check_Trade_Legality(offer, nullptr)) {
        Log_Error("Invalid TRADE_OFFER passed to Implement_Trade()");
        return 0;
    }
    TNUM teams[2] = {offer->team_a, offer->team_b};
    int cash[2] = {Get_Team_Financial_Stat(teams[0], FINANCE_CASH), Get_Team_Financial_Stat(teams[1], FINANCE_CASH)};
    int moving[2] = {Count_Side_Players(offer, TRADE_SIDE_A), Count_Side_Players(offer, TRADE_SIDE_B)};
    for (int side = 0; side < 2; ++side) {
        // The receiver's empty slots and the ones its own outgoing players will free.
        if (moving[1 - side] > Count_Empty_Slots(teams[side]) + moving[side]) {
            Message_Box_Printf("ERROR", "Unable to fit traded player onto team.");
            Log_Error("Unable to fit traded player onto team.");
            return 0;
        }
    }

    // The user's lineup is taken before anyone moves: the slots close up behind the players
    // who leave, and each newcomer first lands in any slot left empty.
    Lineup_Places lineups[2];
    bool kept[2];
    for (int side = 0; side < 2; ++side)
        kept[side] = Keeps_User_Lineup(teams[side]);
    for (int side = 0; side < 2; ++side)
        if (kept[side])
            lineups[side] = Take_Lineup_Places(teams[side]);

    Transfer_Traded_Draft_Picks(offer);

    struct Held_Player {
        PLAYER_STRUCTURE record;
        TNUM receiver;
    };
    std::vector<Held_Player> held;
    std::vector<INDEX> cleared[2];
    std::vector<int32_t> incoming[2];
    for (int side = 0; side < 2; ++side) {
        for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
            INDEX slot = Get_Trade_Item_Player(offer, side, item);
            if (slot == NO_PLAYER)
                continue;
            held.push_back(Held_Player{});
            Copy_Player_To_Memory(teams[side], slot, &held.back().record);
            held.back().receiver = teams[1 - side];
            cleared[side].push_back(slot);
            incoming[1 - side].push_back(Get_Player_ID(teams[side], slot));
        }
    }
    for (int side = 0; side < 2; ++side)
        for (INDEX slot : cleared[side])
            Clear_Player(teams[side], slot);
    for (const Held_Player& player : held) {
        INDEX slot = First_Empty_Slot(player.receiver);
        if (slot == NO_PLAYER) {
            // Counted above, so never reached; kept so that no player is written nowhere.
            Message_Box_Printf("ERROR", "Unable to fit traded player onto team.");
            continue;
        }
        Copy_Player_From_Memory(player.receiver, slot, &player.record);
        Settle_Newcomer(player.receiver, slot);
    }
    for (TNUM team : teams)
        Compact_Team_Roster(team);

    for (int side = 0; side < 2; ++side) {
        int64_t after = int64_t{cash[side]} + (side == TRADE_SIDE_A ? -int64_t{offer->cash} : int64_t{offer->cash});
        after = after < MIN_CASH ? MIN_CASH : after > MAX_CASH ? MAX_CASH : after;
        Set_Team_Financial_Stat(teams[side], FINANCE_CASH, static_cast<int>(after));
    }
    for (int side = 0; side < 2; ++side) {
        if (kept[side])
            Restore_Lineup(teams[side], lineups[side], incoming[side], true);
        else
            Reset_Lineup(teams[side]);
    }
    return 1;
}
