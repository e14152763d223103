// Commentary text. A line is expanded once, when its event is recorded, and stays as
// written: the text lines live in memory only, while the events stay in the saved play.
#include "engine/commentary_text.h"

#include "engine/commentary_variables.h"
#include "league/text_utils.h"

namespace {
char text_lines[PBP_TEXT_LINES][PBP_TEXT_SIZE];
PBP_Line_Listener line_listener = nullptr;
}  // namespace

void Expand_PBP_Comment(GAME_STRUCTURE* game, int slot) {
    if (slot < 0 || slot >= PBP_TEXT_LINES)
        return;
    if (slot == 0)
        Reset_End_Zone_Phrases();
    const GAME_EVENT& event = game->current_play.events[slot];
    char work[PBP_TEXT_SIZE] = "";
    if (event.type < NUMBER_OF_PBP_EVENT_TYPES && event.variant < PBP_TEMPLATE_VARIANTS)
        safe_strncpy(work, PBP_TEMPLATES[event.type * PBP_TEMPLATE_VARIANTS + event.variant], PBP_TEXT_SIZE);
    Expand_PBP_Variables(game, slot, work);
    safe_strncpy(text_lines[slot], work, PBP_TEXT_SIZE);
    if (line_listener)
        line_listener(slot, text_lines[slot]);
}

const char* Get_PBP_Text_Line(int n) {
    return n >= 0 && n < PBP_TEXT_LINES ? text_lines[n] : "";
}

void Clear_PBP_Text_Lines() {
    for (char* line : text_lines)
        line[0] = '\0';
}

void Move_PBP_Text_Line(int from, int to) {
    if (from < 0 || from >= PBP_TEXT_LINES || to < 0 || to >= PBP_TEXT_LINES || from == to)
        return;
    safe_strncpy(text_lines[to], text_lines[from], PBP_TEXT_SIZE);
    if (line_listener)
        line_listener(to, text_lines[to]);
}

void Set_PBP_Line_Listener(PBP_Line_Listener listener) {
    line_listener = listener;
}
