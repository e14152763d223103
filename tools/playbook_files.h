// The seven default offensive playbook files, written from our own plays: each is the
// offensive playbook region's image with the default folders, its plays, its notes and
// its name.
#pragma once
#include <cstddef>

#include "engine/default_playbooks.h"
#include "engine/playbooks.h"

struct PLAYBOOK_FILE_TEMPLATE {
    const char* name;
    const PLAY_TEMPLATE* plays;
    size_t count;
    const char* notes;
};

// In the order of DEFAULT_PLAYBOOK_FILE.
extern const PLAYBOOK_FILE_TEMPLATE PLAYBOOK_FILE_TEMPLATES[NUMBER_OF_DEFAULT_PLAYBOOK_FILES];

void Build_Playbook_File(int file, OFFENSIVE_PLAYBOOK* image);
// Writes "<folder>/<name>.opb" for all seven; 1 when all were written.
int Write_Playbook_Files(const char* folder);
