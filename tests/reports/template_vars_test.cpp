// The template variables, one table per behaviour, on a four-team fixture league in its
// sixth season (start year 2019, season index 5: the current year is 2024). Teams 0..3 are
// renamed Chicago Bears (CHI), Green Bay Packers (GB), Detroit Lions (DET) and Minnesota
// Vikings (MIN); team 0's slot 0 is the quarterback Ada Quill.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_driver.h"
#include "engine/team_logo.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_totals.h"
#include "league/text_utils.h"
#include "players/hall_of_fame_induction.h"
#include "reports/template_engine.h"
#include "reports/template_vars.h"
#include "season/season_driver.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
// Each call evaluates its text as a page of its own, starting from zeroed parameters, so a tag
// finds only the groups written inside it. What a page remembers lasts for one call: two tags in
// one string share a page, while two calls to Expand are two pages. The logo tests below depend on
// that difference.
std::string Expand(const std::string& text) {
    TEMPLATE_PARAMS page{};
    std::string out;
    Evaluate_Template(text, page, 0, &out);
    return out;
}

// One tag text and the exact output it must give, compared character for character. Several tables
// below are built from the player's ID or a week computed at run time, hence strings and not
// literals.
struct Case {
    std::string tag;
    std::string expected;
};

// Cases run in order, each as a separate page, and a mismatch is reported with its tag without
// stopping the rest. The order matters where a test afterwards compares the log, since the logged
// lines follow the cases.
void Expect_All(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.tag), c.expected) << c.tag;
}

// Game record 5: team 0 at team 1, with the points given.
GAME_STRUCTURE& Set_Game_Five(int visitor_points, int home_points) {
    // The reference returned is the live record in the Universe, so callers can go on changing it
    // between expansions. Only the teams and the score are written here; the clock, the plays and
    // the player lines keep whatever they held before.
    GAME_STRUCTURE& game = Universe.games[5];
    game.visitor = 0;
    game.home = 1;
    game.score[0] = visitor_points;
    game.score[1] = home_points;
    return game;
}

// Packs a play's result word: situation in bits 0 to 7, yards to go in 8 to 15, yards to goal in
// 16 to 23, the home-ball flag in bit 24 and the result from bit 25 up. Situation 2, 4 to go, 10
// to goal and home ball give 0x010A0402 before the result is added. Nothing is masked, so the
// first three must lie in 0 to 255 and home_ball must be 0 or 1, or they spill into the next
// field.
uint32_t Word(int situation, int to_go, int to_goal, int home_ball, int result) {
    return static_cast<uint32_t>(situation) | static_cast<uint32_t>(to_go) << 8 |
           static_cast<uint32_t>(to_goal) << 16 | static_cast<uint32_t>(home_ball) << 24 |
           static_cast<uint32_t>(result) << 25;
}

// Gives each test a newly built league with known names, a known date and an empty log. Tests may
// change the Universe, the preferences and the names freely, because SetUp builds the league again
// before the next one.
class TemplateVars : public ::testing::Test {
protected:
    // The league has to be built before anything else is written into it, and a failed build ends
    // the set-up at once. Season index 5 fixes how SEASON groups read: they count backwards, so
    // SEASON=0 is 2019 + 5 = 2024 and SEASON=1 is index 4, the year 2023.
    void SetUp() override {
        Fixture_Options options;
        options.teams = 4;
        ASSERT_EQ(Build_Fixture_League(options), 1);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 5);
        Set_User_Preference(PREFERENCE_WEEK_INDEX, 0);
        const char* const names[4][3] = {
            {"Chicago", "Bears", "CHI"}, {"Green Bay", "Packers", "GB"}, {"Detroit", "Lions", "DET"},
            {"Minnesota", "Vikings", "MIN"}};
        for (int t = 0; t < 4; ++t) {
            Set_Team_String(names[t][0], t, TEAM_LOCATION);
            Set_Team_String(names[t][1], t, TEAM_NICKNAME);
            Set_Team_String(names[t][2], t, TEAM_ABBREVIATION);
        }
        Set_League_Abbreviation(0, "AFC");
        Set_League_Abbreviation(1, "NFC");
        Set_Player_Last_Name(0, 0, "Quill");
        Set_Player_First_Name(0, 0, "Ada");
        Set_Player_Vital_Stat(0, 0, VITAL_POSITION, POS_QB);
        // The ID is part of the name of a player's page, as in "Quill, Ada <id>.htm", so the
        // expected links are put together from this value and not from a fixed number.
        id_ = Get_Player_ID(0, 0);
        // Playoff rounds are written as offsets from this week: base_ is the wildcard round and
        // base_ + 3 the Super Bowl.
        base_ = Get_First_Playoff_Week();
        // A fixed date lets the Date variable be compared with a constant text, whatever day the
        // tests run.
        Set_Template_Date(2026, 3, 5);
        // Drops what building and renaming the league may have logged. Tests that compare the
        // whole list of logged lines would otherwise see lines they did not cause.
        log_.Clear();
    }
    // The template date is held outside the fixture object, so it is set back to zeros here;
    // otherwise March 5, 2026 would stay in force for tests that run later in the same process.
    void TearDown() override { Set_Template_Date(0, 0, 0); }
    std::string Id() const { return std::to_string(id_); }
    Logged_Lines log_;
    int id_ = 0;
    int base_ = 0;
};
}  // namespace

TEST_F(TemplateVars, PageAndLinks) {
    // In most links TYPE=1 climbs one folder with "..\" and TYPE=0 starts from the page's own
    // folder. A game's page is named from the two-digit year and the record number padded to three
    // digits, so record 5 in 2024 gives G-24-005. Count adds one to its index (WEEK=4 gives 5). A
    // player or team out of range gives no link at all, while a position without a plural name,
    // such as POS=5, leaves the variable's own name in the page.
    Expect_All({
        {"<brx:var LinkToCSS[TYPE=1]>", "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"..\\Images\\default.css\">"},
        {"<brx:var LinkToCSS[TYPE=0]>", "<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"Images\\default.css\">"},
        {"<brx:var Date>", "March 5, 2026"},
        {"<brx:var TeamRef[TEAM=0][SEASON=-1][TYPE=1]>", "<a href=\"..\\\\teams\\Chicago Bears.htm\">"},
        {"<brx:var TeamRef[TEAM=0][SEASON=0][TYPE=0]>", "<a href=\".\\\\TeamsDetail\\Chicago Bears 2024.htm\">"},
        {"<brx:var TeamRef[TEAM=0][SEASON=3][TYPE=0]>", "<a href=\".\\\\TeamsDetail\\Chicago Bears 2024.htm\">"},
        {"<brx:var PlayerRef[TEAM=0][PLAYER=0][TYPE=1]>", "<a href=\"..\\\\players\\Quill, Ada " + Id() + ".htm\">"},
        {"<brx:var PlayerRef[TEAM=0][PLAYER=99][TYPE=1]>", ""},
        {"<brx:var PlayerRef[TEAM=300][PLAYER=0][TYPE=1]>", ""},
        {"<brx:var GameDetailRef[GAME=5][TYPE=0]>", "<a href=\".\\GameDetails\\G-24-005.htm\">"},
        {"<brx:var GameDetailRef[GAME=5][TYPE=1]>", "<a href=\"..\\GameDetails\\G-24-005.htm\">"},
        {"<brx:var TeamLogo[TEAM=1]>", "<img src=\"..\\logos\\LOGO_filler.png\" border=\"0\">"},
        {"<brx:var MostRecentLeadersRef[TYPE=0]>", "<a href=\"leagueleaders\\NFL Leaders 2024.htm\">"},
        {"<brx:var MostRecentLeadersRef[TYPE=1]>", "<a href=\"..\\leagueleaders\\NFL Leaders 2024.htm\">"},
        {"<brx:var MostRecentLeadersRef[TYPE=7]>", "<a href=\"NFL Leaders 2024.htm\">"},
        {"<brx:var LeagueLeadersRef[LEAGUE=2][SEASON=-2]>", "<a href=\"NFL Leaders By Season.htm\">"},
        {"<brx:var LeagueLeadersRef[LEAGUE=2][SEASON=-2][TYPE=1]>", "<a href=\"NFL Leaders.htm\">"},
        {"<brx:var LeagueLeadersRef[LEAGUE=1][SEASON=1]>", "<a href=\"NFC Leaders 2023.htm\">"},
        {"<brx:var TimeLeaderCategory[TYPE=1][SEASON=-2]>", "All Time"},
        {"<brx:var TimeLeaderCategory[TYPE=1][SEASON=-1]>", "Best Season"},
        {"<brx:var TimeLeaderCategory[TYPE=0][SEASON=-1]>", "All Time"},
        {"<brx:var TimeLeaderCategory[TYPE=0][SEASON=3]>", ""},
        {"<brx:var TeamFullName[TEAM=1]>", "Green Bay Packers"},
        {"<brx:var TeamCityName[TEAM=1]>", "Green Bay"},
        {"<brx:var TeamName[TEAM=1]>", "Packers"},
        {"<brx:var OverallTeams>", "4"},
        {"<brx:var League[LEAGUE=2]>", "Overall"},
        {"<brx:var League[LEAGUE=0]>", "AFC"},
        {"<brx:var Count[WEEK=4]>", "5"},
        {"<brx:var PositionName[POS=0]>", "Quarterbacks"},
        {"<brx:var PositionName[POS=16]>", "Defensive Line"},
        {"<brx:var PositionName[POS=17]>", "Offensive Line"},
        {"<brx:var PositionName[POS=5]>", "PositionName"},
    });
}

