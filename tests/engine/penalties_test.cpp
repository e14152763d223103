// Penalties: when no flag can come (fourth down, kicks, tries, the last two minutes of
// either half) and no number is drawn for one; half the distance to either goal, pass
// interference at the goal line put at the 1, the automatic first down, and the team
// that is charged.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/game_driver.h"
#include "engine/penalties.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/random.h"
#include "tests/support/game_snap.h"
#include "tests/support/planted_draws.h"

namespace {
constexpr int DIVE = 0;
constexpr int PRO_852 = 31;
// A planted draw of 999 in 1000, used as "no flag" for one candidate foul; each MISS in the
// Enforcement rows uses up one check so that the next one gets the zero.
const uint32_t MISS = Draw_For(999, 1000);

GAME_STRUCTURE* Snap_With_Call(const Snap& s, int call) {
    GAME_STRUCTURE* game = Set_Up_Snap(s);
    game->current_play.offensive_play = static_cast<int8_t>(call);
    game->current_play.defensive_play = 0;
    return game;
}

// The vector is taken by value so it can be padded to 200 entries: whatever Check_For_Penalty
// draws after the listed numbers reads as zero, and the rows need to list only the draws that
// choose the foul.
void Plant(std::vector<uint32_t> first) {
    first.resize(200, 0);
    Plant_Draws(first);
}
}  // namespace

// The clock rows sit on the boundary: 1680 seconds leaves exactly 2:00 of the 1800-second half and
// a flag is still possible, while 1681 and 3481 leave 1:59 and it is not.
TEST(Penalties, NoFlagHere) {
    struct Case {
        const char* what;
        int down, elapsed, call;
        bool possible;
    } cases[] = {
        {"first down, ten minutes to play", 0, 600, DIVE, true},
        {"third down", 2, 600, PRO_852, true},
        {"fourth down", 3, 600, DIVE, false},
        {"a punt on third down", 2, 600, HARD_CODED_PUNT_PLAY, false},
        {"a field goal", 1, 600, HARD_CODED_FIELD_GOAL_PLAY, false},
        {"a kneel-down", 0, 600, KNEEL_DOWN_PLAY, false},
        {"a try for two", CONVERSION_ATTEMPT, 600, DIVE, false},
        {"kickoff", DOWN_KICKOFF, 600, 0, false},
        {"two minutes before the half", 0, 1680, DIVE, true},
        {"1:59 before the half", 0, 1681, DIVE, false},
        {"1:59 before the end", 0, 3481, DIVE, false},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Snap_With_Call({c.down, 10, 50, c.elapsed}, c.call);
        RANDOM_STATE before, after;
        Seed_Random_Number(3);
        Get_Random_State(&before);
        int flagged = Check_For_Penalty(game);
        Get_Random_State(&after);
        // A changed generator state is the sign that a number was drawn. The flag itself is left
        // to chance where one is possible, so the check after this one only demands zero on the
        // rows that rule it out.
        bool drew = std::memcmp(&before, &after, sizeof before) != 0;
        EXPECT_EQ(drew, c.possible) << c.what;
        EXPECT_TRUE(c.possible || flagged == 0) << c.what;
    }
}

// The number of misses is not the foul's number, since the call decides which fouls are tried: one
// miss leads to kind 2 on the dive, five lead to kind 6 on the pass.
TEST(Penalties, Enforcement) {
    struct Case {
        const char* what;
        int down, to_go, to_goal, call;
        std::vector<uint32_t> draws;
        // Gain is seen from the offense, so clipping at the own 10 gives -5, half of the ten yards
        // behind it. A to_go_after of 0 marks the automatic first down; otherwise to_go keeps its
        // value, as in the first row, where 4 stays 4 despite a gain of 2.
        int kind, gain, to_go_after;
        int defense_penalties;
    } cases[] = {
        {"encroachment at the 4: half the distance", 1, 4, 4, DIVE, {0}, 0, 2, 4, 1},
        {"defensive holding at the 10: first down", 0, 10, 10, DIVE, {MISS, 0}, 2, 5, 0, 1},
        {"interference at the 4: the ball at the 1", 1, 4, 4, PRO_852, {MISS, MISS, MISS, MISS, MISS, 0}, 6, 3, 0, 1},
        {"clipping at the own 10: back 5", 0, 10, 90, DIVE,
         {MISS, MISS, MISS, MISS, MISS, MISS, MISS, MISS, MISS, MISS, 0}, 13, -5, 10, 0},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Snap_With_Call({c.down, c.to_go, c.to_goal}, c.call);
        Plant(c.draws);
        ASSERT_EQ(Check_For_Penalty(game), 1) << c.what;
        // For a penalty yards2 carries the kind of foul and yards1 the distance without its sign;
        // only gain tells the direction.
        EXPECT_EQ(game->current_play.yards2, c.kind) << c.what;
        EXPECT_EQ(game->gain, c.gain) << c.what;
        EXPECT_EQ(game->current_play.yards1, std::abs(c.gain)) << c.what;
        EXPECT_EQ(game->to_go, c.to_go_after) << c.what;
        EXPECT_EQ(Get_Current_Play_Result(game), RESULT_PENALTY) << c.what;
        int side = c.defense_penalties ? 0 : 1;  // the home team has the ball
        // Entry 12 counts a side's penalties and entry 13 adds up their yards, with the visitor at
        // index 0 and the home team at 1.
        EXPECT_EQ(game->team_game_totals[side][12], 1) << c.what;
        EXPECT_EQ(game->team_game_totals[side][13], std::abs(c.gain)) << c.what;
        EXPECT_EQ(game->team_game_totals[1 - side][12], 0) << c.what;
    }
}
