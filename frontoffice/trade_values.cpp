// Trade values. Every product and quotient rounds as Round_Mul_Div does unless it says it
// truncates. A player's contract weighs on his value as the cap-scaled salary above one
// million dollars spread over the years left; an old player, an injured one and (on a
// human-run team) one whose contract is about to end or who was signed only weeks ago are
// worth less. Picks are worth a table value by round and place, less each year ahead.
#include "frontoffice/trade_values.h"

#include <algorithm>
#include <cstdint>

#include "frontoffice/depth_chart.h"
#include "frontoffice/team_needs.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "players/college_draft.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "season/season_driver.h"

namespace {
// By age - 20, clamped to 0..24.
constexpr int AGE_PERCENT[25] = {150, 145, 140, 135, 130, 125, 120, 115, 110, 105, 100, 95, 90,
                                 85,  80,  75,  70,  65,  60,  55,  50,  40,  30,  20,  10};
// Added after the percentage at the same index: a value of 1000 at age 23 becomes 1350 + 100 =
// 1450. From 27 on nothing is added.
constexpr int AGE_BONUS[25] = {150, 150, 125, 100, 75, 50, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The value of a round's first pick and of the pick at its middle; the pick after the last
// round is worth 2.
constexpr int PICK_FIRST[8] = {3000, 580, 265, 112, 43, 27, 14, 2};
// One entry fewer than PICK_FIRST, because the second half of the last round runs down to
// PICK_FIRST[7].
constexpr int PICK_MIDDLE[7] = {975, 415, 187, 67, 33, 21, 8};
constexpr int UNIT_SIZE[3] = {11, 11, 2};
constexpr int MINIMUM_OVERALL = 25;

// Sums are built in 64 bits and held to the int range here, so an extreme salary or total
// saturates instead of wrapping to the other sign.
int Clamp_To_Int(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int Position(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}

bool Is_Position(int position) {
    return position >= 0 && position < NUMBER_OF_POSITIONS;
}

// The cap-scaled salary above one million dollars, spread over the years left (truncated).
int64_t Contract_Burden(TNUM team, INDEX slot, int years) {
    // In thousands: a scaled salary of 5000 with 3 years left gives 4000 x 3 / 4 = 3000, and with
    // 1 year 2000. Callers pass at least 1 year, which keeps the divisor above zero.
    int64_t above = std::max(0, Scale_To_League_Cap(Get_Player_Vital_Stat(team, slot, VITAL_SALARY)) - 1000);
    return above * years / (years + 1);
}

int Contract_Years(TNUM team, INDEX slot) {
    return std::max(1, Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT));
}

// The overall at his position; a player below 25 gets new ratings first (with draws).
float Overall_Regenerated(TNUM team, INDEX slot) {
    int position = Position(team, slot);
    float overall = Get_Position_Overall_Rating(team, slot, position);
    if (overall < MINIMUM_OVERALL) {
        // This rewrites the player's record, so callers must take any figure that depends on his
        // ratings after this call. The new overall is returned as it comes, without a second check
        // against the minimum.
        Generate_Player_Ratings(team, slot);
        overall = Get_Position_Overall_Rating(team, slot, position);
    }
    return overall;
}

void Refresh_Draft_Order() {
    // During the draft and in the offseason week the order is set outright; at other times a pick
    // can only be priced by a projection.
    if (College_Draft_In_Progress() || Get_Week_Index() == OFFSEASON_WEEK)
        Set_Draft_Order();
    else
        Project_Draft_Order();
}

int Need_Weight(const int needs[45], int kind, int position) {
    return needs[kind * NUMBER_OF_POSITIONS + position];
}
}  // namespace

void Init_Trade_Offer(TRADE_OFFER* offer) {
    offer->team_a = NO_TEAM;
    offer->team_b = NO_TEAM;
    offer->completed = 0;
    // Clearing leaves the teams and the completed flag alone, which is why they are set here.
    Clear_Trade_Offer(offer);
}

void Clear_Trade_Offer(TRADE_OFFER* offer) {
    for (auto& side : offer->items)
        for (int8_t& item : side)
            item = TRADE_ITEM_EMPTY;
    offer->cash = 0;
}

INDEX Get_Trade_Item_Player(const TRADE_OFFER* offer, int side, int item) {
    TNUM team = Get_Trade_Side_Team(offer, side);
    if (side < 0 || side > 1 || item < 0 || item >= TRADE_ITEMS_PER_SIDE)
        return NO_PLAYER;
    // The first empty item ends the side's list.
    for (int k = 0; k <= item; ++k)
        if (offer->items[side][k] == TRADE_ITEM_EMPTY)
            return NO_PLAYER;
    int code = offer->items[side][item];
    // A code at or above the player count stands for a draft pick, so NO_PLAYER also means "not a
    // player". Callers skip such an item and read on; only an empty item ends their loop.
    if (!Is_Valid_Team(team) || code < 0 || code >= Get_Number_Of_Players(team))
        return NO_PLAYER;
    return static_cast<INDEX>(code);
}

INDEX Get_Last_Starter(TNUM team, int position) {
    if (!Is_Position(position))
        return NO_PLAYER;
    int starters = POSITION_STARTERS[position];
    if (starters <= 0 || Count_Team_Position_Players(team, position) < starters)
        return NO_PLAYER;
    // Position players are counted from 0: with two starters the last is number 1 and the first
    // backup number 2.
    return Find_Team_Position_Player(team, position, starters - 1);
}

INDEX Get_First_Backup(TNUM team, int position) {
    if (!Is_Position(position))
        return NO_PLAYER;
    return Find_Team_Position_Player(team, position, POSITION_STARTERS[position]);
}

int Get_Player_Role_For_Team(TNUM x, TNUM t, INDEX slot) {
    INDEX starter = Get_Last_Starter(x, Position(t, slot));
    int starter_value = Is_Valid_Player(x, starter) ? Get_Player_Value(x, starter) : 0;
    // The player must beat x's last starter outright; a tie, such as that starter measured against
    // himself, falls through to future or depth. If x is short of starters the bar is 0, and any
    // positive value makes a starter.
    if (Get_Player_Value(t, slot) > starter_value)
        return NEED_STARTER;
    return Get_Player_Age(t, slot) < Get_Player_Vital_Stat(t, slot, VITAL_GROWTH_END_AGE) ? NEED_FUTURE : NEED_DEPTH;
}

int Apply_Age_Factor(TNUM team, INDEX slot, int value) {
    // Everyone of 20 or younger shares the first entry, everyone of 44 or older the last.
    int k = std::clamp(Get_Player_Age(team, slot) - 20, 0, 24);
    return Clamp_To_Int(int64_t{Round_Mul_Div(value, AGE_PERCENT[k], 100)} + AGE_BONUS[k]);
}

int Get_Player_Worth(TNUM team, INDEX slot) {
    if (!Is_Valid_Player(team, slot))
        return 0;
    float potential = Get_Player_Potential(team, slot);
    // The potential is truncated first, so 64.9 still fails and the player is worth nothing,
    // whatever his present value.
    if (static_cast<int>(potential) < 65)
        return 0;
    int v = Get_Player_Value(team, slot);
    int y = Get_Player_Vital_Stat(team, slot, VITAL_GROWTH_END_AGE) - Get_Player_Age(team, slot);
    if (y > 0) {
        // The two weights add up to 1000. With 3 growing years left, present value counts 600 and
        // potential 400, so 1000 and 2000 blend to 1400; from 7 years on the split stays at 400 to
        // 600.
        y = std::min(y, 7);
        int pv = std::max(0, Get_Rating_Value(team, slot, potential));
        v = Clamp_To_Int(int64_t{Round_Mul_Div(v, 750 - 50 * y, 1000)} + Round_Mul_Div(pv, 250 + 50 * y, 1000));
    }
    // Squaring favours stars over a heap of average players: 1100 shrinks to 440, 2750 stays, 5500
    // doubles to 11000.
    return Round_Mul_Div(v, v, 2750);
}

int Get_Player_Trade_Value(TNUM team, INDEX slot, int worth) {
    if (!Is_Valid_Player(team, slot))
        return 0;
    int weeks_out = Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT);
    int weeks_signed = Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_WITH_TEAM);
    int years = Contract_Years(team, slot);
    // Must come before the worth is worked out, since it may replace the ratings. A caller's
    // nonzero worth is used as given; 0 asks for it to be computed here.
    float overall = Overall_Regenerated(team, slot);
    if (worth == 0)
        worth = Get_Player_Worth(team, slot);
    int64_t burden = Contract_Burden(team, slot, years);
    // A better player's contract weighs less: at overall 84 a burden of 3000 drops to 2500.
    int whole_overall = static_cast<int>(overall);
    if (whole_overall > 70)
        burden = Round_Mul_Div(Clamp_To_Int(burden), 70, whole_overall);
    int net = Apply_Age_Factor(team, slot, Clamp_To_Int(int64_t{worth} - burden));
    bool human = Is_Human_Team(team) != 0;
    // Per mille. On a human team one year left gives 300, two years 750, three or more the full
    // 1000.
    int f = 1000;
    // A human team's player near the end of his contract is about to walk.
    if (net > 0 && human && years < 3)
        f = 450 * years - 150;
    // Ten weeks out cut 1000 to 700, or 300 to nothing.
    if (weeks_out != 0)
        f = Clamp_To_Int(int64_t{f} - int64_t{30} * weeks_out);  // a damaged file's weeks may be any
    // After this, a human team's recent signing counts in thirteenths: nothing up to week 4, 6/13
    // in week 10, 12/13 in week 16, and in full from week 17.
    int value = Round_Mul_Div(net, f, 1000);
    // Nor may a human team pass on at once a player it has just signed.
    if (human && weeks_signed <= 16)
        value = std::max(0, Round_Mul_Div(value, weeks_signed - 4, 13));
    return value;
}

