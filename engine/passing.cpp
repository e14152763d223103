// Passing plays. The quarterback reads his primary receiver first; the pass goes as deep
// as the receiver gets and the quarterback's arm reaches, plus what the receiver makes
// after the catch. The six outcomes are weighed in single precision from the passer's
// and receiver's ratings, the unit factors, the play-call matchup and the year's league
// rates; from the fourth week on the completion rate and depth are drawn toward the
// year's historical figures, as the run is. Only the caught-pass commentary depends on
// whether the game is watched; everything else draws the same either way.
#include "engine/passing.h"

#include <algorithm>
#include <cmath>

#include "engine/commentary_emitters.h"
#include "engine/commentary_events.h"
#include "engine/defensive_play_calling.h"
#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/game_weather.h"
#include "engine/kicking.h"
#include "engine/play_matchups.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/running.h"
#include "engine/stat_crediting.h"
#include "engine/unit_factors.h"
#include "engine/weighted_choice.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"

namespace {
// Both figures are scaled integers read with Get_Universe_Short. Compute_Pass_Outcome divides the
// completion rate by 1000 and the yards per catch by 100, so 585 is 0.585 and 1210 is 12.1 yards.
constexpr int CALIBRATION_SHORT_COMPLETION_RATE = 1;
constexpr int CALIBRATION_SHORT_YARDS_PER_CATCH = 2;

// num1 is held to a signed byte's range before it is passed on, so a spot beyond it is cut to the
// limit instead of wrapping; num2 goes through as given.
void Add(GAME_STRUCTURE* game, int type, int num1 = 0, int num2 = 0, int p1 = 0, int p2 = 0) {
    Add_PBP_Comment(game, type, std::clamp(num1, -128, 127), num2, 0, p1, p2);
}

int Call(const GAME_STRUCTURE* game) {
    return game->current_play.offensive_play;
}

// The passer is whoever stands in slot 0 of the side now on offense. The lookup follows
// game->offense, so a caller that changes possession must fetch him beforehand.
INDEX Quarterback(const GAME_STRUCTURE* game) {
    return game->on_field[Get_Offense_Side(game)][0];
}

int Offense_ID(const GAME_STRUCTURE* game, INDEX slot) {
    return Get_Event_Player_ID(game->offense, slot);
}

int Defense_ID(const GAME_STRUCTURE* game, INDEX slot) {
    return Get_Event_Player_ID(Get_Game_Defense_Team(game), slot);
}

float Rating(TNUM team, INDEX slot, int rating) {
    return Get_Player_Rating(team, slot, rating);
}

int Position(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}

// The runoff builds up in a signed byte, so the sum is clamped before it is narrowed; a plain cast
// could turn a long runoff negative.
void Add_Runoff(GAME_STRUCTURE* game, int seconds) {
    game->runoff = static_cast<int8_t>(std::clamp(game->runoff + seconds, -128, 127));
}

void Stop_Clock(GAME_STRUCTURE* game) {
    game->situation = (game->situation | SITUATION_CLOCK_STOPPED) & ~SITUATION_CLOCK_RESERVED;
}

void Run_Clock(GAME_STRUCTURE* game) {
    game->situation &= ~(SITUATION_CLOCK_STOPPED | SITUATION_CLOCK_RESERVED);
}

void Clear_Turnover(GAME_STRUCTURE* game) {
    game->situation &= ~(SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED);
}

// The passer's and the receiver's statistics go only to a passer by position and to a
// skill player who is not one. The team is the passing team even after the ball changed
// hands on the play.
void Credit_Passer(GAME_STRUCTURE* game, TNUM team, INDEX quarterback, int code, int amount) {
    // NO_PLAYER is ruled out first, so the position is looked up only for a real slot.
    if (quarterback != NO_PLAYER && Position(team, quarterback) == POS_QB)
        Credit_Player_Game_Stat(game, team, quarterback, CREDIT_ANY_GROUP, code, amount);
}

void Credit_Passer(GAME_STRUCTURE* game, int code, int amount) {
    Credit_Passer(game, game->offense, Quarterback(game), code, amount);
}

void Credit_Receiver(GAME_STRUCTURE* game, TNUM team, INDEX receiver, int code, int amount) {
    int position = Position(team, receiver);
    if (receiver != NO_PLAYER && position != POS_QB && Get_Position_Category(position) == CATEGORY_SKILL)
        Credit_Player_Game_Stat(game, team, receiver, CREDIT_ANY_GROUP, code, amount);
}

void Credit_Receiver(GAME_STRUCTURE* game, INDEX receiver, int code, int amount) {
    Credit_Receiver(game, game->offense, receiver, code, amount);
}

// The weights add up to 1 (six ratings at 0.1 and receiving at 0.4), so the result stays on the
// rating scale: a man with 80 in all seven scores 80.
float Receiver_Composite(TNUM team, INDEX slot) {
    return 0.1f * (Rating(team, slot, RATING_SPEED) + Rating(team, slot, RATING_QUICKNESS) +
                   Rating(team, slot, RATING_POWER) + Rating(team, slot, RATING_VISION) +
                   Rating(team, slot, RATING_HANDS) + Rating(team, slot, RATING_RED_ZONE)) +
           0.4f * Rating(team, slot, RATING_RECEIVING);
}

// Picks from slots first to first + count - 1 of the given side. The min holds the slot inside
// that range even if the draw comes back equal to count.
int Random_Field_Player(const GAME_STRUCTURE* game, int side, int first, int count) {
    int slot = first + std::min(Get_Random_Int(count), count - 1);
    return Get_Event_Player_ID(Get_Side_Team(game, side), game->on_field[side][slot]);
}

// An incomplete pass or one knocked down.
void Finish_Incomplete(GAME_STRUCTURE* game, INDEX receiver, INDEX defender, int catch_location, int distance) {
    game->gain = 0;
    Stop_Clock(game);
    Clear_Turnover(game);
    // Deeper throws take longer: 25 yards give 2 + 4 = 6 seconds plus the draw. This comes before
    // the check for the end of the half below, which has to see the play's own runoff.
    Add_Runoff(game, distance / 10 + 4 + Get_Random_Int(5));
    Credit_Passer(game, SEASON_STAT_PASS_ATTEMPTS, 1);
    Credit_Receiver(game, receiver, SEASON_STAT_TARGETS, 1);
    Increment_Offense_Total(game, GAME_TOTAL_PASSES, 1);
    // The first player recorded is the man who decided the play: the defender when the ball was
    // knocked down, with the receiver second; otherwise the receiver, with the passer second.
    if (defender != NO_PLAYER) {
        game->current_play.player1 = Defense_ID(game, defender);
        game->current_play.player2 = Offense_ID(game, receiver);
    } else {
        game->current_play.player1 = Offense_ID(game, receiver);
        game->current_play.player2 = Offense_ID(game, Quarterback(game));
    }
    Comment_Pass_Protection(game, receiver, defender, catch_location, 0);
    // A down byte of 3 is fourth down. The change of downs is announced only when the runoff has
    // not already ended the half.
    if (Get_Game_Down_Byte(game) == 3 && !Check_Runoff_Ends_Half(game))
        Add(game, EVENT_TURNOVER_ON_DOWNS, 0, 0, Offense_ID(game, receiver));
}

void Finish_Completion(GAME_STRUCTURE* game, INDEX receiver, int route, int catch_location, int distance) {
    TNUM offense = game->offense;
    TNUM defense = Get_Game_Defense_Team(game);
    // The route's chance is a percentage, and Is_Hurry_Up adds 30 points when it returns 1: a
    // route with 70 then reaches 100 and one with 5 reaches 35.
    if (Get_Random_Int(100) < Get_Route_Out_Of_Bounds_Chance(route) + 30 * Is_Hurry_Up(game))
        Set_Out_Of_Bounds(game);
    game->gain = static_cast<int8_t>(std::clamp(distance, -120, 120));
    Add_Runoff(game, distance / 5 + 5 + Get_Random_Int(6));
    // The mismatch is only logged and the play goes on. Run_Pass_Play holds the catch to the
    // distance, so its own calls do not get here.
    if (catch_location > distance)
        Log_Error("nCatchLocation [%d] exceeds nDistance [%d] in Implement_Pass_Result()", catch_location, distance);
    INDEX tackler = NO_PLAYER;
    if (game->gain < game->to_goal) {
        // More than 99 yards from the goal means the ball is down behind the offense's own goal
        // line. From to_goal 97 a loss of 5 gives 102, so the play is a safety and the gain is cut
        // to -3, the goal line itself.
        if (game->to_goal - game->gain > 99) {
            Set_Current_Play_Result(game, RESULT_SAFETY);
            game->gain = static_cast<int8_t>(game->to_goal - 100);
        }
        tackler = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0);
        // A receiver who stepped out without being pushed earns nobody a tackle. The chosen
        // defender is still kept, because the commentary at the end takes him.
        bool stepped_out = (game->situation & (SITUATION_PUSHED_OUT | SITUATION_STEPPED_OUT)) == SITUATION_STEPPED_OUT;
        if (!stepped_out)
            Credit_Player_Game_Stat(game, defense, tackler, CREDIT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 1);
    } else {
        game->gain = game->to_goal;
        // A score on a conversion try gets the two-point result and no touchdown for passer or
        // receiver; the attempt, completion and yards below are credited either way.
        if (Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT) {
            Set_Current_Play_Result(game, RESULT_TWO_POINT_GOOD);
        } else {
            Credit_Passer(game, SEASON_STAT_PASSING_TOUCHDOWNS, 1);
            Credit_Receiver(game, receiver, SEASON_STAT_RECEIVING_TOUCHDOWNS, 1);
            Set_Current_Play_Result(game, RESULT_TOUCHDOWN_PASS);
        }
    }
    // The yards credited are the play's gain, as the box score and the play-by-play have
    // it: a pass caught for a score counts to the goal line, not the spot in the end zone
    // it would have reached (nor the yards after a catch made beyond the line).
    int yards = game->gain;
    // The catch is capped at the credited yards so that yards after the catch cannot go negative
    // on a score: with 4 to the goal and a catch at 6, both are 4 and the run after the catch is
    // 0.
    int caught_at = std::min(catch_location, yards);
    Credit_Passer(game, SEASON_STAT_PASS_ATTEMPTS, 1);
    Credit_Passer(game, SEASON_STAT_COMPLETIONS, 1);
    Credit_Passer(game, SEASON_STAT_PASSING_YARDS, yards);
    Credit_Receiver(game, receiver, SEASON_STAT_TARGETS, 1);
    Credit_Receiver(game, receiver, SEASON_STAT_RECEPTIONS, 1);
    Credit_Receiver(game, receiver, SEASON_STAT_RECEIVING_YARDS, yards);
    Credit_Receiver(game, receiver, SEASON_STAT_YARDS_AFTER_CATCH, yards - caught_at);
    if (distance >= game->to_go)
        Credit_Receiver(game, receiver, SEASON_STAT_FIRST_DOWN_RECEPTIONS, 1);
    Increment_Offense_Total(game, GAME_TOTAL_PASSES, 1);
    Increment_Offense_Total(game, GAME_TOTAL_COMPLETIONS, 1);
    Increment_Offense_Total(game, GAME_TOTAL_PASSING_YARDS, yards);
    game->current_play.player1 = Offense_ID(game, receiver);
    game->current_play.player2 = Offense_ID(game, Quarterback(game));
    game->current_play.yards1 = game->gain;
    // All results and statistics are stored by now. What follows is commentary with its own random
    // draws, so nothing the result depends on may be moved below this return.
    if (!Is_Watched_Game(game))
        return;
    // Play action is mentioned on about half of such plays at most. Within that half, 30 in 100
    // get the fake and half of the rest the fooled defender, roughly 15 and 17 in 100 of all
    // play-action catches.
    if (Play_Has_Play_Action(offense, Call(game)) && Get_Random_Int(100) < 50) {
        if (Get_Random_Int(100) < 30)
            Add(game, EVENT_FAKE, 0, 0, Offense_ID(game, Quarterback(game)),
                Offense_ID(game, Find_Play_Action_Receiver(game)));
        else if (Get_Random_Int(100) < 50)
            Add(game, EVENT_FOOLED, 0, 0, Defense_ID(game, Find_Play_Action_Defender(game)),
                Offense_ID(game, Quarterback(game)));
    }
    Comment_Pass_Result(game, receiver, tackler, distance - catch_location, catch_location);
}

