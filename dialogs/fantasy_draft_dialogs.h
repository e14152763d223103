// The fantasy draft's two dialogs on the user's side: "Start Fantasy Draft" (165) chooses
// how the teams take turns and starts the draft; "Fantasy Draft Order" (169) is the board
// of every pick made and to come, filtered by team and position.
#pragma once
#include <cstddef>

#include "platform/window/window.h"

constexpr int START_FANTASY_DRAFT_DIALOG_ID = 165;
constexpr int FANTASY_DRAFT_ORDER_DIALOG_ID = 169;

// Dialog 165: the first round's order and the later rounds' order, and the announcements.
constexpr int FIRST_ROUND_RANDOM_ID = 1353;
constexpr int FIRST_ROUND_CASH_ID = 1354;
constexpr int FIRST_ROUND_REVENUE_ID = 1355;
constexpr int FIRST_ROUND_ALPHABETICAL_ID = 1356;
constexpr int LATER_ROUNDS_REPEAT_ID = 1357;
constexpr int LATER_ROUNDS_SNAKE_ID = 1358;
constexpr int LATER_ROUNDS_REVERSE_ID = 1360;
constexpr int LATER_ROUNDS_RANDOM_ID = 1364;
constexpr int ANNOUNCE_PICKS_ID = 1022;

// Dialog 169.
constexpr int ORDER_LIST_ID = 1345;
constexpr int ORDER_TEAM_COMBO_ID = 1132;
constexpr int ORDER_POSITION_COMBO_ID = 1217;
constexpr int ORDER_SCOUTING_ID = 1045;
constexpr int ORDER_ROUND_ID = 1046;
constexpr int ORDER_PLAYER_ID = 1048;
constexpr int ORDER_POSITION_SORT_ID = 1098;
constexpr int FANTASY_BOARD_ROUNDS = 65;

// 1, 4, 2 or 3 for the checked first-round button (1 when none is); 7, 6, 5 or 1 for the
// later rounds' (7 when none is).
int Get_First_Round_Order_Choice(WINDOW_HANDLE dialog);
int Get_Later_Rounds_Order_Choice(WINDOW_HANDLE dialog);

// The team owning a pick of the draft's order; NO_TEAM when the order names no active team.
int Get_Fantasy_Order_Team(int round, int pick);
// The board's line of overall pick `number` (from 0, round by round): "<round>\t<last>,
// <first>\t<position>" for a pick made, "<round>\t[<team>]\t" for one to come, each field
// padded with two blanks per missing character (widths 2, none, 2). 1 when the pick is made.
int Format_Fantasy_Order_Line(int number, char* out, size_t size);
// The player of the board's line `row` under the current filters; 1 when that line is a
// pick made whose player is found.
int Get_Fantasy_Order_Entry(int row, int* team, int* slot);
void Fill_Fantasy_Order_List(WINDOW_HANDLE dialog);
void Fill_Fantasy_Team_Filter(WINDOW_HANDLE dialog);
void Fill_Fantasy_Position_Filter(WINDOW_HANDLE dialog);
