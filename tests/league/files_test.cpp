// The file layer and the log: names resolve without regard to case and separator, and
// the log keeps its line format and error history.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "league/log.h"
#include "league/savefile.h"
#include "league/services.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

// A name resolves to the path on disk; the name a page must write keeps the separators
// asked and takes the letters on disk, and stays as asked when it finds nothing.
TEST(GameFiles, ResolvesCaseAndSeparators) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories("Databases/Sub");
    Write_Whole_File("Databases/Sub/Universe-2019.dat", "x");
    struct Case {
        const char* name;
        const char* expected;
        const char* on_disk;
    } cases[] = {
        {"Databases/Sub/Universe-2019.dat", "Databases/Sub/Universe-2019.dat", "Databases/Sub/Universe-2019.dat"},
        {"databases\\sub\\universe-2019.DAT", "Databases/Sub/Universe-2019.dat", "Databases\\Sub\\Universe-2019.dat"},
        {"databases//SUB/universe-2019.dat", "Databases/Sub/Universe-2019.dat", "Databases/Sub/Universe-2019.dat"},
        {"DATABASES/sub", "Databases/Sub", "Databases/Sub"},
        {"DATABASES/Sub\\new.brx", "Databases/Sub/new.brx", "DATABASES/Sub\\new.brx"},
        {"missing/Universe-2019.dat", "missing/Universe-2019.dat", "missing/Universe-2019.dat"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Resolve_Game_Path(c.name), c.expected) << c.name;
        EXPECT_EQ(Get_Game_Name_On_Disk(c.name), c.on_disk) << c.name;
    }
    EXPECT_TRUE(Game_File_Exists("DATABASES\\SUB\\UNIVERSE-2019.DAT"));
    EXPECT_FALSE(Game_File_Exists("Databases/Sub"));
    EXPECT_TRUE(Game_Folder_Exists("databases/sub"));
}

// A folder's listing, once read, follows every change made to the folder after it, by the
// file layer or outside it: a file made, removed or renamed, one of two names that differ
// only in case removed, the folder itself taken away and made again.
TEST(GameFiles, MatchingFollowsTheFolderAfterItWasRead) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories("Output");
    Write_Whole_File("Output/Box-1.htm", "x");
    EXPECT_EQ(Resolve_Game_Path("output\\BOX-1.HTM"), "Output/Box-1.htm");
    struct Step {
        std::function<void()> change;
        const char* name;
        const char* expected;
    } steps[] = {
        {[] { Write_Whole_File("Output/Recap-1.txt", "x"); }, "OUTPUT/recap-1.TXT", "Output/Recap-1.txt"},
        {[] { ::unlink("Output/Recap-1.txt"); }, "output/recap-1.txt", "Output/recap-1.txt"},
        {[] { ::rename("Output/Box-1.htm", "Output/Box-2.htm"); }, "output/box-1.htm", "Output/box-1.htm"},
        {[] {}, "output/BOX-2.htm", "Output/Box-2.htm"},
        {[] { std::fclose(Open_Game_File("Output/Made-Here.txt", "w")); }, "output/made-here.txt", "Output/Made-Here.txt"},
        {[] { Rename_Game_File("output/made-here.txt", "Output/Renamed.txt"); }, "OUTPUT/RENAMED.TXT", "Output/Renamed.txt"},
        {[] { Delete_Game_File("output/renamed.txt"); }, "output/renamed.txt", "Output/renamed.txt"},
        {[] {
             Write_Whole_File("Output/Twice.txt", "x");
             Write_Whole_File("Output/TWICE.txt", "x");
             ::unlink("Output/Twice.txt");
         },
         "output/twice.TXT", "Output/TWICE.txt"},
        {[] {
             std::filesystem::remove_all("Output");
             std::filesystem::create_directories("OUTPUT");
             Write_Whole_File("OUTPUT/Box-3.htm", "x");
         },
         "output/box-3.HTM", "OUTPUT/Box-3.htm"},
        {[] {}, "OUTPUT/box-2.htm", "OUTPUT/box-2.htm"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Resolve_Game_Path(step.name), step.expected) << step.name;
    }
}

// Two names exchanged in one step by another program (told as A moved to B, then B moved
// to A) both stay in the listing, also in a folder moved away since it was read. Skipped
// where the file system cannot exchange names.
TEST(GameFiles, AnExchangeOfTwoNamesKeepsBoth) {
    const char* folders[] = {"Output", "Moved"};
    for (const char* folder : folders) {
        Scoped_Work_Dir dir;
        std::filesystem::create_directories("Output");
        Write_Whole_File("Output/Game-A.brx", "a");
        Write_Whole_File("Output/Game-B.brx", "b");
        ASSERT_EQ(Resolve_Game_Path("output/game-a.BRX"), "Output/Game-A.brx");
        if (std::strcmp(folder, "Output") != 0)
            ASSERT_EQ(::rename("Output", folder), 0);
        const std::string a = std::string(folder) + "/Game-A.brx", b = std::string(folder) + "/Game-B.brx";
        if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0)
            GTEST_SKIP() << "no exchange of names here: " << std::strerror(errno);
        for (const std::string& name : {b, a}) {
            std::string asked = name;
            for (char& c : asked)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_EQ(Resolve_Game_Path(asked.c_str()), name) << folder;
        }
        FILE* file = Open_Game_File((std::string(folder) + "/game-b.brx").c_str(), "rb");
        ASSERT_NE(file, nullptr) << folder;
        EXPECT_EQ(std::fgetc(file), 'a') << folder;
        std::fclose(file);
    }
}

