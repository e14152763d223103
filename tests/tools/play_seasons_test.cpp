// reviz-tool play-seasons: its refusals, one season of the built-in league played
// through the off-season and the draft into the next season, the rules it checks, each
// broken once on the built-in league, and the exit codes of the play commands at the
// league's last season.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/game_files.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "league/universe.h"
#include "players/draft_class.h"
#include "season/all_time_leaders.h"
#include "season/season_driver.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"
#include "tools/fixture_league.h"
#include "tools/season_invariants.h"

namespace {
std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string League() { return std::string(REVIZ_SEED_LEAGUE); }

// The game files a played season reads, copied into the working directory.
void Copy_Game_Files(const Scoped_Work_Dir& dir) {
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt",
                             "playbooks/4-3.dpb", "playbooks/3-4.dpb"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / name, dir.Path() / name);
    }
    std::filesystem::create_directories(dir.Path() / "Output");
}

// Runs one week-0 rule and returns the lines it printed.
std::string Run_Rule(const char* rule, const Finished_Season& season) {
    Invariant_Checks checks;
    checks.print = true;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(Check_One_Invariant(checks, rule, season)) << rule;
    return testing::internal::GetCapturedStdout();
}

// The loaded league's season finished at once with a title game in its last playoff week:
// visitor at home, the scores as given, the winner in the champion's slot.
void Finish_With_Title_Game(int visitor, int home, int visitor_score, int home_score) {
    int week = Get_Season_Calendar_Value(0) + 3;
    Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
    Set_Playoff_Team(28, static_cast<TNUM>(home));
    Set_Playoff_Team(29, static_cast<TNUM>(visitor));
    Set_Playoff_Team(CHAMPION_SLOT, static_cast<TNUM>(visitor_score >= home_score ? visitor : home));
    ASSERT_EQ(Schedule_Game(home, visitor, week, 0), 1);
    const int record = 7;
    GAME_STRUCTURE* game = Get_Game_Record(record);
    Clear_Game_Record(game);
    game->visitor = static_cast<TNUM>(visitor);
    game->home = static_cast<TNUM>(home);
    game->score[0] = visitor_score;
    game->score[1] = home_score;
    game->elapsed = 3600;
    for (int team : {home, visitor})
        Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, record);
    ASSERT_TRUE(Season_Is_Over());
}

// The loaded league moved to its last season: 2019, of a league of 1920 to 2019.
void Move_To_Last_Season() {
    Set_User_Preference(PREFERENCE_SEASON_INDEX, NUMBER_OF_SEASONS - 1);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019 - (NUMBER_OF_SEASONS - 1));
}

const std::string LAST_SEASON_LINE =
    "last-season: The 2019 season was the last one this league can hold: a league keeps the records of 100 "
    "seasons, 1920 to 2019.\n";
}  // namespace

// Every refusal exits 2 and leaves no OUT behind; an OUT that was there already stays as
// it was.
TEST(PlaySeasonsTool, Refusals) {
    Scoped_Work_Dir dir;
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    ASSERT_EQ(Save_Game("midseason.brx", nullptr), 0);
    Write_Whole_File(dir.File("damaged.brx"), "no league");
    const std::string cases[] = {
        "play-seasons " + League() + " --seasons 0 --seed 1 --out o.brx",
        "play-seasons " + League() + " --seasons 101 --seed 1 --out o.brx",
        "play-seasons " + League() + " --seasons 1 --seed 1 --out no/such/folder/o.brx",
        "play-seasons " + League() + " --seasons 1 --seed 1",
        "play-seasons missing.dat --seasons 1 --seed 1 --out o.brx",
        "play-seasons damaged.brx --seasons 1 --seed 1 --out o.brx",
        "play-seasons midseason.brx --seasons 1 --seed 1 --out o.brx",
    };
    for (const std::string& args : cases) {
        EXPECT_EQ(Run_Tool(args).status, 2) << args;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "o.brx")) << args;
    }
    Write_Whole_File(dir.File("o.brx"), "an older file");
    EXPECT_EQ(Run_Tool("play-seasons damaged.brx --seasons 1 --seed 1 --out o.brx").status, 2);
    EXPECT_EQ(Read_File(dir.Path() / "o.brx"), "an older file");
}

