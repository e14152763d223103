// The season driver: spans of weeks from the first kickoff to the champion, the guard
// against nested spans, the refusals, and the state queries.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "season/new_season.h"
#include "season/offseason.h"
#include "season/playoffs.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "season/week_games.h"
#include "tests/support/log_lines.h"
#include "tests/support/season_fixture.h"
#include "tools/fixture_league.h"

namespace {
int Games_Scheduled(int first_week, int last_week) {
    int games = 0;
    for (int week = first_week; week <= last_week; ++week)
        for (int team = 0; team < Get_Number_Of_Teams(); ++team)
            games += Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) > 0;
    return games;
}

// The 12-club 2019 league with the quick engine, `left` seasons before the end of the
// hundred its block keeps, no message shown yet.
void Make_League_Seasons_Short(int left) {
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Set_User_Preference(PREFERENCE_SEASON_INDEX, NUMBER_OF_SEASONS - left);
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019 - (NUMBER_OF_SEASONS - left));
    Clear_Headless_Messages();
}

int Count_Last_Season_Messages() {
    int count = 0;
    for (const Headless_Message& m : Get_Headless_Messages())
        count += m.caption == "Last Season";
    return count;
}
}  // namespace

TEST(SeasonState, OverWhenTheChampionsSlotIsFilled) {
    struct Case {
        const char* what;
        int week, title_game;
        bool two_conferences;
        int filled_slot;
        int over;
    } cases[] = {
        {"champion crowned", 20, 1, true, 30, 1},
        {"only the conference champions", 20, 1, true, 28, 0},
        {"no title game", 20, 0, true, 28, 1},
        {"one conference", 20, 1, false, 28, 1},
        {"regular season", 16, 1, true, 30, 0},
        {"week 0", 0, 1, true, 30, 0},
        {"off-season", 100, 1, true, 30, 0},
    };
    for (const Case& c : cases) {
        Clear_Universe_Data();
        Set_Up_Fixture_Team(0, 0, "Ardor", "Hawks", CONTROL_COMPUTER);
        Set_Up_Fixture_Team(1, c.two_conferences ? 4 : 1, "Brun", "Owls", CONTROL_COMPUTER);
        Set_Season_Calendar_Value(0, 17);
        for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
            Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Team(c.filled_slot, 1);
        Set_Universe_Short(9, c.title_game);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        EXPECT_EQ(Season_Is_Over(), c.over) << c.what;
    }
}

// The seasons a league has completed: its season index, and the last season as well once
// its champion is known, though no off-season moves the index past it.
TEST(SeasonState, CompletedSeasonsTakeInTheLastOnceItIsOver) {
    struct Case {
        const char* what;
        int season, week;
        bool champion;
        int completed;
    } cases[] = {
        {"a new league", 0, 0, false, 0},
        {"a season over, its off-season to come", 40, 21, true, 40},
        {"the draft after it", 41, 100, false, 41},
        {"the last season's draft", 99, 100, false, 99},
        {"the last season's playoffs", 99, 19, false, 99},
        {"the last season over", 99, 21, true, 100},
    };
    for (const Case& c : cases) {
        Clear_Universe_Data();
        Set_Up_Fixture_Team(0, 0, "Ardor", "Hawks", CONTROL_COMPUTER);
        Set_Up_Fixture_Team(1, 4, "Brun", "Owls", CONTROL_COMPUTER);
        Set_Season_Calendar_Value(0, 17);
        for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
            Set_Playoff_Team(slot, NO_TEAM);
        if (c.champion)
            Set_Playoff_Team(Get_Champion_Slot(), 1);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        EXPECT_EQ(Get_Completed_Seasons(), c.completed) << c.what;
    }
}

