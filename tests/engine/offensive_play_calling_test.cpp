// Offensive play calling: which plays a situation makes eligible (the Hail Mary, never
// the same play twice, kicks only when wanted), the weighted pick that never lands on a
// play of weight 0, the two-point try by the team's balance, the repetition modifier of
// a watched game, the nominal yards and categories of plays, and the run tendency.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/default_playbooks.h"
#include "engine/formations.h"
#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "engine/weighted_choice.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/team.h"
#include "tests/support/game_snap.h"
#include "tests/support/log_lines.h"
#include "tests/support/planted_draws.h"

namespace {
constexpr int HOME = SNAP_HOME;
constexpr int VISITOR = SNAP_VISITOR;
constexpr int HAIL_MARY_PLAY = 49;
constexpr int END_AROUND_PLAY = 52;

int Weight(GAME_STRUCTURE* game, int category, int need, int play) {
    int weights[OFFENSIVE_PLAYS];
    Weigh_Offensive_Plays(game, category, need, weights);
    return weights[play];
}
}  // namespace

TEST(OffensivePlayCalling, HailMaryGate) {
    struct Case {
        const char* what;
        int to_go, to_goal, elapsed;
        bool eligible;
    } cases[] = {
        {"29 to go with time left", 29, 70, 600, false},
        {"30 to go", 30, 70, 600, true},
        {"15 s left in the half, 30 to goal", 10, 30, 1785, true},
        {"16 s left in the half", 10, 30, 1784, false},
        {"15 s left but 29 to goal", 10, 29, 1785, false},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({1, c.to_go, c.to_goal, c.elapsed});
        EXPECT_EQ(Weight(game, CATEGORY_PASS, 40, HAIL_MARY_PLAY) > 0, c.eligible) << c.what;
    }
}

TEST(OffensivePlayCalling, EligiblePlays) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    int weights[OFFENSIVE_PLAYS];
    Weigh_Offensive_Plays(game, CATEGORY_RUN, 9, weights);
    EXPECT_GT(weights[0], 0);
    EXPECT_EQ(weights[21], 0) << "a screen is no run";
    EXPECT_EQ(weights[END_AROUND_PLAY], 0) << "end-arounds form their own category";
    EXPECT_EQ(weights[FAKE_PUNT_RUN_PLAY], 0) << "a fake punt only when a punt is wanted";
    EXPECT_EQ(weights[KNEEL_DOWN_PLAY], 0);
    Count_Offensive_Play_Call(game, 0);
    EXPECT_EQ(Weight(game, CATEGORY_RUN, 9, 0), 0) << "never the last call again, whichever side made it";
    game->situation = 3;
    game->to_go = 8;
    game->to_goal = 60;
    EXPECT_GT(Weight(game, CATEGORY_RUN, 7, FAKE_PUNT_RUN_PLAY), 0) << "fourth and 8 at midfield: a punt is wanted";

    // Over a whole game no play chosen by weight follows itself.
    GAME_STRUCTURE* played = Set_Up_Snap({});
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, 2);
    ASSERT_EQ(Play_Game(HOME, VISITOR, 1, played), 1);
    for (int n = 1; n < played->play_count; ++n) {
        const GAME_PLAY& play = played->plays[n];
        int down = play.result_word & 0xFF;
        if (down > 3 || play.offensive_play >= KNEEL_DOWN_PLAY)
            continue;
        EXPECT_NE(play.offensive_play, played->plays[n - 1].offensive_play) << "snap " << n;
        EXPECT_NE(Get_Offensive_Play_Type(HOME, play.offensive_play), PLAY_END_AROUND) << "snap " << n;
    }
}

