// The watched game through the real main window (offscreen): the committed script calls
// every play of team 0's game with seed 7 through keys and clicks, each call lands in the
// snap and its recorded play, the game ends with its score kept as a baseline, and a
// second run of the same script gives the same game record byte for byte. Exit during the
// watched game, the save question answered No, ends the program with code 0. Bad scripts
// and teams are refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
const std::string SCRIPT = std::string(REVIZ_SOURCE_DIR) + "/tests/data/watch-game/full-game.script";

// The parts of the game folder the watched game reads; the run writes its log, game files,
// auto-save and career file beside them.
struct Watch_Folder : Scoped_Game_Dir {
    Watch_Folder()
        : Scoped_Game_Dir({"cursors", "icons", "logos", "names/first.txt", "names/last.txt", "skins/ice",
                           "sound/button.wav"}) {}
};

// Runs in the working folder, a Watch_Folder.
Tool_Run_Result Watch(const std::string& args, bool errors = false) {
    std::string command = "QT_QPA_PLATFORM=offscreen timeout 600 " + Get_Tool_Path() + " watch-game " +
                          REVIZ_SEED_LEAGUE + " " + args +
                          (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    Tool_Run_Result result{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Read_Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(WatchGameTool, ScriptedGameIsReproducedByteForByte) {
    Watch_Folder dir;
    std::string records[2];
    for (int i = 0; i < 2; ++i) {
        std::string out = dir.File("game" + std::to_string(i) + ".bin");
        Tool_Run_Result run = Watch("--team 0 --seed 7 --script " + SCRIPT + " --game-out " + out);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("final: 7-36\nplays: 162\n"), std::string::npos) << run.output;
        // Every call the script made is the one stored, and every recorded play carries
        // its snap's calls.
        EXPECT_NE(run.output.find("calls-checked: 96\ncalls-wrong: 0\n"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("plays-wrong: 0\n"), std::string::npos) << run.output;
        // Each watched snap's commentary was revealed frame 0..10 once, after the panel
        // was emptied at the previous snap's continue.
        EXPECT_NE(run.output.find("reveals-checked: 114\nreveals-wrong: 0\n"), std::string::npos) << run.output;
        records[i] = Read_Bytes(out);
    }
    ASSERT_FALSE(records[0].empty());
    EXPECT_TRUE(records[0] == records[1]);
}

TEST(WatchGameTool, ExitDuringTheWatchedGameEndsTheProgramCleanly) {
    Watch_Folder dir;
    std::string script = dir.File("exit.script");
    std::ofstream(script) << "key 1\nmenu 40007\nanswer no\n";
    Tool_Run_Result run = Watch("--team 0 --seed 7 --script " + script, true);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("responder:"), std::string::npos) << run.output;
}

TEST(WatchGameTool, Refusals) {
    Watch_Folder dir;
    std::string bad = dir.File("bad.script");
    std::ofstream(bad) << "key 1\nwave hands\n";
    EXPECT_EQ(Watch("--team 0 --seed 7 --script " + bad, true).status, 2);
    std::string short_script = dir.File("short.script");
    std::ofstream(short_script) << "key space\n";
    EXPECT_EQ(Watch("--team 0 --seed 7 --script " + short_script, true).status, 1);
    EXPECT_EQ(Watch("--team 40 --seed 7", true).status, 2);
    EXPECT_EQ(Watch("--seed 7", true).status, 2);
    EXPECT_EQ(Watch("--team 0 --seed 7 --skin moon", true).status, 2);
}
