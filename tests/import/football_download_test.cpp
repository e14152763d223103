// The statistics download against a local test server: the league check, a whole run over
// fixture pages we write (every file compared with lines written here by hand), the second
// run that reuses the kept pages, the fetch failures, and the page readers one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "import/download_pages.h"
#include "import/football_download.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/user_message_dialog.h"
#include "platform/files.h"
#include "tests/support/http_server.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
// Makes the folders on the way before writing. A bare name such as "page.txt" has no parent path,
// so that step is skipped for it.
void Put_File(const std::string& name, const std::string& bytes) {
    std::filesystem::path path(name);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    Write_Whole_File(name, bytes);
}

// 700 bytes that stand for an image. Since 31 is odd the bytes run through all 256 values, zero
// included, so a copy that treats them as text is caught; another n changes every byte, so swapped
// pictures show too.
std::string Picture(int n) {
    std::string bytes;
    for (int k = 0; k < 700; ++k)
        bytes += static_cast<char>((k * 31 + n) & 0xFF);
    return bytes;
}

// Counts newlines, so a header row counts as one and a last line without its newline is not
// counted.
int Lines_In(const std::string& path) {
    std::string text = Read_Whole_File(path);
    return (int)std::count(text.begin(), text.end(), '\n');
}

std::string Log_Text() { return Read_Whole_File("debug.txt"); }

// A 32-team league of 2020 before its first season: team 0 "Arid City Red Birds" (ARC),
// the others "Town<t> Club<t>" (T<t>).
void Set_Up_Download_League() {
    Set_Up_Player_League(32);
    for (int t = 0; t < 32; ++t) {
        std::string n = std::to_string(t);
        // Strings 0, 1 and 2 of a team are its abbreviation, city and nickname. City and nickname
        // matter most here, since the contract addresses are built from them.
        Set_Team_String(t == 0 ? "ARC" : ("T" + n).c_str(), t, 0);
        Set_Team_String(t == 0 ? "Arid City" : ("Town" + n).c_str(), t, 1);
        Set_Team_String(t == 0 ? "Red Birds" : ("Club" + n).c_str(), t, 2);
    }
}

// What a roster row needs, in the page's own forms: height in inches, birth as year-month-day, and
// draft as the raw markup of its cell, empty for a player who was not drafted.
struct Row {
    std::string key, last, first, position;
    int weight, height;
    std::string birth, draft;
    int uniform;
    std::string college, experience;
    int starts, games;
};

// A roster row in the layout the roster pages use.
std::string Roster_Row(const Row& r) {
    // The visible text is made to differ from the csk attribute on purpose: a height shows 6-3
    // even when csk says 72, and a birth date shows just "b". A reader that takes the wrong one of
    // the two gives wrong columns.
    return "<tr><td data-stat=\"uniform_number\" >" + std::to_string(r.uniform) +
           "</td><td data-append-csv=\"" + r.key + "\" data-stat=\"player\" csk=\"" + r.last + "," + r.first +
           "\" ><a href=\"/players/x.htm\">" + r.first + "</a></td><td data-stat=\"pos\" csk=\"10\" >" + r.position +
           "</td><td data-stat=\"g\" >" + std::to_string(r.games) + "</td><td data-stat=\"gs\" >" +
           std::to_string(r.starts) + "</td><td data-stat=\"weight\" >" + std::to_string(r.weight) +
           "</td><td data-stat=\"height\" csk=\"" + std::to_string(r.height) +
           "\" >6-3</td><td data-stat=\"college_id\" ><a href=\"/schools/x/\">" + r.college +
           "</a></td><td data-stat=\"birth_date_mod\" csk=\"" + r.birth +
           "\" >b</td><td data-stat=\"experience\" csk=\"" + r.experience + "\">" + r.experience +
           "</td><td data-stat=\"draft_info\" >" + r.draft + "</td></tr>\n";
}

const Row ABEL{"ZzmeAb00", "Zzme", "Abel", "QB", 225, 75, "1995-04-12",
               "Team Name / 3rd Rd / 75th pick / <a href=\"/years/2010_draft.htm\">2010</a>", 12, "State U", "3", 16, 16};
// The counterpart of ABEL: no draft text, so his draft columns stay empty, and 0 starts, so he is
// not marked as a starter.
const Row BOBO{"YyxBo00", "Yyx", "Bobo", "WR", 190, 72, "1998-11-02", "", 81, "Hill College", "1", 0, 16};

// The picture's address sits behind "URL=" inside another address, and the page reader has to take
// it out from there.
std::string Image_Line(const std::string& address) {
    return "<meta property=\"og:image\" content=\"/resize?URL=" + address + "\">\n";
}

std::string Roster_Page(const std::string& logo, const std::vector<Row>& rows, const std::string& starters = "") {
    // An empty logo leaves the image line out altogether. The starters stand before the roster
    // table, outside its rows.
    std::string page = "<html><head>\n" + (logo.empty() ? "" : Image_Line(logo)) + "</head><body>\n" + starters +
                       "<table id=\"roster\"><caption>\"Roster\" Table</caption>\n<tbody>\n";
    for (const Row& r : rows)
        page += Roster_Row(r);
    return page + "</tbody></table></body></html>\n";
}

// Builds one statistics row: the first cell is the year in a th, the others are td cells named c1,
// c2 and so on. The row ends in a newline because the pages are read line by line.
std::string Cells(const std::vector<std::string>& cells) {
    std::string line = "<tr>";
    for (size_t n = 0; n < cells.size(); ++n)
        line += (n == 0 ? "<th data-stat=\"year_id\">" : "<td data-stat=\"c" + std::to_string(n) + "\">") + cells[n] +
                (n == 0 ? "</th>" : "</td>");
    return line + "</tr>\n";
}

// Builds the expected row of Seasons.csv. Columns count from 1: the key and the 0 take columns 1
// and 2, and each column from 3 to 119 ends in a comma. So key k with {4, "2018"} begins
// "k,0,,2018,". The order of the pairs does not matter, and the caller adds the newline.
std::string Seasons_Line(const std::string& key, std::vector<std::pair<int, std::string>> cells) {
    std::string line = key + ",0,";
    for (int n = 3; n < 120; ++n) {
        for (const auto& c : cells)
            if (c.first == n)
                line += c.second;
        line += ",";
    }
    return line;
}

