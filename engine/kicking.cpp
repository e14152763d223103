// Kicking plays. The try's distance and the field-goal distance follow the league's
// rules of the season; the kicks themselves come with the plays.
#include "engine/kicking.h"

#include "league/preferences.h"

namespace {
constexpr int PREFERENCE_CONVERSION_LINE = 199;
// Before 1974 the goal posts stood on the goal line.
constexpr int GOAL_POSTS_MOVED_YEAR = 1974;
}  // namespace

int Get_Conversion_Line() {
    static const int LINES[] = {2, 15, 20, 25, 30};
    int rule = Get_User_Preference(PREFERENCE_CONVERSION_LINE);
    return rule >= 0 && rule < 5 ? LINES[rule] : LINES[0];
}

int Get_Field_Goal_Distance(const GAME_STRUCTURE* game) {
    return game->to_goal + (game->year < GOAL_POSTS_MOVED_YEAR ? 7 : 17);
}
