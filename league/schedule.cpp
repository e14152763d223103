// Schedules and season records. Each game sits on both teams' rows of its week: the home
// row holds visitor + 1, the visitor's row -(home + 1). The yearly record bytes hold one
// season each; while the college draft runs the season index has already moved on, so
// the current-record readers look one season back then.
#include "league/schedule.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "league/game_date.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "players/college_draft.h"
#include "season/kickoff_calendar.h"
#include "season/offseason.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"

namespace {
// Field indexes past this bound are refused by Get_Team_Schedule_Stat and Set_Team_Schedule_Stat,
// so a new field in a week's row needs this raised too.
constexpr int SCHEDULE_FIELDS = 5;
constexpr int YEARLY_BYTES = 32;
constexpr int YEARLY_INTS = 4;
// The largest value an int8_t can hold; Set_Team_Yearly_Char refuses anything above it, so its
// narrowing cast cannot wrap to a negative count.
constexpr int MAX_YEARLY_BYTE = 127;
// From this zero-based week on, kickoffs come from a fixed rule in Kickoff_For_Week and the
// template is not consulted.
constexpr int FIRST_PLAYOFF_SCHEDULE_WEEK = 17;
// Weekdays run from 0 to 6 with Sunday last, so this is both the default day and the upper bound
// that Schedule_Game checks against.
constexpr int SUNDAY = 6;
constexpr int DEFAULT_KICKOFF = 1300;
constexpr int FINANCE_HISTORY_BONUS = 74;

bool Is_Schedule_Team(int team) {
    return team >= 0 && team < TOTAL_NUMBER_OF_TEAMS;
}

bool Is_Schedule_Week(int week) {
    return week >= 0 && week < WEEKS_PER_SCHEDULE;
}

// Does no range checks, so callers must have checked team, week and index. The pointer leads into
// the live league, and a write through it takes effect at once.
int32_t* Schedule_Field(int team, int week, int index) {
    return &Universe.teams[team].schedule[week].values[index];
}

// Raw read without range checks or logging, for callers that have already checked both numbers.
// Zero means the week is open.
int Opponent_Code(int team, int week) {
    return Universe.teams[team].schedule[week].values[SCHEDULE_OPPONENT];
}

// The team whose row keeps the watched-game flag of this week's game, or -1.
int Home_Team_Of_Week(int team, int week) {
    int code = Opponent_Code(team, week);
    if (code == 0)
        return -1;
    // A positive code means the team is itself the host. A negative one is undone to find the
    // host: -4 gives 4 - 1 = team 3.
    return code > 0 ? team : -code - 1;
}

int Current_Season() {
    return Get_User_Preference(PREFERENCE_SEASON_INDEX);
}

// Calendar value 0 is the index of the first playoff week, so that week itself already counts as
// playoffs.
bool Is_Playoff_Week_Now() {
    return Get_User_Preference(PREFERENCE_WEEK_INDEX) >= Get_Season_Calendar_Value(0);
}

// One increment of a record byte; the setter's checks refuse it whole.
void Increment_Record_Byte(int team, int index) {
    Set_Team_Record_Char(index, team, Get_Team_Current_Yearly_Char(team, index) + 1);
}

// Covers the regular-season weeks only, so playoff games never enter these counts. The test is a
// plain function pointer, which a capturing lambda cannot become; that is why the opponent travels
// separately as other.
int Count_Weeks_With_Code(int team, bool (*matches)(int code, int other), int other) {
    int count = 0;
    for (int week = 0; week < REGULAR_SEASON_SCHEDULE_WEEKS; ++week)
        count += matches(Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT), other);
    return count;
}

// cycle is the number of the game within its week. In the first playoff week games 0 and 1 fall on
// day 5, the day before Sunday, and later ones on Sunday; even cycles start at 1630 and odd ones
// at 1300.
void Kickoff_For_Week(int week, int cycle, int* weekday, int* time) {
    if (week >= FIRST_PLAYOFF_SCHEDULE_WEEK) {
        *weekday = week == FIRST_PLAYOFF_SCHEDULE_WEEK && cycle < 2 ? 5 : SUNDAY;
        *time = 1630 - 330 * (cycle % 2);
        return;
    }
    // A league below 32 teams starts two places into the 16 template slots and wraps round: cycle
    // 0 reads slot 2, cycle 13 reads slot 15 and cycle 14 reads slot 0.
    if (Get_Number_Of_Teams() < 32)
        cycle = (cycle + 2) % 16;
    int day = Get_Schedule_Template_Value_Cycle1(week, cycle, TEMPLATE_DAY);
    // A short season starts later in the template, so its games keep weekend days.
    if (Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON) <= 12)
        day = Get_Schedule_Template_Value_Cycle1(week + 2, cycle, TEMPLATE_DAY);
    // A template entry without a day falls back to Sunday at 1300, before the day reaches
    // Get_Weekday_From_Day.
    if (day <= 0) {
        *weekday = SUNDAY;
        *time = DEFAULT_KICKOFF;
        return;
    }
    *weekday = Get_Weekday_From_Day(day);
    *time = Get_Schedule_Template_Value_Cycle1(week, cycle, TEMPLATE_KICKOFF);
}

