// Trade values: the pick table by round, place and year, the human team's pick penalty and
// the computer's bundle premium, the worth and trade value of a young fringe player, the
// recent-signing rule, the last starter of a thin position, and the team's trade worth
// beyond the 32-bit range.
#include <gtest/gtest.h>

#include <cstdint>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/trade_values.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/player_value.h"
#include "tests/support/test_players.h"

namespace {
// Every team owns its own picks and drafts in its number's order.
void Own_Picks(int teams) {
    for (int y = 0; y < NUMBER_OF_DRAFTS; ++y)
        for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r)
            for (int t = 0; t < teams; ++t)
                Set_Draft_Pick_Owner(y, r, t, t);
    for (int t = 0; t < teams; ++t)
        Set_Draft_Order_Team(t, t);
}

TRADE_OFFER Offer(TNUM a, TNUM b) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = a;
    offer.team_b = b;
    return offer;
}

void Make_Human(int team) {
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
}
}  // namespace

TEST(TradeValues, DraftPickTable) {
    Set_Up_Player_League(32);
    struct Case {
        int years, round, place, value;
    } cases[] = {
        {0, 0, 0, 30000}, {0, 0, 16, 9750}, {1, 0, 0, 24000}, {2, 0, 0, 19200},
        {0, 0, 32, 5800},   // the bottom of round 1 is the top of round 2
        {0, 6, 32, 20},     // after the last round a pick is worth 2
        {0, 7, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Draft_Pick_Value(c.years, c.round, c.place), c.value) << c.years << " " << c.round << " " << c.place;
    for (int t = 0; t < 32; ++t)
        Set_Draft_Order_Team(t, t == 5 ? 31 : t);
    EXPECT_EQ(Get_Draft_Order_Place(5), 32) << "missing from the order: place N";
    EXPECT_EQ(Get_Draft_Order_Place(7), 7);
}

// A human team's picks lose 10 % for each further pick of the offer and 20 % for each pick
// traded away before, at most 70 %; a computer team's bundle of n picks counts (n + 4) / 5.
TEST(TradeValues, SidePickValues) {
    Set_Up_Player_League(4);
    Own_Picks(4);
    int players = Get_Number_Of_Players(1);  // no players: codes from 0 are picks
    auto side_value = [&](std::initializer_list<int> picks) {
        TRADE_OFFER offer = Offer(1, 2);
        int n = 0;
        for (int pick : picks)
            offer.items[TRADE_SIDE_A][n++] = static_cast<int8_t>(players + pick);
        return Get_Trade_Side_Pick_Value(&offer, TRADE_SIDE_A);
    };
    int first = side_value({0});
    int second = side_value({1});
    int third = side_value({2});
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(side_value({0, 1}), (12 * (first + second) + 5) / 10);
    EXPECT_EQ(side_value({0, 1, 2}), (14 * (first + second + third) + 5) / 10);
    EXPECT_EQ(side_value({99}), 0) << "a pick the team does not own counts nothing";

    Make_Human(1);
    EXPECT_EQ(side_value({0}), first);
    Set_Team_Stat(1, TEAM_PICKS_TRADED_AWAY, 2);
    EXPECT_EQ(side_value({0}), (first * 6 + 5) / 10);
    Set_Team_Stat(1, TEAM_PICKS_TRADED_AWAY, 9);
    EXPECT_EQ(side_value({0}), (first * 3 + 5) / 10);
    Set_Team_Stat(1, TEAM_PICKS_TRADED_AWAY, 0);
    EXPECT_EQ(side_value({0, 1}), ((first + second) * 9 + 5) / 10);
}

// A 21-year-old of potential below 65 is worth nothing, but his age bonus gives him a trade
// value of 150 on a computer team; on a human team his one contract year leaves 30 % of
// it, and a signing less than five weeks old none.
TEST(TradeValues, YoungFringePlayer) {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, POS_WR);
    ASSERT_EQ(Get_Player_Age(0, 0), 21);
    ASSERT_LT(Get_Player_Potential(0, 0), 65.0f);
    EXPECT_EQ(Get_Player_Worth(0, 0), 0);
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_WITH_TEAM, 22);
    EXPECT_EQ(Get_Player_Trade_Value(0, 0, 0), 150);
    Make_Human(0);
    EXPECT_EQ(Get_Player_Trade_Value(0, 0, 0), 45);
    const int weeks[][2] = {{4, 0}, {0, 0}, {10, 21}, {16, 42}, {17, 45}};
    for (const auto& w : weeks) {
        Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_WITH_TEAM, w[0]);
        EXPECT_EQ(Get_Player_Trade_Value(0, 0, 0), w[1]) << "signed " << w[0] << " weeks ago";
    }
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, 5);
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_WITH_TEAM, 22);
    EXPECT_EQ(Get_Player_Trade_Value(0, 0, 0), 23) << "five weeks out: f = 300 - 150";
}

// Weeks out far beyond any injury (a damaged league) make the player worth nothing in a
// trade, never a fortune.
TEST(TradeValues, WeeksOutFarOutOfScale) {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, POS_WR);
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_WITH_TEAM, 22);
    for (int weeks : {100000000, 1313754702}) {
        Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, weeks);
        ASSERT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT), weeks);
        EXPECT_LE(Get_Player_Trade_Value(0, 0, 0), 0) << weeks << " weeks out";
    }
}

