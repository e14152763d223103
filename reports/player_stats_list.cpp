// Player statistics lists. Every selected player with a game in the row is listed in
// every table, whatever his position. A stored statistic code means something else for
// each position group (code 2 is a passer's attempts, a runner's fumbles, a defender's
// tackles, a punter's punts), so every column and sort entry reads its figure for the
// group that has it and 0 for the others: a lineman lists with his games alone. Players
// are listed in descending order of their sort key, equal keys in team and slot order; a
// key may be negative (yards lost) without dropping the player.
#include "reports/player_stats_list.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/season_stats.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"

namespace {
const char* const TABLE_NAMES[STATS_LIST_TABLES] = {"Offense", "Defense", "Kicking"};
const char* const EXTENSIONS[STATS_LIST_FORMATS] = {".xls", ".csv", ".txt", ".htm"};
// The largest entry of COLUMN_COUNTS. Write_Cells sizes its pointer array by it and the offense
// format reads all 17, so a wider table has to raise it first.
constexpr int MAX_COLUMNS = 17;
// Counts include the player and team cells, so each is the length of that table's column array
// plus two: 15 offense statistics give 17. The loops over the arrays trust these numbers, so
// adding or removing a column means changing the array, its count here and the fixed-width format
// in Write_Cells together.
const int COLUMN_COUNTS[STATS_LIST_TABLES] = {17, 12, 10};
// Must match the %-24s that starts each fixed-width format in Write_Cells; a longer name would
// push the figures after it out of line.
constexpr int NAME_WIDTH = 24;

int Stat(TNUM t, INDEX s, int row, int code) {
    return Get_Player_Stat(t, s, row, code);
}
int Position(TNUM t, INDEX s) {
    return Get_Player_Vital_Stat(t, s, VITAL_POSITION);
}
bool Is_Passer(TNUM t, INDEX s) {
    return Position(t, s) == POS_QB;
}
bool Is_Category(TNUM t, INDEX s, int category) {
    return Get_Position_Category(Position(t, s)) == category;
}
// A passing figure is a quarterback's; a rushing one any ball carrier's (quarterbacks
// too); a receiving one any other ball carrier's; a return one any ball carrier's but a
// quarterback's (his codes 14 and 15 are sacks) and any defender's; a defensive one a
// defender's; a kicking one a kicker's or punter's.
int Passing(TNUM t, INDEX s, int row, int code) {
    return Is_Passer(t, s) ? Stat(t, s, row, code) : 0;
}
int Rushing(TNUM t, INDEX s, int row, int code) {
    return Is_Category(t, s, CATEGORY_SKILL) ? Stat(t, s, row, code) : 0;
}
int Receiving(TNUM t, INDEX s, int row, int code) {
    return Is_Category(t, s, CATEGORY_SKILL) && !Is_Passer(t, s) ? Stat(t, s, row, code) : 0;
}
// Both sides of the ball can return kicks, so two groups pass. The quarterback is taken out even
// though he belongs to the skill category, because the same codes hold other figures for him.
int Returning(TNUM t, INDEX s, int row, int code) {
    bool returner = Is_Category(t, s, CATEGORY_DEFENDER) || (Is_Category(t, s, CATEGORY_SKILL) && !Is_Passer(t, s));
    return returner ? Stat(t, s, row, code) : 0;
}
int Defending(TNUM t, INDEX s, int row, int code) {
    return Is_Category(t, s, CATEGORY_DEFENDER) ? Stat(t, s, row, code) : 0;
}
int Kicking(TNUM t, INDEX s, int row, int code) {
    return Is_Category(t, s, CATEGORY_KICKER) ? Stat(t, s, row, code) : 0;
}
// Tenths of yards per try, rounded half away from zero; 0 without a try.
int Average_Tenths(int yards, int tries) {
    if (tries <= 0)
        return 0;
    // Widened before the multiplication so that ten times a large yardage can't overflow an int.
    long long scaled = 10LL * yards;
    long long q = (scaled >= 0 ? scaled + tries / 2 : scaled - tries / 2) / tries;
    return static_cast<int>(q);
}

// How Format_Cell turns a reader's integer into text: 35 is printed as 35, as 3.5 in TENTHS, or as
// 17.5 in HALVES. Sorting uses the raw integer, which keeps the same order.
enum Cell_Kind { WHOLE, TENTHS, HALVES };
using Stat_Reader = int (*)(TNUM, INDEX, int);

// One statistic of a table. All readers share one signature, so the heading line and the player
// lines can walk the same array and stay in step.
struct List_Stat {
    const char* heading;  // column name; nullptr for a sort entry with no column
    Stat_Reader read;
    Cell_Kind kind;
};

// Games and starts are read without a position check, unlike the figures below, so they count for
// every player.
int Games(TNUM t, INDEX s, int r) { return Stat(t, s, r, SEASON_STAT_GAMES); }
int Starts(TNUM t, INDEX s, int r) { return Stat(t, s, r, SEASON_STAT_GAMES_STARTED); }
int Pass_Attempts(TNUM t, INDEX s, int r) { return Passing(t, s, r, SEASON_STAT_PASS_ATTEMPTS); }
int Completions(TNUM t, INDEX s, int r) { return Passing(t, s, r, SEASON_STAT_COMPLETIONS); }
int Interceptions_Thrown(TNUM t, INDEX s, int r) { return Passing(t, s, r, SEASON_STAT_INTERCEPTIONS_THROWN); }
int Pass_Yards(TNUM t, INDEX s, int r) { return Passing(t, s, r, SEASON_STAT_PASSING_YARDS); }
int Pass_Touchdowns(TNUM t, INDEX s, int r) { return Passing(t, s, r, SEASON_STAT_PASSING_TOUCHDOWNS); }
// Whole points, rounded from the rating's tenths.
int Passer_Rating(TNUM t, INDEX s, int r) {
    // Without an attempt there is nothing to rate. This also gives 0 to everyone who isn't a
    // quarterback, because Pass_Attempts is 0 for them.
    if (Pass_Attempts(t, s, r) <= 0)
        return 0;
    int tenths = Compute_Passer_Rating(Pass_Attempts(t, s, r), Completions(t, s, r), Pass_Yards(t, s, r),
                                       Pass_Touchdowns(t, s, r), Interceptions_Thrown(t, s, r));
    // Adding 5 before the division rounds to the nearest point: 876 tenths become 881 / 10 = 88.
    return (tenths + 5) / 10;
}
int Rushes(TNUM t, INDEX s, int r) { return Rushing(t, s, r, SEASON_STAT_RUSHES); }
int Rush_Yards(TNUM t, INDEX s, int r) { return Rushing(t, s, r, SEASON_STAT_RUSHING_YARDS); }
int Rush_Average(TNUM t, INDEX s, int r) { return Average_Tenths(Rush_Yards(t, s, r), Rushes(t, s, r)); }
int Rush_Touchdowns(TNUM t, INDEX s, int r) { return Rushing(t, s, r, SEASON_STAT_RUSHING_TOUCHDOWNS); }
int Receptions(TNUM t, INDEX s, int r) { return Receiving(t, s, r, SEASON_STAT_RECEPTIONS); }
int Receiving_Yards(TNUM t, INDEX s, int r) { return Receiving(t, s, r, SEASON_STAT_RECEIVING_YARDS); }
int Receiving_Average(TNUM t, INDEX s, int r) {
    return Average_Tenths(Receiving_Yards(t, s, r), Receptions(t, s, r));
}
int Receiving_Touchdowns(TNUM t, INDEX s, int r) { return Receiving(t, s, r, SEASON_STAT_RECEIVING_TOUCHDOWNS); }
// Read through Rushing, so a quarterback's lost fumbles count as well as those of the other ball
// carriers.
int Fumbles_Lost(TNUM t, INDEX s, int r) { return Rushing(t, s, r, SEASON_STAT_FUMBLES_LOST); }
// Kick and punt returns are stored under separate codes and shown as one figure; yards and
// touchdowns below are summed the same way.
int Returns(TNUM t, INDEX s, int r) {
    return Returning(t, s, r, SEASON_STAT_KICK_RETURNS) + Returning(t, s, r, SEASON_STAT_PUNT_RETURNS);
}
int Return_Yards(TNUM t, INDEX s, int r) {
    return Returning(t, s, r, SEASON_STAT_KICK_RETURN_YARDS) + Returning(t, s, r, SEASON_STAT_PUNT_RETURN_YARDS);
}
int Return_Touchdowns(TNUM t, INDEX s, int r) {
    return Returning(t, s, r, SEASON_STAT_KICK_RETURN_TOUCHDOWNS) +
           Returning(t, s, r, SEASON_STAT_PUNT_RETURN_TOUCHDOWNS);
}
int Tackles(TNUM t, INDEX s, int r) { return Defending(t, s, r, SEASON_STAT_SOLO_TACKLES); }
int Assists(TNUM t, INDEX s, int r) { return Defending(t, s, r, SEASON_STAT_ASSISTED_TACKLES); }
// The stored figure counts half sacks, so 5 means 2.5. The column must therefore be marked HALVES;
// printed as WHOLE it would show double.
int Sack_Halves(TNUM t, INDEX s, int r) { return Defending(t, s, r, SEASON_STAT_SACKS); }
int Forced_Fumbles(TNUM t, INDEX s, int r) { return Defending(t, s, r, SEASON_STAT_FORCED_FUMBLES); }
int Knockdowns(TNUM t, INDEX s, int r) { return Defending(t, s, r, SEASON_STAT_PASSES_DEFENSED); }
int Interceptions(TNUM t, INDEX s, int r) { return Defending(t, s, r, SEASON_STAT_INTERCEPTIONS); }
int Defensive_Touchdowns(TNUM t, INDEX s, int r) { return Defending(t, s, r, SEASON_STAT_DEFENSIVE_TOUCHDOWNS); }
int Punts(TNUM t, INDEX s, int r) { return Kicking(t, s, r, SEASON_STAT_PUNTS); }
int Punt_Yards(TNUM t, INDEX s, int r) { return Kicking(t, s, r, SEASON_STAT_PUNT_YARDS); }
int Punt_Average(TNUM t, INDEX s, int r) { return Average_Tenths(Punt_Yards(t, s, r), Punts(t, s, r)); }
int Longest_Punt(TNUM t, INDEX s, int r) { return Kicking(t, s, r, SEASON_STAT_LONGEST_PUNT); }
int Pat_Attempts(TNUM t, INDEX s, int r) { return Kicking(t, s, r, SEASON_STAT_PAT_ATTEMPTS); }
int Pats_Made(TNUM t, INDEX s, int r) { return Kicking(t, s, r, SEASON_STAT_PATS_MADE); }
// BAND 0 to 3 stands for under 30, 30-39, 40-49 and 50 or more yards, as the sort list names them.
// The codes of one kind lie two apart, hence the doubled step: band 2 is read at the first code
// plus 4. Being a template parameter, the band needs no argument, so each instance fits the
// Stat_Reader signature.
template <int BAND>
int Field_Goals(TNUM t, INDEX s, int r) {
    return Kicking(t, s, r, SEASON_STAT_FIELD_GOALS_MADE_BAND_1 + 2 * BAND);
}
template <int BAND>
int Field_Goal_Tries(TNUM t, INDEX s, int r) {
    return Kicking(t, s, r, SEASON_STAT_FIELD_GOAL_ATTEMPTS_BAND_1 + 2 * BAND);
}
// The bands are only offered singly as sort orders; the table's FGM and FGA columns show these
// sums over all four.
int All_Field_Goals(TNUM t, INDEX s, int r) {
    return Field_Goals<0>(t, s, r) + Field_Goals<1>(t, s, r) + Field_Goals<2>(t, s, r) + Field_Goals<3>(t, s, r);
}
int All_Field_Goal_Tries(TNUM t, INDEX s, int r) {
    return Field_Goal_Tries<0>(t, s, r) + Field_Goal_Tries<1>(t, s, r) + Field_Goal_Tries<2>(t, s, r) +
           Field_Goal_Tries<3>(t, s, r);
}
int Longest_Field_Goal(TNUM t, INDEX s, int r) { return Kicking(t, s, r, SEASON_STAT_LONGEST_FIELD_GOAL); }

// The columns after the player and team columns, in line order.
const List_Stat OFFENSE_COLUMNS[] = {
    {"G", Games, WHOLE},          {"Att", Pass_Attempts, WHOLE},   {"Com", Completions, WHOLE},
    {"Yards", Pass_Yards, WHOLE}, {"TD", Pass_Touchdowns, WHOLE},  {"Rating", Passer_Rating, WHOLE},
    {"Rush", Rushes, WHOLE},      {"Yards", Rush_Yards, WHOLE},    {"Avg", Rush_Average, TENTHS},
    {"TD", Rush_Touchdowns, WHOLE}, {"Rec", Receptions, WHOLE},    {"Yards", Receiving_Yards, WHOLE},
    {"Avg", Receiving_Average, TENTHS}, {"TD", Receiving_Touchdowns, WHOLE}, {"Fum", Fumbles_Lost, WHOLE},
};
// Sacks are the one HALVES column. Returns close the table because defenders can return kicks too.
const List_Stat DEFENSE_COLUMNS[] = {
    {"G", Games, WHOLE},         {"Tckl", Tackles, WHOLE},       {"Ast", Assists, WHOLE},
    {"Sck", Sack_Halves, HALVES}, {"FF", Forced_Fumbles, WHOLE}, {"KD", Knockdowns, WHOLE},
    {"Int", Interceptions, WHOLE}, {"TD", Defensive_Touchdowns, WHOLE}, {"Ret", Returns, WHOLE},
    {"RetYd", Return_Yards, WHOLE},
};
const List_Stat KICKING_COLUMNS[] = {
    {"G", Games, WHOLE},          {"Punts", Punts, WHOLE},      {"PYds", Punt_Yards, WHOLE},
    {"PAvg", Punt_Average, TENTHS}, {"XPM", Pats_Made, WHOLE}, {"XPA", Pat_Attempts, WHOLE},
    {"FGM", All_Field_Goals, WHOLE}, {"FGA", All_Field_Goal_Tries, WHOLE},
};
// Indexed by the STATS_LIST_ table constants, as are COLUMN_COUNTS, TABLE_NAMES and SORT_ENTRIES,
// so all four must keep the same order.
const List_Stat* const COLUMNS[STATS_LIST_TABLES] = {OFFENSE_COLUMNS, DEFENSE_COLUMNS, KICKING_COLUMNS};

// The "Sort By" lists; a null reader is an empty entry.
struct Sort_Entry {
    const char* name;
    Stat_Reader read;
};
// An entry's place in its row is the sort number callers pass, so entries can't be moved freely.
// The empty ones in the defense row hold places 9 to 13, which keeps the three return orders at 14
// to 16 as in the offense row. Some entries, such as games started and the longest punt, have no
// column in the table.
const Sort_Entry SORT_ENTRIES[STATS_LIST_TABLES][STATS_SORT_KEYS] = {
    {{"Games", Games}, {"Games Started", Starts}, {"Pass Attempts", Pass_Attempts}, {"Completions", Completions},
     {"INT Thrown", Interceptions_Thrown}, {"Pass Yards", Pass_Yards}, {"Pass TDs", Pass_Touchdowns},
     {"Rushes", Rushes}, {"Rush Yards", Rush_Yards}, {"Rush TDs", Rush_Touchdowns}, {"Receptions", Receptions},
     {"Receiving Yards", Receiving_Yards}, {"Receiving TDs", Receiving_Touchdowns}, {"Fumbles Lost", Fumbles_Lost},
     {"Returns", Returns}, {"Returns Yards", Return_Yards}, {"Return TDs", Return_Touchdowns}},
    {{"Games", Games}, {"Games Started", Starts}, {"Tackles", Tackles}, {"Assists", Assists},
     {"Sacks", Sack_Halves}, {"Fumbles Forced", Forced_Fumbles}, {"Knockdowns", Knockdowns},
     {"Interceptions", Interceptions}, {"Touchdowns", Defensive_Touchdowns}, {"", nullptr}, {"", nullptr},
     {"", nullptr}, {"", nullptr}, {"", nullptr}, {"Returns", Returns}, {"Returns Yards", Return_Yards},
     {"Return TDs", Return_Touchdowns}},
    {{"Games", Games}, {"Games Started", Starts}, {"Punts", Punts}, {"Punt Yards", Punt_Yards},
     {"Longest Punt", Longest_Punt}, {"PAT Attempts", Pat_Attempts}, {"PAT", Pats_Made},
     {"Field Goals <30", Field_Goals<0>}, {"FG Attempts <30", Field_Goal_Tries<0>},
     {"Field Goals 30-39", Field_Goals<1>}, {"FG Attempts 30-39", Field_Goal_Tries<1>},
     {"Field Goals 40-49", Field_Goals<2>}, {"FG Attempts 40-49", Field_Goal_Tries<2>},
     {"Field Goals 50+", Field_Goals<3>}, {"FG Attempts 50+", Field_Goal_Tries<3>},
     {"Longest Field Goal", Longest_Field_Goal}, {"", nullptr}},
};

bool Valid_Table(int table) {
    return table >= 0 && table < STATS_LIST_TABLES;
}

std::string Format_Cell(int value, Cell_Kind kind) {
    char text[32];
    // The sign is printed apart from the digits, because integer division would lose it for small
    // losses: -3 tenths has a whole part of 0 but must read -0.3.
    const char* sign = value < 0 ? "-" : "";
    // Widened before it is negated, since the lowest int has no positive counterpart in an int.
    long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    switch (kind) {
    case TENTHS:
        std::snprintf(text, sizeof text, "%s%lld.%lld", sign, magnitude / 10, magnitude % 10);
        break;
    case HALVES:
        // An odd count leaves half a unit: 5 prints as 2.5, while 4 prints as plain 2 without a
        // decimal.
        if (magnitude % 2)
            std::snprintf(text, sizeof text, "%s%lld.5", sign, magnitude / 2);
        else
            std::snprintf(text, sizeof text, "%s%lld", sign, magnitude / 2);
        break;
    default:
        std::snprintf(text, sizeof text, "%d", value);
        break;
    }
    return text;
}

// The text of a name cell: separators of the format made blanks, the HTML page's markup
// characters escaped.
std::string Clean_Cell(const char* text, int format, size_t width) {
    std::string cell(text);
    // Only the two fixed-width formats are cut, and a width of 0 turns the cut off. It comes
    // before the escaping, so the limit counts visible characters and never splits an entity such
    // as &amp;.
    if (format >= STATS_LIST_TEXT && width > 0 && cell.size() > width)
        cell.resize(width);
    // A tab or line break would shift or break the row in any format; a comma matters only in the
    // CSV, where nothing is quoted.
    for (char& c : cell)
        if (c == '\t' || c == '\n' || c == '\r' || (format == STATS_LIST_CSV && c == ','))
            c = ' ';
    if (format != STATS_LIST_HTML)
        return cell;
    std::string escaped;
    for (char c : cell) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c; break;
        }
    }
    // Keep the fixed width of the column the escapes widened.
    if (escaped.size() > cell.size() && cell.size() < width)
        escaped.append(width - cell.size(), ' ');
    return escaped;
}

