// Player identity and invented seasons: average sizes by era, heights and weights,
// birthdays that keep the age, identifiers (with the late-league stage that must still
// find a usable one), uniform numbers by position, colleges, and the college seasons a
// prospect arrives with; the size score and fullback grade, and the fullback conversion of
// an old league file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "league/after_load.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/rating_estimates.h"
#include "league/ratings.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "players/name_pools.h"
#include "players/player_identity.h"
#include "players/season_history.h"
#include "tests/support/planted_draws.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

TEST(NamePools, ShuffleTakesTheTopDrawAsTheLastSlot) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "names");
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "N" + std::to_string(i) + "\n";
    Write_Whole_File(dir.File("names/first.txt"), text);
    Set_Up_Player_League(1);
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, 100);
    // No lines skipped; then the shuffle's first draw is the top one (slot 100, past the
    // pool: the last slot) and every later draw names its own slot.
    std::vector<uint32_t> draws(100, 0);
    draws.push_back(TOP_DRAW);
    for (int j = 1; j < 100; ++j)
        draws.push_back(Draw_For(j, 100));
    Plant_Draws(draws);
    Load_First_Name_Pool();
    char name[FIRST_NAME_SIZE];
    ASSERT_TRUE(Pop_First_Name(name));
    EXPECT_STREQ(name, "N99");
    for (int i = 1; i < 99; ++i)
        ASSERT_TRUE(Pop_First_Name(name));
    ASSERT_TRUE(Pop_First_Name(name));
    EXPECT_STREQ(name, "N0");
}

namespace {
// The first-name pool refilled from text with no line skipped and no slot exchanged, so
// it pops the file's lines in order; the names popped until it runs out.
std::vector<std::string> Pool_In_File_Order(const Scoped_Work_Dir& dir, const std::string& text, int lines) {
    Write_Whole_File(dir.File("names/first.txt"), text);
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, lines);
    std::vector<uint32_t> draws(100, 0);
    for (int j = 0; j < 100; ++j)
        draws.push_back(Draw_For(j, 100));
    Plant_Draws(draws);
    Load_First_Name_Pool();
    std::vector<std::string> names;
    char name[FIRST_NAME_SIZE];
    while (Pop_First_Name(name))
        names.push_back(name);
    return names;
}
}  // namespace

TEST(NamePools, LinesAreCutToTheSlotAndAChangedFileIsReadAgain) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "names");
    Set_Up_Player_League(1);
    const struct {
        const char* text;
        int lines;
        std::vector<std::string> names;
    } cases[] = {
        {"Bartholomew-James\r\nAl\r\n", 3, {"Bartholomew", "Al"}},
        {"A\n\nC", 3, {"A", "C"}},    // an empty line gives an empty slot; the last needs no line end
        {"A\nB\nC\n", 0, {"A", "B", "C"}},  // no stored count: the file is counted
        {"", 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pool_In_File_Order(dir, c.text, c.lines), c.names) << c.text;
}

// A list of one line of 4 MB (and a stored count far past the lines) costs a refill no more
// than the shipped list: each refill used to read the whole line again, and to skip
// billions of lines past the end of the file one read at a time.
TEST(NamePools, ALongLineOrAHugeCountIsCheap) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "names");
    Set_Up_Player_League(1);
    Write_Whole_File(dir.File("names/first.txt"), std::string(4 << 20, 'x'));
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, 1);
    Seed_Random_Number(5);
    auto start = std::chrono::steady_clock::now();
    char name[FIRST_NAME_SIZE];
    for (int refill = 0; refill < 1000; ++refill) {
        Load_First_Name_Pool();
        ASSERT_TRUE(Pop_First_Name(name));
        EXPECT_STREQ(name, "xxxxxxxxxxx");
    }
    Write_Whole_File(dir.File("names/first.txt"), "Ann\nBea\nCy\n");
    Set_User_Preference(PREFERENCE_FIRST_NAME_LINES, INT32_MAX);
    Load_First_Name_Pool();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 5.0);
}

