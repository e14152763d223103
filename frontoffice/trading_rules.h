// The rules every trade passes: the trading window, a sound offer (teams in use, every code
// a player or an owned pick, nothing listed twice), the roster limits, the salary cap and,
// for a user in debt, the salaries he may take on; and the item lists of an offer's sides.
#pragma once
#include "frontoffice/trade_offer.h"

constexpr int TRADE_REASON_SIZE = 256;
constexpr int TRADING_DEADLINE_WEEK = 12;

// Trades and signings are open in Commissioner Mode, up to week index 11, in the off-season
// and once the season is over.
int Is_Trading_Allowed();
// 1 when trading is open; else shows why ("Trading Deadline"), for a trade or, with signing
// set, for signing a free agent, and gives 0.
int Check_Trading_Window(int signing);
int Is_Valid_Trade_Offer(const TRADE_OFFER* offer);
// 1 legal; 0 illegal, the reason written to reason (TRADE_REASON_SIZE bytes) when the rule
// of a side failed and a buffer is given.
int Check_Trade_Legality(const TRADE_OFFER* offer, char* reason);
// 1 unless team A is the user's team, in debt, and takes on more salary than it gives.
int Check_Trade_Debt_Rule(const TRADE_OFFER* offer);
// The fewest players a team may keep: 51, less its picks still to make in a running draft.
int Get_Trade_Roster_Minimum(TNUM team);

int Count_Trade_Items(const TRADE_OFFER* offer, int side);
int Can_Add_Trade_Item(const TRADE_OFFER* offer, int side, int code);
void Add_Trade_Item(TRADE_OFFER* offer, int side, int code);
