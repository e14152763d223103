// Matchup grades of a defensive play.
#include "news/matchup_grades.h"

#include <cstdio>
#include <cstring>

#include "engine/defensive_play_calling.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "players/scouting.h"

namespace {
constexpr int LONG_DESCRIPTION = 75;
constexpr int TOP_GRADE = 13;
constexpr int LOW_GRADE = 7;
constexpr int MAIN_SUM = 30;
constexpr int SECONDARY_SUM = 15;

const char* const SHORT_LABELS[MATCHUP_CATEGORIES] = {"Inside", "Outside", "Draw", "Short", "Medium", "Deep"};
const char* const LONG_LABELS[MATCHUP_CATEGORIES] = {"vs. Inside Rushes", "vs. Outside Rushes", "vs. Draw",
                                                     "vs. Short Passes", "vs. Medium Passes", "vs. Deep Passes"};
}  // namespace

// Turns average ratings into grades with a nearly fixed total, so they compare a play's strengths
// with each other and not with other plays.
void Curve_Matchup_Grades(const int a[MATCHUP_CATEGORIES], int g[MATCHUP_CATEGORIES]) {
    // Half the draw rating counts towards both rush grades, and half the medium rating towards the
    // short and deep ones. With a[0] = 2400 and a[2] = 1200, g[0] is 3000 / 240 - 10 = 2.
    g[0] = (a[0] + a[2] / 2) / 240 - 10;
    g[1] = (a[1] + a[2] / 2) / 240 - 10;
    g[2] = (a[2] + a[2] / 2) / 240 - 10;
    g[3] = (a[3] + a[4] / 2) / 240 - 10;
    g[4] = (a[4] + a[4] / 2) / 240 - 10;
    g[5] = (a[5] + a[4] / 2) / 240 - 10;
    // The four main grades, raised in turn; a grade at the top raises the low ones instead.
    static const int MAIN[4] = {0, 1, 3, 5};
    int position = 0;
    for (;;) {
        int& grade = g[MAIN[position]];
        if (grade < TOP_GRADE) {
            ++grade;
        } else {
            // This can add up to 3 at once: 13, 6, 6, 4 becomes 13, 7, 7, 5, a sum of 32.
            for (int other = 0; other < 4; ++other)
                if (other != position && g[MAIN[other]] < LOW_GRADE)
                    ++g[MAIN[other]];
        }
        // Leaves before position moves on, so the last grade handled decides which secondary grade
        // is raised first.
        if (g[0] + g[1] + g[3] + g[5] >= MAIN_SUM)
            break;
        position = (position + 1) % 4;
    }
    // The two secondary grades, alternately.
    int next = position % 2 == 1 ? 2 : 4;
    // Adds one per pass: -2 and -1 need 18 passes and end as 7 and 8.
    for (;;) {
        ++g[next];
        if (g[2] + g[4] >= SECONDARY_SUM)
            break;
        next = next == 2 ? 4 : 2;
    }
}

// Rates the play against the default playbook, averaged by category. All six averages are needed
// even for one grade, because the curve ties them together. out needs 32 bytes.
int Format_Play_Type_Grade(char* out, int category, int team, int play, int label, int label_set) {
    int sums[MATCHUP_CATEGORIES] = {}, counts[MATCHUP_CATEGORIES] = {};
    for (int j = 0; j < FIRST_BUILT_IN_PLAY; ++j) {
        int c = Get_Play_Category(DEFAULT_PLAYBOOK, j);
        if (c < 0 || c >= MATCHUP_CATEGORIES)
            continue;
        sums[c] += Rate_Defensive_Play_Against(DEFAULT_PLAYBOOK, j, team, play);
        ++counts[c];
    }
    int averages[MATCHUP_CATEGORIES], grades[MATCHUP_CATEGORIES];
    for (int c = 0; c < MATCHUP_CATEGORIES; ++c)
        averages[c] = sums[c] / (counts[c] > 0 ? counts[c] : 1);
    Curve_Matchup_Grades(averages, grades);
    if (category < 0 || category >= MATCHUP_CATEGORIES)
        category = 0;
    char letter[8];
    Get_Letter_Grade_Text(grades[category], letter);
    if (!label) {
        std::snprintf(out, 32, "%s", letter);
        return label_set;
    }
    // A description of over 75 characters forces the short labels; the label set in use is
    // returned.
    if (label_set == GRADE_LABELS_LONG) {
        char description[PLAY_DESCRIPTION_SIZE];
        Get_Defensive_Play_Description(team, play, description);
        if (std::strlen(description) > (size_t)LONG_DESCRIPTION)
            label_set = GRADE_LABELS_SHORT;
    }
    const char* const* labels = label_set == GRADE_LABELS_LONG ? LONG_LABELS : SHORT_LABELS;
    std::snprintf(out, 32, "%s: %s", labels[category], letter);
    return label_set;
}
