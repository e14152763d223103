// The fixed sequence of steps that follows every load, once the file's league has replaced
// the live one: first the steps of the file itself (defaults for old files, the repairs and
// upgrades its version calls for, the records rebuilt from the schedule), then the steps of
// a full game load (the date, the span guard, the team order, the menus). The order is
// part of how a load behaves; a step whose subsystem does not exist yet calls its
// stand-in in its place.
#pragma once
#include <span>

struct Block_Span;

// After Load_Game_File has put the file's block in place; version is V of the file.
void Run_File_After_Load_Steps(int version);
// The same steps on a block that passed the range checks before the changed spans were
// written (a checked league with a few records changed in place): the range pass reads only
// those spans; every other step runs as after a load.
void Run_File_After_Load_Steps(int version, std::span<const Block_Span> changed);

// After Load_Game's call of Load_Game_File succeeded.
void Run_Game_After_Load_Steps();

// Values the range pass of the last load repaired.
int Get_Last_Range_Repairs();
