// Commentary variants: each type's rule picks its group from the situation with draws of
// its own (and only those), a top draw past the last phrase reads as phrase 19, and the
// end-of-game lines know whether the last play changed the leader.
#include <gtest/gtest.h>

#include "engine/commentary_variants.h"
#include "engine/game_driver.h"
#include "league/random.h"
#include "tests/support/planted_draws.h"
#include "tests/support/test_players.h"

namespace {
// A case spells out only the fields its rule looks at; the defaults give a first and 10, 60 yards
// from the goal, with no score and no result. Make_Game turns the case into the engine's record,
// Choose_PBP_Variant is asked about that record, and Draws_Taken then tells how many random
// numbers the answer used.
struct Situation {
    // Downs count from 0, so .down = 1 is second down; 11 stands for the try after a touchdown.
    int down = 0, to_go = 10, to_goal = 60;
    // The state at the snap is kept apart from the current state above, because a rule about the
    // finished play may need the one and a rule about the next play the other.
    int snap_down = 0, snap_to_go = 10, snap_to_goal = 60;
    int result = NO_RESULT;
    int home_had_ball = 0;
    int situation_bits = 0;
    int yards1 = 0, gain = 0;
    int elapsed = 100;
    int visitor_score = 0, home_score = 0;
};

// Team 0 is the visitor and has the offense in each game built here. home_had_ball does not change
// that: it goes only into the result word, which describes the play just finished.
GAME_STRUCTURE Make_Game(const Situation& s) {
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    game.offense = 0;
    // The down fills the low byte and the situation flags are added above it; the mask keeps a
    // down from spilling into the flags.
    game.situation = (s.down & 0xFF) | s.situation_bits;
    game.to_go = static_cast<int8_t>(s.to_go);
    game.to_goal = static_cast<int8_t>(s.to_goal);
    game.gain = static_cast<int8_t>(s.gain);
    game.elapsed = static_cast<int16_t>(s.elapsed);
    game.score[0] = s.visitor_score;
    game.score[1] = s.home_score;
    // The snap is packed as down in bits 0-7, yards to go in 8-15, yards to the goal in 16-23 and
    // the home side's possession in bit 24. The defaults give 0x003C0A00 (60 is 0x3C, 10 is 0x0A),
    // or 0x013C0A00 when the home side had the ball.
    uint32_t word = static_cast<uint32_t>(s.snap_down & 0xFF) | static_cast<uint32_t>(s.snap_to_go & 0xFF) << 8 |
                    static_cast<uint32_t>(s.snap_to_goal & 0xFF) << 16 | (s.home_had_ball ? 1u << 24 : 0u);
    game.current_play.result_word = With_Play_Result(word, s.result);
    game.current_play.yards1 = static_cast<int8_t>(s.yards1);
    // The zeroed record would name offensive play 0, which is a real play, so "no play" has to be
    // set as -1.
    game.current_play.offensive_play = -1;
    return game;
}

// The index serves as a count only because Plant_Draws comes right before the call under test and
// leaves the index at 0; a row with an empty draw list relies on this.
int Draws_Taken() {
    RANDOM_STATE state;
    Get_Random_State(&state);
    return state.index;
}
}  // namespace