// Adds up the team's completed seasons in one pass and then picks the total that kind asks for.
// The season in progress is left out, and kind 0 goes on to the rating below the switch.
int History_Figure(int team, int kind) {
    int seasons = Get_Completed_Seasons();
    int64_t wins = 0, losses = 0, ties = 0, playoff_wins = 0, playoff_losses = 0;
    int good = 0, finalists = 0, champions = 0;
    for (int season = 0; season < seasons; ++season) {
        wins += Get_Team_Yearly_Char(team, season, YEARLY_WINS);
        losses += Get_Team_Yearly_Char(team, season, YEARLY_LOSSES);
        ties += Get_Team_Yearly_Char(team, season, YEARLY_TIES);
        playoff_wins += Get_Team_Yearly_Char(team, season, YEARLY_PLAYOFF_WINS);
        playoff_losses += Get_Team_Yearly_Char(team, season, YEARLY_PLAYOFF_LOSSES);
        int outcome = Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME);
        // The three thresholds nest: an outcome of 8 counts in all three totals, 7 as good and
        // finalist, and 4 to 6 as good only.
        good += outcome > 3;
        finalists += outcome > 6;
        champions += outcome > 7;
    }
    switch (kind) {
    case 1: return static_cast<int>(wins);
    case 2: return static_cast<int>(losses);
    case 3: return static_cast<int>(ties);
    case 4: return static_cast<int>(playoff_wins);
    case 5: return static_cast<int>(playoff_losses);
    case 6: return good;
    case 7: return finalists;
    case 8: return champions;
    // Kind 0 leaves the switch to reach the rating; an unknown kind returns 0 instead of falling
    // through to it.
    case 0: break;
    default: return 0;
    }
    // The franchise rating: ties count half and playoff wins count as wins; it reaches
    // full weight after ten completed seasons.
    int64_t d = 2 * (wins + losses + ties);
    // Per mille, rounded to nearest. A 10-6 season with one playoff win gives d = 32 and (22000 +
    // 16) / 32 = 688. Playoff games are not in d, so the figure can pass 1000: 16-0 with three
    // playoff wins gives 1188. With no games it is 0, which avoids dividing by zero.
    int64_t e = d == 0 ? 0 : (1000 * (ties + 2 * (wins + playoff_wins)) + d / 2) / d;
    e += Get_Team_Financial_Stat(team, FINANCE_HISTORY_BONUS);
    // The weight in thousandths grows with the square root of the seasons: one season gives about
    // 316, ten give exactly 1000. A figure of 688 after one season thus becomes (688 * 316 + 500)
    // / 1000 = 217.
    int64_t m = Signed_Round_Sqrt(seasons * 100000);
    if (m > 1000)
        m = 1000;
    // The finance figure is added before this test, so a negative one can pull the rating down,
    // but never below 0.
    if (e <= 0)
        return 0;
    return static_cast<int>((e * m + 500) / 1000);
}
}  // namespace

int Get_Record_Season_Index() {
    return Current_Season() - (College_Draft_In_Progress() ? 1 : 0);
}

// A bad team or week is logged and a bad field index is not; all of them return 0, which for the
// opponent field reads the same as an open week.
int Get_Team_Schedule_Stat(int team, int week, int index) {
    if (!Is_Schedule_Team(team)) {
        Log_Message("Invalid nTeam in Get_Team_Schedule_Stat(%d,%d,%d)", team, week, index);
        return 0;
    }
    if (!Is_Schedule_Week(week)) {
        Log_Message("Invalid nWeek in Get_Team_Schedule_Stat(%d,%d,%d)", team, week, index);
        return 0;
    }
    if (index < 0 || index >= SCHEDULE_FIELDS)
        return 0;
    return *Schedule_Field(team, week, index);
}

