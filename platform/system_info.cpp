// The system's facts for the log header: uname and os-release.
#include "platform/system_info.h"

#include <sys/utsname.h>

#include <cstdio>
#include <cstring>

namespace {
// The value of NAME="..." in /etc/os-release, without quotes.
void Read_Distribution_Name(char* out, int size) {
    // Emptied first, so a missing file or a missing line leaves an empty name.
    out[0] = 0;
    FILE* f = std::fopen("/etc/os-release", "r");
    if (!f)
        return;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "PRETTY_NAME=", 12) != 0)
            continue;
        const char* v = line + 12;
        if (*v == '"')
            ++v;
        std::snprintf(out, (size_t)size, "%s", v);
        size_t n = std::strlen(out);
        // The opening quote was skipped above; the line end and closing quote come off here, so
        // "Abc 1" with its quotes and newline becomes Abc 1.
        while (n > 0 && (out[n - 1] == '\n' || out[n - 1] == '"'))
            out[--n] = 0;
        break;
    }
    std::fclose(f);
}
}  // namespace

SYSTEM_VERSION Get_System_Version() {
    SYSTEM_VERSION v{};
    struct utsname name;
    if (uname(&name) == 0) {
        v.platform_id = 2;
        // A release such as 6.1.0-13 gives 6, 1 and 0; numbers that are not there stay zero.
        std::sscanf(name.release, "%d.%d.%d", &v.major, &v.minor, &v.build);
    }
    Read_Distribution_Name(v.service_pack, (int)sizeof v.service_pack);
    return v;
}
