// Making players: the 27 ratings of a position drawn from four talents around the
// league's draft talent, the growth and decline fields, one creation attempt checked
// against a quality window, a prospect made by repeating attempts, and a grown veteran
// of a wanted quality. Every caller that finds a player's overall below 25 regenerates
// his ratings here.
#pragma once
#include "league/universe.h"

constexpr const char* DRAFT_TALENT_FILE = "Input/DraftTalent.txt";

void Generate_Player_Ratings(TNUM nTeam, INDEX nSlot);
// The position's template row; a position above 14 leaves the ratings alone.
void Set_Position_Template_Ratings(TNUM nTeam, INDEX nSlot);
void Set_Player_Growth_Fields(TNUM nTeam, INDEX nSlot);
void Reset_Player_Vital_Fields(TNUM nTeam, INDEX nSlot);
void Init_New_Player(TNUM nTeam, INDEX nSlot);
void Create_Player_Vitals(TNUM nTeam, INDEX nSlot);
// One attempt; 1 made, 0 rejected (the slot then holds the rejected player).
int Try_Create_Player(TNUM nTeam, INDEX nSlot, int nExpandedPosition, int nSeasons);
void Fabricate_Position_Player(TNUM nTeam, INDEX nSlot, int nExpandedPosition, int nSeasons);
int Is_Player_Too_Good(TNUM nTeam, INDEX nSlot);
void Create_Veteran_Player(TNUM nTeam, INDEX nSlot, float fQuality, int nExpandedPosition);
void Fabricate_Player_Of_Quality(TNUM nTeam, INDEX nSlot, int nPosition, float fQuality);
void Read_Draft_Talent_File();

// The tables of player_creation_tables.cpp.
extern const int POSITION_TEMPLATE_RATINGS[15][27];
constexpr int NUMBER_OF_FIXED_PROSPECTS = 32;
constexpr int FIXED_PROSPECT_YEAR = 2020;
struct Fixed_Prospect {
    const char* first_name;
    const char* last_name;
    int expanded_position;
    const char* college;
    int height, weight;
    int birth_month, birth_day, birth_year;
    int experience;
};
extern const Fixed_Prospect FIXED_PROSPECTS[NUMBER_OF_FIXED_PROSPECTS];
