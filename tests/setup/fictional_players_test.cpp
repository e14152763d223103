// Fictional Players' invented careers: draft records, merged and capped season lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "players/name_pools.h"
#include "players/player_creation.h"
#include "setup/fictional_players.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

// Pins the round to the range 1 to 6 and lets a higher draw only improve it: a potential of 59
// gives round 6 on a draw of 0 and round 5 on a draw of 1. The two cases with a potential of 93
// differ in both draw and position, so they cover the specialists' penalty and the upper limit
// separately.
TEST(FictionalPlayers, DraftRoundFromPotentialAndDraw) {
    struct Case {
        int potential, draw, position, round;
    } cases[] = {
        {58, 0, 0, 6}, {59, 1, 0, 5}, {59, 0, 0, 6}, {75, 2, 8, 3}, {62, 4, 0, 4},
        {0, 0, 13, 6},   // a weak kicker still goes late
        {93, 0, 14, 4},  // the best punter: round 2 taken to the specialists' rounds
        {93, 4, 0, 1},   // would be round 0
        {99, 4, 13, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Fictional_Draft_Round(c.potential, c.draw, c.position), c.round)
            << c.potential << " " << c.draw << " " << c.position;
}

// The draft slot packs the round and the pick into one number, round * 100000 + pick, and the pick
// counts through the whole draft instead of restarting each round. With 8 teams round 3 holds
// picks 17 to 24, so a valid value for it lies between 300017 and 300024.
TEST(FictionalPlayers, PickFallsWithinItsRound) {
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    int teams = Get_Number_Of_Teams();
    Seed_Random_Number(4);
    for (int s = 0; s < Get_Number_Of_Players(0); ++s) {
        INDEX slot = static_cast<INDEX>(s);
        Assign_Fictional_Draft_Slot(0, slot);
        int stored = Get_Player_Vital_Stat(0, slot, VITAL_DRAFT_SLOT);
        int round = stored / 100000, pick = stored % 100000;
        ASSERT_GE(round, 1);
        ASSERT_LE(round, 6);
        EXPECT_GE(pick, (round - 1) * teams + 1) << stored;
        EXPECT_LE(pick, round * teams) << stored;
    }
}

namespace {
// Fills the player's line for that year and team with first_stat, first_stat + 1 and so on, so
// every statistic has its own value and a sum shows which lines went into it. A line that already
// exists for the same year and team is overwritten. The result is an index into
// Universe.season_lines, which lets callers adjust single figures afterwards.
int Add_Line(TNUM team, INDEX slot, int year, TNUM line_team, int first_stat) {
    int line = Get_Or_Create_Season_Line(team, slot, year, line_team);
    for (int s = 0; s < SEASON_LINE_STATS; ++s)
        Universe.season_lines[line].stats[s] = first_stat + s;
    return line;
}

// Falls back to slot 0 when nobody on the team has the category, so a test using it depends on the
// fixture league having such a player.
INDEX First_Of_Category(TNUM team, int category) {
    for (int s = 0; s < Get_Number_Of_Players(team); ++s)
        if (Get_Player_Position_Category(team, static_cast<INDEX>(s)) == category)
            return static_cast<INDEX>(s);
    return 0;
}
}  // namespace

// Runs the two steps in the order they build on each other: merging adds up the lines of one year,
// then settling caps the last season, copies it to the previous-season row and puts the player's
// own team on his league lines. The merged totals are far above the caps on purpose.
TEST(FictionalPlayers, LinesOfOneSeasonMergeAndTheLastSeasonIsCapped) {
    Fixture_Options options;
    options.teams = 8;
    options.start_year = 2019;
    ASSERT_TRUE(Build_Fixture_League(options));
    INDEX slot = First_Of_Category(0, 0);
    Clear_Player_Season_Lines(0, slot);
    Add_Line(0, slot, 2016, 3, 1);
    Add_Line(0, slot, 2018, 1, 100);
    Add_Line(0, slot, 2018, 2, 1000);
    Add_Line(0, slot, 2018, 4, 10000);
    // Lines were added oldest first, so number 1 is the first of the three 2018 lines. The merge
    // adds the other two into this one, which is why the index stays usable for the rest of the
    // test.
    int line_2018 = Get_Player_Season_Line(0, slot, 1);
    Universe.season_lines[line_2018].stats[5] = 4200;  // passing yards
    Universe.season_lines[line_2018].stats[8] = 0;
    Merge_Player_Season_Lines(0, slot);
    ASSERT_EQ(Count_Player_Season_Lines(0, slot), 2);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[0], 100 + 1000 + 10000);
    // Statistic 5 was replaced by 4200, while the other two lines still hold 1000 + 5 and 10000 +
    // 5, giving 15210 before any cap.
    EXPECT_EQ(Universe.season_lines[line_2018].stats[5], 4200 + 1005 + 10005);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[8], 1008 + 10008);
    // The year passed is the one about to start, so 2018 counts as the previous season. The 15210
    // and 11016 come down to 3900 and 1600, while statistic 0 has no cap here and reaches the row
    // as 11100.
    Settle_Previous_Season_Line(0, slot, 2019);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[5], 3900);
    EXPECT_EQ(Universe.season_lines[line_2018].stats[8], 1600);
    EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_PREVIOUS, 5), 3900);
    EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_PREVIOUS, 8), 1600);
    EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_PREVIOUS, 0), 11100);
    // The 2016 line was made for team 3 and the 2018 line for team 1, so both have to be rewritten
    // to team 0, not just the last season's.
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(Universe.season_lines[Get_Player_Season_Line(0, slot, k)].team, 0);

    // Which figures are capped depends on the position category: here statistic 4 drops from 30 to
    // 26, while 5000 in statistic 5 stands although the first player's was cut to 3900.
    INDEX defender = First_Of_Category(0, 2);
    Clear_Player_Season_Lines(0, defender);
    int line = Add_Line(0, defender, 2018, 0, 0);
    Universe.season_lines[line].stats[4] = 30;
    Universe.season_lines[line].stats[5] = 5000;  // not a defender's capped figure
    // Team 5 differs from the league line's team 0, so this becomes a second line for 2018. A
    // level of -1 marks it as college, and its 40 must neither be capped nor reach the
    // previous-season row, which has to show 26.
    int college = Add_Line(0, defender, 2018, 5, 0);  // a college season keeps its team
    Universe.season_lines[college].level = -1;
    Universe.season_lines[college].stats[4] = 40;
    Settle_Previous_Season_Line(0, defender, 2019);
    EXPECT_EQ(Universe.season_lines[line].stats[4], 26);
    EXPECT_EQ(Get_Player_Stat(0, defender, SEASON_PREVIOUS, 4), 26);
    EXPECT_EQ(Universe.season_lines[line].stats[5], 5000);
    EXPECT_EQ(Universe.season_lines[college].team, 5);
    EXPECT_EQ(Universe.season_lines[college].stats[4], 40);
}

