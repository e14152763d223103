// The end-of-season text reports. Each file is deleted and then written a line at a time.
// An award goes to the best-scoring player of the slot's position not yet named in his
// conference, the first of equal scores in team and slot order; a slot nobody is left for
// repeats the slot before it.
// The award slots follow the depth-chart slots of a default line-up (no team asked: the
// first offensive set and the 4-3 front): QB RB FB TE WR WR T G C G T, DE DT DT DE LB LB
// LB CB CB S S, then K and P.
#include "reports/season_reports.h"

#include <climits>
#include <cstdio>
#include <string>

#include <strings.h>

#include "frontoffice/depth_chart.h"
#include "frontoffice/team_finance_model.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/recomputations.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/standings.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/team_finances.h"
#include "league/text_tables.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "players/player_value.h"
#include "season/standings_stats.h"

namespace {
// Eleven offensive and eleven defensive line-up slots, 0..10 and 11..21, with the kicker at 22 and
// the punter at 23. The blank lines at 0, 11 and 22 and the division by 11 in Award_Slot_Position
// rest on this layout.
constexpr int AWARD_SLOTS = 24;
constexpr int LINE_SIZE = 256;
// Statistic numbers passed to Format_Team_Standings_Stat for the last four columns of the
// standings.
constexpr int STANDINGS_POINTS_FOR = 7;
constexpr int STANDINGS_POINTS_AGAINST = 8;
constexpr int STANDINGS_YARDS = 24;
constexpr int STANDINGS_MARGIN = 17;
// Indexes for Get_Team_Financial_Stat, used by the money report's last two columns.
constexpr int FINANCE_HOME_ATTENDANCE = 92;
constexpr int FINANCE_ROAD_ATTENDANCE = 93;

int Season_Year() {
    return Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
}

// The format must hold a single integer conversion, which receives the year's last two digits:
// 2005 gives 05. The second remainder keeps the number in 0..99 even for a negative year, -1
// becoming 99. Seasons a hundred years apart share a file name.
std::string Report_Path(const char* format) {
    char path[64];
    Format_String_Bounded(path, sizeof path, format, ((Season_Year() % 100) + 100) % 100);
    return path;
}

// A fresh report file: the old one deleted, the folder made.
void Start_Report(const std::string& path) {
    Create_Game_Folder("Output");
    // The writers append line by line, so without this deletion a second run for the same year
    // would land behind the first one's text.
    Delete_Game_File(path.c_str());
}

// Works in place on the first byte, and on a..z alone; an empty text, or one that starts with
// another character, stays as it is.
void Capitalize(char* text) {
    if (text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

std::string Conference_Name(int conference) {
    char name[CONFERENCE_NAME_SIZE + 1] = "";
    Get_League_Name(conference, name);
    Capitalize(name);
    return name;
}

const char* Position_Abbreviation(int position) {
    // The range check comes before the string table is indexed, so a stray position number yields
    // an empty text and not some other table entry.
    if (position >= 0 && position < NUMBER_OF_POSITIONS)
        return Get_String_Table_Text(STRING_POSITION_ABBREVIATIONS + position);
    return position == POS_ANY ? "Any" : "";
}

// The quotient picks the unit and the remainder the place in it: slot 13 is unit 1, place 2, a DT;
// slots 22 and 23 are places 0 and 1 of unit 2. The -1 stands for no team, so the positions do not
// depend on any team's own formation.
int Award_Slot_Position(int slot) {
    return Get_Unit_Slot_Position(-1, slot / 11, slot % 11);
}

long long Award_Score(TNUM team, INDEX slot) {
    int position = Get_Player_Vital_Stat(team, slot, VITAL_POSITION);
    // The two return values are added in 64 bits and then clamped, because the bonus function
    // takes an int and the plain sum could overflow. For a WR with 90 and 30 the sum is 120 and
    // the bonus added to his worth is 70.
    long long s = static_cast<long long>(Get_Player_Stat(team, slot, SEASON_CURRENT, ESTIMATE_KICK_RETURN_VALUE)) +
                  Get_Player_Stat(team, slot, SEASON_CURRENT, ESTIMATE_PUNT_RETURN_VALUE);
    s = s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : s;
    return static_cast<long long>(Get_Player_Stat_Worth(team, slot, SEASON_CURRENT)) +
           Get_Award_Return_Bonus(position, static_cast<int>(s));
}

// The defaults mean "nobody"; a slot still at NO_PLAYER after the search is how an unfilled award
// is recognised.
struct Award_Winner {
    TNUM team = NO_TEAM;
    INDEX slot = NO_PLAYER;
};

void Write_Conference_Awards(const std::string& path, int conference, int year) {
    std::string heading = Conference_Name(conference) + " (" + std::to_string(year) + "): AWARD WINNERS";
    Append_Line_To_File(path.c_str(), heading.c_str());
    // This step and the 2 for each of the 24 slots make 50 a conference, against the 100 the
    // window is opened with.
    Step_Progress_Window(2);
    Award_Winner winners[AWARD_SLOTS];
    Award_Winner previous;
    for (int g = 0; g < AWARD_SLOTS; ++g) {
        if (g == 0 || g == 11 || g == 22)
            Append_Line_To_File(path.c_str(), "");
        int position = Award_Slot_Position(g);
        // Starting from the lowest value lets a player with a negative score win when nobody at
        // his position did better.
        long long best = LLONG_MIN;
        Award_Winner winner;
        for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
            // Division numbers run in blocks of four per conference: 0..3 belong to conference 0,
            // 4..7 to conference 1.
            if (!Is_Active_Team(t) || Get_Team_Stat(t, TEAM_DIVISION) / 4 != conference)
                continue;
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
                TNUM team = static_cast<TNUM>(t);
                INDEX slot = static_cast<INDEX>(s);
                if (!Is_Valid_Player(team, slot) || Get_Player_Vital_Stat(team, slot, VITAL_POSITION) != position)
                    continue;
                // A player already named for an earlier slot is not named again.
                bool chosen = false;
                // Positions recur among the slots, so the search for the second WR must pass over
                // the first one; entries before g are already filled.
                for (int k = 0; k < g; ++k)
                    chosen = chosen || (winners[k].team == team && winners[k].slot == slot);
                if (chosen)
                    continue;
                long long score = Award_Score(team, slot);
                // The strict comparison keeps the earlier player on a tie; with >= the last one
                // would win.
                if (score > best) {
                    best = score;
                    winner = {team, slot};
                }
            }
        }
        // A slot nobody plays repeats the slot before it.
        if (winner.slot == NO_PLAYER)
            winner = previous;
        winners[g] = winner;
        // A repeated winner is carried on too, so several unfilled slots in a row show the same
        // player: with two LBs in the conference, the third LB line names the second again. If
        // slot 0 finds nobody, the pair stays "nobody" and the name is left empty.
        previous = winner;
        char name[80] = "";
        Format_Player_Name_And_Team(winner.team, winner.slot, name);
        char line[LINE_SIZE];
        Format_String_Bounded(line, sizeof line, "  %2s: %s", Position_Abbreviation(position), name);
        Append_Line_To_File(path.c_str(), line);
        Step_Progress_Window(2);
    }
    Append_Line_To_File(path.c_str(), "");
}

// Tenths of millions of a non-negative amount in units (1 for dollars, 1000 for thousands).
void Millions(long long amount, long long units_per_million, int* whole, int* tenth) {
    // A negative amount shows as 0.0. Others are cut, not rounded: 12,345,678 dollars gives 12 and
    // 345,678 / 100,000 = 3, so 12.3; a payroll of 87,650 thousands gives 87.6.
    if (amount < 0)
        amount = 0;
    *whole = static_cast<int>(amount / units_per_million);
    *tenth = static_cast<int>((amount % units_per_million) / (units_per_million / 10));
}

// A team's name in the playoff results: the nickname, or the home when the nickname is
// the placeholder "Football Team".
std::string Playoff_Team_Name(int team) {
    if (team < 0 || team > 37)
        return "";
    char nickname[TEAM_STRING_SIZE] = "";
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    if (strcasecmp(nickname, "Football Team") == 0) {
        char home[TEAM_STRING_SIZE] = "";
        Get_Team_String(home, team, TEAM_LOCATION);
        return home;
    }
    return nickname;
}

// The playoff table is read as 15 games of two neighbouring entries, the even one first. Games
// start at entry 0 for the first round, 16 for the second, 24 for the third and 28 for the final,
// and headings are written there when the league's structure calls for them, whether or not the
// games have a result.
void Write_Playoff_Results(const std::string& path, int year) {
    int max_divisions = Get_Max_League_Divisions();
    for (int first = 0; first < 30; first += 2) {
        const char* heading = nullptr;
        if ((first == 0 || first == 16) && max_divisions == 3)
            heading = first == 0 ? "WILD CARD GAMES" : "DIVISION PLAYOFFS";
        if (first == 24 && max_divisions >= 2)
            heading = year < 1970 ? "LEAGUE CHAMPIONSHIPS" : "CONFERENCE CHAMPIONSHIPS";
        if (first == 28 && Get_Number_Of_Leagues() >= 2)
            heading = "SUPER BOWL";
        if (heading != nullptr) {
            Append_Line_To_File(path.c_str(), "");
            Append_Line_To_File(path.c_str(), heading);
        }
        // Equal scores mean there is no winner to report, which also passes over a pair still at
        // 0-0.
        int a = Get_Playoff_Score(first), b = Get_Playoff_Score(first + 1);
        if (a == b)
            continue;
        // These are table entries, not team numbers: scores of 17 and 24 at entries 4 and 5 make 5
        // the winner, and the line ends in 24-17.
        int winner = a > b ? first : first + 1;
        int loser = a > b ? first + 1 : first;
        char line[LINE_SIZE];
        // The temporary strings behind c_str() live until the end of this statement, long enough
        // for the call; the pointers must not be kept beyond it.
        Format_String_Bounded(line, sizeof line, " %s defeat %s, %d-%d",
                              Playoff_Team_Name(Get_Playoff_Team(winner)).c_str(),
                              Playoff_Team_Name(Get_Playoff_Team(loser)).c_str(), Get_Playoff_Score(winner),
                              Get_Playoff_Score(loser));
        Append_Line_To_File(path.c_str(), line);
    }
}
}  // namespace

