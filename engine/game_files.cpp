// Game files. Until the box-score and recap writers come, a game leaves no files: the
// writers only empty their buffers when asked to, so that the next game starts clean.
#include "engine/game_files.h"

#include <cstring>

void Write_Game_Header(GAME_STRUCTURE* game) {}

void Format_Play_Header(char* out, GAME_STRUCTURE* game) {
    out[0] = '\0';
}

void Write_Play_Line(GAME_STRUCTURE* game) {}

void Write_Quarter_Header(GAME_STRUCTURE* game) {}

void Check_For_Injury(GAME_STRUCTURE* game) {}

void Write_Box_Score_File(int clear) {
    if (clear)
        std::memset(Universe.work_area + WORK_HTML_BOX_TABLES, 0, WORK_AREA_SIZE - WORK_HTML_BOX_TABLES);
}

void Write_Recap_File(int clear) {
    if (clear)
        std::memset(Universe.work_area + WORK_HTML_HEAD, 0, WORK_HTML_BOX_TABLES - WORK_HTML_HEAD);
}
