// The encyclopedia export over the fixture league with small templates of the test's own:
// the page list and its file names, the folders and copies, the overwrite question, and
// pages that cannot be written.
#include "reports/encyclopedia_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "platform/message_codes.h"
#include "reports/export_settings.h"
#include "reports/template_vars.h"
#include "shell/news_page.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
namespace fs = std::filesystem;

// Unset pairs stay zero, so Values() alone stands for a page without parameters.
TEMPLATE_PARAMS Values(int key1 = 0, int value1 = 0, int key2 = 0, int value2 = 0) {
    TEMPLATE_PARAMS p{};
    p.pairs[0] = {key1, value1};
    p.pairs[1] = {key2, value2};
    return p;
}

// Records 0..n-1 hold finished games, the others are cleared.
void Finish_Games(int n) {
    // Clearing first lets a test call this again with a smaller n without games of the earlier
    // call remaining.
    Clear_All_Game_Records();
    for (int g = 0; g < n; ++g) {
        GAME_STRUCTURE* game = Get_Game_Record(g);
        // Visitors come from teams 0 to 15 and hosts from 16 to 31, so no team meets itself; from
        // record 16 on the pairings repeat.
        game->visitor = static_cast<TNUM>(g % 16);
        game->home = static_cast<TNUM>(16 + g % 16);
        game->score[0] = 10;
        game->score[1] = 17;
        game->elapsed = 3600;
    }
}

// The links of every page under the folder, each with whether it reaches a file.
std::vector<std::pair<std::string, bool>> Site_Links(const fs::path& site) {
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& entry : fs::recursive_directory_iterator(site)) {
        if (entry.path().extension() != ".htm")
            continue;
        std::string text = Read_Whole_File(entry.path().string());
        // Finds each href in the raw text, steps over its 6 characters and reads up to the closing
        // quote. The next search starts from the link's own beginning, so no later link is
        // skipped.
        for (size_t at = 0; (at = text.find("href=\"", at)) != std::string::npos;) {
            at += 6;
            std::string link = text.substr(at, text.find('"', at) - at);
            // The pages write links with backslashes. After the exchange the link is resolved from
            // the folder of its page: "..\players\X.htm" on a page in site/teams becomes
            // site/players/X.htm. A link that leads to a folder does not count as reached.
            std::replace(link.begin(), link.end(), '\\', '/');
            fs::path target = (entry.path().parent_path() / link).lexically_normal();
            found.push_back({link, fs::is_regular_file(target)});
        }
    }
    return found;
}

// Gives each test a scratch folder as its current directory, a fresh fixture league with ten
// finished games, and a tiny template for each page kind. Tests then change preferences, templates
// or the output folder and look at the page list or at the files an export leaves.
class Encyclopedia_Export : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Headless_Messages();
        Build_Fixture_League(Fixture_Options{});
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 100);
        Finish_Games(10);
        Set_Export_Folder("site");
        // The folder inside CSS is there to show that the export copies the style files but not
        // subfolders.
        fs::create_directories(dir_.Path() / "HTML_Templates" / "CSS" / "sub");
        for (const char* name : ENCYCLOPEDIA_TEMPLATES)
            Write_Whole_File(dir_.File(std::string("HTML_Templates/") + name), "<p>page</p>");
        Write_Whole_File(dir_.File("HTML_Templates/CSS/default.css"), "body {}");
        fs::create_directories(dir_.Path() / "logos");
        Write_Whole_File(dir_.File("logos/logo1.png"), "png");
    }
    // Message boxes and queued answers are kept outside the fixture, so a leftover would otherwise
    // be counted by the next test.
    void TearDown() override { Clear_Headless_Messages(); }
    // Gives the output names of one template's pages, in the order they are walked; index is the
    // template's place in ENCYCLOPEDIA_TEMPLATES. The counts are taken at the call, so a test must
    // set its preferences and games before it.
    std::vector<std::string> Pages_Of(int index) {
        std::vector<std::string> names;
        struct Context {
            int index;
            std::vector<std::string>* names;
        } context{index, &names};
        For_Each_Encyclopedia_Page(
            Get_Encyclopedia_Counts(),
            [](const ENCYCLOPEDIA_PAGE& page, void* c) {
                Context& ctx = *static_cast<Context*>(c);
                if (page.template_name == ENCYCLOPEDIA_TEMPLATES[ctx.index])
                    ctx.names->push_back(Get_Html_Output_File_Name(page.template_name, page.values));
            },
            &context);
        return names;
    }
    Scoped_Work_Dir dir_;
};

