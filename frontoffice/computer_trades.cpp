/*
 * Builds trades from randomly drawn players and carries them out between computer teams when both
 * score them high enough. Run_Computer_Trades picks two teams and sends one TRADE_OFFER through
 * the building steps and the final check, while Make_Counter_Offer and the two Improve functions
 * start from an offer that already exists. Scoring is done for team B, so team A is scored by
 * swapping the sides for a moment. The weight tables are shared between draws: a player struck out
 * with weight 0 stays out for the later draws from the same table.
 */
#include "frontoffice/computer_trades.h"

#include <cmath>
#include <cstdlib>

#include "frontoffice/depth_chart.h"
#include "frontoffice/implement_trade.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "frontoffice/trade_evaluation.h"
#include "frontoffice/trade_values.h"
#include "frontoffice/trading_rules.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "players/college_draft.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "season/season_driver.h"

namespace {

constexpr int COMPUTER_TRADE_SCORE = 1200;
// The score from which B takes an offer. The entry checks let 1000 itself pass, while
// Least_Accepted_Offer wants more than 1000.
constexpr int ACCEPTED = 1000;
// A draw of a player already listed leaves his weight alone, so without this limit the loop might
// not end.
constexpr int PLACEMENT_TRIES = 5;
// A failed call may have struck out just one player, so the counter-offer asks many times before
// giving up.
constexpr int COUNTER_OFFER_TRIES = 1000;

int trades_carried_out = 0;

int Players_Of(int team) { return Get_Number_Of_Players(static_cast<TNUM>(team)); }

// The listed players of a side (codes below the team's player count), in list order.
int Side_Players(const TRADE_OFFER* offer, int side, int slots[TRADE_ITEMS_PER_SIDE]) {
    TNUM team = Get_Trade_Side_Team(offer, side);
    int players = Players_Of(team);
    int n = 0;
    // The list ends at its first empty entry. Codes from the player count upward are draft picks
    // and are passed over: with 53 players, 52 is a player and 53 the first pick.
    for (int k = 0; k < TRADE_ITEMS_PER_SIDE && offer->items[side][k] != TRADE_ITEM_EMPTY; ++k)
        if (offer->items[side][k] >= 0 && offer->items[side][k] < players)
            slots[n++] = offer->items[side][k];
    return n;
}

bool Is_Listed(const TRADE_OFFER* offer, int side, int code) {
    for (int k = 0; k < TRADE_ITEMS_PER_SIDE && offer->items[side][k] != TRADE_ITEM_EMPTY; ++k)
        if (offer->items[side][k] == code)
            return true;
    return false;
}

int Truncated_Overall(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    float overall = Get_Position_Overall_Regenerated(team, slot, position);
    return static_cast<int>(overall);
}

int Generic_Rating_Value(int rating) { return Get_Rating_Value(NO_TEAM, NO_PLAYER, static_cast<float>(rating)); }

// Both scores of an offer: B's with B's needs, then A's with A's on the swapped record.
void Score_Both(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45], int* score_a, int* score_b) {
    *score_b = Evaluate_Trade_Offer_As_Computer(offer, needs_b);
    // The evaluator judges for team B, so A takes that place for one call. The second swap must
    // follow, because the callers go on using the sides as they were.
    Swap_Trade_Offer_Sides(offer);
    *score_a = Evaluate_Trade_Offer_As_Computer(offer, needs_a);
    Swap_Trade_Offer_Sides(offer);
}

// The checks both measures make first; 0 when the scores are to be taken.
int Balance_Refusal(const TRADE_OFFER* offer) {
    if (!Is_Valid_Trade_Offer(offer))
        return TRADE_BALANCE_MARKER;
    if (!Check_Trade_Legality(offer, nullptr))
        return TRADE_BALANCE_ILLEGAL;
    return 0;
}

using Balance_Measure = int (*)(TRADE_OFFER*, const int*, const int*, int*);

// Each round tries one addition and keeps it only when the measure strictly rises. The draws are
// random, so one failure does not show that nobody would help: it takes three in a row to stop,
// and a success starts the count again.
void Grow_Offer(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45], int matrix_a[100],
                int matrix_b[100], Balance_Measure measure) {
    // Stays 0 when the measure refuses the offer before scoring it; the next addition is then one
    // of A's players for B.
    int less_a = 0;
    int v = measure(offer, needs_a, needs_b, &less_a);
    int failures = 0;
    while (failures < 3) {
        // The addition has to be in the offer to be measured, so a copy is kept to undo it.
        // Weights set to 0 on the way are not restored.
        TRADE_OFFER saved = *offer;
        // The less satisfied team gets one more player of the other.
        int added = less_a ? Add_Weighted_Trade_Item(offer, TRADE_SIDE_A, matrix_b)
                           : Add_Weighted_Trade_Item(offer, TRADE_SIDE_B, matrix_a);
        int next_less_a = 0;
        int next = added ? measure(offer, needs_a, needs_b, &next_less_a) : v;
        if (added && next > v) {
            v = next;
            less_a = next_less_a;
            failures = 0;
        } else {
            *offer = saved;
            ++failures;
        }
    }
}

}  // namespace

