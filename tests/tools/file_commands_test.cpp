// reviz-tool new-empty, info and roundtrip on real files: their exact output lines, and
// their refusals of files that do not load.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/universe.h"
#include "tests/support/sample_block.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// A current-layout file of block written stream by stream with plain zlib, as another
// writer could make it (the stored checksum is whatever the block holds).
void Write_Plain_File(const std::string& path, const UNIVERSE_DATA& block) {
    // The header comes to 25 bytes: 23 characters here and the two zero bytes appended next. The
    // zeros need their own append because a string literal ends at its first zero.
    std::string file = "RUZOVERIREVIZ1804    Cc";
    file.append(2, '\0');
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&block);
    // One buffer serves every stream, so it is sized for the last one; this holds as long as no
    // other stream is longer.
    std::string stream(compressBound(LAST_FILE_STREAM_SIZE), '\0');
    for (int k = 0; k < NUMBER_OF_FILE_STREAMS; ++k) {
        // Index 99 is the last of 100 streams and has its own size, but its data still starts at k
        // * FILE_STREAM_SIZE like the rest.
        size_t size = k == 99 ? LAST_FILE_STREAM_SIZE : FILE_STREAM_SIZE;
        // compress2 reads n as the room available and overwrites it with the compressed length, so
        // it must be reset on each turn.
        uLongf n = stream.size();
        compress2(reinterpret_cast<Bytef*>(stream.data()), &n, bytes + k * FILE_STREAM_SIZE, size, 6);
        uint32_t length = static_cast<uint32_t>(n);
        // Each stream is preceded by its compressed length, four bytes in the machine's own byte
        // order.
        file.append(reinterpret_cast<const char*>(&length), 4);
        file.append(stream.data(), n);
    }
    Write_Whole_File(path, file);
}

std::string Info_Lines(int version, int streams, int teams, int players, int32_t stored, int32_t now) {
    char text[256];
    std::snprintf(text, sizeof text, "version: %d\nstreams: %d\nteams: %d\nplayers: %d\nchecksum: %d\nchecksum-now: %d\n",
                  version, streams, teams, players, stored, now);
    return text;
}

// Counts in the global Universe, so the league in question has to be copied there first.
int Count_League_Players() {
    int players = 0;
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        players += Get_Number_Of_Players(static_cast<TNUM>(t));
    return players;
}

class FileCommandsTest : public testing::Test {
protected:
    // A skip raised in SetUp also keeps the test body from running, so a build without the tool
    // reports skipped tests, not failed ones.
    void SetUp() override {
        if (!std::filesystem::exists(Get_Tool_Path()))
            GTEST_SKIP() << "reviz-tool is not built";
    }
    Scoped_Work_Dir dir;
};

TEST_F(FileCommandsTest, NewEmptyInfoAndRoundtrip) {
    Clear_Universe_Data();
    int32_t empty_checksum = Get_Universe_Checksum();

    EXPECT_EQ(Run_Tool("new-empty empty.dat").status, 0);
    EXPECT_EQ(Run_Tool("info empty.dat").output, Info_Lines(1800, 100, 0, 0, empty_checksum, empty_checksum));
    Tool_Run_Result round = Run_Tool("roundtrip empty.dat again.dat");
    EXPECT_EQ(round.status, 0);
    EXPECT_EQ(round.output, "identical: yes\n");
    EXPECT_EQ(Read_Whole_File("again.dat"), Read_Whole_File("empty.dat"));

    // A league of 32 teams whose stored checksum is stale: info shows both values, and the
    // round trip stores the fresh one.
    std::unique_ptr<UNIVERSE_DATA> block(new UNIVERSE_DATA());
    sample_block::Fill_Sample_Block(block.get(), 8);
    // The last check below expects the fresh value as both stored and recomputed checksum, so the
    // stored one must not feed into its own computation.
    block->preferences.ints[PREFERENCE_TEAMS_CHECKSUM] = 5;
    Write_Plain_File("league.brx", *block);
    // The tool runs on the file alone; this copy lets the functions in this process work out the
    // expected checksum and player count from the same block.
    std::memcpy(&Universe, block.get(), sizeof(UNIVERSE_DATA));
    int32_t now = Get_Universe_Checksum();
    int players = Count_League_Players();
    EXPECT_GT(players, 0);
    // The file was written as league.brx, so the upper-case argument also checks that the tool
    // finds it whatever the case of the name.
    EXPECT_EQ(Run_Tool("info LEAGUE.BRX").output, Info_Lines(1800, 100, 32, players, 5, now));
    // The answer is yes although the stored checksum goes from 5 to the fresh value, so that
    // difference does not count.
    EXPECT_EQ(Run_Tool("roundtrip league.brx saved.brx").output, "identical: yes\n");
    EXPECT_EQ(Run_Tool("info saved.brx").output, Info_Lines(1800, 100, 32, players, now, now));
}

TEST_F(FileCommandsTest, RefusesWhatDoesNotLoad) {
    std::filesystem::create_directory("folder.brx");
    Write_Whole_File("garbage.brx", "not a league file at all");
    // Status 1 stands for a file that cannot be loaded or created, status 2 for a command line
    // with too few arguments. Standard output stays empty in both.
    const struct {
        const char* args;
        int status;
        const char* output;
    } cases[] = {
        {"info missing.brx", 1, ""},
        {"info folder.brx", 1, ""},
        {"info garbage.brx", 1, ""},
        {"roundtrip missing.brx out.brx", 1, ""},
        {"roundtrip garbage.brx out.brx", 1, ""},
        {"new-empty no-such-folder/out.dat", 1, ""},
        {"new-empty", 2, ""},
        {"info", 2, ""},
        {"roundtrip one.brx", 2, ""},
    };
    for (const auto& c : cases) {
        Tool_Run_Result run = Run_Tool(c.args);
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_EQ(run.output, c.output) << c.args;
    }
    // Two of the cases name out.brx as their target; a refused load must not leave it behind.
    EXPECT_FALSE(std::filesystem::exists("out.brx"));
}
}  // namespace
