// Trading rules: the trading window, sound and unsound offers, the roster limits (with the
// draft's allowance), the salary cap for a team over it, the debt rule and the item lists.
#include <gtest/gtest.h>

#include <string>

#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/test_players.h"

namespace {
// Counts on through every test and is never reset, so no two players that Fill_Team creates share
// an id.
int next_id = 1;

// Team t gets n players (receivers unless told) and owns its own picks.
void Fill_Team(int team, int n) {
    // Slots 0 to n - 1 are filled without gaps, so in an offer the codes below n are players and
    // code n is the team's first pick.
    for (int s = 0; s < n; ++s)
        Put_Player(team, s, next_id++, POS_WR);
}

// The count must match the league set up by the test. Each team also gets the draft place of its
// own number.
void Own_Picks(int teams) {
    for (int y = 0; y < NUMBER_OF_DRAFTS; ++y)
        for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r)
            for (int t = 0; t < teams; ++t)
                Set_Draft_Pick_Owner(y, r, t, t);
    for (int t = 0; t < teams; ++t)
        Set_Draft_Order_Team(t, t);
}

// Side A is always team 0 and side B team 1. A code below the team's player count is a roster
// slot, a higher one a pick. Nothing is checked here, so a test can build an unsound offer such as
// {3, 3}.
TRADE_OFFER Offer(std::initializer_list<int> a_items, std::initializer_list<int> b_items) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = 0;
    offer.team_b = 1;
    for (int code : a_items)
        Add_Trade_Item(&offer, TRADE_SIDE_A, code);
    for (int code : b_items)
        Add_Trade_Item(&offer, TRADE_SIDE_B, code);
    return offer;
}

int Valid(const TRADE_OFFER& offer) {
    return Is_Valid_Trade_Offer(&offer);
}

std::string Reason(const TRADE_OFFER& offer, int* legal) {
    // The buffer starts empty, so an offer that draws no reason compares equal to "".
    char reason[TRADE_REASON_SIZE] = "";
    *legal = Check_Trade_Legality(&offer, reason);
    return reason;
}
}  // namespace

TEST(TradingRules, TradingWindow) {
    Set_Up_Player_League(2);
    Set_Season_Calendar_Value(0, 17);
    // Pairs of week index and expected answer. Index 11 is the last open week and 12 the first
    // closed one.
    const int open[][2] = {{0, 1}, {11, 1}, {12, 0}, {16, 0}, {OFFSEASON_WEEK, 1}};
    for (const auto& w : open) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, w[0]);
        EXPECT_EQ(Is_Trading_Allowed(), w[1]) << "week " << w[0];
    }
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 12);
    // The checks below count the messages and read them by index, so older ones must go first.
    Clear_Headless_Messages();
    EXPECT_EQ(Check_Trading_Window(0), 0);
    EXPECT_EQ(Check_Trading_Window(1), 0);
    // A fatal check, because reading entries 0 and 1 of a shorter list would be out of range.
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Trading Deadline");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "No trades are allowed after week 12 of the season.");
    EXPECT_EQ(Get_Headless_Messages()[1].text, "Free agent signings are not allowed after week 12 of the season.");
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    EXPECT_EQ(Is_Trading_Allowed(), 1);
    // Left on, this mode would open the window by itself and the champion check below would prove
    // nothing.
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    // The champion is crowned: the season is over.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 21);
    Set_Playoff_Team(CHAMPION_SLOT, 1);
    Set_Playoff_Team(CHAMPION_SLOT - 1, 1);
    EXPECT_EQ(Is_Trading_Allowed(), 1);
}

