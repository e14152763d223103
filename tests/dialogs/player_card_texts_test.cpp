// The player card's texts: statistics cells by code, the information block row by row,
// the statistics layouts by position (columns, widths, headings), the rows a page shows,
// and every text of every player within its buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dialogs/player_card_texts.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "players/injuries.h"
#include "players/player_lines.h"
#include "players/salaries.h"
#include "tests/support/test_players.h"

namespace {
// Runs the card's text and layout functions against a small league held in global state and
// compares the strings, positions and colours they return. Before each test the fixture sets up
// that league again; a test then puts a player in a slot, stores stats, vitals or season lines
// through the league's setters or straight into the records, and reads the result back through the
// formatting calls. The order matters: the player has to be placed before his values are stored,
// and a preference or skin has to be set before the text or colour that depends on it is read.
constexpr TNUM T = 0;
constexpr INDEX S = 0;

// Fixture shared by all tests below. Its two helpers wrap the formatters that fill a caller's
// buffer, so a test can compare whole strings in one expression.
class CardTexts : public ::testing::Test {
protected:
    // Names just the two clubs the expectations mention: AAA is team 0, where most players are
    // placed, and DDD is team 3, which the draft records refer to.
    void SetUp() override {
        Set_Up_Player_League(4);
        Set_Season_Calendar_Value(4, 17);
        Set_Team_String("AAA", 0, 0);
        Set_Team_String("DDD", 3, 0);
    }
    // Formats one statistics cell of the player at T, S. The buffer is copied into a string on
    // return, so the result outlives the local array.
    std::string Cell(int code, int row = SEASON_CURRENT) {
        char out[CARD_TEXT_SIZE];
        Format_Player_Stat_Cell(T, S, row, code, out);
        return out;
    }
    // Reads one entry of the information block. The column comes before the row here and in the
    // call it wraps, so Info(1, 5) is column 1, row 5.
    std::string Info(int column, int row, TNUM team = T, INDEX slot = S) {
        char out[CARD_TEXT_SIZE];
        Get_Player_Card_Text(column, row, team, slot, out);
        return out;
    }
};

// One expectation for a cell: the position to place, the stats to store in the current season, the
// code to format and the exact text. Stats not listed keep whatever Put_Player leaves.
struct CELL_CASE {
    int position;
    std::vector<std::pair<int, int>> stats;  // current season code, value
    int code;
    const char* text;
};

TEST_F(CardTexts, CellsByCode) {
    // Averages keep three digits: 84 / 8 gives "10.5" but 36 / 8 gives "4.50", and a zero divisor
    // gives "-". Code 39 pads to four characters, so 85 / 10 is " 8.5". Code 20 shows stat 4 when
    // it is 45 against a stat 10 of 40, but a dash when it is 35. Code 32 counts in halves, so -1
    // reads "-0.5". With stat 0 unset code 2 gives a dash, while a stored zero with stat 0 at 3
    // gives "0".
    const CELL_CASE cases[] = {
        {POS_RB, {{0, 1}, {7, 8}, {8, 84}}, 14, "10.5"},
        {POS_RB, {{0, 1}, {7, 8}, {8, 36}}, 14, "4.50"},
        {POS_RB, {{0, 1}, {7, 0}}, 14, "-"},
        {POS_WR, {{0, 1}, {4, 35}, {10, 40}}, 20, "-"},
        {POS_WR, {{0, 1}, {4, 45}, {10, 40}}, 20, "45"},
        {POS_K, {{0, 1}, {10, 20}, {11, 17}}, 42, "85%"},
        {POS_K, {{0, 1}}, 42, "-"},
        {POS_K, {{0, 1}, {8, 31}, {9, 30}}, 43, "30/31"},
        {POS_K, {{0, 1}, {12, 5}, {13, 4}}, 45, "4/5"},
        {POS_K, {}, 45, "-"},
        {POS_P, {{0, 1}, {2, 10}, {3, 444}}, 39, "44.4"},
        {POS_P, {{0, 1}, {2, 10}, {3, 85}}, 39, " 8.5"},
        {POS_DE, {{0, 1}, {4, -1}}, 32, "-0.5"},
        {POS_DE, {{0, 0}}, 32, "-"},
        {POS_DE, {{0, 2}}, 28, "0"},
        {POS_QB, {}, 2, "-"},
        {POS_QB, {{0, 3}, {2, 0}}, 2, "0"},
        {POS_QB, {{0, 1}}, 0, "1"},
        {POS_RB, {{0, 1}, {14, 0}}, 26, ""},
        {POS_RB, {{0, 1}}, 61, "-"},
        {POS_RB, {{0, 1}}, 53, ""},
        {POS_RB, {{0, 1}}, 54, ""},
    };
    for (const CELL_CASE& c : cases) {
        // Every case reuses the same slot, so Put_Player must leave no stats behind: the kicker
        // expecting "-" for code 42 comes right after one that stored 20 and 17.
        Put_Player(T, S, 1, c.position);
        for (auto [code, value] : c.stats)
            Set_Player_Stat(T, S, SEASON_CURRENT, code, value);
        EXPECT_EQ(Cell(c.code), c.text) << "position " << c.position << " code " << c.code;
    }
}

TEST_F(CardTexts, FirstDownsHeightAndSeasonsCells) {
    Put_Player(T, S, 1, POS_WR);
    Set_Player_Stat(T, S, SEASON_CURRENT, 5, 7);
    // The current season's value appears once the preference's start year is no later than that
    // season. Starting next year gives a dash although 7 is stored.
    Set_User_Preference(PREFERENCE_RECEIVING_RECORDS_START, Get_Current_Year() + 1);
    EXPECT_EQ(Cell(52), "-");
    Set_User_Preference(PREFERENCE_RECEIVING_RECORDS_START, Get_Current_Year());
    EXPECT_EQ(Cell(52), "7");
    // 74 reads as plain inches, 6 * 12 + 2. The stored 50 and 58 do not: as inches they would be
    // 4'2" and 4'10", yet the card must show 6'3" and 6'5".
    for (auto [stored, text] : {std::pair{74, "6'2\""}, {50, "6'3\""}, {58, "6'5\""}}) {
        Set_Player_Vital_Stat(T, S, VITAL_HEIGHT, stored);
        EXPECT_EQ(Cell(56), text) << stored;
    }
    // The stored number counts completed seasons while the cell names the one under way, hence 1
    // gives "2nd season" and 0 gives "Rookie".
    Set_Player_Vital_Stat(T, S, VITAL_EXPERIENCE, 1);
    EXPECT_EQ(Cell(59), "2nd season");
    Set_Player_Vital_Stat(T, S, VITAL_EXPERIENCE, 0);
    EXPECT_EQ(Cell(59), "Rookie");
}

// A line of a season before the league's first empties a lineman's codes 14..17; a back's
// code 14 stays, and a line of the league's seasons keeps them all.
TEST_F(CardTexts, SeasonsBeforeTheLeagueEmptyLinemanCells) {
    int first = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    for (int position : {POS_G, POS_RB}) {
        Put_Player(T, S, 1, position);
        int old_line = Get_Or_Create_Season_Line(T, S, first - 1, T);
        int new_line = Get_Or_Create_Season_Line(T, S, first, T);
        // Both lines get identical stats, so any difference between their cells comes from the
        // year alone.
        for (int line : {old_line, new_line}) {
            Set_Season_Line_Stat(line, 0, 10);
            Set_Season_Line_Stat(line, 7, 8);
            Set_Season_Line_Stat(line, 8, 40);
            Set_Season_Line_Stat(line, 10, 3);
            Set_Season_Line_Stat(line, 11, 25);
        }
        // A row number is SEASON_FIRST_LINE plus the line's index within the player's own list,
        // which differs from the line number returned at creation. The loop searches for it
        // instead of assuming an order.
        int old_row = -1, new_row = -1;
        for (int k = 0; k < MAX_PLAYER_SEASON_LINES; ++k) {
            if (Get_Player_Season_Line(T, S, k) == old_line)
                old_row = SEASON_FIRST_LINE + k;
            if (Get_Player_Season_Line(T, S, k) == new_line)
                new_row = SEASON_FIRST_LINE + k;
        }
        ASSERT_GE(old_row, 0);
        ASSERT_GE(new_row, 0);
        for (int code = 14; code <= 17; ++code) {
            // The old line loses codes 15 to 17 for the back as well; his code 14 is the single
            // exception.
            bool emptied = position == POS_G || code != 14;
            EXPECT_EQ(Cell(code, old_row).empty(), emptied) << position << " code " << code;
            EXPECT_FALSE(Cell(code, new_row).empty()) << position << " code " << code;
        }
        // 40 / 8 from stats 8 and 7.
        EXPECT_EQ(Cell(14, new_row), "5.00");
        // The next position is placed in the same slot, so the lines are removed to let it start
        // without the guard's.
        Clear_Player_Season_Lines(T, S);
    }
}

// Rows 0 to 3 are fixed: row 1 is last year and the other three report the current year. Season
// lines start at row 4. A row without a line, or outside the range such as -1, gives year 0 rather
// than failing.
TEST_F(CardTexts, StatRowYears) {
    Put_Player(T, S, 1, POS_QB);
    int year = Get_Current_Year();
    Get_Or_Create_Season_Line(T, S, 2011, T);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, 0), year);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, 1), year - 1);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, 2), year);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, 3), year);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, 4), 2011);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, 5), 0);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, 34), 0);
    EXPECT_EQ(Get_Stat_Row_Year(T, S, -1), 0);
}

