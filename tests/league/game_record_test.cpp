// Game-record queries: lookups by index, winner and loser, periods, the games of a week,
// game lines and the best player of a box-score category.
#include <gtest/gtest.h>

#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
// Weeks count from 0, so the regular season is weeks 0 to 16.
constexpr int FIRST_PLAYOFF_WEEK = 17;

// A league of `teams` teams in two divisions, regular season of 17 weeks.
void Set_Up_League(int teams) {
    // Clearing comes first, as it would wipe what follows. Tests that need another calendar or
    // overtime rule must set it after calling this function.
    Clear_Universe_Data();
    for (int team = 0; team < teams; ++team)
        Set_Up_Fixture_Team(team, team % 2 == 0 ? 0 : 4, "City", "Team", 0);
    // The calendar values follow one another week by week from 17. Value 0 is the first playoff
    // week, and several tests overwrite it.
    for (int k = 0; k < NUMBER_OF_CALENDAR_VALUES; ++k)
        Set_Season_Calendar_Value(k, FIRST_PLAYOFF_WEEK + k);
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 1);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
}

// Fills record n in place and returns a reference to it, so a caller can change the clock or the
// week afterwards. It leaves the schedule alone: a test that looks games up by week must call
// Link_Game too.
GAME_STRUCTURE& Finished_Game(int n, int visitor, int home, int visitor_score, int home_score) {
    GAME_STRUCTURE& game = Universe.games[n];
    game.visitor = static_cast<TNUM>(visitor);
    game.home = static_cast<TNUM>(home);
    game.score[0] = visitor_score;
    game.score[1] = home_score;
    // Four quarters of 900 seconds, the end of regulation.
    game.elapsed = 3600;
    game.week = 0;
    return game;
}

// Both teams' schedule rows of a week point at game record n.
void Link_Game(int week, int visitor, int home, int n) {
    // Schedule_Game takes the home team first, the reverse of this function's own order.
    Schedule_Game(home, visitor, week, 0);
    Set_Team_Schedule_Stat(home, week, SCHEDULE_GAME_RECORD, n);
    Set_Team_Schedule_Stat(visitor, week, SCHEDULE_GAME_RECORD, n);
}
}  // namespace

TEST(GameRecords, IndexOutsideTheRecordsIsRefused) {
    Logged_Lines log;
    Set_Up_League(2);
    EXPECT_EQ(Get_Game_Record(0), &Universe.games[0]);
    EXPECT_EQ(Get_Game_Record(299), &Universe.games[299]);
    // -1 is refused without a log line because callers pass it for "no game"; other bad indices
    // are refused and logged.
    EXPECT_EQ(Get_Game_Record(-1), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << "-1 is the usual 'no game'";
    EXPECT_EQ(Get_Game_Record(300), nullptr);
    EXPECT_EQ(Get_Game_Record(-7), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid nGame in Get_Game_Record(300)",
                                                       "Invalid nGame in Get_Game_Record(-7)"}));
    // A caller handed a bad index from a damaged schedule reads nothing.
    Finished_Game(299, 0, 1, 3, 0);
    EXPECT_EQ(Is_Game_Index_Played(299), 1);
    EXPECT_EQ(Is_Game_Index_Played(300), 0);
    // The null pointer from the refused lookup can be handed straight on: clearing it does nothing
    // and returns 0.
    EXPECT_EQ(Clear_Game_Record(Get_Game_Record(300)), 0);
}

