// The fantasy draft: order, computer picks, the draft log, and the move of every player to
// his drafted team at the end.
#include "players/fantasy_draft.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>

#include "frontoffice/depth_chart.h"
#include "frontoffice/free_agents.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/trade_values.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "players/player_value.h"
#include "players/salaries.h"

namespace {

constexpr const char* DRAFT_LOG = "Output/Fantasy Draft.txt";
// Weights in thousandths: Get_Fantasy_Position_Needs returns the full weight while nobody is
// drafted at the position, and less with every player taken there.
constexpr int POSITION_WEIGHT[15] = {1200, 1100, 1000, 1000, 1100, 1100, 1100, 1000, 1200, 1200, 1000, 1000, 900, 1000, 1000};
// The count of players at which the need for a position reaches zero. It is also a divisor, so no
// entry may be 0.
constexpr int POSITION_SLOTS[15] = {3, 4, 2, 4, 6, 4, 4, 2, 5, 4, 7, 5, 5, 1, 1};
constexpr int LAST_SEASON_REVENUE = 83;
// Ends the move loop in Implement_Draft_Teams when some player can never reach his roster.
constexpr int MAX_MOVE_PASSES = 4100;

int last_result = 0;
int last_moved = 0;

// Active league teams and the pseudo-teams 36..40.
bool Draft_Team(int team) {
    // A league slot counts only while its team is active; from MAX_LEAGUE_TEAMS up the number
    // alone decides, which lets in the hall of fame too. Code that must leave the hall out asks
    // Is_Fantasy_Pool_Team instead.
    return team < MAX_LEAGUE_TEAMS ? Is_Active_Team(team) != 0 : team < TOTAL_NUMBER_OF_TEAMS;
}

// Goes by team, then by slot, and passes over empty slots. The visitor may change a player's stats
// but must not move players between rosters, because a slot refilled during the walk would be
// missed or seen twice.
template <typename Visit>
void For_Each_Draft_Player(Visit visit) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        if (!Draft_Team(t))
            continue;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                visit(static_cast<TNUM>(t), static_cast<INDEX>(s));
    }
}

int Drafted_By(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_DESTINATION_TEAM);
}

// Rounds to nearest with halves away from zero, so 1801.5 becomes 1802 and -1801.5 becomes -1802.
// The denominator must not be 0; callers with a variable one test it first.
long long Round_Div(long long numerator, long long denominator) {
    return std::llround(static_cast<double>(numerator) / static_cast<double>(denominator));
}

void Refresh_Window() {
    Window_Set_Title();
    Window_Redraw();
}

// 15 stands for any position; other values outside the table give an empty text, which is what the
// log prints for a pick without a valid player (position -1).
const char* Position_Abbreviation(int position) {
    if (position >= 0 && position < 15)
        return Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position);
    return position == 15 ? "Any" : "";
}

void Start_Draft_Log() {
    Create_Game_Folder("Output");
    Delete_Game_File(DRAFT_LOG);
    // A log that can't be opened is passed over: the draft itself doesn't depend on the file.
    if (FILE* file = Open_Game_File(DRAFT_LOG, "w")) {
        std::fprintf(file, " #   %-25s %-30s %s\n", "TEAM", "PLAYER", "POS");
        std::fclose(file);
    }
}