TEST(PlaySeasonsTool, OneSeasonIntoTheNext) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    Tool_Run_Result run =
        Run_Tool("play-seasons " + League() + " --seasons 1 --seed 12345 --out o.brx --no-files --check");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("invariant-failed"), std::string::npos) << run.output;
    for (const char* key : {"season: 2019\n", "champion: ", "finalist: ", "trades: ", "signed: ", "drafted: 223\n",
                            "retired: ", "hall-of-fame: ", "free-agents: ", "players: ", "over-cap: ", "roster-min: ",
                            "roster-max: ", "hall-of-fame-positions: ", "season-lines: ",
                            "messages: 0\n", "invariants: ok\n", "saved: o.brx\n"})
        EXPECT_NE(run.output.find(key), std::string::npos) << key << "\n" << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Output" / "College-Draft-2020.txt"));

    // The checks read nothing that draws: the run without them saves the same league.
    Tool_Run_Result unchecked = Run_Tool("play-seasons " + League() + " --seasons 1 --seed 12345 --out p.brx --no-files");
    ASSERT_EQ(unchecked.status, 0) << unchecked.output;
    EXPECT_TRUE(Read_File(dir.Path() / "o.brx") == Read_File(dir.Path() / "p.brx")) << "the saved leagues differ";
}

// Each case breaks one rule of a league at week 0 and returns the line its check must
// print; the league as loaded keeps the rule.
TEST(PlaySeasonsTool, EachBrokenRuleIsReported) {
    struct Case {
        const char* rule;
        std::function<std::string()> plant;
    } cases[] = {
        {"ids",
         [] {
             int id = Get_Player_ID(0, 0);
             Universe.teams[1].players[0].vital_stats[VITAL_PLAYER_ID] = id;
             return "invariant-failed: ids: identifier " + std::to_string(id) + " at team 1 slot 0 is held twice";
         }},
        {"rosters",
         [] {
             Clear_Player(2, 0);
             return std::string("invariant-failed: rosters: team 2 slot 1 is filled after a gap");
         }},
        {"roster-size",
         [] {
             while (Get_Number_Of_Players(4) > 50)
                 Clear_Player(4, static_cast<INDEX>(Get_Number_Of_Players(4) - 1));
             return std::string("invariant-failed: roster-size: team 4 has 50 players");
         }},
        {"contracts",
         [] {
             Set_Player_Vital_Stat(3, 4, VITAL_CONTRACT_YEARS_LEFT, 0);
             return std::string("invariant-failed: contracts: team 3 slot 4 has 0 contract years");
         }},
        {"lines",
         [] {
             // The second player holding a line links the first one's line as well.
             int first = -1;
             for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
                 for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
                     int32_t* links = Universe.teams[team].players[slot].season_links;
                     if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) == 0 || links[0] < 0)
                         continue;
                     if (first < 0) {
                         first = links[0];
                         continue;
                     }
                     links[0] = first;
                     return "invariant-failed: lines: team " + std::to_string(team) + " slot " +
                            std::to_string(slot) + " links line " + std::to_string(first) + " twice";
                 }
             return std::string("no two players hold season lines");
         }},
    };
    Finished_Season season;
    season.champion = 0;
    season.new_year = 2019;
    for (const Case& c : cases) {
        ASSERT_EQ(Load_Game(League().c_str()), 1);
        Invariant_Checks kept;
        ASSERT_TRUE(Check_One_Invariant(kept, c.rule, season));
        EXPECT_EQ(kept.failures, 0) << c.rule << ": " << (kept.lines.empty() ? "" : kept.lines[0]);

        std::string expected = c.plant();
        Invariant_Checks checks;
        checks.print = true;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Check_One_Invariant(checks, c.rule, season));
        std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(expected + "\n"), std::string::npos) << expected << "\n" << printed;
        EXPECT_EQ(checks.Exit_Code(), 1) << c.rule;
    }
    Invariant_Checks checks;
    EXPECT_FALSE(Check_One_Invariant(checks, "no such rule", season));
}

