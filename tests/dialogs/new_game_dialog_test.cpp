// The New Game dialog over season databases of a scratch game folder: the opening on
// 2020, the franchise kept across seasons by its nickname, failed loads leaving the last
// season in place, the option boxes, the franchise texts, the notable players, and Play
// with its ratings files, options and closing steps.
#include "dialogs/new_game_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "league/cities.h"
#include "league/log.h"
#include "league/player.h"
#include "league/player_names.h"
#include "league/preferences.h"
#include "league/ratings.h"
#include "league/savefile.h"
#include "league/season_stats.h"
#include "league/services.h"
#include "league/stat_codes.h"
#include "league/structure.h"
#include "league/team.h"
#include "league/text_lines.h"
#include "league/text_utils.h"
#include "news/fame_file.h"
#include "draw/skins.h"
#include "platform/message_codes.h"
#include "platform/window/gdi.h"
#include "platform/window/dialog.h"
#include "platform/window/responder.h"
#include "platform/window/window_record.h"
#include "players/player_value.h"
#include "setup/super_bowls.h"
#include "shell/dialog_dispatch.h"
#include "shell/dialog_look.h"
#include "tests/platform/window_fixture.h"
#include "tests/support/shell_window.h"
#include "tests/support/temp_dir.h"
#include "tools/fixture_league.h"

namespace fs = std::filesystem;

