// Older file layouts: each converter alone gives back what its layout held, at its place,
// and zero elsewhere (the small layout's teams no longer leave ghost players past slot 79);
// a conversion without memory fails the load; the upgrade steps, one row each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "league/after_load.h"
#include "league/game_date.h"
#include "league/old_layouts.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/upgrade_steps.h"
#include "players/player_identity.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"
#include "tools/old_layout_images.h"

namespace {

using Block = std::unique_ptr<UNIVERSE_DATA>;

// A fixture league with something in every region, the pads and the slots past 79 (no
// player there), so that each place a converter fills or leaves is seen.
Block Make_Source() {
    // The league is built in the global Universe and copied from there, so calling this function
    // replaces whatever league the test had loaded.
    Fixture_Options options;
    options.teams = 8;
    Build_Fixture_League(options);
    // Left uninitialised, which is fine only because the memcpy on the next line fills the whole
    // block.
    Block source(new UNIVERSE_DATA);
    std::memcpy(source.get(), &Universe, sizeof(UNIVERSE_DATA));
    // Marks all the team records and not just the 8 in the fixture, so a converter that stops
    // early is seen.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        TEAM_STRUCTURE& team = source->teams[t];
        // Non-zero pads show whether a converter clears them or carries them over; the 80-slot
        // test expects zeros.
        team.returner_pad[0] = 0x5A;
        team.returner_pad[1] = 0xA5;
        // Only the name is written. The id stays 0, so the slot still counts as empty and the
        // image writer accepts it, yet these bytes must be gone after a conversion.
        std::memset(team.players[85].last_name, 'G', 8);  // a slot past 79 without a player
        // The 1 added keeps team 0 from being marked with 0, which would look like a cleared byte.
        // The highest mark, 41, fits an int8_t.
        team.yearly_bytes[0][0] = static_cast<int8_t>(t + 1);
        // A different number for each team, so a record placed one team off is seen and not only a
        // lost one.
        team.team_stats[59] = 1000 + t;
        // Set so that the two layouts can be told apart: 80 slots must keep this flag, the small
        // layout must drop it.
        team.schedule[3].values[1] = 1;  // watched
    }
    source->playoff_pad = 0x77;
    // The work area and the leaders get different fill bytes. After an 80-slot conversion the
    // first must be zero and the second must have survived.
    std::memset(source->work_area, 0x33, sizeof source->work_area);
    std::memset(source->all_time_leaders, 0x44, sizeof source->all_time_leaders);
    for (int i = 0; i < 64; ++i)
        source->season_lines[i].stats[5] = i + 1;
    // The two skipped entries keep the fixture's values because some tests load this block as a
    // file, and a mark of 1000 or more would be no season from 0 to 99.
    for (int i = 0; i < 240; ++i)  // all but the season index and the week
        if (i != PREFERENCE_SEASON_INDEX && i != PREFERENCE_WEEK_INDEX)
            source->preferences.ints[i] = 1000 + i;
    source->unread_value = 12345;
    source->games[7].score[0] = 21;
    return source;
}

// Builds the old image, lays it at the start of a full-sized block and runs the converter in
// place, much as a short old file sits in the block read for it. Failures are EXPECTs because
// gtest's ASSERT macros can't be used in a function that returns a value.
Block Convert(const UNIVERSE_DATA& source, Old_Layout layout) {
    std::vector<uint8_t> image;
    EXPECT_TRUE(Make_Old_Layout_Image(source, layout, &image));
    Block block(new UNIVERSE_DATA);
    // The block is filled with 0xEE first, so a byte the converter neither writes nor clears shows
    // up as 0xEE and can't pass for a zero.
    std::memset(block.get(), 0xEE, sizeof(UNIVERSE_DATA));
    // Needs the old image to be no larger than the current block, since its own size is what is
    // copied.
    std::memcpy(block.get(), image.data(), image.size());
    int converted = layout == Old_Layout::Small ? Convert_Universe_Small(block.get()) : Convert_Universe_80_Slots(block.get());
    EXPECT_EQ(converted, 1);
    return block;
}

