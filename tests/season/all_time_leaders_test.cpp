// The all-time leader lists: order, refresh, departed players, the season list's rises, the
// game list taken from one week's numbers, and entries read from a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "season/all_time_leaders.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
constexpr int QB = 0;
constexpr int PASS_YARDS = 2;        // category
constexpr int PASS_YARDS_CODE = 5;   // its statistic

class All_Time_Leaders : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Player_League(2);
        for (int slot = 0; slot < 3; ++slot)
            Put_Player(0, slot, 100 + slot, QB);
    }
    static void Career(int slot, int yards) { Set_Player_Stat(0, slot, SEASON_CAREER, PASS_YARDS_CODE, yards); }
    static void Season(int slot, int yards) { Set_Player_Stat(0, slot, SEASON_CURRENT, PASS_YARDS_CODE, yards); }
    static const ALL_TIME_LEADER_ENTRY& Place(int list, int place) {
        return *Get_All_Time_Leader_Entry(list, PASS_YARDS, place);
    }
    static int Count(int list, int id) {
        int n = 0;
        for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j)
            n += Place(list, j).player_id == id;
        return n;
    }
    static void Plant(int list, int place, const char* last, int value, int year, int id) {
        ALL_TIME_LEADER_ENTRY* e = Get_All_Time_Leader_Entry(list, PASS_YARDS, place);
        std::memset(e, 0, sizeof *e);
        std::strcpy(e->last_name, last);
        e->value = value;
        e->year = static_cast<int16_t>(year);
        e->player_id = id;
        e->team = NO_TEAM;
    }
};
}  // namespace

TEST_F(All_Time_Leaders, CareerListOrderRefreshAndDeparture) {
    Career(0, 3000);
    Career(1, 5000);
    Career(2, 0);  // nothing never enters
    Plant(ALL_TIME_LIST_CAREER, 0, "Older", 3000, 1990, -1);
    Update_All_Time_Leaders(ATL_CAREER_LIST);
    EXPECT_EQ(Place(0, 0).player_id, 101);
    EXPECT_EQ(Place(0, 0).value, 5000);
    EXPECT_STREQ(Place(0, 0).last_name, "L101");
    EXPECT_EQ(Place(0, 0).year, Get_Current_Year());
    // Equal values: the more recent record first.
    EXPECT_EQ(Place(0, 1).player_id, 100);
    EXPECT_STREQ(Place(0, 2).last_name, "Older");
    EXPECT_EQ(Place(0, 3).value, 0);
    EXPECT_EQ(Count(0, 102), 0);

    // A listed player is refreshed in his place, never listed twice.
    Career(0, 6000);
    Update_All_Time_Leaders(ATL_CAREER_LIST);
    EXPECT_EQ(Place(0, 0).player_id, 100);
    EXPECT_EQ(Place(0, 0).value, 6000);
    EXPECT_EQ(Count(0, 100), 1);

    // A player who left the league keeps his place, no longer identified.
    Clear_Player(0, 1);
    Update_All_Time_Leaders(ATL_CAREER_LIST);
    EXPECT_EQ(Place(0, 1).value, 5000);
    EXPECT_EQ(Place(0, 1).player_id, -1);
    std::string detail;
    EXPECT_TRUE(Check_All_Time_Leader_Lists(&detail)) << detail;
}

TEST_F(All_Time_Leaders, SeasonListOnlyRisesForThisYear) {
    int year = Get_Current_Year();
    Season(0, 4000);
    Update_All_Time_Leaders(ATL_SEASON_LIST);
    ASSERT_EQ(Place(1, 0).player_id, 100);
    Season(0, 3500);
    Update_All_Time_Leaders(ATL_SEASON_LIST);
    EXPECT_EQ(Place(1, 0).value, 4000) << "a season record does not fall";
    Season(0, 4200);
    Update_All_Time_Leaders(ATL_SEASON_LIST);
    EXPECT_EQ(Place(1, 0).value, 4200);
    EXPECT_EQ(Count(1, 100), 1);
    // Last year's record of the same player stays; this year's season is a record of its own.
    Plant(ALL_TIME_LIST_SEASON, 0, "L100", 9000, year - 1, 100);
    Update_All_Time_Leaders(ATL_SEASON_LIST);
    EXPECT_EQ(Place(1, 0).value, 9000);
    EXPECT_EQ(Place(1, 0).year, year - 1);
    EXPECT_EQ(Place(1, 1).value, 4200);
    EXPECT_EQ(Count(1, 100), 2);
    // Week 0 is before the playoffs: the driver never refreshes the season list there.
    Universe.season_calendar[0] = 17;  // the first playoff week
    std::string detail;
    EXPECT_FALSE(Check_All_Time_Leader_Lists(&detail));
    EXPECT_NE(detail.find("before its playoffs"), std::string::npos) << detail;
}

