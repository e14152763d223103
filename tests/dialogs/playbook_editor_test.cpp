// The Playbook Editor (185) on the real widgets through scripted dialogs: where it opens,
// what each side shows, the slot labels and result texts, storing the texts, the result
// data commands, the highlighted player and the dialogs it opens.
#include "dialogs/playbook_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/play_editing_rules.h"
#include "dialogs/playbook_files.h"
#include "draw/route_shapes.h"
#include "engine/default_playbooks.h"
#include "engine/formations.h"
#include "engine/playbooks.h"
#include "engine/pregame.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "news/matchup_grades.h"
#include "news/play_calling.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/gdi.h"
#include "platform/window/messages.h"
#include "platform/window/responder.h"
#include "shell/dialog_common.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_table.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/log_lines.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
// The fixture builds teams 0 to 3. The tests edit team 2 and keep 1 and 3 free for the switch to
// another team.
constexpr int TEAM = 2;
constexpr int EDITOR = PLAYBOOK_EDITOR_DIALOG_ID;
// The combo 1394 + k edits routes[k], so the array is in receiver order and can be compared index
// by index with lists kept per receiver.
const int ROUTE_COMBOS[5] = {1394, 1395, 1396, 1397, 1398};
// These are in defender order, not id order: 1402 stands for defender 0 and 1392 to 1401 for
// defenders 1 to 10. On offense the same ids carry other fields, for example 1402 the carrier and
// 1392 the hole.
const int ROLE_COMBOS[11] = {1402, 1392, 1393, 1394, 1395, 1396, 1397, 1398, 1399, 1400, 1401};

std::string Text_Of(WINDOW_HANDLE dialog, int id) {
    char text[TEXT_BUFFER_SIZE] = "";
    Get_Dlg_Item_Text(dialog, id, text, (int)sizeof text);
    return text;
}

// Reads the combo entry by entry. CB_GETLBTEXT is not told the size of the buffer, so
// TEXT_BUFFER_SIZE has to hold the longest entry. A count of zero or below gives an empty vector.
std::vector<std::string> Items(WINDOW_HANDLE dialog, int id) {
    std::vector<std::string> items;
    int count = (int)Send_Dlg_Item_Message(dialog, id, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char text[TEXT_BUFFER_SIZE] = "";
        Send_Dlg_Item_Message(dialog, id, CB_GETLBTEXT, (WPARAM)i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

// Compares whole entries, not parts of them. The tests use it to count the "[Not Available]"
// entries of a list.
int Count_Of(const std::vector<std::string>& items, const char* text) {
    int n = 0;
    for (const std::string& item : items)
        n += item == text;
    return n;
}

// Gives the index of the selected entry, or -1 (CB_ERR) when nothing is selected. The tests on
// codes outside the tables rely on that -1.
int Selection(WINDOW_HANDLE dialog, int id) { return (int)Send_Dlg_Item_Message(dialog, id, CB_GETCURSEL, 0, 0); }
bool Shown(WINDOW_HANDLE dialog, int id) { return Is_Window_Visible(Get_Dlg_Item(dialog, id)); }
bool Enabled(WINDOW_HANDLE dialog, int id) { return Is_Window_Enabled(Get_Dlg_Item(dialog, id)); }

// Picks entry n of a combo as the user would.
void Pick(WINDOW_HANDLE dialog, int id, int n) {
    // CB_SETCURSEL changes the selection without telling the parent, so the CBN_SELCHANGE a user's
    // pick would cause is sent by hand. Without it the combo would show the new entry but the
    // dialog would not act on it.
    Send_Dlg_Item_Message(dialog, id, CB_SETCURSEL, (WPARAM)n, 0);
    Send_Message(dialog, WM_COMMAND, Make_WParam(id, CBN_SELCHANGE), (LPARAM)Get_Dlg_Item(dialog, id));
}
// BM_CLICK makes the button notify its parent itself, so no WM_COMMAND has to be built here as in
// Pick.
void Click(WINDOW_HANDLE dialog, int id) { Send_Dlg_Item_Message(dialog, id, BM_CLICK, 0, 0); }

// Sets up a four-team league with default playbooks and a human team 2, then opens the editor
// through Run. Scripts copy what they see into locals and the tests compare them after the dialog
// has closed, when its controls are gone. Playbook data and preferences outlive the dialog and can
// be read directly.
class Playbook_Editor : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Fixture_Options options;
        options.teams = 4;
        Build_Fixture_League(options);
        for (int team = 0; team < 4; ++team)
            Reset_Team_Playbooks(team);
        // The editor locks its fields for a computer team, as the test of the team combo shows, so
        // the edited team has to be under human control.
        Set_Team_Stat(TEAM, TEAM_CONTROL, CONTROL_HUMAN);
        Set_User_Preference(PREFERENCE_USER_TEAM, TEAM);
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, TEAM);
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
        Open_On(0, 0, 0);
        // The advice flag, the highlighted slot and the recorded message boxes live outside the
        // dialog. They are reset here so that a test does not see what an earlier one left.
        Reset_Result_Data_Advice();
        Set_Diagram_Selected_Slot(-1);
        Clear_Headless_Messages();
    }
    // Sets the place the editor reads when it opens, so it has to run before Run. The folder
    // counts within its side and the play within its folder: side 0, folder 2, play 4 is play 2 *
    // 10 + 4 = 24 of the offensive playbook.
    static void Open_On(int side, int folder, int play) {
        Set_User_Preference(PLAYBOOK_SIDE_PREFERENCE, side);
        Set_User_Preference(PLAYBOOK_FOLDER_PREFERENCE, folder);
        Set_User_Preference(PLAYBOOK_PLAY_PREFERENCE, play);
    }
    // Opens the editor, runs the script in it and leaves with Escape.
    static LRESULT Run(const std::function<void(WINDOW_HANDLE)>& script, bool escape = true) {
        // The script is registered before Do_Dialog, which returns only once the dialog has
        // closed. That is why scripts may capture the locals of a test by reference.
        Script_Dialog(EDITOR, [script, escape](WINDOW_HANDLE d) {
            script(d);
            if (escape)
                Send_Message(d, WM_COMMAND, Make_WParam(IDCANCEL, BN_CLICKED), 0);
        });
        return Do_Dialog(nullptr, EDITOR, 0);
    }
    static OFFENSIVE_PLAYBOOK* Offense() { return Get_Offensive_Playbook(TEAM); }
    static DEFENSIVE_PLAYBOOK* Defense() { return Get_Defensive_Playbook(TEAM); }
    // Writes one column k of a play's result counters. The values are narrowed to the field types:
    // plays and yards are signed 16-bit, so -1 stays -1, while the other four are unsigned 8-bit
    // and have to lie in 0 to 255.
    static void Give_Results(int side, int play, int k, int plays, int yards, int first_downs, int touchdowns,
                             int turnovers, int sacks) {
        if (side == 0) {
            // The two sides have separate playbook types with like-named fields, so each branch
            // needs its own pointer.
            OFFENSIVE_PLAYBOOK* p = Offense();
            p->usage_plays[play][k] = (int16_t)plays;
            p->usage_yards[play][k] = (int16_t)yards;
            p->usage_first_downs[play][k] = (uint8_t)first_downs;
            p->usage_touchdowns[play][k] = (uint8_t)touchdowns;
            p->usage_turnovers[play][k] = (uint8_t)turnovers;
            p->usage_sacks[play][k] = (uint8_t)sacks;
        } else {
            DEFENSIVE_PLAYBOOK* p = Defense();
            p->usage_plays[play][k] = (int16_t)plays;
            p->usage_yards[play][k] = (int16_t)yards;
            p->usage_first_downs[play][k] = (uint8_t)first_downs;
            p->usage_touchdowns[play][k] = (uint8_t)touchdowns;
            p->usage_turnovers[play][k] = (uint8_t)turnovers;
            p->usage_sacks[play][k] = (uint8_t)sacks;
        }
    }
    // A member is built before SetUp runs and lives until the test is over, so it covers the files
    // the tests write by relative name, such as Book.brx and playbooks/One.opb.
    Scoped_Work_Dir dir_;
};

