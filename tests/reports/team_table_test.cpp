// The team table's helmet picture of a club: an abbreviation that a franchise wore before it
// moved takes that franchise's row while the season is of those years.
#include <gtest/gtest.h>

#include "engine/team_table.h"
#include "league/preferences.h"
#include "league/team.h"
#include "tests/support/test_players.h"

TEST(TeamTable, HelmetOfAFormerFranchise) {
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1980);
    Set_Team_String("BAL", 0, TEAM_ABBREVIATION);
    char path[TEAM_HELMET_PATH_SIZE];
    Get_Team_Helmet_Image_Path(path, 0, 0);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-13.png");
    Get_Team_Helmet_Image_Path(path, 0, 1);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-13a.png");
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1984);
    Get_Team_Helmet_Image_Path(path, 0, 0);
    EXPECT_STREQ(path, "Ridoziza//Helmets//Helmet-2.png");
}
