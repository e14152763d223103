// The League Editor on fixture leagues through its real controls: the season length and
// the schedule, wild cards by division counts, the rule and percentage lists both ways,
// money, the start year, the team's fields and control, the structure's limits and its
// closing up, erasing and adding teams, the opening warnings and the enabling.
#include <gtest/gtest.h>

#include "dialogs/league_editor.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/message_dialog.h"
#include "frontoffice/team_finance_model.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "platform/window/dialog.h"
#include "platform/message_codes.h"
#include "platform/window/responder.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/draft_picks.h"
#include "players/draft_setup.h"
#include "platform/window/shell_open.h"
#include "season/season_rules.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/shell_window.h"
#include "tools/fixture_league.h"

namespace {
using namespace dialog_driver;

// A click, which also checks a radio button.
void Click(WINDOW_HANDLE d, int id) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); }

// Gives the selected item's index counted from zero, or -1 when the list has no selection.
int Chosen(WINDOW_HANDLE d, int id) { return (int)Send_Dlg_Item_Message(d, id, CB_GETCURSEL, 0, 0); }

// Replaces the whole text in one step, without single keystrokes. The editor's checks therefore
// show their effect when the field is stored: on Done, on Refresh or when another team is chosen.
void Type(WINDOW_HANDLE d, int id, const std::string& text) { Set_Dlg_Item_Text(d, id, text.c_str()); }

// A dialog that has been ended can remain a window until its message loop returns, so existence
// alone is not enough and visibility is asked as well.
bool Still_Open(WINDOW_HANDLE d) { return Is_Window(d) && Is_Window_Visible(d); }

// Every team's opponents week by week.
std::vector<int> Opponents() {
    // Flattens the schedule to 22 entries a team, so the opponent of a team in a week sits at team
    // * 22 + week. Two such vectors compared whole show whether the schedule was made again: 32
    // teams give 704 entries.
    std::vector<int> all;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int week = 0; week < 22; ++week)
            all.push_back(Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT));
    return all;
}

// Puts the league's teams into the divisions given, in team order.
void Arrange_Divisions(const std::vector<std::pair<int, int>>& divisions_and_sizes) {
    // Team numbers are handed out in sequence: {0, 4}, {1, 13}, {4, 15} puts teams 0 to 3 in
    // division 0, 4 to 16 in division 1 and 17 to 31 in division 4. The sizes should add up to the
    // league's teams, as a team left over keeps its old division. Divisions 0 to 3 form conference
    // 0 and 4 to 7 conference 1. The values are written directly, past the editor's limits.
    int team = 0;
    for (auto [division, size] : divisions_and_sizes)
        for (int k = 0; k < size; ++k)
            Set_Team_Stat(team++, TEAM_DIVISION, division);
}

// One message box as the user would have met it, reduced to what the tests compare.
struct Box {
    std::string caption, text;
};

// Runs the editor on a league built for the purpose. A test calls Make_League, sets the
// preferences and stats that matter, queues answers for the message boxes it expects, and opens
// the dialog through With_Editor. Once that returns, the league's stored values and Boxes tell
// what the editor did. The viewed team is the one being edited, so tests pick their team through
// that preference before opening.
class League_Editor : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // New teams draw their players' names from the game's lists.
        std::filesystem::copy(std::filesystem::path(REVIZ_GAME_DIR) / "names", "names",
                              std::filesystem::copy_options::recursive);
        Make_League(32);
        window_ = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        // Help pages are recorded instead of opened, and the list starts empty so that a test can
        // count what its own presses asked for.
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
    }
    void TearDown() override {
        Stop_Recording_Shell_Opens();
        Delete_Dialog_Brushes();
        window_.reset();
        Window_Test::TearDown();
    }
    // Can be called again in the middle of a test to start from a fresh league. It turns
    // Commissioner Mode on, makes team 0 the one being edited and clears the message boxes seen so
    // far, so counts taken from Boxes begin here. A failed assertion leaves only this helper, not
    // the calling test. Rosters are built on request, for tests that follow the players.
    static void Make_League(int teams, bool rosters = false) {
        Fixture_Options options;
        options.teams = teams;
        options.rosters = rosters;
        ASSERT_TRUE(Build_Fixture_League(options));
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
        Clear_Headless_Messages();
    }
    // Opens the editor, runs the script in it and presses Done when it is still open.
    void With_Editor(const std::function<void(WINDOW_HANDLE)>& script) {
        // Everything is captured by reference, which holds because Do_Dialog does not return
        // before the script has run.
        Script_Dialog(LEAGUE_EDITOR_DIALOG_ID, [&](WINDOW_HANDLE d) {
            script(d);
            if (Still_Open(d))
                Press(d, LEAGUE_DONE);
            // Done can be refused, for example with fewer than two teams, and the dialog would
            // then stay open for good. It is ended here so that the test can go on to its checks.
            if (Still_Open(d))
                End_Dialog(d, 0);
        });
        Do_Dialog(nullptr, LEAGUE_EDITOR_DIALOG_ID, 0);
    }
    // Copies the boxes in the order they were shown since the last clearing. Being a copy, the
    // result stays as it is when later messages arrive.
    static std::vector<Box> Boxes() {
        std::vector<Box> boxes;
        for (const Headless_Message& m : Get_Headless_Messages())
            boxes.push_back({m.caption, m.text});
        return boxes;
    }
    // Collects the log, for the tests where a setter reports a value out of range there and no
    // message box appears.
    Logged_Lines log_;
    std::unique_ptr<Scoped_Main_Window> window_;
};

TEST_F(League_Editor, SeasonGamesAreAnEvenNumberFrom4To16) {
    // The text is read as a leading number: blanks in front and words behind are ignored, so " 12
    // games" is 12, while "x" counts as 0 and is raised to 4. An odd 7 goes down to 6. The
    // eleven-digit entry is beyond 32 bits and must end at the upper limit, not at some wrapped
    // value.
    const struct {
        const char* typed;
        int stored;
        const char* message;  // "" for none
    } cases[] = {
        {"7", 6, "The number of games per season must be even.\n\n'Games per season' has been set to 6."},
        {"2", 4, "The schedule must have at least 4 games per team.\n\n'Games per season' has been set to 4."},
        {"20", 16, "The schedule must have no more than 16 games per team.\n\n'Games per season' has been set to 16."},
        {"x", 4, "The schedule must have at least 4 games per team.\n\n'Games per season' has been set to 4."},
        {"99999999999", 16,
         "The schedule must have no more than 16 games per team.\n\n'Games per season' has been set to 16."},
        {" 12 games", 12, ""},
    };
    for (const auto& c : cases) {
        Make_League(32);
        With_Editor([&](WINDOW_HANDLE d) { Type(d, LEAGUE_SEASON_GAMES, c.typed); });
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), c.stored) << c.typed;
        std::vector<Box> boxes = Boxes();
        ASSERT_EQ(boxes.size(), *c.message ? 1u : 0u) << c.typed;
        if (*c.message) {
            EXPECT_EQ(boxes[0].caption, "Invalid Entry");
            EXPECT_EQ(boxes[0].text, c.message);
        }
    }
    // A stored 20 is shown (and kept) as 16.
    Make_League(32);
    // Written straight to the stat, past the field's check. The correction happens on opening and
    // stays silent, as the user typed nothing wrong.
    Set_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON, 20);
    With_Editor([](WINDOW_HANDLE d) { EXPECT_EQ(Text(d, LEAGUE_SEASON_GAMES), "16"); });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 16);
    EXPECT_TRUE(Boxes().empty());
}