TEST(TradingRules, SoundOffers) {
    Set_Up_Player_League(3);
    Own_Picks(3);
    Fill_Team(0, 60);
    Fill_Team(1, 60);
    EXPECT_EQ(Valid(Offer({3}, {4})), 1);
    EXPECT_EQ(Valid(Offer({3, 3}, {4})), 0) << "the same player twice";
    // With 60 players on each side, code 60 is the first pick and 80 the last of 21; 81 points
    // past them.
    EXPECT_EQ(Valid(Offer({60}, {60 + 20})), 1) << "picks 0 and 20 of 21";
    EXPECT_EQ(Valid(Offer({60}, {60 + 21})), 0) << "beyond the owned picks";
    // The first empty item ends a side: nothing after it counts, sound or not.
    TRADE_OFFER hidden = Offer({}, {});
    // Written straight into the arrays to leave item 0 empty. Code 127 is past the last pick, 80,
    // and would make the offer unsound if it were read.
    hidden.items[TRADE_SIDE_A][1] = 3;
    hidden.items[TRADE_SIDE_B][1] = 127;
    EXPECT_EQ(Valid(hidden), 1);
    EXPECT_EQ(Get_Trade_Item_Player(&hidden, TRADE_SIDE_A, 1), NO_PLAYER);
    TRADE_OFFER offer = Offer({3}, {4});
    EXPECT_EQ(Get_Trade_Item_Player(&offer, TRADE_SIDE_A, 0), 3);
    // Team 2 has no players but owns its picks, so code 4 is one of them and only the free slot
    // can make the offer unsound.
    offer.team_b = 2;
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_FREE_SLOT);
    EXPECT_EQ(Is_Valid_Trade_Offer(&offer), 0) << "a free league slot";
    offer.team_b = FREE_AGENT_TEAM;
    EXPECT_EQ(Is_Valid_Trade_Offer(&offer), 0);
    // Starts at 1, so the 0 expected below has to come from the call.
    int legal = 1;
    EXPECT_EQ(Reason(offer, &legal), "");
    EXPECT_EQ(legal, 0) << "unsound: no reason";
}

TEST(TradingRules, RosterLimits) {
    Set_Up_Player_League(2);
    Own_Picks(2);
    Set_Team_String("Comets", 0, TEAM_NICKNAME);
    Set_Team_String("Lions", 1, TEAM_NICKNAME);
    Fill_Team(0, 100);
    Fill_Team(1, 51);
    int legal = 1;
    // 100 players cannot take one more, not even for a pick.
    EXPECT_EQ(Reason(Offer({100}, {7}), &legal), "The Comets do not have room for 1 more players.");
    EXPECT_EQ(legal, 0);
    EXPECT_EQ(Reason(Offer({5}, {7}), &legal), "");
    EXPECT_EQ(legal, 1) << "one for one";
    // 51 cannot give a player for a pick...
    for (int s = 0; s < 10; ++s)
        Clear_Player(0, static_cast<INDEX>(99 - s));
    // Team 0 is down to 90 players, so code 90 is now its first pick and it has room. The refusal
    // comes from team 1, which would fall from 51 to 50.
    std::string reason = Reason(Offer({90}, {7}), &legal);
    EXPECT_EQ(legal, 0);
    EXPECT_NE(reason.find("would have less than 51 players."), std::string::npos) << reason;
    // ...but during the draft the minimum drops by the picks it still has to make.
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    // Round 0 and a player in the draft pool stand for a draft under way. The offer just refused
    // must now pass.
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 999, POS_QB);
    EXPECT_EQ(Reason(Offer({90}, {7}), &legal), "");
    EXPECT_EQ(legal, 1);
}

// 5,000 (thousands) over the cap: a 3,000 player for a 2,000 one lowers the payroll and is
// allowed; a 4,000 player for a 3,000 one raises it and is not.
TEST(TradingRules, TeamOverTheCap) {
    Set_Up_Player_League(2);
    Set_Team_String("Comets", 0, TEAM_NICKNAME);
    Fill_Team(0, 55);
    Fill_Team(1, 55);
    const int salaries[] = {3000, 2000, 4000};
    for (int s = 0; s < 3; ++s)
        Set_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_SALARY, salaries[s]);
    Set_Player_Vital_Stat(1, 1, VITAL_SALARY, 2000);
    // Salaries are in thousands and the cap in single units: 4,000,000 is 4,000 on the salary
    // scale, which leaves team 0 5,000 over.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 4000 * 1000);  // team 0's payroll is 9,000
    int legal = 0;
    // The payroll falls from 9,000 to 8,000. That is still over the cap, so the direction of the
    // change decides, not the result.
    EXPECT_EQ(Reason(Offer({0}, {1}), &legal), "");
    EXPECT_EQ(legal, 1);
    // This puts team 1 over the cap as well, at 6,000, but the trade brings it down to 5,000. Only
    // team 0, going from 9,000 to 10,000, breaks the rule.
    Set_Player_Vital_Stat(1, 2, VITAL_SALARY, 4000);
    EXPECT_EQ(Reason(Offer({0}, {2}), &legal), "Comets would exceed league salary cap.");
    EXPECT_EQ(legal, 0);
    // A cap of 0 means no cap: the offer just refused passes.
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    EXPECT_EQ(Reason(Offer({0}, {2}), &legal), "");
}

