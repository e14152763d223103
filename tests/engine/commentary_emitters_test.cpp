// Commentary emitters: every draw made and nothing kept in a game nobody watches; a snap
// in the shotgun; a screen pass without a receiver-open or protection line; an incomplete
// pass with the quiet flag ending with the throw or a drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/commentary_emitters.h"
#include "engine/commentary_events.h"
#include "engine/game_driver.h"
#include "engine/play_ball_carrier.h"
#include "engine/stat_crediting.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "tests/support/game_snap.h"

namespace {
// The play numbers here and further down go into the snap's offensive_play, and the emitters are
// then run on that call.
constexpr int SCREEN = 21;   // Pro 9-9-Screen
constexpr int SHOTGUN = 27;  // Gun 410 Cross

// A game counts as watched only when a span is running, no fast-forward is set and the calendar
// flag is on for the game's week. All three are written on each call, so settings left by an
// earlier test can't decide the outcome.
GAME_STRUCTURE* Emitter_Snap(int call, bool watched) {
    GAME_STRUCTURE* game = Set_Up_Snap({});
    game->current_play.offensive_play = static_cast<int8_t>(call);
    game->current_play.defensive_play = 0;
    // Type 255 marks a slot as free. The readers below skip that value, so whatever they return
    // was recorded after this point.
    for (GAME_EVENT& event : game->current_play.events)
        event.type = 255;
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, watched);
    Set_User_Preference(PREFERENCE_SIMULATE_TO_PERIOD, 0);
    Set_Calendar_PBP_Flag(SNAP_HOME, 1, watched);
    return game;
}

// Types come back in slot order with free slots left out, so back() is the last line of the play.
std::vector<int> Event_Types(const GAME_STRUCTURE* game) {
    std::vector<int> types;
    for (const GAME_EVENT& event : game->current_play.events)
        if (event.type != 255)
            types.push_back(event.type);
    return types;
}
}  // namespace

