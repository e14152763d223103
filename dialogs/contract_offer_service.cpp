/*
 * Packs a player's team and slot into one dialog parameter and hands back the dialog's result.
 */
#include "dialogs/contract_offer_service.h"

#include <cstdint>

#include "shell/dialog_dispatch.h"

namespace {
constexpr int CONTRACT_OFFER_DIALOG = 132;
}  // namespace

int Open_Contract_Offer(int owner, TNUM nTeam, INDEX nSlot) {
    (void)owner;  // always the main window
    // Team 3, slot 5 gives 0x0503; the casts drop any bits above eight.
    LPARAM param = static_cast<LPARAM>((static_cast<uint8_t>(nSlot) << 8) | static_cast<uint8_t>(nTeam));
    return static_cast<int>(Do_Dialog(nullptr, CONTRACT_OFFER_DIALOG, param));
}