TEST_F(Encyclopedia_Export, PageFileNames) {
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 3);   // 2022
    struct Case {
        const char* template_name;
        TEMPLATE_PARAMS values;
        std::string file;
    } cases[] = {
        {"index.template", Values(), "site/index.htm"},
        {"SeasonSummary.template", Values(KEY_SEASON, 0), "site/Season summary.htm"},
        {"SeasonSummary.template", Values(KEY_SEASON, 2), "site/Season summary 2020.htm"},
        {"SeasonDetail.template", Values(KEY_WEEK, 19), "site/SeasonDetail/Season details week20.htm"},
        {"SeasonDetail.template", Values(KEY_WEEK, 20), "site/SeasonDetail/Season details.htm"},
        {"TeamDetail.template", Values(KEY_TEAM, 0, KEY_SEASON, 1), ""},
        {"LeadersSummary.template", Values(KEY_LEAGUE, 2, KEY_SEASON, -1), "site/NFL Leaders.htm"},
        {"LeadersSummary.template", Values(KEY_LEAGUE, 2, KEY_SEASON, -2), "site/NFL Leaders By Season.htm"},
        {"LeadersDetail.template", Values(KEY_LEAGUE, 2, KEY_SEASON, 1), "site/leagueleaders/NFL Leaders 2021.htm"},
        {"PlayerSummary.template", Values(), "site/Player Summary.htm"},
        {"FilterPlayersPos.template", Values(KEY_POS, 17), "site/SortedPlayers/Offensive Line index.htm"},
        {"FilterPlayersPos.template", Values(KEY_POS, 0), "site/SortedPlayers/Quarterbacks index.htm"},
        {"FilterPlayersName.template", Values(KEY_TYPE, 'Q'), "site/SortedPlayers/Qindex.htm"},
        {"GameExport.template", Values(KEY_GAME, 7), "site/GameDetails/G-22-007.htm"},
        {"Unknown.template", Values(), ""},
    };
    for (const Case& c : cases) {
        std::string name = Get_Html_Output_File_Name(c.template_name, c.values);
        // The team's name comes from the league, so only the ending is compared: " 2021.htm" is 9
        // characters long and must stand at the very end.
        if (c.file.empty() && std::string(c.template_name) == "TeamDetail.template")
            EXPECT_EQ(name.rfind(" 2021.htm"), name.size() - 9) << name;   // the team's season a year back
        else
            EXPECT_EQ(name, c.file) << c.template_name;
    }
}

TEST_F(Encyclopedia_Export, WeekPagesFollowTheWeekIndex) {
    struct Case {
        // The week index is that of the week to come: at 5, weeks 1 to 4 have a page each and the
        // season page makes 5. At 100, the season is over and its 20 weeks and the season page
        // make 21.
        int week;
        std::vector<std::string> last_pages;
        size_t count;
    } cases[] = {
        {0, {}, 0},
        {5, {"site/SeasonDetail/Season details week4.htm", "site/SeasonDetail/Season details.htm"}, 5},
        {100, {"site/SeasonDetail/Season details week20.htm", "site/SeasonDetail/Season details.htm"}, 21},
    };
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        std::vector<std::string> pages = Pages_Of(2);
        ASSERT_EQ(pages.size(), c.count) << c.week;
        // With no pages, end() - 2 would point before the start of the vector.
        if (c.count) {
            EXPECT_EQ(std::vector<std::string>(pages.end() - 2, pages.end()), c.last_pages) << c.week;
        }
    }
}

TEST_F(Encyclopedia_Export, SeasonPagesStopAtAHundredButOlderOnesAreSeen) {
    // Index 105 means 106 seasons, 2019 to 2124, of which only the latest hundred, 2124 back to
    // 2025, get a page.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 105);
    EXPECT_EQ(Pages_Of(1).size(), 100u);
    EXPECT_EQ(Any_Html_Output_Exists(), 0);
    // No export has run, so the folder must be made before the old page can be placed in it.
    fs::create_directories(dir_.Path() / "site");
    // Season index 104 back from 2124 is 2020: beyond the pages written, still looked for.
    Write_Whole_File(dir_.File("site/Season summary 2020.htm"), "old");
    EXPECT_EQ(Any_Html_Output_Exists(), 1);
}

