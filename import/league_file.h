// The league file of a season, "input/stats/leagues/%d_league.csv": the names of the two
// conferences and their eight divisions.
#pragma once

// Reads the file of the start year into the league's names; a missing file is reported
// and leaves the names as they were.
void Load_League_File();
