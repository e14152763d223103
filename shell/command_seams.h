// What the main window's commands and mouse reach in parts of the game not written yet:
// the retirement prompt, the season simulator and the pages' own hover and click handling.
// Each stand-in logs "<name> not built" and does nothing, so the routing can be followed in
// the log. The fantasy draft's commands are the draft's own.
#pragma once
#include "players/fantasy_draft.h"

int Confirm_Retirement();
void Run_Season_Simulator(int seasons);
int Handle_Games_Page_Key(int id);

int Handle_Standings_Page_Hover(int x, int y);
int Handle_Leaders_Page_Hover(int x, int y);
int Handle_Playoffs_Page_Hover(int x, int y);
int Draft_Page_Hit_Test(int x, int y);
int Handle_Games_Page_Hover(int x, int y);
int Calendar_Click_Week(int x, int y);
void Handle_Standings_Page_Click(int x, int y);
void Handle_Leaders_Page_Click(int x, int y);
void Handle_Playoffs_Page_Click(int x, int y);
void Draft_Page_Click(int x, int y);
int Handle_Games_Page_Click(int x, int y);
int Calendar_Go_To_Week(int x, int y);
