// The play editing rules on play records: the field each combo writes, the repair after a
// change (routes by position, run carriers and holes, the primary receiver of a pass, the
// defenders' roles) and the refused quarterback choice.
#include "dialogs/play_editing_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/default_playbooks.h"
#include "engine/formations.h"
#include "engine/playbook_files.h"
#include "engine/playbooks.h"
#include "league/player_names.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
constexpr int TEAM = 0;
constexpr int PLAY = 12;
constexpr int PRO_SET = 3;  // receivers: RB, FB, WR, TE, WR

class Play_Editing_Rules : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.rosters = false;
        options.teams = 2;
        Build_Fixture_League(options);
        Reset_Team_Playbooks(TEAM);
    }
    static OFFENSIVE_PLAY& Offense() { return Get_Offensive_Playbook(TEAM)->plays[PLAY]; }
    static DEFENSIVE_PLAY& Defense() { return Get_Defensive_Playbook(TEAM)->plays[PLAY]; }
    // A Pro Set play of the type; every receiver on a plain receiving route.
    static OFFENSIVE_PLAY& Set_Offense(int type, int carrier, int hole, std::initializer_list<int> routes) {
        OFFENSIVE_PLAY& play = Offense();
        play.formation = PRO_SET;
        play.type = type;
        play.carrier = carrier;
        play.hole = hole;
        int k = 0;
        for (int route : routes)
            play.routes[k++] = route;
        return play;
    }
    static int Choose(int side, int control, int selection, int* direction = nullptr) {
        int moved = 0;
        int result = Set_Play_Field_Choice(TEAM, side, PLAY, control, selection, &moved);
        if (result == PLAY_CHOICE_CHANGED)
            Fix_Play_For_Formation(TEAM, side, PLAY, moved);
        if (direction)
            *direction = moved;
        return result;
    }
    Scoped_Work_Dir dir_;
};

TEST_F(Play_Editing_Rules, EachComboWritesItsField) {
    // The field read back on each side; -1 where the combo is hidden on that side.
    struct Case {
        int control;
        int selection;
        int offense_value;
        int defense_value;
    };
    const Case cases[] = {
        {1403, 5, 5, 27}, {1404, 7, 7, -1}, {1402, 2, 3, 2}, {1392, 4, 4, 4},   {1393, 9, 9, 9},
        {1394, 2, 2, 2},  {1398, 5, 5, 5},  {1399, 9, -1, 9}, {1401, 11, -1, 11},
    };
    auto offense_field = [](int control) {
        const OFFENSIVE_PLAY& p = Offense();
        switch (control) {
        case 1403: return (int)p.formation;
        case 1404: return p.type;
        case 1402: return p.carrier;
        case 1392: return p.hole;
        case 1393: return (int)p.alternate_hole;
        default: return p.routes[control - 1394];
        }
    };
    auto defense_field = [](int control) {
        return control == 1403 ? Defense().formation : Defense().roles[Get_Playbook_Editor_Control_Index(control)];
    };
    for (const Case& c : cases) {
        Set_Offense(PLAY_PASS, 4, -1, {0, 0, 0, 0, 0});
        Offense().alternate_hole = 0;
        OFFENSIVE_PLAY before = Offense();
        if (c.offense_value >= 0) {
            EXPECT_EQ(Set_Play_Field_Choice(TEAM, 0, PLAY, c.control, c.selection, nullptr), PLAY_CHOICE_CHANGED)
                << c.control;
            EXPECT_EQ(offense_field(c.control), c.offense_value) << c.control;
            before = Offense();
        }
        // A hidden combo, or the same value again, changes nothing.
        EXPECT_EQ(Set_Play_Field_Choice(TEAM, 0, PLAY, c.control, c.selection, nullptr), PLAY_CHOICE_UNCHANGED);
        EXPECT_EQ(std::memcmp(&before, &Offense(), sizeof before), 0) << c.control;

        Defense().formation = FORMATION_4_3;
        for (int& role : Defense().roles)
            role = 0;
        Defense().roles[0] = 5;
        if (c.defense_value >= 0) {
            EXPECT_EQ(Set_Play_Field_Choice(TEAM, 1, PLAY, c.control, c.selection, nullptr), PLAY_CHOICE_CHANGED)
                << c.control;
            EXPECT_EQ(defense_field(c.control), c.defense_value) << c.control;
        }
        EXPECT_EQ(Set_Play_Field_Choice(TEAM, 1, PLAY, c.control, c.selection, nullptr), PLAY_CHOICE_UNCHANGED);
    }
}

