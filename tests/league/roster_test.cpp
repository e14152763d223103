// Roster queries: counts by position, group and unit, the n-th (healthy) player of a
// position, the first and last player of a unit, draft picks still owned, and recent
// results and streaks from the game records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/standings.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

// The six calendar marks run on from here, 17..22. Of the week indices set below, 5 lies before
// them all, 21 falls on the fifth (17 + 4) and 100 lies beyond them.
constexpr int FIRST_PLAYOFF_WEEK = 17;

void Set_Up_Season(int teams) {
    Set_Up_Player_League(teams);
    for (int k = 0; k < 6; ++k)
        Set_Season_Calendar_Value(k, FIRST_PLAYOFF_WEEK + k);
}

// Record n: a regular-season game, finished unless told otherwise.
void Put_Game(int n, int visitor, int home, int visitor_score, int home_score, bool finished = true) {
    // Writes the record in Universe directly and sets only these fields; team_game_totals keeps
    // what it held, so a test of game statistics fills it itself. Score 0 is the visitor's and
    // score 1 the home team's.
    GAME_STRUCTURE& game = Universe.games[n];
    game.visitor = static_cast<TNUM>(visitor);
    game.home = static_cast<TNUM>(home);
    game.score[0] = visitor_score;
    game.score[1] = home_score;
    game.year = 2020;
    game.week = 0;
    game.elapsed = static_cast<int16_t>(finished ? 3600 : 1800);
}

} // namespace

TEST(RosterQueries, CountsBySelection) {
    Set_Up_Season(2);
    // Slot s gets positions[s]. The units account for ten of the twelve: 0, 0, 4, 5, 6, 7 in unit
    // 0, then 8, 10, 12 in unit 1, and 13 in unit 2. The refined codes 21 and 33 fall in none,
    // though the group selections 16 and 17 do count them.
    int positions[] = {0, 0, 4, 5, 6, 7, 21, 8, 10, 33, 12, 13};
    for (int s = 0; s < 12; ++s)
        Put_Player(0, s, 100 + s, positions[s]);
    // Team 1 makes the league figures differ from team 0's: its 5 raises tackles from 1 to 2 and
    // linemen from 4 to 5, its 27 raises defenders from 4 to 5.
    Put_Player(1, 0, 200, 5);
    Put_Player(1, 1, 201, 27);
    // A quarterback among the free agents would show up as 3 instead of 2 for selection 0, and as
    // 15 instead of 14 for selection -1.
    Put_Player(FREE_AGENT_TEAM, 0, 300, 0);
    struct Case {
        int selection, team0, league;
    } cases[] = {
        {0, 2, 2},    // quarterbacks
        {5, 1, 2},    // tackles: code 5 exactly, not the refined 21
        {21, 1, 1},
        {16, 4, 5},   // defenders, refined codes included
        {17, 4, 5},   // linemen: T, G, C and the refined tackle
        {-1, 12, 14},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Count_Team_Position_Players(0, c.selection), c.team0) << c.selection;
        EXPECT_EQ(Get_Player_Count_For_Selection(0, c.selection), c.team0) << c.selection;
        // Team -1 asks for the whole league, while selection -1 asks for every position.
        EXPECT_EQ(Get_Player_Count_For_Selection(-1, c.selection), c.league) << c.selection;
    }
    EXPECT_EQ(Count_League_Players(), 14) << "the free agents are not in the league";
    EXPECT_EQ(Count_Unit_Players(0, 0), 6) << "the refined tackle belongs to no unit";
    EXPECT_EQ(Count_Unit_Players(0, 1), 3);
    EXPECT_EQ(Count_Unit_Players(0, 2), 1);
    EXPECT_EQ(Count_Team_Position_Players(5, -1), 0) << "a team not in use has no roster";
}

TEST(RosterQueries, NthPlayerOfAPosition) {
    Logged_Lines log;
    Set_Up_Season(1);
    Put_Player(0, 0, 1, 0);
    Put_Player(0, 1, 2, 4);
    Put_Player(0, 2, 3, 4);
    Put_Player(0, 3, 4, 0);
    // The index counts from 0 among players of that position in slot order, and the result is a
    // roster slot: the quarterbacks sit in slots 0 and 3, so index 1 gives 3.
    EXPECT_EQ(Find_Team_Position_Player(0, 0, 0), 0);
    EXPECT_EQ(Find_Team_Position_Player(0, 0, 1), 3);
    EXPECT_EQ(Find_Team_Position_Player(0, 0, 2), NO_PLAYER);

    // With slot 0 hurt, slot 3 moves up to healthy quarterback 0 and index 1 no longer exists.
    Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, 2);
    EXPECT_EQ(Get_Team_Uninjured_Position_Player(0, 0, 0), 3);
    // Also shows that Find_Team_Position_Player returned NO_PLAYER for index 2 without a warning;
    // only the uninjured lookup logs a miss.
    EXPECT_TRUE(log.Messages().empty());
    EXPECT_EQ(Get_Team_Uninjured_Position_Player(0, 0, 1), NO_PLAYER);
    // No player here has code 15, which the log prints as "Any", so even index 0 misses and warns.
    EXPECT_EQ(Get_Team_Uninjured_Position_Player(0, 15, 0), NO_PLAYER);
    char abbreviation[32];
    Get_Team_String(abbreviation, 0, 0);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "Warning: nIndex too high in Get_Team_Uninjured_Position_Player(" + std::string(abbreviation) +
                      ", QB, [1]) [2020]",
                  "Warning: nIndex too high in Get_Team_Uninjured_Position_Player(" + std::string(abbreviation) +
                      ", Any, [0]) [2020]"}));
}

