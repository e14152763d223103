// Clock, downs, scoring and overtime. Game time is elapsed seconds from the kickoff;
// yard lines are yards to the goal the offense attacks. A snap's runoff never carries the
// clock past the end of a period, so every period and half ends exactly on its boundary,
// where the next half (or overtime) starts with a kickoff.
#include "engine/game_clock.h"

#include <algorithm>
#include <cstring>

#include "engine/commentary_events.h"
#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/watched_game.h"
#include "engine/pregame.h"
#include "engine/scoreboard.h"
#include "engine/situational_decisions.h"
#include "engine/stat_crediting.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"

namespace {
// Turns a finished play into the next state of the game. Set_Clock_Runoff chooses the seconds a
// play uses, Update_Game_Situation applies them with the gain, score and down and records the
// play, and Advance_Game_Clock then pulls the clock back to a warning or quarter boundary or
// starts the next half. The steps share GAME_STRUCTURE: runoff must keep its value until the clock
// has been advanced, because the boundary tests work out the time at the snap from it.
// Reset_Current_Play wipes runoff and gain, so it belongs after that.
constexpr int TIMEOUTS_PER_HALF = 3;
// Used by Start_Half for overtime before the playoffs; playoff overtime gets the full three.
constexpr int REGULAR_SEASON_OVERTIME_TIMEOUTS = 2;
// Counted to the goal the kicking side attacks, so 80 is its own 20-yard line.
constexpr int SAFETY_FREE_KICK_LINE = 80;
constexpr int TRY_LINE = 2;
// Track_Red_Zone_Entry counts a spot of exactly 20 as inside.
constexpr int RED_ZONE = 20;

// Scores are indexed by side (0 visitor, 1 home) while game->offense holds a team number, hence
// the conversion.
int Offense_Score(const GAME_STRUCTURE* game) {
    return game->score[Get_Offense_Side(game)];
}

int Defense_Score(const GAME_STRUCTURE* game) {
    return game->score[Get_Defense_Side(game)];
}

// Either bit alone means stopped. Set_Clock_Runoff then charges no time and Check_Timeout_Call
// spends no timeout.
bool Clock_Is_Stopped(const GAME_STRUCTURE* game) {
    return (game->situation & (SITUATION_CLOCK_STOPPED | SITUATION_CLOCK_RESERVED)) != 0;
}

// Sets one of the two bits that Clock_Is_Stopped tests and drops the other, so a stop made here
// leaves a single, definite state.
void Stop_Clock(GAME_STRUCTURE* game) {
    game->situation = (game->situation | SITUATION_CLOCK_STOPPED) & ~SITUATION_CLOCK_RESERVED;
}

// Check_Timeout_Call uses this to leave a person's timeouts alone; a human team in a game that is
// not watched has them called for it.
bool Is_Human_Side_Of_Watched_Game(const GAME_STRUCTURE* game, int side) {
    return Is_Watched_Game(game) && Is_Human_Play_Caller(Get_Side_Team(game, side));
}

// Update_Game_Situation credits the whole runoff as possession time. When the clock is later
// pulled back to a boundary, the surplus must come off again: a 32-second runoff cut 10 seconds
// short leaves 22 credited.
void Take_Back_Possession_Time(GAME_STRUCTURE* game, int side, int seconds) {
    if (seconds != 0)
        Increment_Game_Team_Total(game, side, GAME_TOTAL_POSSESSION_TIME, -seconds);
}

// The down after a play short of the line to gain: a penalty plays the down again.
int Get_Next_Down(int down, bool penalty) {
    // Downs count from 0, so a fourth down (3) that falls short gives 4, which Advance_Down reads
    // as the ball going over.
    return penalty ? down : down + 1;
}

// The turn of the ball on downs, or the next down.
void Advance_Down(GAME_STRUCTURE* game, int side, int down, int gain, int to_go, bool penalty) {
    // With downs counted from 0, 2 is third down and 3 is fourth. The try is counted before the
    // gain is judged, so failures count as well.
    if (down == 2)
        Increment_Game_Team_Total(game, side, GAME_TOTAL_THIRD_DOWN_TRIES, 1);
    else if (down == 3)
        Increment_Game_Team_Total(game, side, GAME_TOTAL_FOURTH_DOWN_TRIES, 1);
    // to_go is the distance before the play. On third and 7, a gain of 8 counts a try and a
    // conversion and starts a new series; the penalty flag does not matter on this path.
    if (gain >= to_go) {
        if (down == 2)
            Increment_Game_Team_Total(game, side, GAME_TOTAL_THIRD_DOWN_CONVERSIONS, 1);
        else if (down == 3)
            Increment_Game_Team_Total(game, side, GAME_TOTAL_FOURTH_DOWN_CONVERSIONS, 1);
        Set_Down_Byte(game, 0);
        // to_goal already holds the new spot here, so a first down six yards out asks for 6 yards,
        // not 10.
        game->to_go = static_cast<int8_t>(std::min<int>(game->to_goal, 10));
        Increment_Game_Team_Total(game, side, GAME_TOTAL_FIRST_DOWNS, 1);
        return;
    }
    int next = Get_Next_Down(down, penalty);
    Set_Down_Byte(game, next);
    // A loss lengthens the distance: 8 to go and a gain of -3 leaves 11.
    game->to_go = static_cast<int8_t>(to_go - gain);
    // The failed possession is marked before Is_Game_Over is asked, so that the answer can take it
    // into account. If the game is over, the ball stays with the side that had it.
    if (next == 4) {
        if (game->elapsed > REGULATION_SECONDS)
            Mark_Overtime_Possession(game, side);
        if (!Is_Game_Over(game)) {
            game->offense = Get_Side_Team(game, 1 - side);
            // The spot is measured to the attacked goal, so it flips with the ball: 30 yards away
            // for one side is 70 for the other. Update_Game_Situation then sets the new distance,
            // since the down is 0.
            game->to_goal = static_cast<int8_t>(100 - game->to_goal);
            Set_Down_Byte(game, 0);
            Clear_Red_Zone_Flags(game);
        }
    } else if (next > 4) {
        // A down byte above 3 that is no kick or try lands here. It is logged, but the down and
        // distance set above stay as they are.
        Log_Error("Invalid Down Number: %d (CONVERSION_ATTEMPT = 11)\nResult:%d\nPlay Yards:%d\nYardline:%d\n", next,
                  Get_Current_Play_Result(game), gain, game->to_goal);
    }
}

// What the situation update makes of the play just run, judged before it changes anything.
enum class Play_End { SCORE, KICK_FIELDED, TURNOVER, NEXT_DOWN };

// Must run while to_goal is still the spot of the snap, because the touchdown test subtracts the
// gain itself. Update_Game_Situation uses the answer to apply the play and Is_Game_Over_After_Play
// to foresee it, so both judge the play alike.
Play_End Get_Play_End(const GAME_STRUCTURE* game) {
    int down = Get_Game_Down_Byte(game);
    int result = Get_Current_Play_Result(game);
    // Scores are tested first, so a kick or turnover carried into the end zone counts as a score
    // and not as a ball merely fielded or lost. A try ends up here whether it succeeded or not.
    if (down == CONVERSION_ATTEMPT || result == RESULT_FIELD_GOAL_GOOD || result == RESULT_SAFETY ||
        Play_Ends_In_Touchdown(game))
        return Play_End::SCORE;
    if (down == DOWN_KICKOFF || down == DOWN_FREE_KICK || down == DOWN_PUNT)
        return Play_End::KICK_FIELDED;
    if (game->situation & SITUATION_TURNOVER)
        return Play_End::TURNOVER;
    return Play_End::NEXT_DOWN;
}

// The seconds the play takes off the clock: none for a try, never past the period's end.
int Get_Play_Runoff(const GAME_STRUCTURE* game) {
    // A try takes no time, whatever runoff was set for it.
    if (Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT)
        return 0;
    // With 20 seconds left in the period, a runoff of 32 becomes 20.
    return std::min<int>(game->runoff, Get_Time_Left_In_Period(game));
}

// Turns touchdown and safety scores into the next snap's kind.
void Score_The_Play(GAME_STRUCTURE* game, int side, int down, int result) {
    // The offense is left unchanged after a try, so the side that tried it kicks off next.
    if (down == CONVERSION_ATTEMPT) {
        // An extra-point kick already carries its result and gets no points on this path; the spot
        // decides just the other tries.
        if (result != RESULT_EXTRA_POINT_GOOD && result != RESULT_EXTRA_POINT_MISSED) {
            // The gain has already been taken off to_goal, so zero or less means the ball reached
            // the goal line.
            if (game->to_goal <= 0) {
                Add_Game_Score(game, side, 2);
                Set_Current_Play_Result(game, RESULT_TWO_POINT_GOOD);
            } else {
                Set_Current_Play_Result(game, RESULT_TWO_POINT_FAILED);
            }
            Draw_Game_Scoreboard(game);
        }
        Set_Down_Byte(game, DOWN_KICKOFF);
        game->to_goal = static_cast<int8_t>(Get_Kickoff_Line());
        // One second, so that a half whose last snap scored ends once the try is over.
        game->runoff = 1;
        // Returning here keeps the try out of the touchdown branch below. The one second is not
        // added to elapsed; it just makes Check_End_Of_Half see a boundary crossed when the
        // touchdown ended exactly on it.
        return;
    }
    // Just the next snap is prepared here: no points are added for the field goal, and the same
    // side stays on offense to kick off.
    if (result == RESULT_FIELD_GOAL_GOOD) {
        Set_Down_Byte(game, DOWN_KICKOFF);
        game->to_goal = static_cast<int8_t>(Get_Kickoff_Line());
        // The flag must be read before it is cleared. It is up if the drive was counted as a red
        // zone trip, so a long kick from outside adds nothing.
        if (Get_Team_Stat(game->offense, TEAM_RED_ZONE_FLAG)) {
            Increment_Game_Team_Stat(game, side, GAME_STAT_RED_ZONE_FIELD_GOALS);
            Clear_Red_Zone_Flags(game);
        }
        return;
    }
    if (result == RESULT_SAFETY) {
        // The points go to the other side, but the offense does not change: the side that gave up
        // the safety takes the free kick.
        Add_Game_Score(game, 1 - side, 2);
        Draw_Game_Scoreboard(game);
        Set_Down_Byte(game, DOWN_FREE_KICK);
        game->to_goal = SAFETY_FREE_KICK_LINE;
        return;
    }
    // What remains is a touchdown. It goes to the side on offense when the update began, so a
    // return must have changed possession before that.
    Add_Game_Score(game, side, 6);
    Draw_Game_Scoreboard(game);
    Set_Down_Byte(game, CONVERSION_ATTEMPT);
    game->to_goal = TRY_LINE;
    // A touchdown counts here when the flag shows a recorded trip; one scored from farther out
    // leaves these totals alone.
    if (Get_Team_Stat(game->offense, TEAM_RED_ZONE_FLAG)) {
        Increment_Game_Team_Stat(game, side, GAME_STAT_RED_ZONE_TOUCHDOWNS);
        Clear_Red_Zone_Flags(game);
    }
}
}  // namespace

