// The career hall-of-fame file "BrxFame.dat": kept beside the saved games and outliving
// them, read and written whole and never held in memory between uses. Besides the four
// career tables it carries the owner's name, which the league settings read and set.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr const char* FAME_FILE_NAME = "BrxFame.dat";
constexpr int FAME_FILE_SIZE = 23552;
constexpr int FAME_TABLES = 4;             // one per difficulty level
constexpr int FAME_ENTRIES_PER_TABLE = 10;
constexpr int FAME_VALUE_SLOTS = 300;
constexpr int FAME_OWNER_NAME_SIZE = 256;

#pragma pack(push, 1)
struct FAME_ENTRY {
    char manager_name[256];
    char team_name[256];
    int32_t first_year;
    int32_t last_year;
    int32_t wins;
    int32_t losses;
    int32_t ties;
    int32_t playoff_wins;
    int32_t playoff_losses;
    int32_t rating;          // tenths
    int32_t kind;            // 0 grey, 1 plain colour, 2 accent colour
    int32_t rating_bonus;
};

struct FAME_FILE {
    FAME_ENTRY tables[FAME_TABLES][FAME_ENTRIES_PER_TABLE];
    int32_t values[FAME_VALUE_SLOTS];
    char owner_name[FAME_OWNER_NAME_SIZE];
    int32_t window_rect[4];  // left, top, right, bottom
};
#pragma pack(pop)

static_assert(offsetof(FAME_ENTRY, team_name) == 256);
static_assert(offsetof(FAME_ENTRY, first_year) == 512);
static_assert(offsetof(FAME_ENTRY, rating) == 540);
static_assert(offsetof(FAME_ENTRY, rating_bonus) == 548);
static_assert(sizeof(FAME_ENTRY) == 552);
static_assert(offsetof(FAME_FILE, values) == 22080);
static_assert(offsetof(FAME_FILE, owner_name) == 23280);
static_assert(offsetof(FAME_FILE, window_rect) == 23536);
static_assert(sizeof(FAME_FILE) == FAME_FILE_SIZE);

struct FAME_BUILT_IN_CAREER {
    const char* manager_name;
    const char* team_name;
    int first_year, last_year;
    int wins, losses, ties;
    int playoff_wins, playoff_losses;
    int rating;
};
extern const FAME_BUILT_IN_CAREER FAME_BUILT_IN_CAREERS[FAME_ENTRIES_PER_TABLE];
constexpr const char* FAME_DEFAULT_OWNER_NAME = "My Name";

// At start-up: a missing file is made anew (1); an existing one is left alone (0).
int Ensure_Fame_File();
// Writes a new file: the built-in careers in all four tables, "My Name" as the owner.
int Rebuild_Fame_File();
// Reads the file, lets change() alter it and writes it back; nothing is written when the
// read failed, since a failed read's empty record would wipe the careers. 1 when written.
int Update_Fame_File(void (*change)(FAME_FILE* fame, const void* data), const void* data);

// 1 when read. The record is zeroed first, so a short file leaves the rest zero and a
// failed read (reported in a message box) leaves it all zero.
int Read_Fame_File(FAME_FILE* record);
// 1 when the whole file was written; on failure the previous file is left as it was.
int Write_Fame_File(const FAME_FILE* record);
// Stores the owner's name in the file, read first so the careers it holds are kept; 1 when
// written, 0 when the file could not be read or written.
int Store_Fame_File_Owner_Name(const char* text);

// Reads the file, stores the value in the slot (0..299) and writes it back; nothing is
// written when the file could not be read. 1 when written.
int Set_Fame_File_Value(int slot, int value);
