// Importing a season's players: position abbreviations and their codes, the roster
// table, the players file's lines (who is added, to which team, with which fields), the
// overrides of recent rosters, the removal of unfit players and the name spellings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import/roster_import.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/team.h"
#include "players/injuries.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {
// Roster() below fills these fifteen columns by position. The lettered ones stay empty, so six
// commas stand between the position and the weeks out.
const char* const ROSTERS_HEADER = "ID,PlayerID,First,Last,Team,Position,a,b,c,d,e,WeeksOut,ReasonOut,f,FullName";
const char* const PLAYERS_HEADER = "ID,AltID,PlayerID,x,Uniform,First,Last,x,Position,x,Height,Weight,College,"
                                   "Experience,x,Age,x,DraftTeam,DraftYear,Round,Pick,x,x,x,Month,Day,Year";

// A league of three clubs, "AAA" (Ardor Owls), "BBB" (Brun Hawks) and "CCC" (Calder
// Rams), in the start year.
void Set_Up_Import_League(int year) {
    Set_Up_Player_League(3);
    // The start year is the season the import works for. Tests choose it to put a line before, in
    // or after that season.
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, year);
    const char* abbreviations[] = {"AAA", "BBB", "CCC"};
    const char* homes[] = {"Ardor", "Brun", "Calder"};
    const char* nicknames[] = {"Owls", "Hawks", "Rams"};
    for (int team = 0; team < 3; ++team) {
        Set_Up_Fixture_Team(team, team, homes[team], nicknames[team], 0);
        // A roster line's Team column is matched against this abbreviation or the full name, so
        // "AAA" and "Ardor Owls" both mean team 0.
        Set_Team_String(abbreviations[team], team, TEAM_ABBREVIATION);
    }
    // Import() writes its files here. Creating a directory that already exists is no error, so a
    // test may run this set-up again for each case.
    std::filesystem::create_directories("Input/Stats");
}

// Builds one line for ROSTERS_HEADER. First and last name are fixed at Abe Corr, which is the name
// expected when the full name is left empty. Weeks and reason are texts, so a test can leave the
// columns blank rather than write 0.
std::string Roster(const std::string& id, int number, const std::string& team, const std::string& position,
                   const std::string& weeks = "", const std::string& reason = "", const std::string& full = "") {
    return id + "," + std::to_string(number) + ",Abe,Corr," + team + "," + position + ",,,,,," + weeks + "," + reason +
           ",," + full;
}

// Builds one line for PLAYERS_HEADER. The draft argument fills four columns (club, year, round,
// pick) and the birth argument three (month, day, year), so their inner commas must be kept even
// for empty values, as in ",0,0,0". Weight 230, experience 4 and age 25 are the same for
// everybody.
std::string Player(const std::string& id, int number, const std::string& first, const std::string& last,
                   const std::string& position, const std::string& height = "6'2\"", int uniform = 12,
                   const std::string& draft = "BBB,1995,2,17", const std::string& birth = "3,14,1972") {
    return id + ",," + std::to_string(number) + ",," + std::to_string(uniform) + "," + first + "," + last + ",," +
           position + ",," + height + ",230,Lake State,4,,25,," + draft + ",,,," + birth;
}

// Writes both files anew, each with its header line, and then loads them. A second call in one
// test replaces the files but keeps the players already in the league.
void Import(int year, const std::vector<std::string>& rosters, const std::vector<std::string>& players) {
    std::string text = std::string(ROSTERS_HEADER) + "\n";
    for (const std::string& line : rosters)
        text += line + "\n";
    Write_Whole_File("Input/Stats/" + std::to_string(year) + "_rosters.csv", text);
    text = std::string(PLAYERS_HEADER) + "\n";
    for (const std::string& line : players)
        text += line + "\n";
    Write_Whole_File("Input/Stats/players.csv", text);
    // The rosters must be loaded first: each players line is looked up in the roster table to
    // learn whether the player is added and to which team.
    Load_Rosters_File(year);
    Load_Players_File();
}

// Returning std::string copies the name out of the local buffer before the buffer goes away.
std::string Name(int team, int slot) {
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name_Unadjusted(static_cast<TNUM>(team), static_cast<INDEX>(slot), name);
    return name;
}
}  // namespace

