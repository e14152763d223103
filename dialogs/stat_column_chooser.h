// The Stat Column Chooser (dialog 172): the user ticks the columns a player list shows, or
// loads one of the built-in sets; each change reaches the list at once.
#pragma once
#include "platform/window/window.h"
#include "shell/listview.h"

constexpr int CHOOSER_LIST_ID = 1436;
constexpr int CHOOSER_CLEAR_ID = 1438;
constexpr int CHOOSER_HELP_ID = 9;

// Shows exactly the chosen columns: drops the unticked ones, appends the newly ticked
// ones at the end and refills the list.
void Apply_Column_Chooser_Selection(WINDOW_HANDLE dialog, LISTVIEW* list);
