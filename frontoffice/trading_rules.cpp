// Trading rules. An offer is read against the rosters as they stand: a code below the side's
// player count is a player, any other an owned pick; a stale code that names neither makes
// the offer unsound before any roster is read by it.
#include "frontoffice/trading_rules.h"

#include <cstdint>
#include <cstdio>

#include "frontoffice/trade_values.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "players/college_draft.h"
#include "season/season_driver.h"

namespace {
// Decides whether trading is open and whether an offer is sound and legal, and keeps the item
// lists of its two sides. Check_Trade_Legality runs Is_Valid_Trade_Offer first, then totals the
// players of both sides with Sum_Side and tests the roster limits before the salary cap.
// Check_Trade_Debt_Rule stands apart from legality, so a caller that wants it must ask for it as
// well. A side's list is filled from the front and its first empty item ends it, which the
// counting and adding functions rely on. No function here moves a player; Add_Trade_Item alone
// changes an offer.
constexpr int MAX_ROSTER = 100;
constexpr int MIN_ROSTER = 51;

// The sums are 64-bit: a damaged league's figures near the int limit must not wrap.
struct Side_Totals {
    int players = 0;         // players the side gives
    int64_t cap_impact = 0;  // their cap impact, thousands
    int64_t salary = 0;      // their salaries, thousands
};

Side_Totals Sum_Side(const TRADE_OFFER* offer, int side) {
    Side_Totals totals;
    TNUM team = Get_Trade_Side_Team(offer, side);
    for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
        // Picks come back as NO_PLAYER too, so they add nothing to the head count, the cap impact
        // or the salaries.
        INDEX slot = Get_Trade_Item_Player(offer, side, item);
        if (slot == NO_PLAYER)
            continue;
        ++totals.players;
        totals.cap_impact += Get_Player_Vital_Stat(team, slot, VITAL_CAP_IMPACT);
        totals.salary += Get_Player_Vital_Stat(team, slot, VITAL_SALARY);
    }
    return totals;
}

// The reason text, cut to the caller's TRADE_REASON_SIZE bytes.
void Write_Reason(char* reason, const char* format, const char* name, int number) {
    if (reason == nullptr)
        return;
    char text[TEXT_BUFFER_SIZE];
    // The name must come before the number in every format; a format that uses only the name
    // leaves the number unread, as the salary cap reason does.
    std::snprintf(text, sizeof text, format, name, number);
    safe_strncpy(reason, text, TRADE_REASON_SIZE);
}
}  // namespace

int Is_Trading_Allowed() {
    int week = Get_Week_Index();
    return Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) != 0 || week < TRADING_DEADLINE_WEEK ||
           week == OFFSEASON_WEEK || Season_Is_Over();
}

int Check_Trading_Window(int signing) {
    if (Is_Trading_Allowed())
        return 1;
    Message_Box_Printf("Trading Deadline",
                       signing ? "Free agent signings are not allowed after week %d of the season."
                               : "No trades are allowed after week %d of the season.",
                       TRADING_DEADLINE_WEEK);
    return 0;
}

int Is_Valid_Trade_Offer(const TRADE_OFFER* offer) {
    if (offer == nullptr || !Is_Active_Team(offer->team_a) || !Is_Active_Team(offer->team_b))
        return 0;
    for (int side = 0; side < 2; ++side) {
        TNUM team = Get_Trade_Side_Team(offer, side);
        int players = Get_Number_Of_Players(team);
        for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
            int code = offer->items[side][item];
            if (code == TRADE_ITEM_EMPTY)
                break;
            if (code < 0)
                continue;
            // Pick codes start right after the last player: with 53 players, code 53 is the team's
            // pick 0 and code 55 its pick 2. The same code therefore changes meaning when the
            // roster grows or shrinks, which is why the pick is looked up afresh here.
            if (code >= players) {
                int draft = 0, round = 0, issuer = 0;
                if (!Get_Nth_Draft_Pick(team, code - players, &draft, &round, &issuer))
                    return 0;
            }
            // The same player, or the same pick, twice would count and move twice.
            for (int other = 0; other < item; ++other)
                if (offer->items[side][other] == code)
                    return 0;
        }
    }
    return 1;
}

int Get_Trade_Roster_Minimum(TNUM team) {
    int minimum = MIN_ROSTER;
    // A team drafting will still gain a player for each pick, so with 4 picks to make it may go
    // down to 51 - 4 = 47.
    if (College_Draft_In_Progress())
        minimum -= Count_Team_Draft_Picks(team);
    return minimum;
}