// A page looks for each team's logo once; the next page looks again, so a logo added
// between two pages shows on the second.
TEST_F(TemplateVars, ALogoAddedBetweenPagesShowsOnTheNext) {
    // The logos folder is looked up relative to the working directory. A scoped directory starts
    // the test without one, so the first page must fall back to the filler.
    Scoped_Work_Dir dir;
    const std::string twice = "<brx:var TeamLogo[TEAM=1]>|<brx:var TeamLogo[TEAM=1]>";
    const std::string filler = "<img src=\"..\\logos\\LOGO_filler.png\" border=\"0\">";
    EXPECT_EQ(Expand(twice), filler + "|" + filler);
    std::filesystem::create_directories(dir.Path() / "logos");
    // The file is named after the team's location alone, "Green Bay", not its full name. Its
    // content is just the text "png": a page needs only the file's name, so no real image is
    // required.
    Write_Whole_File(dir.File("logos/Green Bay.png"), "png");
    const std::string own = "<img src=\"..\\logos\\Green Bay.png\" border=\"0\">";
    EXPECT_EQ(Expand(twice), own + "|" + own);
}

// A page is shown by a browser, which draws a GIF logo: the pages take one, after a PNG or
// JPEG of the same name, where the game's own drawing keeps the filler.
TEST_F(TemplateVars, PagesTakeAGifLogo) {
    Scoped_Work_Dir dir;
    std::filesystem::create_directories(dir.Path() / "logos");
    Write_Whole_File(dir.File("logos/Detroit.gif"), "gif");
    Write_Whole_File(dir.File("logos/Minnesota.gif"), "gif");
    Write_Whole_File(dir.File("logos/Minnesota.jpg"), "jpg");
    // Detroit has only a GIF and gets it. Minnesota has a GIF and a JPEG, and the JPEG wins.
    EXPECT_EQ(Expand("<brx:var TeamLogo[TEAM=2]>|<brx:var TeamLogo[TEAM=3]>"),
              "<img src=\"..\\logos\\Detroit.gif\" border=\"0\">|<img src=\"..\\logos\\Minnesota.jpg\" border=\"0\">");
    char drawn[TEAM_LOGO_PATH_SIZE];
    // The same folder read by the other lookup: Detroit's only file is a GIF, which this one does
    // not take, so the filler path comes back.
    Get_Team_Logo_File(drawn, 2);
    EXPECT_STREQ(drawn, FILLER_LOGO_FILE);
}

// A team outside the league is read again at each of its tags (each read logs), though its
// logo is looked for once a page; the next page looks again.
TEST_F(TemplateVars, ATeamOutsideTheLeagueLogsAtEveryLogoTag) {
    Logged_Lines log;
    const std::string twice = "<brx:var TeamLogo[TEAM=77]>|<brx:var TeamLogo[TEAM=77]>";
    const std::string filler = "<img src=\"..\\logos\\LOGO_filler.png\" border=\"0\">";
    EXPECT_EQ(Expand(twice), filler + "|" + filler);
    // How many lines one read logs is left open. Half the total is taken as one tag's share, and
    // the next check fails if the total is odd. The share is then kept for comparing with the
    // second page.
    size_t once = log.Errors().size() / 2;
    ASSERT_GT(once, 0u);
    EXPECT_EQ(log.Errors().size(), 2 * once);
    char name[TEAM_LOGO_NAME_SIZE] = "";
    // The name used for a team outside the league is asked for and not spelled out here, so the
    // logo file below matches it whatever it is. Asking can log as well, so the log is cleared
    // before the second page is counted.
    Get_Team_Logo_Name(name, 77);
    log.Clear();
    std::filesystem::create_directories("logos");
    Write_Whole_File((std::string("logos/") + name + ".jpg").c_str(), "jpg");
    const std::string own = std::string("<img src=\"..\\logos\\") + name + ".jpg\" border=\"0\">";
    EXPECT_EQ(Expand(twice), own + "|" + own);
    // The second page finds a logo and still logs as much as the first: the logging comes from
    // reading the team at each tag, not from failing to find a file.
    EXPECT_EQ(log.Errors().size(), 2 * once);
}

TEST_F(TemplateVars, NamesInLinksNeverLeaveTheirFolder) {
    // Path separators, quotes, the characters # ? % : * < > | and control bytes each become one
    // underscore, so the length of the name stays the same. The next line holds what must pass
    // unchanged: dots, blanks, commas, apostrophes, the ampersand and bytes above 127.
    EXPECT_EQ(Make_Html_Name_Safe("A/B\\C\"D#E?F%G:H*I<J>K|L\x01M\x1f" "N"), "A_B_C_D_E_F_G_H_I_J_K_L_M_N");
    EXPECT_EQ(Make_Html_Name_Safe("St. Louis \xC9toiles & Co, 'x'"), "St. Louis \xC9toiles & Co, 'x'");
    // With its slashes replaced, "Up/../Down" becomes the single file name "Up_.._Down", in which
    // the two dots can no longer climb a folder. The plain text variable keeps the slashes, since
    // the replacement belongs to file names only.
    Set_Team_String("Up/../Down", 2, TEAM_LOCATION);
    Set_Player_Last_Name(0, 0, "Qu?ill#");
    Expect_All({
        {"<brx:var TeamRef[TEAM=2][SEASON=-1][TYPE=0]>", "<a href=\".\\\\teams\\Up_.._Down Lions.htm\">"},
        {"<brx:var PlayerRef[TEAM=0][PLAYER=0][TYPE=0]>", "<a href=\".\\\\players\\Qu_ill_, Ada " + Id() + ".htm\">"},
        {"<brx:var TeamFullName[TEAM=2]>", "Up/../Down Lions"},
    });
}

// Names are the user's and the leagues' own: in a page they are text, never markup. The
// owner's name, team and player names, in plain variables and inside links, options and
// game lines, keep every character and come out escaped (a byte of the windows-1252 page,
// here "\xEB", stands as it is).
TEST_F(TemplateVars, NamesAreWrittenAsText) {
    Set_Owner_Name("Zo\xEB O'Brien <b>");
    Set_Team_String("A&M", 0, TEAM_LOCATION);
    Set_Team_String("<i>Bears</i>", 0, TEAM_NICKNAME);
    Set_Player_Last_Name(0, 0, "Qu\"ill");
    Set_League_Abbreviation(1, "N&C");
    Set_Game_Five(3, 7);
    Set_Playoff_Team(0, 0);
    Set_Playoff_Team(1, 1);
    Set_Playoff_Score(0, 17);
    Set_Playoff_Score(1, 24);
    const std::string bears = "A&amp;M &lt;i&gt;Bears&lt;/i&gt;";
    // Inside a link two steps apply in turn. The file name first has its forbidden characters
    // replaced, turning "<i>Bears</i>" into "_i_Bears__i_"; then the result is escaped, turning
    // "A&M" into "A&amp;M". The visible text is only escaped, so the same name looks different in
    // the address and in the text beside it.
    Expect_All({
        {"<title><brx:var BrixoName> Encyclopedia</title>", "<title>Zo\xEB O'Brien &lt;b&gt; Encyclopedia</title>"},
        {"<brx:var TeamFullName[TEAM=0]>", bears},
        {"<brx:var TeamCityName[TEAM=0]>", "A&amp;M"},
        {"<brx:var PlayerName[TEAM=0][PLAYER=0]>", "Ada Qu&quot;ill"},
        {"<brx:var TeamRef[TEAM=0][SEASON=-1][TYPE=0]>", "<a href=\".\\\\teams\\A&amp;M _i_Bears__i_.htm\">"},
        {"<brx:var Game[GAME=5]>",
         "<a href=\"..\\GameDetails\\G-24-005.htm\">" + bears + " 3, <b>Green Bay Packers 7</b></a>"},
        {"<brx:var PlayoffGame[GAME=0][SEASON=0]>",
         "<a href=\".\\\\teams\\A&amp;M _i_Bears__i_.htm\">" + bears +
             "</a> 17, <b><a href=\".\\\\teams\\Green Bay Packers.htm\">Green Bay Packers</a> 24</b>"},
    });
    // The lists hold an option for each team or league, so only the one option of interest is
    // searched for. Its value is the file name form of the team's name and its text the escaped
    // form.
    std::string options = Expand("<brx:var Select[TYPE=4]>");
    EXPECT_NE(options.find("<option value=\"A&amp;M _i_Bears__i_\">" + bears + "</option>"), std::string::npos)
        << options;
    EXPECT_NE(Expand("<brx:var Select[TYPE=6]>").find(">N&amp;C</option>"), std::string::npos);
}

