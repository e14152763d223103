// Pre-game set-up: the weather from the home city and stadium with its draws in order, the
// paid attendance, the formation lineups with resting starters and their repair, the games
// started and the per-game marks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/game_weather.h"
#include "engine/pregame.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/team_finance_model.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
// An ordinary week for these tests, far below the playoff mark of 17 that the attendance test
// sets; the weather cases use it for their September games.
constexpr int WEEK = 2;

// The indices run altitude, longitude, latitude, the reverse of the parameters. The tests place
// city 1 because the home team of Make_Game is team 1.
void Set_City(int city, int latitude, int longitude, int altitude) {
    Universe.cities[city].stats[4] = altitude;
    Universe.cities[city].stats[5] = longitude;
    Universe.cities[city].stats[6] = latitude;
}

// Everything not set here starts at zero, so what a test later reads in the weather or attendance
// fields was put there by the call it checks.
GAME_STRUCTURE Make_Game(int week, int year) {
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    game.week = static_cast<int16_t>(week);
    game.year = static_cast<int16_t>(year);
    return game;
}

// Counts the draws by replaying from the earlier state until the generator matches its present
// one, which also leaves it where the caller had it. Zero draws is a valid answer, since the first
// comparison comes before any draw. More than nine give -1, and the generator then stands ten
// draws past the earlier state.
int Draws_Taken(const RANDOM_STATE& before) {
    RANDOM_STATE after;
    Get_Random_State(&after);
    Set_Random_State(before);
    for (int n = 0; n < 10; ++n) {
        RANDOM_STATE now;
        Get_Random_State(&now);
        if (std::memcmp(&now, &after, sizeof now) == 0)
            return n;
        Get_Random_Number();
    }
    return -1;
}

// The noise of the next two draws, as the temperature takes it.
int Next_Temperature_Noise() {
    // The state is put back afterwards, so the call under test takes the very draws that were read
    // here.
    RANDOM_STATE state;
    Get_Random_State(&state);
    // Two statements fix the order: the first draw warms, the second cools. Draws of 0.73 and 0.21
    // give 7 - 2 = 5; swapped, they would give -5.
    int warmer = static_cast<int>(Get_Random_Real() * 10);
    int colder = static_cast<int>(Get_Random_Real() * 10);
    Set_Random_State(state);
    return warmer - colder;
}

// Turns an identifier from a lineup back into a roster slot. An unknown identifier and a player of
// another team both give -1, so callers test the result before casting it to INDEX. The location
// is read only after the lookup has succeeded.
int Player_Slot(int team, int id) {
    uint16_t location;
    if (!Find_Player_By_ID(&location, id) || Get_Location_Team(location) != team)
        return -1;
    return Get_Location_Slot(location);
}
}  // namespace

TEST(Pregame, TemperatureFromTheCity) {
    struct Case {
        const char* what;
        int latitude, longitude, altitude, month;
        // The base falls from 92 as the latitude rises: 46,000 in January gives 92 - 29,500 * 60 /
        // 25,500 = 92 - 69 = 23, the division dropping its fraction. On the Pacific coast the
        // latitude counts as 36,000, which gives 92 - 45 = 47, and averaging that with 70 gives
        // 58.
        int before_noise;
    } cases[] = {
        {"46,000 north in January", 46000, 80000, 0, 0, 23},
        {"the same a mile high", 46000, 80000, 5280, 0, 6},
        {"July is 92 everywhere", 30000, 90000, 0, 6, 92},
        {"latitudes beyond 46,000 count as 46,000", 60000, 80000, 0, 0, 23},
        {"the west counts as further south", 46000, 110000, 0, 0, 92 - (41000 - 16500) * 60 / 25500},
        {"the Pacific coast stays mild", 46000, 120000, 0, 0, (92 - (36000 - 16500) * 60 / 25500 + 70) / 2},
    };
    Set_Up_Player_League(2);
    for (const Case& c : cases) {
        Set_City(1, c.latitude, c.longitude, c.altitude);
        // The noise must be read from the same seed as the temperature, and before it, for the
        // expected value to be exact.
        Seed_Random_Number(9);
        int noise = Next_Temperature_Noise();
        EXPECT_EQ(Get_Game_Temperature(1, c.month, 50), c.before_noise + noise) << c.what;
        // The first temperature used up its draws, so the generator is seeded again to give the
        // wet day the same noise.
        Seed_Random_Number(9);
        // The last argument is the sky, and 150 means rain or snow. The factor applies to the sum
        // with the noise: 23 degrees and no noise give 23 * 480 / 550 = 20.07, rounded to 20.
        EXPECT_EQ(Get_Game_Temperature(1, c.month, 150), Round_Mul_Div(c.before_noise + noise, 480, 550))
            << c.what << ": colder in rain and snow";
    }
}

