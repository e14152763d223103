// Services of the other subsystems that the season calls in its weekly upkeep, its season
// start and its screen updates. Until each owner builds its own, a stand-in of ours does
// the least the season needs (see player_services.cpp, front_office_services.cpp,
// shell_services.cpp, import_services.cpp, engine_services.cpp); the owner's definition
// replaces the stand-in when it is linked in.
#pragma once

// Player generation, development and drafts.
void Set_Draft_Order();
void Setup_College_Draft();
void Advance_All_Injuries();
void Clear_All_Suspensions();
void Report_User_Injuries();
void Clamp_All_Negative_Experience();

// Front office.
void Auto_Sign_Free_Agents();
void Auto_Set_Computer_Depth_Charts(int flag);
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
void Set_Main_Window_Title();
void Create_Status_Bar();
void Redraw_Main_Window();
int Get_Best_User_Team();

// Statistics import and simulation tools.
void Log_Timing_Line(const char* text);
void Copy_Downloaded_Team_Logos();
void Load_Player_Ratings_File(int quiet, const char* file_name);

// Team unit strength.
void Set_Computer_Offensive_Balance();
