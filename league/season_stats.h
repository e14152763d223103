// Season statistics: four rows of 20 stored SEASON_STAT codes in every player record and
// one more row per linked season line, and the codes derived from them on every read
// (rates, passer rating, kicking by distance, comparisons with the league averages of
// the season year). Two caches keep a day's repeated projection reads cheap.
#pragma once
#include "league/player.h"
#include "league/stat_codes.h"
#include "league/universe.h"

constexpr int NUMBER_OF_SEASON_STATS = 20;
constexpr int SEASON_CURRENT = 0;
constexpr int SEASON_PREVIOUS = 1;
constexpr int SEASON_CAREER = 2;
constexpr int SEASON_PROJECTION = 3;
constexpr int SEASON_FIRST_LINE = 4;  // row 4 + n is the season line of link n

// The full reader: season lines, the career and projection rows' special cases, the
// derived and estimated figures and their caches, and 0 (logged) for unknown codes.
int Read_Player_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat);
// A stored figure of the current or previous season is read in place.
inline int Get_Player_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat) {
    if ((nSeason == SEASON_CURRENT || nSeason == SEASON_PREVIOUS) && nStat >= 0 && nStat < NUMBER_OF_SEASON_STATS) {
        if (!Is_Valid_Player(nTeam, nSlot))
            return 0;
        return Universe.teams[nTeam].players[nSlot].season_stats[nSeason][nStat];
    }
    return Read_Player_Stat(nTeam, nSlot, nSeason, nStat);
}
// A code of several of the player's season lines (link numbers) read as one season, a
// season he split between clubs: their stored figures added, the derived codes worked out
// from the sums (a rate of the added counts). One line reads as its row; none reads 0.
int Get_Player_Lines_Stat(TNUM nTeam, INDEX nSlot, const int* links, int count, int nStat);
void Set_Player_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, int nValue);
void Add_To_Player_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, int nAmount);
void Clear_Player_Season_Stats(TNUM nTeam, INDEX nSlot, int nSeason);
void Clear_Player_All_Stats(TNUM nTeam, INDEX nSlot);

int Compute_Passer_Rating(int attempts, int completions, int yards, int touchdowns, int interceptions);

// The league's averages of a season year 1950..2018 (earlier and later years take the
// nearest), and the play caller's year factor 1956..2016.
int Get_Historical_Average_Stat(int nStat, int year);
int Get_Historical_Year_Factor(int year);

// While open, one player's projection row keeps the derived and estimated codes it works
// out: the estimates read one another many times over while his ratings are read from his
// statistics. A kept value notes which of his ratings its working read, and answers while
// none of those was set again, his record is otherwise byte for byte what it was, and only
// if its working drew no number and wrote no log line. One is open at a time.
class Projection_Row_Memo {
public:
    Projection_Row_Memo(TNUM nTeam, INDEX nSlot);
    ~Projection_Row_Memo();
    Projection_Row_Memo(const Projection_Row_Memo&) = delete;
    Projection_Row_Memo& operator=(const Projection_Row_Memo&) = delete;
    // The player's rating nRating was set: the values that read it are worked out again.
    void Rating_Set(int nRating);
};
// Every read of a rating (or of a figure made from ratings) by the derived and estimated
// codes is noted here, a bit per rating: a kept value must know what it read.
void Note_Ratings_Read(uint32_t ratings);
constexpr uint32_t ALL_RATINGS_READ = ~0u;

void Enable_Derived_Stat_Caches();
void Disable_Derived_Stat_Caches();
bool Derived_Stat_Caches_Enabled();

// The constant tables of season_stats_tables.cpp.
constexpr int HISTORICAL_FIRST_YEAR = 1950;
constexpr int HISTORICAL_YEARS = 69;
constexpr int HISTORICAL_AVERAGE_CODES = 7;
constexpr int YEAR_FACTOR_FIRST_YEAR = 1956;
constexpr int YEAR_FACTOR_YEARS = 61;
// Rows in the order of the codes 101, 105, 107, 109, 112, 115, 123.
extern const int HISTORICAL_AVERAGE_CODE[HISTORICAL_AVERAGE_CODES];
extern const int HISTORICAL_AVERAGES[HISTORICAL_AVERAGE_CODES][HISTORICAL_YEARS];
extern const int HISTORICAL_YEAR_FACTORS[YEAR_FACTOR_YEARS];
