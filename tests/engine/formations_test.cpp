// Formations: the table's spots and names, who fills a slot (returners, resting
// quarterbacks, players short), the lineup on the field, and each side's formation for
// the kind of snap and the two calls.
#include <gtest/gtest.h>

#include <string>

#include "engine/formations.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
std::string Formation_Name(int formation) {
    char name[FORMATION_NAME_SIZE];
    Get_Formation_Name(name, formation);
    return name;
}

// A human-run team: nothing creates players behind the test's back.
void Set_Up_Roster(std::initializer_list<int> positions) {
    // Fills team 0 from slot 0 in the order given, with identifier 1000 + slot: the third position
    // listed sits in slot 2 as player 1002. Team 1 is left for the test to fill. Setting up the
    // league anew also clears the injuries of an earlier case.
    Set_Up_Player_League(2);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    int slot = 0;
    for (int position : positions) {
        Put_Player(0, slot, 1000 + slot, position);
        ++slot;
    }
}

void Injure(int team, int slot) {
    // Three weeks keeps a player out during the season. Out of season he still counts as healthy
    // in one check but not in the other, which the tests of computer teams depend on.
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_WEEKS_OUT, 3);
}
}  // namespace

TEST(Formations, CoordinatesAndNames) {
    struct Case {
        int formation, slot;
        double x, y;
    } cases[] = {
        {0, 0, 0, -1.6},     {0, 1, -0.01, -5},  {3, 5, 11.7, -1},    {8, 0, 0, -5},
        {41, 1, 1.7999999523162842, -5},         {29, 10, 2, 7},      {47, 3, 6, 2},
        {44, 0, 0, 14},      {38, 10, -13, 3},   {18, 2, -3.4, -3.31},
    };
    for (const Case& c : cases) {
        // Neither 99 appears in the table, so a coordinate the call failed to write would be
        // noticed.
        double x = 99, y = 99;
        Get_Formation_Coordinate(c.formation, c.slot, &x, &y);
        // Compared exactly, without a tolerance. That is why one row says 1.7999999523162842: it
        // is 1.8 rounded to a float and then widened, and a plain 1.8 would not match.
        EXPECT_EQ(x, c.x) << c.formation << "/" << c.slot;
        EXPECT_EQ(y, c.y) << c.formation << "/" << c.slot;
    }
    // A number below the table reads as formation 0's name, while one past the table, or a kicking
    // formation such as 39, gives an empty name.
    EXPECT_EQ(Formation_Name(-5), "'I' Formation");
    EXPECT_EQ(Formation_Name(3), "Pro Set");
    EXPECT_EQ(Formation_Name(38), "Goal Line");
    EXPECT_EQ(Formation_Name(39), "");
    EXPECT_EQ(Formation_Name(60), "");
}

