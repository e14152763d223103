// Kicking plays: kickoff and punt touchbacks and the lines they give, the onside kick's
// one chance in four, the field-goal chance by distance (the short-kick curve below 40
// yards included), the spot after a miss, the kicked try, a kicking unit whose every
// place holds the same man, the wind and weather of a kick, the return yards, the punt's
// distance and what every kick credits, to a kicker and to a man standing in for one, and
// the punt-return tackle that only a defender takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/kicking.h"
#include "engine/stat_crediting.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/team_totals.h"
#include "tests/support/game_snap.h"
#include "tests/support/log_lines.h"
#include "tests/support/planted_draws.h"

namespace {
GAME_STRUCTURE* Kick_Snap(int down, int to_goal, int call) {
    GAME_STRUCTURE* game = Set_Up_Snap({down, 10, to_goal});
    game->current_play.offensive_play = static_cast<int8_t>(call);
    game->current_play.defensive_play = 0;
    game->year = 2016;  // the field-goal rate of the table's own year
    return game;
}

// The first draws given, the rest of the play on zeros.
void Plant(std::vector<uint32_t> first) {
    first.resize(200, 0);
    Plant_Draws(first);
}

// The draw whose uniform real is u.
uint32_t Real(double u) {
    return static_cast<uint32_t>(std::llround(u * 4294967295.0));
}

void Set_Ratings(int team, INDEX slot, std::initializer_list<std::pair<int, float>> ratings) {
    for (const auto& r : ratings)
        Set_Player_Rating(static_cast<TNUM>(team), slot, r.second, r.first);
}
}  // namespace

TEST(KickingPlay, Touchbacks) {
    struct Case {
        int rule;
        int kickoff_line, punt_line;
    } cases[] = {{0, 80, 80}, {1, 75, 80}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 0);
        Set_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK, c.rule);
        Plant({0, TOP_DRAW, TOP_DRAW});  // an 80-yard kick from the 35
        Run_Kickoff(game);
        EXPECT_EQ(Get_Current_Play_Result(game), RESULT_KICKOFF_TOUCHBACK);
        EXPECT_EQ(game->offense, SNAP_VISITOR);
        EXPECT_EQ(game->to_goal, c.kickoff_line) << c.rule;

        game = Kick_Snap(3, 40, 58);
        Set_User_Preference(PREFERENCE_KICKOFF_TOUCHBACK, c.rule);
        Set_Player_Rating(SNAP_HOME, game->on_field[1][0], 99.0f, RATING_PUNT_DISTANCE);
        Set_Player_Rating(SNAP_HOME, game->on_field[1][0], 20.0f, RATING_PUNT_ACCURACY);
        Plant({TOP_DRAW, TOP_DRAW, TOP_DRAW, TOP_DRAW});
        Run_Punt(game);
        EXPECT_EQ(Get_Current_Play_Result(game), RESULT_PUNT_TOUCHBACK);
        EXPECT_EQ(game->offense, SNAP_VISITOR);
        EXPECT_EQ(game->to_goal, c.punt_line) << "a punt comes back to the 20 whatever the kickoff rule";
    }
}

TEST(KickingPlay, OnsideKickRecoveredOneTimeInFour) {
    for (int k = 0; k < 4; ++k) {
        GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 2);
        Plant({0, 0, 0, Draw_For(k, 4)});  // a 10-yard kick
        Run_Onside_Kick(game);
        bool kept = k == 0;
        EXPECT_EQ(Get_Current_Play_Result(game), kept ? RESULT_ONSIDE_KICK_KEPT : RESULT_ONSIDE_KICK_LOST) << k;
        EXPECT_EQ(game->offense, kept ? SNAP_HOME : SNAP_VISITOR) << k;
        EXPECT_EQ(game->to_goal, kept ? 55 : 45) << k;
        EXPECT_EQ(game->overtime_possession, 0);
    }
}