// Done makes the schedule again only when the season's length changed.
TEST_F(League_Editor, ChangedSeasonLengthRebuildsTheSchedule) {
    // The comparison goes both ways: pressing Done on an untouched editor must leave the schedule
    // exactly as it was, and only then does a difference after typing 14 mean that the new length
    // caused it.
    std::vector<int> before = Opponents();
    With_Editor([](WINDOW_HANDLE) {});
    EXPECT_EQ(Opponents(), before);
    EXPECT_FALSE(League_Editor_Rebuilds_Schedule());
    With_Editor([](WINDOW_HANDLE d) { Type(d, LEAGUE_SEASON_GAMES, "14"); });
    std::vector<int> after = Opponents();
    EXPECT_NE(after, before);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON), 14);
}

TEST_F(League_Editor, WildCardsFollowTheDivisionCounts) {
    struct Case {
        std::vector<std::pair<int, int>> divisions;
        int stored;
        const char* shown;
        bool enabled;
        const char* typed;  // null: left as shown
        int kept;
        const char* message;
    };
    // Each arrangement holds 24 teams, the size of the league made below: six divisions of 4, four
    // of 6 or eight of 3, split evenly between the conferences.
    const std::vector<std::pair<int, int>> three = {{0, 4}, {1, 4}, {2, 4}, {4, 4}, {5, 4}, {6, 4}};
    const std::vector<std::pair<int, int>> two = {{0, 6}, {1, 6}, {4, 6}, {5, 6}};
    const std::vector<std::pair<int, int>> four = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}};
    // The range depends on the divisions in a conference: 1 to 5 wild cards for three divisions, 0
    // to 4 for four, and for two a fixed 0 with the field disabled. A stored value outside the
    // range is corrected without a word, 9 becoming 5 or 4; a typed one is corrected with a
    // message.
    const Case cases[] = {
        {three, 0, "1", true, nullptr, 1, ""},
        {three, 9, "5", true, nullptr, 5, ""},
        {three, 2, "2", true, "0", 1, "Conferences with 3 divisions must have at least 1 wild card team."},
        {three, 2, "2", true, "6", 5, "Conferences with 3 divisions cannot have more than 5 wild card teams."},
        {two, 3, "0", false, nullptr, 0, ""},
        {four, 9, "4", true, nullptr, 4, ""},
        {four, 0, "0", true, nullptr, 0, ""},
    };
    for (const Case& c : cases) {
        Make_League(24);
        Arrange_Divisions(c.divisions);
        Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, c.stored);
        // Cleared for each case, or the line logged by an earlier case that kept 5 would be found
        // again.
        log_.Clear();
        With_Editor([&](WINDOW_HANDLE d) {
            EXPECT_EQ(Text(d, LEAGUE_WILD_CARDS), c.shown) << c.stored;
            EXPECT_EQ(Enabled(d, LEAGUE_WILD_CARDS), c.enabled) << c.stored;
            if (c.typed)
                Type(d, LEAGUE_WILD_CARDS, c.typed);
        });
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), c.kept) << c.stored;
        std::vector<Box> boxes = Boxes();
        ASSERT_EQ(boxes.size(), *c.message ? 1u : 0u) << c.stored;
        if (*c.message) {
            EXPECT_EQ(boxes[0].text, c.message);
        }
        // Keeping 5 leaves the setter's line in the log although the value is stored; the other
        // counts leave no such line. The flag is compared with the case in both directions, so an
        // unexpected line fails as well.
        bool logged = false;
        for (const std::string& line : log_.Errors())
            logged = logged || line == "nValue too high in Set_Universe_Stat(WILD_CARD_TEAMS, 5)";
        EXPECT_EQ(logged, c.kept == 5) << c.stored;
    }
}

// The 5 wild cards the editor keeps for three divisions a conference are still 5 once the
// league is saved and loaded again.
TEST_F(League_Editor, FiveWildCardsSurviveASaveAndALoad) {
    Make_League(24);
    Arrange_Divisions({{0, 4}, {1, 4}, {2, 4}, {4, 4}, {5, 4}, {6, 4}});
    With_Editor([](WINDOW_HANDLE d) { Type(d, LEAGUE_WILD_CARDS, "5"); });
    ASSERT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 5);
    ASSERT_EQ(Save_Game("five.brx", nullptr), 0);
    // Zeroed between saving and loading, so the 5 found afterwards can only have come from the
    // file. Saving reports success with 0, loading with 1.
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, 0);
    ASSERT_EQ(Load_Game_File("five.brx"), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), 5);
}

