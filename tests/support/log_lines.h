// Test support: what the game wrote to its log during a test. A Logged_Lines keeps the
// test in a scratch working directory (so "debug.txt" starts empty) and splits the log
// into error lines (Log_Error) and plain lines (Log_Message), without their time stamps.
#pragma once
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

class Logged_Lines {
public:
    Logged_Lines();
    std::vector<std::string> Errors() const;
    std::vector<std::string> Messages() const;
    // Everything logged so far is forgotten.
    void Clear();

private:
    Scoped_Work_Dir dir_;
};