namespace {
// A team index in the fixture league with the city and nickname it is given. Teams not listed keep
// the names the fixture builder made.
struct Named_Team {
    int team;
    const char* location;
    const char* nickname;
};

// A season database of eight fixture teams, some renamed.
void Write_Season(int year, const std::vector<Named_Team>& names) {
    // Builds the league in the program's global state, renames teams there and saves it. The
    // league stays loaded afterwards, which PlayTakesTheReplayRatingsOnlyInReplayMode uses to read
    // a player's ID.
    Fixture_Options options;
    options.teams = 8;
    // The year doubles as the seed, so a season comes out the same on each run while different
    // seasons get different leagues.
    options.seed = (uint32_t)year;
    options.start_year = year;
    ASSERT_EQ(Build_Fixture_League(options), 1);
    // The names must be set after the build, which fills in the team strings, and before the save,
    // which writes them to the database.
    for (const Named_Team& n : names) {
        Set_Team_String(n.location, n.team, TEAM_LOCATION);
        Set_Team_String(n.nickname, n.team, TEAM_NICKNAME);
    }
    char path[64];
    std::snprintf(path, sizeof path, "Databases/Universe-%d.dat", year);
    // Save_Game() reports success with 0, while Build_Fixture_League() above and Load_Game()
    // report it with 1.
    ASSERT_EQ(Save_Game(path, nullptr), 0) << path;
}

std::string Text_Of(WINDOW_HANDLE d, int id) {
    char text[512] = "";
    Get_Dlg_Item_Text(d, id, text, (int)sizeof text);
    return text;
}
// The index of the chosen entry, or -1 when nothing is chosen, as when no season has loaded.
int Selection(WINDOW_HANDLE d, int id) { return (int)Send_Dlg_Item_Message(d, id, CB_GETCURSEL, 0, 0); }
// Setting the selection by message sends no notification, so the CBN_SELCHANGE that a user's
// choice would cause is sent by hand. Without it the dialog would show the new entry but not act
// on it.
void Choose(WINDOW_HANDLE d, int id, int index) {
    Send_Dlg_Item_Message(d, id, CB_SETCURSEL, (WPARAM)index, 0);
    Send_Message(d, WM_COMMAND, Make_WParam(id, CBN_SELCHANGE), (LPARAM)Get_Dlg_Item(d, id));
}
// The list starts at 1951, so 1951 is index 0, 1990 is index 39 and 2020 is index 69.
void Choose_Year(WINDOW_HANDLE d, int year) { Choose(d, NEW_GAME_YEAR_COMBO, year - NEW_GAME_FIRST_YEAR); }
void Click(WINDOW_HANDLE d, int id) { Send_Dlg_Item_Message(d, id, BM_CLICK, 0, 0); }
bool Checked(WINDOW_HANDLE d, int id) { return Send_Dlg_Item_Message(d, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Gives each test a scratch game folder with name lists, input files, three season databases and a
// career file. Tests may add, damage or delete files in it without affecting one another.
class New_Game : public Window_Test {
protected:
    void SetUp() override {
        Window_Test::SetUp();
        // Copied from the source tree to relative paths, which is where the program looks for them
        // when it builds a league or loads a season.
        for (const char* folder : {"names", "Input"})
            fs::copy(fs::path(REVIZ_SOURCE_DIR) / "data" / "game" / folder, folder, fs::copy_options::recursive);
        fs::create_directories("Databases");
        // The same franchise sits at different indices on purpose: the nickname at team 2 in 2020
        // is at team 6 in 2019 and 1990, and the one at team 5 is at team 4 in 2019 and absent in
        // 1990. Keeping the index across seasons would therefore pick the wrong team.
        Write_Season(2020, {{2, "Kansas City", "Chiefs"}, {3, "Washington", "Football Team"}, {5, "Tennessee", "Titans"}});
        Write_Season(2019, {{4, "Tennessee", "Titans"}, {6, "Kansas City", "Chiefs"}});
        Write_Season(1990, {{6, "Kansas City", "Chiefs"}, {1, "Washington", "Redskins"}});
        // Every installed game has its career file, with the owner's name New Game offers.
        FAME_FILE fame{};
        std::snprintf(fame.owner_name, sizeof fame.owner_name, "%s", "My Name");
        ASSERT_EQ(Write_Fame_File(&fame), 1);
        Create_Dialog_Brushes();
        // Drops whatever the preparation raised, so tests can count messages from zero.
        Clear_Headless_Messages();
    }
    void TearDown() override {
        Clear_Headless_Messages();
        Delete_Dialog_Brushes();
        Window_Test::TearDown();
    }
    // As a member it is constructed before SetUp() runs, so the relative paths used there already
    // lead into the scratch folder.
    Scoped_Work_Dir dir;
};
}  // namespace

TEST_F(New_Game, OpensOn2020WithTeamZeroFanAndTheCareerOwnersName) {
    FAME_FILE fame{};
    std::snprintf(fame.owner_name, sizeof fame.owner_name, "%s", "Avery Quill-Montgomery the Third of Five Oaks");
    ASSERT_EQ(Write_Fame_File(&fame), 1);
    Clear_Headless_Messages();
    // A value other than the expected 0 is stored first, so the check below proves that opening
    // the dialog resets the difficulty.
    Set_User_Preference(PREFERENCE_DIFFICULTY, 3);
    Script_Dialog(NEW_GAME_DIALOG_ID, [](WINDOW_HANDLE d) {
        // 1951 to 2020 with both ends counted: 2020 - 1951 + 1 = 70 entries, the last at index 69.
        ASSERT_EQ(Send_Dlg_Item_Message(d, NEW_GAME_YEAR_COMBO, CB_GETCOUNT, 0, 0), 70);
        char first[8], last[8];
        Send_Dlg_Item_Message(d, NEW_GAME_YEAR_COMBO, CB_GETLBTEXT, 0, (LPARAM)first);
        Send_Dlg_Item_Message(d, NEW_GAME_YEAR_COMBO, CB_GETLBTEXT, 69, (LPARAM)last);
        EXPECT_STREQ(first, "1951");
        EXPECT_STREQ(last, "2020");
        EXPECT_EQ(Selection(d, NEW_GAME_YEAR_COMBO), 69);
        // Shows that the 2020 database was really loaded on opening, not just selected in the
        // list.
        EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 2020);
        EXPECT_EQ(Selection(d, NEW_GAME_TEAM_COMBO), 0);
        EXPECT_EQ(Send_Dlg_Item_Message(d, NEW_GAME_TEAM_COMBO, CB_GETCOUNT, 0, 0), 8);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DIFFICULTY), 0);
        char difficulty[32];
        // Reads the text of the entry now selected in control 1008, so the check covers the list's
        // wording as well as the stored number.
        Send_Dlg_Item_Message(d, 1008, CB_GETLBTEXT, (WPARAM)Selection(d, 1008), (LPARAM)difficulty);
        EXPECT_STREQ(difficulty, "Fan");
        // The name is cut to what the team's string keeps.
        EXPECT_EQ(Text_Of(d, NEW_GAME_NAME_EDIT), std::string("Avery Quill-Montgomery the Third of Five Oaks").substr(0, 31));
        char line[2048];
        // The expected line comes from the function that formats it, so this checks that the
        // dialog shows the line for 2020, not how the line is worded.
        Format_Super_Bowl_Line(2020, line);
        EXPECT_EQ(Text_Of(d, SEASON_LINE_TEXT), line);
        EXPECT_FALSE(Text_Of(d, FAN_BASE_TEXT).empty());
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, NEW_GAME_PLAY)));
        Click(d, IDCANCEL);
    });
    // The dialog ends with 2 when cancelled and with 1 when Play has started a game.
    EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
    EXPECT_TRUE(Get_Headless_Messages().empty());
}

