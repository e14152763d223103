// The new-league options: equal cities and finances, and the shuffle of the players.
#include <gtest/gtest.h>

#include "frontoffice/finances.h"
#include "league/cities.h"
#include "league/team_finances.h"
#include "setup/new_league.h"
#include "tools/fixture_league.h"

TEST(EqualizeCities, EveryCityAndTeamStartsTheSame) {
    Fixture_Options options;
    options.teams = 32;
    options.rosters = false;
    ASSERT_TRUE(Build_Fixture_League(options));
    ASSERT_GE(Count_Cities(), 12);
    Equalize_City_Stats();
    Reset_Team_Finances();
    const struct {
        int city, stat5, stat6;
    } staggered[] = {{0, 70000, 25000}, {3, 82000, 31000}, {10, 110000, 25000}, {11, 70000, 27000}};
    for (const auto& c : staggered) {
        EXPECT_EQ(Get_City_Stat(c.city, 5), c.stat5) << c.city;
        EXPECT_EQ(Get_City_Stat(c.city, 6), c.stat6) << c.city;
    }
    const int level[] = {1000000, 2500000, 20000, 25000, 0, -1, -1, 3, 0, 0};
    for (int city = 0; city < Count_Cities(); ++city)
        for (int stat = 0; stat < 10; ++stat)
            if (level[stat] >= 0) {
                EXPECT_EQ(Get_City_Stat(city, stat), level[stat]) << city << " " << stat;
            }
    for (int team : {0, 31})
        for (const auto& [code, value] : {std::pair{0, 1000}, {2, 1000}, {3, 1000}, {59, 120000}, {62, 250000},
                                          {FINANCE_CASH, Get_Default_Team_Cash()}})
            EXPECT_EQ(Get_Team_Financial_Stat(team, code), value) << team << " " << code;
}
