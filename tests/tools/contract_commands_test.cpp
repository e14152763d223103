// reviz-tool offer: one contract offer put to a player of the built-in league, its lines,
// and the refusals of bad input; trade-hint; college-draft and fantasy-draft --human up to
// a human club's turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/savefile.h"
#include "players/draft_picks.h"
#include "tests/support/draft_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// Turns "key: value" output into a map. The first ": " splits the line, so "side-text: Team Cash:
// $5" gives the key side-text and the value "Team Cash: $5". A line that merely ends in a colon
// becomes a key with an empty value, other lines are dropped, and a repeated key keeps its last
// value. Looking up an absent key with [] inserts it as "", so the tests use count where absence
// matters.
std::map<std::string, std::string> Lines(const std::string& output) {
    std::map<std::string, std::string> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        size_t colon = line.find(": ");
        if (colon != std::string::npos)
            lines[line.substr(0, colon)] = line.substr(colon + 2);
        else if (!line.empty() && line.back() == ':')
            lines[line.substr(0, line.size() - 1)] = "";
    }
    return lines;
}
}  // namespace

TEST(Offer_Command, PrintsTheOfferAndItsButtons) {
    // Each case lists only the keys it pins down. Nine years asked for come back as 7 with "more"
    // off, and one year has "fewer" off, so the two ends of the contract length are both covered.
    struct Case {
        std::string args;
        std::map<std::string, std::string> expected;
    } cases[] = {
        {"0 0 --years 9", {{"years", "7"}, {"more", "0"}, {"fewer", "1"}, {"smaller", "hidden"}, {"bigger", "hidden"}}},
        {"36 0 --years 3 --owner",
         {{"years", "3"}, {"smaller", "0"}, {"paying-team", "0"}, {"accept", "1"}, {"result", "1"}}},
        {"36 0 --years 1", {{"years", "1"}, {"fewer", "0"}}},
        {"5 0 --commissioner", {{"paying-team", "5"}, {"accept", "1"}}},
    };
    for (const Case& c : cases) {
        Tool_Run_Result run = Run_Tool("offer " + LEAGUE + " " + c.args);
        ASSERT_EQ(run.status, 0) << c.args;
        auto lines = Lines(run.output);
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(lines[key], value) << c.args << " " << key;
        // Presence is checked with count before any of these keys is looked up with [], which
        // would create it.
        for (const char* key : {"bonus", "minimum-bonus", "salary", "cap-impact", "cap-room", "cap-text", "side-text",
                                "ratings-text", "contract-text"})
            EXPECT_EQ(lines.count(key), 1u) << c.args << " " << key;
        // Two missing keys would also be equal, both reading ""; the count check above rules that
        // out.
        EXPECT_EQ(lines["bonus"], lines["minimum-bonus"]) << c.args;
        // Lines cuts the output at real line ends, so a break kept inside a value has to be the
        // two characters backslash and n, which the next check looks for.
        EXPECT_EQ(lines["contract-text"].find('\n'), std::string::npos);
        EXPECT_NE(lines["contract-text"].find("\\n"), std::string::npos);
    }
    // The current season counts as the first of the contract: three years from 2019 are 2019, 2020
    // and 2021, hence "Through 2021".
    auto free_agent = Lines(Run_Tool("offer " + LEAGUE + " 36 0 --years 3 --owner").output);
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(free_agent["side-text"].rfind("Team Cash: $", 0), 0u) << free_agent["side-text"];
    EXPECT_NE(free_agent["contract-text"].find("\\nThree Year Contract\\n(Through 2021)"), std::string::npos)
        << free_agent["contract-text"];
    auto own = Lines(Run_Tool("offer " + LEAGUE + " 0 0").output);
    EXPECT_EQ(own["side-text"].rfind("Recommended Salary Cap Room:\\n$", 0), 0u) << own["side-text"];
}

TEST(Offer_Command, RefusesBadInput) {
    // Each text starts with a blank because it is appended straight to the league's path.
    for (const char* args : {" 41 0", " 0 100", " 0 99", " 0 0 --user 40", " 0", " 0 0 --years x"})
        EXPECT_EQ(Run_Tool_For_Errors("offer " + LEAGUE + args).status, 2) << args;
    // A missing league file gives 2 here, where league-structure gives 1.
    EXPECT_EQ(Run_Tool_For_Errors("offer /nonexistent.dat 0 0").status, 2);
}

