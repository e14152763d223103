// reviz-tool card FILE TEAM SLOT [--pref N=V]... [--skin K] [--page 2]: the player card's
// texts as the card paints them, one key a line: the header, the photo, every cell of the
// information block, the ratings note, the evaluation, the statistics table (kind, page
// hint, headings, the season rows from the top, the career row) and the buttons.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/player_card.h"
#include "dialogs/player_card_texts.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/text_utils.h"
#include "news/player_evaluation.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Opens with the command's name, which the usage message needs and the registration at the end
// skips.
const char* const CARD_USAGE = "card FILE TEAM SLOT [--pref N=V]... [--skin K] [--page 2]";

int Usage() {
    std::fprintf(stderr, "usage: reviz-tool %s\n", CARD_USAGE);
    return 2;
}

// Cells joined by " | ".
std::string Row_Text(TNUM team, INDEX slot, int kind, int row) {
    // row may be a season row or SEASON_CAREER; both go through the same cells, so the career row
    // lines up with the seasons and the headings.
    std::string text;
    char cell[CARD_TEXT_SIZE];
    for (int c = 0; c < Get_Card_Stat_Column_Count(kind); ++c) {
        Get_Card_Stat_Cell_Text(team, slot, kind, c, row, cell);
        text += (c ? " | " : "") + std::string(cell);
    }
    return text;
}

// Keeps a text of several lines on the single line its key is given.
std::string One_Line(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c)
        if (*c == '\n')
            out += " | ";
        else
            out += *c;
    return out;
}

int Card(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    // FILE, TEAM and SLOT are three plain arguments, so the one-plain rule is switched off.
    rules.one_plain = false;
    long team = 0, slot = 0, page = 1;
    if (!Read_Tool_Args(args, {{"--pref", TOOL_TEXT, 0, 0}, {"--skin", TOOL_TEXT, 0, 0}, {"--page", TOOL_NUMBER, 1, 2}},
                        rules, &a) ||
        a.plain.size() != 3 || !Get_Plain_Number(a, 1, 0, TOTAL_NUMBER_OF_TEAMS - 1, &team) ||
        !Get_Plain_Number(a, 2, 0, PLAYERS_PER_TEAM - 1, &slot))
        return Usage();
    // page keeps its starting value of 1 when the option is not given.
    Get_Tool_Number(a, "--page", &page);
    std::string skin = Has_Tool_Option(a, "--skin") ? Get_Tool_Text(a, "--skin") : "";
    if (!skin.empty() && skin != "ice" && skin != "earth" && skin != "fire")
        return Usage();
    std::vector<std::pair<int, int>> prefs;
    // --pref may be repeated, so the given options are walked in order; if a number comes twice,
    // the later value is the one left standing.
    for (const Tool_Given_Option& given : a.given) {
        if (given.name != "--pref")
            continue;
        // "5=1" gives pref[0] = 5 and pref[1] = 1. The number must lie inside the preference
        // table, while the value may be any int.
        int pref[2];
        if (!Read_Tool_Numbers(given.text, '=', {{0, NUMBER_OF_USER_PREFERENCES - 1}, {INT_MIN, INT_MAX}}, pref)) {
            Print_Tool_Value_Fault("card", "--pref", given.text, "N=V, N a preference number");
            return Usage();
        }
        prefs.push_back({pref[0], pref[1]});
    }
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", a.plain[0].c_str());
        return 1;
    }
    if (!skin.empty())
        Set_Skin_Name(skin.c_str());
    // Set after the load, so nothing the load puts in place can undo them, and before any text is
    // asked for.
    for (auto [n, v] : prefs)
        Set_User_Preference(n, v);
    TNUM t = (TNUM)team;
    INDEX s = (INDEX)slot;
    // The second page starts CARD_STAT_ROWS seasons further on; Get_Card_Stat_Layout takes this
    // offset.
    int page_offset = page == 2 ? CARD_STAT_ROWS : 0;

    char text[CARD_TEXT_SIZE];
    COLORREF colour;
    Get_Player_Card_Name(t, s, text);
    std::printf("name: %s\n", text);
    Get_Player_Card_Team_Text(t, s, text, &colour);
    std::printf("team: %s\n", text);
    PLAYER_STRUCTURE* record = Get_Player_Record(t, s);
    // The buffer still holds the team text. Clearing it makes a player without a record print an
    // empty position.
    text[0] = '\0';
    if (record)
        Get_Depth_Slot_Name(record->expanded_position, text);
    std::printf("position: %s\n", text);
    CARD_PHOTO photo = Choose_Player_Photo(t, s);
    // The file name is read only when a photo was chosen.
    std::printf("photo: %s\n", photo.kind == CARD_PHOTO_NONE ? "none" : photo.file);
    for (int c = 0; c < CARD_INFO_COLUMNS; ++c)
        for (int r = 0; r < CARD_INFO_ROWS; ++r) {
            Get_Player_Card_Text(c, r, t, s, text);
            std::printf("cell.%d.%d: %s\n", c, r, text);
        }
    Get_Player_Card_Note(t, s, text);
    std::printf("note: %s\n", One_Line(text).c_str());
    // Cleared again so that a player in the hall of fame, for whom no evaluation is asked, does
    // not print the note a second time.
    text[0] = '\0';
    if (t != HALL_OF_FAME_TEAM)
        Get_Player_Evaluation_Text(t, s, text);
    std::printf("evaluation: %s\n", One_Line(text).c_str());
    int kind = Get_Card_Stat_Kind(t, s);
    std::printf("kind: %d\n", kind);
    CARD_STAT_LAYOUT layout;
    Get_Card_Stat_Layout(t, s, page_offset, &layout);
    std::printf("hint: %s\n", layout.hint == 2   ? "Click stats (below) to see page 2"
                              : layout.hint == 1 ? "Click stats (below) to see page 1"
                                                 : "");
    std::string headings;
    for (int c = 0; c < Get_Card_Stat_Column_Count(kind); ++c) {
        Get_Card_Stat_Heading(kind, c, text);
        headings += (c ? " | " : "") + std::string(text);
    }
    std::printf("heading: %s\n", headings.c_str());
    // i is the line on the card and layout.rows[i] the season row shown there, so the two numbers
    // need not agree.
    for (int i = 0; i < layout.row_count; ++i)
        std::printf("row.%d: %s\n", i, Row_Text(t, s, kind, layout.rows[i]).c_str());
    std::printf("career: %s\n", Row_Text(t, s, kind, SEASON_CAREER).c_str());
    CARD_BUTTONS buttons = Get_Player_Card_Buttons(t, s);
    std::printf("action: %s %d\n", buttons.action, buttons.action_enabled ? 1 : 0);
    std::printf("release: %d\n", buttons.release_enabled ? 1 : 0);
    return 0;
}
}  // namespace

// "card " is five characters long, so the argument text starts at FILE.
Tool_Command card_command("card", CARD_USAGE + 5, Card);
