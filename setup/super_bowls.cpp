// The sport's title history. A winner is named by the nickname its franchise carried in
// 2019, so titles follow a club through moves and renames (the 1921 Staleys are "Bears",
// the 1962 Texans "Chiefs", the Oilers' early titles "Titans"); a winner whose club no
// longer plays is "". Placeholders "-" stand for the seasons still to come.
// The championship-game number is the season less 1965 in Roman numerals, except the
// fiftieth, which is written "50". Older scores are joined by an en dash (byte 150).
#include "setup/super_bowls.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "league/team.h"
#include "league/text_utils.h"
#include "league/universe.h"

namespace {
// Three ranges are kept apart: game numbers exist for 1966..2065, the table of dates, results and
// sites for 1966..2023, and title counts have their own limit.
constexpr int FIRST_SEASON = 1966;
constexpr int LAST_SEASON = 2065;
constexpr int LAST_LISTED_SEASON = 2023;
// An exclusive limit for Count_Titles: a later year is lowered to 2020, and the seasons before it
// are counted, so 2019 is the last one that can add a title. The "-" placeholders lie beyond it.
constexpr int LAST_TITLE_SEASON = 2020;
// Copy_Field writes with this bound whatever the real size of the target, so every buffer handed
// to it, callers' included, must hold at least this many characters.
constexpr int FIELD_BUFFER = 2048;
// Entry 0 is empty in both tables so that a zero digit adds nothing: 40 is "XL" and "", and 7 is
// "" and "VII".
const char* const ROMAN_ONES[10] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
const char* const ROMAN_TENS[10] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};

// The dash is a literal of its own because a hex escape takes in every hex digit after it: written
// as one string, "\x96" followed by 10 would be read as a single longer escape. The separate
// literals are joined only after the escape has been resolved.
#define DASH "\x96"
// The # operator turns the numbers into text, so OLD_SCORE(35, 10) becomes "35", the dash byte and
// "10" joined into one string.
#define OLD_SCORE(w, l) #w DASH #l
// Used from the 2013 season on. Code that splits a score has to accept both this hyphen and the
// older dash byte.
#define NEW_SCORE(w, l) #w "-" #l

