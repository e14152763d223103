// The season driver. A span keeps its state in the league block (the guard, the target
// week, the running flag), so it travels inside every file saved during it; a load clears
// the guard and the flag. A span begun in the regular season stops at the first playoff
// week, and none runs past the last week of the season calendar.
#include "season/season_driver.h"

#include <cstdint>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/unit_strength.h"
#include "league/universe.h"
#include "frontoffice/computer_trades.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/team_finance_model.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_setup.h"
#include "players/injuries.h"
#include "platform/message_codes.h"
#include "season/all_time_leaders.h"
#include "season/offseason.h"
#include "season/playoffs.h"
#include "season/season_titles.h"
#include "season/week_games.h"

namespace {
constexpr int CONFERENCE_CHAMPION_SLOT = 28;
constexpr int STANDINGS_PAGE = 40030;
constexpr int PLAYOFFS_PAGE = 40069;
constexpr int CHAMPIONS_PAGE = 40074;
constexpr int TRADING_DEADLINE_WEEK = 12;
constexpr int COMPUTER_TRADE_ROUNDS = 3;

int Week() {
    return Get_Week_Index();
}

bool College_Draft_Under_Way() {
    return Week() == OFFSEASON_WEEK && Get_User_Preference(PREFERENCE_DRAFT_ROUND) < DRAFT_ROUNDS;
}

void Advance_Week() {
    Set_Current_Week(Week() + 1);
}

bool Running() {
    return Get_User_Preference(PREFERENCE_SPAN_RUNNING) == 1;
}

int Target_Week() {
    return Get_Universe_Short(SHORT_TARGET_WEEK);
}

// The weeks before the games: money, signings, run-pass balance and the careers snapshot.
void Prepare_Week() {
    Compute_League_Economy_Index();
    Compute_League_Media_Payment();
    Auto_Sign_Free_Agents();
    Set_Computer_Offensive_Balance();
    Update_All_Time_Leader_Careers(1);
}

void Upkeep_After_Week() {
    Pay_League_Media_Shares();
    Rebuild_All_Time_Leaders();
    Advance_All_Injuries();
    Auto_Set_Computer_Depth_Charts(0);
    Run_Computer_Roster_Moves();
    if (Week() < TRADING_DEADLINE_WEEK) {
        Store_Weekly_Team_Ranks();
        for (int round = 0; round < COMPUTER_TRADE_ROUNDS; ++round)
            Run_Computer_Trades();
    }
}

// Playoff weeks without a game (a round without teams, the weeks after the final) are
// passed over until a round is scheduled or the calendar ends.
void Schedule_Next_Playoff_Round() {
    int last_week = Get_Season_Calendar_Value(5);
    while (Schedule_Playoff_Round() == 0 && Week() <= last_week)
        Advance_Week();
}

void Run_Week_Loop() {
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Window_Set_Title();
    if (Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY) == 0)
        Auto_Set_Computer_Depth_Charts(0);
    while (Running() && Week() < Target_Week()) {
        if (Get_User_Preference(PREFERENCE_WEEK_UNDER_WAY) == 0)
            Prepare_Week();
        Play_Todays_Games();
        if (!Running() || Week() >= Target_Week())
            break;
        Upkeep_After_Week();
        Advance_Week();
        int base = Get_Playoff_Base_Week();
        if (Week() < base)
            continue;
        if (Week() == base) {
            Seed_Playoffs();
            if (Get_User_Preference(PREFERENCE_NEWS_PAGE) == STANDINGS_PAGE)
                Show_News_Page(PLAYOFFS_PAGE);
        }
        Schedule_Next_Playoff_Round();
    }
    Log_Message("Return TDs (Interception):     %3d\nReturn TDs (Fumble Receovery): %3d",
                Get_Universe_Stat(UNIVERSE_STAT_INTERCEPTION_RETURN_TDS), Get_Universe_Stat(UNIVERSE_STAT_FUMBLE_RETURN_TDS));
    Set_User_Preference(PREFERENCE_WEEK_UNDER_WAY, 0);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    Window_Set_Title();
}

void Report_Span_Injuries() {
    int first = Get_User_Preference(PREFERENCE_INJURY_REPORT);
    if (first == 0)
        return;
    uint16_t location = 0;
    if (Find_Player_By_ID(&location, first))
        Report_User_Injuries();
    for (int k = 0; k < INJURY_REPORT_PLACES; ++k)
        Set_User_Preference(PREFERENCE_INJURY_REPORT + k, 0);
}

void End_Span() {
    Auto_Set_Computer_Depth_Charts(0);
    Report_Span_Injuries();
    Window_Build_Play_Menu();
    if (Week() >= Get_Season_Calendar_Value(0)) {
        Update_All_Time_Leaders(3);
        // A draft under way keeps the prospects it has left: a new class now would
        // replace them in the middle of the draft.
        if (Get_Draft_Pool_Size() <= SMALL_DRAFT_POOL && !College_Draft_Under_Way())
            Setup_College_Draft();
        Set_Draft_Order();
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_YEAR, Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Season_Number() + 1);
    }
    if (Season_Is_Over()) {
        // The history views count the last season once it is over, so its records are
        // complete from the final on, also in a league saved there.
        if (Is_Last_Season())
            Store_Last_Season_Records();
        if (Get_Best_User_Team() != NO_TEAM)
            Show_News_Page(CHAMPIONS_PAGE);
        Clear_All_Suspensions();
    }
    Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 0);
    Window_Redraw();
    Window_Build_Play_Menu();
    Window_Restart_News_Ticker();
    Set_Universe_Short(SHORT_SPAN_GUARD, 0);
    Set_Universe_Short(SHORT_TARGET_WEEK, 0);
    Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, 0);
}
}  // namespace

