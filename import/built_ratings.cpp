// Ratings and team strength of a built season database.
#include "import/built_ratings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "league/unit_strength.h"
#include "platform/files.h"
#include "players/aging.h"
#include "players/player_creation.h"
#include "players/predicted_stats.h"
#include "players/rating_repairs.h"

namespace {
// Rates the players of a built season database and draws its teams toward the strength their
// season records call for. The passes are separate calls: the combine file sets speeds, the ageing
// pass fits players to the season's year, rookies and generated players get overalls by rules of
// their own, and the records file stores a strength target for each team it names.
// Calibrate_Team_Strengths reads those targets, so the records must be loaded before it runs. It
// measures teams by their present ratings, so a pass that changes ratings after it can undo the
// balance it reached.
constexpr int PEAK_AGE[NUMBER_OF_POSITIONS] = {32, 27, 29, 29, 29, 28, 30, 29, 29, 30, 29, 28, 28, 35, 35};
constexpr int COMBINE_STEP_LINES = 1000;
constexpr int COMBINE_STEPS = 3;
constexpr int SHORTEST_RECORD_LINE = 10;
constexpr int LAST_RECORDS_YEAR = 2019;
constexpr int MAX_NUDGES = 1000;
// Calibration steps progress after these teams.
constexpr int CALIBRATION_STEP_TEAMS[] = {2, 7, 12, 17, 22};

int Season_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
}

int Base_Position(TNUM team, INDEX slot) {
    return Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
}

bool Is_Position(int position) {
    return position >= 0 && position < NUMBER_OF_POSITIONS;
}

// Tests every slot, so gaps in a roster do no harm. The visitor may change ratings, but moving
// players between slots during the walk could skip one or visit him twice.
template <typename Visit>
void For_Each_League_Player(Visit visit) {
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams && t < MAX_LEAGUE_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                visit(static_cast<TNUM>(t), static_cast<INDEX>(s));
}

bool Is_League_Team(int team) {
    return team >= 0 && team < Get_Number_Of_Teams() && team < MAX_LEAGUE_TEAMS;
}
}  // namespace

int Get_Peak_Age(int nPosition, int nYear) {
    if (!Is_Position(nPosition))
        return PEAK_AGE[POS_WR];
    int peak = PEAK_AGE[nPosition];
    // Quarterbacks peak a year later for each full 20 years after 1950: nothing up to 1969, 3
    // years in 2010.
    if (nPosition == POS_QB)
        peak += std::max(0, (nYear - 1950) / 20);
    return peak;
}

double Get_Speed_From_Forty(double fSeconds, int nAge) {
    // A time of 4.40 at age 27 gives 381 - 293.04 = 87.96, less 2 for each year past 25, so 83.96.
    double r = 381.0 - 66.6 * fSeconds;
    if (nAge > 25)
        r -= 2.0 * (nAge - 25);
    // Slow times are squeezed, not cut off, so a slower man still rates lower: 5.50 at 25 gives
    // 14.7, drawn up to 27.35. The second squeeze works on the result of the first, so -10 becomes
    // 15 and then 18.75. Both join without a jump, at 40 and at 20.
    if (r < 40.0)
        r = (r + 40.0) / 2.0;
    if (r < 20.0)
        r = (r + 60.0) / 4.0;
    return r;
}