// The order of every round, the players' marks reset, the menu and a new log; no pick yet.
void Build_Fantasy_Draft_Order(int first_round_mode, int later_round_mode) {
    // Round, pick and the recorded player ids are not touched here. Start_Fantasy_Draft and
    // Load_Fantasy_Draft_State zero the whole state before they come here.
    FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    state->first_round_mode = first_round_mode;
    state->later_round_mode = later_round_mode;
    int teams = Get_Number_Of_Teams();
    // The entries 0..teams-1 serve directly as team numbers, and the array has room for
    // MAX_LEAGUE_TEAMS of them.
    int first[MAX_LEAGUE_TEAMS];
    if (first_round_mode == 1) {
        Shuffle_Indices(first, teams);
    } else {
        for (int i = 0; i < teams; ++i)
            first[i] = i;
        // By cash or by last season's revenue, the poorest first; equals in team order.
        int code = first_round_mode == 2 ? FINANCE_CASH : first_round_mode == 3 ? LAST_SEASON_REVENUE : -1;
        // With any other mode the code stays -1 and the plain team order stands.
        if (code >= 0)
            std::stable_sort(first, first + teams, [code](int a, int b) {
                return Get_Team_Financial_Stat(a, code) < Get_Team_Financial_Stat(b, code);
            });
    }
    for (int i = 0; i < teams; ++i)
        state->order[0][i] = static_cast<int8_t>(first[i]);
    for (int round = 1; round < FANTASY_DRAFT_ROUNDS; ++round) {
        int row[MAX_LEAGUE_TEAMS];
        // Serpentine turns round every odd round index: a first round of 2, 0, 1 is followed by 1,
        // 0, 2 and then by 2, 0, 1 again. Mode 7 turns round every round after the first; a mode
        // not tested here repeats the first round.
        bool reversed = later_round_mode == 7 || (later_round_mode == 5 && round % 2 == 1);
        if (later_round_mode == 1)
            Shuffle_Indices(row, teams);
        else
            for (int i = 0; i < teams; ++i)
                row[i] = reversed ? first[teams - 1 - i] : first[i];
        for (int i = 0; i < teams; ++i)
            state->order[round][i] = static_cast<int8_t>(row[i]);
    }
    Clear_Fantasy_Draft_Picks();
    Set_Fantasy_Draft_Menu(1);
    Start_Draft_Log();
}

// Also the way to abort: until the draft is finished a pick is only a mark on the player, so
// wiping the marks undoes it. With the universe stat at 0, a next-pick message still in the queue
// does nothing in Continue_Fantasy_Draft.
void Close_Fantasy_Draft() {
    Clear_Fantasy_Draft_Picks();
    Set_Fantasy_Draft_Menu(0);
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, 0);
    Window_Set_Title();
}

void Finish_Fantasy_Draft() {
    // The notice is for a draft that ran its course; when the user had the computer end it, the
    // stat reads FANTASY_DRAFT_COMPUTER_ENDS and no box appears.
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT) == FANTASY_DRAFT_RUNNING)
        Show_Notice_Box("Fantasy Draft Complete",
                        "All players have been drafted. The Ruzoveri Reviz Fantasy Draft is complete.");
    // The moves must come before Close_Fantasy_Draft, which wipes the drafted-team marks they are
    // made from.
    Implement_Draft_Teams();
    Repair_Contract_Values();
    Close_Fantasy_Draft();
    Set_Fantasy_Draft_Unsaved(true);
    Window_Redraw();
}

// The pick after this one; past the last round the draft has nowhere to go.
void Advance_Pick(FANTASY_DRAFT_STATE* state) {
    int teams = Get_Number_Of_Teams();
    // With 32 teams pick 31 is followed by pick 0 of the next round. Without teams the remainder
    // would divide by zero, so the pick stays 0 and only the round goes up.
    state->pick = teams > 0 ? (state->pick + 1) % teams : 0;
    if (state->pick == 0)
        ++state->round;
}

// Guards every use of round and pick as indexes into order and player_id. It turns false once the
// last round is over, which is how Continue_Fantasy_Draft learns that the draft is done.
bool Valid_Position(const FANTASY_DRAFT_STATE* state) {
    return state->round >= 0 && state->round < FANTASY_DRAFT_ROUNDS && state->pick >= 0 &&
           state->pick < Get_Number_Of_Teams();
}

}  // namespace

FANTASY_DRAFT_STATE* Get_Fantasy_Draft_State() {
    // A view onto the work area, not a copy: writes through the pointer change the league's own
    // data, and there is nothing to free. The cast relies on the packed layout that the header's
    // static_asserts pin down.
    return reinterpret_cast<FANTASY_DRAFT_STATE*>(Universe.work_area + WORK_FANTASY_DRAFT_STATE);
}