TEST(RosterImport, PositionAbbreviations) {
    // The code is a finer position than the POS_ values, and -1 means no match. Case does not
    // matter for a plain text such as "qb". A combined text need not give the code of its last
    // part: "X/Y/Z/K/L/QB" gives 13, while "QB" alone gives 0.
    struct Case {
        const char* text;
        int code;
    } cases[] = {
        {"QB", 0},     {"qb", 0},   {"EDGE", 8},  {"OLB/DE", 33}, {"RB/KR", 1},  {"KR/WR", 4},  {"DB/KR", 12},
        {"OL-T", 5},   {"ol-t", 6},  // a part is primary only as written in the table
        {"WR2", 16},   {"DE/OB", 8}, {"jack", 37}, {"XX", -1},    {"", -1},      {"a/b/XX", 2}, {"X/Y/Z/K/L/QB", 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Expanded_Position_Code(c.text), c.code) << c.text;
}

TEST(RosterImport, PositionsByUniform) {
    Logged_Lines log;
    Set_Up_Import_League(2000);
    // A general abbreviation is settled by the uniform number: DB with 24 becomes a cornerback
    // (code 11), with 31 a safety (code 12), and RB turns from running back at 33 to fullback at
    // 44. The exact borders between these numbers are not fixed by the cases.
    struct Case {
        const char* text;
        int uniform;
        int position;
        int expanded;
    } cases[] = {
        {"DB", 24, POS_CB, 11}, {"db", 31, POS_S, 12}, {"RB", 44, POS_FB, 2}, {"RB", 33, POS_RB, 1},
        {"OLB", 50, POS_LB, 33}, {"LCB", 21, POS_CB, 38},
    };
    for (const Case& c : cases) {
        // Every case starts from a quarterback, a position none of them expects, so a call that
        // changed nothing would fail the check.
        Put_Player(0, 0, 1, POS_QB);
        // The number has to be in the record before the next call, which reads it to choose
        // between the positions.
        Get_Player_Record(0, 0)->uniform_number = static_cast<uint8_t>(c.uniform);
        Set_Player_Position_From_Abbreviation(0, 0, c.text);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), c.position) << c.text << " " << c.uniform;
        EXPECT_EQ(Get_Player_Record(0, 0)->expanded_position, c.expanded) << c.text << " " << c.uniform;
    }
    Put_Player(0, 0, 1, POS_QB);
    // An unknown abbreviation removes the player, so his ID reads 0 afterwards. The log line still
    // carries his name, F1 L1, which therefore has to be put together before the record is
    // cleared.
    Set_Player_Position_From_Abbreviation(0, 0, "XX");
    EXPECT_EQ(Get_Player_ID(0, 0), 0);
    EXPECT_EQ(log.Messages().back(), "Unrecognized position abbreviation (\"XX\") in \"Players.csv\" file for F1 L1.");
}

