// Index-like values of a loaded league: each place accepts its range, repairs what lies
// outside to "none" without touching any other byte, and a file carrying such values still
// loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "league/after_load.h"
#include "league/game_date.h"
#include "league/load_ranges.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/universe.h"
#include "platform/debug_output.h"
#include "tests/support/sample_block.h"
#include "tests/support/temp_dir.h"

namespace {
using Block = std::unique_ptr<UNIVERSE_DATA>;

uint8_t* Game_Byte(UNIVERSE_DATA& b, int game, size_t offset) {
    return reinterpret_cast<uint8_t*>(&b.games[game]) + offset;
}

struct Place {
    const char* what;
    std::function<void*(UNIVERSE_DATA&)> at;
    int width;
    std::vector<int32_t> good;
    std::vector<int32_t> bad;
    int32_t repaired;
};

int32_t Read_At(void* at, int width) {
    if (width == 1)
        return *static_cast<int8_t*>(at);
    int32_t v;
    std::memcpy(&v, at, 4);
    return v;
}

void Write_At(void* at, int width, int32_t value) {
    if (width == 1)
        *static_cast<int8_t*>(at) = static_cast<int8_t>(value);
    else
        std::memcpy(at, &value, 4);
}

const std::vector<int32_t> team_good = {NO_TEAM, 0, 35, 36, 40};
const std::vector<int32_t> team_bad = {-1, -127, 41, 127};
// The season's games, bracket and standings may also name a club erased since the final.
const std::vector<int32_t> season_team_good = {NO_TEAM, 0, 35, 36, 40, ERASED_TEAM};
const std::vector<int32_t> season_team_bad = {-1, -127, 41, 126};

const std::vector<Place>& Places() {
    static const std::vector<Place> places = {
        // Put back to the schedule's first week holding a game not played: the sample's week 0.
        {"week index", [](UNIVERSE_DATA& b) { return &b.preferences.ints[23]; }, 4, {0, 21, 23, 28, 100}, {-1, 29, 99, 101}, 0},
        {"season index", [](UNIVERSE_DATA& b) { return &b.preferences.ints[22]; }, 4, {0, 99},
         {-1, 100, 1997, 1998, 2097, 2098}, 0},
        {"game record of team 40, week 21", [](UNIVERSE_DATA& b) { return &b.teams[40].schedule[21].values[3]; }, 4,
         {-1, 0, 299}, {-2, 300, 1 << 30}, -1},
        {"game record of team 0, week 0", [](UNIVERSE_DATA& b) { return &b.teams[0].schedule[0].values[3]; }, 4,
         {-1, 299}, {300}, -1},
        {"opponent of team 17, week 9", [](UNIVERSE_DATA& b) { return &b.teams[17].schedule[9].values[0]; }, 4,
         {0, 1, -1, 36, -36, ERASED_TEAM + 1, -(ERASED_TEAM + 1)}, {37, -37, ERASED_TEAM, -ERASED_TEAM, 1000}, 0},
        {"visitor of game 299", [](UNIVERSE_DATA& b) { return Game_Byte(b, 299, 0x0000); }, 1, season_team_good,
         season_team_bad, NO_TEAM},
        {"home team of game 0", [](UNIVERSE_DATA& b) { return Game_Byte(b, 0, 0x0001); }, 1, season_team_good,
         season_team_bad, NO_TEAM},
        {"offense of game 150", [](UNIVERSE_DATA& b) { return Game_Byte(b, 150, 0xBE2C); }, 1, season_team_good,
         season_team_bad, NO_TEAM},
        {"playoff slot 30", [](UNIVERSE_DATA& b) { return &b.playoff_teams[30]; }, 1, season_team_good,
         season_team_bad, NO_TEAM},
        {"division 7, place 12", [](UNIVERSE_DATA& b) { return &b.division_standings[7][12]; }, 1, season_team_good,
         season_team_bad, NO_TEAM},
        {"draft order 35", [](UNIVERSE_DATA& b) { return &b.draft_order[35]; }, 1, team_good, team_bad, NO_TEAM},
        {"draft pick 2, round 6, team 35", [](UNIVERSE_DATA& b) { return &b.draft_picks[2][6][35]; }, 1, team_good,
         team_bad, NO_TEAM},
        // The sample's calendar is 17..22: a mark out of line with it, in range or not, is
        // put back in line.
        {"first playoff week", [](UNIVERSE_DATA& b) { return &b.season_calendar[0]; }, 4, {17},
         {-1, -1000, std::numeric_limits<int32_t>::min(), 28, 0, 1, 22, 27}, 17},
        {"last calendar mark", [](UNIVERSE_DATA& b) { return &b.season_calendar[5]; }, 4, {22},
         {-5, 28, std::numeric_limits<int32_t>::max(), 0, 21, 27}, 22},
    };
    return places;
}

class IndexRangeTest : public testing::Test {
protected:
    void SetUp() override {
        Set_Debugger_Output_Sink([](const char*) {});
        Clear_Headless_Messages();
        sample_block::Fill_Sample_Block(sample.get(), 11);
    }
    void TearDown() override { Set_Debugger_Output_Sink({}); }