// Changes one team's row only. A caller that sets an opponent must write the matching code on the
// other team's row as well, as Schedule_Game does, or the two rows disagree about the game.
void Set_Team_Schedule_Stat(int team, int week, int index, int value) {
    if (!Is_Schedule_Team(team)) {
        Log_Message("Invalid nTeam in Set_Team_Schedule_Stat(%d,%d,%d)", team, week, index);
        return;
    }
    if (!Is_Schedule_Week(week)) {
        Log_Message("Invalid nWeek in Set_Team_Schedule_Stat(%d,%d,%d,%d)", team, week, index, value);
        return;
    }
    if (index >= 0 && index < SCHEDULE_FIELDS)
        *Schedule_Field(team, week, index) = value;
}

// Returns 1 when the game was placed and 0 when it was refused. Every check comes before the first
// write, so a refused game leaves both rows untouched.
int Schedule_Game(int home, int visitor, int week, int cycle) {
    // NO_TEAM is turned away quietly here, ahead of the checks that log an error, so an empty
    // pairing leaves no trace in the log.
    if (home == NO_TEAM || visitor == NO_TEAM)
        return 0;
    if (!Is_Active_Team(home)) {
        Log_Error("Invalid TNUM in Schedule_Game([%d],%d,%d,%d)", home, visitor, week, cycle);
        return 0;
    }
    if (!Is_Active_Team(visitor)) {
        Log_Error("Invalid TNUM in Schedule_Game(%d,[%d],%d,%d)", home, visitor, week, cycle);
        return 0;
    }
    if (!Is_Schedule_Week(week)) {
        Log_Error("Invalid nWeek in Schedule_Game(%d,%d,%d,%d)", home, visitor, week, cycle);
        return 0;
    }
    // Both teams must be free that week; an existing game is never overwritten. This read is
    // unchecked and relies on the team and week tests above.
    if (Opponent_Code(home, week) != 0 || Opponent_Code(visitor, week) != 0)
        return 0;
    // With home 3 and visitor 7, row 3 gets 8 and row 7 gets -4. Without the added 1, team 0 would
    // look like an open week.
    Set_Team_Schedule_Stat(home, week, SCHEDULE_OPPONENT, visitor + 1);
    Set_Team_Schedule_Stat(visitor, week, SCHEDULE_OPPONENT, -(home + 1));
    int weekday, time;
    Kickoff_For_Week(week, cycle, &weekday, &time);
    // The template's results are not taken on trust: a weekday outside 0 to 6 becomes Sunday and a
    // zero time becomes 1300.
    if (weekday < 0 || weekday > SUNDAY)
        weekday = SUNDAY;
    if (time == 0)
        time = DEFAULT_KICKOFF;
    // Day and time are stored on both rows, so they can be read from either team, unlike the
    // watched-game flag, which is read from the home row alone.
    for (int team : {home, visitor}) {
        Set_Team_Schedule_Stat(team, week, SCHEDULE_KICKOFF, time);
        Set_Team_Schedule_Stat(team, week, SCHEDULE_WEEKDAY, weekday);
    }
    return 1;
}

// Answers for the whole week, whatever the weekday of the game. It checks its own arguments
// because Opponent_Code does not.
int Game_Scheduled_Today(int team, int week) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS) {
        Log_Error("Invalid nTeam in Game_Scheduled_Today(%d,%d)", team, week);
        return 0;
    }
    if (!Is_Schedule_Week(week)) {
        Log_Error("Invalid date in Game_Scheduled_Today(%d,%d)", team, week);
        return 0;
    }
    return Opponent_Code(team, week) != 0;
}

TNUM Get_Week_Opponent(int team, int week) {
    // A week past the end gives NO_TEAM without a log entry, so callers may look beyond the last
    // week; a negative week is logged by the getter and also ends as NO_TEAM.
    if (week >= WEEKS_PER_SCHEDULE)
        return NO_TEAM;
    int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
    if (code == 0)
        return NO_TEAM;
    return static_cast<TNUM>(code > 0 ? code - 1 : -code - 1);
}

// Returns 0 for no game, 1 for a home game and 2 for an away game.
int Get_Team_Game_Site(int team, int week) {
    if (!Is_Schedule_Week(week))
        return 0;
    int code = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
    if (code == 0)
        return 0;
    return code > 0 ? 1 : 2;
}

int Get_Calendar_PBP_Flag(int team, int week) {
    if (!Is_Schedule_Week(week) || !Is_Valid_Team(team))
        return 0;
    int home = Home_Team_Of_Week(team, week);
    // An open week arrives here as -1 and must be stopped before it is used as a row index.
    if (!Is_Schedule_Team(home))
        return 0;
    return *Schedule_Field(home, week, SCHEDULE_PBP_FLAG);
}