// Regulation periods are measured to their own end, overtime periods from the end of regulation.
int Get_Time_Left_In_Period(const GAME_STRUCTURE* game) {
    int period = Get_Game_Period(game);
    if (period < 5)
        return period * QUARTER_LENGTH - game->elapsed;
    int length = Get_Overtime_Period_Length(game);
    // The remainder is the time used in the current overtime period: with a length of 600, 730
    // seconds after regulation leave 600 - 130 = 470. Exactly on a boundary the remainder is 0 and
    // a whole new period is left.
    return length - (game->elapsed - REGULATION_SECONDS) % length;
}

int Get_Time_Left_In_Game(const GAME_STRUCTURE* game) {
    if (game->elapsed < REGULATION_SECONDS)
        return REGULATION_SECONDS - game->elapsed;
    // Overtime without a clock has no end to measure to. 9000 is far above the limits of 600, 240
    // and 40 seconds per timeout, so none of the late-game tests fires.
    if (!Is_Overtime_Timed(game))
        return 9000;
    return Get_Time_Left_In_Period(game);
}

// In the second half this is the rest of regulation, and in overtime whatever
// Get_Time_Left_In_Game gives.
int Get_Time_Left_In_Half(const GAME_STRUCTURE* game) {
    if (game->elapsed < HALF_LENGTH)
        return HALF_LENGTH - game->elapsed;
    return Get_Time_Left_In_Game(game);
}

