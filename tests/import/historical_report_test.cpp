// The historical statistics report and the stand-alone import tools.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "import/historical_report.h"
#include "import/roster_import.h"
#include "import/season_import.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Titles in the order the report prints its sections. OneSeasonsAverages uses one index for this
// array, for its expected values and for the section's place in the file, so a change of order has
// to be made in both arrays.
const char* const HEADINGS[] = {
    "PASS_YARDS per team", "RUSH_YARDS per team", "PASS_YARDS divided by RUSH_YARDS", "YARDS_PER_RUSH",
    "YARDS_PER_COMPLETION", "TOUCHDOWN_PERCENTAGE", "COMPLETION_PERCENTAGE", "INTERCEPTION_PERCENTAGE",
    "YARDS_AFTER_CATCH", "TACKLES per team", "ASSISTS per team", "SACKS per team", "KNOCKDOWNS per team",
};

// Keeps empty lines as empty strings, while a newline at the very end of the text adds no extra
// entry. The size of the result is therefore the number of lines in the file, which the 13 x 71
// check depends on.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
}  // namespace

// Most pairs sit on either side of a change in the league's size, such as 1959 with 12 teams and
// 1960 with 13, so a boundary moved by one year fails here.
TEST(HistoricalReport, TeamsInSeason) {
    const std::pair<int, int> cases[] = {{1951, 12}, {1959, 12}, {1960, 13}, {1961, 22}, {1965, 22}, {1966, 24},
                                         {1967, 25}, {1968, 26}, {1975, 26}, {1976, 28}, {1994, 28}, {1995, 30},
                                         {1996, 31}, {2001, 31}, {2002, 32}, {2020, 32}};
    for (auto [year, teams] : cases)
        EXPECT_EQ(Get_Teams_In_Season(year), teams) << year;
}

// A build of 1990 alone collects 1989: only those lines hold values.
TEST(HistoricalReport, OneSeasonsAverages) {
    Scoped_Work_Dir dir;
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1990);
    // Starts the sums from nothing, so that 1989 holds just the amounts added below and every
    // other year prints 0.
    Clear_League_Season_Totals();
    Put_Player(0, 0, 1, POS_QB);
    // With 28 teams in 1989, 3500 / 28 gives 125 and 100 / 28 = 3.57 is written as 3, so per-team
    // values are cut to whole numbers. Ratios are written times 1000 and rounded: 3500 / 100 gives
    // 35000, 3500 / 300 gives 11667, 28 / 500 gives 56, 300 / 500 gives 600 and 14 / 500 gives 28.
    const std::pair<int, int> passing[] = {{2, 500}, {3, 300}, {4, 14}, {5, 3500}, {6, 28}, {8, 100}};
    for (auto [stat, value] : passing)
        Add_League_Season_Total(0, 0, 1989, stat, value);
    ASSERT_EQ(Write_Historical_Stats_Report(), 1);
    std::vector<std::string> lines = Lines(Read_Whole_File(HISTORICAL_REPORT_FILE));
    // A section takes 71 lines: a blank one, its heading, and one for each of the 69 years from
    // 1951 to 2019.
    ASSERT_EQ(lines.size(), 13u * 71u);
    // 1989's values; no rushes gives 0 yards a rush.
    const int expected[] = {125, 3, 35000, 0, 11667, 56, 600, 28, 0, 0, 0, 0, 0};
    for (int s = 0; s < 13; ++s) {
        EXPECT_EQ(lines[s * 71], "");
        EXPECT_EQ(lines[s * 71 + 1], HEADINGS[s]);
        for (int year = 1951; year <= 2019; ++year) {
            int value = year == 1989 ? expected[s] : 0;
            EXPECT_EQ(lines[s * 71 + 2 + year - 1951], std::to_string(value) + ", // " + std::to_string(year))
                << HEADINGS[s];
        }
    }
    // The folder does not exist, so the file cannot be opened and the result is 0 instead of 1.
    EXPECT_EQ(Write_Historical_Stats_Report("no/such/folder/report.txt"), 0);
}

