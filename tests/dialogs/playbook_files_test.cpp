// Playbook files and their dialogs: save (195) and load (196) driven through scripted
// dialogs in a scratch game folder, the listing by side, the file reader's sizes and
// names, and writes that fail.
#include "dialogs/playbook_files.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/default_playbooks.h"
#include "engine/formations.h"
#include "engine/playbook_files.h"
#include "engine/playbooks.h"
#include "league/game_date.h"
#include "league/preferences.h"
#include "league/services.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_utils.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "shell/dialog_dispatch.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace {
// The two dialogs end with different results: the save dialog gives 1 for OK and 0 for Cancel, the
// load dialog gives 1 for a load and 2 for Cancel or for an empty list at opening.
constexpr int SAVE_DIALOG = 195;
constexpr int LOAD_DIALOG = 196;
// sizeof does not evaluate its operand, so Universe is never read here. The sizes are those of the
// in-memory playbooks, which the files must match byte for byte.
constexpr size_t OFFENSE_SIZE = sizeof Universe.teams[0].offensive_playbook;
constexpr size_t DEFENSE_SIZE = sizeof Universe.teams[0].defensive_playbook;

// Copies the region, zero bytes included, so == on two results compares the full image. The copy
// does not follow later changes and can serve as a "before" picture.
std::string Region(int team, int side) {
    size_t size = 0;
    const uint8_t* image = Get_Playbook_Image(team, side, &size);
    return std::string(reinterpret_cast<const char*>(image), size);
}

std::string Stored_Name(int team, int side) {
    return side ? Get_Defensive_Playbook(team)->name : Get_Offensive_Playbook(team)->name;
}

// Every byte of both regions from a pattern, then plays the reader accepts; reserved
// areas, counters, notes and deck flags keep the pattern.
void Fill_With_Pattern(int team) {
    size_t size = 0;
    for (int side = 0; side < 2; ++side) {
        uint8_t* image = Get_Playbook_Image(team, side, &size);
        // The cast wraps at 256: offensive bytes run 3, 10, 17 and on to 255 at i = 36, then 6 at
        // i = 37. As 7 is odd, 256 neighbouring bytes all differ, so a shifted copy shows. Defence
        // starts at 4, which tells the sides apart.
        for (size_t i = 0; i < size; ++i)
            image[i] = static_cast<uint8_t>(i * 7 + 3 + side);
    }
    // The reader refuses bad formations, bad roles and play names without an end, so the patterned
    // plays are replaced with default ones.
    OFFENSIVE_PLAYBOOK* offense = Get_Offensive_Playbook(team);
    for (int n = 0; n < STORED_OFFENSIVE_PLAYS; ++n)
        offense->plays[n] = *Get_Default_Offensive_Play(n);
    // A name with no zero byte inside its field is refused, so the last byte of the field is made
    // the end.
    offense->name[PLAYBOOK_NAME_SIZE - 1] = '\0';
    DEFENSIVE_PLAYBOOK* defense = Get_Defensive_Playbook(team);
    for (int n = 0; n < DEFENSIVE_PLAYS; ++n)
        defense->plays[n] = *Get_Default_Defensive_Play(n);
}

std::string Text_Of(WINDOW_HANDLE dialog, int id) {
    char text[TEXT_BUFFER_SIZE] = "";
    Get_Dlg_Item_Text(dialog, id, text, (int)sizeof text);
    return text;
}

// Returns the entries in list order. It has to be called from a script, while the dialog and its
// list box still exist.
std::vector<std::string> Listed(WINDOW_HANDLE dialog) {
    std::vector<std::string> names;
    int count = (int)Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; ++i) {
        char text[TEXT_BUFFER_SIZE] = "";
        // LB_GETTEXT carries no buffer size, so the buffer must be large enough for the longest
        // entry.
        Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_GETTEXT, (WPARAM)i, (LPARAM)text);
        names.push_back(text);
    }
    return names;
}