TEST(CommentaryVariants, RulesByType) {
    Set_Up_Player_League(2);
    struct Case {
        const char* what;
        int type;
        Situation s;
        int num1, num2, num3, p1, p2;
        // Planted in the order the rule asks for them. Some rules draw twice, first out of 100 for
        // the group and then for the phrase: third and three with 10 and then 3 of 4 gives the
        // general phrase 4, but with 60 and then 2 of 3 it gives the distance phrase 12.
        std::initializer_list<uint32_t> draws;
        int variant, draws_taken;
    } cases[] = {
        {"two-point try", 0, {.down = 11}, 0, 0, 0, 0, 0, {}, 8, 0},
        {"and goal", 0, {.to_go = 7, .to_goal = 7}, 0, 0, 0, 0, 0, {Draw_For(2, 3)}, 7, 1},
        {"first and ten", 0, {}, 0, 0, 0, 0, 0, {Draw_For(1, 3)}, 1, 1},
        {"plain down and distance", 0, {.down = 2, .to_go = 3}, 0, 0, 0, 0, 0, {Draw_For(10, 100), Draw_For(3, 4)}, 4, 2},
        {"second and one", 0, {.down = 1, .to_go = 1}, 0, 0, 0, 0, 0, {Draw_For(70, 100), Draw_For(1, 2)}, 14, 2},
        {"second and seven", 0, {.down = 1, .to_go = 7}, 0, 0, 0, 0, 0, {Draw_For(50, 100), Draw_For(4, 5)}, 19, 2},
        {"third and long", 0, {.down = 2, .to_go = 8}, 0, 0, 0, 0, 0, {Draw_For(60, 100)}, 9, 1},
        {"third and three", 0, {.down = 2, .to_go = 3}, 0, 0, 0, 0, 0, {Draw_For(60, 100), Draw_For(2, 3)}, 12, 2},
        {"shotgun snap", 1, {}, 0, 1, 0, 0, 0, {Draw_For(10, 14)}, 4, 1},
        {"return block, nobody named", 3, {.result = RESULT_KICKOFF_RETURNED}, 0, 0, 0, 5, 0, {Draw_For(6, 7)}, 6, 1},
        {"run block, nobody named", 3, {}, 0, 0, 0, 5, 0, {Draw_For(9, 15)}, 1, 1},
        {"protection without a blocker", 4, {}, 0, 0, 0, 0, 7, {Draw_For(3, 13)}, 10, 1},
        {"deep pass", 11, {}, 30, 0, 0, 5, 6, {Draw_For(8, 14)}, 1, 1},
        {"tipped into an interception, top draw", 12, {.situation_bits = SITUATION_TURNOVER}, 0, 0, 0, 5, 0,
         {TOP_DRAW}, 19, 1},
        {"stepped out", 21, {.situation_bits = SITUATION_STEPPED_OUT}, 0, 0, 0, 5, 6, {Draw_For(2, 5)}, 17, 1},
        {"onside kick lost", 31, {.snap_down = 8, .result = RESULT_ONSIDE_KICK_LOST}, 0, 0, 0, 5, 0, {Draw_For(1, 4)}, 17, 1},
        {"recovery after a turnover", 31, {.situation_bits = SITUATION_TURNOVER}, 0, 0, 0, 5, 0, {Draw_For(7, 10)}, 2, 1},
        {"short punt", 39, {.snap_to_goal = 60, .result = RESULT_PUNT_RETURNED, .yards1 = 30}, 0, 0, 0, 5, 0,
         {Draw_For(5, 8)}, 2, 1},
        {"kickoff", 39, {.result = RESULT_KICKOFF_RETURNED}, 0, 0, 0, 5, 0, {Draw_For(0, 10)}, 10, 1},
        {"fair catch", 40, {.result = RESULT_PUNT_RETURNED}, 0, 0, 0, 5, 0, {Draw_For(3, 5)}, 18, 1},
        {"long miss", 45, {.result = RESULT_FIELD_GOAL_MISSED, .yards1 = 52}, 0, 0, 0, 5, 0, {Draw_For(3, 12)}, 11, 1},
        {"very long miss", 45, {.result = RESULT_FIELD_GOAL_MISSED, .yards1 = 60}, 0, 0, 0, 5, 0, {Draw_For(1, 2)}, 19, 1},
        {"quarterback run near the goal", 50, {.snap_to_goal = 4}, 0, 0, 0, 5, 0, {Draw_For(18, 20)}, 18, 1},
        {"tied at the half", 52, {.elapsed = 1790, .visitor_score = 7, .home_score = 7}, 0, 0, 0, 0, 0, {}, 9, 0},
        {"tied after regulation", 52, {.elapsed = 3590, .visitor_score = 7, .home_score = 7}, 0, 0, 0, 0, 0,
         {Draw_For(1, 2)}, 17, 1},
        {"won on the last play", 52,
         {.result = RESULT_TOUCHDOWN_RUN, .home_had_ball = 1, .elapsed = 3590, .visitor_score = 10, .home_score = 7},
         0, 0, 0, 0, 0, {Draw_For(0, 2)}, 18, 1},
        // The end of a period judged on the scores its last play leaves, with the draws the
        // scores before it ask for.
        {"a touchdown from a tie on the last play", 52,
         {.result = RESULT_TOUCHDOWN_RUN, .home_had_ball = 1, .elapsed = 3590, .visitor_score = 7, .home_score = 7},
         0, 0, 0, 0, 0, {Draw_For(1, 2)}, 19, 1},
        {"the visitor's touchdown from a tie: the game over with a winner", 52,
         {.result = RESULT_TOUCHDOWN_RUN, .elapsed = 3590, .visitor_score = 7, .home_score = 7}, 0, 0, 0, 0, 0,
         {Draw_For(2, 3)}, 15, 1},
        // A field goal's points are on the board when its lines are said: they count once.
        {"a field goal ties it at the end of regulation", 52,
         {.result = RESULT_FIELD_GOAL_GOOD, .home_had_ball = 1, .elapsed = 3590, .visitor_score = 10, .home_score = 10},
         0, 0, 0, 0, 0, {Draw_For(0, 2)}, 16, 1},
        {"a field goal wins it at the end of regulation", 52,
         {.result = RESULT_FIELD_GOAL_GOOD, .home_had_ball = 1, .elapsed = 3590, .visitor_score = 10, .home_score = 12},
         0, 0, 0, 0, 0, {Draw_For(1, 2)}, 19, 1},
        {"a field goal ties it at the half: the board is level, no draw", 52,
         {.result = RESULT_FIELD_GOAL_GOOD, .home_had_ball = 1, .elapsed = 1790, .visitor_score = 10, .home_score = 10},
         0, 0, 0, 0, 0, {}, 9, 0},
        {"a field goal breaks a tie at the half: the lead's draw", 52,
         {.result = RESULT_FIELD_GOAL_GOOD, .home_had_ball = 1, .elapsed = 1790, .visitor_score = 7, .home_score = 10},
         0, 0, 0, 0, 0, {Draw_For(4, 6)}, 7, 1},
        {"no rule: the drawn variant", 2, {}, 0, 0, 0, 0, 0, {}, 13, 0},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game = Make_Game(c.s);
        // Planting anew for each case keeps unused numbers of one row from feeding the next.
        Plant_Draws(c.draws);
        // The 13 is the variant already drawn by the caller, returned as it is when a type has no
        // rule. Only the last row expects 13, so in the other rows a rule that failed to apply
        // shows up as a wrong number.
        EXPECT_EQ(Choose_PBP_Variant(&game, c.type, 13, c.num1, c.num2, c.num3, c.p1, c.p2), c.variant) << c.what;
        // The count is checked beside the variant because one draw too many or too few would shift
        // the random numbers used by the rest of a game, even if the phrase came out right.
        EXPECT_EQ(Draws_Taken(), c.draws_taken) << c.what;
    }
}

