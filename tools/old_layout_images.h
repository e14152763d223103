// Test support, shared by reviz-tool write-old and the tests: a league written in one of
// the older file layouts, so that the converters and upgrade steps can be run on files of
// every older version. Never part of the game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "league/universe.h"

enum class Old_Layout { Slots_80, Small };

// The old layout's image of block. False when a team holds a player in slot 80 or above,
// which neither old layout has room for.
bool Make_Old_Layout_Image(const UNIVERSE_DATA& block, Old_Layout layout, std::vector<uint8_t>* image);

// The four header digits that the reader turns into version (2180 and above).
std::string Get_Version_Digits(int version);
// Whether version is one the layout was written with (small 2180..4100, 80-slot 4102..7799).
bool Is_Old_Layout_Version(Old_Layout layout, int version);

// Writes block as a file of the old layout and version: the header, then the image in
// streams of the current size. False when the image cannot be made or the file written.
bool Write_Old_Layout_File(const UNIVERSE_DATA& block, Old_Layout layout, int version, const char* path);
