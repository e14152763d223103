// reviz-tool watch-game FILE --team T --seed S [--script FILE] [--hold-state N] [--shots DIR]
// [--skin S]: the real main window on a league (in skin S when given), team T human-run with manual play calling and instant
// text, One Week played with the matchup answered "Play This Game". Each wait of the
// watched game is answered by the next step of the script, through the window's own
// input (keys through the accelerator table, mouse presses at page points); without a
// script the computer's calls answer every wait. With --hold-state N the answering stops
// at the first wait in state N (1..3 the calls, 4 the continue) and the window is left to
// the user. At the end: "final: <visitor>-<home>", "plays: <n>", and how many of the
// steps' calls were checked against the snap and found wrong ("calls-checked:",
// "calls-wrong:"), the same for the recorded plays ("plays-checked:", "plays-wrong:") and
// for the reveal of each snap's commentary ("reveals-checked:", "reveals-wrong:"). Without a script the
// waits are answered through the window's input by a fixed plan, which --record-script
// writes out as a script that plays the same game again.
//
// Script lines ('#' starts a comment): "key 1".."key 0", "key A".."key F", "key space",
// "key enter", "key ctrl-q", "click X Y" (page space), "menu ID" (a menu command, such as
// Exit 40007), "auto" (the computer's call, or the continue), and "answer
// ok|cancel|yes|no", which answers the next question box and is taken together with the
// step before it.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/message_dialog.h"
#include "draw/back_buffer.h"
#include "draw/page_space.h"
#include "engine/defensive_play_calling.h"
#include "engine/game_driver.h"
#include "engine/game_view.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbooks.h"
#include "engine/watched_game.h"
#include "league/game_record.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "news/scoreboard_panel.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/menu.h"
#include "platform/window/messages.h"
#include "platform/window/responder.h"
#include "platform/window/timer.h"
#include "platform/window/window.h"
#include "setup/game_matchup.h"
#include "shell/debug_log.h"
#include "shell/startup.h"
#include "shell/status_bars.h"
#include "tools/seeded_load.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
constexpr int PLAY_ONE_WEEK = 40045;
constexpr int GAMES_PAGE = 40086;
constexpr uintptr_t FEED_TIMER = 7301;
constexpr unsigned FEED_PERIOD_MS = 5;

enum class Step_Kind { KEY, CLICK, AUTO, ANSWER, MENU };
struct Step {
    Step_Kind kind;
    unsigned virtual_key = 0;
    unsigned modifiers = 0;
    int x = 0, y = 0;
    int answer = 0;
    std::string text;
};

struct Watch_Run {
    std::vector<Step> steps;
    size_t next = 0;
    bool scripted = false;
    int hold_state = 0;
    bool holding = false;
    bool busy = false;
    bool failed = false;
    bool shot[5] = {};
    std::string shots;
    std::string game_out;
    GAME_STRUCTURE* game = nullptr;
    // Unscripted: the calls made by the window's own input, written as a script.
    FILE* record = nullptr;
    int offense_waits = 0, continue_waits = 0, questions = 0;
    int pending_group = -1;
    bool playbook_clicked = false, quarter_finished = false;
    int answered = 0, recorded_answers = 0;
    // The call a step is to make (side 0 offense, 1 defense; -1 none pending), checked
    // against the snap when its continue is waited for, and the recorded plays against
    // the snap's calls.
    int expected_side = -1, expected_offense = -1, expected_defense = -1;
    int calls_checked = 0, calls_wrong = 0, plays_checked = 0, plays_wrong = 0;
    // The play-by-play panel's calls since the last continue, the page's own repaints
    // (-1, 0) left out.
    std::vector<std::pair<int, int>> panel_calls;
    int reveals_checked = 0, reveals_wrong = 0;
    int checked_play_count = -1;
} run;

void Note_Panel_Call(int line, int reset) {
    if (line == -1 && reset == 0)
        return;
    run.panel_calls.push_back({line, reset});
}

