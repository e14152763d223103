// The player evaluation sentences: the table's content (the plain rows, ten different
// texts a cell, only the card's tokens, the slump sentences, the length once filled), the
// levels the scouts see, the career stages, and the sentence a player of the built-in
// league gets by date, by experience and as a free agent.
#include "news/player_evaluation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "league/team.h"
#include "news/news_tokens.h"
#include "players/player_value.h"
#include "tests/support/log_lines.h"

namespace {
// Checks the evaluation sentences in two ways: the table cells and the level limits directly, then
// the whole choice through Evaluate_Player on players of a loaded league. The evaluation it fills
// in holds stage, level, shown level, variant and text, and the tests look the same cell up in
// EVALUATION_SENTENCES to know what the text should be. The league and the preferences are global
// state that the tests edit in place. The fixture therefore loads the league again before each of
// its tests, and each case writes the player fields it depends on before it asks for a result.
const std::string LEAGUE = std::string(REVIZ_GAME_DIR) + "/Databases/Universe-2019.dat";

// The plain rows every stage and level starts from.
const char* const PLAIN_ROWS[3][10] = {
    {
        "{PLAYER LAST NAME} is just wasting the {TEAM NAME} resources. He should be released.",
        "I don't think {PLAYER LAST NAME} is NFL material.",
        "I'm not really sure if {PLAYER LAST NAME} is cut out to be a pro football player.",
        "{PLAYER FIRST NAME} is a borderline prospect. He might make the team or he might spend his career trying out.",
        "If {PLAYER LAST NAME} isn't rushed too much now, {TEAM CITY} should be happy with what he becomes.",
        "{PLAYER LAST NAME} has the skills. With just a little more development time, he'll be a fine {POSITION}.",
        "He'll have his ups and downs, but {PLAYER LAST NAME} is definitely talented.",
        "{PLAYER LAST NAME} has all the talent. He'll perform for the {TEAM NAME} at crunch time.",
        "{PLAYER FIRST NAME} has 'Superstar' written all over him.",
        "This kid is a future Hall Of Famer. I'd bet my career on it.",
    },
    {
        "Now that {PLAYER FIRST NAME} has reached his peak, all he can really do is detract from a team at this level.",
        "{PLAYER LAST NAME} is a mediocre player, and I think he's reached the peak of his ability.",
        "{PLAYER FIRST NAME} brings a good attitude to the field. But I don't think he has enough talent to be a starter.",
        "{PLAYER LAST NAME} is a solid backup {POSITION}, but borderline as a regular player.",
        "{PLAYER LAST NAME} has the skills to compete for a starting job on most teams in football.",
        "{PLAYER LAST NAME} is in his prime and able to start for most teams in this league.",
        "{PLAYER FIRST NAME} could play everyday as a {POSITION} for any team in the league.",
        "In any given year, {PLAYER LAST NAME} is a potential award winner.",
        "{PLAYER NAME} is a key part of the {TEAM NAME} franchise.",
        "When you watch {PLAYER LAST NAME} playing {POSITION}, you have no doubts that you're seeing a superstar in action.",
    },
    {
        "{PLAYER LAST NAME} is over the hill. All he can do now is hurt the {TEAM NAME}.",
        "{PLAYER LAST NAME} is an aging mediocre player. He's got nowhere to go but down.",
        "{PLAYER LAST NAME} might add some experience to your clubhouse atmosphere, but he's not going to put up good numbers.",
        "{PLAYER LAST NAME} has lost some skills to age, but could still be a solid {POSITION} on some teams.",
        "{PLAYER FIRST NAME} is aging somewhat, but still capable of competing for a starting job on most teams.",
        "{PLAYER FIRST NAME} is aging somewhat, but still capable of competing for a starting job on most teams.",
        "{PLAYER LAST NAME} has aged a bit but he still keeps his head in the game better than almost anyone.",
        "{PLAYER LAST NAME} is an experienced veteran capable of both providing leadership and continuing to put up good numbers.",
        "{PLAYER FIRST NAME} is still one of {TEAM CITY}'s best players.",
        "{PLAYER FIRST NAME} is a bit past his prime, but still an absolute superstar.",
    },
};

// Names as they stand between the braces, without the braces. The five that begin with TEAM matter
// again in the free agent test, which finds them all by the one prefix "{TEAM".
const char* const CARD_TOKENS[] = {"PLAYER LAST NAME", "PLAYER FIRST NAME", "PLAYER NAME",   "POSITION",
                                   "POSITIONS",        "AGE",               "TEAM NAME",     "TEAM CITY",
                                   "TEAM LEAGUE",      "TEAM DIVISION",     "TEAM DIVISION ABBR"};

// The whole name must match, case and spaces included: "TEAM" alone or "Team Name" is refused,
// though "TEAM NAME" is in the list.
bool Is_Card_Token(const std::string& name) {
    for (const char* token : CARD_TOKENS)
        if (name == token)
            return true;
    return false;
}

// A plain substring search, so "slumps" and "slumping" count too. It is case-sensitive and works
// on a raw table sentence as well as on a filled one.
bool Has_Slump(const std::string& text) { return text.find("slump") != std::string::npos; }

TEST(Evaluation_Table, RowsTokensSlumpsAndLength) {
    for (int stage = 0; stage < CAREER_STAGES; ++stage)
        for (int level = 0; level < EVALUATION_LEVELS; ++level) {
            // A cell is an array of sentence pointers for one stage and level; variant 0 is the
            // plain row, the others are its alternatives.
            const char* const* cell = EVALUATION_SENTENCES[stage][level];
            EXPECT_STREQ(cell[0], PLAIN_ROWS[stage][level]) << stage << " " << level;
            std::set<std::string> texts(cell, cell + EVALUATION_VARIANTS);
            // The set drops equal texts, so a sentence pasted twice into a cell leaves nine
            // entries and fails here.
            EXPECT_EQ(texts.size(), 10u) << stage << " " << level;
            for (int v = 0; v < EVALUATION_VARIANTS; ++v) {
                std::string text = cell[v];
                // Just two slump sentences may exist: variant 4 of the young stage at levels 6 and
                // 7. The equality below works both ways, so a slump sentence moved elsewhere fails
                // in its old cell and in its new one.
                bool slump_cell = stage == 0 && (level == 6 || level == 7) && v == 4;
                EXPECT_EQ(Has_Slump(text), slump_cell) << text;
                // Visits each opening brace in turn. For "{TEAM NAME} resources" the brace is at 0
                // and its close at 10, so the nine characters from 1 are looked up. An unclosed
                // brace has to stop the test, since the length would otherwise be worked out from
                // npos.
                for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
                    size_t close = text.find('}', at);
                    ASSERT_NE(close, std::string::npos) << text;
                    EXPECT_TRUE(Is_Card_Token(text.substr(at + 1, close - at - 1))) << text;
                }
            }
        }
}

