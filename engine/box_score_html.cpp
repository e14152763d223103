// The box score's HTML tables, fragment by fragment. Every number comes from the game
// record: the team tables from the per-side statistics and totals, the player rows from
// the game lines and from the recorded plays, which are walked once per side (the yards
// of carries lost at the handoff, which their plays do not keep, from the game lines and
// the side's rushing total), so that the players' lines add up to their side's. Averages
// and percentages are in tenths or whole percent, 0 when there is nothing to divide by.
#include "engine/box_score_html.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/game_clock.h"
#include "engine/game_driver.h"
#include "engine/html_text.h"
#include "engine/play_texts.h"
#include "engine/stat_crediting.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/random.h"
#include "league/season_stats.h"
#include "league/team.h"
#include "league/text_utils.h"

namespace {
constexpr int MODE_OFFENSE = 0;
constexpr int MODE_DEFENSE = 2;
constexpr int CELL_SIZE = 32;

// The statistics of one side as the tables name them.
int B(const GAME_STRUCTURE* game, int side, int n) { return game->team_game_stats[side][n]; }
int T(const GAME_STRUCTURE* game, int side, int n) { return game->team_game_totals[side][n]; }

TNUM Side_Team(const GAME_STRUCTURE* game, int side) { return side == 0 ? game->visitor : game->home; }

void Get_Abbreviation(const GAME_STRUCTURE* game, int side, char* out) {
    out[0] = '\0';
    TNUM team = Side_Team(game, side);
    if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        Get_Team_String(out, team, TEAM_ABBREVIATION);
}

// Tenths print as whole and tenth with the sign on the whole part only, so -5 tenths
// read "0.5": the way these tables have always shown them.
void Format_Tenths(char* out, int tenths) {
    std::snprintf(out, CELL_SIZE, "%d.%01d", tenths / 10, std::abs(tenths % 10));
}

void Format_Count(char* out, int value) {
    std::snprintf(out, CELL_SIZE, "%d", value);
}

int Play_Side(const GAME_PLAY& play) { return Get_Play_Home_Bit(&play); }
int Play_Result(const GAME_PLAY& play) { return Get_Play_Result(play.result_word); }

int Recorded_Play_Count(const GAME_STRUCTURE* game) {
    return std::clamp<int>(game->play_count, 0, MAX_RECORDED_PLAYS);
}

// A player's offensive line of the game, gathered from the recorded plays of his side.
struct OFFENSE_LINE {
    int completions = 0, passing_yards = 0, passing_touchdowns = 0;
    int rushes = 0, rushing_yards = 0, rushing_touchdowns = 0, fumbles = 0;
    int receptions = 0, receiving_yards = 0, receiving_touchdowns = 0;
};

struct DEFENSE_LINE {
    int passes_defensed = 0, fumbles_recovered = 0;
};

// The side's roster slots in identifier order, so each play finds its two players
// without a walk of the roster.
struct SIDE_ROSTER {
    TNUM team;
    int size;
    int ids[PLAYERS_PER_TEAM];
    int order[PLAYERS_PER_TEAM];

