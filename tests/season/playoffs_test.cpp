// The playoffs: seeds into the bracket by the position table, the second round seeded
// anew, results moving winners on, our layout for three seeds a conference, the number of
// seeds the season's game records and a conference's clubs leave room for, and every
// bracket size played to its champion.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "league/game_date.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "season/playoffs.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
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
    int first = Get_Playoff_Team(0);
    int second = Get_Playoff_Team(1);
    bool second_home = Get_Playoff_Standing_Key(second) > Get_Playoff_Standing_Key(first);
    int home = second_home ? second : first;
    int visitor = second_home ? first : second;
    EXPECT_EQ(Get_Team_Schedule_Stat(home, Get_Playoff_Base_Week(), SCHEDULE_OPPONENT), visitor + 1);
    EXPECT_EQ(Get_Team_Schedule_Stat(visitor, Get_Playoff_Base_Week(), SCHEDULE_OPPONENT), -(home + 1));
}

TEST(Playoffs, SecondRoundReseedsAndTheTitleGameFollowsItsSwitch) {
    Make_Season_League(32, 2019);
    Install_Quick_Engine();
    Seed_Playoffs();
    // Two first-round winners of different standing keys (a division winner, seed 3, and a
    // wild card) meet the waiting seeds: the better-keyed one goes to the lower seed's pair
    // (slot 18), the other to slot 16.
    int a = Get_Playoff_Team(5), b = Get_Playoff_Team(0);
    ASSERT_NE(Get_Playoff_Standing_Key(a), Get_Playoff_Standing_Key(b));
    int better = Get_Playoff_Standing_Key(a) > Get_Playoff_Standing_Key(b) ? a : b;
    int worse = better == a ? b : a;
    for (int order = 0; order < 2; ++order) {
        Set_Playoff_Team(16, order == 0 ? better : worse);
        Set_Playoff_Team(18, order == 0 ? worse : better);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Playoff_Base_Week() + 1);
        Schedule_Playoff_Round();
        EXPECT_EQ(Get_Playoff_Team(16), worse) << order;
        EXPECT_EQ(Get_Playoff_Team(18), better) << order;
    }

    // The fourth playoff week holds a game only when the league plays a title game.
    Set_Playoff_Team(28, a);
    Set_Playoff_Team(29, Get_Playoff_Team(8));
    Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Playoff_Base_Week() + 3);
    for (int title_game : {0, 1}) {
        Set_Universe_Short(9, static_cast<short>(title_game));
        EXPECT_EQ(Schedule_Playoff_Round(), title_game) << title_game;
    }
}

TEST(Playoffs, ReseedingKeepsEverySlotBesideTheGameItCameFrom) {
    // Six seeds: seed 4 (a division winner) beats seed 5 into slot 16 (20), seed 6 (a wild
    // card) beats seed 3 into slot 18 (22); the reseed swaps them. Each second-round slot
    // must still hold a team of its own two feeders, whose scores the bracket shows.
    Make_Season_League(32, 2019);
    Install_Quick_Engine();
    Seed_Playoffs();
    for (int first : {0, 8}) {
        auto play = [](int visitor_slot, int home_slot, int visitor_score, int home_score) {
            GAME_STRUCTURE game{};
            game.visitor = static_cast<TNUM>(Get_Playoff_Team(visitor_slot));
            game.home = static_cast<TNUM>(Get_Playoff_Team(home_slot));
            game.score[0] = static_cast<short>(visitor_score);
            game.score[1] = static_cast<short>(home_score);
            Record_Playoff_Result(&game);
        };
        play(first, first + 1, 20, 24);      // seed 4 wins 24-20
        play(first + 4, first + 5, 24, 21);  // seed 6 wins 24-21
    }
    ASSERT_GT(Get_Playoff_Standing_Key(Get_Playoff_Team(16)), Get_Playoff_Standing_Key(Get_Playoff_Team(18)));
    int seed_four = Get_Playoff_Team(16), seed_six = Get_Playoff_Team(18);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Playoff_Base_Week() + 1);
    EXPECT_EQ(Schedule_Playoff_Round(), 4);
    EXPECT_EQ(Get_Playoff_Team(16), seed_six);
    EXPECT_EQ(Get_Playoff_Team(18), seed_four);
    for (int slot = 16; slot < 24; ++slot) {
        int a = 2 * slot - 32, b = a + 1;
        int team = Get_Playoff_Team(slot);
        ASSERT_NE(team, NO_TEAM) << slot;
        if (Get_Playoff_Team(a) == NO_TEAM)
            continue;  // a seed waiting for the second round
        EXPECT_TRUE(team == Get_Playoff_Team(a) || team == Get_Playoff_Team(b)) << slot;
        int winner_score = std::max(Get_Playoff_Score(a), Get_Playoff_Score(b));
        EXPECT_EQ(winner_score, 24) << slot;
        EXPECT_EQ(Get_Playoff_Score(team == Get_Playoff_Team(a) ? a : b), 24) << slot;
    }
}

