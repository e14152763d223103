// The current trade offer and the small texts around it.
#include "dialogs/trade_support.h"

#include <cstdio>
#include <cstring>

#include "frontoffice/team_needs.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_utils.h"

namespace {
// An item slot holds a roster code, and code 0 is a real one. Empty slots therefore have to start
// at -1; plain zero initialisation would offer the first player fifteen times on each side.
TRADE_OFFER current_offer = {NO_TEAM, NO_TEAM, {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                                                {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
                             0, 0};
}  // namespace

TRADE_OFFER* Get_Current_Trade_Offer() { return &current_offer; }

int Get_Trade_User_Team() {
    int team = Get_User_Preference(PREFERENCE_USER_TEAM);
    // Besides active clubs, the team numbers from FREE_AGENT_TEAM up to the end of the team table
    // are accepted; any other preference value falls back to team 0.
    if (Is_Active_Team(team) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS))
        return team;
    return 0;
}

void Seed_Trade_Offer(int team, int slot) {
    TRADE_OFFER* offer = Get_Current_Trade_Offer();
    // The reset must come first, since it would otherwise wipe the request stored by the next
    // lines.
    Init_Trade_Offer(offer);
    offer->team_a = static_cast<TNUM>(Get_Trade_User_Team());
    offer->team_b = static_cast<TNUM>(team);
    offer->items[TRADE_SIDE_B][0] = static_cast<int8_t>(slot);
    offer->cash = 0;
    offer->completed = 0;
    // With NO_TEAM stored, WM_INITDIALOG of the Trades dialog takes the partner from team_b. Any
    // other value would make it start an empty offer.
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, NO_TEAM);
}

// A final y becomes "ies", a final s gains "es", and other names gain "s". The length test keeps
// an empty name from being read at index -1.
void Make_Position_Plural(const char* name, char* out, int size) {
    size_t length = strlen(name);
    if (length && name[length - 1] == 'y')
        snprintf(out, static_cast<size_t>(size), "%.*sies", static_cast<int>(length - 1), name);
    else if (length && name[length - 1] == 's')
        snprintf(out, static_cast<size_t>(size), "%ses", name);
    else
        snprintf(out, static_cast<size_t>(size), "%ss", name);
}

void Format_Team_Needs_Text(char* out, int team) {
    int needs[NEED_TABLE_SIZE];
    Get_Team_Needs(static_cast<TNUM>(team), needs);
    Format_Needs_Table_Text(out, needs);
}

void Format_Needs_Table_Text(char* out, const int needs[NEED_TABLE_SIZE]) {
    out[0] = '\0';
    int totals[NUMBER_OF_POSITIONS];
    // Adds the three kinds of need per position: for position 2 these are entries 2, 17 and 32.
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        totals[position] = needs[position] + needs[15 + position] + needs[30 + position];
    for (int names = 0; names < 2; ++names) {
        int best = 0;
        for (int position = 1; position < NUMBER_OF_POSITIONS; ++position)
            if (totals[position] > totals[best])
                best = position;
        char name[TEXT_BUFFER_SIZE], plural[TEXT_BUFFER_SIZE + 4];
        Get_Position_Name(best, name);
        Make_Position_Plural(name, plural, sizeof plural);
        if (names)
            strcat(out, ", ");
        strcat(out, plural);
        int total = totals[best];
        // The winner is zeroed after its total is saved, so the second pass can find another
        // position. Totals of 2000 and 900 give two names; a best total of 1400 or less gives one.
        totals[best] = 0;
        if (total <= 1400)
            break;
    }
}

std::string With_Commas(long long value) {
    // The longest 64-bit value needs 26 characters with sign and commas, so 32 leaves room for the
    // terminator.
    char text[32];
    Format_Number_With_Commas(value, text);
    return text;
}