    int Find(int player_id) const {
        int low = 0, high = size;
        while (low < high) {
            int middle = (low + high) / 2;
            if (ids[order[middle]] < player_id)
                low = middle + 1;
            else
                high = middle;
        }
        // The first slot of an identifier wins, as a walk of the roster would find it.
        return low < size && ids[order[low]] == player_id ? order[low] : -1;
    }
};

void Load_Side_Roster(const GAME_STRUCTURE* game, int side, SIDE_ROSTER* roster) {
    roster->team = Side_Team(game, side);
    roster->size = std::clamp(Get_Number_Of_Players(roster->team), 0, PLAYERS_PER_TEAM);
    for (int slot = 0; slot < roster->size; ++slot) {
        roster->ids[slot] = Get_Player_ID(roster->team, static_cast<INDEX>(slot));
        roster->order[slot] = slot;
    }
    std::stable_sort(roster->order, roster->order + roster->size,
                     [roster](int a, int b) { return roster->ids[a] < roster->ids[b]; });
}

// What a recorded play of the side gives its players' offensive lines.
enum class PLAY_KIND { OTHER, CARRY, CATCH, UNSURE_CATCH, LOST_FUMBLE, SACK_FUMBLE };

bool Is_Passer(TNUM team, int slot) {
    return Get_Player_Vital_Stat(team, static_cast<INDEX>(slot), VITAL_POSITION) == POS_QB;
}

PLAY_KIND Get_Play_Kind(const GAME_PLAY& play, const SIDE_ROSTER& roster) {
    int result = Play_Result(play);
    switch (result) {
    case RESULT_COMPLETE:
    case RESULT_TOUCHDOWN_PASS: return PLAY_KIND::CATCH;
    case RESULT_RUN_LEFT:
    case RESULT_RUN_MIDDLE:
    case RESULT_RUN_RIGHT:
    case RESULT_TOUCHDOWN_RUN: return PLAY_KIND::CARRY;
    case RESULT_SAFETY:
        // The second player tells what ended in the end zone: the passer when a catch
        // did, the sacker when a sack did (no rush: a sack counts against the passing),
        // nobody on a run or a kneel-down.
        if (roster.Find(play.player2) >= 0)
            return PLAY_KIND::CATCH;
        return play.player2 == -1 ? PLAY_KIND::CARRY : PLAY_KIND::OTHER;
    case RESULT_TWO_POINT_GOOD:
    case RESULT_TWO_POINT_FAILED: {
        // A try counts as the snap it was. A run names its carrier alone; a pass the
        // receiver and the passer, caught or not (a catch short of the line keeps its
        // yards, an incompletion none); a sack the passer and the sacker; a pass picked
        // off or knocked down the defender and the receiver; a sack fumble the recoverer
        // and the passer.
        if (play.player2 == -1)
            return play.player1 != -1 ? PLAY_KIND::CARRY : PLAY_KIND::OTHER;
        int p1 = roster.Find(play.player1);
        int p2 = roster.Find(play.player2);
        if (p1 >= 0 && p2 >= 0)
            return result == RESULT_TWO_POINT_GOOD || play.yards1 != 0 ? PLAY_KIND::CATCH : PLAY_KIND::UNSURE_CATCH;
        if (p1 < 0 && p2 >= 0 && Is_Passer(roster.team, p2))
            return PLAY_KIND::SACK_FUMBLE;
        return PLAY_KIND::OTHER;
    }
    case RESULT_FUMBLE_LOST:
    case RESULT_FUMBLE_TOUCHDOWN: return PLAY_KIND::LOST_FUMBLE;
    case RESULT_SACK_FUMBLE_LOST: return PLAY_KIND::SACK_FUMBLE;
    default: return PLAY_KIND::OTHER;
    }
}

// A lost fumble of results 13 and 14, the roster slot of the player its play names second
// and the yards of the carry it ended, when the play keeps them; rank orders them by how
// surely they were carries.
struct LOST_FUMBLE {
    int slot, rank, yards;
};

// Result 13 is always a carry lost at the handoff or on a scramble. Result 14 is one run
// back for a touchdown, the carry's or a sack's, and only a sack names the passer second:
// one that names anybody else is a carry, and so is one that keeps a carry's yards (a
// sack keeps none; neither did any lost fumble of older games).
int Get_Lost_Fumble_Rank(const GAME_PLAY& play, TNUM team, int slot) {
    if (Play_Result(play) == RESULT_FUMBLE_LOST || play.yards2 != 0)
        return 0;
    return Is_Passer(team, slot) ? 2 : 1;
}

// Lost fumbles of carries: their plays name the carrier second and keep the carry's yards
// apart (older games kept none); the yards are in the side's rushing total and, but for a
// quarterback's (his line holds his passing), in the carrier's game line. A lost fumble is
// taken for a carry only while the side's total holds carries that its other plays leave
// over, the surest first: a passer's fumble run back for a touchdown may have been a sack's.
void Add_Fumbled_Carries(const GAME_STRUCTURE* game, int side, const LOST_FUMBLE* fumbles, int fumble_count,
                         int carries_left, int yards_left, OFFENSE_LINE* lines) {
    int carriers[MAX_RECORDED_PLAYS];
    int carrier_count = 0;
    for (int rank = 0; rank < 3; ++rank)
        for (int n = 0; n < fumble_count && carries_left > 0; ++n) {
            if (fumbles[n].rank != rank)
                continue;
            --carries_left;
            OFFENSE_LINE& line = lines[fumbles[n].slot];
            ++line.rushes;
            line.rushing_yards += fumbles[n].yards;
            yards_left -= fumbles[n].yards;
            carriers[carrier_count++] = fumbles[n].slot;
        }
    // A carrier whose game line holds all his carries gets the yards it holds beyond his
    // recorded runs. The others' yards are what the side's total leaves over (none once the
    // plays keep their carries' yards); the first of them takes it all, so that the lines
    // still add up when two passers of an older game lost one.
    bool done[PLAYERS_PER_TEAM] = {};
    int without_line = -1;
    for (int k = 0; k < carrier_count; ++k) {
        int slot = carriers[k];
        if (done[slot])
            continue;
        done[slot] = true;
        OFFENSE_LINE& line = lines[slot];
        int line_carries = Get_Game_Player_Stat(game, side, slot, CATEGORY_SKILL, 0);
        if (line_carries > 0 && line_carries == line.rushes) {
            int yards = Get_Game_Player_Stat(game, side, slot, CATEGORY_SKILL, 1) - line.rushing_yards;
            line.rushing_yards += yards;
            yards_left -= yards;
        } else if (without_line < 0) {
            without_line = slot;
        }
    }
    if (without_line >= 0)
        lines[without_line].rushing_yards += yards_left;
}

void Tally_Offense(const GAME_STRUCTURE* game, int side, const SIDE_ROSTER& roster, OFFENSE_LINE* lines) {
    // The side's rushing total counts every carry; what its recorded runs leave over
    // belongs to its lost fumbles.
    int carries_left = T(game, side, GAME_TOTAL_RUSHES);
    int yards_left = T(game, side, GAME_TOTAL_RUSHING_YARDS);
    LOST_FUMBLE fumbles[MAX_RECORDED_PLAYS];
    int fumble_count = 0;
    int unsure_catches[MAX_RECORDED_PLAYS];
    int unsure_count = 0;
    int plays = Recorded_Play_Count(game);
    for (int n = 0; n < plays; ++n) {
        const GAME_PLAY& play = game->plays[n];
        if (Play_Side(play) != side)
            continue;
        int result = Play_Result(play);
        PLAY_KIND kind = Get_Play_Kind(play, roster);
        int p1 = roster.Find(play.player1);
        int p2 = roster.Find(play.player2);
        if (kind == PLAY_KIND::CARRY) {
            --carries_left;
            yards_left -= play.yards1;
        }
        if (kind == PLAY_KIND::UNSURE_CATCH)
            unsure_catches[unsure_count++] = n;
        if (p2 >= 0) {
            OFFENSE_LINE& line = lines[p2];
            if (kind == PLAY_KIND::CATCH) {
                ++line.completions;
                line.passing_yards += play.yards1;
            }
            if (result == RESULT_TOUCHDOWN_PASS)
                ++line.passing_touchdowns;
            if (kind == PLAY_KIND::LOST_FUMBLE || kind == PLAY_KIND::SACK_FUMBLE)
                ++line.fumbles;
            if (kind == PLAY_KIND::LOST_FUMBLE)
                fumbles[fumble_count++] = LOST_FUMBLE{p2, Get_Lost_Fumble_Rank(play, roster.team, p2), play.yards2};
        }
        if (p1 < 0)
            continue;
        OFFENSE_LINE& line = lines[p1];
        if (kind == PLAY_KIND::CARRY) {
            ++line.rushes;
            line.rushing_yards += play.yards1;
        }
        if (result == RESULT_TOUCHDOWN_RUN)
            ++line.rushing_touchdowns;
        if (kind == PLAY_KIND::CATCH) {
            ++line.receptions;
            line.receiving_yards += play.yards1;
            if (result == RESULT_TOUCHDOWN_PASS)
                ++line.receiving_touchdowns;
        }
    }
    // A record that ran out of room leaves out snaps that the totals count, so what they
    // leave over tells nothing: its lost fumbles stay out of the rushing lines, and its
    // tries of no gain are taken for incompletions.
    if (plays >= MAX_RECORDED_PLAYS)
        carries_left = yards_left = unsure_count = 0;
    Add_Fumbled_Carries(game, side, fumbles, fumble_count, carries_left, yards_left, lines);
    // A try thrown for no gain was caught while the passer's game line holds completions
    // that his other plays leave over.
    for (int k = 0; k < unsure_count; ++k) {
        const GAME_PLAY& play = game->plays[unsure_catches[k]];
        int receiver = roster.Find(play.player1);
        int passer = roster.Find(play.player2);
        if (Get_Game_Player_Stat(game, side, passer, CATEGORY_PASSER, 1) > lines[passer].completions) {
            ++lines[passer].completions;
            ++lines[receiver].receptions;
        }
    }
}

void Tally_Defense(const GAME_STRUCTURE* game, int side, const SIDE_ROSTER& roster, DEFENSE_LINE* lines) {
    int interceptions[PLAYERS_PER_TEAM] = {};
    int tries[MAX_RECORDED_PLAYS];
    int try_count = 0;
    int plays = Recorded_Play_Count(game);
    for (int n = 0; n < plays; ++n) {
        const GAME_PLAY& play = game->plays[n];
        int p1 = roster.Find(play.player1);
        if (p1 < 0 || Play_Side(play) == side)
            continue;
        int result = Play_Result(play);
        if (result == RESULT_KNOCKED_DOWN)
            ++lines[p1].passes_defensed;
        // A sack fumble names its recoverer first, as a lost carry does.
        if (result == RESULT_FUMBLE_LOST || result == RESULT_FUMBLE_TOUCHDOWN || result == RESULT_SACK_FUMBLE_LOST)
            ++lines[p1].fumbles_recovered;
        if (result == RESULT_INTERCEPTED || result == RESULT_INTERCEPTION_TOUCHDOWN)
            ++interceptions[p1];
        if (result == RESULT_TWO_POINT_GOOD || result == RESULT_TWO_POINT_FAILED)
            tries[try_count++] = n;
    }
    if (try_count == 0)
        return;
    // A try that names a defender first was a sack fumble he fell on when it names the
    // passer second; else a pass he picked off, while his game line holds interceptions
    // that his other plays leave over, or one he knocked down.
    SIDE_ROSTER offense;
    Load_Side_Roster(game, 1 - side, &offense);
    for (int k = 0; k < try_count; ++k) {
        const GAME_PLAY& play = game->plays[tries[k]];
        int p1 = roster.Find(play.player1);
        int p2 = offense.Find(play.player2);
        if (p2 >= 0 && Is_Passer(offense.team, p2))
            ++lines[p1].fumbles_recovered;
        else if (plays < MAX_RECORDED_PLAYS &&
                 Get_Game_Player_Stat(game, side, p1, CATEGORY_DEFENDER, 1) > interceptions[p1])
            ++interceptions[p1];
        else
            ++lines[p1].passes_defensed;
    }
}

// The box writer of one operation: the buffer's length is read once and then followed
// fragment by fragment, so a long table does not measure the buffer again and again.
class Box_Writer {
public:
    Box_Writer() : buffer_(Get_Box_Score_Buffer()) {
        buffer_[BOX_SCORE_BUFFER_SIZE - 1] = '\0';
        length_ = static_cast<int>(std::strlen(buffer_));
    }
    void Append(const char* format, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, format);
        Append_Formatted(format, args);
        va_end(args);
    }
    void Append_Formatted(const char* format, va_list args) {
        int at = std::min(length_, BOX_SCORE_APPEND_LIMIT);
        int room = BOX_SCORE_BUFFER_SIZE - at;
        int written = Format_Text_V(buffer_ + at, static_cast<size_t>(room), format, args);
        if (written < 0) {
            buffer_[at] = '\0';
            written = 0;
        }
        length_ = at + std::min(written, room - 1);
    }
    // One fragment of texts put one after another, as Append("%s%s...") would write them.
    void Append_Parts(std::initializer_list<std::string_view> parts) {
        int at = std::min(length_, BOX_SCORE_APPEND_LIMIT);
        size_t room = static_cast<size_t>(BOX_SCORE_BUFFER_SIZE - 1 - at);
        size_t n = 0;
        for (std::string_view part : parts) {
            size_t kept = std::min(part.size(), room - n);
            std::memcpy(buffer_ + at + n, part.data(), kept);
            n += kept;
        }
        buffer_[at + n] = '\0';
        length_ = at + static_cast<int>(n);
    }

private:
    char* buffer_;
    int length_;
};

