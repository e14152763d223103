// reviz-tool's import commands: how team texts of statistics files of many seasons
// resolve on the built-in league, and a ratings file exported from a league and read back
// into it after its ratings changed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "tests/support/import_fixture.h"
#include "tools/fixture_league.h"

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
}  // namespace

// Each text is looked up in a run of its own and the five lines of the answer are compared as one
// string, so an extra line or a changed order fails the case as surely as a wrong team.
TEST(Import_Commands, ResolveTeamOnTheBuiltInLeague) {
    Scoped_Work_Dir dir;
    struct Case {
        const char* text;
        const char* abbreviation;  // the first output line's value
        const char* name;
        const char* historical;
        const char* rewritten;
    } cases[] = {
        {"STL", "17 LA", "128 -", "128 -", "STL"},  // LA-STL after STL-PHX and RAM-STL
        {"lar", "17 LA", "128 -", "128 -", "lar"},
        {"ARI", "0 ARZ", "128 -", "128 -", "ARI"},
        {"PHX", "128 -", "128 -", "128 -", "PHX"},
        {"BOS", "20 NE", "128 -", "128 -", "BOS"},
        {"BUF", "3 BUF", "128 -", "128 -", "BUF"},
        {"DTX", "255 -", "128 -", "128 -", "DTX"},
        {"KAN", "15 KC", "128 -", "128 -", "KAN"},  // the Dallas club of 1960..1962 in later seasons
        {"CHH", "255 -", "128 -", "128 -", "CHH"},
        {"FA", "36 -", "128 -", "128 -", "FA"},
        {"FREE AGENTS", "128 -", "36 -", "36 -", "FREE AGENTS"},
        {"Washington Redskins", "128 -", "31 WAS", "128 -", "Washington Football Team"},
    };
    for (const Case& c : cases) {
        // The single quotes keep a text with a blank in it, such as FREE AGENTS, together as one
        // argument.
        Tool_Run_Result run = Run_Tool("resolve-team " + LEAGUE + " '" + c.text + "'");
        ASSERT_EQ(run.status, 0) << c.text;
        EXPECT_EQ(run.output, std::string("abbreviation: ") + c.abbreviation + "\nname: " + c.name +
                                  "\nhistorical: " + c.historical + "\nrewritten: " + c.rewritten + "\nnickname: 0\n")
            << c.text;
    }
    // The logged name is the rewritten one and not the text typed, so this line can only stem from
    // the Washington Redskins case.
    EXPECT_NE(Read_Whole_File("debug.txt").find("Unrecognized Team Name: Washington Football Team (2019)"),
              std::string::npos);
    EXPECT_EQ(Run_Tool("resolve-team " + LEAGUE).status, 2);
    EXPECT_EQ(Run_Tool("resolve-team nothing.dat STL").status, 1);
}

