// The college draft pick by pick: the computer's pick signed and recorded in the draft
// file, a kicker's threshold by round, a full roster in rounds four and five, a forfeited
// pick's record, a human team on the clock, the draft page following the picks, and the
// end of a draft whose pool runs dry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontoffice/free_agent_pool.h"
#include "frontoffice/roster_moves.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "players/draft_setup.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "news/draft_page.h"
#include "shell/news_page.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {

// Two computer teams at their minimum counts picking in team order, 2020, the given round.
void Set_Up_Draft(int round, int pick = 0) {
    Set_Up_Player_League(2);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
    for (int team = 0; team < 2; ++team)
        Fill_Minimum_Positions(static_cast<TNUM>(team));
    Replenish_Free_Agents();
    Reset_Draft_Pick_Ownership();
    Set_Draft_Order_Team(0, 0);
    Set_Draft_Order_Team(1, 1);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, round);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, pick);
}

void Put_Prospect(int slot, int id, int position, int grade) {
    Put_Player(FIRST_DRAFT_POOL_TEAM, slot, id, position);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, static_cast<INDEX>(slot), VITAL_EXPERIENCE, -1);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, static_cast<INDEX>(slot), VITAL_SCOUTING_SCORE, grade);
    Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, static_cast<INDEX>(slot), VITAL_BIRTH_DATE, 19990101);
}

bool On_Team(int team, int id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)) == id)
            return true;
    return false;
}

int Slot_Of(int team, int id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)) == id)
            return s;
    return -1;
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The prospect's quality as the draft scores it.
int Quality(int slot) {
    TNUM t = FIRST_DRAFT_POOL_TEAM;
    INDEX s = static_cast<INDEX>(slot);
    int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
    int overall = static_cast<int>(Get_Position_Overall_Rating(t, s, position));
    int grade = Get_Player_Vital_Stat(t, s, VITAL_SCOUTING_SCORE);
    return static_cast<int>(0.25 * static_cast<double>(Get_Player_Potential(t, s)) +
                            static_cast<int>(0.25 * overall + grade / 2));
}

}  // namespace

TEST(DraftPicks, ComputerPickIsSignedRecordedAndWritten) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "Output");
    Set_Up_Draft(0);
    Put_Prospect(0, 900, POS_WR, 150);
    Put_Prospect(1, 901, POS_LB, 10);
    Start_College_Draft_File();
    Make_Next_Draft_Pick();
    ASSERT_TRUE(On_Team(0, 900));
    INDEX s = static_cast<INDEX>(Slot_Of(0, 900));
    EXPECT_EQ(Get_Player_Vital_Stat(0, s, VITAL_DRAFT_SLOT), 101001);
    EXPECT_EQ(Get_Player_Vital_Stat(0, s, VITAL_DRAFT_RECORD), 10000 + 2020);
    EXPECT_EQ(Get_Player_Vital_Stat(0, s, VITAL_CONTRACT_YEARS_LEFT), 4);
    EXPECT_GT(Get_Player_Vital_Stat(0, s, VITAL_SIGNING_BONUS), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 1);

    std::vector<std::string> lines = Lines(dir.Path() / "Output" / "College-Draft-2020.txt");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "               2020 COLLEGE DRAFT");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "================= First ROUND =================");
    char expected[128];
    std::snprintf(expected, sizeof expected, " %-15s %-25s (%s)", "Team", "F900 L900", "WR");
    EXPECT_EQ(lines[4], expected);

    // The last pick of the round writes the next round's header.
    Make_Next_Draft_Pick();
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 1);
    lines = Lines(dir.Path() / "Output" / "College-Draft-2020.txt");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], "================= Second ROUND =================");
}

TEST(DraftPicks, KickerNeedsAHighQualityEarly) {
    struct Case {
        int round, quality_needed;
    } cases[] = {{0, 91}, {6, 43}};
    for (const Case& c : cases) {
        for (int miss = 1; miss >= 0; --miss) {
            Set_Up_Draft(c.round);
            Put_Prospect(0, 900, POS_K, 0);
            // The grade that brings his quality to the threshold (or one below it).
            int grade = 0;
            while (grade < 1000 && Quality(0) < c.quality_needed - miss) {
                grade += 1;
                Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 0, VITAL_SCOUTING_SCORE, grade);
            }
            ASSERT_EQ(Quality(0), c.quality_needed - miss);
            TNUM team = NO_TEAM;
            INDEX slot = NO_PLAYER;
            Choose_Draft_Pick(0, &team, &slot);
            EXPECT_EQ(team == FIRST_DRAFT_POOL_TEAM, miss == 0) << "round " << c.round << ", miss " << miss;
        }
    }
}