// A failed ASSERT_NE returns from this helper only. The calling script goes on with its next
// click, so the dialog can still be ended.
void Select(WINDOW_HANDLE dialog, const char* name) {
    // A start index of -1 makes the search cover the list from its first entry.
    LRESULT index = Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)name);
    ASSERT_NE(index, LB_ERR) << name;
    Send_Dlg_Item_Message(dialog, PLAYBOOK_FILE_LIST_ID, LB_SETCURSEL, (WPARAM)index, 0);
}

void Click(WINDOW_HANDLE dialog, int id) { Send_Dlg_Item_Message(dialog, id, BM_CLICK, 0, 0); }

// Saves the viewed team's playbook of the side through dialog 195 under the name.
LRESULT Save_Through_Dialog(const std::string& name) {
    // The script must be registered before Do_Dialog, which returns only when the dialog has
    // ended. Answers to message boxes that the save may raise have to be queued before this helper
    // is called.
    Script_Dialog(SAVE_DIALOG, [name](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, PLAYBOOK_NAME_EDIT_ID, name.c_str());
        Click(d, IDOK);
    });
    return Do_Dialog(nullptr, SAVE_DIALOG, 0);
}

// Gives each test a league without rosters, commissioner mode on, the offence of team 2 in view, a
// playbooks folder and an empty message record. Tests use paths relative to the work folder.
class Playbook_Files : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        Fixture_Options options;
        options.rosters = false;
        Build_Fixture_League(options);
        // With this mode on, a save may store the typed name in the viewed team's playbook. The
        // last test turns it off to show the other case.
        Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
        View(2, 0);
        std::filesystem::create_directories("playbooks");
        // Drops whatever setup recorded, so a test can count its own boxes from zero.
        Clear_Headless_Messages();
    }
    void TearDown() override {
        // The wrapper is global state. Taking it off here keeps it from reaching the next test
        // when a test ends before its own reset.
        Set_Game_File_Write_Wrapper(nullptr);
        Window_Test::TearDown();
    }
    // The dialogs get no team or side as an argument; they read both from these preferences, so
    // this must be called before Do_Dialog.
    static void View(int team, int side) {
        Set_User_Preference(PREFERENCE_VIEWED_TEAM, team);
        Set_User_Preference(PLAYBOOK_SIDE_PREFERENCE, side);
    }
    // Returns a copy of the record as it stands now; call it again after more boxes have been
    // shown.
    static std::vector<Headless_Message> Boxes() { return Get_Headless_Messages(); }
    // As a member it lives from before SetUp until after TearDown, so the folder is there for
    // both.
    Scoped_Work_Dir dir_;
};

