// The City Editor (160) and its Rename City dialog (161): the league's cities, their
// statistics edited, renamed, added and erased in Commissioner Mode. The city being
// edited is the league's edited-city preference.
#pragma once
#include "platform/window/window.h"

constexpr int CITY_EDITOR_DIALOG_ID = 160;
constexpr int RENAME_CITY_DIALOG_ID = 161;

constexpr int CITY_ADD_ID = 3;
constexpr int CITY_EDIT_NAME_ID = 4;
constexpr int CITY_HELP_ID = 9;
constexpr int CITY_LIST_ID = 1288;
constexpr int CITY_STAT_EDIT = 1289;   // + stat for stats 0..6
constexpr int CITY_TIME_ZONE_ID = 1252;
constexpr int CITY_PHOTO_LIST_ID = 1296;
constexpr int CITY_ERASE_ID = 1319;
constexpr int RENAME_CITY_EDIT_ID = 1286;

// A stored value in thousandths as its text ("40.050", "-73.935"), and a typed text
// read back: sign, digits, up to three decimals (further digits cut), held within the
// 32-bit range; text without a leading number reads 0.
void Format_Thousandths(int value, char* text, int size);
int Read_Thousandths(const char* text);

void Fill_City_Combo(WINDOW_HANDLE dialog);
void Show_City_Stats(WINDOW_HANDLE dialog);
void Save_City_Stats(WINDOW_HANDLE dialog);
void Save_City_Photo(WINDOW_HANDLE dialog);
void Show_City_Name(WINDOW_HANDLE dialog);
// 0 (after saying so) when the name is empty.
int Save_City_Name(WINDOW_HANDLE dialog);
