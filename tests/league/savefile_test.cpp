// The league file: header and stream layout, byte-exact round trips, the version number,
// the automatic save, the checksum, saves that fail without harm and files that do not load.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "league/load_ranges.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/universe.h"
#include "platform/debug_output.h"
#include "tests/support/sample_block.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"
#include "tools/old_layout_images.h"

namespace {
using Block = std::unique_ptr<UNIVERSE_DATA>;

Block New_Block() {
    return Block(new UNIVERSE_DATA());
}

bool Same_Block(const UNIVERSE_DATA& a, const UNIVERSE_DATA& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The parts of a block as 100 standard streams.
std::vector<size_t> Standard_Parts() {
    std::vector<size_t> parts(NUMBER_OF_FILE_STREAMS - 1, FILE_STREAM_SIZE);
    parts.push_back(LAST_FILE_STREAM_SIZE);
    return parts;
}

std::string Stream_Of(const uint8_t* data, size_t size, int level = 6) {
    std::string out(compressBound(size), '\0');
    uLongf n = out.size();
    compress2(reinterpret_cast<Bytef*>(out.data()), &n, data, size, level);
    out.resize(n);
    return out;
}

std::string Length_Bytes(uint32_t n) {
    return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                       static_cast<char>(n >> 24)};
}

// A file as another writer might make it: any version digits, any split into streams.
std::string Make_File(const char* version, const uint8_t* data, const std::vector<size_t>& parts) {
    std::string file = std::string(FILE_SIGNATURE) + version + "    Cc";
    file.push_back(0);
    file.push_back(0);
    size_t at = 0;
    for (size_t part : parts) {
        std::string s = Stream_Of(data + at, part);
        file += Length_Bytes(static_cast<uint32_t>(s.size())) + s;
        at += part;
    }
    return file;
}

// Offsets and lengths of the streams of a file; stops at the first frame that does not fit.
std::vector<std::pair<size_t, uint32_t>> Stream_Frames(const std::string& file) {
    std::vector<std::pair<size_t, uint32_t>> frames;
    size_t at = FILE_HEADER_SIZE;
    while (at + 4 <= file.size()) {
        uint32_t n;
        std::memcpy(&n, file.data() + at, 4);
        if (at + 4 + n > file.size())
            break;
        frames.emplace_back(at + 4, n);
        at += 4 + n;
    }
    return frames;
}

std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const Headless_Message& m : Get_Headless_Messages())
        captions.push_back(m.caption);
    return captions;
}

class SaveFileTest : public testing::Test {
protected:
    void SetUp() override {
        Set_Debugger_Output_Sink([this](const char* text) { debug_output += text; });
        Clear_Headless_Messages();
        Set_File_Thread_Count(0);
        Clear_Universe_Data();
    }
    void TearDown() override {
        Set_Debugger_Output_Sink({});
        Set_File_Thread_Count(0);
        Install_Shell_Services({});
    }
    void Fill_Universe_With_Sample(uint64_t seed = 7) { sample_block::Fill_Sample_Block(&Universe, seed); }

    Scoped_Work_Dir dir;
    std::string debug_output;
};

TEST_F(SaveFileTest, HeaderAndStreamsAreLaidOutExactly) {
    Fill_Universe_With_Sample();
    ASSERT_EQ(Save_Game("league.brx", nullptr), 0);
    std::string file = Read_Whole_File("league.brx");
    ASSERT_GE(file.size(), static_cast<size_t>(FILE_HEADER_SIZE));
    EXPECT_EQ(file.substr(0, FILE_HEADER_SIZE), std::string("RUZOVERIREVIZ1804    Cc\0\0", 25));

    auto frames = Stream_Frames(file);
    ASSERT_EQ(frames.size(), static_cast<size_t>(NUMBER_OF_FILE_STREAMS));
    EXPECT_EQ(frames.back().first + frames.back().second, file.size()) << "nothing follows stream 99";
    std::vector<uint8_t> part(LAST_FILE_STREAM_SIZE + 1);
    const uint8_t* block = reinterpret_cast<const uint8_t*>(&Universe);
    for (int k = 0; k < NUMBER_OF_FILE_STREAMS; ++k) {
        uLongf n = part.size();
        ASSERT_EQ(uncompress(part.data(), &n, reinterpret_cast<const Bytef*>(file.data() + frames[k].first),
                             frames[k].second),
                  Z_OK);
        size_t expected = k == 99 ? LAST_FILE_STREAM_SIZE : FILE_STREAM_SIZE;
        ASSERT_EQ(n, expected) << "stream " << k;
        EXPECT_EQ(std::memcmp(part.data(), block + k * FILE_STREAM_SIZE, n), 0) << "stream " << k;
    }
}

TEST_F(SaveFileTest, SavedBlockReadsBackByteForByte) {
    Fill_Universe_With_Sample();
    ASSERT_EQ(Save_Game("league.brx", nullptr), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM), Get_Universe_Checksum());
    Block saved = New_Block();
    std::memcpy(saved.get(), &Universe, sizeof(UNIVERSE_DATA));

    Block back = New_Block();
    Game_File_Facts facts;
    ASSERT_EQ(Read_Game_File_Block("LEAGUE.BRX", back.get(), &facts), 1);
    EXPECT_TRUE(Same_Block(*back, *saved));
    EXPECT_EQ(facts.version, 1800);
    EXPECT_EQ(facts.streams, 100);

    Clear_Universe_Data();
    ASSERT_EQ(Load_Game_File("league.brx"), 1);
    EXPECT_EQ(std::memcmp(&Universe.header, &saved->header, offsetof(UNIVERSE_HEADER, shorts)), 0);
    EXPECT_EQ(Get_Universe_Short(5), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN), 0);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_NE(debug_output.find("Loading Game (v18.00)"), std::string::npos);
    EXPECT_EQ(Get_Headless_Progress().caption, "Loading Game (v18.00)");
}