// The blur is built from v, about a tenth of the value, with the first draw pulling up and the
// second pulling down. For 100 and draws of 0.5 each the pulls cancel, leaving 0 at 13 starts and
// -10 at 14, where the starter's loss of v begins.
TEST(FictionalPlayers, BlurOfOneStatistic) {
    struct Case {
        int value;
        double first, second;
        int started, blur;
    } cases[] = {
        {0, 0.9, 0.0, 0, 0},     // nothing to blur
        {4, 0.99, 0.0, 20, 0},   // rounds to a tenth of 0
        {100, 0.55, 0.0, 0, 5},  // v = 10
        {100, 0.0, 0.55, 0, -5},
        {100, 0.5, 0.5, 14, -10},  // a regular starter loses v more
        {100, 0.5, 0.5, 13, 0},
        {105, 1.0, 0.0, 0, 10},   // the top draw stays below v = 11
        {-20, 0.9, 0.0, 0, -1},   // v = -2
        {-3, 0.0, 0.0, 14, 1},    // v = -1, less v adds one
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blur_Amount(c.value, c.first, c.second, c.started), c.blur) << c.value << " " << c.first;

    // Shares are rounded to the nearest whole number with halves going up, so 5 over 2 lines gives
    // 3 but -5 over 2 gives -2. Zero lines give a share of 0 instead of a division by zero.
    struct Share {
        int amount, lines, share;
    } shares[] = {{5, 2, 3}, {-5, 2, -2}, {7, 3, 2}, {-7, 3, -2}, {0, 4, 0}, {4, 0, 0}, {-8, 3, -3}};
    for (const Share& s : shares)
        EXPECT_EQ(Share_Of_Blur(s.amount, s.lines), s.share) << s.amount << " / " << s.lines;
}

