// The standings' figures: the texts of the standings page's cells and of the columns the
// user picks for it, which the text standings report prints as well.
#include "season/standings_stats.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/game_over.h"
#include "engine/point_spreads.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team_totals.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "players/scouting.h"

namespace {
// A single byte rather than UTF-8 text. It stands in for a figure that has nothing to be worked
// out from, so that the cell is not read as a real zero.
constexpr char DASH[] = "\x96";
// Own_Points scans records 0 to 287; a game kept in a higher record adds nothing to the points
// columns.
constexpr int SUMMED_RECORDS = 288;

// The position in this table is the kind itself. The case numbers in both formatters, Kind_Sum and
// the user's stored column choices all depend on it, so a caption inserted in the middle would
// shift every later column onto the wrong figure.
const char* const STANDINGS_CAPTIONS[STANDINGS_KINDS] = {
    "Last 3", "Last 5", "Streak", "Home Record", "Away Record", "Div. Record", "Conf. Record", "Points Scored",
    "Points Allowed", "Total Yards", "Yards Allowed", "Passing / Game", "Rushing / Game", "Pass Allowed",
    "Rush Allowed", "Turnovers", "Takeaways", "Turnover\n+/-", "Offense Rank", "Defense Rank", "Passing Rank",
    "Rushing Rank", "Pass Def. Rank", "Rush Def. Rank", "Yards / Play", "Third Down", "Sacks / Game",
    "Sacked / Game", "Rushes / Game", "Passes / Game", "Yards / Rush", "Yards / Pass", "Plays / Game",
    "Completion %", "Interceptions", "Fum. Forced", "Knockdowns", "Fourth Down", "Possession", "Record (vs. Spread)",
    "Running Game", "Passing Game", "Run Defense", "Pass Defense", "Special Teams", "Offensive Line",
    "Rush Blocking", "Pass Blocking",
};

// Nearest whole number of a / b, halves up (b > 0).
long long Round_Div(long long a, long long b) {
    // Computes the floor of (2a + b) / 2b. Division in C++ cuts toward zero, so a negative
    // numerator is turned positive and rounded up before the sign returns: 5 / 2 gives 12 / 4 = 3,
    // while -5 / 2 gives -(11 / 4) = -2.
    long long twice = 2 * a + b;
    long long d = 2 * b;
    return twice >= 0 ? twice / d : -((-twice + d - 1) / d);
}

// Per game: one decimal, the dash without games.
void Per_Game(char* text, int size, long long x, int games) {
    if (games <= 0) {
        std::snprintf(text, (size_t)size, "%s", DASH);
        return;
    }
    // q counts tenths, so the rounding happens once, in whole numbers: 350 over 16 games is 3500 /
    // 16 = 218.75, q = 219, printed as 21.9.
    long long q = Round_Div(10 * x, games);
    std::snprintf(text, (size_t)size, "%lld.%01lld", q / 10, q % 10 < 0 ? -(q % 10) : q % 10);
}

// A ratio with two decimals: 4312 yards on 800 plays is 431200 / 800 = 539, printed as 5.39. With
// nothing to divide by it shows 0.00, not the dash that Per_Game uses.
void Hundredths(char* text, int size, long long a, long long b) {
    if (b == 0) {
        std::snprintf(text, (size_t)size, "0.00");
        return;
    }
    long long q = Round_Div(100 * a, b);
    std::snprintf(text, (size_t)size, "%lld.%02lld", q / 100, q % 100 < 0 ? -(q % 100) : q % 100);
}

void Percent(char* text, int size, long long a, long long b) {
    // The test for b == 0 keeps Round_Div from dividing by zero and shows 0%. The other branch
    // makes the whole expression a long long, as the format requires.
    std::snprintf(text, (size_t)size, "%lld%%", b == 0 ? 0 : Round_Div(100 * a, b));
}

void Record(char* text, int size, int wins, int losses, int ties) {
    if (ties)
        std::snprintf(text, (size_t)size, "%d-%d-%d", wins, losses, ties);
    else
        std::snprintf(text, (size_t)size, "%d-%d", wins, losses);
}

void Ordinal(char* text, int size, int n) {
    // The formatter is given no size, so it writes to a full-size buffer first and the copy is
    // then cut to the caller's cell. Grade works the same way.
    char out[TEXT_BUFFER_SIZE];
    Format_Ordinal_Number(out, n);
    std::snprintf(text, (size_t)size, "%s", out);
}

void Grade(char* text, int size, int grade) {
    char out[TEXT_BUFFER_SIZE] = "";
    Get_Letter_Grade_Text(grade, out);
    std::snprintf(text, (size_t)size, "%s", out);
}

void Time_Of_Possession(char* text, int size, long long seconds, int games) {
    if (games <= 0) {
        std::snprintf(text, (size_t)size, "%s", DASH);
        return;
    }
    // The average is rounded to whole seconds before it is split, so the seconds part cannot reach
    // 60: 30600 seconds over 17 games is 1800, shown as 30:00.
    long long each = Round_Div(seconds, games);
    std::snprintf(text, (size_t)size, "%lld:%02lld", each / 60, each % 60);
}

// T reads one team's totals and L the league's, both with 0 as the third argument, which leaves
// the formulas below as plain pairs of category and code.
int T(int team, int category, int code) { return Get_Team_Totals_Stat(team, category, 0, code); }
int L(int category, int code) { return Get_League_Totals_Stat(category, 0, code); }

// A figure built from totals, for a team or (team < 0) the league.
int Tot(int team, int category, int code) { return team < 0 ? L(category, code) : T(team, category, code); }

long long Own_Points(int team, bool allowed) {
    // Side 0 is the visitor and side 1 the home team, in score as well. For points allowed the
    // index flips to 1 - side: the home team of a 17-24 game scored 24 and allowed 17.
    long long sum = 0;
    for (int n = 0; n < SUMMED_RECORDS; ++n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        for (int side = 0; side < 2; ++side)
            if ((side == 0 ? game->visitor : game->home) == team)
                sum += game->score[allowed ? 1 - side : side];
    }
    return sum;
}

// The points of the clubs the standings list, scored or allowed: a club erased since the
// final keeps its games in the records, but neither its points nor its games count in the
// average of the clubs left.
long long League_Points(bool allowed) {
    long long sum = 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        sum += Own_Points(team, allowed);
    return sum;
}

void Record_Against_Spread(int team, char* text, int size) {
    int wins = 0, losses = 0, ties = 0;
    int now = Get_Week_Index();
    // Only weeks before the current one are looked at, so a game finished in the week under way
    // joins this record once the week index moves on.
    for (int week = 0; week < now && week < WEEKS_PER_SCHEDULE; ++week) {
        // Opponents are stored as team number plus one; 0 means the team has no game that week.
        if (Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT) == 0)
            continue;
        int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
        GAME_STRUCTURE* game = record < 0 ? nullptr : Get_Game_Record(record);
        if (!game || !Is_Game_Over(game))
            continue;
        int spread = Get_Game_Point_Spread(game, game->visitor, game->home);
        // The spread is in tenths of a point and is added to the home side, so the scores are
        // scaled by ten to match. Home 20, visitor 17 and a spread of -35 give 165 against 170:
        // the home team won the game but lost against the spread. Equal sums are a tie.
        int home = 10 * game->score[1] + spread;
        int visitor = 10 * game->score[0];
        int margin = game->home == team ? home - visitor : visitor - home;
        wins += margin > 0;
        losses += margin < 0;
        ties += margin == 0;
    }
    Record(text, size, wins, losses, ties);
}

