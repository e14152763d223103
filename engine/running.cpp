// Running plays. The carrier's ratings, the year's yards per rush, the offense's skill,
// the defense's run defense and tackling, the play-call matchup and the blocking give a
// base gain in tenths of a yard that is varied at random; short yardage, the goal line,
// breakaways and the sideline shape it further. A fumble at the handoff ends the run at
// once; a late one after the tackle leaves the ball with the offense. From the fourth
// week on the base is drawn toward the year's historical rushing average, so a league
// whose runs drift keeps its season's numbers near the era's.
#include "engine/running.h"

#include <algorithm>
#include <cmath>

#include "engine/commentary_emitters.h"
#include "engine/commentary_events.h"
#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/offensive_play_calling.h"
#include "engine/passing.h"
#include "engine/play_ball_carrier.h"
#include "engine/play_matchups.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "engine/run_direction.h"
#include "engine/stat_crediting.h"
#include "engine/unit_factors.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"

namespace {
// The index of the league's calibration short that Base_Run_Tenths reads. The stored value is in
// hundredths of a yard per rush, so 430 stands for 4.3.
constexpr int CALIBRATION_SHORT_YARDS_PER_RUSH = 0;

// Only the first number is clamped to the signed byte range. num2 goes through as given, so a
// caller has to keep it within whatever the event expects.
void Add(GAME_STRUCTURE* game, int type, int num1 = 0, int num2 = 0, int p1 = 0, int p2 = 0) {
    Add_PBP_Comment(game, type, std::clamp(num1, -128, 127), num2, 0, p1, p2);
}

// The team comes from game->offense at the moment of the call, so an ID for the side that ran the
// play has to be taken before Change_Possession.
int Offense_ID(const GAME_STRUCTURE* game, INDEX slot) {
    return Get_Event_Player_ID(game->offense, slot);
}

int Defense_ID(const GAME_STRUCTURE* game, INDEX slot) {
    return Get_Event_Player_ID(Get_Game_Defense_Team(game), slot);
}

int Call(const GAME_STRUCTURE* game) {
    return game->current_play.offensive_play;
}

// Both bits change together: the stopped bit goes on and the reserved bit goes off, while the rest
// of the situation stays as it was.
void Stop_Clock(GAME_STRUCTURE* game) {
    game->situation = (game->situation | SITUATION_CLOCK_STOPPED) & ~SITUATION_CLOCK_RESERVED;
}

// The runoff is held in a signed byte, so the sum saturates at 127 instead of wrapping to a
// negative time.
void Add_Runoff(GAME_STRUCTURE* game, int seconds) {
    game->runoff = static_cast<int8_t>(std::clamp(game->runoff + seconds, -128, 127));
}

void Clear_Turnover(GAME_STRUCTURE* game) {
    game->situation &= ~(SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED);
}

bool Is_Quarterback(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION) == POS_QB;
}

// Conversion attempts and kneel-downs never fumble. Both fumble tests make their random draw
// before they ask this, so a forbidden fumble still uses up one random number.
bool Fumble_Allowed(const GAME_STRUCTURE* game) {
    return Get_Game_Down_Byte(game) != CONVERSION_ATTEMPT && !Is_Kneel_Down_Play(game->offense, Call(game));
}

// The cap keeps the index inside on_field even if the draw should return its upper bound.
int Random_Field_Player(const GAME_STRUCTURE* game, int side) {
    int slot = std::min(Get_Random_Int(FORMATION_SLOTS), FORMATION_SLOTS - 1);
    return Get_Event_Player_ID(Get_Side_Team(game, side), game->on_field[side][slot]);
}

// The breakaway formula multiplies three of these. Without the floor at zero, two ratings below 50
// would multiply into a positive bonus.
float Above_Fifty(float r) {
    return std::max(0.0f, r - 50.0f);
}

// The run passes the open-field and countdown marks.
void Comment_Long_Run(GAME_STRUCTURE* game, int runner, int yards) {
    // The two marks are drawn separately and do not exclude each other, so a run of 40 yards gets
    // both lines.
    if (yards > 9 + Get_Random_Int(5))
        Add(game, EVENT_OPEN_FIELD, yards, 0, runner);
    if (yards > 24 + Get_Random_Int(5))
        Add(game, EVENT_LONG_RUN, yards, yards, runner);
}

