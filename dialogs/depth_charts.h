// The three depth-chart dialogs (offense 119, defense 128, special teams 162) and what
// they share: the list line of a player and its statistics, the returner lists, the
// checks of the starters against the positions their slots need, and the page refresh
// after the viewed team changed. The depth chart is the order of the roster: the offense
// from slot 0, then the defense, then kickers and punters.
#pragma once
#include "platform/window/window.h"

struct DEPTH_LAYOUT;

constexpr int OFFENSE_DIALOG_ID = 119;
constexpr int DEFENSE_DIALOG_ID = 128;
constexpr int SPECIAL_TEAMS_DIALOG_ID = 162;

// Controls the three dialogs share.
constexpr int DEPTH_VIEW_MY_TEAM_ID = 1097;
constexpr int DEPTH_ROW_LABELS_ID = 1447;
constexpr int DEPTH_STARTERS_ID = 1079;      // the special teams' one list too
constexpr int DEPTH_STARTER_UP_ID = 1086;
constexpr int DEPTH_STARTER_DOWN_ID = 1085;
constexpr int DEPTH_STARTER_SCOUTING_ID = 1084;
constexpr int DEPTH_SWAP_ID = 1036;
constexpr int DEPTH_RESERVES_ID = 1030;
constexpr int DEPTH_RESERVE_UP_ID = 1040;
constexpr int DEPTH_RESERVE_DOWN_ID = 1041;
constexpr int DEPTH_RESERVE_SCOUTING_ID = 1042;  // the kick returner's on special teams
constexpr int DEPTH_RELEASE_ID = 1044;
constexpr int DEPTH_AUTO_SORT_ID = 1225;
constexpr int DEPTH_INFO_ID = 1446;
constexpr int DEPTH_HELMET_ID = 1379;
// Offense.
constexpr int OFFENSE_TO_DEFENSE_ID = 1119;
constexpr int DEPTH_TO_SPECIAL_TEAMS_ID = 1043;
constexpr int OFFENSE_PERSONNEL_ID = 1458;
constexpr int OFFENSE_BALANCE_ID = 1445;
// Defense and special teams.
constexpr int DEPTH_TO_OFFENSE_ID = 1081;
constexpr int DEFENSE_SCHEME_ID = 1439;
constexpr int SPECIAL_TO_DEFENSE_ID = 1119;
constexpr int SPECIAL_KICK_RETURNER_ID = 1028;
constexpr int SPECIAL_PUNT_RETURNER_ID = 1029;
constexpr int SPECIAL_PUNT_SCOUTING_ID = 1087;

// A starter on offense fits his slot from this compatibility (per mille) up.
constexpr int DEPTH_FIT_THRESHOLD = 850;
// Below this many plays of the defensive playbook that fit the front, the front's own
// playbook is offered.
constexpr int FITTING_PLAYS_WANTED = 10;
constexpr int DEPTH_LINE_SIZE = 256;

// The list line of one player: name (in parentheses when his contract runs out once the
// season is over), position, rating, games started (games for kickers and punters) and
// his one-line statistics, each followed by a tab; the statistics row is preference 27.
// destination: DEPTH_LINE_SIZE bytes.
void Format_Depth_Chart_Line(int team, int slot, char* destination);
// The same with games started for every position.
void Format_Defense_List_Line(int team, int slot, char* destination);

// The team stats as the dialogs read them: a value outside its range is taken at the
// nearest end, a team above 40 reads as 0.
int Get_Depth_Offensive_Set(int team);
int Get_Depth_Run_Pass_Balance(int team);
int Get_Depth_Defensive_Front(int team);
extern const char* const PERSONNEL_NAMES[4];
extern const char* const PERSONNEL_ROW_LABELS[4];
extern const char* const DEFENSIVE_FRONT_NAMES[2];
extern const char* const DEFENSE_ROW_LABELS[2];
// "+100% Rush" .. "Balanced" (10) .. "+100% Pass"; destination 16 bytes.
void Get_Run_Pass_Balance_Text(int value, char* destination);

// The slot of row r of a list (starters 0, reserves 1), or -1 past the list's rows. A
// list holds only the unit's players, in slot order; empty slots and other units are
// skipped.
int Get_Offense_Row_Slot(int team, int which, int row);
int Get_Defense_Row_Slot(int team, int which, int row);
int Get_Special_Teams_Row_Slot(int team, int row);
// The first defensive slot: the number of offensive players.
int Get_Defense_First_Slot(int team);

// The required position of the first offensive starter below the fit threshold, or -1.
int Find_Misplaced_Player(int team);
// 1 when a defensive starter does not hold exactly the position of his slot.
int Check_Defense_Unit(int team);
// 1 when the kicker's or the punter's slot holds another position.
int Check_Kicking_Unit(int team);
// The plays of the defensive playbook (the default plays for team -1) that fit the
// team's front, 0..30.
int Count_Fitting_Defensive_Plays(int team);

// Returners: a player of the team at RB, FB, TE, WR, CB or S, counted in slot order.
int Count_Eligible_Returners(int team);
// The slot of returner n (the last one for n past the count); -1 after saying so when
// the team has none.
int Get_Eligible_Returner(int team, int n);
// 0 when the slot holds no eligible returner.
int Find_Eligible_Returner_Index(int team, int slot);
// "%s (%s) %s": name, position and the returns of kind 0 (kick) or 1 (punt) of the
// statistics row; destination DEPTH_LINE_SIZE bytes.
void Format_Returner_Line(int team, int slot, char* destination, int kind);
// The returner of the kind the lists show: the stored one when eligible, otherwise the
// computer's choice, stored. -1 when the team has no eligible returner.
int Get_Shown_Returner(int team, int kind);

// The dialogs' parts, filled from the viewed team.
void Fill_Depth_Chart_List(WINDOW_HANDLE dialog, int which);
void Fill_Depth_Chart_Lists(WINDOW_HANDLE dialog);
void Show_Offense_Position_Labels(WINDOW_HANDLE dialog);
void Fill_Starting_Personnel_Combo(WINDOW_HANDLE dialog);
void Fill_Run_Pass_Balance_Combo(WINDOW_HANDLE dialog);
void Show_Offense_Info(WINDOW_HANDLE dialog);
void Fill_Defense_List(WINDOW_HANDLE dialog, int which);
void Fill_Defense_Lists(WINDOW_HANDLE dialog);
void Show_Defense_Position_Labels(WINDOW_HANDLE dialog);
void Fill_Defensive_Scheme_Combo(WINDOW_HANDLE dialog);
void Show_Defense_Info(WINDOW_HANDLE dialog);
void Fill_Special_Teams_Lists(WINDOW_HANDLE dialog);
void Show_Special_Teams_Buttons(WINDOW_HANDLE dialog);

// After the viewed team changed: the caption "<title> (<year> <team>)", then the page
// the title names ("Offense", "Defense", "Special Teams", any case) refilled, the helmet
// repainted and, with a layout table, the dialog laid out again. Returns 1.
int Show_Depth_Chart_Page(WINDOW_HANDLE dialog, DEPTH_LAYOUT* layout, const char* title);

// Whether the viewed team may be changed here: a human-run league team, or any team in
// Commissioner Mode.
bool Can_Edit_Depth_Chart(int team);
// The fewest players a roster may be released down to: 51, less the picks the team holds
// while the college draft runs.
int Get_Release_Floor(int team);
