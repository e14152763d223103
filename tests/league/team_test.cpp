// Team records: strings and the pseudo-teams' table, the accessors' reports for bad
// arguments, front and set names, returners, erasing and releasing, and the swap of two
// team numbers with every reference the league keeps to them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/message_codes.h"
#include "tests/support/log_lines.h"
#include "tools/fixture_league.h"

namespace {
// The buffer starts as "unchanged", so a call that wrote nothing would show up as that word and
// not as stray memory.
std::string Team_String(int team, int index) {
    char text[TEAM_STRING_SIZE] = "unchanged";
    Get_Team_String(text, team, index);
    return text;
}

// The fixed seed gives the same league on each run. A failed ASSERT leaves this helper alone, not
// the test that called it, so the caller would carry on with whatever league is there.
void Build_League(int teams, bool rosters) {
    Fixture_Options options;
    options.teams = teams;
    options.seed = 7;
    options.rosters = rosters;
    ASSERT_TRUE(Build_Fixture_League(options));
}

// A copy of the whole block, to see that a refused operation changed nothing.
std::unique_ptr<UNIVERSE_DATA> Copy_Of_League() {
    // The bytes are copied raw, padding included, so that the byte comparison in League_Equals
    // compares like with like. This needs UNIVERSE_DATA to stay a plain block: with a
    // pointer-owning member such as std::string, neither the copy nor the comparison would hold.
    auto copy = std::make_unique<UNIVERSE_DATA>();
    std::memcpy(copy.get(), &Universe, sizeof Universe);
    return copy;
}

bool League_Equals(const UNIVERSE_DATA& copy) {
    return std::memcmp(&copy, &Universe, sizeof Universe) == 0;
}
}  // namespace

// Team numbers fall into three groups. A real slot reads its own record, and a free one such as 5
// reads empty; the pseudo-teams 36 to 40 read fixed texts, with "" for an index that has none;
// anything else yields "OUTOFRANGE" and a log line, worded differently for too high and for
// negative.
TEST(TeamRecord, StringsOfTeamsAndPseudoTeams) {
    Logged_Lines log;
    Clear_Universe_Data();
    Set_Up_Fixture_Team(0, 0, "Korovel", "Ramblers", CONTROL_COMPUTER);
    struct Case {
        int team, index;
        const char* text;
    } cases[] = {
        {0, TEAM_LOCATION, "Korovel"}, {0, TEAM_NICKNAME, "Ramblers"}, {5, TEAM_LOCATION, ""},
        {36, 0, "\x96"},               {36, 1, "Free Agent"},          {36, 2, ""},
        {37, 0, "HOF"},                {37, 1, "Hall Of Fame"},        {38, 1, "Undrafted"},
        {40, 0, "\x96"},               {40, 7, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Team_String(c.team, c.index), c.text) << c.team << "/" << c.index;
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_EQ(Team_String(41, 1), "OUTOFRANGE");
    EXPECT_EQ(Team_String(-3, 0), "OUTOFRANGE");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"nTeam >= TOTAL_NUMBER_OF_TEAMS in Get_Team_String(st, [41], 1)",
                                                       "Negative nTeam in Get_Team_String(st, [-3], 0)"}));
}

TEST(TeamRecord, LongStringIsCutInsideItsField) {
    Clear_Universe_Data();
    // Filling the neighbouring field with 'x' makes an overrun visible: even a terminator written
    // one byte too far would replace its first character. The text is cut to 31 characters, which
    // leaves room for the terminator.
    std::memset(Universe.teams[3].strings[3], 'x', TEAM_STRING_SIZE);
    Set_Team_String("A stadium name that runs well past thirty-one characters", 3, TEAM_NICKNAME);
    EXPECT_EQ(Team_String(3, TEAM_NICKNAME), "A stadium name that runs well p");
    EXPECT_EQ(Universe.teams[3].strings[3][0], 'x') << "the next field is untouched";
    EXPECT_EQ(Team_String(3, TEAM_NICKNAME).size(), 31u);
}