void Comment_Hole_Blocker(GAME_STRUCTURE* game, int yards) {
    int slot = Get_Hole_Blocking(game);
    if (slot != 255)
        Add(game, EVENT_RUN_BLOCK, yards, 0, Offense_ID(game, game->on_field[Get_Offense_Side(game)][slot]));
}

// The fumble at the handoff: the ball goes to the defense, which may run it back.
void Run_Handoff_Fumble(GAME_STRUCTURE* game, INDEX carrier, int side) {
    TNUM offense = game->offense;
    TNUM defense = Get_Game_Defense_Team(game);
    int offense_side = Get_Offense_Side(game);
    // The sum of two draws makes the middle distances likelier than the ends, and the 5 taken off
    // lets the ball come loose behind the line.
    int spot = Get_Random_Int(10) + Get_Random_Int(10) - 5;
    // A spot at or past the goal line would be a touchdown and not a fumble, so it is drawn again
    // from the distance that is left.
    if (spot >= game->to_goal)
        spot = Get_Random_Int(game->to_goal);
    // This result is provisional: Return_Lost_Fumble replaces it with RESULT_FUMBLE_TOUCHDOWN when
    // the return scores.
    Set_Current_Play_Result(game, RESULT_FUMBLE_LOST);
    Add_Runoff(game, 7 + Get_Random_Int(7));
    Credit_Kneel_Rush(game, carrier, spot, side);

    INDEX forcer = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_FORCED_FUMBLES, 0);
    INDEX recoverer = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_FUMBLES_RECOVERED, 0);
    Comment_Run_Result(game, carrier, forcer, spot, 1);
    // Both IDs are resolved here, while game->offense is still the fumbling team.
    // Return_Lost_Fumble changes possession as its first step.
    int carrier_id = Offense_ID(game, carrier);
    int recoverer_id = Defense_ID(game, recoverer);
    Add(game, EVENT_FUMBLE, spot, 0, carrier_id);
    Increment_Offense_Total(game, GAME_TOTAL_TURNOVERS, 1);
    Increment_Game_Team_Stat(game, offense_side, GAME_STAT_FUMBLES);
    Increment_Game_Team_Stat(game, offense_side, GAME_STAT_FUMBLES_LOST);
    Credit_Player_Game_Stat(game, defense, forcer, CREDIT_DEFENSE, SEASON_STAT_FORCED_FUMBLES, 1);
    Credit_Player_Game_Stat(game, defense, recoverer, CREDIT_DEFENSE, SEASON_STAT_FUMBLES_RECOVERED, 1);
    // A carrier's fumbles and touchdowns go where his rushes go: only a back's or a
    // passer's row reads these codes so.
    Credit_Player_Game_Stat(game, offense, carrier, CREDIT_SKILL, SEASON_STAT_FUMBLES_LOST, 1);
    if (!Is_Quarterback(offense, carrier))
        Credit_Player_Game_Stat(game, offense, carrier, CREDIT_SKILL, SEASON_STAT_FUMBLES, 1);
    game->current_play.player1 = recoverer_id;
    game->current_play.player2 = carrier_id;
    // The carry's yards stay with the play: the box score gives them to the carrier, whose
    // game line, a passer's, may hold none of his rushing.
    game->current_play.yards2 = static_cast<int8_t>(spot);

    // The return is the product of two draws less a third, so most returns are short and a few are
    // very long. A speed of 90 gives m = 15; draws of 10 and 8 less 20 make 60 yards. A negative
    // result becomes 0, a recovery on the spot.
    int m = static_cast<int>(Get_Player_Rating(defense, recoverer, RATING_SPEED)) / 6;
    int a = Get_Random_Int(m);
    int b = Get_Random_Int(m);
    int back = std::clamp(a * b - Get_Random_Int(50), 0, 110);

    // The gain is counted in the direction of the returning team: a ball lost 4 yards past the
    // line and brought back 20 is a gain of 16. The clamp keeps it inside the signed byte it is
    // stored in.
    Return_Lost_Fumble(game, defense, offense_side, recoverer, recoverer_id, std::clamp(back - spot, -120, 120), spot,
                       back);
}

