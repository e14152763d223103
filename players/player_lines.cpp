// The player's marker, salary text, 40-yard time, key ratings and season summary.
#include "players/player_lines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "league/game_date.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/ratings.h"
#include "league/season_stats.h"
#include "players/injuries.h"
#include "players/salaries.h"

// The caller's buffer needs room for ten more characters, the length of " [holdout]", besides the
// terminator.
void Append_Player_Status_Marker(char* text, TNUM nTeam, INDEX nSlot) {
    int weeks_out = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_WEEKS_OUT);
    // This test comes before the holdout one, so a holdout with no weeks out gets no marker.
    if (weeks_out <= 0)
        return;
    size_t length = strlen(text);
    // The length is measured before anything is appended: a text of 20 characters still takes the
    // long form and ends at 30, while one of 21 takes the short form and ends at 26.
    if (Get_Player_Vital_Stat(nTeam, nSlot, VITAL_INJURY) == INJURY_HOLDOUT)
        strcpy(text + length, length > 20 ? " [--]" : " [holdout]");
    else if (weeks_out < Get_Weeks_To_Calendar_Mark())
        sprintf(text + length, " [%d]", weeks_out);
    else
        strcpy(text + length, " [out]");
}

void Format_Player_Salary(TNUM nTeam, INDEX nSlot, char* out) {
    int salary = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_SALARY);
    int years = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_EXPERIENCE);
    // A negative experience is looked up as 0 seasons.
    int minimum = Get_Minimum_Salary(years < 0 ? 0 : years);
    if (minimum > salary)
        salary = minimum;
    // Salaries are held in thousands. 850 reads "$850,000" and 4050 reads "$4,050,000"; without
    // the zero padding of %03d the second would read "$4,50,000".
    if (salary < 1000)
        snprintf(out, 32, "$%d,000", salary);
    else
        snprintf(out, 32, "$%d,%03d,000", salary / 1000, salary % 1000);
}

double Compute_Forty_Yard_Dash(TNUM nTeam, INDEX nSlot) {
    // The team and slot are checked before the rating is read or a time is stored, so an invalid
    // pair changes nothing.
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS || nSlot < 0 || nSlot >= PLAYERS_PER_TEAM)
        return 0.0;
    // The rating reader fills a missing speed with its default and lifts a low one to 20.
    double speed = Get_Player_Rating(nTeam, nSlot, RATING_SPEED);
    if (speed < MIN_RATING)
        speed = MIN_RATING;
    // Speed 80 gives 5.88 - 1.328 = 4.552 seconds. The stored figure is cut to 455, so this call
    // returns 4.552 and a later Get_Forty_Yard_Dash returns 4.55.
    double seconds = 5.88 - 0.0166 * speed;
    Set_Player_Vital_Stat(nTeam, nSlot, VITAL_FORTY_TIME, static_cast<int>(seconds * 100.0));
    return seconds;
}

double Get_Forty_Yard_Dash(TNUM nTeam, INDEX nSlot) {
    // Works as a cache: a stored 0 falls outside the range and is computed and saved on first use.
    // Speeds from 20 to 100 give about 5.55 down to 4.22 seconds, inside the range, so the next
    // call finds the stored time.
    double seconds = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_FORTY_TIME) / 100.0;
    if (seconds < 3.9 || seconds > 7.0)
        seconds = Compute_Forty_Yard_Dash(nTeam, nSlot);
    return seconds;
}

namespace {
// Every key table has this length, and Get_Position_Key_Rating checks its index against it.
// Shorter lists are filled up with -1, which a reader takes as the end, so the element type must
// be signed.
constexpr int KEY_RATINGS = 10;
const int8_t PASSER_KEYS[KEY_RATINGS] = {RATING_ACCURACY, RATING_DISTANCE, RATING_CONTROL, RATING_RED_ZONE,
                                         RATING_MOBILITY, RATING_HANDS,    RATING_SPEED,   RATING_POWER,
                                         RATING_QUICKNESS, RATING_VISION};
const int8_t SKILL_KEYS[KEY_RATINGS] = {RATING_SPEED,         RATING_POWER,         RATING_QUICKNESS,
                                        RATING_VISION,        RATING_RECEIVING,     RATING_HANDS,
                                        RATING_RUN_BLOCKING,  RATING_PASS_BLOCKING, RATING_KICK_RETURNS,
                                        RATING_PUNT_RETURNS};
const int8_t LINE_KEYS[KEY_RATINGS] = {RATING_RUN_BLOCKING, RATING_PASS_BLOCKING, RATING_DISCIPLINE, -1, -1, -1, -1,
                                       -1, -1, -1};
const int8_t DEFENDER_KEYS[KEY_RATINGS] = {RATING_RUN_DEFENSE, RATING_PASS_RUSH,    RATING_PASS_COVERAGE,
                                           RATING_TURNOVERS,   RATING_TACKLING,     RATING_KICK_RETURNS,
                                           RATING_PUNT_RETURNS, -1, -1, -1};
const int8_t KICKER_KEYS[KEY_RATINGS] = {RATING_FG_ACCURACY, RATING_FG_DISTANCE, RATING_PUNT_ACCURACY,
                                         RATING_PUNT_DISTANCE, -1, -1, -1, -1, -1, -1};

// "%d.%d" (or two digits) of a figure in tenths or hundredths; a negative figure has one
// minus sign in front, so -5 tenths reads "-0.5" and -50 hundredths "-0.50".
void Append_Fraction(char* out, size_t size, int value, int scale) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in an
    // int.
    long long magnitude = std::llabs(static_cast<long long>(value));
    // The sign is written apart since dividing -5 by 10 gives 0 and would lose it. Hundredths are
    // padded to two digits: 1205 reads "12.05", not "12.5".
    snprintf(out, size, scale == 100 ? "%s%lld.%02lld" : "%s%lld.%lld", value < 0 ? "-" : "", magnitude / scale,
             magnitude % scale);
}
}  // namespace