// The cash changes sign because the teams change letters: 500 becomes -500 and the same team still
// pays.
void Swap_Trade_Offer_Sides(TRADE_OFFER* offer) {
    TNUM team = offer->team_a;
    offer->team_a = offer->team_b;
    offer->team_b = team;
    for (int k = 0; k < TRADE_ITEMS_PER_SIDE; ++k) {
        int8_t item = offer->items[TRADE_SIDE_A][k];
        offer->items[TRADE_SIDE_A][k] = offer->items[TRADE_SIDE_B][k];
        offer->items[TRADE_SIDE_B][k] = item;
    }
    // INT32_MIN has no opposite: it stays the largest payment the other way.
    offer->cash = offer->cash == INT32_MIN ? INT32_MAX : -offer->cash;
}

// Adds up what the players are worth, the best in full and each other one at a fifth, then turns
// the sum back into a rating. A crowd of ordinary players therefore does not count like a star.
int Get_Trade_Side_Rating(const TRADE_OFFER* offer, int side) {
    int slots[TRADE_ITEMS_PER_SIDE];
    int n = Side_Players(offer, side, slots);
    if (n == 0)
        return 30;
    TNUM team = Get_Trade_Side_Team(offer, side);
    int r[TRADE_ITEMS_PER_SIDE];
    int best = 0;
    for (int k = 0; k < n; ++k) {
        INDEX slot = static_cast<INDEX>(slots[k]);
        int overall = Truncated_Overall(team, slot);
        r[k] = (overall + static_cast<int>(Get_Player_Potential(team, slot))) / 2;
        if (r[k] > r[best])
            best = k;
    }
    int sum = Get_Rating_Value(team, static_cast<INDEX>(slots[best]), static_cast<float>(r[best]));
    for (int k = 0; k < n; ++k)
        if (k != best)
            sum += Get_Rating_Value(team, static_cast<INDEX>(slots[k]), static_cast<float>(r[k])) / 5;
    double level;
    // Two curves that meet at 65. A sum of 100 gives 30 + sqrt(400) = 50, and 1806 gives 65 +
    // sqrt(100) = 75. A negative sum falls below 30 by the same root: -100 gives 10.
    if (sum >= 306.25) {
        double a = (sum - 306) / 15.0;
        level = 65.0 + (a < 0 ? -std::sqrt(-a) : std::sqrt(a));
    } else {
        double a = 4.0 * sum;
        level = 30.0 + (a < 0 ? -std::sqrt(-a) : std::sqrt(a));
    }
    return static_cast<int>(level);
}

// A weight is how far Y's need for the player exceeds X's, in thousandths, cut down when X is thin
// at his position or his worth is out of line with the given rating. Slots without a usable player
// get 0, so out is always filled.
void Build_Trade_Value_Matrix(int x, int y, const int needs_x[45], const int needs_y[45], int rating, int out[100]) {
    int f = Generic_Rating_Value(rating);
    int e = Generic_Rating_Value(70);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        out[s] = 0;
        TNUM team = static_cast<TNUM>(x);
        INDEX slot = static_cast<INDEX>(s);
        if (!Is_Valid_Team(x) || !Is_Valid_Team(y) || !Is_Valid_Player(team, slot))
            continue;
        int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
        if (position < 0 || position >= NUMBER_OF_POSITIONS)
            continue;
        // The need tables hold 15 positions for each role. A player's role can differ between the
        // two teams, so each index is worked out for its own team.
        int w_y = needs_y[Get_Player_Role_For_Team(static_cast<TNUM>(y), team, slot) * 15 + position];
        int w_x = needs_x[Get_Player_Role_For_Team(team, team, slot) * 15 + position];
        int weight = 0;
        // A need of 1400 or more at X keeps the player out of the trade; a need of 0 could not be
        // divided by.
        if (w_x > 0 && w_x < 1400) {
            // Half up: the needs are positive.
            int64_t ratio = (int64_t{w_y} * 1000 * 2 + w_x) / (2 * int64_t{w_x});
            // Needs of 900 at Y and 600 at X give a ratio of 1500 and a weight of 500. Equal needs
            // give 1000 and no weight.
            weight = ratio > 1000 ? static_cast<int>(ratio - 1000) : 0;
        }
        int count = Count_Team_Position_Players(team, position);
        if (count <= POSITION_STARTERS[position])
            weight = 0;
        else if (count <= POSITION_MINIMUM_COUNT[position])
            weight /= 3;
        int overall = Truncated_Overall(team, slot);
        // Players worth between half of f and f keep their weight. With f = 400 that is 200 to
        // 400; 100 to 199 and 401 to 400 + e keep a third, and anything outside gets 0.
        int g = Generic_Rating_Value((overall + static_cast<int>(Get_Player_Potential(team, slot)) + 1) / 2);
        if (g > f + e)
            weight = 0;
        else if (g > f)
            weight /= 3;
        else if (g < f / 4)
            weight = 0;
        else if (g < f / 2)
            weight /= 3;
        out[s] = weight;
    }
}