bool Parse_Step(const std::string& line, Step* step) {
    std::istringstream in(line);
    std::string word, arg;
    in >> word;
    step->text = line;
    if (word == "key") {
        in >> arg;
        if (arg.size() == 1 && ((arg[0] >= '0' && arg[0] <= '9') || (arg[0] >= 'A' && arg[0] <= 'F'))) {
            step->kind = Step_Kind::KEY;
            step->virtual_key = (unsigned)arg[0];
        } else if (arg == "space" || arg == "enter") {
            step->kind = Step_Kind::KEY;
            step->virtual_key = arg == "space" ? VK_SPACE : VK_RETURN;
        } else if (arg == "ctrl-q") {
            step->kind = Step_Kind::KEY;
            step->virtual_key = 'Q';
            step->modifiers = FCONTROL;
        } else {
            return false;
        }
    } else if (word == "click") {
        step->kind = Step_Kind::CLICK;
        if (!(in >> step->x >> step->y) || step->x < 0 || step->y < 0 || step->x > DESIGN_WIDTH ||
            step->y > DESIGN_HEIGHT)
            return false;
    } else if (word == "menu") {
        step->kind = Step_Kind::MENU;
        if (!(in >> step->x) || step->x < 40000 || step->x > 40200)
            return false;
    } else if (word == "auto") {
        step->kind = Step_Kind::AUTO;
    } else if (word == "answer") {
        in >> arg;
        step->kind = Step_Kind::ANSWER;
        if (arg == "ok")
            step->answer = IDOK;
        else if (arg == "cancel")
            step->answer = IDCANCEL;
        else if (arg == "yes")
            step->answer = IDYES;
        else if (arg == "no")
            step->answer = IDNO;
        else
            return false;
    } else {
        return false;
    }
    std::string rest;
    return !(in >> rest);
}

bool Read_Script(const std::string& file, std::vector<Step>* steps) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "reviz-tool: could not read %s\n", file.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        Step step{};
        if (!Parse_Step(line, &step)) {
            std::fprintf(stderr, "reviz-tool: bad script line %d: %s\n", number, line.c_str());
            return false;
        }
        steps->push_back(step);
    }
    return true;
}

// The wait the watched game is in: 1..3 the calls, 4 the continue; 0 none.
int Current_Wait(GAME_STRUCTURE* game) {
    if (!game || !Is_Watched_Game(game))
        return 0;
    if (Wait_For_Play_Calls(game))
        return Get_Play_Call_State();
    if (Is_Waiting_For_Continue())
        return CALL_STATE_CALLED;
    return 0;
}

void Save_Back_Buffer(const char* name) {
    if (run.shots.empty())
        return;
    DC_HANDLE dc = Get_Main_Window_DC();
    if (!dc)
        return;
    std::string path = run.shots + "/" + name;
    bool ok = Save_Bitmap_As_PNG(Get_Selected_Bitmap(dc), path.c_str());
    std::printf("%s: %s\n", ok ? "wrote" : "failed", path.c_str());
    Release_Main_Window_DC();
}

void Press(const Step& step) {
    WINDOW_HANDLE window = Get_Main_Window();
    if (step.kind == Step_Kind::MENU) {
        Send_Message(window, WM_COMMAND, Make_WParam((unsigned)step.x, 0), 0);
        return;
    }
    if (step.kind == Step_Kind::KEY) {
        Translate_Accelerator(window, step.virtual_key, 0, step.modifiers);
        return;
    }
    RECT area = Get_Page_Area();
    int x = Enlarge_X_Coordinate(&area, step.x), y = Enlarge_Y_Coordinate(&area, step.y);
    Send_Message(window, WM_MOUSEMOVE, 0, Make_LParam(x, y));
    Send_Message(window, WM_LBUTTONDOWN, MK_LBUTTON, Make_LParam(x, y));
    Send_Message(window, WM_LBUTTONUP, 0, Make_LParam(x, y));
}

// The computer answers the wait: its call for the side that waits, or the continue.
void Answer_By_Computer(GAME_STRUCTURE* game, int wait) {
    if (wait == CALL_STATE_WAITING_FOR_OFFENSE || wait == CALL_STATE_WAITING_FOR_KICKOFF)
        game->current_play.offensive_play = static_cast<int8_t>(Call_Offensive_Play(game));
    else if (wait == CALL_STATE_WAITING_FOR_DEFENSE)
        game->current_play.defensive_play = static_cast<int8_t>(Find_Defensive_Play(game));
    else
        Set_User_Preference(PREFERENCE_WAITING_FOR_CLICK, 0);
}