TEST(RosterQueries, HealthyPlayersByTimeOfYear) {
    Set_Up_Season(2);
    int weeks_out[] = {0, -1, 1, 10, 19, 31};
    for (int s = 0; s < 6; ++s) {
        Put_Player(0, s, 1 + s, 4);
        Set_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_WEEKS_OUT, weeks_out[s]);
    }
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    // Only 0 and -1 pass: a negative value counts as healthy, and a single week out does not.
    EXPECT_EQ(Count_Healthy_Position_Players(0, 4), 2);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    EXPECT_EQ(Count_Healthy_Position_Players(0, 4), 4) << "10 weeks heal during the off-season, 19 do not";
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 21);
    Set_Universe_Short(9, 1);
    Set_Playoff_Team(CHAMPION_SLOT, 0);
    // Here 0, -1, 1, 10 and 19 pass, and only 31 fails.
    EXPECT_EQ(Count_Healthy_Position_Players(0, 4), 5) << "season over: fewer than 31 weeks";
}

TEST(RosterQueries, PlayersByLastInitial) {
    Set_Up_Season(2);
    Put_Player(0, 0, 1, 0);
    Set_Player_Last_Name(0, 0, "Sayers");
    Put_Player(1, 0, 2, 0);
    Set_Player_Last_Name(1, 0, "starr");
    Put_Player(FREE_AGENT_TEAM, 0, 3, 0);
    Set_Player_Last_Name(FREE_AGENT_TEAM, 0, "Simms");
    // The match is case-sensitive: 'S' finds Sayers, 's' finds starr. Ignoring case would give 2,
    // and counting the free agent Simms would raise 'S' to 2.
    EXPECT_EQ(Count_Players_With_Last_Initial('S'), 1);
    EXPECT_EQ(Count_Players_With_Last_Initial('s'), 1);
}

TEST(RosterQueries, DraftPicksStillToBeMade) {
    Set_Up_Season(4);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 4; ++c)
            Universe.draft_picks[0][r][c] = static_cast<int8_t>(c);
    Universe.draft_picks[0][3][1] = 2;  // team 2 holds team 1's fourth-round pick
    Universe.draft_picks[1][0][2] = 2;  // next year's picks do not count
    for (int k = 0; k < 4; ++k)
        Universe.draft_order[k] = static_cast<int8_t>(3 - k);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    // With no draft running, all seven rounds of the first year count: 7 + 1 acquired for team 2,
    // 7 - 1 for team 1.
    EXPECT_EQ(Count_Team_Draft_Picks(2), 8);
    EXPECT_EQ(Count_Team_Draft_Picks(1), 6);

    Put_Player(FIRST_DRAFT_POOL_TEAM, 0, 9, 0);  // a draft runs while the pool holds players
    // Rounds count from 0, so round 0 is complete. The order is 3, 2, 1, 0, and pick 2 means its
    // first two entries have chosen again: team 2 has 8 - 2 left, team 0 has 7 - 1 and team 3 has
    // 7 - 2.
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 1);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 2);  // teams 3 and 2 have picked in the second round
    EXPECT_EQ(Count_Team_Draft_Picks(2), 6) << "5 of its own and team 1's fourth-rounder";
    EXPECT_EQ(Count_Team_Draft_Picks(0), 6);
    EXPECT_EQ(Count_Team_Draft_Picks(3), 5);
}

TEST(RosterQueries, UnitBlocksAndAMissingUnit) {
    Set_Up_Season(2);
    Put_Player(0, 0, 1, 0);
    Put_Player(0, 1, 2, 5);
    Put_Player(0, 2, 3, 8);
    Put_Player(0, 3, 4, 12);
    Put_Player(0, 4, 5, 4);
    EXPECT_EQ(Get_First_Unit_Player(0, 0), 0);
    EXPECT_EQ(Get_First_Unit_Player(0, 1), 2);
    // A unit need not be contiguous: slot 4 belongs to unit 0 although unit 1 holds slots 2 and 3.
    EXPECT_EQ(Find_Last_Unit_Player(0, 0), 4);
    EXPECT_EQ(Find_Last_Unit_Player(0, 1), 3);
    // Must come before the Get_First_Unit_Player call for unit 2. This lookup only searches, while
    // that one adds a player when the unit is empty.
    EXPECT_EQ(Find_Last_Unit_Player(0, 2), NO_PLAYER);

    INDEX made = Get_First_Unit_Player(0, 2);
    EXPECT_EQ(made, 5) << "made in the first empty slot";
    int position = Get_Player_Vital_Stat(0, 5, VITAL_POSITION);
    EXPECT_TRUE(position == 13 || position == 14) << position;
    EXPECT_TRUE(Is_Valid_Player(0, 5));
    // A second call finds the player just made instead of adding another.
    EXPECT_EQ(Get_First_Unit_Player(0, 2), 5);

    EXPECT_EQ(Get_First_Unit_Player(5, 2), NO_PLAYER) << "team 5 is not in use: nothing is made";
    EXPECT_EQ(Get_Player_ID(5, 0), 0);
    // Fills each slot with position 4, so team 1 has neither a player of unit 1 nor room to make
    // one.
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        Put_Player(1, s, 1000 + s, 4);
    EXPECT_EQ(Get_First_Unit_Player(1, 1), 100) << "a full roster without the unit";
}

