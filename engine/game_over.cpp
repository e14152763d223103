// When a game is over. Regulation ends at 3,600 seconds; a tied game then goes on under
// the league's overtime rule, which differs between the regular season and the playoffs.
#include "engine/game_over.h"

#include "league/game_record.h"
#include "league/preferences.h"
#include "league/standings.h"

namespace {
constexpr int PLAYOFF_OVERTIME_PERIOD = 900;
constexpr int THRESHOLD_LEAD = 6;

// Under the threshold rules a lead below six points is not enough until the trailing
// side has had the ball in overtime.
bool Short_Lead_Awaits_Reply(const int score[2], int overtime_possession) {
    int v = score[0];
    int h = score[1];
    bool visitor_had_ball = overtime_possession & 1;
    bool home_had_ball = overtime_possession & 2;
    return (v < h && h < v + THRESHOLD_LEAD && !visitor_had_ball) ||
           (h < v && v < h + THRESHOLD_LEAD && !home_had_ball);
}
}  // namespace

int Is_Playoff_Game(const GAME_STRUCTURE* game) {
    return game->week >= Get_Season_Calendar_Value(0);
}

// The League Editor stores only the four rules; anything else in a file plays as sudden
// death.
int Get_Overtime_Rule(const GAME_STRUCTURE* game) {
    int rule = Get_User_Preference(Is_Playoff_Game(game) ? PREFERENCE_PLAYOFF_OVERTIME : PREFERENCE_OVERTIME_RULES);
    if (rule < OVERTIME_SUDDEN_DEATH || rule > OVERTIME_SIX_POINT_THRESHOLD_NO_TIES)
        return OVERTIME_SUDDEN_DEATH;
    return rule;
}

// The editor offers 15, 10 or 5 minutes. Any other stored length plays as 15: a period of
// no length would never end a timed overtime (and the clock divides by it).
int Get_Overtime_Period_Length(const GAME_STRUCTURE* game) {
    if (Is_Playoff_Game(game))
        return PLAYOFF_OVERTIME_PERIOD;
    int minutes = Get_User_Preference(PREFERENCE_OVERTIME_MINUTES);
    if (minutes != 5 && minutes != 10 && minutes != 15)
        return PLAYOFF_OVERTIME_PERIOD;
    return 60 * minutes;
}

int Is_Game_Over(const GAME_STRUCTURE* game) {
    if (!game)
        return 0;
    return Is_Game_Over_At(game, game->elapsed, game->score, game->overtime_possession, Is_Conversion_Pending(game));
}

int Is_Game_Over_At(const GAME_STRUCTURE* game, int elapsed, const int score[2], int overtime_possession,
                    bool conversion) {
    int e = elapsed;
    int v = score[0];
    int h = score[1];
    if (e < REGULATION_SECONDS)
        return 0;
    if (e == REGULATION_SECONDS && !conversion && v != h)
        return 1;
    if (!Is_Playoff_Game(game) && !conversion && Get_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME) == 0)
        return 1;
    int end_of_period = REGULATION_SECONDS + Get_Overtime_Period_Length(game);
    bool short_lead = Short_Lead_Awaits_Reply(score, overtime_possession);
    switch (Get_Overtime_Rule(game)) {
    case OVERTIME_SIX_POINT_THRESHOLD:
        if (e >= end_of_period)
            return 1;
        return !(short_lead || e <= REGULATION_SECONDS || v == h);
    case OVERTIME_SUDDEN_DEATH_NO_TIES:
        return e > REGULATION_SECONDS && v != h;
    case OVERTIME_SIX_POINT_THRESHOLD_NO_TIES:
        return !(short_lead || e <= REGULATION_SECONDS || v == h);
    default:
        // Sudden death: the first score, or one timed period at most.
        return (e > REGULATION_SECONDS && v != h) || e >= end_of_period;
    }
}

int Is_Overtime_Timed(const GAME_STRUCTURE* game) {
    int rule = Get_Overtime_Rule(game);
    return rule != OVERTIME_SUDDEN_DEATH_NO_TIES && rule != OVERTIME_SIX_POINT_THRESHOLD_NO_TIES;
}
