// League-wide recomputations. The results of a team are counted from the finished game
// records of the regular season: those before the first playoff week among the first
// N x games-per-season / 2 records, which the season fills in play order (after an
// expansion N already counts the new clubs while the records still hold the season before,
// playoffs included). The ratings are recentered on the starters a full depth chart would
// field, so a league of many weak reserves is not lifted above its targets.
#include "league/recomputations.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/game_over.h"
#include "frontoffice/depth_chart.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/roster.h"
#include "league/schedule.h"
#include "league/standings.h"
#include "league/structure.h"
#include "season/playoffs.h"

namespace {
constexpr int LAST_SINGLE_OPPONENT_FILTER = 35;
constexpr int FIRST_RECENTERED_RATING = RATING_ACCURACY;  // Health and Durability stay as they are
constexpr int NUMBER_OF_POSITIONS = 15;
constexpr int POSITION_QB = 0, POSITION_WR = 4, POSITION_T = 5, POSITION_C = 7, POSITION_DE = 8, POSITION_CB = 11,
              POSITION_S = 12, POSITION_K = 13, POSITION_P = 14;

struct Rating_Target {
    float mean;
    float deviation;  // mean absolute deviation
};
// By rating 0..26; the means are the ratings' defaults.
constexpr Rating_Target RATING_TARGETS[NUMBER_OF_RATINGS] = {
    {70, 8},  {70, 8},     {75, 12},   {75, 12},    {75, 12}, {75, 12},    {70, 10}, {70, 10}, {70, 12},
    {70, 12}, {70, 12},    {70, 12},   {70, 10},    {70, 10}, {70, 10},    {78, 7},  {78, 7},  {78, 7},
    {70, 11.5f}, {70, 8.6f}, {70, 10.3f}, {70, 10}, {70, 12.8f}, {75, 10}, {75, 10}, {75, 8}, {75, 8},
};
}  // namespace

namespace {
// A player's place: team and slot.
struct Slot {
    TNUM team;
    INDEX slot;
};

// Every player of the active league teams and the free agents, in roster order.
std::vector<Slot> League_Players() {
    std::vector<Slot> players;
    For_Each_League_Slot([&](TNUM t, INDEX s) {
        if (Is_Valid_Player(t, s))
            players.push_back({t, s});
    });
    return players;
}

// The players the league's means are taken over for any rating, in the order the means
// visit them: the first target count of each position on each league team, team by
// team, position by position, in roster order. A rating's mean takes those of the
// positions it applies to.
struct Starter {
    TNUM team;
    INDEX slot;
    int position;
};
std::vector<Starter> Rated_Starters() {
    std::vector<Starter> starters;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
        TNUM t = static_cast<TNUM>(team);
        if (!Is_Valid_Player_Team(t))
            continue;
        int positions[PLAYERS_PER_TEAM];
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            INDEX s = static_cast<INDEX>(slot);
            positions[slot] = Is_Valid_Player(t, s) ? Get_Player_Vital_Stat(t, s, VITAL_POSITION) : -1;
        }
        for (int position = 0; position < NUMBER_OF_POSITIONS; ++position) {
            int wanted = Get_Target_Position_Count(position);
            for (int slot = 0; slot < PLAYERS_PER_TEAM && wanted > 0; ++slot) {
                if (positions[slot] != position)
                    continue;
                starters.push_back({t, static_cast<INDEX>(slot), position});
                --wanted;
            }
        }
    }
    return starters;
}

// Get_League_Rating_Mean and Get_League_Rating_Deviation over the starters read once.
float Starters_Mean(const std::vector<Starter>& starters, int rating) {
    double sum = 0.0;
    int count = 0;
    for (const Starter& p : starters)
        if (Rating_Applies_To_Position(p.position, rating)) {
            sum += Get_Player_Rating(p.team, p.slot, rating);
            ++count;
        }
    return count == 0 ? 0.0f : static_cast<float>(sum / count);
}

