// Playbook files: one team's offensive (".opb") or defensive (".dpb") playbook image in
// the playbook folder.
#pragma once

constexpr const char* DEFENSIVE_PLAYBOOK_EXTENSION = ".dpb";
constexpr int PLAYBOOK_SIDE_OFFENSE = 0;
constexpr int PLAYBOOK_SIDE_DEFENSE = 1;

// A playbook name makes a file inside "playbooks" only: not empty, no "/" or "\".
bool Is_Acceptable_Playbook_Name(const char* name);

// Reads "playbooks/<name>.opb" (side 0) or ".dpb" (side 1) into the team. 1 when a whole
// image was read and taken; 0 when the name is not acceptable, the file cannot be opened,
// is shorter than an image or holds a name or plays the engine does not know (logged), the
// team's playbook left as it was. Bytes past the image are ignored.
int Load_Playbook_File(int nTeam, int nSide, const char* szName);
