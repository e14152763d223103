// Reading the teams file. Each line that names a team adds it after the teams already in
// use: a computer-run club with the default cash, its stadium and city. Numbers are read
// as the import files write them, text fields cut to the team strings.
#include "import/teams_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "frontoffice/finances.h"
#include "frontoffice/team_finance_model.h"
#include "frontoffice/team_finance_setup.h"
#include "league/cities.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team_finances.h"
#include "league/text_lines.h"
#include "platform/files.h"

namespace {
constexpr int SHORTEST_TEAM_LINE = 10;

// Split_Field takes the next field off the front of line, so each call moves on one column and the
// calls must follow the file's column order.
void Next_Text(char* out, int size, char* line) {
    char field[TEXT_BUFFER_SIZE];
    Split_Field(field, line, ',');
    safe_strncpy(out, field, size);
}

// The number is read twice: Read_Field_Int gives the value, while strtol only tests whether the
// field is a number to its end. A field of "12a" is therefore not whole, because strtol stops at
// the "a".
void Next_Number(char* line, TEAM_FILE_NUMBER* number) {
    char field[TEXT_BUFFER_SIZE];
    Split_Field(field, line, ',');
    number->value = Read_Field_Int(field);
    // strtol sets errno on overflow but never clears it, so an old ERANGE would spoil the test
    // below.
    errno = 0;
    char* end = nullptr;
    std::strtol(field, &end, 10);
    // An empty field needs its own test: strtol leaves end at its start, where the terminator
    // would pass for a clean end.
    number->whole = field[0] != '\0' && *end == '\0' && errno != ERANGE;
    safe_strncpy(number->text, field, sizeof number->text);
}

bool Is_Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void Add_Team(const TEAM_FILE_LINE& line) {
    // The count is read once, before anything is written, so every setter below fills the same
    // slot, the first after the teams in use.
    int team = Get_Number_Of_Teams();
    Set_Team_String(line.abbreviation, team, TEAM_ABBREVIATION);
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_Financial_Stat(team, FINANCE_CASH, Get_Default_Team_Cash());
    Set_Team_String(line.home, team, TEAM_LOCATION);
    Set_Team_String(line.nickname, team, TEAM_NICKNAME);
    Set_Team_String(line.stadium, team, TEAM_STADIUM_NAME);
    Set_Team_Stadium_Stat(team, STADIUM_CAPACITY, line.capacity.value);
    Set_Team_Stadium_Stat(team, STADIUM_STRUCTURE, line.roof);
    Set_Team_Stadium_Stat(team, STADIUM_SURFACE, line.surface);
    // The stadium stats from STADIUM_YEAR_BUILT on are numbered in the file's column order;
    // reordering either side would mix up the values.
    for (int n = 0; n < STADIUM_VALUE_COLUMNS; ++n)
        Set_Team_Stadium_Stat(team, STADIUM_YEAR_BUILT + n, line.stadium_values[n].value);
    Set_Team_Financial_Stat(team, FINANCE_FAN_LOYALTY, line.fan_loyalty.value);
    // Inflation is applied before rounding, so the stored price lies on a money step.
    Set_Team_Financial_Stat(team, FINANCE_TICKET_PRICE,
                            Round_To_Money_Step(Apply_Inflation_Factor(line.ticket_price.value)));
    Set_Team_Stat(team, TEAM_DIVISION, line.division.value);
    // An unknown city does not reject the team: the user is told and city 0 is used.
    int city = Find_City_By_Name(line.city);
    if (city < 0) {
        Message_Box_Printf("Invalid City Name", "Can't find '%s' among City Names. Using first city in list.",
                           line.city);
        city = 0;
    }
    Set_Team_Stat(team, TEAM_CITY, city);
    // A strength of 0 or less leaves the target unset here.
    if (line.strength.value > 0)
        Set_Team_Stat(team, TEAM_STRENGTH_TARGET, line.strength.value);
}
}  // namespace

bool Parse_Team_Line(const char* text, TEAM_FILE_LINE* out) {
    std::memset(out, 0, sizeof *out);
    if (std::strlen(text) < SHORTEST_TEAM_LINE)
        return false;
    // Splitting uses up the line, so it works on a copy and the caller's text stays whole.
    char line[TEXT_BUFFER_SIZE];
    safe_strncpy(line, text, sizeof line);
    Next_Text(out->abbreviation, TEAM_STRING_SIZE, line);
    if (!Is_Letter(out->abbreviation[0]))
        return false;
    Next_Text(out->home, TEAM_STRING_SIZE, line);
    Next_Text(out->nickname, TEAM_STRING_SIZE, line);
    Next_Text(out->stadium, TEAM_STRING_SIZE, line);
    Next_Number(line, &out->capacity);
    char field[TEXT_BUFFER_SIZE];
    Split_Field(field, line, ',');
    // Any other text, even an empty field, counts as an open roof.
    out->roof = strcasecmp(field, "CONVERTIBLE") == 0 ? 2 : strcasecmp(field, "DOMED") == 0 ? 1 : 0;
    Split_Field(field, line, ',');
    out->surface = strcasecmp(field, "CARPET") == 0 ? 1 : 0;
    for (TEAM_FILE_NUMBER& value : out->stadium_values)
        Next_Number(line, &value);
    Next_Number(line, &out->fan_loyalty);
    Next_Number(line, &out->ticket_price);
    Next_Number(line, &out->division);
    Next_Text(out->city, TEXT_BUFFER_SIZE, line);
    Next_Number(line, &out->strength);
    return true;
}

// The end flag is returned whether or not the line gave a team, and a last line without a newline
// is still added.
int Read_Team_Line(FILE* file) {
    char text[TEXT_BUFFER_SIZE];
    int at_end = Read_Text_Line(text, file);
    TEAM_FILE_LINE line;
    if (Parse_Team_Line(text, &line) && Get_Number_Of_Teams() < TEAMS_FILE_MAX_TEAMS)
        Add_Team(line);
    return at_end;
}

void Load_Teams_File() {
    char path[64];
    std::snprintf(path, sizeof path, "input/stats/%d_%s.csv", Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), "teams");
    FILE* file = Open_Game_File(path, "r");
    if (!file) {
        Message_Box_Printf("File Read Error",
                           "Can't open input file: %s\nPlease re-install Ruzoveri Reviz.\n\n(Brixo Error #535)", path);
        return;
    }
    int at_end = Skip_Line(file);
    // The limit counts teams already in the league, not just those read here.
    while (!at_end && Get_Number_Of_Teams() < TEAMS_FILE_MAX_TEAMS)
        at_end = Read_Team_Line(file);
    std::fclose(file);
}
