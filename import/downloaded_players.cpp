// One roster row of a team's season page: the player's rosters line and, the first time
// his key is met in a run, his page with its portrait, statistics tables, combine row and
// his line of the players file.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/team_logo.h"
#include "import/download_pages.h"
#include "import/football_download.h"
#include "import/roster_import.h"
#include "league/log.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/line_reader.h"

namespace {
constexpr int CELL_COUNT = 120;
constexpr int CELL_SIZE = 100;  // 99 characters
constexpr int NAME_TEXT = 32;
constexpr int DRAFT_TEXT = 50;
constexpr int COLLEGE_TEXT = 144;
constexpr int TABLE_KINDS = 7;
constexpr int MAX_TABLE_COLUMN = 50;
// Lies outside the table kinds 0 to 6, so it can't be mistaken for an index into the tables below.
constexpr int COMBINE_KIND = -1;

// A table's kind is its index here and in TABLE_COLUMNS, so both must keep the same order. The
// titles carry "&amp;" because they are compared with the raw page text. Kinds 1 and 2 hold the
// same two groups of figures in opposite order.
constexpr const char* TABLE_TITLES[TABLE_KINDS] = {"Passing",          "Rushing &amp; Receiving",
                                                   "Receiving &amp; Rushing", "Defense &amp; Fumbles",
                                                   "Kicking &amp; Punting",   "Kick &amp; Punt Returns",
                                                   "Games"};

// `column` is the 0-based column in the fullest layout of the page's table; Parse_Stat_Table_Row
// skips numbers for columns a page lacks before it looks here.
struct COLUMN {
    int column;
    int target;  // 1-based column of the seasons file
};
// The seasons file's columns by name: Year 4, Team 5, Uniform 6, Position 8, G 10, GS 11...
enum {
    // These numbers are indices into the row parser's `cells`. The seasons line starts with the
    // key and a 0, then cells[3] onward, so cells[n] lands in the file's column n. Changing a
    // number moves the value in the file.
    YEAR = 4, TEAM = 5, UNIFORM = 6, POSITION = 8, G = 10, GS = 11, PA_ATT = 12, PA_COM = 13, PA_YDS = 14,
    PA_TD = 15, PA_INT = 16, PA_LG = 18, PA_SK = 19, PA_SK_YDS = 20, RU_ATT = 21, RU_YDS = 22, RU_TD = 23,
    RU_LG = 24, TARGETED = 25, RECEPTS = 26, RE_YDS = 27, RE_TD = 28, RE_LG = 29, FUMBLES = 30, PUNT_RETURNS = 32,
    PUNT_RET_YDS = 33, PUNT_RET_TD = 34, PUNT_RET_LG = 35, KICK_RETURNS = 36, KICK_RET_YDS = 37, KICK_RET_TD = 38,
    KICK_RET_LG = 39, TKL = 40, ASST = 41, SK = 43, PD = 46, FF = 47, FR = 48, FUM_RET_YDS = 49, FUM_RET_TD = 50,
    INT = 51, INT_RETURN_YDS = 52, INT_RETURN_TD = 53, PUNTS = 59, PUNT_YARDS = 60, FGA = 61, FGM = 62, FG_LG = 63,
    XPM = 64, XPA = 69, SAF = 70, PUNTS_BLOCKED = 72, PUNT_LG = 74, FGM_UNDER_20 = 82, FGM_20_29 = 83,
    FGM_30_39 = 84, FGM_40_49 = 85, FGM_50_PLUS = 86, FGA_UNDER_20 = 87, FGA_20_29 = 88, FGA_30_39 = 89,
    FGA_40_49 = 90, FGA_50_PLUS = 91, REC_1STD = 93, DEF_INT_LG = 94, VALUE = 95, RUSH_1STD = 96, PASS_1STD = 97,
};
// Columns 0 and 2 to 6 mean the same in every table and are answered by Get_Stat_Table_Column
// itself. A page column that is neither there nor listed here is dropped.
const std::vector<COLUMN> TABLE_COLUMNS[TABLE_KINDS] = {
    {{8, PA_COM}, {9, PA_ATT}, {11, PA_YDS}, {12, PA_TD}, {14, PA_INT}, {16, PASS_1STD}, {17, PA_LG}, {24, PA_SK},
     {25, PA_SK_YDS}, {31, VALUE}},
    {{7, RU_ATT}, {8, RU_YDS}, {9, RU_TD}, {10, RUSH_1STD}, {11, RU_LG}, {15, TARGETED}, {16, RECEPTS},
     {17, RE_YDS}, {19, RE_TD}, {20, REC_1STD}, {21, RE_LG}, {31, FUMBLES}, {32, VALUE}},
    {{7, TARGETED}, {8, RECEPTS}, {9, RE_YDS}, {11, RE_TD}, {12, REC_1STD}, {13, RE_LG}, {18, RU_ATT},
     {19, RU_YDS}, {20, RU_TD}, {21, RUSH_1STD}, {22, RU_LG}, {31, FUMBLES}, {32, VALUE}},
    {{7, INT}, {8, INT_RETURN_YDS}, {9, INT_RETURN_TD}, {10, DEF_INT_LG}, {11, PD}, {12, FF}, {13, FUMBLES},
     {14, FR}, {15, FUM_RET_YDS}, {16, FUM_RET_TD}, {17, SK}, {18, TKL}, {19, ASST}, {20, SAF}, {21, VALUE}},
    {{7, FGA_UNDER_20}, {8, FGM_UNDER_20}, {9, FGA_20_29}, {10, FGM_20_29}, {11, FGA_30_39}, {12, FGM_30_39},
     {13, FGA_40_49}, {14, FGM_40_49}, {15, FGA_50_PLUS}, {16, FGM_50_PLUS}, {17, FGA}, {18, FGM}, {19, FG_LG},
     {21, XPA}, {22, XPM}, {29, PUNTS}, {30, PUNT_YARDS}, {31, PUNT_LG}, {32, PUNTS_BLOCKED}, {34, VALUE}},
    {{7, PUNT_RETURNS}, {8, PUNT_RET_YDS}, {9, PUNT_RET_TD}, {10, PUNT_RET_LG}, {12, KICK_RETURNS},
     {13, KICK_RET_YDS}, {14, KICK_RET_TD}, {15, KICK_RET_LG}, {18, VALUE}},
    {{7, VALUE}},
};

// The year of the last row that named one. It carries over from row to row and also from table to
// table and player to player until Reset_Stat_Table_Year is called.
int last_table_year = 0;

// Parse_Roster_Row starts with a zeroed row, so a value that isn't found stays empty or 0. An
// empty `position` tells Read_Player_Page to look for it on the player's page.
struct ROSTER_ROW {
    char key[SITE_KEY_SIZE];
    char first[NAME_TEXT + 1], last[NAME_TEXT + 1];
    char position[8];
    int weight, height;
    int birth_year, birth_month, birth_day;
    char draft_year[8];
    char draft_team[DRAFT_TEXT + 1], draft_round[4], draft_pick[DRAFT_TEXT + 1];
    int uniform;
    char college[COLLEGE_TEXT + 1];
    char experience[4];
    bool starter;
};

// Split at the first "/": the part before it into `part`, the rest returned (null when
// there is no "/"; then the whole text is the part).
const char* Split_At_Slash(const char* text, std::string* part) {
    // Null is accepted so that calls can be chained: once a part is missing, the later parts
    // simply come out empty.
    const char* slash = text ? std::strchr(text, '/') : nullptr;
    if (!text) {
        part->clear();
        return nullptr;
    }
    *part = slash ? std::string(text, (size_t)(slash - text)) : std::string(text);
    return slash ? slash + 1 : nullptr;
}

// Cuts the text to size - 1 characters and always terminates it; `size` must be at least 1.
void Copy_Text(char* out, const std::string& text, size_t size) {
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Cuts by fixed positions. "Dallas Cowboys / 1st / 15th pick / 1990" gives the team "Dallas
// Cowboys", the round "1" and the pick " 15", whose leading blank is kept.
void Read_Draft(const char* line, ROSTER_ROW* row) {
    char draft[DRAFT_TEXT + 1];
    Get_Marked_Value(line, "draft_info", 13, DRAFT_TEXT, '<', draft);
    row->draft_team[0] = row->draft_round[0] = row->draft_pick[0] = '\0';
    if (!draft[0])
        return;
    std::string team, round, pick;
    const char* rest = Split_At_Slash(draft, &team);
    rest = Split_At_Slash(rest, &round);
    Split_At_Slash(rest, &pick);
    // Drops the blank that stands before the slash.
    if (!team.empty())
        team.pop_back();
    // Takes the one character after the leading blank. The empty test is needed because substr
    // throws when its start lies past the end.
    round = round.empty() ? round : round.substr(1, 1);
    // Removes the eight characters of an ending like "th pick "; shorter text is left whole.
    if (pick.size() > 8)
        pick.resize(pick.size() - 8);
    Copy_Text(row->draft_team, team, sizeof row->draft_team);
    Copy_Text(row->draft_round, round, sizeof row->draft_round);
    Copy_Text(row->draft_pick, pick, sizeof row->draft_pick);
}

void Read_Roster_Values(const char* line, int year, ROSTER_ROW* row) {
    char text[COLLEGE_TEXT + 1];
    // Each offset below counts from the start of its marker and covers the markup between the two.
    // Here `"player" csk="` is 14 characters long, so the value starts right behind the quote.
    Get_Marked_Value(line, "\"player\"", 14, NAME_TEXT, '"', text);
    char* comma = std::strchr(text, ',');
    if (comma) {
        *comma = '\0';
        // "Smith,John,Jr" gives the last name "Smith" and the first name "John"; whatever follows
        // a second comma is dropped. Without any comma the whole text becomes the last name and
        // the first name stays empty.
        if (char* further = std::strchr(comma + 1, ','))
            *further = '\0';
        safe_strncpy(row->first, comma + 1, (int)sizeof row->first);
    }
    safe_strncpy(row->last, text, (int)sizeof row->last);
    // Only the download season's position is taken from the roster row. In other seasons, or when
    // the code is unknown, it stays empty and may be filled from the player's page.
    if (year == DOWNLOAD_SEASON) {
        Get_Marked_Value(line, "\"pos\"", 16, 5, '\0', text);
        Clean_Position_Text(text);
        if (Get_Expanded_Position_Code(text) < 0)
            text[0] = '\0';
        safe_strncpy(row->position, text, (int)sizeof row->position);
    }
    Get_Marked_Value(line, "\"weight\"", 10, 3, '\0', text);
    row->weight = Read_Saturated_Int(text);
    Get_Marked_Value(line, "\"height\"", 14, 2, '\0', text);
    row->height = Read_Saturated_Int(text);
    Get_Marked_Value(line, "\"birth_date_mod\"", 22, 10, '\0', text);
    // Turns "1990-05-12" into "1990,05,12", so the loop below can step from comma to comma and
    // read 1990, 5 and 12.
    for (char* c = text; *c; ++c)
        if (*c == '-')
            *c = ',';
    char* part = text;
    int* parts[3] = {&row->birth_year, &row->birth_month, &row->birth_day};
    // When a comma is missing, `part` becomes null and the remaining values are set to 0.
    for (int* value : parts) {
        *value = part ? Read_Saturated_Int(part) : 0;
        part = part ? std::strchr(part, ',') : nullptr;
        if (part)
            ++part;
    }
    Get_Marked_Value(line, "/years/", 7, 4, '\0', row->draft_year);
    Read_Draft(line, row);
    // The stop at "<" lets a one-digit number be read, as two characters are taken otherwise.
    Get_Marked_Value(line, "uniform_number", 17, 2, '<', text);
    row->uniform = Read_Saturated_Int(text);
    Get_Marked_Value(line, "college_id", 13, COLLEGE_TEXT, '\0', text);
    // The cell's end is cut before the tags are stripped; afterwards the "</td>" would be gone and
    // text of the following cells would run into the college.
    if (char* end = strcasestr(text, "</td>"))
        *end = '\0';
    Strip_HTML_Tags(text);
    // Of several colleges parted by commas, only the first is kept.
    if (char* c = std::strchr(text, ','))
        *c = '\0';
    safe_strncpy(row->college, text, (int)sizeof row->college);
    Get_Marked_Value(line, "\"experience", 18, 2, '\0', text);
    // Two characters are fetched, so a one-digit value brings its closing quote along, which is
    // dropped here.
    int n = 0;
    for (const char* c = text; *c; ++c)
        if (*c != '"')
            row->experience[n++] = *c;
    row->experience[n] = '\0';
    Get_Marked_Value(line, "\"gs", 6, 2, '\0', text);
    // A ">" caught among the two characters is taken out, since a number with it in front would
    // read as 0.
    n = 0;
    for (const char* c = text; *c; ++c)
        if (*c != '>')
            text[n++] = *c;
    text[n] = '\0';
    row->starter = Read_Saturated_Int(text) > 0;
}

// The player's own page, fetched when missing, and his records from it.
void Read_Player_Page(ROSTER_ROW* row) {
    // The key becomes part of file names and of an address, so any other kind of key gets no page
    // at all. Parse_Roster_Row still writes the player's own lines.
    if (!Is_Plain_File_Name(row->key))
        return;
    char page[PAGE_PATH_SIZE];
    std::snprintf(page, sizeof page, "Input/Downloads/Players/%s.txt", row->key);
    // A page kept from earlier is read again without a request; deleting the file makes the next
    // run fetch it anew.
    if (!Game_File_Exists(page)) {
        char address[PAGE_PATH_SIZE];
        std::snprintf(address, sizeof address, "%s/players/%c/%s.htm", Get_Statistics_Site(),
                      std::toupper((unsigned char)row->key[0]), row->key);
        // The result isn't needed: when the page can't be opened, the readers below return without
        // writing any records.
        Download_File_From_URL(page, address);
    }
    Download_Player_Portrait(page, row->key);
    char full_name[2 * NAME_TEXT + 2];
    std::snprintf(full_name, sizeof full_name, "%s %s", row->first, row->last);
    if (!row->position[0]) {
        char position[TEXT_BUFFER_SIZE];
        Get_Page_Position(page, position);
        safe_strncpy(row->position, position, (int)sizeof row->position);
    }
    Parse_Stat_Tables(row->key, page, full_name);
    Parse_Combine_Table(page, row->key, full_name);
}

// The next row of the open table: its seasons line (1), or the combine line of the first
// row for COMBINE_KIND (0); 0 at the end of the table.
int Parse_Stat_Table_Row(FILE* file, int kind, const char* file_name, const char* key, const char* full_name) {
    std::vector<char> buffer(PAGE_LINE_LIMIT);
    char* line = buffer.data();
    int end = Read_Line_Limit(file_name, line, file, PAGE_LINE_LIMIT);
    // A last line that still holds text is parsed even though the end was reached.
    if (end && !line[0])
        return 0;
    static char cells[CELL_COUNT][CELL_SIZE];
    // The array is static and shared by all calls, so without clearing it a column missing from
    // this row would show the previous row's value.
    std::memset(cells, 0, sizeof cells);
    // The flags tell that optional columns are missing: for kind 0 the one marked "qbr" and the
    // first downs, for kinds 1 and 2 the targets and the first downs. They are read from the raw
    // line, because the names stand in the tags that are stripped from each cell.
    bool flag_a = false, flag_b = false;
    if (kind == 0) {
        flag_a = !std::strstr(line, "qbr");
        flag_b = !std::strstr(line, "first_down");
    } else if (kind == 1 || kind == 2) {
        flag_a = !strcasestr(line, "targets");
        flag_b = !strcasestr(line, "first_down");
    }
    std::vector<char> cell(PAGE_LINE_LIMIT);
    int column = 0;
    bool any = false;
    for (const char* at = line;;) {
        int next = Get_Next_Table_Cell(cell.data(), at);
        if (next == 0)
            break;
        any = true;
        at += next;
        Strip_HTML_Tags(cell.data());
        if (column == 0) {
            // Strips the marks "*" and "+" from the first cell, so "2015*+" reads as 2015.
            int n = 0;
            for (const char* c = cell.data(); *c; ++c)
                if (*c != '*' && *c != '+')
                    cell[(size_t)n++] = *c;
            cell[(size_t)n] = '\0';
            int year = Read_Saturated_Int(cell.data());
            // A row that names no year gets the one of the row before, as with further lines for a
            // single season: after 2015, an empty first cell becomes 2015 too.
            if (year < 1)
                year = last_table_year;
            else
                last_table_year = year;
            std::snprintf(cell.data(), cell.size(), "%d", year);
        }
        // The combine row keeps its cells by plain position; other tables go through the column
        // map, where -1 drops the cell.
        int target = kind == COMBINE_KIND ? column : Get_Stat_Table_Column(kind, column);
        if (target >= 0 && target < CELL_COUNT)
            safe_strncpy(cells[target], cell.data(), CELL_SIZE);
        ++column;
        // `column` is already the number of the next cell here. Where the page lacks a column, its
        // number is jumped so that the later cells keep their places in the map. Without "qbr",
        // the cell after column 22 is taken as 24 and lands in PA_SK.
        if (kind == 0) {
            if (flag_a && column == 23)
                column = 24;
            if (flag_b && column == 16)
                column = 17;
        } else if (kind == 1) {
            // Two columns depend on the targets. Column 25 has no entry in the map but still
            // shifts those behind it, such as FUMBLES at 31.
            if (flag_a && (column == 15 || column == 25))
                ++column;
            if (flag_b && (column == 10 || column == 20))
                ++column;
        } else if (kind == 2) {
            // Same skipping as above at other places, since the receiving group comes first in
            // this table.
            if (flag_a && (column == 7 || column == 17))
                ++column;
            if (flag_b && (column == 12 || column == 21))
                ++column;
        }
        if (column > 1000000)
            break;
    }
    // A line without cells ends the table. That is how "</tbody>" stops the caller's loop.
    if (!any)
        return 0;
    // Uses the first ten cells, empty when the page has fewer. Returning 0 is not a failure here,
    // as only one row is wanted.
    if (kind == COMBINE_KIND) {
        Append_Formatted_Line(COMBINE_CSV, "%s,%d,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s", key, 0, full_name, cells[0],
                              cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8], cells[9]);
        ++Download_Counts().combine;
        return 0;
    }
    // Column 7 of the seasons file has no page column mapped to it, so the name overwrites
    // nothing.
    safe_strncpy(cells[7], full_name, CELL_SIZE);
    std::string out = std::string(key) + ",0,";
    // Every cell is written, empty or not, each with its comma, since the file's columns are known
    // by position alone.
    for (int n = 3; n < CELL_COUNT; ++n) {
        out += cells[n];
        out += ',';
    }
    Append_Line_To_File(SEASONS_CSV, out.c_str());
    ++Download_Counts().season_lines;
    return 1;
}

// Opens the page and moves past the table's title and its "<tbody>" line.
FILE* Open_Table(const char* page, const char* title) {
    FILE* file = Open_Game_File(page, "rb");
    if (!file)
        return nullptr;
    std::vector<char> line(PAGE_LINE_LIMIT);
    std::string heading = std::string("<h2>") + title + "</h2>";
    // The order matters: the first "<tbody>" after the heading belongs to the wanted table, and
    // the caller's next read is its first row. A returned file must be closed by the caller; on
    // failure it is closed here.
    if (Find_Line_Containing(page, line.data(), file, heading.c_str()) &&
        Find_Line_Containing(page, line.data(), file, "<tbody>"))
        return file;
    std::fclose(file);
    return nullptr;
}
}  // namespace

