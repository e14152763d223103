// Edit Ratings (dialog 200): the Commissioner's editor of the 26 float ratings of the card's
// player (Health is neither shown nor changed), opened from Edit Player.
#pragma once
#include "platform/window/window.h"

constexpr int EDIT_RATINGS_DIALOG_ID = 200;
constexpr int EDIT_RATINGS_FIRST_FIELD_ID = 1133;  // 1133..1158: ratings 1..26
constexpr int EDIT_RATINGS_REFRESH_ID = 1261;
constexpr int EDIT_RATINGS_DONE_ID = 1285;
constexpr int EDIT_RATINGS_OVERALL_ID = 1449;
extern const int EDIT_RATINGS_LABEL_IDS[26];

// A typed rating: an optional sign, digits and one decimal point, stopping at anything
// else (no exponents, no "nan" or "inf"); text without a leading number reads 0. The
// magnitude is held within 1,000,000.
float Read_Typed_Rating(const char* text);
void Show_Edit_Ratings(WINDOW_HANDLE dialog);
void Save_Player_Ratings(WINDOW_HANDLE dialog);
// "Couldn't find: TEAM:%d  PLAYER:%d" ("Scouting Error") when the card's player (preferences
// 29 and 30) is not there; true when he is.
bool Check_Card_Player_Present();
