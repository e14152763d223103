// The set-up of a new season: the reload of the season's ratings file is a switch of the
// run, off unless set, whatever the league's fifth division is called; when set it takes
// the replay or the simulation file of the new year.
#include <gtest/gtest.h>

#include <string>

#include "league/preferences.h"
#include "league/structure.h"
#include "season/new_season.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"

TEST(NewSeason, RatingsFileReloadIsASwitchOfTheRun) {
    struct Case {
        const char* what;
        bool reload;
        const char* fifth_division;  // its bytes 8..11 lie where a league header field could be read
        int start_year, replay;
        const char* file;            // nullptr: no ratings file is read
    } cases[] = {
        {"off, short name", false, "VFC East", 2019, 0, nullptr},
        {"off, long name", false, "Northern Div", 2019, 0, nullptr},
        {"on", true, "VFC East", 2019, 0, "Input/Ratings/Simulation/2020_Player_Ratings.csv"},
        {"on, replay of an old season", true, "VFC East", 2009, 1, "Input/Ratings/Replay/2010_Player_Ratings.csv"},
        {"on, replay from 2020", true, "VFC East", 2019, 1, "Input/Ratings/Simulation/2020_Player_Ratings.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Logged_Lines log;
        Make_Season_League(12, c.start_year);
        Set_Division_Name(4, c.fifth_division);
        Set_Universe_Short(82, c.replay);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // the off-season has moved to the next year
        Set_Season_Ratings_Reload(c.reload);
        Setup_New_Season();
        Set_Season_Ratings_Reload(false);
        std::string read;
        for (const std::string& line : log.Messages())
            if (line.rfind("Load_Player_Ratings_File(", 0) == 0)
                read += line;
        if (c.file == nullptr)
            EXPECT_EQ(read, "");
        else
            EXPECT_NE(read.find(c.file), std::string::npos) << read;
    }
}
