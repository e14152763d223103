// Reading lines of import files and resolving the team names they use.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

// Both readers return 0 while more may follow and 1 once the end of the file is met. A caller must
// therefore still use the text that arrives with a 1, because a last line without a newline comes
// back that way.
TEST(TextLines, LinesWithAndWithoutTheirEnds) {
    Scoped_Work_Dir dir;
    // The body mixes a CR LF ending, a plain newline, a line longer than the buffer and an
    // unterminated last line, so one pass meets each kind of ending.
    std::string body = "header line\r\nfirst\n" + std::string(3000, 'x') + "\nlast without newline";
    Write_Whole_File(dir.File("lines.txt"), body);
    FILE* file = std::fopen(dir.File("lines.txt").c_str(), "r");
    ASSERT_NE(file, nullptr);
    char line[TEXT_BUFFER_SIZE];
    EXPECT_EQ(Skip_Line(file), 0);
    EXPECT_EQ(Read_Text_Line(line, file), 0);
    EXPECT_STREQ(line, "first");
    EXPECT_EQ(Read_Text_Line(line, file), 0);
    EXPECT_EQ(std::string(line), std::string(TEXT_BUFFER_SIZE - 1, 'x'));  // cut, the rest skipped
    // Had the overlong line's remainder not been skipped, this read would return more of the x
    // characters instead of the last line.
    EXPECT_EQ(Read_Text_Line(line, file), 1);
    EXPECT_STREQ(line, "last without newline");
    // Reading again at the end empties the buffer, so the previous line can't be taken for a new
    // one.
    EXPECT_EQ(Read_Text_Line(line, file), 1);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(Skip_Line(file), 1);
    std::fclose(file);
    // A null file counts as being at its end, which lets a caller's loop stop without a test of
    // its own.
    EXPECT_EQ(Read_Text_Line(line, nullptr), 1);
    EXPECT_EQ(Skip_Line(nullptr), 1);
}

// The nickname alone is enough to find a team, wherever it stands in the text, and neither letter
// case nor a comma after the city matters. Pseudo-teams such as the free agents are found by name
// too, while empty text gives NO_TEAM.
TEST(TextLines, TeamNamesOfImportFiles) {
    Clear_Universe_Data();
    Set_Up_Fixture_Team(0, 0, "New Ardor", "Hawks", 0);
    Set_Up_Fixture_Team(1, 1, "Brun", "Owls", 0);
    Set_Up_Fixture_Team(2, 4, "Washington", "Football Team", 0);
    struct Case {
        const char* text;
        int team;
    } cases[] = {
        {"New Ardor Hawks", 0},        {"NEW ARDOR HAWKS", 0},           {"New Ardor, Hawks", 0},
        {"Brun Owls", 1},              {"Old Brun Owls", 1},             {"Owls", 1},
        {"Far Away Hawks City", 0},    {"Washington Football Team", 2},  {"Football Team", 2},
        {"Free Agents", FREE_AGENT_TEAM}, {"retired", 41},               {"Nowhere Eagles", NO_TEAM},
        {"", NO_TEAM},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Team_From_Name(c.text), c.team) << c.text;
}

namespace {
// A league of one team per abbreviation, in that order.
void Set_Up_Abbreviation_League(const std::vector<std::string>& abbreviations) {
    Clear_Universe_Data();
    // The position in the list is the team number, which is what the expected values in the tables
    // refer to.
    for (size_t n = 0; n < abbreviations.size(); ++n) {
        int team = static_cast<int>(n);
        std::string name = "Club" + std::to_string(n);
        Set_Up_Fixture_Team(team, 0, name.c_str(), name.c_str(), 0);
        Set_Team_String(abbreviations[n].c_str(), team, TEAM_ABBREVIATION);
    }
}
}  // namespace