// Accuracy 70 (a = 0.88), reach 55, in 2016 (no historical scaling).
TEST(KickingPlay, FieldGoalChanceByDistance) {
    struct Case {
        float x, chance;
    } cases[] = {
        {55.0f, 0.7f}, {47.5f, 0.79f}, {40.0f, 0.88f}, {60.0f, 0.2f}, {70.0f, -0.8f}, {70.5f, 0.0f},
        {29.0f, 0.88f + (0.994f - 0.88f) * 0.5f}, {18.0f, 0.994f}, {8.0f, 0.994f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Get_Field_Goal_Chance(c.x, 70.0f, 55, 2016), c.chance, 1e-5) << c.x;
    float before = Get_Field_Goal_Chance(40.0f, 70.0f, 55, 2016);
    for (float x = 39.0f; x >= 18.0f; x -= 1.0f) {
        float chance = Get_Field_Goal_Chance(x, 70.0f, 55, 2016);
        EXPECT_GT(chance, before) << "shorter kicks go in more often: " << x;
        before = chance;
    }
    EXPECT_FLOAT_EQ(Get_Field_Goal_Chance(40.0f, 70.0f, 40, 2016), 0.88f) << "a reach of 40";
}

TEST(KickingPlay, SpotAfterAMiss) {
    struct Case {
        int to_goal, rule;
        int spot;
    } cases[] = {{40, 0, 53}, {40, 1, 60}, {40, 2, 80}, {10, 0, 80}, {10, 1, 80}, {10, 2, 80}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(3, c.to_goal, 59);
        Set_User_Preference(PREFERENCE_MISSED_FIELD_GOAL_SPOT, c.rule);
        Plant({0, TOP_DRAW});
        Run_Field_Goal(game);
        EXPECT_EQ(Get_Current_Play_Result(game), RESULT_FIELD_GOAL_MISSED);
        EXPECT_EQ(game->offense, SNAP_VISITOR);
        EXPECT_EQ(game->to_goal, c.spot) << c.to_goal << " rule " << c.rule;
        EXPECT_EQ(Get_Game_Down_Byte(game), DOWN_PUNT) << "the other team starts with a first down";
    }
}

TEST(KickingPlay, KickedTry) {
    struct Case {
        int rule;
        float accuracy;
        double chance;
        int line;
    } cases[] = {{0, 95, 1.0 - 70.0 / 95 * 0.004, 2}, {4, 95, 1.0 - 70.0 / 95 * 0.23, 30}, {0, 99, 1.0 - 70.0 / 95 * 0.004, 2}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(CONVERSION_ATTEMPT, 2, 59);
        game->wind_speed = -1;
        Set_User_Preference(PREFERENCE_EXTRA_POINT_HASH, c.rule);
        Set_Player_Rating(SNAP_HOME, game->on_field[1][1], c.accuracy, RATING_FG_ACCURACY);
        EXPECT_NEAR(Get_Conversion_Kick_Chance(game, SNAP_HOME, game->on_field[1][1]), c.chance, 1e-12) << c.rule;
        Run_Conversion_Kick(game);
        EXPECT_EQ(game->to_goal, c.line);
    }
}

// Every place of the kicking unit holds roster slot 0: the tackler cannot be drawn
// anybody else, and the kick still ends.
TEST(KickingPlay, KickoffWithOneManUnit) {
    GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 0);
    for (INDEX& slot : game->on_field[1])
        slot = 0;
    Plant({0, 0, 0, 0, 0, TOP_DRAW});  // a 50-yard kick, a short return, no breakaway
    Run_Kickoff(game);
    EXPECT_EQ(Get_Current_Play_Result(game), RESULT_KICKOFF_RETURNED);
    EXPECT_EQ(game->offense, SNAP_VISITOR);
}