TEST(CommentaryEmitters, UnwatchedGameDrawsAndKeepsNothing) {
    GAME_STRUCTURE* game = Emitter_Snap(SHOTGUN, false);
    RANDOM_STATE before, after;
    Get_Random_State(&before);
    Comment_Snap(game);
    Comment_Pass_Protection(game, game->on_field[1][1], NO_PLAYER, 12, 0);
    Get_Random_State(&after);
    // A changed generator state shows that the two emitters drew at least once between them. With
    // the empty slots checked next, it separates drawing without recording from doing nothing at
    // all.
    EXPECT_NE(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_TRUE(Event_Types(game).empty());
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

TEST(CommentaryEmitters, ShotgunSnap) {
    GAME_STRUCTURE* game = Emitter_Snap(SHOTGUN, true);
    game->formation[1] = 8;  // the called play's formation, as the snap puts it on the field
    Comment_Snap(game);
    // Exactly two events in this order, which lets the checks below read slot 1 directly.
    ASSERT_EQ(Event_Types(game), (std::vector<int>{0, 1}));
    EXPECT_EQ(game->current_play.events[1].number2, 1);
    EXPECT_EQ(game->current_play.events[1].number1, game->to_goal);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

TEST(CommentaryEmitters, PassNotCaught) {
    int drops = 0, throws = 0;
    // Each seed must pass the checks inside the loop, while the two counters show across all 60
    // seeds that both endings really occur.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        GAME_STRUCTURE* screen = Emitter_Snap(SCREEN, true);
        // Seeding follows the setup, so any draws the setup takes can't shift the sequence the
        // emitter sees.
        Seed_Random_Number(seed);
        Comment_Pass_Protection(screen, screen->on_field[1][1], NO_PLAYER, 2, 1);
        for (int type : Event_Types(screen)) {
            EXPECT_NE(type, 10) << "no receiver-open line on a screen, seed " << seed;
            EXPECT_NE(type, 4) << "no protection line on a screen, seed " << seed;
        }
        std::vector<int> types = Event_Types(screen);
        // back() on an empty vector is undefined, so the test stops here if nothing was recorded.
        ASSERT_FALSE(types.empty());
        EXPECT_TRUE(types.back() == 11 || types.back() == 15) << "quiet: the throw or a drop, seed " << seed;
        drops += types.back() == 15;
        throws += types.back() == 11;
    }
    EXPECT_GT(drops, 0);
    // The play must end on the plain throw in more of the seeds than on a drop.
    EXPECT_GT(throws, drops);
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}

namespace {
constexpr int DIVE = 0;           // Pro 21 Dive: a handoff
constexpr int QB_SNEAK = 4;       // the quarterback keeps the ball
constexpr int PRO_852 = 31;       // a drop-back pass
constexpr int BOOTLEG = 51;       // Bootleg Option: a rollout
constexpr int RESULT_COMPLETION = 1;

// The index in this vector counts recorded events, not slots.
std::vector<GAME_EVENT> Events(const GAME_STRUCTURE* game) {
    std::vector<GAME_EVENT> events;
    for (const GAME_EVENT& event : game->current_play.events)
        if (event.type != 255)
            events.push_back(event);
    return events;
}

// The order is kept, so a position found in the types is also the index of the full event.
std::vector<int> Types(const std::vector<GAME_EVENT>& events) {
    std::vector<int> types;
    for (const GAME_EVENT& event : events)
        types.push_back(event.type);
    return types;
}

bool Has(const std::vector<int>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}
}  // namespace

// The emitters of a caught pass, a handoff, pressure and a sack, each over many draws: what
// every draw must give, and what some draw must show.
TEST(CommentaryEmitters, CaughtPassHandoffPressureAndSack) {
    struct Case {
        const char* what;
        int call;
        // Downs count from zero: Snap{2, 10, 70} is third down with 10 to go, 70 yards from the
        // goal.
        Snap snap;
        std::function<void(GAME_STRUCTURE*)> emit;
        // Run after each seed's emit, so it may demand only what holds for every draw. A line that
        // depends on the draw is checked there if present, and listed in the field below if some
        // seed must produce it.
        std::function<void(GAME_STRUCTURE*, const std::vector<GAME_EVENT>&)> every;
        std::vector<int> some;  // events that at least one draw records
    };
    auto receiver = [](GAME_STRUCTURE* g) { return g->on_field[1][1]; };
    auto tackler = [](GAME_STRUCTURE* g) { return g->on_field[0][7]; };
    // Events hold player IDs rather than player slots, so expected players are converted with
    // their team before comparing.
    auto id = [](int team, INDEX slot) { return Get_Event_Player_ID(team, slot); };
    // Takes the yards after the catch, then the depth of the throw; the gain is their sum, so
    // catch_of(25, 10) gains 35. The returned lambda copies both numbers because it runs after
    // this call has ended.
    auto catch_of = [&](int after, int depth) {
        return [=](GAME_STRUCTURE* g) {
            Set_Current_Play_Result(g, RESULT_COMPLETION);
            Comment_Pass_Result(g, receiver(g), tackler(g), after, depth);
        };
    };
    const Case cases[] = {
        {"25 yards after the catch: a run in the open and the countdown of 25", PRO_852, Snap{}, catch_of(25, 10),
         [&](GAME_STRUCTURE* g, const std::vector<GAME_EVENT>& e) {
             std::vector<int> t = Types(e);
             auto at = std::find(t.begin(), t.end(), 20);
             ASSERT_NE(at, t.end());
             ASSERT_EQ(*(at + 1), 28);
             EXPECT_EQ(e[at + 1 - t.begin()].number2, 25);
             // With all slots used, the first-down line may have been dropped, so the last line is
             // checked only when there is room. The 35 compared is an event type; the 35 yards are
             // 10 in the air plus 25 after the catch.
             if (t.size() < (size_t)PBP_EVENT_SLOTS)  // a play keeps ten lines at the most
                 EXPECT_EQ(t.back(), 35) << "35 yards gain the first down";
             auto hit = std::find(t.begin(), t.end(), 16);
             if (hit != t.end())
                 EXPECT_EQ(*(hit + 1), 19) << "a missed tackle is broken";
             auto open = std::find(t.begin(), t.end(), 10);
             if (open != t.end())
                 EXPECT_EQ(e[open - t.begin()].player1, id(g->offense, receiver(g))) << "the receiver is named";
         },
         {16, 19, 10}},
        {"short of the line on third down: nothing after the tackle", PRO_852, Snap{2, 10, 70}, catch_of(2, 3),
         [](GAME_STRUCTURE*, const std::vector<GAME_EVENT>& e) {
             ASSERT_FALSE(e.empty());
             EXPECT_EQ(e.back().type, 21);
             // 3 yards in the air and 2 after the catch: 5 gained, with 10 needed.
             EXPECT_EQ(e.back().number1, 5);
         },
         {}},
        {"short of the line on fourth down: the turnover on downs", PRO_852, Snap{3, 10, 70}, catch_of(2, 3),
         [](GAME_STRUCTURE*, const std::vector<GAME_EVENT>& e) {
             std::vector<int> t = Types(e);
             // Guards the size() - 2 below, which would wrap around to a huge index for fewer than
             // two events.
             ASSERT_GE(t.size(), 2u);
             EXPECT_EQ(t[t.size() - 2], 21);
             EXPECT_EQ(t.back(), 49);
         },
         {}},
        {"a caught screen pass has no receiver-open line", SCREEN, Snap{}, catch_of(3, -2),
         [](GAME_STRUCTURE*, const std::vector<GAME_EVENT>& e) {
             std::vector<int> t = Types(e);
             EXPECT_FALSE(Has(t, 10));
             EXPECT_FALSE(Has(t, 4));
             EXPECT_TRUE(Has(t, 11) && Has(t, 14));
         },
         {}},
        {"a handoff names the quarterback and the ball carrier", DIVE, Snap{},
         [](GAME_STRUCTURE* g) { Comment_Run_Handoff(g, 0); },
         [&](GAME_STRUCTURE* g, const std::vector<GAME_EVENT>& e) {
             ASSERT_EQ(Types(e), std::vector<int>{23});
             EXPECT_EQ(e[0].number1, g->to_goal);
             EXPECT_EQ(e[0].player1, id(g->offense, g->on_field[1][0]));
             EXPECT_EQ(e[0].player2, id(g->offense, Get_Play_Ball_Carrier_Player(g)));
         },
         {}},
        {"the quarterback keeps the ball: no handoff", QB_SNEAK, Snap{},
         [](GAME_STRUCTURE* g) { Comment_Run_Handoff(g, 0); },
         [](GAME_STRUCTURE*, const std::vector<GAME_EVENT>& e) { EXPECT_TRUE(e.empty()); }, {}},
        {"a scramble: no handoff", DIVE, Snap{}, [](GAME_STRUCTURE* g) { Comment_Run_Handoff(g, 1); },
         [](GAME_STRUCTURE*, const std::vector<GAME_EVENT>& e) { EXPECT_TRUE(e.empty()); }, {}},
        {"pressure on a rollout: nothing after it", BOOTLEG, Snap{},
         [](GAME_STRUCTURE* g) { Comment_Pass_Pressure(g, 777); },
         [](GAME_STRUCTURE*, const std::vector<GAME_EVENT>& e) {
             ASSERT_EQ(Types(e), std::vector<int>{6});
             // The 777 given to the emitter must come back unchanged as the event's second player.
             EXPECT_EQ(e[0].player2, 777);
         },
         {}},
        {"a sack: the pressure, then the sack by the same man", PRO_852, Snap{},
         [&](GAME_STRUCTURE* g) { Comment_Sack(g, tackler(g)); },
         [&](GAME_STRUCTURE* g, const std::vector<GAME_EVENT>& e) {
             std::vector<int> t = Types(e);
             ASSERT_GE(t.size(), 2u);
             EXPECT_EQ(t.front(), 6);
             EXPECT_EQ(t.back(), 36);
             // Two events, or three when a draw puts a line between the pressure and the sack.
             EXPECT_LE(t.size(), 3u);
             if (t.size() == 3)
                 EXPECT_TRUE(t[1] == 7 || t[1] == 8) << t[1];
             // The tackler is on the defense, so his ID is built with the defending team and not
             // with game->offense.
             int sacker = id(Get_Game_Defense_Team(g), tackler(g));
             for (const GAME_EVENT& event : e)
                 EXPECT_EQ(event.player2, sacker) << event.type;
         },
         {7}},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE* game = Emitter_Snap(c.call, true);
        // The case's down and distance replace those of the default snap that Emitter_Snap set up.
        game->situation = c.snap.down;
        game->to_go = static_cast<int8_t>(c.snap.to_go);
        game->to_goal = static_cast<int8_t>(c.snap.to_goal);
        std::vector<int> seen;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // One game serves all 40 seeds of a case, so the slots are emptied each time;
            // otherwise earlier lines would fill them and be judged again.
            for (GAME_EVENT& event : game->current_play.events)
                event.type = 255;
            Seed_Random_Number(seed);
            c.emit(game);
            std::vector<GAME_EVENT> events = Events(game);
            // Names the case and seed in failures raised inside the lambdas. A failed ASSERT there
            // leaves only that lambda, and the loop goes on.
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            c.every(game, events);
            for (int type : Types(events))
                seen.push_back(type);
        }
        // Checked after the last seed, since a single draw out of the 40 is enough.
        for (int type : c.some)
            EXPECT_TRUE(Has(seen, type)) << c.what << ": some draw records event " << type;
    }
    // Preferences outlive the test, so the span is switched off again for whatever runs next.
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
}
