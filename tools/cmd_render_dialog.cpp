// reviz-tool render-dialog FILE --dialog ID [--team T] [--score S] [--skin K]
// [--player TEAM:SLOT] [--pref 40=R] [--owner] [--commissioner 0|1] [--partner T] [--old-draft]
// [--build-tag TAG] [--positions A,B,C] [--year Y] --out PNG: loads a league, makes team T (default 0)
// human-run and the user's team, makes the main
// window offscreen as render-test does, opens one of the trade and list dialogs (or the
// game matchup, T at home) with content and writes its picture.
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogs/contract_offer.h"
#include "dialogs/depth_charts.h"
#include "dialogs/dormant_dialogs.h"
#include "dialogs/edit_ratings.h"
#include "dialogs/finance_dialogs.h"
#include "dialogs/find_players.h"
#include "dialogs/hall_of_fame.h"
#include "dialogs/new_game_dialog.h"
#include "dialogs/old_college_draft.h"
#include "dialogs/options.h"
#include "dialogs/playbook_editor.h"
#include "dialogs/playbook_files.h"
#include "dialogs/player_card.h"
#include "dialogs/player_list.h"
#include "dialogs/position_change.h"
#include "dialogs/trade_offer_response.h"
#include "dialogs/trade_support.h"
#include "dialogs/trades.h"
#include "dialogs/trading_block.h"
#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/route_shapes.h"
#include "league/player.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/schedule.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "platform/images.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/responder.h"
#include "platform/window/window.h"
#include "season/season_driver.h"
#include "setup/game_matchup.h"
#include "shell/column_sets.h"
#include "shell/debug_log.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tools/offscreen_main_window.h"
#include "tools/tool_args.h"
#include "tools/tool_commands.h"

