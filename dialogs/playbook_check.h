// The team dialogs' check of a defensive playbook against the team's front.
#pragma once

// Offers the default playbook of the team's front when its defensive playbook holds nine
// or fewer plays that fit the front.
void Check_Defensive_Playbook(int team);