const char* Row_Opener(int row) {
    return row % 2 == 0 ? "<TR class=none>" : "<TR class=highlight>";
}

void Append_Table_Start(Box_Writer& out, const char* header_class) {
    out.Append("<TABLE class=table1 cellSpacing=0 cellPadding=0 align=\"center\" width=970><TBODY><TR class=%s>\n",
               header_class);
}

void Append_Team_Stat_Row(Box_Writer& out, const GAME_STRUCTURE* game, int row, const char* label) {
    out.Append("%s", Row_Opener(row));
    out.Append("<TD class=lml>%s</TD>\n", label);
    for (int s = 0; s < 2; ++s) {
        int other = 1 - s;
        switch (row) {
        case 0: out.Append("<TD class=lmc>%d (%d First Downs)</TD>", B(game, s, 0), T(game, s, 4)); break;
        case 1: {
            int average = Round_Mul_Div(T(game, s, 6), 10, T(game, s, 5));
            out.Append("<TD class=lmc>%d for %d yards (%d.%01d avg)</TD>", T(game, s, 5), T(game, s, 6), average / 10,
                       std::abs(average % 10));
            break;
        }
        case 2: {
            out.Append("<TD class=lmc>%d-for-%d (%d%%)", T(game, s, 8), T(game, s, 7),
                       Round_Mul_Div(T(game, s, 8), 100, T(game, s, 7)));
            int touchdowns = Count_Side_Plays(game, s, RESULT_TOUCHDOWN_PASS, nullptr);
            int interceptions = Count_Side_Plays(game, s, RESULT_INTERCEPTED, nullptr) +
                                Count_Side_Plays(game, s, RESULT_INTERCEPTION_TOUCHDOWN, nullptr);
            if (touchdowns != 0)
                out.Append(", %d TD", touchdowns);
            if (interceptions != 0)
                out.Append(", %d INT", interceptions);
            out.Append("</TD>");
            break;
        }
        case 3: {
            int per_play = Round_Mul_Div(T(game, s, 9), 10, T(game, s, 7));
            out.Append("<TD class=lmc>%d yards (%d.%01d per play)</TD>", T(game, s, 9), per_play / 10,
                       std::abs(per_play % 10));
            break;
        }
        case 4:
            out.Append("<TD class=lmc>%d time%s for %d yards</TD>", T(game, other, 11), T(game, other, 11) == 1 ? "" : "s",
                       T(game, other, 0));
            break;
        case 5: out.Append("<TD class=lmc>%d</TD>", T(game, s, 10)); break;
        case 6: out.Append("<TD class=lmc>%d (%d lost)</TD>", B(game, s, 7), B(game, s, 8)); break;
        case 7:
            out.Append("<TD class=lmc>%d %s for %d yards</TD>", T(game, s, 12), T(game, s, 12) == 1 ? "penalty" : "penalties",
                       T(game, s, 13));
            break;
        case 8: {
            int average = Round_Mul_Div(T(game, s, 1), 10, B(game, s, 6));
            out.Append("<TD class=lmc>%d punt%s for %d yards (%d.%01d avg)</TD>", B(game, s, 6), B(game, s, 6) == 1 ? "" : "s",
                       T(game, s, 1), average / 10, std::abs(average % 10));
            break;
        }
        case 9:
        case 10: {
            int returns = B(game, s, row == 9 ? 4 : 5);
            int yards = T(game, s, row == 9 ? 2 : 3);
            int average = Round_Mul_Div(yards, 10, returns);
            out.Append("<TD class=lmc>%d return%s for %d yards (%d.%01d avg)</TD>", returns, returns == 1 ? "" : "s", yards,
                       average / 10, std::abs(average % 10));
            break;
        }
        case 11: {
            char made[TEXT_BUFFER_SIZE];
            char missed[TEXT_BUFFER_SIZE];
            int good = Count_Side_Plays(game, s, RESULT_FIELD_GOAL_GOOD, made);
            int wide = Count_Side_Plays(game, s, RESULT_FIELD_GOAL_MISSED, missed);
            out.Append("<TD class=lmc>%d Made%s, %d Missed%s</TD>", good, made, wide, missed);
            break;
        }
        case 12:
        case 13: {
            int tries = T(game, s, row == 12 ? 14 : 16);
            int made = T(game, s, row == 12 ? 15 : 17);
            out.Append("<TD class=lmc>%d for %d (%d%%)</TD>", made, tries, Round_Mul_Div(made, 100, tries));
            break;
        }
        case 14:
            out.Append("<TD class=lmc>%d for %d (%d FG, %d TD)</TD>", B(game, s, 2) + B(game, s, 3), B(game, s, 1),
                       B(game, s, 3), B(game, s, 2));
            break;
        case 15: out.Append("<TD class=lmc>%d:%02d</TD>", T(game, s, 18) / 60, T(game, s, 18) % 60); break;
        }
    }
    out.Append("</TR>");
}

