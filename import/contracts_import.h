// Contracts of a built season: the salaries file of recent seasons (contracts, injuries,
// cap hits), the league minimum, consistent contract fields, the historical salary cap and
// each club's known cap room.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr const char* SALARIES_MISSING_FILE = "Input/Stats/Salaries-Missing.csv";

// "input/stats/<year>_salaries.csv", only for seasons after 2016: every salary starts at
// 0, each line gives its player's contract, and players with a salary are marked.
void Load_Salaries_File();
// 1 when the last Load_Salaries_File read a salaries file.
int Salaries_File_Was_Read();
// One line of an open salaries file; 1 at the end of the file.
int Read_Salary_Line(FILE* file);
// League players below the minimum salary get it; the difference comes off the bonus.
void Raise_Salaries_To_Minimum();
// Every slot: the minimum salary, at least a year left, a length of at least the years left.
void Fix_Imported_Contracts();
// Scale_Team_Salaries for every league team; the average of their first ratios.
int Scale_League_Salaries(int64_t target);
// Every payroll to 95% of the cap (of the 2020 cap scaled by inflation when there is none).
void Scale_Salaries_To_Historical_Cap();
// "input/stats/<year>_caproom.csv": each club's payroll pulled to the cap less its room.
void Load_Cap_Room_File();
// Salaries corrected from the players' cap hits toward the target payroll (dollars).
void Fit_Payroll_To_Cap_Hits(int team, int64_t target);
// Bonuses of the shortest contracts first dropped until the payroll fits.
void Clear_Bonuses_To_Fit(int team, int64_t target);