TEST_F(SaveFileTest, EqualBlocksGiveEqualFilesOnAnyNumberOfCores) {
    Fill_Universe_With_Sample();
    const struct {
        const char* name;
        int threads;
    } saves[] = {{"one.brx", 1}, {"three.brx", 3}, {"all.brx", 0}};
    for (const auto& s : saves) {
        Set_File_Thread_Count(s.threads);
        ASSERT_EQ(Save_Game(s.name, nullptr), 0);
    }
    std::string first = Read_Whole_File("one.brx");
    EXPECT_EQ(Read_Whole_File("three.brx"), first);
    EXPECT_EQ(Read_Whole_File("all.brx"), first);
}

TEST_F(SaveFileTest, AutoSaveNameExactlyIsFastAndSilent) {
    Fill_Universe_With_Sample();
    const struct {
        const char* name;
        bool progress;
        unsigned char level_byte;  // second byte of a zlib stream: 0x01 fastest, 0x9C default
    } cases[] = {
        {"[Auto Save].brx", false, 0x01},
        {"[auto save].brx", true, 0x9C},
        {"[Auto Save].BRX", true, 0x9C},
        {"league.brx", true, 0x9C},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir.Path() / c.name);
        int opened = Get_Headless_Progress().opened_count;
        ASSERT_EQ(Save_Game(c.name, nullptr), 0) << c.name;
        const Headless_Progress& progress = Get_Headless_Progress();
        EXPECT_EQ(progress.opened_count - opened, c.progress ? 1 : 0) << c.name;
        EXPECT_FALSE(progress.open) << c.name;
        if (c.progress) {
            EXPECT_EQ(progress.caption, "Compressing...");
            EXPECT_EQ(progress.total, 100);
            EXPECT_EQ(progress.step, 100);
        }
        std::string file = Read_Whole_File(c.name);
        for (const auto& [at, length] : Stream_Frames(file))
            ASSERT_EQ(static_cast<unsigned char>(file[at + 1]), c.level_byte) << c.name;
    }
}

TEST(FileVersion, FormedFromTheDigitsAsTheyStand) {
    const struct {
        const char* digits;
        int version;
    } cases[] = {
        {"1804", 1800},   // this program's files
        {"2170", 2170},   // d16 counts only above 2170
        {"2179", 2170},
        {"2181", 2181},
        {"4101", 4101},
        {"7800", 7800},
        {"18x4", 2524},   // 'x' enters as 72: 10 x (100 + 80 + 72), then + 4
        {"780a", 7849},
        {" 804", -15200}, // a blank is -16
        {"\xB1" "000", -127000},  // bytes above 127 are negative chars
    };
    for (const auto& c : cases) {
        unsigned char header[17] = {};
        std::memcpy(header, FILE_SIGNATURE, FILE_SIGNATURE_SIZE);
        std::memcpy(header + FILE_SIGNATURE_SIZE, c.digits, 4);
        EXPECT_EQ(Get_File_Version(header), c.version) << c.digits;
    }
}

TEST(FileVersion, OnlyVersionsAReleaseWroteAreKnown) {
    const struct {
        const char* digits;
        bool known;
    } cases[] = {
        {"1804", true},  {"1809", true},  {"0900", true},  {"1100", true},  {"2180", true},  {"4100", true},
        {"7799", true},  {"8510", true},  {"8999", true},
        {"0000", false}, {"0001", false}, {"0899", false}, {"1810", false}, {"2179", false}, {"9000", false},
        {"9999", false}, {"-1-1", false}, {"abcd", false}, {"18x4", false}, {" 804", false},
        {"\x7F\x7F\x7F\x7F", false}, {"\xFF\xFF\xFF\xFF", false}, {"\xCE" "804", false},  // byte 13 flipped
        {"180\xFB", false},
    };
    for (const auto& c : cases) {
        unsigned char header[17] = {};
        std::memcpy(header, FILE_SIGNATURE, FILE_SIGNATURE_SIZE);
        std::memcpy(header + FILE_SIGNATURE_SIZE, c.digits, 4);
        EXPECT_EQ(Is_Known_File_Version(header), c.known) << c.digits;
    }
    unsigned char zeros[17] = {};
    std::memcpy(zeros, FILE_SIGNATURE, FILE_SIGNATURE_SIZE);
    EXPECT_FALSE(Is_Known_File_Version(zeros)) << "four NUL bytes";
}

// A damaged version is refused with its reason before anything of the league is replaced
// (it used to load as a very old release and run every upgrade step over the league).
TEST_F(SaveFileTest, AnUnknownVersionIsRefusedAndTheLeagueKept) {
    Fill_Universe_With_Sample(3);
    Block sound = New_Block();
    std::memcpy(sound.get(), &Universe, sizeof(UNIVERSE_DATA));
    const uint8_t* g = reinterpret_cast<const uint8_t*>(sound.get());
    const struct {
        const char* digits;
        const char* shown;
    } cases[] = {{"0000", "0000"}, {"abcd", "abcd"}, {"\xFF" "804", "\\xFF804"}};
    for (const auto& c : cases) {
        Clear_Headless_Messages();
        Write_Whole_File("case.brx", Make_File(c.digits, g, Standard_Parts()));
        EXPECT_EQ(Load_Game("case.brx"), 0) << c.shown;
        EXPECT_EQ(Captions(), (std::vector<std::string>{"Unsupported Version", "Read Error"})) << c.shown;
        ASSERT_FALSE(Get_Headless_Messages().empty());
        EXPECT_NE(Get_Headless_Messages()[0].text.find(std::string("version \"") + c.shown + "\""), std::string::npos)
            << Get_Headless_Messages()[0].text;
        EXPECT_EQ(std::memcmp(&Universe, sound.get(), sizeof(UNIVERSE_DATA)), 0) << c.shown;
    }
}

