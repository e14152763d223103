// The season simulator on a small league played by the stand-in engine: a simulated
// season is the season played directly, runs add up in "Simulator.dat" and leave the
// league as it was, a stop ends the run, the results file of any size, the progress
// totals, and the two reports from records the test writes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontoffice/team_finance_model.h"
#include "import/season_simulator.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "league/universe.h"
#include "players/name_pools.h"
#include "season/new_season.h"
#include "season/season_driver.h"
#include "season/season_rules.h"
#include "tools/fixture_league.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"

namespace {
constexpr int TEAMS = 32;

SIMULATOR_DAT Read_Record() {
    SIMULATOR_DAT record;
    Read_Simulator_Data(&record);
    return record;
}

void Write_Record(const SIMULATOR_DAT& record) {
    Write_Whole_File(SIMULATOR_FILE_NAME, std::string(reinterpret_cast<const char*>(&record), sizeof record));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The season played straight through with the run's settings, tallied as a record.
SIMULATOR_DAT Play_Season_Directly() {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 1);
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 0);
    Mark_Active_Teams();
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    Play_Weeks(22);
    Play_Weeks(22);
    SIMULATOR_DAT r{};
    r.seasons = 1;
    for (int t = 0; t < TEAMS; ++t) {
        r.wins[t] = Get_Team_Current_Wins(t);
        r.losses[t] = Get_Team_Current_Losses(t);
        r.games[t] = Get_Team_Games_Played(t);
        for (int g = 0; g < NUMBER_OF_GAME_RECORDS; ++g) {
            const GAME_STRUCTURE* game = Get_Game_Record(g);
            for (int side = 0; side < 2; ++side)
                if ((side == 0 ? game->visitor : game->home) == t) {
                    r.points_scored[t] += game->score[side];
                    r.points_allowed[t] += game->score[1 - side];
                }
        }
        int outcome = Get_Team_Season_Outcome(t);
        if (outcome >= 6)
            ++r.outcomes[t][outcome];
        if (outcome >= 4)
            ++r.outcomes[t][4];
        static const int BY_PLACE[] = {5, 3, 2, 1};
        int place = Get_Team_Division_Standing(t);
        ++r.outcomes[t][place >= 0 && place < 4 ? BY_PLACE[place] : 0];
        r.revenue[t] = Get_Team_Financial_Stat(t, 82);
        r.profit[t] = Get_Team_Financial_Stat(t, 84);
        r.attendance[t] = Get_Team_Financial_Stat(t, 92);
    }
    return r;
}

SIMULATOR_DAT Times(SIMULATOR_DAT r, int k) {
    r.seasons *= k;
    for (int t = 0; t < SIMULATOR_TEAMS; ++t) {
        for (int o = 0; o < SIMULATOR_OUTCOMES; ++o)
            r.outcomes[t][o] *= k;
        r.games[t] *= k, r.wins[t] *= k, r.losses[t] *= k;
        r.points_scored[t] *= k, r.points_allowed[t] *= k;
        r.revenue[t] *= k, r.profit[t] *= k, r.attendance[t] *= k;
    }
    return r;
}

void Expect_Same_Record(const SIMULATOR_DAT& got, const SIMULATOR_DAT& want) {
    EXPECT_EQ(got.seasons, want.seasons);
    for (int t = 0; t < SIMULATOR_TEAMS; ++t) {
        EXPECT_EQ(got.wins[t], want.wins[t]) << t;
        EXPECT_EQ(got.losses[t], want.losses[t]) << t;
        EXPECT_EQ(got.games[t], want.games[t]) << t;
        EXPECT_EQ(got.points_scored[t], want.points_scored[t]) << t;
        EXPECT_EQ(got.points_allowed[t], want.points_allowed[t]) << t;
        for (int o = 0; o < SIMULATOR_OUTCOMES; ++o)
            EXPECT_EQ(got.outcomes[t][o], want.outcomes[t][o]) << t << " outcome " << o;
        EXPECT_EQ(got.revenue[t], want.revenue[t]) << t;
        EXPECT_EQ(got.profit[t], want.profit[t]) << t;
        EXPECT_EQ(got.attendance[t], want.attendance[t]) << t;
    }
    EXPECT_EQ(std::memcmp(got.tally_markers, want.tally_markers, sizeof got.tally_markers), 0);
}

// Gives the stop command at the first game of week `week` of simulated season `season`.
int stop_season = -1, stop_week = -1;
void Stop_When_Due() {
    if (Get_Simulated_Season_Index() == stop_season && Get_Week_Index() >= stop_week) {
        stop_season = -1;
        Stop_Simulation_After_This_Week();
    }
}

