// The downloader's scanning and fetching primitives.
#include "import/download_pages.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <unordered_map>
#include <vector>

#include "league/log.h"
#include "platform/download.h"
#include "platform/files.h"
#include "players/line_reader.h"

namespace {
// Indexed by the game's team number, 0 to 31, so the order must stay as it is; Get_Site_Team_Code
// does the range check.
constexpr const char* SITE_TEAM_CODES[32] = {
    "crd", "atl", "rav", "buf", "car", "chi", "cin", "cle", "dal", "den", "det",
    "gnb", "htx", "clt", "jax", "kan", "rai", "sdg", "ram", "mia", "min", "nwe",
    "nor", "nyg", "nyj", "phi", "pit", "sfo", "sea", "tam", "oti", "was"};
constexpr int FETCH_ATTEMPTS = 5;
constexpr int MAX_LINES_WITHOUT_TEXT = 1000001;

// The run's keys, lower-cased, in the order met.
std::vector<std::string> keys;
// Maps a lower-cased key to its index in `keys`. Both are filled and cleared together; if they
// drifted apart, a key's number would no longer match its place.
std::unordered_map<std::string, int> key_places;
DOWNLOAD_COUNTS counts;

const char* Find_No_Case(const char* text, const char* what) { return strcasestr(text, what); }
}  // namespace

// The line is searched before the end flag is looked at, so text on a last line that arrives
// together with the end of the file is still found. The file stays just past the matching line,
// which lets callers chain searches or go on reading from there.
int Find_Line_Containing(const char* file_name, char* line, FILE* file, const char* text) {
    for (int n = 0; n < MAX_LINES_WITHOUT_TEXT; ++n) {
        int end = Read_Line_Limit(file_name, line, file, PAGE_LINE_LIMIT);
        if (std::strstr(line, text))
            return 1;
        if (end)
            return 0;
    }
    return 0;
}

// Works in place because the write position can't pass the read position. "a<b>c" becomes "ac". A
// "<" that is never closed drops the rest of the text. The buffer needs STRIPPED_TEXT_LIMIT + 1
// bytes at most.
int Strip_HTML_Tags(char* text) {
    int out = 0;
    bool in_tag = false;
    for (const char* c = text; *c && out < STRIPPED_TEXT_LIMIT; ++c) {
        if (in_tag) {
            in_tag = *c != '>';
            continue;
        }
        if (*c == '<') {
            in_tag = true;
            continue;
        }
        text[out++] = *c;
    }
    text[out] = '\0';
    return out;
}

// Callers walk a row by adding the returned offset to their pointer until it is 0. For
// "<td>5</td>" the "/" stands at 6, so the result is 10, the first character after the cell.
int Get_Next_Table_Cell(char* cell, const char* line) {
    cell[0] = '\0';
    // strnlen looks at six characters at most, so this test stays cheap on a long line.
    if (strnlen(line, 6) <= 5)
        return 0;
    const char* start = line;
    // Passes over other tags that begin with "<t", such as "<tr>". Reading start[2] is within the
    // string, as at worst it is the terminator.
    while ((start = std::strstr(start, "<t")) && start[2] != 'h' && start[2] != 'd')
        start += 2;
    if (!start)
        return 0;
    // The first "/th>" or "/td>" after the start, in one pass (a long row is walked cell
    // by cell, so each cell's search stops at its own end).
    const char* end = start;
    // The tests run left to right and stop at the first mismatch, so a "/" near the end of the
    // line is not read past the terminator.
    while ((end = std::strchr(end, '/')) && !(end[1] == 't' && (end[2] == 'h' || end[2] == 'd') && end[3] == '>'))
        ++end;
    if (!end) {
        Log_Message("Couldn't find end of HTML table cell in the following line: %s", line);
        return 0;
    }
    end += 4;
    size_t length = (size_t)(end - start);
    // Only the copy is shortened to fit `cell`; the offset returned below still covers the whole
    // cell, so the walk goes on at the right place.
    if (length > (size_t)PAGE_LINE_LIMIT - 1)
        length = (size_t)PAGE_LINE_LIMIT - 1;
    std::memcpy(cell, start, length);
    cell[length] = '\0';
    return (int)(end - line);
}

// After the three cuts the text ends before whichever separator came first: "LB/DE" becomes "LB".
// Text that starts with a separator becomes empty. Digits and blanks are then squeezed out in
// place.
int Clean_Position_Text(char* text) {
    for (const char* cut : {"/", ",", "-"})
        if (char* at = std::strstr(text, cut))
            *at = '\0';
    int out = 0;
    for (const char* c = text; *c; ++c)
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z'))
            text[out++] = *c;
    text[out] = '\0';
    return out;
}

const char* Get_Site_Team_Code(int team) { return team >= 0 && team < 32 ? SITE_TEAM_CODES[team] : ""; }

