// Per-load repairs. The schedule is the record of who played whom: the game records' team
// bytes and the season's yearly results are derived from it on every load, never trusted
// from the file.
#include "league/load_repairs.h"

#include <cmath>

#include "engine/game_over.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"

namespace {
// The schedule holds weeks 0 through 21, so this is the last valid index; end bounds that exclude
// their last week use LAST_SCHEDULE_WEEK + 1.
constexpr int LAST_SCHEDULE_WEEK = 21;
constexpr float LOWEST_SKILL_SPEED = 40.0f;

// RESULT_NONE covers a week without a game as well as one not finished, so counting any of the
// other three skips both.
enum Result { RESULT_NONE, RESULT_WIN, RESULT_LOSS, RESULT_TIE };

// The team's result in a week, read from the finished game record its schedule names.
Result Week_Result(int team, int week, bool home_only) {
    // The opponent is stored as team number plus one, so that 0 can mean no game; a negative value
    // means the team is the visitor. That sign is all home_only has to test.
    int opponent = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
    int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
    if (opponent == 0 || record < 0 || (home_only && opponent < 0))
        return RESULT_NONE;
    const GAME_STRUCTURE* game = Get_Game_Record(record);
    if (game == nullptr || !Is_Game_Over(game))
        return RESULT_NONE;
    // The side indexes score, so any answer but 0 or 1 has to be turned away before the lookup
    // below; 1 - side then gives the opponent's score.
    int side = Get_Game_Team_Side(game, team);
    if (side != 0 && side != 1)
        return RESULT_NONE;
    int own = game->score[side];
    int other = game->score[1 - side];
    return own > other ? RESULT_WIN : own < other ? RESULT_LOSS : RESULT_TIE;
}

// Counts from first_week up to but not including end_week. The second loop test keeps a caller's
// larger end_week from reading past the schedule.
int Count_Results(int team, int first_week, int end_week, Result wanted, bool home_only) {
    int count = 0;
    // With first_week 0 and end_week 3, weeks 0, 1 and 2 are read; an end_week at or below
    // first_week gives 0.
    for (int week = first_week; week < end_week && week <= LAST_SCHEDULE_WEEK; ++week)
        count += Week_Result(team, week, home_only) == wanted;
    return count;
}

// The smaller of the two weeks, used as an excluded end: at week index 5 weeks 0 to 4 count, and
// once the playoffs begin the total stops growing, which keeps playoff games out of the regular
// record.
int Played_Regular_Weeks() {
    int first_playoff_week = Get_Season_Calendar_Value(0);
    int week = Get_Week_Index();
    return week < first_playoff_week ? week : first_playoff_week;
}

}  // namespace

int Count_Team_Schedule_Wins(int team, int weeks) {
    return Count_Results(team, 0, weeks, RESULT_WIN, false);
}

int Count_Team_Schedule_Losses(int team, int weeks) {
    return Count_Results(team, 0, weeks, RESULT_LOSS, false);
}

int Count_Team_Schedule_Ties(int team, int weeks) {
    return Count_Results(team, 0, weeks, RESULT_TIE, false);
}

int Count_Team_Schedule_Home_Wins(int team) {
    return Count_Results(team, 0, Played_Regular_Weeks(), RESULT_WIN, true);
}

int Count_Team_Schedule_Home_Losses(int team) {
    return Count_Results(team, 0, Played_Regular_Weeks(), RESULT_LOSS, true);
}

int Count_Team_Schedule_Home_Ties(int team) {
    return Count_Results(team, 0, Played_Regular_Weeks(), RESULT_TIE, true);
}

// Starts at the very week where Played_Regular_Weeks stops at the latest, so no game counts in
// both the regular and the playoff record.
int Count_Team_Schedule_Playoff_Wins(int team) {
    return Count_Results(team, Get_Season_Calendar_Value(0), LAST_SCHEDULE_WEEK + 1, RESULT_WIN, false);
}

int Count_Team_Schedule_Playoff_Losses(int team) {
    return Count_Results(team, Get_Season_Calendar_Value(0), LAST_SCHEDULE_WEEK + 1, RESULT_LOSS, false);
}

