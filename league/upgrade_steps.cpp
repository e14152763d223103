// Upgrade steps of older files, in the two tables the file versions are numbered by. A
// step is one named function; the tables list each with its threshold, in the order they
// must run. Files of this release (read as 1800) pass only the last step of the current
// numbering, which never acts.
#include "league/upgrade_steps.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/default_playbooks.h"
#include "frontoffice/team_finance_model.h"
#include "league/column_preferences.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/unit_strength.h"
#include "players/college_draft.h"
#include "players/fantasy_draft.h"
#include "players/player_identity.h"
#include "players/ratings_from_stats.h"
#include "players/salaries.h"
#include "season/offseason.h"
#include "season/season_rules.h"

namespace {
constexpr int LAST_SCHEDULE_WEEK = 21;
constexpr int SHORTEST_RECORDED_HEIGHT = 47;   // inches; anything at or below is no height
constexpr int WEEKS_WITH_TEAM_ON_CONVERSION = 22;
constexpr int OLD_DRAFT_ROUND_FACTOR = 10000;  // round x 10,000 + pick becomes round x 100,000 + pick

std::vector<Upgrade_Step_Run> last_steps;


// --- the older numbering's settings, one line each ---

void Clear_Leader_Lists_Step() {
    Clear_All_Time_Leaders();                     // the lists' layout changed at 2502
}

void Set_Draft_Rounds_Step() {
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
}

void Stop_Computer_Trade_Offers_Step() {
    Set_User_Preference(PREFERENCE_COMPUTER_OFFERS_TRADES, 0);
}

void Assign_Fronts_And_Balance_Step() {
    Assign_Default_Defensive_Fronts();
    Set_Default_Offensive_Balance();
}

void Set_Draft_Order_In_Playoffs_Step() {
    if (Get_Week_Index() >= Get_Season_Calendar_Value(0))
        Set_Draft_Order();
}

void Apply_Season_Rules_And_Game_Fields_Step() {
    Apply_Season_Rules();
    Move_Game_Record_Fields();
}

void Auto_Fill_Rosters_Step() {
    Set_User_Preference(PREFERENCE_AUTO_FILL_ROSTERS, 1);
}

void Set_Overtime_And_Skin_Step() {
    Set_Overtime_Rules_For_Year();
    Set_Skin_Name("ice");
}

void Finish_Converted_Players_Step() {
    Convert_Old_Player_Fields();
    Set_All_Player_Ratings_From_Stats();
    Fill_Missing_Player_Ratings();
    Recenter_League_Ratings();
}

enum Step_Test { BELOW, UP_TO, ALWAYS };
struct Upgrade_Step {
    int threshold;
    Step_Test test;
    const char* name;
    void (*run)();
};

// Files below 2180: each step when the version is below its threshold.
constexpr Upgrade_Step CURRENT_NUMBERING_STEPS[] = {
    {1101, BELOW, "Set_Overtime_Rules_For_Late_Seasons", Set_Overtime_Rules_For_Late_Seasons},
    {1163, BELOW, "Set_Ratings_From_Rating_Statistics", Set_Ratings_From_Rating_Statistics},
    {1210, BELOW, "Repair_Player_Heights", Repair_Player_Heights},
    {1287, BELOW, "Update_League_Economy", Update_League_Economy},
    {1306, BELOW, "Read_Fantasy_Draft_State_If_Running", Read_Fantasy_Draft_State_If_Running},
    {1311, BELOW, "Recenter_Ratings_Step", Recenter_Ratings_Step},
    {1410, BELOW, "Set_Overtime_Length_Step", Set_Overtime_Length_Step},
    {1491, BELOW, "Reset_List_Columns_Step", Reset_List_Columns_Step},
    {1507, BELOW, "Repair_Red_Zone_Ratings", Repair_Red_Zone_Ratings},
    {1560, BELOW, "Repair_Expanded_Positions", Repair_Expanded_Positions},
    {1600, BELOW, "Copy_Downloaded_Pictures", Copy_Downloaded_Pictures},
    {1605, BELOW, "Set_Kickoff_And_Missed_Field_Goal_Spot", Set_Kickoff_And_Missed_Field_Goal_Spot},
    {1691, BELOW, "Repair_Conference_Names", Repair_Conference_Names},
    {1803, BELOW, "Repair_Unfinished_Season", Repair_Unfinished_Season},
};

// Files of 2180 and up, in this order.
constexpr Upgrade_Step OLDER_NUMBERING_STEPS[] = {
    {2502, BELOW, "Clear_All_Time_Leaders", Clear_Leader_Lists_Step},
    {5050, BELOW, "Set_Draft_Rounds", Set_Draft_Rounds_Step},
    {5140, BELOW, "Stop_Computer_Trade_Offers", Stop_Computer_Trade_Offers_Step},
    {6010, BELOW, "Set_All_Players_Vital_Stat_6", Set_All_Players_Vital_Stat_6},
    {6500, UP_TO, "Load_Default_Playbooks", Load_Default_Playbooks},
    {6520, BELOW, "Assign_Fronts_And_Balance", Assign_Fronts_And_Balance_Step},
    {6540, BELOW, "Convert_Positions_For_Fullback", Convert_Positions_For_Fullback},
    {6700, BELOW, "Clear_Unplayed_Game_Record_Links", Clear_Unplayed_Game_Record_Links},
    {7050, BELOW, "Set_Draft_Order_In_Playoffs", Set_Draft_Order_In_Playoffs_Step},
    {7700, BELOW, "Apply_Season_Rules_And_Game_Fields", Apply_Season_Rules_And_Game_Fields_Step},
    {8020, BELOW, "Set_Two_Point_Conversions_For_Year", Set_Two_Point_Conversions_For_Year},
    {8030, BELOW, "Auto_Fill_Rosters", Auto_Fill_Rosters_Step},
    {8050, BELOW, "Check_Corrupt_Salary_Data", Check_Corrupt_Salary_Data},
    {8510, BELOW, "Set_Overtime_And_Skin", Set_Overtime_And_Skin_Step},
    {0, ALWAYS, "Finish_Converted_Players", Finish_Converted_Players_Step},
};

template <size_t N>
void Run_Steps(const Upgrade_Step (&steps)[N], int version) {
    for (const Upgrade_Step& step : steps) {
        bool due = step.test == ALWAYS || (step.test == BELOW && version < step.threshold) ||
                   (step.test == UP_TO && version <= step.threshold);
        if (!due)
            continue;
        last_steps.push_back(Upgrade_Step_Run{step.threshold, step.name});
        step.run();
    }
}
}  // namespace

