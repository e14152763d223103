// Importing the seasons file: which lines count, where their values go (season lines,
// career, previous season, projection, doubled for recent years), the era scaling and
// the estimates of older seasons, the field-goal bands, the player and team of a line,
// and the rows and league totals made again from the season lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "import/season_import.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/rating_estimates.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
// These are the rows of a player's season_stats table, so the numbers must match the order in
// which the record keeps them.
constexpr int CURRENT = 0, PREVIOUS = 1, CAREER = 2, PROJECTION = 3;

// A seasons line: identification columns 1..8, then statistic columns by number.
std::string Season(const std::string& id, int year, const std::string& team, const std::string& position,
                   const std::vector<std::pair<int, std::string>>& values, const std::string& type = "",
                   const std::string& name = "", int number = 0) {
    // There are 95 columns because 95, the season value, is the highest one the tests fill.
    // Columns not given stay empty, which is not the same as 0: a written 0 in column 95 ends the
    // line's reading.
    std::vector<std::string> columns(95);
    columns[0] = id;
    // A number of 0 is written as an empty column, so the player has to be found by his identifier
    // or name.
    columns[1] = number ? std::to_string(number) : "";
    columns[2] = type;
    columns[3] = std::to_string(year);
    columns[4] = team;
    columns[6] = name;
    columns[7] = position;
    // Column numbers count from 1 and the vector from 0, so {10, "16"}, the games, goes into
    // columns[9].
    for (const auto& [column, value] : values)
        columns[static_cast<size_t>(column - 1)] = value;
    std::string line;
    for (size_t n = 0; n < columns.size(); ++n)
        line += (n ? "," : "") + columns[n];
    return line;
}

// Two clubs, "AAA" and "BBB"; players keyed "p<id>" on team 0 at the positions given.
void Set_Up_Season_League(int year, const std::vector<int>& positions) {
    Set_Up_Player_League(2);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    Set_Team_String("AAA", 0, TEAM_ABBREVIATION);
    Set_Team_String("BBB", 1, TEAM_ABBREVIATION);
    for (size_t n = 0; n < positions.size(); ++n) {
        // IDs start at 1 while slots start at 0: the player in slot 0 has ID 1 and the text "p1".
        int id = static_cast<int>(n) + 1;
        Put_Player(0, static_cast<int>(n), id, positions[n]);
        Set_Player_Database_ID(0, static_cast<INDEX>(n), ("p" + std::to_string(id)).c_str());
        // The expanded position is set to the same value as the base position, so the two agree
        // when an import begins.
        Get_Player_Record(0, static_cast<INDEX>(n))->expanded_position = static_cast<uint8_t>(positions[n]);
    }
    // The totals belong to the whole league rather than to a player, and the tests compare exact
    // sums, so they must start from nothing.
    Clear_League_Season_Totals();
    std::filesystem::create_directories("Input/Stats");
}

// The first line is a bare word, since columns are known by their place and not by a heading. Each
// call replaces the file but adds to whatever earlier calls brought into the league, which some
// tests use to import a season twice.
void Import(const std::vector<std::string>& lines) {
    std::string text = "header\n";
    for (const std::string& line : lines)
        text += line + "\n";
    Write_Whole_File("Input/Stats/seasons.csv", text);
    Load_Seasons_File();
}

int Row(int slot, int row, int stat) {
    return Get_Player_Record(0, static_cast<INDEX>(slot))->season_stats[row][stat];
}

// Returns the handle of the season line of that year for a player of team 0, or -1. A negative
// answer from the lookup marks the end of his lines; 30 bounds the walk.
int Line_Of(int slot, int year) {
    for (int n = 0; n < 30; ++n) {
        int line = Get_Player_Season_Line(0, static_cast<INDEX>(slot), n);
        if (line < 0)
            return -1;
        if (Get_Season_Line_Year(line) == year)
            return line;
    }
    return -1;
}
}  // namespace

