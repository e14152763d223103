// Game statistics crediting: playoff statistics kept out of the season rows and the figures
// those rows add to, an injured player's game, the draw of the player credited with an
// event and the rates it is weighted by, the game score of a passer, and a rush credited to
// the carrier and the linemen of its side.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/formations.h"
#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "engine/stat_crediting.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "tests/support/game_snap.h"
#include "tests/support/log_lines.h"
#include "tests/support/planted_draws.h"
#include "tests/support/test_players.h"

namespace {
// A defender of the visiting defense on the field, by position.
INDEX Field_Defender(const GAME_STRUCTURE* game, int position, int* field_slot = nullptr) {
    for (int k = 0; k < 11; ++k)
        if (Get_Player_Vital_Stat(SNAP_VISITOR, game->on_field[0][k], VITAL_POSITION) == position) {
            if (field_slot)
                *field_slot = k;
            return game->on_field[0][k];
        }
    return NO_PLAYER;
}

int Totals(int team, int category, int code) {
    return Get_Team_Totals_Stat(team, category, 0, code);
}
}  // namespace

// A sack in the regular season reaches the season rows; in the playoffs only the game line
// and the team totals.
TEST(StatCrediting, PlayoffStatisticsStayOutOfSeasonRows) {
    struct Case {
        const char* what;
        int week;
        int season;
    } cases[] = {{"regular season", 1, 1},      {"last regular week", 16, 1}, {"wild-card round", 17, 0},
                 {"second round", 18, 0},      {"third round", 19, 0},       {"final", 20, 0}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({});
        // The calendar as the schedule builder leaves it: value k is the first playoff week + k.
        for (int k = 0; k < 6; ++k)
            Set_Season_Calendar_Value(k, 17 + k);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        INDEX end = Field_Defender(game, POS_DE);
        int before = Get_Player_Stat(SNAP_VISITOR, end, SEASON_CURRENT, 4);
        int career = Get_Player_Stat(SNAP_VISITOR, end, SEASON_CAREER, 4);
        int team = Totals(SNAP_VISITOR, TOTALS_DEFENSE, 4);
        int allowed = Totals(SNAP_HOME, TOTALS_DEFENSE + TOTALS_OPPONENTS, 4);
        Credit_Player_Game_Stat(game, SNAP_VISITOR, end, CREDIT_DEFENSE, 4, 2);
        EXPECT_EQ(Get_Player_Stat(SNAP_VISITOR, end, SEASON_CURRENT, 4), before + 2 * c.season) << c.what;
        EXPECT_EQ(Get_Player_Stat(SNAP_VISITOR, end, SEASON_CAREER, 4), career + 2 * c.season) << c.what;
        EXPECT_EQ(game->player_lines[0][end][0], 2) << c.what;
        EXPECT_EQ(Totals(SNAP_VISITOR, TOTALS_DEFENSE, 4), team + 2) << c.what;
        EXPECT_EQ(Totals(SNAP_HOME, TOTALS_DEFENSE + TOTALS_OPPONENTS, 4), allowed + 2) << c.what;
    }
}

// A team outside the league and its pseudo-teams, or a league slot not in use, is
// logged once and credited nothing: no season rows, no totals of either side.
TEST(StatCrediting, BadTeamIsLoggedAndCreditsNothing) {
    constexpr int FREED = 1;  // a fixture team whose slot is given up for the case
    struct Case {
        const char* what;
        int team;
        bool through_game;  // Credit_Player_Game_Stat, else Increment_Player_Stat
    } cases[] = {
        {"team -1 in a game", -1, true},
        {"team 41 in a game", 41, true},
        {"no team in a game", NO_TEAM, true},
        {"team 300", 300, false},
        {"a free league slot", FREED, false},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({});
        int sacks = Get_Player_Stat(FREED, 1, SEASON_CURRENT, 4);
        int allowed = Totals(SNAP_HOME, TOTALS_DEFENSE + TOTALS_OPPONENTS, 4);
        Set_Team_Stat(FREED, TEAM_CONTROL, CONTROL_FREE_SLOT);
        Logged_Lines log;
        if (c.through_game)
            Credit_Player_Game_Stat(game, c.team, 1, CREDIT_DEFENSE, 4, 1);
        else
            Increment_Player_Stat(c.team, 1, 4, 1);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid nTeam in Increment_Player_Stat"}) << c.what;
        Set_Team_Stat(FREED, TEAM_CONTROL, CONTROL_COMPUTER);
        EXPECT_EQ(Get_Player_Stat(FREED, 1, SEASON_CURRENT, 4), sacks) << c.what;
        EXPECT_EQ(Totals(SNAP_HOME, TOTALS_DEFENSE + TOTALS_OPPONENTS, 4), allowed) << c.what;
    }
}

