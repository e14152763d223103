// Fuzz targets for the statistics file readers of a database build: one source, built once
// per reader with FUZZ_IMPORT naming it. Each input becomes that file in a scratch folder
// and is read into a small league of four clubs whose rosters and players were imported
// once at the start (the league is put back before every input); the reader may pass
// lines over or tell of them, never crash, hang or touch memory it does not own.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "import/all_time_leaders.h"
#include "import/built_ratings.h"
#include "import/contracts_import.h"
#include "import/playbook_import.h"
#include "import/ratings_file.h"
#include "import/roster_import.h"
#include "import/season_import.h"
#include "import/teams_file.h"
#include "league/cities.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"
#include "tests/fuzz/fuzz_dir.h"

#ifndef FUZZ_IMPORT
#error "FUZZ_IMPORT names the reader this target fuzzes"
#endif

namespace {
// The input paths below spell 2018 out in their names, so this value and those names have to
// change together.
constexpr int YEAR = 2018;
// Each row holds abbreviation, location and nickname, and the row's index serves as team, city and
// division number. The loop in Make_League counts to 4, so a row added here needs that bound
// raised too.
constexpr const char* CLUBS[][3] = {
    {"ARD", "Ardor", "Owls"}, {"BRN", "Brun", "Hawks"}, {"CAL", "Calder", "Rams"}, {"LA", "Los Angeles", "Comets"}};

// The rows cover different cases: Bram Brask carries an injury (2 weeks, broken toe), Dane Dunmore
// has PlayerID 0, and Gale Gellin's team FA is none of the four clubs.
constexpr const char* ROSTERS =
    "ID,PlayerID,First,Last,Team,Position,a,b,c,d,e,WeeksOut,ReasonOut,f,FullName\n"
    "FxA1,7001,Abel,Ambry,ARD,QB,,,,,,,,,\n"
    "FxA2,7002,Bram,Brask,ARD,WR,,,,,,2,broken toe,,\n"
    "FxB1,7003,Cort,Corvel,BRN,DE,,,,,,,,,\n"
    "FxB2,0,Dane,Dunmore,BRN,K,,,,,,,,,\n"
    "FxC1,7005,Elio,Estap,CAL,RB,,,,,,,,,\n"
    "FxL1,7006,Fitz,Farrow,LA,OLB,,,,,,,,,\n"
    "FxF1,7007,Gale,Gellin,FA,DB,,,,,,,,,\n";
// The same seven people as in ROSTERS, with some fields varied on purpose or left bare: Dunmore's
// FxB2 stands in the AltID column with ID empty, his height 6' has no inches, Corvel has no draft
// team and zeros for year, round and pick, and RAM and STL are draft teams outside CLUBS. Heights
// such as 6'3" put a lone quote mark inside an unquoted field.
constexpr const char* PLAYERS =
    "ID,AltID,PlayerID,x,Uniform,First,Last,x,Position,x,Height,Weight,College,Experience,x,Age,x,DraftTeam,"
    "DraftYear,Round,Pick,x,x,x,Month,Day,Year\n"
    "FxA1,,7001,,9,Abel,Ambry,,QB,,6'3\",220,Lake State,5,,27,,RAM,2013,1,4,,,,3,1,1991\n"
    "FxA2,,7002,,81,Bram,Brask,,WR,,6'1\",200,Lake State,2,,24,,ARD,2016,3,70,,,,4,2,1994\n"
    "FxB1,,7003,,91,Cort,Corvel,,DE,,6'5\",270,Hill Tech,7,,29,,,0,0,0,,,,5,3,1989\n"
    ",FxB2,0,,3,Dane,Dunmore,,K,,6',190,Hill Tech,1,,23,,BRN,2017,7,240,,,,6,4,1995\n"
    "FxC1,,7005,,33,Elio,Estap,,RB,,5'10\",210,Lake State,4,,26,,CAL,2014,2,50,,,,7,5,1992\n"
    "FxL1,,7006,,55,Fitz,Farrow,,OLB,,6'2\",240,Hill Tech,3,,25,,STL,2015,1,20,,,,8,6,1993\n"
    "FxF1,,7007,,24,Gale,Gellin,,DB,,6'0\",195,Lake State,6,,28,,BRN,2012,5,150,,,,9,7,1990\n";

// Null until the first input, which is also how the entry point knows that the league is still to
// be made.
Fuzz_Dir* dir;
// A heap copy of the whole Universe block as it stood after the import, written once by
// Make_League and only read afterwards.
std::unique_ptr<UNIVERSE_DATA> league;

void Write_Text(const char* name, const char* text) {
    Write_Fuzz_File(name, reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

// Has to run inside the scratch folder, because it writes and loads its files by relative names.
void Make_League() {
    Clear_Universe_Data();
    Clear_Player_Lookup_Tables();
    for (int n = 0; n < 4; ++n) {
        Set_City_Name(n, CLUBS[n][1]);
        Set_Team_String(CLUBS[n][0], n, TEAM_ABBREVIATION);
        Set_Team_String(CLUBS[n][1], n, TEAM_LOCATION);
        Set_Team_String(CLUBS[n][2], n, TEAM_NICKNAME);
        Set_Team_Stat(n, TEAM_CONTROL, CONTROL_COMPUTER);
        Set_Team_Stat(n, TEAM_DIVISION, n);
        Set_Team_Stat(n, TEAM_CITY, n);
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, YEAR);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 177200000);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 894);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Write_Text("input/stats/2018_rosters.csv", ROSTERS);
    Write_Text("input/stats/players.csv", PLAYERS);
    Load_Rosters_File(YEAR);
    Load_Players_File();
    Remove_Unfit_Imported_Players();
    Fix_Imported_Player_Names();
    // Copied last, after unfit players are removed and names fixed, so every input starts from the
    // finished league.
    league.reset(new UNIVERSE_DATA(Universe));
}

void Read(const uint8_t* data, size_t size) {
    // Undoes whatever the previous input did to the block; without it a result could depend on
    // earlier inputs and a failure might not repeat from its input alone.
    std::memcpy(&Universe, league.get(), sizeof(UNIVERSE_DATA));
    const std::string reader = FUZZ_IMPORT;
    // The name is fixed when the target is built, so one program takes the same branch for every
    // input. The steps after a loader run on whatever it accepted, which puts odd values through
    // them as well.
    if (reader == "import_teams") {
        Write_Fuzz_File("input/stats/2018_teams.csv", data, size);
        Load_Teams_File();
    } else if (reader == "import_rosters") {
        Write_Fuzz_File("input/stats/2018_rosters.csv", data, size);
        Load_Rosters_File(YEAR);
    } else if (reader == "import_players") {
        // The fixed roster goes in first, so the players file is the only part that varies. The
        // steps after it follow the order in Make_League, with experience set at the end.
        Write_Text("input/stats/2018_rosters.csv", ROSTERS);
        Load_Rosters_File(YEAR);
        Write_Fuzz_File("input/stats/players.csv", data, size);
        Load_Players_File();
        Remove_Unfit_Imported_Players();
        Fix_Imported_Player_Names();
        Set_Experience_From_Seasons();
    } else if (reader == "import_seasons") {
        Write_Fuzz_File("input/stats/seasons.csv", data, size);
        Load_Seasons_File();
        Delete_Future_Season_Lines();
        Rebuild_Player_Totals();
    } else if (reader == "import_salaries") {
        Write_Fuzz_File("input/stats/2018_salaries.csv", data, size);
        Load_Salaries_File();
        Raise_Salaries_To_Minimum();
        Fix_Imported_Contracts();
    } else if (reader == "import_caproom") {
        Write_Fuzz_File("input/stats/2018_caproom.csv", data, size);
        Load_Cap_Room_File();
    } else if (reader == "import_ratings") {
        Write_Fuzz_File("ratings.csv", data, size);
        Load_Player_Ratings_File(1, "ratings.csv");
    } else if (reader == "import_combine") {
        Write_Fuzz_File(COMBINE_FILE, data, size);
        Load_Combine_File();
    } else if (reader == "import_team_records") {
        Write_Fuzz_File(TEAM_RECORDS_FILE, data, size);
        Load_Team_Records_File();
    } else if (reader == "import_personnel") {
        Write_Fuzz_File(PERSONNEL_FILE, data, size);
        Load_Personnel_File();
    } else if (reader == "import_atl") {
        // The leader lists are read only into the current season's database.
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
        // The start year of 2020 lasts for this input only: the copy at the top of Read brings
        // 2018 back.
        Write_Fuzz_File(ALL_TIME_LEADERS_FILE, data, size);
        Load_All_Time_Leaders();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!dir) {
        dir = new Fuzz_Dir();
        dir->Run(Make_League);
    }
    // Run calls the body before it returns, so capturing data and size by reference is enough.
    dir->Run([&] {
        Read(data, size);
        Clear_Headless_Messages();
    });
    // Zero tells libFuzzer that the input may be kept in the corpus, even if the reader passed
    // over all of its lines.
    return 0;
}
