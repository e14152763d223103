// Numbers of a loaded league that later code multiplies, converts or indexes with: ratings,
// players' vital figures, teams' money, division and city, the league's inflation and
// economy, stadium figures and the offensive plays' codes. Extreme values a valid-looking file can hold are
// repaired to the nearest bound (a float that is no number to 0) and logged once per kind,
// values in range are left alone, and the code that used to overflow on them runs clean
// under the sanitizers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/playbooks.h"
#include "engine/pregame.h"
#include "frontoffice/depth_chart.h"
#include "league/load_ranges.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/universe.h"
#include "platform/debug_output.h"
#include "players/injuries.h"
#include "players/player_creation.h"
#include "season/season_driver.h"
#include "tools/fixture_league.h"
#include "tests/support/sample_block.h"
#include "tests/support/temp_dir.h"

namespace {
// A NaN compares false with both bounds, so a clamp built from < and > alone would let it pass;
// the tables below expect 0 for it.
constexpr float NAN_F = std::numeric_limits<float>::quiet_NaN();
constexpr float INF_F = std::numeric_limits<float>::infinity();

// Reads the team's raw playbook bytes as an OFFENSIVE_PLAYBOOK and steps code ints on from the
// play's type, so code 0 is the type itself. This holds only while the play's codes lie as ints
// straight after type. It takes the block as an argument, so it serves a scratch copy as well as
// Universe.
int32_t* Play_Code(UNIVERSE_DATA& b, int team, int play, int code) {
    auto* playbook = reinterpret_cast<OFFENSIVE_PLAYBOOK*>(b.teams[team].offensive_playbook);
    return &playbook->plays[play].type + code;
}

// One damaged int. The accessor returns a pointer and not a value, so the same row can put the bad
// value into one block and the repaired value into another. It must capture nothing to convert to
// the plain function pointer.
struct Int_Case {
    const char* what;
    int32_t* (*at)(UNIVERSE_DATA&);
    int32_t value;
    int32_t repaired;
};

// Each row is tried alone on a fresh copy, so two rows may aim at the same field from opposite
// ends. Far elements (team 40, the last of 41, or slot 99, the last of 100) are there so that a
// repair loop ending one short fails. The text is only printed on failure and is not compared with
// the log.
const Int_Case INT_CASES[] = {
    {"stadium capacity", [](UNIVERSE_DATA& b) { return &b.teams[3].stadium_stats[STADIUM_CAPACITY]; }, 2000000000,
     MAX_STADIUM_CAPACITY},
    {"stadium capacity", [](UNIVERSE_DATA& b) { return &b.teams[3].stadium_stats[STADIUM_CAPACITY]; }, -5, 0},
    {"stadium quality level", [](UNIVERSE_DATA& b) { return &b.teams[0].stadium_stats[STADIUM_CONVENIENCE]; },
     2000000000, MAX_STADIUM_LEVEL},
    {"stadium quality level", [](UNIVERSE_DATA& b) { return &b.teams[40].stadium_stats[STADIUM_SIGHT_LINES]; },
     INT32_MIN, 0},
    {"stadium year built", [](UNIVERSE_DATA& b) { return &b.teams[9].stadium_stats[STADIUM_YEAR_BUILT]; }, INT32_MAX,
     MAX_STADIUM_YEAR},
    {"player season statistic", [](UNIVERSE_DATA& b) { return &b.teams[6].players[9].season_stats[3][19]; },
     INT32_MIN, -MAX_SEASON_STATISTIC},
    {"player season statistic", [](UNIVERSE_DATA& b) { return &b.teams[0].players[0].season_stats[0][0]; },
     2000000000, MAX_SEASON_STATISTIC},
    {"season line statistic", [](UNIVERSE_DATA& b) { return &b.season_lines[32767].stats[19]; }, INT32_MAX,
     MAX_SEASON_STATISTIC},
    {"team season total", [](UNIVERSE_DATA& b) { return &b.teams[40].season_totals[7][2][19]; }, INT32_MIN,
     -MAX_SEASON_STATISTIC},
    {"city statistic", [](UNIVERSE_DATA& b) { return &b.cities[99].stats[3]; }, 2000000000, MAX_CITY_STAT},
    {"difficulty level", [](UNIVERSE_DATA& b) { return &b.preferences.ints[PREFERENCE_DIFFICULTY]; }, INT32_MAX, 3},
    {"difficulty level", [](UNIVERSE_DATA& b) { return &b.preferences.ints[PREFERENCE_DIFFICULTY]; }, -1, 0},
    {"league percentage adjustment", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[16]; }, INT32_MIN,
     -MAX_PERCENT_ADJUSTMENT},
    {"team cash", [](UNIVERSE_DATA& b) { return &b.teams[4].financial_stats[FINANCE_CASH]; }, 2000000000,
     MAX_STORED_CASH},
    {"team cash", [](UNIVERSE_DATA& b) { return &b.teams[40].financial_stats[FINANCE_CASH]; }, INT32_MIN,
     MIN_STORED_CASH},
    {"team fan loyalty", [](UNIVERSE_DATA& b) { return &b.teams[7].financial_stats[0]; }, INT32_MIN, -MAX_FINANCE_COUNT},
    {"team season game count", [](UNIVERSE_DATA& b) { return &b.teams[8].financial_stats[72]; }, 2000000000,
     MAX_FINANCE_COUNT},
    {"team season game count", [](UNIVERSE_DATA& b) { return &b.teams[8].financial_stats[70]; }, INT32_MIN,
     -MAX_FINANCE_COUNT},
    {"inflation factor", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_INFLATION]; }, 2000000000,
     MAX_INFLATION_FACTOR},
    {"inflation factor", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_INFLATION]; }, INT32_MIN,
     0},
    {"economy index", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_ECONOMY]; }, 2000000000,
     MAX_ECONOMY_INDEX},
    {"first season year", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_START_YEAR]; },
     2000000000, MAX_START_YEAR},
    // A league of 9900 or later would date its last season's playoffs in a fifth digit of year.
    {"first season year", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_START_YEAR]; }, 99999,
     9899},
    {"player position", [](UNIVERSE_DATA& b) { return &b.teams[2].players[5].vital_stats[VITAL_POSITION]; },
     2000000000, 15},
    {"player position", [](UNIVERSE_DATA& b) { return &b.teams[2].players[5].vital_stats[VITAL_POSITION]; }, INT32_MIN,
     0},
    {"player birth date", [](UNIVERSE_DATA& b) { return &b.teams[0].players[1].vital_stats[VITAL_BIRTH_DATE]; },
     2000000000, MAX_BIRTH_DATE},
    {"player experience", [](UNIVERSE_DATA& b) { return &b.teams[3].players[2].vital_stats[VITAL_EXPERIENCE]; },
     INT32_MIN, -MAX_STORED_EXPERIENCE},
    {"player experience", [](UNIVERSE_DATA& b) { return &b.teams[3].players[2].vital_stats[VITAL_EXPERIENCE]; },
     2000000000, MAX_STORED_EXPERIENCE},
    {"player cap hit", [](UNIVERSE_DATA& b) { return &b.teams[FREE_AGENT_TEAM].players[99].vital_stats[VITAL_CAP_HIT]; },
     INT32_MIN, -MAX_CAP_HIT},
    {"player cap hit", [](UNIVERSE_DATA& b) { return &b.teams[0].players[3].vital_stats[VITAL_CAP_HIT]; },
     2000000000, MAX_CAP_HIT},
    {"player salary or bonus", [](UNIVERSE_DATA& b) { return &b.teams[1].players[0].vital_stats[VITAL_SALARY]; },
     2000000000, MAX_CONTRACT_AMOUNT},
    {"player salary or bonus", [](UNIVERSE_DATA& b) { return &b.teams[1].players[0].vital_stats[VITAL_SIGNING_BONUS]; },
     INT32_MIN, -MAX_CONTRACT_AMOUNT},
    {"player contract years", [](UNIVERSE_DATA& b) { return &b.teams[5].players[3].vital_stats[VITAL_CONTRACT_YEARS_LEFT]; },
     INT32_MIN, -MAX_CONTRACT_YEARS},
    {"player contract length", [](UNIVERSE_DATA& b) { return &b.teams[5].players[3].vital_stats[VITAL_CONTRACT_LENGTH]; },
     2000000000, MAX_CONTRACT_YEARS},
    {"player decline age", [](UNIVERSE_DATA& b) { return &b.teams[5].players[3].vital_stats[VITAL_DECLINE_START_AGE]; },
     2000000000, MAX_CONTRACT_YEARS},
    {"player draft slot", [](UNIVERSE_DATA& b) { return &b.teams[5].players[3].vital_stats[VITAL_DRAFT_SLOT]; },
     1700000000, MAX_DRAFT_SLOT_CODE},
    {"player growth rate", [](UNIVERSE_DATA& b) { return &b.teams[5].players[3].vital_stats[VITAL_GROWTH_RATE]; },
     2038004089, MAX_STORED_GROWTH_RATE},
    {"player weeks out", [](UNIVERSE_DATA& b) { return &b.teams[2].players[7].vital_stats[VITAL_WEEKS_OUT]; },
     INT32_MAX, MAX_STORED_WEEKS_OUT},
    {"player weeks out", [](UNIVERSE_DATA& b) { return &b.teams[FREE_AGENT_TEAM].players[0].vital_stats[VITAL_WEEKS_OUT]; },
     INT32_MIN, 0},
    {"player weeks with team", [](UNIVERSE_DATA& b) { return &b.teams[2].players[7].vital_stats[VITAL_WEEKS_WITH_TEAM]; },
     INT32_MAX, MAX_STORED_WEEKS_WITH_TEAM},
    {"player weeks with team", [](UNIVERSE_DATA& b) { return &b.teams[0].players[0].vital_stats[VITAL_WEEKS_WITH_TEAM]; },
     INT32_MIN, 0},
    {"game score", [](UNIVERSE_DATA& b) { return &b.games[287].score[1]; }, 1112014848, MAX_STORED_GAME_SCORE},
    {"game score", [](UNIVERSE_DATA& b) { return &b.games[0].score[0]; }, INT32_MIN, -MAX_STORED_GAME_SCORE},
    {"games per season", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON]; },
     -1583308898, 0},
    {"wild-card teams", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_WILD_CARD_TEAMS]; },
     INT32_MAX, 5},
    {"wild-card teams", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_WILD_CARD_TEAMS]; },
     6, 5},
    {"team division", [](UNIVERSE_DATA& b) { return &b.teams[11].team_stats[TEAM_DIVISION]; }, 2000000000, 8},
    {"team division", [](UNIVERSE_DATA& b) { return &b.teams[11].team_stats[TEAM_DIVISION]; }, INT32_MIN, -1},
    {"team city", [](UNIVERSE_DATA& b) { return &b.teams[11].team_stats[TEAM_CITY]; }, 2000000000, NUMBER_OF_CITIES - 1},
    {"draft talent adjustment", [](UNIVERSE_DATA& b) { return &b.header.universe_stats[UNIVERSE_STAT_TALENT_ADJUSTMENT]; },
     -1000, -MAX_DRAFT_TALENT_ADJUSTMENT},
    {"name list length", [](UNIVERSE_DATA& b) { return &b.preferences.ints[PREFERENCE_LAST_NAME_LINES]; }, INT32_MAX,
     MAX_NAME_LIST_LINES},
    {"name list length", [](UNIVERSE_DATA& b) { return &b.preferences.ints[PREFERENCE_FIRST_NAME_LINES]; }, -7, 0},
    {"offensive play code", [](UNIVERSE_DATA& b) { return Play_Code(b, 2, 0, 1); }, INT32_MIN, -MAX_PLAY_CODE},
    {"offensive play code", [](UNIVERSE_DATA& b) { return Play_Code(b, 2, 53, 2); }, INT32_MIN, -MAX_PLAY_CODE},
    {"offensive play code", [](UNIVERSE_DATA& b) { return Play_Code(b, 40, 20, 7); }, 2000000000, MAX_PLAY_CODE},
};

