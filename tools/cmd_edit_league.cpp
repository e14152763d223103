// reviz-tool edit-league FILE --out OUT [--keep N] [--division CLUB:DIV]... [--wild-cards N]
// [--games N] [--start-year Y] [--add N]: in a game folder, opens the League Editor offscreen
// as Game > League Editor does and works it as a user would, through its own controls:
// --keep erases the clubs past the first N (the last first, answering "Erase Players", since
// the free-agent list holds only a hundred players), each --division chooses a division for
// a club (by number in the league as loaded, or by nickname) in the order given, --add
// presses "Add a New Team" N times, the three numbers are typed into their fields, and Done
// is pressed. Every message box is printed as "message: <caption> | <text>" where it comes;
// the question of Commissioner Mode is answered Yes (the editor's steps need it), the Start
// Year question OK. A step the editor refuses (a disabled control, a division change or a
// new club refused, a number stored other than typed, Done leaving the dialog open) ends the
// run with exit code 2 and OUT unwritten; otherwise the league's shape is printed and OUT
// saved.
#include <strings.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/league_editor.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "league/viewed_team.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"
#include "players/college_draft.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"
#include "tools/tool_messages.h"

namespace {
constexpr const char* USAGE =
    "edit-league FILE --out OUT [--keep N] [--division CLUB:DIV]... [--wild-cards N] [--games N] "
    "[--start-year Y] [--add N]";
constexpr int DIVISIONS = 8;

struct Division_Move {
    std::string club;  // a number or a nickname
    int division;
};

struct Edit_Choices {
    long keep = -1, add = 0;
    std::vector<Division_Move> moves;
    // The numbers typed into the fields; unset ones are left as shown.
    struct Field {
        const char* option;
        const char* caption;
        int control;
        int stat;
        long value;
        bool given;
    } fields[3] = {
        {"--wild-cards", "Wild Card Teams", LEAGUE_WILD_CARDS, UNIVERSE_STAT_WILD_CARD_TEAMS, 0, false},
        {"--games", "Season Games", LEAGUE_SEASON_GAMES, UNIVERSE_STAT_GAMES_PER_SEASON, 0, false},
        {"--start-year", "Start Year", LEAGUE_START_YEAR, UNIVERSE_STAT_START_YEAR, 0, false},
    };
};

size_t shown = 0;

// What the editor refused, said on standard error; the messages it showed are printed.
bool Refused(const std::string& what) {
    Print_Message_Lines(&shown);
    std::fprintf(stderr, "edit-league: %s\n", what.c_str());
    return false;
}

bool Enabled(WINDOW_HANDLE d, int id) { return Is_Window_Enabled(Get_Dlg_Item(d, id)); }

void Click(WINDOW_HANDLE d, int id) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); }

void Choose(WINDOW_HANDLE d, int id, int item) {
    Send_Dlg_Item_Message(d, id, CB_SETCURSEL, (WPARAM)item, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(id, CBN_SELCHANGE), (LPARAM)Get_Dlg_Item(d, id));
}

// The club shown for editing: its entry chosen in the team list, as a click on it does.
bool Choose_Club(WINDOW_HANDLE d, int team) {
    int count = (int)Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, CB_GETCOUNT, 0, 0);
    for (int at = 0; at < count; ++at)
        if ((int)Send_Dlg_Item_Message(d, TEAM_SELECTOR_ID, CB_GETITEMDATA, (WPARAM)at, 0) == 1000 + team) {
            Choose(d, TEAM_SELECTOR_ID, at);
            return Get_Viewed_Team() == team;
        }
    return false;
}

// A club by number, or by nickname (any case); -1 when the league has none such.
int Find_Club(const std::string& text) {
    long number = 0;
    int teams = Get_Number_Of_Teams();
    if (Read_Tool_Number(text, 0, MAX_LEAGUE_TEAMS - 1, &number))
        return number < teams ? (int)number : -1;
    for (int team = 0; team < teams; ++team) {
        char nickname[TEAM_STRING_SIZE];
        Get_Team_String(nickname, team, TEAM_NICKNAME);
        if (strcasecmp(nickname, text.c_str()) == 0)
            return team;
    }
    return -1;
}

std::string Club_Name(int team) {
    char name[TEXT_BUFFER_SIZE];
    Get_Team_Full_Name(team, name);
    return name;
}

std::vector<int> Divisions_Of_Clubs() {
    std::vector<int> divisions;
    for (int team = 0; team < Get_Number_Of_Teams(); ++team)
        divisions.push_back(Get_Team_Stat(team, TEAM_DIVISION));
    return divisions;
}

