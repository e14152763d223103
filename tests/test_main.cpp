// Common main of the test programs: the league tests run without any window, with the
// higher folders' services installed as the program installs them.
#include <gtest/gtest.h>

#include "shell/game_services.h"

int main(int argc, char** argv) {
    Install_Game_Services();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