// A 2019 season: the regular season stops at the first playoff week with the first round
// scheduled, the playoffs run to week W + 6, and the next command finds the season over.
TEST(SeasonDriver, SeasonFromFirstKickoffToChampion) {
    Logged_Lines log;
    Make_Season_League(32, 2019);
    Install_Quick_Engine();
    ASSERT_EQ(Get_Season_Calendar_Value(0), 17);
    Play_Weeks(3);
    EXPECT_EQ(Get_Week_Index(), 3);
    EXPECT_EQ(Get_Quick_Games_Played(), Games_Scheduled(0, 2));
    Play_Weeks(22);
    EXPECT_EQ(Get_Week_Index(), 17);
    EXPECT_EQ(Get_Quick_Games_Played(), 256);
    EXPECT_EQ(Count_Played_Games(), 256);
    EXPECT_EQ(Games_Scheduled(17, 17), 4);
    EXPECT_EQ(Season_Is_Over(), 0);
    Play_Weeks(22);
    EXPECT_EQ(Get_Week_Index(), 23);
    EXPECT_EQ(Get_Quick_Games_Played(), 267);
    EXPECT_EQ(Season_Is_Over(), 1);
    EXPECT_NE(Get_Playoff_Team(CHAMPION_SLOT), NO_TEAM);
    EXPECT_EQ(Get_Universe_Short(SHORT_SPAN_GUARD), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SPAN_RUNNING), 0);
    // After the champion: the off-season's turn, which plays nothing and leads into the
    // next year's draft.
    int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    Play_Weeks(1);
    EXPECT_EQ(Get_Quick_Games_Played(), 267);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), season + 1);
    EXPECT_TRUE(Get_Week_Index() == 0 || Get_Week_Index() == 100) << Get_Week_Index();
}

// A league of 36 clubs in the years whose rules take seven seeds a conference: its 288
// games leave the records for six seeds' eleven playoff games, and season after season
// every game finds its record and the final gives a champion.
TEST(SeasonDriver, ThirtySixClubsReachAChampionEverySeason) {
    Logged_Lines log;
    Make_Season_League(36, 2020);
    Install_Quick_Engine();
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);  // the draft picks for every club
    Clear_Headless_Messages();
    int without_record = Count_Games_Without_Record();
    for (int season = 0; season < 2; ++season) {
        ASSERT_EQ(Get_Week_Index(), 0);
        ASSERT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 3);
        int year = Get_Current_Year();
        int played = Get_Quick_Games_Played();
        Play_Weeks(22);
        Play_Weeks(22);
        EXPECT_TRUE(Season_Is_Over()) << year;
        EXPECT_NE(Get_Playoff_Team(CHAMPION_SLOT), NO_TEAM) << year;
        EXPECT_EQ(Get_Quick_Games_Played() - played, 288 + 11) << year;
        // The off-season and the draft lead into the next season.
        int next = Get_Season_Number() + 1;
        for (int span = 0; span < 4 && (Get_Season_Number() != next || Get_Week_Index() != 0); ++span)
            Play_Weeks(22);
    }
    EXPECT_EQ(Count_Games_Without_Record(), without_record);
    for (const Headless_Message& box : Get_Headless_Messages())
        EXPECT_NE(box.caption, "No Game Record") << box.text;
}

