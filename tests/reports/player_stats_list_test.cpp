// Player statistics lists: the heading of each table and format, the sort keys, the order
// (descending, ties by team then slot, negative figures kept), which players each table
// and team selection lists, the HTML page around the list, and a write that fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/files.h"
#include "reports/player_stats_list.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// NO_TEAM with NO_PLAYER asks the line formatter for the column heading instead of a player's
// figures. The returned text keeps its final newline.
std::string Heading(int row, int table, int format) {
    char line[PLAYER_STATS_LINE_SIZE];
    Format_Player_Stats_Line(NO_TEAM, NO_PLAYER, row, table, format, line);
    return line;
}

std::string Line(int team, int slot, int row, int table, int format) {
    char line[PLAYER_STATS_LINE_SIZE];
    Format_Player_Stats_Line(static_cast<TNUM>(team), static_cast<INDEX>(slot), row, table, format, line);
    return line;
}

// The number of games decides whether a player is listed at all, so it is a parameter here. It is
// written for the current season alone, which leaves last season without games.
void Put(int team, int slot, int id, int position, const char* last, int games) {
    Put_Player(team, slot, id, position);
    Set_Player_Last_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), last);
    Set_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), SEASON_CURRENT, SEASON_STAT_GAMES, games);
}

// Stat codes are shared between position groups, so the same number can mean different things for
// a passer and a defender. Several tests store a figure under a code that is foreign to the
// player's position on purpose.
void Set(int team, int slot, int code, int value) {
    Set_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), SEASON_CURRENT, code, value);
}

// Teams 0 and 2 in the first conference, 1 in the second; the 2019 season.
void Set_Up_List_League() {
    Set_Up_Player_League(3);
    // Start year 2018 plus season index 1 makes row 0 the 2019 season and row 1 the 2018 one.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2018);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    // These abbreviations name the conferences in page titles: selection 3 in a league of three
    // teams gives "2019 ABC Kicking".
    Set_League_Abbreviation(0, "ABC");
    Set_League_Abbreviation(1, "XYZ");
    Set_Team_String("AAA", 0, TEAM_ABBREVIATION);
    Set_Team_String("BBB", 1, TEAM_ABBREVIATION);
    Set_Team_String("CCC", 2, TEAM_ABBREVIATION);
    Set_Team_String("Bears", 0, TEAM_NICKNAME);
}

// The same path is used by each call, so the text read back is the right one only because a write
// replaces the earlier list. The Output directory must exist before the first call.
std::string Write(int selection, int row, int table, int sort, int format, int* listed = nullptr) {
    EXPECT_EQ(Write_Player_Stats_File("Output/list.txt", selection, row, table, sort, format, listed), 1);
    return Read_Whole_File("Output/list.txt");
}

// The names of the listed players, in order, from a comma-separated list.
std::vector<std::string> Listed_Names(const std::string& text) {
    std::vector<std::string> names;
    std::vector<std::string> lines = Lines(text);
    for (size_t i = 1; i < lines.size(); ++i)
        names.push_back(lines[i].substr(0, lines[i].find(',')));
    return names;
}
}  // namespace