TEST(GameRecords, WinnerAndLoserWithTies) {
    Set_Up_League(2);
    struct Case {
        int visitor_score, home_score, elapsed;
        int winner, loser;
    } cases[] = {
        {21, 14, 3600, 0, 1},
        {14, 21, 3600, 1, 0},
        {14, 14, 3600, NO_TEAM, NO_TEAM},  // Overtime off: finished and tied.
        {14, 14, 1800, 1, 0},              // Still being played: home ahead on paper.
    };
    // Must follow Set_Up_League, which turns overtime on. With overtime on, 14-14 at 3600 seconds
    // would not be a finished tie.
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 0);
    for (const Case& c : cases) {
        GAME_STRUCTURE& game = Finished_Game(0, 0, 1, c.visitor_score, c.home_score);
        // Replaces the 3600 that Finished_Game stored, so the last case is a game stopped at
        // half-time. Its level score names the home team as winner, so the winner means a result
        // only once the game is over.
        game.elapsed = static_cast<int16_t>(c.elapsed);
        EXPECT_EQ(Get_Game_Winner(&game), c.winner) << c.visitor_score << "-" << c.home_score << " at " << c.elapsed;
        EXPECT_EQ(Get_Game_Loser(&game), c.loser) << c.visitor_score << "-" << c.home_score << " at " << c.elapsed;
        // A second argument of 1 asks for the winner.
        EXPECT_EQ(Get_Game_Result_Team(&game, 1), c.winner);
    }
    EXPECT_EQ(Get_Game_Winner(nullptr), NO_TEAM);
}

TEST(GameRecords, PeriodFromTheClock) {
    Set_Up_League(2);
    struct Case {
        // A quarter is 900 seconds and a boundary opens the next period: 899 is period 1, 900 is
        // period 2. A conversion attempt at the boundary still belongs to the period of its
        // touchdown, so 1800 gives 2 during a try and 3 otherwise.
        int elapsed;
        bool conversion;
        bool playoff;
        int period;
    } cases[] = {
        {0, false, false, 1},    {899, false, false, 1},   {900, false, false, 2},
        {1800, true, false, 2},  {1800, false, false, 3},  {3600, true, false, 4},
        {3600, false, false, 5}, {3601, false, false, 5},  {4201, false, false, 6},
        {4201, false, true, 5},  {4500, false, true, 6},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE game{};
        game.elapsed = static_cast<int16_t>(c.elapsed);
        game.situation = c.conversion ? CONVERSION_ATTEMPT : 0;
        // The week decides the overtime length. Week 5 uses the preference of 10 minutes, so 4201
        // is past 3600 + 600 and gives period 6. A playoff overtime lasts 900 seconds, so 4201 is
        // still period 5 and 4500 begins period 6.
        game.week = static_cast<int16_t>(c.playoff ? FIRST_PLAYOFF_WEEK : 5);
        EXPECT_EQ(Get_Game_Period(&game), c.period) << c.elapsed << (c.conversion ? " try" : "") << (c.playoff ? " playoff" : "");
    }
}

TEST(GameRecords, OvertimeWithoutAPeriodLengthIsOnePeriod) {
    Set_Up_League(2);
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 0);
    GAME_STRUCTURE game{};
    game.week = 5;
    // 400 seconds into overtime. With a length of 0 there is nothing to divide overtime by, so it
    // all stays period 5.
    game.elapsed = 4000;
    EXPECT_EQ(Get_Game_Period(&game), 5);
}

TEST(GameRecords, PossessionQueries) {
    Set_Up_League(2);
    // Visitor 0 and home 1 make team numbers equal to sides, so this test cannot tell one from the
    // other.
    GAME_STRUCTURE& game = Finished_Game(0, 0, 1, 0, 0);
    game.offense = 1;
    EXPECT_EQ(Get_Game_Offense_Team(&game), 1);
    EXPECT_EQ(Get_Game_Defense_Team(&game), 0);
    EXPECT_EQ(Game_Marked_Team_Is_Second(&game), 1);
    EXPECT_EQ(Game_Marked_Team_Is_First(&game), 0);
    game.offense = 0;
    EXPECT_EQ(Get_Game_Defense_Team(&game), 1);
    // A null game gives 0, which is also a real team number, unlike Get_Game_Winner, which gives
    // NO_TEAM.
    EXPECT_EQ(Get_Game_Offense_Team(nullptr), 0);
    EXPECT_EQ(Get_Game_Team_Side(&game, 1), 1);
    EXPECT_EQ(Get_Game_Team_Side(&game, 5), NO_TEAM);
}