// The weights must not be negative. One of 0 is never picked, because it does not move the running
// sum past x.
int Choose_Weighted_Random(const int weights[100]) {
    int64_t total = 0;
    for (int k = 0; k < PLAYERS_PER_TEAM; ++k)
        total += weights[k];
    if (total <= 0)
        return -1;
    // With weights 0, 300 and 100 and a random fraction of 0.75, x is 300. The running sums 0, 300
    // and 400 first exceed it at index 2.
    int64_t x = static_cast<int64_t>(static_cast<double>(Get_Random_Number()) / 4294967296.0 * static_cast<double>(total));
    int64_t sum = 0;
    for (int k = 0; k < PLAYERS_PER_TEAM; ++k) {
        sum += weights[k];
        if (sum > x)
            return k;
    }
    return -1;
}

// Side s receives, so the player comes from the other side's team and is listed there. A result of
// 0 does not mean that nobody is left: an illegal choice ends the call at once, even with tries
// remaining.
int Add_Weighted_Trade_Item(TRADE_OFFER* offer, int s, int weights[100]) {
    int t = 1 - s;
    TNUM team = Get_Trade_Side_Team(offer, t);
    for (int attempt = 0; attempt < PLACEMENT_TRIES; ++attempt) {
        int slot = Choose_Weighted_Random(weights);
        if (slot < 0)
            return 0;
        int count = Count_Trade_Items(offer, t);
        // Neither case changes a weight; it only uses up a try. A full side uses up all five.
        if (Is_Listed(offer, t, slot) || count >= TRADE_ITEMS_PER_SIDE)
            continue;
        int position = Get_Player_Vital_Stat(team, static_cast<INDEX>(slot), VITAL_POSITION);
        int listed[TRADE_ITEMS_PER_SIDE];
        int n = Side_Players(offer, t, listed);
        bool same_position = false;
        for (int k = 0; k < n; ++k)
            if (Get_Player_Vital_Stat(team, static_cast<INDEX>(listed[k]), VITAL_POSITION) == position)
                same_position = true;
        if (same_position) {
            weights[slot] = 0;
            continue;
        }
        TRADE_OFFER saved = *offer;
        // Goes in right after the last item, since readers of the list stop at the first empty
        // entry. Slots are below 100 and fit an int8_t.
        offer->items[t][count] = static_cast<int8_t>(slot);
        if (Check_Trade_Legality(offer, nullptr))
            return 1;
        weights[slot] = 0;
        *offer = saved;
        return 0;
    }
    return 0;
}

int Get_Trade_Balance_Product(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45], int* less_satisfied_a) {
    if (int refusal = Balance_Refusal(offer))
        return refusal;
    int a, b;
    Score_Both(offer, needs_a, needs_b, &a, &b);
    // Set before negative scores are turned away, so Grow_Offer knows which team to please even
    // when the result is the marker. On a tie it is A.
    if (less_satisfied_a)
        *less_satisfied_a = b >= a;
    if (a < 0 || b < 0)
        return TRADE_BALANCE_MARKER;
    // Ranks two zero scores below an offer where only one is 0, whose product is 0.
    if (a == 0 && b == 0)
        return -1;
    // Scores of 1200 and 1100 give 1320. Two scores of 50000 would already overflow 32 bits before
    // the division.
    int64_t product = int64_t{b} * a / 1000;
    return product > INT32_MAX ? INT32_MAX : static_cast<int>(product);
}

