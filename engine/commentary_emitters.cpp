// Commentary emitters. Each R100 below is a fresh draw, made only where the sequence
// reaches it; the draws are made in every game so that the rest of the game does not
// depend on whether anyone watches, and Add_PBP_Comment keeps the events only for a
// watched game. Players travel as identifiers (-1 for an empty place).
#include "engine/commentary_emitters.h"

#include <algorithm>

#include "engine/commentary_events.h"
#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/play_ball_carrier.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/stat_crediting.h"
#include "league/game_record.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"

namespace {
// Truncation gives 0 to 99 for a draw below 1.0, so R100() < 30 holds for 30 values in a hundred
// and R100() > 14 for 85.
int R100() {
    return static_cast<int>(Get_Random_Real() * 100.0);
}

// A player left out goes in as 0, not as the -1 of an empty place.
void Add(GAME_STRUCTURE* game, int type, int num1 = 0, int num2 = 0, int p1 = 0, int p2 = 0) {
    Add_PBP_Comment(game, type, num1, num2, 0, p1, p2);
}

int Offense_ID(const GAME_STRUCTURE* game, INDEX slot) {
    return Get_Event_Player_ID(game->offense, slot);
}

int Defense_ID(const GAME_STRUCTURE* game, INDEX slot) {
    return Get_Event_Player_ID(Get_Game_Defense_Team(game), slot);
}

int Quarterback_ID(const GAME_STRUCTURE* game) {
    return Offense_ID(game, game->on_field[Get_Offense_Side(game)][0]);
}

int Call(const GAME_STRUCTURE* game) {
    return game->current_play.offensive_play;
}

bool Is_Screen(const GAME_STRUCTURE* game) {
    return Is_Screen_Pass_Play(game->offense, Call(game)) != 0;
}

// The pass protection line: a blocker who picks up his man, or a lineman's.
void Comment_Blocker(GAME_STRUCTURE* game) {
    // Both picks come before any test, so they are made even when a screen or a low rating leaves
    // nothing to tell.
    INDEX blocker = Pick_Random_Pass_Blocker(game);
    int rusher = Defense_ID(game, Pick_Random_Pass_Rusher(game));
    bool screen = Is_Screen(game);
    if (blocker != NO_PLAYER) {
        float pass = Get_Player_Rating(game->offense, blocker, RATING_PASS_BLOCKING);
        float run = Get_Player_Rating(game->offense, blocker, RATING_RUN_BLOCKING);
        // The two ratings weigh equally against a bar of 50 plus 0 to 50. Ratings of 70 and 80
        // average 75, which beats the bar for draws 0 to 24, about half the time; an average of 50
        // or less never does.
        float x = 0.5f * pass + 0.5f * run;
        if (50.0f + static_cast<float>(static_cast<int>(Get_Random_Real() * 51.0)) < x) {
            if (Is_Blitz_Play(Get_Game_Defense_Team(game), game->current_play.defensive_play))
                Add(game, EVENT_BLITZ_PICKUP, 0, 0, Offense_ID(game, blocker), rusher);
            else if (!screen)
                Add(game, EVENT_PROTECTION, 0, 0, Offense_ID(game, blocker), rusher);
        }
    } else if (!screen) {
        // Places 6 to 10 of the side on the field; the min keeps a draw of exactly 1.0 from
        // reaching place 11.
        int lineman = 6 + std::min(static_cast<int>(Get_Random_Real() * 5.0), 4);
        Add(game, EVENT_PROTECTION, 0, 0, Offense_ID(game, game->on_field[Get_Offense_Side(game)][lineman]), rusher);
    }
}

// A play fake: the quarterback's, or the defender who bites on it.
void Comment_Play_Fake(GAME_STRUCTURE* game) {
    // The second draw is made only when the first fails, so the fooled defender comes up in 20
    // percent of the remaining 70, about 14 times in a hundred.
    if (Get_Random_Int(100) < 30)
        Add(game, EVENT_FAKE, 0, 0, Quarterback_ID(game), Offense_ID(game, Find_Play_Action_Receiver(game)));
    else if (Get_Random_Int(100) < 20)
        Add(game, EVENT_FOOLED, 0, 0, Defense_ID(game, Find_Play_Action_Defender(game)), Quarterback_ID(game));
}

bool Is_Play_Action_Fake(const GAME_STRUCTURE* game) {
    return Play_Has_Play_Action(game->offense, Call(game)) && !Is_Read_Option_Play(game->offense, Call(game));
}

// Decided by parity instead of a draw, so asking again during the same play gives the same answer
// while both fields stand. Elapsed 1200 with defensive play 7 sums to 1207, which is odd, so it is
// true.
bool Keeps_Ball_On_Read(const GAME_STRUCTURE* game) {
    return Is_Read_Option_Play(game->offense, Call(game)) &&
           (game->elapsed + game->current_play.defensive_play) % 2 != 0;
}
}  // namespace

