// The Advanced Tools dialog on a fixture league in a scratch folder, through its real
// buttons: which close it, the reports of the quick tools, that the buttons change the
// league exactly as their routines do, the database question, the special tool of test
// builds and the ratings export's question and report.
#include <gtest/gtest.h>

#include "dialogs/advanced_tools.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/message_dialog.h"
#include "dialogs/player_list.h"
#include "frontoffice/depth_chart.h"
#include "import/database_builder.h"
#include "import/playbook_import.h"
#include "import/ratings_file.h"
#include "league/advanced_tools.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/shell_open.h"
#include "players/draft_setup.h"
#include "players/salaries.h"
#include "reports/ratings_export.h"
#include "setup/new_game.h"
#include "shell/debug_log.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
namespace fs = std::filesystem;
constexpr const char* EXPORT_PATH = "Output/Ratings/2019_Player_Ratings.csv";

void Press(WINDOW_HANDLE d, int id) { Send_Message(d, WM_COMMAND, Make_WParam(id, BN_CLICKED), 0); }

bool Still_Open(WINDOW_HANDLE d) { return Is_Window(d) && Is_Window_Visible(d); }

std::vector<unsigned char> Snapshot() {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&Universe);
    return {bytes, bytes + sizeof Universe};
}

std::string Text_Of(WINDOW_HANDLE d, int id) {
    char text[1024] = "";
    Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
    return text;
}

// What a three-button question showed, and the button the script pressed.
struct Question {
    std::string caption, text, buttons[3];
};

void Answer_Question(Question* seen, int button) {
    Script_Dialog(MESSAGE_DIALOG_ID, [seen, button](WINDOW_HANDLE m) {
        char caption[256] = "";
        Get_Window_Text(m, caption, (int)sizeof caption);
        seen->caption = caption;
        seen->text = Text_Of(m, MESSAGE_TEXT);
        for (int b = 0; b < 3; ++b)
            seen->buttons[b] = Text_Of(m, MESSAGE_BUTTON_1 + b);
        Send_Dlg_Item_Message(m, button, BM_CLICK, 0, 0);
    });
}

// The game finds its files without regard to letter case ("databases" is "Databases").
bool Game_File_Exists(const std::string& path) {
    FILE* file = Open_Game_File(path.c_str(), "rb");
    if (file)
        std::fclose(file);
    return file != nullptr;
}

// A game folder at the path: the game's seed database, cities, names and playbooks, and
// the fixture statistics files (of 2018) as those of 2019 and 2020.
void Lay_Out_Game_Folder(const fs::path& at) {
    fs::path game(REVIZ_GAME_DIR);
    fs::create_directories(at / "Output");
    for (const char* part : {"Cities.txt", "Databases", "names", "playbooks", "Input"})
        fs::copy(game / part, at / part, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::path seed(BUILDER_SEED_DATABASE);
    fs::create_directories(at / seed.parent_path());
    fs::copy_file(game / seed, at / seed, fs::copy_options::overwrite_existing);
    fs::path stats = fs::path(REVIZ_SOURCE_DIR) / "tests/data/import/Input/Stats";
    for (int year : {2019, 2020}) {
        for (const auto& entry : fs::directory_iterator(stats)) {
            std::string name = entry.path().filename().string();
            if (name.rfind("2018_", 0) == 0)
                name = std::to_string(year) + name.substr(4);
            fs::copy_file(entry.path(), at / "Input/Stats" / name, fs::copy_options::overwrite_existing);
        }
    }
    fs::copy_file(at / "Input/Stats/Leagues/2019_league.csv", at / "Input/Stats/Leagues/2020_league.csv",
                  fs::copy_options::overwrite_existing);
}

// A file's bytes, found as the game finds it; "" when there is none.
std::string Read_Game_File(const std::string& path) {
    FILE* file = Open_Game_File(path.c_str(), "rb");
    std::string bytes;
    if (!file)
        return bytes;
    char buffer[65536];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
}

int Count_Lines(const std::string& path) {
    std::string text = Read_Whole_File(path);
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

class Advanced_Tools : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Make_League();
        // The back buffer makes questions the game's own three-button dialog.
        window_ = std::make_unique<Scoped_Main_Window>(1008, 617);
        Create_Dialog_Brushes();
        Override_Build_Tag("    ");
        Clear_Headless_Messages();
        Start_Recording_Shell_Opens();
        Clear_Recorded_Shell_Opens();
    }
    void TearDown() override {
        Stop_Recording_Shell_Opens();
        Override_Build_Tag(BUILD_TAG_AT_START.c_str());
        Delete_Dialog_Brushes();
        window_.reset();
        Window_Test::TearDown();
    }
    // The same league every time: eight teams with rosters, in the first week of 2019.
    static void Make_League() {
        Fixture_Options options;
        options.teams = 8;
        ASSERT_TRUE(Build_Fixture_League(options));
    }
    // Opens the dialog, runs the script in it and presses Done when it is still open;
    // true when the script left it open.
    bool With_Dialog(const std::function<void(WINDOW_HANDLE)>& script) {
        bool open = false;
        Script_Dialog(ADVANCED_TOOLS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            script(d);
            open = Still_Open(d);
            if (open)
                Press(d, ADVANCED_DONE);
        });
        EXPECT_EQ(Do_Dialog(nullptr, ADVANCED_TOOLS_DIALOG_ID, 0), 1);
        return open;
    }
    bool Press_Button(int id) {
        return With_Dialog([id](WINDOW_HANDLE d) { Press(d, id); });
    }
    static inline const std::string BUILD_TAG_AT_START = BUILD_TAG;
    Logged_Lines log_;   // the scratch working folder, and what the game logged
    std::unique_ptr<Scoped_Main_Window> window_;
};

