// The one verdict on every trade: team B's score of an offer, per mille, what B receives
// over what B gives. 1000 or more is acceptance (computer-to-computer trades ask more than
// 1200 of both teams). The difficulty level and the computer teams' goodwill toward the
// user move the user's offers.
#pragma once
#include "frontoffice/trade_offer.h"

// The score of an offer in which the user offers nothing at all.
constexpr int TRADE_SCORE_EMPTY_OFFER = -2147483647;

// needs: team B's needs table (Get_Team_Needs).
int Evaluate_Trade_Offer(const TRADE_OFFER* offer, const int needs[45]);
// The same with Commissioner Mode on for the call (no scouting error), then restored.
int Evaluate_Trade_Offer_As_Computer(const TRADE_OFFER* offer, const int needs[45]);
// A positive value x (120 - 20 difficulty) / 100, any other x (80 + 20 difficulty) / 100.
int Adjust_For_Difficulty(int value, int difficulty);
