// Driving a dialog as a user would in the dialog tests: pressing buttons, choosing combo
// entries, reading texts back.
#pragma once

#include <string>

#include "platform/window/window.h"

namespace dialog_driver {
// A button's click as the dialog receives it.
void Press(WINDOW_HANDLE d, int id);
// A combo entry chosen, with the notification the dialog acts on.
void Choose(WINDOW_HANDLE d, int id, int item);
// The team selector's entry of the team (entry data 1000 + team); a test failure when unlisted.
void Choose_Team(WINDOW_HANDLE d, int team);
std::string Text(WINDOW_HANDLE d, int id);
// The chosen entry's text of a combo, "" when none is chosen.
std::string Selected(WINDOW_HANDLE d, int id);
bool Enabled(WINDOW_HANDLE d, int id);
// A click on one of a spin's arrows, as the user makes it (nothing on a disabled one).
void Click_Spin(WINDOW_HANDLE d, int id, bool up);
std::string Team_String(int team, int index);
}  // namespace dialog_driver
