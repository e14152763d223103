// reviz-tool add-teams: a league grown as the League Editor's Add Team and Done grow it,
// each new club in the smallest division with room, and the editor's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

// Four clubs grow a league of eight divisions of four to 36: the first two fill the first
// conference's smallest divisions to its 18, the next two the second's. Done's new schedule
// gives every club its 16 games, and the playoffs seed the six that its 288 games leave
// room for.
TEST(AddTeamsTool, NewClubsFillTheSmallestDivisionsWithRoom) {
    Scoped_Work_Dir dir;
    Copy_Game_Folder_Files(dir, {"names/first.txt", "names/last.txt"});
    ASSERT_EQ(Run_Tool("make-fixture --teams 32 --seed 1 league.brx").status, 0);
    Tool_Run_Result run = Run_Tool("add-teams league.brx --count 4 --out grown.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output,
              "added: [Empty Team] division: 0\nadded: [Empty Team] division: 1\nadded: [Empty Team] division: 4\n"
              "added: [Empty Team] division: 5\nteams: 36\nsaved: grown.brx\n");
    ASSERT_EQ(Load_Game("grown.brx"), 1);
    EXPECT_EQ(Get_Number_Of_Teams(), 36);
    const int clubs[8] = {5, 5, 4, 4, 5, 5, 4, 4};
    for (int division = 0; division < 8; ++division)
        EXPECT_EQ(Count_Division_Teams(division), clubs[division]) << division;
    for (int team = 0; team < 36; ++team)
        EXPECT_EQ(Count_Team_Home_Games(team) + Count_Team_Away_Games(team), 16) << team;
    EXPECT_EQ(Count_Regular_Season_Games(), 288);
    EXPECT_EQ(Get_League_Playoff_Teams(0), 6);
    EXPECT_EQ(Get_League_Playoff_Teams(1), 6);
}

// The editor's refusals print its message, exit with 2 and write nothing: past 36 clubs
// (also part way through the count), a season under way, a conference already at 18.
TEST(AddTeamsTool, TheEditorsRefusals) {
    Scoped_Work_Dir dir;
    Copy_Game_Folder_Files(dir, {"names/first.txt", "names/last.txt"});
    ASSERT_EQ(Run_Tool("make-fixture --teams 32 --seed 1 league.brx").status, 0);
    ASSERT_EQ(Run_Tool("add-teams league.brx --count 4 --out full.brx").status, 0);

    Fixture_Options options;
    options.teams = 18;
    options.rosters = false;
    ASSERT_TRUE(Build_Fixture_League(options));
    Merge_Into_One_Conference();
    ASSERT_EQ(Save_Game("one-conference.brx", nullptr), 0);
    ASSERT_EQ(Load_Game("league.brx"), 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    ASSERT_EQ(Save_Game("week-5.brx", nullptr), 0);

    const std::string full = "message: Add Team Failed | Cannot exceed 36 teams in database\n";
    struct Case {
        std::string args, message;
    } cases[] = {
        {"add-teams full.brx --count 1 --out o.brx", full},
        {"add-teams league.brx --count 5 --out o.brx", full},
        {"add-teams week-5.brx --count 1 --out o.brx",
         "message: League Editing Disabled | You cannot add or remove teams while a season is in progress.\\n\\n"
         "Please wait until the end of the season to add, move, or remove teams.\n"},
        {"add-teams one-conference.brx --count 1 --out o.brx",
         "message: Illegal Conference | No conference may have more than 18 teams.\n"},
        {"add-teams league.brx --count 0 --out o.brx", ""},
        {"add-teams league.brx --count 1", ""},
    };
    for (const Case& c : cases) {
        Tool_Run_Result run = Run_Tool(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        if (!c.message.empty()) {
            EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
        }
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "o.brx")) << c.args;
    }
}
