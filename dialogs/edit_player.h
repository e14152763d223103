// Edit Player (dialog 150): the Commissioner's editor of the card's player (preferences 29
// and 30): names, contract, draft record, growth, position and designation, any
// statistics row or season line; it adds and erases lines, copies, clears and deletes the
// player, derives his ratings from his statistics and opens Edit Ratings.
#pragma once
#include "league/universe.h"
#include "platform/window/window.h"

constexpr int EDIT_PLAYER_DIALOG_ID = 150;
constexpr int EP_ADD_LINE_ID = 4;
constexpr int EP_ERASE_LINE_ID = 5;
constexpr int EP_DELETE_ID = 3;
constexpr int EP_EDIT_RATINGS_ID = 7;
constexpr int EP_CALCULATE_ID = 1261;
constexpr int EP_DONE_ID = 1285;
constexpr int EP_CLEAR_ID = 1263;
constexpr int EP_COPY_ID = 1258;
constexpr int EP_FIRST_NAME_ID = 1270;
constexpr int EP_LAST_NAME_ID = 1271;
constexpr int EP_COLLEGE_ID = 1257;
constexpr int EP_POSITION_ID = 1217;
constexpr int EP_DESIGNATION_ID = 1219;
constexpr int EP_SALARY_ID = 1255;
constexpr int EP_BONUS_ID = 1348;
constexpr int EP_CONTRACT_YEARS_ID = 1260;
constexpr int EP_YEARS_LEFT_ID = 1385;
constexpr int EP_SEASONS_ID = 1262;
constexpr int EP_UNIFORM_ID = 1283;
constexpr int EP_HEIGHT_ID = 1264;
constexpr int EP_WEIGHT_ID = 1265;
constexpr int EP_DRAFT_TEAM_ID = 1154;
constexpr int EP_DRAFT_YEAR_ID = 1266;
constexpr int EP_DRAFT_ROUND_ID = 1267;
constexpr int EP_DRAFT_PICK_ID = 1268;
constexpr int EP_INJURED_ID = 1269;
constexpr int EP_BIRTH_DATE_ID = 1259;
constexpr int EP_PEAK_START_ID = 1273;
constexpr int EP_PEAK_END_ID = 1274;
constexpr int EP_POTENTIAL_ID = 1275;
constexpr int EP_LONGEVITY_ID = 1276;
constexpr int EP_PHOTO_ID = 1155;
constexpr int EP_PLAYER_ID_ID = 1282;
constexpr int EP_ROW_ID = 1218;
constexpr int EP_YEAR_ID = 1153;
constexpr int EP_TEAM_ID = 1132;
constexpr int EP_FIRST_STAT_ID = 1133;      // 1133..1152: codes 0..19
constexpr int EP_FIRST_STAT_LABEL_ID = 1500;  // 1500..1519: their labels
constexpr int EP_FIRST_KEY_RATING_ID = 1277;  // 1277..1281
constexpr int EP_OVERALL_ID = 1449;
constexpr int EP_PEAK_ID = 1448;

// The label of statistic code 0..19 for a player of that position (0..14); "" where the
// position keeps no such figure (shown 0, hidden and saved 0).
const char* Get_Edit_Stat_Label(int position, int code);

void Show_Edit_Player(WINDOW_HANDLE dialog);
void Show_Edit_Player_Fields(WINDOW_HANDLE dialog);
void Show_Edit_Player_Ratings(WINDOW_HANDLE dialog);
void Save_Edit_Player_Fields(WINDOW_HANDLE dialog);
void Zero_Stat_Fields(WINDOW_HANDLE dialog);
// The predicted blocking figures of a tackle, guard or center from his typed pass and
// rush blocking (codes 6 and 5 of the predicted row); nothing for anyone else.
void Apply_Lineman_Projection(TNUM team, INDEX slot);
// Money typed in dollars ("$" and "," allowed) as thousands, half up.
int Read_Typed_Thousands(const char* text);