TEST(TradingRules, DebtRuleOnlyInOwnerMode) {
    Set_Up_Player_League(2);
    Fill_Team(0, 55);
    Fill_Team(1, 55);
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 1000);
    Set_Player_Vital_Stat(1, 0, VITAL_SALARY, 2000);
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Set_Team_Financial_Stat(0, FINANCE_CASH, -5);
    TRADE_OFFER more = Offer({0}, {0});
    EXPECT_EQ(Check_Trade_Debt_Rule(&more), 1) << "General Manager Mode reads the default cash";
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    EXPECT_EQ(Check_Trade_Debt_Rule(&more), 0);
    // Slot 1 of team 1 has no salary set, so the user sheds 1,000 and takes on nothing. A team in
    // debt may still do that.
    TRADE_OFFER less = Offer({0}, {1});
    EXPECT_EQ(Check_Trade_Debt_Rule(&less), 1);
    // Cash of exactly 0 is not debt.
    Set_Team_Financial_Stat(0, FINANCE_CASH, 0);
    EXPECT_EQ(Check_Trade_Debt_Rule(&more), 1);
    Set_User_Preference(PREFERENCE_USER_TEAM, 1);
    Set_Team_Financial_Stat(0, FINANCE_CASH, -5);
    EXPECT_EQ(Check_Trade_Debt_Rule(&more), 1) << "not the user's offer";
    // A damaged league's salaries near the int limit: two of them are still more than one.
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    // The two add up to 3,000,000,000, past the 32-bit limit of 2,147,483,647. A wrapped sum would
    // be -1,294,967,296 and look like a payroll cut, so the rule would let the trade through.
    Set_Player_Vital_Stat(1, 3, VITAL_SALARY, 1500000000);
    Set_Player_Vital_Stat(1, 4, VITAL_SALARY, 1500000000);
    TRADE_OFFER huge = Offer({0}, {3, 4});
    EXPECT_EQ(Check_Trade_Debt_Rule(&huge), 0);
}

TEST(TradingRules, ItemLists) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    EXPECT_EQ(Count_Trade_Items(&offer, TRADE_SIDE_A), 0);
    EXPECT_EQ(Can_Add_Trade_Item(&offer, TRADE_SIDE_A, -1), 0);
    Add_Trade_Item(&offer, TRADE_SIDE_A, 4);
    EXPECT_EQ(Can_Add_Trade_Item(&offer, TRADE_SIDE_A, 4), 0);
    // Each side numbers its own team's players and picks, so the same code on the other side is a
    // different item.
    EXPECT_EQ(Can_Add_Trade_Item(&offer, TRADE_SIDE_B, 4), 1);
    // Fourteen codes, 10 to 23, join code 4 and fill the side's 15 places.
    for (int code = 10; code < 24; ++code)
        Add_Trade_Item(&offer, TRADE_SIDE_A, code);
    EXPECT_EQ(Count_Trade_Items(&offer, TRADE_SIDE_A), 15);
    EXPECT_EQ(Can_Add_Trade_Item(&offer, TRADE_SIDE_A, 50), 0) << "full";
    // Adding to a full side changes nothing: 23 stays in the last place and nothing spills over
    // into side B.
    Add_Trade_Item(&offer, TRADE_SIDE_A, 50);
    EXPECT_EQ(offer.items[TRADE_SIDE_A][14], 23);
    EXPECT_EQ(Count_Trade_Items(&offer, TRADE_SIDE_B), 0);
    offer.cash = 5;
    // Clearing drops the cash along with the items.
    Clear_Trade_Offer(&offer);
    EXPECT_EQ(Count_Trade_Items(&offer, TRADE_SIDE_A), 0);
    EXPECT_EQ(offer.cash, 0);
}
