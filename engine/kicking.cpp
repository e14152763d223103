// Kicking plays. The kicking team is the side in possession; the kicker of a kickoff or
// punt is its on-field slot 0, the kicker of a field goal or try its slot 1 behind the
// holder; the returner is the receiving side's slot 0. The league's rules place the ball
// after touchbacks, tries and missed field goals; the year's punt average and field-goal
// rate keep kicks in step with their era, and the wind pushes every kick along the field.
#include "engine/kicking.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/commentary_events.h"
#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/game_weather.h"
#include "engine/situational_decisions.h"
#include "engine/stat_crediting.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/services.h"

namespace {
// Before 1974 the goal posts stood on the goal line.
constexpr int GOAL_POSTS_MOVED_YEAR = 1974;
// Longer than the field, so a breakaway passes the touchdown test in Run_Kickoff and Run_Punt,
// which then cut it to the yards there were.
constexpr int BREAKAWAY_RETURN = 110;
// Counted in the punting side's yards to goal; Give_Ball_To_Receivers later turns this 20 into 80
// for the new offense.
constexpr int PUNT_TOUCHBACK_LINE = 20;
// Yards to goal for the side taking over, so 80 is its own 20-yard line.
constexpr int WORST_MISSED_FIELD_GOAL_SPOT = 80;
// A tackler in roster slot 0 is drawn again, but never more often than this: a kicking
// unit of nobody else keeps the last draw.
constexpr int TACKLER_REDRAWS = 10;
// The shortest weather-adjusted field goal the short-kick curve reaches its top at.
constexpr float SHORTEST_FIELD_GOAL = 18.0f;

// Both tables are indexed by Conversion_Rule and must stay in step: a try from the 15 goes with
// 0.96. The rates hold for a kicker of accuracy 70 in neutral weather.
constexpr int CONVERSION_LINES[5] = {2, 15, 20, 25, 30};
constexpr double CONVERSION_SUCCESS[5] = {0.996, 0.96, 0.9, 0.84, 0.77};

// The first number is held to the signed byte range before it is passed on; num2 goes through as
// given.
void Add(GAME_STRUCTURE* game, int type, int num1 = 0, int num2 = 0, int p1 = 0, int p2 = 0) {
    Add_PBP_Comment(game, type, std::clamp(num1, -128, 127), num2, 0, p1, p2);
}

void Stop_Clock(GAME_STRUCTURE* game) {
    game->situation = (game->situation | SITUATION_CLOCK_STOPPED) & ~SITUATION_CLOCK_RESERVED;
}

// Adds to the runoff already there and stops at the byte's limits, since a wrapped sum would turn
// a long play into negative time.
void Add_Runoff(GAME_STRUCTURE* game, int seconds) {
    game->runoff = static_cast<int8_t>(std::clamp(game->runoff + seconds, -128, 127));
}

int Clamp_Gain(int yards) {
    return std::clamp(yards, -120, 120);
}

// A stored value outside 0..4 plays as rule 0, which keeps the index within both conversion
// tables.
int Conversion_Rule() {
    int rule = Get_User_Preference(PREFERENCE_EXTRA_POINT_HASH);
    return rule >= 0 && rule < 5 ? rule : 0;
}

// The receiving team takes the ball where it lies, without a second overtime mark.
void Give_Ball_To_Receivers(GAME_STRUCTURE* game) {
    // The defense has to be looked up while the kicking team is still the offense. The spot is
    // then mirrored: 30 yards to goal for one side is 70 for the other.
    game->offense = Get_Side_Team(game, Get_Defense_Side(game));
    game->to_goal = static_cast<int8_t>(std::clamp(100 - game->to_goal, -128, 127));
}

INDEX Field_Player(const GAME_STRUCTURE* game, int side, int slot) {
    return game->on_field[side][slot];
}

// Turns a formation place into the player ID that the play record and the commentary take; the
// stat credits take the roster slot from Field_Player instead.
int Field_ID(const GAME_STRUCTURE* game, int side, int slot) {
    return Get_Event_Player_ID(Get_Side_Team(game, side), game->on_field[side][slot]);
}

// One of the on-field slots 1..10 (the kicker and returner stand in slot 0).
int Random_Unit_Slot() {
    return 1 + std::min(Get_Random_Int(10), 9);
}

// A factor from 0.4 to 1.6 centred on 1. The return formulas multiply two of them, so a return
// runs from 0.16 to 2.56 times its base, with the extremes rare.
float Random_Spread() {
    return 0.4f + 1.2f * static_cast<float>(Get_Random_Real());
}

// Drizzle has no case and takes the neutral 1.0. Get_Kick_Weather_Factor averages the result with
// 1, so only half the deviation counts: 0.9 for snow becomes 0.95.
float Kick_Weather(int weather) {
    switch (weather) {
    case WEATHER_CLOUDY: case WEATHER_SUNNY: return 1.025f;
    case WEATHER_FLURRIES: return 0.975f;
    case WEATHER_RAIN: return 0.95f;
    case WEATHER_SLEET: case WEATHER_SNOW: case WEATHER_STORMS: return 0.9f;
    default: return 1.0f;
    }
}

// A limit belongs to the longer band: 29 yards is band 0, 30 is band 1, and 50 or more is band 3.
// Run_Field_Goal doubles the band to step through the season stat codes.
int Field_Goal_Band(int distance) {
    return distance < 30 ? 0 : distance < 40 ? 1 : distance < 50 ? 2 : 3;
}

}  // namespace

