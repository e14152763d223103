// The steps of a file's after-load sequence that depend on its version and week: each row
// sets up a fixture league as the file would hold it, runs the sequence for the version
// and looks for the step's mark; the per-load repairs of every load, the speed repair and
// the canonical fixture that a load and a save leave byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "league/after_load.h"
#include "league/game_date.h"
#include "league/load_repairs.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "dialogs/player_card_texts.h"
#include "players/draft_class.h"
#include "season/new_season.h"
#include "season/season_driver.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {

// The game's name lists, default playbooks and draft inputs, which some steps read.
void Copy_Game_Files(const Scoped_Work_Dir& dir) {
    for (const char* folder : {"names", "playbooks", "Input"})
        std::filesystem::copy(std::string(REVIZ_GAME_DIR) + "/" + folder, dir.Path() / folder,
                              std::filesystem::copy_options::recursive);
}

void Build_League(int week) {
    Fixture_Options options;
    options.teams = 8;
    options.seed = 5;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);  // no college draft running
    Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
}

int First_Prospect_Id() {
    return Get_Player_ID(FIRST_DRAFT_POOL_TEAM, 0);
}

// The first free line of the pool, taken for a season as the history builders write one.
int Take_Line(int year, int level, int team, int games, int passing_yards = 0) {
    for (int line = 0; line < NUMBER_OF_SEASON_LINES; ++line) {
        SEASON_LINE& l = Universe.season_lines[line];
        if (l.year == 0) {
            l = SEASON_LINE{};
            l.year = year;
            l.level = level;
            l.team = static_cast<TNUM>(team);
            l.stats[SEASON_STAT_GAMES] = games;
            l.stats[SEASON_STAT_PASSING_YARDS] = passing_yards;
            return line;
        }
    }
    return -1;
}

void Set_Links(TNUM team, INDEX slot, const std::vector<int>& lines) {
    PLAYER_STRUCTURE* p = Get_Player_Record(team, slot);
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
        p->season_links[n] = n < static_cast<int>(lines.size()) ? lines[n] : -1;
}

// The player card's statistics table: each season row from the top as "year team games",
// or the career row's every cell.
std::vector<std::string> Card_Season_Rows(TNUM team, INDEX slot) {
    CARD_STAT_LAYOUT layout;
    Get_Card_Stat_Layout(team, slot, 0, &layout);
    const int kind = Get_Card_Stat_Kind(team, slot);
    std::vector<std::string> rows;
    char cell[CARD_TEXT_SIZE];
    for (int k = 0; k < layout.row_count; ++k) {
        std::string row;
        for (int column = 0; column < 3; ++column) {
            Get_Card_Stat_Cell_Text(team, slot, kind, column, layout.rows[k], cell);
            row += (column ? " " : "") + std::string(cell);
        }
        rows.push_back(row);
    }
    return rows;
}
std::string Card_Career_Row(TNUM team, INDEX slot) {
    const int kind = Get_Card_Stat_Kind(team, slot);
    std::string row;
    char cell[CARD_TEXT_SIZE];
    for (int column = 0; column < Get_Card_Stat_Column_Count(kind); ++column) {
        Get_Card_Stat_Cell_Text(team, slot, kind, column, SEASON_CAREER, cell);
        row += std::string(cell) + "|";
    }
    return row;
}

// The fixture league of two computer-run clubs, in 2019.
void Build_Two_Club_League() {
    Fixture_Options options;
    options.teams = 2;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    Set_All_Teams_Control(CONTROL_COMPUTER);
    ASSERT_EQ(Get_Current_Year(), 2019);
}

// "First Last (team T, slot S)" as the load's log lines name a player.
std::string Log_Name(TNUM team, INDEX slot) {
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(team, slot, name);
    return std::string(name) + " (team " + std::to_string(team) + ", slot " + std::to_string(slot) + ")";
}

std::vector<std::string> Season_Line_Messages(const Logged_Lines& log) {
    std::vector<std::string> lines;
    for (const std::string& line : log.Messages())
        if (line.find("eason line") != std::string::npos)
            lines.push_back(line);
    return lines;
}

// Empty when every player's links are packed from the first, each names a line in use and
// no line is linked twice; else the first fault.
std::string Season_Link_Fault() {
    std::vector<bool> linked(NUMBER_OF_SEASON_LINES);
    std::string fault;
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        const int32_t* links = Get_Player_Record(t, s)->season_links;
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES && fault.empty(); ++n) {
            const std::string where = Log_Name(t, s) + " link " + std::to_string(n);
            if (links[n] == -1) {
                if (n + 1 < MAX_PLAYER_SEASON_LINES && links[n + 1] != -1)
                    fault = where + " is a gap";
            } else if (links[n] < 0 || links[n] >= NUMBER_OF_SEASON_LINES ||
                       Universe.season_lines[links[n]].year == 0) {
                fault = where + " names no line in use";
            } else if (linked[links[n]]) {
                fault = where + " names a line linked before";
            } else {
                linked[links[n]] = true;
            }
        }
    });
    return fault;
}

// Per player, his current season's row and the sum of his linked lines of the season, code
// by code (the longest kicks aside, which the row keeps as a longest).
std::map<int, std::vector<int>> Season_Credits() {
    std::map<int, std::vector<int>> credits;
    const int year = Get_Current_Year();
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        std::vector<int> row_and_lines(2 * SEASON_LINE_STATS);
        for (int code = 0; code < SEASON_LINE_STATS; ++code) {
            if (code == SEASON_STAT_LONGEST_PUNT || code == SEASON_STAT_LONGEST_FIELD_GOAL)
                continue;
            row_and_lines[code] = Get_Player_Stat(t, s, SEASON_CURRENT, code);
            for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
                int line = Get_Player_Season_Line(t, s, n);
                if (line != -1 && Get_Season_Line_Year(line) == year)
                    row_and_lines[SEASON_LINE_STATS + code] += Get_Season_Line_Stat(line, code);
            }
        }
        credits[Get_Player_ID(t, s)] = row_and_lines;
    });
    return credits;
}

}  // namespace

