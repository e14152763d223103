// The main window's caption (product, version and the league's date) and the two short
// date strings the pages show.
#pragma once

constexpr int CAPTION_SIZE = 128;
constexpr const char* PRODUCT_NAME = "Ruzoveri Reviz";
constexpr const char* PRODUCT_VERSION = "21";

// buffer holds CAPTION_SIZE bytes; first and second 32 bytes each.
void Format_Main_Window_Title(char* buffer);
void Set_Main_Window_Title();
void Format_Season_Caption(char* first, char* second);
