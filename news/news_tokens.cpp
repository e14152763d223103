// The news tokens: the token list, what each token yields for a player and his team, and
// the substitution that fills a text in place.
#include "news/news_tokens.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "league/game_date.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/recomputations.h"
#include "league/schedule.h"
#include "league/season_stats.h"
#include "league/standings.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_utils.h"
#include "players/injuries.h"

namespace {
// The first matching entry counts: the empty name is 17 (18 and 19 are never reached).
const char* const TOKEN_NAMES[NEWS_TOKEN_UNKNOWN] = {
    "PLAYER NAME",       "PLAYER LAST NAME", "PLAYER FIRST NAME",
    "AGE",               "POSITION",         "POSITIONS",
    "EXPERIENCE",        "PLAYER INJURY",    "PLAYER DISABLED DAYS",
    "PLAYER DISABLED WEEKS", "PERMANENT DAMAGE", "SALARY",
    "CONTRACT",          "CONTRACT MILLIONS", "CONTRACT LENGTH",
    "YEAR CONTRACT ENDS", "GAMES PLAYED",    "",
    "",                  "",                 "TEAM CITY",
    "TEAM NAME",         "TEAM GAMES",       "TEAM LEAGUE",
    "TEAM LEAGUE ABBR",  "TEAM CASH",        "TEAM PAYROLL",
    "TEAM DIVISION ABBR", "TEAM DIVISION",   "TEAM DIVISION LEADER NAME",
    "TEAM DIVISION LEADER CITY", "TEAM STANDING", "TEAM WINS",
    "TEAM LOSSES",       "TEAM WINNING PERCENTAGE",
};
// The byte a leader must match to be shown as the league average in Get_Division_Leader_Text. A
// leader of -1 also becomes 255 once it is masked to a byte.
constexpr int NEWS_AVERAGE_TEAM = 255;

// Formats into a buffer whose size is assumed, not passed: it must hold NEWS_TEXT_SIZE bytes even
// for a short text, and a longer result is cut there. The buffer itself must not be among the
// arguments, so callers build a value in a local array first. The attribute makes the compiler
// check the arguments against the format.
void Put(char* buffer, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Put(char* buffer, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, NEWS_TEXT_SIZE, format, args);
    va_end(args);
}

// Copies up to length bytes after the used ones, never past the buffer's last character.
void Append_Bounded(char* buffer, size_t* used, const char* text, size_t length) {
    // One byte is kept back for the terminator, which the caller writes. *used must not exceed
    // NEWS_TEXT_SIZE - 1, or this unsigned subtraction wraps to a huge room. With 2,040 bytes used
    // the room is 7, so a text of 20 adds 7 and *used ends at 2,047.
    size_t room = (size_t)NEWS_TEXT_SIZE - 1 - *used;
    size_t n = length < room ? length : room;
    std::memcpy(buffer + *used, text, n);
    *used += n;
}

// This season's yearly record figure (the season just played while the college draft
// runs); 0 for a team that is not an active league team.
int Season_Record(int team, int index) {
    if (!Is_Active_Team(team))
        return 0;
    return Get_Team_Yearly_Char(team, Get_Record_Season_Index(), index);
}

// "%d.%d": thousands of dollars as millions with one decimal, truncated.
void Put_Millions(char* buffer, long long thousands) {
    // The magnitude is taken in unsigned arithmetic, so even the lowest long long, whose negation
    // does not fit the signed type, comes out right.
    unsigned long long m = thousands < 0 ? 0ull - (unsigned long long)thousands : (unsigned long long)thousands;
    // The sign is printed by itself because a whole part of 0 would lose it: -450 gives "-0.4".
    // 12,399 gives 12 and 399 / 100 = 3, so "12.3".
    Put(buffer, "%s%llu.%llu", thousands < 0 ? "-" : "", m / 1000, m % 1000 / 100);
}

void Put_Words(char* buffer, int n) {
    char words[TEXT_BUFFER_SIZE];
    Number_To_Words(words, n);
    Put(buffer, "%s", words);
}

// Position numbers from NUMBER_OF_POSITIONS up are translated first, so the singular and the
// plural token name the same position.
int Base_Position(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    return position >= NUMBER_OF_POSITIONS ? Translate_Expanded_Position(position) : position;
}

// Finds the team's place by searching its own division's standing; place 0 becomes the ordinal of
// 1. The buffer is emptied first, so an inactive team, a division out of range or a team not found
// there yields an empty text.
void Put_Team_Standing(int team, char* buffer) {
    buffer[0] = 0;
    if (!Is_Active_Team(team))
        return;
    int division = Get_Team_Stat(team, TEAM_DIVISION);
    for (int place = 0; place < DIVISION_PLACES && division >= 0 && division < NUMBER_OF_DIVISIONS; ++place)
        if (Get_Division_Standing_Team(division, place) == team) {
            char ordinal[TEXT_BUFFER_SIZE];
            Format_Ordinal_Number(ordinal, place + 1);
            Put(buffer, "%s", ordinal);
            return;
        }
}
}  // namespace