int Get_Trade_Balance_Gap(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45], int* less_satisfied_a) {
    if (int refusal = Balance_Refusal(offer))
        return refusal;
    int a, b;
    Score_Both(offer, needs_a, needs_b, &a, &b);
    if (less_satisfied_a)
        *less_satisfied_a = b >= a;
    if (a < 0 || b < 0)
        return TRADE_BALANCE_MARKER;
    // Scores of 1200 and 1100 give -100; equal scores give 0, the best possible result.
    int64_t gap = std::llabs(int64_t{a} - b);
    return gap > INT32_MAX ? TRADE_BALANCE_MARKER : static_cast<int>(-gap);
}

void Build_Computer_Trade(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45]) {
    int matrix_a[PLAYERS_PER_TEAM];
    int matrix_b[PLAYERS_PER_TEAM];
    // Both ratings come from the offer as it arrives and are not taken again as it grows. Each
    // team's players are held against the rating of the other side.
    Build_Trade_Value_Matrix(offer->team_a, offer->team_b, needs_a, needs_b,
                             Get_Trade_Side_Rating(offer, TRADE_SIDE_B), matrix_a);
    Build_Trade_Value_Matrix(offer->team_b, offer->team_a, needs_b, needs_a,
                             Get_Trade_Side_Rating(offer, TRADE_SIDE_A), matrix_b);
    // The product goes first and favours offers both teams score highly. The gap pass then starts
    // from that offer with its own first value, so it may give up some product for balance.
    Grow_Offer(offer, needs_a, needs_b, matrix_a, matrix_b, Get_Trade_Balance_Product);
    Grow_Offer(offer, needs_a, needs_b, matrix_a, matrix_b, Get_Trade_Balance_Gap);
}

int Count_Team_Picks_All_Drafts(int team) {
    College_Draft_In_Progress();
    int draft, round, issuer;
    int n = 0;
    while (Get_Nth_Draft_Pick(team, n, &draft, &round, &issuer))
        ++n;
    return n;
}

namespace {
// The least generous accepted trial of a search: the offer B would still take that leaves
// it the least above the mark.
struct Least_Accepted_Offer {
    TRADE_OFFER best{};
    int lowest = 0;
    bool found = false;
    void Consider(const TRADE_OFFER& trial, int score) {
        // Trials of 1250, 990 and 1040 leave 1040, since 990 is not accepted. Between equal scores
        // the earlier trial stays.
        if (score > ACCEPTED && (!found || score < lowest)) {
            found = true;
            lowest = score;
            best = trial;
        }
    }
    // Replaces the offer when the search found one scoring below the first score s0.
    int Apply(TRADE_OFFER* offer, int s0) const {
        // A trial equal to the original offer scores s0, so the strict comparison keeps it from
        // being reported as a change.
        if (!found || lowest >= s0)
            return 0;
        *offer = best;
        return 1;
    }
};
}  // namespace

int Improve_Trade_Offer_With_Picks(TRADE_OFFER* offer, const int needs_b[45]) {
    int s0 = Evaluate_Trade_Offer_As_Computer(offer, needs_b);
    if (s0 < ACCEPTED)
        return 0;
    int players = Players_Of(offer->team_b);
    int picks = Count_Team_Picks_All_Drafts(offer->team_b);
    Least_Accepted_Offer search;
    // When i equals j the second code is already listed, so the trial holds one pick. Twelve picks
    // make 78 trials.
    for (int i = 0; i < picks; ++i)
        for (int j = i; j < picks; ++j) {
            TRADE_OFFER trial = *offer;
            for (int code : {players + i, players + j}) {
                // Item entries are int8_t, so a code above 127 cannot be stored and is left out of
                // the trial.
                if (code > INT8_MAX)
                    continue;
                int count = Count_Trade_Items(&trial, TRADE_SIDE_B);
                if (!Is_Listed(&trial, TRADE_SIDE_B, code) && count < TRADE_ITEMS_PER_SIDE)
                    trial.items[TRADE_SIDE_B][count] = static_cast<int8_t>(code);
            }
            search.Consider(trial, Evaluate_Trade_Offer_As_Computer(&trial, needs_b));
        }
    return search.Apply(offer, s0);
}

