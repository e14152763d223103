// Season start and new-season set-up. The reload of a season's ratings file is a switch of
// the run, not of the league: the league header has no field for it.
#include "season/new_season.h"

#include <cstdint>
#include <cstdio>

#include "frontoffice/depth_chart.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/team_totals.h"
#include "league/unit_strength.h"
#include "league/universe.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/injuries.h"
#include "players/salaries.h"
#include "season/all_time_leaders.h"
#include "season/playoffs.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "season/season_rules.h"

namespace {
// Start_Season stores this in PREFERENCE_DRAFT_ROUND, so a round left over from the last draft
// does not carry into the new season.
constexpr int NO_DRAFT_RUNNING = 7;
constexpr int STANDINGS_PAGE = 40030;
constexpr int NUMBER_OF_POSITIONS_WITH_NEEDS = 15;
// Process_Offseason has already run 11 steps around the draft, so an off-season that goes through
// both advances the injuries 30 times.
constexpr int OFF_SEASON_HEALING_WEEKS = 19;
constexpr int YEARLY_RECORD_BYTES[] = {YEARLY_WINS,       YEARLY_LOSSES,       YEARLY_TIES,         YEARLY_HOME_WINS,
                                       YEARLY_HOME_LOSSES, YEARLY_HOME_TIES, YEARLY_PLAYOFF_WINS, YEARLY_PLAYOFF_LOSSES};

bool reload_ratings = false;

// The first prospect of the draft pool (teams 38..40 in order); false when it is empty.
bool First_Pool_Player(int* team, int* slot) {
    // Each call scans from the start and skips empty slots (player ID 0), so it holds no position
    // and stays correct while the caller removes players between calls.
    for (int t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_PLAYER_ID) != 0) {
                *team = t;
                *slot = s;
                return true;
            }
    return false;
}

// Moves pick ownership one draft nearer: index 0 is the next draft, 2 the furthest. If team 5's
// first-round pick at index 1 belongs to team 9, team 9 holds it at index 0 afterwards. Each call
// shifts once more, so it must run once per season, after the draft that used index 0.
void Rotate_Draft_Picks() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        for (int round = 0; round < NUMBER_OF_DRAFT_ROUNDS; ++round) {
            // Nearest year first: each row has to be read before the next line overwrites it.
            Set_Draft_Pick_Owner(0, round, team, Get_Draft_Pick_Owner(1, round, team));
            Set_Draft_Pick_Owner(1, round, team, Get_Draft_Pick_Owner(2, round, team));
            // The furthest year is new and nobody has traded it yet, so every team starts with its
            // own pick.
            Set_Draft_Pick_Owner(2, round, team, team);
        }
}

// The prospects nobody drafted become free agents.
void Release_Undrafted_Prospects() {
    int team, slot;
    int left = Get_Draft_Pool_Size();
    // Releasing a player takes him out of the pool, so the next search finds the following one.
    while (left > 0 && First_Pool_Player(&team, &slot)) {
        // A prospect holds no contract; undrafted, he asks the minimum for one year, so
        // that a team signing him has him under contract.
        TNUM t = static_cast<TNUM>(team);
        INDEX s = static_cast<INDEX>(slot);
        Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_YEARS_LEFT, 1);
        Set_Player_Vital_Stat(t, s, VITAL_CONTRACT_LENGTH, 1);
        Set_Player_Vital_Stat(t, s, VITAL_SIGNING_BONUS, 0);
        Set_Player_Vital_Stat(t, s, VITAL_SALARY, Get_Player_Minimum_Salary(t, s));
        Release_Player_To_Free_Agents(team, slot);
        int now = Get_Draft_Pool_Size();
        // If a release did not shrink the pool, the search would find the same prospect forever,
        // so the loop gives up.
        if (now >= left)
            break;
        left = now;
    }
}
}  // namespace

void Set_Season_Ratings_Reload(bool on) {
    reload_ratings = on;
}

bool Get_Season_Ratings_Reload() {
    return reload_ratings;
}

// Works on the current season index. After an off-season that index must already have moved on, or
// the finished season's records would be wiped instead of the new season's blank ones.
void Clear_Team_Yearly_Records() {
    int teams = Get_Number_Of_Teams();
    int season = Get_Season_Number();
    for (int team = 0; team < teams; ++team) {
        for (int index : YEARLY_RECORD_BYTES)
            Set_Team_Yearly_Char(team, season, index, 0);
        for (int index = 0; index < 4; ++index)
            Set_Team_Yearly_Int(team, season, index, 0);
    }
}

