// The statistics download: the run, the team-level pages (roster page logo and starters,
// team injury lists), the contract pages and the league-wide injury report.
#include "import/football_download.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "engine/team_logo.h"
#include "import/download_pages.h"
#include "import/download_sites.h"
#include "import/roster_import.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/user_message_dialog.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/injuries.h"
#include "players/line_reader.h"

namespace {
// The adjacent pieces join into one header line, so the blank or comma at the end of a piece
// belongs to the text. The tenth and seventeenth columns have an empty name; a row needs a field
// in those places too, or its later values land under the wrong names.
constexpr const char* PLAYERS_HEADER =
    "Brixo ID,Varden ID,Player ID,Team,Uniform,First Name,Last Name,Nickname,Position,,Height,Weight,College,NFL "
    "Seasons,Full Name [Not Used],Given Name [Not Used],,Draft Team,Draft Year,Draft Round,Overall "
    "Pick,Undrafted,Feet,Inches,Birth Month,Birth Date,Birth Year";
constexpr const char* PERSONNEL_HEADER = "Year,Team,Offensive Personnel,Defensive Personnel";
constexpr const char* COMBINE_HEADER =
    "VardenID,PlayerID,Name,Year,Position,Height,Weight,40-Yard Dash,Bench Reps,Broad Jump,20-Yard Shuttle,3-Cone "
    "Drill,Vertical";
// Write_Salary_Line fills these fifteen columns by position. It leaves PlayerID, Depth Chart,
// Weeks Out and Reason Out empty and puts the same number under Years Remaining and Contract
// Years, so a column added here needs a matching field in its format.
constexpr const char* SALARIES_HEADER =
    "VardenID,PlayerID,2020 Team,Uniform,FirstName,LastName,Position,Depth Chart,Weeks Out,Reason Out,Years "
    "Remaining,Average Salary,Signing Bonus,Contract Years,Cap Hit";
constexpr const char* MISSING_HEADER = "FirstName,LastName,Team,Position";
// Counts lines read after the marker, not starters recognised: a line without a usable position
// still uses up one of the eleven.
constexpr int STARTER_LINES = 11;
// A larger cap hit is taken as a misread and becomes 0, which Write_Salary_Line counts as no
// figure.
constexpr int MAX_CAP_HIT = 999000000;

// Shared by the download steps, which build their addresses from it. Take_Download_Sites or
// Set_Download_Site_Override has to fill it before any step that fetches a page.
DOWNLOAD_SITES sites_in_use;
std::string override_statistics, override_contracts;

// A team string lower-cased with every blank as "-", as the contract site names teams.
std::string Contract_Site_Name(int team, int index) {
    // Index 1 gives the first part of the site's team name and index 2 the nickname. Each blank is
    // replaced on its own, so "New York" becomes "new-york". The cast to unsigned char is needed
    // because tolower is undefined for negative char values.
    char text[TEXT_BUFFER_SIZE] = "";
    Get_Team_String(text, team, index);
    std::string name = text;
    for (char& c : name)
        c = c == ' ' ? '-' : (char)std::tolower((unsigned char)c);
    return name;
}

// The name is tied to DOWNLOAD_SEASON, not to the season being read, so salary rows from any
// roster year go to the same file.
std::string Salaries_File() { return "Input/Stats/" + std::to_string(DOWNLOAD_SEASON) + "_salaries.csv"; }

void Restart_File(const char* path, const char* header) {
    // The old file goes first because rows are appended; without this a second run would add its
    // header and rows below those of the first.
    Delete_Game_File(path);
    Append_Line_To_File(path, header);
}

// Fetches the contract site's page of the team into its kept file when missing.
void Fetch_Contract_Page(int team, const char* kind) {
    std::string home = Contract_Site_Name(team, 1), nickname = Contract_Site_Name(team, 2);
    // Both names become part of the address and the nickname also part of a file path, so a team
    // whose names are not plain is left out before either is built.
    if (!Is_Plain_File_Name(nickname.c_str()) || !Is_Plain_File_Name(home.c_str()))
        return;
    std::string file = std::string("Input/Downloads/") + kind + "/" + nickname + ".txt";
    // A page already on disk is never fetched again; to refresh it, its file must be deleted
    // first.
    if (Game_File_Exists(file.c_str()))
        return;
    std::string address =
        std::string(sites_in_use.contracts) + "/nfl/" + home + "-" + nickname + "/" + kind + "/index.htm";
    if (!Download_File_From_URL(file.c_str(), address.c_str()))
        Log_Message("Download_Player_Contract_Data(): Unable to download %s", address.c_str());
}

// Counts of the starters' positions after the marker line: base positions, and expanded
// ones once more under their own codes.
bool Count_Starters(const char* file_name, const char* marker, int counts[NUMBER_OF_EXPANDED_POSITIONS]) {
    // The counts are only added to, so the caller must pass them zeroed. False means the file did
    // not open; a page without the marker still returns true with the counts unchanged.
    FILE* file = Open_Game_File(file_name, "rb");
    if (!file)
        return false;
    std::vector<char> line(PAGE_LINE_LIMIT);
    if (Find_Line_Containing(file_name, line.data(), file, marker)) {
        for (int n = 0; n < STARTER_LINES; ++n) {
            int end = Read_Line_Limit(file_name, line.data(), file, PAGE_LINE_LIMIT);
            // The position label is what stands before the first closing header-cell tag. Cutting
            // there before the tags are stripped keeps the rest of the row, such as the player's
            // name, out of the lookup.
            if (char* th = std::strstr(line.data(), "</th>")) {
                *th = '\0';
                Strip_HTML_Tags(line.data());
                int code = Get_Expanded_Position_Code(line.data());
                if (code >= 0 && code < NUMBER_OF_EXPANDED_POSITIONS) {
                    // An expanded code raises two counters: that of the base position it
                    // translates to, so totals for a base position include its variants, and its
                    // own. A plain base code raises only the base counter.
                    int base = Translate_Expanded_Position(code);
                    if (base >= 0)
                        ++counts[base];
                    if (code >= NUMBER_OF_POSITIONS)
                        ++counts[code];
                }
            }
            // The check stands after the line is handled, because the read that reports the end
            // can still have delivered a last line.
            if (end)
                break;
        }
    }
    std::fclose(file);
    return true;
}

// The text of a line with every listed character taken out.
void Remove_Characters(char* text, const char* which) {
    // Works in place: the write position never passes the read position, as characters are only
    // dropped. The loop stops at the terminator before strchr sees it, which matters because
    // strchr would find a zero character in any list.
    char* out = text;
    for (const char* c = text; *c; ++c)
        if (!std::strchr(which, *c))
            *out++ = *c;
    *out = '\0';
}

// Finds the player's line, then the next line holding the text.
bool Find_Player_Then(const char* file_name, FILE* file, char* line, const char* first, const char* last,
                      const char* text) {
    char name[TEXT_BUFFER_SIZE];
    std::snprintf(name, sizeof name, "%s %s", first, last);
    // Both searches use the same open file, so the second goes on from where the name was found
    // and not from the top. On success the line buffer holds the second match, which callers then
    // parse.
    return Find_Line_Containing(file_name, line, file, name) && Find_Line_Containing(file_name, line, file, text);
}
// The sites of a run: the file's, or the tool's override; false, and the user told, when
// either is missing.
bool Take_Download_Sites() {
    // The file is read first and each override laid over it separately, so one site can be
    // overridden while the other still comes from the file. The check comes last, on the combined
    // result.
    Read_Download_Sites(&sites_in_use);
    if (!override_statistics.empty())
        safe_strncpy(sites_in_use.statistics, override_statistics.c_str(), SITE_BASE_SIZE);
    if (!override_contracts.empty())
        safe_strncpy(sites_in_use.contracts, override_contracts.c_str(), SITE_BASE_SIZE);
    if (!sites_in_use.statistics[0] || !sites_in_use.contracts[0]) {
        Message_Box_Printf("Download Sites", "No download sites are set in \"%s\".", DOWNLOAD_SITES_FILE);
        return false;
    }
    return true;
}
}  // namespace

