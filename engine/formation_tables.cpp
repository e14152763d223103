// The formation table: for every formation its name and, slot by slot, the position and
// depth of the player who stands there and his spot on the field.
#include "engine/formations.h"

#include "league/player_names.h"

// Serves as read-only data for every lookup by formation and slot number. A row's place in the
// array is its number: constants such as FORMATION_PUNT = 41, the bounds 22 and 39 and the list in
// Is_Shotgun_Formation all count rows, so a row moved or inserted shifts their meaning. Slot order
// matters too, because a team's depth_chart is read with the same two indexes. Depth counts from
// 0: {POS_WR, 2, -10, -1} in row 4 asks for the third receiver, ten yards left and one yard back.
// With FORMATION_RETURNER the depth is the returner kind instead.
const FORMATION_RECORD FORMATION_TABLE[NUMBER_OF_FORMATIONS] = {
    {"'I' Formation",  // 0
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -0.01, -5}, {POS_FB, 0, 0, -3.3}, {POS_WR, 1, -12, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 12, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Strong 'I'",  // 1
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -0.01, -5}, {POS_FB, 0, 3.4, -3.3}, {POS_WR, 1, -12, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 12, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Three-Back",  // 2
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, 0, -6.4}, {POS_RB, 1, -3.4, -4}, {POS_FB, 0, 3.4, -4}, {POS_WR, 0, -12, 0}, {POS_TE, 0, 6, 0},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Pro Set",  // 3
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -3.4, -5}, {POS_FB, 0, 3.4, -5}, {POS_WR, 1, -12, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 11.7, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Ace (Lone Setback)",  // 4
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -0.01, -5}, {POS_WR, 1, -12, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 12, -1}, {POS_WR, 2, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Spread",  // 5
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 1, -0.01, -5}, {POS_WR, 1, -13, 0}, {POS_WR, 2, 10, -1}, {POS_WR, 0, 13, 0}, {POS_WR, 3, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"'H-Back'",  // 6
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -0.01, -5}, {POS_WR, 1, -12, 0}, {POS_TE, 0, -6, -1}, {POS_WR, 0, 12, -1}, {POS_TE, 1, 6, 0},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Double Tight End",  // 7
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, 0, -5}, {POS_WR, 1, -12, -1}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 12, -1}, {POS_TE, 1, -6, 0},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun",  // 8
     {{POS_QB, 0, 0, -5}, {POS_RB, 0, -3.4, -5}, {POS_WR, 1, -13, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 13, -1}, {POS_WR, 2, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun Four",  // 9
     {{POS_QB, 0, 0, -5}, {POS_RB, 1, -3.4, -5}, {POS_WR, 1, -13, 0}, {POS_WR, 2, 10, -1}, {POS_WR, 0, 13, 0}, {POS_WR, 3, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun Five",  // 10
     {{POS_QB, 0, 0, -5}, {POS_WR, 1, -12, 0}, {POS_WR, 2, 10, -1}, {POS_WR, 0, 12, 0}, {POS_WR, 3, -10, -1}, {POS_WR, 4, 14, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun Protect",  // 11
     {{POS_QB, 0, 0, -5}, {POS_RB, 1, 3.4, -5}, {POS_FB, 0, -3.4, -5}, {POS_WR, 1, -12, 0}, {POS_WR, 2, 6, 0}, {POS_WR, 0, 12, 0},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun Trips",  // 12
     {{POS_QB, 0, 0, -5}, {POS_RB, 0, -3.4, -5}, {POS_WR, 1, -14, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, -12, -1}, {POS_WR, 2, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Trips",  // 13
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -0.01, -5}, {POS_WR, 1, -14, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, -12, -1}, {POS_WR, 2, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Trips Strong",  // 14
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -0.01, -5}, {POS_WR, 1, 12, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 14, -1}, {POS_WR, 2, 10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun Bunch",  // 15
     {{POS_QB, 0, 0, -5}, {POS_RB, 0, -3.4, -5}, {POS_WR, 1, 12, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 14, -1}, {POS_WR, 2, 10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Five Wide",  // 16
     {{POS_QB, 0, 0, -1.6}, {POS_WR, 1, -12, 0}, {POS_WR, 2, 10, -1}, {POS_WR, 0, 12, 0}, {POS_WR, 3, -10, -1}, {POS_WR, 4, 14, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun Two Tight Ends",  // 17
     {{POS_QB, 0, 0, -5}, {POS_RB, 0, -3.4, -4.5}, {POS_WR, 1, -12, -1}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 12, -1}, {POS_TE, 1, -6, 0},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Pistol",  // 18
     {{POS_QB, 0, 0, -3.3}, {POS_RB, 0, -0.01, -5}, {POS_RB, 1, -3.4, -3.31}, {POS_WR, 1, -12, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Shotgun [3rd Down]",  // 19
     {{POS_QB, 0, 0, -5}, {POS_RB, 1, -3.4, -5}, {POS_WR, 1, -13, 0}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 13, -1}, {POS_WR, 2, -10, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Goal Line",  // 20
     {{POS_QB, 0, 0, -1.6}, {POS_RB, 0, -0.01, -5}, {POS_FB, 0, 0, -3.3}, {POS_TE, 0, -6, 0}, {POS_TE, 1, 6, 0}, {POS_TE, 2, 8, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"Wildcat",  // 21
     {{POS_QB, 1, 0, -5}, {POS_FB, 0, -3.4, -3.4}, {POS_WR, 1, -12, -1}, {POS_TE, 0, 6, 0}, {POS_WR, 0, 12, -1}, {POS_TE, 1, -6, 0},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 0, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"4-3",  // 22
     {{POS_DE, 0, -6, 2}, {POS_DT, 0, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 0, -5, 6}, {POS_LB, 1, 0, 6},
      {POS_LB, 2, 5, 6}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 4, 12}}},
    {"4-3 [3rd Down]",  // 23
     {{POS_DE, 0, -6, 2}, {POS_DT, 0, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 0, -5, 6}, {POS_LB, 1, 0, 6},
      {POS_LB, 2, 5, 6}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 4, 12}}},
    {"6-1",  // 24
     {{POS_DE, 0, -5.5, 2}, {POS_DT, 0, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 5.5, 2}, {POS_LB, 0, -9, 2}, {POS_LB, 1, 0, 6},
      {POS_LB, 2, 9, 2}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 4, 12}}},
    {"3-4",  // 25
     {{POS_DE, 0, -5, 2}, {POS_DT, 0, 0, 2}, {POS_DE, 1, 5, 2}, {POS_LB, 0, -6, 5.5}, {POS_LB, 1, -2, 6}, {POS_LB, 2, 2, 6},
      {POS_LB, 3, 6, 5.5}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 4, 12}}},
    {"3-4 [3rd Down]",  // 26
     {{POS_DE, 0, -5, 2}, {POS_DT, 0, 0, 2}, {POS_DE, 1, 5, 2}, {POS_LB, 0, -6, 5.5}, {POS_LB, 1, -2, 6}, {POS_LB, 2, 2, 6},
      {POS_LB, 3, 6, 5.5}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 4, 12}}},
    {"3-4 Eagle",  // 27
     {{POS_DT, 0, -5, 2}, {POS_LB, 1, 0, 2.5}, {POS_DT, 1, 5, 2}, {POS_LB, 0, -6, 5.5}, {POS_LB, 2, -2, 6}, {POS_LB, 4, 2, 6},
      {POS_LB, 3, 6, 5.5}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 4, 12}}},
    {"5-2",  // 28
     {{POS_DE, 0, -6, 2}, {POS_DT, 0, -3, 2}, {POS_DT, 1, 0, 2}, {POS_DT, 2, 3, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 0, -4, 6},
      {POS_LB, 1, 4, 6}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 4, 12}}},
    {"Forty-Six",  // 29
     {{POS_DE, 0, -6, 2}, {POS_DT, 0, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 0, -5, 5}, {POS_LB, 1, 0, 4.3},
      {POS_LB, 2, 5, 5}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, -4, 12}, {POS_S, 1, 2, 7}}},
    {"Nickel",  // 30
     {{POS_DE, 0, -6, 2}, {POS_DT, 0, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 0, -4, 5}, {POS_LB, 1, 4, 5},
      {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_CB, 2, 9, 6}, {POS_S, 0, -3, 12}, {POS_S, 1, 3, 12}}},
    {"3-3-5",  // 31
     {{POS_DE, 0, -5, 2}, {POS_DT, 0, 0, 2}, {POS_DE, 1, 5, 2}, {POS_LB, 0, -6, 5}, {POS_LB, 1, 0, 5}, {POS_LB, 2, 6, 5},
      {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_CB, 2, 9, 6}, {POS_S, 0, -3, 12}, {POS_S, 1, 3, 12}}},
    {"33 Stack",  // 32
     {{POS_DE, 0, -5, 2}, {POS_DT, 0, 0, 2}, {POS_DE, 1, 5, 2}, {POS_LB, 0, -5, 5}, {POS_LB, 1, 0, 5}, {POS_LB, 2, 5, 5},
      {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, 0, 13}, {POS_S, 1, 5, 12}, {POS_S, 2, -5, 12}}},
    {"3-5-3",  // 33
     {{POS_DE, 0, -5, 2}, {POS_DT, 0, 0, 2}, {POS_DE, 1, 5, 2}, {POS_LB, 0, -7, 5}, {POS_LB, 1, 0, 5}, {POS_LB, 2, 7, 5},
      {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3}, {POS_S, 0, 0, 13}, {POS_S, 1, 5, 12}, {POS_S, 2, -5, 12}}},
    {"Dime",  // 34
     {{POS_DE, 0, -6, 2}, {POS_DT, 0, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 1, 0, 5}, {POS_CB, 0, -13, 3},
      {POS_CB, 1, 13, 3}, {POS_CB, 2, 9, 6}, {POS_S, 0, 0, 13}, {POS_S, 1, 5, 13}, {POS_S, 2, -5, 12}}},
    {"3-4 Dime",  // 35
     {{POS_DE, 0, -5, 2}, {POS_DT, 0, 0, 2}, {POS_DE, 1, 5, 2}, {POS_LB, 1, -4, 6}, {POS_LB, 2, 4, 6}, {POS_CB, 0, -13, 3},
      {POS_CB, 1, 13, 3}, {POS_CB, 2, 9, 6}, {POS_S, 0, 0, 13}, {POS_S, 1, 5, 13}, {POS_S, 2, -5, 12}}},
    {"Prevent",  // 36
     {{POS_DE, 0, -5, 2}, {POS_DT, 0, 0, 2}, {POS_DE, 1, 5, 2}, {POS_LB, 1, 0, 5}, {POS_CB, 0, -13, 3}, {POS_CB, 1, 13, 3},
      {POS_CB, 2, 8, 6}, {POS_CB, 3, -8, 6}, {POS_S, 0, 0, 12.5}, {POS_S, 1, 5, 12}, {POS_S, 2, -5, 12}}},
    {"4-4",  // 37
     {{POS_DE, 0, -6, 2}, {POS_DT, 0, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 0, -7, 6}, {POS_LB, 1, -2.4, 5.5},
      {POS_LB, 2, 2.4, 5.5}, {POS_LB, 3, 7, 6}, {POS_CB, 0, 13, 3}, {POS_CB, 1, -4, 12}, {POS_S, 1, 4, 12}}},
    {"Goal Line",  // 38
     {{POS_DE, 0, -8, 2}, {POS_DT, 0, -4, 2}, {POS_DT, 1, 0, 2}, {POS_DT, 2, 4, 2}, {POS_DE, 1, 8, 2}, {POS_LB, 0, -7, 6},
      {POS_LB, 1, -2.4, 5.5}, {POS_LB, 2, 2.4, 5.5}, {POS_LB, 3, 7, 6}, {POS_CB, 0, 13, 3}, {POS_CB, 1, -13, 3}}},
    {"",  // 39 kickoff
     {{POS_K, 0, -2, -4}, {POS_WR, 3, 3, 0}, {POS_WR, 4, 14, 0}, {POS_CB, 2, -14, 0}, {POS_S, 2, 12, 0}, {POS_FB, 0, -12, 0},
      {POS_TE, 1, 9, 0}, {POS_TE, 2, -9, 0}, {POS_LB, 3, 6, 0}, {POS_LB, 4, -6, 0}, {POS_QB, 0, -3, 0}}},
    {"",  // 40 onside kickoff
     {{POS_K, 0, 4.5, 0}, {POS_WR, 3, -2, -4}, {POS_WR, 4, 2, 0}, {POS_CB, 2, 14.5, 0}, {POS_S, 2, 12, 0}, {POS_FB, 0, 9.5, 0},
      {POS_TE, 1, 13.25, -2}, {POS_TE, 2, 10.75, -2}, {POS_LB, 3, 8.25, -2}, {POS_LB, 4, 7, 0}, {POS_QB, 0, 5.75, -2}}},
    {"",  // 41 punt
     {{POS_P, 0, 0, -9.5}, {POS_TE, 1, 1.7999999523162842, -5}, {POS_TE, 2, -12, 0}, {POS_RB, 1, 6, -1}, {POS_FB, 0, 12, 0}, {POS_WR, 4, -6, -1},
      {POS_T, 0, -4, 0}, {POS_G, 0, -2, 0}, {POS_C, 1, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"",  // 42 field goal
     {{POS_QB, 1, 0.9, -7}, {POS_K, 0, -2, -9}, {POS_TE, 1, -8, -1}, {POS_TE, 2, 6, 0}, {POS_RB, 1, 8, -1}, {POS_FB, 0, -6, 0},
      {POS_T, 2, -4, 0}, {POS_G, 2, -2, 0}, {POS_C, 1, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"",  // 43 conversion kick
     {{POS_QB, 1, 0.9, -5}, {POS_K, 0, -2, -9}, {POS_TE, 1, -8, -1}, {POS_TE, 2, 6, 0}, {POS_RB, 1, 8, -1}, {POS_FB, 0, -6, 0},
      {POS_T, 2, -4, 0}, {POS_G, 2, -2, 0}, {POS_C, 1, 0, 0}, {POS_G, 1, 2, 0}, {POS_T, 1, 4, 0}}},
    {"",  // 44 kickoff return
     {{FORMATION_RETURNER, 0, 0, 14}, {POS_WR, 2, -10, 2}, {POS_WR, 3, -6, 2}, {POS_WR, 4, -2, 2}, {POS_FB, 0, 2, 2}, {POS_T, 2, 6, 2},
      {POS_G, 2, 10, 2}, {POS_S, 2, -7, 11}, {POS_CB, 2, -4, 11}, {POS_TE, 1, 4, 11}, {POS_TE, 2, 7, 11}}},
    {"",  // 45 second kickoff-return alignment, never chosen
     {{FORMATION_RETURNER, 0, 0, 14}, {POS_WR, 2, 13, 2}, {POS_WR, 3, 11, 2}, {POS_WR, 4, 9, 2}, {POS_FB, 0, 7, 0}, {POS_T, 2, 5, 0},
      {POS_G, 2, -7, 11}, {POS_S, 2, -4, 11}, {POS_CB, 2, 4, 11}, {POS_TE, 1, 7, 11}, {POS_TE, 2, 0, 0}}},
    {"",  // 46 punt return
     {{FORMATION_RETURNER, 1, -6, 2}, {POS_WR, 2, -2, 2}, {POS_WR, 3, 2, 2}, {POS_WR, 4, 6, 2}, {POS_FB, 0, -5, 6}, {POS_T, 2, 0, 6},
      {POS_G, 2, 5, 6}, {POS_S, 2, -11, 4}, {POS_CB, 2, 11, 4}, {POS_TE, 1, -3, 11}, {POS_TE, 2, 3, 11}}},
    {"",  // 47 field-goal and conversion defense
     {{POS_DE, 2, -6, 2}, {POS_DT, 2, -2, 2}, {POS_DT, 1, 2, 2}, {POS_DE, 1, 6, 2}, {POS_LB, 2, -5, 6}, {POS_LB, 3, 0, 6},
      {POS_LB, 4, 5, 6}, {POS_CB, 1, -11, 4}, {POS_CB, 2, 11, 4}, {POS_S, 1, -3, 11}, {POS_S, 2, 3, 11}}},
};
