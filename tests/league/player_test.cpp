// The player record: clearing, the vital statistics with their repairs and cap figures,
// the checks of clear, copy and swap, the running game's places that follow the players,
// removing and compacting rosters, the age, the checksum and the renumbering of duplicate
// identifiers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <zlib.h>

#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/team.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {

// Lists a team's identifiers in slot order, 0 for an empty slot. Trailing empties are dropped but
// gaps stay as zeros, so comparing with a plain list also proves that the roster has no holes.
std::vector<int> Roster_Ids(int team) {
    std::vector<int> ids;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        ids.push_back(Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(s)));
    while (!ids.empty() && ids.back() == 0)
        ids.pop_back();
    return ids;
}

int Count_Lines_Starting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& line : lines)
        n += line.compare(0, start.size(), start) == 0;
    return n;
}

} // namespace

TEST(PlayerRecord, ClearedSlotIsEmptyWithUnlinkedSeasonLines) {
    Set_Up_Player_League(2);
    Put_Player(0, 4, 1234, 3);
    Get_Player_Record(0, 4)->card_values[2] = 7;
    Clear_Player(0, 4);
    const PLAYER_STRUCTURE* p = Get_Player_Record(0, 4);
    for (int32_t link : p->season_links)
        EXPECT_EQ(link, -1);
    EXPECT_EQ(p->current_season_line, -1);
    PLAYER_STRUCTURE expected{};
    // Setting each byte to 255 makes each 32-bit link -1. Together with the current line these are
    // the only fields that do not clear to zero, and a new field of that kind has to be added
    // here.
    std::memset(expected.season_links, -1, sizeof expected.season_links);
    expected.current_season_line = -1;
    EXPECT_EQ(std::memcmp(p, &expected, sizeof expected), 0);
    EXPECT_FALSE(Is_Valid_Player(0, 4));
}

// A read brings the growth end age down to 30 or to the decline age, whichever is lower, and
// writes the result back: 35 with decline 40 gives 30, 28 with decline 26 gives 26, and 25 is low
// enough to stay.
TEST(PlayerRecord, GrowthValuesAreRepairedOnRead) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    struct Case {
        int end_age, decline_age, read, stored;
    } cases[] = {
        {35, 40, 30, 30},
        {28, 26, 26, 26},
        {25, 26, 25, 25},
    };
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_END_AGE, c.end_age);
        Set_Player_Vital_Stat(0, 0, VITAL_DECLINE_START_AGE, c.decline_age);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_END_AGE), c.read) << c.end_age << "/" << c.decline_age;
        EXPECT_EQ(Get_Player_Record(0, 0)->vital_stats[VITAL_GROWTH_END_AGE], c.stored);
    }

    Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE, 250);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE), 250);
    // 250 is the highest rate taken as it is; one more makes the read draw a new rate from 75 to
    // 135. Without storing it each read would draw afresh, and the player would change from one
    // read to the next.
    Set_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE, 251);
    int drawn = Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE);
    EXPECT_GE(drawn, 75);
    EXPECT_LE(drawn, 135);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_GROWTH_RATE), drawn) << "the repair is stored";
}

// Amounts are in thousands. The cap impact is salary plus the signing bonus divided by the
// contract years: 800 + 130 / 2 = 865. A one-year deal within the player's minimum and with a
// bonus up to 65 counts as the two-year minimum instead, provided that is the smaller figure: 800
// + 65 = 865 becomes 660, but 480 + 65 = 545 stays.
TEST(PlayerRecord, SalaryCapFigures) {
    Set_Up_Player_League(1);
    Set_Universe_Stat(UNIVERSE_STAT_INFLATION, 1000);  // inflation at the base season
    Put_Player(0, 0, 1, 0);
    // 2020 minimums: 820 with five years of service, 660 with two.
    struct Case {
        int experience, salary, bonus, length, impact;
    } cases[] = {
        {5, 800, 65, 1, 660},   // one-year minimum deal: counts as the two-year minimum
        {5, 800, 66, 1, 866},   // a bonus above 65 thousand counts in full
        {5, 830, 65, 1, 895},   // above the minimum
        {5, 800, 130, 2, 865},  // two-year deal, prorated bonus
        {0, 480, 65, 1, 545},   // the two-year minimum is not smaller
        {5, 800, 65, 0, 800},   // no contract length: no prorated bonus
    };
    for (const Case& c : cases) {
        Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, c.experience);
        Set_Player_Vital_Stat(0, 0, VITAL_SALARY, c.salary);
        Set_Player_Vital_Stat(0, 0, VITAL_SIGNING_BONUS, c.bonus);
        Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH, c.length);
        EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CAP_IMPACT), c.impact) << c.salary << " " << c.bonus;
    }
    // The last case left a contract length of 0, which must give no bonus rather than a division
    // by zero.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_PRORATED_BONUS), 0);
    // No league cap: the reference cap of 198,200,000 at base inflation.
    Set_Player_Vital_Stat(0, 0, VITAL_CONTRACT_LENGTH, 1);
    // Restoring the one-year length, with five years of service, salary 800 and bonus 65 still
    // set, brings back the impact of 660. The quotient of 183.1 is given as a whole number.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_CAP_IMPACT_SCALED), 183);  // 660 x 55 / 198.2
}