const char* const TEAM_STAT_LABELS[16] = {
    "Plays From Scrimmage", "Rushing",   "Pass Plays",   "Passing",     "Sacked",     "Turnovers",
    "Fumbles",              "Penalties", "Punts",        "Punt Returns", "Kick Returns", "Field Goals",
    "Third Down",           "Fourth Down", "Red Zone",   "Time of Possession",
};

const char* Player_Row_Opener(int rows_written) {
    return rows_written % 2 == 0 ? "<TR class=\"highlight\">" : "<TR>";
}

void Append_Player_Name_Cells(Box_Writer& out, const GAME_STRUCTURE* game, int side, TNUM team, int slot) {
    char name[FULL_NAME_SIZE];
    char abbreviation[TEAM_STRING_SIZE];
    char position[8];
    Get_Player_Full_Name(team, static_cast<INDEX>(slot), name);
    Get_Abbreviation(game, side, abbreviation);
    Get_Player_Position_Name(position, team, static_cast<INDEX>(slot));
    out.Append("<TD class=lml>%s</TD>\n", Html_Text(name).c_str());
    out.Append("<TD class=lmc>%s</TD>", Html_Text(abbreviation).c_str());
    out.Append("<TD class=lmc>%s</TD>", Html_Text(position).c_str());
}