TEST(Formations, OutOfRangeFormationIsLoggedAndStandsAtTheBall) {
    // The capture has to start before the call whose message it should hold.
    Logged_Lines log;
    // Starting from 5 shows that the bad formation really sets both coordinates to 0 and does not
    // leave them as they were.
    double x = 5, y = 5;
    Get_Formation_Coordinate(48, 3, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid nFormation in Get_Formation_Coordinate(48,3)"});
}

TEST(Formations, SlotPositionsAndShotgunSet) {
    struct Case {
        int formation, slot, position, depth;
    } cases[] = {
        {21, 0, POS_QB, 1},  {42, 0, POS_QB, 1}, {43, 1, POS_K, 0}, {44, 0, FORMATION_RETURNER, 0},
        {46, 0, FORMATION_RETURNER, 1}, {41, 8, POS_C, 1}, {27, 1, POS_LB, 1}, {16, 5, POS_WR, 4},
    };
    for (const Case& c : cases) {
        // The last argument picks what is returned: 0 the position, 1 the depth at it. Formation
        // 16, slot 5 thus asks for the fifth receiver, since depth counts from 0.
        EXPECT_EQ(Get_Formation_Slot_Position(c.formation, c.slot, 0), c.position) << c.formation;
        EXPECT_EQ(Get_Formation_Slot_Position(c.formation, c.slot, 1), c.depth) << c.formation;
    }
    const int shotgun[] = {8, 9, 10, 11, 12, 15, 17, 18, 19, 21, 41, 42, 43};
    int count = 0;
    // Goes one step beyond the table at both ends. The total of 13 and the 13 listed numbers
    // together prove that no other formation counts as shotgun.
    for (int f = -1; f <= NUMBER_OF_FORMATIONS; ++f)
        count += Is_Shotgun_Formation(f);
    EXPECT_EQ(count, 13);
    for (int f : shotgun)
        EXPECT_TRUE(Is_Shotgun_Formation(f)) << f;
}

TEST(Formations, ReturnerSlots) {
    // Slots: 0 QB, 1 RB, 2..4 WR, 5 K, 6 CB.
    struct Case {
        const char* what;
        int kick_returner, punt_returner;
        std::initializer_list<int> injured;
        // 0 asks for the kick returner and 1 for the punt returner.
        int kind;
        // With both returners hurt the choice is the third healthy receiver. Slots 2, 3 and 4 give
        // 4; once slot 2 is hurt as well only two are left, and the answer is NO_PLAYER rather
        // than one of them.
        INDEX expected;
    } cases[] = {
        {"the kick returner", 1, 6, {}, 0, 1},
        {"the punt returner", 1, 6, {}, 1, 6},
        {"kick returner hurt: the punt returner", 1, 6, {1}, 0, 6},
        {"both hurt: the third healthy receiver", 1, 6, {1, 6}, 0, 4},
        {"both hurt, a receiver too: still the third healthy one", 1, 6, {1, 6, 2}, 1, NO_PLAYER},
    };
    for (const Case& c : cases) {
        Set_Up_Roster({POS_QB, POS_RB, POS_WR, POS_WR, POS_WR, POS_K, POS_CB});
        Set_Team_Returner(0, KICK_RETURNER, c.kick_returner);
        Set_Team_Returner(0, PUNT_RETURNER, c.punt_returner);
        for (int slot : c.injured)
            Injure(0, slot);
        EXPECT_EQ(Find_Formation_Player(0, FORMATION_RETURNER, c.kind), c.expected) << c.what;
    }
}

TEST(Formations, SlotPlayersByDepthAndResting) {
    Set_Up_Roster({POS_QB, POS_QB, POS_QB, POS_RB, POS_WR, POS_WR});
    Injure(0, 0);
    // Depth counts healthy players only. With slot 0 hurt, slot 1 is depth 0, slot 2 is depth 1,
    // and depth 2 finds nobody.
    EXPECT_EQ(Find_Formation_Player(0, POS_QB, 0), 1) << "the first healthy quarterback";
    EXPECT_EQ(Find_Formation_Player(0, POS_QB, 1), 2);
    EXPECT_EQ(Find_Formation_Player(0, POS_QB, 2), NO_PLAYER) << "only two are healthy";
    EXPECT_EQ(Find_Formation_Player(0, POS_TE, 0), NO_PLAYER);
    EXPECT_EQ(Find_Formation_Slot_Player(0, FORMATION_PRO_SET, 0, 0), 1);
    // The last argument asks for the starter to be rested, which moves the quarterback's place one
    // deeper, from slot 1 to slot 2.
    EXPECT_EQ(Find_Formation_Slot_Player(0, FORMATION_PRO_SET, 0, 1), 2) << "the backup rests the starter";
    EXPECT_EQ(Find_Formation_Slot_Player(0, FORMATION_PRO_SET, 5, 1), 4) << "only the quarterback rests";
    // The holder's place already asks for the quarterback at depth 1, which is slot 2. Resting
    // must not move it deeper again, since no third healthy quarterback exists.
    EXPECT_EQ(Find_Formation_Slot_Player(0, FORMATION_FIELD_GOAL, 0, 1), 2) << "the holder stays";
}

// Out of season a player hurt for a few weeks still counts as healthy, but the lookup of
// an uninjured player passes him by: a computer team then fills the position.
TEST(Formations, ComputerTeamShortOfAHealthyPlayerIsFilled) {
    Logged_Lines log;
    Set_Up_Roster({POS_QB, POS_TE});
    // This has to follow Set_Up_Roster, which makes the team human-run; only a computer team gets
    // players created for it.
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    Injure(0, 1);
    INDEX tight_end = Find_Formation_Player(0, POS_TE, 0);
    ASSERT_NE(tight_end, NO_PLAYER);
    // Slots 0 and 1 were taken before the call, so a higher slot means a new player and not the
    // injured tight end.
    EXPECT_GT(tight_end, 1);
    EXPECT_EQ(Get_Player_Vital_Stat(0, tight_end, VITAL_POSITION), POS_TE);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Injure(0, tight_end);
    // Filling the team may have made more than one tight end, so all of them are hurt before the
    // human-run team is asked.
    for (int slot = 2; slot < PLAYERS_PER_TEAM; ++slot)
        if (Get_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_POSITION) == POS_TE)
            Injure(0, slot);
    EXPECT_EQ(Find_Formation_Player(0, POS_TE, 0), NO_PLAYER) << "a human-run team is left alone";
}

