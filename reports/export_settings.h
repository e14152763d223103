// The encyclopedia's export folder and style sheet, kept in "input/settings.ini" as the
// folder, a line break and the sheet's file name (no line break at the end). A value that
// holds a blank (or would be empty) is stored in double quotes, a quote inside doubled, so
// a folder such as "My Site" comes back whole.
#pragma once
#include <cstddef>

#include "platform/window/window.h"

constexpr int EXPORT_FOLDER_SIZE = 2048;
constexpr int EXPORT_FOLDER_MAX_LENGTH = 100;   // the longest folder the settings accept
constexpr const char* EXPORT_SETTINGS_FILE = "input/settings.ini";
constexpr const char* DEFAULT_EXPORT_FOLDER = "HTML_Export";
constexpr const char* DEFAULT_EXPORT_DESIGN = "default.css";
constexpr const char* NO_STYLE_SHEET_ENTRY = ".css not found!";

// The folder the export writes into, kept for the whole run.
const char* Get_Export_Folder();
void Set_Export_Folder(const char* folder);

// The two white-space separated values of a settings file's bytes, each a word or a
// quoted text; a value that is missing is left empty, each is cut at
// EXPORT_FOLDER_SIZE - 1 bytes. Both buffers hold EXPORT_FOLDER_SIZE bytes.
void Parse_Export_Settings(const char* bytes, size_t size, char* folder, char* design);

// The dialog's folder edit, design combo and the export folder from the settings file (the
// defaults without one).
void Read_Export_Settings(WINDOW_HANDLE dialog);
// 1 when the dialog's folder and design were written, 0 when refused with a message.
int Write_Export_Settings(WINDOW_HANDLE dialog);