// Either team of the game may be passed, since the value goes to the host's row, where
// Get_Calendar_PBP_Flag looks for both. An open week is ignored.
void Set_Calendar_PBP_Flag(int team, int week, int value) {
    if (team < 0 || team > FREE_AGENT_TEAM || !Is_Schedule_Week(week))
        return;
    int home = Home_Team_Of_Week(team, week);
    if (Is_Schedule_Team(home))
        *Schedule_Field(home, week, SCHEDULE_PBP_FLAG) = value;
}

// Only positive codes are counted, so each game is counted once, on its home row. The week limit
// is also held to the schedule's length because Opponent_Code does not check it.
int Count_Regular_Season_Games() {
    int teams = Get_Number_Of_Teams();
    int weeks = Get_First_Playoff_Week();
    int games = 0;
    for (int team = 0; team < teams; ++team)
        for (int week = 0; week < weeks && week < WEEKS_PER_SCHEDULE; ++week)
            games += Opponent_Code(team, week) > 0;
    return games;
}

int Count_Team_Home_Games(int team) {
    return Count_Weeks_With_Code(team, [](int code, int) { return code > 0; }, 0);
}

int Count_Team_Away_Games(int team) {
    return Count_Weeks_With_Code(team, [](int code, int) { return code < 0; }, 0);
}

// Counts the games in which a is host to b, read from a's rows: for b = 0 the code sought is 1.
int Count_Team_Games_Hosting(int a, int b) {
    return Count_Weeks_With_Code(a, [](int code, int other) { return code == other + 1; }, b);
}

int Count_Team_Games_At(int a, int b) {
    return Count_Weeks_With_Code(a, [](int code, int other) { return code == -(other + 1); }, b);
}

// Accepts both signs, so the result equals Count_Team_Games_Hosting plus Count_Team_Games_At for
// the same pair.
int Count_Team_Scheduled_Games(int a, int b) {
    return Count_Weeks_With_Code(a, [](int code, int other) { return code == other + 1 || code == -(other + 1); }, b);
}

int Get_Team_Yearly_Char(int team, int season, int index) {
    if (!Is_Active_Team(team))
        return 0;
    if (season < 0 || season >= NUMBER_OF_SEASONS) {
        Log_Message("Invalid nYear in Get_Team_Yearly_Char(%d,%d,%d)", team, season, index);
        return 0;
    }
    if (index < 0 || index >= YEARLY_BYTES)
        return 0;
    return Universe.teams[team].yearly_bytes[season][index];
}

// The current season counts as played until it is over, even at 0-0. Any other season needs at
// least one win, loss or tie on record.
bool Team_Played_Season(int team, int season) {
    if (!Is_Active_Team(team) || team >= Get_Number_Of_Teams() || season < 0 || season > Current_Season())
        return false;
    if (season == Current_Season() && !Season_Is_Over())
        return true;
    int games = Get_Team_Yearly_Char(team, season, YEARLY_WINS) + Get_Team_Yearly_Char(team, season, YEARLY_LOSSES) +
                Get_Team_Yearly_Char(team, season, YEARLY_TIES);
    return games > 0;
}

int Get_Team_Yearly_Int(int team, int season, int index) {
    if (!Is_Active_Team(team))
        return 0;
    if (season < 0 || season >= NUMBER_OF_SEASONS) {
        Log_Message("Invalid nYear in Get_Team_Yearly_Int(%d,%d,%d)", team, season, index);
        return 0;
    }
    if (index < 0 || index >= YEARLY_INTS)
        return 0;
    return Universe.teams[team].yearly_ints[season][index];
}

// Anything out of range is logged and dropped; the value is not clamped, so the byte keeps what it
// had.
void Set_Team_Yearly_Char(int team, int season, int index, int value) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    if (index < 0 || index >= YEARLY_BYTES) {
        Log_Error("nStat out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    if (season < 0 || season >= NUMBER_OF_SEASONS) {
        Log_Error("nYear out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    if (value < 0 || value > MAX_YEARLY_BYTE) {
        Log_Error("cValue out of bounds in Set_Team_Yearly_Char()");
        return;
    }
    Universe.teams[team].yearly_bytes[season][index] = static_cast<int8_t>(value);
}

// Only a bad team is logged; a bad season or index is dropped silently, and the value itself is
// stored without a range check.
void Set_Team_Yearly_Int(int team, int season, int index, int value) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Set_Team_Yearly_Int()");
        return;
    }
    if (season >= 0 && season < NUMBER_OF_SEASONS && index >= 0 && index < YEARLY_INTS)
        Universe.teams[team].yearly_ints[season][index] = value;
}