// A dome is always closed, an open stadium never is (cold, rain and heat are played in),
// and a convertible roof closes on a cold day; the title game of an even year goes indoors
// whatever the stadium.
TEST(Pregame, WeatherByStadiumAndTitleGame) {
    constexpr int DECEMBER_WEEK = 14;
    enum { ALWAYS, NEVER };
    struct Case {
        const char* what;
        // Structure 0 is open, 1 domed and 2 convertible. A calendar_week of 0 means that no title
        // game is in play.
        int structure, calendar_week, year, latitude, week, indoors;
    } cases[] = {
        {"domed, in December up north", 1, 0, 2021, 45000, DECEMBER_WEEK, ALWAYS},
        {"open, in December up north: cold and snow outdoors", 0, 0, 2021, 45000, DECEMBER_WEEK, NEVER},
        {"open, on hot September days down south", 0, 0, 2021, 23000, WEEK, NEVER},
        {"convertible, in December up north: closed for the cold", 2, 0, 2021, 45000, DECEMBER_WEEK, ALWAYS},
        {"title game in an even year", 0, WEEK + 1, 2020, 30000, WEEK, ALWAYS},
        {"title game in an odd year", 0, WEEK + 1, 2021, 30000, WEEK, NEVER},
    };
    Set_Up_Player_League(2);
    for (const Case& c : cases) {
        Set_City(1, c.latitude, 80000, 0);
        Set_Team_Stadium_Stat(1, STADIUM_STRUCTURE, c.structure);
        // Mark 4 names the title week as one more than the week held in the game: 3 matches a game
        // of week 2, while 0 matches neither week used here.
        Set_Season_Calendar_Value(4, c.calendar_week);
        // Weather varies with the seed, so cold, heat and snow are counted over sixty games and
        // only their occurrence is required.
        int cold = 0, hot = 0, snow = 0;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            Seed_Random_Number(seed);
            GAME_STRUCTURE game = Make_Game(c.week, c.year);
            Set_Game_Weather(&game);
            // A wind speed of -1 marks a game played indoors; outdoors the speed is at least 0, so
            // the two cannot be confused.
            bool indoors = game.wind_speed == -1;
            EXPECT_EQ(indoors, c.indoors == ALWAYS) << c.what << ": seed " << seed;
            if (indoors) {
                EXPECT_EQ(game.wind_direction, -1) << c.what;
                EXPECT_GE(game.temperature, 66) << c.what;
                EXPECT_LE(game.temperature, 74) << c.what;
            } else {
                EXPECT_GE(game.wind_speed, 0) << c.what;
                EXPECT_LE(game.wind_speed, 17) << c.what;
                cold += game.temperature < 55;
                // Sun and temperature count together, with the sky divided as a whole number: 85
                // degrees under a sky of 47 make 85 + 4 = 89, a hot day.
                hot += game.temperature + game.sky / 10 > 88;
                snow += Get_Weather_Type(&game) == WEATHER_SNOW;
            }
            // An outdoor title game keeps to mild weather, 62 to 82 degrees, whichever seed is
            // used.
            if (c.calendar_week && !indoors)
                EXPECT_TRUE(game.temperature >= 62 && game.temperature <= 82) << c.what;
        }
        // The counts grow only outdoors, so an indoor case would always leave them at zero.
        if (c.indoors == NEVER && c.week == DECEMBER_WEEK) {
            EXPECT_GT(cold, 0) << c.what;
            EXPECT_GT(snow, 0) << c.what;
        }
        if (c.indoors == NEVER && c.latitude == 23000)
            EXPECT_GT(hot, 0) << c.what;
    }
}