void Comment_Snap(GAME_STRUCTURE* game) {
    Add(game, EVENT_DOWN);
    int shotgun = Is_Shotgun_Formation(game->formation[Get_Offense_Side(game)]) ? 1 : 0;
    Add(game, EVENT_SNAP, game->to_goal, shotgun, Quarterback_ID(game));
    if (Is_Option_Pass_Play(game->offense, Call(game)))
        Add(game, EVENT_ROLLOUT, game->to_goal, 2, Quarterback_ID(game));
}

void Comment_Run_Handoff(GAME_STRUCTURE* game, int scramble) {
    // The tests nest: half of the fake calls get past this draw, a quarter of them tell the fake,
    // and an eighth at most tell the fooled defender.
    if (Is_Play_Action_Fake(game) && R100() < 50) {
        if (R100() < 50)
            Add(game, EVENT_FAKE, 0, 0, Quarterback_ID(game), Offense_ID(game, Find_Play_Action_Receiver(game)));
        else if (R100() < 50 && Find_Play_Action_Defender(game) != NO_PLAYER)
            Add(game, EVENT_FOOLED, 0, 0, Defense_ID(game, Find_Play_Action_Defender(game)), Quarterback_ID(game));
    }
    int carrier_field = Get_Offensive_Play_Ball_Carrier(game->offense, Call(game)) + 1;
    // A carrier of 0 gives 1 here, which means nobody takes a handoff. A read option with odd
    // parity goes on to the handoff event even then, or on a scramble.
    if ((carrier_field <= 1 || scramble) && !Keeps_Ball_On_Read(game))
        return;
    Add(game, EVENT_HANDOFF, game->to_goal, 0, Quarterback_ID(game), Offense_ID(game, Get_Play_Ball_Carrier_Player(game)));
}

void Comment_Pass_Pressure(GAME_STRUCTURE* game, int rusher) {
    // The escape needs a draw under 20 and a second one above this count: with 30 touchdowns, 20
    // percent of 69 percent, about 14 in a hundred. The rollout needs a draw of 9 or less and
    // another below the count minus 40, so it never comes at 40 or fewer.
    int touchdowns = Get_Player_Stat(game->offense, game->on_field[Get_Offense_Side(game)][0], SEASON_PROJECTION,
                                     SEASON_STAT_PASSING_TOUCHDOWNS);
    Add(game, EVENT_PRESSURE, 0, 0, 0, rusher);
    // Option passes leave before the draws below, so they use up none here.
    if (Is_Option_Pass_Play(game->offense, Call(game)))
        return;
    // A passer of many touchdowns steps up; a poor one runs for his life.
    if (R100() < 20 && touchdowns < R100())
        Add(game, EVENT_ESCAPE, 0, 0, 0, rusher);
    else if (R100() <= 9 && R100() < touchdowns - 40)
        Add(game, EVENT_ROLLOUT, 0, -1, 0, rusher);
}

void Comment_Sack(GAME_STRUCTURE* game, INDEX sacker) {
    // One identifier serves both calls, so the rusher who brings the pressure is also the one who
    // gets the sack.
    int id = Defense_ID(game, sacker);
    Comment_Pass_Pressure(game, id);
    Add(game, EVENT_SACK, 0, 0, 0, id);
}

