// The file layer and the log: names resolve without regard to case and separator, and
// the log keeps its line format and error history.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "league/log.h"
#include "league/savefile.h"
#include "league/services.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"

TEST(GameFiles, ResolvesCaseAndSeparators) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories("Databases/Sub");
    Write_Whole_File("Databases/Sub/Universe-2019.dat", "x");
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"Databases/Sub/Universe-2019.dat", "Databases/Sub/Universe-2019.dat"},
        {"databases\\sub\\universe-2019.DAT", "Databases/Sub/Universe-2019.dat"},
        {"DATABASES/Sub\\new.brx", "Databases/Sub/new.brx"},
        {"missing/Universe-2019.dat", "missing/Universe-2019.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Resolve_Game_Path(c.name), c.expected) << c.name;
    EXPECT_TRUE(Game_File_Exists("DATABASES\\SUB\\UNIVERSE-2019.DAT"));
    EXPECT_FALSE(Game_File_Exists("Databases/Sub"));
    EXPECT_TRUE(Game_Folder_Exists("databases/sub"));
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