// A stream read in the place of another puts far more values out of range than any
// release leaves: the load says the file is damaged (and still loads it, repaired). A few
// values out of range, as a hand edit leaves, and missing ratings say nothing.
TEST_F(SaveFileTest, AStreamInTheWrongPlaceIsReportedAsDamage) {
    Fill_Universe_With_Sample(3);
    Block sound = New_Block();
    std::memcpy(sound.get(), &Universe, sizeof(UNIVERSE_DATA));
    Block twice = New_Block();
    std::memcpy(twice.get(), sound.get(), sizeof(UNIVERSE_DATA));
    uint8_t* t = reinterpret_cast<uint8_t*>(twice.get());
    std::memcpy(t + FILE_STREAM_SIZE, t, FILE_STREAM_SIZE);  // stream 0 written again as stream 1
    Block edited = New_Block();
    std::memcpy(edited.get(), sound.get(), sizeof(UNIVERSE_DATA));
    for (int s = 0; s < MOST_DAMAGED_VALUES_OF_A_SOUND_FILE; ++s) {
        edited->teams[s / 50].players[s % 50].vital_stats[VITAL_POSITION] = 99;
        edited->teams[5].players[s % 100].ratings[s % 27] = std::numeric_limits<float>::quiet_NaN();
    }
    const struct {
        const char* what;
        const UNIVERSE_DATA* block;
        bool warned;
    } cases[] = {{"stream 0 twice", twice.get(), true}, {"hand edited", edited.get(), false}};
    for (const auto& c : cases) {
        Clear_Headless_Messages();
        ASSERT_GT(Count_Damaged_Values(c.block), 0) << c.what;
        Write_Whole_File("case.brx", Make_File("1804", reinterpret_cast<const uint8_t*>(c.block), Standard_Parts()));
        EXPECT_EQ(Load_Game("case.brx"), 1) << c.what;
        // (The later steps' lack of name lists in the scratch folder shows as File Errors.)
        std::vector<std::string> captions = Captions();
        EXPECT_EQ(std::count(captions.begin(), captions.end(), "Load Game Warning"), c.warned ? 1 : 0) << c.what;
        if (c.warned) {
            ASSERT_EQ(captions.front(), "Load Game Warning");
            std::string text = Get_Headless_Messages()[0].text;
            EXPECT_NE(text.find(std::to_string(Count_Damaged_Values(c.block)) + " values out of range"),
                      std::string::npos) << text;
        }
    }
}

TEST_F(SaveFileTest, VersionDecidesLayoutRefusalAndChecksumTest) {
    // Older files end by recentering the ratings, whose depth charts top up the free agents
    // with new players: their names come from the game's lists.
    std::filesystem::copy(std::string(REVIZ_GAME_DIR) + "/names", "names", std::filesystem::copy_options::recursive);
    Fill_Universe_With_Sample(3);
    Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, Get_Universe_Checksum());
    Block good = New_Block();
    std::memcpy(good.get(), &Universe, sizeof(UNIVERSE_DATA));
    const uint8_t* g = reinterpret_cast<const uint8_t*>(good.get());
    // A file of the older numbering ends its upgrade with the whole league's ratings: it
    // needs a league, not the sample's random bytes.
    Fixture_Options options;
    options.teams = 8;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, Get_Universe_Checksum());
    Block league = New_Block();
    std::memcpy(league.get(), &Universe, sizeof(UNIVERSE_DATA));
    Block stale = New_Block();
    std::memcpy(stale.get(), league.get(), sizeof(UNIVERSE_DATA));
    stale->preferences.ints[PREFERENCE_TEAMS_CHECKSUM] += 1;
    const uint8_t* l = reinterpret_cast<const uint8_t*>(league.get());
    std::vector<uint8_t> small, slots_80;
    ASSERT_TRUE(Make_Old_Layout_Image(*league, Old_Layout::Small, &small));
    ASSERT_TRUE(Make_Old_Layout_Image(*league, Old_Layout::Slots_80, &slots_80));
    std::filesystem::copy(std::string(REVIZ_GAME_DIR) + "/playbooks", "playbooks",
                          std::filesystem::copy_options::recursive);
    const uint8_t* s = reinterpret_cast<const uint8_t*>(stale.get());
    std::vector<size_t> parts_80(99, SLOTS_80_LAYOUT_SIZE / 100);
    parts_80.push_back(SLOTS_80_LAYOUT_SIZE - 99 * (SLOTS_80_LAYOUT_SIZE / 100));
    std::vector<size_t> parts_small(99, SMALL_LAYOUT_SIZE / 100);
    parts_small.push_back(SMALL_LAYOUT_SIZE - 99 * (SMALL_LAYOUT_SIZE / 100));

    const struct {
        const char* what;
        std::string file;
        int loads;
        std::vector<std::string> captions;
        const char* logged;
    } cases[] = {
        {"current, stale checksum unchecked", Make_File("1804", s, Standard_Parts()), 1, {}, nullptr},
        // Past the last upgrade step that asks anything (the salary check below 8050).
        {"8510, checksum right", Make_File("8510", l, Standard_Parts()), 1, {}, nullptr},
        {"8510, checksum stale", Make_File("8510", s, Standard_Parts()), 1, {"Load Game Warning"}, nullptr},
        {"4101", Make_File("4101", g, Standard_Parts()), 0, {"Unsupported Version", "Read Error"}, nullptr},
        {"4100 small layout", Make_File("4100", small.data(), parts_small), 1, {}, nullptr},
        // 2180..3600 take the new-game defaults, which store the owner in the career file:
        // the scratch folder has none.
        {"2180 small layout", Make_File("2180", small.data(), parts_small), 1, {"File Error"}, nullptr},
        {"4102 80-slot layout", Make_File("4102", slots_80.data(), parts_80), 1, {}, nullptr},
        {"7799 80-slot layout", Make_File("7799", slots_80.data(), parts_80), 1, {}, nullptr},
        {"4100 in the 80-slot size", Make_File("4100", slots_80.data(), parts_80), 0, {"Read Error"}, nullptr},
        {"4102 with the current size", Make_File("4102", g, Standard_Parts()), 0, {"Read Error"}, nullptr},
    };
    for (const auto& c : cases) {
        Clear_Universe_Data();
        Clear_Headless_Messages();
        std::filesystem::remove("debug.txt");
        Write_Whole_File("case.brx", c.file);
        EXPECT_EQ(Load_Game("case.brx"), c.loads) << c.what;
        EXPECT_EQ(Captions(), c.captions) << c.what;
        if (c.logged) {
            EXPECT_NE(Read_Whole_File("debug.txt").find(c.logged), std::string::npos) << c.what;
        }
    }
    Clear_Headless_Messages();
    Write_Whole_File("case.brx", Make_File("4101", g, Standard_Parts()));
    Load_Game("case.brx");
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unable to load V4.101 brx file.  Please start a new game.");
}

