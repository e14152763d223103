// League-wide recomputations. The results of a team are counted from the finished game
// records of the regular season: the first N x games-per-season / 2 records, which the
// season fills in play order before any playoff game.
#include "league/recomputations.h"

#include <algorithm>

#include "engine/game_over.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/structure.h"

namespace {
constexpr int LAST_SINGLE_OPPONENT_FILTER = 35;

bool Opponent_Passes_Filter(int team, int opponent, int filter) {
    if (filter <= LAST_SINGLE_OPPONENT_FILTER)
        return opponent == filter;
    if (filter & RESULTS_IN_DIVISION)
        return Get_Team_Division(opponent) == Get_Team_Division(team);
    if (filter & RESULTS_IN_CONFERENCE)
        return Get_Team_Conference(opponent) == Get_Team_Conference(team);
    return true;
}
}  // namespace

int Count_Team_Results_Of_Kind(int team, int kind, int filter) {
    if (kind != RESULT_WINS && kind != RESULT_LOSSES && kind != RESULT_TIES)
        return 0;
    int regular_games = Get_Number_Of_Teams() * Get_Universe_Stat(GAMES_PER_SEASON_STAT) / 2;
    int records = std::min(regular_games, Count_Played_Games());
    int count = 0;
    for (int n = 0; n < records; ++n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        if (!Is_Game_Between_League_Teams(game) || !Is_Game_Over(game))
            continue;
        int side = Get_Game_Team_Side(game, team);
        if (side == NO_TEAM)
            continue;
        int opponent = side == 0 ? game->home : game->visitor;
        if (!Opponent_Passes_Filter(team, opponent, filter))
            continue;
        if (filter > LAST_SINGLE_OPPONENT_FILTER && (filter & RESULTS_AT_HOME) && side != 1)
            continue;
        int own = game->score[side];
        int other = game->score[1 - side];
        if ((kind == RESULT_WINS && own > other) || (kind == RESULT_LOSSES && own < other) ||
            (kind == RESULT_TIES && own == other))
            ++count;
    }
    return count;
}
