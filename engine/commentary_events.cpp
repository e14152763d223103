// Commentary events. Every call draws one random number, watched or not, so that an
// unwatched game and a fast-forwarded one use the sequence alike; only a watched game that
// is not being fast-forwarded records the event, choosing its phrase variant by the type's
// rule (with further draws) and expanding it into the slot's line of text.
#include "engine/commentary_events.h"

#include "engine/commentary_text.h"
#include "engine/commentary_variants.h"
#include "engine/game_view.h"
#include "engine/watched_game.h"
#include "league/random.h"

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2) {
    int drawn = static_cast<int>(Get_Random_Real() * PBP_VARIANTS);
    if (drawn >= PBP_VARIANTS)
        drawn = PBP_VARIANTS - 1;
    if (!game || !Is_Watched_Game(game) || Is_Fast_Forward())
        return;
    for (int slot = 0; slot < PBP_EVENT_SLOTS; ++slot) {
        GAME_EVENT& event = game->current_play.events[slot];
        if (event.type != FREE_PBP_EVENT)
            continue;
        int variant = Choose_PBP_Variant(game, type, drawn, num1, num2, num3, player1, player2);
        event = GAME_EVENT{};
        event.type = static_cast<uint8_t>(type);
        event.variant = static_cast<uint8_t>(variant);
        event.number1 = static_cast<int8_t>(num1);
        event.number2 = static_cast<uint8_t>(num2);
        event.number3 = static_cast<uint8_t>(num3);
        event.player1 = player1;
        event.player2 = player2;
        Expand_PBP_Comment(game, slot);
        return;
    }
}