void Download_Football_Data_Dialog() {
    int year = Get_Season_Year();
    char text[160], first[48];
    std::snprintf(text, sizeof text,
                  "This will: download missing player pages, parse downloaded data, create a %d roster file.", year);
    std::snprintf(first, sizeof first, "Create %d Roster File", year);
    int answer = User_Message_Dialog("Download Football Data", text, MB_ICONQUESTION, first, "Download All Data",
                                     "Cancel");
    if (answer == USER_MESSAGE_FIRST) {
        // The single-season path has to take the sites itself, since Download_Season_Data does
        // not. Download_All_Football_Data takes them on its own, so the other branch calls it
        // directly. Any other answer does nothing.
        if (Take_Download_Sites())
            Download_Season_Data(year);
    } else if (answer == USER_MESSAGE_SECOND) {
        Download_All_Football_Data();
    }
}

void Set_Download_Site_Override(const char* statistics, const char* contracts) {
    override_statistics = statistics ? statistics : "";
    override_contracts = contracts ? contracts : "";
    // The bases are also copied at once so that steps called on their own have them. A null or
    // empty argument blanks that base here until Take_Download_Sites reads the file again.
    safe_strncpy(sites_in_use.statistics, override_statistics.c_str(), SITE_BASE_SIZE);
    safe_strncpy(sites_in_use.contracts, override_contracts.c_str(), SITE_BASE_SIZE);
}