// Fields 1..8 of the seasons 1966..2023.
struct Title_Game {
    // fields[0] holds field 1, because field 0, the number, is computed rather than stored. The
    // year and state entries begin with a space so that they can be joined to the entry before
    // them with a bare comma.
    const char* fields[8];
};
// Rows are found by position, season less 1966, so the 2013 season is row 47. The year inside a
// row is one later than its season, as the game falls in the following calendar year. A surplus
// row fails to compile, but a missing one would leave null fields at the end, so
// LAST_LISTED_SEASON must change together with the rows.
const Title_Game TITLE_GAMES[LAST_LISTED_SEASON - FIRST_SEASON + 1] = {
    {{"01967-01-15 January 15", " 1967", "Green Bay Packers", OLD_SCORE(35, 10), "Kansas City Chiefs", "Los Angeles Memorial Coliseum", "Los Angeles", " California"}},
    {{"01968-01-14 January 14", " 1968", "Green Bay Packers", OLD_SCORE(33, 14), "Oakland Raiders", "Orange Bowl", "Miami", " Florida"}},
    {{"01969-01-12 January 12", " 1969", "New York Jets", OLD_SCORE(16, 7), "Baltimore Colts", "Orange Bowl", "Miami", " Florida"}},
    {{"01970-01-11 January 11", " 1970", "Kansas City Chiefs", OLD_SCORE(23, 7), "Minnesota Vikings", "Tulane Stadium", "New Orleans", " Louisiana"}},
    {{"01971-01-17 January 17", " 1971", "Baltimore Colts", OLD_SCORE(16, 13), "Dallas Cowboys", "Orange Bowl", "Miami", " Florida"}},
    {{"01972-01-16 January 16", " 1972", "Dallas Cowboys", OLD_SCORE(24, 3), "Miami Dolphins", "Tulane Stadium", "New Orleans", " Louisiana"}},
    {{"01973-01-14 January 14", " 1973", "Miami Dolphins", OLD_SCORE(14, 7), "Washington Redskins", "Los Angeles Memorial Coliseum", "Los Angeles", " California"}},
    {{"01974-01-13 January 13", " 1974", "Miami Dolphins", OLD_SCORE(24, 7), "Minnesota Vikings", "Rice Stadium", "Houston", " Texas"}},
    {{"01975-01-12 January 12", " 1975", "Pittsburgh Steelers", OLD_SCORE(16, 6), "Minnesota Vikings", "Tulane Stadium", "New Orleans", " Louisiana"}},
    {{"01976-01-18 January 18", " 1976", "Pittsburgh Steelers", OLD_SCORE(21, 17), "Dallas Cowboys", "Orange Bowl", "Miami", " Florida"}},
    {{"01977-01-09 January 9", " 1977", "Oakland Raiders", OLD_SCORE(32, 14), "Minnesota Vikings", "Rose Bowl", "Pasadena", " California"}},
    {{"01978-01-15 January 15", " 1978", "Dallas Cowboys", OLD_SCORE(27, 10), "Denver Broncos", "Louisiana Superdome", "New Orleans", " Louisiana"}},
    {{"01979-01-21 January 21", " 1979", "Pittsburgh Steelers", OLD_SCORE(35, 31), "Dallas Cowboys", "Orange Bowl", "Miami", " Florida"}},
    {{"01980-01-20 January 20", " 1980", "Pittsburgh Steelers", OLD_SCORE(31, 19), "Los Angeles Rams", "Rose Bowl", "Pasadena", " California"}},
    {{"01981-01-25 January 25", " 1981", "Oakland Raiders", OLD_SCORE(27, 10), "Philadelphia Eagles", "Louisiana Superdome", "New Orleans", " Louisiana"}},
    {{"01982-01-24 January 24", " 1982", "San Francisco 49ers", OLD_SCORE(26, 21), "Cincinnati Bengals", "Pontiac Silverdome", "Pontiac", " Michigan"}},
    {{"01983-01-30 January 30", " 1983", "Washington Redskins", OLD_SCORE(27, 17), "Miami Dolphins", "Rose Bowl", "Pasadena", " California"}},
    {{"01984-01-22 January 22", " 1984", "Los Angeles Raiders", OLD_SCORE(38, 9), "Washington Redskins", "Tampa Stadium", "Tampa", " Florida"}},
    {{"01985-01-20 January 20", " 1985", "San Francisco 49ers", OLD_SCORE(38, 16), "Miami Dolphins", "Stanford Stadium", "Stanford", " California"}},
    {{"01986-01-26 January 26", " 1986", "Chicago Bears", OLD_SCORE(46, 10), "New England Patriots", "Louisiana Superdome", "New Orleans", " Louisiana"}},
    {{"01987-01-25 January 25", " 1987", "New York Giants", OLD_SCORE(39, 20), "Denver Broncos", "Rose Bowl", "Pasadena", " California"}},
    {{"01988-01-31 January 31", " 1988", "Washington Redskins", OLD_SCORE(42, 10), "Denver Broncos", "Jack Murphy Stadium", "San Diego", " California"}},
    {{"01989-01-22 January 22", " 1989", "San Francisco 49ers", OLD_SCORE(20, 16), "Cincinnati Bengals", "Joe Robbie Stadium", "Miami", " Florida"}},
    {{"01990-01-28 January 28", " 1990", "San Francisco 49ers", OLD_SCORE(55, 10), "Denver Broncos", "Louisiana Superdome", "New Orleans", " Louisiana"}},
    {{"01991-01-27 January 27", " 1991", "New York Giants", OLD_SCORE(20, 19), "Buffalo Bills", "Tampa Stadium", "Tampa", " Florida"}},
    {{"01992-01-26 January 26", " 1992", "Washington Redskins", OLD_SCORE(37, 24), "Buffalo Bills", "Hubert H. Humphrey Metrodome", "Minneapolis", " Minnesota"}},
    {{"01993-01-31 January 31", " 1993", "Dallas Cowboys", OLD_SCORE(52, 17), "Buffalo Bills", "Rose Bowl", "Pasadena", " California"}},
    {{"01994-01-30 January 30", " 1994", "Dallas Cowboys", OLD_SCORE(30, 13), "Buffalo Bills", "Georgia Dome", "Atlanta", " Georgia"}},
    {{"01995-01-29 January 29", " 1995", "San Francisco 49ers", OLD_SCORE(49, 26), "San Diego Chargers", "Joe Robbie Stadium", "Miami", " Florida"}},
    {{"01996-01-28 January 28", " 1996", "Dallas Cowboys", OLD_SCORE(27, 17), "Pittsburgh Steelers", "Sun Devil Stadium", "Tempe", " Arizona"}},
    {{"01997-01-26 January 26", " 1997", "Green Bay Packers", OLD_SCORE(35, 21), "New England Patriots", "Louisiana Superdome", "New Orleans", " Louisiana"}},
    {{"01998-01-25 January 25", " 1998", "Denver Broncos", OLD_SCORE(31, 24), "Green Bay Packers", "Qualcomm Stadium", "San Diego", " California"}},
    {{"01999-01-31 January 31", " 1999", "Denver Broncos", OLD_SCORE(34, 19), "Atlanta Falcons", "Pro Player Stadium", "Miami", " Florida"}},
    {{"02000-01-30 January 30", " 2000", "St. Louis Rams", OLD_SCORE(23, 16), "Tennessee Titans", "Georgia Dome", "Atlanta", " Georgia"}},
    {{"02001-01-28 January 28", " 2001", "Baltimore Ravens", OLD_SCORE(34, 7), "New York Giants", "Raymond James Stadium", "Tampa", " Florida"}},
    {{"02002-02-03 February 3", " 2002", "New England Patriots", OLD_SCORE(20, 17), "St. Louis Rams", "Louisiana Superdome", "New Orleans", " Louisiana"}},
    {{"02003-01-26 January 26", " 2003", "Tampa Bay Buccaneers", OLD_SCORE(48, 21), "Oakland Raiders", "Qualcomm Stadium", "San Diego", " California"}},
    {{"02004-02-01 February 1", " 2004", "New England Patriots", OLD_SCORE(32, 29), "Carolina Panthers", "Reliant Stadium", "Houston", " Texas"}},
    {{"02005-02-06 February 6", " 2005", "New England Patriots", OLD_SCORE(24, 21), "Philadelphia Eagles", "Alltel Stadium", "Jacksonville", " Florida"}},
    {{"02006-02-05 February 5", " 2006", "Pittsburgh Steelers", OLD_SCORE(21, 10), "Seattle Seahawks", "Ford Field", "Detroit", " Michigan"}},
    {{"02007-02-04 February 4", " 2007", "Indianapolis Colts", OLD_SCORE(29, 17), "Chicago Bears", "Dolphin Stadium", "Miami Gardens", " Florida"}},
    {{"02008-02-03 February 3", " 2008", "New York Giants", OLD_SCORE(17, 14), "New England Patriots", "University of Phoenix Stadium", "Glendale", " Arizona"}},
    {{"02009-02-01 February 1", " 2009", "Pittsburgh Steelers", OLD_SCORE(27, 23), "Arizona Cardinals", "Raymond James Stadium", "Tampa", " Florida"}},
    {{"02010-02-07 February 7", " 2010", "New Orleans Saints", OLD_SCORE(31, 17), "Indianapolis Colts", "Sun Life Stadium", "Miami Gardens", " Florida"}},
    {{"02011-02-06 February 6", " 2011", "Green Bay Packers", OLD_SCORE(31, 25), "Pittsburgh Steelers", "Cowboys Stadium", "Arlington", " Texas"}},
    {{"02012-02-05 February 5", " 2012", "New York Giants", OLD_SCORE(21, 17), "New England Patriots", "Lucas Oil Stadium", "Indianapolis", " Indiana"}},
    {{"02013-02-03 February 3", " 2013", "Baltimore Ravens", OLD_SCORE(34, 31), "San Francisco 49ers", "Mercedes-Benz Superdome", "New Orleans", " Louisiana"}},
    {{"February 2", " 2014", "Seattle Seahawks", NEW_SCORE(43, 8), "Denver Broncos", "MetLife Stadium", "East Rutherford", " New Jersey"}},
    {{"February 1", " 2015", "New England Patriots", NEW_SCORE(28, 24), "Seattle Seahawks", "University of Phoenix Stadium", "Glendale", " Arizona"}},
    {{"February 7", " 2016", "Denver Broncos", NEW_SCORE(24, 10), "Carolina Panthers", "Levi's Stadium", "Santa Clara", " California"}},
    {{"February 5", " 2017", "New England Patriots", NEW_SCORE(34, 28), "Atlanta Falcons", "NRG Stadium", "Houston", " Texas"}},
    {{"February 4", " 2018", "", "", "", "U.S. Bank Stadium", "Minneapolis", " Minnesota"}},
    {{"February 3", " 2019", "", "", "", "Mercedes-Benz Stadium", "Atlanta", " Georgia"}},
    {{"February 2", " 2020", "", "", "", "Hard Rock Stadium", "Miami Gardens", " Florida"}},
    {{"February 7", " 2021", "", "", "", "Raymond James Stadium", "Tampa", " Florida"}},
    {{"February 13", " 2022", "", "", "", "SoFi Stadium", "Inglewood", " California"}},
    {{"February 12", " 2023", "", "", "", "State Farm Stadium", "Glendale", " Arizona"}},
    {{"February 11", " 2024", "", "", "", "Allegiant Stadium", "Las Vegas", " Nevada"}},
};

