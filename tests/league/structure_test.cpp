// League structure: counts, control, conferences and divisions, names, draft picks, the
// alphabetical team order and the league-wide changes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "league/preferences.h"
#include "league/structure.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
// Teams in the divisions listed, in team-number order; team 1 human-run.
void Build_Teams(std::initializer_list<int> divisions) {
    Clear_Universe_Data();
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);  // no college draft running
    int team = 0;
    for (int division : divisions) {
        std::string city = "City" + std::to_string(team);
        Set_Up_Fixture_Team(team, division, city.c_str(), "Team", team == 1 ? CONTROL_HUMAN : CONTROL_COMPUTER);
        ++team;
    }
}

// A league of clubs[d] computer-run clubs in each division d, in team-number order; gives
// the next team number.
int Build_Divisions(const int (&clubs)[8]) {
    Build_Teams({});
    int team = 0;
    for (int division = 0; division < 8; ++division)
        for (int k = 0; k < clubs[division]; ++k, ++team)
            Set_Up_Fixture_Team(team, division, ("City" + std::to_string(team)).c_str(), "Team", CONTROL_COMPUTER);
    return team;
}

std::string Location(int team) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_LOCATION);
    return text;
}

std::string Nickname(int team) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, team, TEAM_NICKNAME);
    return text;
}
}  // namespace

TEST(LeagueStructure, EmptyLeague) {
    Build_Teams({});
    EXPECT_EQ(Get_Number_Of_Teams(), 0);
    EXPECT_EQ(Count_Human_Teams(), 0);
    EXPECT_EQ(Count_League_Teams(0), 0);
    EXPECT_EQ(Get_Number_Of_Leagues(), 0);
    EXPECT_EQ(Get_Max_Division_Size(), 0);
    EXPECT_EQ(Get_Nth_Team_In_Conference(0, 0), NO_TEAM);
    EXPECT_EQ(Get_Nth_Team_In_Division(0, 0), NO_TEAM);
    EXPECT_EQ(Get_Nth_Human_Team(0), 0);
    EXPECT_EQ(Get_League_Min_Wild_Card_Teams(), 1000);
    EXPECT_EQ(Get_League_Max_Wild_Card_Teams(), 0);
}

TEST(LeagueStructure, ValidityDivisionsAndConferences) {
    Build_Teams({0, 0, 1, 5, 5, 5});
    struct Case {
        int team;
        int active, valid, division, conference;
    } cases[] = {
        {0, 1, 1, 0, 0},   {3, 1, 1, 5, 1},       {6, 0, 0, NO_TEAM, -1}, {36, 0, 1, 8, 2},
        {40, 0, 1, 8, 2},  {41, 0, 0, NO_TEAM, -1}, {-1, 0, 0, NO_TEAM, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Active_Team(c.team), c.active) << c.team;
        EXPECT_EQ(Is_Valid_Team(c.team), c.valid) << c.team;
        EXPECT_EQ(Get_Team_Division(c.team), c.division) << c.team;
        EXPECT_EQ(Get_Team_Conference(c.team), c.conference) << c.team;
    }
    EXPECT_EQ(Count_Division_Teams(5), 3);
    EXPECT_EQ(Count_League_Teams(0), 3);
    EXPECT_EQ(Count_League_Divisions(0), 2);
    EXPECT_EQ(Count_League_Divisions(1), 1);
    EXPECT_EQ(Get_Number_Of_Leagues(), 2);
    EXPECT_EQ(Get_Max_League_Divisions(), 2);
    EXPECT_EQ(Count_Teams_Per_League_Max(), 3);
    EXPECT_EQ(Get_Max_Division_Size(), 3);
    EXPECT_EQ(Get_Nth_Team_In_Conference(1, 2), 5);
    EXPECT_EQ(Get_Nth_Team_In_Conference(1, 3), NO_TEAM);
    EXPECT_EQ(Get_Nth_Team_In_Division(0, 1), 1);
    EXPECT_TRUE(Same_Division(3, 4));
    // Two division winners and a wild card; two wild cards find only the conference's third club.
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, 1);
    EXPECT_EQ(Get_League_Playoff_Teams(0), 3);
    EXPECT_EQ(Get_League_Playoff_Teams(1), 2);
    Set_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS, 2);
    EXPECT_EQ(Get_League_Playoff_Teams(0), 3);
    EXPECT_EQ(Get_League_Playoff_Teams(1), 3);

    // A league whose teams all play in the second conference counts no conference.
    Build_Teams({4, 5});
    EXPECT_EQ(Get_Number_Of_Leagues(), 0);
}