// x is the distance after weather, reach the distance at which the chance has dropped to 0.7. The
// curve has three pieces that meet at 40 yards and at reach, and is then scaled to the year. The
// result is not held to 0..1; Run_Field_Goal compares it with a random draw, so a negative chance
// is simply a miss.
float Get_Field_Goal_Chance(float x, float accuracy, int reach, int year) {
    // The chance at 40 yards: accuracy 70 gives 0.88, and each further point adds about a third of
    // a percent.
    float a = (accuracy - 70.0f) / 300.7f + 0.88f;
    float m = static_cast<float>(reach);
    float p;
    if (x > m) {
        // Each yard past the reach costs a tenth: with reach 50, a 53-yard kick has 0.4 and a
        // 57-yard kick nothing.
        p = 0.7f - (x - m) / 10.0f;
    } else if (x >= 40.0f) {
        // A straight line from a at 40 yards to 0.7 at the reach: accuracy 70, reach 50 and x 45
        // give (5 * 0.88 + 5 * 0.7) / 10 = 0.79. With reach 40 the divisor would be zero, and x
        // can only be 40 here, so a itself is the answer.
        p = reach == 40 ? a : ((m - x) * a + (x - 40.0f) * 0.7f) / (m - 40.0f);
    } else {
        // Inside 40 yards the chance rises in a straight line to the short-kick value at
        // 18 yards, the shortest field goal there is, and stays there.
        float shortest = accuracy / 5000.0f + 0.98f;
        // The share of the way from 40 yards in to 18: at 29 yards it is 11 / 22 = 0.5, which puts
        // accuracy 70 halfway between 0.88 and 0.994.
        float toward = std::min(1.0f, (40.0f - x) / (40.0f - SHORTEST_FIELD_GOAL));
        p = a + (shortest - a) * toward;
    }
    // 2016 is the base year the curve is written for; any other year is scaled by its own league
    // rate against that one.
    p = p * static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_FIELD_GOAL_PERCENTAGE, year)) /
        static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_FIELD_GOAL_PERCENTAGE, 2016));
    // The cutoff looks at the weather-adjusted distance, whatever the kicker's reach.
    return x > 70.0f ? 0.0f : p;
}

int Get_Conversion_Line() {
    return CONVERSION_LINES[Conversion_Rule()];
}

int Get_Field_Goal_Distance(const GAME_STRUCTURE* game) {
    // The holder kneels 7 yards behind the line; posts at the back of the end zone add its 10
    // yards. From the 20 that makes 27 or 37.
    return game->to_goal + (game->year < GOAL_POSTS_MOVED_YEAR ? 7 : 17);
}

float Get_Wind_Kick_Factor(const GAME_STRUCTURE* game) {
    int direction = game->wind_direction;
    // Folding the last quarter of the circle below zero makes the next line a smooth wave: 0 at 0
    // and 180 degrees, 90 at 90 degrees, -90 at 270 degrees.
    if (direction > 270)
        direction -= 360;
    int across = 90 - std::abs(90 - direction);
    // The push is in thousandths, at most 8 per unit of wind speed. Speed 10 at 90 degrees gives
    // 80, a factor of 1.08 for the visitors and 0.92 for the home team.
    int push = Round_Mul_Div(across, 8 * game->wind_speed, 90);
    if (game->offense == game->home)
        push = -push;
    return static_cast<float>(1000 + push) / 1000.0f;
}

