// Depth charts and returners: compatibility with the specialists' discount, the slots of
// each scheme, the depth value, the starters placed by value (injuries, ties, the fullback
// slot), the linemen put on their sides, the linebacker exchange, reserves, returners and
// their check, the whole-league and weekly refreshes, a unit short of starters, the roster
// trim and the minimum at every position.
#include <gtest/gtest.h>

#include <cmath>

#include "frontoffice/depth_chart.h"
#include "frontoffice/roster_moves.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "players/player_value.h"
#include "tests/support/test_players.h"

namespace {

// A player whose every rating is the level given.
void Put(int team, int slot, int id, int position, float level, int expanded = 0) {
    Put_Player(team, slot, id, position);
    for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
        Set_Player_Rating(static_cast<TNUM>(team), static_cast<INDEX>(slot), level, n);
    Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot))->expanded_position =
        static_cast<uint8_t>(expanded);
}

int Id(int team, int slot) {
    return Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
}

// A traditional offense of eleven, ids 1..11 by slot, the better tackle a right tackle
// and the better guard a right guard.
void Put_Offense(int team) {
    const int positions[11] = {0, 1, 2, 3, 4, 4, 5, 6, 7, 6, 5};
    for (int s = 0; s < 11; ++s)
        Put(team, s, 1 + s, positions[s], 70.0f);
    Put(team, 6, 7, 5, 80.0f, EXPANDED_RIGHT_TACKLE);
    Put(team, 10, 11, 5, 70.0f, EXPANDED_LEFT_TACKLE);
    Put(team, 7, 8, 6, 80.0f, EXPANDED_RIGHT_GUARD);
}

}  // namespace

// Offense, defense, then the kickers; within a unit the roster keeps its order, whether it
// came in order already or mixed.
TEST(DepthChart, RosterSortedByUnitKeepsTheOrderWithinAUnit) {
    struct Case {
        const char* roster;
        int positions[7];
        int ids[7];
    } cases[] = {
        {"in order", {0, 1, 8, 9, POS_K, POS_P, POS_K}, {1, 2, 3, 4, 5, 6, 7}},
        {"mixed", {POS_K, 8, 0, POS_P, 9, 1, 0}, {3, 6, 7, 2, 5, 1, 4}},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        for (int s = 0; s < 7; ++s)
            Put(0, s, 1 + s, c.positions[s], 70.0f);
        Sort_Roster_By_Unit(0);
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(Id(0, s), c.ids[s]) << c.roster << " slot " << s;
    }
}

TEST(DepthChart, CompatibilityAndSlotPositions) {
    Set_Up_Player_League(1);
    Put(0, 0, 1, POS_C, 60.0f, EXPANDED_LONG_SNAPPER);
    Put(0, 1, 2, POS_C, 60.0f);
    struct Case {
        int slot, position, compatibility;
    } cases[] = {{0, POS_G, 723}, {0, POS_C, 850}, {1, POS_G, 850}, {1, POS_C, 1000}, {1, POS_DT, 0}, {1, 15, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Get_Position_Compatibility(0, static_cast<INDEX>(c.slot), c.position), c.compatibility)
            << c.slot << " at " << c.position;

    Set_Team_Stat(0, TEAM_OFFENSIVE_SET, 2);
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, FRONT_3_4);
    EXPECT_EQ(Get_Unit_Slot_Position(0, DEPTH_UNIT_OFFENSE, 3), POS_TE) << "2 Tight Ends";
    EXPECT_EQ(Get_Unit_Slot_Position(0, DEPTH_UNIT_DEFENSE, 2), POS_DE) << "3-4";
    EXPECT_EQ(Get_Unit_Slot_Position(0, DEPTH_UNIT_SPECIAL_TEAMS, 1), POS_P);
    EXPECT_EQ(Get_Unit_Slot_Position(NO_TEAM, DEPTH_UNIT_OFFENSE, 0), 0);
    EXPECT_EQ(Get_Unit_Slot_Position(60, DEPTH_UNIT_OFFENSE, 2), POS_FB) << "above 40: the first scheme";
    EXPECT_EQ(Get_Target_Position_Count(POS_DE), 4);
}

