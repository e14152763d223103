// reviz-tool make-playbooks: the seven default playbook files it writes are the ones the
// game folder carries, and every play in them is one the engine can run.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "engine/default_playbooks.h"
#include "engine/formations.h"
#include "engine/playbooks.h"
#include "league/player_names.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_players.h"
#include "tests/support/tool_run.h"

namespace {
std::string Playbook_Name(int file) {
    return std::string(DEFAULT_PLAYBOOK_FILE_NAMES[file]) + OFFENSIVE_PLAYBOOK_EXTENSION;
}

bool Is_Block(int route) {
    return route == 36 || route == 37 || (route >= 38 && route <= 42) || route == 54;
}
}  // namespace

TEST(MakePlaybooks, WritesTheGameFoldersFiles) {
    Scoped_Work_Dir dir;
    Tool_Run_Result result = Run_Tool("make-playbooks " + dir.File("playbooks"));
    ASSERT_EQ(result.status, 0);
    for (int file = 0; file < NUMBER_OF_DEFAULT_PLAYBOOK_FILES; ++file) {
        std::string made = Read_Whole_File(dir.File("playbooks/" + Playbook_Name(file)));
        EXPECT_EQ(made.size(), sizeof(OFFENSIVE_PLAYBOOK)) << file;
        EXPECT_EQ(made, Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks/" + Playbook_Name(file)))
            << Playbook_Name(file) << " differs from what the generator writes";
    }
}

TEST(MakePlaybooks, EveryPlayCanBeRun) {
    Set_Up_Player_League(1);
    for (int file = 0; file < NUMBER_OF_DEFAULT_PLAYBOOK_FILES; ++file) {
        std::string image =
            Read_Whole_File(std::string(REVIZ_SOURCE_DIR) + "/data/game/playbooks/" + Playbook_Name(file));
        ASSERT_EQ(image.size(), sizeof(OFFENSIVE_PLAYBOOK));
        std::memcpy(Universe.teams[0].offensive_playbook, image.data(), image.size());
        const OFFENSIVE_PLAYBOOK* book = Get_Offensive_Playbook(0);
        EXPECT_STREQ(book->name, DEFAULT_PLAYBOOK_FILE_NAMES[file]);
        std::set<std::string> names;
        int runs = 0, passes = 0;
        for (int play = 0; play < STORED_OFFENSIVE_PLAYS; ++play) {
            if (!Is_Valid_Offensive_Play(0, play))
                continue;
            const OFFENSIVE_PLAY& p = book->plays[play];
            std::string what = Playbook_Name(file) + ": " + p.name;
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
                      DEFAULT_PLAYBOOK_FILE_NAMES[file], runs, passes);
        EXPECT_STREQ(book->notes, expected);
        EXPECT_GE(runs, 10) << Playbook_Name(file);
        EXPECT_GE(passes, 14) << Playbook_Name(file);
    }
}
