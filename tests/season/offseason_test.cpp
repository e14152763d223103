// The off-season: the roster order before the renewals, the prediction modifier by record
// and difficulty, the expiring contracts, and a whole off-season of a finished season with
// one or only human-run teams (the renewals' message, the progress bar, the paused draft),
// a human club with nothing to renew, and the healing of a draft put off.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/player_names.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "season/offseason.h"
#include "season/season_driver.h"
#include "league/standings.h"
#include "tests/support/season_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

TEST(Offseason, RosterByValueKeepsEqualValuesInOrder) {
    Set_Up_Player_League(1);
    const int ids[] = {1, 2, 3, 4, 5};
    const float ratings[] = {60.0f, 60.0f, 80.0f, 60.0f, 70.0f};
    for (int s = 0; s < 5; ++s) {
        Put_Player(0, s, ids[s], POS_WR);
        for (int n = 0; n < NUMBER_OF_RATINGS; ++n)
            Set_Player_Rating(0, static_cast<INDEX>(s), ratings[s], n);
    }
    Sort_Roster_By_Value(0);
    const int expected[] = {3, 5, 1, 2, 4};
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(Get_Player_ID(0, static_cast<INDEX>(s)), expected[s]) << s;
}

TEST(Offseason, PredictionModifierByRecordAndDifficulty) {
    struct Case {
        int wins, losses, difficulty, modifier;
    } cases[] = {{4, 12, 0, 12}, {4, 12, 3, 22}, {12, 4, 0, -12}, {8, 8, 1, 0}};
    for (const Case& c : cases) {
        Set_Up_Player_League(1);
        Set_Season_Calendar_Value(0, 17);  // the regular season
        for (int n = 0; n < c.wins; ++n)
            Add_Team_Win(0, 1);
        for (int n = 0; n < c.losses; ++n)
            Add_Team_Loss(0, 1);
        Set_User_Preference(PREFERENCE_DIFFICULTY, c.difficulty);
        EXPECT_EQ(Get_Offseason_Prediction_Modifier(0), c.modifier) << c.wins << "-" << c.losses << " at " << c.difficulty;
    }
}

TEST(Offseason, RenewalsMessagesAndTheProgressBar) {
    // The name lists and draft files of the game folder: new players find their names.
    Scoped_Work_Dir dir;
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game" / name, dir.Path() / name);
    }
    struct Case {
        int human_teams;
        bool renewals_message;
    } cases[] = {{1, false}, {12, true}};
    for (const Case& c : cases) {
        Make_Season_League(12, 2019);
        Install_Quick_Engine();
        Play_Weeks(22);
        Play_Weeks(22);
        ASSERT_EQ(Season_Is_Over(), 1);
        for (int team = 0; team < 12; ++team)
            Set_Team_Stat(team, TEAM_CONTROL, team < c.human_teams ? CONTROL_HUMAN : CONTROL_COMPUTER);
        EXPECT_GT(Count_Team_Expiring_Contracts(0), 0);
        EXPECT_EQ(User_Team_Has_Expiring_Contracts(), 1);
        Clear_Headless_Messages();
        Queue_Message_Box_Answer(IDNO);  // pause before the draft
        int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
        Process_Offseason();
        bool renewals = false, asked = false, paused = false;
        for (const Headless_Message& m : Get_Headless_Messages()) {
            renewals = renewals || m.caption == "Contract Renewals";
            asked = asked || m.caption == "Begin College Draft?";
            paused = paused || m.text == "To start the College Draft, choose 'Start Draft' from the Play Menu.";
        }
        EXPECT_EQ(renewals, c.renewals_message) << c.human_teams;
        EXPECT_TRUE(asked) << c.human_teams;
        // With one human team the "No" answers the draft's question; with twelve a team
        // without expiring contracts hears so first, and the draft begins and waits for a
        // human team's pick.
        EXPECT_EQ(paused, c.human_teams == 1) << c.human_teams;
        EXPECT_EQ(Get_Headless_Progress().step, 100) << c.human_teams;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), season + 1);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 100);
        EXPECT_EQ(User_Team_Has_Expiring_Contracts(), 0) << "the season is no longer over";
    }
}

