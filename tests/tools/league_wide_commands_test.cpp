// reviz-tool estimates and recenter: one player's estimates and the ratings read from
// them, the recentering figures of a league built to known averages with the file it
// saves, and the refusals of both.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "league/player.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace {

std::map<std::string, std::string> Values(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        size_t colon = line.find(": ");
        if (colon != std::string::npos)
            values[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return values;
}

std::string Fixture(const Scoped_Work_Dir& dir) {
    std::string file = dir.File("league.brx");
    EXPECT_EQ(Run_Tool("make-fixture --teams 8 --seed 3 " + file).status, 0);
    return file;
}

}  // namespace

TEST(EstimatesTool, EveryCodeAndRatingOfAPlayer) {
    Scoped_Work_Dir dir;
    std::string league = Fixture(dir);
    Tool_Run_Result run = Run_Tool("estimates " + league + " 2 0");
    ASSERT_EQ(run.status, 0);
    auto values = Values(run.output);
    EXPECT_EQ(values.size(), 34u + 7u + 27u);
    for (int code = 200; code <= 233; ++code) {
        int v = std::stoi(values["code." + std::to_string(code)]);
        EXPECT_TRUE(v >= 20 && v <= 99) << code << " = " << v;
    }
    EXPECT_TRUE(values.count("code.305") && values.count("rating.26"));
    Tool_Run_Result career = Run_Tool("estimates " + league + " 2 0 --row 2");
    EXPECT_EQ(career.status, 0);
    EXPECT_EQ(Values(career.output).size(), values.size());
}

TEST(EstimatesTool, Refusals) {
    Scoped_Work_Dir dir;
    std::string league = Fixture(dir);
    for (const char* args : {" 41 0", " 0 100", " 0 -1", " 0 0 --row 34", " 0 0 --row x", " 0", " 0 0 --rows 2"}) {
        Tool_Run_Result r = Run_Tool("estimates " + league + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.output, "") << args;
    }
    EXPECT_EQ(Run_Tool("recenter " + league).status, 2) << "no --out";
    EXPECT_EQ(Run_Tool("recenter --out x.brx").status, 2);
    EXPECT_EQ(Run_Tool("estimates " + dir.File("missing.brx") + " 0 0").status, 1);
}

// Speed: the teams alternate 60 and 70 (a mean of 65, 5 either side) and move to 70 and
// 10. The free agents are moved too, the hall of fame only bounded.
TEST(RecenterTool, FiguresBeforeAndAfterAndTheSavedLeague) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 8;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    for (int team = 0; team < 8; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
                Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), team % 2 ? 70.0f : 60.0f,
                                  RATING_SPEED);
    Set_Player_Rating(FREE_AGENT_TEAM, 0, 90.0f, RATING_SPEED);     // 95 shifted, 120 spread
    Set_Player_Rating(FREE_AGENT_TEAM, 1, 78.5f, RATING_SPEED);     // 83.5 shifted, 97 spread
    Set_Player_Rating(FREE_AGENT_TEAM, 1, 50.0f, RATING_HEALTH);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_PLAYER_ID, 990001);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_POSITION, 4);
    Set_Player_Rating(HALL_OF_FAME_TEAM, 0, 97.0f, RATING_SPEED);
    Set_Player_Rating(HALL_OF_FAME_TEAM, 0, 50.0f, RATING_ACCURACY);
    std::string league = dir.File("league.brx");
    ASSERT_EQ(Save_Game(league.c_str(), nullptr), 0);

    std::string out = dir.File("out.brx");
    Tool_Run_Result run = Run_Tool("recenter " + league + " --out " + out);
    ASSERT_EQ(run.status, 0);
    auto values = Values(run.output);
    EXPECT_EQ(values.size(), 25u * 4u);
    EXPECT_EQ(values["rating.7.mean-before"], "65.000");
    EXPECT_EQ(values["rating.7.mad-before"], "5.000");
    EXPECT_EQ(values["rating.7.mean-after"], "70.000");
    EXPECT_EQ(values["rating.7.mad-after"], "10.000");
    EXPECT_EQ(values["rating.15.mean-after"], "78.000");
    EXPECT_FALSE(values.count("rating.1.mean-after")) << "Health and Durability are not recentered";

    ASSERT_EQ(Load_Game(out.c_str()), 1);
    EXPECT_EQ(Get_Player_Rating(FREE_AGENT_TEAM, 0, RATING_SPEED), 99.0f);
    EXPECT_EQ(Get_Player_Rating(FREE_AGENT_TEAM, 1, RATING_SPEED), 96.0f);
    EXPECT_EQ(Get_Player_Rating(FREE_AGENT_TEAM, 1, RATING_HEALTH), 50.0f);
    EXPECT_EQ(Get_Player_Rating(HALL_OF_FAME_TEAM, 0, RATING_SPEED), 96.0f) << "bounded, not shifted";
    EXPECT_EQ(Get_Player_Rating(HALL_OF_FAME_TEAM, 0, RATING_ACCURACY), 50.0f);
}
