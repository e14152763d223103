// The league's history: the table's shape, rows applied to the clubs that bear their names,
// the questions of a human-run club, and the expansion club with its expansion draft.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "league/cities.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_lines.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "season/league_events.h"
#include "season/playoffs.h"
#include "season/team_record.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tools/fixture_league.h"

namespace {

// The game's name lists in the current working folder (a Logged_Lines works in a folder of
// its own): an expansion club's new players find their names there.
void Copy_Name_Lists() {
    // The relative names serve both as the path below the source folder and as the target in the
    // working folder, so the working folder must be set before the call. copy_file without options
    // throws when the target exists: call this once per folder.
    for (const char* name : {"names/first.txt", "names/last.txt"}) {
        std::filesystem::create_directories(std::filesystem::path(name).parent_path());
        std::filesystem::copy_file(std::filesystem::path(REVIZ_SOURCE_DIR) / "data/game" / name, name);
    }
}

std::string Team_String(int team, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, index);
    return text;
}

std::string Full_Name(int team) {
    return Team_String(team, TEAM_LOCATION) + " " + Team_String(team, TEAM_NICKNAME);
}

// The captions stand in the order the boxes were shown, so a test can check both what was
// announced and when.
std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (const Headless_Message& m : Get_Headless_Messages())
        captions.push_back(m.caption);
    return captions;
}

// Two clubs of the 2020 rows and one that no row names.
class League_Event_Rows : public ::testing::Test {
protected:
    // The clubs are sorted after they are named, so a club's number need not be the slot it was
    // set up in; the tests look clubs up by name. The messages are cleared last so that a test
    // counts its own. AHumanRunClubIsAsked also calls this directly to start its second case
    // afresh.
    void SetUp() override {
        Set_Up_Player_League(3);
        Set_Up_Fixture_Team(0, 0, "Oakland", "Raiders", CONTROL_COMPUTER);
        Set_Up_Fixture_Team(1, 0, "Los Angeles", "Rams", CONTROL_COMPUTER);
        Set_Up_Fixture_Team(2, 4, "Las Vegas", "Gamblers", CONTROL_COMPUTER);
        Sort_Teams_By_Name();
        Clear_Headless_Messages();
    }
    // Gives NO_TEAM when no club bears the full name, and the number may change whenever the clubs
    // are sorted, so look it up again after events are applied.
    static int Team(const char* name) { return Get_Team_From_Full_Name(name); }
};

}  // namespace

TEST(League_Event_Table, ShapeOfTheHistory) {
    std::map<int, int> types;
    std::set<std::string> cities;
    for (int i = 0; i < LEAGUE_EVENT_COUNT; ++i) {
        const LEAGUE_EVENT& row = LEAGUE_EVENTS[i];
        EXPECT_GE(row.year, FIRST_LEAGUE_EVENT_YEAR);
        EXPECT_LE(row.year, LAST_LEAGUE_EVENT_YEAR);
        // The two division name types are counted under one key, so the expected counts below hold
        // their sum.
        ++types[row.type == EVENT_DIVISION_NAME_2 ? EVENT_DIVISION_NAME : row.type];
        if (i > 0)
            EXPECT_LE(LEAGUE_EVENTS[i - 1].year, row.year) << "rows of a year stand together, years in order";
        // A club named by the name an earlier row of its year gives it comes after that row.
        for (int j = i + 1; j < LEAGUE_EVENT_COUNT && LEAGUE_EVENTS[j].year == row.year; ++j)
            if (row.type >= EVENT_TEAM_MOVES && row.type <= EVENT_TEAM_RENAMED)
                EXPECT_STRNE(LEAGUE_EVENTS[j].team, row.team) << row.year << " " << row.team << " after its new name";
    }
    // The key is the event type, the value its number of rows. The counts add up to 159, the size
    // of the whole table, and a type missing from this list fails the comparison too: a row added
    // to the table needs its count changed here.
    const std::map<int, int> expected = {{0, 20}, {1, 12}, {2, 3}, {3, 4}, {5, 32}, {7, 18}, {8, 1}, {9, 2}, {10, 18}, {12, 49}};
    EXPECT_EQ(types, expected);
}

