// The season tests' league and quick engine.
#include "tests/support/season_fixture.h"

#include <gtest/gtest.h>

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "season/new_season.h"
#include "season/season_driver.h"
#include "season/season_rules.h"
#include "season/week_games.h"
#include "tools/fixture_league.h"

namespace {
int quick_games = 0;

int Quick_Play(int home, int visitor, int week, GAME_STRUCTURE* game) {
    // Without a record the game is not played: 0 is returned and nothing is counted.
    if (game == nullptr)
        return 0;
    *game = GAME_STRUCTURE{};
    // Score 0 belongs to the visitor and score 1 to the home team. The visitor gets at most 14 and
    // the home team at least 20, so there are no ties.
    game->visitor = static_cast<TNUM>(visitor);
    game->home = static_cast<TNUM>(home);
    game->week = static_cast<int16_t>(week);
    game->year = 2019;
    game->score[0] = 10 + visitor % 5;
    game->score[1] = 20 + home % 7;
    game->elapsed = 3600;
    game->attendance = 60000;
    ++quick_games;
    return 1;
}

void Quick_Finish(GAME_STRUCTURE* game, int week) {
    Add_Team_Win(game->home, 1);
    Add_Team_Loss(game->visitor, 0);
}

int Upset_Play(int home, int visitor, int week, GAME_STRUCTURE* game) {
    if (!Quick_Play(home, visitor, week, game))
        return 0;
    // Inside a division the home team wins if its number is higher, otherwise if it is lower. Home
    // 5 against visitor 2 wins in one division (true == true) but loses across divisions (false ==
    // true).
    bool home_wins = (Get_Team_Division(home) == Get_Team_Division(visitor)) == (home > visitor);
    game->score[home_wins ? 1 : 0] = 24;
    game->score[home_wins ? 0 : 1] = 10;
    return 1;
}

void Upset_Finish(GAME_STRUCTURE* game, int week) {
    // The winner is read back from the score, so this works only on a game that Upset_Play has
    // filled in.
    bool home_won = game->score[1] > game->score[0];
    Add_Team_Win(home_won ? game->home : game->visitor, home_won ? 1 : 0);
    Add_Team_Loss(home_won ? game->visitor : game->home, home_won ? 0 : 1);
}
}  // namespace

void Make_Season_League(int teams, int year) {
    Fixture_Options options;
    options.teams = teams;
    options.seed = 2;
    options.rosters = false;
    // A failed assertion leaves this function at once but not the test that called it. The same
    // holds for the other assertions in these helpers.
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    // The year is in place before the season rules are applied and the season is started.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Apply_Season_Rules();
    Start_Season(0);
}

namespace {
void Install_Stand_In(int (*play)(int, int, int, GAME_STRUCTURE*), void (*finish)(GAME_STRUCTURE*, int)) {
    quick_games = 0;
    Game_Engine engine;
    engine.play_game = play;
    engine.finish_game = finish;
    Install_Game_Engine(engine);
}
}  // namespace

void Install_Quick_Engine() {
    Install_Stand_In(Quick_Play, Quick_Finish);
}

void Install_Division_Upset_Engine() {
    Install_Stand_In(Upset_Play, Upset_Finish);
}

int Get_Quick_Games_Played() {
    return quick_games;
}

void Finish_Last_Season(int champion) {
    if (Get_Season_Calendar_Value(0) <= 0)
        Set_Season_Calendar_Value(0, 17);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, NUMBER_OF_SEASONS - 1);
    // With the first playoff week at 17 this gives week index 21.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Season_Calendar_Value(0) + 4);
    Set_Playoff_Team(Get_Champion_Slot(), champion);
    ASSERT_EQ(Season_Is_Over(), 1);
}

void Merge_Into_One_Conference() {
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        if (Get_Team_Stat(team, TEAM_DIVISION) >= 4)
            Set_Team_Stat(team, TEAM_DIVISION, Get_Team_Stat(team, TEAM_DIVISION) - 3);
    Rebuild_Division_Standings();
}

void Use_Every_Game_Record() {
    for (int n = 0; n < NUMBER_OF_GAME_RECORDS; ++n) {
        GAME_STRUCTURE* game = Get_Game_Record(n);
        // Visitors are clubs 0 to 5 and home teams 6 to 11: record 8 has club 2 at club 8.
        game->visitor = static_cast<TNUM>(n % 6);
        game->home = static_cast<TNUM>(6 + n % 6);
        game->score[1] = 3;
        game->elapsed = 3600;
    }
}

void Play_Until(const std::function<bool()>& done) {
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    // The condition is tested before each span, so one that already holds plays no games at all.
    for (int span = 0; span < 12 && !done(); ++span)
        Play_Weeks(22);
    ASSERT_TRUE(done());
}

bool At_Week_Zero_Of(int season) { return Get_Season_Number() == season && Get_Week_Index() == 0; }
