// League-wide recomputations: the ratings recentered on the league's targets, the players
// they are measured on, and the bounds every player's ratings are brought back within; the
// won-lost records and standings rebuilt from a played season; the history questions of
// the reports and the lookups that refuse bad arguments.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/season_driver.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"
#include "tools/fixture_league.h"

namespace {
// Sets a rating of every player of the league teams and the free agents, alternating
// between two values in roster order.
void Alternate_Rating(int rating, float low, float high) {
    bool next_low = true;
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot))) {
                Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), next_low ? low : high, rating);
                next_low = !next_low;
            }
}
}  // namespace

TEST(RatingRecentering, RatingsAndThePositionsTheyCountFor) {
    struct Case {
        int position, rating;
        bool applies;
    } cases[] = {
        {4, RATING_RECEIVING, true},     {3, RATING_RECEIVING, false},   {12, RATING_SPEED, true},
        {13, RATING_HEALTH, true},       {0, RATING_ACCURACY, true},     {1, RATING_ACCURACY, false},
        {2, RATING_POWER, true},         {11, RATING_POWER, false},      {11, RATING_KICK_RETURNS, true},
        {12, RATING_PUNT_RETURNS, true}, {10, RATING_KICK_RETURNS, false}, {7, RATING_DISCIPLINE, true},
        {8, RATING_PASS_BLOCKING, false}, {12, RATING_TACKLING, true},   {14, RATING_FG_ACCURACY, true},
        {0, RATING_PUNT_DISTANCE, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rating_Applies_To_Position(c.position, c.rating), c.applies) << c.position << "/" << c.rating;
}

// The Speed of a league averaging 65, 5 either side, moves to a mean of 70 and a spread of
// 10; Health and Durability are never moved.
TEST(RatingRecentering, MeanAndSpreadReachTheTargets) {
    Fixture_Options options;
    options.teams = 8;
    Build_Fixture_League(options);
    Auto_Set_All_Depth_Charts(1);
    Alternate_Rating(RATING_SPEED, 60.0f, 70.0f);
    Alternate_Rating(RATING_HEALTH, 50.0f, 60.0f);
    EXPECT_NEAR(Get_League_Rating_Mean(RATING_SPEED), 65.0f, 0.5f);
    EXPECT_NEAR(Get_League_Rating_Deviation(RATING_SPEED), 5.0f, 0.05f);
    float health = Get_Player_Rating(3, 0, RATING_HEALTH);
    Recenter_League_Ratings();
    EXPECT_NEAR(Get_League_Rating_Mean(RATING_SPEED), 70.0f, 0.01f);
    EXPECT_NEAR(Get_League_Rating_Deviation(RATING_SPEED), 10.0f, 0.01f);
    EXPECT_NEAR(Get_League_Rating_Mean(RATING_PASS_BLOCKING), 78.0f, 0.01f);
    EXPECT_NEAR(Get_League_Rating_Deviation(RATING_RUN_DEFENSE), 11.5f, 0.01f);
    EXPECT_EQ(Get_Player_Rating(3, 0, RATING_HEALTH), health);
}

// The draft pool is neither measured nor moved, only bounded; a rating reads as at least
// 20, so nothing below is left to bound.
TEST(RatingRecentering, BoundsOfEveryPlayersRatings) {
    Fixture_Options options;
    options.teams = 4;
    Build_Fixture_League(options);
    struct Case {
        float before, after;
    } cases[] = {{120.0f, 99.0f}, {97.0f, 96.0f}, {95.0f, 95.0f}, {5.0f, 20.0f}, {2000.0f, 60.0f}, {-150.0f, 20.0f}};
    const TNUM pool = FIRST_DRAFT_POOL_TEAM;
    int slot = 0;
    for (const Case& c : cases)
        Set_Player_Rating(pool, static_cast<INDEX>(slot++), c.before, RATING_VISION);
    Recenter_League_Ratings();
    slot = 0;
    for (const Case& c : cases)
        EXPECT_EQ(Get_Player_Rating(pool, static_cast<INDEX>(slot++), RATING_VISION), c.after) << c.before;
}

namespace {
constexpr int RECORD_CHARS[] = {YEARLY_WINS, YEARLY_LOSSES, YEARLY_TIES, YEARLY_HOME_WINS, YEARLY_HOME_LOSSES,
                                YEARLY_HOME_TIES};

// Four teams of division 0 in their second season, the first one's results given.
void Set_Up_Second_Season(const int wins[4], const int ties[4]) {
    Clear_Universe_Data();
    const char* names[] = {"Ardor", "Brun", "Calde", "Dorn"};
    for (int team = 0; team < 4; ++team) {
        Set_Up_Fixture_Team(team, 0, names[team], "Team", CONTROL_COMPUTER);
        Set_Team_Yearly_Char(team, 0, YEARLY_WINS, wins[team]);
        Set_Team_Yearly_Char(team, 0, YEARLY_TIES, ties[team]);
    }
    Update_Team_Count_Cache();
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    for (int place = 0; place < DIVISION_PLACES; ++place)
        Set_Division_Standing_Team(0, place, place < 4 ? place : NO_TEAM);
}
}  // namespace

// A full season of the quick engine, regular season and playoffs: counting the finished
// games again gives every team the record the season stored, and rebuilding the standings
// gives the standings and seeds that the last game left.
TEST(TeamRecords, RecountAndStandingsMatchWhatTheSeasonStored) {
    Logged_Lines log;
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Play_Weeks(3);
    int8_t standings[8][13];
    std::memcpy(standings, Universe.division_standings, sizeof standings);
    int8_t bracket[31];
    std::memcpy(bracket, Universe.playoff_teams, sizeof bracket);
    std::memset(Universe.division_standings, 0, sizeof Universe.division_standings);
    std::memset(Universe.playoff_teams, 0, sizeof Universe.playoff_teams);
    ASSERT_LT(Get_Week_Index(), Get_First_Playoff_Week());
    Update_Standings();
    EXPECT_EQ(std::memcmp(standings, Universe.division_standings, sizeof standings), 0);
    EXPECT_EQ(std::memcmp(bracket, Universe.playoff_teams, sizeof bracket), 0) << "the provisional seeds";

    Play_Weeks(22);
    Play_Weeks(22);
    ASSERT_NE(Get_Playoff_Team(CHAMPION_SLOT), NO_TEAM);
    int season = Get_Season_Number();
    std::vector<int> stored;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int index : RECORD_CHARS) {
            stored.push_back(Get_Team_Yearly_Char(team, season, index));
            Set_Team_Yearly_Char(team, season, index, 0);
        }
    Recompute_Team_Records();
    std::vector<int> recounted;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int index : RECORD_CHARS)
            recounted.push_back(Get_Team_Yearly_Char(team, season, index));
    EXPECT_EQ(recounted, stored);
    EXPECT_GT(stored[0] + stored[1], 0);
    // In the playoffs the bracket is left as the rounds made it.
    std::memcpy(bracket, Universe.playoff_teams, sizeof bracket);
    Update_Standings();
    EXPECT_EQ(std::memcmp(bracket, Universe.playoff_teams, sizeof bracket), 0);
}

