// Moving a player to another position of his kind (dialog 137, opened from the player
// card): the five kinds of position, the per-mille factors that rescale his ratings for
// the new position, and the change itself, which cannot be undone but by another change.
#pragma once
#include "platform/window/window.h"

constexpr int CHANGE_POSITION_DIALOG_ID = 137;
constexpr int CHANGE_POSITION_CURRENT_ID = 1361;
constexpr int CHANGE_POSITION_LIST_ID = 1217;
extern const int CHANGE_POSITION_NOW_IDS[5];
extern const int CHANGE_POSITION_NEW_IDS[5];

constexpr int CONVERSION_GROUPS = 5;
// 0 quarterback; 1 RB, FB, TE, WR; 2 T, G, C; 3 DE, DT, LB, CB, S; 4 K, P. -1 for a
// number that is no position.
int Get_Conversion_Group(int position);
// The first position of each group: QB, RB, T, DE, K.
extern const int CONVERSION_GROUP_FIRST[CONVERSION_GROUPS];
// The group whose ratings a conversion rescales, by rating 0..26; -1 for Health,
// Durability and Speed.
int Get_Rating_Conversion_Group(int rating);
// The factor table, per mille, by rating 0..26, the offset of the current position in its
// group and the offset of the new one (27 x 5 x 5); entries outside the groups' own
// ratings are 1000, and so is anything asked outside the table.
int Get_Rating_Conversion_Factor(int rating, int from_offset, int to_offset);

// The player's rating at the new position: factor x his rating now (read as the rating
// reader reads it, a value below 20 lifted to 20 and stored so). A new position outside
// his group keeps the rating.
float Get_Converted_Player_Rating(int team, int slot, int new_position, int rating);
// Rescales the ratings of the player's group for the new position and makes it his
// position; nothing else of him changes. A new position outside his group does nothing.
void Convert_Player_Position(int team, int slot, int new_position);

void Fill_Position_Change_Combo(WINDOW_HANDLE dialog);
void Show_Position_Change_Preview(WINDOW_HANDLE dialog);