// Needs no accessor as Int_Case does, since each case lands in
// teams[team].players[slot].ratings[rating].
struct Float_Case {
    int team, slot, rating;
    float value;
    float repaired;
};

// Finite values and infinities go to the bound of their own sign, 1000 or -1000, while a NaN has
// no nearest bound and becomes 0.
const Float_Case FLOAT_CASES[] = {
    {0, 0, 13, 6.1e27f, 1000.0f},  {5, 40, 7, -6.1e27f, -1000.0f}, {40, 99, 26, NAN_F, 0.0f},
    {12, 3, 0, INF_F, 1000.0f},    {12, 3, 1, -INF_F, -1000.0f},
};

// The blocks live on the heap because one UNIVERSE_DATA holds over 32,000 season lines, too much
// for a stack frame. The tests read sample as the sound original, damage work, and build in
// expected what the repair must leave.
class LoadValueRanges : public testing::Test {
protected:
    // The empty sink keeps debugger output quiet while thousands of values are damaged. The same
    // fill argument, 7, is used before each test, so they all start from the same kind of block.
    void SetUp() override {
        Set_Debugger_Output_Sink([](const char*) {});
        sample_block::Fill_Sample_Block(sample.get(), 7);
    }
    // The sink is set through a free function and not held by the fixture, so it is put back to an
    // empty one here.
    void TearDown() override { Set_Debugger_Output_Sink({}); }

