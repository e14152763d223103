// Carrying out an accepted trade: picks change owners, players change teams, cash changes
// hands, and both rosters and the computer teams' lineups are put back in order. Either
// all of it happens or nothing does.
#pragma once
#include "frontoffice/trade_offer.h"

// 1 when the trade was carried out; 0 (nothing changed, the cause logged) for an offer that
// fails the legality test or whose players would not all fit their new rosters.
int Implement_Trade(const TRADE_OFFER* offer);
// The pick step of Implement_Trade: every pick of both sides is resolved before any owner
// changes. Returns the number of picks moved.
int Transfer_Traded_Draft_Picks(const TRADE_OFFER* offer);