TEST(RosterImport, TheRosterTable) {
    Logged_Lines log;
    Set_Up_Import_League(2000);
    // Five lines go in and three entries come out, in file order: ab01 at 0, ef03 at 1 and the
    // long identifier at 2.
    Import(2000,
           {Roster("ab01", 11, "AAA", "QB", "3", "", "Abe Q. Corr"), Roster("cd02", 0, "Nowhere Eagles", "WR"),
            Roster("ef03", 0, "Brun Hawks", "DB/KR"), Roster("gh04", 0, "bbb", "WR"), Roster("a-very-long-identifier", 0, "FA", "K")},
           {});
    ASSERT_EQ(Get_Roster_Entry_Count(), 3);  // the unknown team's line is passed over
    const ROSTER_ENTRY* first = Get_Roster_Entry(0);
    EXPECT_STREQ(first->id_text, "ab01");
    EXPECT_EQ(first->numeric_id, 11);
    EXPECT_EQ(first->team, 0);
    EXPECT_STREQ(first->full_name, "Abe Q. Corr");
    EXPECT_EQ(first->base_position, POS_QB);
    // The table keeps the weeks out for a roster of 2000 too; whether they reach the player is
    // decided later, by the year.
    EXPECT_EQ(first->weeks_out, 3);
    EXPECT_EQ(Get_Roster_Entry(1)->team, 1);  // by its full name; "bbb" is no abbreviation (case) nor name
    // With the FullName column empty, the name is joined from the first and last names.
    EXPECT_STREQ(Get_Roster_Entry(1)->full_name, "Abe Corr");
    EXPECT_EQ(Get_Roster_Entry(1)->expanded_position, 12);
    // The identifier is cut to its first 11 characters.
    EXPECT_STREQ(Get_Roster_Entry(2)->id_text, "a-very-long");
    EXPECT_EQ(Get_Roster_Entry(2)->team, FREE_AGENT_TEAM);
    // The search ignores case, and the result is the index in the table, not the number of the
    // line in the file.
    EXPECT_EQ(Find_Roster_Entry_By_ID_Text("EF03"), 1);
    // An empty identifier finds nothing, so a players line without one cannot be taken for some
    // rostered player.
    EXPECT_EQ(Find_Roster_Entry_By_ID_Text(""), -1);
    EXPECT_EQ(Find_Roster_Entry_By_ID_Text("zz"), -1);
    // Lines past the table's 10,000 entries are ignored.
    std::vector<std::string> many(10005, Roster("x", 0, "AAA", "QB"));
    Import(2000, many, {});
    EXPECT_EQ(Get_Roster_Entry_Count(), ROSTER_TABLE_SIZE);
    // A missing rosters file is told and leaves the table empty.
    std::filesystem::remove("Input/Stats/2000_rosters.csv");
    // Messages are cleared so that the count below covers only the failed load.
    Clear_Headless_Messages();
    Load_Rosters_File(2000);
    // The table held 10,000 entries a moment ago, so 0 shows that it is emptied even when the file
    // cannot be opened.
    EXPECT_EQ(Get_Roster_Entry_Count(), 0);
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text, "Unable to open input/stats/2000_rosters.csv.");
}

TEST(RosterImport, PlayersLinesAddTheRosteredPlayers) {
    Logged_Lines log;
    Set_Up_Import_League(2000);
    Import(2000,
           {Roster("ab01", 11, "AAA", "WR"), Roster("cd02", 0, "BBB", "QB"), Roster("cd02", 0, "CCC", "QB"),
            Roster("ef03", 13, "FA", "K"), Roster("gh04", 14, "CCC", "RB")},
           {Player("ab01", 11, "Abe", "Corr", "WR", "6'"),
            Player("cd02", 0, "Cal", "Dorn", "QB", "5'11\"", 12, "NYG,1990,1,3"),
            Player("cd02", 0, "Cal", "Dorn", "QB"),                      // the entry is used up
            Player("zz99", 11, "Abe", "Corr", "WR"),                     // found by number, used up
            Player("ef03", 0, "Eli", "Fenn", "P", "6'1", 3, ",0,0,0"),  // found by text, undrafted
            Player("", 0, "Nob", "Ody", "QB"),                           // on no roster
            Player("gh04", 14, "Gus", "Hale", "XX")});                   // an unknown position
    // Seven players lines leave three players. CCC stays empty because the second cd02 entry is
    // not used and Gus Hale, whose position is unknown, is not kept.
    EXPECT_EQ(Get_Number_Of_Players(0), 1);
    EXPECT_EQ(Get_Number_Of_Players(1), 1);
    EXPECT_EQ(Get_Number_Of_Players(2), 0);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 1);
    EXPECT_EQ(Name(0, 0), "Abe Corr");
    EXPECT_EQ(Get_Player_ID(0, 0), 11);
    // A height without inches is allowed: 6' is 6 * 12 = 72 inches.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_HEIGHT), 72);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_WEIGHT), 230);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE), 4);
    // The date is packed as year * 10000 + month * 100 + day, so 3,14,1972 becomes 19720314.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE), 19720314);
    // The record is the drafting club's number * 10000 + the draft year. BBB is team 1 and is
    // stored as 2, giving 21995; this 2 is not the round, which goes into the slot below.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DRAFT_RECORD), 2 * 10000 + 1995);
    // The slot is round * 100000 + pick: round 2, pick 17 gives 200017.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DRAFT_SLOT), 2 * 100000 + 17);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_COLLEGE_PROSPECT), 0);
    EXPECT_EQ(Get_Player_Record(0, 0)->uniform_number, 12);
    char text[DATABASE_ID_SIZE + 1];
    Get_Player_Database_ID(0, 0, text);
    EXPECT_STREQ(text, "ab01");
    // One identifier on two roster entries: once, on the first entry's team; a new number.
    EXPECT_EQ(Name(1, 0), "Cal Dorn");
    // Both the roster entry and the players line have the number 0, so the import has to give him
    // an ID of its own.
    EXPECT_NE(Get_Player_ID(1, 0), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_HEIGHT), 71);
    // A drafting club that is not in the league counts as unresolved: a negative record.
    EXPECT_EQ(Get_Player_Vital_Stat(1, 0, VITAL_DRAFT_RECORD), -127 * 10000 + 1990);
    // The roster says K and the players file P; for a roster of 2000 the players file decides.
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_POSITION), POS_P);
    // An empty drafting club is stored like an unknown one, here with the year 0.
    EXPECT_EQ(Get_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_DRAFT_RECORD), -127 * 10000);
    EXPECT_EQ(log.Messages().back(), "Unrecognized position abbreviation (\"XX\") in \"Players.csv\" file for Gus Hale.");
    // A missing players file is told and adds nobody.
    std::filesystem::remove("Input/Stats/players.csv");
    Clear_Headless_Messages();
    Load_Players_File();
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Read Error");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Unable to open input/stats/players.csv. Please read the Help Files for a complete list of required "
              "files for the 'Import Stats' feature.");
}