TEST_F(SaveFileTest, ChecksumIsAdlerFromZeroPlus7200AsSignedValue) {
    // Worked values: no team bytes set gives 7,200; one byte of 1 at the start of the team
    // region gives s1 = 1, s2 = 4,713,688 mod 65,521 = 61,697, whose sum is above INT32_MAX.
    std::memset(&Universe, 0, sizeof Universe);
    EXPECT_EQ(Get_Universe_Checksum(), 7200);
    reinterpret_cast<uint8_t*>(Universe.teams)[0] = 1;
    uint32_t expected = (61697u << 16 | 1u) + 7200u;
    EXPECT_EQ(Get_Universe_Checksum(), static_cast<int32_t>(expected));
    EXPECT_LT(Get_Universe_Checksum(), 0);
    // Only the team region counts.
    Universe.header.shorts[0] = 5;
    Universe.cities[0].stats[0] = 2000;
    EXPECT_EQ(Get_Universe_Checksum(), static_cast<int32_t>(expected));

    Fill_Universe_With_Sample();
    const uint8_t* teams = reinterpret_cast<const uint8_t*>(Universe.teams);
    uint64_t s1 = 0, s2 = 0;
    for (size_t i = 0; i < sizeof Universe.teams; ++i) {
        s1 = (s1 + teams[i]) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    EXPECT_EQ(Get_Universe_Checksum(), static_cast<int32_t>(static_cast<uint32_t>(s2 << 16 | s1) + 7200u));
}

TEST_F(SaveFileTest, FailedSaveKeepsThePreviousFileAndChecksum) {
    Fill_Universe_With_Sample(1);
    ASSERT_EQ(Save_Game("Game.BRX", nullptr), 0);
    std::string old_file = Read_Whole_File("Game.BRX");
    Fill_Universe_With_Sample(2);
    const struct {
        const char* what;
        Save_Fault fault;
        int stream;
        int result;
        std::vector<std::string> captions;
    } cases[] = {
        {"no compression memory", Save_Fault::No_Buffer, 0, 2, {"Memory Allocation Error"}},
        {"first stream not written", Save_Fault::Write_Stream, 0, 2, {}},
        {"stream 57 not written", Save_Fault::Write_Stream, 57, 2, {}},
        {"last stream not written", Save_Fault::Write_Stream, 99, 2, {}},
        {"rename refused", Save_Fault::Rename, 0, 2, {}},
    };
    for (const auto& c : cases) {
        Clear_Headless_Messages();
        std::filesystem::remove("debug.txt");
        Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, 12345);
        Inject_Save_Fault(c.fault, c.stream);
        EXPECT_EQ(Save_Game("game.brx", nullptr), c.result) << c.what;
        // A failure while writing says why and that the game on disk is still the old one.
        if (c.captions.empty())
            EXPECT_NE(Read_Whole_File("debug.txt").find("Game.BRX\": could not "), std::string::npos) << c.what;
        if (c.captions.empty())
            EXPECT_NE(Read_Whole_File("debug.txt").find("; the previous file was kept"), std::string::npos) << c.what;
        EXPECT_EQ(Captions(), c.captions) << c.what;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM), 12345) << c.what;
        EXPECT_EQ(Read_Whole_File("Game.BRX"), old_file) << c.what;
        EXPECT_FALSE(Get_Headless_Progress().open) << c.what;
        int entries = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
            entries += e.path().filename() != "debug.txt";
        EXPECT_EQ(entries, 1) << c.what << ": only the old file is left";
    }

    // A folder cannot be replaced: the file could not be created, and the log says why.
    std::filesystem::create_directory("Folder.brx");
    Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, 12345);
    EXPECT_EQ(Save_Game("folder.brx", nullptr), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM), 12345);
    EXPECT_NE(Read_Whole_File("debug.txt").find("\"folder.brx\" is not replaced: it is a folder\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory("Folder.brx"));
    EXPECT_EQ(Save_Game("missing-folder/game.brx", nullptr), 1);

    // The same name in other letter case is replaced in place.
    ASSERT_EQ(Save_Game("game.brx", nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game.brx"));
    EXPECT_NE(Read_Whole_File("Game.BRX"), old_file);
}

namespace fs = std::filesystem;

unsigned Mode_Of(const char* path) {
    struct stat st;
    return ::stat(path, &st) == 0 ? st.st_mode & 07777 : 0;
}

// Files of the folder other than the log, by name.
std::vector<std::string> Folder_Files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename() != "debug.txt")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save writes through a symbolic link (the link stays, the file it names is replaced
// beside itself), keeps the target's permission bits, and refuses a read-only target or
// one that is not a regular file, leaving it as it was.
TEST_F(SaveFileTest, SaveRespectsWhatTheTargetIs) {
    Fill_Universe_With_Sample(1);
    fs::create_directory("real");
    ASSERT_EQ(Save_Game("real/game.brx", nullptr), 0);
    const std::string first = Read_Whole_File("real/game.brx");
    fs::create_symlink("real/game.brx", "link.brx");
    fs::create_symlink("nowhere/new.brx", "dangling.brx");
    Fill_Universe_With_Sample(2);
    ASSERT_EQ(Save_Game("LINK.BRX", nullptr), 0);
    EXPECT_TRUE(fs::is_symlink("link.brx"));
    const std::string second = Read_Whole_File("real/game.brx");
    EXPECT_NE(second, first);
    EXPECT_EQ(Folder_Files("real"), std::vector<std::string>{"game.brx"});
    fs::create_directory("nowhere");
    ASSERT_EQ(Save_Game("dangling.brx", nullptr), 0);
    EXPECT_TRUE(fs::is_symlink("dangling.brx"));
    EXPECT_EQ(Read_Whole_File("nowhere/new.brx"), second);

    // Permission bits stay; a new file gets the usual ones.
    ASSERT_EQ(::chmod("real/game.brx", 0600), 0);
    ASSERT_EQ(Save_Game("link.brx", nullptr), 0);
    EXPECT_EQ(Mode_Of("real/game.brx"), 0600u);
    ASSERT_EQ(::chmod("real/game.brx", 0640), 0);
    ASSERT_EQ(Save_Game("real/game.brx", nullptr), 0);
    EXPECT_EQ(Mode_Of("real/game.brx"), 0640u);

    // Refused and left alone: read-only, a pipe, a device, a link to a device.
    ASSERT_EQ(::chmod("real/game.brx", 0444), 0);
    ASSERT_EQ(::mkfifo("pipe.brx", 0600), 0);
    fs::create_symlink("/dev/null", "null.brx");
    const struct {
        const char* path;
        const char* reason;
    } refused[] = {
        {"real/game.brx", "the file is read-only; the previous file was kept"},
        {"link.brx", "the file is read-only; the previous file was kept"},
        {"pipe.brx", "not a file"},                 {"/dev/null", "not a file"},
        {"null.brx", "not a file"},
    };
    for (const auto& c : refused) {
        Set_User_Preference(PREFERENCE_TEAMS_CHECKSUM, 12345);
        EXPECT_EQ(Save_Game(c.path, nullptr), 1) << c.path;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_TEAMS_CHECKSUM), 12345) << c.path;
        EXPECT_NE(Read_Whole_File("debug.txt").find(std::string("\"") + c.path + "\" is not replaced: " + c.reason),
                  std::string::npos)
            << c.path;
    }
    EXPECT_EQ(Read_Whole_File("real/game.brx"), second);
    EXPECT_EQ(Mode_Of("real/game.brx"), 0444u);
    EXPECT_TRUE(fs::is_fifo("pipe.brx"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Folder_Files("real"), std::vector<std::string>{"game.brx"});

    // When the temporary file cannot be made, the log says why.
    EXPECT_EQ(Save_Game("missing-folder/game.brx", nullptr), 1);
    EXPECT_NE(Read_Whole_File("debug.txt").find(
                  "could not create a temporary file beside \"missing-folder/game.brx\": No such file or directory"),
              std::string::npos);
}

// A file with a second name (a hard link) stays one file: the save is written over it once
// the new file is complete beside it, so both names hold the new game, and nothing else is
// left in the folder. A file of one name is still replaced through rename. A file system
// that cannot set room aside has the room written ahead, and the save still goes in place,
// a larger game and a smaller one alike.
TEST_F(SaveFileTest, AHardLinkStaysALink) {
    for (Save_Fault room : {Save_Fault::None, Save_Fault::No_Room_Aside}) {
        const std::string folder = room == Save_Fault::None ? "room-aside" : "room-ahead";
        const std::string game = folder + "/game.brx", other = folder + "/other.brx";
        fs::create_directory(folder);
        Clear_Universe_Data();  // the empty league: a small file, which the sample's outgrows
        ASSERT_EQ(Save_Game(game.c_str(), nullptr), 0);
        const size_t first_size = Read_Whole_File(game).size();
        fs::create_hard_link(game, other);
        Fill_Universe_With_Sample(2);
        Clear_Headless_Messages();
        Inject_Save_Fault(room);
        ASSERT_EQ(Save_Game(game.c_str(), nullptr), 0) << folder;
        const std::string second = Read_Whole_File(game);
        ASSERT_GT(second.size(), first_size);
        EXPECT_TRUE(Read_Whole_File(other) == second) << folder;
        EXPECT_EQ(fs::hard_link_count(game), 2u) << folder;
        EXPECT_EQ(Folder_Files(folder), (std::vector<std::string>{"game.brx", "other.brx"})) << folder;
        // A smaller file written over a larger one leaves nothing of the larger one's tail.
        Clear_Universe_Data();
        Inject_Save_Fault(room);
        ASSERT_EQ(Save_Game(other.c_str(), nullptr), 0) << folder;
        EXPECT_LT(Read_Whole_File(game).size(), second.size()) << folder;
        EXPECT_EQ(Captions(), std::vector<std::string>{}) << folder;  // no warning: both saves went in place
        ASSERT_EQ(Load_Game(game.c_str()), 1) << folder;
        EXPECT_EQ(fs::hard_link_count(other), 2u) << folder;
    }
}

// A file of two names that cannot take a larger new game in place (the disk has no room
// past the old file, or a write fails half way): the other name keeps the old game whole,
// the saved name takes the new one by rename, and a warning says so. A smaller new game
// needs no more room and still goes in place on a full disk.
TEST_F(SaveFileTest, AHardLinkThatCannotTakeTheNewGameKeepsTheOldOne) {
    ASSERT_EQ(Save_Game("old.brx", nullptr), 0);  // the empty league: a small file
    const std::string old_file = Read_Whole_File("old.brx");
    Fill_Universe_With_Sample(2);
    ASSERT_EQ(Save_Game("new.brx", nullptr), 0);
    const std::string new_file = Read_Whole_File("new.brx");
    ASSERT_GT(new_file.size(), old_file.size());
    fs::remove("old.brx");
    fs::remove("new.brx");
    const struct {
        const char* what;
        Save_Fault fault;
        int stream;
        const char* reason;
    } cases[] = {
        {"full disk", Save_Fault::Disk_Full, 0, "No space left on device"},
        {"write fails in the first stream", Save_Fault::Write_In_Place, 0, "Input/output error"},
        {"write fails in stream 60", Save_Fault::Write_In_Place, 60, "Input/output error"},
    };
    for (const auto& c : cases) {
        fs::remove("game.brx");
        fs::remove("other.brx");
        Write_Whole_File("game.brx", old_file);
        fs::create_hard_link("game.brx", "other.brx");
        Clear_Headless_Messages();
        Inject_Save_Fault(c.fault, c.stream);
        EXPECT_EQ(Save_Game("game.brx", nullptr), 0) << c.what;
        EXPECT_EQ(Read_Whole_File("other.brx"), old_file) << c.what;
        EXPECT_EQ(Read_Whole_File("game.brx"), new_file) << c.what;
        EXPECT_EQ(fs::hard_link_count("game.brx"), 1u) << c.what;
        EXPECT_EQ(Folder_Files(dir.Path()), (std::vector<std::string>{"game.brx", "other.brx"})) << c.what;
        ASSERT_EQ(Captions(), std::vector<std::string>{"Save Game Warning"}) << c.what;
        EXPECT_EQ(Get_Headless_Messages()[0].text,
                  std::string("The game was saved as \"game.brx\", but its other names (hard links) could not take "
                              "it and still hold the previous game.\n\n") +
                      c.reason + ".")
            << c.what;
    }

    fs::create_hard_link("game.brx", "third.brx");  // the new game under two names
    Clear_Universe_Data();
    Clear_Headless_Messages();
    Inject_Save_Fault(Save_Fault::Disk_Full);
    ASSERT_EQ(Save_Game("game.brx", nullptr), 0);
    EXPECT_EQ(Read_Whole_File("third.brx"), old_file);
    EXPECT_EQ(fs::hard_link_count("game.brx"), 2u);
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

// A save over a file of two names that is killed while it writes over that file: the saved
// name holds the whole new game (it took the name before the old file changed) and loads,
// the other name is the file the kill cut (or the new game, once written and synced), and
// what the killed save left beside them is only another name of that file, which the next
// save removes, keeping the game under the saved name.
TEST_F(SaveFileTest, ASaveKilledWhileWritingOverAHardLinkLeavesTheNewGameWhole) {
    ASSERT_EQ(Save_Game("old.brx", nullptr), 0);  // the empty league
    const std::string old_file = Read_Whole_File("old.brx");
    Fill_Universe_With_Sample(2);
    ASSERT_EQ(Save_Game("new.brx", nullptr), 0);
    const std::string new_file = Read_Whole_File("new.brx");
    fs::remove("old.brx");
    fs::remove("new.brx");
    Set_File_Thread_Count(1);
    const struct {
        const char* what;
        int stream;
        bool other_holds_the_new_game;
    } cases[] = {
        {"half way through the first stream", 0, false},
        {"half way through stream 60", 60, false},
        {"once the file is written and synced", NUMBER_OF_FILE_STREAMS, true},
    };
    for (const auto& c : cases) {
        fs::remove("game.brx");
        fs::remove("other.brx");
        Write_Whole_File("game.brx", old_file);
        fs::create_hard_link("game.brx", "other.brx");
        Fill_Universe_With_Sample(2);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Inject_Save_Fault(Save_Fault::Kill_In_Place, c.stream);
            Save_Game("game.brx", nullptr);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.what;
        EXPECT_TRUE(Read_Whole_File("game.brx") == new_file) << c.what;
        EXPECT_EQ(Read_Whole_File("other.brx") == new_file, c.other_holds_the_new_game) << c.what;
        EXPECT_EQ(Folder_Files(dir.Path()).size(), 3u) << c.what;
        Clear_Universe_Data();
        ASSERT_EQ(Load_Game("game.brx"), 1) << c.what;
        ASSERT_EQ(Save_Game("game.brx", nullptr), 0) << c.what;
        EXPECT_EQ(Folder_Files(dir.Path()), (std::vector<std::string>{"game.brx", "other.brx"})) << c.what;
        Clear_Universe_Data();
        EXPECT_EQ(Load_Game("game.brx"), 1) << c.what;
    }
}

// A name as long as a folder entry takes (255 bytes) saves: the temporary file beside it
// takes a shortened name.
TEST_F(SaveFileTest, TheLongestNamesSave) {
    Fill_Universe_With_Sample(3);
    for (size_t length : {240u, 245u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".brx";
        ASSERT_EQ(Save_Game(name.c_str(), nullptr), 0) << length;
        ASSERT_EQ(Save_Game(name.c_str(), nullptr), 0) << length << ": replacing it";
        EXPECT_EQ(Load_Game(name.c_str()), 1) << length;
        fs::remove(name);
        EXPECT_EQ(Folder_Files(dir.Path()), std::vector<std::string>{}) << length;
    }
}

// Whether a file may be replaced is this user's right to write it, not only the owner's bit:
// a file of another owner that this user may only read stays, even in a folder this user
// may write. The saving user here is "nobody", which only root can become.
TEST_F(SaveFileTest, AFileThisUserMayNotWriteIsKept) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another owner and save as that other user";
    Fill_Universe_With_Sample(4);
    fs::create_directory("shared");
    ASSERT_EQ(Save_Game("shared/root.brx", nullptr), 0);
    const std::string kept = Read_Whole_File("shared/root.brx");
    ASSERT_EQ(::chmod("shared/root.brx", 0644), 0);
    ASSERT_EQ(::chmod("shared", 0777), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    Fill_Universe_With_Sample(5);
    Set_File_Thread_Count(1);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 10 x the save of a new file (0: the folder is the user's to write) + the save over
        // root's file, + 100 when the log says why it was refused.
        int code = 0;
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        code += 10 * Save_Game("shared/mine.brx", nullptr);
        code += Save_Game("shared/root.brx", nullptr);
        if (std::strstr(ERROR_HISTORY, "\"shared/root.brx\" is not replaced: this user may not write the file; "
                                       "the previous file was kept"))
            code += 100;
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 101);
    EXPECT_EQ(Read_Whole_File("shared/root.brx"), kept);
    EXPECT_EQ(Folder_Files("shared"), (std::vector<std::string>{"mine.brx", "root.brx"}));
}

// Temporary files of earlier saves of the same target whose process is gone are removed
// at the next save; those of a running process, of another target or of another pattern
// stay.
TEST_F(SaveFileTest, StaleTemporaryFilesOfDeadProcessesAreRemoved) {
    // Above the largest process number Linux hands out, so no such process runs.
    const std::string dead = "4194305";
    const std::string alive = std::to_string(::getppid());
    const std::vector<std::string> kept = {
        "game.brx." + alive + "-0.tmp", "other.brx." + dead + "-0.tmp", "game.brx.x" + dead + "-0.tmp",
        "game.brx." + dead + ".tmp",     "game.brx." + dead + "-1-2.tmp",
    };
    for (const std::string& name : kept)
        Write_Whole_File(name, "kept");
    Write_Whole_File("game.brx." + dead + "-0.tmp", "stale");
    Write_Whole_File("game.brx." + dead + "-17.tmp", "stale");
    Fill_Universe_With_Sample(1);
    ASSERT_EQ(Save_Game("game.brx", nullptr), 0);
    std::vector<std::string> expected = kept;
    expected.push_back("game.brx");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Folder_Files(dir.Path()), expected);
}

TEST_F(SaveFileTest, SaveEndsTheDialogOnceTheFileIsCreated) {
    static std::vector<std::pair<void*, int>> ended;
    ended.clear();
    Install_Save_Dialog_Closer([](void* dialog, int result) { ended.emplace_back(dialog, result); });
    int dialog = 0;
    EXPECT_EQ(Save_Game("missing-folder/game.brx", &dialog), 1);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(Save_Game("game.brx", &dialog), 0);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].first, &dialog);
    EXPECT_EQ(ended[0].second, 1);
    Install_Save_Dialog_Closer(nullptr);
}

TEST_F(SaveFileTest, BadFilesFailWithTheirMessagesAndChangeNothing) {
    Fill_Universe_With_Sample(5);
    ASSERT_EQ(Save_Game("good.brx", nullptr), 0);
    const std::string good = Read_Whole_File("good.brx");
    const auto frames = Stream_Frames(good);
    const uint8_t* block = reinterpret_cast<const uint8_t*>(&Universe);

    auto with_length = [&](int k, uint32_t n) {
        std::string f = good;
        std::memcpy(f.data() + frames[k].first - 4, &n, 4);
        return f;
    };
    auto damaged = [&](int k) {
        std::string f = good;
        for (size_t i = 10; i < 40 && i < frames[k].second; ++i)
            f[frames[k].first + i] ^= 0x5A;
        return f;
    };
    std::vector<size_t> half(50, FILE_STREAM_SIZE);
    std::vector<size_t> short_last = Standard_Parts();
    short_last.back() = FILE_STREAM_SIZE;
    std::vector<size_t> past_end = Standard_Parts();
    past_end[98] += 80;  // the block ends inside stream 99
    std::vector<uint8_t> longer(block, block + sizeof(UNIVERSE_DATA));
    longer.resize(longer.size() + 80);

    const std::vector<std::string> not_valid = {"Read Error", "Read Error"};
    const std::vector<std::string> not_read = {"Read Error"};
    const std::vector<std::string> not_opened = {"File Load Error", "Read Error"};
    const struct {
        const char* what;
        std::string file;  // empty: see name
        const char* name;
        std::vector<std::string> captions;
    } cases[] = {
        {"missing", "", "missing.brx", not_opened},
        {"folder", "", "folder.brx", not_opened},
        {"empty", std::string(), "empty.brx", not_valid},
        {"garbage header", "RUZOVERIREVIX1804    Cc" + good.substr(23), "bad.brx", not_valid},
        {"header cut short", good.substr(0, 12), "bad.brx", not_valid},
        {"header only", good.substr(0, FILE_HEADER_SIZE), "bad.brx", not_read},
        {"cut inside a length", good.substr(0, frames[40].first - 2), "bad.brx", not_read},
        {"cut inside a stream", good.substr(0, frames[99].first + 10), "bad.brx", not_read},
        {"length too large", with_length(3, MAX_STREAM_BYTES + 1), "bad.brx", not_read},
        {"length negative", with_length(0, 0xFFFFFFF0u), "bad.brx", not_read},
        {"length past the file", with_length(99, frames[99].second + 100), "bad.brx", not_read},
        {"damaged stream", damaged(20), "bad.brx", not_read},
        {"damaged last stream", damaged(99), "bad.brx", not_read},
        {"50 streams, block not filled", Make_File("1804", block, half), "bad.brx", not_read},
        {"100 streams, block not filled", Make_File("1804", block, short_last), "bad.brx", not_read},
        {"stream past the block", Make_File("1804", longer.data(), past_end), "bad.brx", not_read},
    };
    std::filesystem::create_directory("folder.brx");

    Block before = New_Block();
    std::memcpy(before.get(), &Universe, sizeof(UNIVERSE_DATA));
    for (int loaded = 0; loaded <= 1; ++loaded) {
        Set_Game_Loaded(loaded);
        Set_Team_Count_Cache(17 + loaded);
        for (const auto& c : cases) {
            if (!c.file.empty() || std::string(c.what) == "empty")
                Write_Whole_File(c.name, c.file);
            Clear_Headless_Messages();
            EXPECT_EQ(Load_Game(c.name), 0) << c.what;
            EXPECT_EQ(Captions(), c.captions) << c.what;
            EXPECT_TRUE(Same_Block(Universe, *before)) << c.what;
            EXPECT_EQ(Is_Game_Loaded(), loaded) << c.what;
            EXPECT_EQ(Get_Team_Count_Cache(), 17 + loaded) << c.what;
            EXPECT_FALSE(Get_Headless_Progress().open) << c.what;
        }
    }
    Clear_Headless_Messages();
    Load_Game("bad.brx");
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Couldn't load the game \"bad.brx\".\n\nThere was an error in reading the file.");
    Clear_Headless_Messages();
    Load_Game("empty.brx");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "The file \"empty.brx\" is not a valid Ruzoveri Reviz file.");
    Clear_Headless_Messages();
    Load_Game("databases\\UNIVERSE-2019.DAT");
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Couldn't open \"databases\\UNIVERSE-2019.DAT\".\n\nPlease re-install Ruzoveri Reviz.");
    EXPECT_EQ(Get_Headless_Messages()[1].text, "Couldn't load game data. Please re-install Ruzoveri Reviz.");
}

