// Player names of the statistics files. Both searches visit every filled slot of the
// league teams in use and of the pseudo-teams, in team and slot order, and compare the
// stored first and last name joined by a blank without regard to case.
#include "import/player_search.h"

#include <cstdlib>
#include <cstring>

#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/text_utils.h"

namespace {
constexpr int PROJECTION_ROW = 3;
constexpr int BASE_SCORE = 500;
constexpr int SAME_POSITION_SCORE = 2000;
constexpr int POSITION_DISTANCE_BASE = 75;
constexpr int POSITION_DISTANCE_WEIGHT = 20;
constexpr int OTHER_UNIT_SCORE = -1000;
constexpr int PREFERRED_TEAM_SCORE = 5000;
constexpr int YOUNGEST_FULL_AGE = 20;
constexpr int OLDEST_FULL_AGE = 40;
constexpr int PREFIX_LENGTH = 7;

// First names spelled several ways by the sources, known by their first seven letters.
// Empty: the only entry the game needs would be a real person's name.
constexpr const char* SPELLING_PREFIXES[] = {""};

// The name without a leading honours mark, or null for no name.
char* Strip_Leading_Mark(char* name) {
    if (name == nullptr || name[0] == '\0')
        return nullptr;
    if (name[0] < 'A' || name[0] > 'Z')
        ++name;
    return name[0] == '\0' ? nullptr : name;
}

bool Same_Prefix_Spelling(const char* stored, const char* wanted) {
    for (const char* prefix : SPELLING_PREFIXES) {
        if (std::strlen(prefix) != PREFIX_LENGTH)
            continue;
        if (std::strlen(stored) >= PREFIX_LENGTH && std::strlen(wanted) >= PREFIX_LENGTH &&
            Find_Text_No_Case(stored, prefix) == 0 && Find_Text_No_Case(wanted, prefix) == 0)
            return true;
    }
    return false;
}

bool Names_Equal(const char* a, const char* b) {
    return std::strlen(a) == std::strlen(b) && Find_Text_No_Case(a, b) == 0;
}
}  // namespace

int Find_Player_By_Full_Name(TNUM* team, INDEX* slot, char* full_name) {
    *team = NO_TEAM;
    *slot = NO_PLAYER;
    char* wanted = Strip_Leading_Mark(full_name);
    if (wanted == nullptr)
        return 0;
    int matches = 0;
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        char stored[FULL_NAME_SIZE];
        Get_Player_Full_Name_Unadjusted(t, s, stored);
        bool match = Names_Equal(stored, wanted);
        if (!match) {
            Remove_Char(stored, '.');
            match = Names_Equal(stored, wanted);
        }
        if (!match) {
            Remove_Char(wanted, '.');
            match = Names_Equal(stored, wanted) || Same_Prefix_Spelling(stored, wanted);
        }
        if (match) {
            *team = t;
            *slot = s;
            ++matches;
        }
    });
    if (matches == 1)
        return 1;
    if (matches > 1)
        Append_Formatted_Line(ROSTER_DOUBLES_FILE, "%s (%d)", wanted, matches);
    else
        Append_Line_To_File(ROSTER_UNKNOWNS_FILE, wanted);
    return 0;
}

long long Get_Player_Match_Score(TNUM t, INDEX s, int preferred_team, int position) {
    // In 64 bits: a damaged position or value cannot wrap a score around.
    long long score = static_cast<long long>(Get_Player_Stat(t, s, PROJECTION_ROW, ESTIMATE_OVERALL)) + BASE_SCORE;
    int own = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
    if (own == position)
        score += SAME_POSITION_SCORE;
    else
        score += (POSITION_DISTANCE_BASE - std::llabs(static_cast<long long>(own) - position)) * POSITION_DISTANCE_WEIGHT;
    if (Get_Unit_Of_Position(own) != Get_Unit_Of_Position(position))
        score += OTHER_UNIT_SCORE;
    if (t == preferred_team)
        score += PREFERRED_TEAM_SCORE;
    long long age = Get_Player_Age(t, s);
    if (age < YOUNGEST_FULL_AGE)
        score += (age - YOUNGEST_FULL_AGE) * 10;
    else if (age > OLDEST_FULL_AGE)
        score += (OLDEST_FULL_AGE - age) * 2;
    return score;
}

int Find_Player_Best_Match(TNUM* team, INDEX* slot, const char* full_name, int preferred_team, int position) {
    *team = NO_TEAM;
    *slot = NO_PLAYER;
    char name[TEXT_BUFFER_SIZE];
    safe_strncpy(name, full_name == nullptr ? "" : full_name, sizeof name);
    const char* wanted = Strip_Leading_Mark(name);
    if (wanted == nullptr)
        return 0;
    long long best = 0;
    For_Each_Valid_Player([&](TNUM t, INDEX s) {
        char stored[FULL_NAME_SIZE];
        Get_Player_Full_Name_Unadjusted(t, s, stored);
        if (!Names_Equal(stored, wanted))
            return;
        long long score = Get_Player_Match_Score(t, s, preferred_team, position);
        if (score > best) {
            best = score;
            *team = t;
            *slot = s;
        }
    });
    return best > 0 ? 1 : 0;
}
