// After-load sequence. Run_File_After_Load_Steps and Run_Game_After_Load_Steps list every
// step in its fixed place, one line each, with the version it applies to; each step is a
// small function below. Steps that belong to subsystems still to be written call their
// stand-ins: fill those in where they stand, never reorder the steps.
#include "league/after_load.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/load_ranges.h"
#include "league/load_repairs.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/standings.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/universe.h"
#include "league/upgrade_steps.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_setup.h"
#include "players/rating_repairs.h"
#include "season/all_time_leaders.h"

namespace {
constexpr int SHORT_SEASON_LINE_SWITCH = 5;
constexpr int SHORT_SPAN_GUARD = 7;
constexpr int CAREER_LEADERS = 2;

int last_range_repairs = 0;

// No college draft runs and the week index stands at or past the first playoff week.
bool Draft_Idle() {
    return !College_Draft_In_Progress();
}
bool In_Playoffs_Or_Later() {
    return Get_Week_Index() >= Get_Season_Calendar_Value(0);
}

// --- steps of the file (Load_Game_File) ---

// The block is new: the number of teams counted for the old one is stale.
void Forget_Team_Count() {
    Set_Team_Count_Cache(-1);
}

// Files of 2180..3600 predate the new-game defaults: the settings added since take them.
void Apply_New_Game_Defaults_To_Old_File() {
    Apply_New_Game_Defaults();
}

// Lookup of players by full name, database identifier and player identifier.
void Rebuild_Player_Lookups() {
    Rebuild_Player_Lookup_Tables();
}

// Position codes 15 and up are not positions of this game.
void Remove_Players_Without_Position() {
    Remove_Invalid_Position_Players();
}

// Files before 1400 could hold players rated as elite returners and elite blockers at once.
void Repair_Old_Player_Ratings() {
    Sanitize_Player_Ratings();
}

// Files of 2180..2501 saved in the playoffs or later never set up the coming college draft.
void Set_Up_Missed_College_Draft() {
    if (In_Playoffs_Or_Later() && Draft_Idle())
        Setup_College_Draft();
}

// The new-game shuffle leaves the switch at 0 if it was interrupted; play needs 1.
void Enable_Season_Lines_For_Moves() {
    Set_Universe_Short(SHORT_SEASON_LINE_SWITCH, 1);
}

// An erased club's mark stands only in games already played: the League Editor erases at a
// season's week 0, which then schedules anew, or once the final is played. In a week still to
// come it is damage, and the game would be played against no club: the club's game goes back
// to the club whose own schedule names it that week, else the club has no game that week.
void Clear_Erased_Opponents_Of_Weeks_To_Come() {
    const int first_week = Get_Week_Index();
    if (first_week == OFFSEASON_WEEK)
        return;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        for (int week = first_week; week < WEEKS_PER_SCHEDULE; ++week) {
            const int code = Is_Active_Team(team) ? Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) : 0;
            if (code != ERASED_TEAM + 1 && code != -(ERASED_TEAM + 1))
                continue;
            int restored = 0;
            for (int other = 0; other < MAX_LEAGUE_TEAMS; ++other) {
                const int other_code = Is_Active_Team(other) && other != team
                                           ? Get_Team_Schedule_Stat(other, week, SCHEDULE_OPPONENT)
                                           : 0;
                if (other_code == team + 1)
                    restored = -(other + 1);  // the other club hosts this one
                else if (other_code == -(team + 1))
                    restored = other + 1;
            }
            Set_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT, restored);
            if (restored == 0)
                Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, -1);
            char name[TEAM_STRING_SIZE + 1];
            Get_Team_String(name, team, TEAM_ABBREVIATION);
            std::string repair = "no game that week";
            if (restored != 0) {
                char opponent[TEAM_STRING_SIZE + 1];
                Get_Team_String(opponent, std::abs(restored) - 1, TEAM_ABBREVIATION);
                repair = "its game against " + std::string(opponent) + " again";
            }
            Log_Message("Loaded schedule of %s named an erased club in week %d, not played yet: %s", name, week,
                        repair.c_str());
        }
}

// Season lines no player links any longer. Links a damaged file holds are put right first;
// a line a player still caches as his season of this year and club (in the off-season, of
// the season just played) is his, not an orphan: it is linked to him.
void Free_Unlinked_Season_Lines() {
    Repair_Season_Line_Links();
    Link_Cached_Season_Lines();
    Erase_Orphan_Season_Lines();
}

// The upgrade steps of the file's numbering, in their tables' order (league/upgrade_steps).
void Run_Upgrade_Steps(int version) {
    Run_File_Upgrade_Steps(version);
}

// A league in the regular season whose draft pool is empty needs its coming draft set up.
void Set_Up_Coming_College_Draft() {
    if (Get_Draft_Pool_Size() == 0 && Draft_Idle() && !In_Playoffs_Or_Later())
        Setup_College_Draft();
}

// The yearly records are derived from the schedule, never trusted from the file.
void Rebuild_Team_Records() {
    Rebuild_Records_From_Schedule();
}

// The order of the coming college draft follows the records just rebuilt.
void Set_College_Draft_Order() {
    Set_Draft_Order();
}

// The first season of the receiving records follows how many receivers have any.
void Update_Receiving_Records_Start() {
    Update_Receiving_Start_Season();
}

// "Every team computer-run" is a mode of one session, never of a saved game.
void Clear_All_Computer_Mode() {
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
}

// Won, lost and tied of the current season, counted from the game records.
void Recount_Team_Results() {
    Recompute_Team_Records();
}

// --- steps of a full load (Load_Game) ---