int Get_Download_Player_Number(const char* key, bool* is_new) {
    std::string lower = key;
    // The cast matters: std::tolower is undefined for a negative char other than EOF.
    for (char& c : lower)
        c = (char)std::tolower((unsigned char)c);
    auto found = key_places.find(lower);
    *is_new = found == key_places.end();
    if (!*is_new)
        return 1000 + found->second;
    // The key is appended first, so size - 1 is its own index. The first key of a run gets 1000,
    // the second 1001, and a repeated key gets its earlier number back.
    keys.push_back(lower);
    key_places.emplace(lower, (int)keys.size() - 1);
    return 1000 + (int)keys.size() - 1;
}

void Clear_Download_Player_Keys() {
    keys.clear();
    key_places.clear();
}

int Download_File_From_URL(const char* file, const char* address) {
    DOWNLOAD_RESULT result = DOWNLOAD_OK;
    int code = 0;
    for (int attempt = 0; attempt < FETCH_ATTEMPTS; ++attempt) {
        // Each attempt counts as a request, while `failed` rises once per call, after the last
        // attempt. `result` and `code` therefore describe the final attempt when the message is
        // logged.
        ++counts.requests;
        result = Download_Url_To_File(address, file, &code);
        if (result == DOWNLOAD_OK)
            return 1;
    }
    ++counts.failed;
    if (result == DOWNLOAD_OUT_OF_MEMORY)
        Log_Message("Download_File_From_URL(%s,%s) failed:\n\nThe buffer length is invalid, or there is insufficient "
                    "memory to complete the operation.",
                    file, address);
    else if (result == DOWNLOAD_RESOURCE_INVALID)
        Log_Message("Download_File_From_URL(%s,%s) failed:\n\nThe specified resource or callback interface was invalid.",
                    file, address);
    else
        Log_Message("Download_File_From_URL(%s,%s) failed:\n\nUnknown error #: %d.", file, address, code);
    return 0;
}

int Get_Page_Image_Address(const char* page, char* address, int size) {
    address[0] = '\0';
    FILE* file = Open_Game_File(page, "rb");
    if (!file)
        return 0;
    std::vector<char> line(PAGE_LINE_LIMIT);
    int found = Find_Line_Containing(page, line.data(), file, "og:image");
    std::fclose(file);
    if (!found)
        return 0;
    const char* url = Find_No_Case(line.data(), "url=http");
    if (!url)
        return 0;
    // Skips "url=" so that the copy starts at "http". Room for the terminator is kept by stopping
    // at size - 1.
    int out = 0;
    for (const char* c = url + 4; *c && out < size - 1; ++c)
        if (*c != '"' && *c != '>')
            address[out++] = *c;
    address[out] = '\0';
    // The search only proved that the text starts with "http", so the full scheme is checked here,
    // and anything else leaves an empty address.
    if (strncasecmp(address, "http://", 7) != 0 && strncasecmp(address, "https://", 8) != 0) {
        address[0] = '\0';
        return 0;
    }
    return 1;
}

int Download_Page_Image(const char* page, const char* file) {
    // A picture already present returns 0 like a failure, so callers that count on 1 count new
    // pictures only.
    if (Game_File_Exists(file))
        return 0;
    char address[PAGE_PATH_SIZE * 4];
    if (!Get_Page_Image_Address(page, address, (int)sizeof address))
        return 0;
    return Download_File_From_URL(file, address);
}

DOWNLOAD_COUNTS& Download_Counts() { return counts; }

// `out` must hold count + 1 bytes. With marker "/years/", offset 7 and count 4, a line holding
// "/years/1998/" gives "1998".
void Get_Marked_Value(const char* line, const char* marker, int offset, int count, char stop, char* out) {
    out[0] = '\0';
    const char* at = std::strstr(line, marker);
    if (!at)
        return;
    size_t available = std::strlen(at);
    // The marker may stand so near the end of the line that the offset would jump past the
    // terminator; the value is then empty.
    if ((size_t)offset >= available)
        return;
    at += offset;
    int n = 0;
    // Passing '\0' as `stop` means no stop character, because the end of the line already ends the
    // loop.
    while (n < count && at[n] && at[n] != stop)
        ++n;
    std::memcpy(out, at, (size_t)n);
    out[n] = '\0';
}

long long Read_Saturated_Long(const char* text) {
    return std::strtoll(text, nullptr, 10);  // held at LLONG_MIN / LLONG_MAX
}

int Read_Saturated_Int(const char* text) {
    // Goes through the wider type so that a value too big for int is held at the limit instead of
    // wrapping: "99999999999" gives INT_MAX. Text without a number gives 0.
    long long value = Read_Saturated_Long(text);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : (int)value;
}

