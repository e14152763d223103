// The file layer: every game file name is taken relative to the working directory, with
// "/" and "\" alike and without regard to letter case, so "Databases\universe-2019.DAT"
// finds "Databases/Universe-2019.dat".
#pragma once
#include <cstdio>
#include <string>

// The path on disk that the game name means: each existing component is matched without
// regard to case (an exact match wins); components that do not exist are kept as given.
std::string Resolve_Game_Path(const char* name);

// fopen on the resolved path. Modes as fopen's ("rb", "wb", "a", ...).
FILE* Open_Game_File(const char* name, const char* mode);

bool Game_File_Exists(const char* name);      // an existing regular file
bool Game_Folder_Exists(const char* name);
bool Delete_Game_File(const char* name);
bool Create_Game_Folder(const char* name);    // with its parents
bool Rename_Game_File(const char* from, const char* to);  // replaces an existing target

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