// The box-scores rule on the built-in league's first week, played under the watch: every
// player's box-score figures and every club's agree with the season, but for one back's
// rushes and one club's defenders' tackles, each altered by one.
TEST(PlaySeasonsTool, BoxScoresAgainstTheSeason) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    Set_All_Teams_Control(CONTROL_COMPUTER);
    Set_Game_Files_Written(0);
    Seed_Random_Number(5);
    Invariant_Checks checks;
    checks.print = true;
    // The watch is taken down however the test ends: its hooks report to checks.
    struct Watch {
        explicit Watch(Invariant_Checks* checks) { Start_Invariant_Watch(checks); }
        ~Watch() { Stop_Invariant_Watch(); }
    } watch(&checks);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    Play_Weeks(1);
    ASSERT_GT(Count_Played_Games(), 0);

    const TNUM team = 3;
    INDEX back = NO_PLAYER;
    for (int slot = 0; slot < Get_Number_Of_Players(team) && back == NO_PLAYER; ++slot)
        if (Get_Player_Vital_Stat(team, static_cast<INDEX>(slot), VITAL_POSITION) == POS_RB &&
            Get_Player_Stat(team, static_cast<INDEX>(slot), SEASON_CURRENT, SEASON_STAT_RUSHES) > 0)
            back = static_cast<INDEX>(slot);
    ASSERT_NE(back, NO_PLAYER);
    int rushes = Get_Player_Stat(team, back, SEASON_CURRENT, SEASON_STAT_RUSHES);
    Set_Player_Stat(team, back, SEASON_CURRENT, SEASON_STAT_RUSHES, rushes + 1);
    int tackles = Get_Team_Totals_Stat(team, TOTALS_DEFENSE, 0, SEASON_STAT_SOLO_TACKLES);
    ASSERT_GT(tackles, 0);
    Set_Team_Totals_Stat(team, TOTALS_DEFENSE, 0, SEASON_STAT_SOLO_TACKLES, tackles - 1);

    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(team, back, name);
    std::string abbreviation = Team_Abbreviation(team);
    std::string expected = "invariant-failed: box-scores: " + std::string(name) + " (" + abbreviation +
                           ", identifier " + std::to_string(Get_Player_ID(team, back)) + "): rushes " +
                           std::to_string(rushes) + " in his box scores, " + std::to_string(rushes + 1) +
                           " in his season\n" + "invariant-failed: box-scores: " + abbreviation +
                           " (team 3) defenders' tackles: " + std::to_string(tackles) + " in its box scores, " +
                           std::to_string(tackles - 1) + " in its season totals\n";
    testing::internal::CaptureStdout();
    Check_Season_Box_Scores(checks);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(checks.failures, 2);
}

// The tool itself, from a season made finished at once (its champion named): a player
// with twenty contract years still holds nineteen at the new week 0, which the run
// reports and exits 1 for; without --check it says nothing of it and exits 0.
TEST(PlaySeasonsTool, ABrokenRuleFailsTheRun) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_Season_Calendar_Value(0) + 3);
    for (int slot : {28, 29, CHAMPION_SLOT})
        Set_Playoff_Team(slot, static_cast<TNUM>(slot == 29 ? 1 : 0));
    ASSERT_TRUE(Season_Is_Over());
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 20);
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH, 20);
    ASSERT_EQ(Save_Game("finished.brx", nullptr), 0);

    Tool_Run_Result run = Run_Tool("play-seasons finished.brx --seasons 1 --seed 1 --out o.brx --no-files --check");
    EXPECT_EQ(run.status, 1) << run.output;
    size_t line = run.output.find("invariant-failed: contracts: team 0 slot ");
    ASSERT_NE(line, std::string::npos) << run.output;
    const std::string held = " has 19 contract years\n";
    EXPECT_EQ(run.output.compare(run.output.find(" has", line), held.size(), held), 0) << run.output;
    EXPECT_NE(run.output.find("invariants: failed\n"), std::string::npos) << run.output;
    Tool_Run_Result quiet = Run_Tool("play-seasons finished.brx --seasons 1 --seed 1 --out p.brx --no-files");
    EXPECT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(quiet.output.find("invariant-failed"), std::string::npos) << quiet.output;
}