TEST(Pregame, ConvertibleRoofAndTheOrderOfDraws) {
    Set_Up_Player_League(2);
    Set_City(1, 30000, 80000, 0);
    Set_Team_Stadium_Stat(1, STADIUM_STRUCTURE, 2);
    int indoors_games = 0, outdoor_games = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Seed_Random_Number(seed);
        // Taken after seeding and before the weather, so that only the draws of Set_Game_Weather
        // are counted.
        RANDOM_STATE before;
        Get_Random_State(&before);
        GAME_STRUCTURE game = Make_Game(WEEK, 2021);
        Set_Game_Weather(&game);
        bool indoors = game.wind_speed == -1;
        // Going indoors ends the weather after three draws, while an outdoor game takes three
        // more. Code that draws afterwards depends on this number: one draw more or less would
        // change its results for the same seed.
        EXPECT_EQ(Draws_Taken(before), indoors ? 3 : 6) << seed;
        // Checked in one direction only, because the roof also closes for cold and a closed roof
        // under a dry sky is no error.
        if (game.sky > 90)
            EXPECT_TRUE(indoors) << "the roof closes for rain: " << seed;
        indoors ? ++indoors_games : ++outdoor_games;
    }
    // Both outcomes must occur among the 200 seeds, or one half of the draw count would go
    // unchecked.
    EXPECT_GT(indoors_games, 0);
    EXPECT_GT(outdoor_games, 0);
}

// With a ticket price of 0 the demand is the market the stadium draws: the market size
// weighted by the stadium's quality, raised for rivals and late playoff games.
TEST(Pregame, Attendance) {
    struct Case {
        const char* what;
        bool rivals;
        int week;
        int capacity;  // 0: room for everyone
        // Exactly one of the two shares is set in each case; a zero here means that the capacity
        // decides. The 1800 is the late playoff 1500 raised by a further fifth for the rivals.
        int per_mille_of_demand;
        int per_mille_of_capacity;
    } cases[] = {
        {"the market comes", false, WEEK, 0, 1000, 0},
        {"division rivals in the late playoffs", true, 18, 0, 1800, 0},
        {"the first playoff week is not late", false, 17, 0, 1000, 0},
        {"a playoff week before the calendar's third mark is late", false, 18, 0, 1500, 0},
        {"demand of exactly the capacity", false, WEEK, -1, 0, 1000},
        {"demand far above it", false, WEEK, 1000, 0, 1100},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(2);
        Update_Team_Count_Cache();
        // Division 0 puts the home team with the visitor and makes them rivals; division 1
        // separates them.
        Set_Team_Stat(1, TEAM_DIVISION, c.rivals ? 0 : 1);
        // With the first playoff week at 17, week 17 itself brings no raise and week 18 does.
        Set_Season_Calendar_Value(0, 17);
        Set_Season_Calendar_Value(2, 19);  // late is past the first playoff week, whatever mark 2 holds
        Universe.cities[1].stats[0] = 1500000;
        Universe.cities[1].stats[1] = 3000000;
        Universe.cities[1].stats[3] = 30000;
        // Entry 5 is the longitude, as in Set_City, so the visitor's city lies further west than
        // the home city.
        Universe.cities[0].stats[5] = 90000;
        Universe.cities[1].stats[5] = 80000;
        const int quality[][2] = {{STADIUM_CONVENIENCE, 1100}, {STADIUM_COMFORT, 900}, {STADIUM_SIGHT_LINES, 1200}};
        for (const auto& q : quality)
            Set_Team_Stadium_Stat(1, q[0], q[1]);
        Set_Team_Financial_Stat(1, 1, 0);
        // The stadium's quality is in thousandths. The ratings above give 1040, so a market of
        // 1,000,000 would be a demand of 1,040,000.
        int demand = Round_Mul_Div(Get_Team_Market_Size(1), Get_Team_Stadium_Quality(1), 1000);
        // A capacity of -1 stands for the demand itself, which is known only once the market is
        // worked out. Ten million keeps the stadium's size from mattering.
        int capacity = c.capacity == 0 ? 10000000 : (c.capacity < 0 ? demand : c.capacity);
        Set_Team_Stadium_Stat(1, STADIUM_CAPACITY, capacity);
        GAME_STRUCTURE game = Make_Game(c.week, 2021);
        Compute_Game_Attendance(&game);
        // With 1000 seats and demand far above that, 1100 are expected: the attendance may pass
        // the capacity by a tenth. Demand of exactly the capacity fills it and no more.
        int expected = c.per_mille_of_demand ? Round_Mul_Div(demand, c.per_mille_of_demand, 1000)
                                             : Round_Mul_Div(capacity, c.per_mille_of_capacity, 1000);
        EXPECT_EQ(game.attendance, expected) << c.what;
    }
    // Convenience and comfort count double and the sight lines once: (2 * 2000 + 1200) / 5 = 1040.
    EXPECT_EQ(Get_Team_Stadium_Quality(1), (2 * (1100 + 900) + 1200) / 5);
    Logged_Lines log;
    // There is no team 50. Each of the three ratings read logs its own line, and the order of the
    // lines fixes the order in which they are read.
    Get_Team_Stadium_Quality(50);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"nTeam out of bounds in Get_Team_Stadium_Stat(50,6)",
                                                      "nTeam out of bounds in Get_Team_Stadium_Stat(50,5)",
                                                      "nTeam out of bounds in Get_Team_Stadium_Stat(50,7)"}));
}

