// The sites file's one reader.
#include "import/download_sites.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "league/text_lines.h"
#include "platform/files.h"

namespace {
std::string Trimmed(const char* text) {
    std::string s = text;
    size_t first = s.find_first_not_of(" \t");
    // Text of nothing but blanks, or none, ends here; without this test substr would be given npos
    // as its start and throw.
    if (first == std::string::npos)
        return "";
    size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// The base as kept, or "" when it is no usable address.
std::string Usable_Base(std::string base) {
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (strncasecmp(base.c_str(), "http://", 7) != 0 && strncasecmp(base.c_str(), "https://", 8) != 0)
        return "";
    size_t host = base.find("//") + 2;
    // The upper bound leaves room for the terminator, which Read_Download_Sites relies on when it
    // copies size + 1 bytes.
    if (base.size() <= host || base.size() >= (size_t)SITE_BASE_SIZE)
        return "";
    for (unsigned char c : base)
        if (c <= ' ' || c == 127)
            return "";
    return base;
}
}  // namespace

int Read_Download_Sites(DOWNLOAD_SITES* sites) {
    // Cleared before the file is opened, so both bases are empty on every early return.
    std::memset(sites, 0, sizeof *sites);
    FILE* file = Open_Game_File(DOWNLOAD_SITES_FILE, "rb");
    if (!file)
        return 0;
    char line[TEXT_BUFFER_SIZE];
    bool end = false;
    while (!end) {
        end = Read_Text_Line(line, file, (int)sizeof line) != 0;
        const char* colon = std::strchr(line, ':');
        if (!colon)
            continue;
        std::string key = Trimmed(std::string(line, (size_t)(colon - line)).c_str());
        char* target = strcasecmp(key.c_str(), "statistics") == 0 ? sites->statistics
                       : strcasecmp(key.c_str(), "contracts") == 0 ? sites->contracts
                                                                    : nullptr;
        if (!target)
            continue;
        std::string base = Usable_Base(Trimmed(colon + 1));
        // A repeated name overwrites the earlier base, even with an empty one when the later
        // address is unusable.
        std::memcpy(target, base.c_str(), base.size() + 1);
    }
    std::fclose(file);
    return 1;
}