TEST(Trade_Hint_Command, ListsTheNeedsAndRefusesBadInput) {
    Tool_Run_Result run = Run_Tool("trade-hint " + LEAGUE + " 4");
    ASSERT_EQ(run.status, 0);
    auto lines = Lines(run.output);
    EXPECT_EQ(lines["line.1"].rfind("(1) A ", 0), 0u) << run.output;
    EXPECT_FALSE(lines["needs-text"].empty());
    // The hint stops at five lines at most. Using count matters, as lines["line.6"] would add the
    // key it asks about.
    EXPECT_EQ(lines.count("line.6"), 0u);
    for (const char* args : {" 40", " x", ""})
        EXPECT_EQ(Run_Tool_For_Errors("trade-hint " + LEAGUE + args).status, 2) << args;
}

TEST(Offer_Command, RenderDialogDrawsTheOfferTheHintTheListsAndTheFantasyDialogs) {
    Scoped_Work_Dir dir;
    // Dialog 169 needs a fantasy draft under way, so one is first stopped at club 5's turn and
    // saved; the last of the runs below opens that file with the same club.
    ASSERT_EQ(Run_Tool("fantasy-draft " + LEAGUE + " --modes 1,7 --seed 1 --human 5 --out fantasy.brx").status, 0);
    std::string fantasy = dir.File("fantasy.brx");
    Copy_Game_Folder_Files(dir, {"Ridoziza/Helmets", "skins/fire", "skins/ice"});
    const std::string runs[] = {LEAGUE + " --dialog 132", LEAGUE + " --dialog 132 --player 0:0 --owner --skin fire",
                                LEAGUE + " --dialog 132 --player 38:0", LEAGUE + " --dialog 149 --partner 4",
                                LEAGUE + " --dialog 114", LEAGUE + " --dialog 130", LEAGUE + " --dialog 170",
                                LEAGUE + " --dialog 165", fantasy + " --team 5 --dialog 169"};
    int n = 0;
    for (const std::string& options : runs) {
        // Every run writes to a numbered file of its own, so an image left by an earlier run
        // cannot satisfy the size check of a later one.
        std::string out = dir.File("contract-" + std::to_string(n++) + ".png");
        Tool_Run_Result run = Run_Tool("render-dialog " + options + " --out " + out);
        EXPECT_EQ(run.status, 0) << options;
        // The size shows that an image was written, not that its content is right. file_size
        // throws when the file is missing, which also fails the test.
        EXPECT_GT(std::filesystem::file_size(out), 1000u) << options;
    }
    for (const char* bad : {"--dialog 132 --player 0:99", "--dialog 132 --commissioner 2", "--dialog 149 --partner 36"})
        EXPECT_EQ(Run_Tool("render-dialog " + LEAGUE + " " + bad + " --out " + dir.File("x.png")).status, 2) << bad;
}