TEST(Pregame, LineupsRestOnlyTheQuarterback) {
    Fixture_Options options;
    options.teams = 2;
    ASSERT_TRUE(Build_Fixture_League(options));
    ASSERT_EQ(Set_Team_Formation_Lineups(0, 0), 1);
    int32_t starting[NUMBER_OF_FORMATIONS][FORMATION_SLOTS];
    // The second call writes over the same depth chart, so the starting lineups are copied first.
    std::memcpy(starting, Universe.teams[0].depth_chart, sizeof starting);
    ASSERT_EQ(Set_Team_Formation_Lineups(0, 1), 1);
    // The chart holds player identifiers, not roster slots, so the two quarterbacks are converted
    // before they are compared with it.
    int first_qb = Get_Player_ID(0, Find_Team_Position_Player(0, POS_QB, 0));
    int second_qb = Get_Player_ID(0, Find_Team_Position_Player(0, POS_QB, 1));
    for (int f = 0; f < NUMBER_OF_FORMATIONS; ++f)
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
            // Resting spares the quarterback only in formations before the kicking ones; a
            // quarterback who holds for a kick keeps his place.
            bool quarterback = Get_Formation_Slot_Position(f, slot, 0) == POS_QB && f < FIRST_KICKING_FORMATION;
            if (!quarterback) {
                EXPECT_EQ(Universe.teams[0].depth_chart[f][slot], starting[f][slot]) << f << "/" << slot;
                continue;
            }
            // Each such place must change hands, but the newcomer is named only where the first
            // quarterback stood: there the second takes over.
            EXPECT_NE(Universe.teams[0].depth_chart[f][slot], starting[f][slot]) << f;
            if (starting[f][slot] == first_qb)
                EXPECT_EQ(Universe.teams[0].depth_chart[f][slot], second_qb) << f;
        }
    EXPECT_EQ(starting[FORMATION_FIELD_GOAL][0], second_qb) << "the holder is the second quarterback";
}

TEST(Pregame, LineupRepairTakesTheBestHealthyPlayer) {
    Fixture_Options options;
    options.teams = 2;
    ASSERT_TRUE(Build_Fixture_League(options));
    // A computer-run team can have a missing position filled with a new player. Under human
    // control the place has to go to someone already on the roster.
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    for (int n = 0; n < Count_Team_Position_Players(0, POS_QB); ++n)
        Set_Player_Vital_Stat(0, Find_Team_Position_Player(0, POS_QB, n), VITAL_WEEKS_OUT, 4);
    ASSERT_EQ(Set_Team_Formation_Lineups(0, 0), 1);
    const int32_t* lineup = Universe.teams[0].depth_chart[FORMATION_PRO_SET];
    // Place 0 of the Pro Set is the quarterback's. With all of them hurt, it must hold a healthy
    // player from another position.
    int slot = Player_Slot(0, lineup[0]);
    ASSERT_GE(slot, 0);
    EXPECT_NE(Get_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_POSITION), POS_QB);
    EXPECT_EQ(Get_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_WEEKS_OUT), 0);
    for (int other = 1; other < FORMATION_SLOTS; ++other)
        EXPECT_NE(lineup[other], lineup[0]) << "nobody stands in two places";
}

