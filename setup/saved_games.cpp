// Saved games. The suggested name follows the user's team and the seasons played; a user
// team that is not a team of the league (or a pseudo-team) is read as team 0.
#include "setup/saved_games.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "season/season_driver.h"
#include "shell/dialog_dispatch.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/universe.h"

void Format_Saved_Game_Name(char* out) {
    int first_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    int year = Get_Current_Year();
    int humans = Count_Human_Teams();
    // With several human teams no single team can name the game, so the league size, the number of
    // humans and the current year are used, as in "32 teams - 3 players (1995)".
    if (humans > 1) {
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d teams - %d players (%d)", Get_Number_Of_Teams(), humans, year);
        return;
    }
    int team = Get_User_Preference(PREFERENCE_USER_TEAM);
    // Numbers between the last league team and the first pseudo-team are rejected along with
    // negative ones, so the name lookup below never receives them.
    bool known = (team >= 0 && team < Get_Number_Of_Teams()) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(known ? team : 0, name);
    if (year > first_year)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s (%d-%d)", name, first_year, year);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%s (%d)", name, year);
}

namespace {
constexpr int SAVE_GAME_DIALOG = 120;
// The suggested name's year part, "(1990)" and its blank, is left out of the comparison.
constexpr int YEAR_PART = 6;
int last_save_result = -1;
}  // namespace

// In the first season the name is left alone; the year range only appears once the current year
// has passed the start year.
void Refresh_Saved_Game_Name() {
    if (Get_Current_Year() <= Get_Universe_Stat(UNIVERSE_STAT_START_YEAR))
        return;
    char suggested[TEXT_BUFFER_SIZE];
    char current[TEXT_BUFFER_SIZE];
    Format_Saved_Game_Name(suggested);
    Get_Universe_Name(current);
    // For "Rovers (1990-1993)" the last six characters, "-1993)", are dropped and "Rovers (1990"
    // is compared, so both "Rovers (1990)" and "Rovers (1990-1992)" match. Case is ignored, and
    // any name with that beginning is replaced. The k > 0 test keeps a negative length from
    // becoming a huge size_t.
    int k = (int)std::strlen(suggested) - YEAR_PART;
    if (k > 0 && strncasecmp(current, suggested, (size_t)k) == 0)
        Set_Universe_Name(suggested);
}

int Get_Last_Save_Result() { return last_save_result; }
void Set_Last_Save_Result(int result) { last_save_result = result; }

// The result goes only to the caller; the last save result kept for the Save dialog is not
// touched.
int Auto_Save_Game() {
    char name[TEXT_BUFFER_SIZE];
    Get_Universe_Name(name);
    char file[TEXT_BUFFER_SIZE + 8];
    std::snprintf(file, sizeof file, "%s.brx", name);
    int result = Save_Game(file, nullptr);
    // Only 1 and 2 bring up a message; any other result is returned silently.
    if (result == 1)
        Message_Box("Ruzoveri Reviz was unable to automatically save the game.", "File Open Error",
                    MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    else if (result == 2)
        Message_Box("Ruzoveri Reviz was unable to write the saved game file, probably because of low hard drive "
                    "space. You can use the 'Resume' dialog to erase old saved game files.",
                    "File Write Error", MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    return result;
}

// This only tells the user and asks the span to end. The caller must still return without doing
// the refused action.
void Refuse_While_Simulating(const char* title, const char* text) {
    Message_Box_Printf(title, "%s\n\nPlease try again once this day is completed.", text);
    Stop_Simulation_After_This_Week();
}

int Open_Save_Game_Dialog(void* owner) {
    if (Get_User_Preference(PREFERENCE_SPAN_RUNNING)) {
        GAME_STRUCTURE* game = Get_Current_Game();
        int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
        // One flagged side is enough to make the game a watched one. Without a current game there
        // is nothing to watch, so the save is refused.
        if (!game || (!Get_Calendar_PBP_Flag(game->visitor, week) && !Get_Calendar_PBP_Flag(game->home, week))) {
            Refuse_While_Simulating("Save Game", "Can't save game data while playing games.");
            return 0;
        }
    }
    return (int)Do_Dialog((WINDOW_HANDLE)owner, SAVE_GAME_DIALOG, 0);
}

int Check_Save_Changes(void* owner) {
    // Matching checksums mean nothing has changed since the stored one was taken, so no question
    // is asked.
    if (Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM) == Get_Universe_Checksum())
        return 1;
    int answer = Message_Box("Save changes to current game since last save?", "Game Not Saved",
                             MB_YESNOCANCEL | MB_ICONQUESTION | MB_TASKMODAL);
    if (answer == IDNO)
        return 1;
    // Cancel ends here, and so does any answer other than Yes or No, so an unexpected result stops
    // the caller.
    if (answer != IDYES)
        return 0;
    // Only a save that was written lets the caller go on: after a failed one, leaving
    // would lose the game.
    Set_Last_Save_Result(-1);
    // Zero covers a refusal during simulation as well as a dialog that ended with 0.
    if (!Open_Save_Game_Dialog(owner))
        return 0;
    // The -1 set beforehand keeps an older success from counting: if the dialog closes without
    // recording a result, this still returns 0.
    return Get_Last_Save_Result() == 0 ? 1 : 0;
}
