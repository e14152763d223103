// reviz-tool new-game [--year Y] [--nickname N | --team T] [--difficulty D] [--name TEXT]
// [--fictional | --shuffle] [--equalize] [--fantasy] [--replay] [--cancel] [--seed S] --out OUT:
// in a game folder, runs the New Game dialog offscreen as a user would: the season chosen,
// the club by nickname or number, the options checked, then Play (or Cancel). Message boxes
// take OK and are printed; the dialog's texts are printed before Play, the new game's state
// after it, and the game is saved as OUT.
#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/difficulty_combo.h"
#include "dialogs/new_game_dialog.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/random.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "news/fame_file.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Drives the real New Game dialog by messages, without a screen, and reports what came of it. The
// options become a set of choices, a script acting on them is registered, and Do_Dialog then opens
// the dialog that the script works. The script and the runner share the count of messages already
// printed and the flag for a missing club. The new game is read back from the global league state
// and saved only when the dialog returns 1. Drawing, services, responder and brushes are set up
// before the dialog and taken down after the report.
constexpr const char* USAGE =
    "new-game [--year Y] [--nickname N | --team T] [--difficulty D] [--name TEXT] [--fictional | --shuffle] "
    "[--equalize] [--fantasy] [--replay] [--cancel] [--seed S] --out OUT";
// The dialog controls whose texts are printed before Play, in this order.
constexpr int TEXT_IDS[] = {1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1093, 1450};

// The progress windows' captions in the order they open; one open at a time, as headless.
std::vector<std::string> progress_captions;
bool progress_open = false;
// Answers 0 and records nothing while a window is open, so a nested request leaves no caption. A
// null caption is kept as an empty one, because a std::string cannot be built from null.
int Record_Progress_Open(const char* caption, int) {
    if (progress_open)
        return 0;
    progress_open = true;
    progress_captions.push_back(caption ? caption : "");
    return 1;
}
void Record_Progress_Step(int) {}
void Record_Progress_Close() { progress_open = false; }

// Year 0 leaves the dialog's own season. Team and difficulty use -1 for "not given", since 0 is a
// valid choice for both.
struct New_Game_Choices {
    long year = 0, team = -1, difficulty = -1;
    std::string nickname, name;
    bool fictional = false, shuffle = false, equalize = false, fantasy = false, replay = false, cancel = false;
};

// CB_SETCURSEL does not notify the parent window, so the CBN_SELCHANGE a user's pick would cause
// is sent by hand. Without it the dialog would not react to the new season or club.
void Choose(WINDOW_HANDLE d, int id, int index) {
    Send_Dlg_Item_Message(d, id, CB_SETCURSEL, (WPARAM)index, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(id, CBN_SELCHANGE), (LPARAM)Get_Dlg_Item(d, id));
}
// A click rather than a set state, so the dialog gets the button's notification as from a user.
void Check(WINDOW_HANDLE d, int id) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); }

// Prints from *shown on and moves it to the end, so repeated calls print each message once: with 2
// shown and 5 in the list, it prints numbers 2 to 4 and leaves 5.
void Print_New_Messages(size_t* shown) {
    const std::vector<Headless_Message>& boxes = Get_Headless_Messages();
    for (; *shown < boxes.size(); ++*shown)
        std::printf("message: %s | %s\n", boxes[*shown].caption.c_str(), boxes[*shown].text.c_str());
}

// The club the options name in the chosen season's league (by nickname, or by number);
// -1 when the league has none such (a free slot is none).
int Named_Club(const New_Game_Choices& c) {
    // Must run after the season is chosen, because the lookup and the team count both answer for
    // the league now loaded.
    int team = c.nickname.empty() ? (int)c.team : Get_Team_From_Nickname(c.nickname.c_str());
    if (team >= Get_Number_Of_Teams() || !Is_Active_Team(team))
        return -1;
    char nickname[TEAM_STRING_SIZE];
    Get_Team_String(nickname, team, TEAM_NICKNAME);
    // The lookup answers team 0 for a nickname no club has.
    return c.nickname.empty() || strcasecmp(nickname, c.nickname.c_str()) == 0 ? team : -1;
}

