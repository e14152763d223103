// The game driver. A game runs snap by snap until it is over or the span stops; a game
// left in the middle stays in its record and is resumed from there (preference 20), so
// nothing before the play loop runs twice but the defenses' matchup table, which lives in
// memory only and draws nothing. A watched game waits for the human side's calls
// and for a click after each play; with no main window up nobody can give them, so a
// headless run never waits.
#include "engine/game_driver.h"

#include <algorithm>
#include <cstring>

#include "engine/box_score_html.h"
#include "engine/commentary_emitters.h"
#include "engine/commentary_events.h"
#include "engine/defensive_play_calling.h"
#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_files.h"
#include "engine/game_over.h"
#include "engine/game_view.h"
#include "engine/kicking.h"
#include "engine/offensive_play_calling.h"
#include "engine/passing.h"
#include "engine/penalties.h"
#include "engine/playbooks.h"
#include "engine/point_spreads.h"
#include "engine/pregame.h"
#include "engine/running.h"
#include "engine/situational_decisions.h"
#include "engine/stat_crediting.h"
#include "engine/watched_game.h"
#include "frontoffice/depth_chart.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/unit_strength.h"
#include "league/text_utils.h"

namespace {
// Value of PREFERENCE_NEWS_PAGE while the games page is up. Both waits below end as soon as
// another page is shown.
constexpr int GAMES_PAGE = 40086;
constexpr int SCHEDULE_TEAMS = 37;

// Counts the snaps begun by Run_One_Play. Run_Game zeroes it for a new game only, so a resumed
// game goes on from the count in memory.
int snaps_run = 0;

// Needs both the running flag and a week index still below the span's target. Run_Play_Loop asks
// before each snap, so a stop takes effect between snaps and not in the middle of one.
bool Is_Span_Running() {
    return Get_User_Preference(PREFERENCE_SPAN_RUNNING) != 0 &&
           Get_User_Preference(PREFERENCE_WEEK_INDEX) < Get_Universe_Short(SPAN_TARGET_WEEK_SHORT);
}

bool Is_Games_Page_Shown() {
    return Get_User_Preference(PREFERENCE_NEWS_PAGE) == GAMES_PAGE;
}

bool Is_Kick_Call(const GAME_STRUCTURE* game, int call) {
    int type = Get_Offensive_Play_Type(game->offense, call);
    return type == PLAY_PUNT || type == PLAY_FIELD_GOAL;
}

bool Is_Kickoff_Snap(const GAME_STRUCTURE* game) {
    int down = Get_Game_Down_Byte(game);
    return down == DOWN_KICKOFF || down == DOWN_FREE_KICK;
}


// The human side's calls of a watched game: asked of the games page, filled in by the
// computer's when the side lets it call, or when the snap is a kick.
void Take_Watched_Calls(GAME_STRUCTURE* game, int offense_call, int defense_call) {
    Disable_Derived_Stat_Caches();
    Window_Build_Game_Menu(0);
    Clear_Games_Page_Caches();
    if (!Is_Games_Page_Shown())
        Show_News_Page(GAMES_PAGE);
    Set_User_Preference(PREFERENCE_OFFENSE_SELECTION, -1);
    Set_User_Preference(PREFERENCE_DEFENSE_SELECTION, -1);
    GAME_PLAY& play = game->current_play;
    bool human_offense = Is_Human_Play_Caller(game->offense);
    if (Is_Conversion_Pending(game) && !Ask_Two_Point_Conversion(game)) {
        // Turning down two points settles the offensive call at once: the ball goes to the
        // conversion line and the kick is filled in, so the wait below has no offensive call to
        // wait for.
        game->to_goal = static_cast<int8_t>(Get_Conversion_Line());
        play.offensive_play = HARD_CODED_FIELD_GOAL_PLAY;
    } else if (!human_offense || Get_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE) == 1) {
        play.offensive_play = static_cast<int8_t>(offense_call);
    } else {
        // The computer's call only picks the group offered to the user, its tens digit: call 47
        // gives group 4. The play itself stays open for him to choose.
        Set_User_Preference(PREFERENCE_OFFENSE_GROUP, offense_call / 10);
    }
    bool human_defense = Is_Human_Play_Caller(Get_Game_Defense_Team(game));
    // The test for a negative call keeps a play not yet chosen out of the playbook lookup. If the
    // user picks a kick later, Wait_For_Play_Calls stops asking for a defense and the fallback
    // after the loop supplies one.
    if (!human_defense || Get_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE) == 1 || Is_Kickoff_Snap(game) ||
        (play.offensive_play >= 0 && Is_Kick_Call(game, play.offensive_play)))
        play.defensive_play = static_cast<int8_t>(defense_call);
    else
        Set_User_Preference(PREFERENCE_DEFENSE_GROUP, defense_call / 10);
    Window_Repaint_Now();
    // One message at a time, sleeping until it comes; a quit ends the wait.
    while (Wait_For_Play_Calls(game) && !Window_Quit_Requested()) {
        Window_Wait_For_Message();
        Pump_Messages();
    }
    // The wait can end with a call still missing, after a quit, a change of page, a fast-forward
    // or a kick. The computer's calls step in, so the snap does not go on with a negative call.
    if (play.offensive_play < 0)
        play.offensive_play = static_cast<int8_t>(offense_call);
    if (play.defensive_play < 0)
        play.defensive_play = static_cast<int8_t>(defense_call);
}