TEST(SeasonImport, WhereALinesValuesGo) {
    Logged_Lines log;
    struct Check {
        int row, stat, value;
    };
    // With start year 2000 and 16 games, a season of 1995 adds 16 to career and projection. One of
    // 1999 adds 16 to career and previous season but 32 to the projection, one of 2000 only 32 to
    // the projection, and one of 2003 only 16 there. Other cases trace a conversion: 2.5 sacks are
    // stored as 5 halves, and 40 receptions at 4.75 yards give 190.
    struct Case {
        const char* what;
        int start_year;
        // The position decides which columns are read and what a statistic number means: column 26
        // lands in statistic 10 for a receiver, while statistic 10 of a kicker holds first-band
        // attempts.
        int position;
        std::vector<std::string> lines;
        std::vector<Check> checks;
        std::vector<int> line_years;  // the season lines that remain
    } cases[] = {
        {"a future season feeds the projection once", 2000, POS_WR,
         {Season("p1", 2003, "AAA", "WR", {{10, "16"}, {26, "50"}})},
         {{CAREER, 0, 0}, {PREVIOUS, 0, 0}, {PROJECTION, 0, 16}, {PROJECTION, 10, 50}}, {}},
        {"the season before: career, previous, doubled projection", 2000, POS_WR,
         {Season("p1", 1999, "AAA", "WR", {{10, "16"}, {26, "50"}})},
         {{CAREER, 0, 16}, {PREVIOUS, 0, 16}, {PROJECTION, 0, 32}, {PROJECTION, 10, 100}}, {1999}},
        {"the database's own season: doubled projection only", 2000, POS_WR,
         {Season("p1", 2000, "AAA", "WR", {{10, "16"}})}, {{CAREER, 0, 0}, {PROJECTION, 0, 32}}, {}},
        {"the same line twice counts once", 2000, POS_WR,
         {Season("p1", 1995, "AAA", "WR", {{10, "16"}}), Season("p1", 1995, "AAA", "WR", {{10, "16"}})},
         {{CAREER, 0, 16}, {PROJECTION, 0, 16}}, {1995}},
        {"games and starts go to everyone, the rest by group", 2000, POS_G,
         {Season("p1", 1995, "AAA", "G", {{10, "16"}, {11, "12"}, {12, "30"}, {26, "5"}, {40, "9"}})},
         {{CAREER, 0, 16}, {CAREER, 1, 12}, {CAREER, 2, 0}, {CAREER, 10, 0}}, {1995}},
        {"preseason, playoff and all-star lines are passed over", 2000, POS_WR,
         {Season("p1", 1995, "AAA", "WR", {{10, "16"}}, "POST"), Season("p1", 1995, "AAA", "WR", {{10, "16"}}, "pre"),
          Season("p1", 1995, "AAA", "WR", {{10, "16"}}, "PRO")},
         {{CAREER, 0, 0}, {PROJECTION, 0, 0}}, {}},
        {"seasons 25 years before and 15 after are passed over", 2000, POS_WR,
         {Season("p1", 1975, "AAA", "WR", {{10, "16"}}), Season("p1", 2015, "AAA", "WR", {{10, "16"}}),
          Season("p1", 1976, "AAA", "WR", {{10, "1"}}), Season("p1", 2014, "AAA", "WR", {{10, "2"}})},
         {{CAREER, 0, 1}, {PROJECTION, 0, 3}}, {1976}},
        {"an empty team column passes the line over", 2000, POS_WR,
         {Season("p1", 1995, "", "WR", {{10, "16"}})}, {{CAREER, 0, 0}}, {}},
        {"a total over several clubs is passed over", 2000, POS_WR,
         {Season("p1", 1995, "2TM", "WR", {{10, "16"}})}, {{CAREER, 0, 0}, {PROJECTION, 0, 0}}, {}},
        {"a past season's unknown club ends the line", 2000, POS_WR,
         {Season("p1", 1995, "XYZ", "WR", {{10, "16"}})}, {{CAREER, 0, 0}}, {}},
        {"a longer unknown text goes on without a team", 2000, POS_WR,
         {Season("p1", 1995, "Nowhere Eagles", "WR", {{10, "16"}})}, {{CAREER, 0, 16}, {PROJECTION, 0, 16}}, {}},
        {"from the database's year on an unknown club goes on", 2000, POS_WR,
         {Season("p1", 2001, "XYZ", "WR", {{10, "16"}})}, {{PROJECTION, 0, 16}}, {}},
        {"an old passer's sacks are estimated", 1970, POS_QB,
         {Season("p1", 1960, "AAA", "QB", {{12, "300"}})},
         {{PROJECTION, 2, 300}, {PROJECTION, 14, 20}, {PROJECTION, 15, 140}, {CAREER, 14, 0}}, {1960}},
        {"the season before counts double first", 1961, POS_QB,
         {Season("p1", 1960, "AAA", "QB", {{12, "300"}})},
         {{PROJECTION, 2, 600}, {PROJECTION, 14, 40}, {PROJECTION, 15, 280}, {CAREER, 2, 300}}, {1960}},
        {"sacks are stored in halves", 2000, POS_DE,
         {Season("p1", 1995, "AAA", "DE", {{43, "2.5"}, {95, "4"}})}, {{CAREER, 4, 5}, {CAREER, 13, 4}}, {1995}},
        {"a season value of 0 ends the line", 2000, POS_DE,
         {Season("p1", 1995, "AAA", "DE", {{40, "30"}, {95, "0"}})}, {{CAREER, 2, 30}, {CAREER, 13, 0}}, {1995}},
        {"yards after the catch are per reception", 2000, POS_WR,
         {Season("p1", 1995, "AAA", "WR", {{26, "40"}, {92, "4.75"}})}, {{CAREER, 6, 190}}, {1995}},
        {"first-band attempts are two columns", 2000, POS_K,
         {Season("p1", 1995, "AAA", "K", {{87, "3"}, {88, "4"}})}, {{CAREER, 10, 7}}, {1995}},
        {"a kicker's longest kick is the best season's", 2000, POS_K,
         {Season("p1", 1995, "AAA", "K", {{63, "48"}, {74, "60"}}), Season("p1", 1996, "AAA", "K", {{63, "52"}}),
          Season("p1", 1997, "AAA", "K", {{63, "50"}})},
         {{CAREER, 18, 52}, {CAREER, 5, 60}, {PROJECTION, 18, 0}}, {1995, 1996, 1997}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new league for each case keeps the sums of one from running into the next.
        Set_Up_Season_League(c.start_year, {c.position});
        Import(c.lines);
        for (const Check& check : c.checks)
            EXPECT_EQ(Row(0, check.row, check.stat), check.value) << "row " << check.row << " stat " << check.stat;
        // Season lines of the start year and later must not remain, so the cases for 2000 and 2003
        // list no years. The rows are checked before this, as the import left them.
        Delete_Future_Season_Lines();
        // The count together with the search for each year fixes the exact set: nothing is missing
        // and nothing is left over.
        EXPECT_EQ(Count_Player_Season_Lines(0, 0), static_cast<int>(c.line_years.size()));
        for (int year : c.line_years)
            EXPECT_NE(Line_Of(0, year), -1) << year;
    }
}

TEST(SeasonImport, UnknownClubsOfPastSeasonsAreLogged) {
    Logged_Lines log;
    Set_Up_Season_League(2000, {POS_WR});
    Import({Season("p1", 1995, "2TM", "WR", {{10, "1"}}), Season("p1", 1995, "XYZ", "WR", {{10, "1"}})});
    std::vector<std::string> lines;
    // Other messages may be in the log too, so only those with this beginning are compared.
    for (const std::string& line : log.Messages())
        if (line.rfind("Unrecognized team abbreviation", 0) == 0)
            lines.push_back(line);
    // Both lines are passed over, but 2TM is a total over several clubs and not an unknown one, so
    // only XYZ is reported.
    EXPECT_EQ(lines, std::vector<std::string>{"Unrecognized team abbreviation: XYZ (1995)"});
}

TEST(SeasonImport, EraScaling) {
    auto h = [](int code, int year) { return Get_Historical_Average_Stat(code, year); };
    // A value is multiplied by the league level of 2020 and divided by that of its own season,
    // which brings old figures to a common scale.
    EXPECT_EQ(Era_Adjust_Stat(1960, 3, 150),
              Round_Mul_Div(150, h(HISTORICAL_COMPLETION_PERCENTAGE, 2020), h(HISTORICAL_COMPLETION_PERCENTAGE, 1960)));
    // Statistic 5 is scaled twice, and the first result is rounded before the second step. A
    // single combined ratio could end one off, so the expected value is built in the same two
    // steps.
    int completions = Round_Mul_Div(2000, h(101, 2020), h(101, 1960));
    EXPECT_EQ(Era_Adjust_Stat(1960, 5, 2000), Round_Mul_Div(completions, h(109, 2020), h(109, 1960)));
    EXPECT_EQ(Era_Adjust_Stat(1960, 4, 20), Round_Mul_Div(20, h(107, 2020), h(107, 1960)));
    EXPECT_EQ(Era_Adjust_Stat(1960, 6, 20), Round_Mul_Div(20, h(105, 2020), h(105, 1960)));
    // Statistic 2 is not scaled and comes back as it went in.
    EXPECT_EQ(Era_Adjust_Stat(1960, 2, 300), 300);
    EXPECT_NE(Era_Adjust_Stat(1960, 3, 150), 150);  // the two seasons' levels differ
    // The projection of an era column takes the scaled value.
    Logged_Lines log;
    // With the start year ten years after the season, the projection is not doubled, and the
    // scaled value can be compared directly.
    Set_Up_Season_League(1970, {POS_QB});
    Import({Season("p1", 1960, "AAA", "QB", {{13, "150"}})});
    EXPECT_EQ(Row(0, PROJECTION, 3), Era_Adjust_Stat(1960, 3, 150));
    // The career keeps the figure as it was played; only the projection is scaled.
    EXPECT_EQ(Row(0, CAREER, 3), 150);
}

TEST(SeasonImport, DefensiveEstimatesOfOlderSeasons) {
    Logged_Lines log;
    // Each estimate ends at its own year: statistic 4 before 1982, statistics 2 and 3 before 1995
    // and statistic 6 before 2001. These four years fall one into each stretch, so 1980 gets every
    // estimate and 2005 none.
    for (int year : {1980, 1990, 1998, 2005}) {
        SCOPED_TRACE(year);
        // The season is the one before the start year, so its projection is doubled. The checks
        // therefore read the season line, which holds the plain values.
        Set_Up_Season_League(year + 1, {POS_LB});
        Import({Season("p1", year, "AAA", "LB", {{10, "16"}, {11, "14"}, {51, "2"}, {95, "6"}})});
        auto a = [](int stat) { return static_cast<double>(Get_Average_Stat(POS_LB, stat)); };
        int line = Line_Of(0, year);
        ASSERT_NE(line, -1);
        // The average is weighted by the season value 6 plus twice the 2 of column 51, which makes
        // the 10: average * 30 * 10 / 280.
        int defended = year < 2001 ? static_cast<int>(std::llround(a(6) * 30 * (6 + 4) / 280.0)) : 0;
        EXPECT_EQ(Get_Season_Line_Stat(line, 6), defended);
        // Here only the season value counts: average * 6 * 30 / 336. An average of 56 would give
        // 30.
        EXPECT_EQ(Get_Season_Line_Stat(line, 2), year < 1995 ? static_cast<int>(std::llround(a(2) * 6 * 30 / 336.0)) : 0);
        EXPECT_EQ(Get_Season_Line_Stat(line, 3), year < 1995 ? static_cast<int>(std::llround(a(3) * 6 * 30 / 336.0)) : 0);
        EXPECT_EQ(Get_Season_Line_Stat(line, 4), year < 1982 ? static_cast<int>(std::llround(a(4) * 6 * 30 / 336.0)) : 0);
        // The season value is added to the career value for any past season.
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CAREER_VALUE), 6);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_LATEST_VALUE), 0);  // not the database's year
    }
    EXPECT_GT(Get_Average_Stat(POS_LB, 2), 0);  // the estimates above are not all zero
}