std::string Get_Awards_Report_Path() {
    return Report_Path("Output/Awards%02d.txt");
}

std::string Get_Money_Report_Path() {
    return Report_Path("Output/Money-%02d.txt");
}

std::string Get_Standings_Report_Path() {
    return Report_Path("Output/Stndng%02d.txt");
}

void Format_Player_Name_And_Team(TNUM team, INDEX slot, char* out) {
    // Cleared before the check, so a caller can print the buffer even when there is no such
    // player.
    out[0] = '\0';
    if (!Is_Valid_Player(team, slot))
        return;
    char name[FULL_NAME_SIZE + 1] = "";
    char abbreviation[TEAM_STRING_SIZE] = "";
    Get_Player_Full_Name(team, slot, name);
    Get_Team_String(abbreviation, team, TEAM_ABBREVIATION);
    // The 80 is a fixed promise about the caller's buffer, whose real size is not known here; a
    // longer text must not be allowed without enlarging those buffers.
    Format_String_Bounded(out, 80, "%s (%s)", name, abbreviation);
}

int Get_Award_Return_Bonus(int position, int s) {
    switch (position) {
    case POS_RB: case POS_FB: case POS_TE: case POS_WR: case POS_CB: case POS_S:
        // The two rules meet at 100, so the bonus does not jump: 100 gives 50, 101 gives 51, 150
        // gives 100. A negative sum takes points away, -7 giving -3.
        return s <= 100 ? s / 2 : s - 50;
    default:
        return 0;
    }
}

