// Play diagrams: a small picture of one play on a patch of field, with the players of its
// formation, every route or assignment, its name and, for a human-run team, the key that
// calls it. Kinds: 0 offensive play, 1 defensive play, 2 special-teams (kickoff) play.
#pragma once
#include "draw/vector_paths.h"
#include "platform/window/gdi.h"

constexpr int DIAGRAM_OFFENSE = 0;
constexpr int DIAGRAM_DEFENSE = 1;
constexpr int DIAGRAM_SPECIAL_TEAMS = 2;

// font: application font of the caption (-1 none). With enlarge the rectangle is in page
// space, otherwise in pixels.
void Draw_Play_Diagram(DC_HANDLE dc, const RECT* rect, int team, int play, int font, int kind, int highlighted,
                       int enlarge);
void Init_Diagram_Path(PATH_RECORD* record, int kind, int team, int play);
void Draw_Scrimmage_Line(PATH_RECORD* record, int kind);
void Draw_Offense_Players(PATH_RECORD* record, int formation);
void Draw_Defense_Players(PATH_RECORD* record, int team, int play);
void Draw_Zone_Areas(PATH_RECORD* record, int team, int play);
void Draw_Kick_Path(PATH_RECORD* record);
// A small grey key label with black text in a page rectangle (grown about its bottom-right
// corner when the text stands larger).
void Draw_Key_Label(DC_HANDLE dc, const RECT* page_rect, const char* text);
// The caption of a play: "Extra Point" for the field goal during a conversion attempt.
void Get_Diagram_Caption(int team, int play, int kind, char* out);
