// The matchup dialog: the point-spread texts, the week in capitals, the records, the unit
// stars by rank, the three choices and their play-by-play flags, and the "Simulate All"
// button shown only when something is left to simulate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_driver.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/team.h"
#include "league/structure.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "platform/window/dialog.h"
#include "platform/message_codes.h"
#include "setup/game_matchup.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/game_league.h"

namespace {
// Sets up a game of week 2 between visitor 1 and home team 0, the one human team among the first
// eight. A test registers its script first and then calls Game_Matchup_Dialog, which runs the
// script inside the open dialog. The outcome is read afterwards from the calendar flags and the
// preference, so both are given known values here. The brushes made for the dialogs are deleted
// before the base class takes its own window support down.
class GameMatchup : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Game_League(5, 2);
        for (int team = 0; team < 8; ++team)
            Set_Team_Stat(team, TEAM_CONTROL, team == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER);
        game.visitor = 1;
        game.home = 0;
        // The two flags start out opposite, 0 for the home team and 1 for the visitor, so a choice
        // that sets only the home entry can be told from one that writes both or neither.
        Set_Calendar_PBP_Flag(0, 2, 0);
        Set_Calendar_PBP_Flag(1, 2, 1);
        Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 0);
        Create_Dialog_Brushes();
    }
    void TearDown() override {
        Delete_Dialog_Brushes();
        Window_Test::TearDown();
    }
    GAME_STRUCTURE game{};
};

std::string Text_Of(WINDOW_HANDLE dialog, int id) {
    char text[256];
    Get_Dlg_Item_Text(dialog, id, text, sizeof text);
    return text;
}
}  // namespace

TEST(PointSpreadText, Forms) {
    Set_Up_Game_League(5, 0);
    char visitor[TEXT_BUFFER_SIZE], home[TEXT_BUFFER_SIZE];
    Get_Team_Short_Name(1, visitor);
    Get_Team_Short_Name(0, home);
    // The spread is in tenths of a point and its sign names the favorite: above zero the visitor,
    // below zero the home team. So 35 reads as 3.5 points for the visitor, -70 as 7 points for the
    // home team without a decimal, and 10 takes the singular "point".
    struct Case {
        int spread;
        std::string text;
    } cases[] = {
        {0, "Vegas Line: Pick 'em"},
        {10, std::string(visitor) + " favored by 1 point"},
        {-10, std::string(home) + " favored by 1 point"},
        {35, std::string(visitor) + " favored by 3.5 points"},
        {-70, std::string(home) + " favored by 7 points"},
    };
    for (const Case& c : cases) {
        char text[80];
        Format_Point_Spread(text, c.spread, 1, 0);
        EXPECT_EQ(text, c.text) << c.spread;
    }
}

// Stars by how many teams outrank a team, in leagues of 32, 28 and 12: five bands of
// ranks each.
TEST(MatchupStars, BandsByLeagueSize) {
    // The ranks in last_rank_of count from zero and are inclusive. For 32 teams they make bands of
    // 4, 8, 8, 8 and 4 teams; for 12 teams 1, 3, 3, 3 and 2, so the smallest league here has a
    // single five-star rank.
    struct Case {
        int teams;
        int last_rank_of[5];  // the last rank that earns 5, 4, 3, 2 and 1 stars
    } cases[] = {{32, {3, 11, 19, 27, 31}}, {28, {2, 9, 16, 23, 27}}, {12, {0, 3, 6, 9, 11}}};
    for (const Case& c : cases) {
        // The rank runs on from band to band without a reset, so each rank of the league is
        // checked once. With 28 teams, ranks 0 to 2 expect five stars and rank 3 opens the
        // four-star band.
        int rank = 0;
        for (int band = 0; band < 5; ++band)
            for (; rank <= c.last_rank_of[band]; ++rank)
                EXPECT_EQ(Stars_For_Rank(rank, c.teams), 5 - band) << c.teams << " teams, rank " << rank;
    }
}