TEST(PlayerIdentity, AverageSizesFollowTheEra) {
    Set_Up_Player_League(1);
    struct Case {
        int year, position;
        uint32_t tenths_draw;
        int height, weight;
    } cases[] = {
        {1960, 5, Draw_For(5, 10), 77, 255},  // 76.6 inches: one more inch on a draw below 6
        {1960, 5, Draw_For(6, 10), 76, 255},
        {2020, 6, 0, 76, 320},                // 75.9 after 2006
        {1990, 0, TOP_DRAW, 74, 216},         // 74.7; the top draw reads 10, below nothing
    };
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.year);
        Plant_Draws({c.tenths_draw});
        EXPECT_EQ(Get_Average_Height(c.position), c.height) << c.year << " " << c.position;
        EXPECT_EQ(Get_Average_Weight(c.position), c.weight) << c.year << " " << c.position;
    }
    EXPECT_EQ(Get_Average_Height(15), 0);
    EXPECT_EQ(Get_Average_Weight(15), 0);
}

TEST(PlayerIdentity, HeightWeightAndBirthday) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 5);
    // A tackle of 2020: 77.8 inches; four draws of 0 and the tenths draw of 0 give 78.
    Plant_Draws({0, 0, 0, 0, 0});
    int height = Get_Random_Player_Height(5);
    EXPECT_EQ(height, 78);
    Set_Player_Vital_Stat(0, 0, VITAL_HEIGHT, 80);
    // 315 x 80/78 x 80/78 = 331, with no spread from two equal draws.
    Plant_Draws({0, Draw_For(35, 70), Draw_For(35, 70)});
    EXPECT_EQ(Get_Random_Player_Weight(0, 0), 331);

    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, 19980101);
    for (int day : {0, 250, 364}) {
        Plant_Draws({Draw_For(day, 365)});
        Assign_Random_Birthday(0, 0);
        EXPECT_EQ(Get_Player_Age(0, 0), 22) << day;
    }
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE), 19971231) << "a December birthday falls a year earlier";
}

TEST(PlayerIdentity, IdentifiersStayUsableInALongLeague) {
    Set_Up_Player_League(2);
    // Season 60, team 1, slot 7: every byte of the first stage taken. The second stage's
    // products pass 2^31 from season 52 on, so the last stage must find the identifier.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 60);
    int64_t base = 60 * 10000 + 1 * 100 + 7 + 10101;
    for (int b = 0; b < 256; ++b)
        Put_Player(FREE_AGENT_TEAM + b / 100, b % 100, static_cast<int>(base * 256 + b), 4);
    Rebuild_Player_Lookup_Tables();
    int id = Generate_Player_ID(1, 7);
    EXPECT_GT(id, 0);
    EXPECT_LT(id, 1 << 28);
    EXPECT_FALSE(Find_Player_By_ID(nullptr, id));
}

TEST(PlayerIdentity, UniformNumbersByPosition) {
    Set_Up_Player_League(1);
    struct Range {
        int position, low, high;
    } ranges[] = {{0, 1, 19}, {5, 60, 79}, {6, 60, 79}, {13, 1, 19}, {12, 20, 49}};
    for (const Range& r : ranges)
        for (int i = 0; i < 200; ++i) {
            int number = Get_Random_Uniform_Number(r.position);
            EXPECT_GE(number, r.low) << r.position;
            EXPECT_LE(number, r.high) << r.position;
        }
    Plant_Draws({Draw_For(8, 99)});
    EXPECT_EQ(Get_Random_Uniform_Number(13), 19) << "r = 9: the kicker's 10..19 band";

    Put_Player(0, 0, 1, 13);
    EXPECT_EQ(Is_Uniform_Number_Taken(0, 0), 1) << "0 is never free";
    Get_Player_Record(0, 0)->uniform_number = 7;
    EXPECT_EQ(Is_Uniform_Number_Taken(0, 7), 1);
    EXPECT_EQ(Is_Uniform_Number_Taken(0, 8), 0);
    Put_Player(0, 1, 2, 13);
    Plant_Draws({Draw_For(14, 99), Draw_For(15, 99)});
    Assign_Uniform_Number(0, 1);
    EXPECT_EQ(Get_Player_Record(0, 1)->uniform_number, 8) << "7 taken, the next draw";
    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 3, 13);
    Assign_Uniform_Number(FIRST_DRAFT_POOL_TEAM, 0);
    EXPECT_EQ(Get_Player_Record(FIRST_DRAFT_POOL_TEAM, 0)->uniform_number, 0) << "no number before the draft";
}