// The index doubles as the case number in Get_News_Token_Value, so a name moved or inserted in the
// list needs the same change in that switch.
int Get_News_Token_Index(const char* name) {
    for (int i = 0; i < NEWS_TOKEN_UNKNOWN; ++i)
        if (strcasecmp(name, TOKEN_NAMES[i]) == 0)
            return i;
    return NEWS_TOKEN_UNKNOWN;
}

void Format_Winning_Percentage(int team, char* buffer) {
    int wins = Season_Record(team, YEARLY_WINS);
    int games = Get_Team_Games_Played(team);
    // Thousandths, with no games played counted as 0 to avoid dividing by zero. 3 wins in 4 games
    // give 750 and ".750"; 4 in 4 give 1000, which takes the other branch and prints "1.000".
    int p = games == 0 ? 0 : Round_Mul_Div(wins, 1000, games);
    if (p < 1000 && p >= 0)
        Put(buffer, ".%03d", p);
    else
        Put(buffer, "%d.%03d", p / 1000, (p < 0 ? -p : p) % 1000);
}

void Get_Team_League_Name(int team, char* buffer) {
    buffer[0] = 0;
    if (!Is_Valid_Team(team)) {
        Log_Error("Invalid Get_League_Name(%d) call.", -1);
    } else {
        // Get_League_Name itself says so for an index above 1.
        char name[64] = "";
        // Four divisions make a league: divisions 0..3 give index 0 and 4..7 give index 1.
        Get_League_Name(Get_Team_Stat(team, TEAM_DIVISION) / 4, name);
        Put(buffer, "%s", name);
    }
    // Tested after both branches, so an invalid team is logged twice, once for the call and once
    // for the empty name.
    if (!buffer[0])
        Log_Error("No Team League in News Label");
}

void Get_Team_Division_Name(int team, char* buffer) {
    char name[64] = "";
    if (Is_Valid_Team(team))
        Get_Division_Name(Get_Team_Stat(team, TEAM_DIVISION), name);
    else
        Log_Error("Invalid Get_Division_Name(%d) call.", -1);
    Put(buffer, "%s", name);
}

void Get_Division_Leader_Text(int team, int city_flag, char* buffer) {
    buffer[0] = 0;
    if (!Is_Active_Team(team))
        return;
    int division = Get_Team_Stat(team, TEAM_DIVISION);
    if (division < 0 || division >= NUMBER_OF_DIVISIONS)
        return;
    // Place 0 leads the division. When the team asked about holds it, place 1 is named instead, so
    // the text points to a rival and not to the team itself.
    int leader = Get_Division_Standing_Team(division, 0);
    if (leader == team)
        leader = Get_Division_Standing_Team(division, 1);
    // Read as a byte: 255 is the league average, the pseudo-teams and "no team" name nobody.
    int code = leader & 0xFF;
    char text[TEAM_STRING_SIZE + 1] = "";
    if (city_flag) {
        if (code == NEWS_AVERAGE_TEAM)
            Put(buffer, "NFL Average");
        else if (Is_Valid_Team(code) && code < FREE_AGENT_TEAM + 1) {
            Get_Team_String(text, code, TEAM_LOCATION);
            Put(buffer, "%s", text);
        }
    } else if (code <= FREE_AGENT_TEAM + 1 && Is_Valid_Team(code)) {
        Get_Team_String(text, code, TEAM_NICKNAME);
        Put(buffer, "%s", text);
    }
}

