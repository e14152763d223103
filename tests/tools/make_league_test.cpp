// The built-in league of 2019, made once in a scratch copy of the game folder: its teams,
// divisions, cities, rosters, contracts and draft pool, its season set up at week 0 with
// the schedule built, the file it saves and loads back without a word, and the same
// league again from the same seed.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "league/cities.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/roster.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/draft_class.h"
#include "season/team_record.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/league_maker.h"

namespace {
// Used for the suite's league and again for the repeat, which must start from the same seed to be
// comparable byte for byte.
constexpr uint32_t SEED = 2019;

// Making the league is done once for the suite and its bytes are kept in block_. SetUp copies them
// back into the global Universe before each test, so a test may clear, load or remake the league
// without disturbing the next one, in whatever order they run.
class MakeLeague : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new Scoped_Work_Dir();
        // The copy must be in place before Make_League, which takes its teams file from the game
        // folder's Input/Stats.
        std::filesystem::copy(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game", folder_->Path(),
                              std::filesystem::copy_options::recursive);
        League_Maker_Options options;
        options.year = 2019;
        options.seed = SEED;
        // Only stored here and asserted in SetUp, so a failed build is reported by each test
        // instead of letting them run on an empty league.
        made_ = Make_League(options);
        block_ = std::make_unique<UNIVERSE_DATA>();
        // A plain byte copy holds the league only as long as UNIVERSE_DATA is trivially copyable;
        // a member owning memory would break this, the copy in SetUp and the memcmp of the repeat
        // test.
        std::memcpy(block_.get(), &Universe, sizeof(UNIVERSE_DATA));
    }
    static void TearDownTestSuite() {
        block_.reset();
        // The folder is held by a raw static pointer, so nothing else would run its destructor.
        delete folder_;
    }
    void SetUp() override {
        ASSERT_TRUE(made_);
        std::memcpy(&Universe, block_.get(), sizeof(UNIVERSE_DATA));
    }

    static Scoped_Work_Dir* folder_;
    static int made_;
    static std::unique_ptr<UNIVERSE_DATA> block_;
};
Scoped_Work_Dir* MakeLeague::folder_ = nullptr;
int MakeLeague::made_ = 0;
std::unique_ptr<UNIVERSE_DATA> MakeLeague::block_;

std::string Team_Text(int team, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, index);
    return text;
}

// Goes through slots 0 to count - 1 and so relies on rosters without gaps. last_team is included.
template <typename Visit>
void For_Each_Player(int first_team, int last_team, Visit visit) {
    for (int t = first_team; t <= last_team; ++t)
        for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(t)); ++s)
            visit(static_cast<TNUM>(t), static_cast<INDEX>(s));
}
}  // namespace

