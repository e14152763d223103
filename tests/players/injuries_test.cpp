// Injuries: the catalogue, the per-play chance, the choice between two drawn injuries
// (with the top draw of the catalogue), the length and lasting damage, the weekly
// healing with suspensions served only in game weeks, the questions the depth charts ask,
// and the user's injury report.
#include <gtest/gtest.h>

#include <string>

#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "players/injuries.h"
#include "tests/support/planted_draws.h"
#include "tests/support/test_players.h"

namespace {

// The weighted pick gives each code a stretch as long as its weight squared. The sum of the
// stretches below a code is therefore the first drawn value that lands on it, provided its weight
// is not zero. Called with the number of codes, it gives the length of the whole range.
int Cumulative_Weight_Before(int code) {
    int sum = 0;
    for (int c = 0; c < code; ++c)
        sum += INJURY_CATALOGUE[c].weight * INJURY_CATALOGUE[c].weight;
    return sum;
}

// Writes the code and the weeks straight into the record, so no planted draw is used up and no
// rating is damaged, as could happen through Injure_Player.
void Hurt(int team, int slot, int code, int weeks) {
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_INJURY, code);
    Set_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_WEEKS_OUT, weeks);
}

int Vital(int team, int slot, int code) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), code);
}

}  // namespace

TEST(Injuries, CatalogueNamesAndWeeks) {
    EXPECT_EQ(Cumulative_Weight_Before(NUMBER_OF_INJURY_CODES), 586);
    char text[64];
    struct Case {
        int code;
        const char* name;
        int shown, low, high;
    } cases[] = {
        {-1, "NO INJURY", 1, 0, 0}, {0, "leg", 1, 1, 1},      {17, "torn achilles tendon", 1, 20, 40},
        {115, "", 0, 0, 0},         {183, "Suspension (Rule Violation)", 1, 30, 30},
        {199, "", 0, 0, 0},         {200, "", 0, 0, 0},
    };
    // The buffer is not cleared between cases, so the empty names after a real one show that an
    // unnamed code also writes an empty string and does not just return 0.
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Injury_String(c.code, text), c.shown) << c.code;
        EXPECT_STREQ(text, c.name);
        EXPECT_EQ(Get_Injury_Weeks_Bound(c.code, 0), c.low) << c.code;
        EXPECT_EQ(Get_Injury_Weeks_Bound(c.code, 1), c.high) << c.code;
    }
    EXPECT_EQ(Find_Injury_By_String("Torn ACL"), 26);
    EXPECT_EQ(Find_Injury_By_String("holdout"), 185);
    // Empty or unknown text gives 0, the same number as the code for "leg", so the result alone
    // cannot tell a failed search from that code.
    EXPECT_EQ(Find_Injury_By_String(""), 0);
    EXPECT_EQ(Find_Injury_By_String("sore pride"), 0);
}

TEST(Injuries, ChanceFallsWithTheMedicalStaff) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    // One team ranks first: L = 2000, so 40 x 4000 / 5000 = 32 per mille.
    Plant_Draws({Draw_For(32, 1000)});
    // A draw must be below the chance to hurt the player: 32 of 1000 misses, and 31 in the next
    // plant hits.
    EXPECT_EQ(Check_Game_Injury(0, 0), 0);
    EXPECT_EQ(Vital(0, 0, VITAL_WEEKS_OUT), 0);
    Plant_Draws({Draw_For(31, 1000), 0, 0, 0, Draw_For(5, 100), Draw_For(99, 100)});
    EXPECT_EQ(Check_Game_Injury(0, 0), 1);
    EXPECT_EQ(Vital(0, 0, VITAL_INJURY), 1) << "two draws of 0 both give the first weighted code";
    EXPECT_EQ(Vital(0, 0, VITAL_WEEKS_OUT), 1);
    // Zero is the lowest draw and would pass a chance of 32, so the refusal must come from the
    // weeks still to serve.
    Plant_Draws({0});
    EXPECT_EQ(Check_Game_Injury(0, 0), 0) << "a player already out is not hurt again";
}

