// Developers' batch tools. The exports load every season database in turn; a year whose
// database is missing or does not load is logged and passed over, so no file is ever
// written from the league of another year.
#include "import/developer_tools.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/playbooks.h"
#include "league/card_ratings.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/rating_estimates.h"
#include "league/ratings.h"
#include "league/recomputations.h"
#include "league/savefile.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/name_pools.h"
#include "players/player_value.h"
#include "players/predicted_stats.h"
#include "players/rating_repairs.h"
#include "players/ratings_from_stats.h"
#include "reports/ratings_export.h"

namespace {
constexpr int FIRST_DATABASE_YEAR = 1951;
constexpr int LAST_DATABASE_YEAR = 2020;
constexpr int LONG_PLAY_NAME = 28;
constexpr int LISTED_PLAYS = 54;
// Bounds the steps of one walk. It also keeps 2 x scale x a in Rounded_Ratio near 540 million at
// the largest scale used here, 2,700, so the product fits even where long has 32 bits.
constexpr int WALK_LIMIT = 100000;

// Shared by the tools below and empty until Set_Developer_Tool_Observer fills it. A member has to
// be tested before it is called, because calling an empty std::function throws.
Developer_Tool_Observer observer;

// A file of the developer tools, written anew; null, with a log line, when it cannot be made.
FILE* Create_Tool_File(const char* path) {
    // The result is ignored because having no old file to remove is no error. The caller closes
    // the file that is returned.
    std::remove(path);
    FILE* file = std::fopen(path, "w");
    if (!file)
        Log_Message("Couldn't write \"%s\"", path);
    return file;
}

// On false the league in memory is not that of the year asked for, so the callers go on to the
// next year at once; exporting or saving it would put another season under this year's name.
bool Load_Season_Database(int year) {
    char path[64];
    Get_Season_Database_Path(year, path, (int)sizeof path);
    // A year without its database is passed over quietly; one that is there but does not
    // load says why as every load does.
    bool loaded = Game_File_Exists(path) && Load_Game(path) != 0;
    if (!loaded)
        Log_Message("Skipped %d: \"%s\" did not load", year, path);
    // Told of failures as well as successes, before the caller starts work on the year.
    if (observer.database)
        observer.database(year, loaded);
    return loaded;
}

// Called once the file is closed or saved, so the receiver can open it complete.
void Report_File(const char* path) {
    if (observer.file_written)
        observer.file_written(path);
}

// round(scale x a / b), halves upward, for positive a and b.
long Rounded_Ratio(long scale, long a, long b) {
    // Adding half the divisor before the whole-number division does the rounding, and doubling
    // both sides keeps that half whole: 1000 x 2 / 3 becomes (4000 + 3) / 6 = 667.
    return (2 * scale * a + b) / (2 * b);
}

// Walks from a / b, raising a while the rounded ratio is below the target and b while it
// is above, to the first pair that gives the target. False when the walk gives up.
bool Walk_To(long target, long scale, long* a, long* b) {
    // For a target of 667 at scale 1000 from 1 / 2: 500 is too low, so a becomes 2; 2 / 2 gives
    // 1000, too high, so b becomes 3; 2 / 3 gives 667 and the walk ends there.
    for (int step = 0; step < WALK_LIMIT; ++step) {
        long value = Rounded_Ratio(scale, *a, *b);
        if (value == target)
            return true;
        if (value < target)
            ++*a;
        else
            ++*b;
    }
    return false;
}

// The pair is the only one near it for the target: neither one more of b nor one more of a
// gives the target too.
bool Only_Pair(long target, long scale, long a, long b) {
    // At scale 1000, target 10 is reached at 1 / 96, but 1 / 97 rounds to 10 too, so the pair is
    // refused. For 333 the pair 1 / 3 stands, since 1 / 4 gives 250 and 2 / 3 gives 667.
    return Rounded_Ratio(scale, a, b + 1) != target && Rounded_Ratio(scale, a + 1, b) != target;
}
// a / b to the nearest whole number; 0 for a divisor not above 0.
int Rounded(long a, long b) {
    // lround takes halves away from zero, so negative amounts round as positive ones do: -3 / 2
    // gives -2. The plain divisions of long values elsewhere cut toward zero instead.
    return b > 0 ? static_cast<int>(std::lround(static_cast<double>(a) / static_cast<double>(b))) : 0;
}
}  // namespace

