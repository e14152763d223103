// The league's history by year: every off-season applies the coming year's rows of the
// history table (moves, new names, stadiums, leagues, divisions, realignments) and adds that
// year's expansion clubs, who fill their rosters in an expansion draft. A row naming a club
// the league does not hold is passed over, so leagues that do not follow history stay alone.
#pragma once
#include <cstdint>

#include "league/universe.h"

#pragma pack(push, 1)
struct LEAGUE_EVENT {
    int32_t year;             // the season whose off-season applies the row
    int32_t type;             // LEAGUE_EVENT_TYPE
    char league[32];          // conference name for league, division, realignment and expansion rows
    char team[32];            // "City,Nickname" of the club concerned (of the new club for expansion)
    char abbreviation[32];    // the club's new abbreviation, empty when unchanged
    int32_t value;            // division 0..3 within the conference
    char text[32];            // new "City,Nickname", stadium name, or league or division name
};
#pragma pack(pop)
static_assert(offsetof(LEAGUE_EVENT, type) == 4);
static_assert(offsetof(LEAGUE_EVENT, league) == 8);
static_assert(offsetof(LEAGUE_EVENT, team) == 40);
static_assert(offsetof(LEAGUE_EVENT, abbreviation) == 72);
static_assert(offsetof(LEAGUE_EVENT, value) == 104);
static_assert(offsetof(LEAGUE_EVENT, text) == 108);
static_assert(sizeof(LEAGUE_EVENT) == 140);

enum LEAGUE_EVENT_TYPE {
    EVENT_EXPANSION_TEAM = 0,
    EVENT_TEAM_MOVES = 1,
    EVENT_TEAM_REFOUNDED = 2,
    EVENT_TEAM_RENAMED = 3,
    EVENT_TEAM_CITY = 4,
    EVENT_NEW_STADIUM = 5,
    EVENT_STADIUM_CHANGE = 6,
    EVENT_STADIUM_RENAMED = 7,
    EVENT_NEW_LEAGUE = 8,
    EVENT_LEAGUE_ABBREVIATION = 9,
    EVENT_DIVISION_NAME = 10,
    EVENT_DIVISION_NAME_2 = 11,
    EVENT_REALIGNMENT = 12,
};

constexpr int LEAGUE_EVENT_COUNT = 159;
constexpr int FIRST_LEAGUE_EVENT_YEAR = 1952;
constexpr int LAST_LEAGUE_EVENT_YEAR = 2020;
extern const LEAGUE_EVENT LEAGUE_EVENTS[LEAGUE_EVENT_COUNT];

// Team control of a club added this off-season until its roster is filled.
constexpr int CONTROL_EXPANSION = 2;

void Apply_League_Events(int year);
void Add_Expansion_Teams(int year);
// What the last calls did: rows applied, clubs added.
int Get_League_Events_Applied();
int Get_Expansion_Teams_Added();

// The new club, computer-run once its roster is filled; NO_TEAM when the league is full.
int Create_Expansion_Team(const char* name, int division, const char* abbreviation, const char* stadium);
void Run_Expansion_Draft();
// The best player not protected at the position for the expansion club; 0 when none.
int Choose_Expansion_Pick(int expansion_team, int position, TNUM* team, INDEX* slot);
// 0 or 1 for a conference name (either case); 0 when neither matches.
int Get_League_Index(const char* name);
