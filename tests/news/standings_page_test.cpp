// The standings page: its cells on a league whose totals are set by hand, the blocking
// scores' repairs, the column chooser and the clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "league/game_record.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "news/standings_page.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "shell/news_page.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
// Checks the text, geometry, hover and click answers of the standings page, then the two blocking
// scores. Most cases write totals, records, schedule rows or game records straight into an
// eight-team league without rosters and compare the formatted text with figures worked out by
// hand. Team figures, league figures and table cells go through three small string helpers, while
// page clicks are judged by the preferences they leave behind. Preferences, the skin name and the
// league are shared state, so the fixture rebuilds the league before each of its tests. The
// blocking scores use a separate two-team league with players in it.
const std::string DASH = "\x96";

class Standings : public Window_Test {
protected:
    // The window base is set up first and torn down last. The news page is installed as a shell
    // service so that clicks which change page have something to call.
    void SetUp() override {
        Window_Test::SetUp();
        Fixture_Options options;
        options.teams = 8;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
        Shell_Services services;
        services.show_news_page = Display_News_Page;
        Install_Shell_Services(services);
    }
    void TearDown() override {
        Install_Shell_Services(Shell_Services{});
        Window_Test::TearDown();
    }
    // The string is a copy, so the result outlives the local buffer.
    static std::string Team(int team, int kind) {
        char text[128];
        Format_Team_Standings_Stat(team, kind, text, (int)sizeof text);
        return text;
    }
    static std::string League(int kind) {
        char text[128];
        Format_League_Standings_Stat(kind, text, (int)sizeof text);
        return text;
    }
    // Wins, losses and ties together are the games played that the per-game figures divide by:
    // 2-1-0 makes three.
    static void Set_Record(int team, int wins, int losses, int ties) {
        Set_Team_Record_Char(YEARLY_WINS, team, wins);
        Set_Team_Record_Char(YEARLY_LOSSES, team, losses);
        Set_Team_Record_Char(YEARLY_TIES, team, ties);
    }
    // The cell of the team's own row.
    static std::string Cell(int team, int column) {
        // Searches the eight divisions of thirteen rows, so a test names a team without knowing
        // where the standings place it.
        for (int d = 0; d < 8; ++d)
            for (int row = 0; row < 13; ++row)
                if (Get_Division_Standing_Team(d, row) == team) {
                    char text[128];
                    EXPECT_EQ(Format_Standings_Cell(d, row, column, text, (int)sizeof text), 1);
                    return text;
                }
        // A fatal assertion needs a void function, so this records the failure and returns an
        // empty string for the caller's comparison.
        ADD_FAILURE() << "team " << team << " not in the standings";
        return "";
    }
};

// With no games played nothing may divide by zero; each kind has its own empty form, and the
// league's can differ from the team's, as for kind 3, where "0-0" stands beside a dash.
TEST_F(Standings, BeforeAnyGameFiguresShowTheirEmptyForms) {
    struct Case {
        int kind;
        std::string team, league;
    } cases[] = {
        {2, DASH, DASH},        {3, "0-0", DASH},      {5, "0-0", DASH},     {7, DASH, DASH},
        {11, DASH, DASH},       {17, "0", DASH},       {24, "0.00", "0.00"}, {25, "0%", "0%"},
        {31, "0.00", "0.00"},   {37, "0%", "0%"},      {38, DASH, DASH},     {39, "0-0", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Team(0, c.kind), c.team) << c.kind;
        EXPECT_EQ(League(c.kind), c.league) << c.kind;
    }
    // Kind 48 is what a column holds while its chooser is open, and -1 lies below the table; both
    // must give empty text.
    EXPECT_EQ(Team(0, 48), "");
    EXPECT_EQ(League(-1), "");
}