void Run_File_Upgrade_Steps(int version) {
    last_steps.clear();
    if (version < FIRST_SMALL_LAYOUT_VERSION)
        Run_Steps(CURRENT_NUMBERING_STEPS, version);
    else
        Run_Steps(OLDER_NUMBERING_STEPS, version);
}

const std::vector<Upgrade_Step_Run>& Get_Last_Upgrade_Steps() {
    return last_steps;
}

// The overtime rule of 2013 had no setting before; a league past it plays by it.
void Set_Overtime_Rules_For_Late_Seasons() {
    if (Get_Current_Year() > 2013)
        Set_User_Preference(PREFERENCE_OVERTIME_RULES, 1);
}

// Ratings were introduced over the imported statistics: read them from the statistics,
// fill what is missing and bring the league to its targets.
void Set_Ratings_From_Rating_Statistics() {
    Set_All_Player_Ratings_From_Stats();
    Fill_Missing_Player_Ratings();
    Recenter_League_Ratings();
}

// Heights were once stored in feet or not at all: the position's average height, moved an
// inch for every ten pounds from the position's average weight.
void Repair_Player_Heights() {
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        if (Get_Player_Vital_Stat(t, s, VITAL_HEIGHT) > SHORTEST_RECORDED_HEIGHT)
            return;
        int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
        int height = Get_Average_Height(position) +
                     (Get_Player_Vital_Stat(t, s, VITAL_WEIGHT) - Get_Average_Weight(position)) / 10;
        Set_Player_Vital_Stat(t, s, VITAL_HEIGHT, height);
    });
}

void Update_League_Economy() {
    Compute_League_Economy_Index();
    Compute_League_Media_Payment();
}

void Read_Fantasy_Draft_State_If_Running() {
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1)
        Load_Fantasy_Draft_State();
}

// The ratings' targets changed once more.
void Recenter_Ratings_Step() {
    Recenter_League_Ratings();
}

void Set_Overtime_Length_Step() {
    Set_Overtime_Period_Length_For_Year();
}

// The list views gained columns; the saved column layouts no longer fit.
void Reset_List_Columns_Step() {
    Reset_All_Listview_Columns();
}

// Red Zone was once a passer's rating only: backs, ends and receivers get theirs from the
// ratings it draws on. A result below 20 leaves the rating as it was.
void Repair_Red_Zone_Ratings() {
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        auto r = [t, s](int rating) {
            float value = Get_Player_Rating(t, s, rating);  // a missing value reads as the default, below 20 as 20
            Set_Player_Rating(t, s, value, rating);
            return value;
        };
        float result;
        switch (Get_Player_Vital_Stat(t, s, VITAL_POSITION)) {
        case POS_RB:
            result = 0.45f * r(RATING_SPEED) + 0.5f * r(RATING_POWER) + 0.5f * r(RATING_RECEIVING) +
                     0.4f * r(RATING_QUICKNESS) - 0.5f * r(RATING_HANDS) - 0.35f * r(RATING_VISION);
            break;
        case POS_FB:
            result = 0.5f * r(RATING_SPEED) + 0.2f * r(RATING_RECEIVING) + 0.15f * r(RATING_QUICKNESS) +
                     0.1f * r(RATING_VISION) + 0.05f * r(RATING_POWER);
            break;
        case POS_TE: result = 0.65f * r(RATING_RECEIVING) + 0.35f * r(RATING_QUICKNESS); break;
        case POS_WR:
            result = 0.6f * r(RATING_RECEIVING) + 0.2f * r(RATING_QUICKNESS) + 0.2f * r(RATING_VISION);
            break;
        default: return;
        }
        if (result >= MIN_RATING)
            Set_Player_Rating(t, s, result, RATING_RED_ZONE);
    });
}