// A page for each game played: none at the start of a season, whatever record the last
// season's final took (its records are cleared, the latest game's record is kept), nor in
// a new league.
TEST_F(Encyclopedia_Export, GamePagesAreThoseOfTheGamesPlayed) {
    struct Case {
        // The second case has no game played but a high latest record, which would bring up pages
        // if the count were taken from that preference.
        int played;
        int latest_record;
        std::vector<std::string> pages;
    } cases[] = {
        {0, 0, {}},
        {0, 268, {}},
        {2, 1, {"site/GameDetails/G-19-000.htm", "site/GameDetails/G-19-001.htm"}},
    };
    for (const Case& c : cases) {
        Finish_Games(c.played);
        Set_User_Preference(PREFERENCE_CURRENT_GAME_RECORD, c.latest_record);
        EXPECT_EQ(Pages_Of(12), c.pages) << c.latest_record;
        // The total is a measure for the progress bar and not the number of pages: it takes in the
        // raw week index of 100, although the weeks give only 21 pages. Two games played make 96 +
        // 3736 + 4 + 2 + 2 + 100 + 1 = 3941.
        EXPECT_EQ(Get_Encyclopedia_Progress_Total(Get_Encyclopedia_Counts()), 3 * 32 + 3736 + 4 + c.played + 2 + 100 + 1)
            << c.latest_record;
    }
}

// With every team in the first conference the leader pages are those of leagues 0 and 1
// (the empty second conference under its own name), none of the whole league's.
TEST_F(Encyclopedia_Export, OneConferenceHasLeaderPagesOfLeaguesZeroAndOne) {
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        Set_Team_Stat(team, TEAM_DIVISION, team % 4);
    Set_League_Abbreviation(0, "ONE");
    Set_League_Abbreviation(1, "TWO");
    ASSERT_EQ(Get_Number_Of_Leagues(), 1);
    // Each league has two summary pages, the one by season first. With two conferences in use
    // there are three leagues, the whole league being the third, and so six pages.
    EXPECT_EQ(Pages_Of(6), (std::vector<std::string>{"site/ONE Leaders By Season.htm", "site/ONE Leaders.htm",
                                                       "site/TWO Leaders By Season.htm", "site/TWO Leaders.htm"}));
    EXPECT_EQ(Pages_Of(7), (std::vector<std::string>{"site/leagueleaders/ONE Leaders 2019.htm",
                                                       "site/leagueleaders/TWO Leaders 2019.htm"}));
}

TEST_F(Encyclopedia_Export, WritesEveryPageFolderAndCopy) {
    // A read-only sheet from an earlier export is replaced.
    fs::create_directories(dir_.Path() / "site" / "Images");
    Write_Whole_File(dir_.File("site/Images/default.css"), "old");
    fs::permissions(dir_.File("site/Images/default.css"), fs::perms::owner_read);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 5);
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1);
    const ENCYCLOPEDIA_RESULT& r = Get_Last_Encyclopedia_Result();
    // Adds up the rosters from team 0 through the free agents, the players who get a page each.
    int players = 0;
    for (int t = 0; t <= FREE_AGENT_TEAM; ++t)
        players += Get_Number_Of_Players(static_cast<TNUM>(t));
    // One count per template, in the order of ENCYCLOPEDIA_TEMPLATES: 5 week pages at week index
    // 5, 32 for lists with a page per team, 26 for the letters and 10 for the finished games.
    const std::vector<int> expected = {1, 1, 5, 32, 32, players, 6, 3, 1, 8, 32, 26, 10};
    EXPECT_EQ(std::vector<int>(r.written, r.written + 13), expected);
    EXPECT_EQ(r.failed, 0);
    // The same sum as in the game pages test, with ten games and a week index of 5: 96 + 3736 + 4
    // + 10 + 2 + 5 + 1 = 3854.
    EXPECT_EQ(r.progress_total, 3 * 32 + 3736 + 4 * 1 + 10 + 2 + 5 + 1);
    for (const char* sub : {"teams", "players", "leagueleaders", "SeasonDetail", "TeamsDetail", "Images",
                            "SortedPlayers", "GameDetails", "logos"})
        EXPECT_TRUE(fs::is_directory(dir_.Path() / "site" / sub)) << sub;
    EXPECT_EQ(Read_Whole_File(dir_.File("site/Images/default.css")), "body {}");
    EXPECT_FALSE(fs::exists(dir_.Path() / "site" / "Images" / "sub"));
    EXPECT_EQ(Read_Whole_File(dir_.File("site/logos/logo1.png")), "png");
    EXPECT_EQ(Read_Whole_File(dir_.File("site/index.htm")), "<p>page</p>");
    // The draft pool has no pages; the free agents have.
    EXPECT_GT(Get_Number_Of_Players(FREE_AGENT_TEAM), 0);
}