TEST_F(Standings, WinningPercentageAndPerGameFigures) {
    struct Case {
        int wins, losses, ties;
        const char* pct;
    } cases[] = {{7, 5, 0, ".583"}, {5, 0, 0, "1.000"}, {0, 5, 0, ".000"}, {0, 0, 0, ".000"}, {2, 1, 1, ".625"}};
    // A tie counts as half a win: 2-1-1 is 2.5 / 4 = .625. The leading zero is dropped, a perfect
    // record keeps its 1, and a team without games reads .000.
    for (const Case& c : cases) {
        Set_Record(1, c.wins, c.losses, c.ties);
        EXPECT_EQ(Cell(1, 4), c.pct) << c.wins << "-" << c.losses << "-" << c.ties;
    }
    Set_Record(1, 2, 1, 0);
    EXPECT_EQ(Cell(1, 1), "2");
    EXPECT_EQ(Cell(1, 2), "1");
    Set_Team_Totals_Stat(1, TOTALS_PASSING, 0, 5, 700);
    Set_Team_Totals_Stat(1, TOTALS_OFFENSE, 0, 8, 301);
    EXPECT_EQ(Team(1, 11), "233.3");   // passing yards per game
    EXPECT_EQ(Team(1, 12), "100.3");   // rushing yards per game
    EXPECT_EQ(Team(1, 9), "333.7");    // total yards: 1001 / 3
    // The league cells divide by every team's games.
    Set_Record(2, 0, 3, 0);
    // Only team 1 has passing yards, but team 2's three losses double the divisor.
    EXPECT_EQ(League(11), "116.7");   // 700 / 6
    EXPECT_EQ(League(5), ".500");
}

