// reviz-tool load and write-old: the files of each older version name their layout and run
// exactly their steps in the tables' order; a converted league plays a week without a
// value out of range; the refusals of write-old.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {

// Turns one generated eight-team league into files of older versions, loads them with the tool and
// reads back the printed version, layout, conversion steps and repairs. Files in the two old
// layouts come from write-old; the rest are copies of the current file with patched version
// digits. Values_Of gathers the values of a repeated key in printed order, which lets the tests
// check the sequence of steps and not just their presence. Further tests play a week on converted
// leagues and check what write-old and load refuse.
std::vector<std::string> Values_Of(const std::string& text, const std::string& key) {
    std::vector<std::string> values;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ": ", 0) == 0)
            values.push_back(line.substr(key.size() + 2));
    return values;
}

// The first value of the key, or "" when it does not occur, so a missing line shows up as a failed
// comparison.
std::string Value_Of(const std::string& text, const std::string& key) {
    std::vector<std::string> values = Values_Of(text, key);
    return values.empty() ? "" : values[0];
}

// The thresholds of the steps a load ran, in order.
std::vector<std::string> Step_Thresholds(const std::string& text) {
    // A step line reads "step: 8020 Set_Two_Point_Conversions_For_Year"; the part before the first
    // space is kept, here "8020", or "always" for a step without a number.
    std::vector<std::string> thresholds;
    for (const std::string& step : Values_Of(text, "step"))
        thresholds.push_back(step.substr(0, step.find(' ')));
    return thresholds;
}

// A current-layout file whose header gives another version.
void Set_Version_Digits(const std::string& path, const char* digits) {
    // Overwrites the four characters at offset 13 in place. The digits must be exactly four long,
    // or the rest of the file would shift and no longer fit its layout.
    std::string file = Read_Whole_File(path);
    file.replace(13, 4, digits);
    Write_Whole_File(path, file);
}

class OldFileCommands : public testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"names", "playbooks", "Input"})
            std::filesystem::copy(std::string(REVIZ_GAME_DIR) + "/" + folder, dir.Path() / folder,
                                  std::filesystem::copy_options::recursive);
        // The tests start from this file and expect its eight teams to survive each load; the
        // fixed seed keeps the league the same from run to run.
        ASSERT_EQ(Run_Tool("make-fixture --teams 8 --seed 4 fixture.brx").status, 0);
    }
    Scoped_Work_Dir dir;
};

}  // namespace