TEST(PlayerIdentity, CollegesFavourTheProminent) {
    Set_Up_Player_League(1);
    char name[COLLEGE_SIZE];
    Get_College_Name(-4, name);
    EXPECT_STREQ(name, "Florida State");
    Get_College_Name(120, name);
    EXPECT_STREQ(name, "Wesleyan University");
    Get_College_Name(500, name);
    EXPECT_STREQ(name, "Wesleyan University");
    for (int i = 0; i < NUMBER_OF_COLLEGES; ++i)
        EXPECT_NE(COLLEGE_NAMES[i][0], '\0') << i;
    Put_Player(0, 0, 1, 0);
    Plant_Draws({Draw_For(40, 121), Draw_For(5, 121)});
    Assign_Random_College(0, 0);
    Get_Player_College(0, 0, name);
    EXPECT_STREQ(name, "Texas A+M") << "the smaller of the two draws";
}

namespace {
struct Build {
    int weight, previous_yards, career_rushes, career_yards, projected_starts;
};

void Give_Build(TNUM team, int slot, const Build& b) {
    INDEX s = static_cast<INDEX>(slot);
    Set_Player_Vital_Stat(team, s, VITAL_WEIGHT, b.weight);
    Set_Player_Stat(team, s, SEASON_PREVIOUS, 8, b.previous_yards);
    Set_Player_Stat(team, s, SEASON_CAREER, 7, b.career_rushes);
    Set_Player_Stat(team, s, SEASON_CAREER, 8, b.career_yards);
    Set_Player_Stat(team, s, SEASON_PROJECTION, 1, b.projected_starts);
}

void Give_Grade_Ratings(TNUM team, int slot, float blocking, float receiving, int uniform) {
    INDEX s = static_cast<INDEX>(slot);
    Set_Player_Rating(team, s, blocking, RATING_RUN_BLOCKING);
    Set_Player_Rating(team, s, receiving, RATING_RECEIVING);
    Get_Player_Record(team, s)->uniform_number = static_cast<uint8_t>(uniform);
}
}  // namespace