void Finish_Interception(GAME_STRUCTURE* game, INDEX receiver, int catch_location, int distance) {
    TNUM defense = Get_Game_Defense_Team(game);
    // Team, passer and side are saved here because the possession changes before the passing
    // statistics and the tackler are worked out, and the helpers that read game->offense would
    // then answer for the other team.
    TNUM passing_team = game->offense;
    INDEX quarterback = Quarterback(game);
    int passing_side = Get_Offense_Side(game);
    Run_Clock(game);
    Add_Runoff(game, distance / 10 + 6 + Get_Random_Int(10));
    // The offense's totals have to be counted while the passing team still has the ball.
    Increment_Offense_Total(game, GAME_TOTAL_PASSES, 1);
    INDEX interceptor = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_INTERCEPTIONS, 0);
    Credit_Player_Game_Stat(game, defense, interceptor, CREDIT_DEFENSE, SEASON_STAT_INTERCEPTIONS, 1);
    Increment_Offense_Total(game, GAME_TOTAL_TURNOVERS, 1);
    // A faster interceptor gets a wider first draw: speed 80 gives 80 / 6 + 1 = 14. The return is
    // a product of two draws less a third, so most are short and a few very long: 10 * 9 - 40 is
    // 50 yards, while 5 * 6 - 40 is clamped to 0.
    int m = static_cast<int>(Rating(defense, interceptor, RATING_SPEED)) / 6 + 1;
    int a = Get_Random_Int(m);
    int b = Get_Random_Int(13);
    int back = a * b - Get_Random_Int(80);
    // An interception near the line or behind it starts with extra return yards: one caught at 1
    // adds 3.
    if (catch_location < 4)
        back += 4 - catch_location;
    if (Get_Random_Int(100) < 30)
        back /= 5;
    back = std::clamp(back, 0, 110);
    // The gain is counted in the defense's direction from the old line of scrimmage. Caught 20
    // yards downfield and brought back 15, it is -5; brought back 50, it is 30.
    game->gain = static_cast<int8_t>(std::clamp(back - catch_location, -120, 120));

    INDEX defender = NO_PLAYER;
    // The defender is only for the commentary. About a quarter of the time he is picked by sacks,
    // a quarter by passes defensed, and otherwise the remark goes without one.
    if (Get_Random_Int(100) < 75) {
        if (Get_Random_Int(100) < 33)
            defender = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SACKS, 0);
    } else {
        defender = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_PASSES_DEFENSED, 0);
    }
    int interceptor_id = Defense_ID(game, interceptor);
    Comment_Pass_Protection(game, receiver, defender, catch_location, 1);
    Add(game, EVENT_INTERCEPTION, catch_location, 0, interceptor_id);
    // The passing team's goal line lies 100 - to_goal behind the line of scrimmage. With to_goal
    // 70 a net 30 yards scores. A sum of to_goal and gain at or below 0 instead leaves the ball in
    // the interceptor's own end zone, which the second branch corrects.
    bool touchdown = game->gain >= 100 - game->to_goal;
    if (touchdown) {
        game->gain = static_cast<int8_t>(100 - game->to_goal);
        Credit_Player_Game_Stat(game, defense, interceptor, CREDIT_DEFENSE, SEASON_STAT_DEFENSIVE_TOUCHDOWNS, 1);
        Increment_Universe_Stat(UNIVERSE_STAT_INTERCEPTION_RETURN_TDS);
        Set_Current_Play_Result(game, RESULT_INTERCEPTION_TOUCHDOWN);
    } else if (game->to_goal + game->gain <= 0) {
        // Caught deep in his own end zone, the ball is brought out a few yards.
        game->gain = static_cast<int8_t>(1 + Get_Random_Int(10) - game->to_goal);
    }
    // From here on game->offense is no longer to be relied on for the passing team, so the lines
    // below use the ids, team and side saved earlier.
    game->situation |= SITUATION_TURNOVER;
    Change_Possession(game);
    // Only a return of more than 30 yards, and by a margin drawn anew each time, is called a long
    // run. The spot given, catch_location - back, is measured in the passing team's direction:
    // caught at 20 and returned 35, it is -15.
    if (back > 30 + Get_Random_Int(20)) {
        if (Get_Random_Int(100) < 50)
            Add(game, EVENT_OPEN_FIELD, catch_location - back, 0, interceptor_id);
        Add(game, EVENT_LONG_RUN, catch_location - back, back, interceptor_id);
    }
    // The team is passed explicitly here; the short form of Credit_Passer would look up the passer
    // on the side that now has the ball.
    Credit_Passer(game, passing_team, quarterback, SEASON_STAT_PASS_ATTEMPTS, 1);
    Credit_Passer(game, passing_team, quarterback, SEASON_STAT_INTERCEPTIONS_THROWN, 1);
    Credit_Receiver(game, passing_team, receiver, SEASON_STAT_TARGETS, 1);
    game->current_play.player1 = interceptor_id;
    game->current_play.player2 = Get_Event_Player_ID(passing_team, receiver);
    if (touchdown) {
        Add(game, EVENT_TOUCHDOWN, catch_location - back, 0, interceptor_id);
    } else {
        // A short return into the pile is stopped by the linemen and backs near the ball.
        int tackler = back < 2 && distance > 10 ? Random_Field_Player(game, passing_side, 3, 4)
                                                : Random_Field_Player(game, passing_side, 0, FORMATION_SLOTS);
        Add(game, EVENT_TACKLE, catch_location - back, 0, interceptor_id, tackler);
    }
}