    Scoped_Work_Dir dir;
    std::unique_ptr<UNIVERSE_DATA> sample{new UNIVERSE_DATA()};
    std::unique_ptr<UNIVERSE_DATA> work{new UNIVERSE_DATA()};
    std::unique_ptr<UNIVERSE_DATA> expected{new UNIVERSE_DATA()};
};

// For each case the repair must count one value, leave a block equal byte for byte to the expected
// one, and find nothing on a second run. The full comparison is what shows that no neighbouring
// field was touched.
TEST_F(LoadValueRanges, ExtremeValuesAreHeldAtTheNearestBoundAndNothingElseMoves) {
    // The sample must need no repair of its own, otherwise each count of 1 below would be off by
    // the sample's share. It is an ASSERT because no later figure would mean anything.
    ASSERT_EQ(Repair_Value_Ranges(sample.get()), 0);
    for (const Int_Case& c : INT_CASES) {
        // Copied anew for each row, so that an earlier row's damage or repair can't add to this
        // row's count.
        std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
        *c.at(*work) = c.value;
        // Starts from the sample too and goes through the same accessor, so the one int the row
        // names is the only permitted difference.
        std::memcpy(expected.get(), sample.get(), sizeof(UNIVERSE_DATA));
        *c.at(*expected) = c.repaired;
        // The result is the number of values repaired and not a success flag: 1 for one damaged
        // int.
        EXPECT_EQ(Repair_Value_Ranges(work.get()), 1) << c.what << " " << c.value;
        // Both blocks were filled by memcpy from the same sample, so padding bytes match as well
        // and a byte comparison is valid.
        EXPECT_EQ(std::memcmp(work.get(), expected.get(), sizeof(UNIVERSE_DATA)), 0) << c.what << " " << c.value;
        // The bounds themselves are in range.
        EXPECT_EQ(Repair_Value_Ranges(work.get()), 0) << c.what;
    }
    // Dollars, not thousands: a star's cap hit of the salaries file loads as it is.
    std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
    // Were the bound on the cap hit meant for thousands, 35,000,000 would be cut down here; a
    // count of 0 shows that it passes.
    work->teams[3].players[0].vital_stats[VITAL_CAP_HIT] = 35000000;
    EXPECT_EQ(Repair_Value_Ranges(work.get()), 0);
    // Header shorts: the draft talent (20..64) is held, the draft strategy after it is not.
    const struct {
        // The indices stand on the edges of the held span: 20 is its first short, 64 its last, and
        // 65 the first one past it.
        int index;
        // A row whose repaired value equals its value stands for a short that must stay as it is.
        // The 101 at index 64 must be changed, so the bound is below 101 and not merely below the
        // int16_t limit.
        int16_t value, repaired;
    } shorts[] = {{20, INT16_MAX, MAX_DRAFT_TALENT}, {49, INT16_MIN, -MAX_DRAFT_TALENT}, {64, 101, MAX_DRAFT_TALENT},
                  {65, INT16_MAX, INT16_MAX}};
    // Same scheme as for the ints, with the expected count worked out from the row.
    for (const auto& c : shorts) {
        std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
        work->header.shorts[c.index] = c.value;
        std::memcpy(expected.get(), sample.get(), sizeof(UNIVERSE_DATA));
        expected->header.shorts[c.index] = c.repaired;
        // For index 65 the two values are equal, so 0 repairs are expected; for 20, 49 and 64 they
        // differ, so 1 is.
        EXPECT_EQ(Repair_Value_Ranges(work.get()), c.value == c.repaired ? 0 : 1) << c.index;
        EXPECT_EQ(std::memcmp(work.get(), expected.get(), sizeof(UNIVERSE_DATA)), 0) << c.index;
    }
    // The float rows follow the same scheme. The two infinities belong to the same player, but
    // each run starts from a fresh copy and so sees just one of them.
    for (const Float_Case& c : FLOAT_CASES) {
        std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
        work->teams[c.team].players[c.slot].ratings[c.rating] = c.value;
        std::memcpy(expected.get(), sample.get(), sizeof(UNIVERSE_DATA));
        expected->teams[c.team].players[c.slot].ratings[c.rating] = c.repaired;
        EXPECT_EQ(Repair_Value_Ranges(work.get()), 1) << c.value;
        // Comparing bytes also tells 0.0f from -0.0f, which == would treat as equal, so a NaN has
        // to become plain positive zero.
        EXPECT_EQ(std::memcmp(work.get(), expected.get(), sizeof(UNIVERSE_DATA)), 0) << c.value;
    }
}