TEST_F(League_Event_Rows, TheClubThatBearsTheNameMovesAndTheOthersAreLeftAlone) {
    // The city must exist in the league's city list, since the moved club is expected to carry its
    // number.
    int city = Find_City_By_Name("Las Vegas");
    ASSERT_GE(city, 0);
    // The answer is queued before the events run and taken by the Message_Box at the end of the
    // test. Had a news box used it up, that last question would not be sure to get IDNO.
    Queue_Message_Box_Answer(IDNO);  // for a later question, not for the news
    Apply_League_Events(2020);
    // The move, then the stadium of the club by its new name, then the Rams' stadium; the
    // Chargers are not in this league.
    EXPECT_EQ(Get_League_Events_Applied(), 3);
    // The number is looked up after the events because the move changes the name and with it the
    // club's place in the sorted order.
    int raiders = Team("Las Vegas Raiders");
    ASSERT_GE(raiders, 0);
    EXPECT_EQ(Team_String(raiders, TEAM_ABBREVIATION), "LVR");
    EXPECT_EQ(Get_Team_Stat(raiders, TEAM_CITY), city);
    EXPECT_EQ(Team_String(raiders, TEAM_STADIUM_NAME), "Allegiant Stadium");
    EXPECT_EQ(Team("Oakland Raiders"), NO_TEAM);
    EXPECT_EQ(Team_String(Team("Los Angeles Rams"), TEAM_STADIUM_NAME), "SoFi Stadium");
    // The order of the names holds after the move: Las Vegas before Los Angeles.
    EXPECT_LT(Team("Las Vegas Raiders"), Team("Los Angeles Rams"));
    // One box for each of the three rows applied.
    EXPECT_EQ(Captions(), std::vector<std::string>(3, "League News")) << "computer-run clubs are announced";
    EXPECT_EQ(Message_Box("?", "Question", MB_YESNO), IDNO) << "the news left the queued answer alone";
}

TEST_F(League_Event_Rows, AClubUnderAnotherNameIsPassedOver) {
    // Changing the nickname alone is enough: rows match on the full name, so the move finds no
    // Oakland Raiders and the stadium row that follows finds no Las Vegas Raiders. Both are passed
    // over without an error.
    Set_Team_String("Pirates", Team("Oakland Raiders"), TEAM_NICKNAME);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    Apply_League_Events(2020);
    EXPECT_EQ(Get_League_Events_Applied(), 1) << "only the Rams' stadium";
    EXPECT_GE(Team("Oakland Pirates"), 0);
    EXPECT_TRUE(Get_Headless_Messages().empty()) << "unattended play announces nothing";
}

TEST_F(League_Event_Rows, AHumanRunClubIsAsked) {
    // A refusal costs two rows, not one: the club stays in Oakland, so the stadium row that names
    // the Las Vegas Raiders finds nobody and the Rams' stadium alone is applied. A yes applies all
    // three.
    struct Case {
        int answer;
        const char* name_after;
        int applied;
    } cases[] = {{IDNO, "Oakland Raiders", 1}, {IDYES, "Las Vegas Raiders", 3}};
    for (const Case& c : cases) {
        // The first case leaves its clubs and messages behind; a fresh set-up puts the Raiders
        // back in Oakland under computer control and makes message 0 the question of this case.
        SetUp();
        Set_Team_Stat(Team("Oakland Raiders"), TEAM_CONTROL, CONTROL_HUMAN);
        Queue_Message_Box_Answer(c.answer);
        Apply_League_Events(2020);
        EXPECT_GE(Team(c.name_after), 0) << c.answer;
        EXPECT_EQ(Get_League_Events_Applied(), c.applied) << c.answer;
        // Stops the test before the index 0 below would read from an empty list.
        ASSERT_FALSE(Get_Headless_Messages().empty());
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Move Team");
        EXPECT_EQ(Get_Headless_Messages()[0].text,
                  "Would you like to move the Oakland Raiders to Las Vegas and change their name to the Raiders?");
    }
}