TEST_F(Playbook_Editor, ReopensOnThePlayOfItsPreferencesAfterASavedGame) {
    Open_On(1, 2, 7);
    // Save_Game reports success with 0, while Load_Game below reports it with true.
    ASSERT_EQ(Save_Game("Book.brx", nullptr), 0);
    // Moves the preferences away from the saved place, so that 1, 2, 7 can only come back from the
    // loaded file.
    Open_On(0, 0, 0);
    ASSERT_TRUE(Load_Game("Book.brx"));
    int folder = -1, play = -1;
    std::string name;
    Run([&](WINDOW_HANDLE d) {
        folder = Selection(d, EDITOR_FOLDER_COMBO);
        play = Selection(d, EDITOR_PLAY_COMBO);
        name = Text_Of(d, EDITOR_PLAY_NAME_EDIT);
    });
    // The folder combo lists the six offensive folders first and the three defensive ones after
    // them, so defensive folder 2 is entry 6 + 2 = 8.
    EXPECT_EQ(folder, 8);
    EXPECT_EQ(play, 7);
    // A folder starts at ten times its number: folder 2, play 7 is play 27 of the defensive
    // playbook.
    EXPECT_EQ(name, Defense()->plays[27].name);
    // Preferences outside their ranges are brought in.
    struct Case {
        int side, folder, play;
        int expected[3];
    };
    // A value out of range goes to 0, not to the nearest end, and the valid ones beside it stay.
    // Side 7 becomes 0 with folder 1 and play 1 kept. Defense has folders 0 to 2, so 4 becomes 0
    // and not 2. The last offensive folder has four plays, so play 7 becomes 0 and not 3.
    const Case cases[] = {{7, 1, 1, {0, 1, 1}}, {1, 4, 0, {1, 0, 0}}, {0, 5, 7, {0, 5, 0}}, {0, 3, -2, {0, 3, 0}}};
    for (const Case& c : cases) {
        Open_On(c.side, c.folder, c.play);
        // The empty script is enough: opening the editor and leaving it with Escape writes the
        // corrected values back to the preferences.
        Run([](WINDOW_HANDLE) {});
        EXPECT_EQ(Get_User_Preference(PLAYBOOK_SIDE_PREFERENCE), c.expected[0]);
        EXPECT_EQ(Get_User_Preference(PLAYBOOK_FOLDER_PREFERENCE), c.expected[1]);
        EXPECT_EQ(Get_User_Preference(PLAYBOOK_PLAY_PREFERENCE), c.expected[2]);
    }
}

