// Leader categories: which position groups may lead each, and the qualification minimum
// scaled to the league's season length.
#include <gtest/gtest.h>

#include "league/player.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "news/leaders_page.h"
#include "tests/support/test_players.h"

namespace {
enum { QB = 0, RB = 1, GUARD = 6, CB = 11, PUNTER = 14 };

class Leader_Values : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_Player_League(2);
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
        const int positions[] = {QB, RB, GUARD, CB, PUNTER};
        for (int i = 0; i < 5; ++i)
            Put_Player(0, i, 100 + i, positions[i]);
        for (int i = 0; i < 5; ++i) {
            Set_Player_Stat(0, i, SEASON_PREVIOUS, 5, 3000);
            Set_Player_Stat(0, i, SEASON_PREVIOUS, 8, 900);
            Set_Player_Vital_Stat(0, i, VITAL_SALARY, 550);
        }
    }
};
}  // namespace

TEST_F(Leader_Values, OnlyTheCategorysGroupsLeadIt) {
    struct Case {
        int slot, category, value;
    } cases[] = {
        {0, 2, 3000}, {1, 2, 0},     // Pass Yards: quarterbacks only
        {1, 11, 900}, {0, 11, 0},    // Rush Yards: skill players, not the quarterback
        {3, 23, 3000}, {1, 23, 0},   // Fumbles Forced (code 5): the defence only
        {2, 11, 0}, {4, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Leader_Stat_Value(0, c.slot, c.category, SEASON_PREVIOUS), c.value)
            << "slot " << c.slot << " category " << c.category;
    // Cap Impact: everybody, the line included.
    for (int slot : {2, 4}) {
        EXPECT_GT(Get_Player_Vital_Stat(0, slot, VITAL_CAP_IMPACT), 0);
        EXPECT_EQ(Get_Leader_Stat_Value(0, slot, 29, SEASON_PREVIOUS), Get_Player_Vital_Stat(0, slot, VITAL_CAP_IMPACT));
    }
    EXPECT_EQ(Get_Leader_Stat_Value(0, 9, 2, SEASON_PREVIOUS), 0);   // empty slot
    EXPECT_EQ(Get_Leader_Stat_Value(5, 0, 2, SEASON_PREVIOUS), 0);   // team slot not in use
    EXPECT_EQ(Get_Leader_Stat_Value(0, 0, 30, SEASON_PREVIOUS), 0);  // no such category
}

TEST_F(Leader_Values, MinimumFollowsTheSeasonLength) {
    // Completion % asks 224 attempts over 16 games: (224 g + 8) / 16 for g games; a
    // league of more than 16 games is set back to 16.
    struct Case {
        int games, attempts;
        bool qualifies;
    } cases[] = {{16, 224, true}, {16, 223, false}, {8, 112, true}, {8, 111, false},
                 {1, 14, true},   {1, 13, false},   {20, 223, false}};
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, c.games);
        Set_Player_Stat(0, 0, SEASON_PREVIOUS, 2, c.attempts);
        EXPECT_EQ(Meets_Leader_Minimum(0, 0, SEASON_PREVIOUS, 3), c.qualifies) << c.games << " " << c.attempts;
    }
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 16);
    EXPECT_TRUE(Meets_Leader_Minimum(0, 0, SEASON_PREVIOUS, 2));  // no minimum
}

// ---- The page's lists, values and clicks -----------------------------------------------

#include <filesystem>
#include <string>

#include "draw/page_space.h"
#include "league/player_lookup.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/standings.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/messages.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/art_page_proof.h"

namespace {
constexpr int PASS_YARDS = 2, RUSH_YARDS = 11, RECEIVING_YARDS = 15, COMPLETION = 3, YARDS_PER_RUSH = 13;

std::string Value(int value, int category) {
    char text[64];
    Format_Leader_Value(value, category, text, (int)sizeof text);
    return text;
}

class Leader_Page : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Set_Up_Player_League(2);  // team 0 in the first conference, team 1 in the second
        Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
        for (int k = 0; k < 4; ++k)
            Set_User_Preference(LEADER_CATEGORY_PREFERENCE + k, PASS_YARDS);
        Set_User_Preference(LEADERS_SCOPE_PREFERENCE, SEASON_PREVIOUS);
        Set_User_Preference(LEADERS_VIEW_PREFERENCE, 2);
    }
    static void Passer(int team, int slot, int id, int yards) {
        Put_Player(team, slot, id, QB);
        Set_Player_Stat(team, slot, SEASON_PREVIOUS, 5, yards);
    }
};

