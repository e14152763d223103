// The encyclopedia export: the page list, the page file names, the output folders, the
// copied style sheets and logos, and the run with its question, progress and greyed menus.
#include "reports/encyclopedia_export.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "reports/export_settings.h"
#include "reports/template_var_parts.h"
#include "reports/template_vars.h"

// Builds a static web site of the league by walking one fixed list of pages, expanding a template
// for each and writing the result under the export folder. Visit_Page_List drives the page count,
// the existence check, the left-out set and the export itself, so all four see the same pages in
// the same order. Page_File_Name gives each page its name. That name serves both as the path on
// disk and as the key for finding links to left-out pages. A run keeps its state in last_result
// and left_out_pages, which is why the result is reset before the left-out set is built.
const char* const ENCYCLOPEDIA_TEMPLATES[13] = {
    "index.template",         "SeasonSummary.template",    "SeasonDetail.template",      "TeamSummary.template",
    "TeamDetail.template",    "PlayerDetail.template",     "LeadersSummary.template",    "LeadersDetail.template",
    "PlayerSummary.template", "FilterPlayersPos.template", "FilterPlayersTeam.template", "FilterPlayersName.template",
    "GameExport.template",
};

namespace {
constexpr const char* TEMPLATE_FOLDER = "HTML_Templates";
constexpr const char* STYLE_SHEET_FOLDER = "HTML_Templates/CSS";
constexpr const char* LOGO_FOLDER = "logos";
constexpr int MAX_SEASON_PAGES = 100;
constexpr int MAX_WEEK_PAGES = 21;
constexpr int LAST_ROSTER_TEAM = 36;   // teams 0..36 have player pages: the league and free agents
constexpr int POSITION_LISTS[8] = {0, 1, 4, 3, 17, 16, 13, 14};
const char* const OUTPUT_SUBFOLDERS[] = {"teams",         "players",      "leagueleaders", "SeasonDetail", "TeamsDetail",
                                         "Images",        "SortedPlayers", "GameDetails",  LOGO_FOLDER};

// Holds the latest run only. The page visitors are plain function pointers, so the export's
// visitor updates this directly instead of capturing a local.
ENCYCLOPEDIA_RESULT last_result{};
// The file names (inside the export folder, in the game's own bytes) of the pages this run
// leaves out because their template cannot be read; empty outside a run.
std::set<std::string> left_out_pages;

// CP-1252 bytes 0x80..0x9F as Unicode; 0 for the five that have none (kept as U+FFFD).
constexpr unsigned short CP1252_HIGH[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

// Bytes below 0x80 and from 0xA0 up already equal their Unicode code points; only 0x80..0x9F need
// the table. For example, 0x80 becomes 0x20AC and is written as E2 82 AC, and 0xE9 is written as
// C3 A9.
std::string Cp1252_To_Utf8(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        unsigned code = c < 0x80 ? c : (c < 0xA0 ? CP1252_HIGH[c - 0x80] : c);
        // A zero byte in the text lands here too, not just the table's empty entries, so the
        // result never contains a zero byte.
        if (code == 0)
            code = 0xFFFD;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

namespace {
TEMPLATE_PARAMS Values(int key1 = 0, int value1 = 0, int key2 = 0, int value2 = 0) {
    TEMPLATE_PARAMS p{};
    p.pairs[0] = {key1, value1};
    p.pairs[1] = {key2, value2};
    return p;
}

// The format must take exactly one long long. The buffer holds 63 characters, so callers add names
// of unknown length outside this call.
std::string Printf_Name(const char* format, long long value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The page's file name inside the export folder ("" when the values give none), in the
// game's own bytes.
std::string Page_File_Name(const char* name, const TEMPLATE_PARAMS& p) {
    const long long year = Get_Template_Current_Year();
    const int season = Get_Tag_Parameter(p, KEY_SEASON);
    const int team = Get_Tag_Parameter(p, KEY_TEAM);
    const int league = Get_Tag_Parameter(p, KEY_LEAGUE);
    std::string n = name;
    // The comparisons use the template's file name, so renaming an entry of ENCYCLOPEDIA_TEMPLATES
    // without changing it here makes its pages fall through to the empty name.
    if (n == "index.template")
        return "index.htm";
    // The season counts back from the current year: with the year at 1998, season 0 gives "Season
    // summary.htm" and season 2 gives "Season summary 1996.htm".
    if (n == "SeasonSummary.template")
        return season == 0 ? "Season summary.htm" : Printf_Name("Season summary %lld.htm", year - season);
    if (n == "SeasonDetail.template") {
        int w = Get_Tag_Parameter(p, KEY_WEEK);
        // Weeks are 0-based here and 1-based in the names. The last page of the list takes the
        // plain name, which gives the latest week a fixed address: at week index 5, w = 4 is
        // "Season details.htm" while w = 0 is "Season details week1.htm". The second test does the
        // same when the week index is past the page limit.
        if (w + 1 == Get_User_Preference(PREFERENCE_WEEK_INDEX) || w == MAX_WEEK_PAGES - 1)
            return "SeasonDetail/Season details.htm";
        return "SeasonDetail/" + Printf_Name("Season details week%lld.htm", (long long)w + 1);
    }
    if (n == "TeamSummary.template")
        return "teams/" + Get_Team_Page_Name(team) + ".htm";
    if (n == "TeamDetail.template")
        return "TeamsDetail/" + Get_Team_Page_Name(team) + Printf_Name(" %lld.htm", year - season);
    // The team key is read as a roster number. The player's id follows the name, so players who
    // share a name still get separate files as long as their ids differ.
    if (n == "PlayerDetail.template") {
        TNUM t = static_cast<TNUM>(team);
        INDEX s = static_cast<INDEX>(Get_Tag_Parameter(p, KEY_PLAYER));
        char last_first[FULL_NAME_SIZE] = "";
        Get_Player_Name_Last_First(t, s, last_first);
        return "players/" + Make_Html_Name_Safe(last_first) + Printf_Name(" %lld.htm", Get_Player_ID(t, s));
    }
    // Visit_Page_List passes only -1 and -2 as the season here. They are markers that choose
    // between two pages, not offsets from the current year.
    if (n == "LeadersSummary.template")
        return Get_League_Part_Name(league) + (season == -1 ? " Leaders.htm" : " Leaders By Season.htm");
    if (n == "LeadersDetail.template")
        return "leagueleaders/" + Get_League_Part_Name(league) + Printf_Name(" Leaders %lld.htm", year - season);
    if (n == "PlayerSummary.template")
        return "Player Summary.htm";
    if (n == "FilterPlayersPos.template") {
        std::string position;
        // A position without a name gives the page no file name. Callers must treat the empty
        // string as no page, not join it to a folder.
        if (!Var_Position_Name(p, &position))
            return "";
        return "SortedPlayers/" + Make_Html_Name_Safe(position) + " index.htm";
    }
    if (n == "FilterPlayersTeam.template")
        return "SortedPlayers/" + Get_Team_Page_Name(team) + " index.htm";
    // The key holds the letter's character code, so 'A' gives "SortedPlayers/Aindex.htm", with no
    // space before "index".
    if (n == "FilterPlayersName.template")
        return "SortedPlayers/" + std::string(1, static_cast<char>(Get_Tag_Parameter(p, KEY_TYPE))) + "index.htm";
    // Two digits of the year and at least three of the game number: game 7 of 1998 is
    // "GameDetails/G-98-007.htm".
    if (n == "GameExport.template")
        return "GameDetails/" + Printf_Name("G-%02lld-", year % 100) +
               Printf_Name("%03lld.htm", Get_Tag_Parameter(p, KEY_GAME));
    return "";
}

// The export folder's name on disk.
std::string Output_Folder() { return Get_Export_Folder(); }

// False means only that the file could not be opened; an empty file is a success with empty text.
// The count is taken on the open stream, so it is rewound before reading, and the text is cut to
// the bytes actually read.
bool Read_Text_File(const std::string& name, std::string* text) {
    FILE* file = Open_Game_File(name.c_str(), "rb");
    if (!file)
        return false;
    long size = Count_Stream_Chars(file);
    text->assign(static_cast<size_t>(std::max(size, 0L)), '\0');
    std::rewind(file);
    size_t got = text->empty() ? 0 : std::fread(&(*text)[0], 1, text->size(), file);
    text->resize(got);
    std::fclose(file);
    return true;
}

// Copies one file over the target, making the target writable first.
void Copy_Over(const std::string& from, const std::string& to) {
    std::string bytes;
    // The whole source is read before the target is opened, since "wb" empties the target at once.
    // An unreadable source therefore leaves an earlier copy as it was.
    if (!Read_Text_File(from, &bytes))
        return;
    // stat and chmod are system calls that know nothing of the game's path rules, so they need the
    // resolved path; Open_Game_File below takes the unresolved one.
    std::string target = Resolve_Game_Path(to.c_str());
    struct stat info;
    if (stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        chmod(target.c_str(), (info.st_mode & 07777) | S_IWUSR);
    if (FILE* file = Open_Game_File(to.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

void Copy_Folder_Files(const char* from, const std::string& to) {
    for (const FOUND_FILE& f : List_Folder_Files(from, "*"))
        Copy_Over(std::string(from) + "/" + f.name, to + "/" + f.name);
}

// The single definition of the site's page list. The numbers passed to page() are positions in
// ENCYCLOPEDIA_TEMPLATES, so the table and these calls must change together. The visitor returns
// nothing and cannot end the walk early. slot_examined may be null; otherwise it runs for each
// roster slot, filled or not.
void Visit_Page_List(const ENCYCLOPEDIA_COUNTS& c, void (*visit)(const ENCYCLOPEDIA_PAGE&, void*), void* context,
                     void (*slot_examined)(void*)) {
    auto page = [&](int index, const TEMPLATE_PARAMS& values, int pairs) {
        visit(ENCYCLOPEDIA_PAGE{ENCYCLOPEDIA_TEMPLATES[index], values, pairs}, context);
    };
    page(0, Values(), 0);
    for (int s = 0; s < c.seasons; ++s)
        page(1, Values(KEY_SEASON, s), 1);
    for (int w = 0; w < std::min(c.week, MAX_WEEK_PAGES); ++w)
        page(2, Values(KEY_WEEK, w), 1);
    for (int t = 0; t < c.teams; ++t)
        page(3, Values(KEY_TEAM, t), 1);
    for (int t = 0; t < c.teams; ++t)
        page(4, Values(KEY_TEAM, t, KEY_SEASON, 0), 2);
    // The loop covers a fixed range rather than c.teams, so it also reaches rosters that have no
    // team page.
    for (int t = 0; t <= LAST_ROSTER_TEAM; ++t)
        for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
            if (slot_examined)
                slot_examined(context);
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(p)))
                page(5, Values(KEY_TEAM, t, KEY_PLAYER, p), 2);
        }
    // The bound is inclusive, so there is one more league part than c.leagues: two leagues give
    // parts 0, 1 and 2. The detail loop below and the progress total count in the same way.
    for (int l = 0; l <= c.leagues; ++l) {
        page(6, Values(KEY_LEAGUE, l, KEY_SEASON, -2), 2);
        page(6, Values(KEY_LEAGUE, l, KEY_SEASON, -1), 2);
    }
    for (int l = 0; l <= c.leagues; ++l)
        for (int s = 0; s < c.seasons; ++s)
            page(7, Values(KEY_LEAGUE, l, KEY_SEASON, s), 2);
    page(8, Values(), 0);
    for (int position : POSITION_LISTS)
        page(9, Values(KEY_POS, position), 1);
    for (int t = 0; t < c.teams; ++t)
        page(10, Values(KEY_TEAM, t), 1);
    for (int letter = 'A'; letter <= 'Z'; ++letter)
        page(11, Values(KEY_TYPE, letter), 1);
    for (int g = 0; g < c.games; ++g)
        page(12, Values(KEY_GAME, g), 1);
}

// Callers index arrays with the result without checking for -1. That holds because the names they
// pass come from the same table through Visit_Page_List.
int Template_Index(const char* name) {
    for (int i = 0; i < 13; ++i)
        if (std::strcmp(ENCYCLOPEDIA_TEMPLATES[i], name) == 0)
            return i;
    return -1;
}

bool Can_Read_Template(const char* name) {
    FILE* file = Open_Game_File((std::string(TEMPLATE_FOLDER) + "/" + name).c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// The page a link of the page `from` reaches, as a file name inside the export folder; ""
// for a link that leaves the site, stays on the page or climbs above the folder.
std::string Link_Target(const std::string& from, std::string link) {
    // A colon before the first slash marks a scheme. In "a/b:c.htm" the colon comes after the
    // slash, so that link is still treated as a path.
    size_t colon = link.find(':');
    size_t slash = link.find_first_of("/\\");
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash))
        return "";   // http:, mailto:, javascript: ...
    // The fragment and the query are cut off first, so "#top" becomes empty and counts as staying
    // on the page.
    link = link.substr(0, link.find_first_of("#?"));
    if (link.empty() || link[0] == '/' || link[0] == '\\')
        return "";
    std::vector<std::string> parts;
    size_t folder_end = from.rfind('/');
    // The link is resolved against the folder of the page that holds it: from "teams/X.htm",
    // "../players/Y.htm" splits into teams, "..", players, Y.htm and ends as "players/Y.htm".
    std::string path = (folder_end == std::string::npos ? "" : from.substr(0, folder_end + 1)) + link;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        // Each ".." removes one collected folder. With none left, the link climbs out of the
        // export folder and can match no page.
        if (part == "..") {
            if (parts.empty())
                return "";
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string target;
    for (const std::string& part : parts)
        target += (target.empty() ? "" : "/") + part;
    return target;
}

bool Starts_With_Href(const std::string& text, size_t at) {
    static const char word[] = "href=";
    if (at + 5 > text.size())
        return false;
    for (size_t i = 0; i < 5; ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i])
            return false;
    return true;
}

// Takes out of the page the href of every link to a page this run leaves out, so "<a
// href=...>" becomes "<a>": its text stays, as text.
void Drop_Links_To_Left_Out_Pages(const std::string& page_name, std::string* page) {
    std::string& text = *page;
    // The scan starts at 1 because the character before the attribute is examined. Requiring
    // whitespace there keeps names that merely end in "href", such as "data-href", from matching.
    for (size_t at = 1; at < text.size(); ++at) {
        if (!std::isspace(static_cast<unsigned char>(text[at - 1])) || !Starts_With_Href(text, at))
            continue;
        size_t start = at + 5, end;
        char quote = start < text.size() ? text[start] : '\0';
        if (quote == '"' || quote == '\'') {
            end = text.find(quote, start + 1);
            // A quote that is never closed gives the attribute no end, so the rest of the page is
            // left untouched.
            if (end == std::string::npos)
                break;
            ++start;
        } else {
            end = text.find_first_of(" \t\r\n>", start);
            if (end == std::string::npos)
                end = text.size();
        }
        // The comparison is byte for byte in the game's own encoding, which is why the set holds
        // names from Page_File_Name and not the UTF-8 paths.
        if (left_out_pages.count(Link_Target(page_name, text.substr(start, end - start))) == 0) {
            at = end;
            continue;
        }
        // A closing quote belongs to the attribute and goes with it; the character that ends an
        // unquoted value stays.
        size_t attribute_end = end < text.size() && (quote == '"' || quote == '\'') ? end + 1 : end;
        // The whitespace before the attribute goes too. In `<a href="x.htm">` the match is at 3
        // and characters 2 to 14 are erased, leaving `<a>`.
        text.erase(at - 1, attribute_end - (at - 1));
        // Stepping back makes the loop continue at the position just after the cut, so a second
        // attribute that moved up into the gap is still examined.
        at -= 1;
    }
}

// For the length of a run: the pages whose template cannot be read, counted in the run's
// result and kept so no page links to them.
struct Left_Out_Pages_Scope {
    // Readability is tested once for each template, at the start of the run, and the answers are
    // passed to the visitor as its context. last_result must already be reset, because the
    // left-out count is added to it here.
    explicit Left_Out_Pages_Scope(const ENCYCLOPEDIA_COUNTS& counts) {
        bool readable[13];
        for (int i = 0; i < 13; ++i)
            readable[i] = Can_Read_Template(ENCYCLOPEDIA_TEMPLATES[i]);
        left_out_pages.clear();
        Visit_Page_List(
            counts,
            [](const ENCYCLOPEDIA_PAGE& page, void* context) {
                if (static_cast<const bool*>(context)[Template_Index(page.template_name)])
                    return;
                ++last_result.left_out;
                std::string name = Page_File_Name(page.template_name, page.values);
                // The set never holds an empty name, so the empty string Link_Target returns for
                // outside links never matches and those links are kept.
                if (!name.empty())
                    left_out_pages.insert(name);
            },
            readable, nullptr);
    }
    // Clearing on destruction covers each way out of the run, including a cancelled one, so a
    // later single-page export does not drop links because of an old run.
    ~Left_Out_Pages_Scope() { left_out_pages.clear(); }
};
}  // namespace

ENCYCLOPEDIA_COUNTS Get_Encyclopedia_Counts(bool cap_seasons) {
    ENCYCLOPEDIA_COUNTS c{};
    c.teams = Get_Number_Of_Teams();
    c.leagues = Get_Number_Of_Leagues();
    // The preference is a 0-based index, so a value of 0 still yields one season.
    c.seasons = Get_User_Preference(PREFERENCE_SEASON_INDEX) + 1;
    if (cap_seasons)
        c.seasons = std::min(c.seasons, MAX_SEASON_PAGES);
    c.week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    // The games played, not the record of the latest game plus one: that record stays at
    // last season's final until the first game of the next, so a new season would get a page
    // for every record cleared at the season change (and a new league one for record 0).
    c.games = Count_Played_Games();
    return c;
}

int Get_Encyclopedia_Progress_Total(const ENCYCLOPEDIA_COUNTS& c) {
    // The team factor comes from the three lists with a page per team. Each season has one summary
    // page and leagues + 1 leader pages, hence leagues + 2. A change to Visit_Page_List's page
    // counts has to be carried over here by hand.
    return 3 * c.teams + 3736 + (c.leagues + 2) * c.seasons + c.games + c.leagues + c.week + 1;
}

void For_Each_Encyclopedia_Page(const ENCYCLOPEDIA_COUNTS& counts, void (*visit)(const ENCYCLOPEDIA_PAGE&, void*),
                                void* context) {
    Visit_Page_List(counts, visit, context, nullptr);
}

std::string Get_Html_Output_File_Name(const char* template_name, const TEMPLATE_PARAMS& values) {
    std::string name = Page_File_Name(template_name, values);
    if (name.empty())
        return "";
    // Only the page name is converted to UTF-8; the folder is used as it is returned.
    return Output_Folder() + "/" + Cp1252_To_Utf8(name);
}

// Looks at the uncapped season list, so old pages beyond the export's season limit still bring up
// the overwrite question. The walk runs to its end, but after the first hit the visitor returns
// before touching the disk.
int Any_Html_Output_Exists() {
    bool found = false;
    Visit_Page_List(
        Get_Encyclopedia_Counts(false),
        [](const ENCYCLOPEDIA_PAGE& page, void* context) {
            bool& any = *static_cast<bool*>(context);
            if (any)
                return;
            std::string path = Get_Html_Output_File_Name(page.template_name, page.values);
            if (!path.empty() && Game_File_Exists(path.c_str()))
                any = true;
        },
        &found, nullptr);
    return found ? 1 : 0;
}

// The template is read before the output file is opened, so a missing template neither creates nor
// empties a page. A page without a file name is reported as unwritable, the same as one that
// cannot be opened.
int Export_Html_Template(const char* template_name, const TEMPLATE_PARAMS& values, int pairs, bool* unwritable) {
    if (unwritable)
        *unwritable = false;
    std::string text;
    if (!Read_Text_File(std::string(TEMPLATE_FOLDER) + "/" + template_name, &text))
        return 0;
    std::string path = Get_Html_Output_File_Name(template_name, values);
    FILE* file = path.empty() ? nullptr : Open_Game_File(path.c_str(), "wb");
    if (!file) {
        if (unwritable)
            *unwritable = true;
        return 0;
    }
    std::string page;
    Evaluate_Template(text, values, pairs, &page);
    // Outside a run the set is empty and the page keeps its links as the template wrote them.
    if (!left_out_pages.empty())
        Drop_Links_To_Left_Out_Pages(Page_File_Name(template_name, values), &page);
    bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
    // Buffered bytes may reach the disk only at the close, so its result counts as well. fclose
    // stands first in the condition so that the file is closed even after a short write.
    written = std::fclose(file) == 0 && written;
    if (!written && unwritable)
        *unwritable = true;
    return written ? 1 : 0;
}

void Create_Html_Output_Folders() {
    std::string folder = Output_Folder();
    // The export folder must exist before its sub-folders can be made inside it.
    Create_Game_Folder(folder.c_str());
    for (const char* sub : OUTPUT_SUBFOLDERS)
        Create_Game_Folder((folder + "/" + sub).c_str());
}

void Copy_Html_Support_Files() {
    // The style sheets go into the site's "Images" folder, not into one named after their source.
    Copy_Folder_Files(STYLE_SHEET_FOLDER, Output_Folder() + "/Images");
    Copy_Folder_Files(LOGO_FOLDER, Output_Folder() + "/" + LOGO_FOLDER);
}

const ENCYCLOPEDIA_RESULT& Get_Last_Encyclopedia_Result() { return last_result; }

int Export_Html_Encyclopedia(WINDOW_HANDLE owner, const char* design) {
    ENCYCLOPEDIA_COUNTS counts = Get_Encyclopedia_Counts();
    Set_Template_Design_File(design);
    // The reset has to come before the scope object below, which adds to left_out while it is
    // constructed.
    last_result = ENCYCLOPEDIA_RESULT{};
    last_result.progress_total = Get_Encyclopedia_Progress_Total(counts);
    Left_Out_Pages_Scope left_out(counts);
    // The question comes before anything is written or closed. On cancel the owner dialog stays
    // open, and the result still carries the progress total and the left-out count.
    if (Any_Html_Output_Exists() &&
        Message_Box("This will overwrite any existing HTML Encyclopedia files", "Caution", MB_OKCANCEL) == IDCANCEL) {
        last_result.cancelled = true;
        return 0;
    }
    if (owner)
        End_Dialog(owner, 0);
    // The window shows the timeline switched off and the menus grey while the export runs.
    Window_Set_Timeline_Switch(0);
    Window_Enable_Menus(0);
    Window_Redraw();
    Open_Progress_Window("Exporting universe...", last_result.progress_total);
    // The folders come first, because both the copied files and the pages are opened inside them.
    Create_Html_Output_Folders();
    Copy_Html_Support_Files();
    Visit_Page_List(
        counts,
        [](const ENCYCLOPEDIA_PAGE& page, void*) {
            bool unwritable = false;
            int index = Template_Index(page.template_name);
            // When neither branch applies the template could not be read; such pages were already
            // counted in left_out, so they are not failures.
            if (Export_Html_Template(page.template_name, page.values, page.pairs, &unwritable))
                ++last_result.written[index];
            else if (unwritable)
                ++last_result.failed;
            // Player pages step once per slot examined instead.
            if (index != 5)
                Step_Progress_Window(1);
            // Messages are handled after each page so that the window keeps responding during a
            // long export.
            Pump_Messages();
        },
        nullptr, [](void*) { Step_Progress_Window(1); });
    Close_Progress_Window();
    Pump_Messages();
    Window_Set_Timeline_Switch(1);
    Window_Enable_Menus(1);
    Window_Redraw();
    // Only pages that could not be written cause the message and the 0 result. Pages left out for
    // an unreadable template do not change the return value and show only in last_result.
    if (last_result.failed > 0)
        Message_Box_Printf("HTML Encyclopedia", "%d pages could not be written into \"%s\".", last_result.failed,
                           Get_Export_Folder());
    // A site with pages missing is not opened as if all went well.
    return last_result.failed > 0 ? 0 : 1;
}
