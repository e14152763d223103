// Importing contracts. Money in the files is in dollars, in the league in thousands
// (salaries, bonuses, payrolls) or dollars (cap hits, the cap); a figure beyond what the
// league's int fields hold is held at their end.
#include "import/contracts_import.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "import/player_search.h"
#include "import/roster_import.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_lookup.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/injuries.h"
#include "players/line_reader.h"
#include "players/salaries.h"

namespace {
// Earlier start years leave Load_Salaries_File before it clears a single salary, so their figures
// stay as the import left them.
constexpr int FIRST_SALARIES_YEAR = 2017;
int salaries_read = 0;
constexpr int SALARIES_LINES_PER_STEP = 300;
constexpr int SALARIES_FILE_STEPS = 7;
constexpr int64_t CAP_OF_2020 = 198200000;
// One percent of CAP_OF_2020. Fit_Payroll_To_Cap_Hits raises salaries only while the payroll is
// further than this below its target.
constexpr int64_t RAISE_MARGIN = 1982000;
constexpr int BONUS_PASSES = 4;

// Holds a figure at the end of the int range where a plain cast would change it: 3,000,000,000
// becomes 2,147,483,647.
int Clamp_Int(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A money or count field with every "$" removed, as a whole number (64 bits).
int64_t Read_Money(const char* field) {
    char text[TEXT_BUFFER_SIZE];
    safe_strncpy(text, field, sizeof text);
    Remove_Char(text, '$');
    // Reading stops at the first character that is no digit, so "$1250.75" gives 1250; an empty
    // field or plain words give 0.
    return std::strtoll(text, nullptr, 10);
}

int Minimum_Salary(TNUM team, INDEX slot) {
    return Get_Minimum_Salary(std::max(0, Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE)));
}

// The payroll is kept in thousands and widened before the multiplication, which would overflow an
// int above 2,147,483 thousand. It is read anew on each call, so the fitting loops test the
// present figure.
int64_t Payroll_Dollars(int team) {
    return int64_t{Get_Team_Financial_Stat(team, FINANCE_PAYROLL)} * 1000;
}

// The first player whose database identifier is the text (any case); an empty text names
// nobody.
bool Find_By_Database_ID(const char* text, TNUM* team, INDEX* slot) {
    // Without this test an empty column would match the first player whose stored identifier is
    // empty too.
    if (text[0] == '\0')
        return false;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Is_Valid_Player(static_cast<TNUM>(t), static_cast<INDEX>(s)))
                continue;
            char stored[DATABASE_ID_SIZE + 1];
            Get_Player_Database_ID(static_cast<TNUM>(t), static_cast<INDEX>(s), stored);
            if (strcasecmp(stored, text) == 0) {
                *team = static_cast<TNUM>(t);
                *slot = static_cast<INDEX>(s);
                return true;
            }
        }
    return false;
}
}  // namespace

// Looks for the player in three ways, the surest first: database identifier, numeric identifier,
// then name with team and position. A player found by none goes to the missing file and nothing is
// set. Otherwise each filled column replaces its contract or injury field.
int Read_Salary_Line(FILE* file) {
    char text[LINE_LIMIT];
    int at_end = Read_Line_Limit("'Filename Unknown'", text, file, LINE_LIMIT);
    // The end of a file that ends with its line break reads as one more, empty, line: it
    // names no player and is no miss.
    if (text[0] == '\0')
        return at_end;
    Line_Columns columns(text);
    char first[12];
    char last[20];
    safe_strncpy(first, columns[5], sizeof first);
    safe_strncpy(last, columns[6], sizeof last);
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
    uint16_t location;
    bool found = Find_By_Database_ID(columns[1], &team, &slot);
    if (!found && Find_Player_By_ID(&location, Read_Field_Int(columns[2]))) {
        team = Get_Location_Team(location);
        slot = Get_Location_Slot(location);
        found = true;
    }
    if (!found) {
        char name[TEXT_BUFFER_SIZE];
        Format_String_Bounded(name, sizeof name, "%s %s", first, last);
        int code = Get_Expanded_Position_Code(columns[7]);
        // A position text without a code is passed on as -1.
        int position = code >= 0 ? Translate_Expanded_Position(code) : -1;
        found = Find_Player_Best_Match(&team, &slot, name, Get_Team_From_Abbreviation(columns[3], 0), position) &&
                Is_Valid_Player(team, slot);
    }
    if (!found) {
        Append_Formatted_Line(SALARIES_MISSING_FILE, "%s,%s,%s,%s", first, last, columns[3], columns[7]);
        return at_end;
    }
    // An empty column keeps the player's present value, while a written 0 is applied, within the
    // lower limit of its field.
    auto given = [&columns](int n) { return columns[n][0] != '\0'; };
    int weeks_out = 0;
    if (given(9)) {
        weeks_out = Clamp_Int(Read_Money(columns[9]));
        if (weeks_out > 0)
            Set_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT, weeks_out);
    }
    // The injury is taken only along with a positive number of weeks out, so a named injury with 0
    // weeks is ignored.
    if (weeks_out > 0 && given(10))
        Set_Player_Vital_Stat(team, slot, VITAL_INJURY, Find_Injury_By_String(columns[10]));
    if (given(11))
        Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT, Clamp_Int(std::max<int64_t>(1, Read_Money(columns[11]))));
    // Dollars become whole thousands with the rest cut: 895999 is stored as 895. The bonus is
    // treated alike, but the cap hit further down stays in dollars.
    if (given(12))
        Set_Player_Vital_Stat(team, slot, VITAL_SALARY, Clamp_Int(std::max<int64_t>(0, Read_Money(columns[12])) / 1000));
    if (given(13))
        Set_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS,
                              Clamp_Int(std::max<int64_t>(0, Read_Money(columns[13])) / 1000));
    if (given(14))
        Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH, Clamp_Int(std::max<int64_t>(1, Read_Money(columns[14]))));
    if (given(15))
        Set_Player_Vital_Stat(team, slot, VITAL_CAP_HIT, Clamp_Int(std::max<int64_t>(0, Read_Money(columns[15]))));
    return at_end;
}

