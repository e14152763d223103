// The titles of a season: each team's title level and the human-run team that reached the
// highest.
#include "season/season_titles.h"

#include "frontoffice/team_finance_model.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "season/season_driver.h"

int Get_Team_Title_Level(int team) {
    int outcome = Get_Team_Season_Outcome(team);
    // A season that ends with the conference title game (one conference, or no title game
    // between the conferences) crowns its champions there: theirs is the league's title.
    if (Get_Champion_Slot() != CHAMPION_SLOT && Find_Playoff_Slot(team) >= Get_Champion_Slot())
        return 8;
    if (outcome == 8 || outcome == 7)
        return outcome;
    return Get_Team_Division_Standing(team) == 0 ? 5 : 0;
}

int Get_Best_User_Team() {
    if (Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN))
        return NO_TEAM;
    int best = NO_TEAM, best_level = 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams && team < MAX_LEAGUE_TEAMS; ++team) {
        if (!Is_Active_Team(team) || !Is_Human_Team(team))
            continue;
        int level = Get_Team_Title_Level(team);
        if (level > best_level) {
            best_level = level;
            best = team;
        }
    }
    return best;
}
