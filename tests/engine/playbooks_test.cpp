// Playbook records: the region layout, the built-in plays every team shares, the
// special-teams plays, the route and role tables and the accessors' refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/structure.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
std::string Play_Name(int team, int play) {
    char name[PLAY_NAME_SIZE];
    Get_Offensive_Play_Name(team, play, name);
    return name;
}

std::string Play_Description(int team, int play) {
    char text[PLAY_DESCRIPTION_SIZE];
    Get_Offensive_Play_Description(team, play, text);
    return text;
}

// Copies only the plays a team stores itself. The built-in ones beyond them come from a shared
// table, and a league fresh from setup has no stored plays until this runs.
void Load_Default_Offense(int team) {
    for (int p = 0; p < STORED_OFFENSIVE_PLAYS; ++p)
        Get_Offensive_Playbook(team)->plays[p] = *Get_Default_Offensive_Play(p);
}
}  // namespace

// Pins the byte layout, so moving a field or changing a record size fails here even if getters and
// setters still agree. An offensive play takes 228 bytes after a 192-byte header, with the
// formation at 64, the carrier at 72 and the routes from 80; a defensive one takes 240 after 96,
// with the roles from 68. Route 3 of play 7 is thus at 192 + 1596 + 80 + 12 = 1880.
TEST(Playbooks, FieldsSitAtTheirRegionOffsets) {
    Set_Up_Player_League(2);
    Load_Default_Offense(1);
    Set_Offensive_Play_Route(1, 7, 3, 29);
    Set_Offensive_Play_Ball_Carrier(1, 7, 4);
    Set_Defensive_Play_Role(1, 12, 10, 17);
    const uint8_t* offense = Universe.teams[1].offensive_playbook;
    const uint8_t* defense = Universe.teams[1].defensive_playbook;
    int32_t value;
    // Copied out byte by byte because the region is a plain byte array, which must not be read
    // through an int32_t pointer.
    std::memcpy(&value, offense + 192 + 7 * 228 + 80 + 3 * 4, 4);
    EXPECT_EQ(value, 29);
    std::memcpy(&value, offense + 192 + 7 * 228 + 72, 4);
    EXPECT_EQ(value, 5) << "the carrier field is the slot + 1";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(offense + 192 + 7 * 228)), "Pistol 21 Draw");
    EXPECT_EQ(offense[192 + 7 * 228 + 64], 18) << "formation byte";
    std::memcpy(&value, defense + 96 + 12 * 240 + 68 + 10 * 4, 4);
    EXPECT_EQ(value, 17);
    // The getters must undo whatever the stored form adds: the carrier written as 5 comes back as
    // 4.
    EXPECT_EQ(Get_Offensive_Play_Route(1, 7, 3), 29);
    EXPECT_EQ(Get_Offensive_Play_Ball_Carrier(1, 7), 4);
    EXPECT_EQ(Get_Defensive_Play_Role(1, 12, 10), 17);
}

// Team 0 has its plays loaded and team 1 has none, so equal names show that neither playbook is
// consulted for this range.
TEST(Playbooks, BuiltInPlaysAreSharedAndFixed) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Load_Default_Offense(0);
    for (int play = FIRST_BUILT_IN_PLAY; play < OFFENSIVE_PLAYS; ++play) {
        EXPECT_EQ(Play_Name(0, play), Play_Name(1, play)) << play;
        EXPECT_EQ(Play_Name(0, play), Play_Name(DEFAULT_PLAYBOOK, play)) << play;
        EXPECT_EQ(Get_Offensive_Play_Type(1, play), Get_Offensive_Play_Type(DEFAULT_PLAYBOOK, play)) << play;
    }
    EXPECT_EQ(Play_Name(1, KNEEL_DOWN_PLAY), "Kneel Down");
    EXPECT_EQ(Get_Offensive_Play_Type(1, HARD_CODED_PUNT_PLAY), PLAY_PUNT);
    EXPECT_EQ(Get_Offensive_Play_Formation(1, HARD_CODED_FIELD_GOAL_PLAY), 42);
    // A refused carrier is reported through the return value 0 and leaves no log line, unlike the
    // refused routes and roles below. The default playbook is as fixed as the built-in plays.
    EXPECT_EQ(Set_Offensive_Play_Ball_Carrier(0, KNEEL_DOWN_PLAY, 3), 0);
    EXPECT_EQ(Set_Offensive_Play_Ball_Carrier(DEFAULT_PLAYBOOK, 3, 3), 0);
    EXPECT_EQ(Get_Offensive_Play_Ball_Carrier(0, KNEEL_DOWN_PLAY), 0);
    Set_Offensive_Play_Route(0, 57, 4, 2);
    Set_Offensive_Play_Route(0, 3, 5, 2);
    EXPECT_EQ(Get_Offensive_Play_Route(0, 57, 4), 17);
    // Receivers run from 0 to 4. Asking for number 5 returns -1 and logs a line of its own, which
    // is why the list below has an entry for a getter.
    EXPECT_EQ(Get_Offensive_Play_Route(0, 3, 5), -1);
    Set_Defensive_Play_Role(0, 3, 11, 2);
    // Square brackets in a message mark the argument that was refused; the order follows the calls
    // above.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Invalid nPlay in Set_Offensive_Play_Route(0, [57], 4, 2)",
                                "Invalid nReceiver in Set_Offensive_Play_Route(0, 3, [5], 2)",
                                "Invalid nReceiver in Get_Offensive_Play_Route(0, 3, [5])",
                                "Invalid nPlayer in Set_Defensive_Play_Role(0, 3, [11], 2)",
                            }));
}