// A league an older release left with every game record used and its final unplayed: no
// season can be finished, but no play passes in silence. The game that found no record is
// told in a box, once a span, when the span meets it and in each span after.
TEST(SeasonDriver, AGameWithoutARecordIsToldOnceASpan) {
    Logged_Lines log;
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Use_Every_Game_Record();
    // The regular season's games played and gone: only the final is left in the schedule.
    Clear_All_Scheduled_Games();
    int title_week = Get_Playoff_Base_Week() + 3;
    Set_User_Preference(PREFERENCE_WEEK_INDEX, title_week);
    Set_Playoff_Team(28, 0);
    Set_Playoff_Team(29, 6);
    ASSERT_EQ(Schedule_Game(0, 6, title_week, 0), 1);
    int without_record = Count_Games_Without_Record();
    for (int span = 0; span < 2; ++span) {
        Clear_Headless_Messages();
        Play_Weeks(22);
        EXPECT_EQ(Get_Week_Index(), Get_Season_Calendar_Value(5) + 1);
        EXPECT_FALSE(Season_Is_Over());
        EXPECT_EQ(Count_Games_Without_Record(), without_record + span + 1);
        std::vector<Headless_Message> boxes;
        for (const Headless_Message& box : Get_Headless_Messages())
            if (box.caption == "No Game Record")
                boxes.push_back(box);
        ASSERT_EQ(boxes.size(), 1u) << "span " << span;
        const Headless_Message& box = boxes[0];
        char home[TEXT_BUFFER_SIZE], visitor[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(0, home);
        Get_Team_Full_Name(6, visitor);
        EXPECT_EQ(box.text, std::string("There is no game record left for ") + visitor + " at " + home +
                                " (Super Bowl).\n\nA season keeps 300 game records and this one has used them all, "
                                "so the game cannot be played and the season cannot go on.");
    }
}

TEST(SeasonDriver, SpansThatPlayNothing) {
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    // A nested span is turned away.
    Set_Universe_Short(SHORT_SPAN_GUARD, 1);
    Play_Weeks(4);
    EXPECT_EQ(Get_Week_Index(), 0);
    Set_Universe_Short(SHORT_SPAN_GUARD, 0);
    // So is a fantasy draft, with its message.
    Clear_Headless_Messages();
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    Play_Weeks(4);
    EXPECT_EQ(Get_Week_Index(), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Fantasy Draft");
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    // A season without a schedule waits for the League Editor.
    Clear_Headless_Messages();
    Set_Season_Calendar_Value(0, 0);
    Play_Weeks(4);
    EXPECT_EQ(Get_Week_Index(), 0);
    EXPECT_EQ(Get_Quick_Games_Played(), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_NE(Get_Headless_Messages()[0].text.find("League Editor"), std::string::npos);
    EXPECT_EQ(Get_Universe_Short(SHORT_SPAN_GUARD), 0);
}

// A league no schedule can be made for: the season start logs it once, with the schedule
// builder's one message, and every span is refused until the League Editor changes it.
TEST(SeasonDriver, UnschedulableLeagueWaitsForTheLeagueEditor) {
    Logged_Lines log;
    Install_Quick_Engine();
    Clear_Universe_Data();
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 16);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);  // no college draft running
    Clear_Headless_Messages();
    Start_Season(0);
    EXPECT_EQ(Get_Season_Calendar_Value(0), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Season Schedule");
    int logged = 0;
    for (const std::string& line : log.Messages())
        logged += line.find("no schedule could be made") != std::string::npos;
    EXPECT_EQ(logged, 1);
    for (int span = 0; span < 2; ++span) {
        Play_Weeks(22);
        EXPECT_EQ(Get_Week_Index(), 0);
        EXPECT_EQ(Get_Universe_Short(SHORT_SPAN_GUARD), 0);
    }
    ASSERT_EQ(Get_Headless_Messages().size(), 3u);
    EXPECT_NE(Get_Headless_Messages()[2].text.find("League Editor"), std::string::npos);
    EXPECT_EQ(Get_Quick_Games_Played(), 0);
}

TEST(SeasonDriver, StopEndsTheSpanAfterThisWeek) {
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Universe_Short(SHORT_TARGET_WEEK, 10);
    EXPECT_EQ(Simulation_In_Progress(), 1);
    Stop_Simulation_After_This_Week();
    EXPECT_EQ(Get_Universe_Short(SHORT_TARGET_WEEK), 1);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
    EXPECT_EQ(Simulation_In_Progress(), 0);
}

// Play Multiple Seasons hands the clubs back to their managers after its last span, which
// drew the window while every club was still computer-run: the window is drawn again
// after that, so the standings mark the user's club again without waiting for a repaint.
namespace {
std::vector<int> flags_at_redraw;
}

TEST(SeasonDriver, PlayMultipleSeasonsDrawsTheWindowOnceTheClubsAreHandedBack) {
    Logged_Lines log;
    Make_Season_League(12, 2019);
    Install_Quick_Engine();
    League_Services saved = Get_League_Services();
    League_Services services = saved;
    services.redraw_main_window = [] { flags_at_redraw.push_back(Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN)); };
    Install_League_Services(services);
    flags_at_redraw.clear();
    int season = Get_User_Preference(PREFERENCE_SEASON_INDEX);
    Play_Multiple_Seasons(1);
    Install_League_Services(saved);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), season + 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN), 0);
    ASSERT_FALSE(flags_at_redraw.empty());
    EXPECT_EQ(flags_at_redraw.back(), 0);
}