std::string Season_Label(int row) {
    // The current year is the universe's first year plus the season index: a start in 2000 with
    // index 3 gives 2003, and 2002 for the previous season.
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    switch (row) {
    case SEASON_CURRENT: return std::to_string(year);
    case SEASON_PREVIOUS: return std::to_string(year - 1);
    case SEASON_CAREER: return "Career";
    default: return "";
    }
}

// The line of the cells in the table's layout for the format.
void Write_Cells(const std::vector<std::string>& cells, int table, int format, char* line) {
    // The pointers refer to the strings in cells, which must stay unchanged until the line is
    // written. Missing cells become empty text, so each format finds all its arguments.
    const char* c[MAX_COLUMNS];
    for (int i = 0; i < MAX_COLUMNS; ++i)
        c[i] = i < static_cast<int>(cells.size()) ? cells[i].c_str() : "";
    const int n = PLAYER_STATS_LINE_SIZE;
    if (format == STATS_LIST_TAB || format == STATS_LIST_CSV) {
        const char* separator = format == STATS_LIST_TAB ? "\t" : ",";
        // Append_Format adds to what the buffer already holds, so the line is emptied first;
        // callers reuse one buffer for all lines.
        line[0] = '\0';
        for (int i = 0; i < COLUMN_COUNTS[table]; ++i) {
            Append_Format(line, n, "%s", c[i]);
            // The tab form ends with a tab after its last cell, while the CSV puts commas only
            // between cells.
            if (format == STATS_LIST_TAB || i + 1 < COLUMN_COUNTS[table])
                Append_Format(line, n, "%s", separator);
        }
        Append_Format(line, n, "\n");
        return;
    }
    // The widths are minimums: a longer figure isn't cut but moves the rest of its line. Each
    // format must hold as many fields as COLUMN_COUNTS gives for its table.
    switch (table) {
    case STATS_LIST_OFFENSE:
        std::snprintf(line, n, "%-24s %4s %4s %5s %5s %4s %3s %3s %3s %4s %4s %4s %3s %4s %4s %5s %5s\n", c[0], c[1],
                      c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11], c[12], c[13], c[14], c[15], c[16]);
        break;
    case STATS_LIST_DEFENSE:
        std::snprintf(line, n, "%-24s %4s %6s %5s %4s %3s %3s %3s %3s %4s %4s %5s\n", c[0], c[1], c[2], c[3], c[4],
                      c[5], c[6], c[7], c[8], c[9], c[10], c[11]);
        break;
    default:
        std::snprintf(line, n, "%-24s %4s %4s %5s %5s %5s %4s %4s %5s %4s\n", c[0], c[1], c[2], c[3], c[4], c[5],
                      c[6], c[7], c[8], c[9]);
        break;
    }
    line[n - 1] = '\0';
}

