// Commentary text: the phrase templates of the 54 event types, and the ten lines of text
// of the current play, each the expanded phrase of the event in the same slot.
#pragma once
#include "league/universe.h"

constexpr int NUMBER_OF_PBP_EVENT_TYPES = 54;
constexpr int PBP_TEMPLATE_VARIANTS = 20;
constexpr int PBP_TEXT_LINES = 10;

// Indexed by type x 20 + variant.
extern const char* const PBP_TEMPLATES[NUMBER_OF_PBP_EVENT_TYPES * PBP_TEMPLATE_VARIANTS];

// Expands event slot 0..9 of the current play into text line slot.
void Expand_PBP_Comment(GAME_STRUCTURE* game, int slot);
// Line n (0..9) as last expanded; "" for another n.
const char* Get_PBP_Text_Line(int n);
void Clear_PBP_Text_Lines();
// Line from takes the place of line to when an earlier event gives way; the listener is told
// the line in its new slot.
void Move_PBP_Text_Line(int from, int to);

// Told each line as it is expanded or moved (the tools print a watched game's commentary).
// A line told for a slot replaces that slot's line and every later one of the play.
using PBP_Line_Listener = void (*)(int slot, const char* text);
void Set_PBP_Line_Listener(PBP_Line_Listener listener);