namespace {
// Draws one dialog offscreen and saves it as a PNG. Run_Render_Dialog checks the options, loads
// the league and puts the wanted state into preferences and the variables below, then opens the
// offscreen main window and calls Open_With_Content. That function registers a script for the
// dialog before opening it; the script runs while the dialog is up, sets its content, takes the
// picture and ends the dialog, which lets the opening call return. The outcome travels back
// through the flag the script sets and becomes the exit code.
constexpr const char* USAGE =
    "render-dialog FILE --dialog ID [--team T] [--score S] [--skin K] [--player TEAM:SLOT] [--pref N=V]... "
    "[--size WxH] [--page 2] [--owner] [--commissioner 0|1] [--partner T] [--computer] [--row R] [--to POS] "
    "[--side 0|1] [--folder F] [--play P] [--highlight H] [--old-draft] [--build-tag TAG] [--positions A,B,C] [--year Y] --out PNG";

// The first computer-run club after the user's.
int Partner_Of(int team) {
    // Needs a loaded league. The search starts at the club after the given one and wraps: with 28
    // teams and team 27, i = 1 gives (27 + 1) % 28 = 0. Being active is the one test a club must
    // pass here.
    int teams = Get_Number_Of_Teams();
    for (int i = 1; i < teams; ++i) {
        int other = (team + i) % teams;
        if (Is_Active_Team(other))
            return other;
    }
    // With no other active club the team becomes its own partner, so callers still get a usable
    // index.
    return team;
}

// Writes the dialog's picture.
bool Take_Picture(WINDOW_HANDLE dialog, const std::string& out) {
    // Messages still waiting, paints among them, are handled before the window is copied;
    // otherwise the picture could show the state before the script's last change. The dialog must
    // still be open, so scripts call this ahead of End_Dialog.
    Process_Pending_Messages();
    BITMAP_HANDLE picture = Capture_Window(dialog);
    // A failed capture short-circuits to false and no file is attempted.
    bool written = picture && Save_Bitmap_As_PNG(picture, out.c_str());
    Delete_Bitmap(picture);
    return written;
}

// Find Players searching for any player under broad criteria, the first row selected.
void Search_Any_Player(WINDOW_HANDLE dialog) {
    // Setting a combo box's selection by message does not notify its parent, so the script sends
    // CBN_SELCHANGE itself, or the dialog would not react to the new choice. The same pair of
    // steps returns in the scripts below, with LBN_SELCHANGE for list boxes.
    Send_Dlg_Item_Message(dialog, FIND_POSITION_ID, CB_SETCURSEL, FIND_ANY_PLAYER, 0);
    Send_Message(dialog, WM_COMMAND, Make_WParam(FIND_POSITION_ID, CBN_SELCHANGE), 0);
    Set_Dlg_Item_Text(dialog, FIND_MAX_AGE_ID, "99");
    Set_Dlg_Item_Text(dialog, FIND_SALARY_ID, "50");
    Set_Dlg_Item_Text(dialog, FIND_OVERALL_ID, "80");
    Set_Dlg_Item_Text(dialog, FIND_PEAK_ID, "0");
    Send_Message(dialog, WM_COMMAND, Make_WParam(FIND_BUTTON_ID, BN_CLICKED), 0);
    // Send_Message returns once the click has been handled, so the search is over and row 0 is its
    // first result.
    LISTVIEW* list = Get_Find_Players_List();
    LIST_VIEW_ITEM item{};
    // The mask names the bits to change and the state gives their new values, so both need the
    // same flags. With an empty mask the message would change nothing.
    item.state = item.state_mask = LVIS_SELECTED | LVIS_FOCUSED;
    Send_Message(list->control, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
}

// The variables from here on carry option values from Run_Render_Dialog to the scripts in
// Open_With_Content, which have no parameter for them. They must be set before the dialog opens.
// The page is 1 or 2.
int card_team = 0, card_slot = 0, card_page = 1;
int change_to = -1;  // the position the change-position list is set on, -1 for his own
// The diagram slot to pick out, 0 to 10, or -1 for none.
int editor_highlight = -1;
// Chooses the older board where COLLEGE_DRAFT_LIST_ID is asked for; other dialogs refuse the
// option.
bool old_draft = false;
int tester_positions[3] = {1500, 700, 300};  // the vector tester's trackbars (dialog 184)
int new_game_year = 0;                       // New Game's season (0: the one it opens on)

// Opens the dialog with content and writes its picture; false when this command does not
// open that dialog or no picture was written.
bool Open_With_Content(int dialog_id, int team, int score, const std::string& out) {
    // The scripts hold this local by reference, so the call that opens a dialog must not return
    // before its script has ended it. If the dialog never comes up, the script does not run and
    // the flag stays false.
    bool written = false;
    switch (dialog_id) {
    case 149:
    case 158:
    case 164:
    case 179:
        // The tool dialogs as they open; closed as Cancel leaves them.
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            // Gives 1 for dialog 149, -1 for 179 and 0 for 158 and 164.
            End_Dialog(d, dialog_id == 149 ? 1 : dialog_id == 179 ? -1 : 0);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case COLLEGE_DRAFT_LIST_ID:
        if (old_draft) {
            // The older board on its own template "Draft", its first line chosen.
            Script_Dialog(OLD_DRAFT_DIALOG_ID, [&](WINDOW_HANDLE d) {
                // The script is registered under the older board's own id, not under dialog_id,
                // because that is the dialog Open_Old_College_Draft brings up.
                written = Take_Picture(d, out);
                End_Dialog(d, 1);
            });
            Open_Old_College_Draft(Get_Main_Window());
            return written;
        }
        // Without --old-draft the draft list is one of the shared player lists and takes their
        // script.
        [[fallthrough]];
    case SORTABLE_STATS_DIALOG_ID:
    case FREE_AGENTS_DIALOG_ID:
        // The lists share template 114; the first row selected.
        Script_Dialog(SORTABLE_STATS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            LIST_VIEW_ITEM item{};
            item.state = item.state_mask = LVIS_SELECTED | LVIS_FOCUSED;
            Send_Message(Get_Player_List_View()->control, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
            // Called directly after the selection so that the controls match the selected row when
            // the picture is taken.
            Update_Player_List_Controls(d);
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        // The requested id goes here and decides which list is shown, while the script above is
        // registered under the shared template's id. Registering it under dialog_id would miss the
        // free agents and the draft.
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case CONTRACT_OFFER_DIALOG_ID:
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, CONTRACT_DECLINED);
        });
        // Takes the player from the preferences rather than from card_team and card_slot. Those
        // are equal unless a --pref, applied later, has changed either preference.
        Open_Contract_Offer(Get_Main_Window(), static_cast<TNUM>(Get_User_Preference(PREFERENCE_CARD_TEAM)),
                            static_cast<INDEX>(Get_User_Preference(PREFERENCE_CARD_SLOT)));
        return written;
    case PLAYER_CARD_DIALOG_ID:
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            if (card_page == 2) {
                // A click on the statistics, as the player flips the page.
                RECT area{0, 400, 0, 400};
                // The rectangle serves as a point: left 0, top 400, no width or height. Were the
                // enlargement to leave it unchanged, the click would land at x = 2, y = 400.
                Enlarge_Rectangle(&area);
                Send_Message(d, WM_LBUTTONDOWN, 0, Make_LParam(area.left + 2, area.top));
            }
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Player_Card(Get_Main_Window(), card_team, card_slot, nullptr);
        return written;
    case TRADE_OFFER_RESPONSE_DIALOG_ID:
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, 0);
        });
        // The offering club is the one Partner_Of finds. The --partner option goes into a
        // preference and does not alter this argument.
        Show_Trade_Offer_Response(Partner_Of(team), score);
        return written;
    case FIND_PLAYERS_DIALOG_ID:
    case STAT_COLUMN_CHOOSER_DIALOG_ID:
        // The column chooser is reached through Find Players, so both ids start with this script.
        // For the chooser it presses the edit button instead of taking a picture; that call
        // returns after the chooser's own script has ended it, and then Find Players ends too.
        Script_Dialog(FIND_PLAYERS_DIALOG_ID, [&](WINDOW_HANDLE d) {
            Search_Any_Player(d);
            if (dialog_id == FIND_PLAYERS_DIALOG_ID)
                written = Take_Picture(d, out);
            else
                Send_Message(d, WM_COMMAND, Make_WParam(FIND_EDIT_COLUMNS_ID, BN_CLICKED), 0);
            End_Dialog(d, 1);
        });
        // Registered before Find Players is shown, since the chooser opens while that Show_Dialog
        // call is still running.
        if (dialog_id == STAT_COLUMN_CHOOSER_DIALOG_ID)
            Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
                written = Take_Picture(d, out);
                End_Dialog(d, 0);
            });
        Show_Dialog(Get_Main_Window(), FIND_PLAYERS_DIALOG_ID);
        return written;
    case TRADES_DIALOG_ID: {
        // Two of the user's players for the partner's first player, in Owner Mode.
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
        // The offer is seeded first and side A filled afterwards, so seeding cannot wipe the two
        // entries.
        Seed_Trade_Offer(Partner_Of(team), 0);
        TRADE_OFFER* offer = Get_Current_Trade_Offer();
        offer->items[TRADE_SIDE_A][0] = 0;
        offer->items[TRADE_SIDE_A][1] = 1;
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    }
    case TRADING_BLOCK_DIALOG_ID:
        // The best player of the list on the block, then "Get Offers".
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            LISTVIEW* list = Get_Trading_Block_List();
            // The sort column has to be set before the sort message, because the comparison
            // receives the list itself as its argument and reads the order from there. The column
            // is passed one above its number. Row 0 is selected only after sorting, which makes it
            // the top row of the new order.
            Set_Listview_Sort_Column(list, COLUMN_OVERALL + 1);
            Send_Message(list->control, LVM_SORTITEMS, reinterpret_cast<WPARAM>(list),
                         reinterpret_cast<LPARAM>(&Compare_Listview_Rows));
            LIST_VIEW_ITEM item{};
            item.state = item.state_mask = LVIS_SELECTED | LVIS_FOCUSED;
            Send_Message(list->control, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&item));
            // The player must be on the block before offers are asked for, so the order of these
            // two clicks matters.
            Send_Message(d, WM_COMMAND, Make_WParam(BLOCK_ADD_ID, BN_CLICKED), 0);
            Send_Message(d, WM_COMMAND, Make_WParam(BLOCK_GET_OFFERS_ID, BN_CLICKED), 0);
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case EDIT_RATINGS_DIALOG_ID:
    case 150:
    case EXPENSES_DIALOG_ID:
    case CONCESSIONS_DIALOG_ID:
    case TICKETS_DIALOG_ID:
    case HISTORY_DIALOG_ID:
    case OPTIONS_DIALOG_ID:
    case 182:   // View Encyclopedia
    case 183:   // Choose Export Folder
    case 165:   // Start Fantasy Draft
    case 146:   // Stadium Editor
    case 160:   // City Editor
    case 161:   // Rename City
    case 175:   // Advanced Tools (--build-tag TAG: as that build shows it)
    case 169:   // Fantasy Draft Order (a draft under way: fantasy-draft --human)
    case 104:   // Simulation Tool
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case 159:   // League Editor: the opening warnings answered (No to Commissioner Mode)
        // Answers are queued before the dialog opens, in the order its warnings come up, and each
        // under the condition for its warning. OK answers the one for a season in progress, beyond
        // week index 0.
        if (!Season_Is_Over() && Get_User_Preference(PREFERENCE_WEEK_INDEX) != 0)
            Queue_Message_Box_Answer(IDOK);
        // Commissioner Mode is on by default for this dialog, so this answer is needed after
        // --commissioner 0 or a matching --pref.
        if (!Get_User_Preference(PREFERENCE_COMMISSIONER_MODE))
            Queue_Message_Box_Answer(IDNO);
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case NEW_GAME_DIALOG_ID:
        // The season and club chosen as a user would, from the game folder's databases.
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            if (new_game_year) {
                // Rows count from the first season on offer, so a year three after
                // NEW_GAME_FIRST_YEAR is row 3. With no --year this step is skipped and the dialog
                // keeps the season it opened on.
                Send_Dlg_Item_Message(d, NEW_GAME_YEAR_COMBO, CB_SETCURSEL, (WPARAM)(new_game_year - NEW_GAME_FIRST_YEAR), 0);
                Send_Message(d, WM_COMMAND, Make_WParam(NEW_GAME_YEAR_COMBO, CBN_SELCHANGE), 0);
            }
            // The --team number doubles as the row of the club list, although Run_Render_Dialog
            // has also required it to be an active team of the loaded league.
            Send_Dlg_Item_Message(d, NEW_GAME_TEAM_COMBO, CB_SETCURSEL, (WPARAM)team, 0);
            Send_Message(d, WM_COMMAND, Make_WParam(NEW_GAME_TEAM_COMBO, CBN_SELCHANGE), 0);
            written = Take_Picture(d, out);
            End_Dialog(d, 2);
        });
        Do_Dialog(Get_Main_Window(), dialog_id, 0);
        return written;
    case 155:   // Print
    case DID_YOU_KNOW_DIALOG_ID:
    case EIGHT_VALUES_DIALOG_ID:
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Do_Dialog(Get_Main_Window(), dialog_id, 0);
        return written;
    case VECTOR_TESTER_DIALOG_ID:
        // The trackbars moved as a user would, each reporting its move.
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            for (int i = 0; i < 3; ++i) {
                // The three trackbars have consecutive ids, so i picks both the bar and its
                // position.
                WINDOW_HANDLE bar = Get_Dlg_Item(d, TESTER_TRACKBAR_FIRST + i);
                // Moving a trackbar by message does not tell the dialog, so the scroll message
                // follows by hand. It carries the action in the low word, the position in the high
                // word and the bar as the sender; positions up to 5000 fit the 16 bits.
                Send_Message(bar, TBM_SETPOS, 1, tester_positions[i]);
                Send_Message(d, WM_HSCROLL, Make_WParam(SB_THUMBPOSITION, (unsigned)tester_positions[i]), (LPARAM)bar);
            }
            // Has the dialog paint what the three moves invalidated before the copy is made.
            Update_Window(d);
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Do_Dialog(Get_Main_Window(), dialog_id, 0);
        return written;
    case OFFENSE_DIALOG_ID:
    case DEFENSE_DIALOG_ID:
    case SPECIAL_TEAMS_DIALOG_ID:
        // The viewed team's depth chart with its first starter selected.
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            Send_Dlg_Item_Message(d, DEPTH_STARTERS_ID, LB_SETCURSEL, 0, 0);
            Send_Message(d, WM_COMMAND, Make_WParam(DEPTH_STARTERS_ID, LBN_SELCHANGE), 0);
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case CHANGE_POSITION_DIALOG_ID:
        // The card's player, the list on the position asked for.
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            // The list holds the positions of one conversion group, so the wanted position counts
            // only if the player has a group and the position belongs to it. Otherwise the list
            // stays on his own.
            int group = Get_Conversion_Group(Get_Player_Vital_Stat(static_cast<TNUM>(card_team),
                                                                   static_cast<INDEX>(card_slot), VITAL_POSITION));
            if (change_to >= 0 && group >= 0 && Get_Conversion_Group(change_to) == group) {
                // The row is the distance from the group's first position: in a group starting at
                // position 5, position 7 is row 2.
                Send_Dlg_Item_Message(d, CHANGE_POSITION_LIST_ID, CB_SETCURSEL,
                                      static_cast<WPARAM>(change_to - CONVERSION_GROUP_FIRST[group]), 0);
                Send_Message(d, WM_COMMAND, Make_WParam(CHANGE_POSITION_LIST_ID, CBN_SELCHANGE), 0);
            }
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case PLAYBOOK_EDITOR_DIALOG_ID:
        // The play of preferences 170..172, the player of --highlight picked out.
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            // The selected slot is state of the diagram, not of the dialog. It is set before the
            // redraw so the picture shows it, and put back to -1 so that it does not outlast this
            // dialog.
            Set_Diagram_Selected_Slot(editor_highlight);
            Redraw_Window(d);
            written = Take_Picture(d, out);
            Set_Diagram_Selected_Slot(-1);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case 195:   // Save Playbook
    case 196:   // Load Playbook, listing the game folder's playbooks
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, dialog_id == 195 ? 0 : 2);
        });
        Do_Dialog(Get_Main_Window(), dialog_id, 0);
        return written;
    case HALL_OF_FAME_DIALOG_ID:
        // The first listed member selected.
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            Send_Dlg_Item_Message(d, HALL_LIST_ID, LB_SETCURSEL, 0, 0);
            // Takes the place of the list's change notice, so the buttons match the selected
            // member in the picture.
            Update_Hall_Of_Fame_Buttons(d);
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Show_Dialog(Get_Main_Window(), dialog_id);
        return written;
    case GAME_MATCHUP_DIALOG_ID: {
        // The team's game of the current week (another team in a bye week), the team at home.
        int week = Get_User_Preference(PREFERENCE_WEEK_INDEX);
        int opponent = Get_Team_Schedule_Stat(team, week, SCHEDULE_OPPONENT);
        // A negative number, the team itself or an inactive club cannot serve as the opponent. The
        // next club by number steps in, wrapping at the end: with 30 teams, team 29 meets (29 + 1)
        // % 30 = 0.
        if (opponent < 0 || opponent == team || !Is_Active_Team(opponent))
            opponent = (team + 1) % Get_Number_Of_Teams();
        // All fields start at zero and only the two teams are filled in. The structure is a local
        // passed by address, so it has to last until the dialog has ended.
        GAME_STRUCTURE game{};
        game.home = (TNUM)team;
        game.visitor = (TNUM)opponent;
        Script_Dialog(dialog_id, [&](WINDOW_HANDLE d) {
            written = Take_Picture(d, out);
            End_Dialog(d, 1);
        });
        Game_Matchup_Dialog(&game);
        return written;
    }
    default:
        std::fprintf(stderr, "render-dialog: dialog %d is not one this command opens\n", dialog_id);
        return false;
    }
}