// A folder of many files is read once for all the names looked up in it, not once for
// each name missing as asked.
TEST(GameFiles, AFolderIsReadOnceForManyNames) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories("Output");
    for (int i = 0; i < 2000; ++i)
        Write_Whole_File("Output/old-" + std::to_string(i) + ".htm", "x");
    ASSERT_EQ(Resolve_Game_Path("output/OLD-7.htm"), "Output/old-7.htm");
    const int reads = Get_Game_Folder_Reads();
    for (int i = 0; i < 200; ++i) {
        const std::string name = "Output/New-" + std::to_string(i) + ".htm";
        ASSERT_EQ(Resolve_Game_Path(name.c_str()), name);
        std::fclose(Open_Game_File(name.c_str(), "w"));
        ASSERT_EQ(Resolve_Game_Path(("output/new-" + std::to_string(i) + ".HTM").c_str()), name);
    }
    EXPECT_EQ(Get_Game_Folder_Reads(), reads);
}

TEST(ErrorLog, LinesAndHistoryNewestFirst) {
    Scoped_Work_Dir dir;
    Reset_Error_Log_State();
    EXPECT_EQ(Log_Error("first %d", 1), -1);
    EXPECT_EQ(Log_Error("second"), -1);
    Log_Message("plain");
    std::string log = Read_Whole_File("debug.txt");
    EXPECT_NE(log.find(" ERROR: first 1\n"), std::string::npos);
    EXPECT_NE(log.find(" ERROR: second\n"), std::string::npos);
    EXPECT_NE(log.find(" plain\n"), std::string::npos);
    std::string history(ERROR_HISTORY);
    size_t second = history.find("ERROR: second\n");
    size_t first = history.find("ERROR: first 1\n");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(second, first);
    EXPECT_EQ(history.back(), '\n');
}

TEST(ErrorLog, HistoryKeepsOnlyTheNewestThatFit) {
    Scoped_Work_Dir dir;
    Reset_Error_Log_State();
    std::string long_text(300, 'x');
    for (int i = 0; i < 20; ++i)
        Log_Error("%02d %s", i, long_text.c_str());
    EXPECT_EQ(std::strlen(ERROR_HISTORY), static_cast<size_t>(LOG_TEXT_SIZE - 1));
    EXPECT_NE(std::string(ERROR_HISTORY).find("ERROR: 19 "), std::string::npos);
    EXPECT_EQ(std::string(ERROR_HISTORY).find("ERROR: 10 "), std::string::npos);
}

TEST(TextFiles, AppendAndCount) {
    Scoped_Work_Dir dir;
    EXPECT_EQ(Append_Line_To_File("", "text"), 0);
    EXPECT_EQ(Append_Line_To_File("out.txt", nullptr), 0);
    Write_Whole_File("two.txt", "a\nb");
    EXPECT_EQ(Count_File_Lines("two.txt"), 2);
    Write_Whole_File("three.txt", "a\nb\n");
    EXPECT_EQ(Count_File_Lines("three.txt"), 3);
    Write_Whole_File("empty.txt", "");
    EXPECT_EQ(Count_File_Lines("empty.txt"), 1);
    EXPECT_EQ(Count_File_Lines("nothing-here.txt"), 0);
    EXPECT_EQ(Append_Formatted_Line("OUT.txt", "%d-%s", 7, "x"), 1);
    EXPECT_EQ(Append_Line_To_File("out.txt", "y"), 1);
    EXPECT_EQ(Read_Whole_File("OUT.txt"), "7-x\ny\n");
}

// Nothing that is not a regular file is opened: a named pipe with no writer would hold the
// game in open for ever, a device or a socket is no game file. Each is refused at once as
// "not a file", for reading and for writing, and the league reader says it cannot open it.
TEST(GameFiles, APipeADeviceOrASocketIsNotAFile) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(::mkfifo("pipe.brx", 0600), 0);
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "socket.brx");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"pipe.brx", "PIPE.BRX", "socket.brx", "/dev/null", "/dev/zero"}) {
        for (const char* mode : {"rb", "r", "wb", "a", "r+b"}) {
            errno = 0;
            FILE* file = Open_Game_File(name, mode);
            EXPECT_EQ(file, nullptr) << name << " " << mode;
            if (file)
                std::fclose(file);
            EXPECT_EQ(errno, GAME_FILE_NOT_A_FILE) << name << " " << mode;
            EXPECT_STREQ(Describe_Game_File_Error(errno), "not a file");
        }
    }
    ::close(sock);
    EXPECT_EQ(Load_Game_File("pipe.brx"), 0);
    EXPECT_NE(Read_Whole_File("debug.txt").find("Couldn't open \"pipe.brx\": not a file"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_fifo("pipe.brx"));

    // A regular file still opens in every mode, "w" truncating it.
    Write_Whole_File("plain.txt", "abc");
    for (const char* mode : {"rb", "a", "r+b", "wb"}) {
        FILE* file = Open_Game_File("PLAIN.TXT", mode);
        ASSERT_NE(file, nullptr) << mode;
        std::fclose(file);
    }
    EXPECT_EQ(Read_Whole_File("plain.txt"), "");
}