// The loss is a draw starting at 5, softened when the intended play was short: a draw of 7 on a
// 3-yard pass loses (7 + 3) / 2 = 5, while on a 20-yard pass it stays 7.
int Sack_Loss(int distance) {
    int b = 5 + Get_Random_Int(5);
    return std::min(b, (b + distance) / 2);
}

void Sack_Clock(GAME_STRUCTURE* game) {
    // The clock stops after a sack with 120 seconds or more left in the half and keeps running
    // with 119 or fewer.
    if (Get_Time_Left_In_Half(game) > 119)
        Stop_Clock(game);
    else
        Run_Clock(game);
}

void Finish_Sack(GAME_STRUCTURE* game, int distance) {
    Sack_Clock(game);
    int loss = Sack_Loss(distance);
    // The passer's own goal line is 100 - to_goal yards behind him. From to_goal 95 a loss of 6
    // passes the 5 yards available, so it is a safety and the loss is cut to 5.
    bool safety = loss >= 100 - game->to_goal;
    if (safety) {
        Set_Current_Play_Result(game, RESULT_SAFETY);
        loss = 100 - game->to_goal;
    }
    Clear_Turnover(game);
    // The gain must be stored before Credit_Sack is called, since that takes the yards lost from
    // it.
    game->gain = static_cast<int8_t>(-loss);
    Add_Runoff(game, 5 + Get_Random_Int(5));
    INDEX sacker = Credit_Sack(game);
    game->current_play.player1 = Offense_ID(game, Quarterback(game));
    game->current_play.player2 = Defense_ID(game, sacker);
    game->current_play.yards1 = game->gain;
    Comment_Sack(game, sacker);
    // On a safety the score ends the series, so no turnover on downs is announced.
    if (Get_Game_Down_Byte(game) == 3 && !safety)
        Add(game, EVENT_TURNOVER_ON_DOWNS, game->gain, 0, Offense_ID(game, Quarterback(game)));
}