TEST_F(SaveFileTest, StreamsThatFillTheBlockEarlyLoad) {
    Fill_Universe_With_Sample(9);
    Block expected = New_Block();
    std::memcpy(expected.get(), &Universe, sizeof(UNIVERSE_DATA));
    const uint8_t* block = reinterpret_cast<const uint8_t*>(expected.get());
    std::vector<size_t> widest(50, MAX_STREAM_BYTES);
    widest.push_back(sizeof(UNIVERSE_DATA) - 50 * MAX_STREAM_BYTES);
    std::vector<size_t> uneven = {1, 0};
    uneven.insert(uneven.end(), 50, MAX_STREAM_BYTES);
    uneven.push_back(sizeof(UNIVERSE_DATA) - 1 - 50 * MAX_STREAM_BYTES);
    const struct {
        const char* what;
        std::vector<size_t> parts;
        std::string trailer;
    } cases[] = {
        {"51 widest streams", widest, ""},
        {"51 widest streams and bytes after them", widest, "anything after the last needed stream"},
        {"uneven streams, one empty", uneven, ""},
    };
    for (const auto& c : cases) {
        Write_Whole_File("few.brx", Make_File("1804", block, c.parts) + c.trailer);
        Clear_Universe_Data();
        Block back = New_Block();
        Game_File_Facts facts;
        ASSERT_EQ(Read_Game_File_Block("few.brx", back.get(), &facts), 1) << c.what;
        EXPECT_EQ(facts.streams, static_cast<int>(c.parts.size())) << c.what;
        EXPECT_TRUE(Same_Block(*back, *expected)) << c.what;
        EXPECT_EQ(Load_Game("few.brx"), 1) << c.what;
    }
}

