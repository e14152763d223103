// reviz-tool edit-league: the League Editor worked offscreen through its own controls, its
// steps in the dialog's order and then Done; whatever the editor refuses ends the run with
// exit code 2 and leaves no league written.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
using dialog_driver::Team_String;

std::string Full_Name(int team) {
    char text[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(team, text);
    return text;
}

// The output's lines that start with the key.
std::vector<std::string> Lines_Of(const std::string& output, const std::string& key) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < output.size()) {
        size_t end = output.find('\n', at);
        std::string line = output.substr(at, end - at);
        if (line.rfind(key, 0) == 0)
            lines.push_back(line);
        at = end == std::string::npos ? output.size() : end + 1;
    }
    return lines;
}
}  // namespace

// Eight clubs erased (the last first), two moved, by number and by a nickname in another
// case, two added, each to the smallest division (the lowest on a tie), three numbers typed,
// then Done: the new season length is scheduled for every club and the league saved as the
// editor left it.
TEST(EditLeagueTool, TheEditorsStepsThenDone) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Run_Tool("make-fixture --teams 32 --seed 1 league.brx").status, 0);
    ASSERT_EQ(Load_Game("league.brx"), 1);
    std::vector<std::string> erased;
    for (int team = 31; team >= 24; --team)
        erased.push_back("erased: " + Full_Name(team));
    std::string first = Full_Name(0), second = Full_Name(1);
    std::string shouted = Team_String(1, TEAM_NICKNAME);
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    Tool_Run_Result run = Run_Tool("edit-league league.brx --keep 24 --division 0:5 --division " + shouted +
                                   ":6 --add 2 --wild-cards 1 --games 12 --start-year 2020 --out edited.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Lines_Of(run.output, "erased: "), erased);
    EXPECT_EQ(Lines_Of(run.output, "moved: "),
              std::vector<std::string>({"moved: " + first + " division: 5", "moved: " + second + " division: 6"}));
    EXPECT_EQ(Lines_Of(run.output, "added: "), std::vector<std::string>({"added: [Empty Team] division: 2",
                                                                         "added: [Empty Team] division: 0"}));
    size_t summary = run.output.find("teams: ");
    ASSERT_NE(summary, std::string::npos) << run.output;
    EXPECT_EQ(run.output.substr(summary),
              "teams: 26\nclubs.0: 13\ndivisions.0: 4 3 3 3\nseeds.0: 5\nclubs.1: 13\ndivisions.1: 3 4 3 3\n"
              "seeds.1: 5\nwild-cards: 1\ngames: 12\nstart-year: 2020\nsaved: edited.brx\n");
    // Typing the start year asks first.
    EXPECT_NE(run.output.find("message: Start Year | Editing the Start Year is a method to create custom databases."),
              std::string::npos);

    ASSERT_EQ(Load_Game("edited.brx"), 1);
    EXPECT_EQ(Get_Number_Of_Teams(), 26);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2020);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_COMMISSIONER_MODE), 1);
    for (int team = 0; team < 26; ++team)
        EXPECT_EQ(Count_Team_Home_Games(team) + Count_Team_Away_Games(team), 12) << team;
}

// Each refusal prints the editor's message (when it shows one) and exits with 2, nothing
// saved: a nineteenth club for a conference, a field the editor has disabled, a number it
// stores otherwise, a season under way, Done with one club left, a club the league does not
// have and a division given without its club.
TEST(EditLeagueTool, TheEditorsRefusals) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Run_Tool("make-fixture --teams 32 --seed 1 league.brx").status, 0);
    ASSERT_EQ(Run_Tool("make-fixture --teams 12 --seed 1 small.brx").status, 0);
    ASSERT_EQ(Load_Game("league.brx"), 1);
    std::string to_first_conference;
    for (int team = 0, moved = 0; team < 32 && moved < 3; ++team)
        if (Get_Team_Conference(team) == 1) {
            to_first_conference += " --division " + std::to_string(team) + ":0";
            ++moved;
        }
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    ASSERT_EQ(Save_Game("week-5.brx", nullptr), 0);

    struct Case {
        std::string args, message;
    } cases[] = {
        {"league.brx" + to_first_conference,
         "message: Illegal Conference | No conference may have more than 18 teams.\n"},
        {"small.brx --wild-cards 2", ""},
        {"league.brx --games 7",
         "message: Invalid Entry | The number of games per season must be even.\\n\\n'Games per season' has been "
         "set to 6.\n"},
        {"week-5.brx --add 1",
         "message: League Editing Disabled | You cannot add or remove teams while a season is in progress.\\n\\n"
         "Please wait until the end of the season to add, move, or remove teams.\n"},
        {"league.brx --keep 1",
         "message: Invalid League | There must always be at least two teams. You must create one or more teams in "
         "order to leave the League Editor.\n"},
        {"league.brx --division Nobody:0", ""},
        {"league.brx --division 3", ""},
    };
    for (const Case& c : cases) {
        Tool_Run_Result run = Run_Tool("edit-league " + c.args + " --out o.brx");
        EXPECT_EQ(run.status, 2) << c.args << "\n" << run.output;
        if (!c.message.empty()) {
            EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
        }
        EXPECT_EQ(run.output.find("saved: "), std::string::npos) << c.args;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "o.brx")) << c.args;
    }
}