TEST(AfterLoadSteps, EachStepRunsForItsVersionAndWeek) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    const int playoffs = 16;  // the fixture's first playoff week
    int prospect = 0;
    int elite_id = 0;
    struct Row {
        const char* what;
        int version, week;
        std::function<void()> prepare;
        std::function<bool()> happened;
        bool expected;
    } rows[] = {
        {"new-game defaults, 3000", 3000, 0, [] { Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 0); },
         [] { return Get_User_Preference(PREFERENCE_ANIMATION_SPEED) == 300; }, true},
        {"no new-game defaults, 3601", 3601, 0, [] { Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 0); },
         [] { return Get_User_Preference(PREFERENCE_ANIMATION_SPEED) == 300; }, false},
        {"old ratings sanitized, 1399", 1399, 0,
         [&] {
             elite_id = Get_Player_ID(1, 0);
             Set_Player_Rating(1, 0, 80.0f, RATING_KICK_RETURNS);
             Set_Player_Rating(1, 0, 80.0f, RATING_PASS_BLOCKING);
         },
         [&]() -> bool {
             uint16_t location;
             return !Find_Player_By_ID(&location, elite_id);
         },
         true},
        {"ratings kept, 1400", 1400, 0,
         [&] {
             elite_id = Get_Player_ID(1, 0);
             Set_Player_Rating(1, 0, 80.0f, RATING_KICK_RETURNS);
             Set_Player_Rating(1, 0, 80.0f, RATING_PASS_BLOCKING);
         },
         [&]() -> bool {
             uint16_t location;
             return !Find_Player_By_ID(&location, elite_id);
         },
         false},
        {"missed draft set up, 2300 in the playoffs", 2300, playoffs, [&] { prospect = First_Prospect_Id(); },
         [&] { return First_Prospect_Id() != prospect; }, true},
        {"no missed draft, 2502 in the playoffs", 2502, playoffs, [&] { prospect = First_Prospect_Id(); },
         [&] { return First_Prospect_Id() != prospect; }, false},
        {"no missed draft, 2300 before the playoffs", 2300, 3, [&] { prospect = First_Prospect_Id(); },
         [&] { return First_Prospect_Id() != prospect; }, false},
        {"coming draft set up, empty pool", 1800, 0, [] { Clear_Draft_Pool(); },
         [] { return Get_Draft_Pool_Size() > 0; }, true},
        {"no coming draft in the playoffs", 1800, playoffs, [] { Clear_Draft_Pool(); },
         [] { return Get_Draft_Pool_Size() > 0; }, false},
        {"game records' teams from the schedule", 1800, 0,
         [] {
             Set_Team_Schedule_Stat(0, 0, SCHEDULE_GAME_RECORD, 5);
             Universe.games[5].visitor = Universe.games[5].home = 7;
         },
         [] {
             int opponent = Get_Team_Schedule_Stat(0, 0, SCHEDULE_OPPONENT);
             const GAME_STRUCTURE& game = Universe.games[5];
             return opponent > 0 ? game.home == 0 && game.visitor == opponent - 1
                                 : game.visitor == 0 && game.home == -opponent - 1;
         },
         true},
        {"won-lost recounted", 1800, 0, [] { Set_Team_Yearly_Char(2, Get_Season_Number(), YEARLY_WINS, 9); },
         [] { return Get_Team_Yearly_Char(2, Get_Season_Number(), YEARLY_WINS) == 0; }, true},
        {"draft order set", 1800, 0, [] { Universe.draft_order[0] = NO_TEAM; },
         [] { return Universe.draft_order[0] != NO_TEAM; }, true},
        {"receiving records start", 1800, 0, [] { Set_User_Preference(PREFERENCE_RECEIVING_RECORDS_START, 0); },
         [] { return Get_User_Preference(PREFERENCE_RECEIVING_RECORDS_START) == 2019; }, true},
        {"all-computer mode cleared", 1800, 0, [] { Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1); },
         [] { return Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0; }, true},
    };
    for (Row& row : rows) {
        Build_League(row.week);
        ASSERT_EQ(Get_Season_Calendar_Value(0), playoffs);
        row.prepare();
        Run_File_After_Load_Steps(row.version);
        EXPECT_EQ(row.happened(), row.expected) << row.what;
    }
}

// Every load, our own files' included: a quarterback at 35.5 runs 65, a receiver at 35
// runs 75, a back at 40 keeps his Speed; the rest of the league comes back unchanged.
TEST(AfterLoadSteps, SpeedRepairOnEveryLoad) {
    Scoped_Work_Dir dir;
    Build_League(0);
    struct Case {
        int position;
        float before, after;
    } cases[] = {{0, 35.5f, 65.0f}, {4, 35.0f, 75.0f}, {1, 40.0f, 40.0f}, {2, 12.0f, 50.0f}, {8, 30.0f, 30.0f}};
    int slot = 0;
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(slot), VITAL_POSITION, c.position);
        Universe.teams[FREE_AGENT_TEAM].players[slot++].ratings[RATING_SPEED] = c.before;
    }
    ASSERT_EQ(Save_Game("speeds.brx", nullptr), 0);
    ASSERT_EQ(Load_Game("speeds.brx"), 1);
    slot = 0;
    for (const Case& c : cases)
        EXPECT_EQ(Universe.teams[FREE_AGENT_TEAM].players[slot++].ratings[RATING_SPEED], c.after)
            << c.position << " at " << c.before << " (a stored 12 reads as 20)";
}