// The look-ups run in order: an exact match in the league, then the pairs of related
// abbreviations, then the defunct ones. That is why BOS finds NE when the league has it and gives
// DEFUNCT_TEAM otherwise.
TEST(TextLines, AbbreviationsOfEverySeason) {
    Logged_Lines log;
    constexpr int DEFUNCT = DEFUNCT_TEAM;
    // The order of the league matters where several partners are present: for STL, PHX wins over
    // RAM, RAM over LA, and LA over LAR. A lower-case "lar" finds a partner of LAR but not LAR
    // itself, so a league with LAR alone gives NO_TEAM.
    struct Case {
        std::vector<std::string> league;
        const char* text;
        int team;
    } cases[] = {
        {{"STL", "PHX"}, "STL", 0},  // the league's own comes first
        {{"AAA", "PHX", "RAM"}, "STL", 1},  // each partner of STL down the pairs
        {{"AAA", "RAM", "LA"}, "STL", 1},
        {{"AAA", "LA", "LAR"}, "STL", 1},
        {{"LAR", "ARI"}, "STL", 0},
        {{"ARI"}, "STL", 0},
        {{"AAA"}, "STL", NO_TEAM},
        {{"LAR", "LA"}, "lar", 1},  // exact look-up misses, the pairs compare any case
        {{"LAR", "STL"}, "lar", 1},
        {{"LAR", "LARM"}, "lar", 1},
        {{"LAR"}, "lar", NO_TEAM},
        {{"ARZ"}, "ARI", 0},
        {{"ARZ"}, "PHX", NO_TEAM},
        {{"NE"}, "BOS", 0},  // a defunct abbreviation that is also in a pair
        {{"AAA"}, "BOS", DEFUNCT},
        {{"BUF"}, "BUF", 0},
        {{"BBA"}, "BUF", 0},
        {{"AAA"}, "BUF", DEFUNCT},
        {{"AAA"}, "dtx", DEFUNCT},
        {{"AAA"}, "CHH", DEFUNCT},
        {{"CRA"}, "CHH", 0},
        {{"AAA"}, "fa", FREE_AGENT_TEAM},
        {{"AAA"}, "FREE AGENTS", NO_TEAM},  // the length test comes first
        {{"ABCDE"}, "ABCDE", NO_TEAM},
        {{"AAA"}, "", NO_TEAM},
    };
    for (const Case& c : cases) {
        // The league is rebuilt for each case, since an abbreviation left from the last one could
        // match.
        Set_Up_Abbreviation_League(c.league);
        EXPECT_EQ(Get_Team_From_Abbreviation(c.text, 0), c.team) << c.text << " in a league of " << c.league[0];
    }
    // With 0 as the second argument even unknown abbreviations stay out of the log.
    EXPECT_TRUE(log.Errors().empty());
    Set_Up_Abbreviation_League({"AAA"});
    Get_Team_From_Abbreviation("STL", 1);
    Get_Team_From_Abbreviation("FREE AGENTS", 1);
    Get_Team_From_Abbreviation("BOS", 1);
    // With 1 only STL is reported: BOS resolves to the defunct team, and the overlong text is
    // turned away without a report.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unrecognized Team Abbreviation: STL"});
}

TEST(TextLines, HistoricalNamesAndNicknames) {
    Logged_Lines log;
    Clear_Universe_Data();
    // Start year 1990 and season index 2 make 1992, the year the log message must show.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1990);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
    Set_Up_Fixture_Team(0, 0, "Brun", "Owls", 0);
    Set_Up_Fixture_Team(1, 0, "Washington", "Football Team", 0);
    Set_Up_Fixture_Team(2, 0, "Tennessee", "Titans", 0);
    Set_Up_Fixture_Team(3, 0, "New York", "Giants", 0);
    // The text is rewritten to today's name in the form it came in: a full name becomes a full
    // name, a lone nickname a lone nickname. Unknown names and names already current are left as
    // they are.
    struct Case {
        const char* text;
        int team;
        const char* rewritten;
    } cases[] = {
        {"Washington Redskins", 1, "Washington Football Team"},
        {"Washington Football Team", 1, "Washington Football Team"},
        {"REDSKINS", 1, "Football Team"},
        {"Houston Oilers", 2, "Tennessee Titans"},
        {"Tennessee Oilers", 2, "Tennessee Titans"},
        {"Oilers", 2, "Titans"},
        {"New York Giants", 3, "New York Giants"},
        {"New York Giants Club", 3, "New York Giants Club"},  // judged by the third word
        {"Nowhere Eagles", NO_TEAM, "Nowhere Eagles"},
        {"", NO_TEAM, ""},
    };
    for (const Case& c : cases) {
        // The function edits its argument, so each case works on its own writable copy of the
        // literal.
        char text[TEXT_BUFFER_SIZE];
        safe_strncpy(text, c.text, sizeof text);
        EXPECT_EQ(Get_Team_From_Historical_Name(text, sizeof text), c.team) << c.text;
        EXPECT_STREQ(text, c.rewritten);
    }
    // Only the unknown name is logged; the empty text gives NO_TEAM silently.
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Unrecognized Team Name: Nowhere Eagles (1992)"});
    // The rewrite stays within the caller's buffer.
    char small[12] = "Redskins";
    // "Football Team" needs 13 characters and a terminator, so a buffer of 12 keeps the first 11.
    Get_Team_From_Historical_Name(small, sizeof small);
    EXPECT_STREQ(small, "Football Te");

    // A nickname that isn't found gives 0, the same answer as for the Owls, so the result alone
    // can't tell a miss from team 0.
    struct Nickname {
        const char* text;
        int team;
    } nicknames[] = {{"owls", 0}, {"Giants", 3}, {"football team", 1}, {"Eagles", 0}, {"", 0}};
    for (const Nickname& c : nicknames)
        EXPECT_EQ(Get_Team_From_Nickname(c.text), c.team) << c.text;
}