TEST(HistoricalReport, FilesHoldingALineAndTheFreeAgentsList) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories("input/stats");
    // Cd02 is also in the 2020 file and the fourth line has no id, so neither may reach the free
    // agents list. Ef03 ends the file without a newline and must still be read.
    Write_Whole_File("input/stats/2019_rosters.csv", "Id,Team\nAb01,NYA\nCd02,BOS\n,XXX\nEf03,FA");
    Write_Whole_File("input/stats/2020_rosters.csv", "Id,Team\nCd02,BOS\n");
    struct Case {
        const char* path;
        const char* text;
        int found;
    };
    const Case cases[] = {
        {"input/stats/2020_rosters.csv", "Cd02", 1},
        {"input/stats/2020_rosters.csv", "02,B", 1},
        {"input/stats/2020_rosters.csv", "Ab01", 0},
        {"input/stats/2019_rosters.csv", "Ef03,FA", 1},  // the last line without its end
        {"input/stats/none.csv", "Id", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(File_Has_Line_Containing(c.path, c.text), c.found) << c.text;

    // Old content shows that the list is replaced, not appended to. The kept lines are copied
    // whole in their 2019 order, and the last one gains a newline.
    Write_Whole_File(FREE_AGENTS_LIST_FILE, "old\n");
    Write_Free_Agents_File();
    EXPECT_EQ(Read_Whole_File(FREE_AGENTS_LIST_FILE), "Ab01,NYA\nEf03,FA\n");
}

TEST(HistoricalReport, DuplicateNamesAndLineShares) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Set_Team_String("AAA", 0, TEAM_ABBREVIATION);
    Set_Team_String("BBB", 1, TEAM_ABBREVIATION);
    Put_Player(0, 0, 1, POS_QB);
    Put_Player(0, 1, 2, POS_RB);
    Put_Player(1, 0, 3, POS_WR);
    // Gives the second team's player the name already held by the first player of team 0. The pair
    // is reported once from each side, with the reporting player's own team first, hence two
    // errors.
    Set_Player_First_Name(1, 0, "F1");
    Set_Player_Last_Name(1, 0, "L1");
    Report_Duplicate_Player_Names();
    std::vector<std::string> errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Duplicate player name found: F1 L1 (AAA, BBB)"), std::string::npos);
    EXPECT_NE(errors[1].find("Duplicate player name found: F1 L1 (BBB, AAA)"), std::string::npos);

    // Two lines of 1990 (sums 300 and 100) and one of 1991.
    int a = Get_Or_Create_Season_Line(0, 1, 1990, 0);
    int b = Get_Or_Create_Season_Line(0, 1, 1990, 1);
    int c = Get_Or_Create_Season_Line(0, 1, 1991, 1);
    // Were the 16 games counted, this line's share would be 316 / 416, about 759, instead of 300 /
    // 400 = 750.
    Set_Season_Line_Stat(a, SEASON_STAT_GAMES, 16);  // stats 0 and 1 are not counted
    Set_Season_Line_Stat(a, 2, 200);
    Set_Season_Line_Stat(a, 19, 100);
    Set_Season_Line_Stat(b, 5, 100);
    Set_Season_Line_Stat(c, 7, 5);
    int shares[3] = {};
    // Shares are in thousandths of the player's total for the same year, so the single 1991 line
    // gets 1000 however small its sum. Lines are matched by handle because the test does not
    // assume the order in which they are numbered.
    for (int n = 0; n < 3; ++n) {
        int line = Get_Player_Season_Line(0, 1, n);
        shares[n] = Get_Season_Line_Share(0, 1, n);
        if (line == a)
            EXPECT_EQ(shares[n], 750);
        else if (line == b)
            EXPECT_EQ(shares[n], 250);
        else
            EXPECT_EQ(shares[n], 1000);
    }
    // An index past the player's three lines gives 0, and so does a player with no lines at all.
    EXPECT_EQ(Get_Season_Line_Share(0, 1, 3), 0);
    EXPECT_EQ(Get_Season_Line_Share(0, 0, 0), 0);
}

