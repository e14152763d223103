// Services of the other subsystems that the season (and a new game's set-up) calls in its
// weekly upkeep, its season start and its screen updates, whose owners do not have them
// yet. They are defined beside the season for now (front_office_services.cpp,
// shell_services.cpp, import_services.cpp), doing the least the season needs; each moves
// to its owner when the owner writes it.
#pragma once

// Front office.
void Auto_Sign_Free_Agents();
void Run_Computer_Roster_Moves();
void Run_Computer_Trades();
void Run_Free_Agent_Bidding(int flag);
void Set_Computer_Team_Prices(int flag);
void Update_Starter_Need_Average(int position);
void Update_Depth_Need_Average(int position);
void Update_Future_Need_Average(int position);

// Application shell and news pages.
void Build_Game_Menu(int flag);
void Build_Play_Menu();
void Stop_News_Ticker();
void Build_Ticker_Messages();
void Start_Ticker_Message();
void Create_Status_Bar();
int Get_Best_User_Team();

// Statistics import and simulation tools.
void Log_Timing_Line(const char* text);
void Copy_Downloaded_Player_Photos();
void Copy_Downloaded_Team_Logos();
void Load_Player_Ratings_File(int quiet, const char* file_name);
