// The template tables: rows of each kind, the groups each row adds, the player lists and
// their name order, and the statistic columns. Runs on a six-team fixture league in its
// sixth season (start year 2019, season index 5).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "league/game_date.h"
#include "league/game_record.h"
#include "league/structure.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/standings.h"
#include "reports/template_engine.h"
#include "reports/template_tables.h"
#include "season/season_driver.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
int Rows(const std::string& tag_text) {
    std::string name = tag_text;
    TEMPLATE_PARAMS params;
    Parse_Tag_Parameters(&name, &params);
    return Get_Template_Table_Rows(Get_Template_Table_Type(name), params);
}

std::string Row_Groups(const std::string& tag_text, int row) {
    std::string name = tag_text;
    TEMPLATE_PARAMS params;
    Parse_Tag_Parameters(&name, &params);
    int kind = Get_Template_Table_Type(name);
    Get_Template_Table_Rows(kind, params);
    std::string tag = "<brx:var X>";
    Add_Row_Parameters(&tag, kind, params, row);
    return tag.substr(10, tag.size() - 11);
}

std::vector<std::pair<int, int>> List() {
    std::vector<std::pair<int, int>> pairs;
    for (const PLAYER_LIST_ENTRY& e : Get_Player_List())
        pairs.emplace_back(e.team, e.slot);
    return pairs;
}

class TemplateTables : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 6;
        ASSERT_EQ(Build_Fixture_League(options), 1);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 5);
        base_ = Get_First_Playoff_Week();
        // The five seasons before, each club's record of twelve games.
        for (int season = 0; season < 5; ++season)
            for (int team = 0; team < 6; ++team)
                Give_Record(team, season, 2 + (team + season) % 7, 10 - (team + season) % 7);
    }
    static void Give_Record(int team, int season, int wins, int losses) {
        Set_Team_Yearly_Char(team, season, YEARLY_WINS, wins);
        Set_Team_Yearly_Char(team, season, YEARLY_LOSSES, losses);
    }
    Logged_Lines log_;
    int base_ = 0;
};
}  // namespace

TEST_F(TemplateTables, RowCounts) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    EXPECT_EQ(Rows("tGameByGame[TEAM=1]"), 3);
    EXPECT_EQ(Rows("tTeamSummary[TEAM=1]"), 6);
    EXPECT_EQ(Rows("tNothing"), -1);
    EXPECT_EQ(Rows("tplayers[TEAM=1]"), -1);
    EXPECT_EQ(Rows("tPlayers"), 0);  // an absent TEAM lists nobody
    EXPECT_EQ(Rows("tPlayers[TEAM=41]"), 0);
    EXPECT_EQ(Rows("tPlayers[TEAM=5][POS=-1]"), Get_Number_Of_Players(5));
    EXPECT_EQ(Rows("tDivisionStanding[DIVIS=0]"), 0) << "no season is a hundred seasons ahead";
    // The season's own table lists the clubs its standings show: one erased since its final is
    // passed over. A season before lists the division's clubs of today that played it, whatever
    // this season's row holds: the mark an erased club leaves there is none of them.
    int second = Get_Division_Standing_Team(0, 1);
    Set_Division_Standing_Team(0, 0, ERASED_TEAM);
    EXPECT_EQ(Rows("tDivisionStanding[DIVIS=0][SEASON=0]"), Count_Division_Teams(0) - 1);
    EXPECT_EQ(Row_Groups("tDivisionStanding[DIVIS=0][SEASON=0]", 0), "[TEAM=" + std::to_string(second) + "][SEASON=0]");
    EXPECT_EQ(Rows("tDivisionStanding[DIVIS=0][SEASON=1]"), Count_Division_Teams(0));
    for (int week : {base_ + 1, OFFSEASON_WEEK}) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, week);
        EXPECT_EQ(Rows("tGameByGame[TEAM=1]"), 17) << week;
    }
    EXPECT_EQ(Rows("tWeekGames[WEEK=0]"), Get_Number_Of_Games_In_Week(0));
    // A playoff week's rows are the games its schedule names, however many its round had:
    // three first-round games (records 200..202), none in the next two rounds, one final.
    ASSERT_LT(base_ + 3, WEEKS_PER_SCHEDULE);
    for (int team = 0; team < 6; ++team)
        for (int round = 0; round < 4; ++round)
            Set_Team_Schedule_Stat(team, base_ + round, SCHEDULE_GAME_RECORD, NO_GAME_RECORD);
    for (int team = 0; team < 6; ++team)
        Set_Team_Schedule_Stat(team, base_, SCHEDULE_GAME_RECORD, 200 + team / 2);
    for (int team : {1, 4})
        Set_Team_Schedule_Stat(team, base_ + 3, SCHEDULE_GAME_RECORD, 203);
    const std::pair<int, int> week_games[] = {{base_, 3}, {base_ + 1, 0}, {base_ + 2, 0}, {base_ + 3, 1}};
    for (auto [week, rows] : week_games)
        EXPECT_EQ(Rows("tWeekGames[WEEK=" + std::to_string(week) + "]"), rows) << week;
    EXPECT_EQ(Row_Groups("tWeekGames[WEEK=" + std::to_string(base_) + "]", 2), "[GAME=202]");
    EXPECT_EQ(Row_Groups("tWeekGames[WEEK=" + std::to_string(base_ + 3) + "]", 0), "[GAME=203]") << "the final";

    Universe.games[5].play_count = 17;
    Universe.games[6].play_count = 999;  // a damaged count never names plays past the record's
    EXPECT_EQ(Rows("tGamePlays[GAME=5]"), 17);
    EXPECT_EQ(Rows("tGamePlays[GAME=6]"), MAX_RECORDED_PLAYS);
    EXPECT_EQ(Rows("tGamePlays[GAME=300]"), 0);
    EXPECT_EQ(Rows("tGamePlays[GAME=-1]"), 0);
    EXPECT_EQ(Rows("tGamePlays"), 0);

    // Playoff games: the weeks played since B, at most the round the team reached.
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot)
        Set_Playoff_Team(slot, NO_TEAM);
    Set_Playoff_Team(3, 2);
    Set_Playoff_Team(17, 2);  // team 2 reached the second round
    Set_User_Preference(PREFERENCE_WEEK_INDEX, base_ + 3);
    EXPECT_EQ(Rows("tPlayoffGameByGame[TEAM=2]"), 2);
    EXPECT_EQ(Rows("tPlayoffGameByGame[TEAM=4]"), 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, base_ + 1);
    EXPECT_EQ(Rows("tPlayoffGameByGame[TEAM=2]"), 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 2);
    EXPECT_EQ(Rows("tPlayoffGameByGame[TEAM=2]"), 0);
}