// Tenths of a yard the carrier makes before the breakaway, from the unit factors, the
// matchup and the league's calibration.
float Base_Run_Tenths(GAME_STRUCTURE* game, INDEX carrier, int nominal) {
    TNUM offense = game->offense;
    auto r = [offense, carrier](int rating) { return Get_Player_Rating(offense, carrier, rating); };
    // The weights add up to 1, and the carrier is measured against a rating of 85: with 85 in all
    // four ratings c is (85 + 100) / 185 - 1 = 0, with 100 in all four it is about 0.08.
    float c = (0.2f * r(RATING_POWER) + 0.25f * r(RATING_SPEED) + 0.25f * r(RATING_QUICKNESS) +
               0.3f * r(RATING_VISION) + 100.0f) / 185.0f - 1.0f;
    int year = game->year;
    // The newer the season, the less a runner's own ratings make of a run.
    if (year > 1995)
        c = c * static_cast<float>(50 - std::clamp(2015 - year, 0, 20)) / 50.0f;
    float h = static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_YARDS_PER_RUSH, year)) / 100.0f;
    float a = Get_Offense_Skill_Factor(game);
    float defense = Get_Run_Defense_Factor(game);
    float tackling = Get_Tackling_Factor(game);
    float matchup = Get_Play_Run_Defense_Factor(game, Call(game), game->current_play.defensive_play);
    float blocking = Get_Run_Block_Factor(game);
    // Each factor is neutral at 1: blocking gives 0.8 + 0.2, skill (1 + 9) / 10 and defense with
    // tackling 2.5 - 1 - 0.5. Even with no blocking a fifth of the run remains, and skill moves it
    // by only a tenth of its own change. The play's nominal yardage is added outside the product,
    // so a nominal 4 brings 0.2, less the fixed 0.3.
    float base = (0.8f * blocking + 0.2f) * ((c + 1.0f) * h * (a + 9.0f) / 10.0f * (2.5f - defense - 0.5f * tackling) / matchup) -
                 0.3f + static_cast<float>(nominal) / 20.0f;
    // The defense has little field left to cover: at 2 yards from the goal the base keeps 85
    // percent, at 1 yard 70 percent.
    if (game->to_goal < 3)
        base = base * (0.55f + 0.15f * static_cast<float>(game->to_goal));
    // The week index counts from 0, so 3 is the fourth week.
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    if (week >= 3) {
        // The floor of 2 yards keeps the ratio finite and moderate when the stored league average
        // is zero or very small.
        float league = std::max(2.0f, static_cast<float>(Get_Universe_Short(CALIBRATION_SHORT_YARDS_PER_RUSH)) / 100.0f);
        float ratio = h / league;
        // The correction is applied once for each three full weeks, so it grows stronger through
        // the season. With h = 4.2 and a league average of 4.4 the ratio is about 0.955; in week
        // index 9 it is applied three times and the base falls to about 87 percent.
        for (int n = week / 3; n > 0; --n)
            base = base * ratio;
    }
    return base;
}
}  // namespace

// The ball changes hands, a return that reaches the goal line scores, and the commentary
// tells of the recovery, the return and the tackle.
void Return_Lost_Fumble(GAME_STRUCTURE* game, TNUM defense, int offense_side, INDEX recoverer, int recoverer_id,
                        int gain, int spot, int back) {
    // Possession changes first, because the touchdown test below compares the return with to_goal
    // as it stands for the team that now has the ball.
    Change_Possession(game);
    game->situation |= SITUATION_TURNOVER;
    game->gain = static_cast<int8_t>(gain);
    bool touchdown = game->gain >= game->to_goal;
    if (touchdown) {
        // A return is worth no more than the distance to the goal line, however far the draw
        // carried it.
        game->gain = game->to_goal;
        Credit_Player_Game_Stat(game, defense, recoverer, CREDIT_DEFENSE, SEASON_STAT_DEFENSIVE_TOUCHDOWNS, 1);
        Increment_Universe_Stat(UNIVERSE_STAT_FUMBLE_RETURN_TDS);
        Stop_Clock(game);
        Set_Current_Play_Result(game, RESULT_FUMBLE_TOUCHDOWN);
    }
    // A return of less than 5 yards is told as a player falling on the ball, a longer one as a
    // player picking it up.
    if (back < 5) {
        if (Get_Random_Int(100) < 30)
            Add(game, EVENT_PILE_UP);
        Add(game, EVENT_RECOVERY, spot, 0, recoverer_id);
    } else {
        // From here the commentary counts yards in the fumbling team's direction, so spot 4 and a
        // return of 20 are told as -16.
        Add(game, EVENT_PICKED_UP, spot, 0, recoverer_id);
        if (back > 30)
            Add(game, EVENT_LONG_RUN, spot - back, back, recoverer_id);
        else if (back > 12)
            Add(game, EVENT_OPEN_FIELD, spot - back, 0, recoverer_id);
    }
    // The tackler comes from the team that lost the ball. Its side is handed in by the caller,
    // since Get_Offense_Side is no longer a sure guide to it once possession has changed.
    if (!touchdown)
        Add(game, EVENT_TACKLE, spot - back, 0, recoverer_id, Random_Field_Player(game, offense_side));
}

