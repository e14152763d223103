// Game files. Until the box-score and recap writers come, a game leaves no files: the
// writers only empty their buffers when asked to, so that the next game starts clean.
#include "engine/game_files.h"

#include <cstdio>
#include <cstring>

#include "league/player.h"
#include "league/player_names.h"
#include "league/team.h"
#include "league/text_utils.h"

void Write_Game_Header(GAME_STRUCTURE* game) {}

void Format_Play_Header(char* out, GAME_STRUCTURE* game) {
    out[0] = '\0';
}

void Write_Play_Line(GAME_STRUCTURE* game) {}

void Write_Quarter_Header(GAME_STRUCTURE* game) {}

void Write_Injury_Line(int team, int slot) {
    char position[32], name[TEAM_STRING_SIZE], player[FULL_NAME_SIZE];
    Get_Position_Name(Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION), position);
    Get_Team_Short_Name(team, name);
    Get_Player_Full_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), player);
    char line[256];
    std::snprintf(line, sizeof line, "<TR class=subhead1><TD colspan=7 class=lmc>%s %s %s was injured on the play</TD></TR>\n",
                  name, position, player);
    safe_strncat(reinterpret_cast<char*>(Universe.work_area + WORK_HTML_PLAY_BY_PLAY), line, 75000);
}

void Write_Box_Score_File(int clear) {
    if (clear)
        std::memset(Universe.work_area + WORK_HTML_BOX_TABLES, 0, WORK_AREA_SIZE - WORK_HTML_BOX_TABLES);
}

void Write_Recap_File(int clear) {
    if (clear)
        std::memset(Universe.work_area + WORK_HTML_HEAD, 0, WORK_HTML_BOX_TABLES - WORK_HTML_HEAD);
}