TEST_F(Encyclopedia_Export, CancelAtTheQuestionChangesNothing) {
    fs::create_directories(dir_.Path() / "site");
    Write_Whole_File(dir_.File("site/index.htm"), "mine");
    // Answers are queued ahead, because the export asks its question and goes on within the one
    // call.
    Queue_Message_Box_Answer(IDCANCEL);
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "This will overwrite any existing HTML Encyclopedia files");
    EXPECT_EQ(Read_Whole_File(dir_.File("site/index.htm")), "mine");
    // The question comes before any folder is made, so a cancelled export leaves none behind.
    EXPECT_FALSE(fs::exists(dir_.Path() / "site" / "teams"));
}

TEST_F(Encyclopedia_Export, TheWindowIsRepaintedWhenTheTimelineSwitchFlipsNotOnCancel) {
    fs::create_directories(dir_.Path() / "site");
    Write_Whole_File(dir_.File("site/index.htm"), "mine");
    // An arbitrary page number to watch: it must survive the cancelled export and be reset to -1
    // by the one that runs.
    Set_Last_Drawn_Page(5);
    Queue_Message_Box_Answer(IDCANCEL);
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 0);
    EXPECT_EQ(Get_Last_Drawn_Page(), 5);
    // The old index.htm is still there after the cancel, so the second export asks again and needs
    // an answer of its own.
    Queue_Message_Box_Answer(IDOK);
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1);
    // Drawn afresh: the next paint draws the whole page.
    EXPECT_EQ(Get_Last_Drawn_Page(), -1);
}

TEST_F(Encyclopedia_Export, MissingTemplatesAreSilentUnwritablePagesAreCounted) {
    // Index 12 is the game page template. Its absence gives zero game pages but no failure of its
    // own, unlike the player pages blocked below.
    fs::remove(dir_.File("HTML_Templates/GameExport.template"));
    // "players" is a file: no player page can be made there.
    fs::create_directories(dir_.Path() / "site");
    Write_Whole_File(dir_.File("site/players"), "in the way");
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 0);
    const ENCYCLOPEDIA_RESULT& r = Get_Last_Encyclopedia_Result();
    EXPECT_EQ(r.written[12], 0);
    EXPECT_EQ(r.written[0], 1);
    EXPECT_EQ(r.written[5], 0);
    EXPECT_GT(r.failed, 0);
    const auto& boxes = Get_Headless_Messages();
    // All failures are reported together in one box at the end. The stray "players" file is no
    // earlier page, so the overwrite question does not appear as a second box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::to_string(r.failed) + " pages could not be written into \"site\".");
    EXPECT_EQ(Read_Whole_File(dir_.File("site/players")), "in the way");
}

