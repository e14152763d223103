// Reading a ratings file back: the export's layout round trip, identifiers by number or
// text, the duplicate warning and its way out, empty and out-of-range values, lines that
// name nobody or are cut off, and the season's path.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "import/ratings_file.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "reports/ratings_export.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
const char* const FILE_NAME = "ratings.csv";

// A row of the export's layout: 25 ratings in columns 7..31 from `first`, one more each,
// and Durability in column 32.
std::string Row(const std::string& id, int first, const std::string& durability = "55") {
    std::string line = id + ",T,First,Last,QB,QB";
    for (int n = 0; n < 25; ++n)
        line += "," + std::to_string(first + n);
    return line + "," + durability;
}

float Rating(int team, int slot, int rating) {
    return Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot))->ratings[rating];
}

void Set_Up_Rated_League() {
    Set_Up_Player_League(2);
    Put_Player(0, 0, 101, POS_QB);
    Put_Player(0, 1, 102, POS_WR);
    Put_Player(1, 0, 103, POS_K);
    Put_Player(FREE_AGENT_TEAM, 0, 104, POS_P);
    Set_Player_Database_ID(0, 1, "AbcdEf00");
    Set_Player_Database_ID(FREE_AGENT_TEAM, 0, "Zed01");
}
}  // namespace

TEST(RatingsFile, RowsByNumberOrTextAndTheirValues) {
    Logged_Lines log;
    Set_Up_Rated_League();
    Universe.teams[0].players[0].ratings[RATING_HEALTH] = 33.0f;
    Write_Whole_File(FILE_NAME, "PlayerID,header\n" + Row("101", 30) + "\n" + Row("abcdef00", 40) + "\n" +
                                    Row("999", 50) + "\n" + Row("", 50) + "\n" + Row("102x", 61) + "\n" +
                                    Row("Zed01", 70, "") + "\n" + Row("103", 20, "1500").substr(0, 40) + "\n" +
                                    "103,T,F,L,K,K,,1500.5,-2000" + std::string(23, ',') + "9");
    Clear_Headless_Messages();
    EXPECT_EQ(Load_Player_Ratings_File(0, FILE_NAME), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);  // the second row of player 102
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Warning: Duplicate Player ID found in Player Rating file:\n\n102");
    EXPECT_EQ(Rating(0, 0, RATING_HEALTH), 33.0f);  // Health is not in the file
    EXPECT_EQ(Rating(0, 0, RATING_ACCURACY), 30.0f);
    EXPECT_EQ(Rating(0, 0, RATING_PUNT_DISTANCE), 54.0f);
    EXPECT_EQ(Rating(0, 0, RATING_DURABILITY), 55.0f);
    // "102x" reads as the number 102, and that player's later row wins over the text one.
    EXPECT_EQ(Rating(0, 1, RATING_ACCURACY), 61.0f);
    EXPECT_EQ(Rating(FREE_AGENT_TEAM, 0, RATING_ACCURACY), 70.0f);
    EXPECT_EQ(Rating(FREE_AGENT_TEAM, 0, RATING_DURABILITY), 0.0f);  // a present empty field
    // The cut-off line is passed over; the last line (no line end) stores what it reads.
    EXPECT_EQ(Rating(1, 0, RATING_ACCURACY), 0.0f);
    EXPECT_EQ(Rating(1, 0, RATING_DISTANCE), 1500.5f);
    EXPECT_EQ(Rating(1, 0, RATING_CONTROL), -2000.0f);
    EXPECT_EQ(Rating(1, 0, RATING_DURABILITY), 9.0f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"fValue out of bounds in Set_Player_Rating(1,0,3,[1500.500000])",
                                                      "fValue out of bounds in Set_Player_Rating(1,0,4,[-2000.000000])"}));
    int cut_lines = 0;
    for (const std::string& line : log.Messages())
        cut_lines += line.rfind("Player ratings line of ", 0) == 0;
    EXPECT_EQ(cut_lines, 1);
    // Nobody was given the rows of the unknown and the empty identifier.
    EXPECT_EQ(Rating(0, 0, RATING_VISION), 38.0f);
}

// A value no float holds reaches no player as such: nan reads as 0 and an infinity (or a
// number beyond a float) is held at the stored ratings' bound of +-1000, as a loaded league
// holds it; a large finite value is stored as read. Each is logged.
TEST(RatingsFile, ValuesNoFloatHoldsAreHeld) {
    Logged_Lines log;
    Set_Up_Rated_League();
    const std::pair<const char*, float> cases[] = {
        {"inf", 1000.0f}, {"-inf", -1000.0f}, {"1e39", 1000.0f}, {"-1e39", -1000.0f},
        {"1e400", 1000.0f}, {"nan", 0.0f}, {"5000", 5000.0f},
    };
    std::string line = "101,T,F,L,QB,QB";
    for (const auto& c : cases)
        line += std::string(",") + c.first;
    line += std::string(25 - std::size(cases), ',') + ",55";
    Write_Whole_File(FILE_NAME, "PlayerID,header\n" + line + "\n");
    EXPECT_EQ(Load_Player_Ratings_File(0, FILE_NAME), 1);
    int rating = RATING_ACCURACY;
    for (const auto& c : cases)
        EXPECT_EQ(Rating(0, 0, rating++), c.second) << c.first;
    EXPECT_EQ(Rating(0, 0, RATING_DURABILITY), 55.0f);
    EXPECT_EQ(log.Errors().size(), std::size(cases));
}