bool Same(const void* a, const void* b, size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// The first differing byte's offset, or -1.
long First_Difference(const UNIVERSE_DATA& a, const UNIVERSE_DATA& b) {
    // Compares raw bytes, pads included, so a failed test prints the offset to look up in the
    // structure, which a bare memcmp result would not give.
    const uint8_t* x = reinterpret_cast<const uint8_t*>(&a);
    const uint8_t* y = reinterpret_cast<const uint8_t*>(&b);
    for (size_t i = 0; i < sizeof(UNIVERSE_DATA); ++i)
        if (x[i] != y[i])
            return static_cast<long>(i);
    // No offset is negative, so -1 can't be mistaken for a difference at byte 0.
    return -1;
}

}  // namespace

// The expected block is the whole source less what this layout never held. Everything else, down
// to the season lines, leaders and game records, must come back unchanged.
TEST(OldLayouts, EightySlotsGiveBackTheBlock) {
    Block source = Make_Source();
    Block converted = Convert(*source, Old_Layout::Slots_80);
    Block expected(new UNIVERSE_DATA);
    std::memcpy(expected.get(), source.get(), sizeof(UNIVERSE_DATA));
    for (TEAM_STRUCTURE& team : expected->teams) {
        // Slots 80 to 99 are expected as zero, which also removes the name that Make_Source wrote
        // into slot 85.
        std::memset(&team.players[80], 0, 20 * sizeof(PLAYER_STRUCTURE));
        std::memset(team.returner_pad, 0, sizeof team.returner_pad);
    }
    expected->playoff_pad = 0;
    std::memset(expected->work_area, 0, sizeof expected->work_area);
    EXPECT_EQ(First_Difference(*converted, *expected), -1);
}

// Works the other way round from the 80-slot test: the expected block starts as zeros and gains
// only what the small layout held. A field missing from this list, such as the game records,
// season lines or leaders, is thereby required to be zero.
TEST(OldLayouts, SmallLayoutPlacesEachFieldAndNoGhostPlayers) {
    Block source = Make_Source();
    Block converted = Convert(*source, Old_Layout::Small);
    Block expected(new UNIVERSE_DATA);
    std::memset(expected.get(), 0, sizeof(UNIVERSE_DATA));
    expected->header = source->header;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        const TEAM_STRUCTURE& from = source->teams[t];
        TEAM_STRUCTURE& to = expected->teams[t];
        std::memcpy(to.strings, from.strings, sizeof to.strings);
        // The first 80 records are slots 0 to 79; slots 80 to 99 keep the zeros from the memset.
        std::memcpy(to.players, from.players, 80 * sizeof(PLAYER_STRUCTURE));
        std::memcpy(to.returners, from.returners, sizeof to.returners);
        std::memcpy(to.season_totals, from.season_totals, sizeof to.season_totals);
        std::memcpy(to.team_stats, from.team_stats, sizeof to.team_stats);
        std::memcpy(to.stadium_stats, from.stadium_stats, sizeof to.stadium_stats);
        std::memcpy(to.financial_stats, from.financial_stats, sizeof to.financial_stats);
        std::memcpy(to.yearly_bytes, from.yearly_bytes, sizeof to.yearly_bytes);
        std::memcpy(to.yearly_ints, from.yearly_ints, sizeof to.yearly_ints);
        // The entry is copied whole and then loses its flag. Make_Source set that flag in week 3
        // of each team, so a converter that let it through would be caught there.
        for (int w = 0; w < 22; ++w) {
            to.schedule[w] = from.schedule[w];
            to.schedule[w].values[1] = 0;  // the old entries had no watched flag
        }
    }
    std::memcpy(expected->cities, source->cities, sizeof expected->cities);
    std::memcpy(expected->draft_picks, source->draft_picks, sizeof expected->draft_picks);
    std::memcpy(expected->draft_order, source->draft_order, sizeof expected->draft_order);
    // Only the first 100 ints were held. Make_Source marked 240 of them, so those from 100 on must
    // come out as 0 and not as 1100 and up.
    std::memcpy(expected->preferences.ints, source->preferences.ints, 100 * sizeof(int32_t));
    std::memcpy(expected->division_standings, source->division_standings, sizeof expected->division_standings);
    expected->unread_value = source->unread_value;
    std::memcpy(expected->playoff_teams, source->playoff_teams, sizeof expected->playoff_teams);
    std::memcpy(expected->playoff_scores, source->playoff_scores, sizeof expected->playoff_scores);
    std::memcpy(expected->season_calendar, source->season_calendar, sizeof expected->season_calendar);
    EXPECT_EQ(First_Difference(*converted, *expected), -1);

    // What copying the old record whole would have made of slots 80..90: none is a player,
    // and the team's own figures are where they belong.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 80; s < PLAYERS_PER_TEAM; ++s)
            EXPECT_EQ(converted->teams[t].players[s].vital_stats[VITAL_PLAYER_ID], 0) << t << " " << s;
        // Checked apart from the block comparison, so that a failure here names the team figures
        // directly; the marks differ by team.
        EXPECT_EQ(converted->teams[t].team_stats[59], 1000 + t);
        EXPECT_EQ(converted->teams[t].yearly_bytes[0][0], t + 1);
    }
    // The source had 21 here, so a 0 shows that the field was cleared and not merely empty from
    // the start.
    EXPECT_EQ(converted->games[7].score[0], 0) << "the small layout held no game records";
    EXPECT_EQ(converted->season_lines[0].stats[5], 0);
}