// A league saved showing a conference its editor emptied (the standings and finances pages
// were blank, their title switching nothing) loads showing the one with clubs; a shown
// conference with clubs stays.
TEST(AfterLoadSteps, AShownConferenceWithoutClubsGivesWayOnLoad) {
    Scoped_Work_Dir dir;
    for (int shown : {0, 1}) {
        Build_League(0);
        for (int team = 0; team < Get_Number_Of_Teams(); ++team)
            Set_Team_Stat(team, TEAM_DIVISION, team % 2);
        Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, shown);
        ASSERT_EQ(Save_Game("one.brx", nullptr), 0);
        ASSERT_EQ(Load_Game("one.brx"), 1);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), 0) << shown;
    }
    Build_League(0);
    Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 1);
    ASSERT_EQ(Save_Game("two.brx", nullptr), 0);
    ASSERT_EQ(Load_Game("two.brx"), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), 1);
}

// A league with every club in the second conference (a damaged file, or one an older editor
// left) could seed no playoffs: the load moves its clubs into the first, divisions 4..7 to
// 0..3 with their names and the conference's, shows it, and says so once. A league with clubs
// in the first conference loads as it was saved.
TEST(AfterLoadSteps, ClubsOfAnEmptyFirstConferenceMoveIntoItOnLoad) {
    Scoped_Work_Dir dir;
    const struct {
        const char* what;
        int from, to;  // the fixture's division `from` (0 or 4) made `to`
        bool moves;
    } cases[] = {
        {"every club in the second conference", 0, 5, true},
        {"every club in the first conference", 4, 1, false},
        {"clubs in both", -1, -1, false},
    };
    for (const auto& c : cases) {
        Build_League(0);
        int teams = Get_Number_Of_Teams();
        for (int team = 0; team < teams; ++team)
            if (Get_Team_Stat(team, TEAM_DIVISION) == c.from)
                Set_Team_Stat(team, TEAM_DIVISION, c.to);
        Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, c.moves ? 1 : 0);  // one with clubs
        std::vector<int> divisions;
        for (int team = 0; team < teams; ++team)
            divisions.push_back(Get_Team_Stat(team, TEAM_DIVISION));
        auto names = [] {
            std::vector<std::string> all;
            char text[CONFERENCE_NAME_SIZE];
            for (int division = 0; division < 8; ++division) {
                Get_Division_Name(division, text);
                all.push_back(text);
            }
            for (int conference = 0; conference < 2; ++conference) {
                Get_League_Name(conference, text);
                all.push_back(text);
            }
            return all;
        };
        std::vector<std::string> saved_names = names();
        ASSERT_EQ(Save_Game("league.brx", nullptr), 0);
        Write_Whole_File("debug.txt", "");
        ASSERT_EQ(Load_Game("league.brx"), 1) << c.what;

        for (int team = 0; team < teams; ++team)
            EXPECT_EQ(Get_Team_Stat(team, TEAM_DIVISION), c.moves ? divisions[team] - 4 : divisions[team])
                << c.what << ", team " << team;
        std::vector<std::string> expected = saved_names;
        if (c.moves)
            expected = {saved_names[4], saved_names[5], saved_names[6], saved_names[7], "", "", "", "",
                        saved_names[9], ""};
        EXPECT_EQ(names(), expected) << c.what;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), 0) << c.what;
        std::string log = Read_Whole_File("debug.txt");
        size_t at = log.find("all its clubs in the second conference: 8 moved into the first");
        EXPECT_EQ(at != std::string::npos, c.moves) << c.what << "\n" << log;
        if (at != std::string::npos)
            EXPECT_EQ(log.find("second conference", at + 40), std::string::npos) << "logged once\n" << log;
    }
}

// A file saved while a player with all 30 links in use held his season's line unlinked
// (only his cache named it) loads with that line his: a line is folded to make room, and
// the orphan sweep leaves it. A cache naming another player's line loads reset.
TEST(AfterLoadSteps, ACachedLineNobodyLinksIsTheCachingPlayersOnLoad) {
    Scoped_Work_Dir dir;
    Build_League(0);
    const int year = Get_Current_Year();
    Clear_Player_Season_Lines(0, 0);
    PLAYER_STRUCTURE* p = Get_Player_Record(0, 0);
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
        p->season_links[n] = n < 4 ? Take_Line(year - 30 + n, n - 4, NO_TEAM, 10) : Take_Line(year - 30 + n, 0, 0, 16);
    int unlinked = Take_Line(year, 0, 0, 2);
    Universe.season_lines[unlinked].stats[SEASON_STAT_PASSING_YARDS] = 9;
    p->current_season_line = unlinked;
    Get_Player_Record(1, 0)->current_season_line = p->season_links[10];
    const int id = Get_Player_ID(0, 0), other = Get_Player_ID(1, 0);

    ASSERT_EQ(Save_Game("lines.brx", nullptr), 0);
    ASSERT_EQ(Load_Game("lines.brx"), 1);
    uint16_t location = 0;
    ASSERT_TRUE(Find_Player_By_ID(&location, id));
    TNUM t = Get_Location_Team(location);
    INDEX s = Get_Location_Slot(location);
    EXPECT_EQ(Count_Player_Season_Lines(t, s), 1 + 26 + 1) << "his four college seasons became one";
    int latest = Get_Player_Season_Line(t, s, Count_Player_Season_Lines(t, s) - 1);
    EXPECT_EQ(Get_Season_Line_Year(latest), year);
    EXPECT_EQ(Get_Season_Line_Stat(latest, SEASON_STAT_PASSING_YARDS), 9);
    ASSERT_TRUE(Find_Player_By_ID(&location, other));
    EXPECT_EQ(Get_Player_Record(Get_Location_Team(location), Get_Location_Slot(location))->current_season_line, -1);
}