// Salary and years left are read before the switch, so team and slot must name a real player even
// when the token is about the team. Substitute_News_Strings checks this before it calls.
void Get_News_Token_Value(TNUM team, INDEX slot, const char* name, char* buffer) {
    int index = Get_News_Token_Index(name);
    char text[NEWS_TEXT_SIZE] = "";
    buffer[0] = 0;
    // Salary counts thousands of dollars, hence the ",000" added below. Both figures are long long
    // so that their product is not worked out in int. 1,500 over 3 years gives "$4,500,000" for
    // the contract and "4.5" in millions.
    long long salary = Get_Player_Vital_Stat(team, slot, VITAL_SALARY);
    long long years = Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_YEARS_LEFT);
    switch (index) {
    case 0: Get_Player_Full_Name(team, slot, text); Put(buffer, "%s", text); return;
    case 1: Get_Player_Last_Name(team, slot, text); Put(buffer, "%s", text); return;
    case 2: Get_Player_First_Name_Adjusted(team, slot, text); Put(buffer, "%s", text); return;
    case 3: Put(buffer, "%d", Get_Player_Age(team, slot)); return;
    case 4: Get_Position_Name_Lower(Base_Position(team, slot), text); Put(buffer, "%s", text); return;
    case 5:
        if (Base_Position(team, slot) == POS_S) {
            Put(buffer, "safeties");
        } else {
            Get_Position_Name_Lower(Base_Position(team, slot), text);
            Put(buffer, "%ss", text);
        }
        return;
    case 6: Put_Words(buffer, Get_Player_Vital_Stat(team, slot, VITAL_EXPERIENCE)); return;
    case 7: Get_Injury_String(Get_Player_Vital_Stat(team, slot, VITAL_INJURY), text); Put(buffer, "%s", text); return;
    case 9: Put_Words(buffer, Get_Player_Vital_Stat(team, slot, VITAL_WEEKS_OUT)); return;
    case 11: Format_Number_With_Commas(salary, text); Put(buffer, "$%s,000", text); return;
    case 12: Format_Number_With_Commas(salary * years, text); Put(buffer, "$%s,000", text); return;
    case 13: Put_Millions(buffer, salary * years); return;
    // The contract's years left, its length and the year it ends, each under the name
    // of the next (the way the texts that use them were written).
    case 14: Put_Words(buffer, (int)years); return;
    case 15: Put_Words(buffer, Get_Player_Vital_Stat(team, slot, VITAL_CONTRACT_LENGTH)); return;
    case 16:
        // Start year plus season number is the current season: 2000, season 3 and 2 years left
        // give 2005.
        Put(buffer, "%lld", Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_Season_Number() + years);
        return;
    case 17: Put(buffer, "%d", Get_Player_Stat(team, slot, SEASON_CURRENT, 0)); return;
    case 20: Get_Team_String(text, team, TEAM_LOCATION); Put(buffer, "%s", text); return;
    case 21:
        Get_Team_String(text, team, TEAM_NICKNAME);
        if (!text[0])
            Log_Error("No Team Name in News Label");
        Put(buffer, "%s", text);
        return;
    case 22: Put(buffer, "%d", Get_Team_Games_Played(team)); return;
    case 23:
    case 24: Get_Team_League_Name(team, buffer); return;
    // Divided by 1000 because Put_Millions takes thousands; the payroll below goes in undivided.
    case 25: Put_Millions(buffer, Get_Team_Financial_Stat(team, FINANCE_CASH) / 1000); return;
    case 26: Put_Millions(buffer, Get_Team_Financial_Stat(team, FINANCE_PAYROLL)); return;
    case 27:
    case 28: Get_Team_Division_Name(team, buffer); return;
    case 29: Get_Division_Leader_Text(team, 0, buffer); return;
    case 30: Get_Division_Leader_Text(team, 1, buffer); return;
    case 31: Put_Team_Standing(team, buffer); return;
    case 32: Put(buffer, "%d", Is_Active_Team(team) ? Get_Team_Current_Wins(team) : 0); return;
    case 33: Put(buffer, "%d", Season_Record(team, YEARLY_LOSSES)); return;
    case 34: Format_Winning_Percentage(team, buffer); return;
    // Names outside the list, and the listed ones without a case, come back in square brackets:
    // {FOO} becomes [FOO]. Brackets keep the gap visible in the text without forming a new token.
    default: Put(buffer, "[%s]", name); return;
    }
}

void Substitute_News_Strings(TNUM team, INDEX slot, char* text) {
    if (team == NO_TEAM) {
        Log_Error("NO_TEAM passed in pSlot to Substitute_News_Strings()");
        return;
    }
    if (!Is_Valid_Player(team, slot)) {
        Log_Error("Invalid Player in Substitute_News_Strings()");
        return;
    }
    // Forces an end inside the buffer, so the searches and length counts below cannot run past it
    // whatever the caller left there.
    text[NEWS_TEXT_SIZE - 1] = 0;
    // Static, which keeps 6 KB off the stack but makes the function non-reentrant: code reached
    // while a token's value is built must not call it again.
    static char result[NEWS_TEXT_SIZE], name[NEWS_TEXT_SIZE], value[NEWS_TEXT_SIZE];
    size_t at = 0;
    for (;;) {
        char* open = std::strchr(text + at, '{');
        if (!open)
            return;
        char* close = std::strchr(open + 1, '}');
        // An unclosed brace stays as written; no later one can close either.
        if (!close)
            return;
        size_t start = (size_t)(open - text);
        size_t length = (size_t)(close - open - 1);
        // Both braces lie within the first 2,047 characters, so the length is at most 2,045 and
        // the name fits with its terminator.
        std::memcpy(name, open + 1, length);
        name[length] = 0;
        Get_News_Token_Value(team, slot, name, value);
        // prefix + value + rest, every piece bounded by the buffer.
        size_t used = 0;
        // For "Hi {AGE}!" and the value "27", start is 3 and the pieces "Hi ", "27" and "!" make
        // "Hi 27!"; the scan resumes at 5, on the "!". When the buffer fills up, the end of the
        // rest is lost first.
        Append_Bounded(result, &used, text, start);
        Append_Bounded(result, &used, value, std::strlen(value));
        Append_Bounded(result, &used, close + 1, std::strlen(close + 1));
        result[used] = 0;
        size_t resumed = start + std::strlen(value);
        std::memcpy(text, result, sizeof result);
        text[NEWS_TEXT_SIZE - 1] = 0;
        // A value cut at the buffer's end puts the resume point past the text, and searching from
        // there would start beyond the terminator.
        if (resumed >= std::strlen(text))
            return;
        at = resumed;
    }
}
