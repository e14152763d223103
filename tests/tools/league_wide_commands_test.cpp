// reviz-tool estimates, recenter and ratings-summary: one player's estimates and the
// ratings read from them, the recentering figures of a league built to known averages with
// the file it saves, the clubs' ratings summary of a league built to known overalls, and
// the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"

namespace {

// Splits each line at its first ": ", so a value may hold another one; lines without it are
// dropped. A key printed twice takes one entry with the last value, which is why the tests also
// compare the size of the map.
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

// EXPECT and not ASSERT, because a fatal gtest check can only stand in a function returning void.
// The path is returned even when the tool failed, and the test then fails on its own checks.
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
    // Checked before the lookups below, since operator[] adds a key it doesn't find and would
    // change the size. The 34 are the codes 200 to 233.
    EXPECT_EQ(values.size(), 34u + 7u + 27u);
    for (int code = 200; code <= 233; ++code) {
        // A missing code gives an empty string, on which std::stoi throws, so it can't pass as a
        // zero.
        int v = std::stoi(values["code." + std::to_string(code)]);
        EXPECT_TRUE(v >= 20 && v <= 99) << code << " = " << v;
    }
    // count leaves the map as it is, so its size still serves for the comparison with the career
    // row.
    EXPECT_TRUE(values.count("code.305") && values.count("rating.26"));
    Tool_Run_Result career = Run_Tool("estimates " + league + " 2 0 --row 2");
    EXPECT_EQ(career.status, 0);
    EXPECT_EQ(Values(career.output).size(), values.size());
}

TEST(EstimatesTool, Refusals) {
    Scoped_Work_Dir dir;
    std::string league = Fixture(dir);
    // Each entry starts with a blank because it is appended straight to the file name. They cover
    // numbers out of range, a row that is no number, a missing slot and an unknown option.
    for (const char* args : {" 41 0", " 0 100", " 0 -1", " 0 0 --row 34", " 0 0 --row x", " 0", " 0 0 --rows 2"}) {
        Tool_Run_Result r = Run_Tool("estimates " + league + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.output, "") << args;
    }
    EXPECT_EQ(Run_Tool("recenter " + league).status, 2) << "no --out";
    EXPECT_EQ(Run_Tool("recenter --out x.brx").status, 2);
    // Well-formed arguments with a league that can't be loaded give 1; the value 2 is kept for the
    // arguments themselves.
    EXPECT_EQ(Run_Tool("estimates " + dir.File("missing.brx") + " 0 0").status, 1);
}

// Speed: the teams alternate 60 and 70 (a mean of 65, 5 either side) and move to 70 and
// 10. The free agents are moved too, the hall of fame only bounded.
TEST(RecenterTool, FiguresBeforeAndAfterAndTheSavedLeague) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 8;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    // With a shift of 5 and a spread of 10 / 5 = 2 about the new mean, a 60 becomes 65 and then 70
    // - 5 * 2 = 60, a 70 becomes 75 and then 80. That gives the mean of 70 and the deviation of 10
    // expected below.
    for (int team = 0; team < 8; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot)))
                Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), team % 2 ? 70.0f : 60.0f,
                                  RATING_SPEED);
    Set_Player_Rating(FREE_AGENT_TEAM, 0, 90.0f, RATING_SPEED);     // 95 shifted, 120 spread
    Set_Player_Rating(FREE_AGENT_TEAM, 1, 78.5f, RATING_SPEED);     // 83.5 shifted, 97 spread
    // Set to a known value so that the reloaded league can show that Health was left alone.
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
    // Four figures, mean and deviation before and after, for each of 25 ratings.
    EXPECT_EQ(values.size(), 25u * 4u);
    EXPECT_EQ(values["rating.7.mean-before"], "65.000");
    EXPECT_EQ(values["rating.7.mad-before"], "5.000");
    EXPECT_EQ(values["rating.7.mean-after"], "70.000");
    EXPECT_EQ(values["rating.7.mad-after"], "10.000");
    EXPECT_EQ(values["rating.15.mean-after"], "78.000");
    // Asked with count, as operator[] would create the entry it is meant to miss.
    EXPECT_FALSE(values.count("rating.1.mean-after")) << "Health and Durability are not recentered";

    // From here on the figures come from the saved file, no longer from the league built above,
    // which Load_Game replaces.
    ASSERT_EQ(Load_Game(out.c_str()), 1);
    EXPECT_EQ(Get_Player_Rating(FREE_AGENT_TEAM, 0, RATING_SPEED), 99.0f);
    // The bounding is more than a cut at 99: the 97 reached by the spread is stored as 96, and so
    // is the hall of fame's untouched 97, while 120 ends at 99.
    EXPECT_EQ(Get_Player_Rating(FREE_AGENT_TEAM, 1, RATING_SPEED), 96.0f);
    EXPECT_EQ(Get_Player_Rating(FREE_AGENT_TEAM, 1, RATING_HEALTH), 50.0f);
    EXPECT_EQ(Get_Player_Rating(HALL_OF_FAME_TEAM, 0, RATING_SPEED), 96.0f) << "bounded, not shifted";
    EXPECT_EQ(Get_Player_Rating(HALL_OF_FAME_TEAM, 0, RATING_ACCURACY), 50.0f);
}

