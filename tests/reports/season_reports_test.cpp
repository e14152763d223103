// The end-of-season text reports on a small fixed league: 24 teams with rosters, three
// divisions a conference, a 2019 season played by the quick engine through the final with
// every team human-run (so no computer move changes a roster), then planted statistics and
// money. The three files against the ones kept in tests/data/reports, and the cases of
// their rules: the boxes, the return bonus, a player chosen twice, the playoff headings by
// league shape and year, the winner of a pair, the placeholder nickname and the off-season.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "frontoffice/team_finance_model.h"
#include "reports/season_reports.h"
#include "season/offseason.h"
#include "season/season_driver.h"
#include "season/season_rules.h"
#include "season/new_season.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
namespace fs = std::filesystem;
// The kept files are found from the source directory, because the tests themselves run with
// relative paths in a work directory.
const std::string GOLDEN = std::string(REVIZ_SOURCE_DIR) + "/tests/data/reports/";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The first slot of the team holding a player of the position.
INDEX First_At(int team, int position) {
    // The lowest matching slot wins. NO_PLAYER comes back when the team has nobody at the
    // position, and the planting code below passes the result on unchecked, so the fixture league
    // must fill these positions.
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(s)) &&
            Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(s), VITAL_POSITION) == position)
            return static_cast<INDEX>(s);
    return NO_PLAYER;
}

void Set(int team, INDEX slot, int code, int value) {
    Set_Player_Stat(static_cast<TNUM>(team), slot, SEASON_CURRENT, code, value);
}

