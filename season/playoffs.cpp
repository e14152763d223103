// The playoffs. A seed placed in a later round's slot waits there, so the position table
// pairs the seeds so that each round is full. The second round is seeded anew, so that a
// conference's best remaining team meets its weakest. A tied playoff game advances the
// visitor.
#include "season/playoffs.h"

#include <initializer_list>

#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"

namespace {
constexpr int SHORT_TITLE_GAME = 9;
constexpr int FIRST_ROUND_SLOT[4] = {0, 16, 24, 28};
constexpr int ROUND_PAIRS[4] = {8, 4, 2, 1};

// Slots of seeds 1..n of conference 0; conference 1 has the same layout on its own half
// of each round (the row for three seeds is our own: seed 1 waits for the winner of
// seeds 2 and 3, so every seed has a way to the conference title).
constexpr int SEED_SLOTS[MAX_CONFERENCE_SEEDS + 1][2][MAX_CONFERENCE_SEEDS] = {
    {},
    {{28}, {29}},
    {{24, 25}, {26, 27}},
    {{25, 16, 17}, {27, 20, 21}},
    {{17, 19, 18, 16}, {21, 23, 22, 20}},
    {{17, 19, 18, 1, 0}, {21, 23, 22, 9, 8}},
    {{17, 19, 5, 1, 0, 4}, {21, 23, 13, 9, 8, 12}},
    {{19, 3, 5, 1, 0, 4, 2}, {23, 11, 13, 9, 8, 12, 10}},
    {{7, 3, 5, 1, 0, 4, 2, 6}, {15, 11, 13, 9, 8, 12, 10, 14}},
};

int Title_Game_Switch() {
    return Get_Universe_Short(SHORT_TITLE_GAME);
}

// The highest-keyed team of the candidates not yet seeded; ties keep the first.
int Best_Unseeded(const int* candidates, int count, const bool* seeded) {
    int best = NO_TEAM;
    int best_value = 0;
    for (int k = 0; k < count; ++k) {
        int team = candidates[k];
        if (team == NO_TEAM || team < 0 || team >= MAX_LEAGUE_TEAMS || seeded[team])
            continue;
        int value = Get_Team_Division_Race_Value(team);
        if (best == NO_TEAM || value > best_value) {
            best = team;
            best_value = value;
        }
    }
    return best;
}

// Moves a second-round slot's team to another slot of its conference's round, and with it
// the first-round game it came out of, so every slot keeps the game its team came from:
// the bracket draws a result box from its own feeders. A waiting seed's feeders are empty.
void Move_Second_Round_Slot(int a, int b) {
    Swap_Playoff_Slots(a, b);
    int feeder_a = 2 * a - 32, feeder_b = 2 * b - 32;
    Swap_Playoff_Slots(feeder_a, feeder_b);
    Swap_Playoff_Slots(feeder_a + 1, feeder_b + 1);
}

// The seed a second-round team was given: the seed of the first-round slot it won from, or
// of the slot it waited in. A team found in neither counts as below every seed.
int Seed_Of_Second_Round_Slot(int slot, int conference) {
    int team = Get_Playoff_Team(slot);
    int feeder = 2 * slot - 32;
    int seeded_slot = Get_Playoff_Team(feeder) == team       ? feeder
                      : Get_Playoff_Team(feeder + 1) == team ? feeder + 1
                                                             : slot;
    int seeds = Get_League_Playoff_Teams(conference);
    for (int seed = 1; seed <= seeds; ++seed)
        if (Get_Playoff_Seed_Slot(seeds, conference, seed) == seeded_slot)
            return seed;
    return MAX_CONFERENCE_SEEDS + 1;
}

// The second round is seeded anew so that each conference's best remaining team meets its
// weakest, by standing key and, on equal keys, by seed. With up to six seeds the two best
// seeds wait in slots 17 and 19 (21 and 23), and this sends the weaker of the winners in
// slots 16 and 18 (20 and 22) to seed 1 in slot 17. With seven seeds seed 1 waits in slot
// 19 and with eight the winner of seeds 1 and 8 arrives there: the best team stays in its
// slot and the weakest of the other three moves in beside it.
void Reseed_Second_Round() {
    for (int conference = 0; conference < 2; ++conference) {
        int base = 16 + 4 * conference;
        int key[4];
        int seed[4];
        bool full = true;
        for (int k = 0; k < 4 && full; ++k) {
            int team = Get_Playoff_Team(base + k);
            full = team != NO_TEAM;
            if (full) {
                key[k] = Get_Playoff_Standing_Key(team);
                seed[k] = Seed_Of_Second_Round_Slot(base + k, conference);
            }
        }
        if (!full)
            continue;
        auto stronger = [&](int a, int b) { return key[a] > key[b] || (key[a] == key[b] && seed[a] < seed[b]); };
        // The waiting seeds' slots first, so that a full tie keeps the layout's seed 1.
        int best = 1;
        for (int k : {3, 0, 2})
            if (stronger(k, best))
                best = k;
        int partner = best ^ 1;
        int weakest = partner;
        for (int k = 0; k < 4; ++k)
            if (k != best && stronger(weakest, k))
                weakest = k;
        if (weakest != partner)
            Move_Second_Round_Slot(base + weakest, base + partner);
    }
}
}  // namespace

