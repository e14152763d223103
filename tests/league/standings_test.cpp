// Standings: bracket and calendar storage, the division key with its head-to-head,
// division and conference terms, the season-parity tie rule, race values, weekly ranks,
// wild-card leaders and the magic number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
// Teams in the divisions listed; 16 games a season, no overtime, no draft running.
void Build_Teams(std::initializer_list<int> divisions) {
    Clear_Universe_Data();
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 0);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    Set_Season_Calendar_Value(0, 17);
    int team = 0;
    for (int division : divisions)
        Set_Up_Fixture_Team(team++, division, "City", "Team", CONTROL_COMPUTER);
}

void Set_Record(int team, int wins, int losses) {
    int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    Set_Team_Yearly_Char(team, season, YEARLY_WINS, wins);
    Set_Team_Yearly_Char(team, season, YEARLY_LOSSES, losses);
}

int played_games = 0;

void Play(int winner, int loser, int week = 0) {
    GAME_STRUCTURE& game = Universe.games[played_games++];
    game.week = static_cast<int16_t>(week);
    game.visitor = static_cast<TNUM>(winner);
    game.home = static_cast<TNUM>(loser);
    game.score[0] = 20;
    game.score[1] = 10;
    game.elapsed = 3600;
}

std::vector<int> Division_Row(int division, int places) {
    std::vector<int> row;
    for (int place = 0; place < places; ++place)
        row.push_back(Universe.division_standings[division][place]);
    return row;
}
}  // namespace

TEST(Standings, BracketAndCalendarStorage) {
    Logged_Lines log;
    Build_Teams({0, 4});
    Set_Playoff_Team(30, 1);
    Set_Playoff_Score(30, 27);
    EXPECT_EQ(Get_Playoff_Team(30), 1);
    EXPECT_EQ(Get_Playoff_Score(30), 27);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Get_Playoff_Team(31), NO_TEAM);
    EXPECT_EQ(Get_Playoff_Score(-1), -128);
    Set_Playoff_Team(31, 1);  // past the bracket: the pad byte stays
    EXPECT_EQ(Universe.playoff_pad, 0);
    EXPECT_EQ(Get_Team_Division_Standing(1), -128);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid playoff slot in Get_Playoff_Team(31)",
                                                       "Invalid playoff slot in Get_Playoff_Score(-1)",
                                                       "Team not found in Get_Team_Division_Standing()"}));
    Set_Season_Calendar_Value(5, 22);
    EXPECT_EQ(Get_Season_Calendar_Value(5), 22);
}

TEST(Standings, DivisionAndConferenceTermsDecideASplit) {
    Build_Teams({0, 0, 0, 1});
    played_games = 0;
    Play(0, 1);
    Play(1, 0);
    Play(0, 2);
    Play(1, 3);  // team 3 plays in the other division of the conference
    Set_Record(0, 2, 1);
    Set_Record(1, 2, 1);
    Set_Record(2, 0, 1);
    Set_Record(3, 0, 1);
    EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, 1), 1);
    EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, RESULTS_IN_DIVISION), 2);
    EXPECT_EQ(Count_Team_Results_Of_Kind(1, RESULT_WINS, RESULTS_IN_CONFERENCE), 2);
    EXPECT_EQ(Count_Team_Results_Of_Kind(1, RESULT_LOSSES, RESULTS_IN_CONFERENCE | RESULTS_AT_HOME), 1);
    EXPECT_EQ(Count_Team_Results_Of_Kind(1, 3, RESULTS_ALL_GAMES), 0) << "no such kind";
    EXPECT_EQ(Get_Division_Standing_Key(0), 10000 + 0 + 100 + 1);
    EXPECT_EQ(Get_Division_Standing_Key(1), 10000 + 0 + 0 + 1);
    Rebuild_Division_Standings();
    EXPECT_EQ(Division_Row(0, 4), (std::vector<int>{0, 1, 2, NO_TEAM}));
    EXPECT_EQ(Division_Row(1, 2), (std::vector<int>{3, NO_TEAM}));
    EXPECT_EQ(Get_Team_Division_Standing(2), 2);
}