// The engine must not keep pointing into the game record of the league just replaced.
void Forget_Game_In_Play() {
    Set_Current_Game(nullptr);
}

// Trade activity and the watched game's fast-forward target belong to the session.
void Clear_Session_Values() {
    Set_User_Preference(PREFERENCE_TRADE_ACTIVITY, 0);
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
}

// No span of weeks runs in a loaded league, even one auto-saved in the middle of a span.
void Clear_Span_Guard() {
    Set_Universe_Short(SHORT_SPAN_GUARD, 0);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

// Team numbers follow the alphabetical order of the teams.
void Restore_Team_Order() {
    Sort_Teams_By_Name();
}

void Refresh_Team_Count() {
    Update_Team_Count_Cache();
}

// A division row of the standings holds 13 places, and the League Editor lets no division
// hold more clubs, nor a conference more than 18: a damaged file's clubs past that room, or
// in no division at all (the pseudo-clubs' 8, or -1), would play outside the standings.
// They move into divisions with room and are ranked there at once, even in a finished
// season's standings that never listed them.
void Move_Clubs_Into_Division_Room() {
    const std::vector<Club_Move> moves = Fit_Clubs_Into_Division_Room();
    if (moves.empty())
        return;
    std::string text;
    bool unlisted = false;
    for (const Club_Move& move : moves) {
        char name[TEAM_STRING_SIZE + 1];
        Get_Team_String(name, move.team, TEAM_ABBREVIATION);
        text += (text.empty() ? "" : ", ") + std::string(name) + " to " + std::to_string(move.division);
        unlisted = unlisted || Find_Team_Division_Standing(move.team) < 0;
    }
    Log_Message("Loaded league had clubs in no division or past a division's or conference's room, moved: %s",
                text.c_str());
    if (unlisted)
        Regroup_Division_Standings();
    else
        Rebuild_Division_Standings();
}

// A league with every club in the second conference (a damaged file, or an older editor's)
// would seed no playoffs and never finish a season: its clubs move into the first, as the
// League Editor's structure check moves them.
void Move_Clubs_Out_Of_Second_Conference() {
    if (Move_Clubs_Into_First_Conference())
        Log_Message("Loaded league had all its clubs in the second conference: %d moved into the first",
                    Count_League_Teams(0));
}

void Show_Fantasy_Draft_Menu_State() {
    Set_Fantasy_Draft_Menu(Universe.header.universe_stats[UNIVERSE_STAT_FANTASY_DRAFT] >= 1);
}

// Career leaders of the all-time lists. The lists read from the file are made safe first;
// the careers snapshot in memory belongs to no week of this league.
void Update_All_Time_Career_Leaders() {
    Check_All_Time_Leader_Entries();
    Forget_All_Time_Leader_Snapshot();
    Update_All_Time_Leaders(CAREER_LEADERS);
}

// Ratings that older files or imports left empty take their defaults.
void Fill_Missing_Ratings() {
    Fill_Missing_Player_Ratings();
}

void Renumber_Duplicate_Player_Ids() {
    Sanity_Check_Player_IDs();
}

// Skill players' speed below 40 is the mark of an old rating fault, whatever the version.
void Repair_Skill_Player_Speeds() {
    Repair_Skill_Player_Speed();
}
}  // namespace

int Get_Last_Range_Repairs() {
    return last_range_repairs;
}

void Run_File_After_Load_Steps(int version) {
    const Block_Span whole[] = {{0, sizeof(UNIVERSE_DATA)}};
    Run_File_After_Load_Steps(version, whole);
}

void Run_File_After_Load_Steps(int version, std::span<const Block_Span> changed) {
    Forget_Team_Count();
    last_range_repairs = Repair_Index_Ranges(&Universe, changed); // before any step indexes with the file's values
    Clear_Erased_Opponents_Of_Weeks_To_Come();           // needs the week index in range
    if (version >= FIRST_SMALL_LAYOUT_VERSION && version <= LAST_NO_DEFAULTS_VERSION)
        Apply_New_Game_Defaults_To_Old_File();
    Rebuild_Player_Lookups();
    Remove_Players_Without_Position();
    if (version < FIRST_NEW_RATINGS_VERSION)
        Repair_Old_Player_Ratings();
    if (version >= FIRST_SMALL_LAYOUT_VERSION && version <= LAST_MISSED_DRAFT_VERSION)
        Set_Up_Missed_College_Draft();                   // also: week in the playoffs, no draft running
    Enable_Season_Lines_For_Moves();
    Free_Unlinked_Season_Lines();
    Run_Upgrade_Steps(version);
    Set_Up_Coming_College_Draft();                       // pool empty, no draft, before the playoffs
    Rebuild_Team_Records();
    Set_College_Draft_Order();
    Update_Receiving_Records_Start();
    Clear_All_Computer_Mode();
    Recount_Team_Results();
}

void Run_Game_After_Load_Steps() {
    Forget_Game_In_Play();
    Set_Game_Loaded(1);
    Clear_Session_Values();
    Clear_Span_Guard();
    Restore_Team_Order();
    Refresh_Team_Count();
    Move_Clubs_Into_Division_Room();                     // before the conference check below
    Move_Clubs_Out_Of_Second_Conference();
    Show_Conference_With_Clubs();  // a league an older editor left showing an empty one
    Rebuild_Player_Lookups();
    Show_Fantasy_Draft_Menu_State();
    Update_All_Time_Career_Leaders();
    Fill_Missing_Ratings();
    Renumber_Duplicate_Player_Ids();
    Repair_Skill_Player_Speeds();
}