TEST_F(CardTexts, ExperienceLabels) {
    Put_Player(T, S, 1, POS_QB);
    // Zero is a rookie, -1 down to -4 are college classes from senior to freshman, and -5 falls
    // outside them and leaves the text empty. An active player's 1 is his second season.
    for (auto [experience, text] : {std::pair{0, "Rookie"}, {-1, "Senior"}, {-2, "Junior"}, {-3, "Sophomore"},
                                    {-4, "Freshman"}, {1, "Second season"}, {-5, ""}}) {
        Set_Player_Vital_Stat(T, S, VITAL_EXPERIENCE, experience);
        EXPECT_EQ(Info(0, 0), text) << experience;
    }
    Put_Player(HALL_OF_FAME_TEAM, 0, 2, POS_QB);
    // In the hall of fame the number is a finished total, so 12 reads "Twelve seasons" and is not
    // raised by one as an active player's is.
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, VITAL_EXPERIENCE, 12);
    EXPECT_EQ(Info(0, 0, HALL_OF_FAME_TEAM, 0), "Twelve seasons");
}

TEST_F(CardTexts, DraftLines) {
    Put_Player(T, S, 1, POS_QB);
    // The record packs a club and a year as club * 10000 + year, with the club counted from one:
    // 42015 is club 4, index 3 or DDD, in 2015. A zero part is left out of the text, 37 in the
    // club part reads "Undrafted", and zero or a negative record gives nothing. A slot of -1 turns
    // "Drafted" into "Signed".
    struct Case {
        int record, slot;
        const char* drafted;
    } records[] = {{42015, 0, "Drafted by DDD (2015)"}, {42015, -1, "Signed by DDD (2015)"},
                   {40000, 0, "Drafted by DDD"},        {2015, 0, "Drafted 2015"},
                   {372015, 0, "Undrafted"},            {0, 0, ""},
                   {-42015, 0, ""}};
    for (const Case& c : records) {
        Set_Player_Vital_Stat(T, S, VITAL_DRAFT_RECORD, c.record);
        Set_Player_Vital_Stat(T, S, VITAL_DRAFT_SLOT, c.slot);
        EXPECT_EQ(Info(0, 4), c.drafted) << c.record;
    }
    // The slot packs round * 100000 + pick, so 1000012 is round 10, pick 12. Either part may be
    // zero and is then omitted: 300000 has no pick and 12 has no round. Of the negative values
    // tested, -1 has a text and -7 has none.
    for (auto [slot, text] : {std::pair{1000012, "10th Round (#12)"}, {300000, "3rd Round"}, {12, "Pick #12"},
                              {-1, "Undrafted Free Agent"}, {0, ""}, {-7, ""}}) {
        Set_Player_Vital_Stat(T, S, VITAL_DRAFT_SLOT, slot);
        EXPECT_EQ(Info(0, 5), text) << slot;
    }
    // A prospect of a draft pool: his class and his grade.
    Put_Player(38, 0, 3, POS_WR);
    Set_Player_Vital_Stat(38, 0, VITAL_EXPERIENCE, -2);
    // The score is stored in tenths, so 715 prints as 71.5. It takes the row where a club's player
    // shows his salary, and the contract row below stays empty.
    Set_Player_Vital_Stat(38, 0, VITAL_SCOUTING_SCORE, 715);
    EXPECT_EQ(Info(0, 0, 38, 0), "Junior");
    EXPECT_EQ(Info(1, 1, 38, 0), "CSS: 71.5");
    EXPECT_EQ(Info(1, 2, 38, 0), "");
}