float Starters_Deviation(const std::vector<Starter>& starters, int rating, float mean) {
    double sum = 0.0;
    int count = 0;
    for (const Starter& p : starters)
        if (Rating_Applies_To_Position(p.position, rating)) {
            float value = Get_Player_Rating(p.team, p.slot, rating);
            sum += value > mean ? value - mean : mean - value;
            ++count;
        }
    return count == 0 ? 0.0f : static_cast<float>(sum / count);
}

// Every player of teams 0..40, in roster order.
std::vector<Slot> All_Players() {
    std::vector<Slot> players;
    For_Each_Valid_Player([&](TNUM t, INDEX s) { players.push_back({t, s}); });
    return players;
}

// Each of the players gets rating = f(rating).
template <typename Change>
void Change_Rating(const std::vector<Slot>& players, int rating, Change change) {
    for (const Slot& p : players)
        Set_Player_Rating(p.team, p.slot, change(Get_Player_Rating(p.team, p.slot, rating)), rating);
}

// Far-off values are taken for garbage; the others are pulled halfway toward the edges of
// the usual scale and held within 1..99.
float Bound_Rating(float value) {
    if (value > 1000.0f || value < -100.0f)
        return 60.0f;
    if (value > 95.0f)
        value = (value + 95.0f) / 2.0f;
    else if (value < MIN_RATING)
        value = (value + MIN_RATING) / 2.0f;
    return value > 99.0f ? 99.0f : value < 1.0f ? 1.0f : value;
}
}  // namespace

bool Rating_Applies_To_Position(int position, int rating) {
    if (rating == RATING_RECEIVING)
        return position == POSITION_WR;
    if (rating == RATING_HEALTH || rating == RATING_DURABILITY || rating == RATING_SPEED)
        return true;
    if (rating >= RATING_ACCURACY && rating <= RATING_MOBILITY)
        return position == POSITION_QB;
    if (rating >= RATING_POWER && rating <= RATING_PUNT_RETURNS) {
        bool returner = rating >= RATING_KICK_RETURNS && (position == POSITION_CB || position == POSITION_S);
        return (position > POSITION_QB && position <= POSITION_WR) || returner;
    }
    if (rating >= RATING_PASS_BLOCKING && rating <= RATING_DISCIPLINE)
        return position >= POSITION_T && position <= POSITION_C;
    if (rating >= RATING_RUN_DEFENSE && rating <= RATING_TACKLING)
        return position >= POSITION_DE && position <= POSITION_S;
    if (rating >= RATING_FG_ACCURACY && rating <= RATING_PUNT_DISTANCE)
        return position == POSITION_K || position == POSITION_P;
    return false;
}

float Get_League_Rating_Mean(int rating) {
    return Starters_Mean(Rated_Starters(), rating);
}

float Get_League_Rating_Deviation(int rating) {
    const std::vector<Starter> starters = Rated_Starters();
    return Starters_Deviation(starters, rating, Starters_Mean(starters, rating));
}

void Recenter_League_Ratings() {
    // The starters the means are taken over are the first of each position in roster order.
    Auto_Set_All_Depth_Charts(1);
    // Only ratings change below, so who plays where is read once; the mean the spread is
    // taken around is the one it is scaled around (nothing changes in between).
    const std::vector<Slot> league = League_Players();
    const std::vector<Slot> everyone = All_Players();
    const std::vector<Starter> starters = Rated_Starters();
    for (int rating = FIRST_RECENTERED_RATING; rating < NUMBER_OF_RATINGS; ++rating) {
        const Rating_Target& target = RATING_TARGETS[rating];
        float shift = target.mean - Starters_Mean(starters, rating);
        Change_Rating(league, rating, [&](float value) { return value + shift; });
        float mean = Starters_Mean(starters, rating);
        float spread = Starters_Deviation(starters, rating, mean);
        if (spread > 0.0f) {
            float factor = target.deviation / spread;
            Change_Rating(league, rating, [&](float value) { return (value - mean) * factor + mean; });
        }
        Change_Rating(everyone, rating, Bound_Rating);
    }
}