// A draft class brings player records from a file of its own: each is held to the same
// bounds as the league's, and a sound record is left as it is.
TEST_F(LoadValueRanges, APlayerRecordFromAnotherFileIsHeldToTheSameBounds) {
    // Goes over all the slots of one team, and the sample itself stays untouched because the
    // repair runs on a copy.
    for (const PLAYER_STRUCTURE& sound : sample->teams[5].players) {
        PLAYER_STRUCTURE copy = sound;
        EXPECT_EQ(Repair_Player_Record_Values(&copy), 0);
        EXPECT_EQ(std::memcmp(&copy, &sound, sizeof copy), 0);
    }
    PLAYER_STRUCTURE record = sample->teams[5].players[0];
    // Taken before the damage below, so it carries the sound value of each field that is not named
    // here.
    PLAYER_STRUCTURE expected_record = record;
    // Four fields of three kinds are damaged at once: two vital figures, a rating and a season
    // statistic. One call has to reach them all.
    record.vital_stats[VITAL_POSITION] = 2000000000;
    record.vital_stats[VITAL_SALARY] = INT32_MIN;
    record.ratings[3] = NAN_F;
    record.season_stats[1][2] = 2000000000;
    expected_record.vital_stats[VITAL_POSITION] = 15;
    expected_record.vital_stats[VITAL_SALARY] = -MAX_CONTRACT_AMOUNT;
    expected_record.ratings[3] = 0.0f;
    expected_record.season_stats[1][2] = MAX_SEASON_STATISTIC;
    // Counts add up across the kinds: position, salary, rating and statistic make 4.
    EXPECT_EQ(Repair_Player_Record_Values(&record), 4);
    EXPECT_EQ(std::memcmp(&record, &expected_record, sizeof record), 0);
}