TEST_F(CardTexts, ContractLines) {
    Put_Player(T, S, 1, POS_QB);
    Set_Player_Vital_Stat(T, S, VITAL_EXPERIENCE, 5);
    // Salaries are stored in thousands; 1250 needs a second separator and becomes $1,250,000.
    for (auto [salary, text] : {std::pair{950, "Salary: $950,000"}, {1250, "Salary: $1,250,000"}}) {
        Set_Player_Vital_Stat(T, S, VITAL_SALARY, salary);
        EXPECT_EQ(Info(1, 1), text);
    }
    // A stored 1 must not print as $1,000. The expected amount comes from Format_Player_Salary, so
    // the card and that function have to agree on what replaces it.
    Set_Player_Vital_Stat(T, S, VITAL_SALARY, 1);
    char minimum[32];
    Format_Player_Salary(T, S, minimum);
    EXPECT_EQ(Info(1, 1), std::string("Salary: ") + minimum);
    EXPECT_NE(std::string(minimum), "$1,000");
    // The current season counts as one of the years left, so three years end two seasons from now.
    Set_Player_Vital_Stat(T, S, VITAL_CONTRACT_YEARS_LEFT, 3);
    EXPECT_EQ(Info(1, 2), "Signed Through: " + std::to_string(Get_Current_Year() + 2));
    // The cap figure is read back rather than fixed, because this test never sets it. The expected
    // text is built separately; %03d keeps inner zeros, so 1005 would be $1,005,000.
    int cap = Get_Player_Vital_Stat(T, S, VITAL_CAP_IMPACT);
    char expected[64];
    if (cap < 1000)
        snprintf(expected, sizeof expected, "Cap Impact: $%d,000", cap);
    else
        snprintf(expected, sizeof expected, "Cap Impact: $%d,%03d,000", cap / 1000, cap % 1000);
    EXPECT_EQ(Info(1, 3), expected);
    Set_Player_Vital_Stat(T, S, VITAL_SIGNING_BONUS, 0);
    EXPECT_EQ(Info(1, 4), "");
    Set_Player_Vital_Stat(T, S, VITAL_SIGNING_BONUS, 2340);
    EXPECT_EQ(Info(1, 4), "Signing Bonus: $2,340,000");
    // Free agents show no salary or contract; the hall of fame its vote.
    Put_Player(FREE_AGENT_TEAM, 0, 2, POS_QB);
    EXPECT_EQ(Info(1, 1, FREE_AGENT_TEAM, 0), "");
    EXPECT_EQ(Info(1, 2, FREE_AGENT_TEAM, 0), "");
    EXPECT_EQ(Info(1, 3, FREE_AGENT_TEAM, 0), "");
    Put_Player(HALL_OF_FAME_TEAM, 0, 3, POS_QB);
    // For a hall of fame player vitals 19 and 20 supply the year and the vote share, which take
    // over the salary and contract rows.
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, 19, 2001);
    Set_Player_Vital_Stat(HALL_OF_FAME_TEAM, 0, 20, 87);
    EXPECT_EQ(Info(1, 1, HALL_OF_FAME_TEAM, 0), "Year Inducted: 2001");
    EXPECT_EQ(Info(1, 2, HALL_OF_FAME_TEAM, 0), "Votes Received: 87%");
    // The key rating names and values in columns 2 and 3 are blank for the hall of fame, including
    // the Overall and Peak rows other players have.
    for (int row = 0; row < CARD_INFO_ROWS; ++row) {
        EXPECT_EQ(Info(2, row, HALL_OF_FAME_TEAM, 0), "");
        EXPECT_EQ(Info(3, row, HALL_OF_FAME_TEAM, 0), "");
    }
}

