// Every art file of a game folder, for the art check and its tests.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

enum ART_FILE_KIND { ART_JPEG, ART_PNG, ART_SOUND, ART_TEXT };

struct ART_FILE {
    std::string name;   // relative to the game folder
    ART_FILE_KIND kind;
    int width, height;  // pictures only
};

// The logos follow the teams files in the folder; ok false when one cannot be read.
std::vector<ART_FILE> Art_Files(const std::filesystem::path& game_folder, bool* ok);