// googletest builds the fixture anew for each test, so the league is created and played again and
// one test's changes to teams or years do not reach the next.
class Season_Reports : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 24;
        options.seed = 2;
        options.start_year = 2019;
        // A failed ASSERT in SetUp keeps the test body from running, so no report is written from
        // a half-built league.
        ASSERT_TRUE(Build_Fixture_League(options));
        // Season index 0 on a start year of 2019 is what gives the report files their "19".
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
        Apply_Season_Rules();
        Start_Season(0);
        for (int team = 0; team < 24; ++team)
            Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
        Install_Quick_Engine();
        // Play stops as soon as the season is over. The limit of three spans keeps a season that
        // never ends from hanging the test; the assertion below then fails.
        for (int span = 0; span < 3 && !Season_Is_Over(); ++span)
            Play_Weeks(22);
        ASSERT_TRUE(Season_Is_Over());
        // Team 0 stays human and the others go back to the computer, now that no more games are
        // played.
        for (int team = 1; team < 24; ++team)
            Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
        // The figures are planted after the last game, since games played later would change them.
        Plant_Statistics();
        Plant_Money();
        Set_User_Preference(PREFERENCE_STANDINGS_REPORT, 1);
        Set_User_Preference(PREFERENCE_AWARDS_REPORT, 1);
    }

    // A passer and a runner of the first conference lead their slots, two receivers of the
    // second both take a receiver's award, a returning cornerback gains his bonus.
    void Plant_Statistics() {
        // The two passers share completions and touchdowns and differ in attempts and yards: team
        // 4 gets 504 and 4140, team 12 gets 512 and 4220.
        for (int team : {4, 12}) {
            INDEX qb = First_At(team, POS_QB);
            Set(team, qb, SEASON_STAT_GAMES, 16);
            Set(team, qb, SEASON_STAT_PASS_ATTEMPTS, 500 + team);
            Set(team, qb, SEASON_STAT_COMPLETIONS, 330);
            Set(team, qb, SEASON_STAT_PASSING_YARDS, 4100 + 10 * team);
            Set(team, qb, SEASON_STAT_PASSING_TOUCHDOWNS, 30);
        }
        INDEX rb = First_At(2, POS_RB);
        Set(2, rb, SEASON_STAT_GAMES, 16);
        Set(2, rb, SEASON_STAT_RUSHES, 300);
        Set(2, rb, SEASON_STAT_RUSHING_YARDS, 1500);
        Set(2, rb, SEASON_STAT_RUSHING_TOUCHDOWNS, 14);
        // The two receivers are kept close together: 88 catches for 1230 yards on team 7, 86 for
        // 1210 on team 9.
        for (int team : {7, 9}) {
            INDEX wr = First_At(team, POS_WR);
            Set(team, wr, SEASON_STAT_GAMES, 16);
            Set(team, wr, SEASON_STAT_TARGETS, 140);
            Set(team, wr, SEASON_STAT_RECEPTIONS, 95 - team);
            Set(team, wr, SEASON_STAT_RECEIVING_YARDS, 1300 - 10 * team);
            Set(team, wr, SEASON_STAT_RECEIVING_TOUCHDOWNS, 10);
        }
        // The cornerback's 40 returns and two touchdowns are there for the return bonus, which a
        // quarterback or linebacker would not get.
        INDEX cb = First_At(5, POS_CB);
        Set(5, cb, SEASON_STAT_GAMES, 16);
        Set(5, cb, SEASON_STAT_KICK_RETURNS, 40);
        Set(5, cb, SEASON_STAT_KICK_RETURN_YARDS, 1200);
        Set(5, cb, SEASON_STAT_KICK_RETURN_TOUCHDOWNS, 2);
    }

    // Round money figures; team 3 ends the season in debt. The owner keeps the books.
    void Plant_Money() {
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        // Figures grow with the team number, so teams can be told apart in the report: team 10 has
        // 10,345,678 in cash. The largest gate, 78,395,041 for team 23, still fits an int.
        for (int team = 0; team < 24; ++team) {
            Set_Team_Financial_Stat(team, FINANCE_CASH, team == 3 ? -2500000 : 1000000 * team + 345678);
            Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE, 4000 + 175 * team);
            Set_Team_Financial_Stat(team, FINANCE_SEASON_GATE, 50000000 + 1234567 * team);
            // Attendance is a season total. Eight times a whole number makes the average over
            // eight home games exact: 482,664 for team 3 is 60,333 a game.
            Set_Team_Financial_Stat(team, FINANCE_SEASON_ATTENDANCE, 8 * (60000 + 111 * team));
            Set_Team_Financial_Stat(team, FINANCE_SEASON_HOME_GAMES, 8);
            Set_Team_Financial_Stat(team, FINANCE_SEASON_ROAD_ATTENDANCE, 8 * (55000 + 97 * team));
            Set_Team_Financial_Stat(team, FINANCE_SEASON_GAMES, 16);
        }
    }

    // The file against the kept one; REVIZ_UPDATE_REPORTS=1 keeps the new one instead.
    void Expect_Golden(const std::string& written, const std::string& golden) {
        std::string text = Read_Whole_File(written);
        // An empty report stops here, before it could be kept as the new reference.
        ASSERT_FALSE(text.empty()) << written;
        // Whether the variable is set is what counts, not its value, so 0 would also overwrite the
        // kept file. The comparison below then reads back what was just written and passes.
        if (std::getenv("REVIZ_UPDATE_REPORTS")) {
            fs::create_directories(GOLDEN);
            Write_Whole_File(GOLDEN + golden, text);
        }
        EXPECT_EQ(text, Read_Whole_File(GOLDEN + golden)) << golden;
    }

    // The report is written again on each call and the path asked for afterwards, so a test may
    // change the league or the year between calls.
    std::vector<std::string> Standings_Lines() {
        Write_Standings_Report();
        return Lines(Read_Whole_File(Get_Standings_Report_Path()));
    }

    // As a member it exists before SetUp and until the test is over, so the relative Output paths
    // hold for the whole test.
    Scoped_Work_Dir dir_;
};
}  // namespace

