// Fuzz targets for the league file (league databases and saved games are one format),
// built twice from this source:
//   fuzz_league_file (FUZZ_AFTER_LOAD unset): a file's header and stream framing, read into
//      a small layout so that inflating stays cheap; the first byte picks the layout. The
//      reader may refuse a file, never crash or touch memory it does not own.
//   fuzz_league_after_load: the after-load steps of a file of a chosen version and of a
//      game load over a small sample league that the input changes, either bytes laid from
//      a chosen offset (first byte even) or scattered 4-byte patches (odd): every step meets
//      arbitrary league contents and must come through.
// A whole save and load of the block takes too long for a fuzzer; the round trip has its
// own tests.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "league/after_load.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/universe.h"
#include "tests/fuzz/fuzz_dir.h"
#include "tests/support/sample_block.h"

namespace {
#ifdef FUZZ_AFTER_LOAD
// Versions whose after-load steps differ: the current one, and each older threshold.
constexpr int VERSIONS[] = {1800, 1399, 2501, 3600, 6539, 7800, 9999};
#else
constexpr size_t SMALL_LAYOUTS[] = {1, 4096, 65536, 229752};
#endif

Fuzz_Dir* dir;
std::unique_ptr<UNIVERSE_DATA> sample;
std::unique_ptr<UNIVERSE_DATA> scratch;

#ifndef FUZZ_AFTER_LOAD
void Read_Framing(const uint8_t* data, size_t size) {
    if (size < 18)
        return;
    size_t layout = SMALL_LAYOUTS[data[0] % 4];
    Get_File_Version(data + 1);
    FILE* file = fmemopen(const_cast<uint8_t*>(data + 18), size - 18, "rb");
    if (!file)
        return;
    Read_Compressed_Universe(file, scratch.get(), "", layout, nullptr);
    std::fclose(file);
}

#else
void After_Load(int version) {
    Run_File_After_Load_Steps(version);
    Run_Game_After_Load_Steps();
}

void Overlay_Region(const uint8_t* data, size_t size) {
    if (size < 5)
        return;
    std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
    uint32_t offset;
    std::memcpy(&offset, data + 1, 4);
    offset %= sizeof(UNIVERSE_DATA);
    size_t n = std::min(size - 5, sizeof(UNIVERSE_DATA) - offset);
    std::memcpy(reinterpret_cast<uint8_t*>(&Universe) + offset, data + 5, n);
    After_Load(VERSIONS[data[0] % 7]);
}

void Scatter_Patches(const uint8_t* data, size_t size) {
    if (size < 1)
        return;
    std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
    uint8_t* block = reinterpret_cast<uint8_t*>(&Universe);
    for (size_t at = 1; at + 8 <= size; at += 8) {
        uint32_t offset;
        std::memcpy(&offset, data + at, 4);
        offset %= sizeof(UNIVERSE_DATA) - 3;
        std::memcpy(block + offset, data + at + 4, 4);
    }
    After_Load(VERSIONS[data[0] % 7]);
}

void Make_Sample() {
    sample.reset(new UNIVERSE_DATA());
    sample_block::Fill_Sample_Block(sample.get(), 1);
    // A small league (eight teams in two divisions, the first four with twelve players):
    // the after-load steps walk every player and team several times, some of them once
    // per player (a salary demand sums every team's payroll), and a full league would hold
    // the fuzzer to a few inputs a second. The steps meet the full range of values all
    // the same, and an input may switch the other team slots on.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = t < 4 ? 12 : 0; s < PLAYERS_PER_TEAM; ++s)
            std::memset(&sample->teams[t].players[s], 0, sizeof(PLAYER_STRUCTURE));
    for (int t = 8; t < MAX_LEAGUE_TEAMS; ++t)
        for (int k = 0; k < 4; ++k)
            sample->teams[t].team_stats[k] = -1;
    // Identifiers spread over the lookup table's buckets: the sample's numbered ones
    // share their first characters and make every rebuild of the table crawl.
    uint32_t draw = 1;
    for (TEAM_STRUCTURE& team : sample->teams)
        for (PLAYER_STRUCTURE& player : team.players) {
            if (!player.database_id[0])
                continue;
            for (int k = 0; k < 8; ++k) {
                draw = draw * 1103515245u + 12345u;
                player.database_id[k] = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789"[(draw >> 16) % 34];
            }
        }
    // The sample as a load leaves it (teams in order, tables rebuilt), so that an
    // input's steps do only the work its own bytes call for.
    dir->Run([] {
        std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
        After_Load(VERSIONS[0]);
        std::memcpy(sample.get(), &Universe, sizeof(UNIVERSE_DATA));
    });
}
#endif
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!dir) {
        dir = new Fuzz_Dir();
        scratch.reset(new UNIVERSE_DATA());
#ifdef FUZZ_AFTER_LOAD
        Make_Sample();
#endif
    }
    if (size == 0)
        return 0;
    dir->Run([&] {
#ifdef FUZZ_AFTER_LOAD
        if (data[0] % 2 == 0)
            Overlay_Region(data + 1, size - 1);
        else
            Scatter_Patches(data + 1, size - 1);
#else
        Read_Framing(data, size);
#endif
        Clear_Headless_Messages();
    });
    return 0;
}