bool Keep_Clubs(WINDOW_HANDLE d, long keep) {
    while (Get_Number_Of_Teams() > keep) {
        int last = Get_Number_Of_Teams() - 1;
        std::string name = Club_Name(last);
        if (!Choose_Club(d, last) || !Enabled(d, LEAGUE_ERASE_TEAM))
            return Refused("\"Erase This Team\" is disabled");
        // "Would you like to erase all the team's players?": Erase Players.
        Script_Message_Box(IDYES);
        Click(d, LEAGUE_ERASE_TEAM);
        Print_Message_Lines(&shown);
        if (Get_Number_Of_Teams() != last)
            return Refused("the editor did not erase " + name);
        std::printf("erased: %s\n", name.c_str());
    }
    return true;
}

// A division chosen for a club: refused when the editor puts the club back where it was
// after a message (an accepted change that the closing up of empty divisions undoes shows
// none).
bool Move_Club(WINDOW_HANDLE d, const Division_Move& move) {
    int team = Find_Club(move.club);
    if (team < 0)
        return Refused("the league has no club " + move.club);
    if (!Choose_Club(d, team) || !Enabled(d, LEAGUE_TEAM_DIVISION))
        return Refused("the division of " + Club_Name(team) + " cannot be changed");
    std::vector<int> before = Divisions_Of_Clubs();
    size_t boxes = Get_Headless_Messages().size();
    Choose(d, LEAGUE_TEAM_DIVISION, move.division);
    bool told = Get_Headless_Messages().size() > boxes;
    Print_Message_Lines(&shown);
    if (Divisions_Of_Clubs() == before && Get_Team_Stat(team, TEAM_DIVISION) != move.division && told)
        return Refused("the editor refused division " + std::to_string(move.division) + " for " + Club_Name(team));
    std::printf("moved: %s division: %d\n", Club_Name(team).c_str(), Get_Team_Stat(team, TEAM_DIVISION));
    return true;
}

bool Add_Clubs(WINDOW_HANDLE d, long count) {
    for (long n = 0; n < count; ++n) {
        if (!Enabled(d, LEAGUE_ADD_TEAM))
            return Refused("\"Add a New Team\" is disabled");
        int teams = Get_Number_Of_Teams();
        Click(d, LEAGUE_ADD_TEAM);
        Print_Message_Lines(&shown);
        if (Get_Number_Of_Teams() != teams + 1)
            return Refused("the editor added no club");
        // The new club is the one shown.
        int team = Get_Viewed_Team();
        std::printf("added: %s division: %d\n", Club_Name(team).c_str(), Get_Team_Stat(team, TEAM_DIVISION));
    }
    return true;
}

// A number typed into its field; a disabled field takes none, so there only the number it
// shows is accepted.
bool Type_Field(WINDOW_HANDLE d, const Edit_Choices::Field& field) {
    std::string typed = std::to_string(field.value);
    if (Enabled(d, field.control)) {
        Set_Dlg_Item_Text(d, field.control, typed.c_str());
        return true;
    }
    char text[64] = "";
    Get_Dlg_Item_Text(d, field.control, text, (int)sizeof text);
    if (typed == text)
        return true;
    return Refused(std::string("\"") + field.caption + ":\" is disabled (it shows " + text + ")");
}

// The editor worked through its steps, then Done; false at the first refusal. The dialog is
// always closed.
bool Drive_Editor(WINDOW_HANDLE d, const Edit_Choices& c) {
    Print_Message_Lines(&shown);
    bool done = (c.keep < 0 || Keep_Clubs(d, c.keep));
    for (size_t n = 0; done && n < c.moves.size(); ++n)
        done = Move_Club(d, c.moves[n]);
    done = done && Add_Clubs(d, c.add);
    for (const Edit_Choices::Field& field : c.fields)
        done = done && (!field.given || Type_Field(d, field));
    if (done) {
        Click(d, LEAGUE_DONE);
        Print_Message_Lines(&shown);
        if (Is_Window(d) && Is_Window_Visible(d))
            done = Refused("Done left the League Editor open");
    }
    if (Is_Window(d) && Is_Window_Visible(d))
        End_Dialog(d, 0);
    return done;
}