TEST(PlayerRecord, UnknownVitalStatShowsMessageBox) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Clear_Headless_Messages();
    // The unknown codes 30 and 103 bring up a message box; a negative code, no team and no player
    // give 0 quietly. So five calls leave two boxes.
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, 30), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, 103), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, -1), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(NO_TEAM, 0, 1), 0);
    EXPECT_EQ(Get_Player_Vital_Stat(0, NO_PLAYER, 1), 0);
    const auto& boxes = Get_Headless_Messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Get_Player_Vital_Stat(TNUM nTeam, INDEX nSlot, int nStat)");
    EXPECT_EQ(boxes[0].text, "Unrecognized VITAL_STAT: 30");
    EXPECT_EQ(boxes[1].text, "Unrecognized VITAL_STAT: 103");
}

// An experience of 34 is cut to 30, but an unknown code is refused as a whole and reported in the
// error log, where reading one shows a message box.
TEST(PlayerRecord, SettingVitalStats) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    Set_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE, 34);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_EXPERIENCE), 30);
    // Code 30 would land in the first season statistic.
    Set_Player_Vital_Stat(0, 0, 30, 99);
    EXPECT_EQ(Get_Player_Record(0, 0)->season_stats[0][0], 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid argument in Set_Player_Vital_Stat(0,0,30,99)"});
}

// The first row has both arguments bad and expects one message, so the team is checked first. The
// marks NO_TEAM and NO_PLAYER have their own texts, apart from other numbers out of range.
TEST(PlayerRecord, ClearPlayerReportsBadArguments) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Put_Player(1, 3, 5, 0);
    struct Case {
        int team, slot;
        const char* message;
    } cases[] = {
        {NO_TEAM, NO_PLAYER, "'NO_TEAM' passed to Clear_Player(-128,-1)"},
        {1, NO_PLAYER, "'NO_PLAYER' passed to Clear_Player(1,-1)"},
        {41, 3, "nTeam out of bounds in Clear_Player(41,3)"},
        {-5, 3, "nTeam out of bounds in Clear_Player(-5,3)"},
        {1, 100, "nPlayer out of bounds in Clear_Player(1,100)"},
        {1, -7, "nPlayer out of bounds in Clear_Player(1,-7)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Clear_Player(static_cast<TNUM>(c.team), static_cast<INDEX>(c.slot));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(Get_Player_ID(1, 3), 5);
}

TEST(PlayerRecord, CopiesCheckBothEnds) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Put_Player(0, 0, 11, 4);
    Get_Player_Record(0, 0)->card_values[5] = -3;
    Copy_Player(1, 2, 0, 0);
    EXPECT_EQ(std::memcmp(Get_Player_Record(1, 2), Get_Player_Record(0, 0), sizeof(PLAYER_STRUCTURE)), 0);
    EXPECT_EQ(Get_Player_ID(0, 0), 11) << "the source stays";

    PLAYER_STRUCTURE buffer;
    Copy_Player_To_Memory(0, 0, &buffer);
    Clear_Player(0, 0);
    Copy_Player_From_Memory(0, 5, &buffer);
    EXPECT_EQ(Get_Player_ID(0, 5), 11);
    EXPECT_TRUE(log.Errors().empty());

    PLAYER_STRUCTURE before;
    std::memcpy(&before, &Universe.cities[0], sizeof before);  // what lies past team 40
    // Each bad call has one fault and a good other end, so its message is certain to come from
    // that check.
    Copy_Player(-1, 0, 0, 5);
    Copy_Player(0, 1, 0, -2);
    Copy_Player_To_Memory(-3, 0, &buffer);
    Copy_Player_From_Memory(0, -1, &buffer);
    Copy_Player(41, 0, 0, 5);
    Copy_Player(0, 1, 45, 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Negative destination in Copy_Player()", "Negative source in Copy_Player()",
                                "Negative source in Copy_Player_To_Memory()",
                                "Negative destination in Copy_Player_From_Memory()",
                                "Destination out of bounds in Copy_Player()", "Source out of bounds in Copy_Player()"}));
    EXPECT_EQ(std::memcmp(&Universe.cities[0], &before, sizeof before), 0);
    EXPECT_EQ(Get_Player_ID(0, 1), 0);
}

