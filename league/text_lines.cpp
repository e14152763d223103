// Text lines and team names of the import files. Import files come from many sources and
// editors, so a line may end in CR LF and may be longer than any buffer: both are taken in
// stride. A team name is tried as a full name first, then by its nickname, which is the
// word that survives relocations.
#include "league/text_lines.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "league/game_date.h"
#include "league/log.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"

namespace {
constexpr int NAME_WORDS = 3;
constexpr int LONGEST_ABBREVIATION = 4;

// Abbreviations that name one franchise in different seasons or sources, used both ways;
// the first pair that leads to a team of the league wins.
constexpr const char* ABBREVIATION_PAIRS[][2] = {
    {"BAL", "IND"},  {"STL", "PHX"},  {"RAM", "STL"}, {"LARI", "OAK"}, {"CLE", "BAL"}, {"HOU", "TEN"},
    {"LA", "STL"},   {"LA", "LAR"},   {"STL", "LAR"}, {"LARM", "LAR"}, {"LARM", "LA"}, {"LARM", "STL"},
    {"RAM", "LA"},   {"SL", "STL"},   {"RAI", "OAK"}, {"OAK", "LVR"},  {"CHIB", "CHI"}, {"BOS", "NE"},
    {"NY", "NYG"},   {"CHIC", "STL"}, {"CRD", "STL"}, {"STL", "ARI"},  {"ARZ", "ARI"}, {"PHX", "ARI"},
    {"PHO", "ARI"},  {"PHO", "PHX"},  {"NOR", "NO"},  {"NWE", "NE"},   {"GNB", "GB"},  {"SFO", "SF"},
    {"SDG", "SD"},   {"TAM", "TB"},   {"JAX", "JAC"}, {"KAN", "KC"},   {"CLV", "CLE"}, {"HST", "HOU"},
    {"BLT", "BAL"},  {"SD", "LAC"},   {"SDG", "LAC"}, {"CHH", "CRA"},  {"BUF", "BBA"}, {"NYT", "NYJ"},
};
static_assert(sizeof ABBREVIATION_PAIRS / sizeof ABBREVIATION_PAIRS[0] == 42);

// Clubs of other leagues and seasons that have no counterpart in a league database.
constexpr const char* DEFUNCT_ABBREVIATIONS[] = {"BCL", "BDA", "BOS", "BUF", "CHR", "CHH", "DTX", "LAD", "MIA", "NYY"};

// Franchise name changes, applied in order to a full team name.
constexpr const char* NAME_CHANGES[][2] = {
    {"Houston Oilers", "Tennessee Titans"},
    {"Tennessee Oilers", "Tennessee Titans"},
    {"Oilers", "Titans"},
    {"Washington Redskins", "Washington Football Team"},
    {"Redskins", "Football Team"},
};

bool Equal_No_Case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// The first league team whose abbreviation is exactly the text, case included; NO_TEAM when none.
int Find_League_Abbreviation(const char* text) {
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        char abbreviation[TEAM_STRING_SIZE];
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        if (std::strcmp(abbreviation, text) == 0)
            return team;
    }
    return NO_TEAM;
}

// Replaces the first occurrence of from (any case) in text by to, never writing past size
// bytes: a result too long for the buffer is cut.
void Replace_No_Case(char* text, int size, const char* from, const char* to) {
    int at = Find_Text_No_Case(text, from);
    if (at < 0)
        return;
    char rewritten[TEXT_BUFFER_SIZE];
    Format_String_Bounded(rewritten, sizeof rewritten, "%.*s%s%s", at, text, to, text + at + std::strlen(from));
    safe_strncpy(text, rewritten, size);
}
}  // namespace

int Read_Text_Line(char* buffer, FILE* file, int size) {
    if (file == nullptr) {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return 1;
    }
    int length = 0;
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n')
        if (length < size - 1)
            buffer[length++] = static_cast<char>(c);
    if (length > 0 && buffer[length - 1] == '\r')
        --length;
    buffer[length] = '\0';
    return c == EOF ? 1 : 0;
}

int Skip_Line(FILE* file) {
    if (file == nullptr)
        return 1;
    int c;
    while ((c = std::fgetc(file)) != EOF)
        if (c == '\n')
            return 0;
    return 1;
}

void Read_File_Lines_With_Progress(const char* path, FILE* file, int (*read_line)(const char*, FILE*), int per_step,
                                   int steps) {
    int stepped = 0;
    int lines = 0;
    int at_end = Skip_Line(file);
    while (!at_end) {
        at_end = read_line(path, file);
        if (++lines % per_step == 0 && stepped < steps) {
            Step_Progress_Window(1);
            ++stepped;
        }
    }
    std::fclose(file);
    Step_Progress_Window(steps - stepped);
}