int Salaries_File_Was_Read() {
    return salaries_read;
}

void Load_Salaries_File() {
    salaries_read = 0;
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
    if (year < FIRST_SALARIES_YEAR)
        return;
    // Salaries are cleared before the file is opened, so a player without a line, or each valid
    // player when the file can't be opened, ends at 0 and unmarked.
    For_Each_Valid_Player([](TNUM team, INDEX slot) { Set_Player_Vital_Stat(team, slot, VITAL_SALARY, 0); });
    char path[64];
    Format_String_Bounded(path, sizeof path, "input/stats/%d_%s.csv", year, "salaries");
    FILE* file = Open_Game_File(path, "r");
    if (!file) {
        Message_Box_Printf("Read Error",
                           "Unable to open %s. Please read the Help Files for a complete list of required files for "
                           "the 'Import Stats' feature.",
                           path);
    } else {
        salaries_read = 1;
        int steps = 0;
        int lines = 0;
        // The heading line is skipped, and its result starts the loop, so a file that ends there
        // has no player line read.
        int at_end = Skip_Line(file);
        while (!at_end) {
            if (lines % SALARIES_LINES_PER_STEP == 0 && steps < SALARIES_FILE_STEPS) {
                Step_Progress_Window(1);
                ++steps;
            }
            at_end = Read_Salary_Line(file);
            ++lines;
        }
        std::fclose(file);
        Step_Progress_Window(SALARIES_FILE_STEPS - steps);
    }
    // The mark must be set before Raise_Salaries_To_Minimum runs, since afterwards a salary above
    // 0 no longer tells that the file gave one.
    For_Each_Valid_Player([](TNUM team, INDEX slot) {
        Set_Player_Vital_Stat(team, slot, VITAL_WORK_MARK, Get_Player_Vital_Stat(team, slot, VITAL_SALARY) > 0 ? 1 : 0);
    });
}

// Must come before Fix_Imported_Contracts, which lifts salaries to the minimum without touching
// the bonus; run the other way round, no shortfall would be left to take off.
void Raise_Salaries_To_Minimum() {
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot))
                continue;
            int salary = Get_Player_Vital_Stat(team, slot, VITAL_SALARY);
            int minimum = Minimum_Salary(team, slot);
            if (salary >= minimum)
                continue;
            Set_Player_Vital_Stat(team, slot, VITAL_SALARY, minimum);
            // The raise is charged for each year of the contract's length. With salary 500,
            // minimum 800, length 3 and bonus 2000, the bonus falls by 300 x 3 to 1100; a bonus of
            // 600 would stop at 0.
            int64_t bonus = Get_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS) -
                            (int64_t{minimum} - salary) * Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH);
            Set_Player_Vital_Stat(team, slot, VITAL_SIGNING_BONUS, Clamp_Int(std::max<int64_t>(0, bonus)));
        }
}

void Fix_Imported_Contracts() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            int minimum = Minimum_Salary(team, slot);
            if (Get_Player_Vital_Stat(team, slot, VITAL_SALARY) < minimum)
                Set_Player_Vital_Stat(team, slot, VITAL_SALARY, minimum);
            // The years left are settled first because the length is measured against them: 0
            // years and length 0 become 1 and 1, 4 years and length 2 become 4 and 4.
            int years = std::max(1, Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT));
            Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT, years);
            if (Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH) < years)
                Set_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH, years);
        }
}

int Scale_League_Salaries(int64_t target) {
    int teams = Get_Number_Of_Teams();
    // Guards the division below when the league has no teams.
    if (teams == 0)
        return 0;
    int64_t sum = 0;
    for (int team = 0; team < teams; ++team)
        sum += Scale_Team_Salaries(team, target);
    return static_cast<int>(sum / teams);
}