#undef DASH
#undef OLD_SCORE
#undef NEW_SCORE

// Championship-game winners, seasons 1966..2020, then three seasons to come.
const char* const TITLE_GAME_WINNERS[] = {
    "Packers", "Packers", "Jets", "Chiefs", "Colts", "Cowboys", "Dolphins", "Dolphins", "Steelers", "Steelers",          // 1966
    "Raiders", "Cowboys", "Steelers", "Steelers", "Raiders", "49ers", "Redskins", "Raiders", "49ers", "Bears",           // 1976
    "Giants", "Redskins", "49ers", "49ers", "Giants", "Redskins", "Cowboys", "Cowboys", "49ers", "Cowboys",              // 1986
    "Packers", "Broncos", "Broncos", "Rams", "Ravens", "Patriots", "Buccaneers", "Patriots", "Patriots", "Steelers",     // 1996
    "Colts", "Giants", "Steelers", "Saints", "Packers", "Giants", "Ravens", "Seahawks", "Patriots", "Broncos",           // 2006
    "Patriots", "Eagles", "Patriots", "Chiefs", "Buccaneers",                                                            // 2016
    "-", "-", "-"};
// League champions 1920..1969, then the champions of the conference its older clubs formed.
const char* const LEAGUE_WINNERS[] = {
    "Pros", "Bears", "", "", "", "Cardinals", "", "Giants", "", "Packers",                                          // 1920
    "Packers", "Packers", "Bears", "Bears", "Giants", "Lions", "Packers", "Redskins", "Giants", "Packers",          // 1930
    "Bears", "Bears", "Redskins", "Bears", "Packers", "Rams", "Bears", "Cardinals", "Eagles", "Eagles",             // 1940
    "Browns", "Rams", "Lions", "Lions", "Browns", "Browns", "Giants", "Lions", "Colts", "Colts",                    // 1950
    "Eagles", "Packers", "Packers", "Bears", "Browns", "Packers", "Packers", "Packers", "Colts", "Vikings",         // 1960
    "Cowboys", "Cowboys", "Redskins", "Vikings", "Vikings", "Cowboys", "Vikings", "Cowboys", "Cowboys", "Rams",     // 1970
    "Eagles", "49ers", "Redskins", "Redskins", "49ers", "Bears", "Giants", "Redskins", "49ers", "49ers",            // 1980
    "Giants", "Redskins", "Cowboys", "Cowboys", "49ers", "Cowboys", "Packers", "Packers", "Falcons", "Rams",        // 1990
    "Giants", "Rams", "Buccaneers", "Panthers", "Eagles", "Seahawks", "Bears", "Giants", "Cardinals", "Saints",     // 2000
    "Packers", "Giants", "49ers", "Seahawks", "Seahawks", "Panthers", "Falcons", "Eagles", "Rams", "49ers",         // 2010
    "Buccaneers",                                                                                                  // 2020
    "-", "-", "-"};
