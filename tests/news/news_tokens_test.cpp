// The news tokens on a player of the built-in league: every token's text, names in any
// case, unknown names, the money and record figures, the division leader, the subjects
// that are refused, and substitution that never expands a value twice or overruns.
#include "news/news_tokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "tests/support/log_lines.h"

namespace {
// Runs news texts through the token substitution against a real saved league and compares the
// results. The fixture reloads that league before each test and overwrites one player's name,
// contract and stats with known values, so expected texts can be literals; the rest are computed
// from the same league getters. Nearly every check goes through one helper that copies a text into
// a buffer of the game's size, substitutes in place and returns what is left. The later tests turn
// to refused subjects, braces inside values and the buffer's end.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";
constexpr TNUM TEAM = 3;
constexpr INDEX SLOT = 0;

// Substitution rewrites the buffer it is given, so the text is copied first. The copy cuts input
// that is too long, which lets callers pass any length; the result can hold at most 2047
// characters plus the terminator.
std::string Filled(const std::string& text, TNUM team = TEAM, INDEX slot = SLOT) {
    char buffer[NEWS_TEXT_SIZE];
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    Substitute_News_Strings(team, slot, buffer);
    return buffer;
}

std::string Words(int n) {
    char text[TEXT_BUFFER_SIZE];
    Number_To_Words(text, n);
    return text;
}

// The buffer starts empty, so the result is a valid string even if nothing is written to it.
std::string Team_Text(int team, int index) {
    char text[40] = "";
    Get_Team_String(text, team, index);
    return text;
}

class News_Tokens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_Player_First_Name(TEAM, SLOT, "Marcus");
        Set_Player_Last_Name(TEAM, SLOT, "Abernathy");
        Set_Player_Vital_Stat(TEAM, SLOT, VITAL_POSITION, POS_S);
        // Salaries are in thousands: 1250 prints as $1,250,000. With 3 years left the contract is
        // 3,750,000, and in millions 3.7, because 3.75 is truncated and not rounded.
        Set_Player_Vital_Stat(TEAM, SLOT, VITAL_SALARY, 1250);
        Set_Player_Vital_Stat(TEAM, SLOT, VITAL_CONTRACT_YEARS_LEFT, 3);
        // Length differs from the years left so that the two contract tokens can't be mixed up
        // unnoticed.
        Set_Player_Vital_Stat(TEAM, SLOT, VITAL_CONTRACT_LENGTH, 5);
        Set_Player_Vital_Stat(TEAM, SLOT, VITAL_EXPERIENCE, 4);
        Set_Player_Vital_Stat(TEAM, SLOT, VITAL_WEEKS_OUT, 6);
        // The empty token {} prints this stat, hence the 11 expected for it.
        Set_Player_Stat(TEAM, SLOT, SEASON_CURRENT, 0, 11);
    }
    Logged_Lines log_;
};