// The selection's teams: one team, the active teams of a populated conference, or all.
bool Is_Selected_Team(int team, int selection) {
    int teams = Get_Number_Of_Teams();
    if (selection >= 0 && selection < teams)
        return team == selection;
    int conference = selection - teams;
    if (conference >= 0 && conference < Get_Number_Of_Leagues())
        return Is_Active_Team(team) && Get_Team_Division(team) / 4 == conference;
    return true;
}

// Splits the selection into the same ranges as Is_Selected_Team; the two must change together or
// the page's title would name other teams than it lists.
std::string Selection_Title(int selection) {
    int teams = Get_Number_Of_Teams();
    char text[TEAM_STRING_SIZE];
    if (selection >= 0 && selection < teams) {
        Get_Team_String(text, selection, TEAM_NICKNAME);
        return text;
    }
    int conference = selection - teams;
    if (conference >= 0 && conference < Get_Number_Of_Leagues()) {
        char name[CONFERENCE_NAME_SIZE + 1] = "";
        Get_League_Name(conference, name);
        return name;
    }
    return "League";
}

std::string Html_Escape(const std::string& text) {
    return Clean_Cell(text.c_str(), STATS_LIST_HTML, 0);
}

// Leaves the PRE element open. The player lines are written next and need it to keep their blanks
// and line breaks; Write_Html_Tail closes it.
void Write_Html_Head(FILE* file, int selection, int row, int table) {
    std::string title = Html_Escape(Season_Label(row) + " " + Selection_Title(selection) + " " + TABLE_NAMES[table]);
    std::fputs("<HTML>\n", file);
    std::fputs("<HEAD>", file);
    std::fputs("<TITLE>", file);
    std::fputs(title.c_str(), file);
    std::fputs("</TITLE>", file);
    std::fputs("</HEAD>\n\n", file);
    std::fputs("<META NAME=\"GENERATOR\" CONTENT=\"Ruzoveri Reviz\">\n", file);
    std::fputs("<BODY TEXT=\"#FFFFFF\" BGCOLOR=\"#008000\" LINK=\"#80FF00\" VLINK=\"#60BF00\">\n", file);
    std::fputs("<CENTER><H1>", file);
    std::fputs(title.c_str(), file);
    std::fputs("</CENTER></H1>\n", file);
    std::fputs("<PRE>\n", file);
}

