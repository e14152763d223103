// Offer building: the weighted draw, the weights of a team's players (starters never
// offered, thin depth a third), the side swap, a lone computer team that never trades, the
// counter-offer that cannot grow, the balancing of an accepted offer with picks or cash, and
// the computer trade that both teams must score above 1200.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "frontoffice/computer_trades.h"
#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agent_pool.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/player_value.h"
#include "tests/support/test_players.h"

namespace {

void Set_Up_Trading_League(int teams) {
    Set_Up_Player_League(teams);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    for (int team = 0; team < teams; ++team) {
        Fill_Minimum_Positions(static_cast<TNUM>(team));
        Set_Team_Financial_Stat(team, FINANCE_CASH, 10000000);
    }
    Replenish_Free_Agents();
}

TRADE_OFFER Offer(int a, int b) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = static_cast<TNUM>(a);
    offer.team_b = static_cast<TNUM>(b);
    return offer;
}

}  // namespace

TEST(ComputerTrades, WeightedDraw) {
    int weights[100] = {};
    Reset_Random_Number_State();
    uint32_t first = Get_Random_Number();
    Reset_Random_Number_State();
    EXPECT_EQ(Choose_Weighted_Random(weights), -1);
    EXPECT_EQ(Get_Random_Number(), first) << "all zeros draw nothing";
    weights[57] = 3;
    EXPECT_EQ(Choose_Weighted_Random(weights), 57);
    weights[99] = 1000000;
    int hits = 0;
    for (int n = 0; n < 200; ++n)
        hits += Choose_Weighted_Random(weights) == 99;
    EXPECT_GE(hits, 195);
}

TEST(ComputerTrades, StartersAreNeverOfferedThinDepthCountsAThird) {
    int needs_x[NEED_TABLE_SIZE];
    int needs_y[NEED_TABLE_SIZE];
    for (int k = 0; k < NEED_TABLE_SIZE; ++k) {
        needs_x[k] = 1000;
        needs_y[k] = 1300;  // each player weighs 300 before the cuts
    }
    struct Case {
        int quarterbacks, weight;
    } cases[] = {{1, 0}, {2, 100}, {3, 300}};
    for (const Case& c : cases) {
        Set_Up_Player_League(2);
        for (int s = 0; s < c.quarterbacks; ++s)
            Put_Player(0, s, 10 + s, POS_QB);
        int overall = static_cast<int>(Get_Position_Overall_Rating(0, 0, POS_QB));
        int rating = (overall + static_cast<int>(Get_Player_Potential(0, 0)) + 1) / 2;
        int out[100];
        Build_Trade_Value_Matrix(0, 1, needs_x, needs_y, rating, out);
        EXPECT_EQ(out[0], c.weight) << c.quarterbacks << " quarterbacks";
        EXPECT_EQ(out[c.quarterbacks], 0) << "an empty slot";
    }
    // Wanted badly at home (a need of 1400 or more): never offered.
    Set_Up_Player_League(2);
    for (int s = 0; s < 3; ++s)
        Put_Player(0, s, 10 + s, POS_QB);
    for (int& need : needs_x)
        need = 1400;
    int out[100];
    Build_Trade_Value_Matrix(0, 1, needs_x, needs_y, 60, out);
    EXPECT_EQ(out[0], 0);
}

TEST(ComputerTrades, SwapKeepsTheCompletedFlag) {
    TRADE_OFFER offer = Offer(3, 5);
    offer.items[TRADE_SIDE_A][0] = 7;
    offer.items[TRADE_SIDE_B][0] = 2;
    offer.items[TRADE_SIDE_B][1] = 4;
    offer.cash = 250000;
    offer.completed = 1;
    Swap_Trade_Offer_Sides(&offer);
    EXPECT_EQ(offer.team_a, 5);
    EXPECT_EQ(offer.team_b, 3);
    EXPECT_EQ(offer.items[TRADE_SIDE_A][1], 4);
    EXPECT_EQ(offer.items[TRADE_SIDE_B][0], 7);
    EXPECT_EQ(offer.items[TRADE_SIDE_B][1], TRADE_ITEM_EMPTY);
    EXPECT_EQ(offer.cash, -250000);
    EXPECT_EQ(offer.completed, 1);
}

