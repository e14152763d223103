// reviz-tool's looks at the shell: the Play menu for a league's state (play-menu), one
// news page drawn offscreen as the main window would (render-page), and the real window
// on a page (show-page).
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/player_card.h"
#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "engine/game_view.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/structure.h"
#include "league/team.h"
#include "news/draft_page.h"
#include "news/fame_file.h"
#include "platform/window/app.h"
#include "platform/window/gdi.h"
#include "shell/main_window_geometry.h"
#include "shell/menus.h"
#include "shell/news_page.h"
#include "shell/startup.h"
#include "shell/status_bars.h"
#include "tools/art_page_proof.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Three commands that look at the shell from the command line. Each checks its arguments first,
// answers a bad one with the usage text and exit code 2, and only then starts drawing or the
// application and loads the league. play-menu prints the menu's entries as text, render-page draws
// one page without a window and saves it as a PNG, and show-page hands the league file to the real
// window. The league and its preferences are global state, so render-page and play-menu apply
// their overrides after the load and before they read the menu or draw.
constexpr int MAX_SIZE = 8192;

// Returns the exit code for bad arguments, so a caller can print the text and leave in one
// statement. Callers that know which value was wrong print that fault first.
int Usage(const char* usage) {
    std::fprintf(stderr, "usage: reviz-tool %s\n", usage);
    return 2;
}

// A page identifier: 0 (the start page) or a news page's command.
bool Read_Page(const std::string& text, int* page) {
    // Zero is accepted before the command check, since the start page has no command of its own
    // here. The page is written only on success.
    long value = 0;
    if (!Read_Tool_Number(text, INT_MIN, INT_MAX, &value) || (value != 0 && !Is_News_Page_Command((int)value)))
        return false;
    *page = (int)value;
    return true;
}

// Reads "1024x676" as width 1024 and height 676. Both outputs stay untouched on failure, and the
// fault text in Render_Page spells out the upper bound, so it has to change along with MAX_SIZE.
bool Read_Size(const std::string& text, int* width, int* height) {
    int size[2];
    if (!Read_Tool_Numbers(text, 'x', {{1, MAX_SIZE}, {1, MAX_SIZE}}, size))
        return false;
    *width = size[0];
    *height = size[1];
    return true;
}

// The match is exact and in lower case: "Ice" is refused.
bool Is_Known_Skin(const std::string& skin) { return skin == "ice" || skin == "earth" || skin == "fire"; }

const char* const PLAY_MENU_USAGE = "play-menu FILE [--week W]";

int Play_Menu(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args, {{"--week", TOOL_NUMBER, 0, 100}}, Tool_Args_Rules{}, &parsed) || parsed.plain.size() != 1)
        return Usage(PLAY_MENU_USAGE);
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        return 1;
    }
    // Needs no starting value, as it is read only when --week was given; otherwise the week saved
    // in the file decides the menu.
    long week;
    if (Get_Tool_Number(parsed, "--week", &week))
        Set_User_Preference(PREFERENCE_WEEK_INDEX, (int)week);
    MENU_ITEM_TEXT items[MAX_MENU_ITEMS];
    int count = Get_Play_Menu_Items(items, MAX_MENU_ITEMS);
    for (int i = 0; i < count; ++i) {
        // An item with id 0 has no command and prints as a bare dash.
        if (items[i].id == 0)
            std::printf("item: -\n");
        else
            std::printf("item: %d %s\n", items[i].id, items[i].text);
    }
    return 0;
}

const char* const RENDER_USAGE =
    "render-page FILE --page ID [--skin S] [--size WxH] [--dark] [--pref N=V]... [--human T] --out PNG";

// "--pref N=V": a preference number of the block and its value.
bool Read_Preference(const std::string& text, int* number, int* value) {
    // Splits at the equals sign: "12=-1" gives number 12 and value -1. The number must lie inside
    // the preference block, while the value may be any int.
    int pair[2];
    if (!Read_Tool_Numbers(text, '=', {{0, NUMBER_OF_USER_PREFERENCES - 1}, {INT_MIN, INT_MAX}}, pair))
        return false;
    *number = pair[0];
    *value = pair[1];
    return true;
}

