#include "dialogs/roster_room.h"

#include <cstdio>

#include "league/player_names.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"

void Warn_Team_Full(TNUM nTeam, INDEX nSlot) {
    char name[TEXT_BUFFER_SIZE];
    Get_Player_Full_Name(nTeam, nSlot, name);
    char text[TEXT_BUFFER_SIZE + 96];
    std::snprintf(text, sizeof text, "Your team is currently full. You must release a player before you add %s.", name);
    Message_Box(text, "Too Many Players", MB_OK);
}