// Works in two passes over the teams. Week_Result asks which side of a game record the team is on,
// so the team bytes of all scheduled games must be written before the first result is counted.
void Rebuild_Records_From_Schedule() {
    // Refreshed before the number of teams is read, since that number bounds both passes.
    Update_Team_Count_Cache();
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team)
        for (int week = 0; week <= LAST_SCHEDULE_WEEK; ++week) {
            int opponent = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
            int record = Get_Team_Schedule_Stat(team, week, SCHEDULE_GAME_RECORD);
            GAME_STRUCTURE* game = record == -1 ? nullptr : Get_Game_Record(record);
            if (opponent == 0 || game == nullptr)
                continue;
            // Undoes the plus-one coding. Team 3 with opponent 8 is home against team 7; team 7's
            // own entry, -4, gives visitor 7 and home 3, so matching entries write the same pair
            // twice. If two entries disagree, the later team's stays.
            if (opponent < 0) {
                game->visitor = static_cast<TNUM>(team);
                game->home = static_cast<TNUM>(-opponent - 1);
            } else {
                game->home = static_cast<TNUM>(team);
                game->visitor = static_cast<TNUM>(opponent - 1);
            }
        }
    // Taken once, so wins, losses and ties of all teams cover the same weeks.
    int weeks = Played_Regular_Weeks();
    for (int team = 0; team < teams; ++team) {
        Set_Team_Record_Char(YEARLY_WINS, team, Count_Team_Schedule_Wins(team, weeks));
        Set_Team_Record_Char(YEARLY_LOSSES, team, Count_Team_Schedule_Losses(team, weeks));
        Set_Team_Record_Char(YEARLY_TIES, team, Count_Team_Schedule_Ties(team, weeks));
        Set_Team_Record_Char(YEARLY_HOME_WINS, team, Count_Team_Schedule_Home_Wins(team));
        Set_Team_Record_Char(YEARLY_HOME_LOSSES, team, Count_Team_Schedule_Home_Losses(team));
        Set_Team_Record_Char(YEARLY_HOME_TIES, team, Count_Team_Schedule_Home_Ties(team));
        Set_Team_Record_Char(YEARLY_PLAYOFF_WINS, team, Count_Team_Schedule_Playoff_Wins(team));
        Set_Team_Record_Char(YEARLY_PLAYOFF_LOSSES, team, Count_Team_Schedule_Playoff_Losses(team));
    }
}

void Update_Receiving_Start_Season() {
    int receivers = 0;
    int with_yards_after_catch = 0;
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (!Is_Valid_Player(t, s) || Get_Player_Vital_Stat(t, s, VITAL_POSITION) != POS_WR)
                continue;
            ++receivers;
            // The comparison adds 1 or 0, so a receiver counts once however many yards he has.
            with_yards_after_catch += Get_Player_Stat(t, s, SEASON_CAREER, SEASON_STAT_YARDS_AFTER_CATCH) > 0;
        }
    // Integer division rounds the tenth down: with 47 receivers the limit is 4, so 3 with yards
    // move the start year and 4 do not. Below 10 receivers the limit is 0 and the preference is
    // left alone, as it is in an empty league.
    if (with_yards_after_catch < receivers / 10)
        Set_User_Preference(PREFERENCE_RECEIVING_RECORDS_START, Get_Universe_Stat(UNIVERSE_STAT_START_YEAR));
}

void Repair_Skill_Player_Speed() {
    For_Each_Valid_Player([](TNUM t, INDEX s) {
        int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
        // Relies on the position codes from POS_QB to POS_WR being consecutive, with the skill
        // positions and no others between them.
        if (position < POS_QB || position > POS_WR)
            return;
        // The read replaces a missing value with the default and raises one below 20.
        float speed = Get_Player_Rating(t, s, RATING_SPEED);
        // Written back even when no raise follows, so the stored rating becomes the value the read
        // produced.
        Set_Player_Rating(t, s, speed, RATING_SPEED);
        // A speed of 25.7 becomes 65 for a wide receiver and 55 for the others. As the read gives
        // at least 20, the sum is 50 or more, so the next load finds nothing to raise again.
        if (speed < LOWEST_SKILL_SPEED)
            Set_Player_Rating(t, s, std::trunc(speed) + (position == POS_WR ? 40.0f : 30.0f), RATING_SPEED);
    });
}
