// Penalties. A flag is possible only on a called run or pass from first to third down
// with two minutes or more left in the half; the kinds are tried in a fixed order, each
// with its own draw, and the first that comes up is called. A disciplined line (measured
// against a fresh draw each time it matters) avoids the false starts, offsides and
// holding. Enforcement never gives more than half the distance to either goal line.
#include "engine/penalties.h"

#include <algorithm>
#include <cstdlib>

#include "engine/commentary_emitters.h"
#include "engine/commentary_events.h"
#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/passing.h"
#include "engine/play_ball_carrier.h"
#include "engine/playbooks.h"
#include "engine/running.h"
#include "engine/stat_crediting.h"
#include "engine/unit_factors.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"

namespace {
// Decides whether a flag replaces the called play and books it if it does. Check_For_Penalty
// screens the situation, Call_Flag draws a kind into one Penalty record, and Check_For_Penalty
// then cuts the yards, charges player and team, writes the commentary and leaves the outcome in
// the game record. The sign of gain carries the guilty side along the way: positive for the
// defense, negative for the offense. The yards are cut before anything is booked, so statistics,
// commentary and the ball's movement all use the same figure.
struct Penalty {
    int kind = -1;
    int gain = 0;
    INDEX offender = NO_PLAYER;
    bool automatic_first_down = false;
    int target = -1;          // receiver 0..4 of a pass penalty
    // Also the raw yardage of a kind 6 flag, so the target has to be chosen before that gain is
    // set.
    int pass_length = 0;
    bool charged = true;      // the offender's own penalty statistics
};

int N(int k) {
    return Get_Random_Int(k);
}

// A fresh draw up to 2 is compared on each call, so the same factor can pass once and fail the
// next time.
bool Is_Disciplined(float discipline) {
    return discipline > Get_Random_Below_Real(2.0f);
}

INDEX Defender_For(GAME_STRUCTURE* game, int code) {
    return Choose_Game_Event_Player(game, EVENT_DEFENSE, code, 1);
}

INDEX Lineman_For(GAME_STRUCTURE* game) {
    return Choose_Game_Event_Player(game, EVENT_LINE, SEASON_STAT_PENALTIES, 1);
}

// The receiver the flag is about and how far the pass was meant to go.
void Choose_Pass_Target(GAME_STRUCTURE* game, Penalty* p) {
    // Choose_Receiver demands this out-parameter; the flag has no use for it.
    int primary = 0;
    p->target = Choose_Receiver(game, &primary);
    int route = Get_Offensive_Play_Route(game->offense, game->current_play.offensive_play, p->target);
    // The cap keeps the throw from going past the goal line: a drawn depth of 25 with 18 yards to
    // the goal becomes 18.
    p->pass_length = std::min<int>(Get_Random_Between(Get_Route_Min_Depth(route), Get_Route_Max_Depth(route)), game->to_goal);
}

// The first kind whose draw comes up, or none (kind -1).
Penalty Call_Flag(GAME_STRUCTURE* game, bool run, bool pass, float discipline) {
    Penalty p;
    // Downs count from 0, so this means first or second down; third down (2) can still draw the
    // kinds tested without it.
    bool early_down = Get_Game_Down_Byte(game) <= 1;
    // In this chain the draw stands before the run, pass or down test, so it is made even when
    // that test rules the kind out. Swapping the operands would change how many random numbers are
    // used and shift what follows. A later kind is reached only when the earlier ones failed, so
    // its odds apply to the remaining snaps.
    if (N(1000) < 10) {
        p.kind = 0;
        p.offender = Defender_For(game, SEASON_STAT_SACKS);
        p.gain = 5;
    } else if (N(1000) < 7) {
        static const int CODES[3] = {SEASON_STAT_PASSES_DEFENSED, SEASON_STAT_SOLO_TACKLES, SEASON_STAT_INTERCEPTIONS};
        p.kind = 2;
        // The min keeps the index inside the three codes whatever the top value of the draw.
        p.offender = Defender_For(game, CODES[std::min(N(3), 2)]);
        p.gain = 5;
        p.automatic_first_down = true;
    } else if (N(1000) < 2 && !run) {
        p.kind = 3;
        p.offender = Defender_For(game, SEASON_STAT_SACKS);
        p.gain = 15;
        p.automatic_first_down = true;
    } else if (N(1000) < 2) {
        p.kind = 5;
        p.offender = Defender_For(game, SEASON_STAT_SOLO_TACKLES);
        p.gain = 15;
        p.automatic_first_down = true;
    } else if (N(1000) < 4 && pass) {
        p.kind = 1;
        Choose_Pass_Target(game, &p);
        p.offender = Defender_For(game, N(2) ? SEASON_STAT_INTERCEPTIONS : SEASON_STAT_PASSES_DEFENSED);
        p.gain = 5;
        p.automatic_first_down = true;
    } else if (N(1000) < 6 && pass) {
        p.kind = 6;
        Choose_Pass_Target(game, &p);
        // The target must be set first, since its pass length is the gain. The lower bound of 1
        // covers a route depth of zero or less and keeps the gain positive, which is what marks
        // the flag as the defense's.
        p.gain = std::clamp(std::min<int>(game->to_goal, p.pass_length), 1, 120);
        p.offender = Defender_For(game, N(2) ? SEASON_STAT_INTERCEPTIONS : SEASON_STAT_PASSES_DEFENSED);
        p.automatic_first_down = true;
    } else if (N(1000) < 17) {
        // A disciplined line ends the whole search here: p still has kind -1, so the kinds further
        // down are not tried and the snap goes unflagged.
        if (Is_Disciplined(discipline))
            return p;
        p.kind = 7;
        p.offender = Lineman_For(game);
        p.gain = -5;
    } else if (N(1000) < 15) {
        if (Is_Disciplined(discipline))
            return p;
        p.kind = 8;
        p.offender = Lineman_For(game);
        p.gain = -5;
    } else if (N(1000) < 5 && !run && early_down) {
        p.kind = 10;
        p.offender = Choose_Game_Event_Player(game, EVENT_SKILL, SEASON_STAT_RECEIVING_YARDS, 1);
        p.gain = -10;
        // The offender gets no penalty statistics of his own, while the offense's team totals are
        // still charged.
        p.charged = false;
    } else if (N(1000) < 15 * run + 5 && early_down) {
        // The bool counts as 1 or 0 in the test above, so the threshold is 20 on a run and 5
        // otherwise.
        if (Is_Disciplined(discipline))
            return p;
        p.kind = 11;
        p.offender = Lineman_For(game);
        p.gain = -10;
    } else if (N(1000) < 1 && early_down) {
        p.kind = 13;
        p.offender = Lineman_For(game);
        p.gain = -15;
    } else if (N(1000) < 3 && early_down) {
        p.kind = 14;
        p.offender = Lineman_For(game);
        p.gain = -10;
    } else if (N(1000) < 2 && early_down) {
        p.kind = 15;
        p.offender = Lineman_For(game);
        p.gain = -15;
    }
    return p;
}

// The play as far as it got before the flag: a short run, or a pass toward its target.
void Comment_Flagged_Play(GAME_STRUCTURE* game, const Penalty& p, bool run) {
    int side = Get_Offense_Side(game);
    if (run) {
        Comment_Run_Handoff(game, 0);
        // These yards exist for the commentary alone and never reach game->gain. With 4 to the
        // goal a draw of 6 gives 6 - 2 = 4, cut to 2.
        int yards = std::min(game->to_goal / 2, N(7) - 2);
        INDEX tackler = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0);
        INDEX carrier = Get_Play_Ball_Carrier_Player(game);
        Comment_Run_Result(game, carrier, tackler, yards, 0);
        Add_PBP_Comment(game, EVENT_TACKLE, yards, 0, 0, Get_Event_Player_ID(game->offense, carrier),
                        Get_Event_Player_ID(Get_Game_Defense_Team(game), tackler));
        return;
    }
    if (Has_Dropback(game))
        Add_PBP_Comment(game, EVENT_DROP_BACK, 0, 0, 0, 0, 0);
    // Kinds without a target fall back on the play's own ball carrier. His formation slot is one
    // higher than the receiver number, and the clamp turns slot 0, which would give -1, into
    // receiver 0.
    int receiver = p.target >= 0 ? p.target
                                 : std::clamp(Get_Offensive_Play_Ball_Carrier(game->offense, game->current_play.offensive_play) - 1,
                                              0, PLAY_RECEIVERS - 1);
    Comment_Pass_Protection(game, game->on_field[side][receiver + 1], NO_PLAYER, p.pass_length, 1);
}
}  // namespace