TEST_F(Season_Reports, TheThreeFilesOfTheSeason) {
    EXPECT_EQ(Get_Awards_Report_Path(), "Output/Awards19.txt");
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
    Expect_Golden("Output/Awards19.txt", "Awards19.txt");
    Expect_Golden("Output/Money-19.txt", "Money-19.txt");
    Expect_Golden("Output/Stndng19.txt", "Stndng19.txt");
    // The second receiver's award goes to another receiver than the first's.
    std::vector<std::string> awards = Lines(Read_Whole_File("Output/Awards19.txt"));
    ASSERT_GE(awards.size(), 10u);
    EXPECT_EQ(awards[6].substr(0, 6), "  WR: ");
    EXPECT_EQ(awards[7].substr(0, 6), "  WR: ");
    EXPECT_NE(awards[6], awards[7]);
    std::string money = Read_Whole_File("Output/Money-19.txt");
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(3, name);
    EXPECT_NE(money.find(std::string(name)), std::string::npos);
    EXPECT_NE(money.find("   0.0M"), std::string::npos);
}

TEST_F(Season_Reports, EachBoxGovernsItsReports) {
    for (int standings : {0, 1})
        for (int awards : {0, 1}) {
            // Files of the previous round must go first, or a report whose box is now off would
            // still be found. Removing a file that is not there is no error.
            for (const std::string& path :
                 {Get_Awards_Report_Path(), Get_Money_Report_Path(), Get_Standings_Report_Path()})
                fs::remove(path);
            Set_User_Preference(PREFERENCE_STANDINGS_REPORT, standings);
            Set_User_Preference(PREFERENCE_AWARDS_REPORT, awards);
            Write_Awards_Report();
            Write_Money_Report();
            Write_Standings_Report();
            EXPECT_EQ(fs::exists(Get_Awards_Report_Path()), awards == 1);
            // The money report has no box of its own; it follows the awards box.
            EXPECT_EQ(fs::exists(Get_Money_Report_Path()), awards == 1);
            EXPECT_EQ(fs::exists(Get_Standings_Report_Path()), standings == 1);
        }
}

TEST(Season_Report_Rules, ReturnBonus) {
    // The bonuses fit half of s, rounded down, up to 100 and s minus 50 above it: 7 gives 3, 101
    // gives 51 and 240 gives 190. Both ways give 50 at 100. Quarterbacks and linebackers get
    // nothing.
    struct Case {
        int position, s, bonus;
    } cases[] = {
        {POS_RB, 100, 50}, {POS_WR, 101, 51}, {POS_CB, 0, 0},   {POS_S, 240, 190},
        {POS_FB, 7, 3},    {POS_TE, 100, 50}, {POS_QB, 101, 0}, {POS_LB, 300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Award_Return_Bonus(c.position, c.s), c.bonus) << c.position << " " << c.s;
}

TEST_F(Season_Reports, PlayoffHeadingsFollowTheLeagueAndTheYear) {
    // Whole lines are compared, so a heading with other text around it does not count.
    auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& l : lines)
            if (l == line)
                return true;
        return false;
    };
    std::vector<std::string> lines = Standings_Lines();
    EXPECT_TRUE(has(lines, "WILD CARD GAMES"));
    EXPECT_TRUE(has(lines, "DIVISION PLAYOFFS"));
    EXPECT_TRUE(has(lines, "CONFERENCE CHAMPIONSHIPS"));
    EXPECT_TRUE(has(lines, "SUPER BOWL"));
    // Four divisions a conference: no wild-card or division-playoff headings.
    for (int team = 0; team < 24; ++team)
        Set_Team_Stat(team, TEAM_DIVISION, (team % 2) * 4 + team % 8 / 2);
    // The teams now fill divisions 0 to 3 with even numbers and 4 to 7 with odd ones, three teams
    // in each: team 6 goes to 3 and team 5 to 6. The headings depend on this count, so nothing
    // below makes sense if it is not 4.
    ASSERT_EQ(Get_Max_League_Divisions(), 4);
    lines = Standings_Lines();
    EXPECT_FALSE(has(lines, "WILD CARD GAMES"));
    EXPECT_FALSE(has(lines, "DIVISION PLAYOFFS"));
    EXPECT_TRUE(has(lines, "CONFERENCE CHAMPIONSHIPS"));
    // Before 1970 the conference finals are league championships.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1969);
    // The season is not played again; the same results are printed under the new year, and the
    // file name moves to "69" with it.
    lines = Standings_Lines();
    EXPECT_EQ(Get_Standings_Report_Path(), "Output/Stndng69.txt");
    EXPECT_TRUE(has(lines, "LEAGUE CHAMPIONSHIPS"));
    EXPECT_FALSE(has(lines, "CONFERENCE CHAMPIONSHIPS"));
}