int Get_Fantasy_Draft_Team_On_Clock() {
    const FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    // A valid position can still give NO_TEAM, since Load_Fantasy_Draft_State writes that into
    // order entries it can't use.
    return Valid_Position(state) ? state->order[state->round][state->pick] : NO_TEAM;
}

int Get_Last_Implement_Result() {
    return last_result;
}

int Get_Last_Moved_Count() {
    return last_moved;
}

// Fills the array with 0..n-1 and shuffles it in place by swapping each position with a random one
// from itself onward. The array needs room for n entries; n = 0 leaves it alone.
void Shuffle_Indices(int* array, int n) {
    for (int i = 0; i < n; ++i)
        array[i] = i;
    for (int i = 0; i < n; ++i) {
        // With n = 32 and i = 30, a draw of 0.7 gives 30 + 1 = 31. The last position takes a draw
        // as well, though it can only swap with itself, so a shuffle uses n random numbers.
        int j = i + static_cast<int>(Get_Random_Real() * static_cast<double>(n - i));
        if (j > n - 1)
            j = n - 1;  // the top draw
        int held = array[i];
        array[i] = array[j];
        array[j] = held;
    }
}

// Both marks have to go: a work mark left from an earlier draft would make Settle_Player take the
// player for one already settled.
void Clear_Fantasy_Draft_Picks() {
    For_Each_Draft_Player([](TNUM t, INDEX s) {
        Set_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM, FANTASY_NOT_DRAFTED);
        Set_Player_Vital_Stat(t, s, VITAL_WORK_MARK, 0);
    });
}

// True also when there are no players at all. Only the work mark is read, so it means something
// only after Clear_Fantasy_Draft_Picks has reset the marks and Settle_Player has set them.
bool All_Players_At_Destination() {
    bool all = true;
    For_Each_Draft_Player([&](TNUM t, INDEX s) {
        if (Get_Player_Vital_Stat(t, s, VITAL_WORK_MARK) == 0)
            all = false;
    });
    return all;
}

void Start_Fantasy_Draft(int first_round_mode, int later_round_mode) {
    // Must be set before the order is made, because Continue_Fantasy_Draft returns at once while
    // the stat is below FANTASY_DRAFT_RUNNING.
    Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, FANTASY_DRAFT_RUNNING);
    Set_User_Preference(PREFERENCE_BOARD_POSITION, 15);
    Set_User_Preference(PREFERENCE_BOARD_TEAM, Get_Number_Of_Teams());
    Window_Set_Title();
    // Puts round and pick at 0 and every recorded id at 0, which Note_Picked_Players reads as no
    // pick.
    std::memset(Get_Fantasy_Draft_State(), 0, sizeof(FANTASY_DRAFT_STATE));
    Set_Fantasy_Draft_Order(first_round_mode, later_round_mode);
}

void Set_Fantasy_Draft_Order(int first_round_mode, int later_round_mode) {
    Build_Fantasy_Draft_Order(first_round_mode, later_round_mode);
    Continue_Fantasy_Draft();
}