// Each position group has its own rough formula in whole numbers; the order of the divisions
// matters, since each drops its fraction. Dividing by the years since 1900 as a percentage raises
// seasons before 2000 and lowers those after it.
int Estimate_Line_Starts(int position, int year, const int* line, int career_games) {
    long g = line[0];
    long age = year - 1900;  // the years since 1900 scale the older seasons' estimates
    long e = 0;
    switch (position) {
    case POS_QB:
        e = (line[2] - 10 * g) / 15;
        // A 1980 season of 14 games with 200 in statistic 2 gives (200 - 140) / 15 = 4, then 20 /
        // 4 = 5 more, and 900 / 80 rounds to 11 starts. From 2000 on the first step stands alone.
        if (year < 2000)
            e = Rounded(100 * (e + (2000 - year) / 4), age);
        break;
    case POS_RB:
    case POS_FB:
    case POS_TE:
    case POS_WR: {
        // Statistic 10 weighs four times as much as statistic 7, and 5 for each game played is
        // taken off, so a player who appeared often but has little of either comes out low.
        long u = (4L * line[10] + line[7] - 5 * g) / 8;
        if (position == POS_FB || position == POS_TE)
            u += g / 2;
        // The division cuts toward zero: 1988 adds 2, the seasons 2001 to 2015 add nothing, and
        // 2016 already takes 1 away.
        u += (2008 - year) / 8;
        e = Rounded(100 * u, age);
        break;
    }
    case POS_T:
    case POS_G:
    // No line statistic but the games enters here, so the length of the career does the rest.
    // Twelve games in 2000 with 60 career games give 4 + 1 + 24 - 20 = 9 starts. The years since
    // 1900 are not applied.
    case POS_C: e = career_games / 15 + (2008 - year) / 8 + 2 * g - 20; break;
    case POS_DE:
    case POS_DT:
    case POS_LB:
    case POS_CB:
    case POS_S: {
        // In 1988, 12 games with 30, 2 and 3 in statistics 2, 4 and 6 give (30 + 6 - 24) / 3 = 4,
        // plus 5 for the year and 1 for statistic 4; 1000 / 88 then rounds to 11 starts.
        long m = (line[2] + 2L * line[6] - 2 * g) / 3 + (2008 - year) / 4 + line[4] / 2;
        e = Rounded(100 * m, age);
        break;
    }
    default: return 0;
    }
    // The formulas can fall below zero or pass the games played; this holds the answer to 0
    // through g.
    return static_cast<int>(std::max(0L, std::min(g, e)));
}

void Estimate_Games_Started() {
    int previous_year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) - 1;
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_ID(t, s) == 0)
                continue;
            int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
            for (int n = 0; n < MAX_PLAYER_SEASON_LINES; ++n) {
                int line = Get_Player_Season_Line(t, s, n);
                if (line < 0)
                    continue;
                int stats[20];
                for (int k = 0; k < 20; ++k)
                    stats[k] = Get_Season_Line_Stat(line, k);
                // Recorded starts are kept, and so are estimates above 0 from an earlier run. A
                // line without games has nothing to estimate from.
                if (stats[0] <= 0 || stats[1] > 0)
                    continue;
                int year = Get_Season_Line_Year(line);
                // Row 2, statistic 0 is the career games figure, which matters to the linemen's
                // formula alone.
                int starts = Estimate_Line_Starts(position, year, stats, Get_Player_Stat(t, s, 2, 0));
                Set_Season_Line_Stat(line, 1, starts);
                // The previous season is held in row 1 of the player's statistics as well as in
                // his season line, so the estimate goes to both; otherwise the two would disagree.
                if (year == previous_year)
                    Set_Player_Stat(t, s, 1, 1, starts);
            }
        }
}