// The index comes before the team here, the reverse of Set_Team_Yearly_Char. Both are plain ints,
// so the compiler will not notice them swapped.
void Set_Team_Record_Char(int index, int team, int value) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Set_Team_Record_Char()");
        return;
    }
    Set_Team_Yearly_Char(team, Current_Season(), index, value);
}

void Set_Team_Record_Int(int index, int team, int value) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Set_Team_Record_Int()");
        return;
    }
    Set_Team_Yearly_Int(team, Current_Season(), index, value);
}

int Get_Team_Current_Yearly_Char(int team, int index) {
    if (!Is_Active_Team(team))
        return 0;
    return Get_Team_Yearly_Char(team, Get_Record_Season_Index(), index);
}

int Get_Team_Current_Wins(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_WINS); }
int Get_Team_Current_Losses(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_LOSSES); }
int Get_Team_Current_Ties(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_TIES); }
int Get_Team_Home_Wins(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_HOME_WINS); }
int Get_Team_Home_Losses(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_HOME_LOSSES); }
int Get_Team_Home_Ties(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_HOME_TIES); }
int Get_Team_Playoff_Wins(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_PLAYOFF_WINS); }
int Get_Team_Playoff_Losses(int team) { return Get_Team_Current_Yearly_Char(team, YEARLY_PLAYOFF_LOSSES); }
// Away figures are not stored but derived: 9 wins with 5 at home leave 4 away. This holds only
// while every home result is also added to the total.
int Get_Team_Away_Wins(int team) { return Get_Team_Current_Wins(team) - Get_Team_Home_Wins(team); }
int Get_Team_Away_Losses(int team) { return Get_Team_Current_Losses(team) - Get_Team_Home_Losses(team); }
int Get_Team_Away_Ties(int team) { return Get_Team_Current_Ties(team) - Get_Team_Home_Ties(team); }

// In a playoff week the win goes to the playoff byte alone and home is ignored, so the
// regular-season record stays as it ended. Otherwise a home win raises both the total and the home
// byte.
void Add_Team_Win(int team, int home) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Add_Team_Win()");
        return;
    }
    if (Is_Playoff_Week_Now()) {
        Add_Team_Playoff_Win(team);
        return;
    }
    Increment_Record_Byte(team, YEARLY_WINS);
    if (home)
        Increment_Record_Byte(team, YEARLY_HOME_WINS);
}

void Add_Team_Loss(int team, int home) {
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Log_Error("nTeam out of bounds in Add_Team_Loss()");
        return;
    }
    if (Is_Playoff_Week_Now()) {
        Add_Team_Playoff_Loss(team);
        return;
    }
    Increment_Record_Byte(team, YEARLY_LOSSES);
    if (home)
        Increment_Record_Byte(team, YEARLY_HOME_LOSSES);
}

void Add_Team_Tie(int team, int home) {
    if (team < 0 || team > FREE_AGENT_TEAM) {
        Log_Error("nTeam out of bounds in Add_Team_Tie()");
        return;
    }
    Increment_Record_Byte(team, YEARLY_TIES);
    if (home)
        Increment_Record_Byte(team, YEARLY_HOME_TIES);
}

// Has no team check of its own; Set_Team_Record_Char logs and drops a bad number.
void Add_Team_Playoff_Win(int team) {
    Increment_Record_Byte(team, YEARLY_PLAYOFF_WINS);
}

void Add_Team_Playoff_Loss(int team) {
    if (team < 0 || team >= MAX_LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Add_Team_Playoff_Loss()");
        return;
    }
    Increment_Record_Byte(team, YEARLY_PLAYOFF_LOSSES);
}

// Per mille with ties counting half, rounded to the nearest, halves up.
int Get_Team_Winning_Percentage(int team) {
    int w = Get_Team_Current_Wins(team);
    int l = Get_Team_Current_Losses(team);
    int t = Get_Team_Current_Ties(team);
    // Counting in half games keeps ties whole. A 9-6-1 record gives d = 32 and (19000 + 16) / 32 =
    // 594. A team without games returns 0 before the division.
    int d = 2 * (w + l + t);
    if (d == 0)
        return 0;
    return (1000 * (2 * w + t) + d / 2) / d;
}