TEST_F(New_Game, ASeasonChoiceKeepsTheFranchiseByItsNickname) {
    struct Case {
        int from_year;
        const char* from;
        int to_year;
        const char* to;   // null: team 0
    } cases[] = {
        {2020, "Chiefs", 1990, "Chiefs"},
        {2020, "Football Team", 2019, nullptr},   // goes by its city, which no nickname matches
        {2019, "Titans", 1990, nullptr},          // no Titans in 1990
        {1990, "Chiefs", 2020, "Chiefs"},
    };
    for (const Case& c : cases) {
        Script_Dialog(NEW_GAME_DIALOG_ID, [&](WINDOW_HANDLE d) {
            // The dialog opens on 2020, so cases starting there need no choice of year.
            if (c.from_year != 2020)
                Choose_Year(d, c.from_year);
            // The nickname is looked up in the league loaded at this moment, so this must follow
            // the choice of year. Requiring an index above 0 also keeps the start apart from team
            // 0, the fallback, so a 0 later on means that the franchise was lost.
            int from = Get_Team_From_Nickname(c.from);
            ASSERT_GT(from, 0) << c.from;
            Choose(d, NEW_GAME_TEAM_COMBO, from);
            Choose_Year(d, c.to_year);
            EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), c.to_year);
            // The lookup now runs on the newly loaded season. For the first case the start was
            // team 2 in 2020 and the expected selection is team 6 in 1990.
            EXPECT_EQ(Selection(d, NEW_GAME_TEAM_COMBO), c.to ? Get_Team_From_Nickname(c.to) : 0)
                << c.from_year << " " << c.from;
            if (c.to) {
                char nickname[TEAM_STRING_SIZE];
                Get_Team_String(nickname, Selection(d, NEW_GAME_TEAM_COMBO), TEAM_NICKNAME);
                EXPECT_STREQ(nickname, c.to);
            }
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
    }
}

