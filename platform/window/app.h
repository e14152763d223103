// The program's message loop and its main window. The loop runs until a quit request;
// Process_Pending_Messages handles what is waiting and returns (long operations call it
// through Pump_Messages). A quit request is kept until the loop ends, wherever it was
// seen, so a window closed during a long operation still ends the program.
#pragma once
#include "platform/window/window.h"

// The window the game's code means by "the main window"; null until it exists.
void Set_Main_Window(WINDOW_HANDLE window);
WINDOW_HANDLE Get_Main_Window();

// Runs until a quit request (at once when one is pending); returns its exit code.
int Run_Message_Loop();
// Handles every waiting message and returns without waiting for more.
void Process_Pending_Messages();
// Sleeps until at least one message comes, then handles what is waiting.
void Wait_For_Next_Message();
// Handles messages as they come for the given time, sleeping in between.
void Run_Messages_For(int milliseconds);

void Post_Quit_Message(int exit_code);
bool Is_Quit_Requested();
int Get_Quit_Code();
// For tests that end one loop and start another.
void Clear_Quit_Request();

// The program's toolkit, on the desktop's display (or the platform QT_QPA_PLATFORM names);
// a display that cannot be opened ends the process, as the toolkit does.
void Start_Application(int argc, char** argv);
void Stop_Application();
// Sets the program's icon n from "icons/n.png" on the main window and every dialog made
// after; false (the toolkit's default icon kept) when the file is missing or unreadable.
bool Load_App_Icon(int id);
// The command line as one text, the program's name left out.
const char* Get_Command_Line_Text();