void Append_Offense_Side(Box_Writer& out, GAME_STRUCTURE* game, int side) {
    out.Append("<TABLE cellSpacing=0 cellPadding=0 border=0 align=\"center\" width=968><TBODY><TR class=header0>\n");
    out.Append("<TD width=\"282\" bgcolor=\"#FFFFFF\" class=ltc></TD>");
    out.Append("<TD width=\"271\" class=ltc>Passing</TD>");
    out.Append("<TD width=\"5\" bgcolor=\"#FFFFFF\" class=ltc></TD>");
    out.Append("<TD width=\"222\" bgcolor=\"#996699\" class=ltc>Rushing</TD>");
    out.Append("<TD width=\"5\" bgcolor=\"#FFFFFF\" class=ltc></TD>");
    out.Append("<TD width=\"178\" class=ltc>Receiving</TD>");
    out.Append("</TBODY></TABLE>\n");
    Append_Table_Start(out, "header1");
    out.Append("<TD width=\"188\" class=ltl></TD>\n");
    static const char* const COLUMNS[] = {"Team", "Pos", "Cmp", "Att", "Yds", "TD",  "Int", "Rtg", "Att",
                                          "Yds",  "Avg", "TD",  "Fum", "Rec", "Yds", "Avg", "TD"};
    constexpr int column_count = sizeof COLUMNS / sizeof COLUMNS[0];
    for (int c = 0; c < column_count; ++c)
        out.Append(c + 1 < column_count ? "<TD width=\"46\" class=ltc>%s</TD>" : "<TD width=\"46\" class=ltc>%s</TD></TR>",
                   COLUMNS[c]);

    BOX_SCORE_LINE lines[PLAYERS_PER_TEAM];
    int slots = Get_Box_Score_Lines(game, side, lines);
    TNUM team = Side_Team(game, side);
    int rows = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const int* f = lines[slot].figures;
        int attempts = f[BOX_PASS_ATTEMPTS];
        int rushes = f[BOX_RUSHES];
        int receptions = f[BOX_RECEPTIONS];
        int fumbles = f[BOX_FUMBLES_LOST];
        if (attempts <= 0 && rushes <= 0 && receptions <= 0 && fumbles <= 0)
            continue;
        char cells[17][CELL_SIZE] = {};
        if (attempts != 0) {
            Format_Count(cells[2], f[BOX_COMPLETIONS]);
            Format_Count(cells[3], attempts);
            Format_Count(cells[4], f[BOX_PASSING_YARDS]);
            Format_Count(cells[5], f[BOX_PASSING_TOUCHDOWNS]);
            Format_Count(cells[6], f[BOX_INTERCEPTIONS_THROWN]);
            Format_Tenths(cells[7], Compute_Passer_Rating(attempts, f[BOX_COMPLETIONS], f[BOX_PASSING_YARDS],
                                                          f[BOX_PASSING_TOUCHDOWNS], f[BOX_INTERCEPTIONS_THROWN]));
        }
        if (rushes != 0) {
            Format_Count(cells[8], rushes);
            Format_Count(cells[9], f[BOX_RUSHING_YARDS]);
            Format_Tenths(cells[10], Round_Mul_Div(f[BOX_RUSHING_YARDS], 10, rushes));
            Format_Count(cells[11], f[BOX_RUSHING_TOUCHDOWNS]);
        }
        // A passer's lost sack fumble shows though he never ran.
        if (rushes != 0 || fumbles != 0)
            Format_Count(cells[12], fumbles);
        if (receptions != 0) {
            Format_Count(cells[13], receptions);
            Format_Count(cells[14], f[BOX_RECEIVING_YARDS]);
            Format_Tenths(cells[15], Round_Mul_Div(f[BOX_RECEIVING_YARDS], 10, receptions));
            Format_Count(cells[16], f[BOX_RECEIVING_TOUCHDOWNS]);
        }
        out.Append("%s", Player_Row_Opener(rows++));
        Append_Player_Name_Cells(out, game, side, team, slot);
        for (int c = 2; c < 16; ++c)
            out.Append("<TD class=lmc>%s</TD>", cells[c]);
        out.Append("<TD class=lmc>%s</TD></TR>", cells[16]);
    }
    out.Append("</TBODY></TABLE><BR>\n");
}