float Get_Kick_Weather_Factor(const GAME_STRUCTURE* game) {
    // Has to come before the wind arithmetic, because indoors the wind speed is the marker -1 and
    // not a speed.
    if (Is_Indoor_Game(game))
        return 1.0f;
    // Wind costs 0.01 per unit whatever its direction, more than the 0.008 it can add, so even a
    // full tailwind lowers the factor a little. Sunny with speed 10 behind the kick: 0.08 + 1.0125
    // - 0.1 = 0.9925; against it, 0.8325.
    return Get_Wind_Kick_Factor(game) - 1.0f + (Kick_Weather(Get_Weather_Type(game)) + 1.0f) / 2.0f -
           0.01f * static_cast<float>(game->wind_speed);
}

int Get_Kick_Return_Yards(int team, int slot, int squib) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    float returns = Get_Player_Rating(t, s, RATING_KICK_RETURNS);
    float quickness = Get_Player_Rating(t, s, RATING_QUICKNESS);
    float vision = Get_Player_Rating(t, s, RATING_VISION);
    float speed = Get_Player_Rating(t, s, RATING_SPEED);
    // Return skill weighs five times as much as vision or quickness: with all three at 80 the base
    // is 290 * 25 / 360, about 20 yards.
    float g = (5.0f * returns + vision + quickness - 270.0f) * 25.0f / 360.0f;
    if (squib)
        g = g * 0.7f;
    float f1 = Random_Spread();
    float f2 = Random_Spread();
    int m = static_cast<int>(g * f1 * f2);
    int year = Get_Season_Year();
    // The breakaway rate falls with the years: 0.014 up to 2009, 0.007 in 2016, 0.006 from 2017
    // on.
    float rate = year > 2016 ? 0.006f : std::min(0.014f, 0.006f + 0.001f * static_cast<float>(2017 - year));
    // Below speed 60 no return breaks away. Speed, returns and vision of 80 give 60 / 90 of the
    // rate, or 0.004 in 2017.
    float chance = speed < 60.0f ? 0.0f : (speed + returns + vision - 180.0f) / 90.0f * rate;
    if (squib)
        chance = chance / 2.0f;
    if (Get_Random_Real() < chance)
        m = BREAKAWAY_RETURN;
    // Weak ratings can make the base negative, so a return counts for one yard at least.
    return std::max(1, m);
}

int Get_Punt_Return_Yards(int team, int slot, int distance) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    float returns = Get_Player_Rating(t, s, RATING_PUNT_RETURNS);
    float quickness = Get_Player_Rating(t, s, RATING_QUICKNESS);
    float vision = Get_Player_Rating(t, s, RATING_VISION);
    float speed = Get_Player_Rating(t, s, RATING_SPEED);
    int year = Get_Season_Year();
    float h = static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_PUNTING_AVERAGE, year));
    // The historical average is stored in tenths of a yard. The return grows with the punt's
    // length against that average: ratings of 80 give about 7 yards on an average punt and twice
    // that on one twice as long.
    float l = static_cast<float>(distance) / (h / 10.0f) * (4.0f * returns + quickness - 170.0f) * 8.0f / 255.0f;
    float f1 = Random_Spread();
    float f2 = Random_Spread();
    int m = static_cast<int>(l * f1 * f2);
    float rate = year > 2016 ? 0.011f : std::min(0.015f, 0.011f + 0.001f * static_cast<float>(2017 - year));
    float chance = speed < 60.0f ? 0.0f : (speed + returns + vision - 160.0f) / 80.0f * rate;
    if (Get_Random_Real() < chance)
        m = BREAKAWAY_RETURN;
    return std::max(1, m);
}

// Works on the chance of a miss: the rule's miss rate is scaled by 70 / accuracy and divided by
// the weather factor. At the 15, accuracy 80 and neutral weather give 1 - 0.875 * 0.04 = 0.965.
// Accuracy above 95 counts as 95, and a weather factor of zero or less is left out of the
// division.
double Get_Conversion_Kick_Chance(const GAME_STRUCTURE* game, int team, int kicker) {
    double c = 1.0 - CONVERSION_SUCCESS[Conversion_Rule()];
    float weather = Get_Kick_Weather_Factor(game);
    int accuracy = std::min(95, static_cast<int>(Get_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(kicker),
                                                                   RATING_FG_ACCURACY)));
    return 1.0 - 70.0 / accuracy * (weather > 0.0f ? c / weather : c);
}