// The computer picks until the human club is on the clock; the file saved there takes the
// draft up again (the same club stops at once, another one further on); an empty pool
// ends the draft.
TEST(College_Draft_Command, StopsAtTheHumanClubsTurn) {
    Scoped_Work_Dir dir;
    // The return value is the number of prospects in the pool, the base for the arithmetic on
    // picks below.
    int pool = Save_Offseason_League(dir.File("offseason.brx"));
    ASSERT_GT(pool, 0);
    Tool_Run_Result run = Run_Tool("college-draft offseason.brx --human 7 --seed 3 --out draft.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    auto lines = Lines(run.output);
    EXPECT_EQ(lines["round"], "1");
    EXPECT_EQ(lines["on-clock"], "7");
    // Printed rounds and picks count from 1, the stored preferences from 0. Should club 7 choose
    // eighth, the tool prints round 1 and pick 8, seven prospects are gone, and the file holds
    // round 0 and pick 7.
    int pick = std::stoi(lines["pick"]);
    EXPECT_EQ(std::stoi(lines["pool"]), pool - (pick - 1)) << "one prospect gone per pick made";
    EXPECT_EQ(lines.count("ended"), 0u);
    // The preferences are read from the league in memory, so the saved draft has to be loaded
    // before they say anything about the file.
    ASSERT_TRUE(Load_Game(dir.File("draft.brx").c_str()));
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), pick - 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 7);
    EXPECT_EQ(Get_Draft_Pick_On_The_Clock_Owner(), 7);

    // Club 7 is already on the clock in this file, so no pick is made and the output must repeat
    // itself up to the "saved:" line, which names the new file.
    EXPECT_EQ(Run_Tool("college-draft draft.brx --human 7 --seed 3 --out again.brx").output, run.output.substr(0, run.output.find("saved:")) + "saved: again.brx\n");
    // The next club, 8, may come after club 7 in this round or may have chosen before it already.
    // In the second case the draft runs on into round 2, so either a later pick or the second
    // round is accepted.
    auto later = Lines(Run_Tool("college-draft draft.brx --human " + std::to_string((7 + 1) % 32) + " --seed 3 --out later.brx").output);
    EXPECT_TRUE(later["round"] == "2" || std::stoi(later["pick"]) > pick) << later["round"] << " " << later["pick"];

    // With true as the second argument the league is saved with an empty pool, hence the 0
    // expected here against the positive count above.
    ASSERT_EQ(Save_Offseason_League(dir.File("dry.brx"), true), 0);
    Tool_Run_Result dry = Run_Tool("college-draft dry.brx --human 7 --seed 3 --out over.brx");
    ASSERT_EQ(dry.status, 0) << dry.output;
    EXPECT_EQ(Lines(dry.output)["ended"], "1");
    ASSERT_TRUE(Load_Game(dir.File("over.brx").c_str()));
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0) << "the next season is set up";
}

TEST(College_Draft_Command, RefusesBadInput) {
    Scoped_Work_Dir dir;
    ASSERT_GT(Save_Offseason_League(dir.File("offseason.brx")), 0);
    // In turn: a club number out of range, no seed, no output, no such file, and complete
    // arguments on the built-in league, which is refused for the state of the league itself.
    for (const std::string& args : std::vector<std::string>{"offseason.brx --human 36 --seed 1 --out x.brx", "offseason.brx --human 7 --out x.brx",
                                   "offseason.brx --human 7 --seed 1", "/nonexistent.brx --human 7 --seed 1 --out x.brx",
                                   LEAGUE + " --human 7 --seed 1 --out x.brx"})
        EXPECT_EQ(Run_Tool_For_Errors("college-draft " + args).status, 2) << args;
    // The refused runs that name an output all name x.brx, so one look at the end shows that none
    // of them wrote it.
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.brx")));
}

// fantasy-draft --human stops at the club's first turn (team order: the sixth pick) and
// saves the draft there; a club not in the league, a draft under way and unknown modes are
// refused.
TEST(Fantasy_Draft_Command, StopsAtTheHumanClubsFirstTurn) {
    Scoped_Work_Dir dir;
    Tool_Run_Result run = Run_Tool("fantasy-draft " + LEAGUE + " --modes 4,7 --seed 1 --human 5 --out stopped.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    auto lines = Lines(run.output);
    // Three counts of one moment: five picks are made, the sixth is due, and the club on the clock
    // is number 5 because clubs count from 0.
    EXPECT_EQ(lines["picks"], "5");
    EXPECT_EQ(lines["round"], "1");
    EXPECT_EQ(lines["pick"], "6");
    EXPECT_EQ(lines["on-clock"], "5");
    ASSERT_TRUE(Load_Game(dir.File("stopped.brx").c_str()));
    // This flag marks the draft as under way; the last case below hands the same file back and
    // must be refused.
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT), 1);
    for (const std::string& args : std::vector<std::string>{LEAGUE + " --modes 4,7 --seed 1 --human 36 --out x.brx",
                                                            LEAGUE + " --modes 4,7 --seed 1 --human 33 --out x.brx",
                                                            LEAGUE + " --modes 9,7 --seed 1 --human 5 --out x.brx",
                                                            "stopped.brx --modes 4,7 --seed 1 --human 5 --out x.brx"})
        EXPECT_EQ(Run_Tool_For_Errors("fantasy-draft " + args).status, 2) << args;
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.brx")));
}