void Write_Html_Tail(FILE* file) {
    std::fputs("</PRE>\n", file);
    std::fputs("<P>\n", file);
    std::fputs("<CENTER><H5>\n", file);
    std::fputs("Written by <A HREF=\"../Help/valtenna.htm\">Ruzoveri Reviz</A>\n", file);
    std::fputs("</CENTER></H5>\n", file);
    std::fputs("</BODY>\n", file);
    std::fputs("</HTML>\n", file);
}

// Holds the key worked out once per player, so the sort compares plain integers without reading
// the statistics again.
struct Listed_Player {
    int key;
    TNUM team;
    INDEX slot;
};
}  // namespace

const char* Get_Player_Stats_Extension(int format) {
    return format >= 0 && format < STATS_LIST_FORMATS ? EXTENSIONS[format] : "";
}

const char* Get_Player_Stats_Sort_Name(int table, int sort) {
    if (!Valid_Table(table) || sort < 0 || sort >= STATS_SORT_KEYS)
        return "";
    return SORT_ENTRIES[table][sort].name;
}

int Get_Player_Sort_Key(TNUM team, INDEX slot, int season_row, int table, int sort) {
    // A real statistic can also be -1, so this result alone doesn't prove that a player had no
    // game. Write_Player_Stats_File checks the games itself for that reason.
    if (Stat(team, slot, season_row, SEASON_STAT_GAMES) <= 0)
        return -1;
    Stat_Reader read = nullptr;
    if (Valid_Table(table) && sort >= 0 && sort < STATS_SORT_KEYS)
        read = SORT_ENTRIES[table][sort].read;
    // An empty entry or a sort number outside the list leaves the reader null and goes on to the
    // team or last-name order.
    if (read != nullptr)
        return read(team, slot, season_row);
    // The list sorts in descending order, so higher team numbers come first.
    if (sort == STATS_SORT_TEAM)
        return team;
    char last[LAST_NAME_SIZE + 1] = "";
    Get_Player_Last_Name(team, slot, last);
    // Letters a short name lacks stay 0, which puts Li ahead of Lia. The unsigned cast keeps bytes
    // above 127 from turning negative.
    int c[3] = {0, 0, 0};
    for (int i = 0; i < 3 && last[i] != '\0'; ++i)
        c[i] = static_cast<unsigned char>(last[i]);
    if (c[0] >= 'a' && c[0] <= 'z')
        c[0] -= 'a' - 'A';
    // The weights step by 30, more than the 26 letters, so a later lowercase letter can't outweigh
    // an earlier one. Adams gives 83790 - 58500 - 3000 - 97 = 22193 and Baker 83790 - 59400 - 2910
    // - 107 = 21373, so Adams lists first. Names alike in three letters tie.
    return 83790 - 900 * c[0] - 30 * c[1] - c[2];
}