// The first and third rows carry two faults each, one number too large and one negative, and
// expect the message for the one too large.
TEST(PlayerRecord, SwapReportsBadArgumentsInOrder) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Put_Player(0, 0, 1, 1);
    struct Case {
        int t1, s1, t2, s2;
        const char* message;
    } cases[] = {
        {41, 0, -1, 0, "Invalid Team in Swap_Players(41,0,-1,0)"},
        {0, 0, -1, 0, "Negative Team in Swap_Players(0,0,-1,0)"},
        {0, 100, 0, -1, "Invalid Slot in Swap_Players(0,100,0,-1)"},
        {0, 0, 0, -1, "Negative Slot in Swap_Players(0,0,0,-1)"},
    };
    for (const Case& c : cases) {
        log.Clear();
        Swap_Players(static_cast<TNUM>(c.t1), static_cast<INDEX>(c.s1), static_cast<TNUM>(c.t2),
                     static_cast<INDEX>(c.s2));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(Get_Player_ID(0, 0), 1);
}

// The returner settings hold slots, not identifiers, so a swap within the team has to rewrite
// them: kick returner 107 goes from slot 7 to 2, and the setting with him. After a swap between
// teams slot 9 stays set and now means player 200, who came in from team 1.
TEST(PlayerRecord, ReturnersFollowTheirPlayersWithinATeam) {
    Set_Up_Player_League(2);
    for (int s = 0; s < 10; ++s)
        Put_Player(0, s, 100 + s, 1);  // running backs: every one may return kicks
    Put_Player(1, 0, 200, 1);
    Set_Team_Returner(0, KICK_RETURNER, 7);
    Set_Team_Returner(0, PUNT_RETURNER, 9);

    Swap_Players(0, 5, 0, 5);
    EXPECT_EQ(Get_Player_ID(0, 5), 105);
    EXPECT_EQ(Get_Team_Returner(0, KICK_RETURNER), 7);

    Swap_Players(0, 2, 0, 7);
    EXPECT_EQ(Get_Player_ID(0, 2), 107);
    EXPECT_EQ(Get_Player_ID(0, 7), 102);
    EXPECT_EQ(Get_Team_Returner(0, KICK_RETURNER), 2);
    EXPECT_EQ(Get_Team_Returner(0, PUNT_RETURNER), 9);

    Swap_Players(0, 9, 1, 0);
    EXPECT_EQ(Get_Player_ID(0, 9), 200);
    EXPECT_EQ(Get_Team_Returner(0, PUNT_RETURNER), 9) << "a swap between teams leaves the returner slots";
}