void Reset_Stat_Table_Year() { last_table_year = 0; }

// The common columns are answered first, the rest searched in the kind's list. For kind 0, column
// 8 gives PA_COM (13), and column 1 gives -1 and is left out. COMBINE_KIND is refused by the range
// check.
int Get_Stat_Table_Column(int kind, int column) {
    if (kind < 0 || kind >= TABLE_KINDS || column < 0 || column >= MAX_TABLE_COLUMN)
        return -1;
    switch (column) {
    case 0: return YEAR;
    case 2: return TEAM;
    case 3: return POSITION;
    case 4: return UNIFORM;
    case 5: return G;
    case 6: return GS;
    }
    for (const COLUMN& c : TABLE_COLUMNS[kind])
        if (c.column == column)
            return c.target;
    return -1;
}

void Parse_Stat_Tables(const char* key, const char* page, const char* full_name) {
    for (int kind = 0; kind < TABLE_KINDS; ++kind) {
        // The page is opened anew for each kind, so the tables may stand in any order on it, and a
        // missing one is skipped.
        FILE* file = Open_Table(page, TABLE_TITLES[kind]);
        if (!file)
            continue;
        while (Parse_Stat_Table_Row(file, kind, page, key, full_name)) {
        }
        std::fclose(file);
    }
}