TEST(DepthChart, DepthValueAtOwnAndOtherPositions) {
    Set_Up_Player_League(1);
    Put(0, 0, 1, POS_QB, 70.0f);
    Put(0, 1, 2, POS_QB, 70.0f);
    Set_Player_Vital_Stat(0, 1, VITAL_WEEKS_OUT, 2);  // misses the next game
    Put(0, 3, 4, POS_QB, 2000.0f);                     // ratings far out of range, as in a damaged file
    Set_Player_Vital_Stat(0, 3, VITAL_WEEKS_OUT, 2);
    const int v = Get_Rating_Value(0, 0, static_cast<float>(static_cast<int>(Get_Position_Overall_Rating(0, 0, POS_QB))));
    ASSERT_GT(v, 0);
    const int huge = Get_Rating_Value(0, 3, static_cast<float>(static_cast<int>(Get_Position_Overall_Rating(0, 3, POS_QB))));
    ASSERT_GT(huge, 22000000) << "a value whose injury scaling passes the int range";
    const int away = static_cast<int>(std::sqrt(static_cast<double>(v)) + 0.5) + 600;  // QB at RB: 60%
    struct Case {
        int team, slot, position, ignore_injuries, value;
    } cases[] = {
        {0, 0, POS_QB, 0, v + 5000},
        {0, 0, POS_RB, 0, away},
        {0, 0, POS_DE, 0, static_cast<int>(std::sqrt(static_cast<double>(v)) + 0.5)},  // across units: no compatibility
        {0, 1, POS_QB, 0, (v + 5005) * 100 / 1000},
        {0, 1, POS_QB, 1, v + 5000},
        {0, 1, POS_RB, 0, (away + 5) * 100 / 1000},
        {0, 3, POS_QB, 0, static_cast<int>((static_cast<int64_t>(huge) + 5005) * 100 / 1000)},
        {0, 2, POS_QB, 0, DEPTH_VALUE_NO_PLAYER},
        {0, PLAYERS_PER_TEAM, POS_QB, 0, DEPTH_VALUE_NO_PLAYER},
        {TOTAL_NUMBER_OF_TEAMS, 0, POS_QB, 0, DEPTH_VALUE_NO_PLAYER},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Depth_Value(c.team, c.slot, c.position, c.ignore_injuries), c.value)
            << c.team << "/" << c.slot << " at " << c.position << " ignoring injuries " << c.ignore_injuries;
}

TEST(DepthChart, LinemenGoToTheirSides) {
    Set_Up_Player_League(1);
    Put_Offense(0);
    Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_OFFENSE, 0);
    // The right tackle, placed in slot 6 by his value, and the left tackle in slot 10
    // change places; the third test then finds the right tackle in 10 and leaves him.
    EXPECT_EQ(Id(0, 6), 11);
    EXPECT_EQ(Id(0, 10), 7);
    EXPECT_EQ(Id(0, 7), 10) << "the right guard leaves slot 7 for slot 9";
    EXPECT_EQ(Id(0, 9), 8);
    EXPECT_EQ(Id(0, 8), 9);
}

TEST(DepthChart, StartersByValueInjuriesAndTies) {
    Set_Up_Player_League(1);
    Set_Season_Calendar_Value(0, 18);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Put_Offense(0);
    Put(0, 11, 12, POS_QB, 80.0f);  // better than the quarterback in slot 0
    Set_Player_Vital_Stat(0, 11, VITAL_WEEKS_OUT, 3);
    Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_OFFENSE, 0);
    EXPECT_EQ(Id(0, 0), 1) << "he will miss the next game";
    Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_OFFENSE, 1);
    EXPECT_EQ(Id(0, 0), 12) << "with the flag an injured starter keeps his place";

    Set_Up_Player_League(1);
    Put_Offense(0);
    Put(0, 11, 12, POS_WR, 70.0f);
    Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_OFFENSE, 0);
    EXPECT_EQ(Id(0, 4), 5) << "equal values: the earlier slot starts";
    EXPECT_EQ(Id(0, 11), 12);
}

