// What the user's scouts see of a player's ratings. The scouting departments and their
// errors come with the scouting work; until then every rating is shown as it is, as in
// Commissioner Mode.
#include "players/scouting.h"

int Get_Scouted_Rating(TNUM nTeam, INDEX nSlot, int nValue) {
    return nValue;
}