// A fixture league with full rosters at the start of its 2019 season.
void Make_League_With_Rosters() {
    for (const char* name : {"names/first.txt", "names/last.txt"}) {
        std::filesystem::create_directories(std::filesystem::path(name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / name, name);
    }
    Fixture_Options options;
    options.teams = TEAMS;
    options.seed = 2;
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Apply_Season_Rules();
    Start_Season(0);
}

class Season_Simulator : public ::testing::Test {
protected:
    void SetUp() override {
        Make_League_With_Rosters();
        Install_Quick_Engine();
        Clear_Headless_Messages();
    }
    void TearDown() override { Install_Shell_Services(Shell_Services{}); }
    Scoped_Work_Dir dir_;
};
}  // namespace

size_t First_Difference(const UNIVERSE_DATA& a) {
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&Universe);
    for (size_t i = 0; i < sizeof(UNIVERSE_DATA); ++i)
        if (x[i] != y[i])
            return i;
    return sizeof(UNIVERSE_DATA);
}

// One simulated season is that season played directly from the same state and random
// numbers; a second run of the same adds the same again; the league, the human team and
// the settings come back as they were, and the auto-save file is never written.
TEST_F(Season_Simulator, SimulatedSeasonIsThatSeasonPlayedAndRunsAddUp) {
    Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    Set_User_Preference(PREFERENCE_AUTO_SAVE, 1);
    auto before = std::make_unique<UNIVERSE_DATA>(Universe);
    // The name pools are filled by the first season's new players: the run puts them back
    // with the league, so the season played directly afterwards starts where it did.
    NAME_POOLS pools_before, pools_after;
    Get_Name_Pools(&pools_before);
    Seed_Random_Number(41);
    Run_Season_Simulator(1);
    EXPECT_EQ(First_Difference(*before), sizeof(UNIVERSE_DATA)) << "the league came back changed";
    Get_Name_Pools(&pools_after);
    EXPECT_EQ(std::memcmp(&pools_before, &pools_after, sizeof pools_before), 0) << "the name pools came back changed";
    SIMULATOR_DAT simulated = Read_Record();
    Seed_Random_Number(41);
    SIMULATOR_DAT season = Play_Season_Directly();
    std::memcpy(static_cast<void*>(&Universe), before.get(), sizeof(UNIVERSE_DATA));
    Set_Name_Pools(pools_before);
    ASSERT_GT(season.wins[0] + season.losses[0], 0);
    ASSERT_GT(season.revenue[0], 0);
    Expect_Same_Record(simulated, season);
    Seed_Random_Number(41);
    Run_Season_Simulator(1);
    EXPECT_EQ(First_Difference(*before), sizeof(UNIVERSE_DATA)) << "the league came back changed";
    Expect_Same_Record(Read_Record(), Times(season, 2));
    EXPECT_FALSE(std::filesystem::exists(dir_.File(AUTO_SAVE_NAME))) << "a run auto-saved";
    EXPECT_EQ(Lines(Read_Whole_File(dir_.File("Simulator.txt")))[0], "2 SEASONS SIMULATED");
    EXPECT_EQ(Lines(Read_Whole_File(dir_.File("Simulator.csv")))[0], "2 SEASONS SIMULATED");
}

TEST_F(Season_Simulator, StopEndsTheRunWithoutCountingTheSeasonUnderWay) {
    Shell_Services services;
    services.pump_messages = Stop_When_Due;
    Install_Shell_Services(services);
    stop_season = 2;
    stop_week = 1;
    auto before = std::make_unique<UNIVERSE_DATA>(Universe);
    Run_Season_Simulator(5);
    EXPECT_EQ(Read_Record().seasons, 2);
    EXPECT_EQ(First_Difference(*before), sizeof(UNIVERSE_DATA));
    EXPECT_EQ(Get_Simulated_Season_Index(), -1);
    EXPECT_TRUE(std::filesystem::exists(dir_.File("Simulator.txt")));
    EXPECT_TRUE(std::filesystem::exists(dir_.File("Simulator.csv")));
}

