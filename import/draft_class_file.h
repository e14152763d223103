// The draft-class file "databases/rookies-%d.dat": the real rookies of a season as raw
// player records, best draft grade first, which fill the draft pool of a game that plays
// into that season.
#pragma once

constexpr int DRAFT_CLASS_FILE_RECORDS = 1000;
constexpr int DRAFT_CLASS_POOL_RECORDS = 300;

// Fills the pool from the file of the season after the current one; without the file
// (for a season up to 2020) says that random rookies will be generated.
void Load_Draft_Class_Database();