TEST(DraftPicks, FullRosterReleasesInRoundFourAndPassesInRoundFive) {
    struct Case {
        int round;
        bool drafted;
    } cases[] = {{3, true}, {4, false}};
    for (const Case& c : cases) {
        Set_Up_Draft(c.round);
        while (Get_Number_Of_Players(0) < PLAYERS_PER_TEAM)
            Put_Player(0, Get_Number_Of_Players(0), 5000 + Get_Number_Of_Players(0), POS_S);
        Put_Prospect(0, 900, POS_WR, 150);
        Make_Computer_Draft_Pick(0);
        EXPECT_EQ(On_Team(0, 900), c.drafted) << c.round;
        EXPECT_EQ(Get_Number_Of_Players(0), PLAYERS_PER_TEAM) << c.round;
    }
}

TEST(DraftPicks, ForfeitedPickDraftsNobodyAndIsRecorded) {
    Set_Up_Draft(0, 1);
    Put_Prospect(0, 900, POS_WR, 150);
    Set_Draft_Pick_Owner(0, 0, 1, 0x80 + 1);
    Make_Next_Draft_Pick();
    EXPECT_TRUE(On_Team(FIRST_DRAFT_POOL_TEAM, 900));
    EXPECT_EQ(Find_Draft_Pick_Record(2020, 2), 1);
    EXPECT_EQ(Find_Draft_Pick_Record(2020, 1), 128);
    EXPECT_EQ(Find_Draft_Pick_Record(2019, 2), 128);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 1);
}

TEST(DraftPicks, HumanTeamOnTheClockStopsTheComputer) {
    Set_Up_Draft(0);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Put_Prospect(0, 900, POS_WR, 150);
    Put_Prospect(1, 901, POS_LB, 140);
    Clear_Headless_Messages();
    Continue_College_Draft();
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 1);
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages().back().caption, "Round 1: Pick #2");
    EXPECT_NE(Get_Headless_Messages().back().text.find(": Make your draft pick.\n\n(Choose 'College Draft' from "
                                                       "'Players' menu.)"),
              std::string::npos);
}

// The draft page follows the draft while it is the page shown: a pick that ends a round
// moves it to the next round, and every pick, and a human club's turn after round 1,
// draw it again. Another page is left as it is.
TEST(DraftPicks, TheDraftPageFollowsThePicks) {
    struct Case {
        int page;
        bool human_on_the_clock;  // else the computer makes the round's last pick
        int round_shown, drawn_page;
    } cases[] = {
        {NEWS_PAGE_DRAFT, false, 3, -1},
        {NEWS_PAGE_STANDINGS, false, 2, NEWS_PAGE_STANDINGS},
        {NEWS_PAGE_DRAFT, true, 2, -1},
    };
    Scoped_Work_Dir dir;
    for (const Case& c : cases) {
        Set_Up_Draft(1, 1);
        Put_Prospect(0, 900, POS_WR, 150);
        Put_Prospect(1, 901, POS_LB, 140);
        Set_Team_Stat(1, TEAM_CONTROL, c.human_on_the_clock ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_NEWS_PAGE, c.page);
        Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, 2);
        Set_Last_Drawn_Page(c.page);
        Clear_Headless_Messages();
        if (c.human_on_the_clock) {
            Continue_College_Draft();
            ASSERT_FALSE(Get_Headless_Messages().empty());
            EXPECT_EQ(Get_Headless_Messages().back().caption, "Round 2: Pick #2");
        } else {
            Make_Next_Draft_Pick();
            EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 2);
        }
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND), c.round_shown) << c.page << " " << c.human_on_the_clock;
        EXPECT_EQ(Get_Last_Drawn_Page(), c.drawn_page) << c.page << " " << c.human_on_the_clock;
    }
    Clear_Headless_Messages();
}

