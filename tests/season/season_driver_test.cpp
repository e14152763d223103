// The season is over once the champion's bracket slot holds a team.
#include <gtest/gtest.h>

#include "league/preferences.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/season_driver.h"
#include "tools/fixture_league.h"

TEST(SeasonState, OverWhenTheChampionsSlotIsFilled) {
    struct Case {
        const char* what;
        int week, title_game;
        bool two_conferences;
        int filled_slot;
        int over;
    } cases[] = {
        {"champion crowned", 20, 1, true, 30, 1},
        {"only the conference champions", 20, 1, true, 28, 0},
        {"no title game", 20, 0, true, 28, 1},
        {"one conference", 20, 1, false, 28, 1},
        {"regular season", 16, 1, true, 30, 0},
        {"week 0", 0, 1, true, 30, 0},
        {"off-season", 100, 1, true, 30, 0},
    };
    for (const Case& c : cases) {
        Clear_Universe_Data();
        Set_Up_Fixture_Team(0, 0, "Ardor", "Hawks", CONTROL_COMPUTER);
        Set_Up_Fixture_Team(1, c.two_conferences ? 4 : 1, "Brun", "Owls", CONTROL_COMPUTER);
        Set_Season_Calendar_Value(0, 17);
        for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
            Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Team(c.filled_slot, 1);
        Set_Universe_Short(9, c.title_game);
        Set_User_Preference(23, c.week);
        EXPECT_EQ(Season_Is_Over(), c.over) << c.what;
    }
}