// Installs recording progress services for the life of the object.
struct Progress_Record {
    struct Window {
        std::string caption;
        int total, steps;
        std::string last_text;
    };
    // Shared by all objects because the service callbacks below capture nothing and can reach
    // static data alone; the constructor empties it for each new recording.
    static inline std::vector<Window> windows;
    Progress_Record() {
        windows.clear();
        Shell_Services s;
        s.open_progress_window = [](const char* caption, int total) {
            windows.push_back({caption, total, 0, ""});
            return 1;
        };
        // Steps are counted on the window opened last, so a window must have been opened before
        // any step arrives.
        s.step_progress_window = [](int n) { windows.back().steps += n; };
        s.step_progress_text = [](const char* text) {
            // A text step moves the bar by one as well, so it is added to the same count as the
            // plain steps.
            windows.back().steps += 1;
            windows.back().last_text = text;
        };
        s.close_progress_window = [] {};
        Install_Shell_Services(s);
    }
    // Puts default services back, so that nothing records after the object is gone.
    ~Progress_Record() { Install_Shell_Services(Shell_Services()); }
};

// Two folders of one test server play the two sites, so a request meant for the other site shows
// up by its path.
constexpr const char* STATS = "/stats";
constexpr const char* MONEY = "/money";
}  // namespace

// Each case breaks one of three conditions and keeps the other two: 32 teams, a start in 2020, and
// the first season. The refusal must come before any folder is made and before any request is
// sent.
TEST(FootballDownload, OnlyAModernLeagueBeforeItsFirstSeason) {
    struct Case {
        const char* what;
        int teams, start_year, season_index;
    } cases[] = {{"31 teams", 31, 2020, 0}, {"start 2019", 32, 2019, 0}, {"second season", 32, 2020, 1}};
    for (const Case& c : cases) {
        Logged_Lines log;
        std::filesystem::create_directories("site");
        Test_Http_Server server(std::filesystem::absolute("site").string());
        Set_Up_Download_League();
        // Freeing the last of the 32 slots leaves a league of 31 teams.
        if (c.teams == 31)
            Set_Team_Stat(31, TEAM_CONTROL, CONTROL_FREE_SLOT);
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, c.start_year);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season_index);
        Set_Download_Site_Override((server.Address() + STATS).c_str(), (server.Address() + MONEY).c_str());
        Clear_Headless_Messages();
        Download_All_Football_Data();
        ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.what;
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Invalid UNIVERSE");
        EXPECT_EQ(Get_Headless_Messages()[0].text, "Start a new game in 2020 before downloading data.\n\n(Modern "
                                                   "universe is required for correct team abbreviations)");
        EXPECT_FALSE(std::filesystem::exists("Input")) << c.what << ": no file";
        EXPECT_TRUE(server.Requests().empty()) << c.what;
    }
    // The override outlives a test, so it is cleared here for the tests that follow.
    Set_Download_Site_Override(nullptr, nullptr);
}

// "Download Football Data" asks about the season year's rosters file: the first answer runs
// that season's download, the second the whole download (here refused: the league is of
// 2019), Cancel nothing.
TEST(FootballDownload, TheQuestionAndItsThreeAnswers) {
    struct Asked {
        std::string title, text, first, second, third;
    };
    // These two are static because the handler below is a plain function pointer and can capture
    // nothing.
    static std::vector<Asked> asked;
    static int answer = 0;
    User_Message_Handler ask = [](const char* title, const char* text, unsigned, const char* first,
                                  const char* second, const char* third) {
        asked.push_back({title, text, first, second, third});
        return answer;
    };
    struct Case {
        int answer;
        // The first answer opens one window and asks for 32 roster pages, one for each team; the
        // other two answers ask for none.
        int progress_windows, rosters_requested;
        const char* message;  // the caption of the box that follows, or ""
    } cases[] = {
        {USER_MESSAGE_FIRST, 1, 32, ""},
        {USER_MESSAGE_SECOND, 0, 0, "Invalid UNIVERSE"},
        {USER_MESSAGE_CANCEL, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Logged_Lines log;
        std::filesystem::create_directories("site");
        Test_Http_Server server(std::filesystem::absolute("site").string());
        Set_Up_Download_League();
        // With a start in 2019 the single season can still be loaded while the whole download is
        // refused, which tells the first two answers apart.
        Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2019);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
        Set_Download_Site_Override((server.Address() + STATS).c_str(), (server.Address() + MONEY).c_str());
        Clear_Headless_Messages();
        asked.clear();
        answer = c.answer;
        Progress_Record progress;  // installs the shell services: the question's handler after it
        Install_User_Message_Dialog(ask);
        Download_Football_Data_Dialog();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, "Download Football Data");
        EXPECT_EQ(asked[0].text,
                  "This will: download missing player pages, parse downloaded data, create a 2019 roster file.");
        EXPECT_EQ(asked[0].first, "Create 2019 Roster File");
        EXPECT_EQ(asked[0].second, "Download All Data");
        EXPECT_EQ(asked[0].third, "Cancel");
        ASSERT_EQ((int)progress.windows.size(), c.progress_windows) << c.answer;
        if (c.progress_windows)
            EXPECT_EQ(progress.windows[0].caption, "Downloading 2019 Data (Step 2 of 2)");
        std::vector<std::string> requests = server.Requests();
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                                [](const std::string& r) { return r.find("/2019_roster.htm") != std::string::npos; }),
                  c.rosters_requested)
            << c.answer;
        // The total equals the roster requests, so this run asks for no contract, injury or player
        // page.
        EXPECT_EQ((int)requests.size(), c.rosters_requested) << c.answer;
        EXPECT_EQ(std::filesystem::exists("Input/Stats/2019_rosters.csv"), c.answer == USER_MESSAGE_FIRST);
        if (*c.message) {
            ASSERT_EQ(Get_Headless_Messages().size(), 1u) << c.answer;
            EXPECT_EQ(Get_Headless_Messages()[0].caption, c.message);
        } else {
            EXPECT_TRUE(Get_Headless_Messages().empty()) << c.answer;
        }
    }
    Install_User_Message_Dialog(nullptr);
    Set_Download_Site_Override(nullptr, nullptr);
}

