// Text lines and team names of the import files. Import files come from many sources and
// editors, so a line may end in CR LF and may be longer than any buffer: both are taken in
// stride. A team name is tried as a full name first, then by its nickname, which is the
// word that survives relocations.
#include "import/text_lines.h"

#include <cctype>
#include <cstring>

#include "league/structure.h"
#include "league/team.h"
#include "league/universe.h"

namespace {
constexpr int NAME_WORDS = 3;

bool Equal_No_Case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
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