    Scoped_Work_Dir dir;
    Block sample{new UNIVERSE_DATA()};
    Block work{new UNIVERSE_DATA()};
    Block expected{new UNIVERSE_DATA()};
};

TEST_F(IndexRangeTest, SoundLeaguesAreLeftAlone) {
    std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
    EXPECT_EQ(Repair_Index_Ranges(work.get()), 0);
    EXPECT_EQ(std::memcmp(work.get(), sample.get(), sizeof(UNIVERSE_DATA)), 0);

    Clear_Universe_Data();
    EXPECT_EQ(Repair_Index_Ranges(&Universe), 0);
}

TEST_F(IndexRangeTest, EachPlaceKeepsItsRangeAndRepairsOnlyItself) {
    for (const Place& p : Places()) {
        for (int32_t v : p.good) {
            std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
            Write_At(p.at(*work), p.width, v);
            std::memcpy(expected.get(), work.get(), sizeof(UNIVERSE_DATA));
            EXPECT_EQ(Repair_Index_Ranges(work.get()), 0) << p.what << " " << v;
            EXPECT_EQ(std::memcmp(work.get(), expected.get(), sizeof(UNIVERSE_DATA)), 0) << p.what << " " << v;
        }
        for (int32_t v : p.bad) {
            std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
            Write_At(p.at(*work), p.width, v);
            std::memcpy(expected.get(), sample.get(), sizeof(UNIVERSE_DATA));
            Write_At(p.at(*expected), p.width, p.repaired);
            EXPECT_EQ(Repair_Index_Ranges(work.get()), 1) << p.what << " " << v;
            EXPECT_EQ(Read_At(p.at(*work), p.width), p.repaired) << p.what << " " << v;
            EXPECT_EQ(std::memcmp(work.get(), expected.get(), sizeof(UNIVERSE_DATA)), 0) << p.what << " " << v;
        }
    }
}

// A pass over the changed spans of a block that was in range finds what the whole pass
// finds, whether a span holds the value, only its last byte or much around it. An index
// value outside every span is left as it is (the value rules read a whole run of values
// once any of it changed, and the calendar's marks are read as one set).
TEST_F(IndexRangeTest, AChangedSpanPassRepairsWhatTheWholePassWould) {
    struct Bad_Value {
        const char* what;
        std::function<void*(UNIVERSE_DATA&)> at;
        int width;
        int32_t value;
        bool read_alone;
    };
    std::vector<Bad_Value> cases;
    for (const Place& p : Places()) {
        const auto* at = static_cast<const uint8_t*>(p.at(*work));
        const auto* calendar = reinterpret_cast<const uint8_t*>(work->season_calendar);
        const bool in_calendar = at >= calendar && at < calendar + sizeof work->season_calendar;
        cases.push_back({p.what, p.at, p.width, p.bad.front(), !in_calendar});
    }
    const float no_number = std::numeric_limits<float>::quiet_NaN();
    int32_t no_number_bits;
    std::memcpy(&no_number_bits, &no_number, 4);
    cases.push_back({"player rating", [](UNIVERSE_DATA& b) { return &b.teams[40].players[99].ratings[26]; }, 4,
                     no_number_bits, false});
    cases.push_back({"stadium capacity", [](UNIVERSE_DATA& b) { return &b.teams[7].stadium_stats[0]; }, 4, -5, false});
    cases.push_back({"season line statistic", [](UNIVERSE_DATA& b) { return &b.season_lines[20000].stats[7]; }, 4,
                     2000000000, false});
    for (const Bad_Value& c : cases) {
        std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
        Write_At(c.at(*work), c.width, c.value);
        const size_t at = static_cast<size_t>(static_cast<uint8_t*>(c.at(*work)) - reinterpret_cast<uint8_t*>(work.get()));
        const size_t end = at + static_cast<size_t>(c.width);
        std::memcpy(expected.get(), work.get(), sizeof(UNIVERSE_DATA));
        ASSERT_EQ(Repair_Index_Ranges(expected.get()), 1) << c.what;
        const std::vector<std::vector<Block_Span>> holding = {
            {{at, end}}, {{end - 1, end}}, {{at > 5000 ? at - 5000 : 0, end + 5000}}, {{0, 8}, {at, end}}};
        for (const std::vector<Block_Span>& spans : holding) {
            Block changed{new UNIVERSE_DATA()};
            std::memcpy(changed.get(), work.get(), sizeof(UNIVERSE_DATA));
            EXPECT_EQ(Repair_Index_Ranges(changed.get(), spans), 1) << c.what << " from " << spans.back().begin;
            EXPECT_EQ(std::memcmp(changed.get(), expected.get(), sizeof(UNIVERSE_DATA)), 0) << c.what;
        }
        if (!c.read_alone)
            continue;
        const Block_Span beside[] = {{at > 64 ? at - 64 : 0, at}, {end, end + 64}};
        EXPECT_EQ(Repair_Index_Ranges(work.get(), beside), 0) << c.what;
        EXPECT_EQ(Read_At(c.at(*work), c.width), c.value) << c.what;
    }
}

// The calendar's marks are consecutive weeks, held as one set: they take their places from
// the first playoff week of 1..22 that most marks give (a tie goes to the earlier mark's);
// with none, from the schedule (the sample's last games are in week 16), and in a season
// without a schedule every mark is 0. A pass over the marks that changed puts back the
// others too.
TEST_F(IndexRangeTest, CalendarMarksArePutBackInLine) {
    const int32_t low = std::numeric_limits<int32_t>::min();
    const struct {
        std::vector<int32_t> marks;
        std::vector<int32_t> repaired;
        bool schedule = true;
    } cases[] = {
        {{low, low, 15, 16, 17, 18}, {13, 14, 15, 16, 17, 18}},
        {{-3, 1, 20, 3, 4, 5}, {18, 19, 20, 21, 22, 23}},
        {{17, 18, 19, 5, 6, 7}, {17, 18, 19, 20, 21, 22}},
        {{2, 3, 4, 20, 21, 22}, {2, 3, 4, 5, 6, 7}},
        {{5, 6, 7, 8, 21, 22}, {5, 6, 7, 8, 9, 10}},
        {{30, 0, 0, 0, 0, 40}, {17, 18, 19, 20, 21, 22}},
        {{0, 0, 0, 0, 0, 3}, {17, 18, 19, 20, 21, 22}},
        {{-1, -1, -1, -1, -1, -1}, {17, 18, 19, 20, 21, 22}},
        {{30, 0, 0, 0, 0, 40}, {0, 0, 0, 0, 0, 0}, false},
        {{-1, -1, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0}, false},
    };
    const size_t calendar_at = offsetof(UNIVERSE_DATA, season_calendar);
    for (const auto& c : cases) {
        if (!c.schedule)
            for (TEAM_STRUCTURE& team : sample->teams)
                std::fill(std::begin(team.schedule), std::end(team.schedule), SCHEDULE_ENTRY{});
        std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
        std::copy(c.marks.begin(), c.marks.end(), work->season_calendar);
        std::memcpy(expected.get(), work.get(), sizeof(UNIVERSE_DATA));
        Repair_Index_Ranges(work.get());
        EXPECT_EQ(std::vector<int32_t>(work->season_calendar, work->season_calendar + 6), c.repaired) << c.marks[0];
        size_t first = 6, last = 0;
        for (size_t n = 0; n < 6; ++n)
            if (c.marks[n] != sample->season_calendar[n]) {
                first = std::min(first, n);
                last = n;
            }
        const Block_Span marks_changed[] = {{calendar_at + 4 * first, calendar_at + 4 * (last + 1)}};
        Repair_Index_Ranges(expected.get(), marks_changed);
        EXPECT_EQ(std::vector<int32_t>(expected->season_calendar, expected->season_calendar + 6), c.repaired)
            << c.marks[0] << ", the changed marks alone";
    }
}

// A week index out of range, or a calendar none of whose marks gives a first playoff week, is
// read from the schedule: the week is the first holding a game not played, else the week a
// finished season stands at (W + 6), or the off-season's once the season index has moved past
// the games' season; the first playoff week W is the week after the last game, less the
// playoff rounds (games pairing a round's bracket clubs) scheduled up to the week index.
TEST_F(IndexRangeTest, ALostWeekOrCalendarIsReadFromTheSchedule) {
    const struct {
        const char* what;
        int weeks, played;        // weeks 0.. of games between clubs 2k and 2k + 1, the first ones played
        int games_year;           // of the played games; the league is in 2040
        int wild_cards;           // then a week of the first round's bracket pairs: 1 not played, 2 played
        int32_t week, mark;       // as the file holds them (every mark the same)
        int32_t repaired_week, first_playoff_week;
    } cases[] = {
        {"a season under way", 17, 5, 2040, 0, 99, 17, 5, 17},
        {"a season whose last game is played", 17, 17, 2040, 0, -4, 17, 23, 17},
        {"the off-season", 17, 17, 2039, 0, 1000, 17, OFFSEASON_WEEK, 17},
        {"no schedule", 0, 0, 2040, 0, 99, 0, 0, 0},
        {"marks lost in the regular season", 17, 5, 2040, 0, 5, 0, 5, 17},
        {"marks lost in the regular season's last week", 16, 15, 2040, 0, 15, -1, 15, 16},
        {"marks lost in the first playoff round", 16, 16, 2040, 1, 16, 0, 16, 16},
        {"the week and the marks lost in the first playoff round", 16, 16, 2040, 1, 77, 0, 16, 16},
        {"the week and the marks lost once the last game is played", 16, 16, 2040, 2, 77, 0, 22, 16},
    };
    for (const auto& c : cases) {
        std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
        ASSERT_EQ(work->header.universe_stats[3] + work->preferences.ints[22], 2040);
        int record = 0;
        auto schedule = [&](int week, int home, int visitor, bool played) {
            work->teams[home].schedule[week] = SCHEDULE_ENTRY{{visitor + 1, 0, 1300, played ? record : -1, 6}};
            work->teams[visitor].schedule[week] = SCHEDULE_ENTRY{{-(home + 1), 0, 1300, played ? record : -1, 6}};
            work->games[record].year = static_cast<int16_t>(c.games_year);
            work->games[record++].elapsed = static_cast<int16_t>(played ? 3600 : 0);
        };
        for (TEAM_STRUCTURE& team : work->teams)
            std::fill(std::begin(team.schedule), std::end(team.schedule), SCHEDULE_ENTRY{});
        for (int week = 0; week < c.weeks; ++week)
            for (int home = 0; home < 32; home += 2)
                schedule(week, home, home + 1, week < c.played);
        for (int slot = 0; c.wild_cards > 0 && slot < 8; slot += 2)
            schedule(c.weeks, work->playoff_teams[slot + 1], work->playoff_teams[slot], c.wild_cards == 2);
        work->preferences.ints[23] = c.week;
        std::fill(std::begin(work->season_calendar), std::end(work->season_calendar), c.mark);
        Repair_Index_Ranges(work.get());
        EXPECT_EQ(work->preferences.ints[23], c.repaired_week) << c.what;
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(work->season_calendar[n], c.first_playoff_week == 0 ? 0 : c.first_playoff_week + n)
                << c.what << ", mark " << n;
    }
}

TEST_F(IndexRangeTest, FileWithBadValuesLoadsRepaired) {
    std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
    Universe.teams[3].schedule[2].values[3] = 5000;
    Universe.teams[3].schedule[2].values[0] = -90;
    *Game_Byte(Universe, 7, 0) = 90;
    Universe.preferences.ints[23] = 250;
    ASSERT_EQ(Save_Game("bad-values.brx", nullptr), 0);
    Clear_Universe_Data();

    EXPECT_EQ(Load_Game_File("bad-values.brx"), 1);
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_EQ(Universe.teams[3].schedule[2].values[3], -1);
    EXPECT_EQ(Universe.teams[3].schedule[2].values[0], 0);
    // The range pass cleared the visitor; the rebuild from the schedule then names him.
    int visitor = static_cast<int8_t>(*Game_Byte(Universe, 7, 0));
    EXPECT_TRUE(visitor >= 0 && visitor < 32) << visitor;
    EXPECT_EQ(Get_Last_Range_Repairs(), 4);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
    std::string log = Read_Whole_File("debug.txt");
    EXPECT_NE(log.find("schedule game record out of range (5000"), std::string::npos) << log;
    EXPECT_NE(log.find("game visitor out of range (90"), std::string::npos) << log;
}

// A season index past the seasons the block keeps has no repair: the file is refused with
// its reason and the league in memory stays as it was. A file of this numbering never held a
// calendar year there, so 1998..2097 are damage like any other index past 99.
TEST_F(IndexRangeTest, FileSetPastTheLastSeasonIsRefused) {
    const struct {
        int32_t season;
        bool loads;
    } cases[] = {{99, true},    {0, true},     {100, false},  {1998, false}, {2019, false},
                 {2097, false}, {1997, false}, {2098, false}, {-1, false}};
    for (const auto& c : cases) {
        std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
        Universe.preferences.ints[PREFERENCE_SEASON_INDEX] = c.season;
        ASSERT_EQ(Save_Game("season.brx", nullptr), 0);
        std::memcpy(&Universe, sample.get(), sizeof(UNIVERSE_DATA));
        Clear_Headless_Messages();
        EXPECT_EQ(Load_Game_File("season.brx"), c.loads ? 1 : 0) << c.season;
        if (c.loads) {
            EXPECT_TRUE(Get_Headless_Messages().empty()) << c.season;
            EXPECT_EQ(Universe.preferences.ints[PREFERENCE_SEASON_INDEX], c.season);
            continue;
        }
        EXPECT_EQ(std::memcmp(&Universe, sample.get(), sizeof(UNIVERSE_DATA)), 0) << c.season;
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.season;
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Season Out of Range");
        EXPECT_EQ(Get_Headless_Messages()[0].text,
                  "The file \"season.brx\" is set in season " + std::to_string(c.season) +
                      " of its league (counting its first season as 0), but a league holds no more than 100 "
                      "seasons.\n\nThe file may be damaged. It was not loaded.");
    }
}

TEST_F(IndexRangeTest, WreckedFileLogsASummaryNotEveryValue) {
    std::memcpy(work.get(), sample.get(), sizeof(UNIVERSE_DATA));
    std::memset(work->playoff_teams, 100, sizeof work->playoff_teams);
    std::memset(work->division_standings, 100, sizeof work->division_standings);
    EXPECT_EQ(Repair_Index_Ranges(work.get()), 31 + 104);
    std::string log = Read_Whole_File("debug.txt");
    size_t lines = 0;
    for (size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', at + 1))
        ++lines;
    EXPECT_LE(lines, 2u * 21u);
    EXPECT_NE(log.find("division standing: 104 values out of range"), std::string::npos);
}
}  // namespace
