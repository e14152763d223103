#include "league/advanced_tools.h"

#include <filesystem>
#include <system_error>

#include "league/player.h"

int Clear_Injuries() {
    int healed = 0;
    For_Each_Valid_Player([&healed](TNUM team, INDEX slot) {
        if (Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT) > 0) {
            Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT, 0);
            ++healed;
        }
    });
    return healed;
}

void Clear_Output_Folder() {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::directory_iterator entries("Output", error);
    if (error)
        return;
    for (const fs::directory_entry& entry : entries) {
        std::error_code kind_error;
        // The entry itself is looked at: a link to a folder is removed as a link.
        fs::file_status status = entry.symlink_status(kind_error);
        if (kind_error || fs::is_directory(status))
            continue;
        std::error_code ignored;
        fs::remove(entry.path(), ignored);   // a file that cannot go is passed over
    }
}