TEST_F(OldFileCommands, EachVersionRunsItsSteps) {
    using List = std::vector<std::string>;
    // Shared by the rows for 2180, 4100 and 4102, since no step has a threshold between 4100 and
    // 5050. Version 2180 also lies below 2502 and so gets that step first.
    const List older_from_5050 = {"5050", "5140", "6010", "6500", "6520", "6540", "6700", "7050",
                                  "7700", "8020", "8030", "8050", "8510", "always"};
    List all_older = {"2502"};
    all_older.insert(all_older.end(), older_from_5050.begin(), older_from_5050.end());
    const struct {
        const char* layout;  // write-old's layout, or the digits patched into a current file
        int version;
        const char* shown_layout;
        List steps;
    } cases[] = {
        {"1804", 1800, "current", {"1803"}},
        {"1500", 1500, "current", {"1507", "1560", "1600", "1605", "1691", "1803"}},
        {"1100", 1100, "current",
         {"1101", "1163", "1210", "1287", "1306", "1311", "1410", "1491", "1507", "1560", "1600", "1605", "1691",
          "1803"}},
        {"8600", 8600, "current", {"always"}},
        {"small", 2180, "small", all_older},
        {"small", 4100, "small", older_from_5050},
        {"80", 4102, "80-slot", older_from_5050},
        {"80", 6500, "80-slot", {"6500", "6520", "6540", "6700", "7050", "7700", "8020", "8030", "8050", "8510", "always"}},
        {"80", 7799, "80-slot", {"8020", "8030", "8050", "8510", "always"}},
    };
    // In these rows a step runs when its threshold is not below the file's version: 6500 still
    // runs step 6500, while 7799 skips 7700 and starts at 8020. Versions 2180 to 8600 end with
    // "always"; 1100 to 1800 end with 1803 and have no such step.
    for (const auto& c : cases) {
        // Named by version, which is unique in the table; copy_file below would throw if its
        // target existed already.
        std::string file = "v" + std::to_string(c.version) + ".brx";
        std::string layout = c.layout;
        if (layout == "small" || layout == "80") {
            ASSERT_EQ(Run_Tool("write-old fixture.brx " + file + " --layout " + layout + " --version " +
                               std::to_string(c.version))
                          .status,
                      0)
                << c.version;
        } else {
            std::filesystem::copy_file("fixture.brx", file);
            Set_Version_Digits(file, c.layout);
        }
        Tool_Run_Result run = Run_Tool("load " + file);
        ASSERT_EQ(run.status, 0) << c.version;
        EXPECT_EQ(Value_Of(run.output, "version"), std::to_string(c.version));
        EXPECT_EQ(Value_Of(run.output, "layout"), c.shown_layout) << c.version;
        EXPECT_EQ(Step_Thresholds(run.output), c.steps) << c.version;
        EXPECT_EQ(Value_Of(run.output, "teams"), "8") << c.version;
        EXPECT_EQ(Value_Of(run.output, "range-repairs"), "0") << c.version;
    }
    // Reuses the file left by the last row of the table to check the names of the steps too, not
    // just their thresholds.
    Tool_Run_Result named = Run_Tool("load v7799.brx");
    EXPECT_EQ(Values_Of(named.output, "step").back(), "always Finish_Converted_Players");
    EXPECT_EQ(Values_Of(named.output, "step").front(), "8020 Set_Two_Point_Conversions_For_Year");
}

// Converted, saved and played: the week finds every index-like value in its range.
TEST_F(OldFileCommands, ConvertedLeaguePlaysAWeek) {
    for (const char* layout : {"small", "80"}) {
        // Each version lies in the range write-old accepts for its layout.
        std::string version = std::string(layout) == "small" ? "3000" : "5000";
        ASSERT_EQ(Run_Tool(std::string("write-old fixture.brx old.brx --layout ") + layout + " --version " + version)
                      .status,
                  0);
        Tool_Run_Result load = Run_Tool("load old.brx --out converted.brx");
        ASSERT_EQ(load.status, 0) << layout;
        EXPECT_EQ(Value_Of(load.output, "range-repairs"), "0") << layout;
        Tool_Run_Result week = Run_Tool("play-weeks converted.brx --weeks 1 --seed 3 --out played.brx");
        ASSERT_EQ(week.status, 0) << layout << week.output;
        // The exit status alone would not reveal a bad value met during the week, so debug.txt is
        // searched for the words as well.
        EXPECT_EQ(Read_Whole_File("debug.txt").find("out of range"), std::string::npos) << layout;
        Tool_Run_Result after = Run_Tool("load played.brx");
        EXPECT_EQ(Value_Of(after.output, "range-repairs"), "0") << layout;
        EXPECT_EQ(Value_Of(after.output, "version"), "1800");
    }
}

TEST_F(OldFileCommands, WriteOldRefusals) {
    // The pairs mark the borders of the layouts: 80 is refused at 4101 but accepted at 4102 above,
    // and small is refused at 2179 and 4102 but accepted at 2180 and 4100. The others have an
    // unknown layout, a missing option or a version that is no number.
    for (const char* args : {"--layout 80 --version 4101", "--layout 80 --version 4100", "--layout small --version 4102",
                             "--layout small --version 2179", "--layout 90 --version 5000", "--layout 80",
                             "--version 5000", "--layout 80 --version x"}) {
        Tool_Run_Result r = Run_Tool(std::string("write-old fixture.brx out.brx ") + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.output, "") << args;
    }
    // The command takes exactly one file, so none or two is a usage error; a single file that is
    // missing gives 1.
    EXPECT_EQ(Run_Tool("load").status, 2);
    EXPECT_EQ(Run_Tool("load a.brx b.brx").status, 2);
    EXPECT_EQ(Run_Tool("load missing.brx").status, 1);
}