// Points into the shared sites, so the text behind the pointer changes when the next run or
// override sets them.
const char* Get_Statistics_Site() { return sites_in_use.statistics; }

int Get_Logo_Franchise(int team) {
    // Team 16 moves to 24 and teams 17 to 24 each move down one, to 16 to 23. The result is a
    // rotation within 16 to 24, so no two teams share a number and logo files cannot overwrite
    // each other.
    if (team == 16)
        return 24;
    if (team >= 17 && team <= 24)
        return team - 1;
    return team;
}

void Get_Rosters_File_Name(int year, char* out, int size) { std::snprintf(out, (size_t)size, "%s/%d_rosters.csv", "Input/Stats", year); }

void Download_All_Football_Data() {
    // All three conditions must hold: a universe starting in DOWNLOAD_SEASON, still in its first
    // season, with 32 teams. The check comes before any file is restarted, so a refused run leaves
    // earlier import files as they were.
    if (Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) != DOWNLOAD_SEASON ||
        Get_User_Preference(PREFERENCE_SEASON_INDEX) > 0 || Get_Number_Of_Teams() != 32) {
        Message_Box_Printf("Invalid UNIVERSE",
                           "Start a new game in %d before downloading data.\n\n(Modern universe is required for correct "
                           "team abbreviations)",
                           DOWNLOAD_SEASON);
        return;
    }
    if (!Take_Download_Sites())
        return;
    // Counters, headers, player keys and the remembered table year are reset once here, before the
    // season loop, because the rows of all seasons gather in the same files. Resetting them inside
    // Download_Season_Data would lose the seasons already read.
    Download_Counts() = DOWNLOAD_COUNTS{};
    Create_Download_Folders();
    Write_Import_Csv_Headers();
    Clear_Download_Player_Keys();
    Reset_Stat_Table_Year();
    // Contract pages and the injury report are fetched before the seasons, because
    // Write_Salary_Line and Get_Injury_Status read them from disk. This call also restarts the
    // salaries file, so it must not run after salary rows have been written.
    Download_Player_Contract_Data();
    Download_Injury_Page();
    for (int year = DOWNLOAD_SEASON; year >= FIRST_DOWNLOAD_SEASON; --year)
        Download_Season_Data(year);
}

void Create_Download_Folders() {
    // The download folder is listed ahead of its subfolders so that the parent exists when they
    // are created.
    for (const char* folder : {"Input/Downloads", "Input/Downloads/Contracts", "Input/Downloads/Logos",
                               "Input/Downloads/Players", "Input/Downloads/Portraits", "Input/Downloads/Rosters",
                               "Input/Stats/Players", "Input/Stats/Historical"})
        Create_Game_Folder(folder);
}