TEST_F(Season_Reports, APairsWinnerLoserAndPlaceholderNickname) {
    // The slots are emptied first, so game lines can only come from the two pairs planted below.
    for (int slot = 0; slot < 30; ++slot) {
        Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Score(slot, 0);
    }
    Set_Team_String("Hawks", 6, TEAM_NICKNAME);
    Set_Team_String("Springfield", 7, TEAM_LOCATION);
    Set_Team_String("football team", 7, TEAM_NICKNAME);
    // A pair is an even slot and the one after it. Slots 24 and 25 hold a conference final, which
    // the team in the second slot wins, so the report must turn both names and score round:
    // "24-17".
    Set_Playoff_Team(24, 6);
    Set_Playoff_Team(25, 7);
    Set_Playoff_Score(24, 17);
    Set_Playoff_Score(25, 24);
    Set_Playoff_Team(28, 6);
    Set_Playoff_Team(29, 7);
    // Equal scores leave this pair without a winner, so the final's heading stands with no game
    // line under it.
    Set_Playoff_Score(28, 10);
    Set_Playoff_Score(29, 10);
    std::vector<std::string> lines = Standings_Lines();
    ASSERT_GE(lines.size(), 6u);
    // The standings above depend on the played season, so the last six lines alone are compared.
    // The assertion before keeps the subtraction inside the vector.
    std::vector<std::string> tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"", "CONFERENCE CHAMPIONSHIPS", " Springfield defeat Hawks, 24-17", "",
                                              "SUPER BOWL", ""}));
}

TEST_F(Season_Reports, TheOffseasonWritesTheFinishedYearsFiles) {
    Process_Offseason();
    // The names are written out because the path functions follow the current year, which the
    // off-season may have moved on.
    for (const char* path : {"Output/Awards19.txt", "Output/Money-19.txt", "Output/Stndng19.txt"})
        EXPECT_TRUE(fs::exists(path)) << path;
}

// A slot nobody plays: the first of a conference names nobody, a later one repeats the
// slot before it.
TEST_F(Season_Reports, SlotsWithoutAnyCandidate) {
    for (int team = 0; team < 24; ++team) {
        // Divisions 4 to 7 divide to 1, so the second conference is changed and the first keeps
        // its candidates.
        if (Get_Team_Stat(team, TEAM_DIVISION) / 4 != 1)
            continue;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            int position = Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(s), VITAL_POSITION);
            // Making them tight ends empties both award slots without taking anyone off a roster.
            if (position == POS_QB || position == POS_FB)
                Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(s), VITAL_POSITION, POS_TE);
        }
    }
    Write_Awards_Report();
    std::vector<std::string> lines = Lines(Read_Whole_File(Get_Awards_Report_Path()));
    // Each conference takes 29 lines, so the second one's heading is at index 29 and its
    // quarterback, running back and fullback follow at 31 to 33.
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[29], "VFC (2019): AWARD WINNERS");
    EXPECT_EQ(lines[31], "  QB: ");
    // Cutting off the six characters of the label leaves the part that must be repeated.
    EXPECT_EQ(lines[33], "  FB: " + lines[32].substr(6));  // the running back's name again
}
