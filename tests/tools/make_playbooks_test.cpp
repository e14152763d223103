// reviz-tool make-playbooks: the playbook files it writes are the ones the game folder
// carries, every offensive play in them is one the engine can run, and every defensive play
// lines up its defenders in roles their positions may take.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/default_playbooks.h"
#include "engine/defensive_play_calling.h"
#include "engine/formations.h"
#include "engine/offensive_play_calling.h"
#include "engine/playbook_files.h"
#include "engine/playbooks.h"
#include "league/player_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tests/support/tool_run.h"

namespace {
// The seven systems' files, then the read-option offense.
std::vector<std::string> Offensive_Names() {
    std::vector<std::string> names(DEFAULT_PLAYBOOK_FILE_NAMES, DEFAULT_PLAYBOOK_FILE_NAMES + NUMBER_OF_DEFAULT_PLAYBOOK_FILES);
    names.push_back("Running-QB");
    return names;
}
const char* const FRONT_FILES[2] = {"4-3", "3-4"};

std::string Shipped(const std::string& file) {
    return Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks/" + file);
}

// The roles a position may not take: an end or a safety never blitzes from the corner,
// a tackle covers no receiver, a linebacker plays no man or press coverage, a corner
// rushes only as a corner blitz.
bool Role_Allowed(int position, int role) {
    switch (position) {
    case POS_DE: return role != 3;
    case POS_DT: return role != 3 && role != 12 && role != 13;
    case POS_LB: return role != 12 && role != 13;
    case POS_CB: return role != 1 && role != 2;
    case POS_S: return role != 3;
    default: return false;
    }
}

bool Is_Block(int route) {
    return route == 36 || route == 37 || (route >= 38 && route <= 42) || route == 54;
}

// The folder a play of team 0 belongs in: plain runs by their hole, plain dropback passes
// by their category's depth, the rest (rollouts, bootlegs, trick plays) under
// "Trick/Special".
int Kind_Folder(int play) {
    switch (Get_Offensive_Play_Type(0, play)) {
    case PLAY_RUSH: case PLAY_TOSS: case PLAY_SWEEP: case PLAY_DRAW: case PLAY_TRAP: case PLAY_COUNTER:
        return Get_Offensive_Play_Run_Hole(0, play) >= 4 ? 1 : 0;
    case PLAY_PASS: case PLAY_SCREEN:
        return Get_Play_Category(0, play) - 1;
    default:
        return 5;
    }
}

int Folder_Slots(int folder) {
    return folder == 5 ? 4 : 10;
}
}  // namespace

TEST(MakePlaybooks, WritesTheGameFoldersFiles) {
    Scoped_Work_Dir dir;
    Tool_Run_Result result = Run_Tool("make-playbooks " + dir.File("playbooks"));
    ASSERT_EQ(result.status, 0);
    std::vector<std::pair<std::string, size_t>> files;
    for (const std::string& name : Offensive_Names())
        files.emplace_back(name + OFFENSIVE_PLAYBOOK_EXTENSION, sizeof(OFFENSIVE_PLAYBOOK));
    for (const char* name : FRONT_FILES)
        files.emplace_back(std::string(name) + DEFENSIVE_PLAYBOOK_EXTENSION, sizeof(DEFENSIVE_PLAYBOOK));
    for (const auto& [file, size] : files) {
        std::string made = Read_Whole_File(dir.File("playbooks/" + file));
        EXPECT_EQ(made.size(), size) << file;
        EXPECT_EQ(made, Shipped(file)) << file << " differs from what the generator writes";
        EXPECT_NE(result.output.find("file: " + file + "\n"), std::string::npos) << file;
    }
}

TEST(MakePlaybooks, EveryPlayCanBeRun) {
    Set_Up_Player_League(1);
    for (const std::string& name : Offensive_Names()) {
        std::string file = name + OFFENSIVE_PLAYBOOK_EXTENSION;
        std::string image = Shipped(file);
        ASSERT_EQ(image.size(), sizeof(OFFENSIVE_PLAYBOOK));
        std::memcpy(Universe.teams[0].offensive_playbook, image.data(), image.size());
        const OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(0);
        EXPECT_STREQ(book->name, name.c_str());
        std::set<std::string> names;
        int runs = 0, passes = 0;
        for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play) {
            if (!Is_Valid_Offensive_Play(0, play))
                continue;
            const OFFENSIVE_PLAY& p = book->plays[play];
            std::string what = file + ": " + p.name;
            EXPECT_TRUE(names.insert(p.name).second) << what << " twice";
            EXPECT_GE(p.formation, 0) << what;
            EXPECT_LT(p.formation, FIRST_DEFENSIVE_FORMATION) << what;
            for (int route : p.routes)
                EXPECT_TRUE(route >= 0 && route < NUMBER_OF_ROUTES) << what;
            int carrier = Get_Offensive_Play_Ball_Carrier(0, play);
            ASSERT_TRUE(carrier >= 0 && carrier <= PLAY_RECEIVERS) << what;
            int position = Get_Formation_Slot_Position(p.formation, carrier, 0);
            if (Is_Run_Play(0, play)) {
                ++runs;
                EXPECT_TRUE(p.hole >= 0 && p.hole <= 9) << what;
                EXPECT_TRUE(position == POS_QB || position == POS_RB || position == POS_FB) << what;
                if (carrier > 0)
                    EXPECT_EQ(p.routes[carrier - 1], 54) << what;
            } else {
                ++passes;
                EXPECT_TRUE(Is_Pass_Play(0, play)) << what;
                ASSERT_GT(carrier, 0) << what << ": a pass needs a receiver";
                EXPECT_FALSE(Is_Block(p.routes[carrier - 1])) << what << ": the primary receiver runs a route";
            }
        }
        char expected[PLAYBOOK_NOTES_SIZE];
        std::snprintf(expected, sizeof expected, "The %s playbook includes %d running plays and %d passing plays.",
                      name.c_str(), runs, passes);
        EXPECT_STREQ(book->notes, expected);
        EXPECT_GE(runs, 10) << file;
        EXPECT_GE(passes, 14) << file;
    }
}