TEST_F(News_Tokens, EveryTokenText) {
    char full[64], first[64];
    Get_Player_Full_Name(TEAM, SLOT, full);
    Get_Player_First_Name_Adjusted(TEAM, SLOT, first);
    char league[64] = "", division[64] = "";
    // Divisions are numbered through the whole league, four to a conference, so dividing by 4
    // gives the conference: division 5 belongs to conference 1.
    Get_League_Name(Get_Team_Stat(TEAM, TEAM_DIVISION) / 4, league);
    Get_Division_Name(Get_Team_Stat(TEAM, TEAM_DIVISION), division);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    Set_Team_Financial_Stat(TEAM, FINANCE_CASH, 23456789);
    int payroll = Get_Team_Financial_Stat(TEAM, FINANCE_PAYROLL);
    char payroll_text[32];
    // One truncated decimal: a payroll of 123456 would read 123.4. Cash is split at a million
    // instead, 23456789 giving 23.4.
    std::snprintf(payroll_text, sizeof payroll_text, "%d.%d", payroll / 1000, payroll % 1000 / 100);
    struct Case {
        const char* text;
        std::string expected;
    };
    // Unknown names come back in square brackets with their case kept, so a misspelt token stays
    // visible in the printed text.
    const Case cases[] = {
        {"{PLAYER NAME}", full},
        {"{player last name} ({Player First Name})", std::string("Abernathy (") + first + ")"},
        {"{AGE}", std::to_string(Get_Player_Age(TEAM, SLOT))},
        {"{POSITION}/{POSITIONS}", "safety/safeties"},
        {"{EXPERIENCE}", Words(4)},
        {"{PLAYER DISABLED WEEKS}", Words(6)},
        {"{SALARY} {CONTRACT} {CONTRACT MILLIONS}", "$1,250,000 $3,750,000 3.7"},
        // Kept as the texts that use them were written: each gives the next one's figure.
        {"{CONTRACT LENGTH}", Words(3)},
        {"{YEAR CONTRACT ENDS}", Words(5)},
        {"{GAMES PLAYED}", std::to_string(Get_Current_Year() + 3)},
        {"{}", "11"},
        {"{TEAM CITY} {TEAM NAME}", Team_Text(TEAM, TEAM_LOCATION) + " " + Team_Text(TEAM, TEAM_NICKNAME)},
        {"{TEAM LEAGUE}|{TEAM LEAGUE ABBR}", std::string(league) + "|" + league},
        {"{TEAM DIVISION}|{TEAM DIVISION ABBR}", std::string(division) + "|" + division},
        {"{TEAM CASH}", "23.4"},  // thousands of dollars, one decimal truncated
        {"{TEAM PAYROLL}", payroll_text},
        {"{FOO}", "[FOO]"},
        {"{foo bar}", "[foo bar]"},
        {"{PLAYER DISABLED DAYS} {PERMANENT DAMAGE}", "[PLAYER DISABLED DAYS] [PERMANENT DAMAGE]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Filled(c.text), c.expected) << c.text;
    // The empty name is a real token with its own index, not an unknown one. Lookup needs the
    // whole name, so "PLAYER" alone matches nothing.
    EXPECT_EQ(Get_News_Token_Index(""), 17);
    EXPECT_EQ(Get_News_Token_Index("Team Winning Percentage"), 34);
    EXPECT_EQ(Get_News_Token_Index("PLAYER"), NEWS_TOKEN_UNKNOWN);
}

TEST_F(News_Tokens, RecordsPercentagesAndStanding) {
    // Percentages are rounded to three places, 9 of 16 being .5625 and shown as .563. A tie counts
    // as a game but adds nothing to the wins: 4-3-1 is 4 of 8, or .500. No games gives .000 rather
    // than a division by zero.
    struct Case {
        int wins, losses, ties;
        const char* percentage;
        const char* record;
    };
    const Case cases[] = {
        {9, 7, 0, ".563", "9-7 in 16"},
        {16, 0, 0, "1.000", "16-0 in 16"},
        {0, 0, 0, ".000", "0-0 in 0"},
        {4, 3, 1, ".500", "4-3 in 8"},
    };
    int season = Get_Season_Number();
    for (const Case& c : cases) {
        Set_Team_Yearly_Char(TEAM, season, YEARLY_WINS, c.wins);
        Set_Team_Yearly_Char(TEAM, season, YEARLY_LOSSES, c.losses);
        Set_Team_Yearly_Char(TEAM, season, YEARLY_TIES, c.ties);
        EXPECT_EQ(Filled("{TEAM WINNING PERCENTAGE}"), c.percentage) << c.wins << "-" << c.losses;
        EXPECT_EQ(Filled("{TEAM WINS}-{TEAM LOSSES} in {TEAM GAMES}"), c.record);
    }
    // The division's leader, and for the leader himself the closest rival.
    int division = Get_Team_Stat(TEAM, TEAM_DIVISION);
    // Any other club of the division will do; the assertion stops the test before -1 could be used
    // as a team number.
    int rival = -1;
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        if (t != TEAM && Get_Team_Stat(t, TEAM_DIVISION) == division)
            rival = t;
    ASSERT_GE(rival, 0);
    // The standing is written directly, so the order does not depend on the records set above.
    Set_Division_Standing_Team(division, 0, TEAM);
    Set_Division_Standing_Team(division, 1, rival);
    EXPECT_EQ(Filled("{TEAM DIVISION LEADER NAME} of {TEAM DIVISION LEADER CITY}, {TEAM STANDING}"),
              Team_Text(rival, TEAM_NICKNAME) + " of " + Team_Text(rival, TEAM_LOCATION) + ", 1st");
    // With the two places swapped the same rival is named, now as the real leader, and only the
    // standing changes to 2nd.
    Set_Division_Standing_Team(division, 0, rival);
    Set_Division_Standing_Team(division, 1, TEAM);
    EXPECT_EQ(Filled("{TEAM DIVISION LEADER NAME}, {TEAM STANDING}"), Team_Text(rival, TEAM_NICKNAME) + ", 2nd");
}

TEST_F(News_Tokens, RefusedSubjectsLeaveTheText) {
    struct Case {
        TNUM team;
        INDEX slot;
        const char* logged;
    };
    const Case cases[] = {
        {NO_TEAM, 0, "NO_TEAM passed in pSlot to Substitute_News_Strings()"},
        {TEAM, 99, "Invalid Player in Substitute_News_Strings()"},
        {50, 0, "Invalid Player in Substitute_News_Strings()"},
    };
    for (const Case& c : cases) {
        // Two cases expect the same message, so the log is emptied each time; otherwise an earlier
        // case's error could satisfy a later one.
        log_.Clear();
        EXPECT_EQ(Filled("{PLAYER NAME} signs.", c.team, c.slot), "{PLAYER NAME} signs.");
        auto errors = log_.Errors();
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.logged), errors.end()) << c.logged;
    }
}