// A control character in a name (ESC, BEL, CR from a league file) has no place in a page:
// it is left out of the text, in plain variables and inside links, options and game lines
// alike; the tab and the line feed stay, as the blanks they are. A file name made from the
// name keeps its "_" for it.
TEST_F(TemplateVars, ControlCharactersInNamesAreLeftOut) {
    Set_Owner_Name("Zo\x1B[31m\x07 O'Brien\r");
    // The literal is split because a hex escape in C++ takes in every hex digit that follows:
    // "\x1Bca" would be read as one long escape, since c and a are hex digits. The nickname below
    // is split before "ars" for the same reason.
    Set_Team_String("Chi\x1B" "ca\x7Fgo", 0, TEAM_LOCATION);
    Set_Team_String("Be\x01\x1F" "ars\r", 0, TEAM_NICKNAME);
    Set_Player_Last_Name(0, 0, "Qu\till\x07");
    Set_Game_Five(3, 7);
    // Only the control byte itself goes, so the "[31m" after the ESC stays as ordinary text. In
    // the link each such byte leaves an underscore: the location gives "Chi_ca_go", and the
    // nickname, with two in the middle and one at the end, gives "Be__ars_".
    Expect_All({
        {"<brx:var BrixoName>", "Zo[31m O'Brien"},
        {"<brx:var TeamFullName[TEAM=0]>", "Chicago Bears"},
        {"<brx:var PlayerName[TEAM=0][PLAYER=0]>", "Ada Qu\till"},
        {"<brx:var TeamRef[TEAM=0][SEASON=-1][TYPE=0]>", "<a href=\".\\\\teams\\Chi_ca_go Be__ars_.htm\">"},
        {"<brx:var Game[GAME=5]>",
         "<a href=\"..\\GameDetails\\G-24-005.htm\">Chicago Bears 3, <b>Green Bay Packers 7</b></a>"},
    });
    EXPECT_NE(Expand("<brx:var Select[TYPE=4]>").find("\">Chicago Bears</option>"), std::string::npos);
}

TEST_F(TemplateVars, LoggedRangesAndRecords) {
    // An index out of range writes nothing and logs one error naming the call and its argument.
    // The two lines are expected in the order of the two cases.
    Expect_All({{"<brx:var League[LEAGUE=3]>", ""}, {"<brx:var Division[DIVIS=9]>", ""}});
    EXPECT_EQ(log_.Errors(), (std::vector<std::string>{"Invalid Get_League_Name(3) call.",
                                                         "Invalid Get_Division_Name(9) call."}));
    log_.Clear();
    // SEASON=6 is one season before the league began: 5 - 6 gives year index -1. The read is
    // refused with a plain message, not an error, and the page shows 0.
    EXPECT_EQ(Expand("<brx:var TeamWins[TEAM=1][SEASON=6]>"), "0");
    EXPECT_EQ(log_.Messages(), std::vector<std::string>{"Invalid nYear in Get_Team_Yearly_Char(1,-1,0)"});
    EXPECT_TRUE(log_.Errors().empty());
    // Year index 4 is last season, which the tags below address as SEASON=1.
    Set_Team_Yearly_Char(1, 4, YEARLY_WINS, 11);
    Set_Team_Yearly_Char(1, 4, YEARLY_LOSSES, 5);
    Set_Team_Yearly_Char(1, 4, YEARLY_TIES, 1);
    // A record shows its ties only when there are some, hence "11-5-1" but "0-0". The lowest int
    // as a season would overflow when subtracted from the season index, so the variable has to
    // treat it as a season without a record. Points show "-" for a past season and also when
    // SEASON is absent, which is not the same as SEASON=0.
    Expect_All({
        {"<brx:var TeamWins[TEAM=1][SEASON=1]>", "11"},
        {"<brx:var TeamLosses[TEAM=1][SEASON=1]>", "5"},
        {"<brx:var TeamTies[TEAM=1][SEASON=1]>", "1"},
        {"<brx:var TeamRecord[TEAM=1][SEASON=1]>", "11-5-1"},
        {"<brx:var TeamRecord[TEAM=1][SEASON=-2147483648]>", "0-0"},
        {"<brx:var TeamPointsFor[TEAM=1][SEASON=1]>", "-"},
        {"<brx:var TeamPointsAgainst[TEAM=1]>", "-"},
    });
}