TEST_F(League_Editor, RuleListsStoreTheirItemAndShowTheStoredOne) {
    // For these six lists the stored preference is simply the item's index, so the count is all
    // that is needed to walk through them.
    const struct {
        int control, preference, count;
    } lists[] = {
        {LEAGUE_KICKOFF_LOCATION, PREFERENCE_KICKOFF_LOCATION, 3}, {LEAGUE_TOUCHBACK, PREFERENCE_KICKOFF_TOUCHBACK, 2},
        {LEAGUE_EXTRA_POINT, PREFERENCE_EXTRA_POINT_HASH, 5},      {LEAGUE_MISSED_FIELD_GOAL, PREFERENCE_MISSED_FIELD_GOAL_SPOT, 3},
        {LEAGUE_OVERTIME_POSSESSION, PREFERENCE_OVERTIME_POSSESSION, 2}, {LEAGUE_OVERTIME_RULES, PREFERENCE_OVERTIME_RULES, 4},
    };
    for (const auto& l : lists)
        for (int item = 0; item < l.count; ++item) {
            // Two openings for each item: the first chooses it and stores it through Done, the
            // second shows that a fresh dialog selects the stored item again.
            With_Editor([&](WINDOW_HANDLE d) { Choose(d, l.control, item); });
            EXPECT_EQ(Get_User_Preference(l.preference), item) << l.control;
            With_Editor([&](WINDOW_HANDLE d) { EXPECT_EQ(Chosen(d, l.control), item) << l.control; });
        }
    // Overtime length in minutes; a percentage as 10 x item - 100.
    const int minutes[] = {15, 10, 5};
    for (int item = 0; item < 3; ++item) {
        With_Editor([&](WINDOW_HANDLE d) { Choose(d, LEAGUE_OVERTIME_LENGTH, item); });
        EXPECT_EQ(Get_User_Preference(PREFERENCE_OVERTIME_MINUTES), minutes[item]);
    }
    Set_User_Preference(PREFERENCE_OVERTIME_MINUTES, 10);
    // By the rule above, -40 must show as item 6, since 10 x 6 - 100 = -40, and item 13 chosen
    // below must store 10 x 13 - 100 = 30. The severity, shown but not touched, has to come
    // through Done unchanged.
    Set_Universe_Stat(UNIVERSE_STAT_INJURY_SEVERITY_ADJUSTMENT, -40);
    With_Editor([](WINDOW_HANDLE d) {
        EXPECT_EQ(Chosen(d, LEAGUE_OVERTIME_LENGTH), 1);
        EXPECT_EQ(Chosen(d, LEAGUE_INJURY_SEVERITY), 6);
        Choose(d, LEAGUE_DRAFT_TALENT, 13);
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_TALENT_ADJUSTMENT), 30);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_INJURY_SEVERITY_ADJUSTMENT), -40);

    // Playoff games may not end in a tie.
    Set_User_Preference(PREFERENCE_PLAYOFF_OVERTIME, 1);
    With_Editor([](WINDOW_HANDLE d) {
        EXPECT_EQ(Chosen(d, LEAGUE_PLAYOFF_OVERTIME), 2);
        Choose(d, LEAGUE_PLAYOFF_OVERTIME, 0);
        EXPECT_EQ(Chosen(d, LEAGUE_PLAYOFF_OVERTIME), 2);
    });
    EXPECT_EQ(Get_User_Preference(PREFERENCE_PLAYOFF_OVERTIME), 2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Illegal Option");
    EXPECT_EQ(Boxes()[0].text, "Playoff games cannot end in a tie.");

    // The date moves at once; a week past the list shows its last item.
    With_Editor([](WINDOW_HANDLE d) {
        // Checked inside the script because this list stores its choice immediately and does not
        // wait for Done. The week is put back to 0 before the dialog closes.
        Choose(d, LEAGUE_CURRENT_DATE, 5);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 5);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    });
    // The list ends at item 16, so week 20 has no item of its own. Dropping the list down without
    // choosing must not write the 16 it shows over the 20 that is stored.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 20);
    Queue_Message_Box_Answer(IDOK);   // the season is under way
    With_Editor([](WINDOW_HANDLE d) {
        EXPECT_EQ(Chosen(d, LEAGUE_CURRENT_DATE), 16);
        Send_Message(d, WM_COMMAND, Make_WParam(LEAGUE_CURRENT_DATE, CBN_DROPDOWN), 0);
    });
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 20) << "opening the list is no choice";
}

TEST_F(League_Editor, MoneyInflationAndTheStartYear) {
    With_Editor([](WINDOW_HANDLE d) {
        // The cap is shown with a dollar sign and thousands separators, and the same form is
        // accepted when typed. The inflation of 4000 is cut to its limit and gives the only
        // message of this opening.
        EXPECT_EQ(Text(d, LEAGUE_SALARY_CAP), "$198,200,000");
        Type(d, LEAGUE_SALARY_CAP, "$150,500,000");
        Type(d, LEAGUE_INFLATION, "4000");
    });
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP), 150500000);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 3000);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Inflation Ratio");
    EXPECT_EQ(Boxes()[0].text, "Inflation Factor cannot be higher than 3000. It is being set to 3000.");
    // A cap is held to $1,000,000..$1,000,000,000 (0 is none) and a typed one outside says so.
    const struct {
        const char* typed;
        int stored;
        const char* message;  // "" for none
    } caps[] = {
        {"99999999999", 1000000000,
         "The salary cap cannot be more than $1,000,000,000.\n\n'Salary Cap' has been set to $1,000,000,000."},
        {"$1,000,000,001", 1000000000,
         "The salary cap cannot be more than $1,000,000,000.\n\n'Salary Cap' has been set to $1,000,000,000."},
        {"$1,000,000,000", 1000000000, ""},
        {"0", 0, ""},
        {"$1,000,000", 1000000, ""},
        {"999,999", 1000000,
         "The salary cap must be at least $1,000,000 (or 0 for no cap).\n\n'Salary Cap' has been set to $1,000,000."},
        {"-5", 1000000,
         "The salary cap must be at least $1,000,000 (or 0 for no cap).\n\n'Salary Cap' has been set to $1,000,000."},
    };
    for (const auto& c : caps) {
        // The league is not rebuilt between these cases, so the messages of the case before have
        // to be cleared here for the count to be right.
        Clear_Headless_Messages();
        With_Editor([&](WINDOW_HANDLE d) {
            Type(d, LEAGUE_SALARY_CAP, c.typed);
            // Closes the editor from inside the script; With_Editor finds it closed and does not
            // press Done a second time.
            Press(d, LEAGUE_DONE);
        });
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP), c.stored) << c.typed;
        if (*c.message) {
            ASSERT_EQ(Boxes().size(), 1u) << c.typed;
            EXPECT_EQ(Boxes()[0].caption, "Invalid Entry");
            EXPECT_EQ(Boxes()[0].text, c.message);
        } else {
            EXPECT_TRUE(Boxes().empty()) << c.typed;
        }
    }

    // A new start year is asked about: Cancel keeps the year, OK stores it, works out the
    // inflation again and starts the seasons over.
    const char* question =
        "Editing the Start Year is a method to create custom databases. This will reset any seasons already "
        "simulated. OK?";
    // Cancel comes first and OK second, each on a new league with season index 3, so the kept 3
    // and the reset 0 can be told apart. The queued answer must be in place before the editor
    // opens, because the question comes up while Done is being handled.
    for (int answer : {IDCANCEL, IDOK}) {
        Make_League(32);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 3);
        Queue_Message_Box_Answer(answer);
        With_Editor([](WINDOW_HANDLE d) {
            // The cap is typed along with the year so that the recalculated inflation has a known
            // result: 99,100,000 is half of the 198,200,000 base, and half of 1000 is 500.
            Type(d, LEAGUE_SALARY_CAP, "$99,100,000");
            Type(d, LEAGUE_START_YEAR, "2005");
        });
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].caption, "Start Year");
        EXPECT_EQ(Boxes()[0].text, question);
        if (answer == IDCANCEL) {
            EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2019);
            EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), 3);
        } else {
            EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2005);
            EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), 0);
            EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_INFLATION), 500) << "half the base cap";
        }
    }
}