// The run names the title game's winner and loser as they were before the off-season,
// whose move of a club (Oakland to Las Vegas) re-sorts teams 16..24; the names are checked
// against the game's box.
TEST(PlaySeasonsTool, TheTitleGameNamesChampionAndFinalist) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    Finish_With_Title_Game(16, 24, 38, 21);
    std::string winner = Team_Abbreviation(16), loser = Team_Abbreviation(24);
    ASSERT_EQ(winner + " " + loser, "LAC OAK");
    Finished_Season noted;
    noted.champion = 16;
    Note_Finished_Season(&noted);
    EXPECT_TRUE(noted.title_game);
    EXPECT_EQ(noted.title_winner, winner);
    EXPECT_EQ(noted.title_loser, loser);
    ASSERT_EQ(Save_Game("finished.brx", nullptr), 0);

    Tool_Run_Result run = Run_Tool("play-seasons finished.brx --seasons 1 --seed 1 --out o.brx --no-files --check");
    EXPECT_NE(run.output.find("champion: " + winner + "\nfinalist: " + loser + "\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("invariant-failed: title"), std::string::npos) << run.output;
}

// A league whose last season is over, asked for three more: the run closes that season
// (the champion's yearly outcome stored), prints its block and the last-season line, saves
// the league in that season and exits 3.
TEST(PlaySeasonsTool, TheLastSeasonEndsTheRun) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    Move_To_Last_Season();
    Finish_With_Title_Game(16, 24, 38, 21);
    ASSERT_EQ(Save_Game("finished.brx", nullptr), 0);

    Tool_Run_Result run = Run_Tool("play-seasons finished.brx --seasons 3 --seed 1 --out o.brx --no-files --check");
    EXPECT_EQ(run.status, 3) << run.output;
    for (const std::string& line :
         {std::string("season: 2019\nchampion: LAC\nfinalist: OAK\n"), std::string("messages: 0\ninvariants: ok\n"),
          LAST_SEASON_LINE, std::string("saved: o.brx\n")})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find("invariant-failed"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("drafted: "), std::string::npos) << run.output;
    ASSERT_EQ(Load_Game("o.brx"), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), NUMBER_OF_SEASONS - 1);
    EXPECT_TRUE(Season_Is_Over());
    EXPECT_EQ(Get_Team_Yearly_Int(16, NUMBER_OF_SEASONS - 1, YEARLY_OUTCOME), 8);
    EXPECT_EQ(Get_Team_Yearly_Int(24, NUMBER_OF_SEASONS - 1, YEARLY_OUTCOME), 7);
}

// The exit codes at the league's last season (2019, of a league of 1920 to 2019). A play
// refused because the last season is over prints the last-season line, saves OUT and exits
// 3, whichever form play-weeks takes; play-seasons exits 3 only when asked for more seasons
// than were left as it started (none once the last season is over), and 0 when it played
// all it was asked, the last season itself included.
TEST(PlaySeasonsTool, ExitCodesAtTheLastSeason) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    Move_To_Last_Season();
    ASSERT_EQ(Save_Game("last-begins.brx", nullptr), 0);
    Finish_With_Title_Game(16, 24, 38, 21);
    ASSERT_EQ(Save_Game("last-over.brx", nullptr), 0);

    struct Case {
        std::string args;
        int status;
        bool last_line;
    } cases[] = {
        {"play-weeks last-over.brx --weeks 1 --seed 1", 3, true},
        {"play-weeks last-over.brx --weeks 22 --seed 1", 3, true},
        {"play-weeks last-over.brx --weeks 1 --seed 1 --answer no", 3, true},
        {"play-weeks last-over.brx --weeks 1 --seed 1 --keep-control", 3, true},
        {"play-weeks last-begins.brx --weeks 1 --seed 1", 0, false},
        {"play-seasons last-over.brx --seasons 1 --seed 1 --no-files", 3, true},
        {"play-seasons last-begins.brx --seasons 1 --seed 1 --no-files", 0, true},
    };
    for (const Case& c : cases) {
        Tool_Run_Result run = Run_Tool(c.args + " --out o.brx");
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_EQ(run.output.find(LAST_SEASON_LINE) != std::string::npos, c.last_line) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find("saved: o.brx\n"), std::string::npos) << c.args << "\n" << run.output;
    }
}

