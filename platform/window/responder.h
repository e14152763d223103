// The scripted responder: tests (and the offscreen render tool) say beforehand what to
// do when a dialog or a message box opens, since nobody can click offscreen. A script
// runs from a zero-delay timer inside the dialog's own loop and may read and set
// controls, send commands and end the dialog (at once, or through something it starts,
// such as a timer). Anything modal that opens with nothing scripted is a failure at once
// and is closed; a dialog its script leaves open is a failure after a short grace and is
// closed too, so a test never hangs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/window/window.h"

using Dialog_Script = std::function<void(WINDOW_HANDLE dialog)>;
using Message_Box_Script = std::function<int(const char* text, const char* caption, unsigned flags)>;

// Scripts are taken in order, one per opening: of the dialog with that template id, of
// any system message box, of any popup menu (the command chosen, 0 for none).
void Script_Dialog(int dialog_id, Dialog_Script script);
void Script_Message_Box(int answer);
void Script_Message_Box(Message_Box_Script script);
void Script_Popup_Menu(int command);
// Drops every script not used yet and the record of what was shown.
void Clear_Responder();
int Count_Unused_Scripts();

// On when asked for, and always on the offscreen platform.
void Start_Responder();
void Stop_Responder();
bool Is_Responder_Active();

// What a failure does; by default it is written to standard error. Tests make it fail
// the running test.
void Set_Responder_Failure_Handler(std::function<void(const char* message)> handler);
int Get_Responder_Failure_Count();

struct Shown_Message_Box {
    std::string text;
    std::string caption;
    unsigned flags;
    int answer;
};
// Every system message box answered while the responder was on, oldest first.
const std::vector<Shown_Message_Box>& Get_Shown_Message_Boxes();
// Template ids of the dialogs opened while the responder was on, oldest first.
const std::vector<int>& Get_Opened_Dialogs();

// Presses a key in the window that has the focus inside the dialog (or the dialog itself)
// the way a user would: Escape and Enter reach the dialog's default handling.
void Press_Dialog_Key(WINDOW_HANDLE dialog, int virtual_key);

// ---- For the layer --------------------------------------------------------------------
// A modal dialog is about to run its loop: arranges its script, or reports the failure
// and ends the dialog.
void Responder_Dialog_Opening(WINDOW_HANDLE dialog, int dialog_id);
// A system message box is to be shown: true with the answer when the responder answers.
bool Responder_Answer_Message_Box(const char* text, const char* caption, unsigned flags, int default_answer,
                                  int* answer);
bool Responder_Choose_Popup(int* command);
void Report_Responder_Failure(const char* format, ...) __attribute__((format(printf, 1, 2)));