// A club's summary and the division tables list the seasons it played: none before it
// joined (no game in its record), nor the season just over for a club added after its
// final, while a season under way or about to start is every club's.
TEST_F(TemplateTables, OnlyTheSeasonsAClubPlayedAreListed) {
    const int joined = 1, added = 4, division = Get_Team_Division(joined);
    for (int season = 0; season < 3; ++season)
        Give_Record(joined, season, 0, 0);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 3);
    EXPECT_EQ(Rows("tTeamSummary[TEAM=1]"), 3);  // this season, seasons 4 and 3
    EXPECT_EQ(Row_Groups("tTeamSummary[TEAM=1]", 2), "[TEAM=1][SEASON=2]");
    for (int back = 1; back <= 5; ++back) {
        const std::string table =
            "tDivisionStanding[DIVIS=" + std::to_string(division) + "][SEASON=" + std::to_string(back) + "]";
        std::vector<std::string> expected, seen;
        for (int place = 0; place < Count_Division_Teams(division); ++place) {
            int team = Get_Past_Division_Standing(division, place, 5 - back);
            if (team != joined || back < 3)
                expected.push_back("[TEAM=" + std::to_string(team) + "][SEASON=" + std::to_string(back) + "]");
        }
        for (int row = 0; row < Rows(table); ++row)
            seen.push_back(Row_Groups(table, row));
        EXPECT_EQ(seen, expected) << table;
    }
    // A season of ties only was played.
    Set_Team_Yearly_Char(joined, 0, YEARLY_TIES, 2);
    EXPECT_EQ(Rows("tTeamSummary[TEAM=1]"), 4);

    // This season over: every club has its record but the one added since the final.
    for (int team = 0; team < 6; ++team)
        Give_Record(team, 5, team == added ? 0 : 6, team == added ? 0 : 6);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, base_ + 4);
    Set_Playoff_Team(Get_Champion_Slot(), 0);
    ASSERT_EQ(Season_Is_Over(), 1);
    EXPECT_EQ(Rows("tTeamSummary[TEAM=4]"), 5);
    EXPECT_EQ(Row_Groups("tTeamSummary[TEAM=4]", 0), "[TEAM=4][SEASON=1]");
    EXPECT_EQ(Rows("tTeamSummary[TEAM=0]"), 6);
    // The off-season's season index is the next season's, which every club will play.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, OFFSEASON_WEEK);
    EXPECT_EQ(Rows("tTeamSummary[TEAM=4]"), 6);
}