int Has_Dropback(const GAME_STRUCTURE* game) {
    int formation = Get_Offensive_Play_Formation(game->offense, Call(game));
    // The shotgun formations are listed by number, so a formation added to the playbook has to be
    // added here too, or its quarterback is told as dropping back.
    bool shotgun = (formation >= 8 && formation <= 12) || formation == 15 || (formation >= 17 && formation <= 19) ||
                   formation == 21 || (formation >= 41 && formation <= 43);
    if (shotgun || Is_Option_Pass_Play(game->offense, Call(game)) || Play_Has_Play_Action(game->offense, Call(game)))
        return 0;
    return 1;
}

// The legs (g) are weighed against the arm (p) in one random draw. With mobility and c both 60, g
// is 60 / 45 x 180 = 240; with p = 80 the draw runs up to 5600 + 240 = 5840. A normal pass is kept
// below 144, about 2.5 percent of the time, an option pass below 480, about 8 percent.
int Decide_QB_Scramble(GAME_STRUCTURE* game) {
    TNUM offense = game->offense;
    INDEX quarterback = game->on_field[Get_Offense_Side(game)][0];
    auto r = [offense, quarterback](int rating) { return Get_Player_Rating(offense, quarterback, rating); };
    float c = 0.2f * r(RATING_POWER) + 0.2f * r(RATING_SPEED) + 0.25f * r(RATING_QUICKNESS) + 0.25f * r(RATING_VISION) +
              0.1f * r(RATING_HANDS);
    // A quarterback's running mix is averaged with his mobility. A player of another position in
    // slot 0 is judged by the plain mix alone.
    if (quarterback != NO_PLAYER && Is_Quarterback(offense, quarterback))
        c = (r(RATING_MOBILITY) + c) / 2.0f;
    float p = 0.3f * r(RATING_ACCURACY) + 0.3f * r(RATING_CONTROL) + 0.2f * r(RATING_DISTANCE) + 0.2f * r(RATING_RED_ZONE);
    float mobility = r(RATING_MOBILITY);
    // The term grows faster than c itself and is zero at c = 30, where the draw can no longer fall
    // under the limit.
    float g = mobility / 45.0f * ((c - 30.0f) * c / 10.0f);
    int draw = static_cast<int>(Get_Random_Real() * static_cast<double>(static_cast<int>(70.0f * p) + static_cast<int>(g)));
    if (Is_Option_Pass_Play(offense, Call(game)))
        return draw < static_cast<int>(2.0f * g);
    return draw < static_cast<int>(0.6f * g);
}

int Get_Run_Side(GAME_STRUCTURE* game, int scramble) {
    if (scramble) {
        // A scramble goes left in 25 of 100 cases, right in 55 and up the middle in 20.
        int u = Get_Random_Int(100);
        return u < 25 ? RUN_LEFT : u < 80 ? RUN_RIGHT : RUN_MIDDLE;
    }
    int hole = Get_Run_Direction(game);
    // Holes 0 to 3 are the middle; above them the odd holes 5, 7 and 9 lie left and the even holes
    // 4, 6 and 8 right.
    if (hole <= 3)
        return RUN_MIDDLE;
    return hole % 2 ? RUN_LEFT : RUN_RIGHT;
}

int Get_Scramble_Yardage(int side) {
    if (side == RUN_MIDDLE)
        return Get_Random_Int(4);
    // The right side yields even numbers from 4 and the left odd ones from 5. Run_Rushing_Play
    // rounds this down to an even number, so both sides end up with the same yardage.
    return (side == RUN_RIGHT ? 4 : 5) + 2 * Get_Random_Int(3);
}

