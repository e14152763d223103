// The program's help: one HTML page per dialog or news page in the "Help" folder, opened
// in the user's browser; opening files and web addresses with an error
// message when that fails; the one-time offer to copy saved games of earlier editions;
// and the maker's reminder page every fifth start.
#pragma once
#include <string>
#include <vector>

#include "platform/window/window.h"

constexpr int REMINDER_COUNTDOWN_SLOT = 235;
constexpr int REMINDER_OFF_SLOT = 236;
constexpr int REMINDER_OFF_VALUE = 117;

// The page name for a dialog identifier, news page command or 1010 (game mode).
const char* Get_Help_Page_Name(int argument);
// Every page name the help can open, each once.
std::vector<std::string> Get_All_Help_Page_Names();
// Opens the page; the shell's result (above 32 when it was accepted).
int Show_Help(int argument);
// Opens a file or an address; says so in a message when that fails.
int Launch_URL(WINDOW_HANDLE owner, const char* target);
// The message of a hand-off to the desktop whose opener failed ("Error Launching URL"),
// whoever handed the target on: the report the shell gives the desktop hand-off.
void Report_Launch_Failure(const char* target, int result, const char* reason);
// 1 when saved games of earlier editions were found and the user had them copied.
int Import_Old_Saved_Games();
// The folders of earlier editions searched for saved games (under the home folder).
int Get_Old_Edition_Folders(char folders[][512], int count);
void Show_Reminder_Page();

// The maker's pages opened from the About and welcome dialogs and the reminder.
extern const char* const UPDATE_PAGE_ADDRESS;
extern const char* const SOCIAL_PAGE_ADDRESS;
extern const char* const REMINDER_PAGE_ADDRESS;
extern const char* const PRODUCT_PAGE_ADDRESS;
