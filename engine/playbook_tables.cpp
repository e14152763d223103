// The built-in tables of the playbooks: the pass routes and blocks an offensive player
// can run, the defensive responsibilities, the special-teams plays, and the names of
// the play types and run holes as the playbook editor shows them.
#include "engine/playbooks.h"

// Holds constant data found by position: a route or role number taken from a play record is the
// row number here, and the name lists work the same way. Row order is therefore part of the
// meaning of stored playbooks, and inserting or moving a row would change what existing plays say.
// The role rows also carry a grouping that the play-action search relies on, with zone and man
// coverage together in rows 8 to 17. Each array's size comes from its declared count, so an extra
// row fails to compile while a missing one is silently filled with zeros.
const PASS_ROUTE PASS_ROUTES[NUMBER_OF_ROUTES] = {
    {"(0) Hitch", {{0, 3}, {-1, 3}, {-1, 3}, {-1, 7.5}}, {0, SEGMENT_TOP_SEMI, SEGMENT_HITCH, SEGMENT_ARROW}, 0, 1, 3},  // 0
    {"(1) Quick Out", {{0, 3}, {9, 3}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 2, 4},  // 1
    {"(2) Slant", {{-0.1, 2}, {-8, 9.9}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 4, 9},  // 2
    {"(3) Out", {{0, 7}, {9, 7}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 4, 7},  // 3
    {"(4) Dig", {{0, 7}, {-9, 7}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 4, 7},  // 4
    {"(5) Flag", {{0, 11}, {9, 11}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 8, 12},  // 5
    {"(6) Curl", {{0, 10}, {-2, 10}, {-2, 10}, {-3, 12}}, {0, SEGMENT_TOP_SEMI, SEGMENT_HITCH, SEGMENT_ARROW}, 0, 10, 13},  // 6
    {"(7) Corner", {{0, 9}, {4, 13}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 15, 35},  // 7
    {"(8) Post", {{0, 9}, {-4, 13}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 15, 32},  // 8
    {"(9) Go", {{0, 13}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}, 0, 22, 40},  // 9
    {"Seam", {{3, 1}, {3, 8}, {1, 10}, {0, 0}}, {0, SEGMENT_WIGGLE | SEGMENT_NEW_PATH, SEGMENT_ARROW, 0}, 4, 1, 8},  // 10
    {"Screen", {{2, 0.5}, {10.5, 0.5}, {10.5, 4}, {0, 0}}, {0, SEGMENT_HITCH, SEGMENT_ARROW, 0}, 1, -4, -1},  // 11
    {"Swing", {{2, 1}, {6, 1}, {6, 4}, {0, 0}}, {0, SEGMENT_BOTTOM_SEMI, SEGMENT_ARROW, 0}, 1, -5, -3},  // 12
    {"Bench", {{6, 3}, {9, 7}, {14, 7}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 1, -1, 2},  // 13
    {"Over", {{4, 2}, {6, 4}, {6, 8}, {0, 14}}, {0, 0, 0, SEGMENT_ARROW}, 1, 3, 8},  // 14
    {"Chair", {{0, 8}, {2, 10}, {2, 13}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 15, 30},  // 15
    {"Fly", {{0, 8}, {-2, 10}, {2, 13}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 15, 30},  // 16
    {"Slant Out", {{0.1, 2}, {5, 6.9}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 4, 9},  // 17
    {"Hitch & Go", {{0, 4}, {0, 6}, {0, 12}, {0, 0}}, {0, SEGMENT_WIGGLE | SEGMENT_NEW_PATH, SEGMENT_ARROW, 0}, 0, 10, 20},  // 18
    {"Cutback", {{0, 2}, {-7, 9}, {2, 9}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 8, 10},  // 19
    {"Tee", {{0, 5.5}, {2, 5.7}, {-5, 6.5}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 5, 8},  // 20
    {"Shoot", {{0, 6}, {2, 6}, {2, 13}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 14, 24},  // 21
    {"Comeback", {{0, 11}, {-4, 7}, {-10, 7}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 6, 10},  // 22
    {"Fade", {{0.1, 2}, {3.5, 5.5}, {5, 8.5}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 5, 10},  // 23
    {"Cross", {{-0.1, 1}, {-4.1, 5}, {-10, 5}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 3, 6},  // 24
    {"Deep Fade", {{0, 9}, {1, 12.8}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 0, 12, 22},  // 25
    {"Deep Cross", {{0, 10}, {-7, 10}, {-8, 12}, {0, 0}}, {0, SEGMENT_WIGGLE | SEGMENT_NEW_PATH, SEGMENT_ARROW, 0}, 0, 9, 15},  // 26
    {"Flare", {{0, 0}, {-1.5, 0}, {-1.5, 5}, {0, 0}}, {0, SEGMENT_HITCH, SEGMENT_ARROW, 0}, 0, -2, -1},  // 27
    {"Slant & Go", {{0, 2}, {-3, 5}, {0, 8}, {0, 12}}, {0, 0, 0, SEGMENT_ARROW}, 0, 16, 26},  // 28
    {"Slant & Out", {{0, 1.5}, {-1.5, 3}, {8, 3}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 0, 5, 10},  // 29
    {"Release", {{-0.7, 2}, {-0.7, 5}, {-0.7, 9}, {-0.7, 10}}, {SEGMENT_HITCH, SEGMENT_NEW_PATH, SEGMENT_WIGGLE, SEGMENT_ARROW}, 1, 0, 5},  // 30
    {"Play Action Dump", {{-0.7, 2}, {-0.7, 8}, {-0.7, 12}, {0, 0}}, {SEGMENT_HITCH | SEGMENT_NEW_PATH, SEGMENT_WIGGLE, SEGMENT_ARROW, 0}, 1, 0, 5},  // 31
    {"Play Action Flat", {{-0.7, 2}, {-0.7, 4}, {-10, 4}, {0, 0}}, {SEGMENT_HITCH, 0, SEGMENT_ARROW, 0}, 1, -4, -1},  // 32
    {"Under", {{2.6, 3}, {1.6, 3}, {1.6, 10}, {0, 0}}, {0, SEGMENT_TOP_SEMI, SEGMENT_ARROW, 0}, 1, -3, -1},  // 33
    {"Wheel", {{11, 0}, {13.5, 2.5}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}, 1, -5, -1},  // 34
    {"Quick Go", {{0, 9}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}, 0, 5, 15},  // 35
    {"Block & Release", {{1.5, 1.5}, {0.8, 0.8}, {-0.4, 5.6}, {0, 0}}, {SEGMENT_BLOCK_MARK, 0, SEGMENT_ARROW, 0}, 4, 2, 6},  // 36
    {"Play Action", {{-1, 2}, {-1, 9}, {0, 0}, {0, 0}}, {SEGMENT_HITCH, SEGMENT_ARROW, 0, 0}, 1, -5, -3},  // 37
    {"Fill Hole", {{-1, 2}, {-1, 4}, {0, 0}, {0, 0}}, {SEGMENT_HITCH, SEGMENT_BLOCK_MARK, 0, 0}, 1, -2, 2},  // 38
    {"Pass Block", {{1, 1}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_BLOCK_MARK, 0, 0, 0}, 1, -7, -3},  // 39
    {"Lead Block", {{-1, 3}, {-1, 6}, {0, 0}, {0, 0}}, {0, SEGMENT_BLOCK_MARK, 0, 0}, 1, -2, 2},  // 40
    {"Run Block", {{-1, 1}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_BLOCK_MARK, 0, 0, 0}, 3, 0, 3},  // 41
    {"Downfield Block", {{0, 1}, {0, 5}, {0, 7}, {0, 0}}, {0, SEGMENT_WIGGLE, SEGMENT_BLOCK_MARK, 0}, 0, 0, 0},  // 42
    {"Reverse Handoff", {{-1, 1}, {-10, 1}, {-13, 3}, {0, 0}}, {0, 0, SEGMENT_ARROW, 0}, 1, 0, 0},  // 43
    {"Second Handoff", {{-18, 0}, {-18, 3}, {0, 0}, {0, 0}}, {SEGMENT_BOTTOM_SEMI, SEGMENT_ARROW, 0, 0}, 2, 0, 0},  // 44
    {"Reverse Route", {{-25, -1}, {-25, 8}, {0, 0}, {0, 0}}, {SEGMENT_BOTTOM_SEMI, SEGMENT_ARROW, 0, 0}, 2, -8, 4},  // 45
    {"Fake Reverse", {{-3, -3}, {-12, -6}, {-20, -6}, {-22, -2}}, {0, SEGMENT_HITCH, SEGMENT_HITCH, SEGMENT_ARROW | SEGMENT_DOTTED_LINE}, 2, -8, -10},  // 46
    {"Flea Flicker", {{-1, 1}, {-2, -5}, {-3, -1}, {0, 0}}, {0, SEGMENT_HITCH, SEGMENT_ARROW | SEGMENT_DOTTED_LINE, 0}, 2, -4, -6},  // 47
    {"Rollout", {{4, -2.5}, {10, -2.5}, {10, 2}, {10, 2.5}}, {0, SEGMENT_HITCH, SEGMENT_ARROW | SEGMENT_DOTTED_LINE, 0}, 0, 0, 0},  // 48
    {"Rollout", {{4, 1}, {10, 1}, {10, 6}, {10, 6.5}}, {0, SEGMENT_HITCH, SEGMENT_ARROW | SEGMENT_DOTTED_LINE, 0}, 0, 0, 0},  // 49
    {"Block In", {{-2, 3}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_BLOCK_MARK, 0, 0, 0}, 0, 0, 3},  // 50
    {"Block Out", {{2, 3}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_BLOCK_MARK, 0, 0, 0}, 0, 0, 3},  // 51
    {"Kickoff", {{-2, 3.8}, {-2.2, 3.8}, {0, 0}, {0, 0}}, {SEGMENT_BOTTOM_SEMI, SEGMENT_ARROW, 0, 0}, 0, 0, 0},  // 52
    {"Field Goal", {{-2, 1.8}, {-2.2, 1.8}, {0, 0}, {0, 0}}, {SEGMENT_BOTTOM_SEMI, SEGMENT_ARROW, 0, 0}, 0, 0, 0},  // 53
    {"Rush Route", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {0, 0, 0, 0}, 0, 0, 0},  // 54
    {"Screen", {{0, -2.3}, {-1, -3}, {-1, -0.7}, {0, 0}}, {0, SEGMENT_HITCH, SEGMENT_ARROW, 0}, 2, -4, -2},  // 55
    {"Run Option", {{-1, 2}, {-1, 9}, {0, 0}, {0, 0}}, {SEGMENT_HITCH, SEGMENT_ARROW, 0, 0}, 1, -5, -3},  // 56
};

// Points are kept in single precision: that is how the diagrams read them back.
const DEFENSIVE_ROLE DEFENSIVE_ROLES[NUMBER_OF_ROLES] = {
    {"Pass Rush", {{0, -3}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}},  // 0
    {"Outside Rush", {{1, -2}, {1, -3.3}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}},  // 1
    {"Inside Rush", {{-1, -2}, {-1, -3.3}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}},  // 2
    {"Corner Blitz", {{-4, -4}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}},  // 3
    {"Strongside Stunt", {{5.7, 0}, {5.7, -2}, {0, 0}, {0, 0}}, {SEGMENT_TOP_SEMI, SEGMENT_ARROW, 0, 0}},  // 4
    {"Weakside Stunt", {{-5.7, 0}, {-5.7, -2}, {0, 0}, {0, 0}}, {SEGMENT_TOP_SEMI, SEGMENT_ARROW, 0, 0}},  // 5
    {"Plug The Gap", {{0, -0.9}, {-1.4, -1.3}, {0, -0.9}, {1.4, -1.3}}, {0, 0, SEGMENT_ALT_SEGMENT, 0}},  // 6
    {"Rush Contain", {{-2, 0}, {0, 0}, {2, 0}, {0, 0}}, {SEGMENT_ARROW, SEGMENT_ALT_SEGMENT, SEGMENT_ARROW, 0}},  // 7
    {"Deep Zone", {{1, 5}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}},  // 8
    {"Short Zone", {{4, 1}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}},  // 9
    {"Inside Zone", {{0, 2}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}},  // 10
    {"Outside Zone", {{7, 2}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}},  // 11
    {"Bump and Run", {{0, -2}, {-1.6, -0.4}, {-1.6, 2}, {0, 0}}, {SEGMENT_BLOCK_MARK, 0, SEGMENT_ARROW, 0}},  // 12
    {"Man-To-Man", {{0, 3}, {0, 0}, {0, 0}, {0, 0}}, {SEGMENT_ARROW, 0, 0, 0}},  // 13
    {"Outside Man", {{3, 1}, {2, 3}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}},  // 14
    {"Inside Man", {{-3, 1}, {-2, 3}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}},  // 15
    {"Behind Man", {{0, 4}, {-1, 2}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}},  // 16
    {"Underneath Man", {{2, -2}, {2, -0.5}, {0, 0}, {0, 0}}, {0, SEGMENT_ARROW, 0, 0}},  // 17
    {"Double Team", {{0, -1}, {2, -1}, {2, 0}, {0, 0}}, {0, SEGMENT_BOTTOM_SEMI, SEGMENT_ARROW, 0}},  // 18
};

// Selected by the kickoff call modulo 10; slots 4..9 are empty.
const PLAY_TEMPLATE SPECIAL_TEAMS_PLAYS[NUMBER_OF_SPECIAL_TEAMS_PLAYS] = {
    {"Normal Kickoff", 39, PLAY_KICKOFF, -1, -1, {-1, 9, 9, 9, 9}, ""},
    {"Squib Kick", 39, PLAY_KICKOFF, -1, -1, {-1, 8, 8, 8, 8},
     "The squib kick sacrifices distance for a lower risk of a long runback."},
    {"Onside Kick", 40, PLAY_ONSIDE_KICK, -1, -1, {-1, 7, 35, 35, 35}, ""},
    {"Surprise Onside", 39, PLAY_ONSIDE_KICK, -1, -1, {7, 8, 2, 8, 2}, ""},
    {"", 3, PLAY_RUSH, 2, 3, {-1, 13, 7, 41, 1}, ""},
    {"", 3, PLAY_RUSH, 2, 3, {-1, 13, 7, 41, 1}, ""},
    {"", 3, PLAY_RUSH, 2, 3, {-1, 13, 7, 41, 1}, ""},
    {"", 3, PLAY_RUSH, 2, 3, {-1, 13, 7, 41, 1}, ""},
    {"", 3, PLAY_RUSH, 2, 3, {-1, 13, 7, 41, 1}, ""},
    {"", 3, PLAY_RUSH, 2, 3, {-1, 13, 7, 41, 1}, ""},
};

// The text at position n names play type n, so this list must keep the order of the type
// constants. Related kinds are not side by side: Counter stands at 10 among the passes, and End
// Around, Double Reverse and Reverse are at 5, 15 and 22. Testing a family therefore takes
// separate comparisons, as the reverse and trick-pass predicates do, not a range. If the type
// count grows without a new text here, the code still compiles and the last entry is a null
// pointer, so add both together.
const char* const PLAY_TYPE_NAMES[NUMBER_OF_PLAY_TYPES] = {
    "Rush (Standard)", "Toss", "Sweep", "Draw", "Trap", "End Around", "Pass (Standard)", "Pass (Rollout)",
    "Pass (Bootleg)", "Pass (Screen)", "Counter", "Flea Flicker", "Halfback Pass", "Receiver Pass", "Fake Reverse",
    "Double Reverse", "Punt", "Field Goal", "Kickoff", "Onside Kick", "Kneel Down", "Spike", "Reverse",
};

// The digit that opens each text is its own index, so the entries cannot be reordered without
// making the labels wrong. Even holes lie to the right and odd ones to the left, and each pair is
// farther from the center than the one before. Hole 5, for example, is odd and in the third pair,
// which gives Off-Tackle Left; its mirror image is hole 4. Valid indexes are 0 to 9, and the array
// does no checking, so a caller must rule out other values first.
const char* const RUN_HOLE_NAMES[10] = {
    "0 (C/RG)", "1 (C/LG)", "2 (RG/RT)", "3 (LG/LT)", "4 (Off-Tackle Right)", "5 (Off-Tackle Left)",
    "6 (Outside Right)", "7 (Outside Left)", "8 (Far Outside Right)", "9 (Far Outside Left)",
};