TEST(Standings, HeadToHeadAmongEqualRecords) {
    Build_Teams({0, 0});
    played_games = 0;
    Play(1, 0);
    Play(0, 1);
    Play(1, 0);
    Set_Record(0, 1, 2);
    Set_Record(1, 2, 1);
    EXPECT_EQ(Get_Division_Standing_Key(1), 10000 + 100 + 1) << "different records: no head-to-head term";
    Set_Record(0, 2, 1);
    EXPECT_EQ(Get_Division_Standing_Key(1), 10000 + 1000 + 100 + 1);
    EXPECT_EQ(Get_Division_Standing_Key(0), 10000 - 1000 - 100 - 1);
}

TEST(Standings, EqualKeysAlternateBySeason) {
    Build_Teams({2, 2, 2, 2});
    Rebuild_Division_Standings();
    EXPECT_EQ(Division_Row(2, 5), (std::vector<int>{2, 0, 1, 3, NO_TEAM}));
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Rebuild_Division_Standings();
    EXPECT_EQ(Division_Row(2, 4), (std::vector<int>{3, 1, 0, 2}));
}

TEST(Standings, RaceValuesAndWeeklyRanks) {
    Build_Teams({0, 0, 1, 4});
    EXPECT_EQ(Get_Team_Division_Race_Value(0), 0) << "no game played";
    EXPECT_EQ(Get_Team_Division_Race_Value(9), LOWEST_STANDING_KEY);
    EXPECT_EQ(Get_Team_Division_Race_Value(36), 0);
    played_games = 0;
    Play(0, 2);
    Play(1, 3);
    Set_Record(0, 1, 0);
    Set_Record(1, 1, 0);
    Set_Record(2, 0, 1);
    Set_Record(3, 0, 1);
    EXPECT_EQ(Get_Team_Division_Race_Value(0), 10000 + 100);
    EXPECT_EQ(Get_Team_Division_Race_Value(1), 10000) << "its win came against the other conference";

    Play(0, 1);
    Play(1, 2);
    Set_Record(0, 2, 0);
    Set_Record(1, 1, 1);
    Set_Record(2, 1, 1);
    EXPECT_EQ(Get_Team_Division_Race_Value(1), 4000) << "unbeaten against the teams of its record";
    EXPECT_EQ(Get_Team_Division_Race_Value(2), -200);
    Store_Weekly_Team_Ranks();
    const int ranks[] = {0, 1, 2, 3};
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(Get_Team_Yearly_Int(team, 0, YEARLY_WEEKLY_RANK), ranks[team]) << team;

    // Equal values: the later team number ranks first.
    Build_Teams({0, 0, 0});
    Store_Weekly_Team_Ranks();
    for (int team = 0; team < 3; ++team)
        EXPECT_EQ(Get_Team_Yearly_Int(team, 0, YEARLY_WEEKLY_RANK), 2 - team) << team;
}

TEST(Standings, MagicNumbersAndWildCards) {
    Build_Teams({0, 0, 1, 1, 2, 2});
    Set_Record(0, 10, 2);
    Set_Record(1, 8, 4);
    Set_Record(2, 9, 3);
    Set_Record(3, 7, 5);
    Set_Record(4, 6, 6);
    Set_Record(5, 3, 9);
    Rebuild_Division_Standings();
    Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON] = 18;
    EXPECT_EQ(Get_Wild_Card_Leader(0, 0), 1);
    EXPECT_EQ(Get_Wild_Card_Leader(0, 1), 3);
    EXPECT_EQ(Get_Wild_Card_Leader(1, 0), NO_TEAM) << "a conference without three divisions";
    EXPECT_EQ(Get_Team_Magic_Number(0), 16 - 10 - 4 + 1);
    EXPECT_EQ(Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON], 16) << "18 games read as 16 and stored back";
    EXPECT_EQ(Get_Team_Magic_Number(1), 16 - 8 - 5 + 1) << "the wild-card leader against the next runner-up";
    EXPECT_EQ(Get_Team_Magic_Number(3), -(16 - 5 - 8 + 1)) << "the larger of the division and wild-card races";
    EXPECT_EQ(Get_Team_Magic_Number(5), -(16 - 9 - 6 + 1));
    Set_Record(5, 3, 12);
    EXPECT_EQ(Get_Team_Magic_Number(5), ELIMINATED_MAGIC_NUMBER);
    EXPECT_EQ(Has_Clinched_Playoff_Spot(0), 0);
    Set_Record(0, 13, 2);
    EXPECT_EQ(Get_Team_Magic_Number(0), 0);
    EXPECT_EQ(Has_Clinched_Playoff_Spot(0), 1);
    EXPECT_EQ(Is_Team_Playoff_Candidate(0), 0) << "a team that clinched is no candidate";
    EXPECT_EQ(Is_Team_Playoff_Candidate(2), 1);
    EXPECT_EQ(Is_Team_Playoff_Candidate(5), 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 17);
    EXPECT_EQ(Is_Team_Playoff_Candidate(5), 1) << "every team from the first playoff week on";
}