// Weights 0, 5, 0, 4: a draw goes to the first play whose running total reaches it (a
// draw equal to a total to the play that total ends); no draw lands on a play of weight 0,
// the top draw included. Weights -1, 0, 3 (an unhandled rate): the draw of 0 still goes
// to the play with weight.
TEST(OffensivePlayCalling, RunningTotalSkipsWeightZero) {
    const int totals[] = {0, 5, 5, 9};
    struct Case {
        int draw, pick;
    } cases[] = {{0, 1}, {4, 1}, {5, 1}, {6, 3}, {8, 3}, {9, 3}, {10, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Pick_By_Running_Total(totals, 4, c.draw), c.pick) << c.draw;
    const int unhandled[] = {-1, -1, 2};
    EXPECT_EQ(Pick_By_Running_Total(unhandled, 3, 0), 2);
    const float outcomes[] = {0.0f, 2.5f, 2.5f, 4.0f};
    EXPECT_EQ(Pick_By_Running_Total(outcomes, 4, 2.5f), 1) << "a real draw equal to a total";

    GAME_STRUCTURE* game = Set_Up_Snap({});
    Count_Offensive_Play_Call(game, 0);
    Plant_Draws({0});
    EXPECT_NE(Find_Offensive_Play(game, CATEGORY_RUN, 9), 0) << "play 0 was the last call";
    Plant_Draws({TOP_DRAW});
    int play = Find_Offensive_Play(game, CATEGORY_RUN, 9);
    EXPECT_GT(Weight(game, CATEGORY_RUN, 9, play), 0);

    // The call walks only the plays that weigh anything: at each end of every play's share
    // of the running total it picks what the pick over all sixty weights picks.
    for (int category : {CATEGORY_RUN, CATEGORY_PASS}) {
        int totals[OFFENSIVE_PLAYS];
        Weigh_Offensive_Plays(game, category, 9, totals);
        for (int p = 1; p < OFFENSIVE_PLAYS; ++p)
            totals[p] += totals[p - 1];
        int total = totals[OFFENSIVE_PLAYS - 1];
        ASSERT_GT(total, 0);
        std::vector<uint32_t> words = {0, TOP_DRAW};
        for (int p = 0; p < OFFENSIVE_PLAYS; ++p) {
            uint64_t word = ((static_cast<uint64_t>(totals[p]) << 32) + static_cast<uint64_t>(total) - 1) / total;
            for (uint64_t w : {word - 1, word, word + 1})
                if (w <= TOP_DRAW)
                    words.push_back(static_cast<uint32_t>(w));
        }
        for (uint32_t word : words) {
            int draw = static_cast<int>(static_cast<double>(word) * (1.0 / 4294967296.0) * total);
            Plant_Draws({word});
            EXPECT_EQ(Find_Offensive_Play(game, category, 9), Pick_By_Running_Total(totals, OFFENSIVE_PLAYS, draw))
                << "category " << category << ", draw " << draw << " of " << total;
        }
    }
}

TEST(OffensivePlayCalling, NothingToWeighKeepsANamedPlay) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    constexpr int SPIKES = PLAY_SPIKE;  // a category no play of the book falls in
    EXPECT_EQ(Find_Offensive_Play(game, SPIKES, 5), 0);
    Get_Offensive_Playbook(HOME)->plays[0].name[0] = '\0';
    Get_Offensive_Playbook(HOME)->plays[1].name[0] = '\0';
    EXPECT_EQ(Find_Offensive_Play(game, SPIKES, 5), 2) << "slot 0 empty: the next named play";
}

