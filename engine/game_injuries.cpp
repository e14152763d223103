// The injury draw after a snap. One player of the twenty-two is drawn and asked whether
// he was hurt; a play whose commentary is nearly full leaves no room for the injury's two
// lines and draws no further. An injury that would leave a formation empty is taken back.
// The recorded play is marked only when it is this snap's record: from the 257th snap on
// plays are no longer recorded, and the last record belongs to an earlier snap.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/commentary_events.h"
#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/game_files.h"
#include "engine/pregame.h"
#include "engine/stat_crediting.h"
#include "league/player.h"
#include "league/random.h"
#include "players/injuries.h"

namespace {
constexpr int ROOM_FOR_INJURY = 8;

int Count_Events(const GAME_PLAY& play) {
    int n = 0;
    while (n < PBP_EVENT_SLOTS && play.events[n].type != FREE_PBP_EVENT)
        ++n;
    return n;
}

// The last record is this snap's when it holds the current play (the record keeps its
// own clock and home-ball bit).
bool Is_Snap_Recorded(const GAME_STRUCTURE* game) {
    if (game->play_count <= 0 || game->play_count > MAX_RECORDED_PLAYS)
        return false;
    const GAME_PLAY& last = game->plays[game->play_count - 1];
    const GAME_PLAY& now = game->current_play;
    constexpr uint32_t HOME_BALL = 1u << 24;
    return (last.result_word & ~HOME_BALL) == (now.result_word & ~HOME_BALL) &&
           std::memcmp(&last.player1, &now.player1, sizeof(GAME_PLAY) - offsetof(GAME_PLAY, player1) -
                                                        sizeof now.result_word - sizeof now.events) == 0 &&
           std::memcmp(last.events, now.events, sizeof now.events) == 0;
}
}  // namespace

void Check_For_Injury(GAME_STRUCTURE* game) {
    int side = std::min(Get_Random_Int(2), 1);
    int field_slot = std::min(Get_Random_Int(FORMATION_SLOTS), FORMATION_SLOTS - 1);
    TNUM team = Get_Side_Team(game, side);
    INDEX slot = game->on_field[side][field_slot];
    if (Count_Events(game->current_play) + Get_Held_End_Line_Room(game) >= ROOM_FOR_INJURY)
        return;
    int id = Get_Event_Player_ID(team, slot);
    if (Check_Game_Injury(team, slot)) {
        // Nobody stood in the drawn place: there is nobody to carry off.
        if (slot == NO_PLAYER)
            return;
        Write_Injury_Line(team, slot);
        if (Rest_Starters(game, side)) {
            if (Is_Snap_Recorded(game)) {
                GAME_EVENT& mark = game->plays[game->play_count - 1].events[PBP_EVENT_SLOTS - 1];
                mark.type = EVENT_LEAVES;
                mark.player1 = id;
            }
            Add_PBP_Comment(game, EVENT_INJURY, 0, 0, 0, id, 0);
            Add_PBP_Comment(game, EVENT_LEAVES, 0, 0, 0, id, 0);
            Queue_User_Injury_Report(team, slot, Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT));
        } else {
            Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT, 0);
            Set_Player_Vital_Stat(team, slot, VITAL_INJURY, -1);
        }
        return;
    }
    if (Get_Random_Int(1000) <= 4) {
        Add_PBP_Comment(game, EVENT_INJURY, 0, 0, 0, id, 0);
        Add_PBP_Comment(game, EVENT_WALKS_IT_OFF, 0, 0, 0, id, 0);
    }
}