int Forty_Time_Hundredths(const char* text, double seconds) {
    // Hundredths of a double are often a hair under the written time (4.35 is held as
    // 4.34999...), so the digits as written are cut after the second decimal.
    const char* at = text;
    while (*at == ' ' || *at == '\t')
        ++at;
    if (*at == '+')
        ++at;
    long long hundredths = 0;
    int whole_digits = 0;
    for (; std::isdigit(static_cast<unsigned char>(*at)) && whole_digits < 9; ++at, ++whole_digits)
        hundredths = hundredths * 10 + (*at - '0');
    hundredths *= 100;
    if (*at == '.') {
        ++at;
        // The scale runs 10, 1, 0, so decimals after the second add nothing: 4.357 gives 400 + 30
        // + 5 = 435.
        int scale = 10;
        for (; std::isdigit(static_cast<unsigned char>(*at)); ++at) {
            hundredths += scale * (*at - '0');
            scale /= 10;
        }
    }
    while (*at == ' ' || *at == '\t')
        ++at;
    // Anything else (an exponent, more digits than a time has) goes through the double.
    if (whole_digits == 0 || whole_digits == 9 || *at != '\0')
        return static_cast<int>(seconds * 100.0);
    return static_cast<int>(hundredths);
}

int Read_Combine_Line(const char* szFileName, FILE* file) {
    (void)szFileName;
    char text[TEXT_BUFFER_SIZE];
    int at_end = Read_Text_Line(text, file);
    Line_Columns columns(text);
    uint16_t location;
    // The numeric identifier is tried first and the database identifier only when it finds no one.
    // An empty database identifier is not looked up, so a blank column cannot count as a key.
    bool found = Find_Player_By_ID(&location, Read_Field_Int(columns[2]));
    if (!found) {
        char key[DATABASE_ID_SIZE + 1];
        safe_strncpy(key, columns[1], sizeof key);
        found = key[0] != '\0' && Find_Player_By_Database_ID(&location, key);
    }
    if (!found)
        return at_end;
    TNUM team = Get_Location_Team(location);
    INDEX slot = Get_Location_Slot(location);
    if (!Is_Valid_Player(team, slot))
        return at_end;
    // The test below is written as a negated comparison so that a value that is not a number is
    // dropped too; exactly 4.0 is also dropped.
    double seconds = columns.Real(8);
    // Times past a minute are no forty-yard times.
    if (!(seconds > 4.0) || seconds > 60.0)
        return at_end;
    double speed = Get_Speed_From_Forty(seconds, Get_Player_Age(team, slot));
    Set_Player_Rating(team, slot, static_cast<float>(speed), RATING_SPEED);
    // The time is stored as run; only the speed rating is lowered for age.
    Set_Player_Vital_Stat(team, slot, VITAL_FORTY_TIME, Forty_Time_Hundredths(columns[8], seconds));
    return at_end;
}

void Load_Combine_File() {
    FILE* file = Open_Game_File(COMBINE_FILE, "r");
    if (!file) {
        Message_Box_Printf("Read Error", "Unable to open %s.", COMBINE_FILE);
        return;
    }
    int at_end = 0;
    for (int line = 0; !at_end; ++line) {
        if (line % COMBINE_STEP_LINES == 0 && line / COMBINE_STEP_LINES < COMBINE_STEPS)
            Step_Progress_Window(1);
        at_end = Read_Combine_Line(COMBINE_FILE, file);
    }
    std::fclose(file);
}

// Reshapes one player by his age in the season. Those under 25 are set below the overall their
// ratings give, those past their position's peak lose ratings, and those between get only the
// first change of 0.03. It works on the ratings as they stand, so a second run would change them
// again.
void Age_Adjust_Imported_Player(TNUM nTeam, INDEX nSlot) {
    int year = Season_Year();
    int position = Base_Position(nTeam, nSlot);
    if (!Is_Position(position))
        return;
    Modify_Player_Ratings(nTeam, nSlot, 0.03f, false);
    int age = Get_Player_Age(nTeam, nSlot);
    int years_before = 2020 - year;
    if (age < 25) {
        // In 2018 a man of 21 has years_before 2 and k 2. As 21 + 2 falls 2 short of 25, o rises
        // by 2. His overall is set to the new o less 4, 2 below where it began, while
        // Adjust_Player_To_Overall gets the new o itself.
        int k = std::min(25 - age, years_before);
        float o = Get_Position_Overall_Regenerated(nTeam, nSlot, position);
        if (years_before + age < 25)
            o += static_cast<float>(25 - years_before - age);
        Set_Player_Overall_Rating(nTeam, nSlot, o - 2.0f * static_cast<float>(k));
        Adjust_Player_To_Overall(nTeam, nSlot, static_cast<int>(o));
        return;
    }
    int peak = Get_Peak_Age(position, year);
    if (age > peak) {
        int d = age - peak;
        // The loss speeds up with each year past the peak: 1 year gives 2.5 / 500 = 0.005, 4 years
        // give 25 / 800 = 0.031 and 10 years give 137.5 / 1400 = 0.098.
        int triangle = d * (d + 1) / 2;
        float loss = (2.5f * static_cast<float>(triangle)) / (100.0f * static_cast<float>(d + 4));
        Modify_Player_Ratings(nTeam, nSlot, -loss, true);
    }
}