TEST(Injuries, ChoiceBetweenTwoDraws) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    // The draw that falls on the first unit of code 17's stretch of the 586, so it also checks the
    // lower edge of that stretch.
    uint32_t achilles = Draw_For(Cumulative_Weight_Before(17), 586);
    struct Case {
        int severity_adjustment;
        uint32_t percent;
        int code;
    } cases[] = {
        {0, Draw_For(29, 100), 17},    // q = 30: the more severe of the two
        {0, Draw_For(30, 100), 157},   // otherwise the lesser, the top draw's sports hernia
        {232, Draw_For(99, 100), 17},  // q = 100: always the more severe
    };
    // Each case plants two picks and then a percentage that chooses between them. 29 and 30 sit on
    // either side of q = 30, so the more severe injury needs a draw strictly below q; with q = 100
    // even 99 is below it.
    for (const Case& c : cases) {
        Set_Universe_Stat(UNIVERSE_STAT_INJURY_SEVERITY_ADJUSTMENT, c.severity_adjustment);
        // The top draw would pass the last sum; it counts as the last weighted code.
        Plant_Draws({TOP_DRAW, achilles, c.percent});
        EXPECT_EQ(Get_Injury_Type_Choice(0, 0), c.code) << c.severity_adjustment;
    }
    // The last case left 232 behind; the checks of a repeated injury start from the plain setting
    // again.
    Set_Universe_Stat(UNIVERSE_STAT_INJURY_SEVERITY_ADJUSTMENT, 0);
    // No weeks are left but the code is still recorded, which is what lets the same injury come
    // back. 49 is below 50 and returns code 5 after a single draw; 50 is not, so the two ordinary
    // picks and their percentage follow.
    Hurt(0, 0, 5, 0);
    Plant_Draws({Draw_For(49, 100)});
    EXPECT_EQ(Get_Injury_Type_Choice(0, 0), 5) << "the same injury again, half the time";
    Plant_Draws({Draw_For(50, 100), achilles, achilles, 0});
    EXPECT_EQ(Get_Injury_Type_Choice(0, 0), 17);
}

TEST(Injuries, LengthAndLastingDamage) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    uint32_t achilles = Draw_For(Cumulative_Weight_Before(17), 586);
    // Torn achilles (20..40 weeks) at the low end; the damage draw (20 in 100) misses.
    Plant_Draws({achilles, achilles, 0, 0, Draw_For(20, 100)});
    // The plant is used in order: two picks, the choice between them, the length and the chance of
    // damage. Zero for the length gives the low bound of 20 weeks, and health still at 60 shows
    // that nothing was lost.
    Injure_Player(0, 0);
    EXPECT_EQ(Vital(0, 0, VITAL_INJURY), 17);
    EXPECT_EQ(Vital(0, 0, VITAL_WEEKS_OUT), 20);
    EXPECT_FLOAT_EQ(Get_Player_Rating(0, 0, RATING_HEALTH), 60.0f);

    // Damage of about 20 points: every rating loses a fifth, then a fifth by its factor.
    Put_Player(0, 0, 1, 4);
    // A known figure in the projected season, so that the cut can be seen after the injury.
    Set_Player_Stat(0, 0, 3, 11, 1000);
    // The fifth draw now hits, and a sixth sets the amount, with half the top draw giving about 20
    // points. Health goes from 60 to 48 and then loses 40 percent, ending at 28.8; vision loses
    // only 4 percent of its 48, ending at 46.08. The tolerance is there because the half is not
    // exact.
    Plant_Draws({achilles, achilles, 0, 0, 0, TOP_DRAW / 2});
    Injure_Player(0, 0);
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_HEALTH), 60.0f * 0.8f * 0.6f, 0.01f);
    EXPECT_NEAR(Get_Player_Rating(0, 0, RATING_VISION), 60.0f * 0.8f * 0.96f, 0.01f);
    EXPECT_LT(Get_Player_Stat(0, 0, 3, 11), 1000) << "the projected season is cut too";
}

