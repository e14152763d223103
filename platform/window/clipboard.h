// The clipboard, text only (the game copies player lists as text).
#pragma once
#include <string>

bool Set_Clipboard_Text(const char* text);
std::string Get_Clipboard_Text();
