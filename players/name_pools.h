// The first-name and last-name pools: 100 names of each drawn from "names\first.txt" and
// "names\last.txt", spread over the whole file and shuffled, popped one at a time by
// player creation and by the league's name accessors. Kept in memory, never saved; so are
// the lists' lines, each cut to its pool's slot (11 and 19 characters).
#pragma once

constexpr int NAME_POOL_SIZE = 100;
constexpr const char* FIRST_NAME_FILE = "names\\first.txt";
constexpr const char* LAST_NAME_FILE = "names\\last.txt";

void Load_First_Name_Pool();
void Load_Last_Name_Pool();
// Take the first name left in the pool: true and the name (12 bytes), false when empty.
bool Pop_First_Name(char* out);
bool Pop_Last_Name(char* out);
// A popped last name (20 bytes), refilling the pool once; "Smith" when nothing comes.
void Get_Random_Last_Name(char* out);
// Empties both pools and forgets the lists read for them, so the next refill reads the
// files again (the start of a run; tests). A refill otherwise reads a list file only when
// it changed since the last.
void Clear_Name_Pools();

// Both pools as they stand, for work that plays on and then puts the league back (the
// season simulator): an empty pool refills with random draws, so the pools are part of
// the state a replay starts from.
struct NAME_POOLS {
    char first[NAME_POOL_SIZE][12];
    char last[NAME_POOL_SIZE][20];
};
void Get_Name_Pools(NAME_POOLS* out);
void Set_Name_Pools(const NAME_POOLS& pools);
