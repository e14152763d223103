// Season start and the set-up of a new season after the college draft: the week index to
// 0, the bracket and the season's records cleared, the computer teams prepared and the
// schedule built. Also the season outcomes for the draft order and the league revenue
// index that salary demands read (season/league_revenue.h).
#pragma once
#include "season/league_revenue.h"

// flag: copy the downloaded team logos first (a new game, and every following season).
void Start_Season(int flag);
void Setup_New_Season();
void Clear_Team_Yearly_Records();
void Record_Season_Outcomes();
// Teams below N computer-run, the rest free slots; N.
int Mark_Active_Teams();

// Whether a new season reloads its players' ratings from the season's ratings file. A
// setting of the run (a start-up switch or a tool option), off until set.
void Set_Season_Ratings_Reload(bool on);
bool Get_Season_Ratings_Reload();
