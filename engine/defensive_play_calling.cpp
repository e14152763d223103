// Defensive play calling. Until the matchup weighing comes, the defense draws one of the
// valid plays of its playbook; a defense without plays lines up in its base call 0.
#include "engine/defensive_play_calling.h"

#include <algorithm>

#include "engine/game_driver.h"
#include "engine/playbooks.h"
#include "league/game_record.h"
#include "league/random.h"

void Build_Play_Matchup_Table(GAME_STRUCTURE* game) {}

int Find_Defensive_Play(GAME_STRUCTURE* game) {
    int defense = Get_Game_Defense_Team(game);
    int candidates[DEFENSIVE_PLAYS];
    int count = 0;
    for (int play = 0; play < DEFENSIVE_PLAYS; ++play)
        if (Is_Valid_Defensive_Play(defense, play))
            candidates[count++] = play;
    if (count == 0)
        return 0;
    return candidates[std::min(Get_Random_Int(count), count - 1)];
}