// The wind helps the kicking team going one way and holds it up the other: the part of it
// along the field, 8 per mille per mile an hour at 90 degrees; the weather and the wind's
// strength take more off outdoors, nothing indoors.
TEST(KickingPlay, WindAndWeatherOfAKick) {
    struct Case {
        const char* what;
        int direction, speed;
        bool home_ball;
        int sky, temperature;
        float wind, weather;
    } cases[] = {
        {"with the wind", 90, 10, false, 0, 70, 1.08f, 1.08f - 1.0f + 1.0125f - 0.1f},
        {"against it", 90, 10, true, 0, 70, 0.92f, 0.92f - 1.0f + 1.0125f - 0.1f},
        {"across the field", 0, 10, false, 70, 70, 1.0f, 1.0125f - 0.1f},
        {"across, the other way", 180, 10, false, 105, 70, 1.0f, 1.0f - 0.1f},
        {"from behind the other goal", 270, 10, false, 120, 50, 0.92f, 0.92f - 1.0f + 0.975f - 0.1f},
        {"read as -45 degrees", 315, 10, false, 105, 20, 0.96f, 0.96f - 1.0f + 0.9875f - 0.1f},
        {"half along, rounded", 30, 5, false, 120, 20, 1.013f, 1.013f - 1.0f + 0.95f - 0.05f},
        {"still air in snow", 45, 0, false, 120, 20, 1.0f, 0.95f},
    };
    GAME_STRUCTURE* game = Kick_Snap(0, 70, 0);
    for (const Case& c : cases) {
        game->wind_direction = static_cast<int16_t>(c.direction);
        game->wind_speed = static_cast<int16_t>(c.speed);
        game->offense = c.home_ball ? SNAP_HOME : SNAP_VISITOR;
        game->sky = static_cast<int16_t>(c.sky);
        game->temperature = static_cast<int16_t>(c.temperature);
        EXPECT_NEAR(Get_Wind_Kick_Factor(game), c.wind, 1e-6) << c.what;
        EXPECT_NEAR(Get_Kick_Weather_Factor(game), c.weather, 1e-5) << c.what;
    }
    game->wind_speed = -1;
    game->wind_direction = -1;
    EXPECT_EQ(Get_Kick_Weather_Factor(game), 1.0f) << "indoors";
}

// Returns in 2019 (breakaway rates 0.006 on kickoffs, 0.011 on punts): two spreads of
// 0.4 + 1.2u, then the breakaway draw; a weak returner still gains a yard.
TEST(KickingPlay, ReturnYards) {
    const int year_average = Get_Historical_Average_Stat(HISTORICAL_PUNTING_AVERAGE, 2019);
    ASSERT_EQ(year_average, 450) << "the punt returns below are figured with 45.0 yards";
    struct Case {
        const char* what;
        bool punt;
        int distance;  // of the punt
        bool squib;
        float returns, quickness, vision, speed;
        double u1, u2, u3;
        int yards;
    } cases[] = {
        // g = (5 x 80 + 60 + 60 - 270) x 25 / 360 = 17.36
        {"kickoff, even spreads", false, 0, false, 80, 60, 60, 50, 0.5, 0.5, 0.0, 17},
        {"kickoff, short and long spreads", false, 0, false, 80, 60, 60, 50, 0.0, 1.0, 0.0, 11},
        {"squib", false, 0, true, 80, 60, 60, 50, 0.5, 0.5, 0.0, 12},
        {"weak returner", false, 0, false, 40, 20, 20, 50, 0.5, 0.5, 0.0, 1},
        // chance (90 + 80 + 60 - 180) / 90 x 0.006 = 0.0033, halved on a squib
        {"kickoff breakaway", false, 0, false, 80, 60, 60, 90, 0.5, 0.5, 0.003, 110},
        {"squib, no breakaway", false, 0, true, 80, 60, 60, 90, 0.5, 0.5, 0.002, 12},
        {"too slow to break away", false, 0, false, 80, 60, 60, 59, 0.5, 0.5, 0.0, 17},
        // l = D / 45.0 x (4 x 80 + 60 - 170) x 8 / 255: 6.59 for 45 yards, 9.96 for 68
        {"punt, even spreads", true, 45, false, 80, 60, 60, 50, 0.5, 0.5, 0.0, 6},
        {"long punt", true, 68, false, 80, 60, 60, 50, 0.5, 0.5, 0.0, 9},
        // chance (90 + 80 + 60 - 160) / 80 x 0.011 = 0.0096
        {"punt breakaway", true, 45, false, 80, 60, 60, 90, 0.0, 0.0, 0.009, 110},
        {"punt, no breakaway", true, 45, false, 80, 60, 60, 90, 0.0, 0.0, 0.01, 1},
    };
    Kick_Snap(0, 70, 0);
    for (const Case& c : cases) {
        Set_Ratings(SNAP_VISITOR, 0,
                    {{c.punt ? RATING_PUNT_RETURNS : RATING_KICK_RETURNS, c.returns},
                     {RATING_QUICKNESS, c.quickness}, {RATING_VISION, c.vision}, {RATING_SPEED, c.speed}});
        Plant({Real(c.u1), Real(c.u2), Real(c.u3)});
        int yards = c.punt ? Get_Punt_Return_Yards(SNAP_VISITOR, 0, c.distance)
                           : Get_Kick_Return_Yards(SNAP_VISITOR, 0, c.squib);
        EXPECT_EQ(yards, c.yards) << c.what;
    }
}