TEST(Playoffs, TheSecondRoundsBestTeamMeetsItsWeakest) {
    // Four teams of distinct keys (rank 1 the best) are placed in slots 16..19 (and 20..23),
    // each second-round team beside a first-round game it came out of, unless it is a seed
    // that waited. Six seeds wait with seeds 1 and 2 in slots 17 and 19, seven with seed 1
    // in slot 19, eight with the winner of seeds 1 and 8 arriving there. The reseed keeps
    // the best team in its slot and puts the weakest beside it; the others meet each other.
    // (The fixture league has seven seeds a conference; with distinct keys seeds never count.)
    Make_Season_League(32, 2020);
    Install_Quick_Engine();
    Play_Weeks(30);
    std::vector<int> teams;  // one team of each key, the best first
    {
        std::vector<std::pair<int, int>> by_key;
        for (int team = 0; team < 32; ++team)
            by_key.emplace_back(-Get_Playoff_Standing_Key(team), team);
        std::sort(by_key.begin(), by_key.end());
        for (size_t k = 0; k < by_key.size() && teams.size() < 4; ++k)
            if (k == 0 || by_key[k].first != by_key[k - 1].first)
                teams.push_back(by_key[k].second);
        ASSERT_EQ(teams.size(), 4u);
    }
    struct Case {
        const char* what;
        int rank[4];      // the ranks (1..4) in slots 16..19 before the reseed
        bool waits[4];    // the slot's team waited: no first-round game
        int after[4];     // the ranks in slots 16..19 after it
    };
    const Case cases[] = {
        {"six seeds, no move", {4, 1, 3, 2}, {false, true, false, true}, {4, 1, 3, 2}},
        {"six seeds, swap", {3, 1, 4, 2}, {false, true, false, true}, {4, 1, 3, 2}},
        {"seven seeds, seed 2 won", {3, 2, 4, 1}, {false, false, false, true}, {3, 2, 4, 1}},
        {"seven seeds, swap", {4, 2, 3, 1}, {false, false, false, true}, {3, 2, 4, 1}},
        {"seven seeds, seed 7 won", {2, 4, 3, 1}, {false, false, false, true}, {2, 3, 4, 1}},
        {"eight seeds, seed 8 won", {1, 3, 2, 4}, {false, false, false, false}, {1, 4, 2, 3}},
    };
    for (const Case& c : cases)
        for (int base : {16, 20}) {
            for (int slot = 0; slot < 32; ++slot)
                Set_Playoff_Team(slot, NO_TEAM);
            for (int k = 0; k < 4; ++k) {
                int team = teams[c.rank[k] - 1];
                Set_Playoff_Team(base + k, team);
                int feeder = 2 * (base + k) - 32;
                if (!c.waits[k]) {
                    Set_Playoff_Team(feeder, team);
                    Set_Playoff_Team(feeder + 1, team == teams[3] ? teams[2] : teams[3]);
                }
            }
            Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Playoff_Base_Week() + 1);
            Schedule_Playoff_Round();
            for (int k = 0; k < 4; ++k) {
                int slot = base + k;
                int team = Get_Playoff_Team(slot);
                EXPECT_EQ(team, teams[c.after[k] - 1]) << c.what << ", slot " << slot;
                int feeder = 2 * slot - 32;
                if (Get_Playoff_Team(feeder) != NO_TEAM)
                    EXPECT_EQ(Get_Playoff_Team(feeder), team) << c.what << ": slot " << slot << "'s game moved with it";
            }
        }

    // Equal keys go by seed. Seven seeds: seed 1 waits in slot 19; two winners of one key,
    // seed 5 (from slot 0) in slot 16 and seed 3 (from slot 5) in slot 18: seed 5 meets seed 1.
    ASSERT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 3);
    int tie_a = NO_TEAM, tie_b = NO_TEAM;
    for (int a = 0; a < 32 && tie_b == NO_TEAM; ++a)
        for (int b = a + 1; b < 32 && tie_b == NO_TEAM; ++b)
            if (Get_Playoff_Standing_Key(a) == Get_Playoff_Standing_Key(b) &&
                Get_Playoff_Standing_Key(a) < Get_Playoff_Standing_Key(teams[1])) {
                tie_a = a;
                tie_b = b;
            }
    ASSERT_NE(tie_b, NO_TEAM);
    for (int slot = 0; slot < 32; ++slot)
        Set_Playoff_Team(slot, NO_TEAM);
    Set_Playoff_Team(19, teams[0]);
    Set_Playoff_Team(17, teams[1]);
    Set_Playoff_Team(3, teams[1]);
    Set_Playoff_Team(16, tie_a);
    Set_Playoff_Team(0, tie_a);
    Set_Playoff_Team(18, tie_b);
    Set_Playoff_Team(5, tie_b);
    Schedule_Playoff_Round();
    EXPECT_EQ(Get_Playoff_Team(18), tie_a);
    EXPECT_EQ(Get_Playoff_Team(16), tie_b);
    EXPECT_EQ(Get_Playoff_Team(1), tie_b);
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