// The classes are not complements: a kneel-down and a punt are neither run nor pass, so "not a
// run" must not be taken for a pass. Draws and end arounds count as runs, rollouts and bootlegs as
// both pass and option. Numbers past either end of the playbook get type -1 and belong to no
// class.
TEST(Playbooks, PlayClassesAndCallsOutOfRange) {
    struct Case {
        int play;
        int type, run, pass, option, kneel;
    } cases[] = {
        {0, PLAY_RUSH, 1, 0, 0, 0},        {7, PLAY_DRAW, 1, 0, 0, 0},   {20, PLAY_PASS, 0, 1, 0, 0},
        {50, PLAY_ROLLOUT, 0, 1, 1, 0},    {51, PLAY_BOOTLEG, 0, 1, 1, 0}, {52, PLAY_END_AROUND, 1, 0, 0, 0},
        {54, PLAY_KNEEL_DOWN, 0, 0, 0, 1}, {58, PLAY_PUNT, 0, 0, 0, 0},  {60, -1, 0, 0, 0, 0},
        {-1, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Offensive_Play_Type(DEFAULT_PLAYBOOK, c.play), c.type) << c.play;
        EXPECT_EQ(Is_Run_Play(DEFAULT_PLAYBOOK, c.play), c.run) << c.play;
        EXPECT_EQ(Is_Pass_Play(DEFAULT_PLAYBOOK, c.play), c.pass) << c.play;
        EXPECT_EQ(Is_Option_Pass_Play(DEFAULT_PLAYBOOK, c.play), c.option) << c.play;
        EXPECT_EQ(Is_Kneel_Down_Play(DEFAULT_PLAYBOOK, c.play), c.kneel) << c.play;
    }
}

TEST(Playbooks, ValidPlaysNeedATeamInUseAndAName) {
    Set_Up_Player_League(2);
    Load_Default_Offense(0);
    EXPECT_TRUE(Is_Valid_Offensive_Play(0, 10));
    // An empty name is what marks a stored slot as unused; the rest of the record is not touched
    // here.
    Get_Offensive_Playbook(0)->plays[10].name[0] = '\0';
    EXPECT_FALSE(Is_Valid_Offensive_Play(0, 10));
    EXPECT_TRUE(Is_Valid_Offensive_Play(1, KNEEL_DOWN_PLAY)) << "built-in plays serve a team without plays";
    EXPECT_FALSE(Is_Valid_Offensive_Play(1, 3));
    EXPECT_FALSE(Is_Valid_Offensive_Play(DEFAULT_PLAYBOOK, 3)) << "the default playbook is no team";
    EXPECT_FALSE(Is_Valid_Offensive_Play(5, KNEEL_DOWN_PLAY)) << "a free league slot";
    EXPECT_FALSE(Is_Valid_Defensive_Play(1, 0));
    Get_Defensive_Playbook(1)->plays[0] = *Get_Default_Defensive_Play(0);
    EXPECT_TRUE(Is_Valid_Defensive_Play(1, 0));
    // Defensive plays are numbered 0 to 29, so 30 is the first number out of range.
    EXPECT_FALSE(Is_Valid_Defensive_Play(1, 30));
}

