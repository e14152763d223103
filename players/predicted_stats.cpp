// Predicted statistics. A modifier moves each statistic by its share of a full season of
// the position (the modifier baseline), rounded up past a threshold that is fixed or
// drawn; a cut that would halve a statistic cuts it proportionally instead. The limits
// keep the line self-consistent: yards per catch and per carry, catches per target, the
// punting average, and the returns that yards imply.
#include "players/predicted_stats.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <strings.h>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/structure.h"
#include "players/predicted_stats_tables.h"

namespace {

// Inclusive: Fill_Missing_Longest_Field_Goals visits rows 0 to 33.
constexpr int LAST_STORED_ROW = 33;

int Position_Of(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}

int Projected(TNUM team, INDEX slot, int stat) {
    return Get_Player_Stat(team, slot, SEASON_PROJECTION, stat);
}

// Projected and Set_Projected are tied to the projection row, so the limiting, scaling and
// baseline functions built on them cannot touch a played season. Modify_Predicted_Player_Stats and
// the two estimates take a row instead.
void Set_Projected(TNUM team, INDEX slot, int stat, int value) {
    Set_Player_Stat(team, slot, SEASON_PROJECTION, stat, value);
}

// The low bound is tested first, so it wins if the bounds ever cross.
int Clamp(int value, int low, int high) {
    return value < low ? low : value > high ? high : value;
}

// Grades and longest distances are not counts: scaling a season leaves them alone.
bool Is_Grade_Stat(int position, int stat) {
    // Lineman grades are set early in Complete_Player_Predicted_Stats and must come through the
    // scaling and baseline steps after it unchanged.
    if (position == POS_T || position == POS_G || position == POS_C)
        return stat == SEASON_STAT_RUN_BLOCKING || stat == SEASON_STAT_PASS_BLOCKING;
    if (position == POS_K || position == POS_P)
        return stat == SEASON_STAT_LONGEST_PUNT || stat == SEASON_STAT_LONGEST_FIELD_GOAL;
    return false;
}

bool Is_Receiver(int position) {
    return position == POS_RB || position == POS_FB || position == POS_TE || position == POS_WR;
}

bool Is_Returner(int position) {
    return Is_Receiver(position) || position == POS_CB || position == POS_S;
}

// Quarterbacks get a row of their own in the percentage table; the other positions share the row
// of their category.
int Modifier_Group(int position) {
    return position == POS_QB ? 4 : Get_Position_Category(position);
}

int Era_Scaled(int value, int code) {
    // Scales by the ratio of the current year's league average to that of 2020. With averages of
    // 600 now and 650 then, 325 becomes 300. Equal averages return early, which also covers both
    // being 0.
    int now = Get_Historical_Average_Stat(code, Get_Current_Year());
    int reference = Get_Historical_Average_Stat(code, 2020);
    if (now == reference)
        return value;
    return Round_Mul_Div(value, now, reference);
}

void Limit_Receiving(TNUM team, INDEX slot, int position) {
    // The tables run in the order RB, FB, TE, WR and are indexed by the distance from POS_RB, so
    // those four codes must stay consecutive and the caller must have checked Is_Receiver.
    static const int YARDS[4] = {7, 6, 10, 13};
    static const int AFTER_CATCH[4] = {8, 7, 5, 5};
    static const int AFTER_CATCH_LOW[4] = {70, 50, 28, 28};
    static const int AFTER_CATCH_HIGH[4] = {110, 100, 70, 68};
    int k = position - POS_RB;
    int r = Projected(team, slot, SEASON_STAT_RECEPTIONS);
    // Half the gap to 16 is added. A wide receiver with 6 catches gains 5, along with 65 yards, 25
    // yards after the catch and 2 first downs. At 15 the half rounds down to 0 and nothing
    // changes.
    if (r < 16) {
        // Every receiver catches a few passes, with the yards typical of his position.
        int a = (16 - r) / 2;
        Set_Projected(team, slot, SEASON_STAT_RECEPTIONS, r + a);
        Set_Projected(team, slot, SEASON_STAT_FIRST_DOWN_RECEPTIONS,
                      Projected(team, slot, SEASON_STAT_FIRST_DOWN_RECEPTIONS) + a / 2);
        Set_Projected(team, slot, SEASON_STAT_RECEIVING_YARDS,
                      Projected(team, slot, SEASON_STAT_RECEIVING_YARDS) + a * YARDS[k]);
        Set_Projected(team, slot, SEASON_STAT_YARDS_AFTER_CATCH,
                      Projected(team, slot, SEASON_STAT_YARDS_AFTER_CATCH) + a * AFTER_CATCH[k]);
    }
    // The floor is 5 yards a catch, and the ceiling per catch falls as catches rise: 60 catches
    // allow 300 to 1080 yards (18 a catch), 100 allow 500 to 1600 (16 a catch).
    Set_Projected(team, slot, SEASON_STAT_RECEIVING_YARDS,
                  Clamp(Projected(team, slot, SEASON_STAT_RECEIVING_YARDS), 5 * r, Round_Mul_Div(r, 210 - r / 2, 10)));
    // The table bounds are tenths of a yard per catch: a running back with 50 catches is held
    // between 350 and 550 yards.
    Set_Projected(team, slot, SEASON_STAT_YARDS_AFTER_CATCH,
                  Clamp(Projected(team, slot, SEASON_STAT_YARDS_AFTER_CATCH), Round_Mul_Div(r, AFTER_CATCH_LOW[k], 10),
                        Round_Mul_Div(r, AFTER_CATCH_HIGH[k], 10)));
    // First downs stay between 55 and 75 percent of the catches: 33 to 45 for 60 catches.
    Set_Projected(team, slot, SEASON_STAT_FIRST_DOWN_RECEPTIONS,
                  Clamp(Projected(team, slot, SEASON_STAT_FIRST_DOWN_RECEPTIONS), Round_Mul_Div(r, 55, 100),
                        Round_Mul_Div(r, 75, 100)));
}

void Limit_Kicking(TNUM team, INDEX slot, int position) {
    int punts = Projected(team, slot, SEASON_STAT_PUNTS);
    // The average is derived from punts and yards, so it has to be read before either is rewritten
    // below. It is in tenths of a yard.
    int average = Get_Player_Stat(team, slot, SEASON_PROJECTION, DERIVED_PUNTING_AVERAGE);
    // A longer season allows a higher average: 60 punts cap a punter at 43.0 yards and a kicker at
    // 38.0.
    int cap = punts / 2 + (position == POS_P ? 400 : 350);
    int floor = position == POS_P ? 350 : 300;
    if (average > cap)
        average = cap;
    if (average < floor)
        average = floor;
    int clamped = Clamp(punts, 30, 80);
    Set_Projected(team, slot, SEASON_STAT_PUNTS, clamped);
    // Yards are rebuilt from the clamped count and average so that the three agree. A punter with
    // 20 punts at 45.0 is capped at 41.0, raised to 30 punts and given 1230 yards.
    Set_Projected(team, slot, SEASON_STAT_PUNT_YARDS, Round_Mul_Div(clamped, average, 10));
    if (position == POS_K) {
        // Read before the baseline is added, so the cap on the longest kick rests on the player's
        // own attempts: 12 attempts allow at most 52 yards. The baseline step skips the longest
        // kick, which is why it is limited separately.
        int attempts = Get_Player_Stat(team, slot, SEASON_PROJECTION, DERIVED_FIELD_GOALS_ATTEMPTED);
        if (attempts < 20) {
            Add_Baseline_Predicted_Stats(team, slot, 1000);
            if (Projected(team, slot, SEASON_STAT_LONGEST_FIELD_GOAL) > attempts + 40)
                Set_Projected(team, slot, SEASON_STAT_LONGEST_FIELD_GOAL, attempts + 40);
        }
    }
}

}  // namespace