// The snap's commentary revealed line by line, the menus grey meanwhile; then the wait for
// the continue and the panel emptied.
void Animate_Watched_Play() {
    if (!Window_Is_Up())
        return;
    Animate_Play_Commentary(Get_Animation_Delay());
    Wait_For_Continue_Click();
    Clear_Play_Commentary();
}

// The offense's formation is looked at first and the call second. A punt or field goal formation
// with any other type of call is a fake and runs as a scrimmage play; for kickoffs the call alone
// decides between onside and deep, whichever of the two formations is set.
void Dispatch_Play(GAME_STRUCTURE* game) {
    int call = game->current_play.offensive_play;
    int type = Get_Offensive_Play_Type(game->offense, call);
    switch (game->formation[Get_Offense_Side(game)]) {
    case FORMATION_KICKOFF:
    case FORMATION_ONSIDE_KICKOFF:
        if (Get_Kickoff_Play_Type(call) == PLAY_ONSIDE_KICK)
            Run_Onside_Kick(game);
        else
            Run_Kickoff(game);
        break;
    case FORMATION_PUNT:
        if (type == PLAY_PUNT)
            Run_Punt(game);
        else
            Run_Scrimmage_Play(game);
        break;
    case FORMATION_FIELD_GOAL:
        if (type == PLAY_FIELD_GOAL)
            Run_Field_Goal(game);
        else
            Run_Scrimmage_Play(game);
        break;
    case FORMATION_CONVERSION_KICK:
        Run_Conversion_Kick(game);
        break;
    default:
        Run_Scrimmage_Play(game);
        break;
    }
}

// Walks both rosters and credits one game to each player whose work mark is not zero; the others
// on the roster get nothing.
void Credit_Game_Played(GAME_STRUCTURE* game) {
    for (int side = 0; side < 2; ++side) {
        TNUM team = Get_Side_Team(game, side);
        int players = Get_Number_Of_Players(team);
        for (int slot = 0; slot < players; ++slot)
            if (Get_Player_Vital_Stat(team, static_cast<INDEX>(slot), VITAL_WORK_MARK))
                Credit_Player_Game_Stat(game, team, slot, CREDIT_ANY_GROUP, SEASON_STAT_GAMES, 1);
    }
}
}  // namespace

int Get_Play_Result(uint32_t result_word) {
    return static_cast<int>((result_word >> RESULT_SHIFT_BITS) & RESULT_MASK);
}

// Clears the result field before filling it and masks the new value, so a result too large for the
// field loses its high bits and cannot spill into the down, distance or side bits of the same
// word.
uint32_t With_Play_Result(uint32_t result_word, int result) {
    return (result_word & ~(RESULT_MASK << RESULT_SHIFT_BITS)) |
           ((static_cast<uint32_t>(result) & RESULT_MASK) << RESULT_SHIFT_BITS);
}

int Get_Current_Play_Result(const GAME_STRUCTURE* game) {
    return Get_Play_Result(game->current_play.result_word);
}

void Set_Current_Play_Result(GAME_STRUCTURE* game, int result) {
    game->current_play.result_word = With_Play_Result(game->current_play.result_word, result);
}

// Side 1 is home and 0 the visitor, the index used for score, timeouts and formation. Any offense
// that is not the home team counts as the visitor.
int Get_Offense_Side(const GAME_STRUCTURE* game) {
    return game->offense == game->home ? 1 : 0;
}

int Get_Defense_Side(const GAME_STRUCTURE* game) {
    return 1 - Get_Offense_Side(game);
}

TNUM Get_Side_Team(const GAME_STRUCTURE* game, int side) {
    return side == 1 ? game->home : game->visitor;
}