// A statistic adds to what the season rows read: a player's stored figures, but nothing
// for an emptied slot whose record still holds an earlier player's figures.
TEST(StatCrediting, SeasonRowsAddToWhatTheyRead) {
    struct Case {
        const char* what;
        bool filled;
        int current, career;
    } cases[] = {{"a player", true, 7 + 3, 20 + 3}, {"an emptied slot", false, 3, 3}};
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        Put_Player(0, 4, 44, POS_LB);
        Get_Player_Record(0, 4)->season_stats[SEASON_CURRENT][SEASON_STAT_SACKS] = 7;
        Get_Player_Record(0, 4)->season_stats[SEASON_CAREER][SEASON_STAT_SACKS] = 20;
        if (!c.filled)
            Set_Player_Vital_Stat(0, 4, VITAL_PLAYER_ID, 0);
        Increment_Player_Stat(0, 4, SEASON_STAT_SACKS, 3);
        EXPECT_EQ(Get_Player_Record(0, 4)->season_stats[SEASON_CURRENT][SEASON_STAT_SACKS], c.current) << c.what;
        EXPECT_EQ(Get_Player_Record(0, 4)->season_stats[SEASON_CAREER][SEASON_STAT_SACKS], c.career) << c.what;
    }
}

TEST(StatCrediting, InjuredPlayerOnlyPlayedTheGame) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    INDEX end = Field_Defender(game, POS_DE);
    Set_Player_Vital_Stat(SNAP_VISITOR, end, VITAL_WEEKS_OUT, 3);
    int games = Get_Player_Stat(SNAP_VISITOR, end, SEASON_CURRENT, 0);
    int tackles = Get_Player_Stat(SNAP_VISITOR, end, SEASON_CURRENT, 2);
    Credit_Player_Game_Stat(game, SNAP_VISITOR, end, CREDIT_ANY_GROUP, 0, 1);
    Credit_Player_Game_Stat(game, SNAP_VISITOR, end, CREDIT_DEFENSE, 2, 1);
    EXPECT_EQ(Get_Player_Stat(SNAP_VISITOR, end, SEASON_CURRENT, 0), games + 1);
    EXPECT_EQ(Get_Player_Stat(SNAP_VISITOR, end, SEASON_CURRENT, 2), tackles);
    EXPECT_EQ(game->player_lines[0][end][2], 0);
}

// An empty place weighs nothing: the draw of 0 goes to the next man, and so does the draw
// that equals his running total (1000 of 9000); the top draw goes to the last man with
// weight.
TEST(StatCrediting, ChoiceOfTheEventPlayer) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    INDEX first = game->on_field[0][1];
    game->on_field[0][0] = NO_PLAYER;
    INDEX last = game->on_field[0][9];
    game->on_field[0][10] = NO_PLAYER;
    Logged_Lines log;
    Plant_Draws({0});
    EXPECT_EQ(Choose_Game_Event_Player(game, EVENT_DEFENSE, -1, 0), first);
    Plant_Draws({Draw_For(1000, 9000)});
    EXPECT_EQ(Choose_Game_Event_Player(game, EVENT_DEFENSE, -1, 0), first);
    Plant_Draws({TOP_DRAW});
    EXPECT_EQ(Choose_Game_Event_Player(game, EVENT_DEFENSE, -1, 0), last);
    EXPECT_TRUE(log.Errors().empty());

    // A ten-yard gain: the tackle is never a defensive tackle's.
    game = Set_Up_Snap({});
    game->gain = 10;
    int slot = -1;
    INDEX tackle = Field_Defender(game, POS_DT, &slot);
    Seed_Random_Number(2);
    for (int n = 0; n < 200; ++n)
        EXPECT_NE(Choose_Game_Event_Player(game, EVENT_DEFENSE, 2, 0), tackle);
}