// Receivers 0..4 stand in formation slots 1..5, hence the + 1; a number outside the range gives
// NO_PLAYER instead of reading past the lineup.
INDEX Get_Receiver_Slot(const GAME_STRUCTURE* game, int receiver) {
    if (receiver < 0 || receiver >= PLAY_RECEIVERS)
        return NO_PLAYER;
    return game->on_field[Get_Offense_Side(game)][receiver + 1];
}

int Check_For_Penalty(GAME_STRUCTURE* game) {
    TNUM offense = game->offense;
    TNUM defense = Get_Game_Defense_Team(game);
    int call = game->current_play.offensive_play;
    bool run = Is_Run_Play(offense, call) != 0;
    bool pass = Is_Pass_Play(offense, call) != 0;
    int down = Get_Game_Down_Byte(game);
    // Ineligible snaps leave before the first penalty draw, so they use up none of this code's
    // random numbers.
    if ((!run && !pass) || down < 0 || down > 2 || Get_Time_Left_In_Half(game) < 120)
        return 0;
    float discipline = Get_Discipline_Factor(game);
    Penalty p = Call_Flag(game, run, pass, discipline);
    if (p.kind < 0)
        return 0;

    // Settled before the limits below, because they can cut the gain to 0 and lose its sign: 5
    // yards with 1 to the goal becomes 1 / 2 = 0, still a flag on the defense.
    bool on_defense = p.gain > 0;
    TNUM penalised = on_defense ? defense : offense;
    game->current_play.player1 = Get_Event_Player_ID(penalised, p.offender);
    int position = Get_Player_Vital_Stat(penalised, p.offender, VITAL_POSITION);
    if (on_defense) {
        // Half the distance to the goal at most; interference at the goal line puts the
        // ball at the 1.
        if (p.kind == 6 && p.gain >= game->to_goal)
            p.gain = game->to_goal - 1;
        else
            p.gain = std::min<int>(p.gain, game->to_goal / 2);
        // The player's own record is charged only when his position belongs to the defenders; the
        // team totals below are charged in any case.
        if (p.offender != NO_PLAYER && Get_Position_Category(position) == CATEGORY_DEFENDER) {
            Credit_Player_Game_Stat(game, defense, p.offender, CREDIT_DEFENSE, SEASON_STAT_PENALTIES, 1);
            Credit_Player_Game_Stat(game, defense, p.offender, CREDIT_DEFENSE, SEASON_STAT_PENALTY_YARDS, p.gain);
        }
        Increment_Game_Team_Total(game, Get_Defense_Side(game), GAME_TOTAL_PENALTIES, 1);
        Increment_Game_Team_Total(game, Get_Defense_Side(game), GAME_TOTAL_PENALTY_YARDS, p.gain);
    } else {
        // The offense's own goal line is 100 yards from the goal. At 92 the limit is (92 - 100) /
        // 2 = -4, so a 5-yard loss becomes 4; max picks the smaller loss because both numbers are
        // negative or zero.
        p.gain = std::max<int>(p.gain, (game->to_goal - 100) / 2);
        if (p.charged && p.offender != NO_PLAYER && Get_Position_Category(position) == CATEGORY_LINEMAN) {
            Credit_Player_Game_Stat(game, offense, p.offender, CREDIT_LINE, SEASON_STAT_PENALTIES, 1);
            Credit_Player_Game_Stat(game, offense, p.offender, CREDIT_LINE, SEASON_STAT_PENALTY_YARDS,
                                    std::abs(p.gain));
        }
        Increment_Offense_Total(game, GAME_TOTAL_PENALTIES, 1);
        Increment_Offense_Total(game, GAME_TOTAL_PENALTY_YARDS, std::abs(p.gain));
    }
    game->gain = static_cast<int8_t>(p.gain);
    if (p.automatic_first_down)
        game->to_go = 0;

    Comment_Snap(game);
    // Kinds 0, 7 and 8 stop things before the play develops, so no run or pass is described for
    // them.
    bool during_play = p.kind != 0 && p.kind != 7 && p.kind != 8;
    if (during_play)
        Comment_Flagged_Play(game, p, run);
    if (penalised == NO_TEAM)
        Log_Error("NO_TEAM generated in Check_For_Penalty()");
    else
        Add_PBP_Comment(game, EVENT_FLAG, p.gain, penalised, during_play, game->current_play.player1, 0);

    // Only the size is kept here; the direction of the move is in game->gain.
    game->current_play.yards1 = static_cast<int8_t>(std::abs(p.gain));
    game->current_play.yards2 = static_cast<int8_t>(p.kind);
    Set_Current_Play_Result(game, RESULT_PENALTY);
    // The sum is formed as an int and clamped before narrowing, so 120 + 5 + 3 = 128 is stored as
    // 127 instead of wrapping negative.
    game->runoff = static_cast<int8_t>(std::clamp(game->runoff + 5 + N(5), -128, 127));
    return 1;
}
