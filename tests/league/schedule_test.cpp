// Schedules and season records: placing games with their weekday and kickoff, the watched
// flag, the credit of results, percentages and record texts, playoff progress, franchise
// history, and the readers' reports for bad arguments.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"
#include "tools/fixture_league.h"

namespace {
// Gives each test an empty league with weeks 0 to 16 as the regular season and draft round 7, at
// which the record texts read the season under way. Teams get numbers 0 to teams - 1, so a number
// from teams upwards is a team not in use. Tests that need another week, season or calendar set it
// after this call, as everything set before it is cleared.
void Build_Teams(int teams) {
    Clear_Universe_Data();
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    // Calendar value 0 holds the first playoff week. The results, the kickoff times and the games
    // played of a non-team all depend on it.
    Set_Season_Calendar_Value(0, 17);
    for (int team = 0; team < teams; ++team)
        Set_Up_Fixture_Team(team, team % 8, "City", "Team", CONTROL_COMPUTER);
}

// The season is an absolute index, not a number of seasons back. Only the three totals are
// written: the home, away and playoff bytes keep what they had, so the totals need not agree with
// them.
void Set_Record(int team, int season, int wins, int losses, int ties) {
    Set_Team_Yearly_Char(team, season, YEARLY_WINS, wins);
    Set_Team_Yearly_Char(team, season, YEARLY_LOSSES, losses);
    Set_Team_Yearly_Char(team, season, YEARLY_TIES, ties);
}

std::string Record_Text(int team) {
    // A yearly byte stops at 127, so the longest text here is "127-127-127", 11 characters and the
    // terminator.
    char text[16];
    Get_Team_Record_String(text, team);
    return text;
}
}  // namespace

// The home team comes first in Schedule_Game. One call fills a row for both teams, and the readers
// below look at the same game from either side.
TEST(Schedule, PlacingAGame) {
    Build_Teams(8);
    EXPECT_EQ(Schedule_Game(3, 7, 5, 0), 1);
    // The opponent is stored as team number plus one, positive on the home row and negative on the
    // visitor's: 7 becomes 8 for team 3, and 3 becomes -4 for team 7. The added one keeps 0 free
    // to mean no game, which team 0 would otherwise take.
    EXPECT_EQ(Get_Team_Schedule_Stat(3, 5, SCHEDULE_OPPONENT), 8);
    EXPECT_EQ(Get_Team_Schedule_Stat(7, 5, SCHEDULE_OPPONENT), -4);
    EXPECT_EQ(Schedule_Game(3, 7, 5, 0), 0) << "both teams already play that week";
    // One busy team is enough for a refusal. Team 1 is free that week, and its row must stay 0
    // rather than be half written.
    EXPECT_EQ(Schedule_Game(3, 1, 5, 0), 0);
    EXPECT_EQ(Get_Team_Schedule_Stat(1, 5, SCHEDULE_OPPONENT), 0);
    EXPECT_EQ(Get_Week_Opponent(3, 5), 7);
    EXPECT_EQ(Get_Week_Opponent(7, 5), 3);
    // The site is 1 at home, 2 away and 0 in a week without a game.
    EXPECT_EQ(Get_Team_Game_Site(3, 5), 1);
    EXPECT_EQ(Get_Team_Game_Site(7, 5), 2);
    EXPECT_EQ(Game_Scheduled_Today(7, 5), 1);
    EXPECT_EQ(Count_Team_Home_Games(3), 1);
    EXPECT_EQ(Count_Team_Away_Games(7), 1);
    // The argument order differs between these two: the host comes first in
    // Count_Team_Games_Hosting, the visitor first in Count_Team_Games_At. Both find the one game
    // of team 7 at team 3.
    EXPECT_EQ(Count_Team_Games_Hosting(3, 7), 1);
    EXPECT_EQ(Count_Team_Games_At(7, 3), 1);
    EXPECT_EQ(Count_Team_Scheduled_Games(7, 3), 1);
    EXPECT_EQ(Count_Team_Scheduled_Games(7, 1), 0);
}

