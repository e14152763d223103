// The box score and the recap of a played game in a real browser. Headless Chromium must
// build from each page the tables it was written as: the same elements and texts in the
// same order, so that nothing was moved out of a table or invented or dropped by the
// parser's repairs (which it does silently). The game folder supplies the style sheet; the
// only console message allowed is a missing wallpaper or logo picture. Skipped where
// Chromium is not installed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
constexpr const char* CHROMIUM = "/usr/bin/chromium";

struct Browser_Result {
    int status = -1;
    std::string dom;
    std::vector<std::string> console;  // the pages' console messages
};

Browser_Result Dump_Dom(const std::filesystem::path& page, const Scoped_Work_Dir& dir) {
    std::string profile = dir.File("chromium-profile");
    std::string log = dir.File("chromium.log");
    std::string command = std::string("timeout 120 ") + CHROMIUM +
                          " --headless --no-sandbox --disable-gpu --disable-background-networking"
                          " --disable-component-update --disable-sync --no-first-run --user-data-dir=" +
                          profile + " --enable-logging=stderr --v=0 --dump-dom 'file://" + page.string() + "' 2>" + log;
    Browser_Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.dom.append(buffer, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(Read_Whole_File(log));
    for (std::string line; std::getline(lines, line);)
        if (line.find(":CONSOLE") != std::string::npos)
            result.console.push_back(line);
    return result;
}

bool Is_Missing_Picture(const std::string& console_line) {
    size_t open = console_line.find('"');
    size_t close = console_line.find("\", source:");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return false;
    std::string message = console_line.substr(open + 1, close - open - 1);
    bool failed_load = message.find("Failed to load") != std::string::npos ||
                       message.find("ERR_FILE_NOT_FOUND") != std::string::npos;
    return failed_load && (message.find("wallpaper") != std::string::npos || message.find("ogos") != std::string::npos);
}

std::string Latin1_To_Utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string Decode_Text(const std::string& raw) {
    static const std::pair<const char*, const char*> ENTITIES[] = {
        {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}};
    std::string text = raw;
    for (const auto& [entity, value] : ENTITIES)
        for (size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::strlen(entity), value);
    std::string collapsed;
    bool space = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            space = !collapsed.empty();
            continue;
        }
        if (space)
            collapsed += ' ';
        space = false;
        collapsed += c;
    }
    return collapsed;
}

// The page as the parser meets it: each start tag's name and each run of text, in order,
// leaving out the tags a parser supplies by itself (html, head, body, tbody) and what the
// title, style and script elements hold.
std::vector<std::string> Page_Outline(const std::string& html) {
    std::vector<std::string> outline;
    std::string skip_until;
    size_t at = 0;
    while (at < html.size()) {
        if (html[at] != '<') {
            size_t end = html.find('<', at);
            if (end == std::string::npos)
                end = html.size();
            std::string text = Decode_Text(html.substr(at, end - at));
            if (skip_until.empty() && !text.empty())
                outline.push_back("text " + text);
            at = end;
            continue;
        }
        size_t end = html.find('>', at);
        if (end == std::string::npos)
            break;
        std::string tag = html.substr(at + 1, end - at - 1);
        at = end + 1;
        bool closing = !tag.empty() && tag[0] == '/';
        std::string name;
        for (size_t i = closing ? 1 : 0; i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])); ++i)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
        if (!skip_until.empty()) {
            if (closing && name == skip_until)
                skip_until.clear();
            continue;
        }
        if (closing || name.empty() || name == "html" || name == "head" || name == "body" || name == "tbody")
            continue;
        if (name == "title" || name == "style" || name == "script")
            skip_until = name;
        outline.push_back("<" + name);
    }
    return outline;
}

// "" when the two outlines agree, else where they part.
std::string Compare_Outlines(const std::vector<std::string>& written, const std::vector<std::string>& parsed) {
    size_t n = 0;
    while (n < written.size() && n < parsed.size() && written[n] == parsed[n])
        ++n;
    if (n == written.size() && n == parsed.size())
        return "";
    auto around = [n](const std::vector<std::string>& outline) {
        std::string text;
        for (size_t i = n >= 3 ? n - 3 : 0; i < outline.size() && i < n + 3; ++i)
            text += (i == n ? " >>" : " | ") + outline[i];
        return text;
    };
    return "item " + std::to_string(n) + "\n  written:" + around(written) + "\n  parsed: " + around(parsed);
}

// The one file of the folder whose name starts so ("" when none or several).
std::string Find_Page(const std::filesystem::path& folder, const std::string& start) {
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(start, 0) == 0) {
            if (!found.empty())
                return "";
            found = "Output/" + name;
        }
    }
    return found;
}

size_t Count_Tables(const std::vector<std::string>& outline) {
    size_t n = 0;
    for (const std::string& item : outline)
        n += item == "<table";
    return n;
}
}  // namespace

TEST(GamePagesRender, BoxScoreAndRecapParseAsWritten) {
    if (!std::filesystem::exists(CHROMIUM))
        GTEST_SKIP() << CHROMIUM << " is not installed";
    Scoped_Work_Dir dir;
    std::string league = dir.File("league.brx");
    ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 4 " + league).status, 0);
    ASSERT_EQ(Run_Tool("play-game " + league + " --home 1 --visitor 2 --seed 9 --week 2 --files").status, 0);
    std::filesystem::create_directories(dir.Path() / "HTML_Templates" / "CSS");
    std::filesystem::copy_file(std::string(REVIZ_SOURCE_DIR) + "/data/game/HTML_Templates/CSS/styles.css",
                               dir.Path() / "HTML_Templates" / "CSS" / "styles.css");
    // A page the parser has to repair: a word between a row and its cells, which it moves
    // out in front of the table.
    Write_Whole_File(dir.File("Output/Broken.htm"),
                     "<HTML><BODY><TABLE><TBODY><TR>stray<TD>cell</TD></TR></TBODY></TABLE></BODY></HTML>");
    struct Case {
        std::string page;
        size_t tables;  // at least
        bool repaired;
    } cases[] = {
        {Find_Page(dir.Path() / "Output", "Box-"), 8, false},
        {Find_Page(dir.Path() / "Output", "Recap-"), 6, false},
        {"Output/Broken.htm", 1, true},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.page.empty());
        std::filesystem::path page = dir.Path() / c.page;
        std::string written = Read_Whole_File(page.string());
        ASSERT_FALSE(written.empty()) << c.page;
        Browser_Result browser = Dump_Dom(page, dir);
        ASSERT_EQ(browser.status, 0) << c.page;
        std::vector<std::string> outline = Page_Outline(Latin1_To_Utf8(written));
        std::string difference = Compare_Outlines(outline, Page_Outline(browser.dom));
        EXPECT_EQ(difference.empty(), !c.repaired) << c.page << ": " << difference;
        EXPECT_GE(Count_Tables(outline), c.tables) << c.page;
        for (const std::string& line : browser.console)
            EXPECT_TRUE(Is_Missing_Picture(line)) << c.page << ": " << line;
    }
}