int Get_Period_Length(const GAME_STRUCTURE* game) {
    return Get_Game_Period(game) < 5 ? QUARTER_LENGTH : Get_Overtime_Period_Length(game);
}

// A clock standing exactly on a boundary belongs to the later half. Advance_Game_Clock multiplies
// this number by HALF_LENGTH, so the 0, 1, 2 numbering matters.
int Get_Game_Half(const GAME_STRUCTURE* game) {
    if (game->elapsed < HALF_LENGTH)
        return 0;
    return game->elapsed < REGULATION_SECONDS ? 1 : 2;
}

// Start_Half has this side receive the opening kickoff and kick off the second half.
int Get_Coin_Toss_Winner_Side(const GAME_STRUCTURE* game) {
    return (game->situation & SITUATION_COIN_TOSS) ? 1 : 0;
}

// Given in yards to the attacked goal: 70, 65 and 60 are the kicking side's own 30, 35 and 40. A
// preference value outside the listed cases gets 65.
int Get_Kickoff_Line() {
    switch (Get_User_Preference(PREFERENCE_KICKOFF_LOCATION)) {
    case 0:
        return 70;
    case 2:
        return 60;
    default:
        return 65;
    }
}

// 75 is the receiving side's own 25-yard line and 80 its own 20.
int Get_Touchback_Line() {
    return Get_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK) == 1 ? 75 : 80;
}