// Damages the same rating in each slot of each team, then checks that the count covers them all
// while the log has a single line for the kind.
TEST_F(LoadValueRanges, EachKindLogsOneLine) {
    std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            work->teams[t].players[s].ratings[4] = NAN_F;
    // 41 teams of 100 slots give 4100. The same number is written out in the log text below, so a
    // change to either constant needs a change there too.
    EXPECT_EQ(Repair_Value_Ranges(work.get()), TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM);
    std::string log = Read_Whole_File("debug.txt");
    EXPECT_NE(log.find("player rating out of range (nan set to 0), 4100 values repaired"), std::string::npos) << log;
    size_t first = log.find("player rating");
    // The first and the last match are at the same place only if the text occurs once. A log
    // without it would also pass here, as both searches give npos, which is why the line itself is
    // checked first.
    EXPECT_EQ(first, log.rfind("player rating")) << log;
}

// A saved game whose draft talent and name-list counts were damaged: its next week refills
// the free agents, which used to try player after player for good (every one too good for
// the talent cap) and to skip billions of name lines.
TEST_F(LoadValueRanges, ADamagedTalentOrNameCountStillMakesPlayers) {
    // With no options given, copy creates the target directory and takes the files directly inside
    // the source, without its subdirectories. The names are needed later, when the player is made.
    std::filesystem::copy(std::filesystem::path(REVIZ_SOURCE_DIR) / "data" / "game" / "names", "names");
    // Save_Game is given no block and writes the global league, so the sample has to be put into
    // Universe first.
    std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
    // Damages shorts 20 to 49, which all lie in the span 20..64 that the repair holds.
    for (int i = 20; i < 50; ++i)
        Universe.header.shorts[i] = INT16_MAX;
    Universe.preferences.ints[PREFERENCE_FIRST_NAME_LINES] = INT32_MAX;
    Universe.preferences.ints[PREFERENCE_LAST_NAME_LINES] = INT32_MAX;
    // The two calls report success differently: Save_Game gives 0, Load_Game_File gives 1.
    ASSERT_EQ(Save_Game("talent.brx", nullptr), 0);
    // Emptied so that the figures checked after the load can only come from the file.
    Clear_Universe_Data();

    ASSERT_EQ(Load_Game_File("talent.brx"), 1);
    // One talent short and one name count stand for the rest; both were at the top of their type
    // and must now be at their bounds.
    EXPECT_EQ(Get_Universe_Short(20), MAX_DRAFT_TALENT);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_LAST_NAME_LINES), MAX_NAME_LIST_LINES);
    const INDEX slot = 99;  // made anew over the sample's player
    // Coming back at all is the main result here, since an unbounded talent figure kept this call
    // trying for good. The checks after it only confirm that a usable player was made.
    Fabricate_Player_Of_Quality(FREE_AGENT_TEAM, slot, 0, 1.0f);
    EXPECT_NE(Get_Player_Vital_Stat(FREE_AGENT_TEAM, slot, VITAL_PLAYER_ID), 0);
    // Works out at 59, leaving room for the chance in a fabricated player's rating.
    EXPECT_GT(Get_Player_Overall_Rating(FREE_AGENT_TEAM, slot), 70.0f - 11.0f);
}

