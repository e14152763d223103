// The league's structure: how many teams there are and which numbers are teams, who runs
// them, conferences and divisions with their names, the n-th team of either, the draft
// pick table and draft order, the selected team, the alphabetical team order and the
// league-wide moves (swapping the conferences, the computer teams' defensive fronts).
#pragma once
#include <vector>

#include "league/team.h"
#include "league/universe.h"

constexpr int NUMBER_OF_CONFERENCES = 2;
constexpr int CONFERENCE_NAME_SIZE = 16;
constexpr int DIVISION_NAME_SIZE = 12;
constexpr int PSEUDO_TEAM_DIVISION = 8;
constexpr int NUMBER_OF_DRAFTS = 3;
constexpr int NUMBER_OF_DRAFT_ROUNDS = 7;
constexpr int MAX_CONFERENCE_SEEDS = 8;
// The most clubs the League Editor lets a conference and a division hold.
constexpr int MAX_CONFERENCE_TEAMS = 18;
constexpr int MAX_DIVISION_TEAMS = 13;

// Team counts. The cache lives outside the block; -1 when unknown.
int Get_Number_Of_Teams();
int Update_Team_Count_Cache();
int Get_Team_Count_Cache();
void Set_Team_Count_Cache(int count);

// A league slot in use.
inline int Is_Active_Team(int team) {
    return team >= 0 && team < MAX_LEAGUE_TEAMS && Get_Team_Stat(team, TEAM_CONTROL) != CONTROL_FREE_SLOT;
}
// A league team in use or one of the pseudo-teams.
inline int Is_Valid_Team(int team) {
    return Is_Active_Team(team) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS);
}
int Is_Free_Agent_Team(int team);
int Is_Hall_Of_Fame_Team(int team);
int Is_Draft_Pool_Team(int team);

// Control.
int Is_Human_Team(int team);
int Is_Computer_Team(int team);
int Count_Human_Teams();
int Count_Computer_Teams();
int Has_Several_Human_Teams();
TNUM Get_Nth_Human_Team(int n);
void Set_All_Teams_Control(int value);

// Conferences and divisions.
int Get_Team_Division(int team);
int Get_Team_Conference(int team);
int Same_Division(int a, int b);
int Get_Division_Conference(int division);
int Count_Division_Teams(int division);
int Count_League_Teams(int conference);
int Count_League_Divisions(int conference);
int Get_Number_Of_Leagues();
int Get_Max_League_Divisions();
int Count_Teams_Per_League_Max();
int Get_Max_Division_Size();
// The clubs a conference seeds into the playoffs (0 for a conference without clubs): never
// more than it has.
int Get_League_Playoff_Teams(int conference);
// Puts a club just added into the division with the fewest clubs (not counting itself)
// among the divisions that have clubs and room for one more within the editor's limits, the
// lowest number on a tie, so that new clubs fill the league evenly; when no division has
// room, the fewest of all (which the editor's checks then refuse); division 0 in a league
// without other clubs. Gives the division.
int Place_New_Team(int team);
// Every club into a division with room within the editor's limits: a club outside the
// eight divisions, the last-numbered clubs of a division past its room and those a
// conference past its room gives up from its largest division each go, in club order, to the
// division with the fewest clubs in their own conference (one that held clubs before a new
// one), else in the other. Gives the clubs moved, in club order.
struct Club_Move {
    int team;
    int division;
};
std::vector<Club_Move> Fit_Clubs_Into_Division_Room();
// The conference the standings and finances pages show is one with clubs: a shown
// conference left empty (its last club erased or moved) gives way to the other. Their
// title, which switches the conference, does nothing in a league of one conference.
void Show_Conference_With_Clubs();
// The clubs of division `from` go to division `to`, with the division's name (and, once the
// standings are final, its standings row).
void Move_Division(int to, int from);
// A league whose clubs all play in the second conference seeds no playoffs (conferences are
// counted from the first): its clubs move into the first, division 4 + i into division i,
// with the divisions' and the conference's names, and the first is shown. Gives whether
// they moved.
bool Move_Clubs_Into_First_Conference();
TNUM Get_Nth_Team_In_Conference(int conference, int n);
TNUM Get_Nth_Team_In_Division(int division, int n);

int Get_Min_Wild_Card_Teams(int divisions);
int Get_Max_Wild_Card_Teams(int divisions);
int Get_League_Min_Wild_Card_Teams();
int Get_League_Max_Wild_Card_Teams();

// Names; text buffers of at least 16 and 12 bytes.
void Get_League_Name(int conference, char* text);
void Set_League_Abbreviation(int conference, const char* text);
void Get_Division_Name(int division, char* text);
void Set_Division_Name(int division, const char* text);
void Clear_Unused_League_Names();

// Draft picks: draft 0..2, round 0..6, issuing team and position 0..35 (unchecked).
TNUM Get_Draft_Pick_Owner(int draft, int round, int issuing_team);
void Set_Draft_Pick_Owner(int draft, int round, int issuing_team, int owner);
TNUM Get_Draft_Order_Team(int position);
void Set_Draft_Order_Team(int position, int team);
int Get_Nth_Draft_Pick(int team, int n, int* draft, int* round, int* issuing_team);

int Get_Selected_Team();
void Set_Selected_Team(int team);

// Team order and league-wide changes.
void Sort_Teams_By_Name();
void Swap_Leagues();
void Choose_Computer_Defensive_Fronts();
void Set_Team_Defensive_Front(int team, int front);
