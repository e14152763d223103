// Depth charts. Each starting slot takes the roster's best candidate for the slot's
// position from the players not yet placed: a player at his own position is worth his
// rating value plus 5000, anyone else the square root of it plus his compatibility, and
// a player who will miss the next game a tenth. A human team's view of the candidates
// carries its scouting error. Then the line is put on its sides, the better run-stopping
// linebacker plays the later slot, and the reserves are sorted by position and worth.
#include "frontoffice/depth_chart.h"

#include <cstdint>
#include <cstdlib>

#include "frontoffice/roster_moves.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "players/injuries.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/scouting.h"

namespace {

// Added after the injury and scouting adjustments. A fullback of rating value 400 who will miss
// the next game is worth 540, yet with the bonus he reaches 20540, well ahead of the 10000 given
// to a reserve tight end.
constexpr int FULLBACK_BONUS = 20000;
constexpr int TIGHT_END_AT_FULLBACK_BONUS = 10000;
constexpr int OWN_POSITION_BONUS = 5000;
// The slot recorded when no player qualifies as returner.
constexpr int NO_RETURNER_SLOT = 5;

bool Is_Team_Number(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
}

int Position_Of(int team, int slot) {
    return Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION);
}

float Overall_At(int team, int slot, int position) {
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    float overall = Get_Position_Overall_Regenerated(t, s, position);
    return overall;
}

// The human team's scouting factor over its candidates, as (numerator, denominator).
struct Scouting_Scale {
    int numerator = 1;
    int denominator = 1;
};

// Makes a factor close to 1 that depends on the stored preference, the month and the season. It
// uses no random draw, so repeating the call within a month gives the same view of the players.
Scouting_Scale Get_Scouting_Scale(int team) {
    int m = Get_User_Preference(PREFERENCE_SCOUTING_FACTOR);
    // 0 means not worked out yet. The result is held at 1 or more, so a stored factor is never
    // mistaken for a missing one.
    if (m == 0) {
        int q = team == NO_TEAM ? 1000 : Get_Team_Scouting_Level(team);
        m = ((Get_User_Preference(PREFERENCE_DIFFICULTY) + 15) * 100 - q) / 4;
        if (m < 1)
            m = 1;
        Set_User_Preference(PREFERENCE_SCOUTING_FACTOR, m);
    }
    int64_t h = m / 10;
    int64_t e = m % 10;
    int64_t month = Get_Current_Month();
    int64_t season = Get_Season_Number();
    // With m = 125, h is 12 and e is 5, which gives 1728 + 1250 = 2978. Month 8 and season 3 add
    // 64 + 9, and 3051 modulo 125 leaves d = 51.
    int64_t hash = h * h * h + 10 * e * e * e + month * month + season * season;
    int d = static_cast<int>((hash < 0 ? -hash : hash) % (m > 1 ? m : 1));
    // d runs from 0 to m - 1 and the denominator takes half of m, so the factor lies on either
    // side of 1. For m = 125 it goes from 500/562 to 624/562, about 0.89 to 1.11.
    return {500 + d, m / 2 + 500};
}

bool Is_Candidate_Valid(int team, int slot) {
    return slot >= 0 && slot < PLAYERS_PER_TEAM && Is_Valid_Player(static_cast<TNUM>(team), static_cast<INDEX>(slot));
}

void Swap_Slots(int team, int a, int b) {
    Swap_Players(static_cast<TNUM>(team), static_cast<INDEX>(a), static_cast<TNUM>(team), static_cast<INDEX>(b));
}

int Expanded_Of(int team, int slot) {
    const PLAYER_STRUCTURE* p = Get_Player_Record(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    return p != nullptr ? p->expanded_position : 0;
}

// Tackles and guards go to the side they play.
void Put_Linemen_On_Their_Sides(int team) {
    // Each row is the side a lineman plays, the slot where he would be wrong and the slot he moves
    // to. The slots are roster slots, so the offense must already stand at the front of the
    // roster. If both tackles are wrong, the first row's exchange cures both and the third row
    // finds nothing to do.
    const int moves[4][3] = {
        {EXPANDED_RIGHT_TACKLE, 6, 10},
        {EXPANDED_RIGHT_GUARD, 7, 9},
        {EXPANDED_LEFT_TACKLE, 10, 6},
        {EXPANDED_LEFT_GUARD, 9, 7},
    };
    for (const auto& move : moves)
        if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(move[1])) != 0 &&
            Expanded_Of(team, move[1]) == move[0])
            Swap_Slots(team, move[1], move[2]);
}

