// The program's settings file, in place of the registry: an INI file under the user's
// configuration folder. Keys are paths like "SOFTWARE\Valtenna\RuzoveriReviz\2019";
// values are texts or 32-bit numbers.
#pragma once
#include <cstdint>
#include <string>

struct Settings_Key;
using SETTINGS_KEY = Settings_Key*;

// Opens the key, creating it when missing; *created (may be null) says which.
SETTINGS_KEY Open_Settings_Key(const char* path, bool* created);
void Close_Settings_Key(SETTINGS_KEY key);
bool Set_Settings_Text(SETTINGS_KEY key, const char* name, const char* value);
bool Set_Settings_Number(SETTINGS_KEY key, const char* name, uint32_t value);
bool Get_Settings_Text(SETTINGS_KEY key, const char* name, std::string* value);
bool Get_Settings_Number(SETTINGS_KEY key, const char* name, uint32_t* value);

// Where the file is; tests point it elsewhere (empty: back to the user's folder).
std::string Get_Settings_File_Path();
void Set_Settings_File_Path(const char* path);