int Check_Trade_Legality(const TRADE_OFFER* offer, char* reason) {
    if (!Is_Valid_Trade_Offer(offer))
        return 0;
    // Both sides are totalled before the loop because each team's check needs what the other side
    // gives.
    Side_Totals given[2] = {Sum_Side(offer, TRADE_SIDE_A), Sum_Side(offer, TRADE_SIDE_B)};
    for (int side = 0; side < 2; ++side) {
        TNUM team = Get_Trade_Side_Team(offer, side);
        int gives = given[side].players;
        int gets = given[1 - side].players;
        // The roster size after the trade: 53 players, getting 3 and giving 1, make 55.
        int n = Get_Number_Of_Players(team) + gets - gives;
        if (n > MAX_ROSTER) {
            char nickname[TEXT_BUFFER_SIZE];
            Get_Team_Nickname(team, nickname);
            Write_Reason(reason, "The %s do not have room for %d more players.", nickname, gets - gives);
            return 0;
        }
        int minimum = Get_Trade_Roster_Minimum(team);
        // A team already short may still trade as long as it does not shrink. With a minimum of
        // 51, a team of 49 may swap two for two, while a team of 51 that gives two for one ends at
        // 50 and is refused.
        if (n < minimum && gives > gets) {
            char name[TEXT_BUFFER_SIZE];
            Get_Team_Short_Name(team, name);
            Write_Reason(reason, "%s would have less than %d players.", name, minimum);
            return 0;
        }
    }
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    // A cap of 0 switches this rule off.
    if (cap != 0) {
        for (int side = 0; side < 2; ++side) {
            TNUM team = Get_Trade_Side_Team(offer, side);
            // The cap is divided by 1000 to match the payroll and the cap impacts, which are in
            // thousands. With a cap of 200,000,000 and a payroll of 198,000, receiving 5,000 for
            // 2,000 gives 201,000 and is refused; receiving 5,000 for 6,000 passes whatever the
            // payroll.
            int64_t received = given[1 - side].cap_impact;
            int64_t sent = given[side].cap_impact;
            // A team over the cap may trade as long as it adds nothing to its payroll.
            if (int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} + received - sent > cap / 1000 &&
                received > sent) {
                char nickname[TEXT_BUFFER_SIZE];
                Get_Team_Nickname(team, nickname);
                Write_Reason(reason, "%s would exceed league salary cap.", nickname, 0);
                return 0;
            }
        }
    }
    return 1;
}

int Check_Trade_Debt_Rule(const TRADE_OFFER* offer) {
    // An offer without two teams in use passes here, since this rule has nothing to compare;
    // rejecting it is left to Check_Trade_Legality.
    if (offer == nullptr || !Is_Active_Team(offer->team_a) || !Is_Active_Team(offer->team_b))
        return 1;
    if (offer->team_a != Get_Selected_Team() || Get_Team_Financial_Stat(offer->team_a, FINANCE_CASH) >= 0)
        return 1;
    // Equal salaries pass.
    return Sum_Side(offer, TRADE_SIDE_B).salary <= Sum_Side(offer, TRADE_SIDE_A).salary;
}

int Count_Trade_Items(const TRADE_OFFER* offer, int side) {
    int count = 0;
    // The bound is tested before the item is read, so a full list ends the loop without reading
    // past the array.
    while (count < TRADE_ITEMS_PER_SIDE && offer->items[side][count] != TRADE_ITEM_EMPTY)
        ++count;
    return count;
}

int Can_Add_Trade_Item(const TRADE_OFFER* offer, int side, int code) {
    // Because lists fill from the front, a used last item means the side is full.
    if (code == TRADE_ITEM_EMPTY || offer->items[side][TRADE_ITEMS_PER_SIDE - 1] != TRADE_ITEM_EMPTY)
        return 0;
    for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item)
        if (offer->items[side][item] == code)
            return 0;
    return 1;
}

// Puts the code in the first empty item and leaves a full list unchanged without telling the
// caller, so ask Can_Add_Trade_Item first; it also refuses duplicates, which this function does
// not look for.
void Add_Trade_Item(TRADE_OFFER* offer, int side, int code) {
    for (int item = 0; item < TRADE_ITEMS_PER_SIDE; ++item) {
        if (offer->items[side][item] == TRADE_ITEM_EMPTY) {
            // The code is narrowed to a signed byte, so it must not exceed 127 to keep its value.
            offer->items[side][item] = static_cast<int8_t>(code);
            return;
        }
    }
}
