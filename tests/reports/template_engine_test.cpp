// The template language: plain text and tags, variable and table tags with their groups,
// page and row values, nesting, and the limits that keep a hostile template finite. Runs
// on a fixture league in its sixth season (start year 2019, season index 5: the current
// year is 2024).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/game_record.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "reports/template_engine.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
struct Page_Value {
    int key;
    int value;
};

std::string Expand(const std::string& text, const std::vector<Page_Value>& page = {}, long* tags = nullptr) {
    TEMPLATE_PARAMS params{};
    for (size_t i = 0; i < page.size(); ++i)
        params.pairs[i] = {page[i].key, page[i].value};
    std::string out;
    long n = Evaluate_Template(text, params, static_cast<int>(page.size()), &out);
    if (tags != nullptr)
        *tags = n;
    return out;
}

std::string Repeat(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

class TemplateEngine : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_Options options;
        options.teams = 4;
        options.rosters = false;
        ASSERT_EQ(Build_Fixture_League(options), 1);
        Set_User_Preference(PREFERENCE_SEASON_INDEX, 5);
        // The five seasons before were played: a club's summary lists them and this one.
        for (int season = 0; season < 5; ++season)
            for (int team = 0; team < 4; ++team)
                Set_Team_Yearly_Char(team, season, YEARLY_WINS, 8);
    }
    Logged_Lines log_;
};
}  // namespace