TEST_F(Playbook_Editor, FoldersAndTheCaptionsOfEachSide) {
    std::vector<std::string> folders, last_plays;
    std::vector<std::string> captions;
    int play_after_folder = -1;
    bool type_shown_again = false;
    // Starts on play 6 so that the move to folder 5 matters: that folder has four plays, and a
    // selection carried over would point past the end of its list. Play 0 is expected instead.
    Open_On(0, 2, 6);
    Run([&](WINDOW_HANDLE d) {
        folders = Items(d, EDITOR_FOLDER_COMBO);
        for (int id : {EDITOR_LOAD_BUTTON, EDITOR_SAVE_BUTTON, EDITOR_VIEW_BUTTON})
            captions.push_back(Text_Of(d, id));
        Pick(d, EDITOR_FOLDER_COMBO, 5);
        last_plays = Items(d, EDITOR_PLAY_COMBO);
        play_after_folder = Selection(d, EDITOR_PLAY_COMBO);
        Pick(d, EDITOR_FOLDER_COMBO, 7);
        for (int id : {EDITOR_LOAD_BUTTON, EDITOR_SAVE_BUTTON, EDITOR_VIEW_BUTTON})
            captions.push_back(Text_Of(d, id));
        // Comes back from the defensive folder 7, where the play type row is hidden, to check that
        // the row is shown again.
        Pick(d, EDITOR_FOLDER_COMBO, 1);
        type_shown_again = Shown(d, EDITOR_PLAY_TYPE_COMBO) && Shown(d, EDITOR_PLAY_TYPE_LABEL);
    });
    EXPECT_EQ(folders, (std::vector<std::string>{"Offense: Inside Runs", "Offense: Outside Runs",
                                                 "Offense: Short Passes", "Offense: Medium Passes",
                                                 "Offense: Long Passes", "Offense: Trick/Special", "Defense: Balanced",
                                                 "Defense: Run Defense", "Defense: Pass Defense"}));
    EXPECT_EQ(last_plays.size(), 4u);
    EXPECT_EQ(play_after_folder, 0);
    EXPECT_EQ(captions, (std::vector<std::string>{"Load Offense Playbook", "Save Offense Playbook", "View Offense",
                                                  "Load Defense Playbook", "Save Defense Playbook", "View Defense"}));
    EXPECT_TRUE(type_shown_again);
    // The folder picks reach the preferences at once, so they hold even though the dialog is left
    // with Escape.
    EXPECT_EQ(Get_User_Preference(PLAYBOOK_SIDE_PREFERENCE), 0);
    EXPECT_EQ(Get_User_Preference(PLAYBOOK_FOLDER_PREFERENCE), 1);
}