void Run_Kickoff(GAME_STRUCTURE* game) {
    bool squib = game->current_play.offensive_play % 10 == 1;
    int kicking_side = Get_Offense_Side(game);
    // The kicking side's men are looked up before Change_Possession, after which the offense side
    // is the receivers'. The covering man is named in the commentary if no tackler is found.
    int cover_id = Field_ID(game, kicking_side, Random_Unit_Slot());
    int kicker_id = Field_ID(game, kicking_side, 0);
    // Two draws are added so that middle lengths come up more often than the extremes.
    int kick = squib ? 40 + Get_Random_Int(10) + Get_Random_Int(10) : 50 + Get_Random_Int(15) + Get_Random_Int(15);
    game->to_goal = static_cast<int8_t>(game->to_goal - kick);
    Set_Current_Play_Result(game, RESULT_KICKOFF_RETURNED);
    Change_Possession(game);
    int receiving_side = Get_Offense_Side(game);
    TNUM receiving = game->offense;
    INDEX returner = Field_Player(game, receiving_side, 0);
    int returner_id = Field_ID(game, receiving_side, 0);
    // The spot is now the receivers' yards to goal, so 100 or more means the kick reached their
    // end zone. A touchback ends here, before any return is drawn or credited.
    if (game->to_goal >= 100) {
        Stop_Clock(game);
        game->to_goal = static_cast<int8_t>(Get_Touchback_Line());
        Set_Current_Play_Result(game, RESULT_KICKOFF_TOUCHBACK);
        game->gain = 0;
        Add_Runoff(game, 5 + Get_Random_Int(4));
        game->current_play.player1 = returner_id;
        game->current_play.yards1 = 0;
        game->current_play.yards2 = 80;
        Add(game, EVENT_RETURNER, 0, 0, returner_id);
        Add(game, EVENT_KICK_AWAY, kick, 0, kicker_id);
        Add(game, EVENT_FIELDED, 0, 0, returner_id);
        return;
    }
    int yards = Get_Kick_Return_Yards(receiving, returner, squib);
    INDEX tackler = NO_PLAYER;
    if (yards < game->to_goal) {
        // Possession has already changed, so the game's defense is the kicking team.
        tackler = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0);
        for (int redraw = 0; redraw < TACKLER_REDRAWS && tackler == 0; ++redraw)
            tackler = Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0);
        Credit_Player_Game_Stat(game, Get_Game_Defense_Team(game), tackler, CREDIT_DEFENSE,
                                SEASON_STAT_SOLO_TACKLES, 1);
    } else {
        Set_Current_Play_Result(game, RESULT_KICKOFF_RETURN_TOUCHDOWN);
        Credit_Player_Game_Stat(game, receiving, returner, CREDIT_NOT_PASSER, SEASON_STAT_KICK_RETURN_TOUCHDOWNS, 1);
        // A touchdown return is credited with the yards up to the goal line, not with the drawn
        // length.
        yards = game->to_goal;
    }
    Credit_Player_Game_Stat(game, receiving, returner, CREDIT_NOT_PASSER, SEASON_STAT_KICK_RETURNS, 1);
    Credit_Player_Game_Stat(game, receiving, returner, CREDIT_NOT_PASSER, SEASON_STAT_KICK_RETURN_YARDS, yards);
    Increment_Game_Team_Stat(game, receiving_side, GAME_STAT_KICKOFF_RETURNS);
    Increment_Game_Team_Total(game, receiving_side, GAME_TOTAL_KICKOFF_RETURN_YARDS, yards);
    game->gain = static_cast<int8_t>(Clamp_Gain(yards));
    Add_Runoff(game, yards / 7 + 7 + Get_Random_Int(4));
    game->current_play.player1 = returner_id;
    game->current_play.yards1 = static_cast<int8_t>(std::clamp(yards, -128, 127));
    // to_goal stays where the ball was caught; the spot after the return goes into the record
    // alone. Caught at 97 and brought back 25 yards, it records 72; a touchdown records 0.
    game->current_play.yards2 = static_cast<int8_t>(game->to_goal - game->gain);

    Add(game, EVENT_RETURNER, 0, 0, returner_id);
    Add(game, EVENT_KICK_AWAY, kick, 0, kicker_id);
    Add(game, EVENT_FIELDED, 0, 0, returner_id);
    // Returns of 15 yards or less get no block line; the chance is 50 in 100 at 20 yards and
    // certain from 25.
    if (Get_Random_Int(100) < 10 * yards - 150) {
        int blocker = Field_ID(game, receiving_side, Random_Unit_Slot());
        Add(game, EVENT_RUN_BLOCK, kick - yards / (4 + Get_Random_Int(3)), 0, blocker);
    }
    // Spots in the commentary are counted from where the ball was kicked: a 60-yard kick brought
    // back 25 is at 35.
    Add(game, EVENT_RUN_DIRECTION, kick - yards, 0, returner_id);
    if (Get_Random_Int(100) < 10 * yards - 350)
        Add(game, EVENT_LONG_RUN, kick - yards, yards, returner_id);
    if (Get_Current_Play_Result(game) == RESULT_KICKOFF_RETURN_TOUCHDOWN)
        Add(game, EVENT_TOUCHDOWN, kick - yards, 0, returner_id);
    else
        Add(game, EVENT_TACKLE, kick - yards, 0, returner_id,
            tackler == NO_PLAYER ? cover_id : Get_Event_Player_ID(Get_Game_Defense_Team(game), tackler));
}

