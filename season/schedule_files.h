// Schedule files of old seasons: the real schedule of a year up to 2000, read from
// "Input/Schedules/%d-NFL.csv" and "Input/Schedules/%d-AFL.csv".
#pragma once

constexpr int FIRST_SCHEDULE_FILE_YEAR = 1950;

// Tries the years from the current one down to 1950; 1 when a balanced schedule was
// imported (it stays in place), 0 when none was (the schedule is then empty).
int Import_Season_Schedule();
// Reads one schedule file into the schedule; a file that cannot be opened adds nothing.
void Import_Schedule_File(const char* file_name);
// 1 when the schedule holds a game and, within each conference, every team has the same
// number of games in weeks 0..16.
int Is_Schedule_Balanced();