// The order matters. The carrier is settled first, since the fumble chance and all ratings depend
// on him; a handoff fumble ends the play before any gain is made; then the gain is drawn and cut
// at the goal lines, and only the final gain is credited and told.
void Run_Rushing_Play(GAME_STRUCTURE* game, int scramble) {
    TNUM offense = game->offense;
    TNUM defense = Get_Game_Defense_Team(game);
    int hurry = Is_Hurry_Up(game);
    // The wider the hole, the nearer the sideline the run ends.
    int sideline = Get_Offensive_Play_Run_Hole(offense, Call(game)) / 2;
    // This is the percentage that the hole adds to the chance of running out of bounds. Hole 8 or
    // 9 gives 5 x 4 - 5 = 15, or 55 in a hurry-up, while holes 0 and 1 give -5.
    int out_base = (10 * hurry + 5) * sideline - 5;
    int side = Get_Run_Side(game, scramble);
    float weather = Get_Run_Weather_Factor(game);
    INDEX carrier = Get_Play_Ball_Carrier_Player(game);
    int nominal = Get_Play_Yardage(offense, Call(game));
    Comment_Run_Handoff(game, scramble);
    if (scramble) {
        if (Is_Option_Pass_Play(offense, Call(game))) {
            side = RUN_RIGHT;
        } else {
            side = Get_Run_Side(game, 1);
        }
        // The halving and doubling drops an odd yard: 9 to the left and 8 to the right both become
        // 8 + 4 = 12.
        nominal = (Get_Scramble_Yardage(side) / 2) * 2 + 4;
        Comment_Scramble_Start(game);
        carrier = game->on_field[Get_Offense_Side(game)][0];
    }

    // The chance is in ten-thousandths. It has to be read after the scramble has put the
    // quarterback in the carrier's place.
    int fumble = Get_Fumble_Chance(game, carrier);
    // Close to the goal the chance shrinks: 1 yard out it is 6/15 of its value, so 150 becomes 60.
    if (game->to_goal < 10)
        fumble = Round_Mul_Div(game->to_goal + 5, fumble, 15);
    if (Get_Random_Int(10000) < fumble && Fumble_Allowed(game)) {
        Run_Handoff_Fumble(game, carrier, side);
        return;
    }

    Clear_Turnover(game);
    Add_Runoff(game, 6 + Get_Random_Int(5));
    auto r = [offense, carrier](int rating) { return Get_Player_Rating(offense, carrier, rating); };
    float speed = r(RATING_SPEED), power = r(RATING_POWER), red_zone = r(RATING_RED_ZONE), quickness = r(RATING_QUICKNESS);
    bool quarterback = Is_Quarterback(offense, carrier);

    float base = Base_Run_Tenths(game, carrier, nominal);
    // m is in whole yards and v below in tenths of a yard: a base of 5.0 in neutral weather gives
    // m = 4 and a v that is varied around 40.
    int m = static_cast<int>(0.8f * base * weather);
    int v = Apply_Random_Variation(10 * std::min(15, m), 700);
    // Two equal draws, one added and one taken away, spread the run evenly to both sides without
    // moving its average. The spread widens with the nominal yardage.
    int plus = Get_Random_Int(6 * nominal + 10);
    int minus = Get_Random_Int(6 * nominal + 10);
    v = v + plus - minus;
    // On short-yardage plays power decides: a back with power 90 on a nominal 2 gains 20 x 2 / 6,
    // nearly 7 tenths. A quarterback's power is first averaged with 90, so one with 50 counts as
    // 70 and neither gains nor loses.
    if (nominal < 4) {
        float strength = quarterback ? (power + 90.0f) / 2.0f : power;
        v = static_cast<int>(static_cast<float>(v) +
                             static_cast<float>((static_cast<int>(strength) - 70) * (4 - nominal)) / 6.0f);
    }
    v -= Get_Random_Int(11);
    // When the run would end within 3 yards of the goal or beyond it, a quarterback gets up to two
    // extra yards, and another carrier half a tenth for each red zone point above 75, or loses as
    // much for each point below.
    if (v / 10 >= game->to_goal - 3) {
        if (quarterback)
            v += Get_Random_Int(21);
        else
            v = static_cast<int>(static_cast<float>(v) + static_cast<float>(static_cast<int>(red_zone) - 75) * 0.5f);
    }
    // Adding 5 rounds tenths to yards, so 37 becomes 4. Before a breakaway a run loses at most 5
    // yards.
    int yards = std::clamp((v + 5) / 10, -5, 100);
    // A run with m = 4 breaks away in 2 percent of cases. The cap of 5 percent is reached at m =
    // 10.
    double breakaway = std::min(0.05, static_cast<double>(std::min(15, m)) / 200.0);
    if (Get_Random_Real() < breakaway) {
        // The three bonuses are multiplied, so a carrier at 50 or less in any one of them has a
        // burst of only 5.5 yards. With 90 speed, 90 quickness and 80 red zone it is about 294, of
        // which a random share is added, up to 120 yards in total.
        float burst = 5.5f + (Above_Fifty(speed) / 5.5f) * (Above_Fifty(quickness) / 5.5f) * (Above_Fifty(red_zone) / 5.5f);
        yards = std::min(120, yards + static_cast<int>(Get_Random_Real() * static_cast<double>(burst)));
    }
    game->gain = static_cast<int8_t>(std::clamp(yards, -120, 120));
    // The chance rises with the gain, counted up to 40 yards and doubled in a hurry-up: 12 yards
    // through hole 6 give 12 + 10 = 22 percent. This has to come before the tackle and the
    // commentary, which both read the out-of-bounds bits.
    if (Get_Random_Int(100) < std::min<int>(40, game->gain) * (hurry + 1) + out_base)
        Set_Out_Of_Bounds(game);

    // Stays NO_PLAYER on a score, where nobody makes the tackle.
    INDEX tackler = NO_PLAYER;
    bool conversion = Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT;
    if (game->gain >= game->to_goal) {
        Stop_Clock(game);
        game->gain = game->to_goal;
        if (conversion) {
            Set_Current_Play_Result(game, RESULT_TWO_POINT_GOOD);
        } else {
            Set_Current_Play_Result(game, RESULT_TOUCHDOWN_RUN);
            Credit_Player_Game_Stat(game, offense, carrier, CREDIT_SKILL, SEASON_STAT_RUSHING_TOUCHDOWNS, 1);
        }
    } else if (game->to_goal - game->gain >= 100) {
        // A hundred yards from the goal is the offense's own goal line. From to_goal 98 a loss of
        // 2 or more is a safety, and the loss is then cut to exactly 2.
        Set_Current_Play_Result(game, RESULT_SAFETY);
        game->gain = static_cast<int8_t>(game->to_goal - 100);
        tackler = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SACKS, 0);
    } else {
        // The side is added to the first run result, so the three run results have to keep the
        // order left, middle, right.
        Set_Current_Play_Result(game, RESULT_RUN_LEFT + side);
        // Stepping out in a hurry-up beats the tackle.
        bool stepped_out = (game->situation & (SITUATION_PUSHED_OUT | SITUATION_STEPPED_OUT)) == SITUATION_STEPPED_OUT;
        if (Get_Random_Int(100) < 70) {
            tackler = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0);
            if (!stepped_out)
                Credit_Player_Game_Stat(game, defense, tackler, CREDIT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 1);
        } else {
            // Both players of a shared tackle are credited, but only the second, kept in tackler,
            // is named by the commentary.
            INDEX first = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_ASSISTED_TACKLES, 0);
            tackler = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_ASSISTED_TACKLES, 0);
            if (!stepped_out) {
                Credit_Player_Game_Stat(game, defense, first, CREDIT_DEFENSE, SEASON_STAT_ASSISTED_TACKLES, 1);
                Credit_Player_Game_Stat(game, defense, tackler, CREDIT_DEFENSE, SEASON_STAT_ASSISTED_TACKLES, 1);
            }
        }
    }

    // Credited only now, when the gain has been cut at the goal lines, so the statistics and the
    // play record agree.
    Credit_Kneel_Rush(game, carrier, game->gain, side);
    int carrier_id = Offense_ID(game, carrier);
    game->current_play.player1 = carrier_id;
    game->current_play.yards1 = game->gain;
    Comment_Run_Result(game, carrier, tackler, game->gain, 0);

    int result = Get_Current_Play_Result(game);
    bool touchdown = result == RESULT_TOUCHDOWN_RUN || result == RESULT_TWO_POINT_GOOD;
    if (!touchdown) {
        // The late fumble has a third of the handoff chance. The offense keeps the ball, so the
        // result, the gain and the turnover bits stay as they are, and this commentary takes the
        // place of the tackle line.
        if (Get_Random_Int(10000) < fumble / 3 && Fumble_Allowed(game)) {
            // The carrier loses the ball in the pile, and his own side falls on it.
            Add(game, EVENT_FUMBLE, game->gain, 0, carrier_id);
            INDEX forcer = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_FORCED_FUMBLES, 0);
            Credit_Player_Game_Stat(game, defense, forcer, CREDIT_DEFENSE, SEASON_STAT_FORCED_FUMBLES, 1);
            if (!quarterback)
                Credit_Player_Game_Stat(game, offense, carrier, CREDIT_SKILL, SEASON_STAT_FUMBLES, 1);
            if (Get_Random_Int(100) < 40)
                Add(game, EVENT_PILE_UP);
            Add(game, EVENT_RECOVERY, game->gain, 0, Random_Field_Player(game, Get_Offense_Side(game)));
            Increment_Game_Team_Stat(game, Get_Offense_Side(game), GAME_STAT_FUMBLES);
        } else {
            Add(game, EVENT_TACKLE, game->gain, 0, carrier_id, Defense_ID(game, tackler));
        }
    }
    if (touchdown) {
        Add(game, EVENT_TOUCHDOWN, game->gain, 0, carrier_id);
    } else if (!Check_Runoff_Ends_Half(game)) {
        // The down counts from 0, so 3 is the fourth down. Neither line is told when the runoff
        // ends the half, and a first down is tested first, so a fourth-down run that makes the
        // distance is not called a turnover.
        if (game->gain >= game->to_go && result != RESULT_TWO_POINT_FAILED)
            Add(game, EVENT_FIRST_DOWN, game->gain, 0, carrier_id);
        else if (Get_Game_Down_Byte(game) == 3 && result != RESULT_SAFETY)
            Add(game, EVENT_TURNOVER_ON_DOWNS, game->gain, 0, carrier_id);
    }
}

