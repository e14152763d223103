// The viewed team: a team in use or a pseudo-team is shown as it is, and only a viewed team
// that names nothing falls back on the user's team (then team 0), which the fallback makes
// the user's team when it is a human-run league team.
#include <gtest/gtest.h>

#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/viewed_team.h"
#include "tools/fixture_league.h"

TEST(ViewedTeam, AValidTeamAsItIsAndTheUsersTeamOnlyAsFallback) {
    struct Case {
        const char* what;
        int viewed, user;
        int all_computer;
        int shown, user_after;
    } cases[] = {
        {"a free slot falls back on the user's team", 20, 7, 0, 7, 7},
        {"on the free agents", 20, 36, 0, 36, 36},
        {"on a draft pool", 20, 38, 0, 38, 38},
        {"on the last draft pool", 20, 40, 0, 40, 40},
        {"a user's team in a free slot gives team 0, made the user's", 20, 21, 0, 0, 0},
        {"team 0 stays computer-run while every team is", 20, 21, 1, 0, 21},
        {"the other human team is shown, the user's team kept", 3, 7, 0, 3, 7},
        {"a computer team is shown", 5, 7, 0, 5, 7},
        {"the hall of fame is shown", 37, 7, 0, 37, 7},
        {"a team past the pseudo-teams falls back", 41, 3, 0, 3, 3},
    };
    for (const Case& c : cases) {
        Fixture_Options options;
        options.teams = 32;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        for (int team : {20, 21})
            Set_Team_Stat(team, TEAM_CONTROL, CONTROL_FREE_SLOT);
        for (int team : {0, 3, 7})
            Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Team_Stat(5, TEAM_CONTROL, CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, c.all_computer);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, c.viewed);
        Set_User_Preference(PREFERENCE_USER_TEAM, c.user);
        EXPECT_EQ(Get_Viewed_Team(), c.shown) << c.what;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), c.shown) << c.what;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), c.user_after) << c.what;
    }
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
}