TEST_F(TemplateVars, GamesAndSchedule) {
    // Season points are summed from the game records, so every score is cleared first and record 5
    // alone decides the totals and ranks. Teams 2 and 3 then allowed 0 points and share rank 1,
    // team 0 allowed 17 and is third.
    for (GAME_STRUCTURE& g : Universe.games)
        g.score[0] = g.score[1] = 0;
    GAME_STRUCTURE& game = Set_Game_Five(24, 17);
    Expect_All({
        {"<brx:var Game[GAME=5]>",
         "<a href=\"..\\GameDetails\\G-24-005.htm\"><b>Chicago Bears 24, </b>Green Bay Packers 17</a>"},
        {"<brx:var Game[GAME=-1]>", ""},
        {"<brx:var Game[GAME=300]>", ""},
        {"<brx:var GameTeam[GAME=5][TYPE=1]>", "Green Bay Packers"},
        {"<brx:var GameTeam[GAME=5][TYPE=2]>", ""},
        {"<brx:var GamePoints[GAME=5][TYPE=0]>", "24"},
        {"<brx:var GamePoints[GAME=5][TYPE=-100]>", ""},
        {"<brx:var GamePoints[GAME=400][TYPE=0]>", ""},
        {"<brx:var GameTeamRef[GAME=5][TYPE=0]>", "<a href=\"..\\\\TeamsDetail\\Chicago Bears 2024.htm\">"},
        {"<brx:var TeamPointsFor[TEAM=0][SEASON=0]>", "24"},
        {"<brx:var TeamPointsAgainst[TEAM=0][SEASON=0]>", "17"},
        {"<brx:var TeamPointsForRank[TEAM=0]>", "1"},
        {"<brx:var TeamPointsForRank[TEAM=1]>", "2"},
        {"<brx:var TeamPointsAgainstRank[TEAM=2]>", "1"},
        {"<brx:var TeamPointsAgainstRank[TEAM=0]>", "3"},
    });
    // A club erased once the season was over has no name and no page.
    game.visitor = ERASED_TEAM;
    // The game record still holds the club's place, but the mark stored there leads to no team, so
    // both the name and the link come out empty and not as an error text.
    Expect_All({{"<brx:var GameTeam[GAME=5][TYPE=0]>", ""}, {"<brx:var GameTeamRef[GAME=5][TYPE=0]>", ""}});
    game.visitor = 0;
    // The visitor is set in bold only when it scored more, so at 20-20 the bold falls on the home
    // club.
    game.score[0] = game.score[1] = 20;
    EXPECT_EQ(Expand("<brx:var Game[GAME=5]>"),
              "<a href=\"..\\GameDetails\\G-24-005.htm\">Chicago Bears 20, <b>Green Bay Packers 20</b></a>");

    // Week 0: team 0 visits team 1 in game record 0.
    for (int t = 0; t < 4; ++t)
        Set_Team_Schedule_Stat(t, 0, SCHEDULE_GAME_RECORD, -1);
    // The opponent is stored as the team number plus one, negative when the club is the visitor;
    // without the added one, team 0 could not carry a sign. Team 0 visiting team 1 is therefore
    // -2, and team 1 hosting team 0 is 1. Both clubs must point to the same game record, while
    // teams 2 and 3 keep -1 and so have no game that week.
    Set_Team_Schedule_Stat(0, 0, SCHEDULE_OPPONENT, -2);
    Set_Team_Schedule_Stat(1, 0, SCHEDULE_OPPONENT, 1);
    Set_Team_Schedule_Stat(0, 0, SCHEDULE_GAME_RECORD, 0);
    Set_Team_Schedule_Stat(1, 0, SCHEDULE_GAME_RECORD, 0);
    GAME_STRUCTURE& week_game = Universe.games[0];
    week_game.visitor = 0;
    week_game.home = 1;
    // Makes sure the schedule rows lead to record 0 before the expectations rely on it; a wrong
    // link would otherwise show up as a confusing name or score.
    ASSERT_EQ(Get_Team_Game_Index_In_Week(0, 0), 0);
    int home = week_game.home, visitor = week_game.visitor;
    std::string h = std::to_string(home), v = std::to_string(visitor);
    week_game.score[0] = week_game.score[1] = 17;
    EXPECT_EQ(Expand("<brx:var OpponentName[WEEK=0][TEAM=0]>"), "Green Bay Packers");
    EXPECT_EQ(Expand("<brx:var OpponentRef[WEEK=0][TEAM=1][TYPE=1]>"), "<a href=\"..\\\\teams\\Chicago Bears.htm\">");
    EXPECT_EQ(Expand("<brx:var OpponentName[WEEK=0][TEAM=2]>"), "");
    // Four quarters of 900 seconds make 3600, and with regular season overtime turned off a level
    // score at that point is a finished tie.
    week_game.elapsed = 3600;
    Set_User_Preference(PREFERENCE_REGULAR_SEASON_OVERTIME, 0);
    Expect_All({
        {"<brx:var GameResult[WEEK=0][TEAM=" + h + "]>", "T"},
        {"<brx:var GameResult[WEEK=0][TEAM=" + v + "]>", "T"},
        {"<brx:var GameScore[WEEK=0][TEAM=" + h + "]>", "17-17"},
        {"<brx:var at[WEEK=0][TEAM=" + v + "]>", "at"},
        {"<brx:var at[WEEK=0][TEAM=" + h + "]>", "  "},
        {"<brx:var at[WEEK=30][TEAM=" + v + "]>", "  "},
    });
    week_game.elapsed = 1000;  // unfinished: the home team counts as the winner
    week_game.score[1] = 20;
    Expect_All({
        {"<brx:var GameResult[WEEK=0][TEAM=" + h + "]>", "W"},
        {"<brx:var GameResult[WEEK=0][TEAM=" + v + "]>", "L"},
        {"<brx:var GameScore[WEEK=0][TEAM=" + v + "]>", "17-20"},
    });
    // Level again but with only 1000 seconds played, so this is no tie: the visitor still reads as
    // the loser.
    week_game.score[1] = 17;
    EXPECT_EQ(Expand("<brx:var GameResult[WEEK=0][TEAM=" + v + "]>"), "L");
    // The visitor erased once the season was over: the home club keeps its game, against no
    // name and no page.
    week_game.elapsed = 3600;
    // The mark has to go into the game record and, plus one, into the home club's schedule row, as
    // the opponent is stored in both. The result and the score need no opponent's name, so they
    // must stay as they were.
    week_game.visitor = ERASED_TEAM;
    Set_Team_Schedule_Stat(1, 0, SCHEDULE_OPPONENT, ERASED_TEAM + 1);
    Expect_All({
        {"<brx:var OpponentName[WEEK=0][TEAM=" + h + "]>", ""},
        {"<brx:var OpponentRef[WEEK=0][TEAM=" + h + "][TYPE=1]>", ""},
        {"<brx:var GameResult[WEEK=0][TEAM=" + h + "]>", "T"},
        {"<brx:var GameScore[WEEK=0][TEAM=" + h + "]>", "17-17"},
    });
    // The round is told by the distance from base_. A week past the final has no name, and neither
    // has a regular week in PlayoffGameName, so the variable's own name is written. Of last season
    // only the conference finals and the final can be told from the clubs' finishes, so an early
    // game such as 10 has no result.
    Expect_All({
        {"<brx:var isPlayoff[WEEK=2]>", "Regular Games"},
        {"<brx:var isPlayoff[WEEK=" + std::to_string(base_) + "]>", "Wildcard Games"},
        {"<brx:var isPlayoff[WEEK=" + std::to_string(base_ + 3) + "]>", "Super Bowl"},
        {"<brx:var isPlayoff[WEEK=" + std::to_string(base_ + 4) + "]>", "isPlayoff"},
        {"<brx:var PlayoffGameName[WEEK=" + std::to_string(base_ + 1) + "]>", "Divisional Playoff"},
        {"<brx:var PlayoffGameName[WEEK=2]>", "PlayoffGameName"},
        {"<brx:var PlayoffStar[TEAM=1][SEASON=0]>", ""},
        {"<brx:var PlayoffGame[GAME=10][SEASON=1]>", "Result not available"},
    });
    // Empties the whole bracket, so that only slots 0 and 1 matter from here on. The game number
    // is the slot of its first side, and the second side is in the next slot.
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot) {
        Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Score(slot, 0);
    }
    Set_Playoff_Team(0, 0);
    Set_Playoff_Team(1, 1);
    // Both sides are known but the score is still 0-0, which reads as a game not played.
    EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=0][SEASON=0]>"), "Not played yet");
    Set_Playoff_Score(0, 17);
    Set_Playoff_Score(1, 24);
    EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=0][SEASON=0]>"),
              "<a href=\".\\\\teams\\Chicago Bears.htm\">Chicago Bears</a> 17, <b><a href=\".\\\\teams\\Green Bay "
              "Packers.htm\">Green Bay Packers</a> 24</b>");
    Set_Playoff_Score(0, 31);
    EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=0][SEASON=0]>"),
              "<b><a href=\".\\\\teams\\Chicago Bears.htm\">Chicago Bears</a> 31, </b><a href=\".\\\\teams\\Green Bay "
              "Packers.htm\">Green Bay Packers</a> 24");
    // The erased side loses its name and its link but keeps its score and its bold, so the line
    // still tells who won.
    Set_Playoff_Team(0, ERASED_TEAM);
    EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=0][SEASON=0]>"),
              "<b> 31, </b><a href=\".\\\\teams\\Green Bay Packers.htm\">Green Bay Packers</a> 24");
    // Last season's final: the champion and the runner-up by their stored outcomes, the
    // champion bold; no scores are kept.
    Set_Team_Yearly_Int(2, 4, YEARLY_OUTCOME, 8);
    Set_Team_Yearly_Int(3, 4, YEARLY_OUTCOME, 7);
    Expect_All({
        {"<brx:var PlayoffGame[GAME=28][SEASON=1]>",
         "<b><a href=\".\\\\teams\\Detroit Lions.htm\">Detroit Lions</a> W, </b><a href=\".\\\\teams\\Minnesota "
         "Vikings.htm\">Minnesota Vikings</a> L"},
        {"<brx:var PlayoffGame[GAME=28][SEASON=2]>", "Not played yet"},
        {"<brx:var PlayoffStar[TEAM=2][SEASON=1]>", "*"},
        {"<brx:var PlayoffStar[TEAM=1][SEASON=1]>", ""},
    });
    log_.Clear();
    // Game 30 would take slots 30 and 31. Only the second lies outside the bracket, which is why
    // exactly one error is expected, and the page still gets a usable text.
    EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=30][SEASON=0]>"), "Not played yet");
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{"Invalid playoff slot in Get_Playoff_Team(31)"});
}