void Write_Import_Csv_Headers() {
    Restart_File(PLAYERS_CSV, PLAYERS_HEADER);
    // Every piece but the last ends with its comma. Losing one would fuse two column names and
    // shift all the names after it against their values.
    std::string seasons = "VardenID,PlayerID,SeasonFlag,Year,Team,Uniform,Name,Position,Active,G,GS,PaAtt,PaCom,PaYds,"
                          "PaTD,PaInt,PaQBR,PaLg,PaSk,PaSkYds,RuAtt,RuYds,RuTD,RuLg,Targeted,Recepts,ReYds,ReTD,ReLg,"
                          "Fumbles,FumblesLost,PuntReturns,PuntRetYds,PuntRetTD,PuntRetLg,KickReturns,KickRetYds,"
                          "KickRetTD,KickRetLg,Tkl,Asst,TklForLoss,Sk,SkYds,QB_Hits,PD,FF,FR,Fum_Ret_Yds,Fum_Ret_TD,"
                          "Int,Int_Return_Yds,Int_Return_TD,Blocks,ST_Tkl,ST_Asst,Off_Tkl,Off_Asst,Punts,PuntYards,"
                          "FGA,FGM,FG_Lg,XPM,PuntRetFC,TB,Inside20,PuntNetAvg,XPA,SAF,FG_Blocked,Punts_Blocked,"
                          "XP_Blocked,PuntLg,PuntNetYds,OffSnaps,DefSnaps,ST_Snaps,OffTeamSnaps,DefTeamSnaps,"
                          "ST_TeamSnaps,FGM_Under_20,FGM_20_29,FGM_30_39,FGM_40_49,FGM_50_Plus,FGA_Under_20,"
                          "FGA_20_29,FGA_30_39,FGA_40_49,FGA_50_Plus,YAC,Rec_1stD,DefIntLg,Value,Rush_1stD,Pass_1stD";
    Restart_File(SEASONS_CSV, seasons.c_str());
    Restart_File(PERSONNEL_CSV, PERSONNEL_HEADER);
    Restart_File(COMBINE_CSV, COMBINE_HEADER);
}

void Download_Player_Contract_Data() {
    Create_Game_Folder("Input/Downloads/Contracts");
    Create_Game_Folder("Input/Downloads/Cap");
    Restart_File(Salaries_File().c_str(), SALARIES_HEADER);
    Restart_File(SALARIES_MISSING_CSV, MISSING_HEADER);
    int teams = Get_Number_Of_Teams();
    // One step for each team and a final one to complete the bar.
    Open_Progress_Window("Downloading Contract Data (Step 1 of 2)", teams + 1);
    for (int team = 0; team < teams; ++team) {
        Step_Progress_Window(1);
        Fetch_Contract_Page(team, "contracts");
        Fetch_Contract_Page(team, "cap");
    }
    Step_Progress_Window(1);
    Close_Progress_Window();
}

void Download_Injury_Page() {
    std::string address = std::string(sites_in_use.statistics) + "/players/injuries.htm";
    if (!Download_File_From_URL(INJURY_REPORT_FILE, address.c_str()))
        Log_Message("Download_Injury_Page(): Unable to download %s", address.c_str());
}

void Download_Season_Data(int year) {
    // Repeated here because the dialog's single-season path arrives without going through
    // Download_All_Football_Data.
    Create_Download_Folders();
    char caption[64];
    std::snprintf(caption, sizeof caption, "Downloading %d Data (Step 2 of 2)", year);
    Open_Progress_Window(caption, 33);
    Download_Season_Rosters(year);
    Step_Progress_Window_Text("Done!");
    Close_Progress_Window();
}

void Download_Season_Rosters(int year) {
    char rosters[PAGE_PATH_SIZE];
    Get_Rosters_File_Name(year, rosters, (int)sizeof rosters);
    char header[PAGE_PATH_SIZE];
    std::snprintf(header, sizeof header,
                  "VardenID,PlayerID,FirstName,LastName,%d_Team,Position,Height,Weight,BirthMonth,BirthDate,BirthYear,"
                  "WeeksOut,Reason,Starter",
                  year);
    // The season's file is begun anew on each run, and both the injury rows and the header depend
    // on it being ready before the team loop.
    Restart_File(rosters, header);
    for (int team = 0; team < 32; ++team) {
        char abbreviation[TEXT_BUFFER_SIZE] = "";
        Get_Team_String(abbreviation, team, 0);
        Step_Progress_Window_Text(abbreviation);
        const char* code = Get_Site_Team_Code(team);
        char page[PAGE_PATH_SIZE];
        std::snprintf(page, sizeof page, "Input/Downloads/Rosters/%d_roster (%s).txt", year, code);
        // Only a missing roster page is fetched. If the download fails there is no file, and
        // Parse_Roster_Page then returns without writing anything for the team.
        if (!Game_File_Exists(page)) {
            std::string address =
                std::string(sites_in_use.statistics) + "/teams/" + code + "/" + std::to_string(year) + "_roster.htm";
            Download_File_From_URL(page, address.c_str());
        }
        Parse_Roster_Page(page, year, team);
        // The path buffer is reused for the team's injury page. This function does not fetch that
        // page: it is read if it lies on disk and passed over otherwise.
        std::snprintf(page, sizeof page, "Input/Downloads/Rosters/%d_injuries (%s).txt", year, code);
        Parse_Team_Injury_Page(page, year, team);
    }
}