// Each case runs one call against a small fresh league and checks three things: the value
// returned, the exact log lines in order, and that no byte of the league moved. NO_TEAM passes
// silently in the stat and string calls, whereas other bad numbers given to a setter are reported.
TEST(TeamRecord, BadArgumentsAreReportedAndChangeNothing) {
    struct Case {
        const char* call;
        // Setters return nothing, so their lambdas return 0 to fit the common signature; for them
        // the result check says nothing and the log and the comparison do the work.
        std::function<int()> run;
        int result;
        const char* error;  // "" when nothing is logged
        // Stays null unless a case names it, so most rows can leave it out. It covers a call that
        // logs twice.
        const char* second_error = nullptr;
    } cases[] = {
        {"Set_Team_Stat(NO_TEAM)", [] { Set_Team_Stat(NO_TEAM, 2, 1); return 0; }, 0, ""},
        {"Set_Team_Stat index 60", [] { Set_Team_Stat(5, 60, 1); return 0; }, 0, "nStat out of bounds in Set_Team_Stat(<5>,60,1)"},
        {"Set_Team_Stat team 41", [] { Set_Team_Stat(41, 2, 1); return 0; }, 0, "nTeam out of bounds in Set_Team_Stat(<41>,2,1)"},
        {"Set_Team_Stat team -2", [] { Set_Team_Stat(-2, 2, 1); return 0; }, 0, "nTeam out of bounds in Set_Team_Stat(<-2>,2,1)"},
        {"Get_Team_Stat(NO_TEAM)", [] { return Get_Team_Stat(NO_TEAM, 2); }, 0, ""},
        {"Get_Team_Stat(41)", [] { return Get_Team_Stat(41, 2); }, 0, ""},
        {"Set_Team_String(NO_TEAM)", [] { Set_Team_String("x", NO_TEAM, 1); return 0; }, 0, ""},
        {"Set_Team_String(41)", [] { Set_Team_String("x", 41, 1); return 0; }, 0, "nTeam out of bounds in Set_Team_String()"},
        {"Get_Team_Stadium_Stat(41)", [] { return Get_Team_Stadium_Stat(41, 0); }, 0, "nTeam out of bounds in Get_Team_Stadium_Stat(41,0)"},
        {"Set_Team_Stadium_Stat(37)", [] { Set_Team_Stadium_Stat(37, 0, 5); return 0; }, 0, "nTeam out of bounds in Set_Team_Stadium_Stat(37,0,5)"},
        // A bad team asks the front office, whose search finds no one (slot 5) and whose
        // store is refused in turn.
        {"Get_Team_Returner(41)", [] { return static_cast<int>(Get_Team_Returner(41, 0)); }, 5,
         "nTeam out of bounds in Get_Team_Returner(41,0)", "nTeam out of bounds in Set_Team_Returner(41,0,5)"},
        {"Set_Team_Returner(-1)", [] { Set_Team_Returner(-1, 0, 3); return 0; }, 0, "nTeam out of bounds in Set_Team_Returner(-1,0,3)"},
        {"Erase_Team of a free slot", [] { return Erase_Team(5, 1); }, 0, "Invalid nTeam passed to Erase_Team()."},
        {"Erase_Team(36)", [] { return Erase_Team(36, 1); }, 0, "Invalid nTeam passed to Erase_Team()."},
        {"Clear_Team(41)", [] { Clear_Team(41); return 0; }, 0, "nTeam out of bounds in Set_Team_Stat(<41>,2,-1)"},
        {"Set_Formation_From_Name_Defense(41)", [] { Set_Formation_From_Name_Defense(41, "3-4"); return 0; }, 0,
         "nTeam out of bounds in Set_Team_Stat(<41>,4,1)"},
    };
    for (const Case& c : cases) {
        // Log and league are made anew for each case, so that lines or changes left by one call
        // can't be counted against the next.
        Logged_Lines log;
        Clear_Universe_Data();
        Set_Up_Fixture_Team(0, 0, "Korovel", "Ramblers", CONTROL_COMPUTER);
        // Taken after the fixture team is set up, since that set-up changes the league too.
        auto before = Copy_Of_League();
        EXPECT_EQ(c.run(), c.result) << c.call;
        std::vector<std::string> expected;
        if (*c.error)
            expected.push_back(c.error);
        if (c.second_error)
            expected.push_back(c.second_error);
        EXPECT_EQ(log.Errors(), expected) << c.call;
        EXPECT_TRUE(League_Equals(*before)) << c.call << " changed the league";
    }
}