TEST_F(TemplateTables, PlayerStatsRowsFollowTheSeasonLinks) {
    Clear_Player_Season_Lines(1, 0);
    ASSERT_NE(Get_Or_Create_Season_Line(1, 0, 2023, 1), -1);
    EXPECT_EQ(Rows("tPlayerStats[TEAM=1][PLAYER=0]"), 2);
    EXPECT_EQ(Row_Groups("tPlayerStats[TEAM=1][PLAYER=0]", 0), "[SEASON=4][TEAM=1][PLAYER=0]");
    EXPECT_EQ(Row_Groups("tPlayerStats[TEAM=1][PLAYER=0]", 1), "[SEASON=2][TEAM=1][PLAYER=0]");
    // A gap in the links (a damaged file) does not hide the links after it.
    PLAYER_STRUCTURE* p = Get_Player_Record(1, 0);
    p->season_links[2] = p->season_links[0];
    p->season_links[0] = -1;
    EXPECT_EQ(Count_Player_Season_Lines(1, 0), 0);
    EXPECT_EQ(Rows("tPlayerStats[TEAM=1][PLAYER=0]"), 2);
    EXPECT_EQ(Rows("tPlayerStats[TEAM=1][PLAYER=100]"), 1);
}

TEST_F(TemplateTables, GroupsEachRowAdds) {
    Set_User_Preference(PREFERENCE_WEEK_INDEX, base_ + 2);
    Set_Playoff_Team(0, 3);
    int standing = Get_Past_Division_Standing(0, 1, 4);
    struct Case {
        std::string table;
        int row;
        std::string groups;
    } cases[] = {
        {"tDivisionStanding[DIVIS=0][SEASON=1]", 1, "[TEAM=" + std::to_string(standing) + "][SEASON=1]"},
        {"tGameByGame[TEAM=4]", 2, "[WEEK=2][TEAM=4]"},
        {"tTeamSummary[TEAM=3]", 4, "[TEAM=3][SEASON=4]"},
        {"tWeekGames[WEEK=0]", 1, "[GAME=" + std::to_string(1 + Get_First_Game_Of_Week(0)) + "]"},
        {"tPlayoffGameByGame[TEAM=3]", 0, "[TEAM=3][WEEK=" + std::to_string(base_) + "]"},
        {"tGamePlays[GAME=7]", 12, "[GAME=7][PLAY=12]"},
        {"tPlayers[TEAM=2][POS=-1]", 3, "[PLAYER=3][TEAM=2][SEASON=0]"},
        {"tLeaders[LEAGUE=2][SEASON=0]", 6, "[COUNT=6]"},
        {"tNothing", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Row_Groups(c.table, c.row), c.groups) << c.table;
}

TEST_F(TemplateTables, PlayerListsAndTheirOrder) {
    // Names made to collide: equal last names ordered by first name, equal full names by
    // team and slot, bytes compared unsigned (lower case and 0xC9 after "Z").
    const char* const LAST[] = {"Abel", "abel", "Zorn", "\xC9tienne", "Abel", "Moss", "Abelard"};
    const char* const FIRST[] = {"Tim", "Al", "Bo"};
    int n = 0;
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        if (t >= 6)
            return;
        Set_Player_Last_Name(t, s, LAST[(n * 3 + 1) % 7]);
        Set_Player_First_Name(t, s, FIRST[(n * 5) % 3]);
        ++n;
    });
    // The order every pair of neighbours must keep: a bubble sort by the same comparison.
    auto bubble = [](std::vector<std::pair<int, int>> pairs) {
        auto key = [](std::pair<int, int> p) {
            char last[LAST_NAME_SIZE], first[FIRST_NAME_SIZE];
            Get_Player_Last_Name(static_cast<TNUM>(p.first), static_cast<INDEX>(p.second), last);
            Get_Player_First_Name_Adjusted(static_cast<TNUM>(p.first), static_cast<INDEX>(p.second), first);
            return std::make_pair(std::string(last), std::string(first));
        };
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (size_t i = 0; i + 1 < pairs.size(); ++i) {
                auto a = key(pairs[i]), b = key(pairs[i + 1]);
                int c = std::strcmp(a.first.c_str(), b.first.c_str());
                if (c > 0 || (c == 0 && std::strcmp(a.second.c_str(), b.second.c_str()) > 0)) {
                    std::swap(pairs[i], pairs[i + 1]);
                    swapped = true;
                }
            }
        }
        return pairs;
    };

    std::vector<std::pair<int, int>> linemen;
    for (int t = 0; t < 6; ++t)
        for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(t)); ++s) {
            int position = Get_Player_Vital_Stat(static_cast<TNUM>(t), static_cast<INDEX>(s), VITAL_POSITION);
            if (position == POS_T || position == POS_G || position == POS_C)
                linemen.emplace_back(t, s);
        }
    EXPECT_EQ(Rows("tPlayers[TEAM=-1][POS=17]"), static_cast<int>(linemen.size()));
    EXPECT_EQ(List(), bubble(linemen));

    std::vector<std::pair<int, int>> team5;
    for (int s = 0; s < Get_Number_Of_Players(5); ++s)
        team5.emplace_back(5, s);
    EXPECT_EQ(Rows("tPlayers[TEAM=5][POS=-1]"), static_cast<int>(team5.size()));
    EXPECT_EQ(List(), team5);  // one team: slot order, unsorted

    std::vector<std::pair<int, int>> free_agent_kickers;
    for (int s = 0; s < Get_Number_Of_Players(FREE_AGENT_TEAM); ++s)
        if (Get_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(s), VITAL_POSITION) == POS_K)
            free_agent_kickers.emplace_back(FREE_AGENT_TEAM, s);
    Rows("tPlayers[TEAM=36][POS=13]");
    EXPECT_EQ(List(), free_agent_kickers);

    std::vector<std::pair<int, int>> a_names;
    for (int t = 0; t < 6; ++t)
        for (int s = 0; s < Get_Number_Of_Players(static_cast<TNUM>(t)); ++s) {
            char last[LAST_NAME_SIZE];
            Get_Player_Last_Name(static_cast<TNUM>(t), static_cast<INDEX>(s), last);
            if (last[0] == 'A')
                a_names.emplace_back(t, s);
        }
    ASSERT_FALSE(a_names.empty());
    EXPECT_EQ(Rows("tPlayersByName[TYPE=65]"), static_cast<int>(a_names.size()));
    EXPECT_EQ(List(), bubble(a_names));
    EXPECT_EQ(Rows("tPlayersByName"), 0);
}