TEST_F(Playbook_Editor, OffensiveRowsFollowThePlay) {
    // Play 12: a Pro Set pass with a play-action route, made here.
    OFFENSIVE_PLAY& play = Offense()->plays[12];
    play.formation = 3;  // receivers RB, FB, WR, TE, WR
    play.type = PLAY_PASS;
    // Carrier 1 is the quarterback and 2 to 6 are the receivers, so carrier 4 is the owner of
    // routes[2], here the first WR.
    play.carrier = 4;
    play.hole = 2;
    const int routes[5] = {ROUTE_PLAY_ACTION, 0, 5, 0, 5};
    std::memcpy(play.routes, routes, sizeof routes);
    // Holds one reading of the controls. Three are taken in a single opening, for a pass, a run
    // and a play with codes outside the tables, and compared once the dialog is closed.
    struct Seen {
        int types = 0, type_selected = 0;
        std::string carrier_label;
        bool hole_row = false, action_row = false;
        std::vector<std::vector<std::string>> route_lists;
        bool carrier_route_enabled = true;
        std::string quarterback, right_tackle, receiver_rating;
    };
    auto look = [](WINDOW_HANDLE d, Seen* seen) {
        seen->types = (int)Items(d, EDITOR_PLAY_TYPE_COMBO).size();
        seen->type_selected = Selection(d, EDITOR_PLAY_TYPE_COMBO);
        seen->carrier_label = Text_Of(d, EDITOR_CARRIER_LABEL);
        seen->hole_row = Shown(d, EDITOR_HOLE_COMBO);
        seen->action_row = Shown(d, EDITOR_ACTION_HOLE_COMBO);
        seen->route_lists.clear();
        for (int id : ROUTE_COMBOS)
            seen->route_lists.push_back(Items(d, id));
        seen->carrier_route_enabled = Enabled(d, 1394);
        seen->quarterback = Text_Of(d, 1235);
        seen->right_tackle = Text_Of(d, 1340);
        seen->receiver_rating = Text_Of(d, 1282);
    };
    Seen pass, run, odd;
    // Folder 1, play 2 is play 1 * 10 + 2 = 12, the one prepared above.
    Open_On(0, 1, 2);
    Run([&](WINDOW_HANDLE d) {
        look(d, &pass);
        // The same play made a run for the back: the carrier's list grows to every route.
        Offense()->plays[12].type = PLAY_RUSH;
        // Carrier 2 owns routes[0], so the combo 1394 becomes the carrier's. The play-action route
        // moves to routes[1] below, because the carrier now takes the rush route.
        Offense()->plays[12].carrier = 2;
        Offense()->plays[12].routes[0] = RUSH_ROUTE;
        Offense()->plays[12].routes[1] = ROUTE_PLAY_ACTION;
        // The play was changed directly in the playbook, which the open dialog does not notice.
        // The refresh makes it read the play again.
        Refresh_Playbook_Editor(d);
        look(d, &run);
        Offense()->plays[12].type = 17;  // a field goal: no type selected
        Offense()->plays[12].formation = 99;
        Offense()->plays[12].routes[3] = 300;
        Refresh_Playbook_Editor(d);
        look(d, &odd);
        // Capturing the window makes it paint with formation 99 and route 300 in the play, so the
        // drawing code has to get through them too. The caller owns the bitmap and frees it.
        Delete_Bitmap(Capture_Window(d));
    });
    EXPECT_EQ(pass.types, 11);
    EXPECT_EQ(pass.type_selected, PLAY_PASS);
    EXPECT_EQ(pass.carrier_label, "Primary Receiver");
    EXPECT_TRUE(pass.hole_row);   // a play-action route
    EXPECT_FALSE(pass.action_row);
    // In receiver order RB, FB, WR, TE, WR. The counts agree with the rules: a back may not run 1
    // of the 43 routes, a wide receiver 16 and a tight end 13. Blocked routes keep an entry with
    // the placeholder text, so the index of an entry stays equal to its route code.
    const int blocked[5] = {1, 1, 16, 13, 16};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(pass.route_lists[k].size(), 43u) << k;
        EXPECT_EQ(Count_Of(pass.route_lists[k], "[Not Available]"), blocked[k]) << k;
    }
    EXPECT_TRUE(pass.carrier_route_enabled);
    EXPECT_NE(pass.quarterback.find("(QB)"), std::string::npos) << pass.quarterback;
    EXPECT_NE(pass.right_tackle.find("(RT)"), std::string::npos) << pass.right_tackle;
    // Receiver 2's button: his overall rating.
    INDEX receiver = Get_Formation_Lineup_Player(TEAM, 3, 3);
    ASSERT_NE(receiver, NO_PLAYER);
    EXPECT_EQ(pass.receiver_rating, std::to_string(Get_Player_Stat(TEAM, receiver, 3, 225)));
    EXPECT_EQ(run.carrier_label, "Ball Carrier");
    EXPECT_TRUE(run.hole_row);
    // On a run the hole row holds the ball carrier's hole, so the play-action route of receiver 1
    // gets a row of its own. On the pass above, the hole row served the play-action route and this
    // row stayed hidden.
    EXPECT_TRUE(run.action_row);
    // The carrier's list has 57 entries instead of 43, so that his run route has an entry to
    // select. The combo is disabled, as the rules set that route themselves.
    EXPECT_EQ(run.route_lists[0].size(), 57u);
    EXPECT_FALSE(run.carrier_route_enabled);
    EXPECT_EQ(odd.types, 11);
    // The list has entries 0 to 10, so type 17 has none to select. It must show as no selection
    // and not as some other type.
    EXPECT_EQ(odd.type_selected, -1);
}

TEST_F(Playbook_Editor, DefensiveRowsListTheRolesEachDefenderMayTake) {
    Defense()->plays[3].formation = 34;  // Dime: DE DT DT DE LB CB CB CB S S S
    std::vector<std::vector<std::string>> lists;
    // These start as true and the test expects false, so a script that did not run could not pass.
    bool type_combo = true, type_label = true, extra_label = true;
    std::string first_label;
    Open_On(1, 0, 3);
    Run([&](WINDOW_HANDLE d) {
        for (int id : ROLE_COMBOS)
            lists.push_back(Items(d, id));
        type_combo = Shown(d, EDITOR_PLAY_TYPE_COMBO);
        type_label = Shown(d, EDITOR_PLAY_TYPE_LABEL);
        extra_label = Shown(d, 1238);
        first_label = Text_Of(d, 1214);
    });
    EXPECT_FALSE(type_combo);
    EXPECT_FALSE(type_label);
    EXPECT_FALSE(extra_label);
    EXPECT_NE(first_label.find("(DE1)"), std::string::npos) << first_label;
    // In the order of the Dime line-up. The counts follow from the roles the rules turn away: 3
    // for an end, 3, 12 and 13 for a tackle, 12 and 13 for a linebacker, 1 and 2 for a corner, and
    // 3 for a safety.
    const int blocked[11] = {1, 3, 3, 1, 2, 2, 2, 2, 1, 1, 1};
    ASSERT_EQ(lists.size(), 11u);
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(lists[k].size(), 19u) << k;
        EXPECT_EQ(Count_Of(lists[k], "[Not Available]"), blocked[k]) << k;
    }
    // Defender 5 is the first corner. The index of an entry is the role code, so role 1 keeps its
    // place in the list although he may not take it, and role 3 is still found at index 3.
    EXPECT_EQ(lists[5][1], "[Not Available]");  // a corner does not rush
    EXPECT_EQ(lists[5][3], "Corner Blitz");

    // Codes outside the tables select nothing.
    Defense()->plays[3].formation = 99;
    // Defender 2 is shown in combo 1393, whose list has 19 entries, so code 77 lies far outside
    // it.
    Defense()->plays[3].roles[2] = 77;
    int formation = 0, role = 0;
    Run([&](WINDOW_HANDLE d) {
        formation = Selection(d, EDITOR_FORMATION_COMBO);
        role = Selection(d, 1393);
        Delete_Bitmap(Capture_Window(d));  // the diagram is drawn all the same
    });
    EXPECT_EQ(formation, -1);
    EXPECT_EQ(role, -1);
}