TEST_F(Advanced_Tools, ButtonsCloseTheDialogOrLeaveItOpen) {
    const struct {
        int id;
        bool closes;
    } cases[] = {
        {ADVANCED_IMPORT_PLAYBOOKS, true},  {ADVANCED_FILL_DRAFT_POOL, true}, {ADVANCED_RECALCULATE_CONTRACTS, true},
        {ADVANCED_BALANCE_PAYROLLS, true},  {ADVANCED_CLEAR_OUTPUT, false},   {ADVANCED_CLEAR_LEADERS, false},
        {ADVANCED_CLEAR_INJURIES, false},   {ADVANCED_EXPORT_RATINGS, false}, {ADVANCED_LOAD_RATINGS, false},
        {ADVANCED_CALIBRATE_RATINGS, false}, {ADVANCED_SORT_ALL_TEAMS, false}, {ADVANCED_ENCYCLOPEDIA, false},
        {ADVANCED_DONE, true},              {ADVANCED_HELP, false},
    };
    Set_User_Preference(PREFERENCE_LIST_POSITION, ALL_POSITIONS);
    for (const auto& c : cases) {
        if (c.id == ADVANCED_ENCYCLOPEDIA)
            Script_Dialog(182, [](WINDOW_HANDLE e) { End_Dialog(e, 1); });
        EXPECT_EQ(Press_Button(c.id), !c.closes) << c.id;
    }
    EXPECT_FALSE(With_Dialog([](WINDOW_HANDLE d) { Press_Dialog_Key(d, VK_ESCAPE); })) << "Escape is Done";
    const auto& opened = Get_Recorded_Shell_Opens();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("Help/advanced.htm"), std::string::npos) << opened[0];
}

// The encyclopedia's dialog opens over this one, which is there again once it closes.
TEST_F(Advanced_Tools, EncyclopediaOpensOverTheDialog) {
    WINDOW_HANDLE tools = nullptr, owner = nullptr;
    Script_Dialog(182, [&owner](WINDOW_HANDLE e) {
        owner = Get_Parent(e);
        End_Dialog(e, 1);
    });
    EXPECT_TRUE(With_Dialog([&tools](WINDOW_HANDLE d) {
        tools = d;
        Press(d, ADVANCED_ENCYCLOPEDIA);
    }));
    EXPECT_EQ(owner, tools);
    EXPECT_EQ(Get_Opened_Dialogs().back(), 182);
}