// Last season's conference finals and final read from the clubs' finishes: a club erased
// since has no finish left, and its side of a game it played shows without a name or a
// link, beside its opponent. Season 4 as played: in conference 0 club A beat B, in
// conference 1 club C beat D, and C won the final over A; an erased club's record of the
// season is all zeros.
TEST_F(TemplateVars, LastSeasonsPlayoffsWithTheirErasedClubsNameless) {
    // Roles are given by conference membership and not by fixed team numbers, so the test holds
    // however the fixture deals its four clubs out. It needs exactly two clubs on each side.
    std::vector<int> conference[2];
    for (int team = 0; team < 4; ++team)
        conference[Get_Team_Conference(team)].push_back(team);
    ASSERT_EQ(conference[0].size(), 2u);
    ASSERT_EQ(conference[1].size(), 2u);
    ASSERT_EQ(Get_Champion_Slot(), CHAMPION_SLOT);
    // The roles index the club, name, finish and playoff win arrays alike, so their order here
    // must match the order of those arrays.
    enum { A, B, C, D };
    const int club[4] = {conference[0][0], conference[0][1], conference[1][0], conference[1][1]};
    std::string name[4];
    for (int role = A; role <= D; ++role) {
        char text[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(club[role], text);
        name[role] = "<a href=\".\\\\teams\\" + std::string(text) + ".htm\">" + text + "</a>";
    }
    // Each case lists whose records were wiped and what games 24, 26 and 28 must show. The hard
    // part is telling a lost champion from a season without a final. With C erased, D's finish of
    // 6 still proves that someone beat it in conference 1, so the final is shown with a nameless
    // winner. With C and D both gone nothing in conference 1 speaks of a game, and neither it nor
    // the final counts as played.
    struct Case {
        const char* what;
        std::vector<int> erased;  // roles
        int c_finish;             // 8 with a final, 7 in a season that had none
        std::string first, second, final;
    } cases[] = {
        {"as played", {}, 8, "<b>" + name[A] + " W, </b>" + name[B] + " L", "<b>" + name[C] + " W, </b>" + name[D] + " L",
         "<b>" + name[C] + " W, </b>" + name[A] + " L"},
        {"the champion erased", {C}, 8, "<b>" + name[A] + " W, </b>" + name[B] + " L", "<b> W, </b>" + name[D] + " L",
         "<b> W, </b>" + name[A] + " L"},
        {"both finalists erased", {A, C}, 8, "<b> W, </b>" + name[B] + " L", "<b> W, </b>" + name[D] + " L",
         "<b> W, </b> L"},
        {"a conference final's loser erased", {B}, 8, "<b>" + name[A] + " W, </b> L",
         "<b>" + name[C] + " W, </b>" + name[D] + " L", "<b>" + name[C] + " W, </b>" + name[A] + " L"},
        {"a season of two conference champions", {}, 7, "<b>" + name[A] + " W, </b>" + name[B] + " L",
         "<b>" + name[C] + " W, </b>" + name[D] + " L", "Not played yet"},
        {"a conference with no clubs then", {C, D}, 7, "<b>" + name[A] + " W, </b>" + name[B] + " L",
         "Not played yet", "Not played yet"},
    };
    for (const Case& c : cases) {
        // Finish 6 is the loser of a conference final, 7 its winner and 8 the champion. A keeps 7
        // whether it lost the final or no final was held, so C's 8 or 7 decides which season this
        // is; C's playoff wins go with it, 2 after a final and 1 without.
        const int finish[4] = {7, 6, c.c_finish, 6};
        const int playoff_wins[4] = {1, 0, c.c_finish == 8 ? 2 : 1, 0};
        for (int role = A; role <= D; ++role) {
            bool erased = std::find(c.erased.begin(), c.erased.end(), role) != c.erased.end();
            // All four clubs are written anew for each case, erased or not, so no record carries
            // over from the case before. The zeros for an erased club cover its wins and losses as
            // well as its finish, which sets it apart from a club that played and missed the
            // playoffs.
            Set_Team_Yearly_Char(club[role], 4, YEARLY_WINS, erased ? 0 : 10);
            Set_Team_Yearly_Char(club[role], 4, YEARLY_LOSSES, erased ? 0 : 6);
            Set_Team_Yearly_Int(club[role], 4, YEARLY_OUTCOME, erased ? 0 : finish[role]);
            Set_Team_Yearly_Char(club[role], 4, YEARLY_PLAYOFF_WINS, erased ? 0 : playoff_wins[role]);
        }
        EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=24][SEASON=1]>"), c.first) << c.what;
        EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=26][SEASON=1]>"), c.second) << c.what;
        EXPECT_EQ(Expand("<brx:var PlayoffGame[GAME=28][SEASON=1]>"), c.final) << c.what;
    }
}

// The team totals' decimal codes and ranks (rank = teams strictly ahead + 1), and the
// playoff star of a past season, counted one season further back in the off-season.
TEST_F(TemplateVars, TeamTotalsAndPlayoffStars) {
    // Totals and ranks compare all four teams, so every counter is cleared first; what the fixture
    // put there would otherwise shift the ranks.
    for (int t = 0; t < 4; ++t)
        for (int c = 0; c < TOTALS_CATEGORIES; ++c)
            for (int k = 0; k < TOTALS_STATS; ++k)
                Set_Team_Totals_Stat(t, c, 0, k, 0);
    // Team 0: 3,456 passing yards in 500 tries; 1,500 + 100 (its passers) rushing yards in
    // 400 + 20 runs; 45 half sacks. Team 1: 4,000 in 500; 2,000 in 400; 30 half sacks.
    Set_Team_Totals_Stat(0, TOTALS_PASSING, 0, SEASON_STAT_PASSING_YARDS, 3456);
    Set_Team_Totals_Stat(0, TOTALS_PASSING, 0, SEASON_STAT_PASS_ATTEMPTS, 500);
    Set_Team_Totals_Stat(0, TOTALS_OFFENSE, 0, SEASON_STAT_RUSHING_YARDS, 1500);
    Set_Team_Totals_Stat(0, TOTALS_OFFENSE, 0, SEASON_STAT_RUSHES, 400);
    Set_Team_Totals_Stat(0, TOTALS_PASSING, 0, SEASON_STAT_RUSHING_YARDS, 100);
    Set_Team_Totals_Stat(0, TOTALS_PASSING, 0, SEASON_STAT_RUSHES, 20);
    Set_Team_Totals_Stat(0, TOTALS_DEFENSE, 0, SEASON_STAT_SACKS, 45);
    Set_Team_Totals_Stat(0, TOTALS_DEFENSE, 0, SEASON_STAT_SOLO_TACKLES, 700);
    Set_Team_Totals_Stat(1, TOTALS_PASSING, 0, SEASON_STAT_PASSING_YARDS, 4000);
    Set_Team_Totals_Stat(1, TOTALS_PASSING, 0, SEASON_STAT_PASS_ATTEMPTS, 500);
    Set_Team_Totals_Stat(1, TOTALS_OFFENSE, 0, SEASON_STAT_RUSHING_YARDS, 2000);
    Set_Team_Totals_Stat(1, TOTALS_OFFENSE, 0, SEASON_STAT_RUSHES, 400);
    Set_Team_Totals_Stat(1, TOTALS_DEFENSE, 0, SEASON_STAT_SACKS, 30);
    Set_Team_Totals_Stat(1, TOTALS_DEFENSE, 0, SEASON_STAT_SOLO_TACKLES, 800);
    // Code 103 is 3456 / 500 = 6.9 yards a pass. Code 112 adds the passers' runs: (1500 + 100) /
    // (400 + 20) = 3.81, while code 8 shows the plain 1500 without them. No runs at all gives
    // 0.00, not a division by zero. Sacks are kept in halves, so 45 reads as 22.5. By code 112 the
    // order is 5.00, 3.81 and two at 0.00, hence ranks 1, 2, 3 and 3.
    Expect_All({
        {"<brx:var TeamOffense[TEAM=0][STAT=103]>", "6.9"},
        {"<brx:var TeamOffense[TEAM=1][STAT=103]>", "8.0"},
        {"<brx:var TeamOffense[TEAM=0][STAT=112]>", "3.81"},
        {"<brx:var TeamOffense[TEAM=1][STAT=112]>", "5.00"},
        {"<brx:var TeamOffense[TEAM=2][STAT=112]>", "0.00"},
        {"<brx:var TeamOffense[TEAM=0][STAT=8]>", "1500"},
        {"<brx:var TeamOffense[TEAM=0][STAT=143]>", "0"},  // a defense code reads whole here
        {"<brx:var TeamDefense[TEAM=0][STAT=143]>", "22.5"},
        {"<brx:var TeamDefense[TEAM=1][STAT=143]>", "15.0"},
        {"<brx:var TeamDefense[TEAM=1][STAT=2]>", "800"},
        {"<brx:var TeamDefense[TEAM=0][STAT=112]>", "0"},  // an offense code reads whole here
        {"<brx:var TeamOffenseRank[TEAM=0][STAT=112]>", "2"},
        {"<brx:var TeamOffenseRank[TEAM=1][STAT=112]>", "1"},
        {"<brx:var TeamOffenseRank[TEAM=3][STAT=112]>", "3"},  // teams 2 and 3 share third
        {"<brx:var TeamOffenseRank[TEAM=2][STAT=112]>", "3"},
        {"<brx:var TeamDefenseRank[TEAM=0][STAT=143]>", "1"},
        {"<brx:var TeamDefenseRank[TEAM=0][STAT=2]>", "2"},
    });

    // Stored outcomes of seasons 3 and 4 (the season index is 5); above 3 earns the star.
    const int outcomes[4][2] = {{0, 4}, {0, 3}, {0, 8}, {5, 0}};
    // The first number of each pair is season 3, the second season 4. Team 1's 3 sits exactly on
    // the limit and earns no star, team 0's 4 is the lowest that does. Team 3 has its 5 in season
    // 3 only, so its star appears only when the off-season moves the count back.
    for (int t = 0; t < 4; ++t) {
        Set_Team_Yearly_Int(t, 3, YEARLY_OUTCOME, outcomes[t][0]);
        Set_Team_Yearly_Int(t, 4, YEARLY_OUTCOME, outcomes[t][1]);
    }
    struct Star {
        int week, team;
        const char* star;
    } stars[] = {
        {0, 0, "*"}, {0, 1, ""}, {0, 2, "*"}, {0, 3, ""},
        // In the off-season one season back is counted one season less: season 3.
        {OFFSEASON_WEEK, 0, ""}, {OFFSEASON_WEEK, 1, ""}, {OFFSEASON_WEEK, 2, ""}, {OFFSEASON_WEEK, 3, "*"},
    };
    for (const Star& s : stars) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, s.week);
        EXPECT_EQ(Expand("<brx:var PlayoffStar[TEAM=" + std::to_string(s.team) + "][SEASON=1]>"), s.star)
            << s.week << " " << s.team;
    }
}

