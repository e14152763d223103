// The league's structure. A team is active when its control is not -1; active teams
// occupy 0..N-1 without gaps. Divisions 0..3 form conference 0 and 4..7 conference 1;
// the pseudo-teams 36..40 answer as division 8, conference 2. The number-of-teams cache
// lives outside the block and is refreshed by those who change the league.
#include "league/structure.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "frontoffice/depth_chart.h"
#include "league/log.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/team.h"
#include "league/unit_strength.h"
#include "players/college_draft.h"
#include "season/season_driver.h"

namespace {
constexpr int DIVISIONS_PER_CONFERENCE = 4;

int team_count_cache = -1;

// A team's conference by its stored division; a negative division is no conference.
int Stored_Conference(int team) {
    int division = Get_Team_Stat(team, TEAM_DIVISION);
    return division < 0 ? -1 : division / DIVISIONS_PER_CONFERENCE;
}

bool All_Computer_Run() {
    return Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) != 0;
}

void Copy_Name(char* text, const char* field, int size) {
    std::memcpy(text, field, static_cast<size_t>(size - 1));
    text[size - 1] = '\0';
}

void Store_Name(char* field, const char* text, int size) {
    std::strncpy(field, text ? text : "", static_cast<size_t>(size - 1));
    field[size - 1] = '\0';
}

// Byte order of unsigned characters within a 32-byte team string.
int Compare_Team_Strings(int a, int b, int index) {
    return std::strncmp(Universe.teams[a].strings[index], Universe.teams[b].strings[index], 32);
}

int Wild_Card_Limit(int divisions, bool maximum) {
    static const int MINIMUM[4] = {0, 0, 1, 0};
    static const int MAXIMUM[4] = {0, 0, 5, 4};
    if (divisions < 1)
        divisions = 1;
    if (divisions > DIVISIONS_PER_CONFERENCE)
        divisions = DIVISIONS_PER_CONFERENCE;
    return maximum ? MAXIMUM[divisions - 1] : MINIMUM[divisions - 1];
}

// A conference's division winners and wild cards, at most eight and never more than its
// clubs: the year's rules set the wild cards anew each season, whatever the conference holds,
// and a seed without a club would leave its bracket slot empty and its path to the title
// unplayed. None without a division.
int Seeds_By_Rules(int conference) {
    int divisions = Count_League_Divisions(conference);
    if (divisions == 0)
        return 0;
    int seeds = std::min(divisions + Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS), MAX_CONFERENCE_SEEDS);
    return std::min(seeds, Count_League_Teams(conference));
}

// Picks of the current draft already made while the college draft runs.
bool Is_Used_Pick(int draft, int round, int position) {
    if (draft != 0 || !College_Draft_In_Progress())
        return false;
    int current_round = Get_User_Preference(PREFERENCE_DRAFT_ROUND);
    return round < current_round || (round == current_round && position < Get_User_Preference(PREFERENCE_DRAFT_PICK));
}
}  // namespace

int Get_Number_Of_Teams() {
    int count = 0;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        count += Get_Team_Stat(team, TEAM_CONTROL) != CONTROL_FREE_SLOT;
    return count;
}

int Update_Team_Count_Cache() {
    team_count_cache = Get_Number_Of_Teams();
    return team_count_cache;
}

int Get_Team_Count_Cache() {
    return team_count_cache;
}

void Set_Team_Count_Cache(int count) {
    team_count_cache = count;
}

int Is_Free_Agent_Team(int team) {
    return team == FREE_AGENT_TEAM;
}

int Is_Hall_Of_Fame_Team(int team) {
    return team == HALL_OF_FAME_TEAM;
}

int Is_Draft_Pool_Team(int team) {
    return team >= FIRST_DRAFT_POOL_TEAM && team < TOTAL_NUMBER_OF_TEAMS;
}

int Is_Human_Team(int team) {
    return Is_Active_Team(team) && Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_HUMAN && !All_Computer_Run();
}

int Is_Computer_Team(int team) {
    return Is_Active_Team(team) && (All_Computer_Run() || Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_COMPUTER);
}

int Count_Human_Teams() {
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int team = 0; team < teams; ++team)
        count += Is_Human_Team(team);
    return count;
}

int Count_Computer_Teams() {
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int team = 0; team < teams; ++team)
        count += Is_Computer_Team(team);
    return count;
}

