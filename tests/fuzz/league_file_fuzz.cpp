// Fuzz targets for the league file (league databases and saved games are one format),
// built twice from this source:
//   fuzz_league_file (FUZZ_AFTER_LOAD unset): a file's header and stream framing, read into
//      a small layout so that inflating stays cheap; the first byte picks the layout. The
//      reader may refuse a file, never crash or touch memory it does not own.
//   fuzz_league_after_load: the after-load steps of a file of a chosen version and of a
//      game load over a small sample league that the input changes, either bytes laid from
//      a chosen offset (first byte even) or scattered 4-byte patches (odd); the next byte
//      picks the version and the answer to the salary repair. Every step meets
//      arbitrary league contents and must come through. An input costs what it touches:
//      the range pass reads only the bytes it wrote (the rest of the sample is in range),
//      and the block is put back page by page, only where the input or a step wrote.
// A whole save and load of the block takes too long for a fuzzer; the round trip has its
// own tests.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "league/after_load.h"
#include "league/load_ranges.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "players/name_pools.h"
#include "tests/fuzz/fuzz_dir.h"
#include "tests/support/sample_block.h"

namespace {
#ifdef FUZZ_AFTER_LOAD
// Versions whose after-load steps differ: the current one, and each older threshold.
constexpr int CURRENT_VERSION = 1800;
constexpr int OLDER_VERSIONS[] = {1399, 2501, 3600, 6539, 7800, 9999};

// An older version costs five to ten times what the current one does (the ratings are
// rebuilt from the statistics and recentered), and yes to the corrupt-salary repair costs a
// salary demand, which sums the whole league's payroll, per player it mends. So one value
// of the selecting byte in eight loads as an older version, its upper five bits choosing
// which, and the repair is taken only when the byte's top two bits are set: every older
// version can be loaded with either answer, and most inputs cost what the current one does.
struct Load_Choice {
    int version;
    bool repair_salaries;
};
Load_Choice Choose_Load(uint8_t byte) {
    if ((byte & 7) != 7)
        return {CURRENT_VERSION, false};
    unsigned pick = byte >> 3;
    return {OLDER_VERSIONS[pick % std::size(OLDER_VERSIONS)], pick >= 24};
}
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
// The live block is put back to the sample before each input. The sample is kept in an
// in-memory file mapped privately over the block's whole pages: the kernel copies a page
// the first time an input (or a step) writes it. The page table tells those copies from
// the pages still shared with the file, and dropping the copies puts the sample back, so a
// reset costs about what the input wrote, not the block's 23 MB. Where the page table
// cannot be read the file is mapped afresh, and where no such file can be made the whole
// block is copied.
class Block_Reset {
public:
    void Take(const UNIVERSE_DATA* sample) {
        sample_ = sample;
        page_ = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
        const uintptr_t block = reinterpret_cast<uintptr_t>(&Universe);
        const uintptr_t page_below = block / page_ * page_;
        first_ = (block + page_ - 1) / page_ * page_;
        last_ = (block + sizeof(UNIVERSE_DATA)) / page_ * page_;
        file_offset_ = first_ - page_below;
        file_ = ::memfd_create("reviz-fuzz-sample", MFD_CLOEXEC);
        const size_t bytes = last_ - first_;
        const auto* from = reinterpret_cast<const uint8_t*>(sample) + (first_ - block);
        if (file_ < 0 || ::ftruncate(file_, static_cast<off_t>(file_offset_ + bytes)) != 0 ||
            ::pwrite(file_, from, bytes, static_cast<off_t>(file_offset_)) != static_cast<ssize_t>(bytes) ||
            !Map()) {
            if (file_ >= 0)
                ::close(file_);
            file_ = -1;
            return;
        }
        page_table_ = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        entries_.resize(bytes / page_);
    }

    void Reset() {
        if (file_ < 0) {
            std::memcpy(&Universe, sample_, sizeof(UNIVERSE_DATA));
            return;
        }
        if (!Drop_Written_Pages() && !Map())
            std::abort();
        // The parts of the first and last pages that hold other data.
        const uintptr_t block = reinterpret_cast<uintptr_t>(&Universe);
        const auto* from = reinterpret_cast<const uint8_t*>(sample_);
        std::memcpy(&Universe, from, first_ - block);
        std::memcpy(reinterpret_cast<uint8_t*>(last_), from + (last_ - block), block + sizeof(UNIVERSE_DATA) - last_);
    }

private:
    static constexpr uint64_t PRESENT = uint64_t{1} << 63;
    static constexpr uint64_t SWAPPED = uint64_t{1} << 62;
    static constexpr uint64_t SHARED_WITH_FILE = uint64_t{1} << 61;

    bool Map() {
        return ::mmap(reinterpret_cast<void*>(first_), last_ - first_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED,
                      file_, static_cast<off_t>(file_offset_)) != MAP_FAILED;
    }