// Uses one line large enough to change and one too small to, so everything that arrives in the
// player's rows can be traced to the busy line alone. The rows are cleared first and never
// settled, so they end up holding the bare changes.
TEST(FictionalPlayers, BlurredLinesKeepGamesWithinTheSeason) {
    Fixture_Options options;
    options.teams = 8;
    options.start_year = 2019;
    ASSERT_TRUE(Build_Fixture_League(options));
    INDEX slot = First_Of_Category(0, 0);
    Clear_Player_Season_Lines(0, slot);
    Clear_Player_All_Stats(0, slot);
    int busy = Add_Line(0, slot, 2018, 0, 0);
    int quiet = Add_Line(0, slot, 2017, 0, 0);
    // The nine listed figures are followed by zeros up to SEASON_LINE_STATS, which also covers
    // statistics with nothing to blur. 18 games and 17 starts both exceed a 16-game season.
    int stats_busy[SEASON_LINE_STATS] = {18, 17, 300, 40, 0, 4200, 3, 250, 1000};
    for (int s = 0; s < SEASON_LINE_STATS; ++s) {
        Universe.season_lines[busy].stats[s] = stats_busy[s];
        Universe.season_lines[quiet].stats[s] = s < 4 ? s : 0;  // 0..3: too small to blur
    }
    // Four games still round to a tenth of 0, since (4 + 5) / 10 is 0 in whole numbers, so the
    // line must come through unchanged.
    Universe.season_lines[quiet].stats[0] = 4;
    Seed_Random_Number(11);
    Blur_Player_Season_Lines(0, slot, 2019);
    EXPECT_EQ(Universe.season_lines[busy].stats[0], 16);
    EXPECT_EQ(Universe.season_lines[busy].stats[1], 16);
    EXPECT_EQ(Universe.season_lines[busy].stats[4], 0);
    for (int s = 0; s < SEASON_LINE_STATS; ++s) {
        int change = Universe.season_lines[busy].stats[s] - stats_busy[s];
        // Games and starts are left out because they are cut to the season's length and were
        // checked above.
        if (s >= 2) {
            // Each change lands in the career row and, for the last season, the previous one.
            const PLAYER_STRUCTURE& record = Universe.teams[0].players[slot];
            EXPECT_EQ(record.season_stats[SEASON_CAREER][s], change) << s;
            EXPECT_EQ(record.season_stats[SEASON_PREVIOUS][s], change) << s;
            // The projection row takes the change divided over the player's two lines, including
            // the quiet one that did not change.
            EXPECT_EQ(record.season_stats[SEASON_PROJECTION][s], Share_Of_Blur(change, 2)) << s;
            // The same rounding to a tenth as the blur, valid for the values here because none is
            // negative. For 300 it gives 30, so the change must lie between -59 and -1: a draw of
            // at most 29 either way, less the starter's 30.
            int v = (stats_busy[s] + 5) / 10;
            if (v == 0) {
                EXPECT_EQ(change, 0) << s;
                continue;
            }
            EXPECT_LE(change, v - 1 - v) << s;  // 17 starts: the starter's extra v
            EXPECT_GE(change, -(v - 1) - v) << s;
        }
    }
    EXPECT_EQ(Universe.season_lines[quiet].stats[0], 4);
    EXPECT_EQ(Universe.season_lines[quiet].stats[3], 3);
}

