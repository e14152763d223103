// The playoffs: seeds into the bracket by the position table, the second round seeded
// anew, results moving winners on, and our layout for three seeds a conference.
#include <gtest/gtest.h>

#include <set>

#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "season/playoffs.h"
#include "tests/support/season_fixture.h"

TEST(Playoffs, SeedTableGivesEverySeedAWayToTheTitle) {
    // Follow the feed rule from each seed's slot: every slot it passes through must be
    // one that a game of a full bracket reaches, so no seed waits for an empty partner.
    for (int seeds = 1; seeds <= MAX_CONFERENCE_SEEDS; ++seeds)
        for (int conference = 0; conference < 2; ++conference) {
            std::set<int> slots;
            for (int s = 1; s <= seeds; ++s)
                slots.insert(Get_Playoff_Seed_Slot(seeds, conference, s));
            ASSERT_EQ(static_cast<int>(slots.size()), seeds);
            // Play the bracket: pairs of filled slots meet, the first slot's team moves on.
            std::set<int> alive = slots;
            for (int round_start : {0, 16, 24}) {
                int pairs = round_start == 0 ? 8 : round_start == 16 ? 4 : 2;
                for (int k = 0; k < pairs; ++k) {
                    int a = round_start + 2 * k, b = a + 1;
                    bool has_a = alive.count(a), has_b = alive.count(b);
                    EXPECT_EQ(has_a, has_b) << seeds << " seeds: slot " << a << " waits alone";
                    if (has_a && has_b) {
                        alive.erase(a);
                        alive.erase(b);
                        alive.insert(16 + a / 2);
                    }
                }
            }
            EXPECT_EQ(alive, std::set<int>({28 + conference})) << seeds << " seeds";
        }
}

TEST(Playoffs, SeedingAndRoundsOfASixSeedBracket) {
    Make_Season_League(32, 2019);
    Install_Quick_Engine();
    Seed_Playoffs();
    // Division winners take seeds 1..4; seeds 1 and 2 wait in slots 17 and 19.
    for (int slot : {17, 19, 5, 1, 0, 4, 21, 23, 13, 9, 8, 12})
        EXPECT_NE(Get_Playoff_Team(slot), NO_TEAM) << slot;
    for (int slot : {2, 3, 6, 7, 16, 18})
        EXPECT_EQ(Get_Playoff_Team(slot), NO_TEAM) << slot;
    // Equal keys: the pair's first slot is at home.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Playoff_Base_Week());
    EXPECT_EQ(Schedule_Playoff_Round(), 4);
    int home = Get_Playoff_Team(0);
    int visitor = Get_Playoff_Team(1);
    if (Get_Playoff_Standing_Key(home) >= Get_Playoff_Standing_Key(visitor))
        EXPECT_EQ(Get_Team_Schedule_Stat(home, Get_Playoff_Base_Week(), SCHEDULE_OPPONENT), visitor + 1);
}

TEST(Playoffs, ResultsMoveTheWinnerOn) {
    Make_Season_League(32, 2019);
    Seed_Playoffs();
    int a = Get_Playoff_Team(0), b = Get_Playoff_Team(1);
    GAME_STRUCTURE game{};
    game.visitor = static_cast<TNUM>(a);
    game.home = static_cast<TNUM>(b);
    game.score[0] = 24;
    game.score[1] = 21;
    Record_Playoff_Result(&game);
    EXPECT_EQ(Get_Playoff_Team(16), a);
    EXPECT_EQ(Get_Playoff_Score(0), 24);
    EXPECT_EQ(Get_Playoff_Score(1), 21);
    // A tie advances the visitor with only its score written.
    int c = Get_Playoff_Team(4), d = Get_Playoff_Team(5);
    game.visitor = static_cast<TNUM>(c);
    game.home = static_cast<TNUM>(d);
    game.score[0] = game.score[1] = 10;
    Record_Playoff_Result(&game);
    EXPECT_EQ(Get_Playoff_Team(18), c);
    EXPECT_EQ(Get_Playoff_Score(5), 0);
    // The final's winner: every player slot gains a title.
    Set_Playoff_Team(28, a);
    Set_Playoff_Team(29, d);
    int titles = Universe.teams[d].players[0].titles;
    game.visitor = static_cast<TNUM>(a);
    game.home = static_cast<TNUM>(d);
    game.score[0] = 3;
    game.score[1] = 7;
    Record_Playoff_Result(&game);
    EXPECT_EQ(Get_Playoff_Team(CHAMPION_SLOT), d);
    EXPECT_EQ(Universe.teams[d].players[0].titles, titles + 1);
    EXPECT_EQ(Universe.teams[d].players[99].titles, 1);
}