TEST_F(News_Tokens, ValuesAreNotExpandedAgainAndTextsStayInTheirBuffer) {
    // A name that holds a token is written as it is.
    Set_Player_Last_Name(TEAM, SLOT, "{PLAYER NAME}");
    EXPECT_EQ(Filled("{PLAYER LAST NAME}!"), "{PLAYER NAME}!");
    // Once joined, the two names spell {} and {AGE}, both valid tokens. A second scan over the
    // written values would replace them.
    Set_Player_First_Name(TEAM, SLOT, "{");
    Set_Player_Last_Name(TEAM, SLOT, "}{AGE}");
    EXPECT_EQ(Filled("<{PLAYER FIRST NAME}{PLAYER LAST NAME}>"), "<{}{AGE}>");
    // An opening brace with no closing one stays.
    EXPECT_EQ(Filled("Ready {AGE} and {PLAYER"), "Ready " + std::to_string(Get_Player_Age(TEAM, SLOT)) + " and {PLAYER");
    // A value that makes the text longer than the buffer is cut at its end.
    Set_Player_Last_Name(TEAM, SLOT, std::string(19, 'W').c_str());
    // The 2029 dots and the 18-character token fill the 2047 characters exactly. The name is 19
    // long, one more than its token, so its last W is lost.
    std::string filled = Filled(std::string(2029, '.') + "{PLAYER LAST NAME}");
    EXPECT_EQ(filled, std::string(2029, '.') + std::string(18, 'W'));
    std::string many;
    // 113 tokens take 2034 characters and fit, but their values need 2147. The text grows past the
    // end while tokens are still waiting to be replaced.
    for (int i = 0; i < 113; ++i)
        many += "{PLAYER LAST NAME}";
    filled = Filled(many);
    EXPECT_EQ(filled.size(), 2047u);
    // The tail may hold a token cut short by the growth, so only the first 2000 characters have to
    // be all W.
    EXPECT_GE(filled.find_first_not_of('W'), 2000u);
}

TEST_F(News_Tokens, AnyMixOfBracesAndNamesStaysInTheBuffer) {
    const char* const pieces[] = {"{", "}", "{}", "{PLAYER NAME}", "{TEAM NAME}", "{foo", "x", "{{PLAYER LAST NAME}}",
                                  "{TEAM DIVISION LEADER CITY}", "{CONTRACT}", "                                        "};
    const char* const names[] = {"{", "}", "{PLAYER NAME}", "{}{}{}{}{}{}{}{}{}", "Smith"};
    // A fixed seed makes every run draw the same texts, so a failing round can be repeated. The
    // divisors 5 and 11 below must match the lengths of the two arrays.
    std::mt19937 draw(7);
    for (int round = 0; round < 400; ++round) {
        Set_Player_Last_Name(TEAM, SLOT, names[draw() % 5]);
        Set_Player_First_Name(TEAM, SLOT, names[draw() % 5]);
        std::string text;
        int count = (int)(draw() % 300);
        for (int i = 0; i < count; ++i)
            text += pieces[draw() % 11];
        std::string filled = Filled(text);
        // Only the length is checked, since the expected text of a random mix is not known; the
        // first round that breaks the limit ends the test and is printed.
        ASSERT_LE(filled.size(), 2047u) << round;
    }
}
}  // namespace
