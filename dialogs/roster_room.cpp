// The user's club's cap room and roster count for the player lists, and the full-roster
// warning that the card, the lists and the draft give before a player would join.
#include "dialogs/roster_room.h"

#include <cstdio>

#include "dialogs/contract_offer.h"
#include "dialogs/trade_support.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/window/dialog.h"

// These functions turn the user's club's figures into text for a list's side panel, and warn when
// a club is full. The Format_ functions write into the caller's buffer, and the Show_ functions
// call them with a local buffer and set the control. The club is asked for anew on each call, so
// the text is as current as the last Show_ call.
void Format_Salary_Cap_Room(char* out, size_t size) {
    int team = Get_Trade_User_Team();
    long long cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    // The cap is divided by 1000 to match the payroll's unit: a cap of 80,000,000 and a payroll of
    // 70,000 leave 10,000. A cap of 0 means there is none, and the room is then passed as 0.
    long long room = cap != 0 ? cap / 1000 - Get_Team_Financial_Stat(team, FINANCE_PAYROLL) : 0;
    Format_Cap_Text(out, size, room, false);
}

void Show_Salary_Cap_Room(WINDOW_HANDLE dialog) {
    char text[512];
    Format_Salary_Cap_Room(text, sizeof text);
    Set_Dlg_Item_Text(dialog, SALARY_CAP_ROOM_ID, text);
}

void Format_Roster_Count(char* out, size_t size) {
    int team = Get_Trade_User_Team();
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(team, name);
    std::snprintf(out, size, "The %s have %d roster players, out of a maximum of %d.", name,
                  Get_Number_Of_Players(static_cast<TNUM>(team)), MAX_ROSTER_SIZE);
}

void Show_Roster_Count(WINDOW_HANDLE dialog) {
    char text[512];
    Format_Roster_Count(text, sizeof text);
    Set_Dlg_Item_Text(dialog, ROSTER_COUNT_ID, text);
}

void Warn_Team_Full(int team, int slot) {
    char name[FULL_NAME_SIZE] = "";
    Get_Player_Full_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), name);
    Message_Box_Printf("Too Many Players", "Your team is currently full. You must release a player before you add %s.",
                       name);
}