TEST(StandingsHistory, PastSeasonOrderedByWinsThenTies) {
    const int wins[4] = {5, 7, 5, 9};
    const int ties[4] = {0, 0, 2, 0};
    Set_Up_Second_Season(wins, ties);
    const TNUM expected[4] = {3, 1, 2, 0};
    for (int place = 0; place < 4; ++place) {
        EXPECT_EQ(Get_Past_Division_Standing(0, place, 0), expected[place]) << place;
        EXPECT_EQ(Get_Past_Division_Standing(0, place, 1), place) << "this season reads the table";
        EXPECT_EQ(Get_Division_Standing_Team(0, place), place);
    }
    EXPECT_EQ(Get_Division_Standing_Team(0, 4), NO_TEAM) << "an empty place";
}

// A past season is listed in the order its clubs finished, as stored when it closed, places
// left by clubs gone since closed up: clubs level on wins and ties come in their finishing
// order, never in this season's table order (here the reverse of it). Without a place for
// each club once (none stored, a place repeated) the records order it, level clubs by place,
// then club number. Places in an order no division's standings give (a club of fewer wins
// less losses above one of more: the clubs were in other divisions then) are not read
// either. A club that played no game that season (it joined the league since) holds no
// place: it comes last, and the others' places are read among themselves. The clubs are
// those of the division today, whatever this season's table still lists: a finished season's
// table keeps an erased club's place until the next season's set-up, and lists no club added.
TEST(StandingsHistory, PastSeasonReadsTheStoredFinish) {
    const int wins[4] = {9, 9, 5, 5};
    const int ties[4] = {};
    static constexpr TNUM REVERSED[5] = {3, 2, 1, 0, NO_TEAM};
    struct Case {
        const char* what;
        int places[4];
        TNUM expected[4];
        int absent = -1;  // the club that played no game that season
        const TNUM* table = REVERSED;  // this season's table
    };
    static constexpr TNUM ERASED_AND_ADDED[5] = {1, ERASED_TEAM, 0, 3, NO_TEAM};  // club 2 added since
    const Case cases[] = {
        {"stored places", {1, 0, 3, 2}, {1, 0, 3, 2}},
        {"none stored", {0, 0, 0, 0}, {0, 1, 2, 3}},
        {"a place repeated", {1, 0, 2, 2}, {1, 0, 2, 3}},
        {"a place left by a club gone since", {1, 0, 4, 2}, {1, 0, 3, 2}},
        {"fewer wins above more", {2, 0, 1, 3}, {1, 0, 2, 3}},
        {"a club that had not joined", {0, 0, 2, 1}, {1, 3, 2, 0}, 0},
        {"the last club had not joined", {1, 0, 2, 0}, {1, 0, 2, 3}, 3},
        {"a table with an erased club's place, a club added", {2, 0, 0, 3}, {1, 0, 3, 2}, 2, ERASED_AND_ADDED},
    };
    for (const Case& c : cases) {
        Set_Up_Second_Season(wins, ties);
        for (int place = 0; place < 5; ++place)
            Set_Division_Standing_Team(0, place, c.table[place]);
        for (int team = 0; team < 4; ++team)
            Set_Team_Yearly_Char(team, 0, YEARLY_DIVISION_PLACE, c.places[team]);
        if (c.absent >= 0)
            Set_Team_Yearly_Char(c.absent, 0, YEARLY_WINS, 0);
        for (int place = 0; place < 4; ++place)
            EXPECT_EQ(Get_Past_Division_Standing(0, place, 0), c.expected[place]) << c.what << " " << place;
        for (int row = 0; row < Count_Division_Standing_Rows(0); ++row)
            EXPECT_EQ(Get_Past_Division_Standing(0, row, 1), Get_Division_Row_Team(0, row))
                << c.what << ": this season reads the table";
    }
}

