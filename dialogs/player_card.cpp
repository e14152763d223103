// Opening the player card: the card's player goes into the saved preferences the card
// reads, the owner waits disabled, and the card's background is let go afterwards so the
// next card loads it anew.
#include "dialogs/player_card.h"

#include <cstdio>
#include <utility>

#include "league/player.h"
#include "league/preferences.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "shell/dialog_dispatch.h"
#include "shell/image_cache.h"
#include "shell/listview.h"

namespace {
std::function<void(int, int)> card_stand_in;
}  // namespace

void Set_Player_Card_Stand_In(std::function<void(int team, int slot)> stand_in) { card_stand_in = std::move(stand_in); }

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
    if (card_stand_in)
        card_stand_in(team, slot);
    LRESULT result = Show_Dialog(owner, PLAYER_CARD_DIALOG_ID);
    if (owner)
        Enable_Window(owner, true);
    Release_Window_Background();
    return result;
}
