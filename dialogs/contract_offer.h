// The contract negotiation (dialog 132): renewing an own player, signing a free agent or a
// drafted prospect. The offer lives in the player's own record (years, bonus, salary); the
// player answers every change of years or bonus with the salary he asks, and the dialog
// shows what the contract does to the paying team's cash, payroll and cap.
#pragma once
#include <cstddef>

#include "league/universe.h"
#include "platform/window/window.h"

constexpr int CONTRACT_OFFER_DIALOG_ID = 132;
constexpr int OFFER_RIGHT_PANEL_ID = 1361;
constexpr int OFFER_LEFT_PANEL_ID = 1362;
constexpr int OFFER_NAME_ID = 1254;
constexpr int OFFER_RATINGS_ID = 1359;
constexpr int OFFER_CONTRACT_ID = 1360;
constexpr int OFFER_CAP_ID = 1256;
constexpr int OFFER_SIDE_ID = 1086;
constexpr int OFFER_SCOUTING_ID = 1045;
constexpr int OFFER_FEWER_YEARS_ID = 1136;
constexpr int OFFER_MORE_YEARS_ID = 1209;
constexpr int OFFER_SMALLER_BONUS_ID = 1137;
constexpr int OFFER_BIGGER_BONUS_ID = 1210;
constexpr int OFFER_DECLINE_ID = 1208;
constexpr int OFFER_ACCEPT_ID = 1135;
constexpr int MAX_CONTRACT_YEARS = 7;
constexpr int OFFER_BONUS_STEP = 100;  // thousands

// What Open_Contract_Offer answers.
constexpr int CONTRACT_DECLINED = 0;
constexpr int CONTRACT_ACCEPTED = 1;
// A prospect out of reach: the user chose the Trading Block, with his club's first pick on
// offer. The caller closes itself, then calls Open_Trading_Block_Later.
constexpr int CONTRACT_TO_TRADING_BLOCK = 2;

// The negotiation for (team, slot): USER_PREFERENCE 29/30 name him, his bonus starts at 0
// so the demand starts from his minimum, the owner waits disabled. Without a main window
// nothing is shown (logged) and the answer is CONTRACT_DECLINED.
int Open_Contract_Offer(WINDOW_HANDLE owner, TNUM nTeam, INDEX nSlot);
// Its first step alone: the player named in the preferences, his bonus 0, his contract
// length equal to his years.
void Begin_Contract_Offer(TNUM nTeam, INDEX nSlot);
// Opens the Trading Block from the main window once the dialogs now open have closed.
void Open_Trading_Block_Later();

// The state of the offer after Update_Contract_Offer_Buttons; amounts in thousands.
struct CONTRACT_OFFER_STATE {
    int paying_team;
    int years;
    int minimum_years;
    int bonus;
    int minimum_bonus;
    int salary;
    int minimum_salary;
    long long cash_thousands;
    bool fewer, more;       // years buttons enabled
    bool bonus_shown;       // Owner Mode
    bool smaller, bigger;   // bonus buttons enabled (when shown)
    bool accept;
};
// The player of USER_PREFERENCE 29/30: the paying team follows a league team's player, the
// years are held within their range, the demand is computed and the buttons of the dialog
// (when given) set. 1 when the cash covers his minimum bonus or in Commissioner Mode.
int Update_Contract_Offer_Buttons(WINDOW_HANDLE dialog, CONTRACT_OFFER_STATE* state = nullptr);
// Thousands under the cap after signing: 0 without a cap; the player's cap impact counts
// only when he is not already on the paying team.
long long Get_Cap_Room_After_Signing(int paying_team, TNUM nTeam, INDEX nSlot);
// The cap (or, without a cap, payroll budget) text of the paying team.
void Format_Cap_Text(char* out, size_t size, long long room, bool with_note);
// "Team Cash: $..." or "Team Debt: $...".
void Format_Cash_Text(char* out, size_t size);
// "Recommended Salary Cap Room:\n$..." from the paying team's draft-pick costs.
void Format_Recommended_Room_Text(char* out, size_t size);
// What stands under the cash line (1086): the cash text in Owner Mode (green), else the
// recommended cap room unless the college draft runs (red), else nothing. 1 for the cash
// text.
int Format_Offer_Side_Text(char* out, size_t size);
// Prospects of the pool whose minimum bonus the paying team's cash covers.
int Count_Affordable_Draft_Players();
void Format_Offer_Ratings_Text(TNUM nTeam, INDEX nSlot, char* out, size_t size);
void Format_Offer_Contract_Text(TNUM nTeam, INDEX nSlot, char* out, size_t size);
void Offer_Fewer_Years(TNUM nTeam, INDEX nSlot);
void Offer_More_Years(TNUM nTeam, INDEX nSlot);
// The bonus moved by delta thousands and the salary asked again.
void Change_Offer_Bonus(TNUM nTeam, INDEX nSlot, int delta);
// The question asked when a prospect's minimum bonus is beyond the cash; its caption too.
void Format_Cannot_Sign_Question(TNUM nTeam, INDEX nSlot, char* text, size_t size, const char** caption);
// ACCEPT within the cap: the bonus leaves the paying team's cash.
void Pay_Contract_Bonus(int paying_team, TNUM nTeam, INDEX nSlot);