TEST(SeasonImport, FieldGoalTotalsAreSpreadOverTheBands) {
    Logged_Lines log;
    Set_Up_Season_League(2000, {POS_K});
    // Only the totals are given, 30 tried and 25 made, with no band columns, so the import has to
    // divide them itself.
    Import({Season("p1", 1995, "AAA", "K", {{61, "30"}, {62, "25"}})});
    int line = Line_Of(0, 1995);
    ASSERT_NE(line, -1);
    int made = 0, tried = 0;
    // The bands are stored in pairs: tried at 10, 12, 14 and 16, made at 11, 13, 15 and 17.
    for (int band = 0; band < 4; ++band) {
        made += Get_Season_Line_Stat(line, 11 + 2 * band);
        tried += Get_Season_Line_Stat(line, 10 + 2 * band);
        // The spreading must not leave a band with more kicks made than tried.
        EXPECT_GE(Get_Season_Line_Stat(line, 10 + 2 * band), Get_Season_Line_Stat(line, 11 + 2 * band));
        // This is his only season, so the career row must equal the season line band by band.
        EXPECT_EQ(Row(0, CAREER, 11 + 2 * band), Get_Season_Line_Stat(line, 11 + 2 * band));
    }
    // Rounding may not lose or add a kick: the bands add up to the totals of the file.
    EXPECT_EQ(made, 25);
    EXPECT_EQ(tried, 30);
    EXPECT_EQ(Get_Season_Line_Stat(line, 18), 52);  // the square root of 25, plus 47
    // A long kicker gets into the longest band; totals already spread are not spread again.
    Import({Season("p1", 1995, "AAA", "K", {{61, "30"}, {62, "25"}})});
    made = 0;
    for (int band = 0; band < 4; ++band)
        made += Get_Season_Line_Stat(line, 11 + 2 * band);
    EXPECT_EQ(made, 25);
}