TEST_F(Playbook_Files, SavedAndLoadedIntoAnotherTeamByteForByte) {
    Fill_With_Pattern(2);
    // Team 5 starts from default playbooks, so its later match with team 2's patterned bytes can
    // only come from the load.
    Reset_Team_Playbooks(5);
    for (int side = 0; side < 2; ++side) {
        View(2, side);
        EXPECT_EQ(Save_Through_Dialog("Test Book"), 1);
        // Saving also stores the typed name in team 2's own playbook. That is why the loaded image
        // can be compared with team 2 as it is after the save, name included.
        EXPECT_EQ(Stored_Name(2, side), "Test Book");
        View(5, side);
        std::vector<std::string> names;
        Script_Dialog(LOAD_DIALOG, [&names](WINDOW_HANDLE d) {
            names = Listed(d);
            Select(d, "Test Book");
            // Control 1 is the Load button of this dialog; control 3 deletes.
            Click(d, 1);
        });
        EXPECT_EQ(Do_Dialog(nullptr, LOAD_DIALOG, 0), 1);
        // On the second pass both Test Book.opb and Test Book.dpb exist, yet the list holds a
        // single entry, that of the viewed side.
        EXPECT_EQ(names, std::vector<std::string>{"Test Book"}) << side;
        EXPECT_EQ(Region(5, side), Region(2, side)) << side;
        EXPECT_EQ(Stored_Name(5, side), "Test Book");
    }
    // The file is the bare image, with no header or trailer around it.
    EXPECT_EQ(std::filesystem::file_size("playbooks/Test Book.opb"), OFFENSE_SIZE);
    EXPECT_EQ(std::filesystem::file_size("playbooks/Test Book.dpb"), DEFENSE_SIZE);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Playbook_Files, TheReaderTakesOnlyAWholeImageUnderAnAcceptableName) {
    Reset_Team_Playbooks(0);
    Reset_Team_Playbooks(35);
    // Marks the source image, so that a successful load into team 0 can be told from its freshly
    // reset playbook.
    Get_Offensive_Playbook(35)->plays[0].name[0] = 'Z';
    std::string image = Region(35, 0);
    struct Case {
        std::string bytes;
        int loaded;
    };
    // One byte too few is refused. One byte too many is accepted and the extra byte ignored, so
    // the region must equal image and not c.bytes.
    const Case cases[] = {{image.substr(0, OFFENSE_SIZE - 1), 0}, {image + "!", 1}};
    for (const Case& c : cases) {
        Reset_Team_Playbooks(0);
        std::string before = Region(0, 0);
        Write_Whole_File("playbooks/Size.opb", c.bytes);
        EXPECT_EQ(Load_Playbook_File(0, 0, "Size"), c.loaded) << c.bytes.size();
        EXPECT_EQ(Region(0, 0), c.loaded ? image : before) << c.bytes.size();
    }
    // The last case loaded the marked image, so team 0 is reset before the next "before" picture
    // is taken.
    Reset_Team_Playbooks(0);
    std::string before = Region(0, 0);
    EXPECT_EQ(Load_Playbook_File(0, 0, "Missing"), 0);
    // Side 1 reads ".dpb" only.
    EXPECT_EQ(Load_Playbook_File(0, 1, "Size"), 0);
    // With a .dpb file of the same name in place, the call that just failed succeeds, so the side
    // alone picks the extension.
    Write_Whole_File("playbooks/Size.dpb", Region(35, 1));
    EXPECT_EQ(Load_Playbook_File(0, 1, "Size"), 1);
    // Names that reach outside the folder, or name nothing, are refused before any file.
    Write_Whole_File("Outside.opb", image);
    // The files behind "../Outside" and "sub/Inner" exist and hold a loadable image, so a result
    // of 0 comes from the name and not from an absent file.
    std::filesystem::create_directories("playbooks/sub");
    Write_Whole_File("playbooks/sub/Inner.opb", image);
    for (const char* name : {"../Outside", "..\\Outside", "sub/Inner", "", "/tmp/x"})
        EXPECT_EQ(Load_Playbook_File(0, 0, name), 0) << name;
    // Only side 1 was loaded since the picture was taken, so side 0 must still match it.
    EXPECT_EQ(Region(0, 0), before);
    // A name of TEXT_BUFFER_SIZE characters leaves no room for its ending zero in a buffer of that
    // size, let alone for folder and extension.
    EXPECT_EQ(Load_Playbook_File(0, 0, std::string(TEXT_BUFFER_SIZE, 'n').c_str()), 0);
}