int Get_Position_Key_Rating(int position, int index) {
    if (index < 0 || index >= KEY_RATINGS)
        return -1;
    switch (position) {
    case POS_QB: return PASSER_KEYS[index];
    case POS_RB: case POS_FB: case POS_TE: case POS_WR: return SKILL_KEYS[index];
    case POS_T: case POS_G: case POS_C: return LINE_KEYS[index];
    case POS_DE: case POS_DT: case POS_LB: case POS_CB: case POS_S: return DEFENDER_KEYS[index];
    case POS_K: case POS_P: return KICKER_KEYS[index];
    default: return -1;
    }
}

// Each position group first checks that there is something to show, then formats its line and
// returns one raw figure from the same row. Fractions are returned unscaled, as stored.
int Get_Player_Stat_Summary(TNUM nTeam, INDEX nSlot, int nSeason, char* out) {
    int position = Get_Player_Vital_Stat(nTeam, nSlot, VITAL_POSITION);
    // A negative position also leaves here, before out is cleared.
    if (position < 0 || position > POS_P)
        return 0;
    auto stat = [&](int code) { return Get_Player_Stat(nTeam, nSlot, nSeason, code); };
    char a[24], b[24];
    out[0] = '\0';
    switch (position) {
    case POS_QB:
        if (stat(0) <= 0)
            return 0;
        // This figure is in tenths: 645 reads "64.5".
        Append_Fraction(a, sizeof a, stat(101), 10);
        snprintf(out, 128, "%s%%, %d Yds, %d TD, %d Int", a, stat(5), stat(6), stat(4));
        return stat(5);
    case POS_RB: case POS_FB:
        if (stat(0) <= 0)
            return 0;
        // Receptions are mentioned only when there are some; the returned figure is the same
        // either way.
        if (stat(10) != 0)
            snprintf(out, 128, "%d Rush, %d Yds, %d TD, %d Rec", stat(7), stat(8), stat(9), stat(10));
        else
            snprintf(out, 128, "%d Rush, %d Yds, %d TD", stat(7), stat(8), stat(9));
        return stat(8);
    case POS_TE: case POS_WR:
        if (stat(0) <= 0)
            return 0;
        snprintf(out, 128, "%d Rec, %d Yds, %d TD", stat(10), stat(11), stat(12));
        return stat(11);
    case POS_T: case POS_G: case POS_C:
        // Linemen are tested on two other statistics, and either one above 0 is enough.
        if (stat(4) <= 0 && stat(7) <= 0)
            return 0;
        Append_Fraction(a, sizeof a, stat(112), 100);
        Append_Fraction(b, sizeof b, stat(144), 100);
        snprintf(out, 128, "%s Yards/Rush, %s Sacks", a, b);
        // Returned in hundredths: a line that reads "4.25 Yards/Rush" returns 425.
        return stat(112);
    case POS_K:
        if (stat(0) <= 0)
            return 0;
        Append_Fraction(a, sizeof a, stat(123), 10);
        snprintf(out, 128, "%d FGs, %s%% Success", stat(121), a);
        return stat(121);
    case POS_P:
        if (stat(0) <= 0)
            return 0;
        Append_Fraction(a, sizeof a, stat(115), 10);
        snprintf(out, 128, "%d Punts, Average: %s Yards", stat(2), a);
        // The returned figure is not one of the two printed in the text.
        return stat(3);
    default:  // the defenders
        if (stat(0) <= 0)
            return 0;
        Append_Fraction(a, sizeof a, stat(143), 10);
        snprintf(out, 128, "%d Tackles, %s Sacks, %d PD, %d Int", stat(147), a, stat(6), stat(7));
        return stat(147);
    }
}
