// The viewed team. It must always name a team in use or a pseudo-team; when it does not
// (a team was erased) it falls back on the user's team, then on team 0.
#include "league/viewed_team.h"

#include "league/preferences.h"
#include "league/structure.h"

int Get_Viewed_Team() {
    int viewed = Get_User_Preference(PREFERENCE_VIEWED_TEAM);
    if (!Is_Valid_Team(viewed)) {
        int user = Get_User_Preference(PREFERENCE_USER_TEAM);
        if (Is_Active_Team(user) || user == FREE_AGENT_TEAM || user == HALL_OF_FAME_TEAM)
            viewed = user;
        else
            viewed = 0;
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, viewed);
    }
    if (Is_Human_Team(viewed))
        Set_User_Preference(PREFERENCE_USER_TEAM, viewed);
    return viewed;
}

void Set_Viewed_Team(int team) {
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, team);
    if (Is_Active_Team(team) && !Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) &&
        Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN)
        Set_User_Preference(PREFERENCE_USER_TEAM, team);
}