TEST(Injuries, WeeklyHealingAndSuspensions) {
    struct Case {
        int code, weeks, week_index;
        bool game;
        int weeks_after, code_after;
    } cases[] = {
        {20, 1, 3, true, 0, -1},     {20, 4, 3, false, 3, 20},     {180, 4, 3, false, 4, 180},
        {180, 4, 3, true, 3, 180},   {184, 4, 22, true, 4, 184},   {183, 4, 3, false, 3, 183},
        {185, 2, 100, false, 1, 185}, {-1, 0, 3, true, 0, -1},
    };
    // Code 180 stands still without a game and loses a week with one, while 183 and 185 run down
    // without a game. An injury with one week left reaches 0 and its code returns to -1 in the
    // same step.
    for (const Case& c : cases) {
        // A fresh league for each case keeps weeks from adding up, so the count of weeks with the
        // team must be exactly 1, even where the absence itself did not move.
        Set_Up_Player_League(2);
        Put_Player(0, 0, 1, 4);
        Hurt(0, 0, c.code, c.weeks);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week_index);
        // Week 22 gets no game although its case asks for one, so the suspension of code 184 stays
        // at 4 weeks.
        if (c.game && c.week_index < 22)
            Schedule_Game(0, 1, c.week_index, 0);
        Advance_All_Injuries();
        EXPECT_EQ(Vital(0, 0, VITAL_WEEKS_OUT), c.weeks_after) << c.code << " in week " << c.week_index;
        EXPECT_EQ(Vital(0, 0, VITAL_INJURY), c.code_after) << c.code << " in week " << c.week_index;
        EXPECT_EQ(Vital(0, 0, VITAL_WEEKS_WITH_TEAM), 1);
    }
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Put_Player(0, 1, 2, 4);
    Put_Player(FREE_AGENT_TEAM, 0, 3, 4);
    Hurt(0, 0, 181, 5);
    Hurt(0, 1, 183, 5);
    Hurt(FREE_AGENT_TEAM, 0, 182, 5);
    // Codes 181 and 182 are cleared, the second on a free agent, so the sweep reaches beyond the
    // teams. The 183 keeps its 5 weeks.
    Clear_All_Suspensions();
    EXPECT_EQ(Vital(0, 0, VITAL_WEEKS_OUT), 0);
    EXPECT_EQ(Vital(0, 1, VITAL_WEEKS_OUT), 5) << "a rule violation is not cleared with the suspensions";
    EXPECT_EQ(Vital(FREE_AGENT_TEAM, 0, VITAL_INJURY), -1);
}

TEST(Injuries, QuestionsOfAnAbsence) {
    Set_Up_Player_League(1);
    Set_Season_Calendar_Value(0, 18);  // playoffs from week 18: week 5 is in season
    Put_Player(0, 0, 1, 4);
    char text[64];
    Get_Injury_Text(0, 0, text);
    EXPECT_STREQ(text, "Healthy");
    Hurt(0, 0, 185, 2);
    Get_Injury_Text(0, 0, text);
    EXPECT_STREQ(text, "Holdout");
    EXPECT_TRUE(Is_Holding_Out(0, 0));
    EXPECT_FALSE(Is_Player_Suspended(0, 0));
    Hurt(0, 0, 184, 2);
    EXPECT_TRUE(Is_Player_Suspended(0, 0));
    // 183 does not count as a suspension here, which agrees with its running down in weeks without
    // a game.
    Hurt(0, 0, 183, 2);
    EXPECT_FALSE(Is_Player_Suspended(0, 0));
    struct Case {
        int weeks, week_index, misses;
    } cases[] = {{1, 5, 1}, {0, 5, 0}, {18, 100, 0}, {19, 100, 1}};
    // In week 5 a single week is enough to miss the next game. In week 100 the absence must be
    // longer than 18 weeks: 18 gives 0 and 19 gives 1.
    for (const Case& c : cases) {
        Hurt(0, 0, 20, c.weeks);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week_index);
        EXPECT_EQ(Will_Miss_Next_Game(0, 0), c.misses) << c.weeks << " weeks in week " << c.week_index;
    }
    Clear_Player_Injury(0, 0);
    EXPECT_EQ(Vital(0, 0, VITAL_INJURY), -1);
    EXPECT_FALSE(Is_Player_Injured(0, 0));
}