void Run_Onside_Kick(GAME_STRUCTURE* game) {
    int kicking_side = Get_Offense_Side(game);
    int receiving_side = 1 - kicking_side;
    // Starts at 10 yards, the distance a kick must travel before the kicking team may recover it.
    int distance = 10 + Get_Random_Int(8) + Get_Random_Int(8);
    game->to_goal = static_cast<int8_t>(game->to_goal - distance);
    Add(game, EVENT_KICK_AWAY, distance, 0, Field_ID(game, kicking_side, 0));
    int holder;
    // Three kicks in four are lost. Both branches pass their side explicitly, so the lookups do
    // not depend on who has the ball by then.
    if (Get_Random_Int(4) != 0) {
        Give_Ball_To_Receivers(game);
        Set_Current_Play_Result(game, RESULT_ONSIDE_KICK_LOST);
        int kind = Get_Random_Int(100) < 50 ? EVENT_FIELDED : EVENT_RECOVERY;
        holder = Field_ID(game, receiving_side, std::min(Get_Random_Int(FORMATION_SLOTS), FORMATION_SLOTS - 1));
        Add(game, kind, 0, 0, holder);
    } else {
        Set_Current_Play_Result(game, RESULT_ONSIDE_KICK_KEPT);
        // The kicker in slot 0 is left out of the draw, while the receivers' branch draws from all
        // eleven.
        holder = Field_ID(game, kicking_side, Random_Unit_Slot());
        Add(game, EVENT_RECOVERY, 0, 0, holder);
    }
    Stop_Clock(game);
    game->gain = 0;
    Add_Runoff(game, 7 + Get_Random_Int(4));
    game->current_play.player1 = holder;
    game->current_play.yards1 = 0;
    game->current_play.yards2 = game->to_goal;
    Clear_Red_Zone_Flags(game);
}