// Indoors in 2016: d0 = min(yards to goal - 2, trunc((Punt Distance / 3 + 70) x the year's
// average / 93.333336)), then 1.06 x d0 times two spreads of 0.85 + 0.3u, and 15u more
// when 400u falls below that.
TEST(KickingPlay, PuntDistance) {
    ASSERT_EQ(Get_Historical_Average_Stat(HISTORICAL_PUNTING_AVERAGE, 2016), 457) << "d0 is 44 with a leg of 60, 48 with 90";
    struct Case {
        const char* what;
        int to_goal;
        float leg;
        double u1, u2, u3;
        int distance;
    } cases[] = {
        {"even spreads", 80, 60, 0.5, 0.5, 1.0, 46},
        {"a stronger leg", 80, 90, 0.5, 0.5, 1.0, 50},
        {"long spreads", 80, 60, 1.0, 1.0, 1.0, 61},
        {"short spreads", 80, 60, 0.0, 0.0, 1.0, 33},
        {"the extra roll", 80, 60, 0.5, 0.5, 0.05, 47},
        {"held 2 yards short of the goal", 30, 60, 0.5, 0.5, 1.0, 29},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(3, c.to_goal, 58);
        game->wind_speed = -1;
        game->wind_direction = -1;
        Set_Player_Rating(SNAP_HOME, game->on_field[1][0], c.leg, RATING_PUNT_DISTANCE);
        Plant({Real(c.u1), Real(c.u2), Real(c.u3), TOP_DRAW});
        Run_Punt(game);
        EXPECT_EQ(game->current_play.yards1, c.distance) << c.what;
        EXPECT_EQ(game->team_game_totals[1][GAME_TOTAL_PUNT_YARDS], c.distance) << c.what;
    }
}

namespace {
// The kicking team's unit of a formation (39 kickoff, 41 punt, 42 field goal) on the field.
void Put_Kicking_Unit(GAME_STRUCTURE* game, int formation) {
    game->formation[1] = formation;
    Put_Formation_Players_On_Field(game, 1);
}

int Season_Stat(int team, INDEX slot, int code) {
    return Get_Player_Stat(static_cast<TNUM>(team), slot, SEASON_CURRENT, code);
}

// A player's current season row and current season line of one statistic (a kicker's
// career mark is read from his season lines).
std::vector<int> Season_Rows(int team, INDEX slot, int code) {
    TNUM t = static_cast<TNUM>(team);
    int line = Get_Current_Season_Line(t, slot);
    return {Get_Player_Stat(t, slot, SEASON_CURRENT, code), line >= 0 ? Get_Season_Line_Stat(line, code) : -1};
}
}  // namespace