// Bad arguments answer NO_TEAM with a log line and never read outside the table.
TEST(StandingsHistory, BadArgumentsGiveNoTeam) {
    const int wins[4] = {1, 2, 3, 4};
    const int ties[4] = {};
    Set_Up_Second_Season(wins, ties);
    Logged_Lines log;
    EXPECT_EQ(Get_Division_Standing_Team(8, 0), NO_TEAM);
    EXPECT_EQ(Get_Division_Standing_Team(-1, 0), NO_TEAM);
    EXPECT_EQ(Get_Division_Standing_Team(0, 13), NO_TEAM);
    EXPECT_EQ(Get_Past_Division_Standing(0, 4, 0), NO_TEAM) << "past the division's four teams";
    EXPECT_EQ(Get_Past_Division_Standing(9, 0, 0), NO_TEAM);
    EXPECT_EQ(Get_Past_Division_Standing(0, -1, 1), NO_TEAM);
    EXPECT_EQ(log.Errors().size(), 6u);
    EXPECT_EQ(Get_Past_Division_Standing(0, 0, 120), 0) << "a season past the records reads as no wins";
}

TEST(StandingsHistory, PlayoffFinishersOfPastSeasons) {
    const int wins[4] = {};
    const int ties[4] = {};
    Set_Up_Second_Season(wins, ties);
    Set_Up_Fixture_Team(4, 4, "Emer", "Team", CONTROL_COMPUTER);
    Set_Up_Fixture_Team(5, 4, "Fell", "Team", CONTROL_COMPUTER);
    Update_Team_Count_Cache();
    ASSERT_EQ(Get_Team_Conference(0), 0);
    ASSERT_EQ(Get_Team_Conference(4), 1);
    // Last season: team 4 (conference 1) beat team 1 (conference 0) in the final; teams 2
    // and 5 lost their conference finals.
    Set_Team_Yearly_Int(4, 0, YEARLY_OUTCOME, 8);
    Set_Team_Yearly_Int(1, 0, YEARLY_OUTCOME, 7);
    Set_Team_Yearly_Int(2, 0, YEARLY_OUTCOME, 6);
    Set_Team_Yearly_Int(5, 0, YEARLY_OUTCOME, 6);
    Set_Team_Yearly_Int(3, 0, YEARLY_OUTCOME, 4);
    struct Case {
        int kind;
        bool winner;
        int team;
    } cases[] = {
        {FIND_CHAMPION, true, 4}, {FIND_CHAMPION, false, 1},
        {FIND_CONFERENCE_0_FINALIST, true, 1}, {FIND_CONFERENCE_0_FINALIST, false, 2},
        {FIND_CONFERENCE_1_FINALIST, true, 4}, {FIND_CONFERENCE_1_FINALIST, false, 5},
        {25, true, -1}, {0, false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find_Team_With_Yearly_Int(c.kind, c.winner, 1), c.team) << c.kind << " " << c.winner;
    EXPECT_EQ(Find_Team_With_Yearly_Int(FIND_CHAMPION, true, 0), -1) << "no champion yet this season";
    // Once the loser of the final has no finish left (his club erased), his conference has no
    // finalist: the champion of the other is not it.
    Set_Team_Yearly_Int(1, 0, YEARLY_OUTCOME, 0);
    EXPECT_EQ(Find_Team_With_Yearly_Int(FIND_CONFERENCE_0_FINALIST, true, 1), -1);
    EXPECT_EQ(Find_Team_With_Yearly_Int(FIND_CONFERENCE_1_FINALIST, true, 1), 4);
}
