// Commentary events. Every call draws one random number, watched or not, so that watching
// a game changes only which phrases are drawn later; only a watched game that is not being
// fast-forwarded records the event. The phrase of each event comes with the commentary.
#include "engine/commentary_events.h"

#include "engine/game_driver.h"
#include "league/random.h"

namespace {
constexpr int VARIANTS = 20;
constexpr int FREE_EVENT = 255;
}  // namespace

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2) {
    int variant = static_cast<int>(Get_Random_Real() * VARIANTS);
    if (variant >= VARIANTS)
        variant = VARIANTS - 1;
    if (!game || !Is_Game_Watched(game) || Is_Fast_Forwarding())
        return;
    for (GAME_EVENT& event : game->current_play.events) {
        if (event.type != FREE_EVENT)
            continue;
        event = GAME_EVENT{};
        event.type = static_cast<uint8_t>(type);
        event.variant = static_cast<uint8_t>(variant);
        event.number1 = static_cast<int8_t>(num1);
        event.number2 = static_cast<uint8_t>(num2);
        event.number3 = static_cast<uint8_t>(num3);
        event.player1 = player1;
        event.player2 = player2;
        return;
    }
}