TEST_F(MakeLeague, ThirtyTwoFranchisesInTheirDivisionsAndCities) {
    ASSERT_EQ(Get_Number_Of_Teams(), 32);
    // Abbreviation: division and home city, as the 2019 season had them.
    const std::map<std::string, std::pair<int, std::string>> expected = {
        {"BUF", {0, "Buffalo"}},      {"MIA", {0, "Miami"}},        {"NE", {0, "Boston"}},
        {"NYJ", {0, "New York"}},     {"BAL", {1, "Baltimore"}},    {"CIN", {1, "Cincinnati"}},
        {"CLE", {1, "Cleveland"}},    {"PIT", {1, "Pittsburgh"}},   {"HOU", {2, "Houston"}},
        {"IND", {2, "Indianapolis"}}, {"JAC", {2, "Jacksonville"}}, {"TEN", {2, "Nashville"}},
        {"DEN", {3, "Denver"}},       {"KC", {3, "Kansas City"}},   {"LAC", {3, "Los Angeles"}},
        {"OAK", {3, "Oakland"}},      {"DAL", {4, "Dallas"}},       {"NYG", {4, "New York"}},
        {"PHI", {4, "Philadelphia"}}, {"WAS", {4, "Washington"}},   {"CHI", {5, "Chicago"}},
        {"DET", {5, "Detroit"}},      {"GB", {5, "Green Bay"}},     {"MIN", {5, "Minneapolis"}},
        {"ATL", {6, "Atlanta"}},      {"CAR", {6, "Charlotte"}},    {"NO", {6, "New Orleans"}},
        {"TB", {6, "Tampa"}},         {"ARZ", {7, "Phoenix"}},      {"LA", {7, "Los Angeles"}},
        {"SF", {7, "San Francisco"}}, {"SEA", {7, "Seattle"}},
    };
    // Each abbreviation found must be one of the 32 expected, so 32 different ones mean that every
    // club is there exactly once. A club listed twice would leave the set short.
    std::set<std::string> seen;
    for (int team = 0; team < 32; ++team) {
        std::string abbreviation = Team_Text(team, TEAM_ABBREVIATION);
        auto it = expected.find(abbreviation);
        ASSERT_NE(it, expected.end()) << abbreviation;
        seen.insert(abbreviation);
        EXPECT_EQ(Get_Team_Stat(team, TEAM_DIVISION), it->second.first) << abbreviation;
        // The team stores a city number, which is turned into a name for the comparison: NE must
        // lead to Boston. The team's own time zone has to agree with that city's.
        int city = Get_Team_Stat(team, TEAM_CITY);
        ASSERT_TRUE(City_Exists(city)) << abbreviation;
        char name[CITY_NAME_SIZE];
        Get_City_Name(city, name);
        EXPECT_EQ(std::string(name), it->second.second) << abbreviation;
        EXPECT_EQ(Get_Team_Stat(team, TEAM_TIME_ZONE), Get_City_Stat(city, CITY_TIME_ZONE)) << abbreviation;
        EXPECT_EQ(Get_Team_Stat(team, TEAM_CONTROL), CONTROL_COMPUTER) << abbreviation;
        // The stored value is compared with a fresh computation, so a stadium field changed after
        // the value was set would show here.
        EXPECT_EQ(Get_Team_Stadium_Stat(team, STADIUM_VALUE), Compute_Stadium_Value(team)) << abbreviation;
    }
    EXPECT_EQ(seen.size(), 32u);
    // Alphabetical by home, then nickname.
    EXPECT_EQ(Team_Text(0, TEAM_NICKNAME), "Cardinals");
    // Both clubs have Los Angeles as home, so the nickname decides: Chargers 16, Rams 17. The
    // resolve-team test expects LA at 17 and WAS at 31, and would fail too if this order changed.
    EXPECT_EQ(Team_Text(16, TEAM_NICKNAME), "Chargers");
    EXPECT_EQ(Team_Text(17, TEAM_NICKNAME), "Rams");
    EXPECT_EQ(Team_Text(31, TEAM_NICKNAME), "Redskins");

    const char* const divisions[8] = {"AFC East", "AFC North", "AFC South", "AFC West",
                                      "NFC East", "NFC North", "NFC South", "NFC West"};
    for (int division = 0; division < 8; ++division) {
        char name[DIVISION_NAME_SIZE];
        Get_Division_Name(division, name);
        EXPECT_EQ(std::string(name), divisions[division]);
        EXPECT_EQ(Count_Division_Teams(division), 4);
    }
    char conference[CONFERENCE_NAME_SIZE];
    Get_League_Name(0, conference);
    EXPECT_EQ(std::string(conference), "AFC");
    Get_League_Name(1, conference);
    EXPECT_EQ(std::string(conference), "NFC");
}

TEST_F(MakeLeague, SeasonRulesAndSettingsOf2019) {
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP), 188200000);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 950);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2019);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 16);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 2);
    // The season and draft state, the new-game defaults and the database builder's settings.
    const int preferences[][2] = {{22, 0},   {23, 0},  {36, 7},  {37, 32}, {50, 0},  {53, 0},     {87, 15},
                                  {100, 2},  {112, 1}, {119, 18}, {173, 300}, {34, -1}, {26, 40030}, {91, 1},
                                  {90, 1},   {28, 0},  {42, 1}};
    for (const auto& p : preferences)
        EXPECT_EQ(Get_User_Preference(p[0]), p[1]) << "preference " << p[0];
    const int engine_shorts[4] = {420, 625, 1120, 2350};
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Get_Universe_Short(n), engine_shorts[n]);
    // Six values in a row, 17 to 22.
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(Get_Season_Calendar_Value(n), 17 + n);
    char skin[SKIN_NAME_SIZE];
    Get_Skin_Name(skin);
    EXPECT_EQ(std::string(skin), "ice");
    // In each of the seven rounds a team still owns its own pick, so the league starts with no
    // pick traded.
    for (int team = 0; team < 32; ++team)
        for (int round = 0; round < 7; ++round)
            EXPECT_EQ(Get_Draft_Pick_Owner(0, round, team), team);
}