// The sacker knocks the ball loose; the defense falls on it and may run it back.
void Finish_Sack_Fumble(GAME_STRUCTURE* game, int distance) {
    TNUM offense = game->offense;
    TNUM defense = Get_Game_Defense_Team(game);
    int offense_side = Get_Offense_Side(game);
    INDEX quarterback = Quarterback(game);
    Sack_Clock(game);
    Add_Runoff(game, 7 + Get_Random_Int(7));
    INDEX sacker = Credit_Sack(game);
    INDEX recoverer = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_FUMBLES_RECOVERED, 0);
    int loss = Sack_Loss(distance);
    int quarterback_id = Offense_ID(game, quarterback);
    int recoverer_id = Defense_ID(game, recoverer);
    Add(game, EVENT_FUMBLE, -loss, 0, quarterback_id);
    // The turnover and the fumbles are charged to the offense first; Return_Lost_Fumble comes last
    // and gets the defense, the old offense's side and the recoverer as arguments.
    Increment_Offense_Total(game, GAME_TOTAL_TURNOVERS, 1);
    Increment_Game_Team_Stat(game, offense_side, GAME_STAT_FUMBLES);
    Increment_Game_Team_Stat(game, offense_side, GAME_STAT_FUMBLES_LOST);
    Credit_Player_Game_Stat(game, defense, sacker, CREDIT_DEFENSE, SEASON_STAT_FORCED_FUMBLES, 1);
    Credit_Player_Game_Stat(game, defense, recoverer, CREDIT_DEFENSE, SEASON_STAT_FUMBLES_RECOVERED, 1);
    // This goes straight to the player's statistics, not through Credit_Passer, so a passer who is
    // not a quarterback by position is charged as well.
    Credit_Player_Game_Stat(game, offense, quarterback, CREDIT_SKILL, SEASON_STAT_FUMBLES_LOST, 1);
    game->current_play.player1 = recoverer_id;
    game->current_play.player2 = quarterback_id;
    // The return is a product of two draws bounded by speed, less a third draw. Speed 72 bounds
    // both by 12: 10 * 8 - 30 is 50 yards, and a negative result becomes 0.
    int m = static_cast<int>(Rating(defense, recoverer, RATING_SPEED)) / 6;
    int a = Get_Random_Int(m);
    int b = Get_Random_Int(m);
    int back = std::clamp(a * b - Get_Random_Int(50), 0, 110);
    // The defense's net gain counts the sack yards with the return: a loss of 7 and 50 back make
    // 57, held to 120.
    Return_Lost_Fumble(game, defense, offense_side, recoverer, recoverer_id, std::min(120, loss + back), -loss, back);
}
}  // namespace