// The record's bytes: week, visitor and his five stars, home and his; a side that names no
// league team has no stars and no texts.
TEST(MatchupRecord, BytesAndSidesWithoutATeam) {
    Set_Up_Game_League(5, 2);
    MATCHUP_RECORD record;
    Fill_Matchup_Record(&record, 2, 1, 0);
    // Reading raw bytes pins the layout as well as the values: week at 0, visitor at 1 with his
    // stars at 2 to 6, home at 7 with his at 8 to 12. Reordering or widening a member would fail
    // here even while the named members still agreed.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&record);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(bytes[7], 0);
    for (int unit = 0; unit < 5; ++unit) {
        EXPECT_EQ(bytes[2 + unit], Get_Matchup_Stars(1, unit));
        EXPECT_EQ(bytes[8 + unit], Get_Matchup_Stars(0, unit));
        EXPECT_EQ(Get_Matchup_Stars(1, unit),
                  Stars_For_Rank(Get_Team_Stat_Rank(1, UNIT_RATING_RUSHING_OFFENSE + unit), Get_Number_Of_Teams()));
    }
    MATCHUP_TEXTS texts;
    Get_Matchup_Texts(&record, &texts);
    EXPECT_NE(texts.visitor_record[0], '\0');
    EXPECT_NE(texts.line[0], '\0');

    // The largest league has teams 0 to 35, so 36 is the first number past it, and 200 still fits
    // an unsigned byte. The same record is filled again, so stars left over from visitor 1 would
    // show up, while the home side must keep its record text.
    for (int nobody : {36, 40, 200}) {
        Fill_Matchup_Record(&record, 2, nobody, 0);
        for (int unit = 0; unit < 5; ++unit)
            EXPECT_EQ(record.visitor_stars[unit], 0) << nobody;
        Get_Matchup_Texts(&record, &texts);
        EXPECT_STREQ(texts.visitor_record, "") << nobody;
        EXPECT_STREQ(texts.line, "") << nobody;
        EXPECT_NE(texts.home_record[0], '\0');
    }
}

// Each unit's stars follow the team's rank in it: the best team five, the worst one, and
// never more stars for a worse rank.
TEST(MatchupStars, FollowTheUnitRanks) {
    Set_Up_Game_League(5, 0);
    const int teams = Get_Number_Of_Teams();
    ASSERT_GE(teams, 2);
    for (int unit = 0; unit < 5; ++unit) {
        // Until the sort below, by_rank is indexed by team number, which is what lets best and
        // worst be team numbers. Both have to be used before the order changes.
        int best = 0, worst = 0;
        std::vector<std::pair<int, int>> by_rank;
        for (int team = 0; team < teams; ++team) {
            int rank = Get_Team_Stat_Rank(team, UNIT_RATING_RUSHING_OFFENSE + unit);
            by_rank.push_back({rank, Get_Matchup_Stars(team, unit)});
            if (rank < by_rank[best].first)
                best = team;
            if (rank > by_rank[worst].first)
                worst = team;
        }
        EXPECT_EQ(by_rank[best].second, 5) << "unit " << unit;
        if (by_rank[worst].first == teams - 1)  // alone at the bottom
            EXPECT_EQ(by_rank[worst].second, 1) << "unit " << unit;
        // Pairs sort by rank and then by stars, so two teams of equal rank but different stars
        // would come out rising and fail the comparison: tied teams must get equal stars.
        std::sort(by_rank.begin(), by_rank.end());
        for (size_t i = 1; i < by_rank.size(); ++i)
            EXPECT_LE(by_rank[i].second, by_rank[i - 1].second) << "unit " << unit;
    }
    EXPECT_EQ(Get_Matchup_Stars(0, 5), 1) << "no such unit";
}

TEST_F(GameMatchup, PlayThisGameWatchesItAndOneWeekHidesSimulateAll) {
    // The game is in week 2 and the target is week 3, which leaves just this one week to simulate,
    // so the button for simulating further stays hidden.
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, 3);
    Script_Dialog(GAME_MATCHUP_DIALOG_ID, [](WINDOW_HANDLE d) {
        char week[TEXT_BUFFER_SIZE];
        Get_Week_Long_Name(2, week);
        std::string upper(week);
        // The cast keeps a character above 127 from reaching toupper as a negative number, for
        // which its behavior is undefined.
        for (char& c : upper)
            c = (char)toupper((unsigned char)c);
        EXPECT_EQ(Text_Of(d, MATCHUP_WEEK_TEXT), upper);
        EXPECT_FALSE(Text_Of(d, MATCHUP_SPREAD_TEXT).empty());
        char record[TEXT_BUFFER_SIZE];
        Get_Team_Record_String_Spaced(record, 1);
        EXPECT_EQ(Text_Of(d, MATCHUP_VISITOR_RECORD), record);
        Get_Team_Record_String_Spaced(record, 0);
        EXPECT_EQ(Text_Of(d, MATCHUP_HOME_RECORD), record);
        EXPECT_FALSE(Is_Window_Visible(Get_Dlg_Item(d, MATCHUP_SIMULATE_ALL_BUTTON)));
        EXPECT_FALSE(Is_Window_Visible(Get_Dlg_Item(d, MATCHUP_WATCH_GAMES_BUTTON)));
        Send_Dlg_Item_Message(d, MATCHUP_PLAY_BUTTON, BM_CLICK, 0, 0);
    });
    Game_Matchup_Dialog(&game);
    EXPECT_EQ(Get_Calendar_PBP_Flag(0, 2), 1);
    EXPECT_EQ(Get_Calendar_PBP_Flag(1, 2), 1);  // the visitor's entry is left alone
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES), 0);
}

