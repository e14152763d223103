// The encyclopedia's own templates: together they use every variable and every table kind
// of the template language, declare their character set, and links from a sub-folder page
// go up one level; the game and week pages name each side's leaders of a played game.
#include <gtest/gtest.h>

#include <initializer_list>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/team_totals.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "reports/encyclopedia_export.h"
#include "reports/template_engine.h"
#include "reports/template_vars.h"
#include "tests/support/game_league.h"
#include "tests/support/temp_dir.h"

namespace {
const std::string FOLDER = std::string(REVIZ_SOURCE_DIR) + "/data/game/HTML_Templates/";

const std::set<std::string> VARIABLES = {
    "LinkToCSS", "Year", "Date", "BrixoName", "League", "Division", "TeamFullName", "TeamCityName", "TeamName",
    "TeamWins", "TeamLosses", "TeamTies", "TeamPointsFor", "TeamPointsAgainst", "TeamOffenseLeader", "PlayoffGame",
    "Game", "isPlayoff", "PlayoffStar", "PlayoffGameName", "TeamRef", "OpponentRef", "PlayerRef",
    "LeagueLeadersRef", "LeaderRef", "LeaderTeamRef", "PlayerTeamRef", "MostRecentLeadersRef", "GameLeaderRef",
    "ScheduleLeaderRef", "GameDetailRef", "GameTeamRef", "TeamRecord", "TeamPointsForRank", "TeamPointsAgainstRank",
    "OverallTeams", "Count", "at", "OpponentName", "GameResult", "GameScore", "TeamOffense", "TeamDefense",
    "TeamOffenseRank", "TeamDefenseRank", "PlayerName", "PlayerStat", "LeaderName", "LeaderTeam", "LeaderStat",
    "LeaderStatYear", "GameLeaderName", "GameLeaderStat", "GameTeam", "GameTeamLogo", "GamePoints", "QuarterBegin",
    "PlayTime", "PlayOffensiveTeam", "PlayDown", "PlayYardline", "PlayOffensivePlay", "PlayDefensivePlay",
    "PlayResult", "PlayTD", "PlayInjury", "ScheduleLeaderName", "ScheduleLeaderStat", "PlayerVitalStat",
    "PlayerCollege", "PlayerTeam", "SeasonYear", "TableStatCaption", "Select", "TeamLogo", "PositionName",
    "TimeLeaderCategory"};
const std::set<std::string> TABLES = {"tDivisionStanding", "tGameByGame",  "tPlayers",           "tLeaders",
                                      "tPlayerStats",      "tWeekGames",   "tTeamSummary",       "tPlayersByName",
                                      "tPlayoffGameByGame", "tGamePlays"};
}  // namespace

TEST(Encyclopedia_Templates, TogetherTheyUseEveryVariableAndTable) {
    ASSERT_EQ(VARIABLES.size(), 77u);
    std::set<std::string> variables, tables;
    const std::regex variable("<brx:var ([A-Za-z]+)"), table("<brx:table ([A-Za-z]+)");
    for (const char* name : ENCYCLOPEDIA_TEMPLATES) {
        const std::string text = Read_Whole_File(FOLDER + name);
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_NE(text.find("charset=windows-1252"), std::string::npos) << name;
        for (std::sregex_iterator i(text.begin(), text.end(), variable), end; i != end; ++i)
            variables.insert((*i)[1]);
        for (std::sregex_iterator i(text.begin(), text.end(), table), end; i != end; ++i)
            tables.insert((*i)[1]);
        // Pages of a sub-folder reach the sheet, the script and the logos one level up;
        // the logos are written only on those pages.
        const bool top = std::string(name) == "index.template" || std::string(name) == "SeasonSummary.template" ||
                         std::string(name) == "LeadersSummary.template" || std::string(name) == "PlayerSummary.template";
        EXPECT_NE(text.find(top ? "LinkToCSS[TYPE=0]" : "LinkToCSS[TYPE=1]"), std::string::npos) << name;
        if (top) {
            EXPECT_EQ(text.find("Logo"), std::string::npos) << name;
        }
    }
    EXPECT_EQ(variables, VARIABLES);
    EXPECT_EQ(tables, TABLES);
}

