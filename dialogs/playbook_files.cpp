// Playbook files: a file is the byte image of a team's playbook region, written whole
// through a temporary file so that a failed write never costs the user an older file of
// the same name.
#include "dialogs/playbook_files.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/default_playbooks.h"
#include "engine/playbook_files.h"
#include "engine/playbooks.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/files.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_common.h"

namespace {
// Appended to the whole target path, so the temporary lies beside its target and a rename can
// finish the job.
constexpr const char* TEMPORARY_SUFFIX = ".tmp";
}

int Get_Playbook_Side() {
    return Get_User_Preference(PLAYBOOK_SIDE_PREFERENCE) == PLAYBOOK_SIDE_DEFENSE ? PLAYBOOK_SIDE_DEFENSE
                                                                                  : PLAYBOOK_SIDE_OFFENSE;
}

const char* Get_Playbook_Extension(int side) {
    return side == PLAYBOOK_SIDE_DEFENSE ? DEFENSIVE_PLAYBOOK_EXTENSION : OFFENSIVE_PLAYBOOK_EXTENSION;
}

// The pointer leads into Universe itself, so a write through it changes the team's live playbook.
// On null the size is left as it was, which is why callers start it at 0.
uint8_t* Get_Playbook_Image(int team, int side, size_t* size) {
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return nullptr;
    TEAM_STRUCTURE& record = Universe.teams[team];
    if (side == PLAYBOOK_SIDE_DEFENSE) {
        *size = sizeof record.defensive_playbook;
        return record.defensive_playbook;
    }
    *size = sizeof record.offensive_playbook;
    return record.offensive_playbook;
}

bool Can_Change_Playbooks(int team) {
    return Is_Human_Team(team) || Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0;
}

int Write_Playbook_Image(const char* path, WINDOW_HANDLE dialog, const uint8_t* image, size_t size) {
    if (!path || !image)
        return 1;
    std::string temporary = std::string(path) + TEMPORARY_SUFFIX;
    FILE* file = Open_Game_File(temporary.c_str(), "wb");
    if (!file)
        return 1;
    // Ended only after the open succeeded: a result of 1 leaves the dialog up, while a 2 arrives
    // when it has already been ended.
    if (dialog)
        End_Dialog(dialog, 1);
    bool written = std::fwrite(image, 1, size, file) == size;
    // Buffered bytes may fail only at the flush or the close, so both count towards success. Each
    // call stands before the && so that it runs even after an earlier failure, and the file is
    // closed before it is renamed or deleted.
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (written && !Rename_Game_File(temporary.c_str(), path))
        written = false;
    if (!written) {
        Delete_Game_File(temporary.c_str());
        return 2;
    }
    return 0;
}

int Write_Playbook_File(const char* path, WINDOW_HANDLE dialog) {
    size_t size = 0;
    // A viewed team without an image gives null here, and Write_Playbook_Image then returns 1
    // before opening anything.
    const uint8_t* image = Get_Playbook_Image(Get_Viewed_Team(), Get_Playbook_Side(), &size);
    return Write_Playbook_Image(path, dialog, image, size);
}

void Set_Playbook_Image_Name(uint8_t* image, int side, const char* name) {
    if (!image || !name)
        return;
    char* field = side == PLAYBOOK_SIDE_DEFENSE ? reinterpret_cast<DEFENSIVE_PLAYBOOK*>(image)->name
                                                : reinterpret_cast<OFFENSIVE_PLAYBOOK*>(image)->name;
    // The whole field is cleared first because the image goes to disk byte for byte; the tail of a
    // longer, older name would otherwise stay in it.
    std::memset(field, 0, PLAYBOOK_NAME_SIZE);
    safe_strncpy(field, name, STORED_PLAYBOOK_NAME_LENGTH + 1);
}

void Set_Playbook_Name(const char* name) {
    size_t size = 0;
    int side = Get_Playbook_Side();
    Set_Playbook_Image_Name(Get_Playbook_Image(Get_Viewed_Team(), side, &size), side, name);
}

int List_Playbook_Files(WINDOW_HANDLE dialog) {
    // "*.opb" takes 5 characters and its terminator, so 8 bytes are enough.
    char pattern[8];
    std::snprintf(pattern, sizeof pattern, "*%s", Get_Playbook_Extension(Get_Playbook_Side()));
    Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_RESETCONTENT, 0, 0);
    std::vector<FOUND_FILE> files = List_Folder_Files(PLAYBOOK_FOLDER, pattern);
    for (const FOUND_FILE& file : files)
        Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_ADDSTRING, 0, (LPARAM)file.name.c_str());
    // The extensions come off once all names are in the list; the count returned is that of the
    // files found.
    Strip_List_Extensions(Get_Dlg_Item(dialog, PLAYBOOK_FILE_LIST_ID));
    return static_cast<int>(files.size());
}
