// Small read-only questions about rosters and games: how many players of a position,
// unit or group a team or the league has, which slot holds the n-th (healthy) player of
// a position, where a unit's players begin and end, the draft picks a team still owns,
// and what the game records say about a team's recent results and streaks.
#pragma once
#include "league/structure.h"
#include "league/universe.h"

constexpr int SELECT_ALL = -1;
constexpr int SELECT_DEFENDERS = 16;
constexpr int SELECT_OFFENSIVE_LINE = 17;
constexpr int LAST_SCANNED_GAME_RECORD = 288;

int Count_Team_Position_Players(TNUM nTeam, int selection);
int Count_League_Position_Players(int selection);
int Count_League_Players();
int Get_Player_Count_For_Selection(int team, int selection);
int Count_Unit_Players(TNUM nTeam, int unit);
int Count_Healthy_Position_Players(TNUM nTeam, int position);
// A player counts as healthy when his weeks out are 0 or below this: 1 in season, longer
// when the season is over or out of season (he will be back in time).
int Get_Healthy_Weeks_Limit();
int Count_Players_With_Last_Initial(char initial);
int Count_Team_Draft_Picks(TNUM nTeam);

INDEX Find_Team_Position_Player(TNUM nTeam, int position, int n);
INDEX Get_Team_Uninjured_Position_Player(TNUM nTeam, int position, int n);
// May create a player when the unit is empty; 100 when the roster is full of others.
INDEX Get_First_Unit_Player(TNUM nTeam, int unit);
INDEX Find_Last_Unit_Player(TNUM nTeam, int unit);

int Find_Latest_Game_Of_Team(TNUM nTeam);
// kind: 1 win, 2 loss, 3 tie.
int Count_Team_Game_Results(TNUM nTeam, int n, int kind);
void Get_Team_Game_Record_String(char* destination, TNUM nTeam, int n);
int Get_Team_Winning_Streak(TNUM nTeam);
int Get_Team_Losing_Streak(TNUM nTeam);
int Sum_Game_Stat(int stat);
int Sum_Team_Game_Stat(TNUM nTeam, int stat);
int Sum_Game_Scores();

// Calls visit(team, slot) for every roster slot of the league's teams and of the free
// agents, in team and slot order; the caller tells the filled slots apart.
template <typename Visit>
void For_Each_League_Slot(Visit visit) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team >= teams && team != FREE_AGENT_TEAM)
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            visit(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    }
}