// A question box (the game's message dialog) answered: OK or Yes is its first button, No
// the button that reads so (the Escape key without one), Cancel the Escape key.
void Queue_Answer(int answer) {
    Script_Dialog(MESSAGE_DIALOG_ID, [answer](WINDOW_HANDLE d) {
        ++run.answered;
        if (answer == IDNO) {
            // The button that reads "No" (the second of three, the last of two).
            for (int id : {MESSAGE_BUTTON_2, MESSAGE_BUTTON_3}) {
                WINDOW_HANDLE button = Get_Dlg_Item(d, id);
                char text[32] = "";
                if (button)
                    Get_Window_Text(button, text, sizeof text);
                if (std::strstr(text, "No")) {
                    Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0);
                    return;
                }
            }
        }
        if (answer == IDCANCEL || answer == IDNO)
            Press_Dialog_Key(d, VK_ESCAPE);
        else
            Send_Dlg_Item_Message(d, MESSAGE_BUTTON_1, BM_CLICK, 0, 0);
    });
}

void Queue_Answers() {
    while (run.next < run.steps.size() && run.steps[run.next].kind == Step_Kind::ANSWER)
        Queue_Answer(run.steps[run.next++].answer);
}

void Finish(int code) {
    if (run.game && code == 0) {
        std::printf("final: %d-%d\n", run.game->score[0], run.game->score[1]);
        std::printf("plays: %d\n", run.game->play_count);
        std::printf("calls-checked: %d\n", run.calls_checked);
        std::printf("calls-wrong: %d\n", run.calls_wrong);
        std::printf("plays-checked: %d\n", run.plays_checked);
        std::printf("plays-wrong: %d\n", run.plays_wrong);
        std::printf("reveals-checked: %d\n", run.reveals_checked);
        std::printf("reveals-wrong: %d\n", run.reveals_wrong);
        if (!run.game_out.empty()) {
            FILE* out = std::fopen(run.game_out.c_str(), "wb");
            bool ok = out && std::fwrite(run.game, sizeof *run.game, 1, out) == 1;
            if (out)
                std::fclose(out);
            std::printf("%s: %s\n", ok ? "wrote" : "failed", run.game_out.c_str());
        }
    }
    Save_Back_Buffer("end.png");
    Kill_Timer(Get_Main_Window(), FEED_TIMER);
    Post_Quit_Message(code);
}

void Record(const char* format, int a = 0, int b = 0) {
    if (!run.record)
        return;
    std::fprintf(run.record, format, a, b);
    std::fputc('\n', run.record);
}

Step Key_Step(unsigned key, unsigned modifiers = 0) {
    Step step{};
    step.kind = Step_Kind::KEY;
    step.virtual_key = key;
    step.modifiers = modifiers;
    return step;
}

Step Click_Step(int x, int y) {
    Step step{};
    step.kind = Step_Kind::CLICK;
    step.x = x;
    step.y = y;
    return step;
}

void Expect_Call(const Step& step, int wait);

void Perform(const Step& step, int wait) {
    if (step.kind == Step_Kind::KEY) {
        if (step.modifiers == FCONTROL)
            Record("key ctrl-q", wait);
        else if (step.virtual_key == VK_SPACE)
            Record("key space");
        else if (step.virtual_key == VK_RETURN)
            Record("key enter");
        else
            Record("key %c", (int)step.virtual_key);
    } else {
        Record("click %d %d", step.x, step.y);
    }
    Expect_Call(step, wait);
    Press(step);
}

// The middle of grid cell k, and of the tab of group g.
Step Cell_Click(int k) { return Click_Step(11 + 150 * (k % 5) + 75, 290 + 99 * (k / 5) + 49); }
Step Tab_Click(int g) { return Click_Step(159 + 99 * g + 44, 275); }
Step Digit_Key(int k) { return Key_Step((unsigned)('0' + (k + 1) % 10)); }