TEST_F(All_Time_Leaders, GameListTakesTheWeeksNumbersOnly) {
    Career(0, 10000);
    Career(1, 200);
    Update_All_Time_Leader_Careers(ATL_SNAPSHOT_CAREER);
    Career(0, 10250);  // 250 yards this week
    Career(1, 560);    // 360 yards this week
    Rebuild_All_Time_Leaders();
    EXPECT_EQ(Place(2, 0).player_id, 101);
    EXPECT_EQ(Place(2, 0).value, 360);
    EXPECT_EQ(Place(2, 1).value, 250);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CAREER, PASS_YARDS_CODE), 10250) << "careers restored";
    EXPECT_EQ(Place(0, 0).value, 10250) << "then the career list refreshed";

    // A week resumed from a save: the snapshot in memory is not this week's, the game list
    // takes nothing and no career is touched.
    Forget_All_Time_Leader_Snapshot();
    Career(1, 2000);
    Rebuild_All_Time_Leaders();
    EXPECT_EQ(Place(2, 0).value, 360);
    EXPECT_EQ(Get_Player_Stat(0, 1, SEASON_CAREER, PASS_YARDS_CODE), 2000);
}

// A game equal to a record the list holds: the player's own game of an earlier week is a
// record of its own, so both stand, the more recent first; a record carried in without a
// club under his names learns who holds it and is not listed again. The cap impact is his
// own figure, the same every week: one place.
TEST_F(All_Time_Leaders, AGameEqualToAListedOne) {
    int year = Get_Current_Year();
    Set_Player_Vital_Stat(0, 0, VITAL_SALARY, 5000);  // his cap impact
    auto play_week = [](int week, int yards0, int yards1) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
        Update_All_Time_Leader_Careers(ATL_SNAPSHOT_CAREER);
        Career(0, Get_Player_Stat(0, 0, SEASON_CAREER, PASS_YARDS_CODE) + yards0);
        Career(1, Get_Player_Stat(0, 1, SEASON_CAREER, PASS_YARDS_CODE) + yards1);
        Rebuild_All_Time_Leaders();
    };
    Plant(ALL_TIME_LIST_GAME, 0, "L101", 250, year - 3, -1);
    std::strcpy(Get_All_Time_Leader_Entry(ALL_TIME_LIST_GAME, PASS_YARDS, 0)->first_name, "F101");
    play_week(3, 300, 0);
    play_week(5, 300, 250);
    EXPECT_EQ(Place(2, 0).player_id, 100);
    EXPECT_EQ(Place(2, 0).week, 5);
    EXPECT_EQ(Place(2, 1).player_id, 100);
    EXPECT_EQ(Place(2, 1).value, 300);
    EXPECT_EQ(Place(2, 1).week, 3);
    EXPECT_EQ(Place(2, 2).player_id, 101) << "the carried-in record learns its holder";
    EXPECT_EQ(Place(2, 2).team, 0);
    EXPECT_EQ(Place(2, 2).year, year - 3);
    EXPECT_EQ(Place(2, 3).value, 0);
    int cap_impact_places = 0;
    for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j)
        cap_impact_places += Get_All_Time_Leader_Entry(ALL_TIME_LIST_GAME, 29, j)->player_id == 100;
    EXPECT_EQ(cap_impact_places, 1);
    std::string detail;
    EXPECT_TRUE(Check_All_Time_Leader_Lists(&detail)) << detail;
}