TEST(FullbackGrade, SizeScoreAndGrade) {
    Set_Up_Player_League(1);
    struct Size_Case {
        Build build;
        int start_year, size;
    } sizes[] = {
        {{240, 0, 0, 0, 0}, 2020, 65},        // 25 + 10 + 30
        {{260, 0, 0, 0, 0}, 2020, 72},        // 75 pulled halfway to 70
        {{180, 0, 0, 0, 0}, 2020, 35},        // not below 30
        {{160, 0, 0, 0, 0}, 2020, 27},        // 25 pulled halfway to 30
        {{240, 1000, 250, 1000, 16}, 1985, 62},  // 15 - 25 + 10 + 32 + 30, no era scaling
        {{240, 1000, 250, 1000, 16}, 2020, 22},  // 62 x 6250 / 26250 = 15, pulled to 22
        {{240, 200, 50, 250, 0}, 2020, 60},   // min(15, 200 / 40) + 15 + 10 + 30
        {{240, 0, 100, 4200, 0}, 2020, 50},   // 400 - 4200 / 10 clamped to -15
    };
    for (const Size_Case& c : sizes) {
        Put_Player(0, 0, 1, 1);
        Give_Build(0, 0, c.build);
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.start_year);
        EXPECT_EQ(Get_Player_Size_Score(0, 0), c.size) << c.build.weight << " " << c.start_year;
    }
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);

    // With size 65: g = 3 (blocking - 70) + 65, f = g x 140 / (receiving + 70).
    struct Grade_Case {
        float blocking, receiving;
        int uniform, grade;
    } grades[] = {
        {70.9f, 70, 22, 65},  // ratings truncated
        {70, 60, 22, 70},     // 9100 / 130
        {70, 62, 22, 69},     // 9100 / 132 = 68.9
        {60, 60, 22, 38},     // 4900 / 130 = 37.7
        {60, 60, 40, 76},     // a fullback's number: 38 x 40 / 20
        {60, 60, 29, 38},
        {60, 60, 50, 38},
        {80, 50, 22, 95},     // 111 pulled halfway to 80
        {20, 99, 22, 0},      // -95 pulled to -37, then 0
    };
    for (const Grade_Case& c : grades) {
        Put_Player(0, 0, 1, 1);
        Give_Build(0, 0, {240, 0, 0, 0, 0});
        Give_Grade_Ratings(0, 0, c.blocking, c.receiving, c.uniform);
        EXPECT_EQ(Get_Player_Return_Grade(0, 0), c.grade) << c.blocking << " " << c.receiving << " " << c.uniform;
    }
}

TEST(FullbackGrade, OldFilesGetTheirFullbacks) {
    // Old codes: 0 QB, 1 RB, 2 TE ... 13 P. Grades as in the table above.
    struct Player_Case {
        int slot, position;
        float blocking, receiving;
        int uniform, converted;
    } players[] = {
        {0, 0, 80, 50, 12, 0},   // a quarterback who would grade 95 stays a quarterback
        {1, 1, 70, 60, 33, 2},   // grade over 69
        {2, 1, 70, 62, 22, 1},   // grade 69 stays a running back
        {3, 2, 80, 50, 85, 3},   // tight end
        {4, 13, 60, 60, 5, 14},  // punter
    };
    for (int version : {6539, 6540}) {
        Set_Up_Player_League(1);
        for (const Player_Case& c : players) {
            Put_Player(0, c.slot, 100 + c.slot, c.position);
            Give_Build(0, c.slot, {240, 0, 0, 0, 0});
            Give_Grade_Ratings(0, c.slot, c.blocking, c.receiving, c.uniform);
        }
        Put_Player(FREE_AGENT_TEAM, 0, 200, 1);
        Give_Build(FREE_AGENT_TEAM, 0, {240, 0, 0, 0, 0});
        Give_Grade_Ratings(FREE_AGENT_TEAM, 0, 70, 60, 33);
        Run_File_After_Load_Steps(version);
        // The later steps set the depth charts, which reorder the rosters: find each player.
        auto position_of = [](int id) {
            uint16_t location = 0;
            EXPECT_TRUE(Find_Player_By_ID(&location, id)) << id;
            return Get_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location), VITAL_POSITION);
        };
        for (const Player_Case& c : players)
            EXPECT_EQ(position_of(100 + c.slot), version < 6540 ? c.converted : c.position)
                << "slot " << c.slot << " of a file of " << version;
        EXPECT_EQ(position_of(200), version < 6540 ? 2 : 1) << "free agents too";
    }
}