int64_t Get_Team_Trade_Worth(int team) {
    if (!Is_Valid_Team(team))
        return 0;
    TNUM t = static_cast<TNUM>(team);
    int64_t sum = 0;
    // Walks every slot and skips the empty ones. Pricing a player may regenerate his ratings, so
    // this total can change the roster's records.
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Get_Player_ID(t, static_cast<INDEX>(s)) != 0)
            sum += Get_Player_Trade_Value(t, static_cast<INDEX>(s), 0);
    return 2000 * sum;
}

int Get_Player_Value_To_Team(TNUM r, TNUM t, INDEX slot, int factor) {
    if (!Is_Valid_Player(t, slot))
        return 0;
    int years_left = Get_Player_Vital_Stat(t, slot, VITAL_CONTRACT_YEARS_LEFT);
    if (years_left <= 1 && Season_Is_Over() && Is_Human_Team(t))
        return 0;
    int years = std::max(1, years_left);
    // Longer control is worth more: 1 year left counts 40 % of the worth, 7 years all of it.
    int gain = Round_Mul_Div(Get_Player_Worth(t, slot), years + 3, 10);
    int burden = Clamp_To_Int(Contract_Burden(t, slot, years));
    // A figure of 1000 in any of these three stats leaves the burden as it is. Higher values of 98
    // and 100 lighten it, a higher 99 makes it heavier.
    burden = Round_Mul_Div(burden, 3000, Get_Team_Financial_Stat(r, 98) + 2000);
    burden = Round_Mul_Div(burden, Get_Team_Financial_Stat(r, 99) + 1000, 2000);
    burden = Round_Mul_Div(burden, 3000, Get_Team_Financial_Stat(r, 100) + 2000);
    int cost = Round_Mul_Div(burden, factor, 1000);
    return Apply_Age_Factor(t, slot, Clamp_To_Int(int64_t{gain} - cost));
}

