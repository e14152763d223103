// A club whose kickers are all hurt signs one from the free agents the first time its offense
// weighs a field goal, in the middle of the game. He joins behind the club's kicking unit,
// which here stands at the head of the roster, so every other player of the club moves down
// a slot while the game goes on. Watched or not, the box score (each player's game line,
// found by his identifier), the game record's places and the season agree for every player.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/box_score_html.h"
#include "engine/game_driver.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/team.h"
#include "league/universe.h"
#include "tests/support/game_league.h"

namespace {
constexpr int WEEK = 1;
constexpr int HOME = 2;
constexpr int VISITOR = 3;
constexpr int SEED = 11;

// What a game line's counters add up, by the player's category.
struct Counter_Codes {
    int category;
    int counter;
    std::vector<int> codes;
};
const Counter_Codes COUNTERS[] = {
    {CATEGORY_PASSER, 0, {SEASON_STAT_PASS_ATTEMPTS}},
    {CATEGORY_PASSER, 1, {SEASON_STAT_COMPLETIONS}},
    {CATEGORY_PASSER, 2, {SEASON_STAT_PASSING_YARDS}},
    {CATEGORY_SKILL, 0, {SEASON_STAT_RUSHES}},
    {CATEGORY_SKILL, 1, {SEASON_STAT_RUSHING_YARDS}},
    {CATEGORY_SKILL, 2, {SEASON_STAT_RECEPTIONS}},
    {CATEGORY_SKILL, 3, {SEASON_STAT_RECEIVING_YARDS}},
    {CATEGORY_DEFENDER, 0, {SEASON_STAT_SACKS}},
    {CATEGORY_DEFENDER, 1, {SEASON_STAT_INTERCEPTIONS}},
    {CATEGORY_DEFENDER, 2, {SEASON_STAT_SOLO_TACKLES}},
    {CATEGORY_DEFENDER, 3, {SEASON_STAT_ASSISTED_TACKLES}},
    {CATEGORY_KICKER, 0, {SEASON_STAT_PAT_ATTEMPTS}},
    {CATEGORY_KICKER, 2,
     {SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_2,
      SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_3, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4}},
    {CATEGORY_KICKER, 3,
     {SEASON_STAT_FIELD_GOALS_MADE_BAND_1, SEASON_STAT_FIELD_GOALS_MADE_BAND_2, SEASON_STAT_FIELD_GOALS_MADE_BAND_3,
      SEASON_STAT_FIELD_GOALS_MADE_BAND_4}},
};

int Season_Stat(TNUM team, INDEX slot, int code) {
    return Get_Player_Stat(team, slot, SEASON_CURRENT, code);
}

// The players of a team by identifier: slot and this season's figures.
struct Seen {
    int team, slot;
    std::map<int, int> season;
};
void Note_Players(int team, std::map<int, Seen>* seen) {
    TNUM t = static_cast<TNUM>(team);
    for (int s = 0; s < Get_Number_Of_Players(t); ++s) {
        INDEX slot = static_cast<INDEX>(s);
        Seen& player = (*seen)[Get_Player_ID(t, slot)];
        player = Seen{team, s, {}};
        for (const Counter_Codes& c : COUNTERS)
            for (int code : c.codes)
                player.season[code] = Season_Stat(t, slot, code);
    }
}

// The kicking unit first: the club's kickers and punters to the head of its roster.
void Put_Kicking_Unit_First(TNUM team) {
    int head = 0;
    for (int s = 0; s < Get_Number_Of_Players(team); ++s) {
        int position = Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_POSITION);
        if (position != POS_K && position != POS_P)
            continue;
        for (int k = s; k > head; --k)
            Swap_Players(team, static_cast<INDEX>(k), team, static_cast<INDEX>(k - 1));
        ++head;
    }
}