int Has_Several_Human_Teams() {
    return Count_Human_Teams() > 1;
}

TNUM Get_Nth_Human_Team(int n) {
    int humans = Count_Human_Teams();
    if (humans == 0)
        return 0;
    if (n >= humans)
        n = 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Is_Human_Team(team) && n-- == 0)
            return static_cast<TNUM>(team);
    return NO_TEAM;
}

void Set_All_Teams_Control(int value) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        Set_Team_Stat(team, TEAM_CONTROL, value);
}

int Get_Team_Division(int team) {
    if (!Is_Valid_Team(team))
        return NO_TEAM;
    if (team >= Get_Number_Of_Teams())
        return PSEUDO_TEAM_DIVISION;
    return Get_Team_Stat(team, TEAM_DIVISION);
}

int Get_Team_Conference(int team) {
    int division = Get_Team_Division(team);
    if (division == NO_TEAM)
        return -1;
    return division / DIVISIONS_PER_CONFERENCE;
}

int Same_Division(int a, int b) {
    return Get_Team_Division(a) == Get_Team_Division(b);
}

int Get_Division_Conference(int division) {
    return division / DIVISIONS_PER_CONFERENCE;
}

int Count_Division_Teams(int division) {
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int team = 0; team < teams; ++team)
        count += Get_Team_Stat(team, TEAM_DIVISION) == division;
    return count;
}

int Count_League_Teams(int conference) {
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int team = 0; team < teams; ++team)
        count += Stored_Conference(team) == conference;
    return count;
}

int Count_League_Divisions(int conference) {
    int count = 0;
    for (int division = 0; division < NUMBER_OF_CONFERENCES * DIVISIONS_PER_CONFERENCE; ++division)
        if (division / DIVISIONS_PER_CONFERENCE == conference && Count_Division_Teams(division) > 0)
            ++count;
    return count;
}

int Get_Number_Of_Leagues() {
    int leagues = 0;
    while (leagues < NUMBER_OF_CONFERENCES && Count_League_Divisions(leagues) > 0)
        ++leagues;
    return leagues;
}

int Get_Max_League_Divisions() {
    int first = Count_League_Divisions(0);
    int second = Count_League_Divisions(1);
    return first > second ? first : second;
}

int Count_Teams_Per_League_Max() {
    int first = Count_League_Teams(0);
    int second = Count_League_Teams(1);
    return first > second ? first : second;
}

int Get_Max_Division_Size() {
    int largest = 0;
    for (int division = 0; division < NUMBER_OF_CONFERENCES * DIVISIONS_PER_CONFERENCE; ++division) {
        int size = Count_Division_Teams(division);
        if (size > largest)
            largest = size;
    }
    return largest;
}

// The clubs a conference seeds are its division winners and the wild cards, at most eight and
// at most the conference's clubs, and no more than the season's 300 game records leave room
// for once the regular season has taken its own: a conference of n seeds plays n - 1 games to
// its title, the final one more.
// The cap is the same in both conferences. It reads the schedule, never the records used,
// so it gives the same bracket at every point of the season and after a load: a league of
// 36 clubs playing 16 games (288) seeds six a conference even where the rules take seven.
int Get_League_Playoff_Teams(int conference) {
    if (conference < 0 || conference >= NUMBER_OF_CONFERENCES)
        return 0;
    int by_rules[NUMBER_OF_CONFERENCES] = {Seeds_By_Rules(0), Seeds_By_Rules(1)};
    int room = NUMBER_OF_GAME_RECORDS - Count_Regular_Season_Games();
    int final_game = Get_Champion_Slot() == CHAMPION_SLOT ? 1 : 0;
    auto playoff_games = [&](int cap) {
        int games = final_game;
        for (int seeds : by_rules)
            games += seeds > 0 ? std::min(seeds, cap) - 1 : 0;
        return games;
    };
    int cap = MAX_CONFERENCE_SEEDS;
    while (cap > 1 && playoff_games(cap) > room)
        --cap;
    return std::min(by_rules[conference], cap);
}

namespace {
constexpr int DIVISIONS = NUMBER_OF_CONFERENCES * DIVISIONS_PER_CONFERENCE;

// The clubs of each division and conference, by the divisions the clubs hold.
struct Division_Counts {
    int clubs[DIVISIONS] = {};
    int conference_clubs[NUMBER_OF_CONFERENCES] = {};

