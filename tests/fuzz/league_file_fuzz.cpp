// Fuzz targets for the league file (league databases and saved games are one format),
// built twice from this source over one small sample league:
//   fuzz_league_file (FUZZ_AFTER_LOAD unset): a whole game load of a file made from the
//      sample saved in one of the three layouts (an old one may hold a nearly empty league
//      instead), under a chosen version (or the input's own header bytes), with the input
//      damaging it: either bytes laid over the league before its streams are compressed
//      (byte 1 even), or one of the file's streams put in another (odd): a sound stream of
//      any size holding the sample's bytes from that stream on with the input's laid over
//      its start, or the input's bytes as they stand, framing included; the sample's later
//      streams follow or not. The load reads the header and the streams, converts an old
//      layout, counts the damage, runs the after-load steps and rebuilds the working state;
//      it may refuse a file with its message, never crash or touch memory it does not own.
//      Every input is a load of the whole block, a tenth of a second: the seeds reach all
//      of the reading and converting but for failed allocations, and what fuzzing adds is
//      in the after-load steps, which league_after_load runs three times as fast on any
//      bytes.
//   fuzz_league_after_load: the after-load steps of a file of a chosen version and of a
//      game load over the sample league that the input changes, either bytes laid from
//      a chosen offset (first byte even) or scattered 4-byte patches (odd); the next byte
//      picks the version and the answer to the salary repair. Every step meets
//      arbitrary league contents and must come through. The range pass reads only the
//      bytes an input wrote (the rest of the sample is in range); the block is put back
//      before the next (tests/fuzz/block_reset.h).
//   fuzz_game_day (FUZZ_AFTER_LOAD and FUZZ_GAME_DAY): as the after-load target, over a
//      small playable league (two teams with full rosters and a schedule), and then one
//      game day is played with the week's upkeep. A damaged league may play oddly, never
//      crash or hang: run it with a short -timeout, which counts an input that runs on as
//      a failure.
// A whole save of the block takes too long for a fuzzer; the round trip has its own tests.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <zlib.h>

#include "import/downloaded_images.h"
#include "league/after_load.h"
#include "league/log.h"
#include "league/load_ranges.h"
#include "league/old_layouts.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "players/name_pools.h"
#include "season/season_driver.h"
#include "setup/new_game.h"
#include "engine/game_files.h"
#include "league/preferences.h"
#include "league/structure.h"
#include "tools/fixture_league.h"
#include "tools/old_layout_images.h"
#include "tests/fuzz/block_reset.h"
#include "tests/fuzz/fuzz_dir.h"
#include "tests/support/sample_block.h"

