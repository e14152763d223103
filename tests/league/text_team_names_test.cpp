// Team display names, week labels by playoff format and era, and the GM face picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/preferences.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "season/season_driver.h"

namespace {
// The fields are written straight into the team record. The copies have no bound, so both names
// must fit the record's strings.
void Set_Team(int team, int division, const char* city, const char* nickname) {
    Universe.teams[team].team_stats[2] = 0;
    Universe.teams[team].team_stats[0] = division;
    std::strcpy(Universe.teams[team].strings[1], city);
    std::strcpy(Universe.teams[team].strings[2], nickname);
}

// Playoff rounds in weeks 18..21 (1-based), as after a 17-week schedule.
void Set_Playoff_Calendar() {
    // Entries count weeks from 0, so the first, 17, is the eighteenth week. The rounds the tests
    // ask for fall in weeks 17 to 20, and week 21 already belongs to the off-season.
    for (int k = 0; k < 6; ++k)
        Universe.season_calendar[k] = 17 + k;
}

// One team in each division listed; the conferences' champions meet in a title game.
void Build_League(std::initializer_list<int> divisions, int wild_cards, int start_year) {
    // Clearing comes first because everything set below lives in the same Universe and would be
    // wiped by it.
    Clear_Universe_Data();
    // Teams are numbered in list order, and a division named twice gets two teams. Divisions 0 to
    // 3 form one conference and 4 to 7 the other.
    int team = 0;
    for (int division : divisions)
        Set_Team(team++, division, "City", "Nick");
    Universe.header.universe_stats[UNIVERSE_STAT_WILD_CARD_TEAMS] = wild_cards;
    Universe.header.universe_stats[3] = start_year;
    Set_Universe_Short(SHORT_TITLE_GAME, 1);
    Set_Playoff_Calendar();
}

template <typename Fn>
std::string Text_Of(Fn fill) {
    // The buffer starts with a known text, so a function that writes nothing shows up as
    // "unchanged".
    char out[TEXT_BUFFER_SIZE] = "unchanged";
    fill(out);
    return out;
}

// Weeks are passed counting from 0, so Week(0) is "Week 1"; -1 stands for the current week.
std::string Week(int week) {
    return Text_Of([&](char* out) { Get_Week_Name(week, out); });
}

std::string Long_Week(int week) {
    return Text_Of([&](char* out) { Get_Week_Long_Name(week, out); });
}
}  // namespace

// The short name is usually the nickname, but Washington's is its city. Numbers past the real
// teams have fixed texts, and not in every form: 255 has only a city name.
TEST(TeamNames, CityNicknameShortAndFull) {
    Clear_Universe_Data();
    Set_Team(0, 0, "Boston", "Patriots");
    Set_Team(1, 4, "Washington", "Football Team");
    struct Case {
        // A null pointer means the case doesn't check that form, whereas "" demands that the
        // function empties the buffer.
        int team;
        const char* city;
        const char* nickname;
        const char* short_name;
        const char* full;
    } cases[] = {
        {0, "Boston", "Patriots", "Patriots", "Boston Patriots"},
        {1, "Washington", "Football Team", "Washington", "Washington Football Team"},
        {2, "", "", "", ""},                 // a free slot is not a team
        {36, nullptr, nullptr, nullptr, "Free Agent"},    // pseudo-team strings: the team records' table
        {37, "", nullptr, nullptr, "Hall Of Fame Inductee"},
        {40, "", "", "", "First Round Draft Pick"},
        {255, "NFL Average", "", "", ""},
        {NO_TEAM, "", "", "", ""},
    };
    for (const Case& c : cases) {
        if (c.city) {
            // This getter takes the buffer first, unlike the other name functions, which take the
            // team first.
            EXPECT_EQ(Text_Of([&](char* out) { Get_Team_City_Name(out, c.team); }), c.city) << c.team;
        }
        if (c.nickname) {
            EXPECT_EQ(Text_Of([&](char* out) { Get_Team_Nickname(c.team, out); }), c.nickname) << c.team;
        }
        if (c.short_name) {
            EXPECT_EQ(Text_Of([&](char* out) { Get_Team_Short_Name(c.team, out); }), c.short_name) << c.team;
        }
        EXPECT_EQ(Text_Of([&](char* out) { Get_Team_Full_Name(c.team, out); }), c.full) << c.team;
    }
}

// The round preference counts from 0, so 2 reads "Third" and 6 "Seventh". Both draft pool numbers,
// 38 and 39, follow it.
TEST(TeamNames, DraftPoolNamesFollowTheCurrentRound) {
    Clear_Universe_Data();
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 2);
    EXPECT_EQ(Text_Of([](char* out) { Get_Team_Full_Name(38, out); }), "Third Round Draft Pick");
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 6);
    EXPECT_EQ(Text_Of([](char* out) { Get_Team_Full_Name(39, out); }), "Seventh Round Draft Pick");
}

