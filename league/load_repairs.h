// Repairs run on every load, our own files included: the game records' teams and the
// season's yearly records rebuilt from the schedule, the first season of the receiving
// records, and the speed of skill players left below 40 by an old rating fault. With the
// counts of a team's finished games found through its schedule, which the rebuild reads.
#pragma once

// Finished games of the team through its schedule's game records: won, lost and tied in
// its first `weeks` weeks.
int Count_Team_Schedule_Wins(int team, int weeks);
int Count_Team_Schedule_Losses(int team, int weeks);
int Count_Team_Schedule_Ties(int team, int weeks);
// At home, in the weeks before the smaller of the week index and the first playoff week.
int Count_Team_Schedule_Home_Wins(int team);
int Count_Team_Schedule_Home_Losses(int team);
int Count_Team_Schedule_Home_Ties(int team);
// In the weeks from the first playoff week through week 21.
int Count_Team_Schedule_Playoff_Wins(int team);
int Count_Team_Schedule_Playoff_Losses(int team);

// Writes every scheduled game's teams into its game record, then stores each league team's
// current-season won, lost and tied (overall and at home) and its playoff wins and losses
// as its schedule counts them.
void Rebuild_Records_From_Schedule();
// When fewer than a tenth of the league's receivers have any yards after the catch in their
// careers, the receiving records start with the league's start year.
void Update_Receiving_Start_Season();
// A quarterback's, back's, end's or receiver's Speed below 40 becomes its whole part plus
// 30 (plus 40 for a wide receiver).
void Repair_Skill_Player_Speed();
