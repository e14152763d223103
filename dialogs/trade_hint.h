// The trade hint (dialog 149): the club the user is trading with says what it is "in the
// market for", its largest needs as one to five lines.
#pragma once
#include <string>
#include <vector>

#include "frontoffice/team_needs.h"
#include "platform/window/window.h"

constexpr int TRADE_HINT_LIST_ID = 1030;
constexpr int TRADE_HINT_FACE_ID = 1392;
constexpr int TRADE_HINT_MAX_LINES = 5;

// The lines of a needs table, "(1) A starting quarterback" first: the largest value each
// time (kind 0, 1, 2 and the positions in order, the first of equal values), one more while
// the value just listed exceeded 1400, at most five.
std::vector<std::string> Get_Trade_Hint_Lines(const int needs[NEED_TABLE_SIZE]);
// "A starting %s", "A backup %s" / "More depth at %s", "A young %s"; empty for another kind.
std::string Format_Need_Line(int kind, int position);
// The partner's lines into list box 1030 of the dialog.
void Fill_Trade_Hint_List(WINDOW_HANDLE dialog);
// The club whose hint is shown: USER_PREFERENCE 31, or the current offer's partner when
// that names no club in use.
int Get_Trade_Hint_Team();