TEST_F(Playbook_Editor, SlotLabelsNameTheLineUpPlayerAndHisPlace) {
    Set_Team_Formation_Lineups(TEAM, 0);
    const int formation = 3;  // Pro Set
    // Slots 3 and 4 of the Pro Set are a wide receiver and the tight end. Names are set on the
    // players standing there, so the expected labels do not depend on the names the fixture gave
    // them.
    INDEX wr2 = Get_Formation_Lineup_Player(TEAM, formation, 3);
    INDEX te = Get_Formation_Lineup_Player(TEAM, formation, 4);
    ASSERT_NE(wr2, NO_PLAYER);
    ASSERT_NE(te, NO_PLAYER);
    Set_Player_First_Name(TEAM, wr2, "John");
    Set_Player_Last_Name(TEAM, wr2, "Smith");
    // A long last name stands without the initial that "Smith" gets.
    Set_Player_Last_Name(TEAM, te, "Abernathyson");
    struct Case {
        int slot;
        std::string expected;
    };
    // Has to be read before the loop below empties slot 6, as it is the label of a tackle who is
    // really there.
    char left_tackle[SLOT_LABEL_SIZE];
    Format_Formation_Slot_Label(left_tackle, TEAM, formation, 6);
    const Case cases[] = {{3, "J. Smith (WR2)"}, {4, "Abernathyson (TE)"}};
    for (const Case& c : cases) {
        char label[SLOT_LABEL_SIZE];
        Format_Formation_Slot_Label(label, TEAM, formation, c.slot);
        EXPECT_EQ(label, c.expected);
    }
    const char* parts[] = {"(LT)", "(LG)", "(C)", "(RG)", "(RT)"};
    for (int slot = 6; slot <= 10; ++slot) {
        // An empty slot shows its place alone.
        Universe.teams[TEAM].depth_chart[formation][slot] = 0;
        char label[SLOT_LABEL_SIZE];
        Format_Formation_Slot_Label(label, TEAM, formation, slot);
        EXPECT_STREQ(label, parts[slot - 6]);
    }
    // The space before the place shows that a name comes first. The label of an empty slot starts
    // with the bracket.
    EXPECT_NE(std::string(left_tackle).find(" (LT)"), std::string::npos);
    // The first wide receiver by depth, in a formation with two.
    Universe.teams[TEAM].depth_chart[formation][5] = -3;
    char label[SLOT_LABEL_SIZE];
    // A depth chart value below 0 counts as an empty slot, just like 0. Slot 5 is WR1 although
    // slot 3 is WR2, so the number does not follow the order of the slots.
    Format_Formation_Slot_Label(label, TEAM, formation, 5);
    EXPECT_STREQ(label, "(WR1)");
}

TEST_F(Playbook_Editor, ResultTexts) {
    const int play = 24;  // a short pass
    // Gives round results: 26 yards in 4 plays are 6.5 a play, 2 first downs are 50%, and 1
    // touchdown and 1 sack are 25% each.
    Give_Results(0, play, 0, 4, 26, 2, 1, 0, 1);
    Give_Results(0, play, 2, 1, 3, 1, 0, 0, 0);
    Give_Results(0, play, 3, -1, 10, 1, 1, 1, 1);  // a counter below 0 counts as no play
    Give_Results(1, play, 3, 4, 26, 2, 1, 0, 1);
    // The grades and the route text come from the functions the editor itself has for them. The
    // test therefore checks where they appear in the result text, not how they are worded.
    char grade0[32], grade3[32], route[128];
    Format_Play_Type_Grade(grade0, 0, TEAM, play, 0, 1);
    Format_Play_Type_Grade(grade3, 3, TEAM, play, 0, 1);
    Format_Primary_Route(route, TEAM, play, 1);
    struct Case {
        int side, k;
        std::string expected;
    };
    // With no plays an offensive text ends after the count, so no average is formed over zero
    // plays. A defensive text puts blank lines where the five result lines would be, which keeps
    // the rating on the same line with and without data. A single play reads "1 Play".
    const Case cases[] = {
        {0, 0, "Overall\n(4 Plays)\n6.5 Yards/Play\nFirst Down: 50%\nTouchdown: 25%\nTurnover: 0%\nSack: 25%"},
        {0, 1, "3rd Down\n(0 Plays)"},
        {0, 2, "<4 To Go\n(1 Play)\n3.0 Yards/Play\nFirst Down: 100%\nTouchdown: 0%\nTurnover: 0%\nSack: 0%"},
        {0, 3, "11+ To Go\n(0 Plays)"},
        {0, 5, route},
        {1, 3, std::string("Versus\nShort Passes\n(4 Plays)\n6.5 Yards/Play\nFirst Down: 50%\nTouchdown: "
                           "25%\nTurnover: 0%\nSack: 25%\n\nRating: ") + grade3},
        {1, 0, std::string("Versus\nInside Rushes\n(0 Plays)\n\n\n\n\n\n\nRating: ") + grade0},
    };
    for (const Case& c : cases) {
        char text[1024];
        Format_Play_Result_Text(text, sizeof text, TEAM, c.side, play, c.k);
        EXPECT_EQ(text, c.expected) << c.side << " " << c.k;
    }
    EXPECT_FALSE(std::string(route).empty());
    EXPECT_TRUE(Play_Has_Result_Data(TEAM, 0, play));
    EXPECT_FALSE(Play_Has_Result_Data(TEAM, 0, play + 1));
    // The dialog shows the same texts in 1239..1244.
    std::vector<std::string> shown;
    // Folder 2, play 4 is play 24, the one the results were given to.
    Open_On(0, 2, 4);
    Run([&](WINDOW_HANDLE d) {
        for (int k = 0; k < 6; ++k)
            shown.push_back(Text_Of(d, EDITOR_FIRST_RESULT_TEXT + k));
    });
    EXPECT_EQ(shown[0], cases[0].expected);
    EXPECT_EQ(shown[5], route);
}