void Append_Defense_Side(Box_Writer& out, GAME_STRUCTURE* game, int side) {
    Append_Table_Start(out, "header1");
    out.Append("<TD width=\"188\" class=ltl></TD>\n");
    out.Append("<TD width=\"46\" class=ltc>Team</TD>");
    out.Append("<TD width=\"46\" class=ltc>Position</TD>");
    out.Append("<TD width=\"85\" class=ltc>Tackles</TD>");
    out.Append("<TD width=\"85\" class=ltc>Assists</TD>");
    out.Append("<TD width=\"85\" class=ltc>Sacks</TD>");
    out.Append("<TD width=\"100\" class=ltc>Passes<br>Defensed</TD>");
    out.Append("<TD width=\"120\" class=ltc>Fumbles<br>Recovered</TD>");
    out.Append("<TD width=\"120\" class=ltc>Interceptions</TD>");
    out.Append("<TD width=\"95\" class=ltc>Defensive<br>Touchdowns</TD>");

    BOX_SCORE_LINE lines[PLAYERS_PER_TEAM];
    int slots = Get_Box_Score_Lines(game, side, lines);
    TNUM team = Side_Team(game, side);
    int rows = 0;
    for (int slot = 0; slot < slots; ++slot) {
        // The columns in order, from tackles to defensive touchdowns.
        const int* values = lines[slot].figures + BOX_TACKLES;
        constexpr int columns = BOX_SCORE_FIGURES - BOX_TACKLES;
        if (std::none_of(values, values + columns, [](int v) { return v > 0; }))
            continue;
        char cells[columns][CELL_SIZE] = {};
        for (int c = 0; c < columns; ++c) {
            if (values[c] == 0)
                continue;
            if (c == BOX_HALF_SACKS - BOX_TACKLES)
                Format_Tenths(cells[c], values[c] * 5);
            else
                Format_Count(cells[c], values[c]);
        }
        out.Append("%s", Player_Row_Opener(rows++));
        Append_Player_Name_Cells(out, game, side, team, slot);
        for (int c = 0; c + 1 < columns; ++c)
            out.Append("<TD class=lmc>%s</TD>", cells[c]);
        out.Append("<TD class=lmc>%s</TD></TR>", cells[columns - 1]);
    }
    out.Append("</TBODY></TABLE><BR>\n");
}
}  // namespace

char* Get_Box_Score_Buffer() {
    return reinterpret_cast<char*>(Universe.work_area + WORK_HTML_BOX_TABLES);
}

void Append_Box_Score_Fragment(const char* format, ...) {
    Box_Writer out;
    va_list args;
    va_start(args, format);
    out.Append_Formatted(format, args);
    va_end(args);
}

