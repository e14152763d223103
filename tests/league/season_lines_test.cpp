// Season lines: the pool, a player's links and current line, a trade during the season,
// unlinking and deleting, the orphan sweep, sorting and the seasons a player counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

std::vector<int> Links(int team, int slot) {
    std::vector<int> links;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
        links.push_back(Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot))->season_links[n]);
    while (!links.empty() && links.back() == -1)
        links.pop_back();
    return links;
}

// A line of the pool held directly, as the history builders write them.
void Put_Line(int index, int year, int level, int team, int games) {
    SEASON_LINE& line = Universe.season_lines[index];
    line.year = year;
    line.level = level;
    line.team = static_cast<TNUM>(team);
    line.stats[0] = games;
}

void Link(int team, int slot, std::vector<int> lines) {
    PLAYER_STRUCTURE* p = Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    for (size_t n = 0; n < lines.size(); ++n)
        p->season_links[n] = lines[n];
}

} // namespace

TEST(SeasonLines, LineStatisticsAndTheirReports) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    for (int c = 10; c <= 17; ++c)
        Set_Season_Line_Stat(3, c, c - 9);  // attempts 1, 3, 5, 7; made 2, 4, 6, 8
    EXPECT_EQ(Get_Season_Line_Stat(3, 121), 2 + 4 + 6 + 8);
    EXPECT_EQ(Get_Season_Line_Stat(3, 122), 1 + 3 + 5 + 7);
    EXPECT_EQ(Get_Season_Line_Stat(-1, 5), 0);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Get_Season_Line_Stat(3, 20), 0);
    EXPECT_EQ(Get_Season_Line_Stat(32768, 2), 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Unhandled 'iStat' in Get_Season_Line_Stat(nLine = 3, [iStat = 20])",
                                "'nLine' out of bounds in Get_Season_Line_Stat([nLine = 32768], iStat = 2)"}));
    Set_Season_Line_Stat(32768, 0, 5);
    Set_Season_Line_Stat(3, 20, 5);
    EXPECT_EQ(Universe.season_lines[3].stats[19], 0);
    EXPECT_EQ(Get_Season_Line_Year(-1), 0);
    EXPECT_EQ(Get_Season_Line_Team(-1), 0);
}

TEST(SeasonLines, TradedPlayerGetsALinePerTeamAndOneSeason) {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, 4);
    Add_To_Current_Season_Line_Stat(0, 0, 0, 9);
    int first = Get_Current_Season_Line(0, 0);
    EXPECT_EQ(Get_Season_Line_Year(first), 2020);
    EXPECT_EQ(Get_Season_Line_Team(first), 0);

    // Traded: the record moves whole, the cached line names the old team.
    Copy_Player(1, 0, 0, 0);
    Clear_Player(0, 0);
    Add_To_Current_Season_Line_Stat(1, 0, 0, 7);
    int second = Get_Current_Season_Line(1, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(Get_Season_Line_Team(second), 1);
    EXPECT_EQ(Links(1, 0), (std::vector<int>{first, second}));
    EXPECT_EQ(Get_Season_Line_Stat(first, 0), 9);
    EXPECT_EQ(Get_Season_Line_Stat(second, 0), 7);
    EXPECT_EQ(Count_NFL_Seasons(1, 0), 1) << "two teams in one year are one season";
    EXPECT_EQ(Get_Player_Team_In_Year(1, 0, 2020), 0) << "9 games for team 0 over 7 for team 1";
}

TEST(SeasonLines, FreeAgentsKeepNoLine) {
    Set_Up_Player_League(1);
    Put_Player(FREE_AGENT_TEAM, 0, 1, 4);
    EXPECT_EQ(Get_Current_Season_Line(FREE_AGENT_TEAM, 0), -1);
    Add_To_Current_Season_Line_Stat(FREE_AGENT_TEAM, 0, 0, 1);
    EXPECT_TRUE(Links(FREE_AGENT_TEAM, 0).empty());
    EXPECT_EQ(Universe.season_lines[0].year, 0);
}

TEST(SeasonLines, AfterAResetTheLatestLineOfTheYearIsFoundAgain) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Put_Line(40, 2019, 0, 0, 16);
    Put_Line(41, 2020, 0, 0, 3);
    Link(0, 0, {40, 41});
    Reset_All_Current_Season_Lines();
    EXPECT_EQ(Get_Player_Record(0, 0)->current_season_line, -1);
    Add_To_Current_Season_Line_Stat(0, 0, 0, 1);
    EXPECT_EQ(Get_Season_Line_Stat(41, 0), 4);
    EXPECT_EQ(Links(0, 0), (std::vector<int>{40, 41}));
}

