// Game files. Every piece of HTML is a printf format, "%%" included, written into the
// buffers as the game goes: the head before the first snap, a row per snap, a table per
// period, and after the last snap the closing tables, the box tables and the line score.
// The buffers are bounded: the play-by-play keeps room for its two closing fragments and
// the head for the line score, and what does not fit is cut off behind a marker, so a
// very long game still leaves whole files.
#include "engine/game_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/box_score_html.h"
#include "engine/game_driver.h"
#include "engine/game_over.h"
#include "engine/html_text.h"
#include "engine/playbooks.h"
#include "engine/play_texts.h"
#include "engine/scoreboard.h"
#include "engine/team_logo.h"
#include "league/game_date.h"
#include "league/game_record.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/schedule.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"

namespace {
constexpr int FORMATION_CONVERSION_KICK = 43;
constexpr int FRAGMENT_SIZE = 4096;
constexpr int LAST_LOGO_YEAR = 2020;

const char* const PERIOD_CLOSE = "</TBODY></TABLE><BR>";
const char* const RECAP_END = "</TBODY></TABLE></HTML>";
// Room the play-by-play keeps for the last period's closing and the page's end, and the
// head for the line score (which runs to about 1,700 bytes with long names and logos).
constexpr int PLAY_BY_PLAY_RESERVE = 20 + 23;
constexpr int LINE_SCORE_RESERVE = 2600;
constexpr std::string_view PLAY_BY_PLAY_CUT = "<TR class=subhead1><TD colspan=7 class=lmc>The rest of the play-by-play "
                                             "did not fit in this recap.</TD></TR>\n";
constexpr std::string_view HEAD_CUT = "<!-- The rest of the page head did not fit. -->";
constexpr std::string_view LINE_SCORE_CUT = "<P align=\"center\">The rest of the line score did not fit.</P>";

// A bounded text buffer of the work area. Its length is remembered between appends and
// checked against the text's last bytes, so a buffer that a load replaced is measured
// again rather than trusted.
struct HTML_BUFFER {
    size_t offset;
    int size;
    int known_length;
    char tail[8];
};

bool files_written = true;

HTML_BUFFER html_head = {WORK_HTML_HEAD, HTML_HEAD_SIZE, -1, {}};
HTML_BUFFER html_play_by_play = {WORK_HTML_PLAY_BY_PLAY, HTML_PLAY_BY_PLAY_SIZE, -1, {}};

char* Buffer_Text(const HTML_BUFFER& b) {
    return reinterpret_cast<char*>(Universe.work_area + b.offset);
}

void Remember_Length(HTML_BUFFER& b, int length) {
    const char* text = Buffer_Text(b);
    b.known_length = length;
    if (length >= static_cast<int>(sizeof b.tail)) {
        std::memcpy(b.tail, text + length - sizeof b.tail, sizeof b.tail);
        return;
    }
    int from = std::max(0, length - static_cast<int>(sizeof b.tail));
    std::memset(b.tail, 0, sizeof b.tail);
    std::memcpy(b.tail, text + from, static_cast<size_t>(length - from));
}

int Get_Length(HTML_BUFFER& b) {
    char* text = Buffer_Text(b);
    text[b.size - 1] = '\0';
    int n = b.known_length;
    if (n >= static_cast<int>(sizeof b.tail) && n < b.size && text[n] == '\0') {
        // The whole tail at once: the same bytes, and none of them a terminator.
        uint64_t kept;
        uint64_t now;
        std::memcpy(&kept, b.tail, sizeof kept);
        std::memcpy(&now, text + n - sizeof now, sizeof now);
        constexpr uint64_t ONES = 0x0101010101010101u;
        constexpr uint64_t HIGHS = 0x8080808080808080u;
        if (kept == now && ((now - ONES) & ~now & HIGHS) == 0)
            return n;
    } else if (n >= 0 && n < b.size && text[n] == '\0') {
        int from = std::max(0, n - static_cast<int>(sizeof b.tail));
        if (std::memcmp(b.tail, text + from, static_cast<size_t>(n - from)) == 0 &&
            std::memchr(text + from, '\0', static_cast<size_t>(n - from)) == nullptr)
            return n;
    }
    int length = static_cast<int>(std::strlen(text));
    Remember_Length(b, length);
    return length;
}

bool Ends_With(const char* text, int length, std::string_view end) {
    int n = static_cast<int>(end.size());
    return length >= n && std::memcmp(text + length - n, end.data(), end.size()) == 0;
}

void Put_Text(HTML_BUFFER& b, int at, const char* piece, int n) {
    char* text = Buffer_Text(b);
    std::memcpy(text + at, piece, static_cast<size_t>(n));
    text[at + n] = '\0';
    Remember_Length(b, at + n);
}

// An ordinary piece goes in while it fits before the reserve; the first that does not is
// replaced by the cut marker, and nothing with the same marker follows it.
void Append_Bounded(HTML_BUFFER& b, int reserve, std::string_view cut_marker, std::string_view piece) {
    int length = Get_Length(b);
    char* text = Buffer_Text(b);
    if (Ends_With(text, length, cut_marker))
        return;
    int n = static_cast<int>(piece.size());
    int marker = static_cast<int>(cut_marker.size());
    int room = b.size - 1 - reserve - marker;
    if (length + n <= room) {
        Put_Text(b, length, piece.data(), n);
        return;
    }
    if (length + marker <= b.size - 1 - reserve)
        Put_Text(b, length, cut_marker.data(), marker);
}

// The closing pieces use the reserve kept for them.
void Append_Closing(HTML_BUFFER& b, const char* piece) {
    int length = Get_Length(b);
    int n = std::min(static_cast<int>(std::strlen(piece)), b.size - 1 - length);
    if (n > 0)
        Put_Text(b, length, piece, n);
}

// The piece as a fragment holds it, and its length.
std::string_view Format_Piece(char* out, const char* format, va_list args) {
    int written = Format_Text_V(out, FRAGMENT_SIZE, format, args);
    size_t n = written < 0 ? std::strlen(out) : static_cast<size_t>(std::min(written, FRAGMENT_SIZE - 1));
    return {out, n};
}

// A piece put together from texts and numbers, cut where a fragment's format would cut
// it: the rows written at every snap are not formatted.
class Piece : public Text_Builder {
public:
    Piece() : Text_Builder(text_, FRAGMENT_SIZE) {}

private:
    char text_[FRAGMENT_SIZE];
};

void Head(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Head(const char* format, ...) {
    char piece[FRAGMENT_SIZE];
    va_list args;
    va_start(args, format);
    std::string_view text = Format_Piece(piece, format, args);
    va_end(args);
    Append_Bounded(html_head, LINE_SCORE_RESERVE, HEAD_CUT, text);
}

void Line_Score(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Line_Score(const char* format, ...) {
    char piece[FRAGMENT_SIZE];
    va_list args;
    va_start(args, format);
    std::string_view text = Format_Piece(piece, format, args);
    va_end(args);
    Append_Bounded(html_head, 0, LINE_SCORE_CUT, text);
}

void Recap(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Recap(const char* format, ...) {
    char piece[FRAGMENT_SIZE];
    va_list args;
    va_start(args, format);
    std::string_view text = Format_Piece(piece, format, args);
    va_end(args);
    Append_Bounded(html_play_by_play, PLAY_BY_PLAY_RESERVE, PLAY_BY_PLAY_CUT, text);
}

void Recap_Piece(const Piece& piece) {
    Append_Bounded(html_play_by_play, PLAY_BY_PLAY_RESERVE, PLAY_BY_PLAY_CUT, piece.Text());
}

// A piece without conversions, as its format would write it.
void Recap_Text(std::string_view text) {
    Append_Bounded(html_play_by_play, PLAY_BY_PLAY_RESERVE, PLAY_BY_PLAY_CUT, text);
}

TNUM Side_Team(const GAME_STRUCTURE* game, int side) {
    return side == 0 ? game->visitor : game->home;
}

void Get_Abbreviation(int team, char* out) {
    out[0] = '\0';
    if (team >= 0 && team < TOTAL_NUMBER_OF_TEAMS)
        Get_Team_String(out, team, TEAM_ABBREVIATION);
}

void Get_Capitalised_Nickname(int team, char* out) {
    Get_Team_Nickname(team, out);
    if (out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
}

// The season's downloaded logo, or the club's own picture when there is none; named as it
// stands on disk, as a browser must be given it.
void Get_Line_Score_Logo(int team, char* out) {
    char abbreviation[TEAM_STRING_SIZE];
    Get_Abbreviation(team, abbreviation);
    Format_String_Bounded(out, TEXT_BUFFER_SIZE, "Logos/Downloads/%s-%d.png", abbreviation,
                          std::min(Get_Current_Year(), LAST_LOGO_YEAR));
    if (FILE* file = Open_Game_File(out, "rb")) {
        std::fclose(file);
        safe_strncpy(out, Get_Game_Name_On_Disk(out).c_str(), TEXT_BUFFER_SIZE);
        return;
    }
    char logo[TEAM_LOGO_PATH_SIZE];
    Get_Team_Logo_File(logo, team, LOGO_FOR_PAGES);
    safe_strncpy(out, logo, TEXT_BUFFER_SIZE);
}

void Get_Record_Text(int team, char* out) {
    int wins = Get_Team_Current_Wins(team);
    int losses = Get_Team_Current_Losses(team);
    int ties = Get_Team_Current_Ties(team);
    if (ties == 0)
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d-%d", wins, losses);
    else
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "%d-%d-%d", wins, losses, ties);
}

void Format_Game_File_Name(const char* pattern, char* out) {
    int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR) + Get_User_Preference(PREFERENCE_SEASON_INDEX);
    Format_String_Bounded(out, GAME_FILE_PATH_SIZE, pattern, year % 100,
                          Get_User_Preference(PREFERENCE_CURRENT_GAME_RECORD));
}

void Write_File(const char* name, const char* first, const char* second) {
    if (!files_written)
        return;
    Create_Game_Folder("Output");
    FILE* file = Open_Game_File(name, "w");
    if (!file) {
        Log_Error("Could not write %s: %s", name, Describe_Game_File_Error(errno));
        return;
    }
    // Every write and the close are checked: a full disk must not leave an empty or cut
    // box score behind as if it were the game's.
    int error = 0;
    errno = 0;
    if (std::fputs(first, file) < 0 || std::fputs(second, file) < 0 || std::fflush(file) != 0)
        error = errno ? errno : EIO;
    if (std::fclose(file) != 0 && !error)
        error = errno ? errno : EIO;
    if (error) {
        Delete_Game_File(name);
        Log_Error("Could not write %s: %s; the file is removed", name, Describe_Game_File_Error(error));
    }
}

bool Is_Scoring_Result(int result) {
    switch (result) {
    case RESULT_TOUCHDOWN_PASS: case RESULT_INTERCEPTION_TOUCHDOWN: case RESULT_SAFETY: case RESULT_TOUCHDOWN_RUN:
    case RESULT_FUMBLE_TOUCHDOWN: case RESULT_FIELD_GOAL_GOOD: case RESULT_PUNT_RETURN_TOUCHDOWN:
    case RESULT_KICKOFF_RETURN_TOUCHDOWN: case RESULT_EXTRA_POINT_GOOD: case RESULT_EXTRA_POINT_MISSED:
    case RESULT_TWO_POINT_GOOD: case RESULT_TWO_POINT_FAILED:
        return true;
    default:
        return false;
    }
}
}  // namespace

void Set_Game_Files_Written(int on) {
    files_written = on != 0;
}

const char* Get_Html_Head() {
    return Buffer_Text(html_head);
}

const char* Get_Html_Play_By_Play() {
    return Buffer_Text(html_play_by_play);
}

void Append_Play_By_Play_Html(const char* text) {
    if (text[0])
        Append_Bounded(html_play_by_play, PLAY_BY_PLAY_RESERVE, PLAY_BY_PLAY_CUT, text);
}

void Get_Period_Label(int d, char* out) {
    static const char* const LABELS[8] = {"1st Q", "2nd Q", "3rd Q", "4th Q", "OT   ", "OT #2", "OT #3", "OT #4"};
    if (d >= 0 && d < 8)
        safe_strncpy(out, LABELS[d], TEXT_BUFFER_SIZE);
    else
        // Untimed overtime can run past two hours: the count goes on.
        Format_String_Bounded(out, TEXT_BUFFER_SIZE, "OT #%d", d - 3);
}

void Write_Game_Header(GAME_STRUCTURE* game) {
    char title[TEXT_BUFFER_SIZE];
    char visitor[TEXT_BUFFER_SIZE];
    char home[TEXT_BUFFER_SIZE];
    Get_Game_Title(game, title);
    Get_Team_Short_Name(game->visitor, visitor);
    Get_Team_Short_Name(game->home, home);
    Head("<HTML><HEAD><TITLE>%s: %s at %s</TITLE>\n", Html_Text(title).c_str(), Html_Text(visitor).c_str(),
         Html_Text(home).c_str());
    Head("<LINK href=\"..\\%s\" type=text/css rel=stylesheet>",
         Html_Text(Get_Game_Name_On_Disk("HTML_Templates\\CSS\\styles.css")).c_str());
    Head("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">");
    Head("<style type=\"text/css\">body {background-color: #606080; background-image: url(wallpaper.JPG)}</style>");
    Head("</HEAD>");
    Head("<TABLE class=basic cellspacing=0 cellpadding=0 width=992 align=center bgcolor=#ffffff><TBODY>");
    Head("<TR><TD align=\"center\">");
}

namespace {
// The fixed parts of a snap's row, around its six cells.
constexpr std::string_view ROW_START_VISITOR = "<TR class=none><TD width=\"5%\" class=lml>";
constexpr std::string_view ROW_START_HOME = "<TR class=highlight><TD width=\"5%\" class=lml>";
constexpr std::string_view BEFORE_TEAM = "</TD>\n<TD width=\"5%\" class=lmc>";
constexpr std::string_view BEFORE_DOWN = "</TD><TD width=\"9%\" class=lmc>";
constexpr std::string_view BEFORE_YARD_LINE = "</TD><TD width=\"9%\" class=lmc>";
constexpr std::string_view BEFORE_CALL = "</TD><TD width=\"17%\" class=lmc>";
constexpr std::string_view ROW_END = "</TD>";
// The longest each cell can be: the clock's minutes and the down's distance are ints, the
// ball's place is "(" the abbreviation, a blank, an int and ")". The abbreviations and the
// calls' names come from the league file and go in escaped, each byte at most a reference
// of six ("&quot;").
constexpr size_t LONGEST_INT = 11;
constexpr size_t LONGEST_REFERENCE = 6;
constexpr size_t LONGEST_ROW = ROW_START_HOME.size() + (2 * LONGEST_INT + 1) + BEFORE_TEAM.size() +
                               LONGEST_REFERENCE * (TEAM_STRING_SIZE - 1) + BEFORE_DOWN.size() + (2 * LONGEST_INT + 1) +
                               BEFORE_YARD_LINE.size() + LONGEST_REFERENCE * (TEAM_STRING_SIZE + LONGEST_INT + 2) +
                               2 * (BEFORE_CALL.size() + LONGEST_REFERENCE * (PLAY_NAME_SIZE - 1)) + ROW_END.size();
// So a row is never cut, and each cell is written in place.
static_assert(LONGEST_ROW < PLAY_HEADER_SIZE);
}  // namespace

void Format_Play_Header(char* out, GAME_STRUCTURE* game) {
    int offense_side = Get_Offense_Side(game);
    bool conversion_kick = game->formation[offense_side] == FORMATION_CONVERSION_KICK;
    int down = Get_Game_Down_Byte(game);
    bool kickoff = down == DOWN_KICKOFF || down == DOWN_FREE_KICK;
    int call = game->current_play.offensive_play;
    // Written at every snap, so the cells are put together piece by piece rather than
    // formatted.
    char* p = out;
    auto put = [&p](std::string_view text) {
        std::memcpy(p, text.data(), text.size());
        p += text.size();
    };
    auto written = [&p] { p += std::strlen(p); };
    // A text from the league file, escaped when it is not plain (hardly ever).
    auto put_html = [&put](std::string_view text) {
        if (Is_Plain_Html_Text(text)) {
            put(text);
            return;
        }
        std::string escaped;
        Append_Html_Text(&escaped, text);
        put(escaped);
    };
    // The calls are named from their playbook records, as far as a name buffer holds them.
    auto put_name = [&put_html](const char* name) {
        put_html(std::string_view(name, strnlen(name, PLAY_NAME_SIZE - 1)));
    };
    char cell[TEXT_BUFFER_SIZE];
    put(offense_side == 0 ? ROW_START_VISITOR : ROW_START_HOME);
    Get_Game_Clock_String(game, conversion_kick ? 1 : 0, p);
    written();
    put(BEFORE_TEAM);
    Get_Abbreviation(game->offense, cell);
    put_html(cell);
    put(BEFORE_DOWN);
    Get_Down_Column(game, p, 1);
    written();
    put(BEFORE_YARD_LINE);
    Get_Yard_Line_Column(game, cell);
    put_html(cell);
    put(BEFORE_CALL);
    if (conversion_kick)
        put("Extra Point");
    else if (!kickoff)
        put_name(Get_Offensive_Play_Record(game->offense, call)->name);
    put(BEFORE_CALL);
    int type = Get_Offensive_Play_Type(game->offense, call);
    if (!conversion_kick && !kickoff && type != PLAY_PUNT && type != PLAY_FIELD_GOAL)
        put_name(Get_Defensive_Play_Record(Get_Game_Defense_Team(game), game->current_play.defensive_play)->name);
    put(ROW_END);
    *p = '\0';
}

void Write_Play_Line(GAME_STRUCTURE* game) {
    char sentence[TEXT_BUFFER_SIZE];
    Write_Play_Summary_Sentence(game, &game->current_play, sentence);
    std::string escaped;
    Piece row;
    row << "<TD width=\"38%\" class=lmc>" << Html_View(sentence, escaped) << "</TD></TR>\r";
    Recap_Piece(row);
    int result = Get_Current_Play_Result(game);
    if (Is_Scoring_Result(result))
        Write_Play_Row_Html(game);
    // The score line follows a safety, a field goal and the try after a touchdown.
    if (result == RESULT_SAFETY || result == RESULT_FIELD_GOAL_GOOD ||
        (result >= RESULT_EXTRA_POINT_GOOD && result <= RESULT_TWO_POINT_FAILED)) {
        char visitor[TEXT_BUFFER_SIZE];
        char home[TEXT_BUFFER_SIZE];
        Get_Capitalised_Nickname(game->visitor, visitor);
        Get_Capitalised_Nickname(game->home, home);
        std::string escaped_visitor;
        std::string escaped_home;
        Piece line;
        line << "<TR class=subhead0><TD colspan=7 align=center class=lmc><b>" << Html_View(visitor, escaped_visitor) << " "
             << game->score[0] << " / " << Html_View(home, escaped_home) << " " << game->score[1]
             << "</b></TD></TR>\n";
        Recap_Piece(line);
    }
}

void Write_Injury_Line(int team, int slot) {
    char position[TEXT_BUFFER_SIZE];
    char team_name[TEXT_BUFFER_SIZE];
    char player[FULL_NAME_SIZE];
    Get_Position_Name(Get_Player_Vital_Stat(static_cast<TNUM>(team), static_cast<INDEX>(slot), VITAL_POSITION), position);
    Get_Team_Short_Name(team, team_name);
    Get_Player_Full_Name(static_cast<TNUM>(team), static_cast<INDEX>(slot), player);
    Piece line;
    line << "<TR class=subhead1><TD colspan=7 class=lmc>" << Html_Text(team_name) << " " << Html_Text(position) << " "
         << Html_Text(player) << " was injured on the play</TD></TR>\n";
    Recap_Piece(line);
}

void Write_Quarter_Header(GAME_STRUCTURE* game) {
    int d = game->elapsed / 900;
    char label[TEXT_BUFFER_SIZE];
    Get_Period_Label(d, label);
    if (Is_Game_Over(game)) {
        // The engine may close a game that ended on a period's last snap twice; the
        // closing tables and the box score are written once.
        if (Ends_With(Get_Html_Play_By_Play(), Get_Length(html_play_by_play), RECAP_END))
            return;
        if (d > 0)
            Append_Closing(html_play_by_play, PERIOD_CLOSE);
        Append_Closing(html_play_by_play, RECAP_END);
        safe_strncat(Get_Box_Score_Buffer(), "</TBODY></TABLE><BR>\n", BOX_SCORE_BUFFER_SIZE);
        Write_Team_Stats_Html(game);
        Write_Offense_Box_Score_Html(game);
        Write_Defense_Box_Score_Html(game);
        Write_Box_Score(game);
        return;
    }
    if (d > 0)
        Recap_Text(PERIOD_CLOSE);
    Recap("<TABLE class=table1 cellSpacing=0 cellPadding=0 align=\"center\" width=970><TBODY><TR class=header%d>\n", d % 2);
    Recap("<TD width=\"5%%\" class=ltc>%s</TD>\n", label);
    Recap_Text("<TD width=\"5%\" class=ltc>Team</TD>");
    Recap_Text("<TD width=\"9%\" class=ltc>Down</TD>");
    Recap_Text("<TD width=\"9%\" class=ltc>Yardline</TD>");
    Recap_Text("<TD width=\"21%\" class=ltc>Offensive Play</TD>");
    Recap_Text("<TD width=\"18%\" class=ltc>Defensive Play</TD>");
    Recap_Text("<TD width=\"33%\" class=ltr>Result</TD></TR>");
}

void Write_Box_Score(GAME_STRUCTURE* game) {
    char names[2][TEXT_BUFFER_SIZE];
    char logos[2][TEXT_BUFFER_SIZE];
    char records[2][TEXT_BUFFER_SIZE];
    char cells[2][6][16] = {};
    int period = Get_Game_Period(game);
    for (int side = 0; side < 2; ++side) {
        int team = Side_Team(game, side);
        Get_Team_Short_Name(team, names[side]);
        Get_Line_Score_Logo(team, logos[side]);
        Get_Record_Text(team, records[side]);
        for (int i = 0; i < 5 && i < period; ++i)
            std::snprintf(cells[side][i], sizeof cells[side][i], "%d", Get_Quarter_Score(game, i, side));
        if (game->elapsed <= 3600)
            std::snprintf(cells[side][4], sizeof cells[side][4], "-");
        std::snprintf(cells[side][5], sizeof cells[side][5], "%d", game->score[side]);
    }
    char title[TEXT_BUFFER_SIZE];
    Get_Game_Title(game, title);
    const std::string shown[2] = {Html_Text(names[0]), Html_Text(names[1])};
    Line_Score("<TR><TD align=\"center\"><BR>");
    Line_Score("<TABLE class=shade1 cellSpacing=0 cellPadding=0 width=970 align=center><TBODY><TR>");
    Line_Score("<TD width=220 align=\"center\" valign=\"middle\"><img src=\"..\\%s\" border=\"0\"></TD>",
               Html_Text(logos[0]).c_str());
    Line_Score("<TD width=516><TABLE width=\"500\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\">");
    Line_Score("<TR class=large><TD><BR><P align=\"center\"><strong>%s (%s) at %s (%s)</strong><BR><BR>",
               shown[0].c_str(), records[0], shown[1].c_str(), records[1]);
    Line_Score("%s</P></TD></TR></TABLE>", Html_Text(title).c_str());
    Line_Score("<TABLE class=table1 cellSpacing=0 cellPadding=2 width=360 align=center>");
    Line_Score("<TBODY><TR class=largeheader>");
    Line_Score("<TD class=ttl>&nbsp;</TD>");
    for (const char* period_name : {"1", "2", "3", "4", "OT"})
        Line_Score("<TD width=\"25\" class=ttc>%s</TD>", period_name);
    Line_Score("<TD width=\"40\" class=ttc><B>Final</B></TR>");
    Line_Score("<TR class=largefooter>");
    Line_Score("<TD class=tml><B>%s</B></TD>", shown[0].c_str());
    for (int i = 0; i < 5; ++i)
        Line_Score("<TD width=\"25\" class=tmc>%s</TD>", cells[0][i]);
    Line_Score("<TD width=\"40\" class=tmc><B>%s</B></TD></TR>", cells[0][5]);
    Line_Score("<TR class=largefooter>");
    Line_Score("<TD class=tbl><B>%s</B></TD>", shown[1].c_str());
    for (int i = 0; i < 5; ++i)
        Line_Score("<TD width=\"25\" class=tbc>%s</TD>", cells[1][i]);
    Line_Score("<TD width=\"40\" class=tbc><B>%s</B></TD></TR>", cells[1][5]);
    Line_Score("</TBODY></TABLE><BR></TD>");
    Line_Score("<TD width=220 align=\"center\" valign=\"middle\"><img src=\"..\\%s\" border=\"0\"></TD>",
               Html_Text(logos[1]).c_str());
    Line_Score("</TR></TBODY></TABLE><BR>");
}

void Get_Box_Score_File_Name(char* out) {
    Format_Game_File_Name("Output\\Box-%02d-%03d.htm", out);
}

void Get_Recap_File_Name(char* out) {
    Format_Game_File_Name("Output\\Recap-%02d-%03d.htm", out);
}

void Write_Box_Score_File(int clear) {
    char name[GAME_FILE_PATH_SIZE];
    Get_Box_Score_File_Name(name);
    Write_File(name, Get_Html_Head(), Get_Box_Score_Buffer());
    if (clear == 1)
        std::memset(Get_Box_Score_Buffer(), 0, BOX_SCORE_BUFFER_SIZE);
}

void Write_Recap_File(int clear) {
    char name[GAME_FILE_PATH_SIZE];
    Get_Recap_File_Name(name);
    Write_File(name, Get_Html_Head(), Get_Html_Play_By_Play());
    if (clear == 1) {
        std::memset(Buffer_Text(html_head), 0, HTML_HEAD_SIZE);
        std::memset(Buffer_Text(html_play_by_play), 0, HTML_PLAY_BY_PLAY_SIZE);
        Remember_Length(html_head, 0);
        Remember_Length(html_play_by_play, 0);
    }
}