TEST(OldLayouts, NoMemoryForTheWorkingCopyFailsTheLoad) {
    // Made before anything is loaded, so that it catches the error the failed load writes.
    Logged_Lines log;
    Block source = Make_Source();
    ASSERT_TRUE(Write_Old_Layout_File(*source, Old_Layout::Slots_80, 5000, "old.brx"));
    Clear_Universe_Data();
    // Puts a mark into the emptied league. Without it, a load that cleared Universe before failing
    // would look the same as one that left it alone.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 3);
    // A full copy from just before the load, against which the league is compared afterwards.
    Block before(new UNIVERSE_DATA);
    std::memcpy(before.get(), &Universe, sizeof(UNIVERSE_DATA));
    // Armed right before the load and after the file is written, as it applies to the next
    // conversion copy that is made.
    Fail_Next_Conversion_Copy();
    EXPECT_EQ(Load_Game("old.brx"), 0);
    EXPECT_TRUE(Same(before.get(), &Universe, sizeof(UNIVERSE_DATA))) << "the league is left as it was";
    // An ASSERT, because the next line reads the first error and would index an empty list.
    ASSERT_FALSE(log.Errors().empty());
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the line and leaves its ending free.
    EXPECT_EQ(log.Errors()[0].rfind("Unable to allocate memory to convert old UNIVERSE file! ", 0), 0u);
}

// A converted block carries the old file's schedule as it was: its game-record indices and
// opponents are checked before any step reads them.
TEST(OldLayouts, ConvertedValuesOutOfRangeAreRepairedBeforeTheSteps) {
    Logged_Lines log;
    Block source = Make_Source();
    // Game record 5000 does not exist. After the load the link must read -1, the value for an
    // entry without a record, and not the nearest valid index.
    source->teams[3].schedule[2].values[3] = 5000;
    // A negative opponent, which the load must turn into 0.
    source->teams[4].schedule[5].values[0] = -90;
    // Make_Source left 1000 plus its index here, while the allowed levels are 0 to 3. Left so, it
    // would make the repair count 3 where the test wants 2.
    source->preferences.ints[PREFERENCE_DIFFICULTY] = 1;  // the marker fill would be repaired too
    for (Old_Layout layout : {Old_Layout::Small, Old_Layout::Slots_80}) {
        ASSERT_TRUE(Write_Old_Layout_File(*source, layout, layout == Old_Layout::Small ? 4000 : 7000, "bad.brx"));
        ASSERT_EQ(Load_Game("bad.brx"), 1);
        // Exactly the two damaged schedule values, for both layouts. The count also shows that no
        // other mark from Make_Source trips the range check.
        EXPECT_EQ(Get_Last_Range_Repairs(), 2);
        EXPECT_EQ(Get_Team_Schedule_Stat(3, 2, SCHEDULE_GAME_RECORD), -1);
        EXPECT_EQ(Get_Team_Schedule_Stat(4, 5, SCHEDULE_OPPONENT), 0);
    }
}