// The first position of the shown group that calls a play, -1 none.
int First_Valid_Position(GAME_STRUCTURE* game, int wait) {
    for (int k = 0; k < 10; ++k) {
        if (wait == CALL_STATE_WAITING_FOR_KICKOFF)
            return 0;
        if (wait == CALL_STATE_WAITING_FOR_OFFENSE &&
            Is_Valid_Offensive_Play(game->offense, 10 * Get_User_Preference(PREFERENCE_OFFENSE_GROUP) + k))
            return k;
        if (wait == CALL_STATE_WAITING_FOR_DEFENSE &&
            Is_Valid_Defensive_Play(Get_Game_Defense_Team(game), 10 * Get_User_Preference(PREFERENCE_DEFENSE_GROUP) + k))
            return k;
    }
    return -1;
}

// The window's own input answers the wait, varied over the game: digits and grid clicks,
// group changes by letter and by tab, one "Playbook" click, one Finish Quarter, and the
// continue by Space, Enter and a click.
void Answer_By_Input(GAME_STRUCTURE* game, int wait) {
    if (run.answered > run.recorded_answers) {
        // The question was asked after the step before: it goes after that step.
        Record(run.recorded_answers % 2 == 0 ? "answer yes" : "answer no");
        ++run.recorded_answers;
    }
    if (Count_Unused_Scripts() == 0)
        Queue_Answer(run.recorded_answers % 2 == 0 ? IDYES : IDNO);
    if (wait == CALL_STATE_CALLED) {
        int n = run.continue_waits++;
        Perform(n % 3 == 0 ? Key_Step(VK_SPACE) : n % 3 == 1 ? Key_Step(VK_RETURN) : Click_Step(384, 400), wait);
        return;
    }
    if (wait == CALL_STATE_WAITING_FOR_OFFENSE) {
        if (!run.quarter_finished && Get_Game_Period(game) == 2) {
            run.quarter_finished = true;
            Perform(Key_Step('Q', FCONTROL), wait);
            return;
        }
        int n = run.offense_waits;
        if (n == 2 && !run.playbook_clicked) {
            run.playbook_clicked = true;
            ++run.offense_waits;
            Record("answer ok");
            Queue_Answer(IDOK);
            Perform(Click_Step(55, 275), wait);
            return;
        }
        if (run.pending_group < 0 && n % 4 == 1) {
            int g = (Get_User_Preference(PREFERENCE_OFFENSE_GROUP) + 1) % 3;
            run.pending_group = g;
            Perform(n % 8 == 1 ? Key_Step((unsigned)('A' + g)) : Tab_Click(g), wait);
            return;
        }
        run.pending_group = -1;
    }
    int k = First_Valid_Position(game, wait);
    if (k < 0) {
        Perform(wait == CALL_STATE_WAITING_FOR_DEFENSE ? Key_Step('A') : Key_Step('A'), wait);
        return;
    }
    if (wait == CALL_STATE_WAITING_FOR_OFFENSE) {
        int n = run.offense_waits++;
        Perform(n % 2 == 0 ? Digit_Key(k) : Cell_Click(k), wait);
    } else if (wait == CALL_STATE_WAITING_FOR_DEFENSE) {
        Perform(Cell_Click(k), wait);
    } else {
        Perform(run.continue_waits % 2 == 0 ? Digit_Key(k) : Cell_Click(k), wait);
    }
}

// The grid position a step calls, -1 for a step that makes no call.
int Step_Position(const Step& step) {
    if (step.kind == Step_Kind::KEY && step.modifiers == 0 && step.virtual_key >= '0' && step.virtual_key <= '9')
        return (step.virtual_key - '0' + 9) % 10;
    if (step.kind == Step_Kind::CLICK && step.y >= 285)
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                if (step.x >= 11 + 150 * c && step.x < 161 + 150 * c && step.y >= 290 + 99 * r && step.y < 389 + 99 * r)
                    return 5 * r + c;
    return -1;
}

// Notes the call a step at a wait is to store.
void Expect_Call(const Step& step, int wait) {
    int k = Step_Position(step);
    if (k < 0)
        return;
    if (wait == CALL_STATE_WAITING_FOR_KICKOFF) {
        run.expected_side = 0;
        run.expected_offense = k;
    } else if (wait == CALL_STATE_WAITING_FOR_OFFENSE) {
        run.expected_side = 0;
        run.expected_offense = 10 * Get_User_Preference(PREFERENCE_OFFENSE_GROUP) + k;
    } else if (wait == CALL_STATE_WAITING_FOR_DEFENSE) {
        run.expected_side = 1;
        run.expected_defense = 10 * Get_User_Preference(PREFERENCE_DEFENSE_GROUP) + k;
    }
}