TEST(FootballDownload, WithoutSitesNothingIsWritten) {
    Logged_Lines log;
    Set_Up_Download_League();
    Set_Download_Site_Override(nullptr, nullptr);
    // One base is not enough to start: the contracts base is absent, and the answer is the same
    // message as for no sites at all.
    Put_File("Input/Downloads/Sites.txt", "statistics: http://127.0.0.1:9/x\n");
    Clear_Headless_Messages();
    Download_All_Football_Data();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Download Sites");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "No download sites are set in \"Input/Downloads/Sites.txt\".");
    // The folder Input exists already because the sites file was put there, so the check looks one
    // level deeper.
    EXPECT_FALSE(std::filesystem::exists("Input/Stats"));
}

TEST(FootballDownload, AWholeRunAndASecondOneFromTheKeptPages) {
    Logged_Lines log;
    std::string site = std::filesystem::absolute("site").string();
    std::filesystem::create_directories(site);
    Test_Http_Server server(site);
    std::string stats = server.Address() + STATS, money = server.Address() + MONEY;
    // The two fullbacks give the offense "Traditional" and the nose tackle gives the defense
    // "3-4". These are the values the 2019 row of Personnel.csv must show for this club.
    std::string starters =
        "<b>Offensive Starters</b>\n<tr><th>QB</th></tr>\n<tr><th>FB</th></tr>\n<tr><th>FB</th></tr>\n"
        "<tr><th>RB</th></tr>\n<b>Defensive Starters</b>\n<tr><th>NT</th></tr>\n";
    // The folder names are the site's team codes: crd is team 0 and rai is team 16.
    Put_File(site + STATS + "/teams/crd/2020_roster.htm", Roster_Page(stats + "/art/crd2020.png", {ABEL, BOBO}));
    Put_File(site + STATS + "/teams/crd/2019_roster.htm", Roster_Page("", {ABEL}, starters));
    Put_File(site + STATS + "/teams/rai/2020_roster.htm", Roster_Page(stats + "/art/rai2020.png", {}));
    Put_File(site + STATS + "/art/crd2020.png", Picture(1));
    Put_File(site + STATS + "/art/rai2020.png", Picture(2));
    Put_File(site + STATS + "/art/abel.jpg", Picture(3));
    // Bears one trap for each reader: the star after 2020 must go, the age 24 has no column in the
    // output, and the second combine row must be ignored.
    Put_File(site + STATS + "/players/Z/ZzmeAb00.htm",
             "<html>\n" + Image_Line(stats + "/art/abel.jpg") + "<p><strong>Position</strong>: QB</p>\n" +
                 "<h2>Games</h2>\n<table>\n<tbody>\n" + Cells({"2020*", "24", "ARC", "QB", "12", "16", "15", "9"}) +
                 "</tbody></table>\n<h2>Combine Measurements</h2>\n<table><tbody>\n" +
                 Cells({"2015", "QB", "75", "225", "4.80", "20", "110", "4.3", "7.0", "31"}) +
                 Cells({"2016", "QB", "75", "230", "4.70", "21", "111", "4.2", "6.9", "32"}) + "</tbody></table>\n");
    // The first row's key ends in 01 and so must not be taken for Bobo, whose key ends in 00.
    // Abel's key is in lower case and inside a link, and must still be found.
    Put_File(site + STATS + "/players/injuries.htm",
             "<table>\n<tr><td>yyxbo01</td><td>Out</td></tr>\n"
             "<tr><td><a href=\"/players/Z/zzmeab00.htm\">Abel</a></td><td>Out</td><td>Week 4</td><td>Broken heel</td></tr>\n");
    // The contract cells give the total, then the years: 40,000,000 over 4 years is the average of
    // 10,000,000 in the salaries file.
    Put_File(site + MONEY + "/nfl/arid-city-red-birds/contracts/index.htm",
             "<tr><td>Abel Zzme</td>\n<td class=\"activecontract\">40000000</td><td>4</td><td> yrs</td><td>$10,000,000</td>\n");
    // The bonus here is 2,500,000; times the 4 contract years it comes to the 10,000,000 expected
    // as signing bonus. The cap hit goes over unchanged.
    Put_File(site + MONEY + "/nfl/arid-city-red-birds/cap/index.htm",
             "<tr><td>Abel Zzme</td></tr>\n<tr><td title=\"Signing Bonus\">$2,500,000</td></tr>\n"
             "<tr><td title=\"Cap Hit\">$12,000,000</td><td>$99</td></tr>\n");
    // A team injury list is read only when it is already kept.
    Put_File("Input/Downloads/Rosters/2019_injuries (crd).txt",
             "<table>\n<caption>\"Team Injuries\"</caption>\n<tr><td data-append-csv=\"XxoCy00\" data-stat=\"player\" "
             "csk=\"Xxo,Cyd\" >Cyd</td></tr>\n");

    Set_Up_Download_League();
    Set_Download_Site_Override(stats.c_str(), money.c_str());
    Clear_Headless_Messages();
    {
        // The recorder lives for the first run; the second run below goes on with the default
        // services.
        Progress_Record progress;
        Download_All_Football_Data();
        // One window for the contracts and one for each season from 2020 down to 1951: 1 + 70.
        // Window n therefore belongs to the year 2021 - n.
        ASSERT_EQ(progress.windows.size(), 71u);
        EXPECT_EQ(progress.windows[0].caption, "Downloading Contract Data (Step 1 of 2)");
        // One step for each of the 32 teams and one more at the end; in the season windows that
        // last step carries "Done!".
        EXPECT_EQ(progress.windows[0].total, 33);
        EXPECT_EQ(progress.windows[0].steps, 33);
        EXPECT_EQ(progress.windows[1].caption, "Downloading 2020 Data (Step 2 of 2)");
        EXPECT_EQ(progress.windows[1].total, 33);
        EXPECT_EQ(progress.windows[1].steps, 33);
        EXPECT_EQ(progress.windows[1].last_text, "Done!");
        EXPECT_EQ(progress.windows[70].caption, "Downloading 1951 Data (Step 2 of 2)");
    }
    EXPECT_TRUE(Get_Headless_Messages().empty());
    EXPECT_EQ(Log_Text().find("failed"), std::string::npos) << Log_Text();

    // Shows how cells are split: 75 inches become 6'3" and also 6 and 3, and 1995-04-12 becomes
    // month, day, year. The overall pick keeps the blank before 75, as it stood between the
    // slashes of the draft text.
    EXPECT_EQ(Read_Whole_File("Input/Stats/Players.csv"),
              "Brixo ID,Varden ID,Player ID,Team,Uniform,First Name,Last Name,Nickname,Position,,Height,Weight,College,"
              "NFL Seasons,Full Name [Not Used],Given Name [Not Used],,Draft Team,Draft Year,Draft Round,Overall Pick,"
              "Undrafted,Feet,Inches,Birth Month,Birth Date,Birth Year\n"
              ",ZzmeAb00,0,,12,Abel,Zzme,,QB,,6'3\",225,State U,3,Abel Zzme,,,Team Name,2010,3, 75,,6,3,4,12,1995\n"
              ",YyxBo00,0,,81,Bobo,Yyx,,WR,,6'0\",190,Hill College,1,Bobo Yyx,,,,,,,,6,0,11,2,1998\n");
    std::string seasons = Read_Whole_File("Input/Stats/Seasons.csv");
    EXPECT_EQ(seasons.substr(0, 40), "VardenID,PlayerID,SeasonFlag,Year,Team,U");
    // The page's cells do not keep their order: the position goes to column 8 and the uniform
    // number to column 6. Bobo has no page on the server and so adds no line.
    EXPECT_EQ(seasons.substr(seasons.find('\n') + 1),
              Seasons_Line("ZzmeAb00", {{4, "2020"}, {5, "ARC"}, {6, "12"}, {7, "Abel Zzme"}, {8, "QB"}, {10, "16"},
                                        {11, "15"}, {95, "9"}}) +
                  "\n");
    std::string header = seasons.substr(0, seasons.find('\n'));
    EXPECT_EQ(std::count(header.begin(), header.end(), ',') + 1, 97);
    EXPECT_EQ(Read_Whole_File("Input/Stats/Combine_Results.csv"),
              "VardenID,PlayerID,Name,Year,Position,Height,Weight,40-Yard Dash,Bench Reps,Broad Jump,20-Yard "
              "Shuttle,3-Cone Drill,Vertical\n"
              "ZzmeAb00,0,Abel Zzme,2015,QB,75,225,4.80,20,110,4.3,7.0,31\n");
    EXPECT_EQ(Read_Whole_File("Input/Stats/2020_salaries.csv"),
              "VardenID,PlayerID,2020 Team,Uniform,FirstName,LastName,Position,Depth Chart,Weeks Out,Reason Out,Years "
              "Remaining,Average Salary,Signing Bonus,Contract Years,Cap Hit\n"
              "ZzmeAb00,,ARC,12,Abel,Zzme,QB,,,,4,10000000,10000000,4,12000000\n");
    EXPECT_EQ(Read_Whole_File("Input/Stats/Salaries-Missing.csv"), "FirstName,LastName,Team,Position\n");
    // The fields of this file start with an apostrophe. It covers the seasons from 2019 down, not
    // 2020, and a club whose starters are unknown gets "Traditional" and "4-3".
    std::string personnel = "Year,Team,Offensive Personnel,Defensive Personnel\n";
    for (int year = 2019; year >= 1951; --year)
        for (int t = 0; t < 32; ++t)
            personnel += "'" + std::to_string(year) + "," +
                         (t == 0 ? std::string("'Red Birds") : "'Club" + std::to_string(t)) +
                         (t == 0 && year == 2019 ? ",'Traditional,'3-4\n" : ",'Traditional,'4-3\n");
    EXPECT_EQ(Read_Whole_File("Input/Stats/Personnel.csv"), personnel);
    // A file is expected for each season even when no roster was found; it then holds the header
    // alone.
    for (int year = 2020; year >= 1951; --year) {
        std::string expected = "VardenID,PlayerID,FirstName,LastName," + std::to_string(year) +
                               "_Team,Position,Height,Weight,BirthMonth,BirthDate,BirthYear,WeeksOut,Reason,Starter\n";
        // "Week 4" in the injury report becomes 3 weeks out. Abel's 16 starts make him a starter,
        // while Bobo's 0 starts leave that column empty.
        if (year == 2020)
            expected += "ZzmeAb00,0,Abel,Zzme,ARC,QB,75,225,4,12,1995,3,Broken heel,YES\n"
                        "YyxBo00,0,Bobo,Yyx,ARC,WR,72,190,11,2,1998,,,\n";
        // The 2019 row leaves position and injury empty, since the report speaks of the current
        // season. The last player comes from the kept team injury list, which gives just his key
        // and name.
        if (year == 2019)
            expected += "ZzmeAb00,0,Abel,Zzme,ARC,,75,225,4,12,1995,,,YES\n"
                        "XxoCy00,0,Cyd,Xxo,ARC,,,,,,,,\n";
        EXPECT_EQ(Read_Whole_File("Input/Stats/" + std::to_string(year) + "_rosters.csv"), expected) << year;
    }
    // A logo is named by franchise number and year run together: 0 and 2020 give 02020, 24 and
    // 2020 give 242020. The ending says gz, but the picture's bytes are stored as they came.
    EXPECT_EQ(Read_Whole_File("Input/Stats/Historical/02020.gz"), Picture(1));
    EXPECT_EQ(Read_Whole_File("Input/Stats/Historical/242020.gz"), Picture(2)) << "team 16 under its franchise";
    EXPECT_EQ(Read_Whole_File("Input/Stats/Players/ZzmeAb00.dat"), Picture(3));
    std::vector<std::string> requests = server.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/money/nfl/arid-city-red-birds/contracts/index.htm"), 1);
    // Abel stands on the rosters of 2020 and 2019, but his page is fetched when his key is first
    // met and not again.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/stats/players/Z/ZzmeAb00.htm"), 1) << "once a run";
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "/stats/teams/was/1951_roster.htm"), 1);

    std::vector<std::string> files = {"Players.csv", "Seasons.csv", "Combine_Results.csv", "2020_salaries.csv",
                                      "Personnel.csv", "2020_rosters.csv", "2019_rosters.csv"};
    std::vector<std::string> first;
    for (const std::string& f : files)
        first.push_back(Read_Whole_File("Input/Stats/" + f));
    server.Clear_Requests();
    Download_All_Football_Data();
    // The injury report changes during a season and is fetched anew on each run. All other pages
    // come from the kept copies.
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/stats/players/injuries.htm"});
    // Equal contents show that a run builds its files from the start; rows appended to the old
    // files would double them.
    for (size_t n = 0; n < files.size(); ++n)
        EXPECT_EQ(Read_Whole_File("Input/Stats/" + files[n]), first[n]) << files[n];
    Set_Download_Site_Override(nullptr, nullptr);
}