TEST(Leader_Format, ValuesByCategory) {
    struct Case {
        int value, category;
        const char* text;
    } cases[] = {
        {850, 29, "$850K"},  {1250, 29, "$1.2M"}, {953, 6, "95.3"},   {-35, 24, "-3.5"},  {667, 3, "66.7%"},
        {512, 13, "5.12"},   {4971, 2, "4,971"},  {0, 2, ""},         {7, 30, ""},        {INT32_MAX, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Value(c.value, c.category), c.text) << c.value << " " << c.category;
}

TEST_F(Leader_Page, MinimumsScaleWithProgressAndSeasonLength) {
    // Half the regular season played: 112 attempts this season, 224 last season.
    Set_Season_Calendar_Value(0, 16);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 8);
    Put_Player(0, 0, 100, QB);
    Set_Player_Stat(0, 0, SEASON_CURRENT, 2, 112);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 2, 223);
    EXPECT_TRUE(Meets_Leader_Minimum(0, 0, SEASON_CURRENT, COMPLETION));
    EXPECT_FALSE(Meets_Leader_Minimum(0, 0, SEASON_PREVIOUS, COMPLETION));
    Set_Player_Stat(0, 0, SEASON_CURRENT, 2, 111);
    EXPECT_FALSE(Meets_Leader_Minimum(0, 0, SEASON_CURRENT, COMPLETION));
    // Fourteen games: 98 rushes for yards per rush.
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 14);
    Put_Player(0, 1, 101, RB);
    Set_Player_Stat(0, 1, SEASON_PREVIOUS, 7, 98);
    EXPECT_TRUE(Meets_Leader_Minimum(0, 1, SEASON_PREVIOUS, YARDS_PER_RUSH));
    Set_Player_Stat(0, 1, SEASON_PREVIOUS, 7, 97);
    EXPECT_FALSE(Meets_Leader_Minimum(0, 1, SEASON_PREVIOUS, YARDS_PER_RUSH));
}

TEST_F(Leader_Page, ListsKeepTheFirstOfEqualsAndTakeFreeAgentsOnlyWithBothConferences) {
    Passer(1, 4, 200, 3000);
    Passer(0, 7, 201, 3000);
    Passer(0, 2, 202, 3000);
    Passer(0, 3, 203, 4000);
    Passer(FREE_AGENT_TEAM, 0, 204, 5000);
    Put_Player(0, 5, 205, GUARD);  // a lineman leads nothing here
    Compute_Leader_Lists();
    struct Expected {
        int team, slot;
    } order[] = {{FREE_AGENT_TEAM, 0}, {0, 3}, {0, 2}, {0, 7}, {1, 4}};
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(Get_Leader_Entry(0, p).team, order[p].team) << p;
        EXPECT_EQ(Get_Leader_Entry(0, p).slot, order[p].slot) << p;
    }
    EXPECT_EQ(Get_Leader_Entry(0, 5).team, NO_TEAM);
    EXPECT_EQ(Get_Leader_Entry(0, 5).value, 0);
    Set_User_Preference(LEADERS_VIEW_PREFERENCE, 1);
    Compute_Leader_Lists();
    EXPECT_EQ(Get_Leader_Entry(0, 0).team, 1);
    EXPECT_EQ(Get_Leader_Entry(0, 1).team, NO_TEAM);
}

TEST_F(Leader_Page, ReportValuesAndBestSeason) {
    Put_Player(0, 0, 300, RB);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 8, 900);   // rushing yards
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 11, 250);  // receiving yards
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 9, 6);
    Set_Player_Stat(0, 0, SEASON_PREVIOUS, 12, 2);
    EXPECT_EQ(Get_Player_Leader_Value(0, 0, 31, SEASON_PREVIOUS, nullptr), 1150);
    EXPECT_EQ(Get_Player_Leader_Value(0, 0, 32, SEASON_PREVIOUS, nullptr), 8);
    EXPECT_EQ(Get_Player_Leader_Value(0, 0, 30, SEASON_PREVIOUS, nullptr), 0);
    // Best season: two lines of 2017 (a trade) beat the single line of 2018.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);  // 2020: seasons up to 2019 count
    int a = Get_Or_Create_Season_Line(0, 0, 2017, 0);
    int b = Get_Or_Create_Season_Line(0, 0, 2017, 1);
    int c = Get_Or_Create_Season_Line(0, 0, 2018, 0);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    Set_Season_Line_Stat(a, 8, 600);
    Set_Season_Line_Stat(b, 8, 500);
    Set_Season_Line_Stat(c, 8, 1000);
    int year = 0;
    EXPECT_EQ(Get_Player_Leader_Value(0, 0, RUSH_YARDS, -2, &year), 1100);
    EXPECT_EQ(year, 2017);
    EXPECT_EQ(Get_Player_Leader_Value(0, 0, 6, -2, &year), 0);  // the passer rating has no season sum
}

