// The playoffs page: entry and result slots, the title game's number, and the clicks
// into the calendar and the games page.
#include <gtest/gtest.h>

#include <string>

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/playoffs_page.h"
#include "season/season_driver.h"
#include "setup/super_bowls.h"
#include "shell/news_page.h"
#include "tests/support/season_fixture.h"
#include "tools/fixture_league.h"

namespace {
std::string Number(int n) {
    char text[32];
    Format_Title_Game_Number(n, text, (int)sizeof text);
    return text;
}

TEST(Title_Game_Number, RomanNumeralsAndTheirOverflow) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{1, "I"}, {4, "IV"}, {49, "XLIX"}, {50, "50"}, {55, "LV"}, {99, "XCIX"},
                 {120, "CXX"}, {150, "C50"}, {201, "CCI"}, {400, "400"}, {1234, "1,234"}, {-3, "I"}};
    for (const Case& c : cases)
        EXPECT_EQ(Number(c.n), c.text) << c.n;
    char text[2048];
    Get_Super_Bowl_Field(text, 2100, 0);
    EXPECT_STREQ(text, "C");  // seasons after 2065 read 2065
    Get_Super_Bowl_Field(text, 1950, 0);
    EXPECT_STREQ(text, "I");  // before 1966, 1966
    Get_Super_Bowl_Field(text, 2015, 0);
    EXPECT_STREQ(text, "50");
    Get_Super_Bowl_Field(text, 2020, 0);
    EXPECT_STREQ(text, "LV");
}

class Bracket : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 8;
        options.rosters = false;
        ASSERT_TRUE(Build_Fixture_League(options));
        for (int s = 0; s < NUMBER_OF_PLAYOFF_SLOTS; ++s) {
            Set_Playoff_Team(s, NO_TEAM);
            Set_Playoff_Score(s, 0);
        }
        for (int n = 0; n < 300; ++n)
            *Get_Game_Record(n) = GAME_STRUCTURE{};
        Shell_Services services;
        services.show_news_page = Display_News_Page;
        Install_Shell_Services(services);
    }
    void TearDown() override { Install_Shell_Services(Shell_Services{}); }
};

TEST_F(Bracket, ASlotWithEmptyFeedersIsAnEntryOfOneLine) {
    Set_Playoff_Team(16, 3);
    EXPECT_EQ(Is_Playoff_Entry_Slot(16), 1);
    RECT a = Get_Playoff_Slot_Rect(16, 0), b = Get_Playoff_Slot_Rect(16, 1);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.top, 48 * 16 - 692);
    // Feeders holding teams make it a result slot of two lines.
    Set_Playoff_Team(0, 1);
    Set_Playoff_Team(1, 2);
    EXPECT_EQ(Is_Playoff_Entry_Slot(16), 0);
    EXPECT_EQ(Get_Playoff_Slot_Rect(16, 1).top - Get_Playoff_Slot_Rect(16, 0).top, 14);
    EXPECT_EQ(Is_Playoff_Entry_Slot(24), 0);  // fed by a filled entry
    EXPECT_EQ(Is_Playoff_Entry_Slot(0), 1);
}

TEST_F(Bracket, ADecidedSlotShowsTheWinningScoreFirst) {
    Set_Playoff_Team(0, 1);
    Set_Playoff_Team(1, 2);
    Set_Playoff_Team(16, 2);
    char name[2048], line0[2100], line1[32];
    Get_Team_Short_Name(2, name);
    for (int first : {0, 1}) {
        Set_Playoff_Score(first, 13);
        Set_Playoff_Score(1 - first, 27);
        Format_Playoff_Slot_Lines(16, line0, (int)sizeof line0, line1, (int)sizeof line1);
        EXPECT_STREQ(line0, name);
        EXPECT_STREQ(line1, "27-13");
    }
    Format_Playoff_Slot_Lines(0, line0, (int)sizeof line0, line1, (int)sizeof line1);
    EXPECT_STREQ(line1, "");
    Get_Team_Short_Name(1, name);
    EXPECT_EQ(std::string(line0).rfind(std::string(name) + " (", 0), 0u) << line0;  // an entry: name (record)
    EXPECT_EQ(std::string(line0).back(), ')');
}