TEST(FootballDownload, FailedFetchesKeepWhatWasThere) {
    Logged_Lines log;
    std::string site = std::filesystem::absolute("site").string();
    std::filesystem::create_directories(site);
    Test_Http_Server server(site);
    Put_File(site + "/page.htm", "the new page\n");
    Put_File("old.txt", "the old page\n");

    // Five bad answers use up every attempt, so the call returns 0. The old file survives because
    // a new body does not replace it until it is complete.
    server.Fail("/page.htm", 5, Test_Http_Server::CUT_BODY);
    EXPECT_EQ(Download_File_From_URL("old.txt", (server.Address() + "/page.htm").c_str()), 0);
    EXPECT_EQ(server.Requests().size(), 5u);
    EXPECT_EQ(Read_Whole_File("old.txt"), "the old page\n") << "a cut body leaves the old file";
    EXPECT_FALSE(std::filesystem::exists("old.txt.part")) << "no partial file left beside it";
    // The same failure without an earlier file, where nothing at all may appear under the name.
    server.Fail("/page.htm", 5, Test_Http_Server::CUT_BODY);
    EXPECT_EQ(Download_File_From_URL("fresh.txt", (server.Address() + "/page.htm").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists("fresh.txt")) << "a cut body leaves no file";

    server.Clear_Requests();
    log.Clear();
    // Two failures are within the five attempts: the third request succeeds, the result is 1, and
    // the log stays empty because failed attempts are not told of when a later one works.
    server.Fail("/page.htm", 2, Test_Http_Server::STATUS_404);
    EXPECT_EQ(Download_File_From_URL("new.txt", (server.Address() + "/page.htm").c_str()), 1);
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(Read_Whole_File("new.txt"), "the new page\n");
    EXPECT_EQ(Log_Text(), "");

    std::string refused = Test_Http_Server::Refusing_Address() + "/x.htm";
    EXPECT_EQ(Download_File_From_URL("refused.txt", refused.c_str()), 0);
    EXPECT_NE(Log_Text().find("Download_File_From_URL(refused.txt," + refused + ") failed:"), std::string::npos);
    EXPECT_NE(Log_Text().find("Unknown error #: 7."), std::string::npos) << Log_Text();
    EXPECT_FALSE(std::filesystem::exists("refused.txt"));

    // A contracts page failing every attempt: five requests and both lines; the cap page
    // is still fetched.
    log.Clear();
    server.Clear_Requests();
    Set_Up_Player_League(1);
    Set_Team_String("Arid City", 0, 1);
    Set_Team_String("Red Birds", 0, 2);
    Set_Download_Site_Override(server.Address().c_str(), server.Address().c_str());
    // City and nickname are lowered and joined by hyphens for the address, while the kept file
    // uses the nickname alone: red-birds.txt.
    server.Fail("/nfl/arid-city-red-birds/contracts/index.htm", 5, Test_Http_Server::STATUS_404);
    Download_Player_Contract_Data();
    std::string address = server.Address() + "/nfl/arid-city-red-birds/contracts/index.htm";
    // Five attempts for the contracts page and one for the cap page.
    EXPECT_EQ(server.Requests().size(), 6u);
    EXPECT_NE(Log_Text().find("Download_File_From_URL(Input/Downloads/contracts/red-birds.txt," + address +
                              ") failed:\n\nThe specified resource or callback interface was invalid."),
              std::string::npos)
        << Log_Text();
    EXPECT_NE(Log_Text().find("Download_Player_Contract_Data(): Unable to download " + address), std::string::npos);
    EXPECT_FALSE(Game_File_Exists("Input/Downloads/contracts/red-birds.txt"));
    EXPECT_TRUE(Game_File_Exists("Input/Downloads/cap/red-birds.txt"));
    // A nickname that is no plain file name gives no file and no fetch.
    server.Clear_Requests();
    // The slash would turn the file name into a folder and a file, so the team is passed over for
    // both pages.
    Set_Team_String("Red/Birds", 0, 2);
    Download_Player_Contract_Data();
    EXPECT_TRUE(server.Requests().empty());
    Set_Download_Site_Override(nullptr, nullptr);
}

TEST(FootballDownload, RosterRowsMetBeforeOrDropped) {
    Logged_Lines log;
    Set_Up_Download_League();
    // Keys met so far are kept for the whole process, so those of earlier tests must go before the
    // numbering below can start at its first value.
    Clear_Download_Player_Keys();
    Create_Download_Folders();
    Write_Import_Csv_Headers();
    // Rows are appended to the season files, so the files are made empty here and hold nothing but
    // what the calls below add.
    Put_File("Input/Stats/1987_rosters.csv", "");
    Put_File("Input/Stats/1986_rosters.csv", "");
    Row replacement = ABEL;
    // In 1987 a player with this few games is left off the roster, but his key is still recorded
    // as met. That is why the 1986 row below adds no second line to Players.csv.
    replacement.games = 2;
    Parse_Roster_Row(Roster_Row(replacement).c_str(), 1987, 0);
    EXPECT_EQ(Read_Whole_File("Input/Stats/1987_rosters.csv"), "") << "a 1987 row of 2 games is dropped";
    Parse_Roster_Row(Roster_Row(ABEL).c_str(), 1986, 0);
    EXPECT_EQ(Read_Whole_File("Input/Stats/1986_rosters.csv"), "ZzmeAb00,0,Abel,Zzme,ARC,,75,225,4,12,1995,,,YES\n");
    EXPECT_EQ(Lines_In("Input/Stats/Players.csv"), 1) << "his key was met in 1987";

    // A key that is no plain file name: no page, no fetch, but his lines.
    Row odd = BOBO;
    // The colon bars the key from being a file name, so the player page is left out while both of
    // his rows are still written.
    odd.key = "a:b";
    Parse_Roster_Row(Roster_Row(odd).c_str(), 1986, 0);
    EXPECT_EQ(Lines_In("Input/Stats/Players.csv"), 2);
    EXPECT_EQ(Lines_In("Input/Stats/1986_rosters.csv"), 2);
    EXPECT_TRUE(std::filesystem::is_empty("Input/Downloads/Players")) << "no page for that key";

    bool is_new = false;
    // Numbers start at 1000 in the order keys were first met: Abel has 1000, "a:b" has 1001, and
    // the new key gets 1002.
    EXPECT_EQ(Get_Download_Player_Number("zzmeab00", &is_new), 1000);
    EXPECT_FALSE(is_new) << "keys match without case";
    EXPECT_EQ(Get_Download_Player_Number("New00", &is_new), 1002);
    EXPECT_TRUE(is_new);
}

TEST(FootballDownload, StatisticsTablesOfOlderLayouts) {
    Logged_Lines log;
    // The full layout of each kind, then the same row as an older page shows it: the
    // columns it lacks (and their marker names) gone, the rest in the same places.
    struct Case {
        int kind;
        const char* title;
        std::vector<int> named;       // columns whose data-stat names carry the markers
        std::vector<const char*> names;
        std::vector<int> removed;     // the columns the older page lacks
    } cases[] = {
        {0, "Passing", {23, 16}, {"qbr", "pass_first_down"}, {23}},
        {0, "Passing", {23, 16}, {"qbr", "pass_first_down"}, {16}},
        {0, "Passing", {23, 16}, {"qbr", "pass_first_down"}, {16, 23}},
        {1, "Rushing &amp; Receiving", {15, 10}, {"TARGETS", "rush_first_down"}, {15, 25}},
        {1, "Rushing &amp; Receiving", {15, 10}, {"targets", "First_Down"}, {10, 20}},
        {2, "Receiving &amp; Rushing", {7, 12}, {"targets", "rec_first_down"}, {7, 17, 12, 21}},
    };
    Create_Download_Folders();
    for (const Case& c : cases) {
        // Writing the headers afresh empties Seasons.csv, so each case finds its own two lines.
        // The year carried from row to row is reset for the same reason.
        Write_Import_Csv_Headers();
        Reset_Stat_Table_Year();
        std::vector<std::string> full;
        for (int n = 0; n < 40; ++n)
            full.push_back(n == 0 ? "2019" : "v" + std::to_string(n));
        // Builds the row with or without the removed columns. Each remaining cell keeps the name
        // and value of its place in the full layout, so v24 stays v24 even when column 23 is gone
        // and it has moved one cell forward.
        auto Row_Line = [&](bool older) {
            std::string line = "<tr>";
            for (int n = 0; n < 40; ++n) {
                if (older && std::find(c.removed.begin(), c.removed.end(), n) != c.removed.end())
                    continue;
                std::string name = "c" + std::to_string(n);
                // The marker names tell the reader which layout a row has; without the marker it
                // must shift the cells that follow.
                for (size_t k = 0; k < c.named.size(); ++k)
                    if (c.named[k] == n)
                        name = c.names[k];
                line += "<td data-stat=\"" + name + "\">" + full[(size_t)n] + "</td>";
            }
            return line + "</tr>\n";
        };
        Put_File("page.txt", std::string("<h2>") + c.title + "</h2>\n<tbody>\n" + Row_Line(false) + Row_Line(true) +
                                 "</tbody>\n");
        Parse_Stat_Tables("k1", "page.txt", "Al Bo");
        std::string seasons = Read_Whole_File("Input/Stats/Seasons.csv");
        std::vector<std::string> lines;
        // Skips the header and cuts the rest at newlines. The walk relies on the file ending in a
        // newline.
        for (size_t at = seasons.find('\n') + 1; at < seasons.size(); at = seasons.find('\n', at) + 1)
            lines.push_back(seasons.substr(at, seasons.find('\n', at) - at));
        ASSERT_EQ(lines.size(), 2u) << c.title;
        std::vector<std::pair<int, std::string>> cells;
        for (int n = 0; n < 40; ++n) {
            // Maps a cell of the full layout to its column in Seasons.csv; a result of 0 or less
            // means the cell is not stored. A removed column must stay empty and may not take its
            // neighbour's value.
            int target = Get_Stat_Table_Column(c.kind, n);
            bool gone = std::find(c.removed.begin(), c.removed.end(), n) != c.removed.end();
            if (target > 0 && !gone)
                cells.push_back({target, full[(size_t)n]});
        }
        cells.push_back({7, "Al Bo"});
        std::vector<std::pair<int, std::string>> all = {{7, "Al Bo"}};
        for (int n = 0; n < 40; ++n)
            if (Get_Stat_Table_Column(c.kind, n) > 0)
                all.push_back({Get_Stat_Table_Column(c.kind, n), full[(size_t)n]});
        EXPECT_EQ(lines[0], Seasons_Line("k1", all)) << c.title;
        EXPECT_EQ(lines[1], Seasons_Line("k1", cells)) << c.title << " lacking " << c.removed[0];
    }
    // A second row without its year carries the year of the row above; only the first
    // combine row counts.
    Write_Import_Csv_Headers();
    // The plus after 2018 must be dropped, and the empty year of the second row is filled from the
    // first. In the combine table the row of 2016 must leave no trace.
    Put_File("page.txt", "<h2>Games</h2>\n<tbody>\n" + Cells({"2018+", "t", "AA"}) + Cells({"", "t", "BB"}) +
                             "</tbody>\n<h2>Combine Measurements</h2>\n<tbody>\n" + Cells({"2015", "QB"}) +
                             Cells({"2016", "QB"}) + "</tbody>\n");
    Parse_Stat_Tables("k2", "page.txt", "Cy Do");
    Parse_Combine_Table("page.txt", "k2", "Cy Do");
    std::string seasons = Read_Whole_File("Input/Stats/Seasons.csv");
    EXPECT_NE(seasons.find(Seasons_Line("k2", {{4, "2018"}, {5, "AA"}, {7, "Cy Do"}}) + "\n"), std::string::npos);
    EXPECT_NE(seasons.find(Seasons_Line("k2", {{4, "2018"}, {5, "BB"}, {7, "Cy Do"}}) + "\n"), std::string::npos);
    std::string combine = Read_Whole_File("Input/Stats/Combine_Results.csv");
    EXPECT_EQ(combine.substr(combine.find('\n') + 1), "k2,0,Cy Do,2015,QB,,,,,,,,\n");
}

TEST(FootballDownload, InjuryReportLines) {
    Logged_Lines log;
    // Weeks come from the status unless the text says more: Out gives 3, I-R gives 8, questionable
    // 1, the entire season 24, and "four to six weeks" the lower number, 4. Another player's line
    // gives nothing, and neither does a healthy player's, even with an injury beside it.
    struct Case {
        const char* line;
        const char* weeks;
        const char* reason;
    } cases[] = {
        {"<td>k1</td><td>Out</td><td>Week 4</td>", "3", ""},
        {"<td>k1</td><td>I-R</td>", "8", ""},
        {"<td>k1</td><td>Out</td>", "3", ""},
        {"<td>k1</td><td>I-R</td><td>for the entire season</td>", "24", ""},
        {"<td>k1</td><td>I-R</td><td>out four to six weeks</td>", "4", ""},
        {"<td>K1</td><td>questionable</td><td>Sprained ankle</td>", "1", "Sprained ankle"},
        {"<td>k1</td><td>Leg, then Broken heel</td><td>Out</td>", "3", "Broken heel"},
        {"<td>k1</td><td>healthy</td><td>Broken heel</td>", "", ""},
        {"<td>k2</td><td>Out</td>", "", ""},
    };
    for (const Case& c : cases) {
        // The report is written again for each case, so exactly one player's line stands in it.
        Put_File(INJURY_REPORT_FILE, std::string("<tr>") + c.line + "</tr>\n");
        char weeks[64] = "", reason[64] = "";
        Get_Injury_Status("k1", weeks, reason);
        EXPECT_STREQ(weeks, c.weeks) << c.line;
        EXPECT_STREQ(reason, c.reason) << c.line;
    }
}

TEST(FootballDownload, StartersAndContracts) {
    Logged_Lines log;
    // Two fullbacks still count as "Traditional", while two running backs, two tight ends or three
    // receivers each have their own name. The three linebackers in the page below keep the defense
    // at 4-3.
    struct Personnel {
        const char* positions;
        const char* offense;
        const char* defense;
    } personnel[] = {
        {"FB FB RB", "Traditional", "4-3"},   {"RB RB WR", "2 Running Backs", "4-3"},
        {"TE TE WR", "2 Tight Ends", "4-3"},  {"WR WR WR", "3 Wideouts", "4-3"},
        {"QB WR TE", "Traditional", "4-3"},
    };
    for (const Personnel& p : personnel) {
        std::string page = "<b>Offensive Starters</b>\n";
        std::string positions = p.positions;
        // The codes have two letters and a blank between them, so each starts three characters
        // after the last.
        for (size_t at = 0; at < positions.size(); at += 3)
            page += "<tr><th scope=\"row\">" + positions.substr(at, 2) + "</th><td>x</td></tr>\n";
        page += "<b>Defensive Starters</b>\n<tr><th>LB</th></tr>\n<tr><th>LB</th></tr>\n<tr><th>LB</th></tr>\n";
        Put_File("roster.txt", page);
        char offense[32], defense[32];
        Get_Offensive_Personnel("roster.txt", offense);
        Get_Defensive_Personnel("roster.txt", defense);
        EXPECT_STREQ(offense, p.offense) << p.positions;
        EXPECT_STREQ(defense, p.defense) << p.positions;
    }
    // A nose tackle is enough for 3-4 without any linebacker; four linebackers, tested next, give
    // it without a nose tackle.
    Put_File("roster.txt", "<b>Defensive Starters</b>\n<tr><th>NT</th></tr>\n");
    char defense[32];
    Get_Defensive_Personnel("roster.txt", defense);
    EXPECT_STREQ(defense, "3-4");
    Put_File("roster.txt", "<b>Defensive Starters</b>\n"
                           "<tr><th>LB</th></tr>\n<tr><th>LB</th></tr>\n<tr><th>LB</th></tr>\n<tr><th>LB</th></tr>\n");
    Get_Defensive_Personnel("roster.txt", defense);
    EXPECT_STREQ(defense, "3-4");
    char offense[32];
    // A page that does not exist gives the default rather than an error.
    Get_Offensive_Personnel("missing.txt", offense);
    EXPECT_STREQ(offense, "Traditional");

    struct Contract {
        const char* cleaned;  // the contract line's cells
        // The average is the total divided by the years. With 0 years there is no division and the
        // total itself is the average: 7,000,000. Half of 99,999,999,999,999 is past the range of
        // an int, so it is held at 2,147,483,647.
        int years, average;
    } contracts[] = {
        {"<td>40000000</td><td>4</td><td> yrs</td>", 4, 10000000},
        {"<td>9</td><td>1</td><td>yrs</td>", 0, 0},  // 5 characters: nothing
        {"<td>7000000</td><td>0</td><td> yrs</td>", 0, 7000000},
        {"<td>99999999999999</td><td>2</td><td> yrs</td>", 2, 2147483647},  // held at the top
    };
    for (const Contract& c : contracts) {
        // The name and the contract cells stand on two lines, so the reader has to go on to the
        // line after the name.
        Put_File("contracts.txt",
                 std::string("<tr><td>Al Bo</td>\n\t<td class=\"activecontract\">") + c.cleaned + "<td>$1</td>\n");
        int years = 0, average = 0;
        Get_Player_Contract_Data("contracts.txt", &years, &average, "Al", "Bo");
        EXPECT_EQ(years, c.years) << c.cleaned;
        EXPECT_EQ(average, c.average) << c.cleaned;
    }
    struct Cap {
        const char* hit;
        // The cap hit is kept up to and including 999,000,000; one dollar more gives 0. The bonus
        // is read on its own and stays 250,000 in all three cases.
        int bonus, cap_hit;
    } caps[] = {{"$1,500,000", 250000, 1500000}, {"$999,000,001", 250000, 0}, {"$999,000,000", 250000, 999000000}};
    for (const Cap& c : caps) {
        Put_File("cap.txt", std::string("<td>Al Bo</td>\n<td title=\"Signing Bonus\">$250,000</td>\n"
                                        "<td title=\"Cap Hit\">") +
                                c.hit + "</td><td>$5</td>\n");
        int bonus = 0, cap_hit = 0;
        Get_Player_Salary_Cap_Data("cap.txt", &bonus, &cap_hit, "Al", "Bo");
        EXPECT_EQ(bonus, c.bonus);
        EXPECT_EQ(cap_hit, c.cap_hit) << c.hit;
    }
    int years = 0, average = 0;
    Get_Player_Contract_Data("nowhere.txt", &years, &average, "Al", "Bo");
    // For a file that is not there, the log names the function and says it cannot be found.
    EXPECT_NE(Log_Text().find("Get_Player_Contract_Data() can't find the following file:"), std::string::npos);
}

TEST(FootballDownload, ScanningPrimitives) {
    Logged_Lines log;
    struct Cell {
        const char* line;
        const char* cell;
        // The offset is where the search goes on, just past the cell: 4 characters of <tr> and 10
        // of <th>a</th> make 14. It is 0 when there is no complete cell. The <table> case makes
        // sure that a tag merely starting with "<t" is not taken for a cell.
        int offset;
    } cells[] = {
        {"<td>", "", 0},
        {"<tr><th>a</th><td>b</td>", "<th>a</th>", 14},
        {"<table><td class=x>b</td>", "<td class=x>b</td>", 25},
        {"no cells in this line", "", 0},
        {"<td>never ends", "", 0},
    };
    for (const Cell& c : cells) {
        char out[PAGE_LINE_LIMIT];
        EXPECT_EQ(Get_Next_Table_Cell(out, c.line), c.offset) << c.line;
        EXPECT_STREQ(out, c.cell) << c.line;
    }
    EXPECT_NE(Log_Text().find("Couldn't find end of HTML table cell in the following line: <td>never ends"),
              std::string::npos);
    EXPECT_EQ(Log_Text().find("no cells in this line"), std::string::npos) << "no cell is no fault";

    struct Position {
        // The text is cut at the first slash, comma or hyphen. Blanks, digits and signs are
        // dropped, and the case of the letters is kept.
        const char* text;
        const char* clean;
    } positions[] = {{"OLB/DE", "OLB"}, {"LB,DE", "LB"}, {"DE-LB", "DE"}, {" q1b<", "qb"}};
    for (const Position& p : positions) {
        char text[32];
        // Copied into an array because the cleaning changes the text in place, which a string
        // literal does not allow.
        std::strcpy(text, p.text);
        Clean_Position_Text(text);
        EXPECT_STREQ(text, p.clean);
    }
    EXPECT_STREQ(Get_Site_Team_Code(0), "crd");
    EXPECT_STREQ(Get_Site_Team_Code(31), "was");
    // A number outside 0 to 31 gives an empty string, not a null pointer, so it can be put into an
    // address or compared without a check.
    EXPECT_STREQ(Get_Site_Team_Code(32), "");
    EXPECT_STREQ(Get_Site_Team_Code(-1), "");

    char tags[64] = "<b>Al</b> <i Bo";
    // The result is the length of what is left. A tag that is not closed swallows the rest of the
    // text, so "Bo" is lost and "Al " with its blank remains, 3 characters.
    EXPECT_EQ(Strip_HTML_Tags(tags), 3);
    EXPECT_STREQ(tags, "Al ");
    std::string long_text(5000, 'x');
    // The text has no tags, so the length returned is the limit itself: longer text is cut there.
    EXPECT_EQ(Strip_HTML_Tags(long_text.data()), STRIPPED_TEXT_LIMIT);

    // A picture address is taken only from an http or https "url=".
    struct Image {
        // "url=" is found in either case, and the address ends at the closing quote. "httpfile:"
        // begins like http but lacks "://" after it, and the last address has no "url=" before it;
        // both give an empty string.
        const char* line;
        const char* address;
    } images[] = {
        {"<meta property=\"og:image\" content=\"/x?url=https://a.b/c.png\">", "https://a.b/c.png"},
        {"<meta property=\"og:image\" content=\"/x?URL=http://a.b/c.png\">", "http://a.b/c.png"},
        {"<meta property=\"og:image\" content=\"/x?url=httpfile:/etc/passwd\">", ""},
        {"<meta property=\"og:image\" content=\"file:///etc/passwd\">", ""},
    };
    for (const Image& i : images) {
        Put_File("page.txt", std::string("<html>\n") + i.line + "\n");
        char address[256];
        Get_Page_Image_Address("page.txt", address, (int)sizeof address);
        EXPECT_STREQ(address, i.address) << i.line;
    }
}

// An over-long page line is cut to 31,999 characters and told of once a run at most.
TEST(FootballDownload, OverLongLinesAreCut) {
    Logged_Lines log;
    // Both long lines carry "mark" beyond the cut. The rest of a cut line has to be skipped, or
    // the leftover piece holding "mark" would be found as a line of its own.
    Put_File("page.txt", std::string(40000, 'a') + "mark\n" + std::string(40000, 'b') + "mark\nshort mark\n");
    Clear_Headless_Messages();
    FILE* file = std::fopen("page.txt", "rb");
    ASSERT_NE(file, nullptr);
    std::vector<char> line(PAGE_LINE_LIMIT);
    // The search reads on from the stream's position and fills the caller's buffer, which must
    // hold PAGE_LINE_LIMIT characters.
    ASSERT_EQ(Find_Line_Containing("page.txt", line.data(), file, "mark"), 1);
    EXPECT_EQ(std::string(line.data()), "short mark") << "the marks past the limit were dropped";
    std::fclose(file);
    int boxes = 0;
    // None is accepted as well as one, because an earlier test in the same process may already
    // have used up the single message.
    for (const auto& box : Get_Headless_Messages())
        boxes += box.caption == "Read_Line_Limit";
    EXPECT_LE(boxes, 1);
}