TEST(ComputerTrades, OneComputerTeamNeverTrades) {
    Set_Up_Trading_League(2);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Reset_Random_Number_State();
    uint32_t first = Get_Random_Number();
    Reset_Random_Number_State();
    Clear_Computer_Trade_Count();
    Run_Computer_Trades();
    EXPECT_EQ(Get_Computer_Trade_Count(), 0);
    EXPECT_EQ(Get_Random_Number(), first) << "not even a team is drawn";
}

TEST(ComputerTrades, CounterOfferOnAFullSideGivesUp) {
    Set_Up_Trading_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    TRADE_OFFER offer = Offer(0, 1);
    for (int k = 0; k < TRADE_ITEMS_PER_SIDE; ++k)
        offer.items[TRADE_SIDE_A][k] = static_cast<int8_t>(k);
    offer.items[TRADE_SIDE_B][0] = 0;
    TRADE_OFFER before = offer;
    Clear_Headless_Messages();
    Make_Counter_Offer(&offer);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Nope");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "I can't make a suitable trade out of that.");
    EXPECT_EQ(0, std::memcmp(&offer, &before, sizeof offer)) << "nothing was added";
    EXPECT_EQ(Get_User_Preference(PREFERENCE_TRADE_PARTNER), 1);
}

// Asked for the partner's best player, a counter-offer draws some of the user's players
// and still falls short: "Nope", and the offer stays the one the user made, not the
// players drawn on the way, which the partner would refuse.
TEST(ComputerTrades, CounterOfferThatFallsShortLeavesTheOfferAsMade) {
    Set_Up_Trading_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    int star = 0;
    for (int s = 1; s < Get_Number_Of_Players(1); ++s)
        if (Get_Player_Value(1, static_cast<INDEX>(s)) > Get_Player_Value(1, static_cast<INDEX>(star)))
            star = s;
    Set_Player_Overall_Rating(1, static_cast<INDEX>(star), 95.0f);
    TRADE_OFFER offer = Offer(0, 1);
    offer.items[TRADE_SIDE_B][0] = static_cast<int8_t>(star);
    const TRADE_OFFER before = offer;
    Clear_Headless_Messages();
    Make_Counter_Offer(&offer);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Nope");
    EXPECT_EQ(0, std::memcmp(&offer, &before, sizeof offer))
        << Count_Trade_Items(&offer, TRADE_SIDE_A) << " players left in the offer";
    EXPECT_EQ(Get_User_Preference(PREFERENCE_TRADE_PARTNER), 1);
    Clear_Headless_Messages();
}

TEST(ComputerTrades, BalancingAnAcceptedOfferOnly) {
    Set_Up_Trading_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    int needs_b[NEED_TABLE_SIZE];
    Get_Team_Needs(1, needs_b);

    // Refused (team A gives nothing): neither balancing touches the offer.
    TRADE_OFFER refused = Offer(0, 1);
    refused.items[TRADE_SIDE_B][0] = 0;
    refused.cash = 123000;
    ASSERT_LT(Evaluate_Trade_Offer_As_Computer(&refused, needs_b), 1000);
    TRADE_OFFER before = refused;
    EXPECT_EQ(Improve_Trade_Offer_With_Picks(&refused, needs_b), 0);
    EXPECT_EQ(Improve_Trade_Offer_With_Cash(&refused, needs_b), 0);
    EXPECT_EQ(0, std::memcmp(&refused, &before, sizeof refused));

    // Accepted only for the user's cash: no payment from the partner keeps it acceptable,
    // so the offer stays as it came.
    TRADE_OFFER gift = Offer(0, 1);
    gift.items[TRADE_SIDE_A][0] = 0;
    gift.cash = 3000000;
    ASSERT_GT(Evaluate_Trade_Offer_As_Computer(&gift, needs_b), 1000);
    TRADE_OFFER was = gift;
    gift.cash = 0;
    ASSERT_LE(Evaluate_Trade_Offer_As_Computer(&gift, needs_b), 1000);
    gift = was;
    EXPECT_EQ(Improve_Trade_Offer_With_Cash(&gift, needs_b), 0);
    EXPECT_EQ(gift.cash, 3000000);
}