// Releases of the older numbering kept the calendar year in the season index, counting
// from 1998. Such a file loads exactly as the same league saved with the season's index: the
// year is an index before the range check, the yearly records and the season rules (cap,
// inflation) are those of the season and not of a year past 4000, and no step writes a
// season out of bounds. A year past the hundredth season, or before 1998, is refused, the
// box and the log naming the number the file holds (100 is no year: 100 - 1998 is refused).
TEST(OldLayouts, CalendarYearInTheSeasonIndexLoadsAsItsSeason) {
    Logged_Lines log;
    Fixture_Options options;
    options.teams = 8;
    Build_Fixture_League(options);
    Block source(new UNIVERSE_DATA);
    std::memcpy(source.get(), &Universe, sizeof(UNIVERSE_DATA));
    // The load is expected to set the start year to 1998, so a fixture that had 1998 already would
    // make that check empty.
    ASSERT_NE(source->header.universe_stats[UNIVERSE_STAT_START_YEAR], 1998);
    // layout "current": a current block under an older release's version digits.
    auto write = [&](const char* layout, int version, int start_year, int season, const char* path) {
        // Each call overwrites both figures in the shared source, so a later call does not depend
        // on what an earlier one wrote.
        source->header.universe_stats[UNIVERSE_STAT_START_YEAR] = start_year;
        source->preferences.ints[PREFERENCE_SEASON_INDEX] = season;
        // The two old layouts have a writer of their own; only the current layout goes through
        // Save_Game and has its version patched.
        if (std::string(layout) != "current")
            return Write_Old_Layout_File(*source, std::string(layout) == "small" ? Old_Layout::Small : Old_Layout::Slots_80,
                                         version, path);
        // Save_Game writes the global league, so the source is copied there first.
        std::memcpy(&Universe, source.get(), sizeof(UNIVERSE_DATA));
        // "r+b" opens the saved file for changing in place; "wb" would empty it. A failed save
        // leaves the pointer null, and the lambda then returns false.
        FILE* file = Save_Game(path, nullptr) == 0 ? std::fopen(path, "r+b") : nullptr;
        // The four version digits stand right after the file signature, so only they are replaced
        // and the rest stays a current file.
        bool ok = file && std::fseek(file, FILE_SIGNATURE_SIZE, SEEK_SET) == 0 &&
                  std::fwrite(Get_Version_Digits(version).c_str(), 1, 4, file) == 4;
        // The file is closed before ok is looked at, so it is closed even when the patch failed,
        // and a failing close also counts as a failed write.
        return file && std::fclose(file) == 0 && ok;
    };
    // Kept here because the lambda overwrites this figure in the source from its first call on.
    const int start_year = source->header.universe_stats[UNIVERSE_STAT_START_YEAR];
    const struct {
        const char* layout;
        int version;
        int year;
        // The year less 1998: 2019 gives 21, and 2097 gives 99, the last season allowed. 2098
        // gives 100 and 1997 gives -1, the first values outside on either side.
        int season;  // the index it stands for; past 0..99 the file is refused
    } cases[] = {
        {"small", 3000, 2019, 21}, {"80", 5000, 1998, 0},   {"80", 5000, 2097, 99},   {"current", 8000, 2019, 21},
        {"80", 5000, 2098, 100},   {"80", 5000, 1997, -1},  {"small", 3000, 150, -1848}, {"80", 5000, 100, -1898},
    };
    for (const auto& c : cases) {
        const bool loads = c.season >= 0 && c.season < NUMBER_OF_SEASONS;
        Block expected(new UNIVERSE_DATA);
        // The reference is the same league stored with the plain index and a start year of 1998.
        // It is made only for files that load, since a refused one has nothing to be compared
        // with.
        if (loads) {
            ASSERT_TRUE(write(c.layout, c.version, 1998, c.season, "index.brx")) << c.year;
            // Both loads get the same seed, so that random draws made during loading agree and the
            // two blocks can be compared byte for byte.
            Seed_Random_Number(5);
            ASSERT_EQ(Load_Game("index.brx"), 1) << c.year;
            std::memcpy(expected.get(), &Universe, sizeof(UNIVERSE_DATA));
        }
        // Same season as the reference, but stored as a calendar year and with the fixture's own
        // start year, which the load has to replace.
        ASSERT_TRUE(write(c.layout, c.version, start_year, c.year, "year.brx")) << c.year;
        // Drops the messages and log lines of the reference load, so that what is checked below
        // comes from this load alone.
        Clear_Headless_Messages();
        log.Clear();
        Seed_Random_Number(5);
        ASSERT_EQ(Load_Game("year.brx"), loads ? 1 : 0) << c.year;
        if (!loads) {
            ASSERT_FALSE(Get_Headless_Messages().empty()) << c.year;
            EXPECT_EQ(Get_Headless_Messages()[0].caption, "Season Out of Range") << c.year;
            // The space after the year is part of the search, so 100 would not be matched by a
            // longer number such as 1000. The number wanted is the file's own and not the index
            // worked out from it, -1898.
            EXPECT_NE(Get_Headless_Messages()[0].text.find("set in season " + std::to_string(c.year) + " "),
                      std::string::npos)
                << Get_Headless_Messages()[0].text;
            bool logged = false;
            // Looks through all the errors, since the line need not be the first one.
            for (const std::string& line : log.Errors())
                logged = logged || line.find(": season index " + std::to_string(c.year)) != std::string::npos;
            EXPECT_TRUE(logged) << c.year;
            // The checks below compare with a loaded league, which a refused file does not give.
            continue;
        }
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), c.season) << c.year;
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 1998) << c.year;
        // Covers the whole league, so a yearly record or rule filled in for the wrong season fails
        // even if the index itself came out right.
        EXPECT_EQ(First_Difference(Universe, *expected), -1) << c.layout << " " << c.year;
        // Both logs are searched, as a line naming nYear must not appear even when the loaded
        // blocks are equal.
        for (const auto& lines : {log.Errors(), log.Messages()})
            for (const std::string& line : lines)
                EXPECT_EQ(line.find("nYear"), std::string::npos) << c.year << ": " << line;
    }
}

