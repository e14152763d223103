// The user's depth charts through the season's roster changes: after a trade, a release or
// a move to another club his starters keep their places in every unit and as returners; a
// departed starter's place goes to a better newcomer of the position, else to the best
// reserve of it; a kicker traded away leaves the punter alone, and the next kicker the club
// gets takes the kicker's place.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/implement_trade.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/trading_rules.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/structure.h"
#include "league/team.h"
#include "tests/support/test_players.h"

namespace {
constexpr int USER = 0;  // the first club: the roster fill comes to it first
constexpr int PARTNER = 2;
constexpr int PICK = -1;  // the giving club's first draft pick

struct Listed {
    int id;
    int position;
    float rating;
};

// The user's club in depth-chart order (a traditional offense, a 4-3 defense): each unit's
// starters, then its reserves.
const Listed USER_CLUB[] = {
    {101, POS_QB, 80}, {102, POS_RB, 80}, {103, POS_FB, 80}, {104, POS_TE, 80}, {105, POS_WR, 80},
    {106, POS_WR, 80}, {107, POS_T, 80},  {108, POS_G, 80},  {109, POS_C, 80},  {110, POS_G, 80},
    {111, POS_T, 80},  {112, POS_QB, 70}, {113, POS_RB, 70}, {114, POS_RB, 60}, {115, POS_FB, 60},
    {116, POS_TE, 70}, {117, POS_WR, 70}, {118, POS_WR, 65}, {119, POS_WR, 60}, {120, POS_T, 70},
    {121, POS_T, 60},  {122, POS_G, 70},  {123, POS_G, 60},  {124, POS_C, 70},  {125, POS_RB, 55},
    {126, POS_TE, 55}, {127, POS_WR, 55}, {131, POS_DE, 80}, {132, POS_DT, 80}, {133, POS_DT, 80},
    {134, POS_DE, 80}, {135, POS_LB, 80}, {136, POS_LB, 80}, {137, POS_LB, 80}, {138, POS_CB, 80},
    {139, POS_CB, 80}, {140, POS_S, 80},  {141, POS_S, 80},  {142, POS_DE, 70}, {143, POS_DE, 60},
    {144, POS_DT, 70}, {145, POS_DT, 60}, {146, POS_LB, 70}, {147, POS_LB, 60}, {148, POS_LB, 60},
    {149, POS_CB, 70}, {150, POS_CB, 65}, {151, POS_S, 70},  {152, POS_S, 60},  {153, POS_LB, 55},
    {154, POS_CB, 55}, {155, POS_S, 55},  {156, POS_DE, 55}, {157, POS_DT, 55}, {161, POS_K, 80},
    {162, POS_P, 80},
};
constexpr int KICK_RETURNER_ID = 113;  // a reserve back
constexpr int PUNT_RETURNER_ID = 106;  // the second receiver

// The partner's players a trade takes, in its first slots; a computer club's filler after.
const Listed PARTNER_CLUB[] = {
    {201, POS_QB, 95}, {202, POS_QB, 50}, {203, POS_RB, 75}, {204, POS_DE, 60}, {205, POS_K, 80}, {206, POS_WR, 95},
};

void Put(int team, int slot, const Listed& p) {
    Put_Player(team, slot, p.id, p.position);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), p.rating, n);
}

int Slot_Of(int team, int id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)) == id)
            return s;
    return -1;
}

int Position_Of_Id(int team, int id) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(Slot_Of(team, id)), VITAL_POSITION);
}

// Each unit's starting places in order (offense, defense, kicker and punter), 0 for a place
// the unit has nobody for.
std::vector<int> Starters(int team) {
    std::vector<int> places;
    for (int unit = 0; unit < 3; ++unit) {
        int seen = 0;
        for (int s = 0; s < PLAYERS_PER_TEAM && seen < UNIT_STARTERS[unit]; ++s) {
            int id = Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s));
            if (id != 0 && Get_Unit_Of_Position(Position_Of_Id(team, id)) == unit) {
                places.push_back(id);
                ++seen;
            }
        }
        for (; seen < UNIT_STARTERS[unit]; ++seen)
            places.push_back(0);
    }
    return places;
}