TEST_F(Playbook_Editor, ClearingResultData) {
    // Plays 0 to 2 are cleared one by one below. Play 53 is the last one the folders list and play
    // 59 the last row of the playbook, so they show whether a clearing reached the whole book.
    for (int play : {0, 1, 2, 53, 59})
        Give_Results(0, play, 0, 3, 9, 1, 0, 0, 0);
    bool enabled_before = false, enabled_after = true;
    // The answer is queued before the dialog opens, because the question comes up while Run is
    // still inside it.
    Queue_Message_Box_Answer(IDNO);
    Run([&](WINDOW_HANDLE d) {
        enabled_before = Enabled(d, EDITOR_CLEAR_BUTTON);
        Click(d, EDITOR_CLEAR_BUTTON);  // the shown play only
        enabled_after = Enabled(d, EDITOR_CLEAR_BUTTON);
        Pick(d, EDITOR_PLAY_COMBO, 1);
        Click(d, EDITOR_CLEAR_BUTTON);  // asks; No keeps the others
        Pick(d, EDITOR_PLAY_COMBO, 2);
        Click(d, EDITOR_CLEAR_BUTTON);  // asks nothing
    });
    EXPECT_TRUE(enabled_before);
    EXPECT_FALSE(enabled_after);
    // Play 1 is cleared as well although the question was answered with No: the answer decides
    // about the rest of the playbook, not about the play being shown.
    for (int play : {0, 1, 2})
        EXPECT_FALSE(Play_Has_Result_Data(TEAM, 0, play)) << play;
    EXPECT_TRUE(Play_Has_Result_Data(TEAM, 0, 53));
    // Three presses bring one question, on the second press. The count runs per opening of the
    // editor.
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Clear Play Result Data");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Would you like to delete ALL play result data contained in this offensive playbook");

    // A new opening counts afresh: the second press asks again and Yes clears all 60 rows.
    Clear_Headless_Messages();
    // Fills column 1 instead of column 0 this time. Plays 53 and 59 still hold their results from
    // the first part, so Yes has something to clear beyond the shown plays.
    for (int play : {0, 1})
        Give_Results(0, play, 1, 2, 4, 0, 0, 0, 0);
    // The first part left the preferences on play 2, so the start is set back to play 0.
    Open_On(0, 0, 0);
    Queue_Message_Box_Answer(IDYES);
    Run([&](WINDOW_HANDLE d) {
        Click(d, EDITOR_CLEAR_BUTTON);
        Pick(d, EDITOR_PLAY_COMBO, 1);
        Click(d, EDITOR_CLEAR_BUTTON);
    });
    EXPECT_EQ(Get_Headless_Messages().size(), 1u);
    for (int play : {1, 53, 59})
        EXPECT_FALSE(Play_Has_Result_Data(TEAM, 0, play)) << play;

    // On defense the question speaks of the defensive playbook and Yes clears its 30 plays.
    Clear_Headless_Messages();
    // Play 29 is the last defensive play and is not visited in the dialog, so it can only be
    // emptied by the Yes.
    for (int play : {0, 1, 29})
        Give_Results(1, play, 2, 1, 1, 0, 0, 0, 0);
    Open_On(1, 0, 0);
    Queue_Message_Box_Answer(IDYES);
    Run([&](WINDOW_HANDLE d) {
        Click(d, EDITOR_CLEAR_BUTTON);
        Pick(d, EDITOR_PLAY_COMBO, 1);
        Click(d, EDITOR_CLEAR_BUTTON);
    });
    ASSERT_EQ(Get_Headless_Messages().size(), 1u);
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "Would you like to delete ALL play result data contained in this defensive playbook");
    EXPECT_FALSE(Play_Has_Result_Data(TEAM, 1, 29));
}