namespace {
// A team's finished regular-season game against another league team.
struct Team_Result {
    int opponent;
    bool home;
    int own;
    int other;
    int record;
};

// The table behind Count_Team_Results_Of_Kind: every league team's finished regular-season
// games among the first min(regular-season games, played games) records, in record order: a
// playoff game inside that window (an expansion's new clubs widen it over the last season's
// playoffs) is left out, judged as the engine judges it, by its week. Once the standings are
// final the window is every played record: the League Editor may then have changed the
// clubs and the season's length for the next season, never the games played; a game against
// a club erased since (ERASED_TEAM) counts for its opponent. It reads the game records,
// Is_Game_Over (the overtime rules, the season calendar), the number of teams, the games per
// season and whether the standings are final. It lives only while a Finished_Results_Scope
// is open, and is built again, inside one, when any of these holds:
//  - the number of teams, the games per season or the standings' being final is not what
//    it was built with;
//  - the first record that was not finished then is finished now (the game being played
//    ended): a game played in a later record cannot change the counts, which stop at the
//    first unfinished record.
// Finished records before that one are never rewritten while a scope is open (the scopes
// are opened around the standings questions and around one unwatched game).
struct Finished_Results_Table {
    int scopes = 0;
    bool built = false;
    int teams = 0;
    int games_per_season = 0;
    bool final = false;
    int first_unfinished = 0;
    std::vector<Team_Result> by_team[MAX_LEAGUE_TEAMS];
};
Finished_Results_Table finished_results;

bool Finished_Results_Are_Current(const Finished_Results_Table& t) {
    return t.built && t.teams == Get_Number_Of_Teams() &&
           t.games_per_season == Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON) && t.final == Standings_Are_Final() &&
           (t.first_unfinished >= NUMBER_OF_GAME_RECORDS || !Is_Game_Over(&Universe.games[t.first_unfinished]));
}

void Build_Finished_Results(Finished_Results_Table* t) {
    t->teams = Get_Number_Of_Teams();
    t->games_per_season = Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON);
    t->final = Standings_Are_Final();
    t->first_unfinished = Count_Played_Games();
    for (auto& results : t->by_team)
        results.clear();
    int records = t->final ? t->first_unfinished : std::min(t->teams * t->games_per_season / 2, t->first_unfinished);
    for (int n = 0; n < records; ++n) {
        const GAME_STRUCTURE* game = &Universe.games[n];
        bool visitor = Is_League_Club_Side(game, 0);
        bool home = Is_League_Club_Side(game, 1);
        if ((!visitor && !home) || !Is_Game_Over(game) || Is_Playoff_Game(game))
            continue;
        if (visitor)
            t->by_team[game->visitor].push_back({game->home, false, game->score[0], game->score[1], n});
        if (home)
            t->by_team[game->home].push_back({game->visitor, true, game->score[1], game->score[0], n});
    }
    t->built = true;
}

const Finished_Results_Table& Current_Finished_Results() {
    if (!Finished_Results_Are_Current(finished_results))
        Build_Finished_Results(&finished_results);
    return finished_results;
}

// The division a club played the season in, as its division and conference results count
// it. Once the standings are final that is the row of the final standings that lists the
// club, which the League Editor's moves since leave as it was; before, and for a club no row
// lists (one added since), the division it plays in now.
int Played_Division(int team, bool final) {
    int row = final ? Find_Team_Standings_Division(team) : -1;
    return row >= 0 ? row : Get_Team_Division(team);
}

// The division a club erased since the final finished in, -1 when not known: its games keep
// it; in a file saved before they did, it is the division whose row lists erased clubs when
// only one does.
int Erased_Division(const GAME_STRUCTURE& game, int side) {
    int kept = game.erased_division[side];
    if (kept >= 1 && kept <= NUMBER_OF_DIVISIONS)
        return kept - 1;
    int found = -1;
    for (int division = 0; division < NUMBER_OF_DIVISIONS; ++division)
        for (TNUM place : Universe.division_standings[division])
            if (place == ERASED_TEAM) {
                if (found >= 0 && found != division)
                    return -1;
                found = division;
            }
    return found;
}