// Possession and to_goal stay with the punting side until Give_Ball_To_Receivers near the end, so
// every spot before that is in the punters' yards to goal. The touchback, the fair catch and the
// return each set the record and commentary, then share the punt's stats and the change of sides.
void Run_Punt(GAME_STRUCTURE* game) {
    int punting_side = Get_Offense_Side(game);
    int receiving_side = 1 - punting_side;
    TNUM punting = game->offense;
    TNUM receiving = Get_Side_Team(game, receiving_side);
    INDEX punter = Field_Player(game, punting_side, 0);
    INDEX returner = Field_Player(game, receiving_side, 0);
    int punter_id = Field_ID(game, punting_side, 0);
    int returner_id = Field_ID(game, receiving_side, 0);
    // Records that this side has had the ball in overtime, which the threshold rules in
    // Is_Game_Over_At ask about; the change of sides below does not mark it.
    if (game->elapsed > REGULATION_SECONDS)
        Mark_Overtime_Possession(game, punting_side);
    Set_Down_Byte(game, DOWN_PUNT);
    Clear_Red_Zone_Flags(game);

    float average = static_cast<float>(Get_Historical_Average_Stat(HISTORICAL_PUNTING_AVERAGE, game->year)) / 10.0f;
    float weather = Get_Kick_Weather_Factor(game);
    float leg = Get_Player_Rating(punting, punter, RATING_PUNT_DISTANCE);
    // A leg rated 70 gives 70 / 3 + 70 = 93.33, so in neutral weather it punts the year's average.
    // The aim is held two yards short of the goal line.
    int d0 = std::min<int>(game->to_goal - 2, static_cast<int>(weather * (leg / 3.0f + 70.0f) * average / 93.333336f));
    float f1 = 0.85f + 0.3f * static_cast<float>(Get_Random_Real());
    float f2 = 0.85f + 0.3f * static_cast<float>(Get_Random_Real());
    // The spread runs from about 0.77 to 1.40 times the aim, so a punt can still carry past the
    // goal line.
    float d = 1.06f * static_cast<float>(d0) * f1 * f2;
    float u = static_cast<float>(Get_Random_Real());
    // One draw decides both whether there is an extra roll and how long it is: at 45 yards, a draw
    // below 0.1125 adds up to 1.7 yards.
    if (400.0f * u < d)
        d = d + 15.0f * u;
    int distance = static_cast<int>(d);
    // An accurate punter may drop a ball bound for the end zone 1 to 9 yards short instead:
    // accuracy 75 manages it about half the time, 50 or less not at all.
    if (distance >= game->to_goal &&
        Get_Player_Rating(punting, punter, RATING_PUNT_ACCURACY) > 50.0f + 50.0f * static_cast<float>(Get_Random_Real()))
        distance = game->to_goal - 1 - Get_Random_Int(9);
    game->to_goal = static_cast<int8_t>(game->to_goal - distance);
    Set_Current_Play_Result(game, RESULT_PUNT_RETURNED);
    // Short punts are caught fair more often: with an average of 45, a 40-yard punt has 40 in 100
    // and one of 60 yards none. Inside the 10 there is no fair catch.
    int fair_catch = game->to_goal < 10 ? 0 : 2 * (static_cast<int>(average) - distance) + 30;
    game->current_play.yards1 = static_cast<int8_t>(std::clamp(distance, -128, 127));
    game->current_play.yards2 = 0;
    game->current_play.player2 = punter_id;

    if (game->to_goal <= 0) {
        Stop_Clock(game);
        // to_goal is zero or negative here, so this takes the yards past the goal line off the
        // punt: 50 yards from the 40 count as 40. It must come before the spot is reset.
        distance += game->to_goal;
        game->to_goal = PUNT_TOUCHBACK_LINE;
        Add_Runoff(game, 7 + Get_Random_Int(4));
        Set_Current_Play_Result(game, RESULT_PUNT_TOUCHBACK);
        Credit_Kicking_Stat(game, punting, punter, SEASON_STAT_TOUCHBACKS, 1);
        game->current_play.player1 = -1;
        game->current_play.yards1 = static_cast<int8_t>(distance);
        Add(game, EVENT_RETURNER, 0, 0, returner_id);
        Add(game, EVENT_KICK_AWAY, distance, 0, punter_id);
        Add(game, EVENT_FIELDED, 0, 0, returner_id);
    } else if (Get_Random_Int(100) < fair_catch) {
        Stop_Clock(game);
        Add_Runoff(game, 7 + Get_Random_Int(4));
        game->current_play.player1 = returner_id;
        Add(game, EVENT_RETURNER, 0, 0, returner_id);
        Add(game, EVENT_KICK_AWAY, distance, 0, punter_id);
        Add(game, EVENT_FIELDED, 0, 0, returner_id);
    } else {
        int yards = Get_Punt_Return_Yards(receiving, returner, distance);
        Add_Runoff(game, yards / 7 + 9 + Get_Random_Int(4));
        INDEX tackler = NO_PLAYER;
        // The receivers run the other way: a punt caught 15 yards from their goal line leaves 85
        // to go.
        bool touchdown = yards >= 100 - game->to_goal;
        if (touchdown) {
            Set_Current_Play_Result(game, RESULT_PUNT_RETURN_TOUCHDOWN);
            yards = 100 - game->to_goal;
            Credit_Player_Game_Stat(game, receiving, returner, CREDIT_NOT_PASSER, SEASON_STAT_PUNT_RETURN_TOUCHDOWNS,
                                    1);
        } else {
            // The punt unit's places name no defender (punter, tight ends, backs, a receiver,
            // linemen): unless one stands in there, the tackler is drawn from all eleven and
            // the credit, for defenders only, refuses him, since code 2 of a passer's, a
            // back's or a punter's row is a pass attempt, a fumble or a punt. Nobody is
            // credited the tackle then; the commentary still names the man drawn.
            tackler = Choose_Side_Event_Player(game, punting_side, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0);
            Credit_Player_Game_Stat(game, punting, tackler, CREDIT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 1);
        }
        Credit_Player_Game_Stat(game, receiving, returner, CREDIT_NOT_PASSER, SEASON_STAT_PUNT_RETURNS, 1);
        Credit_Player_Game_Stat(game, receiving, returner, CREDIT_NOT_PASSER, SEASON_STAT_PUNT_RETURN_YARDS, yards);
        Increment_Game_Team_Stat(game, receiving_side, GAME_STAT_PUNT_RETURNS);
        Increment_Game_Team_Total(game, receiving_side, GAME_TOTAL_PUNT_RETURN_YARDS, yards);
        game->current_play.player1 = returner_id;
        game->current_play.yards2 = static_cast<int8_t>(std::clamp(yards, -128, 127));
        game->gain = static_cast<int8_t>(Clamp_Gain(yards));
        Add(game, EVENT_RETURNER, 0, 0, returner_id);
        Add(game, EVENT_KICK_AWAY, distance, 0, punter_id);
        Add(game, EVENT_FIELDED, 0, 0, returner_id);
        int spot = distance - yards;
        // The shorter the return, the likelier this single line: certain below 6 yards, about even
        // at 11, and ruled out from 16 on, where a block and perhaps a long run are told instead.
        if (Get_Random_Int(100) > 10 * (yards - 6)) {
            Add(game, EVENT_RUN_DIRECTION, spot, 0, returner_id);
        } else {
            Add(game, EVENT_RUN_BLOCK, spot, 0, Field_ID(game, receiving_side, Random_Unit_Slot()));
            if (Get_Random_Int(100) < 6 * yards)
                Add(game, EVENT_RUN_DIRECTION, spot, 0, returner_id);
            if (Get_Random_Int(100) < 5 * (yards - 20))
                Add(game, EVENT_LONG_RUN, spot, yards, returner_id);
            else if (Get_Random_Int(100) < 5 * (yards - 10))
                Add(game, EVENT_OPEN_FIELD, spot, 0, returner_id);
        }
        if (touchdown)
            Add(game, EVENT_TOUCHDOWN, spot, 0, returner_id);
        else
            Add(game, EVENT_TACKLE, spot, 0, returner_id, Get_Event_Player_ID(punting, tackler));
    }
    Increment_Game_Team_Stat(game, punting_side, GAME_STAT_PUNTS);
    Increment_Game_Team_Total(game, punting_side, GAME_TOTAL_PUNT_YARDS, distance);
    // The one place the spot is mirrored for all three outcomes: a touchback's 20 becomes 80. The
    // credits that follow use the team and punter saved at the top.
    Give_Ball_To_Receivers(game);
    Credit_Kicking_Stat(game, punting, punter, SEASON_STAT_PUNTS, 1);
    Credit_Kicking_Stat(game, punting, punter, SEASON_STAT_PUNT_YARDS, distance);
    int position = Get_Player_Vital_Stat(punting, punter, VITAL_POSITION);
    // A man from another position who stands in as punter does not have his longest punt raised
    // here.
    if (punter != NO_PLAYER && (position == POS_K || position == POS_P))
        Raise_Player_Record_Stat(punting, punter, SEASON_STAT_LONGEST_PUNT, distance);
}