// A damaged file of either side is refused with its fault in the log and leaves the team's
// playbook as it was; the shipped files of both sides load.
TEST_F(Playbook_Files, DamagedFilesOfBothSidesAreRefused) {
    const std::string shipped = std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks/";
    const std::string offense = Read_Whole_File(shipped + "Smash Mouth.opb");
    const std::string defense = Read_Whole_File(shipped + "4-3.dpb");
    // The sizes are checked before anything else because the cases below write at fixed offsets
    // into copies of these images.
    ASSERT_EQ(offense.size(), OFFENSE_SIZE);
    ASSERT_EQ(defense.size(), DEFENSE_SIZE);
    enum Change { NONE, RANDOM_BYTES, WRITE_VALUE, FILL_TEXT };
    // Index 3 is the fourth play, and the log counts plays from 1, hence "play 4" in the expected
    // faults.
    constexpr size_t PLAY3_OFFENSE = offsetof(OFFENSIVE_PLAYBOOK, plays) + 3 * sizeof(OFFENSIVE_PLAY);
    constexpr size_t PLAY3_DEFENSE = offsetof(DEFENSIVE_PLAYBOOK, plays) + 3 * sizeof(DEFENSIVE_PLAY);
    constexpr size_t OFFENSE_FORMATION = PLAY3_OFFENSE + offsetof(OFFENSIVE_PLAY, formation);
    constexpr size_t DEFENSE_FORMATION = PLAY3_DEFENSE + offsetof(DEFENSIVE_PLAY, formation);
    constexpr size_t DEFENSE_ROLES = PLAY3_DEFENSE + offsetof(DEFENSIVE_PLAY, roles);
    // A null fault means the image must load unchanged; otherwise the text must appear in the log.
    struct Case {
        int side;
        Change change;
        size_t at;      // first byte changed
        int32_t value;  // WRITE_VALUE: its low `width` bytes
        size_t width;   // FILL_TEXT: this many 'x' with no end
        const char* fault;
    };
    // The values sit just outside the accepted ranges. Defensive formations start at 22 and
    // kicking ones at 39, so a defensive play refuses 21 and 39 while an offensive play refuses
    // 22. Roles are tried at -1 and 19, either side of 0 to 18. Random bytes may break several
    // rules at once, so only the general refusal text is expected for them.
    const Case cases[] = {
        {0, NONE, 0, 0, 0, nullptr},
        {0, RANDOM_BYTES, 0, 0, 0, "refused ("},
        {0, WRITE_VALUE, OFFENSE_FORMATION, FIRST_DEFENSIVE_FORMATION, 1, "play 4: bad formation 22"},
        {0, WRITE_VALUE, OFFENSE_FORMATION, FIRST_KICKING_FORMATION, 1, "play 4: bad formation 39"},
        {0, WRITE_VALUE, PLAY3_OFFENSE + offsetof(OFFENSIVE_PLAY, alternate_hole), 10, 1,
         "play 4: bad alternate run hole 10"},
        {0, FILL_TEXT, PLAY3_OFFENSE, 0, PLAY_NAME_SIZE, "play 4: name without an end"},
        {0, FILL_TEXT, offsetof(OFFENSIVE_PLAYBOOK, name), 0, PLAYBOOK_NAME_SIZE, "playbook name without an end"},
        {1, NONE, 0, 0, 0, nullptr},
        {1, RANDOM_BYTES, 0, 0, 0, "refused ("},
        {1, WRITE_VALUE, DEFENSE_FORMATION, 1731801261, 4, "play 4: bad formation 1731801261"},
        {1, WRITE_VALUE, DEFENSE_FORMATION, FIRST_DEFENSIVE_FORMATION - 1, 4, "play 4: bad formation 21"},
        {1, WRITE_VALUE, DEFENSE_FORMATION, FIRST_KICKING_FORMATION, 4, "play 4: bad formation 39"},
        {1, WRITE_VALUE, DEFENSE_ROLES + 10 * 4, NUMBER_OF_ROLES, 4, "play 4: bad role 19"},
        {1, WRITE_VALUE, DEFENSE_ROLES, -1, 4, "play 4: bad role -1"},
        {1, FILL_TEXT, PLAY3_DEFENSE, 0, PLAY_NAME_SIZE, "play 4: name without an end"},
        {1, FILL_TEXT, offsetof(DEFENSIVE_PLAYBOOK, name), 0, PLAYBOOK_NAME_SIZE, "playbook name without an end"},
    };
    for (const Case& c : cases) {
        std::string image = c.side ? defense : offense;
        if (c.change == RANDOM_BYTES) {
            // A fixed seed for each side, 12345 or 12346, makes the same bytes on every run.
            // Unsigned arithmetic wraps at 32 bits by definition.
            uint32_t x = 12345u + c.side;
            for (char& byte : image) {
                x = x * 1103515245u + 12345u;
                // The top byte is taken because the low bits of such a generator repeat after
                // short periods.
                byte = static_cast<char>(x >> 24);
            }
        } else if (c.change == WRITE_VALUE) {
            // Copying the low bytes this way relies on a little-endian machine: with width 1 the
            // value 22 writes the single byte 0x16. memcpy also needs no alignment at the offset.
            std::memcpy(&image[c.at], &c.value, c.width);
        } else if (c.change == FILL_TEXT) {
            // The width is that of the whole name field, so no zero byte is left in it and the
            // field after it stays intact.
            std::memset(&image[c.at], 'x', c.width);
        }
        Reset_Team_Playbooks(0);
        const std::string before = Region(0, c.side);
        // Starts an empty log for each case, so a refusal found below cannot be left over from an
        // earlier one. Removing an absent file is no error.
        std::filesystem::remove("debug.txt");
        const std::string file = std::string("Damaged") + Get_Playbook_Extension(c.side);
        Write_Whole_File("playbooks/" + file, image);
        const int loaded = Load_Playbook_File(0, c.side, "Damaged");
        const std::string where = file + ": " + (c.fault ? c.fault : "sound");
        // A sound image needs no log entry, so these cases stop before the log is read.
        if (!c.fault) {
            EXPECT_EQ(loaded, 1) << where;
            EXPECT_EQ(Region(0, c.side), image) << where;
            continue;
        }
        EXPECT_EQ(loaded, 0) << where;
        EXPECT_EQ(Region(0, c.side), before) << where;
        // An absent log counts as empty text, which makes the checks below fail with the case's
        // description.
        const std::string log = Game_File_Exists("debug.txt") ? Read_Whole_File("debug.txt") : "";
        EXPECT_NE(log.find("Playbook file playbooks/" + file + " refused ("), std::string::npos)
            << where << "\n"
            << log;
        EXPECT_NE(log.find(c.fault), std::string::npos) << where << "\n" << log;
    }
}