int Run_Render_Dialog(const std::vector<std::string>& args) {
    Tool_Args a;
    Tool_Args_Rules rules;
    rules.option_prefix = "--";
    if (!Read_Tool_Args(args,
                        {{"--dialog", TOOL_NUMBER, 100, 41999},
                         {"--team", TOOL_NUMBER, 0, 35},
                         {"--score", TOOL_NUMBER, -2147483647L, 2147483647L},
                         {"--skin", TOOL_TEXT, 0, 0},
                         {"--player", TOOL_TEXT, 0, 0},
                         {"--pref", TOOL_TEXT, 0, 0},
                         {"--owner", TOOL_SWITCH, 0, 0},
                         {"--commissioner", TOOL_NUMBER, 0, 1},
                         {"--partner", TOOL_NUMBER, 0, 35},
                         {"--size", TOOL_TEXT, 0, 0},
                         {"--page", TOOL_NUMBER, 1, 2},
                         {"--computer", TOOL_SWITCH, 0, 0},
                         {"--row", TOOL_NUMBER, 0, 3},
                         {"--to", TOOL_NUMBER, 0, 14},
                         {"--side", TOOL_NUMBER, 0, 1},
                         {"--folder", TOOL_NUMBER, 0, 5},
                         {"--play", TOOL_NUMBER, 0, 9},
                         {"--highlight", TOOL_NUMBER, -1, 10},
                         {"--old-draft", TOOL_SWITCH, 0, 0},
                         {"--build-tag", TOOL_TEXT, 0, 0},
                         {"--positions", TOOL_TEXT, 0, 0},
                         {"--year", TOOL_NUMBER, NEW_GAME_FIRST_YEAR, NEW_GAME_LAST_YEAR},
                         {"--out", TOOL_TEXT, 0, 0}},
                        rules, &a) ||
        a.plain.size() != 1 || !Has_Tool_Option(a, "--dialog") || Get_Tool_Text(a, "--out").empty()) {
        std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
        return 2;
    }
    // Each number starts at its default, and Get_Tool_Number leaves it alone when the option is
    // absent. Without --score the score is therefore 1200; page, year, partner and highlight below
    // work the same way.
    long dialog_id = 0, team = 0, score = 1200;
    Get_Tool_Number(a, "--dialog", &dialog_id);
    Get_Tool_Number(a, "--team", &team);
    Get_Tool_Number(a, "--score", &score);
    std::string skin = Has_Tool_Option(a, "--skin") ? Get_Tool_Text(a, "--skin") : "ice";
    std::string out = Get_Tool_Text(a, "--out");
    if (skin != "ice" && skin != "earth" && skin != "fire") {
        std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
        return 2;
    }
    // The player of the card and the editors (default the user's first; the contract offer's,
    // the first free agent).
    bool offer = dialog_id == CONTRACT_OFFER_DIALOG_ID;
    int player_team = offer ? FREE_AGENT_TEAM : static_cast<int>(team), player_slot = 0;
    if (Has_Tool_Option(a, "--player")) {
        int player[2];
        if (!Read_Tool_Numbers(Get_Tool_Text(a, "--player"), ':', {{0, 40}, {0, 99}}, player)) {
            Print_Tool_Value_Fault("render-dialog", "--player", Get_Tool_Text(a, "--player"), "TEAM:SLOT, 0..40 and 0..99");
            std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
            return 2;
        }
        player_team = player[0];
        player_slot = player[1];
    }
    // Preferences N=V, set after the command's own settings; 40 is the editors' row.
    std::vector<std::pair<int, int>> prefs;
    // Walks the options as given instead of looking one up by name, because --pref may be
    // repeated. The order is kept, so for 12=1 followed by 12=3 the value 3 is set last and stays.
    for (const Tool_Given_Option& given : a.given) {
        if (given.name != "--pref")
            continue;
        int pref[2];
        // The text is parsed before pref[0] is tested, since the array has no values until then.
        if (!Read_Tool_Numbers(given.text, '=', {{0, NUMBER_OF_USER_PREFERENCES - 1}, {INT_MIN, INT_MAX}}, pref) ||
            (pref[0] == 40 && (pref[1] < 0 || pref[1] > 33))) {
            Print_Tool_Value_Fault("render-dialog", "--pref", given.text, "N=V, N a preference number; 40=0..33");
            std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
            return 2;
        }
        prefs.push_back({pref[0], pref[1]});
    }
    int width = 1024, height = 676;
    if (Has_Tool_Option(a, "--size")) {
        int size[2];
        if (!Read_Tool_Numbers(Get_Tool_Text(a, "--size"), 'x', {{640, 4096}, {480, 4096}}, size)) {
            Print_Tool_Value_Fault("render-dialog", "--size", Get_Tool_Text(a, "--size"), "WxH, 640..4096 by 480..4096");
            std::fprintf(stderr, "usage: reviz-tool %s\n", USAGE);
            return 2;
        }
        width = size[0];
        height = size[1];
    }
    long page = 1;
    Get_Tool_Number(a, "--page", &page);
    card_page = (int)page;
    old_draft = Has_Tool_Option(a, "--old-draft");
    if (old_draft && dialog_id != COLLEGE_DRAFT_LIST_ID) {
        std::fprintf(stderr, "render-dialog: --old-draft draws dialog 170 only\nusage: reviz-tool %s\n", USAGE);
        return 2;
    }
    // Tags of up to four characters are taken; five are refused before the override is made.
    if (Has_Tool_Option(a, "--build-tag")) {
        if (Get_Tool_Text(a, "--build-tag").size() > 4) {
            std::fprintf(stderr, "render-dialog: a build tag has at most four characters\nusage: reviz-tool %s\n", USAGE);
            return 2;
        }
        Override_Build_Tag(Get_Tool_Text(a, "--build-tag").c_str());
    }
    // The numbers go straight into the variable the tester's script reads. Without the option it
    // keeps 1500, 700 and 300.
    if (Has_Tool_Option(a, "--positions")) {
        if (dialog_id != VECTOR_TESTER_DIALOG_ID ||
            !Read_Tool_Numbers(Get_Tool_Text(a, "--positions"), ',', {{0, 5000}, {0, 3000}, {0, 2000}},
                               tester_positions)) {
            std::fprintf(stderr, "render-dialog: --positions A,B,C (0..5000, 0..3000, 0..2000) for dialog 184\n"
                                 "usage: reviz-tool %s\n", USAGE);
            return 2;
        }
    }
    long year = 0;
    Get_Tool_Number(a, "--year", &year);
    new_game_year = static_cast<int>(year);
    card_team = player_team;
    card_slot = player_slot;
    long to = -1;
    Get_Tool_Number(a, "--to", &to);
    change_to = static_cast<int>(to);
    // From here on each return has to pass Stop_Headless_Drawing. The option errors above return
    // before drawing starts and need no such step.
    Start_Headless_Drawing();
    // The team can be checked only once the league is loaded, hence the order of the two tests.
    if (!Load_Game(a.plain[0].c_str()) || !Is_Active_Team(static_cast<int>(team))) {
        std::fprintf(stderr, "render-dialog: could not load %s with team %ld\n", a.plain[0].c_str(), team);
        Stop_Headless_Drawing();
        return 1;
    }
    Set_Skin_Name(skin.c_str());
    Set_Team_Stat(static_cast<int>(team), TEAM_CONTROL,
                  Has_Tool_Option(a, "--computer") ? CONTROL_COMPUTER : CONTROL_HUMAN);
    Set_User_Preference(PREFERENCE_USER_TEAM, static_cast<int>(team));
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, static_cast<int>(team));
    // The editors need Commissioner Mode; the contract and list dialogs show it only when asked.
    bool contracts = offer || dialog_id == 149 || dialog_id == SORTABLE_STATS_DIALOG_ID ||
                     dialog_id == FREE_AGENTS_DIALOG_ID || dialog_id == COLLEGE_DRAFT_LIST_ID ||
                     dialog_id == OFFENSE_DIALOG_ID || dialog_id == DEFENSE_DIALOG_ID ||
                     dialog_id == SPECIAL_TEAMS_DIALOG_ID || dialog_id == 137 || dialog_id == 165 ||
                     dialog_id == 169;
    // The option, when given, replaces this default in either direction.
    long commissioner = contracts ? 0 : 1;
    Get_Tool_Number(a, "--commissioner", &commissioner);
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, static_cast<int>(commissioner));
    if (Has_Tool_Option(a, "--owner"))
        Set_User_Preference(PREFERENCE_OWNER_MODE, 1);
    long partner = Partner_Of(static_cast<int>(team));
    Get_Tool_Number(a, "--partner", &partner);
    Set_User_Preference(PREFERENCE_TRADE_PARTNER, static_cast<int>(partner));
    // Tested after loading, because it needs the league's players. It binds the contract offer
    // alone, whose default player, free agent slot 0, may not exist in this league.
    if (!Is_Valid_Player(static_cast<TNUM>(player_team), static_cast<INDEX>(player_slot)) && offer) {
        std::fprintf(stderr, "render-dialog: no player in team %d slot %d\n", player_team, player_slot);
        Stop_Headless_Drawing();
        return 2;
    }
    Set_User_Preference(PREFERENCE_CARD_TEAM, player_team);
    Set_User_Preference(PREFERENCE_CARD_SLOT, player_slot);
    long stats_row = 0;
    // The preference is written only if --row was given, so otherwise the value loaded with the
    // league stays. The playbook options below follow the same rule.
    if (Get_Tool_Number(a, "--row", &stats_row))
        Set_User_Preference(PREFERENCE_STAT_PERIOD, static_cast<int>(stats_row));
    // The playbook editor's play: side, folder and play in the folder.
    const std::pair<const char*, int> editor_options[] = {
        {"--side", PLAYBOOK_SIDE_PREFERENCE}, {"--folder", PLAYBOOK_FOLDER_PREFERENCE}, {"--play", PLAYBOOK_PLAY_PREFERENCE}};
    for (auto [option, preference] : editor_options) {
        long value = 0;
        if (Get_Tool_Number(a, option, &value))
            Set_User_Preference(preference, static_cast<int>(value));
    }
    long highlight = -1;
    Get_Tool_Number(a, "--highlight", &highlight);
    editor_highlight = static_cast<int>(highlight);
    for (auto [n, v] : prefs)
        Set_User_Preference(n, v);
    // Starts as failure, so a main window that cannot be opened also ends with code 1.
    int code = 1;
    if (Open_Offscreen_Main_Window(width, height)) {
        // Fonts and responder are set up once the main window exists and before a dialog opens.
        // Teardown clears the responder while the window is still there, then closes the window,
        // and frees fonts and images after nothing is left to draw with them.
        Load_App_Fonts();
        Start_Responder();
        bool written = Open_With_Content(static_cast<int>(dialog_id), static_cast<int>(team), static_cast<int>(score), out);
        Clear_Responder();
        code = written ? 0 : 1;
        Close_Offscreen_Main_Window();
        Free_App_Fonts(1);
        Free_Image_Caches();
    }
    std::printf("%s: %s\n", code == 0 ? "wrote" : "failed", out.c_str());
    Stop_Headless_Drawing();
    return code;
}
}  // namespace

// The offset skips the 13 characters of "render-dialog" and the space after it, leaving the text
// from "FILE" on.
const Tool_Command render_dialog_command("render-dialog", USAGE + 14, Run_Render_Dialog);