// At a snap's continue the engine has revealed frames 0..10 once each, after the panel
// was emptied (-1, 1) at the previous snap's continue.
void Check_Reveal() {
    std::vector<std::pair<int, int>> expected;
    if (run.reveals_checked > 0)
        expected.push_back({-1, 1});
    for (int frame = 0; frame <= 10; ++frame)
        expected.push_back({frame, 0});
    ++run.reveals_checked;
    if (run.panel_calls != expected) {
        ++run.reveals_wrong;
        std::fprintf(stderr, "reveal %d:", run.reveals_checked);
        for (auto& c : run.panel_calls)
            std::fprintf(stderr, " (%d,%d)", c.first, c.second);
        std::fprintf(stderr, "\n");
    }
    run.panel_calls.clear();
}

// At a snap's continue: the calls stored are the ones the steps made, and the play's
// record carries them.
void Check_Snap(GAME_STRUCTURE* game) {
    Check_Reveal();
    const GAME_PLAY& play = game->current_play;
    if (run.expected_offense >= 0) {
        ++run.calls_checked;
        run.calls_wrong += play.offensive_play != run.expected_offense;
    }
    if (run.expected_defense >= 0) {
        ++run.calls_checked;
        run.calls_wrong += play.defensive_play != run.expected_defense;
    }
    run.expected_side = run.expected_offense = run.expected_defense = -1;
    int n = game->play_count - 1;
    if (n >= 0 && n < MAX_RECORDED_PLAYS) {
        ++run.plays_checked;
        const GAME_PLAY& recorded = game->plays[n];
        run.plays_wrong +=
            recorded.offensive_play != play.offensive_play || recorded.defensive_play != play.defensive_play;
    }
}

void Feed(WINDOW_HANDLE, unsigned, uintptr_t, uint32_t) {
    if (run.busy || run.holding || run.failed)
        return;
    run.busy = true;
    GAME_STRUCTURE* game = Get_Current_Game();
    if (game && Is_Watched_Game(game))
        run.game = game;
    int wait = Current_Wait(game);
    if (wait == 0) {
        if (run.game && !Get_User_Preference(PREFERENCE_SPAN_RUNNING))
            Finish(0);
        run.busy = false;
        return;
    }
    if (wait == CALL_STATE_CALLED && game->play_count != run.checked_play_count) {
        run.checked_play_count = game->play_count;  // once per snap's continue
        Check_Snap(game);
    }
    if (wait >= 1 && wait <= 4 && !run.shot[wait]) {
        run.shot[wait] = true;
        char name[32];
        std::snprintf(name, sizeof name, "state-%d.png", wait);
        Save_Back_Buffer(name);
    }
    if (wait == run.hold_state) {
        run.holding = true;
        std::printf("holding: state %d\n", wait);
        std::fflush(stdout);
        Stop_Responder();
        run.busy = false;
        return;
    }
    if (!run.scripted) {
        Answer_By_Input(game, wait);
    } else if (run.next >= run.steps.size()) {
        std::fprintf(stderr, "reviz-tool: no script step answers the wait in state %d\n", wait);
        run.failed = true;
        Finish(1);
    } else {
        const Step& step = run.steps[run.next++];
        Queue_Answers();
        if (step.kind == Step_Kind::AUTO) {
            Answer_By_Computer(game, wait);
        } else {
            Expect_Call(step, wait);
            Press(step);
        }
    }
    run.busy = false;
}

const char* const WATCH_USAGE =
    "watch-game FILE --team T --seed S [--script FILE] [--hold-state N] [--shots DIR] [--record-script OUT] "
    "[--game-out OUT] [--skin S]";

