// Carrying out an accepted trade: picks change owners, players change teams, cash changes
// hands, and both rosters are put back in order: a computer team's lineups set afresh, the
// user's kept with his starters in their places (frontoffice/user_lineup.h). Either all of
// it happens or nothing does.
#pragma once
#include "frontoffice/trade_offer.h"

// 1 when the trade was carried out; 0 (nothing changed, the cause logged) for an offer that
// fails the legality test or whose players would not all fit their new rosters.
int Implement_Trade(const TRADE_OFFER* offer);
// The pick step of Implement_Trade: every pick of both sides is resolved before any owner
// changes. Returns the number of picks moved.
int Transfer_Traded_Draft_Picks(const TRADE_OFFER* offer);
