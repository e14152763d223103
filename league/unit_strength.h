// Team unit strength: integer figures for special teams, run and pass defense, passing and
// rushing offense, the starters, an overall rating built from them and a power rating
// that adds recent results, with the league ranks of each; and the two coaching defaults
// taken from them, the computer teams' run-pass balance and the defensive front.
#pragma once

// Codes of Get_Team_Unit_Rating and Get_Team_Stat_Rank.
constexpr int UNIT_RATING_RUSHING_OFFENSE = 40;
constexpr int UNIT_RATING_PASSING_OFFENSE = 41;
constexpr int UNIT_RATING_RUN_DEFENSE = 42;
constexpr int UNIT_RATING_PASS_DEFENSE = 43;
constexpr int UNIT_RATING_SPECIAL_TEAMS = 44;

int Get_Team_Special_Teams_Rating(int team);
int Get_Team_Run_Defense_Rating(int team);
int Get_Team_Pass_Defense_Rating(int team);
int Get_Team_Passing_Offense_Rating(int team);
int Get_Team_Rushing_Offense_Rating(int team);
// 0 for team numbers of 36 or more.
int Get_Team_Starters_Rating(int team);
// 0 for a number that is neither a league team in use nor a pseudo-team. A league team's
// figure is kept between calls while nothing that it reads has changed.
int Get_Team_Overall_Rating(int team);
int Get_Team_Power_Rating(int team);
int Get_Team_Offense_Rating(int team);
int Get_Team_Defense_Rating(int team);
// One question, two families of answers: codes 40..44 are the strength ratings above
// (rushing and passing offence, run and pass defence, special teams); codes 0..11 are the
// position units of league/position_units.h (quarterbacks .. punters, 1000 at par); any
// other code gives 0.
int Get_Team_Unit_Rating(int team, int code);

// The number of league teams with a strictly greater figure: 0 is the best.
int Get_Team_Overall_Rank(int team);
int Get_Team_Power_Rank(int team);
int Get_Team_Offense_Rank(int team);
int Get_Team_Defense_Rank(int team);
int Get_Team_Stat_Rank(int team, int code);
// Whether rating a team's starters can make it a player: a unit's walk (slot order, up to
// the first empty slot) meets the empty slot before any player of that unit.
bool Starters_May_Make_Player(int team);
// While one is open (they nest), each team's unit ratings and its players' overalls are
// worked out once, for every team whose ratings nothing can change meanwhile: one whose
// starters rating cannot make a player. Open it around ratings asked for together, with
// nothing in between that changes a roster or a rating.
class Team_Rating_Session {
public:
    Team_Rating_Session();
    ~Team_Rating_Session();
    Team_Rating_Session(const Team_Rating_Session&) = delete;
    Team_Rating_Session& operator=(const Team_Rating_Session&) = delete;
};

// Two teams' ranks by one figure, as asking for the first and then the second gives them;
// every team is rated once for both when no team's rating can change what another reads.
void Get_Team_Power_Ranks(int first, int second, int* first_rank, int* second_rank);
void Get_Team_Offense_Ranks(int first, int second, int* first_rank, int* second_rank);
void Get_Team_Defense_Ranks(int first, int second, int* first_rank, int* second_rank);

int Get_Team_Pass_Run_Balance(int team);
void Set_Computer_Offensive_Balance();
void Set_Default_Offensive_Balance();
// Chooses between the 3-4 and the 4-3 from the team's linebackers and tackles and stores
// it through Set_Team_Defensive_Front; may leave the front as it is.
void Choose_Team_Defensive_Front(int team);
void Assign_Default_Defensive_Fronts();