TEST(GameRecords, GamesOfAWeek) {
    Set_Up_League(4);
    // 0 is a valid record index, so an unplayed week must be marked with NO_GAME_RECORD or it
    // would seem to point at record 0.
    for (int week = 0; week < 22; ++week)
        for (int team = 0; team < 4; ++team)
            Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, NO_GAME_RECORD);
    // 301 lies beyond the last index, 299, so it cannot be mistaken for a game.
    EXPECT_EQ(Get_First_Game_Of_Week(3), 301) << "a week not yet played has no first game";
    EXPECT_EQ(Get_Number_Of_Games_In_Week(3), 0);

    Finished_Game(0, 0, 1, 10, 7);
    Finished_Game(1, 2, 3, 3, 7);
    Link_Game(0, 0, 1, 0);
    Link_Game(0, 2, 3, 1);
    Finished_Game(2, 1, 2, 0, 7);
    Finished_Game(3, 3, 0, 0, 7);
    Link_Game(1, 1, 2, 2);
    Link_Game(1, 3, 0, 3);
    EXPECT_EQ(Get_First_Game_Of_Week(0), 0);
    EXPECT_EQ(Get_Number_Of_Games_In_Week(0), 2) << "every team played, first game in record 0";
    EXPECT_EQ(Get_First_Game_Of_Week(1), 2);
    EXPECT_EQ(Get_Number_Of_Games_In_Week(1), 2);
    // Team 0 is the home team of record 3; the search covers both sides of a game.
    EXPECT_EQ(Get_Team_Game_Index_In_Week(1, 0), 3);
    EXPECT_EQ(Find_Team_Game_In_Week(1, 2), &Universe.games[2]);
    EXPECT_EQ(Get_Team_Game_Index_In_Week(5, 0), NO_GAME_RECORD);
}

// A playoff week's games are counted and found from the schedule as a regular week's are,
// whatever the seeding: with four seeds a conference the first round has no game, with five
// two, with six four and with seven six; the rounds after it four, two and one.
TEST(GameRecords, PlayoffWeeksHoldTheirRoundsGamesInEverySeedingEra) {
    struct Era {
        // Used only in the failure messages. What sets the eras apart is the number of games per
        // round, which the test itself writes into the schedule.
        int seeds;
        int games[4];
    } eras[] = {{4, {0, 4, 2, 1}}, {5, {2, 4, 2, 1}}, {6, {4, 4, 2, 1}}, {7, {6, 4, 2, 1}}};
    // A short regular season of weeks 0 and 1 keeps the record numbers small: eight games in each
    // fill records 0 to 15.
    constexpr int FIRST_PLAYOFF = 2;
    for (const Era& era : eras) {
        Set_Up_League(16);
        for (int week = 0; week < 22; ++week)
            for (int team = 0; team < 16; ++team)
                Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, NO_GAME_RECORD);
        Set_Season_Calendar_Value(0, FIRST_PLAYOFF);
        int record = 0;
        // The record number is captured by reference and runs on from week to week, so the rounds
        // lie one after another without gaps. The same pairs meet in each round, since only the
        // number of games matters here.
        auto play = [&](int week, int games) {
            for (int k = 0; k < games; ++k, ++record) {
                // Finished_Game stores week 0, so the real week has to be set on the record
                // afterwards.
                Finished_Game(record, 2 * k, 2 * k + 1, 3, 7).week = static_cast<int16_t>(week);
                Link_Game(week, 2 * k, 2 * k + 1, record);
            }
        };
        play(0, 8);
        play(1, 8);
        for (int round = 0; round < 4; ++round)
            play(FIRST_PLAYOFF + round, era.games[round]);
        int first = 16;
        for (int round = 0; round < 4; ++round) {
            int week = FIRST_PLAYOFF + round;
            int count = era.games[round];
            EXPECT_EQ(Get_Number_Of_Games_In_Week(week), count) << era.seeds << " seeds, round " << round;
            // A round without games uses no records, so the expected first index stays put: with
            // four seeds the second round starts at 16.
            if (count == 0) {
                EXPECT_EQ(Get_First_Game_Of_Week(week), 301) << era.seeds << " seeds: a round without games";
                continue;
            }
            EXPECT_EQ(Get_First_Game_Of_Week(week), first) << era.seeds << " seeds, round " << round;
            first += count;
        }
        // Both are one past the final's record. With seven seeds the rounds start at 16, 22, 26
        // and 28, and the sum ends at 29.
        EXPECT_EQ(first, record) << era.seeds << " seeds: the final is the last record played";
        EXPECT_EQ(Get_Number_Of_Games_In_Week(FIRST_PLAYOFF + 4), 0) << era.seeds << " seeds: after the final";
    }
}