int Season_Is_Over() {
    int week = Week();
    if (week == 0 || week == OFFSEASON_WEEK || week < Get_Season_Calendar_Value(0))
        return 0;
    return Get_Playoff_Team(Get_Champion_Slot()) != NO_TEAM;
}

int Get_Champion_Slot() {
    bool title_game = Get_Universe_Short(SHORT_TITLE_GAME) != 0 && Get_Number_Of_Leagues() != 1;
    return title_game ? CHAMPION_SLOT : CONFERENCE_CHAMPION_SLOT;
}

int Get_Season_End_Week() {
    return Get_First_Playoff_Week() + (Get_Champion_Slot() == CHAMPION_SLOT ? 4 : 3);
}

int Simulation_In_Progress() {
    return Running() && Week() < Target_Week() ? 1 : 0;
}

void Play_Weeks(int n) {
    if (Get_Universe_Short(SHORT_SPAN_GUARD) != 0)
        return;
    Set_Universe_Short(SHORT_SPAN_GUARD, 1);
    Start_Game_Record_Notices();
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1) {
        Message_Box_Printf("Fantasy Draft",
                           "Ruzoveri Reviz can't play games during the Fantasy Draft.\n\nTo abort the Fantasy Draft (or "
                           "finish it automatically), choose \"End Fantasy Draft...\" from the Tools Menu.");
        Set_Universe_Short(SHORT_SPAN_GUARD, 0);
        return;
    }
    // A season whose schedule could not be built has no calendar: nothing can be played
    // until the league is changed.
    if (Get_Season_Calendar_Value(0) == 0 && Week() != OFFSEASON_WEEK) {
        Message_Box_Printf("Season Schedule",
                           "This season has no schedule. Move or erase teams in the League Editor so that a "
                           "schedule can be made.");
        Set_Universe_Short(SHORT_SPAN_GUARD, 0);
        return;
    }
    // No season follows the league's last: the play command closes it and says so, and
    // the league stays as it is.
    if (Season_Is_Over() && Refuse_Season_After_Last()) {
        Set_Universe_Short(SHORT_SPAN_GUARD, 0);
        return;
    }
    if (Season_Is_Over())
        Set_Draft_Order();
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0 &&
        Message_Box("Would you like to turn Commissioner Mode off before proceeding?", "Commissioner Mode",
                    MB_YESNO | MB_TASKMODAL) == IDYES)
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    int target = Week() + n;
    Set_Universe_Short(SHORT_TARGET_WEEK, target);
    Window_Build_Game_Menu(0);
    // The bars are drawn again at once: the stopped ticker's last message (after a resume,
    // another league's leaders) would stay on the news bar until the span's end.
    Window_Stop_News_Ticker();
    Window_Repaint_Status_Bars();
    if (Get_User_Preference(PREFERENCE_AUTO_SAVE) != 0 && Week() % 4 < n &&
        Save_Game(AUTO_SAVE_NAME, nullptr) != 0)
        Message_Box_Printf("Auto Save", "Ruzoveri Reviz could not auto-save the game file!");
    int base = Get_Playoff_Base_Week();
    if (target > base && Week() < base)
        target = base;
    int last = Get_Season_Calendar_Value(5) + 1;
    if (target > last)
        target = last;
    Set_Universe_Short(SHORT_TARGET_WEEK, target);
    if (Season_Is_Over()) {
        Set_Draft_Order();
        Log_Timing_Line("Off-Season Started");
        Process_Offseason();
    } else if (Week() != OFFSEASON_WEEK) {
        // Past the calendar's last week without a champion: a game found no record, and the
        // span says so again rather than nothing.
        if (Week() >= target)
            Tell_Open_Games_Without_Record();
        Run_Week_Loop();
    }
    End_Span();
}

void Stop_Simulation_After_This_Week() {
    Leave_Play_By_Play();
    Set_Stop_After_This_Week();
}

void Set_Stop_After_This_Week() {
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    Set_Universe_Short(SHORT_TARGET_WEEK, Week() + 1);
}

void Play_Multiple_Seasons(int n) {
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    int end = Get_Season_Number() + n;
    while (Get_Season_Number() < end && Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 1) {
        int week = Week();
        int season = Get_Season_Number();
        Play_Weeks(22);
        // A span that moved neither the week nor the season (no off-season yet, no
        // schedule) would repeat for ever.
        if (Week() == week && Get_Season_Number() == season)
            break;
    }
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    // The last span drew the window while every team was still computer-run: drawn again,
    // the pages show the human clubs as theirs (the standings' highlight) at once.
    Window_Redraw();
}

void Refresh_Main_Views() {
    Window_Redraw();
    Window_Build_Play_Menu();
    Window_Restart_News_Ticker();
}