int Improve_Trade_Offer_With_Cash(TRADE_OFFER* offer, const int needs_b[45]) {
    int s0 = Evaluate_Trade_Offer_As_Computer(offer, needs_b);
    if (s0 < ACCEPTED)
        return 0;
    int64_t step = int64_t{Get_Money_Step(Get_Universe_Stat(UNIVERSE_STAT_INFLATION))} * 1000;
    int64_t limit = Get_Team_Financial_Stat(offer->team_b, FINANCE_CASH) / 2;
    TRADE_OFFER trial = *offer;
    Least_Accepted_Offer search;
    // Negative cash is B's payment to A. A step of 500000 and a limit of 2000000 try 0, -500000,
    // -1000000 and -1500000. These replace any cash already in the offer; a limit of 0 or less
    // allows no trial.
    for (int64_t cash = 0; -cash < limit && cash >= INT32_MIN; cash -= step) {
        trial.cash = static_cast<int32_t>(cash);
        search.Consider(trial, Evaluate_Trade_Offer_As_Computer(&trial, needs_b));
    }
    return search.Apply(offer, s0);
}

void Make_Counter_Offer(TRADE_OFFER* offer) {
    int needs_a[NEED_TABLE_SIZE];
    int needs_b[NEED_TABLE_SIZE];
    Get_Team_Needs(offer->team_a, needs_a);
    Get_Team_Needs(offer->team_b, needs_b);
    int matrix[PLAYERS_PER_TEAM];
    Build_Trade_Value_Matrix(offer->team_a, offer->team_b, needs_a, needs_b,
                             Get_Trade_Side_Rating(offer, TRADE_SIDE_A), matrix);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        // A value of 400 adds 10 x 20 = 200, so a player the needs gave no weight can still be
        // drawn for his worth.
        matrix[s] += 10 * Signed_Round_Sqrt(Get_Player_Value(offer->team_a, static_cast<INDEX>(s)));
        // A player worth less than nothing is never drawn: a negative weight would throw the
        // draw onto an empty slot or past the last.
        if (matrix[s] < 0)
            matrix[s] = 0;
    }
    // A counter-offer the partner cannot make leaves the offer as the user made it: the
    // players drawn on the way are no offer it would take.
    const TRADE_OFFER as_made = *offer;
    // Each round adds a player or gives up, and a side has a fixed number of entries, so the loop
    // ends.
    for (;;) {
        int added = 0;
        for (int attempt = 0; attempt < COUNTER_OFFER_TRIES && !added; ++attempt)
            added = Add_Weighted_Trade_Item(offer, TRADE_SIDE_B, matrix);
        if (!added) {
            *offer = as_made;
            Message_Box("I can't make a suitable trade out of that.", "Nope", 0);
            break;
        }
        if (Evaluate_Trade_Offer_As_Computer(offer, needs_b) >= ACCEPTED)
            break;
    }
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, offer->team_b);
}

void Run_Computer_Trades() {
    // With fewer than two computer teams the draws for a and b below would never finish.
    if (Count_Computer_Teams() < 2)
        return;
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) == 0 && week >= TRADING_DEADLINE_WEEK &&
        week != OFFSEASON_WEEK && !Season_Is_Over())
        return;
    int teams = Get_Number_Of_Teams();
    auto draw_team = [teams]() {
        int team = Get_Random_Int(teams);
        return team < teams ? team : teams - 1;
    };
    int a = draw_team();
    while (Is_Human_Team(a))
        a = draw_team();
    int b = draw_team();
    while (Is_Human_Team(b) || b == a)
        b = draw_team();
    int needs_a[NEED_TABLE_SIZE];
    int needs_b[NEED_TABLE_SIZE];
    Get_Team_Needs(static_cast<TNUM>(a), needs_a);
    Get_Team_Needs(static_cast<TNUM>(b), needs_b);
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.team_a = static_cast<TNUM>(a);
    offer.team_b = static_cast<TNUM>(b);
    Build_Computer_Trade(&offer, needs_a, needs_b);
    Carry_Out_Computer_Trade(&offer, needs_a, needs_b);
}

int Carry_Out_Computer_Trade(TRADE_OFFER* offer, const int needs_a[45], const int needs_b[45]) {
    int score_a, score_b;
    // Growing the offer yields only a combined number, so each team's own score is taken again
    // here.
    Score_Both(offer, needs_a, needs_b, &score_a, &score_b);
    // Implement_Trade stands last, so it runs only when both scores have passed; a score of
    // exactly 1200 does not.
    if (score_a <= COMPUTER_TRADE_SCORE || score_b <= COMPUTER_TRADE_SCORE || !Implement_Trade(offer))
        return 0;
    ++trades_carried_out;
    return 1;
}

int Get_Computer_Trade_Count() { return trades_carried_out; }
void Clear_Computer_Trade_Count() { trades_carried_out = 0; }
