// The League Editor (159): the league's structure, rules and economy, and one team at a
// time (names, home city, division, fan loyalty, cash, record, control). Most of it is
// editable only in Commissioner Mode, the structure only between seasons.
#pragma once
#include "platform/window/window.h"

constexpr int LEAGUE_EDITOR_DIALOG_ID = 159;

constexpr int LEAGUE_DONE = 1;
constexpr int LEAGUE_HELP = 9;
constexpr int LEAGUE_ERASE_TEAM = 10;
constexpr int LEAGUE_ADD_TEAM = 11;
constexpr int LEAGUE_CONFERENCE_0 = 1021;
constexpr int LEAGUE_CONFERENCE_1 = 1023;
// The eight division names and their "(%d teams)" texts, divisions 0..7 in order.
constexpr int LEAGUE_DIVISION_NAME_IDS[8] = {1303, 1304, 1305, 1309, 1310, 1311, 1318, 1319};
constexpr int LEAGUE_DIVISION_COUNT_IDS[8] = {1306, 1307, 1308, 1312, 1313, 1314, 1320, 1321};
constexpr int LEAGUE_TITLE_GAME = 1455;
constexpr int LEAGUE_SEASON_GAMES = 1315;
constexpr int LEAGUE_WILD_CARDS = 1322;
constexpr int LEAGUE_SALARY_CAP = 1317;
constexpr int LEAGUE_START_YEAR = 1089;
constexpr int LEAGUE_CURRENT_DATE = 1078;
constexpr int LEAGUE_OVERTIME_GAMES = 1453;
constexpr int LEAGUE_TWO_POINT = 1454;
constexpr int LEAGUE_KICKOFF_LOCATION = 1421;
constexpr int LEAGUE_TOUCHBACK = 1420;
constexpr int LEAGUE_EXTRA_POINT = 1210;
constexpr int LEAGUE_MISSED_FIELD_GOAL = 1212;
constexpr int LEAGUE_OVERTIME_LENGTH = 1211;
constexpr int LEAGUE_OVERTIME_POSSESSION = 1209;
constexpr int LEAGUE_OVERTIME_RULES = 1207;
constexpr int LEAGUE_PLAYOFF_OVERTIME = 1208;
constexpr int LEAGUE_INFLATION = 1323;
constexpr int LEAGUE_SALARY_DEMANDS = 1079;
constexpr int LEAGUE_REVENUE = 1080;
constexpr int LEAGUE_INJURY_FREQUENCY = 1081;
constexpr int LEAGUE_INJURY_SEVERITY = 1082;
constexpr int LEAGUE_DRAFT_TALENT = 1206;
constexpr int LEAGUE_PLAYER_AGING = 1213;
constexpr int LEAGUE_REAL_SCHEDULES = 1479;
constexpr int LEAGUE_TEAM_HOME = 1302;
constexpr int LEAGUE_TEAM_NICKNAME = 1287;
constexpr int LEAGUE_TEAM_ABBREVIATION = 1288;
constexpr int LEAGUE_TEAM_CITY = 1133;
constexpr int LEAGUE_TEAM_DIVISION = 1134;
constexpr int LEAGUE_TEAM_LOYALTY = 1019;
constexpr int LEAGUE_TEAM_CASH = 1086;
constexpr int LEAGUE_TEAM_WINS = 1087;
constexpr int LEAGUE_TEAM_LOSSES = 1088;
constexpr int LEAGUE_TEAM_HUMAN = 1097;
constexpr int LEAGUE_TEAM_COMPUTER = 1098;
constexpr int LEAGUE_TEAM_GM_NAME = 1316;
constexpr int LEAGUE_ALL_HUMAN = 1263;
constexpr int LEAGUE_ALL_CPU = 1262;
constexpr int LEAGUE_REFRESH = 1261;

// The fan-loyalty score a grade item stores; the grade mapping reads it back as the item.
int Loyalty_Score_Of_Item(int item);

void Fill_League_Editor_Lists(WINDOW_HANDLE dialog);
void Show_League_Settings(WINDOW_HANDLE dialog);
void Save_League_Settings(WINDOW_HANDLE dialog);
void Show_Team_Info(WINDOW_HANDLE dialog);
void Save_Team_Info(WINDOW_HANDLE dialog);
void Show_Division_Team_Counts(WINDOW_HANDLE dialog);
// After a division change or an erased team: refuses a conference of more than 18 or a
// division of more than 13 teams (0); otherwise stores the settings and closes up empty
// conferences and divisions (1).
int Validate_League_Structure(WINDOW_HANDLE dialog);
// The size checks of Validate_League_Structure alone, with their messages: 0 refused.
int Check_League_Size_Limits();
// Add Team's step: a new club with its players in the division with the fewest clubs that
// has room for it (Place_New_Team); -1 after the "Cannot exceed" message when the league is
// full, or after the size limits' message, the club erased again, when no division has room.
int Add_Editor_Team();
// Done's step once the fields are stored: the clubs sorted, the standings rebuilt and, when
// asked before the season's first week, the schedule made again (a finished season keeps its
// own); 0 (after its message) when fewer than two clubs are left or no schedule could be
// made, and the editor stays open.
int Close_League_Edit(bool rebuild_schedule);
int Check_League_Has_Two_Teams();
void Enable_Team_Add_Erase(WINDOW_HANDLE dialog);
void Warn_League_Editor_Limits();
// Whether the schedule is made again when the dialog closes.
bool League_Editor_Rebuilds_Schedule();