namespace {
// Rows of the player statistics: 3 holds the projections, 1 the previous season.
constexpr int PROJECTION_ROW = 3;
constexpr int PREVIOUS_ROW = 1;
constexpr int LAST_CALIBRATED_TEAM = 36;

bool Is_Lineman(int position) {
    return position == POS_T || position == POS_G || position == POS_C;
}

// Relies on the defensive positions being numbered without a gap from POS_DE to POS_S. A position
// inserted between them would count as a defender here.
bool Is_Defender(int position) {
    return position >= POS_DE && position <= POS_S;
}

// Every filled slot of the league teams in use and of the pseudo-teams.
template <typename Visit>
void For_Each_League_Player(Visit visit) {
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team) {
        // The team number is tested first, so the control setting is not asked of a pseudo-team.
        if (team < MAX_LEAGUE_TEAMS && Get_Team_Stat(team, TEAM_CONTROL) == -1)
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            if (Get_Player_ID(static_cast<TNUM>(team), static_cast<INDEX>(slot)) != 0)
                visit(static_cast<TNUM>(team), static_cast<INDEX>(slot));
    }
}

// Adds to what is there instead of replacing it, so running Adjust_Line_Projections twice on the
// same projections would apply its shifts twice.
void Add_Projection(TNUM team, INDEX slot, int stat, long amount) {
    Set_Player_Stat(team, slot, PROJECTION_ROW, stat,
                    static_cast<int>(Get_Player_Stat(team, slot, PROJECTION_ROW, stat) + amount));
}
}  // namespace

// Run this before Adjust_Line_Projections, whose shifts are fractions of the same averages and are
// meant to be added to them. Other positions keep their projections.
void Set_Average_Line_Projections() {
    For_Each_League_Player([](TNUM team, INDEX slot) {
        int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
        if (Is_Lineman(position)) {
            for (int stat : {4, 7, 8, 10, 11})
                Set_Player_Stat(team, slot, PROJECTION_ROW, stat, Get_Average_Stat(position, stat));
        } else if (Is_Defender(position)) {
            for (int stat : {10, 11})
                Set_Player_Stat(team, slot, PROJECTION_ROW, stat, Get_Average_Stat(position, stat));
        }
    });
}

void Adjust_Line_Projections() {
    For_Each_League_Player([](TNUM team, INDEX slot) {
        int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
        if (!Is_Lineman(position))
            return;
        long s = Get_Player_Vital_Stat(team, slot, VITAL_SALARY);
        // Zero when games and starts add up to 20, positive above that. With 16 of both it is 10 x
        // (32 - 20) = 120.
        long q = 10L * (Get_Player_Stat(team, slot, PREVIOUS_ROW, 0) + Get_Player_Stat(team, slot, PREVIOUS_ROW, 1) - 20);
        long a4 = Get_Average_Stat(position, 4), a8 = Get_Average_Stat(position, 8);
        long a10 = Get_Average_Stat(position, 10), a11 = Get_Average_Stat(position, 11);
        long i = Rounded(a8 * (s - 1000), 4500);
        // The smaller of the two limits the rise. With an average of 21 and a salary of 5,500, i
        // is 21, but 21 / 3 + 21 / 7 = 10 is added. Below 1,000 i is negative and is taken as it
        // is.
        Add_Projection(team, slot, 8, std::min(i, i / 3 + a8 / 7));
        // A higher salary and more games and starts both pull this down, so statistics 10 and 11
        // shrink for the established lineman. At a salary of 1,000 and 16 games, all started, l is
        // -120, and an average of 25 loses 1.
        long l = 1000 - q - s;
        Add_Projection(team, slot, 10, Rounded(a10 * l, 2500));
        Add_Projection(team, slot, 11, Rounded(a11 * l, 2500));
        long j = Rounded(a4 * (1000 - s), 1500);
        // The larger of the two limits the fall, the mirror of statistic 8. With an average of 6
        // and a salary of 2,500, j is -6, but -2 - 2 = -4 is added and 2 remain.
        Add_Projection(team, slot, 4, std::max(j, j / 3 - a4 / 3));
    });
}

float Calibrated_Overall(float overall, int worth_and_bonus, int age, float* weight) {
    double u = worth_and_bonus;
    // The root is taken of the size and the sign put back, since sqrt of a negative number gives
    // no usable value. Worth 2,500 gives 50 and a target of 80; worth -2,500 gives a target of 40.
    double root = u < 0 ? -std::sqrt(-u) : std::sqrt(u);
    double target = root / 2.5 + 60;
    // Past 30 each year costs half a point, and the target is cut to a whole number and held at 60
    // or more: 80 at age 34 becomes 78. Up to 30 there is neither cut nor floor.
    if (age > 30)
        target = std::max(60.0, std::trunc(target - (age - 30) * 0.5));
    // Above his target, a player up to 27 keeps his rating, and one of 40 or more drops all the
    // way. At 34 the weight is 6.5 / 12.5 = 0.52, so 90 against a target of 78 becomes 83.76.
    // Below the target the pull is a fifth at any age: 70 becomes 71.6.
    double d = overall > target ? std::clamp((age - 27.5) / 12.5, 0.0, 1.0) : 0.2;
    if (weight)
        *weight = static_cast<float>(d);
    return static_cast<float>((1 - d) * overall + d * target);
}