void Write_Awards_Report() {
    if (Get_User_Preference(PREFERENCE_AWARDS_REPORT) == 0)
        return;
    std::string path = Get_Awards_Report_Path();
    Start_Report(path);
    // A progress window some longer work already shows stays its own.
    bool opened = Open_Progress_Window("Creating Output/Awards.txt...", 100) != 0;
    int year = Season_Year();
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference)
        Write_Conference_Awards(path, conference, year);
    // Closed only if this call opened it; otherwise the longer work would lose its window halfway.
    if (opened)
        Close_Progress_Window();
    Pump_Messages();
}

void Write_Money_Report() {
    // The awards preference switches this report as well.
    if (Get_User_Preference(PREFERENCE_AWARDS_REPORT) == 0)
        return;
    std::string path = Get_Money_Report_Path();
    Start_Report(path);
    Append_Line_To_File(path.c_str(), "");
    Append_Line_To_File(path.c_str(), "                                             TICKETS        ATTENDANCE");
    // "End Of " and the year padded to 18 fill 25 characters, the width of the team name in the
    // rows below; change one and the other must follow.
    Append_Formatted_Line(path.c_str(), "End Of %-18d  Cash  Payroll  Price  Revenue   Home    Road", Season_Year());
    for (int team = 0; team < MAX_LEAGUE_TEAMS; ++team) {
        if (!Is_Active_Team(team))
            continue;
        char name[TEXT_BUFFER_SIZE] = "";
        Get_Team_Full_Name(team, name);
        if (Is_Human_Team(team) && Get_User_Preference(PREFERENCE_ALL_COMPUTER_RUN) == 0)
            Capitalize(name);
        int cash, cash_tenth, payroll, payroll_tenth, revenue, revenue_tenth;
        Millions(Get_Team_Financial_Stat(team, FINANCE_CASH), 1000000, &cash, &cash_tenth);
        // Payroll is kept in thousands, unlike cash and gate, hence the smaller divisor.
        Millions(Get_Team_Financial_Stat(team, FINANCE_PAYROLL), 1000, &payroll, &payroll_tenth);
        Millions(Get_Team_Financial_Stat(team, FINANCE_SEASON_GATE), 1000000, &revenue, &revenue_tenth);
        char home[32], road[32];
        Format_Number_With_Commas(Get_Team_Financial_Stat(team, FINANCE_HOME_ATTENDANCE), home);
        Format_Number_With_Commas(Get_Team_Financial_Stat(team, FINANCE_ROAD_ATTENDANCE), road);
        // The ticket price is divided by 100 and the rest dropped, so 4550 prints as $45.
        Append_Formatted_Line(path.c_str(), "%-25s %3d.%01dM %3d.%01dM    $%2d   %3d.%01dM   %6s  %6s", name, cash,
                              cash_tenth, payroll, payroll_tenth, Get_Team_Financial_Stat(team, FINANCE_TICKET_PRICE) / 100,
                              revenue, revenue_tenth, home, road);
    }
}

