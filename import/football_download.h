// The developers' statistics download: the statistics and contract pages of every season
// fetched into "Input/Downloads" and read into the import files under "Input/Stats" for
// the database builder, with the teams' logos and the players' portraits.
#pragma once

// The command behind the test build's special-tool buttons (Options, Advanced Tools) and
// command 40075. Needs a 32-team league starting in 2020 before its first season.
void Download_All_Football_Data();
// "Download Football Data": asks whether to make the season's rosters file (the season's
// download, for the season year) or to download all data, or neither. No command opens it.
void Download_Football_Data_Dialog();
// The site bases a tool run uses instead of "Input/Downloads/Sites.txt" (null or "": the
// file's); also the bases of the steps called on their own.
void Set_Download_Site_Override(const char* statistics, const char* contracts);

// The steps of a run, for tests and the fuzz targets.
void Create_Download_Folders();
void Write_Import_Csv_Headers();
void Download_Player_Contract_Data();
void Download_Injury_Page();
void Download_Season_Data(int year);
void Download_Season_Rosters(int year);
void Parse_Roster_Page(const char* file, int year, int team);
void Download_Team_Logo(const char* file, int year, int team);
void Write_Personnel_Line(const char* file, int year, int team);
void Get_Offensive_Personnel(const char* file, char* out);
void Get_Defensive_Personnel(const char* file, char* out);
void Parse_Team_Injury_Page(const char* file, int year, int team);
void Write_Salary_Line(int team, const char* first, const char* last, const char* key, int uniform,
                       const char* position);
void Get_Player_Contract_Data(const char* file, int* years, int* average, const char* first, const char* last);
void Get_Player_Salary_Cap_Data(const char* file, int* bonus, int* cap_hit, const char* first, const char* last);
// weeks and reason: at least 64 bytes each.
void Get_Injury_Status(const char* key, char* weeks, char* reason);
// "Input/Stats/<year>_rosters.csv"
void Get_Rosters_File_Name(int year, char* out, int size);
// The franchise whose picture names a 2020 team's logos (the player card's art order).
int Get_Logo_Franchise(int team);
// The base addresses in use during a run ("" before one).
const char* Get_Statistics_Site();

// One roster row, its player's page and records.
void Parse_Roster_Row(const char* line, int year, int team);
void Download_Player_Portrait(const char* page, const char* key);
void Get_Page_Position(const char* page, char* position);
void Parse_Stat_Tables(const char* key, const char* page, const char* full_name);
void Parse_Combine_Table(const char* page, const char* key, const char* full_name);
int Get_Stat_Table_Column(int kind, int column);
// Forgets the last year a statistics table showed (a run starts without one).
void Reset_Stat_Table_Year();

constexpr const char* PLAYERS_CSV = "Input/Stats/Players.csv";
constexpr const char* SEASONS_CSV = "Input/Stats/Seasons.csv";
constexpr const char* PERSONNEL_CSV = "Input/Stats/Personnel.csv";
constexpr const char* COMBINE_CSV = "Input/Stats/Combine_Results.csv";
constexpr const char* SALARIES_MISSING_CSV = "Input/Stats/Salaries-Missing.csv";
constexpr const char* INJURY_REPORT_FILE = "Input/Downloads/Injuries.txt";
constexpr int DOWNLOAD_SEASON = 2020;
constexpr int FIRST_DOWNLOAD_SEASON = 1951;