TEST(SeasonImport, ThePlayerOfALine) {
    Logged_Lines log;
    // The fourth player gets 99, which is no position, so that a line can supply one.
    Set_Up_Season_League(2000, {POS_WR, POS_RB, POS_QB, 99});
    Set_Player_First_Name(0, 2, "Sam");
    Set_Player_Last_Name(0, 2, "Tarn");
    Import({
        Season("", 1995, "AAA", "WR", {{10, "1"}}, "", "", 1),           // by number
        Season("P2", 1995, "AAA", "RB", {{10, "2"}}),                    // by text, any case
        Season("", 1996, "AAA", "RB", {{10, "3"}}, "", "F2 L2"),         // the last player's name
        Season("", 1995, "BBB", "QB", {{10, "4"}}, "", "*Sam Tarn+"),    // by name, marks removed
        Season("", 1995, "AAA", "TE", {{10, "5"}}, "", "", 4),           // no position yet: takes the line's
        Season("p9", 1995, "AAA", "WR", {{10, "6"}}),                    // unknown: passed over
        Season("", 1995, "AAA", "WR", {{10, "7"}}, "", "", 99),
    });
    EXPECT_EQ(Row(0, CAREER, 0), 1);
    // Two lines reach this player, one by "P2" and one by his name: 2 + 3 = 5. The lines for p9
    // and number 99 leave no trace in any row.
    EXPECT_EQ(Row(1, CAREER, 0), 5);
    EXPECT_EQ(Row(2, CAREER, 0), 4);
    EXPECT_EQ(Row(3, CAREER, 0), 5);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 3, VITAL_POSITION), POS_TE);
    // The season belongs to BBB, the club on the line, although the player himself is on team 0.
    EXPECT_EQ(Get_Season_Line_Team(Line_Of(2, 1995)), 1);
    // The database's year brings a position of the same group; other seasons do not.
    Set_Up_Season_League(2000, {POS_WR, POS_QB});
    // None of these changes a position: TE comes from 1999, T is in another group than WR, and RB
    // in another than QB.
    Import({Season("p1", 1999, "AAA", "TE", {{10, "1"}}), Season("p1", 2000, "AAA", "T", {{10, "1"}}),
            Season("p2", 2000, "AAA", "RB", {{10, "1"}})});
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), POS_WR);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 1, VITAL_POSITION), POS_QB);  // a passer is a group of his own
    // SE and TE are in the receiver's group, so the last line wins. The position is taken even
    // though his 2000 season was already imported above.
    Import({Season("p1", 2000, "AAA", "SE", {{10, "1"}}), Season("p1", 2000, "AAA", "TE", {{10, "1"}})});
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), POS_TE);
}