TEST(SeasonHistory, CollegeSeasonsOfAProspect) {
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2021);
    struct Case {
        int experience, seasons;
    } cases[] = {{-1, 4}, {-3, 2}, {-4, 1}, {0, 4}};
    int slot = 0;
    for (const Case& c : cases) {
        INDEX s = static_cast<INDEX>(slot++);
        Put_Player(FIRST_DRAFT_POOL_TEAM, s, 10 + s, 0);
        Reset_Player_Season_Line_Links(FIRST_DRAFT_POOL_TEAM, s);
        Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, s, VITAL_EXPERIENCE, c.experience);
        Generate_Player_Season_History(FIRST_DRAFT_POOL_TEAM, s, 1);
        ASSERT_EQ(Count_Player_Season_Lines(FIRST_DRAFT_POOL_TEAM, s), c.seasons) << c.experience;
        for (int k = 0; k < c.seasons; ++k) {
            int line = Get_Player_Season_Line(FIRST_DRAFT_POOL_TEAM, s, k);
            EXPECT_EQ(Universe.season_lines[line].year, 2021 - c.seasons + k + 1);
            EXPECT_EQ(Universe.season_lines[line].level, k - c.seasons) << "the class number";
            EXPECT_EQ(Universe.season_lines[line].team, NO_TEAM);
        }
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(Get_Player_Stat(FIRST_DRAFT_POOL_TEAM, s, SEASON_CURRENT, i), 0) << "the work row is left empty";
    }
    Put_Player(FREE_AGENT_TEAM, 0, 2, 0);
    Reset_Player_Season_Line_Links(FREE_AGENT_TEAM, 0);
    Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_EXPERIENCE, -1);
    Generate_Player_Season_History(FREE_AGENT_TEAM, 0, 1);
    EXPECT_EQ(Count_Player_Season_Lines(FREE_AGENT_TEAM, 0), 0) << "a free agent keeps no college lines";
}

TEST(SeasonHistory, StatisticsFromRatings) {
    Set_Up_Player_League(1);
    // A quarterback with Accuracy 80 and G = 10 (ten starts) throws 317 passes.
    Put_Player(0, 0, 1, 0);
    Set_Player_Rating(0, 0, 80.0f, 2);
    Generate_Season_Stats_From_Ratings(0, 0, 10, 10, 0);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 2), 317);
    EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 3), 221) << "(80/300 + 0.43) x 317.6";
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 0, 2), 80.0f) << "the offset comes off again";

    // A lineman's line holds nothing but returns; the shift is undone as the accessor
    // reads it, so a rating taken below 20 comes back higher.
    Put_Player(0, 1, 2, 5);
    Set_Player_Rating(0, 1, 22.0f, 9);
    Generate_Season_Stats_From_Ratings(0, 1, 10, 10, -12);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Get_Player_Stat(0, 1, SEASON_CURRENT, i), 0) << i;
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 1, 9), 32.0f);

    // Every game missed: the variation turns every statistic to 0.
    Put_Player(0, 2, 3, 4);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 10, 40);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 11, 500);
    Randomize_Generated_Stat_Line(0, 2, 0);
    EXPECT_EQ(Get_Player_Stat(0, 2, SEASON_CURRENT, 10), 0);
    EXPECT_EQ(Get_Player_Stat(0, 2, SEASON_CURRENT, 11), 0);
}

TEST(SeasonHistory, ValidationByGroup) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 5);
    const int line[][2] = {{10, 10}, {11, 97}, {14, 2}, {15, 70}, {16, 1}, {17, -3}, {18, 5}, {19, 1}};
    for (const auto& s : line)
        Set_Player_Stat(0, 0, SEASON_CURRENT, s[0], s[1]);
    Validate_Generated_Stat_Line(0, 0);
    struct Expect {
        int stat, value;
    } expected[] = {{11, 90}, {15, 62}, {16, 0}, {17, 0}, {18, 0}, {19, 0}};
    for (const Expect& e : expected)
        EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, e.stat), e.value) << e.stat;

    Put_Player(0, 1, 2, 13);
    Set_Player_Stat(0, 1, SEASON_CURRENT, 10, 4);
    Set_Player_Stat(0, 1, SEASON_CURRENT, 11, 6);
    Validate_Generated_Stat_Line(0, 1);
    EXPECT_EQ(Get_Player_Stat(0, 1, SEASON_CURRENT, 11), 4) << "no more made than tried";

    Put_Player(0, 2, 3, 10);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 4, -2);
    Set_Player_Stat(0, 2, SEASON_CURRENT, 11, 3);
    Validate_Generated_Stat_Line(0, 2);
    EXPECT_EQ(Get_Player_Stat(0, 2, SEASON_CURRENT, 4), 0);
    EXPECT_EQ(Get_Player_Stat(0, 2, SEASON_CURRENT, 10), 3);
}