TEST(RatingsFile, DuplicatesAreToldUntilIgnored) {
    Logged_Lines log;
    Set_Up_Rated_League();
    std::string twice = "h\n" + Row("101", 30) + "\n" + Row("101", 31) + "\n" + Row("101", 32) + "\n" +
                        Row("Zed01", 40) + "\n" + Row("zed01", 41) + "\n";
    Write_Whole_File(FILE_NAME, twice);
    Clear_Headless_Messages();
    EXPECT_EQ(Load_Player_Ratings_File(1, FILE_NAME), 1);
    ASSERT_EQ(Get_Headless_Messages().size(), 4u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Player Rating File");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Warning: Duplicate Player ID found in Player Rating file:\n\n101");
    EXPECT_EQ(Get_Headless_Messages()[1].text, "Warning: Duplicate Player ID found in Player Rating file:\n\n101");
    EXPECT_EQ(Get_Headless_Messages()[2].text, "Warning: Duplicate Player ID found in Player Rating file:\n\nzed01");
    EXPECT_EQ(Get_Headless_Messages()[3].caption, "Load Player Ratings");
    EXPECT_EQ(Get_Headless_Messages()[3].text, "Player ratings loaded from ratings.csv.");
    EXPECT_EQ(Rating(0, 0, RATING_ACCURACY), 32.0f);
    EXPECT_EQ(Rating(FREE_AGENT_TEAM, 0, RATING_ACCURACY), 41.0f);
    // "Ignore Duplicate IDs" at the first warning: no more for the rest of the file, and the
    // next load checks again.
    Clear_Headless_Messages();
    Queue_Message_Box_Answer(IDCANCEL);
    Load_Player_Ratings_File(0, FILE_NAME);
    EXPECT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Rating(0, 0, RATING_ACCURACY), 32.0f);
    Clear_Headless_Messages();
    Load_Player_Ratings_File(0, FILE_NAME);
    EXPECT_EQ(Get_Headless_Messages().size(), 3u);
}

TEST(RatingsFile, HeaderOnlyAndMissingFiles) {
    Logged_Lines log;
    Set_Up_Rated_League();
    Write_Whole_File(FILE_NAME, "PlayerID,1999_Team");
    Clear_Headless_Messages();
    EXPECT_EQ(Load_Player_Ratings_File(0, FILE_NAME), 1);
    EXPECT_EQ(Rating(0, 0, RATING_ACCURACY), 60.0f);
    EXPECT_EQ(Load_Player_Ratings_File(1, "nothing.csv"), 0);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_FALSE(Get_Headless_Progress().open);
}

TEST(RatingsFile, TheSeasonsFolder) {
    Logged_Lines log;
    struct Case {
        int year, replay;
        const char* path;
    } cases[] = {
        {1995, 1, "Input/Ratings/Replay/1995_Player_Ratings.csv"},
        {1995, 0, "Input/Ratings/Simulation/1995_Player_Ratings.csv"},
        {2019, 1, "Input/Ratings/Replay/2019_Player_Ratings.csv"},
        {2020, 1, "Input/Ratings/Simulation/2020_Player_Ratings.csv"},
    };
    for (const Case& c : cases) {
        Set_Up_Rated_League();
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year - 1);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
        Set_Universe_Short(82, c.replay);
        std::filesystem::create_directories(std::filesystem::path(c.path).parent_path());
        Write_Whole_File(c.path, "h\n" + Row("101", 70) + "\n");
        EXPECT_EQ(Load_Season_Player_Ratings(0), 1) << c.path;
        EXPECT_EQ(Rating(0, 0, RATING_ACCURACY), 70.0f) << c.path;
        std::filesystem::remove(c.path);
    }
}

TEST(RatingsFile, AnExportReadsBackToItsWholeNumbers) {
    Logged_Lines log;
    Set_Up_Rated_League();
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);  // rows without an identifier are written too
    for (int rating = 1; rating < NUMBER_OF_RATINGS; ++rating)
        Universe.teams[0].players[1].ratings[rating] = 40.75f + rating;
    EXPECT_EQ(Export_Player_Ratings_File(ALL_POSITIONS, 2020), 4);
    for (int rating = 1; rating < NUMBER_OF_RATINGS; ++rating)
        Universe.teams[0].players[1].ratings[rating] = 25.0f;
    EXPECT_EQ(Load_Player_Ratings_File(0, "Output/Ratings/2020_Player_Ratings.csv"), 1);
    for (int rating = 1; rating < NUMBER_OF_RATINGS; ++rating)
        EXPECT_EQ(Rating(0, 1, rating), static_cast<float>(40 + rating)) << rating;
}
