// Sound effects by name from the "sound" folder, heard only with the sound preference on.
#pragma once

// 1 when the sound started, 0 with sound off or a file that does not play.
int Play_Sound(const char* name);
// The last sound asked for while sound was on ("" before any), whether or not it played.
const char* Get_Last_Sound_Asked();