void Write_Standings_Report() {
    if (Get_User_Preference(PREFERENCE_STANDINGS_REPORT) == 0)
        return;
    std::string path = Get_Standings_Report_Path();
    Start_Report(path);
    int year = Season_Year();
    // Shared by the heading and the team rows so that their columns line up. It takes nine
    // strings, which is why the figures are formatted as text first.
    const char* const ROW_FORMAT = " %-20s %3s %3s %3s %5s %5s %5s %5s %5s";
    for (int conference = 0; conference < Get_Number_Of_Leagues(); ++conference) {
        Append_Line_To_File(path.c_str(), "");
        Append_Formatted_Line(path.c_str(), "%s (%d)", Conference_Name(conference).c_str(), year);
        Append_Line_To_File(path.c_str(), "");
        int divisions = Count_League_Divisions(conference);
        // A conference's divisions start at four times its number, and unused numbers are left
        // out: conference 1 with three divisions visits 4, 5 and 6.
        for (int d = 4 * conference; d < 4 * conference + divisions && d < NUMBER_OF_DIVISIONS; ++d) {
            char division[DIVISION_NAME_SIZE + 1] = "";
            Get_Division_Name(d, division);
            Capitalize(division);
            Append_Formatted_Line(path.c_str(), ROW_FORMAT, division, "W", "L", "T", "PCT", "PF", "PA", "Yds", "+/-");
            for (int row = 0; row < DIVISION_PLACES; ++row) {
                char cell[5][TEXT_BUFFER_SIZE];
                bool filled = true;
                // Columns 0..4 are the team, W, L, T and PCT. Filling stops at the first cell that
                // cannot be given, and the row is then dropped before its unset cells are read.
                for (int column = 0; column < 5 && filled; ++column)
                    filled = Format_Standings_Cell(d, row, column, cell[column], TEXT_BUFFER_SIZE) != 0;
                // The first unfilled row ends the division, so teams are expected from the top
                // without gaps.
                if (!filled)
                    break;
                int team = Get_Division_Row_Team(d, row);
                char stat[4][TEXT_BUFFER_SIZE];
                // The order must match the headings PF, PA, Yds and +/-.
                const int kinds[4] = {STANDINGS_POINTS_FOR, STANDINGS_POINTS_AGAINST, STANDINGS_YARDS,
                                      STANDINGS_MARGIN};
                for (int k = 0; k < 4; ++k)
                    Format_Team_Standings_Stat(team, kinds[k], stat[k], TEXT_BUFFER_SIZE);
                Append_Formatted_Line(path.c_str(), ROW_FORMAT, cell[0], cell[1], cell[2], cell[3], cell[4], stat[0],
                                      stat[1], stat[2], stat[3]);
            }
            Append_Line_To_File(path.c_str(), "");
        }
    }
    // Comes after the last division because lines go to the file in the order they are appended.
    Write_Playoff_Results(path, year);
    Append_Line_To_File(path.c_str(), "");
}
