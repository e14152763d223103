// Fuzz targets for the statistics download's page readers and the season simulator's
// record: one source, built once per reader with FUZZ_PAGE naming it. Each input becomes
// the kept page (or "Simulator.dat") in a scratch folder of a 32-team league of 2020 and is
// read there; any fetch a page asks for goes to a loopback port where nothing listens, so
// it is refused. The readers may pass anything over, never crash, hang or overrun.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "import/download_pages.h"
#include "import/football_download.h"
#include "import/season_simulator.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/team.h"
#include "league/universe.h"
#include "tests/fuzz/fuzz_dir.h"

#ifndef FUZZ_PAGE
#error "FUZZ_PAGE names the reader this target fuzzes"
#endif

namespace {
Fuzz_Dir* dir;
constexpr const char* REFUSING_SITE = "http://127.0.0.1:1";

void Set_Up_League() {
    Clear_Universe_Data();
    for (int team = 0; team < 32; ++team) {
        std::string n = std::to_string(team);
        Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
        Set_Team_String(("T" + n).c_str(), team, 0);
        Set_Team_String(("Town " + n).c_str(), team, 1);
        Set_Team_String(("Club " + n).c_str(), team, 2);
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_Download_Site_Override(REFUSING_SITE, REFUSING_SITE);
}

// A page reader starts from empty download folders and fresh CSV headers.
void Start_Input() {
    Clear_Download_Player_Keys();
    Reset_Stat_Table_Year();
    Create_Download_Folders();
    Write_Import_Csv_Headers();
}

// The first byte picks the season (2020 with its contract and injury steps, 1987 with its
// games rule, or an older one).
void Read_Roster_Page(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    int year = data[0] % 3 == 0 ? 2020 : data[0] % 3 == 1 ? 1987 : 1990;
    std::string page = "Input/Downloads/Rosters/" + std::to_string(year) + "_roster (crd).txt";
    Write_Fuzz_File(page.c_str(), data + 1, size - 1);
    Write_Fuzz_File(INJURY_REPORT_FILE, data + 1, size - 1);
    Parse_Roster_Page(page.c_str(), year, 0);
}

void Read_Player_Page(const uint8_t* data, size_t size) {
    Write_Fuzz_File("Input/Downloads/Players/k1.txt", data, size);
    Download_Player_Portrait("Input/Downloads/Players/k1.txt", "k1");
    char position[4096];
    Get_Page_Position("Input/Downloads/Players/k1.txt", position);
    Parse_Stat_Tables("k1", "Input/Downloads/Players/k1.txt", "Al Bo");
    Parse_Combine_Table("Input/Downloads/Players/k1.txt", "k1", "Al Bo");
}

void Read_Team_Injury_Page(const uint8_t* data, size_t size) {
    Write_Fuzz_File("Input/Downloads/Rosters/1990_injuries (crd).txt", data, size);
    Parse_Team_Injury_Page("Input/Downloads/Rosters/1990_injuries (crd).txt", 1990, 0);
}

void Read_Injury_Report(const uint8_t* data, size_t size) {
    Write_Fuzz_File(INJURY_REPORT_FILE, data, size);
    char weeks[64] = "", reason[64] = "";
    Get_Injury_Status("k1", weeks, reason);
}

void Read_Contracts_Page(const uint8_t* data, size_t size) {
    Write_Fuzz_File("contracts.txt", data, size);
    int years = 0, average = 0;
    Get_Player_Contract_Data("contracts.txt", &years, &average, "Al", "Bo");
}

void Read_Cap_Page(const uint8_t* data, size_t size) {
    Write_Fuzz_File("cap.txt", data, size);
    int bonus = 0, cap_hit = 0;
    Get_Player_Salary_Cap_Data("cap.txt", &bonus, &cap_hit, "Al", "Bo");
}

// Every team gets a player of each unit (a quarterback, an end, a kicker), so rating a team
// never has to make one and a report has no league to put back. An input writes one of the
// two reports: the text one when its length is even, the CSV one when odd.
void Set_Up_Simulator_League() {
    static const int POSITIONS[] = {POS_QB, POS_DE, POS_K};
    int id = 1;
    for (int team = 0; team < 32; ++team)
        for (int slot = 0; slot < 3; ++slot) {
            Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_PLAYER_ID, id++);
            Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION, POSITIONS[slot]);
        }
}

void Read_Simulator_File(const uint8_t* data, size_t size) {
    Write_Fuzz_File("Simulator.dat", data, size);
    static SIMULATOR_DAT record;
    if (Read_Simulator_Data(&record))
        Write_Simulator_Report(static_cast<int>(size % 2));
}

struct Reader {
    const char* name;
    void (*read)(const uint8_t* data, size_t size);
    void (*set_up)() = nullptr;  // beside the league every reader shares
    bool page = true;             // a downloaded page: read with the download's folders and files
};
constexpr Reader READERS[] = {
    {"roster_page", Read_Roster_Page},       {"player_page", Read_Player_Page},
    {"team_injury_page", Read_Team_Injury_Page}, {"injury_report", Read_Injury_Report},
    {"contracts_page", Read_Contracts_Page}, {"cap_page", Read_Cap_Page},
    {"simulator_data", Read_Simulator_File, Set_Up_Simulator_League, false},
};
const Reader* reader;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!dir) {
        dir = new Fuzz_Dir();
        for (const Reader& r : READERS)
            if (std::strcmp(r.name, FUZZ_PAGE) == 0)
                reader = &r;
        if (!reader)
            std::abort();
        Set_Up_League();
        if (reader->set_up)
            reader->set_up();
    }
    dir->Run([&] {
        if (reader->page)
            Start_Input();
        reader->read(data, size);
        Clear_Headless_Messages();
    });
    return 0;
}
