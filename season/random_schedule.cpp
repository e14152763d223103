// The random schedule generator. The order of the draws is part of the game: each chance
// is drawn only when its condition holds, so the same seed gives the same season.
#include "season/random_schedule.h"

#include "league/preferences.h"
#include "league/random.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "season/schedule_builder.h"

namespace {
constexpr int BYE_WEEK_YEAR = 1990;
constexpr int CROSS_CONFERENCE_RARE_YEAR = 1970;
constexpr int HOME_TEAM_REDRAWS = 100;
constexpr int OPPONENT_REDRAWS = 10000;
constexpr int NO_PARTNER = -128;
constexpr int NO_BYE = -1;

bool Chance(int percent) {
    return Get_Random_Int(100) < percent;
}

// A random team 0..N-1; the top draw counts as the last team.
int Draw_Team(int teams) {
    int team = Get_Random_Int(teams);
    return team >= teams ? teams - 1 : team;
}

// A visitor candidate: any club, or with OPPONENT_DRAW_OTHERS one of the N - 1 others,
// counted past the home club.
int Draw_Visitor(int teams, int home, int opponent_draw) {
    if (opponent_draw != OPPONENT_DRAW_OTHERS || teams < 2)
        return Draw_Team(teams);
    int team = Draw_Team(teams - 1);
    return team >= home ? team + 1 : team;
}

bool Have_Met(int a, int b) {
    return Count_Team_Scheduled_Games(a, b) > 0;
}

// The surplus tests shared by the home team's and the visitor's checks: more of one kind
// of game than of the other is refused with rising chances.
bool Refuse_Surplus(int more, int fewer) {
    if (more > fewer && Chance(70))
        return true;
    if (more > fewer + 1 && Chance(80))
        return true;
    return more > fewer + 2 && Chance(90);
}

struct Week_Table {
    int partner[MAX_LEAGUE_TEAMS];
    void Clear() {
        for (int& p : partner)
            p = NO_PARTNER;
    }
    bool Free(int team) const { return partner[team] == NO_PARTNER; }
};

// Places one game of the week: home and visitor drawn until both fit. false when a search
// ran past its limit.
bool Place_Game(int week, int game, Week_Table& table, const int* bye_week, bool discard_first, int opponent_draw) {
    int home;
    if (discard_first)
        Choose_Schedule_Home_Team();
    for (int draws = 0;;) {
        home = Choose_Schedule_Home_Team();
        if (discard_first && ++draws > RANDOM_SCHEDULE_DRAW_LIMIT)
            return false;
        if (table.Free(home) && (bye_week == nullptr || bye_week[home] != week))
            break;
    }
    if (discard_first)
        Choose_Schedule_Opponent(home, opponent_draw);
    int visitor;
    for (int draws = 0;;) {
        visitor = Choose_Schedule_Opponent(home, opponent_draw);
        if (++draws > RANDOM_SCHEDULE_DRAW_LIMIT)
            return false;
        if (table.Free(visitor) && visitor != home && (bye_week == nullptr || bye_week[visitor] != week))
            break;
    }
    Schedule_Game(home, visitor, week, game);
    Step_Progress_Window(1);
    table.partner[home] = visitor;
    table.partner[visitor] = home;
    return true;
}

bool Fill_Even_League(int teams, int weeks, int year, int opponent_draw) {
    int week_off = year >= BYE_WEEK_YEAR ? weeks / 2 : -1;
    Week_Table table;
    for (int week = 0; week < weeks; ++week) {
        if (week == week_off)
            continue;
        table.Clear();
        for (int game = 0; game < teams / 2; ++game)
            if (!Place_Game(week, game, table, nullptr, false, opponent_draw))
                return false;
    }
    return true;
}

bool Fill_Odd_League(int teams, int weeks, int opponent_draw) {
    int byes[WEEKS_PER_SCHEDULE] = {};
    Plan_Random_Schedule_Byes(teams, weeks, byes);
    int bye_week[MAX_LEAGUE_TEAMS];
    for (int& b : bye_week)
        b = NO_BYE;
    int without_bye = teams;
    for (int week = 0; week < weeks; ++week) {
        // More weeks off than teams still without one (a league smaller than its season):
        // the week has none planned, and the team left over by the pairing sits out.
        if (byes[week] > without_bye) {
            byes[week] = 0;
            continue;
        }
        for (int k = 0; k < byes[week]; ++k) {
            int team;
            do
                team = Draw_Team(teams);
            while (bye_week[team] != NO_BYE);
            bye_week[team] = week;
            --without_bye;
        }
    }
    Week_Table table;
    for (int week = 0; week < weeks; ++week) {
        table.Clear();
        int games = (teams - byes[week]) / 2;
        for (int game = 0; game < games; ++game)
            if (!Place_Game(week, game, table, bye_week, true, opponent_draw))
                return false;
    }
    return true;
}
}  // namespace