// A file whose season-line links are damaged loads with every link naming a line of its own:
// each fault is put right with one log line, each player's card shows his own seasons and
// his career row as the sound file gives it, and two weeks then credit every player's
// figures to his own lines. Player A (club 1, slot 0) holds the club's line of this season;
// B (club 0, slot 1) comes first in club and slot order.
TEST(AfterLoadSteps, DamagedSeasonLinksArePutRightOnLoadAndTheLeaguePlaysOn) {
    Logged_Lines log;
    const TNUM a_team = 1, b_team = 0;
    const INDEX a_slot = 0, b_slot = 1;
    struct Lines {
        int a17, a18, a19, b18, b19;
    };
    using Rows = std::vector<int Lines::*>;  // the lines the card shows, from the top
    const Rows a_all{&Lines::a19, &Lines::a18, &Lines::a17}, b_all{&Lines::b19, &Lines::b18};
    const std::string reset = " is not of this season and his club: his cache reset.";
    struct Case {
        const char* what;
        std::function<void(const Lines&)> damage;
        std::vector<std::string> log;  // {A} and {B} stand for the players' names
        Rows a_rows, b_rows;
    } cases[] = {
        {"the sound file", [](const Lines&) {}, {}, a_all, b_all},
        {"B caches A's line of this season, which A no longer links: it goes",
         [&](const Lines& l) {
             Set_Links(a_team, a_slot, {l.a17, l.a18});
             Get_Player_Record(a_team, a_slot)->current_season_line = l.a18;
             Get_Player_Record(b_team, b_slot)->current_season_line = l.a19;
         },
         {"The season line 2 cached by {B}" + reset, "Erased 1 non-empty season lines."},
         {&Lines::a18, &Lines::a17}, b_all},
        {"the same while A still caches it: it is A's",
         [&](const Lines& l) {
             Set_Links(a_team, a_slot, {l.a17, l.a18});
             Get_Player_Record(b_team, b_slot)->current_season_line = l.a19;
         },
         {"The season line 2 cached by {B}" + reset}, a_all, b_all},
        {"B caches a line of his club and an earlier season that no one links",
         [&](const Lines&) { Get_Player_Record(b_team, b_slot)->current_season_line = Take_Line(2017, 0, b_team, 9); },
         {"The season line 5 cached by {B}" + reset, "Erased 1 non-empty season lines."}, a_all, b_all},
        {"B links A's line of this season too: it stays with A, whose club it names",
         [&](const Lines& l) { Set_Links(b_team, b_slot, {l.b18, l.a19, l.b19}); },
         {"{B} linked season line 2 (2019), which stays with {A}: his link dropped."}, a_all, b_all},
        {"B links A's line of an earlier season too: it stays with B, the first in club and slot order",
         [&](const Lines& l) { Set_Links(b_team, b_slot, {l.a17, l.b18, l.b19}); },
         {"{A} linked season line 0 (2017), which stays with {B}: his link dropped."}, {&Lines::a19, &Lines::a18},
         {&Lines::b19, &Lines::b18, &Lines::a17}},
        {"B links his line of last season twice",
         [&](const Lines& l) { Set_Links(b_team, b_slot, {l.b18, l.b18, l.b19}); },
         {"{B} links season line 3 twice: the second link dropped."}, a_all, b_all},
        {"B's links name lines outside the pool",
         [&](const Lines& l) { Set_Links(b_team, b_slot, {l.b18, -5, 32768, 99999, l.b19}); },
         {"Season line link 1 of {B} names no line (-5): dropped.",
          "Season line link 2 of {B} names no line (32768): dropped.",
          "Season line link 3 of {B} names no line (99999): dropped."},
         a_all, b_all},
        {"B's links leave an empty entry before his line of this season",
         [&](const Lines& l) { Set_Links(b_team, b_slot, {l.b18, -1, l.b19}); },
         {"The season line links of {B} closed up over an empty entry."}, a_all, b_all},
    };
    std::string sound_careers;
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Build_Two_Club_League());
        std::vector<std::string> expected_log;
        for (std::string line : c.log) {
            for (auto [mark, name] : {std::pair{"{A}", Log_Name(a_team, a_slot)}, {"{B}", Log_Name(b_team, b_slot)}})
                if (size_t at = line.find(mark); at != std::string::npos)
                    line.replace(at, 3, name);
            expected_log.push_back(line);
        }
        const int a_id = Get_Player_ID(a_team, a_slot), b_id = Get_Player_ID(b_team, b_slot);
        Lines l;
        l.a17 = Take_Line(2017, 0, a_team, 16, 4000);
        l.a18 = Take_Line(2018, 0, a_team, 15, 3500);
        l.a19 = Take_Line(2019, 0, a_team, 3, 798);
        l.b18 = Take_Line(2018, 0, b_team, 12, 0);
        l.b19 = Take_Line(2019, 0, b_team, 2, 0);
        ASSERT_EQ(l.a19, 2);  // the numbers the log lines give
        ASSERT_EQ(l.b18, 3);
        Set_Links(a_team, a_slot, {l.a17, l.a18, l.a19});
        Set_Links(b_team, b_slot, {l.b18, l.b19});
        Get_Player_Record(a_team, a_slot)->current_season_line = l.a19;
        Get_Player_Record(b_team, b_slot)->current_season_line = l.b19;
        c.damage(l);
        // What the card shows of each line, read from the sound lines before the load.
        std::map<int, std::string> shown;
        for (int line : {l.a17, l.a18, l.a19, l.b18, l.b19}) {
            char team[32];
            Get_Team_String(team, Universe.season_lines[line].team, 0);
            shown[line] = std::to_string(Universe.season_lines[line].year) + " " + team + " " +
                          std::to_string(Universe.season_lines[line].stats[SEASON_STAT_GAMES]);
        }
        auto rows = [&](const Rows& lines) {
            std::vector<std::string> texts;
            for (int Lines::*line : lines)
                texts.push_back(shown[l.*line]);
            return texts;
        };
        ASSERT_EQ(Save_Game("links.brx", nullptr), 0);
        log.Clear();
        ASSERT_EQ(Load_Game("links.brx"), 1) << c.what;
        EXPECT_EQ(Season_Line_Messages(log), expected_log) << c.what;
        uint16_t location = 0;
        ASSERT_TRUE(Find_Player_By_ID(&location, a_id));
        const TNUM at = Get_Location_Team(location);
        const INDEX as = Get_Location_Slot(location);
        ASSERT_TRUE(Find_Player_By_ID(&location, b_id));
        const TNUM bt = Get_Location_Team(location);
        const INDEX bs = Get_Location_Slot(location);
        EXPECT_EQ(Card_Season_Rows(at, as), rows(c.a_rows)) << c.what;
        EXPECT_EQ(Card_Season_Rows(bt, bs), rows(c.b_rows)) << c.what;
        const std::string careers = Card_Career_Row(at, as) + "\n" + Card_Career_Row(bt, bs);
        if (sound_careers.empty())
            sound_careers = careers;
        EXPECT_EQ(careers, sound_careers) << c.what;
        EXPECT_EQ(Season_Link_Fault(), "") << c.what;

        const auto before = Season_Credits();
        Play_Weeks(2);
        ASSERT_EQ(Get_Week_Index(), 2) << c.what;
        EXPECT_EQ(Season_Link_Fault(), "") << c.what;
        int credited = 0;
        for (const auto& [id, after] : Season_Credits()) {
            std::vector<int> then = before.count(id) ? before.at(id) : std::vector<int>(after.size());
            for (int code = 0; code < SEASON_LINE_STATS; ++code) {
                const int row = after[code] - then[code];
                const int lines = after[SEASON_LINE_STATS + code] - then[SEASON_LINE_STATS + code];
                EXPECT_EQ(lines, row) << c.what << ": player " << id << ", code " << code;
                credited += row;
            }
        }
        EXPECT_GT(credited, 0) << c.what;
    }
}