TEST_F(Playbook_Files, EachSideListsOnlyItsOwnFiles) {
    // The names probe the extension match: "D.OPB" is listed whatever its case, "C.x.opb" loses
    // only its last extension, and "E.opb.tmp" is left out. The content "x" is no valid playbook,
    // so listing does not depend on it.
    for (const char* file : {"A.opb", "B.dpb", "C.x.opb", "D.OPB", "E.opb.tmp"})
        Write_Whole_File(std::string("playbooks/") + file, "x");
    struct Case {
        int side;
        std::vector<std::string> names;
        const char* title;
        const char* group;
    };
    const Case cases[] = {
        {0, {"A", "C.x", "D"}, "Load Offensive Playbook", "Saved Offensive Playbooks"},
        {1, {"B"}, "Load Defensive Playbook", "Saved Defensive Playbooks"},
    };
    for (const Case& c : cases) {
        View(2, c.side);
        std::vector<std::string> names;
        std::string title, group;
        // Title, group and list are read inside the script because the window is gone once
        // Do_Dialog returns.
        Script_Dialog(LOAD_DIALOG, [&](WINDOW_HANDLE d) {
            names = Listed(d);
            char text[128] = "";
            Get_Window_Text(d, text, sizeof text);
            title = text;
            group = Text_Of(d, PLAYBOOK_GROUP_BOX_ID);
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(Do_Dialog(nullptr, LOAD_DIALOG, 0), 2);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(group, c.group);
    }
}

TEST_F(Playbook_Files, WithNoFileOfTheSideTheLoadDialogSaysSoAndCancels) {
    Write_Whole_File("playbooks/A.opb", "x");
    struct Case {
        int side;
        bool folder;
        const char* caption;
        const char* text;
    };
    // The order matters. The first case needs A.opb in the folder, to show that a file of the
    // other side does not count; the second removes the folder, which must give the same kind of
    // message as a folder without matches.
    const Case cases[] = {
        {1, true, "No Defensive Playbooks Files",
         "There are no Defensive Playbook files (.dpb) in the 'playbook' folder."},
        {0, false, "No Offensive Playbooks Files",
         "There are no Offensive Playbook files (.opb) in the 'playbook' folder."},
    };
    for (const Case& c : cases) {
        if (!c.folder)
            std::filesystem::remove_all("playbooks");
        View(2, c.side);
        Clear_Headless_Messages();
        // The dialog ends while it opens: no script runs.
        EXPECT_EQ(Do_Dialog(nullptr, LOAD_DIALOG, 0), 2);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].caption, c.caption);
        EXPECT_EQ(Boxes()[0].text, c.text);
    }
}