// The off-season (week 100) follows the season just finished, whose bracket the page still
// holds: its title game and its teams' records, not the new season's number and 0-0.
TEST_F(Bracket, TheOffSeasonShowsTheSeasonJustFinished) {
    Set_Playoff_Team(0, 1);
    const int finished = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    Set_Team_Yearly_Char(1, finished, YEARLY_WINS, 12);
    Set_Team_Yearly_Char(1, finished, YEARLY_LOSSES, 5);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    char name[2048];
    Get_Team_Short_Name(1, name);
    struct Case {
        int season, week;
        const char* title;
        const char* record;
    } cases[] = {
        {finished, 21, "Super Bowl LV", " (12-5)"},       // the season over, before Renew Contracts
        {finished + 1, 100, "Super Bowl LV", " (12-5)"},  // after it, before and during the draft
        {finished + 1, 0, "Super Bowl LVI", " (0-0)"},    // the new season
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        char title[64], line0[2100], line1[32];
        Format_Playoffs_Title(title, (int)sizeof title);
        EXPECT_STREQ(title, c.title) << c.week;
        Format_Playoff_Slot_Lines(0, line0, (int)sizeof line0, line1, (int)sizeof line1);
        EXPECT_EQ(std::string(line0), std::string(name) + c.record) << c.week;
    }
}

// A season without a final (a league of one conference, as in the 1950s, or no title game
// between the conferences) ends with the conference title game in slot 28: the final's box
// beside it is not drawn, while a season with a final keeps it waiting for its winner.
TEST_F(Bracket, ASeasonWithoutAFinalDrawsNoBoxForIt) {
    struct Case {
        const char* name;
        bool one_conference;
        int title_game;
        int final_boxed;
    } cases[] = {{"a final to come", false, 1, 1}, {"no title game", false, 0, 0}, {"one conference", true, 1, 0}};
    for (const Case& c : cases) {
        SetUp();
        if (c.one_conference) {
            Merge_Into_One_Conference();
            ASSERT_EQ(Get_Number_Of_Leagues(), 1);
        }
        Set_Universe_Short(SHORT_TITLE_GAME, c.title_game);
        Set_Playoff_Team(24, 1);
        Set_Playoff_Team(25, 2);
        Set_Playoff_Team(28, 2);
        EXPECT_EQ(Is_Playoff_Slot_Boxed(24), 1) << c.name;
        EXPECT_EQ(Is_Playoff_Slot_Boxed(28), 1) << c.name;
        EXPECT_EQ(Is_Playoff_Slot_Boxed(29), 0) << c.name;  // an empty entry
        EXPECT_EQ(Is_Playoff_Slot_Boxed(30), c.final_boxed) << c.name;
    }
}

// A club erased once the season was over keeps its places: its entry's box shows nothing of
// it (its name and record went with it) and opens no calendar; a round it won shows the score.
TEST_F(Bracket, AnErasedClubKeepsItsPlacesWithoutItsName) {
    Set_Playoff_Team(0, ERASED_TEAM);
    Set_Playoff_Team(1, 2);
    Set_Playoff_Team(16, ERASED_TEAM);
    Set_Playoff_Score(0, 27);
    Set_Playoff_Score(1, 13);
    char line0[2100], line1[32];
    Format_Playoff_Slot_Lines(0, line0, (int)sizeof line0, line1, (int)sizeof line1);
    EXPECT_STREQ(line0, "");
    EXPECT_EQ(Is_Playoff_Slot_Boxed(0), 1);
    Format_Playoff_Slot_Lines(16, line0, (int)sizeof line0, line1, (int)sizeof line1);
    EXPECT_STREQ(line0, "");
    EXPECT_STREQ(line1, "27-13");
    RECT entry = Get_Playoff_Slot_Rect(0, 0);
    EXPECT_EQ(Handle_Playoffs_Page_Hover(entry.left + 5, entry.top + 5), 0);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 3);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, NEWS_PAGE_PLAYOFFS);
    Handle_Playoffs_Page_Click(entry.left + 5, entry.top + 5);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 3);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_PLAYOFFS);
}