// Week 0 of 2019 with its schedule: sixteen games a team, eight at home, one bye in the
// seventeen weeks, nothing after them, no game played and no span running.
TEST_F(MakeLeague, SeasonStartsAtWeekZeroWithItsSchedule) {
    EXPECT_EQ(Get_Universe_Short(8), 0) << "target week";
    EXPECT_EQ(Count_Played_Games(), 0);
    for (int team = 0; team < 32; ++team) {
        int games = 0, home = 0, byes = 0;
        for (int week = 0; week < WEEKS_PER_SCHEDULE; ++week) {
            // The sign tells the place: above zero is a home game, below zero an away game, and
            // zero no game.
            int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
            // Stands before the test for week 17 so that it covers the unused weeks as well.
            EXPECT_EQ(Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD), NO_GAME_RECORD);
            // The weeks after the season must be empty and are then skipped, or each would count
            // as a bye. Of the 17 weeks left, 16 games and 1 bye use up all, and 8 at home leave 8
            // away.
            if (week >= 17) {
                EXPECT_EQ(code, 0) << team << " week " << week;
                continue;
            }
            games += code != 0;
            home += code > 0;
            byes += code == 0;
        }
        EXPECT_EQ(games, 16) << Team_Text(team, TEAM_ABBREVIATION);
        EXPECT_EQ(home, 8) << Team_Text(team, TEAM_ABBREVIATION);
        EXPECT_EQ(byes, 1) << Team_Text(team, TEAM_ABBREVIATION);
    }
    // Built from team 0, the Cardinals, and the start year.
    char name[256];
    Get_Universe_Name(name);
    EXPECT_EQ(std::string(name), "Arizona Cardinals (2019)");
}

// The new game's set-up recentered the ratings on the league's starters; the repairs and
// depth charts that follow move the means by less than a point.
TEST_F(MakeLeague, RatingsStandAtTheLeagueTargets) {
    const struct {
        int rating;
        float mean;
    } targets[] = {{RATING_ACCURACY, 75}, {RATING_SPEED, 70}, {RATING_PASS_BLOCKING, 78}, {RATING_TACKLING, 70},
                   {RATING_PUNT_DISTANCE, 75}};
    // Speed, for instance, may lie between 69 and 71. Its target of 70 is the same mean that the
    // recenter tool's test expects.
    for (const auto& t : targets)
        EXPECT_NEAR(Get_League_Rating_Mean(t.rating), t.mean, 1.0) << t.rating;
}

TEST_F(MakeLeague, RostersMeetTheMinimumsWithManyNamesAndNoSharedIdentifier) {
    int players = 0;
    for (int team = 0; team < 32; ++team) {
        players += Get_Number_Of_Players(static_cast<TNUM>(team));
        // The minimum holds for each club and position by itself; the total below would not notice
        // a club without a kicker.
        for (int position = 0; position < 15; ++position)
            EXPECT_GE(Count_Team_Position_Players(static_cast<TNUM>(team), position),
                      NEW_TEAM_POSITION_MINIMUM[position])
                << team << " " << position;
    }
    // Only the sum is checked, 32 * 57 = 1824, so a single club may have fewer than 57.
    EXPECT_GE(players, 32 * 57);
    EXPECT_EQ(Get_Draft_Pool_Size(), 291);
    EXPECT_GT(Get_Number_Of_Players(FREE_AGENT_TEAM), 0);

    std::set<std::string> last_names;
    std::set<int> ids;
    int everyone = 0;
    // Runs over all the team numbers, not just the 32 clubs, because an identifier must be unique
    // across the whole league.
    For_Each_Player(0, TOTAL_NUMBER_OF_TEAMS - 1, [&](TNUM team, INDEX slot) {
        last_names.insert(Get_Player_Record(team, slot)->last_name);
        ids.insert(Get_Player_ID(team, slot));
        ++everyone;
    });
    EXPECT_GT(last_names.size(), 1000u);
    // The set drops repeats, so one shared identifier makes it smaller than the number of players
    // visited.
    EXPECT_EQ(ids.size(), static_cast<size_t>(everyone));
}