void Run_Kneel_Down(GAME_STRUCTURE* game) {
    int side = Get_Offense_Side(game);
    int slot = Get_Offensive_Play_Ball_Carrier(game->offense, Call(game));
    // The slot comes from the play record and is checked before it indexes on_field; a slot out of
    // range leaves NO_PLAYER as the carrier.
    INDEX carrier = slot >= 0 && slot < FORMATION_SLOTS ? game->on_field[side][slot] : NO_PLAYER;
    int carrier_id = Offense_ID(game, carrier);
    Clear_Turnover(game);
    Add_Runoff(game, 7 + Get_Random_Int(3));
    game->gain = -1;
    Add(game, EVENT_KNEEL, -1, 0, carrier_id);
    // Kneeling costs one yard, so a snap at to_goal 99 or more ends behind the goal line. At 99
    // the gain is 99 - 100 = -1, the same loss as an ordinary kneel.
    bool safety = game->to_goal + 1 >= 100;
    if (safety) {
        game->gain = static_cast<int8_t>(game->to_goal - 100);
        Set_Current_Play_Result(game, RESULT_SAFETY);
    } else {
        Set_Current_Play_Result(game, RESULT_RUN_MIDDLE);
    }
    Credit_Kneel_Rush(game, carrier, game->gain, RUN_MIDDLE);
    game->current_play.player1 = carrier_id;
    game->current_play.yards1 = game->gain;
    if (Get_Game_Down_Byte(game) == 3 && !Check_Runoff_Ends_Half(game) && !safety)
        Add(game, EVENT_TURNOVER_ON_DOWNS, game->gain, 0, carrier_id);
}

