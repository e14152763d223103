// The first-name and last-name pools. A refill takes 100 names spread over the whole
// list file, skipping a random number of lines between two names so that the average
// gap covers the file, and then shuffles them: names come from everywhere in the list
// but in no order.
#include "players/name_pools.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// A name list as its pool reads it: every line once, cut to the slot (carriage returns
// dropped), so a refill never goes back to the file. Read again only when the file changed.
struct Name_List {
    bool read = false;
    std::string path;                // absolute
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified = {};
    std::string text;                // the cut lines, each followed by a NUL
    std::vector<uint32_t> starts;    // where each line begins in text
    int newlines = 0;                // the file's line count as the file counter gives it, less one
};

Name_List first_list;
Name_List last_list;

bool Same_File(const Name_List& list, const std::string& path, const struct stat& st) {
    return list.read && list.path == path && list.device == st.st_dev && list.inode == st.st_ino &&
           list.size == st.st_size &&
           list.modified.tv_sec == st.st_mtim.tv_sec && list.modified.tv_nsec == st.st_mtim.tv_nsec;
}

void Read_Name_List(const char* file_name, FILE* file, int slot_size, Name_List* list) {
    std::error_code error;
    std::string path = std::filesystem::absolute(Resolve_Game_Path(file_name), error).string();
    struct stat st = {};
    bool known = !error && ::fstat(fileno(file), &st) == 0;
    if (known && Same_File(*list, path, st))
        return;
    list->text.clear();
    list->starts.clear();
    list->newlines = 0;
    char buffer[65536];
    size_t got;
    bool in_line = false;
    int length = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        for (size_t i = 0; i < got; ++i) {
            char c = buffer[i];
            if (!in_line) {
                list->starts.push_back(static_cast<uint32_t>(list->text.size()));
                in_line = true;
                length = 0;
            }
            if (c == '\n') {
                list->text.push_back('\0');
                in_line = false;
                ++list->newlines;
            } else if (c != '\r' && length < slot_size - 1) {
                list->text.push_back(c);
                ++length;
            }
        }
    if (in_line)
        list->text.push_back('\0');
    list->read = known;
    list->path = path;
    list->device = st.st_dev;
    list->inode = st.st_ino;
    list->size = st.st_size;
    list->modified = st.st_mtim;
}

void Load_Pool(const char* file_name, int line_preference, char* pool, int slot_size, Name_List* list) {
    FILE* file = Open_Game_File(file_name, "r");
    if (file == nullptr) {
        Show_System_Error(errno, "File Error", "Couldn't open file: \"%s\"", file_name);
        return;
    }
    Read_Name_List(file_name, file, slot_size, list);
    // The database builder stores each list's length; a league made before the lists
    // existed has none, and then the file is counted.
    int n = Get_User_Preference(line_preference);
    if (n <= 0)
        n = list->newlines + 1;
    const int64_t lines = static_cast<int64_t>(list->starts.size());
    int64_t next = 0;  // the line the file would be read at
    int k = NAME_POOL_SIZE;
    for (int i = 0; i < NAME_POOL_SIZE; ++i) {
        int skip = Get_Random_Int(((n - 2) / k) * 2);
        if (skip > n - 1)
            skip = n - 1;
        if (skip > 0) {
            next = std::min(next + skip, lines);
            n -= skip;
        }
        char* slot = pool + i * slot_size;
        if (next < lines) {
            const char* name = list->text.c_str() + list->starts[static_cast<size_t>(next++)];
            std::memcpy(slot, name, std::strlen(name) + 1);
        } else {
            slot[0] = '\0';
        }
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
    Load_Pool(FIRST_NAME_FILE, PREFERENCE_FIRST_NAME_LINES, &first_names[0][0], FIRST_NAME_SLOT, &first_list);
}

void Load_Last_Name_Pool() {
    Load_Pool(LAST_NAME_FILE, PREFERENCE_LAST_NAME_LINES, &last_names[0][0], LAST_NAME_SLOT, &last_list);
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
    first_list.read = false;
    last_list.read = false;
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