int Get_Draft_Pick_Value(int years_ahead, int round, int place) {
    if (round < 0 || round >= NUMBER_OF_DRAFT_ROUNDS)
        return 0;
    // The value falls in two straight lines, from the round's first pick to its middle, then to
    // the first pick of the next round. With 32 teams, place 0 of round 0 gives 30000 and place 16
    // gives 9750.
    int half = Get_Number_Of_Teams() / 2;
    int v;
    if (place < half)
        v = PICK_FIRST[round] - Round_Mul_Div(PICK_FIRST[round] - PICK_MIDDLE[round], place, half);
    else
        v = PICK_MIDDLE[round] - Round_Mul_Div(PICK_MIDDLE[round] - PICK_FIRST[round + 1], place - half, half);
    int value = 10 * v;
    // The discount compounds: 9750 two years ahead is 7800, then 6240.
    for (int y = 0; y < years_ahead; ++y)
        value = Round_Mul_Div(value, 800, 1000);
    return value;
}

int Get_Draft_Order_Place(int team) {
    int teams = Get_Number_Of_Teams();
    for (int place = 0; place < teams; ++place)
        if (Get_Draft_Order_Team(place) == team)
            return place;
    // A team missing from the order is placed just past the last pick, which with an even number
    // of teams prices like the next round's first.
    return teams;
}