TEST(OldLayouts, ImagesRefuseAPlayerPastSlot79) {
    Block source = Make_Source();
    // Slot 80 is the first that neither layout has, and the id alone makes it a player. Both
    // writers must then refuse, where they accept the bare name in slot 85 because its id is 0.
    source->teams[2].players[80].vital_stats[VITAL_PLAYER_ID] = 777;
    std::vector<uint8_t> image;
    EXPECT_FALSE(Make_Old_Layout_Image(*source, Old_Layout::Small, &image));
    EXPECT_FALSE(Make_Old_Layout_Image(*source, Old_Layout::Slots_80, &image));
}

// Each step on a small league made for it: what it changes and what it leaves.
TEST(UpgradeSteps, EachStepsEffect) {
    // Holds plain function pointers, so the lambdas capture nothing and pass everything through
    // the global league. The step is the upgrade function itself, called without arguments.
    struct Row {
        const char* what;
        void (*prepare)();
        void (*step)();
        bool (*check)();
    } rows[] = {
        {"overtime rule after 2013",
         [] { Set_User_Preference(PREFERENCE_OVERTIME_RULES, 0); },
         Set_Overtime_Rules_For_Late_Seasons,
         [] { return Get_User_Preference(PREFERENCE_OVERTIME_RULES) == 1; }},
        {"no overtime rule in 2013",
         [] {
             // Overrides the 2019 the loop sets for each row, and so tests the last year for which
             // the rule must stay off.
             Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2013);
             Set_User_Preference(PREFERENCE_OVERTIME_RULES, 0);
         },
         Set_Overtime_Rules_For_Late_Seasons,
         [] { return Get_User_Preference(PREFERENCE_OVERTIME_RULES) == 0; }},
        {"height from the weight",
         [] {
             Set_Player_Vital_Stat(0, 0, VITAL_HEIGHT, 6);
             // 25 pounds above the average for a receiver, who is the player in slot 0, must add
             // two inches to the repaired height.
             Set_Player_Vital_Stat(0, 0, VITAL_WEIGHT, Get_Average_Weight(POS_WR) + 25);
             // A low height that must be kept, which shows that 48 still counts as a height where
             // 6 does not.
             Set_Player_Vital_Stat(0, 1, VITAL_HEIGHT, 48);
         },
         Repair_Player_Heights,
         [] {
             // Takes the two inches off again, so what is left is the height before the weight was
             // added, and that has to lie between 60 and 80.
             int h = Get_Player_Vital_Stat(0, 0, VITAL_HEIGHT) - 2;  // two inches for 25 pounds
             return h >= 60 && h <= 80 && Get_Player_Vital_Stat(0, 1, VITAL_HEIGHT) == 48;
         }},
        {"Red Zone of a receiver, a tight end, a back and a fullback",
         [] {
             // All five players get the same ratings, so their results can differ only through the
             // formula for their position.
             for (int s = 0; s < 5; ++s) {
                 Set_Player_Rating(0, static_cast<INDEX>(s), 80.0f, RATING_RECEIVING);
                 Set_Player_Rating(0, static_cast<INDEX>(s), 50.0f, RATING_QUICKNESS);
                 Set_Player_Rating(0, static_cast<INDEX>(s), 70.0f, RATING_VISION);
                 // An old value that none of the formulas gives here, so a player the step passed
                 // over is recognised by it.
                 Set_Player_Rating(0, static_cast<INDEX>(s), 33.0f, RATING_RED_ZONE);
             }
         },
         Repair_Red_Zone_Ratings,
         [] {
             // The 60s in the sums are ratings this row does not set, so they come from how the
             // players are put in place. For the receiver 48 + 10 + 14 makes 72, and for the tight
             // end 52 + 17.5 makes 69.5.
             auto rz = [](int s) { return Get_Player_Rating(0, static_cast<INDEX>(s), RATING_RED_ZONE); };
             // WR 0.6 x 80 + 0.2 x 50 + 0.2 x 70; TE 0.65 x 80 + 0.35 x 50; RB 0.45 x 60 + 0.5 x 60
             // + 0.5 x 80 + 0.4 x 50 - 0.5 x 60 - 0.35 x 70; FB 0.5 x 60 + 0.2 x 80 + 0.15 x 50
             // + 0.1 x 70 + 0.05 x 60; a quarterback keeps his.
             return std::abs(rz(0) - 72.0f) < 0.01f && std::abs(rz(1) - 69.5f) < 0.01f &&
                    std::abs(rz(2) - 62.5f) < 0.01f && std::abs(rz(3) - 63.5f) < 0.01f && rz(4) == 33.0f;
         }},
        {"expanded position of another base position",
         [] {
             Get_Player_Record(0, 0)->expanded_position = 15;  // a receiver's: the receiver keeps it
             // A value that does not belong to a tight end, so the step must put the base position
             // in its place.
             Get_Player_Record(0, 1)->expanded_position = 3;
             Get_Player_Record(0, 3)->expanded_position = 21;  // a tackle's, on a fullback
         },
         Repair_Expanded_Positions,
         [] {
             return Get_Player_Record(0, 0)->expanded_position == 15 &&
                    Get_Player_Record(0, 1)->expanded_position == POS_TE &&
                    Get_Player_Record(0, 3)->expanded_position == POS_FB;
         }},
        {"conference names from 1970",
         [] {
             // Long names go in and the short ones must come out, as the start year is still the
             // 2019 set by the loop.
             Set_League_Abbreviation(0, "American");
             Set_League_Abbreviation(1, "National");
         },
         Repair_Conference_Names,
         [] {
             char a[CONFERENCE_NAME_SIZE], n[CONFERENCE_NAME_SIZE];
             Get_League_Name(0, a);
             Get_League_Name(1, n);
             return std::string(a) == "AFC" && std::string(n) == "NFC";
         }},
        {"conference names before 1970",
         [] {
             // The last year before the change, with the later names put in, so the step has to
             // work backwards here.
             Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 1969);
             Set_League_Abbreviation(0, "AFC");
             Set_League_Abbreviation(1, "NFC");
         },
         Repair_Conference_Names,
         [] {
             char a[CONFERENCE_NAME_SIZE], n[CONFERENCE_NAME_SIZE];
             Get_League_Name(0, a);
             Get_League_Name(1, n);
             return std::string(a) == "AFL" && std::string(n) == "NFL";
         }},
        {"weeks with the team 22", [] {}, Set_All_Players_Vital_Stat_6,
         [] {
             // Checks a free agent as well as a team player, since a loop over the teams alone
             // would miss him.
             return Get_Player_Vital_Stat(0, 0, VITAL_WEEKS_WITH_TEAM) == 22 &&
                    Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_WEEKS_WITH_TEAM) == 22;
         }},
        {"future schedule entries without a game record",
         [] {
             // Weeks 0 to 3 are thereby played, and week 4 is the first whose links may be
             // cleared.
             Set_User_Preference(PREFERENCE_WEEK_INDEX, 4);
             // A 0 is a valid record index, so an unplayed week holding it would point at the
             // first game. Week 6 gets 9, a link that must survive although its week is still to
             // come.
             for (int w = 0; w < 22; ++w)
                 Set_Team_Schedule_Stat(0, w, SCHEDULE_GAME_RECORD, w == 6 ? 9 : 0);
         },
         Clear_Unplayed_Game_Record_Links,
         [] {
             bool ok = true;
             for (int w = 0; w < 22; ++w) {
                 // Week 2 keeps its 0, week 5 goes from 0 to -1, and week 6 keeps its 9.
                 int want = w < 4 ? 0 : w == 6 ? 9 : -1;
                 ok = ok && Get_Team_Schedule_Stat(0, w, SCHEDULE_GAME_RECORD) == want;
             }
             return ok;
         }},
        {"game-record fields 38 and 42 from 48 and 52",
         [] {
             uint8_t* g = reinterpret_cast<uint8_t*>(&Universe.games[12]);
             // The negative number shows that the sign survives the move.
             int16_t a = 1234, b = -77;
             // The offsets are counted in raw bytes of the record, and memcpy writes an int16_t
             // there without a pointer cast to another type.
             std::memcpy(g + 48, &a, 2);
             std::memcpy(g + 52, &b, 2);
         },
         Move_Game_Record_Fields,
         [] {
             const uint8_t* g = reinterpret_cast<const uint8_t*>(&Universe.games[12]);
             int16_t a, b;
             std::memcpy(&a, g + 38, 2);
             std::memcpy(&b, g + 42, 2);
             return a == 1234 && b == -77;
         }},
        {"converted player fields",
         [] {
             // Only the low byte goes on to be the uniform number: 0x1234 must give 0x34.
             Set_Player_Vital_Stat(0, 0, VITAL_CAREER_VALUE, 0x1234);
             Set_Player_Vital_Stat(0, 0, VITAL_PHOTO_NAMING, 3);
             // The leading part must be scaled again, with the rest kept: 20045 becomes 200045.
             Set_Player_Vital_Stat(0, 0, VITAL_DRAFT_SLOT, 2 * 10000 + 45);
             // Where the 3 of the first player moves to his titles, 256 must not: this player
             // keeps the 9 set below, and his field is still cleared to 0.
             Set_Player_Vital_Stat(0, 1, VITAL_PHOTO_NAMING, 256);
             Get_Player_Record(0, 1)->titles = 9;
         },
         Convert_Old_Player_Fields,
         [] {
             const PLAYER_STRUCTURE* p = Get_Player_Record(0, 0);
             const PLAYER_STRUCTURE* q = Get_Player_Record(0, 1);
             return p->uniform_number == 0x34 && p->titles == 3 && p->vital_stats[VITAL_PHOTO_NAMING] == 0 &&
                    p->vital_stats[VITAL_DRAFT_SLOT] == 2 * 100000 + 45 && q->titles == 9 &&
                    q->vital_stats[VITAL_PHOTO_NAMING] == 0;
         }},
    };
    for (const Row& row : rows) {
        // A fresh league for each row, so that no step sees what an earlier one changed.
        Set_Up_Player_League(2);
        // Set before prepare runs, so a row that needs another year can replace it.
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
        // The order fixes the slots the rows rely on: 0 is the receiver, 1 the tight end, 2 the
        // back, 3 the fullback and 4 the quarterback.
        const int positions[] = {POS_WR, POS_TE, POS_RB, POS_FB, POS_QB};
        for (int s = 0; s < 5; ++s)
            Put_Player(0, s, 10 + s, positions[s]);
        Put_Player(FREE_AGENT_TEAM, 0, 30, POS_CB);
        row.prepare();
        row.step();
        // An EXPECT, so one failing row is named and the remaining ones still run.
        EXPECT_TRUE(row.check()) << row.what;
    }
}