// A file saved in the off-season (week 100, the season index moved on) in which a player's
// line of the season just played is named only by his cache (its link lost): the load links
// it again, and his season stays on his card through the next set-up and the first week. A
// cached line of an older season, or of last season once the new one is set up, is no season
// of his: the cache is reset and the line erased, as before.
TEST(AfterLoadSteps, TheCachedLineOfTheSeasonJustPlayedIsLinkedInTheOffSeason) {
    Logged_Lines log;
    Scoped_Work_Dir dir;  // the log's lines are read from here
    Copy_Game_Files(dir);
    const struct {
        const char* what;
        int week, year;
        bool linked;
    } cases[] = {
        {"the off-season, the season just played", OFFSEASON_WEEK, 2019, true},
        {"the off-season, the season before it", OFFSEASON_WEEK, 2018, false},
        {"the next season set up, last season", 0, 2019, false},
    };
    for (const auto& c : cases) {
        Build_League(c.week);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
        ASSERT_EQ(Get_Current_Year(), 2020);
        Clear_Player_Season_Lines(0, 0);
        const int older = Take_Line(2017, 0, 0, 16, 3900);
        const int cached = Take_Line(c.year, 0, 0, 16, 4325);
        Set_Links(0, 0, {older});
        Get_Player_Record(0, 0)->current_season_line = cached;
        const int id = Get_Player_ID(0, 0);
        ASSERT_EQ(Save_Game("offseason.brx", nullptr), 0);
        log.Clear();
        ASSERT_EQ(Load_Game("offseason.brx"), 1) << c.what;
        std::vector<std::string> expected;
        uint16_t location = 0;
        ASSERT_TRUE(Find_Player_By_ID(&location, id));
        if (!c.linked)
            expected = {"The season line " + std::to_string(cached) + " cached by " +
                            Log_Name(Get_Location_Team(location), Get_Location_Slot(location)) +
                            " is not of this season and his club: his cache reset.",
                        "Erased 1 non-empty season lines."};
        EXPECT_EQ(Season_Line_Messages(log), expected) << c.what;

        if (c.week == OFFSEASON_WEEK)
            Setup_New_Season();
        Play_Weeks(1);
        EXPECT_EQ(Get_Week_Index(), 1) << c.what;
        EXPECT_EQ(Season_Link_Fault(), "") << c.what;
        ASSERT_TRUE(Find_Player_By_ID(&location, id));
        std::vector<int> yards;
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
            if (int line = Get_Player_Season_Line(Get_Location_Team(location), Get_Location_Slot(location), n);
                line != -1 && Get_Season_Line_Year(line) < 2020)
                yards.push_back(Get_Season_Line_Stat(line, SEASON_STAT_PASSING_YARDS));
        const std::vector<int> seasons = c.linked ? std::vector<int>{3900, 4325} : std::vector<int>{3900};
        EXPECT_EQ(yards, seasons) << c.what;
    }
}

