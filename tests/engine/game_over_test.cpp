// When a game is over: regulation, ties in the regular season, and the four overtime rules.
#include <gtest/gtest.h>

#include "engine/game_over.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/standings.h"

namespace {
// The tests store this week as season calendar entry 0, so a game in week 17 or later counts as a
// playoff game and one in week 3 or 16 does not.
constexpr int PLAYOFF_WEEK = 17;

struct Game_Case {
    const char* what;
    bool playoff;
    int rule;           // preference 45 or 46 as the game reads it
    int overtime_on;    // preference 175
    // Seconds played since the kickoff: regulation ends at 3600, so 3700 is 100 seconds into
    // overtime.
    int elapsed;
    int visitor, home;
    // Under the threshold rules 0 means the reply is still to come and 1 that it has been had: at
    // 14-17 the game goes on with 0 and ends with 1.
    int possession_bits;
    bool conversion;
    int over;
};

GAME_STRUCTURE Make_Game(const Game_Case& c) {
    GAME_STRUCTURE game{};
    game.visitor = 1;
    game.home = 2;
    game.week = static_cast<int16_t>(c.playoff ? PLAYOFF_WEEK : 3);
    game.elapsed = static_cast<int16_t>(c.elapsed);
    game.score[0] = c.visitor;
    game.score[1] = c.home;
    game.overtime_possession = static_cast<int16_t>(c.possession_bits);
    // A pending try keeps the game alive at 3600 even with a leader, since 20-14 can still change.
    game.situation = c.conversion ? CONVERSION_ATTEMPT : 0;
    return game;
}

// Preferences and calendar are shared state, so each case clears them first and must call this
// before asking whether the game is over. Both overtime preferences get the same rule, so a case
// tests that rule in either kind of week.
void Set_Rules(const Game_Case& c) {
    Clear_Universe_Data();
    Set_Season_Calendar_Value(0, PLAYOFF_WEEK);
    Set_User_Preference(PREFERENCE_OVERTIME_RULES, c.rule);
    Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, c.rule);
    // Ten minutes puts the end of a timed regular-season overtime at 3600 + 600 = 4200. The
    // playoff row is still on at 4200 because its period ignores this and runs 900 seconds.
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, c.overtime_on);
}
}  // namespace

TEST(GameOver, RegulationAndOvertimeRules) {
    // The threshold rows turn on the size of the lead: before the reply, a lead of 3 (14-17) plays
    // on while a lead of 6 (14-20) ends the game at once. The rows at 8000 seconds lie far beyond
    // any single period, so only a score can end them.
    const Game_Case cases[] = {
        {"before the end of regulation", false, 0, 1, 3599, 21, 14, 0, false, 0},
        {"decided at the end of regulation", false, 0, 1, 3600, 21, 14, 0, false, 1},
        {"try still to come at 3600", false, 0, 1, 3600, 20, 14, 0, true, 0},
        {"tied, regular season without overtime", false, 0, 0, 3600, 14, 14, 0, false, 1},
        {"tied, regular season with overtime", false, 0, 1, 3600, 14, 14, 0, false, 0},
        {"sudden death: first score", false, 0, 1, 3700, 17, 14, 0, false, 1},
        {"sudden death: still tied", false, 0, 1, 3700, 14, 14, 0, false, 0},
        {"sudden death: ten minutes played, tied", false, 0, 1, 4200, 14, 14, 0, false, 1},
        {"playoff period is 15 minutes", true, 0, 0, 4200, 14, 14, 0, false, 0},
        {"threshold: field goal before the reply", false, 1, 1, 3800, 14, 17, 0, false, 0},
        {"threshold: field goal after the reply", false, 1, 1, 3800, 14, 17, 1, false, 1},
        {"threshold: touchdown ends it", false, 1, 1, 3800, 14, 20, 0, false, 1},
        {"threshold: period over, tied", false, 1, 1, 4200, 14, 14, 1, false, 1},
        {"sudden death no ties: plays on", false, 2, 1, 8000, 14, 14, 3, false, 0},
        {"sudden death no ties: first score", false, 2, 1, 8000, 14, 17, 0, false, 1},
        {"threshold no ties: no time limit", false, 3, 1, 8000, 14, 17, 0, false, 0},
        {"threshold no ties: lead after reply", false, 3, 1, 8000, 14, 17, 1, false, 1},
        {"a rule the editor never stores still ends", false, 9, 1, 4200, 14, 14, 0, false, 1},
    };
    for (const Game_Case& c : cases) {
        Set_Rules(c);
        GAME_STRUCTURE game = Make_Game(c);
        EXPECT_EQ(Is_Game_Over(&game), c.over) << c.what;
    }
}