TEST_F(CardTexts, InjuriesHoldoutsAndMarkers) {
    Put_Player(T, S, 1, POS_QB);
    int left = Get_Weeks_To_Calendar_Mark();
    // The three-week case expects a week count, so more than three weeks must remain; an absence
    // equal to the remaining weeks reads as the whole season instead.
    ASSERT_GT(left, 3);
    // Injury 180 is counted in games rather than weeks in the line, though its marker has the same
    // form as the others.
    struct Case {
        int injury, weeks;
        const char* line;
        const char* marker;
    } cases[] = {{1, 1, " Out for 1 week", " [1]"},
                 {1, 3, " Out for 3 weeks", " [3]"},
                 {1, left, " Out for season", " [out]"},
                 {180, 2, " Out for 2 games", " [2]"}};
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(T, S, VITAL_INJURY, c.injury);
        Set_Player_Vital_Stat(T, S, VITAL_WEEKS_OUT, c.weeks);
        EXPECT_EQ(Info(1, 5), c.line) << c.injury << "/" << c.weeks;
        EXPECT_NE(Info(1, 4), "");
        EXPECT_EQ(Info(1, 6), "");
        // The marker is appended in place, so the buffer is filled anew on each pass; otherwise
        // the markers would pile up. The caller must leave room for it after the name.
        char text[64] = "Name";
        Append_Player_Status_Marker(text, T, S);
        EXPECT_EQ(std::string(text), std::string("Name") + c.marker);
    }
    Set_Player_Vital_Stat(T, S, VITAL_INJURY, INJURY_HOLDOUT);
    Set_Player_Vital_Stat(T, S, VITAL_WEEKS_OUT, 2);
    // The holdout text tells the user what to click, so it stays empty until the club is under
    // human control.
    EXPECT_EQ(Info(1, 5), "");
    Set_Team_Stat(T, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_EQ(Info(1, 5), " (Click 'Negotiate' to end holdout)");
    char text[64] = "Name";
    Append_Player_Status_Marker(text, T, S);
    EXPECT_STREQ(text, "Name [holdout]");
    // Behind a longer name the marker shrinks to "[--]", where the four-letter name got
    // "[holdout]".
    char long_text[64] = "A name of 21 letters.";
    Append_Player_Status_Marker(long_text, T, S);
    EXPECT_STREQ(long_text, "A name of 21 letters. [--]");
}