// Each college season's share of the games started is its participation level (the last
// seasons of 10, 60, 110, 130) moved by U(20) - U(20) and kept in 0..100; the games
// played are 12 + U(2) less U(6) + U(6) - U(6) - U(6) - U(6) missed, kept in 0..the
// team's games. A tackle draws nothing else but the line's variation (36 draws).
TEST(SeasonHistory, ParticipationFeedsTheStarts) {
    struct Season {
        int more_games, missed[5], more, less;
        int games, starts;
    };
    struct Case {
        const char* what;
        int experience;
        std::vector<Season> seasons;
    } cases[] = {
        {"four seasons at their levels", -1,
         {{0, {0, 0, 0, 0, 0}, 0, 0, 12, 1}, {0, {0, 0, 0, 0, 0}, 0, 0, 12, 7},
          {0, {0, 0, 0, 0, 0}, 0, 0, 12, 12}, {0, {0, 0, 0, 0, 0}, 0, 0, 12, 12}}},
        {"three seasons, moved", -2,
         {{1, {5, 5, 0, 0, 0}, 10, 0, 3, 2}, {0, {0, 0, 5, 5, 5}, 0, 19, 12, 11}, {0, {5, 5, 0, 0, 0}, 19, 0, 2, 2}}},
        {"the last season only, 8 of 13 played", -4, {{1, {5, 5, 5, 0, 0}, 0, 19, 8, 8}}},
        {"every game missed (two top draws of U(6))", -4, {{0, {6, 6, 0, 0, 0}, 0, 19, 0, 0}}},
    };
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2021);
    int id = 100;
    for (const Case& c : cases) {
        Put_Player(FIRST_DRAFT_POOL_TEAM, 0, id++, POS_T);
        Reset_Player_Season_Line_Links(FIRST_DRAFT_POOL_TEAM, 0);
        Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_EXPERIENCE, c.experience);
        std::vector<uint32_t> draws;
        for (const Season& s : c.seasons) {
            draws.push_back(Draw_For(s.more_games, 2));
            for (int m : s.missed)
                draws.push_back(Draw_For(m, 6));
            draws.push_back(Draw_For(s.more, 20));
            draws.push_back(Draw_For(s.less, 20));
            draws.insert(draws.end(), 36, 0);
        }
        Plant_Draws(draws);
        Generate_Player_Season_History(FIRST_DRAFT_POOL_TEAM, 0, 1);
        ASSERT_EQ(Count_Player_Season_Lines(FIRST_DRAFT_POOL_TEAM, 0), static_cast<int>(c.seasons.size())) << c.what;
        for (size_t k = 0; k < c.seasons.size(); ++k) {
            int line = Get_Player_Season_Line(FIRST_DRAFT_POOL_TEAM, 0, static_cast<int>(k));
            EXPECT_EQ(Get_Season_Line_Stat(line, SEASON_STAT_GAMES), c.seasons[k].games) << c.what << ", season " << k;
            EXPECT_EQ(Get_Season_Line_Stat(line, SEASON_STAT_GAMES_STARTED), c.seasons[k].starts)
                << c.what << ", season " << k;
        }
    }
}