TEST(HistoricalReport, LinemenRatedFromTheirGames) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, POS_G);
    Put_Player(0, 1, 2, POS_QB);
    // Both players get the same games, starts and birth date, so position alone decides which of
    // them is rated again.
    for (int slot : {0, 1}) {
        Set_Player_Stat(0, static_cast<INDEX>(slot), SEASON_CAREER, SEASON_STAT_GAMES, 64);
        Set_Player_Stat(0, static_cast<INDEX>(slot), SEASON_CAREER, SEASON_STAT_GAMES_STARTED, 36);
        Set_Player_Vital_Stat(0, static_cast<INDEX>(slot), VITAL_BIRTH_DATE, 19840101);  // 36 in 2020
    }
    Rate_Linemen_From_Games();
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 0, RATING_PASS_BLOCKING), 58.0f);  // 10 + 60 - 12
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_RUN_BLOCKING), std::sqrt(50.0) + 52.0, 1e-4);
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 1, RATING_PASS_BLOCKING), 60.0f);  // not a lineman
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 1, RATING_RUN_BLOCKING), 60.0f);
}

// The seasons file stands in for a rosters file: only lines of the year whose team
// resolves make entries, with the name cut at its honours mark.
TEST(HistoricalReport, RostersFromTheSeasonsFile) {
    Set_Up_Player_League(2);
    Set_Team_String("AAA", 0, TEAM_ABBREVIATION);
    Set_Team_String("BBB", 1, TEAM_ABBREVIATION);
    Scoped_Work_Dir dir;
    // On a case-sensitive file system this is a different folder from the lower-case input/stats
    // used by the free agents test.
    std::filesystem::create_directories("Input/Stats");
    Write_Whole_File("Input/Stats/Seasons.csv",
                     "Id,Num,Type,Year,Team,Uni,Name\n"
                     "Ab01,11,,1990,AAA,12,Al Able*+\n"
                     "Cd02,,,1990,ZZZ,7,Cy Nobody\n"
                     "Ef03,33,,1989,BBB,1,Ed Earlier\n"
                     "Gh04LongerThanEleven,44,,1990,BBB,2,Gus Last");
    int start = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    Load_Rosters_From_Seasons_File(1990);
    // The load is given a year of its own and must leave the league's start year as it found it.
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), start);
    ASSERT_EQ(Get_Roster_Entry_Count(), 2);
    const ROSTER_ENTRY* first = Get_Roster_Entry(0);
    EXPECT_STREQ(first->id_text, "Ab01");
    EXPECT_EQ(first->numeric_id, 11);
    EXPECT_EQ(first->team, 0);
    EXPECT_STREQ(first->full_name, "Al Able");
    const ROSTER_ENTRY* last = Get_Roster_Entry(1);
    // Ids are cut to 11 characters, and a longer one still makes an entry.
    EXPECT_STREQ(last->id_text, "Gh04LongerT");
    EXPECT_EQ(last->team, 1);
    EXPECT_STREQ(last->full_name, "Gus Last");

    std::filesystem::remove("Input/Stats/Seasons.csv");
    // A missing file leaves an empty roster: the two entries of the load before must not remain.
    Load_Rosters_From_Seasons_File(1990);
    EXPECT_EQ(Get_Roster_Entry_Count(), 0);
}

