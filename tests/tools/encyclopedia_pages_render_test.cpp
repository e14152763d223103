// The exported encyclopedia in a real browser. One page of each of the thirteen families
// is opened in headless Chromium: the console stays silent (every style sheet, script and
// logo loads), the parser builds the page as written and keeps every table row. A page of
// the test's own then loads the exported script and asks it for the address of every
// option of every list the export holds: each address is a page of the export. Skipped
// where Chromium is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "reports/encyclopedia_export.h"
#include "tests/support/browser.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
namespace fs = std::filesystem;
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

size_t Count_Rows(const std::string& html) {
    std::string lower = Lower(html);
    size_t n = 0;
    for (size_t at = 0; (at = lower.find("<tr", at)) != std::string::npos; ++at)
        n += at + 3 < lower.size() && (lower[at + 3] == '>' || std::isspace(static_cast<unsigned char>(lower[at + 3])));
    return n;
}

// The first page of the folder in name order.
std::string First_Page(const fs::path& site, const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(site / folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names.empty() ? "" : folder + "/" + names.front();
}

// The target of the first link of a sub-folder's page into the folder, from the site's top
// (the links climb with "..\\" or "..\\\\").
std::string First_Link_Into(const fs::path& site, const std::string& page, const std::string& folder) {
    std::string text = Read_Whole_File((site / page).string());
    size_t at = text.find("\\" + folder + "\\");
    if (at == std::string::npos)
        return "";
    size_t end = text.find('"', at);
    std::string link = text.substr(at + 1, end - at - 1);
    std::replace(link.begin(), link.end(), '\\', '/');
    return Cp1252_To_Utf8(link);
}

std::string Attribute(const std::string& tag, const std::string& name) {
    size_t at = Lower(tag).find(name + "=\"");
    if (at == std::string::npos)
        return "";
    at += name.size() + 2;
    return tag.substr(at, tag.find('"', at) - at);
}

using List_Option = std::tuple<std::string, std::string, std::string>;  // list, value, text

// Every option of every list of the page, the empty ones left out.
void Collect_Options(const std::string& html, std::set<List_Option>* options) {
    std::string lower = Lower(html);
    for (size_t at = 0; (at = lower.find("<select", at)) != std::string::npos;) {
        size_t tag_end = lower.find('>', at);
        size_t end = lower.find("</select", tag_end);
        std::string list = Attribute(html.substr(at, tag_end - at), "name");
        for (size_t o = lower.find("<option", tag_end); o != std::string::npos && o < end;
             o = lower.find("<option", o + 1)) {
            size_t option_end = lower.find('>', o);
            std::string value = Attribute(html.substr(o, option_end - o), "value");
            std::string text = Decode_Html_Text(html.substr(option_end + 1, html.find('<', option_end) - option_end - 1));
            if (value != "-100")
                options->insert({list, Cp1252_To_Utf8(value), Cp1252_To_Utf8(text)});
        }
        at = end;
    }
}

std::string Js_String(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c < 0x20)
            out += ' ';
        else
            out += static_cast<char>(c);
    }
    return out + "\"";
}

// The test page: for each option the script's address, one a line ("null <list> <value>"
// for none); a year list is asked once under each league of the leaders list.
std::string Address_Page(const std::set<List_Option>& options) {
    std::string items;
    for (const auto& [list, value, text] : options)
        items += "[" + Js_String(list) + "," + Js_String(value) + "," + Js_String(text) + "],\n";
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><script src=\"Images/encyclopedia.js\"></script>"
           "</head><body><pre id=\"out\"></pre><script>\n"
           "var items = [\n" + items + "];\n"
           "var leaders = document.createElement('select');\n"
           "leaders.setAttribute('name', 'leaders');\n"
           "document.body.appendChild(leaders);\n"
           "items.forEach(function (i) { if (i[0] == 'leaders') leaders.add(new Option(i[2], i[1])); });\n"
           "var out = [];\n"
           "function Ask(i) {\n"
           "  var page = Encyclopedia_Page(i[0], i[1], i[2]);\n"
           "  out.push(page === null ? 'null ' + i[0] + ' ' + i[1] : page);\n"
           "}\n"
           "items.forEach(function (i) {\n"
           "  if (i[0] != 'leaders_year') { Ask(i); return; }\n"
           "  for (var n = 0; n < leaders.options.length; ++n) { leaders.selectedIndex = n; Ask(i); }\n"
           "});\n"
           "document.getElementById('out').textContent = out.join('\\n');\n"
           "</script></body></html>\n";
}