// title: the names against the box; a season whose champion played no playoff game names
// no finalist.
TEST(PlaySeasonsTool, TitleRuleComparesNamesWithTheBox) {
    struct Case {
        const char* champion;
        const char* finalist;
        bool title_game;
        const char* expected;  // "" when the rule holds
    } cases[] = {
        {"CRD", "BAL", true, ""},
        {"BUF", "BAL", true,
         "invariant-failed: title: champion BUF and finalist BAL, but the title game was won by CRD against BAL\n"},
        {"CRD", "-", true,
         "invariant-failed: title: champion CRD and finalist -, but the title game was won by CRD against BAL\n"},
        {"CRD", "-", false, ""},
        {"CRD", "BAL", false, "invariant-failed: title: finalist BAL, but the champion CRD played no title game\n"},
    };
    for (const Case& c : cases) {
        Finished_Season season;
        season.champion_name = c.champion;
        season.finalist_name = c.finalist;
        season.title_game = c.title_game;
        if (c.title_game) {
            season.title_winner = "CRD";
            season.title_loser = "BAL";
        }
        EXPECT_EQ(Run_Rule("title", season), c.expected) << c.champion << " " << c.finalist;
    }
}

// game-leaders: each single-game entry is within one game's reach and names one of the
// league's clubs or none (history older than the league, a club since erased).
TEST(PlaySeasonsTool, SingleGameRecordsAreOnesAGameCanProduce) {
    ASSERT_EQ(Load_Game(League().c_str()), 1);
    std::memset(Universe.all_time_leaders[ALL_TIME_LIST_GAME], 0, sizeof Universe.all_time_leaders[ALL_TIME_LIST_GAME]);
    const int first_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    const int clubs = Get_Number_Of_Teams();
    struct Case {
        int category;
        int value;
        int year;
        int team;
        std::string fault;  // "" when the entry is one a game can produce
    } cases[] = {
        {25, 4, first_year, 3, ""},
        {24, 85, first_year, 3, ""},  // 8.5 sacks, a game the engine played
        {24, 16351, first_year, 3, "holds 16351, beyond 16350 in one game"},
        {21, 3271, first_year, 3, "holds 3271, beyond 3270 in one game"},
        {12, 506, first_year, 3, "holds 506, beyond 505 in one game"},
        {26, 456, first_year, 3, "holds 456, beyond 455 in one game"},
        {11, 161865, first_year, 3, ""},
        {6, 1584, first_year, 3, "holds 1584, beyond 1583 in one game"},
        {8, 991, first_year, 3, "holds 991, beyond 990 in one game"},
        {29, 51950, first_year, 3, ""},  // the cap impact is no game's figure
        {25, 3, first_year, NO_TEAM, ""},
        {25, 3, first_year, clubs, "names team " + std::to_string(clubs) + ", no club"},
        {25, 3, first_year - 60, NO_TEAM, ""},
        {25, 3, first_year - 60, 2, ""},
    };
    Finished_Season season;
    for (const Case& c : cases) {
        ALL_TIME_LEADER_ENTRY& entry = *Get_All_Time_Leader_Entry(ALL_TIME_LIST_GAME, c.category, 0);
        std::memset(&entry, 0, sizeof entry);
        std::strcpy(entry.last_name, "Whitfield");
        std::strcpy(entry.first_name, "Brett");
        entry.player_id = -1;
        entry.value = c.value;
        entry.week = 4;
        entry.year = static_cast<int16_t>(c.year);
        entry.team = static_cast<TNUM>(c.team);
        std::string expected;
        if (!c.fault.empty())
            expected = "invariant-failed: game-leaders: category " + std::to_string(c.category) +
                       " place 0 (Whitfield, Brett, week 4 of " + std::to_string(c.year) + ") " + c.fault + "\n";
        EXPECT_EQ(Run_Rule("game-leaders", season), expected) << c.category << " " << c.value;
        std::memset(&entry, 0, sizeof entry);
    }
}