// Each text goes through both lookups, so a set name must also give front 0 and a front name set
// 0. Unknown texts fall back to 0, as does "3-4 " with its trailing space. Set names match
// whatever the case of their letters: "2 RUNNING BACKS" still gives 3.
TEST(TeamRecord, FrontAndSetNames) {
    struct Case {
        const char* text;
        int front, set;
    } cases[] = {
        {"4-3", 0, 0},          {"3-4", 1, 0},          {"3-4 ", 0, 0},         {"Traditional", 0, 0},
        {"3 wideouts", 0, 1},   {"2 tight ends", 0, 2}, {"2 RUNNING BACKS", 0, 3}, {"Wishbone", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_Defensive_Front_From_Name(c.text), c.front) << c.text;
        EXPECT_EQ(Get_Offensive_Set_From_Name(c.text), c.set) << c.text;
    }
    Clear_Universe_Data();
    Set_Formation_From_Name_Defense(2, "3-4");
    Set_Formation_From_Name_Offense(2, "2 Tight Ends");
    EXPECT_EQ(Get_Team_Stat(2, TEAM_DEFENSIVE_FRONT), 1);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_OFFENSIVE_SET), 2);
}

// Clearing empties the slot where it stands. Team 3 does not move down into number 2, as it would
// after Erase_Team, which closes the gap.
TEST(TeamRecord, ClearTeamFreesTheSlot) {
    Build_League(4, false);
    Clear_Team(2);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CONTROL), CONTROL_FREE_SLOT);
    EXPECT_EQ(Team_String(2, TEAM_LOCATION), "");
    EXPECT_EQ(Get_Team_Stadium_Stat(2, STADIUM_CAPACITY), 0);
}

TEST(TeamRecord, ReturnerWhoChangedPositionIsReplaced) {
    Build_League(2, true);
    // Read straight from the record, because Get_Team_Returner may itself choose and store a
    // replacement.
    INDEX kick = Universe.teams[0].returners[KICK_RETURNER];
    // Position 0 is the one that disqualifies a returner. Were he there already, the next read
    // would replace him and the test would prove nothing.
    ASSERT_NE(Get_Player_Vital_Stat(0, kick, VITAL_POSITION), 0);
    EXPECT_EQ(Get_Team_Returner(0, KICK_RETURNER), kick);
    Set_Player_Vital_Stat(0, kick, VITAL_POSITION, 0);  // now a quarterback
    INDEX chosen = Get_Team_Returner(0, KICK_RETURNER);
    EXPECT_NE(chosen, kick);
    EXPECT_NE(Get_Player_Vital_Stat(0, chosen, VITAL_POSITION), 0);
    // The front office's choice is stored, so the next read finds him directly.
    EXPECT_EQ(Universe.teams[0].returners[KICK_RETURNER], chosen);
    EXPECT_EQ(Get_Team_Returner(0, KICK_RETURNER), chosen);
}

