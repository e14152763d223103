// Playbook predicates: blitzes, screens, read options and play action in the default
// playbook, and the players the predicates pick from the field.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/game_driver.h"
#include "engine/playbook_predicates.h"
#include "engine/playbooks.h"
#include "league/random.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_players.h"

namespace {
// Team 1 has the ball against team 0; both play the default playbook.
GAME_STRUCTURE Make_Snap(int offensive_play, int defensive_play, int offense_formation, int defense_formation) {
    Set_Up_Player_League(2);
    for (int team = 0; team < 2; ++team) {
        for (int p = 0; p < STORED_OFFENSIVE_PLAYS; ++p)
            Get_Offensive_Playbook(team)->plays[p] = *Get_Default_Offensive_Play(p);
        for (int p = 0; p < DEFENSIVE_PLAYS; ++p)
            Get_Defensive_Playbook(team)->plays[p] = *Get_Default_Defensive_Play(p);
    }
    GAME_STRUCTURE game{};
    game.visitor = 0;
    game.home = 1;
    game.offense = 1;
    game.formation[1] = offense_formation;
    game.formation[0] = defense_formation;
    game.current_play.offensive_play = static_cast<int8_t>(offensive_play);
    game.current_play.defensive_play = static_cast<int8_t>(defensive_play);
    for (int slot = 0; slot < 11; ++slot) {
        game.on_field[1][slot] = static_cast<INDEX>(slot);
        game.on_field[0][slot] = static_cast<INDEX>(20 + slot);
    }
    return game;
}

int Draws_Taken(const RANDOM_STATE& before) {
    RANDOM_STATE after;
    Get_Random_State(&after);
    Set_Random_State(before);
    for (int n = 0; n < 4; ++n) {
        RANDOM_STATE now;
        Get_Random_State(&now);
        if (std::memcmp(&now, &after, sizeof now) == 0)
            return n;
        Get_Random_Number();
    }
    return -1;
}
}  // namespace

TEST(PlaybookPredicates, DefensivePlays) {
    struct Case {
        int play;
        int blitz, deep, double_team;
    } cases[] = {
        {22, 1, 2, 0},  // Cover-2 All-Out Blitz: four pass rushers and two inside rushers
        {23, 1, 3, 0},  // Cover-3 Safety Blitz: five
        {20, 0, 2, 0},  // Basic Cover-2: a four-man rush
        {24, 0, 4, 0},  // 4-Deep Zone
        {8, 0, 2, 1},   // Cover-2 Bracket
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Blitz_Play(DEFAULT_PLAYBOOK, c.play), c.blitz) << c.play;
        EXPECT_EQ(Count_Deep_Zone_Defenders(DEFAULT_PLAYBOOK, c.play), c.deep) << c.play;
        EXPECT_EQ(Has_Double_Team_Role(DEFAULT_PLAYBOOK, c.play), c.double_team) << c.play;
    }
}

TEST(PlaybookPredicates, OffensivePlays) {
    struct Case {
        int play;
        int screen, trick, reverse, lead_block, play_action, read_option;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0},   // Pro 21 Dive
        {1, 0, 0, 0, 1, 0, 0},   // Pro 20 Blast
        {20, 0, 0, 0, 0, 0, 0},  // Pro 262 Hover: its carrier runs a slant
        {21, 1, 0, 0, 1, 0, 0},  // Pro 9-9-Screen
        {25, 1, 0, 0, 0, 0, 0},  // Ace 508 H-Bench
        {24, 0, 0, 0, 0, 1, 0},  // Gun 101 Play Action: no "Read" or "Option" in the name
        {51, 0, 0, 0, 0, 0, 0},  // Bootleg Option: "Option" but no fake
        {52, 0, 0, 1, 0, 1, 0},  // Pro 48 End Around
        {60, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Screen_Pass_Play(DEFAULT_PLAYBOOK, c.play), c.screen) << c.play;
        EXPECT_EQ(Is_Trick_Pass_Play(DEFAULT_PLAYBOOK, c.play), c.trick) << c.play;
        EXPECT_EQ(Is_Reverse_Play(DEFAULT_PLAYBOOK, c.play), c.reverse) << c.play;
        EXPECT_EQ(Play_Has_Lead_Block(DEFAULT_PLAYBOOK, c.play), c.lead_block) << c.play;
        EXPECT_EQ(Play_Has_Play_Action(DEFAULT_PLAYBOOK, c.play), c.play_action) << c.play;
        EXPECT_EQ(Is_Read_Option_Play(DEFAULT_PLAYBOOK, c.play), c.read_option) << c.play;
    }
}