// A later draft weighs the pick more: from 2020 the pick alone sets the target; a player
// drafted before 2017 is left alone; a player above his target is not lowered.
TEST(HistoricalReport, RatedByDraftPick) {
    struct Case {
        int draft_year;
        int pick;
        float overall;
        float expected;  // the overall after, within one raise of 0.5 %
    };
    // In the 2018 row the pick's 73 and the current overall of 50 weigh half each, and 36.5 rounds
    // up to 37. In the last row the target is below 80, so nothing changes.
    const Case cases[] = {
        {2020, 1, 60.0f, 82.0f},   // 77 - 0 + 5
        {2020, 0, 55.0f, 59.0f},   // no pick reads as 200: 77 - 18
        {2018, 50, 50.0f, 62.0f},  // round(73 x 0.5) + round(50 x 0.5) = 37 + 25
        {2016, 1, 60.0f, 60.0f},
        {2020, 100, 80.0f, 80.0f},
    };
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        Put_Player(0, 0, 1, POS_QB);
        Set_Player_Overall_Rating(0, 0, c.overall);
        // The year and the pick sit in the low digits beneath a leading 1, as in 12020 and 100001,
        // so the code under test has to strip the higher digits before using them.
        Set_Player_Vital_Stat(0, 0, VITAL_DRAFT_RECORD, 10000 + c.draft_year);
        Set_Player_Vital_Stat(0, 0, VITAL_DRAFT_SLOT, 100000 + c.pick);
        // Read back instead of taken from the table, since setting an overall may not land exactly
        // on the number asked for.
        float before = Get_Position_Overall_Rating(0, 0, POS_QB);
        Rate_By_Draft_Pick(0, 0);
        float after = Get_Position_Overall_Rating(0, 0, POS_QB);
        std::string what = std::to_string(c.draft_year) + " pick " + std::to_string(c.pick);
        if (c.expected <= c.overall) {
            EXPECT_FLOAT_EQ(after, before) << what;
        } else {
            // Raises go in steps of 0.5 % until the target is reached, so the result may pass it
            // by up to one step: for 82 that is about 82.41, within the limit of 82.49.
            EXPECT_GE(after, c.expected) << what;
            EXPECT_LT(after, c.expected * 1.006f) << what;
        }
    }
}

// A backup who rates at least as well as the player above him is set just below him;
// an order already right, a player without a depth order and other positions stay.
TEST(HistoricalReport, DepthOrderBalancesRatings) {
    Set_Up_Player_League(1);
    struct Placed {
        int position;
        int order;
        float overall;
    };
    const Placed players[] = {
        {POS_QB, 1, 60.0f}, {POS_QB, 2, 70.0f},  // backup better: both move to 65 +/- 1
        {POS_RB, 1, 75.0f}, {POS_RB, 2, 65.0f},  // in order
        {POS_WR, 0, 60.0f}, {POS_WR, 1, 70.0f},  // the first has no order
    };
    for (int slot = 0; slot < 6; ++slot) {
        Put_Player(0, slot, slot + 1, players[slot].position);
        Set_Player_Overall_Rating(0, static_cast<INDEX>(slot), players[slot].overall);
        // The depth order is read from import_code, where 1 is the starter, 2 his backup and 0
        // means no order.
        Universe.teams[0].players[slot].import_code = static_cast<uint8_t>(players[slot].order);
    }
    float before[6];
    for (int slot = 0; slot < 6; ++slot)
        before[slot] = Get_Player_Overall_Rating(0, static_cast<INDEX>(slot));
    Balance_Depth_Ratings();
    // For the quarterbacks this is about 65, so the starter should end near 66 and the backup near
    // 64. The tolerance of 0.5 is less than half that gap, so it cannot hide a wrong order.
    float average = (before[0] + before[1]) / 2.0f;
    // Setting an overall scales the ratings toward it, to within a few tenths.
    EXPECT_NEAR(Get_Player_Overall_Rating(0, 0), average + 1.0f, 0.5f);
    EXPECT_NEAR(Get_Player_Overall_Rating(0, 1), average - 1.0f, 0.5f);
    EXPECT_GT(Get_Player_Overall_Rating(0, 0), Get_Player_Overall_Rating(0, 1));
    for (int slot = 2; slot < 6; ++slot)
        EXPECT_FLOAT_EQ(Get_Player_Overall_Rating(0, static_cast<INDEX>(slot)), before[slot]) << slot;
}
