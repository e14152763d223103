// Playbook files on the dialogs' side: writing the viewed team's offensive or defensive
// playbook (the side of USER_PREFERENCE 170) to "playbooks/<name>.opb" or ".dpb", naming
// it, listing the files of a side, and the name rule every playbook file name obeys.
// Reading a file back is Load_Playbook_File (engine/playbook_files.h).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/window/window.h"

constexpr int PLAYBOOK_FILE_LIST_ID = 1444;
constexpr int PLAYBOOK_GROUP_BOX_ID = 1438;
constexpr int PLAYBOOK_NAME_EDIT_ID = 1082;
constexpr int STORED_PLAYBOOK_NAME_LENGTH = 37;  // characters kept in the playbook's name field

// The side of USER_PREFERENCE 170: 1 defense, 0 for anything else.
int Get_Playbook_Side();
// ".opb" or ".dpb".
const char* Get_Playbook_Extension(int side);
// The team's region of the side and its size; null for a team outside 0..40.
uint8_t* Get_Playbook_Image(int team, int side, size_t* size);
// Whether the team's playbooks may be changed: a human-run league team, or any team in
// Commissioner Mode.
bool Can_Change_Playbooks(int team);

// Writes the viewed team's image of the side to the path through a temporary file beside
// it, which replaces the target only once it is whole. 1 when the file cannot be created
// (nothing written), 0 after a complete write, 2 when the write fails (the temporary goes,
// an older file of that name stays). A given dialog is ended with 1 once the file is open.
int Write_Playbook_File(const char* path, WINDOW_HANDLE dialog);
// The same for an image the caller holds.
int Write_Playbook_Image(const char* path, WINDOW_HANDLE dialog, const uint8_t* image, size_t size);
// Stores at most 37 characters of the name as the viewed team's playbook name of the side.
void Set_Playbook_Name(const char* name);
// The side's name field of an image (the name field lies in the same place in every copy).
void Set_Playbook_Image_Name(uint8_t* image, int side, const char* name);

// Fills list 1444 of the dialog with the side's files, each without its extension; the
// number listed.
int List_Playbook_Files(WINDOW_HANDLE dialog);