void Comment_Scramble_Start(GAME_STRUCTURE* game) {
    if (Has_Dropback(game))
        Add(game, EVENT_DROP_BACK);
    // Receivers count from 0 while their formation slots start at 1, hence the 1 taken off before
    // the comparison.
    int primary = Get_Offensive_Play_Ball_Carrier(game->offense, Call(game)) - 1;
    int looked_at_primary = 0;
    // The receiver is drawn only to choose the commentary: pressure is told when the quarterback
    // was looking at his primary man. looked_at_primary is filled in but not used here.
    int receiver = Choose_Receiver(game, &looked_at_primary);
    if (receiver == primary)
        Comment_Pass_Pressure(game, Defense_ID(game, Pick_Random_Pass_Rusher(game)));
    Add(game, EVENT_SCRAMBLE, 0, 0, Offense_ID(game, game->on_field[Get_Offense_Side(game)][0]));
}

// The random draws here choose only the wording; the yards are already settled. A loss in bounds
// is told as a single hit. A fumble of 1 leaves out the line on the run's direction.
void Comment_Run_Result(GAME_STRUCTURE* game, INDEX carrier, INDEX tackler, int yards, int fumble) {
    int runner = Offense_ID(game, carrier);
    int hitter = Defense_ID(game, tackler);
    if (yards < 0 && !(game->situation & (SITUATION_PUSHED_OUT | SITUATION_STEPPED_OUT))) {
        Add(game, EVENT_HIT, yards, 0, hitter, runner);
        return;
    }
    if (Get_Random_Int(100) < 90) {
        if (!fumble)
            Add(game, EVENT_RUN_DIRECTION, yards, 0, runner);
        if (yards < 2 + Get_Random_Int(7)) {
            if (Get_Random_Int(100) < 50)
                Add(game, EVENT_HIT, yards, 0, hitter, runner);
            if (yards > 4 + Get_Random_Int(10))
                Add(game, EVENT_EXTRA_YARDS, yards, 0, runner, hitter);
            return;
        }
        Comment_Hole_Blocker(game, yards);
        if (Get_Random_Int(100) < 35) {
            Add(game, EVENT_HIT, yards, 0, hitter, runner);
            Add(game, EVENT_EXTRA_YARDS, yards, 0, runner, hitter);
            Add(game, EVENT_BROKEN_TACKLE, yards, 0, runner, hitter);
        }
        Comment_Long_Run(game, runner, yards);
        return;
    }
    // In the remaining tenth of cases another defender reaches the runner and is shaken off. He is
    // picked by his share of solo tackles but is credited with nothing.
    int reacher = Defense_ID(game, Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0));
    Add(game, EVENT_HIT, yards, 0, reacher, runner);
    Add(game, EVENT_BROKEN_TACKLE, yards, 0, runner, reacher);
    Comment_Hole_Blocker(game, yards);
    Comment_Long_Run(game, runner, yards);
}