namespace {
// Game record 0 under way between team 0 (visitor) and team 1 (home) while a span of games
// runs; team 2 plays elsewhere. Slots 0..3 of each team hold players (identifiers 100..103,
// 200..203, 300..303) and team 0's slot 85, past the game's places, one more (185). Each
// place holds its player's identifier and a line that tells whose it is: counter 0 the
// identifier, counter 4 a 7.
GAME_STRUCTURE& Start_Running_Game(bool watched) {
    Set_Up_Player_League(3);
    for (int team = 0; team < 3; ++team)
        for (int s = 0; s < 4; ++s)
            Put_Player(team, s, 100 * (team + 1) + s, 4);
    Put_Player(0, 85, 185, 4);
    Schedule_Game(1, 0, 0, 0);
    GAME_STRUCTURE& game = Universe.games[0];
    game.visitor = 0;
    game.home = 1;
    for (int side = 0; side < 2; ++side)
        for (int place = 0; place < GAME_ROSTER_PLACES; ++place) {
            int id = Get_Player_ID(static_cast<TNUM>(side), static_cast<INDEX>(place));
            game.player_ids[side][place] = id;
            game.player_lines[side][place][0] = static_cast<int16_t>(id);
            game.player_lines[side][place][4] = static_cast<int16_t>(id != 0 ? 7 : 0);
        }
    Set_Calendar_PBP_Flag(0, 0, watched ? 1 : 0);
    // Places follow moves while the span is running and a game is current. Both are set last, so
    // that filling the league above is not taken for moves in this game.
    Set_User_Preference(PREFERENCE_SPAN_RUNNING, 1);
    Set_Current_Game(&game);
    return game;
}

// The players who hold a line at the start. 185, 204, 999 and the 300s are outsiders, who have to
// come in with zeros.
bool Played_From_Kickoff(int id) {
    return (id >= 100 && id <= 103) || (id >= 200 && id <= 203);
}
}  // namespace

// Whatever moves a player of the game's clubs to another slot while the game is played, each
// place names the player now in its slot and holds his own line; a player from outside the
// game's places starts with none, an empty slot's place names nobody. Between games, or once
// the span of games has stopped, a game's record stays as it was played.
TEST(PlayerRecord, RunningGamePlacesFollowTheirPlayers) {
    enum When { RUNNING, NO_GAME, SPAN_STOPPED };
    struct Case {
        const char* what;
        bool watched;
        void (*move)();
        When when = RUNNING;
    } cases[] = {
        {"a swap within a club", false, [] { Swap_Players(0, 1, 0, 3); }},
        {"the same swap in a watched game", true, [] { Swap_Players(0, 1, 0, 3); }},
        {"a swap between the game's two clubs", false, [] { Swap_Players(0, 1, 1, 2); }},
        {"a swap with a club not in the game", false, [] { Swap_Players(0, 1, 2, 0); }},
        {"a swap with a slot past the places", false, [] { Swap_Players(0, 1, 0, 85); }},
        {"a removal moving the later players up", false, [] { Remove_Player_Slot(0, 1); }},
        {"a signing into the middle of the roster, later players moving down", false,
         [] {
             // Walks from the last player down, so each swap moves a player into the empty slot
             // after his and brings the gap forward: 103 goes to slot 4, 102 to 3, 101 to 2, and
             // slot 1 is free for player 300. Going upward would leave 102 in slot 1, to be
             // overwritten by the copy.
             for (int k = 3; k >= 1; --k)
                 Swap_Players(0, static_cast<INDEX>(k), 0, static_cast<INDEX>(k + 1));
             Copy_Player(0, 1, 2, 0);
         }},
        {"a release to the free agents", true, [] { Release_Player_To_Free_Agents(0, 1); }},
        {"a slot given a new identifier", false, [] { Set_Player_Vital_Stat(0, 2, VITAL_PLAYER_ID, 999); }},
        {"a player made in an empty slot", false, [] { Put_Player(1, 4, 204, 4); }},
        {"a record put back as it was", false,
         [] {
             // The slot is written but the identifier stays 102, so the place must keep his line
             // instead of starting a new one.
             PLAYER_STRUCTURE record;
             Copy_Player_To_Memory(0, 2, &record);
             Copy_Player_From_Memory(0, 2, &record);
         }},
        {"a swap between games", true, [] { Swap_Players(0, 1, 0, 3); }, NO_GAME},
        {"a removal once the span stopped", true, [] { Remove_Player_Slot(0, 1); }, SPAN_STOPPED},
    };
    for (const Case& c : cases) {
        GAME_STRUCTURE& game = Start_Running_Game(c.watched);
        if (c.when == NO_GAME)
            Set_Current_Game(nullptr);
        if (c.when == SPAN_STOPPED)
            Set_User_Preference(PREFERENCE_SPAN_RUNNING, 0);
        std::vector<int> kickoff[2] = {Roster_Ids(0), Roster_Ids(1)};
        c.move();
        for (int side = 0; side < 2; ++side)
            for (int place = 0; place < 8; ++place) {
                int id = Get_Player_ID(static_cast<TNUM>(side), static_cast<INDEX>(place));
                // Beyond the kickoff roster the place is empty. Team 1's list ends after four
                // players, while team 0's runs to slot 85 with zeros in the gap, so the size has
                // to be checked before indexing.
                if (c.when != RUNNING)
                    id = place < static_cast<int>(kickoff[side].size()) ? kickoff[side][place] : 0;
                // After the swap with team 2, side 0 place 1 holds 300, no starter, so both
                // counters are 0. After the swap between the two clubs it holds 202, whose line of
                // 202 and 7 has come over from side 1.
                bool own = Played_From_Kickoff(id);
                EXPECT_EQ(game.player_ids[side][place], id) << c.what << ": side " << side << " place " << place;
                EXPECT_EQ(game.player_lines[side][place][0], own ? id : 0) << c.what << ": side " << side << " place " << place;
                EXPECT_EQ(game.player_lines[side][place][4], own ? 7 : 0) << c.what << ": side " << side << " place " << place;
            }
        // Without this the next setup, or a later test, could place players while a game still
        // counts as running.
        Set_Current_Game(nullptr);
    }
}