// A new start year outside 1951..9899 (the databases' first season; the last whose hundred
// seasons keep four-digit years) is refused with its reason before any question, and the
// field shows the stored year again; the bounds themselves are asked about as any year.
TEST_F(League_Editor, StartYearOutsideItsBoundsIsRefused) {
    const char* refusal = "The start year must be between 1951 and 9899.\n\n'Start Year' has been left at 2019.";
    // The cases sit right at the bounds: 1950 and 9900 are refused, 1951 and 9899 are accepted.
    // Each brings exactly one box, either the refusal or the usual question.
    const struct {
        const char* typed;
        int stored;
        bool refused;
    } cases[] = {{"1950", 2019, true}, {"1", 2019, true},     {"9900", 2019, true},
                 {"99999", 2019, true}, {"1951", 1951, false}, {"9899", 9899, false}};
    for (const auto& c : cases) {
        Make_League(32);
        // An answer is queued only where the question will come up; a refused year shows its
        // reason and never asks.
        if (!c.refused)
            Queue_Message_Box_Answer(IDOK);
        std::string shown;
        With_Editor([&](WINDOW_HANDLE d) {
            Type(d, LEAGUE_START_YEAR, c.typed);
            // Refresh stores the fields and shows them again with the editor still open, so the
            // corrected year can be read before Done. By then the field holds the stored year, and
            // Done brings no second box.
            Press(d, LEAGUE_REFRESH);
            shown = Text(d, LEAGUE_START_YEAR);
        });
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), c.stored) << c.typed;
        EXPECT_EQ(shown, std::to_string(c.stored)) << c.typed;
        ASSERT_EQ(Boxes().size(), 1u) << c.typed;
        EXPECT_EQ(Boxes()[0].caption, c.refused ? "Invalid Entry" : "Start Year") << c.typed;
        if (c.refused) {
            EXPECT_EQ(Boxes()[0].text, refusal);
        }
    }
}

TEST_F(League_Editor, TeamFieldsAreStoredWithTheirLimits) {
    const struct {
        const char* cash;
        int stored;
        const char* caption;  // "" for no message
        const char* message;
    } cases[] = {
        {"$2,000,000,000", 1000000000, "Cash Limit", "No team may have more than $1,000,000,000."},
        {"-500,000,000", -100000000, "", ""},
        {"-2,000,000,000", -100000000, "Debt Limit", "No team may be in debt for more than $1,000,000,000."},
        {"$12,345,678", 12345678, "", ""},
    };
    for (const auto& c : cases) {
        Make_League(8);
        // The cash typed by the user is stored only in Owner Mode, so the mode has to be on before
        // the editor opens. Make_League runs for each case and the preference is set again after
        // it.
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        With_Editor([&](WINDOW_HANDLE d) { Type(d, LEAGUE_TEAM_CASH, c.cash); });
        EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), c.stored) << c.cash;
        std::vector<Box> boxes = Boxes();
        ASSERT_EQ(boxes.size(), *c.caption ? 1u : 0u) << c.cash;
        if (*c.caption) {
            EXPECT_EQ(boxes[0].caption, c.caption);
            EXPECT_EQ(boxes[0].text, c.message);
        }
    }

    // In General Manager Mode the field shows the standard figure; the team keeps its cash.
    Make_League(8);
    // Done is pressed with nothing typed. The field shows a figure that is not the team's own in
    // this mode, so storing the field here would overwrite the real cash.
    With_Editor([](WINDOW_HANDLE) {});
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_CASH), 24775000);

    // The nickname's recommended length; the record of the season; fan loyalty by grade.
    Make_League(8);
    Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    // A score of 700 falls in the grade shown as item 3. A grade covers a range of scores, so Done
    // must write the score only when the user has picked another item; otherwise 700 would turn
    // into the grade's standard value.
    Set_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY, 700);
    With_Editor([](WINDOW_HANDLE d) {
        EXPECT_EQ(Chosen(d, LEAGUE_TEAM_LOYALTY), 3);
        // Fourteen characters, one more than recommended. The limit is advice only: the message
        // appears, and the full nickname is stored all the same.
        Type(d, LEAGUE_TEAM_NICKNAME, "Fourteen Chars");
        Type(d, LEAGUE_TEAM_WINS, "12");
        Type(d, LEAGUE_TEAM_LOSSES, "4");
        Type(d, LEAGUE_TEAM_GM_NAME, "Una Keller");
    });
    EXPECT_EQ(Team_String(0, TEAM_NICKNAME), "Fourteen Chars");
    EXPECT_EQ(Team_String(0, TEAM_MANAGER_NAME), "Una Keller");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Team Nickname");
    EXPECT_EQ(Boxes()[0].text,
              "For display purposes, we recommend limiting the team nickname (Fourteen Chars) to 13 characters.");
    // In the yearly record, entry 0 holds the wins and entry 4 the losses.
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, 0), 12);
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, 4), 4);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY), 700) << "an untouched grade keeps the score";

    // A count outside 0..127 is not stored (300 would have kept its low bits, 44).
    log_.Clear();
    // Neither number fits: cut down to eight bits 300 would become 44 and 256 would become 0. Both
    // are refused by the setter, which leaves two lines in the log, and the 12 and 4 stored before
    // stay.
    With_Editor([](WINDOW_HANDLE d) {
        Type(d, LEAGUE_TEAM_WINS, "300");
        Type(d, LEAGUE_TEAM_LOSSES, "256");
        Choose(d, LEAGUE_TEAM_LOYALTY, 5);
    });
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, 0), 12);
    EXPECT_EQ(Get_Team_Yearly_Char(0, 0, 4), 4);
    auto errors = log_.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "cValue out of bounds in Set_Team_Yearly_Char()"), 2);
    // A grade picked by hand stores that grade's standard score, 826 for item 5, and the next
    // opening shows item 5 for it again.
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCE_FAN_LOYALTY), 826);
    With_Editor([](WINDOW_HANDLE d) { EXPECT_EQ(Chosen(d, LEAGUE_TEAM_LOYALTY), 5); });

    // Choosing another team stores the one being edited first.
    With_Editor([](WINDOW_HANDLE d) {
        // Choosing a team writes the fields of the old one before loading the new. Both halves are
        // checked while the editor is open: Done stores the fields of the team then shown, which
        // is team 3, so it could not make up for a lost entry of team 0.
        Type(d, LEAGUE_TEAM_HOME, "Harbor Point");
        Choose_Team(d, 3);
        EXPECT_EQ(Team_String(0, TEAM_LOCATION), "Harbor Point");
        EXPECT_EQ(Text(d, LEAGUE_TEAM_HOME), Team_String(3, TEAM_LOCATION));
    });
}