// The standings read each team's finished games from a table kept while a scope is open.
// Inside one, the game being played may end (it then counts), and a change of the league's
// size or games per season is seen; a finished game changed after the scope closed is seen
// by the next question.
TEST(Standings, FinishedResultsFollowTheGamesTheyAreTakenFrom) {
    Build_Teams({0, 0, 0, 0});
    played_games = 0;
    Play(0, 1);
    GAME_STRUCTURE& current = Universe.games[1];  // team 2 leads team 3, third quarter
    current.visitor = 2;
    current.home = 3;
    current.score[0] = 14;
    current.elapsed = 2700;
    {
        Finished_Results_Scope scope;
        EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, RESULTS_ALL_GAMES), 1);
        EXPECT_EQ(Count_Team_Results_Of_Kind(2, RESULT_WINS, RESULTS_ALL_GAMES), 0);
        current.elapsed = 3600;  // the game ends inside the scope
        EXPECT_EQ(Count_Team_Results_Of_Kind(2, RESULT_WINS, RESULTS_ALL_GAMES), 1);
        EXPECT_EQ(Count_Team_Results_Of_Kind(3, RESULT_LOSSES, 2), 1);
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 0);  // no regular-season records to read
        EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, RESULTS_ALL_GAMES), 0);
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
        EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, RESULTS_ALL_GAMES), 1);
    }
    Universe.games[0].score[1] = 30;  // a finished game rewritten (a load, an edit) between scopes
    EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, RESULTS_ALL_GAMES), 0);
    EXPECT_EQ(Count_Team_Results_Of_Kind(1, RESULT_WINS, RESULTS_ALL_GAMES | RESULTS_AT_HOME), 1);
    EXPECT_EQ(Count_Team_Results_Of_Kind(-1, RESULT_WINS, RESULTS_ALL_GAMES), 0);
    EXPECT_EQ(Count_Team_Results_Of_Kind(MAX_LEAGUE_TEAMS, RESULT_WINS, RESULTS_ALL_GAMES), 0);
}

// An expansion's new clubs count in N x games per season / 2 while the game records still
// hold the season before: that window then reaches the last season's playoff games, which
// are no part of a club's regular-season record (its division record on Standings, its
// won-lost rebuilt on a load).
TEST(Standings, PlayoffGamesInsideTheWindowCountForNoRecord) {
    Build_Teams({1, 1, 1, 1});
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 2);  // four clubs: four regular-season records
    Set_Season_Calendar_Value(0, 2);
    played_games = 0;
    Play(0, 1, 0);
    Play(2, 3, 0);
    Play(0, 2, 1);
    Play(3, 1, 1);
    Play(0, 3, 2);  // the playoffs, the division's clubs against each other
    Play(0, 2, 3);
    Set_Up_Fixture_Team(4, 2, "New", "Club", CONTROL_COMPUTER);  // six clubs: six records
    Set_Up_Fixture_Team(5, 2, "Other", "Club", CONTROL_COMPUTER);
    EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, RESULTS_IN_DIVISION), 2);
    EXPECT_EQ(Count_Team_Results_Of_Kind(3, RESULT_LOSSES, RESULTS_IN_DIVISION), 1);
    EXPECT_EQ(Count_Team_Results_Of_Kind(0, RESULT_WINS, 3), 0) << "their playoff game is no head-to-head result";
    Recompute_Team_Records();
    int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    EXPECT_EQ(Get_Team_Yearly_Char(0, season, YEARLY_WINS), 2);
    EXPECT_EQ(Get_Team_Yearly_Char(2, season, YEARLY_LOSSES), 1);
}