// Every kicker of the club out for the season; the kickers of a club not in the game go to
// the free agents, so that there are some to sign.
void Hurt_Kickers(TNUM team, TNUM other) {
    for (int s = 0; s < Get_Number_Of_Players(team); ++s)
        if (Get_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_POSITION) == POS_K)
            Set_Player_Vital_Stat(team, static_cast<INDEX>(s), VITAL_WEEKS_OUT, 20);
    for (int s = Get_Number_Of_Players(other) - 1; s >= 0; --s)
        if (Get_Player_Vital_Stat(other, static_cast<INDEX>(s), VITAL_POSITION) == POS_K) {
            Set_Player_Vital_Stat(other, static_cast<INDEX>(s), VITAL_WEEKS_OUT, 0);
            Release_Player_To_Free_Agents(other, s);
        }
    Set_Universe_Stat(UNIVERSE_STAT_SALARY_CAP, 0);
}
}  // namespace

TEST(MidGameSigning, BoxScoreGameLinesAndSeasonAgree) {
    for (bool watched : {false, true}) {
        std::string what = watched ? "watched" : "unwatched";
        Set_Up_Game_League(SEED, WEEK);
        Put_Kicking_Unit_First(HOME);
        Hurt_Kickers(HOME, 5);
        if (watched) {
            Set_Calendar_PBP_Flag(HOME, WEEK, 1);
            Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 1);
            Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 1);
        }
        std::map<int, Seen> before;
        for (int team : {HOME, VISITOR, static_cast<int>(FREE_AGENT_TEAM)})
            Note_Players(team, &before);
        int home_players = Get_Number_Of_Players(HOME);

        GAME_STRUCTURE* game = Get_Game_Record(0);
        ASSERT_EQ(Play_Game(HOME, VISITOR, WEEK, game), 1) << what;

        // The premise: a free agent kicker joined during the game and the club's players
        // behind the kicking unit moved down a slot.
        ASSERT_EQ(Get_Number_Of_Players(HOME), home_players + 1) << what;
        int signed_kicker = 0, moved = 0;
        for (int s = 0; s < Get_Number_Of_Players(HOME); ++s) {
            int id = Get_Player_ID(HOME, static_cast<INDEX>(s));
            const Seen& was = before[id];
            if (was.team == FREE_AGENT_TEAM && Get_Player_Vital_Stat(HOME, static_cast<INDEX>(s), VITAL_POSITION) == POS_K)
                signed_kicker = id;
            moved += was.team == HOME && was.slot != s;
        }
        ASSERT_NE(signed_kicker, 0) << what;
        EXPECT_GT(moved, 40) << what;

        int compared = 0, credited = 0;
        for (int side = 0; side < 2; ++side) {
            TNUM team = side == 1 ? game->home : game->visitor;
            for (int s = 0; s < Get_Number_Of_Players(team) && s < GAME_ROSTER_PLACES; ++s) {
                INDEX slot = static_cast<INDEX>(s);
                int id = Get_Player_ID(team, slot);
                EXPECT_EQ(game->player_ids[side][s], id) << what << ": place " << s << " names the player in the slot";
                int category = Get_Player_Category(team, slot);
                for (const Counter_Codes& c : COUNTERS) {
                    if (c.category != category)
                        continue;
                    int season = 0;
                    for (int code : c.codes)
                        season += Season_Stat(team, slot, code) - before[id].season[code];
                    int box = Get_Game_Player_Stat(game, side, s, category, c.counter);
                    EXPECT_EQ(box, season) << what << ": player " << id << " category " << category << " counter "
                                           << c.counter;
                    EXPECT_EQ(game->player_lines[side][s][c.counter], season) << what << ": place " << s;
                    ++compared;
                    credited += season != 0;
                }
            }
        }
        EXPECT_GT(credited, 40) << what << ": the game credited its players";
        int kicks = 0;
        for (int side = 0; side < 2; ++side)
            for (int place = 0; place < GAME_ROSTER_PLACES; ++place)
                if (game->player_ids[side][place] == signed_kicker)
                    kicks += game->player_lines[side][place][0] + game->player_lines[side][place][2];
        EXPECT_GT(kicks, 0) << what << ": the new kicker's kicks are under his name";
        EXPECT_GT(compared, 0);
    }
}