TEST_F(Season_Simulator, ProgressCaptionAndTotal) {
    int weeks = Get_Season_Calendar_Value(5);
    ASSERT_GT(weeks, 17);
    Shell_Services services;
    services.pump_messages = Stop_When_Due;
    Install_Shell_Services(services);
    struct Case {
        int seasons;
        const char* caption;
        int total;
    } cases[] = {
        {1, "Simulating 1 Season", weeks},
        {5, "Simulating 5 Seasons", 5 * weeks},
        {186, "Simulating 186 Seasons", 186 * weeks},
        {187, "Simulating 187 Seasons", 187},
    };
    for (const Case& c : cases) {
        stop_season = 0;
        stop_week = 0;
        Run_Season_Simulator(c.seasons);
        EXPECT_EQ(Get_Headless_Progress().caption, c.caption);
        EXPECT_EQ(Get_Headless_Progress().total, c.total) << c.seasons;
        EXPECT_FALSE(Get_Headless_Progress().open);
    }
    EXPECT_EQ(Read_Record().seasons, 0);
}

// The bar counts seasons: the weeks' own work inside a run (signings, depth charts, the
// leader lists) neither steps nor closes it, so after season k of n it shows k of n.
std::vector<std::string> progress_events;
int Record_Open(const char* caption, int total) {
    progress_events.push_back(std::string("open ") + caption + " " + std::to_string(total));
    return 1;
}
void Record_Step(int steps) { progress_events.push_back("step " + std::to_string(steps)); }
void Record_Text(const char* text) { progress_events.push_back(std::string("text ") + text); }
void Record_Close() { progress_events.push_back("close"); }

TEST_F(Season_Simulator, ProgressStepsAreTheRunsOwn) {
    int weeks = Get_Season_Calendar_Value(5);
    Shell_Services services;
    services.open_progress_window = Record_Open;
    services.step_progress_window = Record_Step;
    services.step_progress_text = Record_Text;
    services.close_progress_window = Record_Close;
    Install_Shell_Services(services);
    progress_events.clear();
    Run_Season_Simulator(2);
    std::string step = "step " + std::to_string(weeks);
    std::vector<std::string> want = {"open Simulating 2 Seasons " + std::to_string(2 * weeks), step, step, "close"};
    EXPECT_EQ(progress_events, want);
}

TEST(Simulator_Data, FileOfAnySize) {
    Scoped_Work_Dir dir;
    SIMULATOR_DAT record;
    // Missing: created with zeros.
    EXPECT_EQ(Read_Simulator_Data(&record), 1);
    EXPECT_EQ(Read_Whole_File(SIMULATOR_FILE_NAME), std::string(7544, '\0'));
    // Short: reset, and the record starts from zero, not from what was read.
    Write_Whole_File(SIMULATOR_FILE_NAME, std::string(100, '\x05'));
    EXPECT_EQ(Read_Simulator_Data(&record), 0);
    EXPECT_EQ(record.seasons, 0);
    EXPECT_EQ(Read_Whole_File(SIMULATOR_FILE_NAME), std::string(7544, '\0'));
    // Longer: its first 7,544 bytes.
    std::string bytes(7544, '\0');
    bytes[0] = 3;
    bytes[7400] = 9;
    Write_Whole_File(SIMULATOR_FILE_NAME, bytes + "tail");
    EXPECT_EQ(Read_Simulator_Data(&record), 1);
    EXPECT_EQ(record.seasons, 3);
    EXPECT_EQ(record.attendance[0], 9);
    EXPECT_EQ(Clear_Simulator_Data(), 1);
    EXPECT_EQ(Read_Whole_File(SIMULATOR_FILE_NAME), std::string(7544, '\0'));
}

TEST(Simulator_Data, AveragesAndCounts) {
    struct Case {
        int64_t sum, divisor, average;
    } averages[] = {
        {2800, 3, 933},  {18100, 20, 905}, {3450, 16, 216}, {0, 0, 0},   {5, 0, 0},
        {6000000000LL, 3, 2000000000}, {-5, 2, -2},    {5, 2, 3},   {-7, 2, -3}, {-8, 3, -3},
        // Sums of a damaged file: no overflow on the way.
        {INT64_MAX, 1, INT64_MAX}, {INT64_MIN, 1, INT64_MIN}, {INT64_MAX, 2, 4611686018427387904LL},
        {INT64_MIN, -1, INT64_MAX},
    };
    for (const Case& c : averages)
        EXPECT_EQ(Round_Simulator_Average(c.sum, c.divisor), c.average) << c.sum << "/" << c.divisor;
    struct Count {
        const char* text;
        int count;
    } counts[] = {{"1000", 1000}, {" 12abc", 12}, {"-3", -3}, {"x", 0}, {"", 0},
                  {"99999999999999", 2147483647}, {"-99999999999999", -2147483647 - 1}};
    for (const Count& c : counts)
        EXPECT_EQ(Read_Leading_Count(c.text), c.count) << c.text;
}

