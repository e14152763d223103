// Roster queries and depth-chart lookups: counts of a team's or the league's players by
// position, unit and group, the n-th player of a position, where a unit's block of
// players starts and ends, the picks a team still owns, and the recent results and
// streaks that the game records show. Only Get_First_Unit_Player changes anything: a
// team without a single player of a unit gets one made.
#include "league/roster.h"

#include <cstdio>

#include "engine/game_over.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "players/college_draft.h"
#include "players/player_creation.h"
#include "season/season_driver.h"

namespace {

constexpr int OFF_SEASON_WEEK = 100;
constexpr int SUMMED_GAME_RECORDS = 288;  // records 0..287

int Position_Of(TNUM t, INDEX s) {
    return Get_Player_Vital_Stat(t, s, VITAL_POSITION);
}

int Weeks_Out(TNUM t, INDEX s) {
    return Get_Player_Vital_Stat(t, s, VITAL_WEEKS_OUT);
}

// Positions 0..42 taken to their base position; anything else stays as it is.
int Base_Position(int position) {
    if (position >= 0 && position < NUMBER_OF_EXPANDED_POSITIONS)
        return Translate_Expanded_Position(position);
    return position;
}

// Every player of a team's roster, in slot order: the slots up to the first empty one
// (Get_Number_Of_Players), walked once.
bool Is_Roster_Slot(TNUM team, int s) {
    return s < PLAYERS_PER_TEAM && Get_Player_ID(team, static_cast<INDEX>(s)) != 0;
}

template <typename Visit>
void For_Each_Roster_Player(TNUM team, Visit visit) {
    if (!Is_Valid_Player_Team(team))
        return;
    for (int s = 0; Is_Roster_Slot(team, s); ++s)
        visit(static_cast<INDEX>(s));
}

template <typename Test>
int Count_Roster(TNUM team, Test test) {
    int count = 0;
    For_Each_Roster_Player(team, [&](INDEX s) {
        if (test(s))
            ++count;
    });
    return count;
}

// +1 when the team's side scored more, -1 when less, 0 on a tie.
int Compare_Side(const GAME_STRUCTURE* game, int side) {
    int own = game->score[side];
    int other = game->score[1 - side];
    return own > other ? 1 : (own < other ? -1 : 0);
}

TNUM Side_Team(const GAME_STRUCTURE* game, int side) {
    return side == 0 ? game->visitor : game->home;
}

// The length of the run of latest finished league games that the team won (direction
// +1) or lost (-1), a game against a club erased since the final among them. A game still
// being played is passed over: it neither extends the run nor ends it.
int Get_Team_Streak(TNUM nTeam, int direction) {
    int streak = 0;
    for (int n = LAST_SCANNED_GAME_RECORD; n >= 0; --n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        int side = game->visitor == nTeam ? 0 : 1;
        if (Side_Team(game, side) != nTeam || !Is_League_Club_Side(game, side) || !Is_Game_Over(game))
            continue;
        if (Compare_Side(game, side) != direction)
            return streak;
        ++streak;
    }
    return streak;
}

} // namespace

int Count_Team_Position_Players(TNUM nTeam, int selection) {
    return Count_Roster(nTeam, [&](INDEX s) {
        int position = Position_Of(nTeam, s);
        if (selection == SELECT_ALL)
            return true;
        if (selection == SELECT_DEFENDERS)
            return Get_Position_Category(position) == CATEGORY_DEFENDER;
        if (selection == SELECT_OFFENSIVE_LINE) {
            int base = Base_Position(position);
            return base == POS_T || base == POS_G || base == POS_C;
        }
        return position == selection;
    });
}

int Count_League_Position_Players(int selection) {
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int t = 0; t < teams; ++t) {
        TNUM team = static_cast<TNUM>(t);
        count += Count_Roster(team, [&](INDEX s) {
            int position = Position_Of(team, s);
            int base = Base_Position(position);
            if (selection == SELECT_ALL)
                return true;
            if (selection == SELECT_DEFENDERS)
                return base >= POS_DE && base <= POS_S;
            if (selection == SELECT_OFFENSIVE_LINE)
                return base >= POS_T && base <= POS_C;
            return position == selection;
        });
    }
    return count;
}

int Count_League_Players() {
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int t = 0; t < teams; ++t)
        count += Get_Number_Of_Players(static_cast<TNUM>(t));
    return count;
}