TEST(Expansion, AFullLeagueAddsNobodyAndAnExistingClubIsNotAddedAgain) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 36;
    ASSERT_TRUE(Build_Fixture_League(options));
    Clear_Headless_Messages();
    Add_Expansion_Teams(2002);
    EXPECT_EQ(Get_Expansion_Teams_Added(), 0);
    EXPECT_EQ(Get_Number_Of_Teams(), 36);
    EXPECT_TRUE(Get_Headless_Messages().empty());

    options.teams = 4;
    ASSERT_TRUE(Build_Fixture_League(options));
    // Club 0 takes the very name that the 2002 expansion would add, in a league of 4 that has
    // room, so the name is what keeps the new club out.
    Set_Team_String("Houston", 0, TEAM_LOCATION);
    Set_Team_String("Texans", 0, TEAM_NICKNAME);
    Add_Expansion_Teams(2002);
    EXPECT_EQ(Get_Expansion_Teams_Added(), 0);
    EXPECT_EQ(Get_Number_Of_Teams(), 4);
}

TEST(Expansion, TheNewClubDraftsUnprotectedPlayersAndIsFilled) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 30;
    options.start_year = 2001;
    ASSERT_TRUE(Build_Fixture_League(options));
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    // The protected players: each unit's first players once the depth charts are set.
    Auto_Set_Computer_Depth_Charts(1);
    // Players are remembered by id, not by slot, because the draft moves them between clubs and
    // the rosters are packed again. The set must be filled before the expansion, and holds at most
    // 30 * 24 = 720 ids.
    std::set<int> protected_ids;
    const int per_unit[3] = {11, 11, 2};
    for (int t = 0; t < 30; ++t)
        for (int unit = 0; unit < 3; ++unit) {
            // A unit's players stand in consecutive slots from its first one; the bound on first +
            // k keeps a late unit from reading past the roster.
            INDEX first = Get_First_Unit_Player(static_cast<TNUM>(t), unit);
            for (int k = 0; k < per_unit[unit] && first + k < PLAYERS_PER_TEAM; ++k)
                protected_ids.insert(Get_Player_ID(static_cast<TNUM>(t), static_cast<INDEX>(first + k)));
        }

    Add_Expansion_Teams(2002);
    ASSERT_EQ(Get_Expansion_Teams_Added(), 1);
    ASSERT_EQ(Get_Number_Of_Teams(), 31);
    int texans = Get_Team_From_Full_Name("Houston Texans");
    ASSERT_GE(texans, 0);
    EXPECT_EQ(Get_Team_Stat(texans, TEAM_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Team_String(texans, TEAM_ABBREVIATION), "HOU");
    // Divisions are numbered four to a conference, so this is the third division of the AFC
    // wherever that conference stands: 2 if its index is 0, 6 if it is 1.
    EXPECT_EQ(Get_Team_Division(texans), 2 + 4 * Get_League_Index("AFC"));

    std::ifstream csv(dir.File("Output/Expansion-Draft-2002.csv"));
    std::string line;
    ASSERT_TRUE(std::getline(csv, line));
    EXPECT_EQ(line, "Drafted By,Player,Position,Age,Previous Team");
    // Picks are counted by the position's abbreviation as written in the file. Age and previous
    // team are left unread.
    std::map<std::string, int> taken;
    int picks = 0;
    while (std::getline(csv, line)) {
        std::stringstream fields(line);
        std::string club, player, position;
        std::getline(fields, club, ',');
        std::getline(fields, player, ',');
        std::getline(fields, position, ',');
        EXPECT_EQ(club, "Houston Texans");
        ++taken[position];
        ++picks;
    }
    EXPECT_GT(picks, 0);
    // The most players the new club may draft at each position, in the order of the position
    // numbers; together 57. A position nobody was drafted at is missing from the map, and the
    // lookup then yields 0, which is within its quota.
    const int quota[15] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
    for (int position = 0; position < 15; ++position)
        EXPECT_LE(taken[Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position)], quota[position]) << position;
    // This looks at the whole roster, so it covers the players who came to the club outside the
    // draft file as well.
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Is_Valid_Player(static_cast<TNUM>(texans), static_cast<INDEX>(s)))
            EXPECT_EQ(protected_ids.count(Get_Player_ID(static_cast<TNUM>(texans), static_cast<INDEX>(s))), 0u)
                << "a protected player was taken";
    // Every roster is packed and the new club holds every position's minimum.
    for (int t = 0; t < 31; ++t) {
        // The count is also the first slot that must be empty: with 45 players, slots 45 and up
        // may hold no valid player.
        int players = Get_Number_Of_Players(static_cast<TNUM>(t));
        for (int s = players; s < PLAYERS_PER_TEAM; ++s)
            EXPECT_FALSE(Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s))) << "team " << t << " slot " << s;
    }
    for (int position = 0; position < 15; ++position) {
        int count = 0;
        // An empty slot is rejected by Is_Valid_Player before its position is read, so it cannot
        // be counted for a position.
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            count += Is_Valid_Player(static_cast<TNUM>(texans), static_cast<INDEX>(s)) &&
                     Get_Player_Vital_Stat(static_cast<TNUM>(texans), static_cast<INDEX>(s), VITAL_POSITION) == position;
        EXPECT_GE(count, Get_Fixture_Position_Count(position)) << "position " << position;
    }
}

