// Developers' batch tools. The exports load every season database in turn; a year whose
// database is missing or does not load is logged and passed over, so no file is ever
// written from the league of another year.
#include "import/developer_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/playbooks.h"
#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_lines.h"
#include "league/season_stats.h"
#include "league/savefile.h"
#include "league/services.h"
#include "platform/files.h"
#include "reports/ratings_export.h"

namespace {
constexpr int FIRST_DATABASE_YEAR = 1951;
constexpr int LAST_DATABASE_YEAR = 2020;
constexpr int LONG_PLAY_NAME = 28;
constexpr int LISTED_PLAYS = 54;
constexpr int WALK_LIMIT = 100000;

Developer_Tool_Observer observer;

bool Load_Season_Database(int year) {
    char path[64];
    Get_Season_Database_Path(year, path, (int)sizeof path);
    // A year without its database is passed over quietly; one that is there but does not
    // load says why as every load does.
    bool loaded = Game_File_Exists(path) && Load_Game(path) != 0;
    if (!loaded)
        Log_Message("Skipped %d: \"%s\" did not load", year, path);
    if (observer.database)
        observer.database(year, loaded);
    return loaded;
}

void Report_File(const char* path) {
    if (observer.file_written)
        observer.file_written(path);
}

// round(scale x a / b), halves upward, for positive a and b.
long Rounded_Ratio(long scale, long a, long b) {
    return (2 * scale * a + b) / (2 * b);
}

// Walks from a / b, raising a while the rounded ratio is below the target and b while it
// is above, to the first pair that gives the target. False when the walk gives up.
bool Walk_To(long target, long scale, long* a, long* b) {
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
    return Rounded_Ratio(scale, a, b + 1) != target && Rounded_Ratio(scale, a + 1, b) != target;
}
// a / b to the nearest whole number; 0 for a divisor not above 0.
int Rounded(long a, long b) {
    return b > 0 ? static_cast<int>(std::lround(static_cast<double>(a) / static_cast<double>(b))) : 0;
}
}  // namespace

int Estimate_Line_Starts(int position, int year, const int* line, int career_games) {
    long g = line[0];
    long age = year - 1900;  // the years since 1900 scale the older seasons' estimates
    long e = 0;
    switch (position) {
    case POS_QB:
        e = (line[2] - 10 * g) / 15;
        if (year < 2000)
            e = Rounded(100 * (e + (2000 - year) / 4), age);
        break;
    case POS_RB:
    case POS_FB:
    case POS_TE:
    case POS_WR: {
        long u = (4L * line[10] + line[7] - 5 * g) / 8;
        if (position == POS_FB || position == POS_TE)
            u += g / 2;
        u += (2008 - year) / 8;
        e = Rounded(100 * u, age);
        break;
    }
    case POS_T:
    case POS_G:
    case POS_C: e = career_games / 15 + (2008 - year) / 8 + 2 * g - 20; break;
    case POS_DE:
    case POS_DT:
    case POS_LB:
    case POS_CB:
    case POS_S: {
        long m = (line[2] + 2L * line[6] - 2 * g) / 3 + (2008 - year) / 4 + line[4] / 2;
        e = Rounded(100 * m, age);
        break;
    }
    default: return 0;
    }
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
                if (stats[0] <= 0 || stats[1] > 0)
                    continue;
                int year = Get_Season_Line_Year(line);
                int starts = Estimate_Line_Starts(position, year, stats, Get_Player_Stat(t, s, 2, 0));
                Set_Season_Line_Stat(line, 1, starts);
                if (year == previous_year)
                    Set_Player_Stat(t, s, 1, 1, starts);
            }
        }
}

void Set_Developer_Tool_Observer(const Developer_Tool_Observer& o) {
    observer = o;
}

void Get_Season_Database_Path(int year, char* out, int size) {
    std::snprintf(out, (size_t)size, "databases/universe-%d.dat", year);
}

void Export_Every_Season_Player_Ratings() {
    for (int year = FIRST_DATABASE_YEAR; year <= LAST_DATABASE_YEAR; ++year) {
        if (!Load_Season_Database(year))
            continue;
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
    std::remove(path);
    FILE* file = std::fopen(path, "w");
    if (!file) {
        Log_Message("Couldn't write \"%s\"", path);
        return;
    }
    std::fprintf(file, " AVG  H-for-AB\n");
    for (long average = 10; average <= 990; ++average) {
        long hits = 1, at_bats = 2;
        if (Walk_To(average, 1000, &hits, &at_bats) && Only_Pair(average, 1000, hits, at_bats))
            std::fprintf(file, ".%03ld   %ld-for-%ld\n", average, hits, at_bats);
    }
    std::fprintf(file, "\nERA    ER    IP\n");
    for (long era = 10; era <= 990; ++era) {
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
    FILE* file = std::fopen(path, "a");
    if (!file) {
        Log_Message("Couldn't write \"%s\"", path);
        return;
    }
    for (int team : TEAMS)
        for (int play = 0; play < LISTED_PLAYS; ++play) {
            char name[PLAY_NAME_SIZE + 1] = "";
            Get_Offensive_Play_Name(team, play, name);
            name[PLAY_NAME_SIZE] = '\0';
            if (std::strlen(name) > LONG_PLAY_NAME)
                std::fprintf(file, "\"%s\",\n", name);
        }
    std::fclose(file);
    Report_File(path);
}