// Plays one pass in a fixed order: choose the receiver, settle how deep he gets and where the ball
// is caught, add the run after the catch, weigh the outcome from those figures, then apply it.
// Each step draws random numbers, so reordering them changes the results.
void Run_Pass_Play(GAME_STRUCTURE* game) {
    TNUM offense = game->offense;
    INDEX quarterback = Quarterback(game);
    if (Has_Dropback(game))
        Add(game, EVENT_DROP_BACK);
    int primary = 0;
    int target = Choose_Receiver(game, &primary);
    int route = Get_Offensive_Play_Route(offense, Call(game), target);
    // Receivers are numbered from 0 but the passer holds field slot 0, so receiver n stands in
    // slot n + 1.
    INDEX receiver = game->on_field[Get_Offense_Side(game)][target + 1];
    int low = Get_Route_Min_Depth(route);
    int high = Get_Route_Max_Depth(route);
    // A passer rated above 60 for distance can throw past the route's normal depth: 85 adds
    // anything from 0 to just under 25 yards. Below 60 the product is negative and the max drops
    // it.
    int arm = static_cast<int>(Get_Random_Real() * static_cast<double>(Rating(offense, quarterback, RATING_DISTANCE) - 60.0f));
    int reach = high + std::max(0, arm);
    int depth = Get_Receiver_Depth(game, receiver);
    int catch_location;
    int lead = 0;
    // The receiver got deeper than the ball can go, so it is thrown into the nearer half of the
    // reachable range and his spare depth becomes running room. With low 10, reach 30, depth 40
    // and a draw of 0.5, the catch is at 15 and the lead is 25.
    if (reach < depth) {
        catch_location = static_cast<int>(Get_Random_Real() * (reach - low)) / 2 + low;
        lead = depth - catch_location;
    } else if (depth < low) {
        catch_location = static_cast<int>(Get_Random_Real() * (reach - low)) / 2 + low;
    } else {
        catch_location = depth;
    }
    float tackling = Get_Tackling_Factor(game);
    // Vision and power adding up to 140 turn the whole lead into yards against a tackling factor
    // of 1. A lead of 25 after a catch at 15 makes 40 in all; a factor of 1.4 keeps only 0.8 of
    // the lead and makes 35.
    float running = (Rating(offense, receiver, RATING_VISION) + Rating(offense, receiver, RATING_POWER)) / 140.0f;
    int total = catch_location + static_cast<int>((1.5f - 0.5f * tackling) * (running * static_cast<float>(lead)) + 0.5f);
    // The play may run a few yards past the goal line but no further, which keeps the distances
    // used for the weighing and the runoff realistic. The catch is then held to the same limit so
    // that it cannot lie beyond the end of the play.
    int distance = std::min(total, game->to_goal + 1 + Get_Random_Int(9));
    catch_location = std::min(catch_location, distance);
    int outcome = Compute_Pass_Outcome(game, receiver, static_cast<float>(catch_location), static_cast<float>(distance),
                                       primary);
    Implement_Pass_Result(receiver, game, outcome, route, catch_location, distance);
}

// Returns the receiver's number, 0 to PLAY_RECEIVERS - 1, and sets *primary to 1 only when the
// first read gets the ball. Compute_Pass_Outcome favors such a throw.
int Choose_Receiver(GAME_STRUCTURE* game, int* primary) {
    TNUM offense = game->offense;
    int side = Get_Offense_Side(game);
    // The play's ball carrier is a field slot counted with the passer, so 1 comes off to make a
    // receiver number, and the clamp keeps it usable as one.
    int first = std::clamp(Get_Offensive_Play_Ball_Carrier(offense, Call(game)) - 1, 0, PLAY_RECEIVERS - 1);
    INDEX player = game->on_field[side][first + 1];
    int position = Position(offense, player);
    int value = static_cast<int>(Receiver_Composite(offense, player));
    // The base chance is the composite less 30 for wide receivers and higher position codes, and
    // for a quarterback lined up as a receiver, but less 50 for the others: a composite of 80
    // gives 50 or 30.
    int f = position == POS_QB || position >= POS_WR ? 40 : 20;
    int g = value - 70 + f;
    int double_team = 0;
    bool first_of_position = Get_Formation_Slot_Position(game->formation[side], first + 1, 1) == 0;
    // Only the first man of his position can draw the double team. It costs him 25 points, while
    // going without one earns him 5.
    if (position >= POS_WR && first_of_position) {
        double_team = Has_Double_Team_Role(Get_Game_Defense_Team(game), game->current_play.defensive_play);
        g += double_team ? -25 : 5;
    }
    // Good receivers level off: 55 stays 55, 70 becomes (70 + 55) / 2 = 62, and from 75 up it is
    // 65. The 25 added here is taken off again unless the play is a screen, so a screen goes to
    // its first read far more often.
    int threshold = (g < 56 ? g : std::min(65, (g + 55) / 2)) + 25;
    if (!Is_Screen_Pass_Play(offense, Call(game)))
        threshold -= 25;
    if (Get_Random_Int(100) <= threshold) {
        *primary = 1;
        return first;
    }
    *primary = 0;
    // The second look is drawn from all receivers and may land on the first read again. If the man
    // drawn has no receiving route the ball also goes to the first read, but as a throw that is
    // not primary.
    int other = std::min(Get_Random_Int(PLAY_RECEIVERS), PLAY_RECEIVERS - 1);
    if (!Valid_Receiving_Route(Get_Offensive_Play_Route(offense, Call(game), other)))
        return first;
    // The quarterback finds his first read covered and looks elsewhere.
    if (other != first)
        Add(game, EVENT_COVERAGE, 0, double_team, 0, Offense_ID(game, player));
    return other;
}

