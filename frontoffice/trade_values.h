// What players and draft picks are worth in a trade: a player's gross worth, his trade
// value to his own team (net of his contract), his value to a team that would receive him,
// a draft pick's value, and the need-weighted sums of one offer's sides that the trade
// evaluation compares. The last starter and first backup of a position, and the role a
// player would fill for a team, serve the needs and the draft as well.
#pragma once
#include <cstdint>

#include "frontoffice/trade_offer.h"
#include "league/universe.h"

// The slot of the team's last starter at the position (NO_PLAYER when it has fewer players
// there than starters) and of the first player after the starters (NO_PLAYER when none).
INDEX Get_Last_Starter(TNUM team, int position);
INDEX Get_First_Backup(TNUM team, int position);
// The need kind player (T, slot) fills for team X: 0 when he is worth more than X's last
// starter at his position, else 2 while he is short of his peak age, else 1.
int Get_Player_Role_For_Team(TNUM x, TNUM t, INDEX slot);
// value x the age percentage / 100 + the age bonus (young players count more).
int Apply_Age_Factor(TNUM team, INDEX slot, int value);
// 0 below a potential of 65; else the value (drawn toward the potential's before the peak)
// squared / 2750.
int Get_Player_Worth(TNUM team, INDEX slot);
// His worth to his own team net of his contract, aged, cut for injury and, on a human-run
// team, for a short contract or a recent signing; worth 0 means compute it.
int Get_Player_Trade_Value(TNUM team, INDEX slot, int worth);
// 2000 x the sum of the roster's trade values; 0 for a number that is no team in use.
// Taken in 64 bits: one strong roster passes the 32-bit range.
int64_t Get_Team_Trade_Worth(int team);
// What player (T, slot) is worth to team R net of the salary burden R would carry, the
// burden scaled by R's money and by factor per mille.
int Get_Player_Value_To_Team(TNUM r, TNUM t, INDEX slot, int factor);
// years_ahead 0..2, round 0..6, place 0.. in the draft order.
int Get_Draft_Pick_Value(int years_ahead, int round, int place);
// The place of a team in the draft order array; the number of teams when it is missing.
int Get_Draft_Order_Place(int team);
// The value of the picks one side gives (a human team's later picks lose value, a computer
// team's bundle gains).
int Get_Trade_Side_Pick_Value(const TRADE_OFFER* offer, int side);
// The need-weighted trade value of the players team B gives, as B sees them.
int Get_Trade_Side_Player_Value(const TRADE_OFFER* offer, const int needs[45]);
// The need-weighted value to team B of the players team A gives.
int Get_Trade_Side_Need_Value(const TRADE_OFFER* offer, const int needs[45]);

// A side's item as a roster slot: the slot when the code names a player of the side's team
// (0 <= code < the team's player count), else NO_PLAYER (also for an item after the first
// empty one, which ends the list).
INDEX Get_Trade_Item_Player(const TRADE_OFFER* offer, int side, int item);