TEST(LeagueStructure, HumanAndComputerTeams) {
    Build_Teams({0, 0, 1, 1});
    Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_EQ(Count_Human_Teams(), 2);
    EXPECT_EQ(Count_Computer_Teams(), 2);
    EXPECT_TRUE(Has_Several_Human_Teams());
    EXPECT_EQ(Get_Nth_Human_Team(1), 3);
    EXPECT_EQ(Get_Nth_Human_Team(2), 1) << "past the last human team counts as the first";
    EXPECT_EQ(Get_Nth_Human_Team(-1), NO_TEAM);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 1);
    EXPECT_EQ(Count_Human_Teams(), 0);
    EXPECT_EQ(Count_Computer_Teams(), 4);
    EXPECT_EQ(Get_Nth_Human_Team(0), 0);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CONTROL), CONTROL_HUMAN) << "the stored control is kept";
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    Set_All_Teams_Control(CONTROL_HUMAN);
    EXPECT_EQ(Count_Human_Teams(), 4);
}

TEST(LeagueStructure, WildCardLimitsByDivisions) {
    const int expected[][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 1, 5}, {4, 0, 4}, {6, 0, 4}};
    for (const auto& c : expected) {
        EXPECT_EQ(Get_Min_Wild_Card_Teams(c[0]), c[1]) << c[0];
        EXPECT_EQ(Get_Max_Wild_Card_Teams(c[0]), c[2]) << c[0];
    }
    Build_Teams({0, 1, 2, 4, 5, 6, 7});
    EXPECT_EQ(Get_League_Min_Wild_Card_Teams(), 0);
    EXPECT_EQ(Get_League_Max_Wild_Card_Teams(), 5);
}

// A club just added (left in division 0, as a new club is) joins the division with the
// fewest clubs among those that have clubs and room for one more (13 a division, 18 a
// conference), the lowest number on a tie; it does not count itself.
TEST(LeagueStructure, NewClubJoinsTheSmallestDivisionWithRoom) {
    struct Case {
        int clubs[8];  // by division
        int placed;
    } cases[] = {
        {{2, 2, 0, 0, 2, 1, 0, 0}, 5},
        {{4, 4, 4, 4, 4, 4, 4, 4}, 0},  // a tie: the lowest division
        {{0, 2, 3, 0, 0, 0, 0, 0}, 1},  // division 0 holds only the new club
        {{5, 5, 4, 4, 8, 8, 0, 0}, 4},  // the first conference is full
        {{5, 5, 4, 4, 0, 0, 0, 0}, 2},  // no room anywhere: the editor's check refuses it
        {{0, 0, 0, 0, 1, 0, 0, 0}, 4},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const int team = Build_Divisions(c.clubs);
        Set_Up_Fixture_Team(team, 0, "New City", "Team", CONTROL_COMPUTER);
        EXPECT_EQ(Place_New_Team(team), c.placed) << "case placing in " << c.placed;
        EXPECT_EQ(Get_Team_Stat(team, TEAM_DIVISION), c.placed);
    }
}