TEST(RosterImport, RecentRostersOverrideThePlayersFile) {
    Logged_Lines log;
    int sprain = Find_Injury_By_String("broken toe");
    // The index must be above 0, because 0 is the value expected for a player without an injury;
    // otherwise the two years below could not be told apart.
    ASSERT_GT(sprain, 0);
    // These two years lie on either side of the border: from 2017 on the roster's position, weeks
    // out and injury replace what the players file gave.
    for (int year : {2016, 2017}) {
        Set_Up_Import_League(year);
        // The two files disagree on purpose, LDE against LB, so the resulting position tells which
        // one was used.
        Import(year, {Roster("ab01", 11, "AAA", "LDE", "4", "broken toe")},
               {Player("ab01", 11, "Abe", "Corr", "LB")});
        bool overridden = year >= 2017;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_POSITION), overridden ? POS_DE : POS_LB) << year;
        EXPECT_EQ(Get_Player_Record(0, 0)->expanded_position, overridden ? 26 : POS_LB) << year;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_WEEKS_OUT), overridden ? 4 : 0) << year;
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_INJURY), overridden ? sprain : 0) << year;
    }
}

TEST(RosterImport, AFullTeamTakesNobody) {
    Logged_Lines log;
    Set_Up_Import_League(2000);
    // Every slot of CCC is filled, with IDs from 1000 up so that none of them equals the imported
    // player's 11.
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        Put_Player(2, slot, 1000 + slot, POS_QB);
    Import(2000, {Roster("ab01", 11, "CCC", "WR")}, {Player("ab01", 11, "Abe", "Corr", "WR")});
    EXPECT_EQ(log.Messages().back(), "Can't find empty Player Slot on CCC.");
}