TEST_F(Playbook_Files, LoadDialogCommands) {
    Reset_Team_Playbooks(2);
    Write_Whole_File("playbooks/A.opb", Region(2, 0));
    // Five bytes are far short of a whole image, so loading this one fails.
    Write_Whole_File("playbooks/Bad.opb", "short");
    Write_Whole_File("playbooks/Gone.opb", Region(2, 0));
    // Answers are used up in the order the boxes appear, so this queue must follow the script
    // below step by step.
    Queue_Message_Box_Answer(IDOK);   // the failed load
    Queue_Message_Box_Answer(IDNO);   // keep A
    Queue_Message_Box_Answer(IDYES);  // remove A
    Queue_Message_Box_Answer(IDYES);  // Gone, already gone
    Queue_Message_Box_Answer(IDOK);
    Queue_Message_Box_Answer(IDYES);  // the last file: the list empties, the dialog stays
    // after_last starts with an entry so that finding it empty proves the script got as far as
    // reading the list.
    std::vector<std::string> after_no, after_yes, after_gone, after_last = {"?"};
    bool open_after_bad = false, open_after_last = false;
    Script_Dialog(LOAD_DIALOG, [&](WINDOW_HANDLE d) {
        // Without a selection Load and Delete do nothing.
        Click(d, 1);
        Click(d, 3);
        Select(d, "Bad");
        Click(d, 1);
        // A failed load reports the error and leaves the dialog open for another choice.
        open_after_bad = Is_Window_Visible(d);
        Select(d, "A");
        Click(d, 3);
        after_no = Listed(d);
        Select(d, "A");
        Click(d, 3);
        after_yes = Listed(d);
        // The file vanishes behind the dialog's back, so its deletion fails. The entry still
        // leaves the list, as after_gone shows.
        std::filesystem::remove("playbooks/Gone.opb");
        Select(d, "Gone");
        Click(d, 3);
        after_gone = Listed(d);
        Select(d, "Bad");
        Click(d, 3);
        after_last = Listed(d);
        open_after_last = Is_Window_Visible(d);
        Click(d, IDCANCEL);
    });
    // Nothing was loaded, so the result is that of Cancel, whatever was deleted before.
    EXPECT_EQ(Do_Dialog(nullptr, LOAD_DIALOG, 0), 2);
    EXPECT_TRUE(open_after_bad);
    EXPECT_EQ(after_no, (std::vector<std::string>{"A", "Bad", "Gone"}));
    EXPECT_EQ(after_yes, (std::vector<std::string>{"Bad", "Gone"}));
    EXPECT_EQ(after_gone, (std::vector<std::string>{"Bad"}));
    EXPECT_TRUE(after_last.empty());
    EXPECT_TRUE(open_after_last);
    EXPECT_FALSE(std::filesystem::exists("playbooks/A.opb"));
    // Captions and texts are compared as one ordered list, which also proves that the two clicks
    // without a selection raised no box.
    std::vector<std::pair<std::string, std::string>> shown;
    for (const Headless_Message& m : Boxes())
        shown.push_back({m.caption, m.text});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Read Error", "Unable to load playbook file."},
        {"Confirm File Deletion", "Are you sure you want to delete 'A.opb'?"},
        {"Confirm File Deletion", "Are you sure you want to delete 'A.opb'?"},
        {"Confirm File Deletion", "Are you sure you want to delete 'Gone.opb'?"},
        {"Couldn't delete file", "Ruzoveri Reviz could not delete Gone.opb. You can delete it manually. If you have "
                                 "further problems you may need to re-install Ruzoveri Reviz."},
        {"Confirm File Deletion", "Are you sure you want to delete 'Bad.opb'?"},
    };
    EXPECT_EQ(shown, expected);
}