TEST(PlaybookPredicates, TrickPassesAndReadOptionsOfATeamsOwnPlays) {
    Set_Up_Player_League(1);
    OFFENSIVE_PLAY& play = Get_Offensive_Playbook(0)->plays[0];
    play = *Get_Default_Offensive_Play(36);  // a curl, no screen route
    play.type = PLAY_FLEA_FLICKER;
    EXPECT_EQ(Is_Screen_Pass_Play(0, 0), 1) << "a flea flicker counts as a screen whatever its routes";
    std::strcpy(play.name, "Pistol Read Keep");
    play.routes[2] = ROUTE_PLAY_ACTION;
    EXPECT_EQ(Is_Read_Option_Play(0, 0), 1);
    std::strcpy(play.name, "Pistol read keep");
    EXPECT_EQ(Is_Read_Option_Play(0, 0), 0) << "case counts";
    Logged_Lines log;
    EXPECT_EQ(Is_Screen_Pass_Play(DEFAULT_PLAYBOOK, 4), 0) << "the quarterback carries: no primary receiver";
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid nReceiver in Get_Offensive_Play_Route(-1, 4, [-1])"});
}

TEST(PlaybookPredicates, PassRusherAndBlocker) {
    Seed_Random_Number(4);
    GAME_STRUCTURE game = Make_Snap(31, 29, 3, 36);  // Pro 852 against Deep Prevent
    std::set<int> rushers, blockers;
    for (int n = 0; n < 40; ++n) {
        RANDOM_STATE before;
        Get_Random_State(&before);
        rushers.insert(Pick_Random_Pass_Rusher(&game));
        EXPECT_EQ(Draws_Taken(before), 1);
        blockers.insert(Pick_Random_Pass_Blocker(&game));
    }
    EXPECT_EQ(rushers, (std::set<int>{20, 21, 22})) << "the three rushing linemen";
    EXPECT_EQ(blockers, (std::set<int>{1, 2})) << "the two backs in pass protection, from either end";
    game.current_play.defensive_play = 24;
    Get_Defensive_Playbook(0)->plays[24].roles[0] = 9;
    Get_Defensive_Playbook(0)->plays[24].roles[1] = 9;
    Get_Defensive_Playbook(0)->plays[24].roles[2] = 9;
    EXPECT_EQ(Pick_Random_Pass_Rusher(&game), NO_PLAYER) << "every slot tried";
    game.current_play.offensive_play = 0;
    EXPECT_EQ(Pick_Random_Pass_Blocker(&game), NO_PLAYER);
}

// The shotgun back fakes from x -3.4; of the Cover-2 defenders in zones and man coverage
// the left safety (x -4) stands nearest.
TEST(PlaybookPredicates, PlayActionReceiverAndDefender) {
    GAME_STRUCTURE game = Make_Snap(24, 20, 9, 22);
    EXPECT_EQ(Find_Play_Action_Receiver(&game), 1);
    RANDOM_STATE before;
    Get_Random_State(&before);
    EXPECT_EQ(Find_Play_Action_Defender(&game), 20 + 9);
    EXPECT_EQ(Draws_Taken(before), 0);
    // Only rushers and a double team: nobody bites.
    DEFENSIVE_PLAY& rush = Get_Defensive_Playbook(0)->plays[20];
    for (int slot = 0; slot < 11; ++slot)
        rush.roles[slot] = slot == 5 ? ROLE_DOUBLE_TEAM : 0;
    EXPECT_EQ(Find_Play_Action_Defender(&game), NO_PLAYER);
    game.current_play.offensive_play = 36;
    EXPECT_EQ(Find_Play_Action_Receiver(&game), NO_PLAYER);
    EXPECT_EQ(Find_Play_Action_Defender(&game), NO_PLAYER);
}