// The lines of the dumped page's result block.
std::vector<std::string> Result_Lines(const std::string& dom) {
    size_t at = dom.find("<pre id=\"out\">");
    size_t end = dom.find("</pre>", at);
    if (at == std::string::npos || end == std::string::npos)
        return {};
    std::string text = dom.substr(at + 14, end - at - 14);
    for (const auto& [entity, value] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                                        {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}})
        for (size_t p; (p = text.find(entity)) != std::string::npos;)
            text.replace(p, entity.size(), value);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
}  // namespace

TEST(EncyclopediaPagesRender, EachFamilyParsesAsWrittenAndEveryListAddressExists) {
    if (!fs::exists(CHROMIUM))
        GTEST_SKIP() << CHROMIUM << " is not installed";
    Scoped_Work_Dir dir;
    fs::copy(std::string(REVIZ_GAME_DIR) + "/HTML_Templates", "HTML_Templates", fs::copy_options::recursive);
    fs::copy(std::string(REVIZ_GAME_DIR) + "/logos", "logos", fs::copy_options::recursive);
    ASSERT_EQ(Run_Tool("play-weeks " + LEAGUE + " --weeks 2 --seed 7 --out league.brx").status, 0);
    Tool_Run_Result run = Run_Tool("export-encyclopedia league.brx --out site --date 2020-01-01");
    ASSERT_NE(run.output.find("\nfailed: 0\n"), std::string::npos) << run.output;
    fs::path site = dir.Path() / "site";

    std::string quarterback = First_Link_Into(site, "SortedPlayers/Quarterbacks index.htm", "players");
    std::string team_list;
    for (const auto& entry : fs::directory_iterator(site / "SortedPlayers")) {
        std::string name = entry.path().filename().string();
        if (name.size() > 10 && name.find(" index.htm") != std::string::npos && name.find("Quarterbacks") != 0 &&
            fs::exists(site / "teams" / (name.substr(0, name.size() - 10) + ".htm")))
            team_list = "SortedPlayers/" + name;
    }
    const std::vector<std::string> pages = {
        "index.htm",
        "Season summary.htm",
        "SeasonDetail/Season details week1.htm",
        First_Page(site, "teams"),
        First_Page(site, "TeamsDetail"),
        quarterback,
        "NFL Leaders.htm",
        First_Page(site, "leagueleaders"),
        "Player Summary.htm",
        "SortedPlayers/Quarterbacks index.htm",
        team_list,
        "SortedPlayers/Aindex.htm",
        "GameDetails/G-19-000.htm",
    };
    for (const std::string& page : pages) {
        ASSERT_FALSE(page.empty());
        ASSERT_TRUE(fs::exists(site / page)) << page;
        std::string written = Cp1252_To_Utf8(Read_Whole_File((site / page).string()));
        Browser_Result browser = Dump_Dom(site / page, dir);
        ASSERT_EQ(browser.status, 0) << page;
        EXPECT_EQ(Count_Rows(browser.dom), Count_Rows(written)) << page;
        EXPECT_GT(Count_Rows(written), 1u) << page;  // more than a heading
        EXPECT_EQ(Compare_Outlines(Page_Outline(written), Page_Outline(browser.dom)), "") << page;
        for (const std::string& line : browser.console)
            ADD_FAILURE() << page << ": " << line;
    }

    std::set<List_Option> options;
    for (const auto& entry : fs::recursive_directory_iterator(site))
        if (entry.path().extension() == ".htm")
            Collect_Options(Read_Whole_File(entry.path().string()), &options);
    std::set<std::string> lists;
    for (const auto& option : options)
        lists.insert(std::get<0>(option));
    EXPECT_EQ(lists, (std::set<std::string>{"alltime_team", "leaders", "leaders_year", "player_name", "player_pos",
                                             "player_team", "season_team", "season_year", "week"}));
    Write_Whole_File((site / "Address check.htm").string(), Address_Page(options));
    Browser_Result browser = Dump_Dom(site / "Address check.htm", dir);
    ASSERT_EQ(browser.status, 0);
    EXPECT_TRUE(browser.console.empty()) << browser.console.front();
    std::vector<std::string> addresses = Result_Lines(browser.dom);
    EXPECT_GT(addresses.size(), options.size());
    for (const std::string& address : addresses)
        EXPECT_TRUE(fs::exists(site / address)) << address;
}