TEST(PlayerStatsList, HeadingsOfEachTableAndFormat) {
    Set_Up_List_League();
    struct Case {
        int row, table, format;
        const char* heading;
    };
    // The row picks the label: 0 and 1 give a year, 2 gives "Career" and 3 gives nothing, which
    // leaves a leading space. The comma-separated heading has no label at all, the tab form ends
    // with a tab before the newline, and the HTML form uses the text layout.
    const Case cases[] = {
        {0, STATS_LIST_OFFENSE, STATS_LIST_CSV,
         "Last,First,Team,G,Att,Com,Yards,TD,Rating,Rush,Yards,Avg,TD,Rec,Yards,Avg,TD,Fum\n"},
        {0, STATS_LIST_OFFENSE, STATS_LIST_TAB,
         "2019 Offense\tTeam\tG\tAtt\tCom\tYards\tTD\tRating\tRush\tYards\tAvg\tTD\tRec\tYards\tAvg\tTD\tFum\t\n"},
        {0, STATS_LIST_OFFENSE, STATS_LIST_TEXT,
         "2019 Offense             Team    G   Att   Com Yards  TD Rating Rush Yards  Avg   TD Rec Yards  Avg    TD   "
         "Fum\n"},
        {1, STATS_LIST_DEFENSE, STATS_LIST_TEXT,
         "2018 Defense             Team      G  Tckl  Ast Sck  FF  KD Int   TD  Ret RetYd\n"},
        {2, STATS_LIST_DEFENSE, STATS_LIST_CSV, "Last,First,Team,G,Tckl,Ast,Sck,FF,KD,Int,TD,Ret,RetYd\n"},
        {2, STATS_LIST_DEFENSE, STATS_LIST_HTML,
         "Career Defense           Team      G  Tckl  Ast Sck  FF  KD Int   TD  Ret RetYd\n"},
        {3, STATS_LIST_KICKING, STATS_LIST_TAB, " Kicking\tTeam\tG\tPunts\tPYds\tPAvg\tXPM\tXPA\tFGM\tFGA\t\n"},
        {2, STATS_LIST_KICKING, STATS_LIST_TEXT, "Career Kicking           Team    G Punts  PYds  PAvg  XPM  XPA   FGM  FGA\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Heading(c.row, c.table, c.format), c.heading) << c.row << " " << c.table << " " << c.format;
}

TEST(PlayerStatsList, SortKeys) {
    Set_Up_List_League();
    // Two spellings of one name, a name of two letters and a player without games cover the
    // branches of the last-name key.
    Put(0, 0, 1, POS_QB, "Abc", 3);
    Put(0, 1, 2, POS_QB, "abc", 3);
    Put(0, 2, 3, POS_QB, "Zy", 3);
    Put(2, 3, 4, POS_QB, "Abc", 0);
    Set(0, 0, SEASON_STAT_PASSING_YARDS, 250);
    // The list is sorted from high to low, so letters are subtracted to bring A to the top. "Abc"
    // gives 83790 - 58500 - 2940 - 99 = 22251. The first letter weighs most, then the second, then
    // the third.
    EXPECT_EQ(Get_Player_Sort_Key(0, 0, SEASON_CURRENT, STATS_LIST_OFFENSE, STATS_SORT_LAST_NAME),
              83790 - 900 * 'A' - 30 * 'b' - 'c');
    // Only the first letter is made upper case.
    EXPECT_EQ(Get_Player_Sort_Key(0, 1, SEASON_CURRENT, STATS_LIST_OFFENSE, STATS_SORT_LAST_NAME),
              83790 - 900 * 'A' - 30 * 'b' - 'c');
    // With no third letter nothing more is subtracted: 83790 - 81000 - 3630 = -840. A key can thus
    // lie below the -1 of a player without games, so a negative key alone must not drop anyone
    // from a list.
    EXPECT_EQ(Get_Player_Sort_Key(0, 2, SEASON_CURRENT, STATS_LIST_OFFENSE, STATS_SORT_LAST_NAME),
              83790 - 900 * 'Z' - 30 * 'y');
    // Without a game the key is -1 whatever the sort, by name here and by passing yards on the
    // next line.
    EXPECT_EQ(Get_Player_Sort_Key(2, 3, SEASON_CURRENT, STATS_LIST_OFFENSE, STATS_SORT_LAST_NAME), -1);
    EXPECT_EQ(Get_Player_Sort_Key(2, 3, SEASON_CURRENT, STATS_LIST_OFFENSE, 5), -1);
    // The team key of team 0 is 0. As the order is descending, sorting by team in the next test
    // puts team 2 first and team 0 last.
    EXPECT_EQ(Get_Player_Sort_Key(0, 2, SEASON_CURRENT, STATS_LIST_OFFENSE, STATS_SORT_TEAM), 0);
    EXPECT_EQ(Get_Player_Sort_Key(0, 0, SEASON_CURRENT, STATS_LIST_OFFENSE, 5), 250);  // "Pass Yards"
    // An empty entry of the list sorts by last name.
    EXPECT_EQ(Get_Player_Sort_Key(0, 0, SEASON_CURRENT, STATS_LIST_DEFENSE, 10),
              Get_Player_Sort_Key(0, 0, SEASON_CURRENT, STATS_LIST_DEFENSE, STATS_SORT_LAST_NAME));
    EXPECT_STREQ(Get_Player_Stats_Sort_Name(STATS_LIST_KICKING, 4), "Longest Punt");
    EXPECT_STREQ(Get_Player_Stats_Sort_Name(STATS_LIST_DEFENSE, 9), "");
}

TEST(PlayerStatsList, OrderTablesAndSelections) {
    Scoped_Work_Dir dir;
    Set_Up_List_League();
    // The writer does not create the directory; without it Write would report a failure.
    std::filesystem::create_directories("Output");
    // Runners with rushing yards; ties go by team, then slot; yards lost still list.
    Put(0, 0, 1, POS_RB, "Ra", 16);
    Put(0, 1, 2, POS_WR, "Rb", 16);
    Put(1, 0, 3, POS_RB, "Rc", 16);
    // Slot 5 is filled before slot 1, so the order of these two on equal yards shows that the slot
    // decides and not the order of entry.
    Put(2, 5, 4, POS_QB, "Rd", 16);
    Put(2, 1, 5, POS_FB, "Re", 16);
    Put(2, 2, 6, POS_RB, "Rf", 0);    // no game: not listed
    Put(0, 2, 7, POS_LB, "Rg", 16);   // every player with a game is in every table,
    Put(1, 1, 8, POS_T, "Rh", 16);    // a defender and a lineman too
    Put(1, 2, 9, POS_K, "Ri", 16);
    Set(0, 0, SEASON_STAT_RUSHING_YARDS, 300);
    Set(0, 1, SEASON_STAT_RUSHING_YARDS, -4);
    Set(1, 0, SEASON_STAT_RUSHING_YARDS, 500);
    Set(2, 5, SEASON_STAT_RUSHING_YARDS, 300);
    Set(2, 1, SEASON_STAT_RUSHING_YARDS, 300);
    // 900 would put Rf at the head of the list if players without games were not left out.
    Set(2, 2, SEASON_STAT_RUSHING_YARDS, 900);
    Set(0, 2, SEASON_STAT_RUSHING_YARDS, 999);  // a defender's code 8 is fumble recoveries
    // Selections count the teams first, then the two conferences: 0 to 2 are teams, 3 and 4
    // conferences, and from 5 on the whole league.
    const int ALL = 3 + 2;
    // This is an entry of the offense table's sort list, passed as the sort argument.
    const int RUSH_YARDS = 8;
    int listed = 0;
    // The defender's 999 is no rushing figure: he sorts at 0 with the lineman and the kicker.
    EXPECT_EQ(Listed_Names(Write(ALL, 0, STATS_LIST_OFFENSE, RUSH_YARDS, STATS_LIST_CSV, &listed)),
              (std::vector<std::string>{"Rc", "Ra", "Re", "Rd", "Rg", "Rh", "Ri", "Rb"}));
    // Nine players were put in the league and Rf has no game, which leaves eight. The count comes
    // back through the optional last argument of Write.
    EXPECT_EQ(listed, 8);
    // A large selection means all teams too; by team number the first team leads.
    EXPECT_EQ(Listed_Names(Write(200, 0, STATS_LIST_OFFENSE, STATS_SORT_TEAM, STATS_LIST_CSV)),
              (std::vector<std::string>{"Re", "Rd", "Rc", "Rh", "Ri", "Ra", "Rb", "Rg"}));
    // The names differ in their second letter alone, worth 30 a step: Ra has key 7080 and Rb 7050.
    EXPECT_EQ(Listed_Names(Write(ALL, 0, STATS_LIST_OFFENSE, STATS_SORT_LAST_NAME, STATS_LIST_CSV)),
              (std::vector<std::string>{"Ra", "Rb", "Rc", "Rd", "Re", "Rg", "Rh", "Ri"}));
    // Conference 0 is teams 0 and 2, conference 1 team 1.
    EXPECT_EQ(Listed_Names(Write(3, 0, STATS_LIST_OFFENSE, RUSH_YARDS, STATS_LIST_CSV)),
              (std::vector<std::string>{"Ra", "Re", "Rd", "Rg", "Rb"}));
    EXPECT_EQ(Listed_Names(Write(4, 0, STATS_LIST_OFFENSE, RUSH_YARDS, STATS_LIST_CSV)),
              (std::vector<std::string>{"Rc", "Rh", "Ri"}));
    EXPECT_EQ(Listed_Names(Write(1, 0, STATS_LIST_KICKING, 0, STATS_LIST_CSV)),
              (std::vector<std::string>{"Rc", "Rh", "Ri"}));
    EXPECT_EQ(Listed_Names(Write(0, 0, STATS_LIST_DEFENSE, 0, STATS_LIST_CSV)),
              (std::vector<std::string>{"Ra", "Rb", "Rg"}));
    // Nobody played last season: the heading alone.
    EXPECT_EQ(Write(ALL, 1, STATS_LIST_OFFENSE, 0, STATS_LIST_TAB, &listed), Heading(1, STATS_LIST_OFFENSE, 0));
    // The count was 8 from the first list, so 0 shows that it is set even when nobody is listed.
    EXPECT_EQ(listed, 0);
}

TEST(PlayerStatsList, PlayerLinesReadEachPositionsFigures) {
    Set_Up_List_League();
    // The passer's line contains derived figures. 320 of 500 for 4000 yards, 30 touchdowns and 10
    // interceptions is a passer rating of 100.4 by the usual formula, printed as 100; -7 yards on
    // 30 rushes is -0.2.
    Put(0, 0, 1, POS_QB, "Quill", 16);
    Set_Player_First_Name(0, 0, "Ann");
    Set(0, 0, SEASON_STAT_PASS_ATTEMPTS, 500);
    Set(0, 0, SEASON_STAT_COMPLETIONS, 320);
    Set(0, 0, SEASON_STAT_PASSING_YARDS, 4000);
    Set(0, 0, SEASON_STAT_PASSING_TOUCHDOWNS, 30);
    // Interceptions thrown have no column of their own in the offense table; they show through the
    // rating.
    Set(0, 0, SEASON_STAT_INTERCEPTIONS_THROWN, 10);
    Set(0, 0, SEASON_STAT_RUSHES, 30);
    Set(0, 0, SEASON_STAT_RUSHING_YARDS, -7);
    Set(0, 0, SEASON_STAT_RECEPTIONS, 99);  // a passer's code 10 is no reception
    Set(0, 0, SEASON_STAT_FUMBLES_LOST, 2);
    Put(0, 1, 2, POS_WR, "O'Dell, Jr", 16);
    Set_Player_First_Name(0, 1, "Bo");
    Set(0, 1, SEASON_STAT_PASS_ATTEMPTS, 3);  // a receiver's code 2 is fumbles
    Set(0, 1, SEASON_STAT_RECEPTIONS, 80);
    // 1001 yards on 80 receptions is 12.51, printed as 12.5.
    Set(0, 1, SEASON_STAT_RECEIVING_YARDS, 1001);
    Set(0, 1, SEASON_STAT_RECEIVING_TOUCHDOWNS, 9);
    Put(0, 2, 3, POS_DE, "Dee", 15);
    // Sacks are stored in halves: 21 is printed as 10.5.
    Set(0, 2, SEASON_STAT_SACKS, 21);
    Set(0, 2, SEASON_STAT_SOLO_TACKLES, 40);
    // One kick return and 12 punt return yards end up side by side in the Ret and RetYd columns,
    // so both kinds of return feed the same pair of columns.
    Set(0, 2, SEASON_STAT_KICK_RETURNS, 1);
    Set(0, 2, SEASON_STAT_PUNT_RETURN_YARDS, 12);
    Put(0, 3, 4, POS_P, "Kay", 16);
    Set(0, 3, SEASON_STAT_PUNTS, 70);
    // 3100 yards on 70 punts is 44.29, printed as 44.3.
    Set(0, 3, SEASON_STAT_PUNT_YARDS, 3100);
    // Field goals are stored by distance band and the list adds the bands up. Makes and attempts
    // are read apart from each other, so 3 made and 2 tried are printed as they stand.
    Set(0, 3, SEASON_STAT_FIELD_GOALS_MADE_BAND_2, 3);
    Set(0, 3, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4, 2);
    EXPECT_EQ(Line(0, 0, 0, STATS_LIST_OFFENSE, STATS_LIST_CSV),
              "Quill,Ann,AAA,16,500,320,4000,30,100,30,-7,-0.2,0,0,0,0.0,0,2\n");
    // The text form joins last and first name in one padded column, where the comma-separated form
    // has two.
    EXPECT_EQ(Line(0, 0, 0, STATS_LIST_OFFENSE, STATS_LIST_TEXT),
              "Quill, Ann                AAA   16   500   320 4000  30 100  30   -7 -0.2    0   0    0  0.0     0     "
              "2\n");
    // A comma inside the name would move every later column.
    EXPECT_EQ(Line(0, 1, 0, STATS_LIST_OFFENSE, STATS_LIST_CSV),
              "O'Dell  Jr,Bo,AAA,16,0,0,0,0,0,0,0,0.0,0,80,1001,12.5,9,0\n");
    EXPECT_EQ(Line(0, 2, 0, STATS_LIST_DEFENSE, STATS_LIST_TAB), "Dee, F3\tAAA\t15\t40\t0\t10.5\t0\t0\t0\t0\t1\t12\t\n");
    EXPECT_EQ(Line(0, 3, 0, STATS_LIST_KICKING, STATS_LIST_CSV), "Kay,F4,AAA,16,70,3100,44.3,0,0,3,2\n");
    // Every player is in every table: another group's codes read as 0 there.
    Put(0, 4, 5, POS_G, "Gee", 14);
    // These figures are added after the lines above have been checked. The order matters: the
    // kicker's 8 attempts in band 1 would turn his 2 into 10.
    Set(0, 4, SEASON_STAT_RUNS_BEHIND, 200);
    Set(0, 4, SEASON_STAT_RUN_YARDS_BEHIND, 800);
    Set(0, 4, SEASON_STAT_PENALTIES, 6);
    Set(0, 4, SEASON_STAT_SEASON_VALUE, 50);
    Set(0, 0, SEASON_STAT_TIMES_SACKED, 25);
    Set(0, 0, SEASON_STAT_SACK_YARDS_LOST, 170);
    Set(0, 2, SEASON_STAT_INTERCEPTIONS, 4);
    Set(0, 2, SEASON_STAT_FUMBLES_RECOVERED, 2);
    Set(0, 3, SEASON_STAT_PAT_ATTEMPTS, 30);
    Set(0, 3, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1, 8);
    struct Case {
        int slot, table;
        const char* line;
    };
    // The players of this table have large figures stored under their own group's codes, so a
    // column that read a foreign code would show something other than 0.
    const Case cases[] = {
        {4, STATS_LIST_OFFENSE, "Gee,F5,AAA,14,0,0,0,0,0,0,0,0.0,0,0,0,0.0,0,0\n"},
        {4, STATS_LIST_DEFENSE, "Gee,F5,AAA,14,0,0,0,0,0,0,0,0,0\n"},
        {4, STATS_LIST_KICKING, "Gee,F5,AAA,14,0,0,0.0,0,0,0,0\n"},
        {0, STATS_LIST_DEFENSE, "Quill,Ann,AAA,16,0,0,0,0,0,0,0,0,0\n"},
        {0, STATS_LIST_KICKING, "Quill,Ann,AAA,16,0,0,0.0,0,0,0,0\n"},
        {1, STATS_LIST_DEFENSE, "O'Dell  Jr,Bo,AAA,16,0,0,0,0,0,0,0,0,0\n"},
        {2, STATS_LIST_OFFENSE, "Dee,F3,AAA,15,0,0,0,0,0,0,0,0.0,0,0,0,0.0,0,0\n"},
        {2, STATS_LIST_KICKING, "Dee,F3,AAA,15,0,0,0.0,0,0,0,0\n"},
        {3, STATS_LIST_OFFENSE, "Kay,F4,AAA,16,0,0,0,0,0,0,0,0.0,0,0,0,0.0,0,0\n"},
        {3, STATS_LIST_DEFENSE, "Kay,F4,AAA,16,0,0,0,0,0,0,0,0,0\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Line(0, c.slot, 0, c.table, STATS_LIST_CSV), c.line) << c.slot << " " << c.table;
    // The returns sort entry reads no quarterback's sacks.
    const int RETURNS = 14;
    EXPECT_EQ(Get_Player_Sort_Key(0, 0, SEASON_CURRENT, STATS_LIST_OFFENSE, RETURNS), 0);
    EXPECT_EQ(Get_Player_Sort_Key(0, 2, SEASON_CURRENT, STATS_LIST_DEFENSE, RETURNS), 1);
}

TEST(PlayerStatsList, HtmlPageAroundTheTextList) {
    Scoped_Work_Dir dir;
    Set_Up_List_League();
    std::filesystem::create_directories("Output");
    // The name holds the three characters that HTML needs escaped.
    Put(0, 0, 1, POS_K, "<Kim & Co>", 16);
    std::string page = Write(0, 0, STATS_LIST_KICKING, 0, STATS_LIST_HTML);
    std::string head =
        "<HTML>\n<HEAD><TITLE>2019 Bears Kicking</TITLE></HEAD>\n\n"
        "<META NAME=\"GENERATOR\" CONTENT=\"Ruzoveri Reviz\">\n"
        "<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#008000\" LINK=\"#80FF00\" VLINK=\"#60BF00\">\n"
        "<CENTER><H1>2019 Bears Kicking</CENTER></H1>\n<PRE>\n";
    std::string tail =
        "</PRE>\n<P>\n<CENTER><H5>\nWritten by <A HREF=\"../Help/valtenna.htm\">Ruzoveri Reviz</A>\n"
        "</CENTER></H5>\n</BODY>\n</HTML>\n";
    // The escapes keep the name's column as wide as the text form's.
    EXPECT_EQ(page, head + Heading(0, STATS_LIST_KICKING, STATS_LIST_TEXT) +
                        "&lt;Kim &amp; Co&gt;, F1            AAA   16     0     0   0.0    0    0     0    0\n" + tail);
    // Selection 3 is the first conference, titled by its abbreviation. Selection 9 lies past the
    // conferences and gives "League", and row 3 has no year, hence the leading space in that
    // title.
    EXPECT_NE(Write(3, 0, STATS_LIST_KICKING, 0, STATS_LIST_HTML).find("<TITLE>2019 ABC Kicking</TITLE>"),
              std::string::npos);
    EXPECT_NE(Write(9, 3, STATS_LIST_OFFENSE, 0, STATS_LIST_HTML).find("<TITLE> League Offense</TITLE>"),
              std::string::npos);
}

TEST(PlayerStatsList, AFileThatCannotBeWrittenIsReported) {
    Scoped_Work_Dir dir;
    Set_Up_List_League();
    Put(0, 0, 1, POS_K, "Kay", 16);
    // The directory does not exist, so the file cannot even be opened. The next case opens but
    // cannot be written.
    EXPECT_EQ(Write_Player_Stats_File("Missing/list.txt", 0, 0, STATS_LIST_KICKING, 0, STATS_LIST_TEXT), 0);
    // A disk that fills up while the list is written.
    std::filesystem::create_directories("Output");
    // The wrapper takes over the stream it is given, so it closes it before handing back another.
    // Writes to /dev/full fail as on a full disk, but stdio may buffer a short list, so the error
    // may not appear until the flush or the close.
    Set_Game_File_Write_Wrapper([](FILE* file, const std::string&) {
        std::fclose(file);
        return std::fopen("/dev/full", "w");
    });
    EXPECT_EQ(Write_Player_Stats_File("Output/list.txt", 0, 0, STATS_LIST_KICKING, 0, STATS_LIST_TEXT), 0);
    // The wrapper is global state. Left in place it would also send the next write, and those of
    // later tests, to the full device.
    Set_Game_File_Write_Wrapper(nullptr);
    // The same call now succeeds, so the earlier failure left nothing behind that blocks a write.
    EXPECT_EQ(Write_Player_Stats_File("Output/list.txt", 0, 0, STATS_LIST_KICKING, 0, STATS_LIST_TEXT), 1);
}