TEST_F(League_Editor, ControlOfTheTeams) {
    // An all-computer league: "Human" makes the team the user's.
    Make_League(8);
    // Computer control everywhere and a user team of -1, meaning none, so that the click on
    // "Human" has to set both the team's control and the user's team.
    Set_All_Teams_Control(CONTROL_COMPUTER);
    Set_User_Preference(PREFERENCE_USER_TEAM, -1);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 2);
    With_Editor([](WINDOW_HANDLE d) { Click(d, LEAGUE_TEAM_HUMAN); });
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CONTROL), CONTROL_HUMAN);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 2);

    // "Computer" on the last human team warns; the user has no team afterwards.
    With_Editor([](WINDOW_HANDLE d) {
        // Team 2 is the last human one after the step before, which is what brings up the warning.
        // The name of the general manager can be edited only for a human team, so its field goes
        // off at once. The warning does not prevent the change.
        Click(d, LEAGUE_TEAM_COMPUTER);
        EXPECT_FALSE(Enabled(d, LEAGUE_TEAM_GM_NAME));
    });
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "League Editor");
    EXPECT_EQ(Boxes()[0].text, "You have just eliminated the last human-controlled team. We recommend that you set at "
                               "least one human-controlled before you leave the League Editor.");
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), -1);

    // Every team at once, after the question; No changes nothing.
    const struct {
        int button, answer, control;
        const char* caption;
        const char* text;
    } all[] = {
        {LEAGUE_ALL_HUMAN, IDNO, CONTROL_COMPUTER, "Human Control", "This will convert ALL teams to human control. Continue?"},
        {LEAGUE_ALL_HUMAN, IDYES, CONTROL_HUMAN, "Human Control", "This will convert ALL teams to human control. Continue?"},
        {LEAGUE_ALL_CPU, IDNO, CONTROL_HUMAN, "Computer Control", "This will convert ALL teams to computer control. Continue?"},
        {LEAGUE_ALL_CPU, IDYES, CONTROL_COMPUTER, "Computer Control",
         "This will convert ALL teams to computer control. Continue?"},
    };
    for (const auto& a : all) {
        Clear_Headless_Messages();
        Queue_Message_Box_Answer(a.answer);
        With_Editor([&](WINDOW_HANDLE d) { Press(d, a.button); });
        // Only the first box is compared, since the question comes before anything else the
        // conversion may have to say.
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes()[0].caption, a.caption);
        EXPECT_EQ(Boxes()[0].text, a.text);
        for (int team = 0; team < 8; ++team)
            EXPECT_EQ(Get_Team_Stat(team, TEAM_CONTROL), a.control) << a.caption << " " << team;
    }
    // The last case gave all teams to the computer, so the user must be left without one.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), -1);
}

TEST_F(League_Editor, DivisionAndConferenceLimits) {
    // Thirteen teams in division 1: a fourteenth is refused and keeps its division.
    Make_League(32);
    Arrange_Divisions({{0, 4}, {1, 13}, {4, 15}});
    // The division list counts its items as the league counts its divisions, so item 1 is division
    // 1. A refused choice has to put the list back to division 0 and leave the count at 13,
    // without waiting for Done.
    int moved = 0;   // a team of division 0
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, moved);
    With_Editor([&](WINDOW_HANDLE d) {
        Choose(d, LEAGUE_TEAM_DIVISION, 1);
        EXPECT_EQ(Chosen(d, LEAGUE_TEAM_DIVISION), 0);
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[1]), "(13 teams)");
    });
    EXPECT_EQ(Get_Team_Stat(moved, TEAM_DIVISION), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Illegal Division");
    EXPECT_EQ(Boxes()[0].text, "No division may have more than 13 teams.");

    // Eighteen teams in conference 0: a nineteenth is refused.
    Make_League(32);
    // Teams 0 to 17 fill conference 0 with 18 teams, and 18 to 22 are in division 4, so team 20
    // comes from the other conference. Division 2 has 6 teams and room under its own limit of 13,
    // which leaves the conference limit as the only reason to refuse.
    Arrange_Divisions({{0, 6}, {1, 6}, {2, 6}, {4, 5}, {5, 5}, {6, 4}});
    moved = 20;
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, moved);
    With_Editor([&](WINDOW_HANDLE d) { Choose(d, LEAGUE_TEAM_DIVISION, 2); });
    EXPECT_EQ(Get_Team_Stat(moved, TEAM_DIVISION), 4);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Illegal Conference");
    EXPECT_EQ(Boxes()[0].text, "No conference may have more than 18 teams.");

    // An accepted move updates the counts and makes the schedule again.
    Make_League(32);
    // Team 0 goes from division 0 to division 5. The conferences end up with 15 and 17 teams, both
    // within the limit, so no box appears. The two counts change while the editor is still open;
    // the schedule is compared after Done.
    Arrange_Divisions({{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}});
    std::vector<int> before = Opponents();
    With_Editor([](WINDOW_HANDLE d) {
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[0]), "(4 teams)");
        Choose(d, LEAGUE_TEAM_DIVISION, 5);
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[0]), "(3 teams)");
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[5]), "(5 teams)");
    });
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 5);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_NE(Opponents(), before);
}