TEST(SeasonLines, PlayerWithThirtyLinksLeavesTheNewLineUnlinked) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    std::vector<int> lines;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
        Put_Line(n, 1990 + n, 0, 0, 1);
        lines.push_back(n);
    }
    Link(0, 0, lines);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // 2021
    int line = Get_Current_Season_Line(0, 0);
    EXPECT_EQ(line, 30);
    EXPECT_EQ(Count_Player_Season_Lines(0, 0), 30);
    Erase_Orphan_Season_Lines();
    EXPECT_EQ(Universe.season_lines[30].year, 0) << "the unlinked line is an orphan";
}

TEST(SeasonLines, FullPoolGivesNoLine) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    for (SEASON_LINE& line : Universe.season_lines)
        line.year = 1999;
    EXPECT_EQ(Get_Or_Create_Season_Line(0, 0, 2020, 0), -1);
    EXPECT_EQ(Get_Or_Create_Season_Line(0, 0, 2020, 5), -1) << "team 5 is not in use";
}

TEST(SeasonLines, UnlinkAndDelete) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Put_Line(5, 2018, 0, 0, 1);
    Put_Line(9, 2019, 0, 0, 1);
    Link(0, 0, {5, 9});
    Unlink_Player_Season_Line(0, 0, 0);
    EXPECT_EQ(Links(0, 0), std::vector<int>{9});
    EXPECT_EQ(Get_Player_Record(0, 0)->current_season_line, 9);
    EXPECT_EQ(Universe.season_lines[5].year, 2018) << "unlinking leaves the line";

    EXPECT_FALSE(Delete_Player_Season_Line(0, 0, 1));
    EXPECT_FALSE(Delete_Player_Season_Line(0, 0, 30));
    EXPECT_TRUE(Delete_Player_Season_Line(0, 0, 0));
    EXPECT_EQ(Universe.season_lines[9].year, 0);
    EXPECT_TRUE(Links(0, 0).empty());
    EXPECT_EQ(Get_Player_Record(0, 0)->current_season_line, -1);

    Put_Line(1, 2017, 0, 0, 1);
    Put_Line(2, 0, 0, 0, 0);
    Put_Line(3, 0, 0, 0, 0);
    Put_Line(4, 2019, 0, 0, 1);
    Link(0, 0, {1, 2, 3, 4});
    Purge_Empty_Season_Lines(0, 0);
    EXPECT_EQ(Links(0, 0), (std::vector<int>{1, 4}));
    Clear_Player_Season_Lines(0, 0);
    EXPECT_TRUE(Links(0, 0).empty());
    EXPECT_EQ(Universe.season_lines[1].year, 0);
    EXPECT_EQ(Universe.season_lines[4].year, 0);
}

TEST(SeasonLines, OrphansAreFreedAndCounted) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Put_Line(0, 2000, 0, 0, 5);
    Link(0, 0, {0});
    Erase_Orphan_Season_Lines();
    EXPECT_TRUE(log.Messages().empty()) << "every line is linked";
    EXPECT_EQ(Universe.season_lines[0].year, 2000);

    Put_Line(7, 2001, 0, 0, 0);
    Universe.season_lines[9].stats[3] = 4;  // a free line with leftovers
    Put_Line(12, 0, 0, 0, 0);
    Link(0, 0, {0, 12});
    Erase_Orphan_Season_Lines();
    EXPECT_EQ(Universe.season_lines[7].year, 0);
    EXPECT_EQ(Universe.season_lines[9].stats[3], 0);
    EXPECT_EQ(Links(0, 0), std::vector<int>{0}) << "a linked free line is unlinked";
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"Erased 2 non-empty season lines."});
}

TEST(SeasonLines, SortingByYearKeepsEqualYearsInOrder) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Put_Line(10, 2005, 0, 0, 1);
    Put_Line(11, 2003, 0, 1, 1);
    Put_Line(12, 2003, 0, 0, 1);
    Put_Line(13, 2001, 0, 0, 1);
    Link(0, 0, {10, 11, 12, 13});
    Sort_All_Player_Season_Lines();
    EXPECT_EQ(Links(0, 0), (std::vector<int>{13, 11, 12, 10}));
}

TEST(SeasonLines, SeasonsCounted) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Put_Line(0, 2010, 0, 0, 16);
    Put_Line(1, 2011, 0, 0, 0);    // no statistics
    Put_Line(2, 2009, -1, 0, 12);  // college senior
    Put_Line(3, 1925, 0, 0, 10);   // before the year table
    Put_Line(4, 1932, 0, 0, 10);
    Put_Line(5, 2051, 0, 0, 10);
    Put_Line(6, 2052, 0, 0, 10);
    Link(0, 0, {0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Count_NFL_Seasons(0, 0), 3);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"nIndex out of YEAR_ARRAY_SIZE range in Count_NFL_Seasons()",
                                                       "nIndex out of YEAR_ARRAY_SIZE range in Count_NFL_Seasons()"}));
    EXPECT_EQ(Get_Player_Team_In_Year(0, 0, 2011), NO_TEAM) << "a line without games names no team";
}
