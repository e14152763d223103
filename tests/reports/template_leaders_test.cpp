// The leaders table of the templates on a planted fixture: the passers' attempts of the
// career, the best season with its year, and each season read from the lines of its year
// (a season split between clubs counted as one, under the later club); ties keep the player
// met first, values of 0 never enter, a player without a line of the year is passed over.
// The hall of fame's members and the record book's players who have left are listed too.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "players/hall_of_fame_induction.h"
#include "reports/league_leaders.h"
#include "reports/template_engine.h"
#include "season/all_time_leaders.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
constexpr int ATTEMPTS = 2;

std::string Leaders(const std::string& groups) {
    TEMPLATE_PARAMS page{};
    std::string out;
    Evaluate_Template("<brx:table tLeaders" + groups +
                          "><brx:var LeaderName>|<brx:var LeaderTeam>|<brx:var LeaderStat>|<brx:var "
                          "LeaderStatYear>\n</brx:table>",
                      page, 0, &out);
    return out;
}

class TemplateLeaders : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 4;
        ASSERT_EQ(Build_Fixture_League(options), 1);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 5);  // 2024
        for (int t = 0; t <= FREE_AGENT_TEAM; ++t)
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                if (!Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                    continue;
                Clear_Player_Season_Lines(static_cast<TNUM>(t), static_cast<INDEX>(s));
                std::memset(Get_Player_Record(static_cast<TNUM>(t), static_cast<INDEX>(s))->season_stats, 0,
                            sizeof(PLAYER_STRUCTURE::season_stats));
            }
        const char* const names[5][3] = {{"Ash", "Ann", "T0"}, {"Birch", "Bo", "T1"}, {"Cedar", "Cy", "T2"},
                                         {"Dun", "Di", "T3"},   {"Elm", "Ed", ""}};
        for (int k = 0; k < 5; ++k) {
            int team = k < 4 ? k : FREE_AGENT_TEAM;
            if (k < 4)
                Set_Team_String(names[k][2], team, 0);
            qb_[k] = First_Quarterback(team);
            ASSERT_GE(qb_[k], 0) << team;
            Set_Player_Last_Name(static_cast<TNUM>(team), static_cast<INDEX>(qb_[k]), names[k][0]);
            Set_Player_First_Name(static_cast<TNUM>(team), static_cast<INDEX>(qb_[k]), names[k][1]);
        }
    }
    static int First_Quarterback(int team) {
        for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(team)); ++s)
            if (Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(s), VITAL_POSITION) == POS_QB)
                return s;
        if (team == FREE_AGENT_TEAM && Is_Valid_Player(FREE_AGENT_TEAM, 0)) {
            Set_Player_Vital_Stat(FREE_AGENT_TEAM, 0, VITAL_POSITION, POS_QB);
            return 0;
        }
        return -1;
    }
    void Career(int k, int attempts) {
        int team = k < 4 ? k : FREE_AGENT_TEAM;
        Set_Player_Stat(static_cast<TNUM>(team), static_cast<INDEX>(qb_[k]), SEASON_CAREER, ATTEMPTS, attempts);
    }
    // A line of the player's for a club (his own by default).
    int Line(int k, int year, int attempts, int club = -1) {
        TNUM team = static_cast<TNUM>(k < 4 ? k : FREE_AGENT_TEAM);
        int line = Get_Or_Create_Season_Line(team, static_cast<INDEX>(qb_[k]), year,
                                              static_cast<TNUM>(club < 0 ? team : club));
        EXPECT_GE(line, 0);
        Set_Season_Line_Stat(line, ATTEMPTS, attempts);
        return line;
    }
    Logged_Lines log_;
    int qb_[5] = {};
};
}  // namespace

