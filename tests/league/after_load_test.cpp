// The steps of a file's after-load sequence that depend on its version and week: each row
// sets up a fixture league as the file would hold it, runs the sequence for the version
// and looks for the step's mark; the per-load repairs of every load, the speed repair and
// the canonical fixture that a load and a save leave byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "league/after_load.h"
#include "league/game_date.h"
#include "league/load_repairs.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/stat_codes.h"
#include "league/standings.h"
#include "league/structure.h"
#include "players/draft_class.h"
#include "season/season_driver.h"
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
    auto take_line = [](int line_year, int level, int team, int games) {
        for (int line = 0; line < NUMBER_OF_SEASON_LINES; ++line) {
            SEASON_LINE& l = Universe.season_lines[line];
            if (l.year == 0) {
                l = SEASON_LINE{};
                l.year = line_year;
                l.level = level;
                l.team = static_cast<TNUM>(team);
                l.stats[SEASON_STAT_GAMES] = games;
                return line;
            }
        }
        return -1;
    };
    Clear_Player_Season_Lines(0, 0);
    PLAYER_STRUCTURE* p = Get_Player_Record(0, 0);
    for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
        p->season_links[n] = n < 4 ? take_line(year - 30 + n, n - 4, NO_TEAM, 10) : take_line(year - 30 + n, 0, 0, 16);
    int unlinked = take_line(year, 0, 0, 2);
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