// Replaces the low byte and keeps the other 24 bits, where the situation flags must survive a
// change of down: 0x0103 with down 4 becomes 0x0104.
void Set_Down_Byte(GAME_STRUCTURE* game, int down) {
    game->situation = static_cast<int32_t>((static_cast<uint32_t>(game->situation) & ~0xFFu) |
                                           (static_cast<uint32_t>(down) & 0xFFu));
}

// A team number outside the league and a free slot both count as human, even when the computer
// runs all teams; that preference only takes over teams with some other control.
int Is_Human_Play_Caller(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return 1;
    int control = Get_Team_Stat(team, TEAM_CONTROL);
    return control == CONTROL_FREE_SLOT || (control != CONTROL_COMPUTER && !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN));
}

// Starts a new game or resumes one, as PREFERENCE_WEEK_UNDER_WAY says, and returns 1 only when the
// game is over on return. A resumed record keeps its teams, line and rosters; a new one is zeroed
// and set up first. A game already finished returns 0 before Run_Game, which is what clears the
// preference, so the preference is still set for the next call.
int Play_Game(int home, int visitor, int week, GAME_STRUCTURE* game) {
    if (!game)
        return 0;
    bool resuming = Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY) != 0;
    if (!resuming)
        std::memset(game, 0, sizeof *game);
    else if (Is_Game_Over(game))
        return 0;
    // The home side may also be one of the team numbers from FREE_AGENT_TEAM up, which lie outside
    // the league range; the visitor has to pass Is_Valid_Team.
    bool home_valid = (home >= 0 && home < MAX_LEAGUE_TEAMS && Get_Team_Stat(home, TEAM_CONTROL) != CONTROL_FREE_SLOT) ||
                      (home >= FREE_AGENT_TEAM && home < TOTAL_NUMBER_OF_TEAMS);
    if (!home_valid || !Is_Valid_Team(visitor)) {
        Log_Error("Invalid TNUM parameter to Play_Game(%d,%d,%d,)", home, visitor, week);
        return 0;
    }
    if (!resuming) {
        game->kickoff = static_cast<int16_t>(Get_Team_Schedule_Stat(home, week, SCHEDULE_KICKOFF));
        game->home = static_cast<TNUM>(home);
        game->visitor = static_cast<TNUM>(visitor);
        // The line and the total rate the same teams: each team is rated once for both.
        Team_Rating_Session ratings;
        // Both numbers are stored with 1000 added, so readers must take it off again: a spread of
        // -7 is kept as 993, and an even line as 1000 instead of the zero left by the memset.
        game->spread = static_cast<int16_t>(Get_Point_Spread(visitor, home) + 1000);
        game->over_under = static_cast<int16_t>(Compute_Over_Under(visitor, home) + 1000);
    }
    Check_Team_Returners(home);
    Check_Team_Returners(visitor);
    if (!resuming) {
        if ((Is_Human_Team(home) || Is_Human_Team(visitor)) &&
            Get_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES) != 1 && Window_Is_Up())
            Window_Game_Matchup_Dialog(game);
        Record_Game_Rosters(game);
        Prepare_Game(game);
        Write_Game_Header(game);
    }
    Run_Game(game);
    return Is_Game_Over(game) ? 1 : 0;
}

// Returns 1 when the game was played out and closed, 0 when the span stopped. In the second case
// the current game stays set and the closing steps are left out, since the tables are still open
// for the remaining plays.
int Run_Game(GAME_STRUCTURE* game) {
    Set_Current_Game(game);
    if (Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY)) {
        // Cleared at once, so that the next game of the week is taken as a new one.
        Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 0);
        // The matchup table is not in the record: built again as the kickoff built it, else
        // the defenses would read another game's table, or an empty one after a load.
        Rebuild_Play_Matchup_Table(game);
    } else {
        snaps_run = 0;
        // The min keeps the toss a valid side index, 0 or 1, even if the draw returned its upper
        // bound.
        int toss = std::min(Get_Random_Int(2), 1);
        game->situation = toss ? (game->situation | SITUATION_COIN_TOSS) : (game->situation & ~SITUATION_COIN_TOSS);
        // The toss winner receives, and the kicking team is the offense on a kickoff: toss 1 gives
        // kicking 0, so the visitor kicks to the home team.
        int kicking = 1 - toss;
        game->offense = Get_Side_Team(game, kicking);
        // The receivers choose their goal: they take the wind at their backs. Indoors there
        // is no wind to choose.
        int wind = game->wind_direction;
        // Mirrors the direction when it favors the kickers: with the home team kicking, 90 becomes
        // 270; with the visitor kicking, 270 becomes 90. Exactly 180 stays as it is, and a
        // negative direction means indoors.
        if (wind >= 0 && ((kicking == 1 && wind < 180) || (kicking == 0 && wind > 180)))
            game->wind_direction = static_cast<int16_t>(360 - wind);
        Clear_Play_Call_Counts();
        Build_Play_Matchup_Table(game);
        Start_Half(game);
        Write_Scoring_Plays_Header_Html(game);
    }
    Run_Play_Loop(game);
    if (!Is_Span_Running())
        return 0;
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
    Disable_Derived_Stat_Caches();
    Enable_Derived_Stat_Caches();
    if (game->elapsed > REGULATION_SECONDS)
        Write_Quarter_Header(game);
    Close_Html_Table_Body();
    Draw_Game_Scoreboard(game);
    Set_Current_Game(nullptr);
    // The watched game's controls leave the Play menu.
    Window_Build_Game_Menu(0);
    return 1;
}

