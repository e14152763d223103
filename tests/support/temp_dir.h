// Test support: a scratch folder that becomes the working directory for the life of a
// test, so the game's relative file names ("debug.txt", "Databases/...") land in it.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>

class Scoped_Work_Dir {
public:
    Scoped_Work_Dir();
    ~Scoped_Work_Dir();
    Scoped_Work_Dir(const Scoped_Work_Dir&) = delete;
    Scoped_Work_Dir& operator=(const Scoped_Work_Dir&) = delete;

    const std::filesystem::path& Path() const { return dir_; }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
    std::filesystem::path old_;
};

// Reads a whole file as bytes ("" when it cannot be read).
std::string Read_Whole_File(const std::string& path);
void Write_Whole_File(const std::string& path, const std::string& bytes);

// Copies files and folders of the built game folder (names/first.txt, skins, ...) to the same
// places under DIR, for a run there that reads them.
void Copy_Game_Folder_Files(const Scoped_Work_Dir& dir, std::initializer_list<const char*> names);

// A scratch working folder holding copies of the named parts of the built game folder and an
// empty Output/, for a test that runs the game in a game folder: what the game writes there
// (debug.txt, Output/, saved games, the career file) never lands in the built folder, which
// the other tests read and copy while it runs.
class Scoped_Game_Dir : public Scoped_Work_Dir {
public:
    explicit Scoped_Game_Dir(std::initializer_list<const char*> parts);
};
