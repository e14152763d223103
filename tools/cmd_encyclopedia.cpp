// reviz-tool's encyclopedia commands: the export run headless in the working directory
// (export-encyclopedia) and a link check of an exported site as a browser resolves its
// links (check-links).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "league/savefile.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "reports/encyclopedia_export.h"
#include "reports/export_settings.h"
#include "reports/template_vars.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
namespace fs = std::filesystem;

// Begins with the command's name because Usage prints the text whole; the registration at the end
// of the file skips the name by a fixed offset.
const char* const EXPORT_USAGE =
    "export-encyclopedia FILE --out DIR [--design NAME] [--answer ok|cancel] [--date YYYY-MM-DD]";
const char* const CHECK_USAGE = "check-links DIR";

// Returns the exit code for bad arguments, so a caller can print and leave in one statement.
int Usage(const char* usage) {
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

// The extra %c catches anything after the day: "2024-01-15" fills three values and passes,
// "2024-01-15x" fills four and is refused, "2024-01" fills only two. The day is checked against 31
// whatever the month.
bool Read_Date(const std::string& text, int* year, int* month, int* day) {
    char tail = 0;
    return std::sscanf(text.c_str(), "%4d-%2d-%2d%c", year, month, day, &tail) == 3 && *month >= 1 &&
           *month <= 12 && *day >= 1 && *day <= 31;
}

// Exit code 2 means bad arguments; 1 means that the league did not load or that some pages could
// not be written. A cancelled export counts as success.
int Export_Command(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--out", TOOL_TEXT, 0, 0},
                         {"--design", TOOL_TEXT, 0, 0},
                         {"--answer", TOOL_TEXT, 0, 0},
                         {"--date", TOOL_TEXT, 0, 0}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1 || !Has_Tool_Option(parsed, "--out"))
        return Usage(EXPORT_USAGE);
    std::string answer = Has_Tool_Option(parsed, "--answer") ? Get_Tool_Text(parsed, "--answer") : "ok";
    if (answer != "ok" && answer != "cancel")
        return Usage(EXPORT_USAGE);
    // Without --date the three zeros are handed to Set_Template_Date as they are.
    int year = 0, month = 0, day = 0;
    if (Has_Tool_Option(parsed, "--date") && !Read_Date(Get_Tool_Text(parsed, "--date"), &year, &month, &day)) {
        std::fprintf(stderr, "export-encyclopedia: bad date %s\n", Get_Tool_Text(parsed, "--date").c_str());
        return 2;
    }
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    // Date, folder and message box answer are set outside the export call, so all three must be in
    // place before it runs; the answer has to be waiting when the export asks.
    Set_Template_Date(year, month, day);
    Set_Export_Folder(Get_Tool_Text(parsed, "--out").c_str());
    Queue_Message_Box_Answer(answer == "ok" ? IDOK : IDCANCEL);
    std::string design = Has_Tool_Option(parsed, "--design") ? Get_Tool_Text(parsed, "--design") : "default.css";
    Export_Html_Encyclopedia(nullptr, design.c_str());
    const ENCYCLOPEDIA_RESULT& r = Get_Last_Encyclopedia_Result();
    std::printf("folder: %s\n", Get_Export_Folder());
    if (r.cancelled) {
        std::printf("cancelled: 1\n");
        return 0;
    }
    int pages = 0;
    // The template names and the written counts are indexed in step. The label is the name up to
    // its first dot, or the whole name if it has none.
    for (int i = 0; i < 13; ++i) {
        std::string name = ENCYCLOPEDIA_TEMPLATES[i];
        std::printf("%s: %d\n", name.substr(0, name.find('.')).c_str(), r.written[i]);
        pages += r.written[i];
    }
    std::printf("pages: %d\n", pages);
    std::printf("failed: %d\n", r.failed);
    std::printf("left-out: %d\n", r.left_out);
    std::printf("progress-total: %d\n", r.progress_total);
    // Tested after the counts are printed, so they can be read even when the exit code is 1.
    if (r.failed > 0) {
        std::fprintf(stderr, "export-encyclopedia: %d pages could not be written into \"%s\"\n", r.failed,
                     Get_Export_Folder());
        return 1;
    }
    return 0;
}

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, and
// so a page without links.
std::string Read_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The word must be given in lower case, since only the text is lowered. The length test keeps the
// loop inside the text, and the cast is needed because tolower does not take negative values,
// which bytes above 127 can be.
bool Starts_With_Case(const std::string& text, size_t at, const char* word) {
    size_t n = std::strlen(word);
    if (at + n > text.size())
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)text[at + i]) != word[i])
            return false;
    return true;
}

