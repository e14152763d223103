// Commentary events. Every call draws one random number, watched or not, so that an
// unwatched game and a fast-forwarded one use the sequence alike; only a watched game that
// is not being fast-forwarded records the event, choosing its phrase variant by the type's
// rule (with further draws) and expanding it into the slot's line of text. The end of a
// period is told by the snap that reaches it, or by the try after a touchdown that ends a
// half; an overtime period that ends with the game going on and a side ahead is not told.
// A play has ten lines; the call of a score and the end of a period are never lost to a
// play that has used them all: the last line of another kind gives way.
#include "engine/commentary_events.h"

#include <algorithm>

#include "engine/commentary_text.h"
#include "engine/commentary_variants.h"
#include "engine/game_driver.h"
#include "engine/game_clock.h"
#include "engine/scoreboard.h"
#include "engine/game_view.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/random.h"

namespace {
// The end-of-period line of a touchdown that ends a half waits for the try, so that it
// speaks of the score after it (a try that ties the game at the end of regulation is
// followed by overtime, not by "The game is over"). Its draws are taken at the touchdown,
// where the line used to be said, so every later draw stays where it was. The line lives
// in memory only: a game saved between the touchdown and the try, and resumed, finds none
// for its record and draws and judges the line at the try instead.
struct Held_End_Line {
    const GAME_STRUCTURE* game = nullptr;
    int elapsed = 0, period = 0, drawn = 0;
    bool told = false;  // a watched game, not fast-forwarded, when it was held
    double draw = -1.0;
    int before[2] = {0, 0};
};
Held_End_Line held_end_line;
// The room the held line takes in the current play, as the injury check counts its events:
// the touchdown's play keeps the room the line took there, the try's play does not count it
// (a line that took the place of another, in either play, changes no count).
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

// The lines a play must not lose: the score's call and the end of a period.
bool Is_Kept_Event(int type) {
    return type == EVENT_TOUCHDOWN || type == EVENT_SAFETY || type == EVENT_FIELD_GOAL_RESULT ||
           type == EVENT_END_OF_PERIOD;
}

// The slot for an event of this type: the first free one; when all ten are used and the
// event is one to keep, the last event of another type gives way, the later ones move up
// a slot with their lines and the last slot takes the new event, so the slots stay in call
// order and the play keeps its count of events. -1 when the event is dropped.
int Take_Event_Slot(GAME_STRUCTURE* game, int type) {
    int free_slot = Free_Event_Slot(game);
    if (free_slot >= 0 || !Is_Kept_Event(type))
        return free_slot;
    GAME_EVENT* events = game->current_play.events;
    for (int slot = PBP_EVENT_SLOTS - 1; slot >= 0; --slot) {
        if (Is_Kept_Event(events[slot].type))
            continue;
        for (int n = slot; n + 1 < PBP_EVENT_SLOTS; ++n) {
            events[n] = events[n + 1];
            Move_PBP_Text_Line(n + 1, n);
        }
        events[PBP_EVENT_SLOTS - 1].type = FREE_PBP_EVENT;
        return PBP_EVENT_SLOTS - 1;
    }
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

// The line's draws, as an end-of-period event takes them: the event's own, then the
// period's rule when the line is told. `before` is the score before the touchdown.
Held_End_Line Draw_Held_End_Line(GAME_STRUCTURE* game, int elapsed, int period, const int before[2]) {
    Held_End_Line held;
    held.drawn = Draw_Event_Variant();
    held.game = game;
    held.elapsed = elapsed;
    held.period = period;
    held.before[0] = before[0];
    held.before[1] = before[1];
    held.told = Is_Told(game);
    if (held.told)
        held.draw = Draw_End_Of_Period_Rule(period, before);
    return held;
}

void Hold_End_Of_Period_Line(GAME_STRUCTURE* game, int period) {
    int before[2];
    Get_Scores_Before_Play(game, before);
    int elapsed = game->elapsed + std::min<int>(game->runoff, Get_Time_Left_In_Period(game));
    held_end_line = Draw_Held_End_Line(game, elapsed, period, before);
    // With every slot used, the line would have taken the place of another there.
    if (held_end_line.told && Free_Event_Slot(game) >= 0) {
        held_line_room_game = game;
        held_line_room = 1;
    }
}

// The score before the touchdown that the current try follows: the score before the try,
// less the trying side's six.
void Get_Scores_Before_Touchdown(const GAME_STRUCTURE* game, int before[2]) {
    Get_Scores_Before_Play(game, before);
    before[Get_Offense_Side(game)] -= 6;
}

// The held line belongs to this try: the same record, the same second, the same score.
bool Is_Held_For(const Held_End_Line& held, const GAME_STRUCTURE* game) {
    if (held.game != game || held.elapsed != game->elapsed)
        return false;
    int before[2];
    Get_Scores_Before_Touchdown(game, before);
    return before[0] == held.before[0] && before[1] == held.before[1];
}

// A try snapped on the second a half ended, after a touchdown snapped before it: the
// touchdown ended the half (a kickoff returned at the start of a half is snapped on that
// second). The touchdown's snap is read from the recorded plays, which stop at 256.
bool Try_Ends_A_Half(const GAME_STRUCTURE* game) {
    int period = Get_Game_Period(game);
    if ((period != 2 && period != 4) || Get_Time_Left_In_Period(game) != 0)
        return false;
    if (game->play_count < 1 || game->play_count >= MAX_RECORDED_PLAYS)
        return false;
    return game->plays[game->play_count - 1].clock < game->elapsed;
}

void Tell_Held_End_Of_Period_Line(GAME_STRUCTURE* game) {
    Held_End_Line held = held_end_line;
    held_end_line = Held_End_Line{};
    if (!Is_Held_For(held, game)) {
        if (!Try_Ends_A_Half(game))
            return;
        int before[2];
        Get_Scores_Before_Touchdown(game, before);
        held = Draw_Held_End_Line(game, game->elapsed, Get_Game_Period(game), before);
    }
    if (!held.told || !Is_Told(game))
        return;
    // A line that took a free slot is not counted here; one that took the place of another
    // line leaves the play's count as it was.
    bool free_slot = Free_Event_Slot(game) >= 0;
    int slot = Take_Event_Slot(game, EVENT_END_OF_PERIOD);
    if (slot < 0)
        return;
    int variant = Pick_End_Of_Period_Variant(game, held.period, held.drawn, held.draw, held.before);
    Record_Event(game, slot, EVENT_END_OF_PERIOD, std::clamp(variant, 0, PBP_VARIANTS - 1), 0, 0, 0, -1, -1);
    held_line_room_game = game;
    held_line_room = free_slot ? -1 : 0;
}
}  // namespace

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2) {
    int drawn = Draw_Event_Variant();
    if (!Is_Told(game))
        return;
    int slot = Take_Event_Slot(game, type);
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
    if ((period == 2 || period == 4) && Play_Ends_In_Touchdown(game)) {
        Hold_End_Of_Period_Line(game, period);
        return;
    }
    // An overtime period can end with a lead under six while the trailing side's turn with
    // the ball is still to come, and play goes on: no phrase fits that, so nothing is said
    // (the event's draw is taken all the same). A level period keeps its line.
    if (period > 4 && !Is_Game_Over_After_Play(game)) {
        int after[2];
        Get_Scores_After_Play(game, after);
        if (after[0] != after[1]) {
            Draw_Event_Variant();
            return;
        }
    }
    Add_PBP_Comment(game, EVENT_END_OF_PERIOD, 0, 0, 0, -1, -1);
}

int Get_Held_End_Line_Room(const GAME_STRUCTURE* game) {
    return game && game == held_line_room_game ? held_line_room : 0;
}
