/*
 * Moves a test into a scratch directory for as long as an object lives, then moves back and
 * deletes it. The current directory belongs to the whole process, so relative paths anywhere in
 * the program follow the change. Scoped_Game_Dir adds copies of chosen game files on top.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

Scoped_Work_Dir::Scoped_Work_Dir() {
    std::string templ = (std::filesystem::temp_directory_path() / "reviz-test-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters, so it needs the string's own
    // buffer.
    char* made = mkdtemp(templ.data());
    dir_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
}

Scoped_Work_Dir::~Scoped_Work_Dir() {
    std::error_code ec;
    // The directory is left before it is deleted. The error codes keep a failure from throwing out
    // of the destructor.
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(dir_, ec);
}

std::string Read_Whole_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_Whole_File(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Copy_Game_Folder_Files(const Scoped_Work_Dir& dir, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // The copy does not create missing parent folders, so "CSS/box.css" needs "CSS" first.
        std::filesystem::create_directories((dir.Path() / name).parent_path());
        std::filesystem::copy(std::filesystem::path(REVIZ_GAME_DIR) / name, dir.Path() / name,
                              std::filesystem::copy_options::recursive);
    }
}

Scoped_Game_Dir::Scoped_Game_Dir(std::initializer_list<const char*> parts) {
    Copy_Game_Folder_Files(*this, parts);
    std::filesystem::create_directories(Path() / "Output");
}
