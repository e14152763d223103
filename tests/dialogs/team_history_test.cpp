// A league grown by its own history: a league of the 1950s played through 1959 and 1960,
// which the AFL's eight clubs and Dallas join for 1960 and Minnesota for 1961, with a club
// the League Editor adds after 1960's final. Each club's Team History, its encyclopedia
// page and the season pages hold the seasons it played, and no others.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/finance_dialogs.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "reports/template_engine.h"
#include "season/season_driver.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/season_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tool_run.h"

namespace {
using dialog_driver::Text;

std::string Name(int team) {
    // Starts empty, so a lookup that writes nothing gives an empty name instead of stray bytes.
    char text[TEXT_BUFFER_SIZE] = "";
    Get_Team_Full_Name(team, text);
    return text;
}

// The page an encyclopedia template gives for the values (KEY_TEAM, KEY_SEASON ...).
std::string Page(const char* name, std::vector<TEMPLATE_PARAM_PAIR> values) {
    // The pairs are filled from the front and their count goes to Evaluate_Template, so a caller
    // must not pass more values than pairs has room for.
    TEMPLATE_PARAMS params{};
    for (size_t i = 0; i < values.size(); ++i)
        params.pairs[i] = values[i];
    std::string out;
    // The template is read from the source tree by its full path, so it need not be among the
    // files SetUp asks for in the game folder.
    Evaluate_Template(Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/HTML_Templates/" + name), params,
                      static_cast<int>(values.size()), &out);
    return out;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class League_Grown : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        game_dir_ = std::make_unique<Scoped_Game_Dir>(std::initializer_list<const char*>{
            "names/first.txt", "names/last.txt", "Input/DraftTalent.txt", "Input/DraftStrategy.txt",
            "playbooks/4-3.dpb", "playbooks/3-4.dpb"});
        window_ = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
    }
    // Undoes SetUp in reverse: the brushes, the window, the game folder, and the base fixture
    // last.
    void TearDown() override {
        Delete_Dialog_Brushes();
        window_.reset();
        game_dir_.reset();
        Window_Test::TearDown();
    }
    // The History dialog of the club: its lines and its four averages.
    std::vector<std::string> History(int team) {
        std::vector<std::string> seen;
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, team);
        // The script must be registered before Do_Dialog, which runs it while the dialog is open;
        // seen is still alive then, so capturing it by reference holds.
        Script_Dialog(HISTORY_DIALOG_ID, [&seen](WINDOW_HANDLE d) {
            int lines = static_cast<int>(Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < lines; ++i) {
                char line[256] = "";
                Send_Dlg_Item_Message(d, HISTORY_LIST, LB_GETTEXT, i, (LPARAM)line);
                seen.push_back(line);
            }
            // The averages follow the season lines, so the result has one entry for each season
            // plus four: attendance, profit, record and rank, in that order.
            for (int id : {HISTORY_ATTENDANCE, HISTORY_PROFIT, HISTORY_RECORD, HISTORY_RANK})
                seen.push_back(Text(d, id));
            // OK ends the dialog, which is what makes Do_Dialog return the 1 expected below.
            Send_Message(d, WM_COMMAND, Make_WParam(IDOK, BN_CLICKED), 0);
        });
        EXPECT_EQ(Do_Dialog(nullptr, HISTORY_DIALOG_ID, 0), 1);
        return seen;
    }
    std::unique_ptr<Scoped_Game_Dir> game_dir_;
    std::unique_ptr<Scoped_Main_Window> window_;
};
}  // namespace