// After the last game of the season (or in the off-season) there is nothing to simulate:
// a run would otherwise play the off-season. The box, and nothing played or counted.
TEST_F(Season_Simulator, NothingToSimulateOnceTheSeasonIsOver) {
    for (bool offseason : {false, true}) {
        if (offseason) {
            Set_User_Preference(PREFERENCE_WEEK_INDEX, OFFSEASON_WEEK);
        } else {
            Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Season_Calendar_Value(5));
            for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
                Set_Playoff_Team(slot, 0);
            ASSERT_TRUE(Season_Is_Over());
        }
        auto before = std::make_unique<UNIVERSE_DATA>(Universe);
        Clear_Headless_Messages();
        Run_Season_Simulator(3);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Season Simulator");
        EXPECT_EQ(Get_Headless_Messages()[0].text, "The season is over: there are no games left to simulate.");
        EXPECT_EQ(First_Difference(*before), sizeof(UNIVERSE_DATA)) << offseason;
        EXPECT_EQ(Read_Record().seasons, 0) << offseason;
    }
}

// A team short of a unit's player is made one when rated; the report that rates it leaves
// the league and the random draws as they were, whatever the roster's shape. (A report of
// a league where no rating can make a player keeps no copy of the league.)
TEST_F(Season_Simulator, ReportOfAShortTeamChangesNothing) {
    constexpr TNUM TEAM = 3;
    struct Shape {
        const char* name;
        void (*make)();
    };
    const Shape shapes[] = {
        {"a free slot before its kickers", [] { Clear_Player(TEAM, 5); }},
        {"no players at all",
         [] {
             for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                 Clear_Player(TEAM, static_cast<INDEX>(s));
         }},
        {"no kickers, a free slot that reads kicker",
         [] {
             for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                 if (Get_Unit_Of_Position(Get_Player_Vital_Stat(TEAM, static_cast<INDEX>(s), VITAL_POSITION)) ==
                     UNIT_SPECIAL_TEAMS)
                     Set_Player_Vital_Stat(TEAM, static_cast<INDEX>(s), VITAL_POSITION, POS_QB);
             Clear_Player(TEAM, PLAYERS_PER_TEAM - 1);
             Set_Player_Vital_Stat(TEAM, PLAYERS_PER_TEAM - 1, VITAL_POSITION, POS_K);
         }},
    };
    auto league = std::make_unique<UNIVERSE_DATA>(Universe);
    for (const Shape& shape : shapes) {
        std::memcpy(static_cast<void*>(&Universe), league.get(), sizeof(UNIVERSE_DATA));
        shape.make();
        auto before = std::make_unique<UNIVERSE_DATA>(Universe);
        // The shape is one whose rating makes a player.
        Get_Team_Power_Rank(TEAM);
        ASSERT_LT(First_Difference(*before), sizeof(UNIVERSE_DATA)) << shape.name;
        std::memcpy(static_cast<void*>(&Universe), before.get(), sizeof(UNIVERSE_DATA));
        RANDOM_STATE random_before, random_after;
        Get_Random_State(&random_before);
        Write_Simulator_Report(1);
        Get_Random_State(&random_after);
        EXPECT_EQ(First_Difference(*before), sizeof(UNIVERSE_DATA)) << shape.name;
        EXPECT_EQ(std::memcmp(&random_before, &random_after, sizeof random_before), 0) << shape.name;
        EXPECT_NE(Read_Whole_File(dir_.File("Simulator.csv")).find(",,Scored,Allowed"), std::string::npos);
    }
}

