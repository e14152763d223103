// Situational decisions. Each reads the current game: the offense is the team in
// possession (the kicking team on a kickoff) and a lead or deficit is seen from the side
// the operation names.
#include "engine/situational_decisions.h"

#include <algorithm>
#include <cstdlib>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "frontoffice/roster_moves.h"
#include "league/game_record.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/unit_strength.h"
#include "platform/message_codes.h"

namespace {
// Points that settle a game in its last six minutes; Is_Game_Decided asks seven more before that.
constexpr int DECIDED_MARGIN = 16;
// Between two losing teams late in a season nobody fights for a lost cause as long.
constexpr int DECIDED_MARGIN_MEANINGLESS = 9;
constexpr int MAX_FIELD_GOAL_RANGE = 65;

int Offense_Lead(const GAME_STRUCTURE* game) {
    return game->score[Get_Offense_Side(game)] - game->score[Get_Defense_Side(game)];
}

bool Is_Candidate(TNUM team) {
    return team != NO_TEAM && Is_Team_Playoff_Candidate(team);
}

// Late in the season, between two teams without a winning record and with nothing to play
// for, a smaller margin settles the game.
bool Is_Meaningless_Game(const GAME_STRUCTURE* game, TNUM leader, TNUM trailer) {
    if (leader == NO_TEAM)
        return false;
    // Asking the question can write to the universe: a stored season length above the maximum is
    // cut down before it is read.
    if (Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON] > MAX_GAMES_PER_SEASON)
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, MAX_GAMES_PER_SEASON);
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    // Only the leader's games are counted: in a 16-game season the smaller margin applies once it
    // has played 12.
    return Get_Team_Games_Played(leader) >= games - 4 && Get_Team_Winning_Percentage(leader) <= 500 &&
           Get_Team_Winning_Percentage(trailer) <= 500 && !Is_Candidate(Get_Game_Winner(game)) &&
           !Is_Candidate(Get_Game_Loser(game));
}

// Seconds the offense may still use: the rest of regulation, of a timed overtime period,
// or an untimed overtime's notional 9,000.
int Time_Left_For_Kicks(const GAME_STRUCTURE* game) {
    if (game->elapsed < REGULATION_SECONDS)
        return REGULATION_SECONDS - game->elapsed;
    // The 9,000 is large enough that Time_For_Clock_Stop says yes in an untimed overtime, whatever
    // timeouts remain.
    return Is_Overtime_Timed(game) ? Get_Time_Left_In_Period(game) : 9000;
}

bool Is_Late_Kickoff(const GAME_STRUCTURE* game) {
    if (game->elapsed >= REGULATION_SECONDS && !Is_Overtime_Timed(game))
        return false;
    return Get_Game_Period(game) >= 4 && Time_Left_For_Kicks(game) <= TWO_MINUTE_WARNING;
}
}  // namespace

// Any period but 4 gives 0, and so does Should_Kneel, which depends on this answer.
int Is_Game_Decided(const GAME_STRUCTURE* game) {
    if (Get_Game_Period(game) != 4)
        return 0;
    int visitor = game->score[0];
    int home = game->score[1];
    int margin = std::abs(home - visitor);
    int left = Get_Time_Left_In_Game(game);
    TNUM leader = visitor > home ? game->visitor : game->home;
    TNUM trailer = visitor > home ? game->home : game->visitor;
    if (visitor == home && Is_Game_Over(game))
        leader = NO_TEAM;
    int limit = Is_Meaningless_Game(game, leader, trailer) ? DECIDED_MARGIN_MEANINGLESS : DECIDED_MARGIN;
    // With the limit at 16, a 23-point margin settles it at any time in the period and 16 does
    // under 360 seconds; with the limit at 9 the figures are 16 and 9.
    return margin >= limit + 7 || (left < 360 && margin >= limit);
}

int Choose_Two_Point_Conversion(const GAME_STRUCTURE* game) {
    if (!Get_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS))
        return 0;
    int lead = Offense_Lead(game);
    // Down 2, a conversion ties. Up 1, it makes the lead 3, which a field goal can only tie, and
    // that counts only from period 4 on.
    if (Get_Game_Period(game) >= 4)
        return lead == -2 || lead == 1;
    return lead == -2;
}

int Ask_Two_Point_Conversion(const GAME_STRUCTURE* game) {
    // The preference is tested before the question, so with it off neither a person nor the
    // computer goes for two.
    if (!Get_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS))
        return 0;
    int offense = game->offense;
    bool human = offense >= 0 && offense < MAX_LEAGUE_TEAMS && Get_Team_Stat(offense, TEAM_CONTROL) == CONTROL_HUMAN &&
                 !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN);
    if (Is_Watched_Game(game) && human) {
        // The touchdown is on the screen before the question covers it.
        Window_Redraw();
        return Message_Box("Go For Two?", "Point After Touchdown", MB_YESNO | MB_ICONINFORMATION | MB_TASKMODAL) == IDYES;
    }
    return Choose_Two_Point_Conversion(game);
}

int Get_Kicker_Max_Range(int team, int player) {
    TNUM t = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS ? static_cast<TNUM>(team) : NO_TEAM;
    int distance = static_cast<int>(Get_Player_Rating(t, static_cast<INDEX>(player), RATING_FG_DISTANCE));
    int accuracy = static_cast<int>(Get_Player_Rating(t, static_cast<INDEX>(player), RATING_FG_ACCURACY));
    // Distance weighs three times accuracy: ratings of 80 and 70 give 310 / 10 + 25 = 56 yards.
    return std::min(MAX_FIELD_GOAL_RANGE, (3 * distance + accuracy) / 10 + 25);
}

