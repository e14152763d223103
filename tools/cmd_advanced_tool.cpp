// reviz-tool advanced-tool FILE --button ID [--position P] [--answer N]... [--out OUT]:
// loads a league, opens the Advanced Tools dialog offscreen in the working folder, presses
// one button and answers the boxes it shows in order (N the answer's button number: 1 OK,
// 2 Cancel, 6 Yes or the first of three, 7 No or the second; OK by default). Prints
// "closed: 0|1", then "message: <caption> | <text>" for each box (line breaks as \n) and
// "opened: <id>" for each dialog opened over it; with --out saves the league.
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/advanced_tools.h"
#include "dialogs/message_dialog.h"
#include "dialogs/player_list.h"
#include "draw/app_fonts.h"
#include "draw/image_cache.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"
#include "shell/dialog_dispatch.h"
#include "tools/offscreen_main_window.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr const char* USAGE = "advanced-tool FILE --button ID [--position P] [--answer N]... [--out OUT]";
constexpr int VIEW_ENCYCLOPEDIA_DIALOG_ID = 182;
constexpr int MOST_QUESTIONS = 64;

std::vector<int> answers;
size_t next_answer = 0;
std::vector<std::string> shown;

std::string One_Line(const std::string& text) {
    std::string line;
    for (char c : text)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line;
}

void Record(const char* caption, const char* text) {
    shown.push_back("message: " + One_Line(caption ? caption : "") + " | " + One_Line(text ? text : ""));
}

int Next_Answer(int first_button) {
    return next_answer < answers.size() ? answers[next_answer++] : first_button;
}

// A plain message box: its first button unless an answer is waiting.
int Answer_Box(const char* text, const char* caption, unsigned type) {
    Record(caption, text);
    unsigned buttons = type & 0xF;
    return Next_Answer(buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK);
}

// The three-button question: 6 or 1 presses the first button, 7 the second, 2 the third.
void Answer_Question(WINDOW_HANDLE dialog) {
    char caption[512] = "", text[4096] = "";
    Get_Window_Text(dialog, caption, (int)sizeof caption);
    Get_Dlg_Item_Text(dialog, MESSAGE_TEXT, text, (int)sizeof text);
    Record(caption, text);
    int answer = Next_Answer(1);
    int button = answer == 7 ? MESSAGE_BUTTON_2 : answer == 2 ? MESSAGE_BUTTON_3 : MESSAGE_BUTTON_1;
    Send_Dlg_Item_Message(dialog, button, BM_CLICK, 0, 0);
}

int Run_Advanced_Tool_Command(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args,
                        {{"--button", TOOL_NUMBER, 1, 24},
                         {"--position", TOOL_NUMBER, -2147483647L, 2147483647L},
                         {"--answer", TOOL_NUMBER, 1, 7},
                         {"--out", TOOL_TEXT, 0, 0}},
                        rules, &a) ||
        a.plain.size() != 1 || !Has_Tool_Option(a, "--button")) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
        return 2;
    }
    long button = 0;
    Get_Tool_Number(a, "--button", &button);
    answers.clear();
    next_answer = 0;
    shown.clear();
    for (const Tool_Given_Option& given : a.given)
        if (given.name == "--answer")
            answers.push_back((int)given.number);
    Start_Headless_Drawing();
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "advanced-tool: could not load %s\n", a.plain[0].c_str());
        Stop_Headless_Drawing();
        return 1;
    }
    long position = 0;
    if (Get_Tool_Number(a, "--position", &position))
        Set_User_Preference(PREFERENCE_LIST_POSITION, (int)position);
    if (!Open_Offscreen_Main_Window(1024, 676)) {
        std::fprintf(stderr, "advanced-tool: no offscreen window\n");
        Stop_Headless_Drawing();
        return 1;
    }
    Load_App_Fonts();
    Shell_Services services;
    services.message_box = Answer_Box;
    Install_Shell_Services(services);
    Start_Responder();
    int closed = 0;
    Script_Dialog(ADVANCED_TOOLS_DIALOG_ID, [&](WINDOW_HANDLE d) {
        Send_Message(d, WM_COMMAND, Make_WParam((unsigned)button, BN_CLICKED), 0);
        closed = !(Is_Window(d) && Is_Window_Visible(d));
        if (!closed)
            End_Dialog(d, 1);
    });
    for (int n = 0; n < MOST_QUESTIONS; ++n)
        Script_Dialog(MESSAGE_DIALOG_ID, Answer_Question);
    Script_Dialog(VIEW_ENCYCLOPEDIA_DIALOG_ID, [](WINDOW_HANDLE d) { End_Dialog(d, 1); });
    Do_Dialog(nullptr, ADVANCED_TOOLS_DIALOG_ID, 0);
    std::vector<int> opened;
    for (int id : Get_Opened_Dialogs())
        if (id != ADVANCED_TOOLS_DIALOG_ID && id != MESSAGE_DIALOG_ID)
            opened.push_back(id);
    Clear_Responder();
    Install_Shell_Services(Shell_Services{});
    Close_Offscreen_Main_Window();
    Free_App_Fonts(1);
    Free_Image_Caches();
    Stop_Headless_Drawing();

    std::printf("closed: %d\n", closed);
    for (const std::string& line : shown)
        std::printf("%s\n", line.c_str());
    for (int id : opened)
        std::printf("opened: %d\n", id);
    if (Has_Tool_Option(a, "--out")) {
        std::string out = Get_Tool_Text(a, "--out");
        if (Save_Game(out.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "advanced-tool: could not save %s\n", out.c_str());
            return 1;
        }
        std::printf("saved: %s\n", out.c_str());
    }
    return 0;
}
}  // namespace

const Tool_Command advanced_tool_command("advanced-tool", USAGE + 14, Run_Advanced_Tool_Command);