// The variation of a generated line: x (v + 1000) / round(16,000 / games played), v =
// U(200) - U(200) per mille, damped to v x 35 / (2x + 3) below 32; a kicker's and punter's
// longest kicks take half the change over 1000, a kicker's tries and kicks five times
// the change over twice the divisor.
TEST(SeasonHistory, RandomVariationOfALine) {
    struct Case {
        const char* what;
        int position, stat, value, games, up, down;
        int result;
    } cases[] = {
        {"a full season, +10%", POS_RB, SEASON_STAT_RUSHING_YARDS, 1000, 16, 150, 50, 1100},
        {"a full season, -19.9%", POS_RB, SEASON_STAT_RUSHING_YARDS, 1000, 16, 0, 199, 801},
        {"twelve games played", POS_RB, SEASON_STAT_RUSHING_YARDS, 1000, 12, 0, 0, 750},
        {"a small count varies less in proportion", POS_RB, SEASON_STAT_RUSHING_TOUCHDOWNS, 10, 16, 100, 0, 12},
        {"nothing stays nothing", POS_RB, SEASON_STAT_RECEPTIONS, 0, 16, 199, 0, 0},
        {"games and starts do not vary", POS_RB, SEASON_STAT_GAMES, 10, 16, 199, 0, 10},
        {"a kicker's tries", POS_K, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2, 40, 16, 20, 0, 22},
        {"a kicker's few tries", POS_K, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1, 10, 16, 100, 0, 9},
        {"a kicker's longest field goal", POS_K, SEASON_STAT_LONGEST_FIELD_GOAL, 50, 12, 100, 0, 53},
        {"a punter's longest punt", POS_P, SEASON_STAT_LONGEST_PUNT, 60, 16, 100, 0, 63},
        {"a punter's yards", POS_P, SEASON_STAT_PUNT_YARDS, 2000, 16, 100, 0, 2200},
    };
    Set_Up_Player_League(1);
    for (const Case& c : cases) {
        Put_Player(0, 0, 1, c.position);
        Clear_Player_Season_Stats(0, 0, SEASON_CURRENT);
        Set_Player_Stat(0, 0, SEASON_CURRENT, c.stat, c.value);
        // Two draws for each statistic from 2 on; the chosen ones for this statistic.
        std::vector<uint32_t> draws(36, 0);
        if (c.stat >= 2) {
            draws[2 * (c.stat - 2)] = Draw_For(c.up, 200);
            draws[2 * (c.stat - 2) + 1] = Draw_For(c.down, 200);
        } else {
            draws[0] = Draw_For(c.up, 200);
        }
        Plant_Draws(draws);
        Randomize_Generated_Stat_Line(0, 0, c.games);
        EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, c.stat), c.result) << c.what;
    }
}

// A tight end's three and a receiver's five rush tries: each a carry when U(300) falls
// below his rushing skill (60 with every rating at 60, 48 in a class 12 points lower),
// worth U(25) - 6 yards.
TEST(SeasonHistory, RushTriesOfTightEndsAndReceivers) {
    struct Case {
        const char* what;
        int position, offset;
        std::vector<int> draws;  // U(300), and U(25) after each carry
        int rushes, yards;
    } cases[] = {
        {"tight end", POS_TE, 0, {59, 24, 60, 0, 0}, 2, 12},
        {"receiver", POS_WR, 0, {0, 10, 299, 59, 6, 60, 60}, 2, 4},
        {"receiver of an early class", POS_WR, -12, {47, 0, 48, 48, 48, 48}, 1, -6},
    };
    Set_Up_Player_League(1);
    for (const Case& c : cases) {
        Put_Player(0, 0, 1, c.position);
        Clear_Player_Season_Stats(0, 0, SEASON_CURRENT);
        std::vector<uint32_t> draws;
        bool carry = false;
        for (int d : c.draws) {
            draws.push_back(Draw_For(d, carry ? 25 : 300));
            carry = !carry && d < 60 + c.offset;
        }
        Plant_Draws(draws);
        Generate_Season_Stats_From_Ratings(0, 0, 10, 10, c.offset);
        EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, SEASON_STAT_RUSHES), c.rushes) << c.what;
        EXPECT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, SEASON_STAT_RUSHING_YARDS), c.yards) << c.what;
    }
}