TEST(DepthChart, FullbackSlotPrefersAFullbackThenASpareTightEnd) {
    Set_Up_Player_League(1);
    Put_Offense(0);
    Put(0, 2, 3, POS_TE, 60.0f);    // no fullback: a lesser tight end...
    Put(0, 11, 12, POS_RB, 80.0f);  // ...rather than a fine running back
    Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_OFFENSE, 0);
    EXPECT_EQ(Id(0, 3), 4) << "the best tight end plays tight end";
    EXPECT_EQ(Id(0, 2), 3);
    EXPECT_EQ(Id(0, 1), 12);
}

TEST(DepthChart, LinebackerWithTheBetterRunScorePlaysTheLaterSlot) {
    // The linebackers 24 (rated 80) and 25 (70) take the first two linebacker slots, which
    // the quarterback at the head of the roster puts at slots 5 and 6.
    struct Case {
        float run_a, rush_a, run_b, rush_b;
        int slot_5, slot_6;
    } cases[] = {
        {90, 30, 60, 60, 25, 24},  // scores 80 against 40: exchanged
        {60, 90, 80, 30, 24, 25},  // 30 against 70: kept
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        const int positions[11] = {8, 9, 9, 8, 10, 10, 10, 11, 11, 12, 12};
        for (int s = 0; s < 11; ++s)
            Put(0, s, 20 + s, positions[s], s == 4 ? 80.0f : s == 5 ? 70.0f : 50.0f);
        Set_Player_Rating(0, 4, c.run_a, RATING_RUN_DEFENSE);
        Set_Player_Rating(0, 4, c.rush_a, RATING_PASS_RUSH);
        Set_Player_Rating(0, 5, c.run_b, RATING_RUN_DEFENSE);
        Set_Player_Rating(0, 5, c.rush_b, RATING_PASS_RUSH);
        Put(0, 11, 40, POS_K, 60.0f);
        Put(0, 12, 41, POS_P, 60.0f);
        Put(0, 13, 42, POS_QB, 60.0f);
        Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_DEFENSE, 0);
        EXPECT_EQ(Id(0, 0), 42) << "the offense leads the roster";
        EXPECT_EQ(Id(0, 5), c.slot_5) << c.run_a;
        EXPECT_EQ(Id(0, 6), c.slot_6) << c.run_a;
        EXPECT_EQ(Id(0, 7), 26);
    }
}

TEST(DepthChart, ReservesByPositionAndWorth) {
    Set_Up_Player_League(1);
    Put_Offense(0);
    Put(0, 11, 12, POS_WR, 60.0f);
    Put(0, 12, 13, POS_QB, 55.0f);
    Put(0, 13, 14, POS_WR, 75.0f);
    Put(0, 14, 15, POS_QB, 65.0f);
    Sort_Unit_Reserves(0, DEPTH_UNIT_OFFENSE);
    const int expected[4] = {15, 13, 14, 12};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Id(0, 11 + k), expected[k]) << k;
    EXPECT_EQ(Id(0, 0), 1) << "the starters stay";
}

TEST(DepthChart, ReturnersFromEligiblePositions) {
    Set_Up_Player_League(1);
    EXPECT_EQ(Find_Best_Returner(0, 0), 5) << "an empty roster keeps slot 5";
    EXPECT_EQ(Get_Player_Record(0, 0)->vital_stats[0], 0);
    Put_Offense(0);
    Set_Player_Rating(0, 1, 80.0f, RATING_KICK_RETURNS);   // a starter: 580 counts 435
    Put(0, 11, 12, POS_WR, 60.0f);
    Set_Player_Rating(0, 11, 70.0f, RATING_KICK_RETURNS);  // a reserve: 530
    Put(0, 12, 13, POS_QB, 99.0f);                         // never a returner
    Put(0, 13, 14, POS_CB, 60.0f);
    Set_Player_Rating(0, 13, 75.0f, RATING_PUNT_RETURNS);
    Auto_Set_Team_Returners(0);
    EXPECT_EQ(Get_Team_Returner(0, 0), 11);
    EXPECT_EQ(Get_Team_Returner(0, 1), 13);
}

