// The Trading Block (dialog 173): the user lists what his club would give, says what he
// wants back, and every other club answers with its best offer.
#pragma once
#include "frontoffice/trade_offer.h"
#include "platform/window/window.h"
#include "shell/listview.h"

constexpr int TRADING_BLOCK_DIALOG_ID = 173;
constexpr int BLOCK_ROSTER_ID = 1424;
constexpr int BLOCK_SCOUTING_ID = 1045;
constexpr int BLOCK_ADD_ID = 1370;
constexpr int BLOCK_LIST_ID = 1126;
constexpr int BLOCK_CASH_ID = 1127;
constexpr int BLOCK_SPIN_ID = 1209;
constexpr int BLOCK_WANTED_ID = 1375;
constexpr int BLOCK_GET_OFFERS_ID = 1372;
constexpr int BLOCK_OFFERS_ID = 1371;
constexpr int BLOCK_STATUS_ID = 1376;
constexpr int BLOCK_OFFER_ENTRIES = 36;
constexpr int WANTED_ANY_PLAYERS = 15;
constexpr int WANTED_PROSPECTS = 16;
constexpr int WANTED_VETERANS = 17;
constexpr int WANTED_DRAFT_PICKS = 18;
constexpr int WANTED_CASH = 19;

// USER_PREFERENCE 99 read as a choice; anything outside 0..19 reads as "Any Players".
int Get_Trading_Block_Wanted();
void Set_Trading_Block_Needs(int needs[45], int wanted);
int Add_Random_Draft_Pick(TRADE_OFFER* offer);
int Build_Trading_Block_Offer(TRADE_OFFER* offer, const int needs_user[45], int wanted);
// The answers (team B NO_TEAM for an empty entry).
TRADE_OFFER* Get_Trading_Block_Offers();
int Collect_Trading_Block_Offers(WINDOW_HANDLE dialog);
int Sort_Trading_Block_Offers(int team_a, int wanted);
// The offers list's row of an entry.
void Format_Trading_Block_Offer(const TRADE_OFFER* offer, char* out, int size);
void Fill_Trading_Block_List(LISTVIEW* list, int team);
LISTVIEW* Get_Trading_Block_List();
