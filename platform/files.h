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