void Calibrate_Player_Ratings() {
    // This pass sets ratings 13 and 14 for all these teams before the second pass reads any
    // overall.
    for (int team = 0; team <= LAST_CALIBRATED_TEAM; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_ID(t, s) == 0)
                continue;
            for (int rating : {13, 14}) {
                int value = Get_Player_Stat(t, s, PROJECTION_ROW, rating == 13 ? 231 : 232);
                // The bounds are for the log alone; the value is still passed on as it is.
                if (value > 1000 || value < -1000)
                    Log_Message("fValue out of bounds in Set_Player_Rating(%d,%d,%d,[%1f])", team, slot, rating,
                                static_cast<double>(value));
                Set_Player_Rating(t, s, static_cast<float>(value), rating);
            }
        }
    for (int team = 0; team <= LAST_CALIBRATED_TEAM; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_ID(t, s) == 0)
                continue;
            int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
            float overall = Get_Position_Overall_Rating(t, s, position);
            long u = Get_Player_Stat_Worth(t, s, PREVIOUS_ROW);
            if (position == POS_RB || position == POS_FB || position == POS_TE || position == POS_WR ||
                position == POS_CB || position == POS_S) {
                long b = long{Get_Player_Stat(t, s, PREVIOUS_ROW, 302)} + Get_Player_Stat(t, s, PREVIOUS_ROW, 303);
                // The two branches meet at 100, where both give 50. Beyond it each further point
                // counts in full instead of half, so 160 gives 110.
                u += b <= 100 ? b / 2 : b - 50;
            }
            Set_Player_Overall_Rating(t, s, Calibrated_Overall(overall, static_cast<int>(u), Get_Player_Age(t, s), nullptr));
        }
    // Runs last, because it has to work on the finished overalls.
    Fix_Ratings_After_Setup();
}

void Calibrate_Every_Season_Database() {
    // The last year is left out by the strict comparison, unlike in
    // Export_Every_Season_Player_Ratings.
    for (int year = FIRST_DATABASE_YEAR; year < LAST_DATABASE_YEAR; ++year) {
        if (!Load_Season_Database(year))
            continue;
        Calibrate_Player_Ratings();
        char path[64];
        Get_Season_Database_Path(year, path, (int)sizeof path);
        // Save_Game answers 0 on success, the opposite of Load_Game. The file just loaded is
        // overwritten, so another run would start from ratings already calibrated.
        if (Save_Game(path, nullptr) == 0)
            Report_File(path);
    }
}

namespace {
constexpr int NAME_DRAW_LIMIT = 10000;

// A name from the pool with the given initial, the pool refilled whenever it runs dry;
// the fallback when the pool stays empty. False when no draw within the limit matches.
bool Draw_Name_With_Initial(bool first, char initial, const char* fallback, char* out, size_t size) {
    // Names that do not match are not put back, so a rare initial can use up and refill the pool
    // several times; the limit ends the search when no name has it.
    for (int draw = 0; draw < NAME_DRAW_LIMIT; ++draw) {
        char name[64] = "";
        bool got = first ? Pop_First_Name(name) : Pop_Last_Name(name);
        if (!got) {
            if (first)
                Load_First_Name_Pool();
            else
                Load_Last_Name_Pool();
            got = first ? Pop_First_Name(name) : Pop_Last_Name(name);
        }
        // Still empty after a refill, so the fallback is taken whatever its initial.
        if (!got) {
            std::snprintf(out, size, "%s", fallback);
            return true;
        }
        // The casts matter: toupper is undefined for negative values, which a plain char can hold
        // for accented letters.
        if (std::toupper((unsigned char)name[0]) == std::toupper((unsigned char)initial)) {
            std::snprintf(out, size, "%s", name);
            return true;
        }
    }
    return false;
}
}  // namespace

