/*
 * Builds the test league in the current working directory: the fixture files are copied there, the
 * global league data is emptied, the year and cap figures are set, and the importers run one after
 * another. They pass nothing to each other directly; each works on the league as the steps before
 * it left it, so the order of the calls matters.
 */
#include "tests/support/import_fixture.h"

#include <filesystem>

#include "import/contracts_import.h"
#include "import/roster_import.h"
#include "import/season_import.h"
#include "import/teams_file.h"
#include "league/cities.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "league/universe.h"
#include "players/name_pools.h"
#include "season/season_rules.h"

namespace {
constexpr const char* CITIES[] = {"Ardor", "Brun", "Calder", "Los Angeles"};
constexpr long long CAP_OF_2020 = 198200000;
}  // namespace

void Import_Fixture_League() {
    // Overwriting lets a test import the league a second time in the same directory.
    std::filesystem::copy(std::filesystem::path(REVIZ_SOURCE_DIR) / "tests/data/import", ".",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories("Output");
    Clear_Universe_Data();
    Clear_Player_Lookup_Tables();
    Clear_Name_Pools();
    for (int city = 0; city < 4; ++city)
        Set_City_Name(city, CITIES[city]);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, FIXTURE_IMPORT_YEAR);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    int cap = Get_Season_Salary_Cap(FIXTURE_IMPORT_YEAR);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, cap);
    // The cap in thousandths of CAP_OF_2020, rounded to nearest by adding half the divisor: a cap
    // of 177200000 gives 177299100000 / 198200000 = 894. The long long factor keeps the product
    // from overflowing an int.
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, static_cast<int>((cap * 1000LL + CAP_OF_2020 / 2) / CAP_OF_2020));
    Load_Teams_File();
    Sort_Teams_By_Name();
    Load_Rosters_File(FIXTURE_IMPORT_YEAR);
    Load_Players_File();
    Remove_Unfit_Imported_Players();
    Fix_Imported_Player_Names();
    Load_Seasons_File();
    Load_Salaries_File();
    Raise_Salaries_To_Minimum();
    Delete_Future_Season_Lines();
    Rebuild_Player_Totals();
    Set_Experience_From_Seasons();
    Fix_Imported_Contracts();
    Load_Cap_Room_File();
}
