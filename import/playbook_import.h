// Playbooks and team systems of a built season: the default playbooks, the known
// defensive fronts of recent seasons, the running-quarterback offenses, season playbook
// files by nickname, and the personnel file's offensive sets and fronts.
#pragma once
#include <cstdio>

constexpr const char* PERSONNEL_FILE = "Input/Stats/Personnel.csv";
constexpr int FRONT_NAME_SIZE = 8;

// Loads "<year>-<nickname>" or "<nickname>" playbooks for every league team; with show,
// a progress window and the closing count.
void Load_Playbooks(int bShow);
// The builder's playbook step.
void Assign_Historical_Playbooks();
// 1 and "4-3" or "3-4" into out (FRONT_NAME_SIZE bytes) for team numbers 0..31 from 2016
// on (later seasons as 2018); 0 and "" otherwise.
int Get_Historical_Defensive_Front(char* out, int nTeam, int nYear);
// One personnel line; 1 at the end of the file.
int Read_Personnel_Line(FILE* file);
void Load_Personnel_File();
