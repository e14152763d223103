// Help pages, launching addresses, saved games of earlier editions and
// the reminder page. The help folder sits in the working directory; its page names are
// fixed by the table below and the pages are the program's own.
#include "shell/help_pages.h"

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <strings.h>

#include "dialogs/message_dialog.h"
#include "draw/app_fonts.h"
#include "league/column_preferences.h"
#include "league/services.h"
#include "league/text_utils.h"
#include "news/fame_file.h"
#include "platform/files.h"
#include "platform/message_codes.h"
#include "platform/window/app.h"
#include "platform/window/dialog.h"
#include "platform/window/shell_open.h"
#include "shell/dialog_common.h"
#include "shell/dialog_look.h"
#include "shell/dialog_table.h"
#include "shell/message_box.h"
#include "shell/open_with_shell.h"

// The maker's pages are pages of our own in the game folder: nothing is fetched from the
// network.
const char* const UPDATE_PAGE_ADDRESS = "Help/update.htm";
const char* const SOCIAL_PAGE_ADDRESS = "Help/valtenna.htm";
const char* const REMINDER_PAGE_ADDRESS = "Help/news.htm";
const char* const PRODUCT_PAGE_ADDRESS = "Help/ordering.htm";

namespace {
struct Help_Page {
    int argument;
    const char* page;
};

const Help_Page HELP_PAGES[] = {
    {0, "contents"},          {104, "simulator"},      {105, "newgame"},        {111, "trades"},
    {116, "expenses"},        {118, "resumegame"},     {119, "offense"},        {120, "savegame"},
    {127, "scouting"},        {128, "defense"},        {130, "freeagents"},     {133, "concessions"},
    {135, "tickets"},         {137, "changeposition"}, {139, "halloffame"},     {140, "findplayers"},
    {146, "stadiumeditor"},   {147, "options"},        {150, "editplayer"},     {155, "printing"},       {159, "leagueeditor"},
    {160, "cityeditor"},      {162, "specialteams"},   {165, "fantasyDraft"},   {169, "draftorder"},
    {170, "collegedraft"},    {172, "editcolumns"},    {173, "tradingblock"},   {174, "history"},
    {175, "advanced"},        {185, "playdesigner"},   {195, "saveplaybook"},   {196, "loadplaybook"},
    {200, "editratings"},     {1010, "gamemode"},      {40030, "standings"},    {40032, "leaders"},
    {40034, "finances"},      {40036, "calendar"},     {40037, "object"},       {40074, "object"},
    {40069, "playoffs"},      {40070, "draft"},        {40086, "games"},
};

int Count_Saved_Games(const char* folder, bool copy) {
    std::error_code error;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        bool saved_game = name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".brx") == 0;
        if (!saved_game || entry.is_directory(error))
            continue;
        ++count;
        // Never over a file of that name: such a copy is skipped.
        if (copy)
            std::filesystem::copy_file(entry.path(), name, std::filesystem::copy_options::skip_existing, error);
    }
    return count;
}
}  // namespace

const char* Get_Help_Page_Name(int argument) {
    if (argument == 114) {
        int kind = Get_Sortable_List_Kind();
        return kind == 1 ? "freeagents" : kind == 2 ? "collegedraft" : "roster";
    }
    for (const Help_Page& page : HELP_PAGES)
        if (page.argument == argument)
            return page.page;
    return "playing";
}

std::vector<std::string> Get_All_Help_Page_Names() {
    std::vector<std::string> names;
    auto add = [&](const char* name) {
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const Help_Page& page : HELP_PAGES)
        add(page.page);
    for (const char* name : {"roster", "freeagents", "collegedraft", "playing", "playerpages"})
        add(name);
    return names;
}

int Show_Help(int argument) {
    char name[64];
    std::snprintf(name, sizeof name, "Help\\%s.htm", Get_Help_Page_Name(argument));
    std::string path = Resolve_Game_Path(name);
    // Without a readable working directory the page is named relative to it all the same.
    char folder[260];
    if (getcwd(folder, sizeof folder))
        path = std::string(folder) + "/" + path;
    return Open_With_Desktop(path.c_str());
}

namespace {
const char* const LAUNCH_CAPTION = "Error Launching URL";
}  // namespace

// An opener that failed has been reported by the hand-off itself; what is left to say
// here is a target that is not there.
int Launch_URL(WINDOW_HANDLE owner, const char* target) {
    (void)owner;
    int result = Open_With_Desktop(target);
    if (result == 2)
        Show_System_Error(ENOENT, LAUNCH_CAPTION, "Error %d.  Could not access: \"%s\"", result,
                          target ? target : "");
    return result;
}

void Report_Launch_Failure(const char* target, int result, const char* reason) {
    Message_Box_Printf(LAUNCH_CAPTION, "Error %d.  Could not access: \"%s\"\n\n%s", result, target ? target : "",
                       reason ? reason : "");
}

int Get_Old_Edition_Folders(char folders[][512], int count) {
    const char* home = std::getenv("HOME");
    int n = 0;
    // Sixteen earlier editions, 2005 to 2020, each in its own folder under the home folder.
    for (int year = 2005; year <= 2020 && n < count; ++year, ++n)
        std::snprintf(folders[n], 512, "%s/Valtenna/Ruzoveri Reviz %d", home ? home : ".", year);
    return n;
}

int Import_Old_Saved_Games() {
    char folders[16][512];
    int folder_count = Get_Old_Edition_Folders(folders, 16);
    int found = 0;
    for (int i = 0; i < folder_count; ++i)
        found += Count_Saved_Games(folders[i], false);
    if (found == 0)
        return 0;
    char question[1024];
    std::snprintf(question, sizeof question,
                  "Ruzoveri Reviz has found %d Saved Game File%s from previous versions.\n\nWould you like to copy "
                  "%s to the Ruzoveri Reviz %s folder?",
                  found, found == 1 ? "" : "s", found == 1 ? "this file" : "those files", "21");
    if (User_Message_Dialog("Saved Game Files", question, nullptr, "Yes", "No", nullptr) != 6)
        return 0;
    for (int i = 0; i < folder_count; ++i)
        Count_Saved_Games(folders[i], true);
    return 1;
}

void Show_Reminder_Page() {
    auto record = std::make_unique<FAME_FILE>();
    Read_Fame_File(record.get());
    if (record->values[REMINDER_OFF_SLOT] == REMINDER_OFF_VALUE)
        return;
    time_t now = std::time(nullptr);
    struct tm date {};
    localtime_r(&now, &date);
    int year = date.tm_year + 1900, month = date.tm_mon + 1;
    if (year < 2022 || (year == 2022 && month < 9))
        return;
    Read_Fame_File(record.get());
    int countdown = record->values[REMINDER_COUNTDOWN_SLOT];
    if (countdown == 0) {
        Launch_URL(nullptr, REMINDER_PAGE_ADDRESS);
        countdown = 5;
    }
    // A negative count (a damaged file) never reaches zero; it stops at the lowest value.
    Set_Fame_File_Value(REMINDER_COUNTDOWN_SLOT, countdown > INT_MIN ? countdown - 1 : countdown);
}
