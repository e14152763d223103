/*
 * Carries the draft from pick to pick with two saved counters, round and pick, both from 0, which
 * every function here reads afresh. Begin_College_Draft loops over Make_Next_Draft_Pick, which
 * finds the owner on the clock, lets the computer choose, sign and record a prospect, and then
 * calls Advance_Draft_Pick; the loop stops when a human club is up. A choice weighs a club's need
 * against the league's and multiplies it by the prospect's quality and a strategy percentage.
 * Signing has to come before recording, because recording moves the prospect out of the pool.
 */
#include "players/draft_picks.h"

#include <algorithm>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/trade_values.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/college_draft.h"
#include "players/draft_class.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/salaries.h"
#include "players/yearly_step.h"
#include "season/new_season.h"

namespace {

// One percentage per position, at 65 + position. A score is multiplied by (value + 100) / 100, so
// 0 is neutral.
constexpr int STRATEGY_SHORT = 65;  // header shorts 65..79
constexpr int DRAFT_PAGE = 40070;
constexpr int DRAFT_RECORDS = 300;
// A stored team is the last two digits of a record, at most 99, so 128 cannot be mistaken for one.
constexpr int NO_RECORD = 128;
constexpr int FINANCE_CASH_PER_MILLE = 98;
constexpr int LAST_BIG_ROUND = 3;  // rounds 1..4 make room and spend the strategy
constexpr int POSITION_ANY = 15;
constexpr int ALL_DEFENDERS = 16;
constexpr int ALL_LINEMEN = 17;
// Three rising head counts per position, used in two ways: against a club's own players to shrink
// its need from the fourth round on, and against the prospects left in the pool to shrink the
// club's ratio.
constexpr int DEPTH_T1[15] = {1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};
constexpr int DEPTH_T2[15] = {2, 2, 1, 3, 5, 3, 3, 2, 3, 2, 5, 3, 3, 1, 1};
constexpr int DEPTH_T3[15] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};

int Round() { return Get_User_Preference(PREFERENCE_DRAFT_ROUND); }
int Pick() { return Get_User_Preference(PREFERENCE_DRAFT_PICK); }

// The list is filled from the front and a zero ends it; the writer and Find_Draft_Pick_Record both
// rely on that.
int32_t* Draft_Records() { return reinterpret_cast<int32_t*>(Universe.work_area + WORK_DRAFT_PICK_RECORDS); }

void Draft_File_Name(char* out, size_t size) {
    std::snprintf(out, size, "Output\\College-Draft-%d.txt", Get_Current_Year());
}

int Truncated_Overall(TNUM team, INDEX slot, int position) {
    float overall = Get_Position_Overall_Regenerated(team, slot, position);
    return static_cast<int>(overall);
}

bool Is_Owner_Team(int team) { return Is_Active_Team(team) || (team >= FREE_AGENT_TEAM && team < TOTAL_NUMBER_OF_TEAMS); }

// The sum is made in 64 bits so that it cannot overflow before it is held within -100,000,000 and
// 1,000,000,000.
void Add_Cash(int team, int64_t amount) {
    int64_t cash = int64_t{Get_Team_Financial_Stat(team, FINANCE_CASH)} + amount;
    if (cash < -100000000)
        cash = -100000000;
    if (cash > 1000000000)
        cash = 1000000000;
    Set_Team_Financial_Stat(team, FINANCE_CASH, static_cast<int>(cash));
}

// A club with more than its starting cash pays a little more: the bonus grows with its
// cash per mille above 1000.
int Raised_For_Rich_Club(int team, int bonus) {
    // At 1000 the factor is exactly 1, so the raise starts without a jump. A club at 1200 pays
    // 10200/10000 of the bonus: 500 becomes 510.
    int wealth = Get_Team_Financial_Stat(team, FINANCE_CASH_PER_MILLE);
    return wealth > 1000 ? Round_Mul_Div(bonus, wealth + 9000, 10000) : bonus;
}

// A runner-up kept in case the club cannot pay its first choice. The found number settles equal
// scores, since std::sort does not keep their order.
struct Scored_Prospect {
    int score;
    int found;  // the order the prospects were scored in
    TNUM team;
    INDEX slot;
};

bool Draft_Page_Is_Current() { return Get_User_Preference(PREFERENCE_NEWS_PAGE) == DRAFT_PAGE; }

