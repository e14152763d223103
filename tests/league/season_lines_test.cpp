// Season lines: the pool, a player's links and current line, a trade during the season,
// unlinking and deleting, the orphan sweep, sorting and the seasons a player counts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

// Returns the links in their stored order without the unused ones at the end, so tests can compare
// against a short list.
std::vector<int> Links(int team, int slot) {
    std::vector<int> links;
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
        links.push_back(Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot))->season_links[n]);
    // Only the end is trimmed. A -1 between two links stays in the result, so a routine that
    // leaves a hole fails the comparison.
    while (!links.empty() && links.back() == -1)
        links.pop_back();
    return links;
}

// A line of the pool held directly, as the history builders write them.
void Put_Line(int index, int year, int level, int team, int games) {
    // A year of 0 marks a free line, so passing 0 puts down an empty one. Statistics other than
    // games keep their old values.
    SEASON_LINE& line = Universe.season_lines[index];
    line.year = year;
    line.level = level;
    line.team = static_cast<TNUM>(team);
    line.stats[0] = games;
}

// Writes the first links only and leaves the rest alone: a list shorter than the one before does
// not cut off the old tail. The cached current line is not set either.
void Link(int team, int slot, std::vector<int> lines) {
    PLAYER_STRUCTURE* p = Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    for (size_t n = 0; n < lines.size(); ++n)
        p->season_links[n] = lines[n];
}

// A season line as the card shows it: year, level, team, games and the longest field goal.
struct Season {
    // The longest field goal has a default so that most seasons can be written with four values;
    // the comparison still covers all five.
    int year, level, team, games, longest = 0;
    bool operator==(const Season&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints readable seasons when a comparison
// fails.
void PrintTo(const Season& s, std::ostream* out) {
    *out << "{" << s.year << ", " << s.level << ", " << s.team << ", " << s.games << ", " << s.longest << "}";
}

// League seasons of team 0, 16 games each.
std::vector<Season> Years(int first, int last) {
    // Both ends are included: 1990 to 2015 gives 26 seasons, which with four college years fill
    // the 30 links.
    std::vector<Season> seasons;
    for (int year = first; year <= last; ++year)
        seasons.push_back({year, 0, 0, 16});
    return seasons;
}

// The parts are put together in the order given and not sorted, so an expected list also checks
// the order of the links.
std::vector<Season> Join(std::initializer_list<std::vector<Season>> parts) {
    std::vector<Season> all;
    for (const std::vector<Season>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The seasons put into lines 100 on and linked in order.
void Link_Seasons(int team, int slot, const std::vector<Season>& seasons) {
    std::vector<int> lines;
    for (size_t n = 0; n < seasons.size(); ++n) {
        const Season& s = seasons[n];
        int line = 100 + static_cast<int>(n);
        Put_Line(line, s.year, s.level, s.team, s.games);
        Universe.season_lines[line].stats[SEASON_STAT_LONGEST_FIELD_GOAL] = s.longest;
        lines.push_back(line);
    }
    Link(team, slot, lines);
}

// Reads the seasons through the links and drops the line numbers, so a test can check what a
// player's card holds without depending on which pool line survived a fold.
std::vector<Season> Linked(int team, int slot) {
    std::vector<Season> seasons;
    for (int line : Links(team, slot)) {
        const SEASON_LINE& l = Universe.season_lines[line];
        seasons.push_back({l.year, l.level, l.team, l.stats[SEASON_STAT_GAMES], l.stats[SEASON_STAT_LONGEST_FIELD_GOAL]});
    }
    return seasons;
}

} // namespace

TEST(SeasonLines, LineStatisticsAndTheirReports) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    // The values 1 to 8 alternate between attempts and made kicks, so the two sums differ: code
    // 121 gives 20 made and code 122 gives 16 attempts. Mixing up a pair would show.
    for (int c = 10; c <= 17; ++c)
        Set_Season_Line_Stat(3, c, c - 9);  // attempts 1, 3, 5, 7; made 2, 4, 6, 8
    EXPECT_EQ(Get_Season_Line_Stat(3, 121), 2 + 4 + 6 + 8);
    EXPECT_EQ(Get_Season_Line_Stat(3, 122), 1 + 3 + 5 + 7);
    // Line -1 stands for no line and reads as 0 without a report, so callers can pass on the
    // result of a failed search. A number past the pool or an unknown code also reads as 0, but is
    // logged.
    EXPECT_EQ(Get_Season_Line_Stat(-1, 5), 0);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Get_Season_Line_Stat(3, 20), 0);
    EXPECT_EQ(Get_Season_Line_Stat(32768, 2), 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Unhandled 'iStat' in Get_Season_Line_Stat(nLine = 3, [iStat = 20])",
                                "'nLine' out of bounds in Get_Season_Line_Stat([nLine = 32768], iStat = 2)"}));
    // Bad writes are dropped. The neighbour of code 20, entry 19, must not have been touched.
    Set_Season_Line_Stat(32768, 0, 5);
    Set_Season_Line_Stat(3, 20, 5);
    EXPECT_EQ(Universe.season_lines[3].stats[19], 0);
    EXPECT_EQ(Get_Season_Line_Year(-1), 0);
    EXPECT_EQ(Get_Season_Line_Team(-1), 0);
}

