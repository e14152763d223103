// Carrying out a trade: picks resolved before any owner changes, players placed and
// compacted, a human team's newcomer promoted past a weaker starter, the picks a human team
// gave counted, the cash stored, and the trades that change nothing: an illegal offer, and
// one whose players would not all fit a roster with gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontoffice/finances.h"
#include "frontoffice/implement_trade.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
int next_id = 1;

// A roster of n players in unit order: the positions cycle through the offense, the
// defense, then the kicker and punter.
void Fill_Team(int team, int n) {
    static const int positions[] = {POS_QB, POS_RB, POS_WR, POS_WR, POS_TE, POS_T, POS_T, POS_G, POS_G, POS_C,
                                    POS_DE, POS_DE, POS_DT, POS_DT, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S,
                                    POS_S,  POS_K,  POS_P};
    for (int s = 0; s < n; ++s)
        Put_Player(team, s, next_id++, positions[s % 23]);
}

void Own_Picks(int teams) {
    for (int y = 0; y < NUMBER_OF_DRAFTS; ++y)
        for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r)
            for (int t = 0; t < teams; ++t)
                Set_Draft_Pick_Owner(y, r, t, t);
    for (int t = 0; t < teams; ++t)
        Set_Draft_Order_Team(t, t);
}

TRADE_OFFER Offer(std::initializer_list<int> a_items, std::initializer_list<int> b_items, int cash = 0) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = 1;
    offer.team_b = 2;
    for (int code : a_items)
        Add_Trade_Item(&offer, TRADE_SIDE_A, code);
    for (int code : b_items)
        Add_Trade_Item(&offer, TRADE_SIDE_B, code);
    offer.cash = cash;
    return offer;
}

int Team_Of(int id) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Get_Player_ID(static_cast<TNUM>(t), static_cast<INDEX>(s)) == id)
                return t;
    return -1;
}

std::vector<int> Roster_Ids(int team) {
    std::vector<int> ids;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        ids.push_back(Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)));
    return ids;
}

class ImplementTrade : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Player_League(3);
        Own_Picks(3);
        Set_User_Preference(PREFERENCE_USER_TEAM, 0);
        Fill_Team(1, 60);
        Fill_Team(2, 60);
        Clear_Headless_Messages();
    }
    Logged_Lines log_;
};
}  // namespace

// Two picks of side A: pick codes 60 and 61 are resolved before the first changes owner.
TEST_F(ImplementTrade, PicksOnlyMoveNoPlayerAndRedoTheLineups) {
    // A kicker first: a computer team's lineups put him back behind the other units.
    Swap_Players(2, 0, 2, 21);
    ASSERT_EQ(Get_Player_Vital_Stat(2, 0, VITAL_POSITION), POS_K);
    TRADE_OFFER offer = Offer({60, 61}, {60});
    ASSERT_EQ(Implement_Trade(&offer), 1);
    EXPECT_EQ(Get_Draft_Pick_Owner(0, 0, 1), 2);
    EXPECT_EQ(Get_Draft_Pick_Owner(0, 1, 1), 2);
    EXPECT_EQ(Get_Draft_Pick_Owner(0, 2, 1), 1);
    EXPECT_EQ(Get_Draft_Pick_Owner(0, 0, 2), 1);
    EXPECT_EQ(Get_Number_Of_Players(1), 60);
    EXPECT_EQ(Get_Number_Of_Players(2), 60);
    EXPECT_NE(Get_Player_Vital_Stat(2, 0, VITAL_POSITION), POS_K);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_PICKS_TRADED_AWAY), 0) << "a computer team does not count its picks";
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

TEST_F(ImplementTrade, HumanTeamCountsThePicksItGave) {
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(1, TEAM_PICKS_TRADED_AWAY, 1);
    TRADE_OFFER offer = Offer({60, 61}, {});
    ASSERT_EQ(Implement_Trade(&offer), 1);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_PICKS_TRADED_AWAY), 3);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_PICKS_TRADED_AWAY), 0);
}