TEST(SeasonImport, UniformNumbers) {
    Logged_Lines log;
    Set_Up_Season_League(2000, {POS_WR, POS_WR});
    // The second player starts with a number and the first without, which is what decides whether
    // a past season may set it.
    Get_Player_Record(0, 1)->uniform_number = 80;
    std::string a = Season("p1", 1995, "AAA", "WR", {{10, "1"}});
    std::string b = Season("p2", 1995, "AAA", "WR", {{10, "1"}});
    std::string c = Season("p2", 2000, "AAA", "WR", {{10, "1"}});
    // Season() leaves column 6, the uniform number, empty. Five passes move just behind the fifth
    // comma, where that column begins, and the number is inserted there. The line is taken by
    // value, so the original text stays as it was.
    auto with_uniform = [](std::string line, const char* number) {
        size_t at = 0;
        for (int n = 0; n < 5; ++n)
            at = line.find(',', at) + 1;
        return line.insert(at, number);
    };
    Import({with_uniform(a, "17"), with_uniform(b, "18")});
    EXPECT_EQ(Get_Player_Record(0, 0)->uniform_number, 17);  // he had none
    EXPECT_EQ(Get_Player_Record(0, 1)->uniform_number, 80);  // a past season leaves his own
    Import({with_uniform(c, "19")});
    EXPECT_EQ(Get_Player_Record(0, 1)->uniform_number, 19);  // the database's year sets it
}