// Emptied divisions and conferences are closed up, their names going along.
TEST_F(League_Editor, EmptiedDivisionsAndConferencesCloseUp) {
    Make_League(8, true);
    // Teams 0 and 1 are in division 0, team 2 alone in division 1, 3 and 4 in division 2, 5 in
    // division 3, and 6 and 7 in division 4.
    Arrange_Divisions({{0, 2}, {1, 1}, {2, 2}, {3, 1}, {4, 2}});
    // The last team of division 1 is team 2.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 2);
    // Answers the question about the team's players with its first button, "Erase Players". It
    // must be registered before the press that brings the question up.
    Script_Dialog(MESSAGE_DIALOG_ID, [](WINDOW_HANDLE m) { Send_Dlg_Item_Message(m, MESSAGE_BUTTON_1, BM_CLICK, 0, 0); });
    With_Editor([](WINDOW_HANDLE d) {
        Press(d, LEAGUE_ERASE_TEAM);
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[1]), "(2 teams)");
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[2]), "(1 teams)");
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[3]), "(0 teams)");
    });
    EXPECT_EQ(Get_Number_Of_Teams(), 7);
    // Closing up stays within a conference: divisions 2 and 3 move down to 1 and 2, while division
    // 4 belongs to the other conference and keeps its place. Division 3 is left empty, and its
    // name is emptied too.
    const int sizes[8] = {2, 2, 1, 0, 2, 0, 0, 0};
    for (int division = 0; division < 8; ++division)
        EXPECT_EQ(Count_Division_Teams(division), sizes[division]) << division;
    char name[DIVISION_NAME_SIZE];
    Get_Division_Name(1, name);
    EXPECT_STREQ(name, "RFC South");
    Get_Division_Name(2, name);
    EXPECT_STREQ(name, "RFC West");
    Get_Division_Name(3, name);
    EXPECT_STREQ(name, "");

    // Conference 0 emptied: conference 1 moves into it and the standings show it.
    Make_League(4);
    // Team 0 is alone in conference 0, so erasing it empties the whole conference. Divisions 4 and
    // 5 then become 0 and 1 with their 2 teams and 1 team, and the names of conference and
    // divisions move with them. The conference shown was 1, which no longer has teams, so it must
    // follow to 0.
    Arrange_Divisions({{0, 1}, {4, 2}, {5, 1}});
    Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 1);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 0);
    Script_Dialog(MESSAGE_DIALOG_ID, [](WINDOW_HANDLE m) { Send_Dlg_Item_Message(m, MESSAGE_BUTTON_1, BM_CLICK, 0, 0); });
    With_Editor([](WINDOW_HANDLE d) { Press(d, LEAGUE_ERASE_TEAM); });
    EXPECT_EQ(Count_Division_Teams(0), 2);
    EXPECT_EQ(Count_Division_Teams(1), 1);
    EXPECT_EQ(Count_League_Teams(1), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), 0);
    char conference[CONFERENCE_NAME_SIZE];
    Get_League_Name(0, conference);
    EXPECT_STREQ(conference, "VFC");
    Get_Division_Name(0, name);
    EXPECT_STREQ(name, "VFC East");

    // Conference 1 emptied while the pages show it: they show conference 0, as its title
    // no longer switches in a league of one conference.
    Make_League(4);
    // The other way round: team 3 is alone in conference 1, so nothing has to move, and only the
    // preference for the conference shown needs correcting.
    Arrange_Divisions({{0, 3}, {4, 1}});
    Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 1);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, 3);
    Script_Dialog(MESSAGE_DIALOG_ID, [](WINDOW_HANDLE m) { Send_Dlg_Item_Message(m, MESSAGE_BUTTON_1, BM_CLICK, 0, 0); });
    With_Editor([](WINDOW_HANDLE d) { Press(d, LEAGUE_ERASE_TEAM); });
    EXPECT_EQ(Count_League_Teams(0), 3);
    EXPECT_EQ(Count_League_Teams(1), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN), 0);
}

TEST_F(League_Editor, EraseAndAddTeams) {
    // The three buttons of the question: erase the players along with the team, move them to the
    // free agents, or cancel, which keeps all 8 teams.
    const struct {
        int button;
        int teams_after;
    } cases[] = {{MESSAGE_BUTTON_1, 7}, {MESSAGE_BUTTON_2, 7}, {MESSAGE_BUTTON_3, 8}};
    for (const auto& c : cases) {
        Make_League(8, true);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, 4);
        // The players' IDs are noted before the press, because team and slot numbers no longer
        // lead to them once the team is gone.
        std::vector<int> ids;
        for (int slot = 0; slot < Get_Number_Of_Players(4); ++slot)
            ids.push_back(Get_Player_ID(4, (INDEX)slot));
        std::string erased = Team_String(4, TEAM_NICKNAME);
        std::string seen;
        // The texts are gathered into one string inside the script, as the question's window no
        // longer exists when With_Editor returns.
        Script_Dialog(MESSAGE_DIALOG_ID, [&](WINDOW_HANDLE m) {
            char caption[64] = "";
            Get_Window_Text(m, caption, (int)sizeof caption);
            seen = std::string(caption) + "|" + Text(m, MESSAGE_TEXT) + "|" + Text(m, MESSAGE_BUTTON_1) + "|" +
                   Text(m, MESSAGE_BUTTON_2) + "|" + Text(m, MESSAGE_BUTTON_3);
            Send_Dlg_Item_Message(m, c.button, BM_CLICK, 0, 0);
        });
        With_Editor([](WINDOW_HANDLE d) { Press(d, LEAGUE_ERASE_TEAM); });
        EXPECT_EQ(seen, "Erase Team|Would you like to erase all the team's players?|Erase Players|Move to Free Agent "
                        "List|Cancel");
        EXPECT_EQ(Get_Number_Of_Teams(), c.teams_after) << c.button;
        // His players are gone, free agents (the pool keeps the best hundred) or still his.
        int free = 0;
        for (int slot = 0; slot < Get_Number_Of_Players(FREE_AGENT_TEAM); ++slot)
            free += std::count(ids.begin(), ids.end(), Get_Player_ID(FREE_AGENT_TEAM, (INDEX)slot));
        // When the players are moved, more than half of them must turn up among the free agents.
        // Not all can be demanded, because the pool drops those below its best hundred.
        if (c.button == MESSAGE_BUTTON_2)
            EXPECT_GT(free, (int)ids.size() / 2);
        else
            EXPECT_EQ(free, 0) << c.button;
        // The nickname is searched for in the whole league, since a team number says nothing here:
        // after an erasure another team may have taken number 4.
        bool still_there = false;
        for (int team = 0; team < Get_Number_Of_Teams(); ++team)
            still_there = still_there || Team_String(team, TEAM_NICKNAME) == erased;
        EXPECT_EQ(still_there, c.button == MESSAGE_BUTTON_3);
    }

    // Adding: a new team to edit, up to 36.
    Make_League(8);
    With_Editor([](WINDOW_HANDLE d) {
        Press(d, LEAGUE_ADD_TEAM);
        EXPECT_EQ(Text(d, LEAGUE_TEAM_NICKNAME), "Team]");
    });
    EXPECT_EQ(Get_Number_Of_Teams(), 9);
    // At 36 the league is full. The press must leave the number of teams alone and explain itself
    // in a single box.
    Make_League(36);
    With_Editor([](WINDOW_HANDLE d) { Press(d, LEAGUE_ADD_TEAM); });
    EXPECT_EQ(Get_Number_Of_Teams(), 36);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Add Team Failed");
    EXPECT_EQ(Boxes()[0].text, "Cannot exceed 36 teams in database");
}