TEST(SeasonLines, TradedPlayerGetsALinePerTeamAndOneSeason) {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, 4);
    // No line exists yet; adding the first statistic takes one from the pool, fills in year and
    // team, and links it.
    Add_To_Current_Season_Line_Stat(0, 0, 0, 9);
    int first = Get_Current_Season_Line(0, 0);
    EXPECT_EQ(Get_Season_Line_Year(first), 2020);
    EXPECT_EQ(Get_Season_Line_Team(first), 0);

    // Traded: the record moves whole, the cached line names the old team.
    Copy_Player(1, 0, 0, 0);
    // The copy carries the links along, so the old slot has to be emptied or two records would own
    // the same line.
    Clear_Player(0, 0);
    // The cached line is of the right year but of team 0, so it does not serve team 1. A second
    // line is made and the 9 games of the first stay as they were.
    Add_To_Current_Season_Line_Stat(1, 0, 0, 7);
    int second = Get_Current_Season_Line(1, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(Get_Season_Line_Team(second), 1);
    EXPECT_EQ(Links(1, 0), (std::vector<int>{first, second}));
    EXPECT_EQ(Get_Season_Line_Stat(first, 0), 9);
    EXPECT_EQ(Get_Season_Line_Stat(second, 0), 7);
    EXPECT_EQ(Count_NFL_Seasons(1, 0), 1) << "two teams in one year are one season";
    // With two lines in one year the team with more games is named, even though the player has
    // since left it.
    EXPECT_EQ(Get_Player_Team_In_Year(1, 0, 2020), 0) << "9 games for team 0 over 7 for team 1";
}