TEST(TeamRecord, ReleasedPlayerJoinsTheFreeAgents) {
    Build_League(2, true);
    // Cuts the roster to exactly 53, so the counts and the last filled slot after the release are
    // known.
    for (int slot = 53; slot < PLAYERS_PER_TEAM; ++slot)
        Clear_Player(0, static_cast<INDEX>(slot));
    ASSERT_EQ(Get_Number_Of_Players(0), 53);
    int free_agents = Get_Number_Of_Players(FREE_AGENT_TEAM);
    int id = Get_Player_ID(0, 0);
    // The player in slot 1 is remembered because the release must close the gap: he moves up to
    // slot 0, and the last filled slot drops from 52 to 51.
    int second = Get_Player_ID(0, 1);
    Release_Player_To_Free_Agents(0, 0);
    EXPECT_EQ(Get_Number_Of_Players(0), 52);
    EXPECT_EQ(Get_Player_ID(0, 0), second);
    EXPECT_TRUE(Is_Valid_Player(0, 51));
    EXPECT_FALSE(Is_Valid_Player(0, 52));
    // The pool is sorted after the release and topped up to its minimums.
    EXPECT_GE(Get_Number_Of_Players(FREE_AGENT_TEAM), free_agents + 1);
    // Sorting may put the released player anywhere in the pool, so he is looked for by ID. The
    // count must be exactly 1: 0 means he was lost, 2 that he was entered twice.
    int found = 0;
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        found += Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(slot)) == id;
    EXPECT_EQ(found, 1);
}

// The free-agent list holds 100 players. With 53 on the team and 60 already in the list, 113 are
// in line and 13 must go, which is the number the question names.
TEST(TeamRecord, EraseAsksWhenTheFreeAgentsOverflow) {
    Logged_Lines log;
    Build_League(4, true);
    for (int slot = 53; slot < PLAYERS_PER_TEAM; ++slot)
        Clear_Player(1, static_cast<INDEX>(slot));
    // Sixty free agents: copies of the first team's players under new identifiers.
    for (int slot = Get_Number_Of_Players(FREE_AGENT_TEAM); slot < 60; ++slot) {
        // The source slot wraps at 50, so the copies come from slots the first team has filled.
        // New IDs keep them distinct from the players they were copied from.
        Copy_Player(FREE_AGENT_TEAM, static_cast<INDEX>(slot), 0, static_cast<INDEX>(slot % 50));
        Set_Player_Vital_Stat(FREE_AGENT_TEAM, static_cast<INDEX>(slot), VITAL_PLAYER_ID, 900000 + slot);
    }
    ASSERT_EQ(Get_Number_Of_Players(1), 53);
    ASSERT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 60);
    Clear_Headless_Messages();
    // Taken after the pool is filled and just before the call, so the comparison below covers what
    // Erase_Team does and nothing else.
    auto before = Copy_Of_League();
    // The answer has to be queued before the call, as the message box is raised inside Erase_Team.
    // Cancel must come back as 0 with the league untouched, so the question has to be asked before
    // anything is moved.
    Queue_Message_Box_Answer(IDCANCEL);
    EXPECT_EQ(Erase_Team(1, 0), 0);
    // An ASSERT, because the next lines index the first message and would read past an empty list.
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Not Enough Room");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "There is not enough room for 53 players on the Free Agent list. The least valuable 13 players will be eliminated.");
    EXPECT_TRUE(League_Equals(*before)) << "Cancel leaves the league as it was";

    Queue_Message_Box_Answer(IDOK);
    EXPECT_EQ(Erase_Team(1, 0), 1);
    // Once the erasure goes through, the count and its cache both drop to 3, the pool is full at
    // 100, and the free slot is the last number, 3, not the erased number 1.
    EXPECT_EQ(Get_Number_Of_Teams(), 3);
    EXPECT_EQ(Get_Team_Count_Cache(), 3);
    EXPECT_EQ(Get_Number_Of_Players(FREE_AGENT_TEAM), 100);
    EXPECT_EQ(Get_Team_Stat(3, TEAM_CONTROL), CONTROL_FREE_SLOT);
    // The pool's new players find no name files in the test's scratch folder; nothing else
    // may go wrong.
    for (const std::string& error : log.Errors())
        EXPECT_NE(error.find("Couldn't open file: \"names"), std::string::npos) << error;
}