// A new club joins the division with the fewest clubs (the lowest on a tie), shown there
// with the counts, and Done schedules it; where no division has room the editor refuses it
// and takes it out again.
TEST_F(League_Editor, AddedTeamJoinsTheSmallestDivision) {
    Make_League(32);
    // Division 1 is the smallest with 3 clubs and takes the first addition. Then divisions 0 to 6
    // all have 4, and the tie goes to the lowest, division 0. That gives 5, 4, 4, 4, 4, 4, 4 and
    // 5, or 34 clubs.
    Arrange_Divisions({{0, 4}, {1, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 5}});
    With_Editor([](WINDOW_HANDLE d) {
        Press(d, LEAGUE_ADD_TEAM);
        EXPECT_EQ(Chosen(d, LEAGUE_TEAM_DIVISION), 1);
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[1]), "(4 teams)");
        Press(d, LEAGUE_ADD_TEAM);
        EXPECT_EQ(Chosen(d, LEAGUE_TEAM_DIVISION), 0);
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[0]), "(5 teams)");
    });
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(Get_Number_Of_Teams(), 34);
    const int clubs[8] = {5, 4, 4, 4, 4, 4, 4, 5};
    for (int division = 0; division < 8; ++division)
        EXPECT_EQ(Count_Division_Teams(division), clubs[division]) << division;
    // Home and away games must add up to a full season of 16 for the new clubs as well, which
    // shows that Done made a schedule including them.
    for (int team = 0; team < 34; ++team)
        EXPECT_EQ(Count_Team_Home_Games(team) + Count_Team_Away_Games(team), 16) << team;

    // Eighteen clubs, all in the first conference.
    Make_League(18);
    // The divisions have 6 clubs each and room for more, but conference 0 already has its 18. The
    // club is taken out again, so both the count shown and the number of teams must be as before.
    Arrange_Divisions({{0, 6}, {1, 6}, {2, 6}});
    With_Editor([](WINDOW_HANDLE d) {
        Press(d, LEAGUE_ADD_TEAM);
        EXPECT_EQ(Text(d, LEAGUE_DIVISION_COUNT_IDS[0]), "(6 teams)");
    });
    EXPECT_EQ(Get_Number_Of_Teams(), 18);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Illegal Conference");
    EXPECT_EQ(Boxes()[0].text, "No conference may have more than 18 teams.");
}

// Done needs two teams; a league without any shows empty, disabled team fields.
TEST_F(League_Editor, DoneNeedsTwoTeams) {
    Make_League(2);
    // One script is needed for each of the two erasures below, and both have to be registered
    // before the editor opens.
    Script_Dialog(MESSAGE_DIALOG_ID, [](WINDOW_HANDLE m) { Send_Dlg_Item_Message(m, MESSAGE_BUTTON_1, BM_CLICK, 0, 0); });
    Script_Dialog(MESSAGE_DIALOG_ID, [](WINDOW_HANDLE m) { Send_Dlg_Item_Message(m, MESSAGE_BUTTON_1, BM_CLICK, 0, 0); });
    With_Editor([](WINDOW_HANDLE d) {
        // The steps go from 2 teams down to 1 and 0, with Done refused at each, and then back up
        // to 2, where it works. The two refusals account for the two boxes counted afterwards. The
        // editor must remain usable with no team at all, as adding is then the only way out.
        Press(d, LEAGUE_ERASE_TEAM);
        Press(d, LEAGUE_DONE);
        EXPECT_TRUE(Still_Open(d));
        Press(d, LEAGUE_ERASE_TEAM);
        EXPECT_EQ(Get_Number_Of_Teams(), 0);
        EXPECT_EQ(Text(d, LEAGUE_TEAM_HOME), "");
        EXPECT_FALSE(Enabled(d, LEAGUE_TEAM_HOME));
        EXPECT_FALSE(Enabled(d, LEAGUE_TEAM_CASH));
        EXPECT_FALSE(Enabled(d, LEAGUE_ERASE_TEAM));
        Press(d, LEAGUE_DONE);
        EXPECT_TRUE(Still_Open(d));
        Press(d, LEAGUE_ADD_TEAM);
        Press(d, LEAGUE_ADD_TEAM);
        Press(d, LEAGUE_DONE);
        EXPECT_FALSE(Still_Open(d));
    });
    std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    for (const Box& box : boxes) {
        EXPECT_EQ(box.caption, "Invalid League");
        EXPECT_EQ(box.text, "There must always be at least two teams. You must create one or more teams in order to "
                            "leave the League Editor.");
    }
    EXPECT_EQ(Get_Number_Of_Teams(), 2);
}