TEST_F(Playbook_Editor, TextsAreStoredOnLeavingAPlayAndOnDoneButNotOnEscape) {
    // Puts non-zero bytes into the card, so that the loop below can tell that storing the play's
    // texts zeroes it.
    std::memset(Offense()->plays[0].card, 7, 9);
    // Both are longer than their fields. 127 and 511 characters are expected to remain.
    const std::string long_description(300, 'd'), long_notes(900, 'n');
    Run([&](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, EDITOR_FOLDER_NAME_EDIT, "");
        Set_Dlg_Item_Text(d, EDITOR_PLAY_NAME_EDIT, "");
        Set_Dlg_Item_Text(d, EDITOR_DESCRIPTION_EDIT, long_description.c_str());
        Set_Dlg_Item_Text(d, EDITOR_NOTES_EDIT, long_notes.c_str());
        // Leaving play 0 stores its texts before play 1 is shown. The folder name and the notes
        // are stored at the same moment. What is typed afterwards belongs to play 1 and is lost
        // with the Escape.
        Pick(d, EDITOR_PLAY_COMBO, 1);
        Set_Dlg_Item_Text(d, EDITOR_PLAY_NAME_EDIT, "Not Kept");
    });
    EXPECT_STREQ(Offense()->folders[0], "Unnamed Folder");
    EXPECT_STREQ(Offense()->plays[0].name, "Unnamed Play");
    EXPECT_EQ(std::string(Offense()->plays[0].description), long_description.substr(0, 127));
    EXPECT_EQ(std::string(Offense()->notes), long_notes.substr(0, 511));
    for (uint8_t byte : Offense()->plays[0].card)
        EXPECT_EQ(byte, 0);
    EXPECT_STRNE(Offense()->plays[1].name, "Not Kept");  // Escape stores nothing

    const std::string long_name(80, 'p');
    // Does not go through Run, which would add an Escape, as Done has to be what closes the dialog
    // here. The editor reopens on play 1, the last one picked, so the long name goes to plays[1].
    Script_Dialog(EDITOR, [&](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, EDITOR_PLAY_NAME_EDIT, long_name.c_str());
        Set_Dlg_Item_Text(d, EDITOR_FOLDER_NAME_EDIT, long_name.c_str());
        Click(d, EDITOR_DONE_BUTTON);
    });
    EXPECT_EQ(Do_Dialog(nullptr, EDITOR, 0), 1);
    EXPECT_EQ(std::string(Offense()->plays[1].name), long_name.substr(0, 53));
    EXPECT_EQ(std::string(Offense()->folders[0]), long_name.substr(0, 31));
}

TEST_F(Playbook_Editor, FocusOnARowHighlightsItsPlayer) {
    std::vector<int> slots;
    Run([&](WINDOW_HANDLE d) {
        // Sends the notification directly, so the test does not depend on real keyboard focus.
        // Receiver combos map to slots by id - 1393: 1396 gives 3 and 1394 gives 1. The carrier
        // row 1402 belongs to no single player and gives -1.
        Send_Message(d, WM_COMMAND, Make_WParam(1396, CBN_SETFOCUS), (LPARAM)Get_Dlg_Item(d, 1396));
        slots.push_back(Get_Diagram_Selected_Slot());
        Send_Message(d, WM_COMMAND, Make_WParam(1394, CBN_DROPDOWN), (LPARAM)Get_Dlg_Item(d, 1394));
        slots.push_back(Get_Diagram_Selected_Slot());
        Send_Message(d, WM_COMMAND, Make_WParam(1402, CBN_SETFOCUS), (LPARAM)Get_Dlg_Item(d, 1402));
        slots.push_back(Get_Diagram_Selected_Slot());
    });
    EXPECT_EQ(slots, (std::vector<int>{3, 1, -1}));
    EXPECT_EQ(Get_Diagram_Selected_Slot(), -1);
    Open_On(1, 0, 0);
    Script_Dialog(EDITOR, [&](WINDOW_HANDLE d) {
        Send_Message(d, WM_COMMAND, Make_WParam(1399, CBN_SETFOCUS), (LPARAM)Get_Dlg_Item(d, 1399));
        slots.push_back(Get_Diagram_Selected_Slot());
        Click(d, EDITOR_DONE_BUTTON);
    });
    Do_Dialog(nullptr, EDITOR, 0);
    // On defense the slot is the defender's number, 1399 - 1391 = 8. The highlight is still on
    // when Done is pressed, so the -1 below shows that closing the dialog removes it.
    EXPECT_EQ(slots.back(), 8);
    EXPECT_EQ(Get_Diagram_Selected_Slot(), -1);
}

TEST_F(Playbook_Editor, ChangesAdviseOnceAndTheQuarterbackIsRefused) {
    Offense()->plays[0].formation = 3;
    Offense()->plays[0].type = PLAY_PASS;
    Offense()->plays[0].carrier = 4;
    Give_Results(0, 0, 0, 2, 5, 0, 0, 0, 0);
    std::vector<int> selections;
    // One answer is for the advice and one for the refusal. The two accepted changes bring the
    // advice once between them.
    Queue_Message_Box_Answer(IDOK);
    Queue_Message_Box_Answer(IDOK);
    Run([&](WINDOW_HANDLE d) {
        Pick(d, EDITOR_FORMATION_COMBO, 7);
        Pick(d, 1398, 9);
        Pick(d, EDITOR_CARRIER_COMBO, 0);  // the quarterback on a pass
        selections.push_back(Selection(d, EDITOR_CARRIER_COMBO));
    });
    EXPECT_EQ(Offense()->plays[0].formation, 7);
    EXPECT_EQ(Offense()->plays[0].carrier, 4);
    // Entry n stands for carrier n + 1, so entry 3 is carrier 4. After the refusal the combo goes
    // back from the quarterback to the stored carrier.
    EXPECT_EQ(selections, std::vector<int>{3});
    ASSERT_EQ(Get_Headless_Messages().size(), 2u);
    EXPECT_EQ(Get_Headless_Messages()[0].caption, "Playbook Editor");
    EXPECT_EQ(Get_Headless_Messages()[0].text,
              "For maximum accuracy, we recommend clearing the result data when editing a play.\n\nPressing the "
              "'Clear Result Data' button will erase all accumulated data for the play being shown.");
    EXPECT_EQ(Get_Headless_Messages()[1].caption, "Invalid Selection");
    EXPECT_EQ(Get_Headless_Messages()[1].text, "The Quarterback cannot be the Primary Receiver.");
}