// Returns false (the dialog cancelled) when the club asked for is not in the season's league.
bool Drive_Dialog(WINDOW_HANDLE d, const New_Game_Choices& c, size_t* shown) {
    // The list is indexed by years from its first season, so the first year is entry 0. This step
    // precedes the club's, which is looked up in the chosen season.
    if (c.year)
        Choose(d, NEW_GAME_YEAR_COMBO, (int)c.year - NEW_GAME_FIRST_YEAR);
    if (!c.nickname.empty() || c.team >= 0) {
        int team = Named_Club(c);
        if (team < 0) {
            // Cancel closes the dialog so that Do_Dialog can return; the false result then makes
            // the run print its reason and exit with 1.
            Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
            return false;
        }
        // The team number serves directly as the list index, so the club list must stay in team
        // order.
        Choose(d, NEW_GAME_TEAM_COMBO, team);
    }
    // Only the selection is set here; no change notice follows, unlike for season and club.
    if (c.difficulty >= 0)
        Send_Dlg_Item_Message(d, DIFFICULTY_COMBO, CB_SETCURSEL, (WPARAM)c.difficulty, 0);
    // A name from --name wins, then the one the dialog already shows, and the default owner name
    // only fills an empty box.
    char shown_name[64] = "";
    Get_Dlg_Item_Text(d, NEW_GAME_NAME_EDIT, shown_name, (int)sizeof shown_name);
    if (!c.name.empty())
        Set_Dlg_Item_Text(d, NEW_GAME_NAME_EDIT, c.name.c_str());
    else if (!shown_name[0])  // no career file here: the name the game's first start writes into it
        Set_Dlg_Item_Text(d, NEW_GAME_NAME_EDIT, FAME_DEFAULT_OWNER_NAME);
    // Clicked in this order. Fictional and shuffled players never come together, as Run_New_Game
    // refuses that pair.
    const std::pair<bool, int> boxes[] = {{c.fictional, FICTIONAL_PLAYERS_BOX}, {c.shuffle, SHUFFLE_PLAYERS_BOX},
                                          {c.equalize, EQUALIZE_CITIES_BOX},    {c.fantasy, FANTASY_DRAFT_BOX},
                                          {c.replay, REPLAY_MODE_BOX}};
    for (auto [wanted, id] : boxes)
        if (wanted)
            Check(d, id);
    // Messages raised by the choices so far are printed ahead of the dialog's texts, which keeps
    // the output in the order of events.
    Print_New_Messages(shown);
    for (int id : TEXT_IDS) {
        char text[2048] = "";
        Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
        std::printf("text.%d: %s\n", id, text);
    }
    // The count before the click is also the index of the first message the click raises: with 3
    // messages before, a refusal is number 3.
    size_t before_play = Get_Headless_Messages().size();
    Send_Dlg_Item_Message(d, c.cancel ? IDCANCEL : NEW_GAME_PLAY, BM_CLICK, 0, 0);
    // A name New Game refuses keeps it open: its message says why, and the run is cancelled.
    if (Get_Headless_Messages().size() > before_play && Get_Headless_Messages()[before_play].caption == "New Game")
        Send_Dlg_Item_Message(d, IDCANCEL, BM_CLICK, 0, 0);
    return true;
}

// Tests each slot of the teams from FIRST_DRAFT_POOL_TEAM up to the last and counts those that
// hold a valid player.
int Count_Draft_Pool() {
    int count = 0;
    for (int team = FIRST_DRAFT_POOL_TEAM; team < TOTAL_NUMBER_OF_TEAMS; ++team)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            count += Is_Valid_Player((TNUM)team, (INDEX)slot) ? 1 : 0;
    return count;
}