// The rebuild reads the roster once for all its places; each place must still get the
// player the place-by-place lookup names, with the same draws and log lines, also when
// that lookup makes a player halfway: out of season a tight end hurt for three weeks
// still counts as healthy, the uninjured lookup passes him by, and the computer team's
// position minimums are filled, the missing punter among them, who must then punt.
TEST(Pregame, LineupsMatchThePlaceByPlaceLookup) {
    struct Case {
        const char* what;
        int week;
        int resting;
        bool punter_missing;
    } cases[] = {
        {"in season, starters hurt", WEEK, 0, false},
        {"in season, resting", WEEK, 1, false},
        {"out of season, a punter made halfway", 100, 0, true},
    };
    // All that the two ways of filling a lineup must agree on: the players chosen, the state of
    // the generator, the size of the roster and the log.
    struct Result {
        int32_t ids[NUMBER_OF_FORMATIONS][FORMATION_SLOTS];
        RANDOM_STATE random;
        int players;
        std::vector<std::string> log;
    };
    constexpr int TEAM = 1;  // computer-run
    for (const Case& c : cases) {
        // Run once for each way, because both can draw numbers and add players; the second must
        // not start from a roster the first has changed.
        auto set_up = [&c, TEAM] {
            Fixture_Options options;
            options.teams = 2;
            ASSERT_TRUE(Build_Fixture_League(options));
            Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
            // Seeded after the league is built, so both ways begin from the same state whatever
            // the building drew.
            Seed_Random_Number(7);
            auto hurt = [TEAM](int position, int n) {
                Set_Player_Vital_Stat(TEAM, Find_Team_Position_Player(TEAM, position, n), VITAL_WEEKS_OUT, 3);
            };
            hurt(POS_QB, 0);
            hurt(POS_WR, 1);
            if (c.week == 100)
                for (int n = 0; n < Count_Team_Position_Players(TEAM, POS_TE); ++n)
                    hurt(POS_TE, n);
            // Each pass turns the first punter into a kicker, which lowers the count by one and
            // ends the loop. The roster keeps its size, so any growth found later comes from
            // players made during the lineup.
            if (c.punter_missing)
                while (Count_Team_Position_Players(TEAM, POS_P) > 0)
                    Set_Player_Vital_Stat(TEAM, Find_Team_Position_Player(TEAM, POS_P, 0), VITAL_POSITION, POS_K);
        };
        auto finish = [TEAM](Result* r, const Logged_Lines& log) {
            Get_Random_State(&r->random);
            r->players = Get_Number_Of_Players(TEAM);
            r->log = log.Messages();
        };
        Result expected{};
        {
            // Each log lives in a block of its own and starts before the set-up, so the two lists
            // cover the same steps and do not mix.
            Logged_Lines log;
            set_up();
            // Formation by formation, then place by place: a player made for one place is on the
            // roster for the later ones, so the order of the lookups affects the result.
            for (int f = 0; f < NUMBER_OF_FORMATIONS; ++f)
                for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
                    INDEX p = Find_Formation_Slot_Player(TEAM, f, slot, c.resting);
                    expected.ids[f][slot] = p == NO_PLAYER ? -1 : Get_Player_ID(TEAM, p);
                }
            finish(&expected, log);
        }
        Result rebuilt{};
        {
            Logged_Lines log;
            set_up();
            ASSERT_EQ(Set_Team_Formation_Lineups(TEAM, c.resting), 1) << c.what;
            std::memcpy(rebuilt.ids, Universe.teams[TEAM].depth_chart, sizeof rebuilt.ids);
            finish(&rebuilt, log);
        }
        for (int f = 0; f < NUMBER_OF_FORMATIONS; ++f)
            for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
                if (expected.ids[f][slot] != -1)
                    EXPECT_EQ(rebuilt.ids[f][slot], expected.ids[f][slot]) << c.what << ": " << f << "/" << slot;
        // Equal states show that both ways took the same number of draws, even where the same
        // players could have come from different ones.
        EXPECT_EQ(std::memcmp(&rebuilt.random, &expected.random, sizeof expected.random), 0) << c.what;
        EXPECT_EQ(rebuilt.players, expected.players) << c.what;
        EXPECT_EQ(rebuilt.log, expected.log) << c.what;
        if (c.punter_missing) {
            EXPECT_FALSE(expected.log.empty()) << "the uninjured lookup fell short";
            // Place 0 is only a fallback; the loop below replaces it with the place that asks for
            // a punter.
            int punter = Player_Slot(TEAM, rebuilt.ids[FORMATION_PUNT][0]);
            for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
                if (Get_Formation_Slot_Position(FORMATION_PUNT, slot, 0) == POS_P)
                    punter = Player_Slot(TEAM, rebuilt.ids[FORMATION_PUNT][slot]);
            ASSERT_GE(punter, 0);
            // The set-up left no punter, so the one found here was made while the lineups were
            // being filled.
            EXPECT_EQ(Get_Player_Vital_Stat(TEAM, static_cast<INDEX>(punter), VITAL_POSITION), POS_P);
        }
    }
}