// Packed and in unit order: the depth chart reads it.
bool In_Unit_Order(int team) {
    int last = -1;
    bool gap = false;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        int id = Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s));
        if (id == 0) {
            gap = true;
            continue;
        }
        int unit = Get_Unit_Of_Position(Position_Of_Id(team, id));
        if (gap || unit < last)
            return false;
        last = unit;
    }
    return true;
}

int Returner_Id(int team, int kind) {
    return Get_Player_ID(static_cast<TNUM>(team), Universe.teams[team].returners[kind]);
}

// The starters before, with each (before, after) pair of identifiers put in.
std::vector<int> With_Changes(std::vector<int> places, const std::vector<std::pair<int, int>>& changes) {
    for (int& id : places)
        for (const auto& change : changes)
            if (id == change.first) {
                id = change.second;
                break;
            }
    return places;
}

class UserLineup : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Player_League(3);
        Set_Universe_Short(5, 1);  // the league is in play: no new game shuffles its players
        for (int y = 0; y < NUMBER_OF_DRAFTS; ++y)
            for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r)
                for (int t = 0; t < 3; ++t)
                    Set_Draft_Pick_Owner(y, r, t, t);
        for (int t = 0; t < 3; ++t)
            Set_Draft_Order_Team(t, t);
        Set_Team_Stat(USER, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, USER);
        Set_Team_Stat(USER, TEAM_OFFENSIVE_SET, 0);
        Set_Team_Stat(USER, TEAM_DEFENSIVE_FRONT, FRONT_4_3);
        int slot = 0;
        for (const Listed& p : USER_CLUB)
            Put(USER, slot++, p);
        Set_Team_Returner(USER, KICK_RETURNER, Slot_Of(USER, KICK_RETURNER_ID));
        Set_Team_Returner(USER, PUNT_RETURNER, Slot_Of(USER, PUNT_RETURNER_ID));
        slot = 0;
        for (const Listed& p : PARTNER_CLUB)
            Put(PARTNER, slot++, p);
        static const int filler[] = {POS_QB, POS_RB, POS_WR, POS_WR, POS_TE, POS_T, POS_T, POS_G, POS_G, POS_C,
                                     POS_DE, POS_DE, POS_DT, POS_DT, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB,
                                     POS_S, POS_S, POS_K, POS_P};
        for (int id = 300; slot < 60; ++id, ++slot)
            Put(PARTNER, slot, Listed{id, filler[slot % 23], 60});
        ASSERT_TRUE(In_Unit_Order(USER));
    }

    // A trade of the user's players (or his first pick) for the partner's.
    void Trade(const std::vector<int>& given, const std::vector<int>& taken) {
        TRADE_OFFER offer;
        Init_Trade_Offer(&offer);
        offer.team_a = USER;
        offer.team_b = PARTNER;
        for (int side = 0; side < 2; ++side) {
            int team = side == 0 ? USER : PARTNER;
            for (int id : side == 0 ? given : taken)
                Add_Trade_Item(&offer, side, id == PICK ? Get_Number_Of_Players(static_cast<TNUM>(team)) : Slot_Of(team, id));
        }
        ASSERT_EQ(Implement_Trade(&offer), 1);
    }
};
}  // namespace