TEST_F(TemplateVars, Plays) {
    // The record is blanked before the teams are set, because the assignment wipes every field,
    // including both clubs.
    GAME_STRUCTURE& game = Universe.games[7];
    game = GAME_STRUCTURE{};
    game.visitor = 0;
    game.home = 1;
    // Each row is a play and what its variables must show. Field position turns at midfield: 65 to
    // goal is the offense's own 35, 30 to goal the opponent's 30. The down reads "G" when the
    // yards to go equal the yards to goal. Time counts down within a period of 900 seconds, so
    // clock 100 is 13:20, but overtime starts from 10:00. Plays 3 and 4 both start at 900, and the
    // heading is expected on the second of them.
    struct Play {
        int clock, situation, to_go, to_goal, home_ball, result;
        const char* quarter;
        const char* down;
        const char* yardline;
        const char* time;
        const char* score;  // the running score a scoring row shows, or ""
    } plays[] = {
        {0, 8, 0, 65, 0, RESULT_KICKOFF_RETURNED, "First quarter", "KICK", "(CHI 35)", "15:00", ""},
        {100, 0, 10, 30, 0, RESULT_TOUCHDOWN_RUN, "", "1-10", "(GB  30)", "13:20", ""},
        {150, 11, 2, 2, 0, RESULT_EXTRA_POINT_GOOD, "", "CONV", "(GB   2)", "12:30", "7 - 0"},
        {900, 2, 4, 10, 1, RESULT_COMPLETE, "", "3-4", "(CHI 10)", "15:00", ""},
        {900, 2, 4, 4, 1, RESULT_FIELD_GOAL_GOOD, "Second quarter", "3-G", "(CHI  4)", "15:00", "7 - 3"},
        // The try after the half's last snap ends the second quarter; the kickoff at the
        // same second starts the third.
        {1800, 11, 2, 2, 1, RESULT_TWO_POINT_FAILED, "", "CONV", "(CHI  2)", "0:00", "7 - 9"},
        {1800, 8, 0, 65, 0, RESULT_KICKOFF_RETURNED, "Third quarter", "KICK", "(CHI 35)", "15:00", ""},
        {2000, 10, 8, 50, 0, RESULT_PUNT_RETURNED, "", "----", "(--  50)", "11:40", ""},
        {2700, 0, 10, 70, 0, RESULT_SAFETY, "Fourth quarter", "1-10", "(CHI 30)", "15:00", "7 - 11"},
        {3000, 9, 0, 80, 1, RESULT_KICKOFF_RETURNED, "", "----", "(GB  20)", "10:00", ""},
        // Overtime: touchdowns count on their own play; a kick return scores for the receivers.
        {3600, 8, 0, 65, 0, RESULT_KICKOFF_RETURNED, "Overtime", "KICK", "(CHI 35)", "10:00", ""},
        {3700, 10, 5, 60, 1, RESULT_PUNT_RETURN_TOUCHDOWN, "", "----", "(GB  40)", "8:20", "13 - 11"},
        {3800, 0, 10, 20, 1, RESULT_TOUCHDOWN_PASS, "", "1-10", "(CHI 20)", "6:40", "13 - 17"},
    };
    int n = 0;
    // In regulation a touchdown's six points are shown with its try: the run at 100 adds no row,
    // and the kick at 150 brings 7 - 0. The failed try at 1800 therefore takes the home side from
    // 3 to 9. The safety with the visitor on offense gives the home side two, 11. In overtime
    // there is no try to wait for, so both touchdowns add six at once, the punt return for the
    // visitors, who received.
    for (const Play& p : plays) {
        GAME_PLAY& play = game.plays[n++];
        play.clock = static_cast<int16_t>(p.clock);
        play.offensive_play = 0;
        play.result_word = Word(p.situation, p.to_go, p.to_goal, p.home_ball, p.result);
    }
    // Thirteen plays are numbered 0 to 12, so PLAY=13 below is the first one past the end.
    game.play_count = static_cast<int16_t>(n);
    // The game's final clock and situation, which the plays' times must not show.
    game.elapsed = 3900;
    game.situation = CONVERSION_ATTEMPT;
    for (int k = 0; k < n; ++k) {
        std::string keys = "[GAME=7][PLAY=" + std::to_string(k) + "]>";
        // A play that changes no score shows an empty text, not an empty row. Otherwise the row
        // spans all seven columns of the play table, with the visitor's points first.
        std::string score = plays[k].score[0] == 0 ? std::string()
                                                   : std::string("<tr><td align=\"center\" colspan=\"7\"><font "
                                                                 "size=\"+1\"><b><<< Chicago Bears  ") +
                                                         plays[k].score + "  Green Bay Packers >>></b></font></td></tr>";
        EXPECT_EQ(Expand("<brx:var QuarterBegin" + keys), plays[k].quarter) << k;
        EXPECT_EQ(Expand("<brx:var PlayDown" + keys), plays[k].down) << k;
        EXPECT_EQ(Expand("<brx:var PlayYardline" + keys), plays[k].yardline) << k;
        EXPECT_EQ(Expand("<brx:var PlayTime" + keys), plays[k].time) << k;
        EXPECT_EQ(Expand("<brx:var PlayTD" + keys), score) << k;
        // The club with the ball comes from the home-ball bit, so on kickoffs and punts it is the
        // kicking side that is named.
        EXPECT_EQ(Expand("<brx:var PlayOffensiveTeam" + keys), plays[k].home_ball ? "GB" : "CHI") << k;
    }
    // A play outside the recorded ones is a missing play: nothing, and the score stays.
    Expect_All({{"<brx:var PlayTD[GAME=7][PLAY=13]>", ""},
                {"<brx:var PlayTD[GAME=7][PLAY=-1]>", ""},
                {"<brx:var PlayDown[GAME=7][PLAY=256]>", ""},
                {"<brx:var PlayDown[GAME=300][PLAY=0]>", ""},
                {"<brx:var PlayOffensivePlay[GAME=7][PLAY=0]>", ""}});

    // The injury is put in event 9 with the events before it left blank, so finding it means
    // looking past them. The event stores the player's ID, not his team and slot: the nickname,
    // position and name in the row all come from finding him on a roster, and without a match the
    // whole row is left out.
    GAME_PLAY& injury = game.plays[3];
    injury.events[9].type = 47;
    injury.events[9].player1 = id_;
    Expect_All({{"<brx:var PlayInjury[GAME=7][PLAY=3]>",
                 "<tr> <td align=\"left\" colspan=\"7\"><b><< Bears Quarterback Ada Quill was injured on the play "
                 ">></b></td></tr>"},
                {"<brx:var PlayInjury[GAME=7][PLAY=2]>", ""}});
    injury.events[9].player1 = 999999;  // no longer on a roster
    EXPECT_EQ(Expand("<brx:var PlayInjury[GAME=7][PLAY=3]>"), "");
}