// The league's last season is a best season once its champion is known, though its
// season index never moves on.
TEST_F(Leader_Page, TheLastSeasonIsABestSeasonOnceItIsOver) {
    Put_Player(0, 0, 300, RB);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, NUMBER_OF_SEASONS - 1);
    int last = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + NUMBER_OF_SEASONS - 1;
    int before = Get_Or_Create_Season_Line(0, 0, last - 1, 0);
    int final_season = Get_Or_Create_Season_Line(0, 0, last, 0);
    ASSERT_GE(before, 0);
    ASSERT_GE(final_season, 0);
    Set_Season_Line_Stat(before, 8, 700);
    Set_Season_Line_Stat(final_season, 8, 1200);
    int year = 0;
    EXPECT_EQ(Get_Player_Leader_Value(0, 0, RUSH_YARDS, -2, &year), 700);
    EXPECT_EQ(year, last - 1);
    Finish_Last_Season(1);
    EXPECT_EQ(Get_Player_Leader_Value(0, 0, RUSH_YARDS, -2, &year), 1200);
    EXPECT_EQ(year, last);
}

TEST_F(Leader_Page, AllTimeListsExpandAndRestoreByTheHeadingsRightEnd) {
    Set_User_Preference(LEADERS_VIEW_PREFERENCE, 3);
    Set_User_Preference(LEADERS_SCOPE_PREFERENCE, 0);
    Put_Player(0, 0, 400, QB);
    Rebuild_Player_Lookup_Tables();
    ALL_TIME_LEADER_ENTRY& known = Universe.all_time_leaders[0][PASS_YARDS][0];
    std::snprintf(known.first_name, sizeof known.first_name, "F400");
    known.player_id = 400;
    known.value = 70000;
    ALL_TIME_LEADER_ENTRY& gone = Universe.all_time_leaders[0][PASS_YARDS][1];
    std::snprintf(gone.first_name, sizeof gone.first_name, "Old");
    gone.player_id = -1;
    gone.value = 60000;
    EXPECT_EQ(Handle_Leaders_Page_Hover(120, 64 + 23 + 2), 2);       // a player still found
    EXPECT_EQ(Handle_Leaders_Page_Hover(120, 64 + 23 + 16 + 2), 0);  // one no longer in the league
    Handle_Leaders_Page_Click(410 + 247 - 10, 253 + 5);  // list 3's right end
    EXPECT_EQ((Get_User_Preference(LEADERS_SCOPE_PREFERENCE) >> 8) & 0xFF, 4);
    Handle_Leaders_Page_Click(359 - 10, 70);  // the expanded heading's right end restores
    EXPECT_EQ((Get_User_Preference(LEADERS_SCOPE_PREFERENCE) >> 8) & 0xFF, 0);
    // The scope band turns the all-time kind round.
    for (int kind : {1, 2, 0}) {
        Handle_Leaders_Page_Click(430, 20);
        EXPECT_EQ((Get_User_Preference(LEADERS_SCOPE_PREFERENCE) >> 16) & 0xFF, kind);
    }
}

// A season or game entry of a season older than the league's records (the imported lists
// keep its team as none) shows "-" in the team column, never a number or nothing.
TEST_F(Leader_Page, AllTimeEntriesWithoutAClubShowADash) {
    ALL_TIME_LEADER_ENTRY entry{};
    char text[32], abbreviation[TEAM_STRING_SIZE];
    entry.team = NO_TEAM;
    Format_All_Time_Team(entry, text, (int)sizeof text);
    EXPECT_STREQ(text, "-");
    entry.team = 1;
    Format_All_Time_Team(entry, text, (int)sizeof text);
    Get_Team_String(abbreviation, 1, TEAM_ABBREVIATION);
    EXPECT_STREQ(text, abbreviation);
    EXPECT_STRNE(text, "-");
}