TEST_F(Advanced_Tools, ClearInjuriesCountsThePlayersHealed) {
    For_Each_Valid_Player([](TNUM t, INDEX s) { Set_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT, 0); });
    // Twelve players out (two of them free agents), two with an injury on record and no weeks out.
    for (int k = 0; k < 14; ++k) {
        TNUM team = k < 10 ? (TNUM)(k % 8) : FREE_AGENT_TEAM;
        INDEX slot = (INDEX)(k < 10 ? k : k - 10);
        ASSERT_TRUE(Is_Valid_Player(team, slot));
        Set_Player_Vital_Stat(team, slot, VITAL_INJURY, 3 + k);
        Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT, k < 12 ? k + 1 : 0);
    }
    EXPECT_TRUE(Press_Button(ADVANCED_CLEAR_INJURIES));
    EXPECT_TRUE(Press_Button(ADVANCED_CLEAR_INJURIES));
    const auto& shown = Get_Headless_Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].caption, "Clear Injuries");
    EXPECT_EQ(shown[0].text, "Injuries removed for 12 players.");
    EXPECT_EQ(shown[1].caption, "Clear Injuries");
    EXPECT_EQ(shown[1].text, "No injured players were found.");
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 3, VITAL_INJURY), 16) << "the injury stays on record";
}