TEST(SeasonImport, RowsAndLeagueTotalsFromTheSeasonLines) {
    Logged_Lines log;
    Set_Up_Season_League(2000, {POS_QB, POS_LB});
    Import({Season("p1", 1999, "AAA", "QB", {{10, "16"}, {12, "400"}, {21, "30"}}),
            Season("p1", 1998, "AAA", "QB", {{10, "10"}, {12, "100"}}),
            Season("p1", 2001, "AAA", "QB", {{10, "16"}, {12, "500"}}),
            Season("p2", 1999, "BBB", "LB", {{40, "80"}, {43, "3.5"}, {95, "2"}})});
    // The line of 2001 must go before the rebuild, which adds up the season lines that are left;
    // otherwise its 500 attempts would count into the career.
    Delete_Future_Season_Lines();
    Rebuild_Player_Totals();
    // This is 400 of 1999 plus 100 of 1998, and not the 500 of the deleted season.
    EXPECT_EQ(Row(0, CAREER, 2), 500);
    EXPECT_EQ(Row(0, PREVIOUS, 2), 400);
    // There is no season of 2000 in the file, so the current row stays empty.
    EXPECT_EQ(Row(0, CURRENT, 2), 0);
    // 1998 counts once, 1999 doubled as the season before, and 2001 once. The rebuild does not
    // touch this row, so the deleted season still shows in it.
    EXPECT_EQ(Row(0, PROJECTION, 2), 100 + 800 + 500);  // the projection row is left as imported
    // The season before is collected once, not by the import and the rebuild both.
    EXPECT_EQ(Get_League_Season_Total(1999, TOTAL_PASS_ATTEMPTS), 400);
    EXPECT_EQ(Get_League_Season_Total(1999, TOTAL_RUSHES), 30);
    EXPECT_EQ(Get_League_Season_Total(1999, TOTAL_TACKLES), 80);
    // The 3.5 sacks are stored as 7 halves, and the league total drops the half.
    EXPECT_EQ(Get_League_Season_Total(1999, TOTAL_SACKS), 3);
    // Only the season before the start year is collected, so 1998 adds nothing to the league
    // totals.
    EXPECT_EQ(Get_League_Season_Total(1998, TOTAL_PASS_ATTEMPTS), 0);
    // A second rebuild must give the same totals, not 800: the season is not added again.
    Rebuild_Player_Totals();
    EXPECT_EQ(Get_League_Season_Total(1999, TOTAL_PASS_ATTEMPTS), 400);
}

TEST(SeasonImport, AMissingFileIsTold) {
    Logged_Lines log;
    Set_Up_Season_League(2000, {POS_WR});
    Clear_Headless_Messages();
    // This test does not call Import(), so it writes no seasons file and the load has nothing to
    // open.
    Load_Seasons_File();
    // There is exactly one message, and the size is asserted first because the lines below read
    // element 0.
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Read Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Unable to open input/stats/seasons.csv. Please read the Help Files for a complete list of required "
              "files for the 'Import Stats' feature.");
}
