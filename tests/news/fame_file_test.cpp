// The career file is read and written whole, found without regard to case, and never
// lost to a failed write; its failures carry their exact messages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "league/log.h"
#include "league/services.h"
#include "news/fame_file.h"
#include "tests/support/temp_dir.h"

namespace {
// Reads the log afresh at each call and matches a substring, so the text may sit anywhere among
// other lines.
bool Log_Has(const std::string& text) {
    return Read_Whole_File(LOG_FILE_NAME).find(text) != std::string::npos;
}

// make_unique zero-fills the record, so only the marked fields differ from zero. They lie in the
// first entry of the first table, the last entry of the last table, a negative value, the owner's
// name and the window rectangle, so a shifted or cut layout shows up.
std::unique_ptr<FAME_FILE> Sample_Fame_File() {
    auto fame = std::make_unique<FAME_FILE>();
    std::strcpy(fame->tables[0][0].manager_name, "Vit Kral");
    std::strcpy(fame->tables[3][9].team_name, "Praha");
    fame->tables[3][9].rating = 812;
    fame->values[236] = -5;
    std::strcpy(fame->owner_name, "My Name");
    fame->window_rect[2] = 1024;
    return fame;
}
}  // namespace

TEST(FameFile, WrittenAndReadWhole) {
    Scoped_Work_Dir dir;
    auto fame = Sample_Fame_File();
    ASSERT_EQ(Write_Fame_File(fame.get()), 1);
    std::string bytes = Read_Whole_File(FAME_FILE_NAME);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(FAME_FILE_SIZE));
    // The 300 four-byte values start at 22080, so the owner's name follows at 22080 + 1200 =
    // 23280. The explicit length 8 makes the closing zero byte part of the comparison.
    EXPECT_EQ(bytes.substr(23280, 8), std::string("My Name\0", 8));
    EXPECT_EQ(bytes.substr(22080 + 236 * 4, 4), std::string("\xFB\xFF\xFF\xFF", 4)) << "little-endian";

    auto back = std::make_unique<FAME_FILE>();
    // The filler makes any byte the read leaves untouched show up in the memcmp below.
    std::memset(back.get(), 0x5A, sizeof *back);
    ASSERT_EQ(Read_Fame_File(back.get()), 1);
    EXPECT_EQ(std::memcmp(fame.get(), back.get(), sizeof *back), 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1)
        << "no temporary file left beside it";
}

TEST(FameFile, FoundAndReplacedWhateverItsLetterCase) {
    Scoped_Work_Dir dir;
    // The old file carries the name in other letter case. The write must replace it under that
    // name, not put a second file beside it.
    Write_Whole_File("brxfame.DAT", std::string(FAME_FILE_SIZE, '\0'));
    auto fame = Sample_Fame_File();
    ASSERT_EQ(Write_Fame_File(fame.get()), 1);
    EXPECT_FALSE(std::filesystem::exists("BrxFame.dat"));
    EXPECT_EQ(Read_Whole_File("brxfame.DAT").substr(23280, 7), "My Name");
}

TEST(FameFile, ShortFileLeavesTheRestZero) {
    Scoped_Work_Dir dir;
    // Three bytes without an end mark: the string ends only because the read zeroes the rest of
    // the record.
    Write_Whole_File(FAME_FILE_NAME, "Vit");
    auto back = std::make_unique<FAME_FILE>();
    std::memset(back.get(), 0x5A, sizeof *back);
    ASSERT_EQ(Read_Fame_File(back.get()), 1);
    EXPECT_STREQ(back->tables[0][0].manager_name, "Vit");
    EXPECT_EQ(back->window_rect[3], 0);
}

TEST(FameFile, ReadFailuresAreReportedWithAZeroRecord) {
    struct Case {
        const char* name;
        void (*make)();
        const char* message;
    } cases[] = {
        {"missing", [] {}, "Could not open \"BrxFame.dat\" for reading."},
        {"empty", [] { Write_Whole_File(FAME_FILE_NAME, ""); }, "Could read from \"BrxFame.dat\"."},
        {"folder", [] { std::filesystem::create_directory(FAME_FILE_NAME); },
         "Could not open \"BrxFame.dat\" for reading."},
    };
    // Each case gets its own folder and an emptied message list, so the count of one message
    // belongs to that case alone. A directory under the file's name must count as a failed open,
    // not as an empty file.
    for (const Case& c : cases) {
        Scoped_Work_Dir dir;
        Clear_Headless_Messages();
        c.make();
        auto back = std::make_unique<FAME_FILE>();
        std::memset(back.get(), 0x5A, sizeof *back);
        EXPECT_EQ(Read_Fame_File(back.get()), 0) << c.name;
        EXPECT_EQ(std::memcmp(back.get(), std::make_unique<FAME_FILE>().get(), sizeof *back), 0) << c.name;
        EXPECT_TRUE(Log_Has(c.message)) << c.name;
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.name;
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "File Error");
    }
}

TEST(FameFile, FailedWriteKeepsThePreviousFile) {
    Scoped_Work_Dir dir;
    std::string previous(FAME_FILE_SIZE, '\x11');
    Write_Whole_File(FAME_FILE_NAME, previous);
    // A directory occupies the name of the temporary copy, so the write fails before the old file
    // is touched, and the system's text for that error ends up in the log.
    std::filesystem::create_directory(std::string(FAME_FILE_NAME) + ".new");  // the copy cannot be made
    auto fame = Sample_Fame_File();
    EXPECT_EQ(Write_Fame_File(fame.get()), 0);
    EXPECT_EQ(Read_Whole_File(FAME_FILE_NAME), previous);
    EXPECT_TRUE(Log_Has("ERROR: Unable to write to file \"BrxFame.dat\"\n\nError: Is a directory\n\n"
                        "Make sure the file is not marked READ-ONLY.\n"));
}

TEST(FameFile, ReadOnlyFileIsLeftAlone) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes through read-only permissions";
    Scoped_Work_Dir dir;
    std::string previous(FAME_FILE_SIZE, '\x22');
    Write_Whole_File(FAME_FILE_NAME, previous);
    // Only the file loses its write permission, not the folder. Renaming a new copy over it would
    // still succeed on POSIX, so the refusal has to come from the file's own permission.
    std::filesystem::permissions(FAME_FILE_NAME, std::filesystem::perms::owner_read);
    auto fame = Sample_Fame_File();
    EXPECT_EQ(Write_Fame_File(fame.get()), 0);
    EXPECT_EQ(Read_Whole_File(FAME_FILE_NAME), previous);
    EXPECT_TRUE(Log_Has("Error: Permission denied"));
}