// The output folder loses its files, not its sub-folder; the all-time leaders are the last
// 98,280 bytes of the league and nothing else is touched.
TEST_F(Advanced_Tools, ClearOutputFolderAndAllTimeLeaders) {
    EXPECT_TRUE(Press_Button(ADVANCED_CLEAR_OUTPUT));   // no folder: nothing said
    fs::create_directories("Output/Ratings");
    Write_Whole_File("Output/Box-01.htm", "box");
    Write_Whole_File("Output/Ratings/2019_Player_Ratings.csv", "csv");
    EXPECT_TRUE(Press_Button(ADVANCED_CLEAR_OUTPUT));
    EXPECT_FALSE(fs::exists("Output/Box-01.htm"));
    EXPECT_EQ(Read_Whole_File("Output/Ratings/2019_Player_Ratings.csv"), "csv");

    std::memset(Universe.all_time_leaders, 0x5A, sizeof Universe.all_time_leaders);
    std::vector<unsigned char> before = Snapshot();
    EXPECT_TRUE(Press_Button(ADVANCED_CLEAR_LEADERS));
    std::vector<unsigned char> after = Snapshot();
    constexpr size_t LEADERS = 98280;
    ASSERT_EQ(sizeof Universe.all_time_leaders, LEADERS);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_TRUE(std::equal(after.begin(), after.end() - LEADERS, before.begin()));
    EXPECT_EQ(std::count(after.end() - LEADERS, after.end(), 0), (long)LEADERS);
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

// Each of these buttons changes the league exactly as its routine called directly does,
// from the same league and the same random numbers.
TEST_F(Advanced_Tools, ButtonsDoWhatTheirRoutinesDo) {
    // A playbook under a team's nickname, and a ratings file for the season that differs
    // from the league, so that importing and loading change something.
    char nickname[64] = "";
    Get_Team_String(nickname, 2, TEAM_NICKNAME);
    fs::create_directories("playbooks");
    fs::copy_file(fs::path(REVIZ_GAME_DIR) / "playbooks/Smash Mouth.opb", std::string("playbooks/") + nickname + ".opb");
    // Team 0's players by their numbers, every rating 55 and durability 60.
    char ratings_path[128];
    Get_Season_Ratings_Path(2019, ratings_path, (int)sizeof ratings_path);
    std::string ratings = "PlayerID,2019_Team,Number,First,Last,Position\n";
    for (int slot = 0; slot < Get_Number_Of_Players(0); ++slot) {
        ratings += std::to_string(Get_Player_ID(0, (INDEX)slot)) + ",A,B,C,QB,QB";
        for (int r = 0; r < 25; ++r)
            ratings += ",55";
        ratings += ",60\n";
    }
    fs::create_directories(fs::path(ratings_path).parent_path());
    Write_Whole_File(ratings_path, ratings);

    const struct {
        int id;
        void (*routine)();
    } cases[] = {
        {ADVANCED_IMPORT_PLAYBOOKS, [] { Load_Playbooks(1); }},
        {ADVANCED_BALANCE_PAYROLLS, Rescale_Salaries_To_Cap},
        {ADVANCED_RECALCULATE_CONTRACTS, Recalculate_Contracts},
        {ADVANCED_LOAD_RATINGS, [] { Load_Season_Player_Ratings(1); Fill_Missing_Player_Ratings(); }},
        {ADVANCED_SORT_ALL_TEAMS, [] { Auto_Set_All_Depth_Charts(0); }},
        {ADVANCED_FILL_DRAFT_POOL, Setup_College_Draft},
        {ADVANCED_CALIBRATE_RATINGS, Recenter_League_Ratings},
    };
    for (const auto& c : cases) {
        Make_League();
        std::vector<unsigned char> fresh = Snapshot();
        Seed_Random_Number(2024);
        int progress_windows = Get_Headless_Progress().opened_count;
        Press_Button(c.id);
        std::vector<unsigned char> pressed = Snapshot();
        if (c.id == ADVANCED_RECALCULATE_CONTRACTS) {
            const Headless_Progress& progress = Get_Headless_Progress();
            EXPECT_EQ(progress.opened_count, progress_windows + 1);
            EXPECT_EQ(progress.caption, "Calculating Player Contracts");
            EXPECT_EQ(progress.total, 10);
            EXPECT_FALSE(progress.open);
        }
        Make_League();
        Seed_Random_Number(2024);
        c.routine();
        EXPECT_TRUE(pressed == Snapshot()) << c.id;
        EXPECT_FALSE(pressed == fresh) << c.id << " changed nothing";
    }
}

// The database question: Cancel leaves the dialog open; the first button closes it and
// builds the league's season. The modern database button builds 2020 and sorts the depth
// charts. Both in a game folder holding those seasons' statistics files.
TEST_F(Advanced_Tools, DatabasesAreBuiltFromTheStatisticsFiles) {
    Lay_Out_Game_Folder(".");
    Make_League();
    ASSERT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2019);
    // The game folder may already hold a 2019 database; a build replaces it.
    const std::string shipped = Read_Game_File("databases/universe-2019.dat");

    const struct {
        int button;
        bool closes;
    } answers[] = {{MESSAGE_BUTTON_3, false}, {MESSAGE_BUTTON_1, true}};
    for (const auto& a : answers) {
        Question seen;
        Answer_Question(&seen, a.button);
        EXPECT_EQ(Press_Button(ADVANCED_HISTORICAL_DATABASE), !a.closes);
        EXPECT_EQ(seen.caption, "Create Historical Database");
        EXPECT_EQ(seen.text, "This will create the 2019 database.\n\n(To create a different season, start a New Game in "
                             "that year.)");
        EXPECT_EQ(seen.buttons[0], "Create 2019 Database");
        EXPECT_EQ(seen.buttons[1], "Create All Historical Databases");
        EXPECT_EQ(seen.buttons[2], "Cancel");
        EXPECT_EQ(Read_Game_File("databases/universe-2019.dat") != shipped, a.closes);
    }
    EXPECT_EQ(Get_Last_Build_Report().year, 2019);

    // The modern database, its depth charts sorted: sorting them again changes nothing.
    EXPECT_FALSE(Press_Button(ADVANCED_MODERN_DATABASE));
    EXPECT_TRUE(Game_File_Exists("databases/universe-2020.dat"));
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2020);
    std::vector<unsigned char> built = Snapshot();
    Auto_Set_All_Depth_Charts(0);
    EXPECT_TRUE(built == Snapshot());
}

