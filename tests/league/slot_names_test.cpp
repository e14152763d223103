// Every user-preference and universe-statistic slot is named in league/preferences.h and
// nowhere else, so two files can never give one slot different numbers unnoticed. A slot
// constant is a numeric constant named PREFERENCE_..., ..._PREFERENCE or UNIVERSE_STAT_...,
// or any numeric constant the sources pass straight to the slot accessors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The scan covers these folders and their subfolders, so a new source folder must be added here to
// be checked. Each must exist under the source root, because the directory iterator throws on a
// missing one.
const char* const FOLDERS[] = {"league", "players", "engine", "frontoffice", "season", "shell",   "news",
                               "dialogs", "setup", "reports", "import",      "tools",  "platform"};
const char* const SLOT_HEADER = "league/preferences.h";

struct Definition {
    std::string where;  // file:line
    std::string name;
};

// The line without its // comment and with its string literals emptied.
std::string Code_Of(const std::string& line) {
    std::string code;
    bool in_string = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Inside a string, a backslash skips the next character so that an escaped quote does not
        // end it, and two slashes start no comment. Both quotes are kept: Log("A = 1") becomes
        // Log("").
        if (in_string) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false, code += c;
            continue;
        }
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/')
            break;
        if (c == '"')
            in_string = true;
        code += c;
    }
    return code;
}

// A cheap look for "= <number>" before the patterns run.
bool Has_Number_After_Equals(const std::string& code) {
    for (size_t i = code.find('='); i != std::string::npos; i = code.find('=', i + 1)) {
        size_t j = code.find_first_not_of(" -", i + 1);
        if (j != std::string::npos && code[j] >= '0' && code[j] <= '9')
            return true;
    }
    // A macro has no equals sign, so any line with "define" goes on to the patterns.
    return code.find("define") != std::string::npos;
}
}  // namespace

TEST(SlotNames, PreferenceAndUniverseStatSlotsAreNamedOnlyInTheSlotHeader) {
    const std::regex numeric_constant(R"(\b([A-Z][A-Z0-9_]*)\s*=\s*-?[0-9])");
    const std::regex numeric_define(R"(#\s*define\s+([A-Z][A-Z0-9_]*)\s+\(?-?[0-9])");
    // Captures a first argument in capitals, as WEEK_SLOT in Get_User_Preference(WEEK_SLOT). The
    // closing lookahead refuses a name followed by a parenthesis, which is a macro call and not a
    // constant.
    const std::regex slot_argument(
        R"(\b(?:(?:Get|Set)_User_Preference|(?:Get|Set|Increment)_Universe_Stat)\s*\(\s*([A-Z][A-Z0-9_]*)\b(?!\s*\())");
    const std::regex slot_name(R"(^PREFERENCE_|_PREFERENCE$|^UNIVERSE_STAT_)");

    // Both collections are filled over the whole walk and compared afterwards, since a constant
    // may be defined in one file and passed as a slot in another that is read later.
    std::vector<Definition> definitions;
    std::set<std::string> passed_as_slot;
    size_t files = 0;
    for (const char* folder : FOLDERS) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(REVIZ_SOURCE_DIR) / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            ++files;
            // The generic form uses forward slashes on every platform, which the comparison with
            // SLOT_HEADER needs.
            const std::string file = fs::relative(entry.path(), REVIZ_SOURCE_DIR).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string code = Code_Of(line);
                if (code.find("_User_Preference") != std::string::npos || code.find("_Universe_Stat") != std::string::npos)
                    for (std::sregex_iterator m(code.begin(), code.end(), slot_argument), end; m != end; ++m)
                        passed_as_slot.insert((*m)[1]);
                // The slot header may define slots, so its definitions are skipped, but calls in
                // it have already been collected above.
                if (file == SLOT_HEADER || !Has_Number_After_Equals(code))
                    continue;
                for (const std::regex* pattern : {&numeric_constant, &numeric_define})
                    for (std::sregex_iterator m(code.begin(), code.end(), *pattern), end; m != end; ++m)
                        definitions.push_back({file + ":" + std::to_string(number), (*m)[1]});
            }
        }
    }
    // Without these two checks the test would pass when no source was found or the argument
    // pattern matched nothing.
    ASSERT_GT(files, 100u) << "the sources were not found under " << REVIZ_SOURCE_DIR;
    ASSERT_TRUE(passed_as_slot.count("PREFERENCE_USER_TEAM")) << "the slot arguments were not recognised";

    // Names are matched without regard to file or scope. ADD_FAILURE does not stop the test, so
    // one run lists every misplaced definition.
    for (const Definition& d : definitions)
        if (std::regex_search(d.name, slot_name) || passed_as_slot.count(d.name))
            ADD_FAILURE() << d.where << ": " << d.name << " names a preference or universe-statistic slot; name it in "
                          << SLOT_HEADER << " instead";
}