void Parse_Roster_Page(const char* file_name, int year, int team) {
    FILE* file = Open_Game_File(file_name, "rb");
    if (!file)
        return;
    // The logo and personnel steps get the file name, and the starters are counted through a
    // separate handle, so the search for the roster below still begins at the top of the page.
    Download_Team_Logo(file_name, year, team);
    if (year != DOWNLOAD_SEASON)
        Write_Personnel_Line(file_name, year, team);
    std::vector<char> line(PAGE_LINE_LIMIT);
    // Rows count only after the roster marker, but reading goes on to the end of the page, so
    // every later line with the key attribute is treated as a player row.
    if (Find_Line_Containing(file_name, line.data(), file, "\"Roster\"")) {
        for (bool end = false; !end;) {
            end = Read_Line_Limit(file_name, line.data(), file, PAGE_LINE_LIMIT) != 0;
            if (std::strstr(line.data(), "data-append-csv"))
                Parse_Roster_Row(line.data(), year, team);
        }
    }
    std::fclose(file);
}

void Download_Team_Logo(const char* file, int year, int team) {
    char target[PAGE_PATH_SIZE];
    // Franchise number and year stand together without a separator: team 16 in 2019 gives 24 and
    // 2019, hence "242019.gz".
    std::snprintf(target, sizeof target, "Input/Stats/Historical/%d%d.gz", Get_Logo_Franchise(team), year);
    if (Download_Page_Image(file, target))
        ++Download_Counts().logos;
}

void Get_Offensive_Personnel(const char* file, char* out) {
    int counts[NUMBER_OF_EXPANDED_POSITIONS] = {};
    const char* result = "Traditional";
    // The order of the tests is the ranking. Two running backs win over everything, and one
    // fullback gives "Traditional" even beside two tight ends. An unreadable page or no match also
    // leaves "Traditional". The longest result needs 16 bytes in the caller's buffer.
    if (Count_Starters(file, "<b>Offensive Starters</b>", counts)) {
        if (counts[POS_RB] >= 2)
            result = "2 Running Backs";
        else if (counts[POS_FB] > 0)
            result = "Traditional";
        else if (counts[POS_TE] >= 2)
            result = "2 Tight Ends";
        else if (counts[POS_WR] >= 3)
            result = "3 Wideouts";
    }
    std::strcpy(out, result);
}

void Get_Defensive_Personnel(const char* file, char* out) {
    constexpr int NOSE_TACKLE = 28;
    int counts[NUMBER_OF_EXPANDED_POSITIONS] = {};
    // The return value can be ignored because the counts start at zero: a missing file or marker
    // gives no nose tackle and no linebackers, and so "4-3".
    Count_Starters(file, "<b>Defensive Starters</b>", counts);
    std::strcpy(out, counts[NOSE_TACKLE] > 0 || counts[POS_LB] >= 4 ? "3-4" : "4-3");
}

void Write_Personnel_Line(const char* file, int year, int team) {
    char nickname[TEXT_BUFFER_SIZE] = "", offense[32], defense[32];
    Get_Team_String(nickname, team, 2);
    Get_Offensive_Personnel(file, offense);
    Get_Defensive_Personnel(file, defense);
    // Each value is written with a leading apostrophe, for example '2019 or '3-4, which whoever
    // reads the file has to allow for.
    Append_Formatted_Line(PERSONNEL_CSV, "'%d,'%s,'%s,'%s", year, nickname, offense, defense);
}