TEST(Schedule, RefusedGamesAreReported) {
    Logged_Lines log;
    Build_Teams(4);
    // NO_TEAM is refused without a line in the log, unlike a wrong team number.
    EXPECT_EQ(Schedule_Game(NO_TEAM, 1, 2, 0), 0);
    EXPECT_TRUE(log.Errors().empty());
    // Four teams are in use, so 9 is refused just as 36 is. Weeks end at 21, which makes 22 the
    // first bad one.
    EXPECT_EQ(Schedule_Game(9, 1, 2, 0), 0);
    EXPECT_EQ(Schedule_Game(1, 36, 2, 0), 0);
    EXPECT_EQ(Schedule_Game(1, 2, 22, 0), 0);
    // For a bad team the brackets mark which of the two arguments was wrong; the week's report has
    // no brackets.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid TNUM in Schedule_Game([9],1,2,0)",
                                                       "Invalid TNUM in Schedule_Game(1,[36],2,0)",
                                                       "Invalid nWeek in Schedule_Game(1,2,22,0)"}));
}

// Weekdays run from Monday as 0, so 3 is Thursday, 5 Saturday and 6 Sunday; times are hours and
// minutes in one number, 2030 for 20:30. The cycle is the game's number within the week. With 30
// teams, cycle 14 takes the Thursday opening that cycle 0 has with 32, and a slot without an entry
// of its own falls back to Sunday at 1300.
TEST(Schedule, WeekdayAndKickoffFromTheCalendar) {
    struct Case {
        const char* what;
        int teams, games, week, cycle;
        int weekday, time;
    } cases[] = {
        {"opening Thursday", 32, 16, 0, 0, 3, 2030},
        {"Monday night", 32, 16, 0, 15, 0, 2220},
        {"small league shifts the game number", 30, 16, 0, 14, 3, 2030},
        {"small league, Monday slot", 30, 16, 0, 12, 0, 1910},
        {"row without a game", 32, 16, 4, 14, 6, 1300},
        {"short season takes the day two weeks on", 32, 12, 12, 1, 5, 1300},
        {"the same game in a full season", 32, 16, 12, 1, 6, 1300},
        {"first playoff week, early game", 32, 16, 17, 0, 5, 1630},
        {"first playoff week, late game", 32, 16, 17, 3, 6, 1300},
        {"later playoff week", 32, 16, 19, 1, 6, 1300},
    };
    for (const Case& c : cases) {
        // Every case places teams 0 and 1 again, some in the same week, so the league must be
        // rebuilt or Schedule_Game would refuse the second game.
        Build_Teams(c.teams);
        // This has to follow Build_Teams, which sets 16 games.
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, c.games);
        ASSERT_EQ(Schedule_Game(0, 1, c.week, c.cycle), 1) << c.what;
        // Weekday and kickoff are written to both rows, so either team can be asked.
        for (int team : {0, 1}) {
            EXPECT_EQ(Get_Team_Schedule_Stat(team, c.week, SCHEDULE_WEEKDAY), c.weekday) << c.what;
            EXPECT_EQ(Get_Team_Schedule_Stat(team, c.week, SCHEDULE_KICKOFF), c.time) << c.what;
        }
    }
}

TEST(Schedule, WatchedGameFlagLivesOnTheHomeRow) {
    Build_Teams(4);
    Schedule_Game(2, 1, 3, 0);
    // Team 1 is the visitor here. The writer goes through its row to the opponent and sets the
    // flag on the row of team 2, the host; the reader takes the same way, so both teams report 1.
    Set_Calendar_PBP_Flag(1, 3, 1);
    EXPECT_EQ(Get_Team_Schedule_Stat(2, 3, SCHEDULE_PBP_FLAG), 1);
    EXPECT_EQ(Get_Team_Schedule_Stat(1, 3, SCHEDULE_PBP_FLAG), 0);
    EXPECT_EQ(Get_Calendar_PBP_Flag(1, 3), 1);
    EXPECT_EQ(Get_Calendar_PBP_Flag(2, 3), 1);
    // Week 22 and the unused team 9 read as 0, the same answer as an unwatched game.
    EXPECT_EQ(Get_Calendar_PBP_Flag(2, 22), 0);
    EXPECT_EQ(Get_Calendar_PBP_Flag(9, 3), 0);

    // Week 9: no game.
    EXPECT_EQ(Get_Week_Opponent(1, 9), NO_TEAM);
    EXPECT_EQ(Get_Team_Game_Site(1, 9), 0);
    EXPECT_EQ(Get_Calendar_PBP_Flag(1, 9), 0);
    // Without a game there is no home row to find, so the call must leave all four teams' rows as
    // they were.
    Set_Calendar_PBP_Flag(1, 9, 1);
    for (int team = 0; team < 4; ++team)
        EXPECT_EQ(Get_Team_Schedule_Stat(team, 9, SCHEDULE_PBP_FLAG), 0);
    EXPECT_EQ(Get_Week_Opponent(1, 22), NO_TEAM);
}