bool Find_Healthy_Linebackers(int team, INDEX* first, INDEX* second) {
    TNUM t = static_cast<TNUM>(team);
    int healthy = Count_Healthy_Position_Players(t, POS_LB);
    *first = healthy >= 1 ? Get_Team_Uninjured_Position_Player(t, POS_LB, 0) : NO_PLAYER;
    *second = healthy >= 2 ? Get_Team_Uninjured_Position_Player(t, POS_LB, 1) : NO_PLAYER;
    return *first != NO_PLAYER && *second != NO_PLAYER;
}

// Of the first two healthy linebackers the later slot takes the better run stopper.
void Order_Linebackers(int team) {
    INDEX first, second;
    // With fewer than two healthy linebackers the roster is filled up and searched once more. If
    // that does not help, the order stays as it is.
    if (!Find_Healthy_Linebackers(team, &first, &second)) {
        Fill_Minimum_Positions(static_cast<TNUM>(team));
        if (!Find_Healthy_Linebackers(team, &first, &second))
            return;
    }
    TNUM t = static_cast<TNUM>(team);
    // Pass rushing counts against a player here: run defense 70 with pass rush 60 scores 50, while
    // 60 with 15 scores 55 and gets the later slot.
    auto score = [t](INDEX s) {
        return static_cast<int>(Get_Player_Rating(t, s, RATING_RUN_DEFENSE) -
                                Get_Player_Rating(t, s, RATING_PASS_RUSH) / 3.0f);
    };
    if (score(first) > score(second))
        Swap_Slots(team, first, second);
}

// The order matters: the starters must be in place before the reserves are sorted, because that
// sort takes the players after the starting slots as the reserves. The flag is passed on as
// ignore_injuries and affects the starters only.
void Refresh_Team(int team, int flag) {
    Trim_Computer_Roster(team);
    for (int unit = DEPTH_UNIT_OFFENSE; unit <= DEPTH_UNIT_SPECIAL_TEAMS; ++unit)
        Auto_Set_Unit_Depth_Chart(team, unit, flag);
    Auto_Set_Team_Returners(team);
    Sort_Team_Reserves(team);
    Compact_Team_Roster(static_cast<TNUM>(team));
}

}  // namespace

// Gives 0 for positions in different units or out of range, so such a player competes for a slot
// on the root of his rating value alone.
int Get_Position_Compatibility(TNUM nTeam, INDEX nSlot, int nPosition) {
    int own = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    if (own < 0 || own >= NUMBER_OF_POSITIONS || nPosition < 0 || nPosition >= NUMBER_OF_POSITIONS ||
        Get_Unit_Of_Position(own) != Get_Unit_Of_Position(nPosition))
        return 0;
    int result = POSITION_COMPATIBILITY[own][nPosition] * 10;
    int expanded = Expanded_Of(nTeam, nSlot);
    // A specialist is a little less of a player at anything else.
    if (expanded == EXPANDED_RETURN_SPECIALIST || expanded == EXPANDED_SPECIAL_TEAMS ||
        expanded == EXPANDED_LONG_SNAPPER)
        result = (result * 85 + 50) / 100;
    return result;
}

// The rating is the one at the player's own position, whatever position is asked for. A rating
// value of 900 is worth 5900 at home but only 30 plus compatibility elsewhere, so natural players
// normally come first.
int Get_Depth_Value(int team, int slot, int position, int ignore_injuries) {
    if (!Is_Team_Number(team) || slot < 0 || slot >= PLAYERS_PER_TEAM)
        return DEPTH_VALUE_NO_PLAYER;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    int own = Position_Of(team, slot);
    int v = Get_Rating_Value(t, s, static_cast<float>(static_cast<int>(Overall_At(team, slot, own))));
    if (!Is_Valid_Player(t, s))
        return DEPTH_VALUE_NO_PLAYER;
    if (position == own)
        v += OWN_POSITION_BONUS;
    else
        v = Signed_Round_Sqrt(v) + Get_Position_Compatibility(t, s, position);
    // Widened: a damaged file's ratings give values in the tens of millions.
    if (!ignore_injuries && Will_Miss_Next_Game(t, s))
        v = static_cast<int>((static_cast<int64_t>(v) + 5) * 100 / 1000) - (v < 0 ? 1 : 0);
    return v;
}

// Looks the position up in the table for the team's front or offensive set. A slot number out of
// range is read as slot 0, and a team or setting out of range uses the first row.
int Get_Unit_Slot_Position(int team, int unit, int n) {
    if (team == NO_TEAM)
        return 0;
    if (unit == DEPTH_UNIT_SPECIAL_TEAMS)
        return SPECIAL_TEAMS_SLOT_POSITIONS[n < 0 || n > 1 ? 0 : n];
    if (n < 0 || n > 10)
        n = 0;
    bool listed = team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
    if (unit == DEPTH_UNIT_DEFENSE) {
        int front = listed ? Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT) : 0;
        return DEFENSE_SLOT_POSITIONS[front == FRONT_3_4 ? 1 : 0][n];
    }
    int set = listed ? Get_Team_Stat(team, TEAM_OFFENSIVE_SET) : 0;
    return OFFENSE_SLOT_POSITIONS[set >= 0 && set <= 3 ? set : 0][n];
}