// The second league's champions 1960..1969, then its conference's.
const char* const SECOND_LEAGUE_WINNERS[] = {
    "Titans", "Titans", "Chiefs", "Chargers", "Bills", "Bills", "Chiefs", "Raiders", "Jets", "Chiefs",              // 1960
    "Colts", "Dolphins", "Dolphins", "Dolphins", "Steelers", "Steelers", "Raiders", "Broncos", "Steelers", "Steelers",  // 1970
    "Raiders", "Bengals", "Dolphins", "Raiders", "Dolphins", "Patriots", "Broncos", "Broncos", "Bengals", "Broncos",  // 1980
    "Bills", "Bills", "Bills", "Bills", "Chargers", "Steelers", "Patriots", "Broncos", "Broncos", "Titans",         // 1990
    "Ravens", "Patriots", "Raiders", "Patriots", "Patriots", "Steelers", "Colts", "Patriots", "Steelers", "Colts",  // 2000
    "Steelers", "Patriots", "Ravens", "Broncos", "Patriots", "Broncos", "Patriots", "Patriots", "Patriots", "Chiefs",  // 2010
    "Chiefs",                                                                                                      // 2020
    "-", "-", "-"};

// The winner tables have no year in their entries, so one name left out would shift all later
// seasons. The sizes catch that: 55 seasons from 1966 to 2020 and three placeholders make 58, and
// likewise 101 + 3 = 104 and 61 + 3 = 64. They do not catch two names swapped.
static_assert(std::size(TITLE_GAME_WINNERS) == 58);
static_assert(std::size(LEAGUE_WINNERS) == 104);
static_assert(std::size(SECOND_LEAGUE_WINNERS) == 64);

