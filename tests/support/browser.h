// Test support: pages opened in headless Chromium, as a reader's browser shows them. The
// parsed document is compared with the written one through an outline of start tags and
// texts, so that anything the parser moved, dropped or invented shows. Tests skip where
// Chromium is not installed.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

class Scoped_Work_Dir;

constexpr const char* CHROMIUM = "/usr/bin/chromium";

struct Browser_Result {
    int status = -1;
    std::string dom;
    std::vector<std::string> console;  // the pages' console messages
};

// The document Chromium builds from the page, after its scripts ran, and what the page
// told the console. The profile and log go into the work folder.
Browser_Result Dump_Dom(const std::filesystem::path& page, const Scoped_Work_Dir& dir);
// A picture of the page as a window `width` pixels wide and `height` high shows it.
bool Screenshot_Page(const std::filesystem::path& page, const Scoped_Work_Dir& dir, int width, int height,
                     const std::filesystem::path& png);

std::string Latin1_To_Utf8(const std::string& text);
// The text with the common entities decoded and white space collapsed.
std::string Decode_Html_Text(const std::string& raw);
// The page as the parser meets it: each start tag's name and each run of text, in order,
// leaving out the tags a parser supplies by itself (html, head, body, tbody) and what the
// title, style and script elements hold.
std::vector<std::string> Page_Outline(const std::string& html);
// "" when the two outlines agree, else where they part.
std::string Compare_Outlines(const std::vector<std::string>& written, const std::vector<std::string>& parsed);