// The page draws the round it shows: after every pick it is drawn again so that it
// follows the draft.
void Repaint_Draft_Page() {
    if (Draft_Page_Is_Current())
        Window_Redraw();
}

// The user's team is switched to the owner before the page is shown or redrawn. The page is opened
// only in the first round; later it is redrawn only if it is already up.
void Prompt_User_Draft_Pick(int owner) {
    Set_User_Preference(PREFERENCE_USER_TEAM, owner);
    if (Round() == 0)
        Show_News_Page(DRAFT_PAGE);
    else
        Repaint_Draft_Page();
    char caption[64];
    char name[TEXT_BUFFER_SIZE];
    std::snprintf(caption, sizeof caption, "Round %d: Pick #%d", Round() + 1, Pick() + 1);
    Get_Team_Full_Name(owner, name);
    Message_Box_Printf(caption, "%s: Make your draft pick.\n\n(Choose 'College Draft' from 'Players' menu.)", name);
}

}  // namespace

// Need is 1000 when starter and backup both rate 70, and rises as they get worse. In round 0 only
// the starter counts: one rated 50 gives 70 * 6 * 1000 / 300 = 1400, one rated 84 gives 833. The
// backup's weight grows with the round until it equals the starter's in round 6.
int Get_Team_Position_Need(int team, int position, int round) {
    if (position < 0 || position >= NUMBER_OF_POSITIONS)
        return 0;
    TNUM t = static_cast<TNUM>(team);
    INDEX starter = Get_Last_Starter(t, position);
    // An unfilled place counts as a player rated 60. The starter is judged by his present overall,
    // the backup by his potential.
    int s = Is_Valid_Player(t, starter) ? Truncated_Overall(t, starter, position) : 60;
    INDEX backup = Get_First_Backup(t, position);
    int b = Is_Valid_Player(t, backup) ? static_cast<int>(Get_Player_Potential(t, backup)) : 60;
    int divisor = round * b + 6 * s;
    int need = divisor == 0 ? 0 : Round_Mul_Div(70 * (round + 6), 1000, divisor);
    // From the fourth round depth counts too. With thresholds 1, 2 and 3, a club with one player
    // has its need divided by 3, with two by 4, with three or more by 5; with none the need stays
    // whole.
    if (round >= 3) {
        int m = Count_Team_Position_Players(t, position);
        // With a third threshold of 1 the division by 4 cannot apply to these three, as m is at
        // least 1 there.
        int t3 = position == POS_FB || position == POS_K || position == POS_P ? 1 : DEPTH_T3[position];
        if (m > 0)
            need /= m < DEPTH_T1[position] ? 2 : m < DEPTH_T2[position] ? 3 : m < t3 ? 4 : 5;
    }
    return need;
}

int Get_League_Position_Need(int position, int round) {
    int teams = Get_Number_Of_Teams();
    if (teams <= 0)
        return 0;
    int64_t sum = 0;
    for (int team = 0; team < teams; ++team)
        sum += Get_Team_Position_Need(team, position, round);
    // Rounds the mean to the nearest whole number: a sum of 3500 over 3 teams gives 7003 / 6 =
    // 1167.
    return static_cast<int>((sum * 2 + teams) / (2 * teams));
}

namespace {
// Calls visit(position) for each prospect of the draft pool, in pool order.
template <typename Visit>
void For_Each_Pool_Position(Visit visit) {
    // The size is read once, so visit must not add or remove prospects.
    int size = Get_Draft_Pool_Size();
    for (int n = 0; n < size; ++n) {
        TNUM team = NO_TEAM;
        INDEX slot = NO_PLAYER;
        Get_Draft_Pool_Player(n, &team, &slot);
        visit(Get_Player_Vital_Stat(team, slot, VITAL_POSITION));
    }
}
}  // namespace

// The group codes 16 and 17 are tested as ranges, so they depend on the defensive positions, and
// the line positions, being numbered consecutively.
int Count_Draft_Pool_At_Position(int position) {
    int count = 0;
    For_Each_Pool_Position([&](int p) {
        if (p == position || (position == ALL_DEFENDERS && p >= POS_DE && p <= POS_S) ||
            (position == ALL_LINEMEN && p >= POS_T && p <= POS_C))
            ++count;
    });
    return count;
}

void Count_Draft_Pool_By_Position(int counts[NUMBER_OF_POSITIONS]) {
    std::fill(counts, counts + NUMBER_OF_POSITIONS, 0);
    For_Each_Pool_Position([&](int p) {
        if (p >= 0 && p < NUMBER_OF_POSITIONS)
            ++counts[p];
    });
}