int Blocking_Score(int team, int rating) {
    if (!Is_Active_Team(team))
        return 500;
    int sum = 0;
    for (int slot = 6; slot <= 10; ++slot) {
        TNUM t = static_cast<TNUM>(team);
        INDEX s = static_cast<INDEX>(slot);
        // An empty slot adds nothing to the sum, so a line with a man missing scores lower.
        if (!Is_Valid_Player(t, s))
            continue;
        float value = Universe.teams[team].players[slot].ratings[rating];
        // This must come before the check for 20: a comparison with NaN is false, so it would slip
        // through and then be converted to int, which is undefined. The repair is written to the
        // player, so merely formatting a blocking grade can change league data. The default still
        // passes through the floor of 20.
        if (std::isnan(value)) {
            value = Get_Default_Player_Rating(rating);
            Set_Player_Rating(t, s, value, rating);
        }
        if (value < 20.0f) {
            value = 20.0f;
            Set_Player_Rating(t, s, value, rating);
        }
        // The fraction is cut after each man, not once at the end: 60.5 and 60.5 add up to 120,
        // not 121.
        sum = static_cast<int>(static_cast<float>(sum) + value);
    }
    // Five men at 80 give 4 * (400 - 150) = 1000. The lower limit is reached at a sum of 275, an
    // average of 55, and the upper at 650, an average of 130.
    int score = 4 * (sum - 150);
    return score < 500 ? 500 : score > 2000 ? 2000 : score;
}

