// The first-name and last-name pools. A refill takes 100 names spread over the whole
// list file, skipping a random number of lines between two names so that the average
// gap covers the file, and then shuffles them: names come from everywhere in the list
// but in no order.
#include "players/name_pools.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/services.h"
#include "platform/files.h"

namespace {

constexpr int FIRST_NAME_SLOT = 12;
constexpr int LAST_NAME_SLOT = 20;

char first_names[NAME_POOL_SIZE][FIRST_NAME_SLOT];
char last_names[NAME_POOL_SIZE][LAST_NAME_SLOT];

// Reads one line into a slot, cut to the slot; false at the end of the file.
bool Read_Name_Line(FILE* file, char* slot, int size) {
    int length = 0;
    int c;
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (c != '\r' && length < size - 1)
            slot[length++] = static_cast<char>(c);
    }
    slot[length] = '\0';
    return any;
}

void Skip_Line(FILE* file) {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
}

void Load_Pool(const char* file_name, int line_preference, char* pool, int slot_size) {
    FILE* file = Open_Game_File(file_name, "r");
    if (file == nullptr) {
        Show_System_Error(errno, "File Error", "Couldn't open file: \"%s\"", file_name);
        return;
    }
    // The database builder stores each list's length; a league made before the lists
    // existed has none, and then the file is counted.
    int n = Get_User_Preference(line_preference);
    if (n <= 0)
        n = Count_File_Lines(file_name);
    int k = NAME_POOL_SIZE;
    for (int i = 0; i < NAME_POOL_SIZE; ++i) {
        int skip = Get_Random_Int(((n - 2) / k) * 2);
        if (skip > n - 1)
            skip = n - 1;
        for (int j = 0; j < skip; ++j) {
            Skip_Line(file);
            --n;
        }
        char* slot = pool + i * slot_size;
        if (!Read_Name_Line(file, slot, slot_size))
            slot[0] = '\0';
        --n;
        --k;
    }
    for (int j = 0; j < NAME_POOL_SIZE; ++j) {
        int r = Get_Random_Int(NAME_POOL_SIZE);
        if (r >= NAME_POOL_SIZE)
            r = NAME_POOL_SIZE - 1;
        if (r == j)
            continue;
        char held[LAST_NAME_SLOT];
        std::memcpy(held, pool + j * slot_size, static_cast<size_t>(slot_size));
        std::memcpy(pool + j * slot_size, pool + r * slot_size, static_cast<size_t>(slot_size));
        std::memcpy(pool + r * slot_size, held, static_cast<size_t>(slot_size));
    }
    std::fclose(file);
}

bool Pop_Name(char* pool, int slot_size, char* out) {
    for (int i = 0; i < NAME_POOL_SIZE; ++i) {
        char* slot = pool + i * slot_size;
        if (slot[0] == '\0')
            continue;
        std::memcpy(out, slot, static_cast<size_t>(slot_size));
        out[slot_size - 1] = '\0';
        slot[0] = '\0';
        return true;
    }
    return false;
}

} // namespace

void Load_First_Name_Pool() {
    Load_Pool(FIRST_NAME_FILE, PREFERENCE_FIRST_NAME_LINES, &first_names[0][0], FIRST_NAME_SLOT);
}

void Load_Last_Name_Pool() {
    Load_Pool(LAST_NAME_FILE, PREFERENCE_LAST_NAME_LINES, &last_names[0][0], LAST_NAME_SLOT);
}

bool Pop_First_Name(char* out) {
    return Pop_Name(&first_names[0][0], FIRST_NAME_SLOT, out);
}

bool Pop_Last_Name(char* out) {
    return Pop_Name(&last_names[0][0], LAST_NAME_SLOT, out);
}

void Get_Random_Last_Name(char* out) {
    if (Pop_Last_Name(out))
        return;
    Load_Last_Name_Pool();
    if (!Pop_Last_Name(out))
        std::strcpy(out, "Smith");
}

void Clear_Name_Pools() {
    std::memset(first_names, 0, sizeof first_names);
    std::memset(last_names, 0, sizeof last_names);
}

void Get_Name_Pools(NAME_POOLS* out) {
    static_assert(sizeof out->first == sizeof first_names && sizeof out->last == sizeof last_names);
    std::memcpy(out->first, first_names, sizeof first_names);
    std::memcpy(out->last, last_names, sizeof last_names);
}

void Set_Name_Pools(const NAME_POOLS& pools) {
    std::memcpy(first_names, pools.first, sizeof first_names);
    std::memcpy(last_names, pools.last, sizeof last_names);
}