TEST(SeasonRecords, ResultsCreditTheRightBytes) {
    Build_Teams(4);
    // Week 3 lies before the first playoff week, so results go to the season totals and to the
    // home or away byte. The second argument chooses between those: 1 for home, 0 for away.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    Add_Team_Win(0, 1);
    Add_Team_Loss(1, 0);
    Add_Team_Tie(2, 1);
    EXPECT_EQ(Get_Team_Current_Wins(0), 1);
    EXPECT_EQ(Get_Team_Home_Wins(0), 1);
    EXPECT_EQ(Get_Team_Away_Wins(0), 0);
    EXPECT_EQ(Get_Team_Current_Losses(1), 1);
    EXPECT_EQ(Get_Team_Away_Losses(1), 1);
    EXPECT_EQ(Get_Team_Home_Ties(2), 1);

    Set_User_Preference(PREFERENCE_WEEK_INDEX, 17);  // the first playoff week
    // From week 17 on a win or loss goes to the playoff bytes alone. The current and home figures
    // checked below are still those from week 3.
    Add_Team_Win(0, 1);
    Add_Team_Loss(1, 1);
    Add_Team_Tie(2, 1);
    EXPECT_EQ(Get_Team_Current_Wins(0), 1);
    EXPECT_EQ(Get_Team_Playoff_Wins(0), 1);
    EXPECT_EQ(Get_Team_Home_Wins(0), 1);
    EXPECT_EQ(Get_Team_Playoff_Losses(1), 1);
    EXPECT_EQ(Get_Team_Current_Losses(1), 1);
    // The tie of week 3 and this one add up in the same byte.
    EXPECT_EQ(Get_Team_Current_Ties(2), 2) << "ties count as ties in the playoffs too";
}

TEST(SeasonRecords, FullByteRefusesTheNextWin) {
    Logged_Lines log;
    Build_Teams(2);
    // These writers take the statistic first and the team second, while Set_Team_Yearly_Char takes
    // team, season, statistic. Swapping them still compiles, since all are integers.
    Set_Team_Record_Char(YEARLY_WINS, 0, 127);
    Set_Team_Record_Char(YEARLY_HOME_WINS, 0, 20);
    // The win would make 128, which the byte's check turns down, so 127 stays instead of wrapping
    // round. The home byte is raised separately from 20 to 21, and only one error is logged.
    Add_Team_Win(0, 1);
    EXPECT_EQ(Get_Team_Current_Wins(0), 127);
    EXPECT_EQ(Get_Team_Home_Wins(0), 21) << "the home byte goes through its own checks";
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"cValue out of bounds in Set_Team_Yearly_Char()"});
}

// Percentages are in thousandths, with a tie as half a win: 9-6-1 is 9.5 of 16, 593.75, rounded to
// 594. A team without games gets 0 instead of a division by zero. The texts leave out ties when
// there are none.
TEST(SeasonRecords, PercentageAndRecordTexts) {
    Build_Teams(3);
    struct Case {
        int wins, losses, ties;
        int percentage;
        const char* text;
        const char* spaced;
        int has_games;
    } cases[] = {
        {9, 6, 1, 594, "9-6-1", "9 - 6 - 1", 1},
        {10, 6, 0, 625, "10-6", "10 - 6", 1},
        {0, 0, 0, 0, "0-0", "0 - 0", 0},
        {0, 0, 2, 500, "0-0-2", "0 - 0 - 2", 0},
        {1, 2, 0, 333, "1-2", "1 - 2", 1},
    };
    for (const Case& c : cases) {
        Set_Record(0, 0, c.wins, c.losses, c.ties);
        EXPECT_EQ(Get_Team_Winning_Percentage(0), c.percentage) << c.text;
        char text[16];
        // The return value looks at wins and losses only: 0-0-2 gives 0 although two games were
        // played and the text shows them.
        EXPECT_EQ(Get_Team_Record_String(text, 0), c.has_games) << c.text;
        EXPECT_STREQ(text, c.text);
        Get_Team_Record_String_Spaced(text, 0);
        EXPECT_STREQ(text, c.spaced);
    }
    // The spaced text can reach 15 characters, "127 - 127 - 127", which with the terminator fills
    // this buffer exactly.
    char text[16];
    Get_Team_Record_String_Spaced(text, 20);
    EXPECT_STREQ(text, "0 - 0") << "a team not in use";
    Set_Record(1, 0, 3, 1, 0);
    Set_Record(2, 0, 2, 2, 2);
    // Team 0 still has 1-2 from the last case, so the sums start from 3 games and 1 win. Games are
    // added up per team and not halved for the two sides of a game.
    EXPECT_EQ(Count_League_Games_Played(), 3 + 4 + 6);
    EXPECT_EQ(Sum_League_Yearly_Char(YEARLY_WINS), 1 + 3 + 2);
    EXPECT_EQ(Get_Team_Games_Played(1), 4);
}

