// A new game: its defaults by year and human teams, the suggested saved-game name, the
// set-up sequence that leaves the league in week 0 of its first season, the payroll
// scaling and the free-agent pool brought down to the league's usual strength.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "players/salaries.h"
#include "season/season_rules.h"
#include "setup/new_game.h"
#include "setup/new_league.h"
#include "setup/saved_games.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
void Make_League(int teams, int year) {
    Fixture_Options options;
    options.teams = teams;
    options.start_year = year;
    Build_Fixture_League(options);
    for (int team = 0; team < teams; ++team)
        Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
}

std::string Full_Name(int team) {
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(team, name);
    return name;
}

std::string Saved_Game_Name() {
    char name[TEXT_BUFFER_SIZE];
    Format_Saved_Game_Name(name);
    return name;
}

float Overall(TNUM team, INDEX slot) {
    return Get_Position_Overall_Rating(team, slot, Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
}
}  // namespace

TEST(NewGame, DefaultsFollowTheYearAndTheHumanTeams) {
    Scoped_Work_Dir dir;  // no career file here: its owner name is left alone
    struct Case {
        const char* what;
        int year;
        int humans[2];  // -1 none
        int all_computer;
        int finance_column, viewed, user_team, games;
    } cases[] = {
        {"one human team before 1966", 1965, {3, -1}, 0, 9, 3, 3, 14},
        {"one human team from 1966", 1966, {5, -1}, 0, 1, 5, 5, 14},
        {"no human team", 2019, {-1, -1}, 0, 1, 0, 7, 16},
        {"every team computer-run", 2019, {2, -1}, 1, 1, 0, 7, 16},
        {"two human teams", 2019, {4, 6}, 0, 1, 4, 4, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make_League(8, c.year);
        for (int team : c.humans)
            if (team >= 0)
                Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Team_String("Pat Doe", c.viewed, TEAM_MANAGER_NAME);
        Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, c.all_computer);
        Set_User_Preference(PREFERENCE_USER_TEAM, 7);
        Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, 12);
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 10);
        Set_Skin_Name("dusk");
        Set_New_Game_Defaults();
        EXPECT_EQ(Get_User_Preference(PREFERENCE_FINANCE_LAST_COLUMN), c.finance_column);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), c.viewed);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), c.user_team);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), Get_Team_Division(c.viewed) / 4);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), -1);
        EXPECT_EQ(Get_User_Preference(100), 2);
        EXPECT_EQ(Get_User_Preference(119), 18);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_ANIMATION_SPEED), 300);
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), c.games) << "the year's rules";
        char text[TEXT_BUFFER_SIZE];
        Get_Owner_Name(text);
        EXPECT_EQ(std::string(text), "Pat Doe");
        Get_Skin_Name(text);
        EXPECT_EQ(std::string(text), "ice");
        Get_Universe_Name(text);
        std::string expected = c.humans[1] >= 0 ? "8 teams - 2 players (2019)"
                                                : Full_Name(c.user_team) + " (" + std::to_string(c.year) + ")";
        EXPECT_EQ(std::string(text), expected);
    }
}

TEST(NewGame, SavedGameNameCountsTheSeasonsPlayed) {
    Make_League(6, 1990);
    Set_User_Preference(PREFERENCE_USER_TEAM, 2);
    EXPECT_EQ(Saved_Game_Name(), Full_Name(2) + " (1990)");
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 5);
    EXPECT_EQ(Saved_Game_Name(), Full_Name(2) + " (1990-1995)");
    Set_User_Preference(PREFERENCE_USER_TEAM, 20);  // not a team of this league: team 0 stands in
    EXPECT_EQ(Saved_Game_Name(), Full_Name(0) + " (1990-1995)");
}

// The set-up ends in week 0 of the first season with the year's cap, the draft pool
// filled, the bracket emptied and the season's schedule built.
TEST(NewGame, StartGameLeavesTheFirstSeasonAtWeekZero) {
    Scoped_Work_Dir dir;
    Make_League(12, 2019);
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 12);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 9);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 1);
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
        Set_Playoff_Team(slot, 1);
    Start_Game(0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), -1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_COMMISSIONER_MODE), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_PERFECT_SCOUTING), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SOUND), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP), Get_Season_Salary_Cap(2019));
    EXPECT_GT(Get_Number_Of_Players(FIRST_DRAFT_POOL_TEAM), 0);
    EXPECT_EQ(Get_Season_Calendar_Value(0), 12) << "the 12-team season";
    EXPECT_EQ(Get_Playoff_Team(CHAMPION_SLOT), NO_TEAM);
}

// The passes bring the payroll within 0.2% of the target; a player on the league minimum
// stays there, and a team without payroll has nothing to scale.
TEST(NewGame, SalariesScaleToThePayrollTarget) {
    Make_League(4, 2010);
    TNUM team = 1;
    int minimum = Get_Minimum_Salary(0);
    Set_Player_Vital_Stat(team, 0, VITAL_EXPERIENCE, 0);
    Set_Player_Vital_Stat(team, 0, VITAL_SALARY, minimum);
    int64_t before = int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000;
    int64_t target = before * 3 / 4;
    int first = Scale_Team_Salaries(team, target);
    EXPECT_NEAR(first, 750, 1);
    int64_t after = int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000;
    EXPECT_LE(std::llabs(after * 1000 / target - 1000), 3) << after << " for " << target;
    EXPECT_EQ(Get_Player_Vital_Stat(team, 0, VITAL_SALARY), minimum);

    for (int slot = Get_Number_Of_Players(2) - 1; slot >= 0; --slot) {
        Set_Player_Vital_Stat(2, static_cast<INDEX>(slot), VITAL_SALARY, 0);
        Set_Player_Vital_Stat(2, static_cast<INDEX>(slot), VITAL_SIGNING_BONUS, 0);
    }
    EXPECT_EQ(Scale_Team_Salaries(2, 100000000), 0);
}