// A club signs a free agent during the week's games (its only kicker hurt, say), and
// another player comes into the league after the careers were noted: the signed man's game
// counts as his game, the newcomer's career is no game at all.
TEST_F(All_Time_Leaders, GameListTakesNoCareerThatWasNotNotedBeforeTheWeek) {
    Career(0, 250);
    Put_Player(FREE_AGENT_TEAM, 0, 200, QB);
    Set_Player_Stat(FREE_AGENT_TEAM, 0, SEASON_CAREER, PASS_YARDS_CODE, 30000);
    Update_All_Time_Leader_Careers(ATL_SNAPSHOT_CAREER);
    Career(0, 500);  // 250 yards this week
    Swap_Players(FREE_AGENT_TEAM, 0, 0, 3);
    Set_Player_Stat(0, 3, SEASON_CAREER, PASS_YARDS_CODE, 30310);  // signed, 310 yards
    Put_Player(0, 4, 300, QB);
    Set_Player_Stat(0, 4, SEASON_CAREER, PASS_YARDS_CODE, 20000);  // not noted before the week
    Rebuild_All_Time_Leaders();
    EXPECT_EQ(Place(2, 0).player_id, 200);
    EXPECT_EQ(Place(2, 0).value, 310);
    EXPECT_EQ(Place(2, 1).player_id, 100);
    EXPECT_EQ(Place(2, 1).value, 250);
    EXPECT_EQ(Place(2, 2).value, 0);
    EXPECT_EQ(Count(2, 300), 0);
    EXPECT_EQ(Get_Player_Stat(0, 3, SEASON_CAREER, PASS_YARDS_CODE), 30310) << "careers restored";
    EXPECT_EQ(Get_Player_Stat(0, 4, SEASON_CAREER, PASS_YARDS_CODE), 20000);
    EXPECT_EQ(Place(0, 0).player_id, 200) << "the careers still lead the career list";
    EXPECT_EQ(Place(0, 1).player_id, 300);
}

TEST_F(All_Time_Leaders, PlayerGoneMidWeekIsLogged) {
    Logged_Lines log;
    Career(2, 300);
    Update_All_Time_Leader_Careers(ATL_SNAPSHOT_CAREER);
    Clear_Player(0, 2);
    Rebuild_All_Time_Leaders();
    auto lines = log.Messages();
    for (const char* mode : {"ATL_SAVE_NEW_CAREER", "ATL_DELTA_CAREER", "ATL_RESTORE_CAREER"}) {
        std::string line = std::string("Unable to find player id 102 (") + mode + ")";
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
}

TEST_F(All_Time_Leaders, EntriesReadFromAFileAreMadeSafe) {
    ALL_TIME_LEADER_ENTRY* e = Get_All_Time_Leader_Entry(ALL_TIME_LIST_GAME, 5, 0);
    std::memset(e, 'x', sizeof *e);  // no terminating zeros, a team byte of 'x' (120)
    e->value = 300;
    e->year = 2001;
    ALL_TIME_LEADER_ENTRY* negative = Get_All_Time_Leader_Entry(ALL_TIME_LIST_GAME, 5, 1);
    negative->value = -7;
    negative->player_id = 55;
    Check_All_Time_Leader_Entries();
    EXPECT_EQ(e->team, NO_TEAM);
    EXPECT_EQ(std::strlen(e->last_name), 19u);
    EXPECT_EQ(std::strlen(e->first_name), 11u);
    EXPECT_EQ(negative->value, 0);
    EXPECT_EQ(negative->player_id, 0) << "a place without a value is empty";
    EXPECT_EQ(Get_All_Time_Leader_Entry(3, 0, 0), nullptr);
    EXPECT_EQ(Get_All_Time_Leader_Entry(0, 30, 0), nullptr);
}

TEST(All_Time_Leaders_Load, ALoadListsTheCareersWithTheirCurrentValues) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 4;
    ASSERT_TRUE(Build_Fixture_League(options));
    TNUM team = 0;
    INDEX slot = Find_Team_Position_Player(team, QB, 0);
    ASSERT_NE(slot, NO_PLAYER);
    int id = Get_Player_ID(team, slot);
    Set_Player_Stat(team, slot, SEASON_CAREER, PASS_YARDS_CODE, 70000);
    ASSERT_EQ(Save_Game("league.brx", nullptr), 0);  // saved before any refresh of the lists
    ASSERT_TRUE(Load_Game("league.brx"));
    const ALL_TIME_LEADER_ENTRY* top = Get_All_Time_Leader_Entry(ALL_TIME_LIST_CAREER, PASS_YARDS, 0);
    EXPECT_EQ(top->value, 70000);
    EXPECT_EQ(top->player_id, id);

    uint16_t location = 0;
    ASSERT_TRUE(Find_Player_By_ID(&location, id));
    Set_Player_Stat(Get_Location_Team(location), Get_Location_Slot(location), SEASON_CAREER, PASS_YARDS_CODE, 71000);
    ASSERT_EQ(Save_Game("league.brx", nullptr), 0);
    ASSERT_TRUE(Load_Game("league.brx"));
    EXPECT_EQ(top->value, 71000);
    EXPECT_EQ(top->player_id, id);
    int listed = 0;
    for (int j = 0; j < ALL_TIME_LEADER_PLACES; ++j)
        listed += Get_All_Time_Leader_Entry(ALL_TIME_LIST_CAREER, PASS_YARDS, j)->player_id == id;
    EXPECT_EQ(listed, 1);
}