TEST_F(New_Game, ReplayModeOnlyForHistoricalSeasonsAndTheOptionsExcludeEachOther) {
    Script_Dialog(NEW_GAME_DIALOG_ID, [](WINDOW_HANDLE d) {
        // On 2020 the box refuses the check and one message explains why.
        Click(d, REPLAY_MODE_BOX);
        EXPECT_FALSE(Checked(d, REPLAY_MODE_BOX));
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "Replay Mode");
        EXPECT_EQ(Get_Headless_Messages()[0].text, "Replay Mode is only valid for historical seasons.");
        Choose_Year(d, 1990);
        Click(d, REPLAY_MODE_BOX);
        EXPECT_TRUE(Checked(d, REPLAY_MODE_BOX));
        Choose_Year(d, 2020);
        EXPECT_FALSE(Checked(d, REPLAY_MODE_BOX)) << "2020 unchecks it";
        // Still the one message from the start: going back to 2020 clears the box without a word.
        EXPECT_EQ(Get_Headless_Messages().size(), 1u);

        // One click per step, with the state of all three boxes expected after it. The state
        // carries over, so the order of the steps matters. Shuffle clears the other two and either
        // of them clears Shuffle, while Fictional and Fantasy may stand together, as after the
        // second step.
        struct Step {
            int click;
            bool fictional, shuffle, fantasy;
        } steps[] = {
            {FICTIONAL_PLAYERS_BOX, true, false, false}, {FANTASY_DRAFT_BOX, true, false, true},
            {SHUFFLE_PLAYERS_BOX, false, true, false},   {FANTASY_DRAFT_BOX, false, false, true},
            {SHUFFLE_PLAYERS_BOX, false, true, false},   {FICTIONAL_PLAYERS_BOX, true, false, false},
            {FICTIONAL_PLAYERS_BOX, false, false, false},
        };
        for (const Step& s : steps) {
            Click(d, s.click);
            EXPECT_EQ(Checked(d, FICTIONAL_PLAYERS_BOX), s.fictional) << s.click;
            EXPECT_EQ(Checked(d, SHUFFLE_PLAYERS_BOX), s.shuffle) << s.click;
            EXPECT_EQ(Checked(d, FANTASY_DRAFT_BOX), s.fantasy) << s.click;
        }
        Click(d, EQUALIZE_CITIES_BOX);
        EXPECT_TRUE(Checked(d, EQUALIZE_CITIES_BOX)) << "Equalize Cities goes with anything";
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
}

TEST_F(New_Game, AFailedLoadLeavesTheLastSeasonAndPlayWaitsForOne) {
    // Three ways for a load to fail: 1960 has no file, 1961 holds text that is no league, and 1962
    // is the first third of the valid 1990 file, so it begins properly and then breaks off.
    Write_Whole_File("Databases/Universe-1961.dat", "not a league at all");
    std::string whole = Read_Whole_File("Databases/Universe-1990.dat");
    Write_Whole_File("Databases/Universe-1962.dat", whole.substr(0, whole.size() / 3));
    for (int year : {1960, 1961, 1962}) {
        Clear_Headless_Messages();
        Script_Dialog(NEW_GAME_DIALOG_ID, [year](WINDOW_HANDLE d) {
            // Starts from 1990 with a chosen team, so a fallback to 2020 or to team 0 after the
            // failure would be noticed.
            Choose_Year(d, 1990);
            int chiefs = Get_Team_From_Nickname("Chiefs");
            Choose(d, NEW_GAME_TEAM_COMBO, chiefs);
            Choose_Year(d, year);
            // The year list must go back as well; otherwise it would name a season that is not the
            // one loaded.
            EXPECT_EQ(Selection(d, NEW_GAME_YEAR_COMBO), 1990 - NEW_GAME_FIRST_YEAR) << year;
            EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 1990) << year;
            EXPECT_EQ(Selection(d, NEW_GAME_TEAM_COMBO), chiefs) << year;
            char nickname[TEAM_STRING_SIZE];
            // Read from the loaded league itself, since a failed load that had already overwritten
            // the team strings would leave the two selections looking right.
            Get_Team_String(nickname, chiefs, TEAM_NICKNAME);
            EXPECT_STREQ(nickname, "Chiefs") << "the 1990 league is still loaded";
            EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, NEW_GAME_PLAY)));
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
        EXPECT_FALSE(Get_Headless_Messages().empty()) << year << ": the load says why it failed";
    }
    // Without a 2020 database nothing has loaded: Play does nothing until a season has.
    fs::remove("Databases/Universe-2020.dat");
    // The messages of the last failed year are dropped before the next opening, which finds no
    // database for 2020.
    Clear_Headless_Messages();
    Script_Dialog(NEW_GAME_DIALOG_ID, [](WINDOW_HANDLE d) {
        EXPECT_EQ(Selection(d, NEW_GAME_YEAR_COMBO), -1);
        EXPECT_FALSE(Is_Window_Enabled(Get_Dlg_Item(d, NEW_GAME_PLAY)));
        // The command goes straight to the dialog, past the disabled button, so the handler itself
        // has to refuse to start a game.
        Send_Message(d, WM_COMMAND, Make_WParam(NEW_GAME_PLAY, BN_CLICKED), 0);
        EXPECT_TRUE(Is_Window(d)) << "Play does nothing";
        // One successful load is enough to enable Play, even though the opening load failed.
        Choose_Year(d, 2019);
        EXPECT_TRUE(Is_Window_Enabled(Get_Dlg_Item(d, NEW_GAME_PLAY)));
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
}

TEST(NewGameTexts, FranchiseTextsOfTheirFigures) {
    // Franchise value and payroll are given in thousands and their digits are cut, not rounded:
    // 2345678 becomes 2.34 Billion, 1005000 becomes 1.00 Billion and 198765 becomes 198.7 Million.
    // Fan income is printed as thousands plus three digits, so 950 reads $0,950.
    struct Case {
        int control;
        long long value;
        const char* text;
    } cases[] = {
        {FAN_BASE_TEXT, 8336817, "Fan Base: 8,336,817"},
        {FAN_LOYALTY_TEXT, 599, "Fan Loyalty: Apathetic"},
        {FAN_LOYALTY_TEXT, 700, "Fan Loyalty: Disinterested"},
        {FAN_LOYALTY_TEXT, 1000, "Fan Loyalty: Enthusiastic"},
        {FAN_LOYALTY_TEXT, 1250, "Fan Loyalty: Devoted"},
        {FAN_LOYALTY_TEXT, 1400, "Fan Loyalty: Fanatic"},
        {FAN_LOYALTY_TEXT, -50, "Fan Loyalty: Apathetic"},
        {FAN_INCOME_TEXT, 52347, "Fan Income: $52,347"},
        {FAN_INCOME_TEXT, 950, "Fan Income: $0,950"},
        {FRANCHISE_VALUE_TEXT, 999999, "Franchise Value: $999 Million"},
        {FRANCHISE_VALUE_TEXT, 2345678, "Franchise Value: $2.34 Billion"},
        {FRANCHISE_VALUE_TEXT, 1005000, "Franchise Value: $1.00 Billion"},
        {STADIUM_CAPACITY_TEXT, 68500, "Stadium Capacity: 68,500"},
        {PAYROLL_TEXT, 198765, "Player Payroll: $198.7 Million"},
        {1020, 5, ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the last case means something: for control 1020, which is none
        // of these texts, the function must empty the buffer and not merely leave it alone.
        char text[96] = "left over";
        Format_Franchise_Text(c.control, c.value, text, (int)sizeof text);
        EXPECT_STREQ(text, c.text) << c.control << " " << c.value;
    }
}

TEST(NewGameTexts, NotableScoresPicksAndPositions) {
    // The score adds the whole parts of both ratings and then applies the position's share. The
    // first case gives 80 + 79 + 2549 / 50 = 159 + 50 = 209. For DE, 180 at 97% is 174.6 and 175
    // is expected; for K, 130 at 88% is 114.4 and 114 is expected.
    struct Score_Case {
        int position;
        float potential, overall;
        int completions, score;
    } scores[] = {
        {0, 80.9f, 79.6f, 2549, 209},   // a quarterback's completions / 50 added
        {8, 90, 90, 2549, 175},          // DE at 97%, completions ignored
        {5, 100, 100, 0, 184},           // T at 92%
        {13, 70, 60, 0, 114},            // K at 88%
        {4, 50.9f, 59.9f, 0, 109},       // WR unscaled, truncated parts
    };
    for (const Score_Case& c : scores)
        EXPECT_EQ(Compute_Notable_Score(c.position, c.potential, c.overall, c.completions), c.score) << c.position;

    // A score of 110 is still picked and 109 is not. Equal scores go by slot, and five is the
    // limit: in the second case slot 60 leads with 200, slots 10 to 40 follow, and slot 50 is left
    // out although it scores as they do.
    struct Pick_Case {
        std::vector<std::pair<int, int>> slot_scores;   // the rest empty
        std::vector<int> picked;
    } picks[] = {
        {{{3, 150}, {1, 195}, {7, 185}, {0, 110}, {9, 109}}, {1, 7, 3, 0}},   // by pass, then slot; 109 never
        {{{10, 120}, {20, 120}, {30, 120}, {40, 120}, {50, 120}, {60, 200}}, {60, 10, 20, 30, 40}},
        {{{5, 100}, {6, 0}}, {}},
    };
    for (const Pick_Case& c : picks) {
        int scores[PLAYERS_PER_TEAM], picked[5];
        // Slots without a score in the case hold -1, which no pick may choose.
        std::fill(std::begin(scores), std::end(scores), -1);
        for (auto [slot, score] : c.slot_scores)
            scores[slot] = score;
        int count = Pick_Notable_Slots(scores, picked);
        // Just the first count entries are compared; beyond them the array has never been set.
        EXPECT_EQ(std::vector<int>(picked, picked + count), c.picked);
    }
    EXPECT_STREQ(Get_Notable_Position_Text(0), "QB");
    EXPECT_STREQ(Get_Notable_Position_Text(14), "P");
    EXPECT_STREQ(Get_Notable_Position_Text(15), "Any");
}

TEST_F(New_Game, NotablePlayersByScoreAndEmptiedLinesForAWeakerTeam) {
    Script_Dialog(NEW_GAME_DIALOG_ID, [](WINDOW_HANDLE d) {
        // The score reads the player's own figures: his career completions count for a
        // quarterback.
        const TNUM team = 1;
        // Finds the team's first player at position 0, the quarterback. The loop has no upper
        // bound and relies on the fixture giving team 1 one.
        int quarterback = 0;
        while (Get_Player_Vital_Stat(team, (INDEX)quarterback, VITAL_POSITION) != 0)
            ++quarterback;
        // The score is taken with 0 and with 2549 career completions and nothing else changed, so
        // the difference is their share alone: 2549 / 50 = 50 in whole numbers.
        Set_Player_Stat(team, (INDEX)quarterback, SEASON_CAREER, SEASON_STAT_COMPLETIONS, 0);
        int before = Get_Notable_Player_Score(team, (INDEX)quarterback);
        Set_Player_Stat(team, (INDEX)quarterback, SEASON_CAREER, SEASON_STAT_COMPLETIONS, 2549);
        EXPECT_EQ(Get_Notable_Player_Score(team, (INDEX)quarterback), before + 50);
        // A player rated below 25 gets new ratings first.
        for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
            Set_Player_Rating(team, 3, 1.0f, r);
        // Called for its effect: scoring a player whose ratings are all 1 replaces those ratings,
        // and the checks below read the new ones.
        Get_Notable_Player_Score(team, 3);
        EXPECT_GE((int)Get_Position_Overall_Rating(team, 3, Get_Player_Vital_Stat(team, 3, VITAL_POSITION)), 1);
        float total = 0;
        for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
            total += Get_Player_Rating(team, 3, r);
        // Untouched ratings would add up to exactly NUMBER_OF_RATINGS, so a larger sum proves that
        // at least one was raised.
        EXPECT_GT(total, NUMBER_OF_RATINGS * 1.0f) << "ratings made anew";

        // Team 2 strong all over: five lines, "<name> (<position>, <age>)".
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
                if (Is_Valid_Player(2, (INDEX)slot))
                    Set_Player_Rating(2, (INDEX)slot, 95.0f, r);
        // The ratings must be in place before this choice, because choosing the team is what fills
        // the lines.
        Choose(d, NEW_GAME_TEAM_COMBO, 2);
        for (int i = 0; i < 5; ++i) {
            std::string line = Text_Of(d, NOTABLE_PLAYER_LINES[i]);
            EXPECT_NE(line.find(" ("), std::string::npos) << line;
            EXPECT_EQ(line.back(), ')') << line;
        }
        char name[TEXT_BUFFER_SIZE];
        Get_Player_Full_Name(2, 0, name);
        char expected[TEXT_BUFFER_SIZE * 2];
        // The expected line is put together by hand. Position names lie in the string table from
        // entry 59 on, in the order of the position numbers, so a quarterback is entry 59 and a
        // punter, position 14, is entry 73.
        std::snprintf(expected, sizeof expected, "%s (%s, %d)", name,
                      Get_String_Table_Text(59 + Get_Player_Vital_Stat(2, 0, VITAL_POSITION)), Get_Player_Age(2, 0));
        EXPECT_EQ(Text_Of(d, NOTABLE_PLAYER_LINES[0]), expected) << "slot 0 scores as high as any";

        // Team 4 with two players who score: two lines, the other three emptied.
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (!Is_Valid_Player(4, (INDEX)slot))
                continue;
            // Three players stay. Slot 3 is rated 26, just above the limit of 25 below which he
            // would be given new ratings, and too low to be notable. Slots 5 and 9 are rated 95
            // and should be listed in that order.
            if (slot != 3 && slot != 5 && slot != 9)
                Clear_Player(4, (INDEX)slot);
            else
                for (int r = 0; r < NUMBER_OF_RATINGS; ++r)
                    Set_Player_Rating(4, (INDEX)slot, slot == 3 ? 26.0f : 95.0f, r);
        }
        // Team 2 has just filled all five lines, so any line not cleared for this team would still
        // show one of its players.
        Choose(d, NEW_GAME_TEAM_COMBO, 4);
        char first[TEXT_BUFFER_SIZE], second[TEXT_BUFFER_SIZE];
        Get_Player_Full_Name(4, 5, first);
        Get_Player_Full_Name(4, 9, second);
        // A search from the end limited to position 0 finds the text only at the very start, so
        // this tests that the line begins with the name.
        EXPECT_EQ(Text_Of(d, NOTABLE_PLAYER_LINES[0]).rfind(std::string(first) + " (", 0), 0u);
        EXPECT_EQ(Text_Of(d, NOTABLE_PLAYER_LINES[1]).rfind(std::string(second) + " (", 0), 0u);
        for (int i = 2; i < 5; ++i)
            EXPECT_EQ(Text_Of(d, NOTABLE_PLAYER_LINES[i]), "") << i;
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
}

TEST_F(New_Game, PlayTakesTheReplayRatingsOnlyInReplayMode) {
    Write_Season(1995, {});
    // Read from the 1995 league that Write_Season() has left in memory. The ID ties the rows of
    // the ratings files to this player.
    int id = Get_Player_ID(0, 0);
    // One row of a ratings file: the ID, five text fields, 25 ratings of the same value and a
    // closing 50. Equal ratings make it plain which file was read.
    auto row = [id](int first) {
        std::string line = std::to_string(id) + ",T,First,Last,QB,QB";
        for (int n = 0; n < 25; ++n)
            line += "," + std::to_string(first);
        return line + ",50\n";
    };
    fs::create_directories("Input/Ratings/Simulation");
    fs::create_directories("Input/Ratings/Replay");
    // The two files differ just in the value, 20 against 90, so a rating below or above 50 tells
    // which was applied last.
    Write_Whole_File("Input/Ratings/Simulation/1995_Player_Ratings.csv", "PlayerID\n" + row(20));
    Write_Whole_File("Input/Ratings/Replay/1995_Player_Ratings.csv", "PlayerID\n" + row(90));
    for (bool replay : {false, true}) {
        // Emptied on each pass; otherwise the Start_Game line of the first pass would satisfy the
        // check in the second.
        Write_Whole_File("debug.txt", "");
        Script_Dialog(NEW_GAME_DIALOG_ID, [replay](WINDOW_HANDLE d) {
            Choose_Year(d, 1995);
            // Choosing the season already applies the Simulation file. The Replay file may take
            // over only when Play is clicked with the box checked.
            EXPECT_LT(Get_Player_Rating(0, 0, RATING_ACCURACY), 50.0f) << "the Simulation file on choosing";
            Choose(d, NEW_GAME_TEAM_COMBO, 3);
            Choose(d, 1008, 2);
            Set_Dlg_Item_Text(d, NEW_GAME_NAME_EDIT, "Robin Vale");
            if (replay)
                Click(d, REPLAY_MODE_BOX);
            Click(d, NEW_GAME_PLAY);
        });
        EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 1);
        EXPECT_EQ(Get_Universe_Short(REPLAY_MODE_SHORT), replay ? 1 : 0);
        int slot = -1;
        // The player is searched for by ID over all teams and slots, so the check does not depend
        // on Play leaving him where he was.
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS && slot < 0; ++t)
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
                if (Get_Player_ID((TNUM)t, (INDEX)s) == id) {
                    // The two sides must agree: a rating above 50 with replay mode on, and one
                    // that is not above 50 with it off.
                    EXPECT_EQ(replay, Get_Player_Rating((TNUM)t, (INDEX)s, RATING_ACCURACY) > 50.0f) << replay;
                    slot = s;
                    break;
                }
        EXPECT_GE(slot, 0);
        // Play hands the chosen team to the user and the other seven to the computer.
        for (int team = 0; team < 8; ++team)
            EXPECT_EQ(Get_Team_Stat(team, TEAM_CONTROL), team == 3 ? CONTROL_HUMAN : CONTROL_COMPUTER) << team;
        EXPECT_EQ(Get_User_Preference(PREFERENCE_DIFFICULTY), 2);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_CAREER_DIFFICULTY), 2);
        char manager[TEAM_STRING_SIZE];
        Get_Team_String(manager, 3, TEAM_MANAGER_NAME);
        EXPECT_STREQ(manager, "Robin Vale");
        EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), 40030);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), 0);
        EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
        EXPECT_EQ(Get_User_Preference(112), 1) << "1995 is after 1966";
        EXPECT_NE(Read_Whole_File("debug.txt").find(" Start_Game(TRUE)\n"), std::string::npos);
    }
}