// How many clubs a conference seeds: the division winners and the wild cards (the year's or
// the editor's), no more than the game records left beside the regular season allow, the
// same in both conferences. Four divisions a conference in every league of 32 or 36 clubs.
TEST(Playoffs, SeedsFitTheGameRecordsBesideTheRegularSeason) {
    constexpr int YEARS_RULE = -1;
    struct Case {
        int teams, year, wild_cards, games;
        int regular_season, seeds;
    } cases[] = {
        {32, 2019, YEARS_RULE, YEARS_RULE, 256, 6},  // 256 + 11 playoff games
        {32, 2020, YEARS_RULE, YEARS_RULE, 256, 7},  // 256 + 13
        {36, 2019, YEARS_RULE, YEARS_RULE, 288, 6},  // 288 + 11 = 299
        {36, 2020, YEARS_RULE, YEARS_RULE, 288, 6},  // seven would need 288 + 13 = 301
        {36, 1995, YEARS_RULE, YEARS_RULE, 288, 6},  // three wild cards then too
        {36, 2019, 4, YEARS_RULE, 288, 6},           // eight would need 303
        {36, 2020, YEARS_RULE, 12, 216, 7},          // a shorter season leaves room: the rules' seven
        {36, 2019, 4, 12, 216, 8},                   // and the most the bracket holds
        {12, 1960, YEARS_RULE, YEARS_RULE, 72, 1},   // one division a conference, no wild card
    };
    for (const Case& c : cases) {
        Make_Season_League(c.teams, c.year);
        // The editor's changes, then its new schedule.
        if (c.wild_cards != YEARS_RULE)
            Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, c.wild_cards);
        if (c.games != YEARS_RULE)
            Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, c.games);
        if (c.wild_cards != YEARS_RULE || c.games != YEARS_RULE) {
            ASSERT_NE(Make_Season_Schedule(), 0);
        }
        std::string what = std::to_string(c.teams) + " clubs in " + std::to_string(c.year);
        ASSERT_EQ(Count_Regular_Season_Games(), c.regular_season) << what;
        EXPECT_EQ(Get_League_Playoff_Teams(0), c.seeds) << what;
        EXPECT_EQ(Get_League_Playoff_Teams(1), c.seeds) << what;
        // The bracket is seeded once the schedule is made (at the season's start too).
        int seeded = 0;
        for (int slot = 0; slot < CHAMPION_SLOT; ++slot)
            seeded += Get_Playoff_Team(slot) != NO_TEAM;
        EXPECT_EQ(seeded, 2 * c.seeds) << what;
    }
}