// Divisions of five, four and three teams, from a record the test writes.
TEST_F(Season_Simulator, ReportsFromAWrittenRecord) {
    for (int t = 0; t < TEAMS; ++t)
        Set_Team_Stat(t, TEAM_DIVISION, t < 5 ? 0 : t < 9 ? 1 : t < 12 ? 2 : 3 + t % 5);
    SIMULATOR_DAT r{};
    r.seasons = 3;
    r.wins[9] = 28;
    r.losses[9] = 20;
    r.games[9] = 16;
    r.points_scored[9] = 345;
    for (int o = 0; o < SIMULATOR_OUTCOMES; ++o)
        r.outcomes[9][o] = o + 1;
    r.revenue[9] = 6000000000LL;
    r.profit[9] = -4;
    r.attendance[9] = 300;
    Write_Record(r);
    Write_Simulator_Report(0);
    Write_Simulator_Report(1);
    std::vector<std::string> text = Lines(Read_Whole_File("Simulator.txt"));
    std::vector<std::string> csv = Lines(Read_Whole_File("Simulator.csv"));
    ASSERT_GT(text.size(), 20u);
    ASSERT_GT(csv.size(), 20u);
    EXPECT_EQ(text[0], "3 SEASONS SIMULATED");
    EXPECT_EQ(text[1], "");
    EXPECT_EQ(text[2], "");
    EXPECT_EQ(text[3], "                Team     Division    Won   Lost   WC   LC   1R  1st Wild  2nd  3rd  4th   5+");
    EXPECT_EQ(text[10], "                Team     Division    Won   Lost   WC   LC   1R  1st Wild  2nd  3rd  4th");
    EXPECT_EQ(text[16], "                Team     Division    Won   Lost   WC   LC   1R  1st Wild  2nd  3rd");
    const std::string tail = ",,Scored,Allowed,,Running,Passing,Run Defense,Pass Defense,Special Teams,Power Rank";
    EXPECT_EQ(csv[3], "Team,Division,Won,Lost,WC,LC,1R,1st,Wild,2nd,3rd,4th,5+" + tail);
    EXPECT_EQ(csv[10], "Team,Division,Won,Lost,WC,LC,1R,1st,Wild,2nd,3rd,4th" + tail);
    EXPECT_EQ(csv[16], "Team,Division,Won,Lost,WC,LC,1R,1st,Wild,2nd,3rd" + tail);
    // Team 9 leads the three-team division: eight counts under eleven labels.
    char name[TEXT_BUFFER_SIZE] = "", division[64] = "";
    Get_Team_Full_Name(9, name);
    Get_Division_Name(2, division);
    char want[512];
    std::snprintf(want, sizeof want, "%20s %12s   9.33   6.67    9    8    7    6    5    4    3    2", name, division);
    EXPECT_EQ(text[17], want);
    std::snprintf(want, sizeof want, "%s,%s,9.33,6.67,9,8,7,6,5,4,3,2,,21.6,0.0,,", name, division);
    EXPECT_EQ(csv[17].rfind(want, 0), 0u) << csv[17];
    // A team without games: zeros throughout, leading zeros kept.
    Get_Team_Full_Name(0, name);
    Get_Division_Name(0, division);
    std::snprintf(want, sizeof want, "%20s %12s   0.00   0.00    0    0    0    0    0    0    0    0    0", name,
                  division);
    EXPECT_EQ(text[4], want);
    // The finances: the header after an empty line, then one line per team.
    size_t finances = 0;
    while (finances < text.size() && text[finances].find("TEAM FINANCES") == std::string::npos)
        ++finances;
    ASSERT_LT(finances + 1 + TEAMS, text.size() + 1);
    EXPECT_EQ(text[finances - 1], "");
    EXPECT_EQ(text[finances], "                 TEAM FINANCES Attendance    Revenue     Profit");
    Get_Team_Full_Name(9, name);
    std::snprintf(want, sizeof want, "%30s %10d %10d %10d", name, 100, 2000000000, -1);
    EXPECT_EQ(text[finances + 1 + 9], want);
    EXPECT_EQ(text.size(), finances + 1 + TEAMS);
    size_t csv_finances = csv.size() - 1 - TEAMS;
    EXPECT_EQ(csv[csv_finances], "TEAM FINANCES,Attendance,Revenue,Profit");
    std::snprintf(want, sizeof want, "%s,100,2000000000,-1", name);
    EXPECT_EQ(csv[csv_finances + 1 + 9], want);
}

TEST(Simulator_Data, WinAverageTwentySeasons) {
    // 181 wins in 20 seasons: the hundredths keep their leading zero in both reports.
    Scoped_Work_Dir dir;
    Make_Season_League(4, 2019);
    for (int t = 0; t < 4; ++t)
        Set_Team_Stat(t, TEAM_DIVISION, 0);
    SIMULATOR_DAT r{};
    r.seasons = 20;
    r.wins[0] = 181;
    Write_Record(r);
    Write_Simulator_Report(0);
    Write_Simulator_Report(1);
    int first = Get_Nth_Team_In_Division(0, 0);
    ASSERT_EQ(first, 0);
    EXPECT_NE(Lines(Read_Whole_File("Simulator.txt"))[4].find("   9.05   0.00"), std::string::npos);
    EXPECT_NE(Lines(Read_Whole_File("Simulator.csv"))[4].find(",9.05,0.00,"), std::string::npos);
}