TEST_F(New_Game, PlayRunsTheCheckedOptionsAndOpensTheDraftOnlyWhenAsked) {
    for (bool fantasy : {false, true}) {
        // Restarted for each pass, before the dialog opens, so that nothing from the pass before
        // is left in it when Play runs.
        Clear_Responder();
        Start_Responder();
        Script_Dialog(NEW_GAME_DIALOG_ID, [fantasy](WINDOW_HANDLE d) {
            Choose_Year(d, 1990);
            // The two passes take boxes that exclude each other, so the Shuffle pass also shows
            // that Play does not open the draft by itself.
            Click(d, fantasy ? FANTASY_DRAFT_BOX : SHUFFLE_PLAYERS_BOX);
            Click(d, EQUALIZE_CITIES_BOX);
            Click(d, NEW_GAME_PLAY);
        });
        // Play opens dialog 165 before Do_Dialog() returns, so its script has to be registered
        // beforehand too. It closes the draft at once.
        if (fantasy)
            Script_Dialog(165, [](WINDOW_HANDLE d) { End_Dialog(d, 0); });
        EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 1);
        const std::vector<int>& opened = Get_Opened_Dialogs();
        EXPECT_EQ(std::count(opened.begin(), opened.end(), 165), fantasy ? 1 : 0);
        EXPECT_EQ(Get_City_Stat(0, 5), 70000) << "cities equalized";
    }
}