void Age_Adjust_All_Players() {
    For_Each_Valid_Player([](TNUM team, INDEX slot) { Age_Adjust_Imported_Player(team, slot); });
}

void Rate_Current_Rookies() {
    int year = Season_Year();
    For_Each_League_Player([year](TNUM team, INDEX slot) {
        // The pick is the last three digits of the draft slot and the year the last four of the
        // draft record; slots below 100000 are passed over.
        int draft = Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_SLOT);
        if (draft / 100000 < 1 || Get_Player_Vital_Stat(team, slot, VITAL_DRAFT_RECORD) % 10000 != year)
            return;
        int pick = draft % 1000;
        // Each ten picks cost a point: pick 45 gives 76 and pick 250 gives 55. Whole-number
        // division makes the bonus 1 for both pick 1 and pick 2, so both get 81.
        int h = 80 - pick / 10;
        if (pick < 3)
            h += (4 - pick) / 2;
        Set_Player_Overall_Rating(team, slot, static_cast<float>(h));
        Adjust_Player_To_Overall(team, slot, h + 7);
    });
}

void Rate_Generated_Players() {
    For_Each_Valid_Player([](TNUM team, INDEX slot) {
        if (Get_Player_Vital_Stat(team, slot, VITAL_COLLEGE_PROSPECT) == 0)
            return;
        int position = Base_Position(team, slot);
        if (!Is_Position(position))
            return;
        float o = Get_Position_Overall_Regenerated(team, slot, position);
        // Above 60 only a third of the excess is kept, so 90 becomes 70, and 60 itself stays in
        // place without a jump.
        if (o > 60.0f)
            o = (o + 120.0f) / 3.0f;
        Set_Player_Overall_Rating(team, slot, o);
    });
}

void Set_All_Lineman_Physical_Stats() {
    For_Each_League_Player([](TNUM team, INDEX slot) {
        int position = Base_Position(team, slot);
        if (position == POS_T || position == POS_G || position == POS_C)
            Set_Lineman_Physical_Stats(team, slot);
    });
}

int Get_Finish_Code(const char* szFinish) {
    if (szFinish[0] == '\0')
        return 0;  // no finish given
    // Only the first character counts. First place gets 5, not the 4 the formula below would give;
    // that formula turns '2' into 3, '3' into 2 and '4' into 1.
    if (szFinish[0] == '1')
        return 5;
    return 53 - static_cast<unsigned char>(szFinish[0]);
}

int Get_Playoff_Code(const char* szResult, int nFinish) {
    if (strcasecmp(szResult, "Won SB") == 0)
        return 8;
    if (strcasecmp(szResult, "Lost SB") == 0)
        return 7;
    if (strcasecmp(szResult, "Lost Conf") == 0)
        return 6;
    // An early playoff loss counts as at least 4, so a third place with code 2 rises to 4, while a
    // first place keeps its 5.
    if (strcasecmp(szResult, "Lost Div") == 0 || strcasecmp(szResult, "Lost WC") == 0)
        return std::max(4, nFinish);
    return nFinish;
}