TEST(SeasonLines, FreeAgentsKeepNoLine) {
    Set_Up_Player_League(1);
    Put_Player(FREE_AGENT_TEAM, 0, 1, 4);
    EXPECT_EQ(Get_Current_Season_Line(FREE_AGENT_TEAM, 0), -1);
    // The statistic is simply lost: no link is added, and the first pool line is still free.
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

// A player with all 30 links in use who needs a line for 2021 gets it linked: two of his
// lines are folded into one to make room. The card keeps every league season (the last
// resort aside), his career row reads the same, and the orphan sweep finds nothing.
TEST(SeasonLines, AThirtyFirstLineIsLinkedAndTwoOfHisLinesFolded) {
    // College years have levels -4 to -1 and no team, league seasons level 0. The folds are tried
    // in the order of the cases: first college years if there is more than one, then a split
    // season, then the two oldest league seasons.
    const Season fr{1986, -4, NO_TEAM, 10}, so{1987, -3, NO_TEAM, 11}, jr{1988, -2, NO_TEAM, 12},
        sr{1989, -1, NO_TEAM, 13};
    const Season now{2021, 0, 0, 1};
    struct Case {
        const char* what;
        int position;
        // College games add up, 10 + 11 + 12 + 13 = 46. In the split season of 2000 team 0 wins
        // with 9 games to 5, and 2010 stays split since one freed link is enough. In the last case
        // games add up to 32, but the longest field goal is the larger of 48 and 52, not their
        // sum.
        std::vector<Season> lines, after;
    } cases[] = {
        {"college seasons become one line, under the first", 0, Join({{fr, so, jr, sr}, Years(1990, 2015)}),
         Join({{{1986, -4, NO_TEAM, 46}}, Years(1990, 2015), {now}})},
        {"else the earliest split season, under the club of more games", 0,
         Join({Years(1990, 1999), {{2000, 0, 1, 5}, {2000, 0, 0, 9}}, Years(2001, 2009),
               {{2010, 0, 2, 3}, {2010, 0, 0, 13}}, Years(2011, 2017)}),
         Join({Years(1990, 1999), {{2000, 0, 0, 14}}, Years(2001, 2009), {{2010, 0, 2, 3}, {2010, 0, 0, 13}},
               Years(2011, 2017), {now}})},
        {"else his two oldest seasons, under the older; a kicker's longest field goal is the longer", 13,
         Join({{sr}, {{1990, 0, 3, 16, 48}, {1991, 0, 0, 16, 52}}, Years(1992, 2018)}),
         Join({{sr}, {{1990, 0, 3, 32, 52}}, Years(1992, 2018), {now}})},
    };
    for (const Case& c : cases) {
        Logged_Lines log;
        Set_Up_Player_League(4);
        Put_Player(0, 0, 1, c.position);
        // With fewer than 30 lines a link would be free, nothing would be folded, and the case
        // would prove nothing.
        ASSERT_EQ(c.lines.size(), static_cast<size_t>(MAX_PLAYER_SEASON_LINES)) << c.what;
        Link_Seasons(0, 0, c.lines);
        // The career row is read before the fold. The same figures are expected afterwards,
        // without the new game of 2021.
        std::vector<int> career;
        for (int code = 0; code < SEASON_LINE_STATS; ++code)
            career.push_back(Get_Player_Stat(0, 0, SEASON_CAREER, code));
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // 2021
        Add_To_Current_Season_Line_Stat(0, 0, SEASON_STAT_GAMES, 1);
        EXPECT_EQ(Linked(0, 0), c.after) << c.what;
        EXPECT_EQ(Get_Player_Record(0, 0)->current_season_line, Links(0, 0).back()) << c.what;
        for (int code = 0; code < SEASON_LINE_STATS; ++code)
            EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CAREER, code), career[code]) << c.what << ", code " << code;
        // The line emptied by the fold must be free and clear by now. Were it left in use without
        // a link, the sweep would erase it and log a message.
        Erase_Orphan_Season_Lines();
        EXPECT_TRUE(log.Messages().empty()) << c.what;
    }
}

// A damaged league in which a player with all 30 links in use links one line twice: the
// second link makes the room, and no line is added to itself and freed. The line keeps its
// 4,000 yards and every link names a line in use.
TEST(SeasonLines, ASecondLinkToOneLineMakesRoomAndNothingIsFoldedIntoItself) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    std::vector<Season> seasons = Years(1991, 2019);
    Link_Seasons(0, 0, seasons);
    Universe.season_lines[100 + 9].stats[SEASON_STAT_PASSING_YARDS] = 4000;  // 2000
    std::vector<int> links = Links(0, 0);
    links.insert(links.begin() + 10, links[9]);
    Link(0, 0, links);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // 2021
    Add_To_Current_Season_Line_Stat(0, 0, SEASON_STAT_GAMES, 1);
    EXPECT_EQ(Linked(0, 0), Join({seasons, {{2021, 0, 0, 1}}}));
    EXPECT_EQ(Get_Season_Line_Stat(100 + 9, SEASON_STAT_PASSING_YARDS), 4000);
    EXPECT_EQ(Get_Player_Record(0, 0)->current_season_line, Links(0, 0).back());
}