// The game Play starts, saved, comes back through Resume Game at its first week.
TEST_F(New_Game, ANewGameSavedResumesAtItsFirstWeek) {
    Script_Dialog(NEW_GAME_DIALOG_ID, [](WINDOW_HANDLE d) {
        Choose_Year(d, 1990);
        // Team 6 and not the default team 0, so the check for human control after resuming proves
        // that the choice was saved.
        Choose(d, NEW_GAME_TEAM_COMBO, 6);
        Click(d, NEW_GAME_PLAY);
    });
    ASSERT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 1);
    ASSERT_EQ(Save_Game("Chiefs.brx", nullptr), 0);
    // Replaces the league in memory with the 2020 one. Without this the checks below could pass on
    // what Play had left there, even if resuming did nothing.
    ASSERT_EQ(Load_Game("Databases/Universe-2020.dat"), 1);
    // Dialog 118 lists the saved games in control 1077; the first entry is selected and confirmed.
    Script_Dialog(118, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, 1077, LB_SETCURSEL, 0, 0);
        Click(d, IDOK);
    });
    EXPECT_EQ(Do_Dialog(nullptr, 118, 0), 1);
    EXPECT_EQ(Get_Universe_Stat(UNIVERSE_STAT_START_YEAR), 1990);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_SEASON_INDEX), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_WEEK_INDEX), 0);
    EXPECT_EQ(Get_User_Preference(PREFERENCE_NEWS_PAGE), 40030);
    EXPECT_EQ(Get_Team_Stat(6, TEAM_CONTROL), CONTROL_HUMAN);
}