int Get_Position_Modifier_Baseline(int nPosition, int nStat) {
    if (nPosition < 0 || nPosition >= NUMBER_OF_POSITIONS || nStat < 0 || nStat >= NUMBER_OF_SEASON_STATS)
        return 0;
    return MODIFIER_BASELINE[nPosition][nStat];
}

// Gives one season's typical figure, adjusted to the current year's league averages for the few
// statistics below. A position or statistic out of range gives 0, so adding a baseline for it
// changes nothing.
int Get_Position_Baseline_Stat(int nPosition, int nStat) {
    if (nPosition < 0 || nPosition >= NUMBER_OF_POSITIONS || nStat < 0 || nStat >= NUMBER_OF_SEASON_STATS)
        return 0;
    int value = COMPLETION_BASELINE[nPosition][nStat];
    if (nPosition == POS_QB && nStat == SEASON_STAT_COMPLETIONS)
        return Era_Scaled(value, HISTORICAL_COMPLETION_PERCENTAGE);
    if (nPosition == POS_QB && nStat == SEASON_STAT_PASSING_TOUCHDOWNS)
        return Era_Scaled(value, HISTORICAL_TOUCHDOWN_RATE);
    // Quarterbacks ran as often as running paid; punters kicked as long as their era did.
    if (nPosition == POS_QB && nStat == SEASON_STAT_RUSHES)
        return Era_Scaled(value, HISTORICAL_YARDS_PER_RUSH);
    if (nPosition == POS_P && nStat == SEASON_STAT_PUNT_YARDS)
        return Era_Scaled(value, HISTORICAL_PUNTING_AVERAGE);
    return value;
}

