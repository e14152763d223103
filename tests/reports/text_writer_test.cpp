// The buffered text writer: when appends flush, printf past the buffer, closing, and the
// player link's forms, checked against the file it writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "league/player.h"
#include "league/player_names.h"
#include "reports/text_writer.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Opens a writer on a file in a scratch folder, lets a test look at the writer's counters and
// buffer while it is open, then closes it and compares the whole file. The path has to be filled
// in before opening, since the open call takes nothing but the writer. Reading the result ends the
// writer's use, so it comes last in a test.
class TextWriter : public ::testing::Test {
protected:
    void SetUp() override {
        std::snprintf(writer_.path, sizeof writer_.path, "%s", dir_.File("out.htm").c_str());
        ASSERT_EQ(Open_Text_Writer(&writer_), 1);
    }
    void TearDown() override {
        // Closing nulls the buffer, so this skips a second close after Written(), and also a
        // writer whose opening failed in SetUp.
        if (writer_.buffer != nullptr)
            Close_Text_Writer(&writer_);
    }
    std::string Written() {
        // Text still in the buffer reaches the file only on a flush, so close before reading.
        Close_Text_Writer(&writer_);
        return Read_Whole_File(writer_.path);
    }
    bool Rest_Is_Zero() const {
        for (int i = writer_.used; i < writer_.capacity; ++i)
            if (writer_.buffer[i] != 0)
                return false;
        return true;
    }
    Scoped_Work_Dir dir_;
    TEXT_WRITER writer_{};
};
}  // namespace

TEST_F(TextWriter, AppendsFlushOnlyWhenTheTextDoesNotFit) {
    std::string start(1000, 'a');
    ASSERT_EQ(Text_Writer_Append(&writer_, start.c_str()), 1);
    // 1000 + 64,536 bytes fill the buffer exactly, and a full buffer alone causes no flush; the
    // next single byte does.
    std::string exact(TEXT_WRITER_CAPACITY - 1000, 'b');
    ASSERT_EQ(Text_Writer_Append(&writer_, exact.c_str()), 1);
    EXPECT_EQ(writer_.used, TEXT_WRITER_CAPACITY);
    EXPECT_EQ(writer_.last_flush, 0);
    ASSERT_EQ(Text_Writer_Append(&writer_, "c"), 1);
    EXPECT_EQ(writer_.last_flush, TEXT_WRITER_CAPACITY);
    EXPECT_EQ(writer_.used, 1);
    // One byte more than an empty buffer holds, so no flush could make room. The refused text must
    // leave no trace in the file.
    std::string too_long(TEXT_WRITER_CAPACITY + 1, 'd');
    EXPECT_EQ(Text_Writer_Append(&writer_, too_long.c_str()), 0);
    ASSERT_EQ(Text_Writer_Append_Line(&writer_, "line"), 1);
    EXPECT_EQ(Written(), start + exact + "cline\n");
}

TEST_F(TextWriter, PrintfPastTheBufferFailsAndLeavesItEmpty) {
    ASSERT_EQ(Text_Writer_Printf(&writer_, "%d-%s", 7, "x"), 1);
    std::string huge(TEXT_WRITER_CAPACITY, 'h');  // 65,536 bytes: one more than fits with its end
    EXPECT_EQ(Text_Writer_Printf(&writer_, "%s", huge.c_str()), 0);
    // With used at 0, Rest_Is_Zero() scans the entire buffer, so no part of the failed output may
    // remain.
    EXPECT_EQ(writer_.used, 0);
    EXPECT_EQ(writer_.last_flush, 3);  // the earlier text went to the file first
    EXPECT_TRUE(Rest_Is_Zero());
    std::string fits(TEXT_WRITER_CAPACITY - 1, 'f');
    EXPECT_EQ(Text_Writer_Printf(&writer_, "%s", fits.c_str()), 1);
    // Set replaces the 65,535 pending bytes without flushing them, which is why no 'f' shows up in
    // the file.
    EXPECT_EQ(Text_Writer_Set(&writer_, "set"), 1);
    EXPECT_EQ(writer_.used, 3);
    EXPECT_TRUE(Rest_Is_Zero());
    EXPECT_EQ(Written(), "7-xset");
}

TEST(TextWriterClose, WithoutAFileReturnsZeroAndFreesTheBuffer) {
    TEXT_WRITER writer{};
    writer.capacity = TEXT_WRITER_CAPACITY;
    writer.buffer = static_cast<char*>(std::calloc(TEXT_WRITER_CAPACITY, 1));
    EXPECT_EQ(Text_Writer_Append(&writer, "text"), 1);
    EXPECT_EQ(Text_Writer_Flush(&writer), 0);
    // 4 + 65,536 bytes need a flush first; it fails, and the four pending bytes stay.
    std::string big(TEXT_WRITER_CAPACITY, 'x');
    EXPECT_EQ(Text_Writer_Append(&writer, big.c_str()), 0);  // no file to flush to: refused
    EXPECT_EQ(writer.used, 4);
    EXPECT_EQ(Close_Text_Writer(&writer), 0);
    EXPECT_EQ(writer.buffer, nullptr);
    EXPECT_EQ(writer.capacity, 0);

    TEXT_WRITER bad{};
    std::snprintf(bad.path, sizeof bad.path, "/no/such/folder/out.htm");
    EXPECT_EQ(Open_Text_Writer(&bad), 0);
    EXPECT_EQ(bad.buffer, nullptr);
}

TEST_F(TextWriter, PlayerLinks) {
    Set_Up_Player_League(2);
    Put_Player(1, 0, 1234, 0);
    Set_Player_First_Name(1, 0, "Ada");
    Set_Player_Last_Name(1, 0, "Quill");
    // A bad slot or form still returns 1 and writes a placeholder link. Placeholders end in a
    // newline, real links do not.
    struct Case {
        int slot, form;
        const char* text;
    } cases[] = {
        {0, 1, "<a href=\"ID/1234.html\">Ada Quill</a>"},
        {0, 2, "<a href=\"ID/1234.html\">Quill, Ada</a>"},
        {0, 3, "<a href=\"\">UNKNOWN-FORMAT</a>\n"},
        {5, 1, "<a href=\"\">INVALID-PLAYER</a>\n"},
        {-1, 2, "<a href=\"\">INVALID-PLAYER</a>\n"},
    };
    std::string expected;
    for (const Case& c : cases) {
        EXPECT_EQ(Write_Player_Link(1, static_cast<INDEX>(c.slot), &writer_, c.form), 1);
        expected += c.text;
    }
    EXPECT_EQ(Written(), expected);
}
