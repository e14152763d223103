// Moves between rosters and the free agents: a player placed behind the last of his unit
// with his returner duties and numbers kept straight, retirement and release through the
// same move, the free agent fit to sign, the one cut of a crowded roster or a full pool,
// and the minimum at every position filled from the pool before anyone new is made.
#include <gtest/gtest.h>

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/roster_moves.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/team.h"
#include "tests/support/test_players.h"

namespace {

// Returns a player's identifier, not his slot; the tests compare identifiers because slots shift
// as rosters open and close up.
int Id(int team, int slot) {
    return Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot));
}

// The number goes straight into the record after Put_Player, which takes none, so a later
// Put_Player on the slot would have to be followed by the number again.
void Put_Numbered(int team, int slot, int id, int position, int number) {
    Put_Player(team, slot, id, position);
    Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot))->uniform_number = static_cast<uint8_t>(number);
}

void Set_Weeks_Out(int team, int slot, int weeks) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_WEEKS_OUT, weeks);
}

// Team 0: QB 1, WR 2, LB 3, CB 4, K 5 (numbers 10..14), the receiver returning kicks and
// the cornerback punts. Free agents: LB 20 wearing 12 (taken by the LB), P 21 wearing 30,
// QB 22 wearing 40.
void Set_Up_Two_Rosters() {
    // Starting from a fresh league lets a test call this once per case; each move changes both
    // rosters, so a case can't reuse what the last one left.
    Set_Up_Player_League(1);
    const int positions[5] = {POS_QB, POS_WR, POS_LB, POS_CB, POS_K};
    for (int s = 0; s < 5; ++s)
        Put_Numbered(0, s, 1 + s, positions[s], 10 + s);
    // Returners are stored as slots, not identifiers: slot 1 is player 2, slot 3 is player 4.
    // Whatever shifts a roster must shift these as well.
    Set_Team_Returner(0, 0, 1);
    Set_Team_Returner(0, 1, 3);
    Put_Numbered(FREE_AGENT_TEAM, 0, 20, POS_LB, 12);
    Put_Numbered(FREE_AGENT_TEAM, 1, 21, POS_P, 30);
    Put_Numbered(FREE_AGENT_TEAM, 2, 22, POS_QB, 40);
}

// Looks through every slot instead of stopping at the player count, so a player behind a gap would
// still be found.
bool In_Pool(int id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Id(FREE_AGENT_TEAM, s) == id)
            return true;
    return false;
}

}  // namespace

// The newcomer's slot pushes back everyone behind it. The quarterback goes in at slot 2, so the
// cornerback moves from 3 to 4 and the punt returner's entry with him, while the kick returner in
// slot 1 stays. The linebacker goes in at 4 and the punter at 5, behind both returners, so {1, 3}
// holds.
TEST(FreeAgents, PlayerJoinsBehindTheLastOfHisUnit) {
    struct Case {
        const char* name;
        int pool_slot, expected_slot;
        int roster[6];  // ids of team 0 afterwards
        int returners[2];
    } cases[] = {
        {"a linebacker after the defense", 0, 4, {1, 2, 3, 4, 20, 5}, {1, 3}},
        {"a punter after the kicker", 1, 5, {1, 2, 3, 4, 5, 21}, {1, 3}},
        {"a quarterback after the offense", 2, 2, {1, 2, 22, 3, 4, 5}, {1, 4}},
    };
    for (const Case& c : cases) {
        Set_Up_Two_Rosters();
        // Read before the move: afterwards the pool has closed up and this slot may hold someone
        // else.
        int id = Id(FREE_AGENT_TEAM, c.pool_slot);
        EXPECT_EQ(Add_Player_To_Team(0, FREE_AGENT_TEAM, c.pool_slot), c.expected_slot) << c.name;
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(Id(0, s), c.roster[s]) << c.name << ", slot " << s;
        EXPECT_EQ(Get_Team_Returner(0, 0), c.returners[0]) << c.name;
        EXPECT_EQ(Get_Team_Returner(0, 1), c.returners[1]) << c.name << ": a returner follows his player";
        EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 2) << c.name << ": the pool closes up";
        for (int s = 0; s < 2; ++s)
            EXPECT_NE(Id(FREE_AGENT_TEAM, s), id) << c.name;
        // Nobody on the team wears the newcomer's number twice.
        int number = Get_Player_Record(0, static_cast<INDEX>(c.expected_slot))->uniform_number;
        // The linebacker arrives wearing 12, which player 3 already has, so he needs another
        // number. A zero would pass the duplicate check below, hence this check first.
        EXPECT_NE(number, 0) << c.name;
        for (int s = 0; s < 6; ++s)
            if (s != c.expected_slot)
                EXPECT_NE(Get_Player_Record(0, static_cast<INDEX>(s))->uniform_number, number) << c.name;
    }
    // Set up again because the last case left its quarterback on team 0. The punter's 30 clashes
    // with none of 10 to 14.
    Set_Up_Two_Rosters();
    Add_Player_To_Team(0, FREE_AGENT_TEAM, 1);
    EXPECT_EQ(Get_Player_Record(0, 5)->uniform_number, 30) << "a free number is kept";
}

