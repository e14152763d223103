/*
 * Routes text to one shared sink, else to standard error, adding no line end.
 */
#include "platform/debug_output.h"

#include <cstdio>

namespace {
// Built on first use, so start-up order does not matter.
std::function<void(const char*)>& Sink() {
    static std::function<void(const char*)> sink;
    return sink;
}
}  // namespace

void Write_Debugger_Output(const char* text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    std::fputs(text, stderr);
}

void Set_Debugger_Output_Sink(std::function<void(const char*)> sink) {
    Sink() = std::move(sink);
}
