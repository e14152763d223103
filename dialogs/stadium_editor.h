// The Stadium Editor (146): one team's stadium at a time, edited in Commissioner Mode.
#pragma once
#include "platform/window/window.h"

constexpr int STADIUM_EDITOR_DIALOG_ID = 146;
constexpr int STADIUM_HELP_ID = 9;
constexpr int STADIUM_NAME_ID = 1021;
constexpr int STADIUM_SURFACE_ID = 1247;
constexpr int STADIUM_CAPACITY_ID = 1248;
constexpr int STADIUM_STRUCTURE_ID = 1250;
constexpr int STADIUM_CONVENIENCE_ID = 1309;
constexpr int STADIUM_COMFORT_ID = 1310;
constexpr int STADIUM_SIGHT_LINES_ID = 1311;

// A stored quality level (800 poor .. 1200 excellent) as its list item 0..4, and back.
int Stadium_Level_Item(int level);
int Stadium_Item_Level(int item);

void Fill_Stadium_Editor_Lists(WINDOW_HANDLE dialog);
// The viewed team's stadium into the controls; the title becomes the stadium's name.
void Show_Stadium_Editor(WINDOW_HANDLE dialog);
// The controls into the viewed team's stadium; nothing outside Commissioner Mode.
void Save_Stadium_Editor(WINDOW_HANDLE dialog);