TEST(CommentaryVariants, LeaderChangeOnTheLastPlay) {
    struct Case {
        // The answer is not the same for both sides: a field goal that breaks a tie gives 1 for
        // the home side (7-10) but 0 for the visitor (10-7).
        int visitor, home, home_had_ball, result, changes;
    } cases[] = {
        {7, 10, 1, 15, 1},  // a tie broken by the home side's field goal, already on the board
        {10, 7, 0, 15, 0},  // a tie broken by the visitor: not the home side's lead
        {10, 7, 1, 12, 1},
        {10, 10, 1, 15, 0}, // a field goal that only levels it
        {10, 14, 0, 6, 1},
        {12, 14, 1, 8, 0},  // a safety by the visitor's defense only ties it
        {12, 14, 0, 7, 0},  // the home side's interception return adds to its own lead
    };
    for (const Case& c : cases) {
        // Only the two scores and the result word are filled in, so the answer must come from
        // these alone.
        GAME_STRUCTURE game{};
        game.score[0] = c.visitor;
        game.score[1] = c.home;
        // Bit 24 is the same possession flag Make_Game sets. In the safety row the board shows
        // 12-14 with the home side in possession; the visitor's 2 points make it 14-14, a tie and
        // no new leader.
        game.current_play.result_word = With_Play_Result(c.home_had_ball ? 1u << 24 : 0u, c.result);
        EXPECT_EQ(Play_Points_Change_Leader(&game), c.changes) << c.visitor << "-" << c.home << " result " << c.result;
    }
}
