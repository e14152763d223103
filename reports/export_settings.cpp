// The encyclopedia's settings file and the dialog fields it fills.
#include "reports/export_settings.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "league/services.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/dialog.h"

namespace {
constexpr int FOLDER_EDIT = 1409;
constexpr int DESIGN_COMBO = 1028;
constexpr const char* STYLE_SHEET_FOLDER = "HTML_Templates/CSS";
// A settings file is two short words; anything past this is not read.
constexpr size_t SETTINGS_READ_LIMIT = 1 << 16;

char export_folder[EXPORT_FOLDER_SIZE] = "";

bool Is_Blank(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The next value from `at`, cut to the buffer; `at` moves past it. A value is a word, or,
// when it begins with a double quote, the text up to the closing quote (a doubled quote
// inside stands for one), so a folder with blanks survives. A folder name never begins
// with a quote, so a file of plain words reads as two words, as it always did.
void Next_Word(const char* bytes, size_t size, size_t& at, char* word) {
    while (at < size && Is_Blank((unsigned char)bytes[at]))
        ++at;
    size_t n = 0;
    auto put = [&](char c) {
        if (n < (size_t)EXPORT_FOLDER_SIZE - 1)
            word[n++] = c;
    };
    if (at < size && bytes[at] == '"') {
        for (++at; at < size; ++at) {
            if (bytes[at] != '"') {
                put(bytes[at]);
            } else if (at + 1 < size && bytes[at + 1] == '"') {
                put('"');
                ++at;
            } else {
                ++at;
                break;
            }
        }
        word[n] = 0;
        return;
    }
    while (at < size && !Is_Blank((unsigned char)bytes[at])) {
        put(bytes[at]);
        ++at;
    }
    word[n] = 0;
}

bool Has_Blank(const char* text) {
    for (; *text; ++text)
        if (Is_Blank((unsigned char)*text))
            return true;
    return false;
}

// A value as the file stores it: bare when it reads back as one word, else quoted.
std::string Stored_Value(const char* value) {
    if (!Has_Blank(value) && value[0] != '"' && value[0] != 0)
        return value;
    std::string quoted = "\"";
    for (const char* c = value; *c; ++c) {
        if (*c == '"')
            quoted += '"';
        quoted += *c;
    }
    return quoted + '"';
}

void Fill_Design_Combo(WINDOW_HANDLE dialog, const char* design) {
    Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_RESETCONTENT, 0, 0);
    for (const FOUND_FILE& sheet : List_Folder_Files(STYLE_SHEET_FOLDER, "*.css"))
        Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_ADDSTRING, 0, (LPARAM)sheet.name.c_str());
    if (Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_GETCOUNT, 0, 0) <= 0) {
        Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_ADDSTRING, 0, (LPARAM)NO_STYLE_SHEET_ENTRY);
        Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_SETCURSEL, 0, 0);
        return;
    }
    // An empty design would match the first sheet as a prefix: the default is tried first.
    LRESULT found = design[0] ? Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_FINDSTRING, (WPARAM)-1, (LPARAM)design)
                              : CB_ERR;
    if (found == CB_ERR)
        found = Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_FINDSTRING, (WPARAM)-1, (LPARAM)DEFAULT_EXPORT_DESIGN);
    if (found == CB_ERR)
        found = 0;
    Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_SETCURSEL, (WPARAM)found, 0);
}
}  // namespace

const char* Get_Export_Folder() { return export_folder; }

void Set_Export_Folder(const char* folder) { std::snprintf(export_folder, sizeof export_folder, "%s", folder); }

void Parse_Export_Settings(const char* bytes, size_t size, char* folder, char* design) {
    size_t at = 0;
    Next_Word(bytes, size, at, folder);
    Next_Word(bytes, size, at, design);
}

void Read_Export_Settings(WINDOW_HANDLE dialog) {
    static char folder[EXPORT_FOLDER_SIZE];
    static char design[EXPORT_FOLDER_SIZE];
    std::snprintf(folder, sizeof folder, "%s", DEFAULT_EXPORT_FOLDER);
    std::snprintf(design, sizeof design, "%s", DEFAULT_EXPORT_DESIGN);
    if (FILE* file = Open_Game_File(EXPORT_SETTINGS_FILE, "rb")) {
        std::vector<char> bytes(SETTINGS_READ_LIMIT);
        size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        Parse_Export_Settings(bytes.data(), size, folder, design);
    }
    Fill_Design_Combo(dialog, design);
    Set_Dlg_Item_Text(dialog, FOLDER_EDIT, folder);
    Set_Export_Folder(folder);
}

int Write_Export_Settings(WINDOW_HANDLE dialog) {
    char design[EXPORT_FOLDER_SIZE];
    std::snprintf(design, sizeof design, "%s", DEFAULT_EXPORT_DESIGN);
    LRESULT selected = Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR &&
        Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_GETLBTEXTLEN, (WPARAM)selected, 0) < EXPORT_FOLDER_SIZE)
        Send_Dlg_Item_Message(dialog, DESIGN_COMBO, CB_GETLBTEXT, (WPARAM)selected, (LPARAM)design);
    char folder[EXPORT_FOLDER_SIZE] = "";
    Get_Dlg_Item_Text(dialog, FOLDER_EDIT, folder, EXPORT_FOLDER_SIZE);
    if (!folder[0]) {
        Message_Box("You must choose output dir.", nullptr, MB_OK);
        return 0;
    }
    if (std::strlen(folder) > (size_t)EXPORT_FOLDER_MAX_LENGTH) {
        Message_Box("Output directory name too long.", nullptr, MB_OK);
        return 0;
    }
    Create_Game_Folder("input");
    if (FILE* file = Open_Game_File(EXPORT_SETTINGS_FILE, "wb")) {
        std::fprintf(file, "%s\n%s", Stored_Value(folder).c_str(), Stored_Value(design).c_str());
        std::fclose(file);
    }
    return 1;
}