// A line two players link (a damaged file) stays with the player whose season it is: the one
// whose cache names it, else the one holding no other line of its year. The other loses his
// link with a log line naming the keeper, and two weeks then credit each player's figures to
// his own lines.
TEST(AfterLoadSteps, ASharedLineStaysWithThePlayerWhoseSeasonItIs) {
    Logged_Lines log;
    struct Case {
        const char* what;
        TNUM keeper_team;
        INDEX keeper_slot;
        TNUM other_team;
        INDEX other_slot;
        int year;
    } cases[] = {
        // Club and slot order, and the club the line names, both point at the other.
        {"team-mates share the line of this season that the later one's cache names", 0, 8, 0, 0, 2019},
        {"the first in club and slot order links another's older line and holds his own of that year", 1, 0, 0, 1,
         2017},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Build_Two_Club_League());
        const TNUM kt = c.keeper_team, ot = c.other_team;
        const INDEX ks = c.keeper_slot, os = c.other_slot;
        const int keeper_id = Get_Player_ID(kt, ks), other_id = Get_Player_ID(ot, os);
        const int shared = Take_Line(c.year, 0, kt, 7, 1500);
        std::vector<int> keeper_lines{shared}, other_lines{Take_Line(c.year, 0, ot, 9, 300), shared};
        if (c.year != 2019) {
            keeper_lines.push_back(Take_Line(2019, 0, kt, 2, 100));
            other_lines.push_back(Take_Line(2019, 0, ot, 2, 100));
        }
        Set_Links(kt, ks, keeper_lines);
        Set_Links(ot, os, other_lines);
        // Each caches his line of this season.
        Get_Player_Record(kt, ks)->current_season_line = keeper_lines.back();
        Get_Player_Record(ot, os)->current_season_line = c.year == 2019 ? other_lines.front() : other_lines.back();
        const std::string expected = Log_Name(ot, os) + " linked season line " + std::to_string(shared) + " (" +
                                     std::to_string(c.year) + "), which stays with " + Log_Name(kt, ks) +
                                     ": his link dropped.";
        ASSERT_EQ(Save_Game("shared.brx", nullptr), 0);
        log.Clear();
        ASSERT_EQ(Load_Game("shared.brx"), 1) << c.what;
        EXPECT_EQ(Season_Line_Messages(log), std::vector<std::string>{expected}) << c.what;
        uint16_t location = 0;
        ASSERT_TRUE(Find_Player_By_ID(&location, keeper_id));
        const PLAYER_STRUCTURE* keeper = Get_Player_Record(Get_Location_Team(location), Get_Location_Slot(location));
        ASSERT_TRUE(Find_Player_By_ID(&location, other_id));
        const PLAYER_STRUCTURE* other = Get_Player_Record(Get_Location_Team(location), Get_Location_Slot(location));
        EXPECT_EQ(std::count(std::begin(keeper->season_links), std::end(keeper->season_links), shared), 1) << c.what;
        EXPECT_EQ(std::count(std::begin(other->season_links), std::end(other->season_links), shared), 0) << c.what;
        EXPECT_EQ(Season_Link_Fault(), "") << c.what;

        const auto before = Season_Credits();
        Play_Weeks(2);
        ASSERT_EQ(Get_Week_Index(), 2) << c.what;
        EXPECT_EQ(Season_Link_Fault(), "") << c.what;
        for (const auto& [id, after] : Season_Credits()) {
            std::vector<int> then = before.count(id) ? before.at(id) : std::vector<int>(after.size());
            for (int code = 0; code < SEASON_LINE_STATS; ++code)
                EXPECT_EQ(after[SEASON_LINE_STATS + code] - then[SEASON_LINE_STATS + code], after[code] - then[code])
                    << c.what << ": player " << id << ", code " << code;
        }
    }
}

// A player with all 30 links in use folds two of his lines to make room for a new season's.
// A file in which a teammate links one of those lines too, or in which he links one twice,
// loads with each line linked once, so the fold gives nobody else his season and loses none
// of his figures.
TEST(AfterLoadSteps, AFoldAfterTheLoadKeepsEverySeasonWithItsPlayer) {
    Scoped_Work_Dir dir;
    const TNUM team = 0;
    const INDEX player = 1, teammate = 2;
    // Each linked season as "year games".
    auto seasons = [](TNUM t, INDEX s) {
        std::vector<std::string> texts;
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
            if (int line = Get_Player_Record(t, s)->season_links[n]; line != -1)
                texts.push_back(std::to_string(Get_Season_Line_Year(line)) + " " +
                                std::to_string(Get_Season_Line_Stat(line, SEASON_STAT_GAMES)));
        return texts;
    };
    auto years = [](int first, int last) {
        std::vector<std::string> texts;
        for (int year = first; year <= last; ++year)
            texts.push_back(std::to_string(year) + " 16");
        return texts;
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        bool doubled;  // else the teammate links his 1991 line
        std::vector<std::string> his, teammates;
    } cases[] = {
        {"a line his teammate links too", false, join(join({"1990 32"}, years(1992, 2019)), {"2020 1"}), {"2018 16"}},
        {"a line he links twice", true, join(years(1991, 2019), {"2020 1"}), {"2018 16"}},
    };
    for (const Case& c : cases) {
        Build_League(0);
        ASSERT_EQ(Get_Current_Year(), 2019);
        const int id = Get_Player_ID(team, player), teammate_id = Get_Player_ID(team, teammate);
        std::vector<int> lines;
        for (int year = c.doubled ? 1991 : 1990; year <= 2019; ++year)
            lines.push_back(Take_Line(year, 0, team, 16));
        if (c.doubled)
            lines.insert(lines.begin() + 9, lines[9]);  // 2000 twice
        ASSERT_EQ(lines.size(), static_cast<size_t>(MAX_PLAYER_SEASON_LINES));
        Set_Links(team, player, lines);
        Get_Player_Record(team, player)->current_season_line = lines.back();
        const int own = Take_Line(2018, 0, team, 16);
        Set_Links(team, teammate, c.doubled ? std::vector<int>{own} : std::vector<int>{own, lines[1]});
        Get_Player_Record(team, teammate)->current_season_line = own;
        ASSERT_EQ(Save_Game("fold.brx", nullptr), 0);
        ASSERT_EQ(Load_Game("fold.brx"), 1);

        Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);  // 2020
        uint16_t location = 0;
        ASSERT_TRUE(Find_Player_By_ID(&location, id));
        Add_To_Current_Season_Line_Stat(Get_Location_Team(location), Get_Location_Slot(location), SEASON_STAT_GAMES, 1);
        EXPECT_EQ(seasons(Get_Location_Team(location), Get_Location_Slot(location)), c.his) << c.what;
        ASSERT_TRUE(Find_Player_By_ID(&location, teammate_id));
        EXPECT_EQ(seasons(Get_Location_Team(location), Get_Location_Slot(location)), c.teammates) << c.what;
        EXPECT_EQ(Season_Link_Fault(), "") << c.what;
    }
}

