// The file layer: every game file name is taken relative to the working directory, with
// "/" and "\" alike and without regard to letter case, so "Databases\universe-2019.DAT"
// finds "Databases/Universe-2019.dat".
#pragma once
#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

// The path on disk that the game name means: each existing component is matched without
// regard to case (an exact match wins); components that do not exist are kept as given.
// A folder is read once for such matching and its listing kept up to date with every
// change the system tells of, so the cost does not grow with the folder's size.
std::string Resolve_Game_Path(const char* name);
// A name as a page or another program must write it to find the file, which matches letter
// case: each part spelt as it stands on disk, the separators as given (with a folder "logos",
// "Logos/Downloads/WAS-2020.png" becomes "logos/Downloads/WAS-2020.png"). A name that finds
// nothing comes back as given.
std::string Get_Game_Name_On_Disk(const char* name);
// For tests: how many times a folder has been read to match a name without regard to case.
int Get_Game_Folder_Reads();

// fopen on the resolved path. Modes as fopen's ("rb", "wb", "a", ...). Never waits in
// open: a named pipe, a socket or a device is refused with errno GAME_FILE_NOT_A_FILE
// (nothing is truncated or created over it).
FILE* Open_Game_File(const char* name, const char* mode);

// The errno of a path that names something other than a regular file.
constexpr int GAME_FILE_NOT_A_FILE = ENODEV;
// The system's reason for errno `error` as readers word it ("not a file" for the above).
const char* Describe_Game_File_Error(int error);

// For tests: every file opened for writing or appending is handed to the wrapper, which
// returns the stream the caller gets (one that fails as a full disk does, say). Empty:
// none.
using Game_File_Write_Wrapper = std::function<FILE*(FILE* file, const std::string& path)>;
void Set_Game_File_Write_Wrapper(Game_File_Write_Wrapper wrapper);

bool Game_File_Exists(const char* name);      // an existing regular file
bool Game_Folder_Exists(const char* name);
bool Delete_Game_File(const char* name);
bool Create_Game_Folder(const char* name);    // with its parents
bool Rename_Game_File(const char* from, const char* to);  // replaces an existing target
// Copies a regular file byte for byte; with fail_if_exists an existing target is left as
// it is and false returned. A copy that fails part-way leaves no target.
bool Copy_Game_File(const char* from, const char* to, bool fail_if_exists);

#include <cstdint>
#include <vector>

struct FOUND_FILE {
    std::string name;       // the name as on disk, without the folder
    int64_t write_time;     // last write, in 100-nanosecond units
};
// The regular files of the folder (resolved as a game name) whose names match the
// pattern: "*" any run of characters, "?" one; letters without regard to case. In the
// order the folder lists them.
std::vector<FOUND_FILE> List_Folder_Files(const char* folder, const char* pattern);
// The names of the folder's subfolders matching the pattern, "." and ".." left out, in
// byte order of their names (the same order on every file system).
std::vector<std::string> List_Folder_Subfolders(const char* folder, const char* pattern);