TEST_F(MakeLeague, PayrollsNearNinetyPercentOfTheCapWithVariedContracts) {
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    std::set<int> lengths;
    for (int team = 0; team < 32; ++team) {
        // The payroll is stored in thousands. For 90 percent, 169380 * 1000 * 100 is 16938000000,
        // which overflows a 32-bit int, hence the int64_t. Dividing by 188200000 gives 90. The
        // fraction is cut off, so 95.9 percent still passes as 95.
        int percent = static_cast<int>(int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000 * 100 / cap);
        EXPECT_GE(percent, 85) << Team_Text(team, TEAM_ABBREVIATION);
        EXPECT_LE(percent, 95) << Team_Text(team, TEAM_ABBREVIATION);
    }
    For_Each_Player(0, 31, [&](TNUM team, INDEX slot) {
        lengths.insert(Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT));
        int age = Get_Player_Age(team, slot);
        // Experience counts from the age of 22 and doesn't go below zero: a player of 25 has 3
        // years, one of 21 has 0.
        EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE), age > 22 ? age - 22 : 0);
        // The division drops the year part of the record and leaves the team number plus one, so
        // 32019 belongs to team 2.
        EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD) / 10000, team + 1);
    });
    EXPECT_GT(lengths.size(), 1u);
}

TEST_F(MakeLeague, SavedFileLoadsWithoutAMessage) {
    ASSERT_EQ(Save_Game("Universe-2019.dat", nullptr), 0);
    // Empties the league in memory so that the counts below can only come from the file. The
    // messages are cleared after the save, which leaves those of the load alone to be checked.
    Clear_Universe_Data();
    Clear_Headless_Messages();
    ASSERT_EQ(Load_Game("Universe-2019.dat"), 1);
    // The text after the check is evaluated only when it fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(Get_Headless_Messages().empty()) << Get_Headless_Messages().front().text;
    EXPECT_EQ(Get_Number_Of_Teams(), 32);
    EXPECT_EQ(Get_Draft_Pool_Size(), 291);
}

// Runs on top of the league SetUp restored, so anything Make_League failed to reset would show as
// a difference. The year isn't set here and the default must therefore be 2019. The comparison
// covers every byte, padding included.
TEST_F(MakeLeague, TheSameSeedMakesTheSameLeague) {
    League_Maker_Options options;
    options.seed = SEED;
    ASSERT_TRUE(Make_League(options));
    EXPECT_EQ(std::memcmp(&Universe, block_.get(), sizeof(UNIVERSE_DATA)), 0);
}

TEST(MakeLeagueCommand, WritesALeagueThatInfoDescribes) {
    Scoped_Work_Dir dir;
    std::filesystem::copy(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game", dir.Path(),
                          std::filesystem::copy_options::recursive);
    ASSERT_EQ(Run_Tool("make-league --year 2019 --seed 1 Databases/Universe-2019.dat").status, 0);
    Tool_Run_Result info = Run_Tool("info Databases/Universe-2019.dat");
    ASSERT_EQ(info.status, 0);
    EXPECT_NE(info.output.find("teams: 32\n"), std::string::npos) << info.output;
    // Matches the beginning of the number only, such as 1824 or 1890, so the exact total for this
    // seed isn't fixed.
    EXPECT_NE(info.output.find("players: 18"), std::string::npos) << info.output;

    EXPECT_EQ(Run_Tool("make-league --year 2019 OUT").status, 2);
    EXPECT_EQ(Run_Tool("make-league --year 2019 --seed x OUT").status, 2);
    EXPECT_EQ(Run_Tool("make-league --year 2019 --seed 1").status, 2);
    // The arguments are well formed, so this ends with 1 like other input that can't be used, not
    // with the 2 of a wrong call.
    EXPECT_EQ(Run_Tool("make-league --year 2018 --seed 1 OUT").status, 1) << "no teams file of 2018";
}