// The file a fuzzer or a careless editor can make: the league loads, every extreme value
// is repaired, and the returner search, the stadium quality and the ball carrier's slot
// (each overflowed on such values) give sane figures.
TEST_F(LoadValueRanges, ALeagueWithExtremeValuesLoadsAndPlaysOnClean) {
    std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        // 6.1e27 is far beyond what an int can hold, and converting such a float to int is
        // undefined in C++. The NaN in speed tests the other trap, comparisons that are false both
        // ways.
        Universe.teams[1].players[s].ratings[RATING_KICK_RETURNS] = 6.1e27f;
        Universe.teams[1].players[s].ratings[RATING_SPEED] = NAN_F;
    }
    // The loop includes its last code and covers three levels, which is the count the log line
    // below must give.
    for (int code = STADIUM_CONVENIENCE; code <= STADIUM_SIGHT_LINES; ++code)
        Universe.teams[1].stadium_stats[code] = 2000000000;
    *Play_Code(Universe, 1, 0, 1) = INT32_MIN;  // ball carrier
    *Play_Code(Universe, 1, 0, 2) = INT32_MAX;  // run hole
    // Saving does not repair: the file has to carry the extreme values so that the load is what
    // meets them.
    ASSERT_EQ(Save_Game("extreme.brx", nullptr), 0);
    Clear_Universe_Data();

    ASSERT_EQ(Load_Game_File("extreme.brx"), 1);
    EXPECT_EQ(Universe.teams[1].players[0].ratings[RATING_KICK_RETURNS], 1000.0f);
    EXPECT_EQ(Universe.teams[1].stadium_stats[STADIUM_COMFORT], MAX_STADIUM_LEVEL);
    // Three levels held at 100000 add up well inside an int, whereas just two of the unrepaired
    // 2,000,000,000 make 4,000,000,000, past INT32_MAX.
    EXPECT_EQ(Get_Team_Stadium_Quality(1), MAX_STADIUM_LEVEL);
    // The getter gives the stored code less one, so the held code -MAX_PLAY_CODE comes back one
    // lower. With the INT32_MIN from the file that subtraction would overflow.
    EXPECT_EQ(Get_Offensive_Play_Ball_Carrier(1, 0), -MAX_PLAY_CODE - 1);
    INDEX returner = Find_Best_Returner(1, 0);
    // Which player is picked is left open, and finding none is accepted; only an answer below
    // NO_PLAYER fails.
    EXPECT_GE(returner, NO_PLAYER);
    std::string log = Read_Whole_File("debug.txt");
    EXPECT_NE(log.find("Loaded stadium quality level out of range (2e+09 set to 100000), 3 values"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Loaded offensive play code out of range"), std::string::npos) << log;
}

// The weekly step counts every player's weeks with his team up and his weeks out down, and
// the trade value weighs both: a file with them at the ends of the int range loads with
// them held, and the week after plays (the count goes on from the bound, the player heals
// a week).
TEST_F(LoadValueRanges, DamagedWeeksOutAndWeeksWithTeamAreHeldAndTheWeekPlays) {
    // Uses a built league in place of the sample block, because a week of it is played at the end.
    Fixture_Options options;
    options.teams = 2;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    Set_All_Teams_Control(CONTROL_COMPUTER);
    // These references point into Universe by place, not by player. Once the league is cleared and
    // loaded they name whoever is in that slot, so they are used only up to the save.
    PLAYER_STRUCTURE& hurt = Universe.teams[0].players[3];
    PLAYER_STRUCTURE& veteran = Universe.teams[1].players[4];
    PLAYER_STRUCTURE& newcomer = Universe.teams[1].players[5];
    // The injury code goes with the weeks out, so that the player still counts as injured once the
    // load has held his weeks.
    hurt.vital_stats[VITAL_INJURY] = 17;
    hurt.vital_stats[VITAL_WEEKS_OUT] = INT32_MAX;
    veteran.vital_stats[VITAL_WEEKS_WITH_TEAM] = INT32_MAX;
    newcomer.vital_stats[VITAL_WEEKS_WITH_TEAM] = INT32_MIN;
    // Read before the save and the clearing, as it is the only handle on the player afterwards.
    const int hurt_id = hurt.vital_stats[VITAL_PLAYER_ID];
    ASSERT_EQ(Save_Game("weeks.brx", nullptr), 0);
    Clear_Universe_Data();

    ASSERT_EQ(Load_Game("weeks.brx"), 1);
    uint16_t location = 0;
    // The player is found by his id and not assumed to be in slot 3 still. A failed search would
    // leave location at 0, which reads as a real place, so the test stops here.
    ASSERT_TRUE(Find_Player_By_ID(&location, hurt_id));
    const TNUM team = Get_Location_Team(location);
    const INDEX slot = Get_Location_Slot(location);
    EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT), MAX_STORED_WEEKS_OUT);
    EXPECT_EQ(Is_Player_Injured(team, slot), 1);
    // Counts players standing exactly on a bound, which finds the veteran and the newcomer without
    // their ids.
    int held_counts = 0;
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(t)); ++s) {
            int weeks = Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_WEEKS_WITH_TEAM);
            EXPECT_GE(weeks, 0);
            EXPECT_LE(weeks, MAX_STORED_WEEKS_WITH_TEAM);
            held_counts += weeks == 0 || weeks == MAX_STORED_WEEKS_WITH_TEAM;
        }
    // The veteran is held at the top and the newcomer at 0, which makes 2. This relies on the
    // other players of the fixture having counts strictly between the bounds.
    EXPECT_EQ(held_counts, 2);

    Play_Weeks(1);
    // Searched again, as the earlier location was taken before the week was played and may no
    // longer be his.
    ASSERT_TRUE(Find_Player_By_ID(&location, hurt_id));
    // The bound is 1000, as the log text below shows, so one week of healing leaves 999.
    EXPECT_EQ(Get_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location), VITAL_WEEKS_OUT),
              MAX_STORED_WEEKS_OUT - 1);
    std::string log = Read_Whole_File("debug.txt");
    // The doubled "out" is right: the kind is "player weeks out" and "out of range" follows it.
    // INT32_MAX is printed to six digits, and the count is 1 because only one player's weeks out
    // were damaged.
    EXPECT_NE(log.find("Loaded player weeks out out of range (2.14748e+09 set to 1000), 1 value repaired"),
              std::string::npos)
        << log;
}
}  // namespace