// A computer trade needs more than 1200 from both teams: the swap each team needs most
// goes through; with one team's needs back at the average it is dropped, however much
// the other likes it.
TEST(ComputerTrades, BothTeamsMustScoreAbove1200) {
    struct Case {
        int need_a, need_b;
        bool carried;
    } cases[] = {{2000, 2000, true}, {1000, 2000, false}, {2000, 1000, false}};
    int needs_a[NEED_TABLE_SIZE];
    int needs_b[NEED_TABLE_SIZE];
    // Team 0's player i for team 1's player j, each team needing what it receives so much.
    auto swap = [&](int i, int j, int need_a, int need_b) {
        for (int k = 0; k < NEED_TABLE_SIZE; ++k)
            needs_a[k] = needs_b[k] = 1000;
        for (int role = 0; role < 3; ++role) {
            needs_b[role * 15 + Get_Player_Vital_Stat(0, static_cast<INDEX>(i), VITAL_POSITION)] = need_b;
            needs_a[role * 15 + Get_Player_Vital_Stat(1, static_cast<INDEX>(j), VITAL_POSITION)] = need_a;
        }
        TRADE_OFFER offer = Offer(0, 1);
        offer.items[TRADE_SIDE_A][0] = static_cast<int8_t>(i);
        offer.items[TRADE_SIDE_B][0] = static_cast<int8_t>(j);
        return offer;
    };
    auto scores = [&](TRADE_OFFER offer, int* a, int* b) {
        *b = Evaluate_Trade_Offer_As_Computer(&offer, needs_b);
        Swap_Trade_Offer_Sides(&offer);
        *a = Evaluate_Trade_Offer_As_Computer(&offer, needs_a);
    };
    for (const Case& c : cases) {
        Set_Up_Trading_League(2);
        // The swap of players of two positions that the less pleased team likes best.
        int best = INT_MIN, bi = 0, bj = 0;
        for (int i = 0; i < Get_Number_Of_Players(0); ++i)
            for (int j = 0; j < Get_Number_Of_Players(1); ++j) {
                if (Get_Player_Vital_Stat(0, static_cast<INDEX>(i), VITAL_POSITION) ==
                    Get_Player_Vital_Stat(1, static_cast<INDEX>(j), VITAL_POSITION))
                    continue;
                int a = 0, b = 0;
                scores(swap(i, j, 2000, 2000), &a, &b);
                if (std::min(a, b) > best) {
                    best = std::min(a, b);
                    bi = i;
                    bj = j;
                }
            }
        TRADE_OFFER offer = swap(bi, bj, c.need_a, c.need_b);
        int a = 0, b = 0;
        scores(offer, &a, &b);
        ASSERT_EQ(a > 1200 && b > 1200, c.carried) << a << " " << b;
        ASSERT_TRUE(a > 1200 || b > 1200) << "one team likes it at least";

        int id_a = Get_Player_ID(0, static_cast<INDEX>(bi));
        Clear_Computer_Trade_Count();
        EXPECT_EQ(Carry_Out_Computer_Trade(&offer, needs_a, needs_b), c.carried ? 1 : 0) << a << " " << b;
        EXPECT_EQ(Get_Computer_Trade_Count(), c.carried ? 1 : 0);
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        ASSERT_TRUE(Get_Player_ID_Team_And_Slot(&team, &slot, id_a));
        EXPECT_EQ(team, c.carried ? 1 : 0) << a << " " << b;
    }
}