TEST_F(UserLineup, ATradeKeepsTheStartersInTheirPlaces) {
    struct Case {
        const char* name;
        std::vector<int> given, taken;
        std::vector<std::pair<int, int>> changes;  // (starter before, starter after)
    } cases[] = {
        {"a starter out, none in", {105}, {PICK}, {{105, 117}}},
        {"a starter out, a better one of his position in", {101}, {201}, {{101, 201}}},
        {"a starter out, a worse one of his position in", {101}, {202}, {{101, 112}}},
        {"two out, one in", {101, 105}, {203}, {{101, 112}, {105, 117}}},
        {"a defensive starter out, a back in", {131}, {203}, {{131, 142}}},
        {"an offensive starter out, a defensive reserve in", {105}, {204}, {{105, 117}}},
        {"no starter out, a better receiver in", {PICK}, {206}, {{106, 206}}},
        {"the punt returner out", {106}, {PICK}, {{106, 117}}},
        {"the only kicker out: the punter stands alone", {161}, {PICK}, {{161, 162}, {162, 0}}},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<int> before = Starters(USER);
        Trade(c.given, c.taken);
        EXPECT_EQ(Starters(USER), With_Changes(before, c.changes)) << c.name;
        EXPECT_TRUE(In_Unit_Order(USER)) << c.name;
        for (int id : c.taken)
            EXPECT_TRUE(id == PICK || Slot_Of(USER, id) >= 0) << c.name;
        EXPECT_EQ(Returner_Id(USER, KICK_RETURNER), KICK_RETURNER_ID) << c.name;
        int punt_returner = Returner_Id(USER, PUNT_RETURNER);
        if (c.given != std::vector<int>{PUNT_RETURNER_ID}) {
            EXPECT_EQ(punt_returner, PUNT_RETURNER_ID) << c.name;
        } else {
            ASSERT_NE(punt_returner, 0) << c.name;
            EXPECT_NE(punt_returner, PUNT_RETURNER_ID) << c.name;
            EXPECT_TRUE(Is_Returner_Position(USER, static_cast<INDEX>(Slot_Of(USER, punt_returner)))) << c.name;
        }
    }
}

// The roster fill brings a kicker, signed from the pool or made: he takes the kicker's place
// and the punter goes back to his own.
TEST_F(UserLineup, TheNextKickerTakesTheKickersPlace) {
    for (bool pool_kicker : {true, false}) {
        SetUp();
        Trade({161}, {PICK});
        Set_User_Preference(PREFERENCE_AUTO_FILL_ROSTERS, 1);
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, pool_kicker ? 200000000 : 0);
        while (Get_Number_Of_Players(FREE_AGENT_TEAM) > 0)
            Remove_Player_And_Lines(FREE_AGENT_TEAM, 0);
        if (pool_kicker)
            Put(FREE_AGENT_TEAM, 0, Listed{900, POS_K, 75});
        Auto_Sign_Free_Agents();
        std::vector<int> starters = Starters(USER);
        int kicker = starters[22];
        ASSERT_NE(kicker, 0) << pool_kicker;
        EXPECT_EQ(Position_Of_Id(USER, kicker), POS_K) << pool_kicker;
        EXPECT_TRUE(!pool_kicker || kicker == 900) << pool_kicker;
        EXPECT_EQ(starters[23], 162) << pool_kicker;
        EXPECT_TRUE(In_Unit_Order(USER)) << pool_kicker;
    }
}

// A starter released or moved to another club: his place goes to the best reserve of his
// position, nobody else moves; a reserve leaves the starters as they were.
TEST_F(UserLineup, AStarterWhoLeavesIsReplacedInHisPlace) {
    struct Case {
        bool released;  // else moved to the partner
        int id;
        std::vector<std::pair<int, int>> changes;
    } cases[] = {
        {true, 101, {{101, 112}}},
        {true, 138, {{138, 149}}},
        {true, 118, {}},
        {false, 101, {{101, 112}}},
        {false, 161, {{161, 162}, {162, 0}}},
    };
    for (const Case& c : cases) {
        SetUp();
        std::vector<int> before = Starters(USER);
        if (c.released)
            Release_Player_To_Free_Agents(USER, Slot_Of(USER, c.id));
        else
            ASSERT_GE(Add_Player_To_Team(PARTNER, USER, Slot_Of(USER, c.id)), 0);
        EXPECT_EQ(Slot_Of(USER, c.id), -1);
        EXPECT_EQ(Starters(USER), With_Changes(before, c.changes)) << c.id;
        EXPECT_TRUE(In_Unit_Order(USER)) << c.id;
        EXPECT_EQ(Returner_Id(USER, KICK_RETURNER), KICK_RETURNER_ID) << c.id;
        EXPECT_EQ(Returner_Id(USER, PUNT_RETURNER), PUNT_RETURNER_ID) << c.id;
    }
}
