// Reading the statistics and contract sites' pages kept under "Input/Downloads": finding
// lines, table cells and marked values, and fetching a page or picture into a file.
#pragma once
#include <cstdio>

// A page line holds at most 31,999 characters; the rest of a longer one is dropped.
constexpr int PAGE_LINE_LIMIT = 32000;
// Tags are stripped within this many characters.
constexpr int STRIPPED_TEXT_LIMIT = 2047;
constexpr int PAGE_PATH_SIZE = 512;
constexpr int SITE_KEY_SIZE = 12;

// Reads lines from where the open file stands until one contains the text (case
// matters); that line is left in `line` (PAGE_LINE_LIMIT bytes) and 1 returned. 0 at the
// end of the file or after 1,000,001 lines without it.
int Find_Line_Containing(const char* file_name, char* line, FILE* file, const char* text);
// Removes every "<...>" in place, keeping at most STRIPPED_TEXT_LIMIT characters; the
// new length.
int Strip_HTML_Tags(char* text);
// The next "<th" or "<td" cell of the line up to its "/th>" or "/td>", tags and all, into
// `cell` (PAGE_LINE_LIMIT bytes); the offset just past it, or 0 when the line has no
// further cell (a cell without its end is logged).
int Get_Next_Table_Cell(char* cell, const char* line);
// Cut at the first "/", then ",", then "-", only letters kept; the new length.
int Clean_Position_Text(char* text);
// The statistics site's code of a team of the 2020 league, "" outside 0..31.
const char* Get_Site_Team_Code(int team);
// The key's number (1000 + its place in the run's table, any case) and whether it was
// met for the first time.
int Get_Download_Player_Number(const char* key, bool* is_new);
void Clear_Download_Player_Keys();

// Up to five attempts to fetch the address into the file; 1 on success. After five
// failures one log line names the last failure.
int Download_File_From_URL(const char* file, const char* address);
// The picture address of a page: the first line holding "og:image", from its "url=http"
// (any case) on, without double quotes or ">"; 1 when it is an http or https address.
int Get_Page_Image_Address(const char* page, char* address, int size);
// Fetches the page's picture into the file when the file is missing; 1 when fetched.
int Download_Page_Image(const char* page, const char* file);

// What a run did, for the tool's report.
struct DOWNLOAD_COUNTS {
    int requests;   // fetch attempts
    int failed;     // fetches that failed all their attempts
    int players, season_lines, combine, salaries, logos, portraits;
};
DOWNLOAD_COUNTS& Download_Counts();

// The value `offset` characters after the first `marker` of the line, at most `count`
// characters, cut at the first `stop` character when one is given ("" when the line
// lacks the marker).
void Get_Marked_Value(const char* line, const char* marker, int offset, int count, char stop, char* out);
// A decimal number as atoi reads it, held within the int range.
int Read_Saturated_Int(const char* text);
long long Read_Saturated_Long(const char* text);