TEST(Expansion, TheUsersClubMayStayOutOfTheDraft) {
    Scoped_Work_Dir dir;
    Fixture_Options options;
    options.teams = 30;
    options.start_year = 2001;
    ASSERT_TRUE(Build_Fixture_League(options));
    Copy_Name_Lists();
    // Club 0 is made human after the others are set to computer control; in the other order it
    // would be overwritten.
    Set_All_Teams_Control(CONTROL_COMPUTER);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    // The ids are taken before the expansion, while the user's club is still number 0 and its
    // roster untouched.
    std::set<int> users;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Is_Valid_Player(0, static_cast<INDEX>(s)))
            users.insert(Get_Player_ID(0, static_cast<INDEX>(s)));
    Clear_Headless_Messages();
    // The news of the new club is shown first and does not take the answer; the draft question,
    // the second box, does.
    Queue_Message_Box_Answer(IDNO);  // the second button: "&Exclude My Team"
    Add_Expansion_Teams(2002);
    ASSERT_EQ(Get_Expansion_Teams_Added(), 1);
    int texans = Get_Team_From_Full_Name("Houston Texans");
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Is_Valid_Player(static_cast<TNUM>(texans), static_cast<INDEX>(s)))
            EXPECT_EQ(users.count(Get_Player_ID(static_cast<TNUM>(texans), static_cast<INDEX>(s))), 0u);
    std::vector<std::string> captions = Captions();
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[0], "League Expansion");
    EXPECT_EQ(Get_Headless_Messages()[0].text, "The following teams have been added to the league:\n\n   Houston Texans\n");
    EXPECT_EQ(captions[1], "Expansion Draft");
    EXPECT_EQ(captions.back(), "Expansion Draft");
    EXPECT_EQ(Get_Headless_Messages().back().text,
              "A complete list of draft picks has been output to 'Output/Expansion-Draft-2002.csv'.");
    EXPECT_EQ(std::count(captions.begin(), captions.end(), std::string("Expansion Draft Complete")), 0);
}

namespace {
// Four clubs (Atlanta, Boston, Miami, Seattle: a Houston club comes third) and a city of
// Houston with people and money; the city's number.
int Four_Clubs_And_Houston() {
    // Returns -1 when the league cannot be built, so callers assert a number of at least 0 before
    // they go on.
    Fixture_Options options;
    options.teams = 4;
    options.start_year = 2001;
    if (!Build_Fixture_League(options))
        return -1;
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    const char* homes[] = {"Atlanta", "Boston", "Miami", "Seattle"};
    // The names are set before the sort, which leaves Atlanta 0, Boston 1, Miami 2 and Seattle 3.
    // Houston falls between Boston and Miami, so a club sorted in there pushes Miami and Seattle
    // up by one.
    for (int team = 0; team < 4; ++team)
        Set_Team_String(homes[team], team, TEAM_LOCATION);
    Sort_Teams_By_Name();
    int houston = Add_City();
    Set_City_Name(houston, "Houston");
    Set_City_Stat(houston, CITY_POPULATION, 4000000);
    Set_City_Stat(houston, CITY_INCOME, 30000);
    return houston;
}

std::string Week_Opponent(int team) {
    // The schedule holds the opponent's number plus one, with a sign, so that 0 can mean no game:
    // both 3 and -3 name club 2. The name is returned because numbers change when a club is added.
    int code = Get_Team_Schedule_Stat(team, 0, SCHEDULE_OPPONENT);
    return code == 0 ? "" : Full_Name((code > 0 ? code : -code) - 1);
}
}  // namespace