// Judged for the offense. Before halftime the clock alone decides; later the score counts too.
int Is_Hurry_Up(const GAME_STRUCTURE* game) {
    if (Is_Game_Decided(game))
        return 0;
    int t = Get_Time_Left_In_Half(game);
    if (game->elapsed < HALF_LENGTH)
        return t < TWO_MINUTE_WARNING;
    int behind = Defense_Score(game) - Offense_Score(game);
    // Down 10 with 500 seconds left means hurry, down 8 does not, but down 8 with 200 left does. A
    // tie counts as behind in the last 240 seconds.
    return (t < 600 && behind > 8) || (t < 240 && behind >= 0);
}

// Limited to the last minutes of regulation. A decided game qualifies even when the offense
// trails, since there is nothing left to save time for.
int Is_Clock_Kill_Situation(const GAME_STRUCTURE* game) {
    if (game->elapsed < HALF_LENGTH || game->elapsed >= REGULATION_SECONDS)
        return 0;
    if (Get_Time_Left_In_Game(game) >= TWO_MINUTE_WARNING)
        return 0;
    return Offense_Score(game) > Defense_Score(game) || Is_Game_Decided(game);
}

// Fewer than 15 seconds must be left; exactly 15 does not count. Overtime without a clock has no
// last play.
int Is_Last_Play_Of_Half(const GAME_STRUCTURE* game) {
    if (game->elapsed >= REGULATION_SECONDS && !Is_Overtime_Timed(game))
        return 0;
    if (game->elapsed < HALF_LENGTH)
        return game->elapsed > HALF_LENGTH - 15;
    return Get_Time_Left_In_Game(game) < 15;
}

void Add_Game_Score(GAME_STRUCTURE* game, int side, int points) {
    if (side < 0 || side > 1)
        return;
    // Read before the points are added, so that a change either way, into a decided game or out of
    // it, refreshes the lineups once. Points written straight to the score would miss this.
    int decided = Is_Game_Decided(game);
    game->score[side] += points;
    if (Is_Game_Decided(game) != decided)
        Update_Lineups_For_Score(game);
}

// Hands over the ball and the spot but leaves down and distance alone; Update_Game_Situation sets
// those for a turnover or a fielded kick.
void Change_Possession(GAME_STRUCTURE* game) {
    int side = Get_Offense_Side(game);
    // The side losing the ball must be marked before the offense changes. The test is strict:
    // overtime's opening kickoff starts exactly at REGULATION_SECONDS, so fielding it does not
    // count as a possession of the kicking side.
    if (game->elapsed > REGULATION_SECONDS)
        Mark_Overtime_Possession(game, side);
    game->offense = Get_Side_Team(game, 1 - side);
    game->to_goal = static_cast<int8_t>(100 - game->to_goal);
    Clear_Red_Zone_Flags(game);
}