TEST_F(CardTexts, FortyYardDashRingsAndIdentifier) {
    Put_Player(T, S, 1, POS_WR);
    Set_Player_Rating(T, S, 80.0f, RATING_SPEED);
    // Times are hundredths of a second. 390 is still accepted, but 389 and 701 are not: the card
    // prints 4.55 and the record then holds 455, so an unusable stored time does not survive this
    // sequence.
    for (auto [stored, text, kept] : {std::tuple{455, "40-Yard Dash: 4.55", 455}, {390, "40-Yard Dash: 3.90", 390},
                                      {389, "40-Yard Dash: 4.55", 455}, {701, "40-Yard Dash: 4.55", 455}}) {
        Set_Player_Vital_Stat(T, S, VITAL_FORTY_TIME, stored);
        EXPECT_EQ(Info(1, 5), text) << stored;
        EXPECT_EQ(Get_Player_Vital_Stat(T, S, VITAL_FORTY_TIME), kept) << stored;
    }
    Put_Player(T, 1, 2, POS_K);
    EXPECT_EQ(Info(1, 5, T, 1), "");
    PLAYER_STRUCTURE* p = Get_Player_Record(T, S);
    // No rings leave the row empty, and one ring takes the singular.
    for (auto [rings, text] : {std::pair{0, ""}, {1, "1 Super Bowl Ring"}, {3, "3 Super Bowl Rings"}}) {
        p->titles = (uint8_t)rings;
        EXPECT_EQ(Info(1, 6), text);
    }
    Set_Player_Database_ID(T, S, "abelzz01");
    EXPECT_EQ(Info(0, 7), "");
    // The identifier appears in commissioner mode; with the same player and the mode off the row
    // was empty just before.
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    EXPECT_EQ(Info(0, 7), "ID: abelzz01 (1)");
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
}