// Six first-round games (seven seeds a conference) run past the four records the playoff weeks'
// ranges count: a team's game of the week is the one its schedule entry names.
TEST(GameRecords, ATeamsPlayoffGameIsTheOneItsScheduleNames) {
    Set_Up_League(14);
    for (int week = 0; week < 22; ++week)
        for (int team = 0; team < 14; ++team)
            Set_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD, NO_GAME_RECORD);
    // The first playoff week is 3; the regular season's last week played no games.
    Set_Season_Calendar_Value(0, 3);
    // Game n pairs teams 2n and 2n + 1 and the home team wins 10-7, so team 9 comes out of record
    // 4 and team 11 out of record 5.
    for (int n = 0; n < 6; ++n) {
        Finished_Game(n, 2 * n, 2 * n + 1, 7, 10).week = 3;
        Link_Game(3, 2 * n, 2 * n + 1, n);
    }
    // Round two: the winners of the last two first-round games meet in record 6.
    Finished_Game(6, 9, 11, 3, 24).week = 4;
    Link_Game(4, 9, 11, 6);
    EXPECT_EQ(Get_Team_Game_Index_In_Week(3, 10), 5) << "the sixth first-round game";
    EXPECT_EQ(Get_Team_Game_Index_In_Week(3, 9), 4);
    // Counting four records to a round, round two would cover records 4 to 7. Record 4 also holds
    // team 9, so a search through that range would meet the wrong game first.
    EXPECT_EQ(Get_Team_Game_Index_In_Week(4, 9), 6) << "not his first-round game, which lies in the round-two range";
    EXPECT_EQ(Find_Team_Game_In_Week(4, 11), &Universe.games[6]);
    EXPECT_EQ(Get_Team_Game_Index_In_Week(4, 0), NO_GAME_RECORD) << "a team out of the playoffs";
}