// A new club is made in its own city: its stadium and finances are figured for that market,
// and nothing is read of a city that is not there.
TEST(Expansion, TheNewClubIsFiguredInItsCity) {
    Scoped_Work_Dir dir;
    Logged_Lines log;
    int houston = Four_Clubs_And_Houston();
    ASSERT_GE(houston, 0);
    // Drops whatever the set-up logged, so that an error found below comes from the creation of
    // the club.
    log.Clear();
    int texans = Create_Expansion_Team("Houston,Texans", 2, "HOU", "Reliant Stadium");
    // Created directly, the club takes the next free number, 4. The sort into name order belongs
    // to Add_Expansion_Teams, which the next test uses.
    ASSERT_EQ(texans, 4);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(Get_Team_Stat(texans, TEAM_CITY), houston);
    int stadium = Get_Team_Stadium_Stat(texans, STADIUM_VALUE);
    EXPECT_EQ(stadium, Compute_Stadium_Value(texans));
    EXPECT_GT(stadium, 41000000) << "the value of a city of nobody";
    int franchise = Get_Team_Financial_Stat(texans, FINANCE_FRANCHISE_VALUE);
    int price = Get_Team_Financial_Stat(texans, FINANCE_TICKET_PRICE);
    EXPECT_EQ(franchise, Compute_Franchise_Value(texans));
    // Setting the default prices again must change nothing: the price was already figured with the
    // club's city in place.
    Set_Default_Team_Prices(texans);
    EXPECT_EQ(Get_Team_Financial_Stat(texans, FINANCE_TICKET_PRICE), price);
    // The League Editor's new club has no city, and its market is worth less.
    int editors = Add_New_Team(0);
    ASSERT_GE(editors, 0);
    EXPECT_EQ(Get_Team_Stadium_Stat(editors, STADIUM_VALUE), 41000000);
    EXPECT_LT(Get_Team_Financial_Stat(editors, FINANCE_FRANCHISE_VALUE), franchise);
    EXPECT_LT(Get_Team_Financial_Stat(editors, FINANCE_TICKET_PRICE), price);
}

// After the title game a Houston club takes number 2 and the clubs after it move up one;
// what the league keeps by number (the title, the schedule) follows them.
TEST(Expansion, TheLeagueFollowsItsClubsIntoTheNewOrder) {
    Scoped_Work_Dir dir;
    Logged_Lines log;
    ASSERT_GE(Four_Clubs_And_Houston(), 0);
    Copy_Name_Lists();
    // The season must stand past the title game for slot CHAMPION_SLOT to hold a winner the
    // expansion has to carry over.
    Set_Current_Week(Get_Playoff_Base_Week() + 4);
    Set_Playoff_Team(CHAMPION_SLOT, 2);
    std::string champion = Full_Name(2);
    std::vector<std::pair<std::string, std::string>> meetings;  // each club and its opponent
    // Clubs and opponents are noted by name before the expansion. Miami's number goes from 2 to 3,
    // so a schedule code of 3 or -3 must become 4 or -4 for the same name to come out afterwards.
    for (int team = 0; team < 4; ++team)
        meetings.emplace_back(Full_Name(team), Week_Opponent(team));
    log.Clear();
    Add_Expansion_Teams(2002);
    ASSERT_EQ(Get_Expansion_Teams_Added(), 1);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(Get_Team_From_Full_Name("Houston Texans"), 2);
    EXPECT_EQ(Get_Team_From_Full_Name(champion.c_str()), 3);
    EXPECT_EQ(Full_Name(Get_Playoff_Team(CHAMPION_SLOT)), champion);
    for (const auto& [club, opponent] : meetings) {
        int now = Get_Team_From_Full_Name(club.c_str());
        ASSERT_GE(now, 0) << club;
        EXPECT_EQ(Week_Opponent(now), opponent) << club;
    }
}