// A loaded league's clubs go into divisions with room: those in no division (8, the
// pseudo-clubs', or -1) and the last-numbered ones past a division's 13 or a conference's 18
// (taken from its largest division) move, in club order, to the division with the fewest
// clubs of their own conference that held clubs, then any of it, then of the other.
TEST(LeagueStructure, ClubsMoveIntoDivisionsWithRoom) {
    struct Case {
        const char* what;
        int clubs[8];   // by division, in club-number order
        int outside;    // then clubs in division `outside_division`
        int outside_division;
        int after[8];
        std::vector<int> moved;
    } cases[] = {
        {"two divisions of 16 in the second conference", {0, 0, 0, 0, 0, 0, 16, 16}, 0, 8,
         {4, 4, 3, 3, 0, 0, 9, 9}, {9, 10, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30, 31}},
        {"a division of 16 beside one of 2", {16, 2, 0, 0, 4, 4, 4, 4}, 0, 8, {13, 5, 0, 0, 4, 4, 4, 4}, {13, 14, 15}},
        {"a conference of 19", {13, 6, 0, 0, 0, 0, 0, 0}, 0, 8, {12, 6, 0, 0, 1, 0, 0, 0}, {12}},
        {"a club in the pseudo-clubs' division", {4, 4, 4, 4, 4, 4, 3, 3}, 1, 8, {4, 4, 4, 4, 4, 4, 4, 3}, {30}},
        {"a club in none", {4, 4, 4, 4, 4, 4, 3, 3}, 1, -1, {4, 4, 4, 4, 4, 4, 4, 3}, {30}},
        {"a sound league", {4, 4, 4, 4, 4, 4, 4, 4}, 0, 8, {4, 4, 4, 4, 4, 4, 4, 4}, {}},
    };
    for (const Case& c : cases) {
        int team = Build_Divisions(c.clubs);
        for (int k = 0; k < c.outside; ++k, ++team)
            Set_Up_Fixture_Team(team, c.outside_division, ("City" + std::to_string(team)).c_str(), "Team",
                                CONTROL_COMPUTER);
        std::vector<int> moved;
        for (const Club_Move& move : Fit_Clubs_Into_Division_Room()) {
            moved.push_back(move.team);
            EXPECT_EQ(Get_Team_Stat(move.team, TEAM_DIVISION), move.division) << c.what;
        }
        EXPECT_EQ(moved, c.moved) << c.what;
        for (int division = 0; division < 8; ++division)
            EXPECT_EQ(Count_Division_Teams(division), c.after[division]) << c.what << ", division " << division;
    }
}

TEST(LeagueStructure, ConferenceAndDivisionNames) {
    Logged_Lines log;
    Build_Teams({0, 4});
    Set_League_Abbreviation(0, "Northern Conference League");
    Set_Division_Name(4, "Far Western Division");
    char text[16] = "unchanged";
    Get_League_Name(0, text);
    EXPECT_STREQ(text, "Northern Confer");
    Get_Division_Name(4, text);
    EXPECT_STREQ(text, "Far Western");
    EXPECT_TRUE(log.Errors().empty());

    std::strcpy(text, "unchanged");
    Get_League_Name(2, text);
    Set_League_Abbreviation(2, "X");
    Get_Division_Name(8, text);
    Set_Division_Name(8, "X");
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Invalid Get_League_Name(2) call.",
                                                       "Invalid Set_League_Abbreviation(2) call.",
                                                       "Invalid Get_Division_Name(8) call.",
                                                       "Invalid Set_Division_Name(8) call."}));

    Set_Division_Name(1, "Empty");
    Clear_Unused_League_Names();
    Get_Division_Name(1, text);
    EXPECT_STREQ(text, "");
    Get_Division_Name(4, text);
    EXPECT_STREQ(text, "Far Western");
}

TEST(LeagueStructure, SortByLocationThenNickname) {
    Build_Teams({});
    const char* teams[][2] = {{"Vensel", "otters"}, {"Ardor", "Hawks"}, {"Vensel", "Wolves"}, {"Ardor", "Bears"}};
    for (int t = 0; t < 4; ++t)
        Set_Up_Fixture_Team(t, t, teams[t][0], teams[t][1], CONTROL_COMPUTER);
    Sort_Teams_By_Name();
    const char* expected[][2] = {{"Ardor", "Bears"}, {"Ardor", "Hawks"}, {"Vensel", "Wolves"}, {"Vensel", "otters"}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(Location(t), expected[t][0]) << t;
        EXPECT_EQ(Nickname(t), expected[t][1]) << t << ": capitals sort before small letters";
    }
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DIVISION), 3) << "the division travels with its team";
}