TEST(Injuries, ReportOfTheUsersInjuredPlayers) {
    Set_Up_Player_League(1);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD, 3);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_Season_Calendar_Value(4, 20);  // 16 weeks of the year left
    for (int s = 0; s < 7; ++s)
        Put_Player(0, s, 100 + s, 4);
    Queue_User_Injury_Report(0, 0, 3);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_INJURY_REPORT), 0) << "three weeks is not above the threshold";
    // Six players are queued for five places. The first five keep theirs in the order of queuing,
    // identifiers 101 to 105, and the sixth pushes none of them out.
    for (int s = 1; s <= 6; ++s)
        Queue_User_Injury_Report(0, static_cast<INDEX>(s), 4);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Get_User_Preference(PREFERENCE_INJURY_REPORT + k), 101 + k);
    EXPECT_EQ(Get_Universe_Short(8), 6) << "the span stops after this week";

    // The report reads the injuries as they stand now, not the 4 weeks given when queuing. 17
    // weeks exceed the 16 left and become the rest of the year, 1 week takes the singular, and the
    // player with 0 weeks is left out.
    Hurt(0, 1, 49, 17);
    Hurt(0, 2, 1, 1);
    Hurt(0, 3, 20, 3);
    Hurt(0, 4, 20, 0);
    Clear_Headless_Messages();
    Report_User_Injuries();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Injury");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "F101 L101 will be injured for the rest of the year due to an ACL.\n"
              "F102 L102 will be injured for 1 week due to a bruised foot.\n"
              "F103 L103 will be injured for 3 weeks due to a strained knee.\n");
}

TEST(Injuries, UsersInjuryDuringAWatchedGameLeavesItWatched) {
    Set_Up_Player_League(1);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_INJURY_REPORT_THRESHOLD, 3);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 1);
    // Starts at 9 so that the 6 expected below, the week after the current one, can only come from
    // the report.
    Set_Universe_Short(8, 9);
    Put_Player(0, 0, 100, 4);
    GAME_STRUCTURE game{};
    game.home = 0;
    game.visitor = 1;
    game.current_play.offensive_play = -1;
    game.current_play.defensive_play = -1;
    Set_Current_Game(&game);
    // The two rows describe one game from both sides: 2 is team 1 plus one for the home team, and
    // -1 is team 0 plus one, negative for the visitor.
    Set_Team_Schedule_Stat(0, 5, SCHEDULE_OPPONENT, 2);
    Set_Team_Schedule_Stat(1, 5, SCHEDULE_OPPONENT, -1);
    Set_Calendar_PBP_Flag(0, 5, 1);
    // Confirms that the flag really took, or its survival below would prove nothing.
    ASSERT_EQ(Get_Calendar_PBP_Flag(0, 5), 1);
    Queue_User_Injury_Report(0, 0, 6);
    EXPECT_EQ(Get_Universe_Short(8), 6) << "the span stops after this week";
    EXPECT_EQ(Get_Calendar_PBP_Flag(0, 5), 1) << "the game stays watched";
    EXPECT_EQ(game.current_play.offensive_play, -1) << "the user still calls the play";
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WAITING_FOR_CLICK), 1);
    // The current game points at a local variable, so the pointer must be dropped before the test
    // returns. The flag and the span preference are put back for the tests that follow.
    Set_Current_Game(nullptr);
    Set_Calendar_PBP_Flag(0, 5, 0);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}
