// The three-button question of the window side. Until the shell installs its dialog the
// question goes through the message box (headless: logged and answered from the script).
#pragma once

constexpr int USER_MESSAGE_FIRST = 6;
constexpr int USER_MESSAGE_SECOND = 7;
constexpr int USER_MESSAGE_CANCEL = 2;

// Returns 6 for the first button, 7 for the second, 2 for a button captioned "Cancel".
// Buttons given as null or "" are not shown.
int User_Message_Dialog(const char* title, const char* text, unsigned icon, const char* first,
                        const char* second, const char* third);

using User_Message_Handler = int (*)(const char* title, const char* text, unsigned icon, const char* first,
                                     const char* second, const char* third);
void Install_User_Message_Dialog(User_Message_Handler handler);