    void Add(int division, int step) {
        clubs[division] += step;
        conference_clubs[division / DIVISIONS_PER_CONFERENCE] += step;
    }
    // Room for one more club within the editor's limits.
    bool Room(int division) const {
        return clubs[division] < MAX_DIVISION_TEAMS &&
               conference_clubs[division / DIVISIONS_PER_CONFERENCE] < MAX_CONFERENCE_TEAMS;
    }
    // Of the divisions `eligible` takes, the one with the fewest clubs, the lowest number on a
    // tie; -1 when it takes none.
    template <typename Eligible>
    int Fewest(Eligible eligible) const {
        int chosen = -1;
        for (int division = 0; division < DIVISIONS; ++division)
            if (eligible(division) && (chosen < 0 || clubs[division] < clubs[chosen]))
                chosen = division;
        return chosen;
    }
};

bool Is_Division(int division) {
    return division >= 0 && division < DIVISIONS;
}

// The clubs of each division, leaving `team` out.
Division_Counts Count_Clubs(int team) {
    Division_Counts counts;
    int teams = Get_Number_Of_Teams();
    for (int other = 0; other < teams; ++other) {
        int division = Get_Team_Stat(other, TEAM_DIVISION);
        if (other != team && Is_Division(division))
            counts.Add(division, 1);
    }
    return counts;
}

// The last-numbered club of a division.
int Last_Club_Of(int division) {
    for (int team = Get_Number_Of_Teams() - 1; team >= 0; --team)
        if (Get_Team_Stat(team, TEAM_DIVISION) == division)
            return team;
    return -1;
}
}  // namespace

int Place_New_Team(int team) {
    Division_Counts counts = Count_Clubs(team);
    int chosen = counts.Fewest([&](int d) { return counts.clubs[d] > 0 && counts.Room(d); });
    if (chosen < 0)
        chosen = counts.Fewest([&](int d) { return counts.clubs[d] > 0; });
    if (chosen < 0)
        chosen = 0;
    Set_Team_Stat(team, TEAM_DIVISION, chosen);
    return chosen;
}

std::vector<Club_Move> Fit_Clubs_Into_Division_Room() {
    Division_Counts counts = Count_Clubs(-1);
    bool held[DIVISIONS];
    for (int division = 0; division < DIVISIONS; ++division)
        held[division] = counts.clubs[division] > 0;
    // The clubs to place, each with the conference it played in (-1 for none).
    std::vector<std::pair<int, int>> moving;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (!Is_Division(Get_Team_Stat(team, TEAM_DIVISION)))
            moving.push_back({team, -1});
    auto take = [&](int division) {
        int team = Last_Club_Of(division);
        counts.Add(division, -1);
        Set_Team_Stat(team, TEAM_DIVISION, -1);
        moving.push_back({team, division / DIVISIONS_PER_CONFERENCE});
    };
    for (int division = 0; division < DIVISIONS; ++division)
        while (counts.clubs[division] > MAX_DIVISION_TEAMS)
            take(division);
    // A conference past its room gives up clubs from its largest division.
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference)
        while (counts.conference_clubs[conference] > MAX_CONFERENCE_TEAMS) {
            int largest = DIVISIONS_PER_CONFERENCE * conference;
            for (int d = largest + 1; d < DIVISIONS_PER_CONFERENCE * (conference + 1); ++d)
                if (counts.clubs[d] > counts.clubs[largest])
                    largest = d;
            take(largest);
        }
    std::sort(moving.begin(), moving.end());
    std::vector<Club_Move> moves;
    for (auto [team, conference] : moving) {
        // Its own conference first, and there a division that held clubs before a new one.
        int chosen = -1;
        for (int pass = 0; pass < 4 && chosen < 0; ++pass)
            chosen = counts.Fewest([&](int d) {
                bool own = pass >= 2 || d / DIVISIONS_PER_CONFERENCE == conference;
                return counts.Room(d) && own && (pass % 2 == 1 || held[d]);
            });
        if (chosen < 0)  // past 36 clubs: the league holds no more
            chosen = counts.Fewest([](int) { return true; });
        counts.Add(chosen, 1);
        Set_Team_Stat(team, TEAM_DIVISION, chosen);
        moves.push_back({team, chosen});
    }
    return moves;
}