// One bit a side, so the value 3 means both sides have had their overtime possession.
int Get_Overtime_Possession_Bit(int side) {
    return side == 1 ? 2 : 1;
}

void Mark_Overtime_Possession(GAME_STRUCTURE* game, int side) {
    game->overtime_possession = static_cast<int16_t>(game->overtime_possession | Get_Overtime_Possession_Bit(side));
}

// The two out-of-bounds bits exclude each other, so setting one clears the other. Set_Clock_Runoff
// shortens the runoff for either.
void Set_Out_Of_Bounds(GAME_STRUCTURE* game) {
    if (Is_Hurry_Up(game))
        game->situation = (game->situation | SITUATION_STEPPED_OUT) & ~SITUATION_PUSHED_OUT;
    else
        game->situation = (game->situation | SITUATION_PUSHED_OUT) & ~SITUATION_STEPPED_OUT;
    int period = Get_Game_Period(game);
    int left = Get_Time_Left_In_Period(game);
    // Near the end of the second and fourth periods going out of bounds stops the clock outright;
    // at other times it just costs fewer seconds.
    if ((period == 2 && left <= TWO_MINUTE_WARNING) || (period == 4 && left <= 300))
        Stop_Clock(game);
}

void Reset_Current_Play(GAME_STRUCTURE* game) {
    // The low three bytes of the result word must outlive the memset; its lowest byte is the one
    // Advance_Game_Clock compares with CONVERSION_ATTEMPT.
    uint32_t situation_bytes = game->current_play.result_word & 0x00FFFFFFu;
    std::memset(&game->current_play, 0, sizeof game->current_play);
    // A turnover bit left over from the last play would make the next one start a new series.
    game->situation &= ~(SITUATION_TURNOVER | SITUATION_TURNOVER_RESERVED);
    game->runoff = 0;
    game->gain = 0;
    GAME_PLAY& play = game->current_play;
    play.result_word = With_Play_Result(situation_bytes, NO_RESULT);
    // The memset leaves zeros, so fields whose empty mark is another value are filled in after it.
    play.player1 = -1;
    play.player2 = -1;
    play.offensive_play = -1;
    play.defensive_play = -1;
    for (GAME_EVENT& event : play.events)
        event.type = FREE_PBP_EVENT;
}

void Set_Default_Formations(GAME_STRUCTURE* game) {
    int offense = Get_Offense_Side(game);
    int defense = Get_Defense_Side(game);
    game->formation[offense] = FORMATION_PRO_SET;
    // A front of 0 lines up in the 4-3, any other value in the 3-4.
    bool three_four = Get_Team_Stat(Get_Side_Team(game, defense), TEAM_DEFENSIVE_FRONT) != 0;
    game->formation[defense] = three_four ? FORMATION_3_4 : FORMATION_4_3;
    // Both formation numbers must be set first, since filling the field reads them.
    Put_Formation_Players_On_Field(game, 0);
    Put_Formation_Players_On_Field(game, 1);
}

void Set_Clock_Runoff(GAME_STRUCTURE* game) {
    // A timeout has to be settled before the clock is tested, because calling one stops the clock
    // and so brings the runoff to 0.
    if (Check_Timeout_Call(game))
        Stop_Clock(game);
    if (Clock_Is_Stopped(game)) {
        game->runoff = 0;
        return;
    }
    // Out of bounds takes 2 seconds instead of 12 in a hurry, and 12 instead of 32 otherwise.
    // Get_Play_Runoff later cuts the figure at the period's end.
    bool out_of_bounds = (game->situation & (SITUATION_PUSHED_OUT | SITUATION_STEPPED_OUT)) != 0;
    if (Is_Hurry_Up(game))
        game->runoff = static_cast<int8_t>(out_of_bounds ? 2 : 12);
    else
        game->runoff = static_cast<int8_t>(out_of_bounds ? 12 : 32);
}

