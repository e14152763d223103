// A player list's columns from the stored choice of its kind and back, and the built-in
// sets loaded into a list.
#pragma once
#include "league/column_preferences.h"
#include "shell/listview.h"

constexpr int STAT_COLUMN_CHOOSER_DIALOG_ID = 172;
constexpr int LIST_PROGRESS_BAR_ID = 1083;

// Makes a set (0..14) the list's columns.
void Set_Listview_Column_Set(LISTVIEW* list, int set);
// Stores the list's columns, in their display order, and its sort value as the current
// kind's choice.
void Save_Listview_Columns(LISTVIEW* list);
// Repairs and loads the current kind's choice into the list.
void Load_Listview_Columns(LISTVIEW* list);
// Set, rebuild and refill a list (with the progress bar 1083 of its dialog).
void Apply_Column_Preset(LISTVIEW* list, int set);
void Restore_Default_Columns(LISTVIEW* list);