TEST(LeagueStructure, SwapLeaguesTwiceRestores) {
    Build_Teams({0, 3, 4, 7});
    Set_League_Abbreviation(0, "East");
    Set_League_Abbreviation(1, "West");
    Swap_Leagues();
    EXPECT_EQ(Get_Team_Division(1), 7);
    EXPECT_EQ(Get_Team_Division(2), 0);
    char name[16];
    Get_League_Name(0, name);
    EXPECT_STREQ(name, "West");
    Swap_Leagues();
    const int divisions[] = {0, 3, 4, 7};
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(Get_Team_Division(t), divisions[t]);
    Get_League_Name(0, name);
    EXPECT_STREQ(name, "East");
}

TEST(LeagueStructure, DraftPicksOfATeam) {
    Build_Teams({0, 0, 4, 4});
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 7);
    for (int y = 0; y < NUMBER_OF_DRAFTS; ++y)
        for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r)
            for (int t = 0; t < 4; ++t)
                Set_Draft_Pick_Owner(y, r, t, t);
    for (int p = 0; p < 4; ++p)
        Set_Draft_Order_Team(p, 3 - p);
    Set_Draft_Pick_Owner(0, 0, 2, 1);  // team 1 holds team 2's first-round pick
    int draft = -1, round = -1, issuer = -1;
    ASSERT_EQ(Get_Nth_Draft_Pick(1, 0, &draft, &round, &issuer), 1);
    EXPECT_EQ(draft, 0);
    EXPECT_EQ(round, 0);
    EXPECT_EQ(issuer, 2) << "team 2 picks before team 1 in the order";
    ASSERT_EQ(Get_Nth_Draft_Pick(1, 1, &draft, &round, &issuer), 1);
    EXPECT_EQ(issuer, 1);
    EXPECT_EQ(Get_Nth_Draft_Pick(1, 22, &draft, &round, &issuer), 0) << "22 picks in all";

    for (int y = 0; y < NUMBER_OF_DRAFTS; ++y)
        for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r)
            Set_Draft_Pick_Owner(y, r, 0, 3);
    EXPECT_EQ(Get_Nth_Draft_Pick(0, 0, &draft, &round, &issuer), 0) << "every pick traded away";
}

TEST(LeagueStructure, SelectedTeamAndCountCache) {
    Build_Teams({0, 4});
    Set_Selected_Team(1);
    EXPECT_EQ(Get_Selected_Team(), 1);
    Set_Selected_Team(9);
    EXPECT_EQ(Get_Selected_Team(), 0);
    Set_Selected_Team(37);
    EXPECT_EQ(Get_Selected_Team(), 37);

    Set_Team_Count_Cache(-1);
    Set_Up_Fixture_Team(2, 1, "Third", "Team", CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_Count_Cache(), -1) << "counting alone leaves the cache";
    EXPECT_EQ(Get_Number_Of_Teams(), 3);
    EXPECT_EQ(Update_Team_Count_Cache(), 3);
    EXPECT_EQ(Get_Team_Count_Cache(), 3);
}

TEST(LeagueStructure, DefensiveFrontChanges) {
    // Full rosters: a front change re-sets the defense from the players the team has.
    Fixture_Options options;
    options.teams = 2;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    Set_Team_Stat(0, TEAM_DEFENSIVE_FRONT, FRONT_4_3);
    Logged_Lines log;
    Set_Team_Defensive_Front(0, FRONT_3_4);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_DEFENSIVE_FRONT), FRONT_3_4);
    Set_Team_Defensive_Front(NO_TEAM, FRONT_3_4);
    Set_Team_Defensive_Front(41, FRONT_4_3);  // reads 0 already: nothing to do
    EXPECT_TRUE(log.Errors().empty());
    Set_Team_Defensive_Front(41, FRONT_3_4);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"nTeam out of bounds in Set_Team_Stat(<41>,4,1)"});
}
