// The league file: conference and division names of the start year, a short file leaving
// the missing names empty, over-long names cut to their fields, and a missing file told.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/league_file.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "tests/support/log_lines.h"

namespace {
// Conferences come first and divisions after them, so entries 0 and 1 are the conferences and 2 to
// 9 the divisions. The expected lists below follow that order; division 4, the first of the second
// conference, is entry 6.
std::vector<std::string> League_Names() {
    std::vector<std::string> names;
    for (int conference = 0; conference < 2; ++conference) {
        char name[CONFERENCE_NAME_SIZE];
        Get_League_Name(conference, name);
        names.push_back(name);
    }
    for (int division = 0; division < 8; ++division) {
        char name[DIVISION_NAME_SIZE];
        Get_Division_Name(division, name);
        names.push_back(name);
    }
    return names;
}

void Write_League_File(const std::string& text) {
    // The folder has to exist before the file is written. The 1999 in the file name must match the
    // start year the test sets, as the loader builds its path from that year.
    std::filesystem::create_directories("Input/Stats/Leagues");
    Write_Whole_File("Input/Stats/Leagues/1999_league.csv", text);
}
}  // namespace

TEST(LeagueFile, NamesOfBothConferencesAndTheirDivisions) {
    Logged_Lines log;
    struct Case {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"League,D1,D2,D3,D4\nAFC,AFC East,AFC North,AFC South,AFC West\nNFC,NFC East,NFC North,NFC South,NFC West\n",
         {"AFC", "NFC", "AFC East", "AFC North", "AFC South", "AFC West", "NFC East", "NFC North", "NFC South",
          "NFC West"}},
        // The second conference's line is missing and the first has no line end.
        {"header\nEastern,One,Two", {"Eastern", "", "One", "Two", "", "", "", "", "", ""}},
        {"header\nA Conference Name Too Long,A Division Too Long\n",
         {"A Conference Na", "", "A Division ", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        // Clearing before each case keeps the first case's ten names from showing through where
        // the later cases expect empty ones.
        Clear_Universe_Data();
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1999);
        Write_League_File(c.text);
        Load_League_File();
        EXPECT_EQ(League_Names(), c.names) << c.text;
    }
}

TEST(LeagueFile, AMissingFileIsToldAndChangesNothing) {
    Logged_Lines log;
    Clear_Universe_Data();
    Clear_Headless_Messages();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1951);
    // The abbreviation serves as a marker: it reads back as the first conference name, so the
    // check at the end shows that the failed load left it alone.
    Set_League_Abbreviation(0, "NFL");
    Load_League_File();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Read Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Unable to open input/stats/leagues/1951_league.csv. Please re-install Ruzoveri Reviz.");
    EXPECT_EQ(League_Names()[0], "NFL");
}