// A cache names a line only while its player links it: the line he lost may be a team-mate's
// by now, and his figures must not go into it.
TEST(SeasonLines, ACachedLineCountsOnlyWhileThePlayerLinksIt) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Put_Player(0, 1, 2, 7);
    // The team-mate's line has the very year and team that player 0 needs, so only the check of
    // his own links can turn it down.
    Put_Line(50, 2020, 0, 0, 4);
    Link(0, 1, {50});
    Get_Player_Record(0, 0)->current_season_line = 50;
    Add_To_Current_Season_Line_Stat(0, 0, SEASON_STAT_PASS_ATTEMPTS, 2);
    EXPECT_EQ(Get_Season_Line_Stat(50, SEASON_STAT_PASS_ATTEMPTS), 0) << "the center's line";
    ASSERT_EQ(Links(0, 0).size(), 1u);
    int own = Links(0, 0)[0];
    EXPECT_EQ(Get_Season_Line_Stat(own, SEASON_STAT_PASS_ATTEMPTS), 2);

    // The stale cache is put back now that he has a line of his own; the lookup must return that
    // one and not create another.
    Get_Player_Record(0, 0)->current_season_line = 50;
    EXPECT_EQ(Get_Or_Create_Season_Line(0, 0, 2020, 0), own) << "a trade's or a signing's request too";
}

TEST(SeasonLines, FullPoolGivesNoLine) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    // Any year other than 0 marks a line as in use, so this leaves nothing to hand out.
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

    // One link is left, so place 1 is unused and 30 is past the array; both are refused and
    // nothing changes. Deleting also frees the line in the pool, which unlinking does not.
    EXPECT_FALSE(Delete_Player_Season_Line(0, 0, 1));
    EXPECT_FALSE(Delete_Player_Season_Line(0, 0, 30));
    EXPECT_TRUE(Delete_Player_Season_Line(0, 0, 0));
    EXPECT_EQ(Universe.season_lines[9].year, 0);
    EXPECT_TRUE(Links(0, 0).empty());
    EXPECT_EQ(Get_Player_Record(0, 0)->current_season_line, -1);

    Put_Line(1, 2017, 0, 0, 1);
    // Two empty lines stand next to each other on purpose: a loop that moves the links up and then
    // steps on would skip the second.
    Put_Line(2, 0, 0, 0, 0);
    Put_Line(3, 0, 0, 0, 0);
    Put_Line(4, 2019, 0, 0, 1);
    Link(0, 0, {1, 2, 3, 4});
    Purge_Empty_Season_Lines(0, 0);
    EXPECT_EQ(Links(0, 0), (std::vector<int>{1, 4}));
    // Clearing frees the lines as well as the links, so nothing is left for the orphan sweep.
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
    // Of the two lines for 2003 the one for team 1 comes first, so a sort that also went by team
    // would swap them and fail.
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
    // Only 2010, 1932 and 2051 count. The season of 2011 has no statistics and 2009 is a college
    // year, and both are passed over silently; 1925 and 2052 lie outside the year table and are
    // each reported once.
    EXPECT_EQ(Count_NFL_Seasons(0, 0), 3);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"nIndex out of YEAR_ARRAY_SIZE range in Count_NFL_Seasons()",
                                                       "nIndex out of YEAR_ARRAY_SIZE range in Count_NFL_Seasons()"}));
    EXPECT_EQ(Get_Player_Team_In_Year(0, 0, 2011), NO_TEAM) << "a line without games names no team";
}