// A lineup roster reads the roster once; after a place it sent the long way (which here
// fills the computer team's position minimums) it must answer from the roster as it is
// now, as the one-place lookup does.
TEST(Formations, LineupRosterAnswersAsTheLookupAfterPlayersAreMade) {
    Logged_Lines log;
    Set_Up_Roster({POS_QB, POS_TE, POS_QB});
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    Injure(0, 1);
    // Built after the injury and the change of control, because it reads the roster at this point
    // and answers from that reading.
    Lineup_Roster roster(0);
    EXPECT_EQ(roster.Find_Player(POS_QB, 1), 2);
    // A position nobody holds gives NO_PLAYER without a fill. The tight end below is different:
    // one is on the roster and counts as healthy, but the lookup passes him by, and that sends the
    // request the long way.
    EXPECT_EQ(roster.Find_Player(POS_WR, 0), NO_PLAYER) << "no receiver yet";
    INDEX tight_end = roster.Find_Player(POS_TE, 0);
    // Slots 0 to 2 were in use, so the answer must be a newly made player.
    ASSERT_GT(tight_end, 2) << "a tight end was made";
    // The fill may have added players at other positions too, so an outdated reading would show up
    // as a difference somewhere in this sweep.
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
        for (int depth = 0; depth < 6; ++depth)
            EXPECT_EQ(roster.Find_Player(position, depth), Find_Formation_Player(0, position, depth))
                << position << "/" << depth;
    int fills = roster.Fills();
    EXPECT_GE(fills, 1);
    // Read after the sweep, which may itself have gone the long way, so that the check below sees
    // only the returner's request.
    int long_ways = roster.Long_Ways();
    EXPECT_EQ(roster.Find_Player(FORMATION_RETURNER, KICK_RETURNER), Find_Formation_Player(0, FORMATION_RETURNER, KICK_RETURNER));
    EXPECT_EQ(roster.Long_Ways(), long_ways + 1);
    EXPECT_EQ(roster.Fills(), fills) << "finding a returner fills nothing";
}