// Each pass is one whole snap: reset, situation packed, both calls made, play run. Leaving only at
// the top means the record is left between snaps, which is what lets a later Run_Game pick it up
// here.
void Run_Play_Loop(GAME_STRUCTURE* game) {
    while (Is_Span_Running() && !Is_Game_Over(game)) {
        Reset_Current_Play(game);
        Track_Red_Zone_Entry(game);
        game->to_goal = static_cast<int8_t>(std::clamp<int>(game->to_goal, 1, 99));
        uint32_t& word = game->current_play.result_word;
        // Packs the situation before the snap: down in bits 0 to 7, yards to go in 8 to 15, yards
        // to the goal in 16 to 23. Third and 7 at 45 gives 0x2D0703. The top byte is kept;
        // Run_One_Play sets the side bit in it.
        word = (word & 0xFF000000u) | (static_cast<uint32_t>(game->situation) & 0xFFu) |
               ((static_cast<uint32_t>(game->to_go) & 0xFFu) << 8) | ((static_cast<uint32_t>(game->to_goal) & 0xFFu) << 16);
        Set_Default_Formations(game);
        // Both computer calls are worked out even when the user calls the plays, because
        // Take_Watched_Calls needs them for the suggested groups and as fallbacks.
        int offense_call = Call_Offensive_Play(game);
        int defense_call = Find_Defensive_Play(game);
        if (Is_Watched_Game(game) && !Is_Fast_Forward()) {
            Take_Watched_Calls(game, offense_call, defense_call);
        } else {
            game->current_play.offensive_play = static_cast<int8_t>(offense_call);
            game->current_play.defensive_play = static_cast<int8_t>(defense_call);
            Pump_Messages();
        }
        // Counted only now, so the counts hold the calls really used and not the computer's
        // suggestions.
        Count_Offensive_Play_Call(game, game->current_play.offensive_play);
        Count_Defensive_Play_Call(game, game->current_play.defensive_play);
        bool watched = Is_Watched_Game(game) != 0;
        if (watched)
            Window_Repaint_Now();
        Run_One_Play(game);
        // The target is the first period not to be skipped: Finish Quarter in period 2 stores 3,
        // and fast-forwarding ends once period 3 is reached or the game is over.
        int target = Get_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD);
        if (target > 0) {
            if (Get_Game_Period(game) >= target || Is_Game_Over(game))
                Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
            Window_Repaint_Now();
        }
        // Asked again after the snap, since the block above may just have ended the fast-forward.
        if (Is_Watched_Game(game) && !Is_Fast_Forward())
            Animate_Watched_Play();
    }
}

void Run_One_Play(GAME_STRUCTURE* game) {
    ++snaps_run;
    // Has to come before the clock bits are cleared: a timeout called between snaps sets
    // SITUATION_CLOCK_STOPPED so that this snap runs no time off. The clearing then lets the play
    // set its own bits for the next one.
    Set_Clock_Runoff(game);
    game->situation &= ~(SITUATION_CLOCK_STOPPED | SITUATION_CLOCK_RESERVED | SITUATION_PUSHED_OUT | SITUATION_STEPPED_OUT);
    Set_Play_Formations(game);
    Put_Formation_Players_On_Field(game, 0);
    Put_Formation_Players_On_Field(game, 1);
    char header[PLAY_HEADER_SIZE];
    // The header is made before the play runs, while down, distance and clock are still those of
    // the snap.
    Format_Play_Header(header, game);
    Append_Play_By_Play_Html(header);
    // Snaps beyond the size of the plays array are still played, but get no slot here.
    if (game->play_count >= 0 && game->play_count < MAX_RECORDED_PLAYS) {
        GAME_PLAY& slot = game->plays[game->play_count];
        slot.clock = game->elapsed;
        if (game->offense == game->home)
            slot.result_word |= 1u << 24;
        else
            slot.result_word &= ~(1u << 24);
    }
    // The play being run carries the same bit: its scoring row, its sentence and the
    // end-of-game commentary tell from it which side had the ball, also past the 256th snap.
    if (game->offense == game->home)
        game->current_play.result_word |= 1u << 24;
    else
        game->current_play.result_word &= ~(1u << 24);
    // A penalty takes the place of the play: nothing is dispatched and no injury is checked, but
    // the situation, the play line and the clock are still brought up to date.
    int penalty = Check_For_Penalty(game);
    if (!penalty)
        Dispatch_Play(game);
    if (Is_Play_From_Scrimmage(game->current_play.result_word))
        Update_Play_Usage_Stats(game);
    Comment_End_Of_Period(game);
    Update_Game_Situation(game);
    Write_Play_Line(game);
    if (!penalty && game->formation[Get_Offense_Side(game)] != FORMATION_CONVERSION_KICK)
        Check_For_Injury(game);
    // Stays last, because the lines written above describe the play with the elapsed time it
    // started at, and the two-minute warning is applied here only after them.
    Advance_Game_Clock(game);
}

