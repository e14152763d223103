// Two of the league's maintenance commands: healing every injured player at once and
// emptying the "Output" folder of the files the games and reports leave there.
#pragma once

// Every player of the league teams and the pseudo-teams with weeks out above 0 is healed
// (weeks out 0; the injury itself stays on record). The number healed.
int Clear_Injuries();
// Deletes the files and links directly in "Output" (a link, never what it points to);
// sub-folders and what they hold stay. Nothing happens without the folder.
void Clear_Output_Folder();