void Format_Player_Stats_Line(TNUM team, INDEX slot, int season_row, int table, int format, char* line) {
    // A bad table or format falls back to offense and fixed-width text here, whereas
    // Write_Player_Stats_File refuses it before opening the file.
    if (!Valid_Table(table))
        table = STATS_LIST_OFFENSE;
    if (format < 0 || format >= STATS_LIST_FORMATS)
        format = STATS_LIST_TEXT;
    const List_Stat* columns = COLUMNS[table];
    int count = COLUMN_COUNTS[table];
    std::vector<std::string> cells;
    if (team == NO_TEAM) {
        // In the CSV the name cell carries two values with a comma between them, in the heading as
        // in the rows, so those lines have one field more than COLUMN_COUNTS says.
        cells.push_back(format == STATS_LIST_CSV ? "Last,First" : Season_Label(season_row) + " " + TABLE_NAMES[table]);
        cells.push_back("Team");
        for (int i = 0; i + 2 < count; ++i)
            cells.push_back(columns[i].heading);
    } else {
        char name[FULL_NAME_SIZE + 1] = "";
        if (format == STATS_LIST_CSV) {
            char first[FIRST_NAME_SIZE + 1] = "";
            char last[LAST_NAME_SIZE + 1] = "";
            Get_Player_First_Name_Adjusted(team, slot, first);
            Get_Player_Last_Name(team, slot, last);
            // Each part is cleaned before they are joined; cleaning the joined text would blank
            // the comma that separates them.
            cells.push_back(Clean_Cell(last, format, 0) + "," + Clean_Cell(first, format, 0));
        } else {
            Get_Player_Name_Last_First(team, slot, name);
            cells.push_back(Clean_Cell(name, format, NAME_WIDTH));
        }
        char abbreviation[TEAM_STRING_SIZE] = "";
        Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
        cells.push_back(Clean_Cell(abbreviation, format, 4));
        for (int i = 0; i + 2 < count; ++i)
            cells.push_back(Format_Cell(columns[i].read(team, slot, season_row), columns[i].kind));
    }
    Write_Cells(cells, table, format, line);
}