// Every club erased since the final reads ERASED_TEAM: a round it played opens the game of
// that round's week, not the erased clubs' latest game (the final, between two of them).
TEST_F(Bracket, ARoundOfErasedClubsOpensItsOwnGame) {
    const int first = Get_First_Playoff_Week();
    const struct {
        int slot;
        TNUM team;
    } places[] = {{0, ERASED_TEAM}, {1, ERASED_TEAM}, {2, 2},           {3, ERASED_TEAM},
                  {16, ERASED_TEAM}, {17, 2},          {24, ERASED_TEAM}};
    for (const auto& p : places)
        Set_Playoff_Team(p.slot, p.team);
    const struct {
        int record, week;
        TNUM visitor, home;
    } games[] = {{12, 3, 2, ERASED_TEAM},
                 {20, first, ERASED_TEAM, ERASED_TEAM},
                 {21, first, ERASED_TEAM, 2},
                 {30, first + 1, 2, ERASED_TEAM},
                 {40, first + 3, ERASED_TEAM, ERASED_TEAM}};
    for (const auto& g : games) {
        GAME_STRUCTURE* game = Get_Game_Record(g.record);
        game->week = static_cast<int16_t>(g.week);
        game->visitor = g.visitor;
        game->home = g.home;
    }
    const struct {
        int slot, record;
    } clicks[] = {{16, 20}, {17, 21}, {24, 30}};
    for (const auto& c : clicks) {
        RECT box = Get_Playoff_Slot_Rect(c.slot, 0);
        Set_User_Preference(PREFERENCE_SHOWN_GAME_RECORD, -1);
        Handle_Playoffs_Page_Click(box.left + 5, box.top + 5);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), c.record) << "slot " << c.slot;
    }
}

TEST_F(Bracket, ClicksOpenTheEntrantsCalendarOrTheDecidingGame) {
    Set_Playoff_Team(0, 1);
    Set_Playoff_Team(1, 2);
    Set_Playoff_Team(16, 2);
    RECT entry = Get_Playoff_Slot_Rect(0, 0);
    RECT result = Get_Playoff_Slot_Rect(16, 0);
    EXPECT_EQ(Handle_Playoffs_Page_Hover(entry.left + 5, entry.top + 5), 1);
    EXPECT_EQ(Handle_Playoffs_Page_Hover(result.left + 5, result.top + 5), 0);  // no game on record
    Set_User_Preference(PREFERENCE_NEWS_PAGE, NEWS_PAGE_PLAYOFFS);
    Handle_Playoffs_Page_Click(result.left + 5, result.top + 5);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_PLAYOFFS);
    Get_Game_Record(40)->visitor = 2;
    Get_Game_Record(40)->home = 1;
    Get_Game_Record(40)->week = static_cast<int16_t>(Get_First_Playoff_Week());
    Get_Game_Record(12)->visitor = 1;
    Get_Game_Record(12)->home = 2;
    EXPECT_EQ(Find_Game_Between(1, 2, Get_First_Playoff_Week()), 40);
    EXPECT_EQ(Handle_Playoffs_Page_Hover(result.left + 5, result.top + 5), 1);
    Handle_Playoffs_Page_Click(result.left + 5, result.top + 5);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SHOWN_GAME_RECORD), 40);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_GAMES);
    Handle_Playoffs_Page_Click(entry.left + 5, entry.top + 5);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), NEWS_PAGE_CALENDAR);
}
}  // namespace