// A kickoff return, a punt return and a punt into the end zone: the returner's returns
// and yards, the receiving side's return count and yards, the tackle, the punter's punts,
// yards and touchbacks and the punting side's punts and yards. The punter's longest punt
// rises in the season row and the season line.
TEST(KickingPlay, WhatReturnsAndPuntsCredit) {
    GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 0);
    Put_Kicking_Unit(game, 39);
    Set_Season_Calendar_Value(0, 17);
    INDEX returner = game->on_field[0][0];
    Set_Ratings(SNAP_VISITOR, returner, {{RATING_KICK_RETURNS, 80}, {RATING_QUICKNESS, 60}, {RATING_VISION, 60}});
    int returns = Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_KICK_RETURNS);
    int yards = Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_KICK_RETURN_YARDS);
    Plant({0, 0, 0, Real(0.5), Real(0.5), TOP_DRAW});  // a 50-yard kick returned 17 yards
    Run_Kickoff(game);
    ASSERT_EQ(Get_Current_Play_Result(game), RESULT_KICKOFF_RETURNED);
    int o = game->current_play.yards1;
    EXPECT_EQ(o, 17);
    EXPECT_EQ(Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_KICK_RETURNS), returns + 1);
    EXPECT_EQ(Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_KICK_RETURN_YARDS), yards + o);
    EXPECT_EQ(game->team_game_stats[0][GAME_STAT_KICKOFF_RETURNS], 1);
    EXPECT_EQ(game->team_game_totals[0][GAME_TOTAL_KICKOFF_RETURN_YARDS], o);
    int tackles = 0;
    for (const auto& line : game->player_lines[1])
        tackles += line[2];
    EXPECT_EQ(tackles, 1) << "one man of the kicking team makes the tackle";

    game = Kick_Snap(3, 80, 58);
    Put_Kicking_Unit(game, 41);
    Set_Season_Calendar_Value(0, 17);
    INDEX punter = game->on_field[1][0];
    returner = game->on_field[0][0];
    ASSERT_GE(Get_Current_Season_Line(SNAP_HOME, punter), 0);
    Set_Player_Stat(SNAP_HOME, punter, SEASON_CURRENT, SEASON_STAT_LONGEST_PUNT, 30);
    Set_Season_Line_Stat(Get_Current_Season_Line(SNAP_HOME, punter), SEASON_STAT_LONGEST_PUNT, 30);
    int punts = Season_Stat(SNAP_HOME, punter, SEASON_STAT_PUNTS);
    int punt_yards = Season_Stat(SNAP_HOME, punter, SEASON_STAT_PUNT_YARDS);
    returns = Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_PUNT_RETURNS);
    yards = Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_PUNT_RETURN_YARDS);
    Plant({Real(0.5), Real(0.5), TOP_DRAW, TOP_DRAW, TOP_DRAW, TOP_DRAW, Real(0.2)});  // returned, no breakaway
    Run_Punt(game);
    ASSERT_EQ(Get_Current_Play_Result(game), RESULT_PUNT_RETURNED);
    int d = game->current_play.yards1;
    int r = game->current_play.yards2;
    EXPECT_EQ(Season_Stat(SNAP_HOME, punter, SEASON_STAT_PUNTS), punts + 1);
    EXPECT_EQ(Season_Stat(SNAP_HOME, punter, SEASON_STAT_PUNT_YARDS), punt_yards + d);
    EXPECT_EQ(Season_Rows(SNAP_HOME, punter, SEASON_STAT_LONGEST_PUNT), std::vector<int>(2, d)) << "30 raised";
    EXPECT_EQ(Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_PUNT_RETURNS), returns + 1);
    EXPECT_EQ(Season_Stat(SNAP_VISITOR, returner, SEASON_STAT_PUNT_RETURN_YARDS), yards + r);
    EXPECT_EQ(game->team_game_stats[1][GAME_STAT_PUNTS], 1);
    EXPECT_EQ(game->team_game_totals[1][GAME_TOTAL_PUNT_YARDS], d);
    EXPECT_EQ(game->team_game_stats[0][GAME_STAT_PUNT_RETURNS], 1);
    EXPECT_EQ(game->team_game_totals[0][GAME_TOTAL_PUNT_RETURN_YARDS], r);

    game = Kick_Snap(3, 40, 58);
    Put_Kicking_Unit(game, 41);
    punter = game->on_field[1][0];
    Set_Player_Rating(SNAP_HOME, punter, 99.0f, RATING_PUNT_DISTANCE);
    Set_Player_Rating(SNAP_HOME, punter, 20.0f, RATING_PUNT_ACCURACY);
    int touchbacks = Season_Stat(SNAP_HOME, punter, SEASON_STAT_TOUCHBACKS);
    punt_yards = Season_Stat(SNAP_HOME, punter, SEASON_STAT_PUNT_YARDS);
    Plant({TOP_DRAW, TOP_DRAW, TOP_DRAW, TOP_DRAW});
    Run_Punt(game);
    ASSERT_EQ(Get_Current_Play_Result(game), RESULT_PUNT_TOUCHBACK);
    EXPECT_EQ(Season_Stat(SNAP_HOME, punter, SEASON_STAT_TOUCHBACKS), touchbacks + 1);
    EXPECT_EQ(Season_Stat(SNAP_HOME, punter, SEASON_STAT_PUNT_YARDS), punt_yards + 40) << "to the goal line";
    EXPECT_EQ(game->team_game_totals[1][GAME_TOTAL_PUNT_YARDS], 40);
}