namespace {
#ifdef FUZZ_AFTER_LOAD
// Versions whose after-load steps differ: the current one, and each older threshold.
constexpr int CURRENT_VERSION = CURRENT_FILE_VERSION;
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
#endif

Fuzz_Dir* dir;
std::unique_ptr<UNIVERSE_DATA> sample;

#ifndef FUZZ_AFTER_LOAD
// The versions a file of each layout and each after-load threshold carries, as their
// header digits: this release's, the first of the current numbering, one before the
// rating scale changed, the first small layout, the last that missed the draft set-up, the
// last without the new-game defaults, the one refused outright, an 80-slot one without
// fullbacks, and the first whose checksum is checked. The tenth choice takes the input's
// own version digits and the rest of the header.
constexpr const char* FILE_VERSIONS[] = {"1804", "0900", "1399", "2180", "2501", "3600", "4101", "6539", "7800"};
constexpr size_t HEADER_CHOICES = std::size(FILE_VERSIONS) + 1;
constexpr size_t MOST_LAID_BYTES = 65536;

// The sample compressed as each layout's streams (a layout smaller than the block holds the
// block's first bytes): the streams are made once, and an input re-compresses only the
// streams its bytes fall in, without compression, which costs a copy.
struct Layout_Streams {
    size_t size = 0;
    const uint8_t* bytes = nullptr;   // what the streams hold
    std::vector<std::string> frames;  // each with its 4-byte length
};
// An old layout comes two ways. As a nearly empty league: the sample's first stream (the
// header and the first teams) and zeros, which a load fills (a season set up, a draft class
// made, the teams put in order); the sample's own bytes read in the old layout would fill
// every team slot with players of random values, and converting and upgrading those took
// seconds an input. And as the sample league itself, as a file of that layout holds it
// (players past slot 79, which the old layouts have no room for, left out): converting it
// gives the sample back, and an input's damage lands on the fields the old file has there.
std::vector<uint8_t> old_layout_bytes;
std::vector<uint8_t> old_layout_images[2];
enum Layout_Kind { CURRENT, SLOTS_80_EMPTY, SMALL_EMPTY, SLOTS_80_SAMPLE, SMALL_SAMPLE, LAYOUT_KINDS };
Layout_Streams layouts[LAYOUT_KINDS];

std::string Frame_Of(const uint8_t* bytes, size_t size, int level) {
    uLongf room = compressBound(static_cast<uLong>(size));
    std::string frame(4 + room, '\0');
    if (compress2(reinterpret_cast<Bytef*>(frame.data() + 4), &room, bytes, static_cast<uLong>(size), level) != Z_OK)
        std::abort();
    frame.resize(4 + room);
    for (int k = 0; k < 4; ++k)
        frame[static_cast<size_t>(k)] = static_cast<char>(room >> (8 * k));
    return frame;
}

// The file's streams: 229,752 bytes each, the last of the current layout 229,824.
size_t Stream_Begin(size_t k) { return k * FILE_STREAM_SIZE; }
size_t Stream_End(const Layout_Streams& layout, size_t k) {
    return k + 1 == layout.frames.size() ? layout.size : std::min(layout.size, (k + 1) * FILE_STREAM_SIZE);
}

void Make_Old_Layout_Images() {
    std::unique_ptr<UNIVERSE_DATA> eighty(new UNIVERSE_DATA());
    std::memcpy(eighty.get(), sample.get(), sizeof(UNIVERSE_DATA));
    for (TEAM_STRUCTURE& team : eighty->teams)
        std::memset(&team.players[OLD_TEAM_PLAYERS], 0,
                    (PLAYERS_PER_TEAM - OLD_TEAM_PLAYERS) * sizeof(PLAYER_STRUCTURE));
    if (!Make_Old_Layout_Image(*eighty, Old_Layout::Slots_80, &old_layout_images[0]) ||
        !Make_Old_Layout_Image(*eighty, Old_Layout::Small, &old_layout_images[1]))
        std::abort();
}

// Each layout's bytes and the number of its streams; with compress, its streams as well.
void Lay_Out_Streams(bool compress) {
    old_layout_bytes.assign(SLOTS_80_LAYOUT_SIZE, 0);
    std::memcpy(old_layout_bytes.data(), sample.get(), FILE_STREAM_SIZE);
    const struct {
        size_t size;
        const uint8_t* bytes;
    } kinds[LAYOUT_KINDS] = {
        {CURRENT_LAYOUT_SIZE, reinterpret_cast<const uint8_t*>(sample.get())},
        {SLOTS_80_LAYOUT_SIZE, old_layout_bytes.data()},
        {SMALL_LAYOUT_SIZE, old_layout_bytes.data()},
        {SLOTS_80_LAYOUT_SIZE, old_layout_images[0].data()},
        {SMALL_LAYOUT_SIZE, old_layout_images[1].data()},
    };
    for (int n = 0; n < LAYOUT_KINDS; ++n) {
        Layout_Streams& layout = layouts[n];
        layout.size = kinds[n].size;
        layout.bytes = kinds[n].bytes;
        size_t count = n == CURRENT ? NUMBER_OF_FILE_STREAMS : (layout.size + FILE_STREAM_SIZE - 1) / FILE_STREAM_SIZE;
        layout.frames.resize(count);
        for (size_t k = 0; compress && k < count; ++k)
            layout.frames[k] =
                Frame_Of(layout.bytes + Stream_Begin(k), Stream_End(layout, k) - Stream_Begin(k), Z_BEST_SPEED);
    }
}

// The layout the version's file has; an old one nearly empty or holding the sample.
const Layout_Streams& Layout_For(const unsigned char header[17], bool sample_league) {
    int version = Get_File_Version(header);
    if (version >= FIRST_SMALL_LAYOUT_VERSION && version <= LAST_SMALL_LAYOUT_VERSION)
        return layouts[sample_league ? SMALL_SAMPLE : SMALL_EMPTY];
    if (version > UNSUPPORTED_FILE_VERSION && version <= LAST_80_SLOTS_VERSION)
        return layouts[sample_league ? SLOTS_80_SAMPLE : SLOTS_80_EMPTY];
    return layouts[CURRENT];
}

// Byte 0 picks the header (byte 0 mod 10), and for an old layout the league it holds (the
// tens digit odd: the sample; even: a nearly empty one); with the input's own header, its
// next 12 bytes are the version digits and the rest of the header. Then byte 1 picks the
// damage and four bytes place it: even, the offset in the layout where the rest of the
// input is laid; odd, the stream put in another (bit 1 set: the sample's later streams
// follow). With bit 2 clear the rest of the input stands there as it is, length and all;
// with bit 2 set that stream is sound: three bytes give the size it inflates to (up to one
// past the most a stream may hold), and it holds the sample's bytes from the stream's
// offset on (zeros past the layout's end) with the rest of the input laid over its start.
// A raw stream seldom gets past the inflating; a sound one of another size shifts every
// later stream, as a file written wrongly would.
void Load_Damaged_File(const uint8_t* data, size_t size) {
    if (size < 6)
        return;
    std::string file(FILE_SIGNATURE, FILE_SIGNATURE_SIZE);
    size_t choice = data[0] % HEADER_CHOICES;
    size_t at = 1;
    if (choice < std::size(FILE_VERSIONS)) {
        file.append(FILE_VERSIONS[choice], 4);
        file.append(FILE_HEADER_SIZE - FILE_SIGNATURE_SIZE - 4, '\0');
    } else {
        if (size < at + 12 + 5)
            return;
        file.append(reinterpret_cast<const char*>(data + at), 12);
        at += 12;
    }
    const Layout_Streams& layout = Layout_For(reinterpret_cast<const unsigned char*>(file.data()), data[0] / 10 % 2);
    uint8_t damage = data[at];
    uint32_t place;
    std::memcpy(&place, data + at + 1, 4);
    at += 5;
    const uint8_t* rest = data + at;
    size_t rest_size = size - at;
    if (damage % 2 == 0) {
        size_t offset = place % layout.size;
        size_t n = std::min({rest_size, MOST_LAID_BYTES, layout.size - offset});
        size_t first = offset / FILE_STREAM_SIZE, last = n ? (offset + n - 1) / FILE_STREAM_SIZE : first;
        last = std::min(last, layout.frames.size() - 1);
        for (size_t k = 0; k < layout.frames.size(); ++k) {
            if (k < first || k > last || n == 0) {
                file += layout.frames[k];
                continue;
            }
            std::string stream(layout.bytes + Stream_Begin(k), layout.bytes + Stream_End(layout, k));
            size_t from = std::max(offset, Stream_Begin(k)), to = std::min(offset + n, Stream_End(layout, k));
            if (from < to)
                std::memcpy(stream.data() + (from - Stream_Begin(k)), rest + (from - offset), to - from);
            file += Frame_Of(reinterpret_cast<const uint8_t*>(stream.data()), stream.size(), Z_NO_COMPRESSION);
        }
    } else {
        size_t k = place % layout.frames.size();
        for (size_t j = 0; j < k; ++j)
            file += layout.frames[j];
        if (!(damage & 4)) {
            file.append(reinterpret_cast<const char*>(rest), rest_size);
        } else {
            if (rest_size < 3)
                return;
            size_t n = (rest[0] | rest[1] << 8 | rest[2] << 16) % (MAX_STREAM_BYTES + 2);
            std::string stream(n, '\0');
            size_t from = Stream_Begin(k);
            if (from < layout.size)
                std::memcpy(stream.data(), layout.bytes + from, std::min(n, layout.size - from));
            std::memcpy(stream.data(), rest + 3, std::min({rest_size - 3, n, MOST_LAID_BYTES}));
            file += Frame_Of(reinterpret_cast<const uint8_t*>(stream.data()), stream.size(), Z_NO_COMPRESSION);
        }
        if (damage & 2)
            for (size_t j = k + 1; j < layout.frames.size(); ++j)
                file += layout.frames[j];
    }
    Write_Fuzz_File("Damaged.brx", reinterpret_cast<const uint8_t*>(file.data()), file.size());
    Load_Game("Damaged.brx");
}

#else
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
#ifdef FUZZ_GAME_DAY
    Play_Weeks(1);
#endif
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

#endif

#ifdef FUZZ_GAME_DAY
// The league a game day is played in: two teams with the minimum at every position (one
// game a day; four teams took nearly twice as long an input), the season's first week
// ahead, every team run by the computer and the games' files not written. An input may
// switch other team slots on.
void Fill_Sample(UNIVERSE_DATA* block) {
    Fixture_Options options;
    options.teams = 2;
    if (!Build_Fixture_League(options))
        std::abort();
    Set_All_Teams_Control(CONTROL_COMPUTER);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
    std::memcpy(block, &Universe, sizeof(UNIVERSE_DATA));
}
#else
void Fill_Sample(UNIVERSE_DATA* block) {
    sample_block::Fill_Sample_Block(block, 1);
#ifndef FUZZ_AFTER_LOAD
    // The file keeps sixteen played games: the sample's three hundred, of random plays,
    // made a file of megabytes that every input wrote and read.
    std::memset(&block->games[16], 0, sizeof block->games - 16 * sizeof block->games[0]);
#endif
    // A small league (eight teams in two divisions, the first four with twelve players):
    // the after-load steps walk every player and team several times, some of them once
    // per player (a salary demand sums every team's payroll), and a full league would hold
    // the fuzzer to a few inputs a second. The steps meet the full range of values all
    // the same, and an input may switch the other team slots on.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = t < 4 ? 12 : 0; s < PLAYERS_PER_TEAM; ++s)
            std::memset(&block->teams[t].players[s], 0, sizeof(PLAYER_STRUCTURE));
    for (int t = 8; t < MAX_LEAGUE_TEAMS; ++t)
        for (int k = 0; k < 4; ++k)
            block->teams[t].team_stats[k] = -1;
    // Identifiers spread over the lookup table's buckets: the sample's numbered ones
    // share their first characters and make every rebuild of the table crawl.
    uint32_t draw = 1;
    for (TEAM_STRUCTURE& team : block->teams)
        for (PLAYER_STRUCTURE& player : team.players) {
            if (!player.database_id[0])
                continue;
            for (int k = 0; k < 8; ++k) {
                draw = draw * 1103515245u + 12345u;
                player.database_id[k] = "ABCDEFGHJKLMNPQRSTUVWXYZ0123456789"[(draw >> 16) % 34];
            }
        }
}
#endif

// Name lists in the scratch folder, as a game folder has them. Without them every player an
// input's steps make (a new season fills each empty roster) tried to open both lists, said
// so and took the stand-in name: a folder search, an error line and a message per name,
// about a fifth of a game day's or a file load's time. With them a pool is filled once per
// hundred names, and the draws a refill makes are taken as in the game.
void Write_Name_Lists() {
    static const char* const FIRST[] = {"Adam", "Brent", "Carl", "Dion", "Earl", "Fred", "Glen", "Hank"};
    static const char* const LAST[] = {"Abbott", "Barlow", "Chase", "Dunn", "Ellis", "Frye", "Grant", "Hale"};
    for (auto [file, names] : {std::pair{"names/first.txt", FIRST}, std::pair{"names/last.txt", LAST}}) {
        std::string text;
        for (int n = 0; n < 200; ++n)
            text += std::string(names[n % 8]) + (n >= 8 ? std::to_string(n) : "") + "\n";
        Write_Fuzz_File(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
}

void Make_Sample() {
    dir->Run([] { Fill_Sample(sample.get()); });
    // The sample as a load leaves it (teams in order, tables rebuilt), so that an
    // input's steps do only the work its own bytes call for.
    dir->Run([] {
        std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
        Run_File_After_Load_Steps(CURRENT_FILE_VERSION);
        Run_Game_After_Load_Steps();
        // An input's range pass reads only the bytes it wrote: that finds every value out
        // of range only if the rest of the sample holds none.
        if (Repair_Index_Ranges(&Universe) != 0) {
            std::fprintf(stderr, "the after-load sample holds values out of range\n");
            std::abort();
        }
        std::memcpy(sample.get(), &Universe, sizeof(UNIVERSE_DATA));
    });
}

// The upper folders' work the after-load steps ask for: the defaults a file from before them
// takes, the downloaded pictures. The window's and the career file's services stay out.
League_Services Load_Services() {
    League_Services services;
    services.set_new_game_defaults = Set_New_Game_Defaults;
    services.copy_downloaded_player_photos = Copy_Downloaded_Player_Photos;
    services.copy_downloaded_team_logos = Copy_Downloaded_Team_Logos;
    return services;
}

// What the set-up keeps for the next process: the sample, and for the file target the old
// layouts' images and every layout's streams.
std::vector<std::string> Kept_Set_Up() {
    std::vector<std::string> parts;
    parts.emplace_back(reinterpret_cast<const char*>(sample.get()), sizeof(UNIVERSE_DATA));
#ifndef FUZZ_AFTER_LOAD
    for (const std::vector<uint8_t>& image : old_layout_images)
        parts.emplace_back(image.begin(), image.end());
    for (const Layout_Streams& layout : layouts)
        parts.insert(parts.end(), layout.frames.begin(), layout.frames.end());
#endif
    return parts;
}

bool Take_Set_Up(const std::vector<std::string_view>& parts) {
    if (parts.empty() || parts[0].size() != sizeof(UNIVERSE_DATA))
        return false;
    std::memcpy(sample.get(), parts[0].data(), sizeof(UNIVERSE_DATA));
#ifndef FUZZ_AFTER_LOAD
    if (parts.size() < 3)
        return false;
    for (int n = 0; n < 2; ++n)
        old_layout_images[n].assign(parts[1 + n].begin(), parts[1 + n].end());
    Lay_Out_Streams(false);
    size_t next = 3;
    for (Layout_Streams& layout : layouts)
        for (std::string& frame : layout.frames) {
            if (next == parts.size())
                return false;
            frame = parts[next++];
        }
    return next == parts.size();
#else
    return parts.size() == 1;
#endif
}
}  // namespace

// The sample league and what is made of it, once per process; a process of the same build
// reads what the first one made.
extern "C" void Fuzz_Set_Up() {
    dir = new Fuzz_Dir();
    Install_League_Services(Load_Services());
    dir->Run(Write_Name_Lists);
    sample.reset(new UNIVERSE_DATA());
    std::string text;
    std::vector<std::string_view> kept;
    if (!Read_Set_Up(&text, &kept) || !Take_Set_Up(kept)) {
        Make_Sample();
#ifndef FUZZ_AFTER_LOAD
        Make_Old_Layout_Images();
        Lay_Out_Streams(true);
#endif
        Write_Set_Up(Kept_Set_Up());
    }
    std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
#ifdef FUZZ_GAME_DAY
    Set_Game_Files_Written(0);
#endif
#ifdef FUZZ_AFTER_LOAD
    Install_Shell_Services(FUZZ_SERVICES);
    reset.Take(sample.get());
#endif
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
        Reset_Random_Number_State();
        Clear_Name_Pools();
        Load_Damaged_File(data, size);
#endif
        Clear_Headless_Messages();
    });
    return 0;
}