TEST(SeasonRecords, DuringTheDraftTheFinishedSeasonShows) {
    Build_Teams(2);
    Set_Record(0, 0, 11, 5, 0);
    // Season 0 holds the 11-5 and season 1 is empty, so the text tells which of the two was read.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    Universe.teams[FIRST_DRAFT_POOL_TEAM].players[0].vital_stats[0] = 1234;
    // Week 100 and the player in the draft pool stay the same for both readings; the round alone
    // moves the text from the finished season to the new one.
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 3);
    EXPECT_EQ(Record_Text(0), "11-5");
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    EXPECT_EQ(Record_Text(0), "0-0");
    char text[16];
    // Here the last argument counts seasons back from the current one: 1 - 1 is season 0.
    Get_Team_Yearly_Record_String(text, 0, 1);
    EXPECT_STREQ(text, "11-5");
}

// A number that is no team has no record to add up, so the answer is the week index, capped at the
// first playoff week: 9 gives 9, 100 gives 17, and a calendar value of 0 gives 0.
TEST(SeasonRecords, GamesPlayedOfANumberThatIsNoTeam) {
    Build_Teams(2);
    struct Case {
        int week, first_playoff_week, games;
    } cases[] = {{8, 17, 8}, {9, 17, 9}, {100, 17, 17}, {5, 0, 0}};
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        Set_Season_Calendar_Value(0, c.first_playoff_week);
        EXPECT_EQ(Get_Team_Games_Played(36), c.games) << c.week;
        EXPECT_EQ(Get_Team_Games_Played(NO_TEAM), c.games) << c.week;
    }
}

TEST(SeasonRecords, PlayoffProgress) {
    Build_Teams(4);
    // Slots hold team numbers and 0 is a real team, so the empty ones need NO_TEAM.
    for (int slot = 0; slot < 31; ++slot)
        Set_Playoff_Team(slot, NO_TEAM);
    Set_Playoff_Team(0, 3);
    Set_Playoff_Team(1, 2);
    // The slots run in blocks of 16, 8, 4, 2 and 1, starting at 0, 16, 24, 28 and 30. Team 2
    // stands in one slot of each block and the search must return the furthest, 30, not the first.
    // No slot at all gives -1, and round 0.
    Set_Playoff_Team(16, 2);
    Set_Playoff_Team(24, 2);
    Set_Playoff_Team(28, 2);
    Set_Playoff_Team(30, 2);
    EXPECT_EQ(Find_Playoff_Slot(2), 30);
    EXPECT_EQ(Get_Team_Playoff_Round(2), 4);
    EXPECT_EQ(Find_Playoff_Slot(3), 0);
    EXPECT_EQ(Get_Team_Playoff_Round(3), 1);
    EXPECT_EQ(Find_Playoff_Slot(1), -1);
    EXPECT_EQ(Get_Team_Playoff_Round(1), 0);
}