// Each payroll is aimed at 92% of the cap, higher for a payroll far above it. In this
// league the fresh contracts leave team 0 with every player on his minimum (nothing to
// scale) and teams 2 and 3 at about 1.4 and 1.5 times the cap (aimed at 93% and 94%).
TEST(NewGame, ContractsRecalculatedTowardTheCap) {
    Make_League(4, 2010);
    double cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    Recalculate_Contracts();
    const double aims[4] = {0.3039, 0.92, 0.93, 0.94};
    for (int team = 0; team < 4; ++team) {
        double payroll = Get_Team_Financial_Stat(team, FINANCE_PAYROLL) * 1000.0;
        EXPECT_NEAR(payroll / cap, aims[team], 0.002) << team;
    }
    for (int slot = 0; slot < Get_Number_Of_Players(0); ++slot) {
        int experience = Get_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_EXPERIENCE);
        EXPECT_EQ(Get_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_SALARY),
                  Get_Minimum_Salary(experience < 0 ? 0 : experience));
    }
}

// A strong pool is rescaled around 50 so that it averages 62; a pool at 62 or weaker is
// left alone.
TEST(NewGame, FreeAgentPoolBroughtToTheLeaguesStrength) {
    struct Case {
        float overall;
        bool rescaled;
    } cases[] = {{76.0f, true}, {68.0f, true}, {60.0f, false}};
    for (const Case& c : cases) {
        Make_League(4, 2019);
        int players = Get_Number_Of_Players(FREE_AGENT_TEAM);
        ASSERT_GT(players, 0);
        float before[PLAYERS_PER_TEAM];
        float sum = 0.0f;
        for (int s = 0; s < players; ++s) {
            Set_Player_Overall_Rating(FREE_AGENT_TEAM, static_cast<INDEX>(s), c.overall + static_cast<float>(s % 5));
            before[s] = Overall(FREE_AGENT_TEAM, static_cast<INDEX>(s));
            sum += before[s];
        }
        float average = sum / static_cast<float>(players);
        Normalize_Free_Agent_Ratings();
        float after_sum = 0.0f;
        for (int s = 0; s < players; ++s) {
            float now = Overall(FREE_AGENT_TEAM, static_cast<INDEX>(s));
            float expected = c.rescaled ? (before[s] - 50.0f) * 12.0f / (average - 50.0f) + 50.0f : before[s];
            EXPECT_NEAR(now, expected, 1.0f) << s;
            after_sum += now;
        }
        if (c.rescaled)
            EXPECT_NEAR(after_sum / static_cast<float>(players), 62.0f, 1.0f);
    }
}

namespace {
struct Progress_Record {
    std::string caption;
    int steps = 0;
};
std::vector<Progress_Record> progress_records;
int open_record = -1;

int Record_Open(const char* caption, int) {
    progress_records.push_back({caption, 0});
    open_record = static_cast<int>(progress_records.size()) - 1;
    return 1;
}
void Record_Step(int steps) {
    if (open_record >= 0)
        progress_records[static_cast<size_t>(open_record)].steps += steps;
}
void Record_Close() { open_record = -1; }
}  // namespace

// The set-up fills its bar of 25 steps, the depth-chart pass of the ratings' re-centring
// counted, whether or not the year recalculates contracts.
TEST(NewGame, StartGameFillsItsProgressBar) {
    for (int year : {2014, 2016}) {
        SCOPED_TRACE(year);
        Scoped_Work_Dir dir;
        Make_League(32, year);
        Shell_Services services;
        services.open_progress_window = Record_Open;
        services.step_progress_window = Record_Step;
        services.close_progress_window = Record_Close;
        Install_Shell_Services(services);
        progress_records.clear();
        Start_Game(0);
        Install_Shell_Services(Shell_Services{});
        ASSERT_FALSE(progress_records.empty());
        EXPECT_EQ(progress_records[0].caption, "Setting Up Database");
        EXPECT_EQ(progress_records[0].steps, 25);
    }
}

// The general manager's name New Game takes: not blank, and only characters the game's
// texts keep (a byte of CP-1252 such as "\xEB" is one; the edit reports the others).
TEST(NewGame, NameMustBeGivenAndKept) {
    struct Case {
        const char* name;
        bool all_kept;
        bool refused;
    } cases[] = {
        {"", true, true},          {"   ", true, true},          {"\t", true, true},
        {"Zo\xEB O'Brien", true, false}, {"A", true, false},      {"?ukasz", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_New_Game_Name(c.name, c.all_kept) != nullptr, c.refused) << "[" << c.name << "]";
    EXPECT_STREQ(Check_New_Game_Name("", true), "Please enter your name.");
}