TEST(Evaluation_Table, EverySentenceFitsForTheLongestNames) {
    Logged_Lines log;
    ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
    TNUM team = 0;
    INDEX slot = 0;
    // One repeated letter fills each name to one character under its size constant. The letters
    // bring in no brace, so a brace found after substitution can only come from the sentence
    // itself.
    Set_Player_First_Name(team, slot, std::string(FIRST_NAME_SIZE - 1, 'F').c_str());
    Set_Player_Last_Name(team, slot, std::string(LAST_NAME_SIZE - 1, 'L').c_str());
    for (int k : {TEAM_LOCATION, TEAM_NICKNAME})
        Set_Team_String(std::string(TEAM_STRING_SIZE - 1, 'T').c_str(), team, k);
    for (int stage = 0; stage < CAREER_STAGES; ++stage)
        for (int level = 0; level < EVALUATION_LEVELS; ++level)
            for (int v = 0; v < EVALUATION_VARIANTS; ++v) {
                char text[NEWS_TEXT_SIZE];
                // The substitution rewrites its buffer in place, so every sentence is copied out
                // of the constant table first. Passing it through "%s" keeps a percent sign in a
                // sentence from being read as a format.
                std::snprintf(text, sizeof text, "%s", EVALUATION_SENTENCES[stage][level][v]);
                Substitute_News_Strings(team, slot, text);
                EXPECT_EQ(std::strchr(text, '{'), nullptr) << text;
                EXPECT_LT(std::strlen(text), 400u) << text;
            }
}