TEST_F(Playbook_Editor, TeamCombosButtonsAndTheDialogsTheyOpen) {
    Logged_Lines log;
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(3, TEAM_CONTROL, CONTROL_COMPUTER);
    int viewed_after_human = -1, user_after_human = -1;
    bool locked_combo = true, locked_edit = true, locked_load = true, view_enabled = false;
    // Both dialogs are closed as soon as they open. The scripts have to be registered before the
    // clicks, as each click waits for its dialog to end.
    for (int id : {195, 196})
        Script_Dialog(id, [id](WINDOW_HANDLE d) { End_Dialog(d, id == 195 ? 0 : 2); });
    // The depth charts open by side (or say they are not there yet).
    std::vector<int> expected = {185, 195, 196};
    for (int id : {119, 128})
        if (Is_Dialog_Built(Find_Dialog_Entry(id))) {
            // A depth chart gets a script and a place in the expected order only if it is built.
            // Otherwise the list stays at three entries and the log is checked at the end instead.
            Script_Dialog(id, [](WINDOW_HANDLE d) { End_Dialog(d, 1); });
            expected.push_back(id);
        }
    std::filesystem::create_directories("playbooks");
    // A playbook file is written as the raw bytes of the offensive playbook, so that the folder
    // holds a file when Load is pressed.
    Write_Whole_File("playbooks/One.opb", std::string(reinterpret_cast<const char*>(Offense()),
                                                      sizeof Universe.teams[TEAM].offensive_playbook));
    Run([&](WINDOW_HANDLE d) {
        Click(d, EDITOR_SAVE_BUTTON);
        Click(d, EDITOR_LOAD_BUTTON);
        Click(d, EDITOR_VIEW_BUTTON);
        // Entry 6 is the first defensive folder. The side changes here, so the second press of
        // View asks for the other depth chart.
        Pick(d, EDITOR_FOLDER_COMBO, 6);
        Click(d, EDITOR_VIEW_BUTTON);
        Pick(d, TEAM_SELECTOR_ID, 1);
        viewed_after_human = Get_User_Preference(PREFERENCE_VIEWED_TEAM);
        user_after_human = Get_User_Preference(PREFERENCE_USER_TEAM);
        // Team 3 is run by the computer. Viewing it locks the role combo, the notes and Load,
        // while View and Save stay enabled.
        Pick(d, TEAM_SELECTOR_ID, 3);
        locked_combo = Enabled(d, 1392);
        locked_edit = Enabled(d, EDITOR_NOTES_EDIT);
        locked_load = Enabled(d, EDITOR_LOAD_BUTTON);
        view_enabled = Enabled(d, EDITOR_VIEW_BUTTON) && Enabled(d, EDITOR_SAVE_BUTTON);
    });
    EXPECT_EQ(viewed_after_human, 1);
    EXPECT_EQ(user_after_human, 1);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_VIEWED_TEAM), 3);
    EXPECT_FALSE(locked_combo);
    EXPECT_FALSE(locked_edit);
    EXPECT_FALSE(locked_load);
    EXPECT_TRUE(view_enabled);
    const std::vector<int> opened(Get_Opened_Dialogs().begin(), Get_Opened_Dialogs().end());
    EXPECT_EQ(opened, expected);
    if (expected.size() == 3) {
        std::vector<std::string> seams;
        for (const std::string& line : log.Messages())
            if (line.find("not built") != std::string::npos)
                seams.push_back(line);
        EXPECT_EQ(seams, (std::vector<std::string>{"dialog 119 not built", "dialog 128 not built"}));
    }
}
}  // namespace

namespace {
// The free agents' playbooks (a pseudo-team) are there to look at, not to change.
TEST_F(Playbook_Editor, APseudoTeamIsOnlyViewed) {
    Set_User_Preference(PREFERENCE_VIEWED_TEAM, FREE_AGENT_TEAM);
    // Starts at 0, a real entry, so the expected -1 has to come from the dialog: the selector has
    // no entry for the pseudo-team.
    int team_selection = 0;
    bool load = true, clear = true, view = false;
    std::string play;
    Run([&](WINDOW_HANDLE d) {
        team_selection = Selection(d, TEAM_SELECTOR_ID);
        load = Enabled(d, EDITOR_LOAD_BUTTON);
        clear = Enabled(d, EDITOR_CLEAR_BUTTON);
        view = Enabled(d, EDITOR_VIEW_BUTTON);
        play = Text_Of(d, EDITOR_PLAY_NAME_EDIT);
        Delete_Bitmap(Capture_Window(d));
    });
    EXPECT_EQ(team_selection, -1);
    EXPECT_FALSE(load);
    EXPECT_FALSE(clear);
    EXPECT_TRUE(view);
    // The play is still shown from the pseudo-team's own playbook, although loading and clearing
    // are disabled.
    EXPECT_EQ(play, Get_Offensive_Playbook(FREE_AGENT_TEAM)->plays[0].name);
}
}  // namespace