// A field goal counts in the band of its distance (below 30, 40, 50, then 50 and more),
// made or not; a good one raises the longest field goal in the season row and the
// season line. Playoff kicks reach no season row and raise no mark: the season's marks
// stay those of the season's own kicks.
TEST(KickingPlay, FieldGoalBandsAndTheLongest) {
    struct Case {
        const char* what;
        int to_goal;
        bool good, playoffs;
        int band;  // 0..3
        int longest;
    } cases[] = {
        {"29 yards", 12, true, false, 0, 29},
        {"30 yards", 13, true, false, 1, 30},
        {"39 yards, missed", 22, false, false, 1, 20},
        {"49 yards", 32, true, false, 2, 49},
        {"50 yards", 33, true, false, 3, 50},
        {"50 yards in the playoffs", 33, true, true, 3, 20},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(3, c.to_goal, 59);
        Put_Kicking_Unit(game, 42);
        game->wind_speed = -1;
        game->wind_direction = -1;
        Set_Season_Calendar_Value(0, 17);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.playoffs ? 18 : 1);
        INDEX kicker = game->on_field[1][1];
        int line = Get_Current_Season_Line(SNAP_HOME, kicker);
        ASSERT_GE(line, 0);
        Set_Player_Stat(SNAP_HOME, kicker, SEASON_CURRENT, SEASON_STAT_LONGEST_FIELD_GOAL, 20);
        Set_Season_Line_Stat(line, SEASON_STAT_LONGEST_FIELD_GOAL, 20);
        std::vector<int> before;
        for (int code = SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1; code <= SEASON_STAT_FIELD_GOALS_MADE_BAND_4; ++code)
            before.push_back(Season_Stat(SNAP_HOME, kicker, code));
        Plant({0, c.good ? 0u : TOP_DRAW});
        Run_Field_Goal(game);
        ASSERT_EQ(Get_Current_Play_Result(game), c.good ? RESULT_FIELD_GOAL_GOOD : RESULT_FIELD_GOAL_MISSED) << c.what;
        for (int k = 0; k < 8; ++k) {
            int code = SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1 + k;
            bool attempt = k == 2 * c.band, made = k == 2 * c.band + 1 && c.good;
            int credited = !c.playoffs && (attempt || made) ? 1 : 0;
            EXPECT_EQ(Season_Stat(SNAP_HOME, kicker, code), before[k] + credited) << c.what << ": code " << code;
        }
        EXPECT_EQ(Season_Rows(SNAP_HOME, kicker, SEASON_STAT_LONGEST_FIELD_GOAL), std::vector<int>(2, c.longest))
            << c.what;
    }
}

