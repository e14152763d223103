// reviz-tool rng: the seeded sequence one number a line, and its refusals.
#include <gtest/gtest.h>

#include "tests/support/tool_run.h"

// Pins the generator's output to exact numbers for fixed seeds, so a change to the sequence shows
// up here, and checks that bad arguments end with status 2 and print nothing.
TEST(RngTool, PrintsTheSeededSequence) {
    Tool_Run_Result run = Run_Tool("rng --seed 12345 -n 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "3490534064\n556046109\n1094189687\n");
    EXPECT_EQ(Run_Tool("rng -n 2 --seed 4357").output, "2867219139\n1585203162\n");
    EXPECT_EQ(Run_Tool("rng --seed 4294967295 -n 1").output, "1255396560\n");
}

TEST(RngTool, RefusesBadArguments) {
    // Seed 4294967295 is accepted above; 4294967296 no longer fits 32 bits.
    const char* cases[] = {"rng", "rng --seed 1", "rng --seed -1 -n 3", "rng --seed 4294967296 -n 1",
                           "rng --seed 1 -n x", "rng --seed 1 -n", "rng --colour 1 -n 1", "rng --seed 1 -n 0"};
    for (const char* args : cases) {
        Tool_Run_Result run = Run_Tool(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.output, "") << args;
    }
}