TEST_F(TemplateTables, NestedPlayerTableReplacesTheOuterList) {
    // The outer rows read the list the inner table built: once the inner table of team 1
    // has run, the outer row 1 names team 1's slot 1, not team 2's.
    std::string out;
    TEMPLATE_PARAMS page{};
    Evaluate_Template("<brx:table tPlayers[TEAM=2][POS=-1]><brx:var PlayerName>|"
                      "<brx:table tPlayers[TEAM=1][POS=-1]></brx:table>",
                      page, 0, &out);
    char first_of_2[FULL_NAME_SIZE], second_of_1[FULL_NAME_SIZE];
    Get_Player_Full_Name(2, 0, first_of_2);
    Get_Player_Full_Name(1, 1, second_of_1);
    EXPECT_EQ(out.substr(0, out.find('|', out.find('|') + 1) + 1),
              std::string(first_of_2) + "|" + second_of_1 + "|");
}

TEST(StatColumns, MapCaptionsAndPositions) {
    const int map[][3] = {{0, 101, 3}, {1, 143, 18}, {2, 115, 25}, {0, 12, 15}, {1, 8, 20},
                          {2, 121, 21}, {0, 999, 0}, {3, 2, 0},    {-1, 3, 0}};
    for (const auto& m : map)
        EXPECT_EQ(Get_Stat_Column(m[0], m[1]), m[2]) << m[0] << "," << m[1];
    EXPECT_STREQ(Get_Stat_Column_Caption(18), "Sacks");
    EXPECT_STREQ(Get_Stat_Column_Caption(26), "");
    struct Shows {
        int position;
        std::vector<int> columns;
    } shows[] = {{POS_QB, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                 {POS_FB, {0, 8, 9, 10, 11, 12, 13, 14, 15}},
                 {POS_WR, {0, 12, 13, 14, 15}},
                 {POS_K, {0, 21, 22, 23, 24}},
                 {POS_P, {0, 25}},
                 {POS_T, {0}},
                 {POS_CB, {0, 16, 17, 18, 19, 20}},
                 {15, {}}};
    for (const Shows& s : shows) {
        std::vector<int> columns;
        for (int c = -1; c <= STAT_COLUMN_COUNT; ++c)
            if (Position_Shows_Stat_Column(s.position, c))
                columns.push_back(c);
        EXPECT_EQ(columns, s.columns) << s.position;
    }
}