TEST(Pregame, StartersPlayedFlagsAndRosters) {
    Fixture_Options options;
    options.teams = 2;
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_User_Preference(PREFERENCE_WEEK_INDEX, WEEK);
    GAME_STRUCTURE* game = Get_Game_Record(0);
    Clear_Game_Record(game);
    game->visitor = 0;
    game->home = 1;
    // The mark is set on one player of each team so that the zeros checked after Prepare_Game show
    // it was cleared.
    for (int team = 0; team < 2; ++team)
        Set_Player_Vital_Stat(static_cast<TNUM>(team), 5, VITAL_WORK_MARK, 1);
    Record_Game_Rosters(game);
    // The week and year were never written to the record by this test, so the values checked next
    // come from the calls and the league's own settings.
    Prepare_Game(game);
    EXPECT_EQ(game->week, WEEK);
    EXPECT_EQ(game->year, options.start_year);
    // The first index is the side, 0 for the visitor and 1 for the home team, which here equals
    // the team number; the second is the roster slot.
    EXPECT_EQ(game->player_ids[1][3], Get_Player_ID(1, 3));
    EXPECT_EQ(game->player_ids[0][79], Get_Player_ID(0, 79));
    EXPECT_EQ(Get_Player_Vital_Stat(0, 5, VITAL_WORK_MARK), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(1, 5, VITAL_WORK_MARK), 0);
    int started = 0;
    for (int team = 0; team < 2; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            started += Get_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), SEASON_CURRENT, 1);
    // Two teams times 22 places make 44; players who appear only in kicking formations add no
    // start.
    EXPECT_EQ(started, 44) << "eleven on offense and eleven on defense for each team";
}

// Formations asking for the same places share their lineup, a repair included; a repair
// asks each player's depth value once per rebuild, and the next rebuild follows what
// changed: a better candidate, a starter back from injury.
TEST(Pregame, RepairsFollowTheRosterFromRebuildToRebuild) {
    Fixture_Options options;
    options.teams = 2;
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_User_Preference(PREFERENCE_WEEK_INDEX, WEEK);
    constexpr int TEAM = 1;
    constexpr int FB_PLACE = 2;  // of the 'I' formation and its twins
    // Guards the constant above: if the formation's places were reordered, the test would stop
    // here instead of watching the wrong player.
    ASSERT_EQ(Get_Formation_Slot_Position(0, FB_PLACE, 0), POS_FB);
    std::vector<INDEX> fullbacks;
    for (int n = 0; n < Count_Team_Position_Players(TEAM, POS_FB); ++n)
        fullbacks.push_back(Find_Team_Position_Player(TEAM, POS_FB, n));
    ASSERT_FALSE(fullbacks.empty());
    for (INDEX fb : fullbacks)
        Set_Player_Vital_Stat(TEAM, fb, VITAL_WEEKS_OUT, 3);
    // A reference, so both helpers below read the chart as the latest rebuild left it.
    const auto& chart = Universe.teams[TEAM].depth_chart;
    auto twins_agree = [&chart] {
        // Formations 1 and 3 are compared with formation 0 over all places, since a repair in one
        // place can affect who is free for the others.
        for (int f : {1, 3})
            for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
                if (chart[f][slot] != chart[0][slot])
                    return false;
        return true;
    };
    auto fb_place = [&chart] { return Player_Slot(TEAM, chart[0][FB_PLACE]); };

    ASSERT_EQ(Set_Team_Formation_Lineups(TEAM, 0), 1);
    EXPECT_TRUE(twins_agree()) << "a repaired formation";
    int first = fb_place();
    ASSERT_GE(first, 0);
    EXPECT_NE(Get_Player_Vital_Stat(TEAM, static_cast<INDEX>(first), VITAL_POSITION), POS_FB);

    // A running back outside the formation with the best ratings takes the place next time.
    INDEX better = NO_PLAYER;
    for (int n = 0; n < Count_Team_Position_Players(TEAM, POS_RB) && better == NO_PLAYER; ++n) {
        INDEX rb = Find_Team_Position_Player(TEAM, POS_RB, n);
        // The candidate must be healthy and outside the formation, because a player already in it
        // cannot also take the fullback's place.
        if (rb != first && !Is_Player_In_Formation(TEAM, 0, rb) &&
            Get_Player_Vital_Stat(TEAM, rb, VITAL_WEEKS_OUT) == 0)
            better = rb;
    }
    ASSERT_NE(better, NO_PLAYER);
    for (int r = 2; r < NUMBER_OF_RATINGS; ++r)
        Set_Player_Rating(TEAM, better, 99.0f, r);
    ASSERT_GT(Get_Depth_Value(TEAM, better, POS_FB, 0), Get_Depth_Value(TEAM, first, POS_FB, 0));
    ASSERT_EQ(Set_Team_Formation_Lineups(TEAM, 0), 1);
    EXPECT_EQ(fb_place(), better);
    EXPECT_TRUE(twins_agree());

    // The fullback back from injury starts again, in all three.
    Set_Player_Vital_Stat(TEAM, fullbacks[0], VITAL_WEEKS_OUT, 0);
    ASSERT_EQ(Set_Team_Formation_Lineups(TEAM, 0), 1);
    EXPECT_EQ(fb_place(), fullbacks[0]);
    EXPECT_TRUE(twins_agree()) << "plain formations";
}

