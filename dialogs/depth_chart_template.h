// The template pieces the offense and defense depth charts share: the team row above, the
// column headings, the two lists with their buttons, and how each control follows a larger
// window. Only the button to the other depth chart differs.
#pragma once
#include "dialogs/depth_chart_dialogs.h"
#include "dialogs/depth_charts.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "shell/dialog_table.h"

constexpr unsigned DEPTH_LIST_STYLE = LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP;
constexpr unsigned DEPTH_COMBO_STYLE = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The helmet, the team and season combos and "View My Team".
#define DEPTH_TEAM_ROW_ITEMS                                                                \
    {DEPTH_HELMET_ID, CONTROL_PICTURE, "", 8, 4, 36, 30, 0},                                \
        {TEAM_SELECTOR_ID, CONTROL_COMBO_BOX, "", 50, 5, 190, 160,                          \
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP}, \
        {STAT_PERIOD_COMBO_ID, CONTROL_COMBO_BOX, "", 246, 5, 80, 80, DEPTH_COMBO_STYLE},   \
        {DEPTH_VIEW_MY_TEAM_ID, CONTROL_PUSH_BUTTON, "&View My Team", 372, 5, 70, 14, WS_TABSTOP}

// Column headings over a list (tab stops 112, 139, 166, 189).
#define DEPTH_HEADINGS(y)                                                 \
    {-1, CONTROL_STATIC_TEXT, "Player", 33, y, 100, 8, 0},                \
        {-1, CONTROL_STATIC_TEXT, "Position", 139, y, 30, 8, 0},          \
        {-1, CONTROL_STATIC_TEXT, "Rating", 170, y, 26, 8, 0},            \
        {-1, CONTROL_STATIC_TEXT, "GS", 198, y, 18, 8, 0},                \
        {-1, CONTROL_STATIC_TEXT, "Stats", 222, y, 60, 8, 0}

// The starters with their row labels, the reserves, their buttons, the info text and the
// buttons at the bottom; other_id and other_text name the button to the other depth chart.
#define DEPTH_LIST_ITEMS(other_id, other_text)                                                        \
    DEPTH_HEADINGS(40), {DEPTH_ROW_LABELS_ID, CONTROL_STATIC_TEXT, "", 8, 51, 20, 84, 0},              \
        {DEPTH_STARTERS_ID, CONTROL_LIST_BOX, "", 30, 50, 338, 86, DEPTH_LIST_STYLE},                 \
        {DEPTH_STARTER_UP_ID, CONTROL_PUSH_BUTTON, "&Up", 374, 50, 68, 14, WS_TABSTOP},               \
        {DEPTH_STARTER_DOWN_ID, CONTROL_PUSH_BUTTON, "&Down", 374, 66, 68, 14, WS_TABSTOP},           \
        {DEPTH_STARTER_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 374, 82, 68, 14, WS_TABSTOP},   \
        {DEPTH_SWAP_ID, CONTROL_PUSH_BUTTON, "&Swap", 374, 122, 68, 14, WS_TABSTOP},                  \
        DEPTH_HEADINGS(142), {DEPTH_RESERVES_ID, CONTROL_LIST_BOX, "", 30, 152, 338, 148, DEPTH_LIST_STYLE}, \
        {DEPTH_RESERVE_UP_ID, CONTROL_PUSH_BUTTON, "&Up", 374, 152, 68, 14, WS_TABSTOP},              \
        {DEPTH_RESERVE_DOWN_ID, CONTROL_PUSH_BUTTON, "&Down", 374, 168, 68, 14, WS_TABSTOP},          \
        {DEPTH_RESERVE_SCOUTING_ID, CONTROL_PUSH_BUTTON, "&Scouting", 374, 184, 68, 14, WS_TABSTOP},  \
        {DEPTH_RELEASE_ID, CONTROL_PUSH_BUTTON, "&Release", 374, 206, 68, 14, WS_TABSTOP},            \
        {DEPTH_AUTO_SORT_ID, CONTROL_PUSH_BUTTON, "&Auto-Sort", 374, 228, 68, 14, WS_TABSTOP},        \
        {DEPTH_INFO_ID, CONTROL_STATIC_TEXT, "", 8, 304, 220, 40, 0},                                 \
        {other_id, CONTROL_PUSH_BUTTON, other_text, 236, 310, 64, 14, WS_TABSTOP},                    \
        {DEPTH_TO_SPECIAL_TEAMS_ID, CONTROL_PUSH_BUTTON, "&Special Teams", 236, 328, 64, 14, WS_TABSTOP}, \
        {9, CONTROL_PUSH_BUTTON, "&Help", 306, 328, 64, 14, WS_TABSTOP},                              \
        {IDOK, CONTROL_DEFAULT_BUTTON, "&DONE", 374, 310, 68, 32, WS_TABSTOP}

// How the controls follow a larger window: the starters only widen, the reserves take the
// extra height and width, the buttons on the right follow the right edge, those at the
// bottom both edges.
#define DEPTH_LAYOUT_RULES(other_id)                                                                   \
    {DEPTH_VIEW_MY_TEAM_ID, FOLLOW_RIGHT}, {DEPTH_STARTERS_ID, GROW_WIDTH},                            \
        {DEPTH_STARTER_UP_ID, FOLLOW_RIGHT}, {DEPTH_STARTER_DOWN_ID, FOLLOW_RIGHT},                    \
        {DEPTH_STARTER_SCOUTING_ID, FOLLOW_RIGHT}, {DEPTH_SWAP_ID, FOLLOW_RIGHT},                      \
        {DEPTH_RESERVES_ID, GROW_WIDTH | GROW_HEIGHT}, {DEPTH_RESERVE_UP_ID, FOLLOW_RIGHT},            \
        {DEPTH_RESERVE_DOWN_ID, FOLLOW_RIGHT}, {DEPTH_RESERVE_SCOUTING_ID, FOLLOW_RIGHT},              \
        {DEPTH_RELEASE_ID, FOLLOW_RIGHT}, {DEPTH_AUTO_SORT_ID, FOLLOW_RIGHT}, {DEPTH_INFO_ID, FOLLOW_DOWN}, \
        {other_id, FOLLOW_RIGHT | FOLLOW_DOWN}, {DEPTH_TO_SPECIAL_TEAMS_ID, FOLLOW_RIGHT | FOLLOW_DOWN},   \
        {9, FOLLOW_RIGHT | FOLLOW_DOWN}, {IDOK, FOLLOW_RIGHT | FOLLOW_DOWN}