int Render_Page(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--page", TOOL_TEXT, 0, 0}, {"--skin", TOOL_TEXT, 0, 0}, {"--size", TOOL_TEXT, 0, 0},
                         {"--dark", TOOL_SWITCH, 0, 0}, {"--out", TOOL_TEXT, 0, 0}, {"--pref", TOOL_TEXT, 0, 0},
                         {"--human", TOOL_NUMBER, 0, 35}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1)
        return Usage(RENDER_USAGE);
    // The size used when --size is absent.
    int page = 0, width = 1024, height = 676;
    std::string skin = Has_Tool_Option(parsed, "--skin") ? Get_Tool_Text(parsed, "--skin") : "ice";
    std::string out = Get_Tool_Text(parsed, "--out");
    if (!Read_Page(Get_Tool_Text(parsed, "--page"), &page)) {
        Print_Tool_Value_Fault("render-page", "--page", Get_Tool_Text(parsed, "--page"), "0 or a news page");
        return Usage(RENDER_USAGE);
    }
    if (Has_Tool_Option(parsed, "--size") && !Read_Size(Get_Tool_Text(parsed, "--size"), &width, &height)) {
        Print_Tool_Value_Fault("render-page", "--size", Get_Tool_Text(parsed, "--size"), "WxH, each 1..8192");
        return Usage(RENDER_USAGE);
    }
    if (!Is_Known_Skin(skin) || out.empty())
        return Usage(RENDER_USAGE);
    // The pairs are read before anything is loaded, so a malformed one ends the run early, but
    // they are kept until the league is in place.
    std::vector<std::pair<int, int>> prefs;
    for (const Tool_Given_Option& option : parsed.given) {
        int number = 0, value = 0;
        if (option.name != "--pref")
            continue;
        if (!Read_Preference(option.text, &number, &value)) {
            Print_Tool_Value_Fault("render-page", "--pref", option.text, "N=V, N a preference number");
            return Usage(RENDER_USAGE);
        }
        prefs.push_back({number, value});
    }
    // From here on every way out must call Stop_Headless_Drawing, the failed load and the refused
    // team included.
    Start_Headless_Drawing();
    if (!Load_Game(parsed.plain[0].c_str())) {
        std::fprintf(stderr, "reviz-tool: could not load %s\n", parsed.plain[0].c_str());
        Stop_Headless_Drawing();
        return 1;
    }
    // Written in both cases, so without --dark the page is drawn with 0 here whatever the file
    // holds.
    Set_User_Preference(PREFERENCE_DARK_TEXT, Has_Tool_Option(parsed, "--dark") ? 1 : 0);
    Set_User_Preference(PREFERENCE_NEWS_PAGE, page);
    // As the window's page switch does on entering the draft page.
    if (page == NEWS_PAGE_DRAFT)
        Prepare_Draft_Page();
    // As the game does at start-up: the hall of fame reads the career file it makes.
    if (page == NEWS_PAGE_FAME)
        Ensure_Fame_File();
    long human;
    // The option's range only bounds the number; whether the team plays in this league can be told
    // only after the load, which is why this check comes so late.
    if (Get_Tool_Number(parsed, "--human", &human)) {
        if (!Is_Active_Team((int)human)) {
            Stop_Headless_Drawing();
            return Usage(RENDER_USAGE);
        }
        Set_Team_Stat((int)human, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, (int)human);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, (int)human);
    }
    // Applied last and in command-line order, so a --pref wins over --dark and --human, and the
    // later of two with the same number holds. The page drawn still comes from --page, which is
    // passed on directly.
    for (auto [number, value] : prefs)
        Set_User_Preference(number, value);
    bool drawn = Draw_News_Page_Proof(page, skin.c_str(), width, height, [&](BITMAP_HANDLE bitmap) {
        return Save_Bitmap_As_PNG(bitmap, out.c_str());
    });
    // A page that could not be drawn or saved exits with 1, apart from the 2 of bad arguments.
    int code = drawn ? 0 : 1;
    std::printf("%s: %s\n", code == 0 ? "wrote" : "failed", out.c_str());
    Stop_Headless_Drawing();
    return code;
}

const char* const SHOW_USAGE = "show-page FILE --page ID [--command ID] [--card TEAM:SLOT]";

// "TEAM:SLOT" as two numbers.
bool Read_Card_Player(const std::string& text, int card[2]) {
    // "3:17" gives card[0] = 3 and card[1] = 17. The fault text in Show_Page writes these bounds
    // out as digits, so it must follow the constants.
    return Read_Tool_Numbers(text, ':', {{0, TOTAL_NUMBER_OF_TEAMS - 1}, {0, PLAYERS_PER_TEAM - 1}}, card);
}

int Show_Page(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--page", TOOL_TEXT, 0, 0}, {"--command", TOOL_NUMBER, 40000, 40200},
                         {"--card", TOOL_TEXT, 0, 0}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1)
        return Usage(SHOW_USAGE);
    int page = 0;
    // Static so that the lambda below can use it without capturing it; a lambda with captures
    // could not become a plain function pointer.
    static int card[2] = {0, 0};
    bool with_card = Has_Tool_Option(parsed, "--card");
    if (!Read_Page(Get_Tool_Text(parsed, "--page"), &page)) {
        Print_Tool_Value_Fault("show-page", "--page", Get_Tool_Text(parsed, "--page"), "0 or a news page");
        return Usage(SHOW_USAGE);
    }
    if (with_card && !Read_Card_Player(Get_Tool_Text(parsed, "--card"), card)) {
        Print_Tool_Value_Fault("show-page", "--card", Get_Tool_Text(parsed, "--card"), "TEAM:SLOT, 0..40 and 0..99");
        return Usage(SHOW_USAGE);
    }
    // Stays 0 when --command is absent, and that 0 is passed on as the command.
    long command = 0;
    Get_Tool_Number(parsed, "--command", &command);
    // The application gets a made-up command line of just a program name, ended by a null pointer
    // as main's is, so the tool's own options never reach it. Static storage keeps both arrays
    // valid after this function returns.
    static char name[] = "reviz-tool";
    static char* argv[] = {name, nullptr};
    Start_Application(1, argv);
    // The card opens over the shown page, as a click on a listed player opens it.
    auto open_card = [](void*) { Show_Player_Card(Get_Main_Window(), card[0], card[1], nullptr); };
    // The plus sign turns the lambda into a function pointer, which gives both arms of the choice
    // a pointer type; null means no card.
    int code = Show_Page_Main(parsed.plain[0].c_str(), page, (int)command, with_card ? +open_card : nullptr, nullptr);
    Stop_Application();
    return code;
}
}  // namespace

// The offsets here and below skip the command's name and the space after it, since the usage
// strings begin with both: "play-menu " is 10 characters and "render-page " is 12. Renaming a
// command means changing its offset too.
Tool_Command play_menu("play-menu", PLAY_MENU_USAGE + 10, Play_Menu);
Tool_Command render_page("render-page", RENDER_USAGE + 12, Render_Page);
Tool_Command show_page("show-page", SHOW_USAGE + 10, Show_Page);