// The kick is 17 yards longer than the distance to the goal in 2020, 20 + 17 = 37, but only 7
// longer in 1973: the goal posts stood on the goal line until they were moved to the back of the
// ten-yard end zone in 1974.
TEST(Playbooks, FieldGoalDescribesItsDistance) {
    EXPECT_EQ(Play_Description(DEFAULT_PLAYBOOK, HARD_CODED_FIELD_GOAL_PLAY), "") << "no game running";
    GAME_STRUCTURE game{};
    game.to_goal = 20;
    game.year = 2020;
    // The description finds the distance and the year through this global pointer. It refers to
    // the local record itself, so the later change of year takes effect without setting it again.
    Set_Current_Game(&game);
    EXPECT_EQ(Play_Description(3, HARD_CODED_FIELD_GOAL_PLAY), "37-Yard Field Goal Attempt");
    game.year = 1973;
    EXPECT_EQ(Play_Description(3, HARD_CODED_FIELD_GOAL_PLAY), "27-Yard Field Goal Attempt");
    // Must happen before the local game goes out of scope, or later tests would read through a
    // dangling pointer.
    Set_Current_Game(nullptr);
    EXPECT_EQ(Play_Description(DEFAULT_PLAYBOOK, FAKE_PUNT_RUN_PLAY), "The punter tucks the ball and runs to the right.");
}

// Call 12 is a second number for the onside kick. The surprise version keeps formation 39 of the
// normal kickoff, so only its type sets it apart. A call without a play, such as 7, has an empty
// name and is invalid, yet still answers with a type, a formation and a route.
TEST(Playbooks, SpecialTeamsPlays) {
    struct Case {
        int call;
        const char* name;
        int type, formation;
    } cases[] = {
        {0, "Normal Kickoff", PLAY_KICKOFF, 39}, {1, "Squib Kick", PLAY_KICKOFF, 39},
        {2, "Onside Kick", PLAY_ONSIDE_KICK, 40}, {3, "Surprise Onside", PLAY_ONSIDE_KICK, 39},
        {12, "Onside Kick", PLAY_ONSIDE_KICK, 40}, {7, "", PLAY_RUSH, 3},
    };
    for (const Case& c : cases) {
        char name[PLAY_NAME_SIZE];
        Get_Kickoff_Play_Name(c.call, name);
        EXPECT_STREQ(name, c.name) << c.call;
        EXPECT_EQ(Get_Kickoff_Play_Type(c.call), c.type) << c.call;
        EXPECT_EQ(Get_Kickoff_Play_Formation(c.call), c.formation) << c.call;
        EXPECT_EQ(Is_Valid_Kickoff_Play(c.call), c.name[0] != '\0') << c.call;
    }
    EXPECT_EQ(Get_Kickoff_Play_Route(3, 0), 7);
    EXPECT_EQ(Get_Kickoff_Play_Route(7, 3), 41);
}

TEST(Playbooks, RouteTable) {
    struct Case {
        int route;
        const char* name;
        int group, average;
    } cases[] = {
        {0, "(0) Hitch", 0, 2},     {9, "(9) Go", 0, 31},       {11, "Screen", 1, -2},
        {46, "Fake Reverse", 2, -8}, {54, "Rush Route", 0, 0},   {56, "Run Option", 1, -3},
        {57, "", 0, 0},
    };
    for (const Case& c : cases) {
        char name[32];
        Get_Route_Name(c.route, name);
        EXPECT_STREQ(name, c.name) << c.route;
        EXPECT_EQ(Get_Route_Group(c.route), c.group) << c.route;
        EXPECT_EQ(Get_Route_Depth_Average(c.route), c.average) << c.route;
    }
    FIELD_POINT start, end;
    // The two ends coincide: this route has no further point for segment 2, so the segment has no
    // length.
    Get_Route_Segment(6, 2, &start, &end);
    EXPECT_EQ(start.x, -2);
    EXPECT_EQ(start.y, 10);
    EXPECT_EQ(end.x, -2);
    EXPECT_EQ(end.y, 10);
    Get_Route_Segment(9, 1, &start, &end);
    EXPECT_EQ(start.y, 13) << "segment 1 of the go starts where segment 0 ended";
    EXPECT_EQ(end.y, 13) << "an empty point ends the segment where it starts";
    Get_Route_Segment(2, 0, &start, &end);
    EXPECT_EQ(start.x, 0);
    EXPECT_EQ(end.x, -0.1);
    // Even holes lie on the positive side and odd ones on the negative, in pairs at 1, 3, 5, 7 and
    // 9 yards: holes 4 and 5 give 5 and -5, since 4 / 2 * 2 + 1 = 5. The loop runs one past each
    // end, where the offset is 0.
    for (int hole = -1; hole <= 10; ++hole)
        EXPECT_EQ(Get_Run_Hole_Offset(hole), hole < 0 || hole > 9 ? 0 : (hole % 2 ? -1 : 1) * (hole / 2 * 2 + 1)) << hole;
}