TEST_F(TemplateLeaders, CareerBestSeasonAndSeasonsBack) {
    Career(0, 500);
    Career(1, 500);  // level with Ash: the team met first keeps the place
    Career(2, 700);
    Career(3, 0);    // never enters
    Career(4, 300);  // a free agent counts in the whole league only
    Line(0, 2021, 200);
    Line(0, 2022, 450);
    Line(1, 2023, 100);
    Line(2, 2024, 0);
    // Rows of the players named by their planted index, then the empty entries.
    auto rows = [this](std::initializer_list<std::pair<int, const char*>> entries) {
        const char* const lines[5] = {"Ash, Ann|T0|", "Birch, Bo|T1|", "Cedar, Cy|T2|", "Dun, Di|T3|", "Elm, Ed|"};
        std::string text;
        for (auto [k, rest] : entries) {
            std::string line = lines[k];
            if (k == 4) {
                char abbreviation[32];
                Get_Team_String(abbreviation, FREE_AGENT_TEAM, 0);
                line += std::string(abbreviation) + "|";
            }
            text += line + rest + "\n";
        }
        for (size_t n = entries.size(); n < 10; ++n)
            text += "|||\n";
        return text;
    };
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=-1]"), rows({{2, "700|"}, {0, "500|"}, {1, "500|"}, {4, "300|"}}));
    // The best season before this one, with its year.
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=-2]"), rows({{0, "450|(2022)"}, {1, "100|(2023)"}}));
    // A season's rows read the lines of its year: Cedar's line of this season holds
    // nothing, Birch's line is last season's, Ash's two the two seasons before.
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=0]"), rows({}));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=1]"), rows({{1, "100|"}}));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=2]"), rows({{0, "450|"}}));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=3]"), rows({{0, "200|"}}));
    // One conference: its own teams, no free agents.
    for (int conference = 0; conference < 2; ++conference) {
        std::vector<std::pair<int, const char*>> expected;
        for (auto [k, rest] : std::initializer_list<std::pair<int, const char*>>{{2, "700|"}, {0, "500|"}, {1, "500|"}})
            if (Get_Team_Conference(k) == conference)
                expected.emplace_back(k, rest);
        std::string text;
        const char* const lines[3] = {"Ash, Ann|T0|", "Birch, Bo|T1|", "Cedar, Cy|T2|"};
        for (auto [k, rest] : expected)
            text += std::string(lines[k]) + rest + "\n";
        for (size_t n = expected.size(); n < 10; ++n)
            text += "|||\n";
        EXPECT_EQ(Leaders("[LEAGUE=" + std::to_string(conference) + "][SEASON=-1]"), text) << conference;
    }
}

// Week 0 of 2024, its season not begun: each season's page lists the lines of its year.
// Ash has a line in every season, Birch missed 2022, Cedar played 2022 for two clubs, which
// counts as one season under the later club and in its conference, a rate worked out from
// the added counts (neither line reaches the minimum alone). In the season a player's one
// line of the year reads as before.
TEST_F(TemplateLeaders, EachSeasonReadsTheLinesOfItsYear) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
    int other = -1;  // a club of the other conference than Cedar's
    for (int t = 0; t < 4 && other < 0; ++t)
        if (Get_Team_Conference(t) != Get_Team_Conference(2))
            other = t;
    ASSERT_GE(other, 0);
    Line(0, 2021, 200);
    Line(0, 2022, 300);
    Line(0, 2023, 400);
    Line(1, 2021, 250);
    Line(1, 2023, 350);
    int first = Line(2, 2022, 100);
    int second = Line(2, 2022, 150, other);
    Set_Season_Line_Stat(first, 3, 50);     // completions
    Set_Season_Line_Stat(second, 3, 135);
    char club[32];
    Get_Team_String(club, other, 0);
    const std::string cedar = std::string("Cedar, Cy|") + club + "|250|\n";
    auto rows = [](const std::string& text, int shown) {
        std::string all = text;
        for (int n = shown; n < 10; ++n)
            all += "|||\n";
        return all;
    };
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=0]"), rows("", 0));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=1]"), rows("Ash, Ann|T0|400|\nBirch, Bo|T1|350|\n", 2));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=2]"), rows("Ash, Ann|T0|300|\n" + cedar, 2));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=3]"), rows("Birch, Bo|T1|250|\nAsh, Ann|T0|200|\n", 2));
    std::string conference = "[LEAGUE=" + std::to_string(Get_Team_Conference(other)) + "][SEASON=2]";
    EXPECT_NE(Leaders(conference).find(cedar), std::string::npos) << Leaders(conference);
    conference = "[LEAGUE=" + std::to_string(Get_Team_Conference(2)) + "][SEASON=2]";
    EXPECT_EQ(Leaders(conference).find("Cedar"), std::string::npos) << Leaders(conference);

    LEADERS_RECORD record;
    Compute_League_Leaders(&record, 2, 3, SEASON_FIRST_LINE + 3);  // completion %, 2022
    EXPECT_EQ(record.values[0], 740);
    EXPECT_EQ(record.values[1], 0);

    // In the season, a line of this year.
    Line(0, 2024, 120);
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=0]"), rows("Ash, Ann|T0|120|\n", 1));
}

