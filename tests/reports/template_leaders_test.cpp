// The leaders table of the templates on a planted fixture: the passers' attempts of the
// career, the best season with its year, and the seasons counted back on each player's own
// lines; ties keep the player met first, values of 0 never enter, a player whose lines do
// not reach back that far is passed over.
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
#include "reports/template_engine.h"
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
    void Line(int k, int year, int attempts) {
        TNUM team = static_cast<TNUM>(k < 4 ? k : FREE_AGENT_TEAM);
        int line = Get_Or_Create_Season_Line(team, static_cast<INDEX>(qb_[k]), year, team);
        ASSERT_GE(line, 0);
        Set_Season_Line_Stat(line, ATTEMPTS, attempts);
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
    // Seasons back are counted on each player's own lines, his latest line being this
    // season's: Ash's two lines give 450 now and 200 a season back; Birch's one line only
    // reaches this season; Cedar's line holds nothing.
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=0]"), rows({{0, "450|"}, {1, "100|"}}));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=1]"), rows({{0, "200|"}}));
    EXPECT_EQ(Leaders("[LEAGUE=2][SEASON=2]"), rows({}));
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