// For a number that is no team in use, the league's progress in weeks.
int Get_Team_Games_Played(int team) {
    if (Is_Active_Team(team))
        return Get_Team_Current_Wins(team) + Get_Team_Current_Losses(team) + Get_Team_Current_Ties(team);
    int first_playoff_week = Get_Season_Calendar_Value(0);
    if (first_playoff_week == 0)
        return 0;
    // Progress is in thousandths of the regular season, rounded to nearest: 500 with 17 weeks
    // gives (8500 + 500) / 1000 = 9.
    return (Get_Season_Progress() * first_playoff_week + 500) / 1000;
}

// Adds up team records, so a game entered for both sides counts twice, whereas
// Count_Regular_Season_Games counts each scheduled game once.
int Count_League_Games_Played() {
    int teams = Get_Number_Of_Teams();
    int games = 0;
    for (int team = 0; team < teams; ++team)
        games += Get_Team_Current_Wins(team) + Get_Team_Current_Losses(team) + Get_Team_Current_Ties(team);
    return games;
}

int Sum_League_Yearly_Char(int index) {
    int teams = Get_Number_Of_Teams();
    int sum = 0;
    for (int team = 0; team < teams; ++team)
        sum += Get_Team_Current_Yearly_Char(team, index);
    return sum;
}

// destination needs room for 16 characters. Ties appear only when there are some, as in 9-6-1
// against 10-6.
int Get_Team_Record_String(char* destination, int team) {
    int w = Get_Team_Current_Wins(team);
    int l = Get_Team_Current_Losses(team);
    int t = Get_Team_Current_Ties(team);
    if (t != 0)
        std::snprintf(destination, 16, "%d-%d-%d", w, l, t);
    else
        std::snprintf(destination, 16, "%d-%d", w, l);
    return w != 0 || l != 0;
}

// With every figure at 127 the text takes 15 characters and its terminator, exactly the 16
// allowed; a wider separator would be cut off.
void Get_Team_Record_String_Spaced(char* destination, int team) {
    int w = Get_Team_Current_Wins(team);
    int l = Get_Team_Current_Losses(team);
    int t = Get_Team_Current_Ties(team);
    if (t != 0)
        std::snprintf(destination, 16, "%d - %d - %d", w, l, t);
    else
        std::snprintf(destination, 16, "%d - %d", w, l);
}

void Get_Team_Yearly_Record_String(char* destination, int team, int seasons_back) {
    // Counts back from the season index itself, without the draft-time shift of
    // Get_Record_Season_Index. Going back past season 0 logs a message and yields 0-0.
    int season = Current_Season() - seasons_back;
    int w = Get_Team_Yearly_Char(team, season, YEARLY_WINS);
    int l = Get_Team_Yearly_Char(team, season, YEARLY_LOSSES);
    int t = Get_Team_Yearly_Char(team, season, YEARLY_TIES);
    if (t != 0)
        std::snprintf(destination, 16, "%d-%d-%d", w, l, t);
    else
        std::snprintf(destination, 16, "%d-%d", w, l);
}

// Searches from the last slot down, so a team entered in several slots is found at its highest,
// which Get_Team_Playoff_Round turns into the furthest round reached.
int Find_Playoff_Slot(int team) {
    for (int slot = NUMBER_OF_PLAYOFF_SLOTS - 1; slot >= 0; --slot)
        if (Universe.playoff_teams[slot] == team)
            return slot;
    return -1;
}

// Slots 0 to 15 are round 1, 16 to 23 round 2, 24 to 27 round 3 and the rest round 4. A team in no
// slot has -1 and gets 0.
int Get_Team_Playoff_Round(int team) {
    int slot = Find_Playoff_Slot(team);
    if (slot >= 28)
        return 4;
    if (slot >= 24)
        return 3;
    if (slot >= 16)
        return 2;
    return slot >= 0 ? 1 : 0;
}

// Both LEAGUE_AVERAGE_TEAM and -1 ask for the league average. Each team's figure is worked out
// first and the mean then drops its fraction: a sum of 100 over 32 teams gives 3.
int Get_Team_History_Stat(int team, int kind) {
    if (team != LEAGUE_AVERAGE_TEAM && team != -1)
        return History_Figure(team, kind);
    int teams = Get_Number_Of_Teams();
    if (teams == 0)
        return 0;
    int64_t sum = 0;
    for (int t = 0; t < teams; ++t)
        sum += History_Figure(t, kind);
    return static_cast<int>(sum / teams);
}