// A try for two (from the 15, where draws are in reach): the balance decides the
// category by one random fraction u in 0..99.
// A play's base weight is halved once for each step its yards lie off the need: a step is
// a yard up to a need of 4, two yards up to 10, three beyond, and a play that overshoots
// the need by less than the need has its steps divided by half the need (rounded up). Two
// needs of the same number of steps weigh the play alike; one step more halves it.
TEST(OffensivePlayCalling, DistanceFromTheNeedHalvesTheBase) {
    constexpr int DIVE = 0;    // 3 yards
    constexpr int SWEEP = 14;  // 10 yards
    constexpr int DRAW = 7;    // 9 yards
    struct Case {
        int play, category, need, same_as;  // same_as: a need of as many steps
    } cases[] = {
        {DIVE, CATEGORY_RUN, 2, 4},     // 1 step either way: 3 < 2 x 2, and 1 / 1 stays 1
        {DIVE, CATEGORY_RUN, 5, 4},     // 2 yards off at a need of 5: 1 step
        {DIVE, CATEGORY_RUN, 7, 1},     // 4 yards off: 2 steps
        {DIVE, CATEGORY_RUN, 14, 12},   // 11 and 9 yards off: 3 steps
        {SWEEP, CATEGORY_RUN, 6, 10},   // 4 off is 2 steps, divided by 3: none
        {SWEEP, CATEGORY_RUN, 8, 10},   // 2 off is 1 step, divided by 4: none
        {SWEEP, CATEGORY_RUN, 12, 10},  // 2 off at a need past 10: no step
        {SWEEP, CATEGORY_RUN, 16, 5},   // 6 off past 10 and 5 off at 5 (10 is not below 2 x 5): 2 steps
        {DRAW, CATEGORY_DRAW, 5, 9},    // 4 off is 2 steps, divided by 3 (half of 5 rounded up): none
    };
    GAME_STRUCTURE* game = Set_Up_Snap({});
    for (const Case& c : cases)
        EXPECT_EQ(Weight(game, c.category, c.need, c.play), Weight(game, c.category, c.same_as, c.play))
            << "play " << c.play << ", need " << c.need;
    // One step more, half the weight (give or take the rounding).
    int exact = Weight(game, CATEGORY_RUN, 3, DIVE);
    int one_off = Weight(game, CATEGORY_RUN, 4, DIVE);
    ASSERT_GT(exact, 0);
    EXPECT_NEAR(one_off, exact / 2, 2);
    EXPECT_NEAR(Weight(game, CATEGORY_RUN, 1, DIVE), exact / 4, 2);
    EXPECT_NEAR(Weight(game, CATEGORY_RUN, 4, SWEEP), Weight(game, CATEGORY_RUN, 10, SWEEP) / 64, 2);
}

TEST(OffensivePlayCalling, TwoPointTryByBalance) {
    struct Case {
        int balance, u;
        int category;
    } cases[] = {
        {20, 99, CATEGORY_PASS}, {0, 0, CATEGORY_RUN},   {0, 8, CATEGORY_DRAW},
        {0, 19, CATEGORY_DRAW},  {5, 29, CATEGORY_PASS}, {5, 30, CATEGORY_RUN},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({CONVERSION_ATTEMPT, 15, 15, 1000});
        Set_User_Preference(PREFERENCE_TWO_POINT_CONVERSIONS, 1);
        game->score[0] = 14;
        game->score[1] = 12;  // two behind after the touchdown
        Set_Team_Stat(HOME, TEAM_RUN_PASS_BALANCE, c.balance);
        Plant_Draws({Fraction_Draw(c.u, 100), 0});
        int play = Call_Offensive_Play(game);
        EXPECT_EQ(Get_Play_Call_Category(HOME, play), c.category) << c.balance << " " << c.u;
    }
}

TEST(OffensivePlayCalling, RepetitionModifier) {
    struct Case {
        const char* what;
        bool watched;
        int control, calls;
        int modifier;
    } cases[] = {
        {"unwatched", false, CONTROL_COMPUTER, 0, 1000},
        {"unwatched, called five times", false, CONTROL_COMPUTER, 5, 800},
        {"watched, computer offense at Brixo", true, CONTROL_COMPUTER, 0, 1100},
        {"watched, human offense at Brixo", true, CONTROL_HUMAN, 0, 900},
        {"called often", false, CONTROL_COMPUTER, 30, 500},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Set_Up_Snap({});
        Set_User_Preference(PREFERENCE_DIFFICULTY, 3);
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, c.watched);
        Set_Calendar_PBP_Flag(HOME, 1, c.watched);
        Set_Team_Stat(HOME, TEAM_CONTROL, c.control);
        for (int n = 0; n < c.calls; ++n)
            Count_Offensive_Play_Call(game, 7);
        EXPECT_EQ(Get_Offensive_Play_Redundancy_Modifier(game, 7), c.modifier) << c.what;
        Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    }
}

TEST(OffensivePlayCalling, YardsAndCategoryOfAPlay) {
    struct Case {
        int play;
        int yards, category;
    } cases[] = {
        {0, 3, 0},    // Pro 21 Dive: hole 1, the halfback (+2)
        {1, 1, 0},    // Pro 20 Blast: hole 0 +2 - 2 for the lead block
        {4, 1, 0},    // QB Sneak
        {2, 4, 0},    // Pro 22 Trap: hole 2, + 2
        {14, 10, 1},  // Ace 28 Sweep: hole 8, + 5
        {7, 9, 2},    // Pistol 21 Draw: + 8
        {21, 6, 3},   // Pro 9-9-Screen: route depth -2, + 8
        {43, 31, 5},  // Gun 6-6-Bomb: the go route
        {HARD_CODED_PUNT_PLAY, -1, 3},
    };
    Logged_Lines log;
    Set_Up_Snap({});
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Play_Yardage(HOME, c.play), c.yards) << c.play;
        EXPECT_EQ(Get_Play_Category(HOME, c.play), c.category) << c.play;
    }
}