// Works in hundredths of a yard until the last division. The year's average yards per completion
// is scaled by the receiver, his position, the arm and the deep coverage, then varied at random.
int Get_Receiver_Depth(GAME_STRUCTURE* game, INDEX receiver) {
    TNUM offense = game->offense;
    int h = Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, game->year);
    // Speed counts double and power counts against depth. A sum of 175 leaves the average as it
    // is: speed 90, receiving 80 and power 75 make 185, about 6 percent deeper.
    int talent = 2 * static_cast<int>(Rating(offense, receiver, RATING_SPEED)) +
                 static_cast<int>(Rating(offense, receiver, RATING_RECEIVING)) -
                 static_cast<int>(Rating(offense, receiver, RATING_POWER));
    int l = Round_Mul_Div(h, talent, 175);
    int position = Position(offense, receiver);
    if (position == POS_RB || position == POS_FB)
        l = Round_Mul_Div(l, 65, 100);
    else if (position == POS_TE)
        l = Round_Mul_Div(l, 85, 100);
    int arm = static_cast<int>(Rating(offense, Quarterback(game), RATING_DISTANCE));
    int o = Round_Mul_Div(l, arm, 85);
    int deep = Count_Deep_Zone_Defenders(Get_Game_Defense_Team(game), game->current_play.defensive_play);
    // Two deep zone defenders are neutral, 5 / (2 + 3). Three cut the depth to 5/6, and none
    // raises it to 5/3.
    int v = Round_Mul_Div(o, 5, deep + 3);
    // The last ratio pulls the depth toward history: with 12 yards as the year's figure and 13
    // being made in this league, it shrinks by about 8 percent. No week is tested here.
    int depth = Round_Mul_Div(Apply_Random_Variation(v, 500), h, Get_Universe_Short(CALIBRATION_SHORT_YARDS_PER_CATCH)) / 100;
    // Now and then a receiver breaks free for at least 11 extra yards. With l at 1200 that is 2.4
    // percent, and an arm of 85 gives a second chance of 2.5 percent. Failing both, an h of 1200
    // gives a 24 percent chance of a smaller bonus.
    if (Get_Random_Int(50000) < l || Get_Random_Int(2000) < arm - 35)
        return depth + 11 + Get_Random_Int(90);
    if (Get_Random_Int(5000) < h)
        return depth + 1 + Get_Random_Int(10);
    return depth;
}

