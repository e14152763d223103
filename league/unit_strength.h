// Team unit strength. So far only the computer's choice of a defensive front.
#pragma once

// Chooses between the 3-4 and the 4-3 from the team's linebackers and tackles and stores
// it through Set_Team_Defensive_Front; may leave the front as it is.
void Choose_Team_Defensive_Front(int team);