// What a play's record gives is kept from snap to snap only while the book and the team's
// set stay as they were: an edited hole moves the play's yards, an emptied name takes it
// out of the book, a new set changes its match.
TEST(OffensivePlayCalling, PlayEditedBetweenSnapsIsWeighedAnew) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    int at_its_yards = Weight(game, CATEGORY_RUN, 3, 0);
    ASSERT_GT(at_its_yards, 0);
    OFFENSIVE_PLAY& dive = Get_Offensive_Playbook(HOME)->plays[0];
    dive.hole = 9;  // 9 / 2 + 1, and 2 for the halfback: 7 yards
    Count_Offensive_Play_Call(game, 5);
    EXPECT_EQ(Get_Play_Yardage(HOME, 0), 7);
    EXPECT_EQ(Weight(game, CATEGORY_RUN, 7, 0), at_its_yards);
    EXPECT_LT(Weight(game, CATEGORY_RUN, 3, 0), at_its_yards);
    char name = dive.name[0];
    dive.name[0] = '\0';
    Count_Offensive_Play_Call(game, 5);
    EXPECT_EQ(Weight(game, CATEGORY_RUN, 7, 0), 0);
    dive.name[0] = name;
    int set = Get_Team_Stat(HOME, TEAM_OFFENSIVE_SET);
    int other = set == 0 ? 1 : 0;
    ASSERT_NE(Get_Offensive_Formation_System_Match(set, dive.formation),
              Get_Offensive_Formation_System_Match(other, dive.formation));
    Count_Offensive_Play_Call(game, 5);
    EXPECT_EQ(Weight(game, CATEGORY_RUN, 7, 0), at_its_yards);
    Set_Team_Stat(HOME, TEAM_OFFENSIVE_SET, other);
    Count_Offensive_Play_Call(game, 5);
    EXPECT_NE(Weight(game, CATEGORY_RUN, 7, 0), at_its_yards);

    // A pass thrown to the quarterback has no route: its yards are logged at every snap.
    Logged_Lines log;
    dive.type = PLAY_PASS;
    dive.carrier = 1;
    for (int snap = 0; snap < 2; ++snap) {
        Count_Offensive_Play_Call(game, 5);
        Weight(game, CATEGORY_PASS, 7, 0);
    }
    EXPECT_EQ(log.Errors().size(), 2u);

    // An edited route of the receiver the pass goes to moves its yards.
    dive.carrier = 6;  // the fifth receiver: routes[4]
    dive.routes[4] = 1;  // a quick out: 3 yards
    Count_Offensive_Play_Call(game, 5);
    int quick_out = Weight(game, CATEGORY_PASS, 3, 0);
    ASSERT_GT(quick_out, 0);
    dive.routes[4] = 7;  // a corner: 25 yards
    Count_Offensive_Play_Call(game, 5);
    EXPECT_EQ(Get_Play_Yardage(HOME, 0), 25);
    EXPECT_LT(Weight(game, CATEGORY_PASS, 3, 0), quick_out);
}