int Get_Field_Goal_Range(const GAME_STRUCTURE* game) {
    TNUM offense = game->offense;
    INDEX kicker = Get_Team_Uninjured_Position_Player(offense, POS_K, 0);
    if (kicker == NO_PLAYER) {
        // Without an uninjured kicker the roster is filled and the search repeated, because the
        // first answer predates the fill.
        Fill_Minimum_Positions(offense);
        kicker = Get_Team_Uninjured_Position_Player(offense, POS_K, 0);
    }
    int range = (Get_Kicker_Max_Range(offense, kicker) + 52) / 2;
    if (game->elapsed >= HALF_LENGTH && Offense_Lead(game) < -3)
        range -= 3;
    // The result is compared with to_goal, not with the length of the kick. A 56-yard kicker gives
    // (56 + 52) / 2 = 54, so 37; trailing by more than 3 in the second half, 51 and 34. The floor
    // of 47 keeps the answer at 30 or more.
    return std::max(range, 47) - 17;
}

int Time_For_Clock_Stop(const GAME_STRUCTURE* game) {
    if (game->elapsed > REGULATION_SECONDS && game->score[0] != game->score[1])
        return 0;
    int left = Time_Left_For_Kicks(game);
    // Each timeout lowers the time needed by 35 seconds: 180 with none left, 75 with three.
    return left > 180 - 35 * game->timeouts[Get_Offense_Side(game)];
}

int Should_Punt(const GAME_STRUCTURE* game) {
    // The down byte counts from 0, so 3 is fourth down.
    if (Get_Game_Down_Byte(game) != 3)
        return 0;
    int left = Get_Time_Left_In_Game(game);
    int to_goal = game->to_goal;
    int to_go = game->to_go;
    // A trailing team punts only with time to get the ball back: 360 seconds at 2 yards to go,
    // less as the distance grows.
    if (Offense_Lead(game) < 0 && !(left >= (8 - to_go) * 60 && Time_For_Clock_Stop(game)))
        return 0;
    // Fourth and 1 needs more than 40 yards to the goal, fourth and 2 more than 35, and from 3
    // yards on the fixed 30 decides.
    return to_goal > 30 && to_goal > 5 * (9 - to_go);
}

int Should_Kick_Field_Goal(const GAME_STRUCTURE* game) {
    if (Get_Game_Down_Byte(game) != 3)
        return 0;
    int behind = -Offense_Lead(game);
    int to_go = game->to_go;
    int range = Get_Field_Goal_Range(game);
    int left = Get_Time_Left_In_Half(game);
    if (behind > 3) {
        if (behind <= 7 && (left < TWO_MINUTE_WARNING || !Time_For_Clock_Stop(game)))
            return 0;
        if (behind >= 12 && left < 300)
            return 0;
        int rushing = Get_Team_Rushing_Offense_Rating(game->offense);
        // Short yardage is played for instead of kicked. Behind 10 with a rushing rating of 750,
        // (10 + 5) / 7 + 1 = 3, so 3 yards or fewer rule out the kick.
        if (to_go <= std::max(1, (behind + (rushing - 700) / 10) / 7 + 1))
            return 0;
    } else if (behind == -4 || behind == -5) {
        // Here the offense leads by 4 or 5, and a field goal would make it only 7 or 8, still
        // within one touchdown and its try. A rating of 730 goes for it at 3 yards or fewer.
        int rushing = Get_Team_Rushing_Offense_Rating(game->offense);
        if (to_go <= std::max(1, (rushing - 630) / 50 + 1))
            return 0;
    }
    if (game->to_goal > range)
        return 0;
    // Within 3 points the kick at least ties; further behind, it needs time for another score.
    return behind <= 3 || Time_For_Clock_Stop(game);
}

int Should_Squib_Kick(const GAME_STRUCTURE* game) {
    if (!Is_Late_Kickoff(game))
        return 0;
    int lead = Offense_Lead(game);
    // At this lead a field goal cannot catch up but one touchdown with its try can.
    return lead >= 4 && lead <= 8;
}

int Should_Kick_Onside(const GAME_STRUCTURE* game) {
    if (!Is_Late_Kickoff(game))
        return 0;
    int behind = -Offense_Lead(game);
    return behind >= 1 && behind <= 8;
}

int Should_Kneel(const GAME_STRUCTURE* game) {
    int down = Get_Game_Down_Byte(game);
    if (down < 0 || down > 3)
        return 0;
    int downs_left = 3 - down;
    // A timeout matters only if a kneel remains for it to stop, hence the cap.
    int timeouts = std::min(game->timeouts[Get_Defense_Side(game)], downs_left);
    // On first down against one timeout, the clock must be under 120 - 35 = 85 seconds. On fourth
    // down the bound is 0, so there is no kneeling with time left.
    return Get_Time_Left_In_Game(game) < 40 * downs_left - 35 * timeouts && Offense_Lead(game) > 0 &&
           Is_Game_Decided(game);
}

int Is_Last_Seconds_Of_Half(const GAME_STRUCTURE* game) {
    return Get_Time_Left_In_Half(game) <= 9;
}

int Is_Overtime_Possession_Done(const GAME_STRUCTURE* game) {
    if (game->elapsed < REGULATION_SECONDS)
        return 0;
    int rule = Get_Overtime_Rule(game);
    if (rule == OVERTIME_SUDDEN_DEATH || rule == OVERTIME_SUDDEN_DEATH_NO_TIES)
        return 1;
    // Both low bits must be set; higher bits are ignored.
    return (game->overtime_possession & 3) == 3;
}