TEST(SeasonRecords, FranchiseHistory) {
    Build_Teams(2);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Set_Record(0, 0, 10, 6, 0);
    Set_Team_Financial_Stat(0, 74, 100);
    // One season is finished. Its 625 and the financial figure of 100 make 725, times 316 is
    // 229,100; adding 500 before the integer division rounds to the nearest, here 229. Without the
    // 100 the result is 198.
    EXPECT_EQ(Get_Team_History_Stat(0, 0), ((625 + 100) * 316 + 500) / 1000);
    Set_Team_Financial_Stat(0, 74, 0);
    EXPECT_EQ(Get_Team_History_Stat(0, 0), (625 * 316 + 500) / 1000);

    // Seasons 0 to 2 are now finished, season 2 with no games. Kinds 1 to 5 add up wins, losses,
    // ties, playoff wins and playoff losses. Wins are 10 + 12 = 22, where counting season 3 would
    // give 23.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 3);
    Set_Record(0, 1, 12, 4, 0);
    Set_Team_Yearly_Char(0, 1, YEARLY_PLAYOFF_WINS, 3);
    Set_Team_Yearly_Char(0, 1, YEARLY_PLAYOFF_LOSSES, 1);
    Set_Team_Yearly_Int(0, 0, YEARLY_OUTCOME, 5);
    Set_Team_Yearly_Int(0, 1, YEARLY_OUTCOME, 7);
    Set_Record(0, 3, 1, 1, 0);  // the season under way does not count
    const int kinds[][2] = {{1, 22}, {2, 10}, {3, 0}, {4, 3}, {5, 1}, {6, 2}, {7, 1}, {8, 0}, {9, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(Get_Team_History_Stat(0, k[0]), k[1]) << "kind " << k[0];
    Set_Record(1, 0, 2, 0, 0);
    // Team numbers 255 and -1 both ask for the league's average over the teams in use: 22 wins and
    // 2 over two teams make 12.
    EXPECT_EQ(Get_Team_History_Stat(255, 1), (22 + 2) / 2);
    EXPECT_EQ(Get_Team_History_Stat(-1, 1), (22 + 2) / 2);
}

// The last season counts in the franchise's history once its champion is known, though
// its season index never moves on.
TEST(SeasonRecords, FranchiseHistoryTakesInTheLastSeasonOnceItIsOver) {
    Build_Teams(2);
    const int last = NUMBER_OF_SEASONS - 1;
    Set_User_Preference(PREFERENCE_SEASON_INDEX, last);
    Set_Record(0, 0, 10, 6, 0);
    Set_Record(0, last, 12, 4, 0);
    // The outcome is stored before the season is closed, so the 0 read for kind 8 below comes from
    // the season not counting yet, not from a missing outcome.
    Set_Team_Yearly_Int(0, last, YEARLY_OUTCOME, 8);
    EXPECT_EQ(Get_Team_History_Stat(0, 1), 10);
    EXPECT_EQ(Get_Team_History_Stat(0, 8), 0);
    int rating = Get_Team_History_Stat(0, 0);
    // Closing the season brings in its 12 wins, 10 + 12 = 22, and its outcome. The rating rises
    // because 12-4 is 750 against the 625 of season 0.
    Finish_Last_Season(0);
    EXPECT_EQ(Get_Team_History_Stat(0, 1), 22);
    EXPECT_EQ(Get_Team_History_Stat(0, 8), 1);
    EXPECT_GT(Get_Team_History_Stat(0, 0), rating);
}

TEST(SeasonRecords, ReadersAndWritersReportBadArguments) {
    // Bad arguments go to one of two logs. The schedule and yearly readers use messages;
    // Game_Scheduled_Today, the yearly and record writers and the results use errors.
    enum Channel { ERROR, MESSAGE };
    struct Case {
        const char* call;
        // Writers return nothing, so their lambdas return 0 to fit the common signature.
        std::function<int()> run;
        int result;
        Channel channel;
        // The yearly byte writer stops at its first bad argument, in the order team, statistic,
        // season, value; its four cases put right one argument at a time to show this. Team 36
        // passes the check in Add_Team_Loss, where 37 does not, so in the regular season it is
        // reported twice further down, once for each byte of the loss. An empty list means the
        // call must stay silent.
        std::vector<std::string> lines;
    } cases[] = {
        {"schedule read, team", [] { return Get_Team_Schedule_Stat(41, 0, 0); }, 0, MESSAGE,
         {"Invalid nTeam in Get_Team_Schedule_Stat(41,0,0)"}},
        {"schedule read, week", [] { return Get_Team_Schedule_Stat(0, 22, 1); }, 0, MESSAGE,
         {"Invalid nWeek in Get_Team_Schedule_Stat(0,22,1)"}},
        {"schedule write, team", [] { Set_Team_Schedule_Stat(-1, 0, 2, 5); return 0; }, 0, MESSAGE,
         {"Invalid nTeam in Set_Team_Schedule_Stat(-1,0,2)"}},
        {"schedule write, week", [] { Set_Team_Schedule_Stat(0, 22, 2, 5); return 0; }, 0, MESSAGE,
         {"Invalid nWeek in Set_Team_Schedule_Stat(0,22,2,5)"}},
        {"game today, team", [] { return Game_Scheduled_Today(36, 0); }, 0, ERROR,
         {"Invalid nTeam in Game_Scheduled_Today(36,0)"}},
        {"game today, week", [] { return Game_Scheduled_Today(0, 22); }, 0, ERROR,
         {"Invalid date in Game_Scheduled_Today(0,22)"}},
        {"yearly byte read", [] { return Get_Team_Yearly_Char(0, 100, 0); }, 0, MESSAGE,
         {"Invalid nYear in Get_Team_Yearly_Char(0,100,0)"}},
        {"yearly int read", [] { return Get_Team_Yearly_Int(0, -1, 3); }, 0, MESSAGE,
         {"Invalid nYear in Get_Team_Yearly_Int(0,-1,3)"}},
        {"yearly byte read, team not in use", [] { return Get_Team_Yearly_Char(20, 0, 0); }, 0, ERROR, {}},
        {"yearly byte write, team", [] { Set_Team_Yearly_Char(36, 100, 40, -1); return 0; }, 0, ERROR,
         {"nTeam out of bounds in Set_Team_Yearly_Char()"}},
        {"yearly byte write, index", [] { Set_Team_Yearly_Char(0, 100, 40, -1); return 0; }, 0, ERROR,
         {"nStat out of bounds in Set_Team_Yearly_Char()"}},
        {"yearly byte write, season", [] { Set_Team_Yearly_Char(0, 100, 4, -1); return 0; }, 0, ERROR,
         {"nYear out of bounds in Set_Team_Yearly_Char()"}},
        {"yearly byte write, value", [] { Set_Team_Yearly_Char(0, 0, 4, -1); return 0; }, 0, ERROR,
         {"cValue out of bounds in Set_Team_Yearly_Char()"}},
        {"yearly int write", [] { Set_Team_Yearly_Int(36, 0, 0, 1); return 0; }, 0, ERROR,
         {"nTeam out of bounds in Set_Team_Yearly_Int()"}},
        {"record byte write", [] { Set_Team_Record_Char(0, 36, 1); return 0; }, 0, ERROR,
         {"nTeam out of bounds in Set_Team_Record_Char()"}},
        {"record int write", [] { Set_Team_Record_Int(0, -1, 1); return 0; }, 0, ERROR,
         {"nTeam out of bounds in Set_Team_Record_Int()"}},
        {"win", [] { Add_Team_Win(36, 0); return 0; }, 0, ERROR, {"nTeam out of bounds in Add_Team_Win()"}},
        {"loss", [] { Add_Team_Loss(37, 0); return 0; }, 0, ERROR, {"nTeam out of bounds in Add_Team_Loss()"}},
        {"loss of the free agents", [] { Add_Team_Loss(36, 1); return 0; }, 0, ERROR,
         {"nTeam out of bounds in Set_Team_Record_Char()", "nTeam out of bounds in Set_Team_Record_Char()"}},
        {"playoff loss of the free agents", [] { Set_User_Preference(PREFERENCE_WEEK_INDEX, 17); Add_Team_Loss(36, 1); return 0; }, 0,
         ERROR, {"nTeam out of bounds in Add_Team_Playoff_Loss()"}},
        {"tie", [] { Add_Team_Tie(-1, 0); return 0; }, 0, ERROR, {"nTeam out of bounds in Add_Team_Tie()"}},
        {"yearly record text", [] {
             char text[16];
             // Counting back -100 seasons from season 0 asks for season 100. Wins, losses and ties
             // are read one by one, so there are three reports, and the zeros they return still
             // give "0-0".
             Get_Team_Yearly_Record_String(text, 0, -100);
             return std::string(text) == "0-0" ? 1 : 0;
         }, 1, MESSAGE,
         {"Invalid nYear in Get_Team_Yearly_Char(0,100,0)", "Invalid nYear in Get_Team_Yearly_Char(0,100,4)",
          "Invalid nYear in Get_Team_Yearly_Char(0,100,8)"}},
    };
    for (const Case& c : cases) {
        Logged_Lines log;
        // The rebuild also undoes what a case changed, such as the week index of 17 in the playoff
        // loss. The log is opened first, so a line written while building would fail the case too.
        Build_Teams(2);
        EXPECT_EQ(c.run(), c.result) << c.call;
        EXPECT_EQ(c.channel == ERROR ? log.Errors() : log.Messages(), c.lines) << c.call;
        EXPECT_TRUE((c.channel == ERROR ? log.Messages() : log.Errors()).empty()) << c.call << ": wrong channel";
    }
}