TEST(PlayerRecord, RemovingAndCompactingKeepRostersPacked) {
    Set_Up_Player_League(2);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        Put_Player(0, s, 1000 + s, 4);
    // In a full roster the last slot has none behind it to move up, so the removal must just clear
    // it and not read past slot 99.
    Remove_Player_Slot(0, 99);
    EXPECT_EQ(Get_Player_ID(0, 99), 0);
    EXPECT_EQ(Get_Player_ID(0, 98), 1098);

    Set_Up_Player_League(2);
    for (int s = 0; s < 53; ++s)
        Put_Player(0, s, 1000 + s, 4);
    Remove_Player_Slot(0, 0);
    std::vector<int> expected;
    for (int s = 1; s < 53; ++s)
        expected.push_back(1000 + s);
    EXPECT_EQ(Roster_Ids(0), expected);
    EXPECT_EQ(Get_Number_Of_Players(0), 52);

    Set_Up_Player_League(2);
    Put_Player(1, 0, 1, 4);
    Put_Player(1, 3, 2, 4);
    Put_Player(1, 7, 3, 4);
    Compact_Team_Roster(1);
    EXPECT_EQ(Roster_Ids(1), (std::vector<int>{1, 2, 3}));
}

// Both removals report a bad slot through Clear_Player, whose messages show up here. The shifting
// of later players must not start either, or it would overwrite good ones.
TEST(PlayerRecord, RemovingABadSlotMovesNothing) {
    Logged_Lines log;
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 4);
    Put_Player(0, 1, 2, 4);
    Remove_Player_Slot(0, -3);
    Remove_Player_And_Lines(0, 100);
    EXPECT_EQ(Roster_Ids(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"nPlayer out of bounds in Clear_Player(0,-3)",
                                                       "nPlayer out of bounds in Clear_Player(0,100)"}));
}

TEST(PlayerRecord, RosterSizeAndEmptySlot) {
    Set_Up_Player_League(2);
    Put_Player(1, 0, 1, 4);
    Put_Player(1, 1, 2, 4);
    EXPECT_EQ(Get_Number_Of_Players(1), 2);
    EXPECT_EQ(Find_Empty_Player_Slot(1), 2);
    // The count depends on the team being in use, the search for an empty slot on the slots alone:
    // two players are still there, so it gives 2.
    Set_Team_Stat(1, TEAM_CONTROL, -1);
    EXPECT_EQ(Get_Number_Of_Players(1), 0) << "a free league slot has no roster";
    EXPECT_EQ(Find_Empty_Player_Slot(1), 2);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        Put_Player(0, s, 10 + s, 4);
    EXPECT_EQ(Find_Empty_Player_Slot(0), NO_PLAYER);
    EXPECT_EQ(Get_Number_Of_Players(0), 100);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 0);
    // No slot gives -1, which keeps it apart from the 0 of an empty slot.
    EXPECT_EQ(Get_Player_ID(0, NO_PLAYER), -1);
}

