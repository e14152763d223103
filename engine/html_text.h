// Texts written into the HTML pages: the game's box scores and the league's report pages.
#pragma once
#include <string>
#include <string_view>

// A text as it is written into a page: "&", "<", ">" and '"' as their character
// references, every other byte as it stands (the pages are windows-1252).
std::string Html_Text(const std::string& text);
// The same, appended to out.
void Append_Html_Text(std::string* out, std::string_view text);