TEST(Evaluation_Levels, ScoutingErrorAndPositionLimits) {
    struct Case {
        int level, error, position, shown;
    };
    // Each row is the true level, the scouting error, the position and the level to be shown. An
    // error of 12 lifts a quarterback from 5 to 7; from 9 the same two steps reach 11, which folds
    // back about 9 to 7. Kickers and punters stay within 4 to 6 here, so a 9 comes out as 6 and a
    // 0 as 4.
    const Case cases[] = {
        {5, 0, POS_QB, 5},  {5, 12, POS_QB, 7},  {9, 12, POS_QB, 7},   // 11 reflects to 7
        {1, -12, POS_QB, 1}, {0, -4, POS_QB, 0}, {3, -12, POS_WR, 3},   // 1 goes up by two, no higher than 3
        {8, 5, POS_QB, 8},  {5, 12, POS_LB, 7},  {6, 12, POS_CB, 8},
        {7, 12, POS_S, 7},  {4, 12, POS_T, 6},   {8, 4, POS_DE, 8},     // 9: 7 below level 7, else the level
        {9, 0, POS_P, 6},   {9, 0, POS_K, 6},    {0, 0, POS_K, 4},   {5, 0, POS_P, 6},
        {9, 0, POS_FB, 6},  {0, 0, POS_FB, 3},   {2, 0, POS_FB, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scout_Evaluation_Level(c.level, c.error, c.position), c.shown)
            << c.level << " " << c.error << " " << c.position;
    // Sweeps 250 pairs of level and error. The shown level is used as a table index, so even the
    // extremes must stay within 0 to 9, and a fullback within his narrower 3 to 6.
    for (int level = 0; level < 10; ++level)
        for (int error = -12; error <= 12; ++error) {
            int shown = Scout_Evaluation_Level(level, error, POS_FB);
            EXPECT_TRUE(shown >= 3 && shown <= 6) << level << " " << error;
            shown = Scout_Evaluation_Level(level, error, POS_RB);
            EXPECT_TRUE(shown >= 0 && shown <= 9) << level << " " << error;
        }
}

class Evaluations : public ::testing::Test {
protected:
    // Loading afresh discards the ages, names and identifiers an earlier test wrote. Perfect
    // scouting is switched on so that the shown level can be compared with the true one without a
    // scouting error between them.
    void SetUp() override {
        ASSERT_TRUE(Load_Game(LEAGUE.c_str()));
        Set_User_Preference(PREFERENCE_PERFECT_SCOUTING, 1);
    }
    // Ages the player to the given age (his birthday passed) with the peak start and
    // decline ages given.
    static void Shape(TNUM team, INDEX slot, int age, int peak, int decline) {
        // The date is packed as year, month, day, and 101 is January 1st, so the birthday has
        // passed on any day of the year. In 2019 an age of 24 gives 19950101.
        Set_Player_Vital_Stat(team, slot, VITAL_BIRTH_DATE, (Get_Calendar_Year() - age) * 10000 + 101);
        Set_Player_Vital_Stat(team, slot, 21, peak);
        Set_Player_Vital_Stat(team, slot, 22, decline);
    }
    // As a member it is constructed before SetUp runs, so it already exists while the league is
    // loading.
    Logged_Lines log_;
};

TEST_F(Evaluations, CareerStages) {
    struct Case {
        int age, peak, decline, games_last, games_now, stage;
    };
    // The rows sit on either side of each limit. Age 25 with a peak start of 25 is still young.
    // Decline counts only from 33: at 32 with a decline age of 31 a player is in his prime, at 33
    // with 33 he is a veteran. Without a game in either season he is a veteran at 30, but not at
    // 29.
    const Case cases[] = {
        {24, 26, 31, 16, 8, STAGE_YOUNG},  {25, 25, 31, 16, 8, STAGE_YOUNG},
        {26, 28, 31, 16, 8, STAGE_PRIME},  // past 25, whatever his peak start
        {27, 26, 31, 16, 8, STAGE_PRIME},  {33, 26, 33, 16, 8, STAGE_VETERAN},
        {33, 26, 34, 16, 8, STAGE_PRIME},  {32, 26, 31, 16, 8, STAGE_PRIME},
        {30, 26, 34, 0, 0, STAGE_VETERAN}, {30, 26, 34, 0, 1, STAGE_PRIME}, {29, 26, 34, 0, 0, STAGE_PRIME},
    };
    for (const Case& c : cases) {
        // The same player serves every row, so his ages and both seasons' games are written each
        // time; a value left from the row before could decide the stage.
        Shape(2, 0, c.age, c.peak, c.decline);
        Set_Player_Stat(2, 0, SEASON_PREVIOUS, 0, c.games_last);
        Set_Player_Stat(2, 0, SEASON_CURRENT, 0, c.games_now);
        EXPECT_EQ(Get_Player_Career_Stage(2, 0), c.stage) << c.age << " " << c.peak << " " << c.decline;
    }
}

TEST_F(Evaluations, SameDateSameSentenceAndANewMonthAnother) {
    PLAYER_EVALUATION a, b;
    bool changed = false;
    // Two months may happen to pick the same variant for one player, so up to 40 slots are tried
    // until one changes. The repeat for month 3 must agree for every player tried.
    for (int slot = 0; slot < 40 && !changed; ++slot) {
        Evaluate_Player(5, (INDEX)slot, 3, &a);
        Evaluate_Player(5, (INDEX)slot, 3, &b);
        ASSERT_EQ(a.variant, b.variant);
        ASSERT_STREQ(a.text, b.text);
        Evaluate_Player(5, (INDEX)slot, 4, &b);
        changed = a.variant != b.variant && std::strcmp(a.text, b.text) != 0;
    }
    EXPECT_TRUE(changed);
    char today[NEWS_TEXT_SIZE];
    // The text-only call takes no month, so it has to match an evaluation made for the current
    // one.
    Get_Player_Evaluation_Text(5, 0, today);
    Evaluate_Player(5, 0, Get_Current_Month(), &a);
    EXPECT_STREQ(today, a.text);
}

TEST_F(Evaluations, AYoungLevelFivePlayerGetsTheYoungLevelFiveRow) {
    // The first non-kicker, non-fullback of the league whose potential is 75..79 at 24
    // with his peak start at 26.
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM t = (TNUM)team;
            INDEX slot = (INDEX)s;
            int position = Get_Player_Vital_Stat(t, slot, VITAL_POSITION);
            if (Get_Player_ID(t, slot) == 0 || position == POS_K || position == POS_P || position == POS_FB)
                continue;
            // The shaping must come before the potential is read, because the test wants the
            // potential he has at 24. Players passed over stay reshaped, which the next load
            // undoes.
            Shape(t, slot, 24, 26, 31);
            // The cast drops any fraction, so only values from 76 up to just under 77 are
            // accepted.
            if ((int)Get_Player_Potential(t, slot) != 76)
                continue;
            PLAYER_EVALUATION e;
            Evaluate_Player(t, slot, Get_Current_Month(), &e);
            EXPECT_EQ(e.stage, STAGE_YOUNG);
            EXPECT_EQ(e.level, 5);
            EXPECT_EQ(e.shown_level, 5);
            char expected[NEWS_TEXT_SIZE];
            // The variant is taken from the result, since it depends on the player and the date;
            // the test fixes the row and leaves the choice within it open.
            std::snprintf(expected, sizeof expected, "%s", EVALUATION_SENTENCES[0][5][e.variant]);
            Substitute_News_Strings(t, slot, expected);
            EXPECT_STREQ(e.text, expected);
            char last[LAST_NAME_SIZE + 1];
            Get_Player_Last_Name(t, slot, last);
            EXPECT_NE(std::string(e.text).find(last), std::string::npos) << e.text;
            return;
        }
    // Reached only when no player qualified, so that a league without such a player fails instead
    // of passing with nothing checked.
    FAIL() << "no player of potential 76";
}