TEST(FictionalPlayers, BlurredLinesStayPossibleAndCollegeSeasonsStayOutOfTheRows) {
    Fixture_Options options;
    options.teams = 8;
    options.start_year = 2019;
    ASSERT_TRUE(Build_Fixture_League(options));
    INDEX slot = First_Of_Category(0, 0);
    // Made counts just below their attempts, so a blur can take them past.
    struct Pair {
        int position, attempts, made;
    } pairs[] = {
        {POS_QB, SEASON_STAT_PASS_ATTEMPTS, SEASON_STAT_COMPLETIONS},
        {POS_K, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2, SEASON_STAT_FIELD_GOALS_MADE_BAND_2},
        {POS_K, SEASON_STAT_PAT_ATTEMPTS, SEASON_STAT_PATS_MADE},
        {POS_CB, SEASON_STAT_PASSES_AGAINST, SEASON_STAT_COMPLETIONS_ALLOWED},
    };
    for (const Pair& pair : pairs)
        for (int seed = 1; seed <= 30; ++seed) {
            // One player serves every case, so his position, lines and rows are all reset for each
            // seed; otherwise the changes of earlier rounds would add up in his career row.
            Set_Player_Vital_Stat(0, slot, VITAL_POSITION, pair.position);
            Clear_Player_Season_Lines(0, slot);
            Clear_Player_All_Stats(0, slot);
            int league = Add_Line(0, slot, 2018, 0, 0);
            int college = Add_Line(0, slot, 2018, 5, 0);  // his senior year, the same season
            Universe.season_lines[college].level = -1;
            for (int line : {league, college}) {
                int* stats = Universe.season_lines[line].stats;
                std::fill(stats, stats + SEASON_LINE_STATS, 0);
                stats[SEASON_STAT_GAMES] = 16;
                stats[SEASON_STAT_GAMES_STARTED] = 16;
                stats[pair.attempts] = 15;
                stats[pair.made] = 14;
            }
            // Five starts keep the college line below the 14 that cost a starter an extra v, so
            // the two lines are blurred on different terms although their other figures match.
            Universe.season_lines[college].stats[SEASON_STAT_GAMES_STARTED] = 5;
            // Settling first puts the league line's 15 and 14 into the previous-season row. The
            // blur then adds only its change, so the row can be compared with the finished line
            // directly.
            Settle_Previous_Season_Line(0, slot, 2019);
            Seed_Random_Number(seed);
            Blur_Player_Season_Lines(0, slot, 2019);
            for (int line : {league, college}) {
                const int* stats = Universe.season_lines[line].stats;
                EXPECT_LE(stats[pair.made], stats[pair.attempts]) << pair.position << " seed " << seed;
                EXPECT_GE(stats[pair.made], 0) << pair.position << " seed " << seed;
            }
            // His rows hold his league season only.
            for (int s = 2; s < SEASON_LINE_STATS; ++s) {
                int in_line = Universe.season_lines[league].stats[s];
                EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_PREVIOUS, s), in_line) << s << " seed " << seed;
                // The career row was cleared and settling does not fill it, so it holds only what
                // the blur added: the line's new figure less the 15 or 14 it began with.
                int before = s == pair.attempts ? 15 : s == pair.made ? 14 : 0;
                EXPECT_EQ(Get_Player_Stat(0, slot, SEASON_CAREER, s), in_line - before) << s << " seed " << seed;
            }
        }
}

namespace {
// Looks through every slot and skips those with a player ID of 0, so the count does not depend on
// the team's stored number of players.
int Count_At_Position(TNUM team, int position) {
    int held = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_PLAYER_ID) != 0 &&
            Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_POSITION) == position)
            ++held;
    return held;
}

// The game's name files, so the invented players take names from the real pools.
void Copy_Name_Files(const Scoped_Work_Dir& dir) {
    // Without options this copies the files directly inside the folder but does not descend into
    // subfolders. A missing source throws, which fails the test at once.
    std::filesystem::copy(std::string(REVIZ_GAME_DIR) + "/names", dir.Path() / "names");
}

// Goes from the last slot down, so a removal that moves later players up cannot make the loop pass
// over one of them.
void Remove_Position(TNUM team, int position) {
    for (int s = Get_Number_Of_Players(team) - 1; s >= 0; --s)
        if (Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_POSITION) == position)
            Remove_Player_And_Lines(team, static_cast<INDEX>(s));
}
}  // namespace

// Team 0 loses all its kickers and linebackers and must get back exactly the minimums, 1 and 3. A
// growth of 4 also shows that no other position was topped up.
TEST(FictionalPlayers, TeamsGetTheirMissingPositionsWhileThereIsRoom) {
    Scoped_Work_Dir dir;
    Copy_Name_Files(dir);
    Fixture_Options options;
    options.teams = 8;
    ASSERT_TRUE(Build_Fixture_League(options));
    Seed_Random_Number(5);
    Remove_Position(0, POS_K);
    Remove_Position(0, POS_LB);
    int before = Get_Number_Of_Players(0);
    Fill_Fictional_Position_Minimums(0);
    EXPECT_EQ(Count_At_Position(0, POS_K), 1);
    EXPECT_EQ(Count_At_Position(0, POS_LB), 3);
    EXPECT_EQ(Get_Number_Of_Players(0), before + 4);

    // A full roster gets nobody, nor does a pseudo-team.
    Remove_Position(1, POS_K);
    // Fills the roster with receivers only, so the kicker stays missing and the lack of room is
    // the sole reason for nobody being added.
    while (Get_Number_Of_Players(1) < PLAYERS_PER_TEAM)
        Fabricate_Position_Player(1, Find_Empty_Player_Slot(1), POS_WR, 0);
    Fill_Fictional_Position_Minimums(1);
    EXPECT_EQ(Count_At_Position(1, POS_K), 0);
    Remove_Position(FREE_AGENT_TEAM, POS_QB);
    Fill_Fictional_Position_Minimums(FREE_AGENT_TEAM);
    EXPECT_EQ(Count_At_Position(FREE_AGENT_TEAM, POS_QB), 0);
}