// A missing template leaves its pages out without a word, and no written page links to
// one of them: such a link keeps its text without its target. Every template links to the
// index, the player summary, a player, a game and a team.
TEST_F(Encyclopedia_Export, NoPageLinksToAPageLeftOut) {
    // These pages lie directly in the export folder and the others one folder down. That decides
    // both the "..\" in front of the plain links and the TYPE passed to the link variables.
    const std::string root_pages[] = {"index.template", "SeasonSummary.template", "LeadersSummary.template",
                                      "PlayerSummary.template"};
    for (const char* name : ENCYCLOPEDIA_TEMPLATES) {
        bool root = std::find(std::begin(root_pages), std::end(root_pages), name) != std::end(root_pages);
        std::string up = root ? "" : "..\\", type = root ? "0" : "1";
        Write_Whole_File(dir_.File(std::string("HTML_Templates/") + name),
                         "<a href=\"" + up + "index.htm\">i</a> <a href=\"" + up + "Player Summary.htm\">s</a> " +
                             "<brx:var PlayerRef[TEAM=0][PLAYER=0][TYPE=" + type + "]>p</a> " +
                             "<brx:var GameDetailRef[GAME=0][TYPE=" + type + "]>g</a> " +
                             "<brx:var TeamRef[TEAM=0][SEASON=-1][TYPE=" + type + "]>t</a>");
    }
    // The templates link to player 0 of team 0; an empty slot there would spoil the link counts
    // below.
    ASSERT_TRUE(Is_Valid_Player(0, 0));
    struct Case {
        int left_out;  // template index
        const char* kept_text;
    };
    // The player pages, linked from the template language; the index, linked from the
    // templates' own text.
    const Case cases[] = {{5, "<a>p</a>"}, {0, "<a>i</a>"}};
    for (const Case& c : cases) {
        const std::string removed = std::string("HTML_Templates/") + ENCYCLOPEDIA_TEMPLATES[c.left_out];
        // The text is kept so that the template can be put back at the end of the round, leaving
        // just one missing in each case.
        const std::string text = Read_Whole_File(dir_.File(removed));
        fs::remove(dir_.File(removed));
        // Pages of the previous round would make broken links look reached and would bring up the
        // overwrite question.
        fs::remove_all(dir_.Path() / "site");
        Clear_Headless_Messages();
        // The page list does not depend on which template files exist, so it still tells how many
        // pages the missing template leaves out.
        const size_t pages = Pages_Of(c.left_out).size();
        EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1) << removed;
        EXPECT_TRUE(Get_Headless_Messages().empty()) << removed;
        const ENCYCLOPEDIA_RESULT& r = Get_Last_Encyclopedia_Result();
        EXPECT_EQ(r.written[c.left_out], 0) << removed;
        EXPECT_EQ(r.left_out, static_cast<int>(pages)) << removed;
        const auto found = Site_Links(dir_.Path() / "site");
        // Four links on each page written, one of them taken away.
        int written = 0;
        for (int n : r.written)
            written += n;
        // Every template holds five links. One loses its target in each case, so four per written
        // page remain to be found.
        EXPECT_EQ(found.size(), 4u * written) << removed;
        for (const auto& [link, reached] : found)
            EXPECT_TRUE(reached) << removed << ": " << link;
        EXPECT_NE(Read_Whole_File(dir_.File("site/Player Summary.htm")).find(c.kept_text), std::string::npos)
            << removed;
        Write_Whole_File(dir_.File(removed), text);
    }
}

TEST_F(Encyclopedia_Export, WithoutTemplatesOnlyFoldersAndCopies) {
    // Without any templates the export still returns 1: nothing failed, there was just no page to
    // write.
    fs::remove_all(dir_.Path() / "HTML_Templates");
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1);
    EXPECT_TRUE(fs::is_directory(dir_.Path() / "site" / "GameDetails"));
    EXPECT_FALSE(fs::exists(dir_.File("site/index.htm")));
    EXPECT_EQ(Read_Whole_File(dir_.File("site/logos/logo1.png")), "png");
}