// Works in three steps: a need ratio for each position, a score for each prospect in the pool,
// and, for a club paying from its own cash, a check that it can afford the winner, falling back on
// the runners-up. It only chooses; signing and moving the prospect are left to the caller.
void Choose_Draft_Pick(int team, TNUM* prospect_team, INDEX* prospect_slot) {
    *prospect_team = NO_TEAM;
    *prospect_slot = NO_PLAYER;
    int round = Round();
    int ratio[NUMBER_OF_POSITIONS];
    // The pool stays as it is while a pick is chosen: counted once for every position.
    int pool[NUMBER_OF_POSITIONS];
    Count_Draft_Pool_By_Position(pool);
    for (int p = 0; p < NUMBER_OF_POSITIONS; ++p) {
        // The ratio is the club's need per thousand of the league's: 1400 against an average of
        // 1000 gives 1400. This favours positions where the club is worse off than the others, not
        // ones where all are weak.
        int league = Get_League_Position_Need(p, round);
        int r = league == 0 ? 0 : Round_Mul_Div(Get_Team_Position_Need(team, p, round), 1000, league);
        // A position nearly gone from the pool loses weight. With thresholds 2, 5 and 6, one
        // prospect left divides the ratio by 8, two by 5, five by 3, six by 2, and seven leave it
        // whole.
        int c = pool[p];
        if (c <= 1)
            r /= 8;
        else if (c <= DEPTH_T1[p])
            r /= 5;
        else if (c <= DEPTH_T2[p])
            r /= 3;
        else if (c <= DEPTH_T3[p])
            r /= 2;
        ratio[p] = r;
    }
    int best = 0;
    // A club the user runs gets the best prospect it can pay: the others, best first.
    bool own_cash = Pays_Rookies_From_Own_Cash(team);
    std::vector<Scored_Prospect> passed_over;
    int found = 0, best_found = 0;
    for (TNUM t = FIRST_DRAFT_POOL_TEAM; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(t, slot) == 0)
                continue;
            int p = Get_Player_Vital_Stat(t, slot, VITAL_POSITION);
            if (p < 0 || p >= NUMBER_OF_POSITIONS)
                continue;
            int grade = Get_Player_Vital_Stat(t, slot, VITAL_SCOUTING_SCORE);
            int overall = Truncated_Overall(t, slot, p);
            float potential = Get_Player_Potential(t, slot);
            // Quality is a quarter overall, half grade and a quarter potential, cut to whole
            // numbers on the way: overall 60, grade 81 and potential 80 give 15 + 40 = 55, then 20
            // + 55 = 75.
            int inner = static_cast<int>(0.25 * overall + grade / 2);
            int quality = static_cast<int>(0.25 * static_cast<double>(potential) + inner);
            int strategy = Get_Universe_Short(STRATEGY_SHORT + p);
            // The fixed 80 keeps quality in play when need is low. Quality 75 with ratio 1000 and
            // strategy 0 scores 75 * 180 = 13500; a ratio of 1500 lifts that to 17250.
            int score = Round_Mul_Div(quality * (ratio[p] / 10 + 80), strategy + 100, 100);
            // These positions need high quality early: at least 91 in round 0, falling by 8 a
            // round to 43 in round 6. A score of 0 cannot be chosen.
            if ((p == POS_FB || p == POS_K || p == POS_P) && quality < 91 - 8 * round)
                score = 0;
            ++found;
            // The strict comparison lets the first of equal scores stand, and starting from 0
            // shuts out prospects without a positive score.
            if (score > best) {
                // The dethroned best joins the runners-up with its own score and found number, so
                // it keeps its rank in the later sort.
                if (own_cash && *prospect_team != NO_TEAM)
                    passed_over.push_back({best, best_found, *prospect_team, *prospect_slot});
                best = score;
                best_found = found;
                *prospect_team = t;
                *prospect_slot = slot;
            } else if (own_cash && score > 0) {
                passed_over.push_back({score, found, t, slot});
            }
        }
    }
    if (!own_cash || *prospect_team == NO_TEAM)
        return;
    // The pool's best grade scales the bonuses, so it is fetched once before anyone's price is
    // tested.
    int grade = Update_Draft_Pool_Grades();
    if (Can_Pay_Draft_Bonus(team, *prospect_team, *prospect_slot, grade))
        return;
    *prospect_team = NO_TEAM;
    *prospect_slot = NO_PLAYER;
    // Of equal scores the first found wins, as it does the best pick.
    std::sort(passed_over.begin(), passed_over.end(), [](const Scored_Prospect& a, const Scored_Prospect& b) {
        return a.score != b.score ? a.score > b.score : a.found < b.found;
    });
    for (const Scored_Prospect& p : passed_over)
        if (Can_Pay_Draft_Bonus(team, p.team, p.slot, grade)) {
            *prospect_team = p.team;
            *prospect_slot = p.slot;
            return;
        }
}

