// The database builder: the statistics files of one season made into the league database
// a new game of that season starts from ("databases/universe-<year>.dat"), with the
// season's draft class and a ratings export beside it.
#pragma once

constexpr int FIRST_BUILT_SEASON = 1951;
constexpr int LAST_BUILT_SEASON = 2020;
// The database the builder takes its cities from.
constexpr const char* BUILDER_SEED_DATABASE = "Databases/Universe-2019.dat";

// What the last build did, for the tools that run builds.
struct Database_Build_Report {
    int year = 0;
    int saved = 0;              // 1 when the database was written
    int ratings_file_read = 0;  // the season's player ratings file was found
    int salaries_read = 0;      // the season's salaries file was read
    int calibrated = 0;         // teams whose strength reached its record's target
    int rookies = 0;            // records of the draft class written
    int contracts = 0;          // the era's contracts: CONTRACTS_SCALED or CONTRACTS_RECALCULATED
    int payroll_permille = 0;   // the clubs' mean payroll just after, per mille of the cap
};
constexpr int CONTRACTS_SCALED = 1;        // a season before 2015: payrolls brought to 95 % of the cap
constexpr int CONTRACTS_RECALCULATED = 2;  // from 2015 without a salaries file
const Database_Build_Report& Get_Last_Build_Report();

// The settings of a new season database (the season index is 0, so the year is the start
// year): weeks, draft, overtime rules by era, the cap, the season's rules and standings.
void Reset_Database_Settings();
// The import and derivation sequence for the start year already set, through the set-up of
// a new game; a missing file is reported by its importer and the build goes on.
void Build_Database_From_Stats();
// Builds and saves the season's database (the year held to 1951..2020); 1 when saved.
int Build_Historical_Database(int nYear);
// Every season from first to last, then the historical statistics report.
void Build_Historical_Database_Range(int nFirstYear, int nLastYear);
// 1951..2019 (the current season is built on its own), then the report.
void Build_All_Historical_Databases();