// The universe value at index 5 decides whether joining a team gives the player a season line; -1
// stands for no line.
TEST(FreeAgents, SeasonLineOnlyOnceLinesAreInUse) {
    for (int in_use : {0, 1}) {
        Set_Up_Two_Rosters();
        Set_Universe_Short(5, in_use);
        int slot = Add_Player_To_Team(0, FREE_AGENT_TEAM, 0);
        const PLAYER_STRUCTURE* p = Get_Player_Record(0, static_cast<INDEX>(slot));
        if (in_use == 0) {
            EXPECT_EQ(p->current_season_line, -1) << "a new game's shuffle makes no lines";
            continue;
        }
        // Must stop the test here: if no line was made, the comparisons below could match -1 with
        // -1 and pass.
        ASSERT_NE(p->current_season_line, -1);
        EXPECT_EQ(p->season_links[0], p->current_season_line);
        EXPECT_EQ(Get_Current_Season_Line(0, static_cast<INDEX>(slot)), p->current_season_line);
    }
}

// These steps build on each other: team 0 goes from five players to four by retirement, to three
// by release, and is then filled up.
TEST(FreeAgents, SameTeamRetirementReleaseAndAFullRoster) {
    Set_Up_Two_Rosters();
    EXPECT_EQ(Add_Player_To_Team(0, 0, 3), 3);
    EXPECT_EQ(Id(0, 3), 4) << "a move to his own team changes nothing";

    Set_User_Preference(PREFERENCE_USER_TEAM, 0);
    Clear_Headless_Messages();
    // Team 41 as the destination means retirement. It returns 255, as the refused move onto a full
    // roster does below, so only the player counts and the message tell the two apart.
    EXPECT_EQ(Add_Player_To_Team(41, 0, 1), 255);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Retiring Player");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "F2 L2 is retiring from football at the age of 21.");
    EXPECT_EQ(Get_Number_Of_Players(0), 4);
    EXPECT_EQ(Id(0, 1), 3) << "a retired player's roster closes up";
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 3) << "and he is nowhere";

    EXPECT_EQ(Add_Player_To_Team(FREE_AGENT_TEAM, 0, 0), 0);
    EXPECT_TRUE(In_Pool(1)) << "released";
    EXPECT_EQ(Get_Number_Of_Players(0), 3);

    // Three players remain in slots 0 to 2, so filling from slot 3 leaves no gap and no free slot.
    for (int s = 3; s < PLAYERS_PER_TEAM; ++s)
        Put_Player(0, s, 100 + s, POS_S);
    int pool = Get_Number_Of_Players(FREE_AGENT_TEAM);
    EXPECT_EQ(Add_Player_To_Team(0, FREE_AGENT_TEAM, 0), 255);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), pool) << "nothing moves onto a full roster";
}