// Players change teams whole, the rosters stay packed, and outside Owner Mode the cash
// stored is the default cash less (A) or plus (B) the offer's.
TEST_F(ImplementTrade, PlayersAndCash) {
    int given = Get_Player_ID(1, 5);
    int taken = Get_Player_ID(2, 7);
    TRADE_OFFER offer = Offer({5}, {7}, 1000000);
    ASSERT_EQ(Implement_Trade(&offer), 1);
    EXPECT_EQ(Team_Of(given), 2);
    EXPECT_EQ(Team_Of(taken), 1);
    EXPECT_EQ(Get_Number_Of_Players(1), 60);
    EXPECT_EQ(Get_Number_Of_Players(2), 60);
    EXPECT_EQ(Universe.teams[1].financial_stats[FINANCE_CASH], Get_Default_Team_Cash() - 1000000);
    EXPECT_EQ(Universe.teams[2].financial_stats[FINANCE_CASH], Get_Default_Team_Cash() + 1000000);
}

// A human team's better quarterback takes its starter's slot, the starter heads the
// reserves, and the back who left is replaced by the next back; a receiver joining a line of
// guards takes the first receiver's place, where a guard stood in.
TEST_F(ImplementTrade, HumanTeamPromotesABetterNewcomer) {
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, 1);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(2, 23, 95.0f, n);  // team 2's second quarterback
    ASSERT_EQ(Get_Player_Vital_Stat(2, 23, VITAL_POSITION), POS_QB);
    int star = Get_Player_ID(2, 23);
    int old_starter = Get_Player_ID(1, 0);
    int next_back = Get_Player_ID(1, 24);
    ASSERT_EQ(Get_Player_Vital_Stat(1, 24, VITAL_POSITION), POS_RB);
    TRADE_OFFER offer = Offer({1}, {23});
    ASSERT_EQ(Implement_Trade(&offer), 1);
    EXPECT_EQ(Get_Player_ID(1, 0), star);
    EXPECT_EQ(Get_Player_ID(1, 1), next_back);
    EXPECT_EQ(Get_Player_ID(1, 11), old_starter);

    Set_Up_Player_League(3);
    Own_Picks(3);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, 1);
    for (int s = 0; s < 55; ++s)
        Put_Player(1, s, 500 + s, POS_G);
    Fill_Team(2, 60);
    int receiver = Get_Player_ID(2, 2);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(2, 2, 95.0f, n);
    offer = Offer({}, {2});
    ASSERT_EQ(Implement_Trade(&offer), 1);
    EXPECT_EQ(Get_Player_ID(1, 4), receiver);
    EXPECT_EQ(Get_Player_ID(1, 11), 504) << "the guard who stood in heads the reserves";
}

TEST_F(ImplementTrade, IllegalOfferChangesNothing) {
    std::vector<int> one = Roster_Ids(1), two = Roster_Ids(2);
    TRADE_OFFER offer = Offer({5, 5}, {7});
    EXPECT_EQ(Implement_Trade(&offer), 0);
    EXPECT_EQ(Roster_Ids(1), one);
    EXPECT_EQ(Roster_Ids(2), two);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(log_.Errors()[0], "Invalid TRADE_OFFER passed to Implement_Trade()");
}

// Team 2 has 99 players but a gap in slot 10: its player count reads 10, so taking two
// players passes the roster limit, yet only one slot is free. Nothing moves.
TEST_F(ImplementTrade, PlayersThatWouldNotFitChangeNothing) {
    Fill_Team(2, 100);
    Clear_Player(2, 10);
    ASSERT_EQ(Get_Number_Of_Players(2), 10);
    std::vector<int> one = Roster_Ids(1), two = Roster_Ids(2);
    TRADE_OFFER offer = Offer({3, 4, 60}, {}, 5000);
    ASSERT_EQ(Check_Trade_Legality(&offer, nullptr), 1);
    EXPECT_EQ(Implement_Trade(&offer), 0);
    EXPECT_EQ(Roster_Ids(1), one);
    EXPECT_EQ(Roster_Ids(2), two);
    EXPECT_EQ(Get_Draft_Pick_Owner(0, 0, 1), 1) << "no pick moves either";
    EXPECT_EQ(Universe.teams[1].financial_stats[FINANCE_CASH], 0) << "nor cash";
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "ERROR");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unable to fit traded player onto team.");
    // One player fits the gap.
    offer = Offer({3}, {}, 0);
    EXPECT_EQ(Implement_Trade(&offer), 1);
    EXPECT_EQ(Get_Number_Of_Players(1), 59);
}