TEST(RosterImport, UnfitPlayersAreRemoved) {
    Logged_Lines log;
    Set_Up_Import_League(2000);
    // On a league team ages 17 and 50 stay while 16 and 52 go. A free agent of 52 stays, but a
    // player without a name goes from either kind of team.
    struct Case {
        int team;
        int age;
        bool named;
        bool kept;
    } cases[] = {
        {0, 52, true, false}, {0, 16, true, false}, {0, 17, true, true},  {0, 50, true, true},
        {FREE_AGENT_TEAM, 52, true, true}, {FREE_AGENT_TEAM, 30, false, false}, {1, 30, false, false},
    };
    // Counts the slots filled so far on each team, so the cases of one team land side by side in
    // the order listed.
    int slot[TOTAL_NUMBER_OF_TEAMS] = {};
    int id = 1;
    for (const Case& c : cases) {
        int s = slot[c.team]++;
        Put_Player(c.team, s, id++, POS_QB);
        TNUM team = static_cast<TNUM>(c.team);
        // The birthday is 1 January of 2000 minus the age: age 52 gives 19480101.
        Set_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_BIRTH_DATE, (2000 - c.age) * 10000 + 101);
        // Each player gets a past season, so that only age, name and team differ between the
        // cases.
        Get_Or_Create_Season_Line(team, static_cast<INDEX>(s), 1999, team);
        if (!c.named) {
            Set_Player_First_Name(team, static_cast<INDEX>(s), "");
            Set_Player_Last_Name(team, static_cast<INDEX>(s), "");
        }
    }
    Remove_Unfit_Imported_Players();
    EXPECT_EQ(Get_Number_Of_Players(0), 2);
    // IDs follow the order of the cases, so 3 and 4 are the players aged 17 and 50. They moved
    // from slots 2 and 3 to 0 and 1.
    EXPECT_EQ(Get_Player_ID(0, 0), 3);  // packed
    EXPECT_EQ(Get_Player_ID(0, 1), 4);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 1);
    EXPECT_EQ(Get_Number_Of_Players(1), 0);
}

TEST(RosterImport, NameSpellings) {
    Logged_Lines log;
    // In 1975 names in capitals are respelled, while in 2010 only a first name of two capitals
    // changes, AJ to A.J. The rule looks at the letters alone, so BO becomes B.O. as well. Of DE
    // LA ROSA only the first space is closed.
    struct Case {
        int year;
        const char* first;
        const char* last;
        const char* fixed_first;
        const char* fixed_last;
    } cases[] = {
        {1975, "DAVE", "JOHNSON", "Dave", "Johnson"},
        {1975, "RAY", "MCDONALD", "Ray", "McDonald"},
        {1975, "ALAN", "ST JOHN", "Alan", "St. John"},
        {1975, "AJ", "O'NEAL-SMITH", "A.J.", "O'Neal-Smith"},
        {1975, "J.T.", "DE LA ROSA", "J.T.", "DeLa Rosa"},
        {1975, "Tim", "McKay", "Tim", "McKay"},
        {1975, "BO", "LE ROY", "B.O.", "LeRoy"},
        {2010, "DAVE", "JOHNSON", "DAVE", "JOHNSON"},
        {2010, "AJ", "ST JOHN", "A.J.", "ST JOHN"},
        {2010, "Aj", "Corr", "Aj", "Corr"},
    };
    for (const Case& c : cases) {
        Set_Up_Import_League(c.year);
        Put_Player(0, 0, 1, POS_QB);
        // The free agent gets the same name as the player of team 0 and shows that the respelling
        // leaves him alone.
        Put_Player(FREE_AGENT_TEAM, 0, 2, POS_QB);
        for (TNUM team : {TNUM{0}, FREE_AGENT_TEAM}) {
            Set_Player_First_Name(team, 0, c.first);
            Set_Player_Last_Name(team, 0, c.last);
        }
        Fix_Imported_Player_Names();
        EXPECT_EQ(Name(0, 0), std::string(c.fixed_first) + " " + c.fixed_last) << c.year << " " << c.last;
        EXPECT_EQ(Name(FREE_AGENT_TEAM, 0), std::string(c.first) + " " + c.last);  // league teams only
    }
}

TEST(RosterImport, ExperienceFromSeasonLines) {
    Logged_Lines log;
    Set_Up_Import_League(2000);
    Put_Player(0, 0, 1, POS_QB);
    // The 9 differs from the number of seasons added below, so the final 3 can only come from
    // counting them.
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 9);
    for (int year : {1997, 1998, 1999}) {
        int line = Get_Or_Create_Season_Line(0, 0, year, 0);
        // Statistic 0 is the games played, so each of the three seasons has 16 games.
        Set_Season_Line_Stat(line, 0, 16);
    }
    Set_Experience_From_Seasons();
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE), 3);
}
