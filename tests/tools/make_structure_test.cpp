// reviz-tool make-structure and the season-structure table it made (the game folder's Input/Structure): the
// table is what the generator writes, and it holds each season's league as it stood.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "import/historical_report.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
// Checks the season-structure tables in two ways. The first test runs the tool into a scratch
// folder and compares what it writes with the checked-in files under STRUCTURE. The second leaves
// the tool alone: it parses the checked-in files with Rows, groups the team rows by season and
// holds them to club counts, named divisions, value ranges and the 2019 teams file. Both read the
// same files, so a generator change that alters its output has to come with new checked-in tables.
const std::string STRUCTURE = std::string(REVIZ_SOURCE_DIR) + "/data/game/Input/Structure/";

// Splits on plain commas, with no notion of quoting. std::getline yields no field after a final
// comma, so "a,b," would come out as two fields; the check on the line's last character adds the
// empty third one, which keeps the column counts right.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // heading
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::string field;
        std::istringstream columns(line);
        while (std::getline(columns, field, ','))
            fields.push_back(field);
        if (!line.empty() && line.back() == ',')
            fields.push_back("");
        rows.push_back(fields);
    }
    return rows;
}

// Clubs per season: the report's divisor, but the new league's first season counts both
// leagues and the Cleveland club sat out 1996..1998.
int Expected_Teams(int year) {
    if (year == 1960)
        return 21;
    if (year >= 1996 && year <= 1998)
        return 30;
    return Get_Teams_In_Season(year);
}
}  // namespace

TEST(MakeStructure, WritesTheTable) {
    Scoped_Work_Dir dir;
    Tool_Run_Result result =
        Run_Tool("make-structure --root " + std::string(REVIZ_SOURCE_DIR) + "/data/game --out " + dir.File("out"));
    ASSERT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("teams.1951: 12\n"), std::string::npos);
    for (const char* file : {"structure_leagues.csv", "structure_teams.csv"})
        EXPECT_EQ(Read_Whole_File(dir.File(std::string("out/") + file)), Read_Whole_File(STRUCTURE + file))
            << file << " differs from what the generator writes";
    // A root that does not exist ends with status 1, while leaving --root out is a usage error
    // with status 2.
    EXPECT_EQ(Run_Tool_For_Errors("make-structure --root /nonexistent --out " + dir.File("x")).status, 1);
    EXPECT_EQ(Run_Tool_For_Errors("make-structure --out " + dir.File("x")).status, 2);
}

TEST(MakeStructure, EverySeasonsLeague) {
    std::set<std::string> cities;
    std::istringstream city_lines(Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/Cities.txt"));
    // The city is the text before the first comma; a line without one is kept whole, since substr
    // accepts npos as its length.
    for (std::string line; std::getline(city_lines, line);)
        cities.insert(line.substr(0, line.find(',')));

    std::map<int, std::vector<std::string>> leagues;
    for (const auto& row : Rows(Read_Whole_File(STRUCTURE + "structure_leagues.csv")))
        leagues[std::stoi(row[0])] = row;
    std::map<int, std::vector<std::vector<std::string>>> teams;
    for (const auto& row : Rows(Read_Whole_File(STRUCTURE + "structure_teams.csv"))) {
        // An assertion, because the checks further down index columns as far as 16 and would read
        // past the end of a shorter row.
        ASSERT_EQ(row.size(), 18u) << row[0] << " " << row[1];
        teams[std::stoi(row[0])].push_back(row);
    }
    for (int year = 1951; year <= 2020; ++year) {
        // Tested before the lookup below: operator[] on a missing season would insert an empty
        // row, and the indexing of its columns would run off the end.
        ASSERT_EQ(leagues.count(year), 1u) << year;
        const auto& league = leagues[year];
        EXPECT_EQ(static_cast<int>(teams[year].size()), Expected_Teams(year)) << year;
        std::map<int, int> per_division, per_conference;
        for (const auto& team : teams[year]) {
            std::string what = std::to_string(year) + " " + team[1];
            EXPECT_EQ(cities.count(team[16]), 1u) << what << " plays in " << team[16];
            int division = std::stoi(team[15]);
            ASSERT_TRUE(division >= 0 && division < 8) << what;
            // A league row holds the year, then twice a conference name followed by its four
            // division names. Division 6 is the third of the second conference: 1 + 5 + 1 + 2 =
            // column 9.
            EXPECT_FALSE(league[1 + division / 4 * 5 + 1 + division % 4].empty()) << what << ": unnamed division";
            ++per_division[division];
            ++per_conference[division / 4];
            EXPECT_GT(std::stoi(team[5]), 0) << what;
            for (int column : {10, 11, 12})
                EXPECT_TRUE(std::stoi(team[column]) >= 800 && std::stoi(team[column]) <= 1200) << what;
        }
        for (const auto& [division, count] : per_division)
            EXPECT_LE(count, 13) << year;
        for (const auto& [conference, count] : per_conference)
            EXPECT_LE(count, 18) << year;
        // One league to 1959; the older league first in the 1960s; the merged conferences after.
        const char* first = year < 1970 ? "NFL" : "AFC";
        const char* second = year < 1960 ? "" : year < 1970 ? "AFL" : "NFC";
        EXPECT_EQ(league[1], first) << year;
        EXPECT_EQ(league[6], second) << year;
    }
    // The last season as the club named itself then.
    bool washington = false;
    for (const auto& team : teams[2020])
        washington |= team[1] == "WAS" && team[3] == "Football Team";
    EXPECT_TRUE(washington);

    // 2019 as the game folder's teams file has it.
    std::set<std::string> landed, made;
    // The stats file has no year column, so its columns sit one to the left of the structure
    // table's: row[14] here is row[15] there. Sets make the comparison independent of row order.
    for (const auto& row : Rows(Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/Input/Stats/2019_teams.csv")))
        landed.insert(row[0] + "," + row[1] + "," + row[2] + "," + row[3] + "," + row[14] + "," + row[15]);
    for (const auto& row : teams[2019])
        made.insert(row[1] + "," + row[2] + "," + row[3] + "," + row[4] + "," + row[15] + "," + row[16]);
    EXPECT_EQ(made, landed);
}