void Run_Field_Goal(GAME_STRUCTURE* game) {
    int side = Get_Offense_Side(game);
    TNUM kicking = game->offense;
    INDEX kicker = Field_Player(game, side, 1);
    int kicker_id = Field_ID(game, side, 1);
    float weather = Get_Kick_Weather_Factor(game);
    Stop_Clock(game);
    game->runoff = static_cast<int8_t>(5 + Get_Random_Int(3));
    int distance = Get_Field_Goal_Distance(game);
    // Weather stretches or shrinks the distance for the chance alone: 45 yards at a factor of 0.9
    // is judged as 50. The stat band, record and commentary keep the real distance.
    float x = static_cast<float>(distance) / weather;
    float accuracy = Get_Player_Rating(kicking, kicker, RATING_FG_ACCURACY);
    float chance = Get_Field_Goal_Chance(x, accuracy, Get_Kicker_Max_Range(kicking, kicker), game->year);
    int band = Field_Goal_Band(distance);
    // Attempts and made kicks lie two codes apart per band, so band 2 adds 4 to the first band's
    // code here and again for a good kick.
    Credit_Kicking_Stat(game, kicking, kicker, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1 + 2 * band, 1);
    game->current_play.player1 = kicker_id;
    game->current_play.yards1 = static_cast<int8_t>(std::min(distance, 127));
    if (Get_Random_Real() >= chance) {
        Set_Current_Play_Result(game, RESULT_FIELD_GOAL_MISSED);
        Change_Possession(game);
        // The spot already counts for the new offense. Setting 0 gives it the place of the kick, 7
        // yards nearer its target than the line of scrimmage; 2 puts it on its own 20; other
        // values keep the line.
        switch (Get_User_Preference(PREFERENCE_MISSED_FIELD_GOAL_SPOT)) {
        case 0:
            game->to_goal = static_cast<int8_t>(game->to_goal - 7);
            break;
        case 2:
            game->to_goal = WORST_MISSED_FIELD_GOAL_SPOT;
            break;
        default:
            break;
        }
        // A miss from close in would pin the new offense deep: a line at the 10 gives 90, or 83
        // from the kick's spot, and both come back to 80.
        game->to_goal = static_cast<int8_t>(std::min<int>(game->to_goal, WORST_MISSED_FIELD_GOAL_SPOT));
        Set_Down_Byte(game, DOWN_PUNT);
    } else {
        Add_Game_Score(game, side, 3);
        Set_Current_Play_Result(game, RESULT_FIELD_GOAL_GOOD);
        Credit_Kicking_Stat(game, kicking, kicker, SEASON_STAT_FIELD_GOALS_MADE_BAND_1 + 2 * band, 1);
        // Another man's row reads the same code as punt-return yards.
        int position = kicker == NO_PLAYER ? -1 : Get_Player_Vital_Stat(kicking, kicker, VITAL_POSITION);
        if (kicker != NO_PLAYER && Get_Position_Category(position) == CATEGORY_KICKER)
            Raise_Player_Record_Stat(kicking, kicker, SEASON_STAT_LONGEST_FIELD_GOAL, distance);
    }
    Draw_Game_Scoreboard(game);
    Add(game, EVENT_FIELD_GOAL_UNIT, distance, 0, kicker_id);
    Add(game, EVENT_LONG_SNAP, distance, 0, kicker_id);
    Add(game, EVENT_KICK_UP, distance, 0, kicker_id);
    Add(game, EVENT_FIELD_GOAL_RESULT, distance, 0, kicker_id);
}

void Run_Conversion_Kick(GAME_STRUCTURE* game) {
    int side = Get_Offense_Side(game);
    TNUM kicking = game->offense;
    INDEX kicker = Field_Player(game, side, 1);
    // The ball goes to the rule's line for the try, but the chance below comes from the rule's
    // table and does not read this spot.
    game->to_goal = static_cast<int8_t>(Get_Conversion_Line());
    game->current_play.player1 = Field_ID(game, side, 1);
    Credit_Kicking_Stat(game, kicking, kicker, SEASON_STAT_PAT_ATTEMPTS, 1);
    if (Get_Random_Real() < Get_Conversion_Kick_Chance(game, kicking, kicker)) {
        Set_Current_Play_Result(game, RESULT_EXTRA_POINT_GOOD);
        Add_Game_Score(game, side, 1);
        Credit_Kicking_Stat(game, kicking, kicker, SEASON_STAT_PATS_MADE, 1);
    } else {
        Set_Current_Play_Result(game, RESULT_EXTRA_POINT_MISSED);
    }
    Draw_Game_Scoreboard(game);
    Stop_Clock(game);
}
