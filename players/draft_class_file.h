// The draft-class file "databases/rookies-%d.dat": the real rookies of a season as raw
// player records, best draft grade first, which fill the draft pool of a game that plays
// into that season.
#pragma once

constexpr int DRAFT_CLASS_FILE_RECORDS = 1000;
constexpr int DRAFT_CLASS_POOL_RECORDS = 300;

// "databases/rookies-<year>.dat".
void Get_Draft_Class_Path(int year, char* out, int size);
// Writes the class of the league's start year: its rookies best draft grade first (the
// grade, set on each, is the potential less 30, or plus 20 for a passer, within 0..125),
// at most 1,000 (more are told and left out), the file filled up with empty records.
// 0 written, 1 the file could not be created, 2 the write failed (no file is left).
// collected (may be null) receives the number of rookies written.
int Write_Draft_Class_Database(int* collected = nullptr);
// Fills the pool from the file of the season after the current one; without the file
// (for a season up to 2020) says that random rookies will be generated.
void Load_Draft_Class_Database();
