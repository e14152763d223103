// Defensive formation and play calling: the formation each situation calls for (dime on
// third and long, 4-4 at the goal line, the prevent thresholds), how the offense's pass
// share moves it, the draws a defensive call takes, the matchup table's columns, and a
// defense whose plays all weigh 0.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

#include "engine/defensive_play_calling.h"
#include "engine/game_driver.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/random.h"
#include "league/services.h"
#include "tests/support/game_snap.h"
#include "tests/support/log_lines.h"

namespace {
constexpr int DEFENSE = SNAP_VISITOR;

void Set_Mix(GAME_STRUCTURE* game, int runs, int passes) {
    game->team_game_totals[1][5] = static_cast<int16_t>(runs);
    game->team_game_totals[1][7] = static_cast<int16_t>(passes);
}
}  // namespace

TEST(DefensivePlayCalling, FormationForTheSituation) {
    struct Case {
        const char* what;
        int down, to_go, to_goal, elapsed;
        int defense_lead;
        int runs, passes;
        int formation;
    } cases[] = {
        {"third and 11, neutral mix", 2, 11, 60, 600, 0, 4, 6, 34},
        {"third and 11 against a pass-heavy offense (x 16)", 2, 11, 60, 600, 0, 14, 86, 34},
        {"third and 11, nothing but passes (x 20)", 2, 11, 60, 600, 0, 0, 20, 35},
        {"third and 22", 2, 22, 60, 600, 0, 4, 6, 36},
        {"third and 1", 2, 1, 60, 600, 0, 4, 6, 37},
        {"first and 10", 0, 10, 60, 600, 0, 4, 6, 22},
        {"second and 7", 1, 7, 60, 600, 0, 4, 6, 25},
        {"goal to go at the 1, first down", 0, 1, 1, 600, 0, 4, 6, 37},
        {"goal to go at the 1, fourth down", 3, 1, 1, 600, 0, 4, 6, 37},
        {"at the 2", 1, 2, 2, 600, 0, 4, 6, 28},
        {"late, ahead by 2, 45 out: no prevent (hurry-up first and 13)", 0, 10, 45, 3500, 2, 4, 6, 27},
        {"late, ahead by 2, 50 out", 0, 10, 50, 3500, 2, 4, 6, 36},
        {"late, ahead by 4, 30 out", 0, 10, 30, 3500, 4, 4, 6, 36},
        {"late, ahead by 4, 29 out", 0, 10, 29, 3500, 4, 4, 6, 27},
        {"overtime, in field-goal range", 0, 10, 10, 3700, 0, 4, 6, 47},
        {"kickoff", DOWN_KICKOFF, 0, 65, 600, 0, 4, 6, 44},
        {"try from the 15", CONVERSION_ATTEMPT, 15, 15, 600, 0, 4, 6, 37},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({c.down, c.to_go, c.to_goal, c.elapsed});
        game->score[0] = c.defense_lead;
        Set_Mix(game, c.runs, c.passes);
        EXPECT_EQ(Set_Team_Formations(game), c.formation) << c.what;
    }
    Clear_Headless_Messages();
    GAME_STRUCTURE* game = Set_Up_Snap({4, 10, 60, 600});
    EXPECT_EQ(Set_Team_Formations(game), -1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unrecognized Down Flag: 4");
}

TEST(DefensivePlayCalling, MixFactorMovesSlowlyEarly) {
    struct Case {
        int runs, passes;
        float low, high;
    } cases[] = {
        {0, 0, 0.9f, 0.9f}, {0, 1, 1.1f, 1.1f}, {1, 0, 0.9f, 0.9f}, {6, 4, 0.0f, 1.0f},
        {4, 6, 1.0f, 1.0f}, {0, 40, 2.0f, 2.0f}, {40, 0, 0.0f, 0.0f},
    };
    GAME_STRUCTURE* game = Set_Up_Snap({});
    for (const Case& c : cases) {
        Set_Mix(game, c.runs, c.passes);
        float f = Get_Run_Pass_Mix_Factor(game);
        EXPECT_GE(f, c.low) << c.runs << "/" << c.passes;
        EXPECT_LE(f, c.high) << c.runs << "/" << c.passes;
    }
}

// Five offensive calls with all their draws, then one number set aside and the fraction.
TEST(DefensivePlayCalling, DrawsOfADefensiveCall) {
    GAME_STRUCTURE* game = Set_Up_Snap({1, 6, 45});
    Build_Play_Matchup_Table(game);
    RANDOM_STATE start, after_calls, after_defense;
    Get_Random_State(&start);
    for (int n = 0; n < 5; ++n)
        Call_Offensive_Play(game);
    Get_Random_Number();
    Get_Random_Number();
    Get_Random_State(&after_calls);
    Set_Random_State(start);
    int play = Find_Defensive_Play(game);
    Get_Random_State(&after_defense);
    EXPECT_EQ(std::memcmp(&after_calls, &after_defense, sizeof after_calls), 0);
    EXPECT_GE(play, 0);
    EXPECT_LT(play, DEFENSIVE_PLAYS);
}

TEST(DefensivePlayCalling, MatchupColumnsAverageNeutral) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    Build_Play_Matchup_Table(game);
    for (int d = 0; d < DEFENSIVE_PLAYS; ++d) {
        int sum = 0;
        for (int o = 0; o < STORED_OFFENSIVE_PLAYS; ++o)
            sum += Get_Play_Matchup(o, d);
        EXPECT_NEAR(sum, 54000, 27) << d;
    }
    EXPECT_EQ(Get_Play_Matchup(KNEEL_DOWN_PLAY, 0), 1000) << "the built-in rows keep their raw values";
}