// Builds one weight for each of five outcomes and draws among them. The weights need not add up to
// 1, since the draw is scaled by their total; each adjustment matters only relative to the others.
// c is where the ball is caught, distance where the play ends.
int Compute_Pass_Outcome(GAME_STRUCTURE* game, INDEX receiver, float c, float distance, int primary) {
    TNUM offense = game->offense;
    INDEX passer = Quarterback(game);
    auto q = [offense, passer](int rating) { return Get_Player_Rating(offense, passer, rating); };
    auto r = [offense, receiver](int rating) { return Get_Player_Rating(offense, receiver, rating); };
    int call = Call(game);
    int defense_call = game->current_play.defensive_play;
    float coverage = Get_Play_Coverage_Factor(game, call, defense_call);
    float rush = Get_Play_Rush_Factor(game, call, defense_call);
    float mix = Get_Run_Pass_Mix_Factor(game);
    // The run and pass mix can only help the defense here: a factor above 1 strengthens coverage
    // and rush, one below 1 is ignored.
    if (mix > 1.0f) {
        coverage *= mix;
        rush *= mix;
    }
    float weather = Get_Pass_Weather_Factor(game);

    int year = game->year;
    // The historical figures become fractions and yards: 600 is a completion rate of 0.6, 35 an
    // interception rate of 0.035, and 1200 is 12 yards.
    float hc = static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_COMPLETION_PERCENTAGE, year)) / 1000.0f;
    float hi = static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_INTERCEPTION_RATE, year)) / 1000.0f;
    float hy = static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_COMPLETION, year)) / 100.0f;
    // An accuracy of 70 and a control of 75 give exactly the year's rates. Whatever completions
    // and interceptions leave is the base for incompletions.
    float pc = (q(RATING_ACCURACY) + 200.0f) / 270.0f * hc;
    float pi = (125.0f - q(RATING_CONTROL)) / 50.0f * hi;
    float pn = 1.0f - pc - pi;
    float xn = Get_Coverage_Factor(game) * pn * coverage;

    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    float rq = 0.7f * hy;
    float cal = 1.0f;
    // Week index 3 is the fourth week. With a historical rate of 0.60, 0.625 in the league so far,
    // pc 0.6 and week 4, s is -0.048, moved from completions to incompletions. The pull grows with
    // the week, and the floor of 0.2 keeps the division from blowing up.
    if (week >= 3) {
        float lc = std::max(0.2f, static_cast<float>(Get_Universe_Short(CALIBRATION_SHORT_COMPLETION_RATE)) / 1000.0f);
        float s = (hc / lc - 1.0f) * pc * static_cast<float>(week) * 0.5f;
        xn -= s;
        pc += s;
        float ly = static_cast<float>(Get_Universe_Short(CALIBRATION_SHORT_YARDS_PER_CATCH)) / 100.0f;
        // The reference depth rq shrinks when the league's catches run long, and cal grows by the
        // inverse to make the depth terms bite harder: 15 yards against 12 takes rq from 8.4 to
        // 6.72 and cal to 1.25.
        rq = rq * hy / ly;
        cal = ly / hy;
    }

    // A distance rating of 70 makes the comfortable reach equal to rq. Five yards beyond it
    // doubles the incompletion weight when cal is 1; a catch at the line doubles the completion
    // weight.
    float reach = (q(RATING_DISTANCE) / 70.0f + 1.0f) * rq * 0.5f;
    if (c > reach)
        xn = xn * ((c - reach) * cal / 5.0f + 1.0f);
    else
        pc = pc * ((reach - c) / reach + 1.0f);
    pc = pc * ((rq - distance) / 150.0f * cal + 1.0f);

    // Past rq a slow receiver costs more: speed 80 at 10 yards beyond doubles the weight with cal
    // 1. Short of rq it falls to half at the line. Both forms give 1 at rq, so there is no jump
    // there.
    float n = xn * (c > rq ? (100.0f - r(RATING_SPEED)) / 200.0f * cal * (c - rq) + 1.0f : (c / rq + 1.0f) * 0.5f);
    if (c > 10.0f)
        n = n * ((rush - 1.0f) * (c - 10.0f) / 20.0f + 1.0f);
    bool conversion = Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT;
    // The depth term is 1 at c = rq and 1/3 at the line, so deeper balls carry more interception
    // weight; a rush of 1 leaves it unchanged.
    float i = conversion ? 0.0f
                         : Get_Interception_Factor(game) * (2.0f * c + rq) / (3.0f * rq) * pi * coverage * (rush + 1.0f) / 2.0f;

    pc = pc * (Get_Offense_Skill_Factor(game) + 9.0f) / 10.0f * weather;
    // The shortened field squeezes completions inside the 20: the factor is 0.6 at 4 yards to go
    // and meets 1 at 20.
    if (game->to_goal < 20)
        pc = pc * (0.5f + 0.025f * static_cast<float>(game->to_goal));
    if (primary) {
        i = i * 0.9f;
        pc = pc * 1.1f;
    } else {
        pc = pc * 0.97f;
    }
    // A play that reaches the goal line is judged on red zone ratings, any other on the receiver's
    // quickness. The 0.1 makes a distance exactly equal to to_goal count as reaching it.
    if (distance + 0.1f > static_cast<float>(game->to_goal))
        pc = pc * (q(RATING_RED_ZONE) + 75.0f) / 150.0f * (0.2f * r(RATING_POWER) + 0.8f * r(RATING_RED_ZONE) + 75.0f) / 150.0f;
    else
        pc = pc * (r(RATING_QUICKNESS) + 140.0f) / 210.0f;
    pc = pc * (0.7f * r(RATING_RECEIVING) + 0.3f * r(RATING_HANDS) + 140.0f) / 210.0f;

    // Pressure over protection works both ways: when the rush wins, interceptions and sacks gain
    // weight and completions lose it by the same ratio.
    float pressure = Get_Pass_Rush_Factor(game);
    float protection = Get_Pass_Block_Factor(game);
    i = i * pressure / protection;
    // The base is 0.07, reached with mobility 70, a catch at rq, and rush, pressure and protection
    // of 1. Deeper throws raise it because the passer holds the ball longer.
    float sack = 0.07f * 210.0f / (q(RATING_MOBILITY) + 140.0f) * (c / rq + 3.0f) / 4.0f * (2.0f * rush - 1.0f) * pressure /
                 protection;
    float complete = pc * protection / pressure;
    float knock = 0.22f * complete;
    // Knocked-down balls are taken out of the incompletions, so that they do not add to the failed
    // passes as a whole. This can push n too low, which the clamp further down mends.
    n = n - knock;
    if (Get_Game_Down_Byte(game) == 3 && c > 10.0f) {
        // On fourth down a long pass is knocked away rather than picked off.
        knock = knock + i;
        i = i / c;
    }
    if (conversion)
        i = 0.0f;
    // n is bounded first because the limits for i come from it. Incompletions stay between a
    // twentieth and five times the completion weight, and interceptions between 1 and 50 percent
    // of n.
    n = std::clamp(n, complete / 20.0f, 5.0f * complete);
    i = std::clamp(i, n / 100.0f, n / 2.0f);

    float totals[5];
    // The position in this array is the outcome returned, so the order has to match the PASS_
    // constants. With weights 0.30, 0.55, 0.03, 0.07 and 0.12 the totals run 0.30, 0.85, 0.88,
    // 0.95, 1.07, and a draw of 0.9 falls on the sack.
    totals[0] = n;
    totals[1] = totals[0] + complete;
    totals[2] = totals[1] + i;
    totals[3] = totals[2] + sack;
    totals[4] = totals[3] + knock;
    float total = totals[4];
    float draw = static_cast<float>(Get_Random_Real() * total);
    int outcome = total == 0.0f ? std::min(Get_Random_Int(5), 4) : Pick_By_Running_Total(totals, 5, draw);
    // The sixth outcome has no weight of its own: it is split off from the sacks by a per mille
    // chance, drawn only when a sack came up.
    if (outcome == PASS_SACKED && Get_Random_Int(1000) < Get_Fumble_Chance(game, passer))
        outcome = PASS_SACK_FUMBLE;
    return outcome;
}