int Get_Team_From_Full_Name(const char* text) {
    char wanted[TEXT_BUFFER_SIZE];
    safe_strncpy(wanted, text, sizeof wanted);
    for (char* c = wanted; *c; ++c)
        if (*c == ',')
            *c = ' ';
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        char name[TEXT_BUFFER_SIZE];
        Get_Team_Full_Name(team, name);
        if (Equal_No_Case(name, wanted))
            return team;
    }
    return NO_TEAM;
}

int Get_Team_From_Name(const char* text) {
    if (text == nullptr || text[0] == '\0')
        return NO_TEAM;
    int team = Get_Team_From_Full_Name(text);
    if (team != NO_TEAM)
        return team;
    if (Equal_No_Case(text, "Free Agents"))
        return FREE_AGENT_TEAM;
    if (Equal_No_Case(text, "Retired"))
        return RETIRED_TEAM_MARK;
    char words[NAME_WORDS][TEXT_BUFFER_SIZE] = {};
    int count = 0;
    const char* c = text;
    while (count < NAME_WORDS) {
        while (*c == ' ')
            ++c;
        if (*c == '\0')
            break;
        int length = 0;
        while (*c != '\0' && *c != ' ') {
            if (length < TEXT_BUFFER_SIZE - 1)
                words[count][length++] = *c;
            ++c;
        }
        words[count][length] = '\0';
        ++count;
    }
    if (count == 0)
        return NO_TEAM;
    char nickname[TEXT_BUFFER_SIZE];
    safe_strncpy(nickname, words[count - 1], sizeof nickname);
    // The one club whose nickname is two words is known by any word of its name.
    if (Equal_No_Case(nickname, "Washington") || Equal_No_Case(nickname, "Football") || Equal_No_Case(nickname, "Team"))
        safe_strncpy(nickname, "Football Team", sizeof nickname);
    int teams = Get_Number_Of_Teams();
    for (int t = 0; t < teams; ++t) {
        char name[TEAM_STRING_SIZE];
        Get_Team_String(name, t, TEAM_NICKNAME);
        if (Equal_No_Case(name, nickname))
            return t;
    }
    return NO_TEAM;
}

int Get_Team_From_Abbreviation(const char* text, int log_unknown) {
    if (text == nullptr || text[0] == '\0' || std::strlen(text) > LONGEST_ABBREVIATION)
        return NO_TEAM;
    if (Equal_No_Case(text, "FA"))
        return FREE_AGENT_TEAM;
    int team = Find_League_Abbreviation(text);
    if (team != NO_TEAM)
        return team;
    for (const auto& pair : ABBREVIATION_PAIRS) {
        if (Equal_No_Case(pair[0], text) && (team = Find_League_Abbreviation(pair[1])) != NO_TEAM)
            return team;
        if (Equal_No_Case(pair[1], text) && (team = Find_League_Abbreviation(pair[0])) != NO_TEAM)
            return team;
    }
    for (const char* defunct : DEFUNCT_ABBREVIATIONS)
        if (Equal_No_Case(defunct, text))
            return DEFUNCT_TEAM;
    if (log_unknown)
        Log_Error("Unrecognized Team Abbreviation: %s", text);
    return NO_TEAM;
}

int Get_Team_From_Historical_Name(char* text, int size) {
    if (text == nullptr || size <= 0)
        return NO_TEAM;
    for (const auto& change : NAME_CHANGES)
        Replace_No_Case(text, size, change[0], change[1]);
    int team = Get_Team_From_Name(text);
    if (team == NO_TEAM && text[0] != '\0')
        Log_Message("Unrecognized Team Name: %s (%d)", text, Get_Current_Year());
    return team;
}

int Get_Team_From_Nickname(const char* text) {
    if (text == nullptr)
        return 0;
    int teams = Get_Number_Of_Teams();
    for (int team = 0; team < teams; ++team) {
        char nickname[TEAM_STRING_SIZE];
        Get_Team_String(nickname, team, TEAM_NICKNAME);
        if (Equal_No_Case(nickname, text))
            return team;
    }
    return 0;
}

int Read_Field_Int(const char* field) {
    if (field == nullptr)
        return 0;
    errno = 0;
    long long value = std::strtoll(field, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

Line_Columns::Line_Columns(const char* line) {
    safe_strncpy(text_, line == nullptr ? "" : line, sizeof text_);
    char* at = text_;
    column_[count_++] = at;
    for (; *at && count_ < MAX_COLUMNS; ++at)
        if (*at == ',') {
            *at = '\0';
            column_[count_++] = at + 1;
        }
}

const char* Line_Columns::operator[](int n) const {
    return n >= 1 && n <= count_ ? column_[n - 1] : "";
}

int Line_Columns::Int(int n) const {
    return Read_Field_Int((*this)[n]);
}

double Line_Columns::Real(int n) const {
    double value = std::strtod((*this)[n], nullptr);
    return std::isfinite(value) ? value : 0.0;
}