// Erasing team 3 shifts teams 4 to 31 down by one. Since the numbers change on both sides of a
// fixture, names and opponents are noted first and compared by name afterwards.
TEST(TeamRecord, ErasingATeamRenumbersTheTeamsBehindIt) {
    Build_League(32, false);
    std::string names[32];
    for (int team = 0; team < 32; ++team)
        names[team] = Team_String(team, TEAM_LOCATION);
    // Gives an opponent's location instead of his number, with "-" for a week without one. It
    // reads the league as it stands at the time of the call, so the same lambda serves before and
    // after the erasure.
    auto opponent_name = [](int team, int week) {
        TNUM opponent = Get_Week_Opponent(team, week);
        return opponent == NO_TEAM ? std::string("-") : Team_String(opponent, TEAM_LOCATION);
    };
    std::string opponents[32][16];
    for (int team = 0; team < 32; ++team)
        for (int week = 0; week < 16; ++week)
            opponents[team][week] = opponent_name(team, week);
    // Team 20 holds its own pick before the erasure. Afterwards both the issuing team and the
    // owner must have become 19; if one of them were missed, the lookup below would not give 19.
    int owner_before = Get_Draft_Pick_Owner(1, 2, 20);
    ASSERT_EQ(owner_before, 20);

    ASSERT_EQ(Erase_Team(3, 1), 1);
    EXPECT_EQ(Get_Number_Of_Teams(), 31);
    EXPECT_EQ(Get_Team_Stat(31, TEAM_CONTROL), CONTROL_FREE_SLOT);
    for (int team = 4; team < 32; ++team) {
        EXPECT_EQ(Team_String(team - 1, TEAM_LOCATION), names[team]);
        for (int week = 0; week < 16; ++week) {
            if (opponents[team][week] == names[3])
                continue;  // the erased team's games point at a free slot now
            EXPECT_EQ(opponent_name(team - 1, week), opponents[team][week]) << names[team] << " week " << week;
        }
    }
    EXPECT_EQ(Get_Draft_Pick_Owner(1, 2, 19), 19) << "the pick follows its team to number 19";
}