void Parse_Team_Injury_Page(const char* file_name, int year, int team) {
    FILE* file = Open_Game_File(file_name, "rb");
    if (!file)
        return;
    char rosters[PAGE_PATH_SIZE], abbreviation[TEXT_BUFFER_SIZE] = "";
    Get_Rosters_File_Name(year, rosters, (int)sizeof rosters);
    Get_Team_String(abbreviation, team, 0);
    std::vector<char> line(PAGE_LINE_LIMIT);
    if (Find_Line_Containing(file_name, line.data(), file, "\"Team Injuries\"")) {
        for (bool end = false; !end;) {
            end = Read_Line_Limit(file_name, line.data(), file, PAGE_LINE_LIMIT) != 0;
            if (!std::strstr(line.data(), "data-append-csv"))
                continue;
            char key[SITE_KEY_SIZE], name[40];
            // The attribute name has 15 characters and the equals sign and opening quote make 17,
            // so the key begins right after the quote. The length limit leaves room for the
            // terminator.
            Get_Marked_Value(line.data(), "data-append-csv", 17, SITE_KEY_SIZE - 1, '"', key);
            Get_Marked_Value(line.data(), "\"player\"", 14, 32, '"', name);
            // The name comes as last name, comma, first name: "Doe,John" is split in place so that
            // the buffer holds "Doe" and the first name points at "John". Without a comma the
            // whole text goes in the last-name column and the first name stays empty.
            char* comma = std::strchr(name, ',');
            const char* first = "";
            if (comma) {
                *comma = '\0';
                first = comma + 1;
            }
            // The row joins the same season file as the roster rows, after those of the team, with
            // position, size and birth columns left empty.
            Append_Formatted_Line(rosters, "%s,0,%s,%s,%s,,,,,,,%s,%s", key, first, name, abbreviation, "", "");
        }
    }
    std::fclose(file);
}

void Get_Player_Contract_Data(const char* file_name, int* years, int* average, const char* first, const char* last) {
    FILE* file = Open_Game_File(file_name, "rb");
    if (!file) {
        Log_Message("Get_Player_Contract_Data() can't find the following file:\n\n%s", file_name);
        return;
    }
    std::vector<char> line(PAGE_LINE_LIMIT);
    // The outputs are written only when the contract line is found and long enough; otherwise they
    // keep the caller's values, so the caller must set them beforehand.
    if (Find_Player_Then(file_name, file, line.data(), first, last, "activecontract")) {
        char* text = line.data();
        Remove_Characters(text, "\t");
        if (char* dollar = std::strchr(text, '$'))
            *dollar = '\0';
        int length = Strip_HTML_Tags(text);
        // The fifth character from the end is the number of years and what stands before it the
        // total. "120000004 yr " has 13 characters: index 8 holds 4, the text is cut to
        // "12000000", and the average is 3000000. Longer than five guarantees something before the
        // digit.
        if (length > 5) {
            char digit = text[length - 5];
            int contract_years = std::isdigit((unsigned char)digit) ? digit - '0' : 0;
            text[length - 5] = '\0';
            long long total = Read_Saturated_Long(text);
            *years = contract_years;
            // Zero years would divide by zero, so the whole total then counts as the average. The
            // quotient is held within int range before it is narrowed.
            long long each = total / (contract_years < 1 ? 1 : contract_years);
            *average = each > INT32_MAX ? INT32_MAX : each < INT32_MIN ? INT32_MIN : (int)each;
        }
    }
    std::fclose(file);
}

void Get_Player_Salary_Cap_Data(const char* file_name, int* bonus, int* cap_hit, const char* first, const char* last) {
    FILE* file = Open_Game_File(file_name, "rb");
    if (!file) {
        Log_Message("Get_Player_Salary_Cap_Data() can't find the following file:\n\n%s", file_name);
        return;
    }
    std::vector<char> line(PAGE_LINE_LIMIT);
    if (Find_Player_Then(file_name, file, line.data(), first, last, "Signing Bonus")) {
        // Blanks and tabs go first, then tags, then the dollar sign and commas, so "$1,500,000"
        // ends as plain digits for the number reader.
        Remove_Characters(line.data(), "\t ");
        Strip_HTML_Tags(line.data());
        Remove_Characters(line.data(), "$,");
        *bonus = Read_Saturated_Int(line.data());
        // The search goes on below the bonus line, so a player without a bonus line gets no cap
        // hit either.
        if (Find_Line_Containing(file_name, line.data(), file, "Cap Hit")) {
            Remove_Characters(line.data(), "\t ");
            Strip_HTML_Tags(line.data());
            // Only the first amount is wanted. "$2,500,000$1,000,000" is cut to "$2,500,000";
            // without the cut, removing the dollar signs would run both amounts into one number.
            if (char* dollar = std::strchr(line.data(), '$'))
                if (char* second = std::strchr(dollar + 1, '$'))
                    *second = '\0';
            Remove_Characters(line.data(), "$,");
            *cap_hit = Read_Saturated_Int(line.data());
            if (*cap_hit > MAX_CAP_HIT)
                *cap_hit = 0;
        }
    }
    std::fclose(file);
}

