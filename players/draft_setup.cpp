// College draft set-up. A class for a season before 2020 starts from the draft-class file
// of the real rookies; whatever the file does not give is generated, then the whole class
// is ranked and put in the draft list's order.
#include "players/draft_setup.h"

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/universe.h"
#include "players/draft_class.h"
#include "players/draft_class_file.h"

namespace {
constexpr int FIRST_GENERATED_CLASS_YEAR = 2020;
}  // namespace

void Reset_Team_Draft_Picks(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return;
    for (int draft = 0; draft < NUMBER_OF_DRAFTS; ++draft)
        for (int round = 0; round < NUMBER_OF_DRAFT_ROUNDS; ++round)
            Set_Draft_Pick_Owner(draft, round, team, team);
}

void Reset_Draft_Pick_Ownership() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        Reset_Team_Draft_Picks(team);
}

void Setup_College_Draft() {
    Clear_Draft_Pool();
    if (Get_Current_Year() < FIRST_GENERATED_CLASS_YEAR)
        Load_Draft_Class_Database();
    Create_Draft_Class();
    Rank_Draft_Class();
    Sort_Draft_Pool(false, Get_User_Preference(PREFERENCE_DRAFT_LIST_ORDER));
}

void Top_Up_College_Draft_Class() {
    int pool = Get_Draft_Pool_Size();
    bool regular_season_over = Get_Week_Index() >= Get_Season_Calendar_Value(0);
    if (pool == 0 || (pool <= SMALL_DRAFT_POOL && !regular_season_over))
        return;
    // The new prospects are made as any class's are, then the whole class is ranked again,
    // so it has the same shape as one made for this many clubs.
    Create_Draft_Class();
    if (Get_Draft_Pool_Size() == pool)
        return;
    Rank_Draft_Class();
    Sort_Draft_Pool(false, Get_User_Preference(PREFERENCE_DRAFT_LIST_ORDER));
}