TEST_F(Standings, KindsFromKnownTotals) {
    Set_Record(1, 2, 1, 0);  // three games
    // Rushing is split over two categories: yards 30 + 271 = 301, carries 10 + 80 = 90. Turnovers
    // are 2 + 1 + 2 = 5 and takeaways 4 + 1 + 1 = 6. The entries in categories 7 and 4 are the
    // opponents' side, with 600 passing yards and 20 + 300 = 320 rushing.
    const struct {
        int category, stat, value;
    } totals[] = {
        {TOTALS_PASSING, 5, 700}, {TOTALS_PASSING, 8, 30},  {TOTALS_OFFENSE, 8, 271}, {TOTALS_OFFENSE, 7, 80},
        {TOTALS_PASSING, 7, 10},  {TOTALS_PASSING, 2, 100}, {TOTALS_PASSING, 14, 5},  {TOTALS_PASSING, 15, 35},
        {TOTALS_PASSING, 4, 2},   {TOTALS_PASSING, 13, 1},  {TOTALS_OFFENSE, 13, 2},  {7, 5, 600},
        {7, 8, 20},               {4, 8, 300},              {7, 4, 4},                {7, 13, 1},
        {4, 13, 1},               {TOTALS_DEFENSE, 7, 4},   {TOTALS_DEFENSE, 5, 3},   {TOTALS_DEFENSE, 6, 9},
    };
    for (const auto& t : totals)
        Set_Team_Totals_Stat(1, t.category, 0, t.stat, t.value);
    // Over three games, kind 9 is (700 + 301) / 3 and kind 10 is (600 + 320) / 3. Kinds 15 to 17
    // are 5 / 3, 6 / 3 and the undivided 6 - 5. Kind 24 takes off the 35 in passing stat 15: 966
    // yards over 90 + 100 + 5 = 195 plays is 4.95. Kind 30 is 301 / 90, kind 31 is 700 / 105, and
    // kind 32 is 195 / 3.
    struct Case {
        int kind;
        const char* text;
    } cases[] = {
        {9, "333.7"},  {10, "306.7"}, {11, "233.3"}, {12, "100.3"}, {13, "200.0"}, {14, "106.7"},
        {15, "1.7"},   {16, "2.0"},   {17, "+1"},    {24, "4.95"},  {28, "30.0"},  {29, "35.0"},
        {30, "3.34"},  {31, "6.67"},  {32, "65.0"},  {34, "1.3"},   {35, "1.0"},   {36, "3.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Team(1, c.kind), c.text) << c.kind;
}

TEST_F(Standings, StreakCountsTheLatestDecidedGames) {
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 0);
    // Team 0 lost, then won twice (later records are later games).
    const int scores[3][2] = {{20, 10}, {10, 20}, {14, 21}};  // visitor team 1, home team 0
    for (int n = 0; n < 3; ++n) {
        GAME_STRUCTURE* game = Get_Game_Record(20 + n);
        *game = GAME_STRUCTURE{};
        game->visitor = 1;
        game->home = 0;
        game->year = 2019;
        game->elapsed = 3600;
        game->score[0] = scores[n][0];
        game->score[1] = scores[n][1];
    }
    EXPECT_EQ(Team(0, 2), "Won 2");
    EXPECT_EQ(Team(1, 2), "Lost 2");
    // A loss since to a club erased after the final ends the run as any loss does.
    GAME_STRUCTURE* game = Get_Game_Record(23);
    *game = *Get_Game_Record(22);
    // The copy keeps the home score of 21, so 24 makes this a 24-21 loss for team 0. Team 1 is no
    // longer in the record, so its own run stays at two.
    game->visitor = ERASED_TEAM;
    game->score[0] = 24;
    EXPECT_EQ(Team(0, 2), "Lost 1");
    EXPECT_EQ(Team(1, 2), "Lost 2");
}

// The league's points a game are those of the clubs it lists: a club erased since the final
// keeps its games in the records, with ERASED_TEAM on its side, and they count only for the
// club it played.
TEST_F(Standings, LeaguePointsAreThoseOfTheClubsListed) {
    const struct {
        int visitor, home, score[2];
    } games[] = {{1, 2, {21, 14}}, {ERASED_TEAM, 1, {10, 30}}, {2, ERASED_TEAM, {7, 3}}};
    for (int n = 0; n < 3; ++n) {
        GAME_STRUCTURE* game = Get_Game_Record(n);
        *game = GAME_STRUCTURE{};
        game->visitor = static_cast<int8_t>(games[n].visitor);
        game->home = static_cast<int8_t>(games[n].home);
        game->year = 2019;
        game->elapsed = 3600;
        game->score[0] = games[n].score[0];
        game->score[1] = games[n].score[1];
    }
    // These records match the games above: team 1 won both of its games, team 2 lost one and won
    // one. That is four club games from three played, since the erased club's two sides are not
    // counted.
    Set_Record(1, 2, 0, 0);
    Set_Record(2, 1, 1, 0);
    EXPECT_EQ(League(7), "18.0");  // 21 + 30 + 14 + 7 points in four games
    EXPECT_EQ(League(8), "12.0");  // 14 + 10 + 21 + 3 allowed
    // Team 1 scored 21 and 30, so 51 / 2.
    EXPECT_EQ(Team(1, 7), "25.5");
}

TEST_F(Standings, TurnoverMarginIsSignedWithoutPerGameDivision) {
    // Two games are set so that a division by games would show: 5 - 2 must read "+3", not 1.5. An
    // even margin carries no sign.
    Set_Record(0, 1, 1, 0);
    struct Case {
        int takeaways, turnovers;
        const char* text;
    } cases[] = {{2, 2, "0"}, {5, 2, "+3"}, {1, 3, "-2"}};
    for (const Case& c : cases) {
        Set_Team_Totals_Stat(0, TOTALS_OPPONENTS + TOTALS_PASSING, 0, 4, c.takeaways);
        Set_Team_Totals_Stat(0, TOTALS_PASSING, 0, 4, c.turnovers);
        EXPECT_EQ(Team(0, 17), c.text);
    }
}

TEST_F(Standings, RecordAgainstTheSpread) {
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 0);
    // Team 0 at home to team 1 in weeks 0 and 1, home favoured by 7 in both.
    for (int week = 0; week < 2; ++week) {
        // The opponent is stored as its index plus one, positive at home and negative away,
        // because index 0 could not carry a sign. Team 0 hosting team 1 is therefore 2, and team
        // 1's side is -1. Both sides name the same game record.
        Set_Team_Schedule_Stat(0, week, SCHEDULE_OPPONENT, 2);
        Set_Team_Schedule_Stat(1, week, SCHEDULE_OPPONENT, -1);
        Set_Team_Schedule_Stat(0, week, SCHEDULE_GAME_RECORD, 10 + week);
        Set_Team_Schedule_Stat(1, week, SCHEDULE_GAME_RECORD, 10 + week);
        GAME_STRUCTURE* game = Get_Game_Record(10 + week);
        *game = GAME_STRUCTURE{};
        game->visitor = 1;
        game->home = 0;
        game->year = 2019;
        game->elapsed = 3600;
        // The spread is kept in tenths of a point around 1000, below it when the home team is
        // favoured, so 930 is home by 7.0.
        game->spread = 1000 - 70;
    }
    Get_Game_Record(10)->score[0] = 10;  // home wins by 10: covers
    Get_Game_Record(10)->score[1] = 20;
    Get_Game_Record(11)->score[0] = 10;  // home wins by 7: a push
    Get_Game_Record(11)->score[1] = 17;
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 2);
    EXPECT_EQ(Team(0, 39), "1-0-1");
    EXPECT_EQ(Team(1, 39), "0-1-1");
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);  // only weeks before the current one
    // Week 1 is now the current week, so its push drops out, and a count of no pushes is left off
    // the text.
    EXPECT_EQ(Team(0, 39), "1-0");
}