namespace {
// The texts of a row's cells, tags left out and a line break read as "|".
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    for (size_t at = 0; (at = row.find("<td", at)) != std::string::npos;) {
        at = row.find('>', at) + 1;
        size_t end = row.find("</td>", at);
        std::string html = row.substr(at, end - at), text;
        html = std::regex_replace(html, std::regex("<br>"), "|");
        html = std::regex_replace(html, std::regex("<[^>]*>"), "");
        cells.push_back(html);
        at = end;
    }
    return cells;
}

// The side's place of the most of one game-line counter among the positions of a box-score
// column, as the box score reads it at the end of the game (-1 none).
int Box_Score_Leader_Place(const GAME_STRUCTURE& game, int side, int counter, int first_position, int last_position) {
    TNUM team = side == 0 ? game.visitor : game.home;
    int best = -1;
    for (int place = 0; place <= 50; ++place) {
        int position = Get_Player_Vital_Stat(team, static_cast<INDEX>(place), VITAL_POSITION);
        if (position >= first_position && position <= last_position && game.player_lines[side][place][counter] > 0 &&
            (best < 0 || game.player_lines[side][place][counter] > game.player_lines[side][best][counter]))
            best = place;
    }
    return best;
}

// That place's player as the box score reads: "<name> <figure> Yards", or "Retired " with no
// such player.
std::string Box_Score_Leader(const GAME_STRUCTURE& game, int side, int counter, int first_position, int last_position) {
    TNUM team = side == 0 ? game.visitor : game.home;
    int best = Box_Score_Leader_Place(game, side, counter, first_position, last_position);
    if (best < 0)
        return "Retired ";
    char name[TEXT_BUFFER_SIZE] = "";
    Get_Player_Full_Name(team, static_cast<INDEX>(best), name);
    return std::string(name) + " " + std::to_string(game.player_lines[side][best][counter]) + " Yards";
}

std::string Expand_Our_Template(const char* name, std::initializer_list<TEMPLATE_PARAM_PAIR> values) {
    TEMPLATE_PARAMS page{};
    int n = 0;
    for (const TEMPLATE_PARAM_PAIR& pair : values)
        page.pairs[n++] = pair;
    std::string out;
    Evaluate_Template(Read_Whole_File(FOLDER + name), page, n, &out);
    return out;
}

std::string Expand_Our_Template(const char* name, int key, int value) {
    return Expand_Our_Template(name, {{key, value}});
}

// The cells of the page's row that begins with the text given.
std::vector<std::string> Row_Cells(const std::string& page, const std::string& start) {
    const size_t at = page.find(start);
    if (at == std::string::npos)
        return {};
    return Cells(page.substr(at, page.find("</tr>", at) - at));
}
}  // namespace

// A played game's page gives each side's top passer by passing yards, top rusher by rushing
// yards and top receiver by receiving yards; the week's page the passers and the rushers of
// both sides, the visitor's above the home side's. Counter 2 of a runner's or a receiver's
// line is his catches, not yards. The pages name the same players after the depth chart is
// sorted again and the passer and the rusher have traded slots.
TEST(Encyclopedia_Templates, GameAndWeekPagesNameTheBoxScoreLeaders) {
    constexpr int WEEK = 1, HOME = 2, VISITOR = 3;
    Set_Up_Game_League(4, WEEK);
    GAME_STRUCTURE* game = Get_Game_Record(0);
    ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, game), 1);
    for (int team : {HOME, VISITOR})
        Set_Team_Schedule_Stat(team, WEEK, SCHEDULE_GAME_RECORD, 0);
    ASSERT_EQ(Get_Number_Of_Games_In_Week(WEEK), 1);
    std::string leaders[2][3];  // side; passing, rushing, receiving
    for (int side = 0; side < 2; ++side) {
        leaders[side][0] = Box_Score_Leader(*game, side, 2, POS_QB, POS_QB);
        leaders[side][1] = Box_Score_Leader(*game, side, 1, POS_RB, POS_WR);
        leaders[side][2] = Box_Score_Leader(*game, side, 3, POS_RB, POS_WR);
        for (const std::string& leader : leaders[side])
            ASSERT_NE(leader, "Retired ") << side;
    }

    for (bool sorted : {false, true}) {
        if (sorted) {
            const int passer = Box_Score_Leader_Place(*game, 0, 2, POS_QB, POS_QB);
            const int rusher = Box_Score_Leader_Place(*game, 0, 1, POS_RB, POS_WR);
            Swap_Players(VISITOR, static_cast<INDEX>(passer), VISITOR, static_cast<INDEX>(rusher));
        }
        const std::string page = Expand_Our_Template("GameExport.template", KEY_GAME, 0);
        for (int side = 0; side < 2; ++side) {
            char team[TEXT_BUFFER_SIZE] = "";
            Get_Team_Full_Name(side == 0 ? VISITOR : HOME, team);
            const size_t at = page.find(std::string("<tr><td>") + team + "</td>");
            ASSERT_NE(at, std::string::npos) << team;
            const std::vector<std::string> cells = Cells(page.substr(at, page.find("</tr>", at) - at));
            ASSERT_EQ(cells.size(), 4u) << team;
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(cells[column + 1], leaders[side][column])
                    << team << ", column " << column << ", sorted " << sorted;
        }

        const std::string week = Expand_Our_Template("SeasonDetail.template", KEY_WEEK, WEEK);
        const size_t at = week.find("Plays</a></td>");
        ASSERT_NE(at, std::string::npos);
        const std::vector<std::string> cells = Cells(week.substr(at, week.find("</tr>", at) - at));
        ASSERT_EQ(cells.size(), 2u);
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(cells[column], leaders[0][column] + "|" + leaders[1][column])
                << "column " << column << ", sorted " << sorted;
    }
}