int Get_Box_Score_Lines(const GAME_STRUCTURE* game, int side, BOX_SCORE_LINE* lines) {
    SIDE_ROSTER roster;
    OFFENSE_LINE offense[PLAYERS_PER_TEAM];
    DEFENSE_LINE defense[PLAYERS_PER_TEAM];
    Load_Side_Roster(game, side, &roster);
    Tally_Offense(game, side, roster, offense);
    Tally_Defense(game, side, roster, defense);
    for (int slot = 0; slot < roster.size; ++slot) {
        const OFFENSE_LINE& o = offense[slot];
        int* f = lines[slot].figures;
        // The passing cells show only with attempts, the rushing ones with rushes, the
        // receiving ones with catches; the game lines hold the rest.
        int attempts = std::max(Get_Game_Player_Stat(game, side, slot, CATEGORY_PASSER, 0), o.completions);
        bool passed = attempts != 0, ran = o.rushes != 0, caught = o.receptions != 0;
        f[BOX_COMPLETIONS] = passed ? o.completions : 0;
        f[BOX_PASS_ATTEMPTS] = attempts;
        f[BOX_PASSING_YARDS] = passed ? o.passing_yards : 0;
        f[BOX_PASSING_TOUCHDOWNS] = passed ? o.passing_touchdowns : 0;
        f[BOX_INTERCEPTIONS_THROWN] = passed ? Get_Game_Player_Stat(game, side, slot, CATEGORY_PASSER, 4) : 0;
        f[BOX_RUSHES] = o.rushes;
        f[BOX_RUSHING_YARDS] = ran ? o.rushing_yards : 0;
        f[BOX_RUSHING_TOUCHDOWNS] = ran ? o.rushing_touchdowns : 0;
        f[BOX_FUMBLES_LOST] = o.fumbles;
        f[BOX_RECEPTIONS] = o.receptions;
        f[BOX_RECEIVING_YARDS] = caught ? o.receiving_yards : 0;
        f[BOX_RECEIVING_TOUCHDOWNS] = caught ? o.receiving_touchdowns : 0;
        f[BOX_TACKLES] = Get_Game_Player_Stat(game, side, slot, CATEGORY_DEFENDER, 2);
        f[BOX_ASSISTS] = Get_Game_Player_Stat(game, side, slot, CATEGORY_DEFENDER, 3);
        f[BOX_HALF_SACKS] = Get_Game_Player_Stat(game, side, slot, CATEGORY_DEFENDER, 0);
        f[BOX_PASSES_DEFENSED] = defense[slot].passes_defensed;
        f[BOX_FUMBLES_RECOVERED] = defense[slot].fumbles_recovered;
        f[BOX_INTERCEPTIONS] = Get_Game_Player_Stat(game, side, slot, CATEGORY_DEFENDER, 1);
        f[BOX_DEFENSIVE_TOUCHDOWNS] = Get_Game_Player_Stat(game, side, slot, CATEGORY_DEFENDER, 4);
    }
    return roster.size;
}

int Get_Game_Player_Stat(const GAME_STRUCTURE* game, int side, int slot, int category, int counter) {
    if (side < 0 || side > 1 || counter < 0 || counter >= GAME_LINE_COUNTERS)
        return 0;
    TNUM team = Side_Team(game, side);
    if (!Get_Player_Record(team, static_cast<INDEX>(slot)))
        return 0;
    if (Get_Player_Category(team, static_cast<INDEX>(slot)) != category)
        return 0;
    int player_id = Get_Player_ID(team, static_cast<INDEX>(slot));
    for (int i = 0; i < GAME_ROSTER_PLACES; ++i)
        if (game->player_ids[side][i] == player_id)
            return game->player_lines[side][i][counter];
    return 0;
}

int Count_Player_Plays(const GAME_STRUCTURE* game, int side, int slot, int mode, int selector) {
    TNUM team = Side_Team(game, side);
    if (!Get_Player_Record(team, static_cast<INDEX>(slot)) || side < 0 || side > 1)
        return 0;
    // A player's count is his line of the tables, which the side's plays make together.
    SIDE_ROSTER roster;
    Load_Side_Roster(game, side, &roster);
    int found = roster.Find(Get_Player_ID(team, static_cast<INDEX>(slot)));
    if (found < 0)
        return 0;
    if (mode == MODE_OFFENSE) {
        OFFENSE_LINE lines[PLAYERS_PER_TEAM];
        Tally_Offense(game, side, roster, lines);
        const OFFENSE_LINE& line = lines[found];
        switch (selector) {
        case 3: return line.completions;
        case 5: return line.passing_yards;
        case 7: return line.rushes;
        case 8: return line.rushing_yards;
        default: return 0;
        }
    }
    if (mode == MODE_DEFENSE) {
        DEFENSE_LINE lines[PLAYERS_PER_TEAM];
        Tally_Defense(game, side, roster, lines);
        if (selector == 6)
            return lines[found].passes_defensed;
        if (selector == 8)
            return lines[found].fumbles_recovered;
    }
    return 0;
}

int Count_Side_Plays(const GAME_STRUCTURE* game, int side, int result, char* text) {
    bool distances = text && (result == RESULT_FIELD_GOAL_GOOD || result == RESULT_FIELD_GOAL_MISSED);
    if (text)
        text[0] = '\0';
    int count = 0;
    int plays = Recorded_Play_Count(game);
    for (int n = 0; n < plays; ++n) {
        const GAME_PLAY& play = game->plays[n];
        if (Play_Side(play) != side || Play_Result(play) != result)
            continue;
        if (distances)
            Append_Format(text, TEXT_BUFFER_SIZE, count == 0 ? " (%d" : ", %d", play.yards1);
        ++count;
    }
    if (distances && count > 0)
        safe_strncat(text, ")", TEXT_BUFFER_SIZE);
    return count;
}

const char* Get_Quarter_Label(int elapsed) {
    static const char* const LABELS[5] = {"1st Q", "2nd Q", "3rd Q", "4th Q", "OT"};
    int period = std::clamp((elapsed - 1) / 900 + 1, 1, 5);
    return LABELS[period - 1];
}

const char* Get_Play_Result_Name(int result) {
    switch (result) {
    case 0: case 1: case 4: case 6: return "Pass";
    case 2: case 7: return "Interception";
    case 3: case 5: return "Sack";
    case 8: return "Safety";
    case 9: case 10: case 11: case 12: return "Rush";
    case 13: case 14: return "Fumble";
    case 15: return "Field Goal";
    case 16: return "Missed Field Goal";
    case 17: case 18: case 19: case 20: return "Punt Return";
    case 21: case 22: case 23: case 24: case 25: case 26: return "Kickoff";
    case 27: case 28: return "Point After";
    case 29: case 30: return "Conversion";
    case 31: return "Penalty";
    default: return "";
    }
}