namespace {
// The first defender on a team's roster.
INDEX Roster_Defender(int team) {
    for (INDEX slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        if (Get_Position_Category(Get_Player_Vital_Stat(static_cast<TNUM>(team), slot, VITAL_POSITION)) ==
            CATEGORY_DEFENDER)
            return slot;
    return NO_PLAYER;
}

std::vector<int> Season_Row(int team, INDEX slot) {
    std::vector<int> row;
    for (int code = 0; code < 20; ++code)
        row.push_back(Season_Stat(team, slot, code));
    return row;
}

int Kicking_Totals(int team, int category, int code) {
    return Get_Team_Totals_Stat(team, category, 0, code);
}
}  // namespace

// A defender stands in as punter or kicker (the club's kicker is hurt). His row reads the
// kicking codes as tackles, sacks, passes defensed and return yards, so it stays as it was,
// and so does his game line; the kick still counts for his team: the game's punts and
// score, the team's kicking totals and the opponent's totals against.
TEST(KickingPlay, StandInKickerKeepsHisOwnRow) {
    struct Case {
        const char* what;
        int down, to_goal, call, formation, place;
        std::vector<uint32_t> draws;
        int result;
        std::vector<int> codes;  // credited to the kicking totals, the amount of each below
    };
    const Case cases[] = {
        {"punt into the end zone", 3, 40, 58, 41, 0, {TOP_DRAW, TOP_DRAW, TOP_DRAW, TOP_DRAW}, RESULT_PUNT_TOUCHBACK,
         {SEASON_STAT_PUNTS, SEASON_STAT_PUNT_YARDS, SEASON_STAT_TOUCHBACKS}},
        {"49-yard field goal", 3, 32, 59, 42, 1, {0, 0}, RESULT_FIELD_GOAL_GOOD,
         {SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3, SEASON_STAT_FIELD_GOALS_MADE_BAND_3}},
        {"kicked try", CONVERSION_ATTEMPT, 2, 59, 42, 1, {0}, RESULT_EXTRA_POINT_GOOD,
         {SEASON_STAT_PAT_ATTEMPTS, SEASON_STAT_PATS_MADE}},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(c.down, c.to_goal, c.call);
        Put_Kicking_Unit(game, c.formation);
        game->wind_speed = -1;
        game->wind_direction = -1;
        Set_Season_Calendar_Value(0, 17);
        INDEX defender = Roster_Defender(SNAP_HOME);
        ASSERT_NE(defender, NO_PLAYER);
        game->on_field[1][c.place] = defender;
        Set_Player_Rating(SNAP_HOME, defender, 99.0f, RATING_PUNT_DISTANCE);
        Set_Player_Rating(SNAP_HOME, defender, 20.0f, RATING_PUNT_ACCURACY);
        Set_Player_Rating(SNAP_HOME, defender, 90.0f, RATING_FG_ACCURACY);
        const std::vector<int> row = Season_Row(SNAP_HOME, defender);
        std::vector<int> totals, against;
        for (int code : c.codes) {
            totals.push_back(Kicking_Totals(SNAP_HOME, TOTALS_KICKING, code));
            against.push_back(Kicking_Totals(SNAP_VISITOR, TOTALS_KICKING + TOTALS_OPPONENTS, code));
        }
        int score = game->score[1];
        Plant(c.draws);
        if (c.formation == 41)
            Run_Punt(game);
        else if (c.down == CONVERSION_ATTEMPT)
            Run_Conversion_Kick(game);
        else
            Run_Field_Goal(game);
        ASSERT_EQ(Get_Current_Play_Result(game), c.result) << c.what;
        EXPECT_EQ(Season_Row(SNAP_HOME, defender), row) << c.what;
        for (int counter = 0; counter < GAME_LINE_COUNTERS; ++counter)
            EXPECT_EQ(game->player_lines[1][defender][counter], 0) << c.what << ": counter " << counter;
        for (size_t k = 0; k < c.codes.size(); ++k) {
            int amount = c.codes[k] == SEASON_STAT_PUNT_YARDS ? 40 : 1;
            EXPECT_EQ(Kicking_Totals(SNAP_HOME, TOTALS_KICKING, c.codes[k]), totals[k] + amount)
                << c.what << ": code " << c.codes[k];
            EXPECT_EQ(Kicking_Totals(SNAP_VISITOR, TOTALS_KICKING + TOTALS_OPPONENTS, c.codes[k]), against[k] + amount)
                << c.what << ": code " << c.codes[k];
        }
        if (c.formation == 41) {
            EXPECT_EQ(game->team_game_stats[1][GAME_STAT_PUNTS], 1) << c.what;
            EXPECT_EQ(game->team_game_totals[1][GAME_TOTAL_PUNT_YARDS], 40) << c.what;
        } else {
            EXPECT_EQ(game->score[1], score + (c.down == CONVERSION_ATTEMPT ? 1 : 3)) << c.what;
        }
    }
}

// A passer or a kicker who fields a kickoff: his row reads the return codes as sacks taken
// or as long field goals, so it stays as it was; the return counts for his side.
TEST(KickingPlay, ReturnByAPasserOrKickerKeepsHisRow) {
    for (int position : {POS_QB, POS_K}) {
        GAME_STRUCTURE* game = Kick_Snap(DOWN_KICKOFF, 65, 0);
        Put_Kicking_Unit(game, 39);
        Set_Season_Calendar_Value(0, 17);
        INDEX returner = NO_PLAYER;
        for (INDEX slot = 0; slot < PLAYERS_PER_TEAM && returner == NO_PLAYER; ++slot)
            if (Get_Player_Vital_Stat(SNAP_VISITOR, slot, VITAL_POSITION) == position)
                returner = slot;
        ASSERT_NE(returner, NO_PLAYER) << position;
        game->on_field[0][0] = returner;
        Set_Ratings(SNAP_VISITOR, returner, {{RATING_KICK_RETURNS, 80}, {RATING_QUICKNESS, 60}, {RATING_VISION, 60}});
        const std::vector<int> row = Season_Row(SNAP_VISITOR, returner);
        Plant({0, 0, 0, Real(0.5), Real(0.5), TOP_DRAW});  // a 50-yard kick returned 17 yards
        Run_Kickoff(game);
        ASSERT_EQ(Get_Current_Play_Result(game), RESULT_KICKOFF_RETURNED) << position;
        EXPECT_EQ(Season_Row(SNAP_VISITOR, returner), row) << position;
        EXPECT_EQ(game->team_game_stats[0][GAME_STAT_KICKOFF_RETURNS], 1) << position;
        EXPECT_EQ(game->team_game_totals[0][GAME_TOTAL_KICKOFF_RETURN_YARDS], 17) << position;
    }
}

// The punt unit's places name no defender (punter, tight ends, backs, a receiver, linemen),
// so the punt-return tackle falls to whichever of the eleven is drawn, and none of them can
// take it: code 2 of a passer's, a back's or a punter's row is a pass attempt, a fumble or a
// punt, and a lineman's is no tackle either. The man drawn keeps his row as it was (the
// punter is credited his one punt, not two) and the return itself counts in full. A
// defender standing in the unit is the one who gets the tackle.
TEST(KickingPlay, PuntReturnTackleOnlyForADefender) {
    struct Case {
        const char* what;
        int drawn;          // the place the tackler's draw picks when nobody is weighted
        int defender_at;    // -1: the unit as it is
    };
    const Case cases[] = {
        {"the punter drawn", 0, -1},
        {"a back drawn", 3, -1},
        {"a lineman drawn", 6, -1},
        {"a linebacker in the unit", 6, 5},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Kick_Snap(3, 80, 58);
        Put_Kicking_Unit(game, 41);
        Set_Season_Calendar_Value(0, 17);
        if (c.defender_at >= 0) {
            INDEX linebacker = NO_PLAYER;
            for (INDEX slot = 0; slot < PLAYERS_PER_TEAM && linebacker == NO_PLAYER; ++slot)
                if (Get_Player_Vital_Stat(SNAP_HOME, slot, VITAL_POSITION) == POS_LB)
                    linebacker = slot;
            ASSERT_NE(linebacker, NO_PLAYER);
            game->on_field[1][c.defender_at] = linebacker;
        }
        int defenders = 0;
        std::vector<std::vector<int>> rows;
        for (INDEX slot : game->on_field[1]) {
            rows.push_back(Season_Row(SNAP_HOME, slot));
            defenders += Get_Position_Category(Get_Player_Vital_Stat(SNAP_HOME, slot, VITAL_POSITION)) ==
                         CATEGORY_DEFENDER;
        }
        ASSERT_EQ(defenders, c.defender_at >= 0 ? 1 : 0) << c.what;
        Logged_Lines log;
        // The punt's two factors, its long-kick draw, the fair catch, the return's two
        // factors and breakaway, the runoff, then the tackler.
        Plant({Real(0.5), Real(0.5), TOP_DRAW, TOP_DRAW, TOP_DRAW, TOP_DRAW, Real(0.2), 0,
               Real((c.drawn + 0.5) / FORMATION_SLOTS)});
        Run_Punt(game);
        ASSERT_EQ(Get_Current_Play_Result(game), RESULT_PUNT_RETURNED) << c.what;
        EXPECT_EQ(game->team_game_stats[0][GAME_STAT_PUNT_RETURNS], 1) << c.what;
        INDEX punter = game->on_field[1][0];
        EXPECT_EQ(Season_Stat(SNAP_HOME, punter, SEASON_STAT_PUNTS), rows[0][SEASON_STAT_PUNTS] + 1) << c.what;
        for (int place = 1; place < FORMATION_SLOTS; ++place) {
            std::vector<int> expected = rows[static_cast<size_t>(place)];
            if (place == c.defender_at)
                ++expected[SEASON_STAT_SOLO_TACKLES];
            EXPECT_EQ(Season_Row(SNAP_HOME, game->on_field[1][place]), expected) << c.what << ": place " << place;
        }
        EXPECT_TRUE(log.Errors().empty()) << c.what;
    }
}