// The team and slot are the prospect's place in the pool, not the drafting club's. The bonus set
// here is without the rich club's raise, which Make_Computer_Draft_Pick adds afterwards.
void Sign_Draft_Pool_Player(TNUM nTeam, INDEX nSlot) {
    if (!Is_Valid_Player(nTeam, nSlot))
        return;
    int years = Get_Contract_Length_Demand(nTeam, nSlot);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_YEARS_LEFT, years);
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_CONTRACT_LENGTH, years);
    int best = Update_Draft_Pool_Grades();
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_SIGNING_BONUS, Get_Prospect_Draft_Bonus(nTeam, nSlot, best));
}

int Pays_Rookies_From_Own_Cash(int team) {
    return Is_Human_Team(team) && Get_User_Preference(PREFERENCE_COMMISSIONER_MODE) == 0;
}

int Can_Pay_Draft_Bonus(int team, TNUM prospect_team, INDEX prospect_slot, int best_grade) {
    // Bonuses are in thousands and cash is in units, so cash is scaled down: 510,999 covers a
    // bonus of 510 but not 511.
    int64_t cash = Get_Team_Financial_Stat(team, FINANCE_CASH) / 1000;
    int paid = Raised_For_Rich_Club(team, Get_Prospect_Draft_Bonus(prospect_team, prospect_slot, best_grade));
    return std::max(Get_Prospect_Bonus_Demand(prospect_team, prospect_slot, best_grade), paid) <= cash;
}

void Make_Computer_Draft_Pick(int team) {
    TNUM pt = NO_TEAM;
    INDEX ps = NO_PLAYER;
    Choose_Draft_Pick(team, &pt, &ps);
    if (!Is_Valid_Player(pt, ps))
        return;
    int round = Round();
    TNUM t = static_cast<TNUM>(team);
    // In rounds 1 to 4 a full club releases the last player of the prospect's unit to make room.
    // The pseudo-teams from FREE_AGENT_TEAM up release nobody.
    if (round <= LAST_BIG_ROUND && Get_Number_Of_Players(t) >= PLAYERS_PER_TEAM) {
        int unit = Get_Unit_Of_Position(Get_Player_Vital_Stat(pt, ps, VITAL_POSITION));
        INDEX last = Find_Last_Unit_Player(t, unit);
        if (last != NO_PLAYER && team < FREE_AGENT_TEAM)
            Release_Player_To_Free_Agents(team, last);
    }
    // Still full, as a club may be from the fifth round on: the pick lapses, the prospect stays in
    // the pool, and the caller moves on to the next pick.
    if (Get_Number_Of_Players(t) >= PLAYERS_PER_TEAM)
        return;
    Sign_Draft_Pool_Player(pt, ps);
    // The raised bonus is stored before the contract demand is computed, and the same figure is
    // taken from the club's cash.
    int bonus = Raised_For_Rich_Club(team, Get_Player_Vital_Stat(pt, ps, VITAL_SIGNING_BONUS));
    Set_Player_Vital_Stat(pt, ps, VITAL_SIGNING_BONUS, bonus);
    Compute_Contract_Demand(pt, ps, 0);
    if (team < FREE_AGENT_TEAM)
        Add_Cash(team, -int64_t{bonus} * 1000);
    if (round <= LAST_BIG_ROUND) {
        int p = Get_Player_Vital_Stat(pt, ps, VITAL_POSITION);
        // Each early pick makes its position slightly less wanted by the clubs that follow: a
        // strategy of 10 becomes 9, a factor of 109 percent instead of 110.
        Set_Universe_Short(STRATEGY_SHORT + p, Get_Universe_Short(STRATEGY_SHORT + p) - 1);
    }
    Record_Draft_Pick(team, pt, ps);
}