// nKind picks a column of the percentage table, 0 to 4; a bad kind or position changes nothing. A
// modifier beyond 950 either way is logged but still applied.
void Modify_Predicted_Player_Stats(TNUM nTeam, INDEX nSlot, int nRow, int nModifier, int nKind, bool bRandom) {
    int position = Position_Of(nTeam, nSlot);
    if (position < 0 || position >= NUMBER_OF_POSITIONS || nKind < 0 || nKind > 4)
        return;
    if (nModifier > 950 || nModifier < -950)
        Log_Message("Modifier too large in Modify_Predicted_Player_Stats(%d,%d,%d,%d,%d)", nTeam, nSlot, nRow,
                    nModifier, nKind);
    int group = Modifier_Group(position);
    for (int i = 0; i < NUMBER_OF_SEASON_STATS; ++i) {
        // n is this statistic's share of the modifier, in thousandths of the baseline: 50 percent
        // of a modifier of 200 gives 100, a tenth of a season.
        int n = Round_Mul_Div(MODIFIER_PERCENTAGES[group][i][nKind], nModifier, 100);
        int64_t x = int64_t{MODIFIER_BASELINE[position][i]} * n;
        // With bRandom a number is drawn for every statistic, even where the change is 0, so
        // skipping some would shift all later draws.
        int threshold = bRandom ? Get_Random_Int(1000) : 500;
        int64_t change = x / 1000;
        // Division cuts toward zero and the remainder is taken from the size of x, so gains and
        // cuts round alike. At the fixed threshold 25600 gives 26 and -25600 gives -26, while
        // exactly 25500 stays at 25.
        int64_t remainder = (x < 0 ? -x : x) % 1000;
        if (remainder > threshold)
            change += x < 0 ? -1 : 1;
        int current = Get_Player_Stat(nTeam, nSlot, nRow, i);
        // With 100 on the row, a baseline of 300 and n at -300, the plain change of -90 would
        // leave 10. That is below half, so the row is set to 70 percent, or 70.
        int64_t value = current + change;
        // Never more than half at once: a deep cut becomes a proportional one.
        if (value < current / 2)
            value = Round_Mul_Div(current, 1000 + n, 1000);
        Set_Player_Stat(nTeam, nSlot, nRow, i, static_cast<int>(value));
    }
}