void Comment_Pass_Protection(GAME_STRUCTURE* game, INDEX receiver, INDEX defender, int depth, int quiet) {
    int receiver_id = Offense_ID(game, receiver);
    if (R100() > 14) {
        int blitz = Is_Blitz_Play(Get_Game_Defense_Team(game), game->current_play.defensive_play);
        // A blitz value of 1 doubles the chance from 35 to 70. In the next branch the draw stands
        // before the read-option test; using Is_Play_Action_Fake there would skip that draw for
        // read options and shift all later ones.
        if (R100() < 35 * (1 + blitz))
            Comment_Pass_Pressure(game, Defense_ID(game, Pick_Random_Pass_Rusher(game)));
        else if (Play_Has_Play_Action(game->offense, Call(game)) && R100() < 50 &&
                 !Is_Read_Option_Play(game->offense, Call(game)))
            Comment_Play_Fake(game);
    } else {
        Comment_Blocker(game);
    }
    if (R100() < 10 && !Is_Screen(game))
        Add(game, EVENT_OPEN, depth, 0, receiver_id);
    Add(game, EVENT_THROW, depth, 0, receiver_id, Quarterback_ID(game));
    if (defender != NO_PLAYER)
        Add(game, EVENT_DEFENDED, depth, 0, Defense_ID(game, defender));
    else if (R100() > 19) {
        // The draw is already made, so quiet drops only the event and leaves the random sequence
        // alone. A dropped ball is told even when quiet.
        if (!quiet)
            Add(game, EVENT_INCOMPLETE, depth, 0, receiver_id);
    } else {
        Add(game, EVENT_DROP, depth, 0, receiver_id);
    }
}

void Comment_Pass_Result(GAME_STRUCTURE* game, INDEX receiver, INDEX tackler, int after, int depth) {
    int receiver_id = Offense_ID(game, receiver);
    int tackler_id = Defense_ID(game, tackler);
    if (R100() > 39) {
        // Deeper throws bring less pressure: depth 10 gives 15 in a hundred, and from 39 yards on
        // there is none.
        if (R100() < (40 - depth) / 2)
            Comment_Pass_Pressure(game, Defense_ID(game, Pick_Random_Pass_Rusher(game)));
    } else {
        Comment_Blocker(game);
    }
    // The receiver-open line names the receiver here as well: several of its phrases begin
    // with him ("$PLAYER0 gets open downfield."), and without a player they would read
    // " gets open downfield.".
    if (R100() < 40 && !Is_Screen(game))
        Add(game, EVENT_OPEN, depth, 0, receiver_id);
    Add(game, EVENT_THROW, depth, 0, receiver_id, Quarterback_ID(game));
    Add(game, EVENT_CATCH, depth, 0, receiver_id);
    int result = Get_Current_Play_Result(game);
    if (after > 4) {
        if (R100() < 10) {
            INDEX missed = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0);
            // The man who makes the tackle cannot also be the one who missed it, so both lines are
            // left out when the pick lands on him.
            if (missed != tackler) {
                Add(game, EVENT_HIT, depth, 0, Defense_ID(game, missed), receiver_id);
                Add(game, EVENT_BROKEN_TACKLE, depth, 0, receiver_id, Defense_ID(game, missed));
            }
        }
        // The bar lies between 9 and 13 for draws below 1.0: 12 yards after the catch pass in
        // three cases of five, 9 never. More than 20 always pass, so the long run line is never
        // lost to this test.
        if (9 + static_cast<int>(Get_Random_Real() * 5.0) < after) {
            Add(game, EVENT_OPEN_FIELD, depth, 0, receiver_id);
            if (after > 20)
                Add(game, EVENT_LONG_RUN, depth, after, receiver_id);
        }
    } else if (after >= 1) {
        // The chance grows with the yards gained after the catch, from 3 in a hundred for one yard
        // to 12 for four.
        if (R100() < 3 * after) {
            Add(game, EVENT_HIT, depth, 0, tackler_id, receiver_id);
            Add(game, EVENT_EXTRA_YARDS, depth, 0, receiver_id, tackler_id);
        }
    } else if (after == 0 && result == 1) {
        if (R100() < 30)
            Add(game, EVENT_HIT, depth, 0, tackler_id, receiver_id);
    }
    if (result == 1) {
        Add(game, EVENT_TACKLE, after + depth, 0, receiver_id, tackler_id);
        // When the half runs out there is no next down, so neither the first down nor the turnover
        // is told.
        if (Check_Runoff_Ends_Half(game))
            return;
        // Catch depth and yards after it count together, and reaching the distance exactly is
        // enough: 7 and 3 with 10 to go make a first down.
        if (after + depth < game->to_go) {
            // The down byte counts from 0, so 3 is fourth down.
            if (Get_Game_Down_Byte(game) == 3)
                Add(game, EVENT_TURNOVER_ON_DOWNS, depth, 0, receiver_id);
        } else {
            Add(game, EVENT_FIRST_DOWN, depth, 0, receiver_id);
        }
    } else if (result == 6) {
        Add(game, EVENT_TOUCHDOWN, after + depth, 0, receiver_id);
    }
}