// Key ratings: the position's list by name and value, the rest of the rows empty; a
// position outside the table has none.
TEST_F(CardTexts, KeyRatings) {
    for (int position : {(int)POS_QB, (int)POS_G, (int)POS_CB, (int)POS_K, 15, -3}) {
        // The player is created at position 0 and the tested value is then written over the vital,
        // which is how 15 and -3 get into the record.
        Put_Player(T, S, 1, 0);
        Set_Player_Vital_Stat(T, S, VITAL_POSITION, position);
        EXPECT_EQ(Info(2, 0), "Overall");
        EXPECT_EQ(Info(2, 1), "Peak");
        for (int row = 2; row < CARD_INFO_ROWS; ++row) {
            // The first two rows are taken by Overall and Peak, so row 2 asks for the first key
            // rating. A negative answer means the position has no further entry, and both name and
            // value must be blank.
            int rating = Get_Position_Key_Rating(position, row - 2);
            if (rating < 0) {
                EXPECT_EQ(Info(2, row), "") << position << " row " << row;
                EXPECT_EQ(Info(3, row), "") << position << " row " << row;
                continue;
            }
            char name[TEXT_BUFFER_SIZE];
            Get_Player_Rating_Name(rating, name);
            EXPECT_EQ(Info(2, row), name);
            // The cast drops any fraction, so the card is expected to show the whole part and not
            // a rounded rating.
            EXPECT_EQ(Info(3, row), std::to_string((int)Get_Player_Rating(T, S, rating)));
        }
    }
}

TEST_F(CardTexts, StatLayoutsByKind) {
    struct Case {
        int position;
        bool returns;
        int kind;
    } kinds[] = {{POS_QB, false, 0}, {POS_T, false, 1}, {POS_G, false, 1}, {POS_C, false, 1},
                 {POS_P, false, 6},  {POS_K, false, 7}, {POS_RB, false, 2}, {POS_WR, true, 3},
                 {POS_LB, false, 4}, {POS_S, true, 5}};
    for (const Case& c : kinds) {
        Put_Player(T, S, 1, c.position);
        // Career stat 14 stands in for a return record. The back and the linebacker have 0 and get
        // kinds 2 and 4; the receiver and the safety have 4 and get kinds 3 and 5.
        Set_Player_Stat(T, S, SEASON_CAREER, 14, c.returns ? 4 : 0);
        EXPECT_EQ(Get_Card_Stat_Kind(T, S), c.kind) << c.position;
    }
    // Both arrays are indexed by kind. Kind 8 lies one past the last layout and must report no
    // columns and no width.
    const int counts[] = {17, 9, 16, 19, 13, 16, 9, 11, 0};
    const int widths[] = {558, 392, 480, 562, 394, 487, 336, 438, 0};
    for (int kind = 0; kind <= 8; ++kind) {
        EXPECT_EQ(Get_Card_Stat_Column_Count(kind), counts[kind]) << kind;
        // Asking for the column just past the last gives the right edge of the table. For kind 0,
        // column 16 starts at 520 and the edge is 558, so the last column is 38 wide.
        EXPECT_EQ(Get_Card_Stat_Column_X(kind, counts[kind]), widths[kind]) << kind;
    }
    EXPECT_EQ(Get_Card_Stat_Column_X(0, 16), 520);
    EXPECT_EQ(Get_Card_Stat_Column_X(3, 18), 542);
    char heading[CARD_TEXT_SIZE];
    // A column number means nothing without its kind: column 8 is headed differently in kinds 7
    // and 6.
    Get_Card_Stat_Heading(7, 8, heading);
    EXPECT_STREQ(heading, "FG%");
    Get_Card_Stat_Heading(6, 8, heading);
    EXPECT_STREQ(heading, "(FG%)");
    Get_Card_Stat_Heading(1, 1, heading);
    EXPECT_STREQ(heading, "Team");
    Put_Player(T, S, 1, POS_G);
    char cell[CARD_TEXT_SIZE];
    // The career row of a new guard has no figures, so the stat column shows a dash while column 0
    // still labels the row.
    Get_Card_Stat_Cell_Text(T, S, 1, 8, SEASON_CAREER, cell);
    EXPECT_STREQ(cell, "-");
    Get_Card_Stat_Cell_Text(T, S, 1, 0, SEASON_CAREER, cell);
    EXPECT_STREQ(cell, "Career");
}