void Record_Draft_Pick(int team, TNUM prospect_team, INDEX prospect_slot) {
    // The line is written first, while the prospect can still be read at his place in the pool.
    Write_College_Draft_Line(team, prospect_team, prospect_slot);
    int slot = Add_Player_To_Team(team, prospect_team, prospect_slot);
    if (slot < 0 || slot >= PLAYERS_PER_TEAM)
        return;
    TNUM t = static_cast<TNUM>(team);
    INDEX s = static_cast<INDEX>(slot);
    int teams = Get_Number_Of_Teams();
    int round = Round();
    int pick = Pick();
    // Packs round, pick and overall number. The fifth pick of the second round among 32 teams
    // gives 200000 + 5000 + 37 = 205037.
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_SLOT, (round + 1) * 100000 + (pick + 1) * 1000 + round * teams + pick + 1);
    // Team plus one, then four digits of year: team 11 in 2021 gives 122021. The year is read back
    // as the remainder by 10000.
    Set_Player_Vital_Stat(t, s, VITAL_DRAFT_RECORD, (team + 1) * 10000 + Get_Current_Year());
    for (int row = 0; row < 3; ++row)
        Clear_Player_Season_Stats(t, s, row);
}

void Advance_Draft_Pick() {
    int pick = Pick() + 1;
    int round = Round();
    if (pick >= Get_Number_Of_Teams()) {
        if (round < DRAFT_ROUNDS - 1) {
            Write_College_Draft_Round_Header(round + 1);
            // The page counts rounds from 1, so the round about to start, round + 1 from 0, is
            // shown as round + 2.
            if (Draft_Page_Is_Current())
                Set_User_Preference(PREFERENCE_DRAFT_PAGE_ROUND, round + 2);
        }
        ++round;
        pick = 0;
    }
    // Both counters are stored before the new season is set up; after the last pick the round
    // equals DRAFT_ROUNDS, which marks the draft as over.
    Set_User_Preference(PREFERENCE_DRAFT_PICK, pick);
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, round);
    if (round >= DRAFT_ROUNDS)
        Setup_New_Season();
}

int Get_Draft_Pick_On_The_Clock_Owner() {
    int round = Round();
    if (round < 0 || round >= DRAFT_ROUNDS)
        return NO_TEAM;
    // The cast to an unsigned byte keeps a forfeited pick at 128 + team instead of a negative
    // number.
    return static_cast<uint8_t>(Get_Draft_Pick_Owner(0, round, Get_Draft_Order_Team(Pick())));
}

void Make_Next_Draft_Pick() {
    if (Get_Draft_Pool_Size() == 0) {
        College_Draft_In_Progress();
        return;
    }
    int owner = Get_Draft_Pick_On_The_Clock_Owner();
    // Human clubs are not held back here: Begin_College_Draft stops before them, and
    // End_College_Draft counts on their picks being made as well.
    if (Is_Owner_Team(owner)) {
        Auto_Set_Team_Depth_Chart(owner);
        Make_Computer_Draft_Pick(owner);
    } else if (owner >= 128 && Is_Owner_Team(owner - 128)) {
        int32_t* records = Draft_Records();
        int overall = Round() * Get_Number_Of_Teams() + Pick() + 1;
        for (int k = 0; k < DRAFT_RECORDS; ++k)
            if (records[k] == 0) {
                // Year, three digits of overall pick, two of team: pick 37 of 2021 forfeited by
                // team 5 is stored as 202103705.
                records[k] = Get_Current_Year() * 100000 + overall * 100 + (owner - 128);
                break;
            }
    }
    // The clock moves on even when nobody was taken, so a forfeited or lapsed pick cannot stall
    // the draft.
    Advance_Draft_Pick();
    Repaint_Draft_Page();
}

void Begin_College_Draft() {
    Show_News_Page(DRAFT_PAGE);
    while (College_Draft_In_Progress()) {
        int owner = Get_Draft_Pick_On_The_Clock_Owner();
        if (Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0 && Is_Active_Team(owner) &&
            Get_Team_Stat(owner, TEAM_CONTROL) == CONTROL_HUMAN)
            break;
        Make_Next_Draft_Pick();
    }
    // The loop also ends when the draft is over, so the user is asked only if rounds and prospects
    // remain.
    if (Round() < DRAFT_ROUNDS && Get_Draft_Pool_Size() > 0)
        Prompt_User_Draft_Pick(Get_Draft_Pick_On_The_Clock_Owner());
}