// A rebuild keeps what the last one left where nothing a lineup reads has changed; after each
// change every place must still get the player the place-by-place lookup names.
TEST(Pregame, RebuildsFollowEachChangeSinceTheLast) {
    constexpr int TEAM = 1;
    auto nth = [](int position, int n) { return Find_Team_Position_Player(TEAM, position, n); };
    struct Case {
        const char* what;
        int resting;
        // A plain function pointer is enough because the changes capture nothing; each receives
        // the player lookup as its argument.
        void (*change)(INDEX (*)(int, int));
    } cases[] = {
        {"nothing changed", 0, [](INDEX (*)(int, int)) {}},
        {"a starter hurt", 0, [](INDEX (*n)(int, int)) { Set_Player_Vital_Stat(TEAM, n(POS_QB, 0), VITAL_WEEKS_OUT, 2); }},
        {"a backup hurt", 0, [](INDEX (*n)(int, int)) { Set_Player_Vital_Stat(TEAM, n(POS_LB, 3), VITAL_WEEKS_OUT, 2); }},
        {"the team rests", 1, [](INDEX (*)(int, int)) {}},
        {"a lineup set by hand", 0,
         [](INDEX (*n)(int, int)) {
             // Puts a kicker in the defensive lineup without touching the roster, so a rebuild
             // that compared only the players would miss it.
             Universe.teams[TEAM].depth_chart[FORMATION_4_3][0] = Get_Player_ID(TEAM, n(POS_K, 0));
         }},
        {"a player with a new identifier", 0,
         [](INDEX (*n)(int, int)) { Set_Player_Vital_Stat(TEAM, n(POS_WR, 0), VITAL_PLAYER_ID, 987654); }},
    };
    for (const Case& c : cases) {
        // A new league for each case keeps one change from carrying over into the next.
        Fixture_Options options;
        options.teams = 2;
        ASSERT_TRUE(Build_Fixture_League(options));
        Set_User_Preference(PREFERENCE_WEEK_INDEX, WEEK);
        // This first rebuild gives the second something to keep; without it no case would test
        // what is reused.
        ASSERT_EQ(Set_Team_Formation_Lineups(TEAM, 0), 1);
        // The plus turns the lambda into the function pointer that the change expects.
        c.change(+nth);
        ASSERT_EQ(Set_Team_Formation_Lineups(TEAM, c.resting), 1) << c.what;
        for (int f = 0; f < NUMBER_OF_FORMATIONS; ++f)
            for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
                // Looked up after the rebuild, on the roster as it now stands, so a new identifier
                // must appear in the chart as well.
                INDEX p = Find_Formation_Slot_Player(TEAM, f, slot, c.resting);
                if (p != NO_PLAYER)
                    EXPECT_EQ(Universe.teams[TEAM].depth_chart[f][slot], Get_Player_ID(TEAM, p))
                        << c.what << ": " << f << "/" << slot;
            }
    }
}