// Every bracket size, one to eight seeds in either conference and the two conferences
// unequal, plays through the season's own rounds to a champion. Four wild cards would take
// more seeds than many of these conferences have clubs: they seed every club they have. The
// weeks named "Bye Week" are those without a playoff game. (Even leagues: their schedules
// are quick to make.)
TEST(Playoffs, EveryBracketSizeLeadsToAChampion) {
    struct Case {
        std::vector<int> clubs[2];  // the clubs of each division, conference by conference
        int wild_cards;
        int seeds[2];
    } cases[] = {
        {{{1}, {3, 2, 2, 2}}, 4, {1, 8}},
        {{{2}, {3, 3, 2}}, 4, {2, 7}},
        {{{1, 1, 1}, {4, 3}}, 4, {3, 6}},
        {{{1, 1, 1, 1}, {6}}, 4, {4, 5}},
        {{{6}, {1, 1, 1, 1}}, 4, {5, 4}},
        {{{4, 3}, {1, 1, 1}}, 4, {6, 3}},
        {{{3, 3, 2}, {2}}, 4, {7, 2}},
        {{{3, 2, 2, 2}, {1}}, 4, {8, 1}},
        {{{2, 2, 2}, {2, 2, 2}}, 4, {6, 6}},  // six clubs in three divisions
        {{{2, 2}, {}}, 3, {4, 0}},            // one conference: its title is the last game
    };
    for (const Case& c : cases) {
        int teams = 0;
        for (const std::vector<int>& conference : c.clubs)
            for (int clubs : conference)
                teams += clubs;
        Make_Season_League(teams, 2020);
        Install_Quick_Engine();
        int team = 0;
        for (int conference = 0; conference < 2; ++conference)
            for (size_t division = 0; division < c.clubs[conference].size(); ++division)
                for (int k = 0; k < c.clubs[conference][division]; ++k)
                    Set_Team_Stat(team++, TEAM_DIVISION, 4 * conference + static_cast<int>(division));
        Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, c.wild_cards);
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 8);
        std::string what = std::to_string(c.seeds[0]) + " and " + std::to_string(c.seeds[1]) + " seeds";
        ASSERT_NE(Make_Season_Schedule(), 0) << what;
        ASSERT_EQ(Get_League_Playoff_Teams(0), c.seeds[0]) << what;
        ASSERT_EQ(Get_League_Playoff_Teams(1), c.seeds[1]) << what;
        int regular_season = Count_Regular_Season_Games();
        for (int span = 0; span < 3 && !Season_Is_Over(); ++span)
            Play_Weeks(22);
        ASSERT_TRUE(Season_Is_Over()) << what << ": stopped in week " << Get_Week_Index();
        EXPECT_NE(Get_Playoff_Team(Get_Champion_Slot()), NO_TEAM) << what;
        // A conference of n seeds plays n - 1 games to its title; two conferences a final.
        int playoff_games = std::max(c.seeds[0] - 1, 0) + std::max(c.seeds[1] - 1, 0) + (c.seeds[1] > 0 ? 1 : 0);
        EXPECT_EQ(Get_Quick_Games_Played() - regular_season, playoff_games) << what;
        int first = Get_Playoff_Base_Week();
        for (int round = 0; round < 3; ++round) {
            int games = 0;
            for (int t = 0; t < teams; ++t)
                games += Get_Team_Schedule_Stat(t, first + round, SCHEDULE_OPPONENT) > 0;
            char name[TEXT_BUFFER_SIZE];
            Get_Week_Name(first + round, name);
            EXPECT_EQ(std::string(name) == "Bye Week", games == 0) << what << ", round " << round << ": " << name;
        }
    }
}