int Get_Playoff_Base_Week() {
    int first_playoff_week = Get_Season_Calendar_Value(0);
    return first_playoff_week > 2 ? first_playoff_week : 2;
}

int Get_Playoff_Seed_Slot(int seeds, int conference, int seed) {
    if (seeds < 1 || seeds > MAX_CONFERENCE_SEEDS || conference < 0 || conference > 1 || seed < 1 || seed > seeds)
        return -1;
    return SEED_SLOTS[seeds][conference][seed - 1];
}

int Get_Playoff_Round_Slot(int round, int pair) {
    if (round < 0 || round >= 4 || pair < 0 || pair >= ROUND_PAIRS[round])
        return -1;
    return FIRST_ROUND_SLOT[round] + 2 * pair;
}

int Get_Playoff_Standing_Key(int team) {
    int place = Get_Team_Division_Standing(team);
    return (place == 0 ? DIVISION_LEADER_BONUS : 0) + Get_Team_Division_Race_Value(team);
}

void Swap_Playoff_Slots(int a, int b) {
    int team = Get_Playoff_Team(a);
    int score = Get_Playoff_Score(a);
    Set_Playoff_Team(a, Get_Playoff_Team(b));
    Set_Playoff_Score(a, Get_Playoff_Score(b));
    Set_Playoff_Team(b, team);
    Set_Playoff_Score(b, score);
}

void Seed_Playoffs() {
    Finished_Results_Scope results;
    for (int slot = 0; slot < NUMBER_OF_PLAYOFF_SLOTS; ++slot) {
        Set_Playoff_Team(slot, NO_TEAM);
        Set_Playoff_Score(slot, 0);
    }
    int leagues = Get_Number_Of_Leagues();
    for (int conference = 0; conference < leagues && conference < 2; ++conference) {
        int divisions = Count_League_Divisions(conference);
        int seeds = Get_League_Playoff_Teams(conference);
        bool seeded[MAX_LEAGUE_TEAMS] = {};
        int seed_team[MAX_CONFERENCE_SEEDS];
        int count = 0;
        int leaders[4];
        for (int k = 0; k < 4; ++k) {
            leaders[k] = k < divisions ? Universe.division_standings[4 * conference + k][0] : NO_TEAM;
        }
        for (int k = 0; k < divisions && count < seeds; ++k) {
            int team = Best_Unseeded(leaders, divisions, seeded);
            if (team == NO_TEAM)
                break;
            seeded[team] = true;
            seed_team[count++] = team;
        }
        int members[MAX_LEAGUE_TEAMS];
        int teams = Count_League_Teams(conference);
        for (int k = 0; k < teams && k < MAX_LEAGUE_TEAMS; ++k)
            members[k] = Get_Nth_Team_In_Conference(conference, k);
        while (count < seeds) {
            int team = Best_Unseeded(members, teams, seeded);
            if (team == NO_TEAM)
                break;
            seeded[team] = true;
            seed_team[count++] = team;
        }
        for (int s = 0; s < count; ++s)
            Set_Playoff_Team(Get_Playoff_Seed_Slot(seeds, conference, s + 1), seed_team[s]);
    }
}

int Schedule_Playoff_Round() {
    int week = Get_Week_Index();
    int round = week - Get_Playoff_Base_Week();
    if (round < 0 || round >= 4 || (round == 3 && Title_Game_Switch() == 0))
        return 0;
    if (round == 1)
        Reseed_Second_Round();
    int games = 0;
    for (int k = 0; k < ROUND_PAIRS[round]; ++k) {
        int a = Get_Playoff_Round_Slot(round, k);
        int first = Get_Playoff_Team(a);
        int second = Get_Playoff_Team(a + 1);
        if (first == NO_TEAM || second == NO_TEAM)
            continue;
        bool second_home = Get_Playoff_Standing_Key(second) > Get_Playoff_Standing_Key(first);
        int home = second_home ? second : first;
        int visitor = second_home ? first : second;
        games += Schedule_Game(home, visitor, week, k);
    }
    return games;
}

void Record_Playoff_Result(const GAME_STRUCTURE* game) {
    if (game == nullptr)
        return;
    int visitor = game->visitor;
    int home = game->home;
    int visitor_score = game->score[0];
    int home_score = game->score[1];
    int loser = home_score < visitor_score ? home : visitor;
    int winner = home_score > visitor_score ? home : visitor;
    int loser_slot = Find_Playoff_Slot(loser);
    if (loser_slot >= 0)
        Set_Playoff_Score(loser_slot, loser == home ? home_score : visitor_score);
    int slot = Find_Playoff_Slot(winner);
    if (slot < 0)
        return;
    Set_Playoff_Score(slot, winner == home ? home_score : visitor_score);
    int next = 16 + slot / 2;
    if (next >= NUMBER_OF_PLAYOFF_SLOTS)
        return;
    Set_Playoff_Team(next, winner);
    if (next == CHAMPION_SLOT)
        for (int player = 0; player < PLAYERS_PER_TEAM; ++player) {
            PLAYER_STRUCTURE& record = Universe.teams[winner].players[player];
            if (record.titles < 255)
                ++record.titles;
        }
}
