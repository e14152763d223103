/*
 * Carries a finished season over to the college draft. Process_Offseason drives it: the free
 * agents' contracts are renewed first, then the books of the users' clubs and of the computer's
 * clubs are closed, and the players' season statistics become last season's. Only then do the
 * coming year's history events apply and the season index and week move on, because the steps
 * before read results, standings and money under the old index. A league in its last season is
 * turned away before any of this. The smaller functions also serve callers that need one club's
 * renewals, its expiring contracts or the number of seasons left.
 */
#include "season/offseason.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "frontoffice/roster_moves.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_needs.h"
#include "league/game_date.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "platform/message_codes.h"
#include "players/draft_picks.h"
#include "players/injuries.h"
#include "players/player_creation.h"
#include "players/player_value.h"
#include "players/predicted_stats.h"
#include "players/salaries.h"
#include "players/yearly_step.h"
#include "season/league_events.h"
#include "season/season_driver.h"

namespace {

constexpr int OFFSEASON = 100;
constexpr int HEALING_WEEKS = 11;
constexpr int SEASON_STATS = 20;
// Last season's money fields take this season's: (to, from) pairs, in this order.
constexpr int LAST_SEASON_MONEY[][2] = {{11, 10}, {17, 15}, {16, 14}, {23, 22}, {30, 29}, {37, 36}, {52, 51},
                                        {55, 54}, {58, 57}, {61, 60}, {64, 63}, {71, 70}, {73, 72}};

Offseason_Observers observers;

bool Is_Users_Team(int team) { return Is_Human_Team(team) != 0; }

// Cuts come first, so that the depth charts and returners are picked from the players who stay;
// compacting last closes the gaps left in the roster.
void Refresh_Computer_Roster(int team) {
    Trim_Computer_Roster(team);
    for (int unit = 0; unit < 3; ++unit)
        Auto_Set_Unit_Depth_Chart(team, unit, 0);
    Auto_Set_Team_Returners(team);
    Sort_Team_Reserves(team);
    Compact_Team_Roster(static_cast<TNUM>(team));
}

void Close_Season_Books(int team) {
    TNUM t = static_cast<TNUM>(team);
    Renew_Team_Contracts(t);
    Store_Team_Season_Records(t);
    Compute_Fan_Loyalty(team);
    // Last, because Store_Team_Season_Records still has to read the season's money fields.
    Clear_Previous_Financial_Stats(team);
}

// The overall rating loses its fraction before the potential is added: potential 70 and overall
// 81.7 give 70 + 81 = 151.
int Roster_Value(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    float overall = Get_Position_Overall_Regenerated(team, slot, position);
    return static_cast<int>(Get_Player_Potential(team, slot) + static_cast<float>(static_cast<int>(overall)));
}

}  // namespace

void Set_Offseason_Observers(const Offseason_Observers& o) { observers = o; }

// Puts the highest Roster_Value first. Counting stops at the first empty slot, so the roster must
// have no gaps: a player behind one would stay where he is.
void Sort_Roster_By_Value(TNUM nTeam) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return;
    int count = 0;
    while (count < PLAYERS_PER_TEAM && Get_Player_ID(nTeam, static_cast<INDEX>(count)) != 0)
        ++count;
    // Values are worked out once and then swapped along with the players, so both stay in step.
    // Values 50, 70, 60 become 70, 60, 50 in the first pass.
    std::vector<int> values(static_cast<size_t>(count));
    for (int s = 0; s < count; ++s)
        values[static_cast<size_t>(s)] = Roster_Value(nTeam, static_cast<INDEX>(s));
    // A stable exchange of neighbours: equal values keep their order.
    for (int pass = 0; pass < count; ++pass)
        for (int s = 0; s + 1 < count; ++s)
            if (values[static_cast<size_t>(s)] < values[static_cast<size_t>(s + 1)]) {
                Swap_Players(nTeam, static_cast<INDEX>(s), nTeam, static_cast<INDEX>(s + 1));
                std::swap(values[static_cast<size_t>(s)], values[static_cast<size_t>(s + 1)]);
            }
}