// An erased club's number passes to the clubs behind it as the gap closes, and the first
// club added after takes the number left free. What the league keeps of the erased club's
// past (the record book's three lists, the season lines of players who played for it,
// released to the free agents or on other clubs) names no club instead, before that.
TEST(TeamRecord, ErasedClubsRecordsAndSeasonLinesNameNoClub) {
    Build_League(6, true);
    const int erased = 3;
    // Leaves the erased club five players, slots 0 to 4, so few are released into the pool.
    for (int slot = 5; slot < PLAYERS_PER_TEAM; ++slot)
        Clear_Player(erased, static_cast<INDEX>(slot));
    // Noted now, because after the erasure the player can be found only by his ID.
    const int released_id = Get_Player_ID(erased, 0);
    // Three lines cover the three outcomes. The first two name the erased club, one for its own
    // player and one for a player on club 0, and must end up naming no club. The third names club
    // 4 and must follow it to number 3.
    int released_line = Get_Or_Create_Season_Line(erased, 0, 2018, erased);
    int traded_line = Get_Or_Create_Season_Line(0, 0, 2017, erased);
    int behind_line = Get_Or_Create_Season_Line(0, 0, 2016, erased + 1);
    // A negative index means no line was made, and the reads below need real ones.
    ASSERT_TRUE(released_line >= 0 && traded_line >= 0 && behind_line >= 0);
    // Each row puts a team into one place of the record book and gives the team expected there
    // afterwards. The erased club 3 becomes NO_TEAM, club 4 becomes 3, club 2 stays as it is, and
    // an entry that named no club still names none. The three lists each get an entry of the
    // erased club.
    const struct {
        int list, category, place, team, after;
    } entries[] = {
        {0, 2, 0, erased, NO_TEAM}, {1, 5, 1, erased, NO_TEAM}, {2, 9, 2, erased, NO_TEAM},
        {2, 9, 3, erased + 1, erased},  {2, 9, 4, erased - 1, erased - 1}, {2, 9, 5, NO_TEAM, NO_TEAM},
    };
    for (const auto& e : entries)
        Universe.all_time_leaders[e.list][e.category][e.place].team = static_cast<TNUM>(e.team);

    ASSERT_EQ(Erase_Team(erased, 0), 1);

    for (const auto& e : entries)
        EXPECT_EQ(Universe.all_time_leaders[e.list][e.category][e.place].team, e.after)
            << e.list << "/" << e.category << "/" << e.place;
    // The indexes from before the erasure are still good: season lines keep their places, and just
    // the club they name changes.
    EXPECT_EQ(Get_Season_Line_Team(traded_line), NO_TEAM);
    EXPECT_EQ(Get_Season_Line_Team(behind_line), erased);
    // Finds the released player in the pool by ID, then counts how many of his season links lead
    // to the line made earlier. One is right: the line must lose its club but stay his.
    int found = 0;
    for (int slot = 0; slot < Get_Number_Of_Players(FREE_AGENT_TEAM); ++slot) {
        if (Get_Player_ID(FREE_AGENT_TEAM, static_cast<INDEX>(slot)) != released_id)
            continue;
        for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n)
            found += Get_Player_Season_Line(FREE_AGENT_TEAM, static_cast<INDEX>(slot), n) == released_line;
    }
    EXPECT_EQ(found, 1) << "the released player keeps his line";
    EXPECT_EQ(Get_Season_Line_Team(released_line), NO_TEAM);
}

// A draft by an erased club keeps its year and names no club, as a draft by a club that is
// no more, for a player released with the club and one on another club alike; drafts by
// other clubs follow their club's number.
TEST(TeamRecord, ErasedClubsDraftsKeepOnlyTheirYear) {
    Build_League(6, true);
    // Just one player is left on the erased club, in slot 0, to stand for those released with it.
    const int erased = 3;
    for (int slot = 1; slot < PLAYERS_PER_TEAM; ++slot)
        Clear_Player(erased, static_cast<INDEX>(slot));
    // A draft record packs club and year as (club + 1) x 10000 + year, and a bare year means no
    // club. So club 3 in 2015 is 42015 and must become 2015; club 4 in 2013 is 52013 and must
    // become 42013; club 2 in 2012 stays 32012.
    const struct {
        int team, slot, record, after;
    } players[] = {
        {erased, 0, (erased + 1) * 10000 + 2015, 2015},
        {0, 1, (erased + 1) * 10000 + 2014, 2014},
        {0, 2, (erased + 2) * 10000 + 2013, (erased + 1) * 10000 + 2013},
        {0, 3, (erased - 1 + 1) * 10000 + 2012, erased * 10000 + 2012},
        {0, 4, 2011, 2011},
    };
    // IDs are gathered before the erasure, in the order of the rows, so that ids[n] and players[n]
    // stay paired however the players are moved.
    std::vector<int> ids;
    for (const auto& p : players) {
        Set_Player_Vital_Stat(p.team, static_cast<INDEX>(p.slot), VITAL_DRAFT_RECORD, p.record);
        ids.push_back(Get_Player_ID(p.team, static_cast<INDEX>(p.slot)));
    }

    ASSERT_EQ(Erase_Team(erased, 0), 1);

    for (size_t n = 0; n < ids.size(); ++n) {
        int found = 0;
        // The search runs over the pseudo-teams as well, since the released player now sits with
        // the free agents. A count other than 1 would mean a player lost or doubled.
        for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
            for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
                if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) == ids[n]) {
                    ++found;
                    EXPECT_EQ(Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot),
                                                    VITAL_DRAFT_RECORD),
                              players[n].after)
                        << n;
                }
        EXPECT_EQ(found, 1) << n;
    }
}

