// Pictures of the program's own message dialog and of the progress window for
// reviz-tool render-test: they are opened offscreen, scripted, captured and closed.
#pragma once

// Writes message-one-line.png, message-long-text.png, message-three-buttons.png and
// progress-window.png into the working directory; needs the main window's back buffer
// and the application fonts. Returns the number of pictures written.
int Render_Dialog_Pictures();