// Takes one step of the draft and returns: a computer pick, a prompt to the user, a passed turn or
// the finish. The next step comes through a posted message and not a call, so hundreds of computer
// picks in a row don't nest on the stack.
void Continue_Fantasy_Draft() {
    int running = Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT);
    if (running < FANTASY_DRAFT_RUNNING)
        return;  // a post left over from a draft that has ended
    FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    Refresh_Window();
    // Round and pick have run past the last round, so everyone moves to his new team now.
    if (!Valid_Position(state)) {
        Finish_Fantasy_Draft();
        return;
    }
    int team = state->order[state->round][state->pick];
    if (!Is_Active_Team(team)) {
        // An order entry naming no team (a damaged state): its turn passes.
        Log_Message("Fantasy draft: no team picks at round %d, pick %d", state->round + 1, state->pick + 1);
        Advance_Pick(state);
        Post_Main_Window_Message(FANTASY_DRAFT_NEXT_PICK);
        return;
    }
    // Once the user has let the computer end the draft, his own teams are picked for here too.
    if (Is_Computer_Team(team) || running == FANTASY_DRAFT_COMPUTER_ENDS) {
        Pump_Messages();
        TNUM player_team = NO_TEAM;
        INDEX player_slot = NO_PLAYER;
        // Round indexes 0..64 are open to the computer, which makes 65 rounds. Its first turn
        // after that, or one that finds nobody left, finishes the draft for all teams.
        if (state->round <= LAST_COMPUTER_FANTASY_ROUND && Choose_Fantasy_Draft_Pick(team, &player_team, &player_slot))
            Record_Fantasy_Draft_Pick(player_team, player_slot, team);
        else
            Finish_Fantasy_Draft();
        return;
    }
    // Nothing is posted on this path: the draft waits until the user's choice arrives through
    // Record_Fantasy_Draft_Pick. The user's team is set to the one on the clock, so several human
    // teams get their turns one after another.
    if (running == FANTASY_DRAFT_RUNNING) {
        Set_User_Preference(PREFERENCE_USER_TEAM, team);
        Window_Refresh_Draft_List();
        char caption[64], name[TEXT_BUFFER_SIZE];
        std::snprintf(caption, sizeof caption, "Round %d / Pick %d", state->round + 1, state->pick + 1);
        Get_Team_Full_Name(team, name);
        Show_Notice_Box(caption,
                        "%s, please make your pick. Choose 'Sortable Stats' from the Player Menu. Then view "
                        "'Undrafted Players'.",
                        name);
    }
}

// Records a pick for the current round and pick, then moves on. Without a valid position nothing
// happens. An invalid player still uses up the turn, with -1 as his id and a blank name in the
// log. Whether drafting_team is the team on the clock isn't checked.
void Record_Fantasy_Draft_Pick(int player_team, int player_slot, int drafting_team) {
    FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    if (!Valid_Position(state))
        return;
    TNUM t = static_cast<TNUM>(player_team);
    INDEX s = static_cast<INDEX>(player_slot);
    bool player = Is_Valid_Player(t, s);
    if (player)
        Set_Player_Vital_Stat(t, s, VITAL_DESTINATION_TEAM, drafting_team);
    char club[TEXT_BUFFER_SIZE] = "", name[TEXT_BUFFER_SIZE] = "";
    Get_Team_Full_Name(drafting_team, club);
    int position = -1;
    if (player) {
        Get_Player_Full_Name(t, s, name);
        position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
    }
    // Counted through the whole draft from 1: with 32 teams, round index 1 and pick index 4 give
    // 32 + 4 + 1 = 37.
    int number = state->round * Get_Number_Of_Teams() + state->pick + 1;
    if (FILE* file = Open_Game_File(DRAFT_LOG, "a")) {
        std::fprintf(file, "%3d. %-25s %-25s %s\n", number, club, name, Position_Abbreviation(position));
        std::fclose(file);
    }
    // Has to be stored before Advance_Pick changes the indexes. Implement_Draft_Teams later
    // honours a drafted-team mark only for ids found in this table.
    state->player_id[state->round][state->pick] = player ? Get_Player_ID(t, s) : -1;
    // While the stat is not 0 each pick is shown in a box; Cancel sets it to 0 and only silences
    // the boxes, the pick stands.
    if (Get_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT_COUNTER) != 0) {
        char caption[64], text[TEXT_BUFFER_SIZE];
        std::snprintf(caption, sizeof caption, "Round %d / Pick %d", state->round + 1, state->pick + 1);
        std::snprintf(text, sizeof text, "%s pick %s (%s)\n(Click 'Cancel' to stop showing these messages)", club,
                      name, Position_Abbreviation(position));
        if (Message_Box(text, caption, MB_OKCANCEL) == IDCANCEL)
            Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT_COUNTER, 0);
    }
    Advance_Pick(state);
    Post_Main_Window_Message(FANTASY_DRAFT_NEXT_PICK);
}