void Write_Scoring_Plays_Header_Html(GAME_STRUCTURE* game) {
    char visitor[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    Get_Abbreviation(game, 0, visitor);
    Get_Abbreviation(game, 1, home);
    Box_Writer out;
    Append_Table_Start(out, "header0");
    out.Append("<TD colspan=5 class=ltl>Scoring Plays</TD>\n");
    out.Append("<TD width=\"6%%\" class=ltc>%s</TD>\n", Html_Text(visitor).c_str());
    out.Append("<TD width=\"6%%\" class=ltr>%s</TD></TR>\n", Html_Text(home).c_str());
}

void Write_Play_Row_Html(GAME_STRUCTURE* game) {
    const GAME_PLAY* play = &game->current_play;
    int result = Get_Play_Result(play->result_word);
    int side = Get_Play_Home_Bit(play);
    // Returns of interceptions, fumbles and kicks, and safeties, score for the side
    // without the ball.
    if (result == RESULT_INTERCEPTION_TOUCHDOWN || result == RESULT_SAFETY || result == RESULT_FUMBLE_TOUCHDOWN ||
        result == RESULT_PUNT_RETURN_TOUCHDOWN || result == RESULT_KICKOFF_RETURN_TOUCHDOWN)
        side = 1 - side;
    char abbreviation[TEAM_STRING_SIZE];
    char clock[TEXT_BUFFER_SIZE];
    char sentence[TEXT_BUFFER_SIZE];
    Get_Abbreviation(game, side, abbreviation);
    // The row is written before the clock is advanced: a play that ran past the two-minute
    // warning leaves the clock stopped at it, and the row shows that.
    if (Get_Two_Minute_Warning_Stop(game) >= 0)
        Get_Clock_String(TWO_MINUTE_WARNING, clock);
    else
        Get_Game_Clock_String(game, 1, clock);
    Write_Play_Summary_Sentence(game, play, sentence);
    // A row for every score: its fragments are put together rather than formatted.
    std::string escaped_abbreviation;
    std::string escaped_sentence;
    char visitor_score[12];
    char home_score[12];
    Box_Writer out;
    out.Append_Parts({side == 0 ? "<TR class=none>" : "<TR class=highlight>"});
    out.Append_Parts({"<TD width=\"6%\" class=lml>", Html_View(abbreviation, escaped_abbreviation), "</TD>\n"});
    out.Append_Parts({"<TD width=\"6%\" class=lmc>", Get_Quarter_Label(game->elapsed), "</TD>"});
    out.Append_Parts({"<TD width=\"6%\" class=lmc>", clock, "</TD>"});
    out.Append_Parts({"<TD width=\"20%\" class=lmc>", Get_Play_Result_Name(result), "</TD>"});
    out.Append_Parts({"<TD width=\"50%\" class=lmc>", Html_View(sentence, escaped_sentence), "</TD>"});
    out.Append_Parts({"<TD width=\"6%\" class=lmc>", Decimal_Text(game->score[0], visitor_score), "</TD>"});
    out.Append_Parts({"<TD width=\"6%\" class=lmc>", Decimal_Text(game->score[1], home_score), "</TD></TR>"});
}

void Write_Team_Stats_Html(GAME_STRUCTURE* game) {
    char visitor[TEAM_STRING_SIZE] = "";
    char home[TEAM_STRING_SIZE] = "";
    // The draft-pool pseudo-teams have no nickname to show.
    if (game->visitor >= 0 && game->visitor < FIRST_DRAFT_POOL_TEAM)
        Get_Team_String(visitor, game->visitor, TEAM_NICKNAME);
    if (game->home >= 0 && game->home < FIRST_DRAFT_POOL_TEAM)
        Get_Team_String(home, game->home, TEAM_NICKNAME);
    Box_Writer out;
    Append_Table_Start(out, "header0");
    out.Append("<TD width=\"33%%\" class=ltl>Team Stats</TD>\n");
    out.Append("<TD width=\"34%%\" class=ltc>%s</TD>", Html_Text(visitor).c_str());
    out.Append("<TD width=\"33%%\" class=ltr>%s</TD></TR>", Html_Text(home).c_str());
    for (int row = 0; row < 16; ++row)
        Append_Team_Stat_Row(out, game, row, TEAM_STAT_LABELS[row]);
    out.Append("</TBODY></TABLE><BR>\n");
}

void Write_Offense_Box_Score_Html(GAME_STRUCTURE* game) {
    Box_Writer out;
    Append_Offense_Side(out, game, 0);
    Append_Offense_Side(out, game, 1);
}

void Write_Defense_Box_Score_Html(GAME_STRUCTURE* game) {
    Box_Writer out;
    Append_Defense_Side(out, game, 0);
    Append_Defense_Side(out, game, 1);
}

void Close_Html_Table_Body() {
    // Both closing tags go in as one fragment under the append limit: a box score that
    // ran long still ends its page.
    Box_Writer out;
    out.Append("%s%s", "<BR></TD></TR>", "</TBODY></TABLE></HTML>");
}