// The steps depend on their order: minimum rushes come before the yards-per-carry checks, and
// those use yards already capped at 1750. A running back with 10 rushes and no yards ends with 15
// rushes and 45 yards.
void Limit_Predicted_Stats(TNUM nTeam, INDEX nSlot) {
    int position = Position_Of(nTeam, nSlot);
    if (position == POS_QB) {
        int completions = Projected(nTeam, nSlot, SEASON_STAT_COMPLETIONS);
        // Between 8 and 15 yards a completion: 300 completions allow 2400 to 4500.
        Set_Projected(nTeam, nSlot, SEASON_STAT_PASSING_YARDS,
                      Clamp(Projected(nTeam, nSlot, SEASON_STAT_PASSING_YARDS), 8 * completions, 15 * completions));
    }
    if ((position == POS_QB || position == POS_RB) && Projected(nTeam, nSlot, SEASON_STAT_RUSHES) < 15)
        Set_Projected(nTeam, nSlot, SEASON_STAT_RUSHES, 15);
    if (position == POS_QB || Is_Receiver(position)) {
        if (Projected(nTeam, nSlot, SEASON_STAT_RUSHING_YARDS) > 1750)
            Set_Projected(nTeam, nSlot, SEASON_STAT_RUSHING_YARDS, 1750);
    }
    if (position == POS_RB) {
        // Too many yards per carry raise the carries and leave the yards alone. 900 yards on 100
        // carries become 151 carries; the added 1 makes up for the division rounding down, so the
        // result is never above 6.
        if (Projected(nTeam, nSlot, SEASON_STAT_RUSHING_YARDS) > 6 * Projected(nTeam, nSlot, SEASON_STAT_RUSHES))
            Set_Projected(nTeam, nSlot, SEASON_STAT_RUSHES, Projected(nTeam, nSlot, SEASON_STAT_RUSHING_YARDS) / 6 + 1);
        if (Projected(nTeam, nSlot, SEASON_STAT_RUSHING_YARDS) < 3 * Projected(nTeam, nSlot, SEASON_STAT_RUSHES))
            Set_Projected(nTeam, nSlot, SEASON_STAT_RUSHING_YARDS, 3 * Projected(nTeam, nSlot, SEASON_STAT_RUSHES));
    }
    if (position == POS_QB)
        return;
    if (Is_Receiver(position))
        Limit_Receiving(nTeam, nSlot, position);
    if (position == POS_T || position == POS_G || position == POS_C) {
        if (Projected(nTeam, nSlot, SEASON_STAT_RUN_YARDS_BEHIND) <
            3 * Projected(nTeam, nSlot, SEASON_STAT_RUNS_BEHIND))
            Set_Projected(nTeam, nSlot, SEASON_STAT_RUN_YARDS_BEHIND,
                          3 * Projected(nTeam, nSlot, SEASON_STAT_RUNS_BEHIND));
        // The loop relies on the two blocking grades having adjacent codes.
        for (int grade = SEASON_STAT_RUN_BLOCKING; grade <= SEASON_STAT_PASS_BLOCKING; ++grade)
            if (Projected(nTeam, nSlot, grade) < 20)
                Set_Projected(nTeam, nSlot, grade, 20);
    }
    if (position == POS_K || position == POS_P)
        Limit_Kicking(nTeam, nSlot, position);
    if (Is_Returner(position)) {
        // Return yards without a return get one return, so the line never shows yards that came
        // from no play.
        if (Projected(nTeam, nSlot, SEASON_STAT_KICK_RETURN_YARDS) > 0 &&
            Projected(nTeam, nSlot, SEASON_STAT_KICK_RETURNS) < 1)
            Set_Projected(nTeam, nSlot, SEASON_STAT_KICK_RETURNS, 1);
        if (Projected(nTeam, nSlot, SEASON_STAT_PUNT_RETURN_YARDS) > 0 &&
            Projected(nTeam, nSlot, SEASON_STAT_PUNT_RETURNS) < 1)
            Set_Projected(nTeam, nSlot, SEASON_STAT_PUNT_RETURNS, 1);
    }
}

// nPerMille is the share of a baseline season to add: 100 adds a tenth, 1000 a whole one. Each
// statistic is rounded on its own, so a small baseline can add nothing.
void Add_Baseline_Predicted_Stats(TNUM nTeam, INDEX nSlot, int nPerMille) {
    int position = Position_Of(nTeam, nSlot);
    for (int i = 0; i < NUMBER_OF_SEASON_STATS; ++i) {
        if (Is_Grade_Stat(position, i))
            continue;
        int add = Round_Mul_Div(Get_Position_Baseline_Stat(position, i), nPerMille, 1000);
        Set_Projected(nTeam, nSlot, i, Projected(nTeam, nSlot, i) + add);
    }
}

// nPerMille is the share taken away, not the share kept: 200 turns 50 into 40. Callers that want
// to keep a share pass 1000 minus it, and a negative amount would enlarge the row.
void Scale_Predicted_Stats(TNUM nTeam, INDEX nSlot, int nPerMille) {
    int position = Position_Of(nTeam, nSlot);
    for (int i = 0; i < NUMBER_OF_SEASON_STATS; ++i) {
        if (Is_Grade_Stat(position, i))
            continue;
        int s = Projected(nTeam, nSlot, i);
        Set_Projected(nTeam, nSlot, i, s - Round_Mul_Div(s, nPerMille, 1000));
    }
}