void Show_Conference_With_Clubs() {
    int shown = Get_User_Preference(PREFERENCE_CONFERENCE_SHOWN);
    if ((shown == 0 || shown == 1) && Count_League_Teams(shown) == 0 && Count_League_Teams(1 - shown) > 0)
        Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 1 - shown);
}

void Move_Division(int to, int from) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Is_Active_Team(team) && Get_Team_Stat(team, TEAM_DIVISION) == from)
            Set_Team_Stat(team, TEAM_DIVISION, to);
    char name[DIVISION_NAME_SIZE];
    Get_Division_Name(from, name);
    Set_Division_Name(to, name);
    Set_Division_Name(from, "");
    Move_Division_Standings(to, from);
}

bool Move_Clubs_Into_First_Conference() {
    if (Count_League_Teams(0) != 0 || Count_League_Teams(1) == 0)
        return false;
    for (int i = 0; i < DIVISIONS_PER_CONFERENCE; ++i)
        Move_Division(i, DIVISIONS_PER_CONFERENCE + i);
    char name[CONFERENCE_NAME_SIZE];
    Get_League_Name(1, name);
    Set_League_Abbreviation(0, name);
    Set_League_Abbreviation(1, "");
    Set_User_Preference(PREFERENCE_CONFERENCE_SHOWN, 0);
    return true;
}

TNUM Get_Nth_Team_In_Conference(int conference, int n) {
    if (n >= Count_League_Teams(conference))
        return NO_TEAM;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Stored_Conference(team) == conference && n-- == 0)
            return static_cast<TNUM>(team);
    return NO_TEAM;
}

TNUM Get_Nth_Team_In_Division(int division, int n) {
    if (n >= Count_Division_Teams(division))
        return NO_TEAM;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (Get_Team_Stat(team, TEAM_DIVISION) == division && n-- == 0)
            return static_cast<TNUM>(team);
    return NO_TEAM;
}

int Get_Min_Wild_Card_Teams(int divisions) {
    return Wild_Card_Limit(divisions, false);
}

int Get_Max_Wild_Card_Teams(int divisions) {
    return Wild_Card_Limit(divisions, true);
}

int Get_League_Min_Wild_Card_Teams() {
    int leagues = Get_Number_Of_Leagues();
    int smallest = 1000;
    for (int conference = 0; conference < leagues; ++conference) {
        int limit = Get_Min_Wild_Card_Teams(Count_League_Divisions(conference));
        if (limit < smallest)
            smallest = limit;
    }
    return smallest;
}

int Get_League_Max_Wild_Card_Teams() {
    int leagues = Get_Number_Of_Leagues();
    int largest = 0;
    for (int conference = 0; conference < leagues; ++conference) {
        int limit = Get_Max_Wild_Card_Teams(Count_League_Divisions(conference));
        if (limit > largest)
            largest = limit;
    }
    return largest;
}

void Get_League_Name(int conference, char* text) {
    if (conference < 0 || conference >= NUMBER_OF_CONFERENCES) {
        Log_Error("Invalid Get_League_Name(%d) call.", conference);
        return;
    }
    Copy_Name(text, Universe.header.conference_names[conference], CONFERENCE_NAME_SIZE);
}

void Set_League_Abbreviation(int conference, const char* text) {
    if (conference < 0 || conference >= NUMBER_OF_CONFERENCES) {
        Log_Error("Invalid Set_League_Abbreviation(%d) call.", conference);
        return;
    }
    Store_Name(Universe.header.conference_names[conference], text, CONFERENCE_NAME_SIZE);
}

void Get_Division_Name(int division, char* text) {
    if (division < 0 || division >= NUMBER_OF_CONFERENCES * DIVISIONS_PER_CONFERENCE) {
        Log_Error("Invalid Get_Division_Name(%d) call.", division);
        return;
    }
    Copy_Name(text, Universe.header.division_names[division], DIVISION_NAME_SIZE);
}

void Set_Division_Name(int division, const char* text) {
    if (division < 0 || division >= NUMBER_OF_CONFERENCES * DIVISIONS_PER_CONFERENCE) {
        Log_Error("Invalid Set_Division_Name(%d) call.", division);
        return;
    }
    Store_Name(Universe.header.division_names[division], text, DIVISION_NAME_SIZE);
}

void Clear_Unused_League_Names() {
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference)
        if (Count_League_Teams(conference) == 0)
            Set_League_Abbreviation(conference, "");
    for (int division = 0; division < NUMBER_OF_CONFERENCES * DIVISIONS_PER_CONFERENCE; ++division)
        if (Count_Division_Teams(division) == 0)
            Set_Division_Name(division, "");
}