// A touchdown on the last snap of a period leaves its try starting on the boundary; the
// try never heads a period, so regulation that ends on a try shows no "Overtime".
TEST_F(TemplateVars, AConversionTryNeverStartsAPeriod) {
    // The home club and the yardage are the same for every play here, since only the clock, the
    // situation and the order of plays decide a heading.
    GAME_STRUCTURE& game = Universe.games[8];
    game = GAME_STRUCTURE{};
    game.visitor = 0;
    game.home = 1;
    // At 900 two plays share the second: the try gets nothing and the kickoff after it opens the
    // second quarter. At 3600 the try is the last play of the game, so a rule that looked at the
    // clock alone would announce an overtime that was never played.
    struct Play {
        int clock, situation, result;
        const char* quarter;
    } plays[] = {
        {0, 8, RESULT_KICKOFF_RETURNED, "First quarter"},
        {890, 0, RESULT_TOUCHDOWN_PASS, ""},
        {900, 11, RESULT_EXTRA_POINT_GOOD, ""},
        {900, 8, RESULT_KICKOFF_RETURNED, "Second quarter"},
        {1800, 8, RESULT_KICKOFF_RETURNED, "Third quarter"},
        {2700, 0, RESULT_COMPLETE, "Fourth quarter"},
        {3590, 0, RESULT_TOUCHDOWN_RUN, ""},
        {3600, 11, RESULT_TWO_POINT_GOOD, ""},
    };
    int n = 0;
    for (const Play& p : plays) {
        GAME_PLAY& play = game.plays[n++];
        play.clock = static_cast<int16_t>(p.clock);
        play.result_word = Word(p.situation, 10, 20, 0, p.result);
    }
    game.play_count = static_cast<int16_t>(n);
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(Expand("<brx:var QuarterBegin[GAME=8][PLAY=" + std::to_string(k) + "]>"), plays[k].quarter) << k;
}

TEST_F(TemplateVars, GameLeaders) {
    GAME_STRUCTURE& game = Universe.games[9];
    game = GAME_STRUCTURE{};
    game.visitor = 0;
    game.home = 1;
    // Both arrays are indexed by side first, 0 for the visitor, then by the player's place on that
    // side; the last index of the line is the statistic, so STAT=1 finds the 250.
    game.player_ids[0][0] = id_;
    game.player_lines[0][0][1] = 250;
    // The home side has no player recorded, which gives "Retired" as the name but no figure. The
    // same name covers a game number out of range, while an unknown statistic or side leaves its
    // variable empty.
    Expect_All({
        {"<brx:var GameLeaderName[GAME=9][STAT=1][POS=0][TYPE=0]>", "Ada Quill"},
        {"<brx:var GameLeaderStat[GAME=9][STAT=1][POS=0][TYPE=0]>", "250 Yards"},
        {"<brx:var GameLeaderRef[GAME=9][STAT=1][POS=0][TYPE=0]>",
         "<a href=\"..\\\\players\\Quill, Ada " + Id() + ".htm\">"},
        {"<brx:var GameLeaderName[GAME=9][STAT=1][POS=0][TYPE=1]>", "Retired"},
        {"<brx:var GameLeaderStat[GAME=9][STAT=1][POS=0][TYPE=1]>", ""},
        {"<brx:var GameLeaderStat[GAME=9][STAT=7][POS=0][TYPE=0]>", ""},
        {"<brx:var GameLeaderName[GAME=300][STAT=1][POS=0][TYPE=0]>", "Retired"},
        {"<brx:var GameLeaderRef[GAME=9][STAT=1][POS=0][TYPE=5]>", ""},
    });
    // The home club erased once the season was over: the visitor's leaders are still its own.
    game.home = ERASED_TEAM;
    Expect_All({
        {"<brx:var GameLeaderName[GAME=9][STAT=1][POS=0][TYPE=0]>", "Ada Quill"},
        {"<brx:var GameLeaderStat[GAME=9][STAT=1][POS=0][TYPE=0]>", "250 Yards"},
        {"<brx:var GameLeaderName[GAME=9][STAT=1][POS=0][TYPE=1]>", "Retired"},
    });
}

TEST_F(TemplateVars, Players) {
    // The lines are cleared first so that the two made next take the first two links in the order
    // they are created. SEASON=4 reads the first link and SEASON=5 the second; SEASON=2 is the
    // career, and SEASON=9 is past the links in use and gives the year 0.
    Clear_Player_Season_Lines(0, 0);
    int line = Get_Or_Create_Season_Line(0, 0, 2023, 0);
    int college = Get_Or_Create_Season_Line(0, 0, 2018, FIRST_DRAFT_POOL_TEAM);
    ASSERT_GE(line, 0);
    ASSERT_GE(college, 0);
    // The level is what turns this line into a college year: the team column shows "JR" instead of
    // an abbreviation, and there is no team page to link to.
    Universe.season_lines[college].level = -2;
    Set_Season_Line_Stat(line, 5, 3000);
    // 131 completions in 200 attempts are 65.5 percent. The derived statistic 101 keeps this in
    // tenths, 655, and the variable puts the decimal point back.
    Set_Player_Stat(0, 0, SEASON_CURRENT, 2, 200);
    Set_Player_Stat(0, 0, SEASON_CURRENT, 3, 131);
    ASSERT_EQ(Get_Player_Stat(0, 0, SEASON_CURRENT, 101), 655);
    Set_Player_Stat(0, 0, SEASON_CURRENT, 9, 4);
    // Height is kept in inches, so 74 is 6 feet 2, written "6-2". The birth date is one number,
    // year then month then day, and is shown as month/day/year without leading zeros.
    Set_Player_Vital_Stat(0, 0, VITAL_HEIGHT, 74);
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, 19950314);
    // The first tackle and the first kicker on the roster stand for positions that show other
    // columns. Statistic 9 is 4 for the quarterback, while the lineman's cell is left out
    // entirely, since his position has no such column.
    int lineman = -1, kicker = -1;
    for (int s = 0; s < Get_Number_Of_Players(0); ++s) {
        int position = Get_Player_Vital_Stat(0, static_cast<INDEX>(s), VITAL_POSITION);
        if (position == POS_T && lineman < 0)
            lineman = s;
        if (position == POS_K && kicker < 0)
            kicker = s;
    }
    ASSERT_GE(lineman, 0);
    ASSERT_GE(kicker, 0);
    std::string qb = "[TEAM=0][PLAYER=0]";
    // The last case asks for season 1, then 0, then 1 again on one page: the answer for one season
    // must not be taken for another's. "No leader" means that nobody has the statistic that
    // season.
    Expect_All({
        {"<brx:var PlayerName" + qb + ">", "Ada Quill"},
        {"<brx:var PlayerName[TEAM=0][PLAYER=99]>", ""},
        {"<brx:var PlayerStat" + qb + "[STAT=101][SEASON=0][TYPE=0]>", "<td align=\"center\">65.5</td>"},
        {"<brx:var PlayerStat" + qb + "[STAT=9][SEASON=0][TYPE=0]>", "<td align=\"center\">4</td>"},
        {"<brx:var PlayerStat[TEAM=0][PLAYER=" + std::to_string(lineman) + "][STAT=9][SEASON=0][TYPE=0]>", ""},
        {"<brx:var PlayerStat" + qb + "[STAT=5][SEASON=4][TYPE=0]>", "<td align=\"center\">3000</td>"},
        {"<brx:var PlayerVitalStat" + qb + "[STAT=2]>", "6-2"},
        {"<brx:var PlayerVitalStat" + qb + "[STAT=5]>", "3/14/1995"},
        {"<brx:var PlayerVitalStat" + qb + "[STAT=1]>", "Quarterback"},
        {"<brx:var SeasonYear" + qb + "[SEASON=2]>", "Career"},
        {"<brx:var SeasonYear" + qb + "[SEASON=4]>", "2023"},
        {"<brx:var SeasonYear" + qb + "[SEASON=9]>", "0"},
        {"<brx:var PlayerTeam" + qb + "[SEASON=4]>", "CHI"},
        {"<brx:var PlayerTeam" + qb + "[SEASON=5]>", "JR"},
        {"<brx:var PlayerTeam" + qb + "[SEASON=2]>", ""},
        {"<brx:var PlayerTeamRef" + qb + "[SEASON=4]>", "<a href=\"..\\\\teams\\Chicago Bears.htm\">"},
        {"<brx:var PlayerTeamRef" + qb + "[SEASON=5]>", ""},
        {"<brx:var TableStatCaption[TEAM=0][PLAYER=" + std::to_string(kicker) + "]>",
         "<td align=\"center\">Games</td><td align=\"center\">FG Made</td><td align=\"center\">FG Att.</td><td "
         "align=\"center\">FG %</td><td align=\"center\">PAT %</td>"},
        {"<brx:var TableStatCaption[POS=14]>", "<td align=\"center\">Games</td><td align=\"center\">Yds/Punt</td>"},
        {"<brx:var TeamOffenseLeader[TEAM=0][STAT=5][SEASON=1]>", "Ada Quill"},
        {"<brx:var TeamOffenseLeader[TEAM=0][STAT=5][SEASON=0]>", "No leader"},
        {"<brx:var TeamOffenseLeader[TEAM=0][STAT=5][SEASON=1]>|<brx:var TeamOffenseLeader[TEAM=0][STAT=5][SEASON=0]>|"
         "<brx:var TeamOffenseLeader[TEAM=0][STAT=5][SEASON=1]>",
         "Ada Quill|No leader|Ada Quill"},
    });
    // The season's leader retired into the hall of fame, whose copy of him keeps his lines:
    // he is still named. Once he has left the league with his lines, nobody else played for
    // the team that year.
    Induct_Hall_Of_Fame_Player(0, 0, 900);
    // The copy has to exist before the roster slot is removed, as it is made from that slot. From
    // here on team 0 slot 0 no longer stands for Ada Quill.
    Remove_Player_Slot(0, 0);
    EXPECT_EQ(Expand("<brx:var TeamOffenseLeader[TEAM=0][STAT=5][SEASON=1]>"), "Ada Quill");
    // Hall of fame slot 0 is his, as he is the only player inducted here. With the lines gone too,
    // the answer becomes "Retired" and not "No leader", which is kept for the season that nobody
    // has led yet.
    Remove_Player_And_Lines(HALL_OF_FAME_TEAM, 0);
    EXPECT_EQ(Expand("<brx:var TeamOffenseLeader[TEAM=0][STAT=5][SEASON=1]>"), "Retired");
}