void Randomize_Player_Names() {
    for (int team = 0; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_ID(t, s) == 0)
                continue;
            // First and last name are drawn apart, so one may change while the other stays.
            char first[64] = "", last[64] = "", name[64];
            Get_Player_First_Name(t, s, first);
            Get_Player_Last_Name(t, s, last);
            // A name no drawn name shares the initial of stays as it was.
            if (Draw_Name_With_Initial(true, first[0], "John", name, sizeof name))
                Set_Player_First_Name(t, s, name);
            if (Draw_Name_With_Initial(false, last[0], "Smith", name, sizeof name))
                Set_Player_Last_Name(t, s, name);
        }
}

namespace {
constexpr int CARD_POSITIONS = 13;  // QB .. S
constexpr int SALARY_CLASSES = 9;
// Per mille of all card salaries a position should take.
constexpr int IDEAL_SHARE[CARD_POSITIONS] = {90, 55, 10, 40, 95, 85, 60, 55, 110, 65, 155, 110, 70};
const char* const CARD_POSITION_NAMES[CARD_POSITIONS] = {"QB", "RB", "FB", "TE", "WR", "T", "G",
                                                        "C",  "DE", "DT", "LB", "CB", "S"};

// The column of a card salary: $20M, $15M, $12M, $10M, $8M, $5M, $3M, $2M, then $0M for
// any other.
int Salary_Class(int salary) {
    // Exact matches only: a salary of 4 goes to the last column, not to the 3 or 5 one. The order
    // has to follow the headings that Write_Card_Salaries prints.
    static const int CLASSES[] = {20, 15, 12, 10, 8, 5, 3, 2};
    for (int k = 0; k < 8; ++k)
        if (salary == CLASSES[k])
            return k;
    return 8;
}

// "whole.tenth" of a per-mille or tenths figure.
void Tenths(char* out, size_t size, long tenths) {
    // The remainder's sign is dropped so that it is not printed after the point: 155 gives "15.5"
    // and -25 gives "-2.5".
    std::snprintf(out, size, "%ld.%ld", tenths / 10, std::labs(tenths % 10));
}
}  // namespace

