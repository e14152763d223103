// The message boxes a tool's run showed, printed as the editing commands print them.
#pragma once
#include <cstddef>

// The headless message boxes from number *shown on, one "message: <caption> | <text>" line
// each with a line break of the text written "\n"; *shown moves past them.
void Print_Message_Lines(size_t* shown);