int Run_New_Game(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    // Besides the ranges, this demands --out even with --cancel, and refuses a club named both
    // ways and fictional together with shuffled players.
    if (!Read_Tool_Args(args,
                        {{"--year", TOOL_NUMBER, NEW_GAME_FIRST_YEAR, NEW_GAME_LAST_YEAR},
                         {"--nickname", TOOL_TEXT, 0, 0},
                         {"--team", TOOL_NUMBER, 0, 35},
                         {"--difficulty", TOOL_NUMBER, 0, 3},
                         {"--name", TOOL_TEXT, 0, 0},
                         {"--fictional", TOOL_SWITCH, 0, 0},
                         {"--shuffle", TOOL_SWITCH, 0, 0},
                         {"--equalize", TOOL_SWITCH, 0, 0},
                         {"--fantasy", TOOL_SWITCH, 0, 0},
                         {"--replay", TOOL_SWITCH, 0, 0},
                         {"--cancel", TOOL_SWITCH, 0, 0},
                         {"--seed", TOOL_NUMBER, 0, 4294967295L},
                         {"--out", TOOL_TEXT, 0, 0}},
                        rules, &a) ||
        !a.plain.empty() || Get_Tool_Text(a, "--out").empty() ||
        (Has_Tool_Option(a, "--nickname") && Has_Tool_Option(a, "--team")) ||
        (Has_Tool_Option(a, "--fictional") && Has_Tool_Option(a, "--shuffle"))) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
        return 2;
    }
    New_Game_Choices c;
    // The results are ignored on purpose: an option left out is expected to leave the field's "not
    // given" value in place.
    Get_Tool_Number(a, "--year", &c.year);
    Get_Tool_Number(a, "--team", &c.team);
    Get_Tool_Number(a, "--difficulty", &c.difficulty);
    c.nickname = Get_Tool_Text(a, "--nickname");
    c.name = Get_Tool_Text(a, "--name");
    c.fictional = Has_Tool_Option(a, "--fictional");
    c.shuffle = Has_Tool_Option(a, "--shuffle");
    c.equalize = Has_Tool_Option(a, "--equalize");
    c.fantasy = Has_Tool_Option(a, "--fantasy");
    c.replay = Has_Tool_Option(a, "--replay");
    c.cancel = Has_Tool_Option(a, "--cancel");
    long seed = 0;
    // Seeded before the dialog opens, so that whatever it draws follows the seed.
    if (Get_Tool_Number(a, "--seed", &seed))
        Seed_Random_Number((uint32_t)seed);
    std::string out = Get_Tool_Text(a, "--out");

    Start_Headless_Drawing();
    Shell_Services services;
    services.open_progress_window = Record_Progress_Open;
    services.step_progress_window = Record_Progress_Step;
    services.close_progress_window = Record_Progress_Close;
    Install_Shell_Services(services);
    // The list must start empty, because the count of shown messages starts at 0.
    Clear_Headless_Messages();
    Start_Responder();
    Create_Dialog_Brushes();
    size_t shown = 0;
    bool club_found = true;
    // Registered before Do_Dialog, which returns only once the dialog has closed. The script holds
    // references to locals of this function, so it must not outlive the call.
    Script_Dialog(NEW_GAME_DIALOG_ID, [&](WINDOW_HANDLE d) { club_found = Drive_Dialog(d, c, &shown); });
    // A fantasy draft run may open this dialog after Play; the script ends it at once so the run
    // can go on. A cancelled run needs none.
    if (c.fantasy && !c.cancel)
        Script_Dialog(165, [](WINDOW_HANDLE d) { End_Dialog(d, 0); });
    LRESULT result = Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0);
    // Picks up what Play or Cancel raised after the script's own printing.
    Print_New_Messages(&shown);
    if (!club_found) {
        // The season New Game opened; none when its database could not be loaded.
        int year = Get_Universe_Stat(UNIVERSE_STAT_START_YEAR);
        std::string league = year > 0 ? "the " + std::to_string(year) + " league" : "the league";
        if (c.nickname.empty())
            std::fprintf(stderr, "new-game: %s has no club %ld\n", league.c_str(), c.team);
        else
            std::fprintf(stderr, "new-game: %s has no club with the nickname \"%s\"\n", league.c_str(),
                         c.nickname.c_str());
    }
    std::vector<int> after_play;
    bool past = false;
    // The flag is raised after the test, so New Game itself is left out: opened dialogs 12, New
    // Game, 165 give only 165.
    for (int id : Get_Opened_Dialogs()) {
        if (past)
            after_play.push_back(id);
        past = past || id == NEW_GAME_DIALOG_ID;
    }
    std::printf("result: %ld\n", (long)result);
    int code = club_found ? 0 : 1;
    // Any other result prints no state and saves nothing; a plain cancel still exits with 0.
    if (result == 1) {
        int team = Get_Nth_Human_Team(0);
        char full[TEXT_BUFFER_SIZE], manager[TEAM_STRING_SIZE];
        Get_Team_Full_Name(team, full);
        Get_Team_String(manager, team, TEAM_MANAGER_NAME);
        std::printf("year: %d\n", Get_Universe_Stat(UNIVERSE_STAT_START_YEAR));
        std::printf("team: %d %s\n", team, full);
        std::printf("human-teams: %d\n", Count_Human_Teams());
        std::printf("difficulty: %d %d\n", Get_User_Preference(PREFERENCE_CAREER_DIFFICULTY),
                    Get_User_Preference(PREFERENCE_DIFFICULTY));
        std::printf("manager: %s\n", manager);
        std::printf("replay: %d\n", Get_Universe_Short(REPLAY_MODE_SHORT));
        std::printf("season-index: %d\n", Get_User_Preference(PREFERENCE_SEASON_INDEX));
        std::printf("week: %d\n", Get_User_Preference(PREFERENCE_WEEK_INDEX));
        std::printf("page: %d\n", Get_User_Preference(PREFERENCE_NEWS_PAGE));
        std::printf("salary-cap: %d\n", Get_Universe_Stat(UNIVERSE_STAT_SALARY_CAP));
        std::printf("games: %d\n", Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON));
        std::printf("draft-pool: %d\n", Count_Draft_Pool());
        std::printf("titles: %d %d\n", Get_Team_Stat(team, TEAM_TITLES_BEFORE_START),
                    Get_Team_Stat(team, TEAM_CONFERENCE_TITLES_BEFORE_START));
        std::string captions;
        for (const std::string& caption : progress_captions)
            captions += (captions.empty() ? "" : " | ") + caption;
        std::printf("progress: %s\n", captions.c_str());
        std::string dialogs;
        for (int id : after_play)
            dialogs += (dialogs.empty() ? "" : " ") + std::to_string(id);
        std::printf("dialogs: %s\n", dialogs.c_str());
        // Save_Game answers 0 on success. A failure only sets the exit code, so the cleanup below
        // still runs.
        if (Save_Game(out.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "new-game: could not save %s\n", out.c_str());
            code = 1;
        }
    }
    Clear_Responder();
    Delete_Dialog_Brushes();
    // Empty services replace the recording functions, so later progress calls no longer reach
    // them.
    Install_Shell_Services(Shell_Services{});
    Stop_Headless_Drawing();
    return code;
}
}  // namespace

// The 9 skips "new-game " in the usage text.
const Tool_Command new_game_command("new-game", USAGE + 9, Run_New_Game);