int Get_Player_Count_For_Selection(int team, int selection) {
    if (team == -1)
        return selection == SELECT_ALL ? Count_League_Players() : Count_League_Position_Players(selection);
    if (selection == SELECT_ALL)
        return Get_Number_Of_Players(static_cast<TNUM>(team));
    return Count_Team_Position_Players(static_cast<TNUM>(team), selection);
}

int Count_Unit_Players(TNUM nTeam, int unit) {
    return Count_Roster(nTeam, [&](INDEX s) { return Get_Unit_Of_Position(Position_Of(nTeam, s)) == unit; });
}

int Get_Healthy_Weeks_Limit() {
    // Out of season a player hurt for fewer weeks than the off-season lasts will be back
    // in time, and once the season is over so will one who misses only the weeks left.
    int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
    if (week == OFF_SEASON_WEEK)
        return 19;
    if (Season_Is_Over())
        return 52 - week;
    return 1;
}

int Count_Healthy_Position_Players(TNUM nTeam, int position) {
    int limit = Get_Healthy_Weeks_Limit();
    return Count_Roster(nTeam, [&](INDEX s) {
        int weeks = Weeks_Out(nTeam, s);
        return Position_Of(nTeam, s) == position && (weeks <= 0 || weeks < limit);
    });
}

int Count_Players_With_Last_Initial(char initial) {
    int teams = Get_Number_Of_Teams();
    int count = 0;
    for (int t = 0; t < teams; ++t) {
        TNUM team = static_cast<TNUM>(t);
        count += Count_Roster(team, [&](INDEX s) { return Get_Player_Record(team, s)->last_name[0] == initial; });
    }
    return count;
}

int Count_Team_Draft_Picks(TNUM nTeam) {
    int teams = Get_Number_Of_Teams();
    bool drafting = College_Draft_In_Progress() != 0;
    int round_now = Get_User_Preference(PREFERENCE_DRAFT_ROUND);
    int made_in_round = Get_User_Preference(PREFERENCE_DRAFT_PICK);
    int count = 0;
    for (int r = 0; r < DRAFT_ROUNDS; ++r) {
        if (drafting && r < round_now)
            continue;
        for (int c = 0; c < teams; ++c) {
            if (Universe.draft_picks[0][r][c] != nTeam)
                continue;
            if (drafting && r == round_now) {
                bool made = false;
                for (int k = 0; k < made_in_round && k < MAX_LEAGUE_TEAMS && !made; ++k)
                    made = Universe.draft_order[k] == c;
                if (made)
                    continue;
            }
            ++count;
        }
    }
    return count;
}

INDEX Find_Team_Position_Player(TNUM nTeam, int position, int n) {
    int seen = 0;
    bool valid = Is_Valid_Player_Team(nTeam);
    for (int s = 0; valid && Is_Roster_Slot(nTeam, s); ++s) {
        if (Position_Of(nTeam, static_cast<INDEX>(s)) != position)
            continue;
        if (seen == n)
            return static_cast<INDEX>(s);
        ++seen;
    }
    return NO_PLAYER;
}

INDEX Get_Team_Uninjured_Position_Player(TNUM nTeam, int position, int n) {
    int seen = 0;
    bool valid = Is_Valid_Player_Team(nTeam);
    for (int s = 0; valid && Is_Roster_Slot(nTeam, s); ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (Position_Of(nTeam, slot) != position || Weeks_Out(nTeam, slot) > 0)
            continue;
        if (seen == n)
            return slot;
        ++seen;
    }
    char team_name[TEAM_STRING_SIZE];
    Get_Team_String(team_name, nTeam, TEAM_ABBREVIATION);
    const char* position_name = "";
    if (position >= 0 && position < NUMBER_OF_POSITIONS)
        position_name = Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position);
    else if (position == POS_ANY)
        position_name = "Any";
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    Log_Message("Warning: nIndex too high in Get_Team_Uninjured_Position_Player(%s, %s, [%d]) [%d]", team_name,
                position_name, n, year);
    return NO_PLAYER;
}