// Two clubs: the first of 23-year-olds with every rating 60, five of them stored with growth
// rates above 250; the second of 31-year-olds rated 80, but for three 27-year-olds rated 95.
// The summary takes each player's overall as the league reads it; a free agent rated 95 is no
// club's player.
TEST(RatingsSummaryTool, ClubsByAgeTheBestAndTheStoredGrowthRates) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 2;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    // The expected figures are gathered while the league is built: overalls by club for the best
    // 22, sums and counts by age band, where 0 is 24 and under, 1 is 25 to 29 and 2 is 30 and
    // over.
    std::vector<double> overalls[2];
    double age_sums[3] = {}, sum = 0.0;
    int age_counts[3] = {}, ninety = 0;
    for (int team = 0; team < 2; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (!Is_Valid_Player(t, s))
                continue;
            // Counts the valid players seen so far in this club, so an empty slot doesn't use up
            // one of the three stars or the five growth rates.
            int n = static_cast<int>(overalls[team].size());
            bool star = team == 1 && n < 3;
            for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
                Set_Player_Rating(t, s, star ? 95.0f : team == 0 ? 60.0f : 80.0f, r);
            int age = star ? 27 : team == 0 ? 23 : 31;
            // Written as yyyymmdd with 1 January: a start year of 2019 and an age of 23 give 1996
            // * 10000 + 101 = 19960101.
            Set_Player_Vital_Stat(t, s, VITAL_BIRTH_DATE, (Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) - age) * 10000 + 101);
            // The first five of club 0 get 251 to 255 and everyone else exactly 250, which puts
            // the limit itself to the test.
            Set_Player_Vital_Stat(t, s, VITAL_GROWTH_RATE, team == 0 && n < 5 ? 251 + n : 250);
            // Must follow the ratings and the birth date, or the expectation would rest on the
            // fixture's own values.
            double overall = Get_Player_Overall_Rating(t, s);
            overalls[team].push_back(overall);
            int band = star ? 1 : team == 0 ? 0 : 2;
            age_sums[band] += overall;
            ++age_counts[band];
            sum += overall;
            ninety += overall >= 90.0;
        }
    // More than 22, so that the best 22 of this club are a real choice and not its whole roster.
    ASSERT_GT(overalls[1].size(), 22u);
    // Set after the loop and so left out of the expected sums; counting him would change the
    // number of players and the share at 90 or more.
    for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
        Set_Player_Rating(FREE_AGENT_TEAM, 0, 95.0f, r);
    std::string league = dir.File("league.brx");
    ASSERT_EQ(Save_Game(league.c_str(), nullptr), 0);

    Tool_Run_Result run = Run_Tool("ratings-summary " + league);
    ASSERT_EQ(run.status, 0);
    auto values = Values(run.output);
    auto one = [](double x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", x);
        return std::string(text);
    };
    // Takes the list by value, so sorting leaves overalls in order. The list needs at least 22
    // entries.
    auto best_22 = [](std::vector<double> list) {
        std::sort(list.begin(), list.end(), std::greater<double>());
        double total = 0.0;
        for (int k = 0; k < 22; ++k)
            total += list[static_cast<size_t>(k)];
        return total / 22.0;
    };
    size_t players = overalls[0].size() + overalls[1].size();
    EXPECT_EQ(values.size(), 9u);
    EXPECT_EQ(values["players"], std::to_string(players));
    EXPECT_EQ(values["overall-mean"], one(sum / static_cast<double>(players)));
    EXPECT_EQ(values["overall-mean-24-and-under"], one(age_sums[0] / age_counts[0]));
    EXPECT_EQ(values["overall-mean-25-to-29"], one(age_sums[1] / age_counts[1]));
    EXPECT_EQ(values["overall-mean-30-and-over"], one(age_sums[2] / age_counts[2]));
    // Confirms that only the three stars reach 90, on which the next line's 300, three players
    // times 100 percent, depends. With 106 players it would print 2.8.
    EXPECT_EQ(ninety, 3);
    EXPECT_EQ(values["overall-90-or-more"], one(300.0 / static_cast<double>(players)));
    EXPECT_EQ(values["best-22-low"], one(best_22(overalls[0])));
    EXPECT_EQ(values["best-22-high"], one(best_22(overalls[1])));
    EXPECT_EQ(values["growth-above-250"], one(500.0 / static_cast<double>(players))) << "250 itself is not above";

    EXPECT_EQ(Run_Tool("ratings-summary").status, 2);
    EXPECT_EQ(Run_Tool("ratings-summary " + league + " --x 1").status, 2);
    EXPECT_EQ(Run_Tool("ratings-summary " + dir.File("missing.brx")).status, 1);
}