TEST_F(Standings, EarthSkinMovesTheChosenColumnsButNotTheirButtons) {
    for (const char* skin : {"ice", "earth"}) {
        Set_Skin_Name(skin);
        bool earth = std::string(skin) == "earth";
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Get_Standings_Column_Left(5 + k), 300 + 84 * k + (earth ? 4 * k : 0)) << skin << k;
        // The last button starts at 300 + 84 * 4 = 636 under both skins. Under earth its column
        // starts at 652, so a button that moved with it would still be hit at 636 + 86.
        EXPECT_EQ(Handle_Standings_Page_Hover(636 + 83, 80), 1) << skin;
        EXPECT_EQ(Handle_Standings_Page_Hover(636 + 86, 80), 0) << skin;
        EXPECT_EQ(Get_Standings_Title_Right(), earth ? 426 : 380);
    }
    // The skin name outlasts the test, so it is put back for those that follow.
    Set_Skin_Name("ice");
}

// The five captions read in one size, the one the longest of them fits: a short caption
// alone would take a larger font, which stood taller than its caption box.
TEST_F(Standings, CaptionsShareTheSizeOfTheLongest) {
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    // Puts the five kinds into preferences 100 to 104 and returns the font picked for them
    // together. Five equal kinds give the font that one caption would take alone.
    auto font_of = [dc](std::initializer_list<int> kinds) {
        int k = 0;
        for (int kind : kinds)
            Set_User_Preference(100 + k++, kind);
        return Get_Standings_Caption_Font(dc);
    };
    int streak = font_of({2, 2, 2, 2, 2});        // "Streak"
    int allowed = font_of({8, 8, 8, 8, 8});       // "Points Allowed"
    // If both captions took the same font, the two checks below would prove nothing.
    EXPECT_NE(streak, allowed);
    EXPECT_EQ(font_of({2, 0, 5, 7, 8}), allowed);
    EXPECT_EQ(font_of({8, 2, 2, 2, 2}), allowed);
    Delete_DC(dc);
}

TEST_F(Standings, ChoosingAColumnKeepsItUnlessCancelled) {
    Set_User_Preference(STANDINGS_COLUMN_PREFERENCE + 1, 0);
    // The script must be registered before the click, because the click opens the dialog and
    // returns only once it has closed.
    Script_Dialog(143, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Get_User_Preference(STANDINGS_COLUMN_PREFERENCE + 1), 48) << "empty while open";
        EXPECT_EQ(Get_User_Preference(44), STANDINGS_COLUMN_PREFERENCE + 1);
        Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
    });
    // The second column's button starts at 300 + 84 = 384, so x = 390 falls in it. Cancelling must
    // bring back the 0 that the 48 replaced while the dialog was open.
    Handle_Standings_Page_Click(390, 80);
    EXPECT_EQ(Get_User_Preference(STANDINGS_COLUMN_PREFERENCE + 1), 0);
    // Button ids start at 1242, and the offset from there is the kind stored.
    Script_Dialog(143, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, 1242 + 39, BM_CLICK, 0, 0); });
    Handle_Standings_Page_Click(390, 80);
    EXPECT_EQ(Get_User_Preference(STANDINGS_COLUMN_PREFERENCE + 1), 39);
}