// A teams file that does not read ends the command with the file and line named, a
// non-zero exit and nothing written: numbers that are no numbers or beyond what the
// league can hold, random bytes, too few teams.
TEST(MakeLeagueCommand, RefusesATeamsFileThatDoesNotRead) {
    Scoped_Work_Dir dir;
    std::filesystem::copy(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game", dir.Path(),
                          std::filesystem::copy_options::recursive);
    const std::string teams_file = dir.File("Input/Stats/2019_teams.csv");
    const std::string good = Read_Whole_File(teams_file);
    std::vector<std::string> lines;
    // Splits without keeping the newlines. When no newline is left, substr takes the rest and the
    // loop ends; a final newline adds no empty line, so "a\nb" and "a\nb\n" both give two.
    for (size_t at = 0; at < good.size();) {
        size_t end = good.find('\n', at);
        lines.push_back(good.substr(at, end - at));
        at = end == std::string::npos ? good.size() : end + 1;
    }
    // The header and 32 teams.
    ASSERT_GE(lines.size(), 33u);
    auto with_line = [&](size_t n, const std::string& text) {
        std::string file;
        for (size_t k = 0; k < lines.size(); ++k)
            file += (k == n ? text : lines[k]) + "\n";
        return file;
    };
    std::string random_bytes = lines[0] + "\nGARBAGE,";
    // A linear congruential generator with a fixed start gives the same bytes in each run. The
    // unsigned product wraps by definition, and the top byte is taken because the low bits of such
    // a generator repeat quickly.
    uint32_t x = 99;
    for (int n = 0; n < 3000; ++n) {
        x = x * 1103515245u + 12345u;
        random_bytes += static_cast<char>(x >> 24);
    }
    struct Case {
        std::string file;
        const char* message;
    };
    // 2000000000 and -2147483648 both fit a 32-bit int, so reading them as numbers succeeds and
    // only a range check can refuse them; 6x must fail although it starts with a digit. For the
    // random bytes the line number is left open.
    const Case cases[] = {
        {with_line(2, "ATL,Atlanta,Falcons,Dome,2000000000,OPEN,GRASS,2017,1,1200,1200,1200,1000,9600,6,Atlanta,"),
         "input/stats/2019_teams.csv, line 3: bad Capacity \"2000000000\""},
        {with_line(5, "BUF,Buffalo,Bills,Field,71000,OPEN,GRASS,1973,1,1000,1000,2000000000,1000,9600,0,Buffalo,"),
         "line 6: bad Sight Lines"},
        {with_line(9, "CIN,Cincinnati,Bengals,Field,71000,OPEN,GRASS,2000,1,1000,1000,1000,1000,9600,-2147483648,X,"),
         "line 10: bad Division \"-2147483648\""},
        {with_line(1, "ARZ,Arizona,Cardinals,Field,6x,OPEN,GRASS,2006,1,1100,1100,1100,950,8900,7,Phoenix,"),
         "line 2: bad Capacity \"6x\""},
        {with_line(1, "ARZ,Arizona,Cardinals,Field,63400,OPEN,GRASS,2006,1,1100,1100,1100,950,8900,7,Phoenix,-3"),
         "line 2: bad Strength"},
        {random_bytes, "input/stats/2019_teams.csv, line "},
        {lines[0] + "\n" + lines[1] + "\n", "input/stats/2019_teams.csv gives 1 team, a league needs 2"},
    };
    for (const Case& c : cases) {
        Write_Whole_File(teams_file, c.file);
        // This variant is used because the expected message has to appear in the captured output.
        Tool_Run_Result result = Run_Tool_For_Errors("make-league --year 2019 --seed 1 out.dat");
        EXPECT_EQ(result.status, 1) << c.message;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        EXPECT_FALSE(std::filesystem::exists(dir.File("out.dat"))) << c.message;
    }
}

// The build writes the league into its own game folder, where the game starts from it.
TEST(MakeLeagueCommand, TheBuiltGameFolderHoldsTheLeague) {
    // Reads the league where the build left it, with no scratch copy, so the build must have made
    // it first.
    Tool_Run_Result info = Run_Tool(std::string("info ") + REVIZ_GAME_DIR + "/Databases/Universe-2019.dat");
    ASSERT_EQ(info.status, 0);
    EXPECT_NE(info.output.find("teams: 32\n"), std::string::npos) << info.output;
    size_t at = info.output.find("players: ");
    ASSERT_NE(at, std::string::npos);
    // The 9 is the length of "players: ", and std::stoi stops at the first character after the
    // digits, so what follows doesn't matter.
    EXPECT_GE(std::stoi(info.output.substr(at + 9)), 32 * 57);
}
