// The encyclopedia's own templates: together they use every variable and every table kind
// of the template language, declare their character set, and links from a sub-folder page
// go up one level.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "reports/encyclopedia_export.h"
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