void Write_Salary_Line(int team, const char* first, const char* last, const char* key, int uniform,
                       const char* position) {
    std::string nickname = Contract_Site_Name(team, 2);
    if (!Is_Plain_File_Name(nickname.c_str()))
        return;
    std::string contracts = "Input/Downloads/contracts/" + nickname + ".txt";
    std::string cap = "Input/Downloads/cap/" + nickname + ".txt";
    // The zeros matter: both readers leave their outputs alone when a page or player is not found.
    int years = 0, average = 0, bonus = 0, cap_hit = 0;
    Get_Player_Contract_Data(contracts.c_str(), &years, &average, first, last);
    Get_Player_Salary_Cap_Data(cap.c_str(), &bonus, &cap_hit, first, last);
    // The bonus read from the page is multiplied by the contract years, in 64 bits since the
    // product can pass the int range: 500000 over 4 years gives 2000000. Without known years it is
    // 0, and the player gets a row only if the average or cap hit is positive.
    long long bonus_total = (long long)bonus * years;
    if (average < 1 && bonus_total < 1 && cap_hit < 1)
        return;
    char abbreviation[TEXT_BUFFER_SIZE] = "";
    Get_Team_String(abbreviation, team, 0);
    Append_Formatted_Line(Salaries_File().c_str(), "%s,,%s,%d,%s,%s,%s,,,,%d,%d,%lld,%d,%d", key, abbreviation, uniform,
                          first, last, position, years, average, bonus_total, years, cap_hit);
    ++Download_Counts().salaries;
}

void Get_Injury_Status(const char* key, char* weeks_text, char* reason) {
    FILE* file = Open_Game_File(INJURY_REPORT_FILE, "rb");
    if (!file)
        return;
    std::vector<char> buffer(PAGE_LINE_LIMIT);
    char* line = buffer.data();
    bool found = false;
    // An empty key skips the loop, because strcasestr finds an empty string in every line and the
    // first line would pass as the player's. After a match the buffer keeps that line for the
    // tests below.
    for (bool end = false; !end && key[0];) {
        end = Read_Line_Limit(INJURY_REPORT_FILE, line, file, PAGE_LINE_LIMIT) != 0;
        if (strcasestr(line, key)) {
            found = true;
            break;
        }
    }
    std::fclose(file);
    if (!found)
        return;
    int weeks = 0;
    bool out = std::strstr(line, ">I-R<") || std::strstr(line, ">Out<");
    if (out) {
        weeks = std::strstr(line, "entire") ? 24 : 0;
        for (int n = 17; n >= 1; --n) {
            char words[TEXT_BUFFER_SIZE];
            Number_To_Words(words, n);
            if (std::strstr(line, words))
                weeks = n;
        }
        // A named week overrides any length found so far, and the player misses the weeks before
        // it: "Week 5" gives 4, "Week 1" is held at 1. Counting upward matters, since "Week 10"
        // also contains "Week 1" and the later match must win.
        for (int i = 1; i <= 16; ++i) {
            char week[16];
            std::snprintf(week, sizeof week, "Week %d", i);
            if (std::strstr(line, week))
                weeks = i - 1 < 1 ? 1 : i - 1;
        }
        // No length in the text: 8 weeks are assumed for a player on I-R and 3 for one merely out.
        if (weeks == 0)
            weeks = std::strstr(line, ">I-R<") ? 8 : 3;
    } else if (std::strstr(line, ">doubtful<") || std::strstr(line, ">questionable<")) {
        weeks = 1;
    } else {
        // Any other status leaves both the weeks and the reason as the caller set them.
        return;
    }
    for (int code = 0; code < 200; ++code) {
        char name[TEXT_BUFFER_SIZE];
        if (!Get_Injury_String(code, name) || !name[0])
            continue;
        // The search is case-sensitive, so the injury name is tried with a capital first letter.
        // When several names occur in the line, the one with the highest code is kept.
        name[0] = (char)std::toupper((unsigned char)name[0]);
        if (std::strstr(line, name))
            safe_strncpy(reason, name, 64);
    }
    if (weeks != 0)
        std::snprintf(weeks_text, 64, "%d", weeks);
}
