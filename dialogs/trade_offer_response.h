// The partner's answer to a trade offer (dialog 138): his general manager's face and a
// remark chosen from the offer's score, with "&Sign Deal" / "&Just Kidding" for an
// accepted offer and "Hint" / "OK" otherwise.
#pragma once
#include "platform/window/window.h"

constexpr int TRADE_OFFER_RESPONSE_DIALOG_ID = 138;
constexpr int TRADE_REMARK_GROUPS = 6;
constexpr int TRADE_REMARKS_PER_GROUP = 24;
constexpr int RESPONSE_FACE_ID = 1392;
constexpr int RESPONSE_BUBBLE_ID = 1362;
constexpr int RESPONSE_TEXT_ID = 1390;

// The remark's group and place for a score (the empty-offer marker takes one draw).
void Get_Trade_Remark_Place(int score, int* group, int* place);
// The remark of a group and place; "" outside the table.
const char* Get_Trade_Remark_Text(int group, int place);
// The remark for the stored score; out: at least 256 bytes.
void Get_Trade_Response_Remark(char* out);
// Stores the answering team and the score, opens the dialog; 1 for the first button
// ("&Sign Deal" or "Hint"), 0 for the second.
int Show_Trade_Offer_Response(int team, int score);
// The stored score and team, as the painting reads them.
int Get_Trade_Response_Score();
int Get_Trade_Response_Team();
// The remark's rounded frame over control 1362, with the pen and brush selected.
void Draw_Control_Round_Frame(WINDOW_HANDLE dialog, DC_HANDLE dc);