// The rows a page shows: 12 lines fit on one page, 13 split into lines 12..1 and line 0;
// without lines the career row sits right under the headings. College lines show the
// class in the team column and take their own colour.
TEST_F(CardTexts, PagesRowsAndColours) {
    Put_Player(T, S, 1, POS_RB);
    CARD_STAT_LAYOUT layout;
    // The third argument is how many of the newest lines to skip: 0 asks for the first page and 12
    // for the second.
    Get_Card_Stat_Layout(T, S, 0, &layout);
    EXPECT_EQ(layout.row_count, 0);
    EXPECT_EQ(layout.career_y, 214);
    EXPECT_EQ(layout.hint, 0);
    for (int n = 0; n < 13; ++n) {
        int line = Get_Or_Create_Season_Line(T, S, 2000 + n, n < 2 ? (TNUM)38 : T);
        // The first two lines belong to team 38 and get levels by hand: -4 is a valid class, while
        // -7 tests one that has no label.
        if (n < 2)
            Universe.season_lines[line].level = n == 0 ? -4 : -7;
        // At this point exactly twelve lines exist, the most that fit without a second page.
        if (n == 11) {
            Get_Card_Stat_Layout(T, S, 0, &layout);
            EXPECT_EQ(layout.row_count, 12);
            EXPECT_EQ(layout.hint, 0);
        }
    }
    Get_Card_Stat_Layout(T, S, 0, &layout);
    // Hint 2 marks a page with older lines still to come, hint 1 the page that follows it.
    EXPECT_EQ(layout.hint, 2);
    ASSERT_EQ(layout.row_count, 12);
    // Entries are row codes, 4 plus the line index, newest first: the page runs from 16 down to 5
    // and leaves row 4 for the next.
    EXPECT_EQ(layout.rows[0], 4 + 12);
    EXPECT_EQ(layout.rows[11], 4 + 1);
    // Each line moves the career row down by 14, so twelve lines put it at 382.
    EXPECT_EQ(layout.career_y, 214 + 12 * 14);
    Get_Card_Stat_Layout(T, S, 12, &layout);
    EXPECT_EQ(layout.hint, 1);
    ASSERT_EQ(layout.row_count, 1);
    EXPECT_EQ(layout.rows[0], 4);

    char cell[CARD_TEXT_SIZE];
    Get_Card_Stat_Cell_Text(T, S, 2, 1, 4, cell);
    EXPECT_STREQ(cell, "FR");
    Get_Card_Stat_Cell_Text(T, S, 2, 1, 5, cell);
    EXPECT_STREQ(cell, "") << "a class outside -4..-1";
    Get_Card_Stat_Cell_Text(T, S, 2, 1, 6, cell);
    EXPECT_STREQ(cell, "AAA");
    Get_Card_Stat_Cell_Text(T, S, 2, 0, 6, cell);
    EXPECT_STREQ(cell, "2002");
    // Line colours change with the skin, but plain, heading and row 3 colours do not. Row 30 is
    // plain because the thirteen lines end at row 16.
    for (const char* skin : {"earth", "ice"}) {
        Set_Skin_Name(skin);
        bool ice = std::strcmp(skin, "ice") == 0;
        EXPECT_EQ(Get_Card_Stat_Row_Color(T, S, 4), ice ? Get_Card_Accent_B_Colour() : Get_Card_Accent_A_Colour());
        EXPECT_EQ(Get_Card_Stat_Row_Color(T, S, 6), ice ? RGB(0, 0, 0) : Get_Card_Accent_B_Colour());
        EXPECT_EQ(Get_Card_Stat_Row_Color(T, S, 30), Get_Card_Plain_Colour());
        EXPECT_EQ(Get_Card_Stat_Row_Color(T, S, 0), Get_Card_Plain_Colour());
        EXPECT_EQ(Get_Card_Stat_Row_Color(T, S, 2), Get_Card_Heading_Colour());
        EXPECT_EQ(Get_Card_Stat_Row_Color(T, S, 3), Get_Card_Accent_B_Colour());
    }
    // The heading colour follows the dark text preference at the time of the call, so switching it
    // back restores the light variant at once.
    Set_User_Preference(PREFERENCE_DARK_TEXT, 1);
    EXPECT_EQ(Get_Card_Heading_Colour(), RGB(0x82, 0x1E, 0x1E));
    Set_User_Preference(PREFERENCE_DARK_TEXT, 0);
    EXPECT_EQ(Get_Card_Heading_Colour(), RGB(0xFF, 0xF9, 0x45));
}