// Figures shared by the team and the league cells: the totals' sums of a kind.
long long Kind_Sum(int team, int kind) {
    // A negative team selects the league through Tot. Categories 4 and 7 repeat the formulas of 0
    // and 3 for the opponents, which is how kinds 10, 13, 14 and 16 mirror 9, 11, 12 and 15. A
    // kind without a case sums to 0.
    switch (kind) {
    case 9: return Tot(team, 3, 5) + Tot(team, 3, 8) + Tot(team, 0, 8);
    case 10: return Tot(team, 7, 5) + Tot(team, 7, 8) + Tot(team, 4, 8);
    case 11: return Tot(team, 3, 5);
    case 12: return Tot(team, 0, 8) + Tot(team, 3, 8);
    case 13: return Tot(team, 7, 5);
    case 14: return Tot(team, 4, 8) + Tot(team, 7, 8);
    case 15: return Tot(team, 3, 4) + Tot(team, 3, 13) + Tot(team, 0, 13);
    case 16: return Tot(team, 7, 4) + Tot(team, 7, 13) + Tot(team, 4, 13);
    // The division drops the remainder before the per-game average is taken: 455 counts as 45.
    case 26: return Tot(team, 1, 143) / 10;
    case 27: return Tot(team, 5, 143) / 10;
    case 28: return Tot(team, 0, 7) + Tot(team, 3, 7);
    case 29: return Tot(team, 3, 2) + Tot(team, 3, 14);
    case 32: return Tot(team, 0, 7) + Tot(team, 3, 7) + Tot(team, 3, 2) + Tot(team, 3, 14);
    case 34: return Tot(team, 1, 7);
    case 35: return Tot(team, 1, 5);
    case 36: return Tot(team, 1, 6);
    }
    return 0;
}

// Must list exactly the kinds that have a case in Kind_Sum. One listed here without a case would
// show 0.0, and one left out would never reach its sum, since both formatters ask here first.
bool Is_Per_Game_Kind(int kind) {
    return (kind >= 9 && kind <= 16) || kind == 26 || kind == 27 || kind == 28 || kind == 29 || kind == 32 ||
           (kind >= 34 && kind <= 36);
}

int League_Per_Mille(int a, int b, char* text, int size) {
    if (b == 0) {
        std::snprintf(text, (size_t)size, "%s", DASH);
        return 0;
    }
    // Thousandths printed without the leading zero: 9 of 16 is 562.5, rounded to 563 and shown as
    // .563. A full 1000 needs its own text, as the other format would print .1000.
    int p = (int)Round_Div(1000LL * a, b);
    if (p >= 1000)
        std::snprintf(text, (size_t)size, "1.000");
    else
        std::snprintf(text, (size_t)size, ".%03d", p);
    return 1;
}
}  // namespace

void Get_Standings_Column_Caption(int kind, char* text, int size) {
    std::snprintf(text, (size_t)size, "%s", kind >= 0 && kind < STANDINGS_KINDS ? STANDINGS_CAPTIONS[kind] : "");
}

int Get_Run_Blocking_Score(int team) { return Blocking_Score(team, 16); }
int Get_Pass_Blocking_Score(int team) { return Blocking_Score(team, 15); }