// A season played to its champion: the records read back from the schedule are those the
// season stored, regular season, home games and playoffs alike.
TEST(LoadRepairs, RecordsFromTheScheduleMatchThePlayedSeason) {
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Play_Weeks(22);
    Play_Weeks(22);
    ASSERT_NE(Get_Playoff_Team(CHAMPION_SLOT), NO_TEAM);
    const int indexes[] = {YEARLY_WINS,      YEARLY_LOSSES,      YEARLY_TIES,         YEARLY_HOME_WINS,
                           YEARLY_HOME_LOSSES, YEARLY_HOME_TIES, YEARLY_PLAYOFF_WINS, YEARLY_PLAYOFF_LOSSES};
    int season = Get_Season_Number();
    std::vector<int> stored;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int index : indexes) {
            stored.push_back(Get_Team_Yearly_Char(team, season, index));
            Set_Team_Yearly_Char(team, season, index, 0);
        }
    Rebuild_Records_From_Schedule();
    std::vector<int> rebuilt;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int index : indexes)
            rebuilt.push_back(Get_Team_Yearly_Char(team, season, index));
    EXPECT_EQ(rebuilt, stored);
    int playoff_wins = 0;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        playoff_wins += Get_Team_Yearly_Char(team, season, YEARLY_PLAYOFF_WINS);
    EXPECT_GT(playoff_wins, 0);
}

// A season saved in week 3 with a value damaged that the league could not play with: the load
// repairs it with a log line, shows no box of its own, nothing logs an error as the season plays to
// its champion, and where the repair restores the season (the schedule's game, the calendar,
// the week) it ends as the sound file's does: same champion, same games, no week played twice.
TEST(LoadRepairs, DamagedValuesOfASeasonUnderWayAreRepairedAndTheSeasonPlaysOn) {
    Logged_Lines log;
    Scoped_Work_Dir dir;  // the log's lines are read from here
    Copy_Game_Files(dir);
    struct Outcome {
        int games = 0;
        int champion = NO_TEAM;
        std::vector<std::string> boxes;
    };
    // Club 0's opponent of week 3 and the opponent's code for it.
    auto opponent = [] {
        const int code = Get_Team_Schedule_Stat(0, 3, SCHEDULE_OPPONENT);
        return code > 0 ? code - 1 : -code - 1;
    };
    auto play_on = [&](const std::function<void()>& damage, const char* what) {
        Seed_Random_Number(9);
        Make_Season_League(32, 2019);
        Install_Quick_Engine();
        Play_Weeks(3);
        EXPECT_EQ(Get_Week_Index(), 3);
        damage();
        EXPECT_EQ(Save_Game("damaged.brx", nullptr), 0);
        log.Clear();
        Clear_Headless_Messages();
        EXPECT_EQ(Load_Game("damaged.brx"), 1) << what;
        std::string logged;
        for (const auto& lines : {log.Errors(), log.Messages()})
            for (const std::string& line : lines)
                logged += line + "\n";
        EXPECT_EQ(Get_Max_Division_Size() <= 13 && Count_Teams_Per_League_Max() <= 18, true) << what;
        for (int team = 0; team < Get_Number_Of_Teams(); ++team)
            EXPECT_GE(Find_Team_Division_Standing(team), 0) << what << ", team " << team;
        log.Clear();
        Play_Weeks(22);
        Play_Weeks(22);
        EXPECT_EQ(Season_Is_Over(), 1) << what;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{}) << what;
        std::vector<std::string> boxes;
        for (const Headless_Message& box : Get_Headless_Messages())
            boxes.push_back(box.caption + ": " + box.text);
        return std::pair{Outcome{Get_Quick_Games_Played(), Get_Playoff_Team(CHAMPION_SLOT), boxes}, logged};
    };
    const Outcome sound = play_on([] {}, "the sound file").first;
    ASSERT_NE(sound.champion, NO_TEAM);
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* logged;
        int fewer_games;  // -1: the season may take another course (clubs moved)
    } cases[] = {
        {"club 0's week-3 opponent an erased club, at home",
         [] { Set_Team_Schedule_Stat(0, 3, SCHEDULE_OPPONENT, ERASED_TEAM + 1); },
         "named an erased club in week 3, not played yet: its game against", 0},
        {"club 0's week-3 opponent an erased club, away",
         [] { Set_Team_Schedule_Stat(0, 3, SCHEDULE_OPPONENT, -(ERASED_TEAM + 1)); },
         "named an erased club in week 3, not played yet: its game against", 0},
        {"both clubs of a week-3 game name an erased club",
         [&] {
             const int other = opponent();
             Set_Team_Schedule_Stat(other, 3, SCHEDULE_OPPONENT, ERASED_TEAM + 1);
             Set_Team_Schedule_Stat(0, 3, SCHEDULE_OPPONENT, -(ERASED_TEAM + 1));
         },
         "named an erased club in week 3, not played yet: no game that week", 1},
        {"every calendar mark 0", [] { std::fill(std::begin(Universe.season_calendar), std::end(Universe.season_calendar), 0); },
         "season calendar mark out of line (0 at [0][0]) set to ", 0},
        {"week index 99", [] { Set_User_Preference(PREFERENCE_WEEK_INDEX, 99); },
         "week index out of range (99 at [0][0]) set to 3", 0},
        {"club 5 in the pseudo-clubs' division", [] { Set_Team_Stat(5, TEAM_DIVISION, 8); },
         "in no division or past a division's or conference's room, moved: ", 0},
        {"club 5 in no division", [] { Set_Team_Stat(5, TEAM_DIVISION, -1); },
         "in no division or past a division's or conference's room, moved: ", 0},
        {"every club in divisions 6 and 7",
         [] {
             for (int team = 0; team < 32; ++team)
                 Set_Team_Stat(team, TEAM_DIVISION, 6 + team % 2);
         },
         "in no division or past a division's or conference's room, moved: ", -1},
    };
    for (const Case& c : cases) {
        int division = -1;
        const auto [outcome, logged] = play_on(
            [&] {
                division = Get_Team_Stat(5, TEAM_DIVISION);
                c.damage();
            },
            c.what);
        EXPECT_NE(logged.find(c.logged), std::string::npos) << c.what << "\n" << logged;
        EXPECT_NE(outcome.champion, NO_TEAM) << c.what;
        EXPECT_EQ(outcome.boxes, sound.boxes) << c.what;
        if (c.fewer_games < 0)
            continue;
        EXPECT_EQ(outcome.games, sound.games - c.fewer_games) << c.what;
        if (c.fewer_games == 0)
            EXPECT_EQ(outcome.champion, sound.champion) << c.what;
        EXPECT_EQ(Get_Team_Stat(5, TEAM_DIVISION), division) << c.what;
    }
}