TEST_F(TemplateVars, EmptyLeaderEntries) {
    // No leader list has been built, so the text variables stay empty, for indexes outside the
    // list as well. The links are different: an empty entry reads as team 0, slot 0, so they name
    // Ada Quill and the Chicago Bears, and a negative COUNT gives the same.
    Expect_All({
        {"<brx:var LeaderName[COUNT=0]>", ""},
        {"<brx:var LeaderTeam[COUNT=0]>", ""},
        {"<brx:var LeaderStat[COUNT=0]>", ""},
        {"<brx:var LeaderStatYear[COUNT=0]>", ""},
        {"<brx:var LeaderStat[COUNT=12]>", ""},
        {"<brx:var LeaderRef[COUNT=0][TYPE=1]>", "<a href=\"..\\\\players\\Quill, Ada " + Id() + ".htm\">"},
        {"<brx:var LeaderRef[COUNT=-5][TYPE=1]>", "<a href=\"..\\\\players\\Quill, Ada " + Id() + ".htm\">"},
        {"<brx:var LeaderTeamRef[COUNT=3][TYPE=0]>", "<a href=\".\\\\teams\\Chicago Bears.htm\">"},
    });
}

TEST_F(TemplateVars, DropDownLists) {
    // Each list begins with this tag, left open for its name, and then an empty choice with the
    // value -100, selected so that no real entry is chosen when the page opens. An unknown TYPE
    // gets neither: only the bare opening and closing tags.
    const std::string open = "<select onChange='OnChange(this)' ";
    const std::string empty = "<option value=\"-100\" selected></option>";
    // One week has been played and the league is in its third season, 2019 + 2 = 2021, which keeps
    // the expected lists short.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, 1);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 2);
    std::string letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += std::string("<option value=\"") + c + "\">\n" + c + "</option>\n";
    const std::string teams =
        "<option value=\"Chicago Bears\">Chicago Bears</option>\n"
        "<option value=\"Green Bay Packers\">Green Bay Packers</option>\n"
        "<option value=\"Detroit Lions\">Detroit Lions</option>\n"
        "<option value=\"Minnesota Vikings\">Minnesota Vikings</option>\n";
    // The newest week and the newest season carry the value -1 in lists 1 and 2, but the leaders'
    // years in list 3 always carry the year itself. A team of the season has the year in its
    // value, "Chicago Bears 2021", and only the name in its text. The position list counts 0 to 7
    // in its own order, which is not the POS numbering: the offensive line is 4 here but 17 as a
    // POS.
    Expect_All({
        {"<brx:var Select[TYPE=1]>",
         open + "name=\"week\">\n" + empty + "<option value=\"-1\">Week 1</option>\n</select>\n"},
        {"<brx:var Select[TYPE=2]>", open + "name=\"season_year\">\n" + empty +
                                         "<option value=\"-1\">\n2021</option>\n<option value=\"2020\">2020</option>\n"
                                         "<option value=\"2019\">2019</option>\n</select>\n"},
        {"<brx:var Select[TYPE=3]>", open + "name=\"leaders_year\">\n" + empty +
                                         "<option value=\"2021\" >2021</option>\n<option value=\"2020\" >2020</option>\n"
                                         "<option value=\"2019\" >2019</option>\n</select>\n"},
        {"<brx:var Select[TYPE=4]>", open + "name=\"alltime_team\">\n" + empty + teams + "</select>\n"},
        {"<brx:var Select[TYPE=9]>", open + "name=\"player_team\">\n" + empty + teams + "</select>\n"},
        {"<brx:var Select[TYPE=5]>",
         open + "name=\"season_team\">\n" + empty +
             "<option value=\"Chicago Bears 2021\">Chicago Bears</option>\n"
             "<option value=\"Green Bay Packers 2021\">Green Bay Packers</option>\n"
             "<option value=\"Detroit Lions 2021\">Detroit Lions</option>\n"
             "<option value=\"Minnesota Vikings 2021\">Minnesota Vikings</option>\n</select>\n"},
        {"<brx:var Select[TYPE=6]>", open + "name=\"leaders\">\n" + empty +
                                         "<option value=\"2\">NFL</option>\n<option value=\"0\">AFC</option>\n"
                                         "<option value=\"1\">NFC</option>\n</select>\n"},
        {"<brx:var Select[TYPE=7]>",
         open + "name=\"player_pos\">\n" + empty +
             "<option value=\"0\">Quarterbacks</option>\n<option value=\"1\">Running Backs</option>\n"
             "<option value=\"2\">Wide Receivers</option>\n<option value=\"3\">Tight Ends</option>\n"
             "<option value=\"4\">Offensive Line</option>\n<option value=\"5\">Defensive Line</option>\n"
             "<option value=\"6\">Kickers</option>\n<option value=\"7\">Punters</option>\n</select>\n"},
        {"<brx:var Select[TYPE=8]>", open + "name=\"player_name\">\n" + empty + letters + "</select>\n"},
        {"<brx:var Select[TYPE=10]>", open + "</select>\n"},
    });
    // The off-season lists weeks 1..21, the last with the value -1.
    Set_User_Preference(PREFERENCE_WEEK_INDEX, OFFSEASON_WEEK);
    // Only the end of the list is compared: week 20 still has its own number, and week 21, being
    // the last, takes the -1.
    std::string weeks = Expand("<brx:var Select[TYPE=1]>");
    EXPECT_NE(weeks.find("<option value=\"20\">Week 20</option>\n<option value=\"-1\">Week 21</option>\n</select>"),
              std::string::npos);
}