TEST(GameRecords, ReadingAWeekPastTheScheduleIsLogged) {
    Logged_Lines log;
    Set_Up_League(2);
    // Moves the first playoff week to 40, so that week 25 still counts as regular season although
    // the schedule has no such week.
    Set_Season_Calendar_Value(0, 40);
    EXPECT_EQ(Get_Number_Of_Games_In_Week(25), 0);
    // The failed read gives 0 and not the 301 of an unplayed week, so the result looks like record
    // 0; only the log tells them apart.
    EXPECT_EQ(Get_First_Game_Of_Week(25), 0);
    std::vector<std::string> messages = log.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Invalid nWeek in Get_Team_Schedule_Stat(0,25,3)");
    // The bad week is logged as a plain message and does not count as an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GameRecords, LinesAndTopPlayer) {
    Set_Up_League(2);
    GAME_STRUCTURE& game = Finished_Game(0, 0, 1, 24, 10);
    // Visitor slots 0 and 1 quarterbacks, slot 2 a running back with more yards.
    const int positions[] = {0, 0, 1};
    // The identifier goes into both the roster and the record, since the record's places are
    // matched to players by it.
    for (int slot = 0; slot < 3; ++slot) {
        Universe.teams[0].players[slot].vital_stats[0] = 500 + slot;
        Universe.teams[0].players[slot].vital_stats[1] = positions[slot];
        game.player_ids[0][slot] = 500 + slot;
    }
    // The indices are side, place and category. The running back has the highest value of category
    // 2, so a quarterback can only win if the position filter works.
    game.player_lines[0][0][2] = 180;
    game.player_lines[0][1][2] = 240;
    game.player_lines[0][2][2] = 300;
    game.player_lines[0][51][2] = 999;  // past place 50: never examined
    EXPECT_EQ(Get_Game_Player_Line_Stat(&game, 0, 1, 2), 240);
    EXPECT_EQ(Get_Game_Player_Line_Stat(&game, 0, 51, 2), 0);
    // Side 2 does not exist. The answer is 0, the same as for a line with nothing in it.
    EXPECT_EQ(Get_Game_Player_Line_Stat(&game, 2, 1, 2), 0);
    EXPECT_EQ(Get_Game_Player_Line_Stat(&game, 0, 1, 5), 0);
    // The arguments after the game are category, position group and side; the result is a player
    // identifier, not a place.
    EXPECT_EQ(Get_Game_Top_Player(&game, 2, 0, 0), 501) << "quarterbacks only";
    EXPECT_EQ(Get_Game_Top_Player(&game, 2, 20, 0), 502) << "any position";
    EXPECT_EQ(Get_Game_Top_Player(&game, 2, 6, 0), -1) << "category 6 has no best player";
    EXPECT_EQ(Get_Game_Top_Player(&game, 3, 0, 0), -1) << "no value above 0";
    // Both quarterbacks now have 240. A later place must be strictly better to take the lead, so
    // place 0 keeps it.
    game.player_lines[0][0][2] = 240;
    EXPECT_EQ(Get_Game_Top_Player(&game, 2, 0, 0), 500) << "the earlier place on equal values";
    // The place and category asked for still hold 240; the equal team numbers alone turn the
    // answer to 0.
    game.home = 0;
    EXPECT_EQ(Get_Game_Player_Line_Stat(&game, 0, 1, 2), 0) << "a team against itself has no lines";
}

namespace {
// Overwrites the slot without moving its holder elsewhere. A player still in it is then on no
// roster, which is how the cases below make the runner disappear.
void Put_Player(TNUM team, INDEX slot, int id, int position) {
    Universe.teams[team].players[slot].vital_stats[0] = id;
    Universe.teams[team].players[slot].vital_stats[1] = position;
}
}  // namespace