TEST_F(SaveFileTest, IncompressibleBlockSavesAndLoads) {
    sample_block::Draw d(99);
    uint32_t* words = reinterpret_cast<uint32_t*>(&Universe);
    for (size_t i = 0; i < sizeof(UNIVERSE_DATA) / 4; ++i)
        words[i] = d.Next();
    for (const char* name : {"noise.brx", AUTO_SAVE_NAME}) {
        ASSERT_EQ(Save_Game(name, nullptr), 0) << name;
        Block saved = New_Block();
        std::memcpy(saved.get(), &Universe, sizeof(UNIVERSE_DATA));
        auto frames = Stream_Frames(Read_Whole_File(name));
        ASSERT_EQ(frames.size(), 100u);
        EXPECT_GT(frames[0].second, FILE_STREAM_SIZE) << name;
        Block back = New_Block();
        Game_File_Facts facts;
        ASSERT_EQ(Read_Game_File_Block(name, back.get(), &facts), 1) << name;
        EXPECT_TRUE(Same_Block(*back, *saved)) << name;
    }
}

TEST_F(SaveFileTest, LoadGameClearsSessionStateAndTheSpanGuard) {
    static std::vector<int> menu;
    menu.clear();
    Shell_Services services;
    services.set_fantasy_draft_menu = [](int running) { menu.push_back(running); };
    Install_Shell_Services(services);

    const struct {
        int season_index;
        int fantasy_draft;
        int expected_index;
        int expected_start_year;
    } cases[] = {
        {21, 0, 21, 2019},
        {99, 1, 99, 2019},
        {0, 2, 0, 2019},
    };
    for (const auto& c : cases) {
        Fill_Universe_With_Sample(4);
        Universe.header.universe_stats[3] = 2019;
        Universe.header.universe_stats[4] = c.fantasy_draft;
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season_index);
        for (int p : {33, 54, 94, 96})
            Set_User_Preference(p, 1);
        Set_Universe_Short(5, 0);
        Set_Universe_Short(7, 1);
        ASSERT_EQ(Save_Game("state.brx", nullptr), 0);
        Set_Game_Loaded(0);
        menu.clear();
        ASSERT_EQ(Load_Game("state.brx"), 1);
        EXPECT_EQ(Is_Game_Loaded(), 1);
        for (int p : {33, 54, 94, 96})
            EXPECT_EQ(Get_User_Preference(p), 0) << p;
        EXPECT_EQ(Get_Universe_Short(5), 1);
        EXPECT_EQ(Get_Universe_Short(7), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), c.expected_index);
        EXPECT_EQ(Universe.header.universe_stats[3], c.expected_start_year);
        EXPECT_EQ(menu, std::vector<int>{c.fantasy_draft >= 1 ? 1 : 0});
    }
}

TEST_F(SaveFileTest, BuiltInDatabaseLoadsUnderItsOwnCaption) {
    std::filesystem::create_directory("Databases");
    Fill_Universe_With_Sample(6);
    ASSERT_EQ(Save_Game("Databases/Universe-2019.dat", nullptr), 0);
    debug_output.clear();
    EXPECT_EQ(Load_Game("databases/universe-2019.DAT"), 1);
    EXPECT_EQ(Get_Headless_Progress().caption, "Loading Database...");
    EXPECT_NE(debug_output.find("Loading Game (v18.00)"), std::string::npos);
}

TEST(UniverseName, StoredBoundedAndReadBack) {
    std::string long_name(300, 'n');
    const struct {
        std::string in;
        std::string out;
    } cases[] = {{"My League", "My League"}, {"", ""}, {long_name, long_name.substr(0, 255)}};
    for (const auto& c : cases) {
        std::memset(Universe.header.saved_game_name, 'x', sizeof Universe.header.saved_game_name);
        Set_Universe_Name(c.in.c_str());
        char text[256];
        Get_Universe_Name(text);
        EXPECT_EQ(std::string(text), c.out);
        EXPECT_EQ(Universe.header.saved_game_name[255], 0);
    }
}
}  // namespace