// Derives sacks and running yards from the two blocking grades, so the grades must be set first.
// Any position other than tackle or guard uses the center's figures.
void Set_Lineman_Physical_Stats(TNUM nTeam, INDEX nSlot) {
    int position = Position_Of(nTeam, nSlot);
    int k = position == POS_T ? 14 : position == POS_G ? 18 : 22;
    int offset = position == POS_T ? 19 : position == POS_G ? 22 : 25;
    // Each point of pass blocking below 100 costs k / 30: a tackle graded 70 is given 14, a center
    // 22.
    Set_Projected(nTeam, nSlot, SEASON_STAT_SACKS_ALLOWED,
                  (100 - Projected(nTeam, nSlot, SEASON_STAT_PASS_BLOCKING)) * k / 30);
    Set_Projected(nTeam, nSlot, SEASON_STAT_RUNS_BEHIND, 225);
    // Over the fixed 225 runs each grade point is worth a fifteenth of a yard per run. A tackle
    // graded 79 gets 60 * 15 = 900 yards, 4 a run.
    Set_Projected(nTeam, nSlot, SEASON_STAT_RUN_YARDS_BEHIND,
                  (Projected(nTeam, nSlot, SEASON_STAT_RUN_BLOCKING) - offset) * 15);
}

// Turns the totals on the projection row into one season of at most 16 games: linemen are graded
// from games and starts, the totals are mixed with the position's baseline and scaled down, and
// the limits are applied last. The row is rewritten in place, so a second call would work on the
// first one's result.
void Complete_Player_Predicted_Stats(TNUM nTeam, INDEX nSlot, int nWeight) {
    int position = Position_Of(nTeam, nSlot);
    int start_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    if (position == POS_T || position == POS_G || position == POS_C) {
        int g = Projected(nTeam, nSlot, SEASON_STAT_GAMES);
        int s = Projected(nTeam, nSlot, SEASON_STAT_GAMES_STARTED);
        // Adding 4 keeps the divisor below above 0 for a player with no seasons and softens the
        // projection for short careers.
        int seasons = Count_NFL_Seasons(nTeam, nSlot) + 4;
        // This shifts the age by the distance from the start year to 2020: a man of 25 in a league
        // that starts in 2010 counts as 35. The age check near the end uses his plain age.
        int age = Get_Player_Age(nTeam, nSlot) + 2020 - start_year;
        // A young lineman is graded on the career he is on course for.
        if (age < 32) {
            // With 4 seasons counted and an age of 26, games grow by (8 + 6) / 8, so 64 become
            // 112.
            g = Round_Mul_Div(g, seasons + 32 - age, seasons);
            s = Round_Mul_Div(s, seasons + 32 - age, seasons);
        }
        static const int PASS_SHIFT[3] = {-2, 1, -1};
        static const int RUN_SHIFT[3] = {2, -3, -2};
        int k = position - POS_T;
        // A lineman with no games starts from 60. Starts add in a straight line and games by a
        // square root, so long careers gain ever less: 112 games, all started, give 60 + 7 + 7 =
        // 74 before the shift.
        int grade5 = s / 15 + 60 + static_cast<int>(std::lround(std::sqrt(static_cast<double>(g / 2))));
        int grade6 = s / 13 + 60 + static_cast<int>(std::lround(std::sqrt(static_cast<double>(g / 3))));
        Set_Projected(nTeam, nSlot, SEASON_STAT_RUN_BLOCKING, grade5 + PASS_SHIFT[k]);
        Set_Projected(nTeam, nSlot, SEASON_STAT_PASS_BLOCKING, grade6 + RUN_SHIFT[k]);
        Set_Lineman_Physical_Stats(nTeam, nSlot);
    }
    // A started game counts 5 and any other game 4, so a full 16-game season of starts is worth
    // 80, the figure the steps below scale to.
    int c = 4 * Projected(nTeam, nSlot, SEASON_STAT_GAMES) + Projected(nTeam, nSlot, SEASON_STAT_GAMES_STARTED);
    if (c <= 0) {
        // Provided the season count is not negative, d falls below 2 only in a league that starts
        // in 2020, for a player with no counted season.
        int d = Count_NFL_Seasons(nTeam, nSlot) + (start_year == 2020 ? 1 : 2);
        if (d >= 2) {
            // The more seasons, the less is kept: d = 2 removes 800 thousandths and leaves a
            // fifth, to which a tenth of the baseline is added.
            Scale_Predicted_Stats(nTeam, nSlot, Round_Mul_Div(d + 2, 1000, d + 3));
            Add_Baseline_Predicted_Stats(nTeam, nSlot, 100);
        } else {
            Scale_Predicted_Stats(nTeam, nSlot, 500);
            Add_Baseline_Predicted_Stats(nTeam, nSlot, 500);
        }
    } else {
        int full = 5 * nWeight;
        // Short records are filled up with baseline. With a weight of 24, full is 120; a player at
        // 60 gets half a baseline season, and c grows by 40, half of the 80 a full season is
        // worth, to 100.
        if (c < full) {
            int f = Round_Mul_Div(full - c, 1000, full);
            Add_Baseline_Predicted_Stats(nTeam, nSlot, f);
            c += Round_Mul_Div(f, 80, 1000);
        }
        // Doubled after the baseline share is in, so that share is doubled too. The loop relies on
        // the return statistics having consecutive codes.
        if (Is_Returner(position))
            for (int i = SEASON_STAT_KICK_RETURNS; i <= SEASON_STAT_PUNT_RETURN_TOUCHDOWNS; ++i)
                Set_Projected(nTeam, nSlot, i, 2 * Projected(nTeam, nSlot, i));
        if (position == POS_K)
            for (int i = SEASON_STAT_PAT_ATTEMPTS; i <= SEASON_STAT_FIELD_GOALS_MADE_BAND_4; ++i)
                Set_Projected(nTeam, nSlot, i, 2 * Projected(nTeam, nSlot, i));
        // Keeps 80 / c of the totals, which brings them to one season: 80 games, all started, give
        // c = 400, so a fifth is kept and 16 games remain.
        Scale_Predicted_Stats(nTeam, nSlot, 1000 - Round_Mul_Div(80000, 1, c));
    }
    Add_Baseline_Predicted_Stats(nTeam, nSlot, 3 * nWeight);
    // The baseline just added can push starts past 16. The whole line is scaled back with them, 20
    // starts keeping 800 thousandths, so that its ratios hold.
    int starts = Projected(nTeam, nSlot, SEASON_STAT_GAMES_STARTED);
    if (starts > 16)
        Scale_Predicted_Stats(nTeam, nSlot, 1000 - Round_Mul_Div(16000, 1, starts));
    int age = Get_Player_Age(nTeam, nSlot);
    if (age >= 46) {
        char first[FIRST_NAME_SIZE];
        char last[LAST_NAME_SIZE];
        Get_Player_First_Name(nTeam, nSlot, first);
        Get_Player_Last_Name(nTeam, nSlot, last);
        Log_Message("Warning: %s %s is %d years old in Complete_Player_Predicted_Stats()", first, last, age);
        // Leaves before the 16-game cap and the limits, so such a player's line stays as the
        // scaling left it.
        return;
    }
    for (int i = SEASON_STAT_GAMES; i <= SEASON_STAT_GAMES_STARTED; ++i)
        if (Projected(nTeam, nSlot, i) > 16)
            Set_Projected(nTeam, nSlot, i, 16);
    // Last, because mixing and rounding each statistic separately can break the ratios that the
    // limits restore.
    Limit_Predicted_Stats(nTeam, nSlot);
}