// Takes every player of one team through his contract year. A computer team is sorted first, so
// its best players come up for renewal before the rest, and is trimmed afterwards; a user's roster
// keeps its order.
void Renew_Team_Contracts(TNUM nTeam) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS)
        return;
    bool users = Is_Users_Team(nTeam);
    if (!users)
        Sort_Roster_By_Value(nTeam);
    // Only a notice: the players' year still has to be advanced below, even with nothing to renew.
    if (users && Count_Team_Expiring_Contracts(nTeam) == 0) {
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(nTeam, name);
        Message_Box_Printf("Renew Contracts", "The %s do not have any expiring contracts.", name);
    }
    // Inside Process_Offseason a hold is already in place around all clubs; this one covers a call
    // for a single team.
    Draft_Order_Hold hold;
    for (int s = 0; s < PLAYERS_PER_TEAM;) {
        INDEX slot = static_cast<INDEX>(s);
        // The ID is kept because a result of 0 alone does not show that the slot changed hands.
        // With players A, B, C, if B leaves, C moves into slot 1 and the index stays at 1 for him;
        // if the slot still holds the same player, the index must move on or the loop would not
        // end.
        int id = Get_Player_ID(nTeam, slot);
        if (id == 0)
            break;
        // A player who left closes the roster up: the same slot holds the next one.
        if (Advance_Player_Year(nTeam, slot) == 0 && Get_Player_ID(nTeam, slot) != id)
            continue;
        ++s;
    }
    if (!users && nTeam < MAX_LEAGUE_TEAMS)
        Refresh_Computer_Roster(nTeam);
}

void Store_Team_Yearly_Records(TNUM nTeam) {
    // A club the season's final standings do not list (added once it was over) played no
    // part in it.
    if (Find_Team_Division_Standing(nTeam) < 0)
        return;
    // Once the week is the off-season's, the season number is already the next one: number 6 then
    // stores into season 5. Before that, number 6 stores into season 6.
    int season = Get_Season_Number() - (Get_Week_Index() == OFFSEASON ? 1 : 0);
    Set_Team_Yearly_Int(nTeam, season, YEARLY_CASH_FLOW, Get_Team_Financial_Stat(nTeam, 15));
    Set_Team_Yearly_Int(nTeam, season, YEARLY_PROFIT, Get_Team_Financial_Stat(nTeam, 84));
    Set_Team_Yearly_Int(nTeam, season, YEARLY_OUTCOME, Get_Team_Season_Outcome(nTeam));
}

void Store_Team_Season_Records(TNUM nTeam) {
    Store_Team_Yearly_Records(nTeam);
    // No field is both a source and a target in the table, so no copy picks up a value written by
    // an earlier one.
    for (const auto& pair : LAST_SEASON_MONEY)
        Set_Team_Financial_Stat(nTeam, pair[0], Get_Team_Financial_Stat(nTeam, pair[1]));
}

void Adjust_Team_Predicted_Stats(TNUM nTeam, int nModifier) {
    if (nModifier == 0)
        return;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Get_Player_ID(nTeam, slot) == 0)
            continue;
        Modify_Predicted_Player_Stats(nTeam, slot, 3, nModifier, 2, true);
        // The change can push a prediction out of range, so the limits are applied straight after
        // it.
        Limit_Predicted_Stats(nTeam, slot);
    }
}

// Pulls teams towards the middle: at difficulty 0 a team at 750 gets (500 - 750) / 20 = -12 and
// one at 250 gets +12, fractions dropped. Higher difficulty shrinks the divisor and strengthens
// the effect: at 2 it is 14, so 250 gives +17. The divisor stays positive up to difficulty 6.
int Get_Offseason_Prediction_Modifier(int team) {
    int divisor = 20 - 3 * Get_User_Preference(PREFERENCE_DIFFICULTY);
    return divisor == 0 ? 0 : (500 - Get_Team_Winning_Percentage(team)) / divisor;
}