// Clubs added grow the coming draft's class to the size of a class made for the league
// they make, so a league of 26 grown to 36 drafts every pick of its seven rounds; a class
// the end of the regular season replaces anyway (none yet, or a small league's) is left
// alone.
TEST_F(League_Editor, AddedClubsGrowTheComingDraftClass) {
    for (const char* file : {"Input/DraftTalent.txt", "Input/DraftStrategy.txt"}) {
        std::filesystem::create_directories("Input");
        std::filesystem::copy_file(std::filesystem::path(REVIZ_GAME_DIR) / file, file);
    }
    // The pool grows to the size a class would have in the larger league: 236 prospects for 26
    // teams, 255 for 28 and 291 for 36. Where no class exists, adding teams must not create one,
    // and the small league's 100 stay 100.
    const struct {
        int teams, added;
        bool class_made, season_over;
        int pool_before, pool_after;
    } cases[] = {
        {26, 10, true, false, 236, 291},  // a new game's class, at week 0
        {26, 2, true, true, 236, 255},    // the class of a season played to its champion
        {26, 10, false, false, 0, 0},     // none yet: made at the season's end, for 36
        {11, 1, true, false, 100, 100},   // small: made again at the season's end
    };
    for (const auto& c : cases) {
        std::string at = std::to_string(c.teams) + "+" + std::to_string(c.added);
        Fixture_Options options;
        options.teams = c.teams;
        options.start_year = 2021;
        ASSERT_TRUE(Build_Fixture_League(options));
        // Empties the pool, so the case without a class really starts at 0 whatever an earlier
        // case or the fixture has left there.
        Clear_Draft_Pool();
        if (c.class_made)
            Setup_College_Draft();
        // The season counts as over when its champion is known, so a week in the playoffs is not
        // enough and the champion's slot is filled too.
        if (c.season_over) {
            Set_User_Preference(PREFERENCE_WEEK_INDEX, Get_First_Playoff_Week() + 3);
            Set_Playoff_Team(CHAMPION_SLOT, 3);
        }
        ASSERT_EQ(Get_Draft_Pool_Size(), c.pool_before) << at;
        Clear_Headless_Messages();
        // The teams are added by the editor's own function without opening the dialog. A negative
        // result would mean that a team was refused.
        for (int n = 0; n < c.added; ++n)
            ASSERT_GE(Add_Editor_Team(), 0) << at;
        EXPECT_EQ(Get_Draft_Pool_Size(), c.pool_after) << at;
        EXPECT_TRUE(Boxes().empty()) << at;
    }

    // The grown league's draft: every one of its 36 x 7 picks finds a prospect.
    Fixture_Options options;
    options.teams = 26;
    options.start_year = 2021;
    ASSERT_TRUE(Build_Fixture_League(options));
    // The class is made while the league has 26 teams, 236 prospects in all. The 36 teams will
    // make 36 x 7 = 252 picks, so without growing the pool would run dry before the draft ends.
    Setup_College_Draft();
    for (int n = 0; n < 10; ++n)
        ASSERT_GE(Add_Editor_Team(), 0);
    ASSERT_EQ(Get_Number_Of_Teams(), 36);
    // Puts the league at the draft: season index 1 in the offseason, the strategy file read, team
    // numbers as the draft order, and round and pick at their first values, which count from zero.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, OFFSEASON_WEEK);
    Read_Draft_Strategy_File();
    for (int team = 0; team < 36; ++team)
        Set_Draft_Order_Team(team, team);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    Clear_Headless_Messages();
    // The last pick would set up the next season: the draft is followed to it.
    for (int pick = 0; pick < 36 * DRAFT_ROUNDS - 1; ++pick) {
        // Checked ahead of each pick, with the pick's number in the message, so a pool that runs
        // empty is reported at the pick where it happens.
        ASSERT_GT(Get_Draft_Pool_Size(), 0) << "pick " << pick + 1;
        Make_Next_Draft_Pick();
    }
    // After 251 picks six full rounds and 35 picks of the seventh are done, as 6 x 36 + 35 = 251.
    // Counted from zero that is round 6, pick 35: the one pick left over.
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_ROUND), DRAFT_ROUNDS - 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_DRAFT_PICK), 35);
    EXPECT_GT(Get_Draft_Pool_Size(), 0) << "the last pick has prospects to choose from";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(League_Editor, OpeningWarningsAndTheEnabling) {
    // During a season, and outside Commissioner Mode (Yes turns it on).
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    // The answers are used in the order they were queued: OK goes to the notice about the running
    // season, Yes to the question about Commissioner Mode, which turns the mode on.
    Queue_Message_Box_Answer(IDOK);
    Queue_Message_Box_Answer(IDYES);
    With_Editor([](WINDOW_HANDLE) {});
    std::vector<Box> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "League Editing Disabled");
    EXPECT_EQ(boxes[0].text, "You cannot add or remove teams while a season is in progress.\n\nPlease wait until the "
                             "end of the season to add, move, or remove teams.");
    EXPECT_EQ(boxes[1].caption, "Team Editing Disabled");
    EXPECT_EQ(boxes[1].text, "Certain aspects of the League Editor are disabled unless you are in Commmissioner "
                             "Mode.\n\nWould you like to turn on Commissioner Mode now?");
    EXPECT_EQ(Get_User_Preference(PREFERENCE_COMMISSIONER_MODE), 1);

    // Commissioner Mode, the point of the season and the team's control.
    struct Case {
        bool commissioner;
        int week;
        bool over;   // the champion is known
        bool human;
        // Each flag stands for a group of controls. The structure needs Commissioner Mode and
        // either week 0 or a finished season; the wild cards stay open during the season too but
        // close in the playoffs until the champion is known; the economy needs just the mode; and
        // the manager's name needs the mode and a human team.
        bool structure, wild_cards, economy, gm_name;
    };
    const int playoffs = Get_First_Playoff_Week();
    const Case cases[] = {
        {true, 0, false, true, true, true, true, true},      {true, 0, false, false, true, true, true, false},
        {true, 5, false, true, false, true, true, true},     {true, playoffs, false, false, false, false, true, false},
        {true, playoffs + 3, true, true, true, true, true, true},
        {false, 0, false, true, false, false, false, false}, {false, 5, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        Make_League(32);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, c.commissioner);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        if (c.over)
            Set_Playoff_Team(CHAMPION_SLOT, 3);
        Set_Team_Stat(0, TEAM_CONTROL, c.human ? CONTROL_HUMAN : CONTROL_COMPUTER);
        // The answers have to match the boxes exactly. The season notice comes up from week 1
        // until the champion is known, and the mode question whenever Commissioner Mode is off. An
        // answer without its box would be left for a later one.
        if (c.week != 0 && !c.over)
            Queue_Message_Box_Answer(IDOK);
        if (!c.commissioner)
            Queue_Message_Box_Answer(IDNO);
        With_Editor([&](WINDOW_HANDLE d) {
            // Names the case in failure messages as mode, week and control, for example "1/5/1".
            std::string at = std::to_string(c.commissioner) + "/" + std::to_string(c.week) + "/" + std::to_string(c.human);
            for (int id : {LEAGUE_SEASON_GAMES, LEAGUE_TEAM_HOME, LEAGUE_TEAM_NICKNAME, LEAGUE_TEAM_DIVISION,
                           LEAGUE_ERASE_TEAM, LEAGUE_ADD_TEAM})
                EXPECT_EQ(Enabled(d, id), c.structure) << at << " " << id;
            EXPECT_EQ(Enabled(d, LEAGUE_WILD_CARDS), c.wild_cards) << at;
            for (int id : {LEAGUE_SALARY_CAP, LEAGUE_OVERTIME_RULES, LEAGUE_TEAM_CASH, LEAGUE_TEAM_HUMAN,
                           LEAGUE_CONFERENCE_0, LEAGUE_CURRENT_DATE})
                EXPECT_EQ(Enabled(d, id), c.economy) << at << " " << id;
            EXPECT_EQ(Enabled(d, LEAGUE_TEAM_GM_NAME), c.gm_name) << at;
            // These controls stay enabled in all the cases, even without Commissioner Mode.
            for (int id : {LEAGUE_TEAM_ABBREVIATION, TEAM_SELECTOR_ID, LEAGUE_ALL_HUMAN, LEAGUE_ALL_CPU, LEAGUE_REFRESH,
                           LEAGUE_HELP, LEAGUE_DONE})
                EXPECT_TRUE(Enabled(d, id)) << at << " " << id;
        });
    }
    With_Editor([](WINDOW_HANDLE d) { Press(d, LEAGUE_HELP); });
    const auto& opened = Get_Recorded_Shell_Opens();
    // Recording began in SetUp, so a single entry also shows that none of the openings before
    // asked for a page.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("Help/leagueeditor.htm"), std::string::npos) << opened[0];
}
}  // namespace
