// The older college draft board on its own template "Draft" (170): a plain list of the pool
// with the prospect's position, class, size and college, sorted by value or position, from
// which the user drafts, scouts or moves on to the sortable list. Nothing in the game opens
// it; the tests and render-dialog --old-draft do.
#pragma once
#include <cstddef>

#include "league/universe.h"
#include "platform/window/window.h"

struct DIALOG_TEMPLATE;

constexpr int OLD_DRAFT_DIALOG_ID = 170;
constexpr int OLD_DRAFT_LIST_ID = 1345;
constexpr int OLD_DRAFT_DRAFT_ID = 1120;
constexpr int OLD_DRAFT_SCOUTING_ID = 1045;
constexpr int OLD_DRAFT_BY_VALUE_ID = 1097;
constexpr int OLD_DRAFT_BY_POSITION_ID = 1098;
constexpr int OLD_DRAFT_SORTABLE_LIST_ID = 1027;
// The sort choices, kept for the run.
constexpr int DRAFT_SORT_BY_POSITION = 1;
constexpr int DRAFT_SORT_BY_VALUE = 2;

extern const DIALOG_TEMPLATE OLD_DRAFT_TEMPLATE;

LRESULT College_Draft_Dialog(WINDOW_HANDLE dialog, unsigned message, WPARAM wparam, LPARAM lparam);
// Runs the board over its owner (the main window when none is given).
LRESULT Open_Old_College_Draft(WINDOW_HANDLE owner);

// "<last>, <first>\t<pos>\t<class>\t<height>\t<weight>\t<college>", the second to fifth
// fields padded with two blanks per missing character to 2, 2, 3 and 3.
void Format_Draft_Pool_Line(TNUM nTeam, INDEX nSlot, char* out, size_t size);
void Fill_Draft_Pool_List(WINDOW_HANDLE dialog);
void Update_Draft_Pool_Buttons(WINDOW_HANDLE dialog);
void Show_Draft_Sort_Choice(WINDOW_HANDLE dialog);
int Get_Draft_Sort_Choice();
void Set_Draft_Sort_Choice(int choice);
// The pool sorted by the kept choice.
void Sort_Draft_Pool_Default();
// The prospect of pool position n; false past the pool.
bool Get_Draft_Pool_Player_Pair(int n, TNUM* nTeam, INDEX* nSlot);