// own_division: the team's Played_Division.
bool Opponent_Passes_Filter(int own_division, const Team_Result& result, int filter, bool final) {
    if (filter <= LAST_SINGLE_OPPONENT_FILTER)
        return result.opponent == filter;
    if (!(filter & (RESULTS_IN_DIVISION | RESULTS_IN_CONFERENCE)))
        return true;
    int division = result.opponent == ERASED_TEAM && final
                       ? Erased_Division(Universe.games[result.record], result.home ? 0 : 1)
                       : Played_Division(result.opponent, final);
    if (division < 0)
        return false;  // an erased club whose division is not known counts in neither
    if (filter & RESULTS_IN_DIVISION)
        return division == own_division;
    return Get_Division_Conference(division) == Get_Division_Conference(own_division);
}
}  // namespace

Finished_Results_Scope::Finished_Results_Scope() {
    ++finished_results.scopes;
}

Finished_Results_Scope::~Finished_Results_Scope() {
    if (--finished_results.scopes == 0)
        finished_results.built = false;
}

int Count_Team_Results_Of_Kind(int team, int kind, int filter) {
    if (kind != RESULT_WINS && kind != RESULT_LOSSES && kind != RESULT_TIES)
        return 0;
    if (team < 0 || team >= MAX_LEAGUE_TEAMS)
        return 0;
    Finished_Results_Scope scope;
    const Finished_Results_Table& results = Current_Finished_Results();
    int own_division = Played_Division(team, results.final);
    int count = 0;
    for (const Team_Result& result : results.by_team[team]) {
        if (!Opponent_Passes_Filter(own_division, result, filter, results.final))
            continue;
        if (filter > LAST_SINGLE_OPPONENT_FILTER && (filter & RESULTS_AT_HOME) && !result.home)
            continue;
        if ((kind == RESULT_WINS && result.own > result.other) || (kind == RESULT_LOSSES && result.own < result.other) ||
            (kind == RESULT_TIES && result.own == result.other))
            ++count;
    }
    return count;
}

TNUM Get_Division_Standing_Team(int division, int place) {
    if (division < 0 || division >= NUMBER_OF_DIVISIONS || place < 0 || place >= DIVISION_PLACES) {
        Log_Error("Invalid nDivision or nPlace in Get_Division_Standing_Team(%d,%d)", division, place);
        return NO_TEAM;
    }
    return Universe.division_standings[division][place];
}

bool Is_Team_Eliminated(int team) {
    return Get_Team_Magic_Number(team) == ELIMINATED_MAGIC_NUMBER;
}

void Update_Standings() {
    Rebuild_Division_Standings();
    if (Get_Week_Index() < Get_First_Playoff_Week())
        Seed_Playoffs();
}

void Recompute_Team_Records() {
    Finished_Results_Scope results;
    int season = Get_Season_Number();
    int teams = Get_Number_Of_Teams();
    static constexpr struct {
        int index;
        int kind;
        int filter;
    } RECORD_COUNTS[] = {
        {YEARLY_WINS, RESULT_WINS, RESULTS_ALL_GAMES},
        {YEARLY_LOSSES, RESULT_LOSSES, RESULTS_ALL_GAMES},
        {YEARLY_TIES, RESULT_TIES, RESULTS_ALL_GAMES},
        {YEARLY_HOME_WINS, RESULT_WINS, RESULTS_ALL_GAMES | RESULTS_AT_HOME},
        {YEARLY_HOME_LOSSES, RESULT_LOSSES, RESULTS_ALL_GAMES | RESULTS_AT_HOME},
        {YEARLY_HOME_TIES, RESULT_TIES, RESULTS_ALL_GAMES | RESULTS_AT_HOME},
    };
    for (int team = 0; team < teams; ++team)
        for (const auto& c : RECORD_COUNTS)
            Set_Team_Yearly_Char(team, season, c.index, Count_Team_Results_Of_Kind(team, c.kind, c.filter));
}

