// Reading and writing "BrxFame.dat" whole. The file holds careers that no saved game
// can restore, so it is replaced only by a complete new copy: written beside it, flushed
// to disk, then renamed over it.
#include "news/fame_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "league/log.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "platform/files.h"

namespace {
// Store_Fame_File_Owner_Name and Set_Fame_File_Value each alter one field through
// Update_Fame_File, which reads the whole record, hands it to a callback and passes the result to
// Write_Fame_File. Rebuild_Fame_File fills a fresh record instead and writes it without reading.
// The functions share no state but the file itself, so each change starts from what is on disk.
const char* const TEMPORARY_SUFFIX = ".new";

void Report_Write_Failure(int error_code) {
    Log_Error("Unable to write to file \"BrxFame.dat\"\n\nError: %s\n\nMake sure the file is not marked READ-ONLY.",
              std::strerror(error_code));
}
}  // namespace

int Read_Fame_File(FAME_FILE* record) {
    std::memset(record, 0, sizeof *record);
    FILE* file = Open_Game_File(FAME_FILE_NAME, "rb");
    if (!file) {
        Show_System_Error(errno, "File Error", "Could not open \"BrxFame.dat\" for reading.");
        return 0;
    }
    size_t got = std::fread(record, 1, sizeof *record, file);
    // Kept before fclose, which may overwrite errno.
    int error_code = errno;
    std::fclose(file);
    // A file shorter than the record still counts as read; the next write brings it to the full
    // 23552 bytes.
    if (got == 0) {
        std::memset(record, 0, sizeof *record);
        Show_System_Error(error_code, "File Error", "Could read from \"BrxFame.dat\".");
        return 0;
    }
    return 1;
}

int Write_Fame_File(const FAME_FILE* record) {
    std::string target = Resolve_Game_Path(FAME_FILE_NAME);
    // A file the user marked read-only stays untouched, although a rename could replace it.
    if (Game_File_Exists(FAME_FILE_NAME) && ::access(target.c_str(), W_OK) != 0) {
        Report_Write_Failure(errno);
        return 0;
    }
    // The copy lies in the target's own directory, so the rename stays within one file system.
    std::string temporary = target + TEMPORARY_SUFFIX;
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        Report_Write_Failure(errno);
        return 0;
    }
    bool written = std::fwrite(record, 1, sizeof *record, file) == sizeof *record;
    // fflush hands stdio's buffer to the system before fsync forces it to disk; the other way
    // round, buffered bytes would miss the sync.
    written = written && std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    int error_code = errno;
    // fclose stands first in the condition so that the file is closed after a failed write too.
    written = (std::fclose(file) == 0) && written;
    if (written && !Rename_Game_File(temporary.c_str(), target.c_str())) {
        error_code = errno;
        written = false;
    }
    if (!written) {
        std::remove(temporary.c_str());
        Report_Write_Failure(error_code);
        return 0;
    }
    return 1;
}

int Update_Fame_File(void (*change)(FAME_FILE* fame, const void* data), const void* data) {
    FAME_FILE fame;
    // Writing back a file that could not be read would wipe the careers it holds.
    if (!Read_Fame_File(&fame))
        return 0;
    // The callback cannot refuse: whatever it leaves in the record is written. It runs before this
    // function returns, so data may point to the caller's locals.
    change(&fame, data);
    return Write_Fame_File(&fame);
}

int Store_Fame_File_Owner_Name(const char* text) {
    return Update_Fame_File(
        [](FAME_FILE* fame, const void* data) {
            // Cleared first, so the tail of a longer old name does not stay in the file behind a
            // shorter new one.
            std::memset(fame->owner_name, 0, sizeof fame->owner_name);
            safe_strncpy(fame->owner_name, static_cast<const char*>(data), FAME_OWNER_NAME_SIZE);
        },
        text);
}

int Rebuild_Fame_File() {
    Log_Message("Rebuilding permanent file.");
    FAME_FILE fame;
    std::memset(&fame, 0, sizeof fame);
    // The four tables get the same ten careers in the same order, highest rating first, which
    // Insert_Fame_Entry relies on to find a place.
    for (auto& table : fame.tables)
        for (int i = 0; i < FAME_ENTRIES_PER_TABLE; ++i) {
            const FAME_BUILT_IN_CAREER& c = FAME_BUILT_IN_CAREERS[i];
            FAME_ENTRY& e = table[i];
            safe_strncpy(e.manager_name, c.manager_name, (int)sizeof e.manager_name);
            safe_strncpy(e.team_name, c.team_name, (int)sizeof e.team_name);
            e.first_year = c.first_year;
            e.last_year = c.last_year;
            e.wins = c.wins;
            e.losses = c.losses;
            e.ties = c.ties;
            e.playoff_wins = c.playoff_wins;
            e.playoff_losses = c.playoff_losses;
            e.rating = c.rating;
            e.kind = 2;
            e.rating_bonus = 0;
        }
    safe_strncpy(fame.owner_name, FAME_DEFAULT_OWNER_NAME, FAME_OWNER_NAME_SIZE);
    return Write_Fame_File(&fame);
}

int Ensure_Fame_File() {
    if (Game_File_Exists(FAME_FILE_NAME))
        return 0;
    Rebuild_Fame_File();
    return 1;
}

int Set_Fame_File_Value(int slot, int value) {
    // Checked here because the callback below indexes values without a test of its own.
    if (slot < 0 || slot >= FAME_VALUE_SLOTS)
        return 0;
    // Carries slot and value through the single data pointer; a lambda that captured them could
    // not be passed as a plain function pointer.
    struct Slot_Value {
        int slot, value;
    } change{slot, value};
    return Update_Fame_File(
        [](FAME_FILE* fame, const void* data) {
            const Slot_Value* c = static_cast<const Slot_Value*>(data);
            fame->values[c->slot] = c->value;
        },
        &change);
}