// Answers 0 until the season is over, and for the free agents and draft pool, which lie outside
// the league's team slots. A player with one year left or less counts as expiring.
int Count_Team_Expiring_Contracts(TNUM nTeam) {
    if (nTeam < 0 || nTeam >= MAX_LEAGUE_TEAMS || !Season_Is_Over())
        return 0;
    int count = 0;
    int players = Get_Number_Of_Players(nTeam);
    for (int s = 0; s < players; ++s)
        if (Get_Player_Vital_Stat(nTeam, static_cast<INDEX>(s), VITAL_CONTRACT_YEARS_LEFT) <= 1)
            ++count;
    return count;
}

int User_Team_Has_Expiring_Contracts() {
    if (Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) != 0)
        return 0;
    int answer = 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Is_Human_Team(team))
            answer = Count_Team_Expiring_Contracts(static_cast<TNUM>(team)) > 0 ? 1 : 0;
    return answer;
}

bool Is_Last_Season() {
    return Get_Season_Number() >= NUMBER_OF_SEASONS - 1;
}

// Seasons are numbered from 0, so the index equals the seasons finished before the current one:
// index 3 means 3. The index cannot pass the last season, so there the end of play has to be asked
// for separately, which raises the count from NUMBER_OF_SEASONS - 1 to NUMBER_OF_SEASONS.
int Get_Completed_Seasons() {
    int season = Get_Season_Number();
    if (season < NUMBER_OF_SEASONS - 1)
        return std::max(season, 0);
    return season == NUMBER_OF_SEASONS - 1 && !Season_Is_Over() ? NUMBER_OF_SEASONS - 1 : NUMBER_OF_SEASONS;
}

int Get_Seasons_Left() {
    return NUMBER_OF_SEASONS - Get_Completed_Seasons();
}

void Store_Last_Season_Records() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Is_Active_Team(team))
            Store_Team_Yearly_Records(static_cast<TNUM>(team));
}

int Get_Last_Season_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + NUMBER_OF_SEASONS - 1;
}

std::string Get_Last_Season_Sentence() {
    // Counting back NUMBER_OF_SEASONS - 1 years from this gives the start year, the first year
    // named in the sentence.
    int last = Get_Last_Season_Year();
    char text[200];
    std::snprintf(text, sizeof text,
                  "The %d season was the last one this league can hold: a league keeps the records of %d seasons, "
                  "%d to %d.",
                  last, NUMBER_OF_SEASONS, last - NUMBER_OF_SEASONS + 1, last);
    return text;
}

bool Refuse_Season_After_Last() {
    if (!Is_Last_Season())
        return false;
    // What the off-season keeps of a finished season: its reports and the clubs' yearly
    // records. The records were stored as the champion was decided; both are written
    // again, unchanged, by every play command after it.
    Write_Season_Reports();
    Store_Last_Season_Records();
    Message_Box_Printf("Last Season",
                       "%s\n\nThe league can still be looked through, exported and saved, but no further season can "
                       "be played.",
                       Get_Last_Season_Sentence().c_str());
    return true;
}