TEST(Import_Commands, ExportedRatingsReadBackIntoAChangedLeague) {
    Scoped_Work_Dir dir;
    Import_Fixture_League();
    int keyed = 0;
    For_Each_Valid_Player([&](TNUM team, INDEX slot) {
        keyed += team <= FREE_AGENT_TEAM && Get_Player_Database_ID_Pointer(team, slot)[0] != '\0';
    });
    // Pins the fixture: with no keyed players the later comparisons would be 0 against 0 and prove
    // nothing.
    ASSERT_EQ(keyed, 50);
    ASSERT_EQ(Save_Game("league.dat", nullptr), 0);
    Tool_Run_Result run = Run_Tool("export-ratings league.dat");
    ASSERT_EQ(run.status, 0);
    std::string path = "Output/Ratings/" + std::to_string(Get_Current_Year()) + "_Player_Ratings.csv";
    EXPECT_EQ(run.output, "rows: " + std::to_string(keyed) + "\npath: " + path + "\n");

    // What the rows hold, then every rating changed.
    ASSERT_EQ(Load_Game("league.dat"), 1);
    // Keyed by player identifier and not by slot, so the check after the import doesn't depend on
    // where a player stands. Clubs and free agents are recorded whether or not they have a
    // database ID; a player the import passed over would show up in the comparison.
    std::map<int, std::vector<float>> exported;
    For_Each_Valid_Player([&](TNUM team, INDEX slot) {
        if (team > FREE_AGENT_TEAM)
            return;
        std::vector<float>& values = exported[Get_Player_ID(team, slot)];
        for (int rating = RATING_DURABILITY; rating < NUMBER_OF_RATINGS; ++rating) {
            // The expected value is the whole part, so a rating of 71.8 must come back as 71.
            // Values are pushed from RATING_DURABILITY on, which has to be 1 for the index rating
            // - 1 used further down to fit.
            values.push_back(std::trunc(Get_Player_Rating(team, slot, rating)));
            // 33.5 has a fraction and the recorded values have none, so a rating the import leaves
            // alone can't match by chance.
            Get_Player_Record(team, slot)->ratings[rating] = 33.5f;
        }
    });
    ASSERT_EQ(Save_Game("changed.dat", nullptr), 0);
    run = Run_Tool("load-ratings changed.dat " + path + " --out loaded.dat");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "result: 1\nduplicates: 0\n");
    ASSERT_EQ(Load_Game("loaded.dat"), 1);
    int checked = 0;
    For_Each_Valid_Player([&](TNUM team, INDEX slot) {
        auto found = exported.find(Get_Player_ID(team, slot));
        if (found == exported.end())
            return;
        // ASSERT_EQ leaves only the lambda: the player isn't counted, but the walk goes on to the
        // next one.
        for (int rating = RATING_DURABILITY; rating < NUMBER_OF_RATINGS; ++rating)
            ASSERT_EQ(Get_Player_Record(team, slot)->ratings[rating], found->second[rating - 1]) << rating;
        ++checked;
    });
    EXPECT_EQ(checked, keyed);

    // A row given twice is warned about.
    std::string csv = Read_Whole_File(path);
    // Cuts off the header line, then keeps one row with its newline. From "h\na\nb\n" comes "a\n",
    // and the file written is "h\na\nb\na\n". The last row of the export must end in a newline, or
    // the repeated row would run into it.
    std::string first_row = csv.substr(csv.find('\n') + 1);
    first_row = first_row.substr(0, first_row.find('\n') + 1);
    Write_Whole_File("twice.csv", csv + first_row);
    EXPECT_EQ(Run_Tool("load-ratings changed.dat twice.csv --out loaded.dat").output, "result: 1\nduplicates: 1\n");
    EXPECT_EQ(Run_Tool("load-ratings changed.dat nothing.csv --out loaded.dat").output, "result: 0\nduplicates: 0\n");
    EXPECT_EQ(Run_Tool("load-ratings changed.dat twice.csv").status, 2);
}

TEST(Import_Commands, DraftClassWritesTheStartYearsClass) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 4;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    // Three players made the start year's rookies.
    for (int slot = 0; slot < 3; ++slot) {
        TNUM team = 0;
        INDEX s = static_cast<INDEX>(slot);
        Set_Player_Stat(team, s, SEASON_CAREER, SEASON_STAT_GAMES, 0);
        Set_Player_Vital_Stat(team, s, VITAL_COLLEGE_PROSPECT, 0);
        // The record is (team + 1) * 10000 + year, so 12019 is team 0 in 2019.
        Set_Player_Vital_Stat(team, s, VITAL_DRAFT_RECORD, 12019);
    }
    ASSERT_EQ(Save_Game("league.dat", nullptr), 0);
    // Here result 1 is the failure and 0 the success, the reverse of load-ratings. The players are
    // collected in both runs; only the writing depends on the folder.
    EXPECT_EQ(Run_Tool("draft-class league.dat --write").output,
              "collected: 3\nresult: 1\npath: databases/rookies-2019.dat\n");  // no databases folder
    std::filesystem::create_directories("Databases");
    EXPECT_EQ(Run_Tool("draft-class league.dat --write").output,
              "collected: 3\nresult: 0\npath: databases/rookies-2019.dat\n");
    EXPECT_EQ(Read_Whole_File("Databases/rookies-2019.dat").size(), 756000u);
    EXPECT_EQ(Run_Tool("draft-class league.dat").status, 2);
}
