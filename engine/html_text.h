// Texts written into the HTML pages: the game's box scores and the league's report pages.
#pragma once
#include <string>
#include <string_view>

// A text as it is written into a page: "&", "<", ">" and '"' as their character
// references, the control characters but the tab and the line feed left out, every other
// byte as it stands (the pages are windows-1252).
std::string Html_Text(const std::string& text);
// The same, appended to out.
void Append_Html_Text(std::string* out, std::string_view text);
// Whether a text goes into a page as it stands (nothing to escape, nothing left out).
bool Is_Plain_Html_Text(std::string_view text);
// A text as the page shows it: the text itself when it is plain, else its escaped form,
// kept in escaped (for the texts written at every snap, which are nearly always plain).
std::string_view Html_View(const char* text, std::string& escaped);