// Once a punt and a field goal have both been wanted, every play of the book is settled
// and a snap's facts start from what the book kept: the snap still leaves out the fakes
// of a kick it does not want, the last call and a closed Hail Mary, and weighs what the
// book weighed before it was settled.
TEST(OffensivePlayCalling, SettledBookLeavesOutWhatTheSnapDoesNotWant) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    auto snap = [&](int down, int to_go, int to_goal) {
        game->situation = down;
        game->to_go = to_go;
        game->to_goal = to_goal;
        Clear_Play_Call_Counts();
    };
    auto weights = [&](int category, int need) {
        std::vector<int> w(OFFENSIVE_PLAYS);
        Weigh_Offensive_Plays(game, category, need, w.data());
        return w;
    };
    // A byte past the end of a name is read by nothing, but the book is read anew when it
    // changes (twice over, so a book settled before does not count): a first down settles
    // only the plays it may call.
    char* past_name = &Get_Offensive_Playbook(HOME)->plays[0].name[14];
    ASSERT_EQ(std::strlen(Get_Offensive_Playbook(HOME)->plays[0].name), 11u);
    std::vector<int> run, pass;
    for (char c : {'x', 'y'}) {
        *past_name = c;
        snap(0, 10, 70);
        run = weights(CATEGORY_RUN, 9);
        pass = weights(CATEGORY_PASS, 9);
    }
    EXPECT_EQ(run[FAKE_PUNT_RUN_PLAY], 0);
    EXPECT_EQ(pass[FAKE_FIELD_GOAL_PLAY], 0);
    snap(3, 8, 60);
    EXPECT_GT(weights(CATEGORY_RUN, 7)[FAKE_PUNT_RUN_PLAY], 0) << "fourth and 8 at midfield: a punt is wanted";
    snap(3, 8, 12);
    EXPECT_GT(weights(CATEGORY_PASS, 7)[FAKE_FIELD_GOAL_PLAY], 0) << "fourth and 8 at the 12: a field goal is wanted";

    snap(0, 10, 70);
    EXPECT_EQ(weights(CATEGORY_RUN, 9), run);
    EXPECT_EQ(weights(CATEGORY_PASS, 9), pass);
    Count_Offensive_Play_Call(game, 0);
    EXPECT_EQ(weights(CATEGORY_RUN, 9)[0], 0) << "the last call";
    snap(3, 8, 60);
    EXPECT_GT(weights(CATEGORY_RUN, 7)[FAKE_PUNT_RUN_PLAY], 0);
    EXPECT_EQ(weights(CATEGORY_PASS, 7)[FAKE_FIELD_GOAL_PLAY], 0);
    snap(1, 29, 70);
    EXPECT_EQ(weights(CATEGORY_PASS, 40)[HAIL_MARY_PLAY], 0);
    snap(1, 30, 70);
    EXPECT_GT(weights(CATEGORY_PASS, 40)[HAIL_MARY_PLAY], 0);
}

TEST(OffensivePlayCalling, RunTendency) {
    GAME_STRUCTURE* game = Set_Up_Snap({1, 3, 40, 3550});
    game->score[1] = 10;
    EXPECT_EQ(Evaluate_Offense_Tendency(game), 1000) << "running out the clock: no passes";
    game->score[1] = 0;
    game->score[0] = 0;
    game->elapsed = 600;
    int neutral = Evaluate_Offense_Tendency(game);
    EXPECT_GT(neutral, 0);
    EXPECT_LT(neutral, 1000);
    game->to_go = 15;
    EXPECT_LT(Evaluate_Offense_Tendency(game), neutral) << "long yardage passes more";
    Set_Team_Stat(HOME, TEAM_RUN_PASS_BALANCE, 20);
    EXPECT_EQ(Evaluate_Offense_Tendency(game), 0) << "balance 20 never runs";
}

