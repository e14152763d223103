// Unit factors: the squeeze into each band, a carrier's fumble chance by his hands and the
// weather, the tackling and fumble-forcing of a defense of known ratings, and the offense's
// skill with the difficulty level against a human team.
#include <gtest/gtest.h>

#include "engine/game_driver.h"
#include "engine/unit_factors.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/team.h"
#include "tests/support/game_snap.h"

namespace {
// Every defender on the field with the same turnover, run-defense and tackling ratings.
void Set_Defense(GAME_STRUCTURE* game, float rating) {
    for (INDEX slot : game->on_field[0])
        for (int r : {RATING_TURNOVERS, RATING_RUN_DEFENSE, RATING_TACKLING})
            Set_Player_Rating(SNAP_VISITOR, slot, rating, r);
}

void Set_Weather(GAME_STRUCTURE* game, int sky, int temperature, int wind) {
    game->sky = static_cast<int16_t>(sky);
    game->temperature = static_cast<int16_t>(temperature);
    game->wind_speed = static_cast<int16_t>(wind);
    game->wind_direction = wind < 0 ? -1 : 0;
}
}  // namespace

TEST(UnitFactors, SqueezeIntoTheBand) {
    struct Case {
        float x, b, squeezed;
    } cases[] = {
        {1.0f, 1.33f, 1.0f},
        {9.0f, 1.33f, 1.33f},
        {0.1f, 1.33f, 0.7518797f},
        {1.2f, 1.42f, (1.1916375f + 1.2f) / 2.0f},  // above sqrt(1.42): halfway back
        {0.5f, 2.0f, 0.60355339f},
        {0.1f, 2.5f, 0.4f},
        {0.0f, 3.0f, 0.33333334f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Squeeze_Factor(c.x, c.b), c.squeezed) << c.x << " in " << c.b;
}

// Hands 70 against a fumble-forcing factor of exactly 1 in neutral weather: 111 in 10,000.
TEST(UnitFactors, FumbleChance) {
    struct Case {
        float hands;
        int sky, temperature, wind;
        int chance;
    } cases[] = {
        {70, 105, 50, 5, 111},    // drizzle: weather 1
        {100, 105, 50, 5, 69},
        {110, 105, 50, 5, 69},    // hands count up to 100
        {20, 105, 50, 5, 145},
        {70, 20, 50, -1, 108},    // indoors: 1.025
        {70, 140, 70, 5, 123},    // storms: 0.9
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({});
        Set_Defense(game, 70.0f);  // each defender 20 x (20 + 20): 8,800 in all
        EXPECT_FLOAT_EQ(Get_Fumble_Force_Factor(game), 1.0f);
        Set_Weather(game, c.sky, c.temperature, c.wind);
        INDEX carrier = game->on_field[1][2];
        Set_Player_Rating(SNAP_HOME, carrier, c.hands, RATING_HANDS);
        EXPECT_EQ(Get_Fumble_Chance(game, carrier), c.chance) << c.hands << " sky " << c.sky;
    }
}

TEST(UnitFactors, DefenseOfKnownRatings) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    Set_Defense(game, 50.0f);
    EXPECT_FLOAT_EQ(Get_Fumble_Force_Factor(game), 1.0f / 3.0f) << "nothing above 50 forces a fumble";
    EXPECT_FLOAT_EQ(Get_Tackling_Factor(game), Squeeze_Factor(11 * (2500.0f + 4900.0f) / 107800.0f, 1.42f));
    Set_Defense(game, 99.0f);
    EXPECT_FLOAT_EQ(Get_Run_Defense_Factor(game), 1.42f);
}

TEST(UnitFactors, DifficultyAgainstAHumanTeam) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    Set_User_Preference(PREFERENCE_DIFFICULTY, 3);
    Set_Team_Stat(SNAP_HOME, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(SNAP_VISITOR, TEAM_CONTROL, CONTROL_COMPUTER);
    float computer = Get_Offense_Skill_Factor(game);
    Set_Team_Stat(SNAP_HOME, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_NEAR(Get_Offense_Skill_Factor(game), computer - 0.15f, 1e-6f) << "a human offense loses 0.05 a level";
    Set_Team_Stat(SNAP_HOME, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(SNAP_VISITOR, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_FLOAT_EQ(Get_Offense_Skill_Factor(game), Squeeze_Factor(computer + 0.15f, 1.33f));
}