TEST(PlayerRecord, AgeAtTheGameDate) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    // Three league seasons, so a missing birth date makes him 21 in the first of them.
    for (int year = 2017; year <= 2019; ++year) {
        int line = Get_Or_Create_Season_Line(0, 0, year, 0);
        Set_Season_Line_Stat(line, 0, 16);
    }
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, 0);
    // 21 in 2017 means born in 1996. The date is set to 1 January and stored by the read, and 2020
    // - 1996 gives 24.
    EXPECT_EQ(Get_Player_Age(0, 0), 24);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE), 19960101);

    struct Case {
        int week, age;
    } cases[] = {
        {1, 29},    // 14 September: the day before his birthday
        {2, 30},    // 21 September
        {100, 29},  // the off-season of the same season year: 15 April
        {17, 30},   // January of the next calendar year
    };
    // Dates are one number, year x 10000 + month x 100 + day. Born on 15 September 1990, he turns
    // 30 between weeks 1 and 2; January falls in 2021, before that year's birthday, so he is still
    // 30.
    Set_Player_Vital_Stat(0, 0, VITAL_BIRTH_DATE, 19900915);
    for (const Case& c : cases) {
        Set_User_Preference(PREFERENCE_WEEK_INDEX, c.week);
        EXPECT_EQ(Get_Player_Age(0, 0), c.age) << "week " << c.week;
    }
}

TEST(PlayerRecord, ChecksumOfTheRecord) {
    Set_Up_Player_League(1);
    Put_Player(0, 3, 4321, 2);
    // Starts from 0 and not from zlib's usual 1, and covers the whole record, so the expected sum
    // has to be taken before the salary changes below.
    uLong expected = adler32(0L, reinterpret_cast<const Bytef*>(Get_Player_Record(0, 3)), sizeof(PLAYER_STRUCTURE));
    EXPECT_EQ(Get_Player_Checksum(4321), static_cast<uint32_t>(expected));
    Set_Player_Vital_Stat(0, 3, VITAL_SALARY, 999);
    EXPECT_NE(Get_Player_Checksum(4321), static_cast<uint32_t>(expected));
    EXPECT_EQ(Get_Player_Checksum(9999), 0u);
}

// None of the holders keeps 777, not even the first. The check returns 0 when it found duplicates
// and 1 when there were none. Its 6 lines are 3 holders x 2 repetitions, and the new numbers must
// differ from each other as well.
TEST(PlayerRecord, DuplicateIdentifiersAreAllRenumbered) {
    Logged_Lines log;
    Set_Up_Player_League(2);
    Put_Player(0, 0, 777, 0);
    Put_Player(0, 1, 5, 0);
    Put_Player(1, 0, 777, 0);
    Put_Player(FREE_AGENT_TEAM, 0, 777, 0);
    EXPECT_EQ(Sanity_Check_Player_IDs(), 0);
    int a = Get_Player_ID(0, 0), b = Get_Player_ID(1, 0), c = Get_Player_ID(FREE_AGENT_TEAM, 0);
    EXPECT_NE(a, 777);
    EXPECT_NE(b, 777);
    EXPECT_NE(c, 777);
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(Get_Player_ID(0, 1), 5) << "an identifier held once stays";
    std::vector<std::string> lines = log.Messages();
    // Two repetitions: each holder is renumbered once per repetition.
    EXPECT_EQ(Count_Lines_Starting(lines, "Duplicate Player ID found: 777.  Changing to "), 6);
    EXPECT_EQ(lines.back(), "2 Duplicate player ID's were found.  Sanity Checking YBY.");

    log.Clear();
    EXPECT_EQ(Sanity_Check_Player_IDs(), 1);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(PlayerRecord, AttributeBytes) {
    Set_Up_Player_League(1);
    Put_Player(0, 0, 1, 0);
    PLAYER_STRUCTURE* p = Get_Player_Record(0, 0);
    p->uniform_number = 12;
    p->titles = 3;
    p->expanded_position = 25;
    p->import_code = 200;
    EXPECT_EQ(Get_Player_Attribute_Byte(0, 0, 0), 12);
    EXPECT_EQ(Get_Player_Attribute_Byte(0, 0, 1), 3);
    EXPECT_EQ(Get_Player_Attribute_Byte(0, 0, 2), 25);
    // The byte is read as signed: 200 - 256 = -56.
    EXPECT_EQ(Get_Player_Attribute_Byte(0, 0, 3), -56);
    EXPECT_EQ(Get_Player_Attribute_Byte(0, 0, 4), 0);
}