void Complete_All_Predicted_Stats(int nWeight) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        // Only league teams are tested for being active; the rosters numbered from
        // MAX_LEAGUE_TEAMS up are completed as well.
        if (t < MAX_LEAGUE_TEAMS && !Is_Active_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        int players = Get_Number_Of_Players(team);
        for (int s = 0; s < players; ++s)
            Complete_Player_Predicted_Stats(team, static_cast<INDEX>(s), nWeight);
    }
}

// The weight sets how strongly players are drawn to the baseline. 24 fills up records below 120
// points and adds 72 thousandths of a baseline at the end; 48 doubles both, to 240 and 144.
int Get_Database_Projection_Weight() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) == 2020 ? 24 : 48;
}

int Estimate_Longest_Punt(TNUM nTeam, INDEX nSlot, int nRow) {
    int punts = Get_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_PUNTS);
    int yards = Get_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_PUNT_YARDS);
    int longest;
    if (punts == 1) {
        // A lone punt is its own longest, so no number is drawn.
        longest = yards;
    } else if (punts < 1) {
        longest = 0;
    } else {
        // The longer the season, the further the best punt lies above the average.
        int c = static_cast<int>(std::lround(std::sqrt(static_cast<double>(10 * punts + 30))));
        // For 67 punts averaging 45 yards, c is the root of 700, rounded to 26, so the longest is
        // 45 + 13 plus a draw from Get_Random_Int(26).
        longest = yards / punts + c / 2 + Get_Random_Int(c);
    }
    Set_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_LONGEST_PUNT, longest);
    return longest;
}