void Implement_Pass_Result(INDEX receiver, GAME_STRUCTURE* game, int outcome, int route, int catch_location, int distance) {
    // The plain outcome is stored first because the handlers may replace it with a safety or a
    // touchdown; set afterwards, it would wipe those out.
    Set_Current_Play_Result(game, outcome);
    switch (outcome) {
    case PASS_INCOMPLETE:
        Finish_Incomplete(game, receiver, NO_PLAYER, catch_location, distance);
        break;
    case PASS_COMPLETE:
        Finish_Completion(game, receiver, route, catch_location, distance);
        break;
    case PASS_INTERCEPTED:
        Finish_Interception(game, receiver, catch_location, distance);
        break;
    case PASS_SACKED:
        Finish_Sack(game, distance);
        break;
    case PASS_KNOCKED_DOWN: {
        // The defender is chosen and credited here, since Finish_Incomplete only records him and
        // credits the throw.
        INDEX defender = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_PASSES_DEFENSED, 0);
        Credit_Player_Game_Stat(game, Get_Game_Defense_Team(game), defender, CREDIT_DEFENSE,
                                SEASON_STAT_PASSES_DEFENSED, 1);
        Finish_Incomplete(game, receiver, defender, catch_location, distance);
        break;
    }
    case PASS_SACK_FUMBLE:
        Finish_Sack_Fumble(game, distance);
        break;
    default:
        Log_Error("Invalid value in Implement_Pass_Result()");
        break;
    }
}

// A multiplier on the completion weight. Indoors it is a flat 1.05 whatever the wind; outdoors a
// wind speed of 20 takes off a tenth, so rain with a wind kick factor of 1 gives 0.9 * 0.9 = 0.81.
float Get_Pass_Weather_Factor(const GAME_STRUCTURE* game) {
    if (Is_Indoor_Game(game))
        return 1.05f;
    float w;
    switch (Get_Weather_Type(game)) {
    case WEATHER_CLOUDY: case WEATHER_SUNNY: w = 1.05f; break;
    case WEATHER_FLURRIES: w = 1.025f; break;
    case WEATHER_DRIZZLE: w = 0.975f; break;
    case WEATHER_RAIN: case WEATHER_SNOW: w = 0.9f; break;
    case WEATHER_SLEET: case WEATHER_STORMS: w = 0.75f; break;
    default: w = 1.0f; break;
    }
    return static_cast<float>(200 - game->wind_speed) / 200.0f * Get_Wind_Kick_Factor(game) * w;
}

// Percent chance, by route number, that a caught pass ends out of bounds; a route not listed gets
// 25.
int Get_Route_Out_Of_Bounds_Chance(int route) {
    switch (route) {
    case 0: case 6: case 55:
        return 40;
    case 1: case 3: case 5: case 7: case 13: case 16: case 17: case 19: case 23: case 25: case 29:
        return 70;
    case 2: case 4: case 8: case 14: case 20: case 28: case 30: case 31: case 33:
        return 5;
    case 10: case 24: case 26: case 36:
        return 15;
    case 11: case 15: case 21: case 27: case 32: case 34:
        return 55;
    default:
        return 25;
    }
}

INDEX Credit_Sack(GAME_STRUCTURE* game) {
    TNUM defense = Get_Game_Defense_Team(game);
    int loss = -game->gain;
    INDEX first = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SACKS, 0);
    // One time in four a second man is drawn, and he may turn out to be the first again. That is
    // why the tackles below are decided by comparing the two and not by this draw.
    INDEX second =
        Get_Random_Int(100) < 75 ? first : Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SACKS, 0);
    // A sack counts two half-sack units, shared when two men bring the passer down.
    Credit_Player_Game_Stat(game, defense, first, CREDIT_DEFENSE, SEASON_STAT_SACKS, 1);
    Credit_Player_Game_Stat(game, defense, second, CREDIT_DEFENSE, SEASON_STAT_SACKS, 1);
    if (first == second) {
        Credit_Player_Game_Stat(game, defense, first, CREDIT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 1);
    } else {
        Credit_Player_Game_Stat(game, defense, first, CREDIT_DEFENSE, SEASON_STAT_ASSISTED_TACKLES, 1);
        Credit_Player_Game_Stat(game, defense, second, CREDIT_DEFENSE, SEASON_STAT_ASSISTED_TACKLES, 1);
    }
    Increment_Game_Team_Total(game, Get_Defense_Side(game), GAME_TOTAL_SACKS, 1);
    Increment_Game_Team_Total(game, Get_Defense_Side(game), GAME_TOTAL_SACK_YARDS, loss);
    // The team's passing yards are kept net of sacks, while the passer's own are left alone and
    // his loss goes into a separate statistic.
    Increment_Offense_Total(game, GAME_TOTAL_PASSING_YARDS, -loss);
    Charge_Sack_To_Blockers(game);
    Credit_Passer(game, SEASON_STAT_TIMES_SACKED, 1);
    Credit_Passer(game, SEASON_STAT_SACK_YARDS_LOST, loss);
    return first;
}

// Sacks allowed are kept in quarter-sack units.
void Charge_Sack_To_Blockers(GAME_STRUCTURE* game) {
    int u = Get_Random_Int(100);
    // One, two, four or no linemen are charged, each about a quarter of the time. 4 / linemen
    // gives 4, 2 or 1 units apiece, so a charged sack always adds up to 4; a lineman drawn twice
    // takes both shares, and with none the loop skips the division.
    int linemen = u < 25 ? 1 : u < 50 ? 2 : u < 75 ? 4 : 0;
    for (int n = 0; n < linemen; ++n) {
        INDEX lineman = Choose_Game_Event_Player(game, EVENT_LINE, SEASON_STAT_SACKS_ALLOWED, 0);
        Credit_Player_Game_Stat(game, game->offense, lineman, CREDIT_LINE, SEASON_STAT_SACKS_ALLOWED, 4 / linemen);
    }
}