TEST_F(Encyclopedia_Export, AnOddPlayerNameStaysInItsFolderInUtf8) {
    // The byte EB is an e with diaeresis in the Latin-1 code page; in the UTF-8 file name it has
    // to become the two bytes C3 AB.
    Set_Player_First_Name(0, 0, "Zo\xEB");
    Set_Player_Last_Name(0, 0, "O'Neil/Jr");
    std::string name = Get_Html_Output_File_Name("PlayerDetail.template", Values(KEY_TEAM, 0, KEY_PLAYER, 0));
    // The slash turns into an underscore, as it would otherwise open another folder; the
    // apostrophe stays. The player's ID at the end keeps players of the same name apart.
    EXPECT_EQ(name, "site/players/O'Neil_Jr, Zo\xC3\xAB " + std::to_string(Get_Player_ID(0, 0)) + ".htm");
    // A single page does not make its own folder: the first try returns 0, and the same call
    // succeeds once the folders exist.
    EXPECT_EQ(Export_Html_Template("PlayerDetail.template", Values(KEY_TEAM, 0, KEY_PLAYER, 0), 2), 0);
    Create_Html_Output_Folders();
    EXPECT_EQ(Export_Html_Template("PlayerDetail.template", Values(KEY_TEAM, 0, KEY_PLAYER, 0), 2), 1);
    // The name is UTF-8, which a plain path from a narrow string would not be taken for on every
    // platform.
    EXPECT_TRUE(fs::exists(fs::u8path(name)));
}
TEST_F(Encyclopedia_Export, OurTemplatesGiveTheSameTreeForTheSameDate) {
    fs::remove_all(dir_.Path() / "HTML_Templates");
    fs::copy(std::string(REVIZ_SOURCE_DIR) + "/data/game/HTML_Templates", dir_.Path() / "HTML_Templates",
             fs::copy_options::recursive);
    // The pages print the date, so it is fixed to keep the two exports comparable even if midnight
    // falls between them.
    Set_Template_Date(2020, 2, 1);
    // Maps each file's path, relative to its export folder, to its contents; equal maps mean the
    // same files with the same bytes.
    auto tree = [this](const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dir_.Path() / folder))
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), dir_.Path() / folder).string()] = Read_Whole_File(entry.path().string());
        return files;
    };
    Set_Export_Folder("a");
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1);
    Set_Export_Folder("b");
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1);
    Set_Template_Date(0, 0, 0);
    const std::map<std::string, std::string> a = tree("a");
    EXPECT_EQ(a, tree("b"));
    EXPECT_EQ(Get_Last_Encyclopedia_Result().failed, 0);
    // The lookup by at() further down throws on a missing key, so the test stops here first.
    ASSERT_TRUE(a.count("Images/encyclopedia.js"));
    ASSERT_TRUE(a.count("index.htm"));
    EXPECT_NE(a.at("index.htm").find("February 1, 2020"), std::string::npos);
}

// The position lists name every player of the position in the league, a team's list and
// its season page every player of the team.
TEST_F(Encyclopedia_Export, OurListPagesListTheirPlayers) {
    fs::remove_all(dir_.Path() / "HTML_Templates");
    fs::copy(std::string(REVIZ_SOURCE_DIR) + "/data/game/HTML_Templates", dir_.Path() / "HTML_Templates",
             fs::copy_options::recursive);
    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1);
    // Counts how often a piece of text occurs in a page below the site folder.
    auto count_in = [this](const std::string& page, const std::string& part) {
        std::string text = Read_Whole_File(dir_.File("site/" + page));
        size_t n = 0;
        for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; ++at)
            ++n;
        return n;
    };
    // Links to player pages pass through the players folder, written with backslashes, so counting
    // that part counts the players listed.
    auto player_links = [&count_in](const std::string& page) { return count_in(page, "\\players\\"); };
    size_t quarterbacks = 0;
    // Only the clubs are counted, so the position page is expected to leave out the free agents.
    // Empty slots drop out before their position is read.
    for (int t = 0; t < Get_Number_Of_Teams(); ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            quarterbacks += Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)) &&
                            Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_POSITION) == POS_QB;
    // Without a quarterback in the league the comparison below would hold as 0 == 0 and prove
    // nothing.
    ASSERT_GT(quarterbacks, 0u);
    EXPECT_EQ(player_links("SortedPlayers/Quarterbacks index.htm"), quarterbacks);
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(0, name);
    size_t roster = static_cast<size_t>(Get_Number_Of_Players(0));
    EXPECT_EQ(player_links(std::string("SortedPlayers/") + name + " index.htm"), roster);
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    EXPECT_EQ(player_links(std::string("TeamsDetail/") + name + " " + std::to_string(year) + ".htm"), roster);
    // Each player's team is his own, linked to its season page.
    Get_Team_Full_Name(1, name);
    // The club's season page must be linked once per player of its list, so the count equals the
    // size of the roster.
    std::string team_page = std::string("TeamsDetail\\") + name + " " + std::to_string(year) + ".htm";
    EXPECT_EQ(count_in(std::string("SortedPlayers/") + name + " index.htm", team_page),
              static_cast<size_t>(Get_Number_Of_Players(1)));
}

