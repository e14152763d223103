// The small tool dialogs of the menus: Database Notes (164), the notes saved with the
// game; Play Multiple Seasons (179), how many seasons to play unattended; Injury
// Contingency (158), when play stops for an injured player of the user.
#pragma once

constexpr int DATABASE_NOTES_DIALOG_ID = 164;
constexpr int PLAY_MULTIPLE_SEASONS_DIALOG_ID = 179;
constexpr int INJURY_CONTINGENCY_DIALOG_ID = 158;

constexpr int NOTES_EDIT_ID = 1331;
constexpr int NOTES_LIMIT = 500;

constexpr int SEASONS_DATE_LABEL_ID = 1020;
constexpr int SEASONS_EDIT_ID = 1078;
constexpr int SEASONS_SPIN_ID = 1138;
constexpr int SEASONS_AT_OPENING = 5;
constexpr int MOST_SEASONS = 100;

constexpr int CONTINGENCY_BOX_ID = 1022;
constexpr int CONTINGENCY_EDIT_ID = 1021;
constexpr int CONTINGENCY_AT_FIRST = -4;   // off, 4 weeks offered