void Format_Team_Standings_Stat(int team, int kind, char* text, int size) {
    // Cleared first, so a bad kind or an inactive team leaves an empty cell instead of the
    // buffer's old content. The buffer must hold at least one byte.
    text[0] = 0;
    if (kind < 0 || kind >= STANDINGS_KINDS || !Is_Active_Team(team))
        return;
    TNUM club = static_cast<TNUM>(team);
    int games = Get_Team_Games_Played(team);
    if (Is_Per_Game_Kind(kind)) {
        Per_Game(text, size, Kind_Sum(team, kind), games);
        return;
    }
    int teams = Get_Number_Of_Teams();
    switch (kind) {
    case 0:
    case 1: {
        char out[64];
        Get_Team_Game_Record_String(out, club, kind == 0 ? 3 : 5);
        std::snprintf(text, (size_t)size, "%s", out);
        return;
    }
    case 2: {
        int lost = Get_Team_Losing_Streak(club), won = Get_Team_Winning_Streak(club);
        if (lost)
            std::snprintf(text, (size_t)size, "Lost %d", lost);
        else if (won)
            std::snprintf(text, (size_t)size, "Won %d", won);
        else
            std::snprintf(text, (size_t)size, "%s", DASH);
        return;
    }
    case 3:
        Record(text, size, Get_Team_Current_Yearly_Char(team, YEARLY_HOME_WINS),
               Get_Team_Current_Yearly_Char(team, YEARLY_HOME_LOSSES), Get_Team_Current_Yearly_Char(team, YEARLY_HOME_TIES));
        return;
    case 4: Record(text, size, Get_Team_Away_Wins(team), Get_Team_Away_Losses(team), Get_Team_Away_Ties(team)); return;
    case 5:
    case 6: {
        // The filter selects division or conference games; 0, 4 and 8 select wins, losses and
        // ties, in the order Record takes them.
        int filter = kind == 5 ? 256 : 512;
        Record(text, size, Count_Team_Results_Of_Kind(team, 0, filter), Count_Team_Results_Of_Kind(team, 4, filter),
               Count_Team_Results_Of_Kind(team, 8, filter));
        return;
    }
    // Points come from the game records rather than the totals, which is why kinds 7 and 8 are not
    // among the per-game kinds above.
    case 7: Per_Game(text, size, Own_Points(team, false), games); return;
    case 8: Per_Game(text, size, Own_Points(team, true), games); return;
    case 17: {
        // Takeaways minus turnovers over the whole season, not per game. Only a positive margin
        // needs its sign added: 25 against 18 shows +7, an even balance 0.
        long long margin = Kind_Sum(team, 16) - Kind_Sum(team, 15);
        std::snprintf(text, (size_t)size, margin >= 1 ? "+%lld" : "%lld", margin);
        return;
    }
    case 18: Ordinal(text, size, Get_Team_Totals_Rank(team, 0, 133) + 1); return;
    // Ranks count from 0, so the offense adds 1, while a defense is counted from the other end
    // because fewer yards are better: among 32 teams rank 31 shows as 1st and rank 0 as 32nd.
    case 19: Ordinal(text, size, teams - Get_Team_Totals_Rank(team, 4, 133)); return;
    case 20: Ordinal(text, size, Get_Team_Totals_Rank(team, 0, 135) + 1); return;
    case 21: Ordinal(text, size, Get_Team_Totals_Rank(team, 0, 134) + 1); return;
    case 22: Ordinal(text, size, teams - Get_Team_Totals_Rank(team, 4, 135)); return;
    case 23: Ordinal(text, size, teams - Get_Team_Totals_Rank(team, 4, 134)); return;
    case 24:
        // The yards are the three parts of kind 9 less code 15 of category 3, and the divisor is
        // the same four counts as kind 32, so a change to what counts as a play belongs in both.
        Hundredths(text, size, T(team, 0, 8) + T(team, 3, 8) + T(team, 3, 5) - T(team, 3, 15),
                   T(team, 0, 7) + T(team, 3, 2) + T(team, 3, 7) + T(team, 3, 14));
        return;
    case 25: Percent(text, size, Sum_Team_Game_Stat(club, 15), Sum_Team_Game_Stat(club, 14)); return;
    case 30: Hundredths(text, size, T(team, 0, 8) + T(team, 3, 8), T(team, 0, 7) + T(team, 3, 7)); return;
    case 31: Hundredths(text, size, T(team, 3, 5), T(team, 3, 2) + T(team, 3, 14)); return;
    case 33: {
        // The share is held in tenths of a percent: 625 prints as 62.5%.
        int share = T(team, 3, 101);
        std::snprintf(text, (size_t)size, "%d.%d%%", share / 10, share % 10);
        return;
    }
    case 37: Percent(text, size, Sum_Team_Game_Stat(club, 17), Sum_Team_Game_Stat(club, 16)); return;
    case 38: Time_Of_Possession(text, size, Sum_Team_Game_Stat(club, 18), games); return;
    case 39: Record_Against_Spread(team, text, size); return;
    case 40:
    case 41:
    case 42:
    case 43:
    // The kind is passed on unchanged as the statistic to rank, so 40 to 44 cannot be renumbered
    // here alone.
    case 44: Grade(text, size, Get_Rank_Grade(Get_Team_Stat_Rank(team, kind))); return;
    case 45:
        // Two thirds of the combined score less 500 keeps 1000 fixed: 1000 and 1000 give 2 * 1500
        // / 3 = 1000, while two scores of 500 give 333 and two of 2000 give 2333.
        Grade(text, size, Get_Score_Grade(2 * (Get_Run_Blocking_Score(team) + Get_Pass_Blocking_Score(team) - 500) / 3));
        return;
    case 46: Grade(text, size, Get_Score_Grade(Get_Run_Blocking_Score(team))); return;
    case 47: Grade(text, size, Get_Score_Grade(Get_Pass_Blocking_Score(team))); return;
    }
}