// Answering No changes nothing, and the draft goes on from where it stood.
void End_Fantasy_Draft() {
    int answer = Message_Box(
        "The computer will end the Fantasy Draft by making all remaining picks automatically. Is this OK?\n\n(Click "
        "'Yes' to have the computer choose all remaining draft picks)\n\n(Click 'Cancel' to abort the Fantasy Draft and "
        "undo all picks)\n\n(Click 'No' to return to the Fantasy Draft)",
        "End Fantasy Draft", MB_YESNOCANCEL);
    if (answer == IDYES) {
        // The raised stat also sends human teams down the computer's path, so the call below
        // starts a chain of picks that runs to the finish.
        Set_Universe_Stat(UNIVERSE_STAT_FANTASY_DRAFT, FANTASY_DRAFT_COMPUTER_ENDS);
        Continue_Fantasy_Draft();
    } else if (answer == IDCANCEL) {
        Close_Fantasy_Draft();
    }
}

int Count_Fantasy_Drafted_At_Position(int team, int position) {
    int count = 0;
    For_Each_Draft_Player([&](TNUM t, INDEX s) {
        if (Drafted_By(t, s) == team && Get_Player_Vital_Stat(t, s, VITAL_POSITION) == position)
            ++count;
    });
    return count;
}

// Counts all fifteen positions in one walk over the players, where
// Count_Fantasy_Drafted_At_Position would need a walk for each.
void Get_Fantasy_Position_Needs(int team, int needs[15]) {
    int drafted[15] = {};
    For_Each_Draft_Player([&](TNUM t, INDEX s) {
        int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
        if (Drafted_By(t, s) == team && position >= 0 && position < 15)
            ++drafted[position];
    });
    for (int p = 0; p < 15; ++p) {
        // The weight times the share of places still open. Position 4 has weight 1100 and 6
        // places, so with 4 drafted the need is 1100 * 2 / 6 = 367.
        long long need = Round_Div(static_cast<long long>(POSITION_WEIGHT[p]) * (POSITION_SLOTS[p] - drafted[p]),
                                   POSITION_SLOTS[p]);
        // More players than places would give a negative need, which would turn good scores into
        // bad ones; it stops at 0.
        needs[p] = need > 0 ? static_cast<int>(need) : 0;
    }
}

int Get_Fantasy_Budget_Left(int team) {
    int cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    // Without a salary cap the team's own payroll budget is the limit.
    long long limit = cap != 0 ? cap : Get_Team_Payroll_Budget(team);
    long long spent = 0;
    For_Each_Draft_Player([&](TNUM t, INDEX s) {
        if (Drafted_By(t, s) == team)
            spent += Get_Player_Vital_Stat(t, s, VITAL_CAP_IMPACT);
    });
    // The limit is brought to the thousands the cap charges are counted in: a limit of 100,000,000
    // and charges of 60,000 leave 40,000. The result is negative for a team that has overspent.
    long long left = limit / 1000 - spent;
    return static_cast<int>(left < INT_MIN ? INT_MIN : left > INT_MAX ? INT_MAX : left);
}

bool Is_Fantasy_Pool_Team(int team) {
    // The range is tested before Draft_Team, which doesn't check for negative numbers itself.
    return team != HALL_OF_FAME_TEAM && team >= 0 && Draft_Team(team);
}

