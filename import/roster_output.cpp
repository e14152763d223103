// The rosters text file, one team after another, for editing by hand (a draft league's
// rosters, say). Nothing in the game reads it back.
#include "import/roster_output.h"

#include <cctype>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"

namespace {
constexpr int PROGRESS_STEPS = 100;
}  // namespace

// The lines are appended one by one, so the old file must be deleted first or the new rosters
// would follow the old ones.
void Output_Rosters() {
    Delete_Game_File(ROSTERS_FILE);
    Open_Progress_Window("Outputting Rosters...", PROGRESS_STEPS);
    int teams = Get_Number_Of_Teams();
    // Rounded down: 32 teams give 3 steps each, 96 in all. With no teams the step is 0, which also
    // avoids a division by zero.
    int step = teams > 0 ? PROGRESS_STEPS / teams : 0;
    for (int team = 0; team < teams; ++team) {
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(team, name);
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char may hold.
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        Append_Line_To_File(ROSTERS_FILE, name);
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (!Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
                continue;
            char player[FULL_NAME_SIZE];
            Get_Player_Full_Name_Unadjusted(static_cast<TNUM>(team), static_cast<INDEX>(slot), player);
            Append_Line_To_File(ROSTERS_FILE, player);
        }
        Append_Line_To_File(ROSTERS_FILE, "");
        Step_Progress_Window(step);
    }
    Append_Line_To_File(ROSTERS_FILE, "FREE AGENTS");
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
        if (!Is_Valid_Player(FREE_AGENT_TEAM, static_cast<INDEX>(slot)))
            continue;
        char player[FULL_NAME_SIZE];
        Get_Player_Full_Name_Unadjusted(FREE_AGENT_TEAM, static_cast<INDEX>(slot), player);
        Append_Line_To_File(ROSTERS_FILE, player);
    }
    // Makes up what the rounding left: with 32 teams 101 - 96 = 5 steps, one more than the 100 the
    // window was opened with.
    Step_Progress_Window(PROGRESS_STEPS + 1 - teams * step);
    Close_Progress_Window();
}

void Run_Output_Rosters_Command() {
    Message_Box("This will create a ROSTERS.TXT file in your 'Output' directory. After you have edited this file (such "
                "as for a draft league), move the file to your 'Input' directory and then check 'Roster File' in the "
                "New Game dialog.",
                "Output Rosters", MB_OK | MB_ICONINFORMATION);
    Output_Rosters();
}

// Sets VITAL_WORK_MARK to 0, so that an importer relying on the mark starts with no player counted
// as handled.
void Clear_Player_Marks() {
    For_Each_Valid_Player([](TNUM team, INDEX slot) { Set_Player_Vital_Stat(team, slot, VITAL_WORK_MARK, 0); });
}