// The hall of fame keeps its members' careers and lines, so they stay on the lists, with the
// hall for a club on the career row and the club of the season on a season's; the record
// book keeps those of players who have left the league, whose career and best season the
// whole league's lists take by the book's names (his best season once) without a club or a
// link. A record never held by a player of this league names nobody who has left.
TEST_F(TemplateLeaders, TheHallAndTheRecordBooksDepartedPlayers) {
    Career(0, 500);
    Career(2, 700);
    Line(2, 2023, 420);
    Induct_Hall_Of_Fame_Player(2, static_cast<INDEX>(qb_[2]), 900);
    Remove_Player_Slot(2, static_cast<INDEX>(qb_[2]));
    auto plant = [](int list, int place, const char* last, const char* first, int value, int year, int team) {
        ALL_TIME_LEADER_ENTRY* e = Get_All_Time_Leader_Entry(list, 0, place);
        std::memset(e, 0, sizeof *e);
        std::strcpy(e->last_name, last);
        std::strcpy(e->first_name, first);
        e->value = value;
        e->year = static_cast<int16_t>(year);
        e->player_id = -1;
        e->team = static_cast<TNUM>(team);
    };
    plant(ALL_TIME_LIST_CAREER, 0, "Law", "Norm", 600, 2023, 1);
    plant(ALL_TIME_LIST_CAREER, 1, "Old", "Carried", 550, 1990, NO_TEAM);
    plant(ALL_TIME_LIST_SEASON, 0, "Law", "Norm", 480, 2022, 1);
    plant(ALL_TIME_LIST_SEASON, 1, "Law", "Norm", 440, 2021, 1);
    char hall[32];
    Get_Team_String(hall, HALL_OF_FAME_TEAM, 0);
    auto rows = [](const std::string& text, int shown) {
        std::string all = text;
        for (int n = shown; n < 10; ++n)
            all += "|||\n";
        return all;
    };
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=-1]"),
              rows("Cedar, Cy|" + std::string(hall) + "|700|\nLaw, Norm||600|\nAsh, Ann|T0|500|\n", 3));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=-2]"), rows("Law, Norm||480|(2022)\nCedar, Cy|T2|420|(2023)\n", 2));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=1]"), rows("Cedar, Cy|T2|420|\n", 1));
    for (int conference = 0; conference < 2; ++conference)
        EXPECT_EQ(Leaders("[LEAGUE=" + std::to_string(conference) + "][SEASON=-1]").find("Law"), std::string::npos);
    TEMPLATE_PARAMS page{};
    std::string refs;
    Evaluate_Template("<brx:table tLeaders[LEAGUE=2][SEASON=-1]>[<brx:var LeaderRef[TYPE=0]>|<brx:var "
                      "LeaderTeamRef[TYPE=0]>]</brx:table>",
                      page, 0, &refs);
    EXPECT_EQ(refs.rfind("[|][|][<a href=", 0), 0u) << refs;
}