// Scores every undrafted player of the pool teams for this team and takes the highest. The score
// starts from worth and trade value, may gain from ratings, is weighted by the need at his
// position and, under a cap, by his cost. Nothing is marked here; that is left to
// Record_Fantasy_Draft_Pick.
int Choose_Fantasy_Draft_Pick(int team, TNUM* player_team, INDEX* player_slot) {
    long long budget = Get_Fantasy_Budget_Left(team);
    long long inflation = Get_Universe_Stat(UNIVERSE_STAT_INFLATION);
    // The three money limits grow with inflation, counted in thousandths: at 1000 this one is
    // 9910, at 1100 it is 10901.
    long long l1 = Round_Div(9910 * inflation, 1000);
    long long l2 = Round_Div(24775 * inflation, 1000);
    long long m = Round_Div(3603636 * inflation, 1000);
    long long rank = Get_Team_Financial_Rank(team, LAST_SEASON_REVENUE);
    bool cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP) != 0;
    int needs[15];
    Get_Fantasy_Position_Needs(team, needs);
    long long best = LLONG_MIN;
    bool found = false;
    For_Each_Draft_Player([&](TNUM t, INDEX s) {
        if (!Is_Fantasy_Pool_Team(t) || Drafted_By(t, s) != FANTASY_NOT_DRAFTED)
            return;
        int worth = Get_Player_Worth(t, s);
        // The higher the team's rank number, the more trade value counts: rank 10 adds 20 percent
        // of it to the worth.
        long long score = worth + Round_Div(static_cast<long long>(Get_Player_Trade_Value(t, s, worth)) * 2 * rank, 100);
        int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
        // Ratings count only while money is no concern: without a cap, or with more than twice the
        // l2 limit left.
        if (!cap || budget > 2 * l2) {
            long long overall = static_cast<long long>(Get_Position_Overall_Regenerated(t, s, position));
            long long potential = static_cast<long long>(Get_Player_Potential(t, s));
            // Each point above 50 adds and each point below takes away. An overall of 70 brings 3
            // * 3603 = 10809, a potential of 60 brings 2 * 1802 = 3604.
            score += 3 * Round_Div((overall - 50) * 3603, 20) + 2 * Round_Div((potential - 50) * 3603, 20);
        }
        // A need of 1000 leaves the score as it is, 367 cuts it to about a third, and a filled
        // position makes it 0. A position outside the table keeps its score unweighted.
        if (position >= 0 && position < 15)
            score = Round_Div(score * needs[position], 1000);
        long long restated = static_cast<long long>(Get_Player_Vital_Stat(t, s, VITAL_CAP_IMPACT_SCALED)) * 1000;
        if (cap) {
            // A nearly spent budget scales by M / X: a player without a cap charge (X = 0)
            // would score without bound, so his score stays as it is. Short of that, the
            // scale 2M / (M + X) holds for him too: it doubles his score.
            if (budget < l1) {
                // A charge equal to m leaves the score alone, twice m halves it and half of m
                // doubles it, so a team short of money turns to cheap players.
                if (restated > 0)
                    score = Round_Div(score * m, restated);
            } else if (budget < l2 && m + restated > 0) {
                // A milder form of the same scale: a charge of three times m halves the score, and
                // no charge can do more than double it.
                score = Round_Div(score * 2 * m, m + restated);
            }
        }
        // The first candidate is taken whatever his score. On a tie the later player replaces the
        // earlier one only when his team number plus the drafting team's is odd, so the choice
        // needs no random draw and can be repeated.
        if (!found || score > best || (score == best && (t + team) % 2 == 1)) {
            best = score;
            found = true;
            *player_team = t;
            *player_slot = s;
        }
    });
    // When nobody was found the two outputs were never written; the order of the test keeps them
    // from being read.
    return found && Is_Valid_Player(*player_team, *player_slot) ? 1 : 0;
}