INDEX Get_First_Unit_Player(TNUM nTeam, int unit) {
    // A free league slot or a number outside the league has no roster to fill.
    if (!Is_Valid_Player_Team(nTeam))
        return NO_PLAYER;
    for (;;) {
        int s = 0;
        while (s < PLAYERS_PER_TEAM && Get_Player_ID(nTeam, static_cast<INDEX>(s)) != 0 &&
               Get_Unit_Of_Position(Position_Of(nTeam, static_cast<INDEX>(s))) != unit)
            ++s;
        if (s == PLAYERS_PER_TEAM)
            return static_cast<INDEX>(PLAYERS_PER_TEAM);
        INDEX slot = static_cast<INDEX>(s);
        if (Is_Valid_Player(nTeam, slot))
            return slot;
        // No player of the unit at all: a team cannot take the field without one.
        int lo = unit == UNIT_OFFENSE ? POS_QB : (unit == UNIT_DEFENSE ? POS_DE : POS_K);
        int hi = unit == UNIT_OFFENSE ? POS_DE : (unit == UNIT_DEFENSE ? POS_K : NUMBER_OF_POSITIONS);
        uint32_t r = Get_Random_Number();
        int position = lo + static_cast<int>((static_cast<uint64_t>(hi - lo) * r) >> 32);
        Fabricate_Player_Of_Quality(nTeam, slot, position, 1.1f);
        if (Get_Player_ID(nTeam, slot) == 0)
            return NO_PLAYER;  // nothing was made: asking again would never end
    }
}

INDEX Find_Last_Unit_Player(TNUM nTeam, int unit) {
    for (int s = Get_Number_Of_Players(nTeam) - 1; s >= 0; --s)
        if (Get_Unit_Of_Position(Position_Of(nTeam, static_cast<INDEX>(s))) == unit)
            return static_cast<INDEX>(s);
    return NO_PLAYER;
}

int Find_Latest_Game_Of_Team(TNUM nTeam) {
    int latest_any = -1;
    for (int n = LAST_SCANNED_GAME_RECORD; n >= 0; --n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        if (game->year < 1)
            continue;
        if (game->visitor == nTeam || game->home == nTeam)
            return n;
        if (latest_any == -1)
            latest_any = n;
    }
    return latest_any;
}

int Count_Team_Game_Results(TNUM nTeam, int n, int kind) {
    int seen = 0;
    int count = 0;
    for (int record = LAST_SCANNED_GAME_RECORD; record >= 0 && seen < n; --record) {
        const GAME_STRUCTURE* game = Get_Game_Record(record);
        if (!Is_Game_Over(game))
            continue;
        for (int side = 0; side < 2; ++side) {
            if (Side_Team(game, side) != nTeam)
                continue;
            ++seen;
            int result = Compare_Side(game, side);
            if ((kind == 1 && result > 0) || (kind == 2 && result < 0) || (kind == 3 && result == 0))
                ++count;
        }
    }
    return count;
}

void Get_Team_Game_Record_String(char* destination, TNUM nTeam, int n) {
    int wins = Count_Team_Game_Results(nTeam, n, 1);
    int losses = Count_Team_Game_Results(nTeam, n, 2);
    int ties = Count_Team_Game_Results(nTeam, n, 3);
    if (ties != 0)
        std::sprintf(destination, "%d-%d-%d", wins, losses, ties);
    else
        std::sprintf(destination, "%d-%d", wins, losses);
}

int Get_Team_Winning_Streak(TNUM nTeam) {
    return Get_Team_Streak(nTeam, 1);
}

int Get_Team_Losing_Streak(TNUM nTeam) {
    return Get_Team_Streak(nTeam, -1);
}

int Sum_Game_Stat(int stat) {
    if (stat < 0 || stat >= 20)
        return 0;
    int sum = 0;
    for (int n = 0; n < SUMMED_GAME_RECORDS; ++n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        sum += game->team_game_totals[0][stat] + game->team_game_totals[1][stat];
    }
    return sum;
}

int Sum_Team_Game_Stat(TNUM nTeam, int stat) {
    if (stat < 0 || stat >= 20)
        return 0;
    int sum = 0;
    for (int n = 0; n < SUMMED_GAME_RECORDS; ++n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        for (int side = 0; side < 2; ++side)
            if (Side_Team(game, side) == nTeam)
                sum += game->team_game_totals[side][stat];
    }
    return sum;
}

int Sum_Game_Scores() {
    int sum = 0;
    for (int n = 0; n < SUMMED_GAME_RECORDS; ++n) {
        const GAME_STRUCTURE* game = Get_Game_Record(n);
        sum += game->score[0] + game->score[1];
    }
    return sum;
}
