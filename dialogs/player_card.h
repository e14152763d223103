// The player card (dialog 127): the one window that shows everything about one player.
// Every screen that lists players opens it through Show_Player_Card.
#pragma once
#include <functional>

#include "platform/window.h"

constexpr int PLAYER_CARD_DIALOG_ID = 127;

struct LISTVIEW;

// Opens the card for (team, slot), or for the selected row of the owner list when one is
// given (nothing opens without a selected row: -1). The owner is disabled while the card
// is up. Returns what the card ended with.
LRESULT Show_Player_Card(WINDOW_HANDLE owner, int team, int slot, LISTVIEW* owner_list);
// Tests stand in for the user at the card: called with the card's player each time the card
// opens (none by default).
void Set_Player_Card_Stand_In(std::function<void(int team, int slot)> stand_in);