void Parse_Combine_Table(const char* page, const char* key, const char* full_name) {
    FILE* file = Open_Table(page, "Combine Measurements");
    if (!file)
        return;
    // A single call without a loop, so only the first row of the table is used.
    Parse_Stat_Table_Row(file, COMBINE_KIND, page, key, full_name);
    std::fclose(file);
}

void Download_Player_Portrait(const char* page, const char* key) {
    if (!Is_Plain_File_Name(key))
        return;
    char target[PAGE_PATH_SIZE];
    std::snprintf(target, sizeof target, "Input/Stats/Players/%s.dat", key);
    // Counts new pictures only, as one already on disk returns 0.
    if (Download_Page_Image(page, target))
        ++Download_Counts().portraits;
}

// Looks only at the first line that holds "Position". `position` needs room for LINE_LIMIT bytes
// and stays empty when the page doesn't open or nothing usable follows the colon.
void Get_Page_Position(const char* page, char* position) {
    position[0] = '\0';
    FILE* file = Open_Game_File(page, "rb");
    if (!file)
        return;
    std::vector<char> line(PAGE_LINE_LIMIT);
    if (Find_Line_Containing(page, line.data(), file, "Position")) {
        if (const char* colon = std::strchr(line.data(), ':')) {
            // Skips the colon and the character after it, so ": QB" gives "QB". The length test
            // makes sure something is left there.
            if (std::strlen(colon) > 2)
                safe_strncpy(position, colon + 2, LINE_LIMIT);
            Clean_Position_Text(position);
        }
    }
    std::fclose(file);
}