// The check only complains: route 31 still returns its flag with NEW_PATH set, and since it is
// asked for twice the same line is logged twice.
TEST(Playbooks, SegmentFlagsAndTheirChecks) {
    Logged_Lines log;
    EXPECT_EQ(Get_Pass_Route_Segment_Flag(31, 0), SEGMENT_HITCH | SEGMENT_NEW_PATH);
    // The same value as a plain number, which fixes the bits themselves and not just the names.
    EXPECT_EQ(Get_Pass_Route_Segment_Flag(31, 0), 0x402);
    EXPECT_EQ(Get_Pass_Route_Segment_Flag(10, 1), SEGMENT_WIGGLE | SEGMENT_NEW_PATH) << "allowed after segment 0";
    EXPECT_EQ(Get_Pass_Route_Segment_Flag(47, 2), SEGMENT_ARROW | SEGMENT_DOTTED_LINE);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>(
                                2, "NEW_PATH is not allowed at the start of a route in Get_Pass_Route_Segment_Flag(31,0)")));
}

TEST(Playbooks, RoleTable) {
    char name[32];
    Get_Role_Name(6, name);
    EXPECT_STREQ(name, "Plug The Gap");
    FIELD_POINT p = Get_Role_Point(1, 1);
    EXPECT_EQ(p.x, 1);
    EXPECT_EQ(p.y, static_cast<double>(-3.3f)) << "roles are read back in single precision";
    // Widening the float -3.3f to double does not give the double -3.3, so comparing against the
    // plain literal would fail.
    EXPECT_NE(p.y, -3.3);
    EXPECT_EQ(Get_Role_Segment_Flag(7, 1), SEGMENT_ALT_SEGMENT);
    // The rows stand at the edges of the bands: 0 to 3 rush, 4 to 7 front, 8 to 18 coverage, with
    // 12 to 18 also counted as man or double. Role 19 belongs to none.
    struct Case {
        int role, rush, front, coverage, man;
    } cases[] = {
        {0, 1, 0, 0, 0}, {3, 1, 0, 0, 0}, {4, 0, 1, 0, 0}, {7, 0, 1, 0, 0}, {8, 0, 0, 1, 0},
        {11, 0, 0, 1, 0}, {12, 0, 0, 1, 1}, {18, 0, 0, 1, 1}, {19, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Rush_Role(c.role), c.rush) << c.role;
        EXPECT_EQ(Is_Front_Role(c.role), c.front) << c.role;
        EXPECT_EQ(Is_Coverage_Role(c.role), c.coverage) << c.role;
        EXPECT_EQ(Is_Man_Or_Double_Role(c.role), c.man) << c.role;
    }
}

TEST(Playbooks, UsageCountersClearByPlay) {
    Set_Up_Player_League(2);
    OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(1);
    DEFENSIVE_PLAYBOOK* defense = Get_Defensive_Playbook(1);
    // Fills every counter with a nonzero byte in one sweep, which depends on the tables following
    // usage_yards without a gap. The 300 is 60 plays by 5 columns, and the defense's 180 is 30 by
    // 6; a new or resized counter changes these sums.
    std::memset(offense->usage_yards, 7, sizeof offense->usage_yards + sizeof offense->usage_plays + 4 * 300);
    std::memset(defense->usage_yards, 7, 2 * 360 + 4 * 180);
    offense->notes[0] = 'x';
    // The second argument picks the playbook, 0 for offense and 1 for defense. The last play is
    // cleared and the last column of the play before it is read, so a clear that starts too early
    // shows up.
    Clear_Play_Usage_Entry(1, 0, 59);
    EXPECT_EQ(offense->usage_yards[59][4], 0);
    EXPECT_EQ(offense->usage_first_downs[59][0], 0);
    EXPECT_NE(offense->usage_first_downs[58][4], 0);
    Clear_Play_Usage_Entry(1, 1, 29);
    EXPECT_EQ(defense->usage_first_downs[29][5], 0);
    EXPECT_NE(defense->usage_first_downs[28][5], 0);
    Clear_All_Play_Usage();
    EXPECT_EQ(offense->usage_plays[0][0], 0);
    EXPECT_EQ(defense->usage_sacks[0][0], 0);
    EXPECT_EQ(offense->notes[0], 'x') << "the notes behind the counters stay";
}