// A place of the record stands for the player whose identifier it stores, wherever the
// roster changes since the game have put him; only a player nowhere to be found (or a
// prospect of the draft pool who happens to carry the identifier) is judged by whoever
// holds his old slot now. The visitor's quarterback (500) ran for 30 yards, the running
// back (501) for 80, the receiver (502) for 40.
TEST(GameRecords, TopPlayerIsThePlayerTheRecordNamesWhereverHeIsNow) {
    // The runners group takes in more than running backs: the receiver wins it once the runner's
    // place is judged as a quarterback's.
    constexpr int RUSHING = 1, RUNNERS = 1, QUARTERBACKS = 0;
    struct Case {
        const char* change;
        // Lambdas without a capture convert to this pointer; they reach the league through the
        // global Universe.
        void (*apply)();
        int runner, quarterback;
    } cases[] = {
        {"as the game left them", [] {}, 501, 500},
        {"depth chart sorted: the quarterback now in the runner's slot", [] { Swap_Players(0, 0, 0, 1); }, 501, 500},
        {"the runner traded, a quarterback signed into his slot",
         [] {
             // The runner moves to team 1, slot 7, and the player who came back in exchange is
             // overwritten by quarterback 900. Judging by the old slot would turn the runner's 80
             // yards into a quarterback's.
             Swap_Players(0, 1, 1, 7);
             Put_Player(0, 1, 900, POS_QB);
         },
         501, 500},
        {"the runner released, his slot empty", [] { Swap_Players(0, 1, FREE_AGENT_TEAM, 3); }, 501, 500},
        {"the runner in the hall, his slot empty", [] { Swap_Players(0, 1, HALL_OF_FAME_TEAM, 0); }, 501, 500},
        {"the runner gone, a quarterback in his slot", [] { Put_Player(0, 1, 900, POS_QB); }, 502, 501},
        {"a prospect with the runner's identifier, a quarterback in his slot",
         [] {
             // A draft pool match is not accepted, so place 1 is judged by quarterback 900. Its 80
             // yards then lead the quarterbacks over 30, and the runners are left with the
             // receiver's 40.
             Swap_Players(0, 1, FIRST_DRAFT_POOL_TEAM, 0);
             Put_Player(0, 1, 900, POS_QB);
         },
         502, 501},
    };
    for (const Case& c : cases) {
        // Each change moves or overwrites players, so each case needs a fresh league.
        Set_Up_League(2);
        GAME_STRUCTURE& game = Finished_Game(0, 0, 1, 24, 10);
        const int positions[] = {POS_QB, POS_RB, POS_WR}, yards[] = {30, 80, 40};
        for (int place = 0; place < 3; ++place) {
            // Place and roster slot are equal while the game is recorded; only the change applied
            // afterwards separates them.
            Put_Player(0, static_cast<INDEX>(place), 500 + place, positions[place]);
            game.player_ids[0][place] = 500 + place;
            game.player_lines[0][place][RUSHING] = yards[place];
        }
        c.apply();
        EXPECT_EQ(Get_Game_Top_Player(&game, RUSHING, RUNNERS, 0), c.runner) << c.change;
        // The identifier returned is the one in the record. Even when 900 decides the position,
        // the answer is 501, the player who gained the yards.
        EXPECT_EQ(Get_Game_Top_Player(&game, RUSHING, QUARTERBACKS, 0), c.quarterback) << c.change;
    }
}

TEST(GameRecords, PlayedGamesCountFromRecordZero) {
    Set_Up_League(2);
    Finished_Game(0, 0, 1, 3, 0);
    Finished_Game(1, 1, 0, 3, 0);
    // Record 2 is left empty, so the count stops there at 2 and never reaches record 3. Games must
    // therefore be stored without gaps.
    Finished_Game(3, 1, 0, 3, 0);
    EXPECT_EQ(Count_Played_Games(), 2);
    EXPECT_EQ(Is_Game_Played(&Universe.games[2]), 0);
    Clear_All_Game_Records();
    EXPECT_EQ(Count_Played_Games(), 0);
}

TEST(GameRecords, PlaysFromScrimmage) {
    Logged_Lines log;
    struct Case {
        uint32_t result;
        int scrimmage;
    } cases[] = {{0, 1}, {9, 1}, {14, 1}, {15, 0}, {31, 0}};
    // The result code sits in the bits from 25 up. The constant fills only bits below that and
    // must not affect the answer. Codes up to 14 are plays from scrimmage, 15 and 31 are not.
    for (const Case& c : cases)
        EXPECT_EQ(Is_Play_From_Scrimmage(c.result << 25 | 0x00402301u), c.scrimmage) << c.result;
    EXPECT_TRUE(log.Errors().empty());
    // 32 is the first code past the known ones: it is logged as an error and answered with 0.
    EXPECT_EQ(Is_Play_From_Scrimmage(32u << 25), 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unhandled PLAY_RESULT in Is_Play_From_Scrimmage()"});
}