void Parse_Roster_Row(const char* line, int year, int team) {
    ROSTER_ROW row{};
    char abbreviation[TEXT_BUFFER_SIZE] = "";
    Get_Team_String(abbreviation, team, 0);
    Get_Marked_Value(line, "data-append-csv", 17, SITE_KEY_SIZE - 1, '"', row.key);
    bool is_new = false;
    // Only `is_new` matters here: it decides below whether the player's page is read and his
    // players line written, once per run.
    Get_Download_Player_Number(row.key, &is_new);
    if (year == 1987) {
        char games[4];
        Get_Marked_Value(line, "\"g\"", 5, 2, '\0', games);
        // A row without the games cell would read as 0 games, so the marker is tested first and
        // such a row is kept.
        if (std::strstr(line, "\"g\"") && Read_Saturated_Int(games) < 3)
            return;
    }
    Read_Roster_Values(line, year, &row);
    char weeks[64] = "", reason[64] = "";
    // Injuries and salaries are written for this season alone, for known and new players alike; in
    // other years both injury texts stay empty.
    if (year == DOWNLOAD_SEASON) {
        Get_Injury_Status(row.key, weeks, reason);
        Write_Salary_Line(team, row.first, row.last, row.key, row.uniform, row.position);
    }
    if (is_new) {
        // Must come before the lines below, because it may fill in the position that both the
        // players line and the rosters line print.
        Read_Player_Page(&row);
        // The height is split into feet and inches: 74 gives 6'2". The rosters line further down
        // writes the undivided number.
        Append_Formatted_Line(PLAYERS_CSV,
                              ",%s,%d,,%d,%s,%s,,%s,,%d'%d\",%d,%s,%s,%s %s,,,%s,%s,%s,%s,,%d,%d,%d,%d,%d", row.key, 0,
                              row.uniform, row.first, row.last, row.position, row.height / 12, row.height % 12,
                              row.weight, row.college, row.experience, row.first, row.last, row.draft_team,
                              row.draft_year, row.draft_round, row.draft_pick, row.height / 12, row.height % 12,
                              row.birth_month, row.birth_day, row.birth_year);
        ++Download_Counts().players;
    }
    char rosters[PAGE_PATH_SIZE];
    Get_Rosters_File_Name(year, rosters, (int)sizeof rosters);
    // Written for each row that gets this far, whether the player is new or not, into the file of
    // the row's own year.
    Append_Formatted_Line(rosters, "%s,%d,%s,%s,%s,%s,%d,%d,%d,%d,%d,%s,%s,%s", row.key, 0, row.first, row.last,
                          abbreviation, row.position, row.height, row.weight, row.birth_month, row.birth_day,
                          row.birth_year, weeks, reason, row.starter ? "YES" : "");
}
