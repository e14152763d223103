// Saved games. The suggested name follows the user's team and the seasons played; a user
// team that is not a team of the league (or a pseudo-team) is read as team 0.
#include "setup/saved_games.h"

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/universe.h"

void Format_Saved_Game_Name(char* out) {
    int first_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    int year = Get_Current_Year();
    int humans = Count_Human_Teams();
    if (humans > 1) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d teams - %d players (%d)", Get_Number_Of_Teams(), humans, year);
        return;
    }
    int team = Get_User_Preference(PREFERENCE_USER_TEAM);
    bool known = (team >= 0 && team < Get_Number_Of_Teams()) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(known ? team : 0, name);
    if (year > first_year)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s (%d-%d)", name, first_year, year);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s (%d)", name, year);
}