namespace {
// The players this draft picked. A player made while rosters change (a unit left empty is
// filled with a new player) carries no pick, whatever his drafted-team field reads.
std::unordered_set<int> picked_ids;

// Relies on Note_Picked_Players having filled picked_ids for this draft. A mark naming a team that
// is no longer active also counts as not drafted, so no player is sent to a roster that isn't in
// use.
int Destination_Of(TNUM team, INDEX slot) {
    int destination = Drafted_By(team, slot);
    if (destination == FANTASY_NOT_DRAFTED || picked_ids.count(Get_Player_ID(team, slot)) == 0 ||
        !Draft_Team(destination))
        return FANTASY_NOT_DRAFTED;
    return destination;
}

void Note_Picked_Players() {
    picked_ids.clear();
    const FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    for (const auto& round : state->player_id)
        for (int32_t id : round)
            if (id > 0)
                picked_ids.insert(id);
}

// Moves the player to his drafted team and marks him there; false when that roster is full.
bool Move_To_Drafted_Team(TNUM team, INDEX slot, int destination, int year) {
    // Taken before the move, since afterwards this team and slot may hold someone else.
    int id = Get_Player_ID(team, slot);
    // 255 is the answer for a roster without room; the player then keeps his old place and is
    // tried again on a later pass.
    if (Add_Player_To_Team(destination, team, slot) == 255)
        return false;
    uint16_t location = 0;
    // The player is looked up again by id, because the mark and the season line must go on his
    // record where it now lies.
    if (Find_Player_By_ID(&location, id)) {
        TNUM now = Get_Location_Team(location);
        INDEX now_slot = Get_Location_Slot(location);
        Set_Player_Vital_Stat(now, now_slot, VITAL_WORK_MARK, 1);
        if (now != FREE_AGENT_TEAM)
            Get_Player_Record(now, now_slot)->current_season_line = Get_Or_Create_Season_Line(now, now_slot, year, now);
    }
    return true;
}

// STAYS needs no further look at this slot, WAITS means the player still has to go, and LEFT_SLOT
// tells Settle_Team that the slot may now hold another player.
enum Settled { STAYS, WAITS, LEFT_SLOT };

// One look at a player not yet settled: one already on his drafted team, or undrafted on a
// pseudo-team, stays and is marked; an undrafted player of a league team is released; one
// drafted elsewhere moves when his new roster has room (moves only when allowed).
Settled Settle_Player(TNUM team, INDEX slot, bool moves, int year, int* moved) {
    // An empty slot counts as settled, and so does a player with the work mark, which keeps
    // someone moved to a later team in this pass from being handled twice.
    if (!Is_Valid_Player(team, slot) || Get_Player_Vital_Stat(team, slot, VITAL_WORK_MARK) != 0)
        return STAYS;
    int destination = Destination_Of(team, slot);
    if (destination == team || (destination == FANTASY_NOT_DRAFTED && team >= MAX_LEAGUE_TEAMS)) {
        Set_Player_Vital_Stat(team, slot, VITAL_WORK_MARK, 1);
        return STAYS;
    }
    if (destination == FANTASY_NOT_DRAFTED) {
        int id = Get_Player_ID(team, slot);
        Release_Player_To_Free_Agents(team, slot);
        // The id shows whether the release really changed the slot. If the same player is still
        // there the answer must be WAITS, or Settle_Team would look at this slot forever. A
        // released player gets his mark when the free agents' roster is next gone through.
        return Get_Player_ID(team, slot) != id ? LEFT_SLOT : WAITS;
    }
    // With moves off nothing changes, and the player is only reported as waiting.
    if (!moves || !Move_To_Drafted_Team(team, slot, destination, year))
        return WAITS;
    ++*moved;
    return LEFT_SLOT;
}

// Every slot of the team once; a slot a player left is looked at again.
void Settle_Team(int t, bool moves, int year, int* moved, int* waiting) {
    if (!Draft_Team(t))
        return;
    for (int s = 0; s < PLAYERS_PER_TEAM;) {
        Settled result = Settle_Player(static_cast<TNUM>(t), static_cast<INDEX>(s), moves, year, moved);
        if (result == WAITS && waiting != nullptr)
            ++*waiting;
        // After LEFT_SLOT the index stands still, because the roster may have closed up and put an
        // unsettled player into this slot.
        if (result != LEFT_SLOT)
            ++s;
    }
}
}  // namespace