TEST_F(Advanced_Tools, SpecialToolOnlyInTestBuilds) {
    const struct {
        const char* tag;
        bool present;
    } cases[] = {{"    ", false}, {"XBET", false}, {"BETA", true}, {"test", true}, {"Tool", true}};
    for (const auto& c : cases) {
        Override_Build_Tag(c.tag);
        With_Dialog([&c](WINDOW_HANDLE d) {
            WINDOW_HANDLE button = Get_Dlg_Item(d, ADVANCED_SPECIAL_TOOL);
            EXPECT_EQ(button != nullptr, c.present) << c.tag;
            if (button) {
                EXPECT_TRUE(Is_Window_Enabled(button)) << c.tag;
                EXPECT_TRUE(Is_Window_Visible(button)) << c.tag;
            } else {
                Press(d, ADVANCED_SPECIAL_TOOL);   // no such command without the button
            }
        });
    }
    EXPECT_TRUE(Get_Headless_Messages().empty());
    log_.Clear();
    Override_Build_Tag("TOOL");

    // Pressed on a 2019 league: the dialog closes and the download runs, which refuses a
    // league that is not a new 2020 game (or, not built, only says so in the log).
    EXPECT_FALSE(Press_Button(ADVANCED_SPECIAL_TOOL));
    bool refused = !Get_Headless_Messages().empty() && Get_Headless_Messages()[0].caption == "Invalid UNIVERSE";
    bool logged = false;
    for (const std::string& line : log_.Messages())
        logged = logged || line.find("statistics download") != std::string::npos;
    EXPECT_TRUE(refused || logged);
}

// The export asks about the position chosen in the player list, with the count it would
// visit, and reports the rows written; every position is exported without asking.
TEST_F(Advanced_Tools, ExportAsksAboutThePositionAndReports) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);   // every visited player gets his row
    int quarterbacks = 0, players = 0;
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team < MAX_LEAGUE_TEAMS && !Is_Active_Team(team))
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Get_Player_ID((TNUM)team, (INDEX)slot) != 0) {
                ++players;
                quarterbacks += Get_Player_Vital_Stat((TNUM)team, (INDEX)slot, VITAL_POSITION) == 0;
            }
    }
    ASSERT_GT(quarterbacks, 0);
    const std::string where = std::string(" Written to \"") + EXPORT_PATH + "\"";
    struct Case {
        int position;
        int button;            // 0: no question
        const char* asked;     // the count and name in the question
        const char* answer_1;  // its first button
        std::string report;    // "" when nothing is written
        int rows;
    };
    const std::string q = std::to_string(quarterbacks), all = std::to_string(players);
    const Case cases[] = {
        {0, MESSAGE_BUTTON_1, "Quarterbacks", "Export Quarterbacks", q + " Quarterbacks" + where, quarterbacks},
        {0, MESSAGE_BUTTON_2, "Quarterbacks", "Export Quarterbacks", all + " Players" + where, players},
        {0, MESSAGE_BUTTON_3, "Quarterbacks", "Export Quarterbacks", "", -1},
        {ALL_POSITIONS, 0, "", "", all + " Players" + where, players},
        {16, MESSAGE_BUTTON_1, "<Error>s", "Export <Error>s", "0 <Error>s" + where, 0},
        {12, MESSAGE_BUTTON_3, "Safetys", "Export Safetys", "", -1},
    };
    for (const Case& c : cases) {
        fs::remove_all("Output");
        Clear_Headless_Messages();
        Set_User_Preference(PREFERENCE_LIST_POSITION, c.position);
        Question seen;
        if (c.button)
            Answer_Question(&seen, c.button);
        EXPECT_TRUE(Press_Button(ADVANCED_EXPORT_RATINGS));
        if (c.button) {
            int count = c.position == 0 ? quarterbacks : c.position == 16 ? 0 : -1;
            std::string expected = " " + std::string(c.asked) + " to \"" + EXPORT_PATH +
                                   "\"\n\n(Use the Sortable Stats Dialog to change the position selected.";
            EXPECT_EQ(seen.caption, "Export Player Ratings");
            if (count >= 0)
                EXPECT_EQ(seen.text, "This will export " + std::to_string(count) + expected) << c.position;
            else
                EXPECT_NE(seen.text.find(expected), std::string::npos) << seen.text;
            EXPECT_EQ(seen.buttons[0], c.answer_1);
            EXPECT_EQ(seen.buttons[1], "Export All Players");
            EXPECT_EQ(seen.buttons[2], "Cancel");
        }
        if (c.report.empty()) {
            EXPECT_FALSE(fs::exists(EXPORT_PATH)) << c.position;
            EXPECT_TRUE(Get_Headless_Messages().empty());
            continue;
        }
        EXPECT_EQ(Count_Lines(EXPORT_PATH), c.rows + 1) << c.position;
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Export Player Ratings");
        EXPECT_EQ(Get_Headless_Messages()[0].text, c.report);
    }
}
}  // namespace
