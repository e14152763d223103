// Commentary events. Every call draws one random number, watched or not, so that an
// unwatched game and a fast-forwarded one use the sequence alike; only a watched game that
// is not being fast-forwarded records the event, choosing its phrase variant by the type's
// rule (with further draws) and expanding it into the slot's line of text. The end of a
// period is told by the snap that reaches it, or by the try after a touchdown that ends a
// half.
#include "engine/commentary_events.h"

#include <algorithm>

#include "engine/commentary_text.h"
#include "engine/commentary_variants.h"
#include "engine/game_clock.h"
#include "engine/scoreboard.h"
#include "engine/game_view.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/random.h"

namespace {
constexpr int END_OF_PERIOD_EVENT = 52;

// The end-of-period line of a touchdown that ends a half waits for the try, so that it
// speaks of the score after it (a try that ties the game at the end of regulation is
// followed by overtime, not by "The game is over"). Its draws are taken at the touchdown,
// where the line used to be said, so every later draw stays where it was.
struct Held_End_Line {
    const GAME_STRUCTURE* game = nullptr;
    int elapsed = 0, period = 0, drawn = 0;
    double draw = -1.0;
    int before[2] = {0, 0};
};
Held_End_Line held_end_line;
// The room the held line takes in the current play, as the injury check counts its events:
// the touchdown's play keeps the room the line took there, the try's play does not count it.
const GAME_STRUCTURE* held_line_room_game = nullptr;
int held_line_room = 0;

int Draw_Event_Variant() {
    int drawn = static_cast<int>(Get_Random_Real() * PBP_VARIANTS);
    return drawn >= PBP_VARIANTS ? PBP_VARIANTS - 1 : drawn;
}

bool Is_Told(const GAME_STRUCTURE* game) {
    return game && Is_Watched_Game(game) && !Is_Fast_Forward();
}

int Free_Event_Slot(const GAME_STRUCTURE* game) {
    for (int slot = 0; slot < PBP_EVENT_SLOTS; ++slot)
        if (game->current_play.events[slot].type == FREE_PBP_EVENT)
            return slot;
    return -1;
}

void Record_Event(GAME_STRUCTURE* game, int slot, int type, int variant, int num1, int num2, int num3, int player1,
                  int player2) {
    GAME_EVENT& event = game->current_play.events[slot];
    event = GAME_EVENT{};
    event.type = static_cast<uint8_t>(type);
    event.variant = static_cast<uint8_t>(variant);
    event.number1 = static_cast<int8_t>(num1);
    event.number2 = static_cast<uint8_t>(num2);
    event.number3 = static_cast<uint8_t>(num3);
    event.player1 = player1;
    event.player2 = player2;
    Expand_PBP_Comment(game, slot);
}

void Hold_End_Of_Period_Line(GAME_STRUCTURE* game, int period) {
    int drawn = Draw_Event_Variant();
    if (!Is_Told(game) || Free_Event_Slot(game) < 0)
        return;
    Held_End_Line held;
    held.game = game;
    held.elapsed = game->elapsed + std::min<int>(game->runoff, Get_Time_Left_In_Period(game));
    held.period = period;
    held.drawn = drawn;
    held.draw = Draw_End_Of_Period_Rule(game, period);
    Get_Scores_Before_Play(game, held.before);
    held_end_line = held;
    held_line_room_game = game;
    held_line_room = 1;
}

void Tell_Held_End_Of_Period_Line(GAME_STRUCTURE* game) {
    Held_End_Line held = held_end_line;
    held_end_line = Held_End_Line{};
    if (held.game != game || held.elapsed != game->elapsed || !Is_Told(game))
        return;
    int slot = Free_Event_Slot(game);
    if (slot < 0)
        return;
    int variant = Pick_End_Of_Period_Variant(game, held.period, held.drawn, held.draw, held.before);
    Record_Event(game, slot, END_OF_PERIOD_EVENT, std::clamp(variant, 0, PBP_VARIANTS - 1), 0, 0, 0, -1, -1);
    held_line_room_game = game;
    held_line_room = -1;
}
}  // namespace

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2) {
    int drawn = Draw_Event_Variant();
    if (!Is_Told(game))
        return;
    int slot = Free_Event_Slot(game);
    if (slot < 0)
        return;
    int variant = Choose_PBP_Variant(game, type, drawn, num1, num2, num3, player1, player2);
    Record_Event(game, slot, type, variant, num1, num2, num3, player1, player2);
}

void Comment_End_Of_Period(GAME_STRUCTURE* game) {
    held_line_room_game = nullptr;
    held_line_room = 0;
    if (Is_Conversion_Pending(game)) {
        Tell_Held_End_Of_Period_Line(game);
        return;
    }
    held_end_line = Held_End_Line{};
    if (game->runoff < Get_Time_Left_In_Period(game))
        return;
    int period = Get_Game_Period(game);
    if ((period == 2 || period == 4) && Play_Ends_In_Touchdown(game))
        Hold_End_Of_Period_Line(game, period);
    else
        Add_PBP_Comment(game, END_OF_PERIOD_EVENT, 0, 0, 0, -1, -1);
}

int Get_Held_End_Line_Room(const GAME_STRUCTURE* game) {
    return game && game == held_line_room_game ? held_line_room : 0;
}
