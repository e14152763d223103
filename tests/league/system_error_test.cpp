// The system error box: the text, two line breaks and the system's text for the code, cut
// at 2,047 characters, logged as a message (not an error line) and shown as information.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "league/services.h"
#include "platform/message_codes.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"

TEST(SystemError, LoggedAsAMessageShownAsInformationCutAt2047) {
    struct Case {
        std::string name;
        size_t length;  // of the whole text shown
    } cases[] = {
        {"Teams.txt", std::strlen("Couldn't open file: \"Teams.txt\"\n\n") + std::strlen(std::strerror(ENOENT))},
        {std::string(3000, 'x'), 2047},
    };
    for (const Case& c : cases) {
        Logged_Lines log;
        Clear_Headless_Messages();
        Show_System_Error(ENOENT, "File Error", "Couldn't open file: \"%s\"", c.name.c_str());
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        const Headless_Message& box = Get_Headless_Messages()[0];
        EXPECT_EQ(box.caption, "File Error");
        EXPECT_EQ(box.text.size(), c.length);
        EXPECT_EQ(box.text.rfind("Couldn't open file: \"" + c.name.substr(0, 40), 0), 0u);
        if (c.length < 2047) {
            EXPECT_EQ(box.text.substr(box.text.size() - std::strlen(std::strerror(ENOENT)) - 2),
                      std::string("\n\n") + std::strerror(ENOENT));
        }
        EXPECT_EQ(box.type & MB_ICONMASK, (unsigned)MB_ICONINFORMATION);
        EXPECT_TRUE(log.Errors().empty());
        std::string logged = Read_Whole_File("debug.txt");
        EXPECT_NE(logged.find(" " + box.text.substr(0, 1000)), std::string::npos) << "the text shown is logged";
    }
}
