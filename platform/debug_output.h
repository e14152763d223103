// The debugger output channel: a line for whoever watches the running program. Here it is
// standard error; tests may capture it instead.
#pragma once
#include <functional>
#include <string>

void Write_Debugger_Output(const char* text);

// Replaces where debugger output goes (empty function: back to standard error).
void Set_Debugger_Output_Sink(std::function<void(const char*)> sink);