// A human club without an expiring contract hears so by name; one with some does not. The
// draft put off ("No"), the injured heal the off-season's 11 weeks all the same.
TEST(Offseason, NothingToRenewAndTheHealingOfAPausedDraft) {
    Scoped_Work_Dir dir;
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game" / name, dir.Path() / name);
    }
    for (bool expiring : {false, true}) {
        Make_Season_League(12, 2019);
        Install_Quick_Engine();
        Play_Weeks(22);
        Play_Weeks(22);
        ASSERT_EQ(Season_Is_Over(), 1);
        for (int team = 0; team < 12; ++team)
            Set_Team_Stat(team, TEAM_CONTROL, team == 0 ? CONTROL_HUMAN : CONTROL_COMPUTER);
        if (!expiring)
            for (int s = 0; s < Get_Number_Of_Players(0); ++s)
                Set_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_CONTRACT_YEARS_LEFT, 3);
        ASSERT_EQ(Count_Team_Expiring_Contracts(0) > 0, expiring);
        Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_YEARS_LEFT, 3);
        Set_Player_Vital_Stat(0, 0, VITAL_INJURY, 1);
        Set_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT, 20);
        int hurt = Get_Player_ID(0, 0);
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(0, name);
        Clear_Headless_Messages();
        if (!expiring)
            Queue_Message_Box_Answer(IDOK);  // nothing to renew
        Queue_Message_Box_Answer(IDNO);  // the draft's question
        Process_Offseason();
        bool told = false;
        for (const Headless_Message& m : Get_Headless_Messages())
            if (m.caption == "Renew Contracts")
                told = told || m.text == std::string("The ") + name + " do not have any expiring contracts.";
        EXPECT_EQ(told, !expiring) << expiring;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), 7) << "the draft waits";
        uint16_t at = 0;
        ASSERT_TRUE(Find_Player_By_ID(&at, hurt));
        EXPECT_EQ(Get_Player_Vital_Stat(Get_Location_Team(at), Get_Location_Slot(at), VITAL_WEEKS_OUT), 20 - 11) << expiring;
    }
}

// The finish stored for a season is the place its final standings gave. The stand-in
// engine ranks each division one way by the clubs' records and the other way by their games
// with each other; standings ranked once the off-season has moved the season index on (the
// new season's records are all empty) would go by those games alone.
TEST(Offseason, TheStoredFinishIsTheFinalStandingsPlace) {
    Scoped_Work_Dir dir;
    for (const char* name : {"names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game" / name, dir.Path() / name);
    }
    Make_Season_League(16, 1973);  // two divisions a conference, one wild card; no history in 1974
    Install_Division_Upset_Engine();
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);  // the draft runs through on its own
    for (int span = 0; span < 10 && !Season_Is_Over(); ++span)
        Play_Weeks(22);
    ASSERT_EQ(Season_Is_Over(), 1);
    int finished = Get_Season_Number();
    int outcomes[16];
    int third = -1;
    for (int team = 0; team < 16; ++team) {
        outcomes[team] = Get_Team_Season_Outcome(team);
        if (Get_Team_Division_Standing(team) == 2 && Find_Playoff_Slot(team) < 0)
            third = team;
    }
    ASSERT_GE(third, 0) << "a club third in its division, out of the playoffs";

    for (int span = 0; span < 10 && (Get_Season_Number() == finished || Get_Week_Index() != 0); ++span)
        Play_Weeks(22);
    ASSERT_EQ(Get_Season_Number(), finished + 1);
    ASSERT_EQ(Get_Week_Index(), 0) << "the new season is set up";
    EXPECT_EQ(Get_Team_Yearly_Int(third, finished, YEARLY_OUTCOME), 2) << "third";
    for (int team = 0; team < 16; ++team)
        EXPECT_EQ(Get_Team_Yearly_Int(team, finished, YEARLY_OUTCOME), outcomes[team]) << team;
}