void Start_College_Draft() {
    Log_Timing_Line("Off-Season Finished");
    // The draft order must be set before the first pick, because the owner on the clock is looked
    // up through it.
    Set_Draft_Order();
    Window_Build_Play_Menu();
    // Both bars go for the draft (the ticker stops with the news bar): the timeline's
    // off-season steps have no place while the picks are made. The new season brings
    // them back.
    Window_Destroy_Status_Bar();
    Set_User_Preference(PREFERENCE_DRAFT_ROUND, 0);
    Set_User_Preference(PREFERENCE_DRAFT_PICK, 0);
    Start_College_Draft_File();
    // The strategy is read before any computer pick, since the scores use it and the early picks
    // then change it.
    Read_Draft_Strategy_File();
    Window_Build_Play_Menu();
    Begin_College_Draft();
    Window_Build_Play_Menu();
}

// Resumes at the saved round and pick; the order, the strategy and the text file are left as they
// are.
void Continue_College_Draft() {
    Window_Build_Play_Menu();
    Begin_College_Draft();
    Window_Build_Play_Menu();
}

void End_College_Draft() {
    if (Message_Box("Ending the Draft will cause the computer to make all remaining draft picks. Are you sure?",
                    "End College Draft?", MB_YESNO) != IDYES)
        return;
    while (Round() < DRAFT_ROUNDS) {
        if (Get_Draft_Pool_Size() == 0) {
            // The break is needed here because Make_Next_Draft_Pick does not advance the clock
            // with an empty pool.
            College_Draft_In_Progress();
            break;
        }
        Make_Next_Draft_Pick();
    }
}

int Find_Draft_Pick_Record(int year, int overall) {
    const int32_t* records = Draft_Records();
    // Dividing by 100 drops the team: 202103705 becomes 2021037, which matches 2021 * 1000 + 37,
    // and the remainder 5 is the team.
    for (int k = 0; k < DRAFT_RECORDS && records[k] != 0; ++k)
        if (records[k] / 100 == year * 1000 + overall)
            return records[k] % 100;
    return NO_RECORD;
}

void Start_College_Draft_File() {
    char path[64];
    Draft_File_Name(path, sizeof path);
    // Lines are only ever appended, so an earlier file of the same year has to go first.
    Delete_Game_File(path);
    char line[64];
    std::snprintf(line, sizeof line, "               %d COLLEGE DRAFT", Get_Current_Year());
    Append_Line_To_File(path, "");
    Append_Line_To_File(path, line);
    Write_College_Draft_Round_Header(0);
}

void Write_College_Draft_Round_Header(int round) {
    char path[64];
    Draft_File_Name(path, sizeof path);
    char ordinal[TEXT_BUFFER_SIZE] = "";
    Number_To_Ordinal_Words(ordinal, round + 1);
    // The cast matters because toupper is undefined for negative char values; an empty text stays
    // empty.
    ordinal[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(ordinal[0])));
    char line[128];
    std::snprintf(line, sizeof line, "================= %s ROUND =================", ordinal);
    Append_Line_To_File(path, "");
    Append_Line_To_File(path, line);
}

void Write_College_Draft_Line(int team, TNUM prospect_team, INDEX prospect_slot) {
    char path[64];
    Draft_File_Name(path, sizeof path);
    char nickname[TEXT_BUFFER_SIZE] = "";
    // A team outside this range gets a blank name column rather than a lookup.
    if (team >= 0 && team <= HALL_OF_FAME_TEAM)
        Get_Team_Nickname(team, nickname);
    if (Is_Human_Team(team))
        nickname[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nickname[0])));
    char name[FULL_NAME_SIZE];
    Get_Player_Full_Name(prospect_team, prospect_slot, name);
    int position = Get_Player_Vital_Stat(prospect_team, prospect_slot, VITAL_POSITION);
    const char* abbreviation = position == POSITION_ANY                          ? "Any"
                               : position >= 0 && position < NUMBER_OF_POSITIONS ? Get_String_Table_Text(59 + position)
                                                                                 : "";
    char line[256];
    // The widths pad but do not cut: a longer name pushes the rest of its line to the right.
    std::snprintf(line, sizeof line, " %-15s %-25s (%s)", nickname, name, abbreviation);
    Append_Line_To_File(path, line);
}