TEST(DepthChart, ReturnerCheckReplacesOnlyAReturnerWhoCannotReturn) {
    // Kick returns: the reserve wide receiver in slot 11 is the best returner; the running
    // back in slot 1 is eligible too.
    struct Case {
        int stored, kept;
    } cases[] = {{1, 1}, {11, 11}, {0, 11} /* the quarterback */, {20, 11} /* an empty slot */};
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        Put_Offense(0);
        Put(0, 11, 12, POS_WR, 60.0f);
        Set_Player_Rating(0, 11, 90.0f, RATING_KICK_RETURNS);
        Set_Player_Rating(0, 11, 90.0f, RATING_PUNT_RETURNS);
        Set_Team_Returner(0, 0, c.stored);
        Set_Team_Returner(0, 1, 1);
        Check_Team_Returners(0);
        EXPECT_EQ(Get_Team_Returner(0, 0), c.kept) << c.stored;
        EXPECT_EQ(Get_Team_Returner(0, 1), 1) << "an eligible punt returner stays";
    }
}

TEST(DepthChart, WholeLeagueRefreshInFiveBatches) {
    Set_Up_Player_League(6);
    for (int team = 0; team < 6; ++team) {
        Put(team, 0, 10 * team + 1, POS_QB, 60.0f);
        Put(team, 1, 10 * team + 2, POS_QB, 90.0f);
        Put(team, 2, 10 * team + 3, POS_DE, 60.0f);
        Put(team, 3, 10 * team + 4, POS_K, 60.0f);
        Put(team, 4, 10 * team + 5, POS_LB, 60.0f);  // two healthy linebackers: nobody is created
        Put(team, 5, 10 * team + 6, POS_LB, 60.0f);
    }
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Open_Progress_Window("Depth Charts", 10);
    Auto_Set_All_Depth_Charts(0);
    EXPECT_EQ(Get_Headless_Progress().step, 5) << "one step a batch";
    Close_Progress_Window();
    for (int team = 0; team < 6; ++team)
        EXPECT_EQ(Id(team, 0), 10 * team + 2) << "team " << team << ", human-run or not";
}

TEST(DepthChart, UnitShortOfStartersTakesNobodyFromTheNextUnit) {
    Set_Up_Player_League(1);
    Put(0, 0, 1, POS_QB, 60.0f);
    Put(0, 1, 2, POS_WR, 60.0f);
    Put(0, 2, 3, POS_DE, 60.0f);
    Put(0, 3, 4, POS_LB, 60.0f);
    Put(0, 4, 5, POS_K, 60.0f);
    Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_OFFENSE, 0);
    Auto_Set_Unit_Depth_Chart(0, DEPTH_UNIT_SPECIAL_TEAMS, 0);
    const int expected[5] = {1, 2, 3, 4, 5};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(Id(0, s), expected[s]) << s;
}

TEST(DepthChart, WeeklyRefreshLeavesTeamsAloneInCommissionerMode) {
    Set_Up_Player_League(2);
    Put_Offense(0);
    Put(0, 11, 12, POS_QB, 90.0f);
    Put(FREE_AGENT_TEAM, 3, 50, POS_K, 60.0f);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Auto_Set_Computer_Depth_Charts(0);
    EXPECT_EQ(Id(0, 0), 1);
    EXPECT_EQ(Id(FREE_AGENT_TEAM, 0), 50) << "the pseudo-teams are compacted all the same";
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Auto_Set_Computer_Depth_Charts(0);
    EXPECT_EQ(Id(0, 0), 12);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Put(0, 12, 13, POS_QB, 95.0f);
    Auto_Set_Computer_Depth_Charts(0);
    EXPECT_EQ(Id(0, 0), 12) << "the user sets his own depth chart";
    Auto_Set_Team_Depth_Chart(0);
    EXPECT_EQ(Id(0, 0), 13) << "unless he asks for it";
}

