// The title history: championship-game rows checked field by field against what they
// must agree with, the season line in both forms, and title counts that follow a club
// by its nickname.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/preferences.h"
#include "league/team.h"
#include "setup/new_league.h"
#include "setup/super_bowls.h"
#include "tools/fixture_league.h"

namespace {
// The buffer starts unset, so the game must write a terminated string even for a field number
// outside the table.
std::string Field(int season, int field) {
    char text[2048];
    Get_Super_Bowl_Field(text, season, field);
    return text;
}

// The filling of x makes sure that a year without a line gets its empty string from the formatter
// and not from a buffer that happened to hold zeros.
std::string Line(int year) {
    char text[2048];
    std::memset(text, 'x', sizeof text);
    Format_Super_Bowl_Line(year, text);
    return text;
}

// Written out here independently of the game's own numerals.
std::string Roman(int n) {
    static const struct {
        int value;
        const char* text;
    } parts[] = {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    std::string out;
    for (const auto& p : parts)
        while (n >= p.value) {
            out += p.text;
            n -= p.value;
        }
    return out;
}

// The championship-game winner's nickname as the counts use it (the Redskins' club keeps
// its old name in the tables).
const char* const WINNERS[] = {
    "Packers", "Packers", "Jets", "Chiefs", "Colts", "Cowboys", "Dolphins", "Dolphins", "Steelers", "Steelers",
    "Raiders", "Cowboys", "Steelers", "Steelers", "Raiders", "49ers", "Redskins", "Raiders", "49ers", "Bears",
    "Giants", "Redskins", "49ers", "49ers", "Giants", "Redskins", "Cowboys", "Cowboys", "49ers", "Cowboys",
    "Packers", "Broncos", "Broncos", "Rams", "Ravens", "Patriots", "Buccaneers", "Patriots", "Patriots", "Steelers",
    "Colts", "Giants", "Steelers", "Saints", "Packers", "Giants", "Ravens", "Seahawks", "Patriots", "Broncos",
    "Patriots"};

// The length is checked first because the subtraction is unsigned and would wrap for a text
// shorter than its tail.
bool Ends_With(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

// The table thins out with time, and each limit is checked: numerals for all hundred seasons,
// dates and sites up to 2023, teams and scores up to 2016, and a sort key in front of the date up
// to 2012.
TEST(Title_Game_Table, EveryRowAgreesWithItsSeason) {
    static const char* const MONTHS[] = {"", "January", "February"};
    for (int season = 1966; season <= 2065; ++season) {
        SCOPED_TRACE(season);
        int n = season - 1965;
        // The 1966 season is game 1, so game 50 belongs to 2015, and that one is written in
        // digits.
        EXPECT_EQ(Field(season, 0), n == 50 ? std::string("50") : Roman(n));
        std::string date = Field(season, 1);
        if (season <= 2012) {
            // "0YYYY-MM-DD Month D": the key must name the same day as the text after it.
            ASSERT_GE(date.size(), 12u);
            // The key and its blank take 12 characters, as in "01967-01-15 ", so the text after
            // them starts at offset 12. A shorter string would make substr throw.
            int y = 0, m = 0, d = 0;
            ASSERT_EQ(std::sscanf(date.c_str(), "0%4d-%2d-%2d ", &y, &m, &d), 3);
            EXPECT_EQ(y, season + 1);
            // Must stop the test on failure, because the month is used as an index into MONTHS
            // just below.
            ASSERT_TRUE(m == 1 || m == 2);
            EXPECT_EQ(date.substr(12), std::string(MONTHS[m]) + " " + std::to_string(d));
        } else {
            EXPECT_EQ(date.find('-'), std::string::npos);
            EXPECT_EQ(date.empty(), season > 2023);
        }
        // The year carries a leading blank and is the one after the season, as the game is played
        // in the following January or February.
        EXPECT_EQ(Field(season, 2), season <= 2023 ? " " + std::to_string(season + 1) : std::string());
        std::string winner = Field(season, 3), score = Field(season, 4), loser = Field(season, 5);
        if (season <= 2016) {
            // WINNERS holds 51 names, from 1966 to 2016. The field has the place in front of the
            // nickname, so only its end is compared.
            EXPECT_TRUE(Ends_With(winner, WINNERS[season - 1966])) << winner;
            EXPECT_FALSE(loser.empty());
            // Older scores are joined by byte 0x96, the en dash of Windows-1252, and later ones by
            // a plain hyphen.
            char joiner = season <= 2012 ? '\x96' : '-';
            int w = 0, l = 0;
            char seen = 0;
            // The joiner is read as a character of its own. Otherwise the hyphen in "34-28" would
            // be taken as a sign and the loser's score would come out as -28.
            ASSERT_EQ(std::sscanf(score.c_str(), "%d%c%d", &w, &seen, &l), 3) << score;
            EXPECT_EQ(seen, joiner);
            EXPECT_GT(w, l);
        } else {
            EXPECT_EQ(winner, "");
            EXPECT_EQ(score, "");
            EXPECT_EQ(loser, "");
        }
        for (int f = 6; f <= 8; ++f)
            EXPECT_EQ(Field(season, f).empty(), season > 2023) << f;
        if (season <= 2023) {
            EXPECT_EQ(Field(season, 8)[0], ' ');
        }
    }
    // The score literal is split after \x96 because a hex escape takes in all the hex digits that
    // follow, and would swallow the 10.
    const char* const first[] = {"I", "01967-01-15 January 15", " 1967", "Green Bay Packers", "35\x96" "10",
                                 "Kansas City Chiefs", "Los Angeles Memorial Coliseum", "Los Angeles", " California"};
    const char* const liv[] = {"LIV", "February 2", " 2020", "", "", "", "Hard Rock Stadium", "Miami Gardens",
                               " Florida"};
    for (int f = 0; f < 9; ++f) {
        EXPECT_EQ(Field(1966, f), first[f]);
        EXPECT_EQ(Field(1900, f), first[f]);  // before the first game, the first game
        EXPECT_EQ(Field(2019, f), liv[f]);
    }
    // A year past the table gives the last row, game 100.
    EXPECT_EQ(Field(2100, 0), "C");
    EXPECT_EQ(Field(2043, 0), "LXXVIII");
    EXPECT_EQ(Field(2053, 0), "LXXXVIII");
    EXPECT_EQ(Field(2063, 0), "XCVIII");
    // Fields run from 0 to 8; a number on either side gives an empty string.
    EXPECT_EQ(Field(1990, 9), "");
    EXPECT_EQ(Field(1990, -1), "");
}

// The line treats years outside the table differently from the single fields: before 1966 it is
// empty instead of showing the first game, and after 2023 it repeats the 2023 line, as the 2030
// case shows.
TEST(Title_Game_Table, SeasonLine) {
    struct Case {
        int year;
        const char* line;
    } cases[] = {
        {1965, ""},
        {1900, ""},
        {1966, "Super Bowl I: Green Bay Packers defeat Kansas City Chiefs (35\x96" "10)"},
        {2016, "Super Bowl LI: New England Patriots defeat Atlanta Falcons (34-28)"},
        // No winner in the table: the date and site, not an empty result.
        {2017, "Super Bowl LII: February 4, 2018 (Minneapolis, Minnesota)"},
        {2019, "Super Bowl LIV: February 2, 2020 (Miami Gardens, Florida)"},
        {2020, "Super Bowl LV: February 7, 2021 (Tampa, Florida)"},
        {2023, "Super Bowl LVIII: February 11, 2024 (Las Vegas, Nevada)"},
        {2030, "Super Bowl LVIII: February 11, 2024 (Las Vegas, Nevada)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Line(c.year), c.line) << c.year;
}

// Gives eight clubs chosen nicknames, because the counts go by nickname and not by team number.
// Rosters are left out as no count needs them.
class Title_Counts : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 8;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        const char* const names[] = {"Packers", "Bears", "Bills", "Chiefs", "Patriots", "Football Team", "Redskins", ""};
        for (int t = 0; t < 8; ++t)
            Set_Team_String(names[t], t, TEAM_NICKNAME);
    }
};

// Only games of seasons before the given year count, so a title won in the 1966 season first shows
// at 1967.
TEST_F(Title_Counts, ByNicknameBeforeTheYear) {
    struct Case {
        int team, year, games, league, second;
    } cases[] = {
        {0, 1966, 0, 9, 0},   // the first championship game is not yet played
        {0, 1967, 1, 10, 0},  // 1967 counts the 1966 season
        {1, 1966, 0, 8, 0},
        {2, 1966, 0, 0, 2},
        {3, 1970, 1, 0, 3},
        {4, 2019, 6, 0, 11},
        {4, 2025, 6, 0, 11},  // after 2020 as 2020
        {4, 2020, 6, 0, 11},
        {5, 2020, 3, 7, 0},   // renamed: its titles under the old name count, except the second league's
        {6, 2020, 3, 7, 0},
        {7, 2020, 0, 0, 0},   // an empty nickname is not the clubs that no longer play
        {0, 1900, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.team << " " << c.year);
        EXPECT_EQ(Count_Team_Titles_Super_Bowl(c.team, c.year), c.games);
        EXPECT_EQ(Count_Team_Titles_League(c.team, c.year), c.league);
        EXPECT_EQ(Count_Team_Titles_1960(c.team, c.year), c.second);
    }
    // Team numbers outside the league, on either side, count nothing.
    EXPECT_EQ(Count_Team_Titles_League(40, 2020), 0);
    EXPECT_EQ(Count_Team_Titles_League(-1, 2020), 0);
}

TEST_F(Title_Counts, StoredForEveryTeamAtTheStartYear) {
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    // A stale value in the club without a nickname shows that a count of 0 is really stored and
    // not skipped.
    Set_Team_Stat(7, TEAM_TITLES_BEFORE_START, 99);
    Set_Team_Historical_Titles();
    const int games[] = {4, 1, 0, 2, 6, 3, 3, 0};
    // Each is the league count plus the second league's, without adding the championship games
    // again: team 4 has 0 + 11 and team 5 has 7 + 0, as in the test above.
    const int titles[] = {14, 10, 6, 4, 11, 7, 7, 0};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(Get_Team_Stat(t, TEAM_TITLES_BEFORE_START), games[t]) << t;
        EXPECT_EQ(Get_Team_Stat(t, TEAM_CONFERENCE_TITLES_BEFORE_START), titles[t]) << t;
    }
}