// The "%s" format keeps a percent sign in the text from being read as a format. The result is
// always terminated, and a longer text is cut at the buffer's size.
void Copy_Field(char* text, const char* field) { std::snprintf(text, FIELD_BUFFER, "%s", field); }

// Taking the table by reference keeps its length N, which differs between the three tables. Entry
// i stands for season first_season + i, so the caller must pass the year of the table's first
// entry.
template <size_t N>
int Count_Titles(const char* const (&table)[N], int first_season, int team, int year, bool renamed_as_before) {
    // The range is tested before the name lookup, so a number outside it never reaches
    // Get_Team_String.
    if (team < 0 || team > HALL_OF_FAME_TEAM)
        return 0;
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    // An unnamed team must not collect the titles of clubs that no longer play.
    if (nickname[0] == 0)
        return 0;
    // The tables use the 2019 nicknames, so a team now called "Football Team" would match nothing.
    // Swapping in the older nickname gives it the earlier titles; only the local copy changes, not
    // the team's own string.
    if (renamed_as_before && strcasecmp(nickname, "Football Team") == 0)
        std::snprintf(nickname, sizeof nickname, "Redskins");
    // The season year itself is left out: year 1970 with first_season 1966 gives n = 4, the
    // entries for 1966..1969. A year at or before the first season gives zero or less, so the loop
    // does not run and the count is 0. N is cast to int because std::min needs equal types and the
    // difference can be negative.
    int n = std::min(std::min(year, LAST_TITLE_SEASON) - first_season, static_cast<int>(N));
    int count = 0;
    // The whole nickname has to match, ignoring case. City names play no part, so two teams given
    // the same nickname would be credited with the same titles.
    for (int i = 0; i < n; ++i)
        if (strcasecmp(table[i], nickname) == 0)
            ++count;
    return count;
}
}  // namespace

