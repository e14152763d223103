// What the main window's commands and mouse reach in parts of the game not written yet:
// the fantasy draft, the retirement prompt, the season simulator and the
// pages' own hover and click handling. Each stand-in logs "<name> not built" and does
// nothing, so the routing can be followed in the log.
#pragma once
// The games page answers its own keys, hover and clicks.
#include "news/games_page.h"
#include "news/play_calling.h"

void End_Fantasy_Draft();
void Continue_Fantasy_Draft();
int Confirm_Retirement();
void Run_Season_Simulator(int seasons);

int Handle_Standings_Page_Hover(int x, int y);
int Handle_Leaders_Page_Hover(int x, int y);
int Handle_Playoffs_Page_Hover(int x, int y);
int Draft_Page_Hit_Test(int x, int y);
int Calendar_Click_Week(int x, int y);
void Handle_Standings_Page_Click(int x, int y);
void Handle_Leaders_Page_Click(int x, int y);
void Handle_Playoffs_Page_Click(int x, int y);
void Draft_Page_Click(int x, int y);
int Calendar_Go_To_Week(int x, int y);
int Confirm_Advance_Season(int current_week, int target_week);