    // A page of the block that is present but no longer the file's (or was swapped out) is
    // a private copy: dropping it maps the file's page again on the next touch.
    bool Drop_Written_Pages() {
        if (page_table_ < 0)
            return false;
        const size_t bytes = entries_.size() * sizeof(uint64_t);
        if (::pread(page_table_, entries_.data(), bytes, static_cast<off_t>(first_ / page_ * sizeof(uint64_t))) !=
            static_cast<ssize_t>(bytes))
            return false;
        size_t n = 0;
        while (n < entries_.size()) {
            if (!Written(entries_[n])) {
                ++n;
                continue;
            }
            size_t end = n + 1;
            while (end < entries_.size() && Written(entries_[end]))
                ++end;
            if (::madvise(reinterpret_cast<void*>(first_ + n * page_), (end - n) * page_, MADV_DONTNEED) != 0)
                return false;
            n = end;
        }
        return true;
    }
    static bool Written(uint64_t entry) {
        return (entry & SWAPPED) || ((entry & PRESENT) && !(entry & SHARED_WITH_FILE));
    }

    const UNIVERSE_DATA* sample_ = nullptr;
    int file_ = -1;
    int page_table_ = -1;
    uintptr_t page_ = 4096;
    uintptr_t first_ = 0;
    uintptr_t last_ = 0;
    size_t file_offset_ = 0;
    std::vector<uint64_t> entries_;
};
Block_Reset reset;

// The spans an input wrote, sorted and joined where they meet.
std::vector<Block_Span> changed;

// The salary repair asks before it acts; every other box gets the headless answer.
bool repair_salaries = false;
int Answer_Message_Box(const char* text, const char* caption, unsigned type);
constexpr Shell_Services FUZZ_SERVICES = {.message_box = Answer_Message_Box};
int Answer_Message_Box(const char* text, const char* caption, unsigned type) {
    if (!repair_salaries && caption && std::strcmp(caption, "Fix salary data?") == 0)
        return IDNO;
    Install_Shell_Services(Shell_Services{});
    int answer = Message_Box(text, caption, type);
    Install_Shell_Services(FUZZ_SERVICES);
    return answer;
}

void After_Load(uint8_t selecting_byte) {
    const Load_Choice choice = Choose_Load(selecting_byte);
    repair_salaries = choice.repair_salaries;
    std::sort(changed.begin(), changed.end(),
              [](const Block_Span& a, const Block_Span& b) { return a.begin < b.begin; });
    size_t kept = 0;
    for (const Block_Span& span : changed) {
        if (kept > 0 && span.begin <= changed[kept - 1].end)
            changed[kept - 1].end = std::max(changed[kept - 1].end, span.end);
        else
            changed[kept++] = span;
    }
    changed.resize(kept);
    // The sample passed the range checks, so only the bytes the input wrote can be out of range.
    Run_File_After_Load_Steps(choice.version, changed);
    Run_Game_After_Load_Steps();
}

// Input bytes laid over the block from a chosen offset.
void Overlay_Region(const uint8_t* data, size_t size) {
    if (size < 5)
        return;
    uint32_t offset;
    std::memcpy(&offset, data + 1, 4);
    offset %= sizeof(UNIVERSE_DATA);
    size_t n = std::min(size - 5, sizeof(UNIVERSE_DATA) - offset);
    std::memcpy(reinterpret_cast<uint8_t*>(&Universe) + offset, data + 5, n);
    changed.push_back({offset, offset + n});
    After_Load(data[0]);
}

// 4-byte patches scattered over the block, each at its own offset.
void Scatter_Patches(const uint8_t* data, size_t size) {
    if (size < 1)
        return;
    uint8_t* block = reinterpret_cast<uint8_t*>(&Universe);
    for (size_t at = 1; at + 8 <= size; at += 8) {
        uint32_t offset;
        std::memcpy(&offset, data + at, 4);
        offset %= sizeof(UNIVERSE_DATA) - 3;
        std::memcpy(block + offset, data + at + 4, 4);
        changed.push_back({offset, offset + 4});
    }
    After_Load(data[0]);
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
        Run_File_After_Load_Steps(CURRENT_VERSION);
        Run_Game_After_Load_Steps();
        // An input's range pass reads only the bytes it wrote: that finds every value out
        // of range only if the rest of the sample holds none.
        if (Repair_Index_Ranges(&Universe) != 0) {
            std::fprintf(stderr, "the after-load sample holds values out of range\n");
            std::abort();
        }
        std::memcpy(sample.get(), &Universe, sizeof(UNIVERSE_DATA));
    });
    reset.Take(sample.get());
}
#endif
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!dir) {
        dir = new Fuzz_Dir();
        scratch.reset(new UNIVERSE_DATA());
#ifdef FUZZ_AFTER_LOAD
        Install_Shell_Services(FUZZ_SERVICES);
        Make_Sample();
#endif
    }
    if (size == 0)
        return 0;
    dir->Run([&] {
#ifdef FUZZ_AFTER_LOAD
        reset.Reset();
        changed.clear();
        // The draws and the name pools are the rest of what an input's steps read besides
        // the block: started alike for every input, an input does the same on its own as
        // after any other, so a failure the fuzzer finds comes back when it is run again.
        Reset_Random_Number_State();
        Clear_Name_Pools();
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