TEST(FreeAgents, FitToSignAndTheCutOfACrowdedRoster) {
    Set_Up_Player_League(1);
    Put_Player(FREE_AGENT_TEAM, 0, 20, POS_K);
    Put_Player(FREE_AGENT_TEAM, 1, 21, POS_K);
    Put_Player(FREE_AGENT_TEAM, 2, 22, POS_P);
    Set_Weeks_Out(FREE_AGENT_TEAM, 1, 3);
    // With both kickers fit the search returns slot 1, not 0, so the later one in the pool wins;
    // in week 0 the hurt one is passed over and slot 0 is left.
    struct Case {
        int week, kicker;
    } cases[] = {{0, 0}, {100, 1}};  // in season a hurt kicker cannot sign; in the off-season he heals in time
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        EXPECT_EQ(Find_Free_Agent_At_Position(POS_K), c.kicker) << "week " << c.week;
    }
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    EXPECT_EQ(Find_Free_Agent_At_Position(POS_QB), 255);

    // Positions 0 to 12, four players each: 52 in all, one above the 51 at which the cut stops.
    for (int s = 0; s < 52; ++s)
        Put_Player(0, s, 100 + s, s % 13);
    EXPECT_EQ(Release_Surplus_Player(0), 1);
    EXPECT_EQ(Get_Number_Of_Players(0), 51);
    // Counts whoever arrived in the pool, so the test doesn't depend on which of the 52 is cut.
    int released = 0;
    for (int id = 100; id < 152; ++id)
        released += In_Pool(id);
    EXPECT_EQ(released, 1) << "a league team releases";
    EXPECT_EQ(Release_Surplus_Player(0), 0) << "never down to 51";

    // A full pool retires its cut, which frees its last slot.
    for (int s = 4; s < PLAYERS_PER_TEAM; ++s)
        Put_Player(FREE_AGENT_TEAM, s, 200 + s, s % 15);
    EXPECT_EQ(Release_Surplus_Player(FREE_AGENT_TEAM), 1);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 99);
    // A direct release isn't bound by the floor of 51: team 0 drops to 50, and the pool takes him
    // in the slot its own cut freed.
    Release_Player_To_Free_Agents(0, 0);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 100);
    EXPECT_EQ(Get_Number_Of_Players(0), 50);
}

TEST(FreeAgents, MinimumsSignFreeAgentsBeforeMakingPlayers) {
    Set_Up_Player_League(1);
    // A roster full but for the kickers; the pool holds a kicker and a punter who is hurt.
    Fill_Minimum_Positions(0);
    // Runs from the back because a removal closes up the roster; going forward would skip the
    // player who slides into the emptied slot.
    for (int s = Get_Number_Of_Players(0) - 1; s >= 0; --s)
        if (Get_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_POSITION) >= POS_K)
            Remove_Player_And_Lines(0, static_cast<INDEX>(s));
    int players = Get_Number_Of_Players(0);
    // Removing slot 0 repeatedly empties the pool because the next player moves up into it each
    // time.
    while (Get_Number_Of_Players(FREE_AGENT_TEAM) > 0)
        Remove_Player_And_Lines(FREE_AGENT_TEAM, 0);
    Put_Player(FREE_AGENT_TEAM, 0, 900, POS_K);
    Put_Player(FREE_AGENT_TEAM, 1, 901, POS_P);
    Set_Weeks_Out(FREE_AGENT_TEAM, 1, 5);

    EXPECT_EQ(Fill_Minimum_Positions(0), 0);
    // Two more players but only one from the pool: the kicker signs and the punter is made. The
    // healthy counts below confirm that the new punter can play.
    EXPECT_EQ(Get_Number_Of_Players(0), players + 2);
    EXPECT_EQ(Count_Healthy_Position_Players(0, POS_K), 1);
    EXPECT_EQ(Count_Healthy_Position_Players(0, POS_P), 1);
    ASSERT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 1) << "the kicker signed";
    EXPECT_EQ(Id(FREE_AGENT_TEAM, 0), 901) << "the hurt punter stays; a new one is made";
    EXPECT_EQ(Id(0, 0), 900) << "with no special teams player yet the kicker goes first";
}