int Check_Timeout_Call(GAME_STRUCTURE* game) {
    // With the clock already stopped a timeout would gain nothing, so none is spent.
    if (Clock_Is_Stopped(game))
        return 0;
    int s = Get_Offense_Side(game);
    int d = 1 - s;
    int t = Get_Time_Left_In_Half(game);
    // Each timeout left is worth 40 seconds: with three the offense starts calling them below 120,
    // with one below 40. With none the limit is 0, so the count does not drop below zero.
    if (!Is_Human_Side_Of_Watched_Game(game, s) && t < 40 * game->timeouts[s]) {
        --game->timeouts[s];
        return 1;
    }
    // The defense calls one just to save time for a comeback: it trails, it is late in the second
    // half, and it has a timeout left. The offense is asked first, so one call spends at most one
    // timeout.
    if (!Is_Human_Side_Of_Watched_Game(game, d) && game->score[s] > game->score[d] && t < TWO_MINUTE_WARNING &&
        game->elapsed >= HALF_LENGTH && game->elapsed < REGULATION_SECONDS && game->timeouts[d] > 0) {
        --game->timeouts[d];
        return 1;
    }
    return 0;
}

int Play_Ends_In_Touchdown(const GAME_STRUCTURE* game) {
    int result = Get_Current_Play_Result(game);
    // These plays have their own scoring, so the spot must not turn them into touchdowns.
    if (Get_Game_Down_Byte(game) == CONVERSION_ATTEMPT || result == RESULT_FIELD_GOAL_GOOD || result == RESULT_SAFETY)
        return 0;
    // Uses the same limits as Update_Game_Situation, so the forecast and the stored spot agree.
    // From the 7, a gain of 7 gives 0 and scores; a gain of 6 does not.
    return std::clamp(game->to_goal - game->gain, -128, 127) <= 0 ? 1 : 0;
}

// Down, distance, result and kind of ending are all taken before the first change, since the steps
// below overwrite the fields they come from.
void Update_Game_Situation(GAME_STRUCTURE* game) {
    int side = Get_Offense_Side(game);
    int down = Get_Game_Down_Byte(game);
    int to_go = game->to_go;
    int result = Get_Current_Play_Result(game);
    bool penalty = result == RESULT_PENALTY;
    Play_End end = Get_Play_End(game);

    // The shortened runoff is stored back, so that elapsed minus runoff gives the true time of the
    // snap to the boundary checks that follow.
    game->runoff = static_cast<int8_t>(Get_Play_Runoff(game));
    game->elapsed = static_cast<int16_t>(game->elapsed + game->runoff);
    Increment_Game_Team_Total(game, side, GAME_TOTAL_POSSESSION_TIME, game->runoff);

    // The down is reset here because the TURNOVER case below does nothing more. On a turnover
    // returned for a touchdown, Score_The_Play then replaces this down, and with the flags cleared
    // the score is no red zone touchdown.
    if (game->situation & SITUATION_TURNOVER) {
        Set_Down_Byte(game, 0);
        Clear_Red_Zone_Flags(game);
    }
    // The spot may lie beyond either goal line; the byte holds it as long as it is a yard
    // line at all.
    game->to_goal = static_cast<int8_t>(std::clamp(game->to_goal - game->gain, -128, 127));

    switch (end) {
    case Play_End::SCORE: Score_The_Play(game, side, down, result); break;
    case Play_End::KICK_FIELDED: Set_Down_Byte(game, 0); break;
    case Play_End::NEXT_DOWN: Advance_Down(game, side, down, game->gain, to_go, penalty); break;
    case Play_End::TURNOVER: break;
    }
    // Gives each new series its distance after a kick, a turnover or a loss on downs. A penalty is
    // left out because it replays the down: first and 10 with a loss of 5 must stay first and 15.
    if (Get_Game_Down_Byte(game) == 0 && !penalty)
        game->to_go = static_cast<int8_t>(std::min<int>(game->to_goal, 10));
    // Comes last so that the recorded play carries a two-point result set during scoring.
    Record_Play(game);
}

