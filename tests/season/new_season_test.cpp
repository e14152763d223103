// The set-up of a new season: the reload of the season's ratings file is a switch of the
// run, off unless set, whatever the league's fifth division is called; when set it takes
// the replay or the simulation file of the new year. The draft picks move one draft
// nearer; a season starts at week 0 with its state reset; the season outcomes go to the
// season they belong to; the active teams are marked; the league revenue index.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/new_season.h"
#include "season/season_driver.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/season_fixture.h"
#include "tests/support/test_players.h"

namespace {
// A ratings file that gives the player his Speed and 60 for every other rating.
void Write_Speed_File(const std::string& path, int id, const std::string& speed) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string line = std::to_string(id) + ",X,F,L,QB,QB";
    for (int rating = 2; rating <= 27; ++rating)  // 27 stands for Durability, the last column
        line += "," + (rating == RATING_SPEED ? speed : std::string("60"));
    Write_Whole_File(path, "header\n" + line + "\n");
}
}  // namespace

TEST(NewSeason, RatingsFileReloadIsASwitchOfTheRun) {
    struct Case {
        const char* what;
        bool reload;
        const char* fifth_division;  // its bytes 8..11 lie where a league header field could be read
        int start_year, replay;
        const char* speed;           // after the season change: "" for unchanged
    } cases[] = {
        {"off, short name", false, "VFC East", 2019, 0, ""},
        {"off, long name", false, "Northern Div", 2019, 0, ""},
        {"on", true, "VFC East", 2019, 0, "77.25"},
        {"on, replay of an old season", true, "VFC East", 2009, 1, "88.5"},
        {"on, replay from 2020", true, "VFC East", 2019, 1, "77.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Logged_Lines log;
        Make_Season_League(12, c.start_year);
        Set_Division_Name(4, c.fifth_division);
        Set_Universe_Short(82, c.replay);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // the off-season has moved to the next year
        int id = Get_Player_ID(0, 0);
        float before = Universe.teams[0].players[0].ratings[RATING_SPEED];
        int year = c.start_year + 1;
        Write_Speed_File("Input/Ratings/Simulation/" + std::to_string(year) + "_Player_Ratings.csv", id, "77.25");
        Write_Speed_File("Input/Ratings/Replay/" + std::to_string(year) + "_Player_Ratings.csv", id, "88.5");
        Clear_Headless_Messages();
        Set_Season_Ratings_Reload(c.reload);
        Setup_New_Season();
        Set_Season_Ratings_Reload(false);
        uint16_t location;
        ASSERT_TRUE(Find_Player_By_ID(&location, id));
        float after = Get_Player_Record(Get_Location_Team(location), Get_Location_Slot(location))->ratings[RATING_SPEED];
        EXPECT_EQ(after, c.speed[0] ? std::stof(c.speed) : before);
        for (const Headless_Message& message : Get_Headless_Messages())
            EXPECT_NE(message.caption, "Load Player Ratings");  // no box in the season change
    }
}

// Next year's picks become this year's, the year after's next year's, and every team owns
// its own pick of the draft two years ahead.
TEST(NewSeason, DraftPicksMoveOneDraftNearer) {
    Make_Season_League(12, 2019);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Set_Draft_Pick_Owner(0, 2, 4, 8);   // last year's pick, long used
    Set_Draft_Pick_Owner(1, 0, 3, 7);   // traded for next year
    Set_Draft_Pick_Owner(2, 6, 5, 9);   // traded for the year after
    Set_Draft_Pick_Owner(2, 1, 11, 0);
    Setup_New_Season();
    struct Case {
        int draft, round, team, owner;
    } cases[] = {
        {0, 0, 3, 7}, {0, 2, 4, 4}, {1, 6, 5, 9}, {1, 1, 11, 0}, {2, 6, 5, 5}, {2, 1, 11, 11}, {2, 0, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Draft_Pick_Owner(c.draft, c.round, c.team), c.owner)
            << "draft " << c.draft << " round " << c.round << " of team " << c.team;
}

// A season starts at week 0 with no draft running, the timeline bar at its start, the
// bracket emptied (then provisionally seeded), the season's yearly records cleared and
// no span under way.
TEST(NewSeason, StartSeasonResetsTheSeasonState) {
    Make_Season_League(12, 2019);
    int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 2);
    for (int k = 0; k < 4; ++k)
        Set_User_Preference(PREFERENCE_TIMELINE + k, 9);
    Set_Playoff_Team(30, 4);
    Set_Playoff_Score(30, 21);
    Set_Playoff_Score(0, 17);
    Set_Team_Yearly_Char(3, season, YEARLY_WINS, 5);
    Set_Team_Yearly_Char(3, season, YEARLY_PLAYOFF_LOSSES, 1);
    Set_Team_Yearly_Int(3, season, YEARLY_OUTCOME, 6);
    Set_Universe_Short(SHORT_TARGET_WEEK, 7);
    Start_Season(0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 7);
    std::vector<int> timeline;
    for (int k = 0; k < 4; ++k)
        timeline.push_back(Get_User_Preference(PREFERENCE_TIMELINE + k));
    EXPECT_EQ(timeline, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(Get_Playoff_Team(30), NO_TEAM);
    int seeded = 0;
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot) {
        EXPECT_EQ(Get_Playoff_Score(slot), 0) << slot;
        seeded += Get_Playoff_Team(slot) != NO_TEAM;
    }
    EXPECT_GT(seeded, 0) << "the unplayed season is seeded";
    EXPECT_EQ(Get_Team_Yearly_Char(3, season, YEARLY_WINS), 0);
    EXPECT_EQ(Get_Team_Yearly_Char(3, season, YEARLY_PLAYOFF_LOSSES), 0);
    EXPECT_EQ(Get_Team_Yearly_Int(3, season, YEARLY_OUTCOME), 0);
    EXPECT_EQ(Get_Universe_Short(SHORT_TARGET_WEEK), 0);
}

// The outcomes are stored for the season being played; in the off-season (whose season
// index has already moved on) for none: the season just ended had them stored from its final
// standings as its books were closed.
TEST(NewSeason, SeasonOutcomesGoToTheirSeason) {
    struct Case {
        int week, season_written;
    } cases[] = {{10, 3}, {19, 3}, {OFFSEASON_WEEK, -1}};
    for (const Case& c : cases) {
        Make_Season_League(12, 2016);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 3);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        for (int team = 0; team < 12; ++team)
            for (int season : {2, 3})
                Set_Team_Yearly_Int(team, season, YEARLY_OUTCOME, -5);
        Record_Season_Outcomes();
        for (int team = 0; team < 12; ++team)
            for (int season : {2, 3})
                if (season == c.season_written)
                    EXPECT_EQ(Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME), Get_Team_Season_Outcome(team))
                        << "week " << c.week << " team " << team;
                else
                    EXPECT_EQ(Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME), -5) << "week " << c.week;
    }
}