TEST_F(Leader_Page, CancellingTheHeadingDialogKeepsTheCategory) {
    Script_Dialog(144, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Get_User_Preference(LEADER_CATEGORY_PREFERENCE + 1), 30) << "empty while open";
        Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
    });
    Handle_Leaders_Page_Click(420, 70);
    EXPECT_EQ(Get_User_Preference(LEADER_CATEGORY_PREFERENCE + 1), PASS_YARDS);
    Script_Dialog(144, [](WINDOW_HANDLE d) { Send_Dlg_Item_Message(d, 1242 + 24, BM_CLICK, 0, 0); });
    Handle_Leaders_Page_Click(420, 70);
    EXPECT_EQ(Get_User_Preference(LEADER_CATEGORY_PREFERENCE + 1), 24);
}
// The all-time view drawn: the list whose heading is being chosen in the Leader Heading
// dialog (its category 30 meanwhile) is empty there too, with four lists or one expanded,
// never the list of the nearest category (Cap Impact); each heading carries its caption
// button, maximise on the four lists and restore on the expanded one.
TEST_F(Leader_Page, AllTimeViewEmptiesTheListBeingChosenAndDrawsCaptionButtons) {
    Scoped_Game_Dir game_dir({"logos", "skins/earth"});
    // The page's pixels in a page rectangle, and what the platform's caption control draws
    // on its own into the same pixels.
    struct Drawn {
        std::string area, button, caption_control;
    };
    auto draw = [](RECT area, RECT button, int glyph) {
        Drawn d;
        EXPECT_TRUE(Draw_News_Page_Proof(40032, "earth", 1024, 676, [&](BITMAP_HANDLE bitmap) {
            auto read = [&](RECT page) {
                RECT px;
                Copy_Enlarged_Rectangle(&px, &page);
                BITMAP_PIXELS p;
                std::string out;
                if (Get_Bitmap_Pixels(bitmap, &p))
                    for (int y = px.top; y < px.bottom; ++y)
                        out.append(reinterpret_cast<const char*>(p.bits) + (size_t)y * p.stride +
                                       (size_t)px.left * p.bytes_per_pixel,
                                   (size_t)(px.right - px.left) * p.bytes_per_pixel);
                return out;
            };
            d.area = read(area);
            d.button = read(button);
            DC_HANDLE dc = Create_Memory_DC(nullptr);
            BITMAP_HANDLE first = Select_Bitmap(dc, bitmap);
            RECT px;
            Copy_Enlarged_Rectangle(&px, &button);
            Draw_Frame_Control(dc, &px, DFC_CAPTION, glyph);
            Select_Bitmap(dc, first);
            Delete_DC(dc);
            d.caption_control = read(button);
            return true;
        }));
        return d;
    };
    constexpr int CAP_IMPACT = 29, EMPTY = 30;
    ALL_TIME_LEADER_ENTRY& entry = Universe.all_time_leaders[0][CAP_IMPACT][0];
    Set_User_Preference(LEADERS_VIEW_PREFERENCE, 3);
    struct Case {
        int expanded;  // byte 1 of the scope preference
        RECT rows, button;
        int glyph;
    } cases[] = {
        {0, {115, 84, 357, 244}, {339, 64, 359, 84}, DFCS_CAPTIONMAX},
        {1, {116, 84, 661, 420}, {339, 64, 359, 84}, DFCS_CAPTIONRESTORE},
    };
    for (const Case& c : cases) {
        Set_User_Preference(LEADERS_SCOPE_PREFERENCE, c.expanded << 8);
        std::snprintf(entry.first_name, sizeof entry.first_name, "Ann");
        std::snprintf(entry.last_name, sizeof entry.last_name, "Lee");
        entry.value = 5000;
        Set_User_Preference(LEADER_CATEGORY_PREFERENCE, CAP_IMPACT);
        Drawn shown = draw(c.rows, c.button, c.glyph);
        Set_User_Preference(LEADER_CATEGORY_PREFERENCE, EMPTY);
        Drawn chosen = draw(c.rows, c.button, c.glyph);
        entry.first_name[0] = 0;
        Set_User_Preference(LEADER_CATEGORY_PREFERENCE, CAP_IMPACT);
        Drawn none = draw(c.rows, c.button, c.glyph);
        EXPECT_NE(shown.area, none.area) << "expanded " << c.expanded << ": the entry is drawn under its own heading";
        EXPECT_EQ(chosen.area, none.area) << "expanded " << c.expanded << ": the list being chosen is empty";
        EXPECT_TRUE(shown.button == shown.caption_control) << "expanded " << c.expanded;
    }
}
}  // namespace