TEST_F(Standings, TitleAndTeamNameClicks) {
    Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 0);
    EXPECT_EQ(Handle_Standings_Page_Hover(50, 30), 1);
    Handle_Standings_Page_Click(50, 30);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), 1);
    // A human team's name makes it the user's team and opens its calendar.
    int division = 4, team = Get_Division_Standing_Team(division, 0);
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
    // No team has index 99, so the later match can only come from the click.
    Set_User_Preference(PREFERENCE_USER_TEAM, 99);
    // The first team row starts 17 below the table's top and the rows are 14 apart; the 5 lands
    // inside the row.
    int y = Get_Division_Table_Top(division) + 17 + 5;
    EXPECT_EQ(Handle_Standings_Page_Hover(20, y), 1);
    Handle_Standings_Page_Click(20, y);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), team);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), team);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_CALENDAR);
    // A computer team's only changes the viewed team.
    int other = Get_Division_Standing_Team(division, 1);
    Handle_Standings_Page_Click(20, y + 14);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), other);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), team);
    // One conference: the title band is not clickable.
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        Set_Team_Stat(t, TEAM_DIVISION, Get_Team_Stat(t, TEAM_DIVISION) % 4);
    // Taking the division modulo 4 folds divisions 4 to 7 onto 0 to 3, which leaves one conference
    // and nothing for the title to switch to.
    ASSERT_EQ(Get_Number_Of_Leagues(), 1);
    EXPECT_EQ(Handle_Standings_Page_Hover(50, 30), 0);
}

TEST(Blocking_Scores, UnreadableAndLowRatingsAreRepairedInThePlayer) {
    Set_Up_Player_League(2);
    for (int slot = 6; slot <= 10; ++slot) {
        Put_Player(0, slot, 200 + slot, 6);
        Set_Player_Rating(0, (INDEX)slot, 70.0f, RATING_RUN_BLOCKING);
        Set_Player_Rating(0, (INDEX)slot, 60.0f, RATING_PASS_BLOCKING);
    }
    // The score is four times the amount by which the five linemen's ratings, slots 6 to 10,
    // exceed 150 in sum. Five at 70 make 350.
    EXPECT_EQ(Get_Run_Blocking_Score(0), 4 * (350 - 150));   // 800
    EXPECT_EQ(Get_Pass_Blocking_Score(0), 4 * (300 - 150));  // 600
    // The bad values go straight into the array, so they reach the score exactly as written.
    Universe.teams[0].players[7].ratings[RATING_RUN_BLOCKING] = std::numeric_limits<float>::quiet_NaN();
    Universe.teams[0].players[8].ratings[RATING_RUN_BLOCKING] = 12.0f;
    // The score call itself writes the repairs back, so the ratings are read only after it. The
    // unreadable one becomes the default and the 12 is raised to 20.
    int score = Get_Run_Blocking_Score(0);
    float repaired = Universe.teams[0].players[7].ratings[RATING_RUN_BLOCKING];
    EXPECT_FALSE(std::isnan(repaired));
    EXPECT_FLOAT_EQ(repaired, Get_Default_Player_Rating(RATING_RUN_BLOCKING));
    EXPECT_FLOAT_EQ(Universe.teams[0].players[8].ratings[RATING_RUN_BLOCKING], 20.0f);
    // Three linemen are still at 70, which is the 210.
    EXPECT_EQ(score, 4 * ((int)(210 + repaired) + 20 - 150));
    // Scores stay within 500..2000.
    for (int slot = 6; slot <= 10; ++slot)
        Set_Player_Rating(0, (INDEX)slot, 99.0f, RATING_PASS_BLOCKING);
    // 4 * (495 - 150) = 1380, inside the range and so unchanged.
    EXPECT_EQ(Get_Pass_Blocking_Score(0), 1380);
    for (int slot = 6; slot <= 10; ++slot)
        Set_Player_Rating(0, (INDEX)slot, 20.0f, RATING_PASS_BLOCKING);
    // Five at 20 would give 4 * (100 - 150) = -200, which is raised to the floor.
    EXPECT_EQ(Get_Pass_Blocking_Score(0), 500);
}
}  // namespace
