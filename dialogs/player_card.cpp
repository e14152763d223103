// Opening the player card: the card's player goes into the saved preferences the card
// reads, the owner waits disabled, and the card's background is let go afterwards so the
// next card loads it anew.
#include "dialogs/player_card.h"

#include <cstdio>
#include <cstring>

#include "draw/image_cache.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "players/injuries.h"
#include "players/salaries.h"
#include "players/scouting.h"
#include "season/season_driver.h"
#include "shell/dialog_dispatch.h"
#include "shell/listview.h"

// Opens the card for one player and works out what it shows and permits: name, ratings note,
// neighbouring player and buttons. With an owner list, the list's selection replaces the team and
// slot passed in, and a failed selection returns -1 before any preference or window is touched.
// The two preferences must be set before the dialog starts, and the owner is enabled again once it
// returns. The other functions work on the team and slot their caller gives them, not on these
// preferences.
LRESULT Show_Player_Card(WINDOW_HANDLE owner, int team, int slot, LISTVIEW* owner_list) {
    if (owner_list && Get_Listview_Selected_Player(owner_list->control, &team, &slot) < 0)
        return -1;
    if (!Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot))) {
        char text[96];
        snprintf(text, sizeof text, "Couldn't find: TEAM:%d  PLAYER:%d", team, slot);
        Message_Box(text, "Scouting Error", MB_OK);
    }
    Set_User_Preference(PREFERENCE_CARD_TEAM, team);
    Set_User_Preference(PREFERENCE_CARD_SLOT, slot);
    if (owner)
        Enable_Window(owner, false);
    LRESULT result = owner_list ? Do_Dialog(owner, PLAYER_CARD_DIALOG_ID, reinterpret_cast<LPARAM>(owner_list))
                                : Show_Dialog(owner, PLAYER_CARD_DIALOG_ID);
    if (owner)
        Enable_Window(owner, true);
    Release_Window_Background();
    return result;
}

void Get_Player_Card_Name(TNUM nTeam, INDEX nSlot, char* out) {
    char full[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(nTeam, nSlot, full);
    // Up to 21 characters the full name is shown; from 22 on the first name shrinks to its
    // initial. The last name is then cut at 40, so with the initial, point and space at most 43
    // characters go into the caller's 64 bytes.
    if (std::strlen(full) < 22) {
        safe_strncpy(out, full, 64);
        return;
    }
    char first[TEXT_BUFFER_SIZE], last[TEXT_BUFFER_SIZE];
    Get_Player_First_Name(nTeam, nSlot, first);
    Get_Player_Last_Name(nTeam, nSlot, last);
    snprintf(out, 64, "%c. %.40s", first[0] ? first[0] : ' ', last);
}

bool Get_Player_Card_Note(TNUM nTeam, INDEX nSlot, char* out) {
    out[0] = '\0';
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // Expanded positions are translated back first, since the comparison with POS_T below is meant
    // for the plain ones. A position under POS_T gets no note and leaves the text empty.
    if (position >= NUMBER_OF_POSITIONS && position < NUMBER_OF_EXPANDED_POSITIONS)
        position = Translate_Expanded_Position(position);
    if (position < POS_T)
        return false;
    // Whole-number division: a scouting spread of 49 gives 1, 50 gives 2 and 120 gives 3. Either
    // mode below forces 1, and Commissioner Mode names itself when both are on.
    int spread = Get_Scouting_Spread() / 50 + 1;
    const char* suffix = "";
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE)) {
        spread = 1;
        suffix = "(Commissioner Mode)";
    } else if (Get_User_Preference(PREFERENCE_PERFECT_SCOUTING)) {
        spread = 1;
        suffix = "(Perfect Scouting)";
    }
    snprintf(out, 64, "Ratings are %c %d\n%s", (char)177, spread, suffix);
    return true;
}