namespace {
// The free agents released by team 0 (identifiers 100..299); the pool also tops itself up
// with new players after every release.
int Count_Released(int* position = nullptr) {
    int n = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        int id = Id(FREE_AGENT_TEAM, s);
        if (id >= 100 && id < 300) {
            ++n;
            if (position)
                *position = Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(s), VITAL_POSITION);
        }
    }
    return n;
}
}  // namespace

TEST(RosterMoves, TrimmingARosterThatReachesItsLastSlots) {
    Set_Up_Player_League(1);
    for (int s = 0; s < 99; ++s)
        Put(0, s, 100 + s, s % 13, 50.0f + static_cast<float>(s % 7));
    // Eight fullbacks and eight centers score 8 x 11 - 2 x 10 = 68, the most: the later
    // position, center, gives up a player.
    EXPECT_EQ(Find_Surplus_Position(0), POS_C);
    Trim_Computer_Roster(0);
    EXPECT_EQ(Get_Number_Of_Players(0), 98);
    int released_position = -1;
    ASSERT_EQ(Count_Released(&released_position), 1);
    EXPECT_EQ(released_position, POS_C);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Put(0, 98, 300, POS_QB, 50.0f);
    Trim_Computer_Roster(0);
    EXPECT_EQ(Get_Number_Of_Players(0), 99) << "a human team is never trimmed";
}

TEST(RosterMoves, MinimumHealthyPlayersAtEveryPosition) {
    const int minimum_roster = 39;
    struct Case {
        const char* name;
        int players;  // put at positions QB..S in turn
        int control, commissioner;
        int result, players_after, cuts;
    } cases[] = {
        {"a computer team without players", 0, CONTROL_COMPUTER, 0, 0, minimum_roster, 0},
        {"a human-run team", 0, CONTROL_HUMAN, 0, 0, 0, 0},
        {"Commissioner Mode", 0, CONTROL_COMPUTER, 1, 0, 0, 0},
        // No kicker and no punter, and more than 93 players: a cut before each new player.
        {"a crowded roster", 95, CONTROL_COMPUTER, 0, 0, 95, 2},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        for (int s = 0; s < c.players; ++s)
            Put(0, s, 100 + s, s % 13, 50.0f);
        Set_Team_Stat(0, TEAM_CONTROL, c.control);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        EXPECT_EQ(Fill_Minimum_Positions(0), c.result) << c.name;
        EXPECT_EQ(Get_Number_Of_Players(0), c.players_after) << c.name;
        if (c.players_after == 0)
            continue;
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
            EXPECT_GE(Count_Healthy_Position_Players(0, position), POSITION_MINIMUM_COUNT[position])
                << c.name << ", position " << position;
        EXPECT_EQ(Count_Released(), c.cuts) << c.name << ": the cuts go to the free agents";
        EXPECT_EQ(Fill_Minimum_Positions(0), 1) << c.name << ": nothing short any more";
    }

    // An injured player does not count towards the minimum.
    Set_Up_Player_League(1);
    Fill_Minimum_Positions(0);
    Set_Player_Vital_Stat(0, Get_Team_Uninjured_Position_Player(0, POS_K, 0), VITAL_WEEKS_OUT, 4);
    EXPECT_EQ(Fill_Minimum_Positions(0), 0);
    EXPECT_EQ(Get_Number_Of_Players(0), minimum_roster + 1);
    EXPECT_EQ(Count_Healthy_Position_Players(0, POS_K), 1);
}