int Estimate_Longest_Field_Goal(TNUM nTeam, INDEX nSlot, int nRow) {
    int delta = 0;
    // The projection draws nothing, so its estimate repeats exactly. For other rows the difference
    // of two draws gives a small offset either way; separate statements fix the order of the
    // draws.
    if (nRow != SEASON_PROJECTION) {
        int first = static_cast<int>(-3.0 * Get_Random_Real());
        int second = static_cast<int>(-3.0 * Get_Random_Real());
        delta = first - second;
    }
    int longest;
    int made50 = Get_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_FIELD_GOALS_MADE_BAND_4);
    if (made50 > 0) {
        // Without an offset, 3 made of 5 give 6 - 2 + 48 = 52. One made of 4 gives 48, which is
        // lifted to 51, since a kick from this band was good.
        longest =
            2 * made50 - Get_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_4) / 2 + 48 + delta;
        if (longest < 51 + delta / 2)
            longest = 51 + delta / 2;
    } else if (Get_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_FIELD_GOALS_MADE_BAND_3) > 0) {
        longest = 47 + delta;
    } else if (Get_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_FIELD_GOALS_MADE_BAND_2) > 0) {
        longest = 37 + delta;
    } else {
        longest = 27 + delta;
    }
    Set_Player_Stat(nTeam, nSlot, nRow, SEASON_STAT_LONGEST_FIELD_GOAL, longest);
    return longest;
}

// Only rows with field goals made and a longest of 0 are estimated, so a second run leaves the
// filled rows alone and draws nothing for them.
void Fill_Missing_Longest_Field_Goals() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Active_Team(t))
            continue;
        TNUM team = static_cast<TNUM>(t);
        int players = Get_Number_Of_Players(team);
        for (int s = 0; s < players; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Position_Of(team, slot) != POS_K)
                continue;
            for (int row = 0; row <= LAST_STORED_ROW; ++row)
                if (Get_Player_Stat(team, slot, row, SEASON_STAT_LONGEST_FIELD_GOAL) == 0 &&
                    Get_Player_Stat(team, slot, row, DERIVED_FIELD_GOALS_MADE) > 0)
                    Estimate_Longest_Field_Goal(team, slot, row);
        }
    }
}

// A sort order: a negative result puts a first. Higher values lead, then later years, later weeks,
// and last and first names without regard to case; 0 means a tie on all of them.
int Compare_All_Time_Leader_Entries(const ALL_TIME_LEADER_ENTRY* a, const ALL_TIME_LEADER_ENTRY* b) {
    if (a->value != b->value)
        return a->value > b->value ? -1 : 1;
    if (a->year != b->year)
        return a->year > b->year ? -1 : 1;
    if (a->week != b->week)
        return a->week > b->week ? -1 : 1;
    // The name fields are copied at full width and ended here, so a name that fills its field
    // without a terminator still compares correctly.
    char name_a[21], name_b[21];
    std::memcpy(name_a, a->last_name, 20);
    std::memcpy(name_b, b->last_name, 20);
    name_a[20] = name_b[20] = '\0';
    int order = strcasecmp(name_a, name_b);
    if (order != 0)
        return order;
    std::memcpy(name_a, a->first_name, 12);
    std::memcpy(name_b, b->first_name, 12);
    name_a[12] = name_b[12] = '\0';
    return strcasecmp(name_a, name_b);
}