void Scale_Salaries_To_Historical_Cap() {
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    // Inflation is per mille of the 2020 cap: a factor of 500 gives 99,100,000, and payrolls are
    // then scaled to 95% of that, 94,145,000.
    if (cap <= 0)
        cap = std::llround(static_cast<double>(Get_Universe_Stat(UNIVERSE_STAT_INFLATION)) * CAP_OF_2020 / 1000.0);
    Scale_League_Salaries(std::llround(static_cast<double>(cap) * 95.0 / 100.0));
}

// One pass in slot order, with the payroll read again for each player, so early slots are
// corrected first and later ones stay as they are once the payroll is in range. Players with a cap
// hit of 0 are left out.
void Fit_Payroll_To_Cap_Hits(int team, int64_t target) {
    TNUM t = static_cast<TNUM>(team);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        INDEX slot = static_cast<INDEX>(s);
        if (!Is_Valid_Player(t, slot))
            continue;
        int64_t hit = Get_Player_Vital_Stat(t, slot, VITAL_CAP_HIT);
        if (hit == 0)
            continue;
        int64_t impact = int64_t{Get_Player_Vital_Stat(t, slot, VITAL_CAP_IMPACT)} * 1000;
        // Moves the salary by the gap between known hit and present impact. Salary 5,000,000,
        // impact 6,000,000 and hit 8,000,000 give 7,000,000, stored as 7000.
        int64_t corrected = int64_t{Get_Player_Vital_Stat(t, slot, VITAL_SALARY)} * 1000 + hit - impact;
        int64_t payroll = Payroll_Dollars(team);
        // Only corrections that bring the payroll nearer are made. For a target of 150,000,000,
        // salaries rise while the payroll is under 148,018,000 and fall while it is over
        // 150,000,000; between the two nothing changes. A cut stops at the player's minimum
        // salary.
        if (payroll < target - RAISE_MARGIN && impact < hit)
            Set_Player_Vital_Stat(t, slot, VITAL_SALARY, Clamp_Int(corrected / 1000));
        else if (payroll > target && hit < impact)
            Set_Player_Vital_Stat(t, slot, VITAL_SALARY,
                                  Clamp_Int(std::max(corrected, int64_t{Minimum_Salary(t, slot)} * 1000) / 1000));
    }
}

void Clear_Bonuses_To_Fit(int team, int64_t target) {
    TNUM t = static_cast<TNUM>(team);
    // A payroll above its target but within the cap costs no bonuses; a target above the cap
    // raises the limit to itself.
    int64_t limit = std::max<int64_t>(target, Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP));
    // Pass 1 drops bonuses of contracts with at most one year left, pass 2 with at most two, up to
    // four; longer contracts keep theirs even if the payroll is still too high. The inner loop
    // stops as soon as the limit is met.
    for (int years = 1; years <= BONUS_PASSES; ++years)
        for (int s = 0; s < PLAYERS_PER_TEAM && Payroll_Dollars(team) > limit; ++s) {
            INDEX slot = static_cast<INDEX>(s);
            if (Is_Valid_Player(t, slot) && Get_Player_Vital_Stat(t, slot, VITAL_CONTRACT_YEARS_LEFT) <= years &&
                Get_Player_Vital_Stat(t, slot, VITAL_SIGNING_BONUS) > 0)
                Set_Player_Vital_Stat(t, slot, VITAL_SIGNING_BONUS, 0);
        }
}

// The file is optional: without it payrolls stay as they are, and no message is shown.
void Load_Cap_Room_File() {
    char path[64];
    Format_String_Bounded(path, sizeof path, "input/stats/%d_%s.csv", Get_Universe_Stat(UNIVERSE_STAT_START_YEAR),
                          "caproom");
    FILE* file = Open_Game_File(path, "r");
    if (!file)
        return;
    int64_t cap = Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP);
    int teams = Get_Number_Of_Teams();
    int at_end = 0;
    while (!at_end) {
        char text[LINE_LIMIT];
        at_end = Read_Line_Limit(path, text, file, LINE_LIMIT);
        Line_Columns columns(text);
        if (columns[1][0] == '\0')
            continue;
        int team = Get_Team_From_Name(columns[1]);
        if (team == NO_TEAM) {
            // A last line that names nothing is the file's end, not a club.
            if (!at_end)
                Message_Box_Printf("Import Warning", "Error in %s. Can't find team: %s", path, columns[1]);
            continue;
        }
        if (team < 0 || team >= teams)
            continue;
        // Room is what the club has left under the cap. With a cap of 200,000,000, room of
        // 12,500,000 gives a target of 187,500,000, and room of -3,000,000 gives 203,000,000.
        int64_t target = cap - Read_Money(columns[2]);
        // Salaries are fitted first, so that bonuses are dropped only for the excess that remains.
        Fit_Payroll_To_Cap_Hits(team, target);
        Clear_Bonuses_To_Fit(team, target);
    }
    std::fclose(file);
}