TEST(GameOver, PlayoffGamesReadThePlayoffRule) {
    Clear_Universe_Data();
    Set_Season_Calendar_Value(0, PLAYOFF_WEEK);
    // The two preferences differ so that reading the wrong one shows up as a wrong rule number.
    Set_User_Preference(PREFERENCE_OVERTIME_RULES, 1);
    Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, 3);
    GAME_STRUCTURE game{};
    // Weeks 16 and 17 sit on either side of the boundary, which belongs to the playoffs.
    game.week = PLAYOFF_WEEK - 1;
    EXPECT_EQ(Get_Overtime_Rule(&game), 1);
    game.week = PLAYOFF_WEEK;
    EXPECT_EQ(Get_Overtime_Rule(&game), 3);
    EXPECT_EQ(Get_Overtime_Period_Length(&game), 900);
}

// A rule outside the four plays as sudden death, and an overtime length other than 5, 10
// or 15 minutes as 15: before, a length of 0 never ended a tied game (and divided by zero
// in the clock).
TEST(GameOver, StoredRulesOutsideTheEditorsChoices) {
    // The last three columns are the expected answers: over or not, the rule after correction, and
    // the period in seconds. Seven minutes reads as 900, so a tie at 4400 is still short of 3600 +
    // 900 = 4500; five minutes reads as 300, so a tie ends exactly at 3900.
    struct Case {
        const char* what;
        int rule, minutes, elapsed, visitor, home;
        int over, rule_read, length;
    } cases[] = {
        {"rule 9 ends at the first score", 9, 10, 3700, 17, 14, 1, 0, 600},
        {"rule -1 ends at the first score", -1, 10, 3700, 17, 14, 1, 0, 600},
        {"rule 4 is timed", 4, 10, 4200, 14, 14, 1, 0, 600},
        {"no length: fifteen minutes, still on", 0, 0, 4200, 14, 14, 0, 0, 900},
        {"no length: fifteen minutes, over", 0, 0, 4500, 14, 14, 1, 0, 900},
        {"seven minutes: fifteen", 1, 7, 4400, 14, 14, 0, 1, 900},
        {"five minutes", 1, 5, 3900, 14, 14, 1, 1, 300},
    };
    for (const Case& c : cases) {
        Clear_Universe_Data();
        Set_Season_Calendar_Value(0, PLAYOFF_WEEK);
        Set_User_Preference(PREFERENCE_OVERTIME_RULES, c.rule);
        Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, c.minutes);
        // Without overtime switched on, a tied week 3 game would end at 3600 and the tied rows
        // would not test the period length.
        Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 1);
        GAME_STRUCTURE game{};
        game.week = 3;
        game.elapsed = static_cast<int16_t>(c.elapsed);
        game.score[0] = c.visitor;
        game.score[1] = c.home;
        EXPECT_EQ(Is_Game_Over(&game), c.over) << c.what;
        EXPECT_EQ(Get_Overtime_Rule(&game), c.rule_read) << c.what;
        EXPECT_EQ(Get_Overtime_Period_Length(&game), c.length) << c.what;
        // Every row reads back as rule 0 or 1, the two that have a time limit.
        EXPECT_TRUE(Is_Overtime_Timed(&game)) << c.what;
        // Periods 1 to 4 are regulation and every row is past 3600. Only a lower bound is checked,
        // as some rows stand exactly at the end of an overtime period.
        EXPECT_GE(Get_Game_Period(&game), 5) << c.what;
    }
}
