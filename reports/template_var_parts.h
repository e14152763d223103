// What the two files of template variables share: the handler type, the links and images
// several variables write, and the season arithmetic. Not for use outside reports/.
#pragma once
#include <string>

#include "league/universe.h"
#include "reports/template_engine.h"

// Writes the variable's value into *value and returns true, or returns false to leave the
// tag's bare name.
using Template_Variable = bool (*)(const TEMPLATE_PARAMS& params, std::string* value);

void Append_Printf(std::string* text, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Clamp_Template_Int(long long value);

int Get_Template_Current_Year();
// The season index of the season `seasons_back` before the current one (clamped).
int Get_Template_Season(int seasons_back);

// "..\" for TYPE 1, else ".\".
const char* Get_Template_Up(int type);
// The team link of "TeamRef": its all-seasons page for season -1, else its season page of
// the current year.
std::string Get_Team_Ref_Link(int team, int season, int type);
// The link of "PlayerRef" for any slot (empty name and identifier 0 for an empty one).
std::string Get_Player_Ref_Link(TNUM team, INDEX slot, int type);
std::string Get_Team_Logo_Image(int team);
std::string Get_Game_Detail_Link(int game, int type);
std::string Get_League_Part_Name(int league);

// The player named by TEAM and PLAYER when both lie in the block's range.
bool Get_Template_Player(const TEMPLATE_PARAMS& params, TNUM* team, INDEX* slot);

// The variables of games, plays, players and leaders (template_game_vars.cpp).
bool Var_Game(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Player_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Leader_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Leader_Team_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Player_Team_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Leader_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Schedule_Leader_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Detail_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Team_Ref(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Player_Name(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Player_Stat(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Leader_Name(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Leader_Team(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Leader_Stat(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Leader_Stat_Year(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Leader_Name(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Leader_Stat(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Team(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Team_Logo(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Game_Points(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Quarter_Begin(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Time(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Offensive_Team(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Down(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Yardline(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Offensive_Play(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Defensive_Play(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Result(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_TD(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Play_Injury(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Schedule_Leader_Name(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Schedule_Leader_Stat(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Player_Vital_Stat(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Player_College(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Player_Team(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Season_Year(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Table_Stat_Caption(const TEMPLATE_PARAMS& p, std::string* v);
bool Var_Position_Name(const TEMPLATE_PARAMS& p, std::string* v);