// Only the book without a single named play becomes the default one; the club's other
// book (plays, folder names, notes, usage) stays its own, and the log says which.
TEST(OffensivePlayCalling, OnlyTheEmptyBookIsRestored) {
    struct Case {
        bool empty_offense, empty_defense;
        const char* logged;
    };
    const Case cases[] = {
        {true, false, "has no plays in its offensive playbook: the default offensive playbook is given"},
        {false, true, "has no plays in its defensive playbook: the default defensive playbook is given"},
        {true, true, "has no plays in either playbook: the default playbooks are given"},
    };
    for (const Case& c : cases) {
        Set_Up_Snap({});
        OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(HOME);
        DEFENSIVE_PLAYBOOK* defense = Get_Defensive_Playbook(HOME);
        // A user's own books.
        std::strcpy(offense->plays[0].name, "Our Dive");
        std::strcpy(offense->folders[0], "Ours");
        std::strcpy(offense->notes, "Our offense");
        offense->usage_plays[0][0] = 7;
        std::strcpy(defense->plays[0].name, "Our Blitz");
        std::strcpy(defense->folders[0], "Ours");
        std::strcpy(defense->notes, "Our defense");
        defense->usage_plays[0][0] = 9;
        if (c.empty_offense)
            for (OFFENSIVE_PLAY& play : offense->plays)
                play.name[0] = '\0';
        if (c.empty_defense)
            for (DEFENSIVE_PLAY& play : defense->plays)
                play.name[0] = '\0';
        const OFFENSIVE_PLAYBOOK offense_before = *offense;
        const DEFENSIVE_PLAYBOOK defense_before = *defense;
        Logged_Lines log;
        EXPECT_EQ(Check_Team_Playbook(HOME), 1);
        if (c.empty_offense) {
            EXPECT_STREQ(offense->plays[0].name, Get_Default_Offensive_Play(0)->name);
            EXPECT_STREQ(offense->folders[0], DEFAULT_OFFENSIVE_FOLDER_NAMES[0]);
            EXPECT_EQ(offense->usage_plays[0][0], 0);
        } else {
            EXPECT_EQ(std::memcmp(offense, &offense_before, sizeof *offense), 0) << c.logged;
        }
        if (c.empty_defense) {
            EXPECT_STREQ(defense->plays[0].name, Get_Default_Defensive_Play(0)->name);
            EXPECT_STREQ(defense->folders[0], DEFAULT_DEFENSIVE_FOLDER_NAMES[0]);
            EXPECT_EQ(defense->usage_plays[0][0], 0);
        } else {
            EXPECT_EQ(std::memcmp(defense, &defense_before, sizeof *defense), 0) << c.logged;
        }
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"Team " + std::to_string(HOME) + " " + c.logged});
        EXPECT_EQ(Check_Team_Playbook(HOME), 0) << "both books now hold plays";
    }
}

// A book without a single named play is replaced by the default one before the kickoff;
// a stored set outside the four reads as "Traditional".
TEST(OffensivePlayCalling, BrokenPlaybookAndSet) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    for (OFFENSIVE_PLAY& play : Get_Offensive_Playbook(HOME)->plays)
        play.name[0] = '\0';
    Logged_Lines log;
    EXPECT_EQ(Check_Team_Playbook(HOME), 1);
    EXPECT_STREQ(Get_Offensive_Playbook(HOME)->plays[0].name, "Pro 21 Dive");
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(Check_Team_Playbook(HOME), 0) << "a book with plays is kept";
    EXPECT_GT(Weight(game, CATEGORY_RUN, 9, 0), 0);
    EXPECT_EQ(Get_Offensive_Formation_System_Match(7, 3), OFFENSIVE_SET_MATCH[3][0]);
    EXPECT_EQ(Get_Offensive_Formation_System_Match(-2, 0), OFFENSIVE_SET_MATCH[0][0]);
    EXPECT_TRUE(log.Errors().empty());
}

// A back's workload is read once a snap for all the plays he carries: every one of them
// follows his attempts from one snap to the next.
TEST(OffensivePlayCalling, CarrierWorkloadCutsEveryPlayHeCarries) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    constexpr int NEED = 3;
    int before[OFFENSIVE_PLAYS];
    Weigh_Offensive_Plays(game, CATEGORY_RUN, NEED, before);
    // The running back on the field who carries the most of the runs that weigh anything.
    const INDEX* on_field = game->on_field[Get_Offense_Side(game)];
    std::vector<int> his;
    INDEX back = NO_PLAYER;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
        if (on_field[slot] == NO_PLAYER || Get_Player_Vital_Stat(HOME, on_field[slot], VITAL_POSITION) != POS_RB)
            continue;
        std::vector<int> plays;
        for (int p = 0; p < OFFENSIVE_PLAYS; ++p)
            if (p != 5 && before[p] > 0 && Get_Offensive_Play_Ball_Carrier(HOME, p) == slot)
                plays.push_back(p);
        if (plays.size() > his.size()) {
            his = plays;
            back = on_field[slot];
        }
    }
    ASSERT_GE(his.size(), 2u);
    Set_Player_Stat(HOME, back, SEASON_CURRENT, SEASON_STAT_RUSHES, 5000);
    Count_Offensive_Play_Call(game, 5);
    int after[OFFENSIVE_PLAYS];
    Weigh_Offensive_Plays(game, CATEGORY_RUN, NEED, after);
    for (int p : his)
        EXPECT_LT(after[p], before[p]) << "play " << p;
}