TEST(TradeValues, LastStarterAndFirstBackup) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, POS_WR);
    Put_Player(0, 1, 2, POS_QB);
    Put_Player(0, 2, 3, POS_QB);
    EXPECT_EQ(Get_Last_Starter(0, POS_WR), NO_PLAYER) << "one receiver, two starters";
    EXPECT_EQ(Get_First_Backup(0, POS_WR), NO_PLAYER);
    EXPECT_EQ(Get_Last_Starter(0, POS_QB), 1);
    EXPECT_EQ(Get_First_Backup(0, POS_QB), 2);
    // Without a starter to beat, any receiver of some value would start.
    EXPECT_EQ(Get_Player_Role_For_Team(0, 0, 0), Get_Player_Value(0, 0) > 0 ? 0 : 2);
}

// Five quarterbacks rated 99 pass 2000 x 1,073,741 together: the worth is taken in 64 bits
// and the franchise value, which adds it in thousands, stays what the formula gives.
TEST(TradeValues, TeamTradeWorthBeyondThirtyTwoBits) {
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    int64_t sum = 0;
    for (int s = 0; s < 5; ++s) {
        Put_Player(0, s, s + 1, POS_QB);
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            Set_Player_Rating(0, static_cast<INDEX>(s), 99.0f, n);
        Set_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_WEEKS_WITH_TEAM, 22);
    }
    for (int s = 0; s < 5; ++s)
        sum += Get_Player_Trade_Value(0, static_cast<INDEX>(s), 0);
    int64_t worth = Get_Team_Trade_Worth(0);
    EXPECT_EQ(worth, 2000 * sum);
    EXPECT_GT(worth, int64_t{INT32_MAX});
    EXPECT_EQ(Get_Team_Trade_Worth(FREE_AGENT_TEAM), 0);
    EXPECT_EQ(Get_Team_Trade_Worth(5), 0) << "a free league slot";

    int value = Compute_Franchise_Value(0);
    for (int s = 0; s < 5; ++s)
        Clear_Player(0, static_cast<INDEX>(s));
    int bare = Compute_Franchise_Value(0);
    EXPECT_EQ(int64_t{value}, int64_t{bare} + worth / 1000);
}

// B's lineup players weigh at least 1000 whatever B's need; a second player of A of the same
// kind and position adds less (the sum x 5 / (5 + 1)).
TEST(TradeValues, NeedWeightedSides) {
    Set_Up_Player_League(2);
    for (int team = 0; team < 2; ++team)
        for (int s = 0; s < 14; ++s)
            Put_Player(team, s, 100 * team + s + 1, s < 13 ? POS_WR : POS_K);
    for (int s = 0; s < 14; ++s)
        Set_Player_Vital_Stat(1, static_cast<INDEX>(s), VITAL_WEEKS_WITH_TEAM, 22);
    int needs[45];
    for (int& n : needs)
        n = 400;
    TRADE_OFFER offer = Offer(0, 1);
    offer.items[TRADE_SIDE_B][0] = 0;  // a lineup receiver
    EXPECT_EQ(Get_Trade_Side_Player_Value(&offer, needs), Get_Player_Trade_Value(1, 0, 0));
    offer.items[TRADE_SIDE_B][0] = 12;  // the thirteenth receiver is a reserve
    EXPECT_EQ(Get_Trade_Side_Player_Value(&offer, needs), (Get_Player_Trade_Value(1, 12, 0) * 400 + 500) / 1000);

    for (int& n : needs)
        n = 1000;
    int single[2];
    for (int k = 0; k < 2; ++k) {
        TRADE_OFFER one = Offer(0, 1);
        one.items[TRADE_SIDE_A][0] = static_cast<int8_t>(10 + k);
        single[k] = Get_Trade_Side_Need_Value(&one, needs);
    }
    ASSERT_GT(single[0], 0);
    TRADE_OFFER two = Offer(0, 1);
    two.items[TRADE_SIDE_A][0] = 10;
    two.items[TRADE_SIDE_A][1] = 11;
    EXPECT_EQ(Get_Trade_Side_Need_Value(&two, needs), ((single[0] + single[1]) * 5 + 3) / 6);
    two.items[TRADE_SIDE_A][1] = 13;  // the kicker: another cell
    TRADE_OFFER kicker = Offer(0, 1);
    kicker.items[TRADE_SIDE_A][0] = 13;
    EXPECT_EQ(Get_Trade_Side_Need_Value(&two, needs), single[0] + Get_Trade_Side_Need_Value(&kicker, needs));
}

// A human team's player with a year or less left is worth nothing to another team once the
// season is over: he is about to leave.
TEST(TradeValues, ExpiringContractAfterTheSeason) {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, POS_WR);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 1);
    Make_Human(0);
    int value = Get_Player_Value_To_Team(1, 0, 0, 450);
    EXPECT_EQ(value, 150) << "no worth, no burden: the age bonus";
    Set_Season_Calendar_Value(0, 17);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 21);
    Set_Playoff_Team(CHAMPION_SLOT, 1);
    Set_Playoff_Team(CHAMPION_SLOT - 1, 1);
    EXPECT_EQ(Get_Player_Value_To_Team(1, 0, 0, 450), 0);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 2);
    EXPECT_EQ(Get_Player_Value_To_Team(1, 0, 0, 450), Apply_Age_Factor(0, 0, 0)) << "a year older by now";
    EXPECT_GT(Apply_Age_Factor(0, 0, 0), 0);
}
