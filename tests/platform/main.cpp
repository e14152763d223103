// Main of the platform and shell tests: the real layer on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "shell/game_services.h"

// Fills in the missing environment variables before building the application, because Qt reads
// them as it starts, then installs the services and runs the tests.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("QT_SCALE_FACTOR"))
        setenv("QT_SCALE_FACTOR", "1", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        auto dir = std::filesystem::temp_directory_path() / "reviz-xdg";
        std::filesystem::create_directories(dir);
        // Qt wants the runtime folder open to its owner alone, so the rights are replaced, not
        // added to.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
    QApplication app(argc, argv);
    Install_Game_Services();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