int Get_Record_Strength(int nWins, int nLosses, int nPointsFor, int nPointsAgainst, int nCode) {
    // Fields come from a text file: keep the sums inside int.
    int64_t s = 3 * (int64_t{nWins} - nLosses + 330) + nPointsFor / 20 - nPointsAgainst / 20;
    if (nCode > 3)
        s += 10 * int64_t{nCode} - 30;
    return static_cast<int>(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX));
}

int Read_Team_Record_Line(FILE* file) {
    char text[TEXT_BUFFER_SIZE];
    int at_end = Read_Text_Line(text, file);
    if (std::strlen(text) < SHORTEST_RECORD_LINE)
        return at_end;
    Line_Columns columns(text);
    int year = Read_Field_Int(columns[1]);
    // The file covers many seasons, and only lines of the season being built set a target.
    if (year != Season_Year() || year > LAST_RECORDS_YEAR)
        return at_end;
    char name[TEXT_BUFFER_SIZE];
    safe_strncpy(name, columns[3], sizeof name);
    // The marks * and + must go before the lookup, since they are not part of the team's name.
    Remove_Char(name, '*');
    Remove_Char(name, '+');
    int team = Get_Team_From_Name(name);
    if (!Is_League_Team(team)) {
        // One unknown name costs only its own line; the caller reads on.
        Log_Error("Unrecognized Team Name in 'Team_Records.csv' for %d season: %s", year, name);
        return at_end;
    }
    int finish = Get_Finish_Code(columns[7]);
    int code = Get_Playoff_Code(columns[8], finish);
    Set_Team_Stat(team, TEAM_STRENGTH_TARGET,
                  Get_Record_Strength(columns.Int(4), columns.Int(5), columns.Int(9), columns.Int(10), code));
    return at_end;
}

void Load_Team_Records_File() {
    FILE* file = Open_Game_File(TEAM_RECORDS_FILE, "r");
    if (!file) {
        Message_Box_Printf("Read Error", "Unable to open %s. Please re-install Ruzoveri Reviz.", TEAM_RECORDS_FILE);
        return;
    }
    // The first line is passed over unread, and its end mark is kept so that a file with nothing
    // after it skips the loop.
    int at_end = Skip_Line(file);
    while (!at_end)
        at_end = Read_Team_Record_Line(file);
    std::fclose(file);
}

double Get_League_Average_Overall() {
    int teams = std::min(Get_Number_Of_Teams(), MAX_LEAGUE_TEAMS);
    // Without teams the average is 0, for which Get_Calibration_Target returns the overall it was
    // given.
    if (teams <= 0)
        return 0.0;
    double sum = 0.0;
    for (int t = 0; t < teams; ++t)
        sum += Get_Team_Overall_Rating(t);
    return sum / teams;
}

// Moves the players a little in the direction of fDelta, the middling ones most. The effect on the
// overall is full at 72 and fades to nothing at 52 and 92, so stars and weak players keep their
// level. With fDelta 2, an overall of 82 moves by 10 x 2 / 20 = 1, cut to 0.2 for a quarterback
// and 0.7 from POS_RB to POS_WR.
void Nudge_Team_Ratings(int nTeam, double fDelta) {
    TNUM team = static_cast<TNUM>(nTeam);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (!Is_Valid_Player(team, slot))
            continue;
        int position = Base_Position(team, slot);
        if (!Is_Position(position))
            continue;
        // Both position ranges here depend on the numbering of the POS_ constants staying in
        // order.
        if (position >= POS_DE && position <= POS_S) {
            double b = std::max(MIN_RATING, Get_Player_Rating(team, slot, RATING_TACKLING));
            Set_Player_Rating(team, slot, static_cast<float>(b), RATING_TACKLING);
            // Tackling can only rise, since a negative fDelta never passes the 0.01 test. It is
            // full at 70 and zero at 45 and 95: 80 with fDelta 2 rises by 1.2. The overall is read
            // after this step, so it reflects the new tackling.
            double rise = std::max(0.0, 25.0 - std::fabs(70.0 - b)) * fDelta / 25.0;
            if (rise > 0.01)
                Set_Player_Rating(team, slot, static_cast<float>(b + rise), RATING_TACKLING);
        }
        double o = Get_Position_Overall_Rating(team, slot, position);
        double m = std::max(0.0, 20.0 - std::fabs(72.0 - o)) * fDelta / 20.0;
        if (position == POS_QB)
            m *= 0.2;
        else if (position >= POS_RB && position <= POS_WR)
            m *= 0.7;
        if (std::fabs(m) > 0.001)
            Set_Player_Overall_Rating(team, slot, static_cast<float>(o + m));
    }
}