// A conference's best seasons are those played for its clubs, whoever the player plays for
// now: Ash threw for a club of one conference, was traded for Birch, and threw for Birch's
// old club of the other; each page lists the best of his seasons for its own clubs under the
// club of that season. A free agent's season for a club counts in its conference, and a
// player who has left counts by the club the record book noted, his best season of that
// conference once.
TEST_F(TemplateLeaders, ABestSeasonCountsInTheConferenceOfItsClub) {
    const int a = 0;
    int b = -1;
    for (int t = 1; t < 4 && b < 0; ++t)
        if (Get_Team_Conference(t) != Get_Team_Conference(a))
            b = t;
    ASSERT_GE(b, 0);
    auto line = [](int team, int slot, int year, int attempts, int club) {
        int n = Get_Or_Create_Season_Line(static_cast<TNUM>(team), static_cast<INDEX>(slot), year,
                                          static_cast<TNUM>(club));
        ASSERT_GE(n, 0);
        Set_Season_Line_Stat(n, ATTEMPTS, attempts);
    };
    line(a, qb_[a], 2021, 500, a);                    // Ash for his first club
    line(a, qb_[a], 2022, 200, a);
    line(b, qb_[b], 2022, 450, b);                    // the other quarterback for his
    Swap_Players(a, static_cast<INDEX>(qb_[a]), static_cast<TNUM>(b), static_cast<INDEX>(qb_[b]));  // the trade
    line(b, qb_[b], 2023, 300, b);                    // Ash for his new club
    line(FREE_AGENT_TEAM, qb_[4], 2022, 350, a);      // Elm, a free agent now
    auto plant = [](int place, int value, int year, int team) {
        ALL_TIME_LEADER_ENTRY* e = Get_All_Time_Leader_Entry(ALL_TIME_LIST_SEASON, 0, place);
        std::memset(e, 0, sizeof *e);
        std::strcpy(e->last_name, "Law");
        std::strcpy(e->first_name, "Norm");
        e->value = value;
        e->year = static_cast<int16_t>(year);
        e->player_id = -1;
        e->team = static_cast<TNUM>(team);
    };
    plant(0, 480, 2022, a);
    plant(1, 440, 2021, b);
    char club_a[32], club_b[32];
    Get_Team_String(club_a, a, 0);
    Get_Team_String(club_b, b, 0);
    const std::string ta = club_a, tb = club_b;
    const char* const names[4] = {"Ash, Ann|", "Birch, Bo|", "Cedar, Cy|", "Dun, Di|"};
    const std::string ash = names[a], other = names[b];
    auto rows = [](const std::string& text, int shown) {
        std::string all = text;
        for (int n = shown; n < 10; ++n)
            all += "|||\n";
        return all;
    };
    const std::string page_a = "[LEAGUE=" + std::to_string(Get_Team_Conference(a)) + "][SEASON=-2]";
    const std::string page_b = "[LEAGUE=" + std::to_string(Get_Team_Conference(b)) + "][SEASON=-2]";
    EXPECT_EQ(Leaders(page_a),
              rows(ash + ta + "|500|(2021)\nLaw, Norm||480|(2022)\nElm, Ed|" + ta + "|350|(2022)\n", 3));
    EXPECT_EQ(Leaders(page_b), rows(other + tb + "|450|(2022)\nLaw, Norm||440|(2021)\n" + ash + tb + "|300|(2023)\n", 3));
    // The whole league: each player's best season, the departed player's once.
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=-2]"),
              rows(ash + ta + "|500|(2021)\nLaw, Norm||480|(2022)\n" + other + tb + "|450|(2022)\nElm, Ed|" + ta +
                       "|350|(2022)\n",
                   4));
}