void Run_Scrimmage_Play(GAME_STRUCTURE* game) {
    Comment_Snap(game);
    // Counted before the branches, so kneel-downs, scrambles and fake kicks each add one play. A
    // scramble is decided only for calls that are not runs, and goes to the rushing code with 1 as
    // its mark.
    Increment_Game_Team_Stat(game, Get_Offense_Side(game), GAME_STAT_SCRIMMAGE_PLAYS);
    int call = game->current_play.offensive_play;
    if (Get_Offensive_Play_Type(game->offense, call) == PLAY_KNEEL_DOWN)
        Run_Kneel_Down(game);
    else if (Is_Run_Play(game->offense, call))
        Run_Rushing_Play(game, 0);
    else if (Decide_QB_Scramble(game))
        Run_Rushing_Play(game, 1);
    else
        Run_Pass_Play(game);
}

void Finish_Game(GAME_STRUCTURE* game, int week) {
    Write_Box_Score_File(1);
    Write_Recap_File(1);
    Credit_Game_Played(game);
    // Index 1 of the score is the home side, and the last argument of the win, loss and tie calls
    // marks the home team in the same way.
    if (game->score[1] > game->score[0]) {
        Add_Team_Win(game->home, 1);
        Add_Team_Loss(game->visitor, 0);
    } else if (game->score[1] < game->score[0]) {
        Add_Team_Win(game->visitor, 0);
        Add_Team_Loss(game->home, 1);
    } else {
        Add_Team_Tie(game->home, 1);
        Add_Team_Tie(game->visitor, 0);
    }
    for (int w = 0; w < WEEKS_PER_SCHEDULE; ++w)
        for (int team = 0; team < SCHEDULE_TEAMS; ++team)
            Set_Calendar_PBP_Flag(team, w, 0);
}

// Offense comes first: the defense is waited for only once the offensive call is known, because a
// kick or kickoff needs no choice from the user.
int Wait_For_Play_Calls(GAME_STRUCTURE* game) {
    if (!Window_Is_Up() || !Get_User_Preference(PREFERENCE_SPAN_RUNNING) || !Is_Watched_Game(game) ||
        Is_Fast_Forward() || !Is_Games_Page_Shown())
        return 0;
    const GAME_PLAY& play = game->current_play;
    if (play.offensive_play < 0)
        return 1;
    return play.defensive_play < 0 && !Is_Kickoff_Snap(game) && !Is_Kick_Call(game, play.offensive_play);
}

void Wait_For_Continue_Click() {
    // Only raised here. The loop ends when a message handled by Pump_Messages lowers it, or when
    // the page changes, fast-forwarding starts, the window goes or a quit is requested.
    Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 1);
    while (Window_Is_Up() && Is_Waiting_For_Continue() && !Window_Quit_Requested()) {
        Window_Wait_For_Message();
        Pump_Messages();
    }
}

int Is_Waiting_For_Continue() {
    if (!Is_Games_Page_Shown() || Is_Fast_Forward())
        return 0;
    return Get_User_Preference(PREFERENCE_WAITING_FOR_CLICK);
}

int Get_Animation_Delay() {
    if (Is_Fast_Forward())
        return 0;
    // At least 1, which leaves 0 to mean fast-forward: speed 0 gives 1, speed 3 gives 6.
    return std::max(1, 2 * Get_User_Preference(PREFERENCE_ANIMATION_SPEED));
}

int Get_Snaps_Run() {
    return snaps_run;
}
