// The depth chart's tables: starters and roster counts per position, the positions of
// each unit's starting slots by scheme, and how well each position plays another.
#include "frontoffice/depth_chart.h"

#include "league/player_names.h"

const int POSITION_STARTERS[15] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};
const int POSITION_MINIMUM_COUNT[15] = {2, 2, 1, 3, 5, 3, 3, 2, 3, 2, 5, 3, 3, 1, 1};
const int POSITION_ALLOTMENT[15] = {2, 3, 1, 3, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
const int POSITION_FULL_COUNT[15] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};

const int POSITION_COMPATIBILITY[15][15] = {
    {100, 60, 60, 60, 50, 10, 10, 10, 20, 20, 30, 40, 30, 40, 50},  // QB
    {70, 100, 85, 75, 80, 20, 20, 20, 25, 25, 25, 50, 40, 20, 30},  // RB
    {65, 90, 100, 80, 70, 25, 25, 25, 30, 30, 30, 35, 35, 15, 25},  // FB
    {60, 70, 90, 100, 80, 30, 30, 30, 35, 30, 30, 50, 40, 20, 30},  // TE
    {50, 70, 70, 80, 100, 10, 10, 10, 20, 20, 30, 70, 50, 20, 20},  // WR
    {10, 10, 10, 10, 10, 100, 90, 70, 70, 50, 40, 10, 10, 10, 10},  // T
    {10, 10, 10, 10, 10, 85, 100, 80, 60, 60, 30, 10, 10, 10, 10},  // G
    {10, 10, 10, 10, 10, 70, 85, 100, 50, 60, 30, 10, 10, 10, 10},  // C
    {10, 10, 10, 10, 10, 50, 50, 50, 100, 90, 70, 40, 50, 10, 10},  // DE
    {10, 10, 10, 10, 10, 50, 50, 50, 85, 100, 80, 40, 50, 10, 10},  // DT
    {10, 10, 10, 20, 10, 40, 40, 40, 60, 80, 100, 70, 40, 10, 10},  // LB
    {10, 10, 10, 40, 70, 10, 10, 10, 30, 40, 60, 100, 85, 10, 10},  // CB
    {10, 10, 10, 40, 50, 20, 20, 20, 30, 40, 70, 85, 100, 10, 10},  // S
    {30, 20, 20, 10, 20, 10, 10, 10, 10, 10, 10, 10, 20, 100, 80},  // K
    {30, 20, 20, 10, 20, 10, 10, 10, 10, 10, 10, 10, 20, 80, 100},  // P
};

// Slots 6..10 of the offense: left tackle, left guard, center, right guard, right tackle.
const int OFFENSE_SLOT_POSITIONS[4][11] = {
    {POS_QB, POS_RB, POS_FB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},  // Traditional
    {POS_QB, POS_RB, POS_TE, POS_WR, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},  // 3 Wideouts
    {POS_QB, POS_RB, POS_TE, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},  // 2 Tight Ends
    {POS_QB, POS_RB, POS_RB, POS_TE, POS_WR, POS_WR, POS_T, POS_G, POS_C, POS_G, POS_T},  // 2 Running Backs
};
const int DEFENSE_SLOT_POSITIONS[2][11] = {
    {POS_DE, POS_DT, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S, POS_S},  // 4-3
    {POS_DE, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S, POS_S},  // 3-4
};
const int SPECIAL_TEAMS_SLOT_POSITIONS[2] = {POS_K, POS_P};