// Clubs of one name (the League Editor's new clubs all take one), or of names that differ
// only in letter case, as the game's file look-up compares them, have pages of their own:
// the first keeps the name, the others are numbered after it; every link and every entry of
// the club lists reaches its own club's pages. Clubs of other names keep theirs.
TEST_F(Encyclopedia_Export, ClubsOfOneNameHaveAPageEach) {
    fs::remove_all(dir_.Path() / "HTML_Templates");
    fs::copy(std::string(REVIZ_SOURCE_DIR) + "/data/game/HTML_Templates", dir_.Path() / "HTML_Templates",
             fs::copy_options::recursive);
    // Team 7 is the second club of the name and would be number 2, but team 8 is really called
    // that, so 7 moves on to (3). Team 12 differs only in case: it counts as the same name and
    // takes (4), yet keeps its own capitals. Team 20 gets (5).
    const struct {
        int team;
        const char* location;
        const char* nickname;
        const char* page;
    } clubs[] = {
        {3, "[Empty", "Team]", "[Empty Team]"},
        {7, "[Empty", "Team]", "[Empty Team] (3)"},
        {8, "[Empty", "Team] (2)", "[Empty Team] (2)"},  // a name of its own, which no number takes
        {12, "[EMPTY", "TEAM]", "[EMPTY TEAM] (4)"},
        {20, "[Empty", "Team]", "[Empty Team] (5)"},
    };
    // All clubs are renamed before any page name is checked, because a club's page name depends on
    // the names of the others.
    for (const auto& c : clubs) {
        Set_Team_String(c.location, c.team, TEAM_LOCATION);
        Set_Team_String(c.nickname, c.team, TEAM_NICKNAME);
    }
    for (const auto& c : clubs)
        EXPECT_EQ(Get_Team_Page_Name(c.team), c.page) << c.team;
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(5, name);
    EXPECT_EQ(Get_Team_Page_Name(5), name) << "a club of a name of its own";

    EXPECT_EQ(Export_Html_Encyclopedia(nullptr, "default.css"), 1);
    for (const auto& [link, reached] : Site_Links(dir_.Path() / "site"))
        EXPECT_TRUE(reached) << link;
    // Each club's player list holds its own roster.
    for (const auto& c : clubs) {
        // On a shared page the last club written would replace the others, and the count of links
        // would then be that club's roster. Comparing it with each club's own roster size shows
        // whose list it is.
        std::string list = Read_Whole_File(dir_.File(std::string("site/SortedPlayers/") + c.page + " index.htm"));
        size_t links = 0;
        for (size_t at = 0; (at = list.find("\\players\\", at)) != std::string::npos; ++at)
            ++links;
        EXPECT_EQ(links, static_cast<size_t>(Get_Number_Of_Players(static_cast<TNUM>(c.team)))) << c.page;
        EXPECT_TRUE(fs::is_regular_file(dir_.File(std::string("site/teams/") + c.page + ".htm"))) << c.page;
    }
    // The index's club lists name every club's own page.
    const std::string index = Read_Whole_File(dir_.File("site/index.htm"));
    const std::string list_start = "name=\"alltime_team\">";
    // The search for entries is confined to this one list, from its name to its closing tag, as
    // the index may hold other lists.
    size_t at = index.find(list_start), end = index.find("</select>", at);
    ASSERT_NE(at, std::string::npos);
    int options = 0;
    for (at = index.find("<option value=\"", at); at < end; at = index.find("<option value=\"", at + 1)) {
        // Skips the 15 characters of the opening text so that at stands on the value, which is the
        // page name without folder and ending.
        at += 15;
        std::string value = index.substr(at, index.find('"', at) - at);
        // The entry of value -100 stands for no club, so it has no page and is left out of the
        // count.
        if (value == "-100")
            continue;
        ++options;
        EXPECT_TRUE(fs::is_regular_file(dir_.File("site/teams/" + value + ".htm"))) << value;
    }
    // One entry for each club; together with the file checks above, no club is dropped from the
    // list because of its name.
    EXPECT_EQ(options, Get_Number_Of_Teams());
}
}  // namespace