int Implement_Draft_Teams() {
    int year = Get_Current_Year();
    // Must come before any Settle_Team call: with an empty set every player would count as
    // undrafted and league rosters would be released.
    Note_Picked_Players();
    last_moved = 0;
    // The drafted free agents leave the pool first: the undrafted players released below may
    // fill it, and a full pool cuts its least valuable player, who must not be a drafted one.
    Settle_Team(FREE_AGENT_TEAM, true, year, &last_moved, nullptr);
    int to_move = 0;
    // This round makes no moves: it marks those who stay, releases the undrafted to make room, and
    // counts the players still to be moved for the progress window.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        Settle_Team(t, false, year, &last_moved, &to_move);
    char caption[64];
    std::snprintf(caption, sizeof caption, "Moving %d Players...", to_move);
    Open_Progress_Window(caption, to_move);
    // One pass is seldom enough when rosters are full: a player bound for a full team waits until
    // someone leaves it, and each move may open the place another one needs.
    for (int pass = 0; pass < MAX_MOVE_PASSES && !All_Players_At_Destination(); ++pass) {
        int moved = 0;
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
            Settle_Team(t, true, year, &moved, nullptr);
        // The total also holds the free agents moved at the start, who are not part of to_move.
        last_moved += moved;
        Step_Progress_Window(moved);
    }
    Close_Progress_Window();
    // Depth charts are set only when everyone has arrived; otherwise the result is 0 and the
    // charts are left alone.
    if (All_Players_At_Destination()) {
        Auto_Set_All_Depth_Charts(0);
        last_result = 1;
    } else {
        Show_Notice_Box("Error in Implement_Draft_Teams()", "Unable to move all players to intended destination");
        last_result = 0;
    }
    return last_result;
}

void Load_Fantasy_Draft_State() {
    // The order is made anew (its draws, the marks reset, the menu, a new log), but no pick
    // is made before the saved state is read: the recorded picks then mark their players.
    FANTASY_DRAFT_STATE* state = Get_Fantasy_Draft_State();
    std::memset(state, 0, sizeof *state);
    // A random first round with serpentine later rounds, used when no complete saved state can be
    // read.
    Build_Fantasy_Draft_Order(1, 5);
    char name[256] = "";
    Get_Universe_Name(name);
    std::string path = std::string(name) + ".draft";
    // Read into a copy first, so a missing or short file leaves the newly made order untouched.
    FANTASY_DRAFT_STATE loaded;
    size_t read = 0;
    if (FILE* file = Open_Game_File(path.c_str(), "rb")) {
        read = std::fread(&loaded, 1, sizeof loaded, file);
        std::fclose(file);
    } else {
        Continue_Fantasy_Draft();
        return;  // no saved state: the new order stands
    }
    if (read != sizeof loaded) {
        Log_Message("Fantasy draft state %s is short (%zu of %zu bytes); a new order stands", path.c_str(), read,
                    sizeof loaded);
        Continue_Fantasy_Draft();
        return;
    }
    int teams = Get_Number_Of_Teams();
    // Only the place in the draft goes back to the start; the order and the recorded picks below
    // are still taken over.
    if (loaded.round < 0 || loaded.round >= FANTASY_DRAFT_ROUNDS || loaded.pick < 0 || loaded.pick >= teams) {
        Log_Message("Fantasy draft state: round %d, pick %d out of range; the draft resumes from the start",
                    loaded.round, loaded.pick);
        loaded.round = 0;
        loaded.pick = 0;
    }
    for (int round = 0; round < FANTASY_DRAFT_ROUNDS; ++round)
        for (int pick = 0; pick < MAX_LEAGUE_TEAMS; ++pick) {
            int team = loaded.order[round][pick];
            // A reference into the loaded copy, so setting it to -1 also removes the pick from the
            // state that is kept.
            int32_t& id = loaded.player_id[round][pick];
            // NO_TEAM makes Continue_Fantasy_Draft pass the turn instead of picking for a team
            // that doesn't play.
            if (pick < teams && !Is_Active_Team(team)) {
                Log_Message("Fantasy draft state: round %d, pick %d names no team", round + 1, pick + 1);
                loaded.order[round][pick] = NO_TEAM;
                id = -1;
                continue;
            }
            // No pick was recorded here, or the column lies beyond the league's teams.
            if (id <= 0 || pick >= teams)
                continue;
            uint16_t location = 0;
            if (!Find_Player_By_ID(&location, id)) {
                Log_Message("Fantasy draft state: player id %d not found", id);
                id = -1;
                continue;
            }
            // The file holds only ids, so the mark on the player is rebuilt from the team that had
            // this turn in the order.
            Set_Player_Vital_Stat(Get_Location_Team(location), Get_Location_Slot(location), VITAL_DESTINATION_TEAM, team);
        }
    *state = loaded;
    Continue_Fantasy_Draft();
}
