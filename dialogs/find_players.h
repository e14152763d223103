// Find Players (dialog 140): searches the league teams, the free agents and, while the
// college draft runs, the draft pool by position, age, salary, ratings and name; the
// matches fill a player list of the Find Players kind, and a panel tells about the
// selected player and the money of the club concerned.
#pragma once
#include "platform/window/window.h"
#include "shell/listview.h"

constexpr int FIND_PLAYERS_DIALOG_ID = 140;
constexpr int FIND_POSITION_ID = 1217;
constexpr int FIND_MAX_AGE_ID = 1221;
constexpr int FIND_OVERALL_ID = 1419;
constexpr int FIND_PEAK_ID = 1418;
constexpr int FIND_SALARY_ID = 1255;
constexpr int FIND_NAME_ID = 1254;
constexpr int FIND_INFO_1_ID = 1349;
constexpr int FIND_INFO_2_ID = 1350;
constexpr int FIND_LIST_ID = 1124;
constexpr int FIND_BUTTON_ID = 1215;
constexpr int FIND_SCOUTING_ID = 1045;
constexpr int FIND_GO_GET_ID = 1216;
constexpr int FIND_EDIT_COLUMNS_ID = 11;
constexpr int FIND_AUTO_SIZE_ID = 1385;
constexpr int FIND_ANY_PLAYER = 15;
extern const int FIND_KEY_RATING_IDS[5];
extern const int FIND_KEY_LABEL_IDS[5];

// The dialog's player list (kept for the whole run).
LISTVIEW* Get_Find_Players_List();
void Search_Players(LISTVIEW* list);
// Team NO_TEAM and slot -1: no player selected.
void Show_Find_Players_Info(WINDOW_HANDLE dialog, int team, int slot);
void Restore_Find_Players_Settings(WINDOW_HANDLE dialog);
void Save_Find_Players_Settings(WINDOW_HANDLE dialog);
void Init_Find_Players_Controls(WINDOW_HANDLE dialog);
void Fill_Position_Combo(WINDOW_HANDLE dialog);
void Set_Rating_Labels(WINDOW_HANDLE dialog);
void Update_Find_Players_Buttons(WINDOW_HANDLE dialog);
// A typed number: optional sign and digits, stopping at anything else, held within the
// 32-bit range; text without a leading number reads 0.
int Read_Typed_Number(const char* text);
