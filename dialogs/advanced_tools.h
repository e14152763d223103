// The Advanced Tools dialog (175): the league's maintenance commands in one column of
// buttons, from reloading playbooks to building season databases.
#pragma once
#include "platform/window/window.h"

constexpr int ADVANCED_TOOLS_DIALOG_ID = 175;

constexpr int ADVANCED_DONE = 1;
constexpr int ADVANCED_HELP = 9;
constexpr int ADVANCED_SPECIAL_TOOL = 10;   // test builds only
constexpr int ADVANCED_BALANCE_PAYROLLS = 11;
constexpr int ADVANCED_MODERN_DATABASE = 12;
constexpr int ADVANCED_CLEAR_INJURIES = 13;
constexpr int ADVANCED_RECALCULATE_CONTRACTS = 14;
constexpr int ADVANCED_IMPORT_PLAYBOOKS = 15;
constexpr int ADVANCED_LOAD_RATINGS = 16;
constexpr int ADVANCED_SORT_ALL_TEAMS = 17;
constexpr int ADVANCED_CLEAR_OUTPUT = 18;
constexpr int ADVANCED_CLEAR_LEADERS = 19;
constexpr int ADVANCED_HISTORICAL_DATABASE = 20;
constexpr int ADVANCED_ENCYCLOPEDIA = 21;
constexpr int ADVANCED_FILL_DRAFT_POOL = 22;
constexpr int ADVANCED_EXPORT_RATINGS = 23;
constexpr int ADVANCED_CALIBRATE_RATINGS = 24;

// The season the modern-database button builds.
constexpr int MODERN_DATABASE_YEAR = 2020;

// The ratings file of the current season, of the position chosen in the player list (after
// asking whether to keep it or take every player), then the count written.
void Export_Player_Ratings();