namespace {
// Kept outside the test because the callback has no parameter through which a list could be
// passed. It must be cleared before each recording, or captions from an earlier run would remain.
std::vector<std::string> progress_captions;
int Record_Progress_Caption(const char* caption, int) {
    progress_captions.emplace_back(caption);
    return 1;
}

// Eight teams, one of them without a kicker, an 18-game season, and every league player
// with a season 2017 and a season 2018 split over two teams.
bool Build_Fictional_Fixture() {
    Fixture_Options options;
    options.teams = 8;
    options.start_year = 2019;
    if (!Build_Fixture_League(options))
        return false;
    // Gives the position minimums something to do during the whole run, where each team is later
    // required to have a kicker.
    Remove_Position(2, POS_K);
    Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON] = 18;
    for (int t = 0; t < options.teams; ++t)
        for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(t)); ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            // Statistic 0 is games and statistic 1 starts, so slot 7 begins with 17 games and 18
            // starts. The finished league must have brought such lines down to 16 games with no
            // more starts than games.
            Add_Line(team, slot, 2017, team, 10 + s);
            Add_Line(team, slot, 2018, team, 20);
            // The next team, with the last one wrapping round to team 0, makes this a separate
            // line for 2018 that has to be merged with the one before it.
            int moved = Add_Line(team, slot, 2018, static_cast<TNUM>((t + 1) % options.teams), 30);
            Universe.season_lines[moved].stats[0] = 9;  // 18 games in all
        }
    return true;
}

// Copies the raw memory of the league, so a comparison covers unused slots and padding as well as
// every field. Two runs match only if nothing is left over from the first.
std::vector<char> League_Bytes() {
    const char* block = reinterpret_cast<const char*>(&Universe);
    return std::vector<char>(block, block + sizeof(Universe));
}
}  // namespace

