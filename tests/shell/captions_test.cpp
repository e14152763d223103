// The main window's caption and the page's season caption through the league's year.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league/preferences.h"
#include "league/standings.h"
#include "league/text_utils.h"
#include "league/universe.h"
#include "players/college_draft.h"
#include "shell/captions.h"

// Sets the year, week and draft state in the global league data, then has the window title and the
// two-part season caption formatted from them and compares both. The ordinary weeks come first,
// with the fantasy draft off; the draft is then switched on and takes over both captions. The
// state is global, so the draft is cleared again at the end.
TEST(Captions, FollowTheLeaguesDate) {
    Set_Universe_Stat(UNIVERSE_STAT_START_YEAR, 2020);
    // Start year 2020 plus season index 1 makes 2021 the current season.
    Set_User_Preference(PREFERENCE_SEASON_INDEX, 1);
    // With 17 and 22 stored here, week 3 has a comma before its name, week 18 has none, and week
    // 22 is already the offseason.
    Set_Season_Calendar_Value(0, 17);
    Set_Season_Calendar_Value(5, 22);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, DRAFT_ROUNDS);  // the draft round: no college draft running
    // Week names are the text utilities' own; "{long}" and "{short}" stand for them.
    struct Case {
        int week;
        std::string title, first, second;
    } cases[] = {
        {3, "Ruzoveri Reviz 21 (2021, {long})", "2021", "{short}"},
        {18, "Ruzoveri Reviz 21 (2021 {long})", "2021", "{short}"},
        {22, "Ruzoveri Reviz 21 (2021-2022 Offseason)", "2021-2022", "Offseason"},
        {100, "Ruzoveri Reviz 21 (2020-2021 Offseason)", "2020-2021", "Offseason"},
    };
    // Each case is copied, since the placeholders are replaced in it.
    for (Case c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        char long_name[TEXT_BUFFER_SIZE], short_name[TEXT_BUFFER_SIZE];
        Get_Week_Long_Name(c.week, long_name);
        Get_Week_Name(c.week, short_name);
        if (size_t at = c.title.find("{long}"); at != std::string::npos)
            c.title.replace(at, 6, long_name);
        if (c.second == "{short}")
            c.second = short_name;
        char title[CAPTION_SIZE], first[32], second[32];
        Format_Main_Window_Title(title);
        Format_Season_Caption(first, second);
        EXPECT_EQ(title, c.title) << c.week;
        EXPECT_EQ(first, c.first) << c.week;
        EXPECT_EQ(second, c.second) << c.week;
    }
    // A running fantasy draft shows its round and pick, counted from 1.
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 1);
    // Round and pick are stored from 0, so 2 and 5 show as 3 and 6.
    int32_t position[2] = {2, 5};
    std::memcpy(Universe.work_area + WORK_FANTASY_DRAFT_STATE + 8, position, sizeof position);
    char title[CAPTION_SIZE], first[32], second[32];
    Format_Main_Window_Title(title);
    Format_Season_Caption(first, second);
    EXPECT_STREQ(title, "Ruzoveri Reviz 21 (Fantasy Draft: Round 3, Pick 6)");
    EXPECT_STREQ(first, "Round 3");
    EXPECT_STREQ(second, "Pick 6");
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    // The 16 bytes cover the position just written at offset 8.
    std::memset(Universe.work_area + WORK_FANTASY_DRAFT_STATE, 0, 16);
}