TEST_F(League_Grown, EachClubsHistoryHoldsTheSeasonsItPlayed) {
    Make_Season_League(12, 1959);
    Merge_Into_One_Conference();
    Set_League_Abbreviation(0, "NFL");
    Install_Quick_Engine();
    // The names are kept before any play, while the league holds only its first twelve clubs;
    // later the clubs are looked up by name, so the test does not lean on team numbers staying the
    // same as the league grows.
    std::vector<std::string> founders;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        founders.push_back(Name(team));
    // Season 1 is 1960. Playing on to its week zero first matters: the wait for a finished season
    // just below would otherwise stop at the end of 1959.
    Play_Until([] { return At_Week_Zero_Of(1); });
    // The League Editor adds a club once 1960's final is played.
    Play_Until([] { return Season_Is_Over() != 0; });
    // The tool works on files, so the league goes out to final.brx, through the edit and back in
    // from edited.brx. Success is 0 for Save_Game and for the tool, but 1 for Load_Game.
    ASSERT_EQ(Save_Game("final.brx", nullptr), 0);
    Tool_Run_Result run = Run_Tool("edit-league final.brx --add 1 --out edited.brx");
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_EQ(Load_Game("edited.brx"), 1);
    // Season 2 is 1961. Reaching its week zero brings Minnesota in, with no 1961 game behind any
    // club's record yet.
    Play_Until([] { return At_Week_Zero_Of(2); });

    const int oakland = Get_Team_From_Full_Name("Oakland Raiders"), dallas = Get_Team_From_Full_Name("Dallas Cowboys"),
              minnesota = Get_Team_From_Full_Name("Minnesota Vikings"), founder = Get_Team_From_Full_Name(founders[0].c_str());
    int added = NO_TEAM;
    // The added club is known by its name, which begins with "[Empty"; rfind from position 0
    // matches only at the start of the name.
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        if (Name(team).rfind("[Empty", 0) == 0)
            added = team;
    ASSERT_GE(oakland, 0);
    ASSERT_GE(dallas, 0);
    ASSERT_GE(minnesota, 0);
    ASSERT_GE(founder, 0);
    ASSERT_NE(added, NO_TEAM);

    // Team History: a line for each season the club played, the averages over them.
    const std::vector<std::string> founder_history = History(founder);
    // Two seasons, 1959 and 1960, plus the four averages make 6 entries.
    ASSERT_EQ(founder_history.size(), 6u);
    EXPECT_EQ(founder_history[0].substr(0, 5), "1959\t");
    EXPECT_EQ(founder_history[1].substr(0, 5), "1960\t");
    const std::vector<std::string> oakland_history = History(oakland);
    // One season, 1960, plus the four averages make 5 entries, so the record average sits at index
    // 3: one line, then attendance, then profit.
    ASSERT_EQ(oakland_history.size(), 5u);
    EXPECT_EQ(oakland_history[0].substr(0, 5), "1960\t");
    EXPECT_EQ(oakland_history[3], "Record: " + std::to_string(Get_Team_Yearly_Char(oakland, 1, YEARLY_WINS)) + "-" +
                                      std::to_string(Get_Team_Yearly_Char(oakland, 1, YEARLY_LOSSES)))
        << "its one season's record is its average";
    // Neither club has finished a season, so the list is empty and the averages have nothing to
    // divide; they read n/a instead of zero.
    for (int team : {minnesota, added}) {
        const std::vector<std::string> none = {"Attendance: n/a", "Profit: n/a", "Record: n/a", "Rank: n/a"};
        EXPECT_EQ(History(team), none) << Name(team);
    }

    // The season pages list the clubs of their season; the club pages their seasons.
    const std::string season_1959 = Page("SeasonSummary.template", {{KEY_SEASON, 2}});
    const std::string season_1960 = Page("SeasonSummary.template", {{KEY_SEASON, 1}});
    // The angle brackets around the name make the match cover the whole text of an HTML element,
    // so a mention inside a longer text does not count.
    for (const std::string& club : founders) {
        EXPECT_TRUE(Contains(season_1959, ">" + club + "<")) << club;
        EXPECT_TRUE(Contains(season_1960, ">" + club + "<")) << club;
    }
    for (int team : {oakland, dallas, minnesota, added})
        EXPECT_FALSE(Contains(season_1959, ">" + Name(team) + "<")) << Name(team);
    EXPECT_TRUE(Contains(season_1960, ">Oakland Raiders<"));
    EXPECT_TRUE(Contains(season_1960, ">Dallas Cowboys<"));
    for (int team : {minnesota, added})
        EXPECT_FALSE(Contains(season_1960, ">" + Name(team) + "<")) << Name(team);
    // The club page also lists the season under way, so Oakland shows 1961 beside 1960, but not
    // the 1959 it never played.
    const std::string oakland_page = Page("TeamSummary.template", {{KEY_TEAM, oakland}});
    EXPECT_TRUE(Contains(oakland_page, "<td>1961</td>"));
    EXPECT_TRUE(Contains(oakland_page, "<td>1960</td>"));
    EXPECT_FALSE(Contains(oakland_page, "<td>1959</td>"));
    // The club joined after 1960's final, while 1960 was still the current season; that must not
    // give it a 1960 row.
    EXPECT_FALSE(Contains(Page("TeamSummary.template", {{KEY_TEAM, added}}), "<td>1960</td>"));
}