TEST_F(Evaluations, NoSlumpBeforeTwoYearsAndNoTeamForFreeAgents) {
    // Every young player of the league, in every month, as a rookie and as a third-year man.
    int slumps_later = 0;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM t = (TNUM)team;
            INDEX slot = (INDEX)s;
            if (Get_Player_ID(t, slot) == 0)
                continue;
            // At 22 with a peak start of 26 everyone is in the young stage, the only one whose
            // table cells hold slump sentences.
            Shape(t, slot, 22, 26, 31);
            for (int experience : {0, 1, 2})
                for (int month = 0; month < 12; ++month) {
                    Set_Player_Vital_Stat(t, slot, VITAL_EXPERIENCE, experience);
                    PLAYER_EVALUATION e;
                    Evaluate_Player(t, slot, month, &e);
                    if (experience < 2)
                        ASSERT_FALSE(Has_Slump(e.text)) << e.text;
                    else
                        slumps_later += Has_Slump(e.text);
                }
        }
    // Without at least one slump in the third year, the absence of slumps in the first two would
    // prove nothing.
    EXPECT_GT(slumps_later, 0);
    // A free agent gets nothing when his sentence names his team, his sentence otherwise.
    int none = 0, some = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = (INDEX)s;
        if (Get_Player_ID(FREE_AGENT_TEAM, slot) == 0)
            continue;
        for (int month = 0; month < 12; ++month) {
            PLAYER_EVALUATION e;
            Evaluate_Player(FREE_AGENT_TEAM, slot, month, &e);
            // The table sentence is searched, not the player's text, because the text is empty in
            // just the case being looked for. Stage, shown level and variant must therefore be
            // filled in even when no text is given.
            bool names_team = std::strstr(EVALUATION_SENTENCES[e.stage][e.shown_level][e.variant], "{TEAM") != nullptr;
            EXPECT_EQ(e.text[0] == 0, names_team) << e.stage << " " << e.shown_level << " " << e.variant;
            (names_team ? none : some) += 1;
        }
    }
    // Both outcomes must occur among the free agents, or one half of the rule went untested.
    EXPECT_GT(none, 0);
    EXPECT_GT(some, 0);
}