// Every place the league block names a team follows a swap of two team numbers.
TEST(TeamRecord, SwapRenumbersEveryTeamReference) {
    // Each kind of reference is set to a or b by hand, the two numbers are swapped, and each must
    // then read the other one. A new field that holds a team number needs a line in both halves of
    // this test.
    Build_League(4, false);
    const int a = 1, b = 2;
    // Makes the two records differ in control. After the swap the human-run record stands at a,
    // which decides whether the user's team follows the viewed one.
    Set_Team_Stat(b, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, a);   // viewed team
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, b);   // other team of the trade dialogs
    Set_User_Preference(PREFERENCE_USER_TEAM, 0);   // user's team
    // A reference into the league block, so the checks after the swap see the changed game and not
    // a copy.
    GAME_STRUCTURE& game = Universe.games[12];
    game.visitor = a;
    game.home = b;
    game.offense = a;
    Set_Playoff_Team(5, b);
    Set_Division_Standing_Team(7, 2, a);
    Set_Draft_Order_Team(0, a);
    Set_Draft_Pick_Owner(2, 6, 0, b);
    Universe.all_time_leaders[1][4][3].team = a;
    // The slot is emptied first, then given an ID and the two fields that name a team: the draft
    // record, 22015 for team 1, and the destination team.
    Clear_Player(0, 0);
    Set_Player_Vital_Stat(0, 0, VITAL_PLAYER_ID, 4242);
    Set_Player_Vital_Stat(0, 0, VITAL_DRAFT_RECORD, (a + 1) * 10000 + 2015);
    Set_Player_Vital_Stat(0, 0, VITAL_DESTINATION_TEAM, b);
    Universe.teams[0].players[0].season_links[0] = 77;
    Universe.season_lines[77].year = 2019;
    Universe.season_lines[77].team = a;
    std::string name_a = Team_String(a, TEAM_LOCATION);
    // Read before the swap, because the schedule is renumbered with everything else.
    TNUM a_opponent_week0 = Get_Week_Opponent(a, 0);

    Swap_Teams(a, b);

    EXPECT_EQ(Team_String(b, TEAM_LOCATION), name_a);
    // The record of a now has number b, so its opponent is asked for there. If the two teams met
    // in week 0, the opponent was b and must now read a; a third team keeps its number.
    EXPECT_EQ(Get_Week_Opponent(b, 0), a_opponent_week0 == b ? a : a_opponent_week0 == a ? b : a_opponent_week0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), b);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_TRADE_PARTNER), a);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), 0) << "the viewed team is computer-run";
    EXPECT_EQ(game.visitor, b);
    EXPECT_EQ(game.home, a);
    EXPECT_EQ(game.offense, b);
    EXPECT_EQ(Get_Playoff_Team(5), a);
    EXPECT_EQ(Universe.division_standings[7][2], b);
    EXPECT_EQ(Get_Draft_Order_Team(0), b);
    EXPECT_EQ(Get_Draft_Pick_Owner(2, 6, 0), a);
    EXPECT_EQ(Universe.all_time_leaders[1][4][3].team, b);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DRAFT_RECORD), (b + 1) * 10000 + 2015);
    EXPECT_EQ(Get_Player_Vital_Stat(0, 0, VITAL_DESTINATION_TEAM), a);
    EXPECT_EQ(Universe.season_lines[77].team, b);

    // The human-run record now stands at a; viewing it makes it the user's team.
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, a);
    // Swapping back returns the human-run record to b. This time the viewed team is human-run, so
    // the user's team moves with it and both preferences read b.
    Swap_Teams(a, b);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), b);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_USER_TEAM), b);
}
