// The viewed team. It must always name a team in use or a pseudo-team; when it does not
// (a team was erased) it falls back on the user's team, then on team 0.
#include "league/viewed_team.h"

#include "league/preferences.h"
#include "league/structure.h"

int Get_Viewed_Team() {
    int viewed = Get_User_Preference(PREFERENCE_VIEWED_TEAM);
    if (Is_Valid_Team(viewed))
        return viewed;
    // Only the fallback may name the user's team: a valid viewed team (another human team
    // looked at in the bracket, say) is shown without becoming the user's own.
    int user = Get_User_Preference(PREFERENCE_USER_TEAM);
    viewed = Is_Valid_Team(user) ? user : 0;
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, viewed);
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