// A league three seasons short of the hundred its block keeps: a run of more seasons plays
// the three and stops once the last is over. That season is closed (each club's yearly
// record of it stored), the step past it is refused with a message and changes nothing,
// and the saved league loads in the same season with the same yearly records.
TEST(SeasonDriver, TheLastSeasonIsClosedAndNoSeasonFollowsIt) {
    Logged_Lines log;
    Make_League_Seasons_Short(3);
    EXPECT_EQ(Get_Seasons_Left(), 3);

    Play_Multiple_Seasons(5);
    EXPECT_EQ(Get_Season_Number(), NUMBER_OF_SEASONS - 1);
    EXPECT_EQ(Get_Current_Year(), 2021);
    EXPECT_TRUE(Season_Is_Over());
    EXPECT_EQ(Get_Seasons_Left(), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN), 0);
    for (const std::vector<std::string>& lines : {log.Errors(), log.Messages()})
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("nYear"), std::string::npos) << line;
    const std::string refusal =
        "The 2021 season was the last one this league can hold: a league keeps the records of 100 seasons, 1922 to "
        "2021.\n\nThe league can still be looked through, exported and saved, but no further season can be played.";
    EXPECT_EQ(Count_Last_Season_Messages(), 1);
    ASSERT_FALSE(Get_Headless_Messages().empty());
    EXPECT_EQ(Get_Headless_Messages().back().text, refusal);
    int champion = Get_Playoff_Team(Get_Champion_Slot());
    ASSERT_NE(champion, NO_TEAM);
    EXPECT_EQ(Get_Team_Yearly_Int(champion, NUMBER_OF_SEASONS - 1, YEARLY_OUTCOME), 8);
    int outcomes = 0;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        outcomes += Get_Team_Yearly_Int(team, NUMBER_OF_SEASONS - 1, YEARLY_OUTCOME) != 0;
    EXPECT_GT(outcomes, 1) << "every club's outcome of the last season is stored";

    // Another play command, or the off-season called by itself, closes the season again
    // to the same bytes and goes no further.
    auto before = std::make_unique<UNIVERSE_DATA>();
    std::memcpy(before.get(), &Universe, sizeof(UNIVERSE_DATA));
    Clear_Headless_Messages();
    Play_Weeks(1);
    Process_Offseason();
    EXPECT_EQ(std::memcmp(before.get(), &Universe, sizeof(UNIVERSE_DATA)), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[1].text, refusal);

    ASSERT_EQ(Save_Game("last.brx", nullptr), 0);
    Clear_Universe_Data();
    ASSERT_EQ(Load_Game("last.brx"), 1);
    EXPECT_EQ(Get_Season_Number(), NUMBER_OF_SEASONS - 1);
    EXPECT_EQ(Get_Current_Year(), 2021);
    EXPECT_TRUE(Season_Is_Over());
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        EXPECT_EQ(std::memcmp(Universe.teams[team].yearly_bytes, before->teams[team].yearly_bytes,
                              sizeof Universe.teams[team].yearly_bytes), 0) << team;
        EXPECT_EQ(std::memcmp(Universe.teams[team].yearly_ints, before->teams[team].yearly_ints,
                              sizeof Universe.teams[team].yearly_ints), 0) << team;
    }
}

// The history views count the last season from its final on, so its yearly records are
// stored as the span that decides the champion ends, silently and without a draw: a league
// saved there holds every club's attendance and profit of it, and the first refused play
// command finds nothing left to change.
TEST(SeasonDriver, TheLastSeasonsRecordsAreStoredAtItsFinal) {
    Logged_Lines log;
    Make_League_Seasons_Short(1);
    while (!Season_Is_Over()) {
        int week = Get_Week_Index();
        Play_Weeks(22);
        ASSERT_NE(Get_Week_Index(), week);
    }
    EXPECT_EQ(Count_Last_Season_Messages(), 0);
    const int last = NUMBER_OF_SEASONS - 1;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team) {
        EXPECT_GT(Get_Team_Yearly_Int(team, last, YEARLY_CASH_FLOW), 0) << team;
        EXPECT_EQ(Get_Team_Yearly_Int(team, last, YEARLY_CASH_FLOW),
                  Get_Team_Financial_Stat(team, FINANCE_SEASON_ATTENDANCE))
            << team;
        EXPECT_EQ(Get_Team_Yearly_Int(team, last, YEARLY_PROFIT), Get_Team_Financial_Stat(team, 84)) << team;
    }
    const Random_Generator generator = random_generator;
    Store_Last_Season_Records();
    EXPECT_EQ(std::memcmp(&generator, &random_generator, sizeof generator), 0) << "no draw";

    auto at_final = std::make_unique<UNIVERSE_DATA>();
    std::memcpy(at_final.get(), &Universe, sizeof(UNIVERSE_DATA));
    Play_Weeks(1);
    EXPECT_EQ(Count_Last_Season_Messages(), 1);
    EXPECT_EQ(std::memcmp(at_final.get(), &Universe, sizeof(UNIVERSE_DATA)), 0);
}