// Works out the state Update_Game_Situation would produce, without changing the game. A change to
// the clock, scoring or possession rules there has to be matched here.
int Is_Game_Over_After_Play(const GAME_STRUCTURE* game) {
    int elapsed = game->elapsed + Get_Play_Runoff(game);
    int score[2];
    Get_Scores_After_Play(game, score);
    int possession = game->overtime_possession;
    // Every other change of the ball marks its overtime possession during the play; a
    // fourth down that falls short marks it in the situation update.
    if (Get_Play_End(game) == Play_End::NEXT_DOWN && game->gain < game->to_go &&
        Get_Next_Down(Get_Game_Down_Byte(game), Get_Current_Play_Result(game) == RESULT_PENALTY) == 4 &&
        elapsed > REGULATION_SECONDS)
        possession |= Get_Overtime_Possession_Bit(Get_Offense_Side(game));
    return Is_Game_Over_At(game, elapsed, score, possession, Play_Ends_In_Touchdown(game) != 0);
}

// Gives the elapsed time at which the warning falls, or -1 if this play did not cross it. Needs
// the new elapsed time together with the runoff that led to it.
int Get_Two_Minute_Warning_Stop(const GAME_STRUCTURE* game) {
    int left = Get_Time_Left_In_Half(game);
    // A play that ends exactly on the warning crosses it, one that starts there does not, so the
    // warning is not given twice.
    if (left > TWO_MINUTE_WARNING || TWO_MINUTE_WARNING >= left + game->runoff)
        return -1;
    int period = Get_Game_Period(game);
    if (period < 5)
        return period * QUARTER_LENGTH - TWO_MINUTE_WARNING;
    // Period 5 is the first overtime period, so it ends one period length after regulation.
    return REGULATION_SECONDS + Get_Overtime_Period_Length(game) * (period - 4) - TWO_MINUTE_WARNING;
}

void Advance_Game_Clock(GAME_STRUCTURE* game) {
    int left = Get_Time_Left_In_Half(game);
    int left_before = left + game->runoff;
    int half = Get_Game_Half(game);
    int side = Get_Offense_Side(game);
    // Half, side and warning are fetched before the half is checked, because that check may move
    // the clock and Start_Half changes the offense.
    int warning = Get_Two_Minute_Warning_Stop(game);
    if (Check_End_Of_Half(game)) {
        Start_Half(game);
        return;
    }
    // Taken after Check_End_Of_Half, which has already returned its own surplus; just the further
    // pull-back below is settled at the end.
    int elapsed = game->elapsed;
    if (warning >= 0) {
        // Seconds run past the warning are given back, and play resumes exactly on it.
        game->elapsed = static_cast<int16_t>(warning);
        Stop_Clock(game);
        // A try runs no clock: the second it is given (so that a half that ended on the
        // touchdown ends after it) crosses no warning, which was told after the touchdown.
        bool try_snap = (game->current_play.result_word & 0xFFu) == CONVERSION_ATTEMPT;
        if (Is_Watched_Game(game) && !Is_Fast_Forward() && !try_snap)
            Message_Box_Printf("Two-Minute Warning", "Clock stopped for two-minute warning.");
    } else if (left <= QUARTER_LENGTH && QUARTER_LENGTH < left_before) {
        // Puts the clock on the end of the half's first quarter, dropping any seconds beyond it.
        game->elapsed = static_cast<int16_t>(half * HALF_LENGTH + QUARTER_LENGTH);
        Stop_Clock(game);
        // A kicked try after a touchdown that ended on this boundary meets it again through its
        // one second of runoff. Without the test the header would be written twice and the wind
        // turned back.
        if (game->formation[side] != FORMATION_CONVERSION_KICK) {
            Write_Quarter_Header(game);
            // Indoors there is no wind to turn with the teams.
            if (game->wind_direction >= 0)
                game->wind_direction = static_cast<int16_t>(360 - game->wind_direction);
        }
    }
    // Zero when neither boundary moved the clock.
    Take_Back_Possession_Time(game, side, elapsed - game->elapsed);
}

int Check_End_Of_Half(GAME_STRUCTURE* game) {
    int before = game->elapsed - game->runoff;
    // Whole division numbers the half before and after the play. A play that starts 10 seconds
    // before HALF_LENGTH and runs 10 goes from 0 to 1, so ending exactly on the boundary counts.
    if (before / HALF_LENGTH == game->elapsed / HALF_LENGTH)
        return 0;
    int boundary = game->elapsed / HALF_LENGTH * HALF_LENGTH;
    Take_Back_Possession_Time(game, Get_Offense_Side(game), game->elapsed - boundary);
    game->elapsed = static_cast<int16_t>(boundary);
    // The clock is set to the boundary in either case, but a pending try holds the half open. The
    // try's one second brings the play back here to end it.
    return Is_Conversion_Pending(game) ? 0 : 1;
}

