// The defensive playbook check: after a team's front changed, a playbook with fewer than
// ten plays for the new front is replaced by the front's own playbook file, after asking
// when a human runs the team outside Commissioner Mode.
#include "dialogs/playbook_check.h"

#include <cstdio>

#include "dialogs/depth_charts.h"
#include "engine/playbook_files.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"

void Check_Defensive_Playbook(int team) {
    int fitting = Count_Fitting_Defensive_Plays(team);
    if (fitting >= FITTING_PLAYS_WANTED)
        return;
    const char* scheme = DEFENSIVE_FRONT_NAMES[team > 40 ? 0 : Get_Depth_Defensive_Front(team)];
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) == 0 && Is_Human_Team(team)) {
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(team, name);
        char question[TEXT_BUFFER_SIZE + 320];
        std::snprintf(question, sizeof question,
                      "The %s defensive playbook currently has %d play%s (out of %d) using the '%s'.\n\nThis will "
                      "limit the team's ability to use the '%s' defense. Would you like to load the default '%s' "
                      "playbook?",
                      name, fitting, fitting == 1 ? "" : "s", 30, scheme, scheme, scheme);
        if (Message_Box(question, "Load matching playbook?", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
            return;
    }
    if (!Load_Playbook_File(team, PLAYBOOK_SIDE_DEFENSE, scheme))
        Message_Box_Printf("Load Error", "Unable to find %s playbook. You may need to re-install Ruzoveri Reviz.",
                           scheme);
}
