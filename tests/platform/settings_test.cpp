// The settings file: settings_fixture.ini was written by the earlier settings code (on
// QSettings) through the same calls as below, so a player's existing file must read, and
// the same calls on no file must write it byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/settings.h"
#include "tests/support/temp_dir.h"

namespace {
// Checks that settings read correctly from an existing INI file and that writing the same values
// produces an identical one. The fixture points the settings code at a file in a temporary folder,
// and the reading and writing tests share one table of texts, so both cover the same names and
// values. Each key is closed before the file's bytes are compared. The last test blocks the folder
// and expects opening to fail.
const char* INSTALL_KEY = "SOFTWARE\\Valtenna\\RuzoveriReviz\\2019";
const char* PLACE_KEY = "SOFTWARE\\Valtenna\\RuzoveriReviz\\Window Place\\";
// Mixes characters that an INI line could misread: UTF-8 bytes, quotes, a comma, a semicolon, an
// equals sign, a backslash, a tab and a trailing space.
const char* LAST_DIR = "/home/ana/games/M\xc3\xbcller, \"Reviz\"; a=b\\c\tend ";

// The Bell text is written in pieces because a hex escape takes in every hex digit that follows
// it, so 07 joined to 7F would become one escape.
const struct {
    const char* name;
    const char* text;
} TEXTS[] = {
    {"SelfInstallDir", "/home/ana/Ruzoveri Reviz"},
    {"InitType", "CD"},
    {"LastDir", LAST_DIR},
    {"Note", "@home"},
    {"Blank", " "},
    {"Empty", ""},
    {"Bell", "\x07" "7F\x01" "A9"},
};

std::string Fixture() {
    return Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/tests/platform/settings_fixture.ini");
}

class Settings : public testing::Test {
protected:
    void SetUp() override { Set_Settings_File_Path(dir_.File("conf/RuzoveriReviz.ini").c_str()); }
    // Runs before dir_ is destroyed, so the path is changed while the folder still exists.
    void TearDown() override { Set_Settings_File_Path(nullptr); }
    Scoped_Work_Dir dir_;
};
}  // namespace

TEST_F(Settings, AnExistingFileReads) {
    std::filesystem::create_directory("conf");
    Write_Whole_File("conf/RuzoveriReviz.ini", Fixture());
    bool created = true;
    SETTINGS_KEY key = Open_Settings_Key(INSTALL_KEY, &created);
    ASSERT_TRUE(key);
    EXPECT_FALSE(created);
    for (const auto& t : TEXTS) {
        // Starts non-empty so that the Empty entry passes only if the call really stores an empty
        // string.
        std::string text = "unset";
        EXPECT_TRUE(Get_Settings_Text(key, t.name, &text)) << t.name;
        EXPECT_EQ(text, t.text) << t.name;
    }
    uint32_t number = 0;
    EXPECT_TRUE(Get_Settings_Number(key, "InitVer", &number));
    EXPECT_EQ(number, 1804u);
    EXPECT_TRUE(Get_Settings_Number(key, "LastVer", &number));
    // The largest 32-bit unsigned value, which a signed 32-bit conversion on the way would not
    // hold.
    EXPECT_EQ(number, 4294967295u);
    // InitType holds CD, so reading it as a number must fail.
    EXPECT_FALSE(Get_Settings_Number(key, "InitType", &number));
    std::string text;
    EXPECT_FALSE(Get_Settings_Text(key, "Missing", &text));
    Close_Settings_Key(key);

    key = Open_Settings_Key(PLACE_KEY, &created);
    EXPECT_FALSE(created);
    EXPECT_TRUE(Get_Settings_Number(key, "Left", &number));
    EXPECT_EQ(number, 0u);
    Close_Settings_Key(key);
    EXPECT_EQ(Read_Whole_File("conf/RuzoveriReviz.ini"), Fixture()) << "reading leaves the file as it was";
}

TEST_F(Settings, WritesTheSameFileAndReadsItBack) {
    bool created = false;
    SETTINGS_KEY key = Open_Settings_Key(INSTALL_KEY, &created);
    ASSERT_TRUE(key) << "the folder is made";
    EXPECT_TRUE(created);
    for (const auto& t : TEXTS)
        EXPECT_TRUE(Set_Settings_Text(key, t.name, t.text)) << t.name;
    EXPECT_TRUE(Set_Settings_Number(key, "InitVer", 1804));
    EXPECT_TRUE(Set_Settings_Number(key, "LastVer", 4294967295u));
    Close_Settings_Key(key);
    key = Open_Settings_Key(PLACE_KEY, &created);
    // The file exists by now, so created reports on the key and not on the file.
    EXPECT_TRUE(created);
    EXPECT_TRUE(Set_Settings_Number(key, "Left", 0));
    Close_Settings_Key(key);
    EXPECT_EQ(Read_Whole_File("conf/RuzoveriReviz.ini"), Fixture());

    // A change keeps every other value.
    key = Open_Settings_Key(INSTALL_KEY, nullptr);
    EXPECT_TRUE(Set_Settings_Text(key, "LastDir", "/srv/reviz"));
    for (const auto& t : TEXTS) {
        std::string text;
        EXPECT_TRUE(Get_Settings_Text(key, t.name, &text)) << t.name;
        EXPECT_EQ(text, std::string(t.name) == "LastDir" ? "/srv/reviz" : t.text) << t.name;
    }
    Close_Settings_Key(key);
}

TEST_F(Settings, AFileThatCannotBeWrittenFails) {
    // With a plain file named conf, the folder of that name cannot be made.
    Write_Whole_File("conf", "a file where the folder should be");
    EXPECT_FALSE(Open_Settings_Key(INSTALL_KEY, nullptr));
}