int Get_Random_Schedule_Weeks() {
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    // An odd league always has somebody off, so it needs a week more than its games for
    // every club to play all of them (in G weeks the clubs with a week off played G - 1).
    bool odd_league = Get_Number_Of_Teams() % 2 == 1;
    return Get_Schedule_Year() >= BYE_WEEK_YEAR || odd_league ? games + 1 : games;
}

void Plan_Random_Schedule_Byes(int teams, int weeks, int* byes) {
    if (weeks <= 0)
        return;
    int g = (teams - 1) / weeks;
    if (g % 2 == 1)
        ++g;
    int o = g >= 1 ? (teams - weeks) / g : 0;
    int s = (weeks - o) / 2;
    for (int k = 0; k < weeks; ++k)
        byes[k] = k >= s && k < s + o ? g + 1 : 1;
}

int Has_Too_Many_Home_Games(int team) {
    return Refuse_Surplus(Count_Team_Home_Games(team), Count_Team_Away_Games(team)) ? 1 : 0;
}

int Choose_Schedule_Home_Team() {
    int teams = Get_Number_Of_Teams();
    int team = Draw_Team(teams);
    for (int redraw = 0; redraw < HOME_TEAM_REDRAWS && Has_Too_Many_Home_Games(team); ++redraw)
        team = Draw_Team(teams);
    return team;
}

int Reject_Schedule_Pairing(int visitor, int home) {
    if (Get_Team_Division(visitor) / 4 != Get_Team_Division(home) / 4) {
        if (Get_Schedule_Year() < CROSS_CONFERENCE_RARE_YEAR && Chance(85))
            return 1;
        if (Chance(75))
            return 1;
        if (Have_Met(visitor, home) && Chance(95))
            return 1;
    }
    if (Get_Team_Division(visitor) != Get_Team_Division(home)) {
        if (Chance(66))
            return 1;
        if (Have_Met(visitor, home) && Chance(95))
            return 1;
    }
    if (Refuse_Surplus(Count_Team_Away_Games(visitor), Count_Team_Home_Games(visitor)))
        return 1;
    if (Count_Team_Games_At(visitor, home) > 0 && Chance(98))
        return 1;
    return 0;
}

int Choose_Schedule_Opponent(int home, int opponent_draw) {
    int teams = Get_Number_Of_Teams();
    int visitor = Draw_Visitor(teams, home, opponent_draw);
    for (int redraw = 0; redraw < OPPONENT_REDRAWS && Reject_Schedule_Pairing(visitor, home); ++redraw)
        visitor = Draw_Visitor(teams, home, opponent_draw);
    return visitor;
}

int Generate_Random_Schedule(int opponent_draw) {
    int teams = Get_Number_Of_Teams();
    int games = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    int weeks = Get_Random_Schedule_Weeks();
    if (weeks > REGULAR_SEASON_SCHEDULE_WEEKS)
        weeks = REGULAR_SEASON_SCHEDULE_WEEKS;
    Clear_All_Scheduled_Games();
    Open_Progress_Window("Generating Schedule", games * teams / 2);
    bool placed = teams > 0 && (teams % 2 == 0 ? Fill_Even_League(teams, weeks, Get_Schedule_Year(), opponent_draw)
                                                : Fill_Odd_League(teams, weeks, opponent_draw));
    Close_Progress_Window();
    return placed ? 1 : 0;
}