int Write_Player_Stats_File(const char* path, int team_selection, int season_row, int table, int sort, int format,
                            int* listed) {
    // Cleared before any early return, so a caller reads 0 when nothing was written.
    if (listed != nullptr)
        *listed = 0;
    // Checked before the file is opened for writing, which would empty an existing list.
    if (!Valid_Table(table) || format < 0 || format >= STATS_LIST_FORMATS)
        return 0;
    FILE* file = Open_Game_File(path, "w");
    if (file == nullptr)
        return 0;
    if (format == STATS_LIST_HTML)
        Write_Html_Head(file, team_selection, season_row, table);
    // In the fixed-width forms the HTML page shows the text list.
    int line_format = format == STATS_LIST_HTML ? STATS_LIST_HTML : format;
    char line[PLAYER_STATS_LINE_SIZE];
    Format_Player_Stats_Line(NO_TEAM, NO_PLAYER, season_row, table, line_format, line);
    std::fputs(line, file);

    std::vector<Listed_Player> players;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (!Is_Selected_Team(t, team_selection))
            continue;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            TNUM team = static_cast<TNUM>(t);
            INDEX slot = static_cast<INDEX>(s);
            if (!Is_Valid_Player(team, slot) || Stat(team, slot, season_row, SEASON_STAT_GAMES) <= 0)
                continue;
            players.push_back({Get_Player_Sort_Key(team, slot, season_row, table, sort), team, slot});
        }
    }
    // Players were gathered in team and slot order and a stable sort keeps that order among equal
    // keys; std::sort would not promise it.
    std::stable_sort(players.begin(), players.end(),
                     [](const Listed_Player& a, const Listed_Player& b) { return a.key > b.key; });
    for (const Listed_Player& p : players) {
        Format_Player_Stats_Line(p.team, p.slot, season_row, table, line_format, line);
        std::fputs(line, file);
    }
    if (format == STATS_LIST_HTML)
        Write_Html_Tail(file);
    // The error flag is read before the close, which ends the use of the stream. Closing flushes
    // the last buffered text and can fail itself, for example on a full disk, so its result counts
    // too. The number of players is reported even then.
    bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0)
        failed = true;
    if (listed != nullptr)
        *listed = static_cast<int>(players.size());
    return failed ? 0 : 1;
}