namespace {
// The colour a dialog's ground and labels are painted with.
COLORREF Dialog_Colour() {
    // Paints with the first dialog brush and reads a pixel back, so the result is the colour that
    // really reaches the screen and not a stored setting.
    DC_HANDLE dc = Create_Memory_DC(nullptr);
    BITMAP_HANDLE bitmap = Create_Bitmap(2, 2);
    BITMAP_HANDLE old = Select_Bitmap(dc, bitmap);
    RECT all{0, 0, 2, 2};
    Fill_Rect_With_Brush(dc, &all, DIALOG_BRUSHES[0].brush);
    COLORREF colour = Pixel_At(dc, 0, 0);
    // The former bitmap goes back into the context first, because a bitmap must not be deleted
    // while it is selected.
    Select_Bitmap(dc, old);
    Delete_Bitmap(bitmap);
    Delete_DC(dc);
    return colour;
}
}  // namespace

// The skin travels with the game: after New Game (which starts in ice) and after Resume
// the dialogs are painted in the game's skin, as the main window is, not in the one the
// last game had.
TEST_F(New_Game, DialogsTakeTheSkinOfTheGameStartedOrResumed) {
    constexpr COLORREF ICE = RGB(172, 196, 222), FIRE = RGB(205, 170, 158);
    Set_Skin_Name("fire");
    // The brushes keep the colour they were made with, so a change of skin shows in the dialogs
    // only after they are made again. The check below confirms that the test starts from fire.
    Create_Dialog_Brushes();
    ASSERT_EQ(Dialog_Colour(), FIRE);
    Script_Dialog(NEW_GAME_DIALOG_ID, [](WINDOW_HANDLE d) {
        Choose_Year(d, 1990);
        Click(d, NEW_GAME_PLAY);
    });
    ASSERT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 1);
    EXPECT_EQ(Get_Skin_Background_Colour(), ICE);
    // The test does not remake the brushes after Play, so the ice colour here means that starting
    // the game did so.
    EXPECT_EQ(Dialog_Colour(), ICE) << "after New Game";

    // The game is saved in fire, then skin and brushes are turned to ice. Resuming has to bring
    // back both the skin and the brushes made from it.
    Set_Skin_Name("fire");
    ASSERT_EQ(Save_Game("Fire.brx", nullptr), 0);
    Set_Skin_Name("ice");
    Create_Dialog_Brushes();
    Script_Dialog(118, [](WINDOW_HANDLE d) {
        Send_Dlg_Item_Message(d, 1077, LB_SETCURSEL, 0, 0);
        Click(d, IDOK);
    });
    ASSERT_EQ(Do_Dialog(nullptr, 118, 0), 1);
    EXPECT_EQ(Get_Skin_Background_Colour(), FIRE);
    EXPECT_EQ(Dialog_Colour(), FIRE) << "after Resume";
}

