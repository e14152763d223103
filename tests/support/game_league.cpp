/*
 * Builds a fixture league with a fixed seed and sets the week, span and playbooks; the caller's
 * seed is applied last, so building the league doesn't use up its draws.
 */
#include "tests/support/game_league.h"

#include <gtest/gtest.h>

#include "engine/default_playbooks.h"
#include "engine/game_driver.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "tools/fixture_league.h"

void Set_Up_Game_League(uint32_t seed, int week) {
    Fixture_Options options;
    options.teams = 8;
    options.seed = 7;
    ASSERT_TRUE(Build_Fixture_League(options));
    for (int team = 0; team < 8; ++team)
        Reset_Team_Playbooks(team);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    // For week 3 the target is week 4.
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, week + 1);
    Seed_Random_Number(seed);
}
