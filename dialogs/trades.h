// The Trades dialog (111): both clubs' players and picks, the current offer between them,
// its legality, the partner's answer, and in Owner Mode the cash on each side.
#pragma once
#include "frontoffice/trade_offer.h"
#include "platform/window/window.h"

constexpr int TRADES_DIALOG_ID = 111;
constexpr int TRADES_USER_NAME_ID = 1121;
constexpr int TRADES_USER_CAP_ID = 1368;
constexpr int TRADES_PARTNER_CAP_ID = 1369;
constexpr int TRADES_USER_CASH_LABEL_ID = 1452;
constexpr int TRADES_PARTNER_CASH_LABEL_ID = 1453;
constexpr int TRADES_USER_ROSTER_ID = 1124;
constexpr int TRADES_PARTNER_ROSTER_ID = 1125;
constexpr int TRADES_USER_SCOUTING_ID = 1084;
constexpr int TRADES_PARTNER_SCOUTING_ID = 1042;
constexpr int TRADES_USER_ADD_ID = 1046;
constexpr int TRADES_PARTNER_ADD_ID = 1044;
constexpr int TRADES_PARTNER_ID = 1123;
constexpr int TRADES_USER_OFFER_ID = 1126;
constexpr int TRADES_PARTNER_OFFER_ID = 1032;
constexpr int TRADES_USER_CASH_ID = 1127;
constexpr int TRADES_PARTNER_CASH_ID = 1022;
constexpr int TRADES_USER_SPIN_ID = 1209;
constexpr int TRADES_PARTNER_SPIN_ID = 1138;
constexpr int TRADES_SUBMIT_ID = 1128;
constexpr int TRADES_COUNTER_ID = 1130;
constexpr int TRADES_CLEAR_ID = 1129;
constexpr int TRADES_BALANCE_CASH_ID = 1455;
constexpr int TRADES_BALANCE_PICKS_ID = 1132;
constexpr int TRADES_LEGALITY_ID = 1381;
constexpr int TRADE_HINT_DIALOG_ID = 149;

// Carries the offer out, refreshes the dialog's lists and labels, marks the activity and
// the offer completed; 1 then. A trade refused whole (its players would not fit) gives 0
// and changes none of it: the offer stays as built and not completed.
int Complete_Trade_In_Dialog(TRADE_OFFER* offer, WINDOW_HANDLE dialog);
// The side the user trades for: the viewed team under Commissioner Mode, else his club.
int Get_Trades_User_Side();
// The text of a roster row (item code) of a side's team, as the roster lists show it.
void Format_Trade_Roster_Row(int team, int code, char* out, int size);
// The text of an offer item of a side, as the offer lists show it.
void Format_Trade_Offer_Item(int team, int code, char* out, int size);
// A pick's year: the current year plus its draft (0..2), plus one but during the college
// draft and in the off-season.
int Get_Trade_Pick_Year(int draft);
// Reads a cash field ("$1,234,000" and the like) within 0 .. limit.
int Read_Trade_Cash_Field(const char* text, int limit);