// A line naming no club reads by its level: a league season (a club since erased) in the
// league colour with an empty club cell, a college one as any college line; a team byte
// above 35 other than none stays a college line whatever its level.
TEST_F(CardTexts, LinesNamingNoClubReadByTheirLevel) {
    // The accent colours expected below hold for this skin; the test before ends on "ice", where a
    // league line is black.
    Set_Skin_Name("earth");
    Put_Player(T, S, 1, POS_RB);
    const struct {
        TNUM team;
        int level;
        const char* club;
        bool college;
    } cases[] = {
        {NO_TEAM, 0, "", false}, {NO_TEAM, 3, "", false}, {NO_TEAM, -2, "JR", true},
        {0, 1, "AAA", false},    {38, 0, "", true},       {38, -4, "FR", true},
    };
    int year = 2000;
    for (const auto& c : cases) {
        // Each line gets its own year, which keeps them separate and in order, so case n can be
        // read at SEASON_FIRST_LINE + n. Club and level are then overwritten in the record.
        int line = Get_Or_Create_Season_Line(T, S, year++, T);
        ASSERT_GE(line, 0);
        Universe.season_lines[line].team = c.team;
        Universe.season_lines[line].level = c.level;
    }
    for (size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        int row = SEASON_FIRST_LINE + (int)n;
        std::string at = std::to_string(c.team) + "/" + std::to_string(c.level);
        char cell[CARD_TEXT_SIZE];
        Get_Card_Stat_Cell_Text(T, S, STAT_KIND_BACK, 1, row, cell);
        EXPECT_STREQ(cell, c.club) << at;
        EXPECT_EQ(Get_Card_Stat_Row_Color(T, S, row), c.college ? Get_Card_Accent_A_Colour() : Get_Card_Accent_B_Colour())
            << at;
    }
}

// Any vitals and any year, team or class of a season line: every cell of the block and the table stays within its
// buffer and reads nothing outside the records.
TEST_F(CardTexts, AnyValuesStayInBounds) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    const int values[] = {-2147483647 - 1, -100000, -5, -1, 0, 1, 15, 43, 255, 100000, 2147483647};
    Put_Player(T, S, 1, POS_QB);
    int line = Get_Or_Create_Season_Line(T, S, 1900, T);
    for (int value : values) {
        for (int vital = 1; vital < 30; ++vital)
            if (vital != VITAL_EXPERIENCE)
                Set_Player_Vital_Stat(T, S, vital, value);
        // Experience goes straight into the record, bypassing the setter used for the other
        // vitals, so the texts meet the extreme value itself.
        Universe.teams[T].players[S].vital_stats[VITAL_EXPERIENCE] = value;
        for (int stat = 0; stat < 20; ++stat)
            Set_Season_Line_Stat(line, stat, value % 100000);
        Universe.season_lines[line].level = value;
        Universe.season_lines[line].team = (TNUM)value;
        // Besides the club holding the player, the list covers free agents, the hall of fame, a
        // draft pool, a negative number and no team at all.
        for (TNUM team : {T, FREE_AGENT_TEAM, HALL_OF_FAME_TEAM, (TNUM)38, (TNUM)-5, (TNUM)NO_TEAM})
            for (int column = 0; column < CARD_INFO_COLUMNS; ++column)
                for (int row = 0; row < CARD_INFO_ROWS; ++row) {
                    char out[CARD_TEXT_SIZE];
                    Get_Player_Card_Text(column, row, team, S, out);
                    // The length must be below the buffer size, since the terminating zero needs a
                    // place too.
                    EXPECT_LT(std::strlen(out), (size_t)CARD_TEXT_SIZE);
                }
        // All eight layouts are applied to the same quarterback, so cells are also formatted for
        // kinds that do not match his position. The rows include many that have no season line
        // behind them.
        for (int kind = 0; kind < 8; ++kind)
            for (int column = 0; column < Get_Card_Stat_Column_Count(kind); ++column)
                for (int row = 0; row < 34; ++row) {
                    char out[CARD_TEXT_SIZE];
                    Get_Card_Stat_Cell_Text(T, S, kind, column, row, out);
                    EXPECT_LT(std::strlen(out), (size_t)CARD_TEXT_SIZE);
                }
    }
}
}  // namespace