// Play refuses a blank name and one with a character the game's texts cannot keep (it
// would have become "?"): a message, and the dialog stays open on the name. A Western
// European letter is kept as its byte.
TEST_F(New_Game, PlayAsksForANameTheGameCanKeep) {
    // Typed text is kept as UTF-16 because the third name begins with U+0141, which has no byte in
    // the Western European set and could not be passed as a plain char string.
    struct Case {
        const char16_t* typed;
        const char* message;
    } cases[] = {
        {u"", "Please enter your name."},
        {u"  ", "Please enter your name."},
        {u"\u0141ukasz Nowak", "Your name has a character Ruzoveri Reviz cannot keep.\n\nPlease use the letters of "
                               "Western European languages."},
    };
    for (const Case& c : cases) {
        Clear_Headless_Messages();
        Script_Dialog(NEW_GAME_DIALOG_ID, [&c](WINDOW_HANDLE d) {
            // The text is put into the Qt widget itself, as typing would do, without going through
            // the char-based calls. The cast gives null if the control is not a line edit.
            auto* edit = qobject_cast<QLineEdit*>(Find_Window_Record(Get_Dlg_Item(d, 1013))->widget.data());
            ASSERT_TRUE(edit);
            edit->setText(QString::fromUtf16(c.typed));
            Click(d, NEW_GAME_PLAY);
            EXPECT_TRUE(Is_Window(d)) << "no game starts";
            Click(d, IDCANCEL);
        });
        // The 2 comes from the Cancel click; had Play gone through, the result would be 1.
        EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
        ASSERT_EQ(Get_Headless_Messages().size(), 1u);
        EXPECT_EQ(Get_Headless_Messages()[0].caption, "New Game");
        EXPECT_EQ(Get_Headless_Messages()[0].text, c.message);
    }
    Script_Dialog(NEW_GAME_DIALOG_ID, [](WINDOW_HANDLE d) {
        WINDOW_HANDLE name = Get_Dlg_Item(d, 1013);
        qobject_cast<QLineEdit*>(Find_Window_Record(name)->widget.data())->setText(QString::fromUtf16(u"Zo\u00EB O'Brien"));
        // U+00EB has the byte 0xEB in the Western European set, so this name fits and is read back
        // with that single byte.
        EXPECT_TRUE(Edit_Text_Fits_Game_Text(name));
        char text[64];
        Get_Window_Text(name, text, sizeof text);
        EXPECT_STREQ(text, "Zo\xEB O'Brien");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Do_Dialog(nullptr, NEW_GAME_DIALOG_ID, 0), 2);
}