// A depth-chart position of another base position than the player's own is stale.
void Repair_Expanded_Positions() {
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        PLAYER_STRUCTURE* p = Get_Player_Record(t, s);
        int position = p->vital_stats[VITAL_POSITION];
        int expanded = p->expanded_position;
        int base = expanded < NUMBER_OF_EXPANDED_POSITIONS ? Translate_Expanded_Position(expanded) : -1;
        if (base != position)
            p->expanded_position = static_cast<uint8_t>(position);
    });
}

void Copy_Downloaded_Pictures() {
    Open_Progress_Window("Downloading Player Photos and Team Logos", 75);
    Copy_Downloaded_Photos();
    Copy_Downloaded_Logos();
    Close_Progress_Window();
}

void Set_Kickoff_And_Missed_Field_Goal_Spot() {
    Set_Kickoff_Location_For_Year();
    Set_Missed_Field_Goal_Spot_For_Year();
}

// The conferences are named by their first letter: "AFC"/"NFC" from 1970, the leagues
// before the merger "AFL"/"NFL".
void Repair_Conference_Names() {
    const char* suffix = Get_Current_Year() >= 1970 ? "FC" : "FL";
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference) {
        char name[CONFERENCE_NAME_SIZE];
        Get_League_Name(conference, name);
        char repaired[CONFERENCE_NAME_SIZE];
        std::snprintf(repaired, sizeof repaired, "%c%s", name[0], suffix);
        Set_League_Abbreviation(conference, repaired);
    }
}

// Releases before 1803 could save a finished season without moving to the next. The test
// for such a file looks for an off-season date of day 100 with games started this season;
// the date never yields day 100 (the off-season is day 104), so the step never acts. It
// keeps its place and guard; no other detection of such files is made.
void Repair_Unfinished_Season() {
    constexpr int OLD_OFFSEASON_DAY = 100;
    if (Get_Day_Of_Year() != OLD_OFFSEASON_DAY)
        return;
    int starts = 0;
    For_Each_Valid_Player([&starts](TNUM t, INDEX s) {
        starts += Get_Player_Stat(t, s, SEASON_CURRENT, SEASON_STAT_GAMES_STARTED);
    });
    if (starts <= 0)
        return;
    Message_Box("Incrementing Season in corrupted game file.", "Converting Game From Previous Version", 0);
    Process_Offseason();
}

void Set_All_Players_Vital_Stat_6() {
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        Set_Player_Vital_Stat(t, s, VITAL_WEEKS_WITH_TEAM, WEEKS_WITH_TEAM_ON_CONVERSION);
    });
}

// Old files marked a week not yet given a game record with record 0.
void Clear_Unplayed_Game_Record_Links() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        for (int week = Get_Week_Index(); week >= 0 && week <= LAST_SCHEDULE_WEEK; ++week)
            if (Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD) == 0)
                Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, -1);
}

// Two 16-bit fields of the game record moved from offsets 48 and 52 to 38 and 42.
void Move_Game_Record_Fields() {
    for (GAME_STRUCTURE& game : Universe.games) {
        uint8_t* bytes = reinterpret_cast<uint8_t*>(&game);
        std::memcpy(bytes + 38, bytes + 48, 2);
        std::memcpy(bytes + 42, bytes + 52, 2);
    }
}

// Fields older files kept elsewhere: the uniform number in the career value's low byte,
// the titles in vital stat 18, and the draft slot on a scale of 10,000 per round.
void Convert_Old_Player_Fields() {
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        PLAYER_STRUCTURE* p = Get_Player_Record(t, s);
        p->uniform_number = static_cast<uint8_t>(p->vital_stats[VITAL_CAREER_VALUE]);
        int titles = p->vital_stats[VITAL_PHOTO_NAMING];
        if (titles < 256)
            p->titles = static_cast<uint8_t>(titles);
        p->vital_stats[VITAL_PHOTO_NAMING] = 0;
        int draft = p->vital_stats[VITAL_DRAFT_SLOT];
        p->vital_stats[VITAL_DRAFT_SLOT] = draft + draft / OLD_DRAFT_ROUND_FACTOR * 90000;
    });
}