TEST_F(Evaluations, AnyIdentifierGivesAVariant) {
    // The hash wraps in 32 bits and its magnitude is taken in 64: extreme identifiers are no
    // trouble (the sanitizers watch for overflow).
    for (int id : {2147483647, -2147483647 - 1, -9, 1290, 1291}) {
        Set_Player_Vital_Stat(6, 1, VITAL_PLAYER_ID, id);
        for (int month = 0; month < 12; ++month) {
            PLAYER_EVALUATION e;
            Evaluate_Player(6, 1, month, &e);
            // The lower bound matters for the negative identifiers: a remainder takes the sign of
            // its dividend in C++, so a hash left negative would index before the cell.
            EXPECT_TRUE(e.variant >= 0 && e.variant < EVALUATION_VARIANTS) << id;
        }
    }
    // 1290: 129^3 + 0 + s^2 + m^2; in season 0, month 3 that is 2,146,698, variant 8.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 0);
    // The loop above left 1291 in this slot, so the identifier is set again.
    Set_Player_Vital_Stat(6, 1, VITAL_PLAYER_ID, 1290);
    PLAYER_EVALUATION e;
    Evaluate_Player(6, 1, 3, &e);
    // 129^3 is 2,146,689 and month 3 adds 9, which makes 2,146,698; its remainder by the ten
    // variants is 8.
    EXPECT_EQ(e.variant, 8);
}
}  // namespace
