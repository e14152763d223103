// Trade evaluation: the empty offer's marker, the small offer, the difficulty's and the
// goodwill's pull on the user's offers, the ceiling when B gives nothing of worth, the floor
// of a small trade, cash B cannot spare, and the difficulty factor of cash.
#include <gtest/gtest.h>

#include "frontoffice/finances.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/salaries.h"
#include "tests/support/test_players.h"

namespace {
int needs[45];

// Teams 0..3, each with its own picks and 55 players: slot 0 a 21-year-old receiver of
// little potential (trade value 150 on a computer team), slot 1 a 31-year-old one (worth
// and trade value 0), the rest guards.
void Set_Up() {
    Set_Up_Player_League(4);
    for (int y = 0; y < NUMBER_OF_DRAFTS; ++y)
        for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r)
            for (int t = 0; t < 4; ++t)
                Set_Draft_Pick_Owner(y, r, t, t);
    for (int t = 0; t < 4; ++t) {
        Set_Draft_Order_Team(t, t);
        Put_Player(t, 0, 100 * t + 1, POS_WR);
        Put_Player(t, 1, 100 * t + 2, POS_WR);
        Set_Player_Vital_Stat(static_cast<TNUM>(t), 1, VITAL_BIRTH_DATE, 19890101);
        for (int s = 2; s < 55; ++s)
            Put_Player(t, s, 100 * t + s + 1, POS_G);
    }
    for (int& n : needs)
        n = 1000;
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 0);
    Set_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL, 0);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
}

TRADE_OFFER Offer(int a, int b, std::initializer_list<int> a_items, std::initializer_list<int> b_items, int cash = 0) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = static_cast<TNUM>(a);
    offer.team_b = static_cast<TNUM>(b);
    for (int code : a_items)
        Add_Trade_Item(&offer, TRADE_SIDE_A, code);
    for (int code : b_items)
        Add_Trade_Item(&offer, TRADE_SIDE_B, code);
    offer.cash = cash;
    return offer;
}

int Score(const TRADE_OFFER& offer) {
    return Evaluate_Trade_Offer_As_Computer(&offer, needs);
}
}  // namespace

TEST(TradeEvaluation, EmptyAndSmallOffers) {
    Set_Up();
    EXPECT_EQ(Score(Offer(0, 1, {}, {})), TRADE_SCORE_EMPTY_OFFER) << "nothing for nothing, not 950";
    EXPECT_EQ(Score(Offer(0, 1, {}, {1})), TRADE_SCORE_EMPTY_OFFER);
    EXPECT_EQ(Score(Offer(2, 1, {}, {})), 950) << "not from the user: the small-offer rule";
    // A user's player worth 20 or less: never accepted, however little B gives.
    EXPECT_EQ(Score(Offer(0, 1, {1}, {})), 950);
    EXPECT_EQ(Score(Offer(0, 1, {1}, {1})), 950);
    EXPECT_LT(Score(Offer(0, 1, {1}, {0})), 950);
}

// The user gives a pick, B its young receiver: neither value depends on the difficulty,
// so "Fan" scores 900 more than "Brixo"; picks for picks (a bare offer) 450 more; the
// goodwill moves the score by a tenth of itself.
TEST(TradeEvaluation, DifficultyAndGoodwillMoveTheUsersOffers) {
    Set_Up();
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    TRADE_OFFER offer = Offer(0, 1, {55}, {0});
    TRADE_OFFER bare = Offer(0, 1, {55}, {55 + 1});
    int score[4], bare_score[4];
    for (int d = 0; d < 4; ++d) {
        Set_User_Preference(PREFERENCE_DIFFICULTY, d);
        score[d] = Score(offer);
        bare_score[d] = Score(bare);
    }
    EXPECT_EQ(score[0] - score[3], 900);
    EXPECT_EQ(score[0] - score[1], 300);
    EXPECT_EQ(bare_score[0] - bare_score[3], 450);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 0);
    for (int goodwill : {2000, -2000}) {
        Set_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL, goodwill);
        EXPECT_EQ(Score(offer) - score[0], goodwill / 10);
    }
    // When B is the user, the score drops 150 at "Fan" and rises 450 at "Brixo".
    Set_Universe_Stat(UNIVERSE_STAT_TRADE_GOODWILL, 0);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);  // its receiver keeps his value
    TRADE_OFFER to_user = Offer(1, 0, {55}, {0});
    Set_User_Preference(PREFERENCE_USER_TEAM, 2);
    int neutral = Score(to_user);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    EXPECT_EQ(Score(to_user), neutral - 150);
    Set_User_Preference(PREFERENCE_DIFFICULTY, 3);
    EXPECT_EQ(Score(to_user), neutral + 450);
}

TEST(TradeEvaluation, CeilingAndFloor) {
    Set_Up();
    Set_User_Preference(PREFERENCE_USER_TEAM, 3);  // a trade between teams 1 and 2 alone
    // B gives a player worth nothing: m is a tenth of what it gets.
    EXPECT_EQ(Score(Offer(1, 2, {55}, {1})), 10000);
    // A small trade: A's young receiver for B's fourth-round pick.
    TRADE_OFFER small = Offer(1, 2, {0}, {55 + 3});
    int given_by_b = Get_Trade_Side_Pick_Value(&small, TRADE_SIDE_B);
    int given_by_a = Get_Trade_Side_Need_Value(&small, needs);
    ASSERT_GT(given_by_a, 20);
    ASSERT_GT(given_by_b, given_by_a);
    ASSERT_LT(given_by_b, 2400);
    EXPECT_EQ(Score(small), std::max(Round_Mul_Div(given_by_a, 1000, given_by_b), 600 - given_by_b / 4));
}

// B pays a million it does not have (Owner Mode, no cash): its cash after the payment is
// held at a fifth of the reserve, so the reserve step counts the cash 5 times, after the
// default-cash step.
TEST(TradeEvaluation, CashBCannotSpare) {
    Set_Up();
    Set_User_Preference(PREFERENCE_USER_TEAM, 3);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(2, FINANCE_CASH, 0);
    TRADE_OFFER offer = Offer(1, 2, {55}, {}, -1000000);
    int given_by_a = Get_Trade_Side_Pick_Value(&offer, TRADE_SIDE_A);
    int reserve = Round_Mul_Div(9910000, Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 1000);
    int after = reserve / 5;
    int c = Round_Mul_Div(Scale_To_League_Cap(-1000), Get_Default_Team_Cash(), after);
    int given_by_b = -Round_Mul_Div(c, reserve, after);
    ASSERT_GT(given_by_b, given_by_a / 10);
    EXPECT_EQ(Score(offer), std::max(Round_Mul_Div(given_by_a, 1000, given_by_b), 600 - given_by_b / 4));
    // With cash to spare the million counts once.
    Set_Team_Financial_Stat(2, FINANCE_CASH, 100000000);
    int plain = -Scale_To_League_Cap(-1000);
    EXPECT_EQ(Score(offer), std::max(Round_Mul_Div(given_by_a, 1000, std::max(plain, given_by_a / 10)),
                                     600 - std::max(plain, given_by_a / 10) / 4));
}

TEST(TradeEvaluation, AdjustForDifficulty) {
    const int cases[][3] = {{1000, 0, 1200}, {1000, 3, 600}, {-1000, 0, -800}, {-1000, 3, -1400}, {0, 0, 0}, {1000, 1, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(Adjust_For_Difficulty(c[0], c[1]), c[2]) << c[0] << " at " << c[1];
}
