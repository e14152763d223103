// Headless Chromium for the page tests.
#include "tests/support/browser.h"

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "tests/support/temp_dir.h"

// Runs headless Chromium through a shell to get a page's parsed document or a picture of it, and
// reduces HTML to outlines that can be compared. Page_Outline passes each run of text through
// Decode_Html_Text, and Compare_Outlines takes two of the resulting lists, so HTML as written and
// the dom from Dump_Dom go through the same steps. Both browser runs use the same profile folder
// inside the work folder.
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
    // Reading goes on until the browser closes its end of the pipe. The count is passed to append,
    // so the bytes need no terminating zero.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.dom.append(buffer, n);
    // pclose waits for the command to end, so the log is complete when it is read below.
    int status = pclose(pipe);
    // A run cut off by timeout exits with 124. The status is -1 when the shell itself was ended by
    // a signal, the same value as when popen fails.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(Read_Whole_File(log));
    for (std::string line; std::getline(lines, line);)
        if (line.find(":CONSOLE") != std::string::npos)
            result.console.push_back(line);
    return result;
}

// Bytes below 0x80 stay as they are and each other byte becomes two: 0xE9 gives 0xC3 (0xC0 | 3)
// and 0xA9 (0x80 | 0x29).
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

std::string Decode_Html_Text(const std::string& raw) {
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
            // A space is only noted here and written before the next visible character, so leading
            // and trailing white space vanish: " a \n b " gives "a b". A decoded &nbsp; is the
            // bytes C2 A0 and is not collapsed.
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

namespace {
// A "<" opens a tag only before a letter, "/", "!" or "?"; otherwise it is text, as
// the parser reads it.
bool Opens_Tag(const std::string& html, size_t at) {
    // A "<" as the last character counts as text, since nothing follows it to make a tag.
    if (html[at] != '<' || at + 1 >= html.size())
        return false;
    char next = html[at + 1];
    return std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!' || next == '?';
}
}  // namespace

// Walks the page once, taking either a run of text or a whole tag at each step. "<p>Hi
// <b>you</b></p>" gives "<p", "text Hi", "<b", "text you"; end tags and attributes leave no item.
std::vector<std::string> Page_Outline(const std::string& html) {
    std::vector<std::string> outline;
    std::string skip_until;
    size_t at = 0;
    while (at < html.size()) {
        if (!Opens_Tag(html, at)) {
            // The character at the current position is already known to be text, so the search
            // starts one further on and the loop always advances.
            size_t end = at + 1;
            while (end < html.size() && !Opens_Tag(html, end))
                ++end;
            std::string text = Decode_Html_Text(html.substr(at, end - at));
            if (skip_until.empty() && !text.empty())
                outline.push_back("text " + text);
            at = end;
            continue;
        }
        size_t end = html.find('>', at);
        // A tag without a closing ">" ends the outline with the items found so far.
        if (end == std::string::npos)
            break;
        std::string tag = html.substr(at + 1, end - at - 1);
        at = end + 1;
        bool closing = !tag.empty() && tag[0] == '/';
        std::string name;
        // The name ends at the first character that is no letter or digit, so "br/" gives "br",
        // while a doctype or comment gives an empty name and is dropped below.
        for (size_t i = closing ? 1 : 0; i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])); ++i)
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
        // Inside a title, style or script element, everything is passed over until the end tag of
        // the same name.
        if (!skip_until.empty()) {
            if (closing && name == skip_until)
                skip_until.clear();
            continue;
        }
        if (closing || name.empty() || name == "html" || name == "head" || name == "body" || name == "tbody")
            continue;
        // The element's own start tag is still recorded below; only its content is skipped.
        if (name == "title" || name == "style" || name == "script")
            skip_until = name;
        outline.push_back("<" + name);
    }
    return outline;
}

std::string Compare_Outlines(const std::vector<std::string>& written, const std::vector<std::string>& parsed) {
    size_t n = 0;
    while (n < written.size() && n < parsed.size() && written[n] == parsed[n])
        ++n;
    // Equal items are not enough: when one outline is merely the start of the other, n stops at
    // the shorter one's end and the difference is reported there.
    if (n == written.size() && n == parsed.size())
        return "";
    auto around = [n](const std::vector<std::string>& outline) {
        std::string text;
        // Shows up to three items before the difference, the differing one after ">>", and two
        // more; for n = 5 these are items 2 to 7. The test for n >= 3 keeps the unsigned
        // subtraction from wrapping round. An outline that ended before item n shows no ">>".
        for (size_t i = n >= 3 ? n - 3 : 0; i < outline.size() && i < n + 3; ++i)
            text += (i == n ? " >>" : " | ") + outline[i];
        return text;
    };
    return "item " + std::to_string(n) + "\n  written:" + around(written) + "\n  parsed: " + around(parsed);
}

bool Screenshot_Page(const std::filesystem::path& page, const Scoped_Work_Dir& dir, int width, int height,
                     const std::filesystem::path& png) {
    std::string command = std::string("timeout 120 ") + CHROMIUM +
                          " --headless --no-sandbox --disable-gpu --disable-background-networking"
                          " --disable-component-update --disable-sync --no-first-run --hide-scrollbars --user-data-dir=" +
                          dir.File("chromium-profile") + " --window-size=" + std::to_string(width) + "," +
                          std::to_string(height) + " --screenshot='" + png.string() + "' 'file://" + page.string() +
                          "' >/dev/null 2>&1";
    // Both a zero exit status and an existing picture file are required; a run stopped by timeout
    // gives a status other than zero.
    return std::system(command.c_str()) == 0 && std::filesystem::exists(png);
}