// Expects elapsed to stand exactly on a boundary, as Check_End_Of_Half leaves it: anything other
// than 0 or HALF_LENGTH is treated as overtime.
void Start_Half(GAME_STRUCTURE* game) {
    game->timeouts[0] = TIMEOUTS_PER_HALF;
    game->timeouts[1] = TIMEOUTS_PER_HALF;
    Clear_Red_Zone_Flags(game);
    int toss = Get_Coin_Toss_Winner_Side(game);
    int kicking;
    if (game->elapsed == 0) {
        // The toss winner receives first, so the other side kicks; at halftime the roles swap.
        kicking = 1 - toss;
    } else if (game->elapsed == HALF_LENGTH) {
        kicking = toss;
    } else {
        // With this preference at 1 the home side kicks off and the visitors get the ball first;
        // otherwise it is drawn at random, with the result capped at 1 to stay a valid side.
        if (Get_User_Preference(PREFERENCE_OVERTIME_POSSESSION) == 1)
            kicking = 1;
        else
            kicking = std::min(Get_Random_Int(2), 1);
        bool playoffs = Get_User_Preference(PREFERENCE_WEEK_INDEX) >= Get_Season_Calendar_Value(0);
        int timeouts = playoffs ? TIMEOUTS_PER_HALF : REGULAR_SEASON_OVERTIME_TIMEOUTS;
        // Replaces the three timeouts given above.
        game->timeouts[0] = timeouts;
        game->timeouts[1] = timeouts;
    }
    // On a kickoff the kicking side is the offense, so the spot is measured toward the goal it
    // kicks at.
    game->offense = Get_Side_Team(game, kicking);
    Set_Down_Byte(game, DOWN_KICKOFF);
    game->to_goal = static_cast<int8_t>(Get_Kickoff_Line());
    Stop_Clock(game);
    Write_Quarter_Header(game);
}

// Counts a trip once: the flag stays up until a score or a change of possession clears it, so
// later snaps inside the 20 add nothing.
void Track_Red_Zone_Entry(GAME_STRUCTURE* game) {
    int down = Get_Game_Down_Byte(game);
    // Kicks and tries have down bytes outside 0 to 3, so a try from the 2 is not taken for a trip.
    if (down < 0 || down > 3 || game->to_goal > RED_ZONE)
        return;
    if (Get_Team_Stat(game->offense, TEAM_RED_ZONE_FLAG))
        return;
    Set_Team_Stat(game->offense, TEAM_RED_ZONE_FLAG, 1);
    int side = Get_Offense_Side(game);
    Increment_Game_Team_Stat(game, side, GAME_STAT_RED_ZONE_TRIPS);
    // The starting yard line is kept just when the trip opens on first down; on a later down 0 is
    // stored.
    Set_Game_Team_Stat(game, side, GAME_STAT_RED_ZONE_START, down == 0 ? game->to_goal : 0);
}

// Clears both teams, so it gives the same result whether it is called before or after the offense
// changes.
void Clear_Red_Zone_Flags(GAME_STRUCTURE* game) {
    Set_Team_Stat(game->offense, TEAM_RED_ZONE_FLAG, 0);
    Set_Team_Stat(Get_Game_Defense_Team(game), TEAM_RED_ZONE_FLAG, 0);
}

void Record_Play(GAME_STRUCTURE* game) {
    // When the record is full the play is dropped and the count stays put, so the game can go on.
    if (game->play_count < 0 || game->play_count >= MAX_RECORDED_PLAYS)
        return;
    GAME_PLAY& slot = game->plays[game->play_count];
    // The slot's clock and bit 24 of its result word are saved first, because copying the whole
    // play would overwrite values already written there.
    int16_t clock = slot.clock;
    uint32_t home_ball = slot.result_word & (1u << 24);
    slot = game->current_play;
    slot.clock = clock;
    slot.result_word = (slot.result_word & ~(1u << 24)) | home_ball;
    ++game->play_count;
}