void Write_Card_Salaries() {
    const char* path = "Ridoziza-Salaries.csv";
    FILE* file = Create_Tool_File(path);
    if (!file)
        return;
    int row = Get_User_Preference(PREFERENCE_STAT_PERIOD);
    int teams = Get_Number_Of_Teams();
    long totals[8] = {};
    long position_salary[CARD_POSITIONS] = {}, position_players[CARD_POSITIONS] = {};
    long classes[CARD_POSITIONS][SALARY_CLASSES] = {};
    std::fprintf(file, "Team,Payroll ($M),Offense,Defense,Total Value,Offense Value,Defense Value,Offense Ratings,"
                       "Defense Ratings\n");
    for (int team = 0; team < teams; ++team) {
        long line[8] = {};  // payroll, offence, defence, value, offence value, defence value, ratings x2
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_ID(t, s) == 0)
                continue;
            int position = Get_Player_Vital_Stat(t, s, VITAL_POSITION);
            // Any position outside QB through C, kickers and punters included, is counted in the
            // defence columns.
            bool offence = position >= POS_QB && position <= POS_C;
            int salary = Get_Player_Stat(t, s, row, CARD_SALARY);
            // Value counts only above 2,000: 2,300 adds 300, and 1,900 adds 0 instead of lowering
            // the team.
            long value = std::max(0, Get_Player_Stat(t, s, row, CARD_VALUE) - 2000);
            long points = 0;
            for (int code = FIRST_CARD_STAT; code < FIRST_CARD_STAT + CARD_ATTRIBUTES; ++code) {
                int rating = Get_Player_Stat(t, s, row, code);
                // A rating above 65 counts whole, not just its excess: 66 adds 66, 65 adds
                // nothing.
                if (rating > 65)
                    points += rating;
            }
            line[0] += salary;
            line[offence ? 1 : 2] += salary;
            line[3] += value;
            line[offence ? 4 : 5] += value;
            line[offence ? 6 : 7] += points;
            // Guards the arrays below. Kickers and punters are in the team's payroll but in none
            // of the position tables.
            if (position >= 0 && position < CARD_POSITIONS) {
                position_salary[position] += salary;
                ++position_players[position];
                ++classes[position][Salary_Class(salary)];
            }
        }
        char nickname[TEXT_BUFFER_SIZE] = "";
        Get_Team_String(nickname, team, 2);
        std::fprintf(file, "%s,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld\n", nickname, line[0], line[1], line[2], line[3],
                     line[4], line[5], line[6], line[7]);
        for (int k = 0; k < 8; ++k)
            totals[k] += line[k];
    }
    // Keeps the averages from dividing by zero when there are no teams.
    long divisor = teams > 0 ? teams : 1;
    std::fprintf(file, "AVERAGE,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld\n", totals[0] / divisor, totals[1] / divisor,
                 totals[2] / divisor, totals[3] / divisor, totals[4] / divisor, totals[5] / divisor,
                 totals[6] / divisor, totals[7] / divisor);
    std::fprintf(file, " \nPosition,Players per Team,Total ($M),Percent,Ideal ($M),Per Player ($M),Per Team ($M),"
                       "$20M,$15M,$12M,$10M,$8M,$5M,$3M,$2M,$0M\n");
    long all_salaries = 0;
    for (long salary : position_salary)
        all_salaries += salary;
    long class_totals[SALARY_CLASSES] = {};
    for (int position = 0; position < CARD_POSITIONS; ++position) {
        char share[32], ideal[32], per_player[32], per_team[32];
        // The share is of the thirteen listed positions' salaries, not of the whole payroll.
        Tenths(share, sizeof share, all_salaries > 0 ? position_salary[position] * 1000 / all_salaries : 0);
        Tenths(ideal, sizeof ideal, IDEAL_SHARE[position]);
        Tenths(per_player, sizeof per_player,
               position_players[position] > 0 ? position_salary[position] * 10 / position_players[position] : 0);
        Tenths(per_team, sizeof per_team, position_salary[position] * 10 / divisor);
        std::fprintf(file, "%s,%ld,%ld,%s%%,%s%%,%s,%s", CARD_POSITION_NAMES[position],
                     position_players[position] / divisor, position_salary[position], share, ideal, per_player,
                     per_team);
        for (int k = 0; k < SALARY_CLASSES; ++k) {
            std::fprintf(file, ",%ld", classes[position][k]);
            class_totals[k] += classes[position][k];
        }
        std::fprintf(file, "\n");
    }
    // The six commas put TOTAL in the seventh column, so the sums stand under their salary
    // headings.
    std::fprintf(file, ",,,,,,TOTAL");
    for (long total : class_totals)
        std::fprintf(file, ",%ld", total);
    std::fprintf(file, "\n");
    std::fclose(file);
    Report_File(path);
}

namespace {
constexpr int LAST_REPLAY_YEAR = 2019;

// The rows of one position appended to the ratings file, as the export orders its players.
void Append_Position_Rows(const char* path, int position) {
    // The free agents are exempt from the control test, so their rows are written too.
    for (int team = 0; team <= FREE_AGENT_TEAM; ++team) {
        if (team != FREE_AGENT_TEAM && Get_Team_Stat(team, TEAM_CONTROL) == CONTROL_FREE_SLOT)
            continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            TNUM t = static_cast<TNUM>(team);
            INDEX s = static_cast<INDEX>(slot);
            if (Get_Player_ID(t, s) != 0 && Get_Player_Vital_Stat(t, s, VITAL_POSITION) == position)
                Write_Player_Ratings_Row(path, t, s);
        }
    }
}

int Replay_Season_Games(int year) {
    return year <= 1960 ? 12 : year <= 1977 ? 14 : 16;
}
}  // namespace