TNUM Get_Past_Division_Standing(int division, int place, int season) {
    bool current = season == Get_Season_Number();
    int count = division < 0 || division >= NUMBER_OF_DIVISIONS ? 0
                : current                                        ? Count_Division_Standing_Rows(division)
                                                                 : Count_Division_Teams(division);
    if (place < 0 || place >= count) {
        Log_Error("Invalid nDivision or nPlace in Get_Past_Division_Standing(%d,%d,%d)", division, place, season);
        return NO_TEAM;
    }
    if (current)
        return Get_Division_Row_Team(division, place);
    // The division's clubs of today; the table of this season may still be the finished
    // season's, with clubs erased or moved since, so it tells neither who they are nor their order.
    auto yearly = [season](int team, int index) { return Get_Team_Yearly_Char(team, season, index); };
    std::vector<TNUM> playing, idle;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        if (Get_Team_Stat(team, TEAM_DIVISION) != division)
            continue;
        bool played = yearly(team, YEARLY_WINS) + yearly(team, YEARLY_LOSSES) + yearly(team, YEARLY_TIES) > 0;
        (played ? playing : idle).push_back(static_cast<TNUM>(team));
    }
    // The place each club finished in, stored as the season closed, is the season's own order,
    // ties broken as its standings broke them; places of clubs erased or moved away since leave
    // gaps, which close up. A club that played no game that season (it joined since) holds no
    // place and comes last. The records order the clubs instead where the places cannot be one
    // division's finish: a place missing or held twice (a season carried in without them,
    // clubs that were in other divisions then, a damaged file), or places that put a club of
    // fewer wins less losses above one of more. Clubs level on records then go by place.
    auto finish = [&](int team) {
        int stored = yearly(team, YEARLY_DIVISION_PLACE);
        return stored >= 0 && stored < DIVISION_PLACES ? stored : DIVISION_PLACES;
    };
    auto net = [&](int team) { return yearly(team, YEARLY_WINS) - yearly(team, YEARLY_LOSSES); };
    auto by_place = [&](int a, int b) { return finish(a) != finish(b) ? finish(a) < finish(b) : a < b; };
    std::sort(playing.begin(), playing.end(), by_place);
    bool stored = true;
    for (size_t p = 0; p < playing.size() && stored; ++p)
        stored = finish(playing[p]) < DIVISION_PLACES &&
                 (p == 0 || (finish(playing[p - 1]) < finish(playing[p]) && net(playing[p - 1]) >= net(playing[p])));
    if (!stored)
        std::stable_sort(playing.begin(), playing.end(), [&](int a, int b) {
            if (yearly(a, YEARLY_WINS) != yearly(b, YEARLY_WINS))
                return yearly(a, YEARLY_WINS) > yearly(b, YEARLY_WINS);
            return yearly(a, YEARLY_TIES) > yearly(b, YEARLY_TIES);
        });
    playing.insert(playing.end(), idle.begin(), idle.end());
    return playing[static_cast<size_t>(place)];
}

int Find_Team_With_Yearly_Int(int kind, bool winner, int years_ago) {
    constexpr int CHAMPION = 8, FINAL_LOSER = 7, CONFERENCE_FINAL_LOSER = 6;
    if (kind != FIND_CONFERENCE_0_FINALIST && kind != FIND_CONFERENCE_1_FINALIST && kind != FIND_CHAMPION)
        return -1;
    int season = Get_Season_Number() - years_ago;
    int champion = -1, final_loser = -1;
    // A conference's finalist is its own club that reached the final, won or lost: one
    // erased since is no other conference's champion.
    int finalist[2] = {-1, -1}, conference_final_loser[2] = {-1, -1};
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        int outcome = Get_Team_Yearly_Int(team, season, YEARLY_OUTCOME);
        if (outcome == CHAMPION && champion == -1)
            champion = team;
        if (outcome == FINAL_LOSER && final_loser == -1)
            final_loser = team;
        int conference = Get_Team_Conference(team);
        if (conference < 0 || conference > 1)
            continue;
        if (outcome >= FINAL_LOSER && finalist[conference] == -1)
            finalist[conference] = team;
        if (outcome == CONFERENCE_FINAL_LOSER && conference_final_loser[conference] == -1)
            conference_final_loser[conference] = team;
    }
    if (kind == FIND_CHAMPION)
        return winner ? champion : final_loser;
    int conference = kind == FIND_CONFERENCE_0_FINALIST ? 0 : 1;
    return winner ? finalist[conference] : conference_final_loser[conference];
}

void Clear_All_Time_Leaders() {
    std::memset(Universe.all_time_leaders, 0, sizeof Universe.all_time_leaders);
}