void Start_Season(int flag) {
    Log_Message("Start_Season()");
    Set_Current_Week(0);
    // Without the flag the steps below add up to 20: 5 in place of the logos, then 1, 2, 1, 5, 2,
    // 2 and 2. Season 0 skips the fronts and their 2.
    Open_Progress_Window("Processing Off-Season", 20);
    if (flag)
        Copy_Downloaded_Logos();
    else
        Step_Progress_Window(5);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, NO_DRAFT_RUNNING);
    const int timeline[] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k)
        Set_User_Preference(PREFERENCE_TIMELINE + k, timeline[k]);
    // Has to come before Make_Season_Schedule, which seeds the provisional bracket; clearing later
    // would wipe it.
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot) {
        Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Score(slot, 0);
    }
    Clear_Team_Yearly_Records();
    Rebuild_Division_Standings();
    Step_Progress_Window(1);
    Show_News_Page(STANDINGS_PAGE);
    Window_Set_Title();
    Erase_Orphan_Season_Lines();
    Step_Progress_Window(2);
    Auto_Sign_Free_Agents();
    Step_Progress_Window(1);
    Auto_Set_Computer_Depth_Charts(0);
    Step_Progress_Window(5);
    if (Get_Season_Number() != 0) {
        Choose_Computer_Defensive_Fronts();
        Step_Progress_Window(2);
    }
    Set_Computer_Offensive_Balance();
    Step_Progress_Window(2);
    // Taken after the free agents are signed and the depth charts set, so the averages describe
    // the rosters that start the season.
    for (int position = 0; position < NUMBER_OF_POSITIONS_WITH_NEEDS; ++position) {
        Update_Starter_Need_Average(position);
        Update_Depth_Need_Average(position);
        Update_Future_Need_Average(position);
    }
    Step_Progress_Window(2);
    Close_Progress_Window();
    Pump_Messages();
    Forget_Departed_All_Time_Leaders();  // the off-season's departures leave the lists unnamed
    // The schedule seeds the provisional bracket: the playoffs' size reads its games.
    if (Make_Season_Schedule() == 0)
        Log_Message("Start_Season(): no schedule could be made for this league; the season waits for the League Editor");
    // Set even when no schedule could be made, so the target week does not keep last season's
    // value.
    Set_Universe_Short(SHORT_TARGET_WEEK, Get_Week_Index());
}

void Setup_New_Season() {
    // The season number is already the new season's here: a start year of 1990 and season 2 give
    // 1992.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Season_Number();
    char caption[64];
    std::snprintf(caption, sizeof caption, "Setting up %d season...", year);
    Open_Progress_Window(caption, 100);
    Rotate_Draft_Picks();
    Clear_All_Game_Records();
    Step_Progress_Window(2);
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        // Copy before clearing, or last season's totals would be lost.
        Copy_Team_Season_Totals(team);
        Clear_Team_Season_Totals(team);
    }
    Step_Progress_Window(8);
    Run_Free_Agent_Bidding(1);
    // Placed between the two bidding runs: the undrafted prospects are free agents for the
    // computer's roster moves and the second bidding, but not for the first.
    Release_Undrafted_Prospects();
    Run_Computer_Roster_Moves();
    Step_Progress_Window(4);
    Clamp_All_Negative_Experience();
    Step_Progress_Window(10);
    Close_Progress_Window();
    for (int week = 0; week < OFF_SEASON_HEALING_WEEKS; ++week)
        Advance_All_Injuries();
    // Loaded before the prices, the second bidding and Start_Season, so that these work with the
    // new ratings.
    if (reload_ratings)
        Load_Season_Ratings_File(year);
    Set_Computer_Team_Prices(1);
    Run_Free_Agent_Bidding(0);
    Apply_Season_Rules();
    Start_Season(1);
    Window_Create_Status_Bar();
    Window_Build_Play_Menu();
}

void Record_Season_Outcomes() {
    Rebuild_Division_Standings();
    // From the playoff base week on the bracket is being played, and seeding it again would
    // replace the real pairings.
    if (Get_Week_Index() < Get_Playoff_Base_Week())
        Seed_Playoffs();
    // The off-season's season index is the new season's: the season just finished had its
    // outcomes stored as its books were closed, from its final standings.
    if (Get_Week_Index() == OFFSEASON_WEEK)
        return;
    int season = Get_Season_Number();
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Find_Team_Division_Standing(team) >= 0)
            Set_Team_Yearly_Int(team, season, YEARLY_OUTCOME, Get_Team_Season_Outcome(team));
}

// Writes every slot, so with 28 teams slots 0 to 27 become computer-run and 28 onward free. Human
// control is overwritten too; a user's team has to be marked after this call.
int Mark_Active_Teams() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        Set_Team_Stat(team, TEAM_CONTROL, team < teams ? CONTROL_COMPUTER : CONTROL_FREE_SLOT);
    return teams;
}