void Export_Replay_Mode_Player_Ratings() {
    for (int year = FIRST_DATABASE_YEAR; year <= LAST_REPLAY_YEAR; ++year) {
        // The following season's database is loaded because its previous-season row holds the
        // statistics of the year wanted.
        if (!Load_Season_Database(year + 1))
            continue;
        char path[128];
        Get_Player_Ratings_Export_Path(year, path, (int)sizeof path);
        // The linemen as loaded: their ratings do not come from statistics.
        Export_Player_Ratings_File(POS_T, year);
        Append_Position_Rows(path, POS_G);
        Append_Position_Rows(path, POS_C);
        // The ratings are made from the projection row, so the real season is copied over it
        // first; the steps after this build on one another in order. Nothing is saved, so the
        // database file keeps its own projections and ratings.
        For_Each_League_Player([](TNUM team, INDEX slot) {
            for (int stat = 0; stat < 20; ++stat)
                Set_Player_Stat(team, slot, PROJECTION_ROW, stat, Get_Player_Stat(team, slot, PREVIOUS_ROW, stat));
        });
        Complete_All_Predicted_Stats(Replay_Season_Games(year));
        Set_All_Player_Ratings_From_Stats();
        Fill_Missing_Player_Ratings();
        Recenter_League_Ratings();
        for (int position : {POS_QB, POS_RB, POS_FB, POS_TE, POS_WR, POS_DE, POS_DT, POS_LB, POS_CB, POS_S, POS_K,
                             POS_P})
            Append_Position_Rows(path, position);
        Report_File(path);
    }
    Message_Box_Printf("Do_Special_Tool()", "Export_Replay_Mode_Player_Ratings(1951-2019) completed.");
}

void Set_Developer_Tool_Observer(const Developer_Tool_Observer& o) {
    // A copy is kept, so whatever its functions refer to must live as long as the tools run. An
    // empty observer turns the reports off.
    observer = o;
}

void Get_Season_Database_Path(int year, char* out, int size) {
    // At most 35 characters with the terminator for any int, so the callers' 64 are enough; a
    // smaller buffer gets a cut path.
    std::snprintf(out, (size_t)size, "databases/universe-%d.dat", year);
}

void Export_Every_Season_Player_Ratings() {
    for (int year = FIRST_DATABASE_YEAR; year <= LAST_DATABASE_YEAR; ++year) {
        if (!Load_Season_Database(year))
            continue;
        // The export is named after the year the loaded league gives, not after the loop's year.
        int season = Get_Current_Year();
        Export_Player_Ratings_File(ALL_POSITIONS, season);
        char path[128];
        Get_Player_Ratings_Export_Path(season, path, (int)sizeof path);
        Report_File(path);
    }
    Message_Box_Printf("Do_Special_Tool()", "Export_Every_Season_Player_Ratings() completed.");
}

void Write_Fractions_Table() {
    const char* path = "Fractions.txt";
    FILE* file = Create_Tool_File(path);
    if (!file)
        return;
    std::fprintf(file, " AVG  H-for-AB\n");
    for (long average = 10; average <= 990; ++average) {
        long hits = 1, at_bats = 2;
        if (Walk_To(average, 1000, &hits, &at_bats) && Only_Pair(average, 1000, hits, at_bats))
            std::fprintf(file, ".%03ld   %ld-for-%ld\n", average, hits, at_bats);
    }
    std::fprintf(file, "\nERA    ER    IP\n");
    for (long era = 10; era <= 990; ++era) {
        // Innings are counted in thirds, and 9 x 3 x 100 gives the scale of 2,700 for hundredths
        // of a run. For 3.00 the walk goes from 1 run in 27 thirds to 3 runs, printed as 3 in 9.0
        // innings.
        long runs = 1, thirds = 27;
        if (Walk_To(era, 2700, &runs, &thirds) && Only_Pair(era, 2700, runs, thirds))
            std::fprintf(file, "%ld.%02ld   %3ld   %ld.%ld\n", era / 100, era % 100, runs, thirds / 3, thirds % 3);
    }
    std::fclose(file);
    Report_File(path);
}

void Write_Long_Play_Names() {
    const char* path = "TooLong.txt";
    static const int TEAMS[] = {0, 4, 5, 6, 10, 22};
    // Opened for appending, so Create_Tool_File, which removes the old file, is not used; a second
    // run lists the same names again.
    FILE* file = std::fopen(path, "a");
    if (!file) {
        Log_Message("Couldn't write \"%s\"", path);
        return;
    }
    for (int team : TEAMS)
        for (int play = 0; play < LISTED_PLAYS; ++play) {
            char name[PLAY_NAME_SIZE + 1] = "";
            Get_Offensive_Play_Name(team, play, name);
            // Ends the text even if the name fills its whole field, so strlen stays inside the
            // buffer.
            name[PLAY_NAME_SIZE] = '\0';
            if (std::strlen(name) > LONG_PLAY_NAME)
                std::fprintf(file, "\"%s\",\n", name);
        }
    std::fclose(file);
    Report_File(path);
}
