// The 32-team schedule templates: a league of eight divisions of four with 16 games plays
// the template of its year, its teams mapped to the template's 32 slots.
#pragma once

// Maps teams 0..31 to slots and places every game of the year's template.
void Fill_Schedule();
// The slot in a template field (side 0 away, 1 home) of the season's year; -128 for none.
int Get_Schedule_Opponent(int week, int game, int side);
// Template 0..18 that serves a year.
int Get_Schedule_Template_Number(int year);
// The slot of team t in a year; years up to 2020 read the fixed tables, later years
// the divisions and the standings.
int Get_Template_Slot(int team, int year);