// Injuries and scouting play no part. The first of equal ratings wins, and a tight end rated below
// 1 is not found.
INDEX Find_Best_Tight_End(int team) {
    if (!Is_Team_Number(team))
        return NO_PLAYER;
    int players = Get_Number_Of_Players(static_cast<TNUM>(team));
    int best = 0;
    INDEX found = NO_PLAYER;
    for (int s = 0; s < players; ++s) {
        if (Position_Of(team, s) != POS_TE)
            continue;
        int rating = static_cast<int>(Overall_At(team, s, POS_TE));
        if (rating > best) {
            best = rating;
            found = static_cast<INDEX>(s);
        }
    }
    return found;
}

// Brings the players of each unit together in ascending unit order, so a unit can be handled as
// one run from its first to its last player. Players of the same unit are not exchanged and keep
// their order.
void Sort_Roster_By_Unit(int team) {
    if (!Is_Team_Number(team))
        return;
    int players = Get_Number_Of_Players(static_cast<TNUM>(team));
    // An exchange of neighbours, done once a pass finds them all in order (the passes
    // after it would find the same).
    for (int pass = 0; pass < players; ++pass) {
        bool swapped = false;
        for (int s = 0; s + 1 < players; ++s)
            if (Get_Unit_Of_Position(Position_Of(team, s)) > Get_Unit_Of_Position(Position_Of(team, s + 1))) {
                Swap_Slots(team, s, s + 1);
                swapped = true;
            }
        if (!swapped)
            break;
    }
}

// Fills the slots from the front, each from the players not yet placed, so an earlier slot has
// first choice. The player pushed out takes the winner's old place and stays a candidate for the
// slots that follow.
void Auto_Set_Unit_Depth_Chart(int team, int unit, int flag) {
    if (!Is_Team_Number(team) || unit < DEPTH_UNIT_OFFENSE || unit > DEPTH_UNIT_SPECIAL_TEAMS)
        return;
    TNUM t = static_cast<TNUM>(team);
    Sort_Roster_By_Unit(team);
    int first = Get_First_Unit_Player(t, unit);
    int last = Find_Last_Unit_Player(t, unit);
    if (first < 0 || first >= PLAYERS_PER_TEAM || last < first)
        return;
    bool scouted = Is_Human_Team(team) && Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) == 0;
    // The factor is fetched when first needed and then kept for the whole unit. Fetching it can
    // store a preference, which teams that are not scouted have no need for.
    bool have_scale = false;
    Scouting_Scale scale;
    for (int n = 0; n < UNIT_STARTERS[unit]; ++n) {
        // A unit with fewer players than starting slots leaves the slots past its last
        // player alone: nobody is taken from the next unit.
        if (first + n > last)
            break;
        int position = Get_Unit_Slot_Position(team, unit, n);
        int best_value = 0;
        int winner = -1;
        for (int s = first + n; s <= last; ++s) {
            int value = Get_Depth_Value(team, s, position, flag);
            if (scouted) {
                if (!have_scale) {
                    scale = Get_Scouting_Scale(team);
                    have_scale = true;
                }
                value = Round_Mul_Div(value, scale.numerator, scale.denominator);
            }
            // The best tight end gets no bonus, which keeps him for his own position. He is looked
            // up again for each candidate because the exchanges move players between slots.
            if (position == POS_FB) {
                int own = Position_Of(team, s);
                if (own == POS_FB)
                    value += FULLBACK_BONUS;
                else if (own == POS_TE && Find_Best_Tight_End(team) != s)
                    value += TIGHT_END_AT_FULLBACK_BONUS;
            }
            // The first candidate is taken whatever his value, so negative values still produce a
            // winner. On equal values the lower slot stays, which avoids needless exchanges.
            if (winner < 0 || value > best_value) {
                best_value = value;
                winner = s;
            }
        }
        if (winner < 0)
            winner = last;
        if (!Is_Candidate_Valid(team, winner))
            winner = 0;
        if (winner != first + n)
            Swap_Slots(team, winner, first + n);
    }
    if (unit == DEPTH_UNIT_OFFENSE)
        Put_Linemen_On_Their_Sides(team);
    else if (unit == DEPTH_UNIT_DEFENSE)
        Order_Linebackers(team);
}