TEST_F(GameMatchup, SimulateChoicesClearBothFlags) {
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, 6);
    for (int button : {MATCHUP_SIMULATE_BUTTON, MATCHUP_SIMULATE_ALL_BUTTON}) {
        // Both flags are raised anew on each pass because the pass before has cleared them;
        // otherwise the zeros expected below would prove nothing for the second button.
        Set_Calendar_PBP_Flag(0, 2, 1);
        Set_Calendar_PBP_Flag(1, 2, 1);
        Script_Dialog(GAME_MATCHUP_DIALOG_ID, [button](WINDOW_HANDLE d) {
            EXPECT_TRUE(Is_Window_Visible(Get_Dlg_Item(d, MATCHUP_SIMULATE_ALL_BUTTON)));
            // The target week counts from zero and the caption from one, so a target of 6 reads as
            // week 7.
            EXPECT_EQ(Text_Of(d, MATCHUP_SIMULATE_ALL_BUTTON), "Simulate Until Week 7");
            Send_Dlg_Item_Message(d, button, BM_CLICK, 0, 0);
        });
        Game_Matchup_Dialog(&game);
        EXPECT_EQ(Get_Calendar_PBP_Flag(0, 2), 0);
        EXPECT_EQ(Get_Calendar_PBP_Flag(1, 2), 0);
        // The comparison yields 0 for the plain simulation and 1 for "Simulate All", the one
        // choice that turns the preference on.
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES), button == MATCHUP_SIMULATE_ALL_BUTTON);
    }
}

// Escape and the close box leave no game unanswered: they choose to watch it, as "Play
// This Game" does.
TEST_F(GameMatchup, ClosingPlaysTheGame) {
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, 6);
    const Dialog_Script closings[] = {
        [](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); },
        [](WINDOW_HANDLE d) { Send_Message(d, WM_CLOSE, 0, 0); },
    };
    for (const Dialog_Script& close : closings) {
        // Set back to 0 before each way of closing, so the 1 seen afterwards comes from that
        // closing and not from the one before.
        Set_Calendar_PBP_Flag(0, 2, 0);
        Script_Dialog(GAME_MATCHUP_DIALOG_ID, close);
        Game_Matchup_Dialog(&game);
        EXPECT_EQ(Get_Calendar_PBP_Flag(0, 2), 1);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES), 0);
    }
}

// Each of the three choices is read whole: "Simulate Until Week 17", the longest, was cut
// at both ends by its button in the buttons' bold font.
TEST_F(GameMatchup, EveryChoiceFitsItsButton) {
    Set_Universe_Short(SPAN_TARGET_WEEK_SHORT, 16);
    Script_Dialog(GAME_MATCHUP_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Text_Of(d, MATCHUP_SIMULATE_ALL_BUTTON), "Simulate Until Week 17");
        for (int id : {MATCHUP_PLAY_BUTTON, MATCHUP_SIMULATE_BUTTON, MATCHUP_SIMULATE_ALL_BUTTON}) {
            WINDOW_HANDLE button = Get_Dlg_Item(d, id);
            std::string caption = Text_Of(d, id);
            DC_HANDLE dc = Get_DC(button);
            ASSERT_TRUE(dc);
            // A fresh device context carries a default font, so the button's own font is selected
            // before measuring; otherwise the widths would belong to another typeface.
            Select_Font(dc, (FONT_HANDLE)Send_Message(button, WM_GETFONT, 0, 0));
            SIZE extent{};
            Get_Text_Extent(dc, caption.c_str(), (int)caption.size(), &extent);
            Release_DC(button, dc);
            RECT r{};
            Get_Client_Rect(button, &r);
            // A caption must leave 8 pixels of the client width free and still fill at least half
            // of it. On a button 100 pixels wide it may measure 50 to 92. The lower bound keeps an
            // empty or cut-down caption from passing.
            EXPECT_LE(extent.cx, r.right - r.left - 8) << caption;
            EXPECT_GE(extent.cx, (r.right - r.left) / 2) << caption << ": still a caption to read";
        }
        Send_Dlg_Item_Message(d, MATCHUP_PLAY_BUTTON, BM_CLICK, 0, 0);
    });
    Game_Matchup_Dialog(&game);
}