TEST(Formations, PlaceTwinsAskForTheSamePlaces) {
    const struct {
        int formation;
        int twin;
    } cases[] = {{0, 0}, {1, 0}, {3, 0}, {2, 2}, {8, 4}, {23, 22}, {29, 22}, {26, 25}, {FORMATION_KICKOFF, FORMATION_KICKOFF}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Formation_Place_Twin(c.formation), c.twin) << c.formation;
    for (int f = 0; f < NUMBER_OF_FORMATIONS; ++f) {
        int twin = Get_Formation_Place_Twin(f);
        // A twin is the formation itself or an earlier one, so work done in ascending order has
        // met the twin by the time it is needed.
        ASSERT_LE(twin, f);
        // Scrimmage and kicking formations must not share a twin, even if their slots happened to
        // ask for the same places.
        EXPECT_EQ(twin < FIRST_KICKING_FORMATION, f < FIRST_KICKING_FORMATION) << f;
        for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
            for (int which : {0, 1})
                EXPECT_EQ(Get_Formation_Slot_Position(twin, slot, which), Get_Formation_Slot_Position(f, slot, which))
                    << f << "/" << slot;
    }
}

namespace {
// Team 0 at home in a game whose offense (side 1) lines up in the pro set, none of team 0's
// pro-set places filled yet.
GAME_STRUCTURE Pro_Set_Game_With_Empty_Places() {
    GAME_STRUCTURE game{};
    // Team numbers and side numbers are crossed on purpose: side 1 is the home side, which is team
    // 0. Code that took a side index for a team number would look up the wrong roster.
    game.visitor = 1;
    game.home = 0;
    game.formation[1] = FORMATION_PRO_SET;
    for (int slot = 0; slot < FORMATION_SLOTS; ++slot)
        Set_Formation_Slot_Player(0, FORMATION_PRO_SET, slot, -1);
    return game;
}
}  // namespace

TEST(Formations, LineupGoesOnTheField) {
    Set_Up_Roster({POS_QB, POS_RB, POS_WR});
    Put_Player(1, 0, 2000, POS_QB);
    // The helper empties the places, so it must run before the lineup is entered.
    GAME_STRUCTURE game = Pro_Set_Game_With_Empty_Places();
    // The lineup holds player identifiers, while on_field holds roster slots: 1000 comes out as
    // slot 0 and 1002 as slot 2. An identifier found only on the other team, or an empty place,
    // gives NO_PLAYER.
    Set_Formation_Slot_Player(0, FORMATION_PRO_SET, 0, 1000);
    Set_Formation_Slot_Player(0, FORMATION_PRO_SET, 1, 1002);
    Set_Formation_Slot_Player(0, FORMATION_PRO_SET, 2, 2000);  // now on the other team
    Put_Formation_Players_On_Field(&game, 1);
    EXPECT_EQ(game.on_field[1][0], 0);
    EXPECT_EQ(game.on_field[1][1], 2);
    EXPECT_EQ(game.on_field[1][2], NO_PLAYER);
    EXPECT_EQ(game.on_field[1][3], NO_PLAYER);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_WORK_MARK), 1);
    // The player in slot 1 is on the roster but not in the lineup, so he must stay unmarked, as
    // must the other team's player whose place came out empty.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_WORK_MARK), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_WORK_MARK), 0);
}

