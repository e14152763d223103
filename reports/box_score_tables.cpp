// The box tables. The scoring-plays table opens after the coin toss with both teams'
// abbreviations and is closed after the game; the rows and statistics tables between
// them come with the box score.
#include "reports/box_score_tables.h"

#include <cstdio>

#include "league/team.h"
#include "league/text_utils.h"

namespace {
constexpr int BOX_TABLES_SIZE = 35000;

char* Box_Tables() {
    return reinterpret_cast<char*>(Universe.work_area + WORK_HTML_BOX_TABLES);
}
}  // namespace

void Append_Box_Tables_Html(const char* text) {
    Box_Tables()[BOX_TABLES_SIZE - 1] = '\0';
    safe_strncat(Box_Tables(), text, BOX_TABLES_SIZE);
}

void Write_Scoring_Plays_Header_Html(GAME_STRUCTURE* game) {
    char visitor[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    Get_Team_String(visitor, game->visitor, TEAM_ABBREVIATION);
    Get_Team_String(home, game->home, TEAM_ABBREVIATION);
    char text[512];
    std::snprintf(text, sizeof text,
                  "<TABLE CLASS=\"scoring\"><THEAD><TR><TH COLSPAN=4>Scoring Plays</TH><TH>%s</TH><TH>%s</TH></TR>"
                  "</THEAD><TBODY><TR><TD>",
                  visitor, home);
    Append_Box_Tables_Html(text);
}

void Close_Html_Table_Body() {
    Append_Box_Tables_Html("<BR></TD></TR>");
    Append_Box_Tables_Html("</TBODY></TABLE></HTML>");
}