TEST_F(Play_Editing_Rules, NextRouteForPosition) {
    struct Case {
        int position, route, direction, expected;
    };
    const Case cases[] = {
        {POS_WR, 10, 1, 15},  {POS_WR, 14, -1, 9},  {POS_WR, 36, 1, 42},  {POS_WR, 41, -1, 35},
        {POS_TE, 14, -1, 10}, {POS_RB, 41, 1, 42},  {POS_RB, 41, -1, 40}, {POS_FB, 41, 0, 40},
        {POS_WR, 9, 1, 9},    {POS_TE, 36, -1, 36}, {POS_RB, 54, 1, 54},
        // A route the back may not run from outside 0..42 enters at the end it steps from.
        {POS_RB, 45, 1, 0},   {POS_RB, 45, -1, 42}, {POS_WR, -1, 1, 0},
        {POS_QB, 41, 1, 41},  {POS_T, 12, -1, 12},  {POS_C, 99, 1, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Next_Route_For_Position(c.position, c.route, c.direction), c.expected)
            << c.position << " " << c.route << " " << c.direction;
    // Counting the routes each receiver may not run, as the editor lists them.
    int blocked[3] = {};
    const int positions[3] = {POS_WR, POS_TE, POS_RB};
    for (int p = 0; p < 3; ++p)
        for (int route = 0; route < EDITOR_ROUTES; ++route)
            blocked[p] += !Position_May_Run_Route(positions[p], route);
    EXPECT_EQ(blocked[0], 16);
    EXPECT_EQ(blocked[1], 13);
    EXPECT_EQ(blocked[2], 1);
}

TEST_F(Play_Editing_Rules, UserMovesOverBlockedRoutes) {
    // The WR of receiver 2 picks 10 coming from 9, then 14 coming from 15.
    Set_Offense(PLAY_PASS, 4, -1, {0, 0, 9, 0, 0});
    Choose(0, 1396, 10);
    EXPECT_EQ(Offense().routes[2], 15);
    Choose(0, 1396, 14);
    EXPECT_EQ(Offense().routes[2], 9);
    // The TE of receiver 3 from 15 to 14 lands on 10.
    Set_Offense(PLAY_PASS, 4, -1, {0, 0, 0, 15, 0});
    Choose(0, 1397, 14);
    EXPECT_EQ(Offense().routes[3], 10);
}

TEST_F(Play_Editing_Rules, RunPlaysGiveTheCarrierHisRouteAndASensibleHole) {
    struct Case {
        int type, carrier, hole;
        int carrier_route, expected_hole;
    };
    const Case cases[] = {
        {PLAY_RUSH, 2, 3, RUSH_ROUTE, 3},         // the RB
        {PLAY_END_AROUND, 4, 1, REVERSE_ROUTE, 7},  // the WR
        {PLAY_SWEEP, 2, 2, RUSH_ROUTE, 6},
        {PLAY_SWEEP, 2, 3, RUSH_ROUTE, 7},
        {PLAY_SWEEP, 2, 5, RUSH_ROUTE, 7},
        {PLAY_SWEEP, 2, 8, RUSH_ROUTE, 8},
        {PLAY_SWEEP, 2, 9, RUSH_ROUTE, 9},
        {PLAY_SWEEP, 2, -1, RUSH_ROUTE, 6},
        {PLAY_DRAW, 3, -1, RUSH_ROUTE, 2},
        {PLAY_COUNTER, 1, -1, -1, 2},             // the quarterback keeps it: no route changes
    };
    for (const Case& c : cases) {
        Set_Offense(c.type, c.carrier, c.hole, {0, 0, 0, 0, 0});
        Fix_Play_For_Formation(TEAM, 0, PLAY, 1);
        if (c.carrier_route >= 0)
            EXPECT_EQ(Offense().routes[c.carrier - 2], c.carrier_route) << c.type << " " << c.hole;
        EXPECT_EQ(Offense().hole, c.expected_hole) << c.type << " " << c.hole;
        for (int k = 0; k < PLAY_RECEIVERS; ++k)
            if (k != c.carrier - 2)
                EXPECT_EQ(Offense().routes[k], 0) << c.type << " receiver " << k;
    }
}

TEST_F(Play_Editing_Rules, APassGoesToAReceiverWhoRunsAPassRoute) {
    // The primary receiver (receiver 2, the WR) given "Pass Block": receiver 3 (TE, on
    // "Run Block") does not run a receiving route, receiver 4 does.
    Set_Offense(PLAY_PASS, 4, -1, {0, 0, 5, 41, 8});
    Choose(0, 1396, ROUTE_PASS_BLOCK);
    // The WR may not block: his route moves on, and the pass goes to receiver 4.
    EXPECT_EQ(Offense().carrier, 6);
    // A back keeps "Pass Block"; the next receiver is found, wrapping past receiver 4.
    Set_Offense(PLAY_PASS, 6, -1, {0, 39, 39, 41, 5});
    Choose(0, 1398, ROUTE_PASS_BLOCK);
    EXPECT_EQ(Offense().carrier, 2);
    EXPECT_EQ(Offense().routes[4], 42);  // the WR cannot block: on to the next route he may run

    // Nobody runs a receiving route: the starting receiver gets "(2) Slant", the carrier stays.
    Set_Offense(PLAY_PASS, 3, -1, {39, 39, 40, 41, 40});
    Fix_Play_For_Formation(TEAM, 0, PLAY, 1);
    EXPECT_EQ(Offense().carrier, 3);
    EXPECT_EQ(Offense().routes[1], 2);
    // A quarterback carrier starts the search at receiver 2 and keeps it when he runs one.
    Set_Offense(PLAY_PASS, 1, -1, {0, 0, 5, 41, 5});
    Fix_Play_For_Formation(TEAM, 0, PLAY, 1);
    EXPECT_EQ(Offense().carrier, 1);
    Set_Offense(PLAY_PASS, 1, -1, {0, 0, 42, 41, 5});
    Fix_Play_For_Formation(TEAM, 0, PLAY, 1);
    EXPECT_EQ(Offense().carrier, 6);
}

TEST_F(Play_Editing_Rules, ARunMadeAPassLeavesTheFormerCarrier) {
    Set_Offense(PLAY_RUSH, 2, 3, {RUSH_ROUTE, 0, 5, 41, 8});
    int direction = 0;
    EXPECT_EQ(Choose(0, 1404, PLAY_PASS, &direction), PLAY_CHOICE_CHANGED);
    EXPECT_EQ(direction, PLAY_PASS - PLAY_RUSH);
    EXPECT_EQ(Offense().carrier, 3);
    EXPECT_EQ(Offense().routes[0], 0);
}

TEST_F(Play_Editing_Rules, APlayActionRouteNeedsARunHole) {
    for (int route : {ROUTE_PLAY_ACTION_DUMP, ROUTE_PLAY_ACTION_FLAT, ROUTE_PLAY_ACTION}) {
        Set_Offense(PLAY_PASS, 4, -1, {route, 0, 5, 0, 5});
        Fix_Play_For_Formation(TEAM, 0, PLAY, 1);
        EXPECT_EQ(Offense().hole, 2) << route;
    }
    Set_Offense(PLAY_PASS, 4, -1, {0, 0, 5, 0, 5});
    Fix_Play_For_Formation(TEAM, 0, PLAY, 1);
    EXPECT_EQ(Offense().hole, -1);
}

TEST_F(Play_Editing_Rules, DefendersTakeOnlyRolesTheirPositionsAllow) {
    struct Case {
        int position, role, expected;
    };
    const Case cases[] = {
        {POS_DE, 3, 2}, {POS_DT, 12, 9}, {POS_DT, 13, 9}, {POS_DT, 3, 2}, {POS_LB, 12, 9}, {POS_LB, 13, 9},
        {POS_CB, 1, 3}, {POS_CB, 2, 3},  {POS_S, 3, 1},   {POS_DE, 1, 1}, {POS_LB, 3, 3},  {POS_CB, 13, 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Map_Role_For_Position(c.position, c.role), c.expected) << c.position << " " << c.role;
    // A 4-3 play moved to the Dime: defender 6 becomes a corner, defender 8 a safety.
    DEFENSIVE_PLAY& play = Defense();
    play.formation = FORMATION_4_3;
    for (int& role : play.roles)
        role = 9;
    play.roles[6] = 2;  // Inside Rush
    play.roles[8] = 3;  // Corner Blitz
    EXPECT_EQ(Choose(1, 1403, 34 - FIRST_DEFENSIVE_FORMATION), PLAY_CHOICE_CHANGED);
    EXPECT_EQ(play.formation, 34);
    char name[32];
    Get_Role_Name(play.roles[6], name);
    EXPECT_STREQ(name, "Corner Blitz");
    Get_Role_Name(play.roles[8], name);
    EXPECT_STREQ(name, "Outside Rush");
}

TEST_F(Play_Editing_Rules, TheQuarterbackIsNoPrimaryReceiver) {
    Set_Offense(PLAY_PASS, 4, -1, {0, 0, 5, 0, 5});
    OFFENSIVE_PLAY before = Offense();
    EXPECT_EQ(Choose(0, 1402, 0), PLAY_CHOICE_REFUSED);
    EXPECT_EQ(std::memcmp(&before, &Offense(), sizeof before), 0);
    // On a run play he becomes the ball carrier.
    Set_Offense(PLAY_RUSH, 2, 3, {RUSH_ROUTE, 0, 5, 0, 5});
    EXPECT_EQ(Choose(0, 1402, 0), PLAY_CHOICE_CHANGED);
    EXPECT_EQ(Offense().carrier, 1);
    EXPECT_EQ(Offense().routes[0], 0);  // the back's rush route goes with the ball
}

TEST_F(Play_Editing_Rules, ControlIndexOfTheDefensiveRows) {
    Logged_Lines log;
    EXPECT_EQ(Get_Playbook_Editor_Control_Index(1402), 0);
    for (int id = 1392; id <= 1401; ++id)
        EXPECT_EQ(Get_Playbook_Editor_Control_Index(id), id - 1391);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Get_Playbook_Editor_Control_Index(1403), -1);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"Invalid wID passed to Get_Playbook_Editor_Control_Index([1403])"});
}
}  // namespace
