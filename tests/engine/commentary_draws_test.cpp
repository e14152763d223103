// Commentary draws of whole games. Every commentary call the engine makes passes through
// the wrapper below (the link option is in tests.cmake), which counts the draws the call
// took and the events it kept: while nobody watches, and while a watched game is being
// fast-forwarded, each call takes exactly one draw and keeps nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/commentary_events.h"
#include "engine/default_playbooks.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "tests/support/game_league.h"
#include "tools/fixture_league.h"

namespace {
constexpr int WEEK = 1;
constexpr int HOME = 2;
constexpr int VISITOR = 3;
constexpr int MERSENNE_WORDS = 624;

struct Tally {
    int calls = 0;
    int calls_not_one_draw = 0;  // calls that took other than exactly one draw
    int calls_keeping = 0;       // calls after which the play's events had changed
    int calls_with_room = 0;     // calls made while the play had a free slot
};
Tally tally;

int Draw_Index() {
    RANDOM_STATE state;
    Get_Random_State(&state);
    return state.index;
}

int Events_Of(const GAME_PLAY& play) {
    int n = 0;
    for (const GAME_EVENT& event : play.events)
        n += event.type != FREE_PBP_EVENT;
    return n;
}
}  // namespace

extern "C" void __real__Z15Add_PBP_CommentP14GAME_STRUCTUREiiiiii(GAME_STRUCTURE* game, int type, int num1, int num2,
                                                                  int num3, int player1, int player2);

extern "C" void __wrap__Z15Add_PBP_CommentP14GAME_STRUCTUREiiiiii(GAME_STRUCTURE* game, int type, int num1, int num2,
                                                                  int num3, int player1, int player2) {
    GAME_EVENT before[PBP_EVENT_SLOTS];
    std::memcpy(before, game->current_play.events, sizeof before);
    int events = Events_Of(game->current_play);
    int from = Draw_Index();
    __real__Z15Add_PBP_CommentP14GAME_STRUCTUREiiiiii(game, type, num1, num2, num3, player1, player2);
    int draws = (Draw_Index() - from + MERSENNE_WORDS) % MERSENNE_WORDS;
    ++tally.calls;
    tally.calls_not_one_draw += draws != 1;
    tally.calls_keeping += std::memcmp(before, game->current_play.events, sizeof before) != 0;
    tally.calls_with_room += events < PBP_EVENT_SLOTS;
}

TEST(CommentaryDraws, OneDrawPerCallAndNothingKeptUnlessWatchedAtFullSpeed) {
    struct Case {
        const char* what;
        int watched, fast_forward;
    } cases[] = {
        {"nobody watches", 0, 0},
        {"watched, fast-forwarded to past the end", 1, 20},
        {"watched", 1, 0},  // the wrapper sees what a watched game keeps
    };
    for (const Case& c : cases) {
        Set_Up_Game_League(11, WEEK);
        Set_Calendar_PBP_Flag(HOME, WEEK, c.watched);
        Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, c.fast_forward);
        for (int side : {230, 231})
            Set_User_Preference(side, 1);
        tally = Tally{};
        GAME_STRUCTURE* record = Get_Game_Record(0);
        ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, record), 1) << c.what;
        EXPECT_GT(tally.calls, 500) << c.what;
        if (c.watched && !c.fast_forward) {
            EXPECT_EQ(tally.calls_keeping, tally.calls_with_room) << c.what;
            continue;
        }
        EXPECT_EQ(tally.calls_not_one_draw, 0) << c.what;
        EXPECT_EQ(tally.calls_keeping, 0) << c.what;
        // The recorded plays carry no commentary; the last slot may hold the mark of an
        // injured player leaving, which the injury draw sets on the record itself.
        for (int n = 0; n < record->play_count; ++n) {
            const GAME_PLAY& play = record->plays[n];
            for (int slot = 0; slot + 1 < PBP_EVENT_SLOTS; ++slot)
                EXPECT_EQ(play.events[slot].type, FREE_PBP_EVENT) << c.what << ": play " << n;
            EXPECT_TRUE(play.events[PBP_EVENT_SLOTS - 1].type == FREE_PBP_EVENT ||
                        play.events[PBP_EVENT_SLOTS - 1].type == 47)
                << c.what << ": play " << n;
        }
    }
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}