// End Draft picks for the user's club too, and in Owner Mode (where the cash is the club's
// own) it pays the rookies from its cash as when it signs them itself: with cash for the
// second-best prospect only it gets him, with cash for none the pick passes and the cash
// stays. Commissioner Mode, and a computer club, sign the best whatever the cash (a
// computer club may go into debt for him).
TEST(DraftPicks, EndDraftSpendsOnlyTheCashTheUsersClubHas) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "Output");
    struct Case {
        const char* name;
        bool human, commissioner;
        int cash;  // 0: none; 1: covers the second-best prospect only
        int drafted;
    } cases[] = {
        {"user, cash for the second", true, false, 1, 901},
        {"user, no cash", true, false, 0, 0},
        {"commissioner, no cash", true, true, 0, 900},
        {"computer, no cash", false, false, 0, 900},
    };
    for (const Case& c : cases) {
        Set_Up_Draft(0);
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        Put_Prospect(0, 900, POS_WR, 0);
        Put_Prospect(1, 901, POS_WR, 0);
        Set_Player_Overall_Rating(FIRST_DRAFT_POOL_TEAM, 0, 90.0f);
        Set_Player_Overall_Rating(FIRST_DRAFT_POOL_TEAM, 1, 60.0f);
        Set_Team_Stat(0, TEAM_CONTROL, c.human ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner ? 1 : 0);
        int best = Update_Draft_Pool_Grades();
        int dear = Get_Prospect_Bonus_Demand(FIRST_DRAFT_POOL_TEAM, 0, best);
        int cheap = std::max(Get_Prospect_Bonus_Demand(FIRST_DRAFT_POOL_TEAM, 1, best),
                             Get_Prospect_Draft_Bonus(FIRST_DRAFT_POOL_TEAM, 1, best));
        ASSERT_GT(dear, cheap) << c.name;
        int cash = c.cash == 0 ? 0 : cheap * 1000;
        Set_Team_Financial_Stat(0, FINANCE_CASH, cash);
        Make_Next_Draft_Pick();
        EXPECT_EQ(On_Team(0, 900), c.drafted == 900) << c.name;
        EXPECT_EQ(On_Team(0, 901), c.drafted == 901) << c.name;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 1) << c.name << ": the pick is over either way";
        if (c.drafted == 0)
            EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), cash) << c.name;
        else if (c.human && !c.commissioner)
            EXPECT_GE(Get_Team_Financial_Stat(0, FINANCE_CASH), 0) << c.name;
        else
            EXPECT_LT(Get_Team_Financial_Stat(0, FINANCE_CASH), 0) << c.name;
    }
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 0);
}

TEST(DraftPicks, EmptyPoolEndsTheDraft) {
    Set_Up_Draft(2, 1);
    Clear_Headless_Messages();
    Make_Next_Draft_Pick();
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "College Draft");
    EXPECT_EQ(Get_Headless_Messages()[0].text.rfind("The College Draft has ended because the draft pool is empty.", 0),
              0u);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), DRAFT_ROUNDS);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 0);
}

// A lone prospect at a position cuts every team's need there to an eighth: a quarterback
// of the quality that beats a receiver from a deep pool once a second quarterback is there
// loses to him while he is the only one.
TEST(DraftPicks, LoneProspectCutsTheNeedToAnEighth) {
    for (int quarterbacks = 1; quarterbacks <= 2; ++quarterbacks) {
        Set_Up_Draft(0);
        for (int k = 0; k < 8; ++k)  // deeper than any position's depth: the need stays whole
            Put_Prospect(k, 900 + k, POS_WR, 100);
        Put_Prospect(8, 950, POS_QB, 100);
        if (quarterbacks == 2)
            Put_Prospect(9, 951, POS_QB, 0);
        int r_qb = Round_Mul_Div(Get_Team_Position_Need(0, POS_QB, 0), 1000, Get_League_Position_Need(POS_QB, 0));
        int r_wr = Round_Mul_Div(Get_Team_Position_Need(0, POS_WR, 0), 1000, Get_League_Position_Need(POS_WR, 0));
        // Two quarterbacks are within a quarterback's second depth: a third of the need.
        double lone = static_cast<double>(r_wr / 10 + 80) / (r_qb / 8 / 10 + 80);
        double pair = static_cast<double>(r_wr / 10 + 80) / (r_qb / 3 / 10 + 80);
        ASSERT_LT(pair * 1.05, lone * 0.95) << r_qb << " " << r_wr;
        // The quarterback's quality between the two ratios of the receiver's.
        double target = (lone + pair) / 2 * Quality(0);
        for (int grade = 100; grade < 1000 && Quality(8) < target; ++grade)
            Set_Player_Vital_Stat(FIRST_DRAFT_POOL_TEAM, 8, VITAL_SCOUTING_SCORE, grade);
        ASSERT_GT(Quality(8), pair * Quality(0));
        ASSERT_LT(Quality(8), lone * Quality(0));
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Choose_Draft_Pick(0, &team, &slot);
        EXPECT_EQ(team, FIRST_DRAFT_POOL_TEAM);
        EXPECT_EQ(slot, quarterbacks == 1 ? 0 : 8) << quarterbacks << " quarterbacks";
    }
}

// The one-pass count the draft's choice reads agrees with the count of each position, and
// leaves out a prospect of no position.
TEST(DraftPicks, PoolCountedByPositionInOnePass) {
    Set_Up_Draft(0);
    const int positions[] = {POS_QB, POS_WR, POS_WR, POS_K, POS_DE, POS_S, POS_S, POS_S, 15};
    int slot = 0;
    for (int position : positions) {
        Put_Prospect(slot, 900 + slot, position, 100);
        ++slot;
    }
    int counts[NUMBER_OF_POSITIONS];
    Count_Draft_Pool_By_Position(counts);
    for (int p = 0; p < NUMBER_OF_POSITIONS; ++p)
        EXPECT_EQ(counts[p], Count_Draft_Pool_At_Position(p)) << p;
    EXPECT_EQ(counts[POS_S], 3);
    EXPECT_EQ(counts[POS_WR], 2);
}