TEST_F(Playbook_Files, SaveDialogOffersTheStoredNameOrNicknameAndYear) {
    char nickname[TEXT_BUFFER_SIZE];
    Get_Team_String(nickname, 2, TEAM_NICKNAME);
    const std::string year = std::to_string(Get_Current_Year());
    struct Case {
        int team, side;
        const char* stored;
        std::string offered;
        const char* title;
        const char* group;
    };
    // A stored name wins; an empty one gives nickname, dash and current year. For team 38 the
    // nickname part is empty, so the offer starts with the dash.
    const Case cases[] = {
        {2, 0, "", std::string(nickname) + "-" + year, "Save Offensive Playbook",
         "Save Current Offensive Playbook As:"},
        {2, 1, "Blitz Book", "Blitz Book", "Save Defensive Playbook", "Save Current Defensive Playbook As:"},
        {38, 0, "", "-" + year, "Save Offensive Playbook", "Save Current Offensive Playbook As:"},
    };
    for (const Case& c : cases) {
        View(c.team, c.side);
        // Acts on the viewed team and side, so View has to come first.
        Set_Playbook_Name(c.stored);
        std::string offered, title, group;
        Script_Dialog(SAVE_DIALOG, [&](WINDOW_HANDLE d) {
            offered = Text_Of(d, PLAYBOOK_NAME_EDIT_ID);
            char text[128] = "";
            Get_Window_Text(d, text, sizeof text);
            title = text;
            group = Text_Of(d, PLAYBOOK_GROUP_BOX_ID);
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(Do_Dialog(nullptr, SAVE_DIALOG, 0), 0);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(group, c.group);
    }
    // Cancel writes no file, even with a name on offer.
    EXPECT_TRUE(std::filesystem::is_empty("playbooks"));
}

TEST_F(Playbook_Files, SaveUnderAnExistingOrLongName) {
    Reset_Team_Playbooks(2);
    // The question depends on the file being there, not on its holding a valid playbook.
    Write_Whole_File("playbooks/Mine.opb", "older");
    // Cancel keeps the dialog open and the new name stored; OK overwrites.
    Queue_Message_Box_Answer(IDCANCEL);
    Queue_Message_Box_Answer(IDOK);
    bool open_after_cancel = false;
    std::string stored_after_cancel;
    Script_Dialog(SAVE_DIALOG, [&](WINDOW_HANDLE d) {
        Set_Dlg_Item_Text(d, PLAYBOOK_NAME_EDIT_ID, "Mine");
        Click(d, IDOK);
        open_after_cancel = Is_Window_Visible(d);
        // The name is stored before the overwrite question is asked, so refusing to overwrite does
        // not undo it.
        stored_after_cancel = Stored_Name(2, 0);
        // A second OK asks the question again and takes the second queued answer.
        Click(d, IDOK);
    });
    EXPECT_EQ(Do_Dialog(nullptr, SAVE_DIALOG, 0), 1);
    EXPECT_TRUE(open_after_cancel);
    EXPECT_EQ(stored_after_cancel, "Mine");
    EXPECT_EQ(Read_Whole_File("playbooks/Mine.opb"), Region(2, 0));
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].caption, "Filename in use");
    EXPECT_EQ(Boxes()[0].text, "A playbook with that name already exists. Overwrite?");

    // The file name keeps all 40 characters, while the playbook stores only the first
    // STORED_PLAYBOOK_NAME_LENGTH. The file's image carries the shortened name too, so it still
    // equals the region.
    const std::string long_name(40, 'L');
    EXPECT_EQ(Save_Through_Dialog(long_name), 1);
    EXPECT_EQ(Stored_Name(2, 0), long_name.substr(0, STORED_PLAYBOOK_NAME_LENGTH));
    EXPECT_EQ(Read_Whole_File("playbooks/" + long_name + ".opb"), Region(2, 0));
}