// Each front's playbook is the one the depth chart loads for that front: it loads whole,
// most of its plays line up in formations of that front (the playbook check offers the
// front's playbook when nine or fewer fit), and every defender's role suits his position.
TEST(MakePlaybooks, FrontPlaybooksFitTheirFront) {
    Set_Up_Player_League(1);
    Scoped_Work_Dir dir;
    ASSERT_EQ(Run_Tool("make-playbooks " + dir.File("playbooks")).status, 0);
    for (int front = 0; front < 2; ++front) {
        std::string file = std::string(FRONT_FILES[front]) + DEFENSIVE_PLAYBOOK_EXTENSION;
        ASSERT_EQ(Load_Playbook_File(0, PLAYBOOK_SIDE_DEFENSE, FRONT_FILES[front]), 1) << file;
        const DEFENSIVE_PLAYBOOK* book = Get_Defensive_Playbook(0);
        EXPECT_STREQ(book->name, FRONT_FILES[front]);
        std::set<std::string> names;
        int fitting = 0;
        for (int play = 0; play < DEFENSIVE_PLAYS; ++play) {
            const DEFENSIVE_PLAY& p = book->plays[play];
            std::string what = file + ": " + p.name;
            EXPECT_TRUE(Is_Valid_Defensive_Play(0, play)) << what;
            EXPECT_TRUE(names.insert(p.name).second) << what << " twice";
            ASSERT_TRUE(Is_Defensive_Formation(p.formation)) << what;
            fitting += Get_Defensive_Formation_System_Match(front, p.formation) >= 1000;
            for (int slot = 0; slot < FORMATION_SLOTS; ++slot) {
                int position = Get_Formation_Slot_Position(p.formation, slot, 0);
                EXPECT_TRUE(p.roles[slot] >= 0 && p.roles[slot] < NUMBER_OF_ROLES) << what << " slot " << slot;
                EXPECT_TRUE(Role_Allowed(position, p.roles[slot])) << what << " slot " << slot;
            }
        }
        EXPECT_GE(fitting, 20) << file;
        char expected[PLAYBOOK_NOTES_SIZE];
        std::snprintf(expected, sizeof expected,
                      "The %s defensive playbook is built around the %s front: %d of its 30 plays line up in it.",
                      FRONT_FILES[front], FRONT_FILES[front], fitting);
        EXPECT_STREQ(book->notes, expected);
    }
}

// The watched game's groups A..F are the playbook's folders, plays 10f..10f+9 (the last
// four of F built in). Every play of a shipped offense sits in the folder of its kind,
// the folder's plays from its first slot on; a play is elsewhere only when its own folder
// is full, and then in the nearest folder that had room, the shorter kind first.
TEST(MakePlaybooks, EachPlaySitsInTheFolderOfItsKind) {
    Set_Up_Player_League(1);
    const struct {
        const char* file;
        const char* play;
        int folder;
    } placed[] = {
        {"Single Back", "Ace Smash", 4},           {"Single Back", "Ace PA Post", 4},
        {"Single Back", "Trips Verticals", 4},     {"Single Back", "Ace Draw", 0},
        {"Single Back", "Tight Bootleg", 5},       {"Single Back", "Gun Screen", 2},
        {"Smash Mouth", "Goal Line Dive Left", 2}, {"Smash Mouth", "Goal Line Power Right", 2},
        {"Vertical Passing", "Five Wide Verticals", 3},
    };
    int checked = 0;
    for (const std::string& name : Offensive_Names()) {
        std::string image = Shipped(name + OFFENSIVE_PLAYBOOK_EXTENSION);
        ASSERT_EQ(image.size(), sizeof(OFFENSIVE_PLAYBOOK));
        std::memcpy(Universe.teams[0].offensive_playbook, image.data(), image.size());
        int count[6] = {}, own[6] = {};
        for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play) {
            if (!Is_Valid_Offensive_Play(0, play))
                continue;
            int folder = play / 10;
            EXPECT_EQ(play % 10, count[folder]) << name << ": a gap before play " << play;
            ++count[folder];
            own[folder] += Kind_Folder(play) == folder;
        }
        for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play) {
            if (!Is_Valid_Offensive_Play(0, play))
                continue;
            int folder = play / 10, kind = Kind_Folder(play);
            std::string what = name + ": " + Get_Offensive_Playbook(0)->plays[play].name;
            if (folder == kind)
                continue;
            EXPECT_EQ(own[kind], Folder_Slots(kind)) << what << " is in folder " << folder << ", its own has room";
            for (int nearer = 0; nearer < 6; ++nearer)
                if (std::abs(nearer - kind) < std::abs(folder - kind))
                    EXPECT_EQ(count[nearer], Folder_Slots(nearer)) << what << ": folder " << nearer << " is nearer";
        }
        for (const auto& p : placed)
            if (name == p.file)
                for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play)
                    if (std::strcmp(Get_Offensive_Playbook(0)->plays[play].name, p.play) == 0) {
                        EXPECT_EQ(play / 10, p.folder) << name << ": " << p.play;
                        ++checked;
                    }
    }
    EXPECT_EQ(checked, (int)(sizeof placed / sizeof placed[0]));
}