void Format_League_Standings_Stat(int kind, char* text, int size) {
    text[0] = 0;
    if (kind < 0 || kind >= STANDINGS_KINDS)
        return;
    int games = Count_League_Games_Played();
    if (Is_Per_Game_Kind(kind)) {
        Per_Game(text, size, Kind_Sum(-1, kind), games);
        return;
    }
    int home_wins = Sum_League_Yearly_Char(YEARLY_HOME_WINS), home_losses = Sum_League_Yearly_Char(YEARLY_HOME_LOSSES);
    switch (kind) {
    case 3: League_Per_Mille(home_wins, home_wins + home_losses, text, size); return;
    // A home loss is the visitor's win, so the away figure is home losses over the same games,
    // ties left out: 150 home wins and 106 losses give .586 at home and .414 away.
    case 4: League_Per_Mille(home_losses, home_wins + home_losses, text, size); return;
    case 5:
    // Within a division or conference one team's win is another's loss, so the average is .500 by
    // nature and needs no counting once a game has been played.
    case 6: std::snprintf(text, (size_t)size, "%s", games > 0 ? ".500" : DASH); return;
    case 7:
    case 8: Per_Game(text, size, League_Points(kind == 8), games); return;
    case 24:
        Hundredths(text, size, L(0, 8) + L(3, 8) + L(3, 5) - L(3, 15), L(0, 7) + L(3, 2) + L(3, 7) + L(3, 14));
        return;
    case 25: Percent(text, size, Sum_Game_Stat(15), Sum_Game_Stat(14)); return;
    case 30: Hundredths(text, size, L(0, 8) + L(3, 8), L(0, 7) + L(3, 7)); return;
    case 31: Hundredths(text, size, L(3, 5) - L(3, 15), L(3, 2) + L(3, 14)); return;
    case 33: {
        int share = L(3, 101);
        std::snprintf(text, (size_t)size, "%d.%d%%", share / 10, share % 10);
        return;
    }
    case 37: Percent(text, size, Sum_Game_Stat(17), Sum_Game_Stat(16)); return;
    case 38: Time_Of_Possession(text, size, Sum_Game_Stat(18), games); return;
    }
    // Streaks, recent records, turnover margin and ranks have no league average and show the dash;
    // kinds 39 to 47 keep the empty text set at the top.
    if (kind <= 23)
        std::snprintf(text, (size_t)size, "%s", DASH);
}

int Format_Standings_Cell(int division, int row, int column, char* text, int size) {
    text[0] = 0;
    if (division < 0 || division >= 8 || row < 0 || row >= 13)
        return 0;
    int team = Get_Division_Row_Team(division, row);
    if (team < 0 || !Is_Active_Team(team))
        return 0;
    switch (column) {
    case 0: {
        char city[TEXT_BUFFER_SIZE];
        Get_Team_City_Name(city, team);
        // Marks a human-run team by giving a lower-case city name a capital; a computer-run team's
        // name is shown as stored.
        if (Is_Human_Team(team) && city[0] >= 'a' && city[0] <= 'z')
            city[0] = (char)(city[0] - 'a' + 'A');
        std::snprintf(text, (size_t)size, "%s", city);
        break;
    }
    case 1: std::snprintf(text, (size_t)size, "%d", Get_Team_Current_Yearly_Char(team, YEARLY_WINS)); break;
    case 2: std::snprintf(text, (size_t)size, "%d", Get_Team_Current_Yearly_Char(team, YEARLY_LOSSES)); break;
    case 3: std::snprintf(text, (size_t)size, "%d", Get_Team_Current_Yearly_Char(team, YEARLY_TIES)); break;
    case 4: {
        int p = Get_Team_Winning_Percentage(team);
        char out[32];
        std::snprintf(out, sizeof out, "%.3f", p / 1000.0);
        // The percentage comes in thousandths: 563 becomes 0.563 and loses its zero to read .563,
        // while 1000 stays 1.000.
        std::snprintf(text, (size_t)size, "%s", p < 1000 && out[0] == '0' ? out + 1 : out);
        break;
    }
    default:
        // Columns 5 to 9 take their kind from five consecutive preferences. Any other column, or a
        // stored kind out of range, leaves the text empty, yet the result is still 1 because the
        // row does hold a team.
        if (column >= 5 && column <= 9)
            Format_Team_Standings_Stat(team, Get_User_Preference(STANDINGS_COLUMN_PREFERENCE + column - 5), text, size);
    }
    return 1;
}