bool Read_Choices(const Tool_Args& a, Edit_Choices* c) {
    Get_Tool_Number(a, "--keep", &c->keep);
    Get_Tool_Number(a, "--add", &c->add);
    for (Edit_Choices::Field& field : c->fields)
        field.given = Get_Tool_Number(a, field.option, &field.value);
    for (const Tool_Given_Option& given : a.given) {
        if (given.name != "--division")
            continue;
        size_t colon = given.text.rfind(':');
        long division = 0;
        if (colon == std::string::npos || colon == 0 ||
            !Read_Tool_Number(given.text.substr(colon + 1), 0, DIVISIONS - 1, &division)) {
            Print_Tool_Value_Fault("edit-league", "--division", given.text, "CLUB:DIV, DIV 0..7");
            return false;
        }
        c->moves.push_back({given.text.substr(0, colon), (int)division});
    }
    return true;
}

void Print_League_Shape() {
    std::printf("teams: %d\n", Get_Number_Of_Teams());
    for (int conference = 0; conference < NUMBER_OF_CONFERENCES; ++conference) {
        std::string clubs;
        for (int division = 4 * conference; division < 4 * conference + 4; ++division)
            clubs += (clubs.empty() ? "" : " ") + std::to_string(Count_Division_Teams(division));
        std::printf("clubs.%d: %d\n", conference, Count_League_Teams(conference));
        std::printf("divisions.%d: %s\n", conference, clubs.c_str());
        std::printf("seeds.%d: %d\n", conference, Get_League_Playoff_Teams(conference));
    }
    std::printf("wild-cards: %d\n", Get_Universe_Stat(UNIVERSE_STAT_WILD_CARD_TEAMS));
    std::printf("games: %d\n", Get_Universe_Stat(UNIVERSE_STAT_GAMES_PER_SEASON));
    std::printf("start-year: %d\n", Get_Universe_Stat(UNIVERSE_STAT_START_YEAR));
}

int Run_Edit_League(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args,
                        {{"--out", TOOL_TEXT, 0, 0},
                         {"--keep", TOOL_NUMBER, 0, MAX_LEAGUE_TEAMS},
                         {"--division", TOOL_TEXT, 0, 0},
                         {"--wild-cards", TOOL_NUMBER, 0, 99},
                         {"--games", TOOL_NUMBER, 0, 99},
                         {"--start-year", TOOL_NUMBER, 0, 99999},
                         {"--add", TOOL_NUMBER, 1, MAX_LEAGUE_TEAMS}},
                        rules, &a) ||
        a.plain.size() != 1 || Get_Tool_Text(a, "--out").empty()) {
        if (a.fault != TOOL_ARGS_FINE)
            Print_Tool_Args_Fault("edit-league", a, "bad argument");
        std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
        return 2;
    }
    Edit_Choices c;
    if (!Read_Choices(a, &c))
        return 2;
    if (!Load_Game(a.plain[0].c_str())) {
        std::fprintf(stderr, "edit-league: could not load %s\n", a.plain[0].c_str());
        return 2;
    }
    std::string out = Get_Tool_Text(a, "--out");

    Start_Headless_Drawing();
    Install_Shell_Services(Shell_Services{});
    Clear_Headless_Messages();
    shown = 0;
    Start_Responder();
    Create_Dialog_Brushes();
    bool edited = false;
    // The Game menu's command refuses the editor while the college draft runs.
    if (College_Draft_In_Progress()) {
        Message_Box_Printf("College Draft", "The League Editor is disabled during the College Draft.");
        Refused("the League Editor is disabled during the college draft");
    } else {
        Script_Dialog(LEAGUE_EDITOR_DIALOG_ID, [&](WINDOW_HANDLE d) { edited = Drive_Editor(d, c); });
        Do_Dialog(nullptr, LEAGUE_EDITOR_DIALOG_ID, 0);
        Print_Message_Lines(&shown);
    }
    // A number the editor stored other than typed (held to its range) was not taken.
    for (const Edit_Choices::Field& field : c.fields)
        if (edited && field.given && Get_Universe_Stat(field.stat) != field.value)
            edited = Refused(std::string("\"") + field.caption + ":\" was stored as " +
                             std::to_string(Get_Universe_Stat(field.stat)) + ", not " + std::to_string(field.value));
    int code = edited ? 0 : 2;
    if (Get_Responder_Failure_Count() > 0)
        code = 1;
    if (code == 0) {
        Print_League_Shape();
        if (Save_Game(out.c_str(), nullptr) != 0) {
            std::fprintf(stderr, "edit-league: could not save %s\n", out.c_str());
            code = 1;
        } else {
            std::printf("saved: %s\n", out.c_str());
        }
    }
    Clear_Responder();
    Delete_Dialog_Brushes();
    Stop_Headless_Drawing();
    return code;
}
}  // namespace

const Tool_Command edit_league_command("edit-league", USAGE + 12, Run_Edit_League);