// Checks the complete option from names to payrolls, then repeats it from the same start. IDs and
// names are collected before the run, since afterwards there is no other way to tell the original
// players from the invented ones.
TEST(FictionalPlayers, TheWholeOptionOnAFixtureLeague) {
    Scoped_Work_Dir dir;
    Copy_Name_Files(dir);
    ASSERT_TRUE(Build_Fictional_Fixture());
    std::set<int> veterans;
    For_Each_Valid_Player([&](TNUM team, INDEX slot) {
        if (team < FREE_AGENT_TEAM)
            veterans.insert(Get_Player_ID(team, slot));
    });
    Shell_Services services;
    services.open_progress_window = Record_Progress_Caption;
    Install_Shell_Services(services);
    progress_captions.clear();
    // Keyed by player ID instead of team and slot, so a player is still found if the run moves
    // him.
    std::map<int, std::string> names;
    For_Each_Valid_Player([&](TNUM team, INDEX slot) {
        char name[FULL_NAME_SIZE];
        Get_Player_Full_Name(team, slot, name);
        names[Get_Player_ID(team, slot)] = name;
    });
    // The second run below repeats these two calls: the pools and the random sequence must both
    // start from the same state for the leagues to come out identical.
    Clear_Name_Pools();
    Seed_Random_Number(2019);
    Create_Fictional_Players();
    // Puts the default services back so that neither the second run nor later tests add to the
    // recorded captions.
    Install_Shell_Services(Shell_Services{});
    int renamed = 0, kept = 0;
    For_Each_Valid_Player([&](TNUM team, INDEX slot) {
        char name[FULL_NAME_SIZE];
        Get_Player_Full_Name(team, slot, name);
        // Players invented during the run have no earlier name and count on neither side.
        auto before = names.find(Get_Player_ID(team, slot));
        if (before != names.end())
            ++(before->second == name ? kept : renamed);
    });
    // Allows for a few names that happen to be drawn again: with 400 renamed, up to 19 may be
    // unchanged.
    EXPECT_GT(renamed, 20 * kept);
    // Payrolls (thousands) at 90% of the cap.
    int target = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) / 1000 * 9 / 10;
    // The allowance is half a percent. A cap of 100 million would give a target of 90000 thousand,
    // and each payroll could be 450 thousand off.
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        EXPECT_NEAR(Get_Team_Financial_Stat(t, FINANCE_PAYROLL), target, target / 200) << t;
    EXPECT_EQ(progress_captions, (std::vector<std::string>{"Creating Players (Step 1 of 3)",
                                                           "Analyzing Data (Step 2 of 3)",
                                                           "Simulating Seasons (Step 3 of 3)"}));
    EXPECT_EQ(Universe.header.universe_stats[UNIVERSE_STAT_GAMES_PER_SEASON], 16);
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        EXPECT_EQ(Get_Number_Of_Players(static_cast<TNUM>(team)), 0) << team;

    int teams = Get_Number_Of_Teams();
    // The smallest number of players wanted at each position, indexed by position; together they
    // come to 24 per team.
    static const int LEAST[NUMBER_OF_POSITIONS] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};
    for (int t = 0; t < teams; ++t) {
        TNUM team = static_cast<TNUM>(t);
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position)
            EXPECT_GE(Count_At_Position(team, position), LEAST[position]) << t << " " << position;
        for (int s = 0; s < Get_Number_Of_Players(team); ++s) {
            INDEX slot = static_cast<INDEX>(s);
            int seasons = Count_NFL_Seasons(team, slot);
            // The league's players came with two seasons, one of them split over two teams.
            if (veterans.count(Get_Player_ID(team, slot)))
                EXPECT_EQ(seasons, 2) << t << " " << s;
            // Experience follows the number of league seasons but stops at 30, while the draft
            // year below goes on using the full number.
            EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE), std::min(seasons, 30));
            // The draft record joins the drafting team, counted from 1, with the draft year. For
            // team 2 and two seasons it is 3 * 10000 + 2017, or 32017.
            EXPECT_EQ(Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD), (t + 1) * 10000 + 2019 - seasons);
            int draft = Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_SLOT);
            int round = draft / 100000, pick = draft % 100000;
            EXPECT_TRUE(round >= 1 && round <= 6 && pick >= (round - 1) * teams + 1 && pick <= round * teams)
                << draft;
            for (int k = 0; k < Count_Player_Season_Lines(team, slot); ++k) {
                const SEASON_LINE& line = Universe.season_lines[Get_Player_Season_Line(team, slot, k)];
                EXPECT_LE(line.stats[0], 16);
                EXPECT_LE(line.stats[1], line.stats[0]);
                EXPECT_EQ(line.team, t);
            }
        }
    }

    // The same seed makes the same league.
    std::vector<char> first = League_Bytes();
    // Rebuilds the league from scratch, undoing the first run's names, lines and contracts before
    // the seed is set again.
    ASSERT_TRUE(Build_Fictional_Fixture());
    Clear_Name_Pools();
    Seed_Random_Number(2019);
    Create_Fictional_Players();
    EXPECT_TRUE(first == League_Bytes());
}

// Emptying the pool frees the prospects' own lines and nobody else's, even past a slot
// whose record was left all zeros (its links reading line 0).
TEST(FictionalPlayers, EmptyingTheDraftPoolKeepsOtherPlayersLines) {
    Fixture_Options options;
    options.teams = 4;
    ASSERT_TRUE(Build_Fixture_League(options));
    std::memset(Universe.season_lines, 0, sizeof Universe.season_lines);
    For_Each_Valid_Player([](TNUM team, INDEX slot) { Reset_Player_Season_Line_Links(team, slot); });
    int veteran = Add_Line(0, 0, 2018, 0, 1);
    ASSERT_EQ(veteran, 0) << "the league player owns line 0";
    TNUM pool = FIRST_DRAFT_POOL_TEAM;
    ASSERT_GT(Get_Number_Of_Players(pool), 0);
    int prospect = Add_Line(pool, 0, 2018, pool, 1);
    INDEX empty = static_cast<INDEX>(Get_Number_Of_Players(pool));
    std::memset(&Universe.teams[pool].players[empty], 0, sizeof(PLAYER_STRUCTURE));
    Empty_College_Draft_Pool();
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        EXPECT_EQ(Get_Number_Of_Players(static_cast<TNUM>(team)), 0);
    // A year of 0 is how a freed line reads. The veteran must keep both his line's contents and
    // the link that leads to it, hence the two checks that follow.
    EXPECT_EQ(Universe.season_lines[prospect].year, 0);
    EXPECT_EQ(Universe.season_lines[veteran].year, 2018);
    EXPECT_EQ(Get_Player_Season_Line(0, 0, 0), veteran);
}