// The dialog ends with 1 in each of these saves although no file is written: the result tells that
// OK was carried through, and only the message box tells of the failure.
TEST_F(Playbook_Files, SavesThatCannotBeWritten) {
    Reset_Team_Playbooks(2);
    const char* open_error = "Ruzoveri Reviz was unable to save a playbook with that file name. It may contain some "
                             "invalid characters.";
    // Names with a folder in them touch no file; the typed name is stored all the same.
    for (const char* name : {"../Escape", "sub\\Escape", ""}) {
        Clear_Headless_Messages();
        EXPECT_EQ(Save_Through_Dialog(name), 1) << name;
        EXPECT_EQ(Stored_Name(2, 0), name);
        ASSERT_EQ(Boxes().size(), 1u) << name;
        EXPECT_EQ(Boxes()[0].caption, "File Open Error");
        EXPECT_EQ(Boxes()[0].text, open_error);
    }
    // From inside playbooks, "../Escape" would have landed here in the game folder.
    EXPECT_FALSE(std::filesystem::exists("Escape.opb"));
    EXPECT_TRUE(std::filesystem::is_empty("playbooks"));

    // A write that fails leaves no partial file and an older file of that name as it was.
    Write_Whole_File("playbooks/Full.opb", "older");
    // Full.opb already exists, so the overwrite question comes first and needs an OK before any
    // write is tried.
    Queue_Message_Box_Answer(IDOK);
    // The wrapper receives the stream the writer has just opened and returns the one to use
    // instead. Files outside playbooks pass through untouched.
    Set_Game_File_Write_Wrapper([](FILE* file, const std::string& path) {
        if (path.find("playbooks") == std::string::npos)
            return file;
        // The original stream is closed here because the caller sees only the replacement.
        // /dev/full is a Linux device that opens normally but fails each write with "no space
        // left"; with buffering the error may show only at flush or close.
        std::fclose(file);
        return std::fopen("/dev/full", "wb");
    });
    Clear_Headless_Messages();
    EXPECT_EQ(Save_Through_Dialog("Full"), 1);
    Set_Game_File_Write_Wrapper(nullptr);
    EXPECT_EQ(Read_Whole_File("playbooks/Full.opb"), "older");
    // Exactly one directory entry may remain, so a leftover temporary file would fail this check.
    EXPECT_EQ(std::vector<std::string>{"Full.opb"}.size(), (size_t)std::distance(
        std::filesystem::directory_iterator("playbooks"), std::filesystem::directory_iterator{}));
    // The first box is the overwrite question and the second the write error.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].caption, "File Write Error");
    EXPECT_EQ(Boxes()[1].text, "Ruzoveri Reviz was unable to write the playbook file, probably because of low hard "
                               "drive space. You can use the 'Load Playbook' dialog to erase old playbook files.");

    // Without the folder nothing can be created.
    std::filesystem::remove_all("playbooks");
    Clear_Headless_Messages();
    EXPECT_EQ(Save_Through_Dialog("Nowhere"), 1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "File Open Error");
    // The file cannot be opened, so the call gives 1 with no image to write.
    EXPECT_EQ(Write_Playbook_File("playbooks/Nowhere.opb", nullptr), 1);
}

TEST_F(Playbook_Files, ATeamTheUserMayNotChangeIsSavedWithoutRenamingIt) {
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    // A computer-controlled team with commissioner mode off is one the user may not change.
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_COMPUTER);
    Reset_Team_Playbooks(2);
    // The mode is switched on just long enough to give the playbook a name that the save could
    // wrongly replace.
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 1);
    View(2, 1);
    Set_Playbook_Name("Old Name");
    Set_User_Preference(PREFERENCE_COMMISSIONER_MODE, 0);
    std::string before = Region(2, 1);
    EXPECT_EQ(Save_Through_Dialog("Copy"), 1);
    // The full region is compared, so "Old Name" must survive along with the plays.
    EXPECT_EQ(Region(2, 1), before);
    std::string file = Read_Whole_File("playbooks/Copy.dpb");
    ASSERT_EQ(file.size(), DEFENSE_SIZE);
    // The typed name goes into the file's image alone. The size was asserted first, so the name's
    // offset lies inside the string.
    EXPECT_STREQ(file.c_str() + offsetof(DEFENSIVE_PLAYBOOK, name), "Copy");
}
}  // namespace