// The values of every href= and src= attribute, in page order; images are the src ones.
void Collect_Links(const std::string& page, std::vector<std::pair<std::string, bool>>* links) {
    // Works on the raw text without parsing tags. The test for a blank before the name passes over
    // longer names such as "data-src=".
    for (size_t at = 0; at < page.size(); ++at) {
        bool image;
        size_t n;
        if (Starts_With_Case(page, at, "href=")) {
            image = false;
            n = 5;
        } else if (Starts_With_Case(page, at, "src=")) {
            image = true;
            n = 4;
        } else {
            continue;
        }
        // An attribute name starts after a blank.
        if (at > 0 && !std::isspace((unsigned char)page[at - 1]))
            continue;
        size_t start = at + n;
        if (start >= page.size())
            break;
        char quote = page[start];
        size_t end;
        // A quoted value runs to the next quote of the same kind, so the other kind may stand
        // inside it; an unquoted one ends at a blank or ">".
        if (quote == '"' || quote == '\'') {
            ++start;
            end = page.find(quote, start);
        } else {
            end = page.find_first_of(" \t\r\n>", start);
        }
        if (end == std::string::npos)
            end = page.size();
        links->push_back({page.substr(start, end - start), image});
        // Goes on from the end of the value, so text inside a link is not searched for further
        // attributes.
        at = end;
    }
}

// Gives -1 for a character that is no hex digit, which Resolve_Link uses to tell a real percent
// code from a plain "%".
int Hex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = (char)std::tolower((unsigned char)c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The file a link of the page reaches, or "" for a link that leaves the site (a scheme) or
// stays on the page.
std::string Resolve_Link(const fs::path& page, std::string link) {
    // A colon marks a scheme only when no slash comes before it: "mailto:x" leaves the site,
    // "a/b:c" is a path.
    size_t colon = link.find(':');
    size_t slash = link.find_first_of("/\\");
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
        return "";   // http:, https:, mailto:, javascript: ...
    // "teams.htm#top" becomes "teams.htm", and "#top" becomes empty, which means the same page.
    link = link.substr(0, link.find_first_of("#?"));
    if (link.empty())
        return "";
    for (char& c : link)
        if (c == '\\')
            c = '/';
    // An "&" of a name stands in the attribute as "&amp;".
    for (size_t at = link.find("&amp;"); at != std::string::npos; at = link.find("&amp;", at + 1))
        link.erase(at + 1, 4);
    // The page is windows-1252: its bytes become characters, a path is asked for in UTF-8.
    link = Cp1252_To_Utf8(link);
    // Percent codes are undone after the conversion, so their bytes are taken as UTF-8 already;
    // converting afterwards would encode them twice.
    std::string decoded;
    for (size_t i = 0; i < link.size(); ++i) {
        // "%20" gives 2 * 16 + 0 = 32, a blank. A "%" without two hex digits after it, as in
        // "100%", is kept as it stands.
        if (link[i] == '%' && i + 2 < link.size() + 0 && Hex(link[i + 1]) >= 0 && Hex(link[i + 2]) >= 0) {
            decoded += (char)(Hex(link[i + 1]) * 16 + Hex(link[i + 2]));
            i += 2;
        } else {
            decoded += link[i];
        }
    }
    // A leading slash means the root of the file system, not the exported folder. Otherwise the
    // page's own folder is the base: "../index.htm" in out/teams/a.htm gives out/index.htm, worked
    // out from the text without touching the disk.
    fs::path target = decoded[0] == '/' ? fs::path(decoded) : page.parent_path() / decoded;
    return target.lexically_normal().string();
}

int Check_Links_Command(const std::vector<std::string>& args) {
    if (args.size() != 1)
        return Usage(CHECK_USAGE);
    fs::path root = args[0];
    // Needed before the walk, as the directory iterator throws on a path it cannot open as a
    // folder.
    if (!fs::is_directory(root)) {
        std::fprintf(stderr, "check-links: %s is not a folder\n", args[0].c_str());
        return 2;
    }
    std::vector<fs::path> pages;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string ext = entry.path().extension().string();
        for (char& c : ext)
            c = (char)std::tolower((unsigned char)c);
        if (entry.is_regular_file() && (ext == ".htm" || ext == ".html"))
            pages.push_back(entry.path());
    }
    // The order of a directory walk is unspecified; sorting makes the report the same from run to
    // run.
    std::sort(pages.begin(), pages.end());
    long links = 0, images = 0;
    std::vector<std::string> broken;
    for (const fs::path& page : pages) {
        std::vector<std::pair<std::string, bool>> found;
        Collect_Links(Read_File(page), &found);
        for (const auto& [link, image] : found) {
            // Counts every link found, also those that leave the site and are not checked.
            ++(image ? images : links);
            std::string target = Resolve_Link(page, link);
            // Only a regular file will do, so a link to a folder is reported as broken. A target
            // missing from several links is listed once for each.
            if (!target.empty() && !fs::is_regular_file(target))
                broken.push_back(fs::relative(page, root).string() + " -> " + link);
        }
    }
    std::printf("pages: %zu\n", pages.size());
    std::printf("links: %ld\n", links);
    std::printf("images: %ld\n", images);
    std::printf("broken: %zu\n", broken.size());
    for (const std::string& line : broken)
        std::printf("broken-link: %s\n", line.c_str());
    return broken.empty() ? 0 : 1;
}
}  // namespace

// The offset skips "export-encyclopedia " (19 letters and signs plus the blank), and 12 below
// skips "check-links "; both must change with the names.
Tool_Command export_encyclopedia("export-encyclopedia", EXPORT_USAGE + 20, Export_Command);
Tool_Command check_links("check-links", CHECK_USAGE + 12, Check_Links_Command);
