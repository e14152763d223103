// Matchup grades: the curve that lifts the main grades in turn (at least one step, a top
// grade raising the low ones instead) and the secondary grades after them, and the label
// sets chosen by the length of the play's description.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/playbooks.h"
#include "news/matchup_grades.h"
#include "players/scouting.h"
#include "tests/support/game_league.h"

namespace {
std::string Letter(int grade) {
    char text[8];
    Get_Letter_Grade_Text(grade, text);
    return text;
}
}  // namespace

TEST(MatchupGrades, Curve) {
    struct Case {
        int averages[6];
        int grades[6];
    } cases[] = {
        // Rated 0 everywhere: -10 raw, lifted to a sum of 30 and 15.
        {{0, 0, 0, 0, 0, 0}, {8, 8, 8, 7, 7, 7}},
        // Main grades already at 40: still one step (g0), then the secondary grades from g4.
        {{4800, 4800, 0, 4800, 0, 4800}, {11, 10, 7, 10, 8, 10}},
        // A main grade of 13 stays; the low ones are raised around it.
        {{5520, 0, 0, 0, 0, 0}, {13, 6, 7, 6, 8, 5}},
    };
    for (const Case& c : cases) {
        int grades[6];
        Curve_Matchup_Grades(c.averages, grades);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(grades[i], c.grades[i]) << c.averages[0] << " category " << i;
    }
    int zero[6] = {}, grades[6];
    Curve_Matchup_Grades(zero, grades);
    EXPECT_EQ(Letter(grades[0]), "B-");
    EXPECT_EQ(Letter(grades[1]), "B-");
    EXPECT_EQ(Letter(grades[3]), "C+");
    EXPECT_EQ(Letter(grades[5]), "C+");
}

TEST(MatchupGrades, LabelsFollowTheDescriptionLength) {
    Set_Up_Game_League(1, 0);
    DEFENSIVE_PLAY& play = Get_Defensive_Playbook(0)->plays[0];
    char text[64];
    struct Case {
        size_t length;
        int asked, used;
        const char* prefix;
    } cases[] = {
        {75, GRADE_LABELS_LONG, GRADE_LABELS_LONG, "vs. Inside Rushes: "},
        {76, GRADE_LABELS_LONG, GRADE_LABELS_SHORT, "Inside: "},
        {10, GRADE_LABELS_SHORT, GRADE_LABELS_SHORT, "Inside: "},
    };
    for (const Case& c : cases) {
        std::memset(play.description, 'x', c.length);
        play.description[c.length] = '\0';
        EXPECT_EQ(Format_Play_Type_Grade(text, 0, 0, 0, 1, c.asked), c.used) << c.length;
        EXPECT_EQ(std::string(text).rfind(c.prefix, 0), 0u) << text;
    }
    // Without the label: the letter alone, and the set passed in comes back.
    EXPECT_EQ(Format_Play_Type_Grade(text, 0, 0, 0, 0, GRADE_LABELS_LONG), GRADE_LABELS_LONG);
    EXPECT_LE(std::strlen(text), 2u);
}