TEST_F(TemplateEngine, ExpandsSnippets) {
    const std::string six_years = "2024,2023,2022,2021,2020,2019,";
    const std::string nested_row = "[" + Repeat("(x)", 6);
    struct Case {
        std::string text;
        std::vector<Page_Value> page;
        std::string expected;
    } cases[] = {
        {"a<b>c", {}, "a<b>c"},
        {"x<brx:var>y", {}, "x<brx:var>y"},  // nine characters: a plain tag
        {"no tags at all\r\n", {}, "no tags at all\r\n"},
        {"<p", {}, "<p>"},
        {std::string("a\0<i>\xff", 6), {}, std::string("a\0<i>\xff", 6)},
        {"a<brx:var Nope[TEAM=3]>b", {}, "aNopeb"},
        {"x</brx:table>y", {}, "xy"},
        {"</brx:tableZ>", {}, ""},
        {"<brx:var Year[SEASON=1]>", {}, "2023"},
        {"<brx:var Year>", {{KEY_SEASON, 3}}, "2021"},
        {"<brx:var Year[SEASON=0]>", {{KEY_SEASON, 3}}, "2024"},
        {"<brx:var Year>", {}, "2124"},
        {"<brx:var Year[SEASON=-2]>", {}, "2026"},
        {"<brx:var Year[SEASON=+2]>", {}, "2022"},
        {"<brx:var Year[SEASON=x]>", {}, "2024"},
        {"<brx:var Year[SEASON=99999999999]>", {}, "-2147481623"},
        {"<brx:var Year[X=1][SEASON=1][SEASON=1][SEASON=1][SEASON=1][SEASON=1][SEASON=1]>", {}, "Year[X=1]"},
        {"<brx:var Year[SEASON]>", {}, "2124"},
        // Page and row groups come after the tag's own, which fill the six pairs left over;
        // an own group past them stays in the name.
        {"<brx:var Year[X=1][X=2][X=3][X=4][X=5]>", {{KEY_SEASON, 1}}, "2023"},
        {"<brx:var Year[X=1][X=2][X=3][X=4][X=5]>", {{KEY_SEASON, 1}, {KEY_TEAM, 0}}, "Year[X=1]"},
        {"<brx:table tTeamSummary[TEAM=0]><brx:var Year[X=1][X=2][X=3][X=4]>,</brx:table>", {}, six_years},
        {"<brx:table tTeamSummary[TEAM=0]><brx:var Year[X=1][X=2][X=3][X=4][X=5]>,</brx:table>", {},
         Repeat("Year[X=1],", 6)},
        {"<brx:var Year]>", {}, "Year]"},
        {"<brx:var Year", {}, "2124"},
        {"<brx:table tNothing[TEAM=1]>body</brx:table>after", {}, "after"},
        {"<brx:table tGameByGame[TEAM=1]>body</brx:table>after", {}, "after"},  // week 0: no rows
        {"<brx:table tTeamSummary[TEAM=0]><brx:var Year>,</brx:table>", {}, six_years},
        {"<brx:table tTeamSummary[TEAM=0]><brx:var Year>,", {}, six_years},  // no end tag
        {"<brx:table tTeamSummary[TEAM=0]><brx:var Year[SEASON=0]>,</brx:table>", {}, Repeat("2024,", 6)},
        // The page values reach the table tag, not the variables of its body.
        {"<brx:table tTeamSummary><brx:var Year>,</brx:table>", {{KEY_TEAM, 0}, {KEY_SEASON, 4}}, six_years},
        {"<brx:table tTeamSummary[TEAM=0]>[<brx:table tTeamSummary[TEAM=1]>(x)</brx:table>]</brx:table>!", {},
         Repeat(nested_row, 6) + "]!"},
        // An inner table gets neither page nor row values: its variables see no SEASON.
        {"<brx:table tTeamSummary[TEAM=0]><brx:table tWeekGames[WEEK=0]><brx:var Year></brx:table>",
         {{KEY_SEASON, 0}}, Repeat("2124", 6 * Get_Number_Of_Games_In_Week(0))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Expand(c.text, c.page), c.expected) << c.text;
}

TEST_F(TemplateEngine, CountsEveryTagProcessed) {
    long tags = 0;
    Expand("<p><brx:table tTeamSummary[TEAM=0]><i><brx:var Year></brx:table>", {}, &tags);
    EXPECT_EQ(tags, 2 + 6 * 3);  // <p>, the table, and per row <i>, the variable and the end tag
}

TEST(TemplateParameters, ParseAddAndLookUp) {
    std::string tag = "<brx:var Name>";
    Add_Tag_Parameter(&tag, 7, KEY_TEAM);
    Add_Tag_Parameter(&tag, -2, KEY_SEASON);
    Add_Tag_Parameter(&tag, 5, 0);    // no such key: nothing
    Add_Tag_Parameter(&tag, 5, 14);
    EXPECT_EQ(tag, "<brx:var Name[TEAM=7][SEASON=-2]>");
    Strip_Template_Tag(&tag, TAG_VARIABLE);
    EXPECT_EQ(tag, "Name[TEAM=7][SEASON=-2]");

    std::string text = "Name[PLAY=1][TEAM=7][Bogus=4][TEAM=9][SEASON=-2]";
    TEMPLATE_PARAMS params;
    Parse_Tag_Parameters(&text, &params);
    EXPECT_EQ(text, "Name");
    const TEMPLATE_PARAM_PAIR expected[6] = {{0, 0}, {KEY_PLAY, 1}, {KEY_TEAM, 7}, {KEY_UNKNOWN, 4}, {KEY_TEAM, 9},
                                             {KEY_SEASON, -2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(params.pairs[i].key, expected[i].key) << "pair " << i + 1;
        EXPECT_EQ(params.pairs[i].value, expected[i].value) << "pair " << i + 1;
    }
    EXPECT_EQ(Get_Tag_Parameter(params, KEY_TEAM), 7);  // the leftmost group wins
    EXPECT_EQ(Get_Tag_Parameter(params, KEY_SEASON), -2);
    EXPECT_EQ(Get_Tag_Parameter(params, KEY_GAME), ABSENT_TAG_VALUE);
    EXPECT_EQ(Parse_Tag_Parameter_Key("LEADERSTAT"), KEY_LEADERSTAT);
    EXPECT_EQ(Parse_Tag_Parameter_Key("team"), KEY_UNKNOWN);

    // Seven groups: the leftmost stays in the name.
    text = "N[GAME=1][GAME=2][GAME=3][GAME=4][GAME=5][GAME=6][GAME=7]";
    Parse_Tag_Parameters(&text, &params);
    EXPECT_EQ(text, "N[GAME=1]");
    EXPECT_EQ(Get_Tag_Parameter(params, KEY_GAME), 2);
}

TEST(TemplateTags, KindsAndCopying) {
    struct Case {
        const char* tag;
        int kind;
    } kinds[] = {{"<brx:var>", TAG_PLAIN},          {"<brx:var >", TAG_VARIABLE},  {"<brx:varY>", TAG_VARIABLE},
                 {"<brx:table>", TAG_TABLE},        {"</brx:table>", TAG_TABLE_END}, {"</brx:tableZ>", TAG_TABLE_END},
                 {"<BRX:VAR Year>", TAG_PLAIN},     {"<!-- brx:var -->", TAG_PLAIN}};
    for (const Case& c : kinds)
        EXPECT_EQ(Get_Template_Tag_Type(c.tag), c.kind) << c.tag;

    std::string tag = "kept", out;
    EXPECT_EQ(Copy_Template_Text_Until_Tag("ab<i>cd", &tag, &out, 0), 5);
    EXPECT_EQ(tag, "<i>");
    EXPECT_EQ(Copy_Template_Text_Until_Tag("ab<i>cd", &tag, &out, 5), -1);
    EXPECT_EQ(out, "abcd");
    EXPECT_EQ(tag, "<i>");

    std::string body;
    EXPECT_EQ(Collect_Template_Table_Body("x<a>b</brx:table>c</brx:table>", &body, 1), 17);
    EXPECT_EQ(body, "<a>b</brx:table>");
    EXPECT_EQ(Collect_Template_Table_Body("x<a>b<c", &body, 1), 7);
    EXPECT_EQ(body, "<a>b<c");
}

TEST_F(TemplateEngine, DeepNestingAndRowFloodsStop) {
    // A table without an end tag nests every later table in its body.
    auto nested = [](int levels) { return Repeat("<brx:table tTeamSummary[TEAM=0]>", levels) + "x"; };
    auto count_lines = [this](const char* text) {
        int n = 0;
        for (const std::string& line : log_.Messages())
            n += line.find(text) != std::string::npos;
        return n;
    };
    // Six rows at each of 32 levels would be 6^32 rows: the row limit ends the page's rows.
    log_.Clear();
    Set_Template_Row_Limit(5000);
    std::string out = Expand(nested(32));
    Set_Template_Row_Limit(MAX_TEMPLATE_PAGE_ROWS);
    EXPECT_GT(out.size(), 4000u);
    EXPECT_LT(out.size(), 5000u);
    EXPECT_EQ(out.find_first_not_of('x'), std::string::npos);
    EXPECT_EQ(count_lines("reached 5000 rows; no more rows"), 1);

    // One row per level: 32 levels are evaluated, the 33rd and deeper write nothing.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    log_.Clear();
    EXPECT_EQ(Expand(nested(32)), "x");
    EXPECT_EQ(Expand(nested(40) + "</brx:table>y"), "y");
    EXPECT_EQ(count_lines("nest deeper than 32"), 1);
}