void Get_Super_Bowl_Field(char* text, int season, int field) {
    // Clearing text first means that each early return leaves an empty string, not the caller's
    // old contents.
    text[0] = 0;
    if (field < 0 || field > 8)
        return;
    // The season is brought into range before any table is read. A season of 2070 becomes 2065,
    // for which field 0 gives "C" and the other fields stay empty.
    season = std::clamp(season, FIRST_SEASON, LAST_SEASON);
    // After the clamp n runs from 1 to 100, which the numeral branches below rely on.
    int n = season - 1965;
    if (field != 0) {
        // Seasons 2024..2065 have a number but no row, so fields 1..8 stay empty for them. The
        // field index drops by one because the row starts at field 1.
        if (season <= LAST_LISTED_SEASON)
            Copy_Field(text, TITLE_GAMES[season - FIRST_SEASON].fields[field - 1]);
        return;
    }
    // The two special numbers are handled before the digits are split. 50 is a matter of style,
    // but 100 is required: n / 10 would be 10, one past the end of ROMAN_TENS. Otherwise 46, for
    // the 2011 season, gives "XL" and "VI", so "XLVI".
    if (n == 50)
        Copy_Field(text, "50");
    else if (n == 100)
        Copy_Field(text, "C");
    else
        std::snprintf(text, FIELD_BUFFER, "%s%s", ROMAN_TENS[n / 10], ROMAN_ONES[n % 10]);
}

void Format_Super_Bowl_Line(int year, char* text) {
    text[0] = 0;
    // This test must come before the clamp, which would otherwise turn an earlier year into 1966
    // and show that season's result.
    if (year < FIRST_SEASON)
        return;
    // The upper limit is the last listed season, not 2065, so a later year repeats the 2023 line
    // instead of one with empty parts. For 2030 the text is "Super Bowl LVIII: February 11, 2024
    // (Las Vegas, Nevada)".
    int season = std::clamp(year, FIRST_SEASON, LAST_LISTED_SEASON);
    // Nine full buffers take 9 * 2048 = 18,432 bytes of stack. Each has the size that
    // Get_Super_Bowl_Field requires of its target.
    char fields[9][FIELD_BUFFER];
    for (int f = 0; f < 9; ++f)
        Get_Super_Bowl_Field(fields[f], season, f);
    // A season without a known winner names its date and site instead of an empty result.
    std::string line = "Super Bowl " + std::string(fields[0]) + ": ";
    // Both conditions must hold for a result to be shown; in the listed rows the winner is empty
    // from the 2017 season on. The date branch is therefore reached only by rows whose date has no
    // sort key, and the key never appears in the line. A row from 2013 on that loses its winner
    // would still read properly, an older one would show its key.
    if (season < 2020 && fields[3][0] != 0)
        line += std::string(fields[3]) + " defeat " + fields[5] + " (" + fields[4] + ")";
    else
        line += std::string(fields[1]) + "," + fields[2] + " (" + fields[7] + "," + fields[8] + ")";
    // The line is built in a std::string and then copied with the fixed bound, so text must have
    // the full 2,048 characters even though the line is short.
    Copy_Field(text, line.c_str());
}

// Counts from the winner table, not from TITLE_GAMES, so filling in a result there changes the
// season line but no team's count.
int Count_Team_Titles_Super_Bowl(int team, int year) {
    return Count_Titles(TITLE_GAME_WINNERS, FIRST_SEASON, team, year, true);
}

// The table runs on without a break from league titles into conference titles, so for years after
// 1970 the count mixes both. Year 1948 covers entries 0..27, the seasons 1920..1947.
int Count_Team_Titles_League(int team, int year) { return Count_Titles(LEAGUE_WINNERS, 1920, team, year, true); }

// The nickname replacement is switched off here. It would change nothing, as this table has no
// entry under the older nickname. Year 1962 covers two entries, 1960 and 1961, and any year up to
// 1960 gives 0.
int Count_Team_Titles_1960(int team, int year) {
    return Count_Titles(SECOND_LEAGUE_WINNERS, 1960, team, year, false);
}