// The league's teams become computer-run, whatever they were, and every slot above them
// a free one.
TEST(NewSeason, MarkActiveTeams) {
    Make_Season_League(12, 2019);
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_EQ(Mark_Active_Teams(), 12);
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        EXPECT_EQ(Get_Team_Stat(team, TEAM_CONTROL), team < 12 ? CONTROL_COMPUTER : CONTROL_FREE_SLOT) << team;
}

// Cap room (the cap less the payroll, in thousands) averaged over the league in dollars,
// per mille of the cap, read so that 6% is 1000: each step rounded to the nearest.
TEST(NewSeason, LeagueRevenueIndex) {
    struct Case {
        const char* what;
        int cap;
        int payrolls[4];  // thousands
        int index;
    } cases[] = {
        {"6% room everywhere", 100000000, {94000, 94000, 94000, 94000}, 1000},
        {"3% on average", 100000000, {88000, 100000, 100000, 100000}, 500},
        {"a team over the cap counts against the rest", 100000000, {106000, 82000, 94000, 94000}, 1000},
        {"6.05%: the share rounds to 61 per mille", 100000000, {93950, 93950, 93950, 93950}, 1017},
        {"a larger cap", 200000000, {188000, 188000, 188000, 188000}, 1000},
        {"no cap", 0, {94000, 94000, 94000, 94000}, 0},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(4);
        Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, c.cap);
        for (int team = 0; team < 4; ++team) {
            Put_Player(team, 0, team + 1, POS_QB);
            Set_Player_Vital_Stat(static_cast<TNUM>(team), 0, VITAL_SALARY, c.payrolls[team]);
            Set_Player_Vital_Stat(static_cast<TNUM>(team), 0, VITAL_SIGNING_BONUS, 0);
            Set_Player_Vital_Stat(static_cast<TNUM>(team), 0, VITAL_CONTRACT_LENGTH, 3);
        }
        EXPECT_EQ(Get_League_Revenue_Index(), c.index) << c.what;
    }
}