int Get_Hole_Blocking(GAME_STRUCTURE* game) {
    int side = Get_Offense_Side(game);
    TNUM offense = game->offense;
    int formation = game->formation[side];
    double hole_x = Get_Run_Hole_Offset(Get_Run_Direction(game));
    // The linemen are tried in slot order and the first success ends the search. Only one within 2
    // yards of the hole and less than a yard off the line counts. With a rating of 80 at half a
    // yard the chance is 30 x 1.5 = 45 percent; a rating of 50 or less has none.
    for (int slot = 6; slot <= 10; ++slot) {
        double x, y;
        Get_Formation_Coordinate(formation, slot, &x, &y);
        double distance = std::fabs(x - hole_x);
        if (distance > 2.0 || std::fabs(y) >= 1.0)
            continue;
        float blocking = Get_Player_Rating(offense, game->on_field[side][slot], RATING_RUN_BLOCKING);
        double chance = static_cast<int>(blocking - 50.0f) * (2.0 - distance);
        if (Get_Random_Int(100) < chance)
            return slot;
    }
    // Lead blockers are tried only when no lineman was named. The chance grows with the square of
    // the rating above 40: a rating of 80 gives 1600 in 5000, or 32 percent.
    for (int receiver = 0; receiver < PLAY_RECEIVERS; ++receiver) {
        if (Get_Offensive_Play_Route(offense, Call(game), receiver) != ROUTE_LEAD_BLOCK)
            continue;
        float blocking = Get_Player_Rating(offense, game->on_field[side][receiver + 1], RATING_RUN_BLOCKING);
        float edge = blocking - 40.0f;
        if (Get_Random_Int(5000) < edge * edge)
            return receiver + 1;
    }
    return 255;
}

int Scale_By_Season_Receiving_Yards(int team, int slot, int value) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    // The limit is at least 50, and the division happens only for yards above it, so the divisor
    // is never zero. With 4 games and 900 yards the limit is 250, and a value of 20 becomes 6.
    int limit = 50 * Get_Player_Stat(t, s, SEASON_CURRENT, SEASON_STAT_GAMES) + 50;
    int yards = Get_Player_Stat(t, s, SEASON_CURRENT, SEASON_STAT_RECEIVING_YARDS);
    return yards > limit ? Round_Mul_Div(value, limit, yards) : value;
}