// quiet: an error logged during the season fails it, with the error's text.
TEST(PlaySeasonsTool, AnErrorLoggedFailsTheSeason) {
    Logged_Lines log;
    Invariant_Checks watch;
    Start_Invariant_Watch(&watch);
    Finished_Season season;
    season.errors = Get_Watched_Error_Lines();
    EXPECT_EQ(Run_Rule("quiet", season), "");
    Log_Error("Invalid nCity in Get_City_Stat(%d,%d)", -1, 0);
    Log_Error("Invalid nCity in Get_City_Stat(%d,%d)", -1, 3);
    Log_Message("Warning: nothing wrong");
    EXPECT_EQ(Run_Rule("quiet", season),
              "invariant-failed: quiet: 2 errors logged, the first: Invalid nCity in Get_City_Stat(-1,0)\n");
    season.errors = Get_Watched_Error_Lines();
    EXPECT_EQ(Run_Rule("quiet", season), "");
    Stop_Invariant_Watch();
    EXPECT_EQ(log.Errors().size(), 2u);  // still logged
}

// A command's seed governs the load's draws as well as the play's: a league saved at week 0
// with its draft pool empty, as a season's run leaves it, makes the coming class as it loads.
// Two chains of one-season runs whose second seeds differ hold different classes, slot by
// slot; the same seeds, the same. (Twelve clubs: a class of more than 100 prospects is kept
// through the playoffs, a smaller one is made again there.)
TEST(PlaySeasonsTool, TheSeedDrawsTheClassMadeAtLoad) {
    Scoped_Work_Dir dir;
    Copy_Game_Files(dir);
    Fixture_Options options;
    options.teams = 12;
    ASSERT_EQ(Write_Fixture_League(options, "league.brx"), 1);
    Tool_Run_Result first = Run_Tool("play-seasons league.brx --seasons 1 --seed 3 --out next.brx --no-files");
    ASSERT_EQ(first.status, 0) << first.output;
    auto class_of = [](const std::string& file) {
        std::vector<std::string> names;
        EXPECT_EQ(Load_Game(file.c_str()), 1) << file;
        for (int n = 0; n < Get_Draft_Pool_Size(); ++n) {
            TNUM team = NO_TEAM;
            INDEX slot = NO_PLAYER;
            Get_Draft_Pool_Player(n, &team, &slot);
            char name[FULL_NAME_SIZE];
            Get_Player_Full_Name(team, slot, name);
            names.push_back(name);
        }
        return names;
    };
    std::vector<std::string> classes[3];
    const int seeds[3] = {11, 12, 11};
    for (int k = 0; k < 3; ++k) {
        std::string out = "season" + std::to_string(k) + ".brx";
        Tool_Run_Result run = Run_Tool("play-season next.brx --seed " + std::to_string(seeds[k]) + " --out " + out);
        ASSERT_EQ(run.status, 0) << run.output;
        classes[k] = class_of(out);
        ASSERT_GT(classes[k].size(), 100u) << "the class made at load";
    }
    EXPECT_NE(classes[0], classes[1]) << "two seeds drew one class";
    EXPECT_EQ(classes[0], classes[2]);
}
