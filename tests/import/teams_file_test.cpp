// The teams file: each line that names a team adds the next team with its columns; short
// lines and lines without a letter first name none, 32 teams end the file, an unknown
// city is told and takes the first, and a missing file is told.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "import/teams_file.h"
#include "league/cities.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/log_lines.h"

namespace {
// Checks the import by writing a small CSV, loading it into an emptied league and reading the
// teams back through the league's getters. Set_Up_Cleared_League has to run before Load: it sets
// the start year that matches the file's name, creates the folder the file goes into and names the
// cities its City column is matched against. Team_Line builds a well-formed row, so a test spells
// out only the columns it cares about, and malformed rows are written by hand.
const char* const HEADER = "Abbreviation,Home,Nickname,Stadium,Capacity,Roof,Surface,Built,Value,Convenience,Comfort,"
                           "Sight Lines,Fan Loyalty,Ticket Price,Division,City,Strength";

// The values follow HEADER's column order, so a change to one needs the same change in the other.
// An empty strength still leaves its comma, giving 17 columns.
std::string Team_Line(const std::string& abbreviation, const std::string& nickname, const std::string& city = "Brun",
                      const std::string& strength = "") {
    return abbreviation + ",Home," + nickname + ",Field,60000,DOMED,CARPET,1990,400000,1000,1100,1200,950,9000,3," +
           city + "," + strength;
}

void Set_Up_Cleared_League() {
    Clear_Universe_Data();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1985);
    // Ticket prices depend on this: the 9000 in Team_Line is expected back as 4500, rounded to a
    // money step.
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 500);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);  // the stored finances, not General Manager Mode's
    Set_City_Name(0, "Aston");
    Set_City_Name(1, "Brun");
    std::filesystem::create_directories("Input/Stats");
}

// The header ends in CRLF whatever the body uses, so one file can mix both line ends. Messages are
// cleared just before loading, so a test counts only those of this load.
void Load(const std::string& body) {
    Write_Whole_File("Input/Stats/1985_teams.csv", std::string(HEADER) + "\r\n" + body);
    Clear_Headless_Messages();
    Load_Teams_File();
}
}  // namespace

TEST(TeamsFile, EachLineAddsTheNextTeam) {
    Logged_Lines log;
    Set_Up_Cleared_League();
    // Four rows, two teams: "X" is too short and "9ER" starts with a digit, so DEF becomes team 1,
    // not 3. Lower-case "brun" must still find city 1. The DEF row stops after its city, with no
    // strength column at all.
    Load(Team_Line("ABC", "Owls", "brun", "75") + "\r\nX\n" + Team_Line("9ER", "Nines") +
         "\nDEF,Far Away City Name Longer Than Any Field,Hawks,Open Field,99999999999,convertible,grass,1,2,3,4,5,6,"
         "abc,7,Nowhere");
    ASSERT_EQ(Get_Number_Of_Teams(), 2);
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, 0, TEAM_ABBREVIATION);
    EXPECT_STREQ(text, "ABC");
    Get_Team_String(text, 0, TEAM_NICKNAME);
    EXPECT_STREQ(text, "Owls");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), Get_Default_Team_Cash());
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_CAPACITY), 60000);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_STRUCTURE), 1);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_SURFACE), 1);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_YEAR_BUILT), 1990);
    EXPECT_EQ(Get_Team_Stadium_Stat(0, STADIUM_SIGHT_LINES), 1200);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY), 950);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_TICKET_PRICE), Round_To_Money_Step(4500));
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 3);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 1);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_STRENGTH_TARGET), 75);
    // The last line, without a line end: cut to the fields, numbers saturated or 0, an
    // unknown city told and the first taken.
    Get_Team_String(text, 1, TEAM_LOCATION);
    // 31 characters are kept, the last being the space after "Than".
    EXPECT_STREQ(text, "Far Away City Name Longer Than ");
    EXPECT_EQ(Get_Team_Stadium_Stat(1, STADIUM_CAPACITY), INT_MAX);
    EXPECT_EQ(Get_Team_Stadium_Stat(1, STADIUM_STRUCTURE), 2);
    EXPECT_EQ(Get_Team_Stadium_Stat(1, STADIUM_SURFACE), 0);
    EXPECT_EQ(Get_Team_Financial_Stat(1, FINANCE_TICKET_PRICE), 0);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Invalid City Name");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Can't find 'Nowhere' among City Names. Using first city in list.");
}

TEST(TeamsFile, StrengthZeroLeavesTheTargetAndThirtyTwoTeamsEndTheFile) {
    Logged_Lines log;
    Set_Up_Cleared_League();
    // Set before loading, so that a 0 in the strength column can be seen to leave 44 in place.
    Set_Team_Stat(0, TEAM_STRENGTH_TARGET, 44);
    std::string body;
    // Rows T0 to T39 are offered; T31 fills the last slot, and the eight after it are dropped
    // without a message.
    for (int n = 0; n < 40; ++n)
        body += Team_Line("T" + std::to_string(n), "N" + std::to_string(n), "Aston", n == 0 ? "0" : "") + "\n";
    Load(body);
    EXPECT_EQ(Get_Number_Of_Teams(), 32);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_STRENGTH_TARGET), 44);
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, 31, TEAM_ABBREVIATION);
    EXPECT_STREQ(text, "T31");
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

TEST(TeamsFile, AMissingFileIsTold) {
    Logged_Lines log;
    Set_Up_Cleared_League();
    Clear_Headless_Messages();
    // The folder exists but holds no teams file, so the load reports the failed open and adds no
    // team.
    Load_Teams_File();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "File Read Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Can't open input file: input/stats/1985_teams.csv\nPlease re-install Ruzoveri Reviz.\n\n(Brixo Error #535)");
    EXPECT_EQ(Get_Number_Of_Teams(), 0);
}