int Get_Trade_Side_Pick_Value(const TRADE_OFFER* offer, int side) {
    TNUM team = Get_Trade_Side_Team(offer, side);
    if (!Is_Active_Team(team))
        return 0;
    int players = Get_Number_Of_Players(team);
    int picks = 0;
    int64_t total = 0;
    for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
        int code = offer->items[side][item];
        if (code == TRADE_ITEM_EMPTY)
            break;
        if (code < players)
            continue;
        ++picks;
        int draft = 0, round = 0, issuer = 0;
        if (Get_Nth_Draft_Pick(team, code - players, &draft, &round, &issuer)) {
            // The place looked up next is the issuer's, not the present owner's, so the order has
            // to be current first.
            Refresh_Draft_Order();
            total += Get_Draft_Pick_Value(draft, round, Get_Draft_Order_Place(issuer));
        }
    }
    int value = Clamp_To_Int(total);
    if (picks > 0 && Is_Human_Team(team)) {
        // Each further pick of this offer costs 10 %, each pick traded away before 20 %.
        int64_t count = picks + 2 * int64_t{Get_Team_Stat(team, TEAM_PICKS_TRADED_AWAY)};
        // Two picks offered and one traded before make a count of 4 and a penalty of 300, leaving
        // 70 %. At least 30 % is always left.
        int penalty = static_cast<int>(std::clamp<int64_t>(100 * count - 100, 0, 700));
        value = Round_Mul_Div(value, 1000 - penalty, 1000);
    } else if (picks > 1) {
        // For a computer team a bundle gains instead: two picks count 120 %, three 140 %.
        value = Round_Mul_Div(value, 200 * (picks + 4), 1000);
    }
    return value;
}

int Get_Trade_Side_Player_Value(const TRADE_OFFER* offer, const int needs[45]) {
    TNUM team = offer->team_b;
    if (!Is_Valid_Team(team))
        return 0;
    int64_t total = 0;
    for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
        if (offer->items[TRADE_SIDE_B][item] == TRADE_ITEM_EMPTY)
            break;
        INDEX slot = Get_Trade_Item_Player(offer, TRADE_SIDE_B, item);
        if (slot == NO_PLAYER)
            continue;
        int position = Position(team, slot);
        if (!Is_Position(position))
            continue;
        int value = Get_Player_Trade_Value(team, slot, 0);
        int w = Need_Weight(needs, Get_Player_Role_For_Team(team, team, slot), position);
        if (Is_Active_Team(team)) {
            // Keeps a low need from discounting a man who is in the lineup: a weight of 1200
            // becomes 1500, and a table weight, being at least 400, never ends below 1000.
            int unit = Get_Unit_Of_Position(position);
            // A lineup player's weight is drawn toward 1000 (400 gives 1000, 2000 stays).
            if (slot <= Get_First_Unit_Player(team, unit) + UNIT_SIZE[unit] - 1)
                w = 1000 + Round_Mul_Div(w - 400, 1000, 1600);
        }
        total += Round_Mul_Div(value, w, 1000);
    }
    return Clamp_To_Int(total);
}

int Get_Trade_Side_Need_Value(const TRADE_OFFER* offer, const int needs[45]) {
    TNUM giver = offer->team_a;
    TNUM receiver = offer->team_b;
    if (!Is_Valid_Team(giver))
        return 0;
    // The share of a contract's burden charged to the receiver, per mille: at difficulty 2 it is
    // 350, so a burden of 3000 costs 1050.
    int factor = 450 - 50 * Get_User_Preference(PREFERENCE_DIFFICULTY);
    int cells[NEED_TABLE_SIZE] = {};
    int64_t total = 0;
    for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
        if (offer->items[TRADE_SIDE_A][item] == TRADE_ITEM_EMPTY)
            break;
        INDEX slot = Get_Trade_Item_Player(offer, TRADE_SIDE_A, item);
        if (slot == NO_PLAYER)
            continue;
        int position = Position(giver, slot);
        if (!Is_Position(position))
            continue;
        // Value and role are both judged from the receiver's side, against its own last starter,
        // so the same player can fill a different need there than at home.
        int value = Get_Player_Value_To_Team(receiver, giver, slot, factor);
        int kind = Get_Player_Role_For_Team(receiver, giver, slot);
        total += Round_Mul_Div(value, Need_Weight(needs, kind, position), 1000);
        ++cells[kind * NUMBER_OF_POSITIONS + position];
    }
    // A second player of the same kind and position adds less.
    int extra = 0;
    for (int count : cells)
        if (count >= 2)
            extra += count - 1;
    // The cut applies to the whole side, not just the duplicates: one extra player turns a total
    // of 6000 into 5000, and two extras leave 5/7.
    return Round_Mul_Div(Clamp_To_Int(total), 5, 5 + extra);
}
