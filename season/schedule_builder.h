// The season schedule builder: the regular season of the current year written into every
// league team's schedule rows, and the six week marks of the season calendar set from it.
// It prefers the real schedule of an old season, then a fixed schedule for the league's
// size, then the random generator. Also the queries over the finished schedule.
#pragma once

constexpr int SCHEDULE_ATTEMPTS = 1000;

// Builds the regular season and the calendar; returns W + 5, W the first playoff week. When
// no schedule can be made the schedule stays empty, the calendar is all 0 and it returns 0.
// Either way the standings are rebuilt and, before the playoffs, the provisional bracket is
// seeded anew, since how many clubs it takes reads the regular season's games.
int Make_Season_Schedule();
// Every field of weeks 0..21 of teams 0..N-1 to 0, the game record index to -1.
void Clear_All_Scheduled_Games();
// 1 when the games per season do not fit the year's era, so that no schedule file is tried.
int Is_Game_Count_Off_Era();
// The week after the last week in which any team has a game.
int Get_Last_Scheduled_Week();
// Thousandths of the regular season played: 0 in week 0, 1000 from the first playoff
// week on and in the off-season; 0 while the calendar is unset.
int Get_Season_Progress();
// The current year: start year plus season index.
int Get_Schedule_Year();