int Run_Watch_Game(const std::vector<std::string>& args) {
    Tool_Args parsed;
    if (!Read_Tool_Args(args,
                        {{"--team", TOOL_NUMBER, 0, MAX_LEAGUE_TEAMS - 1}, {"--seed", TOOL_UNSIGNED, 0, 0xFFFFFFFFL},
                         {"--script", TOOL_TEXT, 0, 0}, {"--hold-state", TOOL_NUMBER, 1, 4}, {"--shots", TOOL_TEXT, 0, 0},
                         {"--record-script", TOOL_TEXT, 0, 0}, {"--game-out", TOOL_TEXT, 0, 0},
                         {"--skin", TOOL_TEXT, 0, 0}},
                        Tool_Args_Rules{}, &parsed) ||
        parsed.plain.size() != 1 || !Has_Tool_Option(parsed, "--team") || !Has_Tool_Option(parsed, "--seed")) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", WATCH_USAGE);
        return 2;
    }
    std::string skin = Get_Tool_Text(parsed, "--skin");
    if (Has_Tool_Option(parsed, "--skin") && skin != "ice" && skin != "fire" && skin != "earth") {
        std::fprintf(stderr, "reviz-tool: unknown skin '%s'\n", skin.c_str());
        return 2;
    }
    long team = 0, seed = 0, hold = 0;
    Get_Tool_Number(parsed, "--team", &team);
    Get_Tool_Number(parsed, "--seed", &seed);
    Get_Tool_Number(parsed, "--hold-state", &hold);
    run = Watch_Run{};
    run.hold_state = (int)hold;
    run.shots = Get_Tool_Text(parsed, "--shots");
    run.game_out = Get_Tool_Text(parsed, "--game-out");
    if (Has_Tool_Option(parsed, "--script")) {
        run.scripted = true;
        if (!Read_Script(Get_Tool_Text(parsed, "--script"), &run.steps))
            return 2;
    }
    if (Has_Tool_Option(parsed, "--record-script")) {
        run.record = std::fopen(Get_Tool_Text(parsed, "--record-script").c_str(), "w");
        if (!run.record) {
            std::fprintf(stderr, "reviz-tool: could not write %s\n", Get_Tool_Text(parsed, "--record-script").c_str());
            return 2;
        }
        std::fprintf(run.record, "# A whole watched game called through the window's input (team %ld, seed %ld).\n", team,
                     seed);
    }
    static char name[] = "reviz-tool";
    static char* argv[] = {name, nullptr};
    Start_Application(1, argv);
    Start_Debug_Log();
    if (!Start_Window_Session() || !Load_Seeded_Game(parsed.plain[0].c_str(), (uint32_t)seed)) {
        Shutdown_Application();
        Stop_Application();
        return 1;
    }
    if (!Is_Active_Team((int)team)) {
        std::fprintf(stderr, "reviz-tool: unknown team '%ld'\n", team);
        Shutdown_Application();
        Stop_Application();
        return 2;
    }
    if (!skin.empty())
        Set_Skin_Name(skin.c_str());
    // The smallest window the game allows: a client of 1024 x 676 inside the frame.
    Move_Window(Get_Main_Window(), 0, 0, MIN_CLIENT_WIDTH + 16, MIN_CLIENT_HEIGHT + 59, true);
    Create_Status_Bar();
    Set_Team_Stat((int)team, TEAM_CONTROL, CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, (int)team);
    Set_User_Preference(PREFERENCE_ALL_COMPUTER_RUN, 0);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_OFFENSE, 0);
    Set_User_Preference(PREFERENCE_COMPUTER_CALLS_DEFENSE, 0);
    Set_User_Preference(PREFERENCE_ANIMATION_SPEED, 0);
    Set_User_Preference(PREFERENCE_SIMULATE_ALL_GAMES, 0);
    Show_News_Page(GAMES_PAGE);
    Start_Responder();
    Script_Dialog(GAME_MATCHUP_DIALOG_ID, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, MATCHUP_PLAY_BUTTON, BM_CLICK, 0, 0);
    });
    Queue_Answers();
    Seed_Random_Number((uint32_t)seed);
    Set_PBP_Panel_Listener(Note_Panel_Call);
    Set_Timer(Get_Main_Window(), FEED_TIMER, FEED_PERIOD_MS, Feed);
    Post_Message(Get_Main_Window(), WM_COMMAND, Make_WParam((unsigned)PLAY_ONE_WEEK, 0), 0);
    int code = Run_Message_Loop();
    if (run.record)
        std::fclose(run.record);
    Shutdown_Application();
    Stop_Application();
    return code;
}
}  // namespace

const Tool_Command watch_game_command("watch-game", WATCH_USAGE + 11, Run_Watch_Game);
