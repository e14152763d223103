// reviz-tool evaluate: a player's stage, levels, variant and sentence as the card would
// show them in the month asked for, and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "news/player_evaluation.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Compares the evaluate command with a direct call of Evaluate_Player on the same league, player
// and month, then checks its refusals. The expected text is the complete output, so an added,
// missing or reordered line fails.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

TEST(NewsTextCommands, EvaluateTellsHowTheSentenceWasChosen) {
    Scoped_Work_Dir dir;
    ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
    for (int month : {2, 9}) {
        Tool_Run_Result run = Run_Tool("evaluate " + LEAGUE + " 4 2 --month " + std::to_string(month));
        ASSERT_EQ(run.status, 0) << run.output;
        // Static, so the object is shared by both months; Evaluate_Player has to fill the printed
        // fields anew on the second pass.
        static PLAYER_EVALUATION e;
        Evaluate_Player(4, 2, month, &e);
        std::string expected = "stage: " + std::to_string(e.stage) + "\nlevel: " + std::to_string(e.level) +
                               "\nshown-level: " + std::to_string(e.shown_level) + "\nvariant: " +
                               std::to_string(e.variant) + "\ntext: " + e.text + "\n";
        EXPECT_EQ(run.output, expected);
    }
    struct Case {
        const char* args;
        int status;
    };
    // x.brx does not exist, yet these end with 2, so the arguments are checked before the file is
    // opened. Only well-formed arguments get as far as the missing file and status 1.
    const Case refusals[] = {
        {"evaluate", 2},
        {"evaluate x.brx 4", 2},
        {"evaluate x.brx 41 0", 2},
        {"evaluate x.brx 4 0 --month 12", 2},
        {"evaluate missing.brx 4 0", 1},
    };
    for (const Case& c : refusals)
        EXPECT_EQ(Run_Tool(c.args).status, c.status) << c.args;
    EXPECT_EQ(Run_Tool("evaluate " + LEAGUE + " 4 99").status, 1);
}
}  // namespace
