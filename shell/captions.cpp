// Captions from the league's date: fantasy draft, college draft, off-season or the week.
#include "shell/captions.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "league/preferences.h"
#include "league/standings.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "players/college_draft.h"
#include "shell/main_window_geometry.h"

namespace {
constexpr int OFF_SEASON_WEEK = 100;
constexpr int FIRST_PLAYOFF_MARK = 0;
constexpr int AFTER_PLAYOFFS_MARK = 5;

// Round and pick (from 0) of a running fantasy draft, from its state in the league
// block: two mode ints, then the round and the pick.
void Get_Fantasy_Draft_Position(int* round, int* pick) {
    const uint8_t* state = Universe.work_area + WORK_FANTASY_DRAFT_STATE;
    int32_t values[2];
    std::memcpy(values, state + 8, sizeof values);
    *round = values[0];
    *pick = values[1];
}

int Current_Year() { return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX); }
}  // namespace

void Format_Main_Window_Title(char* buffer) {
    if (!buffer)
        return;
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1) {
        int round, pick;
        Get_Fantasy_Draft_Position(&round, &pick);
        std::snprintf(buffer, CAPTION_SIZE, "%s %s (Fantasy Draft: Round %d, Pick %d)", PRODUCT_NAME,
                      PRODUCT_VERSION, round + 1, pick + 1);
        return;
    }
    int year = Current_Year();
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    if (College_Draft_In_Progress()) {
        std::snprintf(buffer, CAPTION_SIZE, "%s %s (%d Draft)", PRODUCT_NAME, PRODUCT_VERSION, year);
    } else if (week == OFF_SEASON_WEEK) {
        std::snprintf(buffer, CAPTION_SIZE, "%s %s (%d-%d Offseason)", PRODUCT_NAME, PRODUCT_VERSION, year - 1,
                      year);
    } else if (week >= Get_Season_Calendar_Value(AFTER_PLAYOFFS_MARK)) {
        std::snprintf(buffer, CAPTION_SIZE, "%s %s (%d-%d Offseason)", PRODUCT_NAME, PRODUCT_VERSION, year,
                      year + 1);
    } else {
        char week_name[TEXT_BUFFER_SIZE];
        Get_Week_Long_Name(week, week_name);
        std::snprintf(buffer, CAPTION_SIZE, "%s %s (%d%s %s)", PRODUCT_NAME, PRODUCT_VERSION, year,
                      week < Get_Season_Calendar_Value(FIRST_PLAYOFF_MARK) ? "," : "", week_name);
    }
}

// Without a main window there is no title: the date's text is not even made, as making it
// asks whether a college draft is under way, and that question ends a draft whose pool is
// empty (a league block just cleared, say).
void Set_Main_Window_Title() {
    WINDOW_HANDLE window = Get_Main_Window();
    if (!window)
        return;
    char caption[CAPTION_SIZE];
    Format_Main_Window_Title(caption);
    Set_Window_Text(window, caption);
}

void Format_Season_Caption(char* first, char* second) {
    if (!first || !second)
        return;
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) >= 1) {
        int round, pick;
        Get_Fantasy_Draft_Position(&round, &pick);
        std::snprintf(first, 32, "Round %d", round + 1);
        std::snprintf(second, 32, "Pick %d", pick + 1);
        return;
    }
    int year = Current_Year();
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    if (College_Draft_In_Progress()) {
        std::snprintf(first, 32, "%d", year);
        std::snprintf(second, 32, "Amateur Draft");
    } else if (week == OFF_SEASON_WEEK) {
        std::snprintf(first, 32, "%d-%d", year - 1, year);
        std::snprintf(second, 32, "Offseason");
    } else if (week >= Get_Season_Calendar_Value(AFTER_PLAYOFFS_MARK)) {
        std::snprintf(first, 32, "%d-%d", year, year + 1);
        std::snprintf(second, 32, "Offseason");
    } else {
        char week_name[TEXT_BUFFER_SIZE];
        Get_Week_Name(week, week_name);
        std::snprintf(first, 32, "%d", year);
        std::snprintf(second, 32, "%s", week_name);
    }
}