TEST(WeekNames, RegularSeasonAndPlayoffRounds) {
    // Six clubs a conference in four divisions, two wild cards: six seeds, every round played.
    Build_League({0, 1, 2, 3, 0, 1, 4, 5, 6, 7, 4, 5}, 2, 2000);
    // The two label functions differ only in the second and third rounds. A week far past the
    // calendar, such as 100, is still the off-season.
    struct Case {
        int week;
        const char* name;
        const char* long_name;
    } cases[] = {
        {0, "Week 1", "Week 1"},
        {16, "Week 17", "Week 17"},
        {17, "Wild Card", "Wild Card"},
        {18, "Division", "Division Round"},
        {19, "Conference", "Conference Championship"},
        {20, "Super Bowl", "Super Bowl"},
        {21, "Offseason", "Offseason"},
        {100, "Offseason", "Offseason"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Week(c.week), c.name) << c.week;
        EXPECT_EQ(Long_Week(c.week), c.long_name) << c.week;
    }
    // The stored week index counts from 0 as well, so 18 is the second playoff week.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 18);
    EXPECT_EQ(Week(-1), "Division") << "-1 is the current week";
}

// A round is a bye when no conference has enough seeds for it: more than four for the wild card,
// more than two for the division round, more than one for the conference game. The larger
// conference decides, so divisions 0, 1 and 4 still play a conference game.
TEST(WeekNames, ByeWeeksFollowThePlayoffFormat) {
    // Seeds are division winners plus wild cards, but no more than the clubs there are. Divisions
    // 0, 1, 2, 3 and 0 again with one wild card make five seeds and a wild card round; without the
    // fifth club the count stops at four.
    struct Case {
        std::initializer_list<int> divisions;
        int wild_cards;
        const char* wild_card, *division, *conference;
    } cases[] = {
        {{0, 4}, 0, "Bye Week", "Bye Week", "Bye Week"},           // one team per conference
        {{0, 1, 4}, 0, "Bye Week", "Bye Week", "Conference"},      // k = 2
        {{0, 1, 2, 3, 4}, 0, "Bye Week", "Division", "Conference"}, // k = 4
        {{0, 1, 2, 3, 0, 4}, 1, "Wild Card", "Division", "Conference"},
        {{0, 1, 2, 3, 4}, 1, "Bye Week", "Division", "Conference"},  // four clubs seed four
    };
    for (const Case& c : cases) {
        Build_League(c.divisions, c.wild_cards, 2000);
        EXPECT_EQ(Week(17), c.wild_card);
        EXPECT_EQ(Week(18), c.division);
        EXPECT_EQ(Week(19), c.conference);
        EXPECT_EQ(Long_Week(17), "Wild Card") << "the long labels have no byes";
    }
}

// The label depends on the calendar year, start year plus season index: 1960 + 9 = 1969 still has
// title games, and 1960 + 10 = 1970 has the conference round.
TEST(WeekNames, TitleGamesBefore1970) {
    Build_League({0, 1, 2, 3, 4, 5, 6, 7}, 4, 1960);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 9);
    EXPECT_EQ(Week(19), "Title Games");
    EXPECT_EQ(Long_Week(19), "Title Games");
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 10);
    EXPECT_EQ(Week(19), "Conference");

    // Every team is now in one conference, so a single game is played and the label is singular.
    Build_League({0, 1, 2, 3}, 4, 1960);
    EXPECT_EQ(Week(19), "Title Game");
}

// A season that ends with the conference title game plays no final: its fourth playoff
// week is the off-season's, as the timeline has it.
TEST(WeekNames, NoFinalWeekInASeasonEndingWithTheTitleGame) {
    struct Case {
        std::initializer_list<int> divisions;
        int title_game;
        const char* fourth_round;
    } cases[] = {
        {{0, 1, 4, 5}, 1, "Super Bowl"},
        {{0, 1, 4, 5}, 0, "Offseason"},  // two conferences without a title game between them
        {{0, 1, 2, 3}, 1, "Offseason"},  // one conference
    };
    for (const Case& c : cases) {
        Build_League(c.divisions, 1, 1951);
        // Build_League turns the title game on, so the case's own setting has to come after it.
        Set_Universe_Short(SHORT_TITLE_GAME, c.title_game);
        EXPECT_EQ(Week(20), c.fourth_round);
        // Unlike the bye weeks, the missing final shows in the long label too, so both functions
        // must agree here.
        EXPECT_EQ(Long_Week(20), c.fourth_round);
        EXPECT_EQ(Week(21), "Offseason");
    }
}

// The picture depends on team and season together: in season 20, team 4 has picture 8 and team 0
// has picture 36. The path is compared as text, so its mix of back and forward slashes is part of
// what must stay the same.
TEST(FacePictures, CycleWithTheSeasons) {
    Clear_Universe_Data();
    std::strcpy(Universe.header.skin_name, "ice");
    struct Case {
        int team, season;
        const char* expected;
    } cases[] = {
        {1, 0, "skins\\ice\\dialogs/faces/gm11.jpg"},
        {4, 20, "skins\\ice\\dialogs/faces/gm8.jpg"},
        {0, 20, "skins\\ice\\dialogs/faces/gm36.jpg"},
        {35, 60, "skins\\ice\\dialogs/faces/gm16.jpg"},
    };
    for (const Case& c : cases) {
        // The season isn't an argument; the function reads it from the preference, which must be
        // set before each call.
        Set_User_Preference(PREFERENCE_SEASON_INDEX, c.season);
        EXPECT_EQ(Text_Of([&](char* out) { Get_GM_Face_Image_Path(c.team, out); }), c.expected) << c.team;
    }
}
