// One proposed trade between team A (the offering side) and team B (the partner that must
// accept it). Each side lists up to 15 item codes, packed from the first, -1 empty: a code
// below the side's player count names that roster slot, any other code the owned draft
// pick number code - player count (in Get_Nth_Draft_Pick order). Codes therefore hold only
// against the rosters they were built on; every user of an offer checks it again. Cash is
// in dollars, paid by A to B (negative: B pays A).
#pragma once
#include <cstddef>
#include <cstdint>

#include "league/universe.h"

constexpr int TRADE_SIDE_A = 0;
constexpr int TRADE_SIDE_B = 1;
constexpr int TRADE_ITEMS_PER_SIDE = 15;
constexpr int8_t TRADE_ITEM_EMPTY = -1;

#pragma pack(push, 1)
struct TRADE_OFFER {
    TNUM team_a;
    TNUM team_b;
    int8_t items[2][TRADE_ITEMS_PER_SIDE];  // side A's, then side B's
    int32_t cash;
    int32_t completed;  // set when the Trades dialog carried the offer out
};
#pragma pack(pop)
static_assert(sizeof(TRADE_OFFER) == 40);
static_assert(offsetof(TRADE_OFFER, items) == 2);
static_assert(offsetof(TRADE_OFFER, cash) == 32);
static_assert(offsetof(TRADE_OFFER, completed) == 36);

// Both teams NO_TEAM, every item empty, no cash, not completed.
void Init_Trade_Offer(TRADE_OFFER* offer);
// Every item empty and no cash; the teams and the completed flag stay.
void Clear_Trade_Offer(TRADE_OFFER* offer);
inline TNUM Get_Trade_Side_Team(const TRADE_OFFER* offer, int side) {
    return side == TRADE_SIDE_A ? offer->team_a : offer->team_b;
}