// The figures the pages put under their captions: a player's games (not the games he
// started) in each season and his career, and a team's passing yards (the yards its passes
// gained, not the count of catches for a first down) beside their rank.
TEST(Encyclopedia_Templates, PlayerAndTeamPagesShowTheFiguresTheirCaptionsName) {
    constexpr int WEEK = 1, HOME = 2, VISITOR = 3;
    Set_Up_Game_League(4, WEEK);
    GAME_STRUCTURE* game = Get_Game_Record(0);
    ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, game), 1);

    INDEX slot = 0;
    while (Get_Player_Vital_Stat(HOME, slot, VITAL_POSITION) != POS_WR)
        ++slot;
    Clear_Player_Season_Lines(HOME, slot);
    const int line = Get_Or_Create_Season_Line(HOME, slot, 2017, HOME);
    ASSERT_GE(line, 0);
    Set_Season_Line_Stat(line, 0, 15);  // games
    Set_Season_Line_Stat(line, 1, 3);   // games started
    Set_Player_Stat(HOME, slot, SEASON_CAREER, 0, 15);
    Set_Player_Stat(HOME, slot, SEASON_CAREER, 1, 3);
    const std::string player = Expand_Our_Template("PlayerDetail.template", {{KEY_TEAM, HOME}, {KEY_PLAYER, slot}});
    const std::vector<std::string> season = Row_Cells(player, "<tr><td>2017</td>");
    const std::vector<std::string> career = Row_Cells(player, "<tr><td>Career</td>");
    ASSERT_GE(season.size(), 3u) << player;
    ASSERT_GE(career.size(), 3u) << player;
    EXPECT_NE(player.find("<th>Team</th><td align=\"center\">Games</td>"), std::string::npos);
    EXPECT_EQ(season[2], "15");
    EXPECT_EQ(career[2], "15");

    for (int team : {HOME, VISITOR}) {
        const int yards = Get_Team_Totals_Stat(team, TOTALS_PASSING, 0, SEASON_STAT_PASSING_YARDS);
        ASSERT_GT(yards, 0) << team;
        const std::string page = Expand_Our_Template("TeamDetail.template", {{KEY_TEAM, team}, {KEY_SEASON, 0}});
        const std::vector<std::string> scored = Row_Cells(page, "<tr><td>Scored</td>");
        ASSERT_EQ(scored.size(), 7u) << page;
        EXPECT_EQ(scored[3], std::to_string(yards)) << team;
        const int other = team == HOME ? VISITOR : HOME;
        const bool ahead = yards > Get_Team_Totals_Stat(other, TOTALS_PASSING, 0, SEASON_STAT_PASSING_YARDS);
        EXPECT_EQ(scored[4], ahead ? "1" : "2") << team;
    }
}
