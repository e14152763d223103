// What the trade and player-search dialogs share: the one current trade offer of the run,
// seeding it with a wanted player, the user's club as these dialogs take it, a club's
// needs in one line, and a position's name in the plural.
#pragma once
#include <string>

#include "frontoffice/trade_offer.h"

// The offer the Trades dialog edits; the Trading Block, the player card and Find Players
// fill it before opening the dialog.
TRADE_OFFER* Get_Current_Trade_Offer();
// USER_PREFERENCE 32 when it names a league team in use or one of 36..40, else team 0.
int Get_Trade_User_Team();
// The current offer becomes a request for (team, slot) from his club; the remembered
// partner is cleared so the Trades dialog keeps the offer.
void Seed_Trade_Offer(int team, int slot);
// The one or two positions a club needs most, in the plural ("Safeties, Linebackers").
// out: at least 64 bytes.
void Format_Team_Needs_Text(char* out, int team);
// The same from a needs table (kind x 15 + position).
void Format_Needs_Table_Text(char* out, const int needs[45]);
// "Safety" -> "Safeties", "Cornerback" -> "Cornerbacks".
void Make_Position_Plural(const char* name, char* out, int size);
// A whole number with thousands separators ("-1,234,567"), in 64 bits.
std::string With_Commas(long long value);