// A saved game whose first playoff week is damaged (far below week 0): the load puts the
// mark back in line with the rest of the calendar, the records read from the schedule are
// the season's, and the next week plays.
TEST(LoadRepairs, ADamagedFirstPlayoffWeekLoadsAndTheSeasonPlaysOn) {
    Scoped_Work_Dir dir;
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Play_Weeks(3);
    ASSERT_EQ(Get_Week_Index(), 3);
    const int first_playoff_week = Get_Season_Calendar_Value(0);
    const int season = Get_Season_Number();
    std::vector<int> wins;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        wins.push_back(Get_Team_Yearly_Char(team, season, YEARLY_WINS));
    for (int32_t damaged : {-1000, std::numeric_limits<int32_t>::min()}) {
        Universe.season_calendar[0] = damaged;
        ASSERT_EQ(Save_Game("damaged.brx", nullptr), 0);
        ASSERT_EQ(Load_Game("damaged.brx"), 1) << damaged;
        EXPECT_EQ(Get_Season_Calendar_Value(0), first_playoff_week) << damaged;
        std::vector<int> loaded;
        for (int team = 0; team < Get_Number_Of_Teams(); ++team)
            loaded.push_back(Get_Team_Yearly_Char(team, season, YEARLY_WINS));
        EXPECT_EQ(loaded, wins) << damaged;
    }
    const int games = Get_Quick_Games_Played();
    Play_Weeks(1);
    EXPECT_EQ(Get_Week_Index(), 4);
    EXPECT_EQ(Get_Quick_Games_Played(), games + Get_Number_Of_Teams() / 2);
}

// Calendar marks that are each in range but disagree: the load holds them as one set, in
// line with the first playoff week most of them give, and the season plays to the same
// champion, in the same week and with the same games as with its sound calendar.
TEST(LoadRepairs, CalendarMarksThatDisagreeLoadInLineAndTheSeasonEnds) {
    Scoped_Work_Dir dir;
    struct Outcome {
        int week = 0;
        int games = 0;
        int champion = NO_TEAM;
    };
    auto play_season = [](const std::function<void(int32_t*, int)>& damage) {
        Seed_Random_Number(9);  // the same schedule and draws every time
        Make_Season_League(12, 2019);
        Install_Quick_Engine();
        const int first_playoff_week = Get_Season_Calendar_Value(0);
        damage(Universe.season_calendar, first_playoff_week);
        EXPECT_EQ(Save_Game("marks.brx", nullptr), 0);
        EXPECT_EQ(Load_Game("marks.brx"), 1);
        for (int n = 0; n < 6; ++n)
            EXPECT_EQ(Get_Season_Calendar_Value(n), first_playoff_week + n) << n;
        Play_Weeks(22);
        Play_Weeks(22);
        EXPECT_EQ(Season_Is_Over(), 1);
        return Outcome{Get_Week_Index(), Get_Quick_Games_Played(), Get_Playoff_Team(CHAMPION_SLOT)};
    };
    const Outcome sound = play_season([](int32_t*, int) {});
    ASSERT_NE(sound.champion, NO_TEAM);
    ASSERT_LT(sound.week - 6, 22);  // so that a mark of 27 is out of line
    const struct {
        const char* what;
        void (*damage)(int32_t* marks, int first_playoff_week);
    } cases[] = {
        {"the last mark 0", [](int32_t* m, int) { m[5] = 0; }},
        {"the first mark 1", [](int32_t* m, int) { m[0] = 1; }},
        {"the first mark 27", [](int32_t* m, int) { m[0] = 27; }},
        {"the fifth mark 0", [](int32_t* m, int) { m[4] = 0; }},
        {"the last mark 27", [](int32_t* m, int) { m[5] = 27; }},
    };
    for (const auto& c : cases) {
        const Outcome damaged = play_season([&](int32_t* marks, int w) {
            for (int n = 0; n < 6; ++n)
                ASSERT_EQ(marks[n], w + n);
            c.damage(marks, w);
        });
        EXPECT_EQ(damaged.week, sound.week) << c.what;
        EXPECT_EQ(damaged.games, sound.games) << c.what;
        EXPECT_EQ(damaged.champion, sound.champion) << c.what;
    }
    EXPECT_NE(Read_Whole_File("debug.txt").find("season calendar mark out of line (27 at [0][5]) set to"),
              std::string::npos);
}