// The draft tables are read and written as the callers index them; an index outside the
// tables reads NO_TEAM and writes nothing.
TNUM Get_Draft_Pick_Owner(int draft, int round, int issuing_team) {
    if (draft < 0 || draft >= NUMBER_OF_DRAFTS || round < 0 || round >= NUMBER_OF_DRAFT_ROUNDS || issuing_team < 0 ||
        issuing_team >= MAX_LEAGUE_TEAMS)
        return NO_TEAM;
    return Universe.draft_picks[draft][round][issuing_team];
}

void Set_Draft_Pick_Owner(int draft, int round, int issuing_team, int owner) {
    if (draft < 0 || draft >= NUMBER_OF_DRAFTS || round < 0 || round >= NUMBER_OF_DRAFT_ROUNDS || issuing_team < 0 ||
        issuing_team >= MAX_LEAGUE_TEAMS)
        return;
    Universe.draft_picks[draft][round][issuing_team] = static_cast<int8_t>(owner);
}

TNUM Get_Draft_Order_Team(int position) {
    if (position < 0 || position >= MAX_LEAGUE_TEAMS)
        return NO_TEAM;
    return Universe.draft_order[position];
}

void Set_Draft_Order_Team(int position, int team) {
    if (position >= 0 && position < MAX_LEAGUE_TEAMS)
        Universe.draft_order[position] = static_cast<int8_t>(team);
}

int Get_Nth_Draft_Pick(int team, int n, int* draft, int* round, int* issuing_team) {
    int teams = Get_Number_Of_Teams();
    for (int y = 0; y < NUMBER_OF_DRAFTS; ++y) {
        for (int r = 0; r < NUMBER_OF_DRAFT_ROUNDS; ++r) {
            for (int position = 0; position < teams; ++position) {
                int issuer = Get_Draft_Order_Team(position);
                if (Get_Draft_Pick_Owner(y, r, issuer) != team || Is_Used_Pick(y, r, position))
                    continue;
                if (n-- == 0) {
                    *draft = y;
                    *round = r;
                    *issuing_team = issuer;
                    return 1;
                }
            }
        }
    }
    return 0;
}

int Get_Selected_Team() {
    int team = Get_User_Preference(PREFERENCE_USER_TEAM);
    return Is_Valid_Team(team) ? team : 0;
}

void Set_Selected_Team(int team) {
    Set_User_Preference(PREFERENCE_USER_TEAM, team);
}

// Teams sort by location, then nickname, as unsigned bytes: capitals before small letters.
void Sort_Teams_By_Name() {
    int teams = Get_Number_Of_Teams();
    for (int pass = 0; pass < teams; ++pass) {
        for (int j = 0; j + 1 < teams; ++j) {
            int order = Compare_Team_Strings(j, j + 1, TEAM_LOCATION);
            if (order == 0)
                order = Compare_Team_Strings(j, j + 1, TEAM_NICKNAME);
            if (order > 0)
                Swap_Teams(j, j + 1);
        }
    }
}

void Swap_Leagues() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        Set_Team_Stat(team, TEAM_DIVISION, (Get_Team_Stat(team, TEAM_DIVISION) + 4) % 8);
    char first[CONFERENCE_NAME_SIZE];
    char second[CONFERENCE_NAME_SIZE];
    Get_League_Name(0, first);
    Get_League_Name(1, second);
    Set_League_Abbreviation(0, second);
    Set_League_Abbreviation(1, first);
}

void Choose_Computer_Defensive_Fronts() {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        if (!Is_Human_Team(team))
            Choose_Team_Defensive_Front(team);
}

void Set_Team_Defensive_Front(int team, int front) {
    if (Get_Team_Stat(team, TEAM_DEFENSIVE_FRONT) == front)
        return;
    Set_Team_Stat(team, TEAM_DEFENSIVE_FRONT, front);
    if (team < 0 || team >= TOTAL_NUMBER_OF_TEAMS)
        return;
    Check_Team_Defensive_Playbook(team);
    Auto_Set_Unit_Depth_Chart(team, DEPTH_UNIT_DEFENSE, 0);
    Sort_Unit_Reserves(team, DEPTH_UNIT_DEFENSE);
}