TEST(Formations, FieldFollowsTheLineupTheRosterAndTheLookupTable) {
    Set_Up_Roster({POS_QB, POS_RB, POS_WR});
    GAME_STRUCTURE game = Pro_Set_Game_With_Empty_Places();
    Set_Formation_Slot_Player(0, FORMATION_PRO_SET, 0, 1000);
    Rebuild_Player_ID_Hash();
    // The game is captured by reference, so each call sees the changes made since the last one,
    // including the swap of home and visitor at the end.
    auto field = [&game] {
        Put_Formation_Players_On_Field(&game, 1);
        return game.on_field[1][0];
    };
    EXPECT_EQ(field(), 0);
    Set_Formation_Slot_Player(0, FORMATION_PRO_SET, 0, 1002);
    EXPECT_EQ(field(), 2) << "another identifier in the place";
    // The identifier is taken from slot 2 before slot 5 gets it, and the table is not rebuilt in
    // between: the answer has to follow the move all the same.
    Set_Player_Vital_Stat(0, 2, VITAL_PLAYER_ID, 0);
    Put_Player(0, 5, 1002, POS_WR);
    EXPECT_EQ(field(), 5) << "the player moved to another slot";
    // A second holder of the identifier: the table names the one entered last.
    Put_Player(0, 8, 1002, POS_WR);
    // A second holder alone changes nothing; slot 8 is named only after the rebuild below.
    EXPECT_EQ(field(), 5);
    Rebuild_Player_ID_Hash();
    EXPECT_EQ(field(), 8) << "the rebuilt table names the other holder";
    Set_Player_Vital_Stat(0, 8, VITAL_PLAYER_ID, 0);
    Set_Player_Vital_Stat(0, 5, VITAL_PLAYER_ID, 0);
    // The table is not rebuilt here, so an entry still pointing at slot 8 must be checked against
    // the player who is there now.
    EXPECT_EQ(field(), NO_PLAYER) << "nobody holds it any more";
    game.home = 1;
    game.visitor = 0;
    EXPECT_EQ(field(), NO_PLAYER) << "the other team's lineup";
}

TEST(Formations, FormationsOfASnap) {
    struct Case {
        const char* what;
        int down, offensive_call, defensive_call;
        int offense, defense;
    } cases[] = {
        {"kickoff", 8, NORMAL_KICKOFF_PLAY, -1, 39, 44},
        {"onside kickoff", 8, ONSIDE_KICK_PLAY, -1, 40, 44},
        {"surprise onside kicks from 40 though its record names 39", 8, 3, -1, 40, 44},
        {"special-teams call 12 is the onside kick", 8, 12, -1, 40, 44},
        {"free kick", 9, 0, -1, 39, 44},
        {"kicked try", 11, HARD_CODED_FIELD_GOAL_PLAY, 20, 43, 47},
        {"try from scrimmage keeps the playbook formations", 11, 5, 13, 7, 37},
        {"punt", 3, HARD_CODED_PUNT_PLAY, 20, 41, 46},
        {"field goal", 3, HARD_CODED_FIELD_GOAL_PLAY, 20, 42, 47},
        {"fake field goal", 3, FAKE_FIELD_GOAL_PLAY, 20, 42, 22},
        {"a play from scrimmage", 0, 27, 2, 8, 25},
    };
    Set_Up_Player_League(2);
    for (const Case& c : cases) {
        // The offense is side 1, so its formation is read from formation[1] and the defense's from
        // formation[0].
        GAME_STRUCTURE game{};
        game.visitor = 0;
        game.home = 1;
        game.offense = 1;
        // Both teams play the default playbook.
        for (int team = 0; team < 2; ++team) {
            // Calls from scrimmage take their formation from the playbook record, so the books
            // must hold known plays: on a try, offensive call 5 gives 7 and defensive call 13
            // gives 37. Kicks replace these by fixed formations.
            for (int p = 0; p < STORED_OFFENSIVE_PLAYS; ++p)
                Get_Offensive_Playbook(team)->plays[p] = *Get_Default_Offensive_Play(p);
            for (int p = 0; p < DEFENSIVE_PLAYS; ++p)
                Get_Defensive_Playbook(team)->plays[p] = *Get_Default_Defensive_Play(p);
        }
        game.situation = c.down;
        game.current_play.offensive_play = static_cast<int8_t>(c.offensive_call);
        game.current_play.defensive_play = static_cast<int8_t>(c.defensive_call);
        // The defense reacts to the kind of kick as well as its own call. With defensive call 20 a
        // real field goal is met by formation 47, but the fake, with the same offensive formation
        // 42, leaves the defense in its playbook formation 22.
        Set_Play_Formations(&game);
        EXPECT_EQ(game.formation[1], c.offense) << c.what;
        EXPECT_EQ(game.formation[0], c.defense) << c.what;
    }
}
