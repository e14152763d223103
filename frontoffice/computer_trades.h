// Offer building and the trades between computer-run teams. An offer grows by players drawn
// at random, weighted by how much the receiving team wants each one against how much his
// own team needs him; an addition stays only when it brings the two teams' verdicts closer.
// Every score here is the computer's (Commissioner Mode on for the call).
#pragma once
#include <cstdint>

#include "frontoffice/trade_offer.h"

constexpr int TRADE_BALANCE_MARKER = -2147483647;    // a negative score or an unsound offer
constexpr int TRADE_BALANCE_ILLEGAL = -1073741823;   // an offer the trading rules refuse

// Exchanges the teams and item lists and negates the cash; the completed flag stays.
void Swap_Trade_Offer_Sides(TRADE_OFFER* offer);
// The rating level equal to what the side's players are worth together; 30 for none.
int Get_Trade_Side_Rating(const TRADE_OFFER* offer, int side);
// The weight with which each of X's players (by slot) is drawn into an offer to Y.
void Build_Trade_Value_Matrix(int x, int y, const int needs_x[45], const int needs_y[45], int rating, int out[100]);
// An index drawn with the weights' odds; -1 (no draw) when they are all 0.
int Choose_Weighted_Random(const int weights[100]);
// Adds one player of the team of side 1 - s to that side; 1 when added. A player of a
// position already listed, or one the rules refuse, gets weight 0.
int Add_Weighted_Trade_Item(TRADE_OFFER* offer, int s, int weights[100]);
// Both teams' scores combined (higher is better): B's x A's / 1000 (-1 when both are 0), and
// minus their gap. less_satisfied_a (may be null) is set when A is the one to please.
int Get_Trade_Balance_Product(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45],
                              int* less_satisfied_a);
int Get_Trade_Balance_Gap(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45], int* less_satisfied_a);
// Grows the offer between its two teams until neither measure improves.
void Build_Computer_Trade(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45]);
// The picks a team owns in the three drafts, in Get_Nth_Draft_Pick order.
int Count_Team_Picks_All_Drafts(int team);
// For an offer team B accepts: B adds the one or two of its picks, or the payment to team A,
// that leave it just acceptable. 1 when the offer changed.
int Improve_Trade_Offer_With_Picks(TRADE_OFFER* offer, const int needs_b[45]);
int Improve_Trade_Offer_With_Cash(TRADE_OFFER* offer, const int needs_b[45]);
// Adds team A's players until team B accepts; when no player can be added says so ("Nope")
// and leaves the offer as it came.
// B becomes the trade partner.
void Make_Counter_Offer(TRADE_OFFER* offer);
// One attempt at a trade between two computer-run teams (none after week 11 but in the
// off-season, once the season is over or in Commissioner Mode).
void Run_Computer_Trades();
// Carries out a trade between two computer teams when both score it above 1200 (each
// gains a fifth or more); 1 when it was carried out.
int Carry_Out_Computer_Trade(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45]);
// Computer trades carried out since the count was last cleared.
int Get_Computer_Trade_Count();
void Clear_Computer_Trade_Count();