int Get_Calibration_Target(int nOverall, int nStrength, double fAverage) {
    if (!(fAverage > 0.0))
        return nOverall;
    // Puts the team on the scale of the strengths, where 1000 is the league average.
    int r = static_cast<int>(std::lround(1000.0 * nOverall / fAverage));
    // This bound lies half as far again from 1000 as the strength: 1060 gives 1090 and 940 gives
    // 910. Below 1000 it is the lower of the two, hence the min and max.
    int other = static_cast<int>((3 * int64_t{nStrength} - 1000) / 2);
    int lo = std::min(nStrength, other);
    int hi = std::max(nStrength, other);
    // A team inside the range stays put; one outside goes four fifths of the way to the nearer
    // bound. With strength 1060, an average team at 1000 gets (1000 + 4 x 1060) / 5 = 1048, so an
    // average of 75 gives a target of 79.
    int q = static_cast<int>((int64_t{r} + 4 * int64_t{std::clamp(r, lo, hi)}) / 5);
    return static_cast<int>(std::lround(fAverage * q / 1000.0));
}

int Calibrate_Team_Strengths() {
    // Taken once, before any nudge, so that all teams aim at the same fixed average although the
    // ratings move during the loop.
    double average = Get_League_Average_Overall();
    int teams = std::min(Get_Number_Of_Teams(), MAX_LEAGUE_TEAMS);
    int converged = 0;
    const int* next_step = std::begin(CALIBRATION_STEP_TEAMS);
    for (int team = 0; team < teams; ++team) {
        int strength = Get_Team_Stat(team, TEAM_STRENGTH_TARGET);
        // A team without a positive target keeps its ratings and is not counted as converged.
        if (strength > 0) {
            int c = Get_Team_Overall_Rating(team);
            int target = Get_Calibration_Target(c, strength, average);
            int nudges = 0;
            // The limit is needed because nudges can stop having any effect, for instance when the
            // players lie outside the bands that move. With an average under 1000 the tolerance is
            // below 1, so the whole-number overall must hit the target exactly.
            while (nudges < MAX_NUDGES && std::abs(target - c) >= average / 1000.0) {
                // The step shrinks with the gap: 30 gives 0.2, while 1 gives 0.0067, too little to
                // raise tackling, so the last steps move overalls alone.
                Nudge_Team_Ratings(team, (target - c) / 150.0);
                c = Get_Team_Overall_Rating(team);
                ++nudges;
            }
            // Tested again because the loop may also have ended at its limit.
            if (std::abs(target - c) < average / 1000.0)
                ++converged;
        }
        // This stands outside the strength test so that teams without a target advance the
        // progress too. Only the next entry is compared, so the table must stay in rising order.
        if (next_step != std::end(CALIBRATION_STEP_TEAMS) && team == *next_step) {
            Step_Progress_Window(1);
            ++next_step;
        }
    }
    // A league of fewer teams still finishes its steps.
    for (; next_step != std::end(CALIBRATION_STEP_TEAMS); ++next_step)
        Step_Progress_Window(1);
    return converged;
}