// Eleven safeties of one tackling rating weigh 56 each for a tackle. A man with more than
// nine tackles a game this season, solo and assisted together, weighs in proportion less
// (36 in 2 games: half as much), and the draw at the running total's edge finds him so. A short
// run is never a corner's tackle, while a short pass may be. A draw falls to the first man
// whose running total reaches it.
TEST(StatCrediting, TackleWeightsFollowTheSeasonAndThePlay) {
    auto defense_of = [](GAME_STRUCTURE* game, int corner_slot) {
        for (int k = 0; k < FORMATION_SLOTS; ++k) {
            INDEX p = game->on_field[0][k];
            Set_Player_Vital_Stat(SNAP_VISITOR, p, VITAL_POSITION, k == corner_slot ? POS_CB : POS_S);
            Set_Player_Rating(SNAP_VISITOR, p, 80.0f, RATING_TACKLING);
            for (int code : {SEASON_STAT_SOLO_TACKLES, SEASON_STAT_ASSISTED_TACKLES, SEASON_STAT_GAMES})
                Set_Player_Stat(SNAP_VISITOR, p, SEASON_CURRENT, code, 0);
        }
        return game->on_field[0];
    };
    GAME_STRUCTURE* game = Set_Up_Snap({});
    game->gain = 4;
    const INDEX* field = defense_of(game, -1);
    Set_Player_Stat(SNAP_VISITOR, field[5], SEASON_CURRENT, SEASON_STAT_GAMES, 2);
    Set_Player_Stat(SNAP_VISITOR, field[5], SEASON_CURRENT, SEASON_STAT_SOLO_TACKLES, 18);
    Set_Player_Stat(SNAP_VISITOR, field[5], SEASON_CURRENT, SEASON_STAT_ASSISTED_TACKLES, 18);
    Plant_Draws({Draw_For(5 * 56 + 28, 10 * 56 + 28)});
    EXPECT_EQ(Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0), field[5]);
    Plant_Draws({Draw_For(5 * 56 + 29, 10 * 56 + 28)});
    EXPECT_EQ(Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0), field[6]);

    int run = -1, pass = -1;
    for (int call = 0; call < 40 && (run < 0 || pass < 0); ++call) {
        if (run < 0 && Is_Run_Play(SNAP_HOME, call))
            run = call;
        if (pass < 0 && Is_Pass_Play(SNAP_HOME, call))
            pass = call;
    }
    ASSERT_GE(run, 0);
    ASSERT_GE(pass, 0);
    // The safeties weigh half on a short run, the corner nothing: just past the middle of
    // the run's total is the man behind him. On the pass all weigh alike and it is his.
    for (int call : {run, pass}) {
        game = Set_Up_Snap_With_Call({}, call);
        game->gain = 1;
        field = defense_of(game, 5);
        Plant_Draws({Draw_For(141, 280)});
        EXPECT_EQ(Choose_Game_Event_Player(game, EVENT_DEFENSE, SEASON_STAT_SOLO_TACKLES, 0),
                  field[call == run ? 6 : 5])
            << call;
    }
}

TEST(StatCrediting, ExpectedRates) {
    struct Case {
        int position;
        int code;
        float rating;   // the one rating the rate reads
        int rating_code;
        int rate;
    } cases[] = {
        {POS_CB, 6, 70.0f, RATING_PASS_COVERAGE, 10},
        {POS_S, 6, 70.0f, RATING_PASS_COVERAGE, 8},
        {POS_LB, 6, 70.0f, RATING_PASS_COVERAGE, 4},
        {POS_DE, 4, 80.0f, RATING_PASS_RUSH, 8},
        {POS_DT, 4, 80.0f, RATING_PASS_RUSH, 5},
        {POS_CB, 4, 80.0f, RATING_PASS_RUSH, 4},
        {POS_T, 4, 70.0f, RATING_PASS_BLOCKING, 35},
        {POS_T, 4, 110.0f, RATING_PASS_BLOCKING, 1},
        {POS_G, 10, 60.0f, RATING_DISCIPLINE, 45},
    };
    Set_Up_Player_League(1);
    for (const Case& c : cases) {
        Put_Player(0, 0, 100, c.position);
        Set_Player_Rating(0, 0, c.rating, c.rating_code);
        EXPECT_EQ(Estimate_Player_Stat_Frequency(0, 0, c.code), c.rate) << c.position << " code " << c.code;
    }
    Logged_Lines log;
    for (int position : {POS_QB, POS_K}) {
        Put_Player(0, 0, 100, position);
        EXPECT_EQ(Estimate_Player_Stat_Frequency(0, 0, 4), -1);
    }
    EXPECT_EQ(log.Errors().size(), 2u);
}

// 20 of 30 for 250 yards, two touchdowns and an interception: -60 + 100 + 250 + 90 - 25.
TEST(StatCrediting, GameScoreOfAPasser) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    INDEX passer = game->on_field[1][0];
    ASSERT_EQ(Get_Player_Vital_Stat(SNAP_HOME, passer, VITAL_POSITION), POS_QB);
    const int16_t line[5] = {30, 20, 250, 2, 1};
    std::copy(line, line + 5, game->player_lines[1][passer]);
    EXPECT_EQ(Get_Player_Game_Score(game, 1, passer), 355);
    EXPECT_EQ(Get_Player_Game_Score(game, 2, passer), 0);
    EXPECT_EQ(Get_Player_Game_Score(game, 1, 80), 0);
}

TEST(StatCrediting, RushToCarrierAndLine) {
    struct Case {
        int side;
        int blockers[3];
    } cases[] = {{0, {6, 7, -1}}, {1, {7, 8, 9}}, {2, {9, 10, -1}}};
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({});
        INDEX carrier = game->on_field[1][2];
        Credit_Kneel_Rush(game, carrier, 6, c.side);
        EXPECT_EQ(game->player_lines[1][carrier][0], 1);
        EXPECT_EQ(game->player_lines[1][carrier][1], 6);
        EXPECT_EQ(game->team_game_totals[1][5], 1);
        EXPECT_EQ(game->team_game_totals[1][6], 6);
        for (int slot = 6; slot <= 10; ++slot) {
            bool blocked = slot == c.blockers[0] || slot == c.blockers[1] || slot == c.blockers[2];
            EXPECT_EQ(Get_Player_Stat(SNAP_HOME, game->on_field[1][slot], SEASON_CURRENT, 8), blocked ? 6 : 0)
                << c.side << " slot " << slot;
        }
    }
}