TEST(RosterQueries, RecentResultsAndRecordString) {
    Set_Up_Season(4);
    Put_Game(0, 0, 1, 10, 20);  // oldest: a loss
    Put_Game(1, 2, 0, 7, 7);    // a tie
    Put_Game(2, 0, 3, 24, 3);   // a win
    Put_Game(3, 1, 2, 3, 0);    // not team 0
    Put_Game(4, 3, 0, 0, 14, false);
    EXPECT_EQ(Count_Team_Game_Results(0, 5, 1), 1) << "only the three finished games";
    EXPECT_EQ(Count_Team_Game_Results(0, 5, 2), 1);
    EXPECT_EQ(Count_Team_Game_Results(0, 5, 3), 1);
    // Code 2 is the loss: the oldest game holds it, so it drops out when the window shrinks from
    // five to two.
    EXPECT_EQ(Count_Team_Game_Results(0, 2, 2), 0) << "the last two: the win and the tie";
    char text[32];
    Get_Team_Game_Record_String(text, 0, 5);
    EXPECT_STREQ(text, "1-1-1");
    Get_Team_Game_Record_String(text, 3, 5);
    // Wins come first, then losses, and the ties part is left out when it is zero. Team 3's open
    // game 4 is not counted.
    EXPECT_STREQ(text, "0-1");
    // Unlike the result counts, this search accepts an unfinished game.
    EXPECT_EQ(Find_Latest_Game_Of_Team(0), 4);
    EXPECT_EQ(Find_Latest_Game_Of_Team(3), 4);
    EXPECT_EQ(Find_Latest_Game_Of_Team(35), 4) << "no game of its own: the latest of any";
}

TEST(RosterQueries, StreaksPassOverUnfinishedGames) {
    Set_Up_Season(4);
    Put_Game(0, 0, 1, 21, 3);
    Put_Game(1, 2, 0, 17, 10);  // the loss before the run
    Put_Game(2, 0, 3, 14, 7);
    Put_Game(3, 1, 0, 0, 3);
    Put_Game(4, 0, 2, 0, 0, false);  // still being played: neither ends nor extends
    Put_Game(5, 0, 1, 31, 30);
    Put_Game(6, 2, 3, 10, 20);
    Put_Game(7, 0, 0, 50, 0);        // not a league game
    // Going back from the newest record, team 0 wins games 5, 3 and 2, then meets the loss in game
    // 1. Records 7, 6 and 4 are passed over.
    EXPECT_EQ(Get_Team_Winning_Streak(0), 3) << "the open 0-0 game would have ended the run at 1";
    EXPECT_EQ(Get_Team_Losing_Streak(0), 0);
    // Team 3 won game 6 at home, 20-10, but lost game 2 before it.
    EXPECT_EQ(Get_Team_Winning_Streak(3), 1);
    EXPECT_EQ(Get_Team_Winning_Streak(1), 0);
}

TEST(RosterQueries, GameSumsOverTheSeasonRecords) {
    Set_Up_Season(2);
    Put_Game(0, 0, 1, 10, 20);
    Put_Game(287, 1, 0, 3, 4);
    Put_Game(288, 1, 0, 100, 100);  // past the summed records
    Universe.games[0].team_game_totals[0][2] = 120;
    Universe.games[0].team_game_totals[1][2] = 80;
    Universe.games[287].team_game_totals[1][2] = 30;
    Universe.games[288].team_game_totals[1][2] = 1000;
    // 10 + 20 + 3 + 4; record 288 would add another 200, so 287 is the last one summed.
    EXPECT_EQ(Sum_Game_Scores(), 37);
    EXPECT_EQ(Sum_Game_Stat(2), 230);
    // The side follows the team from game to game: team 0 takes 120 as visitor in game 0 and 30 as
    // home team in game 287.
    EXPECT_EQ(Sum_Team_Game_Stat(0, 2), 150);
    EXPECT_EQ(Sum_Team_Game_Stat(1, 2), 80);
    EXPECT_EQ(Sum_Game_Stat(20), 0);
}