int Can_Negotiate_Contract(TNUM nTeam, INDEX nSlot) {
    if (Is_Holding_Out(nTeam, nSlot))
        return 1;
    int salary = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);
    int bonus = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS);
    // The demand is written into the player's own record, over salary and bonus. Both are
    // therefore saved before the call and put back before any return, after the demand has been
    // read. With a salary of 500 and a demand of 650 the answer is 1; equal figures go on to the
    // last test.
    Compute_Contract_Demand(nTeam, nSlot, 0);
    int demand = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY, salary);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, bonus);
    if (salary < demand)
        return 1;
    // A player content with his salary can still negotiate, but only in his last contract year or
    // later, with the season over and on a league team.
    return Get_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT) <= 1 && Season_Is_Over() && nTeam >= 0 &&
           nTeam < MAX_LEAGUE_TEAMS;
}

namespace {
constexpr int FIRST_POOL = 38, LAST_POOL = 40;
}  // namespace

// Within a team the step wraps around; in the pools it runs on into the neighbouring pool that has
// players. Team and slot change only when the result is true.
bool Step_Card_Player(int direction, int* team, int* slot) {
    if (*team < 0 || *team >= TOTAL_NUMBER_OF_TEAMS)
        return false;
    TNUM t = (TNUM)*team;
    int count = Get_Number_Of_Players(t);
    bool pool = *team >= FIRST_POOL && *team <= LAST_POOL;
    if (direction > 0) {
        int next = *slot + 1;
        if (next < count && next >= 1) {
            *slot = next;
            return true;
        }
        if (!pool) {
            if (count <= 0)
                return false;  // a team without players: the card stays
            *slot = 0;
            return true;
        }
        // On to the next pool that holds players (this one again after a full round).
        for (int i = 1; i <= 3; ++i) {
            // From 40 the first try is 38 + (2 + 1) % 3 = 38; the third try is the starting pool
            // itself.
            int other = FIRST_POOL + (*team - FIRST_POOL + i) % 3;
            if (Get_Number_Of_Players((TNUM)other) > 0) {
                *team = other;
                *slot = 0;
                return true;
            }
        }
        return false;
    }
    int previous = *slot - 1;
    // A slot beyond the end also fails this test: with 50 players, slot 60 steps back to the last
    // one, 49.
    if (previous >= 0 && previous < count) {
        *slot = previous;
        return true;
    }
    if (!pool) {
        if (count <= 0)
            return false;
        *slot = count - 1;
        return true;
    }
    for (int i = 1; i <= 3; ++i) {
        // The added 3 keeps the remainder from going negative: from 38 the first try is 38 + (0 +
        // 3 - 1) % 3 = 40, where a bare -1 would lead to 37.
        int other = FIRST_POOL + (*team - FIRST_POOL + 3 - i) % 3;
        int players = Get_Number_Of_Players((TNUM)other);
        if (players > 0) {
            *team = other;
            *slot = players - 1;
            return true;
        }
    }
    return false;
}

CARD_BUTTONS Get_Player_Card_Buttons(TNUM nTeam, INDEX nSlot) {
    bool fantasy = Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1;
    bool own = nTeam == Get_Selected_Team();
    CARD_BUTTONS b{};
    // The order of the cases decides: Commissioner Mode comes before a running fantasy draft, and
    // the draft before ownership.
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE)) {
        b = {"&Edit Player", true, own || (nTeam >= 0 && nTeam < MAX_LEAGUE_TEAMS)};
    } else if (fantasy) {
        b = {"&Draft Player", Get_Player_Vital_Stat(nTeam, nSlot, VITAL_DESTINATION_TEAM) == NO_TEAM, false};
    } else if (own || nTeam == FREE_AGENT_TEAM) {
        // A free agent is settled by the first half of the test, so Can_Negotiate_Contract with
        // its temporary change of the record runs only for the selected team's players.
        b = {"&Negotiate", nTeam == FREE_AGENT_TEAM || Can_Negotiate_Contract(nTeam, nSlot) != 0, own};
    } else {
        b = {"&Go Get", nTeam >= 0 && nTeam <= FREE_AGENT_TEAM, false};
    }
    // Needed after the cases because the Commissioner Mode one may have allowed the release during
    // a draft.
    if (fantasy)
        b.release_enabled = false;
    return b;
}