// A defense whose plays all rate 0 draws any play number; an empty one hands the call to
// the next named play of its book.
TEST(DefensivePlayCalling, AllPlaysWeighNothing) {
    std::set<int> calls;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        GAME_STRUCTURE* game = Set_Up_Snap({});
        DEFENSIVE_PLAYBOOK* book = Get_Defensive_Playbook(DEFENSE);
        char names[DEFENSIVE_PLAYS][PLAY_NAME_SIZE];
        for (int d = 0; d < DEFENSIVE_PLAYS; ++d) {
            std::memcpy(names[d], book->plays[d].name, PLAY_NAME_SIZE);
            book->plays[d].name[0] = '\0';
        }
        // One play keeps the book through the table's build; afterwards its prevent
        // formation does not fit a first and 10 at all.
        book->plays[0].name[0] = 'x';
        Build_Play_Matchup_Table(game);
        book->plays[0].name[0] = '\0';
        book->plays[0].formation = 36;
        std::memcpy(book->plays[10].name, names[10], PLAY_NAME_SIZE);
        std::memcpy(book->plays[20].name, names[20], PLAY_NAME_SIZE);
        Seed_Random_Number(seed);
        calls.insert(Find_Defensive_Play(game));
    }
    EXPECT_EQ(calls, (std::set<int>{10, 20}));
}

// The ratings behind the table are kept from game to game by the shape of each defensive
// play: a play whose roles or formation change is rated anew, and the table always equals
// one worked out afresh from the play records.
TEST(DefensivePlayCalling, MatchupTableFollowsChangedPlays) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    DEFENSIVE_PLAY& play = Get_Defensive_Playbook(DEFENSE)->plays[5];
    const DEFENSIVE_PLAY original = play;
    auto expect_fresh_table = [&](const char* what) {
        Build_Play_Matchup_Table(game);
        for (int d = 0; d < DEFENSIVE_PLAYS; ++d) {
            int raw[OFFENSIVE_PLAYS];
            int sum = 0;
            for (int o = 0; o < OFFENSIVE_PLAYS; ++o) {
                raw[o] = Rate_Defensive_Play_Against(game->offense, o, DEFENSE, d);
                sum += o < STORED_OFFENSIVE_PLAYS ? raw[o] : 0;
            }
            int factor = Round_Mul_Div(54000000, 1, sum);
            for (int o = 0; o < OFFENSIVE_PLAYS; ++o) {
                int expected = o < STORED_OFFENSIVE_PLAYS ? Round_Mul_Div(raw[o], factor, 1000) : raw[o];
                ASSERT_EQ(Get_Play_Matchup(o, d), expected) << what << ": offensive play " << o << ", defensive play " << d;
            }
        }
    };
    struct Change {
        const char* what;
        void (*apply)(DEFENSIVE_PLAY&);
    } changes[] = {
        {"as loaded", [](DEFENSIVE_PLAY&) {}},
        {"a deep zone turned into a double team", [](DEFENSIVE_PLAY& p) { p.roles[10] = ROLE_DOUBLE_TEAM; }},
        {"two roles swapped", [](DEFENSIVE_PLAY& p) { std::swap(p.roles[0], p.roles[9]); }},
        {"lined up in the prevent", [](DEFENSIVE_PLAY& p) { p.formation = 36; }},
        {"put back as loaded", [](DEFENSIVE_PLAY&) {}},
    };
    for (const Change& change : changes) {
        play = original;
        change.apply(play);
        expect_fresh_table(change.what);
    }
}

// A defensive play whose rating writes to the log (a role outside the tables) is not kept
// with the ratings: every game's table rates it, and logs it, again; the play's kept
// shape as loaded still gives the fresh values once it is put back.
TEST(DefensivePlayCalling, RatingThatLogsIsRatedInEveryGame) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    DEFENSIVE_PLAY& play = Get_Defensive_Playbook(DEFENSE)->plays[5];
    const DEFENSIVE_PLAY original = play;
    Build_Play_Matchup_Table(game);
    int as_loaded[OFFENSIVE_PLAYS];
    for (int o = 0; o < OFFENSIVE_PLAYS; ++o)
        as_loaded[o] = Get_Play_Matchup(o, 5);
    Logged_Lines log;
    play.roles[3] = 40;  // no such role
    Build_Play_Matchup_Table(game);
    size_t first = log.Errors().size();
    EXPECT_GT(first, 0u);
    Build_Play_Matchup_Table(game);
    EXPECT_EQ(log.Errors().size(), 2 * first);
    play = original;
    Build_Play_Matchup_Table(game);
    EXPECT_EQ(log.Errors().size(), 2 * first);
    for (int o = 0; o < OFFENSIVE_PLAYS; ++o)
        EXPECT_EQ(Get_Play_Matchup(o, 5), as_loaded[o]) << o;
}