// Returns 0 both when the off-season ran and when it was refused, so the result does not tell a
// caller which happened.
int Process_Offseason() {
    // Must stay first: a refused league keeps its contracts, statistics and week as they were.
    if (Refuse_Season_After_Last())
        return 0;
    if (observers.started)
        observers.started();
    int teams = Get_Number_Of_Teams();
    int computer_teams = Count_Computer_Teams();
    for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
        Update_Starter_Need_Average(position);
        Update_Depth_Need_Average(position);
        Update_Future_Need_Average(position);
    }
    // Written before renewals change the rosters and before the season's statistics are cleared.
    Write_Season_Reports();
    // Every club's renewals price the coming draft's picks by the draft order. The results,
    // ranks and playoffs it is made from and the week stay as they are until the season
    // moves on below, so it is made once for all the clubs' books, not once per club.
    std::optional<Draft_Order_Hold> draft_order_hold;
    draft_order_hold.emplace();
    // The free agents go before the clubs, so a player released by a club below is not taken
    // through a second contract year in the pool.
    Renew_Team_Contracts(FREE_AGENT_TEAM);
    if (observers.free_agents_renewed)
        observers.free_agents_renewed();

    for (int team = 0; team < teams; ++team) {
        if (!Is_Users_Team(team))
            continue;
        if (Count_Human_Teams() > 1) {
            char name[TEXT_BUFFER_SIZE];
            Get_Team_Full_Name(team, name);
            Message_Box_Printf("Contract Renewals", "The %s are renewing contracts and releasing players.", name);
        }
        Close_Season_Books(team);
    }

    Open_Progress_Window("Processing Offseason...", 100);
    Step_Progress_Window(1);
    // Shares 99 steps among the computer teams, the first r of them taking one more. With 28 teams
    // d is 3 and r is 15: 15 teams of 4 and 13 of 3 make 99, and the step above makes 100.
    int d = computer_teams == 0 ? 99 : 99 / computer_teams;
    int r = 99 - computer_teams * d;
    int j = 0;
    for (int team = 0; team < teams; ++team) {
        if (Is_Users_Team(team) || !Is_Active_Team(team))
            continue;
        Close_Season_Books(team);
        Step_Progress_Window(1);
        Refresh_Computer_Roster(team);
        Step_Progress_Window(d - 1 + (j < r ? 1 : 0));
        ++j;
    }
    // Without a computer team the bar still ends full.
    if (computer_teams == 0)
        Step_Progress_Window(99);
    // The held order must end here, before the events and the new season index change what it was
    // made from.
    draft_order_hold.reset();

    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        // Takes the active clubs and everything from FREE_AGENT_TEAM up; free league slots and the
        // numbers between are passed over.
        if (team < MAX_LEAGUE_TEAMS ? !Is_Active_Team(team) : team < FREE_AGENT_TEAM)
            continue;
        TNUM t = static_cast<TNUM>(team);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Get_Player_ID(t, slot) == 0)
                continue;
            // The copy has to finish before the current season is cleared below, or last season
            // would read zeros.
            for (int stat = 0; stat < SEASON_STATS; ++stat)
                Set_Player_Stat(t, slot, SEASON_PREVIOUS, stat, Get_Player_Stat(t, slot, SEASON_CURRENT, stat));
            Clear_Player_Season_Stats(t, slot, SEASON_CURRENT);
        }
    }
    // Uses the finished season's winning percentages, so it belongs before the season index moves.
    for (int team = 0; team < teams; ++team)
        Adjust_Team_Predicted_Stats(static_cast<TNUM>(team), Get_Offseason_Prediction_Modifier(team));
    Close_Progress_Window();
    Pump_Messages();

    // Read before the index moves, so it is the finished season's year: after 1968 the rows and
    // clubs of 1969 are applied.
    int year = Get_Current_Year();
    Apply_League_Events(year + 1);
    Add_Expansion_Teams(year + 1);
    Set_User_Preference(PREFERENCE_SEASON_INDEX, Get_User_Preference(PREFERENCE_SEASON_INDEX) + 1);
    Set_User_Preference(PREFERENCE_WEEK_INDEX, OFFSEASON);
    Window_Set_Title();
    // Sorting, releases and the expansion clubs have moved players between slots, so the lookups
    // are rebuilt before the draft uses them.
    Rebuild_Player_Name_Hash();
    Rebuild_Database_ID_Hash();
    Rebuild_Player_ID_Hash();

    // Stays true in an all-computer league, which goes into the draft without being asked.
    bool begin = true;
    if (Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0) {
        begin = Message_Box("The College Draft is ready to begin.\n\nPress 'Yes' to begin the draft.\nPress 'No' to "
                            "pause so that you can sign free agents or trade draft picks before the draft.",
                            "Begin College Draft?", MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDNO;
        if (!begin)
            Message_Box_Printf("College Draft", "To start the College Draft, choose 'Start Draft' from the Play Menu.");
    }
    if (begin)
        Start_College_Draft();
    Window_Build_Play_Menu();
    // Runs whether the draft began or was put off, so answering No costs no healing time.
    for (int week = 0; week < HEALING_WEEKS; ++week)
        Advance_All_Injuries();
    return 0;
}