// Picks the best remaining player for each place behind the starters. Injuries always count here,
// and the values carry no scouting factor.
void Sort_Unit_Reserves(int team, int unit) {
    if (!Is_Team_Number(team) || unit < DEPTH_UNIT_OFFENSE || unit > DEPTH_UNIT_SPECIAL_TEAMS)
        return;
    TNUM t = static_cast<TNUM>(team);
    int first = Get_First_Unit_Player(t, unit);
    int last = Find_Last_Unit_Player(t, unit);
    if (first < 0 || first >= PLAYERS_PER_TEAM)
        return;
    for (int target = first + UNIT_STARTERS[unit]; target <= last; ++target) {
        int best = 0;
        int found = -1;
        for (int s = target; s <= last; ++s) {
            int position = Position_Of(team, s);
            // The position outweighs the value as long as values stay below 100000. Position 3
            // with 5900 gives 1205900 and comes before position 4 with 9000, which gives 1109000.
            int key = Get_Depth_Value(team, s, position, 0) + (15 - position) * 100000;
            if (key > best) {
                best = key;
                found = s;
            }
        }
        if (found >= 0 && found != target)
            Swap_Slots(team, found, target);
    }
}

void Sort_Team_Reserves(int team) {
    for (int unit = DEPTH_UNIT_OFFENSE; unit <= DEPTH_UNIT_SPECIAL_TEAMS; ++unit)
        Sort_Unit_Reserves(team, unit);
}

// Stores the choice with the team as well as returning it. Equal scores go to the lower slot.
INDEX Find_Best_Returner(int team, int kind) {
    int best = 0;
    int returner = NO_RETURNER_SLOT;
    if (Is_Team_Number(team)) {
        TNUM t = static_cast<TNUM>(team);
        int rating = kind == 0 ? RATING_KICK_RETURNS : RATING_PUNT_RETURNS;
        int players = Get_Number_Of_Players(t);
        for (int s = 0; s < players; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            // The return rating counts five times, speed twice and quickness once: 60, 80 and 70
            // give 300 + 160 + 70 = 530. In slots 0 to 10 that drops to 398.
            int a = static_cast<int>(Get_Player_Rating(t, slot, rating) * 5.0f);
            int b = static_cast<int>(static_cast<float>(a) + Get_Player_Rating(t, slot, RATING_SPEED) * 2.0f);
            int v = static_cast<int>(static_cast<float>(b) + Get_Player_Rating(t, slot, RATING_QUICKNESS));
            // An offensive starter has enough to do.
            if (s <= 10)
                v = (v * 75 + 50) / 100;
            if (Is_Returner_Position(t, slot) && v > best) {
                best = v;
                returner = s;
            }
        }
    }
    Set_Team_Returner(team, kind, returner);
    return static_cast<INDEX>(returner);
}

void Auto_Set_Team_Returners(int team) {
    Find_Best_Returner(team, 0);
    Find_Best_Returner(team, 1);
}

// Leaves a returner who still qualifies alone, so an earlier choice survives the check.
void Check_Team_Returners(int team) {
    TNUM t = static_cast<TNUM>(team);
    for (int kind = KICK_RETURNER; kind <= PUNT_RETURNER; ++kind) {
        INDEX returner = Get_Team_Returner(team, kind);
        if (!Is_Returner_Position(t, returner))
            returner = Find_Best_Returner(team, kind);
        // Also asks whether the slot holds a player at all, which the position test above does not
        // ask separately.
        if (!Is_Valid_Player(t, returner) || !Is_Returner_Position(t, returner))
            Find_Best_Returner(team, kind);
    }
}

// Injuries count here, since the flag is 0. Team numbers beyond the league's, such as the free
// agents, are ignored.
void Auto_Set_Team_Depth_Chart(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return;
    Refresh_Team(team, 0);
}

// Five batches (team numbers 0, 5, 10 ..., then 1, 6, 11 ...), a progress step after each.
void Auto_Set_All_Depth_Charts(int flag) {
    int teams = Get_Number_Of_Teams();
    if (teams > MAX_LEAGUE_TEAMS)
        teams = MAX_LEAGUE_TEAMS;
    // The progress window moves five steps however many teams there are. Human teams are set as
    // well.
    for (int batch = 0; batch < 5; ++batch) {
        for (int team = batch; team < teams; team += 5)
            Refresh_Team(team, flag);
        Step_Progress_Window(1);
    }
}

void Auto_Set_Computer_Depth_Charts(int flag) {
    // In Commissioner Mode no depth chart is touched; only the rosters from the free agents upward
    // are compacted.
    if (Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) == 0) {
        int teams = Get_Number_Of_Teams();
        for (int team = 0; team < teams && team < MAX_LEAGUE_TEAMS; ++team)
            if (!Is_Human_Team(team))
                Refresh_Team(team, flag);
    }
    for (int team = FREE_AGENT_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        Compact_Team_Roster(static_cast<TNUM>(team));
}

// Halfway between the minimum and the allotment, rounded down: 3 and 6 give 4.
int Get_Target_Position_Count(int position) {
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return 0;
    return (POSITION_MINIMUM_COUNT[position] + POSITION_ALLOTMENT[position]) / 2;
}
