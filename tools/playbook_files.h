// The playbook files the game folder carries, written from our own plays: the seven default
// offensive playbooks named after the offensive systems, the "Running-QB" offense a built
// season gives its read-option teams, and the "4-3" and "3-4" defensive playbooks of the
// two fronts. Each is a playbook region's image with the default folders, its plays (an
// offensive play in the folder of its kind), its notes and its name.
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

struct DEFENSIVE_PLAYBOOK_FILE_TEMPLATE {
    const char* name;
    const DEFENSE_TEMPLATE* plays;  // DEFENSIVE_PLAYS of them
    const char* notes;
};
extern const PLAYBOOK_FILE_TEMPLATE RUNNING_QB_SEASON_PLAYBOOK;
// By front: 0 "4-3", 1 "3-4".
extern const DEFENSIVE_PLAYBOOK_FILE_TEMPLATE FRONT_PLAYBOOKS[2];

void Build_Playbook_File(int file, OFFENSIVE_PLAYBOOK* image);
void Build_Offensive_Playbook_Image(const PLAYBOOK_FILE_TEMPLATE& book, OFFENSIVE_PLAYBOOK* image);
void Build_Front_Playbook_File(int front, DEFENSIVE_PLAYBOOK* image);
// Writes "<folder>/<name>.opb" for the seven systems and "Running-QB", and
// "<folder>/<name>.dpb" for both fronts; 1 when all were written.
int Write_Playbook_Files(const char* folder);
